#!/usr/bin/env bash
# The main window through a screen reader's eyes: with Ver > Paso a Paso at Ver > Velocidad >
# Manual, 25 and then 30 are inserted, and at each step a client of the accessibility bus
# (lector_de_pantalla.py) hears the strip under the drawing announce its new name and reads there
# the step's explanation; F6 goes on to the next step. Then 25 and 30 are in the tree, and the
# program ends with exit code 0. It runs on a session bus of its own, with the accessibility bus
# that it starts.
# Usage: lector_de_pantalla.sh path/to/quelmira   (output in e2e/lector_de_pantalla/)
set -euo pipefail
# shellcheck source=comun.sh
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"
requerir dbus-daemon
lector="$(dirname "${BASH_SOURCE[0]}")/lector_de_pantalla.py"

# Debian's Python with GObject introspection and the AT-SPI client library; the first python3 on
# the PATH may be another one, without them.
python=
for candidato in python3 /usr/bin/python3; do
    if command -v "$candidato" >/dev/null 2>&1 &&
        "$candidato" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null; then
        python="$candidato"
        break
    fi
done
[[ -n "$python" ]] || omitir "falta el cliente de AT-SPI para Python (python3-gi, gir1.2-atspi-2.0)"
# The session bus starts the accessibility bus when a program asks for it.
servicio=
for carpeta in /usr/share/dbus-1/services /usr/local/share/dbus-1/services; do
    [[ -f "$carpeta/org.a11y.Bus.service" ]] && servicio="$carpeta/org.a11y.Bus.service"
done
[[ -n "$servicio" ]] || omitir "falta el bus de accesibilidad (at-spi2-core)"

# A session bus of our own, and a runtime folder of our own for the accessibility bus's socket;
# the program is told to talk to screen readers whether or not the desktop asks for it.
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
bus="$(dbus-daemon --session --fork --print-address=1 --print-pid=1)" || { echo "FALLO: no session bus" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS="$(sed -n 1p <<<"$bus")"
export DBUS_SESSION_BUS_ADDRESS
_pids+=("$(sed -n 2p <<<"$bus")")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Qt's accessibility bridge keeps a copy of each key event until the accessibility registry has
# answered, and never frees one whose widget is gone by then (the box that the key closed). That
# leak is Qt's: where the program runs with the sanitizers, they look here for every other fault
# but leaks, which the other tests look for in the same program.
if [[ -n "${ASAN_OPTIONS:-}" ]]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
fi

iniciar lector_de_pantalla "$1"
trap '_terminar; rm -rf "$XDG_RUNTIME_DIR"' EXIT
# Talking to the accessibility bus makes the start slower: the fields are looked for once drawn.
limite=$((SECONDS + 20))
until [[ -n "$(campos "$principal" "$CampoRecorridoX")" ]]; do
    ((SECONDS < limite)) || falla "the main window's fields were not drawn"
    sleep 0.2
done
central="$(origen_central "$principal" "$CampoRecorridoX" 40)"
readonly Titulo='Quelmira - Nuevo.arb'

# Starts the reader, waiting for the strip to be named texto; returns once it listens.
escuchar() { # text
    local limite=$((SECONDS + 30))
    "$python" "$lector" "$Titulo" "$1" 30 >"$salida/lector.txt" 2>&1 &
    lector_pid=$!
    _pids+=("$lector_pid")
    until grep -q '^escuchando$' "$salida/lector.txt"; do
        kill -0 "$lector_pid" 2>/dev/null || { cat "$salida/lector.txt" >&2; falla "the reader stopped before it listened"; }
        ((SECONDS < limite)) || falla "the reader did not start listening"
        sleep 0.1
    done
}

oido() { # why: the reader started last must have heard and read its text
    wait "$lector_pid" || { cat "$salida/lector.txt" >&2; falla "$1"; }
}

menu "$principal" alt+v p
menu "$principal" alt+v v m

escuchar 'El árbol está vacío: el 25 será la raíz'
insertar "$principal" 25
oido "the reader did not read the step of inserting 25 from the strip"
teclas "$principal" F6
teclas "$principal" F6

escuchar 'Comparo 30 con 25: es mayor, sigo por la derecha'
insertar "$principal" 30
oido "the reader did not read the first step of inserting 30 from the strip"
captura paso.png

escuchar 'Aquí no hay nodo: el 30 va a la derecha del 25'
teclas "$principal" F6
oido "the reader did not read the second step of inserting 30 from the strip"
teclas "$principal" F6
teclas "$principal" F6

menu "$principal" alt+v p
menu "$principal" alt+r r p
comprobar_recorrido "$principal" "$central" 1 '25 , 30 , ' "preorder after the steps"

salir
echo "ok"

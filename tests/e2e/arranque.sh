#!/usr/bin/env bash
# Starts the built program in a real X server, as a student would: finds the main window by its
# caption, inserts elements with Ctrl+I, inserts one again and reads the refusal, searches with
# Ctrl+B, saves with F2 and opens with F4 through the real dialogs, opens the help with F1, leaves
# with Alt+X and Sí, and expects exit code 0. Screenshots of each step go to e2e/.
# Usage: arranque.sh path/to/quelmira   (screenshots go to the current folder)
set -euo pipefail
# shellcheck source=../requerir.sh
source "$(dirname "${BASH_SOURCE[0]}")/../requerir.sh"
requerir Xvfb openbox xdotool xprop xclip import
programa="$1"
salida="$(pwd)/e2e"
mkdir -p "$salida"
rm -f "$salida"/*.arb "$salida"/*.png

pids=()
terminar() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap terminar EXIT

# A display of our own: Xvfb writes the number it chose.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -t 20 numero <&"$fd"
export DISPLAY=":$numero"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

falla() {
    echo "FALLO: $*" >&2
    import -window root "$salida/fallo.png" 2>/dev/null || true
    exit 1
}

esperar_ventana() { # title regex -> window id
    xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1
}

unset QT_QPA_PLATFORM
export LANG=es_ES.UTF-8 # a Spanish-speaking student's desktop: dates and times in Spanish
"$programa" &
programa_pid=$!

principal="$(timeout 30 bash -c "$(declare -f esperar_ventana); esperar_ventana '^Quelmira - Nuevo\.arb$'")" ||
    falla "no main window"
xdotool windowactivate --sync "$principal"

insertar() {
    xdotool key --clearmodifiers ctrl+i
    caja="$(timeout 10 bash -c "$(declare -f esperar_ventana); esperar_ventana '^Insertar Elemento$'")" ||
        falla "no input box for $1"
    xdotool type --delay 50 "$1"
    xdotool key Return
    sleep 0.5
}

aceptar_aviso() { # the message box titled Quelmira, answered with Return
    aviso="$(timeout 10 bash -c "$(declare -f esperar_ventana); esperar_ventana '^Quelmira$'")" || falla "$1"
    [[ -z "${2:-}" ]] || import -window root "$salida/$2"
    xdotool windowactivate --sync "$aviso" key Return
    sleep 0.5
}

for e in 50 25 75 12 37 62 88 6 30 80; do
    insertar "$e"
done
import -window root "$salida/arbol.png"
insertar 37
aceptar_aviso "the repeated element was not refused" repetido.png

xdotool windowactivate --sync "$principal" key --clearmodifiers ctrl+b
timeout 10 bash -c "$(declare -f esperar_ventana); esperar_ventana '^Buscar Elemento$'" >/dev/null || falla "no search box"
xdotool type --delay 50 '62'
xdotool key Return
aceptar_aviso "no search result" busqueda.png

# Ctrl+E on 88: the figure fires at the node, and only then does the node go.
xdotool windowactivate --sync "$principal" key --clearmodifiers ctrl+e
timeout 10 bash -c "$(declare -f esperar_ventana); esperar_ventana '^Eliminar Elemento$'" >/dev/null || falla "no delete box"
xdotool type --delay 50 '88'
xdotool key Return
sleep 1.15
import -window root "$salida/animacion.png"
sleep 1.5

# A new tree, 5, 3 and 8, saved with F2 through the real dialog: the file holds its three records.
elegir_archivo() { # key, dialog title, path
    xdotool windowactivate --sync "$principal" key --clearmodifiers "$1"
    dialogo="$(timeout 10 bash -c "$(declare -f esperar_ventana); esperar_ventana '^$2\$'")" || falla "no dialog $2"
    xdotool windowactivate --sync "$dialogo" key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$3"
    # Return takes the name; when the field offers to complete it, the first Return takes that.
    for _ in 1 2 3; do
        sleep 0.3
        xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1 || break
        xdotool key Return
    done
    sleep 1.5 # the progress sweep
}
xdotool windowactivate --sync "$principal" key --clearmodifiers F3
for e in 5 3 8; do
    insertar "$e"
done
elegir_archivo F2 'Guardar Arbol Binario Ordenado Como \.\.\.' "$salida/arbol538.arb"
printf '\x05\0\0\0\x01\0\0\0\x02\0\0\0\x03\0\0\0\xff\xff\xff\xff\xff\xff\xff\xff\x08\0\0\0\xff\xff\xff\xff\xff\xff\xff\xff' >"$salida/esperado.arb"
cmp "$salida/arbol538.arb" "$salida/esperado.arb" || falla "the saved file is not the tree 5, 3, 8"
xdotool search --name "^Quelmira - $salida/arbol538\.arb\$" >/dev/null || falla "the caption does not name the file"

# F3 empties the tree, F4 opens the file again, F2 saves it once more: the same bytes.
xdotool windowactivate --sync "$principal" key --clearmodifiers F3
elegir_archivo F4 'Abrir Arbol Binario Ordenado \.\.\.' "$salida/arbol538.arb"
import -window root "$salida/abierto.png"
elegir_archivo F2 'Guardar Arbol Binario Ordenado Como \.\.\.' "$salida/otra_vez.arb"
cmp "$salida/arbol538.arb" "$salida/otra_vez.arb" || falla "the reopened tree saved differently"

# F1 opens the manual in the help viewer; closing it leaves the program as it was.
xdotool windowactivate --sync "$principal" key --clearmodifiers F1
ayuda="$(timeout 10 bash -c "$(declare -f esperar_ventana); esperar_ventana '^Ayuda de Quelmira$'")" || falla "no help"
import -window root "$salida/ayuda.png"
xdotool windowactivate --sync "$ayuda" key --clearmodifiers alt+F4
sleep 0.5

# Alt+X asks first; Return answers the default, Sí, and the program ends.
xdotool windowactivate --sync "$principal" key --clearmodifiers alt+x
aceptar_aviso "no exit question" salir.png
timeout 20 bash -c "while kill -0 $programa_pid 2>/dev/null; do sleep 0.2; done" || falla "the program did not end"
wait "$programa_pid" && codigo=0 || codigo=$?
[[ $codigo -eq 0 ]] || falla "exit code $codigo"
echo "ok"

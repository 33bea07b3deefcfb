#!/usr/bin/env bash
# The program started with a tree file, as a file manager starts it: a ".arb" opens in the main
# window, a ".avl" in the AVL window and a ".a13" in the 2-3 window, each as its Abrir command opens
# it (a damaged file is refused with the window's message, and the window shows its empty tree);
# any other file is named in a message, and the main window opens as always; a device or a FIFO is
# refused at once, and a name in another encoding than UTF-8 opens its file. Names that look like
# Qt's own options ("-style=...", "-reverse") are files too. Every launch ends with Alt+X and Sí and
# exit code 0.
# Usage: linea_de_ordenes.sh path/to/quelmira   (output in e2e/linea_de_ordenes/)
set -euo pipefail
# shellcheck source=comun.sh
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"

# Without an argument the program starts as always.
iniciar linea_de_ordenes "$1"
salir

carpeta="$salida/árboles de la clase"
mkdir -p "$carpeta"
le32 5 1 2 3 -1 -1 8 -1 -1 >"$carpeta/Árbol de la clase.arb"
cp "$carpeta/Árbol de la clase.arb" "$carpeta/-style=clase.arb"
le32 2 1 2 1 -1 -1 3 -1 -1 >"$carpeta/tarea.avl"
le32 30 1 -1 -1 -1 10 -1 -1 -1 -1 >"$carpeta/dañado.a13"
truncate -s 30 "$carpeta/dañado.a13" # the second record cut short

# A caption as a pattern: the window manager's names may carry the letters beyond ASCII otherwise
# than the program wrote them, so each one stands for any few bytes.
patron() { # caption -> regex
    regex "$1" | LC_ALL=C sed 's/[\x80-\xff]\+/.+/g'
}

# A ".arb" by its full name: the main window shows the tree, and its caption names the file.
arrancar "$carpeta/Árbol de la clase.arb"
principal="$(esperar_ventana "^$(patron "Quelmira - $carpeta/Árbol de la clase.arb")\$" 30)" ||
    falla "the .arb named at start is not in the main window's caption"
central="$(origen_central "$principal" "$CampoRecorridoX" 40)"
menu "$principal" alt+r r p
comprobar_recorrido "$principal" "$central" 1 '5 , 3 , 8 , ' "the tree of the .arb named at start"
captura arb.png
salir

# A name that Qt would take for its option -style, given from the file's folder.
absoluto="$(readlink -f "$programa")"
(cd "$carpeta" && exec "$absoluto" -style=clase.arb) &
programa_pid=$!
principal="$(esperar_ventana "^$(patron "Quelmira - $carpeta/-style=clase.arb")\$" 30)" ||
    falla "the file -style=clase.arb was not opened"
salir

# Not a tree file, and a name that Qt would take for its option -reverse.
# (The window tests check the message's words.)
arrancar -reverse
aceptar_aviso "no message for a file of another kind" otro_tipo.png
principal="$(esperar_ventana '^Quelmira - Nuevo\.arb$' 10)" || falla "no main window after the message"
salir

# A ".avl": the AVL window with the tree, the main window hidden until it closes.
arrancar "$carpeta/tarea.avl"
avl="$(esperar_ventana "^$(patron "Quelmira Balanceados AVL - $carpeta/tarea.avl")\$" 30)" ||
    falla "the .avl named at start is not in the AVL window"
visible '^Quelmira - ' && falla "the main window is on screen with the AVL window"
central_avl="$(origen_central "$avl" "$CampoRecorridoX" 40)"
menu "$avl" alt+r r p
comprobar_recorrido "$avl" "$central_avl" 1 '2 , 1 , 3 , ' "the tree of the .avl named at start"
captura avl.png
regresar "$avl" '^Quelmira Balanceados AVL - '
[[ "$(xdotool getwindowname "$principal")" == 'Quelmira - Nuevo.arb' ]] || falla "the main window came back changed"
salir

# A damaged ".a13": the 2-3 window's refusal, then the window with its empty tree.
arrancar "$carpeta/dañado.a13"
aceptar_aviso "the damaged .a13 was not refused" dañado.png
dos_tres="$(esperar_ventana "^$(patron "Arboles 123 - $carpeta/dañado.a13")\$" 10)" ||
    falla "the 2-3 window does not name the damaged file"
captura a13.png
regresar "$dos_tres" '^Arboles 123 - '
salir

# A device and a FIFO under a tree file's name: refused within the sweep's time, never read from or
# waited on; the main window then shows its empty tree under the file's name.
ln -s /dev/zero "$carpeta/cero.arb"
mkfifo "$carpeta/fifo.arb"
for nombre in cero.arb fifo.arb; do
    arrancar "$carpeta/$nombre"
    aceptar_aviso "$nombre was not refused at once" "${nombre%.arb}.png"
    principal="$(esperar_ventana "^$(patron "Quelmira - $carpeta/$nombre")\$" 10)" ||
        falla "the main window does not name $nombre"
    salir
done

# A name whose bytes are not UTF-8 (Latin-1 here): the file it names opens.
latino="$carpeta/$(printf 'lecci\xf3n.arb')"
le32 7 1 -1 4 -1 -1 >"$latino"
arrancar "$latino"
principal="$(esperar_ventana '^Quelmira - .*lecci.*n\.arb$' 30)" || falla "the Latin-1 name was not opened"
central="$(origen_central "$principal" "$CampoRecorridoX" 40)"
menu "$principal" alt+r r p
comprobar_recorrido "$principal" "$central" 1 '7 , 4 , ' "the tree of the Latin-1 name"
salir
echo "ok"

#!/usr/bin/env bash
# Starts the built program in a real X server, as a student would: finds the main window by its
# caption, inserts elements with Ctrl+I, inserts one again and reads the refusal, searches with
# Ctrl+B, deletes with Ctrl+E through the animation, saves with F2 and opens with F4 through the
# real dialogs, opens the help with F1, leaves with Alt+X and Sí, and expects exit code 0.
# Screenshots of each step go to e2e/arranque/.
# Usage: arranque.sh path/to/quelmira   (screenshots go to the current folder)
set -euo pipefail
# shellcheck source=comun.sh
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"
iniciar arranque "$1"

insertar "$principal" 50 25 75 12 37 62 88 6 30 80
captura arbol.png
insertar "$principal" 37
aceptar_aviso "the repeated element was not refused" repetido.png

pedir "$principal" ctrl+b 'Buscar Elemento' 62
aceptar_aviso "no search result" busqueda.png

# Ctrl+E on 88: the figure fires at the node, and only then does the node go.
pedir "$principal" ctrl+e 'Eliminar Elemento' 88
esperar_animacion "$principal" animacion.png

# A new tree, 5, 3 and 8, saved with F2 through the real dialog: the file holds its three records,
# and the caption names it.
teclas "$principal" F3
insertar "$principal" 5 3 8
archivo="$salida/arbol538.arb"
elegir_archivo "$principal" F2 'Guardar Arbol Binario Ordenado Como \.\.\.' "$archivo" "Quelmira - $archivo"
le32 5 1 2 3 -1 -1 8 -1 -1 >"$salida/esperado.arb"
comprobar_archivo "$archivo" "$salida/esperado.arb" "the saved file is not the tree 5, 3, 8"

# F3 empties the tree, F4 opens the file again, F2 saves it once more: the same bytes.
teclas "$principal" F3
esperar_ventana '^Quelmira - Nuevo\.arb$' >/dev/null || falla "F3 did not start a new tree"
elegir_archivo "$principal" F4 'Abrir Arbol Binario Ordenado \.\.\.' "$archivo" "Quelmira - $archivo"
captura abierto.png
otro="$salida/otra_vez.arb"
elegir_archivo "$principal" F2 'Guardar Arbol Binario Ordenado Como \.\.\.' "$otro" "Quelmira - $otro"
comprobar_archivo "$otro" "$archivo" "the reopened tree saved differently"

# F1 opens the manual in the help viewer; closing it leaves the program as it was.
teclas "$principal" F1
# The viewer is made on first use; under the sanitizers, on a busy machine, that takes a while.
ayuda="$(esperar_ventana '^Ayuda de Quelmira$' 30)" || falla "no help"
captura ayuda.png
teclas "$ayuda" alt+F4
esperar_cierre '^Ayuda de Quelmira$' || falla "the help viewer stayed open"

# Alt+X asks first; Return answers the default, Sí, and the program ends with exit code 0.
salir
echo "ok"

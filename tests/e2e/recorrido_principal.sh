#!/usr/bin/env bash
# The main window as a student uses it: inserts with Ctrl+I (a repeated element is refused),
# searches with Ctrl+B, deletes with Ctrl+E through the animation, runs the three traversals from
# the menu "Arboles > Recorridos" and reads them from their fields, saves with F2 and compares the
# bytes, starts anew with F3, opens the file with F4, takes a deletion back with Ctrl+Z, inserts
# step by step, and leaves with Alt+X and Sí (exit code 0).
# Usage: recorrido_principal.sh path/to/quelmira   (output in e2e/principal/)
set -euo pipefail
# shellcheck source=comun.sh
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"
iniciar principal "$1"
central="$(origen_central "$principal" "$CampoRecorridoX" 40)"

insertar "$principal" 50 25 75 12 37 62 88 30
insertar "$principal" 37
aceptar_aviso "the repeated element 37 was not refused" repetido.png

pedir "$principal" ctrl+b 'Buscar Elemento' 62
aceptar_aviso "no search result for 62" busqueda.png
pedir "$principal" ctrl+b 'Buscar Elemento' 99
aceptar_aviso "no search result for 99"

# 25 has two children: 30, the smallest of its right subtree, takes its place.
pedir "$principal" ctrl+e 'Eliminar Elemento' 25
esperar_animacion "$principal"

# Arboles > Recorridos > Inorden, Preorden, Postorden.
menu "$principal" alt+r r i
menu "$principal" alt+r r p
menu "$principal" alt+r r o
comprobar_recorrido "$principal" "$central" 0 '12 , 30 , 37 , 50 , 62 , 75 , 88 , ' "inorder"
comprobar_recorrido "$principal" "$central" 1 '50 , 30 , 12 , 37 , 75 , 62 , 88 , ' "preorder"
comprobar_recorrido "$principal" "$central" 2 '12 , 37 , 30 , 62 , 88 , 75 , 50 , ' "postorder"
teclas "$principal" Home
captura principal.png

# Records in preorder: (element, left record, right record).
archivo="$salida/siete.arb"
elegir_archivo "$principal" F2 'Guardar Arbol Binario Ordenado Como \.\.\.' "$archivo" "Quelmira - $archivo"
le32 50 1 4 30 2 3 12 -1 -1 37 -1 -1 75 5 6 62 -1 -1 88 -1 -1 >"$salida/esperado.arb"
comprobar_archivo "$archivo" "$salida/esperado.arb" "the saved file is not the tree of seven nodes"

# F3 empties the tree and the fields; F4 brings the tree back.
teclas "$principal" F3
esperar_ventana '^Quelmira - Nuevo\.arb$' >/dev/null || falla "F3 did not start a new tree"
elegir_archivo "$principal" F4 'Abrir Arbol Binario Ordenado \.\.\.' "$archivo" "Quelmira - $archivo"
menu "$principal" alt+r r p
comprobar_recorrido "$principal" "$central" 1 '50 , 30 , 12 , 37 , 75 , 62 , 88 , ' "preorder of the reopened tree"
captura abierto.png
otro="$salida/otra_vez.arb"
elegir_archivo "$principal" F2 'Guardar Arbol Binario Ordenado Como \.\.\.' "$otro" "Quelmira - $otro"
comprobar_archivo "$otro" "$salida/esperado.arb" "the reopened tree saved differently"

# Ctrl+Z (Editar > Deshacer) after a deletion puts the node back.
pedir "$principal" ctrl+e 'Eliminar Elemento' 62
esperar_animacion "$principal"
teclas "$principal" ctrl+z
menu "$principal" alt+r r p
comprobar_recorrido "$principal" "$central" 1 '50 , 30 , 12 , 37 , 75 , 62 , 88 , ' "preorder after Deshacer"

# Ver > Paso a Paso at Ver > Velocidad > Rápida: the insertion plays its five steps by itself, then
# the element is in the tree.
menu "$principal" alt+v p
menu "$principal" alt+v v r
insertar "$principal" 40
esperar_pasos "$principal" "the insertion of 40"
# The traversal plays its steps too, then fills its field.
menu "$principal" alt+r r p
esperar_pasos "$principal" "the preorder"
comprobar_recorrido "$principal" "$central" 1 '50 , 30 , 12 , 37 , 40 , 75 , 62 , 88 , ' "preorder after the steps"
captura pasos.png

salir
echo "ok"

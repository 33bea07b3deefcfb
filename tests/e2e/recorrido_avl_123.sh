#!/usr/bin/env bash
# The two tree windows with files, opened from the main window. The AVL window from the chooser:
# 1, 2, 3 leave the tree out of balance and marked, inserting and saving are refused, "Balancear"
# repairs it, 4 goes in, the traversals and the saved .avl are checked. The 2-3 window from the
# menu "Arboles > Tipos de Arbol": eight keys, a repeated one refused, the saved .a13 compared byte
# for byte, opened again, a key deleted through the animation. Each window returns with Alt+X and
# Sí to the main window; the program then ends with exit code 0.
# Usage: recorrido_avl_123.sh path/to/quelmira   (output in e2e/avl_123/)
set -euo pipefail
# shellcheck source=comun.sh
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"
iniciar avl_123 "$1"

# The chooser "Tipos de Arboles" at (482, 4) of the central area: its radio buttons 24 pixels apart
# from y 30, "Aceptar" at (200, 96), 88 x 28.
central="$(origen_central "$principal" "$CampoRecorridoX" 40)"
clic "$principal" 508 $((central + 4 + 54 + 11)) # Balanceado AVL
clic "$principal" 726 $((central + 4 + 96 + 14))
avl="$(esperar_ventana '^Quelmira Balanceados AVL - Nuevoavl\.avl$')" || falla "Aceptar did not open the AVL window"
central_avl="$(origen_central "$avl" "$CampoRecorridoX" 40)"

# The out-of-balance subtree is drawn with the red highlight picture: count its red right of the
# animation's figure, in the drawing panel (10, 140) of the central area.
read -r ancho alto < <(tamano_ventana "$avl")
rojo() {
    contar_color "$avl" 'rgb(230,57,70)' 10 $((ancho - 140)) $((alto - central_avl - 172)) 120 $((central_avl + 142))
}

insertar "$avl" 1 2 3
marcado="$(rojo)"
((marcado > 200)) || falla "the tree 1, 2, 3 is not marked as out of balance ($marcado red pixels)"
captura avl.png
teclas "$avl" ctrl+i
aceptar_aviso "inserting into the unbalanced tree was not refused" avl_rechazo.png
visible '^Insertar Elemento$' && falla "the unbalanced tree asked for an element"
teclas "$avl" F2
aceptar_aviso "saving the unbalanced tree was not refused"
visible '^Guardar Arbol Binario Balanceado AVL Como' && falla "the unbalanced tree offered to save"

# Alt+B presses "Balancear": the rotation at the root gives 2 with children 1 and 3, unmarked.
teclas "$avl" alt+b
limite=$((SECONDS + 5))
while :; do
    marcado="$(rojo)"
    ((marcado < 50)) && break
    ((SECONDS < limite)) || falla "Balancear left the tree marked ($marcado red pixels)"
    sleep 0.1
done
insertar "$avl" 4
menu "$avl" alt+r r i
menu "$avl" alt+r r p
menu "$avl" alt+r r o
comprobar_recorrido "$avl" "$central_avl" 0 '1 , 2 , 3 , 4 , ' "AVL inorder"
comprobar_recorrido "$avl" "$central_avl" 1 '2 , 1 , 3 , 4 , ' "AVL preorder"
comprobar_recorrido "$avl" "$central_avl" 2 '1 , 4 , 3 , 2 , ' "AVL postorder"
teclas "$avl" Home
captura avl_balanceado.png

archivo="$salida/cuatro.avl"
elegir_archivo "$avl" F2 'Guardar Arbol Binario Balanceado AVL Como \.\.\.' "$archivo" \
    "Quelmira Balanceados AVL - $archivo"
le32 2 1 2 1 -1 -1 3 -1 3 4 -1 -1 >"$salida/esperado.avl"
comprobar_archivo "$archivo" "$salida/esperado.avl" "the saved .avl is not the tree 2, 1, 3, 4"
regresar "$avl" '^Quelmira Balanceados AVL - '

# Arboles > Tipos de Arbol > Arbol 123. Keys fill the root first; a new node only below a full one.
menu "$principal" alt+r t 1
a123="$(esperar_ventana '^Arboles 123 - Nuevo123\.a13$')" || falla "the menu did not open the 2-3 window"
insertar "$a123" 50 30 70 40 20 60 80 10
insertar "$a123" 30
aceptar_aviso "the repeated key 30 of a full node was not refused"
captura arbol123.png

# Records in preorder: (first key, left, middle, second key or -1, right).
archivo="$salida/ocho.a13"
elegir_archivo "$a123" F2 'Guardar Arbol 123 Como \.\.\.' "$archivo" "Arboles 123 - $archivo"
le32 30 1 2 50 3 10 -1 -1 20 -1 40 -1 -1 -1 -1 60 -1 -1 70 4 80 -1 -1 -1 -1 >"$salida/esperado.a13"
comprobar_archivo "$archivo" "$salida/esperado.a13" "the saved .a13 is not the tree of eight keys"

teclas "$a123" F3
esperar_ventana '^Arboles 123 - Nuevo123\.a13$' >/dev/null || falla "F3 did not start a new 2-3 tree"
elegir_archivo "$a123" F4 'Abrir Arbol 123 \.\.\.' "$archivo" "Arboles 123 - $archivo"

# 20, the second key of the leaf [10, 20], goes after the animation; the leaf keeps 10.
pedir "$a123" ctrl+e 'Eliminar Elemento' 20
esperar_animacion "$a123"
otro="$salida/siete.a13"
elegir_archivo "$a123" F2 'Guardar Arbol 123 Como \.\.\.' "$otro" "Arboles 123 - $otro"
le32 30 1 2 50 3 10 -1 -1 -1 -1 40 -1 -1 -1 -1 60 -1 -1 70 4 80 -1 -1 -1 -1 >"$salida/esperado_siete.a13"
comprobar_archivo "$otro" "$salida/esperado_siete.a13" "the reopened tree less 20 saved wrong"
regresar "$a123" '^Arboles 123 - '

salir
echo "ok"

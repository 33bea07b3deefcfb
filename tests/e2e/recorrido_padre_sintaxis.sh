#!/usr/bin/env bash
# The two tree windows without files, opened from the main window's chooser. The parent-linked
# window: 50, 30, 70 inserted, 30 searched, the maroon links up to the parents drawn. The syntax
# window: ((a+b)*(c-d)) built with Ctrl+A, a = 1, b = 2, c = 5, d = 3 assigned through the
# Variable and Valor fields and "Asignar", Ctrl+E evaluates and the result field reads 6. Each
# window returns with Alt+X and Sí to the main window; the program then ends with exit code 0.
# Usage: recorrido_padre_sintaxis.sh path/to/quelmira   (output in e2e/padre_sintaxis/)
set -euo pipefail
# shellcheck source=comun.sh
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"
iniciar padre_sintaxis "$1"

elegir_tipo 1 # Encadenado al Padre
padre="$(esperar_ventana '^Quelmira Encadenados al Padre$')" || falla "Aceptar did not open the parent-linked window"
insertar "$padre" 50 30 70
pedir "$padre" ctrl+b 'Buscar Elemento' 30
aceptar_aviso "no search result for 30"
# Every node but the root has a maroon line up to its parent, the root a maroon stub: more maroon
# than the mark of the found node alone.
read -r ancho alto < <(tamano_ventana "$padre")
granate="$(contar_color "$padre" 'rgb(128,0,0)' 12 "$ancho" $((alto / 2)) 0 0)"
((granate > 700)) || falla "the parent links are not drawn ($granate maroon pixels)"
captura padre.png
regresar "$padre" '^Quelmira Encadenados al Padre$'

elegir_tipo 3 # Arbol de Sintaxis
sintaxis="$(esperar_ventana '^Arbol de Sintaxis - Nuevo\.ars$')" || falla "Aceptar did not open the syntax window"
# The expression panel at (10, 4) of the central area: Expresion (65, 30) and Resultado (65, 65),
# 240 wide; Variable, Valor and "Asignar" on the row at y 96. A field may start later than its
# design when its label needs the room, so the points lie towards the fields' right ends.
central_s="$(origen_central "$sintaxis" 300 34)"
fila() { echo $((central_s + 4 + $1 + 11)); }
clic "$sintaxis" 250 "$(fila 30)"
xdo type --delay 40 '((a+b)*(c-d))'
teclas "$sintaxis" ctrl+a
for asignacion in a=1 b=2 c=5 d=3; do
    clic "$sintaxis" 180 "$(fila 98)"
    xdo key --clearmodifiers End shift+Home
    xdo type --delay 40 "${asignacion%=*}"
    clic "$sintaxis" 295 "$(fila 98)"
    xdo key --clearmodifiers End shift+Home
    xdo type --delay 40 "${asignacion#*=}"
    clic "$sintaxis" 383 "$(fila 97)" # Asignar
done
teclas "$sintaxis" ctrl+e
comprobar_campo "$sintaxis" 250 "$(fila 65)" 6 "the value of ((a+b)*(c-d)) with a=1, b=2, c=5, d=3"
teclas "$sintaxis" End
captura sintaxis.png
regresar "$sintaxis" '^Arbol de Sintaxis - '

salir
echo "ok"

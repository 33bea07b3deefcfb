#!/usr/bin/env bash
# Help over the tree windows, which are shown modally. The viewer opened from the main window stays
# usable when a tree window opens over it; F1 in each of the four tree windows brings the viewer to
# the front, active, and it follows a link and goes back. Each window returns with Alt+X and Sí;
# the program then ends with exit code 0.
# Usage: recorrido_ayuda.sh path/to/quelmira   (output in e2e/ayuda/)
set -euo pipefail
# shellcheck source=comun.sh
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"
iniciar ayuda "$1"

readonly Contenido='^Ayuda de Quelmira$'

# The window on top of all the others, as the window manager stacks them.
arriba() {
    local lista
    lista="$(xprop -root _NET_CLIENT_LIST_STACKING)"
    printf '%d\n' "${lista##*, }"
}

# The viewer is the active window, above every other, showing the contents page.
al_frente() { # why
    local visor
    visor="$(esperar_ventana "$Contenido" 30)" || falla "no help viewer ($1)"
    local limite=$((SECONDS + 5))
    until [[ "$(xdotool getactivewindow 2>/dev/null)" == "$visor" && "$(arriba)" == "$visor" ]]; do
        ((SECONDS < limite)) || falla "the help viewer is not in front ($1)"
        sleep 0.1
    done
    echo "$visor"
}

# A click on the page's heading puts the cursor before the first link; Tab selects it and Return
# follows it: the caption becomes the linked page's title. "Atrás" brings the contents back.
seguir_enlace() { # viewer, why
    clic "$1" 60 58
    xdo key --clearmodifiers Tab Return
    local limite=$((SECONDS + 5))
    while [[ "$(xdotool getwindowname "$1")" =~ $Contenido ]]; do
        ((SECONDS < limite)) || falla "the help viewer did not follow a link ($2)"
        sleep 0.1
    done
    clic "$1" 40 22
    limite=$((SECONDS + 5))
    until [[ "$(xdotool getwindowname "$1")" =~ $Contenido ]]; do
        ((SECONDS < limite)) || falla "Atrás did not go back ($2)"
        sleep 0.1
    done
}

central_principal="$(origen_central "$principal" "$CampoRecorridoX" 40)"
teclas "$principal" F1
visor="$(al_frente "F1 in the main window")"

elegir_tipo 1
padre="$(esperar_ventana '^Quelmira Encadenados al Padre$')" || falla "Aceptar did not open the parent-linked window"
seguir_enlace "$visor" "a viewer left open before the parent-linked window opened"

tipo=1
for titulo in '^Quelmira Encadenados al Padre$' '^Quelmira Balanceados AVL - ' '^Arbol de Sintaxis - ' \
    '^Arboles 123 - '; do
    if ((tipo > 1)); then elegir_tipo "$tipo"; fi
    ventana="$(esperar_ventana "$titulo")" || falla "the chooser did not open $titulo"
    teclas "$ventana" F1
    visor="$(al_frente "F1 in $titulo")"
    captura "ayuda_$tipo.png"
    seguir_enlace "$visor" "opened from $titulo"
    regresar "$ventana" "$titulo"
    tipo=$((tipo + 1))
done

salir

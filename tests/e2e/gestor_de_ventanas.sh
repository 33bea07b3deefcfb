#!/usr/bin/env bash
# What the window manager does with the program's windows. The main window, started maximised, is
# restored by the window manager to its design size, and maximised again by a double click on its
# title bar: the window manager marks it maximised and its drawing grows with it. The AVL window
# does the same. The About window (F5) is transient for the window that shows it, the main window
# and then the AVL one: minimised, it takes that window along; once both are back and it is closed,
# the window takes commands again. The program then ends with exit code 0.
# Usage: gestor_de_ventanas.sh path/to/quelmira   (output in e2e/gestor_de_ventanas/)
set -euo pipefail
# shellcheck source=comun.sh
source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"
requerir wmctrl xwininfo
iniciar gestor_de_ventanas "$1"

# The design's client area is 792 wide; the menu bar adds to its 554 in height.
readonly AnchoDiseno=792
readonly AcercaDe='^Acerca de\.\.\. Quelmira$'

hasta() { # seconds, why, command...: waits until the command succeeds
    local limite=$((SECONDS + $1)) por="$2"
    shift 2
    until "$@"; do
        ((SECONDS < limite)) || falla "$por"
        sleep 0.1
    done
}

maximizada() { # window
    local estado
    estado="$(xprop -id "$1" _NET_WM_STATE)"
    [[ "$estado" == *_NET_WM_STATE_MAXIMIZED_VERT* && "$estado" == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}
restaurada() { ! maximizada "$1"; }
minimizada() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
a_la_vista() { xprop -id "$1" WM_STATE | grep -q 'window state: Normal'; }

ancho() { # window -> the width of its client area
    local w
    read -r w _ < <(tamano_ventana "$1")
    echo "$w"
}
ancho_es() { [[ "$(ancho "$1")" -eq "$2" ]]; } # window, width
mas_ancha() { [[ "$(ancho "$1")" -gt "$2" ]]; } # window, width

# The right edge of the drawing's panel, found from the right along a row near the bottom of the
# client area: the first pixel that differs from the window's background there.
borde_dibujo() { # window -> x in its client area
    local w h
    read -r w h < <(tamano_ventana "$1")
    import -window "$1" -crop "${w}x1+0+$((h - 100))" +repage -colorspace gray -depth 8 txt:- |
        awk -F'[,: ()]+' -v w="$w" 'NR > 1 { gris[$1] = $3 }
            END { fondo = gris[w - 3]; for (x = w - 4; x > 0; x--) if (gris[x] - fondo > 16 || fondo - gris[x] > 16) { print x; exit } }'
}
borde_en() { [[ "$(borde_dibujo "$1")" -eq "$2" ]]; } # window, x

# The window manager's own restore, as its window menu does it.
restaurar() { # window, what it is
    wmctrl -i -r "$1" -b remove,maximized_vert,maximized_horz
    hasta 5 "the window manager did not restore $2" restaurada "$1"
    hasta 5 "$2 did not take its design width when restored" ancho_es "$1" "$AnchoDiseno"
}

# Restored, the window is at its design size, the smallest it asks for, and the window manager
# offers to maximise it; a double click on its title bar maximises it, and the drawing widens with
# the window.
restaurar_y_maximizar() { # window, what it is, screenshot name
    local x y alto arriba ancho_antes borde_antes hints acciones
    restaurar "$1" "$2"
    hints="$(xprop -id "$1" WM_NORMAL_HINTS)"
    read -r _ alto < <(tamano_ventana "$1")
    [[ "$hints" == *"program specified minimum size: $AnchoDiseno by $alto"* ]] ||
        falla "$2 restored is not at its design size, the smallest it asks for: $hints"
    acciones="$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)"
    [[ "$acciones" == *_NET_WM_ACTION_MAXIMIZE_HORZ* && "$acciones" == *_NET_WM_ACTION_MAXIMIZE_VERT* ]] ||
        falla "the window manager offers no maximise for $2 restored"
    captura "restaurada_$3.png"
    ancho_antes="$(ancho "$1")"
    borde_antes="$(borde_dibujo "$1")"
    ((borde_antes > 0 && borde_antes < ancho_antes)) || falla "no drawing panel found in $2 ($borde_antes)"

    read -r x y < <(xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
    arriba="$(xprop -id "$1" _NET_FRAME_EXTENTS | awk -F'[=,]' '{ print $4 + 0 }')"
    ((arriba > 4)) || falla "$2 has no title bar to click ($arriba)"
    xdo mousemove $((x + ancho_antes / 2)) $((y - arriba / 2)) click --repeat 2 --delay 80 1
    apartar_puntero
    hasta 5 "a double click on the title bar did not maximise $2" maximizada "$1"
    hasta 5 "$2 did not widen when maximised" mas_ancha "$1" "$ancho_antes"
    # The panel keeps its margin to the window's right edge.
    local crecio=$(($(ancho "$1") - ancho_antes))
    hasta 5 "the drawing of $2 did not widen with the window" borde_en "$1" $((borde_antes + crecio))
    captura "maximizada_$3.png"
}

# F5 shows the About window over the window, transient for it: minimised, it takes the window
# along; brought back, both are back, and Enter on "Aceptar" closes it.
acercade_sobre() { # window, what it is, screenshot name
    local acercade duena
    teclas "$1" F5
    acercade="$(esperar_ventana "$AcercaDe")" || falla "F5 showed no About window over $2"
    duena="$(xprop -id "$acercade" WM_TRANSIENT_FOR | awk '{ print $NF }')"
    if [[ "$duena" != 0x* ]] || (($(printf '%d' "$duena") != $1)); then
        falla "the About window is transient for '$duena', not for $2 ($(printf '0x%x' "$1"))"
    fi
    captura "acercade_$3.png"
    xdo windowminimize "$acercade"
    hasta 5 "the About window did not minimise" minimizada "$acercade"
    hasta 5 "minimising the About window left $2 on the screen, waiting for it" minimizada "$1"
    wmctrl -i -a "$1"
    hasta 5 "$2 did not come back" a_la_vista "$1"
    hasta 5 "the About window did not come back with $2" a_la_vista "$acercade"
    xdo windowactivate --sync "$acercade" key Return
    esperar_cierre "$AcercaDe" || falla "Enter did not close the About window over $2"
}

central_principal="$(origen_central "$principal" "$CampoRecorridoX" 40)"
hasta 5 "the main window did not start maximised" maximizada "$principal"
restaurar_y_maximizar "$principal" "the main window" principal

acercade_sobre "$principal" "the main window" principal
# The main window takes commands again.
insertar "$principal" 50
menu "$principal" alt+r r p
comprobar_recorrido "$principal" "$central_principal" 1 '50 , ' "the main window after the About window"

elegir_tipo 2
avl="$(esperar_ventana '^Quelmira Balanceados AVL - ')" || falla "Aceptar did not open the AVL window"
hasta 5 "the AVL window did not open maximised" maximizada "$avl"
restaurar_y_maximizar "$avl" "the AVL window" avl
acercade_sobre "$avl" "the AVL window" avl
regresar "$avl" '^Quelmira Balanceados AVL - '

salir
echo "ok"

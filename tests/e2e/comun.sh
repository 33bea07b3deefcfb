# shellcheck shell=bash
# Functions shared by the end-to-end tours: a display of our own, waiting for windows by their
# captions, typing into the program's boxes, reading fields through the clipboard, the file dialogs,
# and the expected bytes of the tree files. Sourced by a tour script after `set -euo pipefail`.
#
# A tour calls iniciar NAME PROGRAM first: screenshots and files then go to e2e/NAME/ under the
# current folder, and the program runs in Xvfb under openbox with LANG=es_ES.UTF-8, from a scratch
# copy of its folder, so that tours may run at the same time: each has its own display and its own
# folders beside the program. Once it has ended, arrancar starts it again, with arguments.

# Client-area coordinates from the windows' designs (the same in every window that has them): the
# traversal panel at (10, 4) of the central area, its fields at x 72, 240 wide, 22 high, 30 apart.
# CampoRecorridoX lies near the fields' right end, clear of their text; CampoRecorridoY holds the
# centres of Inorden, Preorden and Postorden below the top of the central area.
readonly CampoRecorridoX=300
readonly CampoRecorridoY=(51 81 111)

_pids=()
_copia=
_terminar() {
    local pid
    if [[ -n "${programa_pid:-}" ]]; then kill "$programa_pid" 2>/dev/null || true; fi
    for pid in "${_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    if [[ -n "$_copia" ]]; then
        if [[ -n "${programa_pid:-}" ]]; then wait "$programa_pid" 2>/dev/null || true; fi
        rm -rf "$_copia"
    fi
}

falla() {
    echo "FALLO: $*" >&2
    import -window root "$salida/fallo.png" 2>/dev/null || true
    exit 1
}

# Every xdotool call that waits (--sync) is bounded, so that a lost window fails instead of hanging.
xdo() {
    timeout 10 xdotool "$@" || falla "xdotool $* did not complete"
}

# shellcheck source=../requerir.sh
source "$(dirname "${BASH_SOURCE[0]}")/../requerir.sh"

iniciar() { # name, program
    requerir Xvfb openbox xdotool xprop xclip import convert
    salida="$(pwd)/e2e/$1"
    rm -rf "$salida"
    mkdir -p "$salida"
    trap _terminar EXIT

    # The program and the folders beside it (pictures, help, sample trees), copied.
    local carpeta
    _copia="$(mktemp -d "${TMPDIR:-/tmp}/quelmira-$1.XXXXXX")"
    cp "$2" "$_copia/"
    for carpeta in "$(dirname "$2")"/*/; do cp -R "$carpeta" "$_copia/"; done
    programa="$_copia/$(basename "$2")"

    # A display of our own: Xvfb writes the number it chose.
    local fd numero
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    _pids+=($!)
    read -r -t 20 numero <&"$fd" || { echo "FALLO: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$numero"
    openbox >/dev/null 2>&1 &
    _pids+=($!)
    local limite=$((SECONDS + 10))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        ((SECONDS < limite)) || falla "openbox did not start"
        sleep 0.1
    done

    unset QT_QPA_PLATFORM
    export LANG=es_ES.UTF-8 # a Spanish-speaking student's desktop
    arrancar
    principal="$(esperar_ventana '^Quelmira - Nuevo\.arb$' 30)" || falla "no main window"
}

# Starts the program again (once the one before has ended), with the given arguments.
arrancar() { # arguments...
    "$programa" "$@" &
    programa_pid=$!
}

esperar_ventana() { # caption regex, [seconds] -> window id
    local id
    id="$(timeout "${2:-10}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1)" || true
    [[ -n "$id" ]] || return 1
    echo "$id"
}

esperar_cierre() { # caption regex, [seconds]
    local limite=$((SECONDS + ${2:-10}))
    while xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
        ((SECONDS < limite)) || return 1
        sleep 0.05
    done
}

visible() { # caption regex
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

captura() { # file name in the output folder
    import -window root "$salida/$1"
}

teclas() { # window, keys...: activates the window first
    local ventana="$1"
    shift
    xdo windowactivate --sync "$ventana"
    xdo key --clearmodifiers --delay 120 "$@"
}

# The pointer rests on the status bar, so that no tooltip or hovered menu item gets in the way.
apartar_puntero() {
    xdo mousemove 1270 795
}

clic() { # window, x, y in its client area
    xdo windowactivate --sync "$1"
    xdo mousemove --window "$1" "$2" "$3" click 1
    apartar_puntero
}

# The input box of the element commands: shortcut, caption, text typed, Return.
pedir() { # window, shortcut, caption, text
    local caja
    teclas "$1" "$2"
    caja="$(esperar_ventana "^$3\$")" || falla "no box '$3' for $4"
    xdo windowactivate --sync "$caja"
    xdo type --delay 40 "$4"
    xdo key Return
    esperar_cierre "^$3\$" || falla "the box '$3' stayed open"
}

insertar() { # window, elements...
    local ventana="$1" e
    shift
    for e in "$@"; do pedir "$ventana" ctrl+i 'Insertar Elemento' "$e"; done
}

# A plain message box (captioned with the application's title), answered with Return.
aceptar_aviso() { # why it is expected, [screenshot]
    local aviso
    aviso="$(esperar_ventana '^Quelmira$')" || falla "$1"
    if [[ -n "${2:-}" ]]; then captura "$2"; fi
    xdo windowactivate --sync "$aviso" key Return
    esperar_cierre '^Quelmira$' || falla "the message box stayed open ($1)"
}

# The top of a window's central area (below its menu bar and toolbar, whose heights depend on the
# fonts): the first white field met going down the column x, whose top lies dy pixels below it in
# the design. Found while the fields are still empty, so that no text breaks their white.
origen_central() { # window, x, dy
    local y
    y="$(campos "$1" "$2" | head -1 | cut -d' ' -f1)"
    [[ -n "$y" ]] || falla "no field found in the window"
    echo $((y - 1 - $3))
}

# The white faces of the edit fields met going down the column x of a window: "top bottom" each.
campos() { # window, x
    import -window "$1" -crop "1x400+$2+0" +repage -depth 8 txt:- |
        awk -F'[,: ]+' 'NR > 1 {
            blanco = ($0 ~ /#FFFFFF/)
            if (blanco && !dentro) { inicio = $2; dentro = 1 }
            else if (!blanco && dentro) { if ($2 - inicio >= 10) print inicio, $2 - 1; dentro = 0 }
        }'
}

# The text of a field, as a student would copy it: click, select it all, Ctrl+C, and the clipboard.
# A sentinel put on the clipboard first tells a fresh copy from an old one.
leer_campo() { # window, x, y
    local centinela="sin copiar $RANDOM" texto limite=$((SECONDS + 5))
    printf '%s' "$centinela" | xclip -selection clipboard -i >/dev/null 2>&1
    clic "$1" "$2" "$3"
    xdo key --clearmodifiers End shift+Home ctrl+c
    while texto="$(xclip -o -selection clipboard 2>/dev/null)"; [[ "$texto" == "$centinela" ]]; do
        ((SECONDS < limite)) || falla "nothing was copied from the field at ($2, $3)"
        sleep 0.1
    done
    printf '%s' "$texto"
}

comprobar_campo() { # window, x, y, expected text, what it is
    local texto
    texto="$(leer_campo "$1" "$2" "$3")"
    [[ "$texto" == "$4" ]] || falla "$5: '$texto' instead of '$4'"
}

# A traversal field: 0 Inorden, 1 Preorden, 2 Postorden.
comprobar_recorrido() { # window, top of its central area, field, expected text, what it is
    comprobar_campo "$1" "$CampoRecorridoX" $(($2 + CampoRecorridoY[$3])) "$4" "$5"
}

# A menu command by its access keys, one key at a time, as the menus open.
menu() { # window, keys...
    teclas "$@"
}

# The file dialogs: the name typed over the proposed one; when the field offers to complete it, the
# first Return takes that. The command then plays its progress sweep and names the file in the
# window's caption.
elegir_archivo() { # window, key, dialog caption regex, path, caption of the window after it
    local dialogo
    teclas "$1" "$2"
    dialogo="$(esperar_ventana "^$3\$")" || falla "no dialog $3"
    xdo windowactivate --sync "$dialogo" key --clearmodifiers ctrl+a
    xdo type --delay 20 "$4"
    for _ in 1 2 3; do
        xdo key Return
        esperar_cierre "^$3\$" 1 && break
    done
    visible "^$3\$" && falla "the dialog $3 did not take $4"
    esperar_ventana "^$(regex "$5")\$" 10 >/dev/null || falla "the caption does not name $4 after the sweep"
}

regex() { # text -> a regex that matches it literally
    sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$1"
}

# The file is written right after the caption changes: wait for its bytes, then compare.
comprobar_archivo() { # path, expected file, what it is
    local limite=$((SECONDS + 5))
    until cmp -s "$1" "$2"; do
        if ((SECONDS >= limite)); then
            cmp "$1" "$2" >&2 || true
            od -A d -t d4 "$1" >&2 || true
            falla "$3"
        fi
        sleep 0.1
    done
}

# Tree files: little-endian signed 32-bit integers, -1 for no child.
le32() { # numbers... -> their bytes
    local n v
    for n in "$@"; do
        v=$((n & 0xFFFFFFFF))
        printf "\\x$(printf %02x $((v & 255)))\\x$(printf %02x $((v >> 8 & 255)))"
        printf "\\x$(printf %02x $((v >> 16 & 255)))\\x$(printf %02x $((v >> 24 & 255)))"
    done
}

# Pixels near one colour (fuzz: a distance in percent) in a rectangle of a window's client area:
# they are painted a marker colour, everything else white, and the marker's share is counted.
contar_color() { # window, colour, fuzz, width, height, x, y
    local n
    n="$(import -window "$1" -crop "${4}x${5}+${6}+${7}" +repage png:- |
        convert - -alpha off -fuzz "$3%" -fill '#010203' -opaque "$2" -fuzz 0 -fill white +opaque '#010203' \
            -format '%[fx:round((1-mean)*w*h)]' info:)"
    [[ "$n" =~ ^[0-9]+$ ]] || falla "could not count the colour $2 in the window"
    echo "$n"
}

tamano_ventana() { # window -> "width height" of its client area
    xwininfo -id "$1" 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'
}

# The deletion animation greys the "Animar" button until the projectile arrives: its black caption
# is back when the command goes on to delete. The button sits at the bottom left of the drawing
# panel: its centre 59 pixels from the left and 51 above the bottom of the client area. With a file
# name, the screen as it was at the last look while the animation played is kept there.
esperar_animacion() { # window, [screenshot]
    local alto negro limite=$((SECONDS + 10)) vio_gris=0
    read -r _ alto < <(tamano_ventana "$1")
    while :; do
        negro="$(contar_color "$1" black 30 40 10 39 $((alto - 56)))"
        if ((negro < 8)); then
            vio_gris=1
            if [[ -n "${2:-}" ]]; then captura "en_curso_$2"; fi
        elif ((vio_gris)); then
            if [[ -n "${2:-}" ]]; then mv "$salida/en_curso_$2" "$salida/$2"; fi
            return 0
        fi
        if ((SECONDS >= limite)); then
            ((vio_gris)) || falla "the deletion animation did not start"
            falla "the deletion animation did not end"
        fi
        sleep 0.1
    done
}

# While steps play, their strip (its background #FFF8DC) runs along the bottom of the drawing, just
# above the status bar: wait until it has shown and then gone.
esperar_pasos() { # window, why
    local ancho alto limite=$((SECONDS + 5))
    read -r ancho alto < <(tamano_ventana "$1")
    until (($(contar_color "$1" '#FFF8DC' 0 "$ancho" 120 0 $((alto - 120))) > 1000)); do
        ((SECONDS < limite)) || falla "no steps shown: $2"
        sleep 0.05
    done
    limite=$((SECONDS + 20))
    while (($(contar_color "$1" '#FFF8DC' 0 "$ancho" 120 0 $((alto - 120))) > 1000)); do
        ((SECONDS < limite)) || falla "the steps did not end: $2"
        sleep 0.1
    done
}

# The chooser "Tipos de Arboles" at (482, 4) of the main window's central area: its radio buttons
# 24 pixels apart from y 30, "Aceptar" at (200, 96), 88 x 28. The central area is found once, while
# nothing covers the main window's fields.
elegir_tipo() { # radio button 1 to 4
    : "${central_principal:=$(origen_central "$principal" "$CampoRecorridoX" 40)}"
    clic "$principal" 508 $((central_principal + 4 + 30 + 24 * ($1 - 1) + 11))
    clic "$principal" 726 $((central_principal + 4 + 96 + 14))
}

# Alt+X asks first; Return answers the default, Sí.
regresar() { # tree window, its caption regex
    teclas "$1" alt+x
    aceptar_aviso "no question before returning"
    esperar_cierre "$2" || falla "the window $2 stayed open"
    principal="$(esperar_ventana '^Quelmira - ' 10)" || falla "the main window did not come back"
}

salir() {
    local codigo limite=$((SECONDS + 20))
    teclas "$principal" alt+x
    aceptar_aviso "no question before leaving" salir.png
    while kill -0 "$programa_pid" 2>/dev/null; do
        ((SECONDS < limite)) || falla "the program did not end"
        sleep 0.1
    done
    wait "$programa_pid" && codigo=0 || codigo=$?
    programa_pid=
    [[ $codigo -eq 0 ]] || falla "exit code $codigo"
}

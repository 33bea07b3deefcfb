#!/usr/bin/env bash
# Checks the Debian package made in the release build's folder (`cpack --preset publicacion`, as
# CI does before the tests): its control fields and its version, the build's (project()'s and the
# number of commits), what Debian wants beside the program (the copyright, the changelog with an
# entry for the build, the manual page, the AppStream data, a stripped and hardened program, and
# what lintian calls an error), then, installed into a scratch root, what a Debian user gets (the
# program's folder, the launcher, the desktop entry and the file types in English and Spanish, the
# icons). Then the installed program is used under Xvfb as a student who is not its owner uses it,
# with an empty documents folder: the first save goes into their own folder, which comes with the
# sample trees, and a ".avl" file opened as a file manager opens it shows in the AVL window. Where
# there is no package, or only one older than the release build's program or of another commit,
# there is nothing to check: the test is skipped, except in CI.
# Usage: instalar.sh <release build folder>
set -euo pipefail
aqui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../e2e/comun.sh
source "$aqui/../e2e/comun.sh"
requerir dpkg-deb dpkg-parsechangelog desktop-file-validate appstreamcli lintian man update-mime-database gio \
    setpriv file readelf strings identify update-desktop-database hardening-check
omitir() { # reason
    echo "OMITIDA: $*" >&2
    [[ -n "${QUELMIRA_SIN_OMITIR:-}" ]] && exit 1
    exit 77
}
falla() {
    echo "FALLO: $*" >&2
    if [[ -n "${salida:-}" ]]; then import -window root "$salida/fallo.png" 2>/dev/null || true; fi
    exit 1
}

rehacer="cmake --preset publicacion && cmake --build --preset publicacion && cpack --preset publicacion"
[[ -d "$1" ]] || omitir "no hay construcción de publicación en $1 ($rehacer la hacen, con su paquete)"
construccion="$(cd "$1" && pwd)"
construido="$construccion/programa/quelmira"

# The newest package in the folder; one made before the last build would not hold what is tested.
paquete=""
for candidato in "$construccion"/quelmira_*.deb; do
    if [[ -e "$candidato" && (-z "$paquete" || "$candidato" -nt "$paquete") ]]; then paquete="$candidato"; fi
done
[[ -n "$paquete" ]] || omitir "no hay paquete .deb en $construccion (cpack --preset publicacion lo hace)"
if [[ "$construido" -nt "$paquete" ]]; then
    omitir "$(basename "$paquete") es anterior al programa compilado (cpack --preset publicacion lo rehace)"
fi

raiz="$(mktemp -d)"
casa="$(mktemp -d)"
limpiar() {
    _terminar
    chmod -R u+w "$raiz" 2>/dev/null || true
    rm -rf "$raiz" "$casa"
}
trap limpiar EXIT

# The release is project()'s version in the top-level CMakeLists.txt; the manual page and the
# AppStream release carry it. Each build is named after it and the number of commits of the
# history, so that dpkg takes a later build for a newer package: the package, its changelog and
# the program (its About window) carry that. A source tree without its history (no git, not a
# checkout of its own, or a shallow clone) names the build by the release alone.
fuente="$(cd "$aqui/../.." && pwd)"
publicacion="$(sed -n 's/^project(Quelmira VERSION \([0-9.]*\) .*/\1/p' "$fuente/CMakeLists.txt")"
[[ -n "$publicacion" ]] || falla "no version in project()"
version="$publicacion"
if command -v git >/dev/null 2>&1 && [[ "$(git -C "$fuente" rev-parse --show-toplevel 2>/dev/null)" -ef "$fuente" &&
    "$(git -C "$fuente" rev-parse --is-shallow-repository)" == false ]]; then
    version="$publicacion+$(git -C "$fuente" rev-list --count HEAD)"
fi
del_paquete="$(dpkg-deb -f "$paquete" Version)"
if [[ "$version" == *+* && "$del_paquete" =~ ^${publicacion//./\\.}\+[0-9]+$ && "$del_paquete" != "$version" ]]; then
    omitir "$(basename "$paquete") es de otro commit que $version ($rehacer lo rehacen)"
fi
[[ "$del_paquete" == "$version" ]] || falla "the package's version is $del_paquete, not $version"
depende="$(dpkg-deb -f "$paquete" Depends)"
for necesario in libqt6widgets6 libqt6gui6 qt6-qpa-plugins qt6-translations-l10n; do
    [[ "$depende" == *"$necesario"* ]] || falla "the package does not depend on $necesario"
done
[[ "$(dpkg-deb -f "$paquete" Section)" == education ]] || falla "section"
# The first line of the description is the summary; the long description below says more.
mapfile -t descripcion < <(dpkg-deb -f "$paquete" Description)
resumen="${descripcion[0]}"
((${#descripcion[@]} >= 4)) || falla "the long description is missing or too short"
for linea in "${descripcion[@]:1}"; do
    [[ "${linea# }" != "$resumen" ]] || falla "the long description repeats the summary"
done

# Lintian's errors are Debian's must-nots.
lintian --fail-on error "$paquete" >&2 ||
    falla "lintian reports errors in $(basename "$paquete")"

dpkg-deb -x "$paquete" "$raiz"
tipos=(arb avl a13)
esperados=(usr/bin/quelmira usr/lib/quelmira/quelmira usr/lib/quelmira/AYUDA/VELUNDRA.HLP
    usr/lib/quelmira/Animacion/Figura1.bmp usr/lib/quelmira/Animacion/Figura10.bmp
    "usr/lib/quelmira/Archivos/Completo.arb" usr/share/applications/quelmira.desktop
    usr/share/doc/quelmira/copyright usr/share/doc/quelmira/changelog.gz usr/share/man/man1/quelmira.1.gz
    usr/share/metainfo/invalid.quelmira.Quelmira.metainfo.xml usr/share/mime/packages/quelmira.xml)
for lado in 16 24 32 48 64 128 256; do
    esperados+=("usr/share/icons/hicolor/${lado}x$lado/apps/quelmira.png")
    for tipo in "${tipos[@]}"; do
        esperados+=("usr/share/icons/hicolor/${lado}x$lado/mimetypes/application-x-quelmira-$tipo.png")
    done
done
for archivo in "${esperados[@]}"; do
    [[ -e "$raiz/$archivo" ]] || falla "missing $archivo"
done
for icono in "$raiz"/usr/share/icons/hicolor/*/*/*.png; do
    lado="$(basename "$(dirname "$(dirname "$icono")")")"
    [[ "$(identify -format '%wx%h' "$icono")" == "$lado" ]] || falla "$icono is not $lado"
done

# A program without its debugging symbols.
binario="$raiz/usr/lib/quelmira/quelmira"
[[ "$(file -b "$binario")" == *", stripped"* ]] || falla "the program is not stripped: $(file -b "$binario")"
readelf -S "$binario" | grep -q '\.debug_' && falla "the program carries debugging sections"
# The About window shows the build's version, a UTF-16 string in the program.
grep -qxF "$version" <(strings -e l "$binario") || falla "the program does not carry the version $version"
# Hardened as Debian builds its packages: a position-independent executable, the stack protector,
# the fortified libc functions, read-only relocations and immediate binding. Debian 12's
# dpkg-buildflags has no control-flow protection to turn on, so that check is left out.
hardening-check --nocfprotection "$binario" >&2 || falla "hardening-check finds the program not hardened"

# The copyright in Debian's machine-readable format; every license it names is spelled out.
copyright="$raiz/usr/share/doc/quelmira/copyright"
[[ "$(head -1 "$copyright")" == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    falla "the copyright file is not in the machine-readable format"
grep -q '^Files: \*$' "$copyright" || falla "the copyright file does not cover every file"
while read -r licencia; do
    grep -q "^License: $licencia\$" <(awk '/^$/ { p = 1; next } p && /^License:/ { print; p = 0 } !/^License:/ { p = 0 }' \
        <(printf '\n'; cat "$copyright")) || falla "the license $licencia has no text of its own"
done < <(sed -n 's/^License: //p' "$copyright" | sort -u)

# The changelog, compressed as Debian wants it, starts with this build's version: an entry for the
# build above the hand-written entries, all kept (the first of which is the release itself).
changelog="$raiz/usr/share/doc/quelmira/changelog.gz"
gzip -t "$changelog" || falla "changelog.gz is not a gzip file"
zcat "$changelog" >"$casa/changelog"
[[ "$(dpkg-parsechangelog -l "$casa/changelog" -S Version)" == "$version" ]] ||
    falla "the changelog does not start with version $version"
escritos="$fuente/data/paquete/changelog"
versiones() { dpkg-parsechangelog -l "$1" --all --format rfc822 | sed -n 's/^Version: //p'; }
[[ "$(versiones "$escritos" | head -1)" == "$publicacion" ]] ||
    falla "data/paquete/changelog does not start with the release $publicacion"
if [[ "$version" == "$publicacion" ]]; then
    cmp -s "$escritos" "$casa/changelog" || falla "the changelog is not data/paquete/changelog"
else
    [[ "$(versiones "$casa/changelog")" == "$version"$'\n'"$(versiones "$escritos")" ]] ||
        falla "the changelog is not one entry for $version above those of data/paquete/changelog"
    [[ "$(tail -c "$(wc -c <"$escritos")" "$casa/changelog")" == "$(cat "$escritos")" ]] ||
        falla "the changelog does not end with data/paquete/changelog as it is"
fi

# The manual page in Spanish: it formats without warnings and has its sections, the argument and
# the three formats.
pagina="$raiz/usr/share/man/man1/quelmira.1.gz"
avisos="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$pagina" 2>&1 >/dev/null)"
[[ -z "$avisos" ]] || falla "the manual page formats with warnings: $avisos"
manual="$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$pagina" 2>/dev/null)"
for parte in NOMBRE 'quelmira - ' SINOPSIS 'quelmira [ARCHIVO]' DESCRIPCIÓN FORMATOS ARCHIVOS '.arb' '.avl' '.a13' \
    'Documentos/Quelmira' "Quelmira $publicacion"; do
    [[ "$manual" == *"$parte"* ]] || falla "the manual page lacks '$parte'"
done

# The AppStream data: valid, with its desktop entry found in the tree, and naming the three types.
appstreamcli validate-tree --no-net "$raiz" >&2 || falla "appstreamcli does not accept the package's AppStream data"
metainfo="$raiz/usr/share/metainfo/invalid.quelmira.Quelmira.metainfo.xml"
for tipo in "${tipos[@]}"; do
    grep -q "<mediatype>application/x-quelmira-$tipo</mediatype>" "$metainfo" || falla "the AppStream data lacks the .$tipo type"
done
grep -q "<release version=\"$publicacion\"" "$metainfo" || falla "the AppStream data has no release $publicacion"
# In English, each text with its Spanish beside it.
contar() { grep -o "$1" "$2" | wc -l || true; }
for elemento in summary developer_name p li caption; do
    ingles="$(contar "<$elemento>" "$metainfo")"
    espanol="$(contar "<$elemento xml:lang=\"es\">" "$metainfo")"
    ((ingles > 0 && ingles == espanol)) ||
        falla "the AppStream data has $ingles <$elemento> in English and $espanol in Spanish"
done
[[ "$(sed -n 's|^ *<summary>\(.*\)</summary>$|\1|p' "$metainfo")" != \
    "$(sed -n 's|^ *<summary xml:lang="es">\(.*\)</summary>$|\1|p' "$metainfo")" ]] ||
    falla "the AppStream summary is in Spanish"

# The desktop entry opens the three types; the desktop knows them by their extensions.
escritorio="$raiz/usr/share/applications/quelmira.desktop"
desktop-file-validate "$escritorio" || falla "the desktop entry is not valid"
grep -q '^Categories=.*Education' "$escritorio" || falla "not in Education"
grep -q '^Exec=quelmira %f$' "$escritorio" || falla "the desktop entry does not pass the file"
for tipo in "${tipos[@]}"; do
    grep -q "^MimeType=.*application/x-quelmira-$tipo;" "$escritorio" || falla "the desktop entry does not open .$tipo"
done
# Its texts in English, as desktop entries have them, each with its Spanish translation; only the
# program's name is the same in both.
for clave in Name GenericName Comment Keywords; do
    ingles="$(sed -n "s/^$clave=//p" "$escritorio")"
    espanol="$(sed -n "s/^$clave\[es\]=//p" "$escritorio")"
    [[ -n "$ingles" && -n "$espanol" ]] || falla "the desktop entry lacks $clave or $clave[es]"
    [[ "$clave" == Name || "$ingles" != "$espanol" ]] || falla "the desktop entry's $clave is in Spanish"
done
# The file types' descriptions too.
tipos_xml="$raiz/usr/share/mime/packages/quelmira.xml"
for tipo in "${tipos[@]}"; do
    descripciones="$(sed -n "/type=\"application\/x-quelmira-$tipo\"/,/<\/mime-type>/p" "$tipos_xml")"
    ingles="$(sed -n 's|^ *<comment>\(.*\)</comment>$|\1|p' <<<"$descripciones")"
    espanol="$(sed -n 's|^ *<comment xml:lang="es">\(.*\)</comment>$|\1|p' <<<"$descripciones")"
    [[ -n "$ingles" && -n "$espanol" && "$ingles" != "$espanol" ]] ||
        falla "the .$tipo type is not described in English and in Spanish"
done
# What the triggers of shared-mime-info and desktop-file-utils do when the package is installed.
export XDG_DATA_DIRS="$raiz/usr/share:/usr/share"
update-mime-database "$raiz/usr/share/mime" || falla "update-mime-database refuses the file types"
update-desktop-database "$raiz/usr/share/applications" || falla "update-desktop-database refuses the desktop entry"
for tipo in "${tipos[@]}"; do
    printf 'x' >"$casa/sonda.$tipo"
    [[ "$(gio info -a standard::content-type "$casa/sonda.$tipo" | sed -n 's/^ *standard::content-type: //p')" == \
        "application/x-quelmira-$tipo" ]] || falla "the desktop does not take .$tipo for application/x-quelmira-$tipo"
    rm "$casa/sonda.$tipo"
done

# A student of the school: not the owner of the installed program (as root, the user nobody; as
# anyone else, the program's folder made read-only), with a home of their own whose documents
# folder, as a Spanish desktop names it, is empty.
documentos="$casa/Documentos"
mkdir -p "$documentos" "$casa/.config"
echo 'XDG_DOCUMENTS_DIR="$HOME/Documentos"' >"$casa/.config/user-dirs.dirs"
if ((EUID == 0)); then
    chmod 755 "$raiz"
    chown -R nobody:nogroup "$casa"
    como=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
    chmod -R a-w "$raiz/usr/lib/quelmira"
    como=()
fi
envoltorio="$casa/como-estudiante"
cat >"$envoltorio" <<FIN
#!/bin/sh
exec ${como[*]} env HOME="$casa" XDG_CONFIG_HOME="$casa/.config" XDG_RUNTIME_DIR= PATH="$raiz/usr/bin:\$PATH" "\$@"
FIN
chmod 755 "$envoltorio"
lanzador="$casa/quelmira"
printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$envoltorio" "$raiz/usr/bin/quelmira" >"$lanzador"
chmod 755 "$lanzador"

iniciar paquete "$lanzador"
trap limpiar EXIT
propia="$documentos/Quelmira"
insertar "$principal" 7
elegir_archivo "$principal" F2 'Guardar Arbol Binario Ordenado Como \.\.\.' 'Primero' "Quelmira - $propia/Primero.arb"
le32 7 -1 -1 >"$salida/siete.arb"
comprobar_archivo "$propia/Primero.arb" "$salida/siete.arb" "the first save did not go into the student's own folder"
for ejemplo in "$raiz"/usr/lib/quelmira/Archivos/*; do
    cmp -s "$ejemplo" "$propia/$(basename "$ejemplo")" || falla "the own folder lacks a copy of $(basename "$ejemplo")"
done
salir

# Opened as a file manager opens a file, through the desktop entry.
le32 2 1 2 1 -1 -1 3 -1 -1 >"$propia/Tarea.avl"
"$envoltorio" gio open "$propia/Tarea.avl"
avl="$(esperar_ventana "^$(regex "Quelmira Balanceados AVL - $propia/Tarea.avl")\$" 30)" ||
    falla "opening a .avl file did not show it in the AVL window"
programa_pid="$(xdotool getwindowpid "$avl")"
captura avl.png
regresar "$avl" '^Quelmira Balanceados AVL - '
teclas "$principal" alt+x
aceptar_aviso "no question before leaving"
limite=$((SECONDS + 20))
while kill -0 "$programa_pid" 2>/dev/null; do
    ((SECONDS < limite)) || falla "the program opened from the file did not end"
    sleep 0.1
done
programa_pid=

# Root using the installed program, whose folder root could write, saves into root's own folder
# too: the program knows its installed place by the mark beside it and leaves that folder as the
# package made it.
if ((EUID == 0)); then
    [[ -f "$raiz/usr/lib/quelmira/instalado" ]] || falla "missing usr/lib/quelmira/instalado"
    administrador="$casa/administrador"
    mkdir -p "$administrador/Documentos" "$administrador/.config"
    echo 'XDG_DOCUMENTS_DIR="$HOME/Documentos"' >"$administrador/.config/user-dirs.dirs"
    find "$raiz/usr/lib/quelmira" -printf '%P %s\n' | sort >"$salida/instalada.txt"
    programa="$casa/quelmira-root"
    printf '#!/bin/sh\nexec env HOME="%s" XDG_CONFIG_HOME="%s/.config" XDG_RUNTIME_DIR= "%s" "$@"\n' \
        "$administrador" "$administrador" "$raiz/usr/bin/quelmira" >"$programa"
    chmod 755 "$programa"
    arrancar
    principal="$(esperar_ventana '^Quelmira - Nuevo\.arb$' 30)" || falla "no main window for root"
    insertar "$principal" 7
    elegir_archivo "$principal" F2 'Guardar Arbol Binario Ordenado Como \.\.\.' 'Primero' \
        "Quelmira - $administrador/Documentos/Quelmira/Primero.arb"
    comprobar_archivo "$administrador/Documentos/Quelmira/Primero.arb" "$salida/siete.arb" \
        "root's first save did not go into root's own folder"
    salir
    find "$raiz/usr/lib/quelmira" -printf '%P %s\n' | sort | cmp -s - "$salida/instalada.txt" ||
        falla "root running the installed program wrote into its folder"
fi
echo "ok: $(basename "$paquete")"

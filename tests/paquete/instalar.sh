#!/usr/bin/env bash
# Checks the Debian package made in a build folder (`cpack --preset desarrollo`, as CI does before
# the tests): its version, its dependencies, then, installed into a scratch root, what a Debian user
# gets (the program's folder, the launcher, the desktop entry, the icons), and starts the installed
# program under Xvfb until its main window shows. Where there is no package, or only one older than
# the built program, there is nothing to check: the test is skipped, except in CI.
# Usage: instalar.sh <build folder> <built program>
set -euo pipefail
# shellcheck source=../requerir.sh
source "$(dirname "${BASH_SOURCE[0]}")/../requerir.sh"
requerir dpkg-deb desktop-file-validate Xvfb xdotool
construccion="$1"
construido="$2"
omitir() { # reason
    echo "OMITIDA: $*" >&2
    [[ -n "${QUELMIRA_SIN_OMITIR:-}" ]] && exit 1
    exit 77
}
falla() { echo "FALLO: $*" >&2; exit 1; }

# The newest package in the folder; one made before the last build would not hold what is tested.
paquete=""
for candidato in "$construccion"/quelmira_*.deb; do
    if [[ -e "$candidato" && (-z "$paquete" || "$candidato" -nt "$paquete") ]]; then paquete="$candidato"; fi
done
[[ -n "$paquete" ]] || omitir "no hay paquete .deb en $construccion (cpack --preset desarrollo lo hace)"
if [[ "$construido" -nt "$paquete" ]]; then
    omitir "$(basename "$paquete") es anterior al programa compilado (cpack --preset desarrollo lo rehace)"
fi

raiz="$(mktemp -d)"
pids=()
terminar() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$raiz"
}
trap terminar EXIT

# The program has one version, project()'s in the top-level CMakeLists.txt; the package carries it.
version="$(sed -n 's/^project(Quelmira VERSION \([0-9.]*\) .*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")"
[[ -n "$version" ]] || falla "no version in project()"
[[ "$(dpkg-deb -f "$paquete" Version)" == "$version" ]] || falla "the package's version is not $version"
depende="$(dpkg-deb -f "$paquete" Depends)"
for necesario in libqt6widgets6 libqt6gui6 qt6-qpa-plugins qt6-translations-l10n; do
    [[ "$depende" == *"$necesario"* ]] || falla "the package does not depend on $necesario"
done
[[ "$(dpkg-deb -f "$paquete" Section)" == education ]] || falla "section"

dpkg-deb -x "$paquete" "$raiz"
for archivo in usr/bin/quelmira usr/lib/quelmira/quelmira usr/lib/quelmira/AYUDA/VELUNDRA.HLP \
    usr/lib/quelmira/Animacion/Goku1.bmp usr/lib/quelmira/Animacion/Goku10.bmp \
    "usr/lib/quelmira/Archivos/Completo.arb" usr/share/applications/quelmira.desktop \
    usr/share/icons/hicolor/48x48/apps/quelmira.png usr/share/icons/hicolor/256x256/apps/quelmira.png; do
    [[ -e "$raiz/$archivo" ]] || falla "missing $archivo"
done
desktop-file-validate "$raiz/usr/share/applications/quelmira.desktop" || falla "the desktop entry is not valid"
grep -q '^Categories=.*Education' "$raiz/usr/share/applications/quelmira.desktop" || falla "not in Education"

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -t 20 numero <&"$fd"
export DISPLAY=":$numero"
unset QT_QPA_PLATFORM
"$raiz/usr/bin/quelmira" &
programa=$!
pids+=("$programa")
timeout 30 bash -c 'until xdotool search --onlyvisible --name "^Quelmira - Nuevo\.arb$" >/dev/null 2>&1; do sleep 0.2; done' ||
    falla "the installed program showed no main window"
kill "$programa"
echo "ok: $(basename "$paquete")"

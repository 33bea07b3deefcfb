#!/usr/bin/env bash
# Builds the Debian package, installs it into a scratch root, checks what a Debian user gets (the
# version, the dependencies, the program's folder, the launcher, the desktop entry, the icons) and
# starts the installed program under Xvfb until its main window shows.
# Usage: instalar.sh <build folder>
set -euo pipefail
# shellcheck source=../requerir.sh
source "$(dirname "${BASH_SOURCE[0]}")/../requerir.sh"
requerir cpack dpkg-deb Xvfb xdotool
construccion="$1"
raiz="$(mktemp -d)"
pids=()
terminar() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$raiz"
}
trap terminar EXIT
falla() { echo "FALLO: $*" >&2; exit 1; }

# The program has one version, project()'s in the top-level CMakeLists.txt; the package carries it.
version="$(sed -n 's/^project(Quelmira VERSION \([0-9.]*\) .*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")"
[[ -n "$version" ]] || falla "no version in project()"
(cd "$construccion" && cpack -G DEB >/dev/null)
paquete="$(ls -t "$construccion"/quelmira_*_*.deb | head -1)"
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
echo ok

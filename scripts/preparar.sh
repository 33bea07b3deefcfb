#!/usr/bin/env bash
# Installs the Debian packages that Quelmira needs to be built and tested, if any is missing.
# Runs as root, or through sudo. Quick and silent when everything is there. Where it cannot install
# (no dpkg-query or apt-get, or neither root nor a usable sudo) it names the packages and carries
# on with status 0, so that CMake then reports what is really missing. Arguments are further
# packages to check, e.g. "clang-format" for CI.
set -euo pipefail

paquetes=(
    g++ cmake ninja-build pkg-config dpkg-dev file desktop-file-utils
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core
    xvfb openbox xdotool xclip imagemagick x11-utils wmctrl
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
    lintian appstream man-db shared-mime-info libglib2.0-bin strace
    # hardening-check, for the package's program.
    devscripts
    "$@"
)

# Names the packages that this machine must provide itself, then lets the build go on.
sin_instalar() {
    {
        echo "$1"
        echo "  ${faltan[*]}"
        echo "Se sigue adelante: si falta algo de verdad, CMake lo dirá."
    } >&2
    exit 0
}

if ! command -v dpkg-query >/dev/null 2>&1; then
    faltan=("${paquetes[@]}")
    sin_instalar "No se encuentra dpkg-query, así que no se puede comprobar qué está instalado.
En Debian 12 hacen falta estos paquetes (o sus equivalentes en este sistema):"
fi

faltan=()
for paquete in "${paquetes[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paquete" 2>/dev/null | grep -q '^install ok installed$'; then
        faltan+=("$paquete")
    fi
done
((${#faltan[@]})) || exit 0

if ! command -v apt-get >/dev/null 2>&1; then
    sin_instalar "No se encuentra apt-get: instale a mano estos paquetes de Debian:"
fi

como=()
if ((EUID != 0)); then
    # sudo only if it can ask for a password here or needs none; otherwise it would just fail.
    if ! command -v sudo >/dev/null 2>&1 || { [[ ! -t 0 ]] && ! sudo -n true 2>/dev/null; }; then
        sin_instalar "Faltan paquetes de Debian y hace falta ser root, o poder usar sudo, para instalarlos:"
    fi
    como=(sudo)
fi

echo "Instalando: ${faltan[*]}"
"${como[@]}" apt-get update -qq
# Through env: sudo would drop a plain variable assignment.
"${como[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltan[@]}"

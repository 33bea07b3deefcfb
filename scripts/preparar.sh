#!/usr/bin/env bash
# Installs the Debian packages that Quelmira needs to be built and tested, if any is missing.
# Runs as root, or through sudo. Quick and silent when everything is there.
set -euo pipefail

paquetes=(
    g++ cmake ninja-build pkg-config dpkg-dev file desktop-file-utils
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core
    xvfb openbox xdotool xclip imagemagick x11-utils
)

faltan=()
for paquete in "${paquetes[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paquete" 2>/dev/null | grep -q '^install ok installed$'; then
        faltan+=("$paquete")
    fi
done

if ((${#faltan[@]})); then
    echo "Instalando: ${faltan[*]}"
    como=()
    if ((EUID != 0)); then
        como=(sudo)
    fi
    "${como[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${como[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi

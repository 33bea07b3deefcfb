#!/usr/bin/env bash
# Fails when a unit of the program (trees/, app/, windows/) includes a header or declares a class
# ahead that it does not use, as include-what-you-use judges it. Only what is left over counts:
# the tool's advice on what to add follows the headers' inner files and is no fault of ours.
# Where the tool is wrong about a line, the line says "// IWYU pragma: keep".
#
# The argument is a configured and built build folder (its compile_commands.json and the headers
# the build generates); the development build by default.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
raiz=$PWD
compilacion=${1:-build/desarrollo}

if [[ ! -f $compilacion/compile_commands.json ]]; then
    echo "No hay $compilacion/compile_commands.json: configure y compile esa carpeta primero." >&2
    exit 1
fi

# Qt's headers named as the program names them: each class's own header (<QString>) stands for
# the inner file it includes ("qstring.h"). Made from the Qt that is installed, whatever version.
mapa=$(mktemp --suffix=.imp)
trap 'rm -f "$mapa"' EXIT
qt=$(pkg-config --variable=includedir Qt6Core)
{
    echo "["
    for cabecera in "$qt"/Qt*/Q[A-Z]*; do
        interno=$(sed -n 's/^#include "\(q[a-z0-9_]*\.h\)"$/\1/p' "$cabecera")
        [[ -n $interno ]] || continue
        clase=${cabecera##*/}
        echo "  { include: [\"\\\"$interno\\\"\", \"private\", \"<$clase>\", \"public\"] },"
        echo "  { include: [\"<$interno>\", \"private\", \"<$clase>\", \"public\"] },"
        echo "  { symbol: [\"$clase\", \"private\", \"<$clase>\", \"public\"] },"
    done
    echo "]"
} >"$mapa"

# The tool exits with a status of its own whatever it finds: what it prints is the verdict.
salida=$(iwyu_tool -p "$compilacion" -j "$(nproc)" "$raiz/trees" "$raiz/app" "$raiz/windows" -- \
    -Xiwyu --mapping_file="$mapa" 2>&1 || true)

if grep -q 'fatal error:\|error: ' <<<"$salida"; then
    grep 'fatal error:\|error: ' <<<"$salida" >&2
    echo "include-what-you-use no pudo leer el código." >&2
    exit 1
fi

sobran=$(awk -v raiz="$raiz/" '
    /should remove these lines:$/ { archivo = $1; sub(raiz, "", archivo); quitar = 1; next }
    /^$/ || /^The full include-list/ { quitar = 0 }
    quitar && /^- / { sub(/^- /, ""); print archivo ": " $0 }
' <<<"$salida" | sort -u)

if [[ -n $sobran ]]; then
    echo "Inclusiones o declaraciones que no se usan:" >&2
    echo "$sobran" >&2
    exit 1
fi
echo "Cada unidad incluye y declara solo lo que usa."

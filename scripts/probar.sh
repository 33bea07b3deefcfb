#!/usr/bin/env bash
# Sets up what is missing, builds Quelmira with its tests and runs them all.
# An optional argument names another CMake preset, e.g. "sanitizadores".
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$raiz"
preset="${1:-desarrollo}"

bash scripts/preparar.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"

#!/usr/bin/env bash
# Sets up what is missing, builds Quelmira and starts it.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$raiz"

bash scripts/preparar.sh
cmake --preset desarrollo >/dev/null
cmake --build --preset desarrollo --target quelmira
exec build/desarrollo/programa/quelmira

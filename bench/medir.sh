#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them all: start-up against a minimal Qt program, the
# redraws against a bare QPainter loop, opening files against reading them in a bare loop, the tree
# operations on 100,000 nodes, memory per node, the tree windows' commands on trees of 131,071
# nodes, and the changes with the step Deshacer keeps of them on 100,000 nodes. Every figure is
# printed with its baseline and the ratio, both measured in this same run.
# Arguments: start-up runs per program (15), repetitions of each benchmark (9).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$raiz"
bash scripts/preparar.sh
cmake --preset medidas >/dev/null
cmake --build --preset medidas >/dev/null
export QT_QPA_PLATFORM=offscreen
python3 bench/informe.py build/medidas "${1:-15}" "${2:-9}"

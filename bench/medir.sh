#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them all: start-up against a minimal Qt program, the
# redraws against a bare QPainter loop, opening files against reading them in a bare loop, the tree
# operations on 100,000 nodes, memory per node, the tree windows' commands on trees of 131,071
# nodes, and the changes with the step Deshacer keeps of them on 100,000 nodes. Every figure is
# printed with its baseline and the ratio, both measured in this same run. The tree windows' commands
# run under an Xvfb that informe.py starts, timed to their paint on screen; the report goes into
# bench/README.md's "Last run" block too.
# Arguments: start-up runs per program (15), repetitions of each benchmark (9).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$raiz"
# libxcb1-dev: the round trip to the X server that ends every timed command (bench/EnPantalla.h).
bash scripts/preparar.sh libxcb1-dev
cmake --preset medidas >/dev/null
cmake --build --preset medidas >/dev/null
export QT_QPA_PLATFORM=offscreen
python3 bench/informe.py build/medidas "${1:-15}" "${2:-9}"

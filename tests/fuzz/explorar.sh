#!/usr/bin/env bash
# Runs every fuzz target for a while on a copy of its seed folders and fails on any finding.
# Needs clang (the "fuzz" preset); without it there is nothing to run and the test is skipped.
# Usage: explorar.sh <source folder> <seconds per target>
set -euo pipefail
fuente="$1"
segundos="$2"
if ! command -v clang++ >/dev/null; then
    echo "clang++ not found: no libFuzzer here"
    exit 77
fi
cd "$fuente"
if ! cmake --preset fuzz >/dev/null 2>&1 || ! grep -q '^QUELMIRA_CON_LIBFUZZER:INTERNAL=1' build/fuzz/CMakeCache.txt; then
    echo "clang++ here has no libFuzzer"
    exit 77
fi
cmake --build --preset fuzz >/dev/null
trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT
explorar() { # target, seed folders...
    local objetivo="$1"
    shift
    mkdir -p "$trabajo/$objetivo"
    for carpeta in "$@"; do cp "tests/fuzz/semillas/$carpeta/"* "$trabajo/$objetivo/"; done
    (cd "$trabajo" && "$fuente/build/fuzz/tests/$objetivo" "$trabajo/$objetivo" -max_total_time="$segundos" \
        -max_len=4096 -print_final_stats=0 >"$trabajo/$objetivo.log" 2>&1) || {
        tail -40 "$trabajo/$objetivo.log"
        echo "FALLO: $objetivo found a problem"
        exit 1
    }
    echo "$objetivo: $(grep -o 'Done [0-9]* runs' "$trabajo/$objetivo.log" | tail -1), no finding"
}
explorar lectores_fuzz arb avl
explorar lector_a13_fuzz a13
explorar expresiones_fuzz expresiones

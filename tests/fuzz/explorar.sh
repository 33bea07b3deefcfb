#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (the "fuzz" preset, clang; CI builds it before the tests)
# for a while on a copy of its seed folders, and fails on any finding. Where the targets were not
# built there is nothing to run and the test is skipped: always where clang has no libFuzzer, and
# except in CI where it has.
# Usage: explorar.sh <seed folder> <fuzz build folder> <seconds per target>
set -euo pipefail
semillas="$1"
construccion="$2"
segundos="$3"
objetivos=(lectores_fuzz lector_a13_fuzz expresiones_fuzz)
trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT

faltan=()
for objetivo in "${objetivos[@]}"; do
    [[ -x "$construccion/tests/$objetivo" ]] || faltan+=("$objetivo")
done
if ((${#faltan[@]})); then
    # Whether this machine could have built them: clang++ that links a libFuzzer program.
    if ! command -v clang++ >/dev/null 2>&1 ||
        ! printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
            'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }' |
        clang++ -x c++ -fsanitize=fuzzer - -o "$trabajo/sonda" >/dev/null 2>&1; then
        echo "OMITIDA: no hay clang++ con libFuzzer (en Debian 12, los paquetes clang y libclang-rt-14-dev)" >&2
        exit 77
    fi
    echo "OMITIDA: faltan ${faltan[*]} en $construccion (cmake --preset fuzz && cmake --build --preset fuzz)" >&2
    [[ -n "${QUELMIRA_SIN_OMITIR:-}" ]] && exit 1
    exit 77
fi

explorar() { # target, seed folders...
    local objetivo="$1"
    shift
    mkdir -p "$trabajo/$objetivo"
    for carpeta in "$@"; do cp "$semillas/$carpeta/"* "$trabajo/$objetivo/"; done
    # From the scratch folder, where libFuzzer writes any crashing input.
    (cd "$trabajo" && "$construccion/tests/$objetivo" "$trabajo/$objetivo" -max_total_time="$segundos" \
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

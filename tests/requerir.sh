# shellcheck shell=bash
# What a test script needs from the machine. A missing tool skips the test with its reason (exit
# code 77, which CTest reports as skipped), except where QUELMIRA_SIN_OMITIR is set, as CI sets it:
# there the README's set-up installs every tool, so a missing one is a failure.
requerir() { # tools...
    local falta=() herramienta
    for herramienta in "$@"; do
        command -v "$herramienta" >/dev/null 2>&1 || falta+=("$herramienta")
    done
    ((${#falta[@]} == 0)) && return 0
    omitir "faltan ${falta[*]}"
}

# Skips the test for what the machine lacks, or fails it where nothing may be missing.
omitir() { # what is missing
    echo "OMITIDA: $1 (bash scripts/preparar.sh los instala)" >&2
    [[ -n "${QUELMIRA_SIN_OMITIR:-}" ]] && exit 1
    exit 77
}

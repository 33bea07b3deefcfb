# Names the build: project()'s version followed by "+" and the number of commits of the history
# ("0.1.0+142"), so that a build of a later commit is a later package for dpkg. A source tree
# without its history (no git, not a checkout of its own, or a shallow clone, whose count would
# be wrong) is named by project()'s version alone.
#
# Run by the build at every build (cmake -P), so that a new commit renames the build without a new
# configure. It writes into SALIDA, each file only when its contents change (so nothing that
# depends on them is made again):
#   Version.h        QUELMIRA_VERSION, for the program (the About window shows it);
#   changelog        the package's changelog: an entry for this build, dated as its commit, above
#                    the entries of ANTERIOR;
#   cpack.cmake      the version for CPack, which packages what was built.
# Arguments: FUENTE (the source tree), BASE (project()'s version), ANTERIOR (the changelog
# written by hand), RESPONSABLE (who signs the entry), SALIDA.
cmake_minimum_required(VERSION 3.25)

foreach(argumento FUENTE BASE ANTERIOR RESPONSABLE SALIDA)
    if(NOT DEFINED ${argumento})
        message(FATAL_ERROR "version.cmake needs -D${argumento}=...")
    endif()
endforeach()

function(escribir_si_cambia archivo contenido)
    if(EXISTS ${archivo})
        file(READ ${archivo} actual)
        if(actual STREQUAL contenido)
            return()
        endif()
    endif()
    file(WRITE ${archivo} "${contenido}")
endfunction()

function(preguntar_a_git resultado)
    execute_process(COMMAND ${git} -C ${FUENTE} ${ARGN}
        OUTPUT_VARIABLE salida RESULT_VARIABLE estado ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT estado EQUAL 0)
        set(salida "")
    endif()
    set(${resultado} "${salida}" PARENT_SCOPE)
endfunction()

set(version ${BASE})
find_program(git git)
if(git)
    preguntar_a_git(raiz rev-parse --show-toplevel)
    preguntar_a_git(superficial rev-parse --is-shallow-repository)
    if(raiz AND superficial STREQUAL "false")
        file(REAL_PATH ${raiz} raiz)
        file(REAL_PATH ${FUENTE} fuente)
    endif()
    if(raiz AND superficial STREQUAL "false" AND raiz STREQUAL fuente)
        preguntar_a_git(commits rev-list --count HEAD)
        preguntar_a_git(commit log -1 --format=%h)
        preguntar_a_git(fecha log -1 --format=%cD)
        if(commits MATCHES "^[0-9]+$" AND commit AND fecha)
            set(version ${BASE}+${commits})
        endif()
    endif()
endif()

escribir_si_cambia(${SALIDA}/Version.h
    "// The build's version, written by cmake/version.cmake.\n#pragma once\n#define QUELMIRA_VERSION \"${version}\"\n")
escribir_si_cambia(${SALIDA}/cpack.cmake "set(CPACK_PACKAGE_VERSION \"${version}\")\n")

file(READ ${ANTERIOR} anteriores)
if(version STREQUAL BASE)
    # The hand-written changelog's first entry is project()'s version itself.
    set(changelog "${anteriores}")
else()
    set(changelog "quelmira (${version}) unstable; urgency=medium

  * Versión ${BASE}, del commit ${commit} (el número ${commits} de la historia).

 -- ${RESPONSABLE}  ${fecha}

${anteriores}")
endif()
escribir_si_cambia(${SALIDA}/changelog "${changelog}")

# What the arena's tests read in its output: the games of --verbose, the sequential test's line,
# and the counts of the result line, without the times, which differ from run to run.

# Runs the arena with the given arguments; fails unless it exits with 0. Sets <prefix>_out and
# <prefix>_err in the caller.
function(run_arena prefix)
    execute_process(COMMAND ${ARENA} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "arena ${ARGN} exited with ${code}:\n${out}\n${err}")
    endif()
    set(${prefix}_out "${out}" PARENT_SCOPE)
    set(${prefix}_err "${err}" PARENT_SCOPE)
endfunction()

# One entry a game ("0:left:40-35", ":A" added when A forfeited it, ":B" when B did), then the
# sprt line if any, then the result line cut before its times.
function(arena_results var text)
    string(REGEX MATCHALL "\n(game|sprt|result) [^\n]*" lines "\n${text}")
    set(kept "")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if(line MATCHES "^game +([0-9]+) seed [0-9]+ .* (left|right) +([0-9]+) - +([0-9]+)( +forfeited by (A|B))?$")
            set(entry "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}:${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
            if(CMAKE_MATCH_6)
                string(APPEND entry ":${CMAKE_MATCH_6}")
            endif()
            list(APPEND kept "${entry}")
        else()
            string(REGEX REPLACE " a_mean_ms=.*" "" line "${line}")
            list(APPEND kept "${line}")
        endif()
    endforeach()
    set(${var} "${kept}" PARENT_SCOPE)
endfunction()

function(expect_equal what a b)
    if(NOT "${a}" STREQUAL "${b}")
        string(REPLACE ";" "\n  " a "${a}")
        string(REPLACE ";" "\n  " b "${b}")
        message(FATAL_ERROR "${what} differ:\n  ${a}\nand\n  ${b}")
    endif()
endfunction()

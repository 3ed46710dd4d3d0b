cmake_minimum_required(VERSION 3.25)
# Two jobs play the games that one job plays: the same scores game by game, the same counts, and
# the sequential test stops at the same game with the same ratio; an outside player too.
include(${CMAKE_CURRENT_LIST_DIR}/arena_output.cmake)

foreach(run
        "--mode;blitz;--games;20;greedy;amateur"
        "--mode;master;--games;20;greedy;amateur"
        "--mode;master;--games;12;cmd:${ARENA} --serve amateur;greedy"
        # Bounds that these players settle within some fifty and a hundred games, today.
        "--mode;blitz;--games;300;--sprt;-100,-20;amateur;greedy"
        "--mode;master;--games;300;--sprt;0,60;amateur;greedy")
    run_arena(one --verbose --jobs 1 ${run})
    run_arena(two --verbose --jobs 2 ${run})
    arena_results(one "${one_out}")
    arena_results(two "${two_out}")
    if(NOT one MATCHES "result wins=")
        message(FATAL_ERROR "no result line in:\n${one_out}")
    endif()
    expect_equal("one job's and two jobs' games (${run})" "${one}" "${two}")
endforeach()

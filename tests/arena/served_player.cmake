cmake_minimum_required(VERSION 3.25)
# The arena served as an outside player plays its games to the end without a forfeit, and plays
# them as the same player built in: game by game the same scores.
include(${CMAKE_CURRENT_LIST_DIR}/arena_output.cmake)

foreach(run "blitz;6;greedy" "master;4;greedy" "blitz;6;amateur" "master;4;amateur")
    list(GET run 0 mode)
    list(GET run 1 games)
    list(GET run 2 player)
    run_arena(served --mode ${mode} --games ${games} --seed 7 --verbose "cmd:${ARENA} --serve ${player}" greedy)
    run_arena(built --mode ${mode} --games ${games} --seed 7 --verbose ${player} greedy)
    if(NOT served_out MATCHES "forfeited games: 0 by [^\n]*, 0 by greedy\n")
        message(FATAL_ERROR "forfeits with a served ${player}:\n${served_out}\n${served_err}")
    endif()
    arena_results(served "${served_out}")
    arena_results(built "${built_out}")
    expect_equal("a served ${player}'s and a built-in ${player}'s games in ${mode}" "${served}" "${built}")
endforeach()

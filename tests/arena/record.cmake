cmake_minimum_required(VERSION 3.25)
# arena --record writes each game it plays as a game file that the game's own reader accepts,
# and whose moves give the scores the arena reported, the seats taken into account; a game
# forfeited is written up to the forfeit.
# -DARENA, -DREADER (arena_read_games), -DPLAYER (the faulty player), -DDIR (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/arena_output.cmake)

# Checks the files of a run against its --verbose output.
function(check_record what out dir)
    arena_results(games "${out}")
    list(FILTER games INCLUDE REGEX "^[0-9]+:")
    set(expected "")
    foreach(game IN LISTS games)
        string(REGEX MATCH "^([0-9]+):(left|right):([0-9]+)-([0-9]+)" _ "${game}")
        if(CMAKE_MATCH_2 STREQUAL "left")
            list(APPEND expected "${CMAKE_MATCH_1}:${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
        else()
            list(APPEND expected "${CMAKE_MATCH_1}:${CMAKE_MATCH_4}-${CMAKE_MATCH_3}")
        endif()
    endforeach()
    list(LENGTH games n)
    execute_process(COMMAND ${READER} ${dir} ${n} OUTPUT_VARIABLE read ERROR_VARIABLE err RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "the games recorded by ${what} are not read back:\n${err}")
    endif()
    string(STRIP "${read}" read)
    string(REPLACE "\n" ";" read "${read}")
    expect_equal("scores of the arena and of the files of ${what}" "${expected}" "${read}")
endfunction()

file(REMOVE_RECURSE ${DIR})
run_arena(blitz --mode blitz --games 4 --seed 5 --verbose --record ${DIR}/blitz random greedy)
check_record("a Blitz run" "${blitz_out}" ${DIR}/blitz)
run_arena(master --mode master --games 3 --seed 5 --verbose --record ${DIR}/master greedy debutant)
check_record("a Master run" "${master_out}" ${DIR}/master)
file(READ ${DIR}/master/game-1.dorvane text)
if(NOT text MATCHES "^dorvane-game 1\n# seed 6\n# left debutant, right greedy\n.*\nlevel debutant\n")
    message(FATAL_ERROR "game 1 of the Master run lacks its seed, players or level:\n${text}")
endif()

# Game 1 (seed 2) is forfeited by the faulty player, on the right, at his first move.
run_arena(forfeit --mode blitz --games 2 --seed 1 --verbose --move-timeout 0.2 --record ${DIR}/forfeit
          "cmd:${PLAYER} illegal" greedy)
check_record("a run with a forfeit" "${forfeit_out}" ${DIR}/forfeit)
file(READ ${DIR}/forfeit/game-1.dorvane text)
if(NOT text MATCHES "# forfeited by the right player\n" OR text MATCHES "\nresult ")
    message(FATAL_ERROR "the forfeited game is not written as such:\n${text}")
endif()

cmake_minimum_required(VERSION 3.25)
# An outside player at fault in the games of even seed (faulty_player.cpp) forfeits each of them
# with one line on standard error, and those games only: the arena starts it again, and the
# other games are played as the served greedy player plays them.
# -DARENA, -DPLAYER (the faulty player), -DFAULT, -DMODE.
include(${CMAKE_CURRENT_LIST_DIR}/arena_output.cmake)

set(go "go[^\"]*")
if(FAULT STREQUAL "garbage")
    set(why "answer \"hello\" to \"${go}\" is not a move")
elseif(FAULT STREQUAL "illegal")
    set(why "answer \"play [0-9]+ 9 9\" is not a legal move \\([^)]+\\)")
elseif(FAULT STREQUAL "silent" OR FAULT STREQUAL "late")
    set(why "no answer to \"${go}\" within 0.2 s")
elseif(FAULT STREQUAL "quits")
    set(why "closed its output or ended before answering \"${go}\"")
else()
    message(FATAL_ERROR "unknown fault ${FAULT}")
endif()

set(faulty "cmd:${PLAYER} ${FAULT}")
run_arena(faulty --mode ${MODE} --games 4 --seed 1 --verbose --move-timeout 0.2 "${faulty}" greedy)
run_arena(sound --mode ${MODE} --games 4 --seed 1 --verbose "cmd:${ARENA} --serve greedy" greedy)

# Games 1 and 3 have seeds 2 and 4; nothing else is said.
set(lost "${FAULT}: ${why}; the game is lost\n")
if(NOT faulty_err MATCHES "^arena: game 1 \\(seed 2\\): cmd:[^\n]*${lost}arena: game 3 \\(seed 4\\): cmd:[^\n]*${lost}$")
    message(FATAL_ERROR "expected the forfeits of games 1 and 3 on standard error, got:\n${faulty_err}")
endif()
if(NOT faulty_out MATCHES "forfeited games: 2 by [^\n]*, 0 by greedy\n")
    message(FATAL_ERROR "expected two forfeits:\n${faulty_out}")
endif()

# The sound games as the sound player plays them; the others lost by A, whatever the scores.
arena_results(faulty "${faulty_out}")
arena_results(sound "${sound_out}")
foreach(g 0 2)
    list(GET faulty ${g} a)
    list(GET sound ${g} b)
    expect_equal("game ${g} of the faulty and of the sound player" "${a}" "${b}")
endforeach()
foreach(g 1 3)
    list(GET faulty ${g} a)
    if(NOT a MATCHES ":A$")
        message(FATAL_ERROR "game ${g} is not forfeited by A: ${a}")
    endif()
endforeach()
list(GET faulty -1 result)
if(NOT result MATCHES "losses=([0-9]+)" OR CMAKE_MATCH_1 LESS 2)
    message(FATAL_ERROR "the forfeits are not counted as losses: ${result}")
endif()

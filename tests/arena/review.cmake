cmake_minimum_required(VERSION 3.25)
# arena --review reads a game that --record wrote and prints its review: a line for each of the
# 36 moves, the totals of each player in French (the dice's share in Blitz only), and the curve,
# whose last point is the file's result. A file refused, missing or unfinished exits with 1 and
# its message on the standard error.
# -DARENA, -DDIR (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/arena_output.cmake)

# Runs the review of `file`, with the exit code expected; sets review_out and review_err.
function(review file expected_code)
    execute_process(COMMAND ${ARENA} --review ${file} OUTPUT_VARIABLE out ERROR_VARIABLE err
                    RESULT_VARIABLE code)
    if(NOT code EQUAL expected_code)
        message(FATAL_ERROR "arena --review ${file} exited with ${code}, not ${expected_code}:\n${out}\n${err}")
    endif()
    set(review_out "${out}" PARENT_SCOPE)
    set(review_err "${err}" PARENT_SCOPE)
endfunction()

# The game of `left` against `right`.
function(check_review mode dice left right)
    run_arena(${mode} --mode ${mode} --games 1 --seed 2 --record ${DIR}/${mode} ${left} ${right})
    set(file ${DIR}/${mode}/game-0.dorvane)
    review(${file} 0)
    string(REGEX MATCHALL "\n +[0-9]+ (Bleu|Rouge) +[0-9]+ [1-6] [^\n]*" moves "\n${review_out}")
    list(LENGTH moves n)
    if(NOT n EQUAL 36)
        message(FATAL_ERROR "the ${mode} review has ${n} move lines, not 36:\n${review_out}")
    endif()
    foreach(player Bleu Rouge)
        set(totals "\n${player} a perdu [0-9]+(,[0-9])? points? par ses choix \\((aucune erreur ni imprécision|"
                   "(aucune erreur|1 erreur|[0-9]+ erreurs), (aucune imprécision|1 imprécision|[0-9]+ imprécisions))\\)")
        string(CONCAT totals ${totals})
        if(dice)
            string(APPEND totals " ; les dés lui en ont (donné|pris) [0-9]+(,[0-9])?")
        endif()
        if(NOT review_out MATCHES "${totals}\\.\n")
            message(FATAL_ERROR "the ${mode} review lacks the totals of ${player}:\n${review_out}")
        endif()
    endforeach()
    # The curve ends on the real margin, the left player's points minus the right player's.
    file(READ ${file} text)
    string(REGEX MATCH "\nresult ([0-9]+) ([0-9]+)\n" _ "${text}")
    math(EXPR margin "${CMAKE_MATCH_1} - ${CMAKE_MATCH_2}")
    if(margin GREATER_EQUAL 0)
        set(margin "\\+${margin}")
    endif()
    if(NOT review_out MATCHES "\ncoup 36 +${margin},0  \\(marge finale\\)\n$")
        message(FATAL_ERROR "the ${mode} review's curve does not end on ${margin}:\n${review_out}")
    endif()
endfunction()

file(REMOVE_RECURSE ${DIR})
check_review(blitz TRUE random greedy)
check_review(master FALSE greedy random)

# The Blitz game cut after its tenth move is a game in progress: read, but not reviewed.
file(STRINGS ${DIR}/blitz/game-0.dorvane lines)
set(cut "")
set(kept 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9]+ ")
        math(EXPR kept "${kept} + 1")
        if(kept GREATER 10)
            continue()
        endif()
    elseif(line MATCHES "^result ")
        continue()
    endif()
    string(APPEND cut "${line}\n")
endforeach()
file(WRITE ${DIR}/unfinished.dorvane "${cut}")
review(${DIR}/unfinished.dorvane 1)
if(NOT review_err STREQUAL
   "arena: ${DIR}/unfinished.dorvane: La partie n'est pas terminée : il manque 26 coups (10 joués sur 36).\n")
    message(FATAL_ERROR "the unfinished game is not refused as such:\n${review_err}")
endif()

# A file that the game's reader refuses, and one that is not there.
file(WRITE ${DIR}/refused.dorvane "dorvane-game 1\nmode blitz\n")
review(${DIR}/refused.dorvane 1)
if(NOT review_err MATCHES "^arena: [^\n]*/refused.dorvane: Ce fichier ne dit pas qui joue à gauche : [^\n]*\n$"
   OR NOT review_out STREQUAL "")
    message(FATAL_ERROR "the refused file is not told as such:\n${review_out}\n${review_err}")
endif()
review(${DIR}/missing.dorvane 1)
if(NOT review_err MATCHES "^arena: [^\n]*/missing.dorvane: ce fichier ne peut pas être ouvert\\.\n$")
    message(FATAL_ERROR "the missing file is not told as such:\n${review_err}")
endif()

cmake_minimum_required(VERSION 3.25)
# Runs a short training twice on one seed and once on another, in a scratch folder: the first
# two files must agree byte for byte, the third must not (or the seed would be ignored), and
# each must hold as many weights as the file in use.
# Usage: cmake -DTRAIN=<train_blitz> -DREFERENCE=<ai/blitz_weights.cpp> -DSCRATCH=<folder> -P ...
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})

function(train seed out)
    execute_process(COMMAND ${TRAIN} --seed ${seed} --generations 2 --games 50 --check 10 --out ${out}
                    WORKING_DIRECTORY ${SCRATCH} RESULT_VARIABLE code OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "train_blitz --seed ${seed} failed (${code}):\n${output}")
    endif()
endfunction()

# The feature weights of a written file: its lines "<number>, // <feature>". The heading differs
# with the seed anyway, since it repeats the command.
function(weights file var)
    file(STRINGS ${file} lines REGEX "^ +[-+0-9.einfa]+, // ")
    set(${var} "${lines}" PARENT_SCOPE)
endfunction()

train(3 A.cpp)
train(3 B.cpp)
train(4 C.cpp)

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/A.cpp ${SCRATCH}/B.cpp
                RESULT_VARIABLE differ)
if(differ)
    message(FATAL_ERROR "two runs on seed 3 wrote different weights: ${SCRATCH}/A.cpp, ${SCRATCH}/B.cpp")
endif()
weights(${REFERENCE} in_use)
list(LENGTH in_use expected)
if(expected EQUAL 0)
    message(FATAL_ERROR "no weight found in ${REFERENCE}")
endif()
foreach(run A C)
    weights(${SCRATCH}/${run}.cpp ${run})
    list(LENGTH ${run} n)
    if(NOT n EQUAL expected)
        message(FATAL_ERROR "${run}.cpp holds ${n} weights, ${REFERENCE} ${expected}")
    endif()
endforeach()
if(A STREQUAL C)
    message(FATAL_ERROR "seeds 3 and 4 wrote the same weights: the seed is not used")
endif()

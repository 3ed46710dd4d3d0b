cmake_minimum_required(VERSION 3.25)
# Runs a short training, with a table of lines and batches of games, twice on one seed, on one
# thread and on three, and once on another seed, in a scratch folder: the first two runs must
# write the same files byte for byte, the third not (or the seed would be ignored), and each
# must hold as many weights as the file in use, and a whole lines' table.
# Usage: cmake -DTRAIN=<train_blitz> -DREFERENCE=<ai/blitz_weights.cpp> -DSCRATCH=<folder> -P ...
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})

function(train seed threads out)
    execute_process(COMMAND ${TRAIN} --seed ${seed} --generations 2 --games 300 --check 10 --batch 16
                            --line-step 0.01 --threads ${threads} --out ${out}.cpp --lines-out ${out}.bin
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

train(3 1 A)
train(3 3 B)
train(4 2 C)

foreach(ext cpp bin)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/A.${ext} ${SCRATCH}/B.${ext}
                    RESULT_VARIABLE differ)
    if(differ)
        message(FATAL_ERROR "two runs on seed 3 wrote different weights: ${SCRATCH}/A.${ext}, ${SCRATCH}/B.${ext}")
    endif()
endforeach()
# One float for each arrangement of a line at each of the three moments.
file(SIZE ${SCRATCH}/A.bin size)
if(NOT size EQUAL 3501516)
    message(FATAL_ERROR "A.bin holds ${size} bytes, not the 3 x 291793 floats of a lines' table")
endif()
file(SHA256 ${SCRATCH}/A.bin a)
file(SHA256 ${SCRATCH}/C.bin c)
if(a STREQUAL c)
    message(FATAL_ERROR "seeds 3 and 4 wrote the same lines' table: the seed is not used")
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

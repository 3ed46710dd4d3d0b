cmake_minimum_required(VERSION 3.25)
# Fails on any source that clang-format, with the project's .clang-format, would change.
file(GLOB_RECURSE sources RELATIVE ${ROOT}
     ${ROOT}/game/*.h ${ROOT}/game/*.cpp ${ROOT}/ai/*.h ${ROOT}/ai/*.cpp
     ${ROOT}/settings/*.h ${ROOT}/settings/*.cpp ${ROOT}/ui/*.h ${ROOT}/ui/*.cpp
     ${ROOT}/app/*.h ${ROOT}/app/*.cpp ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp
     ${ROOT}/bench/*.h ${ROOT}/bench/*.cpp ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE code)
if(code)
    message(FATAL_ERROR "unformatted sources above; run: clang-format -i <file>")
endif()

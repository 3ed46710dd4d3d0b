# Builds the Debian package into a scratch folder, then checks what it holds, what its control
# fields say, and what lintian finds in it: no error and no warning.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(code)
    message(FATAL_ERROR "cpack failed:\n${out}")
endif()

execute_process(COMMAND ${DPKG} --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb ${WORK}/dorvane_${VERSION}_${arch}.deb)
if(NOT EXISTS ${deb})
    file(GLOB made ${WORK}/*.deb)
    message(FATAL_ERROR "expected ${deb}, cpack made: ${made}")
endif()

set(faults)

# The control fields.
function(field name expected)
    execute_process(COMMAND ${DPKG_DEB} --field ${deb} ${name} OUTPUT_VARIABLE value
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT value STREQUAL expected)
        set(faults ${faults} "${name}: '${value}', expected '${expected}'" PARENT_SCOPE)
    endif()
endfunction()
field(Package dorvane)
field(Version ${VERSION})
field(Architecture ${arch})
field(Section games)
field(Maintainer "Tessarine <dorvane@tessarine.org>")

execute_process(COMMAND ${DPKG_DEB} --field ${deb} Depends OUTPUT_VARIABLE depends
                OUTPUT_STRIP_TRAILING_WHITESPACE)
# "libqt6core6 (>= 6.4.0), libc6 (>= 2.34), ..." as the names alone.
string(REGEX REPLACE " *\\([^)]*\\)" "" depended "${depends}")
string(REPLACE ", " ";" depended "${depended}")
foreach(library libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc++6)
    if(NOT library IN_LIST depended)
        list(APPEND faults "Depends lacks ${library}: '${depends}'")
    endif()
endforeach()

# The files with their modes and owners, from the lines "mode owner size date time ./path".
execute_process(COMMAND ${DPKG_DEB} --contents ${deb} OUTPUT_VARIABLE listing)
string(REPLACE "\n" ";" lines "${listing}")
set(files)
foreach(line ${lines})
    if(line MATCHES "^([-dlrwxsStT]+) +([^ ]+) .* \\./(.+)$")
        set(mode ${CMAKE_MATCH_1})
        set(owner ${CMAKE_MATCH_2})
        string(REGEX REPLACE "/$" "" path "${CMAKE_MATCH_3}")
        list(APPEND files ${path})
        set(mode_${path} ${mode})
        if(NOT owner STREQUAL "root/root")
            list(APPEND faults "${path}: owned by ${owner}")
        endif()
    endif()
endforeach()

function(expect path mode)
    if(NOT path IN_LIST files)
        set(faults ${faults} "missing: ${path}" PARENT_SCOPE)
    elseif(NOT mode_${path} STREQUAL mode)
        set(faults ${faults} "${path}: mode ${mode_${path}}, expected ${mode}" PARENT_SCOPE)
    endif()
endfunction()

# The launcher runs the program by the name its Exec line gives, from /usr/games.
file(STRINGS ${SOURCE_DIR}/packaging/${APP_ID}.desktop exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec}")
expect(usr/games/${program} -rwxr-xr-x)

set(share usr/share)
expect(${share}/applications/${APP_ID}.desktop -rw-r--r--)
expect(${share}/metainfo/${APP_ID}.metainfo.xml -rw-r--r--)
# The type of the game files; dpkg's trigger of shared-mime-info rebuilds the database.
expect(${share}/mime/packages/${APP_ID}.xml -rw-r--r--)
expect(${share}/icons/hicolor/scalable/apps/${APP_ID}.svg -rw-r--r--)
# Every drawn size of the icon, as packaging/icons holds them.
file(GLOB sizes RELATIVE ${SOURCE_DIR}/packaging/icons ${SOURCE_DIR}/packaging/icons/*/${APP_ID}.png)
list(TRANSFORM sizes REPLACE "/.*" "")
if(NOT sizes)
    list(APPEND faults "no icon found in ${SOURCE_DIR}/packaging/icons")
endif()
foreach(size ${sizes})
    expect(${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png -rw-r--r--)
endforeach()
expect(${share}/doc/dorvane/copyright -rw-r--r--)
expect(${share}/doc/dorvane/changelog.gz -rw-r--r--)
expect(${share}/man/man6/dorvane.6.gz -rw-r--r--)
expect(${share}/man/fr/man6/dorvane.6.gz -rw-r--r--)

# The program opens html/index.html beside it, else ../share/dorvane/html/index.html: the
# packaged page must be there, with every file of the built help folder.
cmake_path(SET page NORMALIZE "usr/games/../share/dorvane/html/index.html")
expect(${page} -rw-r--r--)
file(GLOB_RECURSE help RELATIVE ${BUILD_DIR}/app/html ${BUILD_DIR}/app/html/*)
if(NOT help MATCHES "images/")
    list(APPEND faults "the built help folder ${BUILD_DIR}/app/html has no images")
endif()
foreach(file ${help})
    expect(${share}/dorvane/html/${file} -rw-r--r--)
endforeach()

foreach(path ${files})
    if(mode_${path} MATCHES "^d" AND NOT mode_${path} STREQUAL "drwxr-xr-x")
        list(APPEND faults "${path}: mode ${mode_${path}}, expected drwxr-xr-x")
    endif()
endforeach()

# lintian: every tag is printed; an error or a warning fails.
execute_process(COMMAND ${LINTIAN} --display-info --pedantic --fail-on error,warning ${deb}
                RESULT_VARIABLE code OUTPUT_VARIABLE tags ERROR_VARIABLE ignored)
message(STATUS "lintian:\n${tags}")
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" bad "${tags}")
foreach(tag ${bad})
    string(STRIP "${tag}" tag)
    list(APPEND faults "lintian ${tag}")
endforeach()
if(code AND NOT bad)
    list(APPEND faults "lintian failed (exit ${code})")
endif()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "${deb}:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "${deb}: ${count} entries, as expected")

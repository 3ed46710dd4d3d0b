# Installs the desktop files into a scratch tree, checks that every icon lands in the folder of
# its size, validates the tree as a software centre reads it (metadata, launcher, icon), and
# checks that the game files are known by their type once the tree's MIME database is built.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --component desktop --prefix ${STAGE}
                OUTPUT_QUIET RESULT_VARIABLE code)
if(code)
    message(FATAL_ERROR "installing the desktop component failed")
endif()

set(share ${STAGE}/${DATADIR})
foreach(file applications/${APP_ID}.desktop metainfo/${APP_ID}.metainfo.xml
             icons/hicolor/scalable/apps/${APP_ID}.svg mime/packages/${APP_ID}.xml)
    if(NOT EXISTS ${share}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

foreach(size ${SIZES})
    set(icon ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    execute_process(COMMAND ${IDENTIFY} -format "%wx%h" ${icon} OUTPUT_VARIABLE measured RESULT_VARIABLE code)
    if(code OR NOT measured STREQUAL "${size}x${size}")
        message(FATAL_ERROR "${icon}: expected ${size}x${size}, found '${measured}'")
    endif()
endforeach()

execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${STAGE} RESULT_VARIABLE code)
if(code)
    message(FATAL_ERROR "appstreamcli validate-tree failed")
endif()

# The type of the game files, as a file manager of this tree would see them: by name and by their
# first line, and no other file taken for one.
execute_process(COMMAND ${XMLLINT} --noout ${share}/mime/packages/${APP_ID}.xml RESULT_VARIABLE code)
if(code)
    message(FATAL_ERROR "mime/packages/${APP_ID}.xml is not well-formed XML")
endif()
execute_process(COMMAND ${UPDATE_MIME_DATABASE} ${share}/mime RESULT_VARIABLE code ERROR_VARIABLE out)
if(code OR out MATCHES "[Ee]rror|[Ww]arning")
    message(FATAL_ERROR "update-mime-database refused mime/packages/${APP_ID}.xml:\n${out}")
endif()
set(samples ${STAGE}/samples)
file(MAKE_DIRECTORY ${samples} ${STAGE}/empty)
file(WRITE ${samples}/partie.dorvane "dorvane-game 1\nmode blitz\n")
file(WRITE ${samples}/partie "dorvane-game 1\nmode master\n")
file(WRITE ${samples}/notes.txt "dorvane\n")
set(system_data $ENV{XDG_DATA_DIRS})
if(NOT system_data)
    set(system_data /usr/local/share:/usr/share)
endif()
foreach(sample partie.dorvane:application/x-dorvane-game partie:application/x-dorvane-game
               notes.txt:text/plain)
    string(REPLACE ":" ";" sample ${sample})
    list(GET sample 0 name)
    list(GET sample 1 expected)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME=${STAGE}/empty
                            XDG_DATA_DIRS=${share}:${system_data} ${XDG_MIME} query filetype ${samples}/${name}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT found STREQUAL expected)
        message(FATAL_ERROR "${name}: type '${found}', expected ${expected}")
    endif()
endforeach()

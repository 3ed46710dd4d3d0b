# The Debian package, made by CPack from the install rules of the whole project:
#     cd build && cpack -G DEB
# Beside what every install gets, a Debian package carries a manual page, a machine-readable
# copyright file and a changelog, the last two in /usr/share/doc/dorvane. The program itself
# goes to games/ (see the root CMakeLists.txt), and finds its help page in ../share/dorvane.
set(dorvane_debian_out ${CMAKE_BINARY_DIR}/packaging/debian)

# gzip -n stores no name and no time, so the same text always gives the same bytes.
find_program(GZIP gzip REQUIRED)
set(dorvane_debian_gzipped)
function(dorvane_debian_gzip source name)
    set(output ${dorvane_debian_out}/${name})
    get_filename_component(folder ${output} DIRECTORY)
    add_custom_command(
        OUTPUT ${output}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
        COMMAND ${GZIP} -9nf ${output}
        DEPENDS ${source}
        VERBATIM)
    set(dorvane_debian_gzipped ${dorvane_debian_gzipped} ${output}.gz PARENT_SCOPE)
endfunction()

dorvane_debian_gzip(${CMAKE_CURRENT_LIST_DIR}/dorvane.6 man6/dorvane.6)
dorvane_debian_gzip(${CMAKE_CURRENT_LIST_DIR}/fr/dorvane.6 fr/man6/dorvane.6)
dorvane_debian_gzip(${CMAKE_CURRENT_LIST_DIR}/changelog changelog)
add_custom_target(dorvane_debian_files ALL DEPENDS ${dorvane_debian_gzipped})

install(FILES ${dorvane_debian_out}/man6/dorvane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${dorvane_debian_out}/fr/man6/dorvane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man6)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${dorvane_debian_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Tessarine)
set(CPACK_PACKAGE_CONTACT "Tessarine <dorvane@tessarine.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice board game for two players on one computer")
set(CPACK_PACKAGE_DESCRIPTION [[
Two players share a 6 by 6 board and eighteen dice each, three of every face.
Turn by turn they place a die where its row and column do not yet show that
face, capture the dice enclosed between two faces, and score suites when a row
or a column is full. In Blitz mode the die rolls until the player stops it; in
Master mode the player picks his die. Either side may be played by the
computer, at one of four levels.

The game is in French and comes with its complete rules.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links, found by dpkg-shlibdeps; the help page opens through xdg-open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The package is built and checked in the optimised build; the sanitizers' build would only
# package a program that nobody ships.
if(DORVANE_BUILD_TESTS AND NOT DORVANE_SANITIZE)
    find_program(DPKG dpkg REQUIRED)
    find_program(DPKG_DEB dpkg-deb REQUIRED)
    find_program(DPKG_SHLIBDEPS dpkg-shlibdeps REQUIRED)
    find_program(FILE_COMMAND file REQUIRED)
    find_program(LINTIAN lintian REQUIRED)
    add_test(NAME packaging.debian_package
             COMMAND ${CMAKE_COMMAND}
                     -DCPACK=${CMAKE_CPACK_COMMAND}
                     -DDPKG=${DPKG}
                     -DDPKG_DEB=${DPKG_DEB}
                     -DLINTIAN=${LINTIAN}
                     -DBUILD_DIR=${CMAKE_BINARY_DIR}
                     -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                     -DWORK=${dorvane_debian_out}/package
                     -DVERSION=${PROJECT_VERSION}
                     -DAPP_ID=org.tessarine.Dorvane
                     -P ${CMAKE_CURRENT_LIST_DIR}/check_package.cmake)
endif()

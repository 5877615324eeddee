# SPDX-License-Identifier: GPL-3.0-or-later
# What is installed beside the program. Included from the root CMakeLists.txt after the targets; debian/ makes
# the Debian package of it all.
include(GNUInstallDirs)

set(packaging ${CMAKE_CURRENT_LIST_DIR})
set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)

# The changelog and the metadata name the release and its date; they must agree with the version built.
file(STRINGS ${changelog} changelogHead LIMIT_COUNT 1)
if(NOT changelogHead MATCHES "^ordano \\(${ORDANO_VERSION}\\) ")
    message(FATAL_ERROR "debian/changelog starts with '${changelogHead}', not with version ${ORDANO_VERSION}")
endif()
file(STRINGS ${changelog} changelogDate LIMIT_COUNT 1 REGEX "^ -- ")
if(NOT changelogDate MATCHES ", ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "debian/changelog has no date in its first entry's line '${changelogDate}'")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
set(ORDANO_RELEASE_DATE ${year}-${month}-${day})
file(READ ${packaging}/${ORDANO_APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${ORDANO_VERSION}\" date=\"${ORDANO_RELEASE_DATE}\"")
    message(FATAL_ERROR
        "${ORDANO_APP_ID}.metainfo.xml names no release ${ORDANO_VERSION} of ${ORDANO_RELEASE_DATE}, the changelog's")
endif()

configure_file(${packaging}/ordano.1.in ${PROJECT_BINARY_DIR}/packaging/ordano.1 @ONLY)
# The manual page in each language that translates it (packaging/man/po/<language>.po), by po4a; a paragraph
# not translated yet stays English, and the translation check fails on it.
find_program(ORDANO_PO4A_TRANSLATE po4a-translate REQUIRED)
file(GLOB manualTranslations CONFIGURE_DEPENDS ${packaging}/man/po/*.po)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging}/ordano.1.in ${manualTranslations})
foreach(po ${manualTranslations})
    get_filename_component(language ${po} NAME_WE)
    set(page ${PROJECT_BINARY_DIR}/packaging/man/${language}/ordano.1)
    execute_process(COMMAND ${ORDANO_PO4A_TRANSLATE} --format man --master ${packaging}/ordano.1.in
                            --master-charset UTF-8 --po ${po} --localized ${page}.in --localized-charset UTF-8
                            --keep 0
                    ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
    configure_file(${page}.in ${page} @ONLY)
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
endforeach()

install(FILES ${packaging}/${ORDANO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Dolphin's action on chosen files. KIO runs a service menu that root owns or that is executable: the package's is
# root's, and lintian would warn of an executable that is no program.
install(FILES ${packaging}/${ORDANO_APP_ID}.servicemenu.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/kio/servicemenus)
install(FILES ${packaging}/${ORDANO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_BINARY_DIR}/packaging/ordano.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

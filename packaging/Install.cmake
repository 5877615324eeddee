# SPDX-License-Identifier: GPL-3.0-or-later
# What is installed beside the program. Included from the root CMakeLists.txt after the targets; debian/ makes
# the Debian package of it all.
include(GNUInstallDirs)

set(packaging ${CMAKE_CURRENT_LIST_DIR})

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

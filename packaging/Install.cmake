# SPDX-License-Identifier: GPL-3.0-or-later
# What is installed beside the program. Included from the root CMakeLists.txt after the targets; debian/ makes
# the Debian package of it all.
include(GNUInstallDirs)

set(packaging ${CMAKE_CURRENT_LIST_DIR})

configure_file(${packaging}/ordano.1.in ${PROJECT_BINARY_DIR}/packaging/ordano.1 @ONLY)

install(FILES ${packaging}/${ORDANO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Dolphin's action on chosen files. KIO runs a service menu that root owns or that is executable: the package's is
# root's, and lintian would warn of an executable that is no program.
install(FILES ${packaging}/${ORDANO_APP_ID}.servicemenu.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/kio/servicemenus)
install(FILES ${packaging}/${ORDANO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_BINARY_DIR}/packaging/ordano.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

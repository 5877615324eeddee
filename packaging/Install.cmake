# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry, the icons and the Debian package. Included from the root CMakeLists.txt after the targets.
include(GNUInstallDirs)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/ordano.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 32 128 256)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/../resources/icons/hicolor/${size}x${size}/apps/ordano.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ordano)
set(CPACK_PACKAGE_VERSION ${ORDANO_VERSION})
set(CPACK_PACKAGE_VENDOR "Ordano developers")
set(CPACK_PACKAGE_CONTACT "Ordano developers <ordano@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Renames a block of files in one directory to sequential names")
set(CPACK_PACKAGE_DESCRIPTION "Ordano renames the files you pick in one directory, in the order you pick \
them, to a prefix, a number and an extension. It checks the whole batch before renaming anything and never \
replaces a file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Ordano developers <ordano@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugin at run time, where dpkg-shlibdeps cannot see it; the captions ask for Arial.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
include(CPack)

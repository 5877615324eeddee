# SPDX-License-Identifier: GPL-3.0-or-later
# What is installed beside the program, and the Debian package. Included from the root CMakeLists.txt after the
# targets.
include(GNUInstallDirs)

set(ORDANO_MAINTAINER "Ordano developers <maintainers@ordano.org>")
set(packaging ${CMAKE_CURRENT_LIST_DIR})
set(ORDANO_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/ordano)

# The changelog and the metadata name the release; they must agree with the version built.
file(STRINGS ${packaging}/changelog changelogHead LIMIT_COUNT 1)
if(NOT changelogHead MATCHES "^ordano \\(${ORDANO_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog starts with '${changelogHead}', not with version ${ORDANO_VERSION}")
endif()
file(READ ${packaging}/${ORDANO_APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${ORDANO_VERSION}\"")
    message(FATAL_ERROR "${ORDANO_APP_ID}.metainfo.xml names no release ${ORDANO_VERSION}")
endif()

# The manual page and the changelog are compressed as Debian expects: gzip -9, with no name or time stamp.
set(docs ${PROJECT_BINARY_DIR}/packaging)
configure_file(${packaging}/ordano.1.in ${docs}/ordano.1 @ONLY)
configure_file(${packaging}/changelog ${docs}/changelog COPYONLY)
foreach(doc ordano.1 changelog)
    add_custom_command(OUTPUT ${docs}/${doc}.gz
        COMMAND gzip -9 --no-name --force --keep ${docs}/${doc}
        DEPENDS ${docs}/${doc}
        VERBATIM)
endforeach()
add_custom_target(ordano_docs ALL DEPENDS ${docs}/ordano.1.gz ${docs}/changelog.gz)

install(FILES ${packaging}/${ORDANO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Dolphin's action on chosen files. KIO runs a service menu that root owns or that is executable: the package's is
# root's, and lintian would warn of an executable that is no program.
install(FILES ${packaging}/${ORDANO_APP_ID}.servicemenu.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/kio/servicemenus)
install(FILES ${packaging}/${ORDANO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${docs}/ordano.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging}/copyright ${docs}/changelog.gz DESTINATION ${ORDANO_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ordano)
set(CPACK_PACKAGE_VERSION ${ORDANO_VERSION})
set(CPACK_PACKAGE_VENDOR "Ordano developers")
set(CPACK_PACKAGE_CONTACT ${ORDANO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rename a block of files in one directory to sequential names")
# Below the summary, in lines of at most 80 characters as Debian's control file wants them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Ordano renames the files you pick in one directory, in the order you pick
them, to a prefix, a number and an extension: UNTITLED0001.jpg,
UNTITLED0002.jpg and so on. The increment may be negative or a fraction.

It plays the whole batch through before renaming anything and never replaces
an existing file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PRE_BUILD_SCRIPTS ${packaging}/Strip.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ORDANO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugin at run time, where dpkg-shlibdeps cannot see it; the captions ask for Arial.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
include(CPack)

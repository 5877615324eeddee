# SPDX-License-Identifier: GPL-3.0-or-later
# The drive, directory and file list widgets.
target_sources(ordano_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DirectoryList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DirectoryList.h
    ${CMAKE_CURRENT_LIST_DIR}/DriveList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DriveList.h
    ${CMAKE_CURRENT_LIST_DIR}/FileList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileList.h
)

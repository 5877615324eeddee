# SPDX-License-Identifier: GPL-3.0-or-later
# The windows: the main window, the extension dialog, the splash and About windows, and what keeps dialogs
# with the main window.
target_sources(ordano_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AboutWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AboutWindow.h
    ${CMAKE_CURRENT_LIST_DIR}/Contact.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Contact.h
    ${CMAKE_CURRENT_LIST_DIR}/DialogOfMainWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogOfMainWindow.h
    ${CMAKE_CURRENT_LIST_DIR}/Extension.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Extension.h
    ${CMAKE_CURRENT_LIST_DIR}/Form1.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Form1.h
    ${CMAKE_CURRENT_LIST_DIR}/SelectForm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SelectForm.h
)

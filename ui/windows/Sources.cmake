# SPDX-License-Identifier: GPL-3.0-or-later
# The splash and About windows, and what keeps dialogs with the main window.
target_sources(ordano_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AboutWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AboutWindow.h
    ${CMAKE_CURRENT_LIST_DIR}/Contact.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Contact.h
    ${CMAKE_CURRENT_LIST_DIR}/DialogOfMainWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogOfMainWindow.h
    ${CMAKE_CURRENT_LIST_DIR}/Form1.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Form1.h
)

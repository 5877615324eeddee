# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(browser_bench ${CMAKE_CURRENT_LIST_DIR}/browser_bench.cpp)
target_link_libraries(browser_bench PRIVATE ordano_ui)
ordano_warnings(browser_bench)

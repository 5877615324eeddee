# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged files: strips the program as Debian's dh_strip does, notes and comments included.
if(NOT IS_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}/usr/bin")
    message(FATAL_ERROR "no staged programs in '${CPACK_TEMPORARY_DIRECTORY}/usr/bin'")
endif()
file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*")
foreach(program IN LISTS programs)
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded ${program}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

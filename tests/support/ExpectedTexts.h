// SPDX-License-Identifier: GPL-3.0-or-later
// The program's messages that tests expect word for word, written once.
#pragma once

// The message of a target name already taken, blanks as the program shows them.
inline constexpr const char* kExistsMessage =
    "Renaming the file will result in two files with the same name on the same directory.  Please, change the "
    "prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to avoid TARGET FILES within the range of SOURCE FILES!";

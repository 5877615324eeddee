// SPDX-License-Identifier: GPL-3.0-or-later
// The one way a file error reaches the user: the message box of its number.
#pragma once

#include <string_view>

#include "core/FileErrors.h"
#include "ui/MessageService.h"

namespace ordano {

inline constexpr std::string_view kDiskErrorTitle = "DISK ERROR";

// What the user's answer to a file error's message tells its caller.
enum class FileErrorAction {
    Acknowledged = 0,  // a recognised error, its message shown and closed
    Unrecognised = 3,  // a number the messages do not cover: nothing shown
};

// Shows the message of a recognised error, titled "DISK ERROR", and answers once the box is closed; shows
// nothing for any other number.
FileErrorAction ReportFileError(const SharedCode::FileError& error, MessageService& messages);

// Any file error: ReportFileError's message where it has one, else the system's description and the path in the
// same box.
void ShowFileError(const SharedCode::FileError& error, MessageService& messages);

}  // namespace ordano

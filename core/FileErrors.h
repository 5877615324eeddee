// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace SharedCode {

// A failed file-system operation, numbered in the program's file-error numbering.
struct FileError {
    int number = 0;
    std::string path;
    std::string description;  // the operating system's own words
};

using FileErrorAction = int;
inline constexpr FileErrorAction kErrorAcknowledged = 0;
inline constexpr FileErrorAction kErrorUnrecognised = 3;

inline constexpr std::string_view kDiskErrorTitle = "DISK ERROR";

// Shows a message box with an exclamation icon and one OK button; returns once it is closed.
// A carriage return in the text breaks the line.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual void showMessage(std::string_view title, std::string_view text) = 0;
};

// The message of a recognised error number, nullopt for any other.
std::optional<std::string_view> FileErrorMessage(int number);

// The error number for an errno value; ENOENT means a missing directory when directoryMissing is set.
int FileErrorNumber(int osError, bool directoryMissing);

FileError MakeFileError(int osError, std::string path, bool directoryMissing = false);

// Shows the message of a recognised error and returns kErrorAcknowledged; shows nothing and returns
// kErrorUnrecognised for any other.
FileErrorAction ReportFileError(const FileError& error, MessageService& messages);

// The text of the "DISK ERROR" message for an error that ReportFileError does not recognise.
std::string UnrecognisedErrorText(const FileError& error);

}  // namespace SharedCode

// SPDX-License-Identifier: GPL-3.0-or-later
// The file-error numbers, their messages, and the failure a file call reports.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace SharedCode {

// The program's file-error numbering. A failure may carry a number of it that has no name here.
enum class ErrorNumber : int {
    BadFileNameOrNumber = 52,
    FileNotFound = 53,
    BadFileMode = 54,
    FileAlreadyOpen = 55,
    DeviceIO = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    InputPastEndOfFile = 62,
    BadFileName = 64,
    DeviceUnavailable = 68,
    PermissionDenied = 70,
    DiskNotReady = 71,
    RenameAcrossDisks = 74,
    PathFileAccess = 75,
    PathNotFound = 76,
};

// A failed file-system operation, numbered in the program's file-error numbering.
struct FileError {
    ErrorNumber number = ErrorNumber::PathFileAccess;
    std::string path;
    std::string description;  // the operating system's own words
};

// The message of a recognised error number, nullopt for any other.
std::optional<std::string_view> FileErrorMessage(ErrorNumber number);

// The error number for an errno value; ENOENT means a missing directory when directoryMissing is set.
[[nodiscard]] ErrorNumber FileErrorNumber(int osError, bool directoryMissing);

[[nodiscard]] FileError MakeFileError(int osError, std::string path, bool directoryMissing = false);

// The text a user sees for any file error: the message of a recognised number; for any other, the operating
// system's description, a blank line and the path.
std::string FileErrorText(const FileError& error);

}  // namespace SharedCode

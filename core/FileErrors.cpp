// SPDX-License-Identifier: GPL-3.0-or-later
// The file-error numbers, their messages, and the failure a file call reports.
#include "core/FileErrors.h"

#include <cerrno>
#include <cstring>

namespace SharedCode {

namespace {

// Carries a failed file call from errno to the words a user reads. MakeFileError translates the
// errno value through FileErrorNumber and stores the path and the system's description beside the
// number; FileErrorText later turns that record into text. It asks FileErrorMessage for a fixed
// message first and falls back on the stored description and path. Nothing is shared between calls
// but constant strings.
constexpr std::string_view kIllegalName = "That filename is illegal.";
constexpr std::string_view kAlreadyExists =
    "Renaming the file will result in two files with the same"
    " name on the same directory.  Please, change the"
    " prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to"
    " avoid TARGET FILES within the range of SOURCE FILES!";
constexpr std::string_view kBadEndOfFile =
    "This file has a nonstandard end-of-file marker,"
    "or an attempt was made to read beyond"
    "the end-of-file marker";

}  // namespace

// The view points at string literals, so it stays valid for the whole run. The switch has no
// default label, which lets a compiler warn when a new enumerator is not handled.
std::optional<std::string_view> FileErrorMessage(ErrorNumber number) {
    switch (number) {
        case ErrorNumber::BadFileNameOrNumber:
        case ErrorNumber::BadFileName:
            return kIllegalName;
        case ErrorNumber::BadFileMode:
            return "Can't open your file for that type of access.";
        case ErrorNumber::FileAlreadyOpen:
            return "This file is already open.";
        case ErrorNumber::DeviceIO:
            return "Internal disk error.";
        case ErrorNumber::FileAlreadyExists:
            return kAlreadyExists;
        case ErrorNumber::DiskFull:
            return "Disk is full.";
        case ErrorNumber::InputPastEndOfFile:
            return kBadEndOfFile;
        case ErrorNumber::DeviceUnavailable:
            return "That device appears unavailable.";
        case ErrorNumber::DiskNotReady:
            return "Insert a disk in the drive and close the door.";
        case ErrorNumber::PathNotFound:
            return "That path doesn't exist'.";
        // These numbers have no fixed message, so FileErrorText shows the system's description and
        // the path for them.
        case ErrorNumber::FileNotFound:
        case ErrorNumber::PermissionDenied:
        case ErrorNumber::RenameAcrossDisks:
        case ErrorNumber::PathFileAccess:
            return std::nullopt;
    }
    // A number of the numbering that has no name here.
    return std::nullopt;
}

// Several errno values fall on one number, so the mapping cannot be reversed; the finer cause
// survives only in FileError's description.
ErrorNumber FileErrorNumber(int osError, bool directoryMissing) {
    switch (osError) {
        case EEXIST:
        case ENOTEMPTY:
            return ErrorNumber::FileAlreadyExists;
        case ENOSPC:
        case EDQUOT:
            return ErrorNumber::DiskFull;
        case EIO:
            return ErrorNumber::DeviceIO;
        case ENAMETOOLONG:
        case EILSEQ:
            return ErrorNumber::BadFileName;
        case ENOTDIR:
            return ErrorNumber::PathNotFound;
        case ENOENT:
            // ENOENT alone does not tell whether the file or a directory on the way to it is
            // missing, so the caller decides. The flag has no effect on other errno values.
            return directoryMissing ? ErrorNumber::PathNotFound : ErrorNumber::FileNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return ErrorNumber::PermissionDenied;
        case ENXIO:
        case ENODEV:
            return ErrorNumber::DeviceUnavailable;
        case ENOMEDIUM:
            return ErrorNumber::DiskNotReady;
        case EXDEV:
            return ErrorNumber::RenameAcrossDisks;
        // An errno value not listed, such as EBUSY, ends here; PathFileAccess has no fixed
        // message, so its description still reaches the user.
        default:
            return ErrorNumber::PathFileAccess;
    }
}

FileError MakeFileError(int osError, std::string path, bool directoryMissing) {
    return FileError{FileErrorNumber(osError, directoryMissing), std::move(path), std::strerror(osError)};
}

std::string FileErrorText(const FileError& error) {
    if (const auto message = FileErrorMessage(error.number)) {
        return std::string(*message);
    }
    // The separators are carriage returns, not newlines.
    return error.description + "\r\r" + error.path;
}

}  // namespace SharedCode

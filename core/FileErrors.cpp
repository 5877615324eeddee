// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileErrors.h"

#include <cerrno>
#include <cstring>

namespace SharedCode {

namespace {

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

std::optional<std::string_view> FileErrorMessage(int number) {
    switch (number) {
        case 52:
        case 64:
            return kIllegalName;
        case 54:
            return "Can't open your file for that type of access.";
        case 55:
            return "This file is already open.";
        case 57:
            return "Internal disk error.";
        case 58:
            return kAlreadyExists;
        case 61:
            return "Disk is full.";
        case 62:
            return kBadEndOfFile;
        case 68:
            return "That device appears unavailable.";
        case 71:
            return "Insert a disk in the drive and close the door.";
        case 76:
            return "That path doesn't exist'.";
        default:
            return std::nullopt;
    }
}

int FileErrorNumber(int osError, bool directoryMissing) {
    switch (osError) {
        case EEXIST:
        case ENOTEMPTY:
            return 58;
        case ENOSPC:
        case EDQUOT:
            return 61;
        case EIO:
            return 57;
        case ENAMETOOLONG:
        case EILSEQ:
            return 64;
        case ENOTDIR:
            return 76;
        case ENOENT:
            return directoryMissing ? 76 : 53;
        case EACCES:
        case EPERM:
        case EROFS:
            return 70;
        case ENXIO:
        case ENODEV:
            return 68;
        case ENOMEDIUM:
            return 71;
        case EXDEV:
            return 74;
        default:
            return 75;
    }
}

FileError MakeFileError(int osError, std::string path, bool directoryMissing) {
    return FileError{FileErrorNumber(osError, directoryMissing), std::move(path), std::strerror(osError)};
}

FileErrorAction ReportFileError(const FileError& error, MessageService& messages) {
    const auto message = FileErrorMessage(error.number);
    if (!message) {
        return kErrorUnrecognised;
    }
    messages.showMessage(kDiskErrorTitle, *message);
    return kErrorAcknowledged;
}

std::string UnrecognisedErrorText(const FileError& error) {
    return error.description + "\r\r" + error.path;
}

}  // namespace SharedCode

// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileErrors.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "RecordingMessages.h"

using namespace SharedCode;

TEST(ReportFileError, ShowsTheMessageOfARecognisedNumberAndAcknowledges) {
    const struct {
        int number;
        const char* message;
    } cases[] = {
        {52, "That filename is illegal."},
        {54, "Can't open your file for that type of access."},
        {55, "This file is already open."},
        {57, "Internal disk error."},
        {58,
         "Renaming the file will result in two files with the same name on the same directory.  Please, change the "
         "prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to avoid TARGET FILES within the range of SOURCE "
         "FILES!"},
        {61, "Disk is full."},
        {62,
         "This file has a nonstandard end-of-file marker,or an attempt was made to read beyondthe end-of-file "
         "marker"},
        {64, "That filename is illegal."},
        {68, "That device appears unavailable."},
        {71, "Insert a disk in the drive and close the door."},
        {76, "That path doesn't exist'."},
    };
    for (const auto& c : cases) {
        RecordingMessages messages;
        EXPECT_EQ(ReportFileError(FileError{ErrorNumber(c.number), "/x/y", "whatever"}, messages), kErrorAcknowledged);
        ASSERT_EQ(messages.shown.size(), 1u) << c.number;
        EXPECT_EQ(messages.shown[0].title, "DISK ERROR");
        EXPECT_EQ(messages.shown[0].text, c.message) << c.number;
    }
}

TEST(ReportFileError, ShowsNothingForAnUnrecognisedNumber) {
    for (int number : {53, 70, 74, 75, 0}) {
        RecordingMessages messages;
        EXPECT_EQ(ReportFileError(FileError{ErrorNumber(number), "/x", "d"}, messages), kErrorUnrecognised) << number;
        EXPECT_TRUE(messages.shown.empty()) << number;
    }
}

TEST(FileErrorNumber, MapsOperatingSystemErrors) {
    const struct {
        int osError;
        bool directoryMissing;
        int expected;
    } cases[] = {
        {EEXIST, false, 58}, {ENOTEMPTY, false, 58},    {ENOSPC, false, 61}, {EDQUOT, false, 61},
        {EIO, false, 57},    {ENAMETOOLONG, false, 64}, {EILSEQ, false, 64}, {ENOTDIR, false, 76},
        {ENOENT, true, 76},  {ENOENT, false, 53},       {EACCES, false, 70}, {EPERM, false, 70},
        {EROFS, false, 70},  {ENXIO, false, 68},        {ENODEV, false, 68}, {ENOMEDIUM, false, 71},
        {EXDEV, false, 74},  {EBUSY, false, 75},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(FileErrorNumber(c.osError, c.directoryMissing)), c.expected) << c.osError;
    }
}

TEST(FileErrorText, IsTheTableMessageOrTheSystemsDescriptionAndTheFile) {
    const FileError missingDirectory = MakeFileError(ENOENT, "/photos", true);
    EXPECT_EQ(missingDirectory.number, ErrorNumber::PathNotFound);
    EXPECT_EQ(FileErrorText(missingDirectory), "That path doesn't exist'.");

    const FileError missingFile = MakeFileError(ENOENT, "/photos/a.jpg");
    EXPECT_EQ(missingFile.number, ErrorNumber::FileNotFound);
    EXPECT_EQ(FileErrorText(missingFile), "No such file or directory\r\r/photos/a.jpg");
}

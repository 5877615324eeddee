// SPDX-License-Identifier: GPL-3.0-or-later
// The file-error numbers and their texts.
#include "core/FileErrors.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace SharedCode;

// Runs a table of system errors through FileErrorNumber and checks the program's number for each.
// The flag decides only the ENOENT rows: 76 when the directory itself is missing, 53 when only the
// file is.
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
        // Names the system error on failure, since the loop alone doesn't tell which row broke.
        EXPECT_EQ(static_cast<int>(FileErrorNumber(c.osError, c.directoryMissing)), c.expected) << c.osError;
    }
}

TEST(FileErrorText, IsTheTableMessageOrTheSystemsDescriptionAndTheFile) {
    const FileError missingDirectory = MakeFileError(ENOENT, "/photos", true);
    EXPECT_EQ(missingDirectory.number, ErrorNumber::PathNotFound);
    EXPECT_EQ(FileErrorText(missingDirectory), "That path doesn't exist'.");

    // Without the third argument ENOENT counts as a missing file, so the text is the system's
    // description, two carriage returns and the path.
    const FileError missingFile = MakeFileError(ENOENT, "/photos/a.jpg");
    EXPECT_EQ(missingFile.number, ErrorNumber::FileNotFound);
    EXPECT_EQ(FileErrorText(missingFile), "No such file or directory\r\r/photos/a.jpg");
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The message box of a file error.
#include "ui/FileErrorBox.h"

#include <gtest/gtest.h>

#include "tests/support/RecordingMessages.h"

using namespace SharedCode;

// The path and the detail given here, "/x/y" and "whatever", must not reach the user: the text has
// to equal the table's exactly, spacing and punctuation included.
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
        // A new recorder for each case, so the count of one below is that case's alone.
        RecordingMessages messages;
        EXPECT_EQ(ordano::ReportFileError(FileError{ErrorNumber(c.number), "/x/y", "whatever"}, messages),
                  ordano::FileErrorAction::Acknowledged);
        // ASSERT rather than EXPECT: with nothing recorded, shown[0] would read past the end of an
        // empty vector, so the test has to stop here.
        ASSERT_EQ(messages.shown.size(), 1u) << c.number;
        EXPECT_EQ(messages.shown[0].title, "DISK ERROR");
        EXPECT_EQ(messages.shown[0].text, c.message) << c.number;
    }
}

TEST(ReportFileError, ShowsNothingForAnUnrecognisedNumber) {
    // 53, 70, 74 and 75 lie between recognised numbers and 0 lies below them, so a check by range
    // would fail here. The return value tells the caller that the user has seen nothing.
    for (int number : {53, 70, 74, 75, 0}) {
        RecordingMessages messages;
        EXPECT_EQ(ordano::ReportFileError(FileError{ErrorNumber(number), "/x", "d"}, messages),
                  ordano::FileErrorAction::Unrecognised)
            << number;
        EXPECT_TRUE(messages.shown.empty()) << number;
    }
}

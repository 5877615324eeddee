// SPDX-License-Identifier: GPL-3.0-or-later
// The date taken and the other keys of files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FailingFileLayer.h"
#include "FewerProcessors.h"
#include "FileKeys.h"
#include "MediaFiles.h"
#include "TempDir.h"

namespace {

// These tests run in the zone of central Europe, with summer time: 14:03:27 on 15 June is 12:03:27 UTC.
const bool kInCentralEurope = [] {
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    return true;
}();

using ordano::KeyValue;

constexpr KeyValue kSecond = 1'000'000'000;
constexpr KeyValue kMilli = 1'000'000;
// 2024-06-15 12:03:27 UTC.
constexpr KeyValue kJune15 = 1718453007 * kSecond;
// The same moment as a movie header counts it, from 1904.
constexpr std::uint64_t kJune15In1904 = 3801297807;

struct DateCase {
    const char* rule;
    const char* dateTime;
    const char* subSeconds;
    const char* offset;
    std::optional<KeyValue> expected;
};

TEST(ExifDateTime, ReadsTheRecordAsLocalTimeOrByItsOffset) {
    const DateCase cases[] = {
        {"local summer time", "2024:06:15 14:03:27", "", "", kJune15},
        {"local winter time", "2024:01:15 14:03:27", "", "", 1705323807 * kSecond},
        {"the last second of winter time", "2024:03:31 01:59:59", "", "", 1711846799 * kSecond},
        {"the first of summer time, a second later", "2024:03:31 03:00:00", "", "", 1711846800 * kSecond},
        {"past 2038", "2100:06:15 14:03:27", "", "", KeyValue{4116744207} * kSecond},
        {"sub-second digits are a fraction", "2024:06:15 14:03:27", "042", "", kJune15 + 42 * kMilli},
        {"one digit is tenths", "2024:06:15 14:03:27", "5", "", kJune15 + 500 * kMilli},
        {"past nanoseconds dropped", "2024:06:15 14:03:27", "1234567891", "", kJune15 + 123456789},
        {"padded with blanks", "2024:06:15 14:03:27 ", " 07 ", "", kJune15 + 70 * kMilli},
        {"sub-seconds that are no number count as none", "2024:06:15 14:03:27", "4x", "", kJune15},
        {"an offset east", "2024:06:15 14:03:27", "", "+05:30", 1718440407 * kSecond},
        {"an offset west", "2024:06:15 14:03:27", "", "-03:00", 1718471007 * kSecond},
        {"a broken offset counts as local time", "2024:06:15 14:03:27", "", "+5", kJune15},
        {"XMP with fraction and zone", "2024-06-15T14:03:27.25+02:00", "", "", kJune15 + 250 * kMilli},
        {"XMP in UTC", "2024-06-15T12:03:27Z", "", "", kJune15},
        {"XMP without seconds, local", "2024-06-15T14:03", "", "", kJune15 - 27 * kSecond},
        {"blank, as cameras write an unset date", "    :  :     :  :  ", "", "", std::nullopt},
        {"zeros", "0000:00:00 00:00:00", "", "", std::nullopt},
        {"an impossible day", "2024:02:30 10:00:00", "", "", std::nullopt},
        {"an impossible hour", "2024:06:15 24:03:27", "", "", std::nullopt},
        {"trailing text", "2024:06:15 14:03:27 x", "", "", std::nullopt},
        {"empty", "", "", "", std::nullopt},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(ordano::ExifDateTime(c.dateTime, c.subSeconds, c.offset), c.expected);
    }
}

struct FileCase {
    const char* name;
    std::string bytes;
    std::optional<KeyValue> expected;
};

std::vector<FileCase> mediaCases() {
    const std::string dated = media::WithDateTaken(media::Jpeg(), "2024:06:15 14:03:27", "042");
    return {
        {"IMG_0001.JPG", dated, kJune15 + 42 * kMilli},
        {"offset.jpg", media::WithDateTaken(media::Jpeg(), "2024:06:15 14:03:27", "", "+05:30"), 1718440407 * kSecond},
        {"plain.jpg", media::Jpeg(), std::nullopt},
        {"cut short.jpg", dated.substr(0, 40), std::nullopt},
        {"screen.png", media::WithDateTaken(media::Png(), "2024:06:15 14:03:27", "5"), kJune15 + 500 * kMilli},
        {"scan.tif", media::WithDateTaken(media::Tiff(), "2024:06:15 14:03:27", "1"), kJune15 + 100 * kMilli},
        {"web.webp", media::WithDateTaken(media::WebP(), "2024:06:15 14:03:27", "2"), kJune15 + 200 * kMilli},
        // Read only where the library is told to read BMFF.
        {"phone.heic", media::Heif("2024:06:15 14:03:27", "25"), kJune15 + 250 * kMilli},
        {"clip.mp4", media::Movie("isom", kJune15In1904), kJune15},
        {"clip.mov", media::Movie("qt  ", kJune15In1904 + 1), kJune15 + kSecond},
        {"clip.3gp", media::Movie("3gp4", kJune15In1904 + 2), kJune15 + 2 * kSecond},
        {"long header.mp4", media::Movie("isom", kJune15In1904 + 3, 1), kJune15 + 3 * kSecond},
        {"never set.mp4", media::Movie("isom", 0), std::nullopt},
        {"notes.txt", "Exif.Photo.DateTimeOriginal 2024:06:15 14:03:27", std::nullopt},
        {"empty", "", std::nullopt},
    };
}

TEST(ReadDateTaken, ReadsEachFormatsOwnRecordAndLeavesTheFileAsItWas) {
    const TempDir dir;
    for (const FileCase& c : mediaCases()) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        media::Write(path, c.bytes);
        media::SetModified(path, 1'000'000'000 * kSecond + 5);
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);

        EXPECT_EQ(ordano::ReadDateTaken(path), c.expected);

        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(dir.contentOf(c.name), c.bytes);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
        EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    }
}

// A directory of photos with dates, files without one and a movie, many enough to keep every thread busy.
struct Album {
    Album() {
        const std::string jpeg = media::Jpeg();
        for (int i = 0; i < 300; ++i) {
            const std::string name = "f" + std::to_string(i);
            names.push_back(name);
            const KeyValue changed = (1'500'000'000 + 7 * i) * kSecond + i;
            switch (i % 3) {
                case 0: {
                    // A burst: shot i / 3 hundredths of a second after 14:03:27.
                    char hundredths[3];
                    std::snprintf(hundredths, sizeof hundredths, "%02d", i / 3);
                    const std::string bytes = media::WithDateTaken(jpeg, "2024:06:15 14:03:27", hundredths);
                    media::Write(dir.file(name), bytes);
                    taken.push_back(kJune15 + static_cast<KeyValue>(i / 3) * 10 * kMilli);
                    sizes.push_back(static_cast<KeyValue>(bytes.size()));
                    break;
                }
                case 1:
                    media::Write(dir.file(name), std::string(static_cast<std::size_t>(i), 'x'));
                    taken.push_back(changed);
                    sizes.push_back(i);
                    break;
                default:
                    media::Write(dir.file(name), media::Movie("isom", kJune15In1904 + static_cast<std::uint64_t>(i)));
                    taken.push_back(kJune15 + i * kSecond);
                    sizes.push_back(static_cast<KeyValue>(media::Movie("isom", 0).size()));
            }
            media::SetModified(dir.file(name), changed);
            modified.push_back(changed);
        }
        // Gone since it was listed: it cannot be read.
        names.insert(names.begin() + 100, "gone");
        for (std::vector<KeyValue>* keys : {&taken, &modified, &sizes}) {
            keys->insert(keys->begin() + 100, ordano::kUnreadKey);
        }
        // Put in a file's place since: opened, it would wait for a writer.
        if (::mkfifo(dir.file("pipe").c_str(), 0644) != 0) {
            throw std::runtime_error("mkfifo failed");
        }
        media::SetModified(dir.file("pipe"), 1'400'000'000 * kSecond);
        names.insert(names.begin() + 200, "pipe");
        taken.insert(taken.begin() + 200, 1'400'000'000 * kSecond);
        modified.insert(modified.begin() + 200, 1'400'000'000 * kSecond);
        sizes.insert(sizes.begin() + 200, 0);
    }
    TempDir dir;
    std::vector<std::string> names;
    std::vector<KeyValue> taken;
    std::vector<KeyValue> modified;
    std::vector<KeyValue> sizes;
};

TEST(ReadFileKeys, ReadsEveryKeyOnAnyNumberOfProcessors) {
    const Album album;
    for (const std::size_t processors : kProcessorCounts) {
        SCOPED_TRACE(std::to_string(processors) + " processors");
        const FewerProcessors fewer(processors);
        const struct {
            ordano::FileKey key;
            const std::vector<KeyValue>& expected;
        } keys[] = {{ordano::FileKey::DateTaken, album.taken},
                    {ordano::FileKey::DateModified, album.modified},
                    {ordano::FileKey::Size, album.sizes}};
        for (const auto& k : keys) {
            SCOPED_TRACE(static_cast<int>(k.key));
            ordano::FileLayer files;
            ordano::KeyProgress progress;
            EXPECT_EQ(ordano::ReadFileKeys(files, album.dir.path(), album.names, k.key, progress), k.expected);
            EXPECT_EQ(progress.read(), album.names.size());
        }
    }
}

TEST(ReadFileKeys, ADirectoryThatCannotBeOpenedLeavesEveryKeyUnread) {
    ordano::FileLayer files;
    ordano::KeyProgress progress;
    const std::vector<std::string> names{"a", "b"};
    EXPECT_EQ(ordano::ReadFileKeys(files, "/nonexistent directory", names, ordano::FileKey::Size, progress),
              std::vector<KeyValue>(2, ordano::kUnreadKey));
    EXPECT_EQ(progress.read(), 2u);
}

TEST(ReadFileKeys, ACancelledReadingGivesNothingAndEachThreadStopsAfterItsFile) {
    const Album album;
    FailingFileLayer files;
    ordano::KeyProgress progress;
    files.before(FailingFileLayer::Call::StatAt, 40, [&progress] { progress.cancel(); });
    EXPECT_EQ(ordano::ReadFileKeys(files, album.dir.path(), album.names, ordano::FileKey::DateTaken, progress),
              std::nullopt);
    EXPECT_GE(progress.read(), 40u);
    EXPECT_LT(progress.read(), 40u + 8u);
    EXPECT_LT(files.calls(FailingFileLayer::Call::StatAt), 40 + 8);
}

TEST(OrderOfKeys, EqualKeysKeepTheirOrder) {
    EXPECT_EQ(ordano::OrderOfKeys({5, 3, 5, ordano::kUnreadKey, 1, 3, 5}),
              (std::vector<std::size_t>{4, 1, 5, 0, 2, 6, 3}));
    EXPECT_EQ(ordano::OrderOfKeys({}), std::vector<std::size_t>{});
}

// The reading tells its end on the thread that started it, and cancelling gives no keys.
TEST(FileKeyReading, FinishesOnItsOwnThreadOrIsCancelled) {
    int argc = 0;
    QCoreApplication application(argc, nullptr);
    const Album album;
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "read");
        FailingFileLayer files;
        bool finished = false;
        ordano::FileKeyReading reading(files, album.dir.path(), album.names, ordano::FileKey::DateModified);
        QObject::connect(&reading, &ordano::FileKeyReading::finished, [&] {
            EXPECT_EQ(QThread::currentThread(), application.thread());
            finished = true;
        });
        EXPECT_EQ(reading.total(), album.names.size());
        if (cancel) {
            reading.cancel();
        }
        QElapsedTimer waited;
        waited.start();
        while (!finished && waited.elapsed() < 10'000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        ASSERT_TRUE(finished);
        EXPECT_EQ(reading.keys(), cancel ? std::nullopt : std::optional(album.modified));
    }
}

}  // namespace

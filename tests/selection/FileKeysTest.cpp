// SPDX-License-Identifier: GPL-3.0-or-later
// The date taken and the other keys of files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "selection/FileKeys.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/FailingFileLayer.h"
#include "tests/support/FewerProcessors.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/OpenDescriptors.h"
#include "tests/support/TempDir.h"

namespace {

// These tests run in the zone of central Europe, with summer time: 14:03:27 on 15 June is 12:03:27 UTC.
const bool kInCentralEurope = [] {
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    // The value itself carries nothing. The constant exists so that its initializer runs before
    // main, and with it before the first test converts a local time.
    return true;
}();

using ordano::KeyValue;

// Times are counted in nanoseconds since 1970, so a date is its Unix seconds times kSecond plus
// the fraction.
constexpr KeyValue kSecond = 1'000'000'000;
constexpr KeyValue kMilli = 1'000'000;
// 2024-06-15 12:03:27 UTC.
constexpr KeyValue kJune15 = 1718453007 * kSecond;
// The same moment as a movie header counts it, from 1904.
constexpr std::uint64_t kJune15In1904 = 3801297807;

// One date record as its three separate texts, the way Exif stores them; an XMP date brings
// fraction and zone within dateTime and leaves the other two empty. No value in expected means
// that the text must be rejected, not read as zero.
struct DateCase {
    const char* rule;
    const char* dateTime;
    const char* subSeconds;
    const char* offset;
    std::optional<KeyValue> expected;
};

TEST(ExifDateTime, ReadsTheRecordAsLocalTimeOrByItsOffset) {
    // An offset is subtracted to reach UTC: 14:03:27 at +05:30 is 08:33:27 UTC, 12600 seconds
    // before kJune15, and at -03:00 it is 17:03:27 UTC, 18000 seconds after it. Sub-second digits
    // are read from the left as a fraction, so "5" is 500 ms, "042" is 42 ms, and of "1234567891"
    // the first nine digits count. A broken fraction or offset is ignored, while a broken date and
    // time gives no value at all.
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

// A file to be written under name with exactly these bytes, and the date that must be read from
// it, or none.
struct FileCase {
    const char* name;
    std::string bytes;
    std::optional<KeyValue> expected;
};

std::vector<FileCase> mediaCases() {
    // Also used cut to its first 40 bytes: a damaged photo has to give no date, and an exception
    // leaving the reader would fail the test.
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
        // The 5 nanoseconds make a time stamp restored with only microsecond precision show up as
        // a change.
        media::SetModified(path, 1'000'000'000 * kSecond + 5);
        // Taken after SetModified, because setting the modification time moves the change time as
        // well.
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);

        EXPECT_EQ(ordano::ReadDateTaken(path), c.expected);

        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        // Content and modification time could be put back after a write, but the change time
        // cannot be set by a program, so comparing st_ctim also catches a file that was altered
        // and restored. The access time is left out, since reading may move it.
        EXPECT_EQ(dir.contentOf(c.name), c.bytes);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
        EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    }
}

// A directory of photos with dates, files without one and a movie, many enough to keep every thread busy.
struct Album {
    // Builds the files and, in step with them, what each key must be: entry n of taken, modified
    // and sizes belongs to names[n]. Whoever adds a name has to add to all four vectors at the
    // same index.
    Album() {
        const std::string jpeg = media::Jpeg();
        for (int i = 0; i < 300; ++i) {
            const std::string name = "f" + std::to_string(i);
            names.push_back(name);
            // Seven seconds and one nanosecond apart, so no two of the 300 files share a time and
            // a key stored under the wrong index is noticed. File 10 gets 1500000070 s and 10 ns.
            const KeyValue changed = (1'500'000'000 + 7 * i) * kSecond + i;
            switch (i % 3) {
                case 0: {
                    // A burst: shot i / 3 hundredths of a second after 14:03:27.
                    char hundredths[3];
                    // i / 3 runs from 0 to 99, so two digits and the terminating null fill the
                    // buffer exactly. More than 300 files would need a third digit, which snprintf
                    // would cut off.
                    std::snprintf(hundredths, sizeof hundredths, "%02d", i / 3);
                    const std::string bytes = media::WithDateTaken(jpeg, "2024:06:15 14:03:27", hundredths);
                    media::Write(dir.file(name), bytes);
                    // A hundredth is 10 ms: file 12 is shot 4, written as "04", and is expected 40
                    // ms after kJune15.
                    taken.push_back(kJune15 + static_cast<KeyValue>(i / 3) * 10 * kMilli);
                    sizes.push_back(static_cast<KeyValue>(bytes.size()));
                    break;
                }
                // Plain text has no date taken, so its modification time is expected in place of
                // one. The length of i bytes gives each of these files a size of its own.
                case 1:
                    media::Write(dir.file(name), std::string(static_cast<std::size_t>(i), 'x'));
                    taken.push_back(changed);
                    sizes.push_back(i);
                    break;
                default:
                    media::Write(dir.file(name), media::Movie("isom", kJune15In1904 + static_cast<std::uint64_t>(i)));
                    taken.push_back(kJune15 + i * kSecond);
                    // Measured on a movie with creation time 0, which relies on the time not
                    // changing the length of the file.
                    sizes.push_back(static_cast<KeyValue>(media::Movie("isom", 0).size()));
            }
            // Has to follow the writing, which would set the modification time to now.
            media::SetModified(dir.file(name), changed);
            modified.push_back(changed);
        }
        // Gone since it was listed: it cannot be read.
        names.insert(names.begin() + 100, "gone");
        // The same index as in names, so that the missing file lines up with its unread key and
        // the entries after it shift together.
        for (std::vector<KeyValue>* keys : {&taken, &modified, &sizes}) {
            keys->insert(keys->begin() + 100, ordano::kUnreadKey);
        }
        // Put in a file's place since: opened, it would wait for a writer.
        if (::mkfifo(dir.file("pipe").c_str(), 0644) != 0) {
            throw std::runtime_error("mkfifo failed");
        }
        media::SetModified(dir.file("pipe"), 1'400'000'000 * kSecond);
        // Index 200 is counted after "gone" went in, in names and in the three key vectors alike.
        // The pipe is expected to have its modification time as date taken and a size of 0, which
        // needs no opening.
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
            // The texts and the pipe count by their modification times; the one gone comes last.
            EXPECT_EQ(progress.withoutDateTaken(), k.key == ordano::FileKey::DateTaken ? 101u : 0u);
            EXPECT_EQ(progress.unread(), 1u);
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

// Each thread stops at once, the files it has handed to its reader unread: no more than one file each is
// looked at after the cancel.
TEST(ReadFileKeys, ACancelledReadingGivesNothingAndEveryThreadStopsAtOnce) {
    const Album album;
    FailingFileLayer files;
    ordano::KeyProgress progress;
    files.before(FailingFileLayer::Call::StatAt, 40, [&progress] { progress.cancel(); });
    EXPECT_EQ(ordano::ReadFileKeys(files, album.dir.path(), album.names, ordano::FileKey::DateTaken, progress),
              std::nullopt);
    EXPECT_LT(progress.read(), 40u + 8u);
    EXPECT_LT(files.calls(FailingFileLayer::Call::StatAt), 40 + 8);
}

// Memory running out on a reading thread leaves no descriptor open behind it.
TEST(ReadFileKeys, AThreadThatThrowsLeavesNoDescriptorOpen) {
    const Album album;
    FailingFileLayer files;
    ordano::KeyProgress progress;
    files.before(FailingFileLayer::Call::StatAt, 1, [] { throw std::bad_alloc(); });
    const long before = OpenDescriptors();
    EXPECT_THROW(
        static_cast<void>(ordano::ReadFileKeys(files, album.dir.path(), album.names, ordano::FileKey::Size, progress)),
        std::bad_alloc);
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST(OrderOfKeys, EqualKeysKeepTheirOrder) {
    // Past sixteen keys, where a sort that is not stable no longer sorts by insertion; ties spread all over.
    std::vector<KeyValue> many;
    for (KeyValue i = 0; i < 40; ++i) {
        many.push_back(i % 7 == 3 ? ordano::kUnreadKey : (i * 5) % 4);
    }
    const std::vector<std::vector<KeyValue>> cases = {
        {5, 3, 5, ordano::kUnreadKey, 1, 3, 5}, many, std::vector<KeyValue>(20, 8), {}};
    for (const std::vector<KeyValue>& keys : cases) {
        SCOPED_TRACE(keys.size());
        // Each key from the smallest up, and for each its places in the order they come.
        std::vector<KeyValue> distinct = keys;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        std::vector<std::size_t> expected;
        for (const KeyValue key : distinct) {
            for (std::size_t i = 0; i < keys.size(); ++i) {
                if (keys[i] == key) {
                    expected.push_back(i);
                }
            }
        }
        EXPECT_EQ(ordano::OrderOfKeys(keys), expected);
    }
    EXPECT_EQ(ordano::OrderOfKeys({5, 3, 5, ordano::kUnreadKey, 1, 3, 5}),
              (std::vector<std::size_t>{4, 1, 5, 0, 2, 6, 3}));
}

// The reading tells its end on the thread that started it, and cancelling gives no keys.
TEST(FileKeyReading, FinishesOnItsOwnThreadOrIsCancelled) {
    // QCoreApplication keeps a reference to argc, so the variable has to outlive it.
    int argc = 0;
    QCoreApplication application(argc, nullptr);
    const Album album;
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "read");
        FailingFileLayer files;
        bool finished = false;
        // Declared after files and finished, so it is destroyed before them, and its signal cannot
        // reach the lambda once the flag is gone.
        ordano::FileKeyReading reading(files, album.dir.path(), album.names, ordano::FileKey::DateModified);
        // Connected without a context object, the lambda runs directly on whichever thread emits
        // the signal. That is what makes the comparison of threads meaningful: a signal sent from
        // a worker thread would fail it.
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
        // Turns the event loop by hand until the signal arrives. The limit of ten seconds turns a
        // signal that never comes into a failed test instead of a hanging one.
        while (!finished && waited.elapsed() < 10'000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        ASSERT_TRUE(finished);
        // The signal comes in both rounds, so it alone does not tell success: whoever receives it
        // has to look at whether keys holds a value.
        EXPECT_EQ(reading.keys(), cancel ? std::nullopt : std::optional(album.modified));
    }
}

}  // namespace

namespace {

using Clock = std::chrono::steady_clock;

const std::string kHostileMp4 = media::HostileMovie("isom");
const std::string kHostileMov = media::HostileMovie("qt  ");

// Whether each work, run in a child process of its own, still runs after the time given (running, for
// each); the children are killed then.
bool stillRunsAfter(std::chrono::milliseconds time, const std::vector<std::function<void()>>& works,
                    std::vector<bool>& running) {
    std::vector<pid_t> children;
    for (const auto& work : works) {
        const pid_t child = ::fork();
        if (child == 0) {
            work();
            ::_exit(0);
        }
        children.push_back(child);
    }
    running.assign(children.size(), true);
    const auto start = std::chrono::steady_clock::now();
    while (std::find(running.begin(), running.end(), true) != running.end() &&
           std::chrono::steady_clock::now() - start < time) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (running[i] && ::waitpid(children[i], nullptr, WNOHANG) == children[i]) {
                running[i] = false;
                children[i] = -1;
            }
        }
    }
    for (const pid_t child : children) {
        if (child > 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
    }
    return std::find(running.begin(), running.end(), false) == running.end();
}

std::chrono::milliseconds since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// A directory with two hostile movies among photos and a movie of their own dates, and the keys it should
// give: the hostile ones and the text by their modification times.
struct HostileAlbum {
    HostileAlbum() {
        const std::string jpeg = media::Jpeg();
        const struct {
            const char* name;
            std::string bytes;
            std::optional<KeyValue> taken;
        } files[] = {
            {"a.jpg", media::WithDateTaken(jpeg, "2024:06:15 14:03:27", "5"), kJune15 + 500 * kMilli},
            {"hostile.mp4", kHostileMp4, std::nullopt},
            {"b.mp4", media::Movie("isom", kJune15In1904 + 7), kJune15 + 7 * kSecond},
            // The extension does not matter, the content does.
            {"hostile.jpg", kHostileMov, std::nullopt},
            {"c.jpg", media::WithDateTaken(jpeg, "2024:06:15 14:03:27", "1"), kJune15 + 100 * kMilli},
            {"notes.txt", "hello", std::nullopt},
        };
        KeyValue modified = 1'600'000'000 * kSecond;
        for (const auto& file : files) {
            media::Write(dir.file(file.name), file.bytes);
            media::SetModified(dir.file(file.name), modified);
            names.emplace_back(file.name);
            keys.push_back(file.taken.value_or(modified));
            modified += kSecond;
        }
    }
    TempDir dir;
    std::vector<std::string> names;
    std::vector<KeyValue> keys;
};

}  // namespace

// The films are hostile indeed: the library itself reads each for far longer than the bound.
TEST(HostileFilms, KeepTheLibraryBusyForLongerThanTheBound) {
    const TempDir dir;
    media::Write(dir.file("a.mp4"), kHostileMp4);
    media::Write(dir.file("a.mov"), kHostileMov);
    EXPECT_LT(kHostileMp4.size(), 100u);
    std::vector<bool> running;
    EXPECT_TRUE(stillRunsAfter(
        2 * ordano::kDateReadTime,
        {[&dir] { ordano::ReadDateTaken(dir.file("a.mp4")); }, [&dir] { ordano::ReadDateTaken(dir.file("a.mov")); }},
        running));
    EXPECT_EQ(running, (std::vector<bool>{true, true}));
    // Where they claim few entries, the same films are read to their end: the count is what costs.
    EXPECT_FALSE(stillRunsAfter(2 * ordano::kDateReadTime, {[&dir] {
                                    media::Write(dir.file("few.mp4"), media::HostileMovie("isom", 10));
                                    ordano::ReadDateTaken(dir.file("few.mp4"));
                                }},
                                running));
}

TEST(ReadFileKeys, EachHostileFilmCostsAtMostTheBoundAndTheOthersAreStillRead) {
    const HostileAlbum album;
    // On one thread, so that the files after each hostile one show that its reader was replaced.
    const FewerProcessors one(1);
    ordano::FileLayer files;
    ordano::KeyProgress progress;
    const auto start = Clock::now();
    EXPECT_EQ(ordano::ReadFileKeys(files, album.dir.path(), album.names, ordano::FileKey::DateTaken, progress),
              album.keys);
    EXPECT_LT(since(start), 2 * ordano::kDateReadTime + std::chrono::seconds(2));
    EXPECT_EQ(progress.read(), album.names.size());
    EXPECT_EQ(progress.withoutDateTaken(), 3u);
    EXPECT_EQ(progress.unread(), 0u);
    // Every reader is gone, and reaped.
    EXPECT_EQ(ChildProcesses(), std::vector<pid_t>{});
}

// Cancelled, or destroyed as when the window goes, a reading ends at once, though its reader is in the
// middle of a film it would read for hours; and no reader outlives it.
TEST(FileKeyReading, EndsAtOnceWhileItsReaderIsInAHostileFilm) {
    int argc = 0;
    QCoreApplication application(argc, nullptr);
    const TempDir dir;
    media::Write(dir.file("hostile.mov"), kHostileMov);
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "cancelled");
        ordano::FileLayer files;
        auto reading = std::make_unique<ordano::FileKeyReading>(
            files, dir.path(), std::vector<std::string>{"hostile.mov"}, ordano::FileKey::DateTaken);
        bool finished = false;
        QObject::connect(reading.get(), &ordano::FileKeyReading::finished, [&finished] { finished = true; });
        // Its reader runs, within its limits, and is well into the film.
        std::vector<pid_t> readers;
        for (const auto start = Clock::now(); readers.empty() && since(start) < std::chrono::seconds(5);) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            readers = ChildProcesses();
        }
        ASSERT_EQ(readers.size(), 1u);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        // A sanitizer's shadow memory would not fit (DateReader.cpp).
        EXPECT_EQ(ProcessLimit(readers[0], "Max data size"),
                  "Max data size             67108864             67108864             bytes     ");
#endif
        EXPECT_EQ(ProcessLimit(readers[0], "Max core file size"),
                  "Max core file size        0                    0                    bytes     ");
        EXPECT_EQ(reading->readCount(), 0u);

        const auto start = Clock::now();
        if (destroy) {
            reading.reset();
        } else {
            reading->cancel();
            while (!finished && since(start) < 3 * ordano::kDateReadTime) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            }
            EXPECT_TRUE(finished);
            EXPECT_EQ(reading->keys(), std::nullopt);
        }
        // Well before the reader's time is up.
        EXPECT_LT(since(start), ordano::kDateReadTime / 4);
        EXPECT_EQ(ChildProcesses(), std::vector<pid_t>{});
    }
}

// Without its reader no file has a date taken, and the reading neither hangs nor fails.
TEST(ReadFileKeys, WithoutTheDateReaderEveryFileCountsByItsModificationTime) {
    const HostileAlbum album;
    ordano::UseDateReader(album.dir.file("no such reader"));
    ordano::FileLayer files;
    ordano::KeyProgress progress;
    const auto keys = ordano::ReadFileKeys(files, album.dir.path(), album.names, ordano::FileKey::DateTaken, progress);
    ordano::UseDateReader(ORDANO_DATE_READER);
    ASSERT_TRUE(keys);
    for (std::size_t i = 0; i < album.names.size(); ++i) {
        struct stat status {};
        ASSERT_EQ(::stat(album.dir.file(album.names[i]).c_str(), &status), 0);
        EXPECT_EQ((*keys)[i], status.st_mtim.tv_sec * kSecond + status.st_mtim.tv_nsec);
    }
    EXPECT_EQ(progress.withoutDateTaken(), album.names.size());
}

// A symbolic link to a photo is not followed: it has no date taken of its own.
TEST(ReadFileKeys, ALinkIsNotOpened) {
    const HostileAlbum album;
    ASSERT_EQ(::symlink("a.jpg", album.dir.file("link.jpg").c_str()), 0);
    ordano::FileLayer files;
    ordano::KeyProgress progress;
    const auto keys =
        ordano::ReadFileKeys(files, album.dir.path(), {"a.jpg", "link.jpg"}, ordano::FileKey::DateTaken, progress);
    ASSERT_TRUE(keys);
    EXPECT_EQ((*keys)[0], album.keys[0]);
    EXPECT_NE((*keys)[1], album.keys[0]);
    EXPECT_EQ(progress.withoutDateTaken(), 1u);
}

// The reader's memory bound is on what it allocates: a photo far larger than the bound, which the library
// maps to read, still gives its date.
TEST(ReadFileKeys, APhotoLargerThanTheReadersMemoryIsRead) {
    const TempDir dir;
    media::Write(dir.file("large.tif"), media::WithDateTaken(media::Tiff(), "2024:06:15 14:03:27", "3"));
    ASSERT_EQ(::truncate(dir.file("large.tif").c_str(), 256 << 20), 0);
    ordano::FileLayer files;
    ordano::KeyProgress progress;
    EXPECT_EQ(ordano::ReadFileKeys(files, dir.path(), {"large.tif"}, ordano::FileKey::DateTaken, progress),
              std::vector<KeyValue>{kJune15 + 300 * kMilli});
}

// A reader that ends in the middle of a file, as one that crashes or meets its memory bound, gives that file
// no date and is replaced for the next at once, not when its time would be up.
TEST(ReadFileKeys, AReaderThatEndsIsReplacedAtOnce) {
    const HostileAlbum album;
    const std::vector<std::string> names{"hostile.mp4", "a.jpg"};
    ordano::FileLayer files;
    ordano::KeyProgress progress;
    std::optional<std::vector<KeyValue>> keys;
    std::thread reading(
        [&] { keys = ordano::ReadFileKeys(files, album.dir.path(), names, ordano::FileKey::DateTaken, progress); });
    std::vector<pid_t> readers;
    for (const auto start = Clock::now(); readers.empty() && since(start) < std::chrono::seconds(5);) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        readers = ChildProcesses();
    }
    ASSERT_EQ(readers.size(), 1u);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto killed = Clock::now();
    ::kill(readers[0], SIGKILL);
    reading.join();
    EXPECT_LT(since(killed), ordano::kDateReadTime / 4);
    EXPECT_EQ(keys, (std::vector<KeyValue>{album.keys[1], album.keys[0]}));
    EXPECT_EQ(ChildProcesses(), std::vector<pid_t>{});
}

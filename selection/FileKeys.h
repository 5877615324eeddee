// SPDX-License-Identifier: GPL-3.0-or-later
// What the files of the target list can be ordered by: date taken, date modified, size.
#pragma once

#include <QObject>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "FileLayer.h"

namespace ordano {

// What the files of a target list can be ordered by, besides their names.
enum class FileKey { DateTaken, DateModified, Size };

// Nanoseconds since the epoch for the dates, bytes for the size.
using KeyValue = std::int64_t;
// The key of a file that could not be read: after every other.
inline constexpr KeyValue kUnreadKey = std::numeric_limits<KeyValue>::max();

// An EXIF date ("2024:06:15 14:03:27") with its sub-second digits ("042") and its offset from UTC ("+02:00"),
// either of which may be empty; a date without an offset is local time here. nullopt for a blank or
// impossible date.
std::optional<KeyValue> ExifDateTime(std::string_view dateTime, std::string_view subSeconds, std::string_view offset);

// When the photo or video at path was taken, from its own record: EXIF DateTimeOriginal with its
// SubSecTimeOriginal (and OffsetTimeOriginal), for a video the creation time of its container; nullopt
// where the file has none. The file is only read.
std::optional<KeyValue> ReadDateTaken(const std::string& path);

// Shared by whoever waits for a reading and the threads that read.
struct KeyProgress {
    std::atomic<bool> cancelled{false};
    std::atomic<std::size_t> read{0};
};

// The key of each named file of the directory, read side by side on the processors the program may use; a
// file without a date taken counts by its modification time. nullopt once progress.cancelled is set: every
// thread stops after the file it is reading.
std::optional<std::vector<KeyValue>> ReadFileKeys(FileLayer& files, const std::string& directory,
                                                  const std::vector<std::string>& names, FileKey key,
                                                  KeyProgress& progress);

// The indices of keys in the order of their keys; equal keys keep their order.
std::vector<std::size_t> OrderOfKeys(const std::vector<KeyValue>& keys);

// ReadFileKeys on a thread of its own. It tells when it is done on the thread that made it, and can be
// cancelled at any time without waiting for the thread; it is deleted only once that has ended.
class FileKeyReading : public QObject {
    Q_OBJECT
public:
    FileKeyReading(FileLayer& files, std::string directory, std::vector<std::string> names, FileKey key,
                   QObject* parent = nullptr);
    // Cancels the reading and waits for its threads.
    ~FileKeyReading() override;
    FileKeyReading(const FileKeyReading&) = delete;
    FileKeyReading& operator=(const FileKeyReading&) = delete;

    std::size_t total() const { return m_names.size(); }
    std::size_t readCount() const { return m_progress.read.load(std::memory_order_relaxed); }
    void cancel() { m_progress.cancelled = true; }
    bool cancelled() const { return m_progress.cancelled; }
    // The keys once finished; nullopt when cancelled.
    const std::optional<std::vector<KeyValue>>& keys() const { return m_keys; }

signals:
    // The threads have ended, cancelled or not.
    void finished();
    // From the reading's own thread, just before it ends.
    void threadEnded(QPrivateSignal);

private:
    FileLayer& m_files;
    std::string m_directory;
    std::vector<std::string> m_names;
    FileKey m_key;
    KeyProgress m_progress;
    std::optional<std::vector<KeyValue>> m_read;  // by the thread
    std::optional<std::vector<KeyValue>> m_keys;
    std::thread m_thread;
};

}  // namespace ordano

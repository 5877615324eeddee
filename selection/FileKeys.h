// SPDX-License-Identifier: GPL-3.0-or-later
// What the files of the target list can be ordered by: date taken, date modified, size.
#pragma once

#include <QObject>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/FileLayer.h"
#include "core/UniqueFd.h"
#include "selection/DateTaken.h"

namespace ordano {

// What the files of a target list can be ordered by, besides their names.
enum class FileKey { DateTaken, DateModified, Size };

// Where the date reader's program is: beside this program's, else where the package installs it.
std::string DateReaderProgram();
// Reads dates with the given program from now on, wherever this program is (the tests' own build of it).
void UseDateReader(std::string program);

// What reading one file's date taken may take, from the moment it is handed to a date reader; past it the
// file has no date taken. Its memory is bounded in the reader (DateReaderProtocol.h).
inline constexpr std::chrono::milliseconds kDateReadTime{2000};

// Shared by whoever waits for a reading and the threads that read.
class KeyProgress {
public:
    KeyProgress();
    KeyProgress(const KeyProgress&) = delete;
    KeyProgress& operator=(const KeyProgress&) = delete;

    // Stops every thread and date reader at once, whatever file it is reading.
    void cancel();
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }
    // How many files are read so far, and how many of them had no date taken (DateTaken only), so that they
    // count by their modification time, or could not be read at all, so that they come last.
    std::size_t read() const { return m_read.load(std::memory_order_relaxed); }
    std::size_t withoutDateTaken() const { return m_withoutDateTaken.load(std::memory_order_relaxed); }
    std::size_t unread() const { return m_unread.load(std::memory_order_relaxed); }

    // For the threads that read: readable once cancelled.
    int cancelFd() const { return m_cancelFd.get(); }
    void countRead() { m_read.fetch_add(1, std::memory_order_relaxed); }
    void countRead(std::size_t files) { m_read.fetch_add(files, std::memory_order_relaxed); }
    void countWithoutDateTaken() { m_withoutDateTaken.fetch_add(1, std::memory_order_relaxed); }
    void countUnread(std::size_t files = 1) { m_unread.fetch_add(files, std::memory_order_relaxed); }

private:
    std::atomic<bool> m_cancelled{false};
    std::atomic<std::size_t> m_read{0};
    std::atomic<std::size_t> m_withoutDateTaken{0};
    std::atomic<std::size_t> m_unread{0};
    UniqueFd m_cancelFd;
};

// The key of each named file of the directory, read side by side on the processors the program may use; a
// file without a date taken counts by its modification time. Dates taken are read by date reader processes,
// one for each thread, each given at most kDateReadTime for a file and replaced when it takes longer or
// ends; only a regular file is opened, never through a link. nullopt once progress is cancelled: every
// thread stops at once.
[[nodiscard]] std::optional<std::vector<KeyValue>> ReadFileKeys(FileLayer& files, const std::string& directory,
                                                                const std::vector<std::string>& names, FileKey key,
                                                                KeyProgress& progress);

// The indices of keys in the order of their keys; equal keys keep their order.
std::vector<std::size_t> OrderOfKeys(const std::vector<KeyValue>& keys);

// ReadFileKeys on a thread of its own. It tells when it is done on the thread that made it, and can be
// cancelled at any time; its thread and date readers then end at once.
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
    std::size_t readCount() const { return m_progress.read(); }
    void cancel() { m_progress.cancel(); }
    bool cancelled() const { return m_progress.cancelled(); }
    // The keys once finished; nullopt when cancelled.
    const std::optional<std::vector<KeyValue>>& keys() const { return m_keys; }
    // Of the files read, those without a date taken and those that could not be read.
    std::size_t withoutDateTaken() const { return m_progress.withoutDateTaken(); }
    std::size_t unread() const { return m_progress.unread(); }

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
    std::optional<std::vector<KeyValue>> m_read;  // by the thread, until it is joined
    std::optional<std::vector<KeyValue>> m_keys;
    std::thread m_thread;
};

}  // namespace ordano

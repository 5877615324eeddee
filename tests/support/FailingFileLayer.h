// SPDX-License-Identifier: GPL-3.0-or-later
// The real file layer with calls the tests choose to fail.
#pragma once

#include <dirent.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FileLayer.h"

// The real file layer, except that any of its calls can be made to fail, chosen by call and by count, and
// an action can run just before a chosen call, as another program would at the worst moment.
class FailingFileLayer : public ordano::FileLayer {
public:
    enum class Call {
        OpenDirectory,
        ReadDirectory,
        StatAt,
        StatFd,
        StatxAt,
        NameLimit,
        VolumeType,
        RenameNoReplace,
        Link,
        Unlink,
        Rename,
        CreateExclusive,
        CreateOwnFile,
        WriteAt,
        SyncFd,
        SyncVolume,
        LockFile,
        CurrentDirectory,
        RealPath,
        ReadFile,
        OpenFile,
        OpenFileAt,
        ReadAt,
        ChangeMode,
        SetTimes,
        MayWrite,
        Count
    };

    // Calls first, first + 1, ... first + times - 1 of call (counting from 1) fail with error; times 0 fails
    // every one from first on.
    void fail(Call call, int error, int first = 1, int times = 1) { m_failures[index(call)] = {error, first, times}; }
    // The file system lacks the call altogether.
    void refuse(Call call, int error) { fail(call, error, 1, 0); }
    void heal(Call call) { m_failures[index(call)] = {}; }
    // Runs action just before call number n of call.
    void before(Call call, int n, std::function<void()> action) { m_actions[{index(call), n}] = std::move(action); }
    // Runs action just after call number n of call has returned.
    void after(Call call, int n, std::function<void()> action) { m_afterwards[{index(call), n}] = std::move(action); }
    int calls(Call call) const { return m_calls[index(call)]; }

    // Refuses RENAME_NOREPLACE and hard links as FAT-type volumes through FUSE do.
    void refuseNoReplace() { refuse(Call::RenameNoReplace, EINVAL); }
    void refuseLinks() { refuse(Call::Link, EPERM); }

    // The directory read gives no entry's type, as some file systems do.
    bool unknownTypes = false;
    // What fstat reports as a directory's size, when set; a batch chooses by it how to check its names.
    std::optional<off_t> directorySize;
    // What statfs reports as the volume's type, when set.
    std::optional<unsigned long> reportedVolumeType;

    int openDirectoryFd(const std::string& path, int& fd) override {
        return guarded(Call::OpenDirectory, [&] { return FileLayer::openDirectoryFd(path, fd); });
    }
    int readDirectory(int dirfd, const ordano::EntryBatches& take) override {
        return guarded(Call::ReadDirectory, [&] {
            return FileLayer::readDirectory(dirfd, [&](std::vector<ordano::RawEntry>& batch) {
                if (unknownTypes) {
                    for (auto& entry : batch) {
                        entry.type = DT_UNKNOWN;
                    }
                }
                take(batch);
            });
        });
    }
    int statAt(int dirfd, const std::string& name, struct stat& status, bool followLinks) override {
        return guarded(Call::StatAt, [&] { return FileLayer::statAt(dirfd, name, status, followLinks); });
    }
    int statFd(int fd, struct stat& status) override {
        const int error = guarded(Call::StatFd, [&] { return FileLayer::statFd(fd, status); });
        if (error == 0 && directorySize && S_ISDIR(status.st_mode)) {
            status.st_size = *directorySize;
        }
        return error;
    }
    int statxAt(int dirfd, const std::string& name, struct statx& status, Attributes attributes) override {
        return guarded(Call::StatxAt, [&] { return FileLayer::statxAt(dirfd, name, status, attributes); });
    }
    int nameLimit(int dirfd, ordano::NameLimit& limit) override {
        return guarded(Call::NameLimit, [&] { return FileLayer::nameLimit(dirfd, limit); });
    }
    int volumeType(int fd, unsigned long& type) override {
        const int error = guarded(Call::VolumeType, [&] { return FileLayer::volumeType(fd, type); });
        if (error == 0 && reportedVolumeType) {
            type = *reportedVolumeType;
        }
        return error;
    }
    int renameNoReplace(int dirfd, const std::string& from, const std::string& to) override {
        return guarded(Call::RenameNoReplace, [&] { return FileLayer::renameNoReplace(dirfd, from, to); });
    }
    int link(int dirfd, const std::string& from, const std::string& to) override {
        return guarded(Call::Link, [&] { return FileLayer::link(dirfd, from, to); });
    }
    int unlink(int dirfd, const std::string& name) override {
        return guarded(Call::Unlink, [&] { return FileLayer::unlink(dirfd, name); });
    }
    int rename(int dirfd, const std::string& from, const std::string& to) override {
        return guarded(Call::Rename, [&] { return FileLayer::rename(dirfd, from, to); });
    }
    int createExclusive(int dirfd, const std::string& name, int& fd) override {
        return guarded(Call::CreateExclusive, [&] { return FileLayer::createExclusive(dirfd, name, fd); });
    }
    int createOwnFile(int dirfd, const std::string& name, int& fd) override {
        return guarded(Call::CreateOwnFile, [&] { return FileLayer::createOwnFile(dirfd, name, fd); });
    }
    int writeAt(int fd, std::string_view bytes, off_t offset) override {
        return guarded(Call::WriteAt, [&] { return FileLayer::writeAt(fd, bytes, offset); });
    }
    int syncFd(int fd) override {
        return guarded(Call::SyncFd, [&] { return FileLayer::syncFd(fd); });
    }
    int syncVolume(int fd) override {
        return guarded(Call::SyncVolume, [&] { return FileLayer::syncVolume(fd); });
    }
    int lockFile(int fd) override {
        return guarded(Call::LockFile, [&] { return FileLayer::lockFile(fd); });
    }
    int currentDirectory(std::string& path) override {
        return guarded(Call::CurrentDirectory, [&] { return FileLayer::currentDirectory(path); });
    }
    int realPath(const std::string& path, std::string& resolved) override {
        return guarded(Call::RealPath, [&] { return FileLayer::realPath(path, resolved); });
    }
    int readFile(const std::string& path, std::string& content) override {
        return guarded(Call::ReadFile, [&] { return FileLayer::readFile(path, content); });
    }

    int openFile(const std::string& path, int& fd) override {
        return guarded(Call::OpenFile, [&] { return FileLayer::openFile(path, fd); });
    }
    int openFileAt(int dirfd, const std::string& name, int& fd) override {
        return guarded(Call::OpenFileAt, [&] { return FileLayer::openFileAt(dirfd, name, fd); });
    }
    int readAt(int fd, std::string& bytes, off_t offset, std::size_t size) override {
        return guarded(Call::ReadAt, [&] { return FileLayer::readAt(fd, bytes, offset, size); });
    }
    int changeMode(int fd, mode_t mode) override {
        return guarded(Call::ChangeMode, [&] { return FileLayer::changeMode(fd, mode); });
    }
    int setTimesAt(int dirfd, const std::string& name, time_t time) override {
        return guarded(Call::SetTimes, [&] { return FileLayer::setTimesAt(dirfd, name, time); });
    }
    int mayWrite(int dirfd) override {
        return guarded(Call::MayWrite, [&] { return FileLayer::mayWrite(dirfd); });
    }

private:
    template <class Real>
    int guarded(Call call, Real real) {
        if (const int error = enter(call)) {
            return error;
        }
        const int result = real();
        if (const auto action = m_afterwards.find({index(call), m_calls[index(call)]}); action != m_afterwards.end()) {
            action->second();
        }
        return result;
    }

    struct Failure {
        int error = 0;
        int first = 0;
        int times = 0;
    };
    static std::size_t index(Call call) { return static_cast<std::size_t>(call); }

    // Counts the call; its error when it is to fail, else 0.
    int enter(Call call) {
        const int n = ++m_calls[index(call)];
        if (const auto action = m_actions.find({index(call), n}); action != m_actions.end()) {
            action->second();
        }
        const Failure& failure = m_failures[index(call)];
        const bool failing =
            failure.error != 0 && n >= failure.first && (failure.times == 0 || n < failure.first + failure.times);
        return failing ? failure.error : 0;
    }

    // Counted from several threads where a large batch spreads its work.
    std::array<std::atomic<int>, static_cast<std::size_t>(Call::Count)> m_calls{};
    std::array<Failure, static_cast<std::size_t>(Call::Count)> m_failures{};
    std::map<std::pair<std::size_t, int>, std::function<void()>> m_actions;
    std::map<std::pair<std::size_t, int>, std::function<void()>> m_afterwards;
};

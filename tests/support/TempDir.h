// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh temporary directory for each test.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// A fresh directory under $TMPDIR, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != 0 ? base : "/tmp") + "/ordano-test-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        m_path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

    // Creates a file holding its own name, so that a test can tell which file ended up where.
    void touch(const std::string& name) const { touchAt(m_path, name); }
    static void touchAt(const std::string& directory, const std::string& name) {
        const int fd = ::open((directory + "/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, name.data(), name.size()) != static_cast<ssize_t>(name.size())) {
            throw std::runtime_error("cannot create " + name);
        }
        ::close(fd);
    }
    // Writes content into the file, made if it is missing, as an editor that saves in place does.
    void write(const std::string& name, const std::string& content) const {
        const int fd = ::open(file(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size())) {
            throw std::runtime_error("cannot write " + name);
        }
        ::close(fd);
    }
    void mkdir(const std::string& name) const { std::filesystem::create_directory(file(name)); }

    std::string contentOf(const std::string& name) const { return contentAt(m_path, name); }
    static std::string contentAt(const std::string& directory, const std::string& name) {
        std::string content;
        const int fd = ::open((directory + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return "<missing>";
        }
        char buffer[256];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
            content.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        return content;
    }

    // The names in the directory, sorted bytewise.
    std::vector<std::string> names() const { return namesAt(m_path); }
    static std::vector<std::string> namesAt(const std::string& directory) {
        std::vector<std::string> result;
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            result.push_back(entry.path().filename().native());
        }
        std::sort(result.begin(), result.end());
        return result;
    }

private:
    std::string m_path;
};

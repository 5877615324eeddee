// SPDX-License-Identifier: GPL-3.0-or-later
// The tests run a second time with TMPDIR on tmpfs (/dev/shm). A build machine may give no writable one: then
// every test of that run skips, saying so, instead of failing where it makes its first directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

class TemporaryDirectoryCheck : public ::testing::Environment {
public:
    void SetUp() override {
        const char* base = std::getenv("TMPDIR");
        if (base == nullptr || *base == 0) {
            return;
        }
        std::string pattern = std::string(base) + "/ordano-test-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) {
            ::rmdir(pattern.c_str());
            return;
        }
        const std::string why = std::string("needs a mount: a writable file system at TMPDIR=") + base +
                                ", which cannot take a directory here: " + std::strerror(errno);
        std::printf("%s\n", why.c_str());
        GTEST_SKIP() << why;
    }
};

[[maybe_unused]] const ::testing::Environment* const kCheck =
    ::testing::AddGlobalTestEnvironment(new TemporaryDirectoryCheck);

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The name rules under a Turkish locale, whose i has the capital İ and whose I the small ı: names fold as the
// volume folds them, whatever the locale says.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cwctype>
#include <filesystem>
#include <locale>
#include <string>
#include <vector>

#include "core/BatchRenamer.h"
#include "core/CaseFold.h"
#include "tests/support/ExfatVolume.h"
#include "tests/support/FailingFileLayer.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TempDir.h"

using Names = std::vector<std::string>;

namespace {

const std::string kDotlessI = "\xc4\xb1";  // ı
const std::string kDottedI = "\xc4\xb0";   // İ

class TurkishCaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = std::setlocale(LC_ALL, nullptr);
        // setup.sh makes the locale, and its test run fails on any skip but a refused mount; a package build
        // on a machine without it skips, saying so.
        if (std::setlocale(LC_ALL, "tr_TR.UTF-8") == nullptr) {
            GTEST_SKIP() << "needs the tr_TR.UTF-8 locale, which this machine has not generated";
        }
        std::locale::global(std::locale("tr_TR.UTF-8"));
        // The locale's own rule, which the names must not follow.
        ASSERT_EQ(std::towupper(L'i'), static_cast<std::wint_t>(0x130));
    }
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, m_saved.c_str());
    }

private:
    std::string m_saved;
};

// Every pair of the four letters: i and I are one, ı and İ each stay themselves.
const struct {
    std::string a;
    std::string b;
    bool same;
} kPairs[] = {
    {"i", "I", true},       {"i", kDottedI, false},       {"I", kDotlessI, false},      {"i", kDotlessI, false},
    {"I", kDottedI, false}, {kDotlessI, kDottedI, false}, {kDotlessI, kDotlessI, true}, {kDottedI, kDottedI, true},
};

}  // namespace

TEST_F(TurkishCaseTest, TheLettersFoldAsEverywhere) {
    for (const auto& pair : kPairs) {
        EXPECT_EQ(ordano::FoldCase("x" + pair.a + ".jpg") == ordano::FoldCase("x" + pair.b + ".jpg"), pair.same)
            << pair.a << " " << pair.b;
    }
    EXPECT_EQ(ordano::FoldCase("image.jpg"), "IMAGE.JPG");
}

// What the volume takes for one name, the rules take for one, and a batch renames beside a name the volume
// keeps apart.
TEST_F(TurkishCaseTest, TheLettersFoldAsAnExfatVolumeFoldsThem) {
    ExfatVolume volume;
    if (!volume.mounted()) {
        std::printf("%s%s\n", ExfatVolume::kSkipMarker, volume.why().c_str());
        GTEST_SKIP() << ExfatVolume::kSkipMarker << volume.why();
    }
    for (const auto& pair : kPairs) {
        const std::string dir = volume.file("pair");
        std::filesystem::create_directory(dir);
        TempDir::touchAt(dir, "x" + pair.a);
        EXPECT_EQ(std::filesystem::exists(dir + "/x" + pair.b), pair.same) << pair.a << " " << pair.b;
        EXPECT_EQ(ordano::FoldCase("x" + pair.a) == ordano::FoldCase("x" + pair.b), pair.same)
            << pair.a << " " << pair.b;
        std::filesystem::remove_all(dir);
    }

    const std::string work = volume.file("work");
    std::filesystem::create_directory(work);
    for (const std::string& name : Names{kDotlessI + "MG0001.jpg", "a.jpg", "b.jpg"}) {
        TempDir::touchAt(work, name);
    }
    ordano::BatchRequest request{"IMG", "0001", "1", "*", work, {"a.jpg", "b.jpg"}, {}};
    FailingFileLayer files;
    ShownMessages messages;
    const ordano::BatchResult result = RunShown(request, files, messages);
    EXPECT_EQ(result.renamed, 2u);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
    EXPECT_EQ(TempDir::namesAt(work), (Names{"IMG0001.jpg", "IMG0002.jpg", kDotlessI + "MG0001.jpg"}));
    EXPECT_EQ(TempDir::contentAt(work, "IMG0001.jpg"), "a.jpg");
    EXPECT_EQ(TempDir::contentAt(work, kDotlessI + "MG0001.jpg"), kDotlessI + "MG0001.jpg");
}

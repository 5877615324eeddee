// SPDX-License-Identifier: GPL-3.0-or-later
// The natural order of names and its keys.
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <clocale>
#include <random>

#include "selection/NaturalOrder.h"

using namespace Qt::StringLiterals;

namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

class NaturalOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }
};

struct Pair {
    const char16_t* a;
    const char16_t* b;
    int expected;
};

TEST_F(NaturalOrderTest, ComparesPairsAsAPersonReads) {
    const Pair cases[] = {
        {u"img2", u"img10", -1},                                    // digit runs by value
        {u"img10", u"img9", 1},                                     //
        {u"a2b10", u"a2b9", 1},                                     // every run counts, not only the first
        {u"x99999999999999999999", u"x100000000000000000000", -1},  // longer than any integer type
        {u"Photo", u"photo2", -1},                                  // case-insensitive: a prefix comes first
        {u"apple", u"Banana", -1},                                  // letters before case
        {u"ÄRGER", u"ärger2", -1},                                  // folding beyond ASCII
        {u"a01", u"a1", -1},                                        // equal values: the exact text decides
        {u"a1", u"a01", 1},                                         //
        {u"A1", u"a1", -1},                                         // equal but for case: the exact text decides
        {u"a1", u"a1", 0},                                          // only the same text is equal
        {u"a", u"a0", -1},                                          // a shorter name first
        {u"a 1", u"a1", -1},                                        // a blank is a character like any other
        {u"file.txt", u"file1.txt", -1},                            // "." sorts before digits
        {u"file_1", u"file1", 1},                                   // "_" sorts after digits
        {u"\U0001F600", u"\U0001F601", -1},                         // code points beyond the BMP
    };
    for (const Pair& c : cases) {
        const QString a = QString::fromUtf16(c.a);
        const QString b = QString::fromUtf16(c.b);
        EXPECT_EQ(sign(ordano::NaturalCompare(a, b)), c.expected) << a.toStdString() << " vs " << b.toStdString();
        EXPECT_EQ(sign(ordano::NaturalCompare(b, a)), -c.expected) << b.toStdString() << " vs " << a.toStdString();
    }
}

TEST_F(NaturalOrderTest, SortsAShuffledListIntoOneTotalOrder) {
    const QStringList expected{u"a"_s,    u"A1"_s, u"a01"_s, u"a1"_s,       u"a2"_s,        u"a010"_s,    u"a10"_s,
                               u"a10b"_s, u"B"_s,  u"b"_s,   u"img2.jpg"_s, u"IMG10.jpg"_s, u"img010x"_s, u"z"_s};
    QStringList names = expected;
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::shuffle(names.begin(), names.end(), random);
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return ordano::NaturalCompare(a, b) < 0; });
        ASSERT_EQ(names, expected);
    }
}

TEST_F(NaturalOrderTest, IsTransitiveAcrossMixedNames) {
    const QStringList names{u"a"_s,  u"a0"_s,  u"a00"_s, u"a0b"_s, u"a.b"_s, u"a b"_s, u"aB"_s, u"ab"_s,
                            u"a9"_s, u"a09"_s, u"a10"_s, u"A10"_s, u"a_"_s,  u"9"_s,   u"10"_s, u"é"_s};
    for (const QString& x : names) {
        for (const QString& y : names) {
            for (const QString& z : names) {
                if (ordano::NaturalCompare(x, y) < 0 && ordano::NaturalCompare(y, z) < 0) {
                    EXPECT_LT(ordano::NaturalCompare(x, z), 0)
                        << x.toStdString() << " " << y.toStdString() << " " << z.toStdString();
                }
            }
        }
    }
}

// The sort keys stand in for NaturalCompare: bytewise they give its order, and equal keys only where the exact
// text decides. Every ordered pair of a corpus with the traps of the comparison: digit runs of any length and
// with leading zeros, a digit against characters below and above the digits, case beyond ASCII, code points
// beyond the BMP and a lone surrogate.
TEST_F(NaturalOrderTest, SortKeysOrderAsTheComparisonDoes) {
    QStringList names{u""_s,      u"a"_s,        u"A"_s,          u"a0"_s,         u"a00"_s,    u"a000001"_s,
                      u"a1"_s,    u"a01"_s,      u"A1"_s,         u"a1b"_s,        u"a01b"_s,   u"a1c"_s,
                      u"a2"_s,    u"a9"_s,       u"a10"_s,        u"a010"_s,       u"a99"_s,    u"a100"_s,
                      u"a.b"_s,   u"a b"_s,      u"a/"_s,         u"a:"_s,         u"a/z"_s,    u"a:z"_s,
                      u"a:0"_s,   u"a_"_s,       u"a~"_s,         u"aB"_s,         u"ab"_s,     u"9"_s,
                      u"10"_s,    u"é"_s,        u"É1"_s,         u"e"_s,          u"ß"_s,      u"ss"_s,
                      u"ÄRGER"_s, u"ärger2"_s,   u"\U0001F600"_s, u"\U0001F601"_s, u"\uFFFF"_s, u"x\uFF11"_s,
                      u"x1"_s,    u"img2.jpg"_s, u"IMG10.jpg"_s};
    names.push_back(u"x"_s + QChar(0xD800));           // a lone high surrogate
    names.push_back(u"x"_s + QChar(0xD800) + u"1"_s);  //
    names.push_back(u"n"_s + QString(300, u'7'));      // a run of more than 255 digits
    names.push_back(u"n"_s + QString(299, u'9'));      //
    names.push_back(u"n"_s + QString(3, u'0') + QString(300, u'7'));
    names.push_back(u"n"_s + QString(254, u'8'));
    names.push_back(u"n"_s + QString(255, u'1'));
    const auto keyOf = [](const QString& name) {
        std::string key;
        ordano::AppendNaturalKey(name, key);
        return key;
    };
    for (const QString& a : names) {
        const std::string keyA = keyOf(a);
        if (std::all_of(a.begin(), a.end(), [](QChar c) { return c.unicode() < 0x80; })) {
            std::string ascii;
            ordano::AppendNaturalKeyOfAscii(a.toStdString(), ascii);
            EXPECT_EQ(ascii, keyA) << a.toStdString();
        }
        for (const QString& b : names) {
            const int byKeys = sign(keyA.compare(keyOf(b)));
            const int expected = sign(ordano::NaturalCompare(a, b));
            EXPECT_EQ(byKeys != 0 ? byKeys : sign(a.compare(b)), expected)
                << a.toStdString() << " vs " << b.toStdString();
        }
    }
}

}  // namespace

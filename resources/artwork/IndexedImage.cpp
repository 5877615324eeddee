// SPDX-License-Identifier: GPL-3.0-or-later
// Reduction of a picture to an indexed one of 256 colours.
#include "resources/artwork/IndexedImage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <vector>

namespace ordano::artwork {

namespace {

// One distinct colour and how many pixels have it.
struct Sample {
    QRgb rgb;
    qint64 count;
};

int channel(QRgb rgb, std::size_t c) {
    return c == 0 ? qRed(rgb) : c == 1 ? qGreen(rgb) : qBlue(rgb);
}

// A box of samples in colour space: samples[begin, end).
struct Box {
    std::size_t begin;
    std::size_t end;
    qint64 weight;
    std::size_t widestChannel;
    int range;
};

// Since range starts at -1, a box of a single colour still gets range 0 and channel 0; on a tie
// the lower channel stays the widest.
Box makeBox(const std::vector<Sample>& samples, std::size_t begin, std::size_t end) {
    std::array<int, 3> low{255, 255, 255};
    std::array<int, 3> high{0, 0, 0};
    qint64 weight = 0;
    for (std::size_t i = begin; i < end; ++i) {
        for (std::size_t c = 0; c < 3; ++c) {
            low[c] = std::min(low[c], channel(samples[i].rgb, c));
            high[c] = std::max(high[c], channel(samples[i].rgb, c));
        }
        weight += samples[i].count;
    }
    Box box{begin, end, weight, 0, -1};
    for (std::size_t c = 0; c < 3; ++c) {
        if (high[c] - low[c] > box.range) {
            box.range = high[c] - low[c];
            box.widestChannel = c;
        }
    }
    return box;
}

// The mean of each channel weighted by pixel count, rounded to nearest by adding half the weight.
// A value of 10 on three pixels and 21 on one gives (51 + 2) / 4 = 13. The weight must not be 0,
// which holds as each box keeps at least one sample and each count comes from a pixel seen.
QRgb average(const std::vector<Sample>& samples, const Box& box) {
    std::array<qint64, 3> sum{0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (std::size_t c = 0; c < 3; ++c) {
            sum[c] += channel(samples[i].rgb, c) * samples[i].count;
        }
    }
    const auto mean = [&](std::size_t c) { return int((sum[c] + box.weight / 2) / box.weight); };
    return qRgb(mean(0), mean(1), mean(2));
}

// The boxes always partition samples, so sorting within one leaves the others intact; the vector
// is taken by value because it is reordered. Returns fewer colours than asked when no box can be
// split further.
std::vector<QRgb> medianCut(std::vector<Sample> samples, int colours) {
    std::vector<QRgb> palette;
    if (samples.empty() || colours <= 0) {
        return palette;
    }
    std::vector<Box> boxes{makeBox(samples, 0, samples.size())};
    while (boxes.size() < static_cast<std::size_t>(colours)) {
        // Split the box whose spread, weighted by the pixels it holds, is largest.
        auto target = boxes.end();
        double best = 0;
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            const double score = double(it->range) * double(it->weight);
            if (it->end - it->begin > 1 && score > best) {
                best = score;
                target = it;
            }
        }
        if (target == boxes.end()) {
            break;
        }
        // Copied because the slot target points at is overwritten before box.end is used for the
        // second half.
        const Box box = *target;
        const std::size_t c = box.widestChannel;
        // Ties on the channel are ordered by the whole colour, so the order, and with it the
        // palette, does not depend on how std::sort treats equal elements.
        std::sort(samples.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  samples.begin() + static_cast<std::ptrdiff_t>(box.end), [c](const Sample& a, const Sample& b) {
                      return channel(a.rgb, c) != channel(b.rgb, c) ? channel(a.rgb, c) < channel(b.rgb, c)
                                                                    : a.rgb < b.rgb;
                  });
        // Cuts after the sample at which half the weight is reached: counts 1, 5, 2 weigh 8, and 1
        // + 5 passes 4, so two samples go left. The loop stops short of the last sample, so with
        // counts 1, 1, 8 the right half still gets the 8.
        qint64 half = 0;
        std::size_t split = box.begin + 1;
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            half += samples[i].count;
            split = i + 1;
            if (half * 2 >= box.weight) {
                break;
            }
        }
        *target = makeBox(samples, box.begin, split);
        // Comes last because push_back may reallocate boxes and invalidate target.
        boxes.push_back(makeBox(samples, split, box.end));
    }
    for (const Box& box : boxes) {
        palette.push_back(average(samples, box));
    }
    return palette;
}

// A squared distance that weights green most and red least. Its largest value, 9 * 255 * 255 =
// 585225, fits an int.
int distance(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return 2 * r * r + 4 * g * g + 3 * bl * bl;
}

}  // namespace

// Reserved colours take the first palette entries in their given order, duplicates dropped, and
// the picture's other colours share what is left. Each distinct colour is then matched to the
// palette once, and the pixels are only looked up.
QImage ToIndexed8(const QImage& picture, const QList<QRgb>& reserved) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, qint64> histogram;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // The alpha byte is forced to 0xff so that colours compare equal to palette entries,
            // which are all opaque.
            ++histogram[line[x] | 0xff000000u];
        }
    }

    std::vector<QRgb> palette;
    for (QRgb colour : reserved) {
        if (std::find(palette.begin(), palette.end(), colour | 0xff000000u) == palette.end()) {
            palette.push_back(colour | 0xff000000u);
        }
    }
    std::vector<Sample> rest;
    for (const auto& [colour, count] : histogram) {
        if (std::find(palette.begin(), palette.end(), colour) == palette.end()) {
            rest.push_back({colour, count});
        }
    }
    // Zero or less when the reserved colours fill the table; medianCut then adds nothing, and the
    // resize below cuts any excess.
    const int free = 256 - int(palette.size());
    if (int(rest.size()) <= free) {
        for (const Sample& sample : rest) {
            palette.push_back(sample.rgb);
        }
    } else {
        for (QRgb colour : medianCut(rest, free)) {
            palette.push_back(colour);
        }
    }
    // Black fills the unused tail, so the search below can run over all 256 entries.
    palette.resize(256, qRgb(0, 0, 0));

    std::map<QRgb, uchar> nearest;
    for (const auto& entry : histogram) {
        const QRgb colour = entry.first;
        std::size_t best = 0;
        for (std::size_t i = 1; i < 256; ++i) {
            // The strict comparison keeps the lowest index among equals, so a reserved colour maps
            // to its own entry even if an averaged or filler colour further on is the same.
            if (distance(colour, palette[i]) < distance(colour, palette[best])) {
                best = i;
            }
        }
        nearest[colour] = uchar(best);
    }

    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    // The rows' padding goes into the bitmap as it is, so it is cleared for the same file on every run.
    std::memset(indexed.bits(), 0, static_cast<std::size_t>(indexed.sizeInBytes()));
    indexed.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // Needs the same mask as the histogram: operator[] would give index 0 for a key it
            // does not hold.
            out[x] = nearest[in[x] | 0xff000000u];
        }
    }
    return indexed;
}

}  // namespace ordano::artwork

// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the date taken of photos and movies through Exiv2; run only in the date reader's own process.
#include "selection/DateTaken.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exiv2/basicio.hpp>
#include <exiv2/bmffimage.hpp>
#include <exiv2/error.hpp>
#include <exiv2/exif.hpp>
#include <exiv2/image.hpp>
#include <exiv2/quicktimevideo.hpp>
#include <exiv2/xmp_exiv2.hpp>
#include <limits>
#include <mutex>

namespace ordano {

namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
// A movie header counts seconds from 1904-01-01 UTC.
constexpr std::int64_t kMovieEpochToUnix = 2'082'844'800;

// Once per process, before any thread reads: the XMP toolkit must be set up on one thread, the BMFF
// formats (HEIF, CR3) are read only when asked for, and the library's warnings about odd files stay quiet.
void prepareExiv2() {
    static std::once_flag once;
    static std::mutex xmpLock;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize(
            [](void* data, bool lock) {
                auto* mutex = static_cast<std::mutex*>(data);
                if (lock) {
                    mutex->lock();
                } else {
                    mutex->unlock();
                }
            },
            &xmpLock);
        Exiv2::enableBMFF(true);
    });
}

class Digits {
public:
    explicit Digits(std::string_view text) : m_text(text) {}
    bool atEnd() const { return m_pos >= m_text.size(); }
    std::string_view rest() const { return m_text.substr(std::min(m_pos, m_text.size())); }
    bool next(char c) {
        if (!atEnd() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool nextOf(std::string_view choices) {
        if (!atEnd() && choices.find(m_text[m_pos]) != std::string_view::npos) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // Exactly count digits, as a number; -1 when they are not there.
    int number(std::size_t count) {
        int value = 0;
        for (std::size_t i = 0; i < count; ++i, ++m_pos) {
            if (atEnd() || m_text[m_pos] < '0' || m_text[m_pos] > '9') {
                return -1;
            }
            value = value * 10 + (m_text[m_pos] - '0');
        }
        return value;
    }
    // A run of digits as a fraction of a second, in nanoseconds (digits past the ninth dropped).
    std::int64_t fraction() {
        std::int64_t nanos = 0;
        std::int64_t scale = kNanosPerSecond;
        while (!atEnd() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') {
            if (scale > 1) {
                scale /= 10;
                nanos += (m_text[m_pos] - '0') * scale;
            }
            ++m_pos;
        }
        return nanos;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "+02:00", "-0530", "Z": seconds ahead of UTC; nullopt for anything else.
std::optional<int> offsetSeconds(std::string_view text) {
    Digits digits(text);
    if (digits.next('Z')) {
        return digits.atEnd() ? std::optional<int>(0) : std::nullopt;
    }
    const bool ahead = digits.next('+');
    if (!ahead && !digits.next('-')) {
        return std::nullopt;
    }
    const int hours = digits.number(2);
    digits.next(':');
    const int minutes = digits.number(2);
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || !digits.atEnd()) {
        return std::nullopt;
    }
    return (ahead ? 1 : -1) * (hours * 3600 + minutes * 60);
}

// How far local time here is ahead of UTC at a civil time, given in seconds as if it were UTC. The zone tables
// are behind a lock, so each thread keeps the answer for the last hour it asked about: a burst of photos asks
// once. (An hour in which the clocks change may take the offset of its other part.)
long localOffset(std::int64_t civil) {
    thread_local std::int64_t knownHour = std::numeric_limits<std::int64_t>::min();
    thread_local long knownOffset = 0;
    const std::int64_t hour = civil >= 0 ? civil / 3600 : (civil - 3599) / 3600;
    if (hour != knownHour) {
        const auto offsetAt = [](std::int64_t seconds) {
            const auto time = static_cast<std::time_t>(seconds);
            std::tm local{};
            return ::localtime_r(&time, &local) != nullptr ? local.tm_gmtoff : 0L;
        };
        // The offset at the moment the civil time would be in UTC, then at the moment it is.
        knownOffset = offsetAt(civil - offsetAt(civil));
        knownHour = hour;
    }
    return knownOffset;
}

std::optional<std::string> textOf(const Exiv2::ExifData& exif, const Exiv2::ExifKey& key) {
    const auto found = exif.findKey(key);
    if (found == exif.end()) {
        return std::nullopt;
    }
    return found->toString();
}

std::optional<KeyValue> photoDate(const Exiv2::ExifData& exif, const Exiv2::XmpData& xmp) {
    static const Exiv2::ExifKey original("Exif.Photo.DateTimeOriginal");
    // TIFF/EP puts it in the first directory.
    static const Exiv2::ExifKey originalInImage("Exif.Image.DateTimeOriginal");
    static const Exiv2::ExifKey subSeconds("Exif.Photo.SubSecTimeOriginal");
    static const Exiv2::ExifKey offset("Exif.Photo.OffsetTimeOriginal");
    if (!exif.empty()) {
        std::optional<std::string> date = textOf(exif, original);
        if (!date) {
            date = textOf(exif, originalInImage);
        }
        if (date) {
            if (const auto taken =
                    ExifDateTime(*date, textOf(exif, subSeconds).value_or(""), textOf(exif, offset).value_or(""))) {
                return taken;
            }
        }
    }
    // The same record where a format keeps it as XMP only: "2024-06-15T14:03:27.042+02:00".
    static const Exiv2::XmpKey xmpOriginal("Xmp.exif.DateTimeOriginal");
    if (const auto found = xmp.findKey(xmpOriginal); found != xmp.end()) {
        return ExifDateTime(found->toString(), "", "");
    }
    return std::nullopt;
}

std::optional<std::uint64_t> xmpNumber(const Exiv2::XmpData& xmp, const char* key) {
    const auto found = xmp.findKey(Exiv2::XmpKey(key));
    if (found == xmp.end()) {
        return std::nullopt;
    }
    const std::string text = found->toString();
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || value > (std::numeric_limits<std::uint64_t>::max() - 9) / 10) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return text.empty() ? std::nullopt : std::optional<std::uint64_t>(value);
}

// The creation time of the movie header, which is UTC; zero means it was never set.
std::optional<KeyValue> movieDate(const Exiv2::XmpData& xmp) {
    std::optional<std::uint64_t> created = xmpNumber(xmp, "Xmp.video.DateUTC");
    if (!created) {
        return std::nullopt;
    }
    // A header of version 1 holds 64-bit times, which the library reads as two 32-bit fields: the upper half
    // as the creation time and the lower half as the modification time.
    if (xmpNumber(xmp, "Xmp.video.MovieHeaderVersion") == 1u) {
        const std::optional<std::uint64_t> lower = xmpNumber(xmp, "Xmp.video.ModificationDate");
        if (!lower || *created > 0xffffffffu || *lower > 0xffffffffu) {
            return std::nullopt;
        }
        created = *created << 32 | *lower;
    }
    constexpr std::uint64_t kLatest = std::numeric_limits<KeyValue>::max() / kNanosPerSecond + kMovieEpochToUnix;
    if (*created == 0 || *created > kLatest) {
        return std::nullopt;
    }
    return (static_cast<KeyValue>(*created) - kMovieEpochToUnix) * kNanosPerSecond;
}

}  // namespace

std::optional<KeyValue> ExifDateTime(std::string_view dateTime, std::string_view subSeconds, std::string_view offset) {
    Digits digits(trimmed(dateTime));
    const int year = digits.number(4);
    const bool dateSeparator = digits.nextOf(":-");
    const int month = digits.number(2);
    digits.nextOf(":-");
    const int day = digits.number(2);
    const bool timeSeparator = digits.nextOf(" T");
    const int hour = digits.number(2);
    digits.next(':');
    const int minute = digits.number(2);
    // Seconds may be missing in XMP.
    const int second = digits.next(':') ? digits.number(2) : 0;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    if (!dateSeparator || !timeSeparator || year <= 0 || month < 0 || day < 0 || !date.ok() || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    std::int64_t nanos = 0;
    if (digits.next('.')) {
        nanos = digits.fraction();
    } else if (const std::string_view sub = trimmed(subSeconds); !sub.empty()) {
        Digits subDigits(sub);
        nanos = subDigits.fraction();
        if (!subDigits.atEnd()) {
            nanos = 0;
        }
    }
    std::optional<int> ahead;
    if (!digits.atEnd()) {
        // XMP's own zone.
        ahead = offsetSeconds(digits.rest());
        if (!ahead) {
            return std::nullopt;
        }
    } else if (const std::string_view zone = trimmed(offset); !zone.empty()) {
        ahead = offsetSeconds(zone);
    }
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    const std::int64_t civil = ((days * 24 + hour) * 60 + minute) * 60 + second;
    const std::int64_t seconds = civil - (ahead ? *ahead : localOffset(civil));
    if (seconds > std::numeric_limits<KeyValue>::max() / kNanosPerSecond - 1 ||
        seconds < std::numeric_limits<KeyValue>::min() / kNanosPerSecond + 1) {
        return std::nullopt;
    }
    return seconds * kNanosPerSecond + nanos;
}

// The library's 0.27 series hands its objects over in std::auto_ptr, and marks its movie reader as deprecated.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

std::optional<KeyValue> ReadDateTaken(const std::string& path) {
    prepareExiv2();
    try {
        // A FileIo reads the path as a file, whatever it looks like, and opens it for reading only.
        auto image = Exiv2::ImageFactory::open(Exiv2::BasicIo::AutoPtr(new Exiv2::FileIo(path)));
        if (image.get() == nullptr) {
            return std::nullopt;
        }
        image->readMetadata();
        if (const auto taken = photoDate(image->exifData(), image->xmpData())) {
            return taken;
        }
        if (image->imageType() == Exiv2::ImageType::qtime) {
            return movieDate(image->xmpData());
        }
        if (image->imageType() == Exiv2::ImageType::bmff) {
            // An MP4 or 3GP movie comes as a BMFF image, which tells nothing of its movie header: it is read
            // again as a QuickTime movie.
            image.reset();
            Exiv2::QuickTimeVideo movie(Exiv2::BasicIo::AutoPtr(new Exiv2::FileIo(path)));
            movie.readMetadata();
            return movieDate(movie.xmpData());
        }
    } catch (const std::exception&) {
        // Not a format the library knows, or a damaged file: it has no date taken.
    }
    return std::nullopt;
}

#pragma GCC diagnostic pop

}  // namespace ordano

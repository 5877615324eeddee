// SPDX-License-Identifier: GPL-3.0-or-later
// The date a photo or a movie was taken, from its own record. Exiv2 reads it, and so this is linked only into
// the date reader, a process of its own that the program can stop (FileKeys.h): a hostile file may make the
// library loop for hours or take all memory.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ordano {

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

}  // namespace ordano

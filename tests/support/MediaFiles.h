// SPDX-License-Identifier: GPL-3.0-or-later
// Photos and movies the tests make, with the dates they record.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <exiv2/exiv2.hpp>
#include <stdexcept>
#include <string>

#include "selection/FileKeys.h"

// Small real photos and movies, made by the tests, with the dates their formats record.
namespace media {

#ifdef ORDANO_DATE_READER
// Dates are read by the date reader of this build, wherever the test runs.
inline const bool kThisBuildsDateReader = (ordano::UseDateReader(ORDANO_DATE_READER), true);
#endif

// A 1 x 1 grey baseline JPEG without metadata.
inline std::string Jpeg() {
    std::string jpeg("\xff\xd8", 2);
    jpeg += std::string("\xff\xdb\x00\x43\x00", 5) + std::string(64, '\x01');         // quantisation, all ones
    jpeg += std::string("\xff\xc0\x00\x0b\x08\x00\x01\x00\x01\x01\x01\x11\x00", 13);  // 1 x 1, one component
    // One code each: a DC difference of 0, and the end of block.
    for (const char table : {'\x00', '\x10'}) {
        jpeg += std::string("\xff\xc4\x00\x14", 4) + table + '\x01' + std::string(15, '\x00') + '\x00';
    }
    jpeg += std::string("\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00", 10);
    jpeg += std::string("\x3f\xff\xd9", 3);  // the two codes, padded with ones; the end
    return jpeg;
}

// A 1 x 1 grey uncompressed TIFF without metadata.
inline std::string Tiff() {
    std::string tiff("II*\0\x08\0\0\0", 8);
    const std::uint16_t tags[][3] = {{256, 3, 1}, {257, 3, 1}, {258, 3, 8}, {259, 3, 1}, {262, 3, 1},
                                     {273, 4, 0}, {277, 3, 1}, {278, 3, 1}, {279, 4, 1}};
    const auto little = [&tiff](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            tiff += static_cast<char>(value >> (8 * i) & 0xff);
        }
    };
    constexpr std::uint32_t kEntries = std::size(tags);
    little(kEntries, 2);
    for (const auto& tag : tags) {
        little(tag[0], 2);
        little(tag[1], 2);
        little(1, 4);
        little(tag[0] == 273 ? 8 + 2 + 12 * kEntries + 4 : tag[2], 4);  // the strip follows the directory
    }
    little(0, 4);
    return tiff + '\x80';
}

// A 1 x 1 lossless WebP without metadata.
inline std::string WebP() {
    return std::string("RIFF\x1a\0\0\0WEBPVP8L\x0d\0\0\0\x2f\0\0\0\x10\x07\x10\x11\x11\x88\x88\xfe\x07\0", 34);
}

inline Exiv2::ExifData ExifDate(const std::string& dateTime, const std::string& subSeconds, const std::string& offset) {
    Exiv2::ExifData exif;
    exif["Exif.Photo.DateTimeOriginal"] = dateTime;
    if (!subSeconds.empty()) {
        exif["Exif.Photo.SubSecTimeOriginal"] = subSeconds;
    }
    if (!offset.empty()) {
        exif["Exif.Photo.OffsetTimeOriginal"] = offset;
    }
    return exif;
}

inline std::string BytesOf(Exiv2::BasicIo& io) {
    io.open();
    std::string bytes(static_cast<std::size_t>(io.size()), '\0');
    io.read(reinterpret_cast<Exiv2::byte*>(bytes.data()), static_cast<long>(bytes.size()));
    io.close();
    return bytes;
}

// image (JPEG, PNG, TIFF or WebP) with EXIF DateTimeOriginal ("2024:06:15 14:03:27") and, where given,
// SubSecTimeOriginal ("042") and OffsetTimeOriginal ("+02:00").
inline std::string WithDateTaken(const std::string& image, const std::string& dateTime,
                                 const std::string& subSeconds = "", const std::string& offset = "") {
    auto edited =
        Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(image.data()), static_cast<long>(image.size()));
    edited->readMetadata();
    edited->setExifData(ExifDate(dateTime, subSeconds, offset));
    edited->writeMetadata();
    return BytesOf(edited->io());
}

// A 1 x 1 PNG without metadata, as the library makes a blank one.
inline std::string Png() {
    auto blank = Exiv2::ImageFactory::create(Exiv2::ImageType::png);
    return BytesOf(blank->io());
}

inline std::string BigEndian(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) {
        out += static_cast<char>(value >> (8 * i) & 0xff);
    }
    return out;
}

// An ISO base media box.
inline std::string Box(const char* type, const std::string& payload) {
    return BigEndian(8 + payload.size(), 4) + type + payload;
}
inline std::string FullBox(const char* type, int version, const std::string& payload) {
    return Box(type, BigEndian(static_cast<std::uint64_t>(version) << 24, 4) + payload);
}

// A movie (brand "isom" for MP4, "qt  " for QuickTime, "3gp4" for 3GP) whose header, of version 0 or 1,
// says it was created `created` seconds after 1904-01-01 UTC; some media data comes first, as cameras write.
inline std::string Movie(const std::string& brand, std::uint64_t created, int version = 0) {
    const int timeBytes = version == 1 ? 8 : 4;
    std::string header = BigEndian(created, timeBytes) + BigEndian(created, timeBytes) + BigEndian(1000, 4) +
                         BigEndian(5000, timeBytes) + BigEndian(0x00010000, 4) + BigEndian(0x0100, 2) +
                         std::string(10, '\0');
    for (const std::uint32_t value : {0x10000u, 0u, 0u, 0u, 0x10000u, 0u, 0u, 0u, 0x40000000u}) {
        header += BigEndian(value, 4);
    }
    header += std::string(24, '\0') + BigEndian(2, 4);
    return Box("ftyp", brand + BigEndian(512, 4) + brand + "isom") + Box("mdat", std::string(4096, '\0')) +
           Box("moov", FullBox("mvhd", version, header));
}

// A movie (brand "isom" for MP4, "qt  " for QuickTime) whose sample description claims entries it does not
// hold: the library's movie reader decodes one for each that it claims, 1.4 billion taking hours.
inline std::string HostileMovie(const std::string& brand, std::uint32_t claimed = 1'400'000'000) {
    return Box("ftyp", brand + BigEndian(512, 4) + brand) + Box("free", std::string(16, '\0')) +
           Box("moov", Box("vmhd", std::string(12, '\0')) + Box("stsd", BigEndian(0, 4) + BigEndian(claimed, 4)));
}

// A HEIF file whose EXIF item records the date; its image items are left out.
inline std::string Heif(const std::string& dateTime, const std::string& subSeconds) {
    Exiv2::Blob tiff;
    Exiv2::ExifParser::encode(tiff, Exiv2::littleEndian, ExifDate(dateTime, subSeconds, ""));
    // The item starts with the offset of its TIFF header.
    const std::string exif = std::string(4, '\0') + std::string(tiff.begin(), tiff.end());
    const std::string ftyp = Box("ftyp", std::string("heic") + BigEndian(0, 4) + "mif1heic");
    const auto meta = [&exif](std::uint64_t offset) {
        const std::string handler = FullBox("hdlr", 0, std::string(4, '\0') + "pict" + std::string(13, '\0'));
        const std::string items =
            FullBox("iinf", 0, BigEndian(1, 2) + FullBox("infe", 2, BigEndian(1, 2) + BigEndian(0, 2) + "Exif" + '\0'));
        // Offsets and lengths of four bytes, no base offset; item 1 in one extent.
        const std::string locations =
            FullBox("iloc", 0,
                    std::string("\x44\x00", 2) + BigEndian(1, 2) + BigEndian(1, 2) + BigEndian(0, 2) + BigEndian(1, 2) +
                        BigEndian(offset, 4) + BigEndian(exif.size(), 4));
        return FullBox("meta", 0, handler + items + locations);
    };
    const std::uint64_t exifOffset = ftyp.size() + meta(0).size() + 8;
    return ftyp + meta(exifOffset) + Box("mdat", exif);
}

inline void Write(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        throw std::runtime_error("cannot write " + path);
    }
    ::close(fd);
}

// Sets the file's modification time, in nanoseconds since the epoch.
inline void SetModified(const std::string& path, std::int64_t nanos) {
    const timespec times[2] = {{0, UTIME_OMIT}, {nanos / 1'000'000'000, nanos % 1'000'000'000}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
        throw std::runtime_error("cannot set the time of " + path);
    }
}

}  // namespace media

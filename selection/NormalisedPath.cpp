// SPDX-License-Identifier: GPL-3.0-or-later
// A path made absolute and plain without a look at the file system.
#include "selection/NormalisedPath.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace ordano {

// Splits the absolute path at each "/", keeps the parts as a stack that ".." pops, and joins what
// is left, so "/a/b/../c" gives "/a/c" even where b is a symbolic link.
std::string NormalisedPath(const std::string& path, const std::string& base) {
    const std::string absolute = path.starts_with('/') ? path : base + "/" + path;
    // The views point into absolute, which must stay unchanged until they are joined.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= absolute.size()) {
        const std::size_t end = std::min(absolute.find('/', start), absolute.size());
        const std::string_view part(absolute.data() + start, end - start);
        if (part == "..") {
            // At the root ".." has nothing to drop: "/../a" gives "/a".
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (std::string_view part : parts) {
        result += '/';
        result += part;
    }
    return result.empty() ? std::string("/") : result;
}

}  // namespace ordano

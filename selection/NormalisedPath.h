// SPDX-License-Identifier: GPL-3.0-or-later
// A path made absolute and plain without a look at the file system.
#pragma once

#include <string>

namespace ordano {

// path made absolute against base, with repeated "/", "." and ".." resolved lexically; no trailing "/" but
// for the root.
std::string NormalisedPath(const std::string& path, const std::string& base);

}  // namespace ordano

// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchUndo.h"

#include <algorithm>

namespace ordano {

std::vector<RenamePair> UndoPairs(const BatchRequest& request, const BatchResult& result) {
    std::vector<RenamePair> pairs;
    const std::size_t renamed = std::min({result.renamed, result.newNames.size(), request.entries.size()});
    pairs.reserve(renamed);
    for (std::size_t i = renamed; i-- > 0;) {
        if (result.newNames[i] != request.entries[i]) {
            pairs.push_back(RenamePair{result.newNames[i], request.entries[i]});
        }
    }
    return pairs;
}

}  // namespace ordano

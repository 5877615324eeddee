// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "BatchRenamer.h"

namespace ordano {

// The renames that take a batch back: each entry it renamed, from its new name to its old one, the last renamed
// first, so that a name one rename freed for the next is free again when its turn comes. Entries that kept their
// name are left out. RenamePairs runs them through the same check and the same no-replace rename as the batch.
std::vector<RenamePair> UndoPairs(const BatchRequest& request, const BatchResult& result);

}  // namespace ordano

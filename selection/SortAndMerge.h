// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting a run of keyed names, and merging sorted runs into one order.
#pragma once

#include <cstdint>
#include <vector>

#include "selection/SortKeys.h"
#include "selection/SortingPool.h"

namespace ordano {

// Sorts the run's items in the order given, which must know the run's names.
void SortRun(const ItemOrder& order, SortedRun& run);

// The indices of the items of the sorted runs, merged in the order given, which must know every run's names.
// Many items are merged on the pool's threads.
std::vector<std::uint32_t> MergeRuns(const std::vector<const SortedRun*>& runs, const ItemOrder& order,
                                     SortingPool& pool);

}  // namespace ordano

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace SharedCode {

// The numbering of the batch that runs or ran last; every run sets it afresh.
extern double CurrentNumber;
extern std::string CurrentNumberText;
extern double IncrementAmount;
// Set by whoever starts a batch; cleared by a batch that ends because of an error.
extern bool BatchCompleted;

}  // namespace SharedCode

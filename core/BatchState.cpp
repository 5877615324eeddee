// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchState.h"

namespace SharedCode {

double CurrentNumber = 0.0;
std::string CurrentNumberText;
double IncrementAmount = 0.0;
// True from the start: no batch has ended in an error yet.
bool BatchCompleted = true;

}  // namespace SharedCode

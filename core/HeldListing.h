// SPDX-License-Identifier: GPL-3.0-or-later
// old name
#pragma once

#include "DirectorySnapshot.h"

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "FileLayer.h"

// The real file layer, except that the chosen call of renameNoReplace (counting from 1) fails with the
// chosen error, and the file system may be made to refuse RENAME_NOREPLACE or hard links.
class FailingFileLayer : public ordano::FileLayer {
public:
    int failRenameCall = 0;
    int failWith = 0;
    bool refuseNoReplace = false;
    bool refuseLinks = false;
    int renameCalls = 0;

    int renameNoReplace(int dirfd, const std::string& from, const std::string& to) override {
        ++renameCalls;
        if (renameCalls == failRenameCall) {
            return failWith;
        }
        if (refuseNoReplace) {
            return EINVAL;
        }
        return FileLayer::renameNoReplace(dirfd, from, to);
    }
    int link(int dirfd, const std::string& from, const std::string& to) override {
        return refuseLinks ? EPERM : FileLayer::link(dirfd, from, to);
    }
};

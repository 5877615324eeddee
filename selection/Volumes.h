// SPDX-License-Identifier: GPL-3.0-or-later
// The volumes a user would browse, from the mount table.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "core/FileLayer.h"

namespace ordano {

struct Volume {
    std::string mountPoint;  // native bytes
    QString label;
    std::string source;  // the mounted device or share, as the mount table names it

    // What a drive list shows: the mount point, and the label in brackets when known.
    QString text() const;
};

// The volumes of a /proc/self/mountinfo text that a user would browse: "/" first (always), then disks,
// removable media and network shares in natural order, once each. Pseudo and memory file systems, snaps
// and bind mounts of single files are left out.
std::vector<Volume> ParseVolumes(const QByteArray& mountinfo, FileLayer& files);

// The volumes mounted now, labelled from /dev/disk/by-label; just "/" when the mount table is unreadable.
std::vector<Volume> BrowsableVolumes(FileLayer& files);

// The index of the volume with the longest mount point holding path (component-wise); 0 when none does.
std::size_t VolumeHolding(const std::vector<Volume>& volumes, const std::string& path);

// processCwd when volumes[index] is the volume holding it, else that volume's mount point.
std::string CurrentDirectoryOn(const std::vector<Volume>& volumes, std::size_t index, const std::string& processCwd);

// The process's current directory as native bytes; "/" when it cannot be had.
std::string ProcessDirectory(FileLayer& files);

}  // namespace ordano

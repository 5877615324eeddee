// SPDX-License-Identifier: GPL-3.0-or-later
// The drive list of the browser, following volumes as they come and go.
#pragma once

#include <QComboBox>
#include <cstddef>
#include <string>
#include <vector>

#include "core/UniqueFd.h"
#include "selection/Volumes.h"

class QSocketNotifier;

namespace ordano {

// The mounted volumes, showing the one that holds the process's current directory.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    // Follows the mount table from its creation on.
    explicit DriveList(FileLayer& files, QWidget* parent = nullptr);
    ~DriveList() override;

    // Shows the given volumes instead of the mounted ones, from now on: the mount table is no longer followed.
    void setVolumes(std::vector<Volume> volumes, std::size_t current);
    const std::vector<Volume>& volumes() const { return m_volumes; }

    // The mount point of the current entry; "/" when there is none.
    std::string drivePath() const;
    // The process's current directory when it lies on the current volume, else that volume's root.
    std::string currentDirectory() const;

    void showPopup() override;
    // Shows the volume that holds path, as a change by the program: driveChanged() is not emitted.
    void showVolumeOf(const std::string& path);

    // Reads the mounted volumes again. The entry shown stays as long as its volume is mounted; when it is
    // not, the list shows the volume that now holds its mount point and emits shownVolumeRemoved().
    void refreshVolumes();

signals:
    // The user picked an entry other than the one shown before; never emitted for the program's changes.
    void driveChanged();
    void shownVolumeRemoved(const std::string& mountPoint);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void userPicked(int index);
    void showVolumes(std::vector<Volume> volumes, std::size_t current);

    FileLayer& m_files;
    std::vector<Volume> m_volumes;
    UniqueFd m_mountTable;  // watched, never read
    QSocketNotifier* m_watch = nullptr;
    bool m_following = true;
    int m_before = -1;  // the entry shown when the user began to choose
};

}  // namespace ordano

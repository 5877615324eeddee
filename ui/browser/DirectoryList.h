// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <string>
#include <vector>

#include "FileLayer.h"

namespace ordano {

// A directory list box: the ancestors of the current directory from the root down, the directory itself, then
// its subdirectories one level deeper, in natural order. A click highlights an entry; a double-click or Enter
// opens it. Space only emits spacePressed().
class DirectoryList : public QListWidget {
    Q_OBJECT
public:
    explicit DirectoryList(FileLayer& files, QWidget* parent = nullptr);

    // Native bytes: "/" for the root, no trailing "/" otherwise; empty before the first successful setPath.
    std::string path() const { return m_path; }
    // Shows path (made absolute, "." and ".." resolved lexically) with the directory highlighted and emits
    // pathChanged() when it differs from the path before. On failure returns the errno value and leaves the
    // path, the entries and the highlight as they were.
    int setPath(const std::string& path);
    // The full path of the highlighted entry; path() when none is highlighted.
    std::string highlightedPath() const;

signals:
    void pathChanged();
    void spacePressed();
    // Opening the highlighted entry by a double-click or Enter failed; highlightedPath() still names it.
    void openFailed(int osError);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openHighlighted();

    FileLayer& m_files;
    std::string m_path;
    std::vector<std::string> m_entryPaths;  // by row
};

}  // namespace ordano

// SPDX-License-Identifier: GPL-3.0-or-later
// The directory list of the browser.
#pragma once

#include <string>
#include <vector>

#include "core/FileLayer.h"
#include "selection/SourceListing.h"
#include "ui/UniformListView.h"

namespace ordano {

// A directory list box: the ancestors of the current directory from the root down, the directory itself, then
// its subdirectories one level deeper, in natural order. A click highlights an entry; a double-click or Enter
// opens it, the directory shown as well, which reads it again. Space only emits spacePressed().
class DirectoryList : public UniformListView {
    Q_OBJECT
public:
    explicit DirectoryList(FileLayer& files, QWidget* parent = nullptr);

    // Native bytes: "/" for the root, no trailing "/" otherwise; empty before the first successful setPath.
    std::string path() const { return m_path; }
    // Shows path (made absolute, "." and ".." resolved lexically) with the directory highlighted and emits
    // pathChanged() when it differs from the path before, or always when told to (for a reading of the same
    // directory to reach the file list too). On failure returns the errno value and leaves the path, the
    // entries and the highlight as they were.
    [[nodiscard]] int setPath(const std::string& path, bool announceAlways = false);
    // The full path of the highlighted entry; path() when none is highlighted.
    std::string highlightedPath() const;
    // While pathChanged() is being emitted, the reading of path() that setPath made; else null.
    const DirectoryContents* contentsRead() const { return m_contentsRead; }

    int count() const;
    QString text(int row) const;
    int currentRow() const { return currentIndex().row(); }
    void setCurrentRow(int row);

signals:
    void pathChanged();
    void spacePressed();
    // Opening the highlighted entry by a double-click or Enter failed; highlightedPath() still names it.
    void openFailed(int osError);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openHighlighted();
    std::string pathOfRow(int row) const;

    class Model;
    FileLayer& m_files;
    Model* m_model;
    std::string m_path;
    const DirectoryContents* m_contentsRead = nullptr;
};

}  // namespace ordano

// SPDX-License-Identifier: GPL-3.0-or-later
// The source browser's file list.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/FileLayer.h"
#include "selection/FilePattern.h"
#include "selection/SourceFileModel.h"
#include "selection/SourceListing.h"
#include "ui/UniformListView.h"

namespace ordano {

// A file list box with extended selection. Every reading returns 0 or an errno value and lists nothing on
// failure. Its selected files can be dragged to the target list, and files of a file manager dropped on it.
class FileList : public UniformListView {
    Q_OBJECT
public:
    explicit FileList(FileLayer& files, QWidget* parent = nullptr);

    std::string path() const { return m_path; }
    QString pattern() const { return m_patternText; }

    // Sets both, then reads the directory once; the path is kept even when reading fails. read, when given,
    // is a reading of path just made, and stands in for one.
    [[nodiscard]] int load(const std::string& path, const QString& pattern, const DirectoryContents* read = nullptr);
    [[nodiscard]] int setPath(const std::string& path);
    [[nodiscard]] int setPattern(const QString& pattern);
    [[nodiscard]] int reread();

    std::size_t count() const { return m_model->files().size(); }
    std::string nativeName(std::size_t row) const { return std::string(m_model->files()[row]); }
    QString displayName(std::size_t row) const;
    const NameRows& names() const { return m_model->files(); }
    // Every name of the directory as last read; null when that failed.
    std::shared_ptr<const DirectorySnapshot> listing() const { return m_listing; }
    bool isSelected(std::size_t row) const;
    // Ascending.
    std::vector<std::size_t> selectedRows() const;
    // The names a drag from this list carries, in list order; nullopt for any other data.
    std::optional<std::vector<std::string>> draggedNames(const QMimeData* mime) const {
        return m_model->draggedNames(mime);
    }

signals:
    // A text/uri-list was dropped; emitted once the drop has ended, mime lives only as long as the connected
    // slots run.
    void urisDropped(const QMimeData* mime);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void showReading(const DirectoryContents& read);

    FileLayer& m_files;
    SourceFileModel* m_model;
    std::string m_path;
    QString m_patternText = QStringLiteral("*.*");
    FilePattern m_pattern{m_patternText};
    std::shared_ptr<const DirectorySnapshot> m_listing;
};

}  // namespace ordano

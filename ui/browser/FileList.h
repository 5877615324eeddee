#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <cstddef>
#include <string>
#include <vector>

#include "FileLayer.h"
#include "FilePattern.h"
#include "SourceListing.h"

// The files of one directory whose names match a pattern, in natural order.
class SourceFileModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const std::vector<ordano::SourceFile>& files() const { return m_files; }
    void setFiles(std::vector<ordano::SourceFile> files);

private:
    std::vector<ordano::SourceFile> m_files;
};

// A file list box with extended selection. Every reading returns 0 or an errno value and lists nothing on
// failure.
class FileList : public QListView {
    Q_OBJECT
public:
    explicit FileList(ordano::FileLayer& files, QWidget* parent = nullptr);

    std::string path() const { return m_path; }
    QString pattern() const { return m_patternText; }

    // Sets both, then reads the directory once; the path is kept even when reading fails.
    int load(const std::string& path, const QString& pattern);
    int setPath(const std::string& path);
    int setPattern(const QString& pattern);
    int reread();

    std::size_t count() const { return m_model->files().size(); }
    const std::string& nativeName(std::size_t row) const { return m_model->files()[row].name; }
    QString displayName(std::size_t row) const { return m_model->files()[row].display; }
    bool isSelected(std::size_t row) const;
    // Ascending.
    std::vector<std::size_t> selectedRows() const;

private:
    ordano::FileLayer& m_files;
    SourceFileModel* m_model;
    std::string m_path;
    QString m_patternText = QStringLiteral("*.*");
    ordano::FilePattern m_pattern{m_patternText};
};

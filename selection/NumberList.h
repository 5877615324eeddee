// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts beside the target list, made for the rows shown.
#pragma once

#include <QAbstractListModel>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ordano {

// The number texts shown beside the target list.
class NumberList : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_count);
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    std::vector<std::string> texts() const;
    bool empty() const { return m_count == 0; }
    // The texts of PreviewNumbers(startText, incrementText, count). Where every number is a whole one that a
    // double holds exactly, the texts are not kept but made for the rows shown.
    void setPreview(std::string_view startText, std::string_view incrementText, std::size_t count);
    void setTexts(std::vector<std::string> texts);
    void clear() { setTexts({}); }

private:
    std::string text(std::size_t row) const;

    std::size_t m_count = 0;
    bool m_kept = true;  // the texts are in m_texts, else made from m_start and m_step
    double m_start = 0.0;
    double m_step = 0.0;
    std::vector<std::string> m_texts;
};

}  // namespace ordano

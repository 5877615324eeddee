// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberList.h"

namespace ordano {

QVariant NumberList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) {
        return {};
    }
    return QString::fromStdString(m_texts[static_cast<std::size_t>(index.row())]);
}

void NumberList::setTexts(std::vector<std::string> texts) {
    // Unchanged texts keep the view's selection and scrolling as they are.
    if (texts == m_texts) {
        return;
    }
    beginResetModel();
    m_texts = std::move(texts);
    endResetModel();
}

}  // namespace ordano

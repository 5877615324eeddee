// SPDX-License-Identifier: GPL-3.0-or-later
// The target list's history: the edits Ctrl+Z takes back and Ctrl+Y makes again, above the batch's own undo.
#include "ui/EditHistory.h"

#include <utility>

namespace ordano {

void EditHistory::push(std::unique_ptr<TargetEdit> edit) {
    m_edits.resize(m_taken);
    m_edits.push_back(std::move(edit));
    m_taken = m_edits.size();
    emit changed();
}

void EditHistory::restart(std::optional<BatchStep> batch) {
    m_edits.clear();
    m_taken = 0;
    m_batch = std::move(batch);
    emit changed();
}

QString EditHistory::undoText() const {
    if (const TargetEdit* edit = latestEdit()) {
        return edit->text();
    }
    return m_batch ? m_batch->text : QString();
}

QString EditHistory::redoText() const {
    return canRedo() ? m_edits[m_taken]->text() : QString();
}

TargetEdit& EditHistory::undoEdit() {
    TargetEdit& edit = *m_edits[--m_taken];
    edit.undo();
    emit changed();
    return edit;
}

TargetEdit& EditHistory::redoEdit() {
    TargetEdit& edit = *m_edits[m_taken++];
    edit.redo();
    emit changed();
    return edit;
}

void EditHistory::undoBatch() const {
    // A copy: the undo restarts the history, and with it this step.
    const std::function<void()> takeBack = m_batch->takeBack;
    takeBack();
}

}  // namespace ordano

// SPDX-License-Identifier: GPL-3.0-or-later
// A panel that lines are printed to, one below the other, and that screen readers read as a label.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace ordano {

// An area that is cleared and to which lines are printed one below the other. Screen readers read its lines
// as the text of a label.
class TextPanel : public QWidget {
    Q_OBJECT
public:
    explicit TextPanel(QWidget* parent = nullptr);
    void clear();
    void print(const QString& line);
    const QStringList& lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void linesChanged();

    QStringList m_lines;
};

}  // namespace ordano

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contact.h"

#include <QFile>

#include "Toolkit.h"

namespace ordano {

ContactLines LoadContactLines() {
    QFile file(QStringLiteral(":/ordano/contact.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    ContactLines contact;
    QStringList* block = &contact.product;
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        if (line.trimmed().isEmpty()) {
            if (!block->isEmpty()) {
                block = &contact.address;
            }
            continue;
        }
        block->append(line);
    }
    return contact;
}

void PrintContactLines(TextPanel& panel, const QStringList& lines) {
    for (const QString& line : lines) {
        panel.print(QStringLiteral("     ") + line);
    }
}

}  // namespace ordano

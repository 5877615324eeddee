// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contact.h"

#include <QFile>
#include <algorithm>
#include <iterator>

#include "Toolkit.h"

namespace ordano {

ContactLines LoadContactLines() {
    QFile file(QStringLiteral(":/ordano/contact.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    ContactLines contact;
    QStringList* const blocks[] = {&contact.product, &contact.address, &contact.more};
    std::size_t block = 0;
    bool blockEnded = false;
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        if (line.trimmed().isEmpty()) {
            blockEnded = !blocks[block]->isEmpty();
            continue;
        }
        if (blockEnded) {
            block = std::min(block + 1, std::size(blocks) - 1);
            if (block == 2) {
                contact.more.append(QString());
            }
            blockEnded = false;
        }
        blocks[block]->append(line);
    }
    return contact;
}

void PrintContactLines(TextPanel& panel, const QStringList& lines) {
    for (const QString& line : lines) {
        panel.print(line.isEmpty() ? QString() : QStringLiteral("     ") + line);
    }
}

}  // namespace ordano

// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told of the program's own widgets: a role set by hand, and a text panel's lines.
#include "ui/Accessibility.h"

#include <QAccessibleWidget>
#include <QVariant>

#include "ui/TextPanel.h"

namespace ordano {

namespace {

// Answers screen readers for widgets whose class alone does not tell them enough. Qt calls the
// installed factory with a class name and an object: a text panel gets an interface whose name is
// its lines, read afresh at each query, and a widget with a role stored as a dynamic property gets
// one with that role. Setting a role also installs the factory, and a static guard keeps that to a
// single time.
class AccessibleTextPanel : public QAccessibleWidget {
public:
    explicit AccessibleTextPanel(TextPanel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name) {
            return static_cast<const TextPanel*>(widget())->lines().join(QLatin1Char('\n'));
        }
        return QAccessibleWidget::text(type);
    }
};

constexpr const char* kAccessibleRole = "ordanoAccessibleRole";

QAccessibleInterface* accessibleOwn(const QString& className, QObject* object) {
    if (className == QLatin1String("ordano::TextPanel")) {
        return new AccessibleTextPanel(static_cast<TextPanel*>(object));
    }
    const QVariant role = object->property(kAccessibleRole);
    if (role.isValid() && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
    }
    // Null leaves the object to Qt's other factories, so ordinary widgets keep their usual
    // interface.
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleOwn);
        return true;
    }();
    Q_UNUSED(installed);
}

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
    InstallAccessibleInterfaces();
    widget.setProperty(kAccessibleRole, static_cast<int>(role));
}

}  // namespace ordano

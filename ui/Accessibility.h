// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told of the program's own widgets: a role set by hand, and a text panel's lines.
#pragma once

#include <QAccessible>
#include <QWidget>

namespace ordano {

// The role screen readers are told for a widget whose kind its class does not show, such as a window made of a
// plain widget (a frame). Set before they first ask.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

// Lets screen readers ask the program's own widgets (a text panel, a widget with a role set) what they are; once
// is enough, and more calls do nothing.
void InstallAccessibleInterfaces();

}  // namespace ordano

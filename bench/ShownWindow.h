// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the benchmarks run it: on the real file layer and message service, shown.
#pragma once

#include <QTest>

#include "core/FileLayer.h"
#include "tests/support/WindowControls.h"
#include "ui/MessageService.h"
#include "ui/windows/SelectForm.h"

struct ShownWindow {
    ordano::FileLayer files;
    ordano::QtMessageService messages;
    SelectForm form{files, messages};
    MainWindowControls controls{&form};

    // False when the window never comes up.
    bool show() {
        form.show();
        return QTest::qWaitForWindowExposed(&form);
    }
};

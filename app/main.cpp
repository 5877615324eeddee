// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "FileLayer.h"
#include "Form1.h"
#include "SelectForm.h"
#include "Version.h"

namespace {

bool hasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != 0;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!hasDisplay()) {
        std::fputs(
            "Ordano is a desktop program and no display was found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
            "Start it from a graphical session.\n",
            stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ordano"));
    QApplication::setApplicationVersion(QLatin1String(ordano::kVersion));
    QApplication::setDesktopFileName(QLatin1String(ordano::kAppId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ordano/icon.png")));

    ordano::FileLayer files;
    auto* splash = new Form1([&files]() -> QWidget* { return new SelectForm(files); });
    splash->show();
    return QApplication::exec();
}

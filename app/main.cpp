// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the command line, then the splash and the main window with the real file layer and message boxes.
#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Start.h"
#include "core/FileLayer.h"
#include "resources/Version.h"
#include "ui/MessageService.h"
#include "ui/Translations.h"
#include "ui/WindowPlacing.h"
#include "ui/windows/Form1.h"
#include "ui/windows/SelectForm.h"

namespace {

// status, or 1 when the text could not be written.
int print(std::FILE* stream, const QString& text, int status) {
    const bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0 && std::fflush(stream) == 0;
    return written ? status : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const ordano::CommandLine line = ordano::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    // Qt sees no argument: a path could pass for one of its own options.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    if (line.action != ordano::CommandLine::Action::Start) {
        // Qt's core, which needs no display, for the texts in the user's language.
        const QCoreApplication core(qtArgc, qtArgv);
        const ordano::Translations translations;
        switch (line.action) {
            case ordano::CommandLine::Action::Help:
                return print(stdout, ordano::HelpText(), 0);
            case ordano::CommandLine::Action::Version:
                return print(stdout, ordano::VersionText(), 0);
            case ordano::CommandLine::Action::Refuse:
            case ordano::CommandLine::Action::Start:
                return print(stderr, ordano::UsageError(line.refused), ordano::kUsageStatus);
        }
    }

    std::optional<ordano::DisplayGuard> guard(std::in_place);
    QApplication application(qtArgc, qtArgv);
    guard.reset();
    QApplication::setApplicationName(QStringLiteral("Ordano"));
    QApplication::setApplicationVersion(QLatin1String(ordano::kVersion));
    QApplication::setDesktopFileName(QLatin1String(ordano::kAppId));
    QApplication::setWindowIcon(ordano::WindowIcon());
    const ordano::Translations translations;

    ordano::FileLayer files;
    ordano::QtMessageService messages;
    auto* splash = new Form1(
        [&files, &messages, &line]() -> QWidget* { return ordano::MakeMainWindow(files, messages, line.paths); });
    splash->show();
    return QApplication::exec();
}

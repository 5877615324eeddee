// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the program: a missing display told in the program's words, and the main window made.
#include "app/Start.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "ui/Translations.h"
#include "ui/windows/SelectForm.h"

namespace ordano {

namespace {

// Catches Qt's messages while the application object is built and turns a fatal one into a plain
// error and exit. DisplayGuard's constructor sets the catalogue, then installs holdMessage, which
// stores each message in held or, on a fatal one, goes on to cannotOpenDisplay and does not
// return. The destructor puts the earlier handler back and replays what was held. This state is
// shared by the whole process, so only one guard may exist at a time.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;
// The program's catalogue, which cannot be installed before the application exists.
const QTranslator* catalogue = nullptr;

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to the empty string counts as unset.
    return value != nullptr && *value != 0;
}

// The platform plugins' own reasons, else the plugin loader's, else the first line of Qt's fatal message.
QString displayFailure(const QString& fatal) {
    QStringList platforms;
    QStringList loader;
    for (const HeldMessage& message : held) {
        // Compared first, because "qt.qpa.plugin" also starts with "qt.qpa." and would otherwise
        // land among the platforms' own reasons.
        if (message.category == "qt.qpa.plugin") {
            loader.append(message.text.simplified());
        } else if (message.category.startsWith("qt.qpa.")) {
            platforms.append(message.text.simplified());
        }
    }
    if (!platforms.isEmpty()) {
        return platforms.join(QLatin1String("; "));
    }
    return loader.isEmpty() ? fatal.section(QLatin1Char('\n'), 0, 0) : loader.join(QLatin1String("; "));
}

QString translated(const char* text) {
    const QString translation = catalogue != nullptr ? catalogue->translate("CommandLine", text) : QString();
    return translation.isEmpty() ? QString::fromUtf8(text) : translation;
}

// Runs with heldLock already taken by holdMessage, so displayFailure reads held without locking;
// locking the mutex again here could deadlock.
[[noreturn]] void cannotOpenDisplay(const QString& fatal) {
    QString text =
        translated(QT_TRANSLATE_NOOP("CommandLine", "ordano: cannot open a display: %1\n")).arg(displayFailure(fatal));
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        text += translated(QT_TRANSLATE_NOOP("CommandLine",
                                             "Ordano is a desktop program and DISPLAY and WAYLAND_DISPLAY are unset: "
                                             "start it from a graphical session.\n"));
    }
    std::fputs(text.toLocal8Bit().constData(), stderr);
    // _Exit runs no exit handlers or destructors and need not flush stdio, so the text is flushed
    // by hand.
    std::fflush(stderr);
    std::_Exit(1);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(heldLock);
    if (type == QtFatalMsg) {
        cannotOpenDisplay(text);
    }
    held.push_back({type, QByteArray(context.category != nullptr ? context.category : "default"), text});
}

}  // namespace

DisplayGuard::DisplayGuard() {
    if (LoadCatalogue(m_catalogue, ChooseLanguage(EnvironmentLanguages(), CatalogueLanguages()))) {
        catalogue = &m_catalogue;
    }
    previousHandler = qInstallMessageHandler(holdMessage);
}

DisplayGuard::~DisplayGuard() {
    // Restored before the replay, or the messages would only be held again.
    qInstallMessageHandler(previousHandler);
    catalogue = nullptr;
    std::vector<HeldMessage> messages;
    {
        // Swapped out under the lock, so the handler later runs without it.
        const std::lock_guard lock(heldLock);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        // Source file, line and function were not kept, so the replay passes none.
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                          message.text);
    }
}

SelectForm* MakeMainWindow(FileLayer& files, MessageService& messages, const std::vector<std::string>& paths) {
    auto* form = new SelectForm(files, messages);
    if (!paths.empty()) {
        form->openPaths(paths);
    }
    return form;
}

}  // namespace ordano

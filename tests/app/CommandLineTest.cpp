// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: its options, and what starting on paths opens.
#include <unistd.h>

#include <QTest>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/Start.h"
#include "core/FileLayer.h"
#include "selection/NumberList.h"
#include "selection/TargetList.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowControls.h"
#include "ui/Controls.h"
#include "ui/browser/DirectoryList.h"
#include "ui/browser/FileList.h"
#include "ui/windows/SelectForm.h"

namespace {

using Names = std::vector<std::string>;

// The real file layer, except that one directory cannot be opened, as if it could not be read.
class OneUnreadableDirectory : public ordano::FileLayer {
public:
    // The path is compared as a plain string, so it must be spelt exactly as the code under test
    // will ask for it.
    explicit OneUnreadableDirectory(std::string path) : m_path(std::move(path)) {}
    // The refusal leaves fd untouched and returns the error number. Every other path, and every
    // other call of the layer, reaches the real file system.
    int openDirectoryFd(const std::string& path, int& fd) override {
        return path == m_path ? EACCES : FileLayer::openDirectoryFd(path, fd);
    }

private:
    std::string m_path;
};

// The process's directory, while this lives.
class WorkingDirectory {
public:
    // The old directory is read before the change. If either call fails, the process is still
    // where it was, which matters because a constructor that throws gets no destructor call to go
    // back.
    explicit WorkingDirectory(const std::string& path) {
        char buffer[4096];
        if (::getcwd(buffer, sizeof buffer) == nullptr || ::chdir(path.c_str()) != 0) {
            throw std::runtime_error("cannot change to " + path);
        }
        m_before = buffer;
    }
    // A failure to go back is ignored, since a destructor must not throw.
    ~WorkingDirectory() { [[maybe_unused]] const int restored = ::chdir(m_before.c_str()); }
    // A copy would change the directory back a second time, when it goes out of scope itself.
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::string m_before;
};

// "{}" stands for the temporary directory.
std::string under(const TempDir& root, std::string text) {
    // Replaces every "{}", so one text may name several paths. The search goes on from where the
    // path was put in, so the path must not contain "{}" itself.
    for (std::size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}", at)) {
        text.replace(at, 2, root.path());
    }
    return text;
}

}  // namespace

// Qt Test runs each private slot as a test of its own. The first checks the parser alone; the
// other two pass paths to MakeMainWindow() and look at the window and the messages it gives. In
// the tables, a failed check leaves the whole function, so the cases after it are not run, and the
// rule of the case is what the failure prints.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void argumentsAreReadInOrderAsBytes();
    void theCommandLineOpensWhatItNames();
    void aStartDirectoryThatCannotBeReadIsToldOfOverTheWindow();
};

void CommandLineTest::argumentsAreReadInOrderAsBytes() {
    using Action = ordano::CommandLine::Action;
    const struct {
        const char* rule;
        Names arguments;
        Action action;
        // Filled only for Start. In the other cases the paths read before the deciding option are
        // dropped: "a.jpg" ahead of "--help" leaves this empty.
        Names paths;
        // The argument that caused a refusal. It is also empty when the refused argument was the
        // empty one, so only the action tells that case from an accepted line.
        std::string refused;
    } cases[] = {
        {"nothing starts as ever", {}, Action::Start, {}, ""},
        {"paths keep their order and bytes; a lone dash is a name",
         {"b\xff.jpg", "/x/a.jpg", "-"},
         Action::Start,
         {"b\xff.jpg", "/x/a.jpg", "-"},
         ""},
        {"--help", {"a.jpg", "--help"}, Action::Help, {}, ""},
        {"-h", {"-h"}, Action::Help, {}, ""},
        {"--version", {"--version"}, Action::Version, {}, ""},
        {"-v", {"-v"}, Action::Version, {}, ""},
        {"the first option decides", {"a.jpg", "-v", "--bogus", "--help"}, Action::Version, {}, ""},
        {"an unknown option refuses the line", {"a.jpg", "--bogus", "--help"}, Action::Refuse, {}, "--bogus"},
        {"a single-dash option unknown", {"-hv"}, Action::Refuse, {}, "-hv"},
        {"after -- every argument is a path", {"--", "--help", "-x", "--"}, Action::Start, {"--help", "-x", "--"}, ""},
        {"an empty argument refuses the line", {"a.jpg", "", "--help"}, Action::Refuse, {}, ""},
    };
    // All three results are compared in every case, so a path left over beside Help or Refuse
    // fails too.
    for (const auto& c : cases) {
        const ordano::CommandLine line = ordano::ParseCommandLine(c.arguments);
        QVERIFY2(line.action == c.action, c.rule);
        QVERIFY2(line.paths == c.paths, c.rule);
        QVERIFY2(line.refused == c.refused, c.rule);
    }
}

// Every case gets a fresh directory tree, window and message record, so nothing carries over from
// one to the next. Where a message is expected, shown stays {}/start and targets stay empty: a
// refused command line must not be carried out in part.
void CommandLineTest::theCommandLineOpensWhatItNames() {
    // The bytes FF and FE never occur in UTF-8, so this name survives only if it is never
    // converted to text and back on its way to the target list.
    const std::string invalid = "scan-\xff\xfe.tif";
    const struct {  // NOLINT(clang-analyzer-optin.performance.Padding): the fields read in the order of a case
        const char* rule;
        Names arguments;  // "{}" stands for the temporary directory; the program starts in {}/start
        // The directory that both the directory list and the file list must show.
        std::string shown;
        Names targets;
        std::string title;  // of the one message, "" for none
        std::string text;
    } cases[] = {
        {"no arguments open the current directory", {}, "{}/start", {}, "", ""},
        {"a directory opens in the browser", {"{}/photos"}, "{}/photos", {}, "", ""},
        {"files of one directory go in, in the order given",
         {"{}/photos/b.jpg", "{}/photos/a.jpg", "{}/photos/c.jpg"},
         "{}/photos",
         {"b.jpg", "a.jpg", "c.jpg"},
         "",
         ""},
        {"relative paths start from the current directory",
         {"../photos/c.jpg", "./../photos//a.jpg"},
         "{}/photos",
         {"c.jpg", "a.jpg"},
         "",
         ""},
        {"files of the current directory", {"s.txt"}, "{}/start", {"s.txt"}, "", ""},
        {"after -- a name may start with a dash", {"--", "-n.txt", "s.txt"}, "{}/start", {"-n.txt", "s.txt"}, "", ""},
        {"a name that is not UTF-8 arrives byte for byte", {"{}/photos/" + invalid}, "{}/photos", {invalid}, "", ""},
        {"files of two directories add nothing and say why",
         {"{}/photos/a.jpg", "{}/other/x.jpg"},
         "{}/start",
         {},
         "FILES NOT ADDED",
         "The files named on the command line lie in more than one directory. The target list holds the files of "
         "one directory, the one the file list shows: name the files of one directory at a time."},
        {"two directories open neither and say why",
         {"{}/photos", "{}/other"},
         "{}/start",
         {},
         "FILES NOT ADDED",
         "The command line names more than one directory. The file list shows one directory at a time: name one "
         "directory, or files of one directory."},
        {"a directory and one within it open neither and say why",
         {"{}/photos/sub", "{}/photos"},
         "{}/start",
         {},
         "FILES NOT ADDED",
         "The command line names more than one directory. The file list shows one directory at a time: name one "
         "directory, or files of one directory."},
        {"a missing file adds nothing and says why",
         {"{}/photos/a.jpg", "{}/photos/gone.jpg"},
         "{}/start",
         {},
         "FILES NOT ADDED",
         "{}/photos/gone.jpg\rcannot be found."},
        {"a directory among files adds nothing and says why",
         {"{}/photos/a.jpg", "{}/photos/sub"},
         "{}/start",
         {},
         "FILES NOT ADDED",
         "{}/photos/sub\ris not a file, and only files can be added. A directory named on its own opens it."},
    };
    for (const auto& c : cases) {
        // The order of these locals matters: they are destroyed in reverse, so the form goes
        // before the file layer and the messages it was given, and the working directory is
        // restored before the temporary one goes.
        TempDir root;
        // A parent stands before its child, so "photos" exists when "photos/sub" is made.
        for (const char* directory : {"start", "photos", "photos/sub", "other"}) {
            root.mkdir(directory);
        }
        for (const std::string& name : {std::string("s.txt"), std::string("-n.txt")}) {
            TempDir::touchAt(root.file("start"), name);
        }
        // The last name is the invalid one with each bad byte replaced by U+FFFD. With both files
        // present, a lossy conversion would find an existing file, and the comparison of the
        // targets shows that the wrong one was added.
        for (const std::string& name : {std::string("a.jpg"), std::string("b.jpg"), std::string("c.jpg"), invalid,
                                        std::string("scan-\xef\xbf\xbd\xef\xbf\xbd.tif")}) {
            TempDir::touchAt(root.file("photos"), name);
        }
        TempDir::touchAt(root.file("other"), "x.jpg");
        // Relative arguments such as "../photos/c.jpg" are resolved from here, as is the directory
        // opened when no path is given.
        const WorkingDirectory start(root.file("start"));
        MessagesOverTheWindow messages;

        // As the program does: read the line, make the window while the splash shows, then show it.
        Names arguments;
        for (const std::string& argument : c.arguments) {
            arguments.push_back(under(root, argument));
        }
        const ordano::CommandLine line = ordano::ParseCommandLine(arguments);
        QVERIFY2(line.action == ordano::CommandLine::Action::Start, c.rule);
        ordano::FileLayer files;
        const std::unique_ptr<SelectForm> form(ordano::MakeMainWindow(files, messages, line.paths));
        // The unique_ptr owns the form. If closing it also made Qt delete it, it would be
        // destroyed twice.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        // The window exists only now, so a message given while it was being made could not have
        // been over it; the next check demands that there was none.
        messages.window = form.get();
        QVERIFY2(messages.shown.empty(), c.rule);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Lets work still waiting in the event queue run, so that a late message is recorded
        // before the cases that expect none are judged.
        QCoreApplication::processEvents();

        const std::string shown = under(root, c.shown);
        // Both lists are checked because they must agree on the directory.
        QVERIFY2(Controls(form.get()).Dir1->path() == shown && Controls(form.get()).NameList->path() == shown, c.rule);
        QVERIFY2(form->targets().names() == c.targets, c.rule);
        // The numbers must keep step with the targets, one text for each.
        QVERIFY2(form->numbers().texts().size() == c.targets.size(), c.rule);
        // Renaming must be possible exactly when there is a target.
        QVERIFY2(Controls(form.get()).Renomear->isEnabled() == !c.targets.empty(), c.rule);
        if (c.title.empty()) {
            QVERIFY2(messages.shown.empty(), c.rule);
        } else {
            // Checked first because a failure returns here, which keeps the element accesses below
            // within range.
            QVERIFY2(messages.shown.size() == 1, c.rule);
            QVERIFY2(messages.shown[0].title == c.title, c.rule);
            QVERIFY2(messages.shown[0].text == under(root, c.text), c.rule);
            QVERIFY2(messages.overTheWindow[0], c.rule);
        }
    }
}

// Told once the window is on the screen, after the refusal of what the command line named; the window shows the
// root instead.
void CommandLineTest::aStartDirectoryThatCannotBeReadIsToldOfOverTheWindow() {
    // Two things go wrong at once: the start directory cannot be opened, and the file named on the
    // command line does not exist in it.
    TempDir root;
    root.mkdir("start");
    const WorkingDirectory start(root.file("start"));
    // Only this layer refuses the directory; its permissions on disk are unchanged, so the change
    // into it above succeeds.
    OneUnreadableDirectory files(root.file("start"));
    MessagesOverTheWindow messages;
    const std::unique_ptr<SelectForm> form(ordano::MakeMainWindow(files, messages, {root.file("gone.jpg")}));
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    messages.window = form.get();
    QVERIFY(messages.shown.empty());
    form->show();
    // Runs the event loop until both messages have arrived or the time is up, since they are given
    // only after show().
    QTRY_COMPARE(messages.shown.size(), 2u);

    QCOMPARE(messages.overTheWindow, std::vector<bool>({true, true}));
    // The indexes fix the order: the disk error is recorded first, the missing file second.
    QCOMPARE(messages.shown[0].title, std::string("DISK ERROR"));
    // "Permission denied" is the system's text for EACCES, the error the file layer above returns.
    QCOMPARE(messages.shown[0].text, "Permission denied\r\r" + root.file("start"));
    QCOMPARE(messages.shown[1].text, root.file("gone.jpg") + "\rcannot be found.");
    // The window falls back to the root, because the directory it would have opened is unreadable.
    QCOMPARE(Controls(form.get()).Dir1->path(), std::string("/"));
}

// Supplies main(), which creates the application object and runs the slots. The include after it
// is needed because a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"

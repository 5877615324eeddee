// SPDX-License-Identifier: GPL-3.0-or-later
// The main window.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/BatchRenamer.h"
#include "core/BatchUndo.h"
#include "core/FileErrors.h"
#include "core/RenameJournal.h"
#include "selection/DroppedFiles.h"

class AboutWindow;
class Extension;
class QLabel;
class QAction;
class QMimeData;

namespace ordano {
class AutoSizeLabel;
class DirectoryList;
class DriveList;
class EditHistory;
class FileList;
class NumberList;
class TargetList;
class CommandButton;
class HintWatcher;
class ListBox;
class MessagesOverWindow;
class StretchedPicture;
class TargetEdit;
class TargetListBox;
enum class TargetOrder;
class MessageService;
class TargetOrdering;
class TextBox;
class TextPanel;
}  // namespace ordano

// The main window: the source browser, the naming parameters, the target list with its numbers, and the hint line.
class SelectForm : public QWidget {
    Q_OBJECT
public:
    SelectForm(ordano::FileLayer& files, ordano::MessageService& messages, QWidget* parent = nullptr);
    ~SelectForm() override;

    void AddToRenlist(bool ShiftDown);
    void EraseFromRenlist(bool ShiftDown);
    void RedrawNumbers();
    // The number the last target entry would receive.
    double Confere() const;
    void IncrementError();
    void ReadDirectory();
    void ChangeDrive();
    void OpenHighlightedDirectory();
    // Renames the target list with the extension chosen; after a run that stopped partway the renamed entries take
    // their new names. A failure has been shown.
    [[nodiscard]] ordano::BatchResult RenameIt(const std::string& extensionChoice);
    void ImprimaRodape(int Index);
    void ImprimaAddress(ordano::TextPanel& panel);

    // Re-reads the file list without touching the target lists.
    void RefreshFileList();
    // Opens what the command line names, as a drop of those paths would: a directory, or files of one directory
    // into the target list in the order given. Relative paths are taken from the process's directory. A window
    // not shown yet tells what went wrong once it is.
    void openPaths(const std::vector<std::string>& paths);

    // Puts the target list in a new order, as one step of its history named by the kind of order: row i of
    // the new order is old row order[i]. Anything but a permutation of the rows changes nothing.
    void reorderTargets(const std::vector<std::size_t>& order, ordano::TargetOrder kind);
    // Takes back the latest edit of the target list, or the batch after asking; beeps when there is none.
    void undoLatest();
    // Makes the latest edit that was taken back again; beeps when there is none.
    void redoLatest();

    ordano::TargetList& targets() { return *m_targets; }
    ordano::TargetOrdering& ordering() { return *m_ordering; }
    ordano::NumberList& numbers() { return *m_numbers; }
    // The items of the target list's menu that take back the latest step and make it again.
    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    Extension* extensionDialog() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter and Escape that the focused control did not use.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void wireEvents();
    void setTabOrder();
    void setRenameEnabled(bool enabled);
    // Rename waits while the files are read for an order, so that a batch never numbers the old one.
    void updateRenameButton();
    void createUndoActions();
    void updateUndoActions();
    // Whether each entry's file is still in the directory shown, row by row.
    std::vector<bool> filesPresent(const ordano::TargetList& list) const;
    // Shows on the hint line the whole number of the row that became current, where its column shows it
    // shortened.
    void showCurrentNumber(int row);
    // The sentence with that number; empty while the column shows it whole.
    QString currentNumberNote() const;
    void followScrolling(ordano::ListBox* from, ordano::ListBox* to);
    void openExtensionDialog();
    // The extension dialog's Proceed: refuses an increment that would reach negative numbers, else renames.
    [[nodiscard]] std::optional<ordano::BatchResult> proceedWith(const std::string& extensionChoice);
    // The lists once the extension dialog has closed after a batch.
    void followBatch(bool completed, std::size_t renamed);
    void openAboutWindow();
    // Shows the message of a failure to read or open a directory, whatever its number.
    void showDirectoryError(int osError, const std::string& path);
    // Finishes or takes back a rename that a stopped batch left half done in the directory shown.
    void putRightStoppedBatches();
    // What the repair did and left, in paragraphs that together list at most a screenful of names.
    QString repairReport(const ordano::Repair& repair) const;
    // The message of an undo that stopped after taking back the given number of renames.
    void showUndoFailure(const SharedCode::FileError& failure, std::size_t undone);
    static QString hiddenFileText(const std::string& name, const std::string& hiddenAs);
    void showHiddenFile(const std::vector<std::string>& entries, std::size_t renamed, const std::string& hiddenAs);
    // AddToRenlist's work for the given names, inserted before the given row.
    void insertIntoRenlist(const std::vector<std::string>& names, std::size_t row);
    // Adds names to the target list as AddToRenlist does: the busy pointer, the preview, Rename, the warning.
    void changeRenlist(std::unique_ptr<ordano::TargetEdit> addition);
    // Makes the edit and keeps it in the history when it changed the list, named by what (a noun phrase with
    // %n for the count of entries it touched).
    bool makeEdit(std::unique_ptr<ordano::TargetEdit> edit, const char* what,
                  std::optional<std::size_t> count = std::nullopt);
    // The window after an undo or redo of the edit: the numbers, Rename, and the entries it shows selected.
    void followEdit(const ordano::TargetEdit& edit, bool undone);
    void selectTargetRows(const std::vector<std::size_t>& rows);
    // Empties the history of the target list's edits; the batch stays in it while it can be taken back.
    void forgetEdits();
    std::vector<std::size_t> selectedTargetRows() const;
    void moveTargets(const std::vector<std::size_t>& rows, std::size_t gap);
    void shiftTargets(bool up);
    void dropOnTargets(const QMimeData* mime, std::size_t gap);
    void dropFiles(const QMimeData* mime, std::size_t gap);
    void takeFiles(const ordano::DroppedUris& drop, std::size_t gap, ordano::DropOrigin origin);
    // Takes the latest edit back, and shows what changed.
    void undoEdit();
    // The batch's own undo: asks whether to take the last batch back and does; beeps when there is none.
    void offerUndo();

    std::string startingNumberText() const;
    std::string incrementText() const;

    ordano::FileLayer& m_files;
    ordano::MessageService& m_messages;
    ordano::TargetList* m_targets = nullptr;
    ordano::NumberList* m_numbers = nullptr;
    ordano::HintWatcher* m_hints = nullptr;
    ordano::TargetOrdering* m_ordering = nullptr;
    // Messages that wait for the window to be on the screen, such as a start directory it could not read.
    ordano::MessagesOverWindow* m_overWindow = nullptr;
    QPointer<Extension> m_extension;
    QPointer<AboutWindow> m_about;
    ordano::EditHistory* m_history = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    // Rename's state as AddToRenlist and EraseFromRenlist leave it, apart from a reading that holds it back.
    bool m_renameWanted = false;
    int m_numberRow = -1;  // the current row of either list, the latest to change
    bool m_redrawing = false;
    // What takes the most recent batch back, while this window lives; nothing is kept anywhere else.
    ordano::UndoRecord m_undo;
    // The journals left alone that the user has been told of, by path.
    std::set<std::string> m_toldJournals;

    // The controls, named as in the window's design; tests find them by these names.
    ordano::StretchedPicture* Image1 = nullptr;
    ordano::DriveList* Drive1 = nullptr;
    ordano::DirectoryList* Dir1 = nullptr;
    ordano::FileList* NameList = nullptr;
    ordano::TextBox* FiltSt = nullptr;
    ordano::TextBox* FinalPreffix = nullptr;
    ordano::TextBox* StNumber = nullptr;
    ordano::TextBox* IncrementValue = nullptr;
    ordano::CommandButton* Accept = nullptr;
    ordano::CommandButton* Desmarcar = nullptr;
    ordano::CommandButton* Renomear = nullptr;
    ordano::CommandButton* Cancelar = nullptr;
    ordano::ListBox* List1 = nullptr;
    ordano::TargetListBox* RenFiles = nullptr;
    ordano::AutoSizeLabel* Rodape = nullptr;
    ordano::CommandButton* About = nullptr;
};

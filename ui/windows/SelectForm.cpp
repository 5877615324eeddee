// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its controls, how they are wired, and what each of its actions does.
#include "ui/windows/SelectForm.h"

#include <sys/stat.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>

#include <cerrno>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

#include "core/BatchUndo.h"
#include "core/Naming.h"
#include "core/NumberText.h"
#include "core/UniqueFd.h"
#include "resources/Version.h"
#include "resources/artwork/Pictures.h"
#include "selection/DragData.h"
#include "selection/DroppedFiles.h"
#include "selection/NativeNames.h"
#include "selection/NormalisedPath.h"
#include "selection/NumberList.h"
#include "selection/TargetList.h"
#include "selection/Volumes.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/DesignPlaces.h"
#include "ui/EditHistory.h"
#include "ui/FileErrorBox.h"
#include "ui/HintText.h"
#include "ui/LanguagePictures.h"
#include "ui/MessageService.h"
#include "ui/MessagesOverWindow.h"
#include "ui/Pointers.h"
#include "ui/SharedTexts.h"
#include "ui/StretchedPicture.h"
#include "ui/TargetEdits.h"
#include "ui/TargetListBox.h"
#include "ui/TargetOrdering.h"
#include "ui/TextPanel.h"
#include "ui/WindowKeys.h"
#include "ui/WindowPlacing.h"
#include "ui/browser/DirectoryList.h"
#include "ui/browser/DriveList.h"
#include "ui/browser/FileList.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/Contact.h"
#include "ui/windows/Extension.h"

namespace design = ordano::design;

// Lets the user browse a directory, gather target files, number them and rename them. Changes to
// the target list are made as edits through makeEdit(), which puts them in m_history for undo;
// RedrawNumbers() then brings the number list into step. Renaming goes from the extension dialog
// through proceedWith() to RenameIt(), and the dialog's batchEnded signal leads to followBatch().
// m_undo holds the record of the latest batch, and forgetEdits() rebuilds the history around it.
// Clearing m_targets drops the edits, whereas removing entries through an edit can be undone.
SelectForm::SelectForm(ordano::FileLayer& files, ordano::MessageService& messages, QWidget* parent)
    // Customised, or the toolkit adds the maximise button to a window's hints.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_files(files),
      m_messages(messages),
      m_targets(new ordano::TargetList(this)),
      m_numbers(new ordano::NumberList(this)),
      m_hints(new ordano::HintWatcher([this](int row) { ImprimaRodape(row); }, this)),
      m_overWindow(new ordano::MessagesOverWindow(*this)),
      m_history(new ordano::EditHistory(this)) {
    setObjectName(QStringLiteral("SelectForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ordano ") + QLatin1String(ordano::kVersion));
    setWindowIcon(ordano::WindowIcon());
    ordano::SetColours(*this, QColor(128, 128, 128), Qt::black);
    setAutoFillBackground(true);
    setFixedSize(ordano::DesignRect(design::Image1).size());
    ordano::ShowFocusFromStart(*this);
    ordano::SetAccessibleRole(*this, QAccessible::Window);

    // The order matters: createUndoActions() inserts into the menu of m_ordering, which
    // createControls() makes, and wireEvents() connects controls that must exist. The texts set
    // further down come after the wiring, so they already run RedrawNumbers(), which only clears
    // the numbers while there are no targets.
    createControls();
    createUndoActions();
    wireEvents();
    setTabOrder();

    setRenameEnabled(false);
    Rodape->setCaption(QString());
    FinalPreffix->setText(QStringLiteral("UNTITLED"));
    StNumber->setText(QStringLiteral("0001"));
    IncrementValue->setText(QStringLiteral("0001"));

    const std::string start = Drive1->currentDirectory();
    // The wiring stands by now, so a pathChanged signal from this call reaches ReadDirectory() and
    // fills the file list with the filter set in createControls().
    if (const int error = Dir1->setPath(start); error != 0) {
        // A window made ahead of its showing tells of it once it is shown.
        m_overWindow->show([this, error, start] { showDirectoryError(error, start); });
        // The error told is the first one; the root is only where the browser starts instead.
        static_cast<void>(Dir1->setPath("/"));
    }
    Drive1->setFocus();
}

SelectForm::~SelectForm() {
    // The controls and the history go after this part of the window: what they signal on their way (the
    // history's emptying, a list's last selection) must not reach it.
    for (QObject* child : findChildren<QObject*>()) {
        // This cuts only what the child sends to this window. Connections between two children
        // stay, such as the one that gives List1 the height of RenFiles' rows area.
        disconnect(child, nullptr, this, nullptr);
    }
}

void SelectForm::createControls() {
    Image1 = ordano::PlaceControl<ordano::StretchedPicture>(this, design::Image1);
    Image1->setPicture(ordano::PicturePath(QStringLiteral("background.bmp")), QSize(631, 447),
                       &ordano::artwork::DrawBackground);
    Image1->lower();

    Drive1 = ordano::PlaceControl<ordano::DriveList>(this, design::Drive1, m_files);
    Dir1 = ordano::PlaceControl<ordano::DirectoryList>(this, design::Dir1, m_files);
    NameList = ordano::PlaceControl<ordano::FileList>(this, design::NameList, m_files);

    FiltSt = ordano::PlaceControl<ordano::TextBox>(this, design::FiltSt);
    FiltSt->setText(QStringLiteral("*.*"));
    FinalPreffix = ordano::PlaceControl<ordano::TextBox>(this, design::FinalPreffix);
    StNumber = ordano::PlaceControl<ordano::TextBox>(this, design::StNumber);
    IncrementValue = ordano::PlaceControl<ordano::TextBox>(this, design::IncrementValue);
    // A QLineEdit holds at most 32767 characters unless told otherwise, and would cut a longer
    // text.
    for (ordano::TextBox* box : {FiltSt, FinalPreffix, StNumber, IncrementValue}) {
        box->setMaxLength(std::numeric_limits<int>::max());
    }

    Accept = ordano::PlaceControl<ordano::CommandButton>(this, design::Accept, tr(">> &SELECT >>"));
    Accept->setFaceColour(QColor(255, 255, 0));
    QPalette blackText = Accept->palette();
    blackText.setColor(QPalette::ButtonText, Qt::black);
    Accept->setPalette(blackText);
    Desmarcar = ordano::PlaceControl<ordano::CommandButton>(this, design::Desmarcar, tr("<< &UNSELECT <<"));
    Renomear = ordano::PlaceControl<ordano::CommandButton>(this, design::Renomear, tr("&RENAME"));
    Renomear->setDefault(true);
    Cancelar = ordano::PlaceControl<ordano::CommandButton>(this, design::Cancelar, tr("&QUIT"));

    List1 = ordano::PlaceControl<ordano::ListBox>(this, design::List1);
    List1->setModel(m_numbers);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // It shows the rows RenFiles shows and scrolls with it, so it needs no scroll bar of its own.
    List1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Eight digits and the place of the sign; a wider number shows shortened.
    List1->fitTexts(QStringLiteral("-88888888"));
    RenFiles = ordano::PlaceControl<ordano::TargetListBox>(this, design::RenFiles);
    RenFiles->setModel(m_targets);
    RenFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (QAbstractScrollArea* list : std::initializer_list<QAbstractScrollArea*>{Dir1, NameList, List1, RenFiles}) {
        ordano::ShowFocusFrame(*list);
    }
    // Its progress covers the foot of both lists.
    const QRect lists = List1->geometry().united(RenFiles->geometry());
    constexpr int kProgressHeight = 58;
    // The directory is asked for through a callback because it changes during the window's life.
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 below: for lists with
    // rows 100 to 399 the strip starts at 399 + 1 - 58 = 342 and ends on row 399.
    m_ordering = new ordano::TargetOrdering(
        *this, *RenFiles, *m_targets, m_files, [this] { return NameList->path(); },
        [this](const std::vector<std::size_t>& order, ordano::TargetOrder kind) { reorderTargets(order, kind); },
        QRect(lists.left(), lists.bottom() + 1 - kProgressHeight, lists.width(), kProgressHeight));

    Rodape = ordano::PlaceControl<ordano::AutoSizeLabel>(this, design::Rodape);
    // The system's window colours, not the window's grey.
    ordano::SetColours(*Rodape, QApplication::palette().color(QPalette::Window),
                       QApplication::palette().color(QPalette::WindowText));
    Rodape->setAutoFillBackground(true);
    Rodape->setFocusPolicy(Qt::NoFocus);
    Rodape->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    About = ordano::PlaceControl<ordano::CommandButton>(this, design::About, tr("&ABOUT THE PROGRAM"));

    // Each control's name says what it is, without its chevrons or its access key.
    const struct {
        QWidget* control;
        const char* name;
        // The number of the hint text, the same one that ImprimaRodape() receives from the hint
        // watcher. wireEvents(), showCurrentNumber() and ImprimaRodape() use 11 and 12 for the two
        // target lists as well, so these rows must change together.
        int row;
        bool onFocus;
        bool onMouse;
    } captions[] = {
        {Drive1, QT_TR_NOOP("drive"), 1, true, false},
        {Dir1, QT_TR_NOOP("directories"), 2, true, true},
        {NameList, QT_TR_NOOP("files"), 3, true, true},
        {Cancelar, QT_TR_NOOP("Quit"), 4, true, true},
        {FiltSt, QT_TR_NOOP("filter"), 5, true, true},
        {FinalPreffix, QT_TR_NOOP("prefix"), 6, true, true},
        {StNumber, QT_TR_NOOP("starting number"), 7, true, true},
        {IncrementValue, QT_TR_NOOP("increment"), 8, true, true},
        {Accept, QT_TR_NOOP("Select"), 9, true, true},
        {Desmarcar, QT_TR_NOOP("Unselect"), 10, true, true},
        {List1, QT_TR_NOOP("target numbers"), 11, false, true},
        {RenFiles, QT_TR_NOOP("target files"), 12, true, true},
        {Renomear, QT_TR_NOOP("Rename"), 13, true, true},
        {Rodape, nullptr, 14, false, true},
        {About, QT_TR_NOOP("About the program"), SharedCode::kAboutHint, true, true},
    };
    for (const auto& caption : captions) {
        // The names in the table are only marked for translation; tr() looks them up here. Rodape
        // has none, because as the hint line it is known by its caption, whose changes
        // ImprimaRodape() announces.
        if (caption.name != nullptr) {
            caption.control->setAccessibleName(tr(caption.name));
        }
        if (caption.control == Drive1) {
            // On Linux a combo box is also labelled by a label that points at it.
            auto* label = new QLabel(tr(caption.name), this);
            label->setBuddy(Drive1);
            label->hide();
        }
        if (caption.control != Rodape) {
            caption.control->setAccessibleDescription(SharedCode::HintText(caption.row));
        }
        m_hints->watch(caption.control, caption.row, caption.onFocus, caption.onMouse);
    }
    // The hint ends without a full stop; the sentences that follow it tell how to change the order.
    RenFiles->setAccessibleDescription(
        SharedCode::HintText(12) + QStringLiteral(". ") +
        tr("Drag the selected files up or down to change their order, or move them one row with Alt+Up and "
           "Alt+Down. Files dragged here from the file list or a file manager are added where they are dropped. "
           "Ctrl+Z takes the latest change back, and Ctrl+Y makes it again."));
}

void SelectForm::wireEvents() {
    // The edits of a list that is gone cannot be taken back.
    connect(m_targets, &ordano::TargetList::cleared, this, &SelectForm::forgetEdits);
    // A new drive ends in ChangeDrive(), which sets Dir1's path; Dir1's pathChanged then runs
    // ReadDirectory(). The files are thus listed in one place, whichever control started the
    // change.
    connect(Drive1, &ordano::DriveList::driveChanged, this, &SelectForm::ChangeDrive);
    // The volume shown went away: a failed drive change, to the volume that now holds its place.
    connect(Drive1, &ordano::DriveList::shownVolumeRemoved, this, [this](const std::string& mountPoint) {
        showDirectoryError(ENODEV, mountPoint);
        ChangeDrive();
    });
    connect(Dir1, &ordano::DirectoryList::pathChanged, this, &SelectForm::ReadDirectory);
    connect(Dir1, &ordano::DirectoryList::spacePressed, this, &SelectForm::OpenHighlightedDirectory);
    connect(Dir1, &ordano::DirectoryList::openFailed, this,
            [this](int osError) { showDirectoryError(osError, Dir1->highlightedPath()); });
    connect(FiltSt, &ordano::TextBox::clicked, this, &SelectForm::ReadDirectory);
    // A double-click counts as a press without Shift: it adds the selected rows and not the whole
    // file list.
    connect(NameList, &QAbstractItemView::doubleClicked, this, [this] { AddToRenlist(false); });
    // Both signals of the button hand on their flag as ShiftDown, so mouse and keyboard lead to
    // the same code. The same holds for Desmarcar below.
    connect(Accept, &ordano::CommandButton::mouseReleased, this, &SelectForm::AddToRenlist);
    connect(Accept, &ordano::CommandButton::keyboardPressed, this, &SelectForm::AddToRenlist);
    connect(Desmarcar, &ordano::CommandButton::mouseReleased, this, &SelectForm::EraseFromRenlist);
    connect(Desmarcar, &ordano::CommandButton::keyboardPressed, this, &SelectForm::EraseFromRenlist);
    connect(RenFiles, &ordano::ListBox::listClicked, this, [this] {
        RedrawNumbers();
        List1->setTopIndex(RenFiles->topIndex());
    });
    connect(List1, &ordano::ListBox::listClicked, this, [this] {
        RedrawNumbers();
        RenFiles->setTopIndex(List1->topIndex());
    });
    // The two lists follow each other. This does not go round in circles, since a scroll bar emits
    // valueChanged only when its value really changes.
    followScrolling(RenFiles, List1);
    followScrolling(List1, RenFiles);
    // A horizontal scroll bar shortens RenFiles' rows area; List1's shortens alike.
    connect(RenFiles, &ordano::ListBox::rowsAreaResized, List1, &ordano::ListBox::setViewportHeight);
    connect(RenFiles, &QAbstractItemView::doubleClicked, this, [this] { EraseFromRenlist(false); });
    connect(RenFiles, &ordano::TargetListBox::dropped, this, &SelectForm::dropOnTargets);
    connect(RenFiles, &ordano::TargetListBox::moveRequested, this, &SelectForm::shiftTargets);
    // The menu's items explain themselves on the hint line; when none is pointed at, the list does.
    connect(m_ordering, &ordano::TargetOrdering::hintChanged, this, [this](const QString& tip) {
        if (tip.isEmpty()) {
            constexpr int kTargetFilesHint = 12;
            ImprimaRodape(kTargetFilesHint);
        } else {
            Rodape->setCaption(tip);
        }
    });
    // Files dropped on the file list have no place among the targets, so they go in after the last
    // one.
    connect(NameList, &ordano::FileList::urisDropped, this,
            [this](const QMimeData* mime) { dropFiles(mime, m_targets->count()); });
    connect(StNumber, &QLineEdit::textChanged, this, &SelectForm::RedrawNumbers);
    connect(IncrementValue, &QLineEdit::textChanged, this, &SelectForm::RedrawNumbers);
    connect(Renomear, &QPushButton::clicked, this, &SelectForm::openExtensionDialog);
    connect(m_ordering, &ordano::TargetOrdering::readingChanged, this, &SelectForm::updateRenameButton);
    // The connection is made to the selection model that RenFiles got with setModel() in
    // createControls(). Giving RenFiles another model later would replace that selection model and
    // leave this connection on the old one.
    connect(RenFiles->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { showCurrentNumber(current.row()); });
    connect(List1, &ordano::ListBox::listClicked, this, [this] { showCurrentNumber(List1->currentIndex().row()); });
    connect(Cancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(About, &QPushButton::clicked, this, &SelectForm::openAboutWindow);
}

// Keeps the list to at the top row of from. While RedrawNumbers() refills the numbers, List1 may
// jump to the top; without the m_redrawing check RenFiles would be dragged along and the user
// would lose their place.
void SelectForm::followScrolling(ordano::ListBox* from, ordano::ListBox* to) {
    connect(from->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, to](int top) {
        if (!m_redrawing) {
            to->setTopIndex(top);
        }
    });
}

// Reached only by keys the focused control, its popup or its context menu left unused.
void SelectForm::keyPressEvent(QKeyEvent* event) {
    if (ordano::PressDefaultOrCancel(*event, *Renomear, *Cancelar)) {
        return;
    }
    // Undo and redo with nothing to do: their items are greyed, so the keys come here to beep.
    const QKeyCombination key = event->keyCombination();
    // The combination is compared as a whole, so Ctrl+Shift+Z does not match here and falls
    // through to redo below.
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Z)) {
        undoLatest();
    } else if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
               key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)) {
        redoLatest();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void SelectForm::createUndoActions() {
    // Their keys work anywhere in the window; a text box with typing of its own to take back keeps them.
    m_undoAction = new QAction(this);
    m_undoAction->setObjectName(QStringLiteral("UndoLatest"));
    m_undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(m_undoAction, &QAction::triggered, this, &SelectForm::undoLatest);
    m_redoAction = new QAction(this);
    m_redoAction->setObjectName(QStringLiteral("RedoLatest"));
    m_redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(m_redoAction, &QAction::triggered, this, &SelectForm::redoLatest);
    for (QAction* action : {m_undoAction, m_redoAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        // The actions belong to the window as well as to the menu; a shortcut of an action that
        // sits only in a menu not shown from a menu bar would not be heard.
        addAction(action);
    }
    QMenu* menu = m_ordering->menu();
    // On an empty menu value(0) gives null, and the insertions below then append. Otherwise undo,
    // redo and a separator come before the ordering items.
    QAction* first = menu->actions().value(0);
    menu->insertActions(first, {m_undoAction, m_redoAction});
    menu->insertSeparator(first);
    connect(m_history, &ordano::EditHistory::changed, this, &SelectForm::updateUndoActions);
    // No change of the history has been signalled yet, so the first texts and the greyed state are
    // set by hand.
    updateUndoActions();
}

// Names the step in the item, as in Undo followed by the text that makeEdit() gave the edit. A
// greyed action does not answer its shortcut, which is why keyPressEvent() gets the key when there
// is nothing to do.
void SelectForm::updateUndoActions() {
    const bool canUndo = m_history->canUndo();
    const bool canRedo = m_history->canRedo();
    m_undoAction->setText(canUndo ? tr("&Undo %1").arg(m_history->undoText()) : tr("&Undo"));
    m_redoAction->setText(canRedo ? tr("Red&o %1").arg(m_history->redoText()) : tr("Red&o"));
    m_undoAction->setEnabled(canUndo);
    m_redoAction->setEnabled(canRedo);
}
void SelectForm::setTabOrder() {
    QWidget* const order[] = {Drive1, Dir1,      NameList, FiltSt,   FinalPreffix, StNumber, IncrementValue,
                              Accept, Desmarcar, Renomear, Cancelar, About,        List1,    RenFiles};
    // Each call links two neighbours, so the 14 controls need 13 calls, made from first to last.
    // Starting in the middle could let a later call break a link made before it.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget::setTabOrder(order[i], order[i + 1]);
    }
    Image1->setFocusPolicy(Qt::NoFocus);
}

void SelectForm::closeEvent(QCloseEvent* event) {
    // The dialogs are modeless and may still be open. Closing them first sends each through its
    // own way out before this window, their parent, is deleted on close.
    if (m_extension) {
        m_extension->close();
    }
    if (m_about) {
        m_about->close();
    }
    event->accept();
}

// No value for rows stands for every file listed, as Shift asks. An empty vector is something
// else: the user pressed the button with nothing selected.
void SelectForm::AddToRenlist(bool ShiftDown) {
    std::optional<std::vector<std::size_t>> rows;
    if (!ShiftDown) {
        rows = NameList->selectedRows();
    }
    changeRenlist(
        std::make_unique<ordano::AddEntries>(*m_targets, NameList->names(), std::move(rows), m_targets->count()));
}

namespace {

// These are only marked here. makeEdit() translates them together with the count, so that a
// language can choose the plural form that fits the number.
const char* const kAdding = QT_TRANSLATE_N_NOOP("SelectForm", "the adding of %n file(s)");
const char* const kMoving = QT_TRANSLATE_N_NOOP("SelectForm", "the move of %n file(s)");

}  // namespace

void SelectForm::insertIntoRenlist(const std::vector<std::string>& names, std::size_t row) {
    changeRenlist(std::make_unique<ordano::AddEntries>(*m_targets, ordano::RowsOfNames(names), row));
}

// Common end of every adding, whether from the file list, a drop or the command line. The files
// stay in the list even when the numbers would fall below zero: the user is only warned here, and
// proceedWith() is the place that refuses to run.
void SelectForm::changeRenlist(std::unique_ptr<ordano::TargetEdit> addition) {
    {
        // The inner block ends the busy pointer before IncrementError() can open its message.
        ordano::BusyPointer busy(*this);
        makeEdit(std::move(addition), kAdding);
        RedrawNumbers();
        // Adding cannot empty the list, so this only ever switches the button on; the list may
        // still be empty when nothing was selected.
        if (!m_targets->empty()) {
            setRenameEnabled(true);
        }
    }
    if (Confere() < 0) {
        IncrementError();
    }
}

// Carries out an edit and records it. The count for its text is the edit's own number of entries
// unless the caller gives another, as shiftTargets() does.
bool SelectForm::makeEdit(std::unique_ptr<ordano::TargetEdit> edit, const char* what,
                          std::optional<std::size_t> count) {
    // An edit whose make() returns false is destroyed on return and leaves no step in the history.
    if (!edit->make()) {
        return false;
    }
    // The text is set before the push, because the history's changed signal runs
    // updateUndoActions(), which reads it.
    edit->setText(tr(what, nullptr, static_cast<int>(count.value_or(edit->entryCount()))));
    m_history->push(std::move(edit));
    return true;
}

// Rows come out range by range and are not sorted: a selection of row 5 and then of rows 1 and 2
// can give 5, 1, 2. Callers must not count on ascending order.
std::vector<std::size_t> SelectForm::selectedTargetRows() const {
    std::vector<std::size_t> rows;
    for (const QItemSelectionRange& range : RenFiles->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.push_back(static_cast<std::size_t>(row));
        }
    }
    return rows;
}

// A gap is a place between rows: 0 lies above the first row and the number of targets lies below
// the last one.
void SelectForm::moveTargets(const std::vector<std::size_t>& rows, std::size_t gap) {
    makeEdit(std::make_unique<ordano::MoveEntries>(*m_targets, rows, gap), kMoving);
    RedrawNumbers();
    List1->setTopIndex(RenFiles->topIndex());
}

void SelectForm::shiftTargets(bool up) {
    const std::vector<std::size_t> rows = selectedTargetRows();
    if (rows.empty()) {
        return;
    }
    // The edit is built from an order of the list, but the text should speak of the files the user
    // moved, so their number is passed.
    makeEdit(std::make_unique<ordano::ReorderEntries>(*m_targets, m_targets->shiftedOrder(rows, up)), kMoving,
             rows.size());
    RedrawNumbers();
    // The moved rows may have left the visible part; the number list has to be lined up again
    // after this scroll.
    RenFiles->scrollTo(RenFiles->currentIndex());
    List1->setTopIndex(RenFiles->topIndex());
}

// Called back by m_ordering with the finished order. All kinds share one sort of edit; kind
// decides only what the undo item says.
void SelectForm::reorderTargets(const std::vector<std::size_t>& order, ordano::TargetOrder kind) {
    const char* what = "";
    switch (kind) {
        case ordano::TargetOrder::DateTaken:
            what = QT_TR_NOOP("the order by date taken");
            break;
        case ordano::TargetOrder::DateModified:
            what = QT_TR_NOOP("the order by date modified");
            break;
        case ordano::TargetOrder::Name:
            what = QT_TR_NOOP("the order by name");
            break;
        case ordano::TargetOrder::Size:
            what = QT_TR_NOOP("the order by size");
            break;
        case ordano::TargetOrder::Reverse:
            what = QT_TR_NOOP("the reversal of the order");
            break;
    }
    ordano::BusyPointer busy(*this);
    makeEdit(std::make_unique<ordano::ReorderEntries>(*m_targets, order), what);
    RedrawNumbers();
    List1->setTopIndex(RenFiles->topIndex());
}

// Chooses by what the latest step is. An edit of the list is undone at once; a batch has touched
// files on disk, so its step leads to offerUndo(), which asks first; with neither there is a beep.
void SelectForm::undoLatest() {
    if (m_history->latestEdit() != nullptr) {
        undoEdit();
    } else if (m_history->canUndo()) {
        m_history->undoBatch();
    } else {
        m_messages.beep();
    }
}

void SelectForm::undoEdit() {
    const ordano::TargetEdit* edit = nullptr;
    {
        ordano::BusyPointer busy(*this);
        // The history keeps the edit, so the pointer is good only until the history is restarted.
        edit = &m_history->undoEdit();
    }
    followEdit(*edit, true);
    // The count is copied before forgetEdits() restarts the history, which may destroy the edit.
    // An undo can leave files out when it restores a list after the directory was read again and
    // some of its files have gone since.
    if (const auto leftOut = static_cast<int>(edit->leftOut()); leftOut > 0) {
        // The steps before it knew the entries that are gone.
        forgetEdits();
        ordano::ShowMessage(
            m_messages, tr("UNDO"),
            tr("Left out %n file(s) of the list that this directory no longer holds.", nullptr, leftOut));
    }
}

void SelectForm::redoLatest() {
    // Checked here as well as in the greyed action, since keyPressEvent() calls this with nothing
    // to redo.
    if (!m_history->canRedo()) {
        m_messages.beep();
        return;
    }
    const ordano::TargetEdit* edit = nullptr;
    {
        ordano::BusyPointer busy(*this);
        edit = &m_history->redoEdit();
    }
    followEdit(*edit, false);
}

// Brings the rest of the window into step after an undo or a redo. The undone flag matters for the
// selection: the rows to show differ with the direction, as a moved file is back at its old row
// after an undo and at its new one after a redo.
void SelectForm::followEdit(const ordano::TargetEdit& edit, bool undone) {
    // A move or a sort leaves the number of targets alone, so only edits that change it can affect
    // the rename button.
    if (edit.changesCount()) {
        setRenameEnabled(!m_targets->empty());
    }
    RedrawNumbers();
    if (const auto shown = edit.rowsShown(undone)) {
        selectTargetRows(*shown);
    }
    List1->setTopIndex(RenFiles->topIndex());
}

// Selects runs of neighbouring rows as single ranges, which keeps the selection small for long
// lists. Rows 2, 3, 4, 7 become the ranges 2 to 4 and 7 to 7. Rows that are not ascending still
// work, in more and shorter ranges.
void SelectForm::selectTargetRows(const std::vector<std::size_t>& rows) {
    QItemSelection selection;
    for (std::size_t begin = 0; begin < rows.size();) {
        std::size_t end = begin + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] + 1) {
            ++end;
        }
        selection.select(m_targets->index(static_cast<int>(rows[begin])),
                         m_targets->index(static_cast<int>(rows[end - 1])));
        begin = end;
    }
    QItemSelectionModel* model = RenFiles->selectionModel();
    model->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!rows.empty()) {
        const QModelIndex first = m_targets->index(static_cast<int>(rows.front()));
        // NoUpdate moves the current row without touching the selection just made. The change also
        // reaches showCurrentNumber() through currentChanged.
        model->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        RenFiles->scrollTo(first);
    }
}

// Empties the history but keeps the latest batch as its one step while m_undo still has pairs. It
// runs whenever the target list is cleared, so a batch can still be undone after the directory has
// been read again or changed.
void SelectForm::forgetEdits() {
    if (m_undo.pairs.empty()) {
        m_history->restart();
        return;
    }
    // The text holds the number of pairs as it is now, so whoever shortens m_undo must call
    // forgetEdits() again. The lambda reads m_undo only when the step is undone.
    m_history->restart(ordano::BatchStep{
        tr("the renaming of %n file(s)", nullptr, static_cast<int>(m_undo.pairs.size())), [this] { offerUndo(); }});
}

void SelectForm::dropOnTargets(const QMimeData* mime, std::size_t gap) {
    // The order of the tests decides. A drag of the list's own rows is a move and must be
    // recognised first; were it treated as a drop of files, the same entries would be offered for
    // adding again. Names from the file list come next, and only then files from elsewhere.
    if (const auto rows = m_targets->draggedRows(mime)) {
        moveTargets(*rows, gap);
    } else if (const auto names = NameList->draggedNames(mime)) {
        insertIntoRenlist(*names, gap);
    } else if (mime->hasFormat(ordano::kUriListFormat)) {
        dropFiles(mime, gap);
    }
}

void SelectForm::dropFiles(const QMimeData* mime, std::size_t gap) {
    const QByteArray uriList = mime->data(ordano::kUriListFormat);
    // The view points into uriList, which lives until the end of this function and so outlasts the
    // parsing.
    takeFiles(ordano::ParseUriList(std::string_view(uriList.constData(), static_cast<std::size_t>(uriList.size()))),
              gap, ordano::DropOrigin::FileManager);
}

void SelectForm::openPaths(const std::vector<std::string>& paths) {
    ordano::DroppedUris named;
    const std::string base = ordano::ProcessDirectory(m_files);
    for (const std::string& path : paths) {
        // Paths may be relative to the directory the program was started in, which is read once
        // before the loop.
        named.paths.push_back(ordano::NormalisedPath(path, base));
    }
    takeFiles(named, m_targets->count(), ordano::DropOrigin::CommandLine);
}

// PlanDrop() decides on the whole drop before anything in the window changes, so a refused drop
// leaves directory and lists as they were. The plan depends on whether targets are listed already,
// as opening another directory would empty them.
void SelectForm::takeFiles(const ordano::DroppedUris& drop, std::size_t gap, ordano::DropOrigin origin) {
    const ordano::DropPlan plan = ordano::PlanDrop(m_files, drop, NameList->path(), m_targets->empty(), origin);
    using Action = ordano::DropPlan::Action;
    switch (plan.action) {
        case Action::Nothing:
            return;
        case Action::Refuse:
            if (plan.osError != 0) {
                // The message may be shown later than this call, when plan no longer exists, so
                // the lambda keeps its own copy.
                m_overWindow->show([this, plan] { showDirectoryError(plan.osError, plan.directory); });
            } else {
                m_overWindow->show([this, message = ordano::SharedText(plan.text, plan.textNames)] {
                    ordano::ShowMessage(m_messages, ordano::SharedText(ordano::kDropRefusedTitle), message);
                });
            }
            return;
        case Action::Open:
        case Action::OpenAndAdd:
            // Like a double-click in the directory list; the change of directory empties the target lists.
            if (const int error = Dir1->setPath(plan.directory); error != 0) {
                m_overWindow->show([this, error, directory = plan.directory] { showDirectoryError(error, directory); });
                return;
            }
            // Dir1 may have been at this directory already while the file list showed another, as
            // after a drive change that failed halfway. The list is then read here, so that the
            // names added below belong to the directory shown.
            if (NameList->path() != plan.directory) {
                ReadDirectory();
            }
            Drive1->showVolumeOf(plan.directory);
            if (plan.action == Action::OpenAndAdd) {
                // The gap pointed into the list as it was before the change of directory, so the
                // names go in at the top instead.
                insertIntoRenlist(plan.names, 0);
            }
            return;
        case Action::Add:
            insertIntoRenlist(plan.names, gap);
            return;
    }
}

void SelectForm::EraseFromRenlist(bool ShiftDown) {
    ordano::BusyPointer busy(*this);
    std::vector<std::size_t> rows;
    if (ShiftDown) {
        rows.resize(m_targets->count());
        // With Shift the rows are 0, 1, 2 and so on up to the last. The list is still emptied
        // through an edit and not with clear(), which would drop the undo steps.
        std::iota(rows.begin(), rows.end(), std::size_t{0});
    } else {
        rows = selectedTargetRows();
    }
    makeEdit(std::make_unique<ordano::RemoveEntries>(*m_targets, std::move(rows)),
             QT_TR_N_NOOP("the removal of %n file(s)"));
    RedrawNumbers();
    if (m_targets->empty()) {
        setRenameEnabled(false);
    }
}

// Remembers what the target list asks for, apart from what the button shows. If files are being
// read for an order just then, the button comes on when the reading ends.
void SelectForm::setRenameEnabled(bool enabled) {
    m_renameWanted = enabled;
    updateRenameButton();
}

void SelectForm::updateRenameButton() {
    const bool reading = m_ordering->reading();
    // Two conditions meet here: there are targets to rename, and no reading is under way that
    // could still reorder them. The open dialog is held by the second one alone.
    Renomear->setEnabled(m_renameWanted && !reading);
    if (m_extension) {
        m_extension->holdProceed(reading);
    }
}

// Rebuilds the number list from the two text boxes and the number of targets. It must run after
// each change of any of them, and List1 is lined up with RenFiles at the end because new contents
// can reset its scroll position.
void SelectForm::RedrawNumbers() {
    m_redrawing = true;
    if (m_targets->empty()) {
        m_numbers->clear();
    } else {
        m_numbers->setPreview(startingNumberText(), incrementText(), m_targets->count());
    }
    List1->setTopIndex(RenFiles->topIndex());
    m_redrawing = false;
}

// With a negative increment the last number is the lowest, so its sign tells whether any falls
// below zero after a start that is not negative. Starting at 10 with -4, four files get 10, 6, 2
// and -2.
double SelectForm::Confere() const {
    return SharedCode::LastTargetNumber(startingNumberText(), incrementText(), m_targets->count());
}

void SelectForm::IncrementError() {
    ordano::ShowMessage(m_messages, tr("                    INVALID INCREMENT VALUE"),
                        tr("                                        ERROR\r\r"
                           "    INCREMENT value will produce NEGATIVE target file names!       \r"
                           "                 Change it or choose more files to rename!"));
}

void SelectForm::ReadDirectory() {
    // Noted before load() can change it; the comparison below tells a re-reading from a change of
    // directory.
    const std::string shown = NameList->path();
    if (const int error = NameList->load(Dir1->path(), FiltSt->text(), Dir1->contentsRead()); error != 0) {
        showDirectoryError(error, Dir1->path());
    } else {
        // Done before the targets are looked at, and only when the listing is fresh, since the
        // search for journals works on that listing.
        putRightStoppedBatches();
    }
    if (NameList->path() == shown && !m_targets->empty()) {
        // The same directory again: one step of the history, which brings back what is still there.
        makeEdit(std::make_unique<ordano::ReReadEntries>(
                     *m_targets, [this](const ordano::TargetList& list) { return filesPresent(list); }),
                 QT_TR_NOOP("the re-reading of the directory"));
    } else {
        // Clearing signals forgetEdits() through the cleared connection, so edits made in one
        // directory cannot be undone in another.
        m_targets->clear();
    }
    m_numbers->clear();
}

// Gives one flag for each row of list, true when the directory shown still has a file of that
// name. The re-read edit calls it to leave out what has gone.
std::vector<bool> SelectForm::filesPresent(const ordano::TargetList& list) const {
    std::vector<bool> present(list.count(), false);
    ordano::UniqueFd dirfd(m_files);
    // If the directory cannot be opened, every file counts as gone.
    if (m_files.openDirectoryFd(NameList->path(), dirfd.out()) != 0) {
        return present;
    }
    for (std::size_t row = 0; row < list.count(); ++row) {
        struct stat status {};
        // All the names are looked up through the one open descriptor, so they are judged against
        // the same directory even if its path changes meanwhile. Any error counts as absent.
        present[row] = m_files.statAt(dirfd.get(), std::string(list.name(row)), status, false) == 0;
    }
    return present;
}

// Looks for journals left by stopped renamings, lets RepairStoppedRuns() put the files right and
// tells the user the outcome. ReadDirectory() calls it after each successful reading, so merely
// showing a directory starts the repair.
void SelectForm::putRightStoppedBatches() {
    const auto listing = NameList->listing();
    if (!listing) {
        return;
    }
    // The names come from the listing already in memory, so a directory without journals costs no
    // further reading.
    const std::vector<std::string> journals = ordano::JournalNamesIn(*listing);
    if (journals.empty()) {
        return;
    }
    ordano::Repair repair = ordano::RepairStoppedRuns(m_files, NameList->path(), journals);
    // The repair has changed names on disk, so the listing made a moment ago is out of date.
    if (!repair.putRight.empty() || !repair.stillHidden.empty()) {
        if (const int error = NameList->reread(); error != 0) {
            showDirectoryError(error, NameList->path());
        }
    }
    // A file left alone is told of once while the program runs, not at every showing.
    for (std::vector<std::string>* told : {&repair.strangers, &repair.waiting}) {
        std::erase_if(*told, [&](const std::string& name) {
            // insert() reports false for a path already in the set, and the name is then dropped
            // from the report. The key holds the directory too, so an equal name elsewhere is
            // still told.
            return !m_toldJournals.insert(SharedCode::JoinPath(NameList->path(), name)).second;
        });
    }
    const QString report = repairReport(repair);
    // Nothing is shown when every finding had been told before.
    if (!report.isEmpty()) {
        m_overWindow->show([this, report] { ordano::ShowMessage(m_messages, tr("RENAMING PUT RIGHT"), report); });
    }
}

QString SelectForm::repairReport(const ordano::Repair& repair) const {
    // At most a screenful of names, the paragraphs' own lines aside.
    const QRect screen = this->screen() != nullptr ? this->screen()->availableGeometry() : QRect(0, 0, 640, 480);
    // The lower limit of 1 keeps the division below from dividing by zero.
    const int lineHeight = std::max(1, QFontMetrics(QApplication::font()).lineSpacing());
    // On a screen 768 pixels high with lines of 16, 48 lines fit, and 32 are left for names once
    // 16 are set aside. Small screens still get 4.
    int room = std::max(4, screen.height() / lineHeight - 16);
    QStringList report;
    const auto paragraph = [&](const QString& heading, const QStringList& lines) {
        // At least one line is shown even when earlier paragraphs have used up the room, which can
        // bring it to zero or below. Callers pass only lists with something in them.
        QStringList shown = lines.mid(0, std::max(1, std::min<int>(room, static_cast<int>(lines.size()))));
        const auto left = lines.size() - shown.size();
        if (left > 0) {
            // The last line shown gives way to the summary, so its own name joins those left out.
            // With room for 4 of 6 names, 3 are shown, left is 2, and the line says 3 more.
            shown.back() = tr("    and %n more", nullptr, static_cast<int>(left + 1));
        }
        room -= static_cast<int>(shown.size());
        report << heading + QLatin1Char('\r') + shown.join(QLatin1Char('\r'));
    };
    const auto indented = [](const std::vector<std::string>& names) {
        QStringList lines;
        for (const std::string& name : names) {
            lines << QStringLiteral("    ") + ordano::DisplayName(name);
        }
        return lines;
    };
    const auto count = [](const auto& names) { return static_cast<int>(names.size()); };
    if (!repair.putRight.empty()) {
        paragraph(tr("Ordano was stopped while it renamed files in this directory. It has put right %n file(s), "
                     "now named:",
                     nullptr, count(repair.putRight)),
                  indented(repair.putRight));
    }
    if (!repair.stillHidden.empty()) {
        QStringList lines;
        for (const auto& [name, hidden] : repair.stillHidden) {
            // Both names go in with one arg() call. Chained calls would search the first name too,
            // and a file name that contains %2 would be garbled.
            lines << tr("    %1, kept as %2").arg(ordano::DisplayName(name), ordano::DisplayName(hidden));
        }
        paragraph(tr("Another file has taken the name of %n file(s) that a stopped renaming had set aside; each "
                     "is kept under a hidden name in this directory until its name is free:",
                     nullptr, count(repair.stillHidden)),
                  lines);
    }
    if (!repair.unaccounted.empty()) {
        paragraph(tr("Another program has changed %n name(s) that a stopped renaming was using here, so Ordano "
                     "cannot tell what they should hold and has left them as they are:",
                     nullptr, count(repair.unaccounted)),
                  indented(repair.unaccounted));
    }
    if (!repair.waiting.empty()) {
        paragraph(tr("A renaming may still be under way here, from another computer or through another mount. "
                     "Ordano leaves its %n record(s) alone until they have been still for %1 minutes, and puts "
                     "the renaming right when the directory is shown after that:",
                     nullptr, count(repair.waiting))
                      .arg(ordano::kJournalStillForSeconds / 60),
                  indented(repair.waiting));
    }
    if (!repair.strangers.empty()) {
        paragraph(tr("%n file(s) here carry the name of Ordano's record of a renaming, but Ordano did not write "
                     "them, so it has left them alone:",
                     nullptr, count(repair.strangers)),
                  indented(repair.strangers));
    }
    return report.join(QStringLiteral("\r\r"));
}

// Re-reads only the file list. Unlike ReadDirectory() it leaves the targets and the history alone,
// which followBatch() needs after a batch that stopped partway.
void SelectForm::RefreshFileList() {
    if (const int error = NameList->reread(); error != 0) {
        showDirectoryError(error, NameList->path());
    }
}

void SelectForm::ChangeDrive() {
    const std::string root = Drive1->drivePath();
    // The file list goes to the root of the drive first and follows to the drive's own directory
    // when Dir1 announces it. An error here does not stop the second step.
    if (const int error = NameList->setPath(root); error != 0) {
        showDirectoryError(error, root);
    }
    const std::string directory = Drive1->currentDirectory();
    if (const int error = Dir1->setPath(directory); error != 0) {
        showDirectoryError(error, directory);
    }
    // ReadDirectory() may have run by now, but when the new directory is the root itself it finds
    // the list already there and takes it for a re-reading. Clearing here makes sure no target or
    // edit of the former drive stays.
    m_targets->clear();
    m_numbers->clear();
}

void SelectForm::OpenHighlightedDirectory() {
    // Copied before setPath(), which may move the highlight, so that an error names the directory
    // the user chose.
    const std::string highlighted = Dir1->highlightedPath();
    // Announced even when it is the directory shown, so that its one reading lists the files too.
    if (const int error = Dir1->setPath(highlighted, true); error != 0) {
        showDirectoryError(error, highlighted);
        // After a failure Dir1 may not announce anything, so the files are read again here for the
        // path it still has.
        ReadDirectory();
    }
}

// Called by the extension dialog. Returning nothing means the batch was refused before any file
// was touched, which the dialog reports as not completed with 0 files renamed.
std::optional<ordano::BatchResult> SelectForm::proceedWith(const std::string& extensionChoice) {
    // Checked again although adding files gives the same warning, since the number boxes may have
    // been changed since. Only a negative increment is refused here.
    if (SharedCode::Sign(SharedCode::TextToNumber(incrementText())) == -1 && Confere() < 0) {
        IncrementError();
        return std::nullopt;
    }
    // Set after the check, so the warning above does not appear under a busy pointer.
    ordano::BusyPointer busy(*this, ordano::kArrowHourglass);
    return RenameIt(extensionChoice);
}

// Three outcomes: a completed batch empties the targets and reads the directory again; one that
// stopped after some files re-reads the file list and keeps the targets; one that renamed nothing
// leaves everything as it was.
void SelectForm::followBatch(bool completed, std::size_t renamed) {
    if (completed) {
        // The names the list held are gone: nothing of it can come back.
        m_targets->clear();
        ReadDirectory();
    } else if (renamed > 0) {
        RefreshFileList();
    }
}

// Runs the batch on a copy of what the window shows and shows its errors before returning. The
// steps after RunBatch() depend on each other: m_undo has to be filled before forgetEdits() reads
// it.
ordano::BatchResult SelectForm::RenameIt(const std::string& extensionChoice) {
    ordano::BatchRequest request;
    request.prefix = ordano::NativeName(FinalPreffix->text());
    request.startingNumber = startingNumberText();
    request.increment = incrementText();
    request.extensionChoice = extensionChoice;
    request.directory = NameList->path();
    request.entries = m_targets->names();
    request.listing = NameList->listing();

    ordano::BatchResult result = ordano::RunBatch(request, m_files);
    if (result.failure) {
        ordano::ShowFileError(*result.failure, m_messages);
    }
    // Replaces the record of the batch before, so only the latest batch can be undone.
    m_undo = ordano::RecordForUndo(m_files, request, result);
    // Uses the names in the request, which are the old ones, whatever setName() does to the list
    // below.
    showHiddenFile(request.entries, result.renamed, result.hiddenAs);
    if (!m_undo.pairs.empty()) {
        // The names the edits knew are gone, and the batch is the latest step, in every box: typing from
        // before it is not taken back before the batch.
        forgetEdits();
        for (ordano::TextBox* box : {FiltSt, FinalPreffix, StNumber, IncrementValue}) {
            box->forgetTyping();
        }
    }
    if (result.failure) {
        // The list survives a failed batch, so its first rows take the names their files have now.
        // If 3 of 10 files were renamed, rows 0 to 2 change, and a second try starts from names
        // that exist.
        for (std::size_t row = 0; row < result.newNames.size(); ++row) {
            m_targets->setName(row, result.newNames[row]);
        }
    }
    return result;
}

// Asks, takes the latest batch back and shortens the record by what was done. What could not be
// undone stays in m_undo, so the user can clear the obstacle and try again.
void SelectForm::offerUndo() {
    if (m_undo.pairs.empty()) {
        m_messages.beep();
        return;
    }
    const QString question = tr("Undo the renaming of %n file(s)?", nullptr, static_cast<int>(m_undo.pairs.size()));
    if (!ordano::AskYesNo(m_messages, tr("UNDO"), question)) {
        return;
    }
    ordano::UndoOutcome undone;
    {
        ordano::BusyPointer busy(*this, ordano::kArrowHourglass);
        undone = ordano::TakeBack(m_files, m_undo, NameList->listing().get());
    }
    // Another file under one of the new names stops the undo before its first renaming, so the
    // record is kept whole.
    if (!undone.stranger.empty()) {
        ordano::ShowMessage(m_messages, tr("UNDO"),
                            tr("%1 holds another file now than the one the renaming left there, so nothing was "
                               "undone.")
                                .arg(ordano::DisplayName(undone.stranger)));
        return;
    }
    const ordano::RenameOutcome& outcome = undone.renames;
    // What was taken back is gone from the record; a refused undo keeps all of it.
    const auto taken = static_cast<std::ptrdiff_t>(outcome.renamed);
    // Pairs and identities belong together by position and must lose the same number of entries.
    // With 5 pairs and 2 taken back, 3 stay, and the first of them is the one at which the undo
    // stopped.
    m_undo.pairs.erase(m_undo.pairs.begin(), m_undo.pairs.begin() + taken);
    m_undo.identities.erase(m_undo.identities.begin(), m_undo.identities.begin() + taken);
    // Renews the count in the undo item, or removes the batch from the history once no pair is
    // left.
    if (taken > 0) {
        // What is left to take back, or nothing at all.
        forgetEdits();
    }
    if (outcome.failure) {
        showUndoFailure(*outcome.failure, outcome.renamed);
    }
    // The sum restores the number of pairs before the erasing, so the test asks whether the undo
    // stopped early: 2 < 3 + 2 in the case above. Only then is there a front pair to read.
    if (!outcome.hiddenAs.empty() && outcome.renamed < m_undo.pairs.size() + static_cast<std::size_t>(taken)) {
        const std::string& name = m_undo.pairs.front().from;
        ordano::ShowMessage(m_messages, ordano::SharedText(ordano::kDiskErrorTitle),
                            hiddenFileText(name, outcome.hiddenAs));
    }
    if (outcome.renamed > 0) {
        ReadDirectory();
    }
}

// In the undo record from is the name the file has now and to is the old name it should get back.
// The search sees the shortened record, which still holds the pair that failed.
void SelectForm::showUndoFailure(const SharedCode::FileError& failure, std::size_t undone) {
    // A name taken since the batch: the batch's advice (another prefix) would not help here.
    const auto pair = std::find_if(m_undo.pairs.begin(), m_undo.pairs.end(), [&](const ordano::RenamePair& p) {
        return SharedCode::JoinPath(m_undo.directory, p.from) == failure.path;
    });
    // The special text is for an old name that is taken; other errors, or a path that belongs to
    // no pair, get the general file error.
    if (failure.number != SharedCode::ErrorNumber::FileAlreadyExists || pair == m_undo.pairs.end()) {
        ordano::ShowFileError(failure, m_messages);
        return;
    }
    const QString text =
        undone == 0 ? tr("%1 cannot have its old name %2 back: another file has that name now. Nothing was undone; "
                         "rename or move that file, then undo again.")
                    : tr("%1 cannot have its old name %2 back: another file has that name now. The undo stopped "
                         "there; rename or move that file, then undo again for the rest.");
    ordano::ShowMessage(m_messages, tr("UNDO"),
                        text.arg(ordano::DisplayName(pair->from), ordano::DisplayName(pair->to)));
}

QString SelectForm::hiddenFileText(const std::string& name, const std::string& hiddenAs) {
    return tr("%1 could neither take its new name nor go back to its old one, and is kept as %2 in this "
              "directory.")
        .arg(ordano::DisplayName(name), ordano::DisplayName(hiddenAs));
}

// Files are renamed in list order, so the count of renamed files is also the index of the one that
// failed: after 3 successes it is entries[3]. The check keeps the index inside the list.
void SelectForm::showHiddenFile(const std::vector<std::string>& entries, std::size_t renamed,
                                const std::string& hiddenAs) {
    if (!hiddenAs.empty() && renamed < entries.size()) {
        ordano::ShowMessage(m_messages, ordano::SharedText(ordano::kDiskErrorTitle),
                            hiddenFileText(entries[renamed], hiddenAs));
    }
}

// The row is noted even when its number fits the list, because ImprimaRodape() asks for the note
// later too. The hint line is rewritten only when there is a note to show. Row -1 stands for no
// current row.
void SelectForm::showCurrentNumber(int row) {
    m_numberRow = row;
    if (!currentNumberNote().isEmpty()) {
        constexpr int kTargetFilesHint = 12;
        ImprimaRodape(kTargetFilesHint);
    }
}

QString SelectForm::currentNumberNote() const {
    if (m_numberRow < 0 || m_numberRow >= m_numbers->rowCount()) {
        return {};
    }
    const QString whole = m_numbers->data(m_numbers->index(m_numberRow)).toString();
    // The note is needed only when List1 shows the number shortened. Blanks around either text do
    // not count as a difference.
    if (List1->shownText(m_numberRow).trimmed() == whole.trimmed()) {
        return {};
    }
    // Rows count from 0 in the model and from 1 for the user, so m_numberRow 4 is called row 5.
    return tr("The number of row %1 is %2.").arg(m_numberRow + 1).arg(whole.trimmed());
}

void SelectForm::ImprimaRodape(int Index) {
    QString hint = SharedCode::HintText(Index);
    constexpr int kNumbersHint = 11;
    constexpr int kTargetFilesHint = 12;
    // Both target lists share the current row, so either hint can carry its number.
    if (Index == kNumbersHint || Index == kTargetFilesHint) {
        if (const QString note = currentNumberNote(); !note.isEmpty()) {
            hint += QStringLiteral("  ") + note;
        }
    }
    Rodape->setCaption(hint);
    // A screen reader does not learn by itself that the label's text has changed. The event is
    // built only while some assistive tool is listening.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(Rodape, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// Passed to AboutWindow as its printAddress callback, which prints the middle block between the
// product lines and the later ones.
void SelectForm::ImprimaAddress(ordano::TextPanel& panel) {
    ordano::PrintContactLines(panel, ordano::LoadContactLines().address);
}

Extension* SelectForm::extensionDialog() const {
    return m_extension;
}

void SelectForm::openExtensionDialog() {
    // An open dialog is used again and keeps its text; the callback and the signal are connected
    // once for each new dialog.
    if (!m_extension) {
        m_extension =
            new Extension(*this, [this](const std::string& extensionChoice) { return proceedWith(extensionChoice); });
        connect(m_extension, &Extension::batchEnded, this, &SelectForm::followBatch);
    }
    // A new dialog does not know of a reading that began before it was made, so it is told before
    // it shows.
    m_extension->holdProceed(m_ordering->reading());
    m_extension->present();
}

void SelectForm::openAboutWindow() {
    if (!m_about) {
        // The lambda holds this window, which is safe for its lifetime because the About window is
        // its child and is deleted with it.
        m_about = new AboutWindow([this](ordano::TextPanel& panel) { ImprimaAddress(panel); }, this);
    }
    m_about->present();
}

void SelectForm::showDirectoryError(int osError, const std::string& path) {
    ordano::ShowFileError(SharedCode::MakeFileError(osError, path, true), m_messages);
}

// The number is passed on as text, so the preview, the check and the batch all read the same
// input, with leading zeros such as those of 0001 intact.
std::string SelectForm::startingNumberText() const {
    return ordano::ToUtf8(StNumber->text());
}
std::string SelectForm::incrementText() const {
    return ordano::ToUtf8(IncrementValue->text());
}

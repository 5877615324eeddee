// SPDX-License-Identifier: GPL-3.0-or-later
// A main window on a fresh directory, for the windows' tests.
#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "selection/NumberList.h"
#include "selection/TargetList.h"
#include "tests/support/FailingFileLayer.h"
#include "tests/support/OwnedWindow.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowControls.h"
#include "ui/Controls.h"
#include "ui/TargetListBox.h"
#include "ui/browser/DirectoryList.h"
#include "ui/browser/FileList.h"
#include "ui/windows/SelectForm.h"

using Names = std::vector<std::string>;

// "f100", "f101", … : names that sort as they count.
inline Names ManyFiles(int count, int first) {
    Names names;
    for (int i = 0; i < count; ++i) {
        // Names sort as they count only while the numbers have equally many digits: from 100 they
        // do, but from 98 a plain character sort would put f100 before f98.
        names.push_back("f" + std::to_string(first + i));
    }
    return names;
}

// A main window shown on a fresh temporary directory, with every message box and beep recorded instead. A test
// goes on only once the window is up: QVERIFY(f.ready()).
struct FormFixture {
    explicit FormFixture(const Names& files = {}) {
        for (const auto& name : files) {
            dir.touch(name);
        }
        form.emplace(fileLayer, messages);
        form->show();
        if (!QTest::qWaitForWindowActive(form)) {
            m_problem = "the main window never became active";
        } else if (!opens(dir.path())) {
            m_problem = "the main window did not open " + dir.path();
        }
    }

    // Whether the window came up on the directory; says why not.
    [[nodiscard]] bool ready() const {
        if (!m_problem.empty()) {
            qWarning("%s", m_problem.c_str());
        }
        return m_problem.empty();
    }

    void open(const std::string& path) const {
        QVERIFY(Controls(form).Dir1->setPath(path) == 0);
        QCOMPARE(Controls(form).NameList->path(), path);
    }
    [[nodiscard]] bool opens(const std::string& path) const {
        return Controls(form).Dir1->setPath(path) == 0 && Controls(form).NameList->path() == path;
    }

    Names listed() const {
        Names names;
        for (std::size_t row = 0; row < Controls(form).NameList->count(); ++row) {
            names.push_back(Controls(form).NameList->nativeName(row));
        }
        return names;
    }
    Names targets() const { return form->targets().names(); }
    Names numbers() const { return form->numbers().texts(); }

    // Replaces the selection instead of adding to it; with no rows nothing stays selected.
    static void selectRows(QAbstractItemView* view, const std::vector<int>& rows) {
        view->selectionModel()->clearSelection();
        for (int row : rows) {
            view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select);
        }
    }
    // Without Shift the button takes the selected files only; tests that want the whole list
    // release it with Shift.
    void choose(const std::vector<int>& sourceRows) const {
        selectRows(Controls(form).NameList, sourceRows);
        release(Controls(form).Accept);
    }
    // A real double-click: the view only reports one that follows a press on the same row.
    static void doubleClick(QAbstractItemView* view, int row) {
        // The rectangle is in viewport coordinates, so the events go to the viewport and not to
        // the view.
        const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // Sends no press before the release, and passes the modifiers on, which
    // QAbstractButton::click() could not do.
    static void release(QWidget* button, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseRelease(button, Qt::LeftButton, modifiers, button->rect().center());
    }

    TempDir dir;
    FailingFileLayer fileLayer;
    RecordingMessages messages;
    OwnedWindow<SelectForm> form;

private:
    std::string m_problem;
};

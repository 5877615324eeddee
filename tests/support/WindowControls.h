// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the program's windows, found by the names of the windows' design, for the tests and benchmarks
// that drive them.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QTimer>

#include "ui/Controls.h"
#include "ui/StretchedPicture.h"
#include "ui/TargetListBox.h"
#include "ui/TextPanel.h"
#include "ui/browser/DirectoryList.h"
#include "ui/browser/DriveList.h"
#include "ui/browser/FileList.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/Extension.h"
#include "ui/windows/Form1.h"
#include "ui/windows/SelectForm.h"

// The window's control of that name and kind; a missing one ends the program, naming it.
template <typename Control>
Control* ControlOf(const QObject* window, const char* name) {
    // Looks up by name alone, as a plain QObject, so that non-widgets such as a QTimer are found
    // too and the kind is left to the cast below. Only direct children count: a control nested in
    // another widget of the window is not found. A null window gives a null child and ends in the
    // same qFatal as a missing name.
    QObject* child =
        window != nullptr ? window->findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly) : nullptr;
    // The cast goes by the C++ type, so a class derived from Control passes too, while a child
    // with the right name and another type gives null, just like no child at all.
    auto* control = dynamic_cast<Control*>(child);
    if (control == nullptr) {
        qFatal("the window has no control %s of that kind", name);
    }
    // Never null, since qFatal does not return; callers can use the pointer unchecked.
    return control;
}

// Borrowed pointers to the main window's controls, looked up once on construction. The window owns
// the controls, so the pointers dangle once it is deleted; take a new set for a new window.
struct MainWindowControls {
    explicit MainWindowControls(const SelectForm* form)
        : Image1(ControlOf<ordano::StretchedPicture>(form, "Image1")),
          Drive1(ControlOf<ordano::DriveList>(form, "Drive1")),
          Dir1(ControlOf<ordano::DirectoryList>(form, "Dir1")),
          NameList(ControlOf<ordano::FileList>(form, "NameList")),
          FiltSt(ControlOf<ordano::TextBox>(form, "FiltSt")),
          FinalPreffix(ControlOf<ordano::TextBox>(form, "FinalPreffix")),
          StNumber(ControlOf<ordano::TextBox>(form, "StNumber")),
          IncrementValue(ControlOf<ordano::TextBox>(form, "IncrementValue")),
          Accept(ControlOf<ordano::CommandButton>(form, "Accept")),
          Desmarcar(ControlOf<ordano::CommandButton>(form, "Desmarcar")),
          Renomear(ControlOf<ordano::CommandButton>(form, "Renomear")),
          Cancelar(ControlOf<ordano::CommandButton>(form, "Cancelar")),
          List1(ControlOf<ordano::ListBox>(form, "List1")),
          RenFiles(ControlOf<ordano::TargetListBox>(form, "RenFiles")),
          Rodape(ControlOf<ordano::AutoSizeLabel>(form, "Rodape")),
          About(ControlOf<ordano::CommandButton>(form, "About")) {}

    // Members are initialised in the order declared here, so with both Drive1 and Dir1 missing,
    // the program ends naming Drive1.
    ordano::StretchedPicture* Image1;
    ordano::DriveList* Drive1;
    ordano::DirectoryList* Dir1;
    ordano::FileList* NameList;
    ordano::TextBox* FiltSt;
    ordano::TextBox* FinalPreffix;
    ordano::TextBox* StNumber;
    ordano::TextBox* IncrementValue;
    ordano::CommandButton* Accept;
    ordano::CommandButton* Desmarcar;
    ordano::CommandButton* Renomear;
    ordano::CommandButton* Cancelar;
    ordano::ListBox* List1;
    ordano::TargetListBox* RenFiles;
    ordano::AutoSizeLabel* Rodape;
    ordano::CommandButton* About;
};

// Names are unique only within one window: Command1 here and Command1 in AboutWindowControls are
// different buttons.
struct ExtensionControls {
    explicit ExtensionControls(const Extension* dialog)
        : Label5(ControlOf<QLabel>(dialog, "Label5")),
          Label1(ControlOf<QLabel>(dialog, "Label1")),
          ChangeString(ControlOf<QLineEdit>(dialog, "ChangeString")),
          ChangeNote1(ControlOf<QLabel>(dialog, "ChangeNote1")),
          Command1(ControlOf<QPushButton>(dialog, "Command1")),
          Command2(ControlOf<QPushButton>(dialog, "Command2")) {}

    QLabel* Label5;
    QLabel* Label1;
    QLineEdit* ChangeString;
    QLabel* ChangeNote1;
    QPushButton* Command1;
    QPushButton* Command2;
};

struct AboutWindowControls {
    explicit AboutWindowControls(const AboutWindow* about)
        : Title(ControlOf<QLabel>(about, "Title")),
          Picture1(ControlOf<ordano::TextPanel>(about, "Picture1")),
          Command1(ControlOf<QPushButton>(about, "Command1")),
          Quit(ControlOf<QPushButton>(about, "Quit")) {}

    QLabel* Title;
    ordano::TextPanel* Picture1;
    QPushButton* Command1;
    QPushButton* Quit;
};

// Timer1 must be a direct child of the splash, like a control, or the lookup ends the program.
struct SplashControls {
    explicit SplashControls(const Form1* splash)
        : Image1(ControlOf<ordano::StretchedPicture>(splash, "Image1")), Timer1(ControlOf<QTimer>(splash, "Timer1")) {}

    ordano::StretchedPicture* Image1;
    QTimer* Timer1;
};

// The overload is chosen by the pointer's static type, so a plain QWidget pointer does not
// compile. An OwnedWindow<SelectForm> can be passed as it is, through its conversion to a pointer;
// an empty one passes null and ends the program.
inline MainWindowControls Controls(const SelectForm* form) {
    return MainWindowControls(form);
}
inline ExtensionControls Controls(const Extension* dialog) {
    return ExtensionControls(dialog);
}
inline AboutWindowControls Controls(const AboutWindow* about) {
    return AboutWindowControls(about);
}
inline SplashControls Controls(const Form1* splash) {
    return SplashControls(splash);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// What every window draws on: design places and fonts, centring, focus, pointers, the message service, pictures.
#include "Toolkit.h"

#include "DialogOfMainWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace ordano {

// Turns design measurements into pixels, fonts and colours, and gives windows their shared
// behaviour: centring, focus, pointers, message boxes, pictures and accessible texts. Behaviour
// that must go on after a call lives in event filters that are children of the window: one
// corrects its place until it is active with a known frame, the other acts whenever it is shown.
// Message texts travel as UTF-8 through MessageService and become QStrings again in the Qt boxes,
// which block until answered. Roles for screen readers are stored as a property of the widget and
// read back by a factory that is installed on first need.
QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QRect DesignRect(const design::Control& design) {
    return QRect(design.pixelLeft(), design.pixelTop(), design.pixelWidth(), design.pixelHeight());
}

// Liberation Sans stands in when the wanted family is missing, and the style hint guides Qt when
// neither is there.
QFont DesignFont(const QString& family, qreal points, bool bold) {
    QFont font(family);
    font.setFamilies({family, QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Starts from the widget's own palette, so its other colours stay as they were.
void SetColours(QWidget& widget, const QColor& background, const QColor& text) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget.setPalette(palette);
}

namespace {

// A widget has no window handle until its native window is created. Empty margins therefore also
// mean that the frame is not known yet.
QMargins frameMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

// Zero margins pass: they belong to a window without a frame, or to one whose frame is still to
// come.
bool plausible(const QMargins& frame) {
    return frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
}

// The frame position that centres the window with the given frame margins.
QPoint centredFrame(const QWidget& window, const QMargins& frame) {
    QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        // With no screen at all the window stays where it is.
        return window.pos();
    }
    // The whole screen counts, including parts covered by panels or a taskbar.
    const QRect area = screen->geometry();
    // The frame is centred, not the contents. On a 1920 by 1080 screen, a 400 by 300 window with
    // margins of 4 left, right and below and 28 above measures 408 by 332, so its frame goes to
    // 756, 374.
    const QSize size = window.size().grownBy(frame);
    return QPoint(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

// Keeps the window centred by its frame until it is first active with a frame: the window manager reports
// the frame only after the window is shown, and may place a window of its own accord before it activates it.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget& window) : QObject(&window), m_window(window) {
        // CenterOnScreen() finds an existing instance by this name.
        setObjectName(kName);
        window.installEventFilter(this);
    }
    static constexpr QLatin1StringView kName{"ordano-frame-centring"};

    // Before the window is shown the margins are usually empty, so this first place is provisional
    // and check() corrects it once the frame is known. The frame and target used are kept for that
    // comparison.
    void centre() {
        const QMargins frame = frameMargins(m_window);
        m_frame = plausible(frame) ? frame : QMargins();
        m_target = centredFrame(m_window, m_frame);
        // A window's position is that of its frame.
        m_window.move(m_target);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool placing = type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize ||
                             type == QEvent::WindowActivate || type == QEvent::UpdateRequest;
        if (placing && watched == &m_window && m_window.isVisible()) {
            check(type == QEvent::WindowActivate);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Centres again if the frame has changed or the window was moved before its first activation.
    // The watching ends once the window has been active and the frame is known, in whichever order
    // the two come.
    void check(bool activated) {
        const QMargins frame = frameMargins(m_window);
        if (!plausible(frame)) {
            return;  // the frame is being built
        }
        // Until the window is first active, a move that was not ours is the window manager's placement.
        const bool movedAway = !m_activated && !frame.isNull() && m_window.pos() != m_target;
        if ((frame != m_frame || movedAway) && m_moves < kMaxMoves) {
            // Counted before centring, because the move can send a Move event that enters check()
            // again.
            ++m_moves;
            centre();
        }
        // Set only after movedAway is worked out, so a placement made just before the activation
        // is still corrected.
        m_activated = m_activated || activated;
        if (m_activated && !m_frame.isNull()) {
            // Deletion is deferred because this object's own event filter is still running.
            m_window.removeEventFilter(this);
            deleteLater();
        }
    }

    static constexpr int kMaxMoves = 8;  // a window manager that insists on its own place keeps it
    QWidget& m_window;
    QMargins m_frame;
    QPoint m_target;
    bool m_activated = false;
    int m_moves = 0;
};

// Sets the attribute by which styles decide whether to draw the focus frame, so it shows before
// any Tab is pressed.
class FocusFromStart : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Showing a window clears the flag that a Tab sets.
        if (event->type() == QEvent::Show) {
            // The cast holds because ShowFocusFromStart() installs this filter on widgets only.
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QIcon WindowIcon() {
    QIcon icon;
    // The theme's sizes as compiled in: icons/hicolor/<size>/apps/ordano.png.
    const QString theme = QStringLiteral(":/ordano/icons/hicolor/");
    // Each folder found adds one size; a folder named 48x48 would add 48x48/apps/ordano.png below
    // the theme's path.
    for (const QString& size : QDir(theme).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        icon.addFile(theme + size + QStringLiteral("/apps/ordano.png"));
    }
    return icon;
}

// A second call while the window is still being watched reuses the watcher, so two of them never
// compete for its place.
void CenterOnScreen(QWidget& window) {
    auto* centring =
        static_cast<FrameCentring*>(window.findChild<QObject*>(FrameCentring::kName, Qt::FindDirectChildrenOnly));
    if (centring == nullptr) {
        centring = new FrameCentring(window);
    }
    centring->centre();
}

void ShowInFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

// Call this before the window is shown, or the first Show event is missed.
void ShowFocusFromStart(QWidget& window) {
    window.installEventFilter(new FocusFromStart(&window));
}

// True means the key is used up, even if the button was disabled and nothing happened. Other keys
// are left to the caller.
bool PressDefaultOrCancel(const QKeyEvent& key, QAbstractButton& defaultButton, QAbstractButton& cancelButton) {
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            defaultButton.click();  // a disabled button ignores it
            return true;
        case Qt::Key_Escape:
            cancelButton.click();
            return true;
        default:
            return false;
    }
}

// Any other value removes the window's own cursor, so it shows its parent's or the default one.
void SetPointer(QWidget& window, int pointer) {
    switch (pointer) {
        case kHourglass:
            window.setCursor(Qt::WaitCursor);
            break;
        case kArrowHourglass:
            window.setCursor(Qt::BusyCursor);
            break;
        default:
            window.unsetCursor();
            break;
    }
}

// A carriage return becomes a line break: "One\rTwo" shows on two lines.
void QtMessageService::showMessage(std::string_view title, std::string_view text) {
    QString body = FromUtf8(text);
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Warning, FromUtf8(title), body, QMessageBox::Ok, QApplication::activeWindow());
    KeepFromMinimisingAlone(box);
    box.exec();
}

bool QtMessageService::askYesNo(std::string_view title, std::string_view text) {
    QString body = FromUtf8(text);
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Question, FromUtf8(title), body, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    // Enter answers Yes, while Escape or closing the box answers No. The result is true for Yes
    // alone.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    KeepFromMinimisingAlone(box);
    return box.exec() == QMessageBox::Yes;
}

void QtMessageService::beep() {
    QApplication::beep();
}

void ShowMessage(MessageService& messages, const QString& title, const QString& text) {
    messages.showMessage(ToUtf8(title), ToUtf8(text));
}

bool AskYesNo(MessageService& messages, const QString& title, const QString& text) {
    return messages.askYesNo(ToUtf8(title), ToUtf8(text));
}

// The path, size and drawing are all kept, because the picture may have to be loaded again for
// another screen density.
void StretchedPicture::setPicture(const QString& path, QSize logicalSize, Drawing drawing) {
    m_path = path;
    m_logicalSize = logicalSize;
    m_drawing = std::move(drawing);
    load();
    update();
}

// With a drawing given, a scale such as 1.5 is drawn afresh, while 1 and 2 come from the picture
// at the path. Without one, the path serves every scale.
void StretchedPicture::load() {
    m_loadedRatio = devicePixelRatioF();
    if (m_drawing && m_loadedRatio != 1 && m_loadedRatio != 2) {
        m_pixmap = QPixmap::fromImage(m_drawing(m_loadedRatio));
        m_pixmap.setDevicePixelRatio(m_loadedRatio);
        return;
    }
    m_pixmap = QIcon(m_path).pixmap(m_logicalSize, m_loadedRatio);
}

void StretchedPicture::paintEvent(QPaintEvent*) {
    // The screen's density is known for sure only once the widget is shown.
    if (!m_path.isEmpty() && m_loadedRatio != devicePixelRatioF()) {
        // load() records the density it used, so the next paint does not load again unless the
        // density changes.
        load();
    }
    QPainter painter(this);
    // A 150 by 75 pixmap at scale 1.5 measures 100 by 50; if that is the logical size, it is
    // stretched over the widget. One of 148 by 75 rounds to 99 by 50 and is drawn unscaled from
    // the corner.
    if (m_pixmap.deviceIndependentSize().toSize() == m_logicalSize) {
        painter.drawPixmap(rect(), m_pixmap);
    } else {
        // Drawn for the scale: pixel for pixel, whatever the rounding of its logical size.
        painter.drawPixmap(QPoint(0, 0), m_pixmap);
    }
}

namespace {

// The lines are joined each time the name is asked for, so it is up to date after every
// NameChanged event.
class AccessibleTextPanel : public QAccessibleWidget {
public:
    explicit AccessibleTextPanel(TextPanel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name) {
            return static_cast<const TextPanel*>(widget())->lines().join(QLatin1Char('\n'));
        }
        return QAccessibleWidget::text(type);
    }
};

constexpr const char* kAccessibleRole = "ordanoAccessibleRole";

// Returning nullptr leaves the object to Qt's other factories. The class name includes the
// namespace, as the meta-object gives it.
QAccessibleInterface* accessibleOwn(const QString& className, QObject* object) {
    if (className == QLatin1String("ordano::TextPanel")) {
        return new AccessibleTextPanel(static_cast<TextPanel*>(object));
    }
    const QVariant role = object->property(kAccessibleRole);
    if (role.isValid() && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
    }
    return nullptr;
}

// The local static runs the lambda on the first call only, so the factory is installed once
// however many callers there are.
void installAccessibleOwn() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleOwn);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace

// Set the role before a screen reader first asks about the widget, since Qt keeps an interface
// once it is made.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
    installAccessibleOwn();
    widget.setProperty(kAccessibleRole, static_cast<int>(role));
}

TextPanel::TextPanel(QWidget* parent) : QWidget(parent) {
    installAccessibleOwn();
}

void TextPanel::clear() {
    m_lines.clear();
    linesChanged();
}

void TextPanel::print(const QString& line) {
    m_lines.append(line);
    linesChanged();
}

// Both clear() and print() end here, so the picture and the accessible name change together.
void TextPanel::linesChanged() {
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void TextPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    // drawText() takes the baseline, so the ascent is added to a margin of 2. With an ascent of 12
    // and a line spacing of 16 the baselines are 14, 30 and 46. Lines are not wrapped, and those
    // below the widget's edge are cut off.
    int y = metrics.ascent() + 2;
    for (const QString& line : m_lines) {
        painter.drawText(2, y, line);
        y += metrics.lineSpacing();
    }
}

}  // namespace ordano

// SPDX-License-Identifier: GPL-3.0-or-later
// The drive list of the browser, following volumes as they come and go.
#include "ui/browser/DriveList.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <algorithm>

namespace ordano {

namespace {

bool sameEntries(const std::vector<Volume>& a, const std::vector<Volume>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Volume& x, const Volume& y) {
        return x.mountPoint == y.mountPoint && x.label == y.label;
    });
}

// On Linux a combo box is named by its current entry. This one is named by what it is, "drive", and tells the
// entry as its value; its child is the list of entries, and it opens and closes that list as its action.
class AccessibleDriveList : public QAccessibleWidget {
public:
    explicit AccessibleDriveList(DriveList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Value ? list()->currentText() : QAccessibleWidget::text(type);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            return;
        }
        if (list()->view()->isVisible()) {
            list()->hidePopup();
        } else {
            list()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    DriveList* list() const { return static_cast<DriveList*>(widget()); }
};

QAccessibleInterface* accessibleDriveList(const QString& className, QObject* object) {
    return className == QLatin1String("ordano::DriveList") ? new AccessibleDriveList(static_cast<DriveList*>(object))
                                                           : nullptr;
}

}  // namespace

DriveList::DriveList(FileLayer& files, QWidget* parent) : QComboBox(parent), m_files(files), m_mountTable(files) {
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleDriveList);
        return true;
    }();
    Q_UNUSED(accessible);
    connect(this, &QComboBox::activated, this, &DriveList::userPicked);
    std::vector<Volume> volumes = BrowsableVolumes(m_files);
    const std::size_t current = VolumeHolding(volumes, ProcessDirectory(m_files));
    showVolumes(std::move(volumes), current);
    // The kernel marks the mount table with POLLPRI whenever a volume is mounted or unmounted.
    if (m_files.openFile("/proc/self/mountinfo", m_mountTable.out()) == 0) {
        m_watch = new QSocketNotifier(m_mountTable.get(), QSocketNotifier::Exception, this);
        connect(m_watch, &QSocketNotifier::activated, this, &DriveList::refreshVolumes);
    }
}

DriveList::~DriveList() {
    delete m_watch;  // before the descriptor it watches
}

void DriveList::refreshVolumes() {
    if (!m_following) {
        return;
    }
    std::vector<Volume> volumes = BrowsableVolumes(m_files);
    if (sameEntries(volumes, m_volumes)) {
        return;
    }
    const std::string shown = drivePath();
    const auto kept = std::find_if(volumes.begin(), volumes.end(),
                                   [&shown](const Volume& volume) { return volume.mountPoint == shown; });
    const bool removed = currentIndex() >= 0 && kept == volumes.end();
    const std::size_t current =
        removed ? VolumeHolding(volumes, shown) : static_cast<std::size_t>(kept - volumes.begin());
    const bool choosing = m_before >= 0;
    showVolumes(std::move(volumes), current);
    if (choosing) {
        m_before = currentIndex();
    }
    if (removed) {
        emit shownVolumeRemoved(shown);
    }
}

void DriveList::setVolumes(std::vector<Volume> volumes, std::size_t current) {
    m_following = false;
    showVolumes(std::move(volumes), current);
}

void DriveList::showVolumes(std::vector<Volume> volumes, std::size_t current) {
    m_volumes = std::move(volumes);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(m_volumes.size()));
    for (const Volume& volume : m_volumes) {
        texts.push_back(volume.text());
    }
    const int shown = current < m_volumes.size() ? static_cast<int>(current) : -1;
    QStringList showing;
    for (int row = 0; row < count(); ++row) {
        showing.push_back(itemText(row));
    }
    // Entries shown again as they are would only make screen readers tell the list anew.
    if (texts == showing && currentIndex() == shown) {
        return;
    }
    clear();
    addItems(texts);
    setCurrentIndex(shown);
}

std::string DriveList::drivePath() const {
    const int index = currentIndex();
    return index >= 0 ? m_volumes[static_cast<std::size_t>(index)].mountPoint : std::string("/");
}

std::string DriveList::currentDirectory() const {
    const int index = currentIndex();
    if (index < 0) {
        return "/";
    }
    return CurrentDirectoryOn(m_volumes, static_cast<std::size_t>(index), ProcessDirectory(m_files));
}

void DriveList::showVolumeOf(const std::string& path) {
    const int index = static_cast<int>(VolumeHolding(m_volumes, path));
    setCurrentIndex(index);
    m_before = index;
}

// QComboBox reports a user's choice through activated() after it has already moved the current index, so
// the entry shown before is taken when the choosing starts.
void DriveList::showPopup() {
    m_before = currentIndex();
    QComboBox::showPopup();
}

void DriveList::keyPressEvent(QKeyEvent* event) {
    // A control character is nothing to search the entries for: the window's keys (Ctrl+Z) get it.
    const QString text = event->text();
    if (!text.isEmpty() && text.front().category() == QChar::Other_Control) {
        event->ignore();
        return;
    }
    m_before = currentIndex();
    QComboBox::keyPressEvent(event);
}

void DriveList::wheelEvent(QWheelEvent* event) {
    m_before = currentIndex();
    QComboBox::wheelEvent(event);
}

void DriveList::userPicked(int index) {
    if (index != m_before) {
        m_before = index;
        emit driveChanged();
    }
}

}  // namespace ordano

/*
 * Keeps the window's layout, the last work and the recent folders in the window's settings between
 * runs. remember() writes what restore() and lastWork() read back, under the same keys. The recent
 * folders go their own way: folderOpened() stores the new list at once and rebuilds the menu from
 * the settings.
 */
#include "ui/window/WindowMemory.h"

#include "ui/common/WindowSettings.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>

#include <algorithm>
#include <memory>

namespace torvel::ui {

namespace {

const QString geometryKey = QStringLiteral("window/geometry");
const QString stateKey = QStringLiteral("window/state");
const QString widthsKey = QStringLiteral("window/columnWidths");
const QString recentKey = QStringLiteral("recentFolders");
// The folder and the language are kept as their bytes: a name the locale's
// character set cannot show still opens that very folder and file.
const QString folderKey = QStringLiteral("work/folder");
const QString languageKey = QStringLiteral("work/language");
const QString onlyToTranslateKey = QStringLiteral("work/onlyToTranslate");
const QString suggestionsKey = QStringLiteral("work/suggestionsShown");

}  // namespace

WindowMemory::LastWork WindowMemory::lastWork() {
    const auto stored = windowSettings();
    LastWork work;
    work.folder = stored->value(folderKey).toByteArray().toStdString();
    work.language = stored->value(languageKey).toByteArray().toStdString();
    // The fallback is the value a fresh LastWork starts with, so a first start gets the defaults
    // its type declares.
    work.onlyToTranslate = stored->value(onlyToTranslateKey, work.onlyToTranslate).toBool();
    work.suggestionsShown = stored->value(suggestionsKey, work.suggestionsShown).toBool();
    return work;
}

WindowMemory::WindowMemory(QMainWindow& window, QHeaderView& columns, QMenu& recentMenu, QObject* parent)
    : QObject(parent), window_(window), columns_(columns), recentMenu_(recentMenu) {
    fillMenu();
}

// False when no geometry is stored or Qt refuses it; the dock state and column widths are then
// left alone as well.
bool WindowMemory::restore() {
    const auto stored = windowSettings();
    const QByteArray geometry = stored->value(geometryKey).toByteArray();
    if (geometry.isEmpty() || !window_.restoreGeometry(geometry)) return false;
    window_.restoreState(stored->value(stateKey).toByteArray());
    const QList<QVariant> widths = stored->value(widthsKey).toList();
    // Takes two widths at most and skips those not above zero: {240, 0} sets column 0 to 240 and
    // leaves column 1 as it is.
    for (int column = 0; column < std::min<int>(2, static_cast<int>(widths.size())); ++column)
        if (const int width = widths[column].toInt(); width > 0) columns_.resizeSection(column, width);
    return true;
}

void WindowMemory::remember(const LastWork& work) {
    const auto stored = windowSettings();
    stored->setValue(geometryKey, window_.saveGeometry());
    stored->setValue(stateKey, window_.saveState());
    // restore() reads these by position, so the order must stay the same.
    stored->setValue(widthsKey, QList<QVariant>{columns_.sectionSize(0), columns_.sectionSize(1)});
    stored->setValue(folderKey, QByteArray::fromStdString(work.folder.string()));
    stored->setValue(languageKey, QByteArray::fromStdString(work.language));
    stored->setValue(onlyToTranslateKey, work.onlyToTranslate);
    stored->setValue(suggestionsKey, work.suggestionsShown);
}

void WindowMemory::folderOpened(const std::filesystem::path& folder) {
    const QString name = QFile::decodeName(folder.c_str());
    QStringList folders = recentFolders();
    // Removing the name before prepending it moves a known folder up without a duplicate: opening
    // C with A, B, C stored gives C, A, B.
    folders.removeAll(name);
    folders.prepend(name);
    while (folders.size() > recentFolderCount) folders.removeLast();
    windowSettings()->setValue(recentKey, folders);
    fillMenu();
}

QStringList WindowMemory::recentFolders() const {
    return windowSettings()->value(recentKey).toStringList();
}

void WindowMemory::fillMenu() {
    // actions() returns a list of its own, so deleting the actions, which takes them out of the
    // menu, does not disturb the iteration.
    qDeleteAll(recentMenu_.actions());
    const QStringList folders = recentFolders();
    for (const QString& folder : folders) {
        QAction* item = recentMenu_.addAction(folder);
        // The folder is captured by value, as the list it comes from is gone when the entry is
        // clicked.
        connect(item, &QAction::triggered, this, [this, folder] { emit recentFolderChosen(folder); });
    }
    recentMenu_.setEnabled(!folders.isEmpty());
}

}  // namespace torvel::ui

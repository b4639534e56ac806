// What the window remembers between starts, in the user's settings: its
// size and place, the widths of the identifier and English columns, and the
// folders recently opened, which Files > Recent Folders lists. The window's
// state is written when it closes, so a first start (nothing written yet)
// keeps the window's own defaults.
#pragma once

#include <QObject>
#include <QStringList>

#include <filesystem>

class QHeaderView;
class QMainWindow;
class QMenu;

namespace torvel::ui {

class WindowMemory : public QObject {
    Q_OBJECT
public:
    static constexpr int recentFolderCount = 8;

    // Fills `recentMenu` now and after every folder opened.
    WindowMemory(QMainWindow& window, QHeaderView& columns, QMenu& recentMenu, QObject* parent = nullptr);

    // Puts the window and the two columns as they were when it last closed;
    // false, changing nothing, when nothing was remembered.
    bool restore();
    // Keeps the window's size and place and the two column widths.
    void remember();
    // Puts `folder` first among the recent folders, and keeps the list at once.
    void folderOpened(const std::filesystem::path& folder);
    QStringList recentFolders() const;

signals:
    void recentFolderChosen(const QString& folder);

private:
    void fillMenu();

    QMainWindow& window_;
    QHeaderView& columns_;
    QMenu& recentMenu_;
};

}  // namespace torvel::ui

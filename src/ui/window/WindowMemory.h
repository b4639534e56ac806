// What the window remembers between starts, in the user's settings: its
// size and place, the details pane's size and whether it is shown, the
// widths of the identifier and English columns, the folders recently
// opened, which Files > Recent Folders lists, and the work it was closed
// on (the folder, the language, the filter, the suggestions shown or not),
// which the next start picks up again. The window's state is written when
// it closes, so a first start (nothing written yet) keeps the window's own
// defaults.
#pragma once

#include <QObject>
#include <QStringList>

#include <filesystem>
#include <string>

class QHeaderView;
class QMainWindow;
class QMenu;

namespace torvel::ui {

class WindowMemory : public QObject {
    Q_OBJECT
public:
    static constexpr int recentFolderCount = 8;

    // What the user worked on when the window last closed; the defaults of
    // a first start when nothing was remembered.
    struct LastWork {
        std::filesystem::path folder;  // absolute; empty when none was remembered
        std::string language;          // the file's name without ".txt"; empty when none was chosen
        bool onlyToTranslate = false;  // View > Only Entries to Translate
        bool suggestionsShown = true;  // View > Suggestions
    };
    static LastWork lastWork();

    // Fills `recentMenu` now and after every folder opened.
    WindowMemory(QMainWindow& window, QHeaderView& columns, QMenu& recentMenu, QObject* parent = nullptr);

    // Puts the window, its details pane and the two columns as they were
    // when it last closed; false, changing nothing, when nothing was
    // remembered.
    bool restore();
    // Keeps the window's size and place, its details pane, the two column
    // widths and the work it closes on.
    void remember(const LastWork& work);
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

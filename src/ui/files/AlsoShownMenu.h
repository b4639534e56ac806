// View > Also Show Language: a translator who reads a neighbouring language
// better than English chooses it here, and the details pane shows its text
// for the current entry under the English text. The menu lists the folder's
// languages but English and the one being edited, and None. The choice is
// remembered per folder, in the user's settings, and shown again whenever
// the window works in that folder; the language being edited is never also
// shown (its text would show twice), nor a language whose file is gone,
// while the choice stays remembered for when either changes. The file is
// read on a thread of the workspace's own and never written; a read that
// fails is said on the status bar, naming the file, and stops nothing.
#pragma once

#include <QObject>
#include <QString>

#include <filesystem>
#include <string>

class QMenu;
class QWidget;

namespace torvel::data { class Workspace; }
namespace torvel::platform { class TextCodec; }

namespace torvel::ui {

class TranslationModel;

class AlsoShownMenu : public QObject {
    Q_OBJECT
public:
    // Follows every table `model` reads of `workspace`; `names` is the
    // codec that language names show in (the locale's). The workspace's
    // reads must end before this goes (the window's own member goes before
    // its children, and waits for them).
    AlsoShownMenu(data::Workspace& workspace, const TranslationModel& model, const platform::TextCodec& names,
                  QWidget* parent);

    QMenu* menu() const { return menu_; }

    // The language remembered for `folder`; empty for none.
    static std::string remembered(const std::filesystem::path& folder);
    // Remembers `language` for `folder`; empty forgets it.
    static void remember(const std::filesystem::path& folder, const std::string& language);

    // The folder's languages changed: the menu lists them, and the language
    // remembered shows again once its file is back (or no more once gone).
    void languagesChanged();
    // Another program wrote the file of the language shown: read it again.
    void fileChanged();

signals:
    // The language shown or its texts changed: what shows them shows them
    // again.
    void shownChanged();
    // For the status bar.
    void said(const QString& message);

private:
    void fillMenu();
    void choose(const std::string& language);
    // Shows the language remembered for the folder, if it may be shown.
    void follow();
    void readEnded();

    data::Workspace& workspace_;  // not owned
    const platform::TextCodec& names_;
    QMenu* menu_ = nullptr;
};

}  // namespace torvel::ui

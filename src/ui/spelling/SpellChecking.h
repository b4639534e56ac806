// Spell checking in the window: the dictionary follows the folder and
// language the window works on (the one chosen in Edit > Spelling Language,
// remembered per folder and language, or else the language's own), and
// answers for the cells being painted and the editors as they change. Each
// word's verdict is kept, so painting never asks the dictionary twice. A
// language without a dictionary is told once on the status bar, with the
// Debian package that brings one. A dictionary is opened on a thread of its
// own (tens of milliseconds); until it is there, no word is marked. A
// dictionary that cannot be opened there (out of memory, say) is told as an
// error, and the window goes on without one.
#pragma once

#include "data/spelling/SpellingWords.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/Speller.h"

class QMenu;

namespace torvel::data { class Workspace; }

namespace torvel::ui {

class TranslationModel;

class SpellChecking : public QObject {
    Q_OBJECT
public:
    // Follows the folder and language of `workspace` from now on, and again
    // with every table `model` reads.
    SpellChecking(const data::Workspace& workspace, const TranslationModel& model, QObject* parent = nullptr);
    ~SpellChecking() override;

    // Edit > Spelling Language: Automatic, then every dictionary installed.
    QMenu* menu() const { return menu_; }
    // The window works on `language` ("French", empty for none) in `folder` now.
    void follow(const std::filesystem::path& folder, const std::string& language);
    // The tag of the dictionary in use; empty when there is none.
    QString dictionary() const;
    // Whether a dictionary is being opened.
    bool isOpening() const { return opening_ != 0; }
    // How a dictionary is opened, on the opening thread: Speller::open
    // unless a test puts something else in its place.
    using Opener = std::function<std::shared_ptr<platform::Speller::Opened>(const std::string& tag)>;
    void setOpener(Opener opener) { openDictionary_ = std::move(opener); }

    // The words of `text` the dictionary does not know; words that `english`
    // also holds are left out.
    std::vector<data::SpellingWord> misspelt(const QString& text, const QString& english);
    // What a right click on `word` offers: the dictionary's suggestions
    // (choosing one calls `replace` with it), Add to Dictionary and Ignore.
    void addWordActions(QMenu& menu, const std::u16string& word, const std::function<void(const QString&)>& replace);

signals:
    // Verdicts may have changed: what shows them is painted again.
    void changed();
    // For the status bar.
    void said(const QString& message);
    // A dictionary could not be opened: what failed, in words for an error box.
    void failed(const QString& message);

private:
    void useDictionary();
    void fillMenu();
    void choose(const std::string& tag);
    void tellMissing(const std::optional<std::string>& tag);
    void openOnThread(const std::string& chosen, std::uint64_t number, const Opener& open);
    void openFailed(const std::string& reason);

    std::unique_ptr<platform::Speller> speller_;
    QMenu* menu_ = nullptr;
    std::filesystem::path folder_;
    std::string language_;
    std::set<std::string> toldMissing_;  // languages
    // The number of the dictionary being opened (0: none); only the last
    // one asked for is taken.
    std::uint64_t opening_ = 0;
    std::uint64_t requests_ = 0;
    Opener openDictionary_ = &platform::Speller::open;
    std::jthread opener_;  // last: joined before the speller goes
};

}  // namespace torvel::ui

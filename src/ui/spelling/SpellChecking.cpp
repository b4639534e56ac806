/*
 * Finds the dictionary for the window's folder and language, opens it on a worker thread and
 * answers which words of a text it does not know. A new folder or language and a choice in the
 * menu both end in useDictionary, which empties the speller, rebuilds the menu and starts the
 * opening. The worker gets copies of what it needs and sends its result back as a queued call, so
 * the speller, the menu and the request numbers are touched on the window's thread alone.
 * changed() goes out after the speller is emptied, filled or taught a word, so that views ask
 * misspelt again.
 */
#include "ui/spelling/SpellChecking.h"
#include "ui/common/TextConversion.h"

#include "data/spelling/SpellingLanguage.h"
#include "platform/Speller.h"
#include "ui/spelling/SpellingSettings.h"
#include "ui/common/ThreadFailure.h"
#include "ui/grid/TranslationModel.h"

#include "data/Workspace.h"

#include <QActionGroup>
#include <QMenu>

#include <algorithm>

namespace torvel::ui {

namespace {

// More would push Add to Dictionary off a small screen.
constexpr std::size_t suggestionsOffered = 8;

}  // namespace

SpellChecking::SpellChecking(const data::Workspace& workspace, const TranslationModel& model, QObject* parent)
    : QObject(parent), speller_(std::make_unique<platform::Speller>()), menu_(new QMenu(qobject_cast<QWidget*>(parent))) {
    menu_->setTitle(tr("Spelling &Language"));
    menu_->setObjectName(QStringLiteral("SpellingLanguage1"));
    menu_->menuAction()->setStatusTip(tr("Choose the dictionary the translations are checked with"));
    connect(menu_, &QMenu::aboutToShow, this, &SpellChecking::fillMenu);
    fillMenu();
    // The lambda holds the workspace by reference, so the workspace must live as long as the model
    // can still signal this object. The direct call below takes in the folder and language the
    // workspace has already, without waiting for the next table.
    auto followWorkspace = [this, &workspace] { follow(workspace.folder(), workspace.language()); };
    connect(&model, &TranslationModel::tableReplaced, this, followWorkspace);
    followWorkspace();
}

// A window that is the parent owns the menu.
SpellChecking::~SpellChecking() {
    // With no parent, or one that is not a widget, the cast in the constructor gave the menu no
    // owner, so it is deleted here.
    if (!menu_->parent()) delete menu_;
}

void SpellChecking::follow(const std::filesystem::path& folder, const std::string& language) {
    // A table read again for the same folder and language keeps the open dictionary. Both members
    // start empty, so a workspace with neither returns here at the start; the constructor has
    // filled the menu by then.
    if (folder == folder_ && language == language_) return;
    folder_ = folder;
    language_ = language;
    useDictionary();
}

QString SpellChecking::dictionary() const {
    return speller_->isReady() ? QString::fromStdString(speller_->tag()) : QString();
}

void SpellChecking::useDictionary() {
    std::optional<std::string> tag;
    // A remembered choice wins over the language's own tag. With no language there is no tag,
    // nothing is opened and nothing is said.
    if (!language_.empty()) {
        tag = rememberedDictionary(folder_, language_);
        if (!tag) tag = data::dictionaryTag(language_);
    }
    const std::string chosen = tag.value_or("");
    // A dictionary still opening is no longer wanted: its opening ends
    // first (what it sends is then turned away), and the words marked so
    // far are not the new dictionary's to mark.
    opener_ = std::jthread();
    speller_->use({});
    // A result already queued carries its old number and is dropped when it arrives: if request 3
    // is waiting while request 4 starts, 3 no longer equals opening_. Numbers start at 1, so 0 can
    // stand for no opening.
    opening_ = 0;
    const bool available = !chosen.empty() && speller_->hasDictionary(chosen);
    if (!available && !language_.empty()) tellMissing(tag);
    fillMenu();
    emit changed();
    if (!available) return;
    const std::uint64_t number = opening_ = ++requests_;
    // Starting a thread can throw when the system has none to give; that is told like a dictionary
    // that failed to open. The opener is copied into the thread, so a later setOpener does not
    // touch the one in use.
    try {
        opener_ = std::jthread([this, chosen, number, open = openDictionary_] { openOnThread(chosen, number, open); });
    } catch (...) {
        openFailed(failureReason(std::current_exception()));
    }
}

// Nothing may leave the thread: an exception there would end the program.
// What failed is passed back to the window's thread, which says so.
void SpellChecking::openOnThread(const std::string& chosen, std::uint64_t number, const Opener& open) {
    std::shared_ptr<platform::Speller::Opened> opened;
    std::string failure;
    try {
        opened = open(chosen);
    } catch (...) {
        failure = failureReason(std::current_exception());
    }
    try {
        // The call is queued because the speller and the signals belong to the window's thread.
        // The object outlives this call: its destructor joins opener_ before the QObject part
        // goes, and that part then discards calls still waiting.
        QMetaObject::invokeMethod(
            this,
            [this, chosen, number, opened = std::move(opened), failure = std::move(failure)]() mutable {
                if (number != opening_) return;
                opening_ = 0;
                if (!failure.empty()) {
                    openFailed(failure);
                    return;
                }
                // This runs from Qt's event loop, which an exception must not reach.
                try {
                    speller_->use(chosen, std::move(opened));
                } catch (...) {
                    openFailed(failureReason(std::current_exception()));
                    return;
                }
                emit changed();
            },
            Qt::QueuedConnection);
    } catch (...) {
        // Not even the message could be made: the window goes on without a
        // dictionary, as it does while one is opening.
    }
}

void SpellChecking::openFailed(const std::string& reason) {
    // When the thread could not start, the number is still set, so it is cleared here before the
    // signals: whoever asks isOpening on hearing them gets false.
    opening_ = 0;
    emit changed();
    emit failed(tr("The spelling dictionary for %1 could not be opened: %2.")
                    .arg(QString::fromStdString(language_), QString::fromStdString(reason)));
}

void SpellChecking::tellMissing(const std::optional<std::string>& tag) {
    // The insertion fails for a language told before, in whatever folder: French missing in two
    // folders gives one message.
    if (!toldMissing_.insert(language_).second) return;
    const std::string package = tag ? data::dictionaryPackage(*tag) : std::string();
    const QString language = QString::fromStdString(language_);
    emit said(package.empty()
                  ? tr("No spelling dictionary for %1: choose one in Edit > Spelling Language").arg(language)
                  : tr("No spelling dictionary for %1: install %2")
                        .arg(language, QString::fromStdString(package)));
}

void SpellChecking::fillMenu() {
    menu_->clear();
    auto* group = new QActionGroup(menu_);
    // The choice is read from the settings, not from the speller, so the menu shows what the user
    // picked even while that dictionary is opening. If the picked one is not installed, no item is
    // checked.
    const std::optional<std::string> chosen =
        language_.empty() ? std::nullopt : rememberedDictionary(folder_, language_);
    const std::optional<std::string> own = data::dictionaryTag(language_);
    QAction* automatic = menu_->addAction(
        own ? tr("&Automatic (%1)").arg(QString::fromStdString(*own)) : tr("&Automatic"));
    automatic->setObjectName(QStringLiteral("SpellingAutomatic1"));
    automatic->setCheckable(true);
    automatic->setChecked(!chosen);
    group->addAction(automatic);
    connect(automatic, &QAction::triggered, this, [this] { choose({}); });
    menu_->addSeparator();
    for (const std::string& tag : speller_->availableTags()) {
        QAction* item = menu_->addAction(QString::fromStdString(tag));
        item->setData(QString::fromStdString(tag));
        item->setCheckable(true);
        item->setChecked(chosen == tag);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, tag] { choose(tag); });
    }
    // A choice is remembered under a language, so without one there is nothing to choose for;
    // choose returns early for the same reason.
    menu_->setEnabled(!language_.empty());
}

void SpellChecking::choose(const std::string& tag) {
    if (language_.empty()) return;
    // The choice must be stored first, as useDictionary reads it back from the settings. An empty
    // tag, from Automatic, removes it.
    rememberDictionary(folder_, language_, tag);
    useDictionary();
}

std::vector<data::SpellingWord> SpellChecking::misspelt(const QString& text, const QString& english) {
    if (!speller_->isReady() || text.isEmpty()) return {};
    // spellingWords splits the text and leaves out the English words; what the speller accepts is
    // then erased, so the unknown words remain with their places in the text.
    std::vector<data::SpellingWord> words = data::spellingWords(utf16(text), utf16(english));
    std::erase_if(words, [this](const data::SpellingWord& word) { return speller_->check(word.word); });
    return words;
}

void SpellChecking::addWordActions(QMenu& menu, const std::u16string& word,
                                   const std::function<void(const QString&)>& replace) {
    const std::vector<std::u16string> suggestions = speller_->suggest(word);
    // Twelve suggestions give eight items, three give three. The lambdas copy the word, the
    // suggestion and the replace function, because they run after this call has returned.
    for (std::size_t i = 0; i < std::min(suggestions.size(), suggestionsOffered); ++i) {
        const QString suggestion = toQString(suggestions[i]);
        connect(menu.addAction(suggestion), &QAction::triggered, this, [replace, suggestion] { replace(suggestion); });
    }
    if (suggestions.empty()) menu.addAction(tr("(No Suggestions)"))->setEnabled(false);
    menu.addSeparator();
    QAction* add = menu.addAction(tr("&Add to Dictionary"));
    add->setObjectName(QStringLiteral("AddToDictionary1"));
    // The new verdict has to be in the speller before changed() makes the views ask again.
    connect(add, &QAction::triggered, this, [this, word] {
        speller_->add(word);
        emit changed();
    });
    QAction* ignore = menu.addAction(tr("&Ignore"));
    ignore->setObjectName(QStringLiteral("IgnoreWord1"));
    connect(ignore, &QAction::triggered, this, [this, word] {
        speller_->ignore(word);
        emit changed();
    });
}

}  // namespace torvel::ui

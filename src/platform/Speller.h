// A spelling dictionary through Enchant: the broker, the dictionary of one
// tag ("fr_FR"), its verdicts and suggestions, the user's personal word list
// (Enchant's own, under $XDG_CONFIG_HOME/enchant) and the words ignored for
// this session. Verdicts are kept per word, so that painting a cell again
// never asks the dictionary again. Words are UTF-16, as the window holds
// them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace torvel::platform {

// Where suggestAll() makes its suggestions.
enum class SuggestionWork { ThisProcess, SharedWithChild };

class Speller {
public:
    Speller();
    ~Speller();
    Speller(const Speller&) = delete;
    Speller& operator=(const Speller&) = delete;

    // The tags of the dictionaries installed, sorted: "en_US", "fr", "fr_FR" ...
    std::vector<std::string> availableTags() const;
    bool hasDictionary(const std::string& tag) const;

    // A dictionary opened apart, with a broker of its own: opening one reads
    // and expands its word list, tens of milliseconds, so it may be done on
    // another thread while the speller goes on with none.
    class Opened;
    // Null when there is no dictionary for `tag`. Safe on any thread.
    static std::shared_ptr<Opened> open(const std::string& tag);

    // Checks with the dictionary of `tag` from now on; false, and no
    // dictionary, when there is none for it. An empty tag drops the dictionary.
    bool use(const std::string& tag);
    // The same with a dictionary opened beforehand for `tag`.
    bool use(const std::string& tag, std::shared_ptr<Opened> opened);
    const std::string& tag() const { return tag_; }
    bool isReady() const { return opened_ != nullptr; }

    // True for a word the dictionary knows, that was added or ignored, and
    // for every word while there is no dictionary.
    bool check(std::u16string_view word);
    // The dictionary's suggestions, best first.
    std::vector<std::u16string> suggest(std::u16string_view word) const;
    // The verdicts of many words at once, in their order, each distinct
    // word asked once, on two threads: a dictionary handle is not safe to
    // share, so the second thread asks a dictionary of the same tag opened
    // for it alone. Words added or ignored are known from the kept verdicts
    // and never reach that second handle. Same answers as check() one by one.
    std::vector<bool> checkAll(const std::vector<std::u16string>& words);
    // The suggestions of many words, in their order: the same as suggest()
    // one by one. Never on a second thread (see there why); with
    // SuggestionWork::SharedWithChild, half of them in a child process
    // forked for it (see shareWithChild: only while no other thread runs).
    std::vector<std::vector<std::u16string>> suggestAll(const std::vector<std::u16string>& words,
                                                        SuggestionWork where = SuggestionWork::ThisProcess) const;
    // Into the user's personal word list, for good.
    void add(std::u16string_view word);
    // Accepted until the program ends.
    void ignore(std::u16string_view word);

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
    std::shared_ptr<Opened> opened_;  // none without a dictionary
    std::string tag_;
    std::unordered_map<std::u16string, bool> verdicts_;
    std::shared_ptr<Opened> helper_;  // the second thread's dictionary, opened on first need
    Opened* helperFor(std::size_t words);
};

}  // namespace torvel::platform

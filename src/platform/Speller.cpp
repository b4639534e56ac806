/*
 * Answers spelling questions through Enchant and remembers the verdicts. Queries about which
 * dictionaries exist go to the broker in handles_, while checks and suggestions go to an Opened,
 * which holds a broker and a dictionary of its own. use() swaps that dictionary and drops the
 * verdicts and the helper made for the one before. check(), checkAll(), add() and ignore() share
 * the verdict map, which is read and written on the calling thread alone, even when checkAll()
 * splits its work.
 */
#include "platform/Speller.h"

#include "platform/ChildShare.h"

#include <enchant.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <utility>

namespace torvel::platform {

namespace {

std::string utf8(std::u16string_view word) {
    std::string out;
    icu::UnicodeString(word.data(), static_cast<int32_t>(word.size())).toUTF8String(out);
    return out;
}

std::u16string utf16(const char* word) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(word);
    return std::u16string(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

// Enchant returns 0 for a known word, a positive number for an unknown one and a negative one on
// error, so an error counts as misspelled.
bool knows(EnchantDict* dictionary, std::u16string_view word) {
    const std::string bytes = utf8(word);
    return enchant_dict_check(dictionary, bytes.data(), static_cast<ssize_t>(bytes.size())) == 0;
}

std::vector<std::u16string> suggestionsOf(EnchantDict* dictionary, std::u16string_view word) {
    std::vector<std::u16string> suggestions;
    const std::string bytes = utf8(word);
    std::size_t count = 0;
    char** list = enchant_dict_suggest(dictionary, bytes.data(), static_cast<ssize_t>(bytes.size()), &count);
    // Each suggestion is copied to UTF-16 before the list goes back to Enchant, which allocated it
    // and must free it.
    for (std::size_t i = 0; i < count; ++i) suggestions.push_back(utf16(list[i]));
    if (list) enchant_dict_free_string_list(dictionary, list);
    return suggestions;
}

// Suggestions as bytes and back: each one's UTF-16 code units, then a NUL
// (Enchant hands them over as C strings, so none holds one).
std::string packed(const std::vector<std::u16string>& suggestions) {
    std::string bytes;
    for (const std::u16string& suggestion : suggestions) {
        // "an" takes two units of two bytes and a two-byte NUL, 6 bytes. The units keep the
        // machine's byte order, as unpacked() expects.
        bytes.append(reinterpret_cast<const char*>(suggestion.data()), suggestion.size() * sizeof(char16_t));
        bytes.append(sizeof(char16_t), '\0');
    }
    return bytes;
}

// Undoes packed(): a NUL closes each suggestion, and empty input gives an empty list. Units after
// the last NUL, or an odd last byte, are dropped.
std::vector<std::u16string> unpacked(std::string_view bytes) {
    std::vector<std::u16string> suggestions;
    std::u16string suggestion;
    for (std::size_t at = 0; at + sizeof(char16_t) <= bytes.size(); at += sizeof(char16_t)) {
        char16_t unit;
        // Copied rather than cast, since the bytes of a view need not be aligned for char16_t.
        std::memcpy(&unit, bytes.data() + at, sizeof unit);
        if (unit != u'\0')
            suggestion += unit;
        else
            suggestions.push_back(std::exchange(suggestion, {}));
    }
    return suggestions;
}

// Runs `work(dictionary, i)` for every i below `count`: the even ones here
// with `mine`, the odd ones on a thread with `other` (when there is one).
// Interleaving keeps both halves alike when costly words cluster.
template <typename Work>
void splitBetween(EnchantDict* mine, EnchantDict* other, std::size_t count, Work work) {
    if (!other) {
        for (std::size_t i = 0; i < count; ++i) work(mine, i);
        return;
    }
    // With 5 items this thread takes 1 and 3, the caller 0, 2 and 4. `work` runs on both at once,
    // so it may write only to what belongs to its own i. The lambda refers to locals of this call,
    // hence the join before returning.
    std::thread second([&] {
        for (std::size_t i = 1; i < count; i += 2) work(other, i);
    });
    for (std::size_t i = 0; i < count; i += 2) work(mine, i);
    second.join();
}

}  // namespace

struct Speller::Handles {
    EnchantBroker* broker = enchant_broker_init();
    ~Handles() {
        if (broker) enchant_broker_free(broker);
    }
};

// One broker and at most one dictionary from it, released as a pair. The dictionary stays null
// when the broker failed, the tag is empty or nothing is installed for it; open() turns that case
// into a null pointer.
class Speller::Opened {
public:
    explicit Opened(const std::string& tag) {
        // The member initialisers have already run here, so broker_ is set although it is declared
        // further down.
        if (broker_ && !tag.empty() && enchant_broker_dict_exists(broker_, tag.c_str()) != 0)
            dictionary_ = enchant_broker_request_dict(broker_, tag.c_str());
    }
    ~Opened() {
        // The dictionary belongs to its broker and has to go first.
        if (dictionary_) enchant_broker_free_dict(broker_, dictionary_);
        if (broker_) enchant_broker_free(broker_);
    }
    // A copy would free the same broker and dictionary twice.
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    EnchantDict* dictionary() const { return dictionary_; }

private:
    EnchantBroker* broker_ = enchant_broker_init();
    EnchantDict* dictionary_ = nullptr;
};

Speller::Speller() : handles_(std::make_unique<Handles>()) {}

std::shared_ptr<Speller::Opened> Speller::open(const std::string& tag) {
    auto opened = std::make_shared<Opened>(tag);
    if (!opened->dictionary()) return nullptr;
    return opened;
}

Speller::~Speller() {
    use({});
}

std::vector<std::string> Speller::availableTags() const {
    std::vector<std::string> tags;
    if (!handles_->broker) return tags;
    // Enchant takes a plain C callback, so the lambda captures nothing and the vector travels
    // through the `data` pointer.
    enchant_broker_list_dicts(
        handles_->broker,
        [](const char* tag, const char*, const char*, const char*, void* data) {
            static_cast<std::vector<std::string>*>(data)->emplace_back(tag);
        },
        &tags);
    // Several providers may offer the same tag. unique() removes only neighbours, so the sort must
    // come first.
    std::sort(tags.begin(), tags.end());
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    return tags;
}

bool Speller::hasDictionary(const std::string& tag) const {
    return handles_->broker && !tag.empty() && enchant_broker_dict_exists(handles_->broker, tag.c_str()) != 0;
}

bool Speller::use(const std::string& tag) {
    // Asking for the tag in use keeps its verdicts. A tag that had no dictionary last time is
    // tried again, because opened_ is null then.
    if (tag == tag_ && (opened_ || tag.empty())) return isReady();
    return use(tag, tag.empty() ? nullptr : open(tag));
}

bool Speller::use(const std::string& tag, std::shared_ptr<Opened> opened) {
    // The helper and the verdicts came from the previous dictionary and would give wrong answers
    // for the new one. The tag is kept even when `opened` is null.
    opened_ = std::move(opened);
    helper_.reset();
    verdicts_.clear();
    tag_ = tag;
    return isReady();
}

bool Speller::check(std::u16string_view word) {
    if (!opened_ || word.empty()) return true;
    const std::u16string key(word);
    // A kept verdict comes before Enchant's, which is how an added or ignored word passes.
    if (const auto known = verdicts_.find(key); known != verdicts_.end()) return known->second;
    const bool good = knows(opened_->dictionary(), word);
    verdicts_.emplace(key, good);
    return good;
}

std::vector<std::u16string> Speller::suggest(std::u16string_view word) const {
    if (!opened_ || word.empty()) return {};
    return suggestionsOf(opened_->dictionary(), word);
}

// A second handle costs the opening of a dictionary (tens of milliseconds):
// worth it only for more words than that time would check.
Speller::Opened* Speller::helperFor(std::size_t words) {
    constexpr std::size_t worthASecondHandle = 64;
    // hardware_concurrency() may return 0 for "unknown", which counts as a single core here. A
    // null result, also when the second opening fails, makes splitBetween() do everything on the
    // calling thread.
    if (words < worthASecondHandle || std::thread::hardware_concurrency() < 2) return nullptr;
    if (!helper_) helper_ = open(tag_);
    return helper_.get();
}

std::vector<bool> Speller::checkAll(const std::vector<std::u16string>& words) {
    std::vector<bool> verdicts(words.size(), true);
    if (!opened_) return verdicts;
    // The words not decided yet, each once.
    std::vector<std::u16string_view> asked;
    // The keys are views into `words`, which outlives them. Only whether the insertion succeeded
    // matters: "teh", "cat", "teh" asks for two words.
    std::unordered_map<std::u16string_view, std::size_t> place;
    for (const std::u16string& word : words)
        if (!word.empty() && !verdicts_.contains(word) && place.emplace(word, asked.size()).second)
            asked.push_back(word);
    // Not vector<bool>: its neighbouring elements share a byte, and two threads writing them would
    // race. Separate chars do not.
    std::vector<char> answers(asked.size());
    Opened* helper = helperFor(asked.size());
    splitBetween(opened_->dictionary(), helper ? helper->dictionary() : nullptr, asked.size(),
                 [&](EnchantDict* dictionary, std::size_t i) { answers[i] = knows(dictionary, asked[i]); });
    // Both threads are done by now, so the map needs no lock.
    for (std::size_t i = 0; i < asked.size(); ++i) verdicts_.emplace(std::u16string(asked[i]), answers[i] != 0);
    // Every word that is not empty has a verdict by now, so at() finds it; empty words keep their
    // initial true.
    for (std::size_t i = 0; i < words.size(); ++i)
        if (!words[i].empty()) verdicts[i] = verdicts_.at(words[i]);
    return verdicts;
}

// On this thread alone: Hunspell cuts a suggestion search short after a
// share of the process's CPU time (clock()), which a second thread would
// spend twice as fast, and the suggestions would come out fewer. A child
// process has a clock of its own, so its half comes out as this one's would.
std::vector<std::vector<std::u16string>> Speller::suggestAll(const std::vector<std::u16string>& words,
                                                             SuggestionWork where) const {
    std::vector<std::vector<std::u16string>> suggestions(words.size());
    if (!opened_) return suggestions;
    EnchantDict* dictionary = opened_->dictionary();
    if (where == SuggestionWork::ThisProcess) {
        for (std::size_t i = 0; i < words.size(); ++i)
            if (!words[i].empty()) suggestions[i] = suggestionsOf(dictionary, words[i]);
        return suggestions;
    }
    // Each answer comes back as one string, hence the packing. An empty word gives an empty
    // string, which unpacks to no suggestions, as in the branch above.
    const std::vector<std::string> answers = shareWithChild(words.size(), [&](std::size_t i) {
        return words[i].empty() ? std::string() : packed(suggestionsOf(dictionary, words[i]));
    });
    for (std::size_t i = 0; i < words.size(); ++i) suggestions[i] = unpacked(answers[i]);
    return suggestions;
}

void Speller::add(std::u16string_view word) {
    if (!opened_ || word.empty()) return;
    const std::string bytes = utf8(word);
    enchant_dict_add(opened_->dictionary(), bytes.data(), static_cast<ssize_t>(bytes.size()));
    helper_.reset();  // reopened with the word when needed
    // Assigned rather than emplaced: the word was probably checked before, and emplace would keep
    // its old false.
    verdicts_[std::u16string(word)] = true;
}

void Speller::ignore(std::u16string_view word) {
    if (!opened_ || word.empty()) return;
    const std::string bytes = utf8(word);
    enchant_dict_add_to_session(opened_->dictionary(), bytes.data(), static_cast<ssize_t>(bytes.size()));
    verdicts_[std::u16string(word)] = true;
}

}  // namespace torvel::platform

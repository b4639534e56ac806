#include "platform/Speller.h"

#include <enchant.h>
#include <unicode/unistr.h>

#include <algorithm>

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

}  // namespace

struct Speller::Handles {
    EnchantBroker* broker = enchant_broker_init();
    ~Handles() {
        if (broker) enchant_broker_free(broker);
    }
};

class Speller::Opened {
public:
    explicit Opened(const std::string& tag) {
        if (broker_ && !tag.empty() && enchant_broker_dict_exists(broker_, tag.c_str()) != 0)
            dictionary_ = enchant_broker_request_dict(broker_, tag.c_str());
    }
    ~Opened() {
        if (dictionary_) enchant_broker_free_dict(broker_, dictionary_);
        if (broker_) enchant_broker_free(broker_);
    }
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
    enchant_broker_list_dicts(
        handles_->broker,
        [](const char* tag, const char*, const char*, const char*, void* data) {
            static_cast<std::vector<std::string>*>(data)->emplace_back(tag);
        },
        &tags);
    std::sort(tags.begin(), tags.end());
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    return tags;
}

bool Speller::hasDictionary(const std::string& tag) const {
    return handles_->broker && !tag.empty() && enchant_broker_dict_exists(handles_->broker, tag.c_str()) != 0;
}

bool Speller::use(const std::string& tag) {
    if (tag == tag_ && (opened_ || tag.empty())) return isReady();
    return use(tag, tag.empty() ? nullptr : open(tag));
}

bool Speller::use(const std::string& tag, std::shared_ptr<Opened> opened) {
    opened_ = std::move(opened);
    verdicts_.clear();
    tag_ = tag;
    return isReady();
}

bool Speller::check(std::u16string_view word) {
    if (!opened_ || word.empty()) return true;
    const std::u16string key(word);
    if (const auto known = verdicts_.find(key); known != verdicts_.end()) return known->second;
    const std::string bytes = utf8(word);
    const bool good = enchant_dict_check(opened_->dictionary(), bytes.data(), static_cast<ssize_t>(bytes.size())) == 0;
    verdicts_.emplace(key, good);
    return good;
}

std::vector<std::u16string> Speller::suggest(std::u16string_view word) const {
    std::vector<std::u16string> suggestions;
    if (!opened_ || word.empty()) return suggestions;
    const std::string bytes = utf8(word);
    std::size_t count = 0;
    char** list = enchant_dict_suggest(opened_->dictionary(), bytes.data(), static_cast<ssize_t>(bytes.size()), &count);
    for (std::size_t i = 0; i < count; ++i) suggestions.push_back(utf16(list[i]));
    if (list) enchant_dict_free_string_list(opened_->dictionary(), list);
    return suggestions;
}

void Speller::add(std::u16string_view word) {
    if (!opened_ || word.empty()) return;
    const std::string bytes = utf8(word);
    enchant_dict_add(opened_->dictionary(), bytes.data(), static_cast<ssize_t>(bytes.size()));
    verdicts_[std::u16string(word)] = true;
}

void Speller::ignore(std::u16string_view word) {
    if (!opened_ || word.empty()) return;
    const std::string bytes = utf8(word);
    enchant_dict_add_to_session(opened_->dictionary(), bytes.data(), static_cast<ssize_t>(bytes.size()));
    verdicts_[std::u16string(word)] = true;
}

}  // namespace torvel::platform

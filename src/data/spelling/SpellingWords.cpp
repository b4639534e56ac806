/*
 * Cuts a UTF-16 text into the words to spell-check and helps put a chosen correction back.
 * spellingWords runs a Scanner over the translation and, if there is an English text, a second one
 * over that, then drops abbreviations and the words both texts share. Offsets and lengths count
 * units of the scanned text, access key marks included, while the word to check is a copy without
 * the marks. wordAt uses those offsets to find the word at a position, and keepingAccessKey
 * carries the mark of the old spelling into its replacement.
 */
#include "data/spelling/SpellingWords.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <unordered_set>

namespace torvel::data {

namespace {

// A single forward pass with at_ as the cursor. A skip method either moves at_ past a whole piece
// of markup and returns true, or returns false with at_ untouched, so that the next test can start
// from the same place.
class Scanner {
public:
    explicit Scanner(std::u16string_view text) : text_(text) {}

    std::vector<SpellingWord> words() {
        std::vector<SpellingWord> found;
        while (at_ < text_.size()) {
            // Markup is tried before words: "fin\nsuite" with a written-out escape gives "fin" and
            // "suite", where the word test alone would read "nsuite".
            if (skipMarkup()) continue;
            if (startsWord(at_)) {
                SpellingWord word = readWord();
                // The test comes after the whole word is read, so that "MP3" goes as one piece and
                // leaves no "MP" behind.
                if (!hasDigit_) found.push_back(std::move(word));
            } else {
                ++at_;
            }
        }
        return found;
    }

private:
    // NUL past the end lets the skip methods look ahead without checking the length first.
    char16_t unit(std::size_t i) const { return i < text_.size() ? text_[i] : u'\0'; }

    UChar32 codePoint(std::size_t i, std::size_t* length = nullptr) const {
        if (i >= text_.size()) return 0;
        std::size_t next = i;
        UChar32 c;
        U16_NEXT(text_.data(), next, text_.size(), c);
        if (length) *length = next - i;
        return c;
    }

    // Combining marks count as letters, so that an "e" followed by a separate acute accent does
    // not break its word in two.
    bool isLetter(std::size_t i) const {
        const UChar32 c = codePoint(i);
        return u_isalpha(c) || (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
    }
    bool isWordCharacter(std::size_t i) const { return isLetter(i) || u_isdigit(codePoint(i)); }
    // "&Ouvrir": the access key's mark comes before a letter, "&&" is an ampersand.
    bool isAccessKey(std::size_t i) const { return unit(i) == u'&' && isWordCharacter(i + 1); }
    bool startsWord(std::size_t i) const { return isWordCharacter(i) || isAccessKey(i); }

    bool isSpace(std::size_t i) const { return u_isUWhiteSpace(codePoint(i)); }
    // Stepping by single units is enough here: no white space lies outside the BMP, and half of a
    // surrogate pair is not taken for a space.
    std::size_t chunkEnd(std::size_t i) const {
        while (i < text_.size() && !isSpace(i)) ++i;
        return i;
    }

    // Only the text is lowered, so `prefix` must be given in lower case; `i` must not exceed the
    // text's length, or the subtraction wraps.
    bool startsWithFolded(std::size_t i, std::u16string_view prefix) const {
        if (text_.size() - i < prefix.size()) return false;
        for (std::size_t k = 0; k < prefix.size(); ++k)
            if (u_tolower(text_[i + k]) != prefix[k]) return false;
        return true;
    }

    bool skipMarkup() {
        switch (unit(at_)) {
        case u'&': return skipAmpersand();
        // The printf form has to be tried first: taken as numbered, "%1$s" would end after "%1"
        // and leave "s" to be read as a word.
        case u'%': return skipPrintf() || skipNumbered();
        case u'{': return skipBraces();
        case u'\\': return skipEscape();
        default: return isWordCharacter(at_) && skipAddress();
        }
    }

    bool skipAmpersand() {
        if (unit(at_ + 1) != u'&') return false;
        at_ += 2;
        return true;
    }

    // A URL or an e-mail address, up to the next white space. What the
    // rest of a run without spaces holds is looked for once per run, so a
    // long run of words joined by punctuation costs no more than its length.
    bool skipAddress() {
        const bool url = startsWithFolded(at_, u"www.") || startsWithFolded(at_, u"mailto:");
        // The two prefixes are tested at the cursor itself, so an earlier search of the run cannot
        // answer for them; the "://" and "@" searches hold for the rest of the run and are not
        // repeated before plainUntil_.
        if (!url && at_ < plainUntil_) return false;
        const std::size_t end = chunkEnd(at_);
        const std::u16string_view chunk = text_.substr(at_, end - at_);
        const std::size_t atSign = chunk.find(u'@');
        const bool mail = atSign != 0 && atSign != std::u16string_view::npos && chunk.find(u'.', atSign) != chunk.npos;
        if (!mail && !url && chunk.find(u"://") == chunk.npos) {
            plainUntil_ = end;
            return false;
        }
        at_ = end;
        return true;
    }

    std::size_t digitsFrom(std::size_t i) const {
        while (unit(i) >= u'0' && unit(i) <= u'9') ++i;
        return i;
    }

    // %s, %1$s, %-5.2f, %lld, %%: as a C printf reads them, but for the
    // space flag: "100 % sûr" is French typography, not a "% s".
    bool skipPrintf() {
        std::size_t i = at_ + 1;
        if (unit(i) == u'%') {
            at_ = i + 1;
            return true;
        }
        // Digits are an argument number only when "$" follows. Otherwise i stays in front of them
        // and they are read as flags and width: the 5 of "%5d" is consumed two steps below.
        if (const std::size_t digits = digitsFrom(i); digits > i && unit(digits) == u'$') i = digits + 1;
        while (std::u16string_view(u"-+#0'").find(unit(i)) != std::u16string_view::npos && unit(i) != 0) ++i;
        i = unit(i) == u'*' ? i + 1 : digitsFrom(i);
        if (unit(i) == u'.') i = unit(i + 1) == u'*' ? i + 2 : digitsFrom(i + 1);
        while (std::u16string_view(u"hlLqjzZt").find(unit(i)) != std::u16string_view::npos && unit(i) != 0) ++i;
        if (std::u16string_view(u"diouxXeEfFgGaAcCsSpn@").find(unit(i)) == std::u16string_view::npos ||
            unit(i) == 0)
            return false;
        at_ = i + 1;
        return true;
    }

    // %1, %L2: the numbered placeholders of string formatting libraries.
    bool skipNumbered() {
        std::size_t i = at_ + 1;
        if (unit(i) == u'L') ++i;
        const std::size_t digits = digitsFrom(i);
        if (digits == i) return false;
        at_ = digits;
        return true;
    }

    // {0}, {name}, {0:N2}: no space and no brace inside.
    bool skipBraces() {
        std::size_t i = at_ + 1;
        while (i < text_.size() && text_[i] != u'}' && text_[i] != u'{' && !isSpace(i)) ++i;
        // An empty "{}" is refused, as is a brace that meets another one: in "{{name}}" the first
        // "{" fails and is stepped over, then "{name}" matches from the second.
        if (unit(i) != u'}' || i == at_ + 1) return false;
        at_ = i + 1;
        return true;
    }

    // \n, \t, \\, \x41, \u00e9, \101: the letters of an escape are no word.
    bool skipEscape() {
        std::size_t i = at_ + 1;
        const char16_t kind = unit(i);
        if (kind == 0) return false;
        ++i;
        const std::size_t hexDigits = kind == u'x' ? 2 : kind == u'u' ? 4 : kind == u'U' ? 8 : 0;
        // The count is an upper limit: an escape with fewer hex digits ends at the first unit that
        // is not one.
        for (std::size_t k = 0; k < hexDigits && u_isxdigit(unit(i)); ++k) ++i;
        if (kind >= u'0' && kind <= u'7')
            for (std::size_t k = 0; k < 2 && unit(i) >= u'0' && unit(i) <= u'7'; ++k) ++i;
        at_ = i;
        return true;
    }

    // Apostrophes and hyphens join two letters: "l'homme", "peut-être".
    bool isJoiner(std::size_t i) const {
        const char16_t c = unit(i);
        return (c == u'\'' || c == u'\u2019' || c == u'-') && isLetter(i - 1) && isLetter(i + 1);
    }

    // Must start where startsWord holds, which ensures that at_ moves on. "Fic&hier" gives the
    // word "Fichier" of 7 units with a length of 8, since the mark is stepped over but still
    // covered. hasDigit_ describes this word only until the next call.
    SpellingWord readWord() {
        SpellingWord word{at_, 0, {}};
        hasDigit_ = false;
        while (at_ < text_.size()) {
            std::size_t length = 1;
            if (isAccessKey(at_)) {
                ++at_;
            } else if (isWordCharacter(at_) || isJoiner(at_)) {
                const UChar32 c = codePoint(at_, &length);
                hasDigit_ = hasDigit_ || u_isdigit(c);
                word.word.append(text_.substr(at_, length));
                at_ += length;
            } else {
                break;
            }
        }
        word.length = at_ - word.offset;
        return word;
    }

    // Not owned: the text must outlive the Scanner. The words found hold copies and do not depend
    // on it.
    std::u16string_view text_;
    std::size_t at_ = 0;
    std::size_t plainUntil_ = 0;  // no "://" and no e-mail address from here to there
    bool hasDigit_ = false;
};

// Full case folding can change the length ("ß" becomes "ss"), so the result serves for comparing
// only, and its units do not line up with those of the text.
std::u16string folded(const std::u16string& word) {
    icu::UnicodeString text(word.data(), static_cast<int32_t>(word.size()));
    text.foldCase();
    return std::u16string(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

// "USB", "HTTP", "TCP-IP": an abbreviation, which a dictionary cannot
// judge. One capital alone ("À") is still a word.
bool inCapitals(std::u16string_view word) {
    std::size_t capitals = 0;
    for (std::size_t i = 0; i < word.size();) {
        UChar32 c;
        U16_NEXT(word.data(), i, word.size(), c);
        if (u_islower(c) || u_istitle(c)) return false;
        if (u_isupper(c)) ++capitals;
    }
    // Letters without case, hyphens and digits neither count nor rule a word out, so a word in a
    // script without capitals ends with 0 and is still checked.
    return capitals >= 2;
}

bool isApostrophe(char16_t c) { return c == u'\'' || c == u'\u2019'; }

// What follows an elision ("l'", "d'", "qu'", "jusqu'"...), or nothing:
// "aujourd'hui" elides nothing.
std::u16string_view afterElision(std::u16string_view word) {
    // Only the first apostrophe is considered: "jusqu'à" splits into "jusqu" and "à". The result
    // is a view into `word` and lives no longer than it does.
    const auto apostrophe = std::find_if(word.begin(), word.end(), isApostrophe);
    if (apostrophe == word.end()) return {};
    const std::size_t at = static_cast<std::size_t>(apostrophe - word.begin());
    std::u16string prefix(word.substr(0, at));
    for (char16_t& c : prefix) c = static_cast<char16_t>(u_tolower(c));
    static const std::unordered_set<std::u16string> elisions = {
        u"c", u"d", u"j", u"l", u"m", u"n", u"s", u"t", u"qu", u"jusqu", u"lorsqu", u"puisqu", u"quoiqu", u"presqu",
    };
    return elisions.contains(prefix) ? word.substr(at + 1) : std::u16string_view();
}

}  // namespace

std::vector<SpellingWord> spellingWords(std::u16string_view text, std::u16string_view english) {
    std::vector<SpellingWord> words = Scanner(text).words();
    // With nothing to check, the English text need not be scanned.
    if (words.empty()) return words;
    std::unordered_set<std::u16string> shared;
    if (!english.empty())
        for (const SpellingWord& word : Scanner(english).words()) shared.insert(folded(word.word));
    // English words went through the same Scanner, so "E&xplorer" there matches "explorer" here. A
    // word that stays keeps its elision, because the dictionary is to judge it whole.
    std::erase_if(words, [&](const SpellingWord& word) {
        if (inCapitals(word.word)) return true;
        if (shared.contains(folded(word.word))) return true;
        // "l'ABI", "l'Explorer" where the English text says "Explorer".
        const std::u16string_view elided = afterElision(word.word);
        return !elided.empty() && (inCapitals(elided) || shared.contains(folded(std::u16string(elided))));
    });
    return words;
}

// Both ends are inclusive, so a cursor just behind a word still finds it. No two words from
// spellingWords touch, so a position fits one at most. The pointer refers into `words` and is
// invalid once that vector changes or goes.
const SpellingWord* wordAt(const std::vector<SpellingWord>& words, std::size_t position) {
    const auto found = std::find_if(words.begin(), words.end(), [&](const SpellingWord& word) {
        return position >= word.offset && position <= word.offset + word.length;
    });
    return found == words.end() ? nullptr : &*found;
}

std::u16string keepingAccessKey(std::u16string_view span, std::u16string_view replacement) {
    std::u16string result(replacement);
    for (std::size_t i = 0, letters = 0; i < span.size(); ++i) {
        if (span[i] == u'&' && i + 1 < span.size() && span[i + 1] != u'&') {
            // Nothing is left to put the mark before, and size() - 1 below would wrap.
            if (result.empty()) return result;
            // For "Fic&hir" and "Fichier", 3 units precede the mark and min(3, 6) puts it before
            // the "h". With 5 units before it and the replacement "Abc", min(5, 2) gives "Ab&c".
            // Returning here means that only the first mark is carried over.
            result.insert(std::min(letters, result.size() - 1), 1, u'&');
            return result;
        }
        ++letters;
    }
    return result;
}

}  // namespace torvel::data

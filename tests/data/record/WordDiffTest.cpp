#include "data/record/WordDiff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace torvel::data;

namespace {

using Kind = DiffPiece::Kind;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The words of a text as git's default rule cuts them: runs of bytes that
// are not ASCII whitespace.
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (!isSpace(c)) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// How many words stay at most: the longest common subsequence, by the
// textbook table (two rows of it), on the words as numbers.
std::size_t mostWordsKept(const std::vector<std::string>& wordsA, const std::vector<std::string>& wordsB) {
    std::map<std::string, int> numbers;
    auto numbered = [&numbers](const std::vector<std::string>& words) {
        std::vector<int> ids;
        for (const std::string& word : words)
            ids.push_back(numbers.try_emplace(word, static_cast<int>(numbers.size())).first->second);
        return ids;
    };
    const std::vector<int> a = numbered(wordsA);
    const std::vector<int> b = numbered(wordsB);
    std::vector<std::size_t> above(b.size() + 1, 0), row(b.size() + 1, 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j)
            row[j] = a[i - 1] == b[j - 1] ? above[j - 1] + 1 : std::max(above[j], row[j - 1]);
        std::swap(above, row);
    }
    return above[b.size()];
}

std::string joined(const std::vector<DiffPiece>& pieces, Kind leftOut) {
    std::string text;
    for (const DiffPiece& piece : pieces)
        if (piece.kind != leftOut) text += piece.text;
    return text;
}

// A cut between pieces may fall only where a word meets whitespace, so no
// word and no character is ever split.
bool isTokenEdge(std::string_view text, std::size_t at) {
    return at == 0 || at == text.size() || isSpace(text[at - 1]) != isSpace(text[at]);
}

// What every diff must be, whatever the texts: the two texts put back
// together byte for byte, cut only between words and whitespace, no empty
// piece, neighbours of different kinds, a deletion before its insertion.
void expectWellFormed(std::string_view before, std::string_view after, const std::vector<DiffPiece>& pieces) {
    EXPECT_EQ(joined(pieces, Kind::Inserted), before);
    EXPECT_EQ(joined(pieces, Kind::Deleted), after);
    std::size_t inBefore = 0;
    std::size_t inAfter = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        EXPECT_FALSE(pieces[i].text.empty());
        if (i > 0) {
            EXPECT_NE(pieces[i - 1].kind, pieces[i].kind);
            EXPECT_FALSE(pieces[i - 1].kind == Kind::Inserted && pieces[i].kind == Kind::Deleted);
        }
        if (pieces[i].kind != Kind::Inserted) inBefore += pieces[i].text.size();
        if (pieces[i].kind != Kind::Deleted) inAfter += pieces[i].text.size();
        if (inBefore <= before.size()) {
            EXPECT_TRUE(isTokenEdge(before, inBefore)) << "cut at byte " << inBefore;
        }
        if (inAfter <= after.size()) {
            EXPECT_TRUE(isTokenEdge(after, inAfter)) << "cut at byte " << inAfter;
        }
    }
}

std::size_t wordsKept(const std::vector<DiffPiece>& pieces) {
    std::size_t kept = 0;
    for (const DiffPiece& piece : pieces)
        if (piece.kind == Kind::Same) kept += wordsOf(piece.text).size();
    return kept;
}

// The readability rule and the fewest edits: when at least half the words of
// the text with more words can stay, exactly that many stay; otherwise the
// whole of one text is replaced by the whole of the other.
void expectFollowsTheRule(std::string_view before, std::string_view after, const std::vector<DiffPiece>& pieces) {
    const std::vector<std::string> wordsBefore = wordsOf(before);
    const std::vector<std::string> wordsAfter = wordsOf(after);
    const std::size_t kept = mostWordsKept(wordsBefore, wordsAfter);
    if (2 * kept < std::max(wordsBefore.size(), wordsAfter.size())) {
        std::vector<DiffPiece> whole;
        if (!before.empty()) whole.push_back({Kind::Deleted, std::string(before)});
        if (!after.empty()) whole.push_back({Kind::Inserted, std::string(after)});
        EXPECT_EQ(pieces, whole) << "kept " << kept << " of " << wordsBefore.size() << " / " << wordsAfter.size();
        return;
    }
    EXPECT_EQ(wordsKept(pieces), kept);
}

std::string repeated(std::string_view word, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

TEST(WordDiff, ShowsTheChangeWordByWord) {
    struct Case {
        const char* name;
        std::string_view before, after, expected;
    };
    const Case cases[] = {
        {"equal texts", "Open the file", "Open the file", "Open the file"},
        {"two empty texts", "", "", ""},
        {"all inserted into an empty text", "", "Open the file", "{+Open the file+}"},
        {"all of a text deleted", "Open the file", "", "[-Open the file-]"},
        {"one word replaced", "Open the file", "Open the folder", "Open the [-file-]{+folder+}"},
        {"fewer than half the words unchanged", "Delete the file?", "Move the file to the trash?",
         "[-Delete the file?-]{+Move the file to the trash?+}"},
        {"exactly half unchanged", "Copy all the files", "Copy all other folders",
         "Copy all [-the files-]{+other folders+}"},
        {"one word short of half", "Copy all the files now", "Copy all other folders later",
         "[-Copy all the files now-]{+Copy all other folders later+}"},
        {"the text with more words counts", "Save", "Save the file as a copy",
         "[-Save-]{+Save the file as a copy+}"},
        {"the text with more words counts, deleting", "Save the file as a copy", "Save",
         "[-Save the file as a copy-]{+Save+}"},
        {"an inserted word takes the space after it", "Open the file", "Open the new file",
         "Open the {+new +}file"},
        {"a deleted word at the start", "Please open the file", "open the file", "[-Please -]open the file"},
        {"a deleted word at the end", "Open the file now", "Open the file", "Open the file[- now-]"},
        {"neighbouring words change as one, deletion first", "Close all windows now", "Close every window now",
         "Close [-all windows-]{+every window+} now"},
        {"changes at both ends", "Open the file now", "Close the file later",
         "[-Open-]{+Close+} the file [-now-]{+later+}"},
        {"a moved word", "red green blue", "blue red green", "{+blue +}red green[- blue-]"},
        {"a repeated word", "the the the", "the the", "the the[- the-]"},
        {"a changed space", "Open  the file", "Open the file", "Open[-  -]{+ +}the file"},
        {"whitespace alone", " ", "\t", "[- -]{+\t+}"},
        {"tabs and line breaks separate words", "Open\tthe\nfile", "Open\tthe\nfolder",
         "Open\tthe\n[-file-]{+folder+}"},
        {"every ASCII space separates", "a\vb\fc\rd", "a\vb\fX\rd", "a\vb\f[-c-]{+X+}\rd"},
        {"leading and trailing spaces stay", "  Open the file ", "  Open the folder ",
         "  Open the [-file-]{+folder+} "},
        {"punctuation belongs to its word", "Save the file.", "Save the file!", "Save the [-file.-]{+file!+}"},
        {"UTF-8 words", "Ouvrir le fichier", "Ouvrir le r\xC3\xA9pertoire",
         "Ouvrir le [-fichier-]{+r\xC3\xA9pertoire+}"},
        {"a UTF-8 character one byte apart changes its whole word", "caf\xC3\xA9 noir", "caf\xC3\xA8 noir",
         "[-caf\xC3\xA9-]{+caf\xC3\xA8+} noir"},
        {"a UTF-8 no-break space joins", "Copy the 100\xC2\xA0% file", "Copy the 50\xC2\xA0% file",
         "Copy the [-100\xC2\xA0%-]{+50\xC2\xA0%+} file"},
        {"windows-1252 words", "Ouvrir le r\xE9pertoire", "Fermer le r\xE9pertoire",
         "[-Ouvrir-]{+Fermer+} le r\xE9pertoire"},
        {"a windows-1252 no-break space joins", "Taux 10\xA0% atteint", "Taux 20\xA0% atteint",
         "Taux [-10\xA0%-]{+20\xA0%+} atteint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DiffPiece> pieces = wordDiff(c.before, c.after);
        EXPECT_EQ(wordDiffNotation(pieces), c.expected);
        expectWellFormed(c.before, c.after, pieces);
        expectFollowsTheRule(c.before, c.after, pieces);
    }
}

TEST(WordDiff, GivesOnePieceForEqualTextsAndEachWholeSide) {
    EXPECT_EQ(wordDiff("Open", "Open"), (std::vector<DiffPiece>{{Kind::Same, "Open"}}));
    EXPECT_EQ(wordDiff(" ", " "), (std::vector<DiffPiece>{{Kind::Same, " "}}));
    EXPECT_TRUE(wordDiff("", "").empty());
    EXPECT_EQ(wordDiff("", "Open"), (std::vector<DiffPiece>{{Kind::Inserted, "Open"}}));
    EXPECT_EQ(wordDiff("Open", ""), (std::vector<DiffPiece>{{Kind::Deleted, "Open"}}));
    EXPECT_EQ(wordDiff("Delete the file?", "Move the file to the trash?"),
              (std::vector<DiffPiece>{{Kind::Deleted, "Delete the file?"},
                                      {Kind::Inserted, "Move the file to the trash?"}}));
}

// Texts near the size a benchmark measures (2,000 words, 4,000 bytes), where
// the search for the fewest edits is longest: the rule must hold there too.
TEST(WordDiff, FollowsTheRuleOnLongTexts) {
    std::string numbered, everyOtherChanged, oneChanged, otherWords;
    for (int i = 0; i < 1000; ++i) {
        const std::string n = std::to_string(i);
        numbered += "w" + n + " ";
        everyOtherChanged += (i % 2 == 0 ? "w" : "v") + n + " ";
        oneChanged += (i == 500 ? "v" : "w") + n + " ";
        otherWords += "v" + n + " ";
    }
    const std::string as = repeated("a", 1000);
    const std::string bs = repeated("b", 1000);
    struct Case {
        const char* name;
        std::string before, after;
    };
    const Case cases[] = {
        {"halves of two repeated words swapped", as + " " + bs, bs + " " + as},
        {"one more word than half", as + " " + bs, bs + " b " + as},
        {"one repeated word against two in turn", repeated("a", 2000), repeated("a b", 1000)},
        {"every other word changed", numbered, everyOtherChanged},
        {"one word changed", numbered, oneChanged},
        {"wholly different words", numbered, otherWords},
        {"words swapped in pairs", repeated("a b", 1000), repeated("b a", 1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DiffPiece> pieces = wordDiff(c.before, c.after);
        expectWellFormed(c.before, c.after, pieces);
        expectFollowsTheRule(c.before, c.after, pieces);
    }
}

// Texts of 10,000 words and more, beyond what the rows of bits take on, go to
// Myers' search, with as many edits allowed as the rule leaves: what the
// other tests check against the textbook table is checked here by counting.
TEST(WordDiff, FollowsTheRuleOnHugeTexts) {
    // "a b c d a b c d ..."
    auto periodic = [](std::size_t count) {
        const std::vector<std::string> period = {"a", "b", "c", "d"};
        std::vector<std::string> words(count);
        for (std::size_t i = 0; i < count; ++i) words[i] = period[i % 4];
        return words;
    };
    // Words found nowhere else, which no diff keeps.
    auto numbered = [](std::string_view prefix, std::size_t count) {
        std::vector<std::string> words(count);
        for (std::size_t i = 0; i < count; ++i) words[i] = std::string(prefix) + std::to_string(i);
        return words;
    };
    auto textOf = [](const std::vector<std::string>& first, const std::vector<std::string>& second) {
        std::string text;
        for (const std::string& word : first) text += word + " ";
        for (const std::string& word : second) text += word + " ";
        return text;
    };

    // Three words replaced, one inserted and one deleted, far apart.
    const std::vector<std::string> manyWords = periodic(100'000);
    std::vector<std::string> changed = manyWords;
    changed[10] = "a";
    changed[50'002] = "b";
    changed[99'990] = "d";
    changed.erase(changed.begin() + 70'000);
    changed.insert(changed.begin() + 30'000, "c");
    // 10,000 words with the first two and the last two swapped: 9,998 stay,
    // and the search spans them all. Beside them, words of one text only: with
    // 9,996 on each side exactly half the longer text's words stay.
    const std::vector<std::string> shared = periodic(10'000);
    std::vector<std::string> swapped = shared;
    std::swap(swapped[0], swapped[1]);
    std::swap(swapped[9'998], swapped[9'999]);
    // The same with a word deleted in the middle, which makes the edits odd:
    // with 9,994 words of one text only on each side, exactly half stay.
    std::vector<std::string> swappedShorter = swapped;
    swappedShorter.erase(swappedShorter.begin() + 5'000);
    // About a third of two random texts' words could stay.
    std::mt19937 random(24);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::string randomBefore, randomAfter;
    for (int i = 0; i < 100'000; ++i) {
        randomBefore += {static_cast<char>(letter(random)), ' '};
        randomAfter += {static_cast<char>(letter(random)), ' '};
    }

    struct Case {
        const char* name;
        std::string before, after;
        std::size_t kept;  // 0: the whole text replaced
    };
    const Case cases[] = {
        {"a few changes far apart", textOf(manyWords, {}), textOf(changed, {}), 100'000 - 4},
        {"exactly half kept", textOf(shared, numbered("u", 9'996)), textOf(swapped, numbered("v", 9'996)), 9'998},
        {"one word short of half", textOf(shared, numbered("u", 9'997)), textOf(swapped, numbered("v", 9'997)), 0},
        {"exactly half kept, an odd number of edits", textOf(shared, numbered("u", 9'994)),
         textOf(swappedShorter, numbered("v", 9'994)), 9'997},
        {"one word short of half, an odd number of edits", textOf(shared, numbered("u", 9'995)),
         textOf(swappedShorter, numbered("v", 9'995)), 0},
        {"random words", randomBefore, randomAfter, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DiffPiece> pieces = wordDiff(c.before, c.after);
        if (c.kept == 0) {
            EXPECT_EQ(pieces, (std::vector<DiffPiece>{{Kind::Deleted, c.before}, {Kind::Inserted, c.after}}));
        } else {
            expectWellFormed(c.before, c.after, pieces);
            EXPECT_EQ(wordsKept(pieces), c.kept);
        }
    }
}

// Texts made of a few words, so that they share many, and of every kind of
// byte: the diff is well formed and keeps the most words the rule allows.
TEST(WordDiff, FollowsTheRuleOnRandomTexts) {
    const std::vector<std::string> vocabulary = {
        "the", "file", "folder", "Open", "%s", "&Save", "file.", "caf\xC3\xA9", "caf\xC3\xA8",
        "\xE6\x96\x87\xE4\xBB\xB6", "r\xE9pertoire", "100\xC2\xA0%", "\xA0", "\x80\xFF"};
    const std::vector<std::string> spaces = {" ", " ", " ", "  ", "\t", "\r\n"};
    std::mt19937 random(24);
    auto pick = [&random](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    auto chance = [&random](int percent) { return std::uniform_int_distribution<int>(1, 100)(random) <= percent; };
    auto textOf = [&](const std::vector<std::string>& words) {
        std::string text = chance(10) ? pick(spaces) : "";
        for (std::size_t i = 0; i < words.size(); ++i) text += (i > 0 ? pick(spaces) : "") + words[i];
        return text + (chance(10) ? pick(spaces) : "");
    };
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> words(std::uniform_int_distribution<std::size_t>(0, 14)(random));
        for (std::string& word : words) word = pick(vocabulary);
        std::vector<std::string> changed = words;
        const int edits = std::uniform_int_distribution<int>(0, 6)(random);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = std::uniform_int_distribution<std::size_t>(0, changed.size())(random);
            const int what = std::uniform_int_distribution<int>(0, 2)(random);
            if (what == 0 || at == changed.size()) changed.insert(changed.begin() + at, pick(vocabulary));
            else if (what == 1) changed.erase(changed.begin() + at);
            else changed[at] = pick(vocabulary);
        }
        const std::string before = textOf(words);
        const std::string after = chance(50) ? textOf(changed) : before;
        SCOPED_TRACE("round " + std::to_string(round) + ": \"" + before + "\" -> \"" + after + "\"");
        const std::vector<DiffPiece> pieces = wordDiff(before, after);
        expectWellFormed(before, after, pieces);
        expectFollowsTheRule(before, after, pieces);
        if (before == after) {
            EXPECT_LE(pieces.size(), 1u);
        }
    }
}

}  // namespace

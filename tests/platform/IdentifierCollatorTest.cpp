// How identifiers compare: letter case ignored under the user's locale.
#include "platform/IdentifierCollator.h"
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace torvel::platform;

namespace {

TEST(IdentifierCollator, IgnoresCaseButNotAccents) {
    TextCodec codec("UTF-8");
    IdentifierCollator collator("en_US.UTF-8", codec);
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"MENU_OPEN", "menu_open", true}, {"Ident", "IDENT", true},  {"", "", true},
        {"café", "CAFÉ", true},           {"café", "cafe", false},   {"a b", "a  b", false},
        {"x", "", false},                 {"Straße", "STRASSE", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(collator.equal(c.a, c.b), c.equal);
        std::string ka, kb;
        collator.sortKey(c.a, ka);
        collator.sortKey(c.b, kb);
        // Keys must agree with equal(): the same key exactly when the texts are equal. So "café"
        // and "cafe" need different keys, though an accent is all that parts them.
        EXPECT_EQ(ka == kb, c.equal);
    }
}

TEST(IdentifierCollator, FollowsTheLocaleOfTheEnvironment) {
    const char* saved = std::getenv("LC_ALL");
    // Copied before setenv, which may invalidate the pointer from getenv. Afterwards saved is only
    // tested for null, so that a variable that was unset is unset again rather than left empty.
    std::string restore = saved ? saved : "";
    ::setenv("LC_ALL", "tr_TR.UTF-8@latin", 1);
    // The encoding after the dot and the modifier after the @ are dropped, while "C" below gives
    // an empty name.
    EXPECT_EQ(userCollationLocale(), "tr_TR");
    ::setenv("LC_ALL", "C", 1);
    EXPECT_EQ(userCollationLocale(), "");
    if (saved) ::setenv("LC_ALL", restore.c_str(), 1); else ::unsetenv("LC_ALL");
    // Turkish pairs dotless and dotted i with their own capitals.
    TextCodec codec("UTF-8");
    IdentifierCollator turkish("tr_TR", codec);
    EXPECT_TRUE(turkish.equal("ı", "I"));
    EXPECT_FALSE(turkish.equal("i", "I"));
    IdentifierCollator english("en_US", codec);
    EXPECT_TRUE(english.equal("i", "I"));
}

}  // namespace

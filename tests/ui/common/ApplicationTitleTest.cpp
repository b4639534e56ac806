/*
 * Checks how a title is made from the program's path: folders are dropped, the name is cut at its
 * first dot, and letters after the first are lowered. The first letter stays as it is, so "torvel"
 * isn't capitalised, and ".hidden" leaves nothing.
 */
#include "ui/common/ApplicationTitle.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* executable;
    const char* title;
};

TEST(ApplicationTitle, IsTheExecutablesNameUpToItsFirstDotWithTheRestInLowerCase) {
    const TitleCase cases[] = {
        {"TorvelTranslator", "Torveltranslator"},
        {"/usr/local/bin/TorvelTranslator", "Torveltranslator"},
        {"./build/TorvelTranslator.v2.bin", "Torveltranslator"},
        {"torvel", "torvel"},
        {"ÉDITEUR", "Éditeur"},
        {"/opt/.hidden", ""},
        {"", ""},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.executable);
        EXPECT_EQ(torvel::ui::applicationTitle(QString::fromUtf8(c.executable)).toStdString(), c.title);
    }
}

}  // namespace

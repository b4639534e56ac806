// The window's report names every line of a file that a load does not keep:
// after the unmatched ones, those that name an entry again and those after a
// NUL (which ends the text), of the language file and of English.txt.
#include "WindowFixture.h"

#include "platform/IdentifierCollator.h"

#include <QStatusBar>

using namespace torvel::test;

namespace {

// A literal's bytes, NULs and all (without the one that ends it).
template <std::size_t N>
std::string bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

class LinesNotKept : public WindowTest {};

TEST_F(LinesNotKept, TheReportListsLinesAfterANulAndLinesNamingAnEntryAgain) {
    struct Case {
        const char* name;
        std::string english;
        std::string french;
        QString report;
    };
    const Case cases[] = {
        {"a NUL in French.txt", "\nA one\nB two\nC three\n", bytes("\nA un\nB de\0ux\nC trois\n"),
         QStringLiteral("A NUL byte on line 3 ends the text of French.txt; these lines after it were not read and "
                        "are left out of the next save:\r\nux\r\nC trois\r\n")},
        {"an entry named twice", "\nA one\nB two\n", "\nA un\nX x\nA une\n",
         QStringLiteral("Some values were not found in original english file and were deleted:\r\nX x\r\n"
                        "These lines name an entry that a line before them named; the earlier texts were "
                        "replaced:\r\nA une (replaced: un)\r\n")},
        {"a NUL in English.txt", bytes("\nA one\nB t\0wo\nC three\n"), "\nA un\n",
         QStringLiteral("A NUL byte on line 3 ends the text of English.txt; these lines after it were not "
                        "read:\r\nwo\r\nC three\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        form.reset();
        startInFrench(c.english, c.french);
        QStringList reports;
        for (const FakeMessages::Message& m : messagesOf(FakeMessages::Kind::Report)) reports << m.text;
        EXPECT_EQ(reports, QStringList{c.report});
    }
}

// The collation is the process's locale's: ctest runs this under
// LC_ALL=tr_TR.UTF-8 (dotted_i_under_turkish); elsewhere it is skipped.
TEST_F(LinesNotKept, UnderATurkishLocaleTheReportAndStatusBarNameIt) {
    if (!torvel::platform::IdentifierCollator::forUserLocale().tellsDottedIApart())
        GTEST_SKIP() << "needs a Turkish or Azerbaijani locale";
    const QString locale =
        QString::fromStdString(torvel::platform::IdentifierCollator::forUserLocale().localeName());
    startInFrench("\nMENU_FILE File\nQUIT Quit\n", "\nmenu_file Fichier\nQUIT Quitter\nOLD x\n");
    QStringList reports;
    for (const FakeMessages::Message& m : messagesOf(FakeMessages::Kind::Report)) reports << m.text;
    EXPECT_EQ(reports, QStringList{QStringLiteral("Some values were not found in original english file and were "
                                                  "deleted:\r\nmenu_file Fichier\r\nOLD x\r\n1 of these lines differ "
                                                  "from an entry only in a dotted or dotless i, which the ") +
                                   locale + QStringLiteral(" locale tells apart.\r\n")});
    EXPECT_EQ(form->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage(),
              QStringLiteral("1 dropped lines differ from an entry only in a dotted or dotless i, which the ") + locale +
                  QStringLiteral(" locale tells apart"));
}

}  // namespace

// The window in the translator's language: its menus, its figures, a file
// error and a check finding in French, a German spot check, access keys
// unique in every menu, and the choice of the language itself.
#include "WindowFixture.h"

#include "ui/common/Figures.h"
#include "ui/window/InterfaceLanguage.h"

#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QTest>

#include <map>
#include <string>

using namespace torvel;
using namespace torvel::test;

namespace {

// 1,200 entries, so the figures need their thousands grouped; the first
// translation lacks the English text's final period.
std::string manyEntries() {
    std::string text = "\nA Open the file.\n";
    // Counting starts at 1 because entry A is already written: 1 + 1,199 gives the 1,200. The
    // newline before A is the empty line that ends a file's header, here an empty one.
    for (int i = 1; i < 1200; ++i) text += "ID" + std::to_string(i) + " text " + std::to_string(i) + "\n";
    return text;
}

class InterfaceLanguage : public WindowTest {
protected:
    // The language is installed before start(), so the window is built with its words already in
    // place, and a missing .qm file ends the helper before any window opens.
    void startIn(const char* language) {
        installed = std::make_unique<ui::InstalledLanguage>(QString::fromLatin1(language),
                                                            QStringList{QStringLiteral(TORVEL_QM_DIR)});
        ASSERT_TRUE(installed->isComplete()) << "torvel_" << language << ".qm not found in " << TORVEL_QM_DIR;
        folder.write("English.txt", manyEntries());
        // Two of the 1,200 entries are translated, which leaves 1,198 missing. Neither translation
        // equals its English text, so none counts as unchanged.
        folder.write("French.txt", "\nA Ouvrir le fichier\nID1 texte 1\n");
        folder.write("Broken.txt", "no empty line ends this header\n");
        start();
        chooseLanguage("French");
    }
    // The window goes first because it was built with the installed language's words. A second
    // call finds both pointers empty and does nothing, so a test may call this itself between two
    // languages.
    void TearDown() override {
        form.reset();  // before its words go
        installed.reset();
    }
    QString checkWords() const { return form->findChild<QLabel*>(QStringLiteral("CheckStatus1"))->text(); }
    // Gives the text of the newest error shown, or an empty string when there is none, which then
    // fails the comparison with the expected words.
    QString errorOnChoosing(const QString& language) {
        chooseLanguage(language);
        const auto errors = messagesOf(FakeMessages::Kind::Error);
        return errors.empty() ? QString() : errors.back().text;
    }

    // A derived class's members are destroyed before its base's, so without TearDown() this would
    // go while the window still stood. It stays empty in a test that doesn't call startIn().
    std::unique_ptr<ui::InstalledLanguage> installed;
};

TEST_F(InterfaceLanguage, FrenchShowsMenusFiguresFileErrorsAndChecksInFrench) {
    startIn("fr");
    EXPECT_EQ(menu("Files1")->title(), QStringLiteral("&Fichiers"));
    EXPECT_EQ(menu("Edit1")->title(), QStringLiteral("É&dition"));
    EXPECT_EQ(menu("View1")->title(), QStringLiteral("&Affichage"));
    EXPECT_EQ(action("Save1")->text(), QStringLiteral("&Enregistrer"));
    EXPECT_EQ(action("NextToTranslate1")->text(), QStringLiteral("Suivante à &traduire"));
    EXPECT_EQ(header(0), QStringLiteral("Identifiant"));
    EXPECT_EQ(header(1), QStringLiteral("Anglais"));
    // "1 199", grouped by the narrow no-break space French writes.
    const QChar group = QLocale(QLocale::French, QLocale::France).groupSeparator().front();
    EXPECT_TRUE(group.isSpace()) << int(group.unicode());
    // Each underscore stands for the group separator, which is taken from QLocale because it can't
    // be told from an ordinary space in the source.
    EXPECT_EQ(progress(), QStringLiteral("2 sur 1_200 traduites · 1_198 manquantes · 0 inchangées").replace(u'_', group));
    // Selects the translation of A, "Ouvrir le fichier", which lacks the period of "Open the
    // file."
    click(0, 2);
    EXPECT_EQ(checkWords(), QStringLiteral("Le texte anglais se termine par «\u00A0.\u00A0»\u00A0; la traduction, non."));
    EXPECT_EQ(errorOnChoosing(QStringLiteral("Broken")),
              QStringLiteral("Broken.txt n’a pas de ligne vide après son en-tête\u00A0; rien n’a été chargé."));
}

TEST_F(InterfaceLanguage, GermanShowsMenusFiguresAndChecksInGerman) {
    startIn("de");
    EXPECT_EQ(menu("Files1")->title(), QStringLiteral("&Dateien"));
    EXPECT_EQ(action("OpenFolder1")->text(), QStringLiteral("&Ordner öffnen …"));
    EXPECT_EQ(progress(), QStringLiteral("2 von 1.200 übersetzt · 1.198 fehlen · 0 unverändert"));
    click(0, 2);
    EXPECT_EQ(checkWords(), QStringLiteral("Der englische Text endet mit „.“, die Übersetzung nicht."));
}

// The access key of a caption: the letter after a single "&".
QChar accessKey(const QString& text) {
    // Stops one short of the end, so text[i + 1] exists and a trailing "&" gives no key. "&&" is a
    // literal ampersand and is skipped as a pair: "A && &B" gives b. Lower case makes "&F" and
    // "&f" clash.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Every menu of the bar and their submenus, the bar itself first.
void expectUniqueKeys(const QString& where, const QList<QAction*>& actions, const char* language) {
    // Each call has its own map, so two different menus may use the same key. When a key is
    // already taken, emplace() keeps the earlier entry, and the failure message can name both
    // items.
    std::map<QChar, QString> taken;
    for (QAction* item : actions) {
        if (item->isSeparator()) continue;
        const QChar key = accessKey(item->text());
        if (!key.isNull()) {
            const auto [other, fresh] = taken.emplace(key, item->text());
            EXPECT_TRUE(fresh) << language << ", " << where.toStdString() << ": \"" << item->text().toStdString()
                               << "\" and \"" << other->second.toStdString() << "\" share the key "
                               << QString(key).toStdString();
        }
        if (QMenu* sub = item->menu()) expectUniqueKeys(item->text(), sub->actions(), language);
    }
}

TEST_F(InterfaceLanguage, AccessKeysAreUniqueInEveryMenu) {
    for (const char* language : {"fr", "de"}) {
        startIn(language);
        expectUniqueKeys(QStringLiteral("the menu bar"), form->menuBar()->actions(), language);
        // The next startIn() replaces the installed language, so the window that uses the old one
        // has to be gone by then.
        TearDown();
    }
}

TEST(InterfaceLanguageChoice, FollowsTheFirstLanguageTheWindowSpeaks) {
    // The region and encoding don't count, and a language the window lacks is passed over: es-ES,
    // de-DE, fr-FR gives de. English is a match like the others, so en-GB before fr-FR gives en.
    // With no match at all, the answer is en.
    const struct {
        QStringList preferred;
        const char* expected;
    } cases[] = {
        {{QStringLiteral("fr-CA"), QStringLiteral("en-US")}, "fr"},
        {{QStringLiteral("de_AT.UTF-8")}, "de"},
        {{QStringLiteral("es-ES"), QStringLiteral("de-DE"), QStringLiteral("fr-FR")}, "de"},
        {{QStringLiteral("en-GB"), QStringLiteral("fr-FR")}, "en"},
        {{QStringLiteral("C")}, "en"},
        {{}, "en"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.preferred.join(u',').toStdString());
        EXPECT_EQ(ui::matchInterfaceLanguage(one.preferred), QLatin1String(one.expected));
    }
}

// The menu's choice is kept for the next start, and System Default forgets it.
TEST_F(InterfaceLanguage, TheMenuChoiceIsRememberedForTheNextStart) {
    start();
    // Noted before any choice is made, since it depends on the machine the test runs on.
    const QString system = ui::interfaceLanguage();
    form->findChild<QAction*>(QStringLiteral("InterfaceLanguage_de"))->trigger();
    EXPECT_EQ(ui::chosenInterfaceLanguage(), QStringLiteral("de"));
    EXPECT_EQ(ui::interfaceLanguage(), QStringLiteral("de"));
    form->findChild<QAction*>(QStringLiteral("InterfaceLanguage_system"))->trigger();
    EXPECT_EQ(ui::chosenInterfaceLanguage(), QString());
    EXPECT_EQ(ui::interfaceLanguage(), system);
}

}  // namespace

// What a new user meets: the Help menu with the keys and About, and the
// hint in the empty translation column before a language is chosen.
#include "WindowFixture.h"

#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QMenuBar>
#include <QTableWidget>

using namespace torvel::test;

namespace {

using Kind = FakeMessages::Kind;

const QString hint = QStringLiteral("Choose a language in the Languages menu");

// The rows of the README's table of keys, as plain text (no backticks).
std::vector<std::pair<QString, QString>> readmeKeys() {
    QFile readme(QStringLiteral(TORVEL_README));
    if (!readme.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("| Keys | |\n|---|---|\n"));
    if (start < 0) return {};
    std::vector<std::pair<QString, QString>> rows;
    const QStringList lines = text.mid(start).split(u'\n');
    for (qsizetype i = 2; i < lines.size() && lines[i].startsWith(u'|'); ++i) {
        QString line = lines[i];
        line.remove(u'`');
        const qsizetype middle = line.indexOf(QStringLiteral(" | "));
        rows.emplace_back(line.mid(1, middle - 1).trimmed(), line.mid(middle + 3).chopped(1).trimmed());
    }
    return rows;
}

TEST_F(WindowTest, HelpMenuComesLastWithKeysAndAbout) {
    start();
    const QList<QAction*> menus = form->findChild<QMenuBar*>(QStringLiteral("MainMenu1"))->actions();
    ASSERT_FALSE(menus.isEmpty());
    EXPECT_EQ(menus.last()->text(), "&Help");
    QStringList items;
    for (QAction* item : menu("Help1")->actions()) items << item->text();
    EXPECT_EQ(items, QStringList({"&Keys", "&About Torvel Translator"}));
}

// The dialog lists what the README lists, row for row, so neither can
// drift from the other; it asks nothing, so the window stays usable.
TEST_F(WindowTest, KeysListTheReadmesTableInADialogBesideTheWindow) {
    start();
    const auto expected = readmeKeys();
    ASSERT_GE(expected.size(), 20u) << "the README's table of keys was not found";
    action("Keys1")->trigger();
    auto* dialog = form->findChild<QDialog*>(QStringLiteral("KeysDialog1"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("KeysTable1"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(static_cast<std::size_t>(table->rowCount()), expected.size());
    for (int row = 0; row < table->rowCount(); ++row) {
        SCOPED_TRACE(expected[static_cast<std::size_t>(row)].first.toStdString());
        EXPECT_EQ(table->item(row, 0)->text(), expected[static_cast<std::size_t>(row)].first);
        EXPECT_EQ(table->item(row, 1)->text(), expected[static_cast<std::size_t>(row)].second);
    }
    // Asked again, the same dialog comes forward rather than a second one.
    action("Keys1")->trigger();
    EXPECT_EQ(form->findChildren<QDialog*>(QStringLiteral("KeysDialog1")).size(), 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WindowTest, AboutNamesTheProgramAndItsVersion) {
    start();
    action("About1")->trigger();
    const auto reports = messagesOf(Kind::Report);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].title, "About Torvel Translator");
    EXPECT_TRUE(reports[0].text.startsWith(QStringLiteral("Torvel Translator " TORVEL_VERSION "\n")))
        << reports[0].text.toStdString();
}

// The hint is painted in the empty column's header: no header text of the
// model, no cell text, and it goes once a language is chosen.
TEST_F(WindowTest, EmptyTranslationColumnSaysToChooseALanguage) {
    folder.write("English.txt", "\nA one\nB two\n");
    folder.write("French.txt", "\nA un\n");
    start();
    auto* columns = grid()->horizontalHeader();
    EXPECT_EQ(columns->property("placeholderText").toString(), hint);
    EXPECT_EQ(header(2), "");
    EXPECT_EQ(cell(0, 2), "");
    const QImage withHint = columns->grab().toImage();
    columns->setProperty("placeholderText", QString());
    EXPECT_NE(columns->grab().toImage(), withHint) << "the hint is painted";
    columns->setProperty("placeholderText", hint);

    chooseLanguage("French");
    EXPECT_EQ(columns->property("placeholderText").toString(), "");
    EXPECT_EQ(header(2), "French");
}

}  // namespace

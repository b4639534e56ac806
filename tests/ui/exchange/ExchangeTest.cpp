// Files > Export... and Files > Import...: the file dialog answered through
// the fake, the format the filter or the name chooses, an import that
// changes cells as one undo step, unsaved until Ctrl+S, and what it refused
// said on the status bar by identifier.
#include "WindowFixture.h"

#include "data/exchange/Formats.h"

#include <QStatusBar>
#include <QUndoStack>

using namespace torvel;
using namespace torvel::test;

namespace {

// Drives Import1 and Export1 through the window, with the fake dialog answering from queues. A
// test pushes a path onto messages.files, and for an export a filter onto messages.fileFilters,
// before it triggers the action; then it checks cells, status bar, caption and the bytes on disk.
// Each test starts from the same two texts through SetUp.
const QColor red(255, 0, 0);

// Rows:  0 OPEN "Open"   1 DELETE "Delete?"   2 SAVE "Save all"   3 MISSING "Missing"
constexpr std::string_view englishFile = "\nOPEN Open\nDELETE Delete?\nSAVE Save all\nMISSING Missing\n";
// Has no MISSING, so row 3 starts empty and red and an import has an entry to add. The line ends
// are bare \n, unlike the \r\n a save writes.
constexpr std::string_view frenchFile = "\nOPEN Ouvrir\nDELETE Supprimer ?\nSAVE Enregistrer\n";

class Exchange : public WindowTest {
protected:
    void SetUp() override { startInFrench(englishFile, frenchFile); }
    QString statusMessage() const {
        return form->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage();
    }
    QString path(const char* name) const { return QString::fromStdString((folder / name).string()); }
};

// OPEN changes, SAVE's English text changed since (outdated), MISSING is
// new; GONE is no entry of English.txt and DELETE's text breaks a line.
constexpr const char* importedXliff = R"(<?xml version="1.0" encoding="UTF-8"?>
<xliff version="1.2" xmlns="urn:oasis:names:tc:xliff:document:1.2">
  <file original="French.txt" source-language="en" target-language="fr" datatype="plaintext">
    <body>
      <trans-unit id="OPEN"><source>Open</source><target state="translated">Ouvrir !</target></trans-unit>
      <trans-unit id="GONE"><source>Gone</source><target state="translated">Parti</target></trans-unit>
      <trans-unit id="DELETE"><source>Delete?</source><target>Sup
primer ?</target></trans-unit>
      <trans-unit id="SAVE"><source>Save</source><target state="translated">Enregistrer tout</target></trans-unit>
      <trans-unit id="MISSING"><source>Missing</source><target state="translated">Manquant</target></trans-unit>
    </body>
  </file>
</xliff>
)";

// The order matters: the undo shows that one step takes back all three changes, and the redo
// brings them back so that the save has something to write.
TEST_F(Exchange, ImportIsOneUndoStepUnsavedUntilSaved) {
    folder.write("Import.xlf", importedXliff);
    messages.files.push_back(path("Import.xlf"));
    ASSERT_TRUE(action("Import1")->isEnabled());
    action("Import1")->trigger();

    const auto choices = messagesOf(FakeMessages::Kind::FileChoice);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].title, "Import");
    EXPECT_TRUE(messages.filtersOffered.contains("XLIFF 2.0 (*.xlf *.xliff)"));
    EXPECT_EQ(cell(0, 2), "Ouvrir !");
    // DELETE keeps its old text because its unit was refused. The two refusals do not hold up the
    // other units: OPEN, SAVE and MISSING make the 3 entries the message counts.
    EXPECT_EQ(cell(1, 2), "Supprimer ?");
    EXPECT_EQ(cell(2, 2), "Enregistrer tout");
    EXPECT_EQ(cell(3, 2), "Manquant");
    EXPECT_NE(background(3, 2), red);
    EXPECT_EQ(statusMessage(), "Imported Import.xlf: 3 entries changed · not imported: GONE (not in English.txt), "
                               "DELETE (holds a line break)");
    EXPECT_EQ(caption(), "Torvel Translator*");
    // The import gives "Save" as SAVE's source while English.txt has "Save all", so the new
    // translation counts as outdated at once.
    EXPECT_NE(progress().indexOf("1 outdated"), -1) << progress().toStdString();
    // Compares raw bytes, so even a rewrite that changed only the line ends would fail here.
    EXPECT_EQ(folder.read("French.txt"), frenchFile) << "written before a save";
    EXPECT_EQ(action("Undo1")->text(), "Undo Import of Import.xlf");

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(0, 2), "Ouvrir");
    EXPECT_EQ(cell(2, 2), "Enregistrer");
    EXPECT_EQ(cell(3, 2), "");
    EXPECT_EQ(background(3, 2), red);
    // The outdated mark belongs to the same step as the text and has to go with it.
    EXPECT_EQ(progress().indexOf("outdated"), -1) << progress().toStdString();
    EXPECT_EQ(caption(), "Torvel Translator");

    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(cell(3, 2), "Manquant");
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(caption(), "Torvel Translator");
    const std::string saved = folder.read("French.txt");
    // One search covers the row order, the \r\n line ends and MISSING added at the end; what
    // stands before the first entry is left open.
    EXPECT_NE(saved.find("\r\nOPEN Ouvrir !\r\nDELETE Supprimer ?\r\nSAVE Enregistrer tout\r\nMISSING Manquant\r\n"),
              std::string::npos)
        << saved;
    // SAVE stays outdated, made from the English text the file names.
    EXPECT_NE(folder.read(".French.record").find("SAVE made Save\n"), std::string::npos);
}

TEST_F(Exchange, ImportOfAFileThatCannotBeReadSaysWhyAndChangesNothing) {
    const struct {
        const char* name;
        const char* bytes;
        const char* error;
    } cases[] = {
        {"Broken.xlf", "<xliff version=\"1.2\">\n<file>\n</xliff>\n",
         "cannot be imported: line 3: The XLIFF file is not well-formed XML: start-end tags mismatch."},
        {"notes.txt", "Nothing to see here\n", "is in none of the formats this program imports (PO, XLIFF, TMX, CSV)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(c.name, c.bytes);
        messages.files.push_back(path(c.name));
        // Errors of earlier cases stay in the list, so each case checks that it grew by one: from
        // 0 to 1, then from 1 to 2.
        const std::size_t before = messagesOf(FakeMessages::Kind::Error).size();
        action("Import1")->trigger();
        const auto errors = messagesOf(FakeMessages::Kind::Error);
        ASSERT_EQ(errors.size(), before + 1);
        EXPECT_EQ(errors.back().text, "\"" + path(c.name) + "\" " + c.error);
    }
    // Checked once after both cases, since a change left by either would still show in the cell,
    // the caption or the undo step.
    EXPECT_EQ(cell(0, 2), "Ouvrir");
    EXPECT_EQ(caption(), "Torvel Translator");
    EXPECT_FALSE(action("Undo1")->isEnabled());
}

// The filter chooses the format, unless the name's extension names another;
// a name without one gets the format's.
TEST_F(Exchange, ExportWritesTheFormatTheDialogChooses) {
    const struct {
        const char* typed;
        const char* filter;
        const char* written;
        // The two XLIFF versions share their extensions, so the name cannot tell them apart: here
        // the filter decides, and the written bytes have to show it.
        data::exchange::Format format;
    } cases[] = {
        {"French", "XLIFF 2.0 (*.xlf *.xliff)", "French.xlf", data::exchange::Format::Xliff2},
        {"out.xliff", "XLIFF 1.2 (*.xlf *.xliff)", "out.xliff", data::exchange::Format::Xliff},
        {"memory.tmx", "XLIFF 1.2 (*.xlf *.xliff)", "memory.tmx", data::exchange::Format::Tmx},
        {"french.po", "CSV spreadsheet (*.csv)", "french.po", data::exchange::Format::Po},
        {"sheet", "CSV spreadsheet (*.csv)", "sheet.csv", data::exchange::Format::Csv},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.files.push_back(path(c.typed));
        // Queued together with the path, one of each per export, so that name and filter stay
        // paired.
        messages.fileFilters.push_back(c.filter);
        action("Export1")->trigger();
        EXPECT_EQ(statusMessage(), QString("Exported French to %1").arg(c.written));
        const std::string bytes = folder.read(c.written);
        EXPECT_EQ(data::exchange::detectFormat(c.written, bytes), c.format);
        // Reads the export back with the program's own reader, so the checks below compare content
        // and not the layout of each format.
        const auto read = data::exchange::readDocuments(c.format, bytes);
        ASSERT_FALSE(read.error) << read.error->message;
        ASSERT_EQ(read.documents.size(), 1u);
        // Four units from a language file of three entries: MISSING is exported too, as units[3]
        // with an empty translation.
        ASSERT_EQ(read.documents[0].units.size(), 4u);
        EXPECT_EQ(read.documents[0].units[1].identifier, "DELETE");
        EXPECT_EQ(read.documents[0].units[1].translation, "Supprimer ?");
        EXPECT_EQ(read.documents[0].units[3].translation, "");
    }
    // The first offer is XLIFF 1.2 beside the language file; then the last format used.
    const auto choices = messagesOf(FakeMessages::Kind::FileChoice);
    EXPECT_EQ(choices.front().text, path("French.xlf"));
    // The offer is made before the answer, so the fifth dialog still proposes PO from the fourth
    // export, though the fifth then writes sheet.csv.
    EXPECT_EQ(choices.back().text, path("French.po"));
    EXPECT_EQ(messages.filterOffered, "gettext PO (*.po *.pot)");
    // Exporting is no edit: after five exports the caption still has no asterisk.
    EXPECT_EQ(caption(), "Torvel Translator");
}

}  // namespace

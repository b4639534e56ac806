// Documents the exchange formats' tests write and read back: every kind of
// entry a language and its record can hold, and the texts that trip up
// writers of XML.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/exchange/Document.h"

namespace torvel::test {

using data::exchange::Document;
using data::exchange::Unit;

inline Unit unit(std::string identifier, std::string english, std::string translation) {
    return Unit{std::move(identifier), std::move(english), std::move(translation), std::nullopt, false, false, {}};
}

inline Unit outdated(Unit u, std::string madeFrom) {
    u.madeFrom = std::move(madeFrom);
    return u;
}

inline Unit accepted(Unit u) {
    u.accepted = true;
    return u;
}

inline Unit noted(Unit u, std::string note) {
    u.note = std::move(note);
    return u;
}

// What an outside reader must find too: no character XML cannot carry.
inline Document plainFrench() {
    return Document{"French", "fr",
                    {
                        unit("MENU_OPEN", "&Open...", "&Ouvrir..."),
                        unit("MSG_SPACES", "  Name: ", "  Nom : "),
                        unit("MSG_XML", "a < b && c > d \"q\" 'a' ]]>", "a < b && c > d « q » 'a' ]]>"),
                        unit("MSG_FORMAT", "%1$s of %2$d files", "%1$s sur %2$d fichiers"),
                        unit("MSG_MISSING", "Delete?", ""),
                        unit("ÉCRAN_Überschrift", "Screen", "Écran"),
                        unit("MSG_EMPTY_ENGLISH", "", ""),
                        outdated(unit("MSG_OUTDATED", "Move the file to the trash?", "Supprimer le fichier ?"),
                                 "Delete the file?"),
                        accepted(unit("MSG_OK", "OK", "OK")),
                        noted(unit("MSG_NOTED", "Save", "Enregistrer"), "  Keep it short.\nA button."),
                        unit("MSG_TAB", "a\tb", "a\tb"),
                        unit("MENU_OPEN", "Open again", "Rouvrir"),  // a second row of one identifier
                        unit("MSG/ODD#ID%", "Odd", "Bizarre"),
                        // Not made by the window, but a file may say it.
                        accepted(outdated(unit("MSG_BOTH", "Yes", "Oui"), "Yes!")),
                    }};
}

// Adds what only our own reader gets back: characters XML 1.0 cannot carry,
// in texts, which are written as code point elements.
inline Document frenchWithControls() {
    Document document = plainFrench();
    document.units.push_back(unit("MSG_CONTROL", "Bell\x07 esc\x1b[0m", "Cloche\x07 \x01\x1f"));
    document.units.push_back(unit("MSG_NONCHARACTER", "x\xEF\xBF\xBF y\xEF\xBF\xBE", "\xEF\xBF\xBF"));
    document.units.push_back(outdated(unit("MSG_CONTROL_OUTDATED", "Now\x02", "Maintenant\x02"), "Then"));
    return document;
}

inline void expectSameUnits(const Document& expected, const Document& actual) {
    ASSERT_EQ(expected.units.size(), actual.units.size());
    for (std::size_t i = 0; i < expected.units.size(); ++i) {
        const Unit& e = expected.units[i];
        const Unit& a = actual.units[i];
        SCOPED_TRACE(e.identifier);
        EXPECT_EQ(e.identifier, a.identifier);
        EXPECT_EQ(e.english, a.english);
        EXPECT_EQ(e.translation, a.translation);
        EXPECT_EQ(e.madeFrom, a.madeFrom);
        EXPECT_EQ(e.accepted, a.accepted);
        EXPECT_EQ(e.note, a.note);
    }
}

}  // namespace torvel::test

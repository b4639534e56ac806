#include "WindowFixture.h"

#include "ui/grid/TranslationModel.h"

#include <ostream>

using namespace torvel::test;
using torvel::ui::CellState;
using torvel::ui::CellStates;
using torvel::ui::TranslationModel;

namespace torvel::ui {
// Readable failures: the flags as a number.
inline void PrintTo(CellStates states, std::ostream* out) {
    *out << "CellStates(" << states.toInt() << ')';
}
}  // namespace torvel::ui

namespace {

constexpr Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Rows, in model order:  English     French
//   0 OK                 "OK"        "OK"        unchanged
//   1 NAME               "Name:"     "Nom"       fails a check
//   2 MISSING            "Open"      (none)      missing
//   3 DONE               "Done"      "Fait"      nothing to say
//   4 (no identifier)    "Blank"     (none)      nothing to say
//   5 SAME               "Save %s"   "Save %s"   unchanged, and passes its checks
const char* const english = "\nOK OK\nNAME Name:\nMISSING Open\nDONE Done\n Blank\nSAME Save %s\n";
const char* const french = "\nOK OK\nNAME Nom\nDONE Fait\nSAME Save %s\n";

// What the model answers of a cell's states, the one answer the delegate
// paints from (and a screen reader would word).
class TranslationModelState : public WindowTest {
protected:
    CellStates state(int row, int column) const {
        return CellStates::fromInt(index(row, column).data(TranslationModel::CellStateRole).toInt());
    }
    void acceptAsIs() { key(Qt::Key_A, ctrlShift); }
};

TEST_F(TranslationModelState, NoCellHasAStateBeforeALanguageIsChosen) {
    folder.write("English.txt", english);
    folder.write("French.txt", french);
    start();
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
            EXPECT_EQ(state(row, column), CellStates());
        }
}

TEST_F(TranslationModelState, EachTranslationAnswersItsStatesAndTheOtherColumnsNone) {
    startInFrench(english, french);
    const struct {
        const char* name;
        int row;
        CellStates expected;
    } cases[] = {
        {"unchanged", 0, CellState::Unchanged},
        {"fails a check", 1, CellState::FailsCheck},
        {"missing", 2, CellState::Missing},
        {"translated", 3, {}},
        {"empty without an identifier", 4, {}},
        {"unchanged with a placeholder", 5, CellState::Unchanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(state(c.row, 2), c.expected);
        EXPECT_EQ(state(c.row, 0), CellStates());
        EXPECT_EQ(state(c.row, 1), CellStates());
    }
}

// An accepted entry keeps its yellow, and its failed check is no longer
// asked; an edit ends the acceptance and the states follow the new text.
TEST_F(TranslationModelState, AcceptingAndEditingChangeTheStates) {
    startInFrench(english, french);
    click(0, 2);
    acceptAsIs();
    EXPECT_EQ(state(0, 2), CellState::Unchanged | CellState::Accepted);
    click(1, 2);
    acceptAsIs();
    EXPECT_EQ(state(1, 2), CellStates(CellState::Accepted));

    type(":");
    key(Qt::Key_Return);
    EXPECT_EQ(state(1, 2), CellStates()) << "\"Nom:\" passes, and is no longer the accepted text";
    click(2, 2);
    type("Ouvrir");
    key(Qt::Key_Return);
    EXPECT_EQ(state(2, 2), CellStates());
}

// While the filter shows only the entries to translate, model row i is the
// i-th of them, and its states are that entry's.
TEST_F(TranslationModelState, StatesFollowTheRowsTheFilterShows) {
    startInFrench(english, french);
    key(Qt::Key_T, ctrlShift);
    ASSERT_EQ(model()->rowCount(), 4);
    const CellStates expected[] = {CellState::Unchanged, CellState::FailsCheck, CellState::Missing,
                                   CellState::Unchanged};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(state(row, 2), expected[row]);
    }
}

}  // namespace

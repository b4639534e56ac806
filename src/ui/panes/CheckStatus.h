// The status bar's left side while no menu hint shows: what is wrong with
// the current entry, in the words of its failed checks (and whether its
// English text changed since it was translated), so a keyboard user
// learns what the orange mark's tooltip tells a mouse user. A menu hint
// (a temporary message) hides it, and it returns when the hint goes. The
// checks read the whole texts, so the entry last shown is not checked again
// until its texts change: a change of other rows costs nothing.
#pragma once

#include <QAbstractItemModel>
#include <QLabel>

#include <cstddef>

namespace torvel::data { class Workspace; }
namespace torvel::platform { class TextCodec; }

namespace torvel::ui {

class CheckStatus : public QLabel {
    Q_OBJECT
public:
    CheckStatus(const data::Workspace& workspace, const platform::TextCodec& codec, QWidget* parent = nullptr);

    // Shows the findings on the translation of a table row: nothing without
    // a language, for row 0, or for a row that passes its checks. An entry
    // that a merge left in conflict, one whose English text changed since it
    // was translated, or one accepted as it is, says so first.
    void showEntry(std::size_t row);
    // A table read anew may hold other texts at the same places: the entry
    // is checked again after every reset of `model`.
    void followResets(const QAbstractItemModel& model);

private:
    // What the words shown were found on.
    struct Shown {
        std::size_t row = 0;
        const char* english = nullptr;
        std::size_t englishSize = 0;
        const char* translation = nullptr;
        std::size_t translationSize = 0;
        bool accepted = false;
        bool outdated = false;
        bool conflicted = false;
        bool hasLanguage = false;

        bool operator==(const Shown&) const = default;
    };

    const data::Workspace& workspace_;  // not owned
    const platform::TextCodec& codec_;
    Shown shown_;
};

}  // namespace torvel::ui

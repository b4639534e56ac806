// The status bar's left side while no menu hint shows: what is wrong with
// the current entry, in the words of its failed checks, so a keyboard user
// learns what the orange mark's tooltip tells a mouse user. A menu hint
// (a temporary message) hides it, and it returns when the hint goes.
#pragma once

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
    // accepted as it is says so first.
    void showEntry(std::size_t row);

private:
    const data::Workspace& workspace_;  // not owned
    const platform::TextCodec& codec_;
};

}  // namespace torvel::ui

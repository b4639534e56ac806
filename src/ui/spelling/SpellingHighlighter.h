// The red wavy line under misspelt words in a text document: the details
// pane's editor of the translation, as the user types. The English text of
// the entry shown is asked for each time, so its words are left out.
#pragma once

#include <QSyntaxHighlighter>

#include <functional>

namespace torvel::ui {

class SpellChecking;

class SpellingHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    SpellingHighlighter(SpellChecking& spelling, std::function<QString()> english, QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;

private:
    SpellChecking& spelling_;
    std::function<QString()> english_;
};

}  // namespace torvel::ui

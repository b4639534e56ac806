#include "ui/panes/TranslationEdit.h"

#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

namespace torvel::ui {

namespace {

// What a text document breaks lines at, beyond CR and LF.
QString withoutSeparators(QString text) {
    for (QChar& c : text)
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u' ';
    return text;
}

}  // namespace

TranslationEdit::TranslationEdit(QWidget* parent) : VisibleSpaceEdit(parent) {
    // As in the cell's editor, Tab leaves; a tab character comes in by a paste.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &TranslationEdit::reportChange);
}

void TranslationEdit::showTranslation(const QString& text) {
    showing_ = true;
    showText(text);
    showing_ = false;
}

void TranslationEdit::takeBack(const QString& kept) {
    const auto grown = text().size() - kept.size();
    const auto position = std::clamp<qsizetype>(textCursor().position() - grown, 0, kept.size());
    showTranslation(kept);
    QTextCursor cursor = textCursor();
    cursor.setPosition(static_cast<int>(position));
    setTextCursor(cursor);
}

void TranslationEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        emit finished();
        return;
    default:
        VisibleSpaceEdit::keyPressEvent(event);
    }
}

void TranslationEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    kind_ = EditKind::Paste;
    insertPlainText(withoutSeparators(TranslationModel::withoutLineBreaks(source->text())));
    kind_ = EditKind::Typing;
}

void TranslationEdit::focusOutEvent(QFocusEvent* event) {
    VisibleSpaceEdit::focusOutEvent(event);
    emit left();
}

// A break that came in by another way (an input method, say) is taken out
// here, as the cell's editor does.
void TranslationEdit::reportChange() {
    if (showing_) return;
    const QString typed = text();
    const QString clean = withoutSeparators(TranslationModel::withoutLineBreaks(typed));
    if (clean != typed) showTranslation(clean);
    emit edited(clean, kind_);
}

}  // namespace torvel::ui

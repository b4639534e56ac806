#include "ui/common/ReportBox.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStringTokenizer>
#include <QVBoxLayout>

#include <algorithm>

namespace torvel::ui {

namespace {

// Room that the window frame takes beyond what the box itself knows.
constexpr int frameAllowance = 64;
// Enough lines to size the box; the rest only scrolls.
constexpr int measuredLines = 2000;

}  // namespace

ReportBox::ReportBox(const QString& title, const QString& report, QWidget* parent)
    : QDialog(parent), plainText_(report) {
    setWindowTitle(title);
    plainText_.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    // A read-only text without a frame on the window's colour reads like the
    // label of a message box, but lays out only what it shows.
    view_ = new QPlainTextEdit(this);
    view_->setObjectName(QStringLiteral("report"));
    view_->setReadOnly(true);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    view_->setPalette(palette);
    QString shown = plainText_;
    if (shown.endsWith(u'\n')) shown.chop(1);
    view_->setPlainText(shown);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons_->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addWidget(buttons_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this,
            [this] { QGuiApplication::clipboard()->setText(plainText_); });

    fitToScreen(shown);
    ok->setFocus();
}

// The text wraps at half the screen's width; the box grows with the lines
// until it would pass the screen's height, and scrolls from there.
void ReportBox::fitToScreen(const QString& shown) {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QFontMetrics metrics(view_->font());
    const int margins = 2 * static_cast<int>(view_->document()->documentMargin()) + 2;
    const QMargins outer = layout()->contentsMargins();
    const int maxTextWidth = std::max(area.width() / 2 - margins, 100);
    const int maxHeight = area.height() - frameAllowance - outer.top() - outer.bottom() -
                          layout()->spacing() - buttons_->sizeHint().height();

    // A line needs a little more room than its advance (the cursor, rounding):
    // without it a line that just fits wraps, and the box has to scroll.
    const int slack = metrics.averageCharWidth();
    int widest = 0;
    qsizetype counted = 0;
    qsizetype rows = 0;
    for (QStringView line : qTokenize(shown, u'\n')) {
        const int width = metrics.horizontalAdvance(line.toString()) + slack;
        widest = std::max(widest, width);
        rows += std::max(1, (width + maxTextWidth - 1) / maxTextWidth);
        if (++counted >= measuredLines) break;
    }
    const int textWidth = std::clamp(widest, 200, maxTextWidth);
    const qsizetype allRows = rows + (view_->blockCount() - counted);
    const qsizetype wanted = allRows * metrics.lineSpacing() + margins;
    maxTextHeight_ = maxHeight;
    // A scroll bar that comes and goes would narrow the text, wrap a line that
    // fits and so call for itself: it is either always there or never.
    const bool scrolls = wanted > maxHeight;
    view_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int scrollBar = scrolls ? view_->verticalScrollBar()->sizeHint().width() : 0;
    view_->setFixedSize(textWidth + margins + scrollBar, scrolls ? maxHeight : static_cast<int>(wanted));
    adjustSize();
}

// Once the text is laid out at its width, the box takes the height its lines
// really need, which the estimate above can miss by a wrapped line or two.
void ReportBox::fitHeightToText() {
    if (view_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) return;
    const int margins = 2 * static_cast<int>(view_->document()->documentMargin()) + 2;
    const qsizetype needed = view_->document()->lineCount() * QFontMetrics(view_->font()).lineSpacing() + margins;
    if (needed > maxTextHeight_) {
        view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view_->setFixedSize(view_->width() + view_->verticalScrollBar()->sizeHint().width(), maxTextHeight_);
    } else {
        view_->setFixedHeight(static_cast<int>(needed));
    }
    adjustSize();
}

// Centred on the screen, as a message box of the system is, rather than on
// the window that opened it.
void ReportBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fitHeightToText();
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

}  // namespace torvel::ui

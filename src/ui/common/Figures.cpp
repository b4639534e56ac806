/*
 * Words counts and progress through one locale shared by the whole process, US English until
 * setInterfaceLocale replaces it. The sentences are looked up in Qt's translations at each call,
 * while their numbers are grouped by that locale.
 */
#include "ui/common/Figures.h"

#include "data/progress/Statistics.h"

#include <QCoreApplication>

namespace torvel::ui {

namespace {

QLocale& figureLocale() {
    static QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QString words(const char* text) {
    // This context must stay the one the QT_TRANSLATE_NOOP marks name, or the lookup misses and
    // the English text is shown.
    return QCoreApplication::translate("torvel::ui::Figures", text);
}

}  // namespace

void setInterfaceLocale(const QLocale& locale) {
    figureLocale() = locale;
}

const QLocale& interfaceLocale() {
    return figureLocale();
}

QString figure(std::size_t count) {
    return figureLocale().toString(static_cast<qulonglong>(count));
}

QString progressText(const data::Statistics& statistics) {
    QString text = words(QT_TRANSLATE_NOOP("torvel::ui::Figures", "%1 of %2 translated \u00B7 %3 missing \u00B7 %4 unchanged"))
                       .arg(figure(statistics.translated), figure(statistics.entries), figure(statistics.missing),
                            figure(statistics.unchanged));
    // Each optional part brings its own separator, so any mix joins cleanly: with 0 accepted and 7
    // outdated, only " · 7 outdated" is added.
    if (statistics.accepted != 0)
        text += words(QT_TRANSLATE_NOOP("torvel::ui::Figures", " \u00B7 %1 accepted")).arg(figure(statistics.accepted));
    if (statistics.outdated != 0)
        text += words(QT_TRANSLATE_NOOP("torvel::ui::Figures", " \u00B7 %1 outdated")).arg(figure(statistics.outdated));
    if (statistics.conflicted != 0)
        text += words(QT_TRANSLATE_NOOP("torvel::ui::Figures", " \u00B7 %1 in conflict")).arg(figure(statistics.conflicted));
    return text;
}

}  // namespace torvel::ui

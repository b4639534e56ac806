#include "ui/common/Figures.h"

#include "data/progress/Statistics.h"

#include <QLocale>

namespace torvel::ui {

QString figure(std::size_t count) {
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(static_cast<qulonglong>(count));
}

QString progressText(const data::Statistics& statistics) {
    QString text = QStringLiteral("%1 of %2 translated \u00B7 %3 missing \u00B7 %4 unchanged")
                       .arg(figure(statistics.translated), figure(statistics.entries), figure(statistics.missing),
                            figure(statistics.unchanged));
    if (statistics.accepted != 0) text += QStringLiteral(" \u00B7 %1 accepted").arg(figure(statistics.accepted));
    if (statistics.outdated != 0) text += QStringLiteral(" \u00B7 %1 outdated").arg(figure(statistics.outdated));
    return text;
}

}  // namespace torvel::ui

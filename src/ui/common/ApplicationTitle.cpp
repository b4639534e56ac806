/*
 * Works out the title by cutting a path string, without touching the disk.
 */
#include "ui/common/ApplicationTitle.h"

#include <QCoreApplication>
#include <QStringList>

namespace torvel::ui {

QString applicationTitle(const QString& executablePath) {
    QString name = executablePath.mid(executablePath.lastIndexOf(u'/') + 1);
    // With no dot the whole name stays; a name that starts with a dot is cut to nothing and
    // returned empty.
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    if (name.isEmpty()) return name;
    return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle() {
    return applicationTitle(QCoreApplication::arguments().value(0));
}

}  // namespace torvel::ui

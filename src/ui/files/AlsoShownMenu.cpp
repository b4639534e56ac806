#include "ui/files/AlsoShownMenu.h"

#include "ui/common/TextConversion.h"
#include "ui/common/WindowSettings.h"
#include "ui/grid/TranslationModel.h"

#include "data/Workspace.h"

#include <QAction>
#include <QActionGroup>
#include <QByteArray>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <system_error>
#include <vector>

namespace torvel::ui {

namespace {

// A path holds "/", which settings read as groups, and bytes of any
// character set: the key spells them out. The folder is taken as the system
// resolves it, so a trailing slash or a symbolic link finds the same choice.
QString keyOf(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(folder, error);
    if (error || resolved.empty()) resolved = folder;
    return QStringLiteral("AlsoShown/") +
           QString::fromLatin1(QByteArray::fromStdString(resolved.string()).toPercentEncoding());
}

}  // namespace

AlsoShownMenu::AlsoShownMenu(data::Workspace& workspace, const TranslationModel& model,
                             const platform::TextCodec& names, QWidget* parent)
    : QObject(parent), workspace_(workspace), names_(names), menu_(new QMenu(parent)) {
    menu_->setTitle(tr("&Also Show Language"));
    menu_->setObjectName(QStringLiteral("AlsoShowLanguage1"));
    menu_->menuAction()->setStatusTip(
        tr("Show another language's text for the current entry under the English text"));
    connect(menu_, &QMenu::aboutToShow, this, &AlsoShownMenu::fillMenu);
    // Called on the reading thread: the read is taken on this one.
    workspace_.setAlsoShownListener([this] {
        try {
            QMetaObject::invokeMethod(this, &AlsoShownMenu::readEnded, Qt::QueuedConnection);
        } catch (...) {
            // Not even the message could be made: the texts stay those of
            // the last read taken, or none.
        }
    });
    connect(&model, &TranslationModel::tableReplaced, this, &AlsoShownMenu::follow);
    fillMenu();
}

std::string AlsoShownMenu::remembered(const std::filesystem::path& folder) {
    return windowSettings()->value(keyOf(folder)).toByteArray().toStdString();
}

void AlsoShownMenu::remember(const std::filesystem::path& folder, const std::string& language) {
    if (language.empty())
        windowSettings()->remove(keyOf(folder));
    else
        windowSettings()->setValue(keyOf(folder), QByteArray::fromStdString(language));
}

void AlsoShownMenu::languagesChanged() {
    follow();
}

void AlsoShownMenu::fileChanged() {
    if (workspace_.alsoShown().language().empty()) return;
    workspace_.rereadAlsoShown();
    emit shownChanged();
}

// Nothing is matched before English.txt is read (a folder just entered),
// so nothing is read then either.
void AlsoShownMenu::follow() {
    std::string wanted = workspace_.referenceFound() ? remembered(workspace_.folder()) : std::string();
    if (!wanted.empty()) {
        const std::vector<std::string> listed = workspace_.languages(data::Workspace::Reference::Omitted);
        if (wanted == workspace_.language() || std::find(listed.begin(), listed.end(), wanted) == listed.end())
            wanted.clear();
    }
    if (wanted != workspace_.alsoShown().language()) {
        workspace_.setAlsoShown(wanted);
        emit shownChanged();
    }
    fillMenu();
}

void AlsoShownMenu::readEnded() {
    std::optional<data::FileError> error;
    if (!workspace_.takeAlsoShown(&error)) return;
    if (error) emit said(toQString(names_, data::describe(*error)));
    emit shownChanged();
}

// The items keep the names' exact bytes, as the Languages menu's do: a
// name the locale cannot show still reads that very file.
void AlsoShownMenu::fillMenu() {
    menu_->clear();
    auto* group = new QActionGroup(menu_);
    const std::string& shown = workspace_.alsoShown().language();
    QAction* none = menu_->addAction(tr("&None"));
    none->setObjectName(QStringLiteral("AlsoShowNone1"));
    none->setCheckable(true);
    none->setChecked(shown.empty());
    group->addAction(none);
    connect(none, &QAction::triggered, this, [this] { choose({}); });
    menu_->addSeparator();
    for (const std::string& language : workspace_.languages(data::Workspace::Reference::Omitted)) {
        if (language == workspace_.language()) continue;
        QAction* item = menu_->addAction(toQString(names_, language));
        item->setData(QByteArray::fromStdString(language));
        item->setCheckable(true);
        item->setChecked(language == shown);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, language] { choose(language); });
    }
}

void AlsoShownMenu::choose(const std::string& language) {
    remember(workspace_.folder(), language);
    follow();
}

}  // namespace torvel::ui

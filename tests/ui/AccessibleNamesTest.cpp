// Every widget of the window tells assistive technology what it is: each
// control (the grid, the editors, the fields and buttons of the find and
// replace bars, the details pane's texts, the suggestions' close button) has
// an accessible name, and each label either shows a text, which is its name,
// or says what it is in its description. In French the names are French.
#include "WindowFixture.h"

#include "ui/files/ChangedOnDiskBar.h"
#include "ui/window/InterfaceLanguage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

using namespace torvel::test;

namespace {

class AccessibleNames : public WindowTest {
protected:
    void startWithEveryBar() {
        folder.write("English.txt", "\nA Open the file\nB Close the file\n");
        folder.write("French.txt", "\nA Ouvrir le fichier\n");
        start();
        chooseLanguage(QStringLiteral("French"));
        click(0, 2);
        key(Qt::Key_H, Qt::ControlModifier);  // the find bar and the replace row
        form->findChild<torvel::ui::ChangedOnDiskBar*>(QStringLiteral("ChangedOnDiskBar1"))->showMessage(QStringLiteral("x"));
    }
    void TearDown() override {
        form.reset();  // before its words go
        installed.reset();
    }
    static QString said(QWidget* widget, QAccessible::Text what) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(what) : QString();
    }
    // The objects whose names are missing, by class and object name.
    QStringList unnamed() const {
        QStringList missing;
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(form.get()) || qobject_cast<QHeaderView*>(widget)) continue;
            const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                                 qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
                                 qobject_cast<QComboBox*>(widget);
            const bool label = qobject_cast<QLabel*>(widget);
            if (!control && !label) continue;
            const bool named = !said(widget, QAccessible::Name).trimmed().isEmpty();
            if (control ? named : named || !said(widget, QAccessible::Description).isEmpty()) continue;
            missing << QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                                  widget->objectName());
        }
        return missing;
    }
    QString nameOf(const char* objectName) const {
        return said(form->findChild<QWidget*>(QString::fromLatin1(objectName)), QAccessible::Name);
    }

    std::unique_ptr<torvel::ui::InstalledLanguage> installed;
};

TEST_F(AccessibleNames, EveryControlHasANameAndEveryLabelSaysWhatItIs) {
    startWithEveryBar();
    const QStringList missing = unnamed();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
    EXPECT_EQ(nameOf("StringGrid1"), "Translations");
    EXPECT_EQ(nameOf("findText"), "Find");
    EXPECT_EQ(nameOf("DetailsTranslation1"), "Translation");
}

TEST_F(AccessibleNames, InFrenchTheNamesAreFrench) {
    installed = std::make_unique<torvel::ui::InstalledLanguage>(QStringLiteral("fr"),
                                                                QStringList{QStringLiteral(TORVEL_QM_DIR)});
    ASSERT_TRUE(installed->isComplete());
    startWithEveryBar();
    EXPECT_TRUE(unnamed().isEmpty()) << unnamed().join(u'\n').toStdString();
    const struct {
        const char* object;
        const char* name;
    } cases[] = {
        {"StringGrid1", "Traductions"},
        {"findText", "Rechercher"},
        {"replaceText", "Remplacer par"},
        {"DetailsEnglish1", "Texte anglais"},
        {"DetailsTranslation1", "Traduction"},
        {"SuggestionsClose1", "Fermer les suggestions"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        EXPECT_EQ(nameOf(c.object), QString::fromUtf8(c.name));
    }
}

}  // namespace

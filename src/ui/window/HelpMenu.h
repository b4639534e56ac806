// The Help menu: the keys of the window in a dialog of their own, and About.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QDialog;
class QMenuBar;
class QWidget;

namespace torvel::ui {

class Messages;

struct KeyHelp {
    QString keys;  // "Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y"
    QString what;
};

// The keys of the window, as the README's table lists them.
const std::vector<KeyHelp>& keyHelp();

class HelpMenu : public QObject {
    Q_OBJECT
public:
    // Adds "&Help" at the end of `bar`; the dialogs belong to `window`.
    HelpMenu(QMenuBar& bar, Messages& messages, QWidget& window);

private:
    void showKeys();
    void showAbout();

    Messages& messages_;
    QWidget& window_;
    // Kept beside the window while the user types: it asks nothing.
    QPointer<QDialog> keys_;
};

}  // namespace torvel::ui

// TorvelTranslator [FOLDER]: the editor's window, working in FOLDER (the
// folder that holds it when it is a file). Without one it picks up the work
// it was last closed on, or starts in the current folder.
#include "platform/FileSizeSignal.h"
#include "platform/LargeBlocks.h"
#include "ui/common/Messages.h"
#include "ui/window/InterfaceLanguage.h"
#include "ui/window/StartPlace.h"
#include "ui/Unit1.h"
#include "ui/window/WindowMemory.h"
#include "ui/files/WorkingFolder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>

#include <cstdio>
#include <filesystem>
#include <optional>

int main(int argc, char* argv[]) {
    torvel::platform::ignoreFileSizeSignal();
    torvel::platform::returnLargeBlocksToTheSystem();
    QApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Edit plain-text translation files beside English.txt."));
    const QCommandLineOption help = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 QStringLiteral("The folder of translation files (default: the current folder)."),
                                 QStringLiteral("[FOLDER]"));
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "TorvelTranslator: %s\nUsage: TorvelTranslator [FOLDER]\n",
                     qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(help)) parser.showHelp(0);
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1) {
        std::fprintf(stderr, "TorvelTranslator: one folder at most\nUsage: TorvelTranslator [FOLDER]\n");
        return 2;
    }
    std::optional<std::filesystem::path> argument;
    if (!folders.isEmpty()) argument = QFile::encodeName(folders.front()).toStdString();
    const torvel::ui::FolderChange entered = torvel::ui::findWorkingFolder(argument.value_or("."));
    if (entered.error) {
        std::fprintf(stderr, "TorvelTranslator: cannot work in the folder \"%s\": %s\n",
                     entered.folder.c_str(), entered.error.message().c_str());
        return 2;
    }

    QIcon icon;
    for (int size : {32, 64, 128}) icon.addFile(QStringLiteral(":/icons/icon-%1.png").arg(size));
    QApplication::setWindowIcon(icon);  // the window's and every message box's

    // The desktop's language or the one chosen in View > Interface Language.
    const torvel::ui::InstalledLanguage language(torvel::ui::interfaceLanguage());
    torvel::ui::MessageBoxes messages;
    const torvel::ui::StartPlace start =
        torvel::ui::findStartPlace(argument, entered.folder, torvel::ui::WindowMemory::lastWork());
    torvel::ui::TMainForm MainForm(messages, start.folder, start.language);
    MainForm.show();
    return application.exec();
}

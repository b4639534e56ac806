// TorvelTranslator [FOLDER]: the editor's window, working in FOLDER (the
// current folder without one, the folder that holds it when it is a file).
#include "platform/FileSizeSignal.h"
#include "platform/LargeBlocks.h"
#include "ui/common/Messages.h"
#include "ui/Unit1.h"
#include "ui/files/WorkingFolder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>

#include <cstdio>
#include <filesystem>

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
    const torvel::ui::FolderChange entered = torvel::ui::findWorkingFolder(
        folders.isEmpty() ? std::filesystem::path(".")
                          : std::filesystem::path(QFile::encodeName(folders.front()).toStdString()));
    if (entered.error) {
        std::fprintf(stderr, "TorvelTranslator: cannot work in the folder \"%s\": %s\n",
                     entered.folder.c_str(), entered.error.message().c_str());
        return 2;
    }

    QIcon icon;
    for (int size : {32, 64, 128}) icon.addFile(QStringLiteral(":/icons/icon-%1.png").arg(size));
    QApplication::setWindowIcon(icon);  // the window's and every message box's

    torvel::ui::MessageBoxes messages;
    torvel::ui::TMainForm MainForm(messages, entered.folder);
    MainForm.show();
    return application.exec();
}

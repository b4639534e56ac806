// The window tests run real widgets, offscreen unless told otherwise.
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every test starts as a first start does: with nothing remembered.
class ForgetRememberedWindow : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Torvel"),
                  QStringLiteral("Torvel Translator"))
            .clear();
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Recovery journals of the test windows go to a folder of this run's own;
    // a run started by a test (a window to be killed) shares its parent's.
    QTemporaryDir state;
    if (!qEnvironmentVariableIsSet("TORVEL_UI_TESTS_STATE")) {
        if (!state.isValid()) return 1;
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        // And what the windows remember, to a folder the user's settings are not in.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(state.path() + QStringLiteral("/config")));
        qputenv("TORVEL_UI_TESTS_STATE", "1");
    }
    // What a test makes the window remember stays out of the user's settings.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetRememberedWindow);
    return RUN_ALL_TESTS();
}

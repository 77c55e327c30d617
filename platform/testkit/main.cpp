// Test runner entry: a QApplication (offscreen unless told otherwise) so that
// widget tests run in the same runners as logic tests.
#include "platform/os/ProcessLocale.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The tests do not lean on the machine's settings: the plain locale unless
    // the caller names one, and a cache folder (engine folder) of this build's own.
    if (!qEnvironmentVariableIsSet("LC_ALL"))
        qputenv("LC_ALL", "C");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetProcessLocale();
    qputenv("XDG_CACHE_HOME", QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/test-cache")));
    ::testing::InitGoogleTest(&argc, argv);
    // A dialog the test did not script fails the test that asked it.
    ScriptedDialogService::SetFailureReporter([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    // A test that installs no double of its own gets one without a script, so
    // that a forgotten question fails at once instead of waiting for a click.
    ScriptedDialogService unscripted;
    DialogServiceScope dialogs(unscripted);
    return RUN_ALL_TESTS();
}

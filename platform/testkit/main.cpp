// Test runner entry: a QApplication (offscreen unless told otherwise) so that
// widget tests run in the same runners as logic tests.
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // A dialog the test did not script fails the test that asked it.
    ScriptedDialogService::SetFailureReporter([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    // A test that installs no double of its own gets one without a script, so
    // that a forgotten question fails at once instead of waiting for a click.
    ScriptedDialogService unscripted;
    DialogServiceScope dialogs(unscripted);
    return RUN_ALL_TESTS();
}

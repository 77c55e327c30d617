#include "platform/testkit/TestMain.h"

#include "platform/os/ProcessLocale.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace TestMain_ {

// --gavro_shard=I/N (from CTest): only every N-th test, starting at the I-th,
// so a runner's tests run in N processes. A runner started without it (a test
// that runs one test in a process of its own) runs what its filter says.
void restringeAoLote(int argc, char** argv)
{
    int indice = -1, total = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--gavro_shard=", 14) == 0 && std::sscanf(argv[i] + 14, "%d/%d", &indice, &total) == 2)
            break;
    }
    if (total <= 0 || indice < 0 || indice >= total)
        return;
    std::string filtro;
    int n = 0;
    const auto* unit = ::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit->total_test_suite_count(); ++s) {
        const auto* suite = unit->GetTestSuite(s);
        for (int t = 0; t < suite->total_test_count(); ++t) {
            const auto* info = suite->GetTestInfo(t);
            if (n++ % total != indice)
                continue;
            if (!filtro.empty())
                filtro += ':';
            filtro += std::string(info->test_suite_name()) + '.' + info->name();
        }
    }
    // An empty lot runs no test.
    ::testing::GTEST_FLAG(filter) = filtro.empty() ? std::string("-*") : filtro;
}

} // namespace TestMain_

void PreparaAmbienteTestes()
{
    // The tests do not lean on the machine's settings: the plain locale unless
    // the caller names one.
    if (!qEnvironmentVariableIsSet("LC_ALL"))
        qputenv("LC_ALL", "C");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int RodaTestes(int argc, char** argv)
{
    // Qt resets the process locale when the application object is made; the
    // cache folder (engine folder) is this build's own.
    SetProcessLocale();
    qputenv("XDG_CACHE_HOME", QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/test-cache")));
    ::testing::InitGoogleTest(&argc, argv);
    TestMain_::restringeAoLote(argc, argv);
    // A dialog the test did not script fails the test that asked it.
    ScriptedDialogService::SetFailureReporter([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    // A test that installs no double of its own gets one without a script, so
    // that a forgotten question fails at once instead of waiting for a click.
    ScriptedDialogService unscripted;
    DialogServiceScope dialogs(unscripted);
    return RUN_ALL_TESTS();
}

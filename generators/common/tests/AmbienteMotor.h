#pragma once
// What the engine's cases run in: a fresh installation with its session, the
// scripted dialogs, the clock of 3 June 2031, the recorded screen and an
// output folder of the case's own. Each case's fixture derives from it.
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTime>

struct AmbienteMotor {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2031, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
};

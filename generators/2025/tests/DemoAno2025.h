#pragma once
// The demo database of scripts/demo --ano 2025 (the 2026 demo a year
// earlier, with the rows of schema/demo/2025) and the 2025 module on it, the
// window as a user leaves it for May: the day of the run in June, the
// municipality, the month, the packages' folder, the loose files removed
// and the city hall as the window's lookup binds it.
#include "generators/2025/Perfil2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace DemoAno2025 {

// The procurement notices' files of the demo's submission 1 of May.
inline const QStringList kArquivosEdital{
    QStringLiteral("IDE"),     QStringLiteral("REGLIC"),    QStringLiteral("ABERLIC"),  QStringLiteral("RESPLIC"),
    QStringLiteral("PARTLIC"), QStringLiteral("JULGLIC"),   QStringLiteral("HABLIC"),   QStringLiteral("HOMOLIC"),
    QStringLiteral("PARELIC"), QStringLiteral("REGADESAO"), QStringLiteral("DISPENSA"), QStringLiteral("CONSID")};

struct Demo : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2025"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2025, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::optional<TdmGERA2025> dm;

    void SetUp() override { FixturaDemo::CarregaAnoAntes(inst, QStringLiteral("2025")); }

    // The module ready for `tipo`, with the files whose code `marcado`
    // accepts ticked (every file without it).
    void Prepara(int tipo, const std::function<bool(const QString& codigo)>& marcado = {})
    {
        inst.CriaDM();
        dm.emplace();
        dm->tela = g.tela();
        dm->iniciaForm();
        g.EscolhasDeMaio(Perfil2025(), tipo, saida.path());
        g.chkRemoverArq.estado = true;
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QStringLiteral("02");
        for (const QString& item : Perfil2025().tipos[size_t(tipo)].itens)
            g.checkTXT.adicionar(item, !marcado || marcado(TTituloLayout(item).CodigoArquivo()));
    }

    // What the user was told, one message a line.
    QString mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r.join(QLatin1Char('\n'));
    }
};

} // namespace DemoAno2025

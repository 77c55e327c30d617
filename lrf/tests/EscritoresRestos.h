#pragma once
// What the unpaid-commitments window stores, read by the 2026 writers: the
// writers' base municipality plus a case's rows, then the 2026 data module
// prepared as a run of the month and its file and log compared with the
// golden ones (lrf/tests/golden/<file>/<case>.CSV, the log rows beside it).
#include "lrf/tests/FixturaRestos.h"

#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/2026/tests/FixturaPacote.h"
#include "generators/common/tests/TelaGravador.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/GoldenFile.h"

#include <QTemporaryDir>
#include <memory>
#include <gtest/gtest.h>

struct EscritoresRestos {
    FixturaRestos::Restos r;
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2026> gera;

    void base(const QString& caso)
    {
        FixturaAM::Carrega(r.inst, QStringLiteral("base.sql"));
        r.Carrega(caso);
    }
    TdmGERA2026& escritor(const QString& mes, int tamanhoEmp)
    {
        gera = std::make_unique<TdmGERA2026>();
        gera->tela = g.tela();
        gera->iniciaForm();
        gera->CodEntidade = 1;
        gera->FazPrefeitura = true;
        gera->cgcEntidade = QStringLiteral("11.222.333/0001-81");
        gera->CodMunENT = QStringLiteral("01338");
        gera->CodigoSicom = QStringLiteral("02");
        gera->tipoOrgao = QStringLiteral("02");
        gera->AnoAtu = QStringLiteral("2026");
        gera->mesAtu = mes;
        gera->DataINI = QStringLiteral("01.") + mes + QStringLiteral(".2026");
        gera->DataFIM = QString::number(TdmGERA2026::Ultimo_Dia_Mes(gera->DataINI)) + gera->DataINI.mid(2);
        gera->tamanhoEmp = tamanhoEmp;
        gera->PathCSV = saida.path() + QLatin1Char('/');
        for (const QString& item : Perfil2026().tipos[TdmGERA2026::tAM].itens)
            g.checkTXT.adicionar(item, true);
        gera->Iniciar_Log_Execucao();
        return *gera;
    }
    void compara(const QString& arquivo, const QString& caso)
    {
        const QString golden = GoldenFile::SourcePath(QStringLiteral("lrf/tests/golden/") + arquivo + QLatin1Char('/')
                                                      + caso);
        EXPECT_GOLDEN(gera->PathCSV + arquivo + QStringLiteral(".CSV"), golden + QStringLiteral(".CSV"));
        EXPECT_TRUE(GoldenFile::CompareBytes(FixturaPacote::Texto_Log(*gera), golden + QStringLiteral(".log")));
    }
};

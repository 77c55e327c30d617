// The contracts file's allocations of earlier years: their funding source
// comes from the database of their own year, and stays empty when that
// database is missing.
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/common/tests/TelaGravador.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ContratosAnteriorTest_ {

TEST(ContratosAnterior, AllocationOfAnEarlierYearTakesItsSourceFromThatYearsDatabase)
{
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    QTemporaryDir saida;
    FixturaAM::Carrega(inst, QStringLiteral("base.sql"));
    FixturaAM::Carrega(inst, QStringLiteral("CONTRATOS/contrato_com_itens.sql"));
    // Allocations of 2025 (its database holds the account) and of 2023 (no database).
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO CONTRATOS_DOTACAO (PK_CONTRATOS_DOTACAO, DB, CONTRATO, FICHA, ANO_FICHA, "
                                 "CODLO, CFPRO, CATEC) VALUES (3, 1, '0012/26', 40, 2025, '010203', "
                                 "'10.301.0002.2020', '3.3.90.30.00')"),
                  QStringLiteral("INSERT INTO CONTRATOS_DOTACAO (PK_CONTRATOS_DOTACAO, DB, CONTRATO, FICHA, ANO_FICHA, "
                                 "CODLO, CFPRO, CATEC) VALUES (4, 1, '0012/26', 41, 2023, '010203', "
                                 "'10.301.0002.2020', '3.3.90.30.00')")});
    inst.CriaBase(QStringLiteral("2025"));
    inst.Executa(QStringLiteral("2025"),
                 {QStringLiteral("INSERT INTO DESDIS (FICHA, DB, EXTRA, EMPRESA, CATEC, FONINDUSO, FONGRUPO, FONCODIGO) "
                                 "VALUES (40, 1, 'N', 1, '3.3.90.30.00', '1', '759', '000')")});
    inst.CriaDM();
    TdmGERA2026 dm;
    dm.tela = g.tela();
    dm.iniciaForm();
    dm.CodEntidade = 1;
    dm.CodigoSicom = QStringLiteral("02");
    dm.mesAtu = QStringLiteral("05");
    dm.PathCSV = saida.path() + QLatin1Char('/');
    g.checkTXT.adicionar(QStringLiteral("5.09 CONTRATOS - Contratos"), true);
    dm.Iniciar_Log_Execucao();

    dm.GeraAM_CONTRATOS();

    QFile f(dm.PathCSV + QStringLiteral("CONTRATOS.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArrayList dotacoes;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("12;"))
            dotacoes << linha.trimmed();
    // The earlier accounts are not on this year's database: no organ code.
    EXPECT_EQ(dotacoes, (QByteArrayList{"12;20260012;02;02003;15;452;0010;2015; ;339039;1501000;",
                                        "12;20260012;02;02003;10;301;0002;2020; ;339030;1600000;",
                                        "12;20260012;00;02003;10;301;0002;2020; ;339030;1759000;",
                                        "12;20260012;00;02003;10;301;0002;2020; ;339030; ;"}));
}

// The process of the contract homologated in an earlier year without its
// own responsible unit: the entity's unit of that year, up to five years back.
TEST(ContratosAnterior, ResponsibleUnitOfAnEarlierHomologationComesFromThatYear)
{
    struct Caso {
        const char* ano;
        const char* daquelaBase;
        const char* escrita;
    };
    // Six years back is beyond reach: the field stays empty.
    for (const Caso c : {Caso{"2025", "02009", "02009"}, Caso{"2021", "02007", "02007"}, Caso{"2020", "02008", " "}}) {
        SCOPED_TRACE(c.ano);
        TestInstalacao inst{QStringLiteral("2026"), false};
        ScriptedDialogService dialogos;
        DialogServiceScope escopo{dialogos};
        RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
        TelaGravador g;
        QTemporaryDir saida;
        FixturaAM::Carrega(inst, QStringLiteral("base.sql"));
        FixturaAM::Carrega(inst, QStringLiteral("CONTRATOS/contrato_com_itens.sql"));
        const QString ano = QString::fromLatin1(c.ano);
        inst.Executa(inst.Ano(), {QStringLiteral("UPDATE CADLIC SET UNIDADE_TCE = NULL, DTHOM = '") + ano
                                  + QStringLiteral("-12-10', ANO = '") + ano + QStringLiteral("' WHERE PK_CADLIC = 1")});
        inst.CriaBase(ano);
        inst.Executa(ano, {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, UNID_RESPLIC) VALUES "
                                          "(1, 1, 'PREFEITURA', '")
                           + QString::fromLatin1(c.daquelaBase)
                           + QStringLiteral("')")});
        inst.CriaDM();
        TdmGERA2026 dm;
        dm.tela = g.tela();
        dm.iniciaForm();
        dm.CodEntidade = 1;
        dm.CodigoSicom = QStringLiteral("02");
        dm.CodUnid_Resplic = QStringLiteral("02001");
        dm.mesAtu = QStringLiteral("05");
        dm.PathCSV = saida.path() + QLatin1Char('/');
        g.checkTXT.adicionar(QStringLiteral("5.09 CONTRATOS - Contratos"), true);
        dm.Iniciar_Log_Execucao();

        dm.GeraAM_CONTRATOS();

        QFile f(dm.PathCSV + QStringLiteral("CONTRATOS.CSV"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArrayList campos = f.readAll().split('\n').first().split(';');
        ASSERT_GT(campos.size(), 12);
        EXPECT_EQ(campos[10], QByteArray(c.escrita));
        EXPECT_EQ(campos[12], QByteArray(c.ano));
    }
}

} // namespace ContratosAnteriorTest_

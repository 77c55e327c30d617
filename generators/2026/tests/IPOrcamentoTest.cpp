// What the expenditure file of the planning package writes to the suite:
// the court number of each expenditure key and its stamp on the budget's
// appropriations, stored all together or not at all.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "core/testkit/FixturaDemo.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "log/TLogDB.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace IPOrcamentoTest_ {

struct Renumeracao : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2026> dm;

    // The budget of fixtures/IP/DSP/orcamento.sql, `extra` run on it.
    void Cria(const QStringList& extra = {})
    {
        FixturaAM::Carrega(inst, QStringLiteral("base.sql"));
        FixturaAM::Carrega(inst, QStringLiteral("DSP/orcamento.sql"), QString(), QStringLiteral("IP"));
        if (!extra.isEmpty())
            inst.Executa(inst.Ano(), extra);
        inst.CriaDM();
        dm = std::make_unique<TdmGERA2026>();
        dm->tela = g.tela();
        dm->iniciaForm();
        dm->CodEntidade = 1;
        dm->CodigoSicom = QStringLiteral("02");
        dm->AnoAtu = QStringLiteral("2026");
        dm->mesAtu = QStringLiteral("01");
        dm->PathCSV = saida.path() + QLatin1Char('/');
        for (const QString& item : Perfil2026().tipos[size_t(TdmGERA2026::tIP)].itens)
            g.checkTXT.adicionar(item, true);
        dm->Iniciar_Log_Execucao();
    }

    // Read on a connection of its own: only what was committed.
    static QStringList Linhas(TestInstalacao& inst, const QString& sql)
    {
        TFDConnection c;
        Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
        TFDQuery q;
        q.setConnection(&c);
        q.setSQL(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("V")).AsString();
        return r;
    }
    QStringList Numeracao()
    {
        return Linhas(inst, QStringLiteral("SELECT COALESCE(CAST(COD AS VARCHAR(10)), '-') || '=' || "
                                           "COALESCE(DESPESA, '<null>') AS V FROM RELACIONAMENTO_TCE_I ORDER BY COD"));
    }
    QStringList Carimbos()
    {
        return Linhas(inst, QStringLiteral("SELECT FICHA || '=' || COALESCE(CAST(COD_RELACIONAMENTO_TCE AS "
                                           "VARCHAR(10)), '-') AS V FROM DESORC ORDER BY FICHA"));
    }
};

// The keys in ascending order numbered 1 to 4 (the one kept in fichas 1 to
// 3 once), the suite's row without a key kept, the stale number of the
// chamber's key replaced; a second run changes nothing.
TEST_F(Renumeracao, OneNumberPerKeyStampedOnEachAppropriationAndStable)
{
    Cria();
    const QStringList numeracao{QStringLiteral("1=102010412200022001319011"),
                                QStringLiteral("2=102010412200022002339030"),
                                QStringLiteral("3=103011236100101005449052"),
                                QStringLiteral("4=201010103100012001339030"), QStringLiteral("900=<null>")};
    const QStringList carimbos{QStringLiteral("1=1"), QStringLiteral("2=1"), QStringLiteral("3=1"),
                               QStringLiteral("4=2"), QStringLiteral("5=3"), QStringLiteral("6=4")};
    dm->Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("DSP"));
    EXPECT_FALSE(DM->Conexao.InTransaction());
    EXPECT_EQ(Numeracao(), numeracao);
    EXPECT_EQ(Carimbos(), carimbos);
    dm->Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("DSP"));
    EXPECT_EQ(Numeracao(), numeracao);
    EXPECT_EQ(Carimbos(), carimbos);
}

// A numbering that is already the keys' stays as it was: a second run writes
// none of its rows again; one whose number was changed by hand is numbered
// again in full.
TEST_F(Renumeracao, ARightNumberingIsNotWrittenAgain)
{
    Cria();
    const QString versoes = QStringLiteral("SELECT COD || '@' || RDB$RECORD_VERSION AS V FROM RELACIONAMENTO_TCE_I "
                                           "WHERE DESPESA IS NOT NULL ORDER BY COD");
    dm->Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("DSP"));
    const QStringList escritas = Linhas(inst, versoes);
    ASSERT_EQ(escritas.size(), 4);
    dm->Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("DSP"));
    EXPECT_EQ(Linhas(inst, versoes), escritas);
    inst.Executa(inst.Ano(), QStringLiteral("UPDATE RELACIONAMENTO_TCE_I SET COD = :NOVO WHERE COD = :COD"),
                 {Variant(qint64(9)), Variant(qint64(2))});
    dm->Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("DSP"));
    EXPECT_EQ(Numeracao(), (QStringList{QStringLiteral("1=102010412200022001319011"),
                                        QStringLiteral("2=102010412200022002339030"),
                                        QStringLiteral("3=103011236100101005449052"),
                                        QStringLiteral("4=201010103100012001339030"), QStringLiteral("900=<null>")}));
    EXPECT_EQ(Carimbos(), (QStringList{QStringLiteral("1=1"), QStringLiteral("2=1"), QStringLiteral("3=1"),
                                       QStringLiteral("4=2"), QStringLiteral("5=3"), QStringLiteral("6=4")}));
}

// The stamp of the appropriations fails after the numbering was rewritten:
// the numbering and the stamps stay as they were, and the run learns of it.
TEST_F(Renumeracao, AFailureMidwayLeavesTheOldNumberingWhole)
{
    Cria({QStringLiteral("CREATE EXCEPTION DESORC_TRAVADA 'Orçamento travado'"),
          QStringLiteral("CREATE TRIGGER DESORC_TRAVA FOR DESORC BEFORE UPDATE AS BEGIN "
                         "IF (NEW.FICHA = 5) THEN EXCEPTION DESORC_TRAVADA; END")});
    EXPECT_ANY_THROW(dm->Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("DSP")));
    EXPECT_FALSE(DM->Conexao.InTransaction());
    EXPECT_EQ(Numeracao(), (QStringList{QStringLiteral("7=201010103100012001339030"), QStringLiteral("900=<null>")}));
    EXPECT_EQ(Carimbos(), (QStringList{QStringLiteral("1=-"), QStringLiteral("2=-"), QStringLiteral("3=-"),
                                       QStringLiteral("4=-"), QStringLiteral("5=-"), QStringLiteral("6=7")}));
}

// The numbering is written with the session's audit log on, and the run's
// switch is left as it was.
TEST_F(Renumeracao, WrittenAuditedWithTheRunsSwitchRestored)
{
    Cria({QStringLiteral("ALTER TABLE RELACIONAMENTO_TCE_I ADD AUDITADA VARCHAR(1)"),
          QStringLiteral("CREATE TRIGGER RELACIONAMENTO_AUD FOR RELACIONAMENTO_TCE_I BEFORE INSERT AS BEGIN "
                         "NEW.AUDITADA = COALESCE(RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG'), 'S'); END")});
    NewLogDB(&DM->Conexao)->logDesligado(); // as a run leaves it
    dm->Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("DSP"));
    EXPECT_EQ(Linhas(inst, QStringLiteral("SELECT COD || AUDITADA AS V FROM RELACIONAMENTO_TCE_I WHERE DESPESA IS NOT NULL "
                                          "ORDER BY COD")),
              (QStringList{QStringLiteral("1S"), QStringLiteral("2S"), QStringLiteral("3S"), QStringLiteral("4S")}));
    EXPECT_EQ(DM->Conexao
                  .ExecSQLScalar(
                      QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG') FROM RDB$DATABASE"))
                  .toString(),
              QStringLiteral("N"));
}

// The amendments cannot be read: every line is sent as no municipal
// amendment's, and the file is written whole.
TEST_F(Renumeracao, UnreadableAmendmentsLeaveEveryLineWithoutAmendment)
{
    Cria({QStringLiteral("DROP TABLE EP_DOTACAO")});
    dm->Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("DSP"));
    QFile f(dm->PathCSV + QStringLiteral("DSP.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList bandeiras;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("10;"))
            bandeiras << QString::fromLatin1(linha.split(';').value(10));
    EXPECT_EQ(bandeiras, (QStringList{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2")}));
}

} // namespace IPOrcamentoTest_

namespace IPOrcamentoTest_ {

// The demo database: the budget's expenditure and revenue files of the
// planning package carry its budget law, with no log row.
struct DemoOrcamento : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2026> dm;

    void SetUp() override
    {
        FixturaDemo::Carrega(inst);
        inst.CriaDM();
        dm = std::make_unique<TdmGERA2026>();
        dm->tela = g.tela();
        dm->iniciaForm();
        dm->CodEntidade = 1;
        dm->CodigoSicom = QStringLiteral("02");
        dm->AnoAtu = QStringLiteral("2026");
        dm->mesAtu = QStringLiteral("01");
        dm->DataINI = QStringLiteral("01.01.2026");
        dm->DataFIM = QStringLiteral("31.01.2026");
        dm->PathCSV = saida.path() + QLatin1Char('/');
        for (const QString& item : Perfil2026().tipos[size_t(TdmGERA2026::tIP)].itens)
            g.checkTXT.adicionar(item, true);
        dm->Iniciar_Log_Execucao();
    }
    QByteArray Arquivo(const char* nome) const
    {
        return FixturaDemo::Arquivo(dm->PathCSV, nome);
    }
};

TEST_F(DemoOrcamento, ExpenditureAndRevenueOfTheBudgetLawWithoutLogRows)
{
    dm->Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("DSP"));
    dm->Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("REC"));
    QStringList log;
    for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next())
        log << dm->CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString();
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    // Every line of the budget numbered in the order of its key (power, body,
    // unit, function, subfunction, programme, action, nature), no amendment;
    // the health agreement's equipment of its own source.
    EXPECT_EQ(Arquivo("DSP"), QByteArray("10;1;01;01001;01;031;0001;2001; ;339030;2;42000,00;\r\n"
                                         "11;1;1500000;42000,00;\r\n"
                                         "10;2;02;02001;04;122;0002;1001; ;449052;2;45000,00;\r\n"
                                         "11;2;1500000;45000,00;\r\n"
                                         "10;3;02;02001;04;122;0002;2005; ;339039;2;180000,00;\r\n"
                                         "11;3;1500000;180000,00;\r\n"
                                         "10;4;02;02001;04;122;0002;2010; ;319011;2;960000,00;\r\n"
                                         "11;4;1500000;960000,00;\r\n"
                                         "10;5;02;02001;04;122;0002;2010; ;339030;2;180000,00;\r\n"
                                         "11;5;1500000;180000,00;\r\n"
                                         "10;6;02;04001;10;301;0010;2040; ;337170;2;48000,00;\r\n"
                                         "11;6;1500000;48000,00;\r\n"
                                         "10;7;02;04001;10;301;0010;2040; ;339039;2;350000,00;\r\n"
                                         "11;7;1500000;350000,00;\r\n"
                                         "10;8;02;04001;10;301;0010;2040; ;449052;2;250000,00;\r\n"
                                         "11;8;1631000;250000,00;\r\n"
                                         "10;9;02;05001;12;361;0020;2050; ;319011;2;72000,00;\r\n"
                                         "11;9;1540000;72000,00;\r\n"));
    // The FPM's FUNDEB deduction (a fifth) of the share's own source, the
    // property tax without one, the fund's return on the fund's source; each
    // source's forecast is its appropriations: 1500000 1.805.000,00
    // (845.000,00 + 1.200.000,00 - 240.000,00), 1631000 250.000,00, 1540000
    // 72.000,00.
    EXPECT_EQ(Arquivo("REC"),
              QByteArray("10;1;02;2; ;11125001;IMPOSTO SOBRE A PROPRIEDADE PREDIAL E TERRITORIAL URBANA;845000,00;\r\n"
                         "11;1;1500000;845000,00;\r\n"
                         "10;2;02;2; ;17115111;COTA-PARTE DO FUNDO DE PARTICIPACAO DOS MUNICIPIOS - COTA MENSAL - "
                         "PRINCIPAL;1200000,00;\r\n"
                         "11;2;1500000;1200000,00;\r\n"
                         "10;3;02;1;95;17115111;(DEDUCAO) - COTA-PARTE DO FUNDO DE PARTICIPACAO DOS MUNICIPIOS - "
                         "COTA MENSAL - PRINCIPAL;-240000,00;\r\n"
                         "11;3;1500000;-240000,00;\r\n"
                         "10;4;02;2; ;17195101;TRANSFERENCIAS DE CONVENIOS DA UNIAO PARA O SUS - PRINCIPAL;"
                         "250000,00;\r\n"
                         "11;4;1631000;250000,00;\r\n"
                         "10;5;02;2; ;17515001;TRANSFERENCIAS DO FUNDEB - PRINCIPAL;72000,00;\r\n"
                         "11;5;1540000;72000,00;\r\n"));
}

} // namespace IPOrcamentoTest_

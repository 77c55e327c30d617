// A monthly run starts only when the month's daily cash bulletins of the
// entity close.
#include "generators/2026/tests/MotorTeste.h"
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/modulo/MunicipiosTCE.h"
#include "generators/common/motor/TMedidorFases.h"
#include "generators/common/testkit/PlanosConsultas.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace BoletimCaixaTest_ {

const char* const kRecusa = "Foram encontradas inconsistências no mês 05 - MAIO! \rVerifique no módulo CONTAS >> "
                            "Relatórios >> Boletim Caixa >> Analisar Inconsistências";

struct BoletimCaixa : MotorTeste_::MotorTeste {
    void SetUp() override
    {
        // Entity 1 has cash-book account 1 and expense account 30, entity 2
        // account 2.
        Cria({QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (1, 1)"),
              QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (2, 2)"),
              QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (30, 1)")});
        Escolhas();
        g.comboLRF.selecionar(0);
        dm->nroSeqRemessaMes = QStringLiteral("1");
        dm->nroSeqRemessaCadBas = QStringLiteral("1");
    }
    // A withdrawal of `conta` with no payment behind it: a failed day.
    void retirada(int reg, int conta, const char* dia)
    {
        inst.Executa(inst.Ano(), QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI) "
                                                "VALUES (:REG, :CONTA, :DIA, 100, 0)"),
                     {Variant(qint64(reg)), Variant(qint64(conta)), Variant(QDate::fromString(QLatin1String(dia), Qt::ISODate))});
    }
    // The payment that balances it.
    void pagamento(int pkemp, const char* dia)
    {
        inst.Executa(inst.Ano(), QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, SUBEM, VADEM, VAPAG, DTPAG) "
                                                "VALUES (:PKEMP, 30, 0, 100, 100, :DIA)"),
                     {Variant(qint64(pkemp)), Variant(QDate::fromString(QLatin1String(dia), Qt::ISODate))});
    }
    // May, every file of the type listed and the first one ticked.
    void escolhe(int tipo)
    {
        g.comboTIPO.selecionar(tipo);
        g.comboMUN.selecionar(0);
        g.comboMES.selecionar(4);
        g.checkTXT = {};
        const QStringList itens = Perfil2026().tipos[size_t(tipo)].itens;
        for (const QString& item : itens)
            g.checkTXT.adicionar(item, item == itens.first());
    }
    bool roda() { return dm->confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")); }
};

// Nothing of the run happens: no folder, no file, the last run's log and
// its file stay as they were.
TEST_F(BoletimCaixa, AFailedDayRefusesTheMonthlyRun)
{
    pagamento(1, "2026-05-04");
    retirada(1, 1, "2026-05-04");
    retirada(2, 1, "2026-05-12");
    QFile anterior(TMotorGerador::Arquivo_Log());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(anterior).path()));
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("o log da execução anterior");
    anterior.close();
    dm->CdsLog.AppendRecord({Variant(QStringLiteral("ERRO")), Variant(QStringLiteral("IDE"))});

    struct Caso {
        const char* nome;
        bool apenasLog;
    };
    for (const Caso c : {Caso{"writing the files", false}, Caso{"only the log", true}}) {
        SCOPED_TRACE(c.nome);
        dialogos.Clear();
        escolhe(TdmGERA2026::tAM);
        dm->Apenas_Log = c.apenasLog;
        EXPECT_FALSE(roda());
        const auto calls = dialogos.Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, QString::fromUtf8(kRecusa));
        EXPECT_EQ(calls[0].type, mtWarning);
        EXPECT_EQ(dm->ComponenteFocus, QString());
        EXPECT_FALSE(QDir(saida.path() + QStringLiteral("/ACOMP_MENS")).exists());
        EXPECT_TRUE(QDir(saida.path()).isEmpty());
        ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
        EXPECT_EQ(anterior.readAll(), QByteArray("o log da execução anterior"));
        anterior.close();
        EXPECT_EQ(dm->CdsLog.RecordCount(), 1);
        EXPECT_TRUE(g.btnConfirma.ativo);
        EXPECT_EQ(g.lblArqAtual.texto, QString());
        EXPECT_EQ(sessaoLog(), QStringLiteral("S"));
    }
}

TEST_F(BoletimCaixa, ACleanMonthRuns)
{
    struct Caso {
        const char* nome;
        std::function<void()> dados;
    };
    const Caso casos[] = {
        {"no movement at all", [] {}},
        {"every day closes",
         [this] {
             pagamento(1, "2026-05-04");
             retirada(1, 1, "2026-05-04");
         }},
        {"only another entity fails", [this] { retirada(2, 2, "2026-05-12"); }},
        {"a failed day of another month", [this] { retirada(3, 1, "2026-04-30"); }},
        {"a failed 1 January does not matter in May", [this] { retirada(4, 1, "2026-01-01"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.dados();
        dialogos.Clear();
        escolhe(TdmGERA2026::tAM);
        EXPECT_TRUE(roda());
        EXPECT_EQ(mensagens(), QStringList());
        EXPECT_EQ(dm->ArqZIP, QStringLiteral("AM_01338_02_05_2026"));
        EXPECT_TRUE(QFile::exists(dm->PathCSV + QStringLiteral("IDE.CSV")));
    }
}

TEST_F(BoletimCaixa, OtherTypesNeverRunTheAnalysis)
{
    retirada(1, 1, "2026-05-12");
    for (int tipo : {TdmGERA2026::tIP, TdmGERA2026::tAIP, TdmGERA2026::tBALANCETE, TdmGERA2026::tDCASP,
                     TdmGERA2026::tEDITAL, TdmGERA2026::tOBRA, TdmGERA2026::tBASICO}) {
        SCOPED_TRACE(tipo);
        dialogos.Clear();
        escolhe(tipo);
        EXPECT_TRUE(roda());
        EXPECT_FALSE(mensagens().join(QLatin1Char('|')).contains(QStringLiteral("inconsistências")));
    }
    // The same month refuses the monthly package.
    dialogos.Clear();
    escolhe(TdmGERA2026::tAM);
    EXPECT_FALSE(roda());
    EXPECT_EQ(mensagens(), QStringList{QString::fromUtf8(kRecusa)});
}

// Each run analyses afresh: what an earlier one found does not carry over.
TEST_F(BoletimCaixa, TwoRunsInARow)
{
    retirada(1, 1, "2026-05-12");
    escolhe(TdmGERA2026::tAM);
    EXPECT_FALSE(roda());
    pagamento(1, "2026-05-12");
    dialogos.Clear();
    EXPECT_TRUE(roda());
    EXPECT_EQ(mensagens(), QStringList());
    retirada(2, 1, "2026-05-13");
    EXPECT_FALSE(roda());
    EXPECT_EQ(mensagens(), QStringList{QString::fromUtf8(kRecusa)});
}

// A failure of the analysis ends the run with it, before anything of the run.
TEST_F(BoletimCaixa, AnErrorOfTheAnalysisEndsTheRun)
{
    DM->Conexao.Close();
    inst.Executa(inst.Ano(), {QStringLiteral("DROP PROCEDURE VIEWVAPAG_ORDPG"), QStringLiteral("DROP TABLE DESSUB")});
    escolhe(TdmGERA2026::tAM);
    EXPECT_ANY_THROW(roda());
    EXPECT_TRUE(QDir(saida.path()).isEmpty());
    EXPECT_TRUE(g.btnConfirma.ativo);
    EXPECT_EQ(sessaoLog(), QStringLiteral("S"));
}

TEST_F(BoletimCaixa, TheCheckOnItsOwn)
{
    retirada(1, 1, "2026-05-12");
    EXPECT_TRUE(dm->Verificar_Boletim_Caixa(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"),
                                            QStringLiteral("1")));
    EXPECT_FALSE(dm->Verificar_Boletim_Caixa(QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"),
                                             QStringLiteral("2")));
    EXPECT_FALSE(dm->Verificar_Boletim_Caixa(QStringLiteral("01/05/2026"), QStringLiteral("11/05/2026"),
                                             QStringLiteral("1")));
    EXPECT_TRUE(dialogos.Calls().empty());
}

// The analysis's statements are the run's preparation, seen by the meter,
// and each reads the movement by the days of the month, never whole, and
// each row's register by its key, never the register first with the month
// looked up again per row: a complete year's December reads December.
TEST_F(BoletimCaixa, TheAnalysisReadsTheMonthsDays)
{
    TMedidorFases medidor;
    dm->medidor = &medidor;
    for (const char* entidade : {"1", ""}) {
        SCOPED_TRACE(entidade);
        const size_t antes = medidor.Consultas().size();
        EXPECT_FALSE(dm->Verificar_Boletim_Caixa(QStringLiteral("01/12/2026"), QStringLiteral("31/12/2026"),
                                                 QLatin1String(entidade)));
        // Six sums and the list of days per analysis.
        EXPECT_EQ(medidor.Consultas().size() - antes, 7u);
    }
    dm->medidor = nullptr;
    QStringList sqls;
    for (const TMedidorFases::TConsulta& c : medidor.Consultas()) {
        // No file is open yet: the queries of the preparation.
        EXPECT_EQ(c.arquivo, QString());
        EXPECT_EQ(c.origem, IMedidorFases::TFase::Preparacao);
        sqls << c.sql;
    }
    const QStringList planos = PlanosConsultas::Planos(inst.CaminhoBase(inst.Ano()), sqls);
    static const QRegularExpression inteira(
        QStringLiteral("Table \"(ORDCAI|RECEIT|DESPES|DESSUB|DESCON|RECDIS|DESDIS)\"(?: as \"[^\"]*\")* Full Scan"));
    for (qsizetype i = 0; i < sqls.size(); ++i)
        EXPECT_FALSE(inteira.match(planos[i]).hasMatch()) << sqls[i].toStdString() << "\n" << planos[i].toStdString();
}

} // namespace BoletimCaixaTest_

// The 2024 bank checks of CTB under their names: the retained revenue passed
// on from a payment switches the accounting module's payment of discounts
// off, audited and told in the log; an account opened on the month's last
// day has its movements of the month reported.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace VerificacoesBanco2024Test_ {

// The city hall with account 100 (detail 1, source 1.500.000) and a revenue
// account passing a share of its credit order 40 on to account 20 (source
// 1.540.000).
const char* const kBase[] = {
    "INSERT INTO CADCLI (PK_CADCLI, MEXER, EST, CLNT1) VALUES (1, '2024', 'MG', 'MUNICÍPIO UM')",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1)",
    "INSERT INTO DESCON (CONTA, EMPRESA, DTLAN, TIPOCONTABANCARIA_MA) VALUES (100, 1, '2023-01-02', 1)",
    "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, CONTADNUM, FONINDUSO, FONGRUPO, FONCODIGO) "
    "VALUES (100, 1, 11, '0001-5', '1', '500', '000')",
    "INSERT INTO RECDIS (FICHA, PK_RECDIS, EMPRESA, EXTRA, CODRE, FONINDUSO, FONGRUPO, FONCODIGO) "
    "VALUES (10, 10, 1, 'N', '1112.50.0.1.00', '1', '500', '000')",
    "INSERT INTO RECDIS (FICHA, PK_RECDIS, EMPRESA, EXTRA, CODRE, FONINDUSO, FONGRUPO, FONCODIGO) "
    "VALUES (20, 20, 1, 'N', '1112.50.0.1.00', '1', '540', '000')",
    "INSERT INTO RECDIS_REPASSE (PK_RECDIS_REPASSE, FK_FICHADESTINO) VALUES (1, 20)",
    "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, CONTA, CONTAD, VALOR) VALUES (400, 40, 100, 1, 500)",
    "INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
    "VALUES (40, 100, 1, '2024-05-10', 500, 0, 40, 'IPTU')",
    "INSERT INTO RECEIT (NLANC, PK_RECEIT, FK_ORDCRE, FK_DESCON_DETALHE, FK_FICHA, REPASSOU, VAREC) "
    "VALUES (402, 402, NULL, 11, 20, 0, 100)",
    "INSERT INTO DESSUB (PK_DESSUB, PKEMP) VALUES (1, 5)",
    "INSERT INTO DESPES (PKEMP, NEMPG, TPEM) VALUES (5, 123, 'OR')",
    "INSERT INTO RECEIT (NLANC, PK_RECEIT, FK_ORDCRE, FK_DESCON_DETALHE, FK_FICHA, REPASSOU, VAREC, FK_DESSUB_RET, PKEMP) "
    "VALUES (401, 401, 400, 11, 10, 1, 500, 1, 5)",
    "UPDATE RECEIT SET FK_RECEIT = 401 WHERE NLANC = 402",
};

struct VerificacoesBanco2024 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2024")};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2024> dm;

    void SetUp() override
    {
        QStringList base;
        for (const char* s : kBase)
            base << QString::fromUtf8(s);
        inst.Executa(inst.Ano(), base);
        inst.CriaDM();
        dm = std::make_unique<TdmGERA2024>();
        dm->tela = g.tela();
        dm->iniciaForm();
        dm->CodEntidade = 1;
        dm->mesAtu = QStringLiteral("05");
        dm->PathCSV = saida.path() + QLatin1Char('/');
        g.checkTXT.adicionar(QStringLiteral("5.23 CTB - Contas Bancárias"), true);
        dm->Iniciar_Log_Execucao();
        ASSERT_TRUE(dm->Abrir_Arquivo(QStringLiteral("5.23 CTB - Contas Bancárias")));
    }
    void TearDown() override
    {
        if (dm)
            dm->Fechar_Arquivo();
    }
    // Status | file | heading of each row.
    QStringList log()
    {
        QStringList r;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next()) {
            const auto f = [&](const char* n) { return dm->CdsLog.FieldByName(QString::fromLatin1(n)).AsString(); };
            r << f("STATUS") + QStringLiteral(" | ") + f("ARQUIVO") + QStringLiteral(" | ") + f("TIPOARQUIVO");
        }
        return r;
    }
    QString parametro()
    {
        return DM->Conexao
            .ExecSQLScalar(QStringLiteral("SELECT VALOR FROM CONFIG_KWIM WHERE PARAMETRO = 'CTA_PAG_DESCO'"))
            .toString();
    }
};

// The parameter on ('S' or none) is switched off and the log says so once;
// already off, it is left and nothing more is said.
TEST_F(VerificacoesBanco2024, RetainedRevenueSwitchesTheDiscountsOffAndSaysSo)
{
    const QString erro = QStringLiteral("ERRO | CTB | Detalhamentos não serão gerados!");
    const QString aviso = QStringLiteral("ADVERTENCIA | CTB | Parâmetro CTA_PAG_DESCO alterado para 'N'!");
    const struct {
        const char* antes; // null: the row holds no value
        QStringList linhas;
    } casos[] = {
        {"S", {erro, aviso}},
        {nullptr, {erro, aviso}},
        {"N", {erro}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.antes ? c.antes : "null");
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM CONFIG_KWIM")});
        inst.Executa(inst.Ano(),
                     QStringLiteral("INSERT INTO CONFIG_KWIM (MODULO, PARAMETRO, VALOR) VALUES ('CONTAS', "
                                    "'CTA_PAG_DESCO', :V)"),
                     {c.antes ? Variant(QString::fromLatin1(c.antes)) : Variant()});
        dm->Iniciar_Log_Execucao();
        dm->Verificar_Lancamentos_Caixa();
        EXPECT_EQ(log(), c.linhas);
        EXPECT_EQ(parametro(), QStringLiteral("N"));
    }
}

// Opened on May 31: the movement of May 10 is reported, with the type's text.
TEST_F(VerificacoesBanco2024, MovementBeforeTheAccountsOpening)
{
    inst.Executa(inst.Ano(), {QStringLiteral("UPDATE DESCON SET DTLAN = '2024-05-31'")});
    dm->Verificar_Abertura_Conta(QStringLiteral("1"), QStringLiteral("05"), QStringLiteral("01.05.2024"),
                                 QStringLiteral("31.05.2024"));
    const QStringList linhas = log();
    ASSERT_FALSE(linhas.isEmpty());
    for (const QString& l : linhas)
        EXPECT_EQ(l, QStringLiteral("ERRO | CTB | MOVIMENTAÇÃO BANCÁRIA ANTERIOR À DATA DE ABERTURA"));
    const struct {
        const char* codigo;
        const char* texto;
    } tipos[] = {{"1", "Receita orçamentária arrecadada no mês"},
                 {"96", "Recebimento de devolução da conta bancária do Fundeb para essa conta (Consulta GAVRO "
                        "1.047.710/2018)"},
                 {"99", "Outras movimentações realizadas no mês"},
                 {"19", ""},
                 {"20", ""},
                 {"", ""}};
    for (const auto& t : tipos)
        EXPECT_EQ(TdmGERA2024::Descrever_Tipo_Movimentacao(QString::fromLatin1(t.codigo)), QString::fromUtf8(t.texto))
            << t.codigo;
}

} // namespace VerificacoesBanco2024Test_

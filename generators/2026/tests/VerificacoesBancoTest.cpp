// The bank and cash checks of the bank-accounts file: one error row per
// finding under CTB, the entity's and client base's rows only.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace VerificacoesBancoTest_ {

struct Linha {
    QString status, arquivo, titulo, descricao, resolver;
};


// Client base 1 of a database that holds two: the city hall (entity 1) with
// accounts 100 and 200, the chamber (entity 2) with account 300; base 2
// reuses entity 1 with account 900. Detail numbers 0001-5, 0002-3, 0003-1.
const char* const kBase[] = {
    "INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)",
    "INSERT INTO CADCLI (PK_CADCLI, DB, MEXER, EST, CLNT1) VALUES (1, 1, '2026', 'MG', 'MUNICÍPIO UM')",
    "INSERT INTO CADCLI (PK_CADCLI, DB, MEXER, EST, CLNT1) VALUES (2, 2, '2026', 'MG', 'MUNICÍPIO DOIS')",
    "INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, TIPO) VALUES (1, 1, 'PREFEITURA', 1)",
    "INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, TIPO) VALUES (2, 1, 'CÂMARA', 2)",
    "INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, TIPO) VALUES (1, 2, 'PREFEITURA DOIS', 1)",
    "INSERT INTO DESCON (CONTA, EMPRESA, DB, DTLAN, TIPOCONTABANCARIA_MA) VALUES (100, 1, 1, '2025-01-02', 1)",
    "INSERT INTO DESCON (CONTA, EMPRESA, DB, DTLAN, TIPOCONTABANCARIA_MA) VALUES (200, 1, 1, '2025-01-02', NULL)",
    "INSERT INTO DESCON (CONTA, EMPRESA, DB, DTLAN, TIPOCONTABANCARIA_MA) VALUES (300, 2, 1, '2025-01-02', 1)",
    "INSERT INTO DESCON (CONTA, EMPRESA, DB, DTLAN, TIPOCONTABANCARIA_MA) VALUES (900, 1, 2, '2025-01-02', 1)",
    "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, DB, CONTADNUM, FONINDUSO, FONGRUPO, FONCODIGO) "
    "VALUES (100, 1, 11, 1, '0001-5', '1', '500', '000')",
    "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, DB, CONTADNUM, FONINDUSO, FONGRUPO, FONCODIGO) "
    "VALUES (200, 2, 22, 1, '0002-3', '1', '540', '000')",
    "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, DB, CONTADNUM, FONINDUSO, FONGRUPO, FONCODIGO) "
    "VALUES (300, 3, 33, 1, '0003-1', '1', '500', '000')",
    "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, DB, CONTADNUM, FONINDUSO, FONGRUPO, FONCODIGO) "
    "VALUES (900, 9, 99, 2, '0009-9', '1', '500', '000')",
    "INSERT INTO CONFIG_KWIM (DB, MODULO, PARAMETRO, VALOR) VALUES (1, 'CONTAS', 'CTA_PAG_DESCO', 'S')",
    "INSERT INTO CONFIG_KWIM (DB, MODULO, PARAMETRO, VALOR) VALUES (2, 'CONTAS', 'CTA_PAG_DESCO', 'S')",
};

struct VerificacoesBanco : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2026> dm;
    // A database of one client base: no structure version, no filter.
    bool umaBase = false;

    void SetUp() override
    {
        QStringList base;
        for (const char* s : kBase)
            if (!umaBase || !QByteArray(s).contains("VERSAO"))
                base << QString::fromUtf8(s);
        inst.Executa(inst.Ano(), base);
        DM->CadCli->refreshConnection(umaBase ? -1 : 1);
        ASSERT_EQ(DM->CadCli->DB(), umaBase ? -1 : 1);
        dm = std::make_unique<TdmGERA2026>();
        dm->tela = g.tela();
        dm->iniciaForm();
        dm->CodEntidade = 1;
        dm->mesAtu = QStringLiteral("05");
        dm->PathCSV = saida.path() + QLatin1Char('/');
        g.checkTXT.adicionar(QStringLiteral("5.11 CTB - Contas Bancárias"), true);
        dm->Iniciar_Log_Execucao();
        ASSERT_TRUE(dm->Abrir_Arquivo(QStringLiteral("5.11 CTB - Contas Bancárias")));
    }
    void TearDown() override
    {
        if (dm)
            dm->Fechar_Arquivo();
    }
    void dados(std::initializer_list<const char*> comandos)
    {
        QStringList l;
        for (const char* c : comandos)
            l << QString::fromUtf8(c);
        inst.Executa(inst.Ano(), l);
    }
    std::vector<Linha> log()
    {
        std::vector<Linha> r;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next()) {
            const auto f = [&](const char* n) { return dm->CdsLog.FieldByName(QString::fromLatin1(n)).AsString(); };
            r.push_back({f("STATUS"), f("ARQUIVO"), f("TIPOARQUIVO"), f("DESCRICAO"), f("RESOLVER")});
        }
        return r;
    }
};

// ---- movements before the account's opening

struct Abertura : VerificacoesBanco {
    QStringList descricoes(const QString& fim = QStringLiteral("31.05.2026"))
    {
        dm->Verificar_Data_Abertura_Conta(QStringLiteral("1"), QStringLiteral("01.05.2026"), fim);
        QStringList r;
        for (const Linha& l : log()) {
            EXPECT_EQ(l.status, QStringLiteral("ERRO"));
            EXPECT_EQ(l.arquivo, QStringLiteral("CTB"));
            EXPECT_EQ(l.titulo, QStringLiteral("MOVIMENTAÇÃO BANCÁRIA ANTERIOR À DATA DE ABERTURA"));
            EXPECT_EQ(l.resolver, QStringLiteral("VERIFICAR E CORRIGIR DATA DE ABERTURA DA CONTA"));
            r << l.descricao;
        }
        return r;
    }
};

TEST_F(Abertura, OpenedOnTheLastDayReportsTheWholeMonthOnTheFifteenthNothing)
{
    dados({
        "UPDATE DESCON SET DTLAN = '2026-05-31' WHERE CONTA = 100",
        "UPDATE DESCON SET DTLAN = '2026-05-15' WHERE CONTA = 200",
        "INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, EXTRA, CODRE) VALUES (10, 10, 1, 1, 'N', '1112.50.0.1.00')",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (1, 1, 1, 100, 1, 150)",
        "INSERT INTO RECEIT (NLANC, DB, FICHA, ORDCRE, CONTA, CONTAD, VAREC) VALUES (501, 1, 10, 1, 100, 1, 150)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, ORDCRE, NOME) "
        "VALUES (1, 1, 100, 1, '2026-05-04', 150, 0, 1, 'IPTU')",
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DB, EMPRESA) VALUES (80, 8001, 1, 1)",
        "INSERT INTO CHEQORD (CHEQORD, DB, ORDPG, CONTA, CONTAD, VALOR) VALUES (800, 1, 80, 100, 1, 40)",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQORD, NOME) "
        "VALUES (2, 1, 100, 1, '2026-05-31', 0, 40, 800, 'FORNECEDOR')",
        // Zero amounts, other months: left out.
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, NOME) "
        "VALUES (3, 1, 100, 1, '2026-05-20', 0, 0, 'NADA')",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, NOME) "
        "VALUES (4, 1, 100, 1, '2026-06-01', 0, 5, 'JUNHO')",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, NOME) "
        "VALUES (5, 1, 200, 2, '2026-05-20', 0, 5, 'CONTA DO DIA 15')",
    });
    const QString cr = QStringLiteral("\r");
    EXPECT_EQ(descricoes(),
              (QStringList{
                  QStringLiteral("CONTA: 100, CONTA DETALHE: 1, NÚMERO DETALHE: 0001-5, ") + cr
                      + QStringLiteral("DATA DE ABERTURA DA CONTA: 31/05/2026, DATA DA MOVIMENTAÇÃO: 04/05/2026, ") + cr
                      + QStringLiteral("TIPO DA MOVIMENTAÇÃO: 01 - Receita orçamentária arrecadada no mês, ") + cr
                      + QStringLiteral("DESCRIÇÃO DA MOVIMENTAÇÃO: IPTU") + cr
                      + QStringLiteral("NRO. LANÇAMENTO DA RECEITA: 501"),
                  QStringLiteral("CONTA: 100, CONTA DETALHE: 1, NÚMERO DETALHE: 0001-5, ") + cr
                      + QStringLiteral("DATA DE ABERTURA DA CONTA: 31/05/2026, DATA DA MOVIMENTAÇÃO: 31/05/2026, ") + cr
                      + QStringLiteral("TIPO DA MOVIMENTAÇÃO: 08 - Pagamentos efetuados no mês, ") + cr
                      + QStringLiteral("DESCRIÇÃO DA MOVIMENTAÇÃO: FORNECEDOR") + cr
                      + QStringLiteral("NRO. ORDEM DE PAGAMENTO: 80"),
              }));
}

TEST_F(Abertura, TypeNineteenHasNoDescriptionAndTypeZeroAccountsAreLeftOut)
{
    dados({
        "UPDATE DESCON SET DTLAN = '2026-06-10', TIPOCONTABANCARIA_MA = 2 WHERE CONTA = 100",
        "UPDATE DESCON_DETALHE SET BALCO_TCE = '114110100', ISF = 'P' WHERE CONTA = 100",
        "UPDATE DESCON SET DTLAN = '2026-06-10', TIPOCONTABANCARIA_MA = 0 WHERE CONTA = 200",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, NOME) "
        "VALUES (1, 1, 100, 1, '2026-05-04', 12, 0, 'RENDIMENTO')",
        "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, NOME) "
        "VALUES (2, 1, 200, 2, '2026-05-04', 12, 0, 'TIPO ZERO')",
    });
    const QString cr = QStringLiteral("\r");
    EXPECT_EQ(descricoes(),
              (QStringList{QStringLiteral("CONTA: 100, CONTA DETALHE: 1, NÚMERO DETALHE: 0001-5, ") + cr
                           + QStringLiteral("DATA DE ABERTURA DA CONTA: 10/06/2026, DATA DA MOVIMENTAÇÃO: 04/05/2026, ")
                           + cr + QStringLiteral("TIPO DA MOVIMENTAÇÃO: 19 - , ") + cr
                           + QStringLiteral("DESCRIÇÃO DA MOVIMENTAÇÃO: RENDIMENTO") + cr}));
}

// The court's type of a movement, rule by rule.
TEST_F(Abertura, MovementTypes)
{
    dados({
        "UPDATE DESCON SET DTLAN = '2026-06-10'",
        "INSERT INTO DESCON (CONTA, EMPRESA, DB, DTLAN, TIPOCONTABANCARIA_MA) VALUES (500, 1, 1, '2026-06-10', 2)",
        "INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, DB, CONTADNUM, VINGRUPO) "
        "VALUES (500, 5, 55, 1, '0005-0', '018')",
        "INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, EXTRA, CODRE) VALUES (10, 10, 1, 1, 'N', '1112.50.0.1.00')",
        "INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, EXTRA, CODRE) VALUES (20, 20, 1, 1, 'N', '9511.12.5.0.01')",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (1, 1, 1, 100, 1, 10)",
        "INSERT INTO RECEIT (NLANC, DB, FICHA, ORDCRE, CONTA, CONTAD, VAREC) VALUES (1, 1, 10, 1, 100, 1, 10)",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (2, 2, 1, 500, 5, 10)",
        "INSERT INTO RECEIT (NLANC, DB, FICHA, ORDCRE, CONTA, CONTAD, VAREC) VALUES (2, 1, 10, 2, 500, 5, 10)",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (3, 3, 1, 100, 1, -10)",
        "INSERT INTO RECEIT (NLANC, DB, FICHA, ORDCRE, CONTA, CONTAD, VAREC) VALUES (3, 1, 20, 3, 100, 1, -10)",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR) VALUES (4, 4, 1, 100, 1, 10)",
        "INSERT INTO RECEIT (NLANC, DB, FICHA, ORDCRE, CONTA, CONTAD, VAREC) VALUES (4, 1, 20, 4, 100, 1, 10)",
        "INSERT INTO ORDCRE (PK_ORDCRE, ORDCRE, DB, CONTA, CONTAD, VALOR, TRANSFENTIDADE) "
        "VALUES (5, 5, 1, 100, 1, 10, 2)",
        // Transfers: 100 to 200, 500 (type 2) to 100, a FUNDEB return from 500.
        "INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO, VALOR) "
        "VALUES (1, 1, '100', '1', '200', '2', 10)",
        "INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO, VALOR) "
        "VALUES (2, 1, '500', '5', '100', '1', 10)",
        "INSERT INTO TRANSFERENCIA (NTRANSF, DB, CONTAORIGEM, CONTADORIGEM, CONTADESTINO, CONTADDESTINO, VALOR, "
        "DEVOLUCAO_FUNDEB) VALUES (3, 1, '500', '5', '100', '1', 10, 'S')",
    });
    struct Caso {
        const char* movimento; // the ORDCAI row after REG, DB
        const char* tipo;
    };
    const Caso casos[] = {
        {"100, 1, '2026-05-02', 10, 0, 1, NULL, NULL, 'RECEITA'", "01"},
        {"500, 5, '2026-05-02', 10, 0, 2, NULL, NULL, 'RENDIMENTO'", "04"},
        {"100, 1, '2026-05-02', -10, 0, 3, NULL, NULL, 'DEDUCAO'", "02"},
        {"100, 1, '2026-05-02', 10, 0, 4, NULL, NULL, 'ESTORNO DEDUCAO'", "16"},
        {"100, 1, '2026-05-02', 10, 0, 5, NULL, NULL, 'OUTRO ORGAO'", "12"},
        {"100, 1, '2026-05-02', 0, 10, 5, NULL, NULL, 'PARA OUTRO ORGAO'", "13"},
        {"200, 2, '2026-05-02', 10, 0, NULL, 1, NULL, 'ENTRADA'", "05"},
        {"100, 1, '2026-05-02', 0, 10, NULL, 1, NULL, 'SAIDA'", "06"},
        {"100, 1, '2026-05-02', 10, 0, NULL, 2, NULL, 'RESGATE'", "07"},
        {"500, 5, '2026-05-02', 0, 10, NULL, 2, NULL, 'APLICADA'", "07"},
        {"100, 1, '2026-05-02', 10, 0, NULL, 3, NULL, 'DEVOLVIDO'", "96"},
        {"500, 5, '2026-05-02', 0, 10, NULL, 3, NULL, 'DEVOLUCAO'", "95"},
        {"100, 1, '2026-05-02', 0, 10, NULL, NULL, NULL, 'PAGAMENTO'", "08"},
        {"100, 1, '2026-05-02', 0, 10, NULL, NULL, 'DESCON', 'DESCONTO'", "99"},
    };
    int vistas = 0;
    for (const Caso& c : casos) {
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM ORDCAI"),
                                  QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, "
                                                 "ORDCRE, NTRANSF, CHEQN, NOME) VALUES (1, 1, %1)")
                                      .arg(QString::fromLatin1(c.movimento))});
        const QStringList d = descricoes();
        ASSERT_EQ(d.size(), ++vistas) << c.movimento;
        const QString esperado = QStringLiteral("TIPO DA MOVIMENTAÇÃO: ") + QString::fromLatin1(c.tipo)
                                 + QStringLiteral(" - ")
                                 + TdmGERA2026::Descricao_Tipo_Movimentacao(QString::fromLatin1(c.tipo));
        EXPECT_TRUE(d.last().contains(esperado)) << c.movimento << "\n" << d.last().toStdString();
    }
}

// The bad dates of a caller are an error, not an empty check.
TEST_F(Abertura, DatesThatAreNoDatesRaise)
{
    EXPECT_ANY_THROW(dm->Verificar_Data_Abertura_Conta(QStringLiteral("1"), QStringLiteral("2026-05-01"),
                                                       QStringLiteral("31.05.2026")));
    EXPECT_ANY_THROW(dm->Verificar_Data_Abertura_Conta(QStringLiteral("X"), QStringLiteral("01.05.2026"),
                                                       QStringLiteral("31.05.2026")));
}

// The cash book of a period, one row per movement within it.
TEST(LivroCaixa, MovementsOfThePeriodWithTheirPaymentOrder)
{
    TestInstalacao inst;
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO CHEQORD (CHEQORD, DB, ORDPG, CONTA, CONTAD, VALOR) VALUES (8, 1, 80, 1, 1, 5)"),
                  QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQORD, NOME) "
                                 "VALUES (1, 1, 1, 1, '2026-04-30', 0, 5, NULL, 'ANTES')"),
                  QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQORD, NOME) "
                                 "VALUES (2, 1, 1, 1, '2026-05-01', 7, 0, NULL, 'PRIMEIRO DIA')"),
                  QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQORD, NOME) "
                                 "VALUES (3, 1, 1, 1, '2026-05-31', 0, 5, 8, 'ÚLTIMO DIA')"),
                  QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, CREDI, DEBIT, CHEQORD, NOME) "
                                 "VALUES (4, 1, 1, 1, '2026-06-01', 0, 5, NULL, 'DEPOIS')")});
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT REG, HISTO, CREDIT, DEBIT, ORDPG FROM LIVRO_CAIXA(:A, :B)"));
    q.ParamByName(QStringLiteral("A")).setValue(Variant(QDate(2026, 5, 1)));
    q.ParamByName(QStringLiteral("B")).setValue(Variant(QDate(2026, 5, 31)));
    q.Open();
    QStringList linhas;
    for (; !q.Eof(); q.Next())
        linhas << q.FieldByName(QStringLiteral("REG")).AsString() + QLatin1Char(' ')
                      + q.FieldByName(QStringLiteral("HISTO")).AsString() + QLatin1Char(' ')
                      + q.FieldByName(QStringLiteral("CREDIT")).AsString() + QLatin1Char('/')
                      + q.FieldByName(QStringLiteral("DEBIT")).AsString() + QLatin1Char(' ')
                      + q.FieldByName(QStringLiteral("ORDPG")).AsString();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("2 PRIMEIRO DIA 7/0 "), QStringLiteral("3 ÚLTIMO DIA 0/5 80")}));
}

TEST(DescricaoTipoMovimentacao, TheCourtsTable)
{
    const std::pair<const char*, const char*> casos[] = {
        {"01", "Receita orçamentária arrecadada no mês"},
        {"2", "Dedução de receita orçamentária"},
        {"03", "Estorno de receita orçamentária"},
        {"04", "Rendimentos de aplicações financeiras"},
        {"05", "Transferência de outras contas bancárias para essa conta no mês"},
        {"06", "Transferência dessa para outras contas bancárias no mês"},
        {"07", "Resgate de Aplicação Financeira no mês"},
        {"08", "Pagamentos efetuados no mês"},
        {"09", "Aplicações Financeiras realizadas no mês"},
        {"10", "Outros estornos realizados no mês"},
        {"11", "Saques realizados no mês"},
        {"12", "Transferência financeira recebida de outro órgão"},
        {"13", "Transferência financeira para outro órgão"},
        {"14", "Receita a classificar"},
        {"15", "Receita orçamentária arrecadada em meses anteriores classificada no mês atual"},
        {"16", "Estorno de dedução de receita orçamentária"},
        {"17", "Estorno de pagamento"},
        {"18", "Transferência da conta caixa para esta conta"},
        {"95", "Devolução de recursos do Fundeb, recebidos em atraso, para outras contas bancárias (Consulta GAVRO "
               "1.047.710/2018)"},
        {"96", "Recebimento de devolução da conta bancária do Fundeb para essa conta (Consulta GAVRO 1.047.710/2018)"},
        {"97", "Ajuste da fonte de recurso do Fundeb (Consulta GAVRO 1.047.710/2018)"},
        {"98", "Correção de fonte de recurso"},
        {" 99 ", "Outras movimentações realizadas no mês"},
        {"19", ""},
        {"20", ""},
        {"0", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& [codigo, descricao] : casos)
        EXPECT_EQ(TdmGERA2026::Descricao_Tipo_Movimentacao(QString::fromLatin1(codigo)), QString::fromUtf8(descricao))
            << codigo;
}

} // namespace VerificacoesBancoTest_

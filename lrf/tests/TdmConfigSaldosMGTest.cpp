// The trial-balance carry-over on a year database: a court file replaces one
// month of one entity, all or nothing, in a transaction of its own.
#include "lrf/TdmConfigSaldosMG.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/text/Codec.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TdmConfigSaldosMGTest_ {

const QString kSucesso = QStringLiteral("Registros gerados com sucesso!");
const QString kFalha = QStringLiteral("Não foi possível gravar os saldos na tabela!");

// Rows already there: the month being replaced (entity 1, February 2026),
// and its neighbours that no run may touch.
const QStringList kExistentes = {
    QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACORRENTE, CONTACONTABIL, "
                   "DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, 1, 2, 2026, '00', '999999999', "
                   "'999999999;00000000;', 7, 1, 2, 6)"),
    QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACORRENTE, CONTACONTABIL, "
                   "DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, 2, 2, 2026, '00', '111110100', "
                   "'111110100;00000000;', 5, 0, 0, 5)"),
    QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACORRENTE, CONTACONTABIL, "
                   "DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, 1, 3, 2026, '00', '111110100', "
                   "'111110100;00000000;', 8, 0, 0, 8)"),
    QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACORRENTE, CONTACONTABIL, "
                   "DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, 1, 2, 2025, '00', '111110100', "
                   "'111110100;00000000;', 9, 0, 0, 9)"),
};
// What every run leaves of the neighbours.
const QStringList kVizinhos = {
    QStringLiteral("1/2025 00 111110100 111110100;00000000; 9.00 0.00 0.00 9.00"),
    QStringLiteral("1/3 00 111110100 111110100;00000000; 8.00 0.00 0.00 8.00"),
    QStringLiteral("2/2 00 111110100 111110100;00000000; 5.00 0.00 0.00 5.00"),
};
const QString kMesAntes = QStringLiteral("1/2 00 999999999 999999999;00000000; 7.00 1.00 2.00 6.00");

struct CargaSaldos : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QTemporaryDir pasta;

    void SetUp() override { inst.Executa(inst.Ano(), kExistentes); }

    // A court file of these lines, CP1252 with CR LF.
    QString arquivo(const QStringList& linhas, const QString& nome = QStringLiteral("BALANCETE.CSV")) const
    {
        QByteArray bytes;
        for (const QString& l : linhas)
            bytes += Codec::toCp1252(l) + "\r\n";
        return bruto(bytes, nome);
    }
    // A file of these bytes.
    QString bruto(const QByteArray& bytes, const QString& nome = QStringLiteral("BALANCETE.CSV")) const
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return caminho;
    }

    // Every row of the table as "entity/month(/year when not 2026) type
    // account detail opening debits credits closing", in a fixed order.
    QStringList linhas() const
    {
        TFDConnection c;
        Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
        TFDQuery q;
        q.setConnection(&c);
        q.setSQL(QStringLiteral("SELECT * FROM SICOM_MG_SALDOS ORDER BY EMPRESA, EXERCICIO, MES, CONTACONTABIL, "
                                "CONTACORRENTE, DETALHE"));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QString chave = q.FieldByName(QStringLiteral("EMPRESA")).AsString() + QLatin1Char('/')
                            + q.FieldByName(QStringLiteral("MES")).AsString();
            if (q.FieldByName(QStringLiteral("EXERCICIO")).AsInteger() != 2026)
                chave = q.FieldByName(QStringLiteral("EMPRESA")).AsString() + QLatin1Char('/')
                        + q.FieldByName(QStringLiteral("EXERCICIO")).AsString();
            QStringList campos = {chave};
            for (const char* n : {"CONTACORRENTE", "CONTACONTABIL", "DETALHE"})
                campos << q.FieldByName(QString::fromLatin1(n)).AsString();
            for (const char* n : {"SALDOINICIAL", "DEBIT", "CREDIT", "SALDOFINAL"})
                campos << q.FieldByName(QString::fromLatin1(n)).AsCurrency().rescaled(2).toString();
            r << campos.join(QLatin1Char(' '));
        }
        return r;
    }
    // The rows of entity 1, February 2026.
    QStringList mes() const
    {
        QStringList r;
        for (const QString& l : linhas())
            if (l.startsWith(QLatin1String("1/2 ")))
                r << l;
        return r;
    }
    QStringList vizinhos() const
    {
        QStringList r;
        for (const QString& l : linhas())
            if (!l.startsWith(QLatin1String("1/2 ")))
                r << l;
        return r;
    }
    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
};

// The cases of a carry-over that succeeds: what the month holds afterwards.
TEST_F(CargaSaldos, AFileReplacesTheMonthOfTheEntity)
{
    const QString tipo10D = QStringLiteral("10;111110100;00000001;1500,00;D;200,00;50,00;1650,00;D");
    const QString tipo10C = QStringLiteral("10;111110100;00000001;1500,00;C;200,00;50,00;1650,00;C");
    const QString tipo12 = QStringLiteral("12;521110000;1001;2500;01;100,00;D;10,00;0,00;110,00;D;");
    const struct {
        const char* nome;
        QStringList linhas;
        int vezes;
        QStringList esperado;
    } casos[] = {
        {"tipo_10_devedor",
         {tipo10D},
         1,
         {QStringLiteral("1/2 00 111110100 111110100;00000001; 1500.00 200.00 50.00 1650.00")}},
        {"tipo_10_credor",
         {tipo10C},
         1,
         {QStringLiteral("1/2 00 111110100 111110100;00000001; -1500.00 200.00 50.00 -1650.00")}},
        {"tipo_12",
         {tipo12},
         1,
         {QStringLiteral("1/2 12 521110000 521110000;1001;2500;01; 100.00 10.00 0.00 110.00")}},
        {"outros_tipos_ignorados",
         {QStringLiteral("99"), tipo10D, QStringLiteral("30;qualquer"), QStringLiteral("99")},
         1,
         {QStringLiteral("1/2 00 111110100 111110100;00000001; 1500.00 200.00 50.00 1650.00")}},
        // The court's empty file: the month has no balance left.
        {"so_tipo_99", {QStringLiteral("99"), QStringLiteral("99;")}, 1, {}},
        {"mesmo_arquivo_duas_vezes",
         {tipo10D, tipo12},
         2,
         {QStringLiteral("1/2 00 111110100 111110100;00000001; 1500.00 200.00 50.00 1650.00"),
          QStringLiteral("1/2 12 521110000 521110000;1001;2500;01; 100.00 10.00 0.00 110.00")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM SICOM_MG_SALDOS")});
        inst.Executa(inst.Ano(), kExistentes);
        dialogos.Clear();
        const QString nome = arquivo(c.linhas);
        TdmConfigSaldosMG dm;
        for (int i = 0; i < c.vezes; ++i)
            dm.gravar(QStringLiteral("2"), QStringLiteral("2026"), nome, QStringLiteral("1"));
        EXPECT_EQ(mes(), c.esperado);
        EXPECT_EQ(vizinhos(), kVizinhos);
        EXPECT_EQ(mensagens(), QStringList(c.vezes, kSucesso));
        ASSERT_EQ(dialogos.Calls().size(), size_t(c.vezes));
        EXPECT_EQ(dialogos.Calls()[0].type, mtInformation);
    }
}

// Every failure leaves the month as it was and says why after the fixed text.
TEST_F(CargaSaldos, AFailedRunLeavesTheMonthAsItWas)
{
    const QString bom = QStringLiteral("10;111110100;00000001;1500,00;D;200,00;50,00;1650,00;D");
    const QString longo = QStringLiteral("14;") + QStringList(15, QStringLiteral("1234567890")).join(QLatin1Char(';'))
                          + QStringLiteral(";1,00;D;0,00;0,00;1,00;D");
    const struct {
        const char* nome;
        QStringList linhas;
        QString empresa;
        QString ano;
        const char* motivo; // a part of the text after the fixed one
    } casos[] = {
        {"linha_curta", {bom, QStringLiteral("10;111110100;00000001;1500,00;D;200,00;50,00;1650,00")},
         QStringLiteral("1"), QStringLiteral("2026"), "linha 2"},
        {"linha_vazia", {bom, QString(), bom}, QStringLiteral("1"), QStringLiteral("2026"), "linha 2"},
        {"valor_com_milhar", {QStringLiteral("10;111110100;00000001;1.500,00;D;0,00;0,00;1.500,00;D")},
         QStringLiteral("1"), QStringLiteral("2026"), "1.500,00"},
        {"valor_nao_numerico", {QStringLiteral("10;111110100;00000001;1500,00;D;abc;0,00;1500,00;D")},
         QStringLiteral("1"), QStringLiteral("2026"), "abc"},
        {"valor_vazio", {QStringLiteral("10;111110100;00000001;;D;0,00;0,00;1500,00;D")},
         QStringLiteral("1"), QStringLiteral("2026"), "coluna 4"},
        {"detalhe_recusado_pelo_banco", {bom, longo}, QStringLiteral("1"), QStringLiteral("2026"), "DETALHE"},
        {"conta_recusada_pelo_banco",
         {bom, QStringLiteral("10;12345678901;00000001;1,00;D;0,00;0,00;1,00;D")}, QStringLiteral("1"),
         QStringLiteral("2026"), "CONTACONTABIL"},
        {"entidade_vazia", {bom}, QString(), QStringLiteral("2026"), "entidade"},
        {"ano_nao_numerico", {bom}, QStringLiteral("1"), QStringLiteral("20x6"), "\"20x6\""},
        // A file that gives no balance deletes nothing.
        {"arquivo_vazio", {}, QStringLiteral("1"), QStringLiteral("2026"), "vazio; os saldos do m"},
        {"so_tipos_desconhecidos", {QStringLiteral("30;111110100;1,00"), QStringLiteral("99")}, QStringLiteral("1"),
         QStringLiteral("2026"), "nenhum registro de saldo do balancete (tipos 10 a 25)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.Clear();
        TdmConfigSaldosMG dm;
        dm.gravar(QStringLiteral("2"), c.ano, arquivo(c.linhas), c.empresa);
        EXPECT_EQ(mes(), QStringList{kMesAntes});
        EXPECT_EQ(vizinhos(), kVizinhos);
        ASSERT_EQ(dialogos.Calls().size(), 1u);
        EXPECT_EQ(dialogos.Calls()[0].type, mtError);
        const QString texto = dialogos.Calls()[0].text;
        EXPECT_TRUE(texto.startsWith(kFalha + Quebra_Linha())) << texto.toStdString();
        EXPECT_TRUE(texto.mid(kFalha.size()).contains(QString::fromLatin1(c.motivo))) << texto.toStdString();
    }

    // A file marked UTF-8 that is not, and UTF-8 text the database cannot
    // hold, fail the same way.
    const QByteArray linha = "10;111110100;00000001;1500,00;D;200,00;50,00;1650,00;D\r\n";
    const QByteArray marcaSemUtf8 =
        QByteArray("\xEF\xBB\xBF") + "16;218810000;A\xE7\xE3o;x;y;1,00;D;0,00;0,00;1,00;D\r\n";
    const QByteArray foraDoCp1252 = linha + QStringLiteral("16;218810000;Ω;x;y;1,00;D;0,00;0,00;1,00;D\r\n").toUtf8();
    for (const auto& [bytes, motivo] : {std::pair{marcaSemUtf8, QStringLiteral("UTF-8")},
                                        std::pair{foraDoCp1252, QStringLiteral("Ω")}}) {
        dialogos.Clear();
        TdmConfigSaldosMG dm;
        dm.gravar(QStringLiteral("2"), QStringLiteral("2026"), bruto(bytes), QStringLiteral("1"));
        EXPECT_EQ(mes(), QStringList{kMesAntes});
        ASSERT_EQ(dialogos.Calls().size(), 1u);
        const QString texto = dialogos.Calls()[0].text;
        EXPECT_TRUE(texto.startsWith(kFalha + Quebra_Linha())) << texto.toStdString();
        EXPECT_TRUE(texto.mid(kFalha.size()).contains(motivo)) << texto.toStdString();
    }

    // A file that is not there fails the same way.
    dialogos.Clear();
    TdmConfigSaldosMG dm;
    dm.gravar(QStringLiteral("2"), QStringLiteral("2026"), pasta.filePath(QStringLiteral("NAOEXISTE.CSV")),
              QStringLiteral("1"));
    EXPECT_EQ(mes(), QStringList{kMesAntes});
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_TRUE(dialogos.Calls()[0].text.startsWith(kFalha + Quebra_Linha()));
    EXPECT_TRUE(dialogos.Calls()[0].text.contains(QStringLiteral("NAOEXISTE.CSV")));
}

// Without a month (the window's list left unchosen passes "0") nothing is
// replaced and the user is told to choose one.
TEST_F(CargaSaldos, AMonthIsRequired)
{
    const QString nome = arquivo({QStringLiteral("99")});
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, "
                                             "CONTACORRENTE, CONTACONTABIL, DETALHE) VALUES (0, 1, 0, 2026, '00', "
                                             "'111110100', '111110100;00000000;')")});
    const QStringList antes = linhas();
    for (const char* mes : {"0", "", "14"}) {
        SCOPED_TRACE(mes);
        dialogos.Clear();
        TdmConfigSaldosMG dm;
        dm.gravar(QString::fromLatin1(mes), QStringLiteral("2026"), nome, QStringLiteral("1"));
        EXPECT_EQ(linhas(), antes);
        ASSERT_EQ(dialogos.Calls().size(), 1u);
        EXPECT_EQ(dialogos.Calls()[0].type, mtWarning);
        EXPECT_EQ(dialogos.Calls()[0].text, QStringLiteral("Selecione o mês dos saldos a gravar!"));
    }
    // The closing trial balance is a month of the table.
    dialogos.Clear();
    TdmConfigSaldosMG dm;
    dm.gravar(QStringLiteral("13"), QStringLiteral("2026"), arquivo({QStringLiteral("10;111110100;00000001;1,00;D;"
                                                                                    "0,00;0,00;1,00;D")}),
              QStringLiteral("1"));
    EXPECT_EQ(mensagens(), QStringList{kSucesso});
    EXPECT_TRUE(linhas().contains(QStringLiteral("1/13 00 111110100 111110100;00000001; 1.00 0.00 0.00 1.00")));
}

// A transaction the caller has open on the main connection is neither used
// nor ended: the carry-over commits its own, the caller's stays the caller's.
TEST_F(CargaSaldos, TheCallersTransactionStaysTheCallers)
{
    const QString nome = arquivo({QStringLiteral("10;111110100;00000001;1500,00;D;200,00;50,00;1650,00;D")});
    DM->Conexao.StartTransaction();
    DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (7, 'DO CHAMADOR')"));
    TdmConfigSaldosMG dm;
    dm.gravar(QStringLiteral("2"), QStringLiteral("2026"), nome, QStringLiteral("1"));
    EXPECT_EQ(mensagens(), QStringList{kSucesso});
    EXPECT_TRUE(DM->Conexao.InTransaction());
    DM->Conexao.Rollback();
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA WHERE EMPRESA = 7")).toInt64(),
              0);
    EXPECT_EQ(mes(),
              QStringList{QStringLiteral("1/2 00 111110100 111110100;00000001; 1500.00 200.00 50.00 1650.00")});
}

// The file is CP1252 and its amounts take a decimal comma whatever locale the
// program runs under; the rows go in with CODIGO 0.
TEST_F(CargaSaldos, TextAndAmountsAreReadAsTheCourtWritesThem)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString nome = arquivo({QStringLiteral("16;218810000;Ação-é;ÇÃO;x;1234,5678;D;0,1;0,2;1234,4678;D")});
    TdmConfigSaldosMG dm;
    dm.gravar(QStringLiteral("2"), QStringLiteral("2026"), nome, QStringLiteral("1"));
    QLocale::setDefault(antes);
    EXPECT_EQ(mensagens(), QStringList{kSucesso});
    EXPECT_EQ(mes(), QStringList{QStringLiteral("1/2 16 218810000 218810000;Ação-é;ÇÃO;x; 1234.57 0.10 0.20 1234.47")});
    const Variant inicial = DM->Conexao.ExecSQLScalar(
        QStringLiteral("SELECT SALDOINICIAL FROM SICOM_MG_SALDOS WHERE EMPRESA = 1 AND MES = 2 AND EXERCICIO = 2026"));
    EXPECT_EQ(inicial.toDecimal(4).toString(), QStringLiteral("1234.5678"));
    EXPECT_EQ(DM->Conexao
                  .ExecSQLScalar(QStringLiteral("SELECT MAX(CODIGO) FROM SICOM_MG_SALDOS WHERE EMPRESA = 1 AND MES = 2 "
                                                "AND EXERCICIO = 2026"))
                  .toInt64(),
              0);
}

// A file saved as UTF-8, with or without its mark, keeps its accents.
TEST_F(CargaSaldos, AFileInUTF8IsReadAsUTF8)
{
    const QByteArray linha = QStringLiteral("16;218810000;Ação-é;ÇÃO;x;1234,5678;D;0,1;0,2;1234,4678;D\r\n").toUtf8();
    for (const QByteArray& bytes : {linha, QByteArray("\xEF\xBB\xBF") + linha}) {
        dialogos.Clear();
        TdmConfigSaldosMG dm;
        dm.gravar(QStringLiteral("2"), QStringLiteral("2026"), bruto(bytes), QStringLiteral("1"));
        EXPECT_EQ(mensagens(), QStringList{kSucesso});
        EXPECT_EQ(mes(),
                  QStringList{QStringLiteral("1/2 16 218810000 218810000;Ação-é;ÇÃO;x; 1234.57 0.10 0.20 1234.47")});
    }
}

} // namespace TdmConfigSaldosMGTest_

#include "NewLogTestSupport.h"

#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "platform/db/TFDParams.h"
#include "platform/text/Regional.h"

namespace NewLogAplicacaoTest_ {

using NewLogAplicacao = NewLogTeste;
using TF = TFieldType;

const QDate kDia(2026, 3, 7);

TEST_F(NewLogAplicacao, RecordChangesAreWrittenWithTheirKeysAndValues)
{
    struct Caso {
        const char* nome;
        const char* tabela;
        TUpdateKind kind;
        std::vector<TDeltaRegistro::TCampo> campos;
        const char* acao;
        const char* log;
    };
    const std::vector<Caso> casos = {
        {"insert of every type", "log_teste", TUpdateKind::ukInsert,
         {novo("ID", TF::ftInteger, 5), novo("NOME", TF::ftString, "Ana"), novo("VALOR", TF::ftBCD, Decimal(123450, 2)),
          novo("PESO", TF::ftFloat, 2.0 / 3.0), novo("DATA", TF::ftDate, kDia),
          novo("MOMENTO", TF::ftTimeStamp, Regional::makeDateTime(kDia, QTime(8, 5, 9))),
          novo("HORA", TF::ftTime, QTime(13, 4)), novo("ATIVO", TF::ftBoolean, true),
          novo("CODIGO", TF::ftString, "A1"), novo("OBS", TF::ftMemo, Variant()), novo("EXTRA", TF::ftString, "")},
         "INCLUIU",
         " -> New PK: ID=5\r\n"
         " -> New UNQ_IXU: CODIGO=A1\r\n"
         "\r\n---[ Registro Incluído ]---\r\n\r\n"
         "ID=5\r\nNOME=Ana\r\nVALOR=1234.50\r\nPESO=0.66667\r\nDATA=07/03/2026\r\nMOMENTO=07/03/2026 08:05:09\r\n"
         "HORA=13:04:00\r\nATIVO=True\r\nCODIGO=A1\r\n"},
        {"modify of a text to empty and a date", "LOG_TESTE", TUpdateKind::ukModify,
         {ficou("ID", TF::ftInteger, 5), mudou("NOME", TF::ftString, "Ana", ""),
          mudou("DATA", TF::ftDate, kDia, kDia.addDays(1)), mudou("VALOR", TF::ftCurrency, Decimal(5, 1), Variant()),
          mudou("ATIVO", TF::ftBoolean, Variant(), false), ficou("CODIGO", TF::ftString, "A1")},
         "ALTEROU",
         "Old PK: ID=5\r\n"
         "Old UNQ_IXU: CODIGO=A1\r\n"
         "\r\n---[ Campo(s) Alterado(s) ]---\r\n\r\n"
         "NOME -> Old=Ana -> New=Apagou\r\n"
         "DATA -> Old=07/03/2026 -> New=08/03/2026\r\n"
         "VALOR -> Old=0.50 -> New=Apagou\r\n"
         "ATIVO -> Old=Em branco -> New=False\r\n"},
        {"modify of the key", "LOG_TESTE", TUpdateKind::ukModify,
         {mudou("ID", TF::ftInteger, 5, 6), ficou("CODIGO", TF::ftString, "A1"), mudou("CODIGO2", TF::ftString, "x", "y")},
         "ALTEROU",
         "Old PK: ID=5 -> New PK: ID=6\r\n"
         "Old UNQ_IXU: CODIGO=A1\r\n"
         "\r\n---[ Campo(s) Alterado(s) ]---\r\n\r\n"
         "ID -> Old=5 -> New=6\r\n"
         "CODIGO2 -> Old=x -> New=y\r\n"},
        {"delete", "LOG_TESTE", TUpdateKind::ukDelete,
         {ficou("ID", TF::ftInteger, 5), ficou("NOME", TF::ftString, "Ana"), ficou("DATA", TF::ftDate, Variant()),
          ficou("CODIGO", TF::ftString, "A1")},
         "EXCLUIU",
         "Old PK: ID=5\r\n"
         "Old UNQ_IXU: CODIGO=A1\r\n"
         "\r\n---[ Registro Excluído ]---\r\n\r\n"
         "ID=5\r\nNOME=Ana\r\nCODIGO=A1\r\n"},
        {"delta without the key", "LOG_TESTE", TUpdateKind::ukModify, {mudou("NOME", TF::ftString, "a", "b")}, "ALTEROU",
         "Old PK: ID=-1 -> New PK: ID=-1\r\n"
         "Old UNQ_IXU: CODIGO=-1 -> New UNQ_IXU: CODIGO=-1\r\n"
         "\r\n---[ Campo(s) Alterado(s) ]---\r\n\r\n"
         "NOME -> Old=a -> New=b\r\n"},
        {"composite key", "LOG_COMPOSTA", TUpdateKind::ukInsert,
         {novo("EMPRESA", TF::ftInteger, 1), novo("CODIGO", TF::ftInteger, 7), novo("NOME", TF::ftString, "x")},
         "INCLUIU",
         " -> New PK: EMPRESA=1 CODIGO=7\r\n"
         "\r\n---[ Registro Incluído ]---\r\n\r\n"
         "EMPRESA=1\r\nCODIGO=7\r\nNOME=x\r\n"},
        {"composite key, first part changed", "LOG_COMPOSTA", TUpdateKind::ukModify,
         {mudou("EMPRESA", TF::ftInteger, 1, 2), ficou("CODIGO", TF::ftInteger, 7)}, "ALTEROU",
         "Old PK: EMPRESA=1 CODIGO=7 -> New PK: EMPRESA=2 CODIGO=Em branco\r\n"
         "\r\n---[ Campo(s) Alterado(s) ]---\r\n\r\n"
         "EMPRESA -> Old=1 -> New=2\r\n"},
        // The delta lacks a later part of the key: it reads -1 and the save goes on.
        {"composite key partly in the delta, insert", "LOG_COMPOSTA", TUpdateKind::ukInsert,
         {novo("EMPRESA", TF::ftInteger, 1), novo("NOME", TF::ftString, "x")}, "INCLUIU",
         " -> New PK: EMPRESA=1 CODIGO=-1\r\n"
         "\r\n---[ Registro Incluído ]---\r\n\r\n"
         "EMPRESA=1\r\nNOME=x\r\n"},
        {"composite key partly in the delta, modify", "LOG_COMPOSTA", TUpdateKind::ukModify,
         {mudou("EMPRESA", TF::ftInteger, 1, 2)}, "ALTEROU",
         "Old PK: EMPRESA=1 CODIGO=-1 -> New PK: EMPRESA=2 CODIGO=-1\r\n"
         "\r\n---[ Campo(s) Alterado(s) ]---\r\n\r\n"
         "EMPRESA -> Old=1 -> New=2\r\n"},
        {"table without a key", "LOG_SEMCHAVE", TUpdateKind::ukInsert, {novo("NOME", TF::ftString, "x")}, "INCLUIU",
         "Tabela não existe... Erro no processo de LOG\r\n"
         "\r\n---[ Registro Incluído ]---\r\n\r\n"
         "NOME=x\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executa(QStringLiteral("DELETE FROM LOG_DB"));
        TDeltaRegistro d;
        d.Campos = c.campos;
        dmLog.Log(QStringLiteral(" Maria Souza "), QString::fromUtf8(c.tabela), d, c.kind);
        const auto r = registros();
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0][0], QStringLiteral("Maria Souza"));
        EXPECT_EQ(r[0][1], QStringLiteral("111.222.333-44"));
        EXPECT_EQ(r[0][2], QString::fromLatin1(c.acao));
        EXPECT_EQ(r[0][3], QString::fromUtf8(c.tabela).toUpper());
        EXPECT_EQ(r[0][4], QString::fromUtf8(c.log));
        EXPECT_EQ(r[0][5], QStringLiteral("<null>"));
        EXPECT_EQ(r[0].mid(6, 3), (QStringList{"/opt/kwim/GAVRO", "GAVRO", Versao_Sistema()}));
        EXPECT_EQ(r[0][9], QStringLiteral("-1"));
    }
}

TEST_F(NewLogAplicacao, AClientDatasetsChangeLogGivesTheDelta)
{
    TClientDataSet cds;
    cds.FieldDefs().Add(QStringLiteral("ID"), TF::ftInteger);
    cds.FieldDefs().Add(QStringLiteral("NOME"), TF::ftString, 40);
    cds.FieldDefs().Add(QStringLiteral("VALOR"), TF::ftCurrency);
    cds.CreateDataSet();
    cds.AppendRecord({qint64(1), QStringLiteral("Ana"), Decimal(1000, 0)});
    cds.AppendRecord({qint64(2), QStringLiteral("Bia"), Variant()});
    cds.MergeChangeLog();
    cds.First();
    cds.Edit();
    cds.FieldByName(QStringLiteral("VALOR")).setAsCurrency(Decimal(12345, 2));
    cds.Post();
    cds.Next();
    cds.Delete();
    cds.AppendRecord({qint64(3), QStringLiteral("Cai"), Variant()});

    QStringList logs;
    for (const auto& ch : cds.PendingChanges())
        dmLog.Log(QStringLiteral("Maria Souza"), QStringLiteral("LOG_TESTE"), TDeltaRegistro::DaAlteracao(cds, ch), ch.kind);
    for (const auto& r : registros())
        logs << r[2] + QLatin1Char('|') + r[4];
    EXPECT_EQ(logs, (QStringList{QString::fromUtf8("ALTEROU|Old PK: ID=1\r\nOld UNQ_IXU: CODIGO=-1 -> New UNQ_IXU: CODIGO=-1\r\n\r\n"
                                                   "---[ Campo(s) Alterado(s) ]---\r\n\r\nVALOR -> Old=1000.00 -> New=123.45\r\n"),
                                 QString::fromUtf8("EXCLUIU|Old PK: ID=2\r\nOld UNQ_IXU: CODIGO=-1\r\n\r\n"
                                                   "---[ Registro Excluído ]---\r\n\r\nID=2\r\nNOME=Bia\r\n"),
                                 QString::fromUtf8("INCLUIU| -> New PK: ID=3\r\n -> New UNQ_IXU: CODIGO=-1\r\n\r\n"
                                                   "---[ Registro Incluído ]---\r\n\r\nID=3\r\nNOME=Cai\r\n")}));
}

TEST(NewLogTextos, ValueTextsFollowTheFieldType)
{
    struct Caso {
        TF tipo;
        Variant valor;
        const char* texto;
    };
    const std::vector<Caso> casos = {
        {TF::ftString, Variant(), "Em branco"},
        {TF::ftString, "", "Em branco"},
        {TF::ftString, "  a  ", "  a  "},
        {TF::ftMemo, "linha 1\r\nlinha 2", "linha 1\r\nlinha 2"},
        {TF::ftSmallint, 7, "7"},
        {TF::ftLargeint, qint64(-9000000000), "-9000000000"},
        {TF::ftBoolean, false, "False"},
        {TF::ftFloat, 1234567.891, "1234567.891"},
        {TF::ftFloat, 0.1234567, "0.12346"},
        {TF::ftFloat, -3.0, "-3.00"},
        {TF::ftCurrency, Decimal(-12345678, 4), "-1234.5678"},
        {TF::ftFMTBcd, Decimal(5, 3), "0.005"},
        {TF::ftBCD, Decimal(1234567890123, 2), "12345678901.23"},
        {TF::ftDate, QDate(2026, 12, 31), "31/12/2026"},
        {TF::ftTime, QTime(23, 59, 58), "23:59:58"},
        {TF::ftDateTime, Regional::makeDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), "02/01/2026 03:04:05"},
        {TF::ftBlob, QByteArray("abc"), "abc"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TdmNewLog::TextoValor(c.tipo, c.valor), QString::fromUtf8(c.texto));
    }
}

TEST_F(NewLogAplicacao, OtherEntriesHaveTheirOwnTexts)
{
    TFDParams params;
    params.Add(QStringLiteral("CODIGO")).SetValue(QStringLiteral("A1"));
    params.Add(QStringLiteral("VALOR")).SetValue(Decimal(1250, 2));
    params.Add(QStringLiteral("NADA"));
    struct Caso {
        const char* nome;
        std::function<void(TdmNewLog&)> chamada;
        const char* acao;
        const char* log;
    };
    const std::vector<Caso> casos = {
        {"SQL", [](TdmNewLog& l) { l.Log_SQL(QStringLiteral("Maria Souza"), QStringLiteral(" UPDATE X SET A = 1 "), TAcao::acAutoriza); },
         "AUTORIZA", " UPDATE X SET A = 1 "},
        {"message", [](TdmNewLog& l) { l.Log_Msg(QStringLiteral("Maria Souza"), QStringLiteral("aviso")); }, "MSG", "aviso"},
        {"deployment", [](TdmNewLog& l) { l.Log_Implanta(QStringLiteral("Maria Souza"), QStringLiteral("feito")); },
         "IMPLANTA", "feito"},
        {"statement alone", [](TdmNewLog& l) { l.Log_ExecSQL(QStringLiteral("Maria Souza"), QStringLiteral("DELETE FROM X"), TFDParams()); },
         "EXECUTOU", "DELETE FROM X"},
        {"statement and parameters",
         [&params](TdmNewLog& l) { l.Log_ExecSQL(QStringLiteral("Maria Souza"), QStringLiteral("UPDATE X"), params); },
         "EXECUTOU", "UPDATE X\r\n\r\n---[ Parâmetros ]---\r\n\r\nCODIGO=A1\r\nVALOR=12,5\r\nNADA="},
        {"login", [](TdmNewLog& l) { l.Log_Login(QStringLiteral("Maria Souza")); }, "ENTROU",
         "Computador utilizado: ESTACAO01 (192.168.0.10)\r\nUsuário do Windows: operador\r\n\r\n"},
        {"login with the caller's facts",
         [](TdmNewLog& l) {
             l.Log_Login_Completo(QStringLiteral("Maria Souza"), QStringLiteral("SALA2"), QStringLiteral("joao"),
                                  QStringLiteral("10.0.0.7"));
         },
         "ENTROU", "Computador utilizado: SALA2 (10.0.0.7)\r\nUsuário do Windows: joao\r\n\r\n"},
        {"failed login", [](TdmNewLog& l) { l.Log_Login_Erro(QStringLiteral("Maria Souza")); }, "ACESSO",
         "Computador utilizado: ESTACAO01 (192.168.0.10)\r\nUsuário do Windows: operador\r\n"
         "Tentativa de acesso com usuário 'Maria Souza' não cadastrado ou senha inválida.\r\n\r\n"},
        {"logout", [](TdmNewLog& l) { l.Log_Logout(QStringLiteral("Maria Souza")); }, "SAIU", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executa(QStringLiteral("DELETE FROM LOG_DB"));
        c.chamada(dmLog);
        const auto r = registros();
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0][2], QString::fromLatin1(c.acao));
        EXPECT_EQ(r[0][3], QStringLiteral("<null>"));
        EXPECT_EQ(r[0][4], QString::fromUtf8(c.log));
        EXPECT_EQ(r[0][1], QStringLiteral("111.222.333-44"));
    }
}

TEST(NewLogTextos, KindsAreWrittenByName)
{
    const QStringList nomes = {"INCLUIU", "ALTEROU", "EXCLUIU", "EXECUTOU", "ENTROU", "SAIU", "SQL",
                               "ERRO", "MSG", "LAYOUT", "IMPLANTA", "TERMO", "AUTORIZA", "BACKUP"};
    for (int i = 0; i < nomes.size(); ++i) {
        EXPECT_EQ(NomeAcao(TAcao(i)), nomes[i]);
        EXPECT_EQ(NomeAcaoLogDB(AcaoLogDB(TAcao(i))), nomes[i]);
    }
}

TEST_F(NewLogAplicacao, NothingIsWrittenWhenIgnoredOrWithoutAConnection)
{
    dmLog.setIgnoraLog(true);
    dmLog.Log_SQL(QStringLiteral("Maria Souza"), QStringLiteral("x"), TAcao::acSQL);
    dmLog.Log_Logout(QStringLiteral("Maria Souza"));
    EXPECT_TRUE(registros().isEmpty());

    TdmNewLog inicial; // the start-up instance: no connection
    inicial.Log_SQL(QStringLiteral("Maria Souza"), QStringLiteral("x"), TAcao::acSQL);
    inicial.Log_Login(QStringLiteral("Maria Souza"));
    EXPECT_TRUE(registros().isEmpty());
}

TEST_F(NewLogAplicacao, LongUserNamesAndQuotesAreStoredAsData)
{
    const QString longo = QStringLiteral("D'Ávila ") + QString(300, QLatin1Char('x'));
    dmLog.Log_SQL(longo, QStringLiteral("x"), TAcao::acSQL);
    const auto r = registros();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0], longo.left(255));
    EXPECT_EQ(r[0][1], QStringLiteral("<null>"));
}

TEST_F(NewLogAplicacao, ADatabaseOfSeveralClientBasesGetsTheKeyPlaceholderAndItsNumber)
{
    executa(QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)"));
    executa(QStringLiteral("UPDATE CADCLI SET DB = 7"));
    DM->CadCli->refreshConnection(7);
    ASSERT_TRUE(DM->CadCli->EstruturaDB());
    executa(QStringLiteral("UPDATE SENHA SET DB = 8 WHERE CODIGO = 'A1'"));
    dmLog.Log_Msg(QStringLiteral("Maria Souza"), QStringLiteral("x"));
    const auto r = registros();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][9], QStringLiteral("7"));
    // Maria's user row belongs to another client base.
    EXPECT_EQ(r[0][1], QStringLiteral("<null>"));
    EXPECT_GT(linhas(QStringLiteral("SELECT PK_LOG_DB FROM LOG_DB"))[0][0].toLongLong(), 0);
}

} // namespace NewLogAplicacaoTest_

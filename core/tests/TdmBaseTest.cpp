#include "core/TDM.h"
#include "core/TdmBase.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace TdmBaseTest_ {

// A descendant with its own queries and client datasets, as the
// registration modules have.
class TdmTeste : public TdmBase {
public:
    TdmTeste()
    {
        qryA.setSQL(QStringLiteral("select * from SALVAR_A"));
        qryB.setSQL(QStringLiteral("select * from SALVAR_B"));
        provA.setDataSet(&qryA);
        provB.setDataSet(&qryB);
        cdsA.setProvider(&provA);
        cdsB.setProvider(&provB);
        registra(qrLogo, QStringLiteral("qrLogo"));
        registra(SQLLOGO, QStringLiteral("SQLLOGO"));
        registra(cdsLogo, QStringLiteral("cdsLogo"));
        registra(qryA, QStringLiteral("qryA"));
        registra(qryB, QStringLiteral("qryB"));
        registra(cdsA, QStringLiteral("cdsA"));
        registra(cdsB, QStringLiteral("cdsB"));
    }

    TFDQuery qrLogo, SQLLOGO, qryA, qryB;
    TClientDataSet cdsLogo, cdsA, cdsB;
    TDataSetProvider provA, provB;

    std::vector<TFDQuery*> consultas() { return {&sqlAux, &sqlValida, &sqlBusca, &sqlAtualiza, &qrLogo, &SQLLOGO, &qryA, &qryB}; }
};

class TdmBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conn().ExecSQL(QStringLiteral("create table SALVAR_A (PK_SALVAR_A integer not null primary key, NOME varchar(20))"));
        conn().ExecSQL(QStringLiteral("create table SALVAR_B (PK_SALVAR_B integer not null primary key, NOME varchar(20))"));
    }
    TFDConnection& conn() { return DM->Conexao; }
    qint64 linhas(const QString& tabela)
    {
        return conn().ExecSQLScalar(QStringLiteral("select count(*) from ") + tabela).toInt64();
    }
    // A packet as a window would send it: the dataset's rows plus new ones.
    DataPacket pacote(TClientDataSet& cds, const std::vector<std::vector<Variant>>& novas)
    {
        cds.Open();
        TClientDataSet cliente;
        cliente.LoadFromPacket(cds.SaveToPacket());
        cds.Close();
        for (const auto& v : novas)
            cliente.AppendRecord(v);
        return cliente.SaveToPacket(true);
    }

    TestInstalacao inst;
};

TEST_F(TdmBaseTest, SetConexaoPointsEveryQueryAtOneConnectionAndCopiesTheLogoSql)
{
    TdmTeste dm;
    EXPECT_EQ(dm.Conexao(), &DM->Conexao);
    for (TFDQuery* q : dm.consultas())
        EXPECT_EQ(q->Connection(), &DM->Conexao) << q->Name().toStdString();
    EXPECT_EQ(dm.qrLogo.SQL(), DM->sqlLogo.SQL());
    EXPECT_EQ(dm.SQLLOGO.SQL(), DM->sqlLogo.SQL());
    EXPECT_EQ(dm.cdsLogo.CommandText(), DM->sqlLogo.SQL());
    EXPECT_EQ(dm.qryA.SQL(), QStringLiteral("select * from SALVAR_A"));

    TFDConnection outra;
    dm.setConexao(&outra);
    for (TFDQuery* q : dm.consultas())
        EXPECT_EQ(q->Connection(), &outra) << q->Name().toStdString();
}

TEST_F(TdmBaseTest, AuxiliaryQueriesOpenOnTheModulesConnectionWhereverTheyPoint)
{
    TdmTeste dm;
    TFDConnection outra;
    for (TFDQuery* q : {&dm.sqlAux, &dm.sqlValida, &dm.sqlBusca, &dm.sqlAtualiza, &dm.sqlPGE}) {
        SCOPED_TRACE(q->Name().toStdString());
        q->setConnection(&outra);
        q->setSQL(QStringLiteral("select 1 as UM from RDB$DATABASE"));
        q->Open();
        EXPECT_EQ(q->Connection(), &DM->Conexao);
        EXPECT_EQ(q->FieldByName(QStringLiteral("UM")).AsInteger(), 1);
        EXPECT_TRUE(q->CachedUpdates());
        q->Close();
    }
}

TEST_F(TdmBaseTest, GerarPgeAsksGenPkForTheTrimmedUpperCaseName)
{
    conn().ExecSQL(QStringLiteral("create sequence GEN_ITENS"));
    conn().ExecSQL(QStringLiteral("create sequence \"GEN_O'BRIEN\""));
    TdmBase dm;
    struct Caso {
        const char* tabela;
        const char* gerador; // nullptr: no generator
    };
    const std::vector<Caso> casos = {
        {" itens ", "GEN_ITENS"},
        {"ITENS", "GEN_ITENS"},
        {"o'brien", "\"GEN_O'BRIEN\""}, // the quote travels as data
        {"nao_existe", nullptr},
        {"itens', 1) union all select 42 from rdb$database --", nullptr},
        {"", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        const Variant id = dm.Gerar_PGE(QString::fromUtf8(c.tabela));
        if (!c.gerador) {
            EXPECT_EQ(id.toInt64(), -1);
            continue;
        }
        const qint64 atual = conn()
                                 .ExecSQLScalar(QStringLiteral("select gen_id(%1, 0) from RDB$DATABASE")
                                                    .arg(QString::fromUtf8(c.gerador)))
                                 .toInt64();
        EXPECT_EQ(id.toInt64(), atual);
        EXPECT_GT(atual, 0);
    }
}

TEST_F(TdmBaseTest, GenPkGivesAsManyConsecutiveKeysAsAsked)
{
    conn().ExecSQL(QStringLiteral("create sequence GEN_LOTE"));
    TFDQuery q(&conn());
    q.setSQL(QStringLiteral("select ID from GEN_PK(:TABELA, :QTD)"));
    q.ParamByName(QStringLiteral("TABELA")).setAsString(QStringLiteral("LOTE"));
    q.ParamByName(QStringLiteral("QTD")).setAsInteger(3);
    q.Open();
    std::vector<qint64> ids;
    for (q.First(); !q.Eof(); q.Next())
        ids.push_back(q.FieldByName(QStringLiteral("ID")).AsLargeInt());
    EXPECT_EQ(ids, (std::vector<qint64>{1, 2, 3}));
}

TEST(TdmBaseSemDM, HasNoConnectionAndGerarPgeFails)
{
    TestInstalacao inst(QStringLiteral("2026"), false);
    ASSERT_EQ(DM, nullptr);
    TdmBase dm;
    EXPECT_EQ(dm.Conexao(), nullptr);
    EXPECT_EQ(dm.Gerar_PGE(QStringLiteral("ITENS")).toInt64(), -1);
    EXPECT_TRUE(dm.Kwim_Login().isEmpty());
}

TEST_F(TdmBaseTest, SalvarStoresEveryDatasetInOneTransaction)
{
    TdmTeste dm;
    const std::vector<DataPacket> dados = {pacote(dm.cdsA, {{1, "um"}, {2, "dois"}}), pacote(dm.cdsB, {{7, "sete"}})};
    DataPacket retorno;
    ASSERT_TRUE(dm._Salvar({QStringLiteral("cdsA"), QStringLiteral("CDSB")}, dados, retorno));
    EXPECT_EQ(linhas(QStringLiteral("SALVAR_A")), 2);
    EXPECT_EQ(linhas(QStringLiteral("SALVAR_B")), 1);
    EXPECT_EQ(retorno.rows.size(), 2u);
    for (const auto& r : retorno.rows)
        EXPECT_EQ(r.rowState, 0); // applied: no change log left
    EXPECT_FALSE(dm.cdsA.Active());
    EXPECT_FALSE(dm.cdsB.Active());
    EXPECT_FALSE(conn().InTransaction());
}

TEST_F(TdmBaseTest, SalvarRollsBackEverythingWhenOneDatasetFails)
{
    conn().ExecSQL(QStringLiteral("insert into SALVAR_B values (7, 'sete')"));
    TdmTeste dm;
    // The second packet repeats the key the table already holds.
    const std::vector<DataPacket> dados = {pacote(dm.cdsA, {{1, "um"}}), pacote(dm.cdsB, {{7, "outro sete"}})};
    DataPacket retorno;
    EXPECT_FALSE(dm._Salvar({QStringLiteral("cdsA"), QStringLiteral("cdsB")}, dados, retorno));
    EXPECT_EQ(linhas(QStringLiteral("SALVAR_A")), 0);
    EXPECT_EQ(linhas(QStringLiteral("SALVAR_B")), 1);
    EXPECT_TRUE(retorno.fields.empty());
    EXPECT_FALSE(dm.cdsA.Active());
    EXPECT_FALSE(dm.cdsB.Active());
    EXPECT_FALSE(conn().InTransaction());
}

TEST_F(TdmBaseTest, SalvarRefusesBadArgumentsWithoutRaising)
{
    TdmTeste dm;
    const DataPacket a = pacote(dm.cdsA, {{1, "um"}});
    DataPacket retorno;
    EXPECT_FALSE(dm._Salvar({QStringLiteral("cdsNenhum")}, {a}, retorno));
    EXPECT_FALSE(dm._Salvar({QStringLiteral("cdsA"), QStringLiteral("cdsB")}, {a}, retorno));
    EXPECT_FALSE(dm._Salvar({QStringLiteral("qryA")}, {a}, retorno)); // a query is not a client dataset
    EXPECT_FALSE(dm._Salvar({}, {}, retorno));
    EXPECT_EQ(linhas(QStringLiteral("SALVAR_A")), 0);
}

TEST(TdmBaseMensagens, TratarErroBaseAddsEachTextOnce)
{
    struct Caso {
        std::vector<const char*> erros;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {{"Falhou"}, "Falhou"},
        {{"Falhou", "Falhou"}, "Falhou"},
        {{"Falhou", "Outra"}, "Falhou\r\rOutra"},
        {{"Falhou", "Outra", "Falhou"}, "Falhou\r\rOutra"},
        {{"Operation aborted"}, "Operação Cancelada"},
        {{"Operation aborted", "Operação Cancelada"}, "Operação Cancelada"},
        {{"   ", ""}, ""},
        {{"Falhou", "  "}, "Falhou"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        TdmBase dm;
        for (const char* e : c.erros)
            dm.Tratar_Erro_Base(QString::fromUtf8(e));
        EXPECT_EQ(dm.MsgErro, QString::fromUtf8(c.esperado));
    }
}

TEST(TdmBaseMensagens, LimparMsgsClearsTheMessageAndFocusTexts)
{
    TdmBase dm;
    for (QString* t : {&dm.MsgSucesso, &dm.MsgErro, &dm.MsgPergunta, &dm.ComponenteFocus, &dm.ComponenteClick,
                       &dm.TabFocus, &dm.TabFocus2})
        *t = QStringLiteral("x");
    dm.LimparMsgs();
    for (QString* t : {&dm.MsgSucesso, &dm.MsgErro, &dm.MsgPergunta, &dm.ComponenteFocus, &dm.ComponenteClick,
                       &dm.TabFocus, &dm.TabFocus2})
        EXPECT_TRUE(t->isEmpty());
}

TEST(TdmBaseFormato, FormataComMascaraUsesTheBrazilianSettings)
{
    struct Caso {
        const char* mascara;
        Variant valor;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {"0.00", 9876.5, "9.876,50"},
        {"0.00", -9876.5, "-9.876,50"},
        {"0.00", Variant(), "0,00"},
        {"0.00", QString(), "0,00"},
        {"0.00", qint64(1234567), "1.234.567,00"},
        {"0.0000", *Decimal::parse(u"922337203685477.5807"), "922.337.203.685.477,5807"},
        {"0.00", *Decimal::parse(u"0.005"), "0,01"},
        {"0", QStringLiteral("12,6"), "13"},
    };
    TdmBase dm;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(dm.FormataComMascara(QString::fromUtf8(c.mascara), c.valor), QString::fromUtf8(c.esperado));
    }
}

} // namespace TdmBaseTest_

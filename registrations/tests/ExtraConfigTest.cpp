#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmExtraConfig.h"

#include <gtest/gtest.h>

namespace ExtraConfigTest_ {

const QString kTipo01 = QStringLiteral("01 – Depósitos e Consignações");
const QString kTipo02 = QStringLiteral("02 – Débitos de Tesouraria");
const QString kTipo04 = QStringLiteral("04 – Transferências Financeiras");
const QString kTipo99 = QStringLiteral("99 – Outros");

class Base {
public:
    explicit Base(const QStringList& linhas, int ano = 2026) : m_ano(ano), m_inst(QString::number(ano), false)
    {
        QStringList todas{QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '%1')")
                              .arg(ano)};
        todas << linhas;
        m_inst.Executa(QString::number(ano), todas);
        m_inst.CriaDM();
    }
    void anterior(const QStringList& linhas)
    {
        const QString ano = QString::number(m_ano - 1);
        m_inst.CriaBase(ano);
        m_inst.Executa(ano, linhas);
    }
    // Keys well above the table's generator, as the suite keeps them.
    static QString tipo(int pk, int codigo, int codtipo, int sub, const char* desd, const char* tce = "NULL")
    {
        return QStringLiteral("INSERT INTO TIPO_EXTRA (PK_TIPO_EXTRA, CODIGO, CODTIPO, CODSUBTIPO, CODDESDSUBTIPO, "
                              "DESCR_SUBTIPO, CODIGO_TCE) VALUES (%1, %2, %3, %4, %5, 'DESCR %2', %6)")
            .arg(pk + 100000)
            .arg(codigo)
            .arg(codtipo)
            .arg(sub)
            .arg(QLatin1String(desd), QLatin1String(tce));
    }
    static QString extra(int empresa, int numero, const char* balco, const char* tipo = "NULL")
    {
        return QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, DB, BALCO, DESCRICAO, COD_TIPOEXTRA) VALUES "
                              "(%1, %2, -1, '%3', 'EXTRA %1/%2', %4)")
            .arg(numero)
            .arg(empresa)
            .arg(QLatin1String(balco), QLatin1String(tipo));
    }

private:
    int m_ano;
    TestInstalacao m_inst;
};

struct TiposExtra : ::testing::Test {
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    // A new row with type and subtype as the window types them.
    static void novo(TdmExtraConfig& dm, const QString& tipo, const QString& subtipo, const QString& desdobra = {})
    {
        dm.incluir();
        dm.mudaTipoExtra(tipo);
        dm.CdsSub.FieldByName("CODSUBTIPO").setAsString(subtipo);
        dm.verifica_SubTipoExtra(desdobra, tipo, subtipo);
        if (!desdobra.isEmpty())
            dm.CdsSub.FieldByName("CODDESDSUBTIPO").setAsString(desdobra);
        dm.camposTipoExtra.tipo = tipo;
        dm.camposTipoExtra.subtipo = subtipo;
        dm.camposTipoExtra.desdobra = dm.CdsSub.FieldByName("CODDESDSUBTIPO").AsString();
    }
    static void grava(TdmExtraConfig& dm)
    {
        dm.salvaTipoExtra();
        ASSERT_EQ(dm.Erros, 0);
        DM->Conexao.Commit();
    }
};

TEST_F(TiposExtra, TheTypesOfAnExercise)
{
    EXPECT_EQ(TdmExtraConfig::TiposExtra(2018), (QStringList{kTipo01, kTipo02, "03 – Ativo Realizável", kTipo04,
                                                             kTipo99}));
    EXPECT_EQ(TdmExtraConfig::TiposExtra(2019).at(4),
              "05 – Valores Disponibilizados em Conta Única do Tesouro Municipal");
}

TEST_F(TiposExtra, TheSubtypeDescriptions)
{
    struct Caso {
        QString tipo;
        const char* subtipo;
        const char* atual;
        QString esperado;
    };
    const Caso casos[] = {
        {kTipo01, "1", "", "INSS"},
        {kTipo01, "04", "", "ISSQN"},
        {kTipo01, "0001", "X", ""}, // four digits are compared as typed
        {kTipo01, "5", "X", ""},
        {kTipo02, "1", "", "ARO"},
        {"03 – Ativo Realizável", "2", "", "Salário-maternidade"},
        {kTipo04, "1", "", "Repasse à Câmara"},
        {kTipo04, "8", "", "Outros Aportes Previdenciários para o RPPS"},
        {kTipo04, "9", "X", ""},
        {"05 – Valores Disponibilizados em Conta Única do Tesouro Municipal", "1", "MINHA", "MINHA"},
        {kTipo99, "1", "MINHA", "MINHA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo.toStdString() + " " + c.subtipo);
        EXPECT_EQ(TdmExtraConfig::DescricaoSubTipo(c.tipo, c.subtipo, c.atual), c.esperado);
    }
}

TEST_F(TiposExtra, NumbersAndProposals)
{
    Base base({});
    TdmExtraConfig dm;
    // The first classification of an empty table is number 0; a type
    // without classifications proposes no subtype, nor a breakdown.
    novo(dm, kTipo01, "1");
    EXPECT_EQ(dm.CdsSub.FieldByName("CODIGO").AsString(), "0");
    EXPECT_EQ(dm.CdsSub.FieldByName("DESCR_SUBTIPO").AsString(), "INSS");
    EXPECT_TRUE(dm.CdsSub.FieldByName("CODDESDSUBTIPO").IsNull());
    dm.CdsSub.Cancel();
    dm.incluir();
    dm.mudaTipoExtra(kTipo01);
    EXPECT_TRUE(dm.CdsSub.FieldByName("CODSUBTIPO").IsNull());
    dm.CdsSub.Cancel();

    DM->Conexao.ExecSQL(Base::tipo(1, 4, 1, 1, "NULL"));
    DM->Conexao.ExecSQL(Base::tipo(2, 7, 4, 2, "3"));
    struct Caso {
        QString tipo;
        const char* subtipo;
        const char* codigo, *proximoSub, *desdobra;
    };
    // Next number 8; next subtype of the type; breakdown of those that take one.
    for (const Caso& c : {Caso{kTipo01, "1", "8", "2", "1"}, Caso{kTipo04, "2", "8", "3", "4"},
                          Caso{kTipo04, "3", "8", "3", "0"}, Caso{kTipo02, "1", "8", "", "0"},
                          Caso{kTipo01, "0001", "8", "2", "0"}}) {
        SCOPED_TRACE(c.tipo.toStdString() + " " + c.subtipo);
        dm.incluir();
        dm.mudaTipoExtra(c.tipo);
        EXPECT_EQ(dm.CdsSub.FieldByName("CODIGO").AsString(), c.codigo);
        EXPECT_EQ(dm.CdsSub.FieldByName("CODSUBTIPO").AsString(), c.proximoSub);
        dm.CdsSub.FieldByName("CODSUBTIPO").setAsString(c.subtipo);
        dm.verifica_SubTipoExtra(QString(), c.tipo, c.subtipo);
        EXPECT_EQ(dm.CdsSub.FieldByName("CODDESDSUBTIPO").AsString(), c.desdobra);
        dm.CdsSub.Cancel();
    }
}

TEST_F(TiposExtra, TheChecksBeforeSaving)
{
    Base base({Base::extra(1, 10, "218810101"), Base::extra(1, 11, "218810102")});
    TdmExtraConfig dm;
    struct Caso {
        QString tipo;
        QString subtipo;
        QString desdobra;
        const char* erro;
        const char* foco;
    };
    const Caso casos[] = {
        {"", "1", "", "Selecione o Tipo de Lançamento!!!", "CbTipo"},
        {kTipo01, " ", "", "Informe o Código do SubTipo!!!", "SubTipo"},
        {kTipo01, "0", "", "O Códido do SubTipo do Lançamento Extra não pode ser ZERO.", "SubTipo"},
        {kTipo02, "1", "3", "Não pode ter Código do Desdobramento do SubTipo!!!", "Desdobra"},
        {kTipo02, "1", "0", "", ""},
        {kTipo01, "1", "", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo.toStdString() + " " + c.subtipo.toStdString() + " " + c.desdobra.toStdString());
        dm.incluir();
        dm.camposTipoExtra = {c.desdobra, c.tipo, c.subtipo, "10", 2026};
        EXPECT_EQ(dm.validaCamposTipoExtra(), QString::fromUtf8(c.erro).isEmpty());
        EXPECT_EQ(dm.MsgErro, QString::fromUtf8(c.erro));
        EXPECT_EQ(dm.ComponenteFocus, c.foco);
        dm.CdsSub.Cancel();
    }

    // The first 01/0001 without a breakdown is accepted, a second refused.
    novo(dm, kTipo01, "0001");
    dm.camposTipoExtra.desdobra.clear();
    ASSERT_TRUE(dm.validaCamposTipoExtra()) << dm.MsgErro.toStdString();
    grava(dm);
    novo(dm, kTipo01, "0001");
    dm.camposTipoExtra.desdobra.clear();
    EXPECT_FALSE(dm.validaCamposTipoExtra());
    EXPECT_EQ(dm.MsgErro, "Informe o Código do Desdobramento do SubTipo!!!");
    dm.CdsSub.Cancel();
    // Altering the only one passes.
    dm.FazSQL();
    dm.alterarTipoExtra();
    dm.camposTipoExtra = {"", kTipo01, "1", "10", 2026};
    EXPECT_TRUE(dm.validaCamposTipoExtra()) << dm.MsgErro.toStdString();
    dm.CdsSub.Cancel();
}

TEST_F(TiposExtra, ABreakdownUsedByTheEntityOfTheAccountIsRefused)
{
    Base base({Base::tipo(1, 1, 1, 1, "1"), Base::tipo(2, 2, 1, 1, "2"), Base::extra(1, 10, "218810101", "1"),
               Base::extra(2, 20, "218810101", "2")});
    TdmExtraConfig dm;
    dm.incluir();
    dm.camposTipoExtra = {"1", kTipo01, "1", "10", 2026};
    EXPECT_FALSE(dm.validaCamposTipoExtra());
    EXPECT_EQ(dm.MsgErro, "Este código de Desdobramento já foi utilizado!\rCódigo indicado para utilização: \"3\"");
    EXPECT_EQ(dm.ComponenteFocus, "Desdobra");
    // Breakdown 2 is linked in entity 2 only, which has no account 10.
    dm.camposTipoExtra = {"2", kTipo01, "1", "10", 2026};
    EXPECT_TRUE(dm.validaCamposTipoExtra()) << dm.MsgErro.toStdString();
    dm.CdsSub.Cancel();
}

TEST_F(TiposExtra, ACourtCodeOfTwoClassificationsIsSavedWithAWarning)
{
    Base base({Base::tipo(1, 1, 2, 1, "0", "'1103'")});
    TdmExtraConfig dm;
    novo(dm, kTipo02, "2");
    dm.CdsSub.FieldByName("CODIGO_TCE").setAsString("1103");
    grava(dm);
    EXPECT_EQ(textos(), QStringList{"Cód. Extra( ou Cód. TCE) duplicada com Tipo/SubTipo/Desdobro diferente : 1103"});
    EXPECT_EQ(DM->Conexao.ExecSQLScalar("select count(*) from tipo_extra where codigo_tce = '1103'").toInt64(), 2);
    // The new row has a key of the table's own and its type's number.
    EXPECT_EQ(DM->Conexao.ExecSQLScalar("select codtipo from tipo_extra where codsubtipo = 2").toInt64(), 2);
    EXPECT_GT(DM->Conexao.ExecSQLScalar("select pk_tipo_extra from tipo_extra where codsubtipo = 2").toInt64(), 0);
}

TEST_F(TiposExtra, LinkingGivesEveryAccountOfTheNumberTheClassification)
{
    Base base({Base::tipo(1, 5, 2, 1, "0"), Base::extra(1, 10, "218810101"), Base::extra(2, 10, "218810101"),
               Base::extra(1, 11, "218810101")});
    TdmExtraConfig dm;
    dm.FazSQL();
    ASSERT_TRUE(dm.CdsSub.Locate("CODIGO", Variant(qint64(5))));
    EXPECT_TRUE(dm.gravaTipoExtra("10"));
    EXPECT_EQ(DM->Conexao.ExecSQLScalar("select list(empresa || ':' || coalesce(cod_tipoextra, 0), ',') from (select "
                                        "* from extra order by extra, empresa)")
                  .toString(),
              "1:5,2:5,1:0");
    // A text that is no number links nothing and changes no row.
    EXPECT_FALSE(dm.gravaTipoExtra("11 or 1=1"));
    EXPECT_EQ(DM->Conexao.ExecSQLScalar("select count(*) from extra where cod_tipoextra = 5").toInt64(), 2);
}

TEST_F(TiposExtra, TheAccountsOfAnEntityThisYearAndLast)
{
    Base base({Base::tipo(1, 5, 1, 1, "2"), Base::extra(1, 10, "218810101", "5"), Base::extra(2, 10, "218810101"),
               Base::extra(1, 12, "321100000"),
               "UPDATE TIPO_EXTRA SET DESCR_DESDOBRA = 'SERVIDORES', CODIGO_TCE = '1103' WHERE CODIGO = 5"});
    base.anterior({Base::extra(1, 30, "218810101"), Base::extra(3, 31, "218810101")});
    TdmExtraConfig dm;
    auto lista = [](TClientDataSet& c) {
        QStringList r;
        for (c.First(); !c.Eof(); c.Next())
            r << c.FieldByName("EMPRESA").AsString() + "/" + c.FieldByName("EXTRA").AsString();
        return r;
    };
    dm.filtraExtras("0001 - PREFEITURA");
    EXPECT_EQ(lista(dm.CdsExtra), QStringList{"1/10"});
    dm.CdsExtra.First();
    EXPECT_EQ(dm.CdsExtra.FieldByName("DESCRICAO_TIPO").AsString(), "DESCR 5 - SERVIDORES");
    EXPECT_EQ(dm.CdsExtra.FieldByName("CODIGO_TCE").AsString(), "1103");
    EXPECT_EQ(lista(dm.cdsExtraAnt), QStringList{"1/30"});
    dm.filtraExtras("");
    EXPECT_EQ(lista(dm.CdsExtra), (QStringList{"1/10", "2/10"}));
    EXPECT_EQ(lista(dm.cdsExtraAnt).size(), 2);
    // Last year found: nothing to warn of.
    dm.avisaAnoAnteriorAusente();
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join('|').toStdString();
}

TEST_F(TiposExtra, AMissingLastYearIsToldNowOrLater)
{
    Base base({Base::extra(1, 10, "218810101"), Base::extra(2, 10, "218810101")});
    TdmExtraConfig dm;
    // A listing told to keep quiet says nothing; the warning comes when asked for.
    dm.filtraExtras("0001 - PREFEITURA", false);
    EXPECT_EQ(dm.CdsExtra.RecordCount(), 1);
    EXPECT_FALSE(dm.cdsExtraAnt.Active());
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join('|').toStdString();
    dm.avisaAnoAnteriorAusente();
    // Any other listing tells it at once.
    dm.filtraExtras("");
    EXPECT_EQ(dm.CdsExtra.RecordCount(), 2);
    const auto calls = dialogos.Calls();
    ASSERT_EQ(calls.size(), 2u) << textos().join('|').toStdString();
    for (const auto& c : calls) {
        EXPECT_EQ(c.text, QStringLiteral("Não foi encontrada a Base de Dados referente ao Ano 2025 não foi encontrado!\rDIGITE MANUALMENTE!").replace(QLatin1Char('\r'), Quebra_Linha()));
        EXPECT_EQ(c.type, mtWarning);
    }
}

TEST_F(TiposExtra, TheSearchTakesTheTextAsItIs)
{
    Base base({Base::tipo(1, 1, 1, 1, "1"), Base::tipo(2, 2, 1, 2, "0"),
               "UPDATE TIPO_EXTRA SET DESCR_SUBTIPO = 'CAIXA D''AGUA' WHERE CODIGO = 2",
               "UPDATE TIPO_EXTRA SET DESCR_DESDOBRA = 'RETIDO' WHERE CODIGO = 1"});
    TdmExtraConfig dm;
    auto codigos = [&] {
        QStringList r;
        for (dm.CdsLoc.First(); !dm.CdsLoc.Eof(); dm.CdsLoc.Next())
            r << dm.CdsLoc.FieldByName("CODIGO").AsString();
        r.sort();
        return r;
    };
    dm.iniciaFormLocSubTipo();
    EXPECT_EQ(codigos(), (QStringList{"1", "2"}));
    struct Caso {
        const char* filtro;
        QStringList esperados;
    };
    for (const Caso& c : {Caso{"D'AGUA", {"2"}}, Caso{" RETIDO ", {"1"}}, Caso{"retido", {}},
                          Caso{"%", {}}, Caso{"", {"1", "2"}}}) {
        SCOPED_TRACE(c.filtro);
        dm.filtraSubTipoExtra(c.filtro);
        EXPECT_EQ(codigos(), c.esperados);
    }
    dm.filtraSubTipoExtra("AGUA");
    dm.selecionaTipoExtra();
    EXPECT_EQ(dm.CdsSub.FieldByName("CODIGO").AsString(), "2");
}

TEST_F(TiposExtra, DeletingIsAppliedInTheOpenTransaction)
{
    Base base({Base::tipo(1, 1, 1, 1, "1"), Base::tipo(2, 2, 1, 2, "0")});
    TdmExtraConfig dm;
    dm.FazSQL();
    ASSERT_TRUE(dm.CdsSub.Locate("CODIGO", Variant(qint64(2))));
    dm.excluirTipoExtra();
    EXPECT_EQ(dm.Erros, 0);
    ASSERT_TRUE(DM->Conexao.InTransaction());
    DM->Conexao.Commit();
    EXPECT_EQ(DM->Conexao.ExecSQLScalar("select list(codigo) from tipo_extra").toString(), "1");
}

} // namespace ExtraConfigTest_

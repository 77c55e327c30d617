#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "core/ui/TFrmPesquisar.h"
#include "core/ui/Tfrmpesquisa.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/ui/ScriptedDialogService.h"
#include "platform/testkit/Scopes.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>
#include <set>

namespace PesquisasTest_ {

// Codes 1002 are invalid; 1004 makes the check fail.
struct VerificacoesFalsas : IVerificacoesFonte {
    QStringList vistos;
    bool valida(const QString& c)
    {
        vistos << c;
        if (c == QLatin1String("1004"))
            throw Exception(QStringLiteral("regra indisponível"));
        return c != QLatin1String("1002") && c != QLatin1String("9");
    }
    bool VALIDA_IDUSO_FR(const QString& c) override { return valida(c); }
    bool VALIDA_GRUPO_FR(const QString& c) override { return valida(c); }
    bool VALIDA_CODIGO_FR(const QString& c) override { return valida(c); }
    bool VALIDA_FONRO_FR(const QString& c) override { return valida(c); }
};

void preparaBase(TestInstalacao& inst, const QString& uf, bool multibase)
{
    inst.Executa(inst.Ano(),
                 QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, EST, EMPRESA, MEXER) VALUES (1, 7, :EST, 3, '2026')"),
                 {Variant(uf)});
    QStringList sql = {
        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (1, 7, 'PREFEITURA MUNICIPAL')"),
        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (2, 7, 'PREVIDENCIA')"),
        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (3, 7, 'CAMARA MUNICIPAL')"),
        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (4, 7, 'FUNDO DE SAUDE')"),
        QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO) VALUES ('1001', 'RECURSOS LIVRES')"),
        QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO) VALUES ('1002', 'SAUDE VINCULADA')"),
        QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO) VALUES ('1003', 'EDUCACAO')"),
        QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO) VALUES ('1004', 'ASSISTENCIA')"),
        QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO) VALUES ('1', 'PRIMARIO')"),
        QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO) VALUES ('9', 'OUTROS')"),
        QStringLiteral("INSERT INTO FONTE_STN (FONTE_STN, DESCRICAO) VALUES ('500', 'LIVRES')"),
        QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, NOME) VALUES ('020100', 7, 'SECRETARIA DE SAUDE')"),
        QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, NOME) VALUES ('020200', 7, 'SECRETARIA DE EDUCACAO')"),
        QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, NOME) VALUES ('030100', 7, 'FUNDO DE SAUDE')"),
        QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, NOME) VALUES ('040100', 7, 'OBRAS')"),
        QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, NOME) VALUES ('020300', 8, 'SAUDE DE OUTRA BASE')"),
    };
    if (multibase)
        sql << QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)");
    inst.Executa(inst.Ano(), sql);
    inst.CriaDM();
    if (multibase)
        DM->CadCli->refreshConnection(7);
}

QStringList coluna(TDataSet& ds, const QString& campo)
{
    QStringList r;
    for (ds.First(); !ds.Eof(); ds.Next())
        r << ds.FieldByName(campo).AsString();
    ds.First();
    return r;
}

class Pesquisas : public ::testing::Test {
protected:
    void prepara(const QString& uf, bool multibase = false)
    {
        preparaBase(inst, uf, multibase);
        TPesquisaDados::DefineVerificacoes(&verificacoes);
    }
    void TearDown() override { TPesquisaDados::DefineVerificacoes(nullptr); }

    static void vaiPara(TDataSet& ds, const QString& campo, const QString& valor)
    {
        ASSERT_TRUE(ds.Locate(campo, Variant(valor)));
    }

    TestInstalacao inst{QStringLiteral("2026"), false};
    VerificacoesFalsas verificacoes;
};

void configuraFonro(TPesquisaDados& p)
{
    p.TABELA = QStringLiteral(" FONRO ");
    p.CAMPO = QStringLiteral("FONRO");
    p.MostraCampos = QStringLiteral(" FONRO AS CODIGO, DESCRICAO ");
}


// ---------------------------------------------------------------- statement texts

TEST(TPesquisaDadosTextos, TableAndAliasAreReadFromTheStatement)
{
    struct Caso {
        QString sql;
        QString tabela, alias;
        bool temAlias;
    };
    const std::vector<Caso> casos = {
        {QStringLiteral("SELECT  FONRO AS CODIGO, DESCRICAO  FROM FONRO"), "fonro", "t", false},
        {QStringLiteral("select a.* from FONGRUPO a\r\norder by a.FONGRUPO"), "fongrupo", "a", true},
        {QStringLiteral("select * from fonro where fonro > '1'"), "fonro", "t", false},
        {QStringLiteral("SELECT X\nFROM  TABCATEC   C WHERE C.CATEC = 1"), "tabcatec", "c", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql.toStdString());
        const auto ta = TPesquisaDados::LeTabelaEAlias(c.sql);
        EXPECT_EQ(ta.tabela, c.tabela);
        EXPECT_EQ(ta.alias, c.alias);
        EXPECT_EQ(ta.temAlias, c.temAlias);
    }
}

TEST(TPesquisaDadosTextos, ValidityStatementGetsTheColumnAndTheAlias)
{
    struct Caso {
        QString sql;
        QString base;
    };
    const std::vector<Caso> casos = {
        {QStringLiteral("SELECT * FROM FONRO"), "select t.*, CAST(NULL AS VARCHAR(1)) AS VALIDO from fonro t"},
        {QStringLiteral("SELECT  FONRO AS CODIGO, DESCRICAO  FROM FONRO"),
         "select fonro as codigo, descricao, CAST(NULL AS VARCHAR(1)) AS VALIDO from fonro t"},
        {QStringLiteral("select a.* from fongrupo a order by a.fongrupo"),
         "select a.*, CAST(NULL AS VARCHAR(1)) AS VALIDO from fongrupo a order by a.fongrupo"},
        {QStringLiteral("select fonro.fonro, count(*) from fonro group by fonro.fonro"),
         "select t.fonro, count(*), CAST(NULL AS VARCHAR(1)) AS VALIDO from fonro t group by t.fonro"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql.toStdString());
        EXPECT_EQ(TPesquisaDados::ComandoBaseValidade(c.sql, TPesquisaDados::LeTabelaEAlias(c.sql)), c.base);
    }
    for (const char* t : {"foninduso", "fongrupo", "foncodigo", "fonro", "fonte_stn"})
        EXPECT_TRUE(TPesquisaDados::EhTabelaValidade(QString::fromLatin1(t))) << t;
    EXPECT_FALSE(TPesquisaDados::EhTabelaValidade(QStringLiteral("FONRO")));
    EXPECT_FALSE(TPesquisaDados::EhTabelaValidade(QStringLiteral("tabunidade")));
}

// ---------------------------------------------------------------- code-table picker

TEST_F(Pesquisas, FundingSourceCodesGetAHiddenValidityColumn)
{
    prepara(QStringLiteral("MG"));
    TPesquisaDados p;
    configuraFonro(p);
    p.AoMostrar();

    EXPECT_TRUE(p.ValidadeConfigurada());
    EXPECT_EQ(p.TABELA, QStringLiteral("fonro"));
    EXPECT_EQ(p.Titulo, QStringLiteral("  PESQUISA FONTE DE RECURSO: DETALHAMENTO"));
    const TField* valido = p.query1.FindField(QStringLiteral("VALIDO"));
    ASSERT_NE(valido, nullptr);
    EXPECT_FALSE(valido->Visible());
    EXPECT_EQ(p.query1.ChangeCount(), 0);
    // Every code is checked, in order, by its first column; a failing check
    // leaves the row's validity empty.
    EXPECT_EQ(verificacoes.vistos, (QStringList{"1001", "1002", "1003", "1004"}));
    EXPECT_EQ(coluna(p.query1, QStringLiteral("VALIDO")), (QStringList{"1", "0", "1", ""}));

    // MG: the box is hidden and the list shows every code.
    EXPECT_FALSE(p.SomenteValidosVisivel());
    EXPECT_EQ(p.query1.RecordCount(), 4);

    vaiPara(p.query1, QStringLiteral("CODIGO"), QStringLiteral("1002"));
    EXPECT_FALSE(p.PodeConfirmar());
    EXPECT_FALSE(p.ConfirmaPelaGrade());
    vaiPara(p.query1, QStringLiteral("CODIGO"), QStringLiteral("1004"));
    EXPECT_FALSE(p.ConfirmaPelaGrade());
    vaiPara(p.query1, QStringLiteral("CODIGO"), QStringLiteral("1003"));
    EXPECT_TRUE(p.PodeConfirmar());
    EXPECT_TRUE(p.ConfirmaPelaGrade());

    // After a search only the valid codes are listed, even with the box hidden.
    p.Pesquisar(QString(), QString());
    EXPECT_EQ(coluna(p.query1, QStringLiteral("CODIGO")), (QStringList{"1001", "1003"}));
    EXPECT_TRUE(p.SomenteValidos());
    EXPECT_FALSE(p.SomenteValidosVisivel());
}

TEST_F(Pesquisas, SearchByNameOrCodePassesTheTypedTextAsAParameter)
{
    prepara(QStringLiteral("MG"));
    TPesquisaDados p;
    p.TABELA = QStringLiteral("FONRO");
    p.CAMPO = QStringLiteral("FONRO, DESCRICAO");
    p.AoMostrar();
    EXPECT_EQ(coluna(p.query1, QStringLiteral("FONRO")), (QStringList{"1001", "1002", "1003", "1004"}));

    // A list in CAMPO gives way to the description column.
    p.Pesquisar(QString(), QStringLiteral("edu"));
    EXPECT_EQ(p.CAMPO, QStringLiteral("DESCRICAO"));
    EXPECT_EQ(coluna(p.query1, QStringLiteral("FONRO")), (QStringList{"1003"}));

    p.Pesquisar(QStringLiteral("1.001"), QString());
    EXPECT_EQ(coluna(p.query1, QStringLiteral("FONRO")), (QStringList{"1001"}));

    p.Pesquisar(QString(), QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(p.query1.RecordCount(), 0);
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM FONRO")).toInt64(), 4);
}

TEST(PesquisasEstados, StatesDecideTheOnlyValidBox)
{
    struct Caso {
        const char* uf;
        bool visivel;
        bool marcado;
        int linhas;
    };
    const std::vector<Caso> casos = {
        {"MT", true, true, 2}, {"PB", true, true, 2}, {"MA", true, true, 2}, {"RR", true, true, 2},
        {"RS", false, false, 4}, {"MG", false, true, 4}};
    VerificacoesFalsas verificacoes;
    TPesquisaDados::DefineVerificacoes(&verificacoes);
    const ScopeExit volta([] { TPesquisaDados::DefineVerificacoes(nullptr); });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.uf);
        TestInstalacao inst{QStringLiteral("2026"), false};
        preparaBase(inst, QString::fromLatin1(c.uf), false);
        TPesquisaDados p;
        configuraFonro(p);
        p.AoMostrar();
        EXPECT_EQ(p.SomenteValidosVisivel(), c.visivel);
        EXPECT_EQ(p.SomenteValidos(), c.marcado);
        EXPECT_EQ(p.query1.RecordCount(), c.linhas);
    }
}

TEST_F(Pesquisas, InvalidRowsAreRedWhileTheBoxIsShown)
{
    prepara(QStringLiteral("MT"));
    Tfrmpesquisa f;
    configuraFonro(f);
    f.show();
    EXPECT_TRUE(f.chkSomenteValidos->isVisible());
    EXPECT_TRUE(f.chkSomenteValidos->isChecked());
    EXPECT_EQ(f.Grade->model()->rowCount(), 2);
    // The validity column is not a grid column.
    EXPECT_EQ(f.Grade->model()->columnCount(), 2);

    f.chkSomenteValidos->setChecked(false);
    ASSERT_EQ(f.Grade->model()->rowCount(), 4);
    QAbstractItemModel* m = f.Grade->model();
    EXPECT_EQ(m->data(m->index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(m->data(m->index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(m->data(m->index(3, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(m->data(m->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(0xEF, 0xEF, 0xE6));
    EXPECT_EQ(m->data(m->index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(0xF7, 0xF7, 0xEF));

    // An invalid code: no double click, no button.
    f.Grade->setCurrentIndex(m->index(1, 0));
    EXPECT_EQ(f.query1.FieldByName(QStringLiteral("CODIGO")).AsString(), QStringLiteral("1002"));
    EXPECT_FALSE(f.btnConfirmar->isEnabled());
    emit f.Grade->doubleClicked(m->index(1, 0));
    EXPECT_TRUE(f.isVisible());

    f.Grade->setCurrentIndex(m->index(2, 1));
    EXPECT_TRUE(f.btnConfirmar->isEnabled());
    emit f.Grade->doubleClicked(m->index(2, 1));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.query1.FieldByName(QStringLiteral("CODIGO")).AsString(), QStringLiteral("1003"));
}

TEST_F(Pesquisas, StatisticsOfficeSourcesAreAllValidAndStayListed)
{
    prepara(QStringLiteral("MT"));
    TPesquisaDados p;
    p.TABELA = QStringLiteral("fonte_stn");
    p.CAMPO = QStringLiteral("FONTE_STN");
    p.AoMostrar();
    EXPECT_EQ(coluna(p.query1, QStringLiteral("VALIDO")), (QStringList{"1"}));
    EXPECT_TRUE(p.SomenteValidos());
    EXPECT_EQ(p.query1.RecordCount(), 1);
    EXPECT_TRUE(verificacoes.vistos.isEmpty());
}

TEST_F(Pesquisas, CallersTableAndColumnMustBeRealNames)
{
    prepara(QStringLiteral("MG"));
    struct Caso {
        QString tabela, campo;
    };
    const std::vector<Caso> casos = {
        {QStringLiteral("FONRO; DELETE FROM FONRO"), QStringLiteral("FONRO")},
        {QStringLiteral("NAO_EXISTE"), QStringLiteral("FONRO")},
        {QStringLiteral("FONRO"), QStringLiteral("FONRO) --")},
        {QStringLiteral("FONRO"), QStringLiteral("NAO_EXISTE")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela.toStdString() + " / " + c.campo.toStdString());
        TPesquisaDados p;
        p.TABELA = c.tabela;
        p.CAMPO = c.campo;
        EXPECT_THROW(p.AoMostrar(), Exception);
    }
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM FONRO")).toInt64(), 4);
}

TEST_F(Pesquisas, AReusedPickerStartsWithAnEmptyConfiguration)
{
    prepara(QStringLiteral("MG"));
    Tfrmpesquisa f;
    configuraFonro(f);
    f.Filtro = QStringLiteral("FONRO > '1001'");
    f.Tag = 8;
    f.show();
    EXPECT_EQ(coluna(f.query1, QStringLiteral("CODIGO")), (QStringList{"1002", "1003", "1004"}));
    f.edNome->setText(QStringLiteral("abc"));
    f.reject();
    EXPECT_TRUE(f.TABELA.isEmpty());
    EXPECT_TRUE(f.CAMPO.isEmpty());
    EXPECT_TRUE(f.MostraCampos.isEmpty());
    EXPECT_TRUE(f.Filtro.isEmpty());
    EXPECT_EQ(f.Tag, 0);
    EXPECT_TRUE(f.edNome->text().isEmpty());
    EXPECT_EQ(f.Titulo, TPesquisaDados::TituloPadrao());
    EXPECT_EQ(f.PnTitulo->text(), TPesquisaDados::TituloPadrao());

    f.TABELA = QStringLiteral("FONINDUSO");
    f.CAMPO = QStringLiteral("FONINDUSO");
    f.show();
    EXPECT_EQ(f.Titulo, QStringLiteral("  PESQUISA FONTE DE RECURSO: INDICADOR DE USO"));
    EXPECT_EQ(coluna(f.query1, QStringLiteral("FONINDUSO")), (QStringList{"1", "9"}));
    EXPECT_EQ(coluna(f.query1, QStringLiteral("VALIDO")), (QStringList{"1", "0"}));
    f.reject();
}

TEST_F(Pesquisas, OtherTablesAreSearchedByTheirNameColumn)
{
    prepara(QStringLiteral("MG"));
    TPesquisaDados p;
    p.TABELA = QStringLiteral("TABEMPRESA");
    p.CAMPO = QStringLiteral("NOME");
    p.AoMostrar();
    EXPECT_FALSE(p.ValidadeConfigurada());
    EXPECT_EQ(p.query1.RecordCount(), 4);
    EXPECT_TRUE(p.PodeConfirmar());
    EXPECT_FALSE(p.ConfirmaPelaGrade());

    p.Pesquisar(QString(), QStringLiteral("MUNICIPAL"));
    EXPECT_EQ(coluna(p.query1, QStringLiteral("NOME")),
              (QStringList{"CAMARA MUNICIPAL", "PREFEITURA MUNICIPAL"}));
    // Case as typed.
    p.Pesquisar(QString(), QStringLiteral("municipal"));
    EXPECT_EQ(p.query1.RecordCount(), 0);
    p.Pesquisar(QString(), QString());
    EXPECT_EQ(p.query1.RecordCount(), 4);

    TPesquisaDados lista;
    lista.TABELA = QStringLiteral("TABEMPRESA");
    lista.MostraCampos = QStringLiteral("EMPRESA, NOME");
    lista.query1.setSQL(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA"));
    lista.AoMostrar();
    lista.Pesquisar(QString(), QStringLiteral("fundo"));
    EXPECT_EQ(lista.CAMPO, QStringLiteral("NOME"));
    EXPECT_EQ(lista.query1.RecordCount(), 0);
    lista.Pesquisar(QString(), QStringLiteral("FUNDO"));
    EXPECT_EQ(coluna(lista.query1, QStringLiteral("EMPRESA")), (QStringList{"4"}));
}

// ---------------------------------------------------------------- budget units

TEST_F(Pesquisas, BudgetUnitsOfTheClientBase)
{
    prepara(QStringLiteral("MG"), true);
    TPesquisaDados p;
    p.TABELA = QStringLiteral("tabunidade");
    p.AoMostrar();
    EXPECT_EQ(p.Titulo, QStringLiteral("  PESQUISA LOCAIS"));
    EXPECT_EQ(p.query1.RecordCount(), 4);
    ASSERT_NE(p.query1.FindField(QStringLiteral("NOME_UNIDADE")), nullptr);

    struct Caso {
        QString codigo, nome;
        QStringList unidades;
    };
    const std::vector<Caso> casos = {
        {QStringLiteral("02"), QStringLiteral("SAUDE"), {"020100", "020200", "030100"}},
        {QStringLiteral("02"), QString(), {"020100", "020200"}},
        {QString(), QStringLiteral("SAUDE"), {"020100", "030100"}},
        {QString(), QStringLiteral("saude"), {}},
        {QString(), QString(), {"020100", "020200", "030100", "040100"}},
        {QStringLiteral("0'2"), QString(), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString() + " / " + c.nome.toStdString());
        p.Pesquisar(c.codigo, c.nome);
        EXPECT_TRUE(p.OcultaPrimeiraColuna());
        EXPECT_EQ(coluna(p.query1, QStringLiteral("CODLO")), c.unidades);
    }
    ASSERT_NE(p.query1.FindField(QStringLiteral("DESCRICAO")), nullptr);
}

TEST_F(Pesquisas, BudgetUnitsOfASingleBaseDatabaseAreListed)
{
    prepara(QStringLiteral("MG"));
    ASSERT_EQ(DM->CadCli->DB(), -1);
    TPesquisaDados p;
    p.TABELA = QStringLiteral("tabunidade");
    p.FControleUser = true;
    p.AoMostrar();
    EXPECT_FALSE(p.query1.Active());
    p.Pesquisar(QStringLiteral("02"), QString());
    EXPECT_EQ(coluna(p.query1, QStringLiteral("CODLO")), (QStringList{"020100", "020200", "020300"}));
}

// ---------------------------------------------------------------- entity picker

TEST_F(Pesquisas, EntityPickerOpensOnTheClientsEntityAndJumpsByInitial)
{
    prepara(QStringLiteral("MG"));
    TFrmPesquisaEmpresa f;
    f.show();
    EXPECT_EQ(f.windowTitle(), Versao_Sistema(QStringLiteral("Contas")));
    EXPECT_EQ(f.PnTitulo->text(), QStringLiteral("   PESQUISA DE ENTIDADES"));
    EXPECT_EQ(f.cdsLocEmpresa.FieldByName(QStringLiteral("EMPRESA")).AsInteger(), 3);
    EXPECT_EQ(f.Grade->currentIndex().row(), 0); // CAMARA comes first by name

    QKeyEvent p(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
    QApplication::sendEvent(f.Grade, &p);
    EXPECT_EQ(f.cdsLocEmpresa.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("PREFEITURA MUNICIPAL"));
    EXPECT_EQ(f.Grade->currentIndex().row(), 2);

    f.OrdenaPor(QStringLiteral("EMPRESA"));
    EXPECT_EQ(f.cdsLocEmpresa.FieldByName(QStringLiteral("EMPRESA")).AsInteger(), 1);

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.Grade, &enter);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(f.isVisible());
}

// ---------------------------------------------------------------- grid search

TEST_F(Pesquisas, GridSearchFiltersByTheChosenColumn)
{
    prepara(QStringLiteral("MG"));
    TFrmPesquisar f;
    f.VarPesqSQL = QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA");
    f.show();
    EXPECT_EQ(f.VarCampoFiltro, QStringLiteral("EMPRESA"));
    EXPECT_EQ(TPesquisarDados::TipoCampoFiltro(), QStringLiteral("I"));
    EXPECT_EQ(f.lblPesquisar->text(), QStringLiteral("Pesquisando por EMPRESA"));

    ScriptedDialogService dialogos;
    {
        DialogServiceScope escopo(dialogos);
        f.edFiltro->setText(QStringLiteral("12a"));
    }
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].text,
              QStringLiteral("A Pesquisa por EMPRESA aceita somente números! Clique na coluna que deseja pesquisar !"));
    EXPECT_EQ(f.cdsPesquisa.RecordCount(), 4);

    f.edFiltro->setText(QStringLiteral("3"));
    EXPECT_EQ(coluna(f.cdsPesquisa, QStringLiteral("NOME")), (QStringList{"CAMARA MUNICIPAL"}));
    f.edFiltro->setText(QStringLiteral("12"));
    EXPECT_EQ(f.cdsPesquisa.RecordCount(), 0);
    f.edFiltro->setText(QString());

    emit f.Grade->pressed(f.Grade->model()->index(0, 1));
    EXPECT_EQ(f.VarCampoFiltro, QStringLiteral("NOME"));
    EXPECT_EQ(TPesquisarDados::TipoCampoFiltro(), QStringLiteral("S"));
    f.edFiltro->setText(QStringLiteral("MUNI"));
    EXPECT_EQ(coluna(f.cdsPesquisa, QStringLiteral("EMPRESA")), (QStringList{"1", "3"}));
    // The column stays chosen while the list refilters.
    f.edFiltro->setText(QStringLiteral("MUNICIPAL"));
    EXPECT_EQ(f.VarCampoFiltro, QStringLiteral("NOME"));
    f.edFiltro->setText(QStringLiteral("D'AGUA"));
    EXPECT_EQ(f.cdsPesquisa.RecordCount(), 0);
    f.edFiltro->setText(QString());
    EXPECT_EQ(f.cdsPesquisa.RecordCount(), 4);
}

TEST_F(Pesquisas, GridSearchKeepsAColumnTheCallerChose)
{
    prepara(QStringLiteral("MG"));
    const ScopeExit volta([antes = TPesquisarDados::TipoCampoFiltro()] { TPesquisarDados::DefineTipoCampoFiltro(antes); });
    TPesquisarDados::DefineTipoCampoFiltro(QStringLiteral("I"));
    TFrmPesquisar f;
    f.VarPesqSQL = QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA");
    f.VarCampoFiltro = QStringLiteral("NOME");
    f.show();
    EXPECT_EQ(f.VarCampoFiltro, QStringLiteral("NOME"));
    EXPECT_EQ(TPesquisarDados::TipoCampoFiltro(), QStringLiteral("S"));
    f.edFiltro->setText(QStringLiteral("SAUDE"));
    EXPECT_EQ(coluna(f.cdsPesquisa, QStringLiteral("EMPRESA")), (QStringList{"4"}));
}

} // namespace PesquisasTest_

#include "DigitaGrade.h"
#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/ini/TIniFile.h"
#include "platform/os/RecordingShell.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmContaBancaria.h"
#include "registrations/TdmExtraConfig.h"
#include "registrations/TdmUnidMedida.h"
#include "registrations/TdmUnidade.h"
#include "registrations/ui/TFrmCadTipoExtra.h"
#include "registrations/ui/TFrmExtraConfig.h"
#include "registrations/ui/TFrmUnidMedida.h"
#include "registrations/ui/TGradeCadastro.h"
#include "registrations/ui/Tfrm_contabancaria.h"
#include "registrations/ui/Tfrm_unidadeorcamentaria.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace CodigosTribunalJanelasTest_ {

using namespace DigitaGrade_;

class Base {
public:
    explicit Base(int ano, const QStringList& linhas) : m_ano(ano), m_inst(QString::number(ano), false)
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
        DM->AbreConexaoAnoAnterior(ano, QStringLiteral("1"), false);
        DM->ConexaoAnt.Close();
    }
    void estrutura(const QStringList& comandos)
    {
        m_inst.Executa(QString::number(m_ano), comandos);
        m_inst.CriaDM();
    }
    TestInstalacao& inst() { return m_inst; }
    QString valor(const QString& sql) { return DM->Conexao.ExecSQLScalar(sql).toString(); }

private:
    int m_ano;
    TestInstalacao m_inst;
};

QStringList coluna(const QAbstractItemModel* m, int c)
{
    QStringList r;
    for (int i = 0; i < m->rowCount(); ++i)
        r << m->index(i, c).data().toString();
    return r;
}

struct JanelasCodigosTribunal : ::testing::Test {
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    static void mostra(QWidget& j)
    {
        j.show();
        QApplication::setActiveWindow(&j);
        QCoreApplication::processEvents();
    }
};

TEST_F(JanelasCodigosTribunal, TheUnitsWindowChecksTheIdentifierAndSavesLastYearsCodes)
{
    Base base(2026, {"INSERT INTO TABUNIDADE (CODLO, DB, NOME) VALUES ('01.01', -1, 'SAUDE')",
                     "INSERT INTO TABUNIDADE (CODLO, DB, NOME) VALUES ('02.01', -1, 'EDUCACAO')"});
    base.anterior({"INSERT INTO TABUNIDADE (CODLO, DB, NOME, CODTCE, CODAUDESP) VALUES ('01.01', -1, 'SAUDE', "
                   "'T01', '2')",
                   "INSERT INTO TABUNIDADE (CODLO, DB, NOME, CODTCE) VALUES ('02.01', -1, 'ENSINO', 'T02')"});
    Tfrm_unidadeorcamentaria j;
    EXPECT_EQ(j.windowTitle(), "Relacionamento das Unidades Orçamentárias ");
    mostra(j);
    EXPECT_EQ(j.lblIdentificador->text(), "Preencha a Coluna \"Identificador\" com um dos numeros acima.");
    EXPECT_TRUE(j.memoNota->toPlainText().contains("99 – Outros Fundos"));
    const int ident = j.grdUnidade->Coluna("CODAUDESP");
    digita(*j.grdUnidade, 0, ident, "5");
    EXPECT_EQ(textos(), QStringList{"Selecione o nº correspondente da lista acima."});
    EXPECT_EQ(coluna(j.grdUnidade->model(), ident).at(0), "");
    digita(*j.grdUnidade, 0, ident, "99");
    EXPECT_EQ(coluna(j.grdUnidade->model(), ident).at(0), "99");
    // Delete in the grid clears the identifier.
    j.grdUnidade->setFocus();
    tecla(j.grdUnidade, Qt::Key_Delete);
    EXPECT_EQ(coluna(j.grdUnidade->model(), ident).at(0), "");

    dialogos.Clear();
    j.btnImportar->click();
    EXPECT_EQ(coluna(j.grdUnidade->model(), j.grdUnidade->Coluna("CODTCE")), (QStringList{"T01", ""}));
    j.BtnOk->click();
    EXPECT_EQ(textos(), QStringList{"Alteração Salva Com Sucesso!"});
    EXPECT_EQ(base.valor("select codtce || '/' || codaudesp from tabunidade where codlo = '01.01'"), "T01/2");
    EXPECT_TRUE(DM->Conexao.ExecSQLScalar("select codtce from tabunidade where codlo = '02.01'").isNull());
}

TEST_F(JanelasCodigosTribunal, TheAccountsWindowTakesDigitsAndSavesAllOrNothing)
{
    Base base(2026, {"INSERT INTO DESCON (CONTA, EMPRESA, DB, CONTAC, CODIGO_TCE) VALUES (1, 1, -1, '45210-8', '777')",
                     "INSERT INTO DESCON (CONTA, EMPRESA, DB, CONTAC) VALUES (2, 1, -1, '45211-6')"});
    base.estrutura({"CREATE EXCEPTION E_RECUSA_JAN 'recusado'",
                    "CREATE TRIGGER T_RECUSA_JAN FOR DESCON BEFORE UPDATE AS BEGIN IF (NEW.CODIGO_TCE = '666') "
                    "THEN EXCEPTION E_RECUSA_JAN; END"});
    base.anterior({"INSERT INTO DESCON (CONTA, EMPRESA, DB, CONTAC, CODIGO_TCE) VALUES (1, 1, -1, '45210-8', '1001')"});
    Tfrm_contabancaria j;
    EXPECT_EQ(j.windowTitle(), "Contas Bancárias");
    mostra(j);
    const int cod = j.grdContas->Coluna("CODIGO_TCE");
    EXPECT_TRUE(j.grdContas->model()->flags(j.grdContas->model()->index(0, cod)) & Qt::ItemIsEditable);
    EXPECT_FALSE(j.grdContas->model()->flags(j.grdContas->model()->index(0, j.grdContas->Coluna("CONTAC")))
                 & Qt::ItemIsEditable);
    j.btnImportar->click();
    EXPECT_EQ(coluna(j.grdContas->model(), cod), (QStringList{"1001", ""}));
    digita(*j.grdContas, 1, cod, "6x66");
    EXPECT_EQ(coluna(j.grdContas->model(), cod).at(1), "666");
    j.BtnOk->click();
    EXPECT_FALSE(textos().contains("Alteração Salva Com Sucesso!"));
    EXPECT_EQ(base.valor("select codigo_tce from descon where conta = 1"), "777");
    digita(*j.grdContas, 1, cod, "2002");
    dialogos.Clear();
    j.BtnOk->click();
    EXPECT_EQ(textos(), QStringList{"Alteração Salva Com Sucesso!"});
    EXPECT_EQ(base.valor("select list(codigo_tce, ',') from (select codigo_tce from descon order by conta)"),
              "1001,2002");
}

TEST_F(JanelasCodigosTribunal, TheUnitsOfMeasureWindowByExercise)
{
    const QStringList unidades{
        "INSERT INTO CADUNIMEDIDA (CODIGO, SIGLA, DESCRICAO, SIGLA_TCE) VALUES (1, 'KG', 'QUILOGRAMA', '7')",
        "INSERT INTO CADUNIMEDIDA (CODIGO, SIGLA, DESCRICAO) VALUES (2, 'XKGX', 'CAIXA')",
        "INSERT INTO CADUNIMEDIDA (CODIGO, SIGLA, DESCRICAO) VALUES (3, 'UN', 'UNIDADE')"};
    struct Caso {
        int ano;
        bool tabela;
        QStringList codigos;
    };
    for (const Caso& c : {Caso{2024, false, {"7", "", ""}}, Caso{2025, true, {"007", "000", "000"}}}) {
        SCOPED_TRACE(c.ano);
        Base base(c.ano, unidades);
        TFrmUnidMedida j;
        mostra(j);
        EXPECT_EQ(j.MemoListUnidTCE->isVisible(), c.tabela);
        EXPECT_EQ(j.url_unidade_tce->isVisible(), c.tabela);
        EXPECT_EQ(coluna(j.grdContrato->model(), j.grdContrato->Coluna("SIGLA_TCE")), c.codigos);
        // Enter in a search edit runs the search.
        j.edtSiglaKWIM->setFocus();
        teclas(j.edtSiglaKWIM, "kg");
        tecla(j.edtSiglaKWIM, Qt::Key_Return);
        EXPECT_EQ(coluna(j.grdContrato->model(), 0), (QStringList{"KG", "XKGX"}));
    }
}

TEST_F(JanelasCodigosTribunal, TheCourtsTableOfUnitsAndItsPage)
{
    const QStringList tabela = TFrmUnidMedida::TabelaUnidadesTCE();
    ASSERT_EQ(tabela.size(), 127);
    EXPECT_EQ(tabela.first(), "Código\tDescrição");
    EXPECT_EQ(tabela.at(1), "001\tadesivo");
    EXPECT_EQ(tabela.at(7), "007\tbloco");
    EXPECT_EQ(tabela.at(125), "125\tviagem");
    EXPECT_EQ(tabela.last(), "999\toutras");

    Base base(2025, {});
    TIniFile(base.inst().PastaPrograma() + "GAVRO.INI")
        .WriteString("SICOM", "PortalTabelas", "https://portal.tribunal.exemplo/");
    RecordingShell shell;
    ShellScope escopoShell(shell);
    TFrmUnidMedida j;
    mostra(j);
    emit j.url_unidade_tce->linkActivated("#");
    EXPECT_EQ(shell.Abertos(),
              QStringList{"https://portal.tribunal.exemplo/tabelas/2025/tabela-de-unidade-de-medida/"});
}

const QStringList kExtras{
    "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA')",
    "INSERT INTO TIPO_EXTRA (PK_TIPO_EXTRA, CODIGO, CODTIPO, CODSUBTIPO, CODDESDSUBTIPO, DESCR_SUBTIPO) VALUES "
    "(100001, 1, 2, 1, 0, 'ARO')",
    "INSERT INTO EXTRA (EXTRA, EMPRESA, DB, BALCO, DESCRICAO) VALUES (10, 1, -1, '218810101', 'INSS RETIDO')",
    "INSERT INTO EXTRA (EXTRA, EMPRESA, DB, BALCO, DESCRICAO) VALUES (10, 2, -1, '218810101', NULL)",
    "INSERT INTO EXTRA (EXTRA, EMPRESA, DB, BALCO, DESCRICAO) VALUES (11, 1, -1, '218810102', 'IRRF')"};

TEST_F(JanelasCodigosTribunal, TheExtraAccountsOfTheChosenEntity)
{
    struct Caso {
        int posicao;
        const char* entidade;
        int linhas;
    };
    for (const Caso& c : {Caso{-99, "0001 - PREFEITURA", 2}, Caso{1, "0002 - CAMARA", 1}, Caso{5, "", 3}}) {
        SCOPED_TRACE(c.posicao);
        Base base(2026, kExtras);
        base.anterior({});
        if (c.posicao != -99)
            TIniFile(TFrmExtraConfig::ArquivoParametros()).WriteInteger("TCE", "COMBOTIPOENT", c.posicao);
        TFrmExtraConfig j;
        EXPECT_EQ(j.windowTitle(), "Configuração do Tipo de Lançamento da Ficha Extra Orçamentária");
        mostra(j);
        EXPECT_EQ(j.cbEntidade->currentText(), c.entidade);
        EXPECT_EQ(j.DbgExtra->model()->rowCount(), c.linhas);
        EXPECT_FALSE(j.btnAdicionarAlterar->isVisible());
        EXPECT_TRUE(dialogos.Calls().empty()) << textos().join('|').toStdString();
    }
}

TEST_F(JanelasCodigosTribunal, TheExtraWindowWithoutLastYearWarnsOnceItIsOpen)
{
    Base base(2026, kExtras);
    TFrmExtraConfig j;
    j.show();
    // Not while it opens (the main window's drawing is frozen then), but once it is open.
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join('|').toStdString();
    EXPECT_EQ(j.DbgExtra->model()->rowCount(), 2);
    QCoreApplication::processEvents();
    const QString aviso = QStringLiteral("Não foi encontrada a Base de Dados referente ao Ano 2025 não foi encontrado!\rDIGITE MANUALMENTE!").replace(QLatin1Char('\r'), Quebra_Linha());
    EXPECT_EQ(textos(), QStringList{aviso});
    EXPECT_EQ(j.DBGrid1->model()->rowCount(), 0);
    // Another entity chosen lists its accounts and tells it again.
    j.cbEntidade->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(j.DbgExtra->model()->rowCount(), 1);
    EXPECT_EQ(textos(), (QStringList{aviso, aviso}));
}

TEST_F(JanelasCodigosTribunal, LinkingExtra10OfTwoEntities)
{
    Base base(2026, kExtras);
    TdmExtraConfig dm;
    TFrmCadTipoExtra j(dm, "10", true);
    mostra(j);
    EXPECT_FALSE(j.btnIncluir->isVisible());
    EXPECT_FALSE(j.pnlEdicao->isVisible());
    EXPECT_EQ(j.lblFicha->text(), "Vinculando na FICHA: \"10\"");
    j.grdSub->setCurrentIndex(j.grdSub->model()->index(0, 0));
    emit j.grdSub->doubleClicked(j.grdSub->model()->index(0, 0));
    EXPECT_EQ(textos(), QStringList{"Gravação na Ficha Extra \"10\" efetuada com Sucesso!"});
    EXPECT_EQ(base.valor("select list(empresa || ':' || coalesce(cod_tipoextra, 0), ',') from (select * from extra "
                         "order by extra, empresa)"),
              "1:1,2:1,1:0");
}

TEST_F(JanelasCodigosTribunal, IncludingAClassificationFromTheEditPanel)
{
    Base base(2026, kExtras);
    TdmExtraConfig dm;
    TFrmCadTipoExtra j(dm, "11", false);
    mostra(j);
    EXPECT_FALSE(j.btnConfirmar->isEnabled());
    j.btnIncluir->click();
    EXPECT_EQ(j.btnFechar->text(), "Cancela&r");
    EXPECT_EQ(j.CbTipo->currentText(), "01 – Depósitos e Consignações");
    EXPECT_EQ(j.SubTipo->text(), ""); // no type-01 classification yet
    j.SubTipo->setText("1");
    emit j.SubTipo->editingFinished();
    EXPECT_EQ(j.edtDescrSubTipo->text(), "INSS");
    EXPECT_EQ(j.Desdobra->text(), "");
    j.Desdobra->setText("1");
    emit j.Desdobra->editingFinished();
    EXPECT_EQ(j.edtDescrDesdobra->text(), "INSS");
    j.edtCodigoTCE->setText("1101");
    j.btnConfirmar->click();
    EXPECT_EQ(textos(), QStringList{"Salvo com sucesso!"});
    EXPECT_EQ(j.btnFechar->text(), "Fecha&r");
    EXPECT_EQ(base.valor("select codigo || '/' || codtipo || '/' || codsubtipo || '/' || coddesdsubtipo || '/' || "
                         "descr_subtipo || '/' || codigo_tce from tipo_extra where codtipo = 1"),
              "2/1/1/1/INSS/1101");

    // Type 02 with a breakdown is refused with the rule's message.
    dialogos.Clear();
    j.btnIncluir->click();
    j.CbTipo->setCurrentIndex(1);
    EXPECT_EQ(j.SubTipo->text(), "2");
    j.Desdobra->setText("3");
    j.btnConfirmar->click();
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].text, "Não pode ter Código do Desdobramento do SubTipo!!!");
    EXPECT_EQ(dialogos.Calls()[0].title, "Atenção");
    j.btnFechar->click();
    EXPECT_FALSE(DM->Conexao.InTransaction());
    EXPECT_EQ(dm.CdsSub.ChangeCount(), 0);
    EXPECT_EQ(base.valor("select count(*) from tipo_extra"), "2");
}

TEST_F(JanelasCodigosTribunal, ARefusedDeletionKeepsTheRow)
{
    Base base(2026, kExtras);
    base.estrutura({"CREATE EXCEPTION E_RECUSA_DEL 'recusado'",
                    "CREATE TRIGGER T_RECUSA_DEL FOR TIPO_EXTRA BEFORE DELETE AS BEGIN EXCEPTION E_RECUSA_DEL; END"});
    TdmExtraConfig dm;
    TFrmCadTipoExtra j(dm, "10", false);
    mostra(j);
    dialogos.AnswerBox(IDYES);
    j.btnExcluir->click();
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente Excluir o Registro?", "Erro ao Excluir o Regitro!!!"}));
    EXPECT_EQ(j.grdSub->model()->rowCount(), 1);
    EXPECT_EQ(dm.CdsSub.ChangeCount(), 0);
    EXPECT_FALSE(DM->Conexao.InTransaction());
}

} // namespace CodigosTribunalJanelasTest_

#include "registrations/ui/TFrmCadResponsavel.h"

#include "DigitaGrade.h"
#include "core/ui/TJanelasModulo.h"
#include "controls/ui/TDBComboBox.h"
#include "controls/ui/TDBEdit.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmCadResponsavel.h"
#include "registrations/ui/RegistraJanelasCadastro.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace TFrmCadResponsavelTest_ {

using namespace DigitaGrade_;

// The city hall with its accountant, treasurer and head of the body, the
// chamber with its head.
class Instalacao {
public:
    Instalacao() : m_inst(QStringLiteral("2025"), false)
    {
        m_inst.Executa(
            m_inst.Ano(),
            {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '2025')"),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_CONT, CRC_CONT, CRC_CONT_UF, NOME_TESOU, "
                            "NOME_GESTOR, END_GESTOR) VALUES (1, 'PREFEITURA MUNICIPAL', 'HELENA CONTADORA', "
                            "'MG-098765', 'MG', 'TIAGO TESOUREIRO', 'ANTÔNIO PREFEITO', 'Rua 12 de Maio, 345')"),
             QStringLiteral(
                 "INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_GESTOR) VALUES (2, 'CÂMARA MUNICIPAL', 'CARLA PRESIDENTE')")});
        m_inst.CriaDM();
    }

private:
    TestInstalacao m_inst;
};

Variant valor(const QString& sql)
{
    return DM->Conexao.ExecSQLScalar(sql);
}

QStringList linhas(const QAbstractItemModel* m)
{
    QStringList r;
    for (int i = 0; i < m->rowCount(); ++i) {
        QStringList celulas;
        for (int c = 0; c < m->columnCount(); ++c)
            celulas << m->index(i, c).data().toString();
        r << celulas.join(QLatin1Char('|'));
    }
    return r;
}

struct JanelaResponsavel : ::testing::Test {
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    Instalacao inst;
    TFrmCadResponsavel j;

    void SetUp() override
    {
        j.EscolheEntidade = [this](QWidget*, QString& empresa, QString& nome) {
            ++escolhas;
            empresa = QStringLiteral("2");
            nome = QStringLiteral("CÂMARA MUNICIPAL");
            return true;
        };
        j.show();
        QApplication::setActiveWindow(&j);
    }
    static void digitaESai(QLineEdit* e, const QString& texto)
    {
        e->setFocus();
        e->selectAll();
        teclas(e, texto);
        tecla(e, Qt::Key_Return);
    }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }

    int escolhas = 0;
};

TEST_F(JanelaResponsavel, TheFirstOpeningListsTheFilledRowsInBrowseState)
{
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Cadastro de Responsáveis"));
    EXPECT_EQ(linhas(j.DBGrid1->model()),
              (QStringList{"1|1||HELENA CONTADORA|CONTADOR", "1|2||TIAGO TESOUREIRO|TESOUREIRO",
                           "1|3||ANTÔNIO PREFEITO|GESTOR", "2|4||CARLA PRESIDENTE|GESTOR"}));
    EXPECT_EQ(j.lblContagem->text(), QStringLiteral(".: 4 Registros encontrados."));
    EXPECT_EQ(valor(QStringLiteral("SELECT UF_CRC FROM RESPONSAVEIS WHERE CODIGO = 1")).toString(), QStringLiteral("MG"));
    EXPECT_EQ(valor(QStringLiteral("SELECT NUMERO FROM RESPONSAVEIS WHERE CODIGO = 3")).toString(), QStringLiteral("345"));
    QStringList titulos;
    for (int c = 0; c < j.DBGrid1->model()->columnCount(); ++c)
        titulos << j.DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{"EMP.", "COD.", "CPF", "NOME", "TIPO DE CARGO"}));
    const QAbstractItemModel* m = j.DBGrid1->model();
    EXPECT_EQ(m->index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(0xDA, 0xDA, 0xC5));
    EXPECT_EQ(m->index(1, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(0xF9, 0xF9, 0xF7));

    EXPECT_FALSE(j.BtnOk->isEnabled());
    EXPECT_FALSE(j.BtnCancel->isEnabled());
    EXPECT_TRUE(j.btnInserir->isEnabled());
    EXPECT_TRUE(j.btnProximo->isEnabled());
    EXPECT_FALSE(j.pnRelat->isEnabled());
    EXPECT_FALSE(j.pnProvimento->isEnabled());
    EXPECT_FALSE(j.Dbedit17->isEnabled());
    EXPECT_TRUE(j.edPesquisa->isEnabled());
    EXPECT_FALSE(j.btnAjuda->isVisibleTo(&j));
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join(QLatin1Char('|')).toStdString();
}

TEST_F(JanelaResponsavel, OkChecksTheEntityTheCpfAndTheRoleInThisOrder)
{
    j.btnInserir->click();
    EXPECT_EQ(j.edCodigo->text(), QStringLiteral("5")) << "the next code of the whole table";
    EXPECT_FALSE(j.edCodigo->isEnabled());
    EXPECT_TRUE(j.pnRelat->isEnabled());
    EXPECT_TRUE(j.BtnOk->isEnabled());
    EXPECT_FALSE(j.btnInserir->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), j.Dbedit17);

    struct Caso {
        const char* entidade;
        const char* cpf;
        const char* cargo;
        const char* mensagem;
        QWidget* foco;
    };
    const Caso casos[] = {
        {"", "111.444.777-35", "GESTOR", "Código da Empresa do Responsável precisa ser Informado!", j.Dbedit17},
        {"1", "111.444.777-00", "GESTOR", "CPF do Responsável Inválido!", j.DBEdit9},
        {"1", "", "", "Tipo de Cargo necessário informar!", j.ComboRelat},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        dialogos.Clear();
        j.Dbedit17->setText(QLatin1String(c.entidade));
        j.DBEdit9->setText(QString::fromUtf8(c.cpf));
        j.ComboRelat->escolhe(QLatin1String(c.cargo));
        j.BtnOk->click();
        const auto chamadas = dialogos.Calls();
        ASSERT_EQ(chamadas.size(), 1u) << textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(chamadas[0].text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(chamadas[0].title, QStringLiteral("Atenção"));
        EXPECT_EQ(QApplication::focusWidget(), c.foco);
        EXPECT_TRUE(j.BtnOk->isEnabled()) << "the edit state stays";
    }

    // Everything right: saved, the list reloaded.
    dialogos.Clear();
    j.Dbedit17->setText(QStringLiteral("2"));
    j.DBEdit9->setText(QString());
    j.Edit(QStringLiteral("NOME"))->setText(QStringLiteral("JOANA CONTROLE"));
    j.ComboRelat->escolhe(QStringLiteral("CONTROLE INTERNO"));
    j.BtnOk->click();
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT NOME || '/' || EMPRESA || '/' || TIPO_RELAT FROM RESPONSAVEIS "
                                   "WHERE CODIGO = 5"))
                  .toString(),
              QStringLiteral("JOANA CONTROLE/2/CONTROLE INTERNO"));
    EXPECT_EQ(j.lblContagem->text(), QStringLiteral(".: 5 Registros encontrados."));
    EXPECT_FALSE(j.BtnOk->isEnabled());
    EXPECT_FALSE(j.pnRelat->isEnabled());
}

TEST_F(JanelaResponsavel, ARefusedSaveSaysWhyAndKeepsTheEdit)
{
    DM->Conexao.ExecSQL(QStringLiteral("CREATE EXCEPTION TESTE_RESP 'nome recusado'"));
    DM->Conexao.ExecSQL(QStringLiteral("CREATE TRIGGER TESTE_RESP_BU FOR RESPONSAVEIS ACTIVE BEFORE UPDATE POSITION 9 "
                                       "AS BEGIN IF (NEW.NOME = 'RECUSADO') THEN EXCEPTION TESTE_RESP; END"));
    j.PageControl1->setCurrentIndex(1);
    j.DBGrid1->setCurrentIndex(j.DBGrid1->model()->index(1, 0));
    j.btnAlterar->click();
    digitaESai(j.Edit(QStringLiteral("NOME")), QStringLiteral("RECUSADO"));
    dialogos.Clear();
    j.BtnOk->click();
    const auto chamadas = dialogos.Calls();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_TRUE(chamadas[0].text.startsWith(QStringLiteral("ERRO ao Salvar o Registro: "))) << chamadas[0].text.toStdString();
    EXPECT_TRUE(chamadas[0].text.contains(QStringLiteral("nome recusado"))) << chamadas[0].text.toStdString();
    EXPECT_EQ(chamadas[0].title, QStringLiteral("Atenção"));
    EXPECT_EQ(chamadas[0].type, mtError);
    EXPECT_EQ(valor(QStringLiteral("SELECT NOME FROM RESPONSAVEIS WHERE CODIGO = 2")).toString(),
              QStringLiteral("TIAGO TESOUREIRO"));
    EXPECT_EQ(j.Edit(QStringLiteral("NOME"))->text(), QStringLiteral("RECUSADO")) << "what was typed stays";
    EXPECT_TRUE(j.BtnOk->isEnabled());
}

// The name takes 60 characters typed and the post 50; what is typed past
// them is not taken, and the row is saved with the first ones.
TEST_F(JanelaResponsavel, TheNameTakesSixtyCharactersAndThePostFifty)
{
    j.PageControl1->setCurrentIndex(1);
    j.DBGrid1->setCurrentIndex(j.DBGrid1->model()->index(1, 0));
    j.btnAlterar->click();
    const QString nome = QStringLiteral("MARIA APARECIDA DOS SANTOS OLIVEIRA PEREIRA DA SILVA RODRIGUES FERREIRA COSTA ALMEIDA LIMA");
    const QString cargo = QStringLiteral("SECRETARIA MUNICIPAL DE FAZENDA PLANEJAMENTO E ORCAMENTO ADJUNTA");
    ASSERT_GT(nome.size(), 60);
    ASSERT_GT(cargo.size(), 50);
    digitaESai(j.Edit(QStringLiteral("NOME")), nome);
    digitaESai(j.Edit(QStringLiteral("CARGO")), cargo);
    EXPECT_EQ(j.Edit(QStringLiteral("NOME"))->text(), nome.left(60));
    EXPECT_EQ(j.Edit(QStringLiteral("CARGO"))->text(), cargo.left(50));
    dialogos.Clear();
    j.BtnOk->click();
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT NOME FROM RESPONSAVEIS WHERE CODIGO = 2")).toString(), nome.left(60));
    EXPECT_EQ(valor(QStringLiteral("SELECT CARGO FROM RESPONSAVEIS WHERE CODIGO = 2")).toString(), cargo.left(50));
}

// Every box of a field shows what the field holds (a long one 32
// characters of it), at the window's smallest size too: the phone showed
// "10000" of 38210000.
TEST_F(JanelaResponsavel, EveryBoxShowsItsField)
{
    j.PageControl1->setCurrentIndex(0);
    for (const QSize tamanho : {QSize(900, 620), QSize(1366, 700)}) {
        j.resize(tamanho);
        QApplication::processEvents();
        for (const auto* e : j.findChildren<TDBEdit*>()) {
            if (e->maxLength() >= 32767)
                continue;
            SCOPED_TRACE(e->objectName().toStdString());
            const int caracteres = std::min(e->maxLength(), 32);
            EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('0'))));
        }
    }
}

TEST_F(JanelaResponsavel, LeavingTheEditsFormatsTheCpfAndNamesTheEntity)
{
    j.btnInserir->click();
    digitaESai(j.Dbedit17, QStringLiteral("1"));
    EXPECT_EQ(j.lblEmpresa->text(), QStringLiteral("PREFEITURA MUNICIPAL"));
    EXPECT_EQ(escolhas, 0);
    // An unknown entity opens the picker; its choice fills the edit.
    digitaESai(j.Dbedit17, QStringLiteral("9"));
    EXPECT_EQ(escolhas, 1);
    EXPECT_EQ(j.Dbedit17->text(), QStringLiteral("2"));
    EXPECT_EQ(j.lblEmpresa->text(), QStringLiteral("CÂMARA MUNICIPAL"));

    digitaESai(j.DBEdit9, QStringLiteral("11144477735"));
    EXPECT_EQ(j.DBEdit9->text(), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(j.dm()->CdsResponsavel.FieldByName(QStringLiteral("CPF")).AsString(), QStringLiteral("111.444.777-35"));
}

TEST_F(JanelaResponsavel, OnlyTheAccountantHasTheRegisterFields)
{
    j.btnInserir->click();
    j.ComboRelat->escolhe(QStringLiteral("CONTADOR"));
    EXPECT_TRUE(j.edCRC->isEnabled());
    EXPECT_TRUE(j.cbUFCRC->isEnabled());
    j.edCRC->setText(QStringLiteral("MG-1"));
    j.ComboRelat->escolhe(QStringLiteral("TESOUREIRO"));
    EXPECT_FALSE(j.edCRC->isEnabled());
    EXPECT_FALSE(j.cbUFCRC->isEnabled());
    EXPECT_EQ(j.edCRC->text(), QStringLiteral("MG-1")) << "not cleared";
    j.BtnCancel->click();

    // Changing a row: open for the accountant only.
    struct Caso {
        int linha;
        bool crc;
    };
    for (const Caso& c : {Caso{0, true}, Caso{1, false}}) {
        j.PageControl1->setCurrentIndex(1);
        j.DBGrid1->setCurrentIndex(j.DBGrid1->model()->index(c.linha, 0));
        j.btnAlterar->click();
        EXPECT_EQ(j.PageControl1->currentIndex(), 0);
        EXPECT_EQ(j.edCRC->isEnabled(), c.crc) << c.linha;
        EXPECT_FALSE(j.edCodigo->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), j.Edit(QStringLiteral("NOME")));
        j.BtnCancel->click();
    }
}

TEST_F(JanelaResponsavel, TheSearchAndItsCount)
{
    struct Caso {
        const char* texto;
        bool porCodigo;
        int linhas;
    };
    const Caso casos[] = {{"   ", false, 4}, {"gestor", false, 0}, {"presid", false, 1}, {"2", true, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        j.edPesquisa->setText(QLatin1String(c.texto));
        (c.porCodigo ? j.rbCodigo : j.rbDescricao)->setChecked(true);
        j.btnPesquisar->click();
        EXPECT_EQ(j.DBGrid1->model()->rowCount(), c.linhas);
        EXPECT_EQ(j.lblContagem->text(),
                  QStringLiteral(".: %1 Registros encontrados.").arg(c.linhas));
    }
    EXPECT_TRUE(dialogos.Calls().empty());
    // By code, a text that is not a number is the search's error.
    j.edPesquisa->setText(QStringLiteral("abc"));
    j.rbCodigo->setChecked(true);
    j.btnPesquisar->click();
    EXPECT_EQ(dialogos.Calls().size(), 1u);
}

TEST_F(JanelaResponsavel, DeletingAsksThenSaysSo)
{
    j.PageControl1->setCurrentIndex(1);
    j.DBGrid1->setCurrentIndex(j.DBGrid1->model()->index(3, 0));
    dialogos.Answer(mrNo);
    j.btnExcluir->click();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM RESPONSAVEIS")).toInt64(), 4);
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].text, QStringLiteral("Deseja realmente excluir esse registro?"));
    EXPECT_EQ(dialogos.Calls()[0].title, QStringLiteral("Excluir?"));

    dialogos.Clear();
    dialogos.Answer(mrYes);
    j.btnExcluir->click();
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente excluir esse registro?", "Responsável excluido com Sucesso!"}));
    EXPECT_TRUE(valor(QStringLiteral("SELECT COUNT(*) FROM RESPONSAVEIS WHERE CODIGO = 4")).toInt64() == 0);
    EXPECT_EQ(j.lblContagem->text(), QStringLiteral(".: 3 Registros encontrados."));
    EXPECT_TRUE(j.lblEmpresa->text().isEmpty());
}

TEST_F(JanelaResponsavel, TheNavigationButtonsWalkTheList)
{
    struct Caso {
        QPushButton* botao;
        const char* nome;
        const char* entidade;
    };
    const Caso casos[] = {{j.btnPrimeiro, "HELENA CONTADORA", "PREFEITURA MUNICIPAL"},
                          {j.btnProximo, "TIAGO TESOUREIRO", "PREFEITURA MUNICIPAL"},
                          {j.btnUltimo, "CARLA PRESIDENTE", "CÂMARA MUNICIPAL"},
                          {j.btnAnterior, "ANTÔNIO PREFEITO", "PREFEITURA MUNICIPAL"}};
    for (const Caso& c : casos) {
        c.botao->click();
        EXPECT_EQ(j.Edit(QStringLiteral("NOME"))->text(), QString::fromUtf8(c.nome));
        EXPECT_EQ(j.lblEmpresa->text(), QString::fromUtf8(c.entidade));
        EXPECT_FALSE(j.BtnOk->isEnabled());
    }
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join(QLatin1Char('|')).toStdString();
}

TEST(JanelaResponsavelRegistro, TheMainWindowsActionMakesIt)
{
    RegistraJanelasCadastro();
    std::unique_ptr<QWidget> w(TJanelasModulo::Cria(QStringLiteral("TFrmCadResponsavel")));
    EXPECT_NE(qobject_cast<TFrmCadResponsavel*>(w.get()), nullptr);
}

} // namespace TFrmCadResponsavelTest_

#include "registrations/ui/TFrmFaseLicitacao.h"

#include "controls/ui/TDBComboBox.h"
#include "controls/ui/TDBEdit.h"
#include "controls/ui/TEvDBDateEdit.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace TFrmFaseLicitacaoTest_ {

// Entity 1; persons 10, 11 and 12; person 10 answers for phase 2 in the
// first quarter and person 12 for phase 5 in March.
const QStringList kBase = {
    QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '2026')"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL')"),
    QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, CODTIP) VALUES (10, 'ANA PREGOEIRA', '02')"),
    QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, CODTIP) VALUES (11, 'BRUNO SECRETARIO', '02')"),
    QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, CODTIP) VALUES (12, 'CARLA AVALIADORA', '02')"),
    QStringLiteral("INSERT INTO GAVRO_RESPFASELIC (EMPRESA, DTINI, DTFIM, FASE, CODIF) "
                   "VALUES (1, '2026-01-01', '2026-03-31', 2, 10)"),
    QStringLiteral("INSERT INTO GAVRO_RESPFASELIC (EMPRESA, DTINI, DTFIM, FASE, CODIF) "
                   "VALUES (1, '2026-03-01', '2026-03-31', 5, 12)"),
};

class JanelaFaseLicitacao : public ::testing::Test {
protected:
    JanelaFaseLicitacao() : inst(QStringLiteral("2026"), false)
    {
        inst.Executa(inst.Ano(), kBase);
        inst.CriaDM();
        janela = std::make_unique<TFrmFaseLicitacao>();
        janela->Escolhe = [this](QWidget*, const QString& titulo, const QString&, QString&, QString&) {
            buscas << titulo;
            return false;
        };
        janela->show();
        QApplication::setActiveWindow(janela.get());
    }

    void preenche(const char* empresa, int fase, const char* codif, const char* inicio, const char* fim)
    {
        TFrmFaseLicitacao& j = *janela;
        j.DbEmpresa->setText(QString::fromLatin1(empresa));
        if (fase >= 0)
            j.DbFase->escolhe(QString::number(fase));
        j.DBcodif->setText(QString::fromLatin1(codif));
        j.DataInicial->setText(QString::fromLatin1(inicio));
        j.DataFinal->setText(QString::fromLatin1(fim));
    }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    static QStringList gravados()
    {
        TFDQuery q(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT FASE || ':' || CODIF || ' ' || DTINI || '..' || DTFIM FROM GAVRO_RESPFASELIC "
                                "ORDER BY FASE, DTINI, CODIF"));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.Fields()[0].AsString();
        return r;
    }

    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TestInstalacao inst;
    std::unique_ptr<TFrmFaseLicitacao> janela;
    QStringList buscas;
};

TEST_F(JanelaFaseLicitacao, ShowingListsThePeriodsInBrowseState)
{
    TFrmFaseLicitacao& j = *janela;
    EXPECT_EQ(j.windowTitle(), "Responsáveis pelas Fases da Licitação");
    EXPECT_EQ(j.DBGrid1->model()->rowCount(), 2);
    const int nome = j.DBGrid1->Coluna(QStringLiteral("NOME"));
    EXPECT_EQ(j.DBGrid1->model()->index(0, nome).data().toString(), "ANA PREGOEIRA");
    EXPECT_EQ(j.DBGrid1->model()->headerData(nome, Qt::Horizontal).toString(), "Responsável");
    EXPECT_EQ(j.DbFase->count(), 10);
    EXPECT_EQ(j.DbFase->itemText(8), "8 - Publicação em órgão Oficial;");
    EXPECT_FALSE(j.DbFase->isEnabled());
    EXPECT_FALSE(j.DbEmpresa->isEnabled());
    EXPECT_FALSE(j.btnConfirmar->isEnabled());
    EXPECT_TRUE(j.btnCancelar->isEnabled());
    EXPECT_TRUE(j.btnIncluir->isEnabled());
    j.btnIncluir->click();
    EXPECT_TRUE(j.DbFase->isEnabled());
    EXPECT_TRUE(j.btnConfirmar->isEnabled());
    EXPECT_FALSE(j.btnIncluir->isEnabled());
    EXPECT_TRUE(textos().isEmpty()) << textos().join('|').toStdString();
}

TEST_F(JanelaFaseLicitacao, ThePeriodsOfOnePhaseNeverOverlapForTwoPersons)
{
    struct Caso {
        const char* nome;
        int fase;
        const char* codif;
        const char* inicio;
        const char* fim;
        QString recusa; // empty: stored
    };
    const std::vector<Caso> casos = {
        {"ends inside another person's period", 2, "11", "01/03/2026", "30/06/2026",
         "Responsável  10  já registrado para esse intervalo! "},
        {"the same person", 2, "10", "01/03/2026", "30/06/2026", ""},
        {"another phase", 3, "11", "01/03/2026", "30/06/2026", ""},
        // Neither end lies in the other period: it encloses it.
        {"encloses another person's period", 5, "11", "01/01/2026", "31/12/2026",
         "Responsável  12  já registrado para esse intervalo! "},
        {"starts the day after", 5, "11", "01/04/2026", "31/12/2026", ""},
        {"one day", 4, "11", "15/05/2026", "15/05/2026", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.Clear();
        DM->Conexao.ExecSQL(QStringLiteral("DELETE FROM GAVRO_RESPFASELIC WHERE PK_GAVRO_RESPFASELIC > 2"));
        ASSERT_EQ(gravados().size(), 2);
        janela->FormShow();
        const QStringList antes = gravados();
        janela->btnIncluir->click();
        preenche("1", c.fase, c.codif, c.inicio, c.fim);
        janela->btnConfirmar->click();
        if (c.recusa.isEmpty()) {
            EXPECT_TRUE(textos().isEmpty()) << textos().join('|').toStdString();
            EXPECT_EQ(gravados().size(), antes.size() + 1);
            EXPECT_FALSE(janela->btnConfirmar->isEnabled());
            EXPECT_EQ(janela->DBGrid1->model()->rowCount(), 3);
        } else {
            EXPECT_EQ(textos(), QStringList{c.recusa});
            EXPECT_EQ(dialogos.Calls().front().title, "Atenção");
            EXPECT_EQ(gravados(), antes);
            // Still editing, the typed values kept.
            EXPECT_TRUE(janela->btnConfirmar->isEnabled());
            EXPECT_EQ(janela->DBcodif->text(), QString::fromLatin1(c.codif));
            janela->CdsFaseLicitacao.Cancel();
        }
    }
}

TEST_F(JanelaFaseLicitacao, MissingFieldsAndReversedDatesAreRefusedInOrder)
{
    struct Caso {
        const char* empresa;
        int fase;
        const char* codif;
        const char* inicio;
        const char* fim;
        const char* aviso;
    };
    for (const Caso& c : {Caso{"", 2, "11", "01/07/2026", "31/07/2026", "Campo Entidade Obrigatório!"},
                          Caso{"1", 2, "11", "", "31/07/2026", "Campo Data Inicial Obrigatório!"},
                          Caso{"1", 2, "11", "01/07/2026", "", "Campo Data Final Obrigatório!"},
                          Caso{"1", -1, "11", "01/07/2026", "31/07/2026", "Campo Fase Obrigatório!"},
                          Caso{"1", 2, "", "01/07/2026", "31/07/2026", "Campo Responsável pela Fase Obrigatório!"},
                          Caso{"1", 2, "11", "31/07/2026", "01/07/2026", "Data Inicial maior que a Data Final!"}}) {
        SCOPED_TRACE(c.aviso);
        dialogos.Clear();
        janela->FormShow();
        janela->btnIncluir->click();
        preenche(c.empresa, c.fase, c.codif, c.inicio, c.fim);
        janela->btnConfirmar->click();
        EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.aviso)});
        EXPECT_EQ(gravados().size(), 2);
        janela->CdsFaseLicitacao.Cancel();
    }
}

TEST_F(JanelaFaseLicitacao, AlteringTheOnlyPeriodOfAPhaseIsNotComparedWithItself)
{
    TFrmFaseLicitacao& j = *janela;
    ASSERT_TRUE(j.CdsFaseLicitacao.Locate(QStringLiteral("FASE"), Variant(qint64(5))));
    j.btnAlterar->click();
    EXPECT_EQ(j.LabCodif->text(), "CARLA AVALIADORA");
    j.DBcodif->setText(QStringLiteral("11"));
    j.btnConfirmar->click();
    EXPECT_TRUE(textos().isEmpty()) << textos().join('|').toStdString();
    EXPECT_EQ(gravados(), (QStringList{"2:10 2026-01-01..2026-03-31", "5:11 2026-03-01..2026-03-31"}));
}

TEST_F(JanelaFaseLicitacao, DeletingAsksWithNoPreselected)
{
    TFrmFaseLicitacao& j = *janela;
    ASSERT_TRUE(j.CdsFaseLicitacao.Locate(QStringLiteral("FASE"), Variant(qint64(5))));
    dialogos.AnswerBox(IDNO);
    j.btnExcluir->click();
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    const auto pergunta = dialogos.Calls().front();
    EXPECT_EQ(pergunta.text, "Deseja realmente Excluir o Registro?");
    EXPECT_EQ(pergunta.boxButtons, MessageBoxButtons::YesNo);
    EXPECT_EQ(pergunta.boxDefault, MessageBoxDefault::Button2);
    EXPECT_EQ(gravados().size(), 2);
    dialogos.AnswerBox(IDYES);
    j.btnExcluir->click();
    EXPECT_EQ(gravados(), QStringList{"2:10 2026-01-01..2026-03-31"});
    EXPECT_EQ(j.DBGrid1->model()->rowCount(), 1);
}

} // namespace TFrmFaseLicitacaoTest_

namespace TFrmFaseLicitacaoTest_ {

TEST_F(JanelaFaseLicitacao, ARefusedRowIsReportedAndStaysBeingEdited)
{
    // The key generator behind the stored rows: the new row's key is taken.
    DM->Conexao.ExecSQL(QStringLiteral("SET GENERATOR GEN_GAVRO_RESPFASELIC TO 0"));
    janela->btnIncluir->click();
    preenche("1", 7, "11", "01/08/2026", "31/08/2026");
    janela->btnConfirmar->click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(dialogos.Calls().empty());
    EXPECT_EQ(dialogos.Calls().back().text, "Erro ao Gravar o Registro!");
    EXPECT_EQ(dialogos.Calls().back().title, "Erro");
    EXPECT_EQ(dialogos.Calls().back().icon, MessageBoxIcon::Error);
    EXPECT_EQ(gravados().size(), 2);
    EXPECT_TRUE(janela->btnConfirmar->isEnabled());
    EXPECT_EQ(janela->DBcodif->text(), "11");
}

} // namespace TFrmFaseLicitacaoTest_

namespace TFrmFaseLicitacaoTest_ {

TEST_F(JanelaFaseLicitacao, LeavingAnUnknownEntityOrPersonRunsItsSearch)
{
    TFrmFaseLicitacao& j = *janela;
    j.btnIncluir->click();
    struct Caso {
        TDBEdit* edit;
        void (TFrmFaseLicitacao::*sair)();
        const char* texto;
        QStringList buscas;
        const char* nome;
    };
    for (const Caso& c : {Caso{j.DbEmpresa, &TFrmFaseLicitacao::DbEmpresaExit, "1", {}, ""},
                          Caso{j.DbEmpresa, &TFrmFaseLicitacao::DbEmpresaExit, "9", {"Pesquisar Entidades"}, ""},
                          Caso{j.DbEmpresa, &TFrmFaseLicitacao::DbEmpresaExit, "", {}, ""},
                          Caso{j.DBcodif, &TFrmFaseLicitacao::DBcodifExit, "11", {}, "BRUNO SECRETARIO"},
                          Caso{j.DBcodif, &TFrmFaseLicitacao::DBcodifExit, "99", {"Pesquisar Pessoa"}, ""}}) {
        SCOPED_TRACE(c.texto);
        buscas.clear();
        c.edit->setText(QString::fromLatin1(c.texto));
        (j.*c.sair)();
        EXPECT_EQ(buscas, c.buscas);
        if (c.edit == j.DBcodif)
            EXPECT_EQ(j.LabCodif->text(), QString::fromLatin1(c.nome));
    }
}

} // namespace TFrmFaseLicitacaoTest_

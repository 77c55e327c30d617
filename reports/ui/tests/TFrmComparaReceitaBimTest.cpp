#include "reports/ui/TFrmComparaReceitaBim.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/report/TReportDocument.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace TFrmComparaReceitaBimTest_ {

// The pickers answer from the test.
class Janela : public TFrmComparaReceitaBim {
public:
    std::vector<TPesquisaFonte> pesquisas;
    QString codigo; // empty: the picker is cancelled
    int pesquisasEmpresa = 0;
    QString empresa;

    bool pesquisaCodigo(const TPesquisaFonte& p, QString& c) override
    {
        pesquisas.push_back(p);
        c = codigo;
        return !codigo.isEmpty();
    }
    bool pesquisaEmpresa(QString& e, QString& n) override
    {
        ++pesquisasEmpresa;
        if (empresa.isEmpty())
            return false;
        e = empresa;
        n = QStringLiteral("escolhida");
        return true;
    }
};

struct JanelaComparaReceita : ::testing::Test {
    std::unique_ptr<TestInstalacao> inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TReport::TPreviewHandler anterior;
    std::vector<TReportDocument> previas;

    void SetUp() override
    {
        inst = std::make_unique<TestInstalacao>(QStringLiteral("2026"), false);
        inst->Executa(inst->Ano(),
                      {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, MEXER, EST, CLNT1, MASCARA_RECEITA) "
                                      "VALUES (1, -1, '2026', 'SP', 'MUNICIPIO', '0.0.0.0.00.00.00')"),
                       QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (1, -1, 'PREFEITURA')"),
                       QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (2, -1, 'CÂMARA')"),
                       QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRENUMERO, NOMREC) "
                                      "VALUES (1, '1000000000', 'RECEITAS CORRENTES')"),
                       QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, NOME, TOTOR, PREV_INICIAL_MAR) "
                                      "VALUES (10, 1, 'N', '1112500100', 'IPTU', 1000, 100)"),
                       QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, NOME, TOTOR, PREV_INICIAL_MAR) "
                                      "VALUES (11, 1, 'N', '1114511100', 'ISS', 500, 50)"),
                       QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (1, 10, '2026-03-02', 300)")});
        inst->CriaDM();
        anterior = TReport::setPreviewHandler(
            [this](const TReportDocument& doc, const TReportOutput&) { previas.push_back(doc); });
    }
    void TearDown() override
    {
        TReport::setPreviewHandler(anterior);
        inst.reset();
    }
    static QStringList textos(const TReportDocument& doc)
    {
        QStringList t;
        for (int p = 0; p < doc.pageCount(); ++p)
            t << doc.pageTexts(p);
        return t;
    }
    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.title + QStringLiteral(": ") + c.text;
        return r;
    }
};

TEST_F(JanelaComparaReceita, ControlsAsTheWindowShows)
{
    Janela j;
    j.show();
    EXPECT_EQ(j.PnTitulo->text(), QStringLiteral("   COMPARATIVO DA RECEITA PREVISTA/ARRECADADA BIMESTRAL"));
    EXPECT_EQ(j.btnLogImpressao->toolTip(), QStringLiteral("Log de impressão"));
    ASSERT_EQ(j.cmbPeriodo->count(), 6);
    EXPECT_EQ(j.cmbPeriodo->itemText(0), QStringLiteral("1º Bimestre"));
    EXPECT_EQ(j.cmbPeriodo->itemText(5), QStringLiteral("6º Bimestre"));
    EXPECT_EQ(j.cmbPeriodo->itemData(5).toString(), QStringLiteral("6"));
    EXPECT_EQ(j.cmbPeriodo->currentIndex(), -1);
    ASSERT_EQ(j.lista->count(), 8);
    EXPECT_EQ(j.lista->item(0)->text(), QStringLiteral("N1"));
    EXPECT_EQ(j.lista->item(7)->text(), QStringLiteral("N8"));
    EXPECT_EQ(j.SpeedButton4->toolTip(), QStringLiteral("Consulta tabela de Entidades"));
    EXPECT_EQ(j.LABELEMPRESA->text(), QStringLiteral("???"));
    EXPECT_EQ(j.BtnImprimir->text(), QStringLiteral("&Imprimir"));
    EXPECT_EQ(j.btncancel->text(), QStringLiteral("Cancela&r"));
    // The client's mask, its "0" a digit that may be typed.
    EXPECT_TRUE(j.edtCodre->inputMask().startsWith(QStringLiteral("0.0.0.0.00.00.00"))) << j.edtCodre->inputMask().toStdString();
    // SP does not use the source detail level.
    EXPECT_TRUE(j.EdFonro->isHidden());
    EXPECT_TRUE(j.btnFonro->isHidden());
    EXPECT_EQ(j.lblFonro->text(), QStringLiteral("Fr.Detalhe"));
}

TEST_F(JanelaComparaReceita, DetailLevelShownWhereTheStateUsesIt)
{
    inst->Executa(inst->Ano(), {QStringLiteral("UPDATE CADCLI SET EST = 'MG', MASCARA_RECEITA = NULL")});
    inst->CriaDM();
    Janela j;
    j.show();
    EXPECT_FALSE(j.EdFonro->isHidden());
    EXPECT_FALSE(j.btnFonro->isHidden());
    EXPECT_TRUE(j.edtCodre->inputMask().startsWith(QStringLiteral("0000.00.00.00")));
}

TEST_F(JanelaComparaReceita, ChecksBeforePrintingInOrder)
{
    struct Caso {
        int periodo;
        const char* empresa;
        bool nivel;
        const char* mensagem;
    };
    const Caso casos[] = {
        {-1, "", false, "Período deve ser informado!"},
        {-1, "1", true, "Período deve ser informado!"},
        {1, " ", true, "Empresa deve ser informada!"},
        {1, "1", false, "Especifique pelo menos um totalizador!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Janela j;
        j.show();
        dialogos.Clear();
        j.cmbPeriodo->setCurrentIndex(c.periodo);
        j.editempresa->setText(QString::fromUtf8(c.empresa));
        j.lista->item(0)->setCheckState(c.nivel ? Qt::Checked : Qt::Unchecked);
        j.BtnImprimir->click();
        EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Atenção: ") + QString::fromUtf8(c.mensagem)});
        ASSERT_EQ(dialogos.Calls().size(), 1u);
        EXPECT_EQ(dialogos.Calls()[0].kind, ScriptedDialogService::Kind::MessageBox);
        EXPECT_EQ(dialogos.Calls()[0].boxButtons, MessageBoxButtons::OK);
    }
    EXPECT_TRUE(previas.empty());
}

// The choices reach the statement: bimester, entity, ticked level and the
// digits of the typed code.
TEST_F(JanelaComparaReceita, PrintsWithTheChoices)
{
    Janela j;
    j.show();
    j.cmbPeriodo->setCurrentIndex(1);
    j.editempresa->setText(QStringLiteral("1"));
    j.lista->item(0)->setCheckState(Qt::Checked);
    j.edtCodre->setText(QStringLiteral("1112"));
    j.BtnImprimir->click();
    EXPECT_TRUE(dialogos.Calls().empty()) << mensagens().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(previas.size(), 1u);
    const QStringList t = textos(previas[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("DE 01/03/2026 ATÉ 30/04/2026")));
    const qsizetype i = t.indexOf(QStringLiteral("1000.00.00.00"));
    ASSERT_GE(i, 0);
    // IPTU only: forecast 1.000, bimester 100, collected 300.
    EXPECT_EQ(t.mid(i, 8), (QStringList{"1000.00.00.00", "RECEITAS CORRENTES", "1.000,00", "1.000,00", "100,00", "300,00",
                                        "300,00", "700,00"}));
    EXPECT_EQ(j._dmComparaReceitaBim->filtros.codre, QStringLiteral("1112"));
    EXPECT_EQ(j._dmComparaReceitaBim->filtros.listaEscolhidos, nullptr);
}

TEST_F(JanelaComparaReceita, LeavingTheEntityLooksItUp)
{
    Janela j;
    j.show();
    j.editempresa->setText(QStringLiteral("2"));
    j.editempresaExit2();
    EXPECT_EQ(j.LABELEMPRESA->text(), QStringLiteral("CÂMARA"));
    EXPECT_EQ(j.pesquisasEmpresa, 0);

    // Not found (or not a number): the name is cleared and the picker opens.
    for (const char* codigo : {"9", "1 or 1=1"}) {
        SCOPED_TRACE(codigo);
        j.pesquisasEmpresa = 0;
        j.editempresa->setText(QString::fromLatin1(codigo));
        j.editempresaExit2();
        EXPECT_EQ(j.pesquisasEmpresa, 1);
        EXPECT_EQ(j.LABELEMPRESA->text(), QString());
    }
    j.empresa = QStringLiteral("1");
    j.editempresa->setText(QStringLiteral("9"));
    j.editempresaExit2();
    EXPECT_EQ(j.editempresa->text(), QStringLiteral("1"));
    EXPECT_EQ(j.LABELEMPRESA->text(), QStringLiteral("escolhida"));

    j.editempresa->clear();
    j.editempresaExit2();
    EXPECT_EQ(j.LABELEMPRESA->text(), QString());
}

TEST_F(JanelaComparaReceita, SourceLookupsFillTheirEdits)
{
    struct Caso {
        QToolButton* TFrmComparaReceitaBim::*botao;
        QLineEdit* TFrmComparaReceitaBim::*edit;
        const char* titulo;
        const char* tabela;
        const char* campo;
        const char* mostra;
    };
    const Caso casos[] = {
        {&TFrmComparaReceitaBim::SpeedButton1, &TFrmComparaReceitaBim::Ediduso, "Localiza FONIDUSO", " FONINDUSO ",
         " DESCRICAO ", " FONINDUSO AS CODIGO, DESCRICAO "},
        {&TFrmComparaReceitaBim::SpeedButton2, &TFrmComparaReceitaBim::EdFRG, "Localiza FONGRUPO", " FONGRUPO ",
         " FONGRUPODESC ", " FONGRUPO AS CODIGO, FONGRUPODESC AS DESCRICAO "},
        {&TFrmComparaReceitaBim::SpeedButton3, &TFrmComparaReceitaBim::EdFRC, "Localiza FONCODIGO", " FONCODIGO ",
         " FONCODIGODESC ", " FONCODIGO AS CODIGO, FONCODIGODESC AS DESCRICAO "},
        {&TFrmComparaReceitaBim::btnFonro, &TFrmComparaReceitaBim::EdFonro, "Localiza DETALHAMENTO ", "FONRO",
         "DESCRICAO", " FONRO AS CODIGO, DESCRICAO "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        Janela j;
        j.show();
        j.codigo = QStringLiteral("540");
        (j.*c.botao)->click();
        ASSERT_EQ(j.pesquisas.size(), 1u);
        EXPECT_EQ(j.pesquisas[0].titulo, QLatin1String(c.titulo));
        EXPECT_EQ(j.pesquisas[0].tabela, QLatin1String(c.tabela));
        EXPECT_EQ(j.pesquisas[0].campo, QLatin1String(c.campo));
        EXPECT_EQ(j.pesquisas[0].mostraCampos, QLatin1String(c.mostra));
        EXPECT_EQ((j.*c.edit)->text(), QStringLiteral("540"));
        // Cancelled: the edit is emptied.
        j.codigo.clear();
        (j.*c.botao)->click();
        EXPECT_EQ((j.*c.edit)->text(), QString());
    }
}

} // namespace TFrmComparaReceitaBimTest_

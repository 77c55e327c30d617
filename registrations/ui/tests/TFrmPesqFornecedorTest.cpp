#include "registrations/ui/TFrmPesqFornecedor.h"

#include "DigitaGrade.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace TFrmPesqFornecedorTest_ {

using namespace DigitaGrade_;

class Pessoas {
public:
    Pessoas() : m_inst(QStringLiteral("2025"), false)
    {
        m_inst.Executa(QStringLiteral("2025"),
                       {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '2025')"),
                        QStringLiteral("INSERT INTO DESFOR (CODIF, DB, PK_DESFOR, NOME, NOM_FANT, CEPCI, MATRICULA, INSMF) "
                                       "VALUES (12, -1, 1, 'SILVA COMERCIO LTDA', 'LOJA DO ZE', 'BETIM', '55', "
                                       "'98.345.678/0001-90')"),
                        QStringLiteral("INSERT INTO DESFOR (CODIF, DB, PK_DESFOR, NOME, NOM_FANT, CEPCI, INSMF) "
                                       "VALUES (120, -1, 2, 'ANA SILVA', 'ANA MODAS', 'CONTAGEM', '111.444.777-35')"),
                        QStringLiteral("INSERT INTO DESFOR (CODIF, DB, PK_DESFOR, NOME, NOM_FANT, CEPCI, INSMF) "
                                       "VALUES (3, -1, 3, 'ZELIA D''AVILA', 'SILVA & FILHOS', 'SABARA', '')")});
        m_inst.CriaDM();
    }

private:
    TestInstalacao m_inst;
};

QStringList coluna(const QAbstractItemModel* m, int c)
{
    QStringList r;
    for (int i = 0; i < m->rowCount(); ++i)
        r << m->index(i, c).data().toString();
    return r;
}

QStringList titulos(const QAbstractItemModel* m, const QTableView& g)
{
    QStringList r;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!g.isColumnHidden(c))
            r << m->headerData(c, Qt::Horizontal).toString();
    return r;
}

// The tests live in the namespace too: the unity build joins test files.

TEST(PesquisaFornecedor, EveryPersonByNameAtFirstWithItsColumns)
{
    Pessoas p;
    TFrmPesqFornecedor j;
    j.show();
    QApplication::setActiveWindow(&j);
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Contas (") + Versao_Sistema() + QStringLiteral(")"));
    EXPECT_EQ(j.PnTitulo->text(), QStringLiteral("   PESQUISA FORNECEDOR"));
    EXPECT_EQ(titulos(j.Grade->model(), *j.Grade),
              (QStringList{"Código", "Nome", "Nome Fantasia", "Cidade", "Matricula", "CPF ou CNPJ"}));
    EXPECT_EQ(coluna(j.Grade->model(), 0), (QStringList{"120", "12", "3"}));
    EXPECT_EQ(j.CampoOrdenado(), QStringLiteral("NOME"));
    // By code, the filter group is off; by a name, on.
    EXPECT_TRUE(j.rbCodigo->isChecked());
    EXPECT_TRUE(j.rbComecaCom->isChecked());
    EXPECT_FALSE(j.rgFiltro->isEnabled());
    j.rbRazaoSocial->setChecked(true);
    EXPECT_TRUE(j.rgFiltro->isEnabled());
    j.rbCodigo->setChecked(true);
    EXPECT_FALSE(j.rgFiltro->isEnabled());
}

TEST(PesquisaFornecedor, TheSearchByCodeOrNameAsTheOptionsSay)
{
    Pessoas p;
    TFrmPesqFornecedor j;
    j.show();
    QApplication::setActiveWindow(&j);
    struct Caso {
        QRadioButton* TFrmPesqFornecedor::*opcao;
        QRadioButton* TFrmPesqFornecedor::*filtro;
        const char* texto;
        QStringList codigos;
    };
    const Caso casos[] = {
        // A code is compared whole: no wildcard is added.
        {&TFrmPesqFornecedor::rbCodigo, &TFrmPesqFornecedor::rbComecaCom, "12", {"12"}},
        {&TFrmPesqFornecedor::rbCodigo, &TFrmPesqFornecedor::rbContem, "2", {}},
        {&TFrmPesqFornecedor::rbRazaoSocial, &TFrmPesqFornecedor::rbComecaCom, "silva", {"12"}},
        {&TFrmPesqFornecedor::rbRazaoSocial, &TFrmPesqFornecedor::rbContem, "silva", {"120", "12"}},
        {&TFrmPesqFornecedor::rbRazaoSocial, &TFrmPesqFornecedor::rbContem, "d'avila", {"3"}},
        {&TFrmPesqFornecedor::rbNomeFantasia, &TFrmPesqFornecedor::rbComecaCom, "silva", {"3"}},
        {&TFrmPesqFornecedor::rbNomeFantasia, &TFrmPesqFornecedor::rbContem, "modas", {"120"}},
        {&TFrmPesqFornecedor::rbNomeFantasia, &TFrmPesqFornecedor::rbContem, "' or ''='", {}},
        {&TFrmPesqFornecedor::rbRazaoSocial, &TFrmPesqFornecedor::rbComecaCom, "   ", {"120", "12", "3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        (j.*c.opcao)->setChecked(true);
        j.Grade->setFocus();
        (j.*c.filtro)->click();
        // A filter puts the focus in the search; by code the filter cannot be chosen.
        EXPECT_EQ(QApplication::focusWidget() == j.edtPesquisa, j.rgFiltro->isEnabled());
        j.edtPesquisa->setFocus();
        j.edtPesquisa->clear();
        teclas(j.edtPesquisa, QString::fromUtf8(c.texto));
        EXPECT_EQ(j.edtPesquisa->text(), QString::fromUtf8(c.texto).toUpper());
        tecla(j.edtPesquisa, Qt::Key_Return);
        EXPECT_EQ(coluna(j.Grade->model(), 0), c.codigos);
        EXPECT_EQ(QApplication::focusWidget(), j.Grade);
    }
}

TEST(PesquisaFornecedor, TitleClicksToggleTheOrderAndTheCallerReadsTheCode)
{
    Pessoas p;
    TFrmPesqFornecedor j;
    j.show();
    QApplication::setActiveWindow(&j);
    QHeaderView* h = j.Grade->horizontalHeader();
    const auto clica = [h](int c) {
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(c) + 5, h->height() / 2));
    };
    clica(3);
    EXPECT_EQ(j.CampoOrdenado(), QStringLiteral("CEPCI"));
    EXPECT_EQ(coluna(j.Grade->model(), 3), (QStringList{"BETIM", "CONTAGEM", "SABARA"}));
    clica(3);
    EXPECT_EQ(coluna(j.Grade->model(), 3), (QStringList{"SABARA", "CONTAGEM", "BETIM"}));

    // Enter on a row confirms it; CODIGO is its code.
    j.Grade->setFocus();
    j.Grade->setCurrentIndex(j.Grade->model()->index(1, 0));
    tecla(j.Grade, Qt::Key_Return);
    EXPECT_EQ(j.result(), int(QDialog::Accepted));
    EXPECT_EQ(j.qrFornecedor.FieldByName(QStringLiteral("CODIGO")).AsString(), QStringLiteral("120"));
}

TEST(PesquisaFornecedor, ChoosingFromTheCaller)
{
    Pessoas p;
    struct Caso {
        const char* botao;
        bool escolheu;
        const char* codigo;
    };
    const Caso casos[] = {{"&Confirmar", true, "120"}, {"Cancela&r", false, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        QTimer::singleShot(0, [&c] {
            auto* j = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(j, nullptr);
            for (auto* b : j->findChildren<QPushButton*>())
                if (b->text() == QString::fromUtf8(c.botao))
                    b->click();
        });
        QString codigo;
        EXPECT_EQ(TFrmPesqFornecedor::Escolher(nullptr, codigo), c.escolheu);
        EXPECT_EQ(codigo, QString::fromUtf8(c.codigo));
    }
}

} // namespace TFrmPesqFornecedorTest_

#include "registrations/ui/TFrmPrevisao.h"
#include "registrations/ui/Tfrmlocalizafichades.h"

#include "DigitaGrade.h"
#include "controls/ui/TDBEdit.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmPrevisao.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

namespace TFrmPrevisaoTest_ {

using namespace DigitaGrade_;

// A process with items, budget lines of every kind and two entities.
class Instalacao {
public:
    Instalacao() : m_inst(QStringLiteral("2026"), false)
    {
        m_inst.Executa(
            QStringLiteral("2026"),
            {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '2026')"),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA')"),
             QStringLiteral("INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC) VALUES (1, 1, 1, '000025/04')"),
             QStringLiteral("INSERT INTO CADPROLIC (PK_CADPROLIC, NUMLIC, ITEM) VALUES (1, 1, 1)"),
             QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CREDITO, DOTAC, ELEMENTO, DESDOBRO, CODLO, "
                            "FUNDO) VALUES (1, 1, 'N', 'OR', 100, '30', '01', '01', 'FM')"),
             QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CODLO) VALUES (2, 2, 'N', 100, '02')"),
             QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CREDITO, DOTAC, CODLO) "
                            "VALUES (3, 1, 'N', 'ES', 0, '03')"),
             QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CREDITO, DOTAC, CODLO) "
                            "VALUES (4, 1, 'N', 'ES', 50, '04')"),
             QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CREDITO, BALCO, CODLO) "
                            "VALUES (5, 1, 'S', 'ES', '321110000', '05')"),
             QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, CODLO) VALUES (6, 1, 'S', '218810000', '06')"),
             QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CREDITO, DOTAC, CODLO) "
                            "VALUES (7, 1, 'N', 'EX', 10, '07')")});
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

struct JanelaPrevisao : ::testing::Test {
    Instalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};

    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
};

TEST_F(JanelaPrevisao, ANewForecastWithALinePickedInTheLookup)
{
    TFrmPrevisao j;
    j.show();
    QApplication::setActiveWindow(&j);
    ASSERT_NE(j.dm(), nullptr);
    // Browse state.
    EXPECT_TRUE(j.btnIncluir->isEnabled());
    EXPECT_FALSE(j.btnConfirmar->isEnabled());
    EXPECT_FALSE(j.btnconsulta->isEnabled());
    EXPECT_TRUE(j.btnFechar->isEnabled());
    EXPECT_EQ(j.btnconsulta->toolTip(), QStringLiteral("Consulta tabela de Fichas da Despesa"));

    j.btnIncluir->click();
    EXPECT_TRUE(j.Editando());
    EXPECT_EQ(j.btnFechar->text(), QStringLiteral("Cancelar"));
    EXPECT_TRUE(j.btnConfirmar->isEnabled());
    EXPECT_FALSE(j.btnIncluir->isEnabled());

    j.EdProcLic->setFocus();
    j.EdProcLic->setCursorPosition(0);
    teclas(j.EdProcLic, QStringLiteral("25"));
    j.EdProcLic->setCursorPosition(7);
    teclas(j.EdProcLic, QStringLiteral("4"));
    tecla(j.EdProcLic, Qt::Key_Down);
    EXPECT_EQ(j.EdProcLic->text(), QStringLiteral("000025/04"));
    EXPECT_EQ(j.dm()->CdsPrevisao.FieldByName(QStringLiteral("NUMLIC")).AsString(), QStringLiteral("1"));

    j.EscolheFicha = [](QWidget*, QString& ficha) {
        ficha = QStringLiteral("1");
        return true;
    };
    j.btnconsulta->click();
    EXPECT_EQ(j.dm()->CdsPrevisao.FieldByName(QStringLiteral("ELEMENTO")).AsString(), QStringLiteral("30"));
    EXPECT_EQ(j.dm()->CdsPrevisao.FieldByName(QStringLiteral("DESDOBRO")).AsString(), QStringLiteral("01"));
    j.dm()->CdsPrevisao.FieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("250"));

    j.btnConfirmar->click();
    EXPECT_TRUE(textos().isEmpty()) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(j.Editando());
    EXPECT_EQ(j.btnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(coluna(j.DBGrid1->model(), 8), QStringList{"000025/04"});
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT FICHA FROM CADPROLIC WHERE NUMLIC = 1")).toInt64(), 1);
    j.close();
    EXPECT_EQ(j.dm(), nullptr);
}

TEST_F(JanelaPrevisao, WithoutAProcessTheFocusGoesToTheProcessEdit)
{
    TFrmPrevisao j;
    j.show();
    QApplication::setActiveWindow(&j);
    j.btnIncluir->click();
    j.DbValor->setFocus();
    j.btnConfirmar->click();
    EXPECT_EQ(textos(), QStringList{"Informe uma licitação/dispensa!!!"});
    EXPECT_TRUE(j.Editando());
    EXPECT_EQ(QApplication::focusWidget(), j.EdProcLic);
    j.btnFechar->click();
    EXPECT_FALSE(j.Editando());
    EXPECT_TRUE(j.dm()->CdsPrevisao.IsEmpty());
}

struct LocalizaFicha : ::testing::Test {
    Instalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
};

TEST_F(LocalizaFicha, TheInputsAndKindsSelectTheLines)
{
    struct Caso {
        const char* quem;
        Tfrmlocalizafichades::TFiltros filtros;
        QStringList fichas;
    };
    using F = Tfrmlocalizafichades::TFiltros;
    const QStringList todas{"1", "2", "3", "4", "5", "6", "7"};
    const Caso casos[] = {
        {"nothing", F{}, todas},
        {"ordinary", F{"", "", "", "", true, false, false, false}, {"1", "2"}},
        {"ordinary and special", F{"", "", "", "", true, true, false, false}, {"1", "2", "3"}},
        {"unpaid commitments", F{"", "", "", "", false, false, true, false}, {"5"}},
        {"other extras", F{"", "", "", "", false, false, false, true}, {"6"}},
        {"a line", F{"4", "", "", "", false, false, false, false}, {"4"}},
        {"an entity", F{"", "", "2", "", false, false, false, false}, {"2"}},
        {"a fund", F{"", "", "", "FM", false, false, false, false}, {"1"}},
        {"a quote in the fund", F{"", "", "", "FM' OR '1' = '1", false, false, false, false}, {}},
    };
    Tfrmlocalizafichades j;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quem);
        std::vector<std::pair<QString, Variant>> valores;
        const QString sql = Tfrmlocalizafichades::MontaPesquisa(c.filtros, valores);
        EXPECT_FALSE(sql.contains(QLatin1String("FM'")));
        j.edFicha->setText(c.filtros.ficha);
        j.edEntidade->setText(c.filtros.entidade);
        j.edFundo->setText(c.filtros.fundo);
        for (QCheckBox* b : {j.chkOrcamentaria, j.chkEspecial, j.chkRestos, j.chkOutras})
            b->blockSignals(true);
        j.chkOrcamentaria->setChecked(c.filtros.orcamentaria);
        j.chkEspecial->setChecked(c.filtros.especial);
        j.chkRestos->setChecked(c.filtros.restos);
        j.chkOutras->setChecked(c.filtros.outras);
        for (QCheckBox* b : {j.chkOrcamentaria, j.chkEspecial, j.chkRestos, j.chkOutras})
            b->blockSignals(false);
        j.Pesquisar();
        QStringList fichas = coluna(j.Grade->model(), 0);
        fichas.sort();
        EXPECT_EQ(fichas, c.fichas);
    }
}

TEST_F(LocalizaFicha, TheCreditColumnReadsTheKindOfTheLine)
{
    Tfrmlocalizafichades j;
    j.Pesquisar();
    struct Caso {
        qint64 ficha;
        const char* texto;
    };
    const Caso casos[] = {{1, "ORÇAMENTARIA"}, {2, "ORÇAMENTARIA"}, {3, "ESPECIAL"},
                          {5, "EXTRA-ORÇAMENTARIA"}, {6, "EXTRA-ORÇAMENTARIA"}, {7, "EXTRA-ORDINÁRIA"}};
    for (const Caso& c : casos) {
        ASSERT_TRUE(j.Query1.Locate(QStringLiteral("FICHA"), Variant(c.ficha)));
        EXPECT_EQ(j.Query1.FieldByName(QStringLiteral("CREDITO")).AsString(), QString::fromUtf8(c.texto)) << c.ficha;
    }
    EXPECT_EQ(j.Grade->model()->headerData(18, Qt::Horizontal).toString(), QStringLiteral("Ateração"));
    // Ticking a kind searches at once.
    j.chkRestos->setChecked(true);
    EXPECT_EQ(coluna(j.Grade->model(), 0), QStringList{"5"});
}

TEST_F(LocalizaFicha, AnUnknownEntityOpensTheEntitySearch)
{
    Tfrmlocalizafichades j;
    int pedidos = 0;
    j.EscolheEntidade = [&](QWidget*, QString& empresa) {
        ++pedidos;
        empresa = QStringLiteral("2");
        return true;
    };
    j.edEntidade->setText(QStringLiteral("1"));
    j.edEntidadeExit();
    EXPECT_EQ(pedidos, 0);
    j.edEntidade->setText(QStringLiteral("9"));
    j.edEntidadeExit();
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(j.edEntidade->text(), QStringLiteral("2"));
}

} // namespace TFrmPrevisaoTest_

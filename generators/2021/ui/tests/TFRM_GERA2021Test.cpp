// The 2021 window driven offscreen, in what the year differs: its layout
// labels, the municipalities as the court's list gives them, the log page's
// status filter with its empty item and a printout without it.
#include "generators/2021/ui/TFRM_GERA2021.h"

#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "generators/2021/Perfil2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/common/perfil/TParametrosGerador.h"
#include "log/TdmLogErros.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace TFRM_GERA2021Test_ {

using T = TdmGera2021::TTipo;
using Janela = TFRM_GERA2021;

struct Gerador2021 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2021")};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QTemporaryDir saida;
    std::unique_ptr<Janela> janela;

    void SetUp() override
    {
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST, HABITANTES) "
                                                 "VALUES (1, 'MUNICÍPIO DE ABADIA DOS DOURADOS', '2021', 'MG', 12000)")});
        inst.CriaDM();
    }
    Janela& abre()
    {
        janela = std::make_unique<Janela>();
        janela->show();
        QCoreApplication::processEvents();
        return *janela;
    }
    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    void escreveParametros(const QByteArray& corpo)
    {
        QFile f(TParametrosGerador::Arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[GAVRO]\r\n" + corpo);
    }
};

// The seven types with the year's layout labels and check-lists.
TEST_F(Gerador2021, TypesWithTheYearsLayoutLabels)
{
    Janela& j = abre();
    ASSERT_EQ(j.ComboTipo->count(), 7);
    const char* const versoes[] = {"Versão 10.0", "Versão 10.0", "Versão 10.1", "Versão 7.0",
                                   "Versão 6.0",  "Versão 2.0",  "Versão 2.1"};
    for (int t = 0; t < 7; ++t) {
        SCOPED_TRACE(t);
        j.ComboTipo->setCurrentIndex(t);
        EXPECT_EQ(j.ComboTipo->itemText(t), Perfil2021().tipos[size_t(t)].nome);
        EXPECT_EQ(j.lblVersaoLayout->text(), QString::fromUtf8(versoes[t]));
        QStringList itens;
        for (int i = 0; i < j.CheckTXT->count(); ++i)
            itens << j.CheckTXT->item(i)->text();
        EXPECT_EQ(itens, Perfil2021().tipos[size_t(t)].itens);
    }
    j.ComboTipo->setCurrentIndex(T::tAM);
    EXPECT_EQ(j.CheckTXT->count(), 46);
}

// The 853 municipalities in the order of the court's list, by name, not by
// their code as the newer years.
TEST_F(Gerador2021, MunicipalitiesInTheCourtsListOrder)
{
    Janela& j = abre();
    ASSERT_EQ(j.ComboMUN->count(), 853);
    QStringList nomes;
    for (int i = 0; i < j.ComboMUN->count(); ++i)
        nomes << Remove_Acentos(j.ComboMUN->itemText(i).section(QStringLiteral(" - "), 1));
    EXPECT_TRUE(std::is_sorted(nomes.begin(), nomes.end())) << nomes.first().toStdString();
    EXPECT_NE(j.ComboMUN->itemText(0), QStringLiteral("814 - BOA ESPERANÇA"));
}

// "Erros", "Advertências", "Erros e Advertências" (chosen at opening) and an
// empty item; "Imprimir" prints the whole saved log whatever is chosen.
TEST_F(Gerador2021, StatusFilterWithItsEmptyItemAndThePrintoutWithoutIt)
{
    Janela& j = abre();
    ASSERT_EQ(j.ComboFiltroErro->count(), 4);
    EXPECT_EQ(j.ComboFiltroErro->itemText(0), QStringLiteral("Erros"));
    EXPECT_EQ(j.ComboFiltroErro->itemText(1), QStringLiteral("Advertências"));
    EXPECT_EQ(j.ComboFiltroErro->itemText(2), QStringLiteral("Erros e Advertências"));
    EXPECT_EQ(j.ComboFiltroErro->itemText(3), QString());
    EXPECT_EQ(j.ComboFiltroErro->currentIndex(), 2);
    for (int filtro : {0, 1, 3}) {
        SCOPED_TRACE(filtro);
        j.ComboFiltroErro->setCurrentIndex(filtro);
        j.dmLog().filtra_log = QStringLiteral("x");
        dialogos.Clear();
        j.BtnImprimir->click();
        EXPECT_EQ(j.dmLog().filtra_log, QString());
    }
}

} // namespace TFRM_GERA2021Test_

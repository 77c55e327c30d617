// The status choice of the error log's window and its "Imprimir" button.
#include "log/tests/LogErrosFixture.h"
#include "log/ui/TFrmLogErros.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace TFrmLogErrosTest_ {

using namespace LogErrosFixture_;

TEST_F(LogErros, EachStatusChoicePrintsItsRows)
{
    gravaLog();
    struct Caso {
        const char* escolha;
        QStringList presentes;
        QStringList ausentes;
    };
    const QString liq = QStringLiteral("Liquidação sem empenho correspondente.");
    const QString data = QStringLiteral("Data da liquidação posterior ao período da remessa.");
    const QString valor = QStringLiteral("Valor liquidado acima de R$ 1.000.000,00.");
    const QString orgao = QStringLiteral("Órgão não informado no cadastro da entidade.");
    const std::vector<Caso> casos = {
        {"Erros", {liq, orgao}, {data, valor}},
        {"Advertências", {data, valor}, {liq, orgao}},
        {"Erros e Advertências", {liq, data, valor, orgao}, {}},
    };
    TdmLogErros log;
    TFrmLogErros frm(log);
    ASSERT_EQ(frm.ComboFiltroErro->count(), 3);
    EXPECT_EQ(frm.ComboFiltroErro->currentIndex(), -1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escolha);
        m_previews.clear();
        frm.ComboFiltroErro->setCurrentText(QString::fromUtf8(c.escolha));
        frm.btnImprimir->click();
        ASSERT_EQ(m_previews.size(), 1u);
        const QStringList t = textos(m_previews[0]);
        for (const QString& p : c.presentes)
            EXPECT_TRUE(t.contains(p)) << p.toStdString();
        for (const QString& a : c.ausentes)
            EXPECT_FALSE(t.contains(a)) << a.toStdString();
    }
    EXPECT_EQ(log.filtra_log, QString());
}

} // namespace TFrmLogErrosTest_

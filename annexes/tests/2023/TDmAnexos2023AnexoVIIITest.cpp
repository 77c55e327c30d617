// Annex VIII of 2023: quadro VI's line 28 from the month's surplus balance of
// the RREO codes 56 and 57 and its formula line 29, the messages that stop
// it, and the quadro rows and report text as golden files.
#include "annexes/2023/TDmAnexos2023_oficial.h"

#include "annexes/tests/2023/BaseAnexos2023.h"
#include "annexes/tests/2023/FixturaFundeb2023.h"
#include "annexes/tests/2024/Fixtura2024.h"
#include "core/TDM.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/testkit/GoldenFile.h"

#include <QDate>
#include <array>
#include <gtest/gtest.h>
#include <map>

namespace TDmAnexos2023AnexoVIIITest_ {

using BaseAnexos::D;

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct DmAnexoVIII2023 : BaseAnexos2023::Teste {
    void prepara(const QDate& fim, const QStringList& mais = {})
    {
        instala(2023, Fixtura2024::fixtura({2023}) + FixturaFundeb2023::fixtura() + mais, fim);
        TDM::TSessao s = DM->Sessao();
        s.NumeroUsuario = QStringLiteral("7");
        DM->setSessao(s);
    }
    TClientDataSet& tabela(const char* quadro) { return Teste::tabela("VIII", quadro); }
};

// Quadro VI in its three columns (taxes, union complement, spent from the
// surplus), by LINHA: line 24 is LINHA 2, 25 LINHA 3, 28 LINHA 6, 29 LINHA 7.
TEST_F(DmAnexoVIII2023, SurplusLines28And29)
{
    using Cols = std::array<const char*, 3>;
    const QString duas = QStringLiteral("\r\r");
    struct Caso {
        const char* nome;
        QDate fim;
        QStringList mais;
        std::map<int, Cols> vi;
        QStringList mensagens;
    };
    const Caso casos[] = {
        // 24 - 25: 800 - 300 in taxes; 400 - 700 in the complement is 0.
        {"December",
         QDate(2023, 12, 31),
         {},
         {{2, {"800", "400", "0"}}, {3, {"300", "700", "0"}}, {6, {"250.56", "120", "0"}}, {7, {"500", "0", "0"}}},
         {}},
        {"December, no balance of code 57",
         QDate(2023, 12, 31),
         {QStringLiteral("UPDATE ANEXO_RREO_08_MENSAL SET SALDO_BIMESTRE = NULL WHERE CODIGO = 57")},
         {{6, {"250.56", "0", "0"}}, {7, {"500", "0", "0"}}},
         {}},
        // Line 25 reads the same rows first: its message, and line 28 stays 0.
        {"June, no code 57",
         QDate(2023, 6, 30),
         {},
         {{2, {"800", "400", "0"}}, {3, {"0", "0", "0"}}, {6, {"0", "0", "0"}}, {7, {"0", "0", "0"}}},
         {u("Imprima em tela o Anexo VIII do RREO do mes 06") + duas + u(" Cálculo da linha 25 - CANCELADA!")}},
        {"December, no code 56",
         QDate(2023, 12, 31),
         {QStringLiteral("DELETE FROM ANEXO_RREO_08_MENSAL WHERE CODIGO = 56")},
         {{3, {"0", "0", "0"}}, {6, {"0", "0", "0"}}, {7, {"0", "0", "0"}}},
         {u("Imprima em tela o Anexo VIII do RREO do mes 12") + duas + u(" Cálculo da linha 25 - CANCELADA!")}},
    };
    const char* colunas[] = {"FUNDEB_IMPOSTO", "FUNDEB_COMPLEMENTACAO", "DESP_CUSTEADA_SUPERAVIT"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(c.fim, c.mais);
        dm->imprimir(QStringLiteral("VIII"), true);
        EXPECT_EQ(mensagens(), c.mensagens);
        EXPECT_EQ(previas, QStringList{QStringLiteral("Anexo_VIII.pdf")});
        EXPECT_EQ(tabela("VI").RecordCount(), 7);
        for (int i = 0; i < 3; ++i) {
            const auto v = BaseAnexos2023::linhas(tabela("VI"), colunas[i]);
            for (const auto& [linha, valores] : c.vi)
                EXPECT_EQ(v.at(linha), D(valores[size_t(i)])) << "LINHA " << linha << " " << colunas[i];
        }
    }
}

// The quadro rows and the report text for a year-end and a June period.
TEST_F(DmAnexoVIII2023, GoldenRowsAndReportText)
{
    struct Caso {
        const char* nome;
        QDate fim;
    };
    const Caso casos[] = {{"anual", QDate(2023, 12, 31)}, {"junho", QDate(2023, 6, 30)}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(c.fim);
        const QString nome = QStringLiteral("Anexo_VIII_%1").arg(QLatin1String(c.nome));
        const QString texto = pdf(QStringLiteral("VIII"), nome);
        const QString pasta = QStringLiteral("annexes/tests/golden/2023/anexo8/");
        EXPECT_TRUE(::GoldenFile::CompareBytes(texto.toUtf8(), ::GoldenFile::SourcePath(pasta + nome + ".txt")));
        EXPECT_TRUE(::GoldenFile::CompareBytes(BaseAnexos2023::dump(*dm, QStringLiteral("VIII")).toUtf8(),
                                               ::GoldenFile::SourcePath(pasta + nome + "_quadros.txt")));
        EXPECT_TRUE(texto.contains(u("28 - VALOR APLICADO ATÉ O PRIMEIRO QUADRIMESTRE QUE INTEGRARÁ O LIMITE")))
            << texto.toStdString();
    }
}

} // namespace TDmAnexos2023AnexoVIIITest_

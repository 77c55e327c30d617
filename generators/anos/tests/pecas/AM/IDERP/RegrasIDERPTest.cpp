// The payables inscribed in December: each value of its rules on 2024's
// December of commitment 120 of 1 March from sources 1500000 (100) and
// 1600000 (50), the same number dated 10 July (20), commitment 7 without
// kind or availability (30), and the cash at the exercise's end of sources
// 1500000 (5000) and 1704000 (700) against their payables (400 and 300).
#include "generators/common/arquivos/AM/IDERP/IDERP.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

// 2024's own condition on record 20: no cash of source group 704.
namespace IDERP_2024_ { QString caixaSem704(); }

namespace RegrasIDERPTest_ {

const TCasoMes kMes{.pacote = "AM", .arquivo = "IDERP", .caso = "dezembro", .mes = "12", .tamanhoEmp = 5};

using TCaixaDoAno = QString (*)();

ExecucaoPeca::TEscreve Peca(bool dataNaChave, bool fontesSoComMarcas, TCaixaDoAno caixaDoAno)
{
    return [=](TModuloGerador& dm) {
        Escritores::GeraAM_IDERP(
            dm, {.dataNaChave = dataNaChave, .fontesSoComMarcas = fontesSoComMarcas, .caixaDoAno = caixaDoAno});
    };
}

// Commitment 120, of both dates apart or summed as one: a record 11 per
// row of the document either way.
const QStringList k120PorData = {
    QStringLiteral("10;1;02;02001;00120;1;1;150,00;"), QStringLiteral("11;1;1500000;1001;100,00;"),
    QStringLiteral("11;1;1600000;0000;50,00;"),        QStringLiteral("10;2;02;02001;00120;1;1;20,00;"),
    QStringLiteral("11;2;1500000;1001;20,00;")};
const QStringList k120Somado = {
    QStringLiteral("10;1;02;02001;00120;1;1;170,00;"), QStringLiteral("11;1;1500000;1001;100,00;"),
    QStringLiteral("11;1;1600000;0000;50,00;"), QStringLiteral("11;1;1500000;1001;20,00;")};
// Commitment 7 numbered `n`, with its source or without.
QStringList Empenho7(int n, bool comFonte)
{
    QStringList l{QStringLiteral("10;%1;02;03002;00007;2;2;30,00;").arg(n)};
    if (comFonte)
        l << QStringLiteral("11;%1;1500000;0000;30,00;").arg(n);
    return l;
}
const QString kCaixa500 = QStringLiteral("20;02;1500000;5000,00;400,00;4600,00;");
const QString kCaixa704 = QStringLiteral("20;02;1704000;700,00;300,00;400,00;");

struct Caso {
    const char* nome;
    bool dataNaChave;
    bool fontesSoComMarcas;
    TCaixaDoAno caixaDoAno;
    QStringList linhas;
};

// 2024's values and its own condition, then each rule's other value and no
// condition, with the rest at 2024's.
const TCaixaDoAno k2024 = &IDERP_2024_::caixaSem704;
const std::vector<Caso> kCasos = {
    {"2024", true, true, k2024, k120PorData + Empenho7(3, false) + QStringList{kCaixa500}},
    {"dataNaChave=false", false, true, k2024, k120Somado + Empenho7(2, false) + QStringList{kCaixa500}},
    {"fontesSoComMarcas=false", true, false, k2024, k120PorData + Empenho7(3, true) + QStringList{kCaixa500}},
    {"caixaDoAno=nullptr", true, true, nullptr, k120PorData + Empenho7(3, false) + QStringList{kCaixa500, kCaixa704}},
};

TEST(RegrasIDERP, CadaValorDeCadaRegra)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(
            ano, kMes,
            Peca(c.dataNaChave, c.fontesSoComMarcas, c.caixaDoAno));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
        EXPECT_EQ(s.log, QByteArray());
    }
}

TEST(RegrasIDERP, ValorDeCadaAno)
{
    ExecucaoPeca::Confere_Valores_Dos_Anos(*Anos::Ano(QStringLiteral("2024")), kMes,
                                           {{Anos::Ano(QStringLiteral("2026")), Peca(false, false, nullptr)},
                                            {Anos::Ano(QStringLiteral("2025")), Peca(false, false, nullptr)},
                                            {Anos::Ano(QStringLiteral("2024")), Peca(true, true, k2024)}});
}

} // namespace RegrasIDERPTest_

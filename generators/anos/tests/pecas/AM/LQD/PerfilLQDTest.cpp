// The liquidations' allocations: the shared condition and 2025's own (an
// unpaid commitment's liquidation and every other each on its kind of
// allocation only), each on 2025's May of
// commitment 57 on a budgetary line and the unpaid commitments 310 of 2024
// on an extra-budgetary line of the payables account and 320 on a
// budgetary line of it, their liquidations (LQD) and their annulments (ALQ);
// and what each year takes.
#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace PerfilLQD_ {

constexpr TCasoMes Mes(const char* arquivo)
{
    return {.pacote = "AM", .arquivo = arquivo, .caso = "resto_orcamentario", .mes = "05"};
}

const QStringList kLiquidacao310 = {
    QStringLiteral("10;24000031000002;02;03005;2;2024310;04082024;21052025;13;1200,50;52998224725;"),
    QStringLiteral("11;24000031000002;1600000;0000;1200,50;")};
const QStringList kLiquidacao320 = {
    QStringLiteral("10;24000032000001;02;03005;2;2024320;02092024;22052025;14;75,00;52998224725;"),
    QStringLiteral("11;24000032000001;1600000;0000;75,00;")};
const QStringList kLiquidacao57 = {
    QStringLiteral("10;25000005700001;02;03001;1;57;10032025;14052025;12;250,00;52998224725;"),
    QStringLiteral("11;25000005700001;1500000;1001;250,00;")};
const QStringList kAnulacao310 = {
    QStringLiteral("10;00006020000002;02;03005;2024310;04082024;10022025;30;20052025;31;2; ;200,25;"),
    QStringLiteral("11;00006020000002;1600000;0000;200,25;")};
const QStringList kAnulacao320 = {
    QStringLiteral("10;00006500000002;02;03005;2024320;02092024;11022025;40;21052025;41;2;ESTORNO;25,00;"),
    QStringLiteral("11;00006500000002;1600000;0000;25,00;")};
const QStringList kAnulacao57 = {
    QStringLiteral("10;00006000000002;02;03001;57;10032025;14042025;12;18052025;20;1;DEVOLUCAO PARCIAL;80,00;"),
    QStringLiteral("11;00006000000002;1500000;1001;80,00;")};

// 2025's own condition.
const char* const k2025 = "((COALESCE(dd.balco, '') LIKE '3211%' AND dd.extra = 'S') "
                          "OR (NOT COALESCE(dd.balco, '') LIKE '3211%' AND dd.extra = 'N'))";

struct Caso {
    const char* arquivo;
    // The year's own condition; empty, the shared one.
    const char* fichasLiquidacao;
    QStringList linhas;
};

// An unpaid commitment's only on its extra-budgetary line (320 out), or on
// any line of the payables account too (320 in).
const Caso kCasos[] = {
    {"LQD", k2025, kLiquidacao310 + kLiquidacao57},
    {"LQD", "", kLiquidacao310 + kLiquidacao320 + kLiquidacao57},
    {"ALQ", k2025, kAnulacao310 + kAnulacao57},
    {"ALQ", "", kAnulacao310 + kAnulacao320 + kAnulacao57},
};

TEST(PerfilLQD, CadaValor)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2025"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.arquivo) + (*c.fichasLiquidacao ? " 2025's own" : " shared"));
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa_Com_Perfil(ano, Mes(c.arquivo), [&c](TPerfilAno& p) {
            p.fichasLiquidacao = QString::fromLatin1(c.fichasLiquidacao);
        });
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
        EXPECT_EQ(s.log, QByteArray());
    }
}

struct ValorAno {
    const char* ano;
    const TPerfilAno& perfil;
    const char* fichasLiquidacao;
};

const ValorAno kValoresAnos[] = {
    {"2026", Perfil2026(), ""},
    {"2025", Perfil2025(), k2025},
    {"2024", Perfil2024(), ""},
};

TEST(PerfilLQD, ValorDeCadaAno)
{
    for (const ValorAno& v : kValoresAnos) {
        SCOPED_TRACE(v.ano);
        EXPECT_EQ(v.perfil.fichasLiquidacao, QString::fromLatin1(v.fichasLiquidacao));
    }
}

} // namespace PerfilLQD_

// The cash position's profile rule: the other account of a transfer, each
// value on 2025's May of a transfer of 120 from the cash to bank account
// 2020 (source 2500000), its reversal and a payment's reversal of 5; and the
// value each year takes.
#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace PerfilCAIXA_ {

const TCasoMes kMes{.pacote = "AM", .arquivo = "CAIXA", .caso = "transferencia_estornada", .mes = "05"};

struct Caso {
    bool caixaOutraContaSoTransferencia;
    QStringList linhas;
};

const QString k10 = QStringLiteral("10;02;500,00;505,00;");
const QString k11 = QStringLiteral("11;1500000;500,00;505,00;");
const QString kTransferencia = QStringLiteral("12;%1;1500000;2;94; ;120,00;2020;2500000; ;");

// Only the transfer sent names the other account, and its reversal joins
// the payment's among the other movements; or the reversal, no exit, names
// the transfer's origin: the cash itself (account 201 without court code).
const Caso kCasos[] = {
    {true,
     {k10, k11, QStringLiteral("12;1;1500000;1;10;Outras movimentacoes;125,00; ; ; ;"), kTransferencia.arg(2)}},
    {false,
     {k10, k11, QStringLiteral("12;1;1500000;1;10;Outras movimentacoes;5,00; ; ; ;"),
      QStringLiteral("12;2;1500000;1;10;Outras movimentacoes;120,00;201;1500000; ;"), kTransferencia.arg(3)}},
};

TEST(PerfilCAIXA, CadaValor)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2025"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.caixaOutraContaSoTransferencia);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa_Com_Perfil(ano, kMes, [&c](TPerfilAno& p) {
            p.caixaOutraContaSoTransferencia = c.caixaOutraContaSoTransferencia;
        });
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
        EXPECT_EQ(s.log, QByteArray());
    }
}

struct ValorAno {
    const char* ano;
    const TPerfilAno& perfil;
    bool caixaOutraContaSoTransferencia;
};

const ValorAno kValoresAnos[] = {
    {"2026", Perfil2026(), false},
    {"2025", Perfil2025(), true},
    {"2024", Perfil2024(), true},
};

TEST(PerfilCAIXA, ValorDeCadaAno)
{
    for (const ValorAno& v : kValoresAnos) {
        SCOPED_TRACE(v.ano);
        EXPECT_EQ(v.perfil.caixaOutraContaSoTransferencia, v.caixaOutraContaSoTransferencia);
    }
}

} // namespace PerfilCAIXA_

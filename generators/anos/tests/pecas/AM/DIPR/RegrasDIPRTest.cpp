// The pension fund's statement: the shared check of a detail's code and
// 2024's own (none) on 2024's May of a statement and a contribution base
// saved without their code.
#include "generators/common/arquivos/AM/DIPR/DIPR.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

// 2024's check of a detail's code: none.
namespace DIPR_2024_ { void codigoDetalhe(TModuloGerador& dm, const QString& codigo, const QString& registro); }

namespace RegrasDIPRTest_ {

const TCasoMes kMes{.pacote = "AM", .arquivo = "DIPR", .caso = "sem_codigo", .mes = "05", .entidade = 3,
                    .tipoOrgao = "05"};

using TCodigoDetalhe = void (*)(TModuloGerador& dm, const QString& codigo, const QString& registro);

ExecucaoPeca::TEscreve Peca(TCodigoDetalhe codigoDetalhe)
{
    return [=](TModuloGerador& dm) { Escritores::GeraAM_DIPR(dm, {.codigoDetalhe = codigoDetalhe}); };
}

const QStringList kLinhas = {QStringLiteral("10;1;1;2;321;15012020;322;20012020;1;45;05112020;"),
                             QStringLiteral("20;05;1;04;2024;1;1000,00;1; ;1000,00;1;14,30;142,70;")};

struct Caso {
    const char* nome;
    TCodigoDetalhe codigoDetalhe;
    QByteArray log;
};

// The base without code is line 2; the header's own missing code is never
// logged.
const Caso kCasos[] = {
    {"Verificar_Codigo_Detalhe_DIPR", &Escritores::Verificar_Codigo_Detalhe_DIPR,
     "ERRO | DIPR | 2 | (20) CÓDIGO DO DETALHAMENTO DA BASE DE CÁLCULO DA CONTRIBUIÇÃO PATRONAL E SEGURADOS | "
     "NÃO INFORMADO. | \n"},
    {"2024: codigoDetalhe", &DIPR_2024_::codigoDetalhe, ""},
};

TEST(RegrasDIPR, CadaVerificacaoDoCodigo)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kMes, Peca(c.codigoDetalhe));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), kLinhas);
        EXPECT_EQ(s.log, c.log);
    }
}

TEST(RegrasDIPR, ValorDeCadaAno)
{
    const TCodigoDetalhe verifica = &Escritores::Verificar_Codigo_Detalhe_DIPR;
    ExecucaoPeca::Confere_Valores_Dos_Anos(*Anos::Ano(QStringLiteral("2024")), kMes,
                                           {{Anos::Ano(QStringLiteral("2026")), Peca(verifica)},
                                            {Anos::Ano(QStringLiteral("2025")), Peca(verifica)},
                                            {Anos::Ano(QStringLiteral("2024")), Peca(&DIPR_2024_::codigoDetalhe)}});
}

} // namespace RegrasDIPRTest_

// The pension fund's statement: both values of the check of a detail's
// code on 2024's May of a statement and a contribution base saved without
// their code.
#include "generators/common/arquivos/AM/DIPR/DIPR.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace RegrasDIPRTest_ {

const TCasoMes kMes{.pacote = "AM", .arquivo = "DIPR", .caso = "sem_codigo", .mes = "05", .entidade = 3,
                    .tipoOrgao = "05"};

ExecucaoPeca::TEscreve Peca(bool verificaCodigoDetalhe)
{
    return [=](TModuloGerador& dm) {
        Escritores::GeraAM_DIPR(dm, {.verificaCodigoDetalhe = verificaCodigoDetalhe});
    };
}

const QStringList kLinhas = {QStringLiteral("10;1;1;2;321;15012020;322;20012020;1;45;05112020;"),
                             QStringLiteral("20;05;1;04;2024;1;1000,00;1; ;1000,00;1;14,30;142,70;")};

struct Caso {
    bool verificaCodigoDetalhe;
    QByteArray log;
};

// The base without code is line 2; the header's own missing code is never
// logged.
const Caso kCasos[] = {
    {true, "ERRO | DIPR | 2 | (20) CÓDIGO DO DETALHAMENTO DA BASE DE CÁLCULO DA CONTRIBUIÇÃO PATRONAL E SEGURADOS | "
           "NÃO INFORMADO. | \n"},
    {false, ""},
};

TEST(RegrasDIPR, CadaValorDaVerificacaoDoCodigo)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.verificaCodigoDetalhe);
        const ExecucaoAno::TSaida s =
            ExecucaoPeca::Executa(ano, kMes, Peca(c.verificaCodigoDetalhe));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), kLinhas);
        EXPECT_EQ(s.log, c.log);
    }
}

TEST(RegrasDIPR, ValorDeCadaAno)
{
    ExecucaoPeca::Confere_Valores_Dos_Anos(*Anos::Ano(QStringLiteral("2024")), kMes,
                                           {{Anos::Ano(QStringLiteral("2026")), Peca(true)},
                                            {Anos::Ano(QStringLiteral("2025")), Peca(true)},
                                            {Anos::Ano(QStringLiteral("2024")), Peca(false)}});
}

} // namespace RegrasDIPRTest_

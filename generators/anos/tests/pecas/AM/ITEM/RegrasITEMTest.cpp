// The items file's check of the product codes, each value on 2022's May of
// two new products, one of them coded out of the system's pattern.
#include "generators/common/arquivos/AM/ITEM/ITEM.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace RegrasITEMTest_ {

const TCasoMes kMes{.pacote = "AM", .arquivo = "ITEM", .caso = "fora_do_padrao", .mes = "05"};

ExecucaoPeca::TEscreve Peca(bool verificaCodigos)
{
    return [=](TModuloGerador& dm) {
        Escritores::GeraAM_ITEM(dm, {}, {.verificaCodigos = verificaCodigos});
    };
}

// Both products are sent either way, by their code's digits, the
// description's curly quotes, dash and ordinal as plain text fields send
// them.
const QStringList kLinhas = {
    QStringLiteral("10;001001001;CANETA - Caneta \"azul\" - ponta fina;1;1; ;"),
    QStringLiteral("10;1001001;LAPIS - Lapis no 2;1;1; ;"),
};

struct Caso {
    bool verificaCodigos;
    QByteArray log;
};

const Caso kCasos[] = {
    {true, "ERRO | ITEM | 1 | Código do Produto fora do padrão do sistema! | Foram identificados Lançamentos ou "
           "Alterações Indevidas! | "
           "Verificar a formatação do Código do Produto no COMPRAS!  Cod. Produto: 1.001.001 - Descrição: LAPIS\n"},
    {false, ""},
};

TEST(RegrasITEM, CadaValorDaVerificacaoDosCodigos)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2022"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.verificaCodigos);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kMes, Peca(c.verificaCodigos));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), kLinhas);
        EXPECT_EQ(s.log, c.log);
    }
}

struct ValorAno {
    const char* ano;
    bool verificaCodigos;
};

const ValorAno kValoresAnos[] = {{"2024", true}, {"2023", true}, {"2022", false}, {"2021", false}};

TEST(RegrasITEM, ValorDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2022"));
    for (const ValorAno& v : kValoresAnos) {
        SCOPED_TRACE(v.ano);
        ExecucaoPeca::Confere_Valor_Do_Ano(*Anos::Ano(QString::fromLatin1(v.ano)), fixtura, kMes,
                                           Peca(v.verificaCodigos));
    }
}

} // namespace RegrasITEMTest_

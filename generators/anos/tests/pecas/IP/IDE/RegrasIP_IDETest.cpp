// The planning identification's rule of the duplicated entity types, each
// value on 2026's month of two city halls, an extinct chamber beside an
// active one and two pension funds.
#include "generators/common/arquivos/IP/IDE/IDE.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace RegrasIP_IDETest_ {

const TCasoMes kMes{.pacote = "IP", .arquivo = "IDE", .caso = "tipo_duplicado"};

ExecucaoPeca::TEscreve Peca(bool tiposDuplicados)
{
    return [tiposDuplicados](TModuloGerador& dm) {
        Escritores::GeraIP_IDE(dm, {.tiposDuplicados = tiposDuplicados});
    };
}

struct Caso {
    bool tiposDuplicados;
    QByteArray log;
};

// One error per duplicated type among the active entities: the executive
// and the pension fund; the chamber's extinct twin is no duplicate.
const Caso kCasos[] = {
    {true, "ERRO | IDE | 1 | TIPO DE ENTIDADE DUPLICADO |  TIPO DUPLICADO: EXECUTIVO | "
           "CORRIGIR NO MÓDULO ORÇAMENTO > CAD. AUXILIARES > ENTIDADES\n"
           "ERRO | IDE | 1 | TIPO DE ENTIDADE DUPLICADO |  TIPO DUPLICADO: PREVIDENCIA | "
           "CORRIGIR NO MÓDULO ORÇAMENTO > CAD. AUXILIARES > ENTIDADES\n"},
    {false, ""},
};

TEST(RegrasIP_IDE, CadaValorDosTiposDuplicados)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2026"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.tiposDuplicados);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kMes, Peca(c.tiposDuplicados));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(s.log, c.log);
        // The identification line itself is the same either way: the
        // city hall's, its PPA years 2026 to 2029, no single account.
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo),
                  QStringList{QStringLiteral("01338;11222333000181;02;02;2026;2026;2029;2;2; ; ;03062026; ;")});
    }
}

struct ValorAno {
    const char* ano;
    bool tiposDuplicados;
};

const ValorAno kValoresAnos[] = {{"2026", true}, {"2025", true}, {"2024", false}, {"2023", false}};

TEST(RegrasIP_IDE, ValorDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2026"));
    for (const ValorAno& v : kValoresAnos) {
        SCOPED_TRACE(v.ano);
        ExecucaoPeca::Confere_Valor_Do_Ano(*Anos::Ano(QString::fromLatin1(v.ano)), fixtura, kMes,
                                           Peca(v.tiposDuplicados));
    }
}

} // namespace RegrasIP_IDETest_

// The profile's rule of a description of blanks, which the units (UOC), the
// programs (PRO) and the actions (AMP) share: each value on 2025's months
// of a description of blanks beside one without any; and the value each
// year takes.
#include "generators/2023/Perfil2023.h"
#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace PerfilUOC_ {

QByteArray Unidade(int linha, const char* codigo)
{
    return "ERRO | UOC | " + QByteArray::number(linha)
           + " | DESCRIÇÃO DA UNIDADE ORÇAMENTÁRIA | NÃO INFORMADO. | INFORMAR PARA 02." + codigo
           + " EM: MÓDULO ORÇAMENTO - DESPESA - TABELA - CÓDIGO LOCAL - UNIDADE OU SUBUNIDADE.\n";
}

QByteArray Programa(int linha, const char* oque)
{
    return "ERRO | PRO | " + QByteArray::number(linha) + " | " + oque
           + " DO PROGRAMA | NÃO INFORMADO. | INFORMAR EM: MÓDULO PPA - PPA - PROGRAMAS. \n";
}

QByteArray Acao(int linha, const char* acao)
{
    return "ERRO | AMP | " + QByteArray::number(linha)
           + " | NOME DA AÇÃO | NÃO INFORMADO. | INFORMAR EM: MÓDULO ORÇAMENTO - DESPESA - TABELA - FUNCIONAL "
             "PROGRAMÁTICA - AÇÃO. Nº Ação (Projeto Ativ.) : "
           + acao + "\n";
}

struct Caso {
    const char* arquivo;
    const char* caso;
    bool descricaoBrancaFalta;
    QByteArray log;
};

// Unit 05001's name, program 0022's name and action 2051's name are blanks;
// unit 05002, program 0020 (and its objective) and action 2050 have none,
// and program 0021's objective is a line break. The lines are the same for
// both values.
const Caso kCasos[] = {
    {"UOC", "nome_em_branco", false, Unidade(2, "05002")},
    {"UOC", "nome_em_branco", true, Unidade(1, "05001") + Unidade(2, "05002")},
    {"PRO", "sem_nome_objetivo", false, Programa(1, "NOME") + Programa(1, "OBJETIVO") + Programa(2, "OBJETIVO")},
    {"PRO", "sem_nome_objetivo", true,
     Programa(1, "NOME") + Programa(1, "OBJETIVO") + Programa(2, "OBJETIVO") + Programa(3, "NOME")},
    {"AMP", "sem_nome", false, Acao(1, "2050")},
    {"AMP", "sem_nome", true, Acao(1, "2050") + Acao(3, "2051")},
};

TEST(PerfilUOC, CadaValor)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2025"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.arquivo) + (c.descricaoBrancaFalta ? " true" : " false"));
        const TCasoMes mes{.pacote = "IP", .arquivo = c.arquivo, .caso = c.caso};
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa_Com_Perfil(
            ano, mes, [&c](TPerfilAno& p) { p.descricaoBrancaFalta = c.descricaoBrancaFalta; });
        const ExecucaoAno::TSaida doAno = ExecucaoAno::Executa(ano, mes);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(s.arquivo, doAno.arquivo);
        EXPECT_EQ(s.log, c.log);
    }
}

struct ValorAno {
    const char* ano;
    // Read in the test: a profile built while the program starts could
    // read tables of the year not yet built.
    const TPerfilAno& (*perfil)();
    bool descricaoBrancaFalta;
};

const ValorAno kValoresAnos[] = {
    {"2026", &Perfil2026, true},
    {"2025", &Perfil2025, false},
    {"2024", &Perfil2024, false},
    {"2023", &Perfil2023, false},
};

TEST(PerfilUOC, ValorDeCadaAno)
{
    for (const ValorAno& v : kValoresAnos) {
        SCOPED_TRACE(v.ano);
        EXPECT_EQ(v.perfil().descricaoBrancaFalta, v.descricaoBrancaFalta);
    }
}

} // namespace PerfilUOC_

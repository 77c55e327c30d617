// A description of blanks, in the units (UOC), the programs (PRO) and the
// actions (AMP): given, beside one without any character, which is missing;
// on 2025's months, through the walks every year's units, programs and
// actions share.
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
    QByteArray log;
};

// Unit 05001's name, program 0022's name and action 2051's name are blanks;
// unit 05002, program 0020 (and its objective) and action 2050 have none,
// and program 0021's objective is a line break.
const Caso kCasos[] = {
    {"UOC", "nome_em_branco", Unidade(2, "05002")},
    {"PRO", "sem_nome_objetivo", Programa(1, "NOME") + Programa(1, "OBJETIVO") + Programa(2, "OBJETIVO")},
    {"AMP", "sem_nome", Acao(1, "2050")},
};

TEST(PerfilUOC, DescricaoDeBrancosInformada)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2025"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.arquivo);
        const TCasoMes mes{.pacote = "IP", .arquivo = c.arquivo, .caso = c.caso};
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(ano, mes);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(s.log, c.log);
    }
}

} // namespace PerfilUOC_

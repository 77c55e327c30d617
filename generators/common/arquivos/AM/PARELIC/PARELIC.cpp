/*
 * Ties the opinions file to the table with the 12-character process number: writer and description
 * both take Tabela_Parecer12, and condicoes() supplies the SQL that completes the selection.
 */
#include "generators/common/arquivos/AM/PARELIC/PARELIC.h"

#include "generators/common/arquivos/AM/PARELIC/Pareceres.h"

std::vector<TTabelaRegistro> Escritores::Tabelas_AM_PARELIC_Processo12()
{
    return {Descrever(QStringLiteral("PARELIC"), QStringLiteral("10"), Homologados::Tabela_Parecer12())};
}

void Escritores::GeraAM_PARELIC_Processo12(TModuloGerador& dm, TCondicoesLicitacao condicoes)
{
    Homologados::Escrever_Pareceres(dm, Homologados::Selecao_Pareceres(condicoes()), Homologados::Ambos_Qualquer_Ano,
                                    Homologados::Tabela_Parecer12());
}

// 5.02 BO: the budget balance, copied from its stored sheets by phase.
// Record 20 copies every row, whatever its phase, with its own two columns.
#include "generators/common/arquivos/DCASP/BO/BOTodasFases.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include "generators/common/modulo/TModuloGerador.h"

namespace BOTodasFases_ {

using EscritorDemonstracoes::Coluna;

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorDemonstracoes::TTabelas& tabelas()
{
    static const EscritorDemonstracoes::TTabelas t = {
        {"10",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "FASE", .tipo = u"IN", .tamanho = 1, .valor = Coluna<"FASE">},
             {.nome = "VL_REC_TRIBUTARIA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_REC_TRIBUTARIA">},
             {.nome = "VL_REC_CONTRIBUICOES", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_REC_CONTRIBUICOES">},
             {.nome = "VL_REC_PATRIMONIAL", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_REC_PATRIMONIAL">},
             {.nome = "VL_REC_AGROPECUARIA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_REC_AGROPECUARIA">},
             {.nome = "VL_REC_INDUSTRIAL", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_REC_INDUSTRIAL">},
             {.nome = "VL_REC_SERVICOS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_REC_SERVICOS">},
             {.nome = "VL_TRANSF_CORRENTES", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_CORRENTES">},
             {.nome = "VL_OUTRAS_REC_CORRENTES", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTRAS_REC_CORRENTES">},
             {.nome = "VL_OPERACOES_CREDITO", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OPERACOES_CREDITO">},
             {.nome = "VL_ALIENACAO_BENS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ALIENACAO_BENS">},
             {.nome = "VL_AMORTIZA_EMPRESTIMO", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_AMORTIZA_EMPRESTIMO">},
             {.nome = "VL_TRANSF_CAPITAL", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_CAPITAL">},
             {.nome = "VL_OUTRAS_REC_CAPITAL", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTRAS_REC_CAPITAL">},
             {.nome = "VL_RECUR_ARRECA_EXERC_ANT", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECUR_ARRECA_EXERC_ANT">},
             {.nome = "VL_OPC_REFINA_INTER_MOBIL", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OPC_REFINA_INTER_MOBIL">},
             {.nome = "VL_OPC_REFINA_INTER_CONTR", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OPC_REFINA_INTER_CONTR">},
             {.nome = "VL_OPC_REFINA_EXTER_MOBIL", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OPC_REFINA_EXTER_MOBIL">},
             {.nome = "VL_OPC_REFINA_EXTER_CONTR", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OPC_REFINA_EXTER_CONTR">},
             {.nome = "VL_DEFICIT", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DEFICIT">},
             {.nome = "VL_TOTAL_QUADRO_RECEITA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_QUADRO_RECEITA">},
         }},
        {"20",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "FASE", .tipo = u"IN", .tamanho = 1, .valor = Coluna<"FASE">},
             {.nome = "VL_SALDO_EX_ANT_SUPER_FINAN", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SALDO_EX_ANT_SUPER_FINAN">},
             {.nome = "VL_TOTAL_SALDO_EXERC_ANT", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_SALDO_EXERC_ANT">},
         }},
        {"30",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "FASE", .tipo = u"IN", .tamanho = 1, .valor = Coluna<"FASE">},
             {.nome = "VL_PESSOAL_ENCAR_SOCIAIS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PESSOAL_ENCAR_SOCIAIS">},
             {.nome = "VL_JUROS_ENCAR_DIVIDAS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_JUROS_ENCAR_DIVIDAS">},
             {.nome = "VL_OUTRAS_DESP_CORRENTES", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTRAS_DESP_CORRENTES">},
             {.nome = "VL_INVESTIMENTOS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_INVESTIMENTOS">},
             {.nome = "VL_INVER_FINANCEIRA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_INVER_FINANCEIRA">},
             {.nome = "VL_AMORTIZA_DIVIDA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_AMORTIZA_DIVIDA">},
             {.nome = "VL_RESERVA_CONTINGENCIA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RESERVA_CONTINGENCIA">},
             {.nome = "VL_RESERVA_RPPS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RESERVA_RPPS">},
             {.nome = "VL_AMORT_DIVIDA_INTER_MOBIL", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_AMORT_DIVIDA_INTER_MOBIL">},
             {.nome = "VL_AMORT_DIVIDA_INTER_CONTRAT", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_AMORT_DIVIDA_INTER_CONTRAT">},
             {.nome = "VL_AMORT_DIVIDA_EXTER_MOBIL", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_AMORT_DIVIDA_EXTER_MOBIL">},
             {.nome = "VL_AMORT_DIVIDA_EXTER_CONTRAT", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_AMORT_DIVIDA_EXTER_CONTRAT">},
             {.nome = "VL_SUPERAVIT", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SUPERAVIT">},
             {.nome = "VL_TOTAL_QUADRO_DESPESA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_QUADRO_DESPESA">},
         }},
        {"40",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "FASE", .tipo = u"IN", .tamanho = 1, .valor = Coluna<"FASE">},
             {.nome = "VL_RPNP_PESSOAL_ENCAR_SOCIAIS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RPNP_PESSOAL_ENCAR_SOCIAIS">},
             {.nome = "VL_RPNP_JUROS_ENCAR_DIVIDAS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RPNP_JUROS_ENCAR_DIVIDAS">},
             {.nome = "VL_RPNP_OUTRAS_DESP_CORRENTES", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RPNP_OUTRAS_DESP_CORRENTES">},
             {.nome = "VL_RPNP_INVESTIMENTOS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RPNP_INVESTIMENTOS">},
             {.nome = "VL_RPNP_INVER_FINANCEIRA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RPNP_INVER_FINANCEIRA">},
             {.nome = "VL_RPNP_AMORTIZA_DIVIDA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RPNP_AMORTIZA_DIVIDA">},
             {.nome = "VL_TOTAL_EXECU_RPNP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_EXECU_RPNP">},
         }},
        {"50",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "FASE", .tipo = u"IN", .tamanho = 1, .valor = Coluna<"FASE">},
             {.nome = "VL_RPP_PESSOAL_ENCAR_SOCIAIS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RPP_PESSOAL_ENCAR_SOCIAIS">},
             {.nome = "VL_RPP_JUROS_ENCAR_DIVIDAS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RPP_JUROS_ENCAR_DIVIDAS">},
             {.nome = "VL_RPP_OUTRAS_DESP_CORRENTES", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RPP_OUTRAS_DESP_CORRENTES">},
             {.nome = "VL_RPP_INVESTIMENTOS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RPP_INVESTIMENTOS">},
             {.nome = "VL_RPP_INVER_FINANCEIRA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RPP_INVER_FINANCEIRA">},
             {.nome = "VL_RPP_AMORTIZA_DIVIDA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RPP_AMORTIZA_DIVIDA">},
             {.nome = "VL_TOTAL_EXECU_RPP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_EXECU_RPP">},
         }},
    };
    return t;
}

} // namespace BOTodasFases_

void Escritores::GeraDCASP_BO_Todas_Fases(TModuloGerador& dm)
{
    // Every record type ordered by its phase.
    std::vector<TModuloGerador::TRegistroDemonstracao> registros;
    for (const EscritorDemonstracoes::TRegistroPlanilha& r : BOTodasFases_::tabelas())
        registros.push_back(EscritorDemonstracoes::Copia(dm, r, QStringLiteral("TIPO_REGISTRO;FASE")));
    dm.Gravar_Demonstracao(EscritorDemonstracoes::Demonstracao_BO(std::move(registros)));
}

std::vector<TTabelaRegistro> Escritores::Tabelas_BO_Todas_Fases()
{
    return EscritorDemonstracoes::Descrever(QStringLiteral("BO"), BOTodasFases_::tabelas());
}

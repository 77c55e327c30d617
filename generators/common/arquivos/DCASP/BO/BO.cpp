// 5.02 BO: the budget balance, copied from its stored sheets, by phase.
// Record 20 is written for phases 2 and 3 only. The tables of the years
// whose amounts are VL 14 (GeraDCASP_BO).
#include "generators/common/arquivos/DCASP/BO/BO.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include "generators/common/modulo/TModuloGerador.h"

namespace BO_ {

using EscritorDemonstracoes::Coluna;

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorDemonstracoes::TTabelas& tabelas()
{
    // These tables are also the base of the other BO variants: Planilhas_BO_Reaberturas takes
    // records 10, 40 and 50 from here, and BOTodasFases copies them all and replaces one field. A
    // change made here reaches those years too. Every field is read from the column of its own
    // name but one: the surplus of record 20, which goes through Saldo_Por_Fase.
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
             {.nome = "VL_SALDO_EX_ANT_SUPER_FINAN", .tipo = u"VL", .tamanho = 14, .valor = EscritorDemonstracoes::Saldo_Por_Fase},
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
    // Returned by const reference and alive until the program ends, which lets the lambdas of BO
    // keep references to its records.
    return t;
}

} // namespace BO_

// Chooses by phase which column fills VL_SALDO_EX_ANT_SUPER_FINAN in record 20; the field keeps
// its name and place in the line. With a surplus of 300.00 and a total of 500.00 in the sheet,
// phase 2 writes 500.00 in both fields, while phase 3 writes 300.00 and then 500.00. It has the
// form of a field's value function, so a table can name it where the others name Coluna.
QString EscritorDemonstracoes::Saldo_Por_Fase(const TLinhaPlanilha& l)
{
    // Phase 2 repeats the total in place of the surplus's balance.
    return Coluna_Planilha(l, Coluna_Planilha(l, "FASE") == QLatin1String("2") ? "VL_TOTAL_SALDO_EXERC_ANT"
                                                                               : "VL_SALDO_EX_ANT_SUPER_FINAN");
}

// Turns each table into an entry with a writer that runs later, once per row. The writers keep
// references to `dm` and to the records of `tabelas`, so the tables must outlive the call of
// Gravar_Demonstracao at the end. BO_Todas_Fases is the counterpart that does not filter record
// 20.
void EscritorDemonstracoes::BO(TModuloGerador& dm, const TTabelas& tabelas)
{
    // The rows of a record are ordered by type and then by phase, so the lines of phase 2 come
    // before those of phase 3.
    const QString indice = QStringLiteral("TIPO_REGISTRO;FASE");
    std::vector<TModuloGerador::TRegistroDemonstracao> registros;
    for (const TRegistroPlanilha& r : tabelas) {
        // Compared as text, not as pointers. Record 20 alone needs a writer of its own, because
        // Copia has no place for a condition on the row.
        if (QLatin1String(r.tipo) != QLatin1String("20")) {
            // The plain case: the record is copied with the fields of its table, with no test of
            // the phase in this function.
            registros.push_back(Copia(dm, r, indice));
            continue;
        }
        // The balances of earlier exercises: phases 2 and 3 only.
        registros.push_back({QString::fromLatin1(r.tipo), indice, [&dm, &r] {
                                 // Built inside the lambda because CdsAux1 stands on the row to be
                                 // written only while the lambda runs; outside it there is no
                                 // current row to read.
                                 const TLinhaPlanilha l{dm.CdsAux1};
                                 // The phase comes from the same row that is formatted below, so
                                 // the test and the line written cannot refer to different rows.
                                 const QString fase = Coluna_Planilha(l, "FASE");
                                 // Any other phase, an empty one included, yields no line and no
                                 // log message. A sheet with one row each for phases 1, 2 and 3
                                 // gives two lines of record 20. The value function of the surplus
                                 // is therefore called here for phases 2 and 3 alone.
                                 if (fase == QLatin1String("2") || fase == QLatin1String("3"))
                                     dm.Gravar_Linha(Formata_Registro(r.campos, l), dm.PulaLinha);
                             }});
    }
    // Up to this point nothing has been written; the entries are moved into the statement and the
    // local list is not used again.
    dm.Gravar_Demonstracao(Demonstracao_BO(std::move(registros)));
}

// Shared with BO_Todas_Fases, so every variant of the BO carries the same code, title and
// messages, whatever its tables. The list is taken by value and moved on, which spares a copy of
// the writers.
TModuloGerador::TDemonstracao
EscritorDemonstracoes::Demonstracao_BO(std::vector<TModuloGerador::TRegistroDemonstracao> registros)
{
    // Filled by position: code, title, the message for missing data, the advice on how to solve
    // it, and the records. The first four are strings, so the compiler would not notice two of
    // them swapped.
    return {QStringLiteral("BO"),
            QStringLiteral("BALANÇO ORÇAMENTÁRIO"),
            QStringLiteral("DADOS NÃO ENCONTRADOS E/OU BALANÇO NÃO FOI VISUALIZADO AINDA"),
            QStringLiteral("CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ VISUALIZAR O "
                           "BALANÇO ORÇAMENTÁRIO"),
            std::move(registros)};
}

// Gives the tables to the variants that derive theirs from them. They are read through a function
// and not a global, so a derived table built during start-up finds them already filled.
const EscritorDemonstracoes::TTabelas& EscritorDemonstracoes::Planilhas_BO() { return BO_::tabelas(); }

// The tables are static, which meets the need of BO that they outlive the writers.
void Escritores::GeraDCASP_BO(TModuloGerador& dm) { EscritorDemonstracoes::BO(dm, BO_::tabelas()); }

// Built from the same tables as the file, so both change together. The tables hold the fields
// only: that record 20 leaves out phases other than 2 and 3 is a rule of the code in BO and is not
// recorded in them.
std::vector<TTabelaRegistro> Escritores::Tabelas_BO()
{
    // The code has to match the one in Demonstracao_BO, which names the same file.
    return EscritorDemonstracoes::Descrever(QStringLiteral("BO"), BO_::tabelas());
}

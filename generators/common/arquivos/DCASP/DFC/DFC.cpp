// 5.06 DFC: the cash-flow statement from its stored sheets; records 100 and
// 110 carry their type with three digits. The tables of the years whose
// amounts are VL 14 (GeraDCASP_DFC).
#include "generators/common/arquivos/DCASP/DFC/DFC.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include "generators/common/modulo/TModuloGerador.h"

namespace DFC_ {

using EscritorDemonstracoes::Coluna;

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorDemonstracoes::TTabelas& tabelas()
{
    // Eleven records, from 10 to 110, in the order they are listed. Unlike the balance's records
    // 10 and 20, nothing is added up here: the totals and the net flows of records 30, 60, 90 and
    // 100 are columns of the sheet, read like any other amount. A corrected part therefore does
    // not change its total unless the stored total is corrected too. The width of TIPO_REGISTRO
    // follows the record's number, 2 up to "90" and 3 from "100" on.
    static const EscritorDemonstracoes::TTabelas t = {
        {"10",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_REC_TRIBUTARIA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_REC_TRIBUTARIA">},
             {.nome = "VL_REC_CONTRIBUICAO", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_REC_CONTRIBUICAO">},
             {.nome = "VL_REC_PATRIMONIAL", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_REC_PATRIMONIAL">},
             {.nome = "VL_REC_AGROPECUARIA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_REC_AGROPECUARIA">},
             {.nome = "VL_REC_INDUSTRIAL", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_REC_INDUSTRIAL">},
             {.nome = "VL_REC_SERVICOS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_REC_SERVICOS">},
             {.nome = "VL_REMUN_DISPONIB", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_REMUN_DISPONIB">},
             {.nome = "VL_OUTRAS_RECEITAS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTRAS_RECEITAS">},
             {.nome = "VL_TRANSF_RECEBIDAS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_RECEBIDAS">},
             {.nome = "VL_OUTROS_INGR_OPER", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTROS_INGR_OPER">},
             {.nome = "VL_TOTAL_INGR_OPER", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_INGR_OPER">},
         }},
        {"20",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_DESEM_PESS_DESP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESEM_PESS_DESP">},
             {.nome = "VL_DESEM_JUROS_ENC_DIV", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESEM_JUROS_ENC_DIV">},
             {.nome = "VL_DESEM_TRANSF_CONCED", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESEM_TRANSF_CONCED">},
             {.nome = "VL_OUTROS_DESEM_OPER", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTROS_DESEM_OPER">},
             {.nome = "VL_TOTAL_DESEM_OPER", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_DESEM_OPER">},
         }},
        {"30",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_FLUXO_LIQUIDO_OPER", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_FLUXO_LIQUIDO_OPER">},
         }},
        {"40",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_ALIENACAO_BENS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ALIENACAO_BENS">},
             {.nome = "VL_AMORT_EMPREST_FIN_CONC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_AMORT_EMPREST_FIN_CONC">},
             {.nome = "VL_OUTROS_INGR_INVEST", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTROS_INGR_INVEST">},
             {.nome = "VL_TOTAL_INGR_INVEST", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_INGR_INVEST">},
         }},
        {"50",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_AQUI_ATV_NAO_CIRC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_AQUI_ATV_NAO_CIRC">},
             {.nome = "VL_CONCESS_EMPREST_FINAN", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_CONCESS_EMPREST_FINAN">},
             {.nome = "VL_OUTROS_DESEM_INVEST", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTROS_DESEM_INVEST">},
             {.nome = "VL_TOTAL_DESEM_INVEST", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_DESEM_INVEST">},
         }},
        {"60",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_FLUXO_LIQUIDO_INVEST", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_FLUXO_LIQUIDO_INVEST">},
         }},
        {"70",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_OPERA_CRED", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OPERA_CRED">},
             {.nome = "VL_INTEGRA_DEPEND", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_INTEGRA_DEPEND">},
             {.nome = "VL_OUTROS_INGR_FINAN", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTROS_INGR_FINAN">},
             {.nome = "VL_TOTAL_INGR_FINAN", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_INGR_FINAN">},
         }},
        {"80",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_AMORT_REFINAN_DIV", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_AMORT_REFINAN_DIV">},
             {.nome = "VL_OUTROS_DESEM_FINAN", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTROS_DESEM_FINAN">},
             {.nome = "VL_TOTAL_DESEM_FINAN", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_DESEM_FINAN">},
         }},
        {"90",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_FLUXO_LIQUIDO_FINAN", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_FLUXO_LIQUIDO_FINAN">},
         }},
        {"100",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 3, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_GER_LIQUIDA_CAIXA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_GER_LIQUIDA_CAIXA">},
         }},
        {"110",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 3, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_CAIXA_INICIAL", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_CAIXA_INICIAL">},
             {.nome = "VL_CAIXA_FINAL", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_CAIXA_FINAL">},
         }},
    };
    // The reference is to the shared list, which is const; a variant for other years has to start
    // from a copy.
    return t;
}

// The tables with record 70's capital transfers received. A function's own
// static, as the others.
const EscritorDemonstracoes::TTabelas& transferencias_capital()
{
    // Built once, on the first call, by a lambda that is run at once, so that the list can be
    // altered while it is built and const afterwards.
    static const EscritorDemonstracoes::TTabelas t = [] {
        // A copy, not a reference, because the next step rewrites a record and the base tables
        // must stay as they are for the other years. The call also makes sure the base is built
        // first.
        EscritorDemonstracoes::TTabelas r = tabelas();
        // The loop takes each record by reference so that the assignment reaches the copy in r.
        // The type is compared as text, and if no record were "70" the tables would come out
        // unchanged, without any error. The field list is replaced whole: VL_TRANSF_CAP_RECEB goes
        // in fourth, before the other inflows, taking the record from five fields to six and its
        // widths from 2 + 4 x 14 = 58 to 2 + 5 x 14 = 72. A later change to record 70 in the base
        // tables is not picked up here and must be made in both places.
        for (EscritorDemonstracoes::TRegistroPlanilha& registro : r)
            if (QLatin1String(registro.tipo) == QLatin1String("70"))
                registro.campos = {
                    {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
                    {.nome = "VL_OPERA_CRED", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OPERA_CRED">},
                    {.nome = "VL_INTEGRA_DEPEND", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_INTEGRA_DEPEND">},
                    {.nome = "VL_TRANSF_CAP_RECEB", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_CAP_RECEB">},
                    {.nome = "VL_OUTROS_INGR_FINAN", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTROS_INGR_FINAN">},
                    {.nome = "VL_TOTAL_INGR_FINAN", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_INGR_FINAN">},
                };
        return r;
    }();
    // Every record but 70 equals the base one, so a change to those in tabelas() reaches this list
    // too.
    return t;
}

} // namespace DFC_

// Gives other files the variant with capital transfers. Copiar_DFC does not use it; a caller that
// needs it passes it to DFC as the tables.
const EscritorDemonstracoes::TTabelas& EscritorDemonstracoes::Planilhas_DFC_Transferencias_Capital()
{
    return DFC_::transferencias_capital();
}

TModuloGerador::TDemonstracao EscritorDemonstracoes::Demonstracao_DFC()
{
    // The values are matched by position, and several are plain strings, so two of them swapped
    // would still compile. The fourth is two adjacent literals joined by the compiler, which is
    // why the first ends in a space: without it the text would read "OSBALANÇOS". The last member
    // is left empty.
    return {QStringLiteral("DFC"),
            QStringLiteral("DEMONSTRAÇÃO FLUXO CAIXA"),
            QStringLiteral("DADOS NÃO ENCONTRADOS E/OU DEMONSTRATIVO NÃO FOI VISUALIZADO AINDA"),
            QStringLiteral("CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ VISUALIZAR OS "
                           "BALANÇOS E DEMONSTRATIVOS"),
            {}};
}

// The shared path for every year's layout: the name and the messages stay the same and only the
// tables vary, so a new layout needs just its own list.
void EscritorDemonstracoes::DFC(TModuloGerador& dm, const TTabelas& tabelas) { Copiar(dm, Demonstracao_DFC(), tabelas); }

const EscritorDemonstracoes::TTabelas& EscritorDemonstracoes::Planilhas_DFC() { return DFC_::tabelas(); }

// Fixes the tables to the base layout, the one whose record 70 has no capital transfers.
void EscritorDemonstracoes::Copiar_DFC(TModuloGerador& dm) { DFC(dm, DFC_::tabelas()); }

void Escritores::GeraDCASP_DFC(TModuloGerador& dm) { EscritorDemonstracoes::Copiar_DFC(dm); }

// Describes the same base tables that GeraDCASP_DFC copies with, so the description and the
// written records cannot drift apart. The variant with capital transfers is not described here.
std::vector<TTabelaRegistro> Escritores::Tabelas_DFC()
{
    return EscritorDemonstracoes::Descrever(QStringLiteral("DFC"), DFC_::tabelas());
}

// 5.03 BF: the financial balance, receipts (10) and expenditures (20); each
// row's amounts must add up to its total.
// Unlike 2025: every amount is VL 15; an inconsistent row's log does not
// give the two sums.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

namespace BF_2024_ {

using EscritorDemonstracoes::Coluna;

// Where the user is sent to check the figures, shared by the logs of both record types. It is read
// only while the file is being written, so a plain constant of the namespace is enough; the tables
// below are needed earlier, at program start.
const QString kResolver = QStringLiteral(
    "CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ VISUALIZAR O BALANÇO FINANCEIRO");

// The amounts between the record's type and its total of CdsAux1's row
// against the total, exactly; the row is written in any case.
void confere(TModuloGerador& dm, const EscritorDemonstracoes::TTabelaPlanilha& campos, const QString& descricao)
{
    const auto [soma, total] = EscritorDemonstracoes::Soma_Registro(dm.CdsAux1, campos);
    // There is no rounding margin. Amounts of 100.00 and 50.00 with a stored total of 150.00 pass,
    // while a total of 149.99 logs the row. The sum follows the field table, so it covers the
    // columns the record writes and no others.
    if (soma != total)
        dm.Gravar_Log({QStringLiteral("BALANÇO FINANCEIRO"), descricao, kResolver, false});
}

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorDemonstracoes::TTabelas& tabelas()
{
    // One entry per record type, keyed by the value the sheet row carries in TIPO_REGISTRO. The
    // order of the fields is the order in the written line, and it also drives the check: the type
    // must stay first and the total last, because the amounts between them are what gets summed.
    // An amount inserted in the middle therefore enters both the line and the sum. Some names,
    // such as VL_TRANSF_FINAN_EXEC_ORC, occur in both records, so each list has to be read against
    // a row of its own type.
    static const EscritorDemonstracoes::TTabelas t = {
        {"10",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_RECORC_RECUR_NAO_VINC", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_RECORC_RECUR_NAO_VINC">},
             {.nome = "VL_RECORC_RECUR_VINC_EDU", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_RECORC_RECUR_VINC_EDU">},
             {.nome = "VL_RECORC_RECUR_VINC_SAU", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_RECORC_RECUR_VINC_SAU">},
             {.nome = "VL_RECORC_RECUR_VINC_ASSISTSOC", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_RECORC_RECUR_VINC_ASSISTSOC">},
             {.nome = "VL_RECORC_DEMAIS_VINC_TRANSF", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_RECORC_DEMAIS_VINC_TRANSF">},
             {.nome = "VL_RECORC_DEMAIS_VINC_LEGAIS", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_RECORC_DEMAIS_VINC_LEGAIS">},
             {.nome = "VL_RECORC_OUTRAS_VINC", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_RECORC_OUTRAS_VINC">},
             {.nome = "VL_RECORC_RECUR_VINC_RPPS_CAP", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_RECORC_RECUR_VINC_RPPS_CAP">},
             {.nome = "VL_RECORC_RECUR_VINC_RPPS_REP", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_RECORC_RECUR_VINC_RPPS_REP">},
             {.nome = "VL_RECORC_RECUR_VINC_RPPS_TAXA", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_RECORC_RECUR_VINC_RPPS_TAXA">},
             {.nome = "VL_TRANSF_FINAN_EXEC_ORC", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_TRANSF_FINAN_EXEC_ORC">},
             {.nome = "VL_TRANSF_FINAN_IND_EXEC_ORC", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_TRANSF_FINAN_IND_EXEC_ORC">},
             {.nome = "VL_TRANSF_FINAN_APORTES_RPPS", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_TRANSF_FINAN_APORTES_RPPS">},
             {.nome = "VL_RECORC_RESG_INV_APLIC_FINAN", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_RECORC_RESG_INV_APLIC_FINAN">},
             {.nome = "VL_DESBLOQ_VALOR_CAIXA", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_DESBLOQ_VALOR_CAIXA">},
             {.nome = "VL_INSCRICAO_RPNP", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_INSCRICAO_RPNP">},
             {.nome = "VL_INSCRICAO_RPP", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_INSCRICAO_RPP">},
             {.nome = "VL_DEPO_RESTIT_VINC", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_DEPO_RESTIT_VINC">},
             {.nome = "VL_OUTROS_RECEB_EXTRAORC", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_OUTROS_RECEB_EXTRAORC">},
             {.nome = "VL_SALDO_EX_ANT_CX_EQUI_CX", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_SALDO_EX_ANT_CX_EQUI_CX">},
             {.nome = "VL_SALDO_EXERC_ANT_CAIXA_RPPS", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_SALDO_EXERC_ANT_CAIXA_RPPS">},
             {.nome = "VL_SALDO_EX_ANT_DP_REST_VINC", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_SALDO_EX_ANT_DP_REST_VINC">},
             {.nome = "VL_TOTAL_INGRESSOS", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_TOTAL_INGRESSOS">},
         }},
        {"20",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_DESORC_RECUR_NAO_VINC", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_DESORC_RECUR_NAO_VINC">},
             {.nome = "VL_DESORC_RECUR_VINC_EDU", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_DESORC_RECUR_VINC_EDU">},
             {.nome = "VL_DESORC_RECUR_VINC_SAU", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_DESORC_RECUR_VINC_SAU">},
             {.nome = "VL_DESORC_RECUR_VINC_ASSISTSOC", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_DESORC_RECUR_VINC_ASSISTSOC">},
             {.nome = "VL_DESORC_DEMAIS_VINC_TRANSF", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_DESORC_DEMAIS_VINC_TRANSF">},
             {.nome = "VL_DESORC_DEMAIS_VINC_LEGAIS", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_DESORC_DEMAIS_VINC_LEGAIS">},
             {.nome = "VL_DESORC_OUTRAS_VINC", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_DESORC_OUTRAS_VINC">},
             {.nome = "VL_DESORC_RECUR_VINC_RPPS_CAP", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_DESORC_RECUR_VINC_RPPS_CAP">},
             {.nome = "VL_DESORC_RECUR_VINC_RPPS_REP", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_DESORC_RECUR_VINC_RPPS_REP">},
             {.nome = "VL_DESORC_RECUR_VINC_RPPS_TAXA", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_DESORC_RECUR_VINC_RPPS_TAXA">},
             {.nome = "VL_TRANSF_FINAN_EXEC_ORC", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_TRANSF_FINAN_EXEC_ORC">},
             {.nome = "VL_TRANSF_FINAN_IND_EXEC_ORC", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_TRANSF_FINAN_IND_EXEC_ORC">},
             {.nome = "VL_TRANSF_FINAN_APORTES_RPPS", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_TRANSF_FINAN_APORTES_RPPS">},
             {.nome = "VL_TRANSF_INV_APLIC_FINAN", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_TRANSF_INV_APLIC_FINAN">},
             {.nome = "VL_DESBLOQ_VALOR_CAIXA", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_DESBLOQ_VALOR_CAIXA">},
             {.nome = "VL_PAGTO_RPNP", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_PAGTO_RPNP">},
             {.nome = "VL_PAGTO_RPP", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_PAGTO_RPP">},
             {.nome = "VL_PAGTO_DEPO_RESTIT_VINC", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_PAGTO_DEPO_RESTIT_VINC">},
             {.nome = "VL_OUTROS_PAGTO_EXTRAORC", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_OUTROS_PAGTO_EXTRAORC">},
             {.nome = "VL_SALDO_EX_ATU_CX_EQ_CX", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_SALDO_EX_ATU_CX_EQ_CX">},
             {.nome = "VL_SALDO_EXERC_ANT_CAIXA_RPPS", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_SALDO_EXERC_ANT_CAIXA_RPPS">},
             {.nome = "VL_SALDO_EX_ATU_DP_REST_VINC", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_SALDO_EX_ATU_DP_REST_VINC">},
             {.nome = "VL_TOTAL_DISPENDIOS", .tipo = u"VL", .tamanho = 15, .valor = Coluna<"VL_TOTAL_DISPENDIOS">},
         }},
    };
    // The reference stays valid until the program ends, which GeraDCASP_BF relies on: its row
    // writers keep references to these entries instead of copies.
    return t;
}

// Describes the record layouts from the same tables the writer formats with, so a change of width
// or order reaches the description and the file together.
std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorDemonstracoes::Descrever(QStringLiteral("BF"), tabelas());
}

} // namespace BF_2024_

// Builds one entry per record type, made of the type, the column that holds it and a function that
// checks and writes a row, and hands the list to the shared statement writer. The method reads no
// row itself: the functions work on whatever row CdsAux1 stands on when they are called.
void TdmGERA2024::GeraDCASP_BF()
{
    using EscritorDemonstracoes::TRegistroPlanilha;
    std::vector<TRegistroDemonstracao> registros;
    // The tables are walked in their own order, so the receipts (10) are handed over before the
    // expenditures (20).
    for (const TRegistroPlanilha& r : BF_2024_::tabelas()) {
        // The log's wording is settled here once per record type. The comparison is with "10"
        // alone, so a further type added to the table would be logged as expenditures until it
        // gets its own text.
        const QString descricao = QLatin1String(r.tipo) == QLatin1String("10")
                                      ? QStringLiteral("BF - INGRESSOS - INCONSISTENTE")
                                      : QStringLiteral("BF - DISPÊNDIOS - INCONSISTENTE");
        // This function runs after the loop has moved on. The entry may be held by reference
        // because the table is static, but the description is local to one turn of the loop and
        // must be copied. Capturing it by reference would leave it dangling.
        registros.push_back({QString::fromLatin1(r.tipo), QStringLiteral("TIPO_REGISTRO"), [this, &r, descricao] {
                                 // The check comes first but returns nothing, so it cannot hold
                                 // back the line: an inconsistent row leaves a log entry and is
                                 // still written with the amounts the sheet has.
                                 BF_2024_::confere(*this, r.campos, descricao);
                                 Gravar_Linha(Formata_Registro(r.campos, EscritorDemonstracoes::TLinhaPlanilha{CdsAux1}),
                                              PulaLinha);
                             }});
    }
    // The list is moved, not copied, and must not be used after this call.
    Gravar_Demonstracao(EscritorDemonstracoes::Demonstracao_BF(std::move(registros)));
}

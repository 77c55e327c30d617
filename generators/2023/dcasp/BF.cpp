// 5.03 BF: the financial balance, receipts (10) and expenditures (20), from
// the stored sheets; each row's amounts must add up to its total.
// Unlike 2024: every amount is VL 14; the receipts and expenditures are
// sent by six kinds of resources (ordinary, education, health, pension,
// social assistance, other) without the pension's three accounts, the
// redemptions of investments and the cash unblocked; an inconsistent row's
// log gives the difference in its advice.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include "platform/text/Format.h"

namespace BF_2023_ {

using EscritorDemonstracoes::Coluna;

// Built while the program starts, in no fixed order against other files, so neither tabelas() nor
// Tabelas() may use it. It is read only when a run logs something: as the advice given to
// Gravar_Demonstracao, and as the start of the advice for a row that does not add up.
const QString kResolver = QStringLiteral(
    "CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ VISUALIZAR O BALANÇO FINANCEIRO");

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorDemonstracoes::TTabelas& tabelas()
{
    // Order matters inside each record: the type comes first, the total last, and what lies
    // between is what confere adds up, so a new amount belongs before the total. Both records hold
    // 15 amounts between the two, and their declared sizes add up to 2 + 16 x 14 = 226. The three
    // VL_TRANSF_FINAN columns have the same names in records 10 and 20; only the row's
    // TIPO_REGISTRO tells receipts from expenditures.
    static const EscritorDemonstracoes::TTabelas t = {
        {"10",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_RECORC_RECUR_ORDIN", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECORC_RECUR_ORDIN">},
             {.nome = "VL_RECORC_RECUR_VINC_EDU", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECORC_RECUR_VINC_EDU">},
             {.nome = "VL_RECORC_RECUR_VINC_SAU", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECORC_RECUR_VINC_SAU">},
             {.nome = "VL_RECORC_RECUR_VINC_RPPS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECORC_RECUR_VINC_RPPS">},
             {.nome = "VL_RECORC_RECUR_VINC_ASS_SOC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECORC_RECUR_VINC_ASS_SOC">},
             {.nome = "VL_RECORC_OUTRAS_DEST_RECUR", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECORC_OUTRAS_DEST_RECUR">},
             {.nome = "VL_TRANSF_FINAN_EXEC_ORC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_FINAN_EXEC_ORC">},
             {.nome = "VL_TRANSF_FINAN_IND_EXEC_ORC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_FINAN_IND_EXEC_ORC">},
             {.nome = "VL_TRANSF_FINAN_APORTES_RPPS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_FINAN_APORTES_RPPS">},
             {.nome = "VL_INSCRICAO_RPNP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_INSCRICAO_RPNP">},
             {.nome = "VL_INSCRICAO_RPP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_INSCRICAO_RPP">},
             {.nome = "VL_DEPO_RESTIT_VINC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DEPO_RESTIT_VINC">},
             {.nome = "VL_OUTROS_RECEB_EXTRAORC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTROS_RECEB_EXTRAORC">},
             {.nome = "VL_SALDO_EX_ANT_CX_EQUI_CX", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SALDO_EX_ANT_CX_EQUI_CX">},
             {.nome = "VL_SALDO_EX_ANT_DP_REST_VINC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SALDO_EX_ANT_DP_REST_VINC">},
             {.nome = "VL_TOTAL_INGRESSOS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_INGRESSOS">},
         }},
        {"20",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_DESORC_RECUR_ORDIN", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESORC_RECUR_ORDIN">},
             {.nome = "VL_DESORC_RECUR_VINC_EDU", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESORC_RECUR_VINC_EDU">},
             {.nome = "VL_DESORC_RECUR_VINC_SAU", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESORC_RECUR_VINC_SAU">},
             {.nome = "VL_DESORC_RECUR_VINC_RPPS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESORC_RECUR_VINC_RPPS">},
             {.nome = "VL_DESORC_RECUR_VINC_ASS_SOC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESORC_RECUR_VINC_ASS_SOC">},
             {.nome = "VL_DESORC_OUTRAS_DEST_RECUR", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESORC_OUTRAS_DEST_RECUR">},
             {.nome = "VL_TRANSF_FINAN_EXEC_ORC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_FINAN_EXEC_ORC">},
             {.nome = "VL_TRANSF_FINAN_IND_EXEC_ORC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_FINAN_IND_EXEC_ORC">},
             {.nome = "VL_TRANSF_FINAN_APORTES_RPPS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_FINAN_APORTES_RPPS">},
             {.nome = "VL_PAGTO_RPNP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PAGTO_RPNP">},
             {.nome = "VL_PAGTO_RPP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PAGTO_RPP">},
             {.nome = "VL_PAGTO_DEPO_RESTIT_VINC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PAGTO_DEPO_RESTIT_VINC">},
             {.nome = "VL_OUTROS_PAGTO_EXTRAORC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTROS_PAGTO_EXTRAORC">},
             {.nome = "VL_SALDO_EX_ATU_CX_EQ_CX", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SALDO_EX_ATU_CX_EQ_CX">},
             {.nome = "VL_SALDO_EX_ATU_DP_REST_VINC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SALDO_EX_ATU_DP_REST_VINC">},
             {.nome = "VL_TOTAL_DISPENDIOS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_DISPENDIOS">},
         }},
    };
    // The reference stays good until the program ends, which the callbacks of GeraDCASP_BF rely
    // on.
    return t;
}

// Describes the record layouts from the same tables the writer formats with, so a field changed
// there changes in both places.
std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorDemonstracoes::Descrever(QStringLiteral("BF"), tabelas());
}

// The amounts between the record's type and its total, less the total, of
// CdsAux1's row; a difference is logged with its value, only the decimals
// it needs, and the row is written in any case.
void confere(TModuloGerador& dm, const EscritorDemonstracoes::TTabelaPlanilha& campos, const QString& descricao)
{
    // Reads whatever row CdsAux1 stands on, so the caller must have placed it on a row of the
    // record that campos describes.
    const auto [soma, total] = EscritorDemonstracoes::Soma_Registro(dm.CdsAux1, campos);
    // Signed: parts of 1000.00 and 250.50 against a total of 1250.00 leave 0.50, while a total
    // above its parts leaves a negative value.
    const Decimal diferenca = soma - total;
    // No tolerance is applied, so a single cent is logged. kResolver ends without punctuation,
    // hence the two spaces before the difference; a difference of 0.50 needs just one decimal
    // under this pattern.
    if (diferenca != Decimal())
        dm.Gravar_Log({QStringLiteral("BALANÇO FINANCEIRO"), descricao,
                       kResolver + QStringLiteral("  Diferença de R$ ") + Regional::FormatDecimal(u"0.####", diferenca),
                       false});
}

} // namespace BF_2023_

// Turns each table into an entry with its record type, the column that holds that type and a
// callback that checks and writes one row, then hands them all to Gravar_Demonstracao. The
// callbacks take no row: they work on the current one of CdsAux1.
void TdmGera2023::GeraDCASP_BF()
{
    using EscritorDemonstracoes::TRegistroPlanilha;
    // Filled in table order, so the receipts (10) stand before the expenditures (20).
    std::vector<TRegistroDemonstracao> registros;
    // Bound by reference on purpose: the callback keeps &r, which must refer to the lasting table
    // and not to a loop copy that would be gone when it runs.
    for (const TRegistroPlanilha& r : BF_2023_::tabelas()) {
        // Every type other than 10 takes the expenditures' caption, so a third record in the
        // tables would need a case of its own here.
        const QString descricao = QLatin1String(r.tipo) == QLatin1String("10")
                                      ? QStringLiteral("BF - INGRESSOS - INCONSISTENTE")
                                      : QStringLiteral("BF - DISPÊNDIOS - INCONSISTENTE");
        // The caption is captured by value because it dies with this pass of the loop. The check
        // comes before the writing but returns nothing, so it cannot hold the line back.
        registros.push_back({QString::fromLatin1(r.tipo), QStringLiteral("TIPO_REGISTRO"), [this, &r, descricao] {
                                 BF_2023_::confere(*this, r.campos, descricao);
                                 Gravar_Linha(Formata_Registro(r.campos, EscritorDemonstracoes::TLinhaPlanilha{CdsAux1}),
                                              PulaLinha);
                             }});
    }
    Gravar_Demonstracao({QStringLiteral("BF"), QStringLiteral("BALANÇO FINANCEIRO"),
                         QStringLiteral("DADOS NÃO ENCONTRADOS E/OU BALANÇO NÃO FOI VISUALIZADO AINDA"),
                         BF_2023_::kResolver, registros});
}

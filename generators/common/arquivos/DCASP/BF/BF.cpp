// 5.03 BF: the financial balance, receipts (10) and expenditures (20), from
// the stored sheets; each row's amounts must add up to its total. The
// expenditures' table of the years whose amounts are VL 14 (Campos_BF20):
// the receipts' each year names in its own way.
#include "generators/common/arquivos/DCASP/BF/BF.h"

#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "platform/text/Format.h"

namespace BF_ {

using EscritorDemonstracoes::Coluna;

// Shared by the mismatch message of confere and by Demonstracao_BF, so a row that does not add up
// and a missing sheet both send the user to the same screen.
const QString kResolver = QStringLiteral(
    "CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ VISUALIZAR O BALANÇO FINANCEIRO");

// Amounts as the log message shows them. The comparison in confere is made on the values
// themselves, so this text never decides whether a row is reported.
QString texto(const Decimal& valor)
{
    return Regional::FormatDecimal(u",0.00", valor);
}

// The check of the current row of CdsAux1: the amounts between the
// record's type and its total against the total. `rotulo` and
// `rotuloTotal` word the check of the record.
void confere(TModuloGerador& dm, const EscritorDemonstracoes::TTabelaPlanilha& campos, const char* rotulo,
             const char* rotuloTotal)
{
    // The comparison is exact, with no tolerance: amounts of 100.00 and 50.00 pass against a total
    // of 150.00, while a total of 150.01 is logged with both figures. The check only logs; it
    // returns nothing and stops nothing.
    const auto [soma, informado] = EscritorDemonstracoes::Soma_Registro(dm.CdsAux1, campos);
    if (soma != informado)
        dm.Gravar_Log({QStringLiteral("BALANÇO FINANCEIRO"),
                       QStringLiteral("BF - ") + QString::fromUtf8(rotulo) + QStringLiteral(" - INCONSISTENTE - SOMA DOS CAMPOS: ")
                           + texto(soma) + QStringLiteral(", ") + QString::fromUtf8(rotuloTotal) + QStringLiteral(": ")
                           + texto(informado),
                       kResolver, false});
}

} // namespace BF_

// The order of the entries matters: confere takes the first field as the record's type and the
// last as its total, and adds what lies between. A new amount therefore belongs before
// VL_TOTAL_DISPENDIOS, or it would be taken for the total.
const EscritorDemonstracoes::TTabelaPlanilha& Escritores::Campos_BF20()
{
    using EscritorDemonstracoes::Coluna;
    // A function's own static: the profile reads the tables while the
    // program starts, in whatever order the files are initialised.
    static const EscritorDemonstracoes::TTabelaPlanilha t = {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_DESORC_RECUR_NAO_VINC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESORC_RECUR_NAO_VINC">},
             {.nome = "VL_DESORC_RECUR_VINC_EDU", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESORC_RECUR_VINC_EDU">},
             {.nome = "VL_DESORC_RECUR_VINC_SAU", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESORC_RECUR_VINC_SAU">},
             {.nome = "VL_DESORC_RECUR_VINC_ASSISTSOC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESORC_RECUR_VINC_ASSISTSOC">},
             {.nome = "VL_DESORC_DEMAIS_VINC_TRANSF", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESORC_DEMAIS_VINC_TRANSF">},
             {.nome = "VL_DESORC_DEMAIS_VINC_LEGAIS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESORC_DEMAIS_VINC_LEGAIS">},
             {.nome = "VL_DESORC_OUTRAS_VINC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESORC_OUTRAS_VINC">},
             {.nome = "VL_DESORC_RECUR_VINC_RPPS_CAP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESORC_RECUR_VINC_RPPS_CAP">},
             {.nome = "VL_DESORC_RECUR_VINC_RPPS_REP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESORC_RECUR_VINC_RPPS_REP">},
             {.nome = "VL_DESORC_RECUR_VINC_RPPS_TAXA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESORC_RECUR_VINC_RPPS_TAXA">},
             {.nome = "VL_TRANSF_FINAN_EXEC_ORC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_FINAN_EXEC_ORC">},
             {.nome = "VL_TRANSF_FINAN_IND_EXEC_ORC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_FINAN_IND_EXEC_ORC">},
             {.nome = "VL_TRANSF_FINAN_APORTES_RPPS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_FINAN_APORTES_RPPS">},
             {.nome = "VL_TRANSF_INV_APLIC_FINAN", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_INV_APLIC_FINAN">},
             {.nome = "VL_DESBLOQ_VALOR_CAIXA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESBLOQ_VALOR_CAIXA">},
             {.nome = "VL_PAGTO_RPNP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PAGTO_RPNP">},
             {.nome = "VL_PAGTO_RPP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PAGTO_RPP">},
             {.nome = "VL_PAGTO_DEPO_RESTIT_VINC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PAGTO_DEPO_RESTIT_VINC">},
             {.nome = "VL_OUTROS_PAGTO_EXTRAORC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTROS_PAGTO_EXTRAORC">},
             {.nome = "VL_SALDO_EX_ATU_CX_EQ_CX", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SALDO_EX_ATU_CX_EQ_CX">},
             {.nome = "VL_SALDO_EXERC_ANT_CAIXA_RPPS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SALDO_EXERC_ANT_CAIXA_RPPS">},
             {.nome = "VL_SALDO_EX_ATU_DP_REST_VINC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SALDO_EX_ATU_DP_REST_VINC">},
             {.nome = "VL_TOTAL_DISPENDIOS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_DISPENDIOS">},
    };
    // The table lives until the program ends, so callers may keep the reference.
    return t;
}

// Prepares one entry per table and hands them over together; no line is written while the loop
// runs. The lambdas hold references to `dm` and to elements of `tabelas`, so the tables must stay
// alive until Gravar_Demonstracao is done with them.
void EscritorDemonstracoes::BF(TModuloGerador& dm, const TTabelas& tabelas)
{
    std::vector<TModuloGerador::TRegistroDemonstracao> registros;
    for (const TRegistroPlanilha& r : tabelas) {
        // The tag is wrapped so that its characters are compared and not its address. Any type
        // other than 10 takes the wording of the expenditures. The lambda copies this flag,
        // because the local is gone by the time it runs.
        const bool ingressos = QLatin1String(r.tipo) == QLatin1String("10");
        registros.push_back({QString::fromLatin1(r.tipo), QStringLiteral("TIPO_REGISTRO"), [&dm, &r, ingressos] {
                                 // Checked before it is written, but not as a condition: an
                                 // inconsistent row is logged and still goes to the file.
                                 BF_::confere(dm, r.campos, ingressos ? "INGRESSOS" : "DISPÊNDIOS",
                                              ingressos ? "TOTAL INGRESSO" : "TOTAL DISPENDIOS");
                                 // PulaLinha is read when the row is written, not when the entry
                                 // is built, so it tells whether this very line is followed by a
                                 // line break.
                                 dm.Gravar_Linha(Formata_Registro(r.campos, TLinhaPlanilha{dm.CdsAux1}), dm.PulaLinha);
                             }});
    }
    dm.Gravar_Demonstracao(Demonstracao_BF(std::move(registros)));
}

// Also called with an empty list by GeraDCASP_BF_Sem_Conferencia, which needs just the names and
// messages.
TModuloGerador::TDemonstracao
EscritorDemonstracoes::Demonstracao_BF(std::vector<TModuloGerador::TRegistroDemonstracao> registros)
{
    // The values are matched by position and the first four are all strings, so two of them
    // swapped would still compile.
    return {QStringLiteral("BF"), QStringLiteral("BALANÇO FINANCEIRO"),
            QStringLiteral("DADOS NÃO ENCONTRADOS E/OU BALANÇO NÃO FOI VISUALIZADO AINDA"), BF_::kResolver,
            std::move(registros)};
}

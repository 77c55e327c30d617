// 5.03 BF: the financial balance copied from its stored sheets; a row whose
// amounts do not add up to its total is written as it stands.
#include "generators/common/arquivos/DCASP/BF/BFSemConferencia.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include "generators/common/modulo/TModuloGerador.h"

namespace BFSemConferencia_ {

using EscritorDemonstracoes::Coluna;

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorDemonstracoes::TTabelas& tabelas()
{
    // Both records have seventeen fields, the type first and the total last, and each value is
    // read from the sheet's column of the field's own name; renaming a column means changing both
    // strings of its line. Record 20 is not the one of Campos_BF20: it has a single RPPS column,
    // VL_DESORC_RECUR_VINC_RPPS, where that table has three, and it reads VL_DESORC_RECUR_ORDIN
    // where that one reads VL_DESORC_RECUR_NAO_VINC. The two cannot be exchanged without the
    // matching sheet.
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
    // The same object is returned at every call, so the writer, the description and the accessor
    // below all work from one table.
    return t;
}

} // namespace BFSemConferencia_

// Opens the tables, otherwise kept in this file's namespace, to other files. The reference is
// const: a caller that wants a variant has to copy them first and change the copy.
const EscritorDemonstracoes::TTabelas& EscritorDemonstracoes::Planilhas_BF_Sem_Conferencia()
{
    return BFSemConferencia_::tabelas();
}

// Unlike BF, this path never reaches confere: a row with amounts of 100.00 and 50.00 and a total
// of 160.00 is written with those figures and leaves no message about the difference.
void Escritores::GeraDCASP_BF_Sem_Conferencia(TModuloGerador& dm)
{
    // The list of records is empty on purpose: Demonstracao_BF serves here for the name, the title
    // and the two messages, while the records come from the tables passed as the last argument.
    EscritorDemonstracoes::Copiar(dm, EscritorDemonstracoes::Demonstracao_BF({}), BFSemConferencia_::tabelas());
}

// Describes the layout from the very tables that GeraDCASP_BF_Sem_Conferencia writes from, so a
// field added, removed or resized there changes the file and its description together.
std::vector<TTabelaRegistro> Escritores::Tabelas_BF_Sem_Conferencia()
{
    // The code BF is the same one that Demonstracao_BF gives to the file; both have to change
    // together.
    return EscritorDemonstracoes::Descrever(QStringLiteral("BF"), BFSemConferencia_::tabelas());
}

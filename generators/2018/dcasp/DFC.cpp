// 4.06 DFC: the cash flows copied from their stored sheets; records 100 and
// 110 carry their type with three digits.
// Unlike 2019: record 10 has four amounts, the derived and original
// receipts, the current transfers received, the other operational receipts
// and their total; a statement without any sheet, or a record type without
// its own, is no warning.
#include "generators/2018/Registros2018.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QLatin1String>

namespace DFC_2018_ {

using EscritorDemonstracoes::Coluna;

// A function's own static: the profile reads the tables while the program
// starts, in whatever order the files are initialised. The records but 10
// as the years with the capital transfers received copy them.
const EscritorDemonstracoes::TTabelas& tabelas()
{
    static const EscritorDemonstracoes::TTabelas t = [] {
        EscritorDemonstracoes::TTabelas r = EscritorDemonstracoes::Planilhas_DFC_Transferencias_Capital();
        for (EscritorDemonstracoes::TRegistroPlanilha& registro : r)
            if (QLatin1String(registro.tipo) == QLatin1String("10"))
                registro.campos = {
                    {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
                    {.nome = "VL_REC_DERIV_ORIG", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_REC_DERIV_ORIG">},
                    {.nome = "VL_TRANSF_CORR_RECEB", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_CORR_RECEB">},
                    {.nome = "VL_OUTROS_INGR_OPER", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTROS_INGR_OPER">},
                    {.nome = "VL_TOTAL_INGR_OPER", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_INGR_OPER">},
                };
        return r;
    }();
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorDemonstracoes::Descrever(QStringLiteral("DFC"), tabelas());
}

void GeraDCASP_DFC(TModuloGerador& dm)
{
    using namespace EscritorDemonstracoes;
    Copiar(dm, Sem_Avisos(Demonstracao_DFC()), tabelas());
}

} // namespace DFC_2018_

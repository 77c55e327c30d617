// 4.06 DFC: the cash flows, copied from their stored sheets.
// Unlike 2020: record 10 has no other operational receipts before the total;
// record 70 carries the capital transfers received between the dependent
// entities' integration and the other financial receipts.
#include "generators/2019/Registros2019.h"
#include "generators/2019/TdmGera2019.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include <QLatin1String>

namespace DFC_2019_ {

using EscritorDemonstracoes::Coluna;

// A function's own static: the profile reads the tables while the program
// starts, in whatever order the files are initialised. The records but 10
// and 70 as the later years copy them.
const EscritorDemonstracoes::TTabelas& tabelas()
{
    static const EscritorDemonstracoes::TTabelas t = [] {
        EscritorDemonstracoes::TTabelas r = EscritorDemonstracoes::Planilhas_DFC();
        for (EscritorDemonstracoes::TRegistroPlanilha& registro : r) {
            const QLatin1String tipo(registro.tipo);
            if (tipo == QLatin1String("10")) {
                EscritorDemonstracoes::TTabelaPlanilha campos;
                for (const auto& campo : registro.campos)
                    if (QLatin1String(campo.nome) != QLatin1String("VL_OUTROS_INGR_OPER"))
                        campos.push_back(campo);
                registro.campos = campos;
            } else if (tipo == QLatin1String("70")) {
                registro.campos = {
                    {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
                    {.nome = "VL_OPERA_CRED", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OPERA_CRED">},
                    {.nome = "VL_INTEGRA_DEPEND", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_INTEGRA_DEPEND">},
                    {.nome = "VL_TRANSF_CAP_RECEB", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_CAP_RECEB">},
                    {.nome = "VL_OUTROS_INGR_FINAN", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTROS_INGR_FINAN">},
                    {.nome = "VL_TOTAL_INGR_FINAN", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_INGR_FINAN">},
                };
            }
        }
        return r;
    }();
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorDemonstracoes::Descrever(QStringLiteral("DFC"), tabelas());
}

} // namespace DFC_2019_

void TdmGera2019::GeraDCASP_DFC() { EscritorDemonstracoes::DFC(*this, DFC_2019_::tabelas()); }

// 4.06 DFC: the cash flows, copied from their stored sheets.
// Unlike 2020: record 10 has no other operational receipts before the total;
// record 70 carries the capital transfers received between the dependent
// entities' integration and the other financial receipts.
#include "generators/2019/Registros2019.h"
#include "generators/2019/TdmGera2019.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include <QLatin1String>

namespace DFC_2019_ {

// A function's own static: the profile reads the tables while the program
// starts, in whatever order the files are initialised. The records but 10
// as the years with the capital transfers received copy them.
const EscritorDemonstracoes::TTabelas& tabelas()
{
    static const EscritorDemonstracoes::TTabelas t = [] {
        EscritorDemonstracoes::TTabelas r = EscritorDemonstracoes::Planilhas_DFC_Transferencias_Capital();
        for (EscritorDemonstracoes::TRegistroPlanilha& registro : r)
            if (QLatin1String(registro.tipo) == QLatin1String("10")) {
                EscritorDemonstracoes::TTabelaPlanilha campos;
                for (const auto& campo : registro.campos)
                    if (QLatin1String(campo.nome) != QLatin1String("VL_OUTROS_INGR_OPER"))
                        campos.push_back(campo);
                registro.campos = campos;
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

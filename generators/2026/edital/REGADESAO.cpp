// 5.10 REGADESAO: the entity's adhesions to another body's price registration
// that the submission lists under REGADESAO, written by the file's shared
// records with this year's foreign winner's name in records 20 to 40.
#include "generators/2026/TdmGERA2026.h"

#include "generators/common/arquivos/EDITAL/REGADESAO/AdesaoEdital.h"

namespace REGADESAO_ {

const Adesao::TAno kAno2026{"5.10 REGADESAO - Adesão a Registro de Preços", "CL.DISCR7 CONTAINING 'GLOBAL'",
                            "CL.DISCR7 CONTAINING 'MAIOR DESCONTO'", "COALESCE(CE.CADPROTCE, CE.CADPRO)",
                            "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11", true};

} // namespace REGADESAO_

void TdmGERA2026::GeraEDITAL_REGADESAO()
{
    Adesao::Gerar(*this, REGADESAO_::kAno2026);
}

void TdmGERA2026::GeraEDITAL_REGADESAO_Documentos(const QString& numlic, const QString& orgao,
                                                  const QString& unidade, const QString& unidadeConsorcio,
                                                  const QString& exercicioAdesao, const QString& nroProcessoAdesao,
                                                  const QString& processoKwim)
{
    Adesao::Exportar_Termo(*this, numlic, orgao, unidade, unidadeConsorcio, exercicioAdesao, nroProcessoAdesao,
                           processoKwim);
}

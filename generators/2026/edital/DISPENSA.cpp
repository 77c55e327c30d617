// 5.11 DISPENSA: every exemption or non-competition process the submission
// lists under DISPENSA, written by the file's shared records with this
// year's foreign supplier's name and the empty amount of record 15; a
// rectified annulment or revocation is not reported here.
#include "generators/2026/TdmGERA2026.h"

#include "generators/common/arquivos/EDITAL/DISPENSA/DispensaEdital.h"

namespace DISPENSA_ {

const Dispensa::TAno kAno2026{"5.11 DISPENSA - Dispensa ou Inexigibilidade",
                              "INFORMAR EM MÓDULO VORNAL >> GERADOR CSV >> ABA PARÂMETROS", true, true, false, true};

} // namespace DISPENSA_

void TdmGERA2026::GeraEDITAL_DISPENSA()
{
    Dispensa::Gerar(*this, DISPENSA_::kAno2026);
}

void TdmGERA2026::GeraEDITAL_DISPENSA_Documentos(const QString& numlic, const QString& naturezaObjeto,
                                                  const QString& orgao, const QString& unidade,
                                                  const QString& unidadeConsorcio, const QString& exercicio,
                                                  const QString& processo, const QString& tipoProcesso,
                                                  const QString& processoKwim)
{
    Dispensa::Exportar_Documentos(*this, m_ultimoDocumentoDispensa, numlic, naturezaObjeto, orgao, unidade,
                                  unidadeConsorcio, exercicio, processo, tipoProcesso, processoKwim);
}

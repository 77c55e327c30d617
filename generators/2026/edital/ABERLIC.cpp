// 5.03 ABERLIC: the opening of each tendering process that the submission
// carries in its publication package (record 10, then its batches, items,
// quotes and works), with the notice documents exported beside the package,
// on the records the years share (generators/common/arquivos/EDITAL/ABERLIC/AberturaEdital.cpp).
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/EDITAL/ABERLIC/AberturaEdital.h"

#include "checks/IntervaloCoordenada.h"

namespace ABERLIC_2026_ {

// The new submission control's rule, an annulment listed.
QString Tipo_Cadastro(TModuloGerador& dm, TClientDataSet&)
{
    return dm.Tipo_Cadastro_Edital(true);
}

} // namespace ABERLIC_2026_

void TdmGERA2026::GeraEDITAL_ABERLIC()
{
    Abertura::TRegras r;
    r.carona = SQL_Regra_Carona();
    r.obras = &cds10;
    r.ondeLink = "INFORMAR EM MÓDULO VORNAL >> GERADOR CSV >> ABA PARÂMETROS";
    r.foraDoIntervalo = &IntervaloCoordenada::Fora;
    r.tipoCadastro = &ABERLIC_2026_::Tipo_Cadastro;
    Abertura::Gera(*this, r, m_ultimoDocumentoAberlic, m_verificacoesMantidas);
}

void TdmGERA2026::GeraEDITAL_ABERLIC_Documentos(const TProcessoAberlic& p, const QString& tipoCadastro,
                                                const QDate& dtRetif)
{
    Abertura::Documentos(*this, p, tipoCadastro, dtRetif, m_ultimoDocumentoAberlic, false);
}

void TdmGERA2026::Abrir_Detalhes_ABERLIC()
{
    Abertura::Abrir_Detalhes(*this, SQL_Regra_Carona(), cds10);
}

void TdmGERA2026::Gravar_Detalhes_ABERLIC(const TProcessoAberlic& p)
{
    Abertura::Gravar_Detalhes(*this, p, cds10, m_verificacoesMantidas, &IntervaloCoordenada::Fora);
}

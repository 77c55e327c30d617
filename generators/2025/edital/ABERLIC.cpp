// 5.03 ABERLIC: the opening of each tendering process that the submission
// carries in its publication package (record 10, then its batches, items,
// quotes and works), with the notice documents exported beside the package,
// on the records the years share (generators/common/arquivos/EDITAL/ABERLIC/AberturaEdital.cpp).
// Unlike 2026: every COMP and rectified annulment selected, the older
// control's registration type, the judgement-criterion checks, its own link
// advice, a blank phase order and a process without exercise left blank, and
// the annulment or revocation term exported for types 3 and 4.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/EDITAL/ABERLIC/AberturaEdital.h"
#include "generators/common/modulo/CamposCds.h"

#include "checks/IntervaloCoordenada.h"

namespace ABERLIC_2025_ {

// On the older control the process's own type, on the new one the control
// row's (an annulment listed); the user's forced type last.
QString Tipo_Cadastro(TModuloGerador& dm, TClientDataSet& cds)
{
    if (dm.FUsarControleNovoEdital || !dm.perfil().contagemControleAntigo)
        return dm.Tipo_Cadastro_Edital(true);
    if (dm.FForcarTipoCadastroEdital == 1 || dm.FForcarTipoCadastroEdital == 2)
        return QString::number(dm.FForcarTipoCadastroEdital);
    return CamposCds::campo(cds, "TIPOCADASTRO");
}

} // namespace ABERLIC_2025_

void TdmGERA2025::GeraEDITAL_ABERLIC()
{
    Abertura::TRegras r;
    r.carona = SQL_Regra_Carona();
    // The works rows in a dataset of their own.
    r.obras = &CdsAux5;
    r.semCompNemAnulacao = false;
    r.ondeLink = "INFORMAR EM MÓDULO VORTA >> GERADOR CSV >> ABA PARÂMETROS";
    r.ondeCriterio = "OS TIPOS DE CRITERIO DE JULGAMENTO \"6 - Maior retorno econômico\", \"7 - Maior desconto\" E "
                     "\"8 - Melhor técnica ou conteúdo artístico\" SÓ PODEM SER INFORMADOS CASO A LEI DA LICITAÇÃO "
                     "FOR \"1 - Lei 14.133/2021\"";
    r.faseVaziaUm = false;
    r.semExercicioDaEntidade = false;
    r.termoAnulacao = true;
    r.foraDoIntervalo = &IntervaloCoordenada::Fora;
    r.tipoCadastro = &ABERLIC_2025_::Tipo_Cadastro;
    // The last process whose documents went out and the checks' connections
    // live for this file.
    QString ultimoDocumento;
    std::shared_ptr<void> verificacoes;
    Abertura::Gera(*this, r, ultimoDocumento, verificacoes);
}

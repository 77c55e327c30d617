// 4.14 HABLIC: the suppliers taking part in the month's processes with a
// winning proposal, with their registration and certificates (10) and the
// members of a company's partnership (11).
// Unlike 2022: the process number in 12 characters; a reverse auction's
// process is brought by any final result, not only by one of the first
// award; the partners of every company are checked, winner or not.
// Records: the shared HabilitacaoMes writes them from this year's tables;
// verificarSocio (the checks of every company's partner).
#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"

#include "generators/common/arquivos/AM/HABLIC/HabilitacaoMes.h"
#include "generators/common/modulo/TModuloEdital.h"

namespace HABLIC_2021_ {

namespace M = HabilitacaoMes;

const M::TTabela& Registro10()
{
    static const M::TTabela t = M::Com_Tamanho(M::Registro10(), "nroProcessoLicitatorio", 12);
    return t;
}

const M::TTabela& Registro11()
{
    static const M::TTabela t = M::Com_Tamanho(M::Registro11(), "nroProcessoLicitatorio", 12);
    return t;
}

void verificarSocio(TModuloGerador& dm, const M::THabilitado& h, TClientDataSet& socio, int socios)
{
    HabilitacaoLicitacao::Verificar_Socio(dm, h, socio, socios);
}

const M::TAno& Ano()
{
    static const M::TAno a{
        .registro10 = &Registro10(),
        .registro11 = &Registro11(),
        .processos = [](const QString& alias) { return TModuloEdital::SQL_Licitacoes_Homologadas_Ou_Enviadas(alias); },
        .verificarSocio = verificarSocio};
    return a;
}

std::vector<TTabelaRegistro> Tabelas() { return M::Descrever(Ano()); }

void GeraAM_HABLIC(TModuloGerador& dm) { M::Gerar(dm, dynamic_cast<TListasRemessa&>(dm), Ano()); }

} // namespace HABLIC_2021_

#include "pcasp/TPCASPDataKWIM.h"

#include "core/TDM.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

namespace TPCASPDataKWIM_ {

std::optional<DataPacket> executa(TFDConnection* conexao, const QString& sql, const TParametrosSQL& parametros)
{
    if (!conexao)
        return std::nullopt;
    TFDQuery q(conexao);
    q.setSQL(sql);
    for (const auto& [nome, valor] : parametros)
        q.ParamByName(nome).setValue(valor);
    q.Open();
    DataPacket r = q.SaveToPacket(false);
    q.Close();
    return r;
}

} // namespace TPCASPDataKWIM_

TPCASPDataKWIM::TPCASPDataKWIM(TFDConnection* Fdconexao, TFDConnection* FdconexaoPCASP)
    : _conexao(Fdconexao), _conexaoPCASP(FdconexaoPCASP)
{
}

TFDConnection* TPCASPDataKWIM::Conexao() const
{
    if (_conexao)
        return _conexao;
    return DM ? &DM->Conexao : nullptr;
}

TFDConnection* TPCASPDataKWIM::ConexaoPCASP() const
{
    if (_conexaoPCASP)
        return _conexaoPCASP;
    return DM ? &DM->ConexaoPCASP : nullptr;
}

std::optional<DataPacket> TPCASPDataKWIM::ConsultaPCASP(const QString& SQL, const TParametrosSQL& Parametros)
{
    return TPCASPDataKWIM_::executa(ConexaoPCASP(), SQL, Parametros);
}

std::optional<DataPacket> TPCASPDataKWIM::Consulta(const QString& SQL, const TParametrosSQL& Parametros)
{
    return TPCASPDataKWIM_::executa(Conexao(), SQL, Parametros);
}

void TPCASPDataKWIM::Desconecta()
{
    TFDConnection* pcasp = ConexaoPCASP();
    if (!pcasp || pcasp == Conexao() || pcasp->InTransaction())
        return;
    pcasp->Close();
}

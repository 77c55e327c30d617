#pragma once
// The rules' data access over the connections of the main data module: the
// connections given, or else those of DM at the time of each statement.
#include "pcasp/IPCASPDataAccess.h"

class TFDConnection;

class TPCASPDataKWIM : public IPCASPDataAccess {
public:
    // Without connections: every statement runs on DM's.
    TPCASPDataKWIM() = default;
    // Neither connection is owned; either may be null (then DM's is used).
    TPCASPDataKWIM(TFDConnection* Fdconexao, TFDConnection* FdconexaoPCASP);

    // The year's database and the chart-of-accounts database.
    TFDConnection* Conexao() const;
    TFDConnection* ConexaoPCASP() const;

    std::optional<DataPacket> ConsultaPCASP(const QString& SQL, const TParametrosSQL& Parametros = {}) override;
    std::optional<DataPacket> Consulta(const QString& SQL, const TParametrosSQL& Parametros = {}) override;
    // Closes the chart-of-accounts connection, which reconnects on its next
    // statement. The year's connection is left as it is: closing it would
    // drop its session context and whatever a caller has under way on it.
    void Desconecta() override;

private:
    TFDConnection* _conexao = nullptr;
    TFDConnection* _conexaoPCASP = nullptr;
};

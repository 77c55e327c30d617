#pragma once
// How the chart-of-accounts rules reach their two databases: the rules carry
// no connection of their own and hand every statement to this interface.
#include "platform/base/Variant.h"
#include "platform/dataset/DataPacket.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

// Values of a statement's :NAME parameters.
using TParametrosSQL = std::vector<std::pair<QString, Variant>>;

class IPCASPDataAccess {
public:
    virtual ~IPCASPDataAccess() = default;
    // Runs the statement on the chart-of-accounts database and returns its
    // rows; nothing when there is no connection it can run on.
    virtual std::optional<DataPacket> ConsultaPCASP(const QString& SQL, const TParametrosSQL& Parametros = {}) = 0;
    // The same on the year's database.
    virtual std::optional<DataPacket> Consulta(const QString& SQL, const TParametrosSQL& Parametros = {}) = 0;
    // Lets go of the chart-of-accounts database (which other modules share).
    virtual void Desconecta() = 0;
};

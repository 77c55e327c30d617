#include "pcasp/InstalaPCASP.h"

#include "core/TDM.h"
#include "pcasp/TPCASP.h"
#include "pcasp/TPCASPDataKWIM.h"

void Instala_PCASP()
{
    TDM::DefineFabricaPCASP([](TDM& dm, const QString& Estado, const QString& Exercicio, int DB) {
        // The module is not yet DM while it is being made: its own connections.
        return std::shared_ptr<IPCASP>(
            TPCASP::Create(Estado, Exercicio, std::make_shared<TPCASPDataKWIM>(&dm.Conexao, &dm.ConexaoPCASP), DB));
    });
}

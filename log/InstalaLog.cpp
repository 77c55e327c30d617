#include "log/InstalaLog.h"

#include "core/TDM.h"
#include "core/TFDScripts.h"
#include "core/TdmBase.h"
#include "log/TLogDB.h"
#include "log/TdmNewLog.h"

void Instala_Log_Sessao()
{
    // Errors reach the connection attempt, which reports them.
    TDM::DefineAposConectar(
        [](TDM& dm) { NewLogDB(&dm.Conexao)->iniciaLog().logNomeUsuarioKWIM(dm.getKWIM_Usuario()); });
    TdmBase::DefineFabricaLog([] { return std::make_shared<TdmNewLog>(); },
                              [](TdmNewLog& log, TFDConnection* c) { log.setConexaoProjeto(c); });
    TFDScripts::DefineAuditoria(
        {[](TFDConnection& c, const QString& usuario) { NewLogDB(&c)->iniciaLog().logNomeUsuarioKWIM(usuario); },
         [](TFDConnection& c) { NewLogDB(&c)->logDesligado(); }});
}

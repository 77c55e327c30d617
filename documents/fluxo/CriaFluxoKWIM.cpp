/*
 * Prepares the document-flow client from the application's state: one function queues its
 * creation, the other sets the process-wide HTTP policy.
 */
#include "documents/fluxo/CriaFluxoKWIM.h"

#include "core/TDM.h"
#include "documents/fluxo/PelunaroAcesso.h"
#include "documents/fluxo/TFluxoKWIM.h"
#include "platform/http/THttpClient.h"

void Inicia_FluxoKWIM(TDM& dm)
{
    // Read here, on the main thread that owns the connection.
    const QString database = dm.Conexao.Params().Database();
    const QString login = dm.getKWIM_Login();
    const QString senha = dm.Sessao().Senha;
    // The lambda captures copies, so the task never touches dm from another thread.
    dm.IniciaCriacaoFluxoKWIM([database, login, senha]() -> std::shared_ptr<IFluxoKWIM> {
        return std::make_shared<TFluxoKWIM>(database, login, senha, QStringLiteral("-1"));
    });
}

void Aplica_Configuracao_Http_Pelunaro()
{
    // Starting from the current configuration keeps its other settings unchanged.
    THttpConfiguracao cfg = THttpConfiguracao::Atual();
    cfg.PermiteHttp = PelunaroAcesso::Ler().PermiteHttp;
    THttpConfiguracao::Definir(cfg);
}

#pragma once
// The pre-run check the 2026 dispatcher calls: the application-code link
// check before the planning and monthly runs. The checks register their
// implementation; until then the default finds nothing.
#include <QString>
#include <functional>
#include <memory>

class TdmGERA2026;

class IVerificacoes2026 {
public:
    virtual ~IVerificacoes2026() = default;
    // Logs what it finds under the file that is open; never stops the run.
    virtual void Verificar_Vinculo_Grupo(TdmGERA2026& motor) = 0;

    using TFabrica = std::function<std::unique_ptr<IVerificacoes2026>()>;
    static void Registra(TFabrica fabrica);
    static std::unique_ptr<IVerificacoes2026> Cria();
};

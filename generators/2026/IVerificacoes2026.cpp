/*
 * Keeps one factory for the whole process: Registra replaces it and Cria calls it. While it is
 * empty, Cria returns a do-nothing check, so the caller can run before anything has registered.
 */
#include "generators/2026/IVerificacoes2026.h"

namespace IVerificacoes2026_ {
// Until the checks register theirs: nothing found.
class Nenhuma : public IVerificacoes2026 {
public:
    void Verificar_Vinculo_Grupo(TdmGERA2026&) override {}
};

IVerificacoes2026::TFabrica& fabrica()
{
    // Built on the first call, so a static initialiser in another file may register early.
    static IVerificacoes2026::TFabrica f;
    return f;
}
} // namespace IVerificacoes2026_

void IVerificacoes2026::Registra(TFabrica f) { IVerificacoes2026_::fabrica() = std::move(f); }

std::unique_ptr<IVerificacoes2026> IVerificacoes2026::Cria()
{
    if (auto& f = IVerificacoes2026_::fabrica())
        return f();
    return std::make_unique<IVerificacoes2026_::Nenhuma>();
}

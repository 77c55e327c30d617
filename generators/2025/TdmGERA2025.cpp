/*
 * Binds the shared generator module to the 2025 profile and forwards the window's calls to it.
 */
#include "generators/2025/TdmGERA2025.h"

#include "generators/2025/Perfil2025.h"

TdmGERA2025::TdmGERA2025() : TdmGERA2025(Perfil2025()) {}

TdmGERA2025::TdmGERA2025(const TPerfilAno& perfil) : TModuloGerador(perfil) {}

TdmGERA2025::~TdmGERA2025() = default;

QString TdmGERA2025::PegaTipoOrgao(int tipo)
{
    // Static, so it reads the year's profile even when a module was built on another one.
    return TModuloGerador::PegaTipoOrgao(tipo, Perfil2025().tipoOrgao);
}

bool TdmGERA2025::confirmar(int Entidade, bool AControleNovo, const QString& AAmbiente,
                            const QString& ACaminhoArquivoOriginal, int AForcarTipoCadastro)
{
    return Executar_Confirmar({Entidade, AControleNovo, AAmbiente, ACaminhoArquivoOriginal, AForcarTipoCadastro});
}

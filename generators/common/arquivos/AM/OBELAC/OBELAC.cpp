#include "generators/common/arquivos/AM/OBELAC/OBELAC.h"
#include "generators/common/modulo/TModuloGerador.h"

void Escritores::GeraAM_OBELAC(TModuloGerador& dm)
{
    GeraAM_OBELAC(dm, QStringLiteral("5.24 OBELAC - Outras Baixas de Empenhos por Lançamento Contábil"));
}

void Escritores::GeraAM_OBELAC(TModuloGerador& dm, const QString& titulo)
{
    dm.Gravar_Somente_Vazio(titulo);
}

#include "generators/common/arquivos/AM/AOB/AOB.h"
#include "generators/common/modulo/TModuloGerador.h"

void Escritores::GeraAM_AOB(TModuloGerador& dm)
{
    GeraAM_AOB(dm, QStringLiteral("5.25 AOB - Anulações de Outras Baixas de Empenhos por Lançamento Contábil"));
}

void Escritores::GeraAM_AOB(TModuloGerador& dm, const QString& titulo)
{
    dm.Gravar_Somente_Vazio(titulo);
}

// 5.01 IDE of the public works: the entity, the exercise and the month.
#include "generators/common/arquivos/OBRA/IDE/IDE.h"

#include "core/Funcoes.h"

void Escritores::GeraOBRA_IDE(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Gravar_Identificacao_Entidade({dm.codMunicipio, 3, [&dm] {
                                          return Formata_Campo(QStringLiteral("IN"), 4, dm.AnoAtu)
                                                 + Formata_Campo(QStringLiteral("IN"), 2, dm.mesAtu);
                                      },
                                      true});
}

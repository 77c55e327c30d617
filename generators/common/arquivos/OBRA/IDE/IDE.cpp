// 5.01 IDE of the public works: the entity, the exercise and the month.
#include "generators/common/arquivos/OBRA/IDE/IDE.h"

#include "core/Funcoes.h"

namespace OBRA_IDE_ {

// The body shared by the two writers below, which differ only in where the municipality comes from
// and in the advice given for an entity without CNPJ.
void Gravar(TModuloGerador& dm, const QString& municipio, const QString& resolverSemCnpj)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Gravar_Identificacao_Entidade({.municipio = municipio,
                                      .larguraOrgao = 3,
                                      .campos =
                                          [&dm] {
                                              // The exercise in four digits, then the month in
                                              // two, in that order. The lambda holds `dm` by
                                              // reference, which stays valid during the call.
                                              return Formata_Campo(QStringLiteral("IN"), 4, dm.AnoAtu)
                                                     + Formata_Campo(QStringLiteral("IN"), 2, dm.mesAtu);
                                          },
                                      .vazio = true,
                                      .resolverSemCnpj = resolverSemCnpj});
}

} // namespace OBRA_IDE_

void Escritores::GeraOBRA_IDE(TModuloGerador& dm)
{
    // Takes codMunicipio and passes no advice text.
    OBRA_IDE_::Gravar(dm, dm.codMunicipio, QString());
}

void Escritores::GeraOBRA_IDE_Parametros_Gerais(TModuloGerador& dm)
{
    // Takes CodMunENT, a different member from the codMunicipio used above; the two must not be
    // swapped.
    OBRA_IDE_::Gravar(dm, dm.CodMunENT,
                      QStringLiteral("INFORMAR EM: MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - ABA "
                                     "DADOS DA ENTIDADE. ENTIDADE:  "));
}

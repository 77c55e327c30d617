/*
 * Registers the writers' eight further datasets under their names and supplies the handler that
 * clears a dataset when it closes.
 */
#include "generators/common/modulo/TModuloContexto.h"

TModuloContexto::TModuloContexto(const TPerfilAno& perfil) : TModuloCalendario(perfil)
{
    registra_aux(aux1, QStringLiteral("CdsAux1"));
    registra_aux(aux2, QStringLiteral("CdsAux2"));
    registra_aux(aux3, QStringLiteral("CdsAux3"));
    registra_aux(aux4, QStringLiteral("CdsAux4"));
    registra_aux(aux5, QStringLiteral("CdsAux5"));
    registra_aux(aux6, QStringLiteral("CdsAux6"));
    registra_aux(aux7, QStringLiteral("cdsAux7"));
    registra_aux(aux8, QStringLiteral("CdsAux8"));
}

void TModuloContexto::Limpar_Ao_Fechar(TClientDataSet& cds)
{
    // It occupies the dataset's AfterClose event, so a handler assigned there later takes its
    // place and the filter and order stay.
    cds.AfterClose = [](TDataSet& ds) {
        ds.setFiltered(false);
        ds.setIndexFieldNames(QString());
        ds.setFilter(QString());
    };
}

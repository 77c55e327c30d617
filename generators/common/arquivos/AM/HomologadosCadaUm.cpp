/*
 * Hands the row's body, unit and ratification year, untrimmed, to dm.Responsavel_Homologacao,
 * which makes the choice.
 */
#include "generators/common/arquivos/AM/HomologadosCadaUm.h"

#include "generators/common/modulo/CamposCds.h"

Homologados::TResponsavel Homologados::Cada_Um(const TModuloGerador& dm, TClientDataSet& cds)
{
    using CamposCds::campo;
    return dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"),
                                      campo(cds, "EXERCICIOHOMOLOGACAO"));
}

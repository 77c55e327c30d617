/*
 * Turns a dataset row into the values of a record, passes supplier codes on to the module's
 * package lists and ends a file. `Terminar` depends on the `Contador` raised while lines were
 * written, so it has to come after the last of them.
 */
#include "generators/common/arquivos/AM/RegistrosHomologados.h"

#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"

namespace Homologados {

TListasRemessa& Listas(TModuloGerador& dm)
{
    // A module that does not also derive from TListasRemessa makes this reference cast throw
    // std::bad_cast.
    return dynamic_cast<TListasRemessa&>(dm);
}

TValores Valores(const TModuloGerador& dm, const char* registro, TClientDataSet& cds, TRegraResponsavel regra)
{
    return ItensLicitacao::Valores_Item(registro, QString(), regra(dm, cds), cds);
}

void Fornecedor(TModuloGerador& dm, TClientDataSet& cds)
{
    // An empty code is no person the persons file could describe.
    const QString codif = CamposCds::campo(cds, "CODIF");
    if (!Texto_Em_Branco(codif))
        Listas(dm).Adicionar_Fornecedor_Remessa(codif);
}

void Terminar(TModuloGerador& dm)
{
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    for (TClientDataSet* cds : {&dm.CdsAux, &dm.CdsAux1, &dm.CdsAux3, &dm.CdsAux4})
        cds->Close();
}

} // namespace Homologados

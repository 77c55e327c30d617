// 4.08 LAO: the month's laws that alter the budget (10, with their articles
// in 11) and the laws of the alteration percentages (20, with 21), the city
// hall's only, over the shared walk.
// Unlike 2020: record 11 checks neither the kind, the article nor the text,
// and an alteration of kind 4 sends the amount registered.
// Records: registroArtigo (record 11, on the shared table of 512
// characters); records 10 and 20 the shared law record without the PDF.
#include "generators/2019/Registros2019.h"

#include "generators/common/arquivos/AM/LAO/LAO.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace LAO_2019_ {

void registroArtigo(TModuloGerador& dm, const QString& lei, const TTabelaCampos<Escritores::TArtigoLAO>& campos)
{
    dm.Gravar_Linha(Formata_Registro(campos, Escritores::LAO_Artigo(dm, lei)), true);
}

void GeraAM_LAO(TModuloGerador& dm)
{
    Escritores::GeraAM_LAO_Com_Artigo(dm, Escritores::LAO_Registro11_Texto512(), &Escritores::LAO_Registro_Lei_Sem_PDF,
                                      &registroArtigo);
}

} // namespace LAO_2019_

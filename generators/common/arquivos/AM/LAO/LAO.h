#pragma once
// 5.07 LAO: the month's laws that alter the budget (10, with their articles
// in 11) and the laws of the budget's alteration percentages (20, with 21).
#include "generators/common/motor/TCampo.h"

#include <QString>

class TModuloGerador;

namespace Escritores {

// Record 11's values: the law's number and its article.
struct TArtigoLAO {
    QString lei, tipo, artigo, texto, valor;
};
// Record 11 of the layouts whose article text has 500 characters.
const TTabelaCampos<TArtigoLAO>& LAO_Registro11();

void GeraAM_LAO(TModuloGerador& dm);
// The same with the year's record 11; the article text is selected to the
// width of its field "descricaoArtigo".
void GeraAM_LAO_Com_Artigo(TModuloGerador& dm, const TTabelaCampos<TArtigoLAO>& registro11);

} // namespace Escritores

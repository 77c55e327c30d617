#pragma once
// 5.07 LAO: the month's laws that alter the budget (10, with their articles
// in 11) and the laws of the budget's alteration percentages (20, with 21).
#include "generators/common/formato/TCampo.h"

#include <QString>

class TClientDataSet;
class TModuloGerador;

namespace Escritores {

// Record 11's values: the law's number and its article.
struct TArtigoLAO {
    QString lei, tipo, artigo, texto, valor;
};
// Record 11 of the layouts whose article text has 500 characters, and of
// those whose text has 512.
const TTabelaCampos<TArtigoLAO>& LAO_Registro11();
const TTabelaCampos<TArtigoLAO>& LAO_Registro11_Texto512();

// A law's record (10 or 20, `registro`) from the current row of `cds`, its
// date in `colunaData`.
using TRegistroLei = void (*)(TModuloGerador& dm, const char* registro, TClientDataSet& cds, const char* colunaData,
                              const QString& lei);
// The law's line alone, and the check of a law without a number.
void LAO_Linha_Lei(TModuloGerador& dm, const char* registro, TClientDataSet& cds, const char* colunaData,
                   const QString& lei);
void LAO_Verificar_Numero(TModuloGerador& dm, const QString& lei);
// The law record of the layouts that ask for no PDF: a law without number
// logged, then its line.
void LAO_Registro_Lei_Sem_PDF(TModuloGerador& dm, const char* registro, TClientDataSet& cds, const char* colunaData,
                              const QString& lei);
// The layouts' law record: a law without number logged, the PDF of a
// numbered one asked for, then its line.
void LAO_Registro_Lei_Com_PDF(TModuloGerador& dm, const char* registro, TClientDataSet& cds, const char* colunaData,
                              const QString& lei);

// An article's record 11 in the table `campos`.
using TRegistroArtigo = void (*)(TModuloGerador& dm, const QString& lei, const TTabelaCampos<TArtigoLAO>& campos);
// The layouts' record 11: a blank kind, article or text logged; an
// alteration of kind 4 authorises no amount.
void LAO_Registro11_Verificado(TModuloGerador& dm, const QString& lei, const TTabelaCampos<TArtigoLAO>& campos);

void GeraAM_LAO(TModuloGerador& dm);
// The layouts that ask no law's PDF and check no article: the article text
// of 512 characters, each article written as read.
void GeraAM_LAO_Sem_PDF(TModuloGerador& dm);
// The same with the year's record 11 (its table and its record) and law
// record; the article text is selected to the width of its field
// "descricaoArtigo".
void GeraAM_LAO_Com_Artigo(TModuloGerador& dm, const TTabelaCampos<TArtigoLAO>& registro11,
                           TRegistroLei registroLei = &LAO_Registro_Lei_Com_PDF,
                           TRegistroArtigo registroArtigo = &LAO_Registro11_Verificado);

} // namespace Escritores

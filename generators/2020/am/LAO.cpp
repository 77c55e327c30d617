// 4.08 LAO: the month's laws that alter the budget (10, with their articles
// in 11) and the laws of the alteration percentages (20, with 21), over the
// shared walk.
// Unlike 2021: a numbered law asks for no PDF of the legislation module;
// only a law without a number is logged.
// Records: registroLei (records 10 and 20), this year's own; record 11 the
// shared one of 512 characters.
#include "generators/2020/Registros2020.h"

#include "generators/common/arquivos/AM/LAO/LAO.h"

namespace LAO_2020_ {

void registroLei(TModuloGerador& dm, const char* registro, TClientDataSet& cds, const char* colunaData,
                 const QString& lei)
{
    Escritores::LAO_Verificar_Numero(dm, lei);
    Escritores::LAO_Linha_Lei(dm, registro, cds, colunaData, lei);
}

void GeraAM_LAO(TModuloGerador& dm)
{
    Escritores::GeraAM_LAO_Com_Artigo(dm, Escritores::LAO_Registro11_Texto512(), &registroLei);
}

} // namespace LAO_2020_

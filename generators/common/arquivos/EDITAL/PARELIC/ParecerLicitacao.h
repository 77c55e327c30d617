#pragma once
// The values of the opinion file's record 10, which every year that sends
// the file takes alike from its row; each year lists the record's fields in
// its own table and selects its own opinions.
#include "generators/common/arquivos/ValoresParecer.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <initializer_list>

namespace ParecerLicitacao {

// An opinion of a row under the body and unit of its process.
using TValores = ItensLicitacao::TValoresParecer;
using ItensLicitacao::Valores_Parecer;
inline TValores Valores(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r)
{
    return Valores_Parecer(cds, r);
}

// The monthly layouts' opinions of :EMPRESA: one row per process and
// opinion (ParecerLic PA) of the session its winning final prices (CADPRO_FINAL
// F) were decided in, signed by a CPF holder, over CADLIC CL joined to
// `juncoes`, under `condicao` (SQL after AND: the year's month and
// modalities) and the client base of `aliases`, in a stable order.
QString SQL_Mes(const QString& juncoes, const QString& condicao, std::initializer_list<const char*> aliases);

// Only another kind of opinion (4) is described.
QString Descricao(const TValores& v);

} // namespace ParecerLicitacao

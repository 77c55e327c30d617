#pragma once
// December's forecasts of CONV (records 30 and 31) as the layouts whose
// agreement revenues are natures and sources of the year's own lists write
// them: per nature and source, their parts per agreement and the untied rest.
#include "generators/common/arquivos/AM/CONV/CONV.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QStringList>

namespace Escritores {

// The agreement revenues in SQL: the revenue nature of alias `r` begins
// with one of `prefixos` and the source of the funding columns of alias `f`
// is one of `fontes`; the lists go as the values Valores_Receita_Convenio
// gives.
QString SQL_Receita_Convenio(const TModuloGerador& dm, const QString& r, const QString& f, const QStringList& prefixos,
                             const QStringList& fontes);
TModuloGerador::TValores Valores_Receita_Convenio(const QStringList& prefixos, const QStringList& fontes);

// Records 30 and 31 of the entity's revenue lines of those revenues, into
// the open file, counted in Contador: each forecast with the deductions of
// its own lines (the entity's, of its origin nature and source).
void Previsoes_Receita_Convenio_CONV(TModuloGerador& dm, const QStringList& prefixos, const QStringList& fontes,
                                     const TTabelaCampos<TPrevisaoCONV>& registro30);

} // namespace Escritores

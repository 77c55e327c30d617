#pragma once
// Record 20 of REGLIC in the monthly package: the municipality's rules for
// micro and small companies, written once per row of the placeholder
// selection (the entity of code 0: the suite holds no source for it), with
// the checks of its blank answers.
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <vector>

class TModuloGerador;

namespace NormaMicroempresas {

// The answers, "1" yes, "2" no, each followed by the norm or article that
// carries it.
struct TValores20 {
    QString registro = QStringLiteral("20");
    QString orgao{}, regulamentouArt47{}, nroNorma{}, dataNorma{}, dataPublicacaoNorma{};
    QString regulamentouParticipacao{}, artigoExclusivo{}, valorLimite{};
    QString subcontratacao{}, artigoSubcontratacao{}, percentualSubcontratacao{};
    QString criteriosEmpenho{}, artigoCriterios{};
    QString reservaObjeto{}, artigoReserva{}, percentualReserva{};
};
using TTabela20 = TTabelaCampos<TValores20>;

// The layouts' record 20 with the subcontracting's percentage; a layout
// without it takes it out of this table.
const TTabela20& Registro20();

// One record 20 of blank values per entity of code 0 into the open file,
// in the year's table, each counted.
void Gravar_Normas_Sem_Origem(TModuloGerador& dm, const TTabela20& tabela = Registro20());
// Record 20.
std::vector<TTabelaRegistro> Tabelas(const TTabela20& tabela = Registro20());

} // namespace NormaMicroempresas

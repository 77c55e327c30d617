#pragma once
// DIPR, the same file in every year that includes this header.
#include "generators/common/formato/TCampo.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// The pension fund's statement of social-security information and
// transfers sent in the month: header (10), contribution bases (20),
// contributions transferred (30), their deductions (31) and other
// contributions and transfers (40).
// The year's rules: whether a detail row without its statement code is
// logged for it.
struct TRegrasDIPR {
    bool verificaCodigoDetalhe = true;
};
void GeraAM_DIPR(TModuloGerador& dm, const TRegrasDIPR& regras);

// A record 40 (another contribution or transfer) as its document row holds
// it, trimmed, with the entity's court code.
struct TAporteDIPR {
    QString orgao{}, codigo{}, mes{}, exercicio{}, fundo{}, tipo{}, data{}, descricao{}, valor{};
};
// Record 40 as the years that share this writer write it: the month as
// fixed text, no statement code, the description of the other kind ("5")
// only.
const TTabelaCampos<TAporteDIPR>& Campos_Aporte_DIPR();
// The description of the other kind only.
QString Descricao_Outro_Aporte_DIPR(const TAporteDIPR& v);
// The same file with the year's record 40.
void GeraAM_DIPR(TModuloGerador& dm, const TRegrasDIPR& regras, const TTabelaCampos<TAporteDIPR>& registro40);

} // namespace Escritores

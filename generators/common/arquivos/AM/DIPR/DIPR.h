#pragma once
// DIPR, the same file in every year that includes this header.
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/formato/TCampo.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// The pension fund's statement of social-security information and
// transfers sent in the month: header (10), contribution bases (20),
// contributions transferred (30), their deductions (31) and other
// contributions and transfers (40).
// The check every detail record (20 to 40, `registro`) makes of its row's
// statement code: a blank one logged under the record's caption.
void Verificar_Codigo_Detalhe_DIPR(TModuloGerador& dm, const QString& codigo, const QString& registro);
// The year's steps: the check of a detail row's statement code.
struct TRegrasDIPR {
    void (*codigoDetalhe)(TModuloGerador& dm, const QString& codigo,
                          const QString& registro) = &Verificar_Codigo_Detalhe_DIPR;
};
void GeraAM_DIPR(TModuloGerador& dm, const TRegrasDIPR& regras);
// The rules `regras` binds, for the rule ledger.
std::vector<TRegraLida> Regras_DIPR(const TRegrasDIPR& regras = {});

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

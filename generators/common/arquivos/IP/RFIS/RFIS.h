#pragma once
// 4.12 RFIS: the fiscal risks of the budget-guidelines law (record 10) and
// the measure planned against each (record 11).
#include "generators/common/perfil/TRegraLida.h"

#include <QString>
#include <utility>
#include <vector>

class TModuloGerador;

namespace Escritores {
// Whether an amount as read makes its record (the risk's, the measure's):
// rounded to two decimals it is not 0.
bool Com_Valor_Em_Centavos(double lido);
struct TRegrasIP_RFIS {
    // A risk needs its description to be read.
    bool exigeDescricao = true;
    // The year's test of an amount for its record.
    bool (*comValor)(double lido) = &Com_Valor_Em_Centavos;
};
void GeraIP_RFIS(TModuloGerador& dm, const TRegrasIP_RFIS& regras = {});
// The rules `regras` binds, for the rule ledger.
std::vector<TRegraLida> Regras_IP_RFIS(const TRegrasIP_RFIS& regras = {});
}

// The records of the risk numbered `numero`, of the court's kind `tipo`
// (its description sent only for kind 10, cut to 50 characters), and of
// the measure against it (logged without description), as the years whose
// walk selects its risks otherwise write them.
namespace RFIS {
// The court's kinds of risk as the annex names them, in the order they are
// tried: the text and the kind's code.
const std::vector<std::pair<QString, QString>>& Tipos_Do_Anexo();
// The court's kind of a risk: the first of the kinds' texts that its
// description holds, in any case; a description of none is "other fiscal
// risks" (10).
QString Tipo_Pelo_Texto(const QString& descricao);
// The file opened, the risks of `consulta` read on CdsAux and counted on the
// partial bar: true. False when the file is refused, or when there is no
// risk: then the single "99;" is written and the file closed.
bool Abrir_Riscos(TModuloGerador& dm, const QString& consulta);
// The risks that have an amount, in the annex's order (DESC1, VANO1, DESC2,
// VANO2).
QString SQL_Riscos_Com_Valor();
void Registro10(TModuloGerador& dm, const QString& numero, const QString& tipo, const QString& risco, double valorRisco);
void Registro11(TModuloGerador& dm, const QString& numero, const QString& providencia, double valorProvidencia);
}

#pragma once
// What the budget-alteration decrees' files of every layout year tell the
// user alike: the decree's PDF to send, where a decree's justification is
// entered, and the contract a credit operation must name.
#include <QString>

class TModuloGerador;

namespace AvisosDecreto {

// The reminder (ADVERTENCIA) to send the decree `numero` as a PDF through
// the legislation module, unless the number is blank.
void Pedir_PDF(TModuloGerador& dm, const QString& numero);
// The screen where the justification of a decree of type `tipo` is entered.
QString Local_Justificativa(const QString& tipo);
// The errors of a credit operation's alteration of the decree `numero`
// without its contract's number or signature date.
void Verificar_Contrato_Operacao(TModuloGerador& dm, const QString& numero, bool semNumero, bool semData);

} // namespace AvisosDecreto

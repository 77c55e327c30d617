#pragma once
// What the 2023 payments file (OPS) and its annulments file (AOP) share:
// the CO code of a payment of an unpaid commitment of earlier years, taken
// from the commitment's funding source in the earlier layout's code.
#include <QString>

class TModuloGerador;

namespace Pagamentos_2023_ {

// Record 11's CO code: for an unpaid commitment's allocation (`restos`)
// the code the earlier layout's source `fonteAnterior` gives (its first
// character and its 5th and 6th), validated against `fonte`; `co` (already
// validated) for any other.
QString CO(const TModuloGerador& dm, const QString& fonte, bool restos, const QString& fonteAnterior,
           const QString& co);

// The field `nome` of `campos` takes `valor` (and `tipo` when given).
template <class TTabela, class TValor>
TTabela Trocar_Campo(TTabela campos, const char* nome, TValor valor, const char16_t* tipo = nullptr)
{
    for (auto& c : campos)
        if (QLatin1String(c.nome) == QLatin1String(nome)) {
            if (valor)
                c.valor = valor;
            if (tipo)
                c.tipo = tipo;
        }
    return campos;
}

} // namespace Pagamentos_2023_

#pragma once
// 5.17 RSP: the unpaid commitments of earlier exercises, their opening
// balances in January and their cancellations of the month.
#include <QString>
#include <functional>

class TModuloGerador;

namespace Escritores {

// What a year adds to the file.
struct TRegrasRSP {
    // Before the commitments are read.
    std::function<void()> abrir{};
    // January, CdsAux's commitment of key `chave` after its records 11: the
    // year's further movements, numbered on from `movimento`.
    std::function<void(const QString& chave, int& movimento)> movimentos{};
    // The creditor of a cancellation met.
    std::function<void(const QString& codif)> credor{};
};

// A movement of CdsAux's commitment as record 20 writes it.
struct TMovimentoRSP {
    QString exercicio, dataEmpenho, tipoResto, tipo, data, valor, justificativa, ato, dataAto;
};
// Record 20 of movement `codigo`, and a record 21 of its source (the source
// before a reclassification, `anterior`, empty for none).
QString Linha_Movimento_RSP(TModuloGerador& dm, const QString& codigo, const TMovimentoRSP& m);
QString Linha_Fonte_RSP(const QString& codigo, const QString& fonte, const QString& co, const QString& anterior,
                        const QString& valor);

// The file under the year's layout title `titulo`.
void GeraAM_RSP(TModuloGerador& dm, const TRegrasRSP& regras = TRegrasRSP());
} // namespace Escritores

#pragma once
// 5.27 CVC as the years write it: the entity's fleet. Vehicles and equipment
// registered or sent in the month (10), what each consumed through
// requisitions (20), the school routes of the month (30), the plate changes
// the audit log recorded (40) and the write-offs (50). The years differ in
// the fields that follow a hired vehicle's owner document and a write-off's
// description, and in where a write-off is entered.
#include "generators/common/arquivos/TCredorAno.h"

#include <QString>
#include <functional>

class TModuloGerador;

namespace EscritorCVC {

struct TAno {
    // The record 10's fields after the owner's document number, from the
    // vehicle's row.
    TCredorAno::TCampos aposDocumento;
    // Where a write-off is entered: the advice of its checks.
    QString ondeBaixa;
    // The record 50's fields after the write-off's description, each with its
    // separator, from its row (vehicle code `veiculo`), their checks logged.
    std::function<QString(TClientDataSet& baixa, const QString& veiculo)> aposDescricao;
};

void Gerar(TModuloGerador& dm, const TAno& ano);

// The record 50's write-off date as the field after the description, its
// absence logged with the advice `onde`.
std::function<QString(TClientDataSet& baixa, const QString& veiculo)> DataDaBaixa(TModuloGerador& dm,
                                                                                   const QString& onde);

// What else a year's file differs in: its layout title, whether January's
// record 10 sends every active vehicle, and who is told the owner's code of
// every vehicle of record 10 (an empty one too).
struct TRegrasCVC {
    QString titulo;
    bool janeiroTodos = false;
    std::function<void(const QString& codif)> proprietario;
};
void Gerar(TModuloGerador& dm, const TAno& ano, const TRegrasCVC& regras);

} // namespace EscritorCVC

#pragma once
// 5.27 CVC as the years write it: the entity's fleet. Vehicles and equipment
// registered or sent in the month (10), what each consumed through
// requisitions (20), the school routes of the month (30), the plate changes
// the audit log recorded (40) and the write-offs (50). The years differ in
// the fields that follow a hired vehicle's owner document and a write-off's
// description, and in where a write-off is entered.
#include "generators/common/TCredorAno.h"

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

} // namespace EscritorCVC

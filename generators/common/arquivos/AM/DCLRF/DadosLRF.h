#pragma once
// The complementary LRF data file (DCLRF) as the years write it alike, from
// the documents the LRF windows keep: the month's data (10) with their
// corrective measures (11), the credit operations in December (20) and the
// month's publications of the budget execution (30) and fiscal management
// (40) reports. A year gives its record 10, what its publications carry
// after the reference exercise and the module its advice names.
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>
#include <functional>
#include <initializer_list>

namespace DadosLRF {

struct TAno {
    // The suite's module where the LRF data are entered.
    QString modulo;
    // Record 10 from the month's first row of DADOSLRF.XML; `meta` is the
    // goal flag in a bimester's month, else empty.
    std::function<QString(TClientDataSet& dados, const QString& meta)> registro10;
    // The publication's fields after its reference exercise, their checks
    // logged for a published row; none when empty.
    std::function<QString(TClientDataSet& publicacao, bool publicado)> fimPublicacao;
    // Whether a store without PUBLICLRF.XML logs the month's publications
    // as missing.
    bool avisaSemPublicacoes = true;
};

// The file's records for the entity's body type after Abrir_Arquivo: only
// the city hall (02) has records 10 to 20, the chamber (01) too has the
// publications, every other type "99;". The year's writer then clears the
// filters and closes the file.
void Gravar(TModuloGerador& dm, const TAno& ano);

// An amount of the document's row with two decimals; an absent one is 0.
QString Valor(TClientDataSet& cds, const char* nome);

// The amounts `nomes` of the row as VL 14 fields, in that order.
QString Valores(TClientDataSet& cds, std::initializer_list<const char*> nomes);

// A published row's missing field `oque` ("DATA", "LOCAL" ...), logged under
// record 30 for both reports.
void Falta_Publicacao(TModuloGerador& dm, const QString& modulo, bool vazio, const char* oque);

} // namespace DadosLRF

#pragma once
// HOMOLIC of the monthly package by the year's field tables and rule, with
// the works by the lowest global price (50): the homologated items with
// their winners (10), the discounts (20), a year's own record 30, the
// homologation and adjudication dates (40) of the month's processes.
#include "generators/common/arquivos/AM/LinhasVencedoras.h"

namespace Homologados {

// The sub-item test of the original bid, when the line has one.
extern const char* const kLanceOriginal;

// A year's homologation file: the body and unit rule, the bid of the
// discounts' and global prices' lines and that of the homologated items',
// the tables of records 10, 20, 40 and 50 and, for a year that writes it,
// its own record 30 (after the discounts).
struct THomologacao {
    TRegraResponsavel regra = nullptr;
    const char* lance = kLanceOriginal;
    const char* lance10 = kLanceOriginal;
    const TTabela* registro10 = nullptr;
    const TTabela* registro20 = nullptr;
    const TTabela* registro40 = nullptr;
    const TTabela* registro50 = nullptr;
    void (*registro30)(TModuloGerador& dm) = nullptr;
};
// The file opened, its records (10 but those of the works by the lowest
// global price, 20, 40 and 50) written, closed.
void Escrever_Homologacao(TModuloGerador& dm, const THomologacao& h);

} // namespace Homologados

#pragma once
// Every field of the 2025 monthly package that carries a CPF or a CNPJ (as
// its field tables give them, counted from the record type at 0; one field
// before 2026's in EMP 10, CONTRATOS 13, EXT 30, NTF, ORGAO 10 and CONGE 40
// and 50), and the invoices' access keys that carry the issuer's.
#include "generators/common/testkit/ConciliacaoExercicio.h"

#include <vector>

namespace DocumentosDoMes2025 {

inline const std::vector<ConciliacaoAM::TDocumento>& Campos()
{
    static const std::vector<ConciliacaoAM::TDocumento> c{
        {"IDE", "", 1},         {"ORGAO", "10", 3},     {"ORGAO", "10", 5},     {"ORGAO", "10", 9},
        {"ORGAO", "11", 2},     {"CONSOR", "10", 2},    {"CONSOR", "20", 2},    {"CONSOR", "30", 1},
        {"CONSOR", "40", 1},    {"REC", "11", 5},       {"ARC", "21", 5},       {"CONTRATOS", "10", 9},
        {"CONTRATOS", "10", 34}, {"CONTRATOS", "13", 3}, {"CONTRATOS", "13", 5}, {"CONV", "11", 2},
        {"CTB", "30", 3},       {"EMP", "10", 29},      {"EMP", "10", 34},      {"EMP", "12", 4},
        {"RSP", "12", 3},       {"LQD", "10", 10},      {"EXT", "30", 8},       {"EXT", "30", 11},
        {"OPS", "10", 7},       {"OPS", "11", 14},      {"NTF", "10", 6},       {"NTF", "10", 13, true},
        {"NTF", "20", 4},       {"NTF", "20", 5, true}, {"CVC", "10", 15},      {"CONGE", "10", 8},
        {"CONGE", "10", 15},    {"CONGE", "10", 20},    {"CONGE", "31", 8},     {"CONGE", "40", 13},
        {"CONGE", "50", 9}};
    return c;
}

// What a month says it paid outside OPS: CONGE 31's holder and amount (this
// layout has no debt file, DDC).
inline const std::vector<ConciliacaoAM::TPago>& Pagos()
{
    static const std::vector<ConciliacaoAM::TPago> p{{"CONGE", "31", 8, 9}};
    return p;
}

} // namespace DocumentosDoMes2025

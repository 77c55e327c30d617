#pragma once
// Every field of the 2026 monthly package that carries a CPF or a CNPJ (as
// its field tables give them, counted from the record type at 0), and the
// invoices' access keys that carry the issuer's.
#include "generators/common/testkit/ConciliacaoExercicio.h"

#include <vector>

namespace DocumentosDoMes2026 {

inline const std::vector<ConciliacaoAM::TDocumento>& Campos()
{
    static const std::vector<ConciliacaoAM::TDocumento> c{
        {"IDE", "", 1},         {"ORGAO", "10", 3},     {"ORGAO", "10", 5},     {"ORGAO", "10", 10},
        {"ORGAO", "11", 2},     {"CONSOR", "10", 2},    {"CONSOR", "20", 2},    {"CONSOR", "30", 1},
        {"CONSOR", "40", 1},    {"REC", "11", 5},       {"ARC", "21", 5},       {"CONTRATOS", "10", 9},
        {"CONTRATOS", "10", 34}, {"CONTRATOS", "13", 3}, {"CONTRATOS", "13", 6}, {"CONTRATOS", "50", 6},
        {"CONV", "11", 2},      {"CTB", "30", 3},       {"EMP", "10", 30},      {"EMP", "10", 35},
        {"EMP", "12", 4},       {"RSP", "12", 3},       {"LQD", "10", 10},      {"EXT", "30", 8},
        {"EXT", "30", 12},      {"OPS", "10", 7},       {"OPS", "11", 14},      {"NTF", "10", 6},
        {"NTF", "10", 14, true}, {"NTF", "20", 4},      {"NTF", "20", 6, true}, {"CVC", "10", 15},
        {"CONGE", "10", 8},     {"CONGE", "10", 15},    {"CONGE", "10", 20},    {"CONGE", "31", 8},
        {"CONGE", "40", 14},    {"CONGE", "50", 10}};
    return c;
}

// What a month says it paid outside OPS: CONGE 31's holder and amount (this
// layout has no debt file, DDC).
inline const std::vector<ConciliacaoAM::TPago>& Pagos()
{
    static const std::vector<ConciliacaoAM::TPago> p{{"CONGE", "31", 8, 9}};
    return p;
}

} // namespace DocumentosDoMes2026

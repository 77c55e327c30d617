#pragma once
// Every field of the 2023 monthly package that carries a CPF or a CNPJ (as
// its field tables give them, counted from the record type at 0): 2024's
// but for the contract's signatory one field earlier and the adhesion's
// responsible and winner in their own records.
#include "generators/common/testkit/ConciliacaoExercicio.h"

#include <vector>

namespace DocumentosDoMes2023 {

inline const std::vector<ConciliacaoAM::TDocumento>& Campos()
{
    static const std::vector<ConciliacaoAM::TDocumento> c{
        {"IDE", "", 1},          {"ORGAO", "10", 3},      {"ORGAO", "10", 5},      {"ORGAO", "10", 9},
        {"ORGAO", "11", 4},      {"CONSOR", "10", 2},     {"CONSOR", "20", 2},     {"CONSOR", "30", 1},
        {"CONTRATOS", "10", 33}, {"CONTRATOS", "13", 3},  {"CONTRATOS", "13", 5},  {"CONV", "11", 2},
        {"DDC", "20", 7},        {"EMP", "10", 34},       {"EMP", "12", 4},        {"LQD", "10", 10},
        {"EXT", "30", 8},        {"EXT", "30", 11},       {"OPS", "10", 7},        {"OPS", "11", 14},
        {"NTF", "10", 6},        {"NTF", "20", 4},        {"CONGE", "10", 8},      {"CONGE", "10", 20},
        {"CONGE", "31", 8},      {"CONGE", "40", 13},     {"CONGE", "50", 9},      {"PESSOA", "10", 2},
        {"DISPENSA", "14", 7},   {"DISPENSA", "17", 7},   {"HABLIC", "10", 6},     {"HABLIC", "11", 5},
        {"HABLIC", "11", 7},     {"HOMOLIC", "10", 6},    {"JULGLIC", "10", 6},    {"PARELIC", "10", 7},
        {"PARTLIC", "10", 6},    {"REGADESAO", "10", 19}, {"REGADESAO", "15", 11}, {"RESPLIC", "10", 6},
        {"RESPLIC", "20", 11}};
    return c;
}

// The fields that say whom the month paid outside OPS and how much: the
// agreement's receiving account (CONGE 31) and the debt's amortisation
// (DDC 20).
inline const std::vector<ConciliacaoAM::TPago>& Pagos()
{
    static const std::vector<ConciliacaoAM::TPago> p{{"CONGE", "31", 8, 9}, {"DDC", "20", 7, 11}};
    return p;
}

} // namespace DocumentosDoMes2023

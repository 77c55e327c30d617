#pragma once
// What annexes II and IV of 2021 share: the tax revenue lines (1 to 54), the
// revenue query with the deductions by tax, and the summary of B, C and D.
#include "annexes/2021/TCodigosReceita2021.h"
#include "annexes/engine/TQuadrosAnexo.h"

#include <span>
#include <utility>
#include <vector>

// A revenue line: `brancos` blanks, the code of `codigo` (also the line's data
// key) when it has one, then the text.
struct TLinhaReceita2021 {
    int linha;
    int grupo;
    int brancos;
    QString TCodigosReceita2021::*codigo;
    const char* texto;
    const char* filtro;
};

// Lines 1 to 54 of quadro I: the five taxes with their deductions and the
// subtotal.
std::span<const TLinhaReceita2021> linhasImpostos2021();

// `ordenacao`, when given, makes each line's print position its sixth value.
void gravaLinhasReceita2021(TQuadrosAnexo& q, const QString& anexo, const TCodigosReceita2021& codigos,
                            std::span<const TLinhaReceita2021> linhas, int semLinha = 0,
                            int (*ordenacao)(int linha) = nullptr);

// Annex II's transfer lines (55 to 66) and its quadro II.
std::span<const TLinhaReceita2021> transferenciasAnexoII2021();

// A line of quadro II: B (the share owed), C (applied) and D.
struct TLinhaAplicacao2021 {
    int linha;
    int grupo;
    const char* texto;
    int percentual;
    const char* filtro;
};

void gravaLinhasAplicacao2021(TQuadrosAnexo& q, const QString& anexo, std::span<const TLinhaAplicacao2021> linhas);
std::span<const TLinhaAplicacao2021> aplicacaoAnexoII2021();

// B = A x its percentage, C and its share of A (0 without revenue), then D by
// its formulas.
void preencheAplicacao2021(TClientDataSet& q2, const Decimal& a, const Decimal& c, const TPlanoFormulas& formulas);

// How the tax revenue query differs between its users.
struct TConsultaReceita2021 {
    // Every pair of tables joined on the same client base too.
    bool mesmaBase = false;
    // A code both the share and the 100 % selects return counts with both
    // rows; otherwise only the first reaches its line.
    bool somaRepetidos = true;
    // The fuel-tax deductions as "DED_IVVC" (exercises from 2022, whose
    // chart has the code).
    bool deducaoIVVC = false;
};

// The revenue of the period by the first 8 digits of its origin code, and
// the deductions by the tax they deduct from, ordered by key; the period and
// the tax prefixes (prefixosDeducao2021) are bound.
QString sqlReceitaImpostos2021(const TConsultaReceita2021& o = {});
std::vector<std::pair<QString, Variant>> prefixosDeducao2021(const TCodigosReceita2021& c,
                                                             const TConsultaReceita2021& o = {});

// Annex II of 2023: the 2024 annex with the rural land tax collected under
// agreement (lines 44 to 53) in the tax subtotal; the amount applied is the
// 2023 annex III's line 22, which the 2024 steps read.
#include "annexes/2023/TDmAnexos2023_oficial.h"

namespace TDmAnexos2023_AnexoII_ {

// One line of the rural land tax block. The pointer to member lets a constant table name a revenue
// code whose value belongs to the module object and is read only when the lines are built.
struct TLinhaItr {
    int linha;
    int grupo;
    QString TCodigosReceita2024::*codigo; // before the text with 4 blanks, and the data key
    const char* texto;
    // Counts only when codigo is null; otherwise the code takes its place.
    const char* filtro;
};

const TLinhaItr kItr[] = {
    {44, 2, nullptr, "  1.5 - Receita resultante do Imposto Territorial Rural (ITR) (CF, ART. 153, §4º, inciso III)",
     "CALC_45=>53"},
    {45, 3, &TCodigosReceita2024::recITR_Principal,
     " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Principal", ""},
    {46, 3, &TCodigosReceita2024::recITR_MultasJuros,
     " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Multas e Juros de Mora", ""},
    {47, 3, &TCodigosReceita2024::recITR_DivAtiva,
     " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Dívida Ativa", ""},
    {48, 3, &TCodigosReceita2024::recITR_MultasJurosDivAtiva,
     " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Multas e Juros de Mora da Dívida "
     "Ativa",
     ""},
    {49, 3, &TCodigosReceita2024::recITR_Multas,
     " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Multas", ""},
    {50, 3, &TCodigosReceita2024::recITR_Juros,
     " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Juros de Mora", ""},
    {51, 3, &TCodigosReceita2024::recITR_MultasDivAtiva,
     " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados -Multas da Dívida Ativa", ""},
    {52, 3, &TCodigosReceita2024::recITR_JurosDivAtiva,
     " - Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Juros de Mora da Dívida Ativa", ""},
    {53, 3, nullptr, "    (-) Deduções da Receita do ITR", "DED_ITR"},
};

} // namespace TDmAnexos2023_AnexoII_

std::vector<TDmAnexos2024::TLinhaReceita> TDmAnexos2023_oficial::linhasItr2023(int deslocamento) const
{
    using namespace TDmAnexos2023_AnexoII_;
    std::vector<TLinhaReceita> r;
    for (const TLinhaItr& l : kItr) {
        QString texto = QString::fromUtf8(l.texto);
        // The table's texts have accented letters in UTF-8; reading them as Latin-1 would garble
        // them.
        QString filtro = QString::fromUtf8(l.filtro);
        if (l.codigo) {
            // The ->* operator binds tighter than +, so the code is read first and then joined
            // between the blanks and the text.
            texto = QStringLiteral("    ") + this->*l.codigo + texto;
            filtro = this->*l.codigo;
        }
        r.push_back({l.linha, l.grupo, texto, filtro, l.linha + deslocamento});
    }
    return r;
}

void TDmAnexos2023_oficial::montaLinhasAnexoII2023()
{
    gravaLinhasAnexoII(linhasItr2023(0), QStringLiteral("CALC_+2+12+22+40+44+67"));
}

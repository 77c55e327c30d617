// 4.11 MTFIS: the fiscal goals of the budget-guidelines law for the exercise
// and the two following years, one line per year.
// Unlike 2021: ten goals (codes 1 to 10, 31 fields a line), each with its
// share of the gross domestic product (VL3 7) beside the current and
// constant values: the current values of goals 1 to 8, their constant
// ones, their shares, then goals 9 and 10 by value and their shares last.
#include "generators/2020/TdmGera2020.h"

#include "core/Funcoes.h"

#include <array>
#include <map>

namespace MTFIS_2020_ {

// The nine values of a goal: current (RR), constant (ST) and the share of
// the product (PIB) for the years A, B, C.
using Valores = std::array<double, 9>;

const char* const kColunas[] = {"VCRRA", "VCSTA", "VPIBA", "VCRRB", "VCSTB", "VPIBB", "VCRRC", "VCSTC", "VPIBC"};

// A field after the year: a goal's code and its column (0 current,
// 1 constant, 2 share of the product).
struct TCampoMeta {
    int cod;
    int coluna;
};

const std::vector<TCampoMeta>& Campos()
{
    static const std::vector<TCampoMeta> campos = [] {
        std::vector<TCampoMeta> c;
        for (const int coluna : {0, 1, 2})
            for (int cod = 1; cod <= 8; ++cod)
                c.push_back({cod, coluna});
        for (const int cod : {9, 10})
            for (const int coluna : {0, 1})
                c.push_back({cod, coluna});
        c.push_back({9, 2});
        c.push_back({10, 2});
        return c;
    }();
    return campos;
}

// The year `ano` (0, 1, 2: the letters A, B, C); a goal without a row is 0.
QString Linha(const std::map<int, Valores>& metas, int exercicio, int ano)
{
    QString texto = Formata_Campo(QStringLiteral("IN"), 4, QString::number(exercicio + ano));
    for (const TCampoMeta& c : Campos()) {
        const auto achada = metas.find(c.cod);
        const double v = achada != metas.end() ? achada->second[size_t(ano * 3 + c.coluna)] : 0.0;
        texto += c.coluna == 2 ? Formata_Campo(QStringLiteral("VL3"), 7, Formata_Valor(v, 3))
                               : Formata_Campo(QStringLiteral("VL"), 14, Formata_Valor(v, 2));
    }
    return texto;
}

} // namespace MTFIS_2020_

void TdmGera2020::GeraIP_MTFIS()
{
    using namespace MTFIS_2020_;
    if (!Abrir_Arquivo())
        return;
    // Only the exercise's rows: the next year's law kept beside them must
    // not replace its goals. Of two rows of one code, the later counts.
    Abrir_Consulta(QStringLiteral("select cod, vcrra, vcsta, vpiba, vcrrb, vcstb, vpibb, vcrrc, vcstc, vpibc "
                                  "from ldo_meta where ano = :ANO order by pk_ldo_meta"),
                   cdsAux7, {{QStringLiteral("ANO"), Variant(AnoAtu)}});
    std::map<int, Valores> metas;
    for (cdsAux7.First(); !cdsAux7.Eof(); cdsAux7.Next()) {
        const int cod = cdsAux7.FieldByName(QStringLiteral("COD")).AsInteger();
        if (cod < 1 || cod > 10)
            continue;
        Valores v;
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = cdsAux7.FieldByName(QString::fromLatin1(kColunas[i])).AsFloat();
        metas[cod] = v;
    }
    cdsAux7.Close();
    const int exercicio = AnoAtu.toInt();
    for (int ano = 0; ano < 3; ++ano)
        Gravar_Linha(Linha(metas, exercicio, ano), true);
    Fechar_Arquivo();
}

// 4.11 MTFIS: the fiscal goals of the budget-guidelines law for the exercise
// and the two following years, one line per year, every row of LDO_META
// read whatever its year. Seventeen goals (35 fields): the current values
// of codes 1, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 17, 18, 20 and 21, their
// constant ones, then both values of code 22 and both of code 23 (the later
// layouts carry fewer goals, of the exercise's rows only).
#include "generators/common/arquivos/IP/MTFIS/MTFISDezesseteMetas.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace MTFISDezesseteMetas_ {

// The six values of a goal: current (RR) and constant (ST) for the years A, B, C.
using Valores = std::array<double, 6>;

const char* const kColunas[] = {"VCRRA", "VCSTA", "VCRRB", "VCSTB", "VCRRC", "VCSTC"};

// The fields after the year: a goal's code and its column (0 current, 1 constant).
const std::vector<std::pair<int, int>>& Campos()
{
    static const std::vector<std::pair<int, int>> campos = [] {
        std::vector<std::pair<int, int>> c;
        for (const int coluna : {0, 1})
            for (const int cod : {1, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 17, 18, 20, 21})
                c.emplace_back(cod, coluna);
        for (const int cod : {22, 23})
            for (const int coluna : {0, 1})
                c.emplace_back(cod, coluna);
        return c;
    }();
    return campos;
}

bool Usado(int cod)
{
    for (const auto& [c, coluna] : Campos())
        if (c == cod)
            return true;
    return false;
}

// The year `ano` (0, 1, 2: the letters A, B, C) of the goals; a goal
// without a row is 0,00.
QString linha(const std::map<int, Valores>& metas, int exercicio, int ano)
{
    QString texto = Formata_Campo(QStringLiteral("IN"), 4, QString::number(exercicio + ano));
    for (const auto& [cod, coluna] : Campos()) {
        const auto achada = metas.find(cod);
        const double v = achada != metas.end() ? achada->second[size_t(ano * 2 + coluna)] : 0.0;
        texto += Formata_Campo(QStringLiteral("VL"), 14, Formata_Valor(v, 2));
    }
    return texto;
}

} // namespace MTFISDezesseteMetas_

void Escritores::GeraIP_MTFIS_Dezessete_Metas(TModuloGerador& dm)
{
    MTFISDezesseteMetas::Gerar(dm, QString(), {});
}

void MTFISDezesseteMetas::Gerar(TModuloGerador& dm, const QString& condicao, const TMotorGerador::TValores& valores)
{
    using namespace MTFISDezesseteMetas_;
    if (!dm.Abrir_Arquivo())
        return;
    // No order: of two rows of one code, the one read last counts.
    dm.Abrir_Consulta(QStringLiteral("select cod, ano, vcrra, vcsta, vcrrb, vcstb, vcrrc, vcstc from ldo_meta")
                          + condicao,
                      dm.cdsAux7, valores);
    std::map<int, Valores> metas;
    for (dm.cdsAux7.First(); !dm.cdsAux7.Eof(); dm.cdsAux7.Next()) {
        const int cod = dm.cdsAux7.FieldByName(QStringLiteral("COD")).AsInteger();
        if (!Usado(cod))
            continue;
        Valores v;
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = Arredonda(dm.cdsAux7.FieldByName(QString::fromLatin1(kColunas[i])).AsFloat(), 2);
        metas[cod] = v;
    }
    dm.cdsAux7.Close();
    // The exercise of the database (CADCLI.MEXER) and the two that follow.
    const int exercicio = dm.AnoAtu.toInt();
    for (int ano = 0; ano < 3; ++ano)
        dm.Gravar_Linha(linha(metas, exercicio, ano), true);
    dm.Fechar_Arquivo();
}

// 4.11 MTFIS: the fiscal goals of the budget-guidelines law for the exercise
// and the two following years, one line per year.
// Unlike 2024: twelve goals of codes 1, 4, 6, 7, 8, 9, 12, 13, 14, 15, 20
// and 21 in both columns (25 fields), no pension-fund flag nor pension
// lines, and every row of LDO_META is read, whatever its year.
// Records: linha (one year's goals).
#include "generators/2023/TdmGera2023.h"

#include "core/Funcoes.h"

#include <array>
#include <map>

namespace MTFIS_2023_ {

// The six values of a goal: current (RR) and constant (ST) for the years A, B, C.
using Valores = std::array<double, 6>;

const char* const kColunas[] = {"VCRRA", "VCSTA", "VCRRB", "VCSTB", "VCRRC", "VCSTC"};

// The goals the file carries, in the order of its fields.
const int kCodigos[] = {1, 4, 6, 7, 8, 9, 12, 13, 14, 15, 20, 21};

bool Usado(int cod)
{
    for (const int c : kCodigos)
        if (c == cod)
            return true;
    return false;
}

// The year `ano` (0, 1, 2: the letters A, B, C) of the goals: its current
// values, then its constant ones; a goal without a row is 0,00.
QString linha(const std::map<int, Valores>& metas, int exercicio, int ano)
{
    QString texto = Formata_Campo(QStringLiteral("IN"), 4, QString::number(exercicio + ano));
    for (int coluna = 0; coluna < 2; ++coluna)
        for (const int cod : kCodigos) {
            const auto achada = metas.find(cod);
            const double v = achada != metas.end() ? achada->second[size_t(ano * 2 + coluna)] : 0.0;
            texto += Formata_Campo(QStringLiteral("VL"), 14, Formata_Valor(v, 2));
        }
    return texto;
}

} // namespace MTFIS_2023_

void TdmGera2023::GeraIP_MTFIS()
{
    using namespace MTFIS_2023_;
    if (!Abrir_Arquivo())
        return;
    // No order: of two rows of one code, the one read last counts.
    Abrir_Consulta(QStringLiteral("select cod, ano, vcrra, vcsta, vcrrb, vcstb, vcrrc, vcstc from ldo_meta"), cdsAux7);
    Atualizar_Progresso(tela.progParcial, -99, cdsAux7.RecordCount(), false);
    std::map<int, Valores> metas;
    for (cdsAux7.First(); !cdsAux7.Eof(); cdsAux7.Next()) {
        const int cod = cdsAux7.FieldByName(QStringLiteral("COD")).AsInteger();
        if (!Usado(cod))
            continue;
        Valores v;
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = Arredonda(cdsAux7.FieldByName(QString::fromLatin1(kColunas[i])).AsFloat(), 2);
        metas[cod] = v;
    }
    cdsAux7.Close();
    // The exercise of the database (CADCLI.MEXER) and the two that follow.
    const int exercicio = AnoAtu.toInt();
    for (int ano = 0; ano < 3; ++ano)
        Gravar_Linha(linha(metas, exercicio, ano), true);
    Fechar_Arquivo();
}

/*
 * Turns the goals annex of the exercise into fixed-layout lines, one per year for three years. The
 * rows are first gathered into a map by goal code; the code tables then decide which goal fills
 * each field. The municipality's three lines come first, and three more for the pension regime
 * follow if an entity of type 8 exists.
 */
#include "generators/common/arquivos/IP/MTFIS/MTFIS.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"

#include <array>
#include <map>

namespace MTFIS_ {

// The six values of a goal: current (RR) and constant (ST) for the years A, B, C.
using Valores = std::array<double, 6>;

// The order matters: position is year offset times 2, plus 1 for the constant value. The line
// builder relies on it when it picks an amount.
const char* const kColunas[] = {"VCRRA", "VCSTA", "VCRRB", "VCSTB", "VCRRC", "VCSTC"};

// The goals annex rows that the file carries.
bool Usado(int cod)
{
    // Has to list each positive code of kGeral and kRpps; one left out would never be loaded and
    // its field would go out as zero.
    switch (cod) {
    case 1: case 2: case 8: case 9: case 15: case 16: case 17: case 18: case 23: case 24: return true;
    default: return false;
    }
}

// One file field per goal of a column; 0 a zero amount, -1 an empty field.
// The general line's goal 2 is code 2 in both columns.
const int kGeral[12] = {1, 2, 0, 0, 0, 8, 0, 0, 9, 0, 23, 24};
const int kRpps[12] = {15, 16, 0, 0, 0, 17, 0, 0, 18, 0, -1, -1};

} // namespace MTFIS_

void Escritores::GeraIP_MTFIS(TModuloGerador& dm)
{
    using namespace MTFIS_;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Abrir_Consulta(QStringLiteral("select coalesce((select first 1 case when tipo = 8 then 1 else 2 end rpps "
                                     "from tabempresa where tipo = 8), 2) as rpps from cadcli"),
                      dm.CdsAux1);
    const bool temRpps = !dm.CdsAux1.Eof() && dm.CdsAux1.FieldByName(QStringLiteral("RPPS")).AsString().trimmed()
                                               == QLatin1String("1");
    dm.CdsAux1.Close();

    std::map<int, Valores> metas;
    dm.Abrir_Consulta(QStringLiteral("select cod, vcrra, vcsta, vcrrb, vcstb, vcrrc, vcstc from ldo_meta "
                                     "where ano = :ANO order by cod"),
                      dm.CdsAux, {{QStringLiteral("ANO"), Variant(dm.AnoAtu)}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        const int cod = dm.CdsAux.FieldByName(QStringLiteral("COD")).AsInteger();
        if (Usado(cod)) {
            Valores v;
            for (size_t i = 0; i < v.size(); ++i)
                v[i] = Arredonda(dm.CdsAux.FieldByName(QString::fromLatin1(kColunas[i])).AsFloat(), 2);
            metas[cod] = v;
        }
        // Stays outside the if, since this is what advances the loop: skipped codes must move the
        // cursor too.
        dm.Proximo_Registro();
    }

    const int ano = dm.AnoAtu.toInt();
    const auto linha = [&](int deslocamento, bool rpps) {
        const int* codigos = rpps ? kRpps : kGeral;
        QString texto = Formata_Campo(QStringLiteral("IN"), 4, QString::number(ano + deslocamento))
                        + Formata_Campo(QStringLiteral("IN"), 1, rpps ? QStringLiteral("1") : QStringLiteral("2"));
        // First column: the current values; second: the constant ones.
        for (int coluna = 0; coluna < 2; ++coluna) {
            // For an exercise of 2024, the constant column of 2025 has offset 1 and column 1, so
            // index 3, which is VCSTB.
            const size_t indice = size_t(deslocamento * 2 + coluna);
            for (int i = 0; i < 12; ++i) {
                const int cod = codigos[i];
                if (cod < 0) {
                    texto += Formata_Campo(QStringLiteral("ST"), 14, QString());
                    continue;
                }
                // Code 0 and a goal without a row in the map both end as 0.0, so a missing goal is
                // written as zero and not logged.
                const auto achada = cod > 0 ? metas.find(cod) : metas.end();
                const double v = achada != metas.end() ? achada->second[indice] : 0.0;
                texto += Formata_Campo(QStringLiteral("VL"), 14, Formata_Valor(v, 2));
            }
        }
        dm.Gravar_Linha(texto, true);
    };
    for (int d = 0; d < 3; ++d)
        linha(d, false);
    if (temRpps)
        for (int d = 0; d < 3; ++d)
            linha(d, true);
    dm.Fechar_Arquivo();
}

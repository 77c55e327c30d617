#include "checks/RegrasComposicoes.h"

#include <span>

namespace RegrasComposicoes_ {

// The details from de to ate, both included, of one use indicator, group
// and source code.
struct Linha {
    const char* inicio;
    int de, ate;
};

constexpr Linha k2018[] = {
    {"0.1.00", 0, 0},   {"0.1.01", 0, 0},   {"0.1.02", 0, 0},   {"0.1.05", 15, 16}, {"0.1.14", 8, 14},
    {"0.1.15", 49, 53}, {"0.1.16", 0, 0},   {"0.1.17", 0, 0},   {"0.1.18", 0, 0},   {"0.1.19", 0, 0},
    {"0.1.22", 54, 57}, {"0.1.23", 54, 57}, {"0.1.24", 54, 57}, {"0.1.25", 54, 57}, {"0.1.29", 0, 0},
    {"0.1.30", 0, 0},   {"0.1.31", 0, 0},   {"0.1.40", 0, 0},   {"0.1.90", 21, 24}, {"0.1.91", 25, 28},
    {"0.1.92", 0, 0},   {"0.1.93", 0, 0},   {"0.2.03", 0, 0},   {"0.2.12", 0, 0},   {"0.2.13", 0, 0},
    {"0.2.92", 0, 0},   {"0.2.93", 0, 0},
};

constexpr Linha k2019[] = {
    {"0.1.00", 0, 0},   {"0.1.01", 0, 0},   {"0.1.02", 0, 0},   {"0.1.05", 15, 16}, {"0.1.14", 1, 2},
    {"0.1.15", 49, 53}, {"0.1.16", 0, 0},   {"0.1.17", 0, 0},   {"0.1.18", 0, 0},   {"0.1.19", 0, 0},
    {"0.1.22", 54, 57}, {"0.1.23", 54, 57}, {"0.1.24", 54, 57}, {"0.1.25", 54, 57}, {"0.1.29", 0, 0},
    {"0.1.30", 0, 0},   {"0.1.31", 0, 0},   {"0.1.32", 0, 0},   {"0.1.35", 0, 1},   {"0.1.35", 99, 99},
    {"0.1.40", 0, 0},   {"0.1.90", 21, 24}, {"0.1.91", 25, 28}, {"0.1.92", 0, 0},   {"0.1.93", 0, 0},
    {"0.2.00", 0, 0},   {"0.2.03", 0, 0},   {"0.2.04", 0, 0},   {"0.2.12", 0, 0},   {"0.2.13", 0, 0},
    {"0.2.92", 0, 0},   {"0.2.93", 0, 0},
};

constexpr Linha k2020[] = {
    {"0.1.00", 100000000, 100000000}, {"0.1.01", 101000000, 101000000}, {"0.1.02", 102000000, 102000000},
    {"0.1.05", 105000015, 105000016}, {"0.1.14", 114000001, 114000004}, {"0.1.15", 115000049, 115000059},
    {"0.1.16", 116000000, 116000000}, {"0.1.17", 117000000, 117000000}, {"0.1.18", 118000000, 118000000},
    {"0.1.19", 119000000, 119000000}, {"0.1.22", 122000054, 122000057}, {"0.1.23", 123000054, 123000057},
    {"0.1.24", 124000054, 124000057}, {"0.1.25", 125000054, 125000057}, {"0.1.29", 129000000, 129000001},
    {"0.1.30", 130000000, 130000000}, {"0.1.31", 131000000, 131000000}, {"0.1.32", 132000000, 132000001},
    {"0.1.33", 133000000, 133000000}, {"0.1.34", 134000000, 134000000}, {"0.1.35", 135000000, 135000001},
    {"0.1.35", 135000099, 135000099}, {"0.1.36", 136000002, 136000002}, {"0.1.37", 137000000, 137000000},
    {"0.1.40", 140000000, 140000000}, {"0.1.90", 190000021, 190000024}, {"0.1.91", 191000025, 191000028},
    {"0.1.92", 192000000, 192000000}, {"0.1.93", 193000000, 193000000}, {"0.2.00", 200000000, 200000000},
    {"0.2.03", 203000000, 203000000}, {"0.2.04", 204000000, 204000000}, {"0.2.12", 212000000, 212000000},
    {"0.2.13", 213000000, 213000000}, {"0.2.24", 224000054, 224000055}, {"0.2.92", 292000000, 292000000},
    {"0.2.93", 293000000, 293000000},
};

QStringList Lista(std::span<const Linha> linhas, int largura)
{
    QStringList lista;
    for (const Linha& l : linhas)
        for (int d = l.de; d <= l.ate; ++d)
            lista << QString::fromLatin1(l.inicio) + QLatin1Char('.')
                    + QStringLiteral("%1").arg(d, largura, 10, QLatin1Char('0'));
    return lista;
}

// Leading zeros up to the width; a longer part is left as it is.
void Completa(QString& parte, int largura) { parte = parte.rightJustified(largura, QLatin1Char('0')); }

} // namespace RegrasComposicoes_

namespace RegrasComposicoes {

QStringList Composicoes(const TContextoRegras& c, const QString& UF)
{
    using namespace RegrasComposicoes_;
    if (UF != u"MA")
        return {};
    const int ano = c.Exercicio();
    if (ano == 2018)
        return Lista(k2018, 6);
    if (ano == 2019)
        return Lista(k2019, 6);
    if (ano >= 2020)
        return Lista(k2020, 9);
    return {};
}

QString Composicao_valida_string(const TContextoRegras& c, const QString& Desdobro)
{
    QString texto;
    int contador = 0;
    for (const QString& composicao : Composicoes(c, c.UF)) {
        if (Desdobro.isEmpty() || composicao.contains(Desdobro)) {
            if (contador > 4) {
                texto += QChar(13) + composicao + QStringLiteral("  ");
                contador = 0;
            } else {
                texto += composicao + QStringLiteral("  ");
            }
        }
        ++contador;
    }
    return texto;
}

bool Composicao_valida(const TContextoRegras& c, QString& Foniduso, QString& FONGRUPO, QString& Foncodigo,
                       QString& FONRO)
{
    using namespace RegrasComposicoes_;
    if (c.UF != u"MA")
        return true;
    const int ano = c.Exercicio();
    if (ano < 2018 || ano > 2020)
        return true;
    Completa(Foniduso, 1);
    Completa(FONGRUPO, 1);
    Completa(Foncodigo, 2);
    Completa(FONRO, ano == 2020 ? 9 : 6);
    const QString composicao = Foniduso + QLatin1Char('.') + FONGRUPO + QLatin1Char('.') + Foncodigo
        + QLatin1Char('.') + FONRO;
    return Composicoes(c, c.UF).contains(composicao, Qt::CaseInsensitive);
}

} // namespace RegrasComposicoes

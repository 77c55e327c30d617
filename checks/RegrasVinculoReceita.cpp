/*
 * Turns revenue and link-group codes into the pieces a caller needs to look up and match revenue
 * sources, without running a query itself. The two MG translations share one range search over
 * constant tables, while the other state rules branch on the context's UF and exercise. Column
 * names pass through a fixed list before they enter SQL text. Nothing is kept between calls, so
 * their order is free.
 */
#include "checks/RegrasVinculoReceita.h"
#include "checks/LeituraCodigos.h"

#include "core/FuncoesTexto.h"
#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

namespace RegrasVinculoReceita_ {

// Both ends are inclusive, so {48, 55, "1"} covers 48 as well as 55. An empty valor gives the
// caller the same answer as a value in no range.
struct Faixa {
    int de;
    int ate;
    const char* valor;
};

// Link group -> use indicator; a group outside every range has none.
constexpr Faixa Iduso[] = {
    {0, 0, "0"},   {70, 70, "0"},
    {2, 2, "1"},   {12, 12, "1"},   {21, 21, "1"},   {23, 23, "1"},   {32, 32, "1"},   {48, 55, "1"},
    {59, 59, "1"}, {76, 80, "1"},   {88, 88, "1"},
    {1, 1, "2"},   {6, 7, "2"},     {13, 13, "2"},   {18, 20, "2"},   {22, 22, "2"},   {43, 47, "2"},
    {66, 67, "2"}, {71, 75, "2"},   {89, 89, "2"},
    {29, 29, "3"}, {42, 42, "3"},   {56, 56, "3"},
    {3, 5, "4"},   {8, 8, "4"},     {16, 17, "4"},   {24, 24, "4"},   {30, 31, "4"},   {33, 36, "4"},
    {57, 58, "4"}, {60, 65, "4"},   {68, 69, "4"},   {81, 87, "4"},   {90, 93, "4"},
    {9, 11, ""},   {14, 15, ""},    {25, 28, ""},    {37, 41, ""},
};

// Link group -> group of the composition (its first digit is the use indicator).
constexpr Faixa Grupo[] = {
    {0, 0, "00"},   {70, 70, "00"},
    {2, 2, "10"},
    {21, 21, "11"}, {32, 32, "11"}, {48, 54, "11"}, {59, 59, "11"},
    {55, 55, "12"},
    {23, 23, "13"}, {76, 78, "13"},
    {12, 12, "14"}, {79, 80, "14"}, {88, 88, "14"},
    {1, 1, "20"},
    {18, 19, "21"}, {66, 67, "21"},
    {43, 47, "22"},
    {6, 6, "23"},
    {22, 22, "24"}, {71, 73, "24"},
    {7, 7, "25"},   {13, 13, "25"}, {20, 20, "25"}, {74, 75, "25"}, {89, 89, "25"},
    {29, 29, "30"},
    {56, 56, "31"},
    {42, 42, "32"},
    {3, 5, "40"},   {8, 8, "40"},   {16, 17, "40"}, {24, 24, "40"}, {30, 31, "40"}, {33, 36, "40"},
    {57, 58, "40"}, {60, 65, "40"}, {68, 69, "40"}, {81, 87, "40"}, {90, 93, "40"},
    {9, 11, ""},    {14, 15, ""},   {25, 28, ""},   {37, 41, ""},
};

template <std::size_t N>
QString Traduz(const Faixa (&tabela)[N], const TContextoRegras& Ctx, const QString& VINGRUPO)
{
    // Tested before the text is converted, so from 2023 on a text that is no number gives empty
    // instead of raising.
    if (Ctx.Exercicio() > 2022 || VINGRUPO.trimmed().isEmpty())
        return QString();
    const int v = LeituraCodigos::Valor(VINGRUPO);
    // The first range holding the value wins. Link group 55 gives "1" from Iduso and "12" from
    // Grupo; as the leading digits must agree, a change in one table needs its match in the other.
    for (const Faixa& f : tabela)
        if (v >= f.de && v <= f.ate)
            return QString::fromLatin1(f.valor);
    return QString();
}

constexpr std::array<const char*, 7> Colunas = {"CODRE", "EXERCICIO", "UF", "FONTE_ORIGEM", "FRG", "FRC", "VINGRUPO"};

QString Coluna(const QString& nome)
{
    const QString n = nome.trimmed().toUpper();
    for (const char* c : Colunas)
        if (n == QLatin1String(c))
            return nome.trimmed();
    throw Exception(
        QStringLiteral("A coluna \"%1\" não pode ser consultada na tabela de vínculos entre receita e fonte de recurso.")
            .arg(nome.trimmed()));
}

} // namespace RegrasVinculoReceita_

namespace RegrasVinculoReceita {

QString RetornaFoniduso_SICOMMG(const TContextoRegras& Ctx, const QString& VINGRUPO)
{
    return RegrasVinculoReceita_::Traduz(RegrasVinculoReceita_::Iduso, Ctx, VINGRUPO);
}

QString RetornaFongrupo_SICOMMG(const TContextoRegras& Ctx, const QString& VINGRUPO)
{
    return RegrasVinculoReceita_::Traduz(RegrasVinculoReceita_::Grupo, Ctx, VINGRUPO);
}

bool Verifica_EntidadeEspecial(const TContextoRegras& Ctx, const QString& CGC, const QString& CnpjConfigurado)
{
    return !CnpjConfigurado.isEmpty() && CGC == CnpjConfigurado && Ctx.Exercicio() <= 2017;
}

bool UtilizaVinculoReceitaFonte(const TContextoRegras& Ctx, bool EntidadeEspecial)
{
    // GO ignores the entity flag, and in 2023 it still uses the link when MG no longer does.
    if (Ctx.UF == u"MG")
        return !EntidadeEspecial && Ctx.Exercicio() < 2023;
    if (Ctx.UF == u"GO")
        return Ctx.Exercicio() < 2024;
    return false;
}

QString PrefixoReceita(const TContextoRegras& Ctx, const QString& Codre, bool EntidadeEspecial)
{
    const QString d = Somente_Numeros(Codre);
    // Codes starting with 9 keep more digits, except those starting with 999, which are cut like
    // the rest. 951718012100 gives 9517180121 for MG and 95171801 for GO; 1718012110 gives
    // 17180121 and 1718012.
    const bool nove = d.startsWith(QLatin1Char('9')) && !d.startsWith(QStringLiteral("999"));
    if (Ctx.UF == u"MG" && !EntidadeEspecial)
        return d.left(nove ? 10 : 8);
    if (Ctx.UF == u"GO")
        return d.left(nove ? 8 : 7);
    return QString();
}

std::vector<std::pair<QString, QString>> FiltrosExtras(const TContextoRegras& Ctx, const QStringList* Filtros)
{
    std::vector<std::pair<QString, QString>> r;
    if (Ctx.UF != u"GO" || !Filtros)
        return r;
    for (const QString& f : *Filtros) {
        // Only the first equals sign splits, so "FRG=1=2" yields the value "1=2". The name is not
        // trimmed: " FRG=1" is dropped for its leading blank.
        const qsizetype igual = f.indexOf(QLatin1Char('='));
        if (igual < 0)
            continue;
        const QString nome = f.left(igual);
        const QString valor = f.mid(igual + 1);
        if ((nome == u"FRG" || nome == u"FRC") && !valor.trimmed().isEmpty())
            r.emplace_back(nome, valor);
    }
    return r;
}

QString ColunasPermitidas(const QString& Campos)
{
    QStringList r;
    // An empty list or a trailing comma yields an empty name, which Coluna refuses.
    for (const QString& c : Campos.split(QLatin1Char(',')))
        r << RegrasVinculoReceita_::Coluna(c);
    return r.join(QStringLiteral(", "));
}

bool FonteConfere(const QString& L, const QString& Fonte)
{
    const QString f = Fonte.trimmed();
    // The match runs one way: source 15000000 fits the piece 1500, but source 150 does not. An
    // empty L splits into one empty piece and so accepts any source.
    for (const QString& p : L.split(QLatin1Char(',')))
        if (f.startsWith(Somente_Numeros(p.trimmed())))
            return true;
    return false;
}

QString CondicaoFontes(const QString& CampoSQL, const QString& L)
{
    // Checked first, so an unknown column raises even when L holds no digits.
    const QString coluna = RegrasVinculoReceita_::Coluna(CampoSQL);
    QString r;
    for (const QString& p : L.split(QLatin1Char(','))) {
        const QString d = Somente_Numeros(p).trimmed();
        if (d.isEmpty())
            continue;
        // The first piece opens an outer bracket, closed after the loop, so the ORs stay one
        // condition beside the caller's other ANDs.
        r += r.isEmpty() ? QStringLiteral(" AND (") : QStringLiteral(" OR ");
        r += QStringLiteral("(%1 LIKE '%2%')").arg(coluna, d);
    }
    if (!r.isEmpty())
        r += QStringLiteral(") ");
    return r;
}

} // namespace RegrasVinculoReceita

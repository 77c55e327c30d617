// The current-account key columns of the MG chart, every type and exercise,
// as the trial-balance writers and the other callers receive them.
#include "PCASPFalso.h"
#include "TextoSQL.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>

namespace ContaCorrenteMGTest_ {

// One row of the MG tables: the exercises it covers, the key columns, the
// court select list and the lists that do not follow from them.
struct Linha {
    int tipo;
    int de;
    int ate;
    const char* A;
    const char* TCES;
    const char* S = nullptr;
    const char* G = nullptr;
    const char* TCEG = nullptr;
};

const int kSempre = 9999;

const std::vector<Linha>& tabelaMG()
{
    static const std::vector<Linha> t = {
        {11, 0, 2022, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONCODIGO, VINGRUPO, VINCODIGO",
         "UG, BALCO, CDCATEC, [CODTCE], CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, [FR]"},
        {11, 2023, kSempre, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO",
         "UG, BALCO, CDCATEC, [CODTCE], CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, [FR], FONINDUSO, FONGRUPO, FONCODIGO, [FONRO]"},
        {12, 0, 2022, "UG, BALCO, CODRE, FONCODIGO, VINGRUPO, VINCODIGO", "UG, BALCO, CODRE, [FR]"},
        {12, 2023, kSempre, "UG, BALCO, CODRE, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO",
         "UG, BALCO, CODRE, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], [FR]"},
        {13, 0, kSempre, "UG, BALCO, CDPROGRAMA, CDPROJATIV, CDACAO", "UG, BALCO, CDPROGRAMA, CDPROJATIV, CDACAO"},
        {14, 0, 2022, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONCODIGO, VINGRUPO, VINCODIGO, NDOC, ANO_DOC",
         "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-0], [FR], NDOC, ANO_DOC", nullptr,
         "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-0], VINGRUPO, VINCODIGO, FONCODIGO, NDOC, ANO_DOC"},
        {14, 2023, kSempre, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, NDOC, ANO_DOC",
         "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-0], FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO], [FR], NDOC, ANO_DOC", nullptr,
         "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-0], VINGRUPO, VINCODIGO, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], NDOC, ANO_DOC"},
        {15, 0, kSempre, "UG, BALCO, ISF", "UG, BALCO, [ISF], IE", "UG, BALCO, [ISF], IE"},
        {16, 0, 2020, "UG, BALCO, ISF, FONCODIGO, VINGRUPO, VINCODIGO", "UG, BALCO, [ISF], [FR]",
         "UG, BALCO, [ISF], VINGRUPO, VINCODIGO, FONCODIGO", "UG, BALCO, [ISF], FONCODIGO, VINCODIGO, VINGRUPO"},
        {16, 2021, 2022, "UG, BALCO, ISF, FONCODIGO, VINGRUPO, VINCODIGO", "UG, BALCO, [ISF], [FR-F]",
         "UG, BALCO, [ISF], VINGRUPO, VINCODIGO, FONCODIGO", "UG, BALCO, [ISF], FONCODIGO, VINCODIGO, VINGRUPO"},
        {16, 2023, kSempre, "UG, BALCO, ISF, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO",
         "UG, BALCO, [ISF], [FR-F], FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO-L]",
         "UG, BALCO, [ISF], VINGRUPO, VINCODIGO, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO]",
         "UG, BALCO, [ISF], FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], VINCODIGO, VINGRUPO"},
        {17, 0, 2020, "UG, BALCO, ISF, FONCODIGO, VINGRUPO, VINCODIGO, CONTA", "UG, BALCO, [ISF], [FR], CONTA"},
        {17, 2021, 2022, "UG, BALCO, ISF, FONCODIGO, VINGRUPO, VINCODIGO, CONTA", "UG, BALCO, [ISF], [FR]",
         "UG, BALCO, [ISF], FONCODIGO, VINGRUPO, VINCODIGO"},
        {17, 2023, kSempre, "UG, BALCO, ISF, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, CONTA",
         "UG, BALCO, [ISF], [FR], FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO-L]"},
        {18, 0, 2022, "UG, BALCO, FONCODIGO, VINGRUPO, VINCODIGO", "UG, BALCO, [FR]"},
        {18, 2023, kSempre, "UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO",
         "UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO], [FR]"},
        {19, 0, kSempre, "UG, BALCO, FORN_IDENT, FORN_TIPO", "UG, BALCO, FORN_IDENT", "UG, BALCO, FORN_IDENT"},
        {20, 0, 2020, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONCODIGO, VINGRUPO, VINCODIGO, FORN_IDENT, FORN_TIPO, ANO_DOC",
         "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, [FR], FORN_IDENT, FORN_TIPO, [TR]", nullptr, nullptr,
         "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, [FR], FORN_IDENT, FORN_TIPO, ANO_DOC"},
        {20, 2021, 2022, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONCODIGO, VINGRUPO, VINCODIGO, FORN_IDENT, FORN_TIPO, ANO_DOC",
         "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-N], [FR], FORN_IDENT, FORN_TIPO, [TR]", nullptr, nullptr,
         "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-N], [FR], FORN_IDENT, FORN_TIPO, ANO_DOC"},
        {20, 2023, 2023, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, FORN_IDENT, FORN_TIPO, ANO_DOC, TIPO_RECURSO",
         "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-N], [FR], FORN_IDENT, FORN_TIPO, FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO], ANO_DOC, [TR]", nullptr, nullptr,
         "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-N], [FR], FORN_IDENT, FORN_TIPO, FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO], ANO_DOC, TIPO_RECURSO"},
        {20, 2024, kSempre, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, FORN_IDENT, FORN_TIPO, ANO_DOC, TIPO_RECURSO",
         "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-N], [FR], FORN_IDENT, FORN_TIPO, FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO], ANO_DOC, TIPO_RECURSO AS TIPORECURSO"},
        {21, 0, 2022, "UG, BALCO, FONCODIGO, VINGRUPO, FORN_IDENT, FORN_TIPO", "UG, BALCO, FORN_IDENT, FORN_TIPO, [FR]",
         "UG, BALCO, FORN_IDENT, FORN_TIPO, FONCODIGO, VINGRUPO"},
        {21, 2023, kSempre, "UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, FORN_IDENT, FORN_TIPO",
         "UG, BALCO, FORN_IDENT, FORN_TIPO, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], [FR]",
         "UG, BALCO, FORN_IDENT, FORN_TIPO, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], VINGRUPO"},
        {22, 0, 2020, "UG, BALCO, ISF, CONTA", "UG, BALCO, [ISF], CONTA"},
        {22, 2021, kSempre, "UG, BALCO, ISF, CONTA", "UG, BALCO, [ISF]", "UG, BALCO, [ISF]"},
        {23, 0, kSempre, "UG, BALCO, CODRE", "UG, BALCO, CODRE"},
        {24, 0, kSempre, "UG, BALCO, CODLO", "UG, BALCO, CODLO"},
        {25, 0, kSempre, "UG, BALCO, CODRE, ISF", "UG, BALCO, CODRE, [ISF]"},
        {26, 0, kSempre, "UG, BALCO, FORN_TIPO, FORN_IDENT, ISF", "UG, BALCO, FORN_TIPO, FORN_IDENT, [ISF]"},
        {27, 0, 2022, "UG, BALCO, CODLO, FONCODIGO, VINGRUPO, ISF", "UG, BALCO, CODLO, [FR], [ISF]"},
        {27, 2023, kSempre, "UG, BALCO, CODLO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, ISF",
         "UG, BALCO, CODLO, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], VINGRUPO, [FR], [ISF]"},
        {28, 0, 2020, "UG, BALCO, CONTA, FONCODIGO, VINGRUPO", "UG, BALCO, CONTA, [FR]"},
        {28, 2021, 2022, "UG, BALCO, CONTA, FONCODIGO, VINGRUPO", "UG, BALCO, [FR]", "UG, BALCO, FONCODIGO, VINGRUPO"},
        {28, 2023, kSempre, "UG, BALCO, CONTA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO",
         "UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], VINGRUPO, [FR]",
         "UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], VINGRUPO"},
        {29, 2021, 2022, "UG, BALCO, FONCODIGO, VINGRUPO, ISF", "UG, BALCO, [FR], [ISF]"},
        {29, 2023, 2024, "UG, BALCO, DIVIDACONSOLIDADA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, ISF",
         "UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], VINGRUPO, [FR], [ISF]"},
        {29, 2025, kSempre, "UG, BALCO, DIVIDACONSOLIDADA, PROCESSO, DTREF, NUMEROATO, ATO_DATA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, ISF",
         "UG, BALCO, PROCESSO, DTREF, NUMEROATO, ATO_DATA, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], VINGRUPO, [FR], [ISF]"},
        {30, 2021, 2022, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONCODIGO, VINGRUPO, VINCODIGO, TIPO_MOV",
         "UG, BALCO, CDCATEC, [CODTCE], CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, [FR], TIPO_MOV AS TIPOEMP_RPPS"},
        {30, 2023, kSempre, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, TIPO_MOV",
         "UG, BALCO, CDCATEC, [CODTCE], CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, [FR], FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], VINGRUPO, TIPO_MOV AS TIPOEMP_RPPS"},
        {31, 2021, 2022, "UG, BALCO, CODRE, FONCODIGO, VINGRUPO, VINCODIGO, COMPFR_STN",
         "UG, BALCO, CODRE, NUMCONTRATO, ano_contrato, contrato, [FR], COMPFR_STN"},
        {31, 2023, kSempre, "UG, BALCO, CODRE, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, COMPFR_STN",
         "UG, BALCO, CODRE, FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO-L], NUMCONTRATO, ano_contrato, contrato, [FR], COMPFR_STN"},
        {32, 2023, kSempre, "UG, BALCO, ISF, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, CONTA",
         "UG, BALCO, [ISF], [FR], FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO-L]",
         "UG, BALCO, [ISF], FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], VINGRUPO, VINCODIGO"},
    };
    return t;
}

std::optional<Linha> linhaMG(int tipo, int ano)
{
    for (const Linha& l : tabelaMG())
        if (l.tipo == tipo && ano >= l.de && ano <= l.ate)
            return l;
    return std::nullopt;
}

// The select list the key gives (each column as itself, with the items the
// MG rules name for ISF, FONRO, CDACAO and TIPO_MOV).
QString selecaoDaChave(const QString& chave, int tipo, int ano)
{
    QStringList r;
    for (QString c : chave.split(QLatin1Char(','))) {
        c = c.trimmed();
        if (c == QLatin1String("ISF") || c == QLatin1String("FONRO"))
            c = QLatin1Char('[') + c + QLatin1Char(']');
        else if (c == QLatin1String("CDACAO") && tipo == 14)
            c = QStringLiteral("[CDACAO-0]");
        else if (c == QLatin1String("CDACAO") && tipo == 20 && ano >= 2021)
            c = QStringLiteral("[CDACAO-N]");
        else if (c == QLatin1String("TIPO_MOV"))
            c = QStringLiteral("TIPO_MOV AS TIPOEMP_RPPS");
        r << c;
    }
    return r.join(QStringLiteral(", "));
}

QString fonteMG(int ano)
{
    return ano > 2022 ? QStringLiteral(" CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo ")
                      : QStringLiteral("SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
                                       "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)");
}

ItensSQL itensMG(int ano)
{
    const QString isf = QStringLiteral("COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");
    const QString fr = fonteMG(ano);
    return {
        {QStringLiteral("ISF"), {isf, QStringLiteral("ISF")}},
        {QStringLiteral("FONRO"), {QStringLiteral("COALESCE(CONDIA_TCE.FONRO,0)"), QStringLiteral("FONRO")}},
        {QStringLiteral("FONRO-L"),
         {QStringLiteral("CASE WHEN COALESCE(CONDIA_TCE.FONRO,0) not IN (3110,3120,3210,3220,7000,7001) THEN 0 ELSE "
                         "COALESCE(CONDIA_TCE.FONRO,0) end"),
          QStringLiteral("FONRO")}},
        {QStringLiteral("CDACAO-0"), {QStringLiteral("COALESCE(CONDIA_TCE.CDACAO, '0000')"), QStringLiteral("CDACAO")}},
        {QStringLiteral("CDACAO-N"),
         {QStringLiteral("COALESCE(NULLIF(CONDIA_TCE.CDACAO, ''), '0000')"), QStringLiteral("CDACAO")}},
        {QStringLiteral("CODTCE"), {QStringLiteral("TABUNIDADE.CODTCE"), QString()}},
        {QStringLiteral("FR"), {fr, QStringLiteral("FONTERECURSO")}},
        {QStringLiteral("FR-F"),
         {QStringLiteral("CASE   WHEN COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' THEN ") + fr
              + QStringLiteral("   ELSE NULL END"),
          QStringLiteral("FONTERECURSO")}},
        {QStringLiteral("TR"),
         {QStringLiteral("CASE WHEN ((CONDIA_TCE.ANO_DOC = (SELECT FIRST 1 CADCLI.MEXER FROM CADCLI)) OR "
                         "(CONDIA_TCE.ANO_DOC IS NULL)) THEN '10000' ELSE '2'||CONDIA_TCE.ANO_DOC END"),
          QStringLiteral("TIPORECURSO")}},
    };
}

// What the table says the MG rules answer, or nothing.
std::optional<TCamposPCASP> esperadoMG(int tipo, const QString& modo, int ano)
{
    const ItensSQL itens = itensMG(ano);
    if (tipo == 0) {
        if (modo == QLatin1String("A"))
            return TCamposPCASP(Nomes("UG, BALCO, ISF"));
        if (modo == QLatin1String("S"))
            return TCamposPCASP(Selecao("UG, BALCO, [ISF]", itens));
        return std::nullopt;
    }
    const std::optional<Linha> l = linhaMG(tipo, ano);
    if (!l)
        return std::nullopt;
    const QString s = l->S ? QString::fromLatin1(l->S) : selecaoDaChave(QString::fromLatin1(l->A), tipo, ano);
    if (modo == QLatin1String("A"))
        return TCamposPCASP(Nomes(l->A));
    if (modo == QLatin1String("S"))
        return TCamposPCASP(Selecao(s, itens));
    if (modo == QLatin1String("G"))
        return TCamposPCASP(Grupo(l->G ? QString::fromLatin1(l->G) : s, itens));
    if (modo == QLatin1String("TCES"))
        return TCamposPCASP(Selecao(QString::fromLatin1(l->TCES), itens));
    if (modo == QLatin1String("TCEG"))
        return TCamposPCASP(Grupo(QString::fromLatin1(l->TCEG ? l->TCEG : l->TCES), itens));
    if (modo == QLatin1String("AP") && tipo == 17 && ano >= 2023)
        return TCamposPCASP(Nomes("UG, BALCO, ISF, CONTA"));
    return std::nullopt;
}


TEST(ContaCorrenteMG, EveryTypeModeAndExercise)
{
    const QStringList modos = {QStringLiteral("A"),    QStringLiteral("S"),    QStringLiteral("G"),
                               QStringLiteral("TCES"), QStringLiteral("TCEG"), QStringLiteral("AP"),
                               QStringLiteral("a"),    QStringLiteral("TCES "), QString()};
    for (int ano : {2016, 2019, 2020, 2021, 2022, 2023, 2024, 2025, 2026}) {
        const auto r = RegrasFalsas(QStringLiteral("MG"), QString::number(ano));
        for (int tipo = -1; tipo <= 35; ++tipo)
            for (const QString& modo : modos) {
                SCOPED_TRACE(QStringLiteral("%1 tipo %2 modo '%3'").arg(ano).arg(tipo).arg(modo).toStdString());
                TCamposPCASP obtido;
                r->CamposContaCorrente(tipo, modo, obtido);
                ExpectCampos(obtido, esperadoMG(tipo, modo, ano));
            }
    }
}

TEST(ContaCorrenteMG, CourtListsOfType12InFull)
{
    const auto r = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2023"));
    TCamposPCASP s, g;
    r->CamposContaCorrente(12, QStringLiteral("TCES"), s);
    r->CamposContaCorrente(12, QStringLiteral("TCEG"), g);
    EXPECT_EQ(TextoCampos(s),
              QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.FONINDUSO, "
                             "CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, COALESCE(CONDIA_TCE.FONRO,0) AS FONRO,  "
                             "CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo  AS FONTERECURSO"));
    EXPECT_EQ(TextoCampos(g),
              QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.FONINDUSO, "
                             "CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, COALESCE(CONDIA_TCE.FONRO,0),  "
                             "CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo "));
}

TEST(ContaCorrenteMG, AnUncoveredQuestionLeavesTheCallersValue)
{
    const auto r = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2020"));
    TCamposPCASP v = QStringLiteral("anterior");
    r->CamposContaCorrente(29, QStringLiteral("TCES"), v);
    r->CamposContaCorrente(0, QStringLiteral("TCEG"), v);
    r->CamposContaCorrente(12, QStringLiteral("tces"), v);
    EXPECT_EQ(TextoCampos(v), QStringLiteral("anterior"));
    // A missing answer adds nothing to a statement.
    TCamposPCASP vazio;
    EXPECT_EQ(QStringLiteral("SELECT ") + TextoCampos(vazio), QStringLiteral("SELECT "));
}

TEST(ContaCorrenteDefault, AChartWithoutRulesOfItsOwn)
{
    for (const char* uf : {"RJ", "MA", "SC"}) {
        // RJ from 2025 and MA from 2020 keep their own chart; SC without the standard one.
        const QString ano = QString::fromLatin1(uf) == QLatin1String("RJ") ? QStringLiteral("2025") : QStringLiteral("2026");
        const auto r = RegrasFalsas(QString::fromLatin1(uf), ano);
        ASSERT_EQ(r->GetUF_PLANO(), QString::fromLatin1(uf));
        for (int tipo : {0, 11, 17, 99}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(uf).arg(tipo).toStdString());
            TCamposPCASP a, s, g, tces, tceg;
            r->CamposContaCorrente(tipo, QStringLiteral("A"), a);
            r->CamposContaCorrente(tipo, QStringLiteral("S"), s);
            r->CamposContaCorrente(tipo, QStringLiteral("G"), g);
            r->CamposContaCorrente(tipo, QStringLiteral("TCES"), tces);
            r->CamposContaCorrente(tipo, QStringLiteral("TCEG"), tceg);
            EXPECT_EQ(NomesCampos(a), Nomes("UG, BALCO, ISF"));
            EXPECT_EQ(TextoCampos(s), QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, "
                                                     "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF "));
            EXPECT_EQ(TextoCampos(g), QStringLiteral("CONDIA_TCE.UG||CONDIA_TCE.BALCO||COALESCE(CONDIA_TCE.ISF, "
                                                     "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)"));
            EXPECT_TRUE(std::holds_alternative<std::monostate>(tces));
            EXPECT_TRUE(std::holds_alternative<std::monostate>(tceg));
        }
    }
}

TEST(ContaCorrenteDispatch, MGOnTheStandardChartGetsNoCourtLists)
{
    const auto r = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2026"), {}, QStringLiteral("SNN"));
    ASSERT_EQ(r->GetUF_PLANO(), QStringLiteral("SP"));
    TCamposPCASP tces, a;
    r->CamposContaCorrente(11, QStringLiteral("TCES"), tces);
    r->CamposContaCorrente(1, QStringLiteral("A"), a);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(tces));
    // The standard chart's own type 1.
    EXPECT_EQ(NomesCampos(a), Nomes("UG, BALCO, FONGRUPO, VINGRUPO, VINCODIGO, CA_COMPLETO"));
}

} // namespace ContaCorrenteMGTest_

// The current-account key columns of the other chart states: each state's
// distinct cases, its year brackets and the modes it does not know.
#include "PCASPFalso.h"
#include "TextoSQL.h"

#include <gtest/gtest.h>

namespace ContaCorrenteEstadosTest_ {

// Takes the posting's own ISF and falls back to the one on the chart account when it is null. The
// [ISF] item and the PB type 5 group text share this string, so editing it moves both expectations
// together.
const QString kISF = QStringLiteral("COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");
// Correlated subquery that resolves the supplier name from the identifier and type of the current
// row. FIRST 1 keeps it scalar when several DESFOR rows match, and ORDER BY X.CODIF settles which
// of them is taken.
const QString kNomeX = QStringLiteral("(SELECT FIRST 1 X.NOME FROM DESFOR X WHERE X.AUDESP_NUMERO = (SELECT Z.NUMERO FROM "
                                      "PEGA_NUMERO(CONDIA_TCE.FORN_IDENT) Z) AND X.AUDESP_TIPO = CONDIA_TCE.FORN_TIPO "
                                      "ORDER BY X.CODIF)");
const QString kCatSub = QStringLiteral("CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00')");
// Numeric form of the same ISF fallback: F gives '1', P gives '2', and the rest gives '99'. A null
// on both sides also ends at '99', because neither equality is true for null. The PE group texts
// use it instead of [ISF].
const QString kISFN = QStringLiteral("CASE WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' THEN "
                                     "'1' WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'P' THEN "
                                     "'2' ELSE '99' END");

// Supplies the expressions behind the bracketed names in the expected lists: [ISF] in a row looks
// up the key ISF here. Each entry pairs the SQL expression with its alias; an empty alias marks
// expressions expected without one, such as CATSUB-SN, which otherwise equals CATSUB.
const ItensSQL& itens()
{
    // Built on the first call and reused afterwards. Several keys share one alias while differing
    // in SQL: NOME reads DESFOR alone, while NOME-Q falls back to DF_CONC. In TIPO_RECURSO-F the
    // upper bound is exclusive, so FICHA_DES 8000 and 8999 give '2' while 9000, or a null, gives
    // '1'.
    static const ItensSQL i = {
        {QStringLiteral("ISF"), {kISF, QStringLiteral("ISF")}},
        {QStringLiteral("NOME-X"), {kNomeX, QStringLiteral("NOME")}},
        {QStringLiteral("NOME"), {QStringLiteral("DESFOR.NOME"), QStringLiteral("DESFOR_NOME")}},
        {QStringLiteral("NOME-Q"), {QStringLiteral("COALESCE(DESFOR.NOME, DF_CONC.NOME)"), QStringLiteral("DESFOR_NOME")}},
        {QStringLiteral("NOMRE"), {QStringLiteral("RECTAB.NOMRE"), QStringLiteral("RECTAB_NOME")}},
        {QStringLiteral("CONTRATO-C"),
         {QStringLiteral("COALESCE(CONDIA_TCE.CONTRATO, CONDIA_TCE.NUMCONTRATO)"), QStringLiteral("CONTRATO")}},
        {QStringLiteral("CATEC_GRUPO"),
         {QStringLiteral("SUBSTRING(CONDIA_TCE.CDCATEC FROM 3 FOR 1)"), QStringLiteral("CATEC_GRUPO")}},
        {QStringLiteral("TIPO_RECURSO-F"),
         {QStringLiteral("CASE WHEN FICHA_DES >= 8000 AND FICHA_DES < 9000 THEN '2' ELSE '1' END"),
          QStringLiteral("TIPO_RECURSO")}},
        {QStringLiteral("CATSUB"), {kCatSub, QStringLiteral("CDCATEC")}},
        {QStringLiteral("CATSUB-SN"), {kCatSub, QString()}},
        {QStringLiteral("IU0"), {QStringLiteral("COALESCE(CONDIA_TCE.FONINDUSO, 0)"), QStringLiteral("FONINDUSO")}},
        {QStringLiteral("ORGAOS"), {QStringLiteral("ORGAORECEBEDOR, ORGAOCONCESSOR"), QString()}},
        {QStringLiteral("VTCE"), {QStringLiteral("VINCODIGO.VINCODIGO_TCE"), QString()}},
        {QStringLiteral("GRP0"), {QStringLiteral("CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS INTEGER)"), QStringLiteral("FONGRUPO")}},
        {QStringLiteral("CT1"),
         {QStringLiteral("CASE WHEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 9) = '111110100' THEN '0' ELSE "
                         "CONDIA_TCE.CONTA_TIPO END"),
          QStringLiteral("CONTA_TIPO")}},
        {QStringLiteral("CT2"),
         {QStringLiteral("CASE WHEN CONDIA_TCE.CONTA_TIPO = '5' THEN '1' WHEN CONDIA_TCE.CONTA_TIPO = '6' THEN '2' "
                         "ELSE CONDIA_TCE.CONTA_TIPO END"),
          QStringLiteral("CONTA_TIPO")}},
        {QStringLiteral("FONCODIGO-00"), {QStringLiteral("COALESCE(CONDIA_TCE.FONCODIGO,'00')"), QStringLiteral("FONCODIGO")}},
        {QStringLiteral("FONRO"), {QStringLiteral("COALESCE(CONDIA_TCE.FONRO,0)"), QStringLiteral("FONRO")}},
        {QStringLiteral("FONGRUPO-TCE"),
         {QStringLiteral("CAST(COALESCE(NULLIF(FONGRUPO.FONGRUPOTCE, ''), NULLIF(FONGRUPO.FONGRUPO, ''), 0) AS INTEGER)"),
          QStringLiteral("FONGRUPO")}},
        {QStringLiteral("CONTA_TIPO-0"),
         {QStringLiteral("CASE WHEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 9) = '111110100' THEN '0' ELSE "
                         "CONDIA_TCE.CONTA_TIPO END"),
          QStringLiteral("CONTA_TIPO")}},
    };
    return i;
}

// What is expected: nothing, names, a select or group list in the tables'
// notation, or an exact text.
struct Caso {
    const char* uf;
    // Kept as text rather than a number so that a row can pass an unusual spelling of the year, as
    // MT does with "02015".
    const char* ano;
    int tipo;
    // Matched with its case: "A", "S" and "G" are the usual modes, while their lower-case forms
    // are expected to be unknown. MS also has rows for "A2".
    const char* modo;
    char forma; // '-' none, 'A' names, 'S' select list, 'G' group list, 'T' text as it stands
    // May be left out of rows with form '-', which ignore it. With form 'T' an empty value is
    // still an expected answer, a text with nothing in it, and differs from no answer at all.
    QString valor = {};
};

// Turns a row into the answer it stands for, wrapped in the same variant type that the rules fill
// in. No value means that the rules should give no answer; a form letter outside A, S, G and T is
// read that way too, just like '-'.
std::optional<TCamposPCASP> esperado(const Caso& c)
{
    switch (c.forma) {
    case 'A': return TCamposPCASP(Nomes(c.valor));
    case 'S': return TCamposPCASP(Selecao(c.valor, itens()));
    case 'G': return TCamposPCASP(Grupo(c.valor, itens()));
    // The text goes in untouched, so bracketed names are not looked up and spaces and commas count
    // as written. Use this form when the exact SQL matters, as with the AM type 19 group list that
    // begins and ends with a space.
    case 'T': return TCamposPCASP(c.valor);
    default: return std::nullopt;
    }
}

// Runs each row through freshly built rules and compares the answer with what esperado makes of
// the row. Rows are independent of each other, so they can be added or reordered freely.
void confere(const std::vector<Caso>& casos)
{
    for (const Caso& c : casos) {
        // Names the row in failure messages; without it a mismatch would point at this shared loop
        // and not at the state, year, type and mode concerned. The trace ends with each pass of
        // the loop.
        SCOPED_TRACE(QStringLiteral("%1 %2 tipo %3 modo '%4'").arg(c.uf, c.ano).arg(c.tipo).arg(c.modo).toStdString());
        const auto r = RegrasFalsas(QString::fromLatin1(c.uf), QString::fromLatin1(c.ano));
        // Confirms that the rules really belong to the row's state before their columns are
        // judged. A mismatch returns from confere at once, so the remaining rows of that table are
        // not run, but the calling test carries on after the call.
        ASSERT_EQ(r->GetUF_PLANO(), QString::fromLatin1(c.uf));
        TCamposPCASP obtido;
        // The answer comes back through the last argument, which is why a new variable is declared
        // for each row.
        r->CamposContaCorrente(c.tipo, QString::fromLatin1(c.modo), obtido);
        ExpectCampos(obtido, esperado(c));
    }
}

// Modes that no builder of these states knows, in every exercise.
void semModosDoTribunal(const char* uf, std::initializer_list<int> tipos)
{
    // The years are a sample spread over the brackets, not each exercise. Every type is tried with
    // seven modes in four years, so a call with three types makes 84 checks. The lower-case
    // letters prove that "a" is not taken for "A".
    for (const char* ano : {"2015", "2019", "2024", "2026"})
        for (int tipo : tipos)
            for (const char* modo : {"TCES", "TCEG", "AP", "a", "s", "g", ""}) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(uf, ano).arg(tipo).arg(modo).toStdString());
                // New rules for each combination, so an answer cannot depend on a mode asked
                // before it.
                const auto r = RegrasFalsas(QString::fromLatin1(uf), QString::fromLatin1(ano));
                TCamposPCASP v;
                r->CamposContaCorrente(tipo, QString::fromLatin1(modo), v);
                // MS from 2024 answers an empty list where the others answer nothing.
                if (QString::fromLatin1(uf) == QLatin1String("MS") && QString::fromLatin1(ano).toInt() >= 2024)
                    EXPECT_EQ(v, TCamposPCASP(QString()));
                else
                    EXPECT_TRUE(std::holds_alternative<std::monostate>(v)) << descreve(v);
            }
}


// The bracket turns at 2024. In 2023 the types tried here, even 99, share one pair of columns; in
// 2024 the answer depends on the type, and an unknown type such as 20 gives an empty text instead
// of nothing.
TEST(ContaCorrenteEstados, MS)
{
    // For type 14, "A" names the contract columns and "A2" the NUMCONV pair, while "S" selects
    // both pairs at once. The name lists repeat FORN_IDENT on purpose of the expectation, so it
    // must not be collapsed. The 2023 texts have no space after the comma, which form 'T' pins.
    confere({
        {"MS", "2023", 14, "A", 'A', "UG, BALCO"},
        {"MS", "2023", 99, "S", 'T', "CONDIA_TCE.UG,CONDIA_TCE.BALCO"},
        {"MS", "2023", 3, "G", 'T', "CONDIA_TCE.UG,CONDIA_TCE.BALCO"},
        {"MS", "2023", 3, "TCES", '-'},
        {"MS", "2024", 14, "A", 'A', "UG, BALCO, ANO_CONTRATO, NUMCONTRATO, FORN_IDENT, FORN_TIPO, FORN_IDENT, TIPOATO"},
        {"MS", "2024", 14, "A2", 'A', "UG, BALCO, ANO_CONV, NUMCONV, FORN_IDENT, FORN_TIPO, FORN_IDENT, TIPOATO"},
        {"MS", "2024", 14, "S", 'S', "UG, BALCO, ANO_CONTRATO, ANO_CONV, NUMCONTRATO, NUMCONV, FORN_IDENT, FORN_TIPO, TIPOATO"},
        {"MS", "2024", 13, "G", 'G', "UG, BALCO, ANO_CONTRATO, NUMCONTRATO, FORN_IDENT, FORN_TIPO, CDFUNCAO, CDSUBFUNCAO, CDCATEC, FONINDUSO, FONGRUPO, FONCODIGO"},
        {"MS", "2024", 16, "S", 'S', "UG, BALCO, EXERC_COMPET, FORN_IDENT, FORN_TIPO, [NOME-X]"},
        {"MS", "2024", 16, "G", 'G', "UG, BALCO, EXERC_COMPET, FORN_IDENT, FORN_TIPO"},
        {"MS", "2024", 19, "S", 'T',
         Selecao("UG, BALCO, ANO_DOC, FORN_IDENT, FORN_TIPO") + QStringLiteral(", ") + kNomeX + QStringLiteral(" NOME, ")
             + Selecao("CDFUNCAO, CDSUBFUNCAO, CDCATEC, FONINDUSO, FONGRUPO, FONCODIGO")},
        {"MS", "2024", 5, "A", 'A', "UG, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, FONINDUSO, FONGRUPO, FONCODIGO"},
        {"MS", "2024", 0, "S", 'S', "UG, BALCO"},
        {"MS", "2024", 20, "A", 'T', ""},
        {"MS", "2024", 3, "A2", 'T', ""},
    });
    // Crosses the 2024 bracket: 2015 and 2019 must give nothing, 2024 and 2026 an empty text. Type
    // 14 is included because it knows an extra mode, "A2", yet must still not know these.
    semModosDoTribunal("MS", {0, 7, 14});
}

// Two kinds of emptiness are kept apart here: type 0 answers "S" and "G" with an empty text,
// whereas type 10 gives no answer. Types 4 and 7 are expected to share one column list, tried in
// different years and modes.
TEST(ContaCorrenteEstados, AC)
{
    confere({
        {"AC", "2026", 0, "A", 'A', "UG, BALCO"},
        {"AC", "2026", 0, "S", 'T', ""},
        {"AC", "2026", 0, "G", 'T', ""},
        {"AC", "2015", 4, "S", 'S', "UG, BALCO, NDOC, ANO_DOC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, FONGRUPO, FORN_IDENT, FORN_TIPO"},
        {"AC", "2026", 7, "G", 'G', "UG, BALCO, NDOC, ANO_DOC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, FONGRUPO, FORN_IDENT, FORN_TIPO"},
        {"AC", "2026", 9, "A", 'A', "UG, BALCO, CONTRATO, ANO_CONTRATO"},
        {"AC", "2026", 10, "A", '-'},
    });
    semModosDoTribunal("AC", {0, 5, 10});
}

// Lists here need not start with UG and BALCO: type 5 is CODRE alone, and type 2 starts with the
// source or bank columns. Type 2 in 2026 has FONINDUSO and FONGRUPO ahead of FONCODIGO, which it
// lacks in 2024.
TEST(ContaCorrenteEstados, AM)
{
    // The type 19 group text spells out the expressions that the select row reaches through
    // [CATEC_GRUPO] and [TIPO_RECURSO-F], without their aliases. Types 22 and 25 differ in the
    // name column: the select of 22 falls back to DF_CONC, the group of 25 uses DESFOR alone.
    confere({
        {"AM", "2026", 0, "A", 'A', "UG, BALCO, CODLO, ISF"},
        {"AM", "2026", 0, "S", 'S', "UG, BALCO, CODLO, [ISF]"},
        {"AM", "2026", 0, "G", '-'},
        {"AM", "2026", 5, "A", 'A', "CODRE"},
        {"AM", "2026", 2, "A", 'A', "FONINDUSO, FONGRUPO, FONCODIGO, BANCO, AGENCIA, CONTA"},
        {"AM", "2024", 2, "A", 'A', "FONCODIGO, BANCO, AGENCIA, CONTA"},
        {"AM", "2024", 17, "A", 'A', "UG, BALCO, CODLO, FORN_TIPO, FORN_IDENT, CODIF, FONCODIGO"},
        {"AM", "2025", 19, "G", 'T',
         " CONDIA_TCE.UG, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.CDFUNCAO, "
         "CONDIA_TCE.CDSUBFUNCAO, SUBSTRING(CONDIA_TCE.CDCATEC FROM 3 FOR 1), CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC, "
         "CASE WHEN FICHA_DES >= 8000 AND FICHA_DES < 9000 THEN '2' ELSE '1' END "},
        {"AM", "2025", 19, "S", 'S', "UG, FONINDUSO, FONGRUPO, FONCODIGO, CDFUNCAO, CDSUBFUNCAO, [CATEC_GRUPO], ANO_DOC, NDOC, [TIPO_RECURSO-F]"},
        {"AM", "2026", 14, "S", 'S', "UG, [CONTRATO-C], ANO_CONTRATO, CONTRATO_TIPO, CONTRATO_ADIT, CONTRATO_ADIT_ANO"},
        {"AM", "2026", 22, "S", 'S', "UG, ANO_CONV, NUMCONV, [NOME-Q]"},
        {"AM", "2026", 25, "G", 'G', "UG, ANO_CONV, NUMCONV, [NOME]"},
        {"AM", "2026", 31, "S", 'S', "UG, [NOMRE]"},
        {"AM", "2026", 34, "A", '-'},
    });
    semModosDoTribunal("AM", {0, 19});
}

// Type 0 answers in 2015 but no longer in 2016, while type 1 still answers in 2016. Type 8 has
// NUMEROATO and TIPOATO in 2015 but not in 2013.
TEST(ContaCorrenteEstados, BA)
{
    const char* d8 = "CDCATEC, CODLO, UO, UE, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV";
    // The part of type 8 common to both years. The 2013 row uses it as it is and the 2015 row
    // appends the two act columns, so a change here affects both.
    const QString tipo8 = QStringLiteral("UG, BALCO, ") + QString::fromLatin1(d8) + QStringLiteral(", FONGRUPO, VINGRUPO, VINCODIGO, DATA_XML");
    // Type 9 asks for plain ISF where types 0 and 1 use [ISF]; the plain column has no fallback to
    // the chart account, so the two are not interchangeable.
    confere({
        {"BA", "2016", 0, "A", '-'},
        {"BA", "2015", 0, "S", 'S', "UG, BALCO, [ISF]"},
        {"BA", "2015", 8, "A", 'A', tipo8 + QStringLiteral(", NUMEROATO, TIPOATO")},
        {"BA", "2013", 8, "A", 'A', tipo8},
        {"BA", "2016", 9, "S", 'S', "UG, BALCO, FONGRUPO, ISF"},
        {"BA", "2016", 1, "S", 'S', "UG, BALCO, [ISF]"},
        {"BA", "2015", 34, "A", 'A', "UG, BALCO, FONGRUPO, VINGRUPO, VINCODIGO, ORGAOCONCESSOR, ORGAORECEBEDOR, MES, ANO_DOC, CODCONTRIBUICAO"},
        {"BA", "2015", 26, "A", '-'},
        {"BA", "2026", 99, "A", 'A', "UG, BALCO, FICHA_DES"},
        {"BA", "2026", 12, "A", '-'},
        {"BA", "2026", 4, "G", '-'},
    });
    semModosDoTribunal("BA", {1, 99});
}

// The "02015" row shows how type 28 leaves out 2015. Read as a number it would equal 2015, and in
// text order it would come before "2016"; both readings would give no answer. That it does answer
// means the exact text "2015" is what is excluded.
TEST(ContaCorrenteEstados, MT)
{
    // Contract columns shared by both type 66 rows. Type 16 cannot reuse them, since its list has
    // no CONTRATO_XML.
    const char* k6 = "NUMCONTRATO, ANO_CONTRATO, CONTRATO_TIPO, CONTRATO_XML, CONTRATO_ADIT, CONTRATO_ADIT_ANO";
    const char* f4 = "FONINDUSO, FONGRUPO, FONCODIGO, FONRO";
    const QString k = QString::fromLatin1(k6), f = QString::fromLatin1(f4);
    // Name lists and select lists differ on purpose: type 66 names plain CDCATEC but selects
    // [CATSUB], the category joined with its subdivision. Types 24 and 82 use the same expression
    // without an alias. Type 12 even reverses FORN_TIPO and FORN_IDENT between the two modes, so
    // neither list can be derived from the other.
    confere({
        {"MT", "2015", 28, "A", '-'},
        {"MT", "2016", 28, "A", 'A', "UG, BALCO, CODDIVIDA_FUNDADA, PROCESSO"},
        {"MT", "02015", 28, "A", 'A', "UG, BALCO, CODDIVIDA_FUNDADA, PROCESSO"},
        {"MT", "2026", 66, "A", 'A', QStringLiteral("UG, BALCO, ") + k + QStringLiteral(", FORN_TIPO, FORN_IDENT, CDFUNCAO, CDSUBFUNCAO, CDCATEC, ") + f + QStringLiteral(", TIPO_MSC")},
        {"MT", "2026", 66, "S", 'S', QStringLiteral("UG, BALCO, CONTRATO, ") + k + QStringLiteral(", FORN_TIPO, FORN_IDENT, CDFUNCAO, CDSUBFUNCAO, [CATSUB], ") + f + QStringLiteral(", TIPO_MSC")},
        {"MT", "2026", 83, "S", 'S', QStringLiteral("UG, BALCO, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CATSUB], ") + f + QStringLiteral(", DECRETO_TIPOALT")},
        {"MT", "2026", 35, "A", '-'},
        {"MT", "2026", 84, "A", '-'},
        {"MT", "2015", 70, "A", '-'},
        {"MT", "2026", 24, "S", 'S', "UG, BALCO, NDOC, ANO_DOC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CATSUB-SN], FONINDUSO, FONGRUPO, FONCODIGO, FONRO, FORN_TIPO, FORN_IDENT"},
        {"MT", "2026", 82, "S", 'S', "UG, BALCO, NDOC, ANO_DOC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CATSUB-SN], FONINDUSO, FONGRUPO, FONCODIGO, FONRO, FORN_TIPO, FORN_IDENT"},
        {"MT", "2026", 48, "S", 'S', "UG, BALCO, CODLO, NDOC, ANO_DOC, [IU0], FONGRUPO, FONCODIGO, FONRO"},
        {"MT", "2026", 6, "S", 'S', "UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, [ORGAOS], FORN_TIPO, FORN_IDENT"},
        {"MT", "2026", 15, "S", 'S', "UG, BALCO, CODRE, GRUPO_PAT, CHAPA_PAT"},
        {"MT", "2026", 21, "S", 'S', "UG, BALCO, GRUPO_PAT, CHAPA_PAT"},
        {"MT", "2015", 16, "S", 'S', "UG, BALCO, NUMCONTRATO, ANO_CONTRATO, CONTRATO_TIPO, CONTRATO_ADIT, CONTRATO_ADIT_ANO"},
        {"MT", "2015", 4, "S", 'S', "UG, BALCO, FORN_IDENT, FONINDUSO, FONGRUPO, FONCODIGO, FONRO"},
        {"MT", "2015", 12, "S", 'S', "UG, BALCO, NDOC, ANO_DOC, FORN_IDENT, FORN_TIPO"},
        {"MT", "2015", 12, "A", 'A', "UG, BALCO, NDOC, ANO_DOC, FORN_TIPO, FORN_IDENT"},
        {"MT", "2026", 0, "S", 'S', "UG, BALCO, [ISF]"},
        {"MT", "2026", 37, "A", 'A', "UG, BALCO"},
        {"MT", "2026", 8, "G", '-'},
    });
    // Type 83 answers as type 10.
    const auto r = RegrasFalsas(QStringLiteral("MT"), QStringLiteral("2026"));
    for (const char* modo : {"A", "S"}) {
        TCamposPCASP a, b;
        r->CamposContaCorrente(83, QString::fromLatin1(modo), a);
        r->CamposContaCorrente(10, QString::fromLatin1(modo), b);
        // Compares the two answers with each other, not with a list. For "S" the row of type 83
        // above fixes the content, so equality extends that expectation to type 10.
        EXPECT_EQ(a, b);
    }
    semModosDoTribunal("MT", {0, 66});
}

// For type 4 the names keep SUBDESDOBRO as a column of its own and add EVTCE and HISTOTCE; the
// select folds SUBDESDOBRO into [CATSUB] and leaves the other two out.
TEST(ContaCorrenteEstados, PA)
{
    confere({
        {"PA", "2026", 16, "A", '-'},
        {"PA", "2026", 4, "A", 'A', "UG, BALCO, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDCATEC, SUBDESDOBRO, FONINDUSO, FONGRUPO, FONCODIGO, EVTCE, HISTOTCE"},
        {"PA", "2026", 4, "S", 'S', "UG, BALCO, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CATSUB], FONINDUSO, FONGRUPO, FONCODIGO"},
        {"PA", "2026", 8, "S", 'S', "UG, BALCO, CDCATEC, CODLO, UO, UE, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONINDUSO, FONGRUPO, FONCODIGO, DATA_XML, ANO_DOC, NDOC, TPEM_NDOC, LICIT, NUMLIC, REGIMEDESPESA, FORN_TIPO, FORN_IDENT"},
        {"PA", "2015", 1, "S", 'S', "UG, BALCO, [ISF]"},
        {"PA", "2026", 6, "A", 'A', "UG, BALCO, FORN_TIPO, FORN_IDENT"},
        {"PA", "2026", 7, "S", 'S', "UG, BALCO, FORN_IDENT"},
        {"PA", "2026", 0, "G", '-'},
    });
    TCamposPCASP a;
    // The rules object is a temporary that lives until the end of this statement, long enough to
    // fill the variable declared before it.
    RegrasFalsas(QStringLiteral("PA"), QStringLiteral("2026"))->CamposContaCorrente(7, QStringLiteral("A"), a);
    // Type 7 answers six names of which the last two are empty. Comparing the split list pins both
    // their number and their position: a list of just the four real names would fail.
    EXPECT_EQ(NomesCampos(a),
              (QStringList{QStringLiteral("UG"), QStringLiteral("BALCO"), QStringLiteral("FORN_TIPO"),
                           QStringLiteral("FORN_IDENT"), QString(), QString()}));
    semModosDoTribunal("PA", {0, 4});
}

// Here "G" mostly builds one joined text per type instead of a column list, so its rows are exact
// texts. The brackets differ by type: the type 4 group changes between 2016 and 2017, while type 3
// moves from VINCODIGO_TCE to FONCODIGO between 2021 and 2022.
TEST(ContaCorrenteEstados, PB)
{
    // Codes starting with 95 are looked up in RECORC_DEDUCOES; others go through RECDIS and,
    // failing that, use CODRE itself. The order of cutting and removing dots matters: the first
    // branch strips dots and then keeps 8, so 1.1.1.2.03 gives 111203, while the fallback keeps 8
    // characters first, 1.1.1.2., and ends with 1112.
    const QString casePB = QStringLiteral(
        "CASE WHEN CONDIA_TCE.CODRE LIKE '95%' THEN (SELECT FIRST 1 left(replace(D.CODRE, '.', ''), 8) FROM "
        "RECORC_DEDUCOES D WHERE D.COD_TCE = CONDIA_TCE.CODRE) ELSE COALESCE((SELECT FIRST 1 RECDIS.COD_TCE FROM RECDIS "
        "inner join RECTAB on RECDIS.CODRE = RECTAB.CODRE WHERE RECTAB.CODRENUMERO = CONDIA_TCE.CODRE), "
        "replace(left(CONDIA_TCE.CODRE, 8), '.', '')) END|| VINCODIGO.VINCODIGO_TCE || VINCODIGO.VINCODIGO_TCE");
    // Padding sides matter. Type 6 fills CODLO on the right, so '02' becomes 02000, while type 9
    // fills it on the left, giving 00002; a null CODLO gives XXXXX in both. Type 5 widens CONTA to
    // 13, turning 12345 into 0000000012345. From the 2017 row on, type 6 keeps 9 characters of
    // CDCATEC and appends VINCODIGO_TCE after the dots are removed.
    confere({
        {"PB", "2016", 4, "G", 'T', "REPLACE(CONDIA_TCE.CODRE,'.','')"},
        {"PB", "2017", 4, "G", 'T', casePB},
        {"PB", "2022", 4, "G", 'T', casePB},
        {"PB", "2022", 4, "A", 'A', "UG, BALCO, CODRE, FONCODIGO"},
        {"PB", "2021", 4, "S", 'S', "UG, BALCO, CODRE, [VTCE]"},
        {"PB", "2021", 3, "G", 'T', "COALESCE(VINCODIGO.VINCODIGO_TCE, '00')"},
        {"PB", "2022", 3, "G", 'T', "CONDIA_TCE.FONCODIGO"},
        {"PB", "2026", 0, "G", 'T', "'Sem conta corrente'"},
        {"PB", "2026", 0, "A", 'A', "UG, BALCO"},
        {"PB", "2026", 2, "S", 'S', "UG, BALCO, CODLO, NDOC"},
        {"PB", "2026", 8, "S", 'S', "UG, BALCO, CODLO, ANO_DOC, NDOC, NUMLIQ, [ISF]"},
        {"PB", "2026", 9, "G", 'T', "COALESCE(RIGHT('00000'||CONDIA_TCE.CODLO,5),'XXXXX')||CONDIA_TCE.NDOC||CONDIA_TCE.ANO_DOC"},
        {"PB", "2016", 5, "G", 'T', "RIGHT('0000000000000'||CONDIA_TCE.CONTA,13)||" + kISF},
        {"PB", "2016", 6, "G", 'T',
         "REPLACE(COALESCE(LEFT(CONDIA_TCE.CODLO||'00000',5),'XXXXX')||RIGHT('00'||CONDIA_TCE.CDFUNCAO,2)||RIGHT('000'||"
         "CONDIA_TCE.CDSUBFUNCAO,3)||RIGHT('0000'||CONDIA_TCE.CDPROGRAMA,4)||RIGHT('0000'||CONDIA_TCE.CDPROJATIV,4)||"
         "CONDIA_TCE.CDCATEC,'.','')"},
        {"PB", "2017", 6, "G", 'T',
         "REPLACE(COALESCE(LEFT(CONDIA_TCE.CODLO||'00000',5),'XXXXX')||RIGHT('00'||CONDIA_TCE.CDFUNCAO,2)||RIGHT('000'||"
         "CONDIA_TCE.CDSUBFUNCAO,3)||RIGHT('0000'||CONDIA_TCE.CDPROGRAMA,4)||RIGHT('0000'||CONDIA_TCE.CDPROJATIV,4)||"
         "LEFT(CONDIA_TCE.CDCATEC,9),'.','')||VINCODIGO.VINCODIGO_TCE"},
        {"PB", "2026", 11, "A", '-'},
    });
    semModosDoTribunal("PB", {0, 4});
}

// Type 3 passes through several shapes: the source part is VINCODIGO_TCE in 2014, VINGRUPO with
// VINCODIGO in 2017 and 2020, and FONRO in 2021, and the revenue part changes separately between
// 2017 and 2020. The rows for 2020 and 2021 hold both sides of the FONRO change.
TEST(ContaCorrenteEstados, PE)
{
    // An opening fragment: each row adds the source expression and the closing brackets. An
    // 8-character code gains three zeros and fits the 11 kept, but RIGHT drops leading characters
    // from a longer one: 12345678901 becomes 45678901000.
    const QString cod17 = QStringLiteral("REPLACE((RIGHT(CONDIA_TCE.CODRE||'000',11)||");
    // Cuts the code to its first 8 characters before padding, so the three zeros never push out
    // the beginning: 12345678901 becomes 12345678000.
    const QString cod18 = QStringLiteral("REPLACE((RIGHT(substring(CONDIA_TCE.CODRE from 1 for 8)||'000',11)||");
    // The group texts of types 0 and 1 carry the numeric ISF, and type 0 includes the alias AS ISF
    // inside the text. Type 5 groups by the first 9 characters of CDCATEC although its select list
    // has no such column.
    confere({
        {"PE", "2014", 3, "G", 'T', cod17 + QStringLiteral("VINCODIGO.VINCODIGO_TCE), '.', '')")},
        {"PE", "2017", 3, "G", 'T', cod17 + QStringLiteral("(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)), '.', '')")},
        {"PE", "2020", 3, "G", 'T', cod18 + QStringLiteral("(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)), '.', '')")},
        {"PE", "2021", 3, "G", 'T', cod18 + QStringLiteral("(CONDIA_TCE.FONRO)), '.', '')")},
        {"PE", "2020", 3, "A", 'A', "UG, BALCO, CODRE, VINGRUPO, VINCODIGO"},
        {"PE", "2021", 3, "A", 'A', "UG, BALCO, CODRE, FONRO"},
        {"PE", "2021", 5, "S", 'S', "UG, BALCO, ANO_DOC, CDFUNCAO, CDSUBFUNCAO, FONRO"},
        {"PE", "2021", 4, "S", 'S', "UG, BALCO, ANO_DOC, CDFUNCAO, CDSUBFUNCAO, CDCATEC, FONRO"},
        {"PE", "2026", 0, "G", 'T', "CONDIA_TCE.UG||CONDIA_TCE.BALCO||" + kISFN + " AS ISF"},
        {"PE", "2026", 1, "G", 'T', kISFN},
        {"PE", "2021", 5, "G", 'T',
         "REPLACE((CONDIA_TCE.CDFUNCAO||CONDIA_TCE.CDSUBFUNCAO||SUBSTRING(CONDIA_TCE.CDCATEC from 1 for 9)||"
         "(CONDIA_TCE.FONRO)||CONDIA_TCE.ANO_DOC),'.','')"},
        {"PE", "2019", 7, "G", 'T', "(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)"},
        {"PE", "2026", 6, "S", 'S', "UG, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, [ISF]"},
        {"PE", "2026", 8, "A", '-'},
    });
    semModosDoTribunal("PE", {0, 3});
}

// Type 2 changes how the account type is derived between 2022 and 2023: [CT1] gives '0' for BALCO
// starting with 111110100, while [CT2] ignores BALCO and maps 5 to 1 and 6 to 2. The names stay
// the same in both years, so just the select rows can show the change.
TEST(ContaCorrenteEstados, PI)
{
    // The order inside a list is part of the expectation: in 2022 type 20 selects FORN_IDENT
    // before IE but groups by IE first. Its group gains FORN_IDENT and TIPO_RECURSO between 2021
    // and 2022, and ANO_DOC is repeated in both modes.
    confere({
        {"PI", "2026", 0, "G", '-'},
        {"PI", "2026", 0, "S", 'S', "UG, BALCO"},
        {"PI", "2022", 2, "S", 'S', "UG, FONINDUSO, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, CONTA, [CT1], [ISF], FONRO, [GRP0], TIPO_MOV, IE"},
        {"PI", "2023", 2, "S", 'S', "UG, FONINDUSO, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, CONTA, [CT2], [ISF], FONRO, [GRP0], TIPO_MOV, IE"},
        {"PI", "2022", 2, "A", 'A', "UG, FONINDUSO, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO, ISF, FONRO, FONGRUPO, TIPO_MOV"},
        {"PI", "2023", 2, "A", 'A', "UG, FONINDUSO, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO, ISF, FONRO, FONGRUPO, TIPO_MOV"},
        {"PI", "2022", 20, "S", 'S', "UG, BALCO, [ISF], NDOC, ANO_DOC, CODLO, ANO_DOC, DATA_XML, NUMLIQ, FORN_IDENT, IE, TIPO_RECURSO"},
        {"PI", "2022", 20, "G", 'G', "UG, BALCO, [ISF], NDOC, ANO_DOC, CODLO, ANO_DOC, DATA_XML, NUMLIQ, IE, FORN_IDENT, TIPO_RECURSO"},
        {"PI", "2021", 20, "G", 'G', "UG, BALCO, [ISF], NDOC, ANO_DOC, CODLO, ANO_DOC, DATA_XML, NUMLIQ, IE"},
        {"PI", "2015", 15, "S", 'S', "UG, BALCO, CODLO, UO, DATA_XML, NDOC, ANO_DOC"},
        {"PI", "2016", 15, "A", 'A', "UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, NDOC_TIPO, NUMLIQ"},
        {"PI", "2026", 7, "S", 'S', "UG, BALCO, CDCATEC, CODLO, UO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONRO, FONGRUPO, FONINDUSO"},
        {"PI", "2026", 8, "G", 'G', "UG, IE, BALCO, NUMEROATO, CDCATEC, CODLO, UO, FONINDUSO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONRO, [GRP0], DECRETO_TIPOALT"},
        {"PI", "2026", 22, "A", '-'},
    });
    semModosDoTribunal("PI", {0, 2, 20});
}

TEST(ContaCorrenteEstados, PR)
{
    // The same table is run for an early and a late year, stating that these types have no year
    // bracket between them. Types 0 and 3 have a group list, type 2 does not.
    for (const char* ano : {"2013", "2026"})
        confere({
            {"PR", ano, 0, "G", 'G', "UG, BALCO, VINGRUPO, VINCODIGO, [ISF]"},
            {"PR", ano, 0, "S", 'S', "UG, BALCO, VINGRUPO, VINCODIGO, [ISF]"},
            {"PR", ano, 3, "G", 'G', "UG, BALCO, FORN_TIPO, FORN_IDENT, VINGRUPO, VINCODIGO, [ISF]"},
            {"PR", ano, 2, "G", '-'},
            {"PR", ano, 15, "S", 'S', "UG, BALCO, CODLO, UO, UE, DATA_XML, ANO_DOC, NDOC"},
            {"PR", ano, 1, "A", '-'},
            {"PR", ano, 16, "A", '-'},
        });
    semModosDoTribunal("PR", {0, 3});
}

// Type 3 has a different list in each bracket; the rows for 2016 and 2017, 2020 and 2021, and 2023
// and 2024 stand on either side of each change. Its group list is absent in 2023 and present in
// 2024, while type 0 has none even then.
TEST(ContaCorrenteEstados, RO)
{
    // Used for 2017 and 2020, the two ends of one bracket of type 3, so that both are held to the
    // same list.
    const char* fontes = "UG, BALCO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, ISF";
    // Types 25 and 28 give nothing in 2024 and answer in 2025, and type 5 starts between 2020 and
    // 2021. In type 14 the select renames the year columns with AS, written straight into the
    // list, while the names leave those years out.
    confere({
        {"RO", "2016", 3, "A", 'A', "UG, BALCO, FORN_TIPO, FORN_IDENT, ISF"},
        {"RO", "2017", 3, "A", 'A', fontes},
        {"RO", "2020", 3, "A", 'A', fontes},
        {"RO", "2021", 3, "A", 'A', "UG, BALCO, CODLO, CDCATEC, CDPROJATIV, FONINDUSO, FONGRUPO, FONCODIGO, FONRO"},
        {"RO", "2023", 3, "S", 'S', "UG, BALCO, CODLO, [ISF], CDCATEC, CDPROJATIV, FONINDUSO, FONGRUPO, FONCODIGO, FONRO"},
        {"RO", "2024", 3, "A", 'A', "UG, BALCO, FORN_TIPO, FORN_IDENT, FONGRUPO, FONCODIGO, FONINDUSO, FONRO"},
        {"RO", "2016", 1, "S", 'S', "UG, BALCO, FONGRUPO, [FONCODIGO-00], [FONRO], VINGRUPO, VINCODIGO, [ISF]"},
        {"RO", "2016", 5, "A", '-'},
        {"RO", "2020", 5, "A", '-'},
        {"RO", "2021", 5, "A", 'A', "UG, BALCO, BANCO, AGENCIA, CONTA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO"},
        {"RO", "2023", 3, "G", '-'},
        {"RO", "2024", 0, "G", '-'},
        {"RO", "2024", 3, "G", 'G', "UG, BALCO, FORN_TIPO, FORN_IDENT, FONGRUPO, FONCODIGO, FONINDUSO, FONRO"},
        {"RO", "2024", 10, "A", '-'},
        {"RO", "2024", 16, "A", '-'},
        {"RO", "2024", 25, "A", '-'},
        {"RO", "2024", 28, "A", '-'},
        {"RO", "2025", 25, "A", 'A', "UG, BALCO, FORN_TIPO, FORN_IDENT, PROCESSO, ANO_CONV, NUMCONV, DTREF"},
        {"RO", "2025", 28, "S", 'S', "UG, BALCO, CONTRATO_PNCP, ATO_ANO, NUMEROATO, TIPO_MOV, NUMCONTRATO, ANO_CONTRATO, PROCESSO, FORN_TIPO, FORN_IDENT"},
        {"RO", "2022", 14, "S", 'S', "UG, BALCO, CONTRATO, ANO_CONTRATO AS ANO_CONTRATO_TCE, CONVENIO, ANO_CONV AS ANO_CONVENIO_TCE, FORN_TIPO, FORN_IDENT"},
        {"RO", "2022", 14, "A", 'A', "UG, BALCO, CONTRATO, CONVENIO, FORN_TIPO, FORN_IDENT"},
    });
    semModosDoTribunal("RO", {0, 3});
}

// Type 1 changes between 2018 and 2019. The earlier [FONGRUPO-TCE] treats an empty code like a
// null, trying FONGRUPOTCE, then FONGRUPO, then 0, and casts to a number: an empty first code with
// '05' in the second gives 5.
TEST(ContaCorrenteEstados, RR)
{
    // Type 15 has the same columns in both modes but places FONINDUSO before FONGRUPO in the
    // select and after FONCODIGO in the group, so the lists are written out separately.
    confere({
        {"RR", "2018", 1, "S", 'S', "UG, BALCO, [FONGRUPO-TCE], [ISF]"},
        {"RR", "2018", 1, "G", 'G', "UG, BALCO, [FONGRUPO-TCE], [ISF]"},
        {"RR", "2019", 1, "S", 'S', "UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, [ISF]"},
        {"RR", "2026", 0, "G", '-'},
        {"RR", "2026", 0, "S", 'S', "UG, BALCO"},
        {"RR", "2026", 10, "A", 'A', "UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, ANO_DOC"},
        {"RR", "2026", 17, "A", 'A', "UG, BALCO, CODLO, UO, DATA_XML, ANO_DOC, NDOC, FORN_TIPO, FORN_IDENT, ANO_DOC"},
        {"RR", "2026", 15, "G", 'G', "UG, BALCO, CODLO, UO, NDOC, ANO_DOC, DATA_XML, BANCO, AGENCIA, DVAGENCIA, FORN_IDENT, FONGRUPO, FONCODIGO, FONINDUSO, CONTA_XML, DVCONTA_XML, CONTA_TIPO, ORDPGSEQ, NDOC_TIPO"},
        {"RR", "2026", 15, "S", 'S', "UG, BALCO, CODLO, UO, NDOC, ANO_DOC, DATA_XML, BANCO, AGENCIA, DVAGENCIA, FORN_IDENT, FONINDUSO, FONGRUPO, FONCODIGO, CONTA_XML, DVCONTA_XML, CONTA_TIPO, ORDPGSEQ, NDOC_TIPO"},
        {"RR", "2026", 3, "S", 'S', "UG, BALCO, FORN_IDENT, [ISF]"},
        {"RR", "2026", 21, "S", 'S', "UG, BALCO, [ISF]"},
        {"RR", "2026", 22, "A", '-'},
    });
    TCamposPCASP a;
    RegrasFalsas(QStringLiteral("RR"), QStringLiteral("2026"))->CamposContaCorrente(10, QStringLiteral("A"), a);
    // Guards the indexed reads below: with fewer names, at(7) would be out of range. A failure
    // here ends the whole test, including the mode check after it.
    ASSERT_EQ(NomesCampos(a).size(), 8);
    EXPECT_EQ(NomesCampos(a).at(5), QStringLiteral("ANO_DOC"));
    // ANO_DOC appears both before and after NDOC, at positions 5 and 7 counted from zero. The
    // repeat must survive; removing duplicates would shift the positions that follow.
    EXPECT_EQ(NomesCampos(a).at(7), QStringLiteral("ANO_DOC"));
    semModosDoTribunal("RR", {0, 1});
}

TEST(ContaCorrenteEstados, SE)
{
    // Both years must give identical answers. For type 2 the select has CONTA and IE, which the
    // names lack, and derives the account type through [CONTA_TIPO-0], giving '0' when BALCO
    // starts with 111110100.
    for (const char* ano : {"2014", "2026"})
        confere({
            {"SE", ano, 0, "G", '-'},
            {"SE", ano, 2, "S", 'S', "UG, BALCO, BANCO, AGENCIA, CONTA_XML, DVCONTA_XML, CONTA, [CONTA_TIPO-0], [ISF], IE"},
            {"SE", ano, 2, "A", 'A', "UG, BALCO, BANCO, AGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO, ISF"},
            {"SE", ano, 16, "G", 'G', "UG, BALCO, CODLO, NDOC, ANO_DOC, DATA_XML, BANCO, AGENCIA, CONTA_XML, DVCONTA_XML, CONTA_TIPO, ORDPGSEQ, CONTA, NDOC_TIPO, PKEMP, CDCATEC"},
            {"SE", ano, 20, "S", 'S', "UG, BALCO, CODLO, [ISF], NDOC"},
            {"SE", ano, 22, "A", '-'},
        });
    semModosDoTribunal("SE", {0, 2});
}

TEST(ContaCorrenteEstados, SPAndGOAnswerAlike)
{
    // The budget columns in the middle of each type 8 list, shared so that the rows differ just in
    // what follows them.
    const char* d10 = "CDCATEC, CODLO, UO, UE, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV";
    const QString d = QString::fromLatin1(d10);
    // One table serves both states, so a row added here binds both; a rule for one of them alone
    // needs its own table.
    for (const char* uf : {"SP", "GO"})
        confere({
            {uf, "2026", 1, "A", 'A', "UG, BALCO, FONGRUPO, VINGRUPO, VINCODIGO, CA_COMPLETO"},
            {uf, "2026", 1, "S", 'S', "UG, BALCO, FONGRUPO, VINGRUPO, VINCODIGO"},
            {uf, "2017", 2, "A", 'A', "UG, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML"},
            {uf, "2018", 2, "S", 'S', "UG, BALCO, BANCO, AGENCIA, DVAGENCIA, CONTA_XML, DVCONTA_XML, FONGRUPO, VINGRUPO, VINCODIGO"},
            {uf, "2013", 8, "A", 'A', "UG, BALCO, " + d + ", FONGRUPO, VINGRUPO, VINCODIGO, DATA_XML"},
            {uf, "2014", 8, "A", 'A', "UG, BALCO, " + d + ", FONGRUPO, VINGRUPO, CA_COMPLETO, VINCODIGO, DATA_XML, NUMEROATO, TIPOATO"},
            {uf, "2025", 8, "S", 'S', "UG, BALCO, " + d + ", FONGRUPO, VINGRUPO, VINCODIGO, DATA_XML, NUMEROATO, TIPOATO"},
            {uf, "2026", 8, "A", 'A', "UG, BALCO, " + d + ", FONGRUPO, VINGRUPO, CA_COMPLETO, VINCODIGO, DATA_XML, NUMEROATO, ATO_ANO, LEI_NUMERO, LEI_ANO"},
            {uf, "2019", 30, "S", 'S', "UG, BALCO, ORGAORECEBEDOR"},
            {uf, "2020", 30, "S", 'S', "UG, BALCO, ORGAORECEBEDOR, BALCOC, NATCONTRAPARTIDA, DATA_XML"},
            {uf, "2020", 30, "A", 'A', "UG, BALCO, ORGAORECEBEDOR, BALCOC, DATA_XML"},
            {uf, "2020", 22, "A", 'A', "UG, BALCO, ANO_CONV, NUMCONV, DATA_XML, FORN_TIPO, FORN_IDENT"},
            {uf, "2021", 23, "S", 'S', "UG, BALCO, ANO_CONV, NUMCONV, FONGRUPO, VINGRUPO, VINCODIGO, DATA_XML, FORN_TIPO, FORN_IDENT"},
            {uf, "2026", 36, "S", 'S', "UG, BALCO, BALCOC, NATCONTRAPARTIDA, DATA_XML"},
            {uf, "2026", 38, "S", 'S', "UG, BALCO, FORN_TIPO, FORN_IDENT, CONTR_GESTAO, ANO_CONTR_GESTAO, NDOC, ANO_DOC, ANO_DOC, DATA_XML"},
            {uf, "2026", 0, "S", 'S', "UG, BALCO, [ISF]"},
            {uf, "2026", 0, "G", '-'},
            {uf, "2026", 39, "A", '-'},
        });
    semModosDoTribunal("SP", {0, 8});
    // Different types are tried for GO than for SP, which spreads the check over types 0, 1, 8 and
    // 38 of the shared table.
    semModosDoTribunal("GO", {1, 38});
}

} // namespace ContaCorrenteEstadosTest_

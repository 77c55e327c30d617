// The current-account key columns of the MG chart, every type and exercise,
// as the trial-balance writers and the other callers receive them. The
// expected lists are written out in full, as the statements receive them.
#include "PCASPFalso.h"
#include "TextoSQL.h"

#include <gtest/gtest.h>
#include <optional>

namespace ContaCorrenteMGTest_ {

// The expressions of the MG lists, as the chart rules write them.
const QString kISF = QStringLiteral("COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");
const QString kFONRO = QStringLiteral("COALESCE(CONDIA_TCE.FONRO,0)");
const QString kFONROL = QStringLiteral("CASE WHEN COALESCE(CONDIA_TCE.FONRO,0) not IN (3110,3120,3210,3220,7000,7001) "
                                       "THEN 0 ELSE COALESCE(CONDIA_TCE.FONRO,0) end");
const QString kCDACAO0 = QStringLiteral("COALESCE(CONDIA_TCE.CDACAO, '0000')");
const QString kCDACAON = QStringLiteral("COALESCE(NULLIF(CONDIA_TCE.CDACAO, ''), '0000')");
// The funding source up to 2022 and from 2023.
const QString kFR22 = QStringLiteral("SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
                                     "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)");
const QString kFR23 = QStringLiteral(" CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo ");
const QString kFRF22 = QStringLiteral("CASE   WHEN COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' THEN ")
                       + kFR22 + QStringLiteral("   ELSE NULL END");
const QString kFRF23 = QStringLiteral("CASE   WHEN COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' THEN ")
                       + kFR23 + QStringLiteral("   ELSE NULL END");
const QString kTR = QStringLiteral("CASE WHEN ((CONDIA_TCE.ANO_DOC = (SELECT FIRST 1 CADCLI.MEXER FROM CADCLI)) OR "
                                   "(CONDIA_TCE.ANO_DOC IS NULL)) THEN '10000' ELSE '2'||CONDIA_TCE.ANO_DOC END");
// Runs of plain columns that many lists share.
const QString kDotacao = QStringLiteral("CONDIA_TCE.CDCATEC, CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, "
                                        "CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV");
const QString kFontes = QStringLiteral("CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO");
const QString kConta = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.BALCO");

QString L(std::initializer_list<QString> itens) { return QStringList(itens).join(QStringLiteral(", ")); }

// The key columns ("A") of every type, as the table of the MG rules gives them.
struct Chave {
    int tipo;
    int de;
    int ate;
    const char* A;
};

const int kSempre = 9999;

const std::vector<Chave>& chavesMG()
{
    static const std::vector<Chave> t = {
        {11, 0, 2022, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONCODIGO, VINGRUPO, VINCODIGO"},
        {11, 2023, kSempre, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO"},
        {12, 0, 2022, "UG, BALCO, CODRE, FONCODIGO, VINGRUPO, VINCODIGO"},
        {12, 2023, kSempre, "UG, BALCO, CODRE, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO"},
        {13, 0, kSempre, "UG, BALCO, CDPROGRAMA, CDPROJATIV, CDACAO"},
        {14, 0, 2022, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONCODIGO, VINGRUPO, VINCODIGO, NDOC, ANO_DOC"},
        {14, 2023, kSempre, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, NDOC, ANO_DOC"},
        {15, 0, kSempre, "UG, BALCO, ISF"},
        {16, 0, 2022, "UG, BALCO, ISF, FONCODIGO, VINGRUPO, VINCODIGO"},
        {16, 2023, kSempre, "UG, BALCO, ISF, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO"},
        {17, 0, 2022, "UG, BALCO, ISF, FONCODIGO, VINGRUPO, VINCODIGO, CONTA"},
        {17, 2023, kSempre, "UG, BALCO, ISF, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, CONTA"},
        {18, 0, 2022, "UG, BALCO, FONCODIGO, VINGRUPO, VINCODIGO"},
        {18, 2023, kSempre, "UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO"},
        {19, 0, kSempre, "UG, BALCO, FORN_IDENT, FORN_TIPO"},
        {20, 0, 2022, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONCODIGO, VINGRUPO, VINCODIGO, FORN_IDENT, FORN_TIPO, ANO_DOC"},
        {20, 2023, kSempre, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, FORN_IDENT, FORN_TIPO, ANO_DOC, TIPO_RECURSO"},
        {21, 0, 2022, "UG, BALCO, FONCODIGO, VINGRUPO, FORN_IDENT, FORN_TIPO"},
        {21, 2023, kSempre, "UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, FORN_IDENT, FORN_TIPO"},
        {22, 0, kSempre, "UG, BALCO, ISF, CONTA"},
        {23, 0, kSempre, "UG, BALCO, CODRE"},
        {24, 0, kSempre, "UG, BALCO, CODLO"},
        {25, 0, kSempre, "UG, BALCO, CODRE, ISF"},
        {26, 0, kSempre, "UG, BALCO, FORN_TIPO, FORN_IDENT, ISF"},
        {27, 0, 2022, "UG, BALCO, CODLO, FONCODIGO, VINGRUPO, ISF"},
        {27, 2023, kSempre, "UG, BALCO, CODLO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, ISF"},
        {28, 0, 2022, "UG, BALCO, CONTA, FONCODIGO, VINGRUPO"},
        {28, 2023, kSempre, "UG, BALCO, CONTA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO"},
        {29, 2021, 2022, "UG, BALCO, FONCODIGO, VINGRUPO, ISF"},
        {29, 2023, 2024, "UG, BALCO, DIVIDACONSOLIDADA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, ISF"},
        {29, 2025, kSempre, "UG, BALCO, DIVIDACONSOLIDADA, PROCESSO, DTREF, NUMEROATO, ATO_DATA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, ISF"},
        {30, 2021, 2022, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONCODIGO, VINGRUPO, VINCODIGO, TIPO_MOV"},
        {30, 2023, kSempre, "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, TIPO_MOV"},
        {31, 2021, 2022, "UG, BALCO, CODRE, FONCODIGO, VINGRUPO, VINCODIGO, COMPFR_STN"},
        {31, 2023, kSempre, "UG, BALCO, CODRE, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, COMPFR_STN"},
        {32, 2023, kSempre, "UG, BALCO, ISF, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, CONTA"},
    };
    return t;
}

std::optional<QStringList> chaveMG(int tipo, int ano)
{
    if (tipo == 0)
        return Nomes("UG, BALCO, ISF");
    for (const Chave& c : chavesMG())
        if (c.tipo == tipo && ano >= c.de && ano <= c.ate)
            return Nomes(c.A);
    return std::nullopt;
}

// One list of one type, mode and exercise, as the statement receives it.
struct Lista {
    int ano;
    int tipo;
    const char* modo;
    QString texto;
};

// A few lists of each year bracket, including the items that the key columns
// turn into expressions and the lists that do not follow from the key.
const std::vector<Lista>& listasMG()
{
    const QString as = QStringLiteral(" AS ");
    static const std::vector<Lista> t = {
        // Type 0 answers only "A" and "S".
        {2019, 0, "S", L({kConta, kISF + as + "ISF"})},
        // Type 11: the budget unit by its court code; the source beside its columns from 2023.
        {2022, 11, "S", L({kConta, kDotacao, "CONDIA_TCE.CDACAO", "CONDIA_TCE.FONCODIGO", "CONDIA_TCE.VINGRUPO", "CONDIA_TCE.VINCODIGO"})},
        {2023, 11, "S", L({kConta, kDotacao, "CONDIA_TCE.CDACAO", kFontes, kFONRO + as + "FONRO", "CONDIA_TCE.VINGRUPO", "CONDIA_TCE.VINCODIGO"})},
        {2023, 11, "G", L({kConta, kDotacao, "CONDIA_TCE.CDACAO", kFontes, kFONRO, "CONDIA_TCE.VINGRUPO", "CONDIA_TCE.VINCODIGO"})},
        {2022, 11, "TCES", L({kConta, "CONDIA_TCE.CDCATEC", "TABUNIDADE.CODTCE", "CONDIA_TCE.CDFUNCAO", "CONDIA_TCE.CDSUBFUNCAO", "CONDIA_TCE.CDPROGRAMA", "CONDIA_TCE.CDPROJATIV", "CONDIA_TCE.CDACAO", kFR22 + as + "FONTERECURSO"})},
        {2023, 11, "TCEG", L({kConta, "CONDIA_TCE.CDCATEC", "TABUNIDADE.CODTCE", "CONDIA_TCE.CDFUNCAO", "CONDIA_TCE.CDSUBFUNCAO", "CONDIA_TCE.CDPROGRAMA", "CONDIA_TCE.CDPROJATIV", "CONDIA_TCE.CDACAO", kFR23, kFontes, kFONRO})},
        // Type 12: "TCES" is the court list, not the "S" list the same call passes.
        {2020, 12, "TCES", L({kConta, "CONDIA_TCE.CODRE", kFR22 + as + "FONTERECURSO"})},
        {2020, 12, "TCEG", L({kConta, "CONDIA_TCE.CODRE", kFR22})},
        {2022, 12, "S", L({kConta, "CONDIA_TCE.CODRE", "CONDIA_TCE.FONCODIGO", "CONDIA_TCE.VINGRUPO", "CONDIA_TCE.VINCODIGO"})},
        {2026, 12, "TCEG", L({kConta, "CONDIA_TCE.CODRE", kFontes, kFONRO, kFR23})},
        // Type 14: the action code with its default, and a group list of its own.
        {2022, 14, "S", L({kConta, kDotacao, kCDACAO0 + as + "CDACAO", "CONDIA_TCE.FONCODIGO", "CONDIA_TCE.VINGRUPO", "CONDIA_TCE.VINCODIGO", "CONDIA_TCE.NDOC", "CONDIA_TCE.ANO_DOC"})},
        {2022, 14, "G", L({kConta, kDotacao, kCDACAO0, "CONDIA_TCE.VINGRUPO", "CONDIA_TCE.VINCODIGO", "CONDIA_TCE.FONCODIGO", "CONDIA_TCE.NDOC", "CONDIA_TCE.ANO_DOC"})},
        {2023, 14, "G", L({kConta, kDotacao, kCDACAO0, "CONDIA_TCE.VINGRUPO", "CONDIA_TCE.VINCODIGO", kFontes, kFONRO, "CONDIA_TCE.NDOC", "CONDIA_TCE.ANO_DOC"})},
        {2023, 14, "TCES", L({kConta, kDotacao, kCDACAO0 + as + "CDACAO", kFontes, "CONDIA_TCE.VINGRUPO", kFONRO + as + "FONRO", kFR23 + as + "FONTERECURSO", "CONDIA_TCE.NDOC", "CONDIA_TCE.ANO_DOC"})},
        {2021, 14, "TCEG", L({kConta, kDotacao, kCDACAO0, kFR22, "CONDIA_TCE.NDOC", "CONDIA_TCE.ANO_DOC"})},
        // Type 15: IE beside the indicator.
        {2019, 15, "S", L({kConta, kISF + as + "ISF", "CONDIA_TCE.IE"})},
        {2026, 15, "G", L({kConta, kISF, "CONDIA_TCE.IE"})},
        // Type 16: the source only for a financial surplus from 2021.
        {2020, 16, "TCES", L({kConta, kISF + as + "ISF", kFR22 + as + "FONTERECURSO"})},
        {2021, 16, "TCES", L({kConta, kISF + as + "ISF", kFRF22 + as + "FONTERECURSO"})},
        {2020, 16, "S", L({kConta, kISF + as + "ISF", "CONDIA_TCE.VINGRUPO", "CONDIA_TCE.VINCODIGO", "CONDIA_TCE.FONCODIGO"})},
        {2020, 16, "G", L({kConta, kISF, "CONDIA_TCE.FONCODIGO", "CONDIA_TCE.VINCODIGO", "CONDIA_TCE.VINGRUPO"})},
        {2023, 16, "TCEG", L({kConta, kISF, kFRF23, kFontes, "CONDIA_TCE.VINGRUPO", kFONROL})},
        {2023, 16, "G", L({kConta, kISF, kFontes, kFONRO, "CONDIA_TCE.VINCODIGO", "CONDIA_TCE.VINGRUPO"})},
        // Type 17: the bank account leaves the court list in 2021.
        {2020, 17, "TCES", L({kConta, kISF + as + "ISF", kFR22 + as + "FONTERECURSO", "CONDIA_TCE.CONTA"})},
        {2021, 17, "TCES", L({kConta, kISF + as + "ISF", kFR22 + as + "FONTERECURSO"})},
        {2020, 17, "S", L({kConta, kISF + as + "ISF", "CONDIA_TCE.FONCODIGO", "CONDIA_TCE.VINGRUPO", "CONDIA_TCE.VINCODIGO", "CONDIA_TCE.CONTA"})},
        {2021, 17, "S", L({kConta, kISF + as + "ISF", "CONDIA_TCE.FONCODIGO", "CONDIA_TCE.VINGRUPO", "CONDIA_TCE.VINCODIGO"})},
        {2023, 17, "TCES", L({kConta, kISF + as + "ISF", kFR23 + as + "FONTERECURSO", kFontes, "CONDIA_TCE.VINGRUPO", kFONROL + as + "FONRO"})},
        // Type 19: the creditor's kind stays out of "S" and the court lists.
        {2023, 19, "G", L({kConta, "CONDIA_TCE.FORN_IDENT"})},
        {2023, 19, "TCEG", L({kConta, "CONDIA_TCE.FORN_IDENT"})},
        // Type 20: the empty action code from 2021, the kind of resource, its group list.
        {2020, 20, "S", L({kConta, kDotacao, "CONDIA_TCE.CDACAO", "CONDIA_TCE.FONCODIGO", "CONDIA_TCE.VINGRUPO", "CONDIA_TCE.VINCODIGO", "CONDIA_TCE.FORN_IDENT", "CONDIA_TCE.FORN_TIPO", "CONDIA_TCE.ANO_DOC"})},
        {2021, 20, "S", L({kConta, kDotacao, kCDACAON + as + "CDACAO", "CONDIA_TCE.FONCODIGO", "CONDIA_TCE.VINGRUPO", "CONDIA_TCE.VINCODIGO", "CONDIA_TCE.FORN_IDENT", "CONDIA_TCE.FORN_TIPO", "CONDIA_TCE.ANO_DOC"})},
        {2020, 20, "TCES", L({kConta, kDotacao, "CONDIA_TCE.CDACAO", kFR22 + as + "FONTERECURSO", "CONDIA_TCE.FORN_IDENT", "CONDIA_TCE.FORN_TIPO", kTR + as + "TIPORECURSO"})},
        {2022, 20, "TCEG", L({kConta, kDotacao, kCDACAON, kFR22, "CONDIA_TCE.FORN_IDENT", "CONDIA_TCE.FORN_TIPO", "CONDIA_TCE.ANO_DOC"})},
        {2023, 20, "TCES", L({kConta, kDotacao, kCDACAON + as + "CDACAO", kFR23 + as + "FONTERECURSO", "CONDIA_TCE.FORN_IDENT", "CONDIA_TCE.FORN_TIPO", kFontes, "CONDIA_TCE.VINGRUPO", kFONRO + as + "FONRO", "CONDIA_TCE.ANO_DOC", kTR + as + "TIPORECURSO"})},
        {2023, 20, "TCEG", L({kConta, kDotacao, kCDACAON, kFR23, "CONDIA_TCE.FORN_IDENT", "CONDIA_TCE.FORN_TIPO", kFontes, "CONDIA_TCE.VINGRUPO", kFONRO, "CONDIA_TCE.ANO_DOC", "CONDIA_TCE.TIPO_RECURSO"})},
        {2024, 20, "TCES", L({kConta, kDotacao, kCDACAON + as + "CDACAO", kFR23 + as + "FONTERECURSO", "CONDIA_TCE.FORN_IDENT", "CONDIA_TCE.FORN_TIPO", kFontes, "CONDIA_TCE.VINGRUPO", kFONRO + as + "FONRO", "CONDIA_TCE.ANO_DOC", "CONDIA_TCE.TIPO_RECURSO AS TIPORECURSO"})},
        // Type 21: the creditor first in "S".
        {2022, 21, "S", L({kConta, "CONDIA_TCE.FORN_IDENT", "CONDIA_TCE.FORN_TIPO", "CONDIA_TCE.FONCODIGO", "CONDIA_TCE.VINGRUPO"})},
        {2023, 21, "TCES", L({kConta, "CONDIA_TCE.FORN_IDENT", "CONDIA_TCE.FORN_TIPO", kFontes, kFONRO + as + "FONRO", kFR23 + as + "FONTERECURSO"})},
        // Type 22: the bank account leaves "S" and the court lists in 2021.
        {2020, 22, "S", L({kConta, kISF + as + "ISF", "CONDIA_TCE.CONTA"})},
        {2020, 22, "TCEG", L({kConta, kISF, "CONDIA_TCE.CONTA"})},
        {2021, 22, "S", L({kConta, kISF + as + "ISF"})},
        {2021, 22, "TCES", L({kConta, kISF + as + "ISF"})},
        // Types 23 to 27.
        {2026, 24, "TCES", L({kConta, "CONDIA_TCE.CODLO"})},
        {2019, 26, "G", L({kConta, "CONDIA_TCE.FORN_TIPO", "CONDIA_TCE.FORN_IDENT", kISF})},
        {2022, 27, "TCES", L({kConta, "CONDIA_TCE.CODLO", kFR22 + as + "FONTERECURSO", kISF + as + "ISF"})},
        {2023, 27, "TCEG", L({kConta, "CONDIA_TCE.CODLO", kFontes, kFONRO, "CONDIA_TCE.VINGRUPO", kFR23, kISF})},
        // Type 28.
        {2020, 28, "TCES", L({kConta, "CONDIA_TCE.CONTA", kFR22 + as + "FONTERECURSO"})},
        {2020, 28, "S", L({kConta, "CONDIA_TCE.CONTA", "CONDIA_TCE.FONCODIGO", "CONDIA_TCE.VINGRUPO"})},
        {2021, 28, "S", L({kConta, "CONDIA_TCE.FONCODIGO", "CONDIA_TCE.VINGRUPO"})},
        {2021, 28, "TCES", L({kConta, kFR22 + as + "FONTERECURSO"})},
        {2023, 28, "G", L({kConta, kFontes, kFONRO, "CONDIA_TCE.VINGRUPO"})},
        // Type 29: from 2021; the act columns from 2025; never the consolidated debt in court.
        {2021, 29, "TCES", L({kConta, kFR22 + as + "FONTERECURSO", kISF + as + "ISF"})},
        {2024, 29, "S", L({kConta, "CONDIA_TCE.DIVIDACONSOLIDADA", kFontes, kFONRO + as + "FONRO", "CONDIA_TCE.VINGRUPO", kISF + as + "ISF"})},
        {2024, 29, "TCES", L({kConta, kFontes, kFONRO + as + "FONRO", "CONDIA_TCE.VINGRUPO", kFR23 + as + "FONTERECURSO", kISF + as + "ISF"})},
        {2025, 29, "TCES", L({kConta, "CONDIA_TCE.PROCESSO", "CONDIA_TCE.DTREF", "CONDIA_TCE.NUMEROATO", "CONDIA_TCE.ATO_DATA", kFontes, kFONRO + as + "FONRO", "CONDIA_TCE.VINGRUPO", kFR23 + as + "FONTERECURSO", kISF + as + "ISF"})},
        {2025, 29, "G", L({kConta, "CONDIA_TCE.DIVIDACONSOLIDADA", "CONDIA_TCE.PROCESSO", "CONDIA_TCE.DTREF", "CONDIA_TCE.NUMEROATO", "CONDIA_TCE.ATO_DATA", kFontes, kFONRO, "CONDIA_TCE.VINGRUPO", kISF})},
        // Type 30: the movement kind under the court's name.
        {2021, 30, "TCES", L({kConta, "CONDIA_TCE.CDCATEC", "TABUNIDADE.CODTCE", "CONDIA_TCE.CDFUNCAO", "CONDIA_TCE.CDSUBFUNCAO", "CONDIA_TCE.CDPROGRAMA", "CONDIA_TCE.CDPROJATIV", "CONDIA_TCE.CDACAO", kFR22 + as + "FONTERECURSO", "CONDIA_TCE.TIPO_MOV AS TIPOEMP_RPPS"})},
        {2021, 30, "TCEG", L({kConta, "CONDIA_TCE.CDCATEC", "TABUNIDADE.CODTCE", "CONDIA_TCE.CDFUNCAO", "CONDIA_TCE.CDSUBFUNCAO", "CONDIA_TCE.CDPROGRAMA", "CONDIA_TCE.CDPROJATIV", "CONDIA_TCE.CDACAO", kFR22, "CONDIA_TCE.TIPO_MOV"})},
        {2023, 30, "S", L({kConta, kDotacao, "CONDIA_TCE.CDACAO", kFontes, kFONRO + as + "FONRO", "CONDIA_TCE.VINGRUPO", "CONDIA_TCE.VINCODIGO", "CONDIA_TCE.TIPO_MOV AS TIPOEMP_RPPS"})},
        // Type 31: the contract columns in court.
        {2021, 31, "TCES", L({kConta, "CONDIA_TCE.CODRE", "CONDIA_TCE.NUMCONTRATO", "CONDIA_TCE.ano_contrato", "CONDIA_TCE.contrato", kFR22 + as + "FONTERECURSO", "CONDIA_TCE.COMPFR_STN"})},
        {2023, 31, "TCES", L({kConta, "CONDIA_TCE.CODRE", kFontes, "CONDIA_TCE.VINGRUPO", kFONROL + as + "FONRO", "CONDIA_TCE.NUMCONTRATO", "CONDIA_TCE.ano_contrato", "CONDIA_TCE.contrato", kFR23 + as + "FONTERECURSO", "CONDIA_TCE.COMPFR_STN"})},
        // Type 32: from 2023.
        {2023, 32, "S", L({kConta, kISF + as + "ISF", kFontes, kFONRO + as + "FONRO", "CONDIA_TCE.VINGRUPO", "CONDIA_TCE.VINCODIGO"})},
        {2023, 32, "TCEG", L({kConta, kISF, kFR23, kFontes, "CONDIA_TCE.VINGRUPO", kFONROL})},
    };
    return t;
}

TEST(ContaCorrenteMG, ListsOfEachYearBracket)
{
    for (const Lista& l : listasMG()) {
        SCOPED_TRACE(QStringLiteral("%1 tipo %2 modo %3").arg(l.ano).arg(l.tipo).arg(l.modo).toStdString());
        const auto r = RegrasFalsas(QStringLiteral("MG"), QString::number(l.ano));
        TCamposPCASP obtido;
        r->CamposContaCorrente(l.tipo, QString::fromLatin1(l.modo), obtido);
        ExpectCampos(obtido, TCamposPCASP(l.texto));
    }
}

TEST(ContaCorrenteMG, KeyColumnsAndWhichModesAnswer)
{
    const QStringList listas = {QStringLiteral("S"), QStringLiteral("G"), QStringLiteral("TCES"), QStringLiteral("TCEG")};
    const QStringList nunca = {QStringLiteral("a"), QStringLiteral("s"), QStringLiteral("TCES "), QStringLiteral("tceg"),
                               QStringLiteral("A2"), QString()};
    for (int ano : {2019, 2020, 2021, 2022, 2023, 2024, 2025, 2026}) {
        const auto r = RegrasFalsas(QStringLiteral("MG"), QString::number(ano));
        for (int tipo = -1; tipo <= 35; ++tipo) {
            SCOPED_TRACE(QStringLiteral("%1 tipo %2").arg(ano).arg(tipo).toStdString());
            const std::optional<QStringList> chave = chaveMG(tipo, ano);
            TCamposPCASP a;
            r->CamposContaCorrente(tipo, QStringLiteral("A"), a);
            ExpectCampos(a, chave ? std::optional<TCamposPCASP>(*chave) : std::nullopt);
            for (const QString& modo : listas) {
                SCOPED_TRACE(modo.toStdString());
                TCamposPCASP v;
                r->CamposContaCorrente(tipo, modo, v);
                // Type 0 has only its key and its select list.
                const bool responde = chave && (tipo != 0 || modo == QLatin1String("S"));
                if (responde)
                    EXPECT_FALSE(TextoCampos(v).trimmed().isEmpty()) << descreve(v);
                else
                    EXPECT_TRUE(std::holds_alternative<std::monostate>(v)) << descreve(v);
            }
            for (const QString& modo : nunca) {
                SCOPED_TRACE(modo.toStdString());
                TCamposPCASP v;
                r->CamposContaCorrente(tipo, modo, v);
                EXPECT_TRUE(std::holds_alternative<std::monostate>(v)) << descreve(v);
            }
            TCamposPCASP ap;
            r->CamposContaCorrente(tipo, QStringLiteral("AP"), ap);
            if (tipo == 17 && ano >= 2023)
                ExpectCampos(ap, TCamposPCASP(Nomes("UG, BALCO, ISF, CONTA")));
            else
                EXPECT_TRUE(std::holds_alternative<std::monostate>(ap)) << descreve(ap);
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

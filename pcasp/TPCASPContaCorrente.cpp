// The current-account key columns: the dispatcher by chart state, the answer
// of a chart without rules of its own, and the rules of the MG chart.
#include "pcasp/TNotacaoCampos.h"
#include "pcasp/TPCASP.h"
#include "platform/text/Regional.h"

#include <optional>

namespace TPCASPContaCorrente_ {

// SQL expression for the surplus indicator: the CONDIA_TCE value wins, and the CONPLA_TCE value is
// used only when the first is NULL. A query that takes this text must therefore have both tables
// in scope. The MG rules and the chart without rules of its own share it, so a change here reaches
// both.
const QString kISF = QStringLiteral("COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");

// One type of the MG chart in one exercise: the key columns, the court
// select list and the lists that do not follow from them (empty: derived).
struct TRegraMG {
    // Two lists are enough for a rule; the others default to empty, which makes the caller derive
    // them. A middle list that stays derived is passed as an empty literal when a later one is
    // given, as type 14 does to reach TCEG.
    TRegraMG(QString a, QString tces, QString s = {}, QString g = {}, QString tceg = {})
        : A(std::move(a)), TCES(std::move(tces)), S(std::move(s)), G(std::move(g)), TCEG(std::move(tceg))
    {
    }
    // Plain column names only, with no bracketed items, because these same names feed both the key
    // answer and the derived select list.
    QString A;
    QString TCES;
    // Select list of the key. It is given when it must differ from A in columns or order;
    // otherwise selecaoDaChaveMG builds it from A.
    QString S;
    // Grouping list of the key. When empty, the caller reuses the select list, whether that one
    // was given or derived.
    QString G;
    // Grouping list of the court query. When empty, the caller reuses TCES itself, aliases
    // included.
    QString TCEG;
};

// Looks up the MG rule of a type for an exercise, and returns nullopt when the type does not exist
// in that year or is unknown. Bracketed names stand for the items that CamposContaCorrenteMG
// registers, so each one used here must have an entry there with the same spelling. Long lists are
// split into adjacent literals that the compiler joins, so each piece has to keep its trailing
// comma and space.
std::optional<TRegraMG> regraMG(int tipo, int ano)
{
    // The two flags overlap: an exercise of 2019 satisfies both. Where a type has rules for both
    // periods, ate2020 has to be tested first, which leaves ate2022 to mean 2021 and 2022.
    const bool ate2020 = ano <= 2020;
    const bool ate2022 = ano <= 2022;
    switch (tipo) {
    // The court list takes [CODTCE] where the key has CODLO, so the court query needs TABUNIDADE
    // as well. From 2023 on, FONINDUSO, FONGRUPO and FONRO join the key, a split at 2022 that
    // recurs in the other types keyed by FONCODIGO.
    case 11:
        if (ate2022)
            return TRegraMG{"UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, "
                            "FONCODIGO, VINGRUPO, VINCODIGO",
                            "UG, BALCO, CDCATEC, [CODTCE], CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, [FR]"};
        return TRegraMG{"UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONINDUSO, "
                        "FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO",
                        "UG, BALCO, CDCATEC, [CODTCE], CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, [FR], "
                        "FONINDUSO, FONGRUPO, FONCODIGO, [FONRO]"};
    case 12:
        if (ate2022)
            return TRegraMG{"UG, BALCO, CODRE, FONCODIGO, VINGRUPO, VINCODIGO", "UG, BALCO, CODRE, [FR]"};
        return TRegraMG{"UG, BALCO, CODRE, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO",
                        "UG, BALCO, CODRE, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], [FR]"};
    case 13:
        return TRegraMG{"UG, BALCO, CDPROGRAMA, CDPROJATIV, CDACAO", "UG, BALCO, CDPROGRAMA, CDPROJATIV, CDACAO"};
    // S stays empty because the derivation already turns CDACAO into [CDACAO-0] for this type.
    // TCEG is written out because the court query selects the [FR] expression but groups by
    // VINGRUPO, VINCODIGO and FONCODIGO themselves.
    case 14:
        if (ate2022)
            return TRegraMG{"UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, "
                            "FONCODIGO, VINGRUPO, VINCODIGO, NDOC, ANO_DOC",
                            "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-0], "
                            "[FR], NDOC, ANO_DOC",
                            "",
                            "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-0], "
                            "VINGRUPO, VINCODIGO, FONCODIGO, NDOC, ANO_DOC"};
        return TRegraMG{"UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONINDUSO, "
                        "FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, NDOC, ANO_DOC",
                        "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-0], "
                        "FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO], [FR], NDOC, ANO_DOC",
                        "",
                        "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-0], "
                        "VINGRUPO, VINCODIGO, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], NDOC, ANO_DOC"};
    // IE is selected but is not part of the key, so S cannot be derived from A. G is left empty
    // and therefore takes IE along from S.
    case 15:
        return TRegraMG{"UG, BALCO, ISF", "UG, BALCO, [ISF], IE", "UG, BALCO, [ISF], IE"};
    // S and G hold the same columns in different orders: through 2022 S ends in VINGRUPO,
    // VINCODIGO, FONCODIGO and G in FONCODIGO, VINCODIGO, VINGRUPO. Neither can replace the other
    // without changing the column order. From 2021 on the court list uses [FR-F], which gives a
    // source only for rows whose indicator is 'F'.
    case 16:
        if (ate2020)
            return TRegraMG{"UG, BALCO, ISF, FONCODIGO, VINGRUPO, VINCODIGO", "UG, BALCO, [ISF], [FR]",
                            "UG, BALCO, [ISF], VINGRUPO, VINCODIGO, FONCODIGO",
                            "UG, BALCO, [ISF], FONCODIGO, VINCODIGO, VINGRUPO"};
        if (ate2022)
            return TRegraMG{"UG, BALCO, ISF, FONCODIGO, VINGRUPO, VINCODIGO", "UG, BALCO, [ISF], [FR-F]",
                            "UG, BALCO, [ISF], VINGRUPO, VINCODIGO, FONCODIGO",
                            "UG, BALCO, [ISF], FONCODIGO, VINCODIGO, VINGRUPO"};
        return TRegraMG{"UG, BALCO, ISF, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO",
                        "UG, BALCO, [ISF], [FR-F], FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO-L]",
                        "UG, BALCO, [ISF], VINGRUPO, VINCODIGO, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO]",
                        "UG, BALCO, [ISF], FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], VINCODIGO, VINGRUPO"};
    // CONTA is in the key in every period, but only through 2020 in the court list. For 2021 and
    // 2022 S is written out to drop CONTA, since a derived list would bring it back. From 2023 on
    // S is derived again and so contains CONTA, and the mode AP offers a shorter key for this
    // type.
    case 17:
        if (ate2020)
            return TRegraMG{"UG, BALCO, ISF, FONCODIGO, VINGRUPO, VINCODIGO, CONTA", "UG, BALCO, [ISF], [FR], CONTA"};
        if (ate2022)
            return TRegraMG{"UG, BALCO, ISF, FONCODIGO, VINGRUPO, VINCODIGO, CONTA", "UG, BALCO, [ISF], [FR]",
                            "UG, BALCO, [ISF], FONCODIGO, VINGRUPO, VINCODIGO"};
        return TRegraMG{"UG, BALCO, ISF, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, CONTA",
                        "UG, BALCO, [ISF], [FR], FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO-L]"};
    case 18:
        if (ate2022)
            return TRegraMG{"UG, BALCO, FONCODIGO, VINGRUPO, VINCODIGO", "UG, BALCO, [FR]"};
        return TRegraMG{"UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO",
                        "UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO], [FR]"};
    // FORN_TIPO belongs to the key but is not selected. With S left empty, the derivation would
    // add it to both the select and the grouping lists.
    case 19:
        return TRegraMG{"UG, BALCO, FORN_IDENT, FORN_TIPO", "UG, BALCO, FORN_IDENT", "UG, BALCO, FORN_IDENT"};
    // The court columns change in four periods: through 2020, 2021 to 2022, 2023 alone, and 2024
    // onwards. CDACAO is taken as it is through 2020 and through [CDACAO-N] afterwards, which the
    // year test in selecaoDaChaveMG must match.
    case 20:
        if (ate2020)
            return TRegraMG{"UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, "
                            "FONCODIGO, VINGRUPO, VINCODIGO, FORN_IDENT, FORN_TIPO, ANO_DOC",
                            "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, [FR], "
                            "FORN_IDENT, FORN_TIPO, [TR]",
                            "", "",
                            "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, [FR], "
                            "FORN_IDENT, FORN_TIPO, ANO_DOC"};
        // The court query selects [TR], a value computed from ANO_DOC, while TCEG groups by
        // ANO_DOC itself.
        if (ate2022)
            return TRegraMG{"UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, "
                            "FONCODIGO, VINGRUPO, VINCODIGO, FORN_IDENT, FORN_TIPO, ANO_DOC",
                            "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-N], "
                            "[FR], FORN_IDENT, FORN_TIPO, [TR]",
                            "", "",
                            "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-N], "
                            "[FR], FORN_IDENT, FORN_TIPO, ANO_DOC"};
        // In this one exercise TIPO_RECURSO is already in the key and in the court grouping, yet
        // the court select list still computes its value through [TR].
        if (ano == 2023)
            return TRegraMG{"UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, "
                            "FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, FORN_IDENT, FORN_TIPO, "
                            "ANO_DOC, TIPO_RECURSO",
                            "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-N], "
                            "[FR], FORN_IDENT, FORN_TIPO, FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO], ANO_DOC, "
                            "[TR]",
                            "", "",
                            "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-N], "
                            "[FR], FORN_IDENT, FORN_TIPO, FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO], ANO_DOC, "
                            "TIPO_RECURSO"};
        // From 2024 on the stored TIPO_RECURSO replaces [TR] under the same output name,
        // TIPORECURSO. TCEG is empty, so this list with its AS alias is also the text handed to
        // Grupo.
        return TRegraMG{"UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONINDUSO, "
                        "FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, FORN_IDENT, FORN_TIPO, ANO_DOC, "
                        "TIPO_RECURSO",
                        "UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, [CDACAO-N], [FR], "
                        "FORN_IDENT, FORN_TIPO, FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO], ANO_DOC, "
                        "TIPO_RECURSO AS TIPORECURSO"};
    // S puts the FORN columns ahead of the source columns, whereas the key has them last; a
    // derived list would follow the key order. VINCODIGO is absent from this key.
    case 21:
        if (ate2022)
            return TRegraMG{"UG, BALCO, FONCODIGO, VINGRUPO, FORN_IDENT, FORN_TIPO",
                            "UG, BALCO, FORN_IDENT, FORN_TIPO, [FR]",
                            "UG, BALCO, FORN_IDENT, FORN_TIPO, FONCODIGO, VINGRUPO"};
        return TRegraMG{"UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, FORN_IDENT, FORN_TIPO",
                        "UG, BALCO, FORN_IDENT, FORN_TIPO, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], [FR]",
                        "UG, BALCO, FORN_IDENT, FORN_TIPO, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], VINGRUPO"};
    // The key keeps CONTA in every year, but from 2021 on it leaves the select lists. S is then
    // written out, because deriving it from A would include CONTA again.
    case 22:
        if (ate2020)
            return TRegraMG{"UG, BALCO, ISF, CONTA", "UG, BALCO, [ISF], CONTA"};
        return TRegraMG{"UG, BALCO, ISF, CONTA", "UG, BALCO, [ISF]", "UG, BALCO, [ISF]"};
    case 23:
        return TRegraMG{"UG, BALCO, CODRE", "UG, BALCO, CODRE"};
    case 24:
        return TRegraMG{"UG, BALCO, CODLO", "UG, BALCO, CODLO"};
    // An example of full derivation: the key UG, BALCO, CODRE, ISF becomes UG, BALCO, CODRE,
    // [ISF], which serves as both select and grouping list and here equals the court list.
    case 25:
        return TRegraMG{"UG, BALCO, CODRE, ISF", "UG, BALCO, CODRE, [ISF]"};
    case 26:
        return TRegraMG{"UG, BALCO, FORN_TIPO, FORN_IDENT, ISF", "UG, BALCO, FORN_TIPO, FORN_IDENT, [ISF]"};
    case 27:
        if (ate2022)
            return TRegraMG{"UG, BALCO, CODLO, FONCODIGO, VINGRUPO, ISF", "UG, BALCO, CODLO, [FR], [ISF]"};
        return TRegraMG{"UG, BALCO, CODLO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, ISF",
                        "UG, BALCO, CODLO, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], VINGRUPO, [FR], [ISF]"};
    // CONTA follows the same pattern as in type 22: always in the key, selected only through 2020,
    // and kept out afterwards by an explicit S.
    case 28:
        if (ate2020)
            return TRegraMG{"UG, BALCO, CONTA, FONCODIGO, VINGRUPO", "UG, BALCO, CONTA, [FR]"};
        if (ate2022)
            return TRegraMG{"UG, BALCO, CONTA, FONCODIGO, VINGRUPO", "UG, BALCO, [FR]", "UG, BALCO, FONCODIGO, VINGRUPO"};
        return TRegraMG{"UG, BALCO, CONTA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO",
                        "UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], VINGRUPO, [FR]",
                        "UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], VINGRUPO"};
    // Exists from 2021 on. From 2023 the key and the derived lists include DIVIDACONSOLIDADA,
    // which the court list leaves out. From 2025 on PROCESSO, DTREF, NUMEROATO and ATO_DATA enter
    // the key and the court list alike.
    case 29:
        if (ate2020)
            return std::nullopt;
        if (ate2022)
            return TRegraMG{"UG, BALCO, FONCODIGO, VINGRUPO, ISF", "UG, BALCO, [FR], [ISF]"};
        if (ano <= 2024)
            return TRegraMG{"UG, BALCO, DIVIDACONSOLIDADA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, ISF",
                            "UG, BALCO, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], VINGRUPO, [FR], [ISF]"};
        return TRegraMG{"UG, BALCO, DIVIDACONSOLIDADA, PROCESSO, DTREF, NUMEROATO, ATO_DATA, FONINDUSO, FONGRUPO, "
                        "FONCODIGO, FONRO, VINGRUPO, ISF",
                        "UG, BALCO, PROCESSO, DTREF, NUMEROATO, ATO_DATA, FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], "
                        "VINGRUPO, [FR], [ISF]"};
    // TIPO_MOV goes out under the name TIPOEMP_RPPS. The alias is written here for the court list
    // and added by selecaoDaChaveMG for the derived one, so the two places have to agree.
    case 30:
        if (ate2020)
            return std::nullopt;
        if (ate2022)
            return TRegraMG{"UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, "
                            "FONCODIGO, VINGRUPO, VINCODIGO, TIPO_MOV",
                            "UG, BALCO, CDCATEC, [CODTCE], CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, [FR], "
                            "TIPO_MOV AS TIPOEMP_RPPS"};
        return TRegraMG{"UG, BALCO, CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, FONINDUSO, "
                        "FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, TIPO_MOV",
                        "UG, BALCO, CDCATEC, [CODTCE], CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, CDACAO, [FR], "
                        "FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], VINGRUPO, TIPO_MOV AS TIPOEMP_RPPS"};
    // NUMCONTRATO, ano_contrato and contrato appear only in the court list, not in the key. As
    // TCEG is empty, the court grouping includes them too.
    case 31:
        if (ate2020)
            return std::nullopt;
        if (ate2022)
            return TRegraMG{"UG, BALCO, CODRE, FONCODIGO, VINGRUPO, VINCODIGO, COMPFR_STN",
                            "UG, BALCO, CODRE, NUMCONTRATO, ano_contrato, contrato, [FR], COMPFR_STN"};
        return TRegraMG{"UG, BALCO, CODRE, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, COMPFR_STN",
                        "UG, BALCO, CODRE, FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO-L], NUMCONTRATO, "
                        "ano_contrato, contrato, [FR], COMPFR_STN"};
    // Exists from 2023 on, with the same key and court list as type 17 in those years. The
    // difference is S, which omits CONTA here, while type 17 derives it with CONTA.
    case 32:
        if (ate2022)
            return std::nullopt;
        return TRegraMG{"UG, BALCO, ISF, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, CONTA",
                        "UG, BALCO, [ISF], [FR], FONINDUSO, FONGRUPO, FONCODIGO, VINGRUPO, [FONRO-L]",
                        "UG, BALCO, [ISF], FONINDUSO, FONGRUPO, FONCODIGO, [FONRO], VINGRUPO, VINCODIGO"};
    default:
        return std::nullopt;
    }
}

// The select list that the MG key columns give.
QString selecaoDaChaveMG(const QStringList& chave, int tipo, int ano)
{
    // Keeps the order of the key and replaces just the columns that need an expression or alias;
    // the rest pass through unchanged. The comparisons are exact, so the names must arrive without
    // spaces or table prefix. CDACAO depends on the type: type 14 gets [CDACAO-0], type 20 gets
    // [CDACAO-N] from 2021 on, and others, such as type 11, keep the plain column.
    QStringList itens;
    for (const QString& c : chave) {
        if (c == QLatin1String("ISF"))
            itens += QStringLiteral("[ISF]");
        else if (c == QLatin1String("FONRO"))
            itens += QStringLiteral("[FONRO]");
        else if (c == QLatin1String("CDACAO") && tipo == 14)
            itens += QStringLiteral("[CDACAO-0]");
        else if (c == QLatin1String("CDACAO") && tipo == 20 && ano >= 2021)
            itens += QStringLiteral("[CDACAO-N]");
        else if (c == QLatin1String("TIPO_MOV"))
            itens += QStringLiteral("TIPO_MOV AS TIPOEMP_RPPS");
        else
            itens += c;
    }
    return itens.join(QStringLiteral(", "));
}

} // namespace TPCASPContaCorrente_

// Picks the rules by the exact, upper-case state code in F_UF_PLANO and passes type, mode and
// result on unchanged. A state outside the list falls through to the general answer, which ignores
// Tipo and knows the modes A (a list of names), S (select text) and G (one concatenated
// expression). With another mode Resultado keeps what the caller put in it, so the caller should
// set it beforehand.
void TPCASP::CamposContaCorrente(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    const QString& uf = F_UF_PLANO;
    if (uf == QLatin1String("AC"))
        return CamposContaCorrenteAC(Tipo, Modo, Resultado);
    if (uf == QLatin1String("AM"))
        return CamposContaCorrenteAM(Tipo, Modo, Resultado);
    if (uf == QLatin1String("BA"))
        return CamposContaCorrenteBA(Tipo, Modo, Resultado);
    if (uf == QLatin1String("MT"))
        return CamposContaCorrenteMT(Tipo, Modo, Resultado);
    if (uf == QLatin1String("MG"))
        return CamposContaCorrenteMG(Tipo, Modo, Resultado);
    if (uf == QLatin1String("MS"))
        return CamposContaCorrenteMS(Tipo, Modo, Resultado);
    if (uf == QLatin1String("PA"))
        return CamposContaCorrentePA(Tipo, Modo, Resultado);
    if (uf == QLatin1String("PB"))
        return CamposContaCorrentePB(Tipo, Modo, Resultado);
    if (uf == QLatin1String("PR"))
        return CamposContaCorrentePR(Tipo, Modo, Resultado);
    if (uf == QLatin1String("PE"))
        return CamposContaCorrentePE(Tipo, Modo, Resultado);
    if (uf == QLatin1String("PI"))
        return CamposContaCorrentePI(Tipo, Modo, Resultado);
    if (uf == QLatin1String("RO"))
        return CamposContaCorrenteRO(Tipo, Modo, Resultado);
    if (uf == QLatin1String("RR"))
        return CamposContaCorrenteRR(Tipo, Modo, Resultado);
    if (uf == QLatin1String("SE"))
        return CamposContaCorrenteSE(Tipo, Modo, Resultado);
    // Two states share one set of rules, so a change made there for one applies to the other.
    if (uf == QLatin1String("SP") || uf == QLatin1String("GO"))
        return CamposContaCorrenteSPGO(Tipo, Modo, Resultado);

    // A chart without rules of its own: the account and the surplus indicator.
    if (Modo == QLatin1String("A"))
        Resultado = QStringList{QStringLiteral("UG"), QStringLiteral("BALCO"), QStringLiteral("ISF")};
    else if (Modo == QLatin1String("S"))
        Resultado = QStringLiteral("CONDIA_TCE.UG,CONDIA_TCE.BALCO, ") + TPCASPContaCorrente_::kISF + QStringLiteral(" AS ISF ");
    else if (Modo == QLatin1String("G"))
        Resultado = QStringLiteral("CONDIA_TCE.UG||CONDIA_TCE.BALCO||") + TPCASPContaCorrente_::kISF;
}

// Answers in three stages: type 0 has a small fixed answer, then the type is checked against the
// exercise, and finally the rule from regraMG is turned into the form that Modo asks for. Mode A
// gives key names, S and G the select and grouping lists of the key, TCES and TCEG those of the
// court. Resultado is written only when a mode matches; the early returns leave it as it was.
void TPCASP::CamposContaCorrenteMG(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    const int ano = exercicio();
    TNotacaoCampos n;
    n.Item(QStringLiteral("ISF"), TPCASPContaCorrente_::kISF, QStringLiteral("ISF"));
    // ISF is registered before this test because [ISF] is needed here; the other items are not.
    // Type 0 answers only A and S, and other modes leave Resultado untouched.
    if (Tipo == 0) {
        if (Modo == QLatin1String("A"))
            Resultado = n.Nomes(QStringLiteral("UG, BALCO, ISF"));
        else if (Modo == QLatin1String("S"))
            Resultado = n.Selecao(QStringLiteral("UG, BALCO, [ISF]"));
        return;
    }
    // The last valid type grows with the exercise: 28 through 2020, 31 for 2021 and 2022, 32 from
    // 2023. Type 29 in 2020 stops here. regraMG repeats these limits by returning nullopt, so a
    // new type has to be opened in both places.
    const int ultimo = ano <= 2020 ? 28 : ano <= 2022 ? 31 : 32;
    if (Tipo < 11 || Tipo > ultimo)
        return;
    const std::optional<TPCASPContaCorrente_::TRegraMG> regra = TPCASPContaCorrente_::regraMG(Tipo, ano);
    if (!regra)
        return;

    const QString& fr = FFiltroFonte;
    // These items must be registered before a list that names them is resolved. [FONRO-L] keeps
    // only the listed codes: 3110 stays 3110, while 1500 or NULL becomes 0. [CDACAO-0] replaces
    // only NULL with '0000', whereas [CDACAO-N] does so for an empty text too. [TR] gives '10000'
    // when ANO_DOC is NULL or equals CADCLI.MEXER, and otherwise puts a '2' in front of the year,
    // so 2019 becomes '22019'. Variants of one column share its output name, so a list should use
    // only one of them.
    n.Item(QStringLiteral("FONRO"), QStringLiteral("COALESCE(CONDIA_TCE.FONRO,0)"), QStringLiteral("FONRO"))
        .Item(QStringLiteral("FONRO-L"),
              QStringLiteral("CASE WHEN COALESCE(CONDIA_TCE.FONRO,0) not IN (3110,3120,3210,3220,7000,7001) THEN 0 "
                             "ELSE COALESCE(CONDIA_TCE.FONRO,0) end"),
              QStringLiteral("FONRO"))
        .Item(QStringLiteral("CDACAO-0"), QStringLiteral("COALESCE(CONDIA_TCE.CDACAO, '0000')"), QStringLiteral("CDACAO"))
        .Item(QStringLiteral("CDACAO-N"), QStringLiteral("COALESCE(NULLIF(CONDIA_TCE.CDACAO, ''), '0000')"),
              QStringLiteral("CDACAO"))
        .Item(QStringLiteral("CODTCE"), QStringLiteral("TABUNIDADE.CODTCE"))
        .Item(QStringLiteral("FR"), fr, QStringLiteral("FONTERECURSO"))
        .Item(QStringLiteral("FR-F"),
              QStringLiteral("CASE   WHEN ") + TPCASPContaCorrente_::kISF + QStringLiteral(" = 'F' THEN ") + fr + QStringLiteral(" ")
                  + QStringLiteral("  ELSE NULL ") + QStringLiteral("END"),
              QStringLiteral("FONTERECURSO"))
        .Item(QStringLiteral("TR"),
              QStringLiteral("CASE WHEN ((CONDIA_TCE.ANO_DOC = (SELECT FIRST 1 CADCLI.MEXER FROM CADCLI)) OR "
                             "(CONDIA_TCE.ANO_DOC IS NULL)) THEN '10000' ELSE '2'||CONDIA_TCE.ANO_DOC END"),
              QStringLiteral("TIPORECURSO"));

    // Worked out before the mode is tested because both S and G may need it. G falls back in two
    // steps: its own list, then S, then the list derived from A. For type 19 G is empty, so it
    // groups by the given S, UG, BALCO, FORN_IDENT, and not by the full key. The court lists never
    // fall back to these; an empty TCEG goes to TCES. Mode AP answers only for type 17 from 2023
    // on.
    const QString selecao = regra->S.isEmpty() ? TPCASPContaCorrente_::selecaoDaChaveMG(n.Nomes(regra->A), Tipo, ano) : regra->S;
    if (Modo == QLatin1String("A"))
        Resultado = n.Nomes(regra->A);
    else if (Modo == QLatin1String("S"))
        Resultado = n.Selecao(selecao);
    else if (Modo == QLatin1String("G"))
        Resultado = n.Grupo(regra->G.isEmpty() ? selecao : regra->G);
    else if (Modo == QLatin1String("TCES"))
        Resultado = n.Selecao(regra->TCES);
    else if (Modo == QLatin1String("TCEG"))
        Resultado = n.Grupo(regra->TCEG.isEmpty() ? regra->TCES : regra->TCEG);
    else if (Modo == QLatin1String("AP") && Tipo == 17 && ano >= 2023)
        Resultado = n.Nomes(QStringLiteral("UG, BALCO, ISF, CONTA"));
}

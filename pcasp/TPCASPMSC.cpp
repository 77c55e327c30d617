// The fragments by which a caller aggregates balance rows by the
// complementary information of the accounting balance matrix (MSC).
#include "pcasp/TPCASP.h"
#include "platform/text/Regional.h"

#include <map>
#include <vector>

namespace TPCASPMSC_ {

// One column of the aggregated statement. Expressao is selected under the alias Nome and is
// normally repeated in the group list, because a grouped query cannot select a plain column it
// does not group by. Agrupa set to false leaves the item out of that list, as with the constant
// '0' of DC0.
struct TItemMSC {
    TItemMSC(QString expressao, QString nome, bool agrupa = true, QString grupo = {})
        : Expressao(std::move(expressao)), Nome(std::move(nome)), Agrupa(agrupa), Grupo(std::move(grupo))
    {
    }
    QString Expressao;
    QString Nome;
    bool Agrupa = true;
    QString Grupo; // the group-list form when it differs from the expression
};

// The joins start with a space so that they can be chained and appended to the caller's FROM
// clause. They expect the balance rows under the alias A. As left joins they keep a balance row
// that finds no match, with nulls in the joined columns, so no amount drops out of the
// aggregation.
const QString kJuncaoC = QStringLiteral(" LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG");
const QString kJuncaoE =
    QStringLiteral(" LEFT JOIN TABFUNCAOSUBFUNCAO E ON E.FUNCAO = A.CDFUNCAO AND E.SUBFUNCAO = A.CDSUBFUNCAO");
const QString kJuncaoD18 = QStringLiteral(" LEFT JOIN TABCATEC D ON D.CATEC = A.CDCATEC");
const QString kJuncaoRE = QStringLiteral(" LEFT JOIN RECTAB RE ON RE.CODRE = D.CODRE_ORIGEM");

// Only accounts starting with 1 or 2 get a value; the others get null. The row's own isf wins over
// the identifier passed in: with isf null and the identifier 'F' the result is '1'. Any other
// value, also when both are null, falls to the inner else and gives '2'.
QString fp(const QString& identificador)
{
    return QStringLiteral("case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, ") + identificador
           + QStringLiteral(") when 'F' then '1' else '2' end) else null end");
}

// The keys are variants, not column names: DC0, DC-B, DC-RGF and DC-A all come out as DC, so a set
// should hold only one key for each Nome. The aliases A, B and X have to come from the caller's
// statement, since the joins built here define only C, D, E, F and RE. The flag outros changes
// nothing but NR.
std::map<QString, TItemMSC> itensMSC(bool outros)
{
    // FR-F and CO cut the same FONRO: '15001001' gives '1500' and '1001', while '15000000' or a
    // null FONRO gives a null CO. The test for an empty string stands before the integer cast, so
    // a FONRO of four characters yields null instead of a conversion error. FS-C selects one
    // concatenated value but groups by its two columns, which is what Grupo is for.
    return {
        {QStringLiteral("PO"), {QStringLiteral("C.CONTA_MATRIZ"), QStringLiteral("PO")}},
        {QStringLiteral("FP"), {fp(QStringLiteral("X.IDENTIFICADOR_SUP_FINAN")), QStringLiteral("FP")}},
        {QStringLiteral("DC0"), {QStringLiteral("'0'"), QStringLiteral("DC"), false}},
        {QStringLiteral("DC-B"),
         {QStringLiteral("case when B.CONTA_MATRIZ like '21%' THEN '1' when B.CONTA_MATRIZ like '22%' AND "
                         "coalesce(a.isf, X.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1' else null end"),
          QStringLiteral("DC")}},
        {QStringLiteral("DC-RGF"),
         {QStringLiteral("case when exists (select first 1 x.balco from stn_sql x where x.ANEXO = 'RGF02' AND x.ITEM "
                         "<=19 AND x.BALCO LIKE '2%' AND x.EXERCICIO=(select first 1 cadcli.mexer from cadcli) and "
                         "x.balco = a.balco) then null else 1 end"),
          QStringLiteral("DC"), false}},
        {QStringLiteral("FR"), {QStringLiteral("A.FONTE_STN"), QStringLiteral("FR")}},
        {QStringLiteral("CF"),
         {QStringLiteral("CASE WHEN CAST(COALESCE(A.COMPFR_STN, '0') AS INTEGER) = 0 THEN NULL ELSE A.COMPFR_STN END"),
          QStringLiteral("CF")}},
        {QStringLiteral("NR"),
         {outros ? QStringLiteral("COALESCE(D.CONTA_MATRIZ, RE.CONTA_MATRIZ)") : QStringLiteral("D.CONTA_MATRIZ"),
          QStringLiteral("NR")}},
        {QStringLiteral("FS"), {QStringLiteral("E.CONTA_MATRIZ"), QStringLiteral("FS")}},
        {QStringLiteral("ND18"), {QStringLiteral("SUBSTRING(D.CONTA_MATRIZ FROM 1 FOR 8)"), QStringLiteral("ND")}},
        {QStringLiteral("ND"), {QStringLiteral("A.CDCATEC_STN"), QStringLiteral("ND")}},
        {QStringLiteral("ES"),
         {QStringLiteral("CASE WHEN A.TIPO_MSC = 'ED' THEN '1' WHEN A.TIPO_MSC = 'SD' THEN '2' END"),
          QStringLiteral("ES")}},
        {QStringLiteral("AI"), {QStringLiteral("A.ANO_DOC"), QStringLiteral("AI")}},
        // The items of the entity's own funding-source code.
        {QStringLiteral("PO-T"),
         {QStringLiteral("CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' "
                         "ELSE '10131' END"),
          QStringLiteral("PO")}},
        {QStringLiteral("FP-B"), {fp(QStringLiteral("B.IDENTIFICADOR_SUP_FINAN")), QStringLiteral("FP")}},
        {QStringLiteral("DC-A"),
         {QStringLiteral("case when A.BALCO like '21%' THEN '1' when A.BALCO like '22%' AND coalesce(a.isf, "
                         "B.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1' else null end"),
          QStringLiteral("DC")}},
        {QStringLiteral("FR-F"), {QStringLiteral("SUBSTRING(A.FONRO FROM 1 FOR 4)"), QStringLiteral("FR")}},
        {QStringLiteral("CO"),
         {QStringLiteral("CASE WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS VARCHAR(4)) = '' "
                         "THEN NULL WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS INTEGER) = 0 "
                         "THEN NULL ELSE SUBSTRING(A.FONRO FROM 5 FOR 4) END"),
          QStringLiteral("CO")}},
        {QStringLiteral("NR-8"), {QStringLiteral("SUBSTRING(A.CODRE FROM 1 FOR 8)"), QStringLiteral("NR")}},
        {QStringLiteral("FS-C"),
         {QStringLiteral("A.CDFUNCAO||A.CDSUBFUNCAO"), QStringLiteral("FS"), true,
          QStringLiteral("A.CDFUNCAO,A.CDSUBFUNCAO")}},
        {QStringLiteral("ND-C"), {QStringLiteral("A.CDCATEC"), QStringLiteral("ND")}},
    };
}

// Builds the select fragment in the order of nomes. PO and FR give " C.CONTA_MATRIZ AS PO,
// A.FONTE_STN AS FR, ", and the closing comma means that the caller must go on with a column of
// its own.
QString selecaoMSC(const std::map<QString, TItemMSC>& itens, const QStringList& nomes)
{
    // An empty set returns nothing at all, since a lone comma would break the caller's statement.
    if (nomes.isEmpty())
        return QString();
    QStringList partes;
    for (const QString& n : nomes) {
        // The lookup throws std::out_of_range for a name that is not in the map, so a new name in
        // the item tables needs its entry in itensMSC first.
        const TItemMSC& i = itens.at(n);
        partes += i.Expressao + QStringLiteral(" AS ") + i.Nome;
    }
    return QLatin1Char(' ') + partes.join(QStringLiteral(", ")) + QStringLiteral(", ");
}

// Builds the counterpart of selecaoMSC for the same set. It starts with a comma, so it must follow
// at least one grouped column of the caller.
QString grupoMSC(const std::map<QString, TItemMSC>& itens, const QStringList& nomes)
{
    if (nomes.isEmpty())
        return QString();
    QStringList partes;
    for (const QString& n : nomes) {
        const TItemMSC& i = itens.at(n);
        // Items that do not group are skipped here although they are selected. PO and DC0
        // therefore give only " ,C.CONTA_MATRIZ". The leading comma stays correct because each set
        // that is not empty begins with PO or PO-T, and both of them group.
        if (i.Agrupa)
            partes += i.Grupo.isEmpty() ? i.Expressao : i.Grupo;
    }
    return QStringLiteral(" ,") + partes.join(QLatin1Char(','));
}

// Skipping empty parts turns "" into an empty list rather than a list with one empty name, which
// the lookup in the item map would reject.
QStringList lista(const char* itens)
{
    QStringList r;
    for (const QString& s : QString::fromLatin1(itens).split(QLatin1Char(','), Qt::SkipEmptyParts))
        r += s.trimmed();
    return r;
}

// The order is fixed by the item table of CamposInfoComplementarMSC, whose rows are indexed by
// these values. Outros takes every year without a range of its own, earlier ones as well as later
// ones.
enum class TFaixa { A2018, A2019, A2020e2021, Outros };

// The revenue key of the balance row for the chart's level count; empty for
// a count that the rules do not know.
QString chaveReceita(TFaixa faixa, int niveis, const QString& ufReceita, const QString& estado)
{
    if (niveis < 8 || niveis > 11)
        return QString();
    if (faixa == TFaixa::A2018) {
        // The cut grows by two digits with each level: 8 levels take 8 digits, 9 take 10, 10 take
        // 12 and 11 take 14, and '00' is then added.
        const int k = 8 + 2 * (niveis - 8);
        return QStringLiteral("substring(A.CODRE FROM 1 FOR %1)||'00'").arg(k);
    }
    // PB translates its codes starting with 9, other than 999, through RECORC_DEDUCOES instead of
    // cutting them. This returns before the general branches are put together, so none of the
    // state rules below apply to it.
    if (niveis == 8 && ufReceita == QLatin1String("PB"))
        return QStringLiteral("CASE WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '999%' THEN (SELECT FIRST 1 "
                              "SUBSTRING(REPLACE(Z.CODRE, '.', '') FROM 1 FOR 8)||'00' FROM RECORC_DEDUCOES Z WHERE "
                              "Z.COD_TCE = A.CODRE ) WHEN A.CODRE LIKE '999%' THEN A.CODRE||'0' ELSE "
                              "substring(A.CODRE from 1 for 8)||'00' END");
    // The cut k and the filler s together give the key's length: 8 + 2 = 10 digits for 8 levels, 8
    // + 4 = 12 for 9, 12 + 2 = 14 for 10 and 14 + 2 = 16 for 11.
    const int k = niveis == 10 ? 12 : niveis == 11 ? 14 : 8;
    const QString s = niveis == 9 ? QStringLiteral("'0000'") : QStringLiteral("'00'");
    const bool desde2020 = faixa == TFaixa::A2020e2021 || faixa == TFaixa::Outros;

    // The leading 9 is dropped by starting at the second digit: with 8 levels '911125001' becomes
    // '11125001' and then '1112500100'. The percent signs of the LIKE patterns survive arg, which
    // replaces only a percent sign followed by a number.
    QString ramo2 = QStringLiteral(" WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '999%' THEN substring(A.CODRE from 2 "
                                   "for %1)||%2")
                        .arg(k)
                        .arg(s);
    // MS has codes of two lengths here, told apart by whether a tenth character exists. A code of
    // nine characters gives 8 digits and six zeros, a longer one gives 10 and four or 12 and two,
    // so the key has 14 digits either way.
    if (desde2020 && niveis == 10 && estado == QLatin1String("MS"))
        ramo2 = QStringLiteral(" WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '999%' AND (substring(a.codre from 10 for "
                               "1) <> '') THEN ")
                + (faixa == TFaixa::Outros ? QStringLiteral("substring(A.CODRE from 2 for 10) ||'0000'")
                                           : QStringLiteral("substring(A.CODRE from 2 for 12) ||'00'"))
                + QStringLiteral(" WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '999%' THEN substring(A.CODRE from 2 "
                                 "for 12) ||'000000'");
    QString ramo3 = QStringLiteral(" WHEN A.CODRE LIKE '999%' THEN A.CODRE||'0'");
    // With 8 levels the 999 codes are looked up in RECTAB by their number, and the key comes from
    // the CODRE_ORIGEM found there instead of from an added zero.
    if (faixa == TFaixa::Outros && niveis == 8)
        ramo3 = QStringLiteral(" WHEN A.CODRE LIKE '999%' THEN (SELECT (SELECT H.NUMERO FROM PEGA_NUMERO(Y.CODRE_ORIGEM) "
                               "H) FROM RECTAB Y WHERE Y.CODRENUMERO = A.CODRE)");
    QString ramo4 = QStringLiteral(" ELSE substring(A.CODRE from 1 for %1)||%2").arg(k).arg(s);
    // PA keeps 10 digits and adds '00', where the general rule keeps 8 and adds '0000'; both make
    // 12.
    if (desde2020 && niveis == 9 && estado == QLatin1String("PA"))
        ramo4 = QStringLiteral(" ELSE substring(A.CODRE from 1 for 10)||'00'");
    // The order of the branches matters, as CASE takes the first match. A code starting with 97
    // also matches the '9%' of the second branch and would lose its first digit there.
    return QStringLiteral("CASE WHEN A.CODRE LIKE '97%' THEN replace(A.CODRE, '9', '1')||") + s + ramo2 + ramo3 + ramo4
           + QStringLiteral(" END");
}

} // namespace TPCASPMSC_

// Modo picks the fragment: S the selected columns, L the joins, G the group list. The three have
// to be asked for with the same Tipo, because the columns of S and G read aliases that L defines.
// An unknown mode or a Tipo outside 0 to 9 leaves Resultado as the caller passed it.
void TPCASP::CamposInfoComplementarMSC(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    const bool s = Modo == QLatin1String("S"), l = Modo == QLatin1String("L"), g = Modo == QLatin1String("G");
    if ((!s && !l && !g) || Tipo < 0 || Tipo > 9)
        return;
    const TPCASPMSC_::TFaixa faixa = FExercicio == QLatin1String("2018")   ? TPCASPMSC_::TFaixa::A2018
                         : FExercicio == QLatin1String("2019") ? TPCASPMSC_::TFaixa::A2019
                         : (FExercicio == QLatin1String("2020") || FExercicio == QLatin1String("2021"))
                             ? TPCASPMSC_::TFaixa::A2020e2021
                             : TPCASPMSC_::TFaixa::Outros;
    // The 2018 row has no set for 9, so this returns before an empty text could replace the
    // caller's value.
    if (faixa == TPCASPMSC_::TFaixa::A2018 && Tipo == 9)
        return;
    // The row is the range of years and the column is Tipo. The names are keys of itensMSC, and
    // their order is the order of the columns in the result.
    static const char* const kItens[4][10] = {
        // 2018
        {"", "PO", "PO,FP", "PO,FP,DC0", "PO,FP,FR", "PO,FR", "PO,FR,NR", "PO,FS,FR,ND18", "PO,FP,DC0,FR", ""},
        // 2019
        {"", "PO", "PO,FP", "PO,FP,DC0", "PO,FP,FR", "PO,FR", "PO,FR,NR", "PO,FS,FR,ND,ES", "PO,FP,FR,DC-B",
         "PO,FS,FR,ND,ES,AI"},
        // 2020 and 2021
        {"", "PO", "PO,FP", "PO,FP,DC0", "PO,FP,FR", "PO,FR", "PO,FR,CF,NR", "PO,FS,FR,CF,ND,ES", "PO,FP,FR,DC-B",
         "PO,FS,FR,CF,ND,ES,AI"},
        // every other exercise
        {"", "PO", "PO,FP", "PO,FP,DC-RGF", "PO,FP,FR,CF", "PO,FR,CF", "PO,FR,CF,NR", "PO,FS,FR,CF,ND", "PO,FP,FR,DC-RGF",
         "PO,FS,FR,CF,ND,AI"},
    };
    // Only the last range lets NR fall back to RE, because only its join list ends with the join
    // that defines RE.
    const auto itens = TPCASPMSC_::itensMSC(faixa == TPCASPMSC_::TFaixa::Outros);
    const QStringList nomes = TPCASPMSC_::lista(kItens[int(faixa)][Tipo]);
    if (s) {
        Resultado = TPCASPMSC_::selecaoMSC(itens, nomes);
        return;
    }
    if (g) {
        Resultado = TPCASPMSC_::grupoMSC(itens, nomes);
        return;
    }
    switch (Tipo) {
    case 0: Resultado = QString(); return;
    case 7:
        // Only ND18 reads D, so the category join is needed for 2018 alone; the later sets take ND
        // from A.CDCATEC_STN.
        Resultado = faixa == TPCASPMSC_::TFaixa::A2018 ? TPCASPMSC_::kJuncaoC + TPCASPMSC_::kJuncaoD18 + TPCASPMSC_::kJuncaoE : TPCASPMSC_::kJuncaoC + TPCASPMSC_::kJuncaoE;
        return;
    case 9: Resultado = TPCASPMSC_::kJuncaoC + TPCASPMSC_::kJuncaoE; return;
    // Only this set holds NR, whose revenue join depends on the chart's level count and is built
    // below.
    case 6: break;
    default: Resultado = TPCASPMSC_::kJuncaoC; return;
    }
    const int niveis = QtdeNiveisPlano();
    const QString chave = TPCASPMSC_::chaveReceita(faixa, niveis, F_UF_RECEITA, FEstado);
    if (!chave.isEmpty()) {
        // NR always reads D. With 8 levels the key finds that row directly; otherwise it finds F,
        // and D is then reached through F.CODRE_ORIGEM.
        const QString r = niveis == 8 ? QStringLiteral("D") : QStringLiteral("F");
        QString juncao = QStringLiteral(" LEFT JOIN RECTAB ") + r + QStringLiteral(" ON ") + r
                         + QStringLiteral(".CODRENUMERO = ") + chave;
        // These conditions belong to the ON clause. In a WHERE clause they would remove the
        // balance rows without a matching revenue code.
        if (faixa != TPCASPMSC_::TFaixa::A2018)
            juncao += QStringLiteral(" AND ") + r + QStringLiteral(".VALIDO = 'S'");
        if (faixa == TPCASPMSC_::TFaixa::A2020e2021 || faixa == TPCASPMSC_::TFaixa::Outros)
            juncao += QStringLiteral(" AND ") + r + QStringLiteral(".CONTA_MATRIZ IS NOT NULL");
        if (niveis != 8)
            juncao += QStringLiteral(" LEFT JOIN RECTAB D ON D.CODRE = F.CODRE_ORIGEM");
        Resultado = TPCASPMSC_::kJuncaoC + juncao;
    }
    // The origin's join closes the list, also when no revenue join could be made.
    if (faixa == TPCASPMSC_::TFaixa::Outros)
        Resultado = (chave.isEmpty() ? QString() : TextoCampos(Resultado)) + TPCASPMSC_::kJuncaoRE;
}

// Works like CamposInfoComplementarMSC for years from 2022 on, with one mode more: A returns a
// list of column names instead of SQL text. Earlier years, unknown modes and a Tipo outside 0 to 9
// leave Resultado untouched.
void TPCASP::CamposInfoComplementarMSCFonte(int Tipo, const QString& Modo, TCamposPCASP& Resultado) const
{
    const int ano = exercicio();
    const bool a = Modo == QLatin1String("A"), s = Modo == QLatin1String("S"), l = Modo == QLatin1String("L"),
               g = Modo == QLatin1String("G");
    if (ano < 2022 || (!a && !s && !l && !g) || Tipo < 0 || Tipo > 9)
        return;
    // Indexed by Tipo. The first entry has key columns although the same Tipo has no items in the
    // table below.
    static const char* const kChaves[10] = {
        "UG,BALCO",
        "UG,BALCO",
        "UG,BALCO,ISF",
        "UG,BALCO,ISF",
        "UG,BALCO,ISF,FONRO",
        "UG,BALCO,FONRO",
        "UG,BALCO,CODRE,FONRO",
        "UG,BALCO,CDCATEC,CDFUNCAO,CDSUBFUNCAO,FONRO",
        "UG,BALCO,ISF,FONRO",
        "UG,BALCO,CDCATEC,CDFUNCAO,CDSUBFUNCAO,FONRO,ANO_DOC,NDOC",
    };
    static const char* const kItens[10] = {
        "",
        "PO-T",
        "PO-T,FP-B",
        "PO-T,FP-B,DC0",
        "PO-T,FP-B,FR-F,CO",
        "PO-T,FR-F,CO",
        "PO-T,FR-F,CO,NR-8",
        "PO-T,FS-C,FR-F,CO,ND-C",
        "PO-T,FP-B,FR-F,DC-A",
        "PO-T,FS-C,FR-F,CO,ND-C,AI",
    };
    if (a) {
        Resultado = TPCASPMSC_::lista(kChaves[Tipo]);
        return;
    }
    if (l) {
        // One join is enough for all the sets, since their items read only A, B and C, and B is
        // the caller's.
        Resultado = Tipo == 0 ? QString() : TPCASPMSC_::kJuncaoC;
        return;
    }
    QStringList nomes = TPCASPMSC_::lista(kItens[Tipo]);
    // From 2025 the sets with the surplus indicator also carry the source.
    if (ano >= 2025 && (Tipo == 2 || Tipo == 3))
        nomes << QStringLiteral("FR-F") << QStringLiteral("CO");
    // The flag has no effect here, because it changes only NR and these sets use NR-8.
    const auto itens = TPCASPMSC_::itensMSC(true);
    Resultado = s ? TPCASPMSC_::selecaoMSC(itens, nomes) : TPCASPMSC_::grupoMSC(itens, nomes);
}

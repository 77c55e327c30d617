// Annex VII: the personnel expense by power, its legal exclusions, the net
// current revenue and the limits of each power.
#include "annexes/TdmAnexos.h"

#include "platform/db/TFDQuery.h"
#include "platform/report/TReport.h"
#include "platform/text/Format.h"

namespace TdmAnexos_Pessoal_ {

// Both halves ask for at least one integer digit and two decimals, so 0.5 prints with its leading
// zero. The part after the semicolon serves negative amounts and keeps their minus sign.
const QString kMoeda = QStringLiteral("#,0.00;-#,0.00");
// Comes to 197.3. The amount columns are counted back from this right edge, so a change here moves
// the columns and resizes the captions to their left.
constexpr double kLargura = 210.0 - 2 * 6.35;

// Liquidated personnel expense per origin code, the legislative power being
// the entities of type 2.
const QString kSqlDespesa = QStringLiteral(
    "SELECT SUBSTRING(C.CATEC_ORIGEM FROM 1 FOR 20) AS CATEC, SUBSTRING(C.NOME FROM 1 FOR 200) AS DESCRICAO, "
    "SUM(CASE WHEN E.TIPO = 2 THEN 0 ELSE N.LIQMES END) AS EXECU, "
    "SUM(CASE WHEN E.TIPO = 2 THEN N.LIQMES ELSE 0 END) AS LEGIS "
    "FROM DESPESA_NIVEL(:INICIO, :FIM) N "
    "INNER JOIN TABCATEC C ON C.CATEC = N.CATEC "
    "INNER JOIN DESDIS D ON D.FICHA = N.FICHA "
    "INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA "
    "WHERE C.TIPO_CAT = 'A' AND (C.CATEC STARTING WITH '3.1.' OR (C.CATEC STARTING WITH '3.3' AND C.ELEMENTO = '34')) "
    "GROUP BY C.CATEC_ORIGEM, C.NOME "
    "ORDER BY C.CATEC_ORIGEM, C.NOME");

// The period's amount of the revenue levels over the allocations whose code
// begins with :PREFIXO.
const QString kSqlReceitaPrefixo = QStringLiteral("SELECT SUM(N.MES) AS VALOR FROM RECEITA_NIVEL(:INICIO, :FIM) N "
                                                  "INNER JOIN RECDIS R ON R.FICHA = N.FICHA "
                                                  "WHERE R.CODRE STARTING WITH :PREFIXO");

// Codes beginning with 9 stay out, so this sum is still gross of the deductions. Codes beginning
// with 7 are in it, and calculaReceitaCorrenteLiquida subtracts them again as a line of their own.
const QString kSqlReceitaCorrente = QStringLiteral("SELECT SUM(N.MES) AS VALOR FROM RECEITA_NIVEL(:INICIO, :FIM) N "
                                                   "INNER JOIN RECDIS R ON R.FICHA = N.FICHA "
                                                   "WHERE R.CODRE STARTING WITH '1' OR R.CODRE STARTING WITH '7'");

// Deductions of current revenue other than the FUNDEB ones.
const QString kSqlDeducoes = QStringLiteral("SELECT SUM(M.VAREC) AS VALOR FROM RECEIT M "
                                            "INNER JOIN RECDIS R ON R.FICHA = M.FICHA "
                                            "INNER JOIN RECDIS RD ON RD.FICHA = M.FICHADEDUZ "
                                            "WHERE M.DTLAN BETWEEN :INICIO AND :FIM "
                                            "AND R.CODRE STARTING WITH '9' AND NOT (R.CODRE STARTING WITH '95') "
                                            "AND RD.CODRE STARTING WITH '1'");

// No join to the deducted revenue here, so a row counts whatever revenue it reduces. The prefix 95
// here and the NOT 95 in kSqlDeducoes split the deductions, so a row cannot enter both sums.
const QString kSqlDeducoesFundeb = QStringLiteral("SELECT SUM(M.VAREC) AS VALOR FROM RECEIT M "
                                                  "INNER JOIN RECDIS R ON R.FICHA = M.FICHA "
                                                  "WHERE M.DTLAN BETWEEN :INICIO AND :FIM "
                                                  "AND R.CODRE STARTING WITH '95'");

// Revenue whose origin code, without its points, begins with one of the
// codes bound as :C0 ... :Cn.
QString sqlReceitaOrigem(int codigos)
{
    // One condition per code: with codigos = 2 the text ends in a test on :C0, OR, a test on :C1.
    // The count must be at least 1, since 0 would leave a WHERE with nothing after it.
    QStringList condicoes;
    for (int i = 0; i < codigos; ++i)
        condicoes << QStringLiteral("REPLACE(T.CODRE_ORIGEM, '.', '') STARTING WITH :C%1").arg(i);
    // The OR chain is the whole WHERE clause and has no parentheses. A further condition joined
    // with AND would bind to the last code alone unless the chain is put in parentheses first.
    return QStringLiteral("SELECT SUM(N.MES) AS VALOR FROM RECEITA_NIVEL(:INICIO, :FIM) N "
                          "INNER JOIN RECDIS R ON R.FICHA = N.FICHA "
                          "INNER JOIN RECTAB T ON T.CODRE = R.CODRE WHERE ")
           + condicoes.join(QStringLiteral(" OR "));
}

// Written without points because sqlReceitaOrigem strips them from the stored code before
// comparing. Each entry is a prefix, so "12102901" also takes longer codes that continue it. The
// two contribution lists hold six entries each, the number passed to sqlReceitaOrigem; adding an
// entry means changing that number too.
const char* const kContribuicao2017[] = {"12102901", "12102907", "12102909", "19122902", "19145102", "19321652"};
const char* const kContribuicao2018[] = {"12100411", "12100421", "12100431", "12100422", "12100424", "12100423"};
// The two compensation lists hold four entries each and follow the same rule: their length must
// agree with the 4 passed to sqlReceitaOrigem.
const char* const kCompensacao2017[] = {"19125600", "19151900", "19221000", "19323500"};
const char* const kCompensacao2018[] = {"19900312", "19900314", "19900311", "19900313"};

// Takes the array by reference so that N is deduced from the list itself. The names built here, C0
// up to C(N-1), are the placeholders that sqlReceitaOrigem writes, so both must number from 0.
template <size_t N>
std::vector<std::pair<QString, Variant>> parametros(const char* const (&codigos)[N])
{
    std::vector<std::pair<QString, Variant>> r;
    for (size_t i = 0; i < N; ++i)
        r.emplace_back(QStringLiteral("C%1").arg(i), Variant(QString::fromLatin1(codigos[i])));
    return r;
}

// The exclusion line (0 to 5) a nature belongs to, or -1. Each nature
// belongs to one line at most: "3.1.90.94.02", whose digits also begin
// "319094", is a voluntary dismissal incentive (line 4) and counts only there.
int linhaExclusao(const QString& catec, bool comLinha1)
{
    // Compares the whole code, so "3.1.90.01.01" matches but a longer code that continues it does
    // not. This is why the caller trims the code first.
    const auto um = [&catec](std::initializer_list<const char*> codigos) {
        for (const char* c : codigos)
            if (catec == QLatin1String(c))
                return true;
        return false;
    };
    const auto inicio9 = [&catec](std::initializer_list<const char*> prefixos) {
        for (const char* p : prefixos)
            if (catec.left(9) == QLatin1String(p))
                return true;
        return false;
    };
    // With comLinha1 false these three natures match none of the later tests and end in -1, so
    // their amounts stay in the expense measured against the limit.
    if (comLinha1 && um({"3.1.90.01.02", "3.1.90.03.02", "3.1.90.05.03"}))
        return 0;
    if (um({"3.1.90.01.01", "3.1.90.03.01", "3.1.90.05.02", "3.1.90.05.01"}))
        return 1;
    if (um({"3.1.90.94.02", "3.1.91.94.02", "3.1.95.94.02", "3.1.96.94.02"}))
        return 3;
    if (QString(catec).remove(QLatin1Char('.')).startsWith(QLatin1String("319094"))
        || um({"3.1.91.94.01", "3.1.95.94.01", "3.1.96.94.01"}))
        return 2;
    if (inicio9({"3.1.90.92", "3.1.91.92", "3.1.95.92", "3.1.96.92"}))
        return 4;
    if (inicio9({"3.1.90.91", "3.1.91.91", "3.1.95.91", "3.1.96.91"}))
        return 5;
    return -1;
}

// Gives v as a percentage of base: 50 over 200 is 25. A zero base gives zero, so a period without
// revenue prints 0 instead of dividing by zero.
Decimal percentual(const Decimal& v, const Decimal& base)
{
    return base.isZero() ? Decimal() : Decimal::divide(v * Decimal::fromInt(100), base, 4);
}

// Multiplies before dividing, so the division is the only step that can round: 54 % of 840 is
// 45360 / 100 = 453.60.
Decimal fracao(const Decimal& v, int pct)
{
    return Decimal::divide(v * Decimal::fromInt(pct), Decimal::fromInt(100), 4);
}

} // namespace TdmAnexos_Pessoal_

void TdmAnexos::imprime_Anexo7() { imprimir(preparaAnexo7()); }

// The order matters. calculaPessoal clears m_pessoal and fills the expense totals, the year flags
// and the amendment transfers; calculaReceitaCorrenteLiquida reads those for the percentages and
// the adjusted revenue; the layout then copies the finished values. Swapping the first two steps
// would wipe the revenue results.
TReport& TdmAnexos::preparaAnexo7()
{
    calculaPessoal();
    calculaReceitaCorrenteLiquida();
    return montaRelatorioPessoal();
}

Decimal TdmAnexos::somaValor(const QString& sql, const std::vector<std::pair<QString, Variant>>& extras)
{
    // The SQL must return its result in a column named VALOR. The names in extras go without the
    // colon, as in PREFIXO for :PREFIXO.
    TFDQuery q;
    abreQuery(q, sql, extras);
    if (q.IsEmpty())
        return {};
    // A SUM without GROUP BY returns one row even when nothing matches, with NULL in it. That
    // NULL, rather than an empty result, is the usual sign of no movement, and it becomes zero
    // here.
    const TField& f = q.FieldByName(QStringLiteral("VALOR"));
    return f.IsNull() ? Decimal() : f.AsBCD();
}

void TdmAnexos::calculaPessoal()
{
    namespace L = TdmAnexos_Pessoal_;
    const int ano = Mexer.trimmed().toInt();
    TPessoal& p = m_pessoal;
    // Clears the totals of an earlier run. The loop below only adds, so without this a second
    // preparation would double the amounts.
    p = TPessoal();
    p.linha1 = ano < 2019;
    p.emendas = ano >= 2018;
    transfEmendasParlamentares = Decimal();

    TFieldDefs& defs = cdsAnexoVII.FieldDefs();
    // Closing and clearing come before the definitions, because the annex can be prepared again on
    // the same dataset and would otherwise add the same field names a second time.
    cdsAnexoVII.Close();
    defs.Clear();
    // Holds 1 in every row appended below, which gives the report a single group to total the
    // whole expense.
    defs.Add(QStringLiteral("GERAL"), TFieldType::ftInteger);
    defs.Add(QStringLiteral("CATEC"), TFieldType::ftString, 20);
    defs.Add(QStringLiteral("DESCRICAO"), TFieldType::ftString, 200);
    defs.Add(QStringLiteral("EXECU"), TFieldType::ftBCD, 4);
    defs.Add(QStringLiteral("LEGIS"), TFieldType::ftBCD, 4);
    defs.Add(QStringLiteral("MUNIC"), TFieldType::ftBCD, 4);
    cdsAnexoVII.CreateDataSet();
    {
        TFDQuery q;
        abreQuery(q, L::kSqlDespesa);
        for (q.First(); !q.Eof(); q.Next()) {
            const TField& fe = q.FieldByName(QStringLiteral("EXECU"));
            const TField& fl = q.FieldByName(QStringLiteral("LEGIS"));
            const Decimal exec = fe.IsNull() ? Decimal() : fe.AsBCD();
            const Decimal leg = fl.IsNull() ? Decimal() : fl.AsBCD();
            // The SQL puts an amount either in EXECU or in LEGIS, never in both, so their sum is
            // the municipality's figure without double counting.
            const Decimal munic = exec + leg;
            const QString catec = q.FieldByName(QStringLiteral("CATEC")).AsString().trimmed();
            cdsAnexoVII.AppendRecord({Variant(1), Variant(catec),
                                      Variant(q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed()),
                                      Variant(exec), Variant(leg), Variant(munic)});
            // The gross totals grow before the exclusion test, so they include the excluded
            // natures too. The net figures are taken from them after the loop.
            p.despExec += exec;
            p.despLeg += leg;
            p.despMunic += munic;
            const int linha = L::linhaExclusao(catec, p.linha1);
            if (linha < 0)
                continue;
            // The same index selects the caption in montaRelatorioPessoal, and the per-line
            // amounts and the exclusion totals grow together, so the six lines add up to the
            // printed total.
            p.anx7_Exec[linha] += exec;
            p.anx7_Leg[linha] += leg;
            p.anx7_Munic[linha] += munic;
            p.anx7_ExcExec += exec;
            p.anx7_ExcLeg += leg;
            p.anx7_ExcMunic += munic;
        }
    }
    // Takes the appended rows into the base data, so they no longer stand as pending changes; the
    // cursor then goes back to the first row for the report.
    cdsAnexoVII.MergeChangeLog();
    cdsAnexoVII.First();

    // Gross less exclusions: 1000 of expense with 120 excluded leaves 880 to compare with the
    // limit. The municipality's net is the sum of the two powers' nets.
    p.anx7_TotalExec = p.despExec - p.anx7_ExcExec;
    p.anx7_TotalLeg = p.despLeg - p.anx7_ExcLeg;
    p.anx7_TotalMunic = p.anx7_TotalExec + p.anx7_TotalLeg;
    p.anx7_totDespExec = p.anx7_TotalExec;
    p.anx7_totDespLegis = p.anx7_TotalLeg;
    p.anx7_totDespMunic = p.anx7_TotalMunic;

    // Read in every year, though calculaReceitaCorrenteLiquida uses it only when p.emendas is set.
    // The prefix keeps its point because it is compared with CODRE as stored, unlike the origin
    // codes.
    transfEmendasParlamentares = somaValor(L::kSqlReceitaPrefixo, {{QStringLiteral("PREFIXO"), Variant("1718.08")}});
}

void TdmAnexos::calculaReceitaCorrenteLiquida()
{
    namespace L = TdmAnexos_Pessoal_;
    // Chooses between the two code lists below; 2017 itself still takes the older one.
    const bool ate2017 = Mexer.trimmed().toInt() <= 2017;
    TPessoal& p = m_pessoal;
    p.anx7_recCorr = somaValor(L::kSqlReceitaCorrente);
    // Deductions are stored negative: they enter with their size.
    p.anx7_deducoes = somaValor(L::kSqlDeducoes).abs();
    p.anx7_dedFUNDEB = somaValor(L::kSqlDeducoesFundeb).abs();
    // Both parts are already positive sizes, so the total can be subtracted as it stands. Without
    // abs() the subtraction below would raise the net revenue.
    p.anx7_totDeducoes = p.anx7_deducoes + p.anx7_dedFUNDEB;

    // These amounts are already inside anx7_recCorr, whose query also takes prefix 7, so
    // subtracting them below removes what was added there.
    p.anx7_intra = somaValor(L::kSqlReceitaPrefixo, {{QStringLiteral("PREFIXO"), Variant("7")}}).abs();
    p.anx7_contribuicao =
        somaValor(L::sqlReceitaOrigem(6), ate2017 ? L::parametros(L::kContribuicao2017) : L::parametros(L::kContribuicao2018))
            .abs();
    p.anx7_compensacao =
        somaValor(L::sqlReceitaOrigem(4), ate2017 ? L::parametros(L::kCompensacao2017) : L::parametros(L::kCompensacao2018))
            .abs();
    p.anx7_totExclusoes = p.anx7_intra + p.anx7_contribuicao + p.anx7_compensacao;
    // For example, 1000 of current revenue with 100 of deductions and 60 of exclusions leaves 840.
    // The limits below are then 453.60, 50.40 and 504.00.
    p.anx7_recCorrLiq = p.anx7_recCorr - p.anx7_totDeducoes - p.anx7_totExclusoes;

    p.anx7_exec54 = L::fracao(p.anx7_recCorrLiq, 54);
    p.anx7_legis6 = L::fracao(p.anx7_recCorrLiq, 6);
    p.anx7_munic60 = L::fracao(p.anx7_recCorrLiq, 60);
    // Depends on the expense totals left by calculaPessoal. With zero net revenue the three
    // percentages are zero.
    p.anx7_percAplicExec = L::percentual(p.anx7_totDespExec, p.anx7_recCorrLiq);
    p.anx7_percAplicLegis = L::percentual(p.anx7_totDespLegis, p.anx7_recCorrLiq);
    p.anx7_percAplicMunic = L::percentual(p.anx7_totDespMunic, p.anx7_recCorrLiq);

    // In earlier years both fields keep the values of the reset, and the report does not print
    // them.
    if (p.emendas) {
        p.anx7_transfEmendasParlam = transfEmendasParlamentares;
        p.anx7_recCorrLiqAjustada = p.anx7_recCorrLiq - p.anx7_transfEmendasParlam;
    }
}

TReport& TdmAnexos::montaRelatorioPessoal()
{
    namespace L = TdmAnexos_Pessoal_;
    // Replaces and destroys the previous report, so a reference returned by an earlier call must
    // not be used after this point.
    RelAnexoVII = std::make_unique<TReport>();
    TReport& r = *RelAnexoVII;
    TClientDataSet* dados = &cdsAnexoVII;
    const TPessoal& p = m_pessoal;
    r.dataSet = dados;
    montaMoldura(r, QStringLiteral("ANEXO VII"), QStringLiteral("Demonstrativo da Despesa com Pessoal por Poder"),
                 QString());

    const TReportFont f7{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 7};
    const TReportFont f7b{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 7, .bold = true};
    const TReportFont f8{.size = 8};
    const TReportFont f8b{.size = 8, .bold = true};
    const double w = 28;
    // Three columns of 28 end at the right edge: they start at 113.3, 141.3 and 169.3. Captions
    // stay left of x0.
    const double x0 = L::kLargura - 3 * w;
    // Same order as colunas and as the arguments of linha3, so a column's heading, rows and totals
    // belong to the same power.
    const char* const campos[] = {"EXECU", "LEGIS", "MUNIC"};

    r.columnHeader.height = 6;
    r.columnHeader.addText(QStringLiteral("Despesa Total com Pessoal no Ano"), 0, 0.5, x0 - 2, 4.5, f8b);
    const char* const colunas[] = {"Executivo", "Legislativo", "Município"};
    for (int i = 0; i < 3; ++i)
        r.columnHeader.addText(QString::fromUtf8(colunas[i]), x0 + i * w, 0.5, w, 4.5, f8b, TReportAlign::Right);
    r.columnHeader.addLine(0, 5.5, L::kLargura, 0, 0.2);

    TReportGroup& gGeral = r.addGroup(QStringLiteral("GERAL"));
    gGeral.header.height = 6;
    gGeral.header.addBox(0, 0.5, L::kLargura, 5, QColor(0xE0, 0xE0, 0xE0));
    gGeral.header.addText(QStringLiteral("PESSOAL E ENCARGOS SOCIAIS"), 1, 1, x0 - 3, 4.5, f8b);
    for (int i = 0; i < 3; ++i)
        gGeral.header.addAggregate(QLatin1String(campos[i]), &gGeral, x0 + i * w, 1, w, 4.5, f7b).displayFormat =
            L::kMoeda;

    TReportBand& det = r.detail;
    det.height = 4;
    // Evaluated while the report prints, against the row the dataset then stands on. It captures
    // the pointer to the member dataset, which outlives this function.
    TReportExpression& nat = det.addExpression(
        [dados] {
            return Variant(dados->FieldByName(QStringLiteral("CATEC")).AsString() + QStringLiteral(" - ")
                           + dados->FieldByName(QStringLiteral("DESCRICAO")).AsString());
        },
        3, 0.2, x0 - 5, 3.6, f7);
    // The description can have 200 characters, more than one line of this width holds, so the text
    // wraps and the band grows with it.
    nat.wordWrap = true;
    nat.stretch = true;
    for (int i = 0; i < 3; ++i)
        det.addField(dados, QLatin1String(campos[i]), x0 + i * w, 0.2, w, 3.6, f7, TReportAlign::Right)
            .displayFormat = L::kMoeda;

    // These sums run over the rows that also fed despExec, despLeg and despMunic, so the printed
    // gross total agrees with the one the net figures start from.
    gGeral.footer.height = 7;
    gGeral.footer.addLine(0, 0.5, L::kLargura, 0, 0.2);
    gGeral.footer.addText(QStringLiteral("Total da Despesa Bruta com Pessoal"), 0, 1.5, x0 - 2, 4.5, f8b);
    for (int i = 0; i < 3; ++i)
        gGeral.footer.addAggregate(QLatin1String(campos[i]), &gGeral, x0 + i * w, 1.5, w, 4.5, f7b).displayFormat =
            L::kMoeda;

    // The summary: every value computed before the layout.
    TReportBand& s = r.summary;
    // Running vertical position, shared by reference with the helpers below: titulo, linha3 and
    // linha1 advance it, while valor leaves it alone. The order of the calls is therefore the
    // order on the page.
    double y = 5;
    // The inner lambda copies v because it runs at print time, when the reference passed in may be
    // gone.
    const auto valor = [&s](const Decimal& v, double x, double yy, double largura, const TReportFont& f) {
        s.addExpression([v] { return Variant(v); }, x, yy, largura, 4, f, TReportAlign::Right).displayFormat =
            L::kMoeda;
    };
    const auto titulo = [&](const QString& texto, const char* const (&cols)[3]) {
        s.addBox(0, y - 0.5, L::kLargura, 5.5, QColor(0xE0, 0xE0, 0xE0));
        s.addText(texto, 1, y, x0 - 3, 4.5, f8b);
        for (int i = 0; i < 3; ++i)
            s.addText(QString::fromUtf8(cols[i]), x0 + i * w, y, w, 4.5, f8b, TReportAlign::Right);
        y += 5.5;
    };
    const auto linha3 = [&](const QString& rotulo, const Decimal& e, const Decimal& l, const Decimal& m,
                            const TReportFont& f) {
        s.addText(rotulo, 1, y, x0 - 3, 4, f).wordWrap = true;
        valor(e, x0, y, w, f);
        valor(l, x0 + w, y, w, f);
        valor(m, x0 + 2 * w, y, w, f);
        y += 4.5;
    };
    // Places one amount under the last column. The indent is taken off the caption's width as
    // well, so captions end at 167.3 whatever recuo is.
    const auto linha1 = [&](const QString& rotulo, const Decimal& v, const TReportFont& f, double recuo = 1) {
        s.addText(rotulo, recuo, y, x0 + 2 * w - recuo - 2, 4, f);
        valor(v, x0 + 2 * w, y, w, f);
        y += 4.5;
    };

    titulo(QStringLiteral("Exclusões da Despesa Total com Pessoal"), colunas);
    // The positions are the return values of linhaExclusao, 0 to 5. Reordering one without the
    // other would print amounts under the wrong caption.
    const char* const exclusoes[] = {
        "( - ) Aposentadorias e Pensões Custeadas com Recursos da Fonte Tesouro",
        "( - ) Inativos e Pensionistas com Fonte de Custeio Própria",
        "( - ) Indenização por Demissão de Servidores ou Empregados",
        "( - ) Incentivos a Demissão Voluntária",
        "( - ) Despesa de Exercícios Anteriores",
        "( - ) Sentenças Judiciais Anteriores",
    };
    for (int i = 0; i < 6; ++i) {
        // From 2019 line 1 is no exclusion: neither caption nor values.
        if (i == 0 && !p.linha1)
            continue;
        linha3(QString::fromUtf8(exclusoes[i]), p.anx7_Exec[i], p.anx7_Leg[i], p.anx7_Munic[i], f8);
    }
    linha3(QStringLiteral("Total das Exclusões"), p.anx7_ExcExec, p.anx7_ExcLeg, p.anx7_ExcMunic, f8b);
    linha3(QStringLiteral("Total da Despesa com Pessoal para Fins de apuração de Limite"), p.anx7_TotalExec,
           p.anx7_TotalLeg, p.anx7_TotalMunic, f8b);

    y += 4;
    s.addLine(0, y - 1, L::kLargura, 0, 0.2);
    linha1(QStringLiteral("Receita Corrente do Município"), p.anx7_recCorr, f8b);
    linha1(QStringLiteral("(-) Total de Deduções"), p.anx7_totDeducoes, f8b);
    linha1(QStringLiteral("(-) Deduções da Receita Corrente (Exceto FUNDEB)"), p.anx7_deducoes, f8, 4);
    linha1(QStringLiteral("(-) Deduções de Receita para formação do FUNDEB"), p.anx7_dedFUNDEB, f8, 4);
    linha1(QStringLiteral("(-) Total de Exclusões"), p.anx7_totExclusoes, f8b);
    linha1(QStringLiteral("Receitas Corrente Intraorçamentária"), p.anx7_intra, f8, 4);
    linha1(QStringLiteral("Contribuição dos Servidores para o Sistema Próprio de Previdência"), p.anx7_contribuicao,
           f8, 4);
    linha1(QStringLiteral("Compensação entre Regimes de Previdência"), p.anx7_compensacao, f8, 4);
    // The bold line marks the last revenue figure of the block: the adjusted one when the
    // amendment transfers are shown, otherwise the net revenue itself.
    if (p.emendas) {
        linha1(QStringLiteral("(=) Receita Corrente Líquida do Município"), p.anx7_recCorrLiq, f8);
        linha1(QStringLiteral("(-) Transferências Advindas de Emendas Parlamentares (art. 166, §13 da CF)"),
               p.anx7_transfEmendasParlam, f8);
        linha1(QStringLiteral("(=) Receita Corrente Líquida Ajustada"), p.anx7_recCorrLiqAjustada, f8b);
    } else {
        linha1(QStringLiteral("(=) Receita Corrente Líquida do Município (Receita Base de Cálculo)"), p.anx7_recCorrLiq,
               f8b);
    }

    y += 4;
    // Stand in for the column headings of this block. The percentages are plain text and must
    // follow the 54, 6 and 60 used in calculaReceitaCorrenteLiquida.
    const char* const limites[] = {"Executivo (54%)", "Legislativo (6%)", "Município (60%)"};
    titulo(QStringLiteral("Cálculo do Percentual Aplicado da Despesa com Pessoal por Poder"), limites);
    linha3(QStringLiteral("Permitido pela Lei Complementar 101/2000"), p.anx7_exec54, p.anx7_legis6, p.anx7_munic60,
           f8);
    linha3(QStringLiteral("Total da Despesa com Pessoal"), p.anx7_totDespExec, p.anx7_totDespLegis,
           p.anx7_totDespMunic, f8);
    s.addText(QStringLiteral("% Aplicado"), 1, y, x0 - 3, 4, f8b);
    const Decimal percs[] = {p.anx7_percAplicExec, p.anx7_percAplicLegis, p.anx7_percAplicMunic};
    for (int i = 0; i < 3; ++i) {
        // Formatted to text here, since the sign has to follow the number: 45.5 becomes a
        // two-decimal figure with % attached.
        const QString texto = Regional::FormatDecimal(L::kMoeda, percs[i]) + QLatin1Char('%');
        s.addText(texto, x0 + i * w, y, w, 4, f8b, TReportAlign::Right);
    }
    y += 4.5;

    y += 8;
    y += montaAssinaturas(s, y);
    // Set last, because the height is known only after the signatures have added theirs to y.
    s.height = y + 2;
    return r;
}

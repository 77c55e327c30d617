// Annex VIII: the FUNDEB revenue of the period with the earlier years' money
// spent in it, less (from 2020) what was returned to the source accounts,
// against the application in basic education and in the teaching staff.
#include "annexes/TdmAnexos.h"

#include "core/FuncoesBD.h"
#include "core/TDM.h"
#include "platform/report/TReport.h"
#include "platform/text/Regional.h"

#include <span>
#include <tuple>

namespace TdmAnexos_Fundeb_ {

// The code is written with its points because somaPorCodigo compares it whole with the start of
// the revenue key: 10 characters up to 2017, as in 1724.01.00, and 11 from 2018, as in
// 1758.01.1.1. A code of another length would never match.
struct TLinha {
    const char* codigo;
    const char* nome;
};

// Kept apart because the 2018 table and the later one use the same name under different codes.
const char kComplementacao[] =
    "Transferências de Recursos da Complementação da União ao Fundo de Manutenção e Desenvolvimento da Educação "
    "Básica e de Valorização dos Profissionais da Educação – FUNDEB - Principal";

const TLinha kAte2017[] = {
    {"1724.01.00", "Transferências de Recursos do Fundo de Manutenção e Desenvolvimento da Educação Básica e de "
                   "Valorização dos Profissionais da Educação - FUNDEB"},
    {"1724.02.00", "Transferências de Recursos da Complementação do Fundo de Manutenção e Desenvolvimento da "
                   "Educação Básica e de Valorização dos Profissionais da Educação - FUNDEB"},
    {"1325.01.02", "Receitas de  Remuneração de Depósitos Bancários de Recursos Vinculados - FUNDEB (Art. 20, Lei "
                   "no. 11.494/07)"},
};
const char kPrincipal[] = "Transferências de Recursos do Fundo de Manutenção e Desenvolvimento da Educação Básica e "
                          "de Valorização dos Profissionais da Educação – FUNDEB - Principal";
const TLinha k2018[] = {
    {"1758.01.1.1", kPrincipal},
    {"1758.01.2.1", kComplementacao},
    {"1321.00.1.1", "Remuneração de Depósitos Bancários - Principal"},
    {"1321.00.5.1", "Juros de Títulos de Renda - Principal"},
};
// Differs from the 2018 table only in the second code, 1718.09.1.1 in place of 1758.01.2.1. The
// filter of the same years changes in the same position.
const TLinha kDesde2019[] = {
    {"1758.01.1.1", kPrincipal},
    {"1718.09.1.1", kComplementacao},
    {"1321.00.1.1", "Remuneração de Depósitos Bancários - Principal"},
    {"1321.00.5.1", "Juros de Títulos de Renda - Principal"},
};

// The FUNDEB codes of the exercise, eight digits without points.
const char* const kFiltroAte2017[] = {"17240100", "17240200", "13250102"};
// Each filter holds the codes of its table without the points: 1758.01.1.1 becomes 17580111. A
// code added to one and not to the other either brings rows that find no line or leaves a line at
// zero.
const char* const kFiltro2018[] = {"17580111", "17580121", "13210011", "13210051"};
const char* const kFiltroDesde2019[] = {"17580111", "17180911", "13210011", "13210051"};

// Years before 2016 have no lines, and neither has 0, which is what a year that is not a number
// becomes. The spans point to constant arrays of static duration, so they may be kept after the
// call.
std::span<const TLinha> linhasDoAno(int ano)
{
    if (ano < 2016)
        return {};
    if (ano <= 2017)
        return kAte2017;
    if (ano == 2018)
        return k2018;
    return kDesde2019;
}

// Must split the years exactly as linhasDoAno does, because the computation takes the lines from
// one and the query's codes from the other.
std::span<const char* const> filtroDoAno(int ano)
{
    if (ano < 2016)
        return {};
    if (ano <= 2017)
        return kFiltroAte2017;
    if (ano == 2018)
        return kFiltro2018;
    return kFiltroDesde2019;
}

// The codes go as bound values C0, C1, ...; only their count shapes the text.
QString sqlReceita(qsizetype codigos)
{
    // Three codes give ":C0, :C1, :C2". calculaFundeb numbers its values the same way, from 0, and
    // the two have to stay in step.
    QStringList marcas;
    for (qsizetype i = 0; i < codigos; ++i)
        marcas << QStringLiteral(":C%1").arg(i);
    const QString lista = marcas.join(QStringLiteral(", "));
    // The list appears twice, and arg replaces both %1 at once. A row enters by the first eight
    // digits of its own origin code or of the deduction code linked to it. LPAD lets a source
    // stored as 1 match 01.
    return QStringLiteral(
               "SELECT 1 AS GERAL, SUBSTRING(T.CODRE_ORIGEM FROM 1 FOR 25) AS CODRE, "
               "SUBSTRING(N.NOME7 FROM 1 FOR 60) AS NOMRE, "
               "CASE WHEN N.N7 STARTING WITH '95' THEN '' ELSE SUBSTRING(D.CODRE FROM 1 FOR 13) END AS DED, "
               "SUM(COALESCE(N.MES, 0)) AS RECEITA "
               "FROM RECEITA_NIVEL(:INICIO, :FIM) N "
               "INNER JOIN RECDIS R ON R.FICHA = N.FICHA "
               "INNER JOIN RECTAB T ON T.CODRE = R.CODRE "
               "LEFT JOIN RECORC_DEDUCOES D ON D.CODRE_REF = R.CODRE "
               "WHERE R.VINGRUPO IN ('018', '019') AND LPAD(R.FONCODIGO, 2, '0') = '01' "
               "AND (SUBSTRING(REPLACE(T.CODRE_ORIGEM, '.', '') FROM 1 FOR 8) IN (%1) "
               "OR SUBSTRING(REPLACE(D.CODRE, '.', '') FROM 1 FOR 8) IN (%1)) "
               "GROUP BY 1, 2, 3, 4")
        .arg(lista);
}

// Paid in the period: earlier years' money (source 02), basic education
// (groups 018 and 019) and the teaching staff (group 018).
const QString kSqlAplicacao = QStringLiteral(
    "SELECT "
    "SUM(CASE WHEN LPAD(D.FONCODIGO, 2, '0') = '02' THEN COALESCE(N.PAGOMES, 0) ELSE 0 END) AS NAOAPLICADO, "
    "SUM(COALESCE(N.PAGOMES, 0)) AS BASICA, "
    "SUM(CASE WHEN D.VINGRUPO = '018' THEN COALESCE(N.PAGOMES, 0) ELSE 0 END) AS MAGISTERIO "
    "FROM DESPESA_NIVEL(:INICIO, :FIM) N "
    "INNER JOIN DESDIS D ON D.FICHA = N.FICHA "
    "WHERE D.VINGRUPO IN ('018', '019')");

const QString kArquivo = QStringLiteral("GAVROPARAM.ini");
const QString kMoeda = QStringLiteral("#,0.00;-#,0.00");
constexpr double kLargura = 210.0 - 2 * 6.35;

// An aggregate without GROUP BY returns one row even when nothing matches, but its sums are then
// NULL. Both that and an empty dataset become zero, so the totals need no tests of their own.
Decimal campo(TDataSet& ds, const char* nome)
{
    if (ds.IsEmpty())
        return {};
    ds.First();
    const TField& f = ds.FieldByName(QLatin1String(nome));
    return f.IsNull() ? Decimal() : f.AsBCD();
}

// Multiplies before dividing, so that the quotient is rounded only once, to four decimals: 630
// over 1050 gives 60. A zero base yields zero instead of a division by zero.
Decimal percentual(const Decimal& v, const Decimal& base)
{
    return base.isZero() ? Decimal() : Decimal::divide(v * Decimal::fromInt(100), base, 4);
}

} // namespace TdmAnexos_Fundeb_

// Gives an empty text when there is no main data module, which gravaTotaisFundeb rejects because
// it does not convert to a number.
QString TdmAnexos::getCodigoUsuario() const
{
    return DM ? DM->getKWIM_NumeroUsuario() : QString();
}

void TdmAnexos::imprime_Anexo8() { imprimir(preparaAnexo8()); }

// The computation fills m_fundeb, which both the storing and the layout read, so it has to run
// first. Every call recomputes and stores again.
TReport& TdmAnexos::preparaAnexo8()
{
    calculaFundeb();
    // Once per computation, before anything lays out: the next exercise's
    // module reads these.
    gravaTotaisFundeb();
    return montaRelatorioFundeb();
}

// Builds the revenue lines and their dataset, reads the payments, then derives the totals. The
// last part needs both earlier ones: A joins the revenue lines with the earlier years' money taken
// from the payments query.
void TdmAnexos::calculaFundeb()
{
    namespace L = TdmAnexos_Fundeb_;
    // Text that is not a number gives 0. The annex then has no revenue lines, but the payments are
    // still read and the rules for the years before 2020 apply.
    const int ano = Mexer.trimmed().toInt();

    // 1-3. The lines of the exercise, each taking the revenue rows of its key.
    std::vector<TLinhaCodigo> linhas;
    // Lines start at zero and come from the table, not from the query, so a code without revenue
    // in the period still prints.
    for (const L::TLinha& l : L::linhasDoAno(ano))
        linhas.push_back({QString::fromUtf8(l.codigo), Decimal()});
    const std::span<const char* const> filtro = L::filtroDoAno(ano);
    // Years without codes skip the query, since an empty list would leave IN () in the statement.
    // Their lines are empty too, so nothing is lost.
    if (!filtro.empty()) {
        std::vector<std::pair<QString, Variant>> codigos;
        for (size_t i = 0; i < filtro.size(); ++i)
            codigos.emplace_back(QStringLiteral("C%1").arg(i), Variant(QString::fromLatin1(filtro[i])));
        TFDQuery receitas;
        abreQuery(receitas, L::sqlReceita(qsizetype(filtro.size())), codigos);
        // The query filters on eight digits without points, but the match here is on the dotted
        // code. DED takes the place of CODRE when it is filled, which lets a deduction row reach
        // the line of its own code.
        somaPorCodigo(linhas, receitas, QStringLiteral("CODRE"), QStringLiteral("RECEITA"));
    }

    TFieldDefs& defs = cdsAnexoVIII.FieldDefs();
    cdsAnexoVIII.Close();
    defs.Clear();
    defs.Add(QStringLiteral("GERAL"), TFieldType::ftInteger);
    defs.Add(QStringLiteral("codre"), TFieldType::ftString, 25);
    // Wide enough for the long names of the constant tables, which are what is printed. The NOMRE
    // of the query, cut to 60 characters, is not used.
    defs.Add(QStringLiteral("nomre"), TFieldType::ftString, 250);
    defs.Add(QStringLiteral("receita"), TFieldType::ftBCD, 4);
    cdsAnexoVIII.CreateDataSet();
    // Must stay before the loop, which adds each line to receitas; otherwise a second printing
    // would accumulate on the first.
    m_fundeb = TTotaisFundeb();
    const std::span<const L::TLinha> tabela = L::linhasDoAno(ano);
    // Entry i of linhas was made from entry i of the same table, and the name is fetched by that
    // position. Sorting or removing lines in between would put names beside the wrong values.
    for (size_t i = 0; i < linhas.size(); ++i) {
        cdsAnexoVIII.AppendRecord({Variant(qint64(1)), Variant(linhas[i].codigo),
                                   Variant(QString::fromUtf8(tabela[i].nome)), Variant(linhas[i].valor)});
        m_fundeb.receitas += linhas[i].valor;
    }
    cdsAnexoVIII.MergeChangeLog();
    cdsAnexoVIII.First();

    // 4. What was paid from the FUNDEB accounts.
    {
        TFDQuery q;
        // The three sums overlap and must not be added together: 100 paid in group 018 from source
        // 02 counts in NAOAPLICADO, BASICA and MAGISTERIO alike.
        abreQuery(q, L::kSqlAplicacao);
        recNAplicFUNDEB = L::campo(q, "NAOAPLICADO");
        AplicEducacaoBasica = L::campo(q, "BASICA");
        totalAplicFUNDEB = L::campo(q, "MAGISTERIO");
    }

    // The totals, A and B, and the base R of the minimum.
    TTotaisFundeb& t = m_fundeb;
    t.recNAplFundeb = recNAplicFUNDEB;
    // With 1000 of revenue and 100 of earlier money, A is 1100; a return of 50 leaves recTotal at
    // 1050. In 2019 the base is A and the minimum 660; in 2020 the base is 1050 and the minimum
    // 630.
    t.somaFinal = t.receitas + t.recNAplFundeb;
    t.devolucaoFUNDEB = devolucaoRecursosFUNDEB;
    t.recTotal = t.somaFinal - t.devolucaoFUNDEB;
    // True from 2020, the same year in which recBase changes to A - B. The two conditions belong
    // together: the report shows the subtraction exactly when the base uses it.
    t.comDevolucao = ano > 2019;
    t.aplicBasica = AplicEducacaoBasica;
    t.recBase = ano < 2020 ? t.somaFinal : t.recTotal;
    // The minimum is 60 hundredths of the base up to 2020 and 70 hundredths from 2021.
    t.vlrLegalMin = t.recBase * (ano < 2021 ? Decimal(60, 2) : Decimal(70, 2));
    t.totalAplic = totalAplicFUNDEB;
    // The base over itself: 100, or zero when there is no base, in which case the other two
    // percentages are zero as well.
    t.percRecTotal = L::percentual(t.recBase, t.recBase);
    t.percVlrLegalMin = L::percentual(t.vlrLegalMin, t.recBase);
    t.percTotalAplic = L::percentual(t.totalAplic, t.recBase);
}

// Reads m_fundeb, so it belongs after calculaFundeb. Without a data module or a numeric user it
// returns without storing anything, and the report is still built.
void TdmAnexos::gravaTotaisFundeb()
{
    namespace L = TdmAnexos_Fundeb_;
    if (!DM)
        return;
    // The flag tells a user number of 0 from text that could not be converted, since toInt gives 0
    // for both.
    bool numero = false;
    const int usuario = getCodigoUsuario().trimmed().toInt(&numero);
    if (!numero)
        return;
    // A failed write is silent: the annex prints regardless.
    Grava_IniDB(usuario, L::kArquivo, QStringLiteral("ANEXO8"), QStringLiteral("RECEITA_FUNDEB"),
                Regional::DecimalToStr(m_fundeb.recTotal));
    // What is stored is aplicBasica, the payments of both groups, and not the smaller total of the
    // teaching staff.
    Grava_IniDB(usuario, L::kArquivo, QStringLiteral("ANEXO8"), QStringLiteral("APLICACAO_FUNDEB_IMPOSTOS"),
                Regional::DecimalToStr(m_fundeb.aplicBasica));
}

// Lays out the three blocks from the values already computed. The revenue lines are read from
// cdsAnexoVIII during printing, while the totals are captured now, so a later change to m_fundeb
// does not reach this report.
TReport& TdmAnexos::montaRelatorioFundeb()
{
    namespace L = TdmAnexos_Fundeb_;
    RelAnexoVIII = std::make_unique<TReport>();
    TReport& r = *RelAnexoVIII;
    TClientDataSet* dados = &cdsAnexoVIII;
    const TTotaisFundeb t = m_fundeb;
    r.dataSet = dados;
    montaMoldura(r, QStringLiteral("ANEXO VIII"),
                 QStringLiteral("Fundo de Manutenção e Desenvolvimento da Educação Básica e de Valorização dos "
                                "Profissionais da Educação - FUNDEB"),
                 QString());

    const TReportFont f7{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 7};
    const TReportFont f8{.size = 8};
    const TReportFont f8b{.size = 8, .bold = true};
    const QColor cinza(0xE0, 0xE0, 0xE0);
    const double xValor = L::kLargura - 32;

    r.columnHeader.height = 12;
    r.columnHeader.addBox(0, 0.5, L::kLargura, 5, cinza);
    r.columnHeader.addText(QStringLiteral("I - Recursos"), 1, 1, 100, 4.5, f8b);
    r.columnHeader.addText(QStringLiteral("Natureza da Receita"), 0, 6.5, 100, 4.5, f8b);
    r.columnHeader.addText(QStringLiteral("Valor"), xValor, 6.5, 32, 4.5, f8b, TReportAlign::Right);
    r.columnHeader.addLine(0, 11.5, L::kLargura, 0, 0.2);

    // GERAL is 1 on every row, so there is a single group, and its footer with the totals comes
    // once, after the last revenue line.
    TReportGroup& gGeral = r.addGroup(QStringLiteral("GERAL"));

    TReportBand& det = r.detail;
    det.height = 4;
    det.addField(dados, QStringLiteral("codre"), 1, 0.2, 18, 3.6, f7);
    det.addText(QStringLiteral("-"), 19, 0.2, 3, 3.6, f7);
    TReportField& nome = det.addField(dados, QStringLiteral("nomre"), 22, 0.2, xValor - 24, 3.6, f7);
    nome.wordWrap = true;
    nome.stretch = true;
    det.addField(dados, QStringLiteral("receita"), xValor, 0.2, 32, 3.6, f7, TReportAlign::Right).displayFormat =
        L::kMoeda;

    // The revenue block: every value as computed before the layout.
    TReportBand& rod = gGeral.footer;
    // The lambda below holds y by reference and moves it down after each row, so the order of the
    // calls is the order on the page.
    double y = 1;
    rod.addLine(0, 0.5, L::kLargura, 0, 0.2);
    // Captures the surroundings by reference and may only be used inside this method. The inner
    // expression runs at print time and therefore takes its amount by value.
    const auto linha = [&](TReportBand& b, const QString& rotulo, const Decimal& v, const TReportFont& f) {
        // The devolution's caption takes two lines.
        const bool longo = rotulo.size() > 100;
        TReportText& txt = b.addText(rotulo, 1, y, xValor - 3, longo ? 8 : 4.5, f);
        txt.wordWrap = true;
        b.addExpression([v] { return Variant(v); }, xValor, y, 32, 4.5, f, TReportAlign::Right).displayFormat =
            L::kMoeda;
        y += longo ? 8.5 : 5;
    };
    linha(rod, QStringLiteral("Recursos não aplicados no exercício anterior (art. 21, § 2º, da lei 11.494/07)"),
          t.recNAplFundeb, f8);
    linha(rod, QStringLiteral("Total (A)"), t.somaFinal, f8b);
    if (t.comDevolucao) {
        // The no-break space ties the (B) to the end of the caption, so that wrapping does not
        // leave the letter alone on a line. The caption is over 100 characters and gets the double
        // height.
        linha(rod,
              QStringLiteral("Devolução de recursos do FUNDEB, recebidos em atraso, para as contas de origem dos "
                             "recursos. (Consulta 1.047.710)")
                  + QChar(0x00A0) + QStringLiteral("(B)"),
              t.devolucaoFUNDEB, f8);
        linha(rod, QStringLiteral("Receita Total (A - B)"), t.recTotal, f8b);
    }
    // Set after the rows, because the block is two rows taller from 2020.
    rod.height = y + 1;

    // The application and the manager.
    TReportBand& s = r.summary;
    // y starts again for the summary band, whose positions are counted from its own top.
    y = 4;
    s.addBox(0, y - 0.5, L::kLargura, 5.5, cinza);
    s.addText(QStringLiteral("II - Aplicação da Educação Básica"), 1, y, 120, 4.5, f8b);
    s.addExpression([v = t.aplicBasica] { return Variant(v); }, xValor, y, 32, 4.5, f8b, TReportAlign::Right)
        .displayFormat = L::kMoeda;
    y += 9;
    s.addBox(0, y - 0.5, L::kLargura, 5.5, cinza);
    s.addText(QStringLiteral("III - Gastos Com Profissionais do Magistério da Educação Básica em Efetivo Exercício"), 1,
              y, 170, 4.5, f8b);
    y += 6.5;
    const double xPerc = xValor - 40;
    s.addText(QStringLiteral("Descrição"), 1, y, 100, 4.5, f8b);
    s.addText(QStringLiteral("Percentual"), xPerc, y, 36, 4.5, f8b, TReportAlign::Right);
    s.addText(QStringLiteral("Valor"), xValor, y, 32, 4.5, f8b, TReportAlign::Right);
    y += 5;
    // The first row shows the base of the minimum, which is A before 2020 and A - B from then on,
    // so the percentages always refer to the amount printed above them.
    const std::tuple<QString, Decimal, Decimal> quadro[] = {
        {QStringLiteral("Receita total do FUNDEB"), t.percRecTotal, t.recBase},
        {QStringLiteral("Valor legal mínimo"), t.percVlrLegalMin, t.vlrLegalMin},
        {QStringLiteral("Total aplicado "), t.percTotalAplic, t.totalAplic},
    };
    for (const auto& [rotulo, perc, valor] : quadro) {
        s.addText(rotulo, 1, y, 100, 4.5, f8);
        // Percentages use the money mask and so show two decimals. The sign is a separate text at
        // xPerc + 32.5, just right of the 32 mm number, which keeps the digits aligned.
        s.addExpression([p = perc] { return Variant(p); }, xPerc, y, 32, 4.5, f8, TReportAlign::Right)
            .displayFormat = L::kMoeda;
        s.addText(QStringLiteral("%"), xPerc + 32.5, y, 4, 4.5, f8);
        s.addExpression([v = valor] { return Variant(v); }, xValor, y, 32, 4.5, f8, TReportAlign::Right)
            .displayFormat = L::kMoeda;
        y += 5;
    }
    y += 5;
    s.addBox(0, y - 0.5, L::kLargura, 5.5, cinza);
    s.addText(QStringLiteral("Gestor(a) do Fundeb"), 1, y, 100, 4.5, f8b);
    y += 6.5;
    // The manager's data come from the gestor member as filled in before printing. Their texts go
    // into the report here, so later changes need a new preparation, and a blank field leaves its
    // label standing.
    const std::pair<const char*, QString> gestorLinhas[] = {
        {"Nome:", gestor.nome},         {"CPF:", gestor.cpf},           {"Cargo:", gestor.cargo},
        {"Endereço:", gestor.endereco}, {"Telefone:", gestor.telefone},
    };
    for (const auto& [rotulo, v] : gestorLinhas) {
        s.addText(QString::fromUtf8(rotulo), 1, y, 20, 4.5, f8b);
        s.addText(v, 22, y, L::kLargura - 22, 4.5, f8);
        y += 5;
    }
    y += 6;
    // The signatures go below the last row and return the height they took; the band's height is
    // set from the final y so that it encloses them.
    y += montaAssinaturas(s, y);
    s.height = y + 2;
    return r;
}

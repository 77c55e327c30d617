/*
 * Builds the printable definition of each annex report, II to VIII: a heading plus a list of
 * quadros, each with captions, value columns, a column grid and row styling rules. relatorio()
 * hands the shared engine a callback that turns an index into one of the anexo functions and calls
 * it with the module's year. Those functions take ready grids and small caption helpers, fill
 * local quadros and copy them into d.quadros, so a setting must be made before that copy to reach
 * the report. Differences of 2022 are tests on the year inside the same functions. Captions,
 * columns and grid cells of a quadro are separate lists matched by position, so they have to
 * change together.
 */
#include "annexes/2021/TRelatoriosAnexos2021.h"

#include "annexes/engine/MontaRelatorios.h"
#include "platform/report/TReport.h"

namespace TRelatoriosAnexos2021_ {

using Al = TReportAlign;
using Sb = TSombraAnexo;
using Tipo = TColunaAnexo::Tipo;
using Q = TQuadroRelatorioAnexo;

using namespace MontaRelatorios;

// The 2021 quadros print their titles in the quadro's own size.
Q quadro(const char* codigo, const char* nome, const char* titulo, std::vector<TLegendaAnexo> leg,
         std::vector<TColunaAnexo> cols, const TGradeAnexo& grade, double tamanho)
{
    // The qualified name is needed: inside this namespace a plain quadro() finds this very
    // function first and would call itself without end.
    Q q = MontaRelatorios::quadro(codigo, nome, titulo, std::move(leg), std::move(cols), grade, tamanho);
    // Set after the shared builder has run, so it replaces the title size left there. A caller
    // that wants another size sets it on the result, as annex III does for its quadro III.
    q.tamanhoTitulo = tamanho;
    return q;
}

// The grids of the 2021 layouts that the shared ones do not cover, in mm
// from the left margin.
const TGradeAnexo& gradeResumo()
{
    // Description, percentage, amount.
    static const TGradeAnexo g{{{2.4, 140.5}, {144.1, 161.2}, {164.0, 195.8}}, {142.3, 161.9}};
    // The first list holds each cell's start and end, the second one position in each gap between
    // neighbours: 142.3 lies between 140.5 and 144.1, and 161.9 between 161.2 and 164.0.
    return g;
}

// Five cells for the programme tables of annexes III and V before 2022: the description, the paid
// value, the two kinds of payables and the total.
const TGradeAnexo& gradeProgramas()
{
    // A function-local static is built on the first call and lives until the program ends, so
    // callers may keep the reference.
    static const TGradeAnexo g{{{2.4, 95.8}, {97.2, 117.0}, {118.4, 148.3}, {149.7, 174.8}, {176.5, 196.0}},
                               {96.4, 117.7, 148.9, 175.6}};
    return g;
}

// The description and six value columns in two groups of three. Quadros II_A, II_B and II_C of
// annex VIII share it, which keeps their columns lined up when they print one under the other;
// moving an edge moves all three.
const TGradeAnexo& gradeFundeb()
{
    // Most separators are the middle of their gap: between 115.5 and 116.0 it is 115.75, between
    // 136.3 and 136.8 it is 136.55. Keep that when an edge changes.
    static const TGradeAnexo g{
        {{2.4, 73.6}, {74.9, 95.3}, {95.7, 115.5}, {116.0, 136.3}, {136.8, 156.0}, {156.5, 175.8}, {176.3, 195.9}},
        {74.3, 95.5, 115.75, 136.55, 156.25, 176.05}};
    return g;
}

// Used by quadros III, V and VI of annex VIII. The amount comes before the percentage, the reverse
// of gradeResumo, so the two cannot be exchanged without swapping columns and captions.
const TGradeAnexo& gradeIndicador()
{
    // Description, amount, percentage.
    static const TGradeAnexo g{{{2.4, 149.5}, {151.6, 174.3}, {175.3, 196.4}}, {150.5, 174.8}};
    return g;
}

// Quadro IV of annex VIII: description, amount, percentage and the maximum allowed.
const TGradeAnexo& gradeNaoAplicado()
{
    static const TGradeAnexo g{{{2.4, 105.4}, {107.6, 130.4}, {131.8, 153.0}, {154.9, 196.4}}, {106.5, 131.1, 154.0}};
    return g;
}

// Quadro VII of annex VIII: description, the two FUNDEB sources and their total.
const TGradeAnexo& gradeSuperavit()
{
    static const TGradeAnexo g{{{2.4, 93.2}, {94.0, 135.7}, {136.4, 174.5}, {175.8, 196.6}}, {93.6, 136.05, 175.15}};
    return g;
}

// Quadro IX of annex VIII: bank account, source of funds, opening and closing balance. The first
// two cells hold text, the last two amounts.
const TGradeAnexo& gradeCaixa()
{
    static const TGradeAnexo g{{{2.4, 96.4}, {98.7, 130.7}, {132.8, 164.3}, {166.1, 196.6}}, {97.55, 131.75, 165.2}};
    return g;
}

// Quadro I of annexes III and V from 2022: description and paid value only.
const TGradeAnexo& gradePago()
{
    // The captions in quadroProgramas repeat these edges by hand (2.4 to 161.2, and from 163.2),
    // so a change here has to be made there too.
    static const TGradeAnexo g{{{2.4, 161.2}, {163.2, 196.0}}, {161.9}};
    return g;
}

// The summaries of annexes II and IV: totals centred.
void regrasResumo(Q& q)
{
    // Both members are assigned, not extended, and a rebuilt quadro starts without them. Call this
    // after the last assignment to the quadro, since annexes II and IV may replace quadro II as a
    // whole for 2022.
    q.regras = {R({0}, Al::Left, Al::Center, true, Sb::I), R({2}, Al::Left, Al::Right, true, Sb::I)};
    q.senao = senao();
}

// One caption per cell of gradeProgramas, in the same order, the description included.
const std::vector<TLegendaAnexo> legendasProgramas()
{
    return legendas({"FUNÇÃO / SUBFUNÇÃO / PROGRAMA", "VALOR PAGO", "RESTOS A PAGAR NÃO PROCESSADO",
                     "RESTOS A PAGAR PROCESSADO", "TOTAL"});
}

// Decoded as UTF-8 because captions carry accents, as in "Exercício Atual". No span is given, so
// the caption keeps the default one, unlike those made by sobre().
TLegendaAnexo aEsquerda(const char* texto)
{
    return {QString::fromUtf8(texto), 0, Al::Left};
}

// A caption centred over the span the year's layout gives it.
TLegendaAnexo sobre(const char* texto, double de, double ate)
{
    // The span is in the grid's millimetres: 135.5 to 157.6 puts the middle of the text at 146.55.
    return {QString::fromUtf8(texto), 0, Al::Center, de, ate};
}

// Two quadros: the revenue, and a summary of what was applied. The year decides the law cited in
// the heading and the whole layout of the summary.
TDefinicaoRelatorioAnexo anexoII(int ano)
{
    auto d = cabecalho("II", "ANEXO II",
                       "Demonstrativo das Receitas e Despesas com Manutenção e Desenvolvimento do Ensino",
                       ano >= 2022 ? "Art.212 da C.F; Emenda Constitucional nº 53/06, leis nº 9.394/96 e 14.113/2020"
                                   : "(Art.212 da C.F; Emenda Constitucional nº 53/06, leis nº 9.394/96 e 11.494/07)");
    Q q1 = quadro("I", "ppSubAnxII_QdI", "", legendas({"Receitas", "Valor"}), colunas({"VALOR"}), TGradeAnexo::A(),
                  9);
    regrasReceita(q1);
    // The summary as 2021 prints it. From 2022 the object is replaced below, so a setting added
    // here reaches the earlier layout only.
    Q q2 = quadro("II", "ppSubAnxII_QdII", "",
                  {aEsquerda("Total"), {QStringLiteral("Percentual")}, {QStringLiteral("Valor")}},
                  colunas({"PERCENTUAL%", "VALOR"}), gradeResumo(), 9);
    // Captions, columns and grid switch order together. With only the columns swapped, amounts
    // would print under "Percentual" and percentages under "Valor".
    if (ano >= 2022) {
        // The value before the percentage, under a centred heading and its rule.
        q2 = quadro("II", "ppSubAnxII_QdII", "Resumo da Aplicação na Manutenção e Desenvolvimento do Ensino ",
                    {{QStringLiteral("Exercício Atual")}, sobre("Valor", 135.5, 157.6),
                     sobre("Percentual", 170.4, 190.2)},
                    colunas({"VALOR", "PERCENTUAL%"}), TGradeAnexo::B_II(), 9);
        q2.tamanhoTitulo = 9;
        q2.posicaoTitulo = Q::Titulo::CentroComRegua;
        q2.alturaLegenda = 5.4;
        q2.alturaSumario = 3.4;
    }
    // Stands after the year's branch so that both layouts get the rules.
    regrasResumo(q2);
    // The quadros are copied here, in printing order; a later change to q1 or q2 would not show in
    // the report.
    d.quadros = {q1, q2};
    return d;
}

// Quadro I of annexes III and V: from 2022 the paid column only.
Q quadroProgramas(const char* nome, const char* titulo, int ano)
{
    // Captions, columns and grid shrink together, from a description and four values (five cells)
    // to a description and one value (two cells). No row rules are set here: both callers add
    // regrasProgramas to the result.
    if (ano >= 2022)
        return quadro("I", nome, titulo,
                      {sobre("FUNÇÃO / SUBFUNÇÃO / PROGRAMA", 2.4, 161.2), sobre("VALOR PAGO", 163.2, 196.3)},
                      colunas({"VALOR_PAGO"}), gradePago(), 8);
    return quadro("I", nome, titulo, legendasProgramas(),
                  colunas({"VALOR_PAGO", "RESTOS_NAOPROC", "RESTOS_PROC", "TOTAL"}), gradeProgramas(), 8);
}

// Four quadros, and a fifth on the teachers' salary floor from 2022 on.
TDefinicaoRelatorioAnexo anexoIII(int ano)
{
    auto d = cabecalho("III", "ANEXO III", "DEMONSTRATIVO DOS GASTOS COM A MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO",
                       ano >= 2022 ? "(ART. 212 DA CR/88; EC nº53/06, LEIS 9.394/96, 14.113/2020 E IN 02/2021)"
                                   : "(ART. 212 DA CR/88; EC nº53/06, LEIS 9.394/96, 14.113/2020 E IN 05/2012)");
    // Shared by several quadros. It is const and quadro() takes its captions by value, so each one
    // gets its own copy.
    const auto descricaoValor = legendas({"DESCRIÇÃO", "VALOR"});
    Q q1 = quadroProgramas("ppSubAnxIII_QdI", "I - DESPESAS", ano);
    q1.nomeTitulo = QStringLiteral("ppLabelDespesas");
    // The limit travels with the quadro as data, and is set whatever the year is, instead of being
    // tested against ano here.
    q1.tituloDesdeAno = 2022;
    regrasProgramas(q1);
    Q q2 = quadro("II", "ppSubAnxIII_QdII", "II - TOTAL DA APLICAÇÃO NO ENSINO", descricaoValor, colunas({"VALOR"}),
                  TGradeAnexo::A(), 8);
    q2.nomeTitulo = QStringLiteral("ppLabelTotalAplicEnsino");
    q2.tituloDesdeAno = 2022;
    // The three rules align alike and are all bold; they differ in the shade alone.
    q2.regras = {R({0}, Al::Left, Al::Right, true, Sb::I), R({1}, Al::Left, Al::Right, true, Sb::A),
                 R({5}, Al::Left, Al::Right, true, Sb::W)};
    q2.senao = senao();
    // III and IV: a quadro without lines prints nothing, captions included.
    Q q3 = quadro("III", "ppSubAnxIII_QdIII",
                  "III - DISPONIBILIDADE FINANCEIRA PARA COBERTURA DOS RESTOS A PAGAR DA EDUCAÇÃO CONSIDERADOS NA "
                  "APLICAÇÃO CONSTITUCIONAL",
                  descricaoValor, colunas({"VALOR"}), TGradeAnexo::A(), 8);
    // This title is much longer than its neighbours, so it drops from the 8 that quadro() set to
    // 7. The line must follow that call.
    q3.tamanhoTitulo = 7;
    regras01(q3);
    Q q4 = quadro("IV", "ppSubAnxIII_QdIV", "IV - RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB", descricaoValor,
                  colunas({"VALOR"}), TGradeAnexo::A(), 8);
    regras01(q4);
    d.quadros = {q1, q2, q3, q4};
    // Added after d.quadros has been assigned; an earlier push_back would be overwritten by that
    // assignment.
    if (ano >= 2022) {
        Q q5 = quadro("V", "ppSubReport1", "V - CUMPRIMENTO DO PISO SALARIAL NACIONAL DA EDUCAÇÃO", descricaoValor,
                      colunas({"VALOR"}), TGradeAnexo::A(), 8);
        TRegraLinhaAnexo zero = R({0}, Al::Left, Al::Right, false, Sb::I);
        zero.formato = QString::fromLatin1(kMoeda);
        // A stage's heading: no value.
        TRegraLinhaAnexo etapa = R({1}, Al::Left, Al::Right, true, Sb::A);
        etapa.valorOculto = true;
        // A law number, not an amount.
        TRegraLinhaAnexo lei = R({3}, Al::Left, Al::Right, false, Sb::W);
        // Thousands separator and no decimals, with a second pattern for negatives: 12345 keeps
        // its five digits and gains one separator, with no cents behind it.
        lei.formato = QStringLiteral("#,0;-#,0");
        q5.regras = {zero, etapa, lei};
        q5.senao = senao();
        // The format is set on the rule that senao() has just returned. In the reverse order the
        // assignment above would discard it.
        q5.senao.formato = QString::fromLatin1(kMoeda);
        d.quadros.push_back(q5);
    }
    return d;
}

// Built like annex II, with a third quadro for the residue of the previous exercise. The heading's
// legal text is the same in both years.
TDefinicaoRelatorioAnexo anexoIV(int ano)
{
    auto d = cabecalho("IV", "ANEXO IV",
                       "DEMONSTRATIVO DAS RECEITAS E DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE",
                       "(Art. 198,  §2º, III da CF, LC 141/2012 e IN 05/2012)");
    Q q1 = quadro("I", "ppSubAnxIV_QdI", "", legendas({"Receitas", "Valor"}), colunas({"VALOR"}), TGradeAnexo::A(),
                  9);
    regrasReceita(q1);
    Q q2 = quadro("II", "ppSubAnxIV_QdII", "Resumo da Aplicação das Ações e Serviços Públicos de Saúde",
                  {aEsquerda("Exercício Atual"), {QStringLiteral("Percentual")}, {QStringLiteral("Valor")}},
                  colunas({"PERCENTUAL%", "VALOR"}), gradeResumo(), 9);
    // Replaces the whole quadro, so everything that both years share is set after this branch and
    // not before it.
    if (ano >= 2022) {
        // The value before the percentage.
        q2 = quadro("II", "ppSubAnxIV_QdII", "Resumo da Aplicação das Ações e Serviços Públicos de Saúde",
                    {sobre("Exercício Atual", 2.4, 128.6), sobre("Valor", 135.7, 164.0),
                     sobre("Percentual", 165.9, 197.4)},
                    colunas({"VALOR", "PERCENTUAL%"}), TGradeAnexo::B_IV(), 9);
    }
    // Applies to both years here, while annex II centres its title with a rule only from 2022 on,
    // its earlier summary having no title.
    q2.posicaoTitulo = Q::Titulo::CentroComRegua;
    regrasResumo(q2);
    // From 2022 the caption keeps the default alignment of TLegendaAnexo, before that it is set to
    // the left. The type is spelled out because both branches of the conditional must agree on it.
    Q q3 = quadro("III", "ppSubAnxIV_QdIII", "",
                  {ano >= 2022 ? TLegendaAnexo{QStringLiteral("Resíduo de Exercício Anterior")}
                               : aEsquerda("Resíduo de Exercício Anterior"),
                   {QStringLiteral("Valor")}},
                  colunas({"VALOR"}), TGradeAnexo::A(), 9);
    regrasResumo(q3);
    d.quadros = {q1, q2, q3};
    return d;
}

TDefinicaoRelatorioAnexo anexoV(int ano)
{
    auto d = cabecalho("V", "ANEXO V", "Demonstrativo dos Gastos nas Ações e Serviços Públicos de Saúde",
                       "(Art. 198, §2º, III da CR/88, LC 141/2012 e IN 05/2012)");
    Q q1 = quadroProgramas("ppSubAnxV_QdI", "", ano);
    regrasProgramas(q1);
    // Only the caption depends on the year; the column read is VALOR in both.
    Q q2 = quadro("II", "ppSubAnxV_QdII", "II - TOTAL DA APLICAÇÃO NA SAÚDE",
                  legendas({"DESCRIÇÃO", ano >= 2022 ? "VALOR" : "ATÉ O BIMESTRE"}), colunas({"VALOR"}),
                  TGradeAnexo::A(), 8);
    // The first alignment of rule {0} is right here, while the other quadros of these reports that
    // set their own rules have it left.
    q2.regras = {R({0}, Al::Right, Al::Right, true, Sb::I), R({2}, Al::Left, Al::Right, true, Sb::A)};
    q2.senao = senao();
    Q q3 = quadro("III", "ppSubAnxV_QdIII",
                  "III - DISPONIBILIDADE FINANCEIRA PARA COBERTURA DOS RESTOS A PAGAR DA SAÚDE CONSIDERADOS NA "
                  "APLICAÇÃO CONSTITUCIONAL",
                  legendas({"DESCRIÇÃO", "VALOR"}), colunas({"VALOR"}), TGradeAnexo::A(), 8);
    // The layout never sets bold here: rows keep the font as designed.
    q3.regras = {R({1}, Al::Left, Al::Right, std::nullopt, Sb::A)};
    // nullopt goes to the fallback rule as well. Without the argument, rows outside rule {1} would
    // take the default for bold.
    q3.senao = senao(std::nullopt);
    d.quadros = {q1, q2, q3};
    return d;
}

// The year changes nothing in this report. The unnamed parameter is there so that the function
// fits the table of pointers in relatorio().
TDefinicaoRelatorioAnexo anexoVI(int)
{
    return MontaRelatorios::anexoVI();
}

TDefinicaoRelatorioAnexo anexoVII(int)
{
    // Quadro IV's line 3 prints its percentages as amounts, without the
    // sign the later layouts add (2021 and 2022).
    TDefinicaoRelatorioAnexo d = MontaRelatorios::anexoVII();
    // Works on the local copy d, so the shared definition keeps its own formats. Each rule of
    // quadro IV gets the money format; its fallback rule is left as it was.
    for (TQuadroRelatorioAnexo& q : d.quadros)
        if (q.quadro == QLatin1String("IV"))
            for (TRegraLinhaAnexo& r : q.regras)
                r.formato = QString::fromLatin1(MontaRelatorios::kMoeda);
    return d;
}

// Eleven quadros, quadro II being split in three parts with one grid. The year changes the legal
// text and the captions of the total columns, while columns, grids and rules stay the same.
TDefinicaoRelatorioAnexo anexoVIII(int ano)
{
    const bool de2022 = ano >= 2022;
    auto d = cabecalho("VIII", "ANEXO VIII",
                       "FUNDO DE MANUTENÇÃO E DESENVOLVIMENTO DA EDUCAÇÃO BÁSICA E DE VALORIZAÇÃO DOS PROFISSIONAIS "
                       "DA EDUCAÇÃO - FUNDEB",
                       de2022 ? "(Art. 212 - A DA CR/88, LEIS 9.394/96, 14.113/2020 E IN 02/2021)"
                              : "(Art. 212 - A DA CR/88, LEIS 9.394/96, 14.113/2020 E IN 05/2012)");
    // Headings 8 pt, rows 7 pt, rows of 3.44 mm.
    auto anexo8 = [](Q q, double legenda = 8) {
        // Works on a copy and runs after quadro(), so the title becomes 8 although the quadro was
        // built with 7, which stays the size of the rows. Tables with long or many captions pass 7
        // for the captions too.
        q.tamanhoTitulo = 8;
        q.tamanhoLegenda = legenda;
        q.alturaLinha = 3.44;
        return q;
    };
    Q q1 = anexo8(quadro("I", "ppSubAnxVIII_QdI", "I - RECURSOS", legendas({"NATUREZA DA RECEITA", "VALOR"}),
                         colunas({"VALOR"}), TGradeAnexo::A(), 7));
    regras01(q1);

    // Six value columns after the description fill the seven cells of gradeFundeb. The third and
    // the sixth are the totals of the two before them.
    const auto seisFundeb = colunas({"DESP_FUNDEB_IMPOSTOS_118", "DESP_FUNDEB_IMPOSTOS_119", "TOTAL_FUNDEB_IMPOSTOS",
                                     "DESP_FUNDEB_VAAT_166", "DESP_FUNDEB_VAAT_167", "TOTAL_FUNDEB_VAAT"});
    // The payables of II_B and II_C: source columns of their own, but the same two total names as
    // above.
    const auto seisRp = colunas({"RP_118", "RP_119", "TOTAL_FUNDEB_IMPOSTOS", "RP_166", "RP_167", "TOTAL_FUNDEB_VAAT"});
    Q q2a = anexo8(quadro("II_A", "ppSubAnxVIII_QdII_A", "II - APLICAÇÃO DA EDUCAÇÃO BÁSICA",
                          legendas({"FUNÇÃO / SUBFUNÇÃO / PROGRAMA", "118", "119",
                                    de2022 ? "Valor Pago" : "TOTAL ATÉ O BIMESTRE", "166", "167",
                                    de2022 ? "Valor Pago" : "TOTAL ATÉ O BIMESTRE"}),
                          seisFundeb, gradeFundeb(), 7),
                   7);
    // Each upper caption names the first and last column it covers, the description being 0.
    // Columns 1 to 3 run from 74.9 to 136.3 mm, 4 to 6 from 136.8 to 195.9; a new column would
    // shift these numbers.
    q2a.superiores = {
        {QStringLiteral("DESPESAS CUSTEADAS COM RECURSOS FUNDEB - IMPOSTOS E TRANSFERÊNCIAS DE IMPOSTOS"), 1, 3, 7},
        {QStringLiteral("DESPESAS CUSTEADAS COM RECURSOS FUNDEB - COMPLEMENTAÇÃO DA UNIÃO - VAAT"), 4, 6, 7}};
    // Much taller than the 7 and 9 of the next two parts, which have no upper captions.
    q2a.alturaLegenda = 18;
    q2a.regras = {R({0}, Al::Left, Al::Right, true, Sb::I), R({1}, Al::Left, Al::Right, true, Sb::A),
                  R({2}, Al::Left, Al::Right, true, Sb::C)};
    q2a.senao = senao();
    // An empty title and an empty first caption let this part read as a continuation of II_A.
    Q q2b = anexo8(quadro("II_B", "ppSubAnxVIII_QdII_B", "",
                          legendas({"", "INSCRITAS NA FONTE 118", "INSCRITAS NA FONTE 119",
                                    de2022 ? "Valor" : "TOTAL ATÉ O BIMESTRE", "INSCRITAS NA FONTE 166",
                                    "INSCRITAS NA FONTE 167", de2022 ? "Valor" : "TOTAL ATÉ O BIMESTRE"}),
                          seisRp, gradeFundeb(), 7),
                   7);
    q2b.alturaLegenda = 7;
    q2b.regras = {R({0}, Al::Left, Al::Right, true, Sb::I), R({2}, Al::Left, Al::Right, true, Sb::A)};
    q2b.senao = senao();
    Q q2c = anexo8(quadro("II_C", "ppSubAnxVIII_QdII_C", "",
                          legendas({"", "INSCRITOS NA FONTE 118 (A)", "INSCRITOS NA FONTE 119 (B)",
                                    de2022 ? "Valor\n(C = A + B)" : "TOTAL ATÉ O BIMESTRE\n(C = A + B)",
                                    "INSCRITOS NA FONTE 166 (D)", "INSCRITOS NA FONTE 167 (E)",
                                    de2022 ? "Valor\n(F = D + E)" : "TOTAL ATÉ O BIMESTRE\n(F = D + E)"}),
                          seisRp, gradeFundeb(), 7),
                   7);
    // The total captions break into two lines to show their formula, such as C = A + B, hence more
    // height than in II_B.
    q2c.alturaLegenda = 9;
    // Same shades as II_B, but rule {2} is not bold here.
    q2c.regras = {R({0}, Al::Left, Al::Right, true, Sb::I), R({2}, Al::Left, Al::Right, false, Sb::A)};
    q2c.senao = senao();

    // Shared by quadros III, V and VI; "NO EXERCÍCIO" stands over the column VALOR.
    const auto indicador = legendas({"DESCRIÇÃO", "NO EXERCÍCIO", "PERCENTUAL"});
    Q q3 = anexo8(quadro("III", "ppSubAnxVIII_QdIII",
                         "III - GASTOS COM PROFISSIONAIS DA EDUCAÇÃO BÁSICA EM EFETIVO EXERCÍCIO", indicador,
                         colunas({"VALOR", "PERCENTUAL%"}), gradeIndicador(), 7));
    q3.regras = {R({0}, Al::Left, Al::Right, true, Sb::I), R({2}, Al::Left, Al::Right, false, Sb::A)};
    q3.senao = senao();
    Q q4 = anexo8(quadro("IV", "ppSubAnxVIII_QdIV",
                         "IV – APURAÇÃO DO VALOR NÃO APLICADO, CONFORME ART. 25, §3º DA LEI 14.113/2020",
                         legendas({"DESCRIÇÃO", "VALOR", "PERCENTUAL", "VALOR MÁXIMO PERMITIDO (10%)"}),
                         colunas({"VALOR", "PERCENTUAL%", "VALOR_MAX"}), gradeNaoAplicado(), 7));
    regras01(q4);
    Q q5 = anexo8(quadro("V", "ppSubAnxVIII_QdV",
                         "V - VALOR MÍNIMO LEGAL DA COMPLEMENTAÇÃO DA UNIÃO AO FUNDEB - VAAT EM DESPESA DE CAPITAL",
                         indicador, colunas({"VALOR", "PERCENTUAL%"}), gradeIndicador(), 7));
    regras01(q5);
    Q q6 = anexo8(quadro("VI", "ppSubAnxVIII_QdVI",
                         "VI - VALOR MÍNIMO LEGAL DA COMPLEMENTAÇÃO DA UNIÃO AO FUNDEB - VAAT EM EDUCAÇÃO INFANTIL",
                         indicador, colunas({"VALOR", "PERCENTUAL%"}), gradeIndicador(), 7));
    regras01(q6);
    Q q7 = anexo8(quadro("VII", "ppSubAnxVIII_QdVII",
                         "VII - CONTROLE DA UTILIZAÇÃO DE RECURSOS RECEBIDOS EM EXERCÍCIOS ANTERIORES E NÃO "
                         "UTILIZADOS (SUPERÁVIT)",
                         legendas({"DESCRIÇÃO", "FUNDEB - IMPOSTOS E TRANSFERÊNCIAS DE IMPOSTOS",
                                   "FUNDEB - COMPLEMENTAÇÃO DA UNIÃO - VAAT", "TOTAL"}),
                         colunas({"FUNDEB_IMPOSTOS", "FUNDEB_VAAT", "TOTAL"}), gradeSuperavit(), 7),
                  7);
    q7.alturaLegenda = 6;
    q7.regras = {R({0}, Al::Left, Al::Right, true, Sb::I), R({1}, Al::Left, Al::Right, false, Sb::A)};
    q7.senao = senao();
    Q q8 = anexo8(quadro("VIII", "ppSubAnxVIII_QdVIII",
                         "VIII - DISPONIBILIDADE FINANCEIRA PARA COBERTURA DOS RESTOS A PAGAR DO FUNDEB",
                         legendas({"DESCRIÇÃO", "VALOR"}), colunas({"VALOR"}), TGradeAnexo::A(), 7));
    regras01(q8);
    // The columns are written out because FONTE is text and not an amount. This list names the
    // description too, so it has four entries for the four cells, while colunas() elsewhere is
    // given the value columns only.
    Q q9 = anexo8(quadro("IX", "ppSubAnxVIII_QdIX", "IX - DISPONIBILIDADE DE CAIXA",
                         legendas({"CONTA BANCÁRIA", "FONTE DE RECURSO", "SALDO INICIAL", "SALDO FINAL"}),
                         {{QStringLiteral("DESCRICAO"), Tipo::Descricao},
                          {QStringLiteral("FONTE"), Tipo::Texto},
                          {QStringLiteral("SALDO_INICIAL"), Tipo::Valor},
                          {QStringLiteral("SALDO_FINAL"), Tipo::Valor}},
                         gradeCaixa(), 7));
    TRegraLinhaAnexo total = R({0}, Al::Left, Al::Right, true, Sb::I);
    // Text columns have an alignment of their own: FONTE is set to the right in rows under rule
    // {0} and centred in the others.
    total.textos = Al::Right;
    q9.regras = {total};
    q9.senao = senao();
    q9.senao.textos = Al::Center;

    // Printing order. A quadro left out of this list is built but does not appear.
    d.quadros = {q1, q2a, q2b, q2c, q3, q4, q5, q6, q7, q8, q9};
    return d;
}

} // namespace TRelatoriosAnexos2021_

// Builds no report; it keeps the context and the year until relatorio() asks for one.
TRelatoriosAnexos2021::TRelatoriosAnexos2021(TContextoRelatorioAnexo contexto, int ano)
    : m_contexto(std::move(contexto)), m_ano(ano)
{
}

TRelatoriosAnexos2021::~TRelatoriosAnexos2021() = default;

// These strings repeat names passed to quadro() above. The module's visibility test looks
// sub-reports up here by name, so one renamed in a single place would print in each period.
const QStringList& TRelatoriosAnexos2021::quadrosDeFimDeAno()
{
    static const QStringList nomes = {QStringLiteral("ppSubAnxIII_QdIII"), QStringLiteral("ppSubAnxV_QdIII"),
                                      QStringLiteral("ppSubAnxVIII_QdVIII"), QStringLiteral("ppSubAnxVIII_QdIX")};
    return nomes;
}

TReport* TRelatoriosAnexos2021::relatorio(const QString& anexo)
{
    namespace L = TRelatoriosAnexos2021_;
    return MontaRelatorios::relatorioUnico(m_relatorios, anexo, m_contexto, [this](size_t i) {
        // The order is the contract with relatorioUnico: index 0 is annex II and 6 is annex VIII.
        // The index is used without a check, so it must stay within 0 to 6.
        TDefinicaoRelatorioAnexo (*const definicoes[])(int) = {L::anexoII, L::anexoIII, L::anexoIV, L::anexoV,
                                                            L::anexoVI, L::anexoVII, L::anexoVIII};
        return definicoes[i](m_ano);
    });
}

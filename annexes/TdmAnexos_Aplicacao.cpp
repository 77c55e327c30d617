// Annexes III and V: the expense of education and health by subfunction and
// programme, and the summary that turns it into the total applied.
#include "annexes/TdmAnexos.h"

#include "annexes/SubfuncoesAnexos.h"

#include "platform/report/TReport.h"

#include <span>
#include <utility>

namespace TdmAnexos_Aplicacao_ {

using SubfuncoesAnexos::kEnsino;
using SubfuncoesAnexos::kSaude;
using SubfuncoesAnexos::TSub;

// The section after the semicolon formats negative amounts, so they keep a leading minus. Detail,
// subtotals, total and quadro share this one mask and so show the same two decimals.
const QString kMoeda = QStringLiteral("#,0.00;-#,0.00");
constexpr double kLargura = 210.0 - 2 * 6.35;

// The value columns: paid with the year's payables, or the liquidated alone.
QString sqlDespesa(bool liquidado, const QString& subfuncoes)
{
    // Both branches must give the same three column names, because mesclaPorFuncao reads them
    // whichever was chosen. With 100 committed, 80 liquidated and 50 paid, the payables branch
    // gives PAGO 50, RP_NPROC 100 - 80 = 20 and RP_PROC 80 - 50 = 30, which add up to the 100
    // committed. The liquidated branch gives PAGO 80 and two zeros.
    const QString valores =
        liquidado ? QStringLiteral("SUM(N.LIQMES) AS PAGO, CAST(0 AS NUMERIC(18,4)) AS RP_NPROC, "
                                   "CAST(0 AS NUMERIC(18,4)) AS RP_PROC ")
                  : QStringLiteral("SUM(N.PAGOMES) AS PAGO, SUM(N.EMPMES) - SUM(N.LIQMES) AS RP_NPROC, "
                                   "SUM(N.LIQMES) - SUM(N.PAGOMES) AS RP_PROC ");
    // The subfunction list is spliced into the text as quoted literals, while the period, function
    // and group stay parameters. Callers build the list from the constant subfunction tables and
    // must not pass an empty one, since IN () is not valid SQL.
    return QStringLiteral(
               "SELECT D.TIPO, "
               "CASE D.TIPO WHEN 'EF' THEN 'EF - ENSINO FUNDAMENTAL' WHEN 'FM' THEN 'FM - FUNDEB MAGISTERIO' "
               "WHEN 'FO' THEN 'FO - FUNDEB OUTROS' END AS DESCTIPO, "
               "D.FUNCAO, D.SUBFUNCAO, F.NOME AS NOME_FUNCAO, S.NOME AS NOME_SUBFUNCAO, "
               "D.PROGRAMA, P.NOME AS NOME_PROGRAMA, SUBSTRING(D.CFPRO FROM 1 FOR 30) AS CFPRO, "
               "SUBSTRING(N.CATEC FROM 1 FOR 12) AS CATEC, SUBSTRING(A.NOME FROM 1 FOR 120) AS NOPRAT, "
               "SUBSTRING(C.NOME FROM 1 FOR 60) AS NOCAT, ")
           + valores
           + QStringLiteral("FROM DESPESA_NIVEL(:INICIO, :FIM) N "
                            "INNER JOIN DESDIS D ON D.FICHA = N.FICHA "
                            "INNER JOIN TABACAO A ON A.PROJATIV = D.PROJATIV AND A.ACAO = D.ACAO "
                            "INNER JOIN TABCATEC C ON C.CATEC = N.CATEC "
                            "LEFT JOIN TABFUNCAO F ON F.FUNCAO = D.FUNCAO "
                            "LEFT JOIN TABSUBFUNCAO S ON S.SUBFUNCAO = D.SUBFUNCAO "
                            "LEFT JOIN TABPROGRAMA P ON P.PROGRAMA = D.PROGRAMA "
                            "WHERE D.FUNCAO = :FUNCAO AND D.SUBFUNCAO IN (")
           + subfuncoes
           + QStringLiteral(") AND D.VINGRUPO = :GRUPO "
                            "GROUP BY D.TIPO, D.FUNCAO, D.SUBFUNCAO, F.NOME, S.NOME, D.PROGRAMA, P.NOME, D.CFPRO, "
                            "N.CATEC, A.NOME, C.NOME "
                            "ORDER BY D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA");
}

// The FUNDEB contribution of the education revenues, by revenue level.
const QString kSqlDeducoes = QStringLiteral("SELECT -SUM(N.MES) AS PAGO FROM RECEITA_NIVEL(:INICIO, :FIM) N "
                                            "INNER JOIN RECDIS R ON R.FICHA = N.FICHA "
                                            "WHERE R.CODRE STARTING WITH '95' AND R.VINGRUPO = '001' "
                                            "GROUP BY N.N4, N.N7, N.NOME4, N.NOME7");

// Used for the cash balance and for the payables without cash: a shortfall counts as zero and is
// never carried on as a negative amount into the next formula.
Decimal pelomenosZero(const Decimal& v) { return v.sign() < 0 ? Decimal() : v; }

} // namespace TdmAnexos_Aplicacao_

// Fills everything montaRelatorioAplicacao reads: the layout dataset, the quadro and the set of
// subfunctions with expense. The order matters: the lines are merged first, the quadro sums the
// finished lines, and the dataset is written last from those same lines, so detail and quadro
// start from the same amounts.
void TdmAnexos::calculaAplicacao(bool saude)
{
    namespace L = TdmAnexos_Aplicacao_;
    // The function and the binding group go together: health is 10 with 002, education 12 with
    // 001. kSqlDeducoes carries 001 as a literal, so a change to the education group has to be
    // made there too.
    const QString funcao = saude ? QStringLiteral("10") : QStringLiteral("12");
    const QString grupo = saude ? QStringLiteral("002") : QStringLiteral("001");

    // 1. One placeholder per subfunction.
    std::vector<TLinhaFuncional> linhas;
    QStringList subfuncoes;
    // Each table is wrapped in a span so that both arms of the conditional have one type, whatever
    // the lengths of the two arrays. The placeholders take the table's order.
    for (const L::TSub& s : saude ? std::span<const L::TSub>(L::kSaude) : std::span<const L::TSub>(L::kEnsino)) {
        TLinhaFuncional l;
        l.funcao = funcao;
        l.nomeFuncao = saude ? QStringLiteral("Saúde") : QStringLiteral("Educação");
        l.subfuncao = QLatin1String(s.codigo);
        l.nomeSubfuncao = QString::fromUtf8(s.nome);
        linhas.push_back(l);
        // Quoted here because the list enters the statement as text. It comes from the same loop
        // as the placeholders, so the query cannot return a subfunction that has no line waiting
        // for it.
        subfuncoes << QLatin1Char('\'') + l.subfuncao + QLatin1Char('\'');
    }

    // 2-5. The expense rows merged into the lines.
    QSet<QString>& comDespesa = saude ? m_comDespesa5 : m_comDespesa3;
    // The set is a member and outlives the computation, because the report consults it while
    // printing. Without the clear, subfunctions of an earlier period would still be shown after a
    // second computation.
    comDespesa.clear();
    {
        TFDQuery q;
        // FUNCAO and GRUPO go as extras; INICIO and FIM are not passed here, so abreQuery has to
        // supply them. The enclosing block ends the query before the next statements run.
        abreQuery(q, L::sqlDespesa(opcaoDespLiq, subfuncoes.join(QStringLiteral(", "))),
                  {{QStringLiteral("FUNCAO"), Variant(funcao)}, {QStringLiteral("GRUPO"), Variant(grupo)}});
        mesclaPorFuncao(linhas, q, QStringLiteral("PAGO"), true, &comDespesa);
    }
    TQuadroAplicacao& qd = saude ? m_quadro5 : m_quadro3;
    // A full reset, not just of the sums: A and B are accumulated with += further down, and F and
    // G are not assigned anywhere in this method, so they depend on starting at zero.
    qd = TQuadroAplicacao();
    if (!saude) {
        // The total is kept in a member, so it must be zeroed before the loop or a second printing
        // would add to the first. Health has no such deduction and leaves qd.fundeb at zero.
        vlr_deducoes = Decimal();
        TFDQuery q;
        abreQuery(q, L::kSqlDeducoes);
        // The statement groups by revenue level, so it can give several rows or none. A group
        // whose amounts are all NULL sums to NULL and is skipped. The minus in the SQL turns
        // negative deductions into a positive contribution, which C then adds.
        for (q.First(); !q.Eof(); q.Next())
            if (!q.FieldByName(QStringLiteral("PAGO")).IsNull())
                vlr_deducoes += q.FieldByName(QStringLiteral("PAGO")).AsBCD();
        qd.fundeb = vlr_deducoes;
    }

    // 6. Cash, earlier payables and those paid without cash.
    const Decimal rpAnteriores = restosAnterioresAPagar(funcao, grupo);
    // The cash is selected by binding group alone, whereas the earlier payables above need the
    // function as well. Both must belong to the same group, because E is subtracted from D below.
    const Decimal caixa = disponibilidadeCaixa(grupo);
    const Decimal rpPagos = rpPagoSemDisponibilidade(saude ? QStringLiteral("S") : QStringLiteral("E"));
    if (saude) {
        vlr_RP_APagarSau = rpAnteriores;
        vlr_disp_caixaSau = caixa;
        vlrRestituRecolher_Sau = vlrRestituAtivFinan_Sau = Decimal();
        vlrRPSemDispPagos_Sau = rpPagos;
    } else {
        vlr_RP_APagarEns = rpAnteriores;
        vlr_disp_caixaEns = caixa;
        vlrRestituRecolher_Ens = vlrRestituAtivFinan_Ens = Decimal();
        vlrRPSemDispPagos_Ens = rpPagos;
    }

    // The summary quadro, from the finished lines.
    for (const TLinhaFuncional& l : linhas) {
        // Summed over every line, including placeholders that stayed empty, which add nothing, and
        // lines the report later hides. With opcaoDespLiq the query gives zero payables, so B is
        // zero and nothing can be deducted for lack of cash.
        qd.A += l.vapag;
        qd.B += l.rpProc + l.rpNproc;
    }
    // The year is compared as trimmed text. Only 2018 and 2019 select the longer layout; any other
    // value, a blank one included, takes the shorter. The report branches on this stored flag, so
    // the figures and their captions follow the same choice.
    qd.layout2018 = Mexer.trimmed() == QLatin1String("2018") || Mexer.trimmed() == QLatin1String("2019");
    // With A 1000, FUNDEB 200 and B 300, C is 1500. Cash of 250 less earlier payables of 100
    // leaves a balance of 150, so 300 - 150 = 150 of B has no cash. With 40 of old payables paid,
    // the total is 1500 - 150 + 40 = 1390.
    qd.C = qd.A + qd.fundeb + qd.B;
    qd.D = caixa;
    qd.E = rpAnteriores;
    // F and G: the restitutable values, not known to the module.
    qd.saldo = L::pelomenosZero(qd.layout2018 ? qd.D - qd.E - qd.F + qd.G : qd.D - qd.E);
    // If the earlier payables exceed the cash, the balance is already zero and the whole of B
    // counts as lacking cash. If the balance covers B, the difference is negative and nothing is
    // deducted.
    qd.semCaixa = L::pelomenosZero(qd.B - qd.saldo);
    qd.rpPagos = rpPagos;
    qd.total = qd.C - qd.semCaixa + qd.rpPagos;

    TClientDataSet& layout = saude ? cdsAnexoV : cdsAnexoIII;
    TFieldDefs& defs = layout.FieldDefs();
    // The dataset is a member and may still hold the previous printing. It is closed and its
    // definitions cleared before the fields are declared again, otherwise a second run would add
    // the same names twice.
    layout.Close();
    defs.Clear();
    // Every row gets the same value here, so a group on this field never breaks and can span the
    // whole report for the general total.
    defs.Add(QStringLiteral("GERAL"), TFieldType::ftString, 1);
    if (!saude) {
        // Education alone carries the type, classification and action columns. The writing loop
        // below tests the same condition and must keep doing so, because it sets fields by name
        // and the health layout does not have these.
        defs.Add(QStringLiteral("TIPO"), TFieldType::ftString, 2);
        defs.Add(QStringLiteral("DESCTIPO"), TFieldType::ftString, 60);
    }
    defs.Add(QStringLiteral("FUNCAO"), TFieldType::ftString, 2);
    defs.Add(QStringLiteral("SUBFUNCAO"), TFieldType::ftString, 3);
    if (!saude) {
        defs.Add(QStringLiteral("CFPRO"), TFieldType::ftString, 30);
        defs.Add(QStringLiteral("CATEC"), TFieldType::ftString, 12);
        defs.Add(QStringLiteral("NOPRAT"), TFieldType::ftString, 120);
        defs.Add(QStringLiteral("NOCAT"), TFieldType::ftString, 60);
    }
    // The 4 of a BCD field is its number of decimals, not its width. It matches the NUMERIC(18,4)
    // of the query; the rounding to two decimals happens only in the display mask.
    defs.Add(QStringLiteral("TOTAL"), TFieldType::ftBCD, 4);
    defs.Add(QStringLiteral("NOME_FUNCAO"), TFieldType::ftString, 50);
    defs.Add(QStringLiteral("NOME_SUBFUNCAO"), TFieldType::ftString, 100);
    defs.Add(QStringLiteral("PROGRAMA"), TFieldType::ftString, 4);
    defs.Add(QStringLiteral("NOME_PROGRAMA"), TFieldType::ftString, 50);
    defs.Add(QStringLiteral("RP_PROC"), TFieldType::ftBCD, 4);
    defs.Add(QStringLiteral("RP_NPROC"), TFieldType::ftBCD, 4);
    defs.Add(QStringLiteral("VAPAG"), TFieldType::ftBCD, 4);
    layout.CreateDataSet();
    for (const TLinhaFuncional& l : linhas) {
        layout.Append();
        // Writes one field of the row just appended, so it may be called only between Append and
        // Post.
        const auto poe = [&layout](const char* campo, const Variant& v) {
            layout.FieldByName(QLatin1String(campo)).setValue(v);
        };
        poe("GERAL", Variant("1"));
        if (!saude) {
            poe("TIPO", Variant(l.tipo));
            poe("DESCTIPO", Variant(l.descTipo));
            poe("CFPRO", Variant(l.cfpro));
            poe("CATEC", Variant(l.catec));
            poe("NOPRAT", Variant(l.noprat));
            poe("NOCAT", Variant(l.nocat));
        }
        poe("FUNCAO", Variant(l.funcao));
        poe("SUBFUNCAO", Variant(l.subfuncao));
        poe("NOME_FUNCAO", Variant(l.nomeFuncao));
        poe("NOME_SUBFUNCAO", Variant(l.nomeSubfuncao));
        poe("PROGRAMA", Variant(l.programa));
        // The query cuts the classification, action and category names to their field sizes but
        // returns the programme name whole, so it is cut here to the 50 characters of
        // NOME_PROGRAMA.
        poe("NOME_PROGRAMA", Variant(l.nomePrograma.left(50)));
        poe("TOTAL", Variant(l.total));
        poe("VAPAG", Variant(l.vapag));
        poe("RP_NPROC", Variant(l.rpNproc));
        poe("RP_PROC", Variant(l.rpProc));
        layout.Post();
    }
    // Turns the appended rows into the dataset's base data, so they no longer count as pending
    // inserts. First then puts the cursor where the report starts reading.
    layout.MergeChangeLog();
    layout.First();
}

// Builds the texts through the same helpers as calculaAplicacao(false) and honours opcaoDespLiq,
// so the option must be set before the call. A change to the statements of the computation has to
// be repeated in this list.
QStringList TdmAnexos::consultasAnexo3() const
{
    namespace L = TdmAnexos_Aplicacao_;
    QStringList subfuncoes;
    for (const L::TSub& s : L::kEnsino)
        subfuncoes << QStringLiteral("'%1'").arg(QLatin1String(s.codigo));
    return {L::sqlDespesa(opcaoDespLiq, subfuncoes.join(QStringLiteral(", "))), L::kSqlDeducoes, sqlRestosAnteriores(),
            sqlCaixa()};
}

// The computation must come first, because the layout copies the quadro's values while it is being
// built. The reference returned belongs to the member RelAnexoIII and is valid until the annex is
// prepared again.
TReport& TdmAnexos::preparaAnexo3()
{
    calculaAplicacao(false);
    return montaRelatorioAplicacao(false);
}

TReport& TdmAnexos::preparaAnexo5()
{
    calculaAplicacao(true);
    return montaRelatorioAplicacao(true);
}

// Lays out both annexes from what calculaAplicacao left in the members, and computes no amounts
// itself. Part of the content is fixed now, such as the quadro, and part is read from the dataset
// row by row at print time through the callbacks.
TReport& TdmAnexos::montaRelatorioAplicacao(bool saude)
{
    namespace L = TdmAnexos_Aplicacao_;
    std::unique_ptr<TReport>& rel = saude ? RelAnexoV : RelAnexoIII;
    // Replaces the report of the previous preparation, and with it destroys the old one: a TReport
    // reference kept from an earlier call is dangling from here on.
    rel = std::make_unique<TReport>();
    TReport& r = *rel;
    // The callbacks below capture this pointer and comDespesa and run after this method has
    // returned. That works because both point to members of the data module, which must therefore
    // outlive the printing.
    TClientDataSet* dados = saude ? &cdsAnexoV : &cdsAnexoIII;
    const TQuadroAplicacao& qd = saude ? m_quadro5 : m_quadro3;
    const QSet<QString>* comDespesa = saude ? &m_comDespesa5 : &m_comDespesa3;
    r.dataSet = dados;
    if (saude)
        montaMoldura(r, QStringLiteral("ANEXO V"),
                     QStringLiteral("Demonstrativo dos Gastos nas Ações e Serviços Públicos de Saúde"),
                     QStringLiteral("(Art. 198, §2º, III da CR/88, LC 141/2012 e IN 05/2012)"));
    else
        montaMoldura(r, QStringLiteral("ANEXO III"),
                     QStringLiteral("Demonstrativo da Aplicação na Manutenção e Desenvolvimento do Ensino"),
                     QStringLiteral("(Art. 212 da CR/88; EC nº 53/06, leis 9.394/96, 11.494/07 e IN 05/2012)"));

    const TReportFont f7{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 7};
    const TReportFont f7b{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 7, .bold = true};
    const TReportFont f8{.size = 8};
    const TReportFont f8b{.size = 8, .bold = true};
    // Total, paid, unprocessed and processed payables.
    const double w = 25;
    // The four value columns are aligned to the right edge: the width is 210 - 12.7 = 197.3, so
    // they start at 197.3 - 100 = 97.3 and the descriptions keep what lies to the left.
    const double x0 = L::kLargura - 4 * w;
    // The order of this array is the order of the columns. Subtotals, detail and general total all
    // place entry i at x0 + i * w, so the header captions must be kept in the same sequence.
    const char* const campos[] = {"TOTAL", "VAPAG", "RP_NPROC", "RP_PROC"};

    r.columnHeader.height = 9;
    r.columnHeader.addText(QStringLiteral("Função/Subfunção/Programa"), 0, 2, 80, 4.5, f7b);
    r.columnHeader.addText(QStringLiteral("Total"), x0, 2, w, 4.5, f7b, TReportAlign::Right);
    r.columnHeader.addText(opcaoDespLiq ? QStringLiteral("Valor Liquidado") : QStringLiteral("Valor Pago"), x0 + w, 2,
                           w, 4.5, f7b, TReportAlign::Right);
    // The two payables columns share the upper caption and differ in the lower one. Index 0 lands
    // at x0 + 50 = 147.3, over RP_NPROC, and index 1 at 172.3, over RP_PROC.
    for (int i = 0; i < 2; ++i) {
        r.columnHeader.addText(QStringLiteral("Resto a Pagar"), x0 + (2 + i) * w, 0, w, 4, f7b, TReportAlign::Right);
        r.columnHeader.addText(i == 0 ? QStringLiteral("Não Processado") : QStringLiteral("Processado"),
                               x0 + (2 + i) * w, 4, w, 4, f7b, TReportAlign::Right);
    }
    r.columnHeader.addLine(0, 8.5, L::kLargura, 0, 0.2);

    const SubfuncoesAnexos::TGrupos grupos = SubfuncoesAnexos::Grupos(r, dados, L::kLargura, x0);
    TReportGroup& gGeral = grupos.geral;
    TReportGroup& gSub = grupos.subfuncao;
    for (int i = 0; i < 4; ++i)
        gSub.header.addAggregate(QLatin1String(campos[i]), &gSub, x0 + i * w, 0.5, w, 4.5, f7b).displayFormat =
            L::kMoeda;
    // A subfunction shows only when the expense rows had it.
    gSub.header.beforePrint = [dados, comDespesa](TReportBand& b) {
        b.visible = comDespesa->contains(dados->FieldByName(QStringLiteral("FUNCAO")).AsString() + QLatin1Char('.')
                                         + dados->FieldByName(QStringLiteral("SUBFUNCAO")).AsString());
    };

    TReportBand& det = r.detail;
    det.height = 4;
    // Evaluated for the dataset's current row when the band prints. The text starts at 5 and is x0
    // - 6 = 91.3 wide, so it ends 1 mm before the Total column; longer names wrap and stretch.
    TReportExpression& prog = det.addExpression(
        [dados] {
            return Variant(dados->FieldByName(QStringLiteral("PROGRAMA")).AsString() + QStringLiteral(" - ")
                           + dados->FieldByName(QStringLiteral("NOME_PROGRAMA")).AsString());
        },
        5, 0.2, x0 - 6, 3.6, f7);
    prog.wordWrap = true;
    prog.stretch = true;
    for (int i = 0; i < 4; ++i)
        det.addField(dados, QLatin1String(campos[i]), x0 + i * w, 0.2, w, 3.6, f7, TReportAlign::Right)
            .displayFormat = L::kMoeda;
    // Hides placeholders that received no expense, as well as lines whose total is zero or
    // negative. Hiding affects only the printed row: A and B were summed from all lines
    // beforehand.
    det.beforePrint = [dados](TReportBand& b) {
        b.visible = dados->FieldByName(QStringLiteral("TOTAL")).AsBCD().sign() > 0;
    };

    gGeral.footer.height = 7;
    gGeral.footer.addLine(0, 0.5, L::kLargura, 0, 0.2);
    gGeral.footer.addText(QStringLiteral("Total"), 0, 1.5, 60, 4.5, f8b);
    for (int i = 0; i < 4; ++i)
        gGeral.footer.addAggregate(QLatin1String(campos[i]), &gGeral, x0 + i * w, 1.5, w, 4.5, f7b).displayFormat =
            L::kMoeda;

    // The summary quadro of the exercise's layout.
    std::vector<std::pair<QString, Decimal>> quadro;
    const QString pagoA = opcaoDespLiq && qd.layout2018 ? QStringLiteral("Valor Liquidado (A)")
                                                        : QStringLiteral("Valor Pago (A)");
    // The rows print in the order they are added here. The letters in the captions repeat the
    // formulas of calculaAplicacao as plain text, so a change to a formula must be made in both
    // places.
    quadro.emplace_back(pagoA, qd.A);
    if (!saude)
        quadro.emplace_back(QStringLiteral("Contribuição ao FUNDEB (Lei nº 11.494/2007)"), qd.fundeb);
    quadro.emplace_back(QStringLiteral("Restos a Pagar Inscritos no Exercício (B)"), qd.B);
    quadro.emplace_back(saude ? QStringLiteral("Subtotal (C = A + B)") : QStringLiteral("Subtotal (C = A + FUNDEB + B)"),
                        qd.C);
    quadro.emplace_back(QStringLiteral("Disponibilidade de caixa (D)"), qd.D);
    // Both branches print the same fields for the balance, the payables without cash, the old ones
    // paid and the total. What differs is the two F and G rows of the longer layout, which push
    // the later letters on by two.
    if (qd.layout2018) {
        quadro.emplace_back(QStringLiteral("Valores Comprometidos com Restos a Pagar de Exercícios Anteriores (E)"),
                            qd.E);
        quadro.emplace_back(QStringLiteral("Valores Restituíveis a Recolher (F)"), qd.F);
        quadro.emplace_back(QStringLiteral("Valores Restituíveis Registrados no Ativo Financeiro (G)"), qd.G);
        quadro.emplace_back(saude ? QStringLiteral("Saldo de Disponibilidade de Caixa (H = D – E – F + G)")
                                  : QStringLiteral("Saldo de Disponibilidade de Caixa (H = D - E - F + G)"),
                            qd.saldo);
        quadro.emplace_back(saude ? QStringLiteral("Resto a Pagar (processados e não processados) inscritos sem "
                                                   "disponibilidade de caixa  (I = B – H)")
                                  : QStringLiteral("Restos a Pagar (processados e não processados) inscritos sem "
                                                   "disponibilidade de caixa (I = B - H)"),
                            qd.semCaixa);
        quadro.emplace_back(QStringLiteral("Restos a Pagar de Exerc. Ant. sem disponibilidade de caixa pagos no "
                                           "exercício atual (Consulta 932.736) (J)"),
                            qd.rpPagos);
        quadro.emplace_back(QStringLiteral("Total Aplicado (K = C - I + J)"), qd.total);
    } else {
        quadro.emplace_back(saude ? QStringLiteral("Valores Comprometidos de Exercícios Anteriores (Restos a Pagar e "
                                                   "Extraorçamentários) (E)")
                                  : QStringLiteral("Valores Comprometidos com Restos a Pagar de Exercícios "
                                                   "Anteriores (E)"),
                            qd.E);
        quadro.emplace_back(QStringLiteral("Saldo de Disponibilidade de Caixa (F = D - E)"), qd.saldo);
        quadro.emplace_back(QStringLiteral("Restos a Pagar (processados e não processados) inscritos sem "
                                           "disponibilidade de caixa (G = B - F)"),
                            qd.semCaixa);
        quadro.emplace_back(QStringLiteral("Restos a Pagar de Exerc. Ant. sem disponibilidade de caixa pagos no "
                                           "exercício atual (Consulta 932.736) (H)"),
                            qd.rpPagos);
        quadro.emplace_back(QStringLiteral("Total Aplicado (I = C - G + H)"), qd.total);
    }

    TReportBand& s = r.summary;
    double y = 5;
    const double xV = L::kLargura - 35;
    s.addBox(0, y - 0.5, L::kLargura, 5.5, QColor(0xE0, 0xE0, 0xE0));
    s.addText(QStringLiteral("Descrição"), 1, y, 100, 4.5, f8b);
    s.addText(QStringLiteral("Valor"), xV, y, 35, 4.5, f8b, TReportAlign::Right);
    y += 5.5;
    for (const auto& [rotulo, v] : quadro) {
        TReportText& t = s.addText(rotulo, 1, y, xV - 3, 4, f8);
        t.wordWrap = true;
        // The lambda runs when the report prints, after the local quadro is gone, so it holds its
        // own copy of the amount.
        const Decimal valor = v;
        s.addExpression([valor] { return Variant(valor); }, xV, y, 35, 4, f8, TReportAlign::Right).displayFormat =
            L::kMoeda;
        // Long captions take two lines.
        y += rotulo.size() > 130 ? 8 : 4.5;
    }
    y += 6;
    // montaAssinaturas returns the height it used, so y ends below the signatures. The band's
    // height can only be set after that, since the number of quadro rows depends on the annex and
    // the layout.
    y += montaAssinaturas(s, y);
    s.height = y + 2;
    return r;
}

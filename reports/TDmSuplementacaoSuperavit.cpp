/*
 * Analyses, per funding source, whether credits opened in an exercise are covered by the cash
 * surplus at its start, and prints the result. Monta reads the options from the object's public
 * members, builds and runs one statement, and hands the rows to calculaLinhas, which rewrites the
 * amounts in the client dataset and drops rows without movement. The layout is built once in the
 * constructor; its titles are expressions, so they show what Monta stored last. Imprimir runs the
 * whole sequence and closes the rows after printing.
 */
#include "reports/TDmSuplementacaoSuperavit.h"

#include "core/FuncoesBD.h"

#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/text/Regional.h"

#include <QStringList>

namespace TDmSuplementacaoSuperavit_ {

// Thousands separator and two decimals, with a separate section that puts a minus sign before
// negatives.
const QString kMascara = QStringLiteral("#,0.00;-#,0.00");
// A4 landscape less the two 6.35 mm margins.
constexpr double kLargura = 297.0 - 2 * 6.35;
// Six columns of 29 mm from 110 mm end at 284 mm, just inside the 284.3 mm width. The space before
// them holds the code and the description.
constexpr double kValor0 = 110;
constexpr double kValorLargura = 29;

// The six amounts printed per row, in column order.
const char* const kValores[] = {"SUF", "SUPLEMENTACAO", "CREDITO_SEM_RECURSO", "DOTACAO", "EMPENHADO",
                                "EMPENHO_SEM_RECURSO"};

// A dataset that is already open is left alone, so its rows are not read again.
void abre(TDataSet& ds)
{
    if (!ds.Active())
        ds.Open();
}

// The client record as it is now.
void reabreCliente()
{
    if (!DM)
        return;
    DM->QRCliente.Close();
    DM->QRCliente.Open();
}

// Gives an empty text when there is no DM or no client record, and never opens the query itself;
// reabreCliente has to run first.
QString cliente(const char* campo)
{
    if (!DM || DM->QRCliente.IsEmpty())
        return {};
    return DM->QRCliente.FieldByName(QLatin1String(campo)).AsString().trimmed();
}

// Every part of the statement keeps its rows: two equal amounts of one source
// are two amounts, not one.
const QString kPartes = QStringLiteral(
    // cash at the start of the exercise
    "select descon.empresa, d.foninduso, d.fongrupo, d.foncodigo, coalesce(d.fonro, '0') as fonro, "
    "d.vingrupo, d.vincodigo, "
    "cast(0 as numeric(18,4)) as extra, cast(sum(o.credi - o.debit) as numeric(18,4)) as saldo, "
    "cast(0 as numeric(18,4)) as a_liquidar, cast(0 as numeric(18,4)) as liquidado, "
    "cast(0 as numeric(18,4)) as rp_aliquidar, cast(0 as numeric(18,4)) as rp_liquidado, "
    "cast(0 as numeric(18,4)) as suplementacao, cast(0 as numeric(18,4)) as dotacao, "
    "cast(0 as numeric(18,4)) as empenhado "
    "from descon_detalhe d "
    "inner join descon on descon.conta = d.conta "
    "inner join ordcai o on o.conta = d.conta and o.contad = d.contad "
    "where o.dtlan <= :INICIO1 and d.isf = 'F' "
    "group by 1, 2, 3, 4, 5, 6, 7 "
    "union all "
    // payables at the start of the exercise
    "select desdis.empresa, coalesce(a.fri, desdis.foninduso), coalesce(a.frg, desdis.fongrupo), "
    "coalesce(a.frc, desdis.foncodigo), coalesce(a.fonro, desdis.fonro, '0'), a.vingrupo, a.vincodigo, "
    "0, 0, "
    "sum(case when desdis.extra = 'N' then c.nprocessado else 0 end), "
    "sum(case when desdis.extra = 'N' then c.processado else 0 end), "
    "sum(case when desdis.balco like '3211%' then c.nprocessado else 0 end), "
    "sum(case when desdis.balco like '3211%' then c.processado else 0 end), "
    "0, 0, 0 "
    "from calcula_apagar(:INICIO2) c "
    "inner join despes a on a.pkemp = c.pkemp "
    "inner join desdis on desdis.ficha = a.ficha "
    "group by 1, 2, 3, 4, 5, 6, 7 "
    "union all "
    // extra-budget balances
    "select e.empresa, e.foninduso, e.fongrupo, e.foncodigo, coalesce(e.fonro, '0'), e.vingrupo, e.vincodigo, "
    "e.saldo_inicial, 0, 0, 0, 0, 0, 0, 0, 0 "
    "from extra e "
    "where e.balco_tce like '2188%' or e.balco_tce like '113%' "
    "union all "
    // credits opened
    "select desdis.empresa, desdis.foninduso, desdis.fongrupo, desdis.foncodigo, coalesce(desdis.fonro, '0'), "
    "desdis.vingrupo, desdis.vincodigo, "
    "0, 0, 0, 0, 0, 0, sum(s.valor), 0, 0 "
    "from desald s "
    "inner join desdis on desdis.ficha = s.ficha "
    "where s.dtlan <= :REFERENCIA1 %1 and desdis.extra = 'N' and s.ie > 1 "
    "group by 1, 2, 3, 4, 5, 6, 7 "
    "union all "
    // appropriation and committed
    "select desdis.empresa, desdis.foninduso, desdis.fongrupo, desdis.foncodigo, coalesce(desdis.fonro, '0'), "
    "desdis.vingrupo, desdis.vincodigo, "
    "0, 0, 0, 0, 0, 0, 0, sum(a.dotac + a.altdo), sum(a.empatual) "
    "from despesa_nivel(:INICIO3, :REFERENCIA2) a "
    "inner join desdis on desdis.ficha = a.ficha "
    "where desdis.extra = 'N' %1 "
    "group by 1, 2, 3, 4, 5, 6, 7 ");

// SQL expressions, not values: Monta pastes the first three into the select list and filtroFonte
// into two parts of the statement.
struct TLinha {
    QString campo;
    QString campoAgrupa;
    QString descricao;
    QString filtroFonte;
};

// The row's code, the code it is grouped under, its description and the
// allocations' source filter, by exercise and detail.
TLinha linha(int exercicio, bool detalhe)
{
    // From 2023 the code comes from group and source: '1' and '500' give '1.500', and with detail,
    // an absent fonro and vingrupo '110', '1.500.0-110'. Row and group share one code here.
    if (exercicio > 2022) {
        const QString fonte = QStringLiteral("fin.fongrupo || '.' || coalesce(fin.foncodigo, '000')");
        const QString campo = detalhe ? fonte + QStringLiteral(" || '.' || coalesce(fin.fonro, '0') || '-' || fin.vingrupo")
                                      : fonte;
        // With detail the description is the name of the vingrupo, and the group's description
        // where that name is missing.
        return {campo, campo,
                detalhe ? QStringLiteral("coalesce(vg.vingruponome, fg.fongrupodesc)") : QStringLiteral("fg.fongrupodesc"),
                QStringLiteral(" and desdis.foninduso = '2' ")};
    }
    // Up to 2022 the code is built from vingrupo and vincodigo. With detail, '110-0001' and
    // '110-0002' are separate rows under the group '110'; without it there is one row for '110'.
    const QString filtro = QStringLiteral(" and desdis.foncodigo = '02' ");
    if (detalhe)
        return {QStringLiteral("fin.vingrupo || '-' || fin.vincodigo"), QStringLiteral("fin.vingrupo"),
                QStringLiteral("vc.vincodigonome"), filtro};
    return {QStringLiteral("fin.vingrupo"), QStringLiteral("fin.vingrupo"), QStringLiteral("vg.vingruponome"), filtro};
}

// Step 5.1: a component the user left out counts as nothing.
struct TComponente {
    // Pairs a field with the option that keeps it, through a pointer to member, so calculaLinhas
    // can handle the five options in one loop. A new option needs just one more entry in the
    // table.
    const char* campo;
    bool TDmSuplementacaoSuperavit::*considera;
};
const TComponente kComponentes[] = {
    {"EXTRA", &TDmSuplementacaoSuperavit::_chExtra},
    {"RP_ALIQUIDAR", &TDmSuplementacaoSuperavit::_chRpNProcessado},
    {"RP_LIQUIDADO", &TDmSuplementacaoSuperavit::_chRpProcessado},
    {"A_LIQUIDAR", &TDmSuplementacaoSuperavit::_chApagarNProcessado},
    {"LIQUIDADO", &TDmSuplementacaoSuperavit::_chApagarProcessado},
};

// A row with none of these prints nothing.
const char* const kMovimento[] = {"SALDO",     "EXTRA",         "RP_ALIQUIDAR", "RP_LIQUIDADO", "A_LIQUIDAR",
                                  "LIQUIDADO", "SUPLEMENTACAO", "DOTACAO",      "EMPENHADO"};

} // namespace TDmSuplementacaoSuperavit_

TDmSuplementacaoSuperavit::TDmSuplementacaoSuperavit(TFDConnection* conexao)
{
    // With neither a connection nor DM this is null, and Monta then skips its own opening of the
    // connection.
    SqlqrContas.setConnection(conexao ? conexao : (DM ? &DM->Conexao : nullptr));
    SqlqrContas.setName(QStringLiteral("SqlqrContas"));
    // The query is only read; the recalculated amounts are written to the rows held in qrContas.
    SqlqrContas.setReadOnly(true);
    qrContas.setName(QStringLiteral("qrContas"));
    qrContas.setProvider(&dspContas);
    // Runs once, so whatever changes between reports must be read at print time or set through a
    // kept pointer.
    montaRelatorio();
}

TDmSuplementacaoSuperavit::~TDmSuplementacaoSuperavit() = default;
// Returns false only when a single entity was asked for without its code; the statement has not
// run by then, and qrContas is as it was.
bool TDmSuplementacaoSuperavit::Monta()
{
    namespace L = TDmSuplementacaoSuperavit_;
    // 1. The reference date, today when none was given.
    if (Data_Vazia(_DATAFIM))
        _DATAFIM = Regional::DateToStr(Relogio::hoje());
    // The default is written back to _DATAFIM, so a later call on the same object keeps that day
    // unless the caller changes the member.
    const QDate referencia = Regional::StrToDate(_DATAFIM);
    const QString R = QString(_DATAFIM).replace(QLatin1Char('/'), QLatin1Char('.'));
    // Reopened before the year is read, because the year decides both the opening date and the
    // format of the source codes.
    L::reabreCliente();
    Exercicio = Regional::StrToInt(L::cliente("MEXER"));
    // 1 January of the client's exercise, not of the reference date's year.
    const QDate inicio(Exercicio, 1, 1);

    // 2. The conditions, every value bound.
    QStringList condicoes;
    // Filled side by side with condicoes, so each name bound later has its placeholder in the
    // statement.
    std::vector<std::pair<QString, Variant>> valores;
    if (_REntidadeItemIndex == 1) {
        if (_editempresaText.trimmed().isEmpty()) {
            Mostra_Mensagem(QStringLiteral("Empresa deve ser informada!"), mtInformation, {mbOK});
            return false;
        }
        condicoes << QStringLiteral("fin.empresa = :EMPRESA");
        valores.emplace_back(QStringLiteral("EMPRESA"), Variant(qint64(Regional::StrToInt(_editempresaText.trimmed()))));
    }
    // Exact matches on the lookup tables. Those are left joined, and a null never equals a value,
    // so a filled filter also removes rows whose code has no entry in the lookup table.
    const std::pair<const char*, const QString*> fontes[] = {
        {"fi.foninduso = :FONINDUSO", &_EdindusoText},
        {"fg.fongrupo = :FONGRUPO", &_edfongrupoText},
        {"fc.foncodigo = :FONCODIGO", &_edfoncodigoText},
        {"fr.fonro = :FONRO", &_edfonroText},
    };
    for (const auto& [condicao, texto] : fontes) {
        if (texto->trimmed().isEmpty())
            continue;
        const QString c = QLatin1String(condicao);
        condicoes << c;
        // The text after the colon is the parameter's name: "fi.foninduso = :FONINDUSO" yields
        // FONINDUSO. A condition in this list must therefore end with its placeholder.
        valores.emplace_back(c.section(QLatin1Char(':'), 1), Variant(texto->trimmed()));
    }
    // Prefix matches: "11" is bound as "11%" and finds 110 as well as 111.
    const std::pair<const char*, const QString*> vinculos[] = {
        {"fin.vingrupo like :VINGRUPO", &_edVingrupoText},
        {"fin.vincodigo like :VINCODIGO", &_edVinCodigoText},
    };
    for (const auto& [condicao, texto] : vinculos) {
        if (texto->isEmpty())
            continue;
        const QString c = QLatin1String(condicao);
        condicoes << c;
        valores.emplace_back(c.section(QLatin1Char(':'), 1), Variant(*texto + QLatin1Char('%')));
    }
    // With no filter the clause disappears altogether and the rows of every joined entity remain.
    const QString where = condicoes.isEmpty() ? QString() : QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "));

    // 3. and 4. The statement.
    const L::TLinha l = L::linha(Exercicio, _chExibeFonteDetalhada);
    if (m_grupo)
        m_grupo->header.visible = _chExibeFonteDetalhada;
    // The parts fill `fin` by position, with 0 in the amounts they do not supply, and the outer
    // select adds them up per code. arg() puts the source filter at both %1 marks, in the credits
    // and the appropriation; patterns such as '3211%' survive because no digit follows their
    // percent sign. `suf` and the two zero columns exist to give the dataset fields that
    // calculaLinhas overwrites. The left joins keep amounts whose source has no name.
    const QString sql =
        QStringLiteral("with fin (empresa, foninduso, fongrupo, foncodigo, fonro, vingrupo, vincodigo, extra, saldo, "
                       "a_liquidar, liquidado, rp_aliquidar, rp_liquidado, suplementacao, dotacao, empenhado) as (")
        + L::kPartes.arg(l.filtroFonte) + QStringLiteral(") select ") + l.campo + QStringLiteral(" as campo, ")
        + l.campoAgrupa + QStringLiteral(" as campoagrupa, ") + l.descricao
        + QStringLiteral(" as descricao, "
                         "sum(fin.saldo) as saldo, sum(fin.extra) as extra, sum(fin.a_liquidar) as a_liquidar, "
                         "sum(fin.liquidado) as liquidado, sum(fin.rp_aliquidar) as rp_aliquidar, "
                         "sum(fin.rp_liquidado) as rp_liquidado, "
                         "sum(fin.saldo - fin.extra - fin.liquidado) as suf, "
                         "cast(sum(fin.suplementacao) as numeric(18,2)) as suplementacao, "
                         "cast(0 as numeric(18,2)) as credito_sem_recurso, "
                         "cast(0 as numeric(18,2)) as empenho_sem_recurso, "
                         "cast(sum(fin.dotacao) as numeric(18,2)) as dotacao, "
                         "cast(sum(fin.empenhado) as numeric(18,2)) as empenhado "
                         "from fin "
                         "inner join tabempresa te on te.empresa = fin.empresa "
                         "left join foninduso fi on fi.foninduso = fin.foninduso "
                         "left join fongrupo fg on fg.fongrupo = fin.fongrupo "
                         "left join foncodigo fc on fc.foncodigo = fin.foncodigo "
                         "left join fonro fr on coalesce(fr.fonro, '0') = coalesce(fin.fonro, '0') "
                         "left join vingrupo vg on vg.vingrupo = fin.vingrupo "
                         "left join vincodigo vc on vc.fk_vingrupo = vg.pk_vingrupo and vc.vincodigo = fin.vincodigo ")
        + where + QStringLiteral(" group by 1, 2, 3 order by 2, 1");

    // Monta can be called again while the last rows are open, so they are closed before the text
    // changes.
    qrContas.Close();
    SqlqrContas.setSQL(sql);
    // The opening date appears under three names and the reference date under two, one for each
    // place in the statement, and every one needs its value.
    for (const char* p : {"INICIO1", "INICIO2", "INICIO3"})
        SqlqrContas.ParamByName(QLatin1String(p)).setValue(Variant(inicio));
    for (const char* p : {"REFERENCIA1", "REFERENCIA2"})
        SqlqrContas.ParamByName(QLatin1String(p)).setValue(Variant(referencia));
    for (const auto& [nome, valor] : valores)
        SqlqrContas.ParamByName(nome).setValue(valor);
    TFDConnection* c = SqlqrContas.Connection();
    if (c && !c->Connected())
        c->Open();
    qrContas.Open();

    // 5. The figures of each row.
    calculaLinhas();

    // 6. Titles.
    qrContas.First();
    // Stored after the rows are ready; the page header reads them when it prints.
    TITA = QStringLiteral("Análise em ") + R;
    TITB = _Titulo;
    TITEMPRESA = _REntidadeItemIndex == 1   ? _LABELEMPRESACaption
                 : _REntidadeItemIndex == 2 ? _LBLGRUPOCaption
                                            : QStringLiteral("CONSOLIDADO");
    return true;
}

// Example: cash 1000, extra 100, payables 50, 30, 20 and 200 leave 600. Credits of 700 then exceed
// it by 100, and appropriation 900 less 100 less committed 850 is -50, reported as 50 committed
// without resource.
void TDmSuplementacaoSuperavit::calculaLinhas()
{
    namespace L = TDmSuplementacaoSuperavit_;
    const auto v = [this](const char* campo) { return qrContas.FieldByName(QLatin1String(campo)).AsCurrency(); };
    const auto poe = [this](const char* campo, const Decimal& valor) {
        qrContas.FieldByName(QLatin1String(campo)).setAsCurrency(valor);
    };
    qrContas.First();
    while (!qrContas.Eof()) {
        qrContas.Edit();
        // Must come before the sum: an excluded component is zeroed in the row itself, so it drops
        // out of SUF and also out of the test for empty rows below.
        for (const L::TComponente& c : L::kComponentes)
            if (!(this->*c.considera))
                poe(c.campo, Decimal());
        const Decimal suf = v("SALDO") - v("EXTRA") - v("RP_ALIQUIDAR") - v("RP_LIQUIDADO") - v("A_LIQUIDAR")
                            - v("LIQUIDADO");
        // Replaces the value the statement computed, which subtracts just two of the five
        // components and knows nothing of the options.
        poe("SUF", suf);
        const Decimal suplementacao = v("SUPLEMENTACAO");
        // A surplus covers credits up to its own size; with none, or a deficit, the full amount is
        // uncovered. Credits of 700 against -200 give 700, not 900.
        Decimal semRecurso = suf > Decimal() ? suplementacao - suf : suplementacao;
        // Credits below the surplus leave a negative difference, which means they are fully
        // covered.
        if (semRecurso < Decimal())
            semRecurso = Decimal();
        // A row without credits also loses its committed amount. This happens before EMPENHADO is
        // read again, so the printed column, the sums and the empty-row test see zero.
        if (suplementacao.isZero()) {
            semRecurso = Decimal();
            poe("EMPENHADO", Decimal());
        }
        poe("CREDITO_SEM_RECURSO", semRecurso);
        Decimal empenho = v("DOTACAO") - semRecurso - v("EMPENHADO");
        // Only a shortfall is reported, with its sign removed; a positive remainder becomes 0.
        empenho = empenho > Decimal() ? Decimal() : empenho.abs();
        // Without credits nothing is reported here, even when the appropriation itself is
        // negative.
        if (suplementacao.isZero())
            empenho = Decimal();
        poe("EMPENHO_SEM_RECURSO", empenho);
        qrContas.Post();

        // Tests the amounts, not SUF: a row with cash 100 and payables 100 has a SUF of 0 but
        // still had movement and stays.
        bool vazia = true;
        for (const char* campo : L::kMovimento)
            vazia = vazia && v(campo).isZero();
        // Deleting brings the following row under the cursor, so a call to Next as well would skip
        // it.
        if (vazia)
            qrContas.Delete();
        else
            qrContas.Next();
    }
}

bool TDmSuplementacaoSuperavit::Imprimir()
{
    // A refusal by Monta ends here, before anything is printed or closed.
    if (!Monta())
        return false;
    // The page header's client fields are bound to this dataset, so it must be open before
    // printing.
    if (DM)
        TDmSuplementacaoSuperavit_::abre(DM->CdsCliente);
    Relatorio.print();
    // Closed only after print() returns, since the report reads its rows from qrContas.
    qrContas.Close();
    return true;
}

void TDmSuplementacaoSuperavit::montaRelatorio()
{
    namespace L = TDmSuplementacaoSuperavit_;
    TReport& r = Relatorio;
    // A local pointer lets the group's expression capture the dataset itself instead of the whole
    // object.
    TClientDataSet* contas = &qrContas;
    r.dataSet = contas;
    r.page.paper = QPageSize::A4;
    r.page.orientation = QPageLayout::Landscape;
    r.output.device = TReportDevice::Screen;
    r.output.zoom = TReportZoom::PageWidth;
    r.output.maximized = true;
    r.output.documentTitle = QStringLiteral("Análise de Suplementação por Superavit");
    // Keeps a report coming out when the filters, or the removal of empty rows, leave nothing to
    // list.
    r.noData = TReportNoData::BlankReport;

    const TReportFont f7{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 7};
    const TReportFont f7b{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 7, .bold = true};
    const TReportFont f8{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 8};
    const TReportFont f8b{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 8, .bold = true};
    const TReportFont f12b{.size = 12, .bold = true};

    // Header: the client, the entity, the reference date, the title and the
    // column headings.
    TReportBand& cab = r.pageHeader;
    cab.height = 47;
    // Decided while the object is built: if DM does not exist yet, the client lines stay out of
    // the layout even if it appears later.
    if (DM) {
        TDataSet* cliente = &DM->CdsCliente;
        cab.addField(cliente, QStringLiteral("CLNT1"), 0, 0, 200, 6, f12b);
        cab.addField(cliente, QStringLiteral("ENDERE"), 0, 6, 200, 4, f8);
        cab.addField(cliente, QStringLiteral("CGC"), 0, 10, 60, 4, f8);
        cab.addText(QStringLiteral("Exercício:"), 220, 10, 20, 4, f8);
        cab.addField(cliente, QStringLiteral("MEXER"), 240, 10, 20, 4, f8);
    }
    cab.addSystemValue(TReportSystem::PageNumber, L::kLargura - 30, 0, 30, 4, f8, TReportAlign::Right).format =
        QStringLiteral("pag %1");
    cab.addText(QStringLiteral("Entidade:"), 0, 15, 16, 4, f8b);
    // The three titles are still empty at this point, so they are given as expressions that read
    // the members during printing; a fixed text would stay blank.
    cab.addExpression([this] { return Variant(TITEMPRESA); }, 16, 15, 180, 4, f8b);
    cab.addExpression([this] { return Variant(TITA); }, 0, 19.5, 180, 4, f8);
    cab.addExpression([this] { return Variant(TITB); }, 0, 24, L::kLargura, 6, {.size = 11, .bold = true},
                      TReportAlign::Center);
    cab.addLine(0, 31, L::kLargura, 0, 0.3);
    cab.addText(QStringLiteral("DR"), 0, 36, 28, 4, f7b);
    cab.addText(QStringLiteral("Descrição"), 29, 36, 80, 4, f7b);
    // In the order of kValores, three lines per column. The letters give the formulas that
    // calculaLinhas applies before clipping at zero.
    const char* const titulos[][3] = {
        {"SUFICIENCIA/", "INSUFICIENCIA", "(C)"},
        {"CREDITOS", "ABERTOS", "(D)"},
        {"CRED. ABERTOS", "SEM RECURSO", "(E=D-C)"},
        {"DOTAÇÃO", "ATUALIZADA", "(F)"},
        {"DESPESA", "EMPENHADA", "(G)"},
        {"DESPESA EMPENHADA", "SEM RECURSO", "(H)=F-G-E"},
    };
    // The lines start at 32, 36 and 40 mm and end at 44 mm, between the rules at 31 and 46 mm.
    // Right alignment puts them over the figures.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 3; ++j)
            cab.addText(QString::fromUtf8(titulos[i][j]), L::kValor0 + i * L::kValorLargura + 1, 32 + j * 4,
                        L::kValorLargura - 1, 4, f7b, TReportAlign::Right);
    cab.addLine(0, 46, L::kLargura, 0, 0.3);

    // Group per code it is grouped under, with its sums ahead of its rows.
    TReportGroup& grupo = r.addGroup(QStringLiteral("CAMPOAGRUPA"));
    // Monta switches the header's visibility through this pointer, since the detail option is not
    // known yet.
    m_grupo = &grupo;
    grupo.keepTogether = true;
    grupo.header.height = 5;
    grupo.header.visible = false;
    // Reads the code from the current row, so the rows of one group must follow each other; the
    // statement orders by the group code first.
    grupo.header.addExpression(
        [contas] { return Variant(QStringLiteral("DR - ") + contas->FieldByName(QStringLiteral("CAMPOAGRUPA")).AsString()); },
        0, 0.5, 110, 4, f8b);
    // Sums over this group, taken from the amounts as calculaLinhas left them, including the zeros
    // written for excluded components.
    for (int i = 0; i < 6; ++i)
        grupo.header.addAggregate(QLatin1String(L::kValores[i]), &grupo, L::kValor0 + i * L::kValorLargura, 0.5,
                                  L::kValorLargura, 4, f8b)
            .displayFormat = L::kMascara;

    // Detail: the code, its description, the six amounts.
    TReportBand& det = r.detail;
    det.height = 4.5;
    TReportField& campo = det.addField(contas, QStringLiteral("CAMPO"), 0, 0.5, 28, 4, f8);
    campo.stretch = true;
    TReportField& descricao = det.addField(contas, QStringLiteral("DESCRICAO"), 29, 0.5, 80, 4, f8);
    descricao.stretch = true;
    for (int i = 0; i < 6; ++i)
        det.addField(contas, QLatin1String(L::kValores[i]), L::kValor0 + i * L::kValorLargura, 0.5, L::kValorLargura,
                     4, f8, TReportAlign::Right)
            .displayFormat = L::kMascara;

    // Summary: the totals.
    TReportBand& tot = r.summary;
    tot.height = 7;
    tot.addLine(0, 0.5, L::kLargura, 0, 0.3);
    tot.addText(QStringLiteral("Total:"), 29, 1.5, 40, 4.5, f8b);
    // A null group means the whole report. Uncovered credits are added row by row, so the surplus
    // of one source does not offset the shortage of another in the total.
    for (int i = 0; i < 6; ++i)
        tot.addAggregate(QLatin1String(L::kValores[i]), nullptr, L::kValor0 + i * L::kValorLargura, 1.5,
                         L::kValorLargura, 4.5, f8b)
            .displayFormat = L::kMascara;
}

// "Listagem dos Registros da DIPR": a group per DIPR code of the headers,
// and under each header four blocks of its detail rows grouped by the month
// of sending, two print lines per row.
#include "lrf/TdmDIPR.h"

#include "core/ImprimeRelatorio.h"
#include "core/TDM.h"
#include "platform/os/Relogio.h"

namespace TdmDIPR_Listagem_ {

// The part after the semicolon is for negative amounts: they get a minus sign, with the same
// grouped thousands and two decimals.
const QString kMascara = QStringLiteral("#,0.00;-#,0.00");
// The width of a landscape A4 page in millimetres less 6.35 on each side: 284.3. Columns have to
// end within it.
constexpr double kLargura = 297.0 - 2 * 6.35;

// A column: heading, print line (0 or 1), position and width, and what it
// prints: a field, a list's text of a field, a month / year pair.
struct Coluna {
    const char* titulo;
    // Each print line is 4 high, and the same number places both the heading and the value, so the
    // two stay aligned.
    int linha;
    double x;
    // Texts are printed 1 narrower than this, which leaves a gap to the next column.
    double w;
    // This and the other texts must be string literals: the print expressions keep the bare
    // pointers long after the Coluna itself is gone.
    const char* campo;
    const char* lista = nullptr;  // the listing text of this list
    const char* ano = nullptr;    // campo is a month, printed with this year
    bool valor = false;           // an amount
};

// One sub-report of the listing. The blocks print in the order blocos returns them, and the
// columns share their positions between the month heading and the rows.
struct Bloco {
    int tipo;
    const char* titulo;
    std::vector<Coluna> colunas;
};

// The blocks of a layout; the transfers block of the layout before 2023
// also prints the act.
std::vector<Bloco> blocos(const LeiauteDIPR& l)
{
    // The presence of record type 50 tells the older layout from the newer one.
    const bool antigo = l.indice(50) >= 0;
    const RegistroDIPR& r30 = l.registro(30);
    // Type numbers shift between the layouts: deductions are 40 in the older and 31 in the newer,
    // transfers 50 and 40. Type 40 therefore means different rows, and the choice has to be made
    // here and not by a fixed number.
    const RegistroDIPR& rDed = l.registro(antigo ? 40 : 31);
    const RegistroDIPR& rApo = l.registro(antigo ? 50 : 40);
    std::vector<Bloco> b;
    // The entries are positional. An amount column has to pass nullptr for lista and ano to reach
    // valor, as "Aliquota" does; a month column passes nullptr for lista to reach ano.
    b.push_back({20,
                 "Detalhamento da Base de Cálculo da Contribuição Previdenciária por Orgão",
                 {
                     {"Entidade", 0, 0, 16, "entidade"},
                     {"Cálculo", 0, 17, 30, "tipoBaseCalculo", "BASE"},
                     {"mes / ano", 0, 48, 34, "mesCompetencia", nullptr, "exercicioCompetencia"},
                     {"Fundo", 0, 83, 60, "tipoFundo", "FUNDO"},
                     {"Aliquota", 0, 144, 30, "aliquota", nullptr, nullptr, true},
                     {"Remuneração Bruta da Folha", 0, 175, 45, "remuneraBrutaFolhaPag", nullptr, nullptr, true},
                     {"Contribuição", 1, 17, 30, "tipoContribuicao", "CONTRIBUICAO"},
                     {"Base de Calculo Contribuições Devidas", 1, 48, 60, "tipoBaseCalculoContrPrevidencia", "FOLHA"},
                     {"Valor Base Cálculo da Contribuição", 1, 109, 50, "valorBaseCalculoContr", nullptr, nullptr,
                      true},
                     {"Base de Calculo Contr. dos Segurados", 1, 160, 55, "tipoBaseCalculoContrSeg", "SEGURADO"},
                     {"Contribibuição Devida", 1, 216, 40, "valorContribDevida", nullptr, nullptr, true},
                 }});
    b.push_back({r30.tipo,
                 "Detalhamento das Contribuições Previdenciárias Repassadas",
                 {
                     {"Entidade", 0, 0, 16, "entidade"},
                     {"mes / ano", 0, 17, 34, "mescompetencia", nullptr, "exercicioCompetencia"},
                     {"Fundo", 0, 52, 60, "tipoFundo", "FUNDO"},
                     {"Data Repasse", 0, 113, 25, "dataRepasse"},
                     {"Repasse", 0, 139, 25, "tipoRepasse", "BASE"},
                     {"Data Vencimento", 0, 165, 25, "dataVenciRepasse"},
                     {"Contribuição Patronal", 1, 17, 45, "tipoContriPatronal", "FOLHA"},
                     {"Valor Original", 1, 63, 35, "valorOriginal", nullptr, nullptr, true},
                     {"Contribuição Segurados", 1, 99, 45, "tipoContriSegurado", "SEGURADO"},
                     {"Valor Original Repassado", 1, 145, 40, "valorOriginalRepassado", nullptr, nullptr, true},
                     {"Contribuição", 1, 186, 30, "tipoContribuicao", "CONTRIBUICAO"},
                 }});
    // The description is the widest reach of the listing: it starts at 185 and is 99 wide, so it
    // ends at 284 of the 284.3 available.
    b.push_back({rDed.tipo,
                 "Detalhamento das Deduções",
                 {
                     {"Entidade", 0, 0, 16, "entidade"},
                     {"mes / ano", 0, 17, 34, "mesCompetenciaDeducao", nullptr, "exercicioCompetenciaDeducao"},
                     {"Fundo", 0, 52, 60, "tipoFundo", "FUNDO"},
                     {"Dedução", 0, 113, 45, "tipoDeducao", "DEDUCAO"},
                     {"Repasse", 0, 159, 25, "tipoRepasse", "BASE"},
                     {"Descrição da Dedução", 0, 185, 99, "dscTiposDeducoes"},
                     {"Contribuição Patronal", 1, 17, 45, "tipoContriPatronal", "FOLHA"},
                     {"Contribuição Segurados", 1, 63, 45, "tipoContriSegurado", "SEGURADO"},
                     {"Valor Dedução", 1, 109, 35, "valorDeducao", nullptr, nullptr, true},
                     {"Contribuição", 1, 145, 30, "tipoContribuicao", "CONTRIBUICAO"},
                 }});
    Bloco aporte{rApo.tipo,
                 "Aportes e Transferências de Recursos",
                 {
                     {"Entidade", 0, 0, 16, "entidade"},
                     {"mes / ano", 0, 17, 34, "mesCompetencia", nullptr, "exercicioCompetencia"},
                     {"Fundo", 0, 52, 60, "tipoFundo", "FUNDO"},
                     {"Aporte e Transferências", 0, 113, 110, "tipoAporteTransf", "APORTE"},
                     {"Descrição dos Aportesou Transferências", 1, 17, 150, "dscOutrosAportesTransf"},
                     {"Valor Aporte e Transferência", 1, 168, 45, "valorAporteTransf", nullptr, nullptr, true},
                 }};
    // Fits behind the amount column, which ends at 168 + 45 = 213. The act uses the pair form too,
    // but its field name does not begin with "mes", so it prints as stored and not as a month
    // name.
    if (antigo)
        aporte.colunas.push_back({"Ato Normativo / ano", 1, 214, 40, "atoNormativo", nullptr, "exercicioAto"});
    b.push_back(aporte);
    return b;
}

QString texto(const TDataSet& ds, const char* campo)
{
    // A field the set lacks and a null value both give an empty text, so an expression prints a
    // blank there instead of raising.
    const TField* f = ds.FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsString().trimmed() : QString();
}

} // namespace TdmDIPR_Listagem_

// Builds the report once, from the constructor. It stores pointers to the record sets and
// expressions over them, so the rows are read when imprimir runs and later loads need no
// rebuilding.
void TdmDIPR::montaRelatorio()
{
    namespace L = TdmDIPR_Listagem_;
    TReport& r = Relatorio;
    TClientDataSet& cab = cabecalho();
    r.dataSet = &cab;
    r.page.paper = QPageSize::A4;
    r.page.orientation = QPageLayout::Landscape;
    r.output.documentTitle = QStringLiteral("Listagem dos Registros da DIPR");
    r.output.defaultFileName = QStringLiteral("Listagem_DIPR");
    r.noData = TReportNoData::BlankPage;

    const TReportFont f7{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 7};
    const TReportFont f7b{.family = QStringLiteral("DejaVu Sans Condensed"), .size = 7, .bold = true};
    const TReportFont f8{.size = 8};
    const TReportFont f8b{.size = 8, .bold = true};

    // Page header: logo, client, page, title.
    TReportBand& topo = r.pageHeader;
    topo.height = 28;
    // Without DM at this point the page header has no logo and no client lines. The name given to
    // the logo is what imprimir searches for.
    if (DM) {
        topo.addImageField(&DM->qrLogo, QStringLiteral("LOGO"), 0, 0, 22, 18).name = QStringLiteral("ppLogo");
        TDataSet* cliente = &DM->CdsCliente;
        topo.addField(cliente, QStringLiteral("CLNT1"), 25, 0, 200, 6, {.size = 12, .bold = true});
        topo.addField(cliente, QStringLiteral("ENDERE"), 25, 7, 200, 4, f8);
        topo.addText(QStringLiteral("CNPJ:"), 25, 11, 10, 4, f8);
        topo.addField(cliente, QStringLiteral("CGC"), 35, 11, 60, 4, f8);
    }
    // Placed from the right edge: the label spans 254.3 to 269.3 and the number 270.3 to 284.3.
    topo.addText(QStringLiteral("Página:"), L::kLargura - 30, 0, 15, 4, f8, TReportAlign::Right);
    topo.addSystemValue(TReportSystem::PageNumber, L::kLargura - 14, 0, 14, 4, f8, TReportAlign::Right);
    topo.addText(QStringLiteral("Listagem dos Registros da DIPR"), 0, 20, L::kLargura, 6, {.size = 12, .bold = true},
                 TReportAlign::Center);
    topo.addLine(0, 27, L::kLargura, 0, 0.3);

    // A group per DIPR code.
    TReportGroup& grupo = r.addGroup(QStringLiteral("codDIPR"));
    grupo.header.height = 7;
    grupo.header.addBox(0, 0.5, L::kLargura, 6, QColor(232, 232, 232));
    grupo.header.addText(QStringLiteral("Entidade"), 0, 1.5, 16, 4.5, f8b);
    grupo.header.addField(&cab, QStringLiteral("entidade"), 17, 1.5, 20, 4.5, f8);
    grupo.header.addText(QStringLiteral("Cod. DIPR"), 40, 1.5, 18, 4.5, f8b);
    grupo.header.addField(&cab, QStringLiteral("codDIPR"), 59, 1.5, 20, 4.5, f8);

    // Each header row: its four blocks, the detail sets filtered to it.
    TReportBand& det = r.detail;
    det.height = 0.5;
    // The report moves the header's own cursor, and filtrarDetalhes reads the code from it. It has
    // to run before the sub-reports read their rows, or they would print those of another header.
    det.beforePrint = [this](TReportBand&) { filtrarDetalhes(); };
    for (const L::Bloco& b : L::blocos(m_leiaute)) {
        // The address stays good for the life of this object, since each record set lives in its
        // own heap allocation.
        TClientDataSet* dados = &conjunto(b.tipo);
        TReport& sub = det.addSubReport(0, L::kLargura, 1);
        sub.dataSet = dados;
        sub.title.height = 6;
        sub.title.addText(QString::fromUtf8(b.titulo), 0, 1, L::kLargura, 5, {.size = 9, .bold = true});
        TReportGroup& mes = sub.addGroup(QStringLiteral("mesEnvioTCE"));
        mes.header.height = 14;
        mes.header.addText(QStringLiteral("Mês de Envio ao TCE"), 0, 0.5, 32, 4.5, f7b);
        // Evaluated while printing; the pointer is captured by value because the local variable is
        // gone by then.
        mes.header.addExpression(
            [dados] { return Variant(LeiauteDIPR::NomeMes(L::texto(*dados, "mesEnvioTCE"))); }, 33, 0.5, 40, 4.5,
            f7b);
        for (const L::Coluna& c : b.colunas)
            mes.header.addText(QString::fromUtf8(c.titulo), c.x, 5.5 + c.linha * 4, c.w - 1, 4, f7b,
                               c.valor ? TReportAlign::Right : TReportAlign::Left);
        mes.header.addLine(0, 13.5, L::kLargura, 0, 0.2);
        // Room for both print lines: 0.5 above, then two lines of 4.
        sub.detail.height = 8.5;
        for (const L::Coluna& c : b.colunas) {
            const double top = 0.5 + c.linha * 4;
            // The first matching form wins: amount, list text, pair, then plain field. A column
            // with valor set would ignore its lista and ano.
            if (c.valor) {
                sub.detail.addField(dados, QString::fromLatin1(c.campo), c.x, top, c.w - 1, 4, f7, TReportAlign::Right)
                    .displayFormat = L::kMascara;
            } else if (c.lista) {
                const QString lista = QString::fromLatin1(c.lista);
                const char* campo = c.campo;
                sub.detail.addExpression(
                    [dados, lista, campo] { return Variant(LeiauteDIPR::TextoLista(lista, L::texto(*dados, campo))); },
                    c.x, top, c.w - 1, 4, f7);
            } else if (c.ano) {
                const char* campo = c.campo;
                const char* ano = c.ano;
                // Decides whether the first half of the pair is a month to be named or a value
                // printed as it is: mesCompetencia is named, atoNormativo is not. The comparison
                // is case-sensitive, so a new month column needs a lower-case "mes" in front.
                const bool mes = QByteArray(campo).startsWith("mes");
                sub.detail.addExpression(
                    [dados, campo, ano, mes] {
                        // An act "15" with year "2020" prints as "15 / 2020". The separator is
                        // printed even when both halves are blank.
                        const QString m = mes ? LeiauteDIPR::NomeMes(L::texto(*dados, campo)) : L::texto(*dados, campo);
                        return Variant(m + QStringLiteral(" / ") + L::texto(*dados, ano));
                    },
                    c.x, top, c.w - 1, 4, f7);
            } else {
                TReportField& f = sub.detail.addField(dados, QString::fromLatin1(c.campo), c.x, top, c.w - 1, 4, f7);
                // The type is known already, because the constructor declares the fields before it
                // builds the report.
                if (dados->FieldByName(QString::fromLatin1(c.campo)).DataType() == TFieldType::ftDate)
                    f.displayFormat = QStringLiteral("dd/mm/yyyy");
            }
        }
    }

    // Page footer: when it was printed.
    TReportBand& rod = r.pageFooter;
    rod.height = 7;
    rod.addLine(0, 0.5, L::kLargura, 0, 0.2);
    rod.addText(QStringLiteral("Data:"), 0, 2, 10, 4, f8);
    rod.addSystemValue(TReportSystem::PrintDate, 11, 2, 25, 4, f8);
    rod.addText(QStringLiteral("Hora:"), 40, 2, 10, 4, f8);
    rod.addSystemValue(TReportSystem::PrintTime, 51, 2, 25, 4, f8);
}

void TdmDIPR::imprimir()
{
    // Client data and logo are reopened for each print, so changes made since the last one show up
    // in the page header.
    if (DM) {
        for (TDataSet* ds : {static_cast<TDataSet*>(&DM->CdsCliente), static_cast<TDataSet*>(&DM->qrLogo)}) {
            ds->Close();
            ds->Open();
        }
        // find gives null when the report was built without DM. The logo prints only if its query
        // has a row and MOSTRA holds "S"; the row is tested first.
        if (TReportElement* logo = Relatorio.pageHeader.find(QStringLiteral("ppLogo")))
            logo->visible = !DM->qrLogo.IsEmpty()
                            && DM->qrLogo.FieldByName(QStringLiteral("MOSTRA")).AsString() == QLatin1String("S");
    }
    // The month groups of each block need the rows in month order; the
    // order the rows were stored in comes back afterwards.
    for (int tipo : m_leiaute.tiposDetalhe())
        conjunto(tipo).setIndexFieldNames(QStringLiteral("mesEnvioTCE"));
    // Taken at each print, because the report object itself is built just once.
    Relatorio.printDateTime = Relogio::agora();
    // Undoes the sorting and filters the details again, as printing has left them on the code of
    // the header printed last. It runs after success and after an exception alike.
    const auto volta = [this] {
        for (int tipo : m_leiaute.tiposDetalhe())
            conjunto(tipo).setIndexFieldNames(QString());
        filtrarDetalhes();
    };
    try {
        Imprime_Relatorio(Relatorio);
    } catch (...) {
        volta();
        // The error still reaches the caller; only the order and filter of the record sets are
        // restored here.
        throw;
    }
    volta();
}

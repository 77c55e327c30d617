#include "log/TdmLogErros.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>

namespace TdmLogErros_ {

const QColor kCinza(0xD9, 0xD9, 0xD9);
// A4 portrait less the two 6.35 mm margins.
constexpr double kLargura = 210.0 - 2 * 6.35;

void abre(TDataSet& ds)
{
    if (!ds.Active())
        ds.Open();
}

// What the report says when the filter lets no row through.
QString semLinhas(const QString& filtro)
{
    if (filtro == TdmLogErros::FiltroStatus(0))
        return QStringLiteral("Nenhum erro");
    if (filtro == TdmLogErros::FiltroStatus(1))
        return QStringLiteral("Nenhuma advertência");
    return QStringLiteral("Nenhum erro ou advertência");
}

} // namespace TdmLogErros_

TdmLogErros::TdmLogErros()
{
    CdsLogErros.setName(QStringLiteral("CdsLogErros"));
    CdsLogErros.AddField(QStringLiteral("STATUS"), TFieldType::ftString, 11);
    CdsLogErros.AddField(QStringLiteral("TIPOARQUIVO"), TFieldType::ftString, 50);
    CdsLogErros.AddField(QStringLiteral("ARQUIVO"), TFieldType::ftString, 50);
    CdsLogErros.AddField(QStringLiteral("REGISTRO"), TFieldType::ftInteger);
    CdsLogErros.AddField(QStringLiteral("DESCRICAO"), TFieldType::ftString, 5000);
    CdsLogErros.AddField(QStringLiteral("RESOLVER"), TFieldType::ftString, 5000);
    CdsLogErros.AddField(QStringLiteral("DATA"), TFieldType::ftDate);
    CdsLogErros.AddField(QStringLiteral("HORA"), TFieldType::ftTime);
    CdsLogErros.AfterClose = [](TDataSet& ds) {
        ds.setFiltered(false);
        ds.setFilter(QString());
    };
    registra(CdsLogErros, QStringLiteral("CdsLogErros"));
    montaRelatorio();
}

TdmLogErros::~TdmLogErros() = default;

QString TdmLogErros::ArquivoLog()
{
    return Localiza_Arquivo(Caminho_Local(Retorna_Caminho(QStringLiteral("D"))), QStringLiteral("LOG_ERROS.XML"));
}

bool TdmLogErros::carregaLog()
{
    const QString arquivo = ArquivoLog();
    if (!QFileInfo(arquivo).isFile())
        return false;
    CdsLogErros.Close();
    CdsLogErros.LoadFromFile(arquivo);
    TdmLogErros_::abre(CdsLogErros);
    return true;
}

void TdmLogErros::imprimirLog()
{
    if (!carregaLog()) {
        Mostra_Mensagem(QStringLiteral("Arquivo de Log não Econtrado!"), mtWarning, {mbOK});
        return;
    }
    CdsLogErros.setFilter(filtra_log);
    CdsLogErros.setFiltered(true);
    // The header's client and logo.
    if (DM) {
        TdmLogErros_::abre(DM->CdsCliente);
        TdmLogErros_::abre(DM->qrLogo);
    }
    RelLogErros.print();
}

QStringList TdmLogErros::OpcoesStatus()
{
    return {QStringLiteral("Erros"), QStringLiteral("Advertências"), QStringLiteral("Erros e Advertências")};
}

QString TdmLogErros::FiltroStatus(int indice)
{
    switch (indice) {
    case 0: return QStringLiteral("(STATUS = 'ERRO') ");
    case 1: return QStringLiteral("(STATUS = 'ADVERTENCIA') ");
    default: return {};
    }
}

void TdmLogErros::montaRelatorio()
{
    TReport& r = RelLogErros;
    TClientDataSet* log = &CdsLogErros;
    r.dataSet = log;
    r.page.paper = QPageSize::A4;
    r.page.orientation = QPageLayout::Portrait;
    r.page.marginLeft = r.page.marginTop = r.page.marginRight = r.page.marginBottom = 6.35;
    r.output.documentTitle = QStringLiteral("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS");
    r.output.zoom = TReportZoom::Percent;
    r.output.zoomPercent = 80;
    r.output.maximized = true;
    r.output.defaultFileDevice = TReportDevice::Pdf;
    r.output.defaultFileName = QStringLiteral("Log_Erros.pdf");
    r.output.author = Le_Configuracao_Modulo().AutorRelatorios;

    const TReportFont f8{.size = 8};
    const TReportFont f10b{.size = 10, .bold = true};
    const TReportFont f12{.size = 12};
    const TReportFont f12b{.size = 12, .bold = true};

    // Page header: the client, the page, the title and when the log was made.
    TReportBand& cab = r.pageHeader;
    cab.height = 36;
    if (DM) {
        cab.addImageField(&DM->qrLogo, QStringLiteral("LOGO"), 0, 0, 24, 18);
        TDataSet* cliente = &DM->CdsCliente;
        cab.addField(cliente, QStringLiteral("CLNT1"), 27, 0, 140, 7, {.size = 14, .bold = true});
        cab.addField(cliente, QStringLiteral("ENDERE"), 27, 8, 140, 4, f8);
        cab.addText(QStringLiteral("CNPJ:"), 27, 12.5, 10, 4, f8);
        cab.addField(cliente, QStringLiteral("CGC"), 37, 12.5, 60, 4, f8);
    }
    cab.addText(QStringLiteral("Página:"), 170, 0, 12, 5, f8);
    cab.addSystemValue(TReportSystem::PageNumber, 182, 0, TdmLogErros_::kLargura - 182, 5, f8);
    cab.addText(QStringLiteral("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS"), 0, 20, TdmLogErros_::kLargura, 6, f12b,
                TReportAlign::Center);
    cab.addText(QStringLiteral("DATA/HORA DA GERAÇÃO:"), 0, 27.5, 62, 6, f12);
    cab.addField(log, QStringLiteral("DATA"), 63, 27.5, 28, 6, f12).displayFormat = QStringLiteral("dd/mm/yyyy");
    cab.addField(log, QStringLiteral("HORA"), 92, 27.5, 24, 6, f12).displayFormat = QStringLiteral("hh:nn:ss");
    cab.addLine(0, 35, TdmLogErros_::kLargura, 0, 0.3);

    // One group per court file, on a grey band; a line's problems and each
    // problem with its explanation are not split over two pages.
    TReportGroup& arquivo = r.addGroup(QStringLiteral("ARQUIVO"));
    arquivo.keepTogether = true;
    arquivo.header.height = 8;
    arquivo.header.addBox(0, 1, TdmLogErros_::kLargura, 6, TdmLogErros_::kCinza);
    arquivo.header.addText(QStringLiteral("Arquivo: "), 1, 1.8, 18, 5, f10b);
    arquivo.header.addField(log, QStringLiteral("ARQUIVO"), 19, 1.8, 120, 5, f10b);
    TReportGroup& registro = r.addGroup(QStringLiteral("REGISTRO"));
    registro.keepTogether = true;
    TReportGroup& descricao = r.addGroup(QStringLiteral("DESCRICAO"));
    descricao.keepTogether = true;

    // Detail: where, the problem and how to fix it, then a rule.
    TReportBand& det = r.detail;
    det.height = 17;
    const TReportFont memo{.size = 10, .italic = true};
    det.addText(QStringLiteral("Linha:"), 0, 1, 13, 5, f10b);
    det.addField(log, QStringLiteral("REGISTRO"), 13, 1, 20, 5);
    det.addText(QStringLiteral("Campo:"), 36, 1, 16, 5, f10b);
    det.addField(log, QStringLiteral("TIPOARQUIVO"), 53, 1, TdmLogErros_::kLargura - 53, 5);
    det.addText(QStringLiteral("Problema: "), 0, 6, 22, 5, f10b);
    TReportField& problema = det.addField(log, QStringLiteral("DESCRICAO"), 22, 6, TdmLogErros_::kLargura - 22, 5, memo,
                                          TReportAlign::Justify);
    problema.stretch = true;
    TReportText& comoRotulo = det.addText(QStringLiteral("Como Resolver:"), 0, 11, 32, 5, f10b);
    comoRotulo.shiftRelativeTo = &problema;
    TReportField& resolver = det.addField(log, QStringLiteral("RESOLVER"), 32, 11, TdmLogErros_::kLargura - 32, 5, memo,
                                          TReportAlign::Justify);
    resolver.stretch = true;
    resolver.shiftRelativeTo = &problema;
    TReportLine& regra = det.addLine(0, 16.5, TdmLogErros_::kLargura, 0, 0.2);
    regra.shiftRelativeTo = &resolver;

    // A log without rows (of the status chosen) prints its header and says
    // so, not a blank page.
    r.noData = TReportNoData::BlankReport;
    TReportBand& vazio = r.summary;
    vazio.height = 14;
    vazio.addExpression([this] { return Variant(TdmLogErros_::semLinhas(filtra_log)); }, 0, 4, TdmLogErros_::kLargura, 6, f12,
                        TReportAlign::Center);
    vazio.beforePrint = [log](TReportBand& b) { b.visible = log->IsEmpty(); };

    // Page footer: a picture, the maker, when it was printed.
    TReportBand& rod = r.pageFooter;
    rod.height = 9;
    rod.addLine(0, 0.5, TdmLogErros_::kLargura, 0, 0.2);
    const QIcon icone = QGuiApplication::windowIcon();
    if (!icone.isNull())
        rod.addImage(icone.pixmap(64, 64).toImage(), 0, 1.5, 7, 7);
    TReportText& credito = rod.addText(Le_Configuracao_Modulo().AutorRelatorios, 9, 3, 100, 4, f8);
    credito.inSpreadsheet = false;
    rod.addText(QStringLiteral("Data:"), 130, 3, 9, 4, f8);
    rod.addSystemValue(TReportSystem::PrintDate, 139, 3, 20, 4, f8);
    rod.addText(QStringLiteral("Hora:"), 162, 3, 9, 4, f8);
    rod.addSystemValue(TReportSystem::PrintTime, 171, 3, TdmLogErros_::kLargura - 171, 4, f8);
}

#include "core/ImprimeRelatorio.h"

#include "core/Configuracao.h"
#include "platform/dataset/TDataSet.h"
#include "platform/report/TReport.h"

namespace ImprimeRelatorio_ {

// Enables the controls again however the print ends.
class ControlesDesabilitados {
public:
    explicit ControlesDesabilitados(TDataSet* ds) : m_ds(ds)
    {
        if (m_ds)
            m_ds->DisableControls();
    }
    ~ControlesDesabilitados()
    {
        if (m_ds)
            m_ds->EnableControls();
    }
    ControlesDesabilitados(const ControlesDesabilitados&) = delete;
    ControlesDesabilitados& operator=(const ControlesDesabilitados&) = delete;

private:
    TDataSet* m_ds;
};

} // namespace ImprimeRelatorio_

void Imprime_Relatorio(TReport& Relatorio, const QString& Arquivo, bool DesabilitaControles)
{
    TDataSet* ds = Relatorio.dataSet;
    const bool desabilita = DesabilitaControles && ds && ds->Active() && !ds->IsEmpty();
    ImprimeRelatorio_::ControlesDesabilitados controles(desabilita ? ds : nullptr);

    const TConfiguracaoModulo cfg = Le_Configuracao_Modulo();
    TReportOutput& saida = Relatorio.output;
    saida.zoom = TReportZoom::Percent;
    saida.zoomPercent = 100;
    saida.defaultFileDevice = TReportDevice::Pdf;
    saida.author = cfg.AutorRelatorios;
    saida.pdfA = true;
    saida.application = QStringLiteral("KWIM 8.0");
    saida.openAfterExport = true;
    Relatorio.noData = TReportNoData::BlankReport;

    const QString arquivo = Arquivo.trimmed();
    if (!arquivo.isEmpty()) {
        saida.device = TReportDevice::Pdf;
        saida.showPrintDialog = false;
        saida.fileName = arquivo;
    } else if (saida.device == TReportDevice::None) {
        saida.device = TReportDevice::Screen;
    }
    Relatorio.print();
}

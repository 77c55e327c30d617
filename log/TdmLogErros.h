#pragma once
// The generators' error log LOG_ERROS.XML (the rule violations of the last
// generation run, in the data folder) and its printed report.
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/report/TReport.h"

#include <QString>
#include <QStringList>

class TdmLogErros : public TdmBase {
public:
    TdmLogErros();
    ~TdmLogErros() override;

    // STATUS ("ERRO" or "ADVERTENCIA"), TIPOARQUIVO, ARQUIVO, REGISTRO,
    // DESCRICAO, RESOLVER, DATA, HORA. Closing it clears its filter, so every
    // load starts unfiltered.
    TClientDataSet CdsLogErros;
    // The filter applied when printing; empty: every row.
    QString filtra_log;
    TReport RelLogErros;

    // Loads the log and shows its report in the preview, filtered by
    // filtra_log; without the file, the warning "Arquivo de Log não
    // Econtrado!" and no report.
    void imprimirLog();

    // The file: the data folder + "LOG_ERROS.XML", as a path of this machine.
    static QString ArquivoLog();
    // Closes CdsLogErros and loads the file into it, unfiltered; false (and
    // nothing loaded) when the file does not exist.
    bool carregaLog();

    // The status choice of the generator windows, and the filter of the
    // chosen index (0 errors, 1 warnings, anything else every row).
    static QStringList OpcoesStatus();
    static QString FiltroStatus(int indice);

private:
    void montaRelatorio();
};

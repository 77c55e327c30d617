#pragma once
// The output settings every printed report of the module shares, then the
// print itself.
#include <QString>

class TReport;

// Preview of continuous pages at 100 %; PDF as the file device, PDF/A, with
// the settings file's report author; the spreadsheet with the application
// name "KWIM 8.0", the same author, opened once written; a blank report when
// there is no data. With a file name: straight to that PDF, no dialog;
// otherwise the preview unless the report already chose a device. With
// DesabilitaControles the controls of the report's data set stay still while
// it prints (when it has records). Errors propagate.
void Imprime_Relatorio(TReport& Relatorio, const QString& Arquivo = {}, bool DesabilitaControles = false);

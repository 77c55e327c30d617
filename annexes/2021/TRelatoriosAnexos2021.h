#pragma once
// The seven annex reports of 2021 on the shared annex frame: their titles,
// quadros, captions, grids and row rules, with the differences of 2022 for
// the 2022 module. Each report is built once and reads the quadro tables as
// they stand when it prints.
#include "annexes/engine/TRelatorioAnexo.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class TReport;

class TRelatoriosAnexos2021 {
public:
    // `ano`: the year of the module whose reports these are (2021, 2022).
    explicit TRelatoriosAnexos2021(TContextoRelatorioAnexo contexto, int ano = 2021);
    ~TRelatoriosAnexos2021();

    // "II" ... "VIII", exactly as written; nullptr for any other code.
    TReport* relatorio(const QString& anexo);

    // The sub-reports that print only for periods touching November or
    // December.
    static const QStringList& quadrosDeFimDeAno();

private:
    TContextoRelatorioAnexo m_contexto;
    int m_ano;
    std::map<QString, std::unique_ptr<TRelatorioAnexo>> m_relatorios;
};

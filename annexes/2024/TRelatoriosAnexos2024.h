#pragma once
// The seven annex reports of 2024 on the shared annex frame: their titles,
// quadros, captions, grids and row rules. Each report is built once and
// reads the quadro tables as they stand when it prints.
#include "annexes/engine/TRelatorioAnexo.h"

#include <QString>
#include <map>
#include <memory>

class TReport;

class TRelatoriosAnexos2024 {
public:
    explicit TRelatoriosAnexos2024(TContextoRelatorioAnexo contexto);
    ~TRelatoriosAnexos2024();

    // "II" ... "VIII", exactly as written; nullptr for any other code.
    TReport* relatorio(const QString& anexo);

private:
    TContextoRelatorioAnexo m_contexto;
    std::map<QString, std::unique_ptr<TRelatorioAnexo>> m_relatorios;
};

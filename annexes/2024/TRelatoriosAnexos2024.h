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
    // `ano`: the year whose differences from the 2024 layouts apply (2023:
    // the 2.1 mm closing band of annex VII quadro II).
    explicit TRelatoriosAnexos2024(TContextoRelatorioAnexo contexto, int ano = 2024);
    ~TRelatoriosAnexos2024();

    // "II" ... "VIII", exactly as written; nullptr for any other code.
    TReport* relatorio(const QString& anexo);

private:
    TContextoRelatorioAnexo m_contexto;
    int m_ano = 2024;
    std::map<QString, std::unique_ptr<TRelatorioAnexo>> m_relatorios;
};

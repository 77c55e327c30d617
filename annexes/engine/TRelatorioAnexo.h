#pragma once
// The frame of an annex report from 2021 on: page header (logo, entity,
// titles, period), the quadros stacked one below the other (a quadro without
// lines prints nothing), each row styled by its GRUPO through a rule table,
// and the place-and-date line with three signatures kept together at the
// end. What varies by year and annex is data.
#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class TClientDataSet;
class TReport;

// What a report reads of its module when it prints.
struct TContextoRelatorioAnexo {
    // The quadro's table; nullptr when there is none.
    std::function<TClientDataSet*(const QString& anexo, const QString& quadro)> tabela;
    std::function<QDate()> dataIni;
    std::function<QDate()> dataFim;
    std::function<int()> exercicio;
};

// Filled in by the report-frame work: the report definition types (titles,
// quadros, grids, rule tables) and the class that builds a TReport from them.
class TRelatorioAnexo;

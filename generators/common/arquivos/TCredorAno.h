#pragma once
// What a layout year writes of a payment's creditor where the years' layouts
// differ: the court's kinds of its document and the fields that follow the
// document's number.
#include <QString>
#include <functional>

class TClientDataSet;

struct TCredorAno {
    // The fields after the document number, each with its separator, from
    // the row the record is written from.
    using TCampos = std::function<QString(TClientDataSet& linha)>;

    // SQL: the document kind of the supplier df as the year's layout codes it.
    QString tipo;
    TCampos aposDocumento;
};

#pragma once
// One rule violation for the error log of a run. Named fields, so that no
// writer can swap the advice and the warning flag whatever order a layout
// year's routine lists them in.
#include <QString>

struct TLinhaLog {
    // The field or item concerned, as the writer words it.
    QString campo;
    // What is wrong.
    QString descricao;
    // Where and how to fix it.
    QString resolver;
    bool advertencia = false;
};

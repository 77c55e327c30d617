#pragma once
// A registration and one of its folders in the document-flow service; -1 in
// both ids means that nothing was found or created.
#include <QString>

struct RecordCadPasta {
    qint64 IdPasta = -1;
    qint64 IdCad = -1;
    QString Descricao;
    QString Identificador;
};

#pragma once
// Opens an annex statement on a connection with the period bound as dates
// (INICIO, FIM, when the text has them) and any further values.
#include "platform/base/Variant.h"

#include <QDate>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class TFDConnection;
class TFDQuery;

void abreConsultaPeriodo(TFDQuery& q, TFDConnection* conexao, const QString& sql, const QDate& inicio,
                         const QDate& fim, const std::vector<std::pair<QString, Variant>>& extras = {});

// For measuring the bare fetch: every statement opened here goes, with all
// its bound values, to the recorder while one is set.
using TGravadorConsultas =
    std::function<void(const QString& sql, const std::vector<std::pair<QString, Variant>>& valores)>;
void defineGravadorConsultas(TGravadorConsultas gravador);
// What statements opened elsewhere hand to the recorder.
void gravaConsulta(const QString& sql, const std::vector<std::pair<QString, Variant>>& valores);

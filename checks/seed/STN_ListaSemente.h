#pragma once
// The seed lists compiled into the library: one file of JSON Lines per list
// (checks/seed/<folder>/<file>.jsonl, resource ":/seed/<folder>/<file>"),
// one row a line, a JSON array of texts in the row writer's order. A null
// element is a text the list does not give; a last element that is an object
// bounds the row to exercises ({"desde": 2025}, {"ate": 2024}) and may carry
// flags of the list's own.
#include "checks/seed/TExecutorFontes.h"
#include "platform/base/Variant.h"

#include <QJsonObject>
#include <QStringList>
#include <exception>
#include <QString>
#include <optional>
#include <vector>

class TClientDataSet;
class TFDConnection;

namespace ListaSemente {

using TLinha = TLinhaFonte;

// The rows of the list `nome` ("STN/FONTE_STN_2019.jsonl"), in file order,
// with the national list's flag "sufixo". A missing file or a malformed line
// raises, naming the file and line.
std::vector<TLinha> Le(const QString& nome);

// A key for a new row of `tabela` from the database's own generator
// (GEN_PK), so that no two rows ever meet on one.
Variant NovaChave(TFDConnection& conexao, const QString& tabela);

// `texto` with its last placeholder the codes ("a, b, c"); empty without codes.
QString Relacao(const QString& texto, const QStringList& codigos);

// What a run left for want of texts: `faltas` (one line each, empty lines
// left out) after the run's last error in `erros`, and as one entry of the
// audit log for `tabela`. Nothing when every text was there.
void RelataFaltas(TFDConnection& conexao, QString& erros, const QStringList& faltas, const QString& tabela, int db);

// The error of the first change the database refused in the last apply.
QString PrimeiroErro(const TClientDataSet& ds);

// The text of an error as the seed routines keep it.
QString Mensagem(const std::exception& e);

} // namespace ListaSemente

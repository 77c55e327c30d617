#pragma once
// How the reconciliations read the court's files: a line's fields, an
// amount in cents and back, a key of several fields, two sums by key, a
// file of a package by its code.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <map>
#include <vector>

namespace ConciliacaoAM_ {

// A line's fields, the record type first (the last ";" ends the last field).
using Campos = QStringList;

std::vector<Campos> Linhas(const QByteArray& arquivo, const char* tipo);
qint64 Centavos(const QString& texto);
QString Valor(qint64 centavos);
QString Chave(std::initializer_list<QString> partes);
void Compara(QStringList& d, const QString& oque, const std::map<QString, qint64>& a, const char* nomeA,
             const std::map<QString, qint64>& b, const char* nomeB);
QByteArray Arquivo(const std::map<QString, QByteArray>& pacote, const char* nome, QStringList& d);

} // namespace ConciliacaoAM_

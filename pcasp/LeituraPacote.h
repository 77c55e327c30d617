#pragma once
// Reading the rows that the data access hands back, by column name.
#include "platform/base/Variant.h"
#include "platform/dataset/DataPacket.h"

#include <QString>

// The value of a column of a row; null when the row or the column is not there.
Variant ValorPacote(const DataPacket& Pacote, size_t Linha, const QString& Coluna);
// The same as text ("" when null).
QString TextoPacote(const DataPacket& Pacote, size_t Linha, const QString& Coluna);
// The first column of the first row; null without a row.
Variant PrimeiroValor(const DataPacket& Pacote);

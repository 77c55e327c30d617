/*
 * Finds cells of a DataPacket after checking the bounds of both row and column, so that an empty
 * result reads as null or "". Callers such as TPCASP can therefore ask for row 0 without first
 * testing for rows.
 */
#include "pcasp/LeituraPacote.h"

Variant ValorPacote(const DataPacket& Pacote, size_t Linha, const QString& Coluna)
{
    if (Linha >= Pacote.rows.size())
        return Variant();
    for (size_t i = 0; i < Pacote.fields.size(); ++i)
        if (Pacote.fields[i].name.compare(Coluna, Qt::CaseInsensitive) == 0)
            return i < Pacote.rows[Linha].values.size() ? Pacote.rows[Linha].values[i] : Variant();
    return Variant();
}

QString TextoPacote(const DataPacket& Pacote, size_t Linha, const QString& Coluna)
{
    return ValorPacote(Pacote, Linha, Coluna).toString();
}

Variant PrimeiroValor(const DataPacket& Pacote)
{
    if (Pacote.rows.empty() || Pacote.rows.front().values.empty())
        return Variant();
    return Pacote.rows.front().values.front();
}

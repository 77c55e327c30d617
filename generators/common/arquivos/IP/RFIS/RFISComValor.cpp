/*
 * Numbers the risks that have an amount and writes a record 10 and a record 11 for each, using the
 * query, opening and record writers of RFIS. When Abrir_Riscos returns false the file needs no
 * further handling.
 */
#include "generators/common/arquivos/IP/RFIS/RFISComValor.h"

#include "generators/common/arquivos/IP/RFIS/RFIS.h"
#include "generators/common/modulo/TModuloGerador.h"

void Escritores::GeraIP_RFIS_Com_Valor(TModuloGerador& dm)
{
    if (!RFIS::Abrir_Riscos(dm, RFIS::SQL_Riscos_Com_Valor()))
        return;
    int numero = 0;
    while (!dm.CdsAux.Eof()) {
        const QString risco = dm.CdsAux.FieldByName(QStringLiteral("DESC1")).AsString();
        const QString sequencia = QString::number(++numero);
        // The kind comes from the text found within the description, not from an exact match.
        RFIS::Registro10(dm, sequencia, RFIS::Tipo_Pelo_Texto(risco), risco,
                         dm.CdsAux.FieldByName(QStringLiteral("VANO1")).AsFloat());
        // VANO2 is not tested: a risk of 100 with a measure of 0 still sends its record 11.
        RFIS::Registro11(dm, sequencia, dm.CdsAux.FieldByName(QStringLiteral("DESC2")).AsString().left(50),
                         dm.CdsAux.FieldByName(QStringLiteral("VANO2")).AsFloat());
        dm.Proximo_Registro();
    }
    dm.Fechar_Arquivo();
}

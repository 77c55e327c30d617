#include "generators/common/arquivos/IP/RFIS/RFISComValor.h"

#include "generators/common/arquivos/IP/RFIS/RFIS.h"
#include "generators/common/modulo/TModuloGerador.h"

void Escritores::GeraIP_RFIS_Com_Valor(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Abrir_Consulta(QStringLiteral("select desc1, vano1, desc2, vano2 from ldo_riscos "
                                     "where coalesce(vano1, 0) <> 0 order by cod, pk_ldo_riscos"),
                      dm.CdsAux);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    if (dm.CdsAux.Eof()) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    int numero = 0;
    while (!dm.CdsAux.Eof()) {
        const QString risco = dm.CdsAux.FieldByName(QStringLiteral("DESC1")).AsString();
        const QString sequencia = QString::number(++numero);
        RFIS::Registro10(dm, sequencia, RFIS::Tipo_Pelo_Texto(risco), risco,
                         dm.CdsAux.FieldByName(QStringLiteral("VANO1")).AsFloat());
        RFIS::Registro11(dm, sequencia, dm.CdsAux.FieldByName(QStringLiteral("DESC2")).AsString().left(50),
                         dm.CdsAux.FieldByName(QStringLiteral("VANO2")).AsFloat());
        dm.Proximo_Registro();
    }
    dm.Fechar_Arquivo();
}

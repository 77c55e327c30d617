// 4.12 RFIS: the fiscal risks of the budget-guidelines law (record 10), each
// followed by the measure planned against it (record 11), over the shared
// records.
// Unlike 2021: only the risks with an amount are read, so that a file
// whose risks all lack one holds "99;"; every risk's record 11 is written,
// with or without an amount of its measure.
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/IP/RFIS/RFIS.h"

void TdmGera2020::GeraIP_RFIS()
{
    if (!Abrir_Arquivo())
        return;
    Abrir_Consulta(QStringLiteral("select desc1, vano1, desc2, vano2 from ldo_riscos "
                                  "where coalesce(vano1, 0) <> 0 order by cod, pk_ldo_riscos"),
                   CdsAux);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    if (CdsAux.Eof()) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    int numero = 0;
    while (!CdsAux.Eof()) {
        const QString risco = CdsAux.FieldByName(QStringLiteral("DESC1")).AsString();
        const QString sequencia = QString::number(++numero);
        RFIS::Registro10(*this, sequencia, RFIS::Tipo_Pelo_Texto(risco), risco,
                         CdsAux.FieldByName(QStringLiteral("VANO1")).AsFloat());
        RFIS::Registro11(*this, sequencia, CdsAux.FieldByName(QStringLiteral("DESC2")).AsString().left(50),
                         CdsAux.FieldByName(QStringLiteral("VANO2")).AsFloat());
        Proximo_Registro();
    }
    Fechar_Arquivo();
}

// METAARRECADACAO.TXT: the collection target of each bimester of the
// exercise, the same whichever bimester is chosen.
#include "core/TDM.h"
#include "lrf/LinhaSIACE.h"
#include "lrf/TDmSIACE.h"
#include "platform/db/TFDQuery.h"

void TDmSIACE::geraMetaArrecadacao()
{
    NomeArquivo = QStringLiteral("METAARRECADACAO.TXT");
    if (!abreArquivo())
        return;
    TFDQuery q(&DM->Conexao);
    q.setSQL(QStringLiteral(
        "SELECT COUNT(*) AS LINHAS, "
        "SUM(COALESCE(VJANEIRO, 0) + COALESCE(VFEVEREIRO, 0)) AS B1, SUM(COALESCE(VMARCO, 0) + COALESCE(VABRIL, 0)) AS B2, "
        "SUM(COALESCE(VMAIO, 0) + COALESCE(VJUNHO, 0)) AS B3, SUM(COALESCE(VJULHO, 0) + COALESCE(VAGOSTO, 0)) AS B4, "
        "SUM(COALESCE(VSETEMBRO, 0) + COALESCE(VOUTUBRO, 0)) AS B5, "
        "SUM(COALESCE(VNOVEMBRO, 0) + COALESCE(VDEZEMBRO, 0)) AS B6 FROM PREREC"));
    q.Open();
    // Without forecast rows each bimester's grouped part gives no row.
    const bool linhas = q.FieldByName(QStringLiteral("LINHAS")).AsInteger() > 0;
    consultaAberta(linhas ? 6 : 0);
    if (linhas)
        for (int b = 1; b <= 6; ++b) {
            const TField& v = q.FieldByName(QStringLiteral("B%1").arg(b));
            gravaLinha(LinhaSIACE::Junta(
                {LinhaSIACE::Texto(QString::number(b), 2), LinhaSIACE::Valor(v.IsNull() ? Decimal() : v.AsBCD())},
                true));
        }
    fechaArquivo();
}

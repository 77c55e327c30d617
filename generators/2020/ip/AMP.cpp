// 4.08 AMP: the actions of the multi-year plan (record 10), each with its
// physical goals and resources per body, unit, function, sub-function and
// program (record 12), over the shared records.
// Unlike 2021: every action that has a row of the plan is sent, whatever
// its kind of entry, the law that included it or one that excluded it.
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/IP/AMP/AMP.h"
#include "generators/common/arquivos/IP/AMP/EscritorAMP.h"
#include "generators/common/modulo/CamposCds.h"

void TdmGera2020::GeraIP_AMP()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    Abrir_Consulta(QStringLiteral("SELECT DISTINCT * FROM (") + EscritorAMP::Selecao_Acoes()
                       + QStringLiteral(") ORDER BY 1, 2, 3, 4, 5, 6"),
                   CdsAux);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        const QString idAcao = CamposCds::campo(CdsAux, "IDACAO");
        EscritorAMP::Registro10(*this, idAcao);
        Escritores::Metas_AMP(*this, idAcao);
        Proximo_Registro();
    }
    Fechar_Arquivo();
}

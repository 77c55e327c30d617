/*
 * Writes a record 10 for each distinct action that has a plan row, followed by its records 12 from
 * Metas_AMP. The actions stay open on CdsAux while the goals are read on CdsAux2, so the outer
 * loop keeps its place.
 */
#include "generators/common/arquivos/IP/AMP/AMPTodasAcoes.h"

#include "generators/common/arquivos/IP/AMP/AMP.h"
#include "generators/common/arquivos/IP/AMP/EscritorAMP.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

void Escritores::GeraIP_AMP_Todas_Acoes(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    // DISTINCT folds the join's repeats: an action with three plan rows is written once.
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT * FROM (") + EscritorAMP::Selecao_Acoes()
                          + QStringLiteral(") ORDER BY 1, 2, 3, 4, 5, 6"),
                      dm.CdsAux);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        const QString idAcao = CamposCds::campo(dm.CdsAux, "IDACAO");
        EscritorAMP::Registro10(dm, idAcao);
        Escritores::Metas_AMP(dm, idAcao);
        dm.Proximo_Registro();
    }
    // A file without records is still the court's empty-file record.
    if (dm.SeqLINHA == 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

// REC: the month's revenue collected per nature (record 10) and per funding
// source with its mandatory documents (record 11).
// Records: the module's Gravar_Receitas_Arrecadadas writes them; a
// revenue's sources are those of its deduction flag, identifier and nature.
#include "generators/common/arquivos/AM/REC/REC.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

void Escritores::GeraAM_REC(TModuloGerador& dm)
{
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Verificar_Codigo_Receita();
    dm.Gravar_Receitas_Arrecadadas(
        QStringLiteral("SELECT tipoRegistro, deducaoReceita, naturezaReceita, codFontRecursos, codCo, tipoDocumento, "
                       "nroDocumento, nroConvenio, dataAssinatura, nroContratoOp, dataAssinaturaOp, identDeducao, "
                       "SUM(valor) AS valor FROM (")
            + dm.SQL_Receitas_Mes(false, true, false, false)
            + QStringLiteral(") x GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 "
                             "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12"),
        // A deduction's sources are those of its own identifier: two
        // deductions of one nature never repeat each other's.
        [](TClientDataSet& receita, TClientDataSet& fonte) {
            return CamposCds::campo(receita, "IDENTDEDUCAO") == CamposCds::campo(fonte, "IDENTDEDUCAO");
        });
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

// 5.05 REC: the month's revenue collected per nature (record 10) and per
// funding source with its mandatory documents (record 11).
// Records: the module's Gravar_Receitas_Arrecadadas writes them; a
// revenue's sources are those of its deduction flag and nature.
#include "generators/2026/TdmGERA2026.h"

void TdmGERA2026::GeraAM_REC()
{
    Contador = 0;
    if (!Abrir_Arquivo(QStringLiteral("5.05 REC - Detalhamento das Receitas do Mês")))
        return;
    Verificar_Codigo_Receita();
    Gravar_Receitas_Arrecadadas(QStringLiteral("SELECT tipoRegistro, deducaoReceita, naturezaReceita, "
                                               "codFontRecursos, codCo, tipoDocumento, nroDocumento, nroConvenio, "
                                               "dataAssinatura, nroContratoOp, dataAssinaturaOp, SUM(valor) AS valor "
                                               "FROM (")
                                + SQL_Receitas_Mes(false, true, false)
                                + QStringLiteral(") x GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 "
                                                 "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11"));
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}

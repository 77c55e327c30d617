// 5.05 REC: the month's revenue collected per nature (record 10) and per
// funding source with its mandatory documents (record 11).
// Unlike 2026, the funding sources carry their deduction's code, and a
// deduction that has a code lists only the sources of that code.
// Records: the module's Gravar_Receitas_Arrecadadas writes them.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/modulo/CamposCds.h"

void TdmGERA2025::GeraAM_REC()
{
    using CamposCds::campo;
    Contador = 0;
    if (!Abrir_Arquivo())
        return;
    Verificar_Codigo_Receita();
    Gravar_Receitas_Arrecadadas(
        QStringLiteral("SELECT tipoRegistro, deducaoReceita, identDeducao, naturezaReceita, codFontRecursos, codCo, "
                       "tipoDocumento, nroDocumento, nroConvenio, dataAssinatura, nroContratoOp, dataAssinaturaOp, "
                       "SUM(valor) AS valor FROM (")
            + SQL_Receitas_Mes(false, true, false, false)
            + QStringLiteral(") x GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 "
                             "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12"),
        // A deduction without a code takes the sources of every code.
        [](TClientDataSet& receita, TClientDataSet& fonte) {
            const QString ident = campo(receita, "IDENTDEDUCAO");
            return campo(receita, "DEDUCAORECEITA") != QLatin1String("1") || ident.trimmed().isEmpty()
                   || campo(fonte, "IDENTDEDUCAO") == ident;
        });
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}

// 4.05 LDO: the budget guidelines laws (PPA_CADASTRO 'LDO' or 'ALT' of kind
// 'NV'), each with one amending law: that of the plan's laws (LPP), the
// 'ALT'/'AL' law of the highest number, whatever the year its force begins
// (the later layouts take the one in force in the exercise).
#include "generators/common/arquivos/IP/LDO/LDOAlteracaoUnica.h"
#include "generators/common/modulo/TModuloGerador.h"

void Escritores::GeraIP_LDO_Alteracao_Unica(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Abrir_Consulta(QStringLiteral("SELECT SUBSTRING(A.LEI FROM 1 FOR 6) AS NROLDO, A.DTLEI AS DATALDO, "
                                  "A.DTPUBL AS DATAPUBLDO, ALT.LEI AS NROLEIALTERACAO, "
                                  "ALT.DTLEI AS DATALEIALTERACAO, ALT.DTPUBL AS DATAPUBLEIALT "
                                  "FROM PPA_CADASTRO A "
                                  "LEFT JOIN (SELECT FIRST 1 B.LEI, B.DTLEI, B.DTPUBL FROM PPA_CADASTRO B "
                                  "WHERE B.MODULO = 'ALT' AND B.TIPO_LANC = 'AL' ORDER BY B.LEI DESC) ALT ON 1 = 1 "
                                  "WHERE A.MODULO IN ('LDO', 'ALT') AND A.TIPO_LANC = 'NV' ORDER BY A.CODLEI"),
                   dm.CdsAux);
    dm.Gravar_Linhas_Lei({"NROLDO", "DATALDO", "DATAPUBLDO", QStringLiteral("LEI DA LDO"),
                       QStringLiteral("DATA DA LEI DA LDO"), QStringLiteral("DATA DA LEI DE PUBLICAÇÃO DA LDO"),
                       QStringLiteral("INFORMAR EM: MÓDULO PPA - LDO - LEI DA LDO.")});
    // A file without records is still the court's empty-file record.
    if (dm.SeqLINHA == 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

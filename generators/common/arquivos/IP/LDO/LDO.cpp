// 4.05 LDO: the budget guidelines laws, each with the latest amending law in
// force in the exercise. The laws are the plan module's (PPA_CADASTRO 'LDO'
// or 'ALT' of kind 'NV'; the amending law 'ALT'/'AL' by the year its force
// begins).
#include "generators/common/arquivos/IP/LDO/LDO.h"
#include "generators/common/modulo/TModuloGerador.h"

void Escritores::GeraIP_LDO(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Abrir_Consulta(QStringLiteral("SELECT SUBSTRING(A.LEI FROM 1 FOR 6) AS NROLDO, A.DTLEI AS DATALDO, "
                                     "A.DTPUBL AS DATAPUBLDO, ALT.LEI AS NROLEIALTERACAO, "
                                     "ALT.DTLEI AS DATALEIALTERACAO, ALT.DTPUBL AS DATAPUBLEIALT "
                                     "FROM PPA_CADASTRO A "
                                     "LEFT JOIN (SELECT FIRST 1 B.LEI, B.DTLEI, B.DTPUBL FROM PPA_CADASTRO B "
                                     "WHERE B.MODULO = 'ALT' AND B.TIPO_LANC = 'AL' "
                                     "AND EXTRACT(YEAR FROM B.VIGINI) = :ANO "
                                     "ORDER BY B.DTLEI DESC) ALT ON 1 = 1 "
                                     "WHERE A.MODULO IN ('LDO', 'ALT') AND A.TIPO_LANC = 'NV' ORDER BY A.CODLEI"),
                      dm.CdsAux, {{QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}});
    dm.Gravar_Linhas_Lei({"NROLDO", "DATALDO", "DATAPUBLDO", QStringLiteral("LEI DA LDO"),
                          QStringLiteral("DATA DA LEI DA LDO"), QStringLiteral("DATA DA LEI DE PUBLICAÇÃO DA LDO"),
                          QStringLiteral("INFORMAR EM: MÓDULO PPA - LDO - LEI DA LDO.")});
    // A file without records is still the court's empty-file record.
    if (dm.SeqLINHA == 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

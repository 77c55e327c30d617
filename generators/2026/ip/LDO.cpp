// 4.05 LDO: the budget guidelines laws, each with the latest amending law in
// force in the exercise.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

void TdmGERA2026::GeraIP_LDO()
{
    if (!Abrir_Arquivo())
        return;
    Abrir_Consulta(QStringLiteral("SELECT SUBSTRING(A.LEI FROM 1 FOR 6) AS NROLDO, A.DTLEI AS DATALDO, "
                                  "A.DTPUB AS DATAPUBLDO, ALT.LEI AS NROLEIALTERACAO, "
                                  "ALT.DTLEI AS DATALEIALTERACAO, ALT.DTPUB AS DATAPUBLEIALT "
                                  "FROM AUTORCAM A "
                                  "LEFT JOIN (SELECT FIRST 1 B.LEI, B.DTLEI, B.DTPUB FROM AUTORCAM B "
                                  "WHERE B.TIPOLEI = 'ALT' AND EXTRACT(YEAR FROM B.DTVIG) = :ANO "
                                  "ORDER BY B.DTLEI DESC) ALT ON 1 = 1 "
                                  "WHERE A.TIPOLEI = 'LDO'"),
                   CdsAux, {{QStringLiteral("ANO"), Variant(qint64(AnoAtu.toInt()))}});
    Gravar_Linhas_Lei({"NROLDO", "DATALDO", "DATAPUBLDO", QStringLiteral("LEI DA LDO"),
                       QStringLiteral("DATA DA LEI DA LDO"), QStringLiteral("DATA DA LEI DE PUBLICAÇÃO DA LDO"),
                       QStringLiteral("INFORMAR EM: MÓDULO PPA - LDO - LEI DA LDO.")});
    // A file without records is still the court's empty-file record.
    if (SeqLINHA == 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}

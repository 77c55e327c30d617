// 4.03 LPP: the laws of the multi-year plan, each with the latest amending law.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

void TdmGERA2026::GeraIP_LPP()
{
    if (!Abrir_Arquivo())
        return;
    // One amending law for every line: the highest number of any year.
    Abrir_Consulta(QStringLiteral("SELECT A.LEI, A.DTLEI, A.DTPUB, ALT.LEI AS NROLEIALTERACAO, "
                                  "ALT.DTLEI AS DATALEIALTERACAO, ALT.DTPUB AS DATAPUBLEIALT "
                                  "FROM AUTORCAM A "
                                  "LEFT JOIN (SELECT FIRST 1 B.LEI, B.DTLEI, B.DTPUB FROM AUTORCAM B "
                                  "WHERE B.TIPOLEI = 'ALT' ORDER BY B.LEI DESC) ALT ON 1 = 1 "
                                  "WHERE A.TIPOLEI = 'PPA' "
                                  "ORDER BY A.CODIGO, A.DTLEI"),
                   CdsAux);
    Gravar_Linhas_Lei({"LEI", "DTLEI", "DTPUB", QStringLiteral("LEI DO PPA"), QStringLiteral("DATA DA LEI DO PPA "),
                       QStringLiteral("DATA DA LEI DA PUBLICAÇÃO DO PPA"),
                       QStringLiteral("INFORMAR EM: MÓDULO PPA - PPA - LEI DO PPA.")});
    // A file without records is still the court's empty-file record.
    if (SeqLINHA == 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}

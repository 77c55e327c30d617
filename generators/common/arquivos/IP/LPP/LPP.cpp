// 4.03 LPP: the laws of the multi-year plan, each with the latest amending law.
// The laws are the plan module's (PPA_CADASTRO: the plan's own laws
// 'PPA'/'NV', the alterations 'ALT'/'AL').
#include "generators/common/arquivos/IP/LPP/LPP.h"
#include "generators/common/modulo/TModuloGerador.h"

void Escritores::GeraIP_LPP(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    // One amending law for every line: the highest number of any year.
    dm.Abrir_Consulta(QStringLiteral("SELECT A.LEI, A.DTLEI, A.DTPUBL, ALT.LEI AS NROLEIALTERACAO, "
                                     "ALT.DTLEI AS DATALEIALTERACAO, ALT.DTPUBL AS DATAPUBLEIALT "
                                     "FROM PPA_CADASTRO A "
                                     "LEFT JOIN (SELECT FIRST 1 B.LEI, B.DTLEI, B.DTPUBL FROM PPA_CADASTRO B "
                                     "WHERE B.MODULO = 'ALT' AND B.TIPO_LANC = 'AL' ORDER BY B.LEI DESC) ALT ON 1 = 1 "
                                     "WHERE A.TIPO_LANC = 'NV' AND A.MODULO = 'PPA' "
                                     "ORDER BY A.CODLEI, A.MODULO"),
                      dm.CdsAux);
    dm.Gravar_Linhas_Lei({"LEI", "DTLEI", "DTPUBL", QStringLiteral("LEI DO PPA"), QStringLiteral("DATA DA LEI DO PPA "),
                          QStringLiteral("DATA DA LEI DA PUBLICAÇÃO DO PPA"),
                          QStringLiteral("INFORMAR EM: MÓDULO PPA - PPA - LEI DO PPA.")});
    // A file without records is still the court's empty-file record.
    if (dm.SeqLINHA == 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

// 4.17 PARELIC: the opinions issued on the month's ratified processes, with
// the CPF of the one who signed them (record 10).
// Unlike 2020: an adhesion to another body's registration of a competitive
// kind is in the month too; the body and unit of a process ratified in an
// earlier exercise come from that exercise's database however far back it
// lies.
#include "generators/2019/Registros2019.h"

namespace PARELIC_2019_ {

// One row per process and opinion signed by a CPF holder, of the processes
// with a winning final price and a procurement record; a stable order (the
// court reads none).
QString Selecao()
{
    return QStringLiteral("SELECT DISTINCT CL.PROCLIC, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
                          "CL.ANO AS EXERCICIOLICITACAO, COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, PA.PARECERDT AS DATAPARECER, "
                          "PA.PARECERRESPDOC AS NROCPF, "
                          "CASE PA.PARECER WHEN 'T' THEN '1' WHEN 'E' THEN '2' WHEN 'J' THEN '3' ELSE '4' END "
                          "AS TIPOPARECER FROM CADPRO_FINAL F JOIN CADLICITACAO LIC ON LIC.NUMLIC = F.NUMLIC "
                          "JOIN CADLIC CL ON CL.NUMLIC = F.NUMLIC JOIN PARECERLIC PA ON PA.NUMLIC = CL.NUMLIC "
                          "WHERE F.SUBEM = 1 AND PA.PARECERRESPTPDOC = 'C' AND")
           + JULGLIC_2019_::Condicoes() + TModuloGerador::SQL_Da_Base({"F", "LIC", "PA"})
           + QStringLiteral(" ORDER BY 3, 4, 1, 7, 9, 8");
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("PARELIC"), QStringLiteral("10"), Homologados::Tabela_Parecer12())};
}

void GeraAM_PARELIC(TModuloGerador& dm)
{
    Homologados::Escrever_Pareceres(dm, Selecao(), Homologados::Ambos_Qualquer_Ano, Homologados::Tabela_Parecer12());
}

} // namespace PARELIC_2019_

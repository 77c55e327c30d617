#include "generators/common/arquivos/EDITAL/PARELIC/ParecerLicitacao.h"

#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

namespace ParecerLicitacao {

QString SQL_Mes(const QString& juncoes, const QString& condicao, std::initializer_list<const char*> aliases)
{
    return QStringLiteral("SELECT DISTINCT CL.PROCLIC, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
                          "CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, PA.PARECERDT AS DATAPARECER, "
                          "PA.PARECERRESPDOC AS NROCPF, "
                          "CASE PA.PARECER WHEN 'T' THEN '1' WHEN 'E' THEN '2' WHEN 'J' THEN '3' ELSE '4' END "
                          "AS TIPOPARECER, PA.PARECERRESP "
                          "FROM CADPRO_FINAL F "
                          "JOIN CADPRO_PROPOSTA CP ON CP.PK_CADPRO_PROPOSTA = F.FK_CADPRO_PROPOSTA "
                          "JOIN CADPRO_STATUS ST ON ST.PK_CADPRO_STATUS = CP.FK_CADPRO_STATUS "
                          "JOIN CADLIC_SESSAO CS ON CS.PK_CADLIC_SESSAO = ST.FK_CADLIC_SESSAO "
                          "JOIN CADLIC CL ON CL.PK_CADLIC = CS.FK_CADLIC ")
           + juncoes
           + QStringLiteral("JOIN CADLICITACAO CLT ON CLT.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN PARECERLIC PA ON PA.FK_CADLIC_SESSAO = CS.PK_CADLIC_SESSAO "
                            "WHERE F.SUBEM = 1 AND CL.EMPRESA = :EMPRESA AND")
           + condicao + QStringLiteral("AND PA.PARECERRESPTPDOC = 'C' ") + TModuloGerador::SQL_Da_Base(aliases)
           // A stable file: the court reads no order.
           + QStringLiteral(" ORDER BY EXERCICIOLICITACAO, NROPROCESSOLICITATORIO, PROCLIC, DATAPARECER, "
                            "TIPOPARECER, NROCPF");
}

QString Descricao(const TValores& v) { return v.tipo == QLatin1String("4") ? v.descricao : QString(); }

} // namespace ParecerLicitacao

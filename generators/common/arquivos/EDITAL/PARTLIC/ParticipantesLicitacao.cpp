#include "generators/common/arquivos/EDITAL/PARTLIC/ParticipantesLicitacao.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

namespace ParticipantesLicitacao {

QString SQL(const QString& condicao, const std::vector<TColuna>& extras)
{
    const std::vector<TColuna> comuns{
        {QStringLiteral("CL.ORGAO_TCE"), QStringLiteral("CODORGAO")},
        {QStringLiteral("CL.UNIDADE_TCE"), QStringLiteral("CODUNIDADESUB")},
        {QStringLiteral("CL.ANO"), QStringLiteral("EXERCICIOLICITACAO")},
        {QStringLiteral("COALESCE(CL.CODTCE, CL.NUMERO)"), QStringLiteral("NROPROCESSOLICITATORIO")},
        {QStringLiteral("CASE DF.CODTIP WHEN '01' THEN 2 WHEN '02' THEN 1 ELSE 3 END"), QStringLiteral("TIPODOCUMENTO")},
        {QStringLiteral("DF.AUDESP_NUMERO"), QStringLiteral("NRODOCUMENTO")}};
    QStringList selecao, grupo;
    for (const auto* lista : {&comuns, &extras})
        for (const TColuna& c : *lista) {
            selecao << c.first + QStringLiteral(" AS ") + c.second;
            grupo << c.first;
        }
    selecao << QStringLiteral("CL.PK_CADLIC");
    grupo << QStringLiteral("CL.PK_CADLIC");
    return QStringLiteral("SELECT ") + selecao.join(QStringLiteral(", "))
           + QStringLiteral(", MIN(CS.PK_CADLIC_SESSAO) AS PRIMEIRA_SESSAO, MIN(DF.CODIF) AS PRIMEIRO_CODIF "
                            "FROM PROLICS PS "
                            "JOIN CADLIC_SESSAO CS ON CS.PK_CADLIC_SESSAO = PS.FK_CADLIC_SESSAO "
                            "JOIN CADLIC CL ON CL.PK_CADLIC = CS.FK_CADLIC "
                            "JOIN MODLICANO MA ON CL.FK_MODLICANO = MA.PK_MODLICANO "
                            "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC "
                            "JOIN DESFOR DF ON DF.PK_DESFOR = PS.FK_DESFOR "
                            "WHERE CL.EMPRESA = :EMPRESA AND ML.DESCMODLEI NOT LIKE '%DISPENSA%' "
                            "AND ML.DESCMODLEI NOT LIKE '%INEXIGIBILIDADE%' AND")
           + condicao + TModuloGerador::SQL_Da_Base({"PS", "CS", "CL", "MA", "ML", "DF"})
           + QStringLiteral(" GROUP BY ") + grupo.join(QStringLiteral(", "))
           + QStringLiteral(" ORDER BY CAST(NULLIF(TRIM(CL.ANO), '') AS INTEGER), CL.PK_CADLIC, PRIMEIRA_SESSAO, "
                            "PRIMEIRO_CODIF");
}

TValores Valores(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r)
{
    using CamposCds::campo;
    return {.registro = QStringLiteral("10"),
            .orgao = r.orgao,
            .unidade = r.unidade,
            .unidadeConsorcio = r.unidadeConsorcio,
            .exercicio = campo(cds, "EXERCICIOLICITACAO").trimmed(),
            .processo = campo(cds, "NROPROCESSOLICITATORIO").trimmed(),
            .tipoDocumento = campo(cds, "TIPODOCUMENTO").trimmed(),
            .documento = Somente_Numeros(campo(cds, "NRODOCUMENTO")),
            .nomeEstrangeiro = RegistrosEdital::Opcional(cds, "NOMEESTRANGEIRO")};
}

} // namespace ParticipantesLicitacao

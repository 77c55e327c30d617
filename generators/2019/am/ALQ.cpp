// 4.29 ALQ: the month's annulments of liquidations (10), their funding
// source (11) and the competence of personnel expenses of elements 91 and
// 92 (12), in the fields 2020 sends.
// Unlike 2020: no returned advances; a liquidation of an annulment-type
// commitment ("DA") of the month is sent as the annulment of its annulled
// commitment's liquidation of the exercise, its own number both the
// liquidation's and the annulment's; the annulments go by commitment, then
// by annulment.
#include "generators/2019/Registros2019.h"
#include "generators/common/arquivos/AM/ALQ/ALQ.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace ALQ_2019_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return {::Descrever(QStringLiteral("ALQ"), QStringLiteral("10"), Escritores::Registro10_ALQ_Ficha()),
            ::Descrever(QStringLiteral("ALQ"), QStringLiteral("11"), Escritores::Registro11_ALQ_Fonte3())};
}

// SQL: the month's liquidations of annulment-type commitments d, whose
// annulled commitment da's liquidation va is of the exercise, in the columns
// of SQL_Anulacoes_Liquidacao.
QString SQL_Anulacoes_DA(TModuloGerador& dm)
{
    const QString restos = Escritores::SQL_Liquidacao_Restos(QStringLiteral("dd"));
    const QString numero = QStringLiteral("CAST(COALESCE(v.liqseq_ordcronol, v.numsub) AS INTEGER)");
    return QStringLiteral("SELECT CAST('10' AS VARCHAR(2)), "
                          "CAST(RIGHT('0000000' || v.pkemp, 7) || RIGHT('0000000' || v.numsub, 7) AS VARCHAR(14)), "
                          "CAST(te.codaudesp AS VARCHAR(10)), CAST(")
           + Escritores::SQL_Unidade_Liquidacao()
           + QStringLiteral(" AS VARCHAR(20)), CAST(d.nempg AS INTEGER), "
                            "CAST(COALESCE(r.nro_emp_tce, d.nempg) AS VARCHAR(22)), da.datae, ")
           + numero + QStringLiteral(", va.datae, ") + numero
           + QStringLiteral(", CAST(v.datae AS DATE), CAST(CASE WHEN ") + restos
           + QStringLiteral(" THEN 2 ELSE 1 END AS INTEGER), CAST(CASE WHEN ") + restos + QStringLiteral(" THEN ")
           + dm.SQL_Fonte_Recurso(QStringLiteral("d"), true) + QStringLiteral(" ELSE ")
           + dm.SQL_Fonte_Recurso(QStringLiteral("dd"), false)
           + QStringLiteral(" END AS VARCHAR(7)), CAST(COALESCE(d.fonro, dd.fonro, 0) AS VARCHAR(4)), "
                            "CAST(SUBSTRING(v.produ FROM 1 FOR 500) AS VARCHAR(500)), "
                            "CAST(v.vadem AS NUMERIC(18,4)), CAST(d.fonte_tce_ant AS VARCHAR(10)), "
                            "CAST(dd.fonro AS VARCHAR(4)), CAST(")
           + Escritores::SQL_Unidade_Ficha_Liquidacao()
           + QStringLiteral(" AS VARCHAR(20)) FROM viewliq v ") + Escritores::SQL_Juncoes_Liquidacao()
           + QStringLiteral("JOIN despes da ON da.pkemp = d.pkempa "
                            "JOIN viewliq va ON va.pkemp = da.pkemp AND va.numsub = v.numsuba "
                            "WHERE v.vadem < 0 AND ")
           + dm.SQL_No_Mes(QStringLiteral("v.datae"))
           + QStringLiteral(" AND EXTRACT(YEAR FROM va.datae) = :ANO AND d.tpem = 'DA' AND ")
           + Escritores::SQL_Ficha_Liquidacao(dm, QStringLiteral("dd")) + QStringLiteral(" AND dd.empresa = :EMPRESA ")
           + dm.SQL_Da_Base(QStringLiteral("dd"));
}

void GeraAM_ALQ(TModuloGerador& dm)
{
    // By commitment number and date, then annulment number and date.
    Escritores::GeraAM_ALQ_Selecao(dm,
                                   Escritores::SQL_Anulacoes_Liquidacao(dm) + QStringLiteral(" UNION ")
                                       + SQL_Anulacoes_DA(dm) + QStringLiteral(" ORDER BY 6, 7, 10, 11"),
                                   Escritores::Valores_Anulacoes_Liquidacao(dm), Escritores::Registro10_ALQ_Ficha(), Escritores::Registro11_ALQ_Fonte3());
}

} // namespace ALQ_2019_

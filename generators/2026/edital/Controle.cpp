// The rules every procurement process record of the notices shares: the
// responsible body and unit, and the SQL of adhesions and modalities.
#include "generators/2026/TdmGERA2026.h"

TdmGERA2026::TResponsavelEdital TdmGERA2026::Responsavel_Edital(const QString& orgao, const QString& unidade,
                                                                const QString& exercicio,
                                                                bool semExercicioDaEntidade) const
{
    const QString ano = exercicio.trimmed();
    const auto completa = [&](const QString& valor, const char* coluna, const QString& daEntidade) {
        QString r = valor.trimmed();
        if (!r.isEmpty())
            return r;
        if (!ano.isEmpty() && ano < AnoAtu)
            r = Valor_Base_Anterior(QString::fromLatin1(coluna), AnoAtu.toInt() - ano.toInt());
        return r.isEmpty() && (semExercicioDaEntidade || !ano.isEmpty()) ? daEntidade : r;
    };
    TResponsavelEdital r{completa(orgao, "ORGAO_RESPLIC", CodOrgao_Resplic),
                         completa(unidade, "UNID_RESPLIC", CodUnid_Resplic), QString()};
    if (Consorcio()) {
        r.orgao = CodigoSicom;
        r.unidadeConsorcio = r.unidade;
        r.unidade.clear();
    }
    return r;
}

QString TdmGERA2026::SQL_Regra_Carona()
{
    const QString ano = QStringLiteral("CAST(NULLIF(TRIM(CL.ANO), '') AS INTEGER)");
    return QStringLiteral(" ((COALESCE(NULLIF(TRIM(CL.CARONA), ''), 'N') = 'N' AND %1 < 2024) OR %1 >= 2024) ")
        .arg(ano);
}

QString TdmGERA2026::SQL_Modalidade_Licitacao(bool noInicio)
{
    const QString inicio = noInicio ? QString() : QStringLiteral("%");
    return QStringLiteral(" (ML.DESCMODLEI LIKE '%TOMADA%' OR ML.DESCMODLEI LIKE '%CONVITE%' "
                          "OR ML.DESCMODLEI LIKE '%CONCORRÊNCIA%' OR ML.DESCMODLEI LIKE '%1LEIL%' "
                          "OR ML.DESCMODLEI LIKE '%1PREGÃO%' OR ML.DESCMODLEI LIKE '%CONCURSO%') "
                          "AND ML.DESCMODLEI NOT LIKE '%DISPENSA%' ")
        .arg(inicio);
}

QString TdmGERA2026::SQL_Codigo_Modalidade()
{
    return QStringLiteral(" CASE WHEN ML.DESCMODLEI LIKE '%CONVITE%' THEN '1' "
                          "WHEN ML.DESCMODLEI LIKE '%TOMADA%' THEN '2' "
                          "WHEN ML.DESCMODLEI LIKE '%CONCORRÊNCIA%' THEN '3' "
                          "WHEN ML.DESCMODLEI LIKE '%CONCURSO%' THEN '4' "
                          "WHEN ML.DESCMODLEI LIKE 'LEIL%' THEN '7' "
                          "WHEN ML.DESCMODLEI LIKE '%DISPENSA%' OR ML.DESCMODLEI LIKE 'INEX%' THEN '0' "
                          "WHEN ML.DESCMODLEI LIKE '%PREGÃO PRESENCIAL%' THEN '5' "
                          "WHEN ML.DESCMODLEI LIKE '%PREGÃO ELETRÔNICO%' THEN '6' "
                          "ELSE '0' END ");
}

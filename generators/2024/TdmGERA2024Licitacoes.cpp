// What the 2024 procurement files share: the processes the month brings.
#include "generators/2024/TdmGERA2024.h"

#include <QDate>

QString TdmGERA2024::SQL_Licitacoes_Mes(const QString& alias, bool retificacaoAposHomologacao)
{
    // CADCLI holds one exercise; IN rather than = keeps a database of two
    // client bases running.
    QString sql = QStringLiteral(" (CL.COMP = '3' AND CL.DTHOM IS NOT NULL AND COALESCE(CL.CARONA, 'N') <> 'S' "
                          "AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                          "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                          "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM "
                          "OR (CL.HOUVE_RETIF = 'S' AND CL.DTRETIF BETWEEN :INICIO AND :FIM))) ");
    if (retificacaoAposHomologacao)
        sql.replace(QStringLiteral(":FIM))) "), QStringLiteral(":FIM AND CL.DTRETIF >= CL.DTHOM))) "));
    return sql.replace(QStringLiteral("CL."), alias + QLatin1Char('.'));
}

TModuloGerador::TValores TdmGERA2024::Valores_Licitacoes_Mes() const
{
    const auto data = [](const QString& texto) { return Variant(QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"))); };
    return {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
            {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))},
            {QStringLiteral("INICIO"), data(DataINI)},
            {QStringLiteral("FIM"), data(DataFIM)}};
}

QString TdmGERA2024::SQL_Modalidades_Licitacao()
{
    return QStringLiteral(" (ML.DESCMODLEI LIKE '%TOMADA%' OR ML.DESCMODLEI LIKE '%CONVITE%' "
                          "OR ML.DESCMODLEI LIKE '%CONCORRÊNCIA%' OR ML.DESCMODLEI LIKE '%LEIL%' "
                          "OR ML.DESCMODLEI LIKE '%PREGÃO%') AND ML.DESCMODLEI NOT LIKE '%DISPENSA%' ");
}

TModuloGerador::TResponsavelEdital TdmGERA2024::Responsavel_Homologacao(const QString& orgao, const QString& unidade,
                                                                     const QString& exercicioHomologacao) const
{
    const QString ano = exercicioHomologacao.trimmed();
    const auto completa = [&](const QString& valor, const char* coluna, const QString& daEntidade) {
        const QString r = valor.trimmed();
        if (!r.isEmpty() || ano.isEmpty())
            return r;
        return ano < AnoAtu ? Valor_Base_Anterior(QString::fromLatin1(coluna), AnoAtu.toInt() - ano.toInt())
                            : daEntidade;
    };
    return {completa(orgao, "ORGAO_RESPLIC", CodOrgao_Resplic), completa(unidade, "UNID_RESPLIC", CodUnid_Resplic),
            QString()};
}

bool TdmGERA2024::Abrir_Arquivo_Licitacao()
{
    if (!Abrir_Arquivo())
        return false;
    Verificar_Ano_Modalidade();
    Verificar_Processo_Licitatorio();
    Verificar_Solicitacao();
    Verificar_Codigo_Produto();
    return true;
}

bool TdmGERA2024::Abrir_Arquivo_Edital()
{
    if (!Abrir_Arquivo())
        return false;
    Verificar_Ano_Modalidade();
    Verificar_Processo_Licitatorio();
    Verificar_Codigo_Contrato();
    return true;
}

// What the procurement files of the years that send them in the monthly
// package share: the processes the month brings and their body and unit.
#include "generators/common/modulo/TModuloEdital.h"

#include <QDate>

// The fragment keeps a process homologated in the month of the run, sent within the period, or
// rectified within it. It is written for the alias CL and takes :MES, :INICIO and :FIM, which
// Valores_Licitacoes_Mes supplies.
QString TModuloEdital::SQL_Licitacoes_Mes(const QString& alias, bool retificacaoAposHomologacao)
{
    // CADCLI holds one exercise; IN rather than = keeps a database of two
    // client bases running.
    QString sql = QStringLiteral(" (CL.COMP = '3' AND CL.DTHOM IS NOT NULL AND COALESCE(CL.CARONA, 'N') <> 'S' "
                          "AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                          "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                          "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM "
                          "OR (CL.HOUVE_RETIF = 'S' AND CL.DTRETIF BETWEEN :INICIO AND :FIM))) ");
    // Only the rectification's :FIM is followed by three parentheses, so the sending date's range
    // stays as it is. The inserted text says CL. too, hence this step comes before the alias is
    // put in.
    if (retificacaoAposHomologacao)
        sql.replace(QStringLiteral(":FIM))) "), QStringLiteral(":FIM AND CL.DTRETIF >= CL.DTHOM))) "));
    // With the alias L, CL.DTHOM becomes L.DTHOM.
    return sql.replace(QStringLiteral("CL."), alias + QLatin1Char('.'));
}

QString TModuloEdital::SQL_Licitacoes_Homologadas_Ou_Enviadas(const QString& alias)
{
    QString sql = SQL_Licitacoes_Mes(alias);
    // The text sought must match SQL_Licitacoes_Mes to the character: replace finds nothing
    // otherwise and the rectified processes stay in. Its own parentheses go with it, so the rest
    // remains balanced.
    return sql.replace(QStringLiteral(" OR (%1.HOUVE_RETIF = 'S' AND %1.DTRETIF BETWEEN :INICIO AND :FIM)").arg(alias),
                       QString());
}

QString TModuloEdital::SQL_Modalidades_Por_Texto()
{
    // The parentheses make the exclusion apply to every alternative: 'MAT / SERV - DISPENSA'
    // matches the first pattern and is still left out.
    return QStringLiteral(" (CL.LICIT LIKE 'MAT / SERV%' OR CL.LICIT LIKE 'OBRA%' OR CL.LICIT LIKE 'LEIL%' "
                          "OR CL.LICIT LIKE 'PREGÃO%') AND CL.LICIT NOT LIKE '%DISPENSA%' ");
}

QString TModuloEdital::SQL_Codigo_Modalidade_Por_Texto()
{
    // An absent or unlisted text ends in the ELSE, so the code is never null: 'OBRA TOMADA' gives
    // '2', 'MAT / SERV - DISPENSA' gives '0'.
    return QStringLiteral("CASE WHEN CL.LICIT IN ('MAT / SERV - CONVITE', 'OBRA CONVITE') THEN '1' "
                          "WHEN CL.LICIT IN ('MAT / SERV - TOMADA', 'OBRA TOMADA') THEN '2' "
                          "WHEN CL.LICIT IN ('MAT / SERV - CONCORRENCIA', 'OBRA CONCORRENCIA') THEN '3' "
                          "WHEN CL.LICIT LIKE 'LEIL%' THEN '7' "
                          "WHEN CL.LICIT LIKE 'DISPENSA%' OR CL.LICIT LIKE 'INEX%' THEN '0' "
                          "WHEN CL.LICIT = 'PREGÃO PRESENCIAL' THEN '5' "
                          "WHEN CL.LICIT = 'PREGÃO ELETRÔNICO' THEN '6' ELSE '0' END");
}

TModuloEdital::TValores TModuloEdital::Valores_Licitacoes_Mes() const
{
    // A text in another format gives an invalid date, so DataINI and DataFIM must come as
    // "dd.MM.yyyy".
    const auto data = [](const QString& texto) { return Variant(QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"))); };
    return {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
            {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))},
            {QStringLiteral("INICIO"), data(DataINI)},
            {QStringLiteral("FIM"), data(DataFIM)}};
}

TModuloEdital::TResponsavelEdital TModuloEdital::Responsavel_Homologacao(const QString& orgao, const QString& unidade,
                                                                       const QString& exercicioHomologacao) const
{
    const QString ano = exercicioHomologacao.trimmed();
    const auto completa = [&](const QString& valor, const char* coluna, const QString& daEntidade) {
        const QString r = valor.trimmed();
        // A value of the process itself wins; without one and without a homologation year the
        // answer is empty.
        if (!r.isEmpty() || ano.isEmpty())
            return r;
        // The years are compared as text, which holds while both have four digits. A 2022
        // homologation in a 2024 run asks for the base two years back.
        return ano < AnoAtu ? Valor_Base_Anterior(QString::fromLatin1(coluna), AnoAtu.toInt() - ano.toInt())
                            : daEntidade;
    };
    return {completa(orgao, "ORGAO_RESPLIC", CodOrgao_Resplic), completa(unidade, "UNID_RESPLIC", CodUnid_Resplic),
            QString()};
}

bool TModuloEdital::Abrir_Arquivo_Licitacao()
{
    // The checks run only once the file is open.
    if (!Abrir_Arquivo())
        return false;
    Verificar_Ano_Modalidade();
    Verificar_Processo_Licitatorio();
    Verificar_Solicitacao();
    Verificar_Codigo_Produto();
    return true;
}

// What the 2023 procurement files share: the file with its pre-checks, the
// month's values and the responsible body and unit of a process.
#include "generators/2023/TdmGera2023.h"

#include <QDate>

bool TdmGera2023::Abrir_Arquivo_Licitacao()
{
    if (!Abrir_Arquivo())
        return false;
    Verificar_Ano_Modalidade();
    Verificar_Processo_Licitatorio();
    Verificar_Solicitacao();
    Verificar_Codigo_Produto();
    return true;
}

TModuloGerador::TValores TdmGera2023::Valores_Licitacoes_Mes() const
{
    const auto data = [](const QString& texto) { return Variant(QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"))); };
    return {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
            {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))},
            {QStringLiteral("INICIO"), data(DataINI)},
            {QStringLiteral("FIM"), data(DataFIM)}};
}

TModuloGerador::TResponsavelEdital TdmGera2023::Responsavel_Homologacao(const QString& orgao, const QString& unidade,
                                                                      const QString& exercicioHomologacao) const
{
    const QString ano = exercicioHomologacao.trimmed();
    // Only a process's own value or its homologation year's gives one; an
    // earlier exercise without it leaves the field empty.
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

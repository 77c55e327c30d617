// The databases of the five exercises before the run's, as the writers of
// older procurements read them: the entity's procurement organ and unit of
// each of those years.
#include "generators/2026/TdmGERA2026.h"

#include "core/TDM.h"
#include "platform/db/TFDConnection.h"

void TdmGERA2026::Abrir_Bases_Anteriores()
{
    Fechar_Bases_Anteriores();
    m_basesAnteriores.resize(5);
    const int ano = AnoAtu.toInt();
    for (int n = 1; n <= 5; ++n) {
        TFDConnection conexao;
        // A missing database leaves its year without values.
        if (!DM || !DM->AbreConexaoAnoAnterior(QString::number(ano - n), QString::number(n), false, &conexao))
            continue;
        const QString origem = QStringLiteral(" FROM TABEMPRESA A LEFT JOIN TABUNIDADE TU ON TU.CODLO = A.UNID_RESPLIC "
                                              "WHERE A.CGC = :CGC");
        std::map<QString, QString>& valores = m_basesAnteriores[size_t(n - 1)];
        valores[QStringLiteral("ORGAO_RESPLIC")] =
            conexao.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 A.ORGAO_RESPLIC") + origem, {Variant(cgcEntidade)})
                .toString();
        valores[QStringLiteral("UNID_RESPLIC")] =
            conexao
                .ExecSQLScalar(QStringLiteral("SELECT FIRST 1 COALESCE(TU.CODTCE, TU.ORGAO||'0'||TU.UNIDADE, "
                                              "A.UNID_RESPLIC)")
                                   + origem,
                               {Variant(cgcEntidade)})
                .toString();
    }
}

void TdmGERA2026::Fechar_Bases_Anteriores()
{
    m_basesAnteriores.clear();
}

QString TdmGERA2026::Valor_Base_Anterior(const QString& coluna, int n) const
{
    if (n < 1 || size_t(n) > m_basesAnteriores.size())
        return QString();
    const auto& valores = m_basesAnteriores[size_t(n - 1)];
    const auto v = valores.find(coluna.toUpper());
    return v == valores.end() ? QString() : v->second;
}

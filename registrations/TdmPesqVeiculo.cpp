/*
 * Loads the vehicle list through a query, a provider and a client dataset chained in the
 * constructor. The full listing and the search each put their own command text on the client
 * dataset, and reopening it runs that text. A search binds what was typed as escaped LIKE
 * patterns, so the SQL itself is made of fixed pieces.
 */
#include "registrations/TdmPesqVeiculo.h"

#include <vector>

namespace TdmPesqVeiculo_ {

// The LIKE pattern of a text found anywhere: its own wildcards are plain characters.
QString contendo(const QString& texto)
{
    QString padrao = QStringLiteral("%");
    for (QChar c : texto) {
        // The backslash is the ESCAPE character named in pesquisar, so it is escaped too: A_1%
        // becomes %A\_1\%%.
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            padrao += QLatin1Char('\\');
        padrao += c;
    }
    return padrao + QLatin1Char('%');
}

} // namespace TdmPesqVeiculo_

TdmPesqVeiculo::TdmPesqVeiculo()
{
    sqlVeiculo.setSQL(QStringLiteral("select placa, modelo from veiculo order by 1"));
    dspVeiculo.setDataSet(&sqlVeiculo);
    dspVeiculo.AllowCommandText = true;
    cdsVeiculo.setProvider(&dspVeiculo);
    registra(sqlVeiculo, QStringLiteral("sqlVeiculo"));
    registra(cdsVeiculo, QStringLiteral("cdsVeiculo"));
}

TdmPesqVeiculo::~TdmPesqVeiculo() = default;

void TdmPesqVeiculo::iniciaForm()
{
    cdsVeiculo.Close();
    cdsVeiculo.setCommandText(QStringLiteral("select placa, modelo from veiculo order by 1"));
    cdsVeiculo.Open();
}

void TdmPesqVeiculo::pesquisar(const QString& placa, const QString& modelo)
{
    using namespace TdmPesqVeiculo_;
    QString sql = QStringLiteral(" select placa, modelo from veiculo where 1=1 ");
    std::vector<std::pair<QString, QString>> valores;
    if (!placa.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND PLACA LIKE CAST(:PLACA AS VARCHAR(100)) ESCAPE '\\' ");
        valores.emplace_back(QStringLiteral("PLACA"), contendo(placa.toUpper()));
    }
    if (!modelo.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND MODELO LIKE CAST(:MODELO AS VARCHAR(200)) ESCAPE '\\' ");
        valores.emplace_back(QStringLiteral("MODELO"), contendo(modelo));
    }
    sql += QStringLiteral(" order by 1 ");
    cdsVeiculo.Close();
    cdsVeiculo.setCommandText(sql);
    // Binding waits for the new command text, which defines the parameters; valores holds only
    // names whose condition was added to it.
    for (const auto& [nome, valor] : valores)
        cdsVeiculo.Params().ParamByName(nome).setValue(Variant(valor));
    cdsVeiculo.Open();
}

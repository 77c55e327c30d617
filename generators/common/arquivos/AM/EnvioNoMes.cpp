#include "generators/common/arquivos/AM/EnvioNoMes.h"

#include <QDate>
#include <QSet>

void EnvioNoMes::Trazer_Para_O_Mes(TModuloGerador& dm, const QStringList& codigos, const TCadastro& c)
{
    // Each code once, in the list's order.
    QStringList listados;
    QSet<QString> vistos;
    for (const QString& codigo : codigos) {
        const QString limpo = codigo.trimmed();
        if (!limpo.isEmpty() && !vistos.contains(limpo)) {
            vistos.insert(limpo);
            listados << limpo;
        }
    }
    if (listados.isEmpty())
        return;
    const QDate inicio = QDate::fromString(dm.DataINI, QStringLiteral("dd.MM.yyyy"));
    const QString tabela = QLatin1String(c.tabela);
    const QString chave = QLatin1String(c.chave);
    const QString envio = QLatin1String(c.envio);
    // The codes go in as values, one statement each, never spliced into a list.
    QSet<QString> posteriores;
    dm.Para_Cada_Linha(QStringLiteral("SELECT DISTINCT T.%1 AS CODIGO FROM %2 T WHERE T.%3 IS NULL AND T.%4 >= :PROXIMO ")
                               .arg(chave, tabela, envio, QLatin1String(c.cadastro))
                           + TModuloGerador::SQL_Da_Base(QStringLiteral("T")),
                       {{QStringLiteral("PROXIMO"), Variant(inicio.addMonths(1))}},
                       [&] { posteriores.insert(dm.Aux8(QStringLiteral("CODIGO")).trimmed()); });
    std::vector<std::pair<QString, TModuloGerador::TValores>> comandos;
    for (const QString& codigo : listados) {
        if (!posteriores.contains(codigo))
            continue;
        const Variant valor = c.chaveNumerica ? Variant(codigo.toLongLong()) : Variant(codigo);
        comandos.push_back({QStringLiteral("UPDATE %1 T SET T.%2 = :INICIO WHERE T.%3 = :CODIGO AND T.%2 IS NULL ")
                                    .arg(tabela, envio, chave)
                                + TModuloGerador::SQL_Da_Base(QStringLiteral("T")),
                            {{QStringLiteral("INICIO"), Variant(inicio)}, {QStringLiteral("CODIGO"), valor}}});
    }
    dm.Executar_Reparo(comandos);
}

TModuloGerador::TValores EnvioNoMes::Valores_Periodo(const TModuloGerador& dm)
{
    const auto data = [](const QString& texto) { return Variant(QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"))); };
    return {{QStringLiteral("INICIO"), data(dm.DataINI)}, {QStringLiteral("FIM"), data(dm.DataFIM)}};
}

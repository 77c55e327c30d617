#include "generators/common/arquivos/AM/EnvioNoMes.h"

#include <QDate>
#include <QSet>

namespace EnvioNoMes_ {

// Each listed code once, in the list's order, blank ones left out.
QStringList Listados(const QStringList& codigos)
{
    QStringList listados;
    QSet<QString> vistos;
    for (const QString& codigo : codigos) {
        const QString limpo = codigo.trimmed();
        if (!limpo.isEmpty() && !vistos.contains(limpo)) {
            vistos.insert(limpo);
            listados << limpo;
        }
    }
    return listados;
}

// The period's first day as the send date of each of `listados` never sent
// (only those of `somente` when given), all in one transaction.
void Marcar(TModuloGerador& dm, const QStringList& listados, const EnvioNoMes::TCadastro& c, const QDate& inicio,
            const QSet<QString>* somente)
{
    const QString tabela = QLatin1String(c.tabela);
    const QString chave = QLatin1String(c.chave);
    const QString envio = QLatin1String(c.envio);
    // The codes go in as values, one statement each, never spliced into a list.
    std::vector<std::pair<QString, TModuloGerador::TValores>> comandos;
    for (const QString& codigo : listados) {
        if (somente && !somente->contains(codigo))
            continue;
        const Variant valor = c.chaveNumerica ? Variant(codigo.toLongLong()) : Variant(codigo);
        comandos.push_back({QStringLiteral("UPDATE %1 T SET T.%2 = :INICIO WHERE T.%3 = :CODIGO AND T.%2 IS NULL ")
                                    .arg(tabela, envio, chave)
                                + TModuloGerador::SQL_Da_Base(QStringLiteral("T")),
                            {{QStringLiteral("INICIO"), Variant(inicio)}, {QStringLiteral("CODIGO"), valor}}});
    }
    dm.Executar_Reparo(comandos);
}

QDate Inicio(const TModuloGerador& dm)
{
    return QDate::fromString(dm.DataINI, QStringLiteral("dd.MM.yyyy"));
}

// The register's codes never sent (and meeting `condicao`, when given), each
// trimmed.
QSet<QString> Nunca_Enviados(TModuloGerador& dm, const EnvioNoMes::TCadastro& c, const QString& condicao,
                             const TModuloGerador::TValores& valores)
{
    QSet<QString> codigos;
    dm.Para_Cada_Linha(QStringLiteral("SELECT DISTINCT T.%1 AS CODIGO FROM %2 T WHERE T.%3 IS NULL ")
                               .arg(QLatin1String(c.chave), QLatin1String(c.tabela), QLatin1String(c.envio))
                           + condicao + TModuloGerador::SQL_Da_Base(QStringLiteral("T")),
                       valores, [&] { codigos.insert(dm.Aux8(QStringLiteral("CODIGO")).trimmed()); });
    return codigos;
}

} // namespace EnvioNoMes_

void EnvioNoMes::Trazer_Para_O_Mes(TModuloGerador& dm, const QStringList& codigos, const TCadastro& c)
{
    const QStringList listados = EnvioNoMes_::Listados(codigos);
    if (listados.isEmpty())
        return;
    const QDate inicio = EnvioNoMes_::Inicio(dm);
    const QSet<QString> posteriores = EnvioNoMes_::Nunca_Enviados(
        dm, c, QStringLiteral("AND T.%1 >= :PROXIMO ").arg(QLatin1String(c.cadastro)),
        {{QStringLiteral("PROXIMO"), Variant(inicio.addMonths(1))}});
    EnvioNoMes_::Marcar(dm, listados, c, inicio, &posteriores);
}

void EnvioNoMes::Marcar_Nunca_Enviados(TModuloGerador& dm, const QStringList& codigos, const TCadastro& c)
{
    const QStringList listados = EnvioNoMes_::Listados(codigos);
    if (listados.isEmpty())
        return;
    // Most cited codes were sent in an earlier month: the register's codes
    // never sent, read once, leave out the statements that would change no
    // row. A numeric key goes by its number, as its statement binds it.
    const auto comoChave = [&c](const QString& codigo) {
        return c.chaveNumerica ? QString::number(codigo.toLongLong()) : codigo;
    };
    QSet<QString> nuncaEnviados;
    for (const QString& codigo : EnvioNoMes_::Nunca_Enviados(dm, c, QString(), {}))
        nuncaEnviados.insert(comoChave(codigo));
    QStringList aMarcar;
    for (const QString& codigo : listados)
        if (nuncaEnviados.contains(comoChave(codigo)))
            aMarcar << codigo;
    if (!aMarcar.isEmpty())
        EnvioNoMes_::Marcar(dm, aMarcar, c, EnvioNoMes_::Inicio(dm), nullptr);
}

TModuloGerador::TValores EnvioNoMes::Valores_Periodo(const TModuloGerador& dm)
{
    const auto data = [](const QString& texto) { return Variant(QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"))); };
    return {{QStringLiteral("INICIO"), data(dm.DataINI)}, {QStringLiteral("FIM"), data(dm.DataFIM)}};
}

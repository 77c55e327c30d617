#include "generators/common/arquivos/AM/EnvioNoMes.h"

#include "generators/common/modulo/TListasRemessa.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

namespace EnvioNoMes_ {

// A code as the statements bind it.
Variant Valor(const EnvioNoMes::TCadastro& c, const QString& codigo)
{
    return c.chaveNumerica ? Variant(codigo.toLongLong()) : Variant(codigo);
}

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

// The period's first day as the send date of each of `codigos` never sent,
// all in one transaction of their own; the later readings see the stamps
// from memory (Guardar_Envios), or in a view renewed after them where the
// module keeps none.
void Marcar(TModuloGerador& dm, const QStringList& codigos, const EnvioNoMes::TCadastro& c, const QDate& inicio)
{
    const QString tabela = QLatin1String(c.tabela);
    const QString chave = QLatin1String(c.chave);
    const QString envio = QLatin1String(c.envio);
    // The codes go in as values, one statement each, never spliced into a list.
    std::vector<std::pair<QString, TModuloGerador::TValores>> comandos;
    for (const QString& codigo : codigos) {
        comandos.push_back({QStringLiteral("UPDATE %1 T SET T.%2 = :INICIO WHERE T.%3 = :CODIGO AND T.%2 IS NULL ")
                                    .arg(tabela, envio, chave)
                                + TModuloGerador::SQL_Da_Base(QStringLiteral("T")),
                            {{QStringLiteral("INICIO"), Variant(inicio)}, {QStringLiteral("CODIGO"), Valor(c, codigo)}}});
    }
    dm.Executar_Reparo(comandos, dynamic_cast<TListasRemessa*>(&dm) != nullptr);
}

// The codes kept in memory, and stamped but in a run of the log alone.
void Enviar(TModuloGerador& dm, const QStringList& codigos, const EnvioNoMes::TCadastro& c, const QDate& inicio)
{
    EnvioNoMes::Guardar_Envios(dm, c, codigos);
    if (!dm.Apenas_Log)
        Marcar(dm, codigos, c, inicio);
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
    const QDate inicio = EnvioNoMes_::Inicio(dm);
    QStringList aTrazer;
    if (!listados.isEmpty()) {
        const QSet<QString> posteriores = EnvioNoMes_::Nunca_Enviados(
            dm, c, QStringLiteral("AND T.%1 >= :PROXIMO ").arg(QLatin1String(c.cadastro)),
            {{QStringLiteral("PROXIMO"), Variant(inicio.addMonths(1))}});
        for (const QString& codigo : listados)
            if (posteriores.contains(codigo))
                aTrazer << codigo;
    }
    EnvioNoMes_::Enviar(dm, aTrazer, c, inicio);
}

void EnvioNoMes::Marcar_Nunca_Enviados(TModuloGerador& dm, const QStringList& codigos, const TCadastro& c)
{
    const QStringList listados = EnvioNoMes_::Listados(codigos);
    if (listados.isEmpty()) {
        EnvioNoMes_::Enviar(dm, {}, c, EnvioNoMes_::Inicio(dm));
        return;
    }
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
    EnvioNoMes_::Enviar(dm, aMarcar, c, EnvioNoMes_::Inicio(dm));
}

void EnvioNoMes::Guardar_Envios(TModuloGerador& dm, const TCadastro& c, const QStringList& codigos)
{
    auto* listas = dynamic_cast<TListasRemessa*>(&dm);
    if (!listas)
        return;
    // Every stamp of the run so far, as the base holds them after a real run.
    QStringList& guardados = listas->enviosSoLog[QLatin1String(c.tabela)];
    for (const QString& codigo : codigos)
        if (!guardados.contains(codigo))
            guardados << codigo;
}

QString EnvioNoMes::Com_Envios(const TModuloGerador& dm, const QString& sql, const QString& alias, const TCadastro& c,
                               TModuloGerador::TValores& valores)
{
    const auto* listas = dynamic_cast<const TListasRemessa*>(&dm);
    const QStringList codigos = listas ? listas->enviosSoLog.value(QLatin1String(c.tabela)) : QStringList();
    if (codigos.isEmpty())
        return sql;
    const QString chave = alias + QLatin1Char('.') + QLatin1String(c.chave);
    const QString envio = alias + QLatin1Char('.') + QLatin1String(c.envio);
    // Each code a parameter of its own; the base takes at most 1500 values
    // in one list.
    constexpr qsizetype kPorLista = 1000;
    QStringList listasIn, nomes;
    for (qsizetype i = 0; i < codigos.size(); ++i) {
        const QString nome = QStringLiteral("ENVIO_SO_LOG_%1").arg(i);
        valores.push_back({nome, EnvioNoMes_::Valor(c, codigos[i])});
        nomes << QLatin1Char(':') + nome;
        if (nomes.size() == kPorLista || i + 1 == codigos.size()) {
            listasIn << chave + QStringLiteral(" IN (") + nomes.join(QStringLiteral(", ")) + QLatin1Char(')');
            nomes.clear();
        }
    }
    valores.push_back({QStringLiteral("ENVIO_SO_LOG"), Variant(EnvioNoMes_::Inicio(dm))});
    // The codes kept were never sent: their send date is the stamp's.
    const QString stampado = QStringLiteral("(CASE WHEN %1 THEN CAST(:ENVIO_SO_LOG AS %2) ELSE %3 END)")
                                 .arg(listasIn.join(QStringLiteral(" OR ")),
                                      c.envioComHora ? QStringLiteral("TIMESTAMP") : QStringLiteral("DATE"), envio);
    QString resultado = sql;
    resultado.replace(QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(envio) + QStringLiteral("\\b")),
                      stampado);
    return resultado;
}

TModuloGerador::TValores EnvioNoMes::Valores_Periodo(const TModuloGerador& dm)
{
    const auto data = [](const QString& texto) { return Variant(QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"))); };
    return {{QStringLiteral("INICIO"), data(dm.DataINI)}, {QStringLiteral("FIM"), data(dm.DataFIM)}};
}

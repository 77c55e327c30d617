#include "checks/seed/STN_ListaSemente.h"

#include "log/TLogDB.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDConnection.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace ListaSemente {

const std::optional<QString>& TLinha::Valor(size_t i) const
{
    static const std::optional<QString> nenhum;
    return i < valores.size() ? valores[i] : nenhum;
}

std::vector<TLinha> Le(const QString& nome)
{
    QFile f(QStringLiteral(":/semente/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Lista de carga não encontrada: ") + nome);
    std::vector<TLinha> linhas;
    int n = 0;
    while (!f.atEnd()) {
        const QByteArray texto = f.readLine().trimmed();
        ++n;
        if (texto.isEmpty())
            continue;
        QJsonParseError erro{};
        const QJsonDocument doc = QJsonDocument::fromJson(texto, &erro);
        if (erro.error != QJsonParseError::NoError || !doc.isArray())
            throw Exception(QStringLiteral("Lista de carga %1, linha %2 inválida").arg(nome).arg(n));
        TLinha l;
        for (const QJsonValue& v : doc.array()) {
            if (v.isObject()) {
                l.opcoes = v.toObject();
                if (l.opcoes.contains(QLatin1String("desde")))
                    l.desde = l.opcoes.value(QLatin1String("desde")).toInt();
                if (l.opcoes.contains(QLatin1String("ate")))
                    l.ate = l.opcoes.value(QLatin1String("ate")).toInt();
            } else if (v.isNull()) {
                l.valores.emplace_back();
            } else if (v.isString()) {
                l.valores.emplace_back(v.toString());
            } else {
                throw Exception(QStringLiteral("Lista de carga %1, linha %2: valor que não é texto").arg(nome).arg(n));
            }
        }
        linhas.push_back(std::move(l));
    }
    return linhas;
}

Variant NovaChave(TFDConnection& conexao, const QString& tabela)
{
    const Variant id = conexao.ExecSQLScalar(QStringLiteral("SELECT ID FROM GEN_PK(:TABELA, 1)"), {Variant(tabela)});
    if (id.isNull())
        throw EDatabaseError(QStringLiteral("Sem chave nova para ") + tabela);
    return id;
}

QString Relacao(const QString& texto, const QStringList& codigos)
{
    return codigos.isEmpty() ? QString() : texto.arg(codigos.join(QStringLiteral(", ")));
}

void RelataFaltas(TFDConnection& conexao, QString& erros, const QStringList& faltas, const QString& tabela, int db)
{
    QStringList linhas;
    for (const QString& f : faltas)
        if (!f.isEmpty())
            linhas << f;
    if (linhas.isEmpty())
        return;
    if (!erros.isEmpty())
        linhas.prepend(erros);
    erros = linhas.join(QLatin1Char('\r'));
    try {
        NewLogDB(&conexao)->addTextoLog(erros, TAcaoLogDB::MSG, tabela, db);
    } catch (const std::exception&) {
        // The rows are stored; the error text still tells what the list lacks.
    }
}

QString PrimeiroErro(const TClientDataSet& ds)
{
    for (const TClientDataSet::TPendingChange& c : ds.PendingChanges()) {
        const QString erro = ds.ChangeError(c);
        if (!erro.isEmpty())
            return erro;
    }
    return QString();
}

QString Mensagem(const std::exception& e)
{
    if (const auto* p = dynamic_cast<const Exception*>(&e))
        return p->Message();
    return QString::fromUtf8(e.what());
}

} // namespace ListaSemente

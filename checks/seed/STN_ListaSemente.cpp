#include "checks/seed/STN_ListaSemente.h"

#include "log/TLogDB.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDConnection.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace ListaSemente {

std::vector<TLinha> Le(const QString& nome)
{
    return TListaFontes::DoRecurso(nome).linhas;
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

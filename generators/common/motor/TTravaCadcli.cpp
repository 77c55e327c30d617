/*
 * Moves a lock date forward on rows of CADCLI and words the outcome for the user. Gravar opens the
 * connection if needed and picks the transaction, then the helper gravar runs an UPDATE that
 * touches only empty or earlier dates and reads the rows back to sort them into written, equal and
 * later. The counts and the later dates travel in TResultado, whose Texto turns them into lines.
 */
#include "generators/common/motor/TTravaCadcli.h"

#include "platform/base/Exception.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <map>

namespace TTravaCadcli_ {

QString data(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
// The lock written in the caller's transaction.
TTravaCadcli::TResultado gravar(TFDConnection& conexao, TTravaCadcli::TColuna c, const QDate& data, int db);

} // namespace TTravaCadcli_

QString TTravaCadcli::Coluna(TColuna c)
{
    return c == TColuna::Compras ? QStringLiteral("BLOQUEIOC") : QStringLiteral("BLOQUEIO");
}

int TTravaCadcli::TResultado::linhas() const
{
    // The three groups don't overlap, so the sum is the number of rows the filter kept: 2 written,
    // 2 equal and 1 later give 5.
    int n = gravadas + iguais;
    for (const TMantida& m : mantidas)
        n += int(m.linhas.size());
    return n;
}

QString TTravaCadcli::TResultado::Texto(const QString& texto, const QString& trava, const QString& juntor) const
{
    QStringList partes;
    if (gravadas + iguais > 0)
        partes << texto;
    // One later date on every row needs no names; otherwise the rows that
    // keep each date are named, so that no row's lock is left unsaid.
    const bool nomeia = !partes.isEmpty() || mantidas.size() > 1;
    // With rows at two later dates and none at the requested one, `texto` is left out and there
    // are two lines, each naming its rows.
    for (const TMantida& m : mantidas)
        partes << trava + QStringLiteral(" mantida em '") + TTravaCadcli_::data(m.data) + QLatin1Char('\'')
                      + (nomeia ? QStringLiteral(" em: ") + m.linhas.join(QStringLiteral(", ")) : QString())
                      + QLatin1Char('.');
    return partes.join(juntor);
}

QString TTravaCadcli::Nome_Linha(const QString& nome, const QString& db, const QString& chave)
{
    const QString n = nome.trimmed();
    // Name "ABC" with base "3" gives "ABC (base 3)", and an empty name gives "base 3". The key
    // serves only when both name and base are blank.
    if (!db.trimmed().isEmpty())
        return n.isEmpty() ? QStringLiteral("base ") + db.trimmed() : n + QStringLiteral(" (base ") + db.trimmed() + QLatin1Char(')');
    return n.isEmpty() ? QStringLiteral("registro ") + chave : n;
}

QString TTravaCadcli::Texto_Em_Edicao(const QString& cadastro)
{
    return QStringLiteral("um registro do %1 está sendo alterado por outro usuário e a alteração ainda não foi "
                          "salva.\rPeça a quem o altera que salve ou cancele essa alteração e gere novamente para que "
                          "a trava seja gravada.")
        .arg(cadastro);
}

TTravaCadcli::TResultado TTravaCadcli::Gravar(TFDConnection& conexao, TColuna c, const QDate& data, int db, int espera)
{
    if (!conexao.Connected())
        conexao.Open();
    // A colleague who has the client record open and not saved holds its
    // row: the lock waits for the save rather than failing at once.
    if (conexao.InTransaction())
        return TTravaCadcli_::gravar(conexao, c, data, db);
    // Declared outside the lambda so that the result outlives the transaction's callback.
    TResultado r;
    try {
        conexao.RunInOwnTransaction(espera, [&] { r = TTravaCadcli_::gravar(conexao, c, data, db); });
    } catch (const EFDDBEngineException& e) {
        // Only a row held by someone else gets the friendly text; any other engine error goes on
        // unchanged.
        if (!e.isDeadlock())
            throw;
        throw EDatabaseError(Texto_Em_Edicao(QStringLiteral("Cadastro do Cliente")));
    }
    return r;
}

namespace TTravaCadcli_ {

TTravaCadcli::TResultado gravar(TFDConnection& conexao, TTravaCadcli::TColuna c, const QDate& data, int db)
{
    using TResultado = TTravaCadcli::TResultado;
    const QString col = TTravaCadcli::Coluna(c);
    // One base's row, its number bound; every row without one.
    const QString onde = db >= 0 ? QStringLiteral(" AND DB = :DB") : QString();
    TResultado r;
    r.data = data;
    // DATA appears twice in the statement but takes one value; DB comes after it, hence the order
    // of the list.
    std::vector<Variant> valores{Variant(data)};
    if (db >= 0)
        valores.emplace_back(qint64(db));
    // The column name cannot be a bound parameter, so it is put into the text, and Coluna is its
    // only source. The date condition is what keeps a later lock from moving back.
    r.gravadas = int(conexao.ExecSQL(
        QStringLiteral("UPDATE CADCLI SET %1 = :DATA WHERE (%1 IS NULL OR %1 < :DATA)").arg(col) + onde, valores));
    TFDQuery q(&conexao);
    q.setSQL(QStringLiteral("SELECT PK_CADCLI, DB, CLNT1, %1 AS TRAVA FROM CADCLI WHERE 1 = 1").arg(col) + onde
             + QStringLiteral(" ORDER BY DB, PK_CADCLI"));
    if (db >= 0)
        q.ParamByName(QStringLiteral("DB")).setAsInteger(db);
    q.Open();
    // The map's key order gives the later dates earliest first, as TResultado promises.
    std::map<QDate, QStringList> mantidas;
    int total = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        ++total;
        const QDate atual = q.FieldByName(QStringLiteral("TRAVA")).AsDate();
        if (atual > data)
            mantidas[atual] << TTravaCadcli::Nome_Linha(q.FieldByName(QStringLiteral("CLNT1")).AsString(),
                                                        q.FieldByName(QStringLiteral("DB")).AsString(),
                                                        q.FieldByName(QStringLiteral("PK_CADCLI")).AsString());
    }
    q.Close();
    // An UPDATE that changes nothing can also mean that every row was already locked, so only the
    // count of rows read tells that the filter kept none.
    if (total == 0)
        throw EDatabaseError(QStringLiteral("a base não tem registro em CADCLI."));
    for (const auto& [d, linhas] : mantidas)
        r.mantidas.push_back({d, linhas});
    int mantidasTotal = 0;
    for (const auto& m : r.mantidas)
        mantidasTotal += int(m.linhas.size());
    // Equal rows are what remains: 5 read, 1 later and 2 written leave 2. The floor at zero keeps
    // a negative count out of linhas and Texto.
    r.iguais = total - mantidasTotal - r.gravadas;
    if (r.iguais < 0)
        r.iguais = 0;
    return r;
}

} // namespace TTravaCadcli_

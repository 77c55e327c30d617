/*
 * Finds and stores the attachment record id kept in one link field of an owner row. The
 * constructor checks the table and field names and splits the key texts into two parallel lists,
 * fields and values. From these the SELECT or UPDATE text is built, with names written into it and
 * key values bound as parameters, and run on whichever of two queries has a connection. A
 * connection must therefore be set before an id can be read or stored.
 */
#include "documents/TKXFileManagerServices.h"

#include "platform/base/Exception.h"
#include "platform/db/TFDQuery.h"

#include <QRegularExpression>

namespace TKXFileManagerServices_ {

const QString kChaveInvalida = QStringLiteral(
    "Formato da chave de identificação dos anexos inválida. Por favor entre em contato com o suporte.");

// Names reach the statement as written, so only plain identifiers pass.
bool identificador(const QString& nome)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return re.match(nome).hasMatch();
}

} // namespace TKXFileManagerServices_

TKXFileManagerServices::TKXFileManagerServices(const QString& NomeTabela, const QString& CampoLigacao,
                                               const QStringList& ChavePrimaria)
    : FQrySistema(std::make_unique<TFDQuery>()), FSqlSistema(std::make_unique<TFDQuery>()), FNomeTabela(NomeTabela),
      FCampoLigacao(CampoLigacao)
{
    if (!TKXFileManagerServices_::identificador(FNomeTabela) || !TKXFileManagerServices_::identificador(FCampoLigacao))
        throw Exception(TKXFileManagerServices_::kChaveInvalida);
    // An empty key list is accepted here; reading then gives 0 and storing does nothing, because
    // both test FCampos first.
    CarregarChavePrimaria(ChavePrimaria);
}

TKXFileManagerServices::~TKXFileManagerServices() = default;

void TKXFileManagerServices::SetConexaoDBX(TFDConnection* conexao) { FSqlSistema->setConnection(conexao); }
void TKXFileManagerServices::SetConexaoFD(TFDConnection* conexao) { FQrySistema->setConnection(conexao); }

void TKXFileManagerServices::CarregarChavePrimaria(const QStringList& ChavePrimaria)
{
    for (const QString& texto : ChavePrimaria) {
        // "COD = 15" splits into "COD " and " 15", which trimming turns into field COD and value
        // 15.
        const QStringList partes = texto.split(QLatin1Char('='));
        if (partes.size() < 2)
            throw Exception(TKXFileManagerServices_::kChaveInvalida);
        const QString campo = partes[0].trimmed();
        if (!TKXFileManagerServices_::identificador(campo))
            throw Exception(TKXFileManagerServices_::kChaveInvalida);
        // Both lists grow together, so index i names a field and its value in the methods below.
        FCampos << campo;
        FValores << partes[1].trimmed();
    }
}

void TKXFileManagerServices::FecharConexoes()
{
    FQrySistema->Close();
    FSqlSistema->Close();
}

QString TKXFileManagerServices::GetChaveComposta() const { return FValores.join(QLatin1Char('|')); }

QString TKXFileManagerServices::MontarCondicoes() const
{
    QStringList condicoes;
    // Two key fields A and B give "A = :CHAVE0 AND B = :CHAVE1"; DefinirParametros must number the
    // names the same way.
    for (qsizetype i = 0; i < FCampos.size(); ++i)
        condicoes << FCampos[i] + QStringLiteral(" = :CHAVE") + QString::number(i);
    return condicoes.join(QStringLiteral(" AND "));
}

QString TKXFileManagerServices::MontarSqlConsulta() const
{
    return QStringLiteral("SELECT ") + FCampoLigacao + QStringLiteral(" FROM ") + FNomeTabela + QStringLiteral(" WHERE ")
           + MontarCondicoes();
}

QString TKXFileManagerServices::MontarSqlAtualizacao(qint64 CadastroId) const
{
    return QStringLiteral("UPDATE ") + FNomeTabela + QStringLiteral(" SET ") + FCampoLigacao + QStringLiteral(" = ")
           + QString::number(CadastroId) + QStringLiteral(" WHERE ") + MontarCondicoes();
}

TFDQuery* TKXFileManagerServices::QueryConectada() const
{
    // FQrySistema wins when both queries have a connection; a null result tells the callers to
    // give up.
    if (FQrySistema->Connection())
        return FQrySistema.get();
    if (FSqlSistema->Connection())
        return FSqlSistema.get();
    return nullptr;
}

void TKXFileManagerServices::DefinirParametros(TFDQuery& q) const
{
    for (qsizetype i = 0; i < FValores.size(); ++i)
        q.ParamByName(QStringLiteral("CHAVE") + QString::number(i)).setAsString(FValores[i]);
}

qint64 TKXFileManagerServices::GetCadastroId()
{
    FecharConexoes();
    TFDQuery* q = QueryConectada();
    if (!q || FCampos.isEmpty())
        return 0;
    q->setSQL(MontarSqlConsulta());
    DefinirParametros(*q);
    q->Open();
    qint64 id = 0;
    if (!q->IsEmpty()) {
        bool ok = false;
        // The field is read as text, so blank or non-numeric content fails the conversion and ends
        // as 0.
        id = q->FieldByName(FCampoLigacao).AsString().trimmed().toLongLong(&ok);
        if (!ok)
            id = 0;
    }
    q->Close();
    return id;
}

void TKXFileManagerServices::GravarCadastroId(qint64 CadastroId)
{
    TFDQuery* q = QueryConectada();
    // Zero or a negative id is not written, so this method cannot clear a link.
    if (CadastroId <= 0 || !q || FCampos.isEmpty())
        return;
    q->Close();
    q->setSQL(MontarSqlAtualizacao(CadastroId));
    DefinirParametros(*q);
    q->ExecSQL();
}

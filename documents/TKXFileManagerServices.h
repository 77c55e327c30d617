#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class TFDConnection;
class TFDQuery;

// The owner row's link to its attachment record, in the suite database.
class TKXFileManagerServices {
public:
    // Each key text is "FIELD = value"; raises on a text without "=".
    TKXFileManagerServices(const QString& NomeTabela, const QString& CampoLigacao, const QStringList& ChavePrimaria);
    ~TKXFileManagerServices();

    void SetConexaoDBX(TFDConnection* conexao);
    void SetConexaoFD(TFDConnection* conexao);
    void FecharConexoes();
    // 0 when the link field is empty or no number, the row is missing or no
    // connection was given.
    qint64 GetCadastroId();
    // The key values joined by "|".
    QString GetChaveComposta() const;
    void GravarCadastroId(qint64 CadastroId);

private:
    void CarregarChavePrimaria(const QStringList& ChavePrimaria);
    QString MontarSqlConsulta() const;
    QString MontarSqlAtualizacao(qint64 CadastroId) const;
    QString MontarCondicoes() const;
    TFDQuery* QueryConectada() const;
    void DefinirParametros(TFDQuery& q) const;

    std::unique_ptr<TFDQuery> FQrySistema;
    std::unique_ptr<TFDQuery> FSqlSistema;
    QString FNomeTabela;
    QString FCampoLigacao;
    QStringList FCampos;
    QStringList FValores;
};

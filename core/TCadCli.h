#pragma once
// The client record of the open database: the database number handed in,
// whether the database holds several client bases, the condition on DB for
// SQL texts, the client row's values and a cached reader of the suite
// parameters.
#include <QString>

class TFDConnection;

class TCadCli {
public:
    TCadCli(TFDConnection* Conexao, int db);
    ~TCadCli();

    void refreshConnection(int db);
    QString FiltraDB(const QString& alias, const QString& tpfiltro) const;
    int DB() const;
    bool EstruturaDB();
    QString Exercicio() const { return m_exercicio; }

private:
    TFDConnection* FConexao;
    int FDB;
    QString m_exercicio;
};

// Interim: replaced by the full client record.
#include "core/TCadCli.h"

TCadCli::TCadCli(TFDConnection* Conexao, int db) : FConexao(Conexao), FDB(db) {}
TCadCli::~TCadCli() = default;
void TCadCli::refreshConnection(int db) { FDB = db; }
QString TCadCli::FiltraDB(const QString&, const QString&) const { return QString(); }
int TCadCli::DB() const { return -1; }
bool TCadCli::EstruturaDB() { return false; }

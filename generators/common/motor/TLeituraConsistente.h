#pragma once
// The files of one package read one view of the data: the run's writers query
// inside one snapshot transaction of the connection, so counts and totals
// agree between files while other users go on posting. The run's own writes
// go in transactions of their own (TFDConnection::RunInOwnTransaction): a
// snapshot may not change a row a colleague saved after it began. One that
// later queries must see and cannot keep in memory renews the view
// (Renovar). Ends with a commit; an exception on the way out rolls back.
class TFDConnection;

class TLeituraConsistente {
public:
    explicit TLeituraConsistente(TFDConnection& conexao);
    ~TLeituraConsistente();
    TLeituraConsistente(const TLeituraConsistente&) = delete;
    TLeituraConsistente& operator=(const TLeituraConsistente&) = delete;

    // True when this object started the transaction (none was open).
    bool Propria() const { return m_propria; }
    // Commits what the run wrote and keeps the view.
    void Gravar();
    // A new view from now on: the run's own writes committed meanwhile in
    // transactions of their own are seen after it.
    void Renovar();

private:
    TFDConnection& m_conexao;
    bool m_propria = false;
};

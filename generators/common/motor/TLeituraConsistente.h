#pragma once
// The files of one package read one view of the data: the run's writers query
// inside one snapshot transaction of the connection, so counts and totals
// agree between files while other users go on posting. A write of the run
// that later queries must see is committed with Gravar(), which keeps the view.
// Ends with a commit; an exception on the way out rolls back.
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

private:
    TFDConnection& m_conexao;
    bool m_propria = false;
};

#pragma once
// Ties a user of the suite (a SENHA row, its person in DESFOR) to the user of
// the document-flow service: finds the user's tax number (CPF) from a login,
// a CPF or an e-mail address, checks and writes back the CPF and the
// password, and builds the service's inbox link for the user. Owns a
// connection of its own to the year's database and a service client; made
// for one task and freed by its creator.
#include "documents/fluxo/TPelunaroPessoa.h"
#include "documents/fluxo/TPelunaroToken.h"

#include <QString>
#include <memory>

class IPelunaroContract;
class TFDConnection;
class TFDQuery;

class TIntegraFluxo {
public:
    // Connects to StringCon with the suite's user, sets the database number
    // DB in the session context and reads the FLUXO settings. With DB below 0
    // a database of several client bases raises "Necessário informar o DB no
    // construtor da classe “TIntegraFluxo” do Projeto!"; a connection
    // failure raises too.
    TIntegraFluxo(const QString& StringCon, int DB);
    ~TIntegraFluxo();
    TIntegraFluxo(const TIntegraFluxo&) = delete;
    TIntegraFluxo& operator=(const TIntegraFluxo&) = delete;

    // The CPF digits of the suite user that pLogin names by CPF, e-mail,
    // personal e-mail or login; empty when none. Also sets the user's state.
    QString identificaCPF(const QString& pLogin);
    QString getCPF() const { return vCpfUsuario; }
    // Takes a CPF the service identified: its dots and hyphens go, the user is active.
    void AtivarUsuarioIdentificadoAPI(const QString& ACpf);
    // A SENHA row of that login (any letter case) with that password.
    // Any failure reads as false.
    bool ValidaUsuarioKWIM(const QString& pLogin, const QString& PSenha);
    // Whether a user holds the CPF (pMsg names him); an error answers true
    // with "Erro: " and its text.
    bool CPFExiste(const QString& PCpf, QString& pMsg);
    void salvaCPF(const QString& pLogin, const QString& pCpf);
    // Stores the new password in the form ValidaUsuarioKWIM compares.
    void atualizaSenha(const QString& plogin, const QString& pNovaSenha);
    bool integraFluxo() const { return VIntegraFluxo; }
    // The service answers its ping with 200; any failure reads as false.
    bool conexaoServidor();
    // The inbox link through a login key: of the logged-in user when either
    // argument is blank, else of that service login.
    QString montaLinkLoginFluxo(const QString& aLoginFlow, const QString& aSenhaFlow);

    // The service client made at creation.
    std::shared_ptr<IPelunaroContract> LPelunaro() const { return m_pelunaro; }
    // System code sent to the service at login: "KWIM".
    QString vSiglaSistema() const { return m_siglaSistema; }
    // "ATIVO" or "BLOQUEADO".
    QString vStatusUsuario() const { return m_statusUsuario; }
    int QtdFluxoNaoLido() const { return m_qtdFluxoNaoLido; }
    int DB() const { return FDB; }

    // The token and the person of the last login; the facade fills them.
    const TPelunaroToken& LToken() const { return m_token; }
    void setLToken(const TPelunaroToken& token) { m_token = token; }
    const TPelunaroPessoa& LPessoa() const { return m_pessoa; }
    void setLPessoa(const TPelunaroPessoa& pessoa) { m_pessoa = pessoa; }

private:
    QString MontarFiltroDB(const QString& AAlias, const QString& AConector) const;
    void CarregarConfiguracao();

    std::unique_ptr<TFDConnection> FDConnection;
    std::unique_ptr<TFDQuery> FQuery;
    QString vCpfUsuario;
    int FDB = -1;
    bool VIntegraFluxo = false;
    QString m_siglaSistema;
    QString m_statusUsuario;
    int m_qtdFluxoNaoLido = 0;
    TPelunaroToken m_token;
    std::shared_ptr<IPelunaroContract> m_pelunaro;
    TPelunaroPessoa m_pessoa;
};

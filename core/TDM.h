#pragma once
// The main data module: the connections to the year's, an earlier year's and
// the chart-of-accounts database, the client record, the session values and
// the shared datasets and services that the other modules borrow. One
// instance, DM, lives from start-up to the end of the program.
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QString>
#include <memory>

class TCadCli;
class TClientDataSet;
class TDataSetProvider;
class TEvCheckCNPJ;
class TEvCheckCPF;
class TEvCriptografa;

class TDM {
public:
    // The session the suite's main module hands over (Part of the main
    // window's start); all texts.
    struct TSessao {
        QString Codigo;        // user code, plain
        QString Login;
        QString Senha;         // only for the document-flow facade; never shown or logged
        QString Usuario;       // user name
        QString NumeroUsuario; // SENHA.LOGIN_NUMERO
    };

    // Creation: opens Conexao (KWIM.INI of Pasta_Configuracao, the year's
    // database of Retorna_Caminho("B")) and reads the client record. A
    // database that cannot be opened raises, leaving no client record.
    TDM();
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    TFDConnection Conexao;
    TFDConnection ConexaoAnt;
    TFDConnection ConexaoPCASP;

    // The entity logo of report headers ("select * from LOGO").
    TFDQuery sqlLogo;

    std::unique_ptr<TCadCli> CadCli;
    // The field separator of court files; ";" once a generator module started.
    QString Delimitador;

    void setSessao(const TSessao& s) { m_sessao = s; }
    const TSessao& Sessao() const { return m_sessao; }
    QString getKWIM_Codigo() const { return m_sessao.Codigo; }
    QString getKWIM_Login() const { return m_sessao.Login; }
    QString getKWIM_Usuario() const { return m_sessao.Usuario; }
    QString getKWIM_Empresa() const { return QString(); }  // never filled in this module
    QString getKWIM_Pk_Senha() const { return QString(); } // never filled in this module
    QString getKWIM_NumeroUsuario() const { return m_sessao.NumeroUsuario; }
    QString GET_USUARIO() const;
    static QString GET_MODULO() { return QStringLiteral("CONTAS"); }

    QString RETORNA_PARAMETRO(const QString& MODULO, const QString& PARAMETRO);
    QString StringConexaoAnt(const QString& AnoAtual, const QString& AnoANT) const;
    bool AbreConexaoAnoAnterior(const QString& AnoANT, const QString& PathAnoANT, bool MostraMSG,
                                TFDConnection* conexaoAux = nullptr);

    // The XML-document store.
    bool XML_DB_EXISTE(const QString& ARQUIVO, bool baseAnterior);
    void LOAD_XML_DB(TClientDataSet& CDS, const QString& ARQUIVO, bool baseAnterior);
    bool SAVE_XML_DB(TClientDataSet& CDS, const QString& ARQUIVO, bool mostraMsg);
    bool XML_DB_DELETE(const QString& ARQUIVO);

    void ShowCarregando(bool Visible, const QString& Titulo, int Parte = 0, int Total = 0, int SizeLabel1 = 0);
    static void Atualiza_Campo(const QString& campo, TClientDataSet* origem, TClientDataSet* destino);

    TEvCriptografa& EvCrip() { return *m_evCrip; }
    TEvCheckCPF& cpf_verifica() { return *m_cpf; }
    TEvCheckCNPJ& cnpj_verifica() { return *m_cnpj; }

private:
    void conexaoBeforeConnect();

    TSessao m_sessao;
    std::unique_ptr<TEvCriptografa> m_evCrip;
    std::unique_ptr<TEvCheckCPF> m_cpf;
    std::unique_ptr<TEvCheckCNPJ> m_cnpj;
};

extern TDM* DM;

// Moves an entity's lock date ("TDO" daily, "TRA" monthly) forward only.
void Atualiza_Trava(const QString& Tipo, const QString& Empresa, const QString& Data);

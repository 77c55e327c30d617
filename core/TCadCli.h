#pragma once
// The client record of the open database: the database number handed in,
// whether the database holds several client bases, the condition on DB for
// SQL texts, the client row's values and a cached reader of the suite
// parameters.
#include "platform/base/Variant.h"

#include <QString>
#include <memory>
#include <vector>

class TFDConnection;
class TFDQuery;

class TCadCli {
public:
    // Completes the CADCLI and TABEMPRESA columns the module needs and reads
    // the client row of `db` (-1: none given).
    TCadCli(TFDConnection* Conexao, int db);
    ~TCadCli();
    TCadCli(const TCadCli&) = delete;
    TCadCli& operator=(const TCadCli&) = delete;

    // Switches to another database number; a new number re-runs the column
    // check and re-reads the client row.
    void refreshConnection(int db);
    // Sets the session context _DB of `Conexao` to the number given (errors
    // ignored: older databases lack the procedure).
    void setContextoDB(TFDConnection& Conexao);
    // "  WHERE A.DB = 7 " and the like; empty on a single-base database.
    QString FiltraDB(const QString& alias, const QString& tpfiltro) const;

    QString RETORNA_PARAMETRO(const QString& modulo, const QString& parametro);
    void FECHA_CDS_PARAMETRO();

    // The named column of the client row as text; an unknown column raises.
    QString GetCampo(const QString& campo);
    // Writes the named column of the client row (NULL for an empty value).
    void SetCampo(const QString& campo, const QString& valor);

    QString Exercicio() const { return m_exercicio; }
    QString Estado() const { return m_estado; }
    QString CNPJ() const { return m_cnpj; }
    QString Empresa();
    QString EmpresaTipo();
    bool SEMXML() const { return m_semXml; }
    bool CARREGAXML() const { return m_carregaXml; }
    QString CLNT1() const { return m_clnt1; }
    int CICLO_PPA() const { return m_cicloPpa; }
    bool CONTROLE_RESERVA() const { return m_controleReserva; }
    QString CIDADE() const { return m_cidade; }
    QString ENDERECO() const { return m_endereco; }
    QString CHAVE();
    bool PCASP() const { return m_pcasp; }
    QString Cidade_IBGE() const { return m_cidadeIbge; }
    bool EstruturaDB() const;
    int DB() const;
    bool Implantado();
    QString PKLeiPPAInicial();
    QString PKLeiLDOInicial();
    QString LeiPPAInicial();
    QString LeiLDOInicial();
    // Read from the law of kind LDO, as the suite always did.
    QString LeiLOAInicial();
    QString TRAVA();
    void setTRAVA(const QString& valor);
    QString TRAVADIARIO();
    void setTRAVADIARIO(const QString& valor);
    int NROSCRIPT() const { return vNROSCRIPT; }
    bool GeraOrdemCreditoAutomatico() const { return m_geraOrdemCredito; }

private:
    bool conectado() const;
    void VerificaEstrutura();
    void verificaColunas();
    void leCliente();
    void carregaParametros();
    // The first value of a one-column query, as text ("" without a row).
    QString primeiroValor(const QString& sql, const std::vector<Variant>& params = {});
    QString leiInicial(const QString& coluna, const QString& tipo);
    QString leTrava(const QString& coluna, QString& guardado);
    // The catalogue's name of a CADCLI column and its type code; empty when
    // there is no such column.
    QString colunaCadCli(const QString& campo, int* tipo);
    [[noreturn]] void campoNaoEncontrado(const QString& campo) const;

    TFDConnection* FConexao;
    int FDB;
    mutable int vNROSCRIPT = -1;
    mutable bool FEstruturaDB = false;
    mutable bool FVersaoLida = false;
    bool FAtualizado = false;
    bool m_usaParametroEmpresa = false;
    std::unique_ptr<TFDQuery> FQuery;
    std::unique_ptr<TFDQuery> FQryAux;
    std::unique_ptr<TFDQuery> FCdsConfig_KWIM;
    std::unique_ptr<TFDQuery> FCdsConfig_KWIM_Empresa;

    QString m_exercicio, m_estado, m_cnpj, m_clnt1, m_cidade, m_endereco, m_cidadeIbge;
    bool m_semXml = false, m_carregaXml = false, m_controleReserva = false, m_pcasp = false,
         m_geraOrdemCredito = false;
    int m_cicloPpa = 0;
    QString m_trava, m_travaDiario;
};

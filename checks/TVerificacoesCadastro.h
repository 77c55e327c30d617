#pragma once
// The registration rule checks: whether a funding-source part, a function or
// subfunction, a composition or an application code is acceptable to the
// state audit court of the client base's state in its exercise, whether a
// coordinate lies inside the municipality's range, the source conversions,
// and the consistency reports.
//
// The rules themselves are pure functions of the state, the exercise and the
// code (the Regras*.h headers); this class holds the client base's keys, its
// own connections to the year's, the chart-of-accounts and the previous
// year's databases, and answers for them. One instance per main data module,
// made on first use (TDM::GetclVerificacoesCadastro).
//
// Conventions of every check: true means acceptable; a message parameter is
// cleared first and filled only on false; codes are texts, compared by value
// (090 is 90); a code that is not a whole number where a check reads one
// raises the platform's conversion error instead of answering false.
#include "checks/ContextoRegras.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QString>
#include <QStringList>

class TVerificacoesCadastro {
public:
    // StrConn and StrConnPCASP: database strings as a connection's Database
    // takes them. _DB: the client base's number, -1 for none; a database of
    // several client bases refuses -1. Usuario: the suite user the audit
    // session of the class's connection names. Opens the main connection
    // and reads the client row; raises when either fails.
    TVerificacoesCadastro(const QString& CodEmpresa, const QString& StrConn, const QString& StrConnPCASP,
                          bool UtilizaPlanoPadrao, int _DB, const QString& Usuario = {});
    ~TVerificacoesCadastro();
    TVerificacoesCadastro(const TVerificacoesCadastro&) = delete;
    TVerificacoesCadastro& operator=(const TVerificacoesCadastro&) = delete;

    // Run each time the main connection connects: the database-number
    // context and the audit session.
    void afterconection();
    // Closes the three connections; the next query reopens the main one.
    void FechaConexoes();
    // The seed routines' error text.
    QString Erros() const { return VErros; }
    // Always true: the real checks are VALIDA_FUNCAO and VALIDA_SUBFUNCAO.
    bool VALIDA_FUNCAOSUBFUNCAO(const QString& F, const QString& S) const;

    // The keys the rules read.
    TContextoRegras Contexto() const { return {UF, Mexer}; }
    int DB() const { return FDB; }
    TFDConnection& ConexaoPrincipal() { return Conexao; }

    // ---- Extra-budget source rules ----

    // ---- Federal (STN) funding-source list and validation ----

    // ---- Compositions ----

    // ---- Application code and link group ----

    // ---- SAGRES-PI complement and link group ----

    // ---- Funding-source detail code ----
    bool VALIDA_FONRO_FR(const QString& X) const;

    // ---- Use indicator, group and code of a funding source ----
    bool VALIDA_IDUSO_FR(const QString& X) const;
    bool VALIDA_GRUPO_FR(const QString& X) const;
    bool VALIDA_CODIGO_FR(const QString& X) const;

    // ---- Function and subfunction ----

    // ---- Group-link check ----

    // ---- SICOM-MG source mappings, revenue-link filters, entity case, STN lookup ----

    // ---- Chart update check ----

    // ---- Budget and commitment consistency report ----
    // The faults of the budget and commitment data, as lines for the user;
    // empty when nothing is wrong. Corrects once per client base the fichas
    // of extra-budget commitments carried over from the previous year.
    QStringList VERIFICACOES_COM_ERRO();

    // ---- Municipal coordinate checks ----
    // The municipality's range as a text for a message; empty without a row.
    QString GetIntervaloLatitude(const QString& CodCidade_IBGE);
    QString GetIntervaloLongitude(const QString& CodCidade_IBGE);
    // True inside the range or without a code or coordinate; a failed test
    // shows its error and answers false.
    bool LatitudePermitida(const QString& CodCidade_IBGE, const QString& Latitude);
    bool LongitudePermitida(const QString& CodCidade_IBGE, const QString& Longitude);

    // ---- STN and court source / complement conversion ----

    // ---- Funding-source consistency report ----
    // Fills missing source parts of extra codes from their fichas, then lists
    // the fichas whose source parts are missing or disagree with their extra
    // code and the bank-account details without STN source or with a
    // forbidden surplus identifier.
    QStringList VERIFICACOES_DESCON_DETALHE();

private:
    // " DB = 3 " with an optional connector and alias; empty without a number.
    QString FiltroDB(const QString& alias, const QString& connector) const;
    // CONFIG_KWIM's trimmed VALOR of the module and parameter; the first
    // non-empty answer is kept for the life of the instance.
    QString ParametroConfig(const QString& modulo, const QString& parametro);

    TFDConnection Conexao;
    TFDConnection ConexaoPCASP;
    TFDConnection ConexaoAnt;
    TFDQuery Qrx;      // general query on Conexao
    TFDQuery Qra;      // on ConexaoAnt
    TFDQuery QrxGrava; // cached updates, for the seed routines
    TFDQuery QAUX, QVERIFICA, QANT;
    TDataSetProvider DSPAUX, DSPVERIFICA, DSPANT;
    TClientDataSet CDSAUX, CDSVERIFICA, CDSANT;

    QString Empresa;
    QString Mexer;
    QString UF;
    QString CGC;
    QString CORR_EXTRA;
    QString PCASP;
    QString VErros;
    int FDB = -1;
    bool VUtilizaPlanoPadrao = false;
    QString _PARAMETRO_CONTROLE_EXTRA;
    QString m_usuario;

    // Coordinate checks, consistency reports.
    QString IntervaloCoordenada(const QString& CodCidade_IBGE, bool latitude);
    bool CoordenadaPermitida(const QString& CodCidade_IBGE, const QString& coordenada, bool latitude);
    QString SolucaoDivergencia(const QString& ficha, const QString& extra);
    // The rows of a query, read to the end and closed (positional values);
    // columns of the same name need their own alias.
    static std::vector<std::vector<Variant>> LeLinhas(TFDQuery& q, const QString& sql,
                                                      const std::vector<Variant>& valores = {});
    // The carry-over of extra-budget commitments; false when it failed.
    bool CorrigeEmpenhosExtras();
};

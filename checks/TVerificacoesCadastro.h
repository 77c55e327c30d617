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
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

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
    // São Paulo's reserved extra-budget source (group 19, application code
    // 190/000) from 2021. The control parameter is read only where the
    // reservation applies.
    bool Existe_Fonte_Extra() const;
    bool Obriga_fonte_extra_tce();
    QString Retorna_Fonte_Extra(const QString& AtpFonte) const;
    bool Fonte_Extra_Valida(const QString& AtpFonte, const QString& AFonte);
    bool Valida_Fonte_Extra(const QString& Foninduso, const QString& FONGRUPO, const QString& Foncodigo,
                            const QString& FONRO, const QString& VINGRUPO, const QString& VINCODIGO,
                            const QString& TipoValidacao, QString& MsgErro);
    bool Valida_Fonte_Orcam(const QString& Foninduso, const QString& FONGRUPO, const QString& Foncodigo,
                            const QString& FONRO, const QString& VINGRUPO, const QString& VINCODIGO,
                            const QString& TipoValidacao, QString& MsgErro) const;

    // ---- Federal (STN) funding-source list and validation ----
    QString RETORNA_LISTA_FONTE_STN() const;
    bool VALIDA_FONTESTN(const QString& F) const;
    bool VALIDA_COMPL_FONTESTN(const QString& F) const;

    // ---- Compositions ----
    QStringList Composicoes(const QString& UF) const;
    QString Composicao_valida_string(const QString& Desdobro) const;
    bool Composicao_valida(QString& Foniduso, QString& FONGRUPO, QString& Foncodigo, QString& FONRO) const;

    // ---- Application code and link group ----
    // False for a blank group, else VERIFICA_GRUPO_VINCULO of the text as
    // handed in.
    bool VALIDA_VINGRUPO(const QString& VINGRUPO) const;
    // Group and code of an application code (SP, ES, RN, RR; other states
    // accept any). INVALIDAVINCODIGOZERO: from 2026 SP's groups 800-804 and
    // 900-903 refuse a zero code.
    bool VALIDA_APLICACAO(const QString& VINGRUPO, const QString& VINCODIGO, bool INVALIDAVINCODIGOZERO) const;

    // ---- SAGRES-PI complement and link group ----
    // They read only the exercise: the caller decides when they apply.
    bool VALIDA_VINGRUPO_SAGRES_PI(const QString& FONGRUPO, const QString& VINGRUPO, QString& MSG) const;
    bool VALIDA_COMPL_FONTE_SAGRES_PI(const QString& FONGRUPO, const QString& FONRO, QString& MSG,
                                      const QString& TIPO_ENTIDADE) const;

    // ---- Funding-source detail code ----
    bool VALIDA_FONRO_FR(const QString& X) const;

    // ---- Use indicator, group and code of a funding source ----
    bool VALIDA_IDUSO_FR(const QString& X) const;
    bool VALIDA_GRUPO_FR(const QString& X) const;
    bool VALIDA_CODIGO_FR(const QString& X) const;

    // ---- Function and subfunction ----
    // Function code acceptable for the state and exercise.
    bool VALIDA_FUNCAO(const QString& X) const;
    // Subfunction code acceptable for the state and ANO (empty: the exercise).
    bool VALIDA_SUBFUNCAO(const QString& X, const QString& ANO = QString()) const;

    // ---- Group-link check ----
    bool VERIFICA_GRUPO_VINCULO(const QString& X) const;

    // ---- SICOM-MG source mappings, revenue-link filters, entity case, STN lookup ----
    // MG's use indicator and group of a link group, exercises up to 2022.
    QString RetornaFoniduso_SICOMMG(const QString& VINGRUPO) const;
    QString RetornaFongrupo_SICOMMG(const QString& VINGRUPO) const;
    // The sources (column CampoFonteRetorno) that the court's link table of
    // the chart-of-accounts database allows for the revenue code, joined by
    // ", "; CampoSQL: the columns read. Column names come from the link
    // table's own (anything else raises); Filtros: "FRG=..." / "FRC=..."
    // narrow GO's list. Closes the connections when it ends.
    QString RetornaFiltroVincReceita(const QString& Codre, const QString& CampoSQL, const QString& CampoFonteRetorno,
                                     const QStringList* Filtros = nullptr);
    // The source is one the link table allows (true when it lists none).
    bool ValidaVinculoReceitaFonte(const QString& Codre, const QString& Fonte, const QString& CampoFonteRetorno,
                                   const QStringList* Filtros = nullptr);
    // " AND ((CampoSQL LIKE '1500%') OR ...) " over the allowed sources, or empty.
    QString MontaFiltroVinculoReceitaFonte(const QString& CampoSQL, const QString& Codre,
                                           const QString& CampoFonteRetorno, const QStringList* Filtros = nullptr);
    bool UtilizaVinculoReceitaFonte() const;
    // The one entity whose tax number is the configured one ([PCASP]
    // CNPJ_FONTE_ENTIDADE of GAVRO.INI), up to exercise 2017.
    bool Verifica_EntidadeEspecial() const;
    // 2019: the code of FONTE_STN for FONTE_STN + ".0000", or empty; other
    // exercises: the argument itself.
    QString RETORNA_FONTE_STN(const QString& FONTE_STN);

    // ---- Chart update check ----
    // True when the court chart of the year's database (CONPLA_TCE) must be
    // updated: it is empty, or it lacks an account, flag or marking that the
    // chart of the state and exercise has. Closes the connections when it ends.
    bool VERIFICA_SE_ATUALIZA_PLANO();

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
    QString RETORNA_FONTE_STN_TCE(const QString& FONIDUSO, const QString& FONGRUPO, const QString& FONCODIGO,
                                  const QString& FONRO, const QString& FONTE_STN) const;
    QString RETORNA_COMPL_STN_TCE(const QString& FONCODIGO, const QString& FONRO,
                                  const QString& COMPLEMENTO_STN) const;

    // ---- Funding-source consistency report ----
    // Fills missing source parts of extra codes from their fichas, then lists
    // the fichas whose source parts are missing or disagree with their extra
    // code and the bank-account details without STN source or with a
    // forbidden surplus identifier.
    QStringList VERIFICACOES_DESCON_DETALHE();

    // ---- Funding-source seed ----
    // Brings the six source-code tables (FONINDUSO, FONGRUPO, FONCODIGO,
    // FONRO, VINGRUPO, VINCODIGO) to the lists the court of the client's
    // state publishes for its exercise, after the national table. Erros()
    // then holds the last failure and the codes left for want of a text;
    // a failure that ended the run was also shown. Closes the connections.
    void ATUALIZA_FONTES();
    // The national source table (FONTE_STN) of the exercise.
    void ATUALIZA_FONTE_STN();
    // The states the seed has a block for, in the order they are tested.
    static QStringList UFsAtualizaFontes();

    // Keeps the connections open from its making to its end, for a writer
    // that checks record after record: each check would otherwise connect,
    // start its audit session and close again; the municipality's coordinate
    // bounds are read once per code meanwhile, and each coordinate checked
    // without error keeps its answer. Scopes nest; the last to end forgets
    // bounds and answers and closes the connections as a single check does.
    class TConexoesMantidas {
    public:
        explicit TConexoesMantidas(TVerificacoesCadastro& v);
        ~TConexoesMantidas();
        TConexoesMantidas(const TConexoesMantidas&) = delete;
        TConexoesMantidas& operator=(const TConexoesMantidas&) = delete;

    private:
        TVerificacoesCadastro& m_v;
    };

private:
    friend class TExecutorFontes;
    // The seed's row writers: locate by code in CDSAUX (the group writer
    // queries its own rows), edit or append, post and apply; a failure goes
    // to VErros and the next row follows. A text not known (nullopt) only
    // updates a row the base has: false when there was none.
    bool ATUALIZA_FONTES_Grava_FONINDUSO(const QString& codigo, const std::optional<QString>& descricao);
    bool ATUALIZA_FONTES_Grava_FONGRUPO(const QString& codigo, const QString& tipo,
                                        const std::optional<QString>& descricao);
    bool ATUALIZA_FONTES_Grava_FONCODIGO(const QString& codigo, const QString& tipo,
                                         const std::optional<QString>& descricao, const QString& vinculado);
    bool ATUALIZA_FONTES_Grava_FONRO(const QString& codigo, const std::optional<QString>& descricao);
    bool ATUALIZA_FONTES_Grava_VINCODIGO(const QString& grupo, const QString& codigo,
                                         const std::optional<QString>& nome);
    bool ATUALIZA_FONTES_Grava_VINGRUPO(const QString& grupo, const std::optional<QString>& nomeGrupo,
                                        const std::optional<QString>& nomeCodigo, const QString& codigo,
                                        const std::optional<QString>& detalhe);
    bool GravaFontes(const QString& tabela, const QString& chave, const Variant& valor, bool temTexto,
                     const std::function<void()>& campos);
    // A key of the table's generator that no row holds yet.
    qint64 NovaChaveFontes(const QString& tabela);
    // The new row's key and the client base's number.
    void NovaLinhaFontes(const QString& tabela);
    void AplicaFontes();
    void DesfazFontes(const std::exception& e);
    qint64 ChaveGrupoFontes(const QString& grupo);

    // Closes every connection (and puts Qrx back on the main one) when a
    // check that reached a database ends, also when an error passes through.
    class FechaAoFim {
    public:
        explicit FechaAoFim(TVerificacoesCadastro& v) : m_v(v) {}
        ~FechaAoFim();
        FechaAoFim(const FechaAoFim&) = delete;
        FechaAoFim& operator=(const FechaAoFim&) = delete;

    private:
        TVerificacoesCadastro& m_v;
    };

    // " DB = 3 " with an optional connector and alias; empty without a number.
    QString FiltroDB(const QString& alias, const QString& connector) const;
    // CONFIG_KWIM's trimmed VALOR of the module and parameter; the first
    // non-empty answer is kept for the life of the instance.
    QString ParametroConfig(const QString& modulo, const QString& parametro);

    // The municipality's coordinate bounds, rows of TABMUNICIPIO for the
    // code; remembered per code and axis while a TConexoesMantidas lasts.
    struct TLimitesCoordenada {
        std::optional<double> minima, maxima;
    };
    std::vector<TLimitesCoordenada> LimitesCoordenada(const QString& codigo, bool latitude);

    int m_mantidas = 0;
    std::map<std::pair<QString, bool>, std::vector<TLimitesCoordenada>> m_limitesMantidos;
    // The answers of the coordinates checked while kept, by code, coordinate
    // (both trimmed) and axis, with the state they were read in.
    struct TCoordenadaMantida {
        QString codigo, coordenada;
        bool latitude;
        bool operator<(const TCoordenadaMantida& o) const
        {
            return std::tie(latitude, coordenada, codigo) < std::tie(o.latitude, o.coordenada, o.codigo);
        }
    };
    std::map<TCoordenadaMantida, bool> m_coordenadasMantidas;
    QString m_ufCoordenadasMantidas;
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

    // Extra-budget source rules: CONTAS/CONTROLE_EXTRA where the reservation
    // applies, empty elsewhere (without a query).
    QString ParametroControleExtra();
    // SICOM-MG mappings, revenue-link filters, entity case, STN lookup:
    // the configured tax number, read on first use.
    mutable QString m_cnpjEntidadeEspecial;
    mutable bool m_cnpjEntidadeEspecialLido = false;

    // Chart update check: whether an account of CONPLA_TCE meets the
    // condition (a text of the check's own table).
    bool AchaConta(const QString& onde);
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

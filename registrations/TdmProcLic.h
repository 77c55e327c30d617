#pragma once
// The procurement processes' data: the court fields of CADLIC that the
// process page edits and takes over from the previous year, the older
// per-month control of procurement-notice submissions (GAVRO_CONTROLE_EDITAL),
// and the numbered submissions of the procurement-notice module with their
// process rows (GAVRO_CTRL_REMESSA, GAVRO_CTRL_PROCESSO): list, deletion
// check, deletion, save, delivery deadline and the previous year's import.
// The process window and the submission-control window each make their own
// instance. Every query runs on the year's connection (DM->Conexao).
#include "core/TdmBase.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

class TDataSet;

class TdmProcLic : public TdmBase {
public:
    // Opens QCliente and removes the older control's 'ABERLIC' rows at once.
    TdmProcLic();
    ~TdmProcLic() override;

    // ---- Process page -------------------------------------------------
    // PROCLIC, CODTCE, DTHOM, DTENVIO_TCE, ORGAO_TCE, UNIDADE_TCE, EMPRESA,
    // PK_CADLIC of every CADLIC row. The three court texts store null for a
    // blank text (their set-text rule).
    TFDQuery sqlProclic;
    TDataSetProvider dspProclic;
    TClientDataSet cdsProclic;

    // The 62 further court columns of CADLIC the import copies, in order.
    static const QStringList& ColunasImportadasCADLIC();

    // Reopens the process list without filter; with the flag also the older
    // control (its failure tells "Atualizar as definições de tabela - TABDEF!").
    void iniciaForm(bool iniciaControleEdital);
    // The page's search: each non-empty criterion compared as data (a typed
    // "%" or "'" is a character); the dataset is not read again.
    void pesquisar(const QString& proclic, const QString& codTce, const QString& dtHom, const QString& dtEnvioTCE,
                   const QString& orgaoTCE, const QString& unidadeTCE);
    // Asks (unless told not to), then applies the process list, the import's
    // further columns and, with the flag, the older control in one
    // transaction. False when nothing was stored; the edits then stay pending.
    bool salvar(bool salvarControleEdital, bool perguntar = true);
    // Asks, then discards the pending edits (the import's too).
    void cancelar(bool cancControleEdital);
    // Takes last year's homologated processes' court fields into the blank
    // ones of this year's processes, pending until "&Salvar".
    void Importa_Dados_CADLIC_exerc_ant();
    // Copies `campo` of origem's row to destino's row when the source text is
    // not blank and the destination's is; errors copy nothing.
    static void Atualiza_Campo(const QString& campo, TClientDataSet* origem, TClientDataSet* destino);
    // "12/" in exercise 2025 gives "000012/25", "7/3" gives "000007/03"; a
    // blank text or a lone "/" is returned as it is. A number part without a
    // digit raises the conversion error.
    static QString NormalizaProcesso(const QString& texto, const QString& exercicio);
    // The set-text rule of CODTCE, ORGAO_TCE and UNIDADE_TCE: a blank or
    // blanks-only text stores null, any other text is stored as typed.
    static void cdsProclicCampoTCESetText(TField& Sender, const QString& Text);

    // ---- Older control of the notices (GAVRO_CONTROLE_EDITAL) ----------
    TFDQuery sqlControleEdital;
    TDataSetProvider dspControleEdital;
    TClientDataSet cdsControleEdital;

    // One more than the highest NROSEQ_REMESSA of the table, or 1.
    int ProximaSequenciaEdital();
    // Registration and filter for exercises up to 2024.
    void filtrarPreviaEdital(const QString& entidade, const QString& mes, const QString& arquivo);
    // Registration and filter for exercise 2025 (pacote 0: every package).
    void filtrarPreviaEdital(const QString& entidade, const QString& mes, const QString& arquivo, int pacote);
    // True when the values typed in the control grid wait for "&Salvar".
    bool ControleEditalPendente() const;
    // The package rule of one sequence on the current row.
    bool ValidaSequencia();

    // ---- Numbered submissions -------------------------------------------
    TFDQuery sqlCtrl_Remessa;
    TDataSetProvider dspCtrl_Remessa;
    TClientDataSet cdsCtrl_Remessa;
    TFDQuery sqlCtrl_Remessa_vis;
    TDataSetProvider dspCtrl_Remessa_vis;
    TClientDataSet cdsCtrl_Remessa_vis;
    TFDQuery sqlCtrl_Processo;
    TDataSetProvider dspCtrl_Processo;
    TClientDataSet cdsCtrl_Processo;

    TFDQuery QCliente;
    TFDQuery QLocaliza;
    TFDQuery cdsConsultaProcessos;
    TFDQuery cdsGenerator;

    // Opens the submission of the key; -1 an empty one for a new submission.
    void OpenDataSetCtrl_Remessa(qint64 APkCtrlRemessa);
    // The list of the entity's (every entity's below 1) submissions of the
    // database number and environment; a month above 0 limits the reference
    // months of the exercise from mesInicial, up to mesFinal (each apart).
    TClientDataSet& GetCdsVisualizacaoRemessas(int AEmpresa, int ADb, const QString& AAmbiente, int mesInicial = 0,
                                               int mesFinal = 0);
    // One more than the highest NUMERO of the entity, database number and
    // environment, or 1.
    int ProximoNumeroRemessa(int AEmpresa, int ADb, const QString& AAmbiente);
    // Whether a typed number is free for the entity, database number and
    // environment (the submission of key APkPropria aside).
    bool NumeroRemessaLivre(int AEmpresa, int ADb, const QString& AAmbiente, int ANumero, qint64 APkPropria);
    bool ValidarExclusaoRemessa(QString& AMsgErroFmt, int AEmpresa, int ADb, int ANumeroRemessa,
                                const QString& AAmbiente, int ARemessaRetificadora);
    bool ExcluirRemessa(qint64 APkRemessa);
    bool GravarRemessa(TDataSet* ADigitacaoProcessoDataSet, qint64 APkRemessaModificada, const QString& ATipoReenvio);

    // The fifth working day after the package date (weekends and the fixed
    // national holidays skipped); a null date for a null one.
    static QDate CalcularPrazoEntregaEstimado(const QDate& ADataPacote);
    // "Domingo" ... "Sábado", or "Dom" ... "Sáb" (Friday "Sexta") when short.
    static QString DiaSemana(const QDate& AData, bool AReduzir);

    // ---- Previous year's submissions ------------------------------------
    // A new connection to the database of the year, owned by the caller, or
    // none.
    std::unique_ptr<TFDConnection> AbrirConexaoExercicio(int AAno);
    int ConsultarRemessasExercicioAnterior(int AExercicioAnterior);
    int ImportarControleRemessaExercicioAnterior(int AExercicioAnterior, QString& AMsgErroOutput);
    void AjustarSequenciaRemessasBaseExercicioAntrior(int AExercicioAnterior);

    // The failure dialog's body of saving, deleting and migrating.
    static QString TextoFalhaGravacao(const QString& texto);

    // ---- Pending movements of a submission ------------------------------
    // The package texts (FASE_PACOTE) and the phase order of a process
    // without its own.
    static const QString& FasePacote1();
    static const QString& FasePacote2();
    static const QString& FasePacote3();
    static const QString& FasePacote0();
    static const QString& SequenciaFasesPadrao();

    // The steps of the pending-process list, each one statement.
    enum class TPassoPendente {
        RemessaEmAlteracao,      // #0
        EvicExercicioAnterior,   // #10.4.1 / #10.7.1
        Pacote1Inicial,          // #10.1
        Pacote1Anulacao,         // #10.3
        Pacote1Revogacao,        // #10.4
        EventoImprevisivel,      // #10.4 .. #10.7 EVIC
        Pacote1Retificacao,      // #10.2
        Pacote1Reabertura,       // #10.2.1
        Pacote2Inicial,          // #20.1
        Pacote2Retificacao,      // #20.2
        Pacote2Reabertura,       // #20.2.1
        Pacote3Inicial,          // #30.1
        Pacote3Retificacao,      // #30.2
        OutrasModalidades,       // #90
        EvicDispensa,            // #94 / #97
        MigracaoControleEdital,  // #99
    };
    // What a step's statement is given.
    struct TParametrosPasso {
        int Empresa = 0;
        int Db = -1;
        QString Ambiente;
        qint64 PkCtrlRemessa = -1;      // #0
        QString Editavel = QStringLiteral("N"); // #0
        int NroRemessaMigracao = -1;    // #99
    };
    // Gives q the step's statement with every value bound; q is not opened.
    // Rows come ordered by PACOTE, CADLIC_ANO, CADLIC_PROCLIC.
    static void PrepararConsultaPasso(TPassoPendente APasso, TFDQuery& q, const TParametrosPasso& AParametros);
    // Step #99 (the migration's query): the rows of the legacy submission
    // ANroRemessaMigracao not yet saved in the environment.
    static void PrepararConsultaMigracaoRemessaControleEdital(TFDQuery& q, int ANroRemessaMigracao, int AEmpresa,
                                                              int ADb, const QString& AAmbiente);
    // The list of a submission's processes and, on request, of the entity's
    // pending movements, one row per process and package. A new in-memory
    // dataset on DM->Conexao that the caller owns. Step failures raise.
    std::unique_ptr<TFDQuery> GetCdsDigitacaoProcesso(int& AProcessosAlteradosOutput, int& AProcessosAdicionadosOutput,
                                                      int AEmpresa, int ADb, const QString& AAmbiente,
                                                      bool AOpcaoIncluirPendentes, qint64 APkCtrlRemessa,
                                                      const QString& AFasePacote, int ANroRemessaMigracao,
                                                      bool APermitirReenviarProcesso);

    // ---- Legacy migration, phase analysis and listing -------------------
    // Every submission of the database joined to each of its process rows.
    TFDQuery FDQueryRemessaRel;

    // The older control's sequences still to migrate into the environment,
    // one row per sequence (QLocaliza, left open): DB, EMPRESA, NUMERO,
    // DECLARANTE_CNPJ, DECLARANTE_RAZAO, DT_REFERENCIA (null when not grouped
    // by month), SITUACAO, PRAZO_ENVIO, OBSERVACOES.
    TFDQuery& GetDataSetRemessasMigrarControleEdital(const QString& AAmbiente, bool ANaoAgruparPorMesReferencia);
    // Makes each of them a submission with its process rows, all in one
    // transaction; the count is of the submissions prepared. False without a
    // message when there is nothing to migrate, false after the failure
    // dialog when anything was refused (then nothing is stored).
    bool MigrarRemessasControleEdital(int& ARemessasMigradasOutput, const QString& AAmbiente,
                                      bool ANaoAgruparPorMesReferencia);
    // The warnings about the entity's processes that lack the phase sequence
    // and its waivers still open; none (null) when there is nothing to warn.
    std::unique_ptr<QStringList> AnalisarSequenciaFasesInvalidas(int AEmpresa, int ADb);
    // The listing of every submission with its packages, to the screen
    // preview; the warning when there is nothing to list.
    void ImprimirListagem();

private:
    // Set while the registration appends rows (suspends ValidaSequencia).
    bool m_preenchendoControle = false;
    std::unique_ptr<TFDConnection> FConexaoExercAnt;

    // ---- process page and older control
    // Both forms of filtrarPreviaEdital; pacote -1 is the form up to 2024.
    void filtrarPreviaEditalAno(const QString& entidade, const QString& mes, const QString& arquivo, int pacote);

    // ---- submissions and the previous year's import
    // Applies the dataset with the submissions' reconcile handling (each
    // refusal shown through Trata_Erro_BD); returns the failed count and the
    // database's text of the first refusal.
    int AplicaRemessa(TClientDataSet& cds, QString& erroBD);
    // One key of GEN_PK for the table; raises when none comes.
    qint64 NovaChave(const QString& tabela);
};

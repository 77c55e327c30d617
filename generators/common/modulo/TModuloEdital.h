#pragma once
// The procurement notices: the submission as typed and its control as the
// writers read it (package numbering, the counts that tell a writer whether
// anything is due, the submission's process list with its in-memory marks,
// the registration type), and the SQL and values their records share.
#include "generators/common/modulo/TModuloVerificacoes.h"

#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

class TModuloEdital : public TModuloVerificacoes {
public:
    explicit TModuloEdital(const TPerfilAno& perfil);
    ~TModuloEdital() override;

    // The procurement notices' submission: as typed in the window, its
    // environment, the registration type the user forces (1 or 2, else none)
    // and the processes the opening file annulled.
    QString nroSeqRemessaMes;
    QString FAmbienteEdital;
    int FForcarTipoCadastroEdital = 0;
    std::unique_ptr<QStringList> FProcLicAnuladoLista;
    // The new submission control, whether the opening file rectified, and
    // the lines of the original validated file of a rectifying submission
    // (none when no such file was given).
    bool FUsarControleNovoEdital = false;
    bool FRetificouABERLIC = false;
    std::unique_ptr<QStringList> FConteudoRemessaOriginal;

    // ---- the procurement notices: the submission control
    // The submission typed by the user as a number (0 when it is none).
    int Numero_Remessa() const;
    // A submission's text as a number: one to three digits, blanks around
    // them aside, from 1 up (the window's edit holds three, and an
    // identification file that carries the text as typed has room for no
    // more); 0 for any other text, which the control would read as no
    // submission or as one that is not the user's.
    static int Ler_Numero_Remessa(const QString& texto);
    // Fills the packages (from the phase text) and reopening flags still null.
    void Numerar_Pacotes_Processo();
    // Whether the submission holds a tendering process of the package, a
    // process of the file group, one whose qualification or judgement is due.
    // A query that fails answers true: the writer's own selection decides.
    // The control counted is Controle_Contado's.
    bool Controle_Tem_Registros_Pacote(int Numero, int Empresa, int Pacote, const QString& Ambiente);
    bool Controle_Tem_Registros(int Numero, int Empresa, const QString& Arquivo, const QString& Ambiente);
    bool Controle_Tem_Registros_Habilitacao(int Numero, int Empresa, const QString& Ambiente);
    bool Controle_Tem_Registros_Julgamento(int Numero, int Empresa, const QString& Ambiente);
    // The submission's processes of file group `arquivo` (GAVRO_CTRL_PROCESSO
    // with PROCLIC, REMESSA_NUMERO and the in-memory marks REG_10 'N' and
    // REG_11_COUNT 0), ordered by process number; never written back. A
    // year's older control gives its own rows (with NUMLIC as CADLIC_NUMLIC
    // and CODPUBL as PUBLICLIC_CODPUBL).
    TDataSetAux controleEdital;
    TClientDataSet& QControleEdital = controleEdital.cds;
    void Abrir_Controle_Edital(const QString& arquivo = QStringLiteral("EDITAL"));
    // What a writer's rows of a year's older control add: `fases` joins each
    // row to its process for its phase order (SEQUENCIAFASES_TCE, a blank one
    // read as judgement first; a row without its process is left out),
    // `doExercicio` keeps the rows published in the exercise only.
    struct TControleAntigo {
        bool fases = false;
        bool doExercicio = false;
    };
    virtual void Abrir_Controle_Edital(const QString& arquivo, const TControleAntigo& antigo);
    // The run reads a year's older control (GAVRO_CONTROLE_EDITAL) in place
    // of the new one: that year's own step (its Abrir_Controle_Edital,
    // Controle_Contado and Tipo_Cadastro_Edital_Linha read it); by default
    // never.
    virtual bool Controle_Edital_Antigo() const { return false; }
    // The control the submission's counts read: its join (binding NUMERO,
    // EMPRESA, ARQUIVO and, with `ambiente`, AMBIENTE), its package and
    // phase-order columns and the alias the client base is bound on; by
    // default the new control.
    struct TControleContado {
        const char* juncao;
        const char* pacote;
        const char* ordem;
        const char* base;
        bool ambiente;
    };
    virtual TControleContado Controle_Contado() const;
    // The responsible body and unit of a process record: the process's own,
    // else the entity's as kept in the database of the process's earlier
    // exercise, else the entity's of this year; for a consortium the body is
    // the entity's court code and the unit moves to `unidadeConsorcio`.
    struct TResponsavelEdital {
        QString orgao, unidade, unidadeConsorcio;
    };
    // `semExercicioDaEntidade` false: a process without exercise keeps an
    // empty body or unit (the responsibles' record 10).
    TResponsavelEdital Responsavel_Edital(const QString& orgao, const QString& unidade,
                                          const QString& exercicio, bool semExercicioDaEntidade = true) const;
    // The body and unit of the process of `cds`'s row (ORGAORESP, UNIDRESP,
    // EXERCICIOHOMOLOGACAO), each on its own: the process's, else by its
    // year of ratification before this one that exercise's database's
    // (empty without it), else this year's.
    TResponsavelEdital GeraEDITAL_Responsavel(TClientDataSet& cds) const;
    // The same with body and unit together: a process without either takes
    // the pair of that exercise's database (empty without it) or of this
    // year.
    TResponsavelEdital GeraEDITAL_Responsavel_Junto(TClientDataSet& cds) const;
    // The same without the consortium's rule (the years before it).
    TResponsavelEdital Responsavel_Licitacao(const QString& orgao, const QString& unidade,
                                             const QString& exercicio, bool semExercicioDaEntidade = true) const;
    // ---- the procurement-notice package: its older submission control
    // Opens the running file of the procurement-notice package and runs
    // its checks (the processes' and contracts' codes) into it; false when
    // it is not ticked.
    bool Abrir_Arquivo_Edital();
    // The month's control rows of file `arquivo` for the processes of `sql`
    // (its values `valores`): a publication met for the first time joins
    // the current submission, a row still without one is numbered into it;
    // all in one transaction. The rows of the month are left in
    // QControleEdital. In a log-only run each such row is told in the log.
    void GeraEDITAL_ControleEdital(const QString& arquivo, const QString& sql, const TValores& valores);
    // The same, but a log-only run writes nothing: the publications it
    // would file into the submission are kept in memory for
    // GeraEDITAL_Na_Remessa, and nothing is told.
    void GeraEDITAL_ControleEdital_Sem_Gravar_No_Log(const QString& arquivo, const QString& sql,
                                                     const TValores& valores);
    // :EMPRESA, :INICIO and :FIM of the notices' selections of the month.
    TValores Valores_Edital() const;
    // Whether CdsAux's process and publication belong to the current
    // submission, by the rows GeraEDITAL_ControleEdital left.
    bool GeraEDITAL_Na_Remessa();
    // The checks of the works row of `cds` behind a record 11 of a notice or
    // an exemption (NUMOBRA, NROPROCESSO_KWIM, CLASSEOBJETO, the activities
    // and their descriptions, CODFUNCAO, CODSUBFUNCAO, CODBEMPUBLICO): no
    // works linked, or each of its court fields missing.
    void Verificar_Obra_Edital(TClientDataSet& cds);
    // A coordinate of a works address of a record 12 (`valor` as the file
    // writes it): empty or of the wrong length, else outside the range of
    // the client's municipality (IBGE code `ibge`, name `cidade`) when the
    // client record names one, is an error of the works `obra` with the
    // advice `onde`. `semSinal`: the file dropped the sign, so at least nine
    // characters and the range tested with the sign back; otherwise exactly
    // nine as stored. The range checks keep their connections in
    // `verificacoes`.
    void Verificar_Coordenada_Obra(const QString& valor, bool ehLatitude, bool semSinal, const QString& ibge,
                                   const QString& cidade, const QString& obra, const QString& onde,
                                   std::shared_ptr<void>& verificacoes);

    // ---- the procurement files of the monthly package
    // SQL over CADLIC CL: the ratified processes of the month that no
    // adhesion brought (ratified in the month of the exercise, sent to the
    // court or rectified within the period), over CADLIC `alias`; its
    // values :MES, :INICIO, :FIM. `retificacaoAposHomologacao`: a
    // rectification dated before the ratification does not bring it.
    static QString SQL_Licitacoes_Mes(const QString& alias = QStringLiteral("CL"),
                                      bool retificacaoAposHomologacao = false);
    // SQL_Licitacoes_Mes without the rectified: ratified in the month of
    // the exercise or sent to the court within the period.
    static QString SQL_Licitacoes_Homologadas_Ou_Enviadas(const QString& alias = QStringLiteral("CL"));
    // SQL over CADLIC CL: the tendering modalities by the process's own
    // modality text (purchases and services, works, auctions, trading
    // sessions), never a dispensation.
    static QString SQL_Modalidades_Por_Texto();
    // SQL over CADLIC CL: the court's modality code of the process's
    // modality text ('0' for a dispensation, a non-competition or any
    // other text).
    static QString SQL_Codigo_Modalidade_Por_Texto();
    // :EMPRESA, :MES, :INICIO and :FIM of the run.
    TValores Valores_Licitacoes_Mes() const;
    // Opens the running procurement file of the month and runs the
    // registration checks into it; false when it is not ticked.
    bool Abrir_Arquivo_Licitacao();
    // The body and unit of a process record: the process's own, else, by
    // its year of ratification, the entity's as kept in that exercise's
    // database (empty when it has none) or of this year; empty without a
    // year.
    TResponsavelEdital Responsavel_Homologacao(const QString& orgao, const QString& unidade,
                                               const QString& exercicioHomologacao) const;

    // SQL over CADLIC CL: before exercise `desde` only what no adhesion
    // brought (CARONA 'N' or blank), from it on all; a blank year is no
    // year, left out.
    static QString SQL_Regra_Carona_Desde(int desde);
    // SQL over MODLIC ML: the competitive modalities, never a dispensation;
    // `noInicio`: the auctions by the start of their name.
    static QString SQL_Modalidade_Licitacao(bool noInicio = false);
    // SQL over MODLIC ML: the court's modality code of the process ('0' for
    // a dispensation, a non-competition or an unknown modality).
    static QString SQL_Codigo_Modalidade();
    // Positions QControleEdital on the process's row of the package (and of
    // the notice publication, when given); false when there is none.
    bool Localizar_Controle(const QString& numlic, int pacote);
    bool Localizar_Controle(const QString& numlic, const QString& codpubl, int pacote);
    // Marks the current row as written (REG_10 'S').
    void Marcar_Controle();
    // After a file is closed: every row of the package not marked is an error
    // "PROCESSO NÃO RELACIONADO NO REGISTRO 10" with line 0. A negative
    // package: every row of the list, whatever its package.
    void Verificar_Processos_Nao_Gerados(int pacote);
    // The same with a file's own caption and advice; `semAnulados` passes
    // over the processes the opening file annulled (FProcLicAnuladoLista).
    void Verificar_Processos_Nao_Gerados(int pacote, const QString& legenda, const QString& resolver,
                                         bool semAnulados);
    // The registration type of a record from the current QControleEdital row:
    // resent or reopened 2, the rectification case 2 or 5, the user's forced
    // type last. `comAnulacao` (the opening file): an annulment of a rectified
    // notice gives 3 and puts the process into FProcLicAnuladoLista.
    QString Tipo_Cadastro_Edital(bool comAnulacao = false);
    // The registration type of a record of row type `doProcesso` (1 new, 2
    // rectified process), `reenvio` where a first package sent again counts
    // as new: by default the control row's (Tipo_Cadastro_Edital()); a
    // year's older control reads them its own way.
    virtual QString Tipo_Cadastro_Edital_Linha(const QString& doProcesso, bool reenvio);

    // SQL over CADLIC CL and MODLIC ML: the process type of an exemption
    // (1 to 6, by modality, public call, price registration and the law of
    // PEGA_NUMERO(ARTIGO_INCISO)), `semTipo` when it is none of them.
    // `semRegistroNao`: no price registration recorded is none ('N').
    static QString SQL_Tipo_Processo_Dispensa(const QString& semTipo, bool semRegistroNao = false);
    // The working values of a qualification record 10: the candidate row of
    // CdsAux completed by the rules, with the supplier checks logged.
    struct THabilitacao {
        QString codif, processo, tipoDocumento, nroDocumento, nomeEstrangeiro, objetoSocial, orgaoRegistro;
        QString dataRegistro, nroRegistro, dataRegistroCVM, nroRegistroCVM, presencaLicitantes, renunciaRecurso;
        QString tipoCadastro;
        TResponsavelEdital responsavel;
        bool vencedor = false;
    };
    void GeraEDITAL_HABLIC_LerCampos(THabilitacao& h);
    // The qualification file's suppliers (before the judgement: accredited
    // and qualified in a session; after it: the winners of the closed and
    // homologated tenders admitted by `regraCarona`), by process and
    // supplier; a company's partners (:PK_DESFOR) as suppliers.
    static QString SQL_Habilitacao(const QString& regraCarona);
    static QString SQL_Socios_Habilitacao();
    // The suppliers taking part in :EMPRESA's processes with the columns of
    // the qualification record (its date `dtHabilitacao`) and `colunas`,
    // under `condicao` (SQL after the entity's, from AND).
    static QString SQL_Habilitados(const char* dtHabilitacao, const QString& colunas, const QString& condicao);


private:
    void Controlar_Edital(const QString& arquivo, const QString& sql, const TValores& valores, bool gravarSoLog);
    // The publications (NUMLIC, CODPUBL; -1 none) a log-only run that may
    // not write would have filed into the submission.
    std::set<std::pair<qint64, qint64>> m_previstosNaRemessa;
    // The first row of QControleEdital, in the list's order, of each process
    // and package, and of each process, publication (none: no value) and
    // package, by record number: made when the list opens and dropped when
    // it closes, so a reopened list is keyed again. Not made for a list whose
    // key columns are missing or not integers: its lookups scan it.
    struct TChavesControle {
        bool feitas = false;
        bool comPublicacao = false;
        std::map<std::pair<qint64, qint64>, int> porPacote;
        std::map<std::tuple<qint64, std::optional<qint64>, qint64>, int> porPublicacao;
    };
    TChavesControle m_chavesControle;
    void Indexar_Controle();
    bool Localizar_No_Controle(const QString& numlic, const QString* codpubl, int pacote);
};

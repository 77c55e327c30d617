#pragma once
// The base of every layout year's generator data module: on the engine, the
// helpers each year shares (calendar, the client base's SQL, Executar_SQL,
// Para_Cada_Linha, the earlier exercises' databases, the court tables behind
// PegaTipoOrgao and Validar_CO_Fonte, the procurement notices' submission
// control, the stored documents and the preparation steps). What differs
// between years comes in the profile; the year's module keeps its confirmar,
// its order of the preparation steps and its own rules.
#include "generators/common/motor/TMotorGerador.h"
#include "platform/decimal/Decimal.h"

#include <QDate>
#include <QHashFunctions>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

class TField;
class TFDConnection;
class TLeituraConsistente;
class TdmLogErros;

class TModuloGerador : public TMotorGerador {
public:
    explicit TModuloGerador(const TPerfilAno& perfil);
    ~TModuloGerador() override;
    // The writers the years share clear their datasets' filters and orders
    // at their file's end too.
    using TMotorGerador::Limpar_Filtros;

    // ---- the writers' further datasets
    TDataSetAux aux1, aux2, aux3, aux4, aux5, aux6, aux7, aux8;
    TClientDataSet& CdsAux1 = aux1.cds;
    TClientDataSet& CdsAux2 = aux2.cds;
    TClientDataSet& CdsAux3 = aux3.cds;
    TClientDataSet& CdsAux4 = aux4.cds;
    TClientDataSet& CdsAux5 = aux5.cds;
    TClientDataSet& CdsAux6 = aux6.cds;
    TClientDataSet& cdsAux7 = aux7.cds;
    TClientDataSet& CdsAux8 = aux8.cds;

    // ---- the chosen entity, set by the window's entity lookup
    QString CodigoSicom;
    QString CodOrgao_Resplic;
    QString CodUnid_Resplic;
    QString tipoOrgao;
    QString cgcEntidade;
    // ---- set by confirmar
    int CodEntidade = 0;
    QString codMunicipio;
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

    // ---- set by the window before a run
    QString tipoDCASP;
    bool ApenasObras = false;
    QString nroSeqRemessaCadBas;
    QString linkEdital;
    // The window's error-log printing module, whose dataset every run empties.
    TdmLogErros* dmLogErros = nullptr;
    // The court's test environment: the switch and the identities it expects
    // in place of the client's, from GAVRO.INI [GERADOR_TESTE]. Only the
    // planning writers read them.
    bool VbGerarEmAmbienteTeste = false;
    QString VsCodigoMunicioParaTeste;
    QString VsCnpjMunicipioParaTeste;
    QString VsCpfParaTeste;
    QString VsCodOrgao1ParaTeste;
    QString VsTipoOrgao1ParaTeste;
    QString VsCodOrgao2ParaTeste;
    QString VsTipoOrgao2ParaTeste;
    QString VsCodUnidadeParaTeste;
    // The developer's copy of the run (the profile's modoDesenvolvedor and
    // the setting), read when the module is made.
    bool ModoDesenvolvedor = false;
    // GAVRO.INI [GERADOR] ModoDesenvolvedor.
    static bool Modo_Desenvolvedor_Configurado();

    // ---- the run
    // Its arguments as the window gives them.
    struct TArgumentosExecucao {
        int entidade = 0;
        bool controleNovo = false;
        QString ambiente;
        QString caminhoOriginal;
        int forcarTipoCadastro = 0;
    };
    // The year's writer of a file code, none for a file the year does not write yet.
    using TEscritorDoCodigo = std::function<TEscritorTipo(int tipo, const QString& codigo)>;
    // One run as every year's confirmar makes it, the differences in the
    // profile: the preparation, the validation (false, with ComponenteFocus
    // set, on a stop), the period, the pre-checks, the type's folders and
    // first steps, then its writers in one consistent view of the database.
    // True once the writers were reached (or the type's first step ended the
    // run); the audit log is on again at every way out.
    bool Executar_Confirmar(const TArgumentosExecucao& a, const TEscritorDoCodigo& escritor);
    // The window shows: the separator, the client record, the exercise, the
    // test environment off.
    void iniciaForm();
    // A change of the LRF combo: the client record read again; a warning
    // when it has no number of inhabitants.
    void mudaComboLRF();
    // The window's "Ambiente Teste" box: ticked, the test identities are read
    // and "AMBIENTE TESTE" shown; unticked, it is hidden and they stay.
    void ckAmbienteTesteClick(bool marcado);
    // The highest sequence of the basic registration (1 when none), proposed
    // by the window; empty, with a message, on an error.
    QString getSequencia_Cad_Basico();
    // The procurement-notice submission of the entity and number typed in the
    // window, in the submission control of the client base: whether it
    // exists, whether its row of `ambiente` (upper case) is there, whether
    // another submission names it as the one it rectifies. Nothing found for
    // an entity code that is no number.
    struct TRemessaEdital {
        bool existe = false;
        bool ambienteConfere = false;
        bool retificadora = false;
    };
    TRemessaEdital Consultar_Remessa_Edital(const QString& empresa, const QString& numero, const QString& ambiente);

    // ---- calendar and text
    // Days of the month of a date text (dd.mm.yyyy, dd/mm/yy, mm/yyyy or
    // mm/yy); EConvertError when February's year is no number.
    static int Ultimo_Dia_Mes(const QString& data);
    // Divisible by 4 (no century rule); two-digit years below 20 are 20xx.
    static bool Ano_Bissexto(const QString& ano);
    // The last `largura` characters of the number left-padded with zeros.
    static QString Zeros_Esquerda(int valor, int largura);
    // "31", "30", "29"/"28" (by the exercise) or empty for a two-digit month.
    QString Dias_Mes_Texto(const QString& mes) const;
    static QString Escolher_Texto(bool escolha, const QString& seVerdade, const QString& seFalso);
    static Decimal Valor_Absoluto(const Decimal& valor);

    // ---- the court's tables of the year
    // The court's body type of an entity type (TABEMPRESA.TIPO) by the
    // year's table; a type it lacks gives the table's other code and, when
    // the table has one, its log row naming the entity of CdsAux's current row.
    QString PegaTipoOrgao(int tipo);
    static QString PegaTipoOrgao(int tipo, const TTipoOrgaoAno& tabela);
    // The CO code to write for a funding source by the year's table: the CO's
    // digits as four when a row accepts them with the source (its six digits
    // after the first), else the table's code for the source; the CO
    // unchanged when the source holds no digit.
    QString Validar_CO_Fonte(const QString& fonte, const QString& co) const;
    static QString Validar_CO_Fonte(const QString& fonte, const QString& co, const TCOFonteAno& tabela);

    // ---- the client base's SQL
    // Runs one statement; an error does not stop the run: it becomes a
    // warning row (Avisar_Falha_Gravacao).
    void Executar_SQL(const QString& sql, const TValores& valores = {});
    // A write the run goes on without: a warning row of the current file and
    // line saying what could not be done (`oque`, after "Não foi possível ")
    // and the database's reason. During the preparation, before the run's
    // log starts, the row waits for it.
    void Avisar_Falha_Gravacao(const QString& oque, const std::exception& e);
    // The database's reason of a failure in Portuguese, its own text after it.
    static QString Motivo_Falha(const std::exception& e);
    // " AND <alias>.DB = :DB " for each alias on a database of several client
    // bases, nothing on one of a single base. CdsAux8 and Executar_SQL
    // bind :DB to the client's base.
    static QString SQL_Da_Base(const QString& alias);
    static QString SQL_Da_Base(std::initializer_list<const char*> aliases);
    // The same for a TCE_RESTOS row `alias`, whose base is `base` (":DB" or
    // a column): rows imported before their base was recorded have none and
    // belong to every base. With ":DB", nothing on a database of a single base.
    static QString SQL_Restos_Da_Base(const QString& alias, const QString& base = QStringLiteral(":DB"));
    // Binds a query's :DB, when it has one left unset, to the client's base.
    static void Vincular_Base(TFDQuery& q);
    // The value of SQL_Da_Base's :DB, none on a database of a single base.
    static TValores Valores_Da_Base();
    // The client record of the run's base (one row, none when it has none)
    // into `cds`, and the run's base's entities into CdsAux2.
    void Abrir_Cliente_Da_Base(TClientDataSet& cds);
    void Abrir_Entidades_Da_Base();

    // ---- walking a check's rows
    // Runs `sql` on CdsAux8 and calls `porLinha` on each of its rows, in order.
    void Para_Cada_Linha(const QString& sql, const TValores& valores, const std::function<void()>& porLinha);
    // As Para_Cada_Linha, only when the first row's `chave` is above 0 (the
    // suite's sign that a query found something); true when it was.
    bool Para_Cada_Linha_Achada(const QString& sql, const TValores& valores, const QString& chave,
                                const std::function<void()>& porLinha);
    // The display text of a column of CdsAux8's current row.
    QString Aux8(const QString& campo);

    // ---- the earlier exercises' databases
    // The entity's procurement organ and unit (ORGAO_RESPLIC, UNID_RESPLIC)
    // as the databases of the five exercises before AnoAtu keep them, read
    // by its tax number cgcEntidade; Valor_Base_Anterior(coluna, n) gives the
    // value of n years back, empty when that database is missing or holds
    // no such entity; another column of a year found raises EDatabaseError.
    // Inside the writers' view of a package the databases are read once: the
    // writers after the first take the same values.
    void Abrir_Bases_Anteriores();
    void Fechar_Bases_Anteriores();
    QString Valor_Base_Anterior(const QString& coluna, int n) const;
    // Abrir_Bases_Anteriores for the life of the guard: the values go with
    // it, also when the writer raises before its end.
    class TBasesAnteriores {
    public:
        explicit TBasesAnteriores(TModuloGerador& dm);
        ~TBasesAnteriores();
        TBasesAnteriores(const TBasesAnteriores&) = delete;
        TBasesAnteriores& operator=(const TBasesAnteriores&) = delete;

    private:
        TModuloGerador& m_dm;
    };

    // ---- the procurement notices: the submission control
    // The submission typed by the user as a number (0 when it is none).
    int Numero_Remessa() const;
    // A submission's text as a number: one to three digits, blanks around
    // them aside, from 1 up (the window's edit holds three, and an
    // identification file that carries the text as typed has room for no
    // more); 0 for any other text, which the control would read as no
    // submission or as one that is not the user's.
    static int Ler_Numero_Remessa(const QString& texto);
    // The run's stop for a procurement type whose submission is no such
    // number: the warning, the focus on the sequence's edit, false. The
    // window asks it too before it looks the submission up.
    bool Verificar_Sequencia_Remessa(int tipo);
    // Fills the packages (from the phase text) and reopening flags still null.
    void Numerar_Pacotes_Processo();
    // Whether the submission holds a tendering process of the package, a
    // process of the file group, one whose qualification or judgement is due.
    // A query that fails answers true: the writer's own selection decides.
    // Without the new control, where the profile keeps the older one, the
    // older control answers, whatever the environment.
    bool Controle_Tem_Registros_Pacote(int Numero, int Empresa, int Pacote, const QString& Ambiente);
    bool Controle_Tem_Registros(int Numero, int Empresa, const QString& Arquivo, const QString& Ambiente);
    bool Controle_Tem_Registros_Habilitacao(int Numero, int Empresa, const QString& Ambiente);
    bool Controle_Tem_Registros_Julgamento(int Numero, int Empresa, const QString& Ambiente);
    // The submission's processes of file group `arquivo` (GAVRO_CTRL_PROCESSO
    // with PROCLIC, REMESSA_NUMERO and the in-memory marks REG_10 'N' and
    // REG_11_COUNT 0), ordered by process number; never written back. On
    // the older control its rows of the entity and sequence, with NUMLIC as
    // CADLIC_NUMLIC and CODPUBL as PUBLICLIC_CODPUBL.
    TDataSetAux controleEdital;
    TClientDataSet& QControleEdital = controleEdital.cds;
    void Abrir_Controle_Edital(const QString& arquivo = QStringLiteral("EDITAL"));
    // What a writer's rows of the older control add: `fases` joins each row
    // to its process for its phase order (SEQUENCIAFASES_TCE, a blank one read
    // as judgement first; a row without its process is left out),
    // `doExercicio` keeps the rows published in the exercise only.
    struct TControleAntigo {
        bool fases = false;
        bool doExercicio = false;
    };
    void Abrir_Controle_Edital(const QString& arquivo, const TControleAntigo& antigo);
    // The run reads the older control (GAVRO_CONTROLE_EDITAL).
    bool Controle_Edital_Antigo() const;
    // The legislation file's stored regulation of the art. 20 norm `Chave`
    // beside the package, once per norm in a file; none stored is an error.
    void GeraEDITAL_REGLIC_Documentos(const QString& Chave);
    // The judgement minutes of a process beside the package, under its
    // municipality, body, unit, exercise and process; none stored is an error.
    void GeraEDITAL_JULGLIC_Documentos(const QString& numlic, const QString& orgao, const QString& unidade,
                                       const QString& exercicio, const QString& processo,
                                       const QString& processoKwim, const QString& unidadeConsorcio);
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
    // The same without the consortium's rule (the years before it).
    TResponsavelEdital Responsavel_Licitacao(const QString& orgao, const QString& unidade,
                                             const QString& exercicio, bool semExercicioDaEntidade = true) const;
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
    // rectified process): on the older control that type, "1" for a first
    // package sent again when `reenvio` (REENVIO_PRIMEIRO_PCTE 'S'), then the
    // user's forced type; on the new control Tipo_Cadastro_Edital().
    QString Tipo_Cadastro_Edital_Linha(const QString& doProcesso, bool reenvio);

    // ---- documents exported beside the package
    // A consortium's packages carry its own municipality code.
    bool Consorcio() const { return codMunicipio == QLatin1String("99999"); }
    // The name part of a document: municipality, body and unit (for a
    // consortium the entity's court code with three digits and, for an empty
    // unit, `unidadeConsorcio`).
    QString Prefixo_Documento(const QString& orgao, const QString& unidade,
                              const QString& unidadeConsorcio = QString()) const;
    // Saves a stored document as PathDOCS + `nome` (made a plain file name:
    // no folder of the database's text can be reached) and counts it; in a
    // log-only run nothing is written or counted. False when there is no
    // content.
    bool Salvar_Documento(const QString& nome, const QString& extensao, const QByteArray& conteudo);
    // The first stored document of a process of court kind `kind` with
    // content, into QAnexos (filter `data`: documents of that date only);
    // false when there is none.
    TDataSetAux anexos;
    TClientDataSet& QAnexos = anexos.cds;
    bool Abrir_Documento_Processo(const QString& numlic, int kind, const QDate& data = QDate());
    // The same into `cds`, on whatever database its query is set.
    bool Abrir_Documento_Processo(TClientDataSet& cds, const QString& numlic, int kind, const QDate& data = QDate());
    // The process's stored documents with content of every kind in `kinds`,
    // any date, into QAnexos in one selection ordered by kind and key;
    // Localizar_Documento then moves to a kind's first, the one
    // Abrir_Documento_Processo opens alone. False when there is none.
    bool Abrir_Documentos_Processo(const QString& numlic, const std::vector<int>& kinds);
    bool Localizar_Documento(int kind);
    // The file name of a works measurement document: `prefixo` ("FOTO_MEDICAO_",
    // "BOLETIM_MEDICAO_" ...), the entity, the works, the kind and sequence
    // of the measurement.
    static QString Nome_Documento_Medicao(const QString& prefixo, const QString& codigoSicom, const QString& codObra,
                                          const QString& tipoMedicao, const QString& seqMedicao,
                                          const QString& extensao);
    // One measurement document saved under `nome` (the blob when it is not
    // null, else the stream); nothing without content.
    void Salvar_Documento_Medicao(const QString& nome, const QByteArray* stream, const TField* blob);

    // ---- the preparation steps of the database, run before every run in
    // one TPreparacaoInteira: the certificate kinds, then the repairs.
    void Preparar_Base();
    // The four kinds of supplier certificate in DesForCrc_Padrao.
    void Preparar_Base_Certidoes();
    // The repairs of one client base's data, keyed on the tax number in
    // GAVRO.INI [GERADOR] CNPJ_Reparos (none without it).
    void Preparar_Base_Entidade();
    // Items of one unit whose descriptions agree in their first 250
    // characters each get their own: those characters, " - " and the code.
    void Preparar_Base_Descricoes_Itens();
    // The preparation's statements share one transaction, committed by
    // Gravar once they have all run, so a run stopped midway leaves none of
    // them half done. A statement that fails is undone by itself and the
    // others go on.
    class TPreparacaoInteira {
    public:
        TPreparacaoInteira();
        ~TPreparacaoInteira();
        TPreparacaoInteira(const TPreparacaoInteira&) = delete;
        TPreparacaoInteira& operator=(const TPreparacaoInteira&) = delete;
        // A preparation that cannot be committed leaves the data as it was.
        void Gravar();

    private:
        TFDConnection* m_conexao = nullptr;
    };

    // ---- the run, as confirmar sets it for the writers
    bool FazLRF = true;
    int OpcaoSemestral = 0;
    QString CgcENT;
    bool FazPrefeitura = false;
    QString CodMunENT;
    QString NomeENT;
    QString DataATU;
    QString Delimitador = QStringLiteral(";");
    // Set by the window: the widths of the commitment and liquidation numbers.
    int tamanhoEmp = 0;
    int tamanhoLiq = 0;

    // The court's funding-source code of a row of `alias` as an SQL
    // expression (seven characters after the exercises of three that the
    // profile names); `segundaParte` takes the columns fri, frg and frc.
    // `ano` empty means AnoAtu.
    QString SQL_Fonte_Recurso(const QString& alias, bool segundaParte, const QString& ano = QString()) const;
    // SQL condition: a pension-fund revenue nature (the caller brackets it).
    static QString SQL_Receita_RPPS(const QString& alias);
    static bool Obrigatorio_Receita_RPPS(const QString& natureza, QString& mensagem);
    // SQL condition: a funding source of the profile's agreement or credit
    // operation list; whether a source is one, with the message that says so.
    QString SQL_Fonte_Convenio(const QString& alias) const;
    bool Obrigatorio_Fonte_Convenio(const QString& fonte, QString& mensagem) const;
    QString SQL_Fonte_OperacaoCredito(const QString& alias) const;
    bool Obrigatorio_Fonte_OperacaoCredito(const QString& fonte, QString& mensagem) const;
    static QString SQL_Fonte_Listada(const QString& alias, const TFontesObrigatorias& lista);
    static bool Fonte_Obrigatoria(const QString& fonte, const TFontesObrigatorias& lista, QString& mensagem);

    // GAVRO.INI [GERADOR] CNPJ_Fornecedor_Software, digits only.
    static QString CNPJ_Fornecedor_Software();

    // ---- the identification files
    // The identification's generation date: today, "DDMMYYYY".
    static QString Campo_Data_Geracao();
    // The first year of the multi-year plan in force in `exercicio`: the
    // second year after the last leap year, once the exercise has reached it.
    static int Primeiro_Ano_PPA(int exercicio);
    // ---- the planning laws
    // The law lines of LPP and LDO from CdsAux: the law's number, date and
    // publication (in the columns named), each checked, and its amending law.
    struct TLinhasLei {
        const char* lei;
        const char* data;
        const char* publicacao;
        QString rotuloLei, rotuloData, rotuloPublicacao, conserto;
    };
    void Gravar_Linhas_Lei(const TLinhasLei& l);
    // The CNPJ digits of the first city hall (TIPO 1) among `empresas`.
    static QString CNPJ_Prefeitura(TClientDataSet& empresas);
    // The municipality, the CNPJ, the body's code (`larguraOrgao` digits)
    // and its type: the fields every identification line begins with.
    QString Campos_Identificacao(const QString& municipio, const QString& cnpj, int larguraOrgao) const;
    // The identification line of the monthly packages: the fields above, the
    // exercise, the month, the date and the reserved text.
    QString Linha_Identificacao_Mensal(const QString& cnpj) const;
    // The checks before the identification's lines, in this order: the
    // municipality code, the CNPJ (`semCnpj` logged when `cnpj` is empty)
    // and today's date (DataATU); the first and the last name the entity
    // `nome` in their advice.
    void Verificar_Identificacao(const QString& municipio, const QString& cnpj, const QString& nome,
                                 const TLinhaLog& semCnpj);
    // The identification of the chosen entity's packages: the client record
    // of the base into CdsAux, the entities into CdsAux2, the checks above
    // for `municipio` and the entity's own CNPJ; that CNPJ's digits.
    QString Iniciar_Identificacao_Entidade(const QString& municipio);
    // The identification of the monthly packages, once its file is open:
    // the checks above for the run's entity, the city hall's CNPJ and the
    // municipality code CodMunENT, `semCnpj` the year's row for a city hall
    // without CNPJ; then Linha_Identificacao_Mensal for the client record of
    // the run's base; the file closed. `soCnpj`: the city hall's CNPJ is
    // the only check.
    void Gravar_Identificacao_Mensal(const TLinhaLog& semCnpj, bool soCnpj = false);
    // DCASP, EDITAL, OBRA and BASICO: the chosen entity's CNPJ and the
    // checks of the municipality code, the CNPJ and the date, once; then one
    // line per row of the client record, `campos` between the first fields
    // (code of `larguraOrgao` digits) and the date, `depois` after the
    // reserved text; the file closed.
    struct TIdentificacaoEntidade {
        QString municipio;
        int larguraOrgao = 2;
        std::function<QString()> campos;
        // The empty-file record when no line was written.
        bool vazio = false;
        QString depois{};
    };
    void Gravar_Identificacao_Entidade(const TIdentificacaoEntidade& ide);
    // ---- the revenue files (PAREC, REC, ARC): what their records share
    // The court's number of the contract `alias` as an SQL expression:
    // CONTRATO_XML (CONTRATONUM when it is empty) up to its first "/" unless
    // it begins with one; when that is empty, the same of CODIGO.
    static QString SQL_Numero_Contrato(const QString& alias);
    // The month's revenue postings of the entity, plain revenues then
    // deductions, with their deduction flag, identifier and nature:
    // collections (REC) or reversals (`correcao`, ARC), by transfer and
    // amendment or also by funding source and documents (`detalhe`);
    // `deducaoPorFicha` finds the deducted account by its ficha instead of
    // its key.
    QString SQL_Receitas_Mes(bool correcao, bool detalhe, bool deducaoPorFicha) const;
    // Its entity and period (DataINI to DataFIM) as bound values.
    TValores Valores_Receitas_Mes() const;
    // REC's records: each revenue collected per nature (record 10, into
    // CdsAux) followed by its funding sources (record 11) among the rows of
    // `sqlFontes` (into CdsAux1, closed after): those of its deduction flag
    // and nature that `tambem` (when given) also takes, reading the two
    // current rows.
    using TFonteDaReceita = std::function<bool(TClientDataSet& receita, TClientDataSet& fonte)>;
    void Gravar_Receitas_Arrecadadas(const QString& sqlFontes, const TFonteDaReceita& tambem = {});
    // A deduction (flag "1") of the revenue records without its court code.
    void Verificar_Codigo_Deducao(const QString& deducao, const QString& ident);
    // The documents a revenue detail (record 11 or 21) must carry, and its line.
    void Verificar_Detalhe_Receita(const QString& registro, const QString& natureza, TClientDataSet& cds);
    QString Linha_Detalhe_Receita(const QString& registro, const QString& sequencia, TClientDataSet& cds,
                                  bool semSinal);

    // ---- the consistency checks' common ground
    // "Foram identificados Lançamentos ou Alterações Indevidas!"
    static QString Descricao_Padrao();
    // SQL condition: `coluna` out of the system's pattern, that is not like
    // `mascara` ('_' one character) or with fewer than `digitos` digits. A
    // NULL counts as blank, which every pattern reports.
    static QString SQL_Fora_Padrao(const QString& coluna, const QString& mascara, int digitos);
    // SQL condition: fewer than `digitos` digits in `coluna`.
    static QString SQL_Poucos_Digitos(const QString& coluna, int digitos);
    // A repair of the suite's data found by a check: its statements run all
    // or none, with the audit log on (the run switches it off), inside the
    // run's view when one is open. A failure raises after undoing them.
    void Executar_Reparo(const std::vector<std::pair<QString, TValores>>& comandos);

    // ---- checks: budget, revenue and payments
    // Each logs what it finds under the open file and line; none stops the
    // run. They read the run's entity (CodEntidade) and client base only.
    // Budget alterations not imported into the multi-year plan; nothing
    // from the exercise the profile names on.
    void Verificar_Importacao_PPA();
    // A supplementation link used three or more times within a decree of
    // the month.
    void Verificar_Decreto_Duplicado();
    // Paid orders up to the month without apportionment, else orders whose
    // apportionment does not add up to their amount.
    void Verificar_Rateio_Pagamento();
    // Functional-programmatic and economic classifications of the budget's
    // fichas and of the expense accounts.
    void Verificar_Funcional_Programatica();
    // Revenue codes of the budget and of the revenue accounts, and the
    // month's revenue postings with more than two decimals.
    void Verificar_Codigo_Receita();
    // Application groups and codes with fewer than three digits.
    void Verificar_Vinculo_Grupo();
    // The application groups before the writers: no file is open yet, so its
    // rows belong to none, not to the last file of an earlier run.
    void Verificar_Vinculo_Grupo_Antes_Dos_Arquivos();
    // Transfers booked on accounts of balance 3237 without their transfer
    // record (and, for "BALANCETE", transfer records without both entities).
    void Verificar_Duodecimo(const QString& tipo);

    // ---- checks: bank and cash
    // The month's cash-book movements of the entity against the documents
    // behind them (credit orders, revenue entries, transfers, cheque orders,
    // revenue passed on); one error row per movement found.
    void Verificar_Movimento_Caixa();
    // The month's transfers between accounts of different funding sources.
    void Verificar_Transferencia_Fontes();
    // Movements of the period on the entity's accounts opened only on or
    // after DataFim. Entidade a decimal text, dates "DD.MM.YYYY".
    void Verificar_Data_Abertura_Conta(const QString& Entidade, const QString& DataInicio, const QString& DataFim);
    // The court's wording of a bank movement type; empty for a code it lacks.
    static QString Descricao_Tipo_Movimentacao(const QString& codigo);

    // ---- checks: procurement and contracts
    // Purchasing, procurement and contract codes out of the system's pattern
    // and the like, logged under the open file, each for the run's entity and
    // client base (registers without an entity column: the whole base).
    // Process numbers, the table definitions, the court class EXECUCAO_OBRA
    // of unsent processes (repaired), article 75 processes, missing phases.
    void Verificar_Processo_Licitatorio();
    // Reserved-quota items homologated in the month with different unit values.
    void Verificar_Cota_Reservada();
    // Purchase-request numbers.
    void Verificar_Solicitacao();
    // Product codes, contract items whose product is not registered, and the
    // court codes of the units of measure (repaired).
    void Verificar_Codigo_Produto();
    // Contract codes, amendment and endorsement terms, and the links of the
    // amended items and of the contracts' persons (repaired).
    void Verificar_Codigo_Contrato();
    // Agreement amendment terms.
    void Verificar_Termo_Convenio();
    // The year of each modality's numbering.
    void Verificar_Ano_Modalidade();
    // Fleet requisition numbers.
    void Verificar_Codigo_Requisicao();

    // ---- cash-bulletin pre-check
    // True when the cash-bulletin analysis finds a failed day of the period
    // (dd/mm/yyyy) for the entity (its code as text); a fresh analysis per call.
    // Without an entity: of all entities together, else of any entity of the
    // expense allocations.
    bool Verificar_Boletim_Caixa(const QString& DataInicial, const QString& DataFinal, const QString& Entidade);

    // ---- the considerations files (CONSID) of the packages
    // CONSID.CSV of item `titulo`: one line (by `linha`, none when it gives an
    // empty text) per row of GAVRO_CONSID.XML that `doPacote` takes, "99;"
    // when none; `preparar` runs once the document is loaded.
    void Gravar_Consideracoes(const QString& titulo, const std::function<bool(TClientDataSet&)>& doPacote,
                              const std::function<QString(TClientDataSet&)>& linha,
                              const std::function<void()>& preparar = {});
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

    // ---- the trial balance (BALANCETE): source conversions, detail keys,
    // line checks, the balances of SICOM_MG_SALDOS and the file
    // An old three-digit source as seven digits ("1500000" when it has no
    // conversion) and as the CO code (empty when none); pure.
    static QString Converter_Fonte_7Digitos(const QString& valor);
    static QString Converter_Fonte_CO(const QString& valor);
    // A column of the current row by name; none when the query lacks it.
    using TLerColuna = std::function<std::optional<QString>(const QString&)>;
    // The earlier-year commitment as TCE_RESTOS keeps it.
    struct TResto {
        QString unidade, unidadeOrigem, numero;
    };
    struct THashParTextos {
        size_t operator()(const std::pair<QString, QString>& p) const noexcept { return qHashMulti(0, p.first, p.second); }
    };
    struct TContextoChave {
        QString conta, fundo, codigoSicom, anoAtu, mes;
        int tamanhoEmp = 0;
        // Type 14: TCE_RESTOS is open (it had rows this month), and its row
        // of (NDOC, ANO_DOC), false when there is none.
        bool restosAbertos = false;
        std::function<bool(const QString& ndoc, const QString& ano, TResto& resto)> buscarResto;
        // Type 29: the contract number of (CODIGO, DTASSI), none when no
        // contract has them.
        std::function<std::optional<QString>(const QString& codigo, const QString& data)> buscarContrato;
        // The CO each (source, CO) pair of the account's rows came to: the
        // table is walked once per pair, not once per row.
        mutable std::unordered_map<std::pair<QString, QString>, QString, THashParTextos> coValidado;
    };
    struct TChaveContaCorrente {
        QString chave;       // empty: the type has no detail
        QString alternativa; // type 14: the key on the units of CODLO
    };
    // By the year's rules in `perfil`. Raises EDatabaseError for a column the
    // type reads and the row lacks.
    static TChaveContaCorrente Chave_Conta_Corrente(const TPerfilAno& perfil, int tipo, const TLerColuna& coluna,
                                                    const TContextoChave& ctx);
    // The detail query of a type without the chart's column lists: columns
    // after those lists (before them for type 31, where TIPOLCTO and IE are
    // among them and semIE is set), joins, group columns after the chart's
    // (type 31: grupoAntes before them) and order; none for type 22.
    struct TConsultaContaCorrente {
        QString antesDaLista, extras;
        bool semIE = false;
        QString juncoes, grupoAntes, extrasGrupo, ordem;
    };
    static std::optional<TConsultaContaCorrente> Consulta_Conta_Corrente(const TPerfilAno& perfil, int tipo,
                                                                         bool atual);
    // The columns of the dataset's current row for Chave_Conta_Corrente,
    // while the dataset stays open as it was (each name is found once).
    static TLerColuna Colunas_De(TClientDataSet& cds);
    // A contract number up to its first "/" (unless the text begins with it).
    static QString Numero_Contrato_Barra(const QString& numero);
    void Validar_Linha_Conta_Corrente(const QString& tipo, const QString& linha);
    // Type 14, once per account: TCE_RESTOS into CdsAux2 unless it was found
    // empty this month (restosVazios, which the month's end clears); false
    // when it stays closed. Its row of (NDOC, ANO_DOC): by the court's number,
    // else by the suite's.
    bool restosVazios = false;
    bool Abrir_Restos_A_Pagar();
    bool Buscar_Resto(const QString& ndoc, const QString& ano, TResto& resto);
    // Type 29: the number of the contract of CODIGO signed on `data`
    // (dd.mm.yyyy), none when there is no such contract.
    std::optional<QString> Buscar_Contrato_Divida(const QString& codigo, const QString& data);

    // The trial-balance file (its title) of mesAtu: the event check, the
    // balances rebuilt, then a record 10 per account and its details.
    void Gravar_Balancete(const QString& titulo);
    // A balance's nature: C below zero, D above; zero by the account's first digit.
    static QString Natureza_Saldo(const QString& conta, const Decimal& valor);
    // The same, zero by the account's nature in the court chart of the client's year and state.
    QString Natureza_Saldo_Plano(const QString& conta, const QString& naoUsada, const Decimal& valor);
    std::optional<std::map<QString, QString>> m_naturezasPlano;
    // Set by the window: rebuild every month from January up to mesAtu, so
    // that the carried balances are current; the log stays muted only while
    // the months before mesAtu are rebuilt.
    bool AtualizarSaldosAntes = false;
    // The entity's rows of mesAtu rebuilt (from January with the option);
    // leaves mesAtu as it found it. Each month's rows replace the stored
    // ones all at once: a failure leaves them as they were.
    void Atualizar_Saldos_Balancete();
    void Calcular_Saldo(const QString& ano, const QString& mes, int entidade, const QString& tipo,
                        const QString& conta, const QString& chave, const QString& IE, const QString& TipoLcto,
                        const Decimal& inicial, const Decimal& debito, const Decimal& credito,
                        const QString& segundaChave = QString());
    Decimal Saldo_Final_Anterior(const QString& ano, const QString& mes, int entidade, const QString& tipo,
                                 const QString& chave, const Decimal& padrao,
                                 const QString& segundaChave = QString()) const;
    void Acumular_Saldo(const QString& tipo, const QString& chave, const QString& conta, const Decimal& inicial,
                        const Decimal& debito, const Decimal& credito, const Decimal& final,
                        const QString& segundaChave = QString());
    // The chart rules' column list of a current-account type in a mode
    // ("TCES" the court file's select list, "TCEG" its group list): the
    // year's module reads the rules the session installed (DM->PCASP_OBJ).
    virtual QString Campos_Conta_Corrente(int tipo, const QString& modo);
    // The rebuild's fund code ("00000000" outside a pension body).
    QString FundoSaldos = QStringLiteral("00000000");
    // ---- the accounting statements, copied from the sheets the accounting
    // module stores (XMLFORFILES) when the statements are viewed
    // The stored sheet `nome` (listed in CdsAux) into `cds`; closed when none.
    void Carregar_XMLForFiles(const QString& nome, TClientDataSet& cds);
    // One record type of a statement: its sheet's index and the line(s) of
    // CdsAux1's current row; `preparar` runs once its sheet has rows.
    struct TRegistroDemonstracao {
        QString tipo;
        QString indice;
        std::function<void()> linha;
        std::function<void()> preparar = {};
    };
    // A statement file: its item, its sheets' code and the texts of its
    // missing-sheet warnings.
    struct TDemonstracao {
        QString titulo;
        QString codigo;
        QString nome;
        QString descricao;
        QString resolver;
        std::vector<TRegistroDemonstracao> registros;
    };
    void Gravar_Demonstracao(const TDemonstracao& d);
    // Whether the line a statement writes now ends with CR LF: false only for
    // the last row of its last record type when the year's rule says so.
    bool PulaLinha = true;
    // The amounts of the sheet row, each "VL" of the year's width from the
    // column's text.
    QString Valores_Planilha(TClientDataSet& cds, const std::vector<const char*>& colunas) const;

protected:
    std::vector<TClientDataSet*> Datasets_Filtraveis() override;
    // The steps of Executar_Confirmar.
    void Iniciar_Confirmar(const TArgumentosExecucao& a);
    void Reiniciar_Execucao();
    bool Validar_Execucao(int& tipo, QString& municipio, QString& textoMes);
    // The entity's court code, in the form its lookup gives it, of digits
    // only; else the run stops, naming the entity, the code and where to
    // correct it.
    bool Verificar_Codigo_Sicom();
    // The texts typed in the window that the run writes (the procurement
    // link) hold only characters a court file can: else the run stops,
    // naming the field and the character, before a file or a control row
    // is written.
    bool Verificar_Textos_Digitados();
    void Definir_Periodo(int tipo, const QString& textoMes);
    bool Verificar_Antes_Da_Escrita(int tipo, const QString& textoMes);
    bool Preparar_Pastas_Tipo(int tipo);
    void Iniciar_Escrita(const QString& municipio);
    // Folder, package names and first steps of the type; false when the run
    // ends here (a basic registration whose submission does not exist).
    bool Preparar_Tipo(int tipo);
    void Escrever_Consistente(int tipo, const TEscritorDoCodigo& escritor);
    // A validation stop: the warning, the control to focus, false.
    bool Parar(const QString& mensagem, const QString& foco);
    // Closing the dataset leaves no filter or order for its next user.
    static void Limpar_Ao_Fechar(TClientDataSet& cds);
    // Set while Reiniciar_Execucao prepares the database: the warnings of
    // its failed writes wait there for the run's log (Iniciar_Escrita).
    bool m_preparando = false;
    std::vector<TLinhaLog> m_avisosPreparacao;
    // The view the writers of the running package read (none outside them);
    // a repair made inside it is committed into it.
    TLeituraConsistente* m_leitura = nullptr;
    // The art. 20 norm whose regulation the legislation file exported last.
    std::optional<QString> m_ultimaNormaArt20;

private:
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

    // By Abrir_Bases_Anteriores: one year's values per earlier exercise.
    std::vector<std::map<QString, QString>> m_basesAnteriores;
    // What the package's first Abrir_Bases_Anteriores read, for its exercise
    // and tax number; dropped with the writers' view.
    struct TBasesLidas {
        QString ano, cgc;
        std::vector<std::map<QString, QString>> valores;
    };
    std::optional<TBasesLidas> m_basesLidas;
    // The rebuild's month: its new rows in order, found by type, account and
    // key, and the previous month's final balances by type and key.
    struct TLinhaSaldo {
        QString tipo, conta, detalhe;
        std::optional<Decimal> inicial;
        Decimal debito, credito;
    };
    std::vector<TLinhaSaldo> m_saldosMes;
    // Looked up for every journal row of the month: hashed, as the keys of
    // one account share long beginnings that an ordered map compares again
    // at every step.
    // The key's parts are hashed where they stand: no joined copy is made
    // per journal row. The hash is kept with the key: the table walks a
    // bucket by hashing its keys again otherwise, and keys of one account
    // differ only near their end.
    struct TChaveSaldo {
        QString tipo, conta, detalhe;
        size_t hash;
        TChaveSaldo(QString t, QString c, QString d)
            : tipo(std::move(t)), conta(std::move(c)), detalhe(std::move(d)), hash(qHashMulti(0, tipo, conta, detalhe))
        {
        }
        bool operator==(const TChaveSaldo& o) const
        {
            return hash == o.hash && detalhe == o.detalhe && conta == o.conta && tipo == o.tipo;
        }
    };
    struct THashChaveSaldo {
        size_t operator()(const TChaveSaldo& k) const noexcept { return k.hash; }
    };
    std::unordered_map<TChaveSaldo, size_t, THashChaveSaldo> m_indiceSaldosMes;
    // By type and key (no account).
    std::unordered_map<TChaveSaldo, Decimal, THashChaveSaldo> m_saldosAnteriores;
    void Reconstruir_Saldos_Mes();
    // The month's rows in place of the stored ones, in one step.
    void Gravar_Saldos_Mes(int mes, int ano);
    // True when the stored rows of the month are already exactly the ones
    // computed (as many, each key once, CODIGO 0, the same amounts).
    bool Saldos_Mes_Inalterados(int mes, int ano);
};

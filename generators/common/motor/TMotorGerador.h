#pragma once
// The engine every layout year's generator data module is built on: the
// screen bridge, the error log of the run and the protocol by which each
// writer opens, fills and closes one court file. A year's data module
// derives from it and adds its run dispatcher, its rules and its writers;
// what differs between years comes in its TPerfilAno.
#include "core/TdmBase.h"
#include "generators/common/motor/TArquivoCSV.h"
#include "generators/common/motor/TDataSetAux.h"
#include "generators/common/motor/TLogExecucao.h"
#include "generators/common/perfil/TPerfilAno.h"
#include "generators/common/motor/TPonteTela.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"
#include "platform/dataset/TClientDataSet.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class IFDRowSink;
class TTravaArquivo;

class TMotorGerador : public TdmBase, public TPonteTela, public TLogExecucao {
public:
    explicit TMotorGerador(const TPerfilAno& perfil);
    ~TMotorGerador() override;

    // Values bound to the :NAME parameters of a writer's query.
    using TValores = std::vector<std::pair<QString, Variant>>;

    // ---- the file being written
    // The layout title the writer opened it with.
    QString TituloARQ;
    QString Arq;
    QString DescrARQ;
    int Contador = 0;
    QDateTime tempoInicio;
    QDateTime tempoFim;

    // ---- the run
    QString PathCSV;
    QString PathDOCS;
    QString ArqZIP;
    // The documents package of the run and the documents the writers saved.
    QString ArqZipDOCS;
    int contadorDOCS = 0;
    // The reference month (two digits), the exercise and the period
    // (day.month.year).
    QString mesAtu;
    QString AnoAtu;
    QString DataINI;
    QString DataFIM;
    bool Apenas_Log = false;
    // The cancel flag: every file not yet opened is skipped.
    bool Fechar = false;
    // A file was emptied because its user may not send files with errors.
    bool arquivo_com_erro = false;

    // The writers' main dataset, on a query of the module's connection.
    TDataSetAux aux;
    TClientDataSet& CdsAux = aux.cds;
    // The CSV files closed while "Remover arquivos da pasta após zipar?" was
    // ticked (field Endereco).
    TClientDataSet CdsNomesArquivos;
    // Full paths of the CSV files and of the documents this run wrote: its
    // packages hold these and nothing else their folders may keep.
    QStringList ArquivosExecucao;
    QStringList DocumentosExecucao;
    // The names of the documents' folder whose older document the run
    // deleted and saved nothing under (a stored file emptied since): the
    // documents package drops them from what it keeps of an earlier one.
    QStringList DocumentosRemovidos;
    // The submission the run's packages belong to, a whole number without
    // leading zeros; empty for a type whose package name alone tells its
    // period.
    QString RemessaPacote;
    // The submission control that numbered it, where a year keeps two whose
    // numbers are apart ("NOVO", "ANTIGO"); empty where the number alone
    // tells the submission.
    QString ControleRemessa;
    // When the run started, by the system's clock (file times are compared
    // with it).
    QDateTime InicioExecucao;

    // ---- the protocol of a writer
    // True when the file of `titulo` is to be written: not cancelled, its item
    // listed and ticked. Opens it (outside the log-only run) and its list row.
    bool Abrir_Arquivo(const QString& titulo);
    // The running writer's file, under its row's title.
    bool Abrir_Arquivo() { return Abrir_Arquivo(m_tituloEscritor); }
    bool Arquivo_Selecionado(const QString& numero);
    void Abrir_Consulta(const QString& sql, TClientDataSet& cds, const TValores& valores = {});
    // The same, its rows handed to `linhas` as they are fetched and kept nowhere.
    void Abrir_Consulta(const QString& sql, IFDRowSink& linhas, const TValores& valores);
    // The screen lines of a writer's query.
    void Mostrar_Consulta(const QString& sql);
    // Opens `cds` on `sql` with `valores` bound, on its first row, as a query
    // the benchmark's meter knows; no screen step (Abrir_Consulta's are the writers').
    void Abrir_Medida(TClientDataSet& cds, const QString& sql, const TValores& valores);
    void Proximo_Registro();
    // A character no court file can hold (TArquivoCSV::Caractere_Gravavel)
    // is left out, each with a warning naming the record, the field and the
    // character, in a log-only run too: the file the court gets is whole.
    void Gravar_Linha(const QString& linha, bool fimLinha = true);
    // The first character of `texto` from `de` that no court file can hold:
    // its index (-1 when none) and its UTF-16 units (2 for a surrogate pair).
    struct TCaractereFora {
        qsizetype indice = -1;
        qsizetype tamanho = 0;
    };
    static TCaractereFora Caractere_Fora(QStringView texto, qsizetype de = 0);
    // The character as a message names it: "≥" (U+2265), or "de controle
    // U+009D" for one that shows nothing.
    static QString Descricao_Caractere(QStringView texto, TCaractereFora c);
    void Gravar_Arquivo_Vazio();
    // A file that never has a record: opened (when ticked), the empty-file
    // record, closed.
    void Gravar_Somente_Vazio(const QString& titulo);
    void Gravar_Somente_Vazio() { Gravar_Somente_Vazio(m_tituloEscritor); }
    // A file the disk did not take whole (TArquivoCSV removes it) raises
    // EInOutError before it joins ArquivosExecucao or its list row ends.
    void Fechar_Arquivo();
    // The run stopped while a file was open: a file with lines is closed as
    // Fechar_Arquivo closes it (and closed with what it has when a step of
    // that fails, whose error then goes on); one with nothing written (its
    // writer failed before its first line, on a damaged document say) is
    // removed, so that no empty court file is left in the folder. Nothing
    // when no file is open.
    void Fechar_Arquivo_Interrompido();

    void Recriar_Nomes_Arquivos();
    // A new run: no file and no document written yet. With
    // EscritaDaExecucao its court files are written into a folder of its own
    // inside the type's folder and take their names in PathCSV only with the
    // run's package (TPosExecucao): a run that ends without it leaves the
    // type's folder as it found it.
    void Iniciar_Arquivos_Execucao();
    // Set by whoever ends the run with its package (the window, the run's
    // end): a caller that reads the files where the writers put them (a
    // writer's test) leaves it off and finds them in PathCSV.
    bool EscritaDaExecucao = false;
    // Where the file `nome` of the type's folder is written: in the run's own
    // folder during a run, else PathCSV + nome.
    QString Caminho_Escrita(const QString& nome) const;
    // The run's own folder inside PathCSV (empty outside a run); its name
    // begins with Prefixo_Pasta_Execucao.
    QString Pasta_Execucao() const;
    static QString Prefixo_Pasta_Execucao() { return QStringLiteral(".GERANDO_"); }
    // Whether a run, here or on another workstation, is still writing into
    // the run folder `pasta`: it holds the lock of a file beside it while
    // the folder is its own. A killed run's folder is held by no one.
    static bool Pasta_Execucao_Em_Uso(const QString& pasta);
    // The run's own folder inside PathDOCS (empty outside a run or without
    // documents' folder), of the same name as the files'.
    QString Pasta_Documentos_Execucao() const;
    // Where the document `nome` of the documents' folder is written: in the
    // run's own folder there during a run, else PathDOCS + nome.
    QString Caminho_Documento(const QString& nome) const;
    // Makes the documents' folder and, during a run, the run's own folder
    // there. Empty when the run can write there, else the reason.
    QString Preparar_Pasta_Documentos();
    // Every file of the run's folders takes its name in PathCSV or PathDOCS
    // (replacing older loose files of those names: the court files, what
    // the run wrote beside them, its documents), the documents the run
    // removed go from PathDOCS, and the run's folders go; ArquivosExecucao
    // and DocumentosExecucao then name them there. The period's hold stays
    // (Liberar_Geracao, once the run's end has done with its files).
    void Efetivar_Arquivos_Execucao();
    // The run's files, documents and folders go; the type's folders keep
    // what they had. The period's hold stays, as above.
    void Descartar_Arquivos_Execucao();
    // Whether the file at `caminho` is the one this run named there
    // (Efetivar_Arquivos_Execucao), not one another run has put under the
    // name since. A run without its own folder names none: every file of the
    // name is taken as its.
    bool Nomeado_Pela_Execucao(const QString& caminho) const;
    struct TIdentidade {
        quint64 dispositivo = 0, inode = 0;
        qint64 mudanca = 0;
        bool operator==(const TIdentidade&) const = default;
    };
    // The run's hold on its type's period in the output folder (the type's
    // folder, the month when its package names one, the exercise): a lock
    // every workstation sharing the folder sees, so that one package of the
    // period is made at a time. Empty when this run holds it, else why not:
    // another workstation is making it, or the lock's file cannot be made.
    // A module's new run first lets go of its previous one's.
    QString Reservar_Geracao(int tipo);
    // Held on a folder that takes no locks (a network share without them):
    // the hold keeps no other workstation out, and the user is to be told.
    // Empty when the hold excludes, else the warning.
    QString Aviso_Geracao_Sem_Trava() const;
    // Let go as the run ends: its files named or discarded, a stop, a failure.
    void Liberar_Geracao();
    // A document saved for the documents package: counted and kept.
    void Registrar_Documento(const QString& caminho);
    // The document `nome` of the documents' folder deleted, nothing saved
    // under it (nothing in a log-only run): during a run its own copy goes
    // at once, and the older document goes from the folder and from the
    // documents package with the run's package; outside a run the folder's
    // goes at once.
    void Remover_Documento(const QString& nome);
    // Whether the file check list has a ticked item.
    bool Algum_Arquivo_Marcado();
    // Makes `pasta` (one level) when it is missing. Empty when the run can
    // write there, else the reason, naming the folder.
    static QString Preparar_Pasta(const QString& pasta);
    // The error log of a new run: the old LOG_ERROS.XML deleted, CdsLog
    // rebuilt empty and saved at once as the new, empty file.
    void Iniciar_Log_Execucao();
    // LOG_ERROS.XML in the year's data folder.
    static QString Arquivo_Log();

    // The type's folders under the output folder (PathCSV, PathDOCS) and its
    // package names (ArqZIP, ArqZipDOCS) as the profile gives them, with the
    // run's `partes` in their braces; the test environment's names when
    // `ambienteTeste` and the type has them, and then no documents' package.
    using TPartes = std::vector<std::pair<QString, QString>>;
    void Definir_Pacote(int tipo, const TPartes& partes, bool ambienteTeste = false);
    // A name of the profile with its {parts} filled; a part the run does not
    // give is a fault of the profile and raises.
    static QString Expandir_Nome(const QString& padrao, const TPartes& partes);
    // Before the writers of a type the profile names, outside a log-only run
    // and month 13: the purchases lock of every CADCLI row moved forward to
    // DataFIM (a row locked later keeps its date), then the message of what
    // the rows hold. A lock that cannot be written stops nothing; the
    // message says so.
    void Travar_Compras(int tipo);
    // The date this run moved the purchases lock to (invalid when it moved
    // none): it stays whatever becomes of the run.
    QDate TravaComprasGravada;
    // Seconds the run's own writes (its stamps, repairs and locks) wait for
    // a row another user holds (a colleague's edit not yet saved).
    int Espera_Bloqueio = 5;

    // The run's month: the month combo's first two characters, else today's
    // month for a type whose profile says so, else mesAtu as it was (a
    // planning run keeps the window's previous month).
    void Definir_Mes(int tipo, const QString& textoMes);
    // The type's writers in the profile's call order, each run as its row's
    // (Escrever_Linha). `escreve` runs a row's writer and is false for a
    // file the year does not write yet (a ticked item of it gets an error row).
    using TEscritorTipo = std::function<void()>;
    using TEscreveLinha = std::function<bool(const TEscritorAno& linha)>;
    void Escrever_Tipo(int tipo, const TEscreveLinha& escreve);
    // `escreve` of the row with the row's title as the running writer's
    // (Abrir_Arquivo() opens its file under it); its result.
    bool Escrever_Linha(const TEscritorAno& linha, const TEscreveLinha& escreve);
    // The running writer's title; empty outside a row.
    const QString& Titulo_Escritor() const { return m_tituloEscritor; }
    void Arquivo_Indisponivel(const QString& titulo);

    // An entity of the client base as the window's lookup gives it: its
    // court code without blanks and of two digits at least, the body and
    // unit responsible for its procurement.
    struct TEntidade {
        QString nome;
        QString codigoSicom;
        QString orgaoResplic;
        QString unidResplic;
        int tipo = 0;
        QString cgc;
    };
    // None when the code is no number or no entity has it; the body as the
    // year's lookup reads it.
    static std::optional<TEntidade> Buscar_Entidade(const QString& codigo, TOrgaoResponsavel orgao);
    // The court code of an entity as its lookup keeps it: `CODAUDESP`
    // without blanks, left-padded with zeros to two characters ("00" for
    // none).
    static QString Codigo_Sicom(const QString& codaudesp);

    const TPerfilAno& perfil() const { return m_perfil; }

protected:
    // Registers a dataset of the year's pool with the module's connection.
    void registra_aux(TDataSetAux& d, const QString& nome);
    // The datasets whose filters and orders a closing file clears; the year
    // lists its pool.
    virtual std::vector<TClientDataSet*> Datasets_Filtraveis() { return {&CdsAux}; }
    void Limpar_Filtros();
    // Logins refused files with errors (module GAVRO, option actArqErro, CAD
    // 'N'), read once per module.
    const QStringList& Logins_Recusam_Erro();

private:
    void esvaziarSeRecusado();
    // This run's hold on its folder `pasta`, taken once as the folder is made.
    void segurarPasta(const QString& pasta);
    // The line without the characters no court file can hold, each logged.
    QString semCaracteresFora(const QString& linha);

    const TPerfilAno& m_perfil;
    // The run's own folder's name (empty outside a run).
    QString m_pastaExecucao;
    std::unique_ptr<TTravaArquivo> m_reservaGeracao;
    // The holds on the run's own folders (Pasta_Execucao_Em_Uso).
    std::vector<std::unique_ptr<TTravaArquivo>> m_usoPastas;
    // The files the run named, by final path.
    std::map<QString, TIdentidade> m_nomeados;
    QString m_tituloEscritor;
    TArquivoCSV m_arquivo;
    std::optional<QStringList> m_loginsRecusados;
};

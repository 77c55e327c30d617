#pragma once
// What the generator window does once a run has returned: the submission and
// documents packages, the outcome message, the saved error log, the locks
// after a clean run and the removal of the loose CSV files, each as the
// engine's profile says for the run's type. No widgets: the window reads the
// outcome to show its log page.
//
// A package is the period's (or the numbered submission's): a run of some of
// the type's files updates those entries of the period's package and keeps
// the others; a lock follows only a clean run of every file of the type. An
// earlier submission's packages, which share the name, are kept under a name
// with their number (and their control, where a year's two submission
// controls number apart: the other control's submission is another one).
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class TMotorGerador;

class TPosExecucao {
public:
    struct TResultado {
        // A package made of this run's files (and its full path).
        bool pacoteCriado = false;
        QString pacote;
        bool documentosCriados = false;
        bool travaGravada = false;
        // The entries the package kept of the period's earlier package.
        QStringList mantidos;
        // Where an earlier submission's packages were kept.
        QStringList anteriores;
        // The log page is to be shown; selected when the run has errors.
        bool mostrarLog = false;
        bool selecionarLog = false;
        // The message shown (empty when none).
        QString mensagem;
    };

    // `tipo`: the run's generation type; `empresa`: the entity code as typed
    // in the window; `semTravas`: a developer's copy of the run, which moves
    // no lock.
    TPosExecucao(TMotorGerador& motor, int tipo, const QString& empresa, bool semTravas = false);

    TResultado Executar();
    // Told the submission package's full path as soon as it is made, before
    // the outcome is shown.
    std::function<void(const QString& pacote)> pacoteCriado;

    // What a run that ends without its package says of the purchases lock
    // it moved before its files (empty when it moved none): it stays.
    static QString Aviso_Trava_Compras(const TMotorGerador& motor);

    // The package's file name: ".zip" appended unless the path already ends
    // with it (letter case aside).
    static QString Definir_Arquivo_Zip(const QString& caminho);
    // The name an earlier submission's package is kept under: "_REMESSA_" and
    // `remessa` (its number, with "_CONTROLE_" and its control where the
    // control is part of it) before the extension.
    static QString Nome_Remessa(const QString& pacote, const QString& remessa);

private:
    // The CSV files of the type's check list (a vetoed item has none).
    QStringList arquivosDoTipo() const;
    // Those this run did not write.
    QStringList faltantes() const;
    // A kill's leftovers of the type's packages, older than this run.
    void removerSobras() const;
    // Makes `caminho` free for this run's package: an earlier submission's
    // package goes to its numbered name (where the name carries no month
    // though the run has one, another month's to its month's name), one of
    // unknown submission only when the user agrees (unless not `perguntar`:
    // then it stays as it is).
    // False: the user keeps it and no package is made. `base`: the package
    // of this very period or submission, if any.
    bool liberar(const QString& caminho, bool documentos, bool perguntar, QString& base, TResultado& r);
    // The other control's submission at `caminho` moved to its numbered
    // name (said to the user); whatever else is there stays.
    void guardarOutroControle(const QString& caminho, bool documentos, TResultado& r);
    void avisa(const QString& linha) { m_avisos += QLatin1Char('\r') + linha; }
    // The package of the run's files matching the masks, with the entries of
    // `base` a run of some of the files keeps but the `removidos` (with any,
    // written from the base's alone too); false when it would hold nothing (an
    // older package of that name then stays). Made, it replaces the copy of
    // this very submission kept when another took the name.
    bool zipar(const QString& pacote, const QStringList& arquivos, const QStringList& mascaras, const QString& base,
               bool soDoTipo, QStringList* mantidas, const QStringList& removidos = {});
    // The lock lines of a clean run: a lock written, kept (already later) or
    // failed, each said.
    struct TTravas {
        QString linhas;
        bool gravou = false;
        bool falhou = false;
    };
    TTravas gravarTravas();
    // The period's last day, which a lock takes (none for month 13), and
    // whether the type's run moves each lock.
    QDate dataTrava() const;
    bool temTravaMovimento() const;
    bool temTravaDiario() const;
    // Each its line (empty when the type has no such lock); false when it failed.
    QString gravarTravaMovimento(bool& gravou);
    QString gravarTravaDiario(bool& gravou);
    // The lines of a clean run whose locks stay because it did not write
    // every file of the type.
    QString travasSemTodosArquivos(const QStringList& faltam) const;
    QDate travaDiario(int empresa) const;
    void removerArquivos();
    // The run's loose documents (PDF, spreadsheet), in the documents package.
    void removerDocumentos();

    TMotorGerador& m_motor;
    int m_tipo;
    QString m_empresa;
    bool m_semTravas;
    // What became of the packages, said after the outcome's first line.
    QString m_avisos;
};

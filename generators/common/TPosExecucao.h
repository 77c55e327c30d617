#pragma once
// What the generator window does once a run has returned: the submission and
// documents packages, the outcome message, the saved error log, the locks
// after a clean run and the removal of the loose CSV files, each as the
// engine's profile says for the run's type. No widgets: the window reads the
// outcome to show its log page.
#include <QString>
#include <QStringList>

class TMotorGerador;

class TPosExecucao {
public:
    struct TResultado {
        // A package made of this run's files (and its full path).
        bool pacoteCriado = false;
        QString pacote;
        bool documentosCriados = false;
        bool travaGravada = false;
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

    // The package's file name: ".zip" appended unless the path already ends
    // with it (letter case aside).
    static QString Definir_Arquivo_Zip(const QString& caminho);

private:
    // The package of the run's files that match the masks; false when none do
    // (an older package of that name then stays).
    static bool zipar(const QString& pacote, const QStringList& arquivos, const QStringList& mascaras);
    // The lock lines of a clean run (empty when it wrote none).
    QString gravarTravas();
    QString gravarTravaMovimento();
    QString gravarTravaDiario();
    void removerArquivos();

    TMotorGerador& m_motor;
    int m_tipo;
    QString m_empresa;
    bool m_semTravas;
};

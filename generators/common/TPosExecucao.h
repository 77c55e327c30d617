#pragma once
// What the generator window does once a run has returned: the submission and
// documents packages, the outcome message, the saved error log, the locks
// after a clean run and the removal of the loose CSV files. No widgets: the
// window reads the outcome to show its log page.
#include <QString>
#include <QStringList>

class TMotorGerador;

class TPosExecucao {
public:
    // The lock a clean run of the type moves.
    enum class TTrava { Nenhuma, Movimento, Diario };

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

    // `empresa`: the entity code as typed in the window.
    TPosExecucao(TMotorGerador& motor, TTrava trava, const QString& empresa);

    TResultado Executar();

    // The package's file name: ".zip" appended unless the path already ends
    // with it (letter case aside).
    static QString Definir_Arquivo_Zip(const QString& caminho);

private:
    // The package of the run's files that match the masks; false when none do
    // (an older package of that name then stays).
    static bool zipar(const QString& pacote, const QStringList& arquivos, const QStringList& mascaras);
    QString gravarTrava();
    void removerArquivos();

    TMotorGerador& m_motor;
    TTrava m_trava;
    QString m_empresa;
};

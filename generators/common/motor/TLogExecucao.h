#pragma once
// The error log of a generation run (CdsLog): one row per rule violation,
// error or warning, of the file being written and the line being built. It
// feeds the window's log page, LOG_ERROS.XML, and the decisions after the
// run (package, lock).
#include "generators/common/motor/TLinhaLog.h"
#include "generators/common/perfil/TPerfilAno.h"
#include "generators/common/motor/TPonteTela.h"
#include "platform/dataset/TClientDataSet.h"

#include <QSet>
#include <QString>
#include <QStringList>

class TLogExecucao {
public:
    TLogExecucao(const TPerfilAno& perfil, TPonteTela& ponte);

    TClientDataSet CdsLog;

    // Run counters and the current file's state the rows take.
    int ErrosGeral = 0;
    int QtdErros = 0;
    QString TipoERRO;
    QString NomeARQ;
    int SeqLINHA = 1;
    // Files that have a row in this run, in order of their first row.
    QStringList ErrosTabelas;
    // While set no row is recorded (the trial-balance rebuild).
    bool atualizaSaldos = false;
    // 1 mutes the log where the profile says so; every run starts at 0.
    int Para = 0;

    // Widths of the text fields as the run writes them.
    static constexpr int kLarguraStatus = 11;
    static constexpr int kLarguraArquivo = 50;
    static constexpr int kLarguraTipoArquivo = 150;
    static constexpr int kLarguraTexto = 5000;

    void Gravar_Log(const TLinhaLog& linha);
    // The start of a run: counters and Para at 0, counter "...", the file
    // filter back to "TODOS", no file listed. The rows stay until Recriar.
    void Reiniciar_Contadores();
    // Rebuilds CdsLog empty with its field definitions.
    void Recriar();
    // The log page's filter: status index 0 errors, 1 warnings, other every
    // status; a file code other than "TODOS" restricts to that file.
    void filtraCdsLOG(int status, const QString& arquivo);
    // Every row, whatever the page's filter, as a data packet file.
    void Salvar(const QString& caminho) const;
    // The rows of the run, whatever the page's filter lets through.
    int Total_Linhas() const { return int(m_chaves.size()); }

private:
    void definirCampos();
    QString chave(const TLinhaLog& linha) const;

    const TPerfilAno& m_perfil;
    TPonteTela& m_ponte;
    QSet<QString> m_chaves;
};

#pragma once
// The screen verbs every layout year's engine sends to its window: command
// words in upper case and a control of TTela. A command the control does not
// understand, or a control of another kind, does nothing (a result is then
// left empty).
#include "generators/common/motor/TMedidorFases.h"
#include "generators/common/motor/TTela.h"

#include <QString>
#include <QVariant>
#include <optional>

class TPonteTela {
public:
    TTela tela;
    // While set the progress verb does nothing (the trial-balance rebuild).
    bool desativaProgressBar = false;
    // The one current position in the file check list that "PEGA_TEXTO"
    // reads and the engine's loops over the check list step.
    int indiceCheckList = 0;
    // Set only by the package benchmark: every verb is timed and counted.
    IMedidorFases* medidor = nullptr;

    void Tela_Label(const QString& comando, TControleTela* rotulo, const QVariant& valor);
    void Tela_Combo(const QString& comando, TControleTela* combo, QVariant& resultado,
                    const QVariant& valor = {});
    void Tela_Botao(const QString& comando, TControleTela* botao, const QVariant& valor);
    void Tela_CheckList(const QString& comando, TControleTela* lista, QVariant& resultado,
                        const QVariant& valor = {});
    void Tela_Memo(const QString& comando, TControleTela* memo, const QVariant& valor = {});
    bool Item_Marcado(TControleTela* lista, int indice) const;
    bool CheckBox_Marcado(TControleTela* controle) const;
    // -99 leaves a value as it is; feitas -1 fills the bar.
    void Atualizar_Progresso(TControleTela* barra, int feitas, int total, bool incremento);
    // `passos` records done at once, as that many increments would.
    void Avancar_Progresso(TControleTela* barra, int passos);
    void Limpar_Lista();
    // The row of the file being opened: caption `arq`, image 2, the package.
    void Iniciar_Item_Lista(const QString& arq, const QString& arqZip);
    // Completes the row: lines of the file, today's date, size + " Kb" and
    // the status of the file's log rows. `linhasContadas` is the count its
    // writer made; -1 counts them on the file (0 when there is none).
    void Finalizar_Item_Lista(const QString& caminhoArquivo, const QString& tamanho, int qtdErros,
                              const QString& tipoErro, int linhasContadas = -1);
    // A run that failed: the row of the file it was writing, still "being
    // written", says the file was not made (image 0, today's date, a status
    // of errors); nothing when no row is still open.
    void Interromper_Item_Lista();
    // Lets the window repaint and see the cancel click. Runs the event loop
    // at most every few milliseconds, so a writer may call it per record.
    void Processar_Mensagens();
    // `edPasta`'s text with a trailing delimiter, then `pasta`.
    QString Pasta_Saida(const QString& pasta) const;

private:
    // The coarse clock's milliseconds of the last run of the event loop; none yet.
    std::optional<qint64> m_ultimaMensagemMs;
    // The row of Iniciar_Item_Lista is not yet completed.
    bool m_itemAberto = false;
};

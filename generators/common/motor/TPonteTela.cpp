/*
 * Carries a run's progress to the screen and reads the user's choices back through abstract
 * control interfaces. Each access casts the generic control pointer to the interface it needs, so
 * a null or mismatched control is passed over instead of raising. A file's list row is opened by
 * Iniciar_Item_Lista and then closed by Finalizar_Item_Lista or Interromper_Item_Lista; they share
 * the current row index in tela.iLst and the m_itemAberto flag. Processar_Mensagens lets the
 * window repaint and take clicks during this work, at a limited rate.
 */
#include "generators/common/motor/TPonteTela.h"

#include "core/FuncoesTexto.h"
#include "platform/os/Relogio.h"
#include "platform/text/Regional.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <chrono>
#include <ctime>

namespace TPonteTela_ {
// Often enough for the cancel click and a smooth bar, rarely enough that a
// file of many thousand records does not spend its time repainting.
constexpr qint64 kIntervaloMensagensMs = 30;

// Read for every record: a clock of a few milliseconds' grain is enough for
// that interval and costs a fraction of the precise one.
qint64 msMonotonico()
{
#ifdef CLOCK_MONOTONIC_COARSE
    timespec t{};
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &t) == 0)
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
#endif
    // Reached when the coarse clock is not defined or its call fails. Both clocks are monotonic,
    // so a change of the system's date or time does not disturb the measured interval.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace TPonteTela_

void TPonteTela::Tela_Label(const QString& comando, TControleTela* rotulo, const QVariant& valor)
{
    const TMedicao medicao(medidor, IMedidorFases::TFase::Tela, "Tela_Label");
    auto* r = dynamic_cast<IRotuloTela*>(rotulo);
    if (!r)
        return;
    if (comando == QLatin1String("TEXTO"))
        r->definirTexto(valor.toString());
    else if (comando == QLatin1String("MOSTRAR"))
        r->definirVisivel(valor.toBool());
}

void TPonteTela::Tela_Combo(const QString& comando, TControleTela* combo, QVariant& resultado,
                            const QVariant& valor)
{
    const TMedicao medicao(medidor, IMedidorFases::TFase::Tela, "Tela_Combo");
    // Cleared before the cast, so a missing combo or a command that reads nothing gives an empty
    // string and not the caller's previous value.
    resultado = QString();
    auto* c = dynamic_cast<IComboTela*>(combo);
    if (!c)
        return;
    if (comando == QLatin1String("INSERIR_ITEM")) {
        c->inserirItem(valor.toString());
    } else if (comando == QLatin1String("INICIAR")) {
        // The item goes in before the selection because index 0 does not exist in the emptied
        // list.
        c->limparItens();
        c->inserirItem(QStringLiteral("TODOS"));
        c->selecionar(0);
    } else if (comando == QLatin1String("PEGA_TEXTO")) {
        resultado = c->texto();
    } else if (comando == QLatin1String("PEGA_INDEX")) {
        resultado = c->indice();
    }
}

void TPonteTela::Tela_Botao(const QString& comando, TControleTela* botao, const QVariant& valor)
{
    const TMedicao medicao(medidor, IMedidorFases::TFase::Tela, "Tela_Botao");
    auto* b = dynamic_cast<IBotaoTela*>(botao);
    if (!b)
        return;
    if (comando == QLatin1String("TEXTO"))
        b->definirTexto(valor.toString());
    else if (comando == QLatin1String("ATIVAR"))
        b->definirAtivo(valor.toBool());
}

void TPonteTela::Tela_CheckList(const QString& comando, TControleTela* lista, QVariant& resultado,
                                const QVariant&)
{
    const TMedicao medicao(medidor, IMedidorFases::TFase::Tela, "Tela_CheckList");
    resultado = QString();
    auto* l = dynamic_cast<ICheckListTela*>(lista);
    if (!l)
        return;
    if (comando == QLatin1String("CONTAGEM")) {
        resultado = l->contagem();
    } else if (comando == QLatin1String("PEGA_TEXTO")) {
        // The item read is the one indiceCheckList points at, which the caller sets beforehand;
        // out of range, the result stays an empty string.
        if (indiceCheckList >= 0 && indiceCheckList < l->contagem())
            resultado = l->textoItem(indiceCheckList);
    }
}

void TPonteTela::Tela_Memo(const QString& comando, TControleTela* memo, const QVariant& valor)
{
    const TMedicao medicao(medidor, IMedidorFases::TFase::Tela, "Tela_Memo");
    auto* m = dynamic_cast<IMemoTela*>(memo);
    if (!m)
        return;
    if (comando == QLatin1String("INSERE_LINHA"))
        m->inserirLinha(valor.toString());
    else if (comando == QLatin1String("LIMPAR"))
        m->limpar();
}

bool TPonteTela::Item_Marcado(TControleTela* lista, int indice) const
{
    const TMedicao medicao(medidor, IMedidorFases::TFase::Tela, "Item_Marcado");
    auto* l = dynamic_cast<ICheckListTela*>(lista);
    // The null and range tests come first, so itemMarcado is never asked about an index outside
    // the list.
    return l && indice >= 0 && indice < l->contagem() && l->itemMarcado(indice);
}

bool TPonteTela::CheckBox_Marcado(TControleTela* controle) const
{
    const TMedicao medicao(medidor, IMedidorFases::TFase::Tela, "CheckBox_Marcado");
    auto* c = dynamic_cast<ICheckBoxTela*>(controle);
    return c && c->marcado();
}

// With `incremento` the bar moves one step and both numbers are ignored. Otherwise -99 leaves that
// value as it is, and -1 in `feitas` fills the bar to its total.
void TPonteTela::Atualizar_Progresso(TControleTela* barra, int feitas, int total, bool incremento)
{
    const TMedicao medicao(medidor, IMedidorFases::TFase::Tela, "Atualizar_Progresso");
    if (desativaProgressBar)
        return;
    auto* b = dynamic_cast<IBarraProgressoTela*>(barra);
    if (!b)
        return;
    if (incremento) {
        b->definirFeitas(b->feitas() + 1);
        return;
    }
    // Done before the new total is set, so -1 uses the old one: on a bar with total 50, the call
    // (-1, 200) leaves 50 done of 200.
    if (feitas != -99)
        b->definirFeitas(feitas == -1 ? b->total() : feitas);
    if (total != -99)
        b->definirTotal(total);
}

void TPonteTela::Avancar_Progresso(TControleTela* barra, int passos)
{
    if (passos <= 0)
        return;
    const TMedicao medicao(medidor, IMedidorFases::TFase::Tela, "Atualizar_Progresso");
    if (desativaProgressBar)
        return;
    if (auto* b = dynamic_cast<IBarraProgressoTela*>(barra))
        b->definirFeitas(b->feitas() + passos);
}

void TPonteTela::Limpar_Lista()
{
    const TMedicao medicao(medidor, IMedidorFases::TFase::Tela, "Limpar_Lista");
    if (auto* l = dynamic_cast<IListaArquivosTela*>(tela.LstArqs))
        l->limpar();
    // Reset even when there is no list control, so that closing a row before a new one is opened
    // does nothing.
    tela.iLst = -1;
    m_itemAberto = false;
}

// The sub-items are positional: the package name goes in here as the first, and the closing
// methods append four more in a fixed order: lines, date, size, outcome.
void TPonteTela::Iniciar_Item_Lista(const QString& arq, const QString& arqZip)
{
    const TMedicao medicao(medidor, IMedidorFases::TFase::Tela, "Iniciar_Item_Lista");
    if (auto* l = dynamic_cast<IListaArquivosTela*>(tela.LstArqs)) {
        tela.iLst = l->adicionarLinha(arq);
        m_itemAberto = true;
        l->definirImagem(tela.iLst, 2);
        l->adicionarSubItem(tela.iLst, arqZip);
        l->mostrarUltima();
    }
    Tela_Label(QStringLiteral("TEXTO"), tela.lblArqAtual,
               QStringLiteral("Gerando o Arquivo \"") + arq + QStringLiteral("\" "));
    Tela_Label(QStringLiteral("TEXTO"), tela.lblRegAtual, QStringLiteral("Iniciando Registro... "));
    Processar_Mensagens();
}

void TPonteTela::Finalizar_Item_Lista(const QString& caminhoArquivo, const QString& tamanho,
                                      int qtdErros, const QString& tipoErro, int linhasContadas)
{
    const TMedicao medicao(medidor, IMedidorFases::TFase::Tela, "Finalizar_Item_Lista");
    auto* l = dynamic_cast<IListaArquivosTela*>(tela.LstArqs);
    if (!l || tela.iLst < 0)
        return;
    m_itemAberto = false;
    // A negative `linhasContadas` means the caller has no count: the lines are then counted from
    // the file, or taken as 0 when it does not exist.
    const int linhas = linhasContadas >= 0            ? linhasContadas
                       : QFileInfo::exists(caminhoArquivo) ? Conta_Linhas(caminhoArquivo)
                                                           : 0;
    const int linha = tela.iLst;
    l->adicionarSubItem(linha, QString::number(linhas));
    l->adicionarSubItem(linha, Regional::DateToStr(Relogio::hoje()));
    l->adicionarSubItem(linha, tamanho + QStringLiteral(" Kb"));
    if (qtdErros > 0) {
        l->adicionarSubItem(linha, QString::number(qtdErros) + QStringLiteral(" REGISTROS COM ERROS!"));
        l->definirImagem(linha, 0);
    } else if (tipoErro != QLatin1String("ADVERTENCIA")) {
        l->adicionarSubItem(linha, QString());
        l->definirImagem(linha, 1);
    } else {
        l->adicionarSubItem(linha, QStringLiteral("COM ADVERTÊNCIA!"));
        l->definirImagem(linha, 4);
    }
    // Comes last because an empty file's image replaces the one chosen above, while the outcome
    // text stays: 0 lines with 2 errors shows "2 REGISTROS COM ERROS!" with image 3.
    if (linhas == 0)
        l->definirImagem(linha, 3);
}

// Closes the row of a file whose generation stopped. A row already finished or interrupted is left
// alone, so calling it again adds no second set of columns.
void TPonteTela::Interromper_Item_Lista()
{
    auto* l = dynamic_cast<IListaArquivosTela*>(tela.LstArqs);
    if (!l || tela.iLst < 0 || !m_itemAberto)
        return;
    m_itemAberto = false;
    const int linha = tela.iLst;
    // The line count and the size are added empty to keep the date and the message in the same
    // columns as in a finished row.
    l->adicionarSubItem(linha, QString());
    l->adicionarSubItem(linha, Regional::DateToStr(Relogio::hoje()));
    l->adicionarSubItem(linha, QString());
    l->adicionarSubItem(linha, QStringLiteral("ARQUIVO NÃO GERADO: GERAÇÃO INTERROMPIDA COM ERROS!"));
    l->definirImagem(linha, 0);
}

void TPonteTela::Processar_Mensagens()
{
    const TMedicao medicao(medidor, IMedidorFases::TFase::Tela, "Processar_Mensagens");
    const qint64 agora = TPonteTela_::msMonotonico();
    // The first call has no earlier time and goes through. After one at 1000 ms, a call at 1020 is
    // dropped and one at 1030 passes.
    if (m_ultimaMensagemMs && agora - *m_ultimaMensagemMs < TPonteTela_::kIntervaloMensagensMs)
        return;
    // Stored before the events run: a handler that calls back here within the interval returns at
    // once instead of nesting another round of events.
    m_ultimaMensagemMs = agora;
    const TMedicao eventos(medidor, IMedidorFases::TFase::Tela, "processEvents");
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

QString TPonteTela::Pasta_Saida(const QString& pasta) const
{
    auto* e = dynamic_cast<IEditTela*>(tela.edPasta);
    QString base = e ? e->texto() : QString();
    // Either separator at the end is accepted, so "saida" and "saida/" both give "saida/X" for
    // "X". An empty base gets no slash, which would turn the relative folder into one at the root.
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')) && !base.endsWith(QLatin1Char('\\')))
        base += QLatin1Char('/');
    return base + pasta;
}

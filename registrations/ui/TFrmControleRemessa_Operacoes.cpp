// The submission-control window's operations that change data: include,
// alter and resend (composing with the marking of processes), save, the
// delivery data, deletion, the legacy control's migration and the previous
// year's import.
#include "registrations/ui/TFrmControleRemessa.h"

#include "controls/ui/TEvDateEdit.h"
#include "core/FuncoesMensagens.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/db/TFDQuery.h"
#include "platform/text/Regional.h"
#include "registrations/TdmProcLic.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace TFrmControleRemessa_Operacoes_ {

const QString TituloPendentes = QStringLiteral("Geração da Remessa - Movimentações de Processos Licitatórios Pendentes");
const QString NaoDefinido = QStringLiteral(" Não definido ");

QString plural(int n) { return n >= 2 ? QStringLiteral("s") : QString(); }

QString contagem(int n, const char* participio)
{
    return QStringLiteral("%1 processo%2 %3%4").arg(n).arg(plural(n), QLatin1String(participio), plural(n));
}

void copiaCor(QLabel* destino, const QLabel* origem)
{
    QPalette p = destino->palette();
    p.setColor(QPalette::WindowText, origem->palette().color(QPalette::WindowText));
    destino->setPalette(p);
}

// The date a date edit holds; null when empty or not a date.
QDate dataDe(const TEvDateEdit* e)
{
    if (e->DateEmpty())
        return QDate();
    return Regional::TryStrToDate(e->DateText()).value_or(QDate());
}

QDate dataCampo(const TField& f)
{
    if (f.IsNull())
        return QDate();
    const QDate d = f.AsDateTime().date();
    return d.isValid() && d > QDate(1899, 12, 30) ? d : QDate();
}

bool algumMarcado(const TFDQuery* ds)
{
    const TField* f = ds && ds->Active() ? ds->FindField(QStringLiteral("MARCADO")) : nullptr;
    if (!f)
        return false;
    for (int i = 0; i < ds->RecordCount(); ++i)
        if (ds->valueAt(i, *f).toString() == QLatin1String("S"))
            return true;
    return false;
}

// The pending processes marked for the submission: what it gains. The
// listed rows come unmarked, so counting them would count each one twice
// once the user marks it.
int pendentesMarcados(const TFDQuery* ds)
{
    const TField* f = ds && ds->Active() ? ds->FindField(QStringLiteral("MARCADO")) : nullptr;
    const TField* op = f ? ds->FindField(QStringLiteral("OPERACIONAL")) : nullptr;
    if (!op)
        return 0;
    int n = 0;
    for (int i = 0; i < ds->RecordCount(); ++i)
        if (ds->valueAt(i, *f).toString() == QLatin1String("S")
            && !ds->valueAt(i, *op).toString().startsWith(QLatin1String("#0")))
            ++n;
    return n;
}

} // namespace TFrmControleRemessa_Operacoes_

// ---------------------------------------------------------------- counters and warnings

void TFrmControleRemessa::SetProcessosAdicionados(int Value)
{
    FProcessosAdicionados = std::max(Value, 0);
    AtualizarContadorProcessos();
}

void TFrmControleRemessa::SetProcessosRemovidos(int Value)
{
    FProcessosRemovidos = std::max(Value, 0);
    AtualizarContadorProcessos();
}

void TFrmControleRemessa::AtualizarContadorProcessos()
{
    using namespace TFrmControleRemessa_Operacoes_;
    const int a = FProcessosAdicionados;
    const int r = FProcessosRemovidos;
    QString texto;
    if (a == 0 && r == 0)
        texto = ModoRetificacao() ? QStringLiteral("Nenhum processo adicionado")
                                  : QStringLiteral("Nenhum processo adicionado e/ou removido");
    else if (r == 0)
        texto = contagem(a, "adicionado");
    else if (a == 0)
        texto = contagem(r, "removido");
    else
        texto = contagem(r, "removido") + QStringLiteral(" e ") + contagem(a, "adicionado");
    LabelContadorProcessos->setText(texto);
    // A new submission's package: none while nothing is marked, else MISC.
    if (FDmProcLic && FDmProcLic->cdsCtrl_Remessa.State() == TDataSetState::dsInsert)
        StaticTextFasePacote->setText(a == 0 ? NaoDefinido : QStringLiteral("MISC"));
}

void TFrmControleRemessa::AdicionarMsgAviso(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return;
    const int altura = PanelCabecalho->height() + 20;
    PanelCabecalho->setFixedHeight(altura);
    // The fields keep their place at the top; the lines grow below them.
    if (auto* l = PanelCabecalho->layout()) {
        QMargins m = l->contentsMargins();
        m.setBottom(4 + altura - FAlturaCabecalho);
        l->setContentsMargins(m);
    }
    auto* img = new QLabel(PanelCabecalho);
    img->setPixmap(ImageListFlagsGrid().at(5));
    img->setAlignment(Qt::AlignCenter);
    img->setAttribute(Qt::WA_TranslucentBackground);
    img->setGeometry(8, altura - 20, 16, 16);
    img->show();
    auto* linha = new QLabel(QLatin1Char(' ') + texto + QLatin1Char(' '), PanelCabecalho);
    linha->setObjectName(QStringLiteral("MsgAviso"));
    linha->setFrameShape(QFrame::Box);
    linha->setAutoFillBackground(true);
    QPalette p = linha->palette();
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
    linha->setPalette(p);
    linha->adjustSize();
    linha->move(8 + 16 + 8, altura - 20);
    linha->show();
    FMsgAvisoControlList.push_back(img);
    FMsgAvisoControlList.push_back(linha);
    FMsgAviso << texto;
}

QStringList TFrmControleRemessa::MensagensAviso() const
{
    return FMsgAviso;
}

void TFrmControleRemessa::limpaAvisos()
{
    for (QWidget* w : FMsgAvisoControlList)
        delete w;
    FMsgAvisoControlList.clear();
    FMsgAviso.clear();
    if (PanelCabecalho) {
        PanelCabecalho->setFixedHeight(FAlturaCabecalho);
        if (auto* l = PanelCabecalho->layout()) {
            QMargins m = l->contentsMargins();
            m.setBottom(4);
            l->setContentsMargins(m);
        }
    }
}

// ---------------------------------------------------------------- composing

bool TFrmControleRemessa::semEntidade()
{
    if (FEntidade > 0)
        return false;
    Mostra_Mensagem(QStringLiteral("Selecione a Entidade declarante da remessa para continuar!"), mtWarning, {mbOK});
    ComboBoxEntidade->setFocus();
    ComboBoxEntidade->showPopup();
    return true;
}

void TFrmControleRemessa::cabecalhoNovaRemessa(const QString& titulo)
{
    using namespace TFrmControleRemessa_Operacoes_;
    FProcessosAdicionados = 0;
    FProcessosRemovidos = 0;
    limpaAvisos();
    LabelTituloDigitacao->setText(titulo);
    EditEntidade->setText(QString::number(FEntidade));
    const QString item = ComboBoxEntidade->currentText();
    const int traco = item.indexOf(QLatin1Char('-'));
    LabelEntidade->setText(traco >= 0 ? item.mid(traco + 1).trimmed() : QString());
    ComboBoxMesReferencia->setCurrentIndex(QDate::currentDate().month() - 1);
    StaticTextFasePacote->setText(QStringLiteral("MISC"));
    StaticTextAmbienteDigitacao->setText(QStringLiteral(" Ambiente: %1 ").arg(FAmbiente));
    copiaCor(StaticTextAmbienteDigitacao, StaticTextAmbiente);
    SetDataPacoteMaisAntiga(QDate());
    mostraTipoReenvio(false);
    EditObservacao->clear();
}

void TFrmControleRemessa::propoeNumeroEAvisos()
{
    TdmProcLic* m = GetDmProcLic();
    m->OpenDataSetCtrl_Remessa(-1);
    m->cdsCtrl_Remessa.Append();
    EditNumero->setText(QString::number(m->ProximoNumeroRemessa(FEntidade, db(), FAmbiente)));
    EditNumero->setEnabled(true);
    if (const std::unique_ptr<QStringList> avisos = m->AnalisarSequenciaFasesInvalidas(FEntidade, db()))
        for (const QString& a : *avisos)
            AdicionarMsgAviso(a);
}

void TFrmControleRemessa::RzBitBtnIncluirClick()
{
    using namespace TFrmControleRemessa_Operacoes_;
    if (semEntidade())
        return;
    cabecalhoNovaRemessa(TituloPendentes);
    propoeNumeroEAvisos();
    TdmProcLic* m = GetDmProcLic();
    try {
        int alterados = 0;
        int adicionados = 0;
        trocaDigitacao(nullptr);
        trocaDigitacao(
            m->GetCdsDigitacaoProcesso(alterados, adicionados, FEntidade, db(), FAmbiente, true, -1, QString(), -1, false));
        SetProcessosAdicionados(pendentesMarcados(FDigitacaoProcesso.get()));
        SetProcessosRemovidos(alterados);
        AlterarAbaDigitacao();
        if (FProcessosAdicionados > 0)
            AtualizarDataPacoteMaisAntiga();
    } catch (const Exception& e) {
        // Nothing was composed: the new record goes.
        m->cdsCtrl_Remessa.Cancel();
        limpaAvisos();
        Mostra_Mensagem(QStringLiteral("Consulta processo(s) retornou o erro: \"%1\".").arg(e.Message()), mtError, {mbOK});
    }
}

void TFrmControleRemessa::RzBitBtnAlterarClick()
{
    using namespace TFrmControleRemessa_Operacoes_;
    if (!lista())
        return;
    if (!listaComLinhas()) {
        Mostra_Mensagem(QStringLiteral("Nenhuma Remessa selecionada para alteração!"), mtWarning, {mbOK});
        return;
    }
    if (semEntidade())
        return;
    TClientDataSet& l = *lista();
    TdmProcLic* m = GetDmProcLic();
    FProcessosAdicionados = 0;
    FProcessosRemovidos = 0;
    limpaAvisos();
    LabelTituloDigitacao->setText(TituloPendentes);
    EditEntidade->setText(l.FieldByName(QStringLiteral("EMPRESA")).AsString());
    LabelEntidade->setText(QStringLiteral("%1 (%2)").arg(l.FieldByName(QStringLiteral("DECLARANTE_RAZAO")).AsString(),
                                                         l.FieldByName(QStringLiteral("DECLARANTE_CNPJ")).AsString()));
    const QDate ref = l.FieldByName(QStringLiteral("DT_REFERENCIA")).AsDate();
    ComboBoxMesReferencia->setCurrentIndex(ref.isValid() ? ref.month() - 1 : -1);
    EditNumero->setText(l.FieldByName(QStringLiteral("NUMERO")).AsString());
    EditNumero->setEnabled(true);
    const QString pacote = l.FieldByName(QStringLiteral("PACOTE")).AsString();
    StaticTextFasePacote->setText(QLatin1Char(' ') + pacote + QLatin1Char(' '));
    const QString ambiente = l.FieldByName(QStringLiteral("AMBIENTE")).AsString();
    StaticTextAmbienteDigitacao->setText(QStringLiteral(" Ambiente: %1 ").arg(ambiente));
    {
        QPalette p = StaticTextAmbienteDigitacao->palette();
        p.setColor(QPalette::WindowText,
                   ambiente.toUpper() == QLatin1String("TESTE") ? QColor(255, 0, 0) : QColor(0, 128, 0));
        StaticTextAmbienteDigitacao->setPalette(p);
    }
    mostraTipoReenvio(false);
    EditObservacao->setText(l.FieldByName(QStringLiteral("OBSERVACOES")).AsString());

    const qint64 pk = l.FieldByName(QStringLiteral("PK_GAVRO_CTRL_REMESSA")).AsLargeInt();
    m->OpenDataSetCtrl_Remessa(pk);
    TClientDataSet& rem = m->cdsCtrl_Remessa;
    rem.Edit();
    try {
        const int empresa = rem.FieldByName(QStringLiteral("EMPRESA")).AsInteger();
        const int base = rem.FieldByName(QStringLiteral("DB")).AsInteger();
        const QString amb = rem.FieldByName(QStringLiteral("AMBIENTE")).AsString();
        int alterados = 0;
        int adicionados = 0;
        trocaDigitacao(nullptr);
        if (rem.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("Em Migração")) {
            trocaDigitacao(m->GetCdsDigitacaoProcesso(alterados, adicionados, empresa, base, amb, false, -1, pacote,
                                                      rem.FieldByName(QStringLiteral("NUMERO")).AsInteger(), false));
            SetProcessosAdicionados(FDigitacaoProcesso->RecordCount());
            SetProcessosRemovidos(0);
        } else {
            trocaDigitacao(
                m->GetCdsDigitacaoProcesso(alterados, adicionados, empresa, base, amb, true, pk, pacote, -1, false));
            SetProcessosAdicionados(pendentesMarcados(FDigitacaoProcesso.get()));
            SetProcessosRemovidos(alterados);
        }
        AtualizarDataPacoteMaisAntiga();
        AlterarAbaDigitacao();
    } catch (const Exception& e) {
        rem.Cancel();
        Mostra_Mensagem(QStringLiteral("Consulta processo(s) retornou o erro: \"%1\".").arg(e.Message()), mtError, {mbOK});
    }
}

void TFrmControleRemessa::RzBitBtnReenviarRemessaClick()
{
    if (!listaComLinhas()) {
        Mostra_Mensagem(QStringLiteral("Nenhuma Remessa selecionada para reenvio!"), mtWarning, {mbOK});
        return;
    }
    if (semEntidade())
        return;
    TClientDataSet& l = *lista();
    FPkRemessaReenvio = l.FieldByName(QStringLiteral("PK_GAVRO_CTRL_REMESSA")).AsLargeInt();
    const int numeroRetificado = l.FieldByName(QStringLiteral("NUMERO")).AsInteger();
    cabecalhoNovaRemessa(QStringLiteral("Geração da Remessa - Movimentações de Processos Licitatórios p/Reenvio"));
    mostraTipoReenvio(true);
    EditObservacao->setText(QStringLiteral("Retificação gerada à partir remessa %1").arg(numeroRetificado));
    propoeNumeroEAvisos();
    TdmProcLic* m = GetDmProcLic();
    try {
        int alterados = 0;
        int adicionados = 0;
        trocaDigitacao(nullptr);
        trocaDigitacao(m->GetCdsDigitacaoProcesso(alterados, adicionados, FEntidade, db(), FAmbiente, false,
                                                  FPkRemessaReenvio, QString(), -1, true));
        SetProcessosAdicionados(adicionados);
        SetProcessosRemovidos(alterados);
        AlterarAbaDigitacao();
        AtualizarDataPacoteMaisAntiga();
    } catch (const Exception& e) {
        m->cdsCtrl_Remessa.Cancel();
        limpaAvisos();
        mostraTipoReenvio(false);
        Mostra_Mensagem(QStringLiteral("Consulta processo(s) retornou o erro: \"%1\".").arg(e.Message()), mtError, {mbOK});
    }
}

void TFrmControleRemessa::MarcarProcessoAtual()
{
    TFDQuery* ds = FDigitacaoProcesso.get();
    // Marks are the composing page's; a viewed submission only shows them.
    if (!ds || !ds->Active() || ds->IsEmpty() || !EmEdicao())
        return;
    if (ds->FieldByName(QStringLiteral("EDITAVEL")).AsString() != QLatin1String("S"))
        return;
    ds->Edit();
    TField& marcado = ds->FieldByName(QStringLiteral("MARCADO"));
    const bool marca = marcado.AsString() != QLatin1String("S");
    marcado.setAsString(marca ? QStringLiteral("S") : QStringLiteral("N"));
    ds->Post();
    if (ds->FieldByName(QStringLiteral("OPERACIONAL")).AsString().startsWith(QLatin1String("#0"))) {
        if (ModoRetificacao())
            SetProcessosAdicionados(FProcessosAdicionados + (marca ? 1 : -1));
        else
            SetProcessosRemovidos(FProcessosRemovidos + (marca ? -1 : 1));
    } else {
        SetProcessosAdicionados(FProcessosAdicionados + (marca ? 1 : -1));
    }
    AtualizarDataPacoteMaisAntiga();
}

void TFrmControleRemessa::DBGridProcessosEscape()
{
    const bool comLinhas = FDigitacaoProcesso && FDigitacaoProcesso->Active() && !FDigitacaoProcesso->IsEmpty();
    if (EmEdicao() && comLinhas && FProcessosAdicionados > 0) {
        if (Pergunta(QStringLiteral("Deseja cancelar a digitação da remessa?"), mtConfirmation, mbYesNo, mbNo) != mrYes)
            return;
    }
    BtnCancelClick();
}

void TFrmControleRemessa::RzBitBtnGravarClick()
{
    using namespace TFrmControleRemessa_Operacoes_;
    TdmProcLic* m = GetDmProcLic();
    TClientDataSet& rem = m->cdsCtrl_Remessa;
    const bool nova = rem.State() == TDataSetState::dsInsert;
    // A new submission goes out with the processes marked in it; the
    // counters alone may count listed rows that nobody marked.
    if (nova && ((FProcessosAdicionados == 0 && FProcessosRemovidos == 0) || !algumMarcado(FDigitacaoProcesso.get()))) {
        Mostra_Mensagem(QStringLiteral("Nenhum processo selecionado para gravação da remessa!"), mtError, {mbOK});
        return;
    }
    bool numeroOk = false;
    const int numero = EditNumero->text().trimmed().toInt(&numeroOk);
    if (!numeroOk || numero <= 0) {
        Mostra_Mensagem(QStringLiteral("Nº da Remessa inválido ou não informado!"), mtError, {mbOK});
        return;
    }
    // The deadline is computed from the oldest marked package date; the
    // header's caption only shows it.
    const QDate prazo = FDataPacoteMaisAntiga.isValid() ? TdmProcLic::CalcularPrazoEntregaEstimado(FDataPacoteMaisAntiga)
                                                        : QDate();
    if (!prazo.isValid()) {
        Mostra_Mensagem(QStringLiteral("Prazo final p/envio não definido: nenhum processo marcado tem data de pacote! "
                                       "Verifique a data de pacote do(s) processo(s) marcado(s)."),
                        mtError, {mbOK});
        return;
    }
    if (rem.State() == TDataSetState::dsBrowse && !rem.IsEmpty())
        rem.Edit();
    if (EmEdicao()) {
        if (rem.State() == TDataSetState::dsInsert) {
            const QString rotulo = LabelEntidade->text();
            const int parentese = rotulo.lastIndexOf(QLatin1Char('('));
            const QString cnpj = parentese >= 0 ? rotulo.mid(parentese + 1).left(20).remove(QLatin1Char(')')).trimmed()
                                                : QString();
            const QString razao = (parentese >= 0 ? rotulo.left(parentese) : rotulo).trimmed();
            rem.FieldByName(QStringLiteral("PK_GAVRO_CTRL_REMESSA")).setAsLargeInt(-1);
            rem.FieldByName(QStringLiteral("DB")).setAsInteger(db());
            rem.FieldByName(QStringLiteral("EMPRESA")).setAsInteger(EditEntidade->text().trimmed().toInt());
            rem.FieldByName(QStringLiteral("DECLARANTE_CNPJ")).setAsString(cnpj);
            rem.FieldByName(QStringLiteral("DECLARANTE_RAZAO")).setAsString(razao);
            rem.FieldByName(QStringLiteral("AMBIENTE")).setAsString(FAmbiente);
        }
        rem.FieldByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("Digitada"));
        rem.FieldByName(QStringLiteral("NUMERO")).setAsInteger(numero);
        const int mes = std::max(ComboBoxMesReferencia->currentIndex(), 0) + 1;
        rem.FieldByName(QStringLiteral("DT_REFERENCIA")).setAsDate(QDate(exercicio(), mes, 1));
        rem.FieldByName(QStringLiteral("PRAZO_ENVIO")).setAsDate(prazo);
        const QString pacote = StaticTextFasePacote->text().trimmed();
        if (pacote.isEmpty())
            rem.FieldByName(QStringLiteral("PACOTE")).Clear();
        else
            rem.FieldByName(QStringLiteral("PACOTE")).setAsString(pacote);
        const QString obs = EditObservacao->text().trimmed().left(100);
        if (obs.isEmpty())
            rem.FieldByName(QStringLiteral("OBSERVACOES")).Clear();
        else
            rem.FieldByName(QStringLiteral("OBSERVACOES")).setAsString(obs);
    }
    const bool retificacao = ModoRetificacao();
    const QString tipo = retificacao ? ComboBoxTipoReenvio->currentText() : QString();
    const qint64 modificada = retificacao ? FPkRemessaReenvio : -1;
    if (!m->GravarRemessa(FDigitacaoProcesso.get(), modificada, tipo))
        return;
    const bool criada = FCriada;
    FCriada = false;
    ComboBoxPeriodoInicial->setCurrentIndex(0);
    ComboBoxPeriodoFinal->setCurrentIndex(0);
    FCriada = criada;
    FIndicePeriodoInicial = 0;
    FIndicePeriodoFinal = 0;
    FPkRemessaReenvio = -1;
    FiltrarRemessas();
    moveParaNumero(numero);
    AlternarAbaVisualizacao();
}

// ---------------------------------------------------------------- delivery

void TFrmControleRemessa::preencheConfirmacao()
{
    const TClientDataSet& r = FDmProcLic->cdsCtrl_Remessa;
    auto texto = [&](const char* campo) { return r.FieldByName(QLatin1String(campo)).AsString(); };
    auto dia = [&](const char* campo) {
        const QDate d = TFrmControleRemessa_Operacoes_::dataCampo(r.FieldByName(QLatin1String(campo)));
        return d.isValid() ? Regional::DateToStr(d) : QString();
    };
    edtEmpresa->setText(texto("EMPRESA"));
    edtAmbiente->setText(texto("AMBIENTE"));
    edtNumero->setText(texto("NUMERO"));
    const QDate ref = r.FieldByName(QStringLiteral("DT_REFERENCIA")).AsDate();
    edtPeriodo->setText(ref.isValid() ? ref.toString(QStringLiteral("yyyy-MM")) : QString());
    edtPrazoEnvio->setText(dia("PRAZO_ENVIO"));
    edtStatusEnvio->setText(texto("STATUS_ENVIO"));
    edtSituacao->setText(texto("SITUACAO"));
    edtDtInclusao->setText(dia("DT_INCLUSAO"));
    edtDtAlteracao->setText(dia("DT_ALTERACAO"));
    edtRemessaRef->setText(texto("REMESSA_REF"));
    edtDeclaranteCnpj->setText(texto("DECLARANTE_CNPJ"));
    edtDeclaranteRazao->setText(texto("DECLARANTE_RAZAO"));
    edtCodigoRemessa->setText(texto("CODIGO_REMESSA"));
    edtNumProtocolo->setText(texto("NUM_PROTOCOLO"));
    edtDtEnvio->setDateText(dia("DT_ENVIO"));
    edtChaveVerificacao->setText(texto("CHAVE_VERIFICACAO"));
    edtObservacoes->setText(texto("OBSERVACOES"));
}

void TFrmControleRemessa::RzBitBtnConfirmarEnvioClick()
{
    if (!listaComLinhas())
        return;
    TdmProcLic* m = GetDmProcLic();
    lblSituacaoAnterior->clear();
    m->OpenDataSetCtrl_Remessa(lista()->FieldByName(QStringLiteral("PK_GAVRO_CTRL_REMESSA")).AsLargeInt());
    if (m->cdsCtrl_Remessa.IsEmpty())
        return;
    m->cdsCtrl_Remessa.Edit();
    preencheConfirmacao();
    AlterarAbaConfirmacao();
    edtDtEnvio->setFocus();
}

void TFrmControleRemessa::edtDtEnvioExit()
{
    using namespace TFrmControleRemessa_Operacoes_;
    if (!FDmProcLic || !EmEdicao() || PageControlPrinc->currentWidget() != TabSheetConfirmacao)
        return;
    TClientDataSet& r = FDmProcLic->cdsCtrl_Remessa;
    TField& envio = r.FieldByName(QStringLiteral("DT_ENVIO"));
    const QDate nova = dataDe(edtDtEnvio);
    if (nova == dataCampo(envio))
        return;
    TField& situacao = r.FieldByName(QStringLiteral("SITUACAO"));
    if (nova.isValid()) {
        const QString anterior = situacao.AsString();
        envio.setAsDateTime(QDateTime(nova, QTime(0, 0)));
        r.FieldByName(QStringLiteral("STATUS_ENVIO")).setAsString(QStringLiteral("SUCESSO"));
        situacao.setAsString(QStringLiteral("Enviada"));
        lblSituacaoAnterior->setText(anterior);
    } else {
        envio.Clear();
        r.FieldByName(QStringLiteral("STATUS_ENVIO")).Clear();
        situacao.setAsString(QStringLiteral("Digitada"));
        lblSituacaoAnterior->clear();
    }
    edtStatusEnvio->setText(r.FieldByName(QStringLiteral("STATUS_ENVIO")).AsString());
    edtSituacao->setText(situacao.AsString());
}

void TFrmControleRemessa::gravaCamposConfirmacao()
{
    TClientDataSet& r = FDmProcLic->cdsCtrl_Remessa;
    const std::pair<const char*, QLineEdit*> campos[] = {{"CODIGO_REMESSA", edtCodigoRemessa},
                                                         {"NUM_PROTOCOLO", edtNumProtocolo},
                                                         {"CHAVE_VERIFICACAO", edtChaveVerificacao},
                                                         {"OBSERVACOES", edtObservacoes}};
    for (const auto& [campo, edit] : campos) {
        TField& f = r.FieldByName(QLatin1String(campo));
        if (edit->text() == f.AsString())
            continue;
        if (edit->text().isEmpty())
            f.Clear();
        else
            f.setAsString(edit->text());
    }
}

void TFrmControleRemessa::RzBitBtnConfirmarClick()
{
    if (!FDmProcLic || FDmProcLic->cdsCtrl_Remessa.State() != TDataSetState::dsEdit)
        return;
    edtDtEnvioExit();
    gravaCamposConfirmacao();
    const int numero = FDmProcLic->cdsCtrl_Remessa.FieldByName(QStringLiteral("NUMERO")).AsInteger();
    if (!FDmProcLic->GravarRemessa(nullptr, -1, QString()))
        return;
    FiltrarRemessas();
    moveParaNumero(numero);
    AlternarAbaVisualizacao();
}

void TFrmControleRemessa::RzBitBtnCancConfirmacaoClick()
{
    if (FDmProcLic && EmEdicao())
        FDmProcLic->cdsCtrl_Remessa.Cancel();
    lblSituacaoAnterior->clear();
    AlternarAbaVisualizacao();
}

// ---------------------------------------------------------------- delete, migrate, import

void TFrmControleRemessa::RzBitBtnExcluirClick()
{
    if (!lista())
        return;
    if (!listaComLinhas()) {
        Mostra_Mensagem(QStringLiteral("Nenhuma Remessa selecionada para exclusão!"), mtWarning, {mbOK});
        return;
    }
    TClientDataSet& l = *lista();
    TdmProcLic* m = GetDmProcLic();
    QString msg;
    if (!m->ValidarExclusaoRemessa(msg, l.FieldByName(QStringLiteral("EMPRESA")).AsInteger(),
                                   l.FieldByName(QStringLiteral("DB")).AsInteger(),
                                   l.FieldByName(QStringLiteral("NUMERO")).AsInteger(),
                                   l.FieldByName(QStringLiteral("AMBIENTE")).AsString(),
                                   l.FieldByName(QStringLiteral("REMESSA_REF")).AsInteger())) {
        Mostra_Mensagem(msg, mtError, {mbOK});
        return;
    }
    if (m->ExcluirRemessa(l.FieldByName(QStringLiteral("PK_GAVRO_CTRL_REMESSA")).AsLargeInt()))
        FiltrarRemessas();
}

void TFrmControleRemessa::RzBitBtnMigrarClick()
{
    TdmProcLic* m = GetDmProcLic();
    TDataSet& legado = m->GetDataSetRemessasMigrarControleEdital(FAmbiente, true);
    const int n = legado.Active() ? legado.RecordCount() : 0;
    m->QLocaliza.Close();
    if (n == 0) {
        Mostra_Mensagem(QStringLiteral("Nenhuma remessa do Controle Edital encontrada para migração!<hr><p><em><b>NOTA</b>: "
                                       "lembrando que só serão migradas os números de remessa que existam no Controle "
                                       "Edital e que não existam aqui.</em></p>"),
                        mtWarning, {mbOK});
        return;
    }
    const QString ambiente = StaticTextAmbiente->text().trimmed() + Quebra_Linha() + Quebra_Linha();
    if (Pergunta(QStringLiteral("%1Deseja continuar com a migração de %2 remessa(s) do Controle Edital ?").arg(ambiente).arg(n),
                 mtConfirmation, mbYesNo, mbYes)
        != mrYes)
        return;
    int migradas = 0;
    if (!m->MigrarRemessasControleEdital(migradas, FAmbiente, true))
        return;
    FiltrarRemessas();
    Mostra_Mensagem(QStringLiteral("%1 remessa(s) migrada(s) com sucesso!").arg(migradas), mtInformation, {mbOK});
    TDataSet& resta = m->GetDataSetRemessasMigrarControleEdital(FAmbiente, false);
    RzBitBtnMigrar->setVisible(resta.Active() && !resta.IsEmpty());
    m->QLocaliza.Close();
}

void TFrmControleRemessa::BtnImportarExercAntClick()
{
    if (!BtnImportarExercAnt->isVisibleTo(TabSheetControle))
        return;
    const int ano = exercicio();
    const int anterior = ano - 1;
    if (Pergunta(QStringLiteral("Continuar com a Importação de registros do exercício anterior (%1) para %2 ?")
                     .arg(anterior)
                     .arg(ano),
                 mtConfirmation, mbYesNo, mbYes)
        != mrYes)
        return;
    QString erro;
    const int importadas = GetDmProcLic()->ImportarControleRemessaExercicioAnterior(anterior, erro);
    if (!erro.trimmed().isEmpty())
        Mostra_Mensagem(QStringLiteral("Falha na importação exercício anterior!<br>Erro: \"") + erro + QStringLiteral("\"."),
                        mtError, {mbOK});
    if (importadas >= 1) {
        BtnImportarExercAnt->setVisible(false);
        Mostra_Mensagem(QStringLiteral("Remessa(s) importada(s) com sucesso!"), mtInformation, {mbOK});
        FiltrarRemessas();
    }
}

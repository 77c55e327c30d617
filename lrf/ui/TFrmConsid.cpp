#include "lrf/ui/TFrmConsid.h"

#include "controls/TDataSource.h"
#include "core/ui/FuncoesControles.h"
#include "core/FuncoesMensagens.h"
#include "core/ui/TAplicacao.h"
#include "core/TDM.h"
#include "lrf/TdmConsid.h"
#include "controls/ui/TDBComboBox.h"
#include "controls/ui/TDBEdit.h"
#include "controls/ui/TDBMemo.h"
#include "lrf/ui/MolduraLRF.h"
#include "lrf/ui/TDesenhoZebraLRF.h"
#include "platform/dataset/TDataSetModel.h"
#include "platform/dataset/TField.h"
#include "platform/ui/IDialogService.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace TFrmConsid_ {

// The grid's columns and their titles; the other fields stay out of it.
const std::pair<const char*, const char*> kColunas[] = {
    {"MES_REMESSA", "Mês de Envio"},     {"ANO_REMESSA", "Ano de Envio"}, {"MES_CONSID", "Mês Referência"},
    {"ANO_CONSID", "Ano Referência"},    {"MODULO", "Módulo"},            {"ARQUIVO", "Arquivo"},
};

// Only backspace, Enter, "/" and the digits reach the edit.
bool teclaAceita(const QKeyEvent& tecla)
{
    switch (tecla.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
        return true;
    default:
        break;
    }
    const QString t = tecla.text();
    return t.size() == 1 && (t[0] == u'/' || (t[0] >= u'0' && t[0] <= u'9'));
}

} // namespace TFrmConsid_

TFrmConsid::TFrmConsid(QWidget* parent) : TForm(parent)
{
    montaTela();
}

TFrmConsid::~TFrmConsid()
{
    m_grade->setModel(nullptr);
    delete m_modelo;
    m_fonte->setDataSet(nullptr);
}

void TFrmConsid::montaTela()
{
    setObjectName(QStringLiteral("FrmConsid"));
    setWindowTitle(QStringLiteral("Considerações"));
    resize(860, 600);
    m_fonte = new TDataSource(this);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(MolduraLRF::Titulo(this, QStringLiteral("  Considerações para envio ao SICOM (Arquivo CONSID)")));
    const MolduraLRF::TPaginasCadastro paginas = MolduraLRF::PaginasCadastro(this, raiz);
    m_paginas = paginas.paginas;
    m_configurar = paginas.configurar;
    m_visualizar = paginas.visualizar;

    // Configurar.
    auto* conf = new QVBoxLayout(m_configurar);
    const auto grupoRemessa = [&](const QString& titulo, TDBComboBox*& mes, const char* nomeMes, TDBEdit*& ano,
                                  const char* nomeAno) {
        auto* g = new QGroupBox(titulo, m_configurar);
        auto* l = new QHBoxLayout(g);
        l->addWidget(new QLabel(QStringLiteral("Mês:"), g));
        mes = new TDBComboBox(g);
        mes->setObjectName(QString::fromLatin1(nomeMes));
        mes->setItens(TdmConsid::LegendasMes(), TdmConsid::ValoresMes());
        mes->setMinimumWidth(160);
        l->addWidget(mes);
        l->addSpacing(16);
        l->addWidget(new QLabel(QStringLiteral("Ano:"), g));
        ano = new TDBEdit(g);
        ano->setObjectName(QString::fromLatin1(nomeAno));
        ano->setMaxLength(4);
        ano->setFixedWidth(60);
        ano->installEventFilter(this);
        l->addWidget(ano);
        l->addStretch(1);
        conf->addWidget(g);
    };
    grupoRemessa(QStringLiteral("Remessa em que será enviado o arquivo CONSID - Considerações"), cbMesRemessa,
                 "cbMesRemessa", edAnoRemessa, "edAnoRemessa");
    grupoRemessa(QStringLiteral("Remessa a que se referem as considerações informadas"), cbMesConsid, "cbMesConsid",
                 edAnoConsid, "edAnoConsid");

    auto* linhas = new QGridLayout();
    linhas->addWidget(new QLabel(QStringLiteral("Módulo:"), m_configurar), 0, 0);
    cbModulo = new TDBComboBox(m_configurar);
    cbModulo->setObjectName(QStringLiteral("cbModulo"));
    cbModulo->setItens(TdmConsid::LegendasModulo(), TdmConsid::CodigosModulo());
    linhas->addWidget(cbModulo, 0, 1, 1, 3);
    linhas->addWidget(new QLabel(QStringLiteral("Arquivo:"), m_configurar), 1, 0);
    cbArquivo = new TDBComboBox(m_configurar);
    cbArquivo->setObjectName(QStringLiteral("cbArquivo"));
    linhas->addWidget(cbArquivo, 1, 1, 1, 3);
    lbEntidade = new QLabel(QStringLiteral("Entidade:"), m_configurar);
    linhas->addWidget(lbEntidade, 2, 0);
    edtentidade = new TDBEdit(m_configurar);
    edtentidade->setObjectName(QStringLiteral("edtentidade"));
    edtentidade->setFixedWidth(60);
    edtentidade->installEventFilter(this);
    linhas->addWidget(edtentidade, 2, 1);
    lbProcLic = new QLabel(QStringLiteral("Proc. Licitatório:"), m_configurar);
    linhas->addWidget(lbProcLic, 2, 2);
    edtproclic = new TDBEdit(m_configurar);
    edtproclic->setObjectName(QStringLiteral("edtproclic"));
    edtproclic->setMaxLength(9);
    edtproclic->setFixedWidth(100);
    edtproclic->installEventFilter(this);
    linhas->addWidget(edtproclic, 2, 3);
    linhas->setColumnStretch(4, 1);
    conf->addLayout(linhas);
    conf->addWidget(new QLabel(QStringLiteral("Considerações ou informações complementares:"), m_configurar));
    memoConsid = new TDBMemo(m_configurar);
    memoConsid->setObjectName(QStringLiteral("memoConsid"));
    conf->addWidget(memoConsid, 1);

    // Visualizar.
    auto* vis = new QVBoxLayout(m_visualizar);
    m_grade = new QTableView(m_visualizar);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    m_grade->setItemDelegate(
        new TDesenhoZebraLRF(m_grade, [this] { return m_modelo ? m_modelo->currentRow() : -1; }));
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->verticalHeader()->setVisible(false);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    vis->addWidget(m_grade);

    const MolduraLRF::TBotoesCadastro botoes = MolduraLRF::BotoesCadastro(this, raiz);
    BtnIncluir = botoes.incluir;
    BtnAlterar = botoes.alterar;
    BtnExcluir = botoes.excluir;
    BtnOk = botoes.ok;
    BtnCancel = botoes.cancelar;
    BtnSair = botoes.sair;

    for (TDBComboBox* c : {cbMesRemessa, cbMesConsid, cbModulo, cbArquivo})
        c->setDataSource(m_fonte);
    for (TDBEdit* e : {edAnoRemessa, edAnoConsid, edtentidade, edtproclic})
        e->setDataSource(m_fonte);
    memoConsid->setDataSource(m_fonte);
    cbMesRemessa->setDataField(QStringLiteral("MES_REMESSA"));
    edAnoRemessa->setDataField(QStringLiteral("ANO_REMESSA"));
    cbMesConsid->setDataField(QStringLiteral("MES_CONSID"));
    edAnoConsid->setDataField(QStringLiteral("ANO_CONSID"));
    cbModulo->setDataField(QStringLiteral("MODULO"));
    cbArquivo->setDataField(QStringLiteral("ARQUIVO"));
    edtentidade->setDataField(QStringLiteral("ENTIDADE"));
    edtproclic->setDataField(QStringLiteral("PROCLIC"));
    memoConsid->setDataField(QStringLiteral("CONSIDERACOES"));

    connect(BtnIncluir, &QPushButton::clicked, this, &TFrmConsid::BtnIncluirClick);
    connect(BtnAlterar, &QPushButton::clicked, this, &TFrmConsid::BtnAlterarClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TFrmConsid::BtnExcluirClick);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmConsid::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmConsid::BtnCancelClick);
    connect(BtnSair, &QPushButton::clicked, this, &TFrmConsid::BtnSairClick);
    connect(cbModulo, &TDBComboBox::escolhido, this, [this] { preencheComboArquivo(); });
    connect(m_grade, &QTableView::doubleClicked, this, [this] { BtnAlterarClick(); });
    connect(m_grade, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (_dmConsid && i.isValid())
            _dmConsid->cdsConsid.setRecNo(i.row() + 1);
        preencheComboArquivo();
    });
    connect(m_grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (!m_modelo || !_dmConsid)
            return;
        if (TField* f = m_modelo->fieldAt(coluna))
            Ordena_CDS(&_dmConsid->cdsConsid, f->FieldName());
    });
}

void TFrmConsid::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!m_iniciado) {
        m_iniciado = true;
        FormShow();
    }
}

void TFrmConsid::FormShow()
{
    _dmConsid = std::make_unique<TdmConsid>();
    m_fonte->setDataSet(&_dmConsid->cdsConsid);
    m_modelo = new TDataSetModel(&_dmConsid->cdsConsid);
    m_grade->setModel(m_modelo);
    // A reading of the list lays the columns out again.
    connect(m_modelo, &QAbstractItemModel::modelReset, m_grade, [this] { Titulos_Inteiros(m_grade); });
    connect(m_modelo, &TDataSetModel::currentRowChanged, this, [this](int linha) {
        if (linha >= 0)
            m_grade->setCurrentIndex(m_modelo->index(linha, 0));
        m_grade->viewport()->update();
    });
    if (!DM->CdsCliente.Active())
        DM->CdsCliente.Open();
    ano = DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed().toInt();
    estadoNavegacao();
    m_paginas->setCurrentWidget(m_visualizar);
    _dmConsid->carregaXML();
    ajustaCampos();
    preencheComboArquivo();
}

void TFrmConsid::ajustaCampos()
{
    TClientDataSet& cds = _dmConsid->cdsConsid;
    for (int i = 0; i < cds.Fields().Count(); ++i)
        cds.Fields()[i].setVisible(false);
    int posicao = 0;
    for (const auto& [campo, titulo] : TFrmConsid_::kColunas) {
        TField& f = cds.FieldByName(QString::fromLatin1(campo));
        f.setDisplayLabel(QString::fromUtf8(titulo));
        f.setVisible(true);
        f.setIndex(posicao++);
    }
    Titulos_Inteiros(m_grade);
}

void TFrmConsid::estadoNavegacao()
{
    Desabilita_Campos(this);
}

void TFrmConsid::estadoEdicao()
{
    Habilita_Campos(this);
}

void TFrmConsid::preencheComboArquivo()
{
    const QString modulo = cbModulo->valorAtual();
    cbArquivo->setItens(TdmConsid::ArquivosDoModulo(modulo, ano));
    const bool processo = TdmConsid::MostraProcesso(modulo, ano);
    for (QWidget* w : std::initializer_list<QWidget*>{lbEntidade, edtentidade, lbProcLic, edtproclic})
        w->setVisible(processo);
}

void TFrmConsid::BtnIncluirClick()
{
    _dmConsid->incluir();
    estadoEdicao();
    m_paginas->setCurrentWidget(m_configurar);
    preencheComboArquivo();
}

void TFrmConsid::BtnAlterarClick()
{
    if (_dmConsid->cdsConsid.RecNo() < 1) {
        DialogService().MessageDlg(QStringLiteral("Não há nenhum registro selecionado!"), mtCustom, {mbOK});
        return;
    }
    _dmConsid->alterar();
    estadoEdicao();
    m_paginas->setCurrentWidget(m_configurar);
    preencheComboArquivo();
}

void TFrmConsid::BtnExcluirClick()
{
    _dmConsid->excluir();
    ajustaCampos();
    preencheComboArquivo();
}

void TFrmConsid::BtnOkClick()
{
    if (_dmConsid->salvar()) {
        estadoNavegacao();
        m_paginas->setCurrentWidget(m_visualizar);
        return;
    }
    if (QWidget* w = findChild<QWidget*>(_dmConsid->ComponenteFocus); w && w->isEnabled() && w->isVisibleTo(this))
        w->setFocus(Qt::OtherFocusReason);
}

void TFrmConsid::BtnCancelClick()
{
    const TDataSetState estado = _dmConsid->cdsConsid.State();
    if (estado != TDataSetState::dsInsert && estado != TDataSetState::dsEdit)
        return;
    if (DialogService().MessageBox(QStringLiteral("Deseja realmente cancelar a digitação sem salvar?"),
                                   QStringLiteral("Deseja Cancelar?"), MessageBoxIcon::Question,
                                   MessageBoxButtons::YesNo)
        != IDYES)
        return;
    _dmConsid->cdsConsid.Cancel();
    _dmConsid->carregaXML();
    ajustaCampos();
    preencheComboArquivo();
    estadoNavegacao();
}

void TFrmConsid::BtnSairClick()
{
    close();
}

void TFrmConsid::closeEvent(QCloseEvent* event)
{
    // The grid and the controls let go of the datasets before the module goes.
    m_grade->setModel(nullptr);
    delete m_modelo;
    m_modelo = nullptr;
    m_fonte->setDataSet(nullptr);
    _dmConsid.reset();
    TForm::closeEvent(event);
}

void TFrmConsid::edtproclicExit()
{
    if (!_dmConsid)
        return;
    const TDataSetState estado = _dmConsid->cdsConsid.State();
    if (estado != TDataSetState::dsInsert && estado != TDataSetState::dsEdit)
        return;
    if (!DM->CdsCliente.Active())
        DM->CdsCliente.Open();
    const QString exercicio = DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed();
    try {
        const QString normal = TdmConsid::NormalizaProcesso(edtproclic->text(), exercicio);
        if (normal != edtproclic->text())
            edtproclic->setText(normal);
        edtproclic->DataLink().UpdateRecord();
    } catch (...) {
        // The text stays as typed; the error handler tells why.
        TAplicacao::TrataExcecao(this, std::current_exception());
    }
}

bool TFrmConsid::eventFilter(QObject* objeto, QEvent* evento)
{
    const bool edicao = objeto == edAnoRemessa || objeto == edAnoConsid || objeto == edtentidade
                        || objeto == edtproclic;
    if (edicao && evento->type() == QEvent::KeyPress
        && !TFrmConsid_::teclaAceita(*static_cast<QKeyEvent*>(evento)))
        return true;
    if ((objeto == edtproclic || objeto == edtentidade) && evento->type() == QEvent::FocusOut)
        edtproclicExit();
    return TForm::eventFilter(objeto, evento);
}

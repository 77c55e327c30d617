#include "registrations/ui/TFrmFaseLicitacao.h"
#include "registrations/ui/AcaoJanela.h"

#include "controls/ui/TDBComboBox.h"
#include "controls/ui/TDBEdit.h"
#include "controls/TDataSource.h"
#include "controls/ui/TEvDBDateEdit.h"
#include "core/ui/FuncoesControles.h"
#include "core/FuncoesTexto.h"
#include "core/ui/TAplicacao.h"
#include "core/TDM.h"
#include "core/ui/TFrmPesquisar.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/IDialogService.h"
#include "registrations/ui/TGradeCadastro.h"
#include "registrations/GravacaoCadastro.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace TFrmFaseLicitacao_ {

const QString kAtencao = QStringLiteral("Atenção");

TColunaGrade coluna(const char* campo, const char* titulo, int largura = 0)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Largura = largura;
    return c;
}

QPushButton* botao(const char* nome, const char* texto, QWidget* parent)
{
    auto* b = new QPushButton(QString::fromUtf8(texto), parent);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

QToolButton* busca(const char* nome, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nome));
    b->setText(QStringLiteral("..."));
    return b;
}

// The text as shown, the mask's blank positions included.
QString textoData(const TEvDBDateEdit* e)
{
    QString t = e->displayText();
    t.replace(QLatin1Char('_'), QLatin1Char(' '));
    return t;
}

// The date a date edit shows; else what its field holds.
QDate dataDe(const TEvDBDateEdit* e)
{
    const QString t = textoData(e).trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid() && e->Field() && !e->Field()->IsNull())
        d = e->Field()->AsDate();
    return d;
}

} // namespace TFrmFaseLicitacao_

QStringList TFrmFaseLicitacao::Fases()
{
    return {QStringLiteral("0 - Responsável pela aprovação do pedido de adesão;"),
            QStringLiteral("1 - Autorização para abertura do procedimento licitatório;"),
            QStringLiteral("2 - Emissão do edital;"),
            QStringLiteral("3 - Pesquisa de preços;"),
            QStringLiteral("4 - Informação de existência de recursos orçamentários;"),
            QStringLiteral("5 - Condução do procedimento licitatório;"),
            QStringLiteral("6 - Homologação;"),
            QStringLiteral("7 - Adjudicação;"),
            QStringLiteral("8 - Publicação em órgão Oficial;"),
            QStringLiteral("9 - Avaliação de Bens;")};
}

TFrmFaseLicitacao::TFrmFaseLicitacao(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("FrmFaseLicitacao"));
    setWindowTitle(QStringLiteral("Responsáveis pelas Fases da Licitação"));

    QrFaseLicitacao.setSQL(QStringLiteral("SELECT PK_GAVRO_RESPFASELIC, EMPRESA, DTINI, DTFIM, FASE, CODIF "
                                          "FROM GAVRO_RESPFASELIC ORDER BY EMPRESA, FASE, DTINI"));
    DspFaseLicitacao.setDataSet(&QrFaseLicitacao);
    DspFaseLicitacao.UpdateMode = TUpdateMode::upWhereKeyOnly;
    DspFaseLicitacao.OnGetTableName = [] { return QStringLiteral("GAVRO_RESPFASELIC"); };
    CdsFaseLicitacao.setProvider(&DspFaseLicitacao);
    CdsFaseLicitacao.AddField(QStringLiteral("PK_GAVRO_RESPFASELIC"), TFieldType::ftInteger);
    CdsFaseLicitacao.AddField(QStringLiteral("EMPRESA"), TFieldType::ftInteger);
    CdsFaseLicitacao.AddField(QStringLiteral("DTINI"), TFieldType::ftDate);
    CdsFaseLicitacao.AddField(QStringLiteral("DTFIM"), TFieldType::ftDate);
    CdsFaseLicitacao.AddField(QStringLiteral("FASE"), TFieldType::ftInteger);
    CdsFaseLicitacao.AddField(QStringLiteral("CODIF"), TFieldType::ftInteger);
    CdsFaseLicitacao.AddField(QStringLiteral("NOME"), TFieldType::ftString, 50, TFieldKind::fkCalculated);
    for (const char* d : {"DTINI", "DTFIM"})
        CdsFaseLicitacao.FieldByName(QLatin1String(d)).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    CdsFaseLicitacao.OnCalcFields = [this](TDataSet& ds) {
        TField& codif = ds.FieldByName(QStringLiteral("CODIF"));
        Variant nome;
        if (!codif.IsNull() && CdsLookDesfor.Active())
            nome = CdsLookDesfor.Lookup(QStringLiteral("CODIF"), {codif.Value()}, QStringLiteral("NOME"));
        ds.FieldByName(QStringLiteral("NOME")).setValue(nome.isNull() ? Variant() : Variant(nome.toString().left(50)));
    };
    CdsLookDesfor.setSQL(QStringLiteral("SELECT CODIF, NOME FROM DESFOR"));
    if (DM) {
        QrFaseLicitacao.setConnection(&DM->Conexao);
        CdsLookDesfor.setConnection(&DM->Conexao);
    }

    Escolhe = [](QWidget* pai, const QString& titulo, const QString& sql, QString& codigo, QString& nome) {
        TFrmPesquisar f(pai);
        f.lblPesquisar->setText(titulo);
        f.VarPesqSQL = sql;
        if (f.exec() != QDialog::Accepted || !f.cdsPesquisa.Active() || f.cdsPesquisa.IsEmpty())
            return false;
        codigo = f.cdsPesquisa.Fields()[0].AsString();
        nome = f.cdsPesquisa.FieldByName(QStringLiteral("NOME")).AsString();
        return true;
    };
    montaTela();
}

TFrmFaseLicitacao::~TFrmFaseLicitacao()
{
    if (DBGrid1)
        DBGrid1->DefineDataSet(nullptr);
    if (DsFaseLicitacao)
        DsFaseLicitacao->setDataSet(nullptr);
}

void TFrmFaseLicitacao::montaTela()
{
    using namespace TFrmFaseLicitacao_;
    DsFaseLicitacao = new TDataSource(this);
    DsFaseLicitacao->setDataSet(&CdsFaseLicitacao);

    auto* dados = new QWidget(this);
    auto* g = new QGridLayout(dados);
    DbEmpresa = new TDBEdit(dados);
    DbEmpresa->setObjectName(QStringLiteral("DbEmpresa"));
    DbEmpresa->setDataSource(DsFaseLicitacao);
    DbEmpresa->setDataField(QStringLiteral("EMPRESA"));
    LocEmpresa = busca("LocEmpresa", dados);
    DbFase = new TDBComboBox(dados);
    DbFase->setObjectName(QStringLiteral("DbFase"));
    QStringList valores;
    for (int i = 0; i <= 9; ++i)
        valores << QString::number(i);
    DbFase->setItens(Fases(), valores);
    DbFase->setDataSource(DsFaseLicitacao);
    DbFase->setDataField(QStringLiteral("FASE"));
    DBcodif = new TDBEdit(dados);
    DBcodif->setObjectName(QStringLiteral("DBcodif"));
    DBcodif->setDataSource(DsFaseLicitacao);
    DBcodif->setDataField(QStringLiteral("CODIF"));
    btnPesqCodif = busca("btnPesqCodif", dados);
    LabCodif = new QLabel(dados);
    LabCodif->setObjectName(QStringLiteral("LabCodif"));
    DataInicial = new TEvDBDateEdit(dados);
    DataInicial->setObjectName(QStringLiteral("DataInicial"));
    DataInicial->setDataSource(DsFaseLicitacao);
    DataInicial->setDataField(QStringLiteral("DTINI"));
    DataFinal = new TEvDBDateEdit(dados);
    DataFinal->setObjectName(QStringLiteral("DataFinal"));
    DataFinal->setDataSource(DsFaseLicitacao);
    DataFinal->setDataField(QStringLiteral("DTFIM"));

    g->addWidget(new QLabel(QStringLiteral("Entidade"), dados), 0, 0);
    g->addWidget(DbEmpresa, 0, 1);
    g->addWidget(LocEmpresa, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Fase"), dados), 1, 0);
    g->addWidget(DbFase, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Responsável"), dados), 2, 0);
    g->addWidget(DBcodif, 2, 1);
    g->addWidget(btnPesqCodif, 2, 2);
    g->addWidget(LabCodif, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Data Inicial"), dados), 3, 0);
    g->addWidget(DataInicial, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Data Final"), dados), 4, 0);
    g->addWidget(DataFinal, 4, 1);
    g->setColumnStretch(3, 1);

    btnIncluir = botao("btnIncluir", "Incluir", this);
    btnAlterar = botao("btnAlterar", "Alterar", this);
    btnExcluir = botao("btnExcluir", "Excluir", this);
    btnConfirmar = botao("btnConfirmar", "Confirmar", this);
    btnCancelar = botao("btnCancelar", "Cancelar", this);
    // Enabled while editing, the reverse of the other buttons.
    btnConfirmar->setProperty("tag", 2);
    btnCancelar->setProperty("tag", 2);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnIncluir, btnAlterar, btnExcluir, btnConfirmar, btnCancelar})
        botoes->addWidget(b);
    botoes->addStretch(1);

    DBGrid1 = new TGradeCadastro(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->DefineColunas({coluna("EMPRESA", "Entidade"), coluna("DTINI", "Data Inicial", 90),
                            coluna("DTFIM", "Data Final", 90), coluna("CODIF", "Código"),
                            coluna("NOME", "Responsável", 300), coluna("FASE", "Fase")});
    DBGrid1->DefineDataSet(&CdsFaseLicitacao);

    auto* v = new QVBoxLayout(this);
    v->addWidget(dados);
    v->addLayout(botoes);
    v->addWidget(DBGrid1, 1);
    resize(900, 600);

    auto liga = [this](QAbstractButton* b, void (TFrmFaseLicitacao::*acao)()) {
        connect(b, &QAbstractButton::clicked, this, [this, acao] { executa(acao); });
    };
    liga(btnIncluir, &TFrmFaseLicitacao::btnIncluirClick);
    liga(btnAlterar, &TFrmFaseLicitacao::btnAlterarClick);
    liga(btnExcluir, &TFrmFaseLicitacao::btnExcluirClick);
    liga(btnConfirmar, &TFrmFaseLicitacao::btnConfirmarClick);
    liga(btnCancelar, &TFrmFaseLicitacao::btnCancelarClick);
    liga(LocEmpresa, &TFrmFaseLicitacao::LocEmpresaClick);
    liga(btnPesqCodif, &TFrmFaseLicitacao::btnPesqCodifClick);
    DbEmpresa->installEventFilter(this);
    DBcodif->installEventFilter(this);
}

void TFrmFaseLicitacao::executa(void (TFrmFaseLicitacao::*acao)())
{
    ExecutaAcao(this, acao);
}

void TFrmFaseLicitacao::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous())
        executa(&TFrmFaseLicitacao::FormShow);
}

void TFrmFaseLicitacao::FormShow()
{
    LabCodif->clear();
    estadoConsulta();
    CdsLookDesfor.Close();
    CdsLookDesfor.Open();
    reabreLista();
}

void TFrmFaseLicitacao::estadoConsulta()
{
    Desabilita_Campos(this);
    DbFase->setEnabled(false);
    btnCancelar->setEnabled(true);
}

void TFrmFaseLicitacao::estadoEdicao()
{
    Habilita_Campos(this);
    DbFase->setEnabled(true);
}

void TFrmFaseLicitacao::reabreLista()
{
    CdsFaseLicitacao.Close();
    CdsFaseLicitacao.Open();
}

bool TFrmFaseLicitacao::emEdicao() const
{
    return EmEdicao(CdsFaseLicitacao);
}

void TFrmFaseLicitacao::aviso(const QString& texto, QWidget* foco)
{
    DialogService().MessageBox(texto, TFrmFaseLicitacao_::kAtencao, MessageBoxIcon::Warning, MessageBoxButtons::OK,
                               MessageBoxDefault::Button1, this);
    if (foco && foco->isEnabled())
        foco->setFocus();
}

void TFrmFaseLicitacao::falha(const QString& texto)
{
    DialogService().MessageBox(texto, QStringLiteral("Erro"), MessageBoxIcon::Error, MessageBoxButtons::OK,
                               MessageBoxDefault::Button1, this);
}

void TFrmFaseLicitacao::btnIncluirClick()
{
    estadoEdicao();
    CdsFaseLicitacao.Append();
    LabCodif->clear();
    DbEmpresa->setFocus();
}

void TFrmFaseLicitacao::btnAlterarClick()
{
    if (CdsFaseLicitacao.IsEmpty()) {
        aviso(QStringLiteral("Não há Registros para Alterar!"), nullptr);
        return;
    }
    estadoEdicao();
    CdsFaseLicitacao.Edit();
    nomeDaPessoa();
    DbEmpresa->setFocus();
}

void TFrmFaseLicitacao::btnCancelarClick()
{
    // What was typed and not confirmed goes with the window.
    if (emEdicao())
        CdsFaseLicitacao.Cancel();
    CdsFaseLicitacao.CancelUpdates();
    if (auto* sub = parentWidget(); sub && sub->inherits("QMdiSubWindow"))
        sub->close();
    else
        close();
}

QString TFrmFaseLicitacao::responsavelNoIntervalo(int empresa, int fase, const QDate& inicio, const QDate& fim,
                                                  int codif, const Variant& chave)
{
    // Two periods share a day when each begins before the other ends; the
    // row being altered is not compared with itself.
    TFDQuery q(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT FIRST 1 CODIF FROM GAVRO_RESPFASELIC "
                            "WHERE EMPRESA = :EMPRESA AND FASE = :FASE AND DTINI <= :DTFIM AND DTFIM >= :DTINI "
                            "AND CODIF <> :CODIF AND PK_GAVRO_RESPFASELIC <> :PK ORDER BY DTINI, CODIF"));
    q.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(empresa);
    q.ParamByName(QStringLiteral("FASE")).setAsInteger(fase);
    q.ParamByName(QStringLiteral("DTINI")).setValue(Variant(inicio));
    q.ParamByName(QStringLiteral("DTFIM")).setValue(Variant(fim));
    q.ParamByName(QStringLiteral("CODIF")).setAsInteger(codif);
    q.ParamByName(QStringLiteral("PK")).setValue(chave.isNull() ? Variant(qint64(0)) : chave);
    q.Open();
    return q.Eof() ? QString() : q.Fields()[0].AsString();
}

void TFrmFaseLicitacao::btnConfirmarClick()
{
    using namespace TFrmFaseLicitacao_;
    if (DbEmpresa->text().trimmed().isEmpty())
        return aviso(QStringLiteral("Campo Entidade Obrigatório!"), DbEmpresa);
    if (Data_Vazia(textoData(DataInicial)))
        return aviso(QStringLiteral("Campo Data Inicial Obrigatório!"), DataInicial);
    if (Data_Vazia(textoData(DataFinal)))
        return aviso(QStringLiteral("Campo Data Final Obrigatório!"), DataFinal);
    if (DbFase->currentIndex() < 0)
        return aviso(QStringLiteral("Campo Fase Obrigatório!"), DbFase);
    if (DBcodif->text().trimmed().isEmpty())
        return aviso(QStringLiteral("Campo Responsável pela Fase Obrigatório!"), DBcodif);
    const QDate inicio = dataDe(DataInicial);
    const QDate fim = dataDe(DataFinal);
    if (inicio.isValid() && fim.isValid() && inicio > fim)
        return aviso(QStringLiteral("Data Inicial maior que a Data Final!"), DataInicial);
    bool okEmpresa = false;
    bool okCodif = false;
    const int empresa = DbEmpresa->text().trimmed().toInt(&okEmpresa);
    const int codif = DBcodif->text().trimmed().toInt(&okCodif);
    const int fase = DbFase->currentText().left(1).toInt();
    if (okEmpresa && okCodif && inicio.isValid() && fim.isValid()) {
        const QString outro = responsavelNoIntervalo(
            empresa, fase, inicio, fim, codif,
            CdsFaseLicitacao.FieldByName(QStringLiteral("PK_GAVRO_RESPFASELIC")).Value());
        if (!outro.isEmpty())
            return aviso(QStringLiteral("Responsável  ") + outro + QStringLiteral("  já registrado para esse intervalo! "),
                         DataInicial);
    }

    if (emEdicao())
        CdsFaseLicitacao.Post();
    TFDConnection& c = DM->Conexao;
    if (!c.InTransaction())
        c.StartTransaction();
    int erros = 0;
    try {
        erros = CdsFaseLicitacao.ChangeCount() > 0 ? CdsFaseLicitacao.ApplyUpdates(0) : 0;
    } catch (...) {
        DesfazTransacao(c);
        throw;
    }
    if (erros > 0) {
        DesfazTransacao(c);
        falha(QStringLiteral("Erro ao Gravar o Registro!"));
        // The row stays as typed, to be corrected and confirmed again.
        CdsFaseLicitacao.Edit();
        return;
    }
    c.Commit();
    estadoConsulta();
    reabreLista();
}

void TFrmFaseLicitacao::btnExcluirClick()
{
    using namespace TFrmFaseLicitacao_;
    if (CdsFaseLicitacao.IsEmpty()) {
        aviso(QStringLiteral("Não há Registros para Excluir!"), nullptr);
        return;
    }
    if (DialogService().MessageBox(QStringLiteral("Deseja realmente Excluir o Registro?"), kAtencao,
                                   MessageBoxIcon::Question, MessageBoxButtons::YesNo, MessageBoxDefault::Button2,
                                   this)
        != IDYES)
        return;
    TFDConnection& c = DM->Conexao;
    if (!c.InTransaction())
        c.StartTransaction();
    int erros = 0;
    try {
        CdsFaseLicitacao.Delete();
        erros = CdsFaseLicitacao.ApplyUpdates(0);
    } catch (...) {
        DesfazTransacao(c);
        CdsFaseLicitacao.CancelUpdates();
        throw;
    }
    if (erros > 0) {
        DesfazTransacao(c);
        // The row is still stored: it comes back to the list.
        CdsFaseLicitacao.CancelUpdates();
        falha(QStringLiteral("Erro ao Excluir o Registro!"));
        return;
    }
    c.Commit();
}

void TFrmFaseLicitacao::nomeDaPessoa()
{
    LabCodif->clear();
    const QString codigo = DBcodif->text().trimmed();
    if (codigo.isEmpty() || !DM)
        return;
    TClientDataSet& pessoas = DM->CdsDesFor;
    if (!pessoas.Active())
        pessoas.Open();
    bool ok = false;
    const int n = codigo.toInt(&ok);
    if (ok && pessoas.Locate(QStringLiteral("CODIF;CODTIP"), {Variant(qint64(n)), Variant(QStringLiteral("02"))}))
        LabCodif->setText(pessoas.FieldByName(QStringLiteral("NOME")).AsString());
}

void TFrmFaseLicitacao::DbEmpresaExit()
{
    const QString codigo = DbEmpresa->text().trimmed();
    if (codigo.isEmpty() || !DM)
        return;
    TClientDataSet& entidades = DM->CdsEntidade;
    if (!entidades.Active())
        entidades.Open();
    bool ok = false;
    const int n = codigo.toInt(&ok);
    if (!ok || !entidades.Locate(QStringLiteral("EMPRESA"), Variant(qint64(n))))
        LocEmpresaClick();
}

void TFrmFaseLicitacao::DBcodifExit()
{
    nomeDaPessoa();
    if (!DBcodif->text().trimmed().isEmpty() && LabCodif->text().isEmpty())
        btnPesqCodifClick();
}

void TFrmFaseLicitacao::LocEmpresaClick()
{
    QString codigo;
    QString nome;
    if (Escolhe && Escolhe(this, QStringLiteral("Pesquisar Entidades"),
                           QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"), codigo, nome)) {
        if (!emEdicao())
            CdsFaseLicitacao.Edit();
        CdsFaseLicitacao.FieldByName(QStringLiteral("EMPRESA")).setAsString(codigo);
    }
    if (DbEmpresa->isEnabled())
        DbEmpresa->setFocus();
}

void TFrmFaseLicitacao::btnPesqCodifClick()
{
    LabCodif->clear();
    QString codigo;
    QString nome;
    if (Escolhe && Escolhe(this, QStringLiteral("Pesquisar Pessoa"),
                           QStringLiteral("SELECT CODIF AS codigo, NOME, INSMF AS CPF, ENDER AS endereco, CEP, "
                                          "CEPCI AS cidade, UF FROM DESFOR WHERE CODTIP = '02' ORDER BY CODIF"),
                           codigo, nome)) {
        if (!emEdicao())
            CdsFaseLicitacao.Edit();
        CdsFaseLicitacao.FieldByName(QStringLiteral("CODIF")).setAsString(codigo);
        LabCodif->setText(nome);
    }
    if (DBcodif->isEnabled())
        DBcodif->setFocus();
}

bool TFrmFaseLicitacao::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DbEmpresa || watched == DBcodif) {
        if (event->type() == QEvent::FocusOut && static_cast<QWidget*>(watched)->isEnabled()) {
            executa(watched == DbEmpresa ? &TFrmFaseLicitacao::DbEmpresaExit : &TFrmFaseLicitacao::DBcodifExit);
        } else if (event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(event)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
        }
    }
    return TForm::eventFilter(watched, event);
}

#include "registrations/ui/Tfrmlocalizafichades.h"

#include "core/ui/FuncoesControles.h"
#include "registrations/ui/AcaoJanela.h"

#include "core/FuncoesTexto.h"
#include "core/ui/TAplicacao.h"
#include "core/TDM.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "platform/dataset/TField.h"
#include "registrations/ui/TModeloGradeCadastro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tfrmlocalizafichades_ {

const char* const kSelect =
    "SELECT D.FICHA AS Ficha, D.FICHA_EXTRA, D.EMPRESA, D.CODLO, "
    "CASE WHEN D.EXTRA = 'N' THEN U.NOME ELSE X.DESCRICAO END AS Local, "
    "D.CFPRO AS Funcional, A.NOME AS Ativ, D.CATEC AS Categoria, D.FONGRUPO, D.FONCODIGO, D.TIPO, "
    "C.NOME AS NomeCategoria, D.SATUA AS Saldo, D.SALDO_RESERVA, D.DOTAC AS Dotacao, D.BALCO, D.VINGRUPO, "
    "D.VINCODIGO, D.ALTDO AS ALTERACAO, "
    "CAST(TRIM(CASE WHEN D.EXTRA = 'S' THEN 'EXTRA-ORÇAMENTARIA' WHEN D.CREDITO = 'ES' THEN 'ESPECIAL' "
    "WHEN D.CREDITO = 'EX' THEN 'EXTRA-ORDINÁRIA' WHEN COALESCE(D.CREDITO, '') IN ('OR', '') THEN 'ORÇAMENTARIA' "
    "ELSE '' END) AS VARCHAR(20)) AS CREDITO, "
    "P.NOME AS NOMEPROGRAMA, D.EXTRA, D.ESPECIAL, D.FONINDUSO "
    "FROM DESDIS D "
    "LEFT JOIN TABUNIDADE U ON U.PODER = D.PODER AND U.ORGAO = D.ORGAO AND U.UNIDADE = D.UNIDADE "
    "LEFT JOIN EXTRA X ON X.EXTRA = D.FICHA_EXTRA AND X.EMPRESA = D.EMPRESA "
    "LEFT JOIN TABCATEC C ON C.CATEC = D.CATEC "
    "LEFT JOIN TABACAO A ON A.PROJATIV = D.PROJATIV AND A.ACAO = D.ACAO "
    "LEFT JOIN TABPROGRAMA P ON P.PROGRAMA = D.PROGRAMA ";

TColunaGrade coluna(const char* campo, const char* titulo)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    return c;
}

QLineEdit* edicao(const char* nome, QWidget* parent, const QString& mascara = {}, int digitos = 0)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nome));
    if (!mascara.isEmpty())
        e->setInputMask(mascara);
    if (digitos >= 0 && mascara.isEmpty() && digitos != 0) {
        e->setMaxLength(digitos);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    }
    return e;
}

QLineEdit* soDigitos(const char* nome, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nome));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), e));
    return e;
}

} // namespace Tfrmlocalizafichades_

Tfrmlocalizafichades::Tfrmlocalizafichades(QWidget* parent) : TForm(parent)
{
    using namespace Tfrmlocalizafichades_;
    setObjectName(QStringLiteral("frmlocalizafichades"));
    setWindowTitle(QStringLiteral("LOCALIZA FICHA DA DESPESA"));
    setModal(true);

    SqlQuery1.setSQL(QString::fromUtf8(kSelect) + QStringLiteral("WHERE 1 = 0"));
    DspQuery1.setDataSet(&SqlQuery1);
    DspQuery1.AllowCommandText = true;
    Query1.setProvider(&DspQuery1);
    Query1.setReadOnly(true);
    if (DM) {
        SqlQuery1.setConnection(&DM->Conexao);
    }
    Query1.AfterOpen = [](TDataSet& ds) {
        for (const char* nome : {"SALDO", "SALDO_RESERVA"})
            if (TField* f = ds.FindField(QLatin1String(nome)))
                f->setDisplayFormat(QStringLiteral("#,0.00"));
    };

    edFicha = soDigitos("edFicha", this);
    edExtra = soDigitos("edExtra", this);
    edEntidade = soDigitos("edEntidade", this);
    btnEntidade = new QToolButton(this);
    btnEntidade->setObjectName(QStringLiteral("btnEntidade"));
    btnEntidade->setText(QStringLiteral("..."));
    edFundo = edicao("edFundo", this);
    edFuncional = edicao("edFuncional", this, QStringLiteral("99.999.9999.9999.9999;_"));
    edNatureza = edicao("edNatureza", this, QStringLiteral("9.9.99.99.99;_"));
    edUnidade = edicao("edUnidade", this, {}, 7);
    edConta = edicao("edConta", this, {}, 6);
    edVinGrupo = edicao("edVinGrupo", this);
    edVinCodigo = edicao("edVinCodigo", this);
    edNomeElemento = edicao("edNomeElemento", this);
    edNomeProjAtiv = edicao("edNomeProjAtiv", this);
    edNomeUnidade = edicao("edNomeUnidade", this);
    for (QLineEdit* e : {edNomeElemento, edNomeProjAtiv, edNomeUnidade})
        e->setToolTip(QStringLiteral("Digite ; no início para pesquisar em qualquer parte do nome"));
    cmbFundos = new QComboBox(this);
    cmbFundos->setObjectName(QStringLiteral("cmbFundos"));
    cmbFundos->addItems({QStringLiteral("FM"), QStringLiteral("FO"), QStringLiteral("EI"), QStringLiteral("EF")});
    chkOrcamentaria = new QCheckBox(QStringLiteral("Orçamentária"), this);
    chkOrcamentaria->setObjectName(QStringLiteral("chkOrcamentaria"));
    chkEspecial = new QCheckBox(QStringLiteral("Especial"), this);
    chkEspecial->setObjectName(QStringLiteral("chkEspecial"));
    chkRestos = new QCheckBox(QStringLiteral("Restos à Pagar"), this);
    chkRestos->setObjectName(QStringLiteral("chkRestos"));
    chkOutras = new QCheckBox(QStringLiteral("Outras Extras"), this);
    chkOutras->setObjectName(QStringLiteral("chkOutras"));

    btnNovo = new QPushButton(QStringLiteral("&Novo"), this);
    btnNovo->setObjectName(QStringLiteral("btnNovo"));
    btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnCancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    const std::pair<QToolButton**, const char*> navegacao[] = {
        {&btnPrimeiro, "|<"}, {&btnAnterior, "<"}, {&btnProximo, ">"}, {&btnUltimo, ">|"}};
    for (const auto& [b, texto] : navegacao) {
        *b = new QToolButton(this);
        (*b)->setText(QLatin1String(texto));
    }
    btnPrimeiro->setObjectName(QStringLiteral("btnPrimeiro"));
    btnAnterior->setObjectName(QStringLiteral("btnAnterior"));
    btnProximo->setObjectName(QStringLiteral("btnProximo"));
    btnUltimo->setObjectName(QStringLiteral("btnUltimo"));
    for (QPushButton* b : {btnNovo, btnPesquisar, btnConfirmar, btnCancelar})
        b->setAutoDefault(false);

    Grade = new QTableView(this);
    Grade->setObjectName(QStringLiteral("Grade"));
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_modelo = new TModeloGradeCadastro(this);
    m_modelo->DefineColunas({coluna("FICHA", "Ficha"), coluna("FICHA_EXTRA", "Extra"), coluna("EMPRESA", "Entidade"),
                             coluna("CODLO", "Cod.Local"), coluna("LOCAL", "Unidade/Extra"),
                             coluna("FUNCIONAL", "Funcional"), coluna("ATIV", "Ativ"),
                             coluna("CATEGORIA", "Categ. Econom."), coluna("FONGRUPO", "FonGrupo"),
                             coluna("FONCODIGO", "FonCodigo"), coluna("TIPO", "Tipo"),
                             coluna("NOMECATEGORIA", "NomeCategoria"), coluna("SALDO", "Saldo"),
                             coluna("SALDO_RESERVA", "Saldo c/Reserva"), coluna("DOTACAO", "Dotacao"),
                             coluna("BALCO", "Conta"), coluna("VINGRUPO", "VinGrupo"),
                             coluna("VINCODIGO", "VinCodigo"), coluna("ALTERACAO", "Ateração"),
                             coluna("CREDITO", "Crédito")});
    m_modelo->DefineDataSet(&Query1);
    Grade->setModel(m_modelo);
    // The titles read whole, after every reading too.
    Titulos_Inteiros(Grade);
    connect(m_modelo, &QAbstractItemModel::modelReset, Grade, [this] { Titulos_Inteiros(Grade); });
    connect(Grade->horizontalHeader(), &QHeaderView::sectionClicked, this, &Tfrmlocalizafichades::ordenaPor);
    connect(Grade, &QAbstractItemView::doubleClicked, this, &QDialog::accept);

    auto* entidade = new QWidget(this);
    auto* le = new QHBoxLayout(entidade);
    le->setContentsMargins(0, 0, 0, 0);
    le->addWidget(edEntidade, 1);
    le->addWidget(btnEntidade);
    auto* g = new QGridLayout;
    const std::pair<const char*, QWidget*> campos[] = {
        {"Ficha", edFicha},           {"Extra", edExtra},          {"Entidade", entidade},
        {"Fundo", edFundo},           {"Funcional", edFuncional},  {"Natureza", edNatureza},
        {"Unidade", edUnidade},       {"Conta", edConta},          {"Vínculo Grupo", edVinGrupo},
        {"Vínculo Código", edVinCodigo}, {"Elemento/Desdobro", edNomeElemento},
        {"Projeto/Atividade", edNomeProjAtiv}, {"Nome da Unidade", edNomeUnidade}, {"Tipo de Fundo", cmbFundos}};
    int i = 0;
    for (const auto& [texto, controle] : campos) {
        auto* l = new QLabel(QString::fromUtf8(texto), this);
        l->setBuddy(controle);
        g->addWidget(l, (i / 7) * 2, i % 7);
        g->addWidget(controle, (i / 7) * 2 + 1, i % 7);
        ++i;
    }
    auto* tipos = new QHBoxLayout;
    for (QCheckBox* c : {chkOrcamentaria, chkEspecial, chkRestos, chkOutras})
        tipos->addWidget(c);
    tipos->addStretch(1);
    for (QToolButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo})
        tipos->addWidget(b);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnNovo);
    botoes->addStretch(1);
    for (QPushButton* b : {btnPesquisar, btnConfirmar, btnCancelar})
        botoes->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(tipos);
    v->addWidget(Grade, 1);
    v->addLayout(botoes);
    resize(1100, 600);

    for (QWidget* w : {static_cast<QWidget*>(edFicha), static_cast<QWidget*>(edExtra),
                       static_cast<QWidget*>(edEntidade), static_cast<QWidget*>(edFundo),
                       static_cast<QWidget*>(edFuncional), static_cast<QWidget*>(edNatureza),
                       static_cast<QWidget*>(edUnidade), static_cast<QWidget*>(edConta),
                       static_cast<QWidget*>(edVinGrupo), static_cast<QWidget*>(edVinCodigo),
                       static_cast<QWidget*>(edNomeElemento), static_cast<QWidget*>(edNomeProjAtiv),
                       static_cast<QWidget*>(edNomeUnidade), static_cast<QWidget*>(Grade)})
        w->installEventFilter(this);
    for (QCheckBox* c : {chkOrcamentaria, chkEspecial, chkRestos, chkOutras})
        connect(c, &QCheckBox::toggled, this, [this] { executa(&Tfrmlocalizafichades::Pesquisar); });
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { executa(&Tfrmlocalizafichades::Pesquisar); });
    connect(btnConfirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnEntidade, &QToolButton::clicked, this, [this] { executa(&Tfrmlocalizafichades::btnEntidadeClick); });
    auto move = [this](void (TDataSet::*passo)()) {
        if (Query1.Active())
            (Query1.*passo)();
    };
    connect(btnPrimeiro, &QToolButton::clicked, this, [move] { move(&TDataSet::First); });
    connect(btnAnterior, &QToolButton::clicked, this, [move] { move(&TDataSet::Prior); });
    connect(btnProximo, &QToolButton::clicked, this, [move] { move(&TDataSet::Next); });
    connect(btnUltimo, &QToolButton::clicked, this, [move] { move(&TDataSet::Last); });
    EscolheEntidade = [](QWidget* pai, QString& empresa) {
        QString nome;
        return TFrmPesquisaEmpresa::Escolher(pai, empresa, nome);
    };
}

Tfrmlocalizafichades::~Tfrmlocalizafichades()
{
    m_modelo->DefineDataSet(nullptr);
}

void Tfrmlocalizafichades::executa(void (Tfrmlocalizafichades::*acao)())
{
    ExecutaAcao(this, acao);
}

void Tfrmlocalizafichades::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    setWindowTitle(QStringLiteral("Contas (") + Versao_Sistema() + QLatin1Char(')'));
    edFicha->setFocus();
}

Tfrmlocalizafichades::TFiltros Tfrmlocalizafichades::Filtros() const
{
    TFiltros f;
    f.ficha = edFicha->text().trimmed();
    f.extra = edExtra->text().trimmed();
    f.entidade = edEntidade->text().trimmed();
    f.fundo = edFundo->text().trimmed();
    f.orcamentaria = chkOrcamentaria->isChecked();
    f.especial = chkEspecial->isChecked();
    f.restos = chkRestos->isChecked();
    f.outras = chkOutras->isChecked();
    return f;
}

QString Tfrmlocalizafichades::MontaPesquisa(const TFiltros& filtros, std::vector<std::pair<QString, Variant>>& valores)
{
    valores.clear();
    QStringList condicoes;
    // Digits-only edits; a value that is no number matches no line.
    auto numero = [&](const QString& texto, const char* coluna, const char* nome) {
        if (texto.isEmpty())
            return;
        bool ok = false;
        const qint64 n = texto.toLongLong(&ok);
        condicoes << QStringLiteral("D.%1 = :%2").arg(QLatin1String(coluna), QLatin1String(nome));
        valores.emplace_back(QLatin1String(nome), ok ? Variant(n) : Variant(qint64(-1)));
    };
    numero(filtros.ficha, "FICHA", "FICHA");
    numero(filtros.extra, "FICHA_EXTRA", "FICHA_EXTRA");
    numero(filtros.entidade, "EMPRESA", "EMPRESA");
    if (!filtros.fundo.isEmpty()) {
        // A text longer than the column matches nothing, it does not fail.
        condicoes << QStringLiteral("D.FUNDO = CAST(:FUNDO AS VARCHAR(100))");
        valores.emplace_back(QStringLiteral("FUNDO"), Variant(filtros.fundo));
    }
    QStringList tipos;
    if (filtros.orcamentaria)
        tipos << QStringLiteral("(D.EXTRA = 'N' AND COALESCE(D.CREDITO, '') IN ('OR', ''))");
    if (filtros.especial)
        tipos << QStringLiteral("(D.EXTRA = 'N' AND D.DOTAC = 0 AND D.CREDITO = 'ES')");
    if (filtros.restos)
        tipos << QStringLiteral("(D.EXTRA = 'S' AND D.BALCO STARTING WITH '3211')");
    if (filtros.outras)
        tipos << QStringLiteral("(D.EXTRA = 'S' AND NOT (COALESCE(D.BALCO, '') STARTING WITH '3211'))");
    if (!tipos.isEmpty())
        condicoes << QLatin1Char('(') + tipos.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    QString sql = QString::fromUtf8(Tfrmlocalizafichades_::kSelect);
    if (!condicoes.isEmpty())
        sql += QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND ")) + QLatin1Char(' ');
    return sql + QStringLiteral("ORDER BY D.CODLO, D.CFPRO, D.CATEC");
}

void Tfrmlocalizafichades::Pesquisar()
{
    std::vector<std::pair<QString, Variant>> valores;
    const QString sql = MontaPesquisa(Filtros(), valores);
    Query1.Close();
    Query1.setIndexFieldNames(QString());
    Query1.setCommandText(sql);
    for (const auto& [nome, valor] : valores)
        Query1.Params().ParamByName(nome).setValue(valor);
    Query1.Open();
    Grade->setFocus();
}

void Tfrmlocalizafichades::edEntidadeExit()
{
    const QString texto = edEntidade->text().trimmed();
    if (texto.isEmpty() || !DM)
        return;
    const Variant existe = DM->Conexao.ExecSQLScalar(
        QStringLiteral("SELECT FIRST 1 1 FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"), {Variant(texto.toLongLong())});
    if (existe.isNull())
        btnEntidadeClick();
}

void Tfrmlocalizafichades::btnEntidadeClick()
{
    QString empresa;
    if (EscolheEntidade && EscolheEntidade(this, empresa))
        edEntidade->setText(empresa);
    edEntidade->setFocus();
}

void Tfrmlocalizafichades::ordenaPor(int coluna)
{
    const TColunaGrade* c = m_modelo->Coluna(coluna);
    if (!c || !Query1.Active())
        return;
    Query1.setIndexFieldNames(c->Campo);
    Query1.First();
}

bool Tfrmlocalizafichades::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && watched == edEntidade) {
        if (SaindoDeVerdade(event))
            executa(&Tfrmlocalizafichades::edEntidadeExit);
        return TForm::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return TForm::eventFilter(watched, event);
    const auto* tecla = static_cast<QKeyEvent*>(event);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (watched == Grade) {
        if (enter) {
            accept();
            return true;
        }
        return TForm::eventFilter(watched, event);
    }
    const bool nome = watched == edNomeElemento || watched == edNomeProjAtiv || watched == edNomeUnidade;
    if (watched == edFundo || nome) {
        if (enter || tecla->key() == Qt::Key_Down) {
            focusNextChild();
            if (enter && nome)
                executa(&Tfrmlocalizafichades::Pesquisar);
            return true;
        }
        if (tecla->key() == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
        return TForm::eventFilter(watched, event);
    }
    if (enter) {
        executa(&Tfrmlocalizafichades::Pesquisar);
        return true;
    }
    return TForm::eventFilter(watched, event);
}

#include "lrf/ui/TFrmDIPR.h"

#include "controls/ui/TDBComboBox.h"
#include "controls/ui/TDBEdit.h"
#include "controls/ui/TDBMemo.h"
#include "controls/ui/TDBRadioGroup.h"
#include "controls/TDataSource.h"
#include "controls/ui/TEvDBDateEdit.h"
#include "controls/ui/TEvDBNumEdit.h"
#include "core/ui/FuncoesControles.h"
#include "core/ui/TAplicacao.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "lrf/TdmDIPR.h"
#include "lrf/ui/TDesenhoZebraLRF.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TDataSetModel.h"
#include "platform/dataset/TField.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace TFrmDIPR_ {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// A read-only grid of chosen fields, titled as the window titles them.
class ModeloDIPR : public TDataSetModel {
public:
    ModeloDIPR(TDataSet* ds, std::vector<std::pair<const char*, const char*>> colunas, QObject* pai)
        : TDataSetModel(ds, pai), m_colunas(std::move(colunas))
    {
        setEditable(false);
    }
    std::vector<TField*> columnFields() const override
    {
        std::vector<TField*> f;
        for (const auto& c : m_colunas)
            f.push_back(dataSet() ? dataSet()->FindField(QString::fromLatin1(c.second)) : nullptr);
        return f;
    }
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override
    {
        if (o == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < int(m_colunas.size()))
            return u(m_colunas[size_t(secao)].first);
        return TDataSetModel::headerData(secao, o, papel);
    }

private:
    std::vector<std::pair<const char*, const char*>> m_colunas;
};

enum class Tipo { Lista, Numero, Data, Texto, Memo, Ano, Inteiro };

// One control of a detail tab's panel: caption, field, kind, list; `aoLado`
// puts it beside the control before it.
struct CampoTela {
    const char* legenda;
    const char* campo;
    Tipo tipo;
    const char* lista = nullptr;
    bool aoLado = false;
    int tamanho = 0;
};

const char* const kDicaOriginal =
    "Valor original das contribuições excluídos os acréscimos e as deduções, ou seja, apenas o valor histórico";

QString dicaRepassado()
{
    return u("Valor original repassado incluindo os juros, multas, correção monetária e outros acréscimos legais "
             "subtraídas as deduções.")
           + QStringLiteral("\r\r\r")
           + u("OBS: Os valores provenientes de juros, multas, correção monetária e outros acréscimos legais devem ser "
               "discriminados separadamente no arquivo “CONSID – Considerações” referente ao arquivo DIPR.");
}

// The controls of every detail tab; a record shows those of its fields.
const std::vector<CampoTela>& camposBase()
{
    static const std::vector<CampoTela> c = {
        {"Tipo da base de cálculo da contribuição", "tipoBaseCalculo", Tipo::Lista, "BASE20"},
        {"Mês e Ano de competência", "mesCompetencia", Tipo::Lista, "MESC"},
        {"", "exercicioCompetencia", Tipo::Ano, nullptr, true},
        {"Tipo de Fundo", "tipoFundo", Tipo::Lista, "FUNDO"},
        {"Remuneração bruta da folha de pagameto ", "remuneraBrutaFolhaPag", Tipo::Numero},
        {"Tipos de base de cálculo das contribuições devidas, relativas as folhas dos:",
         "tipoBaseCalculoContrPrevidencia", Tipo::Lista, "FOLHA"},
        {"Tipos de base de cálculo das contribuições devidas dos segurados", "tipoBaseCalculoContrSeg", Tipo::Lista,
         "SEGURADO"},
        {"Valor da base de cálculo da contribuição previdenciária", "valorBaseCalculoContr", Tipo::Numero},
        {"Tipo de contribuição", "tipoContribuicao", Tipo::Lista, "CONTRIBUICAO"},
        {"Alíquota", "aliquota", Tipo::Numero},
        {"Valor da contribuição devida", "valorContribDevida", Tipo::Numero},
    };
    return c;
}

const std::vector<CampoTela>& camposRepasse()
{
    static const std::vector<CampoTela> c = {
        {"Mês e Ano de competência", "mescompetencia", Tipo::Lista, "MESC"},
        {"", "exercicioCompetencia", Tipo::Ano, nullptr, true},
        {"Tipo de Fundo", "tipoFundo", Tipo::Lista, "FUNDO"},
        {"Tipos de repasse", "tipoRepasse", Tipo::Lista, "BASE"},
        {"Tipos de contribuição patronal", "tipoContriPatronal", Tipo::Lista, "FOLHA"},
        {"Tipos de contribuição segurados", "tipoContriSegurado", Tipo::Lista, "SEGURADO"},
        {"Valor original", "valorOriginal", Tipo::Numero},
        {"Valor Juros", "valorJuros", Tipo::Numero},
        {"Valor Multa", "valorMulta", Tipo::Numero},
        {"Valor Atualização Monetária", "valorAtuMonetaria", Tipo::Numero},
        {"Valor Deduções", "valorDeducoes", Tipo::Numero},
        {"Valor Repassado", "valorOriginalRepassado", Tipo::Numero},
        {"Tipo de contribuição", "tipoContribuicao", Tipo::Lista, "CONTRIBUICAO"},
        {"Data do Repasse", "dataRepasse", Tipo::Data},
        {"Data do vencimento do repasse", "dataVenciRepasse", Tipo::Data},
    };
    return c;
}

const std::vector<CampoTela>& camposDeducao()
{
    static const std::vector<CampoTela> c = {
        {"Mês e Ano de competência da dedução", "mesCompetenciaDeducao", Tipo::Lista, "MESC"},
        {"", "exercicioCompetenciaDeducao", Tipo::Ano, nullptr, true},
        {"Tipo de Fundo", "tipoFundo", Tipo::Lista, "FUNDO"},
        {"Tipos de repasse", "tipoRepasse", Tipo::Lista, "BASE"},
        {"Tipos de contribuição patronal", "tipoContriPatronal", Tipo::Lista, "FOLHA"},
        {"Tipos de contribuição segurados", "tipoContriSegurado", Tipo::Lista, "SEGURADO"},
        {"Tipo de contribuição", "tipoContribuicao", Tipo::Lista, "CONTRIBUICAO"},
        {"Tipos de deduções", "tipoDeducao", Tipo::Lista, "DEDUCAO"},
        {"Descrição da dedução", "dscTiposDeducoes", Tipo::Texto, nullptr, false, 200},
        {"Valor das deduções", "valorDeducao", Tipo::Numero},
        {"Data do repasse", "dataRepasse", Tipo::Data},
    };
    return c;
}

const std::vector<CampoTela>& camposAporte()
{
    static const std::vector<CampoTela> c = {
        {"Mês e Ano de competência", "mesCompetencia", Tipo::Lista, "MESC"},
        {"", "exercicioCompetencia", Tipo::Ano, nullptr, true},
        {"Tipo de Fundo", "tipoFundo", Tipo::Lista, "FUNDO"},
        {"Tipos de aportes e transferências de recursos", "tipoAporteTransf", Tipo::Lista, "APORTE"},
        {"Descrição dos outros aportes ou transferências", "dscOutrosAportesTransf", Tipo::Memo, nullptr, false, 500},
        {"Ato Normativo", "atoNormativo", Tipo::Inteiro},
        {"Exercício do Ato Normativo", "exercicioAto", Tipo::Ano},
        {"Valor dos aportes e transferências de recursos", "valorAporteTransf", Tipo::Numero},
        {"Data do repasse", "dataRepasse", Tipo::Data},
    };
    return c;
}

const std::vector<CampoTela>& camposDe(const RegistroDIPR& r)
{
    const auto tem = [&r](const char* campo) {
        for (const CampoDocumento& c : r.campos)
            if (QByteArray(c.nome) == campo)
                return true;
        return false;
    };
    if (tem("tipoBaseCalculo"))
        return camposBase();
    if (tem("tipoDeducao"))
        return camposDeducao();
    if (tem("tipoAporteTransf"))
        return camposAporte();
    return camposRepasse();
}

// The items and values of a list of the window.
std::pair<QStringList, QStringList> itens(const char* lista, const LeiauteDIPR& l)
{
    const QByteArray n(lista);
    QStringList legendas;
    if (n == "MES" || n == "MESC") {
        static const char* const meses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                            "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
        for (int i = 0; i < 12; ++i)
            legendas << QStringLiteral("%1 - ").arg(i + 1, 2, 10, QLatin1Char('0')) + u(meses[i]);
        if (n == "MESC" && l.mesTreze)
            legendas << QStringLiteral("13");
    } else if (n == "BASE20") {
        legendas = l.itensBase;
    } else if (n == "BASE") {
        legendas = l.itensRepasse;
    } else if (n == "FUNDO") {
        legendas = l.itensFundo;
    } else if (n == "CONTRIBUICAO") {
        legendas = l.itensContribuicao;
    } else if (n == "FOLHA") {
        legendas = {u("1 – Servidores"),
                    u("2 – Servidores afastados com benefícios pagos pela Unidade Gestora (auxílio-doença, salário "
                      "maternidade e outros)"),
                    u("3 – Aposentados"), u("4 – Pensionistas")};
    } else if (n == "SEGURADO") {
        legendas = {u("1 – Servidores"), u("2 – Aposentados"), u("3 – Pensionistas")};
    } else if (n == "DEDUCAO") {
        legendas = {u("1 – Pagamento a maior"), u("2 – Outros valores compensados")};
    } else if (n == "APORTE") {
        legendas = {u("1 – Aporte para amortização déficit atuarial"),
                    u("2 – Transferência para cobertura insuficiência financeira"),
                    u("3 – Transferência de recursos para pagamento de despesas administrativas"),
                    u("4 – Transferência para pagamento de benefícios de responsabilidade do tesouro"),
                    u("5 – Outros aportes ou transferências")};
    }
    QStringList valores;
    for (int i = 1; i <= legendas.size(); ++i)
        valores << QString::number(i);
    return {legendas, valores};
}

TDBComboBox* lista(QWidget* pai, const QString& nome, TDataSource* fonte, const char* campo, const char* qual,
                   const LeiauteDIPR& l)
{
    auto* c = new TDBComboBox(pai);
    c->setObjectName(nome);
    const auto [legendas, valores] = itens(qual, l);
    c->setItens(legendas, valores);
    c->setDataSource(fonte);
    c->setDataField(QString::fromLatin1(campo));
    return c;
}

TDBEdit* numero(QWidget* pai, const QString& nome, TDataSource* fonte, const char* campo, int digitos)
{
    auto* e = new TDBEdit(pai);
    e->setObjectName(nome);
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digitos)), e));
    e->setDataSource(fonte);
    e->setDataField(QString::fromLatin1(campo));
    e->setMaximumWidth(digitos <= 4 ? 60 : 110);
    return e;
}

bool editando(const TDataSet& ds)
{
    return ds.State() == TDataSetState::dsInsert || ds.State() == TDataSetState::dsEdit;
}

const char* const kNomesBotoes[5] = {"Incluir", "Alterar", "Excluir", "Salvar", "Cancelar"};

} // namespace TFrmDIPR_

TFrmDIPR::TFrmDIPR(std::unique_ptr<TdmDIPR> dm, QWidget* parent) : TForm(parent), _dmRPPS_DIPR(std::move(dm))
{
    montaTela();
}

TFrmDIPR::~TFrmDIPR()
{
    // The controls let go of the record sets before the module goes.
    for (auto& [tipo, d] : m_detalhes)
        d.fonte->setDataSet(nullptr);
    if (m_fonte10)
        m_fonte10->setDataSet(nullptr);
}

void TFrmDIPR::executa(const std::function<void()>& passo)
{
    try {
        passo();
    } catch (...) {
        TAplicacao::TrataExcecao(this, std::current_exception());
    }
}

QTableView* TFrmDIPR::grade(QWidget* pai, const char* nome, TDataSource* fonte,
                            const std::vector<std::pair<const char*, const char*>>& colunas)
{
    auto* g = new QTableView(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setProperty("tag", 77);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    auto* modelo = new TFrmDIPR_::ModeloDIPR(fonte->DataSet(), colunas, g);
    g->setModel(modelo);
    g->setItemDelegate(new TDesenhoZebraLRF(g, [modelo] { return modelo->currentRow(); }));
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TDataSet* ds = fonte->DataSet();
    connect(g, &QTableView::clicked, this, [this, ds](const QModelIndex& i) {
        executa([&] {
            if (i.isValid() && !TFrmDIPR_::editando(*ds))
                ds->setRecNo(i.row() + 1);
        });
    });
    connect(modelo, &TDataSetModel::currentRowChanged, g, [g, modelo](int linha) {
        if (linha >= 0)
            g->setCurrentIndex(modelo->index(linha, 0));
        g->viewport()->update();
    });
    return g;
}

void TFrmDIPR::montaTela()
{
    using TFrmDIPR_::u;
    setWindowTitle(u("DIPR – Demonstrativo de Informações Previdenciárias e Repasses"));
    resize(1100, 660);
    m_fonte10 = new TDataSource(this);
    m_fonte10->setObjectName(QStringLiteral("dsDIPR_10"));
    m_fonte10->setDataSet(&_dmRPPS_DIPR->cabecalho());

    auto* raiz = new QVBoxLayout(this);
    // The header's code and the entity box.
    auto* topo = new QHBoxLayout;
    auto* rotCodigo = new QLabel(u("Código DIPR"), this);
    topo->addWidget(rotCodigo);
    auto* edCodigo = TFrmDIPR_::numero(this, QStringLiteral("edCodDIPR"), m_fonte10, "codDIPR", 9);
    topo->addWidget(edCodigo);
    auto* grupo = new QGroupBox(QStringLiteral("  Entidade Contábil  "), this);
    grupo->setObjectName(QStringLiteral("grpEntidade"));
    grpEntidade = grupo;
    auto* ge = new QHBoxLayout(grupo);
    edEmpresa = new QLineEdit(grupo);
    edEmpresa->setObjectName(QStringLiteral("edEmpresa"));
    edEmpresa->setMaximumWidth(70);
    ge->addWidget(edEmpresa);
    btnEntidade = new QToolButton(grupo);
    btnEntidade->setObjectName(QStringLiteral("btnEntidade"));
    btnEntidade->setText(QStringLiteral("..."));
    btnEntidade->setProperty("tag", 2);
    ge->addWidget(btnEntidade);
    lblNome = new QLabel(grupo);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblNome->setMinimumWidth(320);
    ge->addWidget(lblNome, 1);
    topo->addWidget(grupo, 1);
    raiz->addLayout(topo);

    m_paginas = new QTabWidget(this);
    m_paginas->setObjectName(QStringLiteral("PageControl1"));
    m_visualizar = new QWidget(m_paginas);
    m_visualizar->setObjectName(QStringLiteral("tabVisualizar"));
    auto* lv = new QVBoxLayout(m_visualizar);
    lv->addWidget(grade(m_visualizar, "DBGrid10", m_fonte10,
                        {{"Entidade", "entidade"},
                         {"Mês de envio TCE", "mesEnvioTCE"},
                         {"Tipo do Registro", "tipoRegistro"},
                         {"Código DIPR", "codDIPR"}}));
    m_paginas->addTab(m_visualizar, QStringLiteral("Visualizar"));
    m_aba10 = montaCabecalho();
    m_paginas->addTab(m_aba10, _dmRPPS_DIPR->leiaute().registro(10).aba);
    for (int tipo : _dmRPPS_DIPR->leiaute().tiposDetalhe())
        m_paginas->addTab(montaDetalhe(tipo), _dmRPPS_DIPR->leiaute().registro(tipo).aba);
    raiz->addWidget(m_paginas, 1);

    auto* botoes = new QHBoxLayout;
    const auto botao = [&](QPushButton*& b, const char* nome, const QString& texto) {
        b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
    };
    botao(BtnIncluir, "BtnIncluir", QStringLiteral("&Inserir"));
    botao(BtnAlterar, "BtnAlterar", QStringLiteral("&Alterar"));
    botao(BtnExcluir, "BtnExcluir", QStringLiteral("&Excluir"));
    botao(BtnImprimir, "BtnImprimir", QStringLiteral("&Imprimir"));
    botao(BtnOk, "BtnOk", QStringLiteral("&Salvar"));
    botao(BtnCancel, "BtnCancel", QStringLiteral("Cancela&r"));
    botao(BtnSair, "BtnSair", QStringLiteral("Sair (Esc)"));
    raiz->addLayout(botoes);

    connect(BtnIncluir, &QPushButton::clicked, this, [this] { executa([this] { BtnIncluirClick(); }); });
    connect(BtnAlterar, &QPushButton::clicked, this, [this] { executa([this] { BtnAlterarClick(); }); });
    connect(BtnExcluir, &QPushButton::clicked, this, [this] { executa([this] { BtnExcluirClick(); }); });
    connect(BtnImprimir, &QPushButton::clicked, this, [this] { executa([this] { BtnImprimirClick(); }); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { executa([this] { BtnOkClick(); }); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { executa([this] { BtnCancelClick(); }); });
    connect(BtnSair, &QPushButton::clicked, this, [this] { BtnSairClick(); });
    connect(btnEntidade, &QToolButton::clicked, this, [this] { executa([this] { btnEntidadeClick(); }); });
    edEmpresa->installEventFilter(this);
}

QWidget* TFrmDIPR::montaCabecalho()
{
    using TFrmDIPR_::u;
    const LeiauteDIPR& l = _dmRPPS_DIPR->leiaute();
    const bool de2023 = l.calculaRepassado;
    auto* aba = new QWidget(m_paginas);
    aba->setObjectName(QStringLiteral("tab10"));
    auto* la = new QVBoxLayout(aba);
    auto* linhaMes = new QHBoxLayout;
    linhaMes->addWidget(new QLabel(u("Mês de envio TCE"), aba));
    linhaMes->addWidget(TFrmDIPR_::lista(aba, QStringLiteral("cbMesEnvio10"), m_fonte10, "mesEnvioTCE", "MES", l));
    linhaMes->addStretch(1);
    la->addLayout(linhaMes);

    const auto atoData = [&](const QString& titulo, const char* nome, const char* ato, const char* data) {
        auto* g = new QGroupBox(titulo, aba);
        g->setObjectName(QString::fromLatin1(nome));
        auto* gl = new QGridLayout(g);
        auto* rot = new QLabel(QStringLiteral("Ato Normativo"), g);
        rot->setToolTip(u("Número do ato normativo"));
        gl->addWidget(rot, 0, 0);
        gl->addWidget(TFrmDIPR_::numero(g, QStringLiteral("ed_") + QString::fromLatin1(ato), m_fonte10, ato, 9), 1, 0);
        if (data) {
            gl->addWidget(new QLabel(QStringLiteral("Data do Ato Normativo"), g), 0, 1);
            auto* d = new TEvDBDateEdit(g);
            d->setObjectName(QStringLiteral("ed_") + QString::fromLatin1(data));
            d->setDataSource(m_fonte10);
            d->setDataField(QString::fromLatin1(data));
            d->setMaximumWidth(130);
            gl->addWidget(d, 1, 1);
        } else {
            gl->addWidget(new QLabel(u("Exercício do Ato Normativo"), g), 0, 1);
            gl->addWidget(TFrmDIPR_::numero(g, QStringLiteral("ed_exercicioAto"), m_fonte10, "exercicioAto", 4), 1, 1);
        }
        return g;
    };
    const auto simNao = [&](const char* titulo, const char* campo) {
        auto* r = new TDBRadioGroup(u(titulo), {u("Sim"), u("Não")}, {QStringLiteral("1"), QStringLiteral("2")}, aba);
        r->setObjectName(QStringLiteral("rg_") + QString::fromLatin1(campo));
        r->setDataSource(m_fonte10);
        r->setDataField(QString::fromLatin1(campo));
        return r;
    };
    // Two columns, each question beside the act it asks for, so that the
    // page fits a small screen.
    auto* grade = new QGridLayout;
    grade->addWidget(atoData(u("Criação do RPPS"), "gbCriacao", "atoNormativo", de2023 ? "dtAtoNormativo" : nullptr),
                     0, 0);
    grade->addWidget(simNao("O município possui beneficiários custeados com recursos do tesouro?", "benefCusTesouro"),
                     0, 1);
    grade->addWidget(simNao("O ente possui segregação da massa instituída por lei?", "segregacaoMassa"), 1, 0);
    if (de2023) {
        grade->addWidget(atoData(u("Segregação da massa"), "gbSegregacao", "atoSegregacaoMassa", "dtSegregacaoMassa"),
                         1, 1);
        grade->addWidget(
            simNao("Houve necessidade de implementar plano de equacionamento de déficit atuarial?", "planoDefAtuarial"),
            2, 0);
        grade->addWidget(atoData(u("Plano de equacionamento"), "gbPlano", "atoPlanoAtuarial", "dtPlanoAtuarial"), 2, 1);
    }
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(1, 1);
    la->addLayout(grade);
    la->addStretch(1);
    return aba;
}

QWidget* TFrmDIPR::montaDetalhe(int tipo)
{
    using TFrmDIPR_::Tipo;
    using TFrmDIPR_::u;
    const LeiauteDIPR& l = _dmRPPS_DIPR->leiaute();
    const RegistroDIPR& r = l.registro(tipo);
    const QString nn = QString::number(tipo);
    Detalhe& d = m_detalhes[tipo];
    d.fonte = new TDataSource(this);
    d.fonte->setObjectName(QStringLiteral("dsDIPR_") + nn);
    d.fonte->setDataSet(&_dmRPPS_DIPR->conjunto(tipo));

    auto* aba = new QWidget(m_paginas);
    aba->setObjectName(QStringLiteral("tab") + nn);
    d.aba = aba;
    auto* la = new QVBoxLayout(aba);
    auto* botoes = new QHBoxLayout;
    static const char* const legendas[5] = {"+", "Alterar", "-", "Salvar", "Cancelar"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QToolButton(aba);
        b->setObjectName(QStringLiteral("btn") + QString::fromLatin1(TFrmDIPR_::kNomesBotoes[i]) + nn);
        b->setText(QString::fromLatin1(legendas[i]));
        b->setToolTip(QString::fromLatin1(TFrmDIPR_::kNomesBotoes[i]));
        b->setProperty("tag", 2);
        botoes->addWidget(b);
        d.botoes[i] = b;
    }
    botoes->addStretch(1);
    la->addLayout(botoes);
    connect(d.botoes[0], &QToolButton::clicked, this, [this, tipo] { executa([=, this] { incluirDetalheClick(tipo); }); });
    connect(d.botoes[1], &QToolButton::clicked, this, [this, tipo] { executa([=, this] { alterarDetalheClick(tipo); }); });
    connect(d.botoes[2], &QToolButton::clicked, this, [this, tipo] { executa([=, this] { excluirDetalheClick(tipo); }); });
    connect(d.botoes[3], &QToolButton::clicked, this, [this, tipo] { executa([=, this] { salvarDetalheClick(tipo); }); });
    connect(d.botoes[4], &QToolButton::clicked, this,
            [this, tipo] { executa([=, this] { cancelarDetalheClick(tipo); }); });

    auto* painel = new QWidget(aba);
    painel->setObjectName(QStringLiteral("pnCampos") + nn);
    d.painel = painel;
    auto* rolagem = new QScrollArea(aba);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(painel);
    auto* gp = new QGridLayout(painel);
    int linha = 0;
    gp->addWidget(new QLabel(u("Mês de envio TCE"), painel), linha, 0);
    gp->addWidget(TFrmDIPR_::lista(painel, QStringLiteral("cbMesEnvio") + nn, d.fonte, "mesEnvioTCE", "MES", l), linha, 1);
    ++linha;
    auto* grupo = new QGroupBox(QStringLiteral("  Entidade Contábil  "), painel);
    grupo->setObjectName(QStringLiteral("grpEntidade") + nn);
    auto* ge = new QHBoxLayout(grupo);
    d.entidade = TFrmDIPR_::numero(grupo, QStringLiteral("edEntidade") + nn, d.fonte, "entidade", 9);
    ge->addWidget(d.entidade);
    auto* lupa = new QToolButton(grupo);
    lupa->setObjectName(QStringLiteral("btnEntidade") + nn);
    lupa->setText(QStringLiteral("..."));
    lupa->setProperty("tag", 2);
    ge->addWidget(lupa);
    d.nome = new QLabel(grupo);
    d.nome->setObjectName(QStringLiteral("lblNome") + nn);
    d.nome->setMinimumWidth(280);
    ge->addWidget(d.nome, 1);
    gp->addWidget(grupo, linha, 0, 1, 3);
    ++linha;
    connect(lupa, &QToolButton::clicked, this, [this, tipo] { executa([=, this] { entidadeDetalheClick(tipo); }); });
    d.entidade->installEventFilter(this);

    const auto tem = [&r](const char* campo) {
        for (const CampoDocumento& c : r.campos)
            if (QByteArray(c.nome) == campo)
                return true;
        return false;
    };
    for (const TFrmDIPR_::CampoTela& c : TFrmDIPR_::camposDe(r)) {
        if (!tem(c.campo))
            continue;
        QString legenda = u(c.legenda);
        if (QByteArray(c.campo) == "valorOriginalRepassado" && !l.calculaRepassado)
            legenda = QStringLiteral("Valor original repassado");
        const QString nome = QStringLiteral("ed_") + QString::fromLatin1(c.campo) + nn;
        QWidget* controle = nullptr;
        switch (c.tipo) {
        case Tipo::Lista:
            controle = TFrmDIPR_::lista(painel, nome, d.fonte, c.campo, c.lista, l);
            break;
        case Tipo::Ano:
            controle = TFrmDIPR_::numero(painel, nome, d.fonte, c.campo, 4);
            break;
        case Tipo::Inteiro:
            controle = TFrmDIPR_::numero(painel, nome, d.fonte, c.campo, 9);
            break;
        case Tipo::Numero: {
            auto* e = new TEvDBNumEdit(painel);
            e->setObjectName(nome);
            e->setDataSource(d.fonte);
            e->setDataField(QString::fromLatin1(c.campo));
            if (tipo == 30) {
                const QByteArray campo(c.campo);
                e->setToolTip(campo == "valorOriginal" || campo == "valorMulta" ? u(TFrmDIPR_::kDicaOriginal)
                                                                               : TFrmDIPR_::dicaRepassado());
                if (l.calculaRepassado)
                    e->OnExit = [this](QObject*) { executa([this] { _dmRPPS_DIPR->calculaDIPR30_ValorRepassado(); }); };
            }
            controle = e;
            break;
        }
        case Tipo::Data: {
            auto* e = new TEvDBDateEdit(painel);
            e->setObjectName(nome);
            e->setDataSource(d.fonte);
            e->setDataField(QString::fromLatin1(c.campo));
            e->setMaximumWidth(130);
            controle = e;
            break;
        }
        case Tipo::Texto: {
            auto* e = new TDBEdit(painel);
            e->setObjectName(nome);
            e->setMaxLength(c.tamanho);
            e->setDataSource(d.fonte);
            e->setDataField(QString::fromLatin1(c.campo));
            controle = e;
            break;
        }
        case Tipo::Memo: {
            auto* e = new TDBMemo(painel);
            e->setObjectName(nome);
            e->setMaximumHeight(70);
            e->setDataSource(d.fonte);
            e->setDataField(QString::fromLatin1(c.campo));
            controle = e;
            break;
        }
        }
        if (c.aoLado && linha > 0) {
            gp->addWidget(controle, linha - 1, 2);
        } else {
            gp->addWidget(new QLabel(legenda, painel), linha, 0);
            gp->addWidget(controle, linha, 1);
            ++linha;
        }
    }
    gp->setColumnStretch(1, 1);
    la->addWidget(rolagem, 3);

    const bool deducao = QByteArray(r.campoMes.toLatin1()) == "mesCompetenciaDeducao";
    d.grade = grade(aba, ("DBGrid" + nn.toLatin1()).constData(), d.fonte,
                    {{"Entidade", "entidade"},
                     {"Mês de envio TCE", "mesEnvioTCE"},
                     {"Tipo do Registro", "tipoRegistro"},
                     {"Código DIPR", "codDIPR"},
                     {deducao ? "Mês Competência Dedução" : "Mês Competência",
                      deducao ? "mesCompetenciaDeducao" : (tipo == 30 ? "mescompetencia" : "mesCompetencia")},
                     {deducao ? "Exercício Competência Dedução" : "Exercício Competência",
                      deducao ? "exercicioCompetenciaDeducao" : "exercicioCompetencia"}});
    la->addWidget(d.grade, 2);
    return aba;
}

void TFrmDIPR::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (m_iniciado)
        return;
    m_iniciado = true;
    executa([this] {
        m_paginas->setCurrentWidget(m_visualizar);
        estadoNavegacao();
        _dmRPPS_DIPR->carregarXMLs();
    });
}

void TFrmDIPR::estadoNavegacao()
{
    Desabilita_Campos(this);
    Habilita_Controles(grpEntidade, true);
    btnEntidade->setEnabled(true);
}

void TFrmDIPR::estadoEdicao()
{
    Habilita_Campos(this);
    for (auto& [tipo, d] : m_detalhes) {
        habilitaBotoesDetalhe(tipo, QStringLiteral("VISUALIZAR"));
        Habilita_Controles(d.painel, false);
    }
}

void TFrmDIPR::habilitaBotoesDetalhe(int tipoRegistro, const QString& modo)
{
    const auto d = m_detalhes.find(tipoRegistro);
    if (d == m_detalhes.end())
        return;
    const bool ver = modo == QLatin1String("VISUALIZAR");
    const bool editar = modo == QLatin1String("EDITAR");
    for (int i = 0; i < 5; ++i)
        d->second.botoes[i]->setEnabled(i < 3 ? ver : editar);
}

void TFrmDIPR::BtnIncluirClick()
{
    _dmRPPS_DIPR->incluir();
    m_paginas->setCurrentWidget(m_aba10);
    estadoEdicao();
}

void TFrmDIPR::BtnAlterarClick()
{
    if (!_dmRPPS_DIPR->alterar())
        return;
    m_paginas->setCurrentWidget(m_aba10);
    estadoEdicao();
}

void TFrmDIPR::BtnExcluirClick()
{
    if (!_dmRPPS_DIPR->excluir())
        return;
    _dmRPPS_DIPR->carregarXMLs();
    _dmRPPS_DIPR->cabecalho().Last();
}

void TFrmDIPR::BtnImprimirClick()
{
    _dmRPPS_DIPR->imprimir();
}

void TFrmDIPR::BtnOkClick()
{
    const QString codigo = edEmpresa->text().trimmed();
    if (!codigo.isEmpty()) {
        bool ok = false;
        const int n = codigo.toInt(&ok);
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(codigo));
        _dmRPPS_DIPR->cabecalho().FieldByName(QStringLiteral("entidade")).setAsInteger(n);
    }
    if (!_dmRPPS_DIPR->salvar())
        return;
    estadoNavegacao();
}

void TFrmDIPR::BtnCancelClick()
{
    if (!_dmRPPS_DIPR->cancelar())
        return;
    _dmRPPS_DIPR->carregarXMLs();
    estadoNavegacao();
}

void TFrmDIPR::BtnSairClick()
{
    close();
}

void TFrmDIPR::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (BtnCancel->isEnabled())
            executa([this] { BtnCancelClick(); });
        BtnSairClick();
        return;
    }
    TForm::keyPressEvent(event);
}

bool TFrmDIPR::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        // A picker or another window taking the focus is no exit of the edit.
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            if (objeto == edEmpresa)
                executa([this] { edEmpresaExit(); });
            for (auto& [tipo, d] : m_detalhes)
                if (objeto == d.entidade) {
                    const int t = tipo;
                    // After the edit has written its value.
                    QMetaObject::invokeMethod(this, [this, t] { executa([=, this] { entidadeDetalheExit(t); }); },
                                              Qt::QueuedConnection);
                }
        }
    }
    return TForm::eventFilter(objeto, evento);
}

void TFrmDIPR::edEmpresaExit()
{
    lblNome->clear();
    const QString codigo = edEmpresa->text().trimmed();
    if (codigo.isEmpty())
        return;
    const QString nome = _dmRPPS_DIPR->nomeEntidade(codigo);
    if (nome.isEmpty()) {
        btnEntidadeClick();
        return;
    }
    lblNome->setText(nome);
    TClientDataSet& cab = _dmRPPS_DIPR->cabecalho();
    if (TFrmDIPR_::editando(cab))
        cab.FieldByName(QStringLiteral("entidade")).setAsInteger(codigo.toInt());
    else
        _dmRPPS_DIPR->filtrarEntidade(codigo);
}

void TFrmDIPR::btnEntidadeClick()
{
    QString empresa, nome;
    if (TFrmPesquisaEmpresa::Escolher(this, empresa, nome)) {
        edEmpresa->setText(empresa);
        lblNome->setText(nome);
    }
    if (edEmpresa->isEnabled())
        edEmpresa->setFocus(Qt::OtherFocusReason);
}

void TFrmDIPR::incluirDetalheClick(int tipo)
{
    _dmRPPS_DIPR->incluirDetalhe(tipo);
    habilitaBotoesDetalhe(tipo, QStringLiteral("EDITAR"));
    Habilita_Controles(m_detalhes.at(tipo).painel, true);
}

void TFrmDIPR::alterarDetalheClick(int tipo)
{
    if (!_dmRPPS_DIPR->alterarDetalhe(tipo))
        return;
    habilitaBotoesDetalhe(tipo, QStringLiteral("EDITAR"));
    Habilita_Controles(m_detalhes.at(tipo).painel, true);
}

void TFrmDIPR::excluirDetalheClick(int tipo)
{
    _dmRPPS_DIPR->excluirDetalhe(tipo, true);
}

void TFrmDIPR::salvarDetalheClick(int tipo)
{
    if (!_dmRPPS_DIPR->salvarDetalhe(tipo, true))
        return;
    habilitaBotoesDetalhe(tipo, QStringLiteral("VISUALIZAR"));
    Habilita_Controles(m_detalhes.at(tipo).painel, false);
}

void TFrmDIPR::cancelarDetalheClick(int tipo)
{
    if (!_dmRPPS_DIPR->cancelarDetalhe(tipo, true))
        return;
    habilitaBotoesDetalhe(tipo, QStringLiteral("VISUALIZAR"));
    Habilita_Controles(m_detalhes.at(tipo).painel, false);
}

void TFrmDIPR::entidadeDetalheExit(int tipo)
{
    Detalhe& d = m_detalhes.at(tipo);
    d.nome->clear();
    const QString codigo = d.entidade->text().trimmed();
    if (codigo.isEmpty())
        return;
    const QString nome = _dmRPPS_DIPR->nomeEntidade(codigo);
    if (nome.isEmpty())
        entidadeDetalheClick(tipo);
    else
        d.nome->setText(nome);
}

void TFrmDIPR::entidadeDetalheClick(int tipo)
{
    Detalhe& d = m_detalhes.at(tipo);
    QString empresa, nome;
    if (TFrmPesquisaEmpresa::Escolher(this, empresa, nome)) {
        TClientDataSet& cds = _dmRPPS_DIPR->conjunto(tipo);
        if (!TFrmDIPR_::editando(cds))
            cds.Edit();
        cds.FieldByName(QStringLiteral("entidade")).setAsString(empresa);
        d.nome->setText(nome);
    }
    if (d.entidade->isEnabled())
        d.entidade->setFocus(Qt::OtherFocusReason);
}

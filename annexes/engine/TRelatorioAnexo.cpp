#include "annexes/engine/TRelatorioAnexo.h"

#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/report/TReport.h"

#include <QImage>

namespace TRelatorioAnexo_ {

// A4 portrait less the two 6.35 mm margins.
constexpr double kLargura = 210.0 - 2 * 6.35;
// 0.75 pt.
constexpr double kTraco = 0.75 * 25.4 / 72.0;
constexpr double kAlturaCabecalho = 42.9;

const char* const kMeses[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                              "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};

const char* const kMoeda = "#,0.00;-#,0.00";
const char* const kPercentual = "#,0.00%;-#,0.00%";

// A field of the core's entity record as text; empty without the record.
QString cliente(const char* campo)
{
    if (!DM || !DM->CdsCliente.Active() || DM->CdsCliente.IsEmpty())
        return {};
    const TField* f = DM->CdsCliente.FindField(QLatin1String(campo));
    return f ? f->AsString() : QString();
}

TReportFont fonte(double tamanho, bool negrito = false)
{
    return {.family = TRelatorioAnexo::fonteRoman(), .size = tamanho, .bold = negrito};
}

void regua(TReportBand& banda, double x, double top, double altura, bool estica)
{
    TReportLine& l = banda.addLine(x, top, 0, altura, kTraco);
    l.stretchWithBand = estica;
}

} // namespace TRelatorioAnexo_

// The components of one quadro the print steps change.
struct TRelatorioAnexo::TSub {
    const TQuadroRelatorioAnexo* quadro = nullptr;
    TReportElement* elemento = nullptr;
    TReport* relatorio = nullptr;
    TReportText* titulo = nullptr;
    TReportBox* fundo = nullptr;
    TReportField* descricao = nullptr;
    std::vector<TReportField*> valores;
    std::vector<TReportField*> textos;
    bool ocultoDeVez = false;
};

TRelatorioAnexo::TRelatorioAnexo(TDefinicaoRelatorioAnexo definicao, TContextoRelatorioAnexo contexto)
    : m_definicao(std::move(definicao)), m_contexto(std::move(contexto)), m_relatorio(std::make_unique<TReport>())
{
    TReport& r = *m_relatorio;
    r.page = TReportPage{};
    r.output.device = TReportDevice::None;
    r.output.defaultFileDevice = TReportDevice::Pdf;
    r.output.defaultFileName = QStringLiteral("Anexo_") + m_definicao.anexo + QStringLiteral(".pdf");
    r.output.documentTitle = m_definicao.titulo1;
    r.output.pdfA = false;
    r.output.zoom = TReportZoom::Percent;
    r.output.zoomPercent = 100;
    r.output.maximized = true;
    r.pageFooter.height = 0;
    montaCabecalho();
    r.detail.height = 0;
    for (const TQuadroRelatorioAnexo& q : m_definicao.quadros)
        montaQuadro(q);
    montaAssinaturas();
}

TRelatorioAnexo::~TRelatorioAnexo() = default;

QString TRelatorioAnexo::fonteRoman()
{
    // The printer's narrow roman face: a condensed serif of like pitch.
    return QStringLiteral("DejaVu Serif Condensed");
}

QString TRelatorioAnexo::fonteDraft()
{
    // The printer's 10 cpi draft face: a monospaced face.
    return QStringLiteral("DejaVu Sans Mono");
}

QColor TRelatorioAnexo::cor(TSombraAnexo sombra)
{
    switch (sombra) {
    case TSombraAnexo::I: return QColor(0xDD, 0xE6, 0xF0); // inactive caption gradient: grey blue
    case TSombraAnexo::A: return QColor(0xC4, 0xD8, 0xF2); // active caption gradient: light blue
    case TSombraAnexo::C: return QColor(0xF5, 0xE6, 0xB8); // active caption: light sand
    case TSombraAnexo::W: break;
    }
    return QColor(Qt::white);
}

QString TRelatorioAnexo::linhaPeriodo(const QDate& ini, const QDate& fim)
{
    const QString f = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral("PERÍODO: DE ") + ini.toString(f) + QStringLiteral(" ATÉ ") + fim.toString(f);
}

QString TRelatorioAnexo::dataPorExtenso(const QDate& data)
{
    if (!data.isValid())
        throw EConvertError(QStringLiteral("Data inválida para o fim do período"));
    return data.toString(QStringLiteral("dd")) + QStringLiteral(" de ")
           + QString::fromUtf8(TRelatorioAnexo_::kMeses[data.month() - 1]) + QStringLiteral(" de ")
           + QString::number(data.year());
}

const TRegraLinhaAnexo& TRelatorioAnexo::regra(const TQuadroRelatorioAnexo& quadro, int grupo)
{
    for (const TRegraLinhaAnexo& r : quadro.regras)
        if (std::find(r.grupos.begin(), r.grupos.end(), grupo) != r.grupos.end())
            return r;
    return quadro.senao;
}

void TRelatorioAnexo::montaCabecalho()
{
    namespace L = TRelatorioAnexo_;
    TReportBand& cab = m_relatorio->pageHeader;
    cab.height = L::kAlturaCabecalho;
    const TReportFont f8 = L::fonte(8);

    TReportImage& logo = cab.add<TReportImage>();
    logo.name = QStringLiteral("ppLogo_Anx") + m_definicao.anexo;
    logo.left = 0;
    logo.top = 0;
    logo.width = 18.0;
    logo.height = 17.5;
    logo.keepAspect = true;
    logo.center = true;
    logo.visible = false;

    auto campo = [](const char* nome) { return [nome] { return Variant(L::cliente(nome)); }; };
    cab.addExpression(campo("CLNT1"), 20, 0, 128, 6, {.family = fonteDraft(), .size = 12, .bold = true}).name =
        QStringLiteral("ppEntidade_Anx") + m_definicao.anexo;
    cab.addExpression(campo("ENDERE"), 20, 6.5, 128, 4, f8);
    cab.addExpression(campo("CGC"), 20, 10.5, 80, 4, f8);
    cab.addText(QStringLiteral("Exercício:"), 110, 10.5, 16, 4, f8);
    cab.addExpression(campo("MEXER"), 126, 10.5, 20, 4, f8);
    cab.addSystemValue(TReportSystem::PageNofM, 150, 0, L::kLargura - 150, 4, f8, TReportAlign::Right);

    const TDefinicaoRelatorioAnexo& d = m_definicao;
    const QString sufixo = QStringLiteral("_Anx") + d.anexo;
    TReportText& t1 = cab.addText(d.titulo1, 0, 19, L::kLargura, 4.5, L::fonte(d.tamanhoTitulo1, true),
                                  TReportAlign::Center);
    t1.name = QStringLiteral("ppTitulo1") + sufixo;
    // A long statement title takes a second line and moves the rest down.
    TReportText& t2 = cab.addText(d.titulo2, 0, 23.5, L::kLargura, 4.5, L::fonte(d.tamanhoTitulo2, true),
                                  TReportAlign::Center);
    t2.name = QStringLiteral("ppTitulo2") + sufixo;
    t2.wordWrap = true;
    t2.stretch = true;
    TReportText& t3 = cab.addText(d.titulo3, 0, 28, L::kLargura, 4.5, L::fonte(d.tamanhoTitulo3, true),
                                  TReportAlign::Center);
    t3.name = QStringLiteral("ppTitulo3") + sufixo;
    t3.shiftRelativeTo = &t2;
    TReportText& per = cab.addText(QString(), 0, 32.5, L::kLargura, 4.5, L::fonte(d.tamanhoPeriodo, true),
                                   TReportAlign::Center);
    per.name = QStringLiteral("ppPeriodo") + sufixo;
    per.shiftRelativeTo = &t3;

    // The report's own before-print: the header bands are the first thing
    // laid out on every page, and what it sets is the same on each.
    cab.beforePrint = [this](TReportBand&) { preparaImpressao(); };
}

void TRelatorioAnexo::montaQuadro(const TQuadroRelatorioAnexo& q)
{
    namespace L = TRelatorioAnexo_;
    auto s = std::make_unique<TSub>();
    s->quadro = &q;
    TReport& sub = m_relatorio->detail.addSubReport(0, L::kLargura, 0);
    sub.titleWithFirstRow = true;
    s->relatorio = &sub;
    s->elemento = m_relatorio->detail.elements().back().get();
    s->elemento->name = q.nome;
    s->elemento->visible = !q.oculto;

    const TGradeAnexo& g = q.grade;
    const double tamLegenda = q.tamanhoLegenda > 0 ? q.tamanhoLegenda : q.tamanhoFonte;

    // Title band: optional title, then the caption strip.
    TReportBand& tit = sub.title;
    tit.visible = !q.semBandaTitulo;
    double y = 0;
    if (!q.titulo.isEmpty()) {
        const bool centro = q.posicaoTitulo != TQuadroRelatorioAnexo::Titulo::Esquerda;
        TReportText& t = tit.addText(q.titulo, centro ? 0 : 0.5, 1.0, centro ? L::kLargura : L::kLargura - 0.5,
                                     4.5, L::fonte(q.tamanhoTitulo, true),
                                     centro ? TReportAlign::Center : TReportAlign::Left);
        t.name = q.nomeTitulo;
        t.wordWrap = true;
        s->titulo = &t;
        y = 6.0;
        if (q.posicaoTitulo == TQuadroRelatorioAnexo::Titulo::CentroComRegua)
            tit.addLine(0, y - 0.5, L::kLargura, 0, L::kTraco);
    }
    if (!q.legendas.empty()) {
        const double h = q.alturaLegenda;
        TReportBox& faixa = tit.addBox(0, y, L::kLargura, h, cor(TSombraAnexo::I));
        faixa.stretchWithBand = true;
        tit.addLine(0, y, L::kLargura, 0, L::kTraco);
        L::regua(tit, 0, y, h, true);
        L::regua(tit, L::kLargura, y, h, true);
        std::vector<TLegendaSuperiorAnexo> superiores = q.superiores;
        if (q.superior)
            superiores.insert(superiores.begin(), *q.superior);
        const double meio = superiores.empty() ? y : y + h / 2;
        for (const TLegendaSuperiorAnexo& sup : superiores) {
            const double esq = g.divisorias[size_t(sup.primeira - 1)];
            const double dir = size_t(sup.ultima) < g.divisorias.size() ? g.divisorias[size_t(sup.ultima)] : L::kLargura;
            TReportText& t = tit.addText(sup.texto, esq + 0.5, y + 0.3, dir - esq - 1, h / 2 - 0.6,
                                         L::fonte(sup.tamanho > 0 ? sup.tamanho : tamLegenda, true),
                                         TReportAlign::Center);
            t.wordWrap = true;
            t.valign = TReportVAlign::Center;
            tit.addLine(esq, meio, dir - esq, 0, L::kTraco);
        }
        // Rules inside an upper caption start at its lower level; the
        // captions of its columns stand under it.
        auto sob = [&superiores](int c, bool regra) {
            for (const TLegendaSuperiorAnexo& sup : superiores)
                if (c >= sup.primeira && (regra ? c < sup.ultima : c <= sup.ultima))
                    return true;
            return false;
        };
        for (size_t i = 0; i < g.divisorias.size(); ++i) {
            const double x = g.divisorias[i];
            const double topo = sob(int(i), true) ? meio : y;
            L::regua(tit, x, topo, y + h - topo, true);
        }
        for (size_t c = 0; c < q.legendas.size() && c < g.colunas.size(); ++c) {
            const TLegendaAnexo& leg = q.legendas[c];
            const double topo = sob(int(c), false) ? meio : y;
            // The caption box reaches the rules either side.
            const double esq = c == 0 ? 0 : g.divisorias[c - 1];
            const double dir = c < g.divisorias.size() ? g.divisorias[c] : L::kLargura;
            // A left caption starts where its column's texts do.
            const bool vao = leg.ate > leg.de;
            const double x = vao ? leg.de : leg.alinhamento == TReportAlign::Left ? g.colunas[c].first : esq + 0.4;
            const double largura = vao ? leg.ate - leg.de : dir - x - 0.4;
            TReportText& t = tit.addText(leg.texto, x, topo + 0.3, largura, y + h - topo - 0.6,
                                         L::fonte(leg.tamanho > 0 ? leg.tamanho : tamLegenda, true),
                                         leg.alinhamento);
            t.wordWrap = true;
            t.stretch = true;
            t.valign = TReportVAlign::Center;
        }
        y += h;
    } else if (q.titulo.isEmpty()) {
        // No title and no captions: the band is only a rule.
        tit.addLine(0, 0, L::kLargura, 0, L::kTraco);
    }
    tit.height = y;

    // Detail band: the shade, the texts and the rules grow with the description.
    TReportBand& det = sub.detail;
    det.height = q.alturaLinha;
    TReportBox& fundo = det.addBox(0, 0, L::kLargura, q.alturaLinha, cor(TSombraAnexo::W));
    fundo.stretchWithBand = true;
    fundo.name = QStringLiteral("shpFundo");
    s->fundo = &fundo;
    const TReportFont fLinha = L::fonte(q.tamanhoFonte);
    for (size_t c = 0; c < q.colunas.size() && c < g.colunas.size(); ++c) {
        const TColunaAnexo& col = q.colunas[c];
        const auto [esq, dir] = g.colunas[c];
        TReportFont f = fLinha;
        if (col.tipo == TColunaAnexo::Tipo::Descricao && !q.familiaDescricao.isEmpty())
            f.family = q.familiaDescricao;
        TReportField& campo = det.addField(nullptr, col.campo, esq, q.margemTexto, dir - esq,
                                           q.alturaLinha - q.margemTexto, f);
        campo.name = col.campo;
        switch (col.tipo) {
        case TColunaAnexo::Tipo::Descricao:
            campo.wordWrap = true;
            campo.stretch = true;
            s->descricao = &campo;
            break;
        case TColunaAnexo::Tipo::Valor:
            campo.displayFormat = QString::fromLatin1(L::kMoeda);
            campo.align = TReportAlign::Right;
            s->valores.push_back(&campo);
            break;
        case TColunaAnexo::Tipo::Percentual:
            campo.displayFormat = QString::fromLatin1(L::kPercentual);
            campo.align = TReportAlign::Right;
            s->valores.push_back(&campo);
            break;
        case TColunaAnexo::Tipo::Texto:
            campo.align = TReportAlign::Center;
            s->textos.push_back(&campo);
            break;
        }
    }
    L::regua(det, 0, 0, q.alturaLinha, true);
    for (double x : g.divisorias)
        L::regua(det, x, 0, q.alturaLinha, true);
    L::regua(det, L::kLargura, 0, q.alturaLinha, true);
    TSub* raw = s.get();
    det.beforePrint = [this, raw](TReportBand&) { aplicaRegra(*raw); };

    // Summary band: the closing rule.
    sub.summary.height = q.alturaSumario;
    sub.summary.addLine(0, 0, L::kLargura, 0, L::kTraco);

    m_subs.push_back(std::move(s));
}

void TRelatorioAnexo::montaAssinaturas()
{
    namespace L = TRelatorioAnexo_;
    // One band: it moves to a new page whole when it does not fit.
    TReportBand& fim = m_relatorio->summary;
    const QString sufixo = QStringLiteral("_Anx") + m_definicao.anexo;
    TReportText& data = fim.addText(QString(), 0, 8, L::kLargura, 5, L::fonte(10), TReportAlign::Center);
    data.name = QStringLiteral("ppNomeData") + sufixo;
    const TReportFont f8 = L::fonte(8);
    const double esquerdas[] = {25.1, 84.1, 143.1};
    const char* const campos[][2] = {{"PREN", "PRE"}, {"CONN", "CON"}, {"TESN", "TES"}};
    for (int i = 0; i < 3; ++i) {
        const double x = esquerdas[i];
        fim.addText(QStringLiteral("___________________"), x, 28, 52, 4, f8);
        const char* nome = campos[i][0];
        const char* cargo = campos[i][1];
        fim.addExpression([nome] { return Variant(L::cliente(nome)); }, x, 32, 52, 4, f8).name =
            QStringLiteral("ppNome%1").arg(i + 1) + sufixo;
        fim.addExpression([cargo] { return Variant(L::cliente(cargo)); }, x, 36, 52, 4, f8).name =
            QStringLiteral("ppCargo%1").arg(i + 1) + sufixo;
    }
    fim.height = 41;
}

void TRelatorioAnexo::preparaImpressao()
{
    TReportBand& cab = m_relatorio->pageHeader;
    const QString sufixo = QStringLiteral("_Anx") + m_definicao.anexo;

    // The logo, exactly when the record says "S".
    auto* logo = static_cast<TReportImage*>(cab.find(QStringLiteral("ppLogo") + sufixo));
    bool mostra = false;
    if (DM) {
        if (!DM->qrLogo.Active())
            DM->qrLogo.Open();
        if (!DM->qrLogo.IsEmpty()) {
            const TField* m = DM->qrLogo.FindField(QStringLiteral("MOSTRA"));
            mostra = m && m->AsString() == QLatin1String("S");
            const TField* img = DM->qrLogo.FindField(QStringLiteral("LOGO"));
            const QByteArray bytes = img ? img->AsBytes() : QByteArray();
            if (bytes != m_logo) {
                m_logo = bytes;
                logo->image = QImage::fromData(bytes);
            }
        }
    }
    logo->visible = mostra && !logo->image.isNull();

    const QDate fim = m_contexto.dataFim ? m_contexto.dataFim() : QDate();
    const QDate ini = m_contexto.dataIni ? m_contexto.dataIni() : QDate();
    static_cast<TReportText*>(cab.find(QStringLiteral("ppPeriodo") + sufixo))->text = linhaPeriodo(ini, fim);

    int mexer = 0;
    if (DM) {
        DM->CdsCliente.Close();
        DM->CdsCliente.Open();
        if (!DM->CdsCliente.IsEmpty())
            mexer = TRelatorioAnexo_::cliente("MEXER").trimmed().toInt();
    }
    const QString cidade = TRelatorioAnexo_::cliente("CID").trimmed();
    static_cast<TReportText*>(m_relatorio->summary.find(QStringLiteral("ppNomeData") + sufixo))->text =
        cidade + QStringLiteral(", ") + dataPorExtenso(fim);

    const int exercicio = m_contexto.exercicio ? m_contexto.exercicio() : 0;
    for (auto& s : m_subs) {
        const TQuadroRelatorioAnexo& q = *s->quadro;
        if (q.ocultoDesdeAno > 0 && mexer >= q.ocultoDesdeAno)
            s->ocultoDeVez = true;
        TClientDataSet* tabela = m_contexto.tabela ? m_contexto.tabela(m_definicao.anexo, q.quadro) : nullptr;
        s->relatorio->dataSet = tabela;
        // Without a table the sub-report would print its detail once.
        const bool doPeriodo = !m_contexto.visivel || m_contexto.visivel(q.nome);
        s->elemento->visible = tabela && !q.oculto && !s->ocultoDeVez && doPeriodo;
        if (s->titulo)
            s->titulo->visible = exercicio >= q.tituloDesdeAno;
    }
}

void TRelatorioAnexo::aplicaRegra(TSub& s)
{
    const TQuadroRelatorioAnexo& q = *s.quadro;
    TDataSet* ds = s.relatorio->dataSet;
    const TField* f = ds ? ds->FindField(q.campoGrupo) : nullptr;
    const int grupo = f && !f->IsNull() ? f->AsInteger() : 0;
    const TRegraLinhaAnexo& r = regra(q, grupo);

    s.fundo->fill = cor(r.sombra);
    if (s.descricao) {
        if (r.descricao)
            s.descricao->align = *r.descricao;
        if (r.negrito)
            s.descricao->font.bold = *r.negrito;
    }
    for (TReportField* v : s.valores) {
        v->align = r.valores;
        if (r.negrito)
            v->font.bold = *r.negrito;
        v->blankWhenZero = r.brancoSeZero;
        v->visible = !r.valorOculto;
        if (r.formato)
            v->displayFormat = *r.formato;
    }
    for (TReportField* t : s.textos) {
        t->align = r.textos;
        if (r.negrito)
            t->font.bold = *r.negrito;
    }
}

// The grids of the annex layouts, in mm from the left margin.
const TGradeAnexo& TGradeAnexo::A()
{
    static const TGradeAnexo g{{{2.4, 160.6}, {164.0, 195.8}}, {161.9}};
    return g;
}

const TGradeAnexo& TGradeAnexo::B_II()
{
    static const TGradeAnexo g{{{2.4, 125.4}, {129.1, 160.9}, {171.7, 188.9}}, {128.3, 161.9}};
    return g;
}

const TGradeAnexo& TGradeAnexo::B_IV()
{
    static const TGradeAnexo g{{{2.4, 128.6}, {132.6, 160.6}, {165.9, 196.1}}, {131.0, 161.9}};
    return g;
}

const TGradeAnexo& TGradeAnexo::C()
{
    static const TGradeAnexo g{{{2.4, 116.8}, {118.4, 148.3}, {149.7, 172.1}, {174.0, 196.2}}, {117.7, 148.9, 172.6}};
    return g;
}

const TGradeAnexo& TGradeAnexo::D()
{
    static const TGradeAnexo g{
        {{2.4, 73.6}, {74.6, 98.6}, {99.1, 122.9}, {123.5, 147.5}, {148.3, 172.3}, {173.0, 196.9}},
        {74.1, 99.1, 123.2, 148.0, 173.0}};
    return g;
}

const TGradeAnexo& TGradeAnexo::E()
{
    static const TGradeAnexo g{{{1.9, 49.9}, {51.2, 99.0}, {100.1, 148.0}, {148.8, 196.7}}, {50.3, 99.5, 148.2}};
    return g;
}

const TGradeAnexo& TGradeAnexo::F()
{
    static const TGradeAnexo g{{{2.4, 105.4}, {108.6, 136.7}, {138.3, 166.3}, {168.1, 196.1}}, {106.1, 137.9, 167.4}};
    return g;
}

const TGradeAnexo& TGradeAnexo::G()
{
    static const TGradeAnexo g{{{2.4, 93.2}, {94.8, 134.3}, {136.4, 173.2}, {175.8, 196.4}}, {93.9, 135.1, 174.6}};
    return g;
}

const TGradeAnexo& TGradeAnexo::H()
{
    static const TGradeAnexo g{{{2.4, 96.4}, {98.7, 130.7}, {132.9, 164.0}, {166.1, 196.4}}, {97.8, 131.4, 164.9}};
    return g;
}

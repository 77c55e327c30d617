#include "reports/TdmComparaReceitaBim.h"

#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/text/Regional.h"

#include <QDate>

namespace TdmComparaReceitaBim_ {

const QString kMoeda = QStringLiteral("#,0.00;-#,0.00");
const char* const kNiveis[] = {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8"};
// The amounts of every band, in the order of the column headings.
const char* const kValores[] = {"ORCADA_INICIAL", "ORCADA_ATUAL", "PREV_BIM", "MES", "ATUAL", "SALDO"};

// Letter landscape less the two 6.35 mm margins.
constexpr double kLargura = 279.4 - 2 * 6.35;
constexpr double kCodigo = 0;
constexpr double kCodigoLargura = 36;
constexpr double kNome = 37;
constexpr double kNomeLargura = 82;
constexpr double kValor0 = 120;
constexpr double kValorLargura = (kLargura - kValor0) / 6;

double colunaValor(int i)
{
    return kValor0 + i * kValorLargura;
}

// The level of a ticked item as a field of the dataset.
QString campoDoNivel(const QString& item)
{
    QString campo = item.trimmed().toUpper();
    campo.replace(QStringLiteral("ENTIDADE"), QStringLiteral("EMPRESA"));
    return campo;
}

bool ehNivel(const QString& campo)
{
    for (const char* n : kNiveis)
        if (campo == QLatin1String(n))
            return true;
    return false;
}

// A filter typed as a whole number; EConvertError when it is not one.
qint64 inteiro(const QString& texto)
{
    return qint64(Regional::StrToInt(texto.trimmed()));
}

// A period bound dd.mm.yyyy as a date; EConvertError when it is none.
QDate data(const QString& texto)
{
    const QDate d = QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(texto));
    return d;
}

} // namespace TdmComparaReceitaBim_

TdmComparaReceitaBim::TdmComparaReceitaBim()
{
    query2.setName(QStringLiteral("query2"));
    query2.setReadOnly(true);
    for (int i = 1; i <= 11; ++i) {
        query2.AddField(QStringLiteral("N%1").arg(i), TFieldType::ftString, i <= 7 ? 13 : 25);
        query2.AddField(QStringLiteral("NOME%1").arg(i), TFieldType::ftString, 60);
    }
    for (const char* nome :
         {"ORCADA_INICIAL", "ORCADA_ATUAL", "ANTERIOR", "MES", "ATUAL", "DIF_MAIS", "DIF_MENOS"})
        query2.AddField(QLatin1String(nome), TFieldType::ftBCD, 4).setDisplayFormat(TdmComparaReceitaBim_::kMoeda);
    query2.AddField(QStringLiteral("FICHA"), TFieldType::ftInteger);
    query2.AddField(QStringLiteral("EMPRESA"), TFieldType::ftInteger);
    query2.AddField(QStringLiteral("PREV_BIM"), TFieldType::ftBCD, 4).setDisplayFormat(TdmComparaReceitaBim_::kMoeda);
    query2.AddField(QStringLiteral("SALDO"), TFieldType::ftCurrency, 0, TFieldKind::fkInternalCalc)
        .setDisplayFormat(TdmComparaReceitaBim_::kMoeda);
    query2.OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(QStringLiteral("SALDO"))
            .setAsCurrency(ds.FieldByName(QStringLiteral("ORCADA_ATUAL")).AsCurrency()
                           - ds.FieldByName(QStringLiteral("ATUAL")).AsCurrency());
    };
    registra(query2, QStringLiteral("query2"));
    montaRelatorio();
}

TdmComparaReceitaBim::~TdmComparaReceitaBim() = default;

void TdmComparaReceitaBim::iniciaForm()
{
    if (!DM)
        return;
    if (!DM->QRCliente.Active())
        DM->QRCliente.Open();
    Ano = DM->QRCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed();
}

QString TdmComparaReceitaBim::Monta_Periodo()
{
    struct Bimestre {
        const char* previsao;
        const char* inicio;
        const char* fim;
    };
    static const Bimestre kBimestres[] = {
        {"(A.PREV_INICIAL_JAN + A.PREV_INICIAL_FEV) AS PREV_BIM ", "01.01.", "28.02."},
        {"(A.PREV_INICIAL_MAR + A.PREV_INICIAL_ABR) AS PREV_BIM ", "01.03.", "30.04."},
        {"(A.PREV_INICIAL_MAI + A.PREV_INICIAL_JUN) AS PREV_BIM ", "01.05.", "30.06."},
        {"(A.PREV_INICIAL_JUL + A.PREV_INICIAL_AGO) AS PREV_BIM ", "01.07.", "31.08."},
        {"(A.PREV_INICIAL_SET + A.PREV_INICIAL_OUT) AS PREV_BIM ", "01.09.", "31.10."},
        {"(A.PREV_INICIAL_NOV + A.PREV_INICIAL_DEZ) AS PREV_BIM ", "01.11.", "31.12."},
    };
    bool ok = false;
    const int b = filtros.periodo.trimmed().toInt(&ok);
    if (!ok || b < 1 || b > 6)
        return {};
    const Bimestre& p = kBimestres[b - 1];
    dtIni = QLatin1String(p.inicio) + Ano;
    dtFim = QLatin1String(p.fim) + Ano;
    bool anoOk = false;
    const int ano = Ano.toInt(&anoOk);
    if (b == 1 && anoOk && Ano_Bissexto(ano))
        dtFim = QStringLiteral("29.02.") + Ano;
    return QLatin1String(p.previsao);
}

void TdmComparaReceitaBim::montaConsulta(const QString& previsao)
{
    using namespace TdmComparaReceitaBim_;
    // Each condition with the parameter it binds.
    struct Condicao {
        QString texto;
        QString parametro;
        QString valor;
        bool numero = false;
    };
    std::vector<Condicao> condicoes;
    condicoes.push_back({QStringLiteral("RECDIS.FICHA>0"), {}, {}, false});
    const QString codre = Somente_Numeros(filtros.codre).trimmed();
    if (!codre.isEmpty())
        condicoes.push_back({QStringLiteral("RECDIS.CODRE LIKE CAST(:CODRE AS VARCHAR(100))"), QStringLiteral("CODRE"),
                             Troca_Espacos(codre) + QLatin1Char('%'), false});
    const struct {
        const QString* filtro;
        const char* condicao;
        const char* parametro;
        bool numero;
    } fontes[] = {
        {&filtros.FONCODIGO, "FONCODIGO.FONCODIGO = CAST(:FONCODIGO AS VARCHAR(250))", "FONCODIGO", false},
        {&filtros.FONGRUPO, "FONGRUPO.FONGRUPO = CAST(:FONGRUPO AS VARCHAR(250))", "FONGRUPO", false},
        {&filtros.FONINDUSO, "FONINDUSO.FONINDUSO = CAST(:FONINDUSO AS INTEGER)", "FONINDUSO", true},
        {&filtros.FONRO, "FONRO.FONRO = CAST(:FONRO AS INTEGER)", "FONRO", true},
        {&filtros.FONTE_STN, "FONTE_STN.FONTE_STN = CAST(:FONTE_STN AS VARCHAR(250))", "FONTE_STN", false},
    };
    for (const auto& f : fontes) {
        const QString v = f.filtro->trimmed();
        if (v.isEmpty())
            continue;
        condicoes.push_back({QLatin1String(f.condicao), QLatin1String(f.parametro), v, f.numero});
    }
    const qint64 empresa = inteiro(filtros.entidade);

    QString onde;
    for (size_t i = 0; i < condicoes.size(); ++i)
        onde += (i == 0 ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + condicoes[i].texto;
    onde += QStringLiteral(" AND RECDIS.EMPRESA = :EMPRESA");

    query2.Close();
    query2.setSQL(QStringLiteral("select A.*, RECDIS.EMPRESA, ") + previsao
                  + QStringLiteral("FROM RECEITA_NIVEL(:DTINI, :DTFIM) A "
                                   "INNER JOIN RECDIS ON RECDIS.FICHA = A.FICHA "
                                   "LEFT JOIN FONCODIGO ON FONCODIGO.PK_FONCODIGO = RECDIS.FK_FONCODIGO "
                                   "LEFT JOIN FONGRUPO ON FONGRUPO.PK_FONGRUPO = RECDIS.FK_FONGRUPO "
                                   "LEFT JOIN FONINDUSO ON FONINDUSO.PK_FONINDUSO = RECDIS.FK_FONINDUSO "
                                   "LEFT JOIN FONRO ON FONRO.PK_FONRO = RECDIS.FK_FONRO "
                                   "LEFT JOIN FONTE_STN ON FONTE_STN.PK_FONTE_STN = RECDIS.FK_FONTE_STN")
                  + onde + QLatin1Char(' '));
    query2.ParamByName(QStringLiteral("DTINI")).setAsDate(data(dtIni));
    query2.ParamByName(QStringLiteral("DTFIM")).setAsDate(data(dtFim));
    for (const Condicao& c : condicoes) {
        if (c.parametro.isEmpty())
            continue;
        TParam& p = query2.ParamByName(c.parametro);
        if (c.numero)
            p.setAsLargeInt(inteiro(c.valor));
        else
            p.setAsString(c.valor);
    }
    query2.ParamByName(QStringLiteral("EMPRESA")).setAsLargeInt(empresa);
}

void TdmComparaReceitaBim::configuraGrupos(const QStringList& niveis)
{
    m_niveis.fill(QString());
    for (int i = 0; i < niveis.size() && i < kGrupos; ++i)
        m_niveis[size_t(i)] = niveis[i];
    const auto& grupos = relatorio2.groups();
    for (int i = 0; i < kGrupos; ++i) {
        TReportGroup& g = *grupos[size_t(i)];
        // An unused group breaks with the innermost level and prints nothing.
        g.breakFields = m_niveis[size_t(i)].isEmpty() ? (niveis.isEmpty() ? QString() : niveis.last())
                                                      : m_niveis[size_t(i)];
        g.header.visible = !m_niveis[size_t(i)].isEmpty();
    }
}

void TdmComparaReceitaBim::botaoImprimir()
{
    using namespace TdmComparaReceitaBim_;
    const QString previsao = Monta_Periodo();
    if (previsao.isEmpty())
        throw Exception(QStringLiteral("Período deve ser informado!"));
    QStringList niveis;
    if (filtros.listaEscolhidos)
        for (const QString& item : *filtros.listaEscolhidos) {
            const QString campo = campoDoNivel(item);
            if (!ehNivel(campo))
                throw Exception(QStringLiteral("Nível inválido: %1").arg(item));
            niveis << campo;
        }
    if (niveis.isEmpty())
        throw Exception(QStringLiteral("Especifique pelo menos um totalizador!"));
    configuraGrupos(niveis);
    montaConsulta(previsao);

    struct Fecha {
        TFDQuery& q;
        ~Fecha() { q.Close(); }
    } fecha{query2};
    {
        std::shared_ptr<void> aguarde = criaAguarde ? criaAguarde() : nullptr;
        query2.Open();
    }
    query2.setIndexFieldNames(niveis.join(QLatin1Char(';')));
    query2.First();
    relatorio2BeforePrint();
    relatorio2.print();
}

void TdmComparaReceitaBim::relatorio2BeforePrint()
{
    m_mostraLogo = false;
    NOME_ENTIDADE.clear();
    ENDERECO_ENTIDADE.clear();
    CNPJ_ENTIDADE.clear();
    if (DM) {
        // Read again: the logo may have changed since the last printing.
        DM->qrLogo.Close();
        DM->qrLogo.Open();
        m_mostraLogo = !DM->qrLogo.IsEmpty() && DM->qrLogo.FieldByName(QStringLiteral("MOSTRA")).AsString() == QLatin1String("S");
        if (!DM->CdsCliente.Active())
            DM->CdsCliente.Open();
    }
    if (TReportElement* logo = relatorio2.pageHeader.find(QStringLiteral("LOGO")))
        logo->visible = m_mostraLogo;
    TIT = QStringLiteral("COMPARATIVO DA RECEITA PREVISTA/ARRECADADA");
    PERI = QStringLiteral("DE ") + QString(dtIni).replace(QLatin1Char('.'), QLatin1Char('/')) + QStringLiteral(" ATÉ ")
           + QString(dtFim).replace(QLatin1Char('.'), QLatin1Char('/'));
    bool numero = false;
    const qint64 empresa = filtros.entidade.trimmed().toLongLong(&numero);
    if (!numero)
        return;
    sqlBusca.Close();
    sqlBusca.setSQL(QStringLiteral("SELECT nome, endereco, cgc FROM tabempresa WHERE empresa = :EMPRESA"));
    sqlBusca.ParamByName(QStringLiteral("EMPRESA")).setAsLargeInt(empresa);
    sqlBusca.Open();
    if (!sqlBusca.IsEmpty()) {
        NOME_ENTIDADE = sqlBusca.FieldByName(QStringLiteral("NOME")).AsString();
        ENDERECO_ENTIDADE = sqlBusca.FieldByName(QStringLiteral("ENDERECO")).AsString();
        CNPJ_ENTIDADE = sqlBusca.FieldByName(QStringLiteral("CGC")).AsString();
    }
    sqlBusca.Close();
}

void TdmComparaReceitaBim::montaRelatorio()
{
    using namespace TdmComparaReceitaBim_;
    TReport& r = relatorio2;
    TDataSet* ds = &query2;
    r.dataSet = ds;
    r.page.paper = QPageSize::Letter;
    r.page.orientation = QPageLayout::Landscape;
    r.noData = TReportNoData::BlankReport;
    r.output.documentTitle = QStringLiteral("COMPARATIVO DA RECEITA PREVISTA/ARRECADADA");
    r.output.defaultFileName = QStringLiteral("Comparativo_Receita_Bimestral");
    r.output.zoom = TReportZoom::PageWidth;
    r.output.maximized = true;

    const TReportFont f7{.size = 7};
    const TReportFont f7b{.size = 7, .bold = true};
    const TReportFont f8{.size = 8};
    const TReportFont f8b{.size = 8, .bold = true};

    TReportBand& cab = r.pageHeader;
    cab.height = 41;
    if (DM) {
        TReportImage& logo = cab.addImageField(&DM->qrLogo, QStringLiteral("LOGO"), 0, 0, 22, 18);
        logo.name = QStringLiteral("LOGO");
    }
    cab.addExpression([this] { return Variant(NOME_ENTIDADE); }, 25, 0, 190, 6, {.size = 12, .bold = true});
    cab.addExpression([this] { return Variant(ENDERECO_ENTIDADE); }, 25, 6.5, 190, 4.5, f8);
    cab.addExpression([this] { return Variant(CNPJ_ENTIDADE); }, 25, 11, 100, 4.5, f8);
    cab.addText(QStringLiteral("Exercício:"), 25, 15.5, 17, 4.5, f8);
    if (DM)
        cab.addField(&DM->CdsCliente, QStringLiteral("MEXER"), 42, 15.5, 20, 4.5, f8b);
    TReportSystemValue& pagina = cab.addSystemValue(TReportSystem::PageNumber, kLargura - 30, 0, 30, 4.5, f8,
                                                    TReportAlign::Right);
    pagina.format = QStringLiteral("pag %1");
    cab.addExpression([this] { return Variant(TIT); }, 0, 21, kLargura, 6, {.size = 11, .bold = true},
                      TReportAlign::Center);
    cab.addExpression([this] { return Variant(PERI); }, 0, 27, kLargura, 5, f8b, TReportAlign::Center);
    // Column headings in two lines, the shared captions above their pair.
    cab.addLine(0, 32.5, kLargura, 0, 0.3);
    cab.addText(QStringLiteral("CODIGO"), kCodigo, 35, kCodigoLargura, 4, f7b);
    cab.addText(QStringLiteral("ESPECIFICAÇÃO"), kNome, 35, kNomeLargura, 4, f7b);
    cab.addText(QStringLiteral("ORÇADA"), colunaValor(0), 33, 2 * kValorLargura, 3.5, f7b, TReportAlign::Center);
    cab.addText(QStringLiteral("INICIAL"), colunaValor(0), 37, kValorLargura, 3.5, f7b, TReportAlign::Right);
    cab.addText(QStringLiteral("ATUAL"), colunaValor(1), 37, kValorLargura, 3.5, f7b, TReportAlign::Right);
    cab.addText(QStringLiteral("PERÍODO"), colunaValor(2), 37, kValorLargura, 3.5, f7b, TReportAlign::Right);
    cab.addText(QStringLiteral("ARRECADADA"), colunaValor(3), 33, 2 * kValorLargura, 3.5, f7b, TReportAlign::Center);
    cab.addText(QStringLiteral("PERIODO"), colunaValor(3), 37, kValorLargura, 3.5, f7b, TReportAlign::Right);
    cab.addText(QStringLiteral("ACUMULADA"), colunaValor(4), 37, kValorLargura, 3.5, f7b, TReportAlign::Right);
    cab.addText(QStringLiteral("SALDO"), colunaValor(5), 33, kValorLargura, 3.5, f7b, TReportAlign::Right);
    cab.addText(QStringLiteral("A REALIZAR"), colunaValor(5), 37, kValorLargura, 3.5, f7b, TReportAlign::Right);
    cab.addLine(0, 40.8, kLargura, 0, 0.3);

    // One group per ticked level; its header is the level's line with the
    // group's sums. The levels are set at each printing.
    for (int i = 0; i < kGrupos; ++i) {
        TReportGroup& g = r.addGroup(QString::fromLatin1(kNiveis[i]));
        TReportBand& h = g.header;
        h.height = 4.2;
        h.visible = false;
        const TReportFont& f = i == 0 ? f7b : f7;
        h.addExpression(
            [this, i] {
                const QString& n = m_niveis[size_t(i)];
                return n.isEmpty() ? Variant(QString()) : Variant(query2.FieldByName(n).AsString());
            },
            kCodigo, 0.3, kCodigoLargura, 3.6, f);
        TReportExpression& nome = h.addExpression(
            [this, i] {
                const QString& n = m_niveis[size_t(i)];
                return n.isEmpty() ? Variant(QString())
                                   : Variant(query2.FieldByName(QStringLiteral("NOME") + n.mid(1)).AsString());
            },
            kNome, 0.3, kNomeLargura, 3.6, f);
        nome.stretch = true;
        nome.wordWrap = true;
        for (int c = 0; c < 6; ++c)
            h.addAggregate(QLatin1String(kValores[c]), &g, colunaValor(c), 0.3, kValorLargura, 3.6, f).displayFormat =
                kMoeda;
        g.footer.visible = false;
    }
    r.detail.visible = false;

    TReportBand& total = r.summary;
    total.height = 7;
    total.addLine(0, 0.5, kLargura, 0, 0.3);
    total.addText(QStringLiteral("TOTAL"), kNome, 1.5, kNomeLargura, 4, f7b);
    for (int c = 0; c < 6; ++c)
        total.addAggregate(QLatin1String(kValores[c]), nullptr, colunaValor(c), 1.5, kValorLargura, 4, f7b)
            .displayFormat = kMoeda;
}

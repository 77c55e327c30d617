#include "annexes/TdmAnexos.h"

#include "annexes/engine/APagarNoFim.h"
#include "annexes/engine/ConsultaPeriodo.h"
#include "annexes/engine/ListaEmpenhos.h"
#include "core/Configuracao.h"
#include "core/ImprimeRelatorio.h"
#include "core/TDM.h"
#include "platform/db/TFDConnection.h"
#include "platform/report/TReport.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace TdmAnexos_ {

const char* const kMeses[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                              "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};

// A4 portrait less the two 6.35 mm margins.
constexpr double kLargura = 210.0 - 2 * 6.35;

void reabre(TDataSet& ds)
{
    ds.Close();
    ds.Open();
}

QString texto(TDataSet& ds, const char* campo)
{
    return ds.FieldByName(QLatin1String(campo)).AsString();
}

Decimal valor(TDataSet& ds, const QString& campo)
{
    const TField& f = ds.FieldByName(campo);
    return f.IsNull() ? Decimal() : f.AsBCD();
}

} // namespace TdmAnexos_

TdmAnexos::TdmAnexos() = default;
TdmAnexos::~TdmAnexos() = default;

void TdmAnexos::imprime_Anexo2() { imprimir(preparaAnexo2()); }
void TdmAnexos::imprime_Anexo3() { imprimir(preparaAnexo3()); }
void TdmAnexos::imprime_Anexo4() { imprimir(preparaAnexo4()); }
void TdmAnexos::imprime_Anexo5() { imprimir(preparaAnexo5()); }

void TdmAnexos::imprimir(TReport& relatorio)
{
    Imprime_Relatorio(relatorio);
}

int TdmAnexos::tamanhoChave() const
{
    return Mexer.trimmed().toInt() <= 2017 ? 10 : 11;
}

void TdmAnexos::abreQuery(TFDQuery& q, const QString& sql, const std::vector<std::pair<QString, Variant>>& extras)
{
    abreConsultaPeriodo(q, Conexao(), sql, dataIni, dataFim, extras);
}

QString TdmAnexos::rotuloPeriodo() const
{
    return QStringLiteral("PERÍODO: DE ") + dataIni.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" ATÉ ")
           + dataFim.toString(QStringLiteral("dd/MM/yyyy"));
}

QString TdmAnexos::linhaData()
{
    QString cidade;
    if (DM) {
        TdmAnexos_::reabre(DM->CdsCliente);
        if (!DM->CdsCliente.IsEmpty())
            cidade = TdmAnexos_::texto(DM->CdsCliente, "CID").trimmed();
    }
    QString data;
    if (dataFim.isValid())
        data = dataFim.toString(QStringLiteral("dd")) + QStringLiteral(" de ")
               + QString::fromUtf8(TdmAnexos_::kMeses[dataFim.month() - 1]) + QStringLiteral(" de ")
               + dataFim.toString(QStringLiteral("yyyy"));
    m_linhaData = cidade + QStringLiteral(", ") + data;
    return m_linhaData;
}

void TdmAnexos::montaMoldura(TReport& r, const QString& titulo, const QString& subtitulo, const QString& base)
{
    namespace L = TdmAnexos_;
    r.page.paper = QPageSize::A4;
    r.page.orientation = QPageLayout::Portrait;
    r.output.documentTitle = titulo + QStringLiteral(" - ") + subtitulo;
    r.output.defaultFileName = titulo.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
    r.output.defaultFileDevice = TReportDevice::Pdf;

    const TReportFont f8{.size = 8};
    TReportBand& cab = r.pageHeader;
    double y = 0;
    if (DM) {
        L::reabre(DM->qrLogo);
        // The logo prints only when the suite says so, in capitals.
        const bool mostra = !DM->qrLogo.IsEmpty() && L::texto(DM->qrLogo, "MOSTRA") == QLatin1String("S");
        TReportImage& logo = cab.addImageField(&DM->qrLogo, QStringLiteral("LOGO"), 0, 0, 22, 18);
        logo.name = QStringLiteral("ppLogo");
        logo.visible = mostra;
        TDataSet* cliente = &DM->CdsCliente;
        cab.addField(cliente, QStringLiteral("CLNT1"), 25, 0, 140, 6, {.size = 11, .bold = true});
        cab.addField(cliente, QStringLiteral("ENDERE"), 25, 6.5, 140, 4, f8);
        cab.addText(QStringLiteral("CNPJ:"), 25, 10.5, 10, 4, f8);
        cab.addField(cliente, QStringLiteral("CGC"), 35, 10.5, 60, 4, f8);
        cab.addText(QStringLiteral("Exercício:"), L::kLargura - 32, 0, 17, 4, f8);
        cab.addField(cliente, QStringLiteral("MEXER"), L::kLargura - 15, 0, 15, 4, f8, TReportAlign::Right);
    }
    y = 19;
    cab.addText(titulo, 0, y, L::kLargura, 5.5, {.size = 11, .bold = true}, TReportAlign::Center).name =
        QStringLiteral("lblTitulo");
    y += 5.5;
    TReportText& sub = cab.addText(subtitulo, 0, y, L::kLargura, 5, {.size = 9, .bold = true}, TReportAlign::Center);
    sub.name = QStringLiteral("lblSubTitulo");
    sub.wordWrap = true;
    y += subtitulo.size() > 110 ? 9 : 5;
    if (!base.isEmpty()) {
        cab.addText(base, 0, y, L::kLargura, 4, f8, TReportAlign::Center).name = QStringLiteral("lblBase");
        y += 4.5;
    }
    cab.addText(rotuloPeriodo(), 0, y, L::kLargura, 4.5, {.size = 9, .bold = true}, TReportAlign::Center).name =
        QStringLiteral("lblPeriodo");
    y += 5.5;
    cab.addLine(0, y, L::kLargura, 0, 0.3);
    cab.height = y + 1;
}

double TdmAnexos::montaAssinaturas(TReportBand& banda, double top)
{
    namespace L = TdmAnexos_;
    const TReportFont f8{.size = 8};
    banda.addText(linhaData(), 0, top, L::kLargura, 4.5, {.size = 9}, TReportAlign::Right).name =
        QStringLiteral("lblData");
    const double y = top + 22;
    const double w = L::kLargura / 3;
    const char* const blocos[][2] = {{"PRE", "PREN"}, {"CON", "CONN"}, {"TES", "TESN"}};
    for (int i = 0; i < 3; ++i) {
        const double x = i * w;
        banda.addText(QStringLiteral("___________________"), x, y, w, 4, f8, TReportAlign::Center);
        if (DM) {
            banda.addField(&DM->CdsCliente, QLatin1String(blocos[i][0]), x, y + 4.5, w, 4, f8, TReportAlign::Center);
            banda.addField(&DM->CdsCliente, QLatin1String(blocos[i][1]), x, y + 8.5, w, 4, {.size = 8, .bold = true},
                           TReportAlign::Center);
        }
    }
    return y + 13 - top;
}

void TdmAnexos::somaPorCodigo(std::vector<TLinhaCodigo>& linhas, TDataSet& receitas, const QString& campoOrigem,
                              const QString& campoValor) const
{
    const int n = tamanhoChave();
    std::map<QString, size_t> porCodigo;
    for (size_t i = 0; i < linhas.size(); ++i)
        if (!linhas[i].codigo.isEmpty())
            porCodigo.emplace(linhas[i].codigo, i);
    for (receitas.First(); !receitas.Eof(); receitas.Next()) {
        const QString ded = TdmAnexos_::texto(receitas, "DED");
        // A deduction code takes the row to the line it deducts from.
        const QString chave = ded.trimmed().isEmpty() ? receitas.FieldByName(campoOrigem).AsString().left(n)
                                                       : ded.left(n);
        const auto it = porCodigo.find(chave);
        if (it != porCodigo.end())
            linhas[it->second].valor += TdmAnexos_::valor(receitas, campoValor);
    }
}

void TdmAnexos::mesclaPorFuncao(std::vector<TLinhaFuncional>& linhas, TDataSet& despesas, const QString& campoPago,
                                bool comRestos, QSet<QString>* comDespesa)
{
    namespace L = TdmAnexos_;
    const bool temTipo = despesas.FindField(QStringLiteral("TIPO")) != nullptr;
    for (despesas.First(); !despesas.Eof(); despesas.Next()) {
        const QString funcao = L::texto(despesas, "FUNCAO").trimmed();
        const QString subfuncao = L::texto(despesas, "SUBFUNCAO").trimmed();
        const auto primeira = std::find_if(linhas.begin(), linhas.end(), [&](const TLinhaFuncional& l) {
            return l.funcao == funcao && l.subfuncao == subfuncao;
        });
        if (primeira == linhas.end())
            continue;
        if (comDespesa)
            comDespesa->insert(funcao + QLatin1Char('.') + subfuncao);
        const QString programa = L::texto(despesas, "PROGRAMA").trimmed();
        const Decimal pago = L::valor(despesas, campoPago);
        const Decimal rpN = comRestos ? L::valor(despesas, QStringLiteral("RP_NPROC")) : Decimal();
        const Decimal rpP = comRestos ? L::valor(despesas, QStringLiteral("RP_PROC")) : Decimal();

        auto linha = std::find_if(linhas.begin(), linhas.end(), [&](const TLinhaFuncional& l) {
            return l.funcao == funcao && l.subfuncao == subfuncao && l.programa == programa && !l.placeholder;
        });
        if (linha == linhas.end() && primeira->placeholder) {
            linha = primeira;
            linha->placeholder = false;
            linha->programa = programa;
            linha->nomePrograma = L::texto(despesas, "NOME_PROGRAMA").trimmed();
        } else if (linha == linhas.end()) {
            TLinhaFuncional nova;
            nova.funcao = funcao;
            nova.nomeFuncao = L::texto(despesas, "NOME_FUNCAO").trimmed();
            nova.subfuncao = subfuncao;
            nova.nomeSubfuncao = L::texto(despesas, "NOME_SUBFUNCAO").trimmed();
            nova.programa = programa;
            nova.nomePrograma = L::texto(despesas, "NOME_PROGRAMA").trimmed();
            nova.placeholder = false;
            linhas.push_back(nova);
            linha = linhas.end() - 1;
        }
        if (temTipo && linha->tipo.isEmpty()) {
            linha->tipo = L::texto(despesas, "TIPO").trimmed();
            linha->descTipo = L::texto(despesas, "DESCTIPO").trimmed();
            linha->cfpro = L::texto(despesas, "CFPRO").trimmed();
            linha->catec = L::texto(despesas, "CATEC").trimmed();
            linha->noprat = L::texto(despesas, "NOPRAT").trimmed();
            linha->nocat = L::texto(despesas, "NOCAT").trimmed();
        }
        linha->vapag += pago;
        linha->rpNproc += rpN;
        linha->rpProc += rpP;
        if (comRestos)
            linha->total += pago + rpN + rpP;
    }
    // Ordered by function and subfunction; each subfunction's lines keep
    // the order they came in.
    std::stable_sort(linhas.begin(), linhas.end(), [](const TLinhaFuncional& a, const TLinhaFuncional& b) {
        return std::tie(a.funcao, a.subfuncao) < std::tie(b.funcao, b.subfuncao);
    });
}

QString TdmAnexos::sqlCaixa()
{
    return QStringLiteral("SELECT SUM(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0)) AS SALDO FROM ORDCAI O "
                          "INNER JOIN DESCON_DETALHE DD ON DD.CONTA = O.CONTA AND DD.CONTAD = O.CONTAD "
                          "INNER JOIN DESCON C ON C.CONTA = DD.CONTA "
                          "WHERE O.DTLAN <= :FIM AND DD.VINGRUPO = :GRUPO");
}

QString TdmAnexos::sqlRestosAnteriores()
{
    // What each of them still owed at the end of the period.
    return QStringLiteral("SELECT SUBSTRING(DP.CFPRO_ANT FROM 1 FOR 2) AS FUNCAO, SUM(CA.APAGAR) AS SALDO ") +
           APagarNoFim::Anteriores(QLatin1String("DP.CFPRO_ANT STARTING WITH :FUNCAO")) +
           QStringLiteral("AND DP.VINGRUPO = :GRUPO GROUP BY 1");
}

Decimal TdmAnexos::disponibilidadeCaixa(const QString& grupo)
{
    TFDQuery q;
    abreQuery(q, sqlCaixa(), {{QStringLiteral("GRUPO"), Variant(grupo)}});
    return q.IsEmpty() ? Decimal() : TdmAnexos_::valor(q, QStringLiteral("SALDO"));
}

Decimal TdmAnexos::restosAnterioresAPagar(const QString& funcao, const QString& grupo)
{
    TFDQuery q;
    abreQuery(q, sqlRestosAnteriores(),
              {{QStringLiteral("FUNCAO"), Variant(funcao)}, {QStringLiteral("GRUPO"), Variant(grupo)}});
    q.First();
    return q.IsEmpty() ? Decimal() : TdmAnexos_::valor(q, QStringLiteral("SALDO"));
}

Decimal TdmAnexos::rpPagoSemDisponibilidade(const QString& area)
{
    if (!DM)
        return {};
    const QStringList fontes = area == QLatin1String("E") ? QStringList{QStringLiteral("101"), QStringLiteral("201")}
                                                          : QStringList{QStringLiteral("102"), QStringLiteral("202")};
    const QString documento = Retorna_Caminho(QStringLiteral("D")) + QStringLiteral("GAVRO_IDERP.XML");
    if (!DM->XML_DB_EXISTE(documento, true))
        return {};
    TClientDataSet inscritos;
    DM->LOAD_XML_DB(inscritos, documento, true);
    if (!inscritos.Active())
        return {};

    // Only whole numbers reach the statement, and each as a bound value.
    ListaEmpenhos empenhos;
    for (inscritos.First(); !inscritos.Eof(); inscritos.Next()) {
        if (TdmAnexos_::texto(inscritos, "DISPCAIXA") != QLatin1String("N"))
            continue;
        if (!fontes.contains(TdmAnexos_::texto(inscritos, "FONTERECURSO").trimmed()))
            continue;
        empenhos.adiciona(TdmAnexos_::texto(inscritos, "NEMPG"));
    }
    if (empenhos.vazia())
        return {};

    Decimal total;
    for (const ListaEmpenhos::Lote& lote : empenhos.lotes()) {
        TFDQuery q;
        abreQuery(q,
                  QStringLiteral("SELECT SUM(V.VAPAG) AS VAPAG FROM VIEWVAPAG V "
                                 "INNER JOIN DESDIS D ON D.FICHA = V.FICHA "
                                 "WHERE D.BALCO STARTING WITH '3211' AND V.DTPAG BETWEEN :INICIO AND :FIM "
                                 "AND V.NEMPG IN (")
                      + lote.marcas + QLatin1Char(')'),
                  lote.valores);
        if (!q.IsEmpty())
            total += TdmAnexos_::valor(q, QStringLiteral("VAPAG"));
    }
    return total;
}

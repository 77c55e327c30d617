// DESPESATOTALPESSOALPE.TXT: the executive's personnel expense liquidated in
// each month of the bimester, by kind.
#include "lrf/ClassificacaoSIACE.h"
#include "lrf/LinhaSIACE.h"
#include "lrf/TDmSIACE.h"
#include "platform/dataset/TDataSet.h"

// Adds up the liquidations of each month by personnel class, keeps them in CdsDespPessoal and then
// writes one line per stored row. It works without a schema: one table maps class numbers to field
// names and a second one gives the order of the line. Rows have an empty kind, so the month alone
// tells them apart.
void TDmSIACE::geraDespesaTotalPessoalPE()
{
    NomeArquivo = QStringLiteral("DESPESATOTALPESSOALPE.TXT");
    if (!abreArquivo())
        return;
    // The numbers are positions in the line, with the month at 1: vencVantagens is 2 and
    // despAnteriores 18. Position 14, sentJudAnt, has no entry, and 17 is the fixed "N".
    static const std::map<int, QString> campos = {
        {2, QStringLiteral("vencVantagens")},   {3, QStringLiteral("inativos")},
        {4, QStringLiteral("pensionistas")},    {5, QStringLiteral("salarioFamilia")},
        {6, QStringLiteral("subsPrefeito")},    {7, QStringLiteral("subsVice")},
        {8, QStringLiteral("subsSecret")},      {9, QStringLiteral("obrigPatronais")},
        {10, QStringLiteral("repassePatronal")}, {11, QStringLiteral("sentJudPessoal")},
        {12, QStringLiteral("indenDemissao")},  {13, QStringLiteral("incDemVolunt")},
        {15, QStringLiteral("inatPensFontCustProp")}, {16, QStringLiteral("outrasDespesasPessoal")},
        {18, QStringLiteral("despAnteriores")}};
    CdsDespPessoal.limpa();
    const std::pair<QString, std::pair<QDate, QDate>> meses[] = {{MES1, {DTINI1, DTFIM1}}, {MES2, {DTINI2, DTFIM2}}};
    for (const auto& [mes, periodo] : meses) {
        // Added before the query, so a month without any liquidation still has a row to write.
        CdsDespPessoal.acrescenta(QString(), mes);
        std::map<int, Decimal> soma;
        // An entity without a row in TABEMPRESA, or with a null TIPO, counts as type 0 and stays
        // in. Without COALESCE the comparison with null would not be true and those expenses would
        // be lost.
        percorre(QStringLiteral("SELECT E.CATEC, L.VADEM FROM VIEWLIQ L INNER JOIN DESPES E ON E.PKEMP = L.PKEMP "
                                "INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
                                "LEFT JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA "
                                "WHERE L.DATAE BETWEEN :DTINI AND :DTFIM AND COALESCE(T.TIPO, 0) <> 2"),
                 {{QStringLiteral("DTINI"), periodo.first}, {QStringLiteral("DTFIM"), periodo.second}},
                 [&soma](const TDataSet& d) {
                     if (const int c = ClassificacaoSIACE::DespesaPessoal(textoDe(d, "CATEC")))
                         soma[c] += valorDe(d, "VADEM");
                 });
        // A class without a name in campos is dropped here. Fields that received no amount are not
        // touched, so they stay apart from those that add up to zero.
        for (const auto& [c, v] : soma)
            if (const auto f = campos.find(c); f != campos.end())
                CdsDespPessoal.campo(QString(), mes, f->second) = v;
    }
    // The null pointer holds the place of the value that is not an amount. sentJudAnt and the
    // names after despAnteriores have no class in campos, so no amount is stored for them here,
    // yet they keep their places in the line.
    static const char* const layout[] = {"vencVantagens",  "inativos",        "pensionistas",     "salarioFamilia",
                                         "subsPrefeito",   "subsVice",        "subsSecret",       "obrigPatronais",
                                         "repassePatronal", "sentJudPessoal", "indenDemissao",    "incDemVolunt",
                                         "sentJudAnt",     "inatPensFontCustProp", "outrasDespesasPessoal", nullptr,
                                         "despAnteriores", "exclusãoDespAnteriores", "corrPerApurac", "despCorres",
                                         "despCompetencia"};
    ajustaProgresso(Barra::Parcial, -99, false, CdsDespPessoal.total());
    for (const auto& [chave, registro] : CdsDespPessoal.linhas()) {
        QStringList f{LinhaSIACE::Texto(chave.second, 2)};
        for (const char* nome : layout) {
            if (!nome) {
                // Nothing to declare: always "N".
                f << LinhaSIACE::Texto(QStringLiteral("N"), 1);
                continue;
            }
            // Decoded as UTF-8 because exclusãoDespAnteriores has a letter outside ASCII.
            const auto v = registro.find(QString::fromUtf8(nome));
            // A field absent from the row is passed on as no value, not as zero.
            f << LinhaSIACE::Valor(v == registro.end() ? std::nullopt : v->second);
        }
        gravaLinha(LinhaSIACE::Junta(f, true));
    }
    fechaArquivo();
}

#include "reports/TDmBoletAnalise.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/db/TFDConnection.h"
#include "platform/text/Format.h"
#include "platform/text/Regional.h"

namespace TDmBoletAnalise_ {

const QString kMascaraValor = QStringLiteral("#,0.00");

// Amounts are compared as the bulletin shows them: two decimals, halves away
// from zero.
Decimal centavos(const Decimal& v)
{
    return v.rescaled(2, RoundingMode::HalfAwayFromZero);
}

// The entity of a one-entity statement, always a bound value; the account
// table carries the entity, the movement tables do not.
QString entidade(const char* tabela)
{
    return QStringLiteral(" and ") + QLatin1String(tabela) + QStringLiteral(".empresa = :EMPRESA ");
}

// The run's period on a movement's date column, written on the cast its day
// index holds, so that a month reads its own rows, not the year's.
QString periodo(const char* coluna)
{
    return QStringLiteral(" and cast(") + QLatin1String(coluna) + QStringLiteral(" as date) between :INI and :FIM ");
}

// The client base's number, where the database holds several.
QString base(const char* tabela)
{
    return Filtro_DB(QLatin1String(tabela), QStringLiteral("AND"));
}

} // namespace TDmBoletAnalise_

TDmBoletAnalise::TDmBoletAnalise(TFDConnection* conexao)
{
    TFDConnection* c = conexao ? conexao : (DM ? &DM->Conexao : nullptr);
    const std::pair<TFDQuery*, const char*> consultas[] = {
        {&QueryTransf, "QueryTransf"}, {&QueryDebCred, "QueryDebCred"}, {&QueryReceit, "QueryReceit"},
        {&Query_Sub, "Query_Sub"},     {&Query_Emp, "Query_Emp"},       {&Query_DEVOLVIDO, "Query_DEVOLVIDO"},
        {&Query1, "Query1"},           {&Query3, "Query3"},       {&CdsVerifica, "CdsVerifica"},
    };
    for (const auto& [q, nome] : consultas) {
        q->setConnection(c);
        q->setName(QLatin1String(nome));
        q->setReadOnly(true);
    }

    // The day list: its day, the sums found for it, and the rule's outcome,
    // in the order the grid shows them.
    const auto moeda = [this](const char* nome) {
        Query1.AddField(QLatin1String(nome), TFieldType::ftCurrency, 0, TFieldKind::fkCalculated)
            .setDisplayFormat(TDmBoletAnalise_::kMascaraValor);
    };
    Query1.AddField(QStringLiteral("diferente"), TFieldType::ftString, 1, TFieldKind::fkCalculated);
    Query1.AddField(QStringLiteral("DATA"), TFieldType::ftDate);
    for (const char* nome : {"Pago", "debit", "receita", "credi", "transfCred", "transfDebit", "DEVOLVIDO", "DESCONTO",
                             "emp", "Sub", "DESCOSUB", "DESCOEMP"})
        moeda(nome);
    Query1.AddField(QStringLiteral("mes"), TFieldType::ftString, 20, TFieldKind::fkCalculated);
    Query1.OnCalcFields = [this](TDataSet& ds) { calculaDia(ds); };
    // Every day on which the cash book, revenue or a payment moved; a paid
    // parcel's day too, so that a payment without its withdrawal is seen.
    Query1.setSQL(QStringLiteral("select dtlan as data from ordcai where cast(dtlan as date) between :data1 and :data2 "
                                 "union select dtlan from receit where cast(dtlan as date) between :data3 and :data4 "
                                 "union select dtpag from despes where cast(dtpag as date) between :data5 and :data6 "
                                 "union select dtpag from dessub where cast(dtpag as date) between :data7 and :data8 "
                                 "order by 1"));
    // The orders of a day with their difference.
    Query3.AddField(QStringLiteral("ORDPG"), TFieldType::ftInteger);
    Query3.AddField(QStringLiteral("ORDPGSEQ"), TFieldType::ftInteger);
    Query3.AddField(QStringLiteral("DB"), TFieldType::ftInteger);
    Query3.AddField(QStringLiteral("PAGO"), TFieldType::ftFloat);
    Query3.AddField(QStringLiteral("TOTAL_CHEQUE"), TFieldType::ftFloat);
    Query3.AddField(QStringLiteral("DIFERENCA"), TFieldType::ftCurrency, 0, TFieldKind::fkCalculated);
    Query3.OnCalcFields = [](TDataSet& ds) {
        const auto valor = [&ds](const char* campo) {
            const TField& f = ds.FieldByName(QLatin1String(campo));
            return f.IsNull() ? Decimal() : f.AsCurrency();
        };
        ds.FieldByName(QStringLiteral("DIFERENCA")).setAsCurrency(valor("PAGO") - valor("TOTAL_CHEQUE"));
    };
    montaRelatorio();
    montaRelatorio2();
    DataModuleCreate();
}

TDmBoletAnalise::~TDmBoletAnalise() = default;

void TDmBoletAnalise::DataModuleCreate()
{
    _houve_erro = false;
}

std::optional<qint64> TDmBoletAnalise::Codigo_Entidade(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    return qint64(Regional::StrToInt(texto.trimmed()));
}

bool TDmBoletAnalise::Analisar(const QString& dataIni, const QString& dataFim, const QString& entidade)
{
    _houve_erro = false;
    if (Data_Vazia(dataIni) || Data_Vazia(dataFim)) {
        Mostra_Mensagem(QStringLiteral("Especifique o periodo!"), mtInformation, {mbOK});
        return false;
    }
    const std::optional<qint64> codigo = Codigo_Entidade(entidade);
    DataIni = dataIni;
    DataFim = dataFim;
    Entidade = codigo;
    bBtnAnalisar_Click();
    return _houve_erro;
}

void TDmBoletAnalise::abreCom(TFDQuery& q, const TValores& valores)
{
    for (const auto& [nome, valor] : valores)
        q.ParamByName(nome).setValue(valor);
    const std::function<void()> abrir = [&q] { q.Open(); };
    if (aoAbrir)
        aoAbrir(q.SQL(), valores, abrir);
    else
        abrir();
}

void TDmBoletAnalise::abre(TFDQuery& q, const QString& sql, const char* campoData, const char* campoA,
                           const char* campoB, TPorData& porData)
{
    q.Close();
    porData.clear();
    q.setSQL(sql);
    // Only the period's days are ever looked up: its sums are all a run reads.
    TValores valores{{QStringLiteral("INI"), Variant(Regional::StrToDate(DataIni))},
                     {QStringLiteral("FIM"), Variant(Regional::StrToDate(DataFim))}};
    if (Entidade)
        valores.emplace_back(QStringLiteral("EMPRESA"), Variant(*Entidade));
    abreCom(q, valores);
    TField& data = q.FieldByName(QLatin1String(campoData));
    TField& a = q.FieldByName(QLatin1String(campoA));
    TField* b = campoB ? &q.FieldByName(QLatin1String(campoB)) : nullptr;
    for (q.First(); !q.Eof(); q.Next())
        porData[data.AsDate()] = {a.AsCurrency(), b ? b->AsCurrency() : Decimal()};
    q.First();
}

void TDmBoletAnalise::bBtnAnalisar_Click()
{
    using TDmBoletAnalise_::base;
    using TDmBoletAnalise_::entidade;
    using TDmBoletAnalise_::periodo;
    _houve_erro = false;
    TFDConnection* c = Query1.Connection();
    if (c && !c->Connected())
        c->Open();

    const bool uma = Entidade.has_value();
    // Each statement reads the movement by the period's days and finds each
    // row's register (account, revenue or expense line) by its key: "+ 0"
    // keeps the register from being read first with the whole month looked
    // up again for each of its rows.
    const QString caixa = QStringLiteral(" from ordcai inner join descon on descon.conta = ordcai.conta + 0 ");
    const QString somaCaixa = QStringLiteral("select ordcai.dtlan, sum(ordcai.credi) as credi, "
                                             "sum(ordcai.debit) as debit");
    const auto transf = [&](const char* condicao) -> QString {
        const QString cond = QLatin1String(condicao);
        if (!uma)
            return QStringLiteral("select dtlan, sum(credi) as credi, sum(debit) as debit from ordcai where ntransf ")
                   + cond + periodo("dtlan") + base("") + QStringLiteral(" group by dtlan ");
        return somaCaixa + caixa + QStringLiteral("where ordcai.ntransf ") + cond + periodo("ordcai.dtlan")
               + entidade("descon") + base("descon") + QStringLiteral(" group by ordcai.dtlan ");
    };
    abre(QueryTransf, transf("is not null"), "dtlan", "credi", "debit", m_transf);
    abre(QueryDebCred, transf("is null"), "dtlan", "credi", "debit", m_debCred);

    abre(QueryReceit,
         uma ? QStringLiteral("select receit.dtlan, sum(receit.varec) as varec from receit "
                              "inner join recdis on recdis.ficha = receit.ficha + 0 where receit.ficha is not null ")
                   + periodo("receit.dtlan") + entidade("recdis") + base("recdis") + QStringLiteral(" group by receit.dtlan ")
             : QStringLiteral("select dtlan, sum(varec) as varec from receit where receit.ficha is not null ")
                   + periodo("receit.dtlan") + base("") + QStringLiteral(" group by dtlan "),
         "dtlan", "varec", nullptr, m_receit);

    abre(Query_Sub,
         uma ? QStringLiteral("select dessub.dtpag, sum(dessub.vapag) as vapag, sum(dessub.desco) as desco from dessub "
                              "inner join despes on despes.pkemp = dessub.pkemp + 0 "
                              "inner join desdis on desdis.ficha = despes.ficha + 0 "
                              "where dessub.vadem <> 0 and dessub.vapag <> 0 ")
                   + periodo("dessub.dtpag") + entidade("desdis") + base("desdis") + QStringLiteral(" group by dessub.dtpag ")
             : QStringLiteral("select dtpag, sum(vapag) as vapag, sum(desco) as desco from dessub "
                              "where vadem <> 0 and vapag <> 0 ")
                   + periodo("dtpag") + base("") + QStringLiteral(" group by dtpag "),
         "dtpag", "vapag", "desco", m_sub);

    const QString empenho = QStringLiteral(" from despes inner join desdis on desdis.ficha = despes.ficha + 0 ");
    abre(Query_Emp,
         uma ? QStringLiteral("select despes.dtpag, sum(despes.vapag) as vapag, sum(despes.desco) as desco") + empenho
                   + QStringLiteral("where despes.subem = 0 and despes.vadem <> 0 and despes.vapag <> 0 ")
                   + periodo("despes.dtpag") + entidade("desdis") + base("desdis") + QStringLiteral(" group by despes.dtpag ")
             : QStringLiteral("select dtpag, sum(vapag) as vapag, sum(desco) as desco from despes "
                              "where subem = 0 and vadem <> 0 and vapag <> 0 ")
                   + periodo("dtpag") + base("") + QStringLiteral(" group by dtpag "),
         "dtpag", "vapag", "desco", m_emp);

    abre(Query_DEVOLVIDO,
         uma ? QStringLiteral("select despes.dtpag, sum(despes.vapag * -1) as vapag") + empenho
                   + QStringLiteral("where despes.subem = 0 and despes.vadem < 0 and despes.tpem = 'DA' ")
                   + periodo("despes.dtpag") + entidade("desdis") + base("desdis") + QStringLiteral(" group by despes.dtpag ")
             : QStringLiteral("select dtpag, sum(vapag * -1) as vapag from despes "
                              "where subem = 0 and vadem < 0 and tpem = 'DA' ")
                   + periodo("dtpag") + base("") + QStringLiteral(" group by dtpag "),
         "dtpag", "vapag", nullptr, m_devolvido);

    Query1.Close();
    const QDate ini = Regional::StrToDate(DataIni);
    const QDate fim = Regional::StrToDate(DataFim);
    TValores dias;
    for (const char* p : {"data1", "data3", "data5", "data7"})
        dias.emplace_back(QLatin1String(p), Variant(ini));
    for (const char* p : {"data2", "data4", "data6", "data8"})
        dias.emplace_back(QLatin1String(p), Variant(fim));
    abreCom(Query1, dias);
    // Every day is computed, then the list is shown from its first day.
    for (Query1.First(); !Query1.Eof(); Query1.Next()) {
    }
    Query1.First();
}

void TDmBoletAnalise::calculaDia(TDataSet& ds)
{
    using TDmBoletAnalise_::centavos;
    const QDate dia = ds.FieldByName(QStringLiteral("DATA")).AsDate();
    const auto soma = [&dia](const TPorData& m) {
        const auto it = m.find(dia);
        return it == m.end() ? Somas{} : it->second;
    };
    const auto poe = [&ds](const char* campo, const Decimal& v) {
        ds.FieldByName(QLatin1String(campo)).setAsCurrency(v);
    };
    const Somas emp = soma(m_emp), sub = soma(m_sub), caixa = soma(m_debCred), transf = soma(m_transf);
    const Decimal receita = soma(m_receit).a, devolvido = soma(m_devolvido).a;
    poe("emp", emp.a);
    poe("Sub", sub.a);
    poe("receita", receita);
    poe("credi", caixa.a);
    poe("debit", caixa.b);
    poe("transfCred", transf.a);
    poe("transfDebit", transf.b);
    poe("DESCOSUB", sub.b);
    poe("DESCOEMP", emp.b);
    poe("DEVOLVIDO", devolvido);
    const Decimal pago = emp.a + sub.a;
    poe("Pago", pago);
    poe("DESCONTO", sub.b + emp.b);
    ds.FieldByName(QStringLiteral("mes")).setAsString(dia.isValid() ? Regional::LongMonthName(dia.month()) : QString());

    // The returned amount counts on both the paid and the collected side.
    const bool difere = centavos(pago + devolvido) != centavos(caixa.b)
                        || centavos(receita + devolvido) != centavos(caixa.a)
                        || centavos(transf.a) != centavos(transf.b);
    // 1 January (the opening of the exercise) never fails.
    const bool abertura = Regional::DateToStr(dia).startsWith(QLatin1String("01/01"));
    if (difere && !abertura) {
        ds.FieldByName(QStringLiteral("diferente")).setAsString(QStringLiteral("X"));
        _houve_erro = true;
    } else {
        ds.FieldByName(QStringLiteral("diferente")).setAsString(QStringLiteral(" "));
    }
}

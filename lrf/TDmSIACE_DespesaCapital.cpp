// DESPESACAPITAL.TXT: the capital expense of each month of the bimester by
// group, in six value kinds.
#include "lrf/ClassificacaoSIACE.h"
#include "lrf/TDmSIACE.h"
#include "platform/dataset/TDataSet.h"

// Adds up capital expense from three sources: the monthly schedule in CRODES, the commitments
// dated in the period, and the budget level of each appropriation. The schema fixes field numbers
// 3 to 12, the codes of the six value kinds and the order of the line. The query fills a result
// keyed by field number and then by the kind's column name, and the generator hands both to
// geraPorEsquema with CdsDCP. Schema and query meet through those numbers and names, so a change
// to one has to be carried to the other.
const TEsquemaSIACE& TDmSIACE::EsquemaDespesaCapital()
{
    static const TEsquemaSIACE e = [] {
        TEsquemaSIACE s;
        s.nome = QStringLiteral("DESPESACAPITAL.TXT");
        s.tipos = {{QStringLiteral("1"), QStringLiteral("DOTAC")},        {QStringLiteral("2"), QStringLiteral("ALTDO")},
                   {QStringLiteral("3"), QStringLiteral("PREVISTO_MES")}, {QStringLiteral("4"), QStringLiteral("VADEM")},
                   {QStringLiteral("5"), QStringLiteral("VALIQ")},        {QStringLiteral("6"), QStringLiteral("VADEMANULA")}};
        const char* campos[] = {"despInvest",      "despInvFinan",   "despAmortDivInt", "despAmortDivExt",
                                "despAmortDivMob", "despOutDespCap", "aquisicaoTitulos", "concEmprestimos",
                                "incentContrib",   "incentInstFinan"};
        s.layout.push_back(TEsquemaSIACE::mes());
        // Field numbers start at 3, so campos[c - 3] pairs 3 with despInvest, 9 with
        // aquisicaoTitulos and 12 with incentInstFinan. The array needs its ten names in the order
        // of the numbers ClassificacaoSIACE returns; the same order becomes that of the values in
        // the line.
        for (int c = 3; c <= 12; ++c) {
            s.campos[c] = QString::fromLatin1(campos[c - 3]);
            s.layout.push_back(TEsquemaSIACE::valor(campos[c - 3]));
        }
        s.layout.push_back(TEsquemaSIACE::tipo());
        s.limpeza = TEsquemaSIACE::Limpeza::Tipo1e3;
        return s;
    }();
    return e;
}

TEsquemaSIACE::Resultado TDmSIACE::consultaDespesaCapital(const QDate& inicio, const QDate& fim, const QString& mes)
{
    TEsquemaSIACE::Resultado r;
    // Both sums stay outside r until the queries are done, because the source of the month's
    // forecast depends on the field.
    std::map<int, Decimal> cronograma, empenhado;
    const std::vector<std::pair<QString, QDate>> periodo = {{QStringLiteral("DTINI"), inicio},
                                                            {QStringLiteral("DTFIM"), fim}};
    // The month picks a column, which SQL can't take as a bound parameter, so its name is put into
    // the text and the parameter list stays empty.
    percorre(QStringLiteral("SELECT GRUPO, %1 AS VALOR FROM CRODES WHERE CATEGORIA = '4' AND GRUPO IN ('3', '4', '5', '6')")
                 .arg(colunaMes(mes)),
             {}, [&cronograma](const TDataSet& d) {
                 if (const int c = ClassificacaoSIACE::DespesaCapitalCronograma(textoDe(d, "GRUPO")))
                     cronograma[c] += valorDe(d, "VALOR");
             });
    // The situation is taken up to DTFIM, but only commitments dated within the period enter: one
    // dated before DTINI is left out even if it was liquidated later. No column of DESDIS is read;
    // the inner join just drops commitments without a matching FICHA.
    percorre(QStringLiteral("SELECT E.CATEC, E.CATEGORIA, E.ELEMENTO, S.VADEM, S.VALIQ, S.VADEMANULA "
                            "FROM CALCULA_SITUACAO_COM_ANULACAO(:DTFIM) S INNER JOIN DESPES E ON E.PKEMP = S.PKEMP "
                            "INNER JOIN DESDIS D ON D.FICHA = E.FICHA WHERE E.DATAE BETWEEN :DTINI AND :DTFIM"),
             periodo, [&r, &empenhado](const TDataSet& d) {
                 const int c = ClassificacaoSIACE::DespesaCapital(textoDe(d, "CATEC"), textoDe(d, "CATEGORIA"),
                                                                  textoDe(d, "ELEMENTO"));
                 // Zero means the expense belongs to none of the fields, so the row is passed
                 // over.
                 if (!c)
                     return;
                 r[c][QStringLiteral("VADEM")] += valorDe(d, "VADEM");
                 r[c][QStringLiteral("VALIQ")] += valorDe(d, "VALIQ");
                 // Subtraction turns the sign round: a VADEMANULA of -50 adds 50 to the field.
                 r[c][QStringLiteral("VADEMANULA")] -= valorDe(d, "VADEMANULA");
                 empenhado[c] += valorDe(d, "VADEM");
             });
    percorre(QStringLiteral("SELECT D.CATEC, D.CATEGORIA, D.ELEMENTO, N.DOTAC, N.ALTDO FROM DESPESA_NIVEL(:DTINI, :DTFIM) N "
                            "INNER JOIN DESDIS D ON D.FICHA = N.FICHA"),
             periodo, [&r](const TDataSet& d) {
                 const int c = ClassificacaoSIACE::DespesaCapital(textoDe(d, "CATEC"), textoDe(d, "CATEGORIA"),
                                                                  textoDe(d, "ELEMENTO"));
                 if (!c)
                     return;
                 r[c][QStringLiteral("DOTAC")] += valorDe(d, "DOTAC");
                 // The query's ALTDO is only the change, while the file's kind 2 is the resulting
                 // amount: DOTAC 1000 with ALTDO -200 gives 1000 for kind 1 and 800 for kind 2.
                 r[c][QStringLiteral("ALTDO")] += valorDe(d, "DOTAC") + valorDe(d, "ALTDO");
             });
    // Securities and loans have no schedule: their month's forecast is what was committed.
    for (const auto& [c, v] : cronograma)
        if (c != 9 && c != 10)
            r[c][QStringLiteral("PREVISTO_MES")] += v;
    // The count check keeps a field without commitments from gaining an entry, which empenhado[c]
    // alone would create.
    for (const int c : {9, 10})
        if (empenhado.count(c))
            r[c][QStringLiteral("PREVISTO_MES")] = empenhado[c];
    return r;
}

void TDmSIACE::geraDespesaCapital()
{
    geraPorEsquema(EsquemaDespesaCapital(), CdsDCP, [this](const QDate& i, const QDate& f, const QString& m) {
        return consultaDespesaCapital(i, f, m);
    });
}

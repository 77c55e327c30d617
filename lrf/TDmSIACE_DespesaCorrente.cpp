// DESPESACORRENTE.TXT: the current expense of each month of the bimester by
// group, in six value kinds.
#include "lrf/ClassificacaoSIACE.h"
#include "lrf/TDmSIACE.h"
#include "platform/dataset/TDataSet.h"

// Sorts current expense into fields 3 to 6 and adds it up under six value-kind columns. The
// forecast comes from the CRODES schedule by GRUPO, while budget and commitment amounts are placed
// by CATEC through ClassificacaoSIACE. The three queries add into the same result, each writing
// columns of its own, so their order doesn't matter. The generator passes the schema and the query
// to geraPorEsquema, which works on CdsDC.
const TEsquemaSIACE& TDmSIACE::EsquemaDespesaCorrente()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and later calls cost nothing.
    static const TEsquemaSIACE e = [] {
        TEsquemaSIACE s;
        s.nome = QStringLiteral("DESPESACORRENTE.TXT");
        s.tipos = {{QStringLiteral("1"), QStringLiteral("DOTAC")},        {QStringLiteral("2"), QStringLiteral("DOTAC_ATUAL")},
                   {QStringLiteral("3"), QStringLiteral("PREVISTO_MES")}, {QStringLiteral("4"), QStringLiteral("EMPENHADO")},
                   {QStringLiteral("5"), QStringLiteral("LIQUIDADO")},    {QStringLiteral("6"), QStringLiteral("ANULADO")}};
        // The numbers are the ones the query uses as its first key. The names tie them to the
        // layout below, so a field renamed here must be renamed there too.
        s.campos = {{3, QStringLiteral("despPesEncSoc")},
                    {4, QStringLiteral("despJurEncDivInt")},
                    {5, QStringLiteral("despJurEncDivExt")},
                    {6, QStringLiteral("despOutDespCor")}};
        s.layout = {TEsquemaSIACE::mes(),
                    TEsquemaSIACE::valor("despPesEncSoc"),
                    TEsquemaSIACE::valor("despJurEncDivInt"),
                    TEsquemaSIACE::valor("despJurEncDivExt"),
                    TEsquemaSIACE::valor("despOutDespCor"),
                    TEsquemaSIACE::tipo()};
        s.limpeza = TEsquemaSIACE::Limpeza::Tipo1;
        return s;
    }();
    return e;
}

TEsquemaSIACE::Resultado TDmSIACE::consultaDespesaCorrente(const QDate& inicio, const QDate& fim, const QString& mes)
{
    TEsquemaSIACE::Resultado r;
    const std::vector<std::pair<QString, QDate>> periodo = {{QStringLiteral("DTINI"), inicio},
                                                            {QStringLiteral("DTFIM"), fim}};
    percorre(QStringLiteral("SELECT GRUPO, %1 AS VALOR FROM CRODES WHERE CATEGORIA = '3' AND GRUPO IN ('1', '2', '3')")
                 .arg(colunaMes(mes)),
             {}, [&r](const TDataSet& d) {
                 const QString g = textoDe(d, "GRUPO");
                 // GRUPO 1 goes to field 3, 2 to field 4, and the rest to field 6. The rest can
                 // only be 3, because the WHERE clause admits no other group; a group added there
                 // would fall into field 6 unless it gets a case here. Field 5 receives no
                 // forecast from this query.
                 const int c = g == QLatin1String("1") ? 3 : g == QLatin1String("2") ? 4 : 6;
                 r[c][QStringLiteral("PREVISTO_MES")] += valorDe(d, "VALOR");
             });
    percorre(QStringLiteral("SELECT D.CATEC, N.DOTAC, N.ALTDO FROM DESPESA_NIVEL(:DTINI, :DTFIM) N "
                            "INNER JOIN DESDIS D ON D.FICHA = N.FICHA"),
             periodo, [&r](const TDataSet& d) {
                 // A zero class fails the condition, so an expense outside the four fields leaves
                 // no entry in the result.
                 if (const int c = ClassificacaoSIACE::DespesaCorrente(textoDe(d, "CATEC"))) {
                     r[c][QStringLiteral("DOTAC")] += valorDe(d, "DOTAC");
                     // The updated budget is the initial one plus its change: DOTAC 500 and ALTDO
                     // 100 give 600, while DOTAC above stays at 500.
                     r[c][QStringLiteral("DOTAC_ATUAL")] += valorDe(d, "DOTAC") + valorDe(d, "ALTDO");
                 }
             });
    // The commitment's own date decides the month. VADEM, VALIQ and VADEMANULA of a commitment
    // therefore all land in the month it was made, whatever the date of its liquidation.
    percorre(QStringLiteral("SELECT E.CATEC, S.VADEM, S.VALIQ, S.VADEMANULA FROM CALCULA_SITUACAO_COM_ANULACAO(:DTFIM) S "
                            "INNER JOIN DESPES E ON E.PKEMP = S.PKEMP WHERE E.DATAE BETWEEN :DTINI AND :DTFIM"),
             periodo, [&r](const TDataSet& d) {
                 if (const int c = ClassificacaoSIACE::DespesaCorrente(textoDe(d, "CATEC"))) {
                     r[c][QStringLiteral("EMPENHADO")] += valorDe(d, "VADEM");
                     r[c][QStringLiteral("LIQUIDADO")] += valorDe(d, "VALIQ");
                     // Annulments are kept negative and go positive.
                     r[c][QStringLiteral("ANULADO")] -= valorDe(d, "VADEMANULA");
                 }
             });
    return r;
}

void TDmSIACE::geraDespesaCorrente()
{
    // The lambda only forwards the period and month it is given, which lets one query serve both
    // months; capturing this gives it access to the member query.
    geraPorEsquema(EsquemaDespesaCorrente(), CdsDC, [this](const QDate& i, const QDate& f, const QString& m) {
        return consultaDespesaCorrente(i, f, m);
    });
}

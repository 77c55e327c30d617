// DEDUCAORECEITA.TXT: the education fund's revenue deductions of each month
// of the bimester, carried positive.
#include "lrf/ClassificacaoSIACE.h"
#include "lrf/TDmSIACE.h"

// Built once, on first use, and shared by later calls. The column names in tipos must match the
// keys that consultaDeducaoReceita fills, and the 1 in campos is the row number under which it
// returns them.
const TEsquemaSIACE& TDmSIACE::EsquemaDeducaoReceita()
{
    static const TEsquemaSIACE e = [] {
        TEsquemaSIACE s;
        s.nome = QStringLiteral("DEDUCAORECEITA.TXT");
        s.tipos = {{QStringLiteral("1"), QStringLiteral("ORCADO")},
                   {QStringLiteral("2"), QStringLiteral("ATUALIZADA")},
                   {QStringLiteral("3"), QStringLiteral("PREVISTO_MES")},
                   {QStringLiteral("4"), QStringLiteral("REALIZADA")}};
        s.campos = {{1, QStringLiteral("VALOR")}};
        s.layout = {TEsquemaSIACE::mes(), TEsquemaSIACE::valor("VALOR"), TEsquemaSIACE::tipo()};
        s.limpeza = TEsquemaSIACE::Limpeza::Tipo1e3;
        return s;
    }();
    return e;
}

TEsquemaSIACE::Resultado TDmSIACE::consultaDeducaoReceita(const QDate& inicio, const QDate& fim, const QString& mes)
{
    // One row for the month; deductions are kept negative and go positive.
    std::map<QString, Decimal> linha;
    // Tells a month without matching rows from one whose sums are zero: the first returns an empty
    // result, the second still returns its row.
    bool algum = false;
    for (const LinhaPrevisao& p : previsao(mes))
        if (p.codre.startsWith(QLatin1Char('9'))) {
            linha[QStringLiteral("PREVISTO_MES")] += p.valor;
            algum = true;
        }
    // Chosen by the referenced code, not by the deduction's own code as in the forecast above.
    for (const LinhaDeducao& d : deducoesNivel(inicio, fim))
        if (ClassificacaoSIACE::DeducaoFundeb(d.codreRef)) {
            linha[QStringLiteral("ORCADO")] += d.orcado;
            linha[QStringLiteral("ATUALIZADA")] += d.atualizada;
            linha[QStringLiteral("REALIZADA")] += d.realizada;
            algum = true;
        }
    TEsquemaSIACE::Resultado r;
    if (!algum)
        return r;
    // Sums of -120 and -30 leave here as 150. Columns that no row touched are absent from the map
    // rather than zero.
    for (auto& [coluna, v] : linha)
        v = -v;
    r[1] = linha;
    return r;
}

void TDmSIACE::geraDeducaoReceita()
{
    geraPorEsquema(EsquemaDeducaoReceita(), CdsDeducaoRec, [this](const QDate& i, const QDate& f, const QString& m) {
        return consultaDeducaoReceita(i, f, m);
    });
}

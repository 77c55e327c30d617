// RECEITACAPITAL.TXT: the capital revenue of each month of the bimester by
// heading, in four value kinds.
#include "lrf/ClassificacaoSIACE.h"
#include "lrf/TDmSIACE.h"

// Gathers capital revenue from the month's forecast, the revenue level and the deductions into
// fields 3 to 12. ClassificacaoSIACE chooses the field for each row and the sums share one result,
// keyed by field and value-kind column. The signs of field 12 are settled last, once all sources
// have been added. The generator hands schema and query to geraPorEsquema with CdsRCP.
const TEsquemaSIACE& TDmSIACE::EsquemaReceitaCapital()
{
    static const TEsquemaSIACE e = [] {
        TEsquemaSIACE s;
        s.nome = QStringLiteral("RECEITACAPITAL.TXT");
        s.tipos = {{QStringLiteral("1"), QStringLiteral("ORCADO")},
                   {QStringLiteral("2"), QStringLiteral("ATUALIZADA")},
                   {QStringLiteral("3"), QStringLiteral("PREVISTO_MES")},
                   {QStringLiteral("4"), QStringLiteral("REALIZADA")}};
        const char* campos[] = {"recAlienacao", "recAmort",  "recTransfCapital", "recConvenios", "outRecCap",
                                "recRetOpCred", "recPrivat", "recRefDivida",     "recOutOpCred", "deducoes"};
        s.layout.push_back(TEsquemaSIACE::mes());
        // Pairs 3 with recAlienacao and so on up to 12 with deducoes, the number the query looks
        // for when it turns signs. Here the numbering and the order of the line are the same.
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

TEsquemaSIACE::Resultado TDmSIACE::consultaReceitaCapital(const QDate& inicio, const QDate& fim, const QString& mes)
{
    // These names are the keys of the result and must match the schema's kinds letter by letter.
    const QString orcado = QStringLiteral("ORCADO"), atualizada = QStringLiteral("ATUALIZADA"),
                  previsto = QStringLiteral("PREVISTO_MES"), realizada = QStringLiteral("REALIZADA");
    TEsquemaSIACE::Resultado r;
    // The month's forecast is the only source that depends on mes; the other two go by the dates.
    for (const LinhaPrevisao& p : previsao(mes))
        if (const int c = ClassificacaoSIACE::Capital(p.codre, p.nome, ano()))
            r[c][previsto] += p.valor;
    for (const LinhaReceita& n : receitaNivel(inicio, fim))
        if (const int c = ClassificacaoSIACE::Capital(n.codre, n.nivel7, ano())) {
            r[c][orcado] += n.orcado;
            r[c][atualizada] += n.atualizada;
            r[c][realizada] += n.realizada;
        }
    // The deduction's own code and the code it refers to together choose the field. Its amounts
    // are added with the sign they come with.
    for (const LinhaDeducao& d : deducoesNivel(inicio, fim))
        if (const int c = ClassificacaoSIACE::CapitalDeducao(d.codre, d.codreRef)) {
            r[c][orcado] += d.orcado;
            r[c][atualizada] += d.atualizada;
            r[c][realizada] += d.realizada;
        }
    // Done after the sums so that entries of opposite sign cancel first: -100 and 30 give -70 and
    // then 70, where turning each row would give 130. find avoids creating field 12 when there are
    // no deductions.
    if (auto d = r.find(12); d != r.end())
        for (auto& [coluna, v] : d->second)
            if (v < Decimal())
                v = -v;
    return r;
}

void TDmSIACE::geraReceitaCapital()
{
    geraPorEsquema(EsquemaReceitaCapital(), CdsRCP, [this](const QDate& i, const QDate& f, const QString& m) {
        return consultaReceitaCapital(i, f, m);
    });
}

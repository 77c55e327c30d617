// RECEITACORRENTE.TXT: the current revenue of each month of the bimester by
// heading, in four value kinds.
#include "lrf/ClassificacaoSIACE.h"
#include "lrf/TDmSIACE.h"

// Gathers current revenue from the month's forecast, the revenue level and the deductions into
// fields 3 to 23, then writes them by way of geraPorEsquema and CdsRC. ClassificacaoSIACE assigns
// the field numbers, with a separate function for each source. The schema keeps two orders: the
// numbers follow the classification, while the layout follows the line of the file. The names join
// the two, so they must be spelled alike in both.
const TEsquemaSIACE& TDmSIACE::EsquemaReceitaCorrente()
{
    static const TEsquemaSIACE e = [] {
        TEsquemaSIACE s;
        s.nome = QStringLiteral("RECEITACORRENTE.TXT");
        s.tipos = {{QStringLiteral("1"), QStringLiteral("ORCADO")},
                   {QStringLiteral("2"), QStringLiteral("ATUALIZADA")},
                   {QStringLiteral("3"), QStringLiteral("PREVISTO_MES")},
                   {QStringLiteral("4"), QStringLiteral("REALIZADA")}};
        // The position counts: the first name is field 3, deducoesExcFundeb is 8 and outrasTransf
        // is 23. Moving a name to match the layout would send amounts to the wrong heading.
        const char* campos[] = {"recContrib",   "recIndust",         "recAgropec",     "recServ",
                                "outrasRecCor", "deducoesExcFundeb", "tribTaxas",      "tribContMelhoria",
                                "recIPTU",      "recISSQN",          "recITBI",        "transfIRRF",
                                "recAplic",     "outrasRec",         "cotaParteFPM",   "cotaParteICMS",
                                "cotaParteIPI", "cotaParteIPVA",     "transfFUNDEB",   "Convênios",
                                "outrasTransf"};
        // UTF-8 is needed for Convênios; read as Latin-1 its ê would become two characters and the
        // name would no longer match.
        for (int c = 3; c <= 23; ++c)
            s.campos[c] = QString::fromUtf8(campos[c - 3]);
        s.limpeza = TEsquemaSIACE::Limpeza::Tipo1e3;
        // Differs from the numbering on purpose of the line's own order: recAplic is field 15 but
        // comes right after tribContMelhoria, field 10, and the deductions, field 8, come last
        // before the kind.
        s.layout = {TEsquemaSIACE::mes(),
                    TEsquemaSIACE::valor("recContrib"),
                    TEsquemaSIACE::valor("recIndust"),
                    TEsquemaSIACE::valor("recAgropec"),
                    TEsquemaSIACE::valor("recServ"),
                    TEsquemaSIACE::valor("outrasRecCor"),
                    TEsquemaSIACE::valor("tribTaxas"),
                    TEsquemaSIACE::valor("tribContMelhoria"),
                    TEsquemaSIACE::valor("recAplic"),
                    TEsquemaSIACE::valor("outrasRec"),
                    TEsquemaSIACE::valor("recIPTU"),
                    TEsquemaSIACE::valor("recISSQN"),
                    TEsquemaSIACE::valor("recITBI"),
                    TEsquemaSIACE::valor("cotaParteFPM"),
                    TEsquemaSIACE::valor("transfIRRF"),
                    TEsquemaSIACE::valor("cotaParteICMS"),
                    TEsquemaSIACE::valor("cotaParteIPVA"),
                    TEsquemaSIACE::valor("cotaParteIPI"),
                    TEsquemaSIACE::valor("transfFUNDEB"),
                    TEsquemaSIACE::valor("Convênios"),
                    TEsquemaSIACE::valor("outrasTransf"),
                    TEsquemaSIACE::valor("deducoesExcFundeb"),
                    TEsquemaSIACE::tipo()};
        return s;
    }();
    return e;
}

// Adds the three sources into one result. A row whose class is zero is left out, and a heading
// without rows has no entry at all.
TEsquemaSIACE::Resultado TDmSIACE::consultaReceitaCorrente(const QDate& inicio, const QDate& fim, const QString& mes)
{
    const QString orcado = QStringLiteral("ORCADO"), atualizada = QStringLiteral("ATUALIZADA"),
                  previsto = QStringLiteral("PREVISTO_MES"), realizada = QStringLiteral("REALIZADA");
    TEsquemaSIACE::Resultado r;
    // The forecast has its own classifier, separate from the one for collected revenue. Both must
    // give the same number to a heading, or its forecast and its collection would end up in
    // different fields.
    for (const LinhaPrevisao& p : previsao(mes))
        if (const int c = ClassificacaoSIACE::CorrentePrevisao(p.codre, ano()))
            r[c][previsto] += p.valor;
    for (const LinhaReceita& n : receitaNivel(inicio, fim))
        if (const int c = ClassificacaoSIACE::CorrenteRealizada(n.codre, ano())) {
            r[c][orcado] += n.orcado;
            r[c][atualizada] += n.atualizada;
            r[c][realizada] += n.realizada;
        }
    // A deduction is placed by its own code together with the code it refers to, and keeps its
    // sign while it is added.
    for (const LinhaDeducao& d : deducoesNivel(inicio, fim))
        if (const int c = ClassificacaoSIACE::CorrenteDeducao(d.codre, d.codreRef)) {
            r[c][orcado] += d.orcado;
            r[c][atualizada] += d.atualizada;
            r[c][realizada] += d.realizada;
        }
    // The deductions go to the file as positive amounts.
    if (auto d = r.find(8); d != r.end())
        for (auto& [coluna, v] : d->second)
            if (v < Decimal())
                v = -v;
    return r;
}

void TDmSIACE::geraReceitaCorrente()
{
    // The dates serve the budget, updated and collected amounts, while the month serves the
    // forecast, so both have to describe the same month.
    geraPorEsquema(EsquemaReceitaCorrente(), CdsRC, [this](const QDate& i, const QDate& f, const QString& m) {
        return consultaReceitaCorrente(i, f, m);
    });
}

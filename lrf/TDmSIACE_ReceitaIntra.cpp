// RECEITAINTRA.TXT: the intra-budget revenue of each month of the bimester.
#include "lrf/ClassificacaoSIACE.h"
#include "lrf/TDmSIACE.h"

const TEsquemaSIACE& TDmSIACE::EsquemaReceitaIntra()
{
    static const TEsquemaSIACE e = [] {
        TEsquemaSIACE s;
        s.nome = QStringLiteral("RECEITAINTRA.TXT");
        s.tipos = {{QStringLiteral("1"), QStringLiteral("ORCADO"), true},
                   {QStringLiteral("2"), QStringLiteral("ATUALIZADA")},
                   {QStringLiteral("4"), QStringLiteral("REALIZADA")}};
        s.campos = {{3, QStringLiteral("DemaisReceitaIntra")}, {4, QStringLiteral("AmortizacaoEmprestimos")}};
        s.layout = {TEsquemaSIACE::mes(), TEsquemaSIACE::valor("DemaisReceitaIntra"), TEsquemaSIACE::tipo(),
                    TEsquemaSIACE::valor("AmortizacaoEmprestimos")};
        return s;
    }();
    return e;
}

TEsquemaSIACE::Resultado TDmSIACE::consultaReceitaIntra(const QDate& inicio, const QDate& fim, const QString&)
{
    TEsquemaSIACE::Resultado r;
    for (const LinhaReceita& n : receitaNivel(inicio, fim))
        if (const int c = ClassificacaoSIACE::Intra(n.codre)) {
            r[c][QStringLiteral("ORCADO")] += n.orcado;
            r[c][QStringLiteral("ATUALIZADA")] += n.atualizada;
            r[c][QStringLiteral("REALIZADA")] += n.realizada;
        }
    return r;
}

void TDmSIACE::geraReceitaIntra()
{
    geraPorEsquema(EsquemaReceitaIntra(), CdsRI, [this](const QDate& i, const QDate& f, const QString& m) {
        return consultaReceitaIntra(i, f, m);
    });
}

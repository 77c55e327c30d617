#pragma once
// The demo's months read against the year's plan: the planning package of
// January as the window writes it, and each month's monthly package with
// the commitments it sends, each within its budget line.
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/ConciliacaoAM.h"
#include "generators/common/tests/EscolhasDemo.h"
#include "platform/testkit/ZipLido.h"

#include <QByteArrayList>
#include <map>
#include <optional>
#include <vector>
#include <gtest/gtest.h>

namespace MesesDoPlano {

// UOC, AMP, DSP and REC of January, each written by `escreve` (the year's
// file of a case, by name).
template <class FEscreve>
std::map<QString, QByteArray> Plano(FEscreve escreve)
{
    std::map<QString, QByteArray> plano;
    for (const char* codigo : {"UOC", "AMP", "DSP", "REC"})
        plano[QString::fromLatin1(codigo) + QStringLiteral(".CSV")] =
            escreve(TCasoMes{"IP", codigo, "demo", "01"});
    return plano;
}

struct TMes {
    int mes;
    // Each commitment as EscolhasDemo::Empenhos reads it.
    QByteArrayList empenhos;
};

// Each month's package run as the window runs it (`antes` clears what the
// run before left on screen), its commitments, and the plan check with the
// commitments within their lines, on the numbered layouts' positions.
template <class TModulo, class FAntes>
void Confere(TelaGravador& g, const TPerfilAno& perfil, int tipoAM, const QString& pasta,
             const std::map<QString, QByteArray>& plano, const std::vector<TMes>& meses, FAntes antes)
{
    for (const TMes& c : meses) {
        TModulo dm;
        ASSERT_TRUE(EscolhasDemo::Corre_No_Mes(g, dm, perfil, tipoAM, pasta, c.mes)) << c.mes;
        antes();
        const TPosExecucao::TResultado r = TPosExecucao(dm, tipoAM, QStringLiteral("1")).Executar();
        ASSERT_TRUE(r.pacoteCriado) << c.mes;
        const auto conteudo = ZipLido::Conteudo(r.pacote);
        ASSERT_TRUE(conteudo.has_value());
        EXPECT_EQ(EscolhasDemo::Empenhos(conteudo->at(QStringLiteral("EMP.CSV"))), c.empenhos) << c.mes;
        const QStringList planejamento = ConciliacaoAM::Planejamento(
            *conteudo, plano, ConciliacaoAM::Com_Empenhos(ConciliacaoAM::Dotacoes_Numeradas(), 3, 4));
        EXPECT_TRUE(planejamento.isEmpty()) << c.mes << "\n" << planejamento.join(QLatin1Char('\n')).toStdString();
    }
}

// The package of month `mes` as the window runs it (`antes` clears what the
// run before left on screen), by file name; none (with a failure that says
// why) when the run or its package fails.
template <class TModulo, class FAntes>
std::optional<std::map<QString, QByteArray>> Pacote_Do_Mes(TelaGravador& g, const TPerfilAno& perfil, int tipo,
                                                           const QString& pasta, int mes, FAntes antes)
{
    TModulo dm;
    if (!EscolhasDemo::Corre_No_Mes(g, dm, perfil, tipo, pasta, mes)) {
        ADD_FAILURE() << "month " << mes << " does not run";
        return std::nullopt;
    }
    antes();
    const TPosExecucao::TResultado r = TPosExecucao(dm, tipo, QStringLiteral("1")).Executar();
    if (!r.pacoteCriado) {
        ADD_FAILURE() << "month " << mes << " makes no package";
        return std::nullopt;
    }
    return ZipLido::Conteudo(r.pacote);
}

} // namespace MesesDoPlano

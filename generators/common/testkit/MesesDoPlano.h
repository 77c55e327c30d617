#pragma once
// The demo's months read against the year's plan: the planning package of
// January as the window writes it, and each month's monthly package with
// the commitments it sends, each within its budget line.
#include "core/TDM.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/BoletimCaixaDias.h"
#include "generators/common/testkit/ConciliacaoAM.h"
#include "generators/common/testkit/ConciliacaoAMCampos.h"
#include "generators/common/testkit/ConciliacaoExercicio.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/EscolhasDemo.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QByteArrayList>
#include <functional>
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

// The window's run of month `mes` on `dm` and its package (`antes` checks
// the run before the package is made); none (with a failure that says why,
// the last message on screen) when the run or its package fails.
template <class TModulo>
std::optional<TPosExecucao::TResultado> Corre_Com_Pacote(TelaGravador& g, TModulo& dm, const TPerfilAno& perfil,
                                                         int tipo, const QString& pasta, int mes,
                                                         ScriptedDialogService& dialogos,
                                                         const std::function<void()>& antes = {})
{
    const auto ultima = [&] { return dialogos.Calls().empty() ? std::string() : dialogos.Calls().back().text.toStdString(); };
    if (!EscolhasDemo::Corre_No_Mes(g, dm, perfil, tipo, pasta, mes)) {
        ADD_FAILURE() << "month " << mes << " does not run: " << ultima();
        return std::nullopt;
    }
    if (antes)
        antes();
    dialogos.Clear();
    TPosExecucao::TResultado r = TPosExecucao(dm, tipo, QStringLiteral("1")).Executar();
    if (!r.pacoteCriado) {
        ADD_FAILURE() << "month " << mes << " makes no package: " << ultima();
        return std::nullopt;
    }
    return r;
}

// The package of month `mes` as the window runs it, by file name; none
// after a failure.
template <class TModulo>
std::optional<std::map<QString, QByteArray>> Pacote_Do_Mes(TelaGravador& g, const TPerfilAno& perfil, int tipo,
                                                           const QString& pasta, int mes, ScriptedDialogService& dialogos)
{
    TModulo dm;
    const auto r = Corre_Com_Pacote(g, dm, perfil, tipo, pasta, mes, dialogos);
    if (!r)
        return std::nullopt;
    return ZipLido::Conteudo(r->pacote);
}

// Month `mes` of exercise `ano` as one set of books: its cash bulletin has
// no failed day, the window's run of it leaves no log row and locks the
// movements to the month's end, and its package reconciles (banks and
// revenue, each commitment's chain, each payment's sources, the banks'
// other entries, every CPF and CNPJ of `documentos`, every commitment the
// books date in the month). The package, or none
// after a failure.
template <class TModulo>
std::optional<std::map<QString, QByteArray>> Mes_De_Livros(TelaGravador& g, const TPerfilAno& perfil, int tipo,
                                                           const QString& pasta, int ano, int mes,
                                                           ScriptedDialogService& dialogos,
                                                           const std::vector<ConciliacaoAM::TDocumento>& documentos)
{
    const TDiasBoletim b = Dias_Boletim_Do_Mes(ano, mes, QStringLiteral("1"));
    EXPECT_FALSE(b.falhou) << mes;
    EXPECT_EQ(b.falhos, QStringList()) << mes;
    TModulo dm;
    const auto r = Corre_Com_Pacote(g, dm, perfil, tipo, pasta, mes, dialogos,
                                    [&] { EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray()) << mes; });
    if (!r)
        return std::nullopt;
    EXPECT_TRUE(r->travaGravada) << mes;
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")).toDate(),
              QDate(ano, mes, 1).addMonths(1).addDays(-1));
    auto conteudo = ZipLido::Conteudo(r->pacote);
    if (!conteudo) {
        ADD_FAILURE() << "month " << mes << ": the package does not open";
        return std::nullopt;
    }
    QStringList d = ConciliacaoAM::Diferencas(*conteudo);
    d << ConciliacaoAM::Livros(*conteudo, {.ano = ano, .mes = mes, .sem = {}}) << ConciliacaoAM::Fontes(*conteudo)
      << ConciliacaoAM::Extras(*conteudo) << ConciliacaoAM::Documentos(*conteudo, documentos)
      << ConciliacaoAM::Empenhos(*conteudo, ano, mes);
    EXPECT_TRUE(d.isEmpty()) << mes << "\n" << d.join(QLatin1Char('\n')).toStdString();
    dialogos.Clear();
    return conteudo;
}

// A month's revenue and deductions as REC sends them: the sums of its
// records 10 of deduction flag "2" (field 3) and of flag "1".
struct TReceitaDoMes {
    int mes;
    QString receita, deducoes;
};

// Each month's package as the window runs it: REC's revenue and deductions
// (their amount REC 10's field `valor`) are the month's, and its bank, cash
// and revenue files agree (`layout` the year's).
template <class TModulo>
void Confere_Receitas(TelaGravador& g, const TPerfilAno& perfil, int tipo, const QString& pasta,
                      ScriptedDialogService& dialogos, const std::vector<TReceitaDoMes>& meses, int valor,
                      const ConciliacaoAM::TLayout& layout)
{
    for (const TReceitaDoMes& c : meses) {
        SCOPED_TRACE(c.mes);
        const auto pacote = Pacote_Do_Mes<TModulo>(g, perfil, tipo, pasta, c.mes, dialogos);
        if (!pacote)
            continue;
        std::map<QString, qint64> porTipo;
        for (const ConciliacaoAM_::Campos& r : ConciliacaoAM_::Linhas(pacote->at(QStringLiteral("REC.CSV")), "10"))
            porTipo[r[3]] += ConciliacaoAM_::Centavos(r[valor]);
        EXPECT_EQ(ConciliacaoAM_::Valor(porTipo[QStringLiteral("2")]), c.receita);
        EXPECT_EQ(ConciliacaoAM_::Valor(porTipo[QStringLiteral("1")]), c.deducoes);
        EXPECT_EQ(ConciliacaoAM::Diferencas(*pacote, layout), QStringList());
    }
}

} // namespace MesesDoPlano

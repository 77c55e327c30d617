// The actions file on 2025's month of two actions without a name (2050
// with a goal, 2051 of blanks): both walks that write record 10 count a name
// of blanks as given, and the year's steps around the actions (preparar,
// metas, fim). The expected lines and rows are 2025's golden files of that
// month.
#include "generators/common/arquivos/IP/AMP/AMP.h"
#include "generators/common/arquivos/IP/AMP/AMPTodasAcoes.h"
#include "generators/common/arquivos/IP/AMP/EscritorAMP.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <QFile>
#include <gtest/gtest.h>

namespace RegrasAMPTest_ {

const TCasoMes kSemNome{.pacote = "IP", .arquivo = "AMP", .caso = "sem_nome"};

QByteArray Golden(const char* ano, const char* extensao)
{
    QFile f(ExecucaoAno::Golden(*Anos::Ano(QString::fromLatin1(ano)), kSemNome) + QLatin1String(extensao));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return f.readAll();
}

struct Caso {
    const char* nome;
    ExecucaoPeca::TEscreve escreve;
};

// The walk of the plan's actions in force with the plan module's goals
// (2021 to 2025), and that of every action (2018 to 2020).
void Em_Vigor(TModuloGerador& dm)
{
    EscritorAMP::Gerar(dm, {.metas = [&dm](const QString& idAcao) { Escritores::Metas_AMP(dm, idAcao); }});
}

const Caso kCasos[] = {
    // 2051's name of blanks is given: only 2050's is logged.
    {"acoes em vigor", &Em_Vigor},
    {"todas as acoes", &Escritores::GeraIP_AMP_Todas_Acoes},
};

TEST(RegrasAMP, NomeDeBrancosInformado)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2025"));
    const QStringList linhas = ExecucaoPeca::Linhas(Golden("2025", ".CSV"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s =
            ExecucaoPeca::Executa_Com_Perfil(ano, kSemNome, [](TPerfilAno&) {}, &c.escreve);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), linhas);
        EXPECT_EQ(s.log, Golden("2025", ".log"));
    }
}

// The year's steps: `preparar` once the actions are read and before the
// first, `metas` after each action's record 10, `fim` after the last.
TEST(RegrasAMP, PassosDoAno)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2025"));
    QStringList passos;
    const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kSemNome, [&passos](TModuloGerador& dm) {
        const auto passo = [&](const QString& nome) {
            passos << nome + QLatin1Char(' ') + QString::number(dm.Contador);
        };
        EscritorAMP::Gerar(
            dm, {.preparar = [&] { passo(QStringLiteral("preparar ") + QString::number(dm.CdsAux.RecordCount())); },
                 .metas = [&](const QString& idAcao) { passo(QStringLiteral("metas ") + idAcao); },
                 .fim = [&] { passo(QStringLiteral("fim")); }});
    });
    ASSERT_TRUE(s.existe);
    EXPECT_EQ(passos, (QStringList{QStringLiteral("preparar 2 0"), QStringLiteral("metas 2050 1"),
                                   QStringLiteral("metas 2051 2"), QStringLiteral("fim 2")}));
    QStringList registros10 = ExecucaoPeca::Linhas(Golden("2025", ".CSV"));
    registros10.removeAt(1);
    EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), registros10);
}

} // namespace RegrasAMPTest_

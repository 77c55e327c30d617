// The 2024 agreements granted against their golden files: the May 2024
// municipality of fixtures/AM/base.sql plus each case's rows, with last
// exercise's database beside it where the case has one, the 2024 writer run
// with the year's clock, the file compared byte for byte and the log rows as
// text; and the persons the file leaves for the persons file.
#include "generators/2024/tests/Ano2024.h"
#include "generators/2024/tests/ModuloComFornecedores.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ConvenioConcedidoGoldenTest_ {

struct Caso {
    TCasoMes mes;
    // Rows of the 2023 database (a file of the case's folder), created only
    // for such a case.
    const char* anterior = nullptr;
};

// The case run on a fresh installation; `fornecedores` gets the persons the
// writer left for the persons file.
ExecucaoAno::TSaida Executa(const Caso& c, QStringList& fornecedores)
{
    ExecucaoAno::TSaida s;
    TestInstalacao inst{Ano2024::kAno.ano, false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2024::kAno.agora};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    QTemporaryDir saida;
    const QString fixturas = Ano2024::kAno.pasta + QStringLiteral("fixtures/AM/");
    const QString pasta = QString::fromLatin1(c.mes.arquivo) + QLatin1Char('/');
    FixturaSQL::Carrega(inst, fixturas, QStringLiteral("base.sql"));
    FixturaSQL::Carrega(inst, fixturas, pasta + QString::fromLatin1(c.mes.caso) + QStringLiteral(".sql"));
    if (c.anterior) {
        inst.CriaBase(QStringLiteral("2023"));
        FixturaSQL::Carrega(inst, fixturas, pasta + QString::fromLatin1(c.anterior), QStringLiteral("2023"));
    }
    inst.CriaDM();
    Ano2024::ModuloComFornecedores m{Ano2024::Modulo(g, c.mes, Ano2024::kAno.ano, saida.path() + QLatin1Char('/')),
                                     fornecedores};
    if (!m.Escreve(c.mes))
        return s;
    s.log = ExecucaoAno::Texto_Log(m.Motor());
    QFile f(m.Motor().PathCSV + QString::fromLatin1(c.mes.arquivo) + QStringLiteral(".CSV"));
    s.existe = f.open(QIODevice::ReadOnly);
    s.arquivo = f.readAll();
    return s;
}

struct Ficha {
    Caso caso;
    // The persons for the persons file, in the order they were met.
    QStringList fornecedores;
};

const Ficha kCasos[] = {
    // The sponsor and the beneficiary of each agreement (an agreement
    // without a sponsor leaves an empty code), the account holders already
    // among them; an account without its digit and a beneficiary without an
    // account; measures without their result; last exercise's rendering.
    {{{"AM", "CONGE", "maio", "05"}, "maio_2023.sql"},
     {QStringLiteral("61"), QStringLiteral("60"), QString(), QStringLiteral("65")}},
    // One instalment paid by cheques into two default accounts of the
    // beneficiary, into an account of his that is not a default one, and
    // without a payment order: record 30 sums every payment, each account
    // its cheques' payments; the holder for the persons file.
    {{{"AM", "CONGE", "cheque", "05"}}, {QStringLiteral("70")}},
    // A rendering alone whose analyst lacks CPF and post and whose result
    // and extension lack their dates: the analyst's checks first.
    {{{"AM", "CONGE", "prestacao_sem_datas", "05"}}, {}},
    // Neither a received agreement nor the chamber's: the empty file, nobody
    // for the persons file.
    {{{"AM", "CONGE", "sem_convenio", "05"}}, {}},
};

struct ConvenioConcedido2024 : ::testing::TestWithParam<Ficha> {};

TEST_P(ConvenioConcedido2024, FileLogAndPersonsAsTheCourtReceivesThem)
{
    const Ficha& f = GetParam();
    QStringList fornecedores;
    const ExecucaoAno::TSaida s = Executa(f.caso, fornecedores);
    ExecucaoAno::Confere_Golden(Ano2024::kAno, f.caso.mes, s);
    EXPECT_EQ(fornecedores, f.fornecedores);
}

INSTANTIATE_TEST_SUITE_P(AM, ConvenioConcedido2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso.mes); });

} // namespace ConvenioConcedidoGoldenTest_

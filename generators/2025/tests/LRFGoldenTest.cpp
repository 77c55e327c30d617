// The 2025 files of fiscal responsibility, planning and agreements granted
// whose layout differs from 2026's (DCLRF, CONGE; METAREAL, which 2024
// shares) against their
// golden files: the May 2025 municipality of fixtures/AM/base.sql plus each
// case's rows, the 2025 writer run with the year's clock, the file compared
// byte for byte and the log rows as text beside it.
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace LRFGoldenTest_ {

struct Caso {
    TCasoMes mes;
    // Rows of the 2024 database (a file of the case's folder), which is
    // created only for such a case.
    const char* anterior = nullptr;
};

// The case as ExecucaoAno runs it, with the previous exercise's database
// beside it when the case has one.
ExecucaoAno::TSaida Executa(const Caso& c)
{
    if (!c.anterior)
        return ExecucaoAno::Executa(Ano2025::kAno, c.mes);
    ExecucaoAno::TSaida s;
    TestInstalacao inst{Ano2025::kAno.ano, false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2025::kAno.agora};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    QTemporaryDir saida;
    const QString fixturas = Ano2025::kAno.pasta + QStringLiteral("fixtures/AM/");
    const QString pasta = QString::fromLatin1(c.mes.arquivo) + QLatin1Char('/');
    FixturaSQL::Carrega(inst, fixturas, QStringLiteral("base.sql"));
    FixturaSQL::Carrega(inst, fixturas, pasta + QString::fromLatin1(c.mes.caso) + QStringLiteral(".sql"));
    inst.CriaBase(QStringLiteral("2024"));
    FixturaSQL::Carrega(inst, fixturas, pasta + QString::fromLatin1(c.anterior), QStringLiteral("2024"));
    inst.CriaDM();
    const auto m = Ano2025::Cria(g, c.mes, Ano2025::kAno.ano, saida.path() + QLatin1Char('/'));
    if (!m || !m->Escreve(c.mes))
        return s;
    s.log = ExecucaoAno::Texto_Log(m->Motor());
    QFile f(m->Motor().PathCSV + QString::fromLatin1(c.mes.arquivo) + QStringLiteral(".CSV"));
    s.existe = f.open(QIODevice::ReadOnly);
    s.arquivo = f.readAll();
    return s;
}

struct ArquivosLRF2025 : ::testing::TestWithParam<Caso> {};

TEST_P(ArquivosLRF2025, FileAndLogAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    const ExecucaoAno::TSaida s = Executa(c);
    ExecucaoAno::Confere_Golden(Ano2025::kAno, c.mes, s);
}

const Caso kCasos[] = {
    // The month's data with the guarantees, its measures and publications;
    // December's credit operations; an odd month; a month without data; the
    // chamber; another body.
    {{"AM", "DCLRF", "fevereiro", "02"}},
    {{"AM", "DCLRF", "dezembro", "12"}},
    {{"AM", "DCLRF", "marco", "03"}},
    {{"AM", "DCLRF", "sem_dados_do_mes", "05"}},
    {{"AM", "DCLRF", "camara", "02", 2, "01"}},
    {{"AM", "DCLRF", "outro_orgao", "02", 1, "03"}},
    // The city hall's goals achieved in December; another month; the chamber.
    {{"AM", "METAREAL", "dezembro", "12"}},
    {{"AM", "METAREAL", "novembro", "11"}},
    {{"AM", "METAREAL", "camara", "12", 2, "01"}},
    // Every record of the agreements granted, last exercise's renderings
    // first; without last exercise's database; nothing granted.
    {{"AM", "CONGE", "maio", "05"}, "maio_2024.sql"},
    {{"AM", "CONGE", "sem_base_anterior", "05"}},
    // A rendering whose analyst lacks CPF and post and whose result and
    // extension lack their dates: the dates' checks first, as the record's
    // fields come.
    {{"AM", "CONGE", "prestacao_sem_datas", "05"}},
    // The same rendering with no supplier row for its analyst: written all
    // the same, the analyst's checks logged.
    {{"AM", "CONGE", "prestacao_sem_analista", "05"}},
    {{"AM", "CONGE", "sem_convenio", "05"}},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosLRF2025, ::testing::ValuesIn(kCasos), [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.mes); });

} // namespace LRFGoldenTest_

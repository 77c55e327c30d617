// Each state's seed block run on a client base of that state, for two of its
// exercises, twice: what the first run writes, and that the second changes
// nothing where the block's probe finds its code written.
#include "FixturaSementes.h"

namespace BlocosTest_ {

struct Caso {
    const char* uf;
    int ano;
    // Rows of FONINDUSO FONGRUPO FONCODIGO FONRO VINGRUPO VINCODIGO after the first run.
    const char* contagens;
    // The second run leaves the tables as the first left them.
    bool repete;
    // Rows the run left for want of a text.
    bool semTexto;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.uf << " " << c.ano; }

const Caso kCasos[] = {
    {"BA", 2022, "0 0 1 0 0 0", true, false},
    {"BA", 2025, "3 5 1 30 0 0", true, true},
    {"AL", 2022, "0 0 0 4 0 0", true, true},
    {"AL", 2021, "0 0 0 0 0 0", true, false},
    {"SP", 2021, "0 17 0 0 9 13", true, true},
    // Group 113 of the probe has no text yet: the block runs again and
    // keeps the names it gave in NOME_ANT (SementeBlocoSP).
    {"SP", 2025, "0 17 0 0 11 17", false, true},
    {"PA", 2018, "0 0 0 2 0 0", true, true},
    {"PA", 2025, "0 0 0 4 0 0", true, true},
    {"PE", 2021, "0 0 0 4 0 0", true, true},
    {"PE", 2022, "0 0 0 0 0 0", true, false},
    // Group 060 comes back on every call (SementeBlocoMG).
    {"MG", 2019, "5 16 2 0 37 37", false, false},
    {"MG", 2023, "2 3 5 26 1 1", true, true},
    {"RO", 2022, "7 3 3 26 0 0", true, true},
    {"RO", 2024, "5 3 2 28 0 0", true, true},
    {"RS", 2023, "0 3 3 28 0 0", true, true},
    {"RS", 2024, "0 3 6 36 0 0", true, true},
    {"RS", 2025, "0 0 6 0 0 0", true, false},
    {"GO", 2021, "0 2 6 0 1 1", true, true},
    {"GO", 2023, "0 2 7 0 4 4", true, true},
    {"MA", 2018, "0 5 25 27 0 0", true, false},
    {"MA", 2021, "0 2 30 4 0 0", true, true},
    {"MT", 2016, "8 3 33 10 0 0", true, true},
    {"MT", 2020, "8 2 11 13 0 0", true, true},
    // The probe's groups 038, 075 and 076 have no text yet: step 9 runs
    // again and gives 002 and 515 back their 2019 names.
    {"MS", 2020, "0 2 12 0 29 29", false, true},
    {"MS", 2025, "2 4 5 0 0 0", true, true},
    {"AM", 2024, "0 0 0 0 0 0", true, false},
    {"AM", 2025, "3 4 6 1 0 0", true, true},
};

class SementeBlocos : public FixturaSementes_::Semente, public ::testing::WithParamInterface<Caso> {};

TEST_P(SementeBlocos, PrimeiraEscreveSegundaRepete)
{
    const Caso& c = GetParam();
    TVerificacoesCadastro& v = Inicia(c.uf, c.ano);
    v.ATUALIZA_FONTES();
    EXPECT_EQ(Contagens().toStdString(), std::string(c.contagens));
    EXPECT_EQ(ErrosDasFontes(v).startsWith(QStringLiteral("Fontes sem descrição, não gravadas: ")), c.semTexto)
        << qPrintable(ErrosDasFontes(v));
    // Every row is the client base's.
    for (const char* t : {"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO"})
        EXPECT_EQ(Texto(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DB IS DISTINCT FROM 1").arg(QString::fromLatin1(t))),
                  QStringLiteral("0"))
            << t;
    const QString primeira = SemChaves();
    v.ATUALIZA_FONTES();
    EXPECT_EQ(SemChaves() == primeira, c.repete);
    // No guard spoke: PA 2018 only tells that it wrote.
    for (const ScriptedDialogService::Call& d : dialogos.Calls())
        EXPECT_NE(d.type, mtError) << qPrintable(d.text);
}

INSTANTIATE_TEST_SUITE_P(Estados, SementeBlocos, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             return std::string(i.param.uf) + std::to_string(i.param.ano);
                         });

} // namespace BlocosTest_

// The identification files of the 2025 monthly package, IDE and ORGAO,
// against their golden files: the May 2025 month of fixtures/AM/base.sql plus
// each case's rows, the file compared byte for byte and the log rows as text
// beside it. The window's run values a case clears are cleared on the module
// the run prepared.
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace IdentificacaoGoldenTest_ {

// A case and the run values the window left empty: the municipality code
// and today's date.
struct Caso {
    TCasoMes caso;
    bool semMunicipio = false;
    bool semData = false;
};

template <bool semMunicipio, bool semData>
std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                   const QString& saida)
{
    std::unique_ptr<TdmGERA2025> dm = Ano2025::Modulo(g, c, exercicio, saida);
    if (semMunicipio)
        dm->CodMunENT.clear();
    if (semData)
        dm->DataATU.clear();
    return std::make_unique<TModuloDoAno<TdmGERA2025>>(std::move(dm), Ano2025::Tipo(c.pacote));
}

template <bool semMunicipio, bool semData>
const TAnoTeste& Ano()
{
    static const TAnoTeste ano{Ano2025::kAno.ano, Ano2025::kAno.pasta, Ano2025::kAno.agora,
                               &Cria<semMunicipio, semData>};
    return ano;
}

const TAnoTeste& Ano_Do_Caso(const Caso& c)
{
    if (c.semMunicipio)
        return c.semData ? Ano<true, true>() : Ano<true, false>();
    return c.semData ? Ano<false, true>() : Ano<false, false>();
}

const Caso kCasos[] = {
    // One line for the run's client base, the city hall's CNPJ.
    {{"AM", "IDE", "dois_cadcli", "05"}},
    {{"AM", "IDE", "sem_cnpj_prefeitura", "05"}},
    // The chamber: the city hall's CNPJ all the same, its own name in the advice.
    {{"AM", "IDE", "sem_municipio_camara", "05", 2, "01"}, true},
    // The three checks in their order.
    {{"AM", "IDE", "sem_municipio_cnpj_data", "05"}, true, true},
    // A term from before the exercise to after it; one from the 12th; one up to the 20th.
    {{"AM", "ORGAO", "vigencia_fora_do_exercicio", "05"}},
    {{"AM", "ORGAO", "sem_responsavel", "05"}},
    // No advisory declared, an advisory without supplier, a foreign one.
    {{"AM", "ORGAO", "sem_assessoria", "05"}},
    {{"AM", "ORGAO", "assessoria_sem_documento", "05"}},
    {{"AM", "ORGAO", "assessoria_estrangeira", "05"}},
    // No telephone: zeros, and no check.
    {{"AM", "ORGAO", "sem_telefone", "05"}},
    // The persons' checks: CRC and its state, position, CPF, e-mail, supplier.
    {{"AM", "ORGAO", "responsaveis_incompletos", "05"}},
    // The chamber: no advisory, a treasurer only.
    {{"AM", "ORGAO", "camara", "05", 2, "01"}},
};

struct Identificacao2025 : ::testing::TestWithParam<Caso> {};

TEST_P(Identificacao2025, FileAndLogAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    const TAnoTeste& ano = Ano_Do_Caso(c);
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(ano, c.caso);
    ExecucaoAno::Confere_Golden(ano, c.caso, s);
}

INSTANTIATE_TEST_SUITE_P(AM, Identificacao2025, ::testing::ValuesIn(kCasos), [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

} // namespace IdentificacaoGoldenTest_

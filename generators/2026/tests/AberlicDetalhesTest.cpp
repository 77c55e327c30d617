// The opening file's detail records of single processes, without their
// record 10: the selections opened, each process written with the values its
// record 10 worked out, the file compared with golden/EDITAL/ABERLIC_DETALHES/
// <case>.CSV and the log rows with <case>.log. The coordinate checks run on
// the rule checks as the program installs them.
#include "generators/2026/tests/FixturaPacote.h"

#include "checks/InstalaVerificacoes.h"
#include "core/TDM.h"
#include "core/TPesquisaDados.h"
#include "platform/testkit/GoldenFile.h"

#include <ostream>
#include <vector>
#include <gtest/gtest.h>

namespace AberlicDetalhesTest_ {

using TProcesso = TdmGERA2026::TProcessoAberlic;

struct Caso {
    const char* nome;
    // fixtures/EDITAL/ABERLIC_DETALHES/<fixtura>.sql
    const char* fixtura;
    bool consorcio;
    std::vector<TProcesso> processos;
    // The client base the session switches to; -1 leaves it as it opens.
    int base = -1;
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

// The shared processes as their records 10 work them out (body 02, unit
// 02001 of the process; award criterion from the judgement text).
const TProcesso kPorItem{"101", "101", "000007/26", "02", "02001", "", "2026", "7", "2", "3"};
const TProcesso kPorLote{"102", "102", "000008/26", "02", "02001", "", "2026", "8", "2", "3"};
const TProcesso kObra{"103", "103", "000009/26", "02", "02001", "", "2026", "9", "1", "4"};
// A consortium: the entity's court code as body, the unit as state sub-unit.
const TProcesso kObraConsorcio{"103", "103", "000009/26", "02", "", "02001", "2026", "9", "1", "4"};

TProcesso Com_Criterio(TProcesso p, const char* criterio)
{
    p.criterioAdjudicacao = QString::fromLatin1(criterio);
    return p;
}

const std::vector<Caso> kCasos = {
    // Batches with their items, one batch without a description.
    {"por_lote", "itens", false, {kPorLote}},
    // Judged by item: no records 11 and 13, no batch number in 14.
    {"por_item", "itens", false, {kPorItem}},
    // An auction sells: unit value 0, the item value as minimum price.
    {"leilao", "itens", false, {{"4001", "4001", "000003/26", "02", "02001", "", "2026", "3", "2", "3"}}},
    {"criterio_2", "itens", false, {Com_Criterio(kPorItem, "2")}},
    // A dispensation, a notice without date and an adhesion of 2023 write
    // nothing; a process of 2023 that is no adhesion is written.
    {"fora_da_selecao",
     "itens",
     false,
     {{"105", "105", "000011/26", "02", "02001", "", "2026", "11", "2", "3"},
      {"4002", "4002", "000004/26", "02", "02001", "", "2026", "4", "2", "3"},
      {"4003", "4003", "000006/23", "02", "02001", "", "2023", "6", "2", "3"},
      {"4005", "4005", "000005/23", "02", "02001", "", "2023", "5", "2", "3"}}},
    // Works without their data first, then the works by batch with their
    // addresses; each process's rows whatever the order of the calls.
    {"obras", "obras", false, {{"4010", "4010", "000012/26", "02", "02001", "", "2026", "12", "1", "3"}, kObra}},
    // Without the municipality's IBGE code no coordinate meets a range.
    {"sem_ibge", "sem_ibge", false, {kObra}},
    // A consortium writes the IBGE code in every record 20; one of six
    // characters is an error on each (and no municipality has its range).
    {"consorcio", "obras", true, {kObraConsorcio}},
    {"consorcio_ibge_curto", "consorcio_ibge_curto", true, {kObraConsorcio}},
    // Two client bases: the other base's item and works stay out.
    {"duas_bases", "duas_bases", false, {kObra}, 1},
};

struct Detalhes : ::testing::TestWithParam<Caso>, FixturaPacote::Execucao {
    void SetUp() override
    {
        Instala_Verificacoes_Cadastro();
        FixturaPacote::Caso c{TdmGERA2026::tEDITAL, "ABERLIC_DETALHES", GetParam().fixtura, "05"};
        c.base = GetParam().base;
        if (GetParam().consorcio)
            c.ajuste = +[](TdmGERA2026& d) { d.codMunicipio = QStringLiteral("99999"); };
        Prepara(c);
    }
    void TearDown() override
    {
        TDM::DefineFabricaVerificacoes({});
        TPesquisaDados::DefineVerificacoes(nullptr);
    }
};

TEST_P(Detalhes, RecordsAndChecksOfEachProcess)
{
    ASSERT_TRUE(dm->Abrir_Arquivo(QStringLiteral("5.03 ABERLIC - Abertura da Licitação")));
    dm->Abrir_Detalhes_ABERLIC();
    for (const TProcesso& p : GetParam().processos)
        dm->Gravar_Detalhes_ABERLIC(p);
    dm->Fechar_Arquivo();
    const QString golden = GoldenFile::SourcePath(QStringLiteral("generators/2026/tests/golden/EDITAL/ABERLIC_DETALHES/")
                                                  + QString::fromLatin1(GetParam().nome));
    EXPECT_GOLDEN(dm->PathCSV + QStringLiteral("ABERLIC.CSV"), golden + QStringLiteral(".CSV"));
    EXPECT_TRUE(GoldenFile::CompareBytes(Log(), golden + QStringLiteral(".log")));
    // The range tests reached the municipality table without an error.
    EXPECT_TRUE(dialogos.Calls().empty());
}

std::string NomeCaso(const ::testing::TestParamInfo<Caso>& i)
{
    return i.param.nome;
}

INSTANTIATE_TEST_SUITE_P(ABERLIC, Detalhes, ::testing::ValuesIn(kCasos), NomeCaso);

} // namespace AberlicDetalhesTest_

// The 2018 planning-instrument files of this year's own code against their
// golden files: the identification, the budget law and the units; and the
// shared bodies and programs under this year's table of body types and its
// log of one row per message. The files alike are proven in generators/anos.
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace PlanejamentoIdentificacaoGoldenTest2018_ {

// The window without the body's court code, the municipality and the
// entity's CNPJ.
void Sem_Identificacao(TModuloGerador& dm)
{
    dm.CodigoSicom = QStringLiteral("00");
    dm.CodMunENT.clear();
    dm.CgcENT.clear();
}

// The court's test environment with its fixed identities.
void Ambiente_Teste(TModuloGerador& dm)
{
    dm.VbGerarEmAmbienteTeste = true;
    dm.VsCodigoMunicioParaTeste = QStringLiteral("99999");
    dm.VsCnpjMunicipioParaTeste = QStringLiteral("99888777000166");
    dm.VsCpfParaTeste = QStringLiteral("00000000191");
    dm.VsCodOrgao1ParaTeste = QStringLiteral("7");
    dm.VsTipoOrgao1ParaTeste = QStringLiteral("3");
}

struct TCaso {
    TCasoMes mes;
    ExecucaoAno::TJanela janela = {};
};

const TCaso kCasos[] = {
    // The city hall: the plan of 2018 to 2021, the body type "02".
    {{"IP", "IDE", "prefeitura"}},
    // The chamber sends its body type too ("01"), not an empty field.
    {{"IP", "IDE", "camara", "01", 2, "01"}},
    // An entity the database lacks: no line, the three checks still logged.
    {{"IP", "IDE", "sem_identificacao", "01", 9, "02"}, &Sem_Identificacao},
    // The test environment's identities in the first four fields.
    {{"IP", "IDE", "ambiente_teste"}, &Ambiente_Teste},
    // Each entity under its own type: a type the table lacks is "00",
    // logged with that entity's name; type 10 is "07".
    {{"IP", "ORGAO", "tipo_fora_da_tabela"}},
    // Programs without name or objective: a message of two lines is one log
    // row; a name of blanks is not missing.
    {{"IP", "PRO", "sem_nome_objetivo"}},
    // The law's number zero-padded to the court's six digits.
    {{"IP", "LOA", "parametros"}},
    // A number written with its year sends the number alone.
    {{"IP", "LOA", "lei_com_ano"}},
    // Seven digits cannot go in six: sent whole and logged.
    {{"IP", "LOA", "lei_longa"}},
    // No parameters: the three checks and both records from empty values.
    {{"IP", "LOA", "sem_parametros"}},
    // Units without court code coded from their local code, the former unit
    // of a commitment, a fund outside 1-4, a unit of power 99.
    {{"IP", "UOC", "unidades"}},
    // A unit without name logged, one of blanks not.
    {{"IP", "UOC", "sem_nome"}},
    // Codes that are no numbers do not stop the run: body "00", fund "99".
    {{"IP", "UOC", "codigos_nao_numericos"}},
    // No budget row: the empty-file record.
    {{"IP", "UOC", "vazio"}},
};

struct ArquivosIdentificacaoPlanejamento2018 : ::testing::TestWithParam<TCaso> {};

TEST_P(ArquivosIdentificacaoPlanejamento2018, FileAndLogAsTheCourtReceivesThem)
{
    const TCaso& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2018::kAno, Ano2018::kAno, c.mes, {}, nullptr, c.janela);
    ExecucaoAno::Confere_Golden(Ano2018::kAno, c.mes, s);
}

INSTANTIATE_TEST_SUITE_P(IP, ArquivosIdentificacaoPlanejamento2018, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.mes); });

} // namespace PlanejamentoIdentificacaoGoldenTest2018_

// The adhesions' walk of the monthly package: which body and unit a
// process's record takes when its own are missing, by each rule a year
// passes: both the entity's when either is missing (2020, 2022), or each
// missing one alone (2021, 2023). On 2021's module, the entity's procurement
// body and unit bound as 04 and 04001, processes ratified this exercise.
#include "generators/common/arquivos/AM/Homologados.h"
#include "generators/common/arquivos/AM/HomologadosCadaUm.h"
#include "generators/common/arquivos/AM/REGADESAO/Adesoes.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace RegrasAdesoesTest_ {

const TCasoMes kMaio{.pacote = "AM", .arquivo = "REGADESAO", .caso = "adesoes", .mes = "05"};

struct Caso {
    const char* nome;
    const char* orgao;
    const char* unidade;
    // What each rule gives: body and unit.
    std::pair<const char*, const char*> ambos, cadaUm;
};

const Caso kCasos[] = {
    {"both their own", "02", "02001", {"02", "02001"}, {"02", "02001"}},
    {"no body", "", "02001", {"04", "04001"}, {"04", "02001"}},
    {"no unit", "02", "", {"04", "04001"}, {"02", "04001"}},
    {"neither", "", "", {"04", "04001"}, {"04", "04001"}},
    {"a body of blanks", "  ", "02001", {"04", "04001"}, {"04", "02001"}},
};

TEST(RegrasAdesoes, CadaRegraDoOrgaoEDaUnidade)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2021"));
    bool correu = false;
    ExecucaoPeca::Executa(ano, kMaio, [&](TModuloGerador& dm) {
        correu = true;
        dm.CodOrgao_Resplic = QStringLiteral("04");
        dm.CodUnid_Resplic = QStringLiteral("04001");
        for (const Caso& c : kCasos) {
            SCOPED_TRACE(c.nome);
            TClientDataSet cds;
            for (const char* campo : {"ORGAORESP", "UNIDRESP", "EXERCICIOHOMOLOGACAO"})
                cds.FieldDefs().Add(QString::fromLatin1(campo), TFieldType::ftString, 8);
            cds.CreateDataSet();
            cds.Append();
            cds.FieldByName(QStringLiteral("ORGAORESP")).setAsString(QString::fromLatin1(c.orgao));
            cds.FieldByName(QStringLiteral("UNIDRESP")).setAsString(QString::fromLatin1(c.unidade));
            cds.FieldByName(QStringLiteral("EXERCICIOHOMOLOGACAO")).setAsString(dm.AnoAtu);
            cds.Post();
            const Homologados::TResponsavel ambos = Homologados::Ambos(dm, cds);
            const Homologados::TResponsavel cadaUm = Homologados::Cada_Um(dm, cds);
            EXPECT_EQ(ambos.orgao, QString::fromLatin1(c.ambos.first));
            EXPECT_EQ(ambos.unidade, QString::fromLatin1(c.ambos.second));
            EXPECT_EQ(cadaUm.orgao, QString::fromLatin1(c.cadaUm.first));
            EXPECT_EQ(cadaUm.unidade, QString::fromLatin1(c.cadaUm.second));
        }
    });
    EXPECT_TRUE(correu);
}

} // namespace RegrasAdesoesTest_

// The agreements granted without last exercise's database: the renderings
// recorded there cannot be sent, and the user is told of the exercise
// where an agreement signed before this one could have them; of an
// agreement of this exercise alone, nothing is said.
#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "core/testkit/FixturaSQL.h"

#include <gtest/gtest.h>

namespace BaseAnteriorAusenteTest_ {

const QByteArray kAviso = "| BASE ANTERIOR NÃO ENCONTRADA! | Os dados do exercício 2025 não foram encontrados. |";

TEST(BaseAnteriorAusente, TheAgreementsOfAnEarlierExerciseAreWarnedOfInEveryYearThatReadsThem)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2026"));
    const TCasoMes mes{"AM", "CONGE", "sem_base_anterior", "05"};
    for (const bool anterior : {false, true}) {
        const ExecucaoAno::TPreparo preparo = [&](TestInstalacao& inst, const QString& fixturas) {
            FixturaSQL::Carrega(inst, fixturas + QStringLiteral("AM/"), QStringLiteral("CONGE/sem_base_anterior.sql"));
            if (anterior)
                inst.Executa(inst.Ano(), {QStringLiteral("UPDATE CADCONV SET DTASSI = '2025-11-03' WHERE PK_CADCONV = 111")});
        };
        for (const char* a : {"2020", "2021", "2022", "2023", "2024", "2025", "2026"}) {
            SCOPED_TRACE(std::string(a) + (anterior ? " signed in 2025" : " signed in 2026"));
            const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(a)), fixtura, mes, preparo);
            ASSERT_TRUE(s.existe);
            EXPECT_EQ(s.log.count(kAviso), anterior ? 1 : 0) << s.log.toStdString();
        }
    }
}

} // namespace BaseAnteriorAusenteTest_

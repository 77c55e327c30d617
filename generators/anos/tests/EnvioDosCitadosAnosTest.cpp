// The persons and products the month's files cited but registered in a
// later month: a real run of the persons or items file sends them in the
// month and marks them sent on its first day; a run of the log alone writes
// nothing to the base, so they stay for their own month. 2020's and 2019's
// persons and items and 2021's items, on the months of the years whose rows they share;
// 2018's items on its own month.
#include "generators/anos/tests/Anos.h"
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ModuloComConsulta.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace EnvioDosCitadosAnosTest_ {

struct Caso {
    const char* nome;
    const TAnoTeste* modulo;
    const TAnoTeste* fixtura;
    TCasoMes caso;
    // The cited code, a person's or a product's, and its send date after a
    // real run.
    const char* codigo;
    const char* enviadoEm;
    // The send date of the cited code, as ENVIO (:CODIGO).
    const char* sqlEnvio;
    // A line of the file of a real run that the cited code makes.
    const char* linha;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// July's person of 2021's May of persons; June's scissors of 2024's May of
// products.
const Caso kCasos[] = {
    {"pessoa_2020", &Ano2020::kAno, &Ano2021::kAno, {"AM", "PESSOA", "citados", "05"}, "306", "01/05/2021",
     "SELECT CAST(DTENVIO_TCE AS DATE) AS ENVIO FROM DESFOR WHERE CODIF = CAST(:CODIGO AS INTEGER)", nullptr},
    {"item_2020", &Ano2020::kAno, &Ano2024::kAno, {"AM", "ITEM", "mes", "05"}, "001.001.008", "01/05/2024",
     "SELECT CAST(ENVIADO_TCE AS DATE) AS ENVIO FROM CADEST WHERE CADPRO = :CODIGO",
     "10;001001008;TESOURA - Tesoura escolar;1;1; ;"},
    {"item_2021", &Ano2021::kAno, &Ano2024::kAno, {"AM", "ITEM", "mes", "05"}, "001.001.008", "01/05/2024",
     "SELECT CAST(ENVIADO_TCE AS DATE) AS ENVIO FROM CADEST WHERE CADPRO = :CODIGO",
     "10;001001008;TESOURA - Tesoura escolar;1;1; ;"},
    {"pessoa_2019", &Ano2019::kAno, &Ano2021::kAno, {"AM", "PESSOA", "citados", "05"}, "306", "01/05/2021",
     "SELECT CAST(DTENVIO_TCE AS DATE) AS ENVIO FROM DESFOR WHERE CODIF = CAST(:CODIGO AS INTEGER)", nullptr},
    {"item_2019", &Ano2019::kAno, &Ano2024::kAno, {"AM", "ITEM", "mes", "05"}, "001.001.008", "01/05/2024",
     "SELECT CAST(ENVIADO_TCE AS DATE) AS ENVIO FROM CADEST WHERE CADPRO = :CODIGO",
     "10;001001008;TESOURA - Tesoura escolar;1;1; ;"},
    // 2018 marks a cited product never sent however long ago it was
    // registered, and writes its unit as the register holds it.
    {"item_2018", &Ano2018::kAno, &Ano2018::kAno, {"AM", "ITEM", "citados", "05"}, "001.002.001", "01/05/2018",
     "SELECT CAST(ENVIADO_TCE AS DATE) AS ENVIO FROM CADEST WHERE CADPRO = :CODIGO",
     "10;001002001;BORRACHA - Borracha branca;UN;1; ;"},
};

// The case of the run under way, which the module's maker reads.
const Caso* g_caso = nullptr;
QString g_envio;

// The year's module, the cited code's send date read after its writer.
std::unique_ptr<TModuloTeste> CriaComEnvio(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                           const QString& saida)
{
    return std::make_unique<TModuloComConsulta>(
        g_caso->modulo->cria(g, c, exercicio, saida), QString::fromLatin1(g_caso->sqlEnvio),
        TMotorGerador::TValores{{QStringLiteral("CODIGO"), Variant(QString::fromLatin1(g_caso->codigo))}},
        QStringLiteral("ENVIO"), g_envio);
}

struct EnvioDosCitados : ::testing::TestWithParam<std::tuple<Caso, bool>> {};

TEST_P(EnvioDosCitados, OnlyARealRunMarksTheCitedCodeAsSent)
{
    const auto& [caso, apenasLog] = GetParam();
    g_caso = &caso;
    const TAnoTeste comEnvio{caso.modulo->ano, caso.modulo->pasta, caso.modulo->agora, &CriaComEnvio};
    const ExecucaoAno::TSaida s =
        ExecucaoAno::Executa(comEnvio, *caso.fixtura, caso.caso, {}, nullptr, [&](TModuloGerador& dm) {
            auto& listas = dynamic_cast<TListasRemessa&>(dm);
            (QByteArray(caso.caso.arquivo) == "PESSOA" ? listas.listaFornRemessa : listas.listaItensRemessa)
                << QString::fromLatin1(caso.codigo);
            dm.Apenas_Log = apenasLog;
        });
    g_caso = nullptr;
    EXPECT_EQ(g_envio, apenasLog ? QString() : QString::fromLatin1(caso.enviadoEm));
    EXPECT_EQ(s.existe, !apenasLog);
    if (!apenasLog && caso.linha) {
        EXPECT_TRUE(s.arquivo.contains(QByteArray(caso.linha) + "\r\n")) << s.arquivo.constData();
    }
}

INSTANTIATE_TEST_SUITE_P(Anos, EnvioDosCitados, ::testing::Combine(::testing::ValuesIn(kCasos), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nome)
                                    + (std::get<1>(info.param) ? "_apenas_log" : "_arquivos");
                         });

} // namespace EnvioDosCitadosAnosTest_

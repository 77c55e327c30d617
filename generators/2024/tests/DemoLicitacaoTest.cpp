// The demo's exercise 2024: the city hall's monthly package of May 2024 with
// its procurement files (and the identification, persons and items they
// feed) gives each file its records and an empty log.
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/tests/DemoAno2024.h"
#include "generators/2024/tests/DemoArquivosMaio2024.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/RegistrosArquivo.h"

#include "core/TDM.h"

#include <QFile>
#include <map>
#include <gtest/gtest.h>

namespace DemoLicitacaoTest2024_ {

using namespace DemoMaio2024;
using RegistrosArquivo::Registros;

struct DemoLicitacaoMaio2024 : DemoAno2024::Execucao {
    void SetUp() override
    {
        Abre(TdmGERA2024::tAM, [](const QString& codigo) { return kLicitacao.count(codigo) > 0; });
    }
};

TEST_F(DemoLicitacaoMaio2024, EveryProcurementFileHoldsRecordsWithAnEmptyLog)
{
    ASSERT_TRUE(dm->confirmar(1)) << ditas();
    EXPECT_EQ(QString::fromUtf8(ExecucaoAno::Texto_Log(*dm)), QString());
    std::map<QString, QByteArrayList> linhas;
    for (const auto& [codigo, registros] : kLicitacao) {
        SCOPED_TRACE(codigo.toStdString());
        QFile f(dm->PathCSV + codigo + QStringLiteral(".CSV"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(Registros(bytes, codigo == QLatin1String("IDE")), registros) << bytes.toStdString();
        for (const QByteArray& linha : bytes.split('\n'))
            if (!linha.isEmpty())
                linhas[codigo] << linha.chopped(1);
    }
    // The auction's ratification of 20 May after its adjudication of the
    // 17th, under the city hall's body 02 and unit 02001.
    EXPECT_TRUE(linhas[QStringLiteral("HOMOLIC")].contains("40;02;02001;2024;21;20052024;17052024;"));
    // The first amendment of contract 05/2024, signed on 28 May without
    // value (kind of change 3), extending it (kind 07) to 20 August 2025,
    // published on the 29th; the managing unit stands for the previous one.
    EXPECT_TRUE(linhas[QStringLiteral("CONTRATOS")].contains(
        "20;1;02;02001;02001;5;2024;1;28052024;3;07; ;20082025; ; ; ; ; ;0,00;29052024;DIARIO OFICIAL DO MUNICIPIO;"));
    // The waiver's supplier, a company registered after May, goes to the
    // persons of the package because the waiver cites it.
    EXPECT_TRUE(linhas[QStringLiteral("PESSOA")].contains("10;2;74567890000154;GRAFICA E EDITORA ACACIAS LTDA;1; ;"));
}

} // namespace DemoLicitacaoTest2024_

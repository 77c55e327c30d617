// The demo's exercise 2024 (scripts/demo --ano 2024): the city hall's works
// package of May 2024 runs clean, with the files of the 2024 layout and the
// first measurement's photo in the documents package under its court name.
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/tests/DemoAno2024.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/ZipLido.h"

#include <QFile>
#include <map>
#include <gtest/gtest.h>

namespace DemoObraTest2024_ {

struct DemoObraMaio2024 : DemoAno2024::Execucao {
    void SetUp() override
    {
        Abre(TdmGERA2024::tOBRA, Todos);
        g.chkRemoverArq.estado = true;
    }
};

// The two inspectors registered in May, both contracts (the dispensation in
// records 10 and 20), the works by number and year, no log row.
TEST_F(DemoObraMaio2024, WorksPackageOfMayIsCleanWithTheMeasurementPhoto)
{
    ASSERT_TRUE(dm->confirmar(1)) << ditas();
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
    EXPECT_EQ(dm->ArqZIP, QStringLiteral("OBRA_01338_02_05_2024"));
    EXPECT_EQ(dm->ArqZipDOCS, QStringLiteral("FOTO_MEDICAO_01338_02_05_2024"));
    EXPECT_EQ(arquivo("PESSOA"), QByteArray("10;1;36925814755;PAULO ROBERTO TEIXEIRA;1; ;\r\n"
                                            "10;1;14725836982;LUCIANA FERREIRA CAMPOS;1; ;\r\n"));
    EXPECT_EQ(arquivo("LICOBRAS"), QByteArray("99;\r\n"));
    EXPECT_EQ(arquivo("EXEOBRAS"),
              QByteArray("10;002;09001;31;2024;2;2024;14;02001;1;12024;REFORMA DA UNIDADE BASICA DE SAUDE DO BAIRRO "
                         "SAO JOSE: COBERTURA, PISOS E INSTALACOES ELETRICAS;https://valedasacacias.mg.gov.br/obras/1;\r\n"
                         "10;002;09001;32;2024;3;2024;15;02001;1;22024;REFORMA EMERGENCIAL DA COBERTURA DO PREDIO DA "
                         "PREFEITURA DANIFICADA PELO TEMPORAL DE 02/05/2024;https://valedasacacias.mg.gov.br/obras/2;\r\n"
                         "20;002;09001;32;2024;3;2024;15;02001;1;22024;REFORMA EMERGENCIAL DA COBERTURA DO PREDIO DA "
                         "PREFEITURA DANIFICADA PELO TEMPORAL DE 02/05/2024;https://valedasacacias.mg.gov.br/obras/2;\r\n"));
    EXPECT_EQ(arquivo("CADOBRAS"),
              QByteArray("10;002;12024;1;1;36925814755;1; ;MG154321D;MG20240456789;06052024;1;\r\n"
                         "10;002;22024;1;1;14725836982;2; ;A98765-4;RRT14725836;13052024;1;\r\n"
                         "20;002;12024;1;07052024;DIARIO OFICIAL DO MUNICIPIO;08052024;OBRA INICIADA APOS A ORDEM DE "
                         "SERVICO 14/2024;\r\n"
                         "20;002;22024;1;14052024;DIARIO OFICIAL DO MUNICIPIO;15052024;OBRA INICIADA APOS A ORDEM DE "
                         "SERVICO 15/2024;\r\n"
                         "30;002;12024;1; ;1;PRIMEIRA MEDICAO: DEMOLICOES, COBERTURA E QUADRO ELETRICO;07052024;"
                         "29052024;29052024;55628,00;\r\n"));
    const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2024::tOBRA, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_TRUE(r.pacote.endsWith(QStringLiteral("/OBRA_01338_02_05_2024.ZIP"))) << r.pacote.toStdString();
    ASSERT_TRUE(r.documentosCriados);
    QFile foto(GoldenFile::SourcePath(QStringLiteral("schema/demo/anexos/FOTOS_MEDICAO_OBRA_1_1.pdf")));
    ASSERT_TRUE(foto.open(QIODevice::ReadOnly));
    const auto documentos = ZipLido::Conteudo(dm->PathDOCS + dm->ArqZipDOCS + QStringLiteral(".ZIP"));
    ASSERT_TRUE(documentos.has_value());
    EXPECT_EQ(*documentos,
              (std::map<QString, QByteArray>{{QStringLiteral("FOTO_MEDICAO_02_12024_1_1.pdf"), foto.readAll()}}));
}

} // namespace DemoObraTest2024_

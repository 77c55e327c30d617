// The demo's exercise 2024 (scripts/demo --ano 2024): the city hall's
// procurement-notice submissions of May 2024 as the window runs them.
// Submission 1 carries the reverse auction 24/2024 published on 10 May and
// the waiver 23/2024 published on the 23rd, each with its document;
// submission 2 of the same month finds nothing new. Both runs of every file
// are clean and their package is named as the year names it.
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/tests/DemoAno2024.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "core/TDM.h"
#include "platform/db/TFDQuery.h"
#include "platform/testkit/ZipLido.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace DemoEditalTest2024_ {

// The files of the package this module writes.
const QStringList kArquivos{QStringLiteral("IDE"), QStringLiteral("RALIC"), QStringLiteral("REDISPI")};

struct DemoEditalMaio2024 : DemoAno2024::Execucao {
    void SetUp() override
    {
        Abre(TdmGERA2024::tEDITAL, [](const QString& codigo) { return kArquivos.contains(codigo); });
        g.chkRemoverArq.estado = true;
        // The city hall's parameters.
        dm->linkEdital = QStringLiteral("https://valedasacacias.mg.gov.br/licitacoes");
    }

    // The package of submission `sequencia`: its files by name.
    std::map<QString, QByteArray> Remessa(const char* sequencia)
    {
        dm->nroSeqRemessaMes = QString::fromLatin1(sequencia);
        dialogos.Clear();
        EXPECT_TRUE(dm->confirmar(1)) << ditas();
        EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray()) << sequencia;
        EXPECT_EQ(dm->ArqZIP, QStringLiteral("EDITAL_01338_02_05_2024"));
        const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2024::tEDITAL, QStringLiteral("1")).Executar();
        EXPECT_TRUE(r.pacoteCriado) << r.mensagem.toStdString();
        EXPECT_EQ(QFileInfo(r.pacote).absoluteFilePath(),
                  QFileInfo(saida.path() + QStringLiteral("/EDITAL/EDITAL_01338_02_05_2024.ZIP")).absoluteFilePath());
        const auto conteudo = ZipLido::Conteudo(r.pacote);
        return conteudo ? *conteudo : std::map<QString, QByteArray>{};
    }

    // The submission-control rows of the file `arquivo`.
    static QStringList Controle(const char* arquivo = "RALIC")
    {
        QStringList r;
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT NUMLIC, CODPUBL, NROSEQ_REMESSA, MES FROM GAVRO_CONTROLE_EDITAL "
                                "WHERE ARQUIVO = :ARQUIVO ORDER BY CODIGO"));
        q.ParamByName(QStringLiteral("ARQUIVO")).setValue(Variant(QString::fromLatin1(arquivo)));
        q.Open();
        for (; !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("NUMLIC")).AsString() + QLatin1Char('|')
                     + q.FieldByName(QStringLiteral("CODPUBL")).AsString() + QLatin1Char('|')
                     + q.FieldByName(QStringLiteral("NROSEQ_REMESSA")).AsString() + QLatin1Char('|')
                     + q.FieldByName(QStringLiteral("MES")).AsString();
        return r;
    }
};

TEST_F(DemoEditalMaio2024, SubmissionOneCarriesTheAuctionAndSubmissionTwoNothingNew)
{
    const auto primeira = Remessa("1");
    // The municipality, the city hall's CNPJ, body code and type, May 2024,
    // the day of the run and the submission.
    ASSERT_TRUE(primeira.count(QStringLiteral("IDE.CSV")));
    EXPECT_EQ(primeira.at(QStringLiteral("IDE.CSV")), QByteArray("01338;11222333000181;002;02;2024;05;03062024; ;1;\r\n"));
    // The auction: body 02, unit 02001, 2024, number 24, a new registration
    // under the newer law, modality 06, published on 10 May and opened on
    // 27 May, the window's link, lowest price, the open mode, goods, a
    // budget of 12.000,00 from other sources, one batch, the department's
    // e-mail.
    ASSERT_TRUE(primeira.count(QStringLiteral("RALIC.CSV")));
    EXPECT_EQ(primeira.at(QStringLiteral("RALIC.CSV")),
              QByteArray("10;002;02001; ;2024;24;1; ;1;06;1;4;2024;10052024;27052024;"
                         "https://valedasacacias.mg.gov.br/licitacoes;1;3;2;AQUISICAO DE UNIFORMES ESCOLARES; ;1;"
                         "12000,00; ; ;9;Outras origens de recurso;1;licitacao@valedasacacias.mg.gov.br;\r\n"));
    // The waiver: body 02, unit 02001, 2024, number 23, a waiver (no public
    // call, no price registry), a new registration, the newer law, opened
    // on 13 May, services, printing the property tax's booklets, its
    // justification and reason, 8.100,00, no BDI, the link, the e-mail.
    ASSERT_TRUE(primeira.count(QStringLiteral("REDISPI.CSV")));
    EXPECT_EQ(primeira.at(QStringLiteral("REDISPI.CSV")),
              QByteArray("10;002;02001; ;2024;23;1;1; ;1;13052024;2;IMPRESSAO DOS CARNES DO IPTU 2024; ;"
                         "CONTRATACAO DE PEQUENO VALOR;MENOR PRECO ENTRE TRES ORCAMENTOS;8100,00; ;"
                         "https://valedasacacias.mg.gov.br/licitacoes;licitacao@valedasacacias.mg.gov.br;\r\n"));
    EXPECT_EQ(primeira.size(), size_t(3));
    // The auction's notice and the waiver's term go in the documents'
    // package beside it, the term named with the process kind.
    const QString documentos = saida.path() + QStringLiteral("/DOCUMENTOS_EDITAL/EDITAL_TERMO_01338_02_05_2024.ZIP");
    EXPECT_EQ(ZipLido::Nomes(documentos), (QStringList{QStringLiteral("DISPENSA_01338_02_02001_2024_23_1.PDF"),
                                                       QStringLiteral("EDITAL_01338_02_02001_2024_24.PDF")}));
    EXPECT_EQ(Controle(), QStringList{QStringLiteral("2411|1|1|5")});
    EXPECT_EQ(Controle("REDISPI"), QStringList{QStringLiteral("7103|1|1|5")});

    const auto segunda = Remessa("2");
    ASSERT_TRUE(segunda.count(QStringLiteral("RALIC.CSV")));
    EXPECT_EQ(segunda.at(QStringLiteral("RALIC.CSV")), QByteArray("99;\r\n"));
    ASSERT_TRUE(segunda.count(QStringLiteral("REDISPI.CSV")));
    EXPECT_EQ(segunda.at(QStringLiteral("REDISPI.CSV")), QByteArray("99;\r\n"));
    EXPECT_EQ(segunda.at(QStringLiteral("IDE.CSV")), QByteArray("01338;11222333000181;002;02;2024;05;03062024; ;2;\r\n"));
    EXPECT_EQ(Controle(), QStringList{QStringLiteral("2411|1|1|5")});
    EXPECT_EQ(Controle("REDISPI"), QStringList{QStringLiteral("7103|1|1|5")});
}

} // namespace DemoEditalTest2024_

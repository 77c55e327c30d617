// The demo's exercise 2023 (scripts/demo --ano 2023): the city hall's
// procurement-notice submissions of May 2023 as the window runs them.
// Submission 1 carries the reverse auction 24/2023 published on 10 May and
// the waiver 23/2023 published on the 23rd, each with its document;
// submission 2 of the same month finds nothing new. Both runs of every file
// are clean and their package is named as the year names it.
#include "generators/2023/Perfil2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <gtest/gtest.h>

namespace DemoEditalTest2023_ {

struct DemoEditalMaio2023 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2023"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2023, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::optional<TdmGera2023> dm;

    void SetUp() override
    {
        FixturaDemo::IniDemo(inst);
        FixturaDemo::ExecutaUmAnoAntes(inst, inst.Ano(), QDir(GoldenFile::SourcePath(QStringLiteral("schema/demo/2024"))),
                                       QStringLiteral("2023"), QStringLiteral("2024"));
        inst.CriaDM();
        dm.emplace();
        dm->tela = g.tela();
        dm->iniciaForm();
        g.EscolhasDeMaio(Perfil2023(), TdmGera2023::tEDITAL, saida.path());
        for (const QString& item : Perfil2023().tipos[TdmGera2023::tEDITAL].itens)
            g.checkTXT.adicionar(item, true);
        g.chkRemoverArq.estado = true;
        const auto e = TMotorGerador::Buscar_Entidade(QStringLiteral("1"), Perfil2023().orgaoResponsavel);
        ASSERT_TRUE(e.has_value());
        dm->CodigoSicom = e->codigoSicom;
        dm->CodOrgao_Resplic = e->orgaoResplic;
        dm->CodUnid_Resplic = e->unidResplic;
        dm->tipoOrgao = TModuloGerador::PegaTipoOrgao(e->tipo, Perfil2023().tipoOrgao);
        // The city hall's parameters.
        dm->linkEdital = QStringLiteral("https://valedasacacias.mg.gov.br/licitacoes");
    }

    std::string ditas() const
    {
        std::string r;
        for (const auto& c : dialogos.Calls())
            r += c.text.toStdString() + "\n";
        return r;
    }

    // The package of submission `sequencia`: its files by name.
    std::map<QString, QByteArray> Remessa(const char* sequencia)
    {
        dm->nroSeqRemessaMes = QString::fromLatin1(sequencia);
        dialogos.Clear();
        EXPECT_TRUE(dm->confirmar(1)) << ditas();
        EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray()) << sequencia;
        EXPECT_EQ(dm->ArqZIP, QStringLiteral("EDITAL_01338_02_05_2023"));
        const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGera2023::tEDITAL, QStringLiteral("1")).Executar();
        EXPECT_TRUE(r.pacoteCriado) << r.mensagem.toStdString();
        EXPECT_EQ(QFileInfo(r.pacote).absoluteFilePath(),
                  QFileInfo(saida.path() + QStringLiteral("/EDITAL/EDITAL_01338_02_05_2023.ZIP")).absoluteFilePath());
        const auto conteudo = ZipLido::Conteudo(r.pacote);
        return conteudo ? *conteudo : std::map<QString, QByteArray>{};
    }

    // The submission-control rows of the file `arquivo`.
    static QStringList Controle(const char* arquivo)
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

TEST_F(DemoEditalMaio2023, SubmissionOneCarriesTheAuctionAndTheWaiverAndSubmissionTwoNothingNew)
{
    const auto primeira = Remessa("1");
    // The municipality, the city hall's CNPJ, body code and type, May 2023,
    // the day of the run and the submission.
    ASSERT_TRUE(primeira.count(QStringLiteral("IDE.CSV")));
    EXPECT_EQ(primeira.at(QStringLiteral("IDE.CSV")), QByteArray("01338;11222333000181;002;02;2023;05;03062023; ;1;\r\n"));
    // The auction: body 02, unit 02001, 2023, number 24, a new registration
    // under the newer law, modality 06, ordinary procedure, notice 4/2023
    // published on 10 May and sent on 27 May, the window's link, lowest
    // price, goods, an open budget of 12.000,00 without BDI or budget month
    // from other sources, one batch.
    ASSERT_TRUE(primeira.count(QStringLiteral("RALIC.CSV")));
    EXPECT_EQ(primeira.at(QStringLiteral("RALIC.CSV")),
              QByteArray("10;002;02001; ;2023;24;1; ;1;06;1;4;2023;10052023;27052023;"
                         "https://valedasacacias.mg.gov.br/licitacoes;1; ;2;AQUISICAO DE UNIFORMES ESCOLARES; ;1;"
                         "12000,00;0,00; ;9;Outras origens de recurso;1;\r\n"));
    // The waiver: body 02, unit 02001, 2023, number 23, a waiver without
    // public call, a new registration, the newer law, opened on 13 May,
    // services, printing the property tax's booklets, no contract's regime,
    // its justification and reason, 8.100,00, BDI 0,00, the link.
    ASSERT_TRUE(primeira.count(QStringLiteral("REDISPI.CSV")));
    EXPECT_EQ(primeira.at(QStringLiteral("REDISPI.CSV")),
              QByteArray("10;002;02001; ;2023;23;1;1; ;1;13052023;2;IMPRESSAO DOS CARNES DO IPTU 2023; ;"
                         "CONTRATACAO DE PEQUENO VALOR;MENOR PRECO ENTRE TRES ORCAMENTOS;8100,00;0,00;"
                         "https://valedasacacias.mg.gov.br/licitacoes;\r\n"));
    EXPECT_EQ(primeira.size(), size_t(3));
    // The auction's notice and the waiver's term go in the documents'
    // package beside it, the term named with the process kind.
    const QString documentos = saida.path() + QStringLiteral("/DOCUMENTOS_EDITAL/EDITAL_TERMO_01338_02_05_2023.ZIP");
    EXPECT_EQ(ZipLido::Nomes(documentos), (QStringList{QStringLiteral("DISPENSA_01338_02_02001_2023_23_1.PDF"),
                                                       QStringLiteral("EDITAL_01338_02_02001_2023_24.PDF")}));
    EXPECT_EQ(Controle("RALIC"), QStringList{QStringLiteral("2411|1|1|5")});
    EXPECT_EQ(Controle("REDISPI"), QStringList{QStringLiteral("7103|1|1|5")});

    const auto segunda = Remessa("2");
    ASSERT_TRUE(segunda.count(QStringLiteral("RALIC.CSV")));
    EXPECT_EQ(segunda.at(QStringLiteral("RALIC.CSV")), QByteArray("99;\r\n"));
    ASSERT_TRUE(segunda.count(QStringLiteral("REDISPI.CSV")));
    EXPECT_EQ(segunda.at(QStringLiteral("REDISPI.CSV")), QByteArray("99;\r\n"));
    EXPECT_EQ(segunda.at(QStringLiteral("IDE.CSV")), QByteArray("01338;11222333000181;002;02;2023;05;03062023; ;2;\r\n"));
    EXPECT_EQ(Controle("RALIC"), QStringList{QStringLiteral("2411|1|1|5")});
    EXPECT_EQ(Controle("REDISPI"), QStringList{QStringLiteral("7103|1|1|5")});
}

} // namespace DemoEditalTest2023_

// The demo database of scripts/demo --ano 2025: the city hall's procurement
// submissions of May 2025 on the new submission control, run as the window
// runs them. Submission 1 carries the reverse auction 12/2025 in its
// publication and judgement packages, submission 2 its homologation; each
// package is clean, named after the municipality, body and exercise, and
// takes the notice, the judgement minutes and the art. 20 regulation beside
// it.
#include "generators/2025/tests/DemoAno2025.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "core/TDM.h"
#include "platform/testkit/ZipLido.h"

#include <QDir>
#include <QFileInfo>
#include <map>
#include <gtest/gtest.h>

namespace DemoEditalTest_ {

// Every file of the package. The demo's submissions list no adhesion or
// exemption: REGADESAO and DISPENSA are "99;".
const QStringList kEscritos{
    QStringLiteral("IDE"),    QStringLiteral("REGLIC"),  QStringLiteral("ABERLIC"), QStringLiteral("RESPLIC"),
    QStringLiteral("PARTLIC"), QStringLiteral("JULGLIC"), QStringLiteral("HABLIC"),
    QStringLiteral("HOMOLIC"), QStringLiteral("PARELIC"), QStringLiteral("REGADESAO"), QStringLiteral("DISPENSA"),
    QStringLiteral("CONSID"),
};

// What the May decree of the price registration and the entity's art. 20
// norm of May give every submission of the month.
const QByteArray kReglic = "10;02;2;45/2025;04052025;05052025;\r\n"
                           "30;02;12/25;08052025;09052025;\r\n";
// The consideration on the contract's auction 8/2025, homologated on 4 May:
// a reverse auction is process type 0 (field 9 zero, field 10 empty).
const QByteArray kConsid = "10;HOMOLIC;2025;002;02001; ;2025;8;0; ;O pregao 8/2025 foi homologado em 04/05/2025.;\r\n";
const QByteArray kVazio = "99;\r\n";
const QByteArray kRegulamento = "%PDF-1.4 regulamento do art. 20";

struct RemessaDemo {
    const char* nome;
    const char* sequencia;
    std::map<QString, QByteArray> arquivos;
    std::map<QString, QByteArray> documentos;
};

const RemessaDemo kRemessas[] = {
    // The notice of the 4th, published in the official gazette on the 5th:
    // an electronic reverse auction (06) under law 14.133 (1), a price
    // registration (2) judged before qualification (1), at the lowest price
    // (1) by item (2, adjudication 3 with its criterion), open dispute (3),
    // purchases (2), public budget (1) of 9850,00 without works (origin 9),
    // 12 months (2) to deliver, small businesses favoured (1), no PNCP
    // publication and no contact address; its two items (code, then number)
    // and their quotes of 20 April (unit value, quantity), the notice beside
    // the package.
    //
    // The notice's responsibles and commission, the session's bidders and
    // their classified proposals with the judgement of the 20th (law 14.133:
    // no presence or waiver fields). The judgement comes before the
    // qualification, so the qualification, the homologation and the opinion
    // wait for the homologation package.
    {"PublicacaoEJulgamento",
     "1",
     {
         {QStringLiteral("IDE"), "01338;11222333000181;002;02;2025;03062025; ;1;\r\n"},
         {QStringLiteral("REGLIC"), kReglic},
         {QStringLiteral("ABERLIC"),
          "10;1;002;02001; ;2025;12; ;1;06;2;1;28042025;2;2025;05052025;https://valedasacacias.mg.gov.br/licitacoes; ;"
          " ;19052025;19052025;1;3;2;REGISTRO DE PRECOS DE MATERIAL DE EXPEDIENTE;1;9850,00;9;"
          "Outras origens de recurso; ; ;2;12;EM ATE 15 DIAS;MENOR PRECO POR ITEM;3;MENOR PRECO POR ITEM;2;1; ;\r\n"
          "12;002;02001; ;2025;12;186001001;1;\r\n"
          "12;002;02001; ;2025;12;186001002;2;\r\n"
          "14;002;02001; ;2025;12; ;186001001;20042025;0,00;28,5000;300,0000;0,00;\r\n"
          "14;002;02001; ;2025;12; ;186001002;20042025;0,00;42,0000;30,0000;0,00;\r\n"},
         {QStringLiteral("RESPLIC"),
          "10;002;02001; ;2025;12;01;11144477735;\r\n"
          "10;002;02001; ;2025;12;02;39053344705;\r\n"
          "10;002;02001; ;2025;12;03;39053344705;\r\n"
          "10;002;02001; ;2025;12;05;39053344705;\r\n"
          "10;002;02001; ;2025;12;08;11144477735;\r\n"
          "20;002;02001; ;2025;12; ;1;32025;05012025;05012025;31122025;39053344705;7;Agente de Contratacao;1; ;\r\n"},
         {QStringLiteral("PARTLIC"),
          "10;002;02001; ;2025;12;2;21543876000154;\r\n"
          "10;002;02001; ;2025;12;2;33000167000101;\r\n"},
         {QStringLiteral("JULGLIC"),
          "10;1;002;02001; ;2025;12;2;21543876000154; ;186001001;26,9000;300,0000;\r\n"
          "10;1;002;02001; ;2025;12;2;33000167000101; ;186001001;27,4000;300,0000;\r\n"
          "10;1;002;02001; ;2025;12;2;33000167000101; ;186001002;39,8000;30,0000;\r\n"
          "50;1;002;02001; ;2025;12;20052025; ; ;\r\n"},
         {QStringLiteral("HABLIC"), kVazio},
         {QStringLiteral("HOMOLIC"), kVazio},
         {QStringLiteral("PARELIC"), kVazio},
         {QStringLiteral("REGADESAO"), kVazio},
         {QStringLiteral("DISPENSA"), kVazio},
         {QStringLiteral("CONSID"), kConsid},
     },
     {{QStringLiteral("EDITAL_01338_02_02001_2025_12.PDF"), "%PDF-1.4 edital do pregao 12/2025"},
      {QStringLiteral("ATA_JULGAMENTO_01338_02_02001_2025_12.PDF"), "%PDF-1.4 ata de julgamento do pregao 12/2025"},
      {QStringLiteral("REGULAMENTACAO_ART20_01338_02_2025.PDF"), kRegulamento}}},
    // The two winning companies qualified on the session's day with their
    // registration and partners (representative 1, other member 2), each
    // one's homologated item (quantity, then price), the homologation of the
    // 25th without an adjudication date (a price registration) and its
    // responsible (kind 6, type 01), the legal opinion (3). The submission
    // carries no publication package: no opening, no notice.
    {"Homologacao",
     "2",
     {
         {QStringLiteral("IDE"), "01338;11222333000181;002;02;2025;03062025; ;2;\r\n"},
         {QStringLiteral("REGLIC"), kReglic},
         {QStringLiteral("ABERLIC"), kVazio},
         {QStringLiteral("RESPLIC"), kVazio},
         {QStringLiteral("PARTLIC"), kVazio},
         {QStringLiteral("JULGLIC"), kVazio},
         {QStringLiteral("HABLIC"),
          "10;1;002;02001; ;2025;12;2;21543876000154;COMERCIO VAREJISTA DE ARTIGOS DE PAPELARIA. COMERCIO VAREJISTA DE "
          "SUPRIMENTOS DE INFORMATICA;1;15032011;31205678901; ; ;0012345670081;MG; ; ; ; ; ; ; ; ; ;19052025; ; ;\r\n"
          "11;002;02001; ;2025;12;21543876000154;1;46813579282;1;\r\n"
          "11;002;02001; ;2025;12;21543876000154;1;57381629437;2;\r\n"
          "10;1;002;02001; ;2025;12;2;33000167000101;COMERCIO ATACADISTA DE ARTIGOS DE ESCRITORIO E PAPELARIA;1;02092008;"
          "31206543210; ; ;0023456780099;MG; ; ; ; ; ; ; ; ; ;19052025; ; ;\r\n"
          "11;002;02001; ;2025;12;33000167000101;1;61528734955;1;\r\n"
          "11;002;02001; ;2025;12;33000167000101;1;73294158637;2;\r\n"},
         {QStringLiteral("HOMOLIC"),
          "10;1;002;02001; ;2025;12;2;21543876000154; ;186001001;300,0000;26,9000;\r\n"
          "10;1;002;02001; ;2025;12;2;33000167000101; ;186001002;30,0000;39,8000;\r\n"
          "50;1;002;02001; ;2025;12;25052025; ;\r\n"
          "60;1;002;02001; ;2025;12;6;01;11144477735;\r\n"},
         {QStringLiteral("PARELIC"), "10;002;02001; ;2025;12;03052025;3; ;39053344705;\r\n"},
         {QStringLiteral("REGADESAO"), kVazio},
         {QStringLiteral("DISPENSA"), kVazio},
         {QStringLiteral("CONSID"), kConsid},
     },
     {{QStringLiteral("REGULAMENTACAO_ART20_01338_02_2025.PDF"), kRegulamento}}},
};

class DemoEdital2025 : public DemoAno2025::Demo, public ::testing::WithParamInterface<RemessaDemo> {
protected:
    void SetUp() override
    {
        Demo::SetUp();
        Prepara(TdmGERA2025::tEDITAL, [](const QString& codigo) { return kEscritos.contains(codigo); });
        // The entity's responsible body and unit, as the window's lookup
        // binds them, and the documents' address of GAVROPARAM.ini.
        dm->CodOrgao_Resplic = QStringLiteral("02");
        dm->CodUnid_Resplic = QStringLiteral("02001");
        dm->linkEdital = QStringLiteral("https://valedasacacias.mg.gov.br/licitacoes");
    }
};

TEST_P(DemoEdital2025, SubmissionOnTheNewControlIsWholeAndClean)
{
    const RemessaDemo& p = GetParam();
    for (const QString& codigo : kEscritos)
        ASSERT_TRUE(dm->perfil().Escritor(TdmGERA2025::tEDITAL, codigo)->escreve) << codigo.toStdString();
    dm->nroSeqRemessaMes = QString::fromLatin1(p.sequencia);
    ASSERT_TRUE(dm->confirmar(1, true, QStringLiteral("PRODUCAO"), QString(), 0)) << mensagens().toStdString();
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
    EXPECT_EQ(dm->ArqZIP, QStringLiteral("EDITAL_01338_02_2025"));
    EXPECT_EQ(dm->ArqZipDOCS, QStringLiteral("EDITAL_ANEXO_01338_02_2025"));

    const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2025::tEDITAL, QString::fromLatin1(p.sequencia)).Executar();
    ASSERT_TRUE(r.pacoteCriado) << mensagens().toStdString();
    const QDir pasta(saida.path());
    EXPECT_EQ(QFileInfo(r.pacote).absoluteFilePath(),
              QFileInfo(pasta.filePath(QStringLiteral("EDITAL/EDITAL_01338_02_2025.zip"))).absoluteFilePath());
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    std::map<QString, QByteArray> esperados;
    for (const auto& [codigo, bytes] : p.arquivos)
        esperados[codigo + QStringLiteral(".CSV")] = bytes;
    ASSERT_EQ(p.arquivos.size(), size_t(kEscritos.size()));
    for (const auto& [nome, bytes] : esperados) {
        SCOPED_TRACE(nome.toStdString());
        ASSERT_TRUE(conteudo->count(nome));
        EXPECT_EQ(conteudo->at(nome), bytes);
    }
    EXPECT_EQ(conteudo->size(), esperados.size());

    ASSERT_TRUE(r.documentosCriados);
    const QString anexos = pasta.filePath(QStringLiteral("DOCUMENTOS_EDITAL/EDITAL_ANEXO_01338_02_2025.zip"));
    EXPECT_EQ(QFileInfo(dm->PathDOCS + dm->ArqZipDOCS + QStringLiteral(".zip")).absoluteFilePath(),
              QFileInfo(anexos).absoluteFilePath());
    const auto documentos = ZipLido::Conteudo(anexos);
    ASSERT_TRUE(documentos.has_value());
    EXPECT_EQ(*documentos, p.documentos);
    // With the removal ticked only the package stays in the documents' folder.
    EXPECT_EQ(QDir(dm->PathDOCS).entryList(QDir::Files), QStringList{QFileInfo(anexos).fileName()});
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoEdital2025, ::testing::ValuesIn(kRemessas),
                         [](const auto& i) { return std::string(i.param.nome); });

// The consortium's apportionment of January: the city hall's submission of
// January on the new control (numbered 3 here: the demo's submissions 1 and
// 2 are May's, and a submission is picked by its number alone) carries
// dispensation 1/2025, as 2026's a year earlier in this layout.
class DemoDispensa2025 : public DemoAno2025::Demo {};

TEST_F(DemoDispensa2025, JanuarysSubmissionCarriesTheApportionmentsDispensation)
{
    Prepara(TdmGERA2025::tEDITAL, [](const QString& codigo) { return kEscritos.contains(codigo); });
    g.comboMES.selecionar(0);
    dm->CodOrgao_Resplic = QStringLiteral("02");
    dm->CodUnid_Resplic = QStringLiteral("02001");
    dm->linkEdital = QStringLiteral("https://valedasacacias.mg.gov.br/licitacoes");
    DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, NUMERO, "
                                       "AMBIENTE, DT_REFERENCIA) VALUES (1201, 1, 1, 3, 'PRODUCAO', '2025-01-01')"));
    DM->Conexao.ExecSQL(QStringLiteral(
        "INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, ARQUIVO, DATA_PACOTE, "
        "CADLIC_NUMLIC, CADLIC_PROCLIC, CADLIC_ANO, CADLIC_COMP, CADLIC_HOUVE_RETIF, PUBLICLIC_CODPUBL, PUBLICLIC_NROPUBL, "
        "PUBLICLIC_DTPUB, CADLIC_DTHOM) VALUES (1201, 1201, 1, 'DISPENSA', '2025-01-06', 1201, '000001/25', 2025, '3', "
        "'N', 1201, '1', '2025-01-02', '2025-01-02')"));
    dm->nroSeqRemessaMes = QStringLiteral("3");
    ASSERT_TRUE(dm->confirmar(1, true, QStringLiteral("PRODUCAO"), QString(), 0)) << mensagens().toStdString();
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
    const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2025::tEDITAL, QStringLiteral("3")).Executar();
    ASSERT_TRUE(r.pacoteCriado) << mensagens().toStdString();
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    // The process as 2026's (kind 1, law 14.133, opened and published on
    // 02/01, nature 2, 48.000,00, no batches), its item, phases and quote
    // (this layout's record 15 ends with the quantity), the consortium
    // awarded the item (record 16 without a foreign name: state
    // registration, state, then the certificates).
    EXPECT_EQ(conteudo->at(QStringLiteral("DISPENSA.CSV")),
              QByteArray("10;1;002;02001; ;2025;1;1; ;1;02012025;2; ;"
                         "RATEIO DAS DESPESAS DO CONSORCIO INTERMUNICIPAL DE SAUDE DO VALE - 2025;"
                         "CONTRATACAO DE CONSORCIO PUBLICO DE QUE O MUNICIPIO E MEMBRO;"
                         "O CONSORCIO PRESTA OS SERVICOS DE SAUDE DE QUE O MUNICIPIO PARTICIPA PELO RATEIO APROVADO EM "
                         "ASSEMBLEIA;48000,00;https://valedasacacias.mg.gov.br/licitacoes;02012025;"
                         "DIARIO OFICIAL DO MUNICIPIO;2; ;\r\n"
                         "12;002;02001; ;2025;1;1;003001001;1;\r\n"
                         "14;002;02001; ;2025;1;1;1;83516207426;\r\n"
                         "14;002;02001; ;2025;1;1;3;11144477735;\r\n"
                         "14;002;02001; ;2025;1;1;4;83516207426;\r\n"
                         "15;002;02001; ;2025;1;1; ;003001001;4000,0000;12,0000;\r\n"
                         "16;002;02001; ;2025;1;1;2;06990590000123; ;MG;A1B2.C3D4.E5F6.G7H8;10122024;08062025;"
                         "2024121504321987;15122024;13012025; ; ; ; ;003001001;12,0000;4000,0000;\r\n"));
}

} // namespace DemoEditalTest_

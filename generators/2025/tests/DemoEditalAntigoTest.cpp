// The demo database of scripts/demo --ano 2025 with the box of the new
// submission control unticked: the city hall's procurement submission 1 of
// May on the older control (schema/demo/2025/edital_controle_antigo.sql)
// runs clean, its auction published, judged and homologated in every file
// of the package that carries those phases.
#include "generators/2025/tests/DemoAno2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <QDir>
#include <QFile>
#include <map>
#include <gtest/gtest.h>

namespace DemoEditalAntigoTest_ {

// Every file of the package.
const QStringList kArquivos{QStringLiteral("IDE"),      QStringLiteral("REGLIC"),  QStringLiteral("ABERLIC"),
                            QStringLiteral("RESPLIC"),  QStringLiteral("PARTLIC"), QStringLiteral("JULGLIC"),
                            QStringLiteral("HABLIC"),   QStringLiteral("HOMOLIC"), QStringLiteral("PARELIC"),
                            QStringLiteral("REGADESAO"), QStringLiteral("DISPENSA"), QStringLiteral("CONSID")};

struct DemoEditalAntigo2025 : DemoAno2025::Demo {
    // The window as a user leaves it for submission 1 of May, every file of
    // the package ticked and the new control's box unticked.
    void SetUp() override
    {
        Demo::SetUp();
        Prepara(TdmGERA2025::tEDITAL, [](const QString& codigo) { return kArquivos.contains(codigo); });
        // The city hall's responsible body and unit, as the window's lookup
        // binds them.
        dm->CodOrgao_Resplic = QStringLiteral("02");
        dm->CodUnid_Resplic = QStringLiteral("02001");
        dm->linkEdital = QStringLiteral("https://valedasacacias.mg.gov.br/licitacoes");
        dm->nroSeqRemessaMes = QStringLiteral("1");
    }

    QByteArray arquivo(const QString& codigo) const
    {
        QFile f(dm->PathCSV + codigo + QStringLiteral(".CSV"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The record types of a file in the order of their first line.
QByteArrayList Tipos(const QByteArray& conteudo)
{
    QByteArrayList r;
    for (const QByteArray& linha : conteudo.split('\n')) {
        const QByteArray tipo = linha.left(linha.indexOf(';'));
        if (!linha.isEmpty() && !r.contains(tipo))
            r << tipo;
    }
    return r;
}

TEST_F(DemoEditalAntigo2025, OlderControlSubmissionOfMayIsCleanInEveryFile)
{
    ASSERT_TRUE(dm->confirmar(1, false, QStringLiteral("PRODUCAO"), QString(), 0)) << mensagens().toStdString();
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
    QStringList escritos = QDir(dm->PathCSV).entryList({QStringLiteral("*.CSV")}, QDir::Files);
    for (QString& nome : escritos)
        nome.chop(4);
    QStringList esperados = kArquivos;
    esperados.sort();
    escritos.sort();
    EXPECT_EQ(escritos, esperados);

    // The submission's sequence; the month's decree and art. 20 norm (the
    // other auction's); considerations, when there are any.
    EXPECT_TRUE(arquivo(QStringLiteral("IDE")).endsWith(";1;\r\n")) << arquivo(QStringLiteral("IDE")).toStdString();
    EXPECT_EQ(Tipos(arquivo(QStringLiteral("REGLIC"))), (QByteArrayList{"10", "30"}));
    EXPECT_FALSE(arquivo(QStringLiteral("CONSID")).isEmpty());
    // The submission lists no adhesion and no exemption.
    EXPECT_EQ(arquivo(QStringLiteral("REGADESAO")), QByteArray("99;\r\n"));
    EXPECT_EQ(arquivo(QStringLiteral("DISPENSA")), QByteArray("99;\r\n"));

    // The auction 16/2025 of the city hall's body 02 and unit 02001, a
    // process under law 14.133 (no bidders' presence, no waiver), a new
    // registration (1) throughout; the stationer (CNPJ, document type 2)
    // wins item 186.001.002 at 27,50 for 100, the distributor comes second.
    const std::pair<const char*, const char*> esperado[] = {
        // The notice of the 6th, published in the official gazette on the
        // 7th: an electronic reverse auction (06), not a price registration
        // (1), at the lowest price (1) by item (2, adjudication 3 with its
        // criterion), open dispute (3), purchases (2), public budget (1) of
        // 3000,00 without works (origin 9), 10 days (1) to deliver, small
        // businesses favoured (1), no PNCP publication and no contact
        // address; its item and the quote of 25 April.
        {"ABERLIC", "10;1;002;02001; ;2025;16; ;1;06;1;1;30042025;3;2025;07052025;"
                    "https://valedasacacias.mg.gov.br/licitacoes; ; ;22052025;22052025;1;3;2;"
                    "AQUISICAO DE CANETAS PARA AS ESCOLAS;1;3000,00;9;Outras origens de recurso; ; ;1;10;"
                    "EM ATE 10 DIAS;MENOR PRECO POR ITEM;3;MENOR PRECO POR ITEM;2;1; ;\r\n"
                    "12;002;02001; ;2025;16;186001002;1;\r\n"
                    "14;002;02001; ;2025;16; ;186001002;25042025;0,00;30,0000;100,0000;0,00;\r\n"},
        // The responsibles of each phase by kind, the commission's agent.
        {"RESPLIC", "10;002;02001; ;2025;16;01;11144477735;\r\n"
                    "10;002;02001; ;2025;16;02;39053344705;\r\n"
                    "10;002;02001; ;2025;16;03;39053344705;\r\n"
                    "10;002;02001; ;2025;16;04;39053344705;\r\n"
                    "10;002;02001; ;2025;16;05;39053344705;\r\n"
                    "10;002;02001; ;2025;16;08;11144477735;\r\n"
                    "20;002;02001; ;2025;16; ;1;32025;05012025;05012025;31122025;39053344705;7;"
                    "Agente de Contratacao;1; ;\r\n"},
        {"PARTLIC", "10;002;02001; ;2025;16;2;21543876000154;\r\n"
                    "10;002;02001; ;2025;16;2;33000167000101;\r\n"},
        // Judged on the 22nd: both classified proposals of the item.
        {"JULGLIC", "10;1;002;02001; ;2025;16;2;21543876000154; ;186001002;27,5000;100,0000;\r\n"
                    "10;1;002;02001; ;2025;16;2;33000167000101; ;186001002;28,1000;100,0000;\r\n"
                    "50;1;002;02001; ;2025;16;22052025; ; ;\r\n"},
        // Qualified after the judgement: the winner with its activities,
        // commercial-board registration, state registration and the day of
        // the session; its legal representative (1) and other member (2).
        {"HABLIC", "10;1;002;02001; ;2025;16;2;21543876000154;COMERCIO VAREJISTA DE ARTIGOS DE PAPELARIA. "
                   "COMERCIO VAREJISTA DE SUPRIMENTOS DE INFORMATICA;1;15032011;31205678901; ; ;0012345670081;MG;"
                   " ; ; ; ; ; ; ; ; ;22052025; ; ;\r\n"
                   "11;002;02001; ;2025;16;21543876000154;1;46813579282;1;\r\n"
                   "11;002;02001; ;2025;16;21543876000154;1;57381629437;2;\r\n"},
        // Homologated and adjudicated on the 27th, the homologation (6) by
        // responsible type 01.
        {"HOMOLIC", "10;1;002;02001; ;2025;16;2;21543876000154; ;186001002;100,0000;27,5000;\r\n"
                    "50;1;002;02001; ;2025;16;27052025;27052025;\r\n"
                    "60;1;002;02001; ;2025;16;6;01;11144477735;\r\n"},
        // The legal opinion (3) of the session, signed by a CPF holder.
        {"PARELIC", "10;002;02001; ;2025;16;05052025;3; ;39053344705;\r\n"},
    };
    for (const auto& [codigo, conteudo] : esperado)
        EXPECT_EQ(arquivo(QLatin1String(codigo)), QByteArray(conteudo)) << codigo;

    // Beside the package: the notice, the judgement minutes and the entity's
    // art. 20 regulation.
    std::map<QString, QByteArray> documentos;
    for (const QString& nome : QDir(dm->PathDOCS).entryList(QDir::Files)) {
        QFile f(QDir(dm->PathDOCS).filePath(nome));
        documentos[nome] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    EXPECT_EQ(documentos, (std::map<QString, QByteArray>{
                              {QStringLiteral("EDITAL_01338_02_02001_2025_16.PDF"),
                               "%PDF-1.4 edital do pregao 16/2025"},
                              {QStringLiteral("ATA_JULGAMENTO_01338_02_02001_2025_16.PDF"),
                               "%PDF-1.4 ata de julgamento do pregao 16/2025"},
                              {QStringLiteral("REGULAMENTACAO_ART20_01338_02_2025.PDF"),
                               "%PDF-1.4 regulamento do art. 20"},
                          }));
}

} // namespace DemoEditalAntigoTest_

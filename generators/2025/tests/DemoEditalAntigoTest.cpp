// The demo database of scripts/demo --ano 2025 with the box of the new
// submission control unticked: the city hall's procurement submission 1 of
// May on the older control (schema/demo/2025/edital_controle_antigo.sql)
// runs clean, its auction published, judged and homologated in every file
// of the package that carries those phases.
#include "generators/2025/tests/DemoAno2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace DemoEditalAntigoTest_ {

// The files of the package this module writes (the opening file is still to
// come).
const QStringList kArquivos{QStringLiteral("IDE"),    QStringLiteral("REGLIC"),  QStringLiteral("RESPLIC"),
                            QStringLiteral("PARTLIC"), QStringLiteral("JULGLIC"), QStringLiteral("HABLIC"),
                            QStringLiteral("HOMOLIC"), QStringLiteral("PARELIC"), QStringLiteral("REGADESAO"),
                            QStringLiteral("DISPENSA"), QStringLiteral("CONSID")};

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

    // The auction 15/2025 of the city hall's body 02 and unit 02001, a
    // process under law 14.133 (no bidders' presence, no waiver), a new
    // registration (1) throughout; the stationer (CNPJ, document type 2)
    // wins item 186.001.002 at 27,50 for 100, the distributor comes second.
    const std::pair<const char*, const char*> esperado[] = {
        // The responsibles of each phase by kind, the commission's agent.
        {"RESPLIC", "10;002;02001; ;2025;15;01;11144477735;\r\n"
                    "10;002;02001; ;2025;15;02;39053344705;\r\n"
                    "10;002;02001; ;2025;15;03;39053344705;\r\n"
                    "10;002;02001; ;2025;15;04;39053344705;\r\n"
                    "10;002;02001; ;2025;15;05;39053344705;\r\n"
                    "10;002;02001; ;2025;15;08;11144477735;\r\n"
                    "20;002;02001; ;2025;15; ;1;32025;05012025;05012025;31122025;39053344705;7;"
                    "Agente de Contratacao;1; ;\r\n"},
        {"PARTLIC", "10;002;02001; ;2025;15;2;21543876000154;\r\n"
                    "10;002;02001; ;2025;15;2;33000167000101;\r\n"},
        // Judged on the 22nd: both classified proposals of the item.
        {"JULGLIC", "10;1;002;02001; ;2025;15;2;21543876000154; ;186001002;27,5000;100,0000;\r\n"
                    "10;1;002;02001; ;2025;15;2;33000167000101; ;186001002;28,1000;100,0000;\r\n"
                    "50;1;002;02001; ;2025;15;22052025; ; ;\r\n"},
        // Qualified after the judgement: the winner with its activities,
        // commercial-board registration, state registration and the day of
        // the session; its legal representative (1) and other member (2).
        {"HABLIC", "10;1;002;02001; ;2025;15;2;21543876000154;COMERCIO VAREJISTA DE ARTIGOS DE PAPELARIA. "
                   "COMERCIO VAREJISTA DE SUPRIMENTOS DE INFORMATICA;1;15032011;31205678901; ; ;0012345670081;MG;"
                   " ; ; ; ; ; ; ; ; ;22052025; ; ;\r\n"
                   "11;002;02001; ;2025;15;21543876000154;1;46813579282;1;\r\n"
                   "11;002;02001; ;2025;15;21543876000154;1;57381629437;2;\r\n"},
        // Homologated and adjudicated on the 27th, the homologation (6) by
        // responsible type 01.
        {"HOMOLIC", "10;1;002;02001; ;2025;15;2;21543876000154; ;186001002;100,0000;27,5000;\r\n"
                    "50;1;002;02001; ;2025;15;27052025;27052025;\r\n"
                    "60;1;002;02001; ;2025;15;6;01;11144477735;\r\n"},
        // The legal opinion (3) of the session, signed by a CPF holder.
        {"PARELIC", "10;002;02001; ;2025;15;05052025;3; ;39053344705;\r\n"},
    };
    for (const auto& [codigo, conteudo] : esperado)
        EXPECT_EQ(arquivo(QLatin1String(codigo)), QByteArray(conteudo)) << codigo;
}

} // namespace DemoEditalAntigoTest_

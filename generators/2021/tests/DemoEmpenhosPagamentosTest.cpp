// The demo's exercise 2021 as scripts/demo --ano 2021 makes it: May's
// commitments, a reinforcement, an annulment, liquidations and the
// annulment of one, a payable of 2020 cancelled in part and liquidated, the
// payments of two of them and the annulment of one, an extra-budget item
// registered with its balance and a return paid, each file with their
// records and without a log row about them; the other write-offs' files
// with the empty-file record only.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDScript.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DemoEmpenhosPagamentos2021Test_ {

struct DemoEmpenhosMaio2021 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2021"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2021::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;

    void SetUp() override
    {
        FixturaDemo::IniDemo(inst);
        TFDConnection c;
        Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
        TFDScript script(c);
        const QDir doAno(GoldenFile::SourcePath(QStringLiteral("schema/demo/2021")));
        for (const QString& arquivo : doAno.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            script.ExecuteFile(doAno.filePath(arquivo));
        inst.CriaDM();
    }

    // The file `arquivo` of May as the year's writer makes it, and its log.
    std::pair<QByteArray, QByteArray> Maio(const char* arquivo)
    {
        const TCasoMes c{"AM", arquivo, "demo", "05"};
        const std::unique_ptr<TModuloTeste> m =
            Ano2021::Cria(g, c, QStringLiteral("2021"), saida.path() + QLatin1Char('/'));
        if (!m || !m->Escreve(c))
            return {};
        QFile f(m->Motor().PathCSV + QLatin1String(arquivo) + QStringLiteral(".CSV"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return {f.readAll(), ExecucaoAno::Texto_Log(m->Motor())};
    }
};

// One file of the demo's May: the lines of these rows, one block in it.
struct TArquivoDemo {
    const char* arquivo;
    const char* linhas;
};

// The log rows that name one of these rows' commitments, orders or
// extra-budget codes.
QByteArrayList Logs_Dos_Empenhos(const QByteArray& log)
{
    QByteArrayList r;
    for (const QByteArray& linha : log.split('\n'))
        for (const char* n : {"1061", "1062", "1063", "10601", "1071", "1072", "1073", "1074", "1075", "1101"})
            if (linha.contains(QByteArray(": ") + n) || linha.contains(QByteArray(":") + n + ' ')
                || linha.contains(QByteArray("NRO. ") + n))
                r << linha;
    return r;
}

const TArquivoDemo kArquivos[] = {
    // 1061 and 1062 on the contract signed in April, 1063 without contract;
    // each with its source 101 and its creditor (a company, the bookseller); 1061
    // reinforced on the 8th.
    {"EMP",
     "10;02;02001;04;122;0002;2005; ;339030;00;1061;05052021;1;01;1500,00;MATERIAL DE EXPEDIENTE - MAIO;1; ;02001;106;"
     "20042021; ;2; ; ;2; ; ;1; ; ; ; ; ;39053344705; ;\r\n"
     "11;02001;1061;101;1500,00;\r\n"
     "12;02001;1061;2;33444555000181;\r\n"
     "10;02;02001;04;122;0002;2005; ;339030;00;1062;10052021;2;01;800,00;TONER E PAPEL - ESTIMATIVA;1; ;02001;106;"
     "20042021; ;2; ; ;2; ; ;1; ; ; ; ; ;39053344705; ;\r\n"
     "11;02001;1062;101;800,00;\r\n"
     "12;02001;1062;2;33444555000181;\r\n"
     "10;02;02001;04;122;0002;2005; ;339030;00;1063;12052021;3;01;2000,00;LIVROS DIDATICOS;2; ; ; ; ; ;2; ; ;2; ; ;1;"
     " ; ; ; ; ;39053344705; ;\r\n"
     "11;02001;1063;101;2000,00;\r\n"
     "12;02001;1063;1;32165498791;\r\n"
     "20;02;02001;1061;05052021;106004;08052021;101;250,00;\r\n"},
    // 300,00 of 1061 annulled on the 25th.
    {"ANL",
     "10;02;02001;1061;05052021;25052021;106005;1;ANULACAO PARCIAL - SALDO NAO UTILIZADO;300,00;\r\n"
     "11;02001;1061;106005;101;300,00;\r\n"},
    // 300,00 of the payable 10601 of 2020 cancelled by decree.
    {"RSP",
     "20;1;02;02001;02001;2020010601;2020;15092020;2;1;18052021; ;300,00; ; ;"
     "CANCELAMENTO DE SALDO - SERVICO NAO PRESTADO;DECRETO 45/2021;16052021;\r\n"
     "21;1;101;300,00;\r\n"},
    // January's commitment 102 of the creche's services, liquidated in May:
    // a commitment of the exercise under the administration's unit.
    {"LQD",
     "10;00021020000001;02;02001;1;102;15012021;18052021;1;5000,00;39053344705;\r\n"
     "11;00021020000001;101;5000,00;\r\n"},
    // 1061 and 1063 liquidated, their codes by key, by their authoriser of
    // liquidations; then the payable 10601 of 2020, its court number and unit.
    {"LQD",
     "10;01060010000001;02;02001;1;1061;05052021;15052021;1;1200,00;39053344705;\r\n"
     "11;01060010000001;101;1200,00;\r\n"
     "10;01060030000001;02;02001;1;1063;12052021;20052021;1;1000,00;39053344705;\r\n"
     "11;01060030000001;101;1000,00;\r\n"
     "10;01060100000001;02;02001;2;2020010601;15092020;22052021;1;1000,00;39053344705;\r\n"
     "11;01060100000001;101;1000,00;\r\n"},
    // The guarantee deposits registered in May (1101): their balance of
    // the month (1.500,00 and 1.800,00 in and the 100,00 of the return
    // annulled on the 31st, 400,00 returned) and the return paid on the 28th
    // by order 1074 with its transfer, by the city hall's payer.
    {"EXT",
     "10;1101;02;01;0001;0001;CAUCOES EM DINHEIRO;\r\n"
     "20;02;1101;100;0,00;C;400,00;3400,00;3000,00;C;\r\n"
     "30;1101;100;1;1074;02001;28052021;2;33444555000181;400,00;DEVOLUCAO PARCIAL DA CAUCAO;12345678909;\r\n"
     "31;1;02;TED 1074;107001;100; ;28052021;400,00;\r\n"},
    // 1061's liquidation paid in full on the 21st by transfer, 500,00 of
    // 1063's on the 26th by cheque, through the payments account 107001's
    // money of the commitments' source 101.
    {"OPS",
     "10;02;02001;1071;21052021;1200,00;PAGAMENTO DA NF 1234 - MATERIAL DE EXPEDIENTE;12345678909;\r\n"
     "11;1;02001;1071;21052021;1;1061;05052021;1;15052021;101;1200,00;2;33444555000181; ; ;\r\n"
     "12;1;02;TED 1071;107001;101; ;21052021;1200,00;\r\n"
     "10;02;02001;1072;26052021;500,00;PAGAMENTO DA NF 88 - LIVROS DIDATICOS;12345678909;\r\n"
     "11;1;02001;1072;26052021;1;1063;12052021;1;20052021;101;500,00;1;32165498791; ; ;\r\n"
     "12;1;01;001072;107001;101; ;26052021;500,00;\r\n"},
    // The advance for May's small expenses (commitment 1021 of the 3rd) paid
    // on the 18th by order 1076 with its transfer from 107001's own
    // resources to the servant who answers for it.
    {"OPS",
     "10;02;02001;1076;18052021;120,00;SUPRIMENTO DE FUNDOS - PEQUENAS DESPESAS DE MAIO;12345678909;\r\n"
     "11;1;02001;1076;18052021;1;1021;03052021;1;18052021;100;120,00;1;74185296355; ; ;\r\n"
     "12;1;02;TED 1076;107001;100; ;18052021;120,00;\r\n"},
    // 100,00 of order 1072 annulled on the 27th by order 1073.
    {"AOP",
     "10;1;02;02001;1072;26052021;1073;27052021;PAGAMENTO DA NF 88 - LIVROS DIDATICOS;100,00;\r\n"
     "11;1;1;1063;12052021;1;20052021;101;100,00;\r\n"},
    // 100,00 of the return paid on the 28th by order 1074 annulled on the
    // 31st by order 1075.
    {"AEX", "10;1101;100;1074;02001;28052021;1075;31052021;100,00;\r\n"},
    // 200,00 of 1063's liquidation annulled on the 28th.
    {"ALQ",
     "10;01060030000002;02;02001;1063;12052021;20052021;1;28052021;2;1;DEVOLUCAO DE 20 LIVROS;200,00;\r\n"
     "11;01060030000002;101;200,00;\r\n"},
};

TEST_F(DemoEmpenhosMaio2021, MaysCommitmentFilesHoldTheRowsRecordsWithoutTheirErrors)
{
    for (const TArquivoDemo& a : kArquivos) {
        const auto [bytes, log] = Maio(a.arquivo);
        EXPECT_TRUE(bytes.contains(a.linhas)) << a.arquivo << "\n" << bytes.toStdString();
        EXPECT_EQ(Logs_Dos_Empenhos(log), QByteArrayList()) << a.arquivo << "\n" << log.toStdString();
    }
}

// The payments, their annulment and the deposit each left or entered the
// cash book on its day: the run's pre-check of May finds the bulletin
// consistent for the city hall and for all entities together.
TEST_F(DemoEmpenhosMaio2021, MaysPaymentsKeepTheCashBulletinConsistent)
{
    const TCasoMes c{"AM", "OPS", "demo", "05"};
    const std::unique_ptr<TdmGera2021> dm =
        Ano2021::Modulo(g, c, QStringLiteral("2021"), saida.path() + QLatin1Char('/'));
    EXPECT_FALSE(dm->Verificar_Boletim_Caixa(QStringLiteral("01/05/2021"), QStringLiteral("31/05/2021"), QStringLiteral("1")));
    EXPECT_FALSE(dm->Verificar_Boletim_Caixa(QStringLiteral("01/05/2021"), QStringLiteral("31/05/2021"), QString()));
}

// No data source: the empty-file record alone, whatever the month holds.
TEST_F(DemoEmpenhosMaio2021, OtherWriteOffsHoldTheEmptyFileRecordOnly)
{
    for (const char* arquivo : {"OBELAC", "AOB"}) {
        const auto [bytes, log] = Maio(arquivo);
        EXPECT_EQ(bytes, QByteArray("99;\r\n")) << arquivo;
        EXPECT_EQ(log, QByteArray()) << arquivo;
    }
}

} // namespace DemoEmpenhosPagamentos2021Test_

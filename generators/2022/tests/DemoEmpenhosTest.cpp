// The demo's exercise 2022 as scripts/demo --ano 2022 makes it: May's
// commitments, their annulment, liquidations and the annulment of one, a
// payable of 2021 cancelled in part and liquidated, each
// file with their records and without a log row about them (the consortium's
// commitment of the same May, another file's row, goes before them).
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DemoEmpenhos2022Test_ {

struct DemoEmpenhosMaio2022 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2022"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2022::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;

    void SetUp() override
    {
        FixturaDemo::IniDemo(inst);
        TFDConnection c;
        Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
        TFDScript script(c);
        const QDir doAno(GoldenFile::SourcePath(QStringLiteral("schema/demo/2022")));
        for (const QString& arquivo : doAno.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            script.ExecuteFile(doAno.filePath(arquivo));
        inst.CriaDM();
    }

    // The file `arquivo` of May as the year's writer makes it, and its log.
    std::pair<QByteArray, QByteArray> Maio(const char* arquivo)
    {
        const TCasoMes c{"AM", arquivo, "demo", "05"};
        const std::unique_ptr<TModuloTeste> m =
            Ano2022::Cria(g, c, QStringLiteral("2022"), saida.path() + QLatin1Char('/'));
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

// The log rows that name one of these rows' commitments.
QByteArrayList Logs_Dos_Empenhos(const QByteArray& log)
{
    QByteArrayList r;
    for (const QByteArray& linha : log.split('\n'))
        for (const char* n : {"970", "971", "972", "9701"})
            if (linha.contains(QByteArray(": ") + n) || linha.contains(QByteArray(":") + n + ' ')
                || linha.contains(QByteArray("NRO. ") + n))
                r << linha;
    return r;
}

const TArquivoDemo kArquivos[] = {
    // 970 and 971 on the contract signed in April, 972 without contract;
    // each with its source 101 and its creditor, a company.
    {"EMP",
     "10;02;02001;04;122;0002;2005; ;339030;00;970;05052022;1;01;1500,00;MATERIAL DE EXPEDIENTE - MAIO;1; ;02001;97;"
     "20042022; ;2; ; ;2; ; ;1; ; ; ; ; ;39053344705; ;\r\n"
     "11;02001;970;101;1500,00;\r\n"
     "12;02001;970;2;33444555000181;\r\n"
     "10;02;02001;04;122;0002;2005; ;339030;00;971;10052022;2;01;800,00;TONER E PAPEL - ESTIMATIVA;1; ;02001;97;"
     "20042022; ;2; ; ;2; ; ;1; ; ; ; ; ;39053344705; ;\r\n"
     "11;02001;971;101;800,00;\r\n"
     "12;02001;971;2;33444555000181;\r\n"
     "10;02;02001;04;122;0002;2005; ;339030;00;972;12052022;3;01;2000,00;LIVROS DIDATICOS;2; ; ; ; ; ;2; ; ;2; ; ;1;"
     " ; ; ; ; ;39053344705; ;\r\n"
     "11;02001;972;101;2000,00;\r\n"
     "12;02001;972;2;45612378000184;\r\n"},
    // The consortium's apportionment 95 (global, element 70) with its
    // description.
    {"EMP", ";95;03052022;3;01;60000,00;RATEIO DO CONSORCIO INTERMUNICIPAL DE SAUDE - 2022;"},
    // 300,00 of 970 annulled on the 25th.
    {"ANL",
     "10;02;02001;970;05052022;25052022;97005;1;ANULACAO PARCIAL - SALDO NAO UTILIZADO;300,00;\r\n"
     "11;02001;970;97005;101;300,00;\r\n"},
    // The consortium's apportionment 95, liquidated on the 20th by the health
    // fund's authoriser of liquidations.
    {"LQD",
     "10;00095010000001;02;02004;1;95;03052022;20052022;1;5000,00;39053344705;\r\n"
     "11;00095010000001;102;5000,00;\r\n"},
    // January's commitment 102 of the creche's services, liquidated on the
    // 18th: a commitment of the exercise under the administration's unit.
    {"LQD",
     "10;00021020000001;02;02001;1;102;15012022;18052022;1;5000,00;39053344705;\r\n"
     "11;00021020000001;101;5000,00;\r\n"},
    // 970 and 972 liquidated, their codes by key, by their authoriser of
    // liquidations; the payments file's 9801 and 9802 of the same May (source
    // 100) and the bank fee 91030 by the same authoriser; then the payable
    // 9701 of 2021, its court number and unit.
    {"LQD",
     "10;00970010000001;02;02001;1;970;05052022;15052022;1;1200,00;39053344705;\r\n"
     "11;00970010000001;101;1200,00;\r\n"
     "10;00970030000001;02;02001;1;972;12052022;20052022;1;1000,00;39053344705;\r\n"
     "11;00970030000001;101;1000,00;\r\n"
     "10;00980010000001;02;02001;1;9801;03052022;09052022;1;5000,00;39053344705;\r\n"
     "11;00980010000001;100;5000,00;\r\n"
     "10;00980020000001;02;02001;1;9802;04052022;10052022;1;1200,00;39053344705;\r\n"
     "11;00980020000001;100;1200,00;\r\n"
     "10;00910300000001;02;02001;1;91030;20052022;20052022;1;500,00;39053344705;\r\n"
     "11;00910300000001;100;500,00;\r\n"
     "10;00970100000001;02;02001;2;2021009701;15092021;22052022;1;1000,00;39053344705;\r\n"
     "11;00970100000001;101;1000,00;\r\n"},
    // 300,00 of the payable 9701 of 2021 cancelled by decree.
    {"RSP",
     "20;1;02;02001;02001;2021009701;2021;15092021;2;1;18052022; ;300,00; ; ;"
     "CANCELAMENTO DE SALDO - SERVICO NAO PRESTADO;DECRETO 45/2022;16052022;\r\n"
     "21;1;101;300,00;\r\n"},
    // 200,00 of 972's liquidation annulled on the 28th.
    {"ALQ",
     "10;00970030000002;02;02001;972;12052022;20052022;1;28052022;2;1;DEVOLUCAO DE 20 LIVROS;200,00;\r\n"
     "11;00970030000002;101;200,00;\r\n"},
};

TEST_F(DemoEmpenhosMaio2022, MaysCommitmentFilesHoldTheRowsRecordsWithoutTheirErrors)
{
    for (const TArquivoDemo& a : kArquivos) {
        const auto [bytes, log] = Maio(a.arquivo);
        EXPECT_TRUE(bytes.contains(a.linhas)) << a.arquivo << "\n" << bytes.toStdString();
        EXPECT_EQ(Logs_Dos_Empenhos(log), QByteArrayList()) << a.arquivo << "\n" << log.toStdString();
    }
}

} // namespace DemoEmpenhos2022Test_

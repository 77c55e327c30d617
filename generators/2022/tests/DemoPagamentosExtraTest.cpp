// The demo's exercise 2022 as scripts/demo --ano 2022 makes it: May's
// payments, their annulment, the extra-budget deposit with its return and
// that return's annulment, each in its file, without a row in the log.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DemoPagamentosExtra2022Test_ {

struct DemoPagamentosMaio2022 : ::testing::Test {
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

    // The file the writer of `arquivo` leaves for May, its log empty.
    QByteArray Arquivo(const char* arquivo)
    {
        const TCasoMes c{"AM", arquivo, "demo", "05"};
        const std::unique_ptr<TModuloTeste> m =
            Ano2022::Cria(g, c, QStringLiteral("2022"), saida.path() + QLatin1Char('/'));
        if (!m || !m->Escreve(c)) {
            ADD_FAILURE() << "no " << arquivo;
            return {};
        }
        EXPECT_EQ(ExecucaoAno::Texto_Log(m->Motor()), QByteArray()) << arquivo;
        QFile f(m->Motor().PathCSV + QLatin1String(arquivo) + QStringLiteral(".CSV"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
        return f.readAll();
    }
};

struct TArquivoDemo {
    const char* arquivo;
    const char* linhas;
};

// The payments of orders 81 and 82 (83 annuls 200,00 of 82), of the bank
// fee by order 87 from the collection account and of the consortium's
// apportionment by order 88 from the health's money (102), the deposit code
// registered in May with its balance (1.500,00 in and the 100,00 of its
// return taken back, 400,00 returned) and its return by order 84, and order
// 85 annulling 100,00 of that return.
const TArquivoDemo kArquivos[] = {
    {"OPS", "10;02;02001;81;16052022;5000,00;PAGAMENTO DA NF 4512 - MATERIAL DE LIMPEZA;12345678909;\r\n"
            "11;1;02001;81;16052022;1;9801;03052022;1;09052022;100;5000,00;2;56123457000148; ; ;\r\n"
            "12;1;02;TED 9801;98001;100; ;16052022;5000,00;\r\n"
            "10;02;02001;82;18052022;1200,00;PAGAMENTO DA NF 377 - MATERIAL DE EXPEDIENTE;12345678909;\r\n"
            "11;1;02001;82;18052022;1;9802;04052022;1;10052022;100;1200,00;2;56123457000148; ; ;\r\n"
            "12;1;01;009802;98001;100; ;18052022;1200,00;\r\n"
            "10;02;02001;87;20052022;500,00;TARIFAS BANCARIAS - MAIO;12345678909;\r\n"
            "11;1;02001;87;20052022;1;91030;20052022;1;20052022;100;500,00;2;27001001000107; ; ;\r\n"
            "12;1;02;TED 9103;22010;100; ;20052022;500,00;\r\n"
            "10;02;02004;88;20052022;5000,00;RATEIO DE MAIO DO CONSORCIO DE SAUDE;12345678909;\r\n"
            "11;1;02004;88;20052022;1;95;03052022;1;20052022;102;5000,00;2;12345678000195; ; ;\r\n"
            "12;1;02;TED 9501;98001;102; ;20052022;5000,00;\r\n"},
    {"AOP", "10;1;02;02001;82;18052022;83;25052022;PAGAMENTO DA NF 377 - MATERIAL DE EXPEDIENTE;200,00;\r\n"
            "11;1;1;9802;04052022;1;10052022;100;200,00;\r\n"},
    {"EXT", "10;1101;02;01;0001;0001;CAUCOES EM DINHEIRO;\r\n"
            "20;02;1101;100; ;0,00;C;400,00;1600,00;1200,00;C;\r\n"
            "30;1101;100;1;84;02001;27052022;2;56123457000148;400,00;DEVOLUCAO PARCIAL DA CAUCAO;12345678909;\r\n"
            "31;1;02;TED 9804;98001;100; ;27052022;400,00;\r\n"},
    {"AEX", "10;1101;100;84;02001;27052022;85;30052022;100,00;\r\n"},
};

TEST_F(DemoPagamentosMaio2022, MaysPaymentsAndExtraBudgetItemsAreWrittenWithoutALogRow)
{
    for (const TArquivoDemo& a : kArquivos)
        EXPECT_EQ(Arquivo(a.arquivo), QByteArray(a.linhas)) << a.arquivo;
}

} // namespace DemoPagamentosExtra2022Test_

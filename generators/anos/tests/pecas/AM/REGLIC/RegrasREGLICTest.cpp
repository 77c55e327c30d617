// What the years pass to the decrees' walk of the layouts that send the
// decrees of the processes that came by adhesion too (2018, 2019): their
// records 20, after the decrees, each counted. 2019 passes the micro and
// small companies' rules of each entity of code 0, 2018 none. On 2018's May
// of one decree and an entity of code 0, and on 2019's decrees without it.
#include "generators/common/arquivos/AM/REGLIC/DecretosComAdesoes.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace RegrasREGLICTest_ {

const TCasoMes kEntidadeZero{.pacote = "AM", .arquivo = "REGLIC", .caso = "entidade_zero", .mes = "05"};
const TCasoMes kDecretos{.pacote = "AM", .arquivo = "REGLIC", .caso = "decretos", .mes = "05"};

void Registro20_Do_Teste(TModuloGerador& dm)
{
    dm.Gravar_Linha(QStringLiteral("20;DO TESTE;"), true);
    ++dm.Contador;
}

ExecucaoAno::TSaida Executa(const char* ano, const TCasoMes& mes, DecretosComAdesoes::TRegistros20 registros20)
{
    return ExecucaoPeca::Executa(*Anos::Ano(QString::fromLatin1(ano)), mes, [registros20](TModuloGerador& dm) {
        DecretosComAdesoes::Gerar(dm, registros20);
    });
}

TEST(RegrasREGLIC, CadaValorDosRegistros20)
{
    const QString decreto = QStringLiteral("10;02;1;45/2018;04052018;05052018;");
    EXPECT_EQ(ExecucaoPeca::Linhas(Executa("2018", kEntidadeZero, &Registro20_Do_Teste).arquivo),
              (QStringList{decreto, QStringLiteral("20;DO TESTE;")}));
    const ExecucaoAno::TSaida sem = Executa("2018", kEntidadeZero, nullptr);
    EXPECT_EQ(ExecucaoPeca::Linhas(sem.arquivo), QStringList{decreto});
    EXPECT_TRUE(sem.log.isEmpty()) << sem.log.toStdString();
    // The records 20 after every decree; none written without them.
    QStringList linhas = ExecucaoPeca::Linhas(Executa("2019", kDecretos, &Registro20_Do_Teste).arquivo);
    ASSERT_GE(linhas.size(), 2);
    EXPECT_EQ(linhas.takeLast(), QStringLiteral("20;DO TESTE;"));
    EXPECT_EQ(linhas, ExecucaoPeca::Linhas(Executa("2019", kDecretos, nullptr).arquivo));
}

// Each year's own writer on 2018's month of the entity of code 0: 2019's
// record 20 of empty values after the decree, 2018's decree alone.
TEST(RegrasREGLIC, ValorDeCadaAnoDosRegistros20)
{
    const TAnoTeste& de2018 = *Anos::Ano(QStringLiteral("2018"));
    EXPECT_EQ(ExecucaoPeca::Linhas(ExecucaoAno::Executa(de2018, kEntidadeZero).arquivo),
              QStringList{QStringLiteral("10;02;1;45/2018;04052018;05052018;")});
    const QStringList de2019 =
        ExecucaoPeca::Linhas(ExecucaoAno::Executa(*Anos::Ano(QStringLiteral("2019")), de2018, kEntidadeZero).arquivo);
    ASSERT_EQ(de2019.size(), 2);
    EXPECT_TRUE(de2019[1].startsWith(QLatin1String("20;"))) << de2019[1].toStdString();
}

} // namespace RegrasREGLICTest_

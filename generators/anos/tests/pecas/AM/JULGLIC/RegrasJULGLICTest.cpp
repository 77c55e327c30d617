// What the years pass to the judgement walk of the 12-character processes
// (2018, 2019): their records 30, after the discounts and before the last
// process's judgement, each counted. 2019 passes the layout's record 30 of
// empty values of each entity of code 0, 2018 none. On 2019's judgement
// month a year back (2018's liberados, 501 and 503 released) and on 2019's
// month of no process but an entity of code 0.
#include "generators/common/arquivos/AM/JULGLIC/JulgamentoProcesso12.h"

#include "generators/2018/Registros2018.h"
#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace RegrasJULGLICTest_ {

const TCasoMes kLiberados{
    .pacote = "AM", .arquivo = "JULGLIC", .caso = "liberados", .mes = "05", .anterior = "julgamento_2017.sql"};
const TCasoMes kEntidadeZero{.pacote = "AM", .arquivo = "JULGLIC", .caso = "entidade_zero", .mes = "05"};

void Registro30_Do_Teste(TModuloGerador& dm)
{
    dm.Gravar_Linha(QStringLiteral("30;DO TESTE;"), true);
    ++dm.Contador;
}

ExecucaoAno::TSaida Executa(const TCasoMes& mes, Escritores::TRegistros30 registros30)
{
    return ExecucaoPeca::Executa(*Anos::Ano(QStringLiteral("2018")), mes, [registros30](TModuloGerador& dm) {
        Escritores::GeraAM_JULGLIC_Processo12(dm, &HOMOLIC_2018_::Condicoes, registros30);
    });
}

TEST(RegrasJULGLIC, CadaValorDosRegistros30DoProcesso12)
{
    const ExecucaoAno::TSaida com = Executa(kLiberados, &Registro30_Do_Teste);
    const ExecucaoAno::TSaida sem = Executa(kLiberados, nullptr);
    ASSERT_TRUE(com.existe);
    QStringList linhas = ExecucaoPeca::Linhas(com.arquivo);
    const QStringList semLinhas = ExecucaoPeca::Linhas(sem.arquivo);
    // The records 30 stand before the last record 40, the file's last line.
    ASSERT_GE(linhas.size(), 2);
    ASSERT_FALSE(semLinhas.isEmpty());
    EXPECT_TRUE(semLinhas.last().startsWith(QLatin1String("40;")));
    EXPECT_EQ(linhas[linhas.size() - 2], QStringLiteral("30;DO TESTE;"));
    linhas.removeAt(linhas.size() - 2);
    EXPECT_EQ(linhas, semLinhas);
    EXPECT_FALSE(sem.arquivo.contains("\n30;"));
    // No process: the records 30 alone, without "99;"; without them "99;".
    EXPECT_EQ(ExecucaoPeca::Linhas(Executa(kEntidadeZero, &Registro30_Do_Teste).arquivo),
              QStringList{QStringLiteral("30;DO TESTE;")});
    const ExecucaoAno::TSaida vazio = Executa(kEntidadeZero, nullptr);
    EXPECT_EQ(ExecucaoPeca::Linhas(vazio.arquivo), QStringList{QStringLiteral("99;")});
    EXPECT_TRUE(vazio.log.isEmpty()) << vazio.log.toStdString();
}

// Each year's own writer on the month of the entity of code 0: 2019's
// record 30 of empty values, 2018's "99;".
TEST(RegrasJULGLIC, ValorDeCadaAnoDosRegistros30)
{
    const TAnoTeste& de2019 = *Anos::Ano(QStringLiteral("2019"));
    EXPECT_EQ(ExecucaoPeca::Linhas(ExecucaoAno::Executa(*Anos::Ano(QStringLiteral("2018")), de2019, kEntidadeZero).arquivo),
              QStringList{QStringLiteral("99;")});
    EXPECT_EQ(ExecucaoPeca::Linhas(ExecucaoAno::Executa(de2019, kEntidadeZero).arquivo),
              QStringList{QStringLiteral("30; ; ; ; ; ; ; ; ;0,00;")});
}

} // namespace RegrasJULGLICTest_

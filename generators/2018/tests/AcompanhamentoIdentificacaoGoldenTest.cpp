// The 2018 monthly files of this year's own code against their golden files:
// the entity without any responsible person, May's persons with the cited
// ones never sent, the pension fund's projection never sent, the LRF
// data with the measures taken, a debt's updates, the payables' cash.
// The months the files share with 2019 are the other years' (generators/anos).
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ModuloComConsulta.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace AcompanhamentoIdentificacaoGoldenTest2018_ {

// What May's earlier files cite: persons, a blank and a repeat among them.
void Pessoas_Citadas(TModuloGerador& dm)
{
    dynamic_cast<TListasRemessa&>(dm).listaFornRemessa = {QStringLiteral("160"), QStringLiteral(" "),
                                                          QStringLiteral("161"), QStringLiteral("162"),
                                                          QStringLiteral("166"), QStringLiteral("160")};
}

void Documento_Ja_Enviado(TModuloGerador& dm)
{
    dynamic_cast<TListasRemessa&>(dm).listaFornRemessa = {QStringLiteral("171")};
}

struct TCaso {
    TCasoMes mes;
    ExecucaoAno::TJanela janela = {};
};

const TCaso kCasos[] = {
    // No responsible person in force: record 10 alone, the error in this
    // layout's words.
    {{"AM", "ORGAO", "sem_responsavel", "05"}},
    // Cited persons never sent go as new whatever their registration month,
    // once even when changed; a sent one and an uncited one stay out; no
    // name is no log row.
    {{"AM", "PESSOA", "citados", "05"}, &Pessoas_Citadas},
    // A cited row never sent of a document another row of which the court
    // has had since January, that row changed in May: one update.
    {{"AM", "PESSOA", "documento_ja_enviado", "05"}, &Documento_Ja_Enviado},
    // December's projection of the pension fund: the empty-file record.
    {{"AM", "PARPPS", "dezembro", "12", 3, "05"}},
    // A debt's movements of kinds 8, 11 and 2 in the month: its update of
    // kinds 11 and 2 alone; the balance takes all three.
    {{"AM", "DDC", "atualizacoes", "05"}},
    // December's payables of source 100: the cash of that source only, not
    // of a source without code that no inscribed row carries.
    {.mes = {.pacote = "AM", .arquivo = "IDERP", .caso = "dezembro", .mes = "12", .tamanhoEmp = 5}},
    // The same with the cash below what is owed: the available cash 0,00,
    // the other amounts as they are.
    {.mes = {.pacote = "AM", .arquivo = "IDERP", .caso = "caixa_negativa", .mes = "12", .tamanhoEmp = 5}},
    // February's complementary data with the goal not met: the measures
    // taken end record 10, no record 11; a publication without its place.
    {{"AM", "DCLRF", "fevereiro", "02"}},
};

struct ArquivosIdentificacao2018 : ::testing::TestWithParam<TCaso> {};

TEST_P(ArquivosIdentificacao2018, FileAndLogAsTheCourtReceivesThem)
{
    const TCaso& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2018::kAno, Ano2018::kAno, c.mes, {}, nullptr, c.janela);
    ExecucaoAno::Confere_Golden(Ano2018::kAno, c.mes, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosIdentificacao2018, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.mes); });

// The send date of May's person 166, read once the persons file has run.
QString g_envio166;

std::unique_ptr<TModuloTeste> CriaComEnvio166(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                               const QString& saida)
{
    return std::make_unique<TModuloComConsulta>(
        Ano2018::kAno.cria(g, c, exercicio, saida),
        QStringLiteral("SELECT CAST(DTENVIO_TCE AS VARCHAR(30)) AS ENVIO FROM DESFOR WHERE CODIF = 166"),
        TMotorGerador::TValores{}, QStringLiteral("ENVIO"), g_envio166);
}

// A run of the log only writes nothing to the base: the cited persons never
// sent are not stamped into May, yet read as stamped, so the one of wrong
// digits is reported as the full run, which stamps it, reports it.
TEST(PessoasSoLog2018, ALogOnlyRunStampsNoCitedPerson)
{
    const TCasoMes maio{"AM", "PESSOA", "citados", "05"};
    const TAnoTeste comEnvio{Ano2018::kAno.ano, Ano2018::kAno.pasta, Ano2018::kAno.agora, &CriaComEnvio166};
    const ExecucaoAno::TSaida soLog =
        ExecucaoAno::Executa(comEnvio, Ano2018::kAno, maio, {}, nullptr, [](TModuloGerador& dm) {
            Pessoas_Citadas(dm);
            dm.Apenas_Log = true;
        });
    EXPECT_TRUE(g_envio166.isEmpty()) << g_envio166.toStdString();
    const ExecucaoAno::TSaida completa = ExecucaoAno::Executa(comEnvio, Ano2018::kAno, maio, {}, nullptr, &Pessoas_Citadas);
    EXPECT_EQ(g_envio166, QStringLiteral("2018-05-01"));
    EXPECT_TRUE(QString::fromUtf8(completa.log).contains(QStringLiteral("FORNECEDOR 166")));
    // The one row names line 1 in both runs: the first record of the file.
    EXPECT_EQ(soLog.log, completa.log);
}

// A person's code goes by its number, as the statement that stamps it binds
// it: one cited with a leading zero is stamped and reported all the same.
TEST(PessoasSoLog2018, ACitedCodeGoesByItsNumber)
{
    const TCasoMes maio{"AM", "PESSOA", "citados", "05"};
    const ExecucaoAno::TSaida saida =
        ExecucaoAno::Executa(Ano2018::kAno, Ano2018::kAno, maio, {}, nullptr, [](TModuloGerador& dm) {
            dynamic_cast<TListasRemessa&>(dm).listaFornRemessa = {QStringLiteral("0166")};
        });
    EXPECT_TRUE(QString::fromUtf8(saida.log).contains(QStringLiteral("FORNECEDOR 166"))) << saida.log.toStdString();
}

} // namespace AcompanhamentoIdentificacaoGoldenTest2018_

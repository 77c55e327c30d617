// The 2018 procurement files of the monthly package against their golden
// files: the base month of fixtures/AM/base.sql plus each case's rows, the
// year's writer run with the year's clock (the products the month's files
// cited as the run lists them), the file compared byte for byte and the log
// rows as text.
#include "generators/2018/Registros2018.h"
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace LicitacaoGoldenTest2018_ {

struct Caso {
    TCasoMes caso;
    // The products the month's other files cited, in the run's order.
    QStringList itensCitados = {};
};

void PrintTo(const Caso& c, std::ostream* os) { *os << ExecucaoAno::Nome_Caso(c.caso); }

const Caso kCasos[] = {
    // Tenders of May whose purchase was not released: none is opened.
    {{"AM", "ABERLIC", "nao_liberada", "05"}},
    // May's products: new, changed after a send, sent in the month; the unit
    // as the register holds it; one without unit.
    {{"AM", "ITEM", "mes", "05"}},
    // The cited products never sent, one registered years ago, marked on
    // the month's first day and written; the one sent on 02/05 kept; one
    // without short description marked but never written; blank and
    // repeated codes.
    {{"AM", "ITEM", "citados", "05"},
     {QStringLiteral("001.002.001"), QStringLiteral("001.002.002"), QStringLiteral("001.002.003"),
      QStringLiteral("001.002.004"), QString(), QStringLiteral("001.002.001")}},
    // Nothing of the month: the empty-file record.
    {{"AM", "ITEM", "sem_itens", "05"}},
    // The city hall's decree of May and an entity row of code 0: the
    // decree's record 10 alone (the layout has no record 20).
    {{"AM", "REGLIC", "entidade_zero", "05"}},
};

// The entity's procurement body and unit as the window binds them.
void Orgao_Licitacao(TModuloGerador& dm)
{
    dm.CodOrgao_Resplic = QStringLiteral("03");
    dm.CodUnid_Resplic = QStringLiteral("03001");
}

struct ArquivosLicitacao2018 : ::testing::TestWithParam<Caso> {};

TEST_P(ArquivosLicitacao2018, FileAndLogAsTheCourtReceivesThem)
{
    const Caso& c = GetParam();
    const ExecucaoAno::TSaida s =
        ExecucaoAno::Executa(Ano2018::kAno, Ano2018::kAno, c.caso, {}, nullptr, [&](TModuloGerador& dm) {
            Orgao_Licitacao(dm);
            dynamic_cast<TdmGera2018&>(dm).listaItensRemessa = c.itensCitados;
        });
    ExecucaoAno::Confere_Golden(Ano2018::kAno, c.caso, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosLicitacao2018, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param.caso); });

// The processes the procurement files take, with their modality code, on
// May's month of processes: ratified in it or sent within it, released,
// the entity's, of the competitive kinds; without the ratification's test,
// only released and in the period.
TEST(Licitacoes2018, TheMonthsReleasedProcessesOfTheCompetitiveKinds)
{
    QStringList doMes;
    QStringList semHomologacao;
    const auto numeros = [](TModuloGerador& dm, const QString& condicoes, bool modalidade) {
        QStringList r;
        dm.Abrir_Consulta(QStringLiteral("SELECT CL.NUMLIC, %1 AS MODALIDADE FROM CADLIC CL WHERE CL.NUMLIC > 6300 AND")
                                  .arg(LICITACOES_2018_::Modalidade())
                              + condicoes + QStringLiteral(" ORDER BY CL.NUMLIC"),
                          dm.CdsAux, LICITACOES_2018_::Valores(dm));
        for (dm.CdsAux.First(); !dm.CdsAux.Eof(); dm.CdsAux.Next())
            r << dm.CdsAux.FieldByName(QStringLiteral("NUMLIC")).AsString()
                     + (modalidade ? QLatin1Char(':') + dm.CdsAux.FieldByName(QStringLiteral("MODALIDADE")).AsString()
                                   : QString());
        dm.CdsAux.Close();
        return r;
    };
    ExecucaoAno::Executa(Ano2018::kAno, Ano2018::kAno, {"AM", "REGLIC", "selecao", "05"}, {}, nullptr,
                         [&](TModuloGerador& dm) {
                             doMes = numeros(dm, LICITACOES_2018_::Condicoes(), true);
                             semHomologacao = numeros(
                                 dm,
                                 QStringLiteral(" CL.EMPRESA = :EMPRESA AND") + LICITACOES_2018_::Do_Mes(QStringLiteral("CL"), false)
                                     + QStringLiteral("AND") + LICITACOES_2018_::Modalidades(),
                                 false);
                         });
    EXPECT_EQ(doMes, (QStringList{QStringLiteral("6301:5"), QStringLiteral("6304:1"), QStringLiteral("6310:7"),
                                  QStringLiteral("6311:6"), QStringLiteral("6313:3")}));
    // Another kind of purchase and one sent but never ratified come too.
    EXPECT_EQ(semHomologacao, (QStringList{QStringLiteral("6301"), QStringLiteral("6304"), QStringLiteral("6308"),
                                           QStringLiteral("6309"), QStringLiteral("6310"), QStringLiteral("6311"),
                                           QStringLiteral("6313")}));
}

} // namespace LicitacaoGoldenTest2018_

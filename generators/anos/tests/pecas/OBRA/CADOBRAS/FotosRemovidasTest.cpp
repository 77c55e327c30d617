// A measurement's photo whose stored bytes were emptied since the month's
// earlier package: each year's works writer deletes the older photo of its
// name before saving and saves nothing, so a run of the works detail file
// alone (a run of some of the package's files, which keeps the rest of the
// earlier packages) leaves it out of the documents package and the folder,
// and keeps every other entry of both packages as they were. Each year's own
// writer of CADOBRAS on its own May, with its run's end.
#include "generators/anos/tests/Anos.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/PacotesAnteriores.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/TestInstalacao.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>
#include <map>

namespace FotosRemovidasTest_ {

using PacotesAnteriores::TConteudo;

struct Caso {
    const char* nome;
    const TAnoTeste* ano;
    // The year's works package type.
    int tipo;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

const Caso kCasos[] = {
    {"2025", &Ano2025::kAno, TdmGERA2025::tOBRA}, {"2024", &Ano2024::kAno, TdmGERA2024::tOBRA},
    {"2023", &Ano2023::kAno, TdmGera2023::tOBRA}, {"2022", &Ano2022::kAno, TdmGera2022::tOBRA},
    {"2021", &Ano2021::kAno, TdmGera2021::tOBRA}, {"2020", &Ano2020::kAno, TdmGera2020::tOBRA},
};

// Works 5 of the city hall (court number 005<year>, sequence 901) under a
// contract of 2019, whose works code is its court number in every year, and
// its two measurements of May, of kind 1, with a PDF photo: the first with
// new bytes, the second emptied since.
// Each statement with its values bound.
std::vector<std::pair<QString, std::vector<Variant>>> Linhas(const QString& ano)
{
    const int y = ano.toInt();
    const auto dia = [y](int mes, int d) { return Variant(QDate(y, mes, d)); };
    const QString medicao =
        QStringLiteral("INSERT INTO CADOBRAMEDICAO (PK_CADOBRAMEDICAO, DB, FK_CADOBRA, NUMOBRA, MEDICAO, TIPOMED, "
                       "SEQMEDOBRA, OBS, DTINI, DTFIM, DTMED, VALOR, TPARQDIGITAL, ARQDIGITAL) VALUES (:PK, 1, 9901, "
                       "901, :MEDICAO, '1', :SEQ, :OBS, :INI, :FIM, :MED, :VALOR, 'PDF', :ARQ)");
    return {
        {QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, DB, EMPRESA, CODIGO, ANO, CONTRATONUM, CONTRATO_XML) "
                        "VALUES (9901, 1, 1, '0012/19', 2019, NULL, '12/2019')"),
         {}},
        {QStringLiteral("INSERT INTO CADOBRA (PK_CADOBRA, DB, EMPRESA, SEQUENCIAL, NUMERO, ANO, NUMEROTCE) "
                        "VALUES (9901, 1, 1, 901, 5, :ANO, :NUMEROTCE)"),
         {Variant(y), Variant(QStringLiteral("005") + ano)}},
        {QStringLiteral("INSERT INTO CONTRATOS_OBRA (PK_CONTRATOS_OBRA, DB, FK_CONTRATOS, FK_CADOBRA) "
                        "VALUES (9901, 1, 9901, 9901)"),
         {}},
        {medicao,
         {Variant(9901), Variant(1), Variant(QStringLiteral("1")), Variant(QStringLiteral("FUNDAÇÕES")), dia(4, 1),
          dia(4, 30), dia(5, 5), Variant(100), Variant(QByteArray("%PDF A nova"))}},
        {medicao,
         {Variant(9902), Variant(2), Variant(QStringLiteral("2")), Variant(QStringLiteral("ESTRUTURA")), dia(5, 1),
          dia(5, 15), dia(5, 20), Variant(200), Variant()}},
    };
}

// What the run left, and the earlier packages' entries as the case made
// them.
struct TResultado : PacotesAnteriores::TFim {
    TConteudo pacoteAnterior;
};

// The case of the run under way and what it left.
const Caso* g_caso = nullptr;
TResultado g_resultado;

QString Foto(const QString& ano, int seq)
{
    return QStringLiteral("FOTO_MEDICAO_02_005%1_1_%2.PDF").arg(ano).arg(seq);
}
// A photo of another works that the month no longer gives.
QString Outra(const QString& ano) { return QStringLiteral("FOTO_MEDICAO_02_006%1_1_1.PDF").arg(ano); }

std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    g.edPasta.valor = saida;
    // The writer of CADOBRAS runs as the window runs it over May's
    // packages: May's earlier run of every file, each with its line, photos
    // A and B of works 5 and one of another works.
    const auto antes = [](TModuloGerador& dm, const PacotesAnteriores::TPacotes& p) {
        const QString ano = dm.AnoAtu;
        TConteudo anterior;
        for (const QString& item : dm.perfil().tipo(g_caso->tipo)->itens)
            anterior[TTituloLayout(item).CodigoArquivo() + QStringLiteral(".CSV")] = "10;MAIO;\r\n";
        PacotesAnteriores::Pacote(p.pacote, anterior);
        PacotesAnteriores::Documentos(dm, p,
                                      {{Foto(ano, 1), "%PDF A maio"}, {Foto(ano, 2), "%PDF B maio"}, {Outra(ano), "%PDF C maio"}});
        g_resultado.pacoteAnterior = anterior;
    };
    return std::make_unique<PacotesAnteriores::TModuloSobrePacotes>(g_caso->ano->cria(g, c, exercicio, saida),
                                                                   g_caso->tipo, antes, g_resultado);
}

struct FotosRemovidas : ::testing::TestWithParam<Caso> {
    TResultado Executa()
    {
        g_caso = &GetParam();
        g_resultado = {};
        const TAnoTeste ano{g_caso->ano->ano, g_caso->ano->pasta, g_caso->ano->agora, &Cria};
        const QString exercicio = ano.ano;
        ExecucaoAno::Executa(ano, ano, {"OBRA", "CADOBRAS", "fotos_removidas", "05"},
                             [&](TestInstalacao& inst, const QString&) {
                                 for (const auto& [sql, valores] : Linhas(exercicio))
                                     inst.Executa(inst.Ano(), sql, valores);
                             });
        g_caso = nullptr;
        return g_resultado;
    }
};

// The emptied photo B leaves the documents package and the folder; A is the
// run's new one.
TEST_P(FotosRemovidas, AnEmptiedPhotoLeavesTheDocumentsPackage)
{
    const QString ano = GetParam().ano->ano;
    const TResultado r = Executa();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_TRUE(r.documentosCriados);
    ASSERT_TRUE(r.documentos.has_value());
    EXPECT_EQ(r.documentos->count(Foto(ano, 2)), 0u);
    EXPECT_EQ(r.documentos->at(Foto(ano, 1)), QByteArray("%PDF A nova"));
    EXPECT_EQ(r.pasta.count(Foto(ano, 2)), 0u);
    EXPECT_EQ(r.pasta.at(Foto(ano, 1)), QByteArray("%PDF A nova"));
}

// Everything else of the earlier packages stays as it was: the other
// works' photo, and every court file but the one the run wrote.
TEST_P(FotosRemovidas, TheRestOfTheEarlierPackagesStaysAsItWas)
{
    const QString ano = GetParam().ano->ano;
    const TResultado r = Executa();
    ASSERT_TRUE(r.pacote.has_value());
    ASSERT_TRUE(r.documentos.has_value());
    EXPECT_EQ(*r.documentos, (TConteudo{{Foto(ano, 1), "%PDF A nova"}, {Outra(ano), "%PDF C maio"}}));
    EXPECT_EQ(r.pasta, (TConteudo{{Foto(ano, 1), "%PDF A nova"}, {Outra(ano), "%PDF C maio"}}));
    // The run's own file is its two measurements' records 30.
    TConteudo outros = *r.pacote;
    ASSERT_EQ(outros.count(QStringLiteral("CADOBRAS.CSV")), 1u);
    EXPECT_EQ(outros.at(QStringLiteral("CADOBRAS.CSV")).count("\r\n30;"), 1) << GetParam().nome;
    EXPECT_TRUE(outros.at(QStringLiteral("CADOBRAS.CSV")).startsWith("30;"));
    outros.erase(QStringLiteral("CADOBRAS.CSV"));
    TConteudo esperado = r.pacoteAnterior;
    esperado.erase(QStringLiteral("CADOBRAS.CSV"));
    EXPECT_EQ(outros, esperado);
}

INSTANTIATE_TEST_SUITE_P(Anos, FotosRemovidas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace FotosRemovidasTest_

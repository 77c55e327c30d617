// The 2023 procurement files of the monthly package REGLIC, ABERLIC and
// RESPLIC against their golden files: the base month of fixtures/AM/base.sql
// plus each case's rows, the year's writer run with the year's clock and the
// entity's procurement body as the window binds it, the file compared byte
// for byte and the log rows as text; and the products the opening file
// reports, for the items file.
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <gtest/gtest.h>

namespace AberturaGoldenTest2023_ {

const TCasoMes kCasos[] = {
    // One line per distinct decree of ratified processes that no adhesion
    // brought; the chamber's "99;".
    {"AM", "REGLIC", "decretos", "05"},
    {"AM", "REGLIC", "camara", "05", 2, "01"},
    // Works rectified in the month with two contracts (one opening, the
    // first contract's regime), an auction of the month with its notices,
    // details, a June quote and receipt date, an invitation of last year
    // sent in the month with last year's body and a price registration.
    {.pacote = "AM", .arquivo = "ABERLIC", .caso = "abertura", .mes = "05", .anterior = "abertura_2022.sql"},
    // An auction by public call without a notice date, opened after its
    // publications, its documents expected next year; no allocation asked.
    {"AM", "ABERLIC", "leilao", "05"},
    // Nothing of the month: "99;".
    {"AM", "ABERLIC", "sem_processos", "05"},
    // The required types by nature and procedure, type 10 of works only,
    // last year's body, the auctioneer and member checks, the commission's
    // kind; another entity's commission left out.
    {.pacote = "AM", .arquivo = "RESPLIC", .caso = "responsaveis", .mes = "05", .anterior = "responsaveis_2022.sql"},
    // A process of the month whose rows all stay out: "99;" all the same.
    {"AM", "RESPLIC", "so_tipo_10", "05"},
    // A commission without phase responsibles: "99;" alone.
    {"AM", "RESPLIC", "so_comissao", "05"},
};

// The entity's procurement body and unit as the window binds them.
void Orgao_Licitacao(TModuloGerador& dm)
{
    dm.CodOrgao_Resplic = QStringLiteral("04");
    dm.CodUnid_Resplic = QStringLiteral("04001");
}

struct AberturaLicitacao2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(AberturaLicitacao2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2023::kAno, Ano2023::kAno, c, {}, nullptr, &Orgao_Licitacao);
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, AberturaLicitacao2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// A module whose run is `faz` over the year's module prepared for the case.
using TFaz = void (*)(TdmGera2023&);
template <TFaz faz>
class ModuloQueFaz : public TModuloTeste {
public:
    explicit ModuloQueFaz(std::unique_ptr<TdmGera2023> dm) : m_dm(std::move(dm)) {}
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes&) override
    {
        faz(*m_dm);
        return true;
    }

private:
    std::unique_ptr<TdmGera2023> m_dm;
};

template <TFaz faz>
std::unique_ptr<TModuloTeste> CriaQueFaz(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                         const QString& saida)
{
    return std::make_unique<ModuloQueFaz<faz>>(Ano2023::Modulo(g, c, exercicio, saida));
}

QStringList g_itens;

void Itens(TdmGera2023& dm)
{
    dm.Escrever_Arquivo(TdmGera2023::tAM, QStringLiteral("ABERLIC"));
    g_itens = dm.listaItensRemessa;
}

// The product of every record 12, 13 and 14 written, in the file's order:
// the batch's item twice (12 and 13), the auction's twice (12 and 14), the
// invitation's once (12).
TEST(ItensDaAbertura2023, ReportedProductsGoToTheItemsFile)
{
    const TAnoTeste comItens{Ano2023::kAno.ano, Ano2023::kAno.pasta, Ano2023::kAno.agora, &CriaQueFaz<&Itens>};
    g_itens.clear();
    ExecucaoAno::Executa(comItens, Ano2023::kAno,
                         {.pacote = "AM", .arquivo = "ABERLIC", .caso = "abertura", .mes = "05",
                          .anterior = "abertura_2022.sql"});
    EXPECT_EQ(g_itens, (QStringList{QStringLiteral("002.0001"), QStringLiteral("002.0001"), QStringLiteral("001.0001"),
                                    QStringLiteral("001.0001"), QStringLiteral("003.0001")}));
}

// Each process's modality text as the procurement files read it: whether it
// is a tendering one, and its court code.
QStringList g_modalidades;

void Modalidades(TdmGera2023& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    dm.Abrir_Consulta(QStringLiteral("SELECT CASE WHEN") + TdmGera2023::SQL_Modalidades_Licitacao()
                          + QStringLiteral("THEN 'S' ELSE 'N' END AS LICITACAO, ")
                          + TdmGera2023::SQL_Codigo_Modalidade_Licitacao()
                          + QStringLiteral(" AS CODIGO FROM CADLIC CL ORDER BY CL.PK_CADLIC"),
                      cds);
    for (cds.First(); !cds.Eof(); cds.Next())
        g_modalidades << cds.FieldByName(QStringLiteral("LICITACAO")).AsString()
                             + cds.FieldByName(QStringLiteral("CODIGO")).AsString();
}

TEST(ModalidadesDaLicitacao2023, TenderingModalityAndItsCodeFromTheProcesssText)
{
    const char* const esperadas[] = {
        "S1", "S1",  // invitations
        "S2", "S2",  // price takings
        "S3", "S3",  // competitions
        "S7",        // an auction
        "S5", "S6",  // trading sessions in person and online
        "S0",        // a trading session of no known kind
        "N0", "N0", "N0", "N0",  // dispensations and a non-competition
        "N0", "N0",  // a contest, no text
    };
    const TAnoTeste deModalidades{Ano2023::kAno.ano, Ano2023::kAno.pasta, Ano2023::kAno.agora, &CriaQueFaz<&Modalidades>};
    g_modalidades.clear();
    ExecucaoAno::Executa(deModalidades, Ano2023::kAno, {"AM", "ABERLIC", "modalidades", "05"});
    QStringList e;
    for (const char* m : esperadas)
        e << QLatin1String(m);
    EXPECT_EQ(g_modalidades, e);
}

} // namespace AberturaGoldenTest2023_

// Building the rules: the client row, the funding-source expression of MG,
// the state settings and the copy of an object.
#include "PCASPFalso.h"

#include "core/Configuracao.h"
#include "platform/base/Exception.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ConstrucaoTest_ {

const QString kSubstring = QStringLiteral("SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
                                          "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)");
const QString kIndUso = QStringLiteral(" CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo ");
const QString kGrupoCodigo = QStringLiteral(" CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo ");

// A program folder whose GAVRO.INI names the entity of the old source form.
class ProgramaComEntidade {
public:
    explicit ProgramaComEntidade(const QByteArray& cnpj)
    {
        QFile f(m_dir.path() + QStringLiteral("/GAVRO.INI"));
        f.open(QIODevice::WriteOnly);
        f.write("[PCASP]\r\nCNPJ_FONTE_ENTIDADE=" + cnpj + "\r\n");
        f.close();
        Define_Pasta_Programa(m_dir.path() + QLatin1Char('/'));
    }
    ~ProgramaComEntidade() { Define_Pasta_Programa(QString()); }

private:
    QTemporaryDir m_dir;
};


TEST(TPCASPCriacao, SeveralClientBasesNeedTheirNumber)
{
    auto dados = std::make_shared<PCASPFalso>();
    dados->Responde(false, QStringLiteral("count(CGC)"), {QStringLiteral("COUNT")}, {{QStringLiteral("2")}});
    try {
        TPCASP::Create(QStringLiteral("MG"), QStringLiteral("2026"), dados, -1);
        FAIL() << "sem erro";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Necessário informar o DB no construtor da classe “TPCASP” do Projeto!"));
    }
    // With a number the count is not asked and the client's row is read by it.
    auto comNumero = std::make_shared<PCASPFalso>();
    comNumero->Responde(false, QStringLiteral("count(CGC)"), {QStringLiteral("COUNT")}, {{QStringLiteral("2")}});
    const auto r = TPCASP::Create(QStringLiteral("MG"), QStringLiteral("2026"), comNumero, 5);
    EXPECT_EQ(comNumero->Contagem(QStringLiteral("count(CGC)")), 0);
    EXPECT_EQ(comNumero->chamadas.at(0).sql, QStringLiteral("select pcasp from cadcli   WHERE DB = 5 "));
    EXPECT_EQ(comNumero->chamadas.at(1).sql, QStringLiteral("select cgc from cadcli   WHERE DB = 5 "));
    EXPECT_EQ(r->DB(), 5);
}

TEST(TPCASPCriacao, OneClientBaseWithoutNumberHasNoDbCondition)
{
    auto dados = std::make_shared<PCASPFalso>();
    dados->Responde(false, QStringLiteral("select pcasp"), {QStringLiteral("PCASP")}, {{QStringLiteral("S")}});
    const auto r = RegrasFalsas(QStringLiteral("SP"), QStringLiteral("2026"), dados);
    EXPECT_TRUE(r->PCASPAtivo());
    EXPECT_EQ(r->FiltroDB(QString(), QStringLiteral("WHERE")), QString());
    EXPECT_EQ(r->FiltroDB(QStringLiteral("c"), QStringLiteral("AND")), QString());
    // Only MG reads the tax number; the other states have no source expression.
    EXPECT_EQ(dados->Contagem(QStringLiteral("select cgc")), 0);
    EXPECT_TRUE(r->FiltroFonte().isEmpty());
    EXPECT_EQ(dados->desconexoes, 1);
}

TEST(TPCASPCriacao, FiltroDB)
{
    auto dados = std::make_shared<PCASPFalso>();
    const auto r = TPCASP::Create(QStringLiteral("SP"), QStringLiteral("2026"), dados, 3);
    EXPECT_EQ(r->FiltroDB(QString(), QStringLiteral("WHERE")), QStringLiteral("  WHERE DB = 3 "));
    EXPECT_EQ(r->FiltroDB(QStringLiteral(" c "), QStringLiteral(" AND ")), QStringLiteral("  AND c.DB = 3 "));
    EXPECT_EQ(r->FiltroDB(QStringLiteral("c"), QString()), QStringLiteral(" c.DB = 3 "));
}

TEST(TPCASPCriacao, FundingSourceExpressionOfMG)
{
    struct Caso {
        const char* ano;
        const char* cgc;
        QString esperado;
    };
    const ProgramaComEntidade programa("18.715.508/0001-31");
    const std::vector<Caso> casos = {
        {"2023", "01.612.092/0001-23", kIndUso},
        {"2026", "18.715.508/0001-31", kIndUso},
        {"2022", "01.612.092/0001-23", kSubstring},
        {"2017", "18.715.508/0001-31", kGrupoCodigo},
        {"2018", "18.715.508/0001-31", kSubstring},
        {"2017", "01.612.092/0001-23", kSubstring},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.ano, c.cgc).toStdString());
        auto dados = std::make_shared<PCASPFalso>();
        dados->Responde(false, QStringLiteral("select cgc"), {QStringLiteral("CGC")}, {{QString::fromLatin1(c.cgc)}});
        EXPECT_EQ(RegrasFalsas(QStringLiteral("MG"), QString::fromLatin1(c.ano), dados)->FiltroFonte(), c.esperado);
    }
}

TEST(TPCASPCriacao, WithoutTheSettingNoEntityHasTheOldSourceForm)
{
    const ProgramaComEntidade programa("");
    auto dados = std::make_shared<PCASPFalso>();
    dados->Responde(false, QStringLiteral("select cgc"), {QStringLiteral("CGC")}, {{QString()}});
    EXPECT_EQ(RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2017"), dados)->FiltroFonte(), kSubstring);
}

TEST(TPCASPEstado, WhichStatesTablesApply)
{
    struct Caso {
        const char* uf;
        const char* ano;
        const char* padrao; // ESTADOS_PCASP: plano, receita, despesa
        const char* receita;
        const char* despesa;
        const char* plano;
        bool planoPadrao;
    };
    const std::vector<Caso> casos = {
        {"MA", "2019", "NNN", "SP", "SP", "SP", true},
        {"MA", "2020", "SSS", "MA", "MA", "MA", false},
        {"RJ", "2024", "NNN", "SP", "SP", "SP", true},
        {"RJ", "2025", "SSS", "RJ", "RJ", "RJ", false},
        {"PE", "2013", "NNN", "PE", "PE", "SP", true},
        {"PE", "2014", "NNN", "PE", "PE", "PE", false},
        {"PB", "2013", "NNN", "SP", "SP", "SP", true},
        {"RR", "2014", "NSN", "SP", "RR", "RR", false},
        {"MG", "2026", "NNN", "MG", "MG", "MG", false},
        {"MG", "2026", "SNN", "MG", "MG", "SP", true},
        {"SC", "2026", "SSN", "SP", "SC", "SP", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.uf, c.ano, c.padrao).toStdString());
        const auto r = RegrasFalsas(QString::fromLatin1(c.uf), QString::fromLatin1(c.ano), {},
                                    QString::fromLatin1(c.padrao));
        EXPECT_EQ(r->GetUF_RECEITA(), QString::fromLatin1(c.receita));
        EXPECT_EQ(r->GetUF_DESPESA(), QString::fromLatin1(c.despesa));
        EXPECT_EQ(r->GetUF_PLANO(), QString::fromLatin1(c.plano));
        EXPECT_EQ(r->UtilizaPlanoPadrao(), c.planoPadrao);
    }
}

TEST(TPCASPEstado, AMissingStateRowIsTheStatesOwnChart)
{
    auto dados = std::make_shared<PCASPFalso>();
    const auto r = TPCASP::Create(QStringLiteral("GO"), QStringLiteral("2026"), dados, -1);
    EXPECT_EQ(r->GetUF_PLANO(), QStringLiteral("GO"));
    EXPECT_FALSE(r->UtilizaPlanoPadrao());
    EXPECT_TRUE(r->UtilizaPcasp());
    const auto& chamada = dados->chamadas.at(2);
    EXPECT_TRUE(chamada.pcasp);
    ASSERT_EQ(chamada.parametros.size(), 1u);
    EXPECT_EQ(chamada.parametros[0].second.toString(), QStringLiteral("GO"));
}

TEST(TPCASPEstado, TheChartDatabaseIsReleasedAlsoWhenTheSettingsFail)
{
    auto dados = std::make_shared<PCASPFalso>();
    dados->Falha(QStringLiteral("from ESTADOS_PCASP"));
    EXPECT_THROW(TPCASP::Create(QStringLiteral("SP"), QStringLiteral("2026"), dados, -1), Exception);
    EXPECT_EQ(dados->desconexoes, 1);
    // An exercise that is no number is refused while the settings load.
    auto outro = std::make_shared<PCASPFalso>();
    EXPECT_THROW(TPCASP::Create(QStringLiteral("SP"), QStringLiteral("20x6"), outro, -1), EConvertError);
    EXPECT_EQ(outro->desconexoes, 1);
}

TEST(TPCASPAssign, CopiesWithoutAnyQueryAndLoadsTheCategoriesAfresh)
{
    auto dados = std::make_shared<PCASPFalso>();
    dados->Responde(false, QStringLiteral("select cgc"), {QStringLiteral("CGC")}, {{QStringLiteral("1")}});
    const auto original = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2023"), dados, QStringLiteral("NSN"));
    dados->Responde(true, QStringLiteral("uf = 'ZZ'"),
                    {QStringLiteral("C"), QStringLiteral("G"), QStringLiteral("M"), QStringLiteral("E"),
                     QStringLiteral("D"), QStringLiteral("TIPO")},
                    {{"3", "3", "90", "30", "00", "A"}});
    EXPECT_TRUE(original->CategoriasDespesaNacional(QStringLiteral("3.3.90.30.00"), true));
    const size_t antes = dados->chamadas.size();

    std::shared_ptr<IPCASP> copia;
    original->Assign(copia);
    ASSERT_TRUE(copia);
    EXPECT_EQ(dados->chamadas.size(), antes);
    EXPECT_EQ(copia->GetUF_RECEITA(), QStringLiteral("SP"));
    EXPECT_EQ(copia->GetUF_PLANO(), QStringLiteral("MG"));
    EXPECT_EQ(static_cast<TPCASP&>(*copia).FiltroFonte(), original->FiltroFonte());
    TCamposPCASP a, b;
    original->CamposContaCorrente(12, QStringLiteral("TCES"), a);
    copia->CamposContaCorrente(12, QStringLiteral("TCES"), b);
    EXPECT_EQ(TextoCampos(a), TextoCampos(b));
    // The cache is not copied: the copy asks for the categories once.
    EXPECT_TRUE(copia->CategoriasDespesaNacional(QStringLiteral("3.3.90.30.00"), true));
    EXPECT_TRUE(copia->CategoriasDespesaNacional(QStringLiteral("3.3.90.30.00"), false));
    EXPECT_EQ(dados->chamadas.size(), antes + 1);
}

TEST(TPCASPAssign, IntoAnExistingObject)
{
    const auto original = RegrasFalsas(QStringLiteral("SP"), QStringLiteral("2026"));
    std::shared_ptr<IPCASP> destino = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2020"));
    IPCASP* antes = destino.get();
    original->Assign(destino);
    EXPECT_EQ(destino.get(), antes);
    EXPECT_EQ(destino->GetUF_PLANO(), QStringLiteral("SP"));
    EXPECT_EQ(static_cast<TPCASP&>(*destino).Exercicio(), QStringLiteral("2026"));
    EXPECT_TRUE(static_cast<TPCASP&>(*destino).FiltroFonte().isEmpty());
}

} // namespace ConstrucaoTest_

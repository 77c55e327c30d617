// A run of the log alone checks what the real run of the same month checks
// and writes nothing to the base: the persons, products and vehicles that
// the real run stamps as sent in the month (cited by the month's files, or
// used in it, and never sent) are read as stamped without being stamped.
// Each year's persons, items and vehicles files, on a month whose stamped
// row has a fault that its file reports.
#include "generators/anos/tests/Anos.h"
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace ApenasLogAnosTest_ {

struct Caso {
    const char* nome;
    const TAnoTeste* modulo;
    const TAnoTeste* fixtura;
    TCasoMes caso;
    // A row loaded over the case's own (%1 the fixture's year) and the
    // code the month's files cite, none for the vehicles.
    const char* linhaExtra;
    const char* citado;
    // The register's code and send date of every row, as K and E.
    const char* envios;
    // Whether the real run stamps a row, and a text of the log row that the
    // stamped row makes.
    bool carimba;
    const char* noLog;
    // Also cited: the persons 5000 on, this many.
    int serie = 0;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// Registered in July, never sent, a CPF of wrong digits.
const char* const kPessoa =
    "INSERT INTO DESFOR (CODIF, DB, CODTIP, INSMF, NOME, DTCAD, DT_ALTERAR, DTENVIO_TCE) "
    "VALUES (390, 1, '02', '123.456.789-01', 'Ivo Brandão', '%1-07-06', NULL, NULL)";
const char* const kEnviosPessoas =
    "SELECT CAST(CODIF AS VARCHAR(20)) AS K, CAST(DTENVIO_TCE AS VARCHAR(30)) AS E FROM DESFOR ORDER BY CODIF";
const char* const kPessoaNoLog = "NÚMERO DO DOCUMENTO INVÁLIDO PARA O FORNECEDOR 390 - IVO BRANDAO.";

// Inserted in July, never sent, without unit.
const char* const kProduto =
    "INSERT INTO CADEST (CADPRO, DB, CADPROTCE, DISC1, DISCR1, UNID1, DTAINSERE, DTAALT, ENVIADO_TCE) "
    "VALUES ('009.009.009', 1, NULL, 'CANETA', 'Caneta azul', NULL, '%1-07-04 09:00:00', NULL, NULL)";
const char* const kEnviosProdutos =
    "SELECT CADPRO AS K, CAST(ENVIADO_TCE AS VARCHAR(30)) AS E FROM CADEST ORDER BY CADPRO";
const char* const kProdutoNoLog = "Unidade de medida do item: 009.009.009 | NÃO INFORMADO.";

// May's fleet: the hired machine registered in July, used in May, without
// make; 2024 on sends the vehicles by their own register and stamps none.
const char* const kEnviosRegistros =
    "SELECT CAST(CODIGO AS VARCHAR(20)) AS K, CAST(DTENVIO_TCE AS VARCHAR(30)) AS E FROM VEICULO_TCE ORDER BY CODIGO";
const char* const kEnviosVeiculos =
    "SELECT PLACA AS K, CAST(DTENVIO_TCE AS VARCHAR(30)) AS E FROM VEICULO ORDER BY PLACA";
const char* const kVeiculoNoLog = "(10) MARCA SEM INFORMAÇÃO! | NÃO INFORMADO. | INFORMAR PARA VEÍCULO RST2B34";

constexpr TCasoMes kPessoas2021{"AM", "PESSOA", "citados", "05"};
constexpr TCasoMes kItens2024{"AM", "ITEM", "mes", "05"};
constexpr TCasoMes kFrota{"AM", "CVC", "maio", "05"};

const Caso kCasos[] = {
    {"PESSOA_2018", &Ano2018::kAno, &Ano2018::kAno, {"AM", "PESSOA", "citados", "05"}, kPessoa, "390", kEnviosPessoas,
     true, kPessoaNoLog},
    {"PESSOA_2019", &Ano2019::kAno, &Ano2021::kAno, kPessoas2021, kPessoa, "390", kEnviosPessoas, true, kPessoaNoLog},
    {"PESSOA_2020", &Ano2020::kAno, &Ano2021::kAno, kPessoas2021, kPessoa, "390", kEnviosPessoas, true, kPessoaNoLog},
    {"PESSOA_2021", &Ano2021::kAno, &Ano2021::kAno, kPessoas2021, kPessoa, "390", kEnviosPessoas, true, kPessoaNoLog},
    {"PESSOA_2022", &Ano2022::kAno, &Ano2022::kAno, {"AM", "PESSOA", "citados", "05"}, kPessoa, "390", kEnviosPessoas,
     true, kPessoaNoLog},
    {"PESSOA_2023", &Ano2023::kAno, &Ano2023::kAno, {"AM", "PESSOA", "citados", "05"}, kPessoa, "390", kEnviosPessoas,
     true, kPessoaNoLog},
    {"PESSOA_2024", &Ano2024::kAno, &Ano2024::kAno, {"AM", "PESSOA", "mes", "05"}, kPessoa, "390", kEnviosPessoas,
     true, kPessoaNoLog},
    {"ITEM_2018", &Ano2018::kAno, &Ano2018::kAno, {"AM", "ITEM", "citados", "05"}, kProduto, "009.009.009",
     kEnviosProdutos, true, kProdutoNoLog},
    {"ITEM_2019", &Ano2019::kAno, &Ano2024::kAno, kItens2024, kProduto, "009.009.009", kEnviosProdutos, true,
     kProdutoNoLog},
    {"ITEM_2020", &Ano2020::kAno, &Ano2024::kAno, kItens2024, kProduto, "009.009.009", kEnviosProdutos, true,
     kProdutoNoLog},
    {"ITEM_2021", &Ano2021::kAno, &Ano2024::kAno, kItens2024, kProduto, "009.009.009", kEnviosProdutos, true,
     kProdutoNoLog},
    {"ITEM_2022", &Ano2022::kAno, &Ano2022::kAno, {"AM", "ITEM", "fora_do_padrao", "05"}, kProduto, "009.009.009",
     kEnviosProdutos, true, kProdutoNoLog},
    {"ITEM_2023", &Ano2023::kAno, &Ano2023::kAno, {"AM", "ITEM", "citados", "05"}, kProduto, "009.009.009",
     kEnviosProdutos, true, kProdutoNoLog},
    {"ITEM_2024", &Ano2024::kAno, &Ano2024::kAno, kItens2024, kProduto, "009.009.009", kEnviosProdutos, true,
     kProdutoNoLog},
    {"CVC_2018", &Ano2018::kAno, &Ano2018::kAno, kFrota, nullptr, nullptr, kEnviosRegistros, true, kVeiculoNoLog},
    {"CVC_2019", &Ano2019::kAno, &Ano2019::kAno, kFrota, nullptr, nullptr, kEnviosRegistros, true, kVeiculoNoLog},
    {"CVC_2020", &Ano2020::kAno, &Ano2020::kAno, kFrota, nullptr, nullptr, kEnviosRegistros, true, kVeiculoNoLog},
    {"CVC_2021", &Ano2021::kAno, &Ano2021::kAno, kFrota, nullptr, nullptr, kEnviosRegistros, true, kVeiculoNoLog},
    {"CVC_2022", &Ano2022::kAno, &Ano2022::kAno, kFrota, nullptr, nullptr, kEnviosRegistros, true, kVeiculoNoLog},
    {"CVC_2023", &Ano2023::kAno, &Ano2023::kAno, kFrota, nullptr, nullptr, kEnviosRegistros, true, kVeiculoNoLog},
    {"CVC_2024", &Ano2024::kAno, &Ano2025::kAno, {"AM", "CVC", "frota_maio", "05"}, nullptr, nullptr,
     kEnviosVeiculos, false, "(10) TIPO DO DESLOCAMENTO | NÃO INFORMADO. | INFORMAR PARA VEÍCULO RST2B34"},
    {"CVC_2025", &Ano2025::kAno, &Ano2025::kAno, {"AM", "CVC", "frota_maio", "05"}, nullptr, nullptr,
     kEnviosVeiculos, false, "(10) TIPO DO DESLOCAMENTO | NÃO INFORMADO. | INFORMAR PARA VEÍCULO RST2B34"},
    {"CVC_2026", &Ano2026::kAno, &Ano2026::kAno, {"AM", "CVC", "frota_maio", "05"}, nullptr, nullptr,
     kEnviosVeiculos, false, "(10) TIPO DO DESLOCAMENTO | NÃO INFORMADO. | INFORMAR PARA VEÍCULO RST2B34"},
};

// The register's send dates, each row "code=date" ("code=" unsent).
QString Envios(TModuloGerador& dm, const char* sql)
{
    QStringList envios;
    dm.Para_Cada_Linha(QString::fromLatin1(sql), {}, [&] {
        envios << dm.Aux8(QStringLiteral("K")).trimmed() + QLatin1Char('=') + dm.Aux8(QStringLiteral("E")).trimmed();
    });
    return envios.join(QLatin1Char(';'));
}

// The case of the run under way, which the module's maker reads, and the
// register's send dates before and after its writer.
const Caso* g_caso = nullptr;
QString g_antes, g_depois;

class TModuloComEnvios : public TModuloTeste {
public:
    explicit TModuloComEnvios(std::unique_ptr<TModuloTeste> m) : m_m(std::move(m)) {}
    TMotorGerador& Motor() override { return m_m->Motor(); }
    bool Escreve(const TCasoMes& caso) override
    {
        auto& dm = dynamic_cast<TModuloGerador&>(m_m->Motor());
        g_antes = Envios(dm, g_caso->envios);
        const bool escreveu = m_m->Escreve(caso);
        g_depois = Envios(dm, g_caso->envios);
        return escreveu;
    }

private:
    std::unique_ptr<TModuloTeste> m_m;
};

std::unique_ptr<TModuloTeste> CriaComEnvios(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                            const QString& saida)
{
    return std::make_unique<TModuloComEnvios>(g_caso->modulo->cria(g, c, exercicio, saida));
}

// The log's rows without the line each names: a run of the log alone
// writes no line, and names the first throughout.
QStringList Sem_Linha(const QByteArray& log)
{
    QStringList linhas;
    for (const QString& linha : QString::fromUtf8(log).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QStringList campos = linha.split(QStringLiteral(" | "));
        if (campos.size() > 2)
            campos.removeAt(2);
        linhas << campos.join(QStringLiteral(" | "));
    }
    return linhas;
}

struct TRodada {
    ExecucaoAno::TSaida saida;
    QString antes, depois;
};

TRodada Roda(const Caso& caso, bool apenasLog)
{
    g_caso = &caso;
    const TAnoTeste comEnvios{caso.modulo->ano, caso.modulo->pasta, caso.modulo->agora, &CriaComEnvios};
    ExecucaoAno::TPreparo preparo;
    if (caso.linhaExtra)
        preparo = [&caso](TestInstalacao& inst, const QString& fixturas) {
            const TCasoMes& c = caso.caso;
            FixturaSQL::Carrega(inst, fixturas + QString::fromLatin1(c.pacote) + QLatin1Char('/'),
                                QString::fromLatin1(c.arquivo) + QLatin1Char('/') + QString::fromLatin1(c.caso)
                                    + QStringLiteral(".sql"));
            inst.Executa(inst.Ano(), QStringList{QString::fromUtf8(caso.linhaExtra).arg(caso.fixtura->ano)});
        };
    TRodada r;
    r.saida = ExecucaoAno::Executa(comEnvios, *caso.fixtura, caso.caso, preparo, nullptr, [&](TModuloGerador& dm) {
        auto* listas = dynamic_cast<TListasRemessa*>(&dm);
        if (caso.citado)
            (QByteArray(caso.caso.arquivo) == "PESSOA" ? listas->listaFornRemessa : listas->listaItensRemessa)
                << QString::fromLatin1(caso.citado);
        for (int i = 0; i < caso.serie; ++i)
            listas->listaFornRemessa << QString::number(5000 + i);
        dm.Apenas_Log = apenasLog;
    });
    r.antes = g_antes;
    r.depois = g_depois;
    g_caso = nullptr;
    g_antes.clear();
    g_depois.clear();
    return r;
}

struct ApenasLog : ::testing::TestWithParam<Caso> {};

TEST_P(ApenasLog, ChecksWhatTheRealRunChecksAndWritesNothing)
{
    const Caso& caso = GetParam();
    const TRodada real = Roda(caso, false);
    const TRodada soLog = Roda(caso, true);
    ASSERT_FALSE(real.antes.isEmpty());
    // The real run reports the row it stamps; the run of the log alone, the same.
    EXPECT_TRUE(QString::fromUtf8(real.saida.log).contains(QString::fromUtf8(caso.noLog))) << real.saida.log.constData();
    EXPECT_EQ(Sem_Linha(soLog.saida.log), Sem_Linha(real.saida.log));
    EXPECT_FALSE(soLog.saida.existe);
    // Only the real run changes the base.
    EXPECT_EQ(real.depois != real.antes, caso.carimba) << real.depois.toStdString();
    EXPECT_EQ(soLog.depois, soLog.antes);
    EXPECT_EQ(soLog.antes, real.antes);
}

INSTANTIATE_TEST_SUITE_P(Anos, ApenasLog, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// More cited persons registered in July than the base takes in one list of
// values: each is read as stamped all the same.
TEST(ApenasLogSerie, ManyCitedPersonsAreReadAsStamped)
{
    const int kSerie = 1600;
    const Caso caso{.nome = "PESSOA_2019_serie",
                    .modulo = &Ano2019::kAno,
                    .fixtura = &Ano2021::kAno,
                    .caso = kPessoas2021,
                    .linhaExtra = "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1600) DO BEGIN "
                                  "INSERT INTO DESFOR (CODIF, DB, CODTIP, INSMF, NOME, DTCAD) "
                                  "VALUES (5000 + :I, 1, '02', '1' || LPAD(:I, 9, '0'), 'PESSOA ' || :I, '%1-07-06'); "
                                  "I = I + 1; END END",
                    .citado = nullptr,
                    .envios = kEnviosPessoas,
                    .carimba = true,
                    // A tax number of ten digits each: every one is refused.
                    .noLog = "NÚMERO DO DOCUMENTO INVÁLIDO PARA O FORNECEDOR 5000 - PESSOA 0.",
                    .serie = kSerie};
    const TRodada real = Roda(caso, false);
    const TRodada soLog = Roda(caso, true);
    EXPECT_EQ(QString::fromUtf8(real.saida.log).count(QStringLiteral(" - PESSOA ")), kSerie);
    EXPECT_TRUE(QString::fromUtf8(real.saida.log).contains(QString::fromUtf8(caso.noLog)));
    EXPECT_EQ(Sem_Linha(soLog.saida.log), Sem_Linha(real.saida.log));
    EXPECT_NE(real.depois, real.antes);
    EXPECT_EQ(soLog.depois, soLog.antes);
}

} // namespace ApenasLogAnosTest_

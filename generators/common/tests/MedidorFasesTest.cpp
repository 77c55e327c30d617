#include "generators/common/motor/TMedidorFases.h"
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/tests/PerfilMotor.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace MedidorFasesTest_ {

using TFase = IMedidorFases::TFase;

qint64 entradasDe(const TMedidorFases& m, TFase fase, const char* rotulo)
{
    for (const auto& [t, total] : m.Rotulos(fase))
        if (std::strcmp(t, rotulo) == 0)
            return total.entradas;
    return 0;
}

// A clock the test moves by hand.
struct Relogio {
    qint64 agora = 0;
    std::function<qint64()> funcao() { return [this] { return agora; }; }
};

TEST(MedidorFases, InnerPhasesAreNotCountedAgainInTheOuterOne)
{
    Relogio r;
    TMedidorFases m(r.funcao());
    r.agora = 100; // before any phase: counted nowhere
    m.Entrar(TFase::Preparacao);
    r.agora = 110;
    m.Entrar(TFase::Formatacao);
    r.agora = 130;
    m.Entrar(TFase::Busca);
    r.agora = 180;
    m.Sair();
    r.agora = 185;
    m.Entrar(TFase::Tela, "Tela_Label");
    r.agora = 186;
    m.Entrar(TFase::Tela, "Processar_Mensagens");
    r.agora = 190;
    m.Sair();
    r.agora = 192;
    m.Sair();
    r.agora = 200;
    m.Sair();
    r.agora = 207;
    m.Sair();
    EXPECT_EQ(m.Profundidade(), 0u);
    EXPECT_EQ(m.Total(TFase::Preparacao).ns, 10 + 7);
    EXPECT_EQ(m.Total(TFase::Preparacao).nsInclusivo, 107);
    EXPECT_EQ(m.Total(TFase::Formatacao).nsInclusivo, 90);
    EXPECT_EQ(m.Total(TFase::Formatacao).ns, 20 + 5 + 8);
    EXPECT_EQ(m.Total(TFase::Busca).ns, 50);
    EXPECT_EQ(m.Total(TFase::Tela).ns, 1 + 4 + 2);
    EXPECT_EQ(m.Total(TFase::Tela).entradas, 2);
    ASSERT_EQ(m.Rotulos(TFase::Tela).size(), 2u);
    EXPECT_STREQ(m.Rotulos(TFase::Tela)[0].first, "Tela_Label");
    EXPECT_EQ(m.Rotulos(TFase::Tela)[0].second.ns, 1 + 2);
    EXPECT_EQ(m.Rotulos(TFase::Tela)[1].second.ns, 4);
    // The message pump inside the label verb counts in both.
    EXPECT_EQ(m.Total(TFase::Tela).nsInclusivo, 7 + 4);
    EXPECT_EQ(m.Total(TFase::Gravacao).entradas, 0);
}

// A meter that leaves the per-line phases out: their hooks do not reach it,
// their time stays in the phase around them, the others are measured as before.
TEST(MedidorFases, PhasesLeftOutCountInThePhaseAroundThem)
{
    Relogio r;
    TMedidorFases m(r.funcao());
    m.Medir_Somente({TFase::Formatacao, TFase::Busca});
    EXPECT_TRUE(m.Mede(TFase::Busca));
    EXPECT_FALSE(m.Mede(TFase::Gravacao));
    {
        const TMedicao escritores(&m, TFase::Formatacao);
        r.agora = 10;
        {
            const TMedicao linha(&m, TFase::Gravacao);
            const TMedicao tela(&m, TFase::Tela, "Processar_Mensagens");
            EXPECT_EQ(m.Profundidade(), 1u);
            r.agora = 30;
        }
        {
            const TMedicao busca(&m, TFase::Busca);
            r.agora = 70;
        }
        r.agora = 75;
    }
    EXPECT_EQ(m.Profundidade(), 0u);
    EXPECT_EQ(m.Total(TFase::Formatacao).ns, 35);
    EXPECT_EQ(m.Total(TFase::Formatacao).nsInclusivo, 75);
    EXPECT_EQ(m.Total(TFase::Busca).ns, 40);
    EXPECT_EQ(m.Total(TFase::Gravacao).entradas, 0);
    EXPECT_EQ(m.Total(TFase::Tela).entradas, 0);
    EXPECT_TRUE(m.Rotulos(TFase::Tela).empty());
}

// Two literals of one text (two units) are one label.
TEST(MedidorFases, ALabelIsItsTextWhateverTheLiteral)
{
    TMedidorFases m;
    static const char outro[] = "Tela_Label";
    m.Entrar(TFase::Tela, "Tela_Label");
    m.Sair();
    m.Entrar(TFase::Tela, "Processar_Mensagens");
    m.Sair();
    m.Entrar(TFase::Tela, outro);
    m.Sair();
    ASSERT_EQ(m.Rotulos(TFase::Tela).size(), 2u);
    EXPECT_EQ(entradasDe(m, TFase::Tela, "Tela_Label"), 2);
    EXPECT_EQ(entradasDe(m, TFase::Tela, "Processar_Mensagens"), 1);
}

TEST(MedidorFases, QueryKnowsWhetherAWriterOrThePreparationOpenedIt)
{
    TMedidorFases m;
    m.Entrar(TFase::Preparacao);
    m.Entrar(TFase::Busca);
    m.Consulta(QString(), QStringLiteral("SELECT 1 FROM RDB$DATABASE"), {});
    m.Sair();
    m.Entrar(TFase::Formatacao);
    m.Entrar(TFase::Busca);
    m.Consulta(QStringLiteral("EMP"), QStringLiteral("SELECT :A FROM RDB$DATABASE"),
               {{QStringLiteral("A"), Variant(qint64(7))}});
    m.Sair();
    m.Sair();
    m.Sair();
    ASSERT_EQ(m.Consultas().size(), 2u);
    EXPECT_EQ(m.Consultas()[0].origem, TFase::Preparacao);
    EXPECT_EQ(m.Consultas()[1].origem, TFase::Formatacao);
    EXPECT_EQ(m.Consultas()[1].arquivo, QStringLiteral("EMP"));
    ASSERT_EQ(m.Consultas()[1].valores.size(), 1u);
    EXPECT_EQ(m.Consultas()[1].valores[0].first, QStringLiteral("A"));
    EXPECT_EQ(m.Consultas()[1].valores[0].second.toInt64(), 7);
}

// A step labelled inside the writers (the balances' rebuild) keeps its
// queries apart from those of the file around it.
TEST(MedidorFases, QueryKnowsTheLabelledWriterStepItWasOpenedIn)
{
    TMedidorFases m;
    m.Entrar(TFase::Preparacao);
    m.Entrar(TFase::Formatacao);
    m.Entrar(TFase::Busca);
    m.Consulta(QStringLiteral("BALANCETE"), QStringLiteral("SELECT 1 FROM RDB$DATABASE"), {});
    m.Sair();
    m.Entrar(TFase::Formatacao, "Atualizar_Saldos_Balancete");
    m.Entrar(TFase::Busca);
    m.Consulta(QStringLiteral("BALANCETE"), QStringLiteral("SELECT 2 FROM RDB$DATABASE"), {});
    m.Sair();
    m.Sair();
    m.Entrar(TFase::Busca);
    m.Consulta(QStringLiteral("BALANCETE"), QStringLiteral("SELECT 3 FROM RDB$DATABASE"), {});
    m.Sair();
    m.Sair();
    m.Entrar(TFase::Busca);
    m.Consulta(QString(), QStringLiteral("SELECT 4 FROM RDB$DATABASE"), {});
    m.Sair();
    m.Sair();
    ASSERT_EQ(m.Consultas().size(), 4u);
    EXPECT_EQ(m.Consultas()[0].rotulo, nullptr);
    ASSERT_NE(m.Consultas()[1].rotulo, nullptr);
    EXPECT_STREQ(m.Consultas()[1].rotulo, "Atualizar_Saldos_Balancete");
    EXPECT_EQ(m.Consultas()[1].origem, TFase::Formatacao);
    EXPECT_EQ(m.Consultas()[2].rotulo, nullptr);
    EXPECT_EQ(m.Consultas()[3].rotulo, nullptr);
    EXPECT_EQ(m.Consultas()[3].origem, TFase::Preparacao);
}

struct MedidorNoMotor : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2031, 6, 3), QTime(8, 0))};
    TPerfilAno perfil = PerfilMotor::Perfil();
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TMotorGerador> m;
    TMedidorFases medidor;

    void SetUp() override
    {
        inst.Executa(inst.Ano(),
                     {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST) VALUES (1, 'M', '2031', 'MG')")});
        m = std::make_unique<TMotorGerador>(perfil);
        m->tela = g.tela();
        m->medidor = &medidor;
        m->PathCSV = saida.path() + QStringLiteral("/ACOMP_MENS/");
        m->ArqZIP = QStringLiteral("AM_01338_02_05_2031");
        m->mesAtu = QStringLiteral("05");
        m->DataFIM = QStringLiteral("31.05.2031");
        g.checkTXT.adicionar(QStringLiteral("5.01 IDE - Identificação da Remessa"), true);
        m->Iniciar_Log_Execucao();
    }
};

// What the bench re-runs as the bare fetch is exactly what the writer opened,
// and every step of the protocol lands in its phase.
TEST_F(MedidorNoMotor, ProtocolStepsLandInTheirPhases)
{
    const QString sql = QStringLiteral("SELECT CLNT1 FROM CADCLI WHERE MEXER = :ANO");
    ASSERT_TRUE(m->Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")));
    m->Abrir_Consulta(sql, m->CdsAux, {{QStringLiteral("ANO"), Variant(QStringLiteral("2031"))}});
    EXPECT_EQ(m->CdsAux.RecordCount(), 1);
    m->Gravar_Linha(QStringLiteral("10;M;"));
    m->Proximo_Registro();
    m->Gravar_Linha(QStringLiteral("10;N;"));
    m->Fechar_Arquivo();
    TPosExecucao(*m, PerfilMotor::tSemTrava, QStringLiteral("1")).Executar();

    EXPECT_EQ(medidor.Profundidade(), 0u);
    ASSERT_EQ(medidor.Consultas().size(), 1u);
    EXPECT_EQ(medidor.Consultas()[0].arquivo, QStringLiteral("IDE"));
    EXPECT_EQ(medidor.Consultas()[0].sql, sql);
    ASSERT_EQ(medidor.Consultas()[0].valores.size(), 1u);
    EXPECT_EQ(medidor.Consultas()[0].valores[0].second.toString(), QStringLiteral("2031"));
    EXPECT_EQ(medidor.Total(TFase::Busca).entradas, 1);
    // The file created, two lines, the closing with its conversion.
    EXPECT_EQ(medidor.Total(TFase::Gravacao).entradas, 4);
    EXPECT_EQ(medidor.Total(TFase::Pacote).entradas, 1);
    // One screen verb per record of the record bar, and the file's list row.
    EXPECT_EQ(entradasDe(medidor, TFase::Tela, "Atualizar_Progresso"), 2); // total bar at opening, record bar
    EXPECT_EQ(entradasDe(medidor, TFase::Tela, "Iniciar_Item_Lista"), 1);
    EXPECT_EQ(entradasDe(medidor, TFase::Tela, "Finalizar_Item_Lista"), 1);
    EXPECT_EQ(entradasDe(medidor, TFase::Tela, "Tela_Memo"), 4);
    EXPECT_EQ(entradasDe(medidor, TFase::Tela, "Processar_Mensagens"), 4);
    EXPECT_EQ(medidor.Total(TFase::Preparacao).entradas, 0);
}

// A file's time starts at its opening, before its writer's first query or
// line: the engine tells the meter which file it opened, when it does.
TEST_F(MedidorNoMotor, TheOpeningOfAFileReachesTheMeter)
{
    struct Aberturas : TMedidorFases {
        QStringList nomes;
        qint64 nsAntes = -1;
        void Arquivo_Aberto(const QString& arquivo) override
        {
            nomes << arquivo;
            nsAntes = Total(TFase::Preparacao).ns;
            Marcar();
        }
    } aberturas;
    m->medidor = &aberturas;
    aberturas.Entrar(TFase::Preparacao);
    ASSERT_TRUE(m->Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")));
    m->Fechar_Arquivo();
    aberturas.Sair();
    m->medidor = nullptr;
    EXPECT_EQ(aberturas.nomes, QStringList{QStringLiteral("IDE")});
    // Marcar counts the time so far where it belongs, as a hook does.
    EXPECT_GE(aberturas.nsAntes, 0);
    EXPECT_GT(aberturas.Total(TFase::Preparacao).ns, 0);
}

} // namespace MedidorFasesTest_

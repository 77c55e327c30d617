// The 2025 trial-balance package: the balances of SICOM_MG_SALDOS rebuilt for
// January and the closing month of the city hall (fixtures/BALANCETE/
// BALANCETE/exercicio.sql), the file written from them, the funds file, this
// year's detail keys and line checks, and the source conversions.
#include "generators/2025/tests/Ano2025.h"

#include "core/TDM.h"
#include "generators/common/testkit/BalanceteFechado.h"
#include "generators/common/testkit/ConciliacaoBalancete.h"
#include "generators/common/testkit/ConciliacaoExercicio.h"
#include "generators/common/testkit/BalanceteTeste.h"
#include "generators/common/testkit/SaldosBalancete.h"
#include "core/testkit/FixturaDemo.h"
#include "generators/common/motor/TPosExecucao.h"
#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QHash>
#include <QTemporaryDir>
#include <ostream>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace BalanceteGoldenTest_ {

// The rows of one month of one entity in this exercise.
QStringList Linhas(int empresa, int mes)
{
    return SaldosBalancete::Linhas(empresa, mes, 2025);
}

// January: the accounts of month "01" only (411110100, with opening balances
// of month "00" alone, is not listed, nor is the synthetic account); the
// type-15 details split by attribute, the opening entry (IE 1) as the "F"
// detail's opening, the "P" detail and the one without attribute (an empty
// field of its key) with none.
const QStringList kJaneiro = {
    QStringLiteral("111110100 | 00 | 111110100;00000000; | 1000.00 | 500.00 | 200.00 | 1300.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 1000.00 | 300.00 | 200.00 | 1100.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;P; | - | 200.00 | 0.00 | 200.00"),
    QStringLiteral("111120100 | 00 | 111120100;00000000; | 0.00 | 50.00 | 50.00 | 0.00"),
    QStringLiteral("111120100 | 15 | 111120100;00000000;; | - | 50.00 | 50.00 | 0.00"),
    QStringLiteral("211110100 | 00 | 211110100;00000000; | -300.00 | 0.00 | 100.00 | -400.00"),
    QStringLiteral("237110100 | 00 | 237110100;00000000; | 0.00 | 10.00 | 0.00 | 10.00"),
    QStringLiteral("821110000 | 00 | 821110000;00000000; | 0.00 | 50.00 | 0.00 | 50.00"),
};

// The closing month: December's finals as openings, the movements of months
// 13 and 14 on the accounts, only the closing entries (IE 30 and 31, dated in
// December) on the details; the ordinary December entry and the January ones
// list their details with nothing.
const QStringList kEncerramento = {
    QStringLiteral("111110100 | 00 | 111110100;00000000; | 1400.00 | 0.00 | 1400.00 | 0.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 1200.00 | 0.00 | 1200.00 | 0.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;P; | 200.00 | 0.00 | 200.00 | 0.00"),
    QStringLiteral("211110100 | 00 | 211110100;00000000; | -400.00 | 400.00 | 0.00 | 0.00"),
};

const QStringList kSoAntigaDeJaneiro = {
    QStringLiteral("999999999 | 00 | 999999999;00000000; | 1.00 | 1.00 | 1.00 | 1.00"),
};

const QStringList kCamara = {
    QStringLiteral("111110100 | 00 | 111110100;00000000; | 5.00 | 0.00 | 0.00 | 5.00"),
};

struct Balancete : TBalanceteTeste<TdmGERA2025> {
    Balancete() : TBalanceteTeste(Ano2025::kAno, &Ano2025::Modulo, &Instala_PCASP) {}
};

TEST_F(Balancete, JanuaryListsOnlyTheAccountsOfItsMonth)
{
    Reconstroi("01");
    EXPECT_EQ(Linhas(1, 1), kJaneiro);
    // Another entity's rows of the month stay.
    EXPECT_EQ(Linhas(2, 1), kCamara);
    EXPECT_TRUE(Log().isEmpty());
    // A second rebuild gives the same rows, not doubled ones.
    Reconstroi("01");
    EXPECT_EQ(Linhas(1, 1), kJaneiro);
}

TEST_F(Balancete, TheClosingMonthCarriesDecembersFinals)
{
    Reconstroi("13");
    EXPECT_EQ(Linhas(1, 13), kEncerramento);
}

// An account code too long for the balances table makes the month's writing
// fail half-way: the month keeps the rows it had, alone or inside the run's
// open transaction.
TEST_F(Balancete, AFailedMonthLeavesItsStoredRowsAsTheyWere)
{
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('1111101009999', NULL, 'A')"),
                  QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                                 "VALUES (1, '1111101009999', '01', 0, 3, 0, 3)")});
    for (const bool dentro : {false, true}) {
        SCOPED_TRACE(dentro);
        Prepara("01");
        if (dentro)
            DM->Conexao.StartTransaction();
        EXPECT_ANY_THROW(dm->Atualizar_Saldos_Balancete());
        EXPECT_EQ(DM->Conexao.InTransaction(), dentro);
        EXPECT_EQ(Linhas(1, 1), kSoAntigaDeJaneiro);
        EXPECT_EQ(Linhas(2, 1), kCamara);
        EXPECT_FALSE(dm->atualizaSaldos);
        if (dentro)
            DM->Conexao.Commit();
        EXPECT_EQ(Linhas(1, 1), kSoAntigaDeJaneiro);
    }
}

// Every current-account type's detail query runs, in January and after.
TEST_F(Balancete, EveryTypesDetailQueryRuns)
{
    SaldosBalancete::Confere_Consultas_Dos_Tipos(inst, 2025, [this](const char* mes) { Reconstroi(mes); });
}

// A month whose previous month has no stored balances: a warning to update.
TEST_F(Balancete, AMonthWithoutThePreviousMonthsBalancesWarnsToUpdate)
{
    SaldosBalancete::Confere_Mes_Sem_Saldos_Anteriores(
        inst, 2025, [this](const char* mes, bool desdeJaneiro) { return Reconstroi(mes, desdeJaneiro); });
}

// The file of a month, record 10 before the account's details, and its log.
struct CasoArquivo {
    const char* caso;
    const char* mes;
};

void PrintTo(const CasoArquivo& c, std::ostream* os) { *os << c.caso; }

struct BalanceteArquivo : Balancete, ::testing::WithParamInterface<CasoArquivo> {};

// January: the event run of the month is current; the detail without surplus
// attribute is written with a blank and reported; the account the court
// chart calls a credit one closes at zero with "C". The closing month: no
// closing event run, reported; every balance closes at zero. A month
// without any balance and without its event run: "99;", the event run
// reported.
TEST_P(BalanceteArquivo, FileAndLogAsTheCourtReceivesThem)
{
    const CasoArquivo& c = GetParam();
    Prepara(c.mes);
    dm->Escrever_Arquivo(TdmGERA2025::tBALANCETE, QStringLiteral("BALANCETE"));
    const QString golden = GoldenFile::SourcePath(Ano2025::kAno.pasta + QStringLiteral("golden/BALANCETE/BALANCETE/")
                                                  + QString::fromLatin1(c.caso));
    EXPECT_GOLDEN(dm->PathCSV + QStringLiteral("BALANCETE.CSV"), golden + QStringLiteral(".CSV"));
    EXPECT_TRUE(GoldenFile::CompareBytes(ExecucaoAno::Texto_Log(*dm), golden + QStringLiteral(".log")));
    EXPECT_EQ(dm->mesAtu, QString::fromLatin1(c.mes));
}

INSTANTIATE_TEST_SUITE_P(BALANCETE, BalanceteArquivo,
                         ::testing::Values(CasoArquivo{"janeiro", "01"}, CasoArquivo{"encerramento", "13"},
                                           CasoArquivo{"sem_saldos", "07"}),
                         [](const auto& info) { return std::string(info.param.caso); });

// The detail checks of the organ-and-unit and bank-account types at the
// positions of their values; a full line logs nothing.
TEST_F(Balancete, TheOrganAndBankAccountDetailsAreCheckedWhereTheirValuesAre)
{
    Prepara("05");
    const struct {
        const char* tipo;
        const char* linha;
        QStringList log;
    } casos[] = {
        {"27", "111110100;00000000;02;01002;1500000;1001;F;", {}},
        {"28", "111110100;00000000;0001234;1500000;", {}},
        {"27", "111110100;00000000;02; ;1500000;1001; ;",
         {QStringLiteral("ADVERTENCIA | UNIDADE OU SUBUNIDADE ORÇAMENTÁRIA | NÃO INFORMADO. | TIPO CONTA CORRENTE: 27, "
                         "CONTA CONTÁBIL: 111110100"),
          QStringLiteral("ADVERTENCIA | ATRIBUTO SUPERÁVIT FINANCEIRO | NÃO INFORMADO. | TIPO CONTA CORRENTE: 27, "
                         "CONTA CONTÁBIL: 111110100")}},
        {"28", "111110100;00000000; ;1500000;",
         {QStringLiteral("ADVERTENCIA | CÓDIGO IDENTIFICADOR DA CONTA BANCÁRIA | NÃO INFORMADO. | TIPO CONTA "
                         "CORRENTE: 28, CONTA CONTÁBIL: 111110100")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        dm->Iniciar_Log_Execucao();
        dm->Validar_Linha_Conta_Corrente(QString::fromLatin1(c.tipo), QString::fromLatin1(c.linha));
        EXPECT_EQ(Log(), c.log);
    }
}

// The package of January run as the window runs it, every file ticked, the
// journal posted up to January: with an empty log the package moves the
// journal lock to the month's end; a run with an error (no CNPJ of the city
// hall) makes its package but moves no lock.
struct CasoTrava {
    const char* nome;
    bool comErro;
};

void PrintTo(const CasoTrava& c, std::ostream* os) { *os << c.nome; }

struct BalancetePacote : Balancete, ::testing::WithParamInterface<CasoTrava> {};

TEST_P(BalancetePacote, ACleanRunMovesTheJournalLock)
{
    const CasoTrava& c = GetParam();
    // The detail without surplus attribute gets one: no warning either.
    QStringList comandos{QStringLiteral("UPDATE TABEMPRESA SET TRAVA = '2025-01-31' WHERE EMPRESA = 1"),
                         QStringLiteral("UPDATE CONDIA_TCE SET ISF = 'F' WHERE BALCO = '111120100'")};
    if (c.comErro)
        comandos << QStringLiteral("UPDATE TABEMPRESA SET CGC = NULL WHERE EMPRESA = 1");
    Pacote_Janeiro(Perfil2025(), TdmGERA2025::tBALANCETE, comandos, c.comErro,
                   [](TdmGERA2025& dm) { return dm.confirmar(1, true, QStringLiteral("PRODUCAO"), QString(), 0); });
}

INSTANTIATE_TEST_SUITE_P(BALANCETE, BalancetePacote,
                         ::testing::Values(CasoTrava{"limpo", false}, CasoTrava{"com_erro", true}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The demo's city hall in May 2025, updated from January: each month carries
// the previous one's finals, 237110100 is left out for a city hall, the run
// logs nothing, and May is the books of January to May: the cash opens at
// CAIXA's 300,00 and closes at 380,00, each bank account and source as CTB's
// balances (1001/1500000 4.920,00 to 3.595,00, 1281/1500000 nil to
// 45.150,00 with the FPM, 1281/1540000 3.000,00 to 9.000,00 with the fund's
// return, the investment 2
// 5.000,00 to 4.000,00 ...), the INSS withheld 320,00 to 355,00 as EXT's,
// the suppliers 4.050,00 liquidated and not paid, the long-term debt (the
// INSS agreement 161.875,42 with its update of 31/01, 1.875,42, a financial
// decrease; the state tax debt of 10/02, 84.500,00, a tax decrease), the
// equity 147.100,00 D (the opening's banks and cash less December's INSS
// and the 160.000,00 owed), the decreases liquidated
// net on their elements' accounts (material consumed 5.450,00, the
// consortium's 4.000,00), the revenue REC's property tax 13.150,00 (none of
// it to FUNDEB), FPM 45.000,00 gross and the fund's return 6.000,00, the
// FPM's FUNDEB fifth 9.000,00 the transfer to the fund, the resources
// opening at April's 3.250,00 committed and moved by EMP, ANL, LQD, ALQ,
// OPS and AOP, those available at the financial equity 12.900,00 (the
// opening's banks and cash of 1 January less December's INSS) and May's
// revenue less the commitments: 13.800,00 left (6.000,00 the fund's), none
// committed beyond its
// money.
TEST(BalanceteDemo2025, MayUpdatedFromJanuaryLogsNothing)
{
    TestInstalacao inst{QStringLiteral("2025"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2025::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;
    inst.CriaBasePCASP();
    Instala_PCASP();
    FixturaDemo::CarregaAnoAntes(inst, QStringLiteral("2025"));
    inst.CriaDM();
    {
        const TCasoMes caso{"BALANCETE", "BALANCETE", "", "05"};
        const auto dm = Ano2025::Modulo(g, caso, QStringLiteral("2025"), saida.path() + QLatin1Char('/'));
        dm->AtualizarSaldosAntes = true;
        dm->Escrever_Arquivo(TdmGERA2025::tBALANCETE, QStringLiteral("BALANCETE"));
        const QByteArray balancete = FixturaDemo::Arquivo(dm->PathCSV, "BALANCETE");
        EXPECT_EQ(balancete,
                  QByteArray("10;111110100;00000000;300,00;D;80,00;0,00;380,00;D;\r\n"
                             "15;111110100;00000000;F;300,00;D;80,00;0,00;380,00;D;\r\n"
                             "10;111110600;00000000;7920,00;D;65755,00;15050,00;58625,00;D;\r\n"
                             "17;111110600;00000000;F;1001;1500000;0000;4920,00;D;255,00;1580,00;3595,00;D;\r\n"
                             "17;111110600;00000000;F;1281;1500000;0000;0,00;D;58500,00;13350,00;45150,00;D;\r\n"
                             "17;111110600;00000000;F;1281;1540000;0000;3000,00;D;6000,00;0,00;9000,00;D;\r\n"
                             "17;111110600;00000000;F;1;1500000;0000;0,00;D;1000,00;120,00;880,00;D;\r\n"
                             "10;114110000;00000000;5000,00;D;0,00;1000,00;4000,00;D;\r\n"
                             "17;114110000;00000000;F;2;1500000;0000;5000,00;D;0,00;1000,00;4000,00;D;\r\n"
                             "10;213110100;00000000;0,00;C;5800,00;9850,00;4050,00;C;\r\n"
                             "10;218810101;00000000;320,00;C;120,00;155,00;355,00;C;\r\n"
                             "10;221430100;00000000;161875,42;C;0,00;0,00;161875,42;C;\r\n"
                             "10;224240000;00000000;84500,00;C;0,00;0,00;84500,00;C;\r\n"
                             "10;231110000;00000000;147100,00;D;0,00;0,00;147100,00;D;\r\n"
                             "10;331110100;00000000;0,00;D;5750,00;300,00;5450,00;D;\r\n"
                             "10;342930000;00000000;1875,42;D;0,00;0,00;1875,42;D;\r\n"
                             "10;352240000;00000000;0,00;D;9000,00;0,00;9000,00;D;\r\n"
                             "10;357110000;00000000;0,00;D;4000,00;0,00;4000,00;D;\r\n"
                             "10;371240000;00000000;84500,00;D;0,00;0,00;84500,00;D;\r\n"
                             "10;411210100;00000000;0,00;C;0,00;13150,00;13150,00;C;\r\n"
                             "10;452130100;00000000;0,00;C;0,00;45000,00;45000,00;C;\r\n"
                             "10;452240000;00000000;0,00;C;0,00;6000,00;6000,00;C;\r\n"
                             "10;721110000;00000000;12900,00;D;64150,00;9000,00;68050,00;D;\r\n"
                             "10;821110000;00000000;9650,00;C;60500,00;64650,00;13800,00;C;\r\n"
                             "10;821120000;00000000;3250,00;C;10250,00;51800,00;44800,00;C;\r\n"
                             "10;821130000;00000000;0,00;C;5800,00;9850,00;4050,00;C;\r\n"
                             "10;821140000;00000000;0,00;C;100,00;5500,00;5400,00;C;\r\n"));
        // No commitment beyond the money of its source: the resources still
        // available close at a credit.
        for (const QByteArray& linha : balancete.split('\n'))
            if (linha.startsWith("10;821110000;"))
                EXPECT_EQ(linha.trimmed().split(';').value(8), QByteArray("C")) << linha.constData();
        EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
        EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
        // The month's books: the cash, the bank accounts and the revenue as the
        // monthly package of May sends them (the resources, with their
        // corrections, below).
        // The FPM's FUNDEB fifth is REC's deduction and the transfer to the
        // fund, a decrease.
        ConciliacaoAM::TContasBalancete contas;
        contas.deducoes = QStringList{QStringLiteral("352240000")};
        const QStringList livros = ConciliacaoAM::Balancete(balancete, ConciliacaoAM::Arquivos_Do_Mes(*dm, g, TdmGERA2025::tAM),
                                                            {}, {ConciliacaoAM::Figura::Empenhos}, contas);
        EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
        // January to April's packages open it, May's with its corrections moves it.
        const auto anteriores = ConciliacaoAM::Meses_Anteriores(*dm, g, TdmGERA2025::tAM);
        const QStringList ano = ConciliacaoAM::Execucao(balancete, anteriores,
                                                        ConciliacaoAM::Execucao_Do_Mes(*dm, g, TdmGERA2025::tAM), {}, contas);
        EXPECT_TRUE(ano.isEmpty()) << ano.join(QLatin1Char('\n')).toStdString();
        // The statements are this exercise: DVP's lines are its variations by class.
        dm->tipoDCASP = QStringLiteral("CONSOLIDADO");
        for (const QString& item : dm->perfil().tipos[size_t(TdmGERA2025::tDCASP)].itens)
            g.checkTXT.adicionar(item, true);
        dm->Escrever_Arquivo(TdmGERA2025::tDCASP, QStringLiteral("DVP"));
        const QStringList variacoes = ConciliacaoAM::Variacoes(FixturaDemo::Arquivo(dm->PathCSV, "DVP"), balancete);
        EXPECT_TRUE(variacoes.isEmpty()) << variacoes.join(QLatin1Char('\n')).toStdString();
        // The debt the register holds at May's end (2026's a year earlier:
        // 600.000,00 - 440.000,00 + 1.875,42 and the state's 84.500,00) is
        // the trial balance's long-term debt accounts and BP 20's.
        const qint64 devida = ConciliacaoAM::Divida_Do_Cadastro(1, QDate(2025, 5, 31));
        EXPECT_EQ(devida, 24637542);
        dm->Escrever_Arquivo(TdmGERA2025::tDCASP, QStringLiteral("BP"));
        const QStringList divida = ConciliacaoAM::Divida(devida, balancete, {"221430100", "224240000"},
                                                         FixturaDemo::Arquivo(dm->PathCSV, "BP"), {"20", {8, 11}});
        EXPECT_TRUE(divida.isEmpty()) << divida.join(QLatin1Char('\n')).toStdString();
    }
    TDM::DefineFabricaPCASP({});
}

// The funds file: the empty-file record alone, even with an entity of code 0.
struct Fundos2025 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Fundos2025, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    ExecucaoAno::Confere_Golden(Ano2025::kAno, c, ExecucaoAno::Executa(Ano2025::kAno, c));
}

const TCasoMes kFundos[] = {
    {"BALANCETE", "FUNDOS", "sem_fundos", "05"},
    {"BALANCETE", "FUNDOS", "entidade_zero", "05"},
    {"BALANCETE", "FUNDOS", "sem_fundos", "13"},
};

INSTANTIATE_TEST_SUITE_P(BALANCETE, Fundos2025, ::testing::ValuesIn(kFundos), [](const auto& info) {
    return std::string(info.param.caso) + "_" + info.param.mes;
});

// This year's detail keys of the types whose fields differ from 2026's.
using Coluna = std::pair<const char*, const char*>;

const std::vector<Coluna> kLinha = {
    {"CDFUNCAO", "04"},
    {"CDSUBFUNCAO", "122"},
    {"CDCATEC", "3.1.90.11.00"},
    {"FONTERECURSO", "1500000"},
    {"FONCODIGO", "01"},
    {"VINGRUPO", "018"},
    {"FONRO", "1001"},
    {"ISF", "P"},
    {"FORN_IDENT", "12.345.678/0001-90"},
    {"TIPORECURSO", "1"},
    {"FORN_TIPO", "2"},
    {"ANO_DOC", ""},
    {"DIVIDACONSOLIDADA", ""},
    {"PROCESSO", "0012/25"},
    {"DTREF", "15/03/2025"},
    {"NUMEROATO", "Lei 123"},
    {"ATO_DATA", "10/01/2025"},
    {"TIPO_DOC", "2"},
    {"INSMF", "12.345.678/0001-90"},
    {"DESFOR_ESTRANGEIRO", "X"},
};

struct CasoChave {
    const char* nome;
    int tipo;
    const char* conta;
    const char* mes;
    std::vector<Coluna> colunas;
    const char* chave;
};

QString Chave(const CasoChave& c)
{
    QHash<QString, QString> linha;
    for (const auto& [n, v] : kLinha)
        linha.insert(QString::fromLatin1(n), QString::fromUtf8(v));
    for (const auto& [n, v] : c.colunas)
        linha.insert(QString::fromLatin1(n), QString::fromUtf8(v));
    TdmGERA2025::TContextoChave ctx;
    ctx.conta = QString::fromLatin1(c.conta);
    ctx.fundo = QStringLiteral("1");
    ctx.codigoSicom = QStringLiteral("02");
    ctx.anoAtu = QStringLiteral("2025");
    ctx.mes = QString::fromLatin1(c.mes);
    // Contract 0012/25 signed on 15.03.2025.
    ctx.buscarContrato = [](const QString& codigo, const QString& data) -> std::optional<QString> {
        if (codigo == QLatin1String("0012/25") && data == QLatin1String("15.03.2025"))
            return QStringLiteral(" 77 ");
        return std::nullopt;
    };
    auto ler = [&](const QString& n) -> std::optional<QString> {
        auto it = linha.constFind(n);
        if (it == linha.cend())
            return std::nullopt;
        return *it;
    };
    return TdmGERA2025::Chave_Conta_Corrente(c.tipo, ler, ctx).chave;
}

const CasoChave kChaves[] = {
    // In January a source short of seven characters is the old code of its
    // columns; later it is written as read.
    {"18 January old source", 18, "621100000", "01", {{"FONTERECURSO", ""}}, "621100000;1;118;"},
    {"18 February short source", 18, "621100000", "02", {{"FONTERECURSO", ""}}, "621100000;1;;"},
    // The person's document type: "1" is written "2".
    {"26 person type", 26, "111110100", "05", {{"FORN_TIPO", "1"}}, "111110100;1;2;12345678000190;P;"},
    // Type 20: the listed accounts keep the commitment's year, "2024" when it
    // has none, none when it is the exercise's outside the closing month.
    {"20 listed without year", 20, "853310000", "05", {},
     "853310000;1;12345678000190;1;04;122;319011;00;1500000;1001;2024;"},
    {"20 listed of the exercise", 20, "853310000", "05", {{"ANO_DOC", "2025"}},
     "853310000;1;12345678000190;1;04;122;319011;00;1500000;1001;;"},
    {"20 listed of the exercise at the closing", 20, "853310000", "13", {{"ANO_DOC", "2025"}},
     "853310000;1;12345678000190;1;04;122;319011;00;1500000;1001;2025;"},
    {"20 listed of an earlier year", 20, "753300000", "05", {{"ANO_DOC", "2023"}},
     "753300000;1;12345678000190;1;04;122;319011;00;1500000;1001;2023;"},
    {"20 not listed", 20, "522110101", "05", {{"ANO_DOC", "2023"}},
     "522110101;1;12345678000190;1;04;122;319011;00;1500000;1001;;"},
    // Type 29: the key ends at the law's date, whatever the creditor.
    {"29 consolidated debt", 29, "222110000", "05", {},
     "222110000;1;P;;1;77;15032025;123;10012025;"},
    {"29 consolidated debt without process", 29, "222110000", "05", {{"PROCESSO", ""}},
     "222110000;1;P;;1;;15032025;123;10012025;"},
    {"29 not consolidated", 29, "111110100", "05", {{"ISF", "F"}}, "111110100;1;F;1500000;2;;;;;"},
    {"29 flagged consolidated", 29, "111110100", "05", {{"ISF", "F"}, {"DIVIDACONSOLIDADA", " S "}},
     "111110100;1;F;1500000;1;77;15032025;123;10012025;"},
};

struct Chaves2025 : ::testing::TestWithParam<CasoChave> {};

TEST_P(Chaves2025, KeyOfTheType)
{
    EXPECT_EQ(Chave(GetParam()), QString::fromLatin1(GetParam().chave));
}

INSTANTIATE_TEST_SUITE_P(Tipos, Chaves2025, ::testing::ValuesIn(kChaves), [](const auto& info) {
    std::string n = info.param.nome;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

// The debt query reads no creditor this year.
TEST(Consulta2025, TheDebtDetailJoinsNoCreditor)
{
    const auto c = TdmGERA2025::Consulta_Conta_Corrente(29, true);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->extras, QStringLiteral("CONDIA_TCE.DIVIDACONSOLIDADA"));
    EXPECT_FALSE(c->juncoes.contains(QStringLiteral("DESFOR")));
    EXPECT_EQ(c->extrasGrupo, QStringLiteral("CONDIA_TCE.DIVIDACONSOLIDADA, CONDIA_TCE.IE"));
}

// The old three-digit sources in the seven-digit and CO forms.
TEST(ConversoesFonte2025, SevenDigitsAndCO)
{
    const struct {
        const char* valor;
        const char* sete;
        const char* co;
    } casos[] = {
        {"1500000", "1500000", ""}, {"1.500.000", "1500000", ""}, {"", "1500000", ""},  {"   ", "1500000", ""},
        {"100", "1500000", "0000"}, {"118", "1540000", "1070"},   {"236", "1500000", "0000"},
        {"109", "1500000", ""},     {"1500", "1500000", ""},      {"15000001", "1500000", ""},
        {"262", "2749012", ""},     {"201", "2500000", "1001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(TdmGERA2025::Converter_Fonte_7Digitos(QString::fromLatin1(c.valor)), QString::fromLatin1(c.sete));
        EXPECT_EQ(TdmGERA2025::Converter_Fonte_CO(QString::fromLatin1(c.valor)), QString::fromLatin1(c.co));
    }
    EXPECT_THROW(TdmGERA2025::Converter_Fonte_7Digitos(QStringLiteral("1A8")), EConvertError);
}

} // namespace BalanceteGoldenTest_

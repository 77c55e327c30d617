// The 2023 trial-balance package: the identification and funds files against
// their golden files (CONSID is the other years' file, generators/anos); the
// balances of SICOM_MG_SALDOS rebuilt for January and the closing month of
// the city hall (fixtures/BALANCETE/BALANCETE/exercicio.sql and this year's
// transfer and consortium accounts below) and the file written from them;
// the closing month's reclassification of the closed sub-elements; this
// year's detail keys and line checks; the journal lock of a clean run.
#include "generators/2023/tests/Ano2023.h"
#include "generators/2023/tests/JaneiroBalancete2023.h"
#include "generators/common/testkit/BalanceteTeste.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/SaldosBalancete.h"

#include "pcasp/InstalaPCASP.h"
#include "platform/testkit/GoldenFile.h"

#include <QHash>
#include <ostream>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace BalanceteGoldenTest2023_ {

const TCasoMes kCasos[] = {
    // The city hall without CNPJ: the line with zeros and the error naming
    // the entity.
    {"BALANCETE", "IDE", "sem_cnpj_municipio", "05"},
    // The chamber's closing month: the city hall's CNPJ, month 13.
    {"BALANCETE", "IDE", "camara_encerramento", "13", 2, "01"},
    // No entity of code 0: "99;"; with one, its four records of empty values.
    {"BALANCETE", "FUNDOS", "sem_fundos", "05"},
    {"BALANCETE", "FUNDOS", "entidade_zero", "05"},
};

struct ArquivosBalancete2023 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosBalancete2023, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    ExecucaoAno::Confere_Golden(Ano2023::kAno, c, ExecucaoAno::Executa(Ano2023::kAno, c));
}

INSTANTIATE_TEST_SUITE_P(BALANCETE, ArquivosBalancete2023, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

QStringList Linhas(int empresa, int mes)
{
    return SaldosBalancete::Linhas(empresa, mes, 2023);
}

using JaneiroBalancete2023::kDetalhe20;
using JaneiroBalancete2023::kDetalhe20Sucessor;

// January: the exercise's rows as the court chart gives them (the type-15
// opening entry 1000 as the "F" detail's opening, 300 - 200 on top; the
// patrimonial bank account with its source and CO; the debt of group 22
// "1"; the person typed " 1" written "2"), then this year's: the transfer
// to the chamber on its unit 01031, the city hall's on organ 02 and unit
// 001500, the consortium's expense on sub-element 04 with its CO 1001 and
// no year.
const QStringList kJaneiro = {
    QStringLiteral("111110100 | 00 | 111110100;00000000; | 1000.00 | 500.00 | 200.00 | 1300.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 1000.00 | 300.00 | 200.00 | 1100.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;P; | - | 200.00 | 0.00 | 200.00"),
    QStringLiteral("111120100 | 00 | 111120100;00000000; | 0.00 | 50.00 | 50.00 | 0.00"),
    QStringLiteral("111120100 | 15 | 111120100;00000000;; | - | 50.00 | 50.00 | 0.00"),
    QStringLiteral("113110100 | 00 | 113110100;00000000; | 0.00 | 80.00 | 0.00 | 80.00"),
    QStringLiteral("113110100 | 17 | 113110100;00000000;P;0001234;1500000;0000; | - | 80.00 | 0.00 | 80.00"),
    QStringLiteral("211110100 | 00 | 211110100;00000000; | -300.00 | 0.00 | 100.00 | -400.00"),
    QStringLiteral("221110000 | 00 | 221110000;00000000; | 0.00 | 0.00 | 60.00 | -60.00"),
    QStringLiteral("221110000 | 29 | 221110000;00000000;P;;1; | - | 0.00 | 60.00 | -60.00"),
    QStringLiteral("237110100 | 00 | 237110100;00000000; | 0.00 | 10.00 | 0.00 | 10.00"),
    QStringLiteral("351120100 | 00 | 351120100;00000000; | 0.00 | 100.00 | 0.00 | 100.00"),
    QStringLiteral("351120100 | 24 | 351120100;00000000;01;01031; | - | 100.00 | 0.00 | 100.00"),
    QStringLiteral("411110100 | 00 | 411110100;00000000; | 0.00 | 0.00 | 0.00 | 0.00"),
    QStringLiteral("451120100 | 00 | 451120100;00000000; | 0.00 | 0.00 | 100.00 | -100.00"),
    QStringLiteral("451120100 | 24 | 451120100;00000000;02;02001500; | - | 0.00 | 100.00 | -100.00"),
    QStringLiteral("622110000 | 00 | 622110000;00000000; | 0.00 | 500.00 | 0.00 | 500.00"),
    QStringLiteral("622110000 | 20 | ") + QString::fromLatin1(kDetalhe20) + QStringLiteral(" | - | 500.00 | 0.00 | 500.00"),
    QStringLiteral("631100000 | 00 | 631100000;00000000; | 0.00 | 40.00 | 0.00 | 40.00"),
    QStringLiteral("631100000 | 26 | 631100000;00000000;2;12345678000190;F; | - | 40.00 | 0.00 | 40.00"),
    QStringLiteral("821110000 | 00 | 821110000;00000000; | 0.00 | 50.00 | 0.00 | 50.00"),
};

// The closing month: December's stored finals as openings (1400, -400; F
// 1200, P 200; the consortium's detail 500), the months 13 and 14 on the
// accounts, the closing entries on the details: the reclassification's two
// entries of 31 December move the 500 of sub-element 04 to 01, so 04 closes
// at zero and 01 takes it, while the account stays at 500.
const QStringList kEncerramento = {
    QStringLiteral("111110100 | 00 | 111110100;00000000; | 1400.00 | 0.00 | 1400.00 | 0.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 1200.00 | 0.00 | 1200.00 | 0.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;P; | 200.00 | 0.00 | 200.00 | 0.00"),
    QStringLiteral("211110100 | 00 | 211110100;00000000; | -400.00 | 400.00 | 0.00 | 0.00"),
    QStringLiteral("622110000 | 00 | 622110000;00000000; | 500.00 | 0.00 | 0.00 | 500.00"),
    QStringLiteral("622110000 | 20 | ") + QString::fromLatin1(kDetalhe20Sucessor)
        + QStringLiteral(" | 0.00 | 500.00 | 0.00 | 500.00"),
    QStringLiteral("622110000 | 20 | ") + QString::fromLatin1(kDetalhe20) + QStringLiteral(" | 500.00 | 0.00 | 500.00 | 0.00"),
};

struct Balancete : TBalanceteTeste<TdmGera2023> {
    Balancete() : TBalanceteTeste(Ano2023::kAno, &Ano2023::Modulo, &Instala_PCASP) {}
    void SetUp() override
    {
        TBalanceteTeste::SetUp();
        inst.Executa(inst.Ano(), JaneiroBalancete2023::Comandos_Do_Ano());
    }
    // The journal's rows of an entity: sub-element, date, IE, debit, credit
    // and history, in that order.
    QStringList Diario(int ug)
    {
        QStringList r;
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT CDCATEC, DATAE, IE, DEBIT, CREDI, DISCRI, CDACAO, ANO_DOC FROM CONDIA_TCE "
                                "WHERE UG = :UG AND BALCO = '622110000' ORDER BY DATAE, CDCATEC"));
        q.ParamByName(QStringLiteral("UG")).setValue(Variant(ug));
        q.Open();
        for (; !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("CDCATEC")).AsString() + QStringLiteral(" | ")
                     + q.FieldByName(QStringLiteral("DATAE")).AsDateTime().date().toString(Qt::ISODate)
                     + QStringLiteral(" | ") + q.FieldByName(QStringLiteral("IE")).AsString() + QStringLiteral(" | ")
                     + QString::number(q.FieldByName(QStringLiteral("DEBIT")).AsFloat(), 'f', 2) + QStringLiteral(" | ")
                     + QString::number(q.FieldByName(QStringLiteral("CREDI")).AsFloat(), 'f', 2) + QStringLiteral(" | ")
                     + q.FieldByName(QStringLiteral("DISCRI")).AsString() + QStringLiteral(" | ")
                     + q.FieldByName(QStringLiteral("CDACAO")).AsString() + QStringLiteral(" | ")
                     + q.FieldByName(QStringLiteral("ANO_DOC")).AsString();
        return r;
    }
    void Reclassifica(const char* mes, bool apenasLog = false)
    {
        Prepara(mes);
        dm->Apenas_Log = apenasLog;
        TdmGera2023::Preparar_Reclassificacao_Tipo20(*dm);
    }
};

TEST_F(Balancete, JanuaryByThisYearsDetails)
{
    Reconstroi("01");
    EXPECT_EQ(Linhas(1, 1), kJaneiro);
    // Another entity's rows of the month stay.
    EXPECT_EQ(Linhas(2, 1),
              QStringList{QStringLiteral("111110100 | 00 | 111110100;00000000; | 5.00 | 0.00 | 0.00 | 5.00")});
}

const QString kInscricao = QStringLiteral(
    "Inscrição por transferência de saldo de desdobro encerrado em 2023 conforme Tabela da Despesa do GAVRO");
const QString kEncerra = QStringLiteral(
    "Encerramento por transferência de saldo de desdobro inválido para 2024 conforme Tabela da Despesa do GAVRO");

TEST_F(Balancete, TheClosingMonthMovesTheClosedSubelementsOnce)
{
    const QStringList camara = Diario(2);
    Reclassifica("13");
    const QStringList esperado = {
        QStringLiteral("3.1.90.11.04 | 2023-01-20 | 10 | 500.00 | 0.00 |  |  | 2023"),
        QStringLiteral("3.1.90.11.01 | 2023-12-31 | 32 | 500.00 | 0.00 | ") + kInscricao + QStringLiteral(" | 0000 | 2023"),
        QStringLiteral("3.1.90.11.04 | 2023-12-31 | 32 | 0.00 | 500.00 | ") + kEncerra + QStringLiteral(" | 0000 | 2023"),
    };
    EXPECT_EQ(Diario(1), esperado);
    EXPECT_TRUE(Log().isEmpty()) << Log().join(QLatin1Char('\n')).toStdString();
    // The chamber's journal is not the run's: left as it was.
    EXPECT_EQ(Diario(2), camara);
    Reconstroi("13");
    EXPECT_EQ(Linhas(1, 13), kEncerramento);
    // A second closing run finds the closed sub-element at zero.
    Reclassifica("13");
    EXPECT_EQ(Diario(1), esperado);
}

// No other month, and no run that writes only the log, changes the journal.
TEST_F(Balancete, OnlyAClosingRunThatWritesReclassifies)
{
    const QStringList antes = Diario(1);
    ASSERT_EQ(antes.size(), 1);
    Reclassifica("12");
    EXPECT_EQ(Diario(1), antes);
    Reclassifica("13", true);
    EXPECT_EQ(Diario(1), antes);
}

// A failing write leaves the journal as it was and is the log's error.
TEST_F(Balancete, AFailedReclassificationWritesNothingAndIsLogged)
{
    inst.Executa(inst.Ano(), {QStringLiteral("ALTER TABLE CONDIA_TCE ADD CONSTRAINT CK_SEM_32 CHECK (IE <> '32')")});
    const QStringList antes = Diario(1);
    Reclassifica("13");
    EXPECT_EQ(Diario(1), antes);
    const QStringList log = Log();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.front().startsWith(QStringLiteral(
        "ERRO | BALANCETE | Não foi possível reclassificar os subelementos encerrados no exercício: ")))
        << log.front().toStdString();
    EXPECT_TRUE(log.front().endsWith(
        QStringLiteral(" | Nenhum lançamento foi gravado. Corrigir o Diário/Razão e gerar o mês 13 novamente.")));
}

// Every current-account type's detail query runs, in January and after.
TEST_F(Balancete, EveryTypesDetailQueryRuns)
{
    SaldosBalancete::Confere_Consultas_Dos_Tipos(inst, 2023, [this](const char* mes) { Reconstroi(mes); });
}

// The file of a month and its log: record 10 before the account's details,
// the zero account 411110100 not written, the type-22 account with record
// 10 alone; the closing month after its reclassification; a month without
// any balance: "99;".
struct CasoArquivo {
    const char* caso;
    const char* mes;
};

void PrintTo(const CasoArquivo& c, std::ostream* os) { *os << c.caso; }

struct BalanceteArquivo : Balancete, ::testing::WithParamInterface<CasoArquivo> {};

TEST_P(BalanceteArquivo, FileAndLogAsTheCourtReceivesThem)
{
    const CasoArquivo& c = GetParam();
    Prepara(c.mes);
    if (QByteArray(c.mes) == "13")
        TdmGera2023::Preparar_Reclassificacao_Tipo20(*dm);
    dm->Escrever_Arquivo(TdmGera2023::tBALANCETE, QStringLiteral("BALANCETE"));
    const QString golden = GoldenFile::SourcePath(Ano2023::kAno.pasta + QStringLiteral("golden/BALANCETE/BALANCETE/")
                                                  + QString::fromLatin1(c.caso));
    EXPECT_GOLDEN(dm->PathCSV + QStringLiteral("BALANCETE.CSV"), golden + QStringLiteral(".CSV"));
    EXPECT_TRUE(GoldenFile::CompareBytes(ExecucaoAno::Texto_Log(*dm), golden + QStringLiteral(".log")));
    EXPECT_EQ(dm->mesAtu, QString::fromLatin1(c.mes));
}

INSTANTIATE_TEST_SUITE_P(BALANCETE, BalanceteArquivo,
                         ::testing::Values(CasoArquivo{"janeiro", "01"}, CasoArquivo{"encerramento", "13"},
                                           CasoArquivo{"sem_saldos", "07"}),
                         [](const auto& info) { return std::string(info.param.caso); });

// This year's line checks of the patrimonial bank account: its source asked
// for, none refused.
TEST_F(Balancete, TheType17SourceIsAskedWhateverTheAttribute)
{
    Prepara("05");
    const struct {
        const char* linha;
        QStringList log;
    } casos[] = {
        {"111110100;00000000;P;0001234;1500000;0000;", {}},
        {"111110100;00000000;P;0001234; ;0000;",
         {QStringLiteral("ADVERTENCIA | FONTE DE RECURSOS | NÃO INFORMADO. | TIPO CONTA CORRENTE: 17, CONTA CONTÁBIL: "
                         "111110100")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        dm->Iniciar_Log_Execucao();
        dm->Validar_Linha_Conta_Corrente(QStringLiteral("17"), QString::fromLatin1(c.linha));
        EXPECT_EQ(Log(), c.log);
    }
}

// January's package run as the window runs it: with an empty log the
// package moves the journal lock to the month's end; with an error (no CNPJ
// of the city hall) it moves none, the balances updated from January too:
// the identification's error is not muted by the update.
struct CasoTrava {
    const char* nome;
    bool comErro;
    bool atualiza = false;
};

void PrintTo(const CasoTrava& c, std::ostream* os) { *os << c.nome; }

struct BalancetePacote : Balancete, ::testing::WithParamInterface<CasoTrava> {};

TEST_P(BalancetePacote, ACleanRunMovesTheJournalLock)
{
    const CasoTrava& c = GetParam();
    QStringList comandos = JaneiroBalancete2023::Janeiro_Limpo();
    if (c.comErro)
        comandos << QStringLiteral("UPDATE TABEMPRESA SET CGC = NULL WHERE EMPRESA = 1");
    Pacote_Janeiro(Perfil2023(), TdmGera2023::tBALANCETE, comandos, c.comErro, [&c](TdmGera2023& dm) {
        dm.AtualizarSaldosAntes = c.atualiza;
        return dm.confirmar(1);
    });
}

INSTANTIATE_TEST_SUITE_P(BALANCETE, BalancetePacote,
                         ::testing::Values(CasoTrava{"limpo", false}, CasoTrava{"com_erro", true},
                                           CasoTrava{"com_erro_atualizando", true, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

// This year's detail keys of the types it writes itself.
using Coluna = std::pair<const char*, const char*>;

const std::vector<Coluna> kLinha = {
    {"CDFUNCAO", "04"},          {"CDSUBFUNCAO", "122"},      {"CDCATEC", "3.1.90.11.00"},
    {"FONTERECURSO", "1500000"}, {"FONCODIGO", "01"},         {"VINGRUPO", "018"},
    {"FONRO", "1001"},           {"ISF", "P"},                {"FORN_IDENT", "12.345.678/0001-90"},
    {"TIPORECURSO", "1"},        {"ANO_DOC", ""},             {"CONTA", "0001234"},
    {"CODIGO_ORG", "2"},         {"COD_UNID", "1500"},        {"ORG_RECEBEDOR", "3"},
    {"UND_RECEBEDOR", "15"},     {"CODLO_REPASSE", ""},       {"CODAUDESP", "2"},
    {"ORGAORECEBEDOR", "1"},     {"CODTCE", ""},              {"CODLO", "0102030"},
};

struct CasoChave {
    const char* nome;
    int tipo;
    const char* conta;
    bool prefeitura;
    std::vector<Coluna> colunas;
    const char* chave;
};

void PrintTo(const CasoChave& c, std::ostream* os) { *os << c.nome; }

QString Chave(const CasoChave& c)
{
    QHash<QString, QString> linha;
    for (const auto& [n, v] : kLinha)
        linha.insert(QString::fromLatin1(n), QString::fromUtf8(v));
    for (const auto& [n, v] : c.colunas)
        linha.insert(QString::fromLatin1(n), QString::fromUtf8(v));
    TdmGera2023::TContextoChave ctx;
    ctx.conta = QString::fromLatin1(c.conta);
    ctx.fundo = QStringLiteral("1");
    ctx.codigoSicom = QStringLiteral("02");
    ctx.anoAtu = QStringLiteral("2023");
    ctx.mes = QStringLiteral("05");
    auto ler = [&](const QString& n) -> std::optional<QString> {
        auto it = linha.constFind(n);
        if (it == linha.cend())
            return std::nullopt;
        return *it;
    };
    return TdmGera2023::Chave_Conta_Corrente(c.tipo, ler, ctx, c.prefeitura).chave;
}

const CasoChave kChaves[] = {
    // The bank account keeps its source and the CO the court allows; a
    // blank source keeps the journal's CO as it is.
    {"17 patrimonial", 17, "111110100", true, {}, "111110100;1;P;0001234;1500000;1001;"},
    {"17 blank source", 17, "111110100", true, {{"FONTERECURSO", " "}}, "111110100;1;P;0001234; ;1001;"},
    // Type 20 ends at the CO, a listed account without its year too.
    {"20 listed", 20, "853310000", true, {{"ANO_DOC", "2022"}},
     "853310000;1;12345678000190;1;04;122;319011;00;1500000;1001;"},
    {"20 not listed", 20, "622110000", true, {}, "622110000;1;12345678000190;1;04;122;319011;00;1500000;1001;"},
    // Type 24, city hall: on 45 the conceding body and its organ with the
    // unit in six digits above 999, in three below; without them, the
    // transfer's unit even when blank.
    {"24 city hall 45 unit 1500", 24, "451120100", true, {}, "451120100;1;02;02001500;"},
    {"24 city hall 45 unit 15", 24, "451120100", true, {{"COD_UNID", "15"}}, "451120100;1;02;02015;"},
    {"24 city hall 45 no organ", 24, "451120100", true, {{"CODIGO_ORG", " "}}, "451120100;1;02;;"},
    // On 35: the receiving body, with the transfer's unit, else the first
    // unit: the receiver's organ and unit (five digits between 999 and 9999).
    {"24 city hall 35 transfer unit", 24, "351120100", true, {{"CODLO_REPASSE", "01031"}}, "351120100;1;01;01031;"},
    {"24 city hall 35 receiver unit 15", 24, "351120100", true, {}, "351120100;1;01;03015;"},
    {"24 city hall 35 receiver unit 1500", 24, "351120100", true, {{"UND_RECEBEDOR", "1500"}},
     "351120100;1;01;01500;"},
    // Another entity: on 45 the conceding body with its own organ and unit
    // (three digits); without them the budget unit's (CODLO 01 0 02... ).
    {"24 other entity 45", 24, "451120100", false, {}, "451120100;1;02;021500;"},
    {"24 other entity 45 no organ", 24, "451120100", false, {{"CODIGO_ORG", ""}}, "451120100;1;02;02003;"},
    {"24 other entity 35 codtce", 24, "351120100", false, {{"CODIGO_ORG", ""}, {"CODTCE", "07001"}},
     "351120100;1;01;07001;"},
};

struct Chaves2023 : ::testing::TestWithParam<CasoChave> {};

TEST_P(Chaves2023, KeyOfTheType)
{
    EXPECT_EQ(Chave(GetParam()), QString::fromLatin1(GetParam().chave));
}

INSTANTIATE_TEST_SUITE_P(Tipos, Chaves2023, ::testing::ValuesIn(kChaves), [](const auto& info) {
    std::string n = info.param.nome;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

} // namespace BalanceteGoldenTest2023_

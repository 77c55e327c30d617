// The 2024 trial-balance package: the identification file against its golden
// files (FUNDOS and CONSID are the other years' files, generators/anos); the
// balances of SICOM_MG_SALDOS rebuilt for January and the closing month of
// the city hall (fixtures/BALANCETE/BALANCETE/exercicio.sql) and the file
// written from them; this year's detail keys and line checks; the journal
// lock of a clean run.
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/BalanceteTeste.h"
#include "generators/common/testkit/SaldosBalancete.h"

#include "core/TDM.h"
#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "generators/common/motor/TPosExecucao.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QHash>
#include <QTemporaryDir>
#include <ostream>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace BalanceteGoldenTest_ {

const TCasoMes kCasos[] = {
    // The city hall without CNPJ: the line with zeros and the error, whose
    // advice ends with a full stop.
    {"BALANCETE", "IDE", "sem_cnpj_municipio", "05"},
    // The chamber's closing month: the city hall's CNPJ, month 13.
    {"BALANCETE", "IDE", "camara_encerramento", "13", 2, "01"},
};

struct ArquivosBalancete2024 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosBalancete2024, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    ExecucaoAno::Confere_Golden(Ano2024::kAno, c, ExecucaoAno::Executa(Ano2024::kAno, c));
}

INSTANTIATE_TEST_SUITE_P(BALANCETE, ArquivosBalancete2024, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// The rows of one month of one entity in this exercise.
QStringList Linhas(int empresa, int mes)
{
    return SaldosBalancete::Linhas(empresa, mes, 2024);
}

// January, from the postings: the accounts of month "00" too (411110100,
// with an opening balance alone, opens and closes at zero, as the account
// row's closing is its opening plus its movement); the type-15 details split
// by attribute, the opening entry (IE 1, debit 1000) as the "F" detail's
// opening and its movement 300 - 200 on top, the "P" detail and the one
// without attribute with none; the bank account's patrimonial detail keeps
// its source and CO, the debt of group 22 without a debt code gets "1", the
// person typed " 1" is written "2".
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
    QStringLiteral("411110100 | 00 | 411110100;00000000; | 0.00 | 0.00 | 0.00 | 0.00"),
    QStringLiteral("631100000 | 00 | 631100000;00000000; | 0.00 | 40.00 | 0.00 | 40.00"),
    QStringLiteral("631100000 | 26 | 631100000;00000000;2;12345678000190;F; | - | 40.00 | 0.00 | 40.00"),
    QStringLiteral("821110000 | 00 | 821110000;00000000; | 0.00 | 50.00 | 0.00 | 50.00"),
};

// The closing month: December's stored finals as openings (1400, -400; F
// 1200, P 200), the movements of months 13 and 14 on the accounts (credits
// 1000 + 400; debit 400), only the closing entries (IE 30 and 31, dated in
// December) on the details; the ordinary December entry and the January
// ones list their details with nothing.
const QStringList kEncerramento = {
    QStringLiteral("111110100 | 00 | 111110100;00000000; | 1400.00 | 0.00 | 1400.00 | 0.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 1200.00 | 0.00 | 1200.00 | 0.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;P; | 200.00 | 0.00 | 200.00 | 0.00"),
    QStringLiteral("211110100 | 00 | 211110100;00000000; | -400.00 | 400.00 | 0.00 | 0.00"),
};

const QStringList kCamara = {
    QStringLiteral("111110100 | 00 | 111110100;00000000; | 5.00 | 0.00 | 0.00 | 5.00"),
};

struct Balancete : TBalanceteTeste<TdmGERA2024> {
    Balancete() : TBalanceteTeste(Ano2024::kAno, &Ano2024::Modulo, &Instala_PCASP) {}
};

TEST_F(Balancete, JanuaryListsTheAccountsOfOpeningBalancesToo)
{
    Reconstroi("01");
    EXPECT_EQ(Linhas(1, 1), kJaneiro);
    // Another entity's rows of the month stay.
    EXPECT_EQ(Linhas(2, 1), kCamara);
    // A second rebuild gives the same rows, not doubled ones.
    Reconstroi("01");
    EXPECT_EQ(Linhas(1, 1), kJaneiro);
}

TEST_F(Balancete, TheClosingMonthCarriesDecembersFinals)
{
    Reconstroi("13");
    EXPECT_EQ(Linhas(1, 13), kEncerramento);
}

// May, from April's stored rows: the account row opens at April's stored
// final (500) rather than May's monthly opening (480) when there is one;
// the type-15 details carry their earlier entries with nothing; a city
// hall leaves out 237110100, an entity of another type keeps it; a pension
// fund keys every row on the fund's code (its court code unset: "7").
struct CasoMaio {
    const char* nome;
    QStringList comandos;
    const char* tipoOrgao;
    QStringList linhas;
};

void PrintTo(const CasoMaio& c, std::ostream* os) { *os << c.nome; }

struct BalanceteMaio : Balancete, ::testing::WithParamInterface<CasoMaio> {};

TEST_P(BalanceteMaio, TheMonthContinuesTheStoredRows)
{
    const CasoMaio& c = GetParam();
    QStringList comandos = {
        QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                       "VALUES (1, '111110100', '05', 480, 0, 0, 480)"),
        QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                       "VALUES (1, '237110100', '05', 0, 10, 0, 10)"),
        QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, CONTACORRENTE, "
                       "DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, 1, 4, 2024, '111110100', '00', "
                       "'111110100;00000000;', 500, 0, 0, 500)")};
    comandos << c.comandos;
    inst.Executa(inst.Ano(), comandos);
    Prepara("05");
    dm->tipoOrgao = QString::fromLatin1(c.tipoOrgao);
    dm->Atualizar_Saldos_Balancete();
    EXPECT_EQ(Linhas(1, 5), c.linhas);
}

INSTANTIATE_TEST_SUITE_P(
    BALANCETE, BalanceteMaio,
    ::testing::Values(
        CasoMaio{"prefeitura",
                 {},
                 "02",
                 {QStringLiteral("111110100 | 00 | 111110100;00000000; | 500.00 | 0.00 | 0.00 | 500.00"),
                  QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 0.00 | 0.00 | 0.00 | 0.00"),
                  QStringLiteral("111110100 | 15 | 111110100;00000000;P; | 0.00 | 0.00 | 0.00 | 0.00")}},
        CasoMaio{"outro_tipo_sem_abril",
                 {QStringLiteral("UPDATE TABEMPRESA SET TIPO = 3 WHERE EMPRESA = 1"),
                  QStringLiteral("DELETE FROM SICOM_MG_SALDOS WHERE MES = 4")},
                 "02",
                 {QStringLiteral("111110100 | 00 | 111110100;00000000; | 480.00 | 0.00 | 0.00 | 480.00"),
                  QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 0.00 | 0.00 | 0.00 | 0.00"),
                  QStringLiteral("111110100 | 15 | 111110100;00000000;P; | 0.00 | 0.00 | 0.00 | 0.00"),
                  QStringLiteral("237110100 | 00 | 237110100;00000000; | 0.00 | 10.00 | 0.00 | 10.00")}},
        CasoMaio{"fundo_previdencia",
                 {QStringLiteral("INSERT INTO CADFUNDO (FUNDO, COD_TCE) VALUES ('7', NULL)")},
                 "05",
                 {QStringLiteral("111110100 | 00 | 111110100;7; | 480.00 | 0.00 | 0.00 | 480.00"),
                  QStringLiteral("111110100 | 15 | 111110100;7;F; | 0.00 | 0.00 | 0.00 | 0.00"),
                  QStringLiteral("111110100 | 15 | 111110100;7;P; | 0.00 | 0.00 | 0.00 | 0.00")}}),
    [](const auto& i) { return std::string(i.param.nome); });

// A transfer account's breakdown checks the duodécimo first: a transfer
// revenue without its transfer record is reported; while the months before
// the chosen one are rebuilt, the log stays muted.
TEST_F(Balancete, ATransferAccountChecksTheDuodecimoFirst)
{
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('351120900', '(24)', 'A')"),
                  QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                                 "VALUES (1, '351120900', '01', 0, 0, 0, 0)"),
                  QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                                 "VALUES (1, '351120900', '02', 0, 0, 0, 0)"),
                  QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, EMPRESA, BALCO) VALUES (930, 930, 1, '323710000')"),
                  QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC, HISTO) "
                                 "VALUES (9001, 930, 930, '2024-01-10', 1000, 'REPASSE JANEIRO')")});
    const QString erro = QStringLiteral("ERRO | Repasse Financeiro - Duodécimo Inconsistente! | Foram identificados "
                                        "Lançamentos ou Alterações Indevidas! | Verificar o repasse, Ficha: 930 - "
                                        "10/01/2024 - R$: 1000 - REPASSE JANEIRO");
    Reconstroi("01");
    QStringList log = Log();
    EXPECT_TRUE(log.contains(erro)) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(log.count(erro), 1);
    // February from January: only February's check reaches the log.
    Prepara("02");
    dm->AtualizarSaldosAntes = true;
    dm->Atualizar_Saldos_Balancete();
    EXPECT_EQ(Log().count(erro), 1);
}

// Every current-account type's detail query runs, in January and after.
TEST_F(Balancete, EveryTypesDetailQueryRuns)
{
    SaldosBalancete::Confere_Consultas_Dos_Tipos(inst, 2024, [this](const char* mes) { Reconstroi(mes); });
}

// A month whose previous month has no stored balances: a warning to update.
TEST_F(Balancete, AMonthWithoutThePreviousMonthsBalancesWarnsToUpdate)
{
    SaldosBalancete::Confere_Mes_Sem_Saldos_Anteriores(
        inst, 2024, [this](const char* mes, bool desdeJaneiro) { return Reconstroi(mes, desdeJaneiro); });
}

// The file of a month, record 10 before the account's details, and its log.
struct CasoArquivo {
    const char* caso;
    const char* mes;
};

void PrintTo(const CasoArquivo& c, std::ostream* os) { *os << c.caso; }

struct BalanceteArquivo : Balancete, ::testing::WithParamInterface<CasoArquivo> {};

// January: the event run of the month (version 2850) is current; the detail
// without surplus attribute is written with a blank and reported, the
// patrimonial bank account's source too; the zero account 411110100 is not
// written; the account the court chart calls a credit one closes at zero
// with "C". The closing month: no closing event run, reported with this
// year's version; every balance closes at zero. A month without any
// balance and without its event run: "99;", the event run reported.
TEST_P(BalanceteArquivo, FileAndLogAsTheCourtReceivesThem)
{
    const CasoArquivo& c = GetParam();
    Prepara(c.mes);
    dm->Escrever_Arquivo(TdmGERA2024::tBALANCETE, QStringLiteral("BALANCETE"));
    const QString golden = GoldenFile::SourcePath(Ano2024::kAno.pasta + QStringLiteral("golden/BALANCETE/BALANCETE/")
                                                  + QString::fromLatin1(c.caso));
    EXPECT_GOLDEN(dm->PathCSV + QStringLiteral("BALANCETE.CSV"), golden + QStringLiteral(".CSV"));
    EXPECT_TRUE(GoldenFile::CompareBytes(ExecucaoAno::Texto_Log(*dm), golden + QStringLiteral(".log")));
    EXPECT_EQ(dm->mesAtu, QString::fromLatin1(c.mes));
}

INSTANTIATE_TEST_SUITE_P(BALANCETE, BalanceteArquivo,
                         ::testing::Values(CasoArquivo{"janeiro", "01"}, CasoArquivo{"encerramento", "13"},
                                           CasoArquivo{"sem_saldos", "07"}),
                         [](const auto& info) { return std::string(info.param.caso); });

// The detail line checks of this year: every finding a warning, type 22 and
// the debt's contract not checked.
TEST_F(Balancete, TheDetailLinesAreCheckedByThisYearsTable)
{
    Prepara("05");
    const QString fonte = QStringLiteral("FONTE DE RECURSOS");
    const QString falta = QStringLiteral("NÃO INFORMADO.");
    auto aviso = [](const QString& titulo, const QString& descricao, const char* tipo, const char* fim = "") {
        return QStringLiteral("ADVERTENCIA | ") + titulo + QStringLiteral(" | ") + descricao
               + QStringLiteral(" | TIPO CONTA CORRENTE: ") + QString::fromLatin1(tipo)
               + QStringLiteral(", CONTA CONTÁBIL: 111110100") + QString::fromUtf8(fim);
    };
    const struct {
        const char* tipo;
        const char* linha;
        QStringList log;
    } casos[] = {
        // The fund missing, the rest filled; a part of blanks is empty too.
        {"11", "111110100;;02;01002;04;122;0004;2001; ;319011;1500000;", {aviso(QStringLiteral("FUNDO"), falta, "11")}},
        {"11", "111110100;00000000;02;01002;04;   ;0004;2001; ;319011;1500000;",
         {aviso(QStringLiteral("SUBFUNÇÃO"), falta, "11")}},
        // No attribute: no source asked; "P" needs none; "F" needs it.
        {"16", "111110100;00000000;;;;", {aviso(QStringLiteral("ATRIBUTO SUPERÁVIT FINANCEIRO"), falta, "16")}},
        {"16", "111110100;00000000;P;;;", {}},
        {"16", "111110100;00000000;F;;;", {aviso(fonte, falta, "16")}},
        // A patrimonial bank account with a source; none, without attribute.
        {"17", "111110100;00000000;P;0001234;1500000;0000;",
         {aviso(fonte, QStringLiteral("NÃO DEVE SER INFORMADO"), "17", " - RELANÇAR O ROTINA DO MÊS NO DIÁRIO")}},
        {"17", "111110100;00000000;;0001234;;;",
         {aviso(QStringLiteral("ATRIBUTO SUPERÁVIT FINANCEIRO"), falta, "17"), aviso(fonte, falta, "17")}},
        // The commitment's unit named with its number and year.
        {"14", "111110100;00000000;02; ;01002;04;122;0004;2001; ;319011;00;1500000;0000;45;2021;",
         {aviso(QStringLiteral("UNIDADE/SUBUNID. ORÇAM. DO EMP/ANO 45/2021"), falta, "14")}},
        // The source complement (part 5) is not checked; a full line of 28.
        {"27", "111110100;00000000;02;01002;1500000; ;F;", {}},
        {"27", "111110100;00000000;02; ;1500000;1001; ;",
         {aviso(QStringLiteral("UNIDADE OU SUBUNIDADE ORÇAMENTÁRIA"), falta, "27"),
          aviso(QStringLiteral("ATRIBUTO SUPERÁVIT FINANCEIRO"), falta, "27")}},
        {"28", "111110100;00000000;0001234;1500000;", {}},
        {"28", "111110100;00000000; ;1500000;",
         {aviso(QStringLiteral("CÓDIGO IDENTIFICADOR DA CONTA BANCÁRIA"), falta, "28")}},
        // A consolidated debt: its code alone, no contract asked.
        {"29", "111110100;00000000;P; ;1;", {}},
        {"29", "111110100;00000000;F; ; ;",
         {aviso(fonte, falta, "29"), aviso(QStringLiteral("COMPÕE A DÍVIDA CONSOLIDADA?"), falta, "29")}},
        // Types without a rule.
        {"22", "111110100;;;;", {}},
        {"32", "111110100;;;;", {}},
        {"10", "111110100;;", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        dm->Iniciar_Log_Execucao();
        dm->Validar_Linha_Conta_Corrente(QString::fromLatin1(c.tipo), QString::fromUtf8(c.linha));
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
    // The details that warn get what they lack: no warning either.
    QStringList comandos{QStringLiteral("UPDATE TABEMPRESA SET TRAVA = '2024-01-31' WHERE EMPRESA = 1"),
                         QStringLiteral("UPDATE CONDIA_TCE SET ISF = 'F' WHERE BALCO IN ('111120100', '113110100')")};
    if (c.comErro)
        comandos << QStringLiteral("UPDATE TABEMPRESA SET CGC = NULL WHERE EMPRESA = 1");
    Pacote_Janeiro(Perfil2024(), TdmGERA2024::tBALANCETE, comandos, c.comErro,
                   [](TdmGERA2024& dm) { return dm.confirmar(1); });
}

INSTANTIATE_TEST_SUITE_P(BALANCETE, BalancetePacote,
                         ::testing::Values(CasoTrava{"limpo", false}, CasoTrava{"com_erro", true}),
                         [](const auto& i) { return std::string(i.param.nome); });

// This year's detail keys of the types whose fields differ from 2025's.
using Coluna = std::pair<const char*, const char*>;

const std::vector<Coluna> kLinha = {
    {"CDFUNCAO", "04"},    {"CDSUBFUNCAO", "122"},  {"CDCATEC", "3.1.90.11.00"},
    {"FONTERECURSO", "1500000"}, {"FONCODIGO", "01"}, {"VINGRUPO", "018"},
    {"FONRO", "1001"},     {"ISF", "P"},            {"FORN_IDENT", "12.345.678/0001-90"},
    {"TIPORECURSO", "1"},  {"FORN_TIPO", "2"},      {"ANO_DOC", ""},
    {"DIVIDACONSOLIDADA", ""}, {"CONTA", "0001234"},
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
    TdmGERA2024::TContextoChave ctx;
    ctx.conta = QString::fromLatin1(c.conta);
    ctx.fundo = QStringLiteral("1");
    ctx.codigoSicom = QStringLiteral("02");
    ctx.anoAtu = QStringLiteral("2024");
    ctx.mes = QString::fromLatin1(c.mes);
    auto ler = [&](const QString& n) -> std::optional<QString> {
        auto it = linha.constFind(n);
        if (it == linha.cend())
            return std::nullopt;
        return *it;
    };
    return TdmGERA2024::Chave_Conta_Corrente(c.tipo, ler, ctx).chave;
}

const CasoChave kChaves[] = {
    // A patrimonial bank account keeps its source and the CO the court allows.
    {"17 patrimonial", 17, "111110100", "05", {}, "111110100;1;P;0001234;1500000;1001;"},
    {"17 blank source", 17, "111110100", "05", {{"FONTERECURSO", " "}}, "111110100;1;P;0001234; ;;"},
    // The person's document type, trimmed before it is swapped.
    {"26 person type with a blank", 26, "111110100", "05", {{"FORN_TIPO", " 1"}},
     "111110100;1;2;12345678000190;P;"},
    {"26 other person type", 26, "111110100", "05", {{"FORN_TIPO", "3"}}, "111110100;1;3;12345678000190;P;"},
    // Type 20: the listed accounts keep the commitment's year, the
    // exercise's too, "2023" when it has none; the others none.
    {"20 listed without year", 20, "853310000", "05", {},
     "853310000;1;12345678000190;1;04;122;319011;00;1500000;1001;2023;"},
    {"20 listed of the exercise", 20, "853310000", "05", {{"ANO_DOC", "2024"}},
     "853310000;1;12345678000190;1;04;122;319011;00;1500000;1001;2024;"},
    {"20 not listed", 20, "522110101", "05", {{"ANO_DOC", "2022"}},
     "522110101;1;12345678000190;1;04;122;319011;00;1500000;1001;;"},
    // Type 29: the journal's debt code, else "1" for a patrimonial balance of
    // group 22 only; the source for an "F" attribute; nothing after the code.
    {"29 group 22 patrimonial", 29, "222110000", "05", {}, "222110000;1;P;;1;"},
    {"29 group 21 patrimonial", 29, "212110000", "05", {}, "212110000;1;P;;2;"},
    {"29 financial", 29, "222110000", "05", {{"ISF", "F"}}, "222110000;1;F;1500000;2;"},
    {"29 journal's code", 29, "111110100", "05", {{"DIVIDACONSOLIDADA", " 1 "}}, "111110100;1;P;;1;"},
};

struct Chaves2024 : ::testing::TestWithParam<CasoChave> {};

TEST_P(Chaves2024, KeyOfTheType)
{
    EXPECT_EQ(Chave(GetParam()), QString::fromLatin1(GetParam().chave));
}

INSTANTIATE_TEST_SUITE_P(Tipos, Chaves2024, ::testing::ValuesIn(kChaves), [](const auto& info) {
    std::string n = info.param.nome;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

} // namespace BalanceteGoldenTest_

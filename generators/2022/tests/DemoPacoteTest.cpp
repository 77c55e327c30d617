// The demo's exercise 2022 as scripts/demo --ano 2022 makes it: May's whole
// monthly package, run as the window runs it, zips its 48 files; each file
// a city hall can fill holds records, the log holds no error, and only a run
// without warnings locks the movements. A run with an error still packages
// its files, the error file among them, and locks nothing.
#include "generators/2022/Perfil2022.h"
#include "generators/2022/tests/DemoAno2022.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/ConciliacaoAM.h"
#include "generators/common/testkit/MesesDoPlano.h"
#include "generators/common/tests/EscolhasDemo.h"

#include "core/TDM.h"
#include "platform/testkit/ZipLido.h"

#include <QFileInfo>
#include <map>
#include <gtest/gtest.h>

namespace DemoPacote2022Test_ {

// EXT 20 keeps its credits one field later than the 2018-2021 layouts'.
const ConciliacaoAM::TCamposExtras kExtras2022{.ext20Fonte = 3, .ext20Creditos = 8, .aopRegistro = "11", .aopFonte = 7, .aopValor = 8};

// The files that only say "nothing this month" in any city hall's May: no
// other write-offs nor their annulments are kept by the suite; the single
// treasury account is never sent; payables inscribed, goals achieved and the
// pension fund's projection go in December; the pension statement is the
// pension fund's; the court's own file is always empty.
const QStringList kSemRegistros = {
    QStringLiteral("AOB"),  QStringLiteral("CUTE"),   QStringLiteral("DIPR"),   QStringLiteral("IDERP"),
    QStringLiteral("METAREAL"), QStringLiteral("OBELAC"), QStringLiteral("PARPPS"), QStringLiteral("TCE"),
};

// Where this layout keeps the budget lines of the commitments, the credits
// opened and reduced, the contracts and the procurements, and the planning
// package's appropriations.
const ConciliacaoAM::TPlano kPlano = [] {
    ConciliacaoAM::TPlano p;
    p.mensal = {{"EMP", "10", 2, 5, 6},       {"AOC", "14", 7, 10, 11},     {"AOC", "15", 5, 8, 9},
                {"CONTRATOS", "12", 3, 6, 7}, {"ABERLIC", "16", 6, 9, 10}, {"DISPENSA", "16", 7, 10, 11}};
    p.dspUnidade = 3;
    return p;
}();

struct DemoPacoteMaio2022 : DemoAno2022::Maio {
    // May's monthly run of the city hall, every file ticked, as the window
    // leaves its choices; false (the user's last message then in `dita`)
    // when it does not run.
    bool Corre(TdmGera2022& dm)
    {
        return EscolhasDemo::Corre(g, dm, Perfil2022(), TdmGera2022::tAM, saida.path());
    }
    // The package made after the run.
    TPosExecucao::TResultado Empacota(TdmGera2022& dm)
    {
        dialogos.Clear();
        return TPosExecucao(dm, TdmGera2022::tAM, QStringLiteral("1")).Executar();
    }
    static Variant bloqueio() { return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")); }
    std::string dita() const
    {
        return dialogos.Calls().empty() ? std::string() : dialogos.Calls().back().text.toStdString();
    }
    static QStringList Nomes48() { return EscolhasDemo::Nomes_Do_Pacote(Perfil2022(), TdmGera2022::tAM); }
    static QStringList Arquivos_Do_Log(TModuloGerador& dm, const QString& status)
    {
        return EscolhasDemo::Arquivos_Do_Log(dm, status);
    }
    // The law of 2 May and the decree of the 16th moved to April, so that no
    // file asks for their PDFs.
    void SemLeisNoMes()
    {
        inst.Executa(inst.Ano(),
                     {QStringLiteral("UPDATE AUTORCAM SET DTLEI = '2022-04-28' WHERE PK_AUTORCAM = 91040"),
                      QStringLiteral("UPDATE CADDECRETO SET DTLAN = '2022-04-28', DTLEI = '2022-04-28' "
                                     "WHERE PK_CADDECRETO = 91040"),
                      QStringLiteral("UPDATE DESALD SET DTLAN = '2022-04-28' WHERE FK_DECRETO = 91040")});
    }
    QString Pacote() const { return saida.path() + QStringLiteral("/ACOMP_MENS/AM_01338_02_05_2022.ZIP"); }
};

// The demo as it is: the package holds the 48 files, every file but the
// eight above with records of May, the log only the law's and the decree's
// requests for their PDFs; with those warnings the movements stay unlocked.
// Its bank, cash, reconciliation and revenue files agree.
TEST_F(DemoPacoteMaio2022, TheWholePackageOfMayHoldsItsRecordsAndOnlyTheLawsWarnings)
{
    TdmGera2022 dm;
    ASSERT_TRUE(Corre(dm)) << dita();
    EXPECT_EQ(Arquivos_Do_Log(dm, QStringLiteral("ERRO")), QStringList());
    EXPECT_EQ(Arquivos_Do_Log(dm, QStringLiteral("ADVERTENCIA")), (QStringList{QStringLiteral("LAO"), QStringLiteral("AOC")}))
        << ExecucaoAno::Texto_Log(dm).toStdString();
    const TPosExecucao::TResultado r = Empacota(dm);
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(QFileInfo(r.pacote).absoluteFilePath(), QFileInfo(Pacote()).absoluteFilePath());
    EXPECT_FALSE(r.travaGravada);
    EXPECT_TRUE(bloqueio().isNull());

    const auto conteudo = EscolhasDemo::Arquivos_Conferidos(r.pacote, Perfil2022(), TdmGera2022::tAM, 48, kSemRegistros);
    // The bank accounts, the cash, the reconciliation and the revenue add up.
    const QStringList diferencas = ConciliacaoAM::Diferencas(conteudo, ConciliacaoAM::Sem_CO());
    EXPECT_TRUE(diferencas.isEmpty()) << diferencas.join(QLatin1Char('\n')).toStdString();
    // Its payments, commitments, consortium and payables are one set of books with them.
    // Left out: the bank's other entries (kind 99) also hold the guarantees deposited, which this layout sends under
    // the same kind as the payments' returns (Extras below reads them with EXT's credits).
    using ConciliacaoAM::Livro;
    const std::set<Livro> kLivrosPendentes{Livro::Estornos};
    const QStringList livros = ConciliacaoAM::Livros(conteudo, {.ano = 2022, .mes = 5, .sem = kLivrosPendentes}, ConciliacaoAM::Sem_CO());
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    // Each commitment paid from its own source's money, each other entry explained, each CPF and CNPJ valid.
    const QStringList fontes = ConciliacaoAM::Fontes(ExercicioTresDigitos::Pagamentos_Por_Ordem(conteudo), ExercicioTresDigitos::kFontes);
    EXPECT_TRUE(fontes.isEmpty()) << fontes.join(QLatin1Char('\n')).toStdString();
    const QStringList extras = ConciliacaoAM::Extras(conteudo, ConciliacaoAM::Sem_CO(), kExtras2022);
    EXPECT_TRUE(extras.isEmpty()) << extras.join(QLatin1Char('\n')).toStdString();
    const QStringList documentos = ConciliacaoAM::Documentos(conteudo, ExercicioTresDigitos::Documentos({{"CONTRATOS", "13", 4, 5}, {"REGADESAO", "10", 18, 19}}));
    EXPECT_TRUE(documentos.isEmpty()) << documentos.join(QLatin1Char('\n')).toStdString();
    // Its commitments, changes, contracts and procurements are of the planning package's units and actions, its
    // commitments within their lines' appropriations, and its budget balances by source.
    std::map<QString, QByteArray> plano;
    for (const char* codigo : {"UOC", "AMP", "DSP", "REC"})
        plano[QString::fromLatin1(codigo) + QStringLiteral(".CSV")] = Escreve(TCasoMes{"IP", codigo, "demo", "01"}).first;
    const QStringList planejamento = ConciliacaoAM::Planejamento(conteudo, plano, ConciliacaoAM::Com_Empenhos(kPlano, 3, 4));
    EXPECT_TRUE(planejamento.isEmpty()) << planejamento.join(QLatin1Char('\n')).toStdString();
}

// January's commitments (the year's personnel, services and material of
// education, health and the chamber) are of the plan's units and actions,
// each line and source within its appropriation.
TEST_F(DemoPacoteMaio2022, JanuarysCommitmentsAreWithinTheirLinesAppropriation)
{
    TdmGera2022 dm;
    ASSERT_TRUE(EscolhasDemo::Corre_No_Mes(g, dm, Perfil2022(), TdmGera2022::tAM, saida.path(), 1)) << dita();
    const TPosExecucao::TResultado r = Empacota(dm);
    ASSERT_TRUE(r.pacoteCriado);
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    // The city hall's nine commitments of the year go to the court in January's package.
    const QByteArray emp = conteudo->at(QStringLiteral("EMP.CSV"));
    EXPECT_EQ((QByteArray("\r\n") + emp).count("\r\n10;"), 9) << emp.data();
    std::map<QString, QByteArray> plano;
    for (const char* codigo : {"UOC", "AMP", "DSP", "REC"})
        plano[QString::fromLatin1(codigo) + QStringLiteral(".CSV")] = Escreve(TCasoMes{"IP", codigo, "demo", "01"}).first;
    const QStringList planejamento = ConciliacaoAM::Planejamento(*conteudo, plano, ConciliacaoAM::Com_Empenhos(kPlano, 3, 4));
    EXPECT_TRUE(planejamento.isEmpty()) << planejamento.join(QLatin1Char('\n')).toStdString();
}

// Without the laws' warnings the run is clean: an empty log, the 48 files
// zipped, and the movements locked up to May's last day.
TEST_F(DemoPacoteMaio2022, ACleanRunOfMayLocksTheMovements)
{
    SemLeisNoMes();
    TdmGera2022 dm;
    ASSERT_TRUE(bloqueio().isNull());
    ASSERT_TRUE(Corre(dm)) << dita();
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    const TPosExecucao::TResultado r = Empacota(dm);
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(QFileInfo(r.pacote).absoluteFilePath(), QFileInfo(Pacote()).absoluteFilePath());
    EXPECT_EQ(ZipLido::Nomes(r.pacote), Nomes48());
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(bloqueio().toDate(), QDate(2022, 5, 31));
}

// A person registered in May without a name is sent with a blank name and
// no log row: the run stays clean and locks the movements all the same.
TEST_F(DemoPacoteMaio2022, APersonWithoutANameLeavesTheRunCleanAndLocked)
{
    SemLeisNoMes();
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO DESFOR (CODIF, DB, CODTIP, INSMF, NOME, DTCAD) "
                                             "VALUES (99301, 1, '02', '714.287.938-60', NULL, '2022-05-18')")});
    TdmGera2022 dm;
    ASSERT_TRUE(Corre(dm)) << dita();
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    const TPosExecucao::TResultado r = Empacota(dm);
    ASSERT_TRUE(r.pacoteCriado);
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    EXPECT_TRUE(conteudo->at(QStringLiteral("PESSOA.CSV")).contains("10;1;71428793860; ;1; ;\r\n"));
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(bloqueio().toDate(), QDate(2022, 5, 31));
}

// A commitment of May without creditor is sent with a blank creditor
// record and no log row: the run stays clean and locks the movements.
TEST_F(DemoPacoteMaio2022, ACommitmentWithoutCreditorLeavesTheRunCleanAndLocked)
{
    SemLeisNoMes();
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, TPEM, VADEM, DATAE, CODIF, "
                                 "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CATEC, PRODU) "
                                 "VALUES (97090, 97001, 97001, 1, 973, 'OR', 50, '2022-05-20', NULL, '3', '3', '90', "
                                 "'30', '00', '3.3.90.30.00', 'TARIFA BANCARIA')")});
    TdmGera2022 dm;
    ASSERT_TRUE(Corre(dm)) << dita();
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    const TPosExecucao::TResultado r = Empacota(dm);
    ASSERT_TRUE(r.pacoteCriado);
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    EXPECT_TRUE(conteudo->at(QStringLiteral("EMP.CSV")).contains("\r\n12;02001;973;0; ;\r\n"));
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(bloqueio().toDate(), QDate(2022, 5, 31));
}

// July is the demo's clean month, with its LRF data and publication and
// neither law nor decree: the run of the window's choices of July gives an
// empty log, its 48 files reconcile, and the movements lock up to 31 July.
TEST_F(DemoPacoteMaio2022, JulysRunIsCleanAndLocksTheMovements)
{
    TdmGera2022 dm;
    ASSERT_TRUE(EscolhasDemo::Corre_No_Mes(g, dm, Perfil2022(), TdmGera2022::tAM, saida.path(), 7)) << dita();
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    const TPosExecucao::TResultado r = Empacota(dm);
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_TRUE(r.pacote.endsWith(QStringLiteral("/AM_01338_02_07_2022.ZIP"))) << r.pacote.toStdString();
    EXPECT_EQ(ZipLido::Nomes(r.pacote), Nomes48());
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(bloqueio().toDate(), QDate(2022, 7, 31));
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    const QStringList diferencas = ConciliacaoAM::Diferencas(*conteudo, ConciliacaoAM::Sem_CO());
    EXPECT_TRUE(diferencas.isEmpty()) << diferencas.join(QLatin1Char('\n')).toStdString();
}

// January to April's quotas go to the court with the fund's share: REC
// sends each month's revenue and deductions (by hand: the FPM 1.025.575,00
// split 550.308,54 / 355.199,15 / 120.067,31 over 100, 101 and 102, the
// ICMS 520.102,55 split 312.061,53 / 130.025,64 / 78.015,38 as the budget's
// 60/25/15, and the FUNDEB's returns 206.000,00 (118) + 36.000,00
// (119) a month, 1.787.677,55, with February's ISS 176.300,45, March's IPTU
// 385.200,00 and April's IVVC 12.400,00 + 1.860,35 besides; the fund's
// fifths of the FPM 205.115,00 and of the ICMS 104.020,51 deducted each
// month), and the bank, cash and revenue files agree: the returns reach the
// fund's account 98002, the quotas 98001 net of the fifths.
TEST_F(DemoPacoteMaio2022, TheQuotasBeforeMayGiveTheFundItsShareAndItsReturns)
{
    MesesDoPlano::Confere_Receitas<TdmGera2022>(g, Perfil2022(), TdmGera2022::tAM, saida.path(), dialogos,
                                                 {{1, QStringLiteral("1787677,55"), QStringLiteral("309135,51")},
                                                  {2, QStringLiteral("1963978,00"), QStringLiteral("309135,51")},
                                                  {3, QStringLiteral("2172877,55"), QStringLiteral("309135,51")},
                                                  {4, QStringLiteral("1801937,90"), QStringLiteral("309135,51")}},
                                                 9, ConciliacaoAM::Sem_CO());
    // January's REC, read against the year's REC table field by field: each share's record 10 of its nature
    // (17115111, 17215001) with a record 11 per source, the FUNDEB transfers' of 118 and 119, and each fifth a
    // deduction (flag 1, identified 95 by its code 9517...) of the nature it reduces on the education's source.
    const auto janeiro = MesesDoPlano::Pacote_Do_Mes<TdmGera2022>(g, Perfil2022(), TdmGera2022::tAM, saida.path(), 1, dialogos);
    ASSERT_TRUE(janeiro.has_value());
    EXPECT_EQ(janeiro->at(QStringLiteral("REC.CSV")), QByteArray("10;1;02;2; ;17115111;2; ;3;1025575,00;\r\n"
                                                              "11;1;100; ; ; ; ; ; ;550308,54;\r\n"
                                                              "11;1;101; ; ; ; ; ; ;355199,15;\r\n"
                                                              "11;1;102; ; ; ; ; ; ;120067,31;\r\n"
                                                              "10;2;02;2; ;17215001;2; ;3;520102,55;\r\n"
                                                              "11;2;100; ; ; ; ; ; ;312061,53;\r\n"
                                                              "11;2;101; ; ; ; ; ; ;130025,64;\r\n"
                                                              "11;2;102; ; ; ; ; ; ;78015,38;\r\n"
                                                              "10;3;02;2; ;17515001;2; ;3;242000,00;\r\n"
                                                              "11;3;118; ; ; ; ; ; ;206000,00;\r\n"
                                                              "11;3;119; ; ; ; ; ; ;36000,00;\r\n"
                                                              "10;4;02;1;95;17115111;2; ;3;205115,00;\r\n"
                                                              "11;4;101; ; ; ; ; ; ;205115,00;\r\n"
                                                              "10;5;02;1;95;17215001;2; ;3;104020,51;\r\n"
                                                              "11;5;101; ; ; ; ; ; ;104020,51;\r\n"));
}

// The accountant's e-mail erased: the entity file logs its error, the
// package is still made with all 48 files, the entity file among them, and
// nothing is locked.
TEST_F(DemoPacoteMaio2022, ARunWithAnErrorPackagesItsFilesWithoutLocking)
{
    SemLeisNoMes();
    inst.Executa(inst.Ano(), {QStringLiteral("UPDATE RESPONSAVEIS SET EMAIL = NULL WHERE EMPRESA = 1 AND CODIGO = 90002")});
    TdmGera2022 dm;
    ASSERT_TRUE(Corre(dm)) << dita();
    EXPECT_EQ(Arquivos_Do_Log(dm, QStringLiteral("ERRO")), QStringList{QStringLiteral("ORGAO")})
        << ExecucaoAno::Texto_Log(dm).toStdString();
    const TPosExecucao::TResultado r = Empacota(dm);
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(ZipLido::Nomes(r.pacote), Nomes48());
    EXPECT_FALSE(r.travaGravada);
    EXPECT_TRUE(bloqueio().isNull());
}

// Each month from January to May says no more than its books: what CONGE
// (transfers into a beneficiary's account) and DDC (a debt's amortisation)
// say it paid, its orders paid to that person; every commitment the books
// date in the month, its EMP sends; and its units, programmes and actions
// are the plan's, each line within its appropriation.
TEST_F(DemoPacoteMaio2022, EachMonthClaimsOnlyWhatItsOrdersAndCommitmentsCarry)
{
    std::map<QString, QByteArray> plano;
    for (const char* codigo : {"UOC", "AMP", "DSP", "REC"})
        plano[QString::fromLatin1(codigo) + QStringLiteral(".CSV")] = Escreve(TCasoMes{"IP", codigo, "demo", "01"}).first;
    ExercicioTresDigitos::Confere_Meses_Ate_Maio<TdmGera2022>(g, Perfil2022(), TdmGera2022::tAM, saida.path(), dialogos, 2022, plano,
                                                           kPlano);
}

} // namespace DemoPacote2022Test_

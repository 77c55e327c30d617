// The demo's exercise 2021 as scripts/demo --ano 2021 makes it: May's whole
// monthly package, run as the window runs it, zips its 46 files; each file
// a city hall can fill holds records, the log holds no error, and only a run
// without warnings locks the movements, on every row of the client table.
#include "generators/2021/Perfil2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/2021/tests/DemoAno2021.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/ConciliacaoAM.h"
#include "generators/common/tests/EscolhasDemo.h"

#include "core/TDM.h"
#include "platform/testkit/ZipLido.h"

#include <QFileInfo>
#include <map>
#include <gtest/gtest.h>

namespace DemoPacote2021Test_ {

// The files that only say "nothing this month" in any city hall's May: no
// other write-offs nor their annulments are kept by the suite; the single
// treasury account is never sent; payables inscribed and goals achieved go
// in December; the pension fund's projection is the pension fund's; the
// court's own file is always empty.
const QStringList kSemRegistros = {
    QStringLiteral("AOB"),    QStringLiteral("CUTE"),   QStringLiteral("IDERP"), QStringLiteral("METAREAL"),
    QStringLiteral("OBELAC"), QStringLiteral("PARPPS"), QStringLiteral("TCE"),
};

struct DemoPacoteMaio2021 : DemoAno2021::Maio {
    // May's monthly run of the city hall, every file ticked, as the window
    // leaves its choices; false (the user's last message then in `dita`)
    // when it does not run.
    bool Corre(TdmGera2021& dm)
    {
        return EscolhasDemo::Corre(g, dm, Perfil2021(), TdmGera2021::tAM, saida.path());
    }
    // The package made after the run.
    TPosExecucao::TResultado Empacota(TdmGera2021& dm)
    {
        dialogos.Clear();
        return TPosExecucao(dm, TdmGera2021::tAM, QStringLiteral("1")).Executar();
    }
    static qint64 Linhas_Cadcli(const QString& filtro = QString())
    {
        return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI") + filtro).toInt64();
    }
    static qint64 Travadas_Em_Maio()
    {
        return Linhas_Cadcli(QStringLiteral(" WHERE BLOQUEIO = '2021-05-31'"));
    }
    std::string dita() const
    {
        return dialogos.Calls().empty() ? std::string() : dialogos.Calls().back().text.toStdString();
    }
    static QStringList Nomes46() { return EscolhasDemo::Nomes_Do_Pacote(Perfil2021(), TdmGera2021::tAM); }
    static QStringList Arquivos_Do_Log(TModuloGerador& dm, const QString& status)
    {
        return EscolhasDemo::Arquivos_Do_Log(dm, status);
    }
    // The law of 3 May and the decree of the 17th moved to April, so that no
    // file asks for their PDFs.
    void SemLeisNoMes()
    {
        inst.Executa(inst.Ano(),
                     {QStringLiteral("UPDATE AUTORCAM SET DTLEI = '2021-04-28' WHERE PK_AUTORCAM = 101040"),
                      QStringLiteral("UPDATE CADDECRETO SET DTLAN = '2021-04-28', DTLEI = '2021-04-28' "
                                     "WHERE PK_CADDECRETO = 101040"),
                      QStringLiteral("UPDATE DESALD SET DTLAN = '2021-04-28' WHERE FK_DECRETO = 101040")});
    }
    QString Pacote() const { return saida.path() + QStringLiteral("/ACOMP_MENS/AM_01338_02_05_2021.ZIP"); }
};

// The demo as it is: the package holds the 46 files, every file but the
// seven above with records of May, the log only the law's and the decree's
// requests for their PDFs; with those warnings the movements stay unlocked.
TEST_F(DemoPacoteMaio2021, TheWholePackageOfMayHoldsItsRecordsAndOnlyTheLawsWarnings)
{
    TdmGera2021 dm;
    ASSERT_TRUE(Corre(dm)) << dita();
    EXPECT_EQ(Arquivos_Do_Log(dm, QStringLiteral("ERRO")), QStringList());
    EXPECT_EQ(Arquivos_Do_Log(dm, QStringLiteral("ADVERTENCIA")), (QStringList{QStringLiteral("LAO"), QStringLiteral("AOC")}))
        << ExecucaoAno::Texto_Log(dm).toStdString();
    const TPosExecucao::TResultado r = Empacota(dm);
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(QFileInfo(r.pacote).absoluteFilePath(), QFileInfo(Pacote()).absoluteFilePath());
    EXPECT_FALSE(r.travaGravada);
    EXPECT_EQ(Linhas_Cadcli(QStringLiteral(" WHERE BLOQUEIO IS NOT NULL")), 0);

    std::map<QString, QByteArray> arquivos =
        EscolhasDemo::Arquivos_Conferidos(r.pacote, Perfil2021(), TdmGera2021::tAM, 46, kSemRegistros);
    // The user's consideration on the bank accounts file, and the return's
    // annulment of the 31st, as the package carries them.
    EXPECT_EQ(arquivos[QStringLiteral("CONSID.CSV")],
              QByteArray("10;CTB;2021;05;A conta de movimento de pagamentos abriu o ano com o saldo de 2020, "
                         "conciliado no dia.;\r\n"));
    EXPECT_EQ(arquivos[QStringLiteral("AEX.CSV")], QByteArray("10;1101;100;1074;02001;28052021;1075;31052021;100,00;\r\n"));
    // Its bank, cash and revenue files agree.
    EXPECT_EQ(ConciliacaoAM::Diferencas(arquivos, DemoAno2021::kLayout), QStringList());
    // Its payments, commitments, consortium and payables are one set of books with them.
    // Left out: the bank's other entries (kind 99) also hold the guarantees deposited, which this layout sends under
    // the same kind as the payments' returns (Extras below reads them with EXT's credits); May's small expenses are an
    // advance paid by order from a bank account, which the payments file carries (the cash pays no order).
    using ConciliacaoAM::Livro;
    const std::set<Livro> kLivrosPendentes{Livro::Estornos};
    const QStringList livros = ConciliacaoAM::Livros(arquivos, {.ano = 2021, .mes = 5, .sem = kLivrosPendentes}, DemoAno2021::kLayout);
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    // Each commitment paid from its own source's money, each other entry explained, each CPF and CNPJ valid.
    const QStringList fontes = ConciliacaoAM::Fontes(ExercicioTresDigitos::Pagamentos_Por_Ordem(arquivos), ExercicioTresDigitos::kFontes);
    EXPECT_TRUE(fontes.isEmpty()) << fontes.join(QLatin1Char('\n')).toStdString();
    const QStringList extras = ConciliacaoAM::Extras(arquivos, DemoAno2021::kLayout, ExercicioTresDigitos::kExtras);
    EXPECT_TRUE(extras.isEmpty()) << extras.join(QLatin1Char('\n')).toStdString();
    const QStringList documentos = ConciliacaoAM::Documentos(arquivos, ExercicioTresDigitos::Documentos({{"CONTRATOS", "13", 4, 5}}));
    EXPECT_TRUE(documentos.isEmpty()) << documentos.join(QLatin1Char('\n')).toStdString();
    // Its commitments, changes, contracts and procurements are of the planning package's units and actions, its
    // commitments within their lines' appropriations, and its budget balances by source.
    std::map<QString, QByteArray> plano;
    for (const char* codigo : {"UOC", "AMP", "DSP", "REC"})
        plano[QString::fromLatin1(codigo) + QStringLiteral(".CSV")] = Escreve(TCasoMes{"IP", codigo, "demo", "01"}).first;
    const QStringList planejamento = ConciliacaoAM::Planejamento(arquivos, plano, ConciliacaoAM::Com_Empenhos(ConciliacaoAM::Dotacoes_Numeradas(), 3, 4));
    EXPECT_TRUE(planejamento.isEmpty()) << planejamento.join(QLatin1Char('\n')).toStdString();
}

// January's commitments (the year's personnel, services and material of
// education, health and the chamber) go to the court in January's package,
// of the plan's units and actions, each line and source within its
// appropriation.
TEST_F(DemoPacoteMaio2021, JanuarysCommitmentsAreWithinTheirLinesAppropriation)
{
    TdmGera2021 dm;
    ASSERT_TRUE(EscolhasDemo::Corre_No_Mes(g, dm, Perfil2021(), TdmGera2021::tAM, saida.path(), 1)) << dita();
    const TPosExecucao::TResultado r = Empacota(dm);
    ASSERT_TRUE(r.pacoteCriado);
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    // The city hall's nine commitments of the year.
    const QByteArray emp = conteudo->at(QStringLiteral("EMP.CSV"));
    EXPECT_EQ((QByteArray("\r\n") + emp).count("\r\n10;"), 9) << emp.data();
    std::map<QString, QByteArray> plano;
    for (const char* codigo : {"UOC", "AMP", "DSP", "REC"})
        plano[QString::fromLatin1(codigo) + QStringLiteral(".CSV")] = Escreve(TCasoMes{"IP", codigo, "demo", "01"}).first;
    // Every action of the budget the plan's, its appropriations the plan's resources of 2021 (AMP 12 field 15, the
    // last year of the plan of 2018-2021).
    const QStringList planejamento = ConciliacaoAM::Planejamento(
        *conteudo, plano, ConciliacaoAM::Com_Acoes_Do_Orcamento(ConciliacaoAM::Com_Empenhos(ConciliacaoAM::Dotacoes_Numeradas(), 3, 4), 15));
    EXPECT_TRUE(planejamento.isEmpty()) << planejamento.join(QLatin1Char('\n')).toStdString();
}

// Without the laws' warnings the run is clean: an empty log, the 46 files
// zipped, and the movements locked up to May's last day on every client row
// (a second one added), with the year's message.
TEST_F(DemoPacoteMaio2021, ACleanRunOfMayLocksTheMovementsOfEveryClientRow)
{
    SemLeisNoMes();
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CGC, MEXER, EMPRESA) "
                                             "VALUES (2, 2, '11.222.333/0001-81', '2021', 1)")});
    TdmGera2021 dm;
    ASSERT_EQ(Linhas_Cadcli(), 2);
    ASSERT_EQ(Travadas_Em_Maio(), 0);
    ASSERT_TRUE(Corre(dm)) << dita();
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    const TPosExecucao::TResultado r = Empacota(dm);
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(QFileInfo(r.pacote).absoluteFilePath(), QFileInfo(Pacote()).absoluteFilePath());
    EXPECT_EQ(ZipLido::Nomes(r.pacote), Nomes46());
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(Travadas_Em_Maio(), 2);
    EXPECT_TRUE(r.mensagem.contains(
        QStringLiteral("As movimentações retroativas dos Módulos Contas e Compras até a data '31/05/2021' serão "
                       "bloqueadas.")))
        << r.mensagem.toStdString();
}

// A commitment of May without creditor is sent with a blank creditor
// record and no log row: the run stays clean and locks the movements.
TEST_F(DemoPacoteMaio2021, ACommitmentWithoutCreditorLeavesTheRunCleanAndLocked)
{
    SemLeisNoMes();
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, TPEM, VADEM, DATAE, CODIF, "
                                 "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CATEC, PRODU) "
                                 "VALUES (106090, 106001, 106001, 1, 1069, 'OR', 50, '2021-05-20', NULL, '3', '3', "
                                 "'90', '30', '00', '3.3.90.30.00', 'TARIFA BANCARIA')")});
    TdmGera2021 dm;
    ASSERT_TRUE(Corre(dm)) << dita();
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    const TPosExecucao::TResultado r = Empacota(dm);
    ASSERT_TRUE(r.pacoteCriado);
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    EXPECT_TRUE(conteudo->at(QStringLiteral("EMP.CSV")).contains("\r\n12;02001;1069;0; ;\r\n"));
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(Travadas_Em_Maio(), 1);
}

// July is the demo's clean month, with its LRF data and publication and
// neither law nor decree: the run of the window's choices of July gives an
// empty log and its 46 files, and locks the movements up to 31 July on
// every client row.
TEST_F(DemoPacoteMaio2021, JulysRunIsCleanAndLocksTheMovementsOfEveryClientRow)
{
    TdmGera2021 dm;
    ASSERT_TRUE(EscolhasDemo::Corre_No_Mes(g, dm, Perfil2021(), TdmGera2021::tAM, saida.path(), 7)) << dita();
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    const TPosExecucao::TResultado r = Empacota(dm);
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_TRUE(r.pacote.endsWith(QStringLiteral("/AM_01338_02_07_2021.ZIP"))) << r.pacote.toStdString();
    EXPECT_EQ(ZipLido::Nomes(r.pacote), Nomes46());
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(Linhas_Cadcli(QStringLiteral(" WHERE BLOQUEIO = '2021-07-31'")), Linhas_Cadcli());
}

// January to April run as May does: the cash bulletin of each month agrees
// with its cash book (April's cash supply leaves a bank), so the user can
// send every month before May.
TEST_F(DemoPacoteMaio2021, EachMonthBeforeMayRuns)
{
    for (int mes = 1; mes <= 4; ++mes) {
        TdmGera2021 dm;
        dialogos.Clear();
        EXPECT_TRUE(EscolhasDemo::Corre_No_Mes(g, dm, Perfil2021(), TdmGera2021::tAM, saida.path(), mes))
            << "month " << mes << ": " << dita();
    }
}

// Each month from January to May says no more than its books: what CONGE
// (transfers into a beneficiary's account) and DDC (a debt's amortisation)
// say it paid, its orders paid to that person; every commitment the books
// date in the month, its EMP sends; and its units, programmes and actions
// are the plan's, each line within its appropriation.
TEST_F(DemoPacoteMaio2021, EachMonthClaimsOnlyWhatItsOrdersAndCommitmentsCarry)
{
    std::map<QString, QByteArray> plano;
    for (const char* codigo : {"UOC", "AMP", "DSP", "REC"})
        plano[QString::fromLatin1(codigo) + QStringLiteral(".CSV")] = Escreve(TCasoMes{"IP", codigo, "demo", "01"}).first;
    ExercicioTresDigitos::Confere_Meses_Ate_Maio<TdmGera2021>(g, Perfil2021(), TdmGera2021::tAM, saida.path(), dialogos, 2021, plano,
                                                           ConciliacaoAM::Dotacoes_Numeradas());
}

} // namespace DemoPacote2021Test_

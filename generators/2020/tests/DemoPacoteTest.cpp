// The demo's exercise 2020 as scripts/demo --ano 2020 makes it: May's whole
// monthly package, run as the window runs it, zips its 46 files; each file
// a city hall can fill holds records, the log is empty, and the clean run
// locks the movements on the client base's own row only.
#include "generators/2020/Perfil2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/2020/tests/DemoAno2020.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/ConciliacaoAM.h"
#include "generators/common/testkit/DemoLogVazio.h"
#include "generators/common/testkit/MesesDoPlano.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/EscolhasDemo.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/testkit/ZipLido.h"
#include "platform/testkit/Printers.h"

#include <QFileInfo>
#include <map>
#include <gtest/gtest.h>

namespace DemoPacote2020Test_ {

// The 2020 layouts: as 2021's (no CONCIBANC, the cash's withdrawal a
// transfer of kind 06 to the cash's account, four document fields in REC
// 11, the reversal a cash movement of kind 10), and CTB's balances and
// movements without their kind (CEC).
const ConciliacaoAM::TLayout kLayout2020 = {.ctb22CO = -1, .ctb22Valor = 6, .caixa13CO = -1, .caixa13Valor = 6, .rec11CO = -1, .rec11Valor = 7,
                                           .concibancTodas = false, .recMenosArc = false, .ctb20Cec = -1, .ctb20Abertura = 4,
                                           .ctb21Cec = -1, .ctb21Valor = 7, .ctb21OutraConta = 8, .ctb21OutraFonte = 9,
                                           .comConcibanc = false, .caixaPorTransferencia = true, .ops11Valor = 11, .ops11Credor = 13, .aop12 = false, .consor20Valor = 4};

// The files that only say "nothing this month" in any city hall's May: no
// other write-offs nor their annulments are kept by the suite; the single
// treasury account is never sent; payables inscribed and goals achieved go
// in December; the pension fund's projection is the pension fund's; the
// court's own file is always empty.
const QStringList kSemRegistros = {
    QStringLiteral("AOB"),    QStringLiteral("CUTE"),   QStringLiteral("IDERP"), QStringLiteral("METAREAL"),
    QStringLiteral("OBELAC"), QStringLiteral("PARPPS"), QStringLiteral("TCE"),
};

struct DemoPacoteMaio2020 : DemoAno2020::Maio {
    static qint64 Linhas_Cadcli(const QString& filtro)
    {
        return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI") + filtro).toInt64();
    }
};

// The year's planning package of January, as the window writes it.
std::map<QString, QByteArray> Plano(TelaGravador& g, const QString& pasta)
{
    return MesesDoPlano::Plano([&](const TCasoMes& caso) {
        return DemoLogVazio::Escreve(Ano2020::Cria(g, caso, QStringLiteral("2020"), pasta + QLatin1Char('/')), caso).first;
    });
}

// The package holds the 46 files, every file but the seven above with
// records of May; the log is empty and the movements are locked up to May's
// last day on the client base's row, not on a second client row.
TEST_F(DemoPacoteMaio2020, TheWholePackageOfMayHoldsItsRecordsAndACleanRunLocksTheClientBase)
{
    // A second client base in the database; the session's is the demo's, as
    // the suite opens the module on it.
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CGC, MEXER, EMPRESA) "
                                             "VALUES (2, 2, '11.222.333/0001-81', '2020', 1)")});
    DM->CadCli->refreshConnection(1);
    ASSERT_EQ(DM->CadCli->DB(), 1);
    TdmGera2020 dm;
    ASSERT_TRUE(EscolhasDemo::Corre(g, dm, Perfil2020(), TdmGera2020::tAM, saida.path()))
        << (dialogos.Calls().empty() ? std::string() : dialogos.Calls().back().text.toStdString());
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGera2020::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(QFileInfo(r.pacote).absoluteFilePath(),
              QFileInfo(saida.path() + QStringLiteral("/ACOMP_MENS/AM_01338_02_05_2020.ZIP")).absoluteFilePath());
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(Linhas_Cadcli(QStringLiteral(" WHERE PK_CADCLI = 1 AND BLOQUEIO = '2020-05-31'")), 1);
    EXPECT_EQ(Linhas_Cadcli(QStringLiteral(" WHERE PK_CADCLI = 2 AND BLOQUEIO IS NOT NULL")), 0);
    EXPECT_TRUE(r.mensagem.contains(
        QStringLiteral("As movimentações retroativas dos Módulos Contas e Compras até a data '31/05/2020' serão "
                       "bloqueadas.")))
        << r.mensagem.toStdString();

    EscolhasDemo::Arquivos_Conferidos(r.pacote, Perfil2020(), TdmGera2020::tAM, 46, kSemRegistros);
    // Its bank, cash and revenue files agree.
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    EXPECT_EQ(ConciliacaoAM::Diferencas(*conteudo, kLayout2020), QStringList());
    // Its payments, commitments, consortium and payables are one set of books with them. Left out: the bank's
    // other entries (kind 99) also hold the guarantees deposited, which this layout sends under the same kind as the
    // payments' returns (Extras below reads them with EXT's credits); May's small expenses are an
    // advance paid by order from a bank account, which the payments file carries (the cash pays no order).
    using ConciliacaoAM::Livro;
    const std::set<Livro> kLivrosPendentes{Livro::Estornos};
    const QStringList livros = ConciliacaoAM::Livros(*conteudo, {.ano = 2020, .mes = 5, .sem = kLivrosPendentes}, kLayout2020);
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    // Each commitment paid from its own source's money, each other entry explained, each CPF and CNPJ valid.
    const QStringList fontes = ConciliacaoAM::Fontes(ExercicioTresDigitos::Pagamentos_Por_Ordem(*conteudo), ExercicioTresDigitos::kFontes);
    EXPECT_TRUE(fontes.isEmpty()) << fontes.join(QLatin1Char('\n')).toStdString();
    const QStringList extras = ConciliacaoAM::Extras(*conteudo, kLayout2020, ExercicioTresDigitos::kExtras);
    EXPECT_TRUE(extras.isEmpty()) << extras.join(QLatin1Char('\n')).toStdString();
    // Each tax collected split among its sources as the budget splits it, each commitment of education's or
    // health's money in its function, no payment authorised by the internal controller.
    const QStringList regras = ExercicioTresDigitos::Regras_Do_Orcamento(*conteudo, kLayout2020.rec11Valor);
    EXPECT_TRUE(regras.isEmpty()) << regras.join(QLatin1Char('\n')).toStdString();
    const QStringList documentos = ConciliacaoAM::Documentos(*conteudo, ExercicioTresDigitos::Documentos());
    EXPECT_TRUE(documentos.isEmpty()) << documentos.join(QLatin1Char('\n')).toStdString();
    // Its commitments, changes, contracts and procurements are of the planning package's units and actions, its
    // commitments within their lines' appropriations, and its budget balances by source.
    const std::map<QString, QByteArray> plano = Plano(g, saida.path());
    const QStringList planejamento = ConciliacaoAM::Planejamento(*conteudo, plano, ConciliacaoAM::Com_Empenhos(ConciliacaoAM::Dotacoes_Numeradas(), 3, 4));
    EXPECT_TRUE(planejamento.isEmpty()) << planejamento.join(QLatin1Char('\n')).toStdString();
}

// A commitment of May without creditor is sent with a blank creditor
// record and no log row: the run stays clean and locks the movements.
TEST_F(DemoPacoteMaio2020, ACommitmentWithoutCreditorLeavesTheRunCleanAndLocked)
{
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, TPEM, VADEM, DATAE, CODIF, "
                                 "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CATEC, PRODU) "
                                 "VALUES (106090, 106001, 106001, 1, 1069, 'OR', 50, '2020-05-20', NULL, '3', '3', "
                                 "'90', '30', '00', '3.3.90.30.00', 'TARIFA BANCARIA')")});
    TdmGera2020 dm;
    ASSERT_TRUE(EscolhasDemo::Corre(g, dm, Perfil2020(), TdmGera2020::tAM, saida.path()))
        << (dialogos.Calls().empty() ? std::string() : dialogos.Calls().back().text.toStdString());
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGera2020::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(Linhas_Cadcli(QStringLiteral(" WHERE PK_CADCLI = 1 AND BLOQUEIO = '2020-05-31'")), 1);
}

// The year's commitments of education and health go to the court in their
// month's package: January the infant education's personnel (102, by
// estimate) and the elementary education's services (104, global),
// February the elementary education's and the primary care's services (101
// and 103, global); each of its card's unit and action of the plan, each
// line and source within its appropriation.
TEST_F(DemoPacoteMaio2020, TheYearsCommitmentsAreSentInTheirMonthWithinTheirLines)
{
    const std::vector<MesesDoPlano::TMes> meses = {
        {1, {"02001;12;365;0012;2022; ;319011;00;10012020;2;101;350000,00", "02001;12;361;0012;2021; ;339039;00;15012020;3;101;310000,00"}},
        {2, {"02001;12;361;0012;2021; ;339039;00;03022020;3;101;120000,00", "02041;10;301;0010;2031; ;339039;00;14022020;3;102;210000,00"}},
    };
    const std::map<QString, QByteArray> plano = Plano(g, saida.path());
    MesesDoPlano::Confere<TdmGera2020>(g, Perfil2020(), TdmGera2020::tAM, saida.path(), plano, meses,
                                       [&] { dialogos.Clear(); });
}

// March's and April's collections go to the court in their month's package,
// each in the cash book on its day: the window's run passes the cash
// bulletin, REC sends the month's revenue and deductions (by hand: March
// the IPTU's 95.400,00, none deducted; April ISS 61.250,35 + IRRF
// 14.820,10 + FPM 1.812.340,00 + ICMS 903.115,42 + FUNDEB 40.000,00 =
// 2.831.525,87, the FUNDEB's fifth of the FPM 362.468,00 and of the ICMS
// 180.623,08 deducted), and the bank, cash and revenue files agree.
TEST_F(DemoPacoteMaio2020, TheCollectionsBeforeMayAreSentWithTheirCashBook)
{
    MesesDoPlano::Confere_Receitas<TdmGera2020>(g, Perfil2020(), TdmGera2020::tAM, saida.path(), dialogos,
                                                 {{3, QStringLiteral("95400,00"), QStringLiteral("0,00")},
                                                  {4, QStringLiteral("2831525,87"), QStringLiteral("543091,08")}},
                                                 9, kLayout2020);
}

} // namespace DemoPacote2020Test_

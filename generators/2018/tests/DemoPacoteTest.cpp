// The demo's exercise 2018 as scripts/demo --ano 2018 makes it: May's whole
// monthly package, run as the window runs it, zips its 45 files; each file
// a city hall can fill holds records and the log is empty. The run locks
// no movement; the purchases lock of every client base is set before the
// writers, as for a trial balance.
#include "generators/2018/Perfil2018.h"
#include "generators/2018/TdmGera2018.h"
#include "generators/2018/tests/DemoAno2018.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/ConciliacaoAM.h"
#include "generators/common/testkit/DemoLogVazio.h"
#include "generators/common/testkit/MesesDoPlano.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/EscolhasDemo.h"

#include "core/TDM.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/ZipLido.h"

#include <QFileInfo>
#include <map>
#include <QSet>
#include <gtest/gtest.h>

namespace DemoPacote2018Test_ {

// The 2018 layouts: as 2019's (no CONCIBANC, the cash's withdrawal a
// transfer of kind 06 to the cash's account, the reversal a cash movement
// of kind 10, CTB without the kind CEC), and CTB's movement without its
// description, REC 11 with one document field after the source.
const ConciliacaoAM::TLayout kLayout2018 = {.ctb22CO = -1, .ctb22Valor = 5, .ctb22Fonte = -1, .caixa13CO = -1, .caixa13Valor = 6, .rec11CO = -1, .rec11Valor = 4,
                                           .concibancTodas = false, .recMenosArc = false, .ctb20Cec = -1, .ctb20Abertura = 4,
                                           .ctb21Cec = -1, .ctb21Valor = 6, .ctb21OutraConta = 7, .ctb21OutraFonte = 8,
                                           .comConcibanc = false, .caixaPorTransferencia = true, .ops11Valor = 11, .ops11Credor = 13, .aop12 = false, .consor20Valor = 4};

// The files that only say "nothing this month" in any city hall's May: no
// other write-offs nor their annulments are kept by the suite; payables
// inscribed and goals achieved go in December; the pension fund's
// projection is the pension fund's; the court's own file is always empty.
const QStringList kSemRegistros = {
    QStringLiteral("AOB"),    QStringLiteral("IDERP"),  QStringLiteral("METAREAL"),
    QStringLiteral("OBELAC"), QStringLiteral("PARPPS"), QStringLiteral("TCE"),
};

struct DemoPacoteMaio2018 : DemoAno2018::Maio {
    static qint64 Linhas_Cadcli(const QString& filtro)
    {
        return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI") + filtro).toInt64();
    }
};

// The year's planning package of January, as the window writes it.
std::map<QString, QByteArray> Plano(TelaGravador& g, const QString& pasta)
{
    return MesesDoPlano::Plano([&](const TCasoMes& caso) {
        return DemoLogVazio::Escreve(Ano2018::Cria(g, caso, QStringLiteral("2018"), pasta + QLatin1Char('/')), caso).first;
    });
}

// The package holds the 45 files, every file but the six above with
// records of May, the procurement files among them; the log is empty.
TEST_F(DemoPacoteMaio2018, TheWholePackageOfMayHoldsItsRecords)
{
    TdmGera2018 dm;
    ASSERT_TRUE(EscolhasDemo::Corre(g, dm, Perfil2018(), TdmGera2018::tAM, saida.path()))
        << (dialogos.Calls().empty() ? std::string() : dialogos.Calls().back().text.toStdString());
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGera2018::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(QFileInfo(r.pacote).absoluteFilePath(),
              QFileInfo(saida.path() + QStringLiteral("/ACOMP_MENS/AM_01338_02_05_2018.ZIP")).absoluteFilePath());
    EXPECT_FALSE(r.travaGravada);
    EXPECT_EQ(r.mensagem, QStringLiteral("Arquivos Gerados com Sucesso!"));
    // No movement lock; the purchases lock on every client base.
    EXPECT_EQ(Linhas_Cadcli(QStringLiteral(" WHERE BLOQUEIO IS NOT NULL")), 0);
    EXPECT_EQ(Linhas_Cadcli(QStringLiteral(" WHERE BLOQUEIOC IS NULL")), 0);

    EscolhasDemo::Arquivos_Conferidos(r.pacote, Perfil2018(), TdmGera2018::tAM, 45, kSemRegistros);
    // Its bank, cash and revenue files agree.
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    EXPECT_EQ(ConciliacaoAM::Diferencas(*conteudo, kLayout2018), QStringList());
    // Its payments, commitments, consortium and payables are one set of books with them.
    // Left out: the bank's other entries (kind 99) also hold the guarantees deposited, which this layout sends under
    // the same kind as the payments' returns (Extras below reads them with EXT's credits); May's small expenses are an
    // advance paid by order from a bank account, which the payments file carries (the cash pays no order).
    using ConciliacaoAM::Livro;
    const std::set<Livro> kLivrosPendentes{Livro::Estornos};
    const QStringList livros = ConciliacaoAM::Livros(*conteudo, {.ano = 2018, .mes = 5, .sem = kLivrosPendentes}, kLayout2018);
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    // Each commitment paid from its own source's money, each other entry explained, each CPF and CNPJ valid.
    const QStringList fontes = ConciliacaoAM::Fontes(ExercicioTresDigitos::Pagamentos_Por_Ordem(*conteudo), ExercicioTresDigitos::kFontes);
    EXPECT_TRUE(fontes.isEmpty()) << fontes.join(QLatin1Char('\n')).toStdString();
    const QStringList extras = ConciliacaoAM::Extras(*conteudo, kLayout2018, ExercicioTresDigitos::kExtras);
    EXPECT_TRUE(extras.isEmpty()) << extras.join(QLatin1Char('\n')).toStdString();
    // Each tax collected split among its sources as the budget splits it, each commitment of education's or
    // health's money in its function, no payment authorised by the internal controller.
    const QStringList regras = ExercicioTresDigitos::Regras_Do_Orcamento(*conteudo, kLayout2018.rec11Valor);
    EXPECT_TRUE(regras.isEmpty()) << regras.join(QLatin1Char('\n')).toStdString();
    const QStringList documentos = ConciliacaoAM::Documentos(*conteudo, ExercicioTresDigitos::Documentos({{"CONTRATOS", "10", 27, 25}, {"REGADESAO", "10", 18, 16}}));
    EXPECT_TRUE(documentos.isEmpty()) << documentos.join(QLatin1Char('\n')).toStdString();
    // Its commitments, changes, contracts and procurements are of the planning package's units and actions, its
    // commitments within their lines' appropriations, and its budget balances by source.
    const std::map<QString, QByteArray> plano = Plano(g, saida.path());
    const QStringList planejamento = ConciliacaoAM::Planejamento(*conteudo, plano, ConciliacaoAM::Com_Empenhos(ConciliacaoAM::Dotacoes_Numeradas(), 3, 4));
    EXPECT_TRUE(planejamento.isEmpty()) << planejamento.join(QLatin1Char('\n')).toStdString();
}

// May's persons go once each: the demo's register holds one CPF in two
// supplier rows registered in May, and a CNPJ in a row new in May beside
// an older one changed in May; each document is one line of PESSOA.CSV.
TEST_F(DemoPacoteMaio2018, MaysPersonsGoOncePerDocument)
{
    TdmGera2018 dm;
    ASSERT_TRUE(EscolhasDemo::Corre(g, dm, Perfil2018(), TdmGera2018::tAM, saida.path()));
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGera2018::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    const QByteArrayList linhas = ExecucaoAno::Linhas(conteudo->at(QStringLiteral("PESSOA.CSV")));
    ASSERT_FALSE(linhas.isEmpty());
    QSet<QByteArray> documentos;
    for (const QByteArray& linha : linhas) {
        const QByteArrayList campos = linha.split(';');
        ASSERT_GE(campos.size(), 3) << linha.toStdString();
        EXPECT_FALSE(documentos.contains(campos[1] + ";" + campos[2])) << linha.toStdString();
        documentos.insert(campos[1] + ";" + campos[2]);
    }
}

// The year's commitments of education and health go to the court in their
// month's package: January the infant education's personnel (102, by
// estimate) and the elementary education's services (104, global),
// February the elementary education's and the primary care's services (101
// and 103, global), March the schools' works the FUNDEF court orders pay
// (1090, ordinary, 8.000,00 of source 107); each of its card's unit and
// action of the plan, each line and source within its appropriation.
TEST_F(DemoPacoteMaio2018, TheYearsCommitmentsAreSentInTheirMonthWithinTheirLines)
{
    const std::vector<MesesDoPlano::TMes> meses = {
        {1, {"02001;12;365;0012;2020; ;319011;00;10012018;2;101;350000,00", "02001;12;361;0012;2019; ;339039;00;15012018;3;101;310000,00"}},
        {2, {"02001;12;361;0012;2019; ;339039;00;03022018;3;101;120000,00", "02041;10;301;0010;2031; ;339039;00;14022018;3;102;210000,00"}},
        {3, {"02001;12;361;0012;1019; ;449051;00;20032018;1;107;8000,00"}},
    };
    const std::map<QString, QByteArray> plano = Plano(g, saida.path());
    MesesDoPlano::Confere<TdmGera2018>(g, Perfil2018(), TdmGera2018::tAM, saida.path(), plano, meses,
                                       [&] { dialogos.Clear(); });
}

// March's and April's collections go to the court in their month's package,
// each in the cash book on its day: REC sends the month's revenue and
// deductions (as the 2020 demo's, a year earlier, with the FUNDEF court
// orders' 25.000,00 of 12 March: March 95.400,00 + 25.000,00, none
// deducted; April 2.831.525,87, 543.091,08 deducted), and the bank, cash and
// revenue files agree.
TEST_F(DemoPacoteMaio2018, TheCollectionsBeforeMayAreSentWithTheirCashBook)
{
    MesesDoPlano::Confere_Receitas<TdmGera2018>(g, Perfil2018(), TdmGera2018::tAM, saida.path(), dialogos,
                                                 {{3, QStringLiteral("120400,00"), QStringLiteral("0,00")},
                                                  {4, QStringLiteral("2831525,87"), QStringLiteral("543091,08")}},
                                                 6, kLayout2018);
}

} // namespace DemoPacote2018Test_

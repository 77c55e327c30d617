// The demo database of scripts/demo --ano 2025 (the 2026 demo a year
// earlier, with the rows of schema/demo/2025): the city hall's monthly
// package of May 2025 is whole, clean, named after the municipality, body,
// month and exercise, and moves the movement lock to the month's last day.
#include "generators/2025/Perfil2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/testkit/ConciliacaoAM.h"
#include "generators/common/testkit/ConciliacaoExercicio.h"
#include "generators/2025/tests/DocumentosDoMes.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/RegistrosArquivo.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <gtest/gtest.h>

namespace DemoTest2025_ {

// The demo database with the window as a user leaves it for May's monthly
// package, every file of the package ticked.
struct DemoMaio2025 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2025"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2025, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::optional<TdmGERA2025> dm;

    void SetUp() override
    {
        FixturaDemo::CarregaAnoAntes(inst, QStringLiteral("2025"));
        inst.CriaDM();
        dm.emplace();
        dm->tela = g.tela();
        dm->iniciaForm();
        g.EscolhasDeMaio(Perfil2025(), TdmGERA2025::tAM, saida.path());
        g.chkRemoverArq.estado = true;
        // The city hall as the window's lookup binds it.
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QStringLiteral("02");
        for (const QString& item : Perfil2025().tipos[TdmGERA2025::tAM].itens)
            g.checkTXT.adicionar(item, true);
    }

    bool roda() { return dm->confirmar(1, false, QStringLiteral("PRODUCAO"), QString(), 0); }
    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    static Variant bloqueio() { return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")); }
};

// What a file of the package holds, by the layout's record tables of 2025.
using RegistrosArquivo::Registros;
using RegistrosArquivo::TRegistros;

// The files with records, by what the demo's rows of May give them.
const std::map<QString, TRegistros> kComRegistros{
    // The submission, the city hall with its officers, its consortium's
    // transfers and execution.
    {QStringLiteral("IDE"), {{"", 8}}},
    {QStringLiteral("ORGAO"), {{"10", 10}, {"11", 10}}},
    {QStringLiteral("CONSOR"), {{"10", 5}, {"20", 7}, {"30", 15}}},
    // The revenue forecast, collected, deducted and corrected.
    {QStringLiteral("PAREC"), {{"10", 8}, {"11", 4}}},
    {QStringLiteral("REC"), {{"10", 7}, {"11", 11}}},
    {QStringLiteral("ARC"), {{"20", 7}, {"21", 11}}},
    // The contracts of May with items and representatives (no allocations,
    // no inspectors in 2025), an amendment and an apostille.
    {QStringLiteral("CONTRATOS"), {{"10", 37}, {"11", 11}, {"13", 6}, {"20", 21}, {"30", 17}}},
    {QStringLiteral("CONV"), {{"10", 11}, {"11", 6}, {"20", 11}, {"21", 4}}},
    {QStringLiteral("CTB"), {{"10", 14}, {"20", 7}, {"21", 13}, {"22", 9}}},
    {QStringLiteral("CONCIBANC"), {{"10", 5}, {"11", 9}}},
    {QStringLiteral("CAIXA"), {{"10", 4}, {"11", 4}, {"12", 10}}},
    // The commitment of May (35 fields in 2025), its annulment, the payable
    // of 2024 cancelled, liquidations and their annulment.
    {QStringLiteral("EMP"), {{"10", 35}, {"11", 6}, {"12", 5}}},
    {QStringLiteral("ANL"), {{"10", 10}, {"11", 7}}},
    {QStringLiteral("RSP"), {{"20", 18}, {"21", 6}}},
    {QStringLiteral("LQD"), {{"10", 11}, {"11", 5}}},
    {QStringLiteral("ALQ"), {{"10", 13}, {"11", 5}}},
    // The INSS withheld (payment without the creditor's foreign name), the
    // payment of April annulled, the payment of May and its annulment.
    {QStringLiteral("EXT"), {{"10", 7}, {"20", 11}, {"30", 12}, {"31", 9}}},
    {QStringLiteral("AEX"), {{"10", 9}}},
    {QStringLiteral("OPS"), {{"10", 8}, {"11", 17}, {"12", 9}, {"13", 5}}},
    {QStringLiteral("AOP"), {{"10", 9}, {"11", 16}, {"12", 9}}},
    // The fuel station's NF-e, the car and its fuel.
    {QStringLiteral("NTF"), {{"10", 21}, {"20", 12}}},
    {QStringLiteral("CVC"), {{"10", 17}, {"20", 13}}},
    // The complementary LRF data (guarantees before the measures) and the
    // month's publication (no link in 2025), the disbursement schedule.
    {QStringLiteral("DCLRF"), {{"10", 21}, {"30", 6}}},
    {QStringLiteral("CRONEM"), {{"10", 5}}},
    // The agreement granted in May and amended, no instalment transferred
    // (the books pay none); the consideration on the bank accounts.
    {QStringLiteral("CONGE"), {{"10", 21}, {"20", 11}}},
    {QStringLiteral("CONSID"), {{"10", 5}}},
};

// CONGE 30 has no instrument type in 2025: its transfer's day and amount
// are a field earlier than 2026's.
const ConciliacaoAM::TCamposRepasses kRepasses{.conge30Data = 6, .conge30Valor = 8};

// The files that rightly hold only "99;" in May.
const QStringList kVazios{
    // The laws and the decree of the demo are April's (see below).
    QStringLiteral("LAO"), QStringLiteral("AOC"),
    // Always the empty-file record.
    QStringLiteral("CUTE"), QStringLiteral("OBELAC"), QStringLiteral("AOB"), QStringLiteral("TCE"),
    // December's: the payables inscribed, the goals achieved (no demo row of
    // the plan's execution), the credit operations and the actuarial projection.
    QStringLiteral("IDERP"), QStringLiteral("METAREAL"), QStringLiteral("PROC"), QStringLiteral("PARPPS"),
    // The pension statement is the pension fund's, not the city hall's.
    QStringLiteral("DIPR"),
};

TEST_F(DemoMaio2025, MonthlyPackageIsWholeCleanAndLocks)
{
    ASSERT_TRUE(bloqueio().isNull());
    const QStringList itens = Perfil2025().tipos[TdmGERA2025::tAM].itens;
    ASSERT_EQ(itens.size(), 37);
    ASSERT_EQ(int(kComRegistros.size() + kVazios.size()), 37);
    ASSERT_TRUE(roda()) << mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
    EXPECT_EQ(dm->ArqZIP, QStringLiteral("AM_01338_02_05_2025"));
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2025::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(QFileInfo(r.pacote).absoluteFilePath(),
              QFileInfo(saida.path() + QStringLiteral("/ACOMP_MENS/AM_01338_02_05_2025.zip")).absoluteFilePath());
    // Clean: the lock moves to the last day of May, and the user is told so.
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(bloqueio().toDate(), QDate(2025, 5, 31));
    EXPECT_EQ(mensagens(),
              QStringList{QStringLiteral("Arquivos Gerados com Sucesso!\rAs movimentações retroativas dos Módulos "
                                         "Contas e Compras até a data '31/05/2025' serão bloqueadas.\rEsse bloqueio "
                                         "pode ser alterado em: Módulo Contas > Parâmetros > Sistema > Informações "
                                         "da Entidade.")});

    // Every file of the package, each once; the loose files gone with it.
    QStringList nomes;
    for (const QString& item : itens) {
        const QString codigo = TTituloLayout(item).CodigoArquivo();
        nomes << codigo + QStringLiteral(".CSV");
        EXPECT_FALSE(QFileInfo::exists(dm->PathCSV + codigo + QStringLiteral(".CSV"))) << codigo.toStdString();
    }
    nomes.sort();
    EXPECT_EQ(ZipLido::Nomes(r.pacote), nomes);
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    for (const auto& [nome, bytes] : *conteudo) {
        const QString codigo = nome.chopped(4);
        SCOPED_TRACE(codigo.toStdString());
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        if (kVazios.contains(codigo)) {
            EXPECT_EQ(bytes, QByteArray("99;\r\n"));
            continue;
        }
        ASSERT_TRUE(kComRegistros.count(codigo));
        EXPECT_EQ(Registros(bytes, codigo == QLatin1String("IDE")), kComRegistros.at(codigo)) << bytes.toStdString();
    }
    // The bank accounts, the cash, the reconciliation and the revenue add up.
    const QStringList diferencas = ConciliacaoAM::Diferencas(*conteudo);
    EXPECT_TRUE(diferencas.isEmpty()) << diferencas.join(QLatin1Char('\n')).toStdString();
    // Its payments, commitments, consortium and payables are one set of books with them.
    const QStringList livros = ConciliacaoAM::Livros(*conteudo, {.ano = 2025, .mes = 5, .sem = {}});
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    // Its commitments, contracts and credits are of the planning package's units, actions and appropriations, its
    // commitments within their lines' appropriations, its budget balances by source, and every action of the budget is
    // the plan's with its appropriations as the first year's resources.
    for (const QString& item : Perfil2025().tipos[TdmGERA2025::tIP].itens)
        g.checkTXT.adicionar(item, true);
    std::map<QString, QByteArray> plano;
    for (const char* codigo : {"UOC", "AMP", "DSP", "REC", "MTBIARREC", "MTFIS"}) {
        ASSERT_TRUE(dm->Escrever_Arquivo(TdmGERA2025::tIP, QString::fromLatin1(codigo))) << codigo;
        plano[QString::fromLatin1(codigo) + QStringLiteral(".CSV")] = FixturaDemo::Arquivo(dm->PathCSV, codigo);
    }
    const QStringList planejamento = ConciliacaoAM::Planejamento(
        *conteudo, plano, ConciliacaoAM::Com_Acoes_Do_Orcamento(ConciliacaoAM::Com_Empenhos(ConciliacaoAM::Dotacoes_Sem_Licitacoes(), 3, 5), 12));
    EXPECT_TRUE(planejamento.isEmpty()) << planejamento.join(QLatin1Char('\n')).toStdString();
    // Each commitment is paid from its own source, every other entry of the banks is an extra-budget receipt or a
    // return, every transfer of an agreement a payment, the revenue targets and the fiscal targets are the budget's,
    // and every CPF and CNPJ has its digits.
    for (const QStringList& falta : {ConciliacaoAM::Fontes(*conteudo), ConciliacaoAM::Extras(*conteudo),
                                     ConciliacaoAM::Repasses(*conteudo, kRepasses), ConciliacaoAM::Metas(plano, 2025),
                                     ConciliacaoAM::Documentos(*conteudo, DocumentosDoMes2025::Campos()),
                                     ConciliacaoAM::Pagamentos(*conteudo, DocumentosDoMes2025::Pagos()),
                                     ConciliacaoAM::Empenhos(*conteudo, 2025, 5)})
        EXPECT_TRUE(falta.isEmpty()) << falta.join(QLatin1Char('\n')).toStdString();
    // Every revenue the month collects is forecast, on its nature and source, by the allocations the year executes
    // and by the budget law, which forecast the same.
    const QStringList previstas = ConciliacaoAM::Receitas_Do_Orcamento(*conteudo, plano);
    EXPECT_TRUE(previstas.isEmpty()) << previstas.join(QLatin1Char('\n')).toStdString();
    const auto arquivo = [&](const char* n) { return conteudo->at(QString::fromLatin1(n) + QStringLiteral(".CSV")); };
    // The municipality, the city hall's CNPJ, its body code and type, May of
    // 2025 and the day of the run.
    EXPECT_EQ(arquivo("IDE"), QByteArray("01338;11222333000181;02;02;2025;05;03062025; ;\r\n"));
    // The software's supplier by the tax number of the demo's GAVRO.INI.
    EXPECT_EQ(arquivo("ORGAO").split('\n').value(0).split(';').value(5), QByteArray("48271539000101"))
        << arquivo("ORGAO").data();
    // The NF-e of May 2025: its key's year and month are those of its issue.
    EXPECT_TRUE(arquivo("NTF").contains(";31250545723174000110550010000044101202505181;18052025;")) << arquivo("NTF").data();
    // A commitment without procurement: field 29 is "99" in 2025.
    EXPECT_EQ(arquivo("EMP").split('\n').value(0).split(';').value(28), QByteArray("99"));
    // The three contracts of May, each with its items and representative, then
    // the amendment and the apostille of the month.
    QByteArrayList tipos;
    for (const QByteArray& linha : arquivo("CONTRATOS").split('\n'))
        if (!linha.isEmpty())
            tipos << linha.left(2);
    EXPECT_EQ(tipos, (QByteArrayList{"10", "11", "13", "10", "11", "13", "10", "11", "13", "20", "30"}));
}

// April's law and decree give LAO and AOC their records; each asks for its
// PDF, so the package is made with warnings and moves no lock.
TEST_F(DemoMaio2025, LawsOfAprilAskForTheirPdfsAndSetNoLock)
{
    g.comboMES.selecionar(3);
    g.checkTXT = {};
    for (const QString& item : Perfil2025().tipos[TdmGERA2025::tAM].itens) {
        const QString codigo = TTituloLayout(item).CodigoArquivo();
        g.checkTXT.adicionar(item, codigo == QLatin1String("LAO") || codigo == QLatin1String("AOC"));
    }
    ASSERT_TRUE(roda());
    const QByteArrayList linhas = ExecucaoAno::Texto_Log(*dm).split('\n');
    ASSERT_GT(linhas.size(), 1);
    for (const QByteArray& l : linhas.mid(0, linhas.size() - 1))
        EXPECT_TRUE(l.startsWith("ADVERTENCIA") && l.contains(" | AVISO - MÓDULO LEGISLAÇÃO DE CARÁTER FINANCEIRO | "))
            << l.toStdString();
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2025::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(r.mensagem, QStringLiteral("Concluído com Sucesso, porem, existem Arquivos Gerados com Advertências!"));
    EXPECT_FALSE(r.travaGravada);
    EXPECT_TRUE(bloqueio().isNull());
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    EXPECT_TRUE(conteudo->at(QStringLiteral("LAO.CSV")).startsWith("10;02;"));
    EXPECT_TRUE(conteudo->at(QStringLiteral("AOC.CSV")).startsWith("10;02;"));
}

} // namespace DemoTest2025_

namespace DemoTest2025_ {

// January to April of 2025 as the window runs each with every file ticked:
// the cash bulletin lets each through (the banks and the cash open on 1
// January), its package is made with no error and its books reconcile as
// May's do, its complementary LRF data and publications are the month's.
// January sends the consortium's apportionment (3/2025) as contracted from
// dispensation 1/2025, with the dispensation's item.
struct MesAnterior2025 {
    int mes;
    // CONTRATOS.CSV as the month sends it; empty: not compared.
    QByteArray contratos;
};

class DemoMesesAnteriores2025 : public DemoMaio2025, public ::testing::WithParamInterface<MesAnterior2025> {};

TEST_P(DemoMesesAnteriores2025, EachMonthIsAPackageThatReconciles)
{
    const MesAnterior2025& c = GetParam();
    g.comboMES.selecionar(c.mes - 1);
    ASSERT_TRUE(roda()) << mensagens().join(QLatin1Char('\n')).toStdString();
    const QByteArray log = ExecucaoAno::Texto_Log(*dm);
    EXPECT_FALSE(log.startsWith("ERRO") || log.contains("\nERRO")) << log.toStdString();
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2025::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado) << r.mensagem.toStdString();
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    for (const QStringList& falta :
         {ConciliacaoAM::Diferencas(*conteudo), ConciliacaoAM::Livros(*conteudo, {.ano = 2025, .mes = c.mes, .sem = {}}),
          ConciliacaoAM::Fontes(*conteudo), ConciliacaoAM::Extras(*conteudo), ConciliacaoAM::Repasses(*conteudo, kRepasses),
          ConciliacaoAM::Documentos(*conteudo, DocumentosDoMes2025::Campos()),
          ConciliacaoAM::Pagamentos(*conteudo, DocumentosDoMes2025::Pagos()), ConciliacaoAM::Empenhos(*conteudo, 2025, c.mes)})
        EXPECT_TRUE(falta.isEmpty()) << falta.join(QLatin1Char('\n')).toStdString();
    if (!c.contratos.isEmpty())
        EXPECT_EQ(conteudo->at(QStringLiteral("CONTRATOS.CSV")), c.contratos);
}

// January's contract as 2026's a year earlier (origin 03 of unit 02001,
// dispensation 1/2025 of kind 1, nature 3; the dispensation's item without
// lot, 12 parts of 4.000,00); this layout has no allocation record, and its
// record 13 no foreign names.
const QByteArray kContratosJaneiro2025 =
    "10;1;20250003;02;04001;3;2025;05012025;03; ;02001;1;2025;1;3;"
    "RATEIO DAS DESPESAS DO CONSORCIO INTERMUNICIPAL DE SAUDE DO VALE - 2025;05012025;2;31122025;48000,00; ;"
    "EM DOZE PARCELAS MENSAIS;2; ; ; ; ; ; ;2;12;Multa Rescisoria;Multa Inadimplencia;1;83516207426;07012025;"
    "DIARIO OFICIAL DO MUNICIPIO;\r\n"
    "11;20250003; ;003001001; ; ; ; ; ;12,0000;4000,0000;\r\n"
    "13;20250003;2;06990590000123;1;47291365864;\r\n";

INSTANTIATE_TEST_SUITE_P(Demo, DemoMesesAnteriores2025,
                         ::testing::Values(MesAnterior2025{1, kContratosJaneiro2025}, MesAnterior2025{2, {}},
                                           MesAnterior2025{3, {}}, MesAnterior2025{4, {}}),
                         [](const auto& i) { return "Mes" + std::to_string(i.param.mes); });

} // namespace DemoTest2025_

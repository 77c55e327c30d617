// The demo database of scripts/demo: the city hall's monthly package of May
// 2026 with the files built so far is clean, packaged and locked, as a new
// user sees it on the first run.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "core/testkit/FixturaDemo.h"
#include "generators/common/tests/TelaGravador.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/testkit/ConciliacaoAM.h"
#include "generators/common/testkit/ConciliacaoExercicio.h"
#include "generators/2026/tests/DocumentosDoMes.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"
#include "platform/testkit/ZipLido.h"
#include "platform/zip/TPacoteZip.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <gtest/gtest.h>

namespace DemoTest2026_ {

// Every file of the monthly package: each is clean on the demo.
const QStringList kArquivos{QStringLiteral("IDE"), QStringLiteral("ORGAO"), QStringLiteral("CONSOR"), QStringLiteral("PAREC"), QStringLiteral("REC"), QStringLiteral("ARC"), QStringLiteral("LAO"), QStringLiteral("AOC"), QStringLiteral("CONTRATOS"), QStringLiteral("CONCIBANC"), QStringLiteral("CAIXA"), QStringLiteral("CUTE"), QStringLiteral("CTB"), QStringLiteral("CONV"), QStringLiteral("EMP"), QStringLiteral("ANL"), QStringLiteral("RSP"), QStringLiteral("IDERP"), QStringLiteral("LQD"), QStringLiteral("ALQ"), QStringLiteral("OBELAC"), QStringLiteral("AOB"), QStringLiteral("OPS"), QStringLiteral("AOP"), QStringLiteral("PROC"), QStringLiteral("PARPPS"), QStringLiteral("DCLRF"), QStringLiteral("CRONEM"), QStringLiteral("METAREAL"), QStringLiteral("CONGE"), QStringLiteral("TCE"), QStringLiteral("DIPR"), QStringLiteral("CONSID"), QStringLiteral("EXT"), QStringLiteral("AEX"), QStringLiteral("NTF"), QStringLiteral("CVC")};

// The demo database with the window as a user leaves it for May's monthly
// package, the given files ticked.
class DemoMaio : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixturaDemo::Carrega(inst);
        inst.CriaDM();
        m_dm.emplace();
        TdmGERA2026& dm = *m_dm;
        dm.tela = g.tela();
        dm.iniciaForm();
        g.EscolhasDeMaio(Perfil2026(), TdmGERA2026::tAM, saida.path());
        g.chkRemoverArq.estado = true;
        // The entity as the window's lookup binds it.
        dm.CodigoSicom = QStringLiteral("02");
        dm.tipoOrgao = QStringLiteral("02");
    }

    void Marcar(const QStringList& arquivos)
    {
        for (const QString& item : Perfil2026().tipos[TdmGERA2026::tAM].itens)
            g.checkTXT.adicionar(item, arquivos.contains(TTituloLayout(item).CodigoArquivo()));
    }

    // The log rows as "file | caption | advice", errors apart from warnings.
    void LerLog(QStringList& erros, QStringList& avisos)
    {
        TdmGERA2026& dm = *m_dm;
        for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next()) {
            const QString linha = dm.CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString().trimmed()
                                  + QStringLiteral(" | ")
                                  + dm.CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString().trimmed()
                                  + QStringLiteral(" | ")
                                  + dm.CdsLog.FieldByName(QStringLiteral("RESOLVER")).AsString().trimmed();
            (dm.CdsLog.FieldByName(QStringLiteral("STATUS")).AsString().trimmed() == QStringLiteral("ERRO") ? erros
                                                                                                             : avisos)
                << linha;
        }
    }

    // No error and no warning in the log (its rows shown otherwise).
    void ConfereLogVazio()
    {
        QStringList erros, avisos;
        LerLog(erros, avisos);
        EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(avisos.isEmpty()) << avisos.join(QLatin1Char('\n')).toStdString();
    }

    // The procurement package of submission `remessa` as the window runs it
    // with every file ticked, the entity's responsible body and unit (as the
    // window's lookup binds them) and the documents' address: the run and
    // its clean log, then the packages.
    TPosExecucao::TResultado Edital(const QString& remessa)
    {
        TdmGERA2026& dm = *m_dm;
        g.comboTIPO.selecionar(TdmGERA2026::tEDITAL);
        g.checkTXT = {};
        for (const QString& item : Perfil2026().tipos[TdmGERA2026::tEDITAL].itens)
            g.checkTXT.adicionar(item, true);
        dm.nroSeqRemessaMes = remessa;
        dm.CodOrgao_Resplic = QStringLiteral("02");
        dm.CodUnid_Resplic = QStringLiteral("02001");
        dm.linkEdital = QStringLiteral("https://valedasacacias.mg.gov.br/licitacoes");
        const bool ok = dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO"));
        QStringList mensagens;
        for (const auto& m : dialogos.Calls())
            mensagens << m.text;
        EXPECT_TRUE(ok) << mensagens.join(QLatin1Char('\n')).toStdString();
        ConfereLogVazio();
        const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGERA2026::tEDITAL, remessa).Executar();
        conteudo = ZipLido::Conteudo(dm.PathCSV + dm.ArqZIP + QStringLiteral(".zip"));
        return r;
    }

    QByteArray Arquivo(const char* nome) const
    {
        const QString n = QString::fromLatin1(nome) + QStringLiteral(".CSV");
        return conteudo && conteudo->count(n) ? conteudo->at(n) : QByteArray();
    }

    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    // Made once the suite's data module is up.
    std::optional<TdmGERA2026> m_dm;
    std::optional<std::map<QString, QByteArray>> conteudo;
};

TEST_F(DemoMaio, MonthlyPackageIsCleanAndLocks)
{
    ASSERT_EQ(kArquivos.size(), Perfil2026().tipos[TdmGERA2026::tAM].itens.size());
    Marcar(kArquivos);
    TdmGERA2026& dm = *m_dm;
    ASSERT_TRUE(dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")));
    ConfereLogVazio();
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGERA2026::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    QStringList nomes;
    for (const QString& a : kArquivos)
        nomes << a + QStringLiteral(".CSV");
    nomes.sort();
    EXPECT_EQ(ZipLido::Nomes(dm.PathCSV + dm.ArqZIP + QStringLiteral(".zip")), nomes);
    conteudo = ZipLido::Conteudo(dm.PathCSV + dm.ArqZIP + QStringLiteral(".zip"));
    ASSERT_TRUE(conteudo.has_value());
    // The bank accounts, the cash, the reconciliation and the revenue add up.
    const QStringList diferencas = ConciliacaoAM::Diferencas(*conteudo);
    EXPECT_TRUE(diferencas.isEmpty()) << diferencas.join(QLatin1Char('\n')).toStdString();
    // Its payments, commitments, consortium and payables are one set of books with them.
    const QStringList livros = ConciliacaoAM::Livros(*conteudo, {.ano = 2026, .mes = 5, .sem = {}});
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    // Its commitments, contracts and credits are of the planning package's units, actions and appropriations, its
    // commitments within their lines' appropriations, its budget balances by source, and every action of the budget is
    // the plan's with its appropriations as the first year's resources.
    for (const QString& item : Perfil2026().tipos[TdmGERA2026::tIP].itens)
        g.checkTXT.adicionar(item, true);
    std::map<QString, QByteArray> plano;
    for (const char* codigo : {"UOC", "AMP", "DSP", "REC", "MTBIARREC", "MTFIS"}) {
        ASSERT_TRUE(dm.Escrever_Arquivo(TdmGERA2026::tIP, QString::fromLatin1(codigo))) << codigo;
        plano[QString::fromLatin1(codigo) + QStringLiteral(".CSV")] = FixturaDemo::Arquivo(dm.PathCSV, codigo);
    }
    const QStringList planejamento = ConciliacaoAM::Planejamento(
        *conteudo, plano, ConciliacaoAM::Com_Acoes_Do_Orcamento(ConciliacaoAM::Com_Empenhos(ConciliacaoAM::Dotacoes_Sem_Licitacoes(), 3, 5), 12));
    EXPECT_TRUE(planejamento.isEmpty()) << planejamento.join(QLatin1Char('\n')).toStdString();
    // Each commitment is paid from its own source, every other entry of the banks is an extra-budget receipt or a
    // return, every transfer of an agreement a payment, the revenue targets and the fiscal targets are the budget's,
    // and every CPF and CNPJ has its digits.
    for (const QStringList& falta : {ConciliacaoAM::Fontes(*conteudo), ConciliacaoAM::Extras(*conteudo),
                                     ConciliacaoAM::Repasses(*conteudo), ConciliacaoAM::Metas(plano, 2026),
                                     ConciliacaoAM::Documentos(*conteudo, DocumentosDoMes2026::Campos()),
                                     ConciliacaoAM::Pagamentos(*conteudo, DocumentosDoMes2026::Pagos()),
                                     ConciliacaoAM::Empenhos(*conteudo, 2026, 5)})
        EXPECT_TRUE(falta.isEmpty()) << falta.join(QLatin1Char('\n')).toStdString();
    // Every revenue the month collects is forecast, on its nature and source, by the allocations the year executes
    // and by the budget law, which forecast the same.
    const QStringList previstas = ConciliacaoAM::Receitas_Do_Orcamento(*conteudo, plano);
    EXPECT_TRUE(previstas.isEmpty()) << previstas.join(QLatin1Char('\n')).toStdString();
    const auto arquivo = [&](const char* nome) { return Arquivo(nome); };
    // The budget's laws and decree are April's.
    EXPECT_EQ(arquivo("LAO"), QByteArray("99;\r\n"));
    EXPECT_EQ(arquivo("AOC"), QByteArray("99;\r\n"));
    // The contracts file carries the demo's contracts of May (the cleaning
    // services and the two works) with their details, the terms of May and
    // each contract's person in charge.
    const QByteArray contratos = arquivo("CONTRATOS");
    QByteArrayList tipos;
    for (const QByteArray& linha : contratos.split('\n'))
        if (!linha.isEmpty())
            tipos << linha.left(3);
    EXPECT_EQ(tipos, (QByteArrayList{"10;", "11;", "12;", "13;", "10;", "11;", "12;", "13;", "10;", "11;", "12;", "13;",
                                     "20;", "30;", "50;", "50;", "50;"}))
        << contratos.toStdString();
    // Every contractor is a company (its CNPJ, kind 2) signed for by its legal
    // representative, a natural person (the CPF, kind 1).
    QByteArrayList partes;
    for (const QByteArray& linha : contratos.split('\n'))
        if (linha.startsWith("13;"))
            partes << linha.trimmed().split(';').mid(2).join(';');
    EXPECT_EQ(partes, (QByteArrayList{"2;22333444000181; ;1;12345678909; ;", "2;46813579000102; ;1;74185296355; ;",
                                      "2;57924680000157; ;1;25814736909; ;"}))
        << contratos.toStdString();
    // The month's revenue: the property tax collected (no FUNDEB deduction: it
    // is none of the fund's bases) and partly reversed, the FPM's first ten
    // days with its FUNDEB fifth, both of the ordinary resources, and the
    // fund's return on its own source.
    EXPECT_EQ(arquivo("REC"), QByteArray("10;1;02;1;95;17115111;9000,00;\r\n"
                                         "11;1;1500000;0000; ; ; ; ; ; ;9000,00;\r\n"
                                         "10;2;02;2; ;11125001;13500,00;\r\n"
                                         "11;2;1500000;0000; ; ; ; ; ; ;13500,00;\r\n"
                                         "10;3;02;2; ;17115111;45000,00;\r\n"
                                         "11;3;1500000;0000; ; ; ; ; ; ;45000,00;\r\n"
                                         "10;4;02;2; ;17515001;6000,00;\r\n"
                                         "11;4;1540000;0000; ; ; ; ; ; ;6000,00;\r\n"));
    EXPECT_EQ(arquivo("ARC"), QByteArray("20;02;1;2; ;11125001;350,00;\r\n"
                                         "21;1;1500000;0000; ; ; ; ; ; ;350,00;\r\n"));
    // The organ file names the software's supplier by the tax number of the
    // demo's GAVRO.INI.
    EXPECT_EQ(arquivo("ORGAO").split('\n').value(0).split(';').value(5), QByteArray("48271539000101"))
        << arquivo("ORGAO").constData();
    // The demo's accounts give the reconciliation and the cash a record each.
    for (const char* a : {"CONCIBANC", "CAIXA"})
        EXPECT_TRUE(arquivo(a).startsWith("10;02;")) << a;
    EXPECT_EQ(arquivo("CUTE"), QByteArray("99;\r\n"));
    // The bank accounts: the movement account opened in May, the accounts'
    // balances, the month's movements and the revenue's detail.
    QByteArrayList registrosCTB;
    for (const QByteArray& linha : arquivo("CTB").split('\n'))
        if (!linha.isEmpty() && !registrosCTB.contains(linha.left(3)))
            registrosCTB << linha.left(3);
    EXPECT_EQ(registrosCTB, (QByteArrayList{"10;", "20;", "21;", "22;"})) << arquivo("CTB").toStdString();
    EXPECT_TRUE(arquivo("CTB").startsWith("10;1;02;001;3021;7;45210;8;01; ;PREFEITURA - MOVIMENTO;2; ; ;\r\n"));
    // The demo's agreement of May and its amendment, not the empty file.
    EXPECT_TRUE(arquivo("CONV").startsWith("10;2026001;02;000015/2026;08052026;")) << arquivo("CONV").constData();
    EXPECT_TRUE(arquivo("CONV").contains("\r\n20;02;000015/2026;08052026;01;1;")) << arquivo("CONV").constData();
    // The 2025 commitment carried over and cancelled in part in May, with its source: the service's balance not
    // executed (a payable of November cannot have prescribed).
    EXPECT_EQ(arquivo("RSP"), QByteArray("20;1;02;02001;02001;310;2025;12112025;2;1;22052026; ;500,00; ; ;"
                                         "SERVICO CONCLUIDO POR VALOR MENOR: CANCELAMENTO DO SALDO NAO EXECUTADO DE "
                                         "RESTOS A PAGAR;"
                                         "DECRETO 45/2026;21052026;\r\n"
                                         "21;1;1500000;1001; ;500,00;\r\n"));
    // The inscription of payables is December's: May has the empty-file record.
    EXPECT_EQ(arquivo("IDERP"), QByteArray("99;\r\n"));
    // Commitment 95 of April liquidated in May, part of it annulled, 139 of April with its invoice, the consortium's
    // apportionment 101 of May and 120 of May, paid; no other write-off.
    EXPECT_EQ(arquivo("LQD"), QByteArray("10;26000009500001;02;02001;1;95;08042026;12052026;1;1500,00;11144477735;\r\n"
                                         "11;26000009500001;1500000;1001;1500,00;\r\n"
                                         "10;26000013900001;02;02001;1;139;14042026;20052026;1;1250,00;11144477735;\r\n"
                                         "11;26000013900001;1500000;1001;1250,00;\r\n"
                                         "10;26000010100001;02;04001;1;101;06052026;20052026;1;4000,00;11144477735;\r\n"
                                         "11;26000010100001;1500000;1002;4000,00;\r\n"
                                         "10;26000012000001;02;02001;1;120;14052026;18052026;1;3000,00;11144477735;\r\n"
                                         "11;26000012000001;1500000;1001;3000,00;\r\n"));
    EXPECT_EQ(arquivo("ALQ"), QByteArray("10;00013610000002;02;02001;95;08042026;12052026;1;26052026;2;1;"
                                         "ANULACAO PARCIAL DA LIQUIDACAO;300,00;\r\n"
                                         "11;00013610000002;1500000;1001;300,00;\r\n"));
    EXPECT_EQ(arquivo("OBELAC"), QByteArray("99;\r\n"));
    EXPECT_EQ(arquivo("AOB"), QByteArray("99;\r\n"));
    // May's apportionment paid to the consortium from the collection account,
    // the payment of commitment 120: 1.500,00 gross, its cheque of 1.425,00
    // and the 75,00 withheld; and the part of it annulled.
    EXPECT_EQ(arquivo("OPS"),
              QByteArray("10;02;04001;1011;20052026;4000,00;RATEIO DE MAIO/2026 DO CONSORCIO DE SAUDE;11144477735;\r\n"
                         "11;1;04001;1011;20052026;1;101;06052026;1;20052026;1500000;1002;4000,00;2;06990590000123; ; ; ;"
                         "\r\n"
                         "12;1;01;000401;1281;1500000; ;20052026;4000,00;\r\n"
                         "10;02;02001;1381;22052026;1500,00;PAGAMENTO DA NOTA FISCAL 4471 - MATERIAL DE EXPEDIENTE;"
                         "11144477735;\r\n"
                         "11;2;02001;1381;22052026;1;120;14052026;1;18052026;1500000;1001;1500,00;2;27865757000102; ; ; ;\r\n"
                         "12;2;01;000381;1001;1500000; ;22052026;1425,00;\r\n"
                         "13;2;0001; ;75,00;\r\n"));
    EXPECT_EQ(arquivo("AOP"),
              QByteArray("10;02;02001;1381;22052026;1382;28052026;DEVOLU\xC7\xC3O DE MATERIAL COM DEFEITO;100,00;\r\n"
                         "11;1;02;02001;1381;22052026;1382;28052026;1;120;14052026;1;18052026;1500000;1001;100,00;\r\n"
                         "12;1;01;000381;1001;1500000; ;22052026;100,00;\r\n"));
    // The LRF and planning files: outside December only the complementary
    // data, the month's publication and the disbursement schedule go.
    for (const char* a : {"PROC", "PARPPS", "METAREAL"})
        EXPECT_EQ(arquivo(a), QByteArray("99;\r\n")) << a;
    EXPECT_EQ(arquivo("DCLRF"),
              QByteArray("10;02;NENHUMA MEDIDA CORRETIVA NECESSARIA NO PERIODO;0,00;0,00;0,00;0,00;"
                         "0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00; ;\r\n"
                         "30;1;29052026;DIARIO OFICIAL DO MUNICIPIO;2;2026;"
                         "https://valedasacacias.mg.gov.br/transparencia/rreo-2-2026;\r\n"));
    // A twelfth of the budget per unit and group: the administration's
    // personnel (960.000,00), material and services (180.000,00 each) and
    // equipment (45.000,00); the health fund's services and consortium
    // (398.000,00) and the agreement's equipment (250.000,00); the teachers'
    // pay of the fund's return (72.000,00).
    EXPECT_EQ(arquivo("CRONEM"),
              QByteArray("10;02;02001;1;80000,00;\r\n10;02;02001;3;30000,00;\r\n10;02;02001;4;3750,00;\r\n"
                         "10;02;04001;3;33166,67;\r\n10;02;04001;4;20833,33;\r\n10;02;05001;1;6000,00;\r\n"));
    // The agreement the city hall grants in May: signed and amended, no
    // instalment transferred (the books pay none); last year's database is
    // missing and goes unmentioned.
    EXPECT_EQ(arquivo("CONGE"),
              QByteArray("10;02;02001;000003/2026;1;APOIO AO ATENDIMENTO EDUCACIONAL ESPECIALIZADO DAS;04052026;05052026;"
                         "52998224725;PREFEITO MUNICIPAL;APOIO AO ATENDIMENTO EDUCACIONAL ESPECIALIZADO DAS CRIANCAS DA "
                         "APAE;04052026;31122026;1; ; ;8;96000,00;0,00;2;17217985000104;\r\n"
                         "20;02;02001;000003/2026;1;04052026;1;AMPLIACAO DO NUMERO DE ATENDIMENTOS;26052026;31122026;"
                         "108000,00;0,00;\r\n"));
    // The consortium of May: the apportionment paid to it (4.000,00, free
    // resources applied in health, 1500000/1002) and its accountability of
    // May, the same money under the same source and use (committed 4.000,00,
    // liquidated and paid 3.650,40).
    EXPECT_EQ(arquivo("CONSOR"), QByteArray("10;02;06990590000123;01; ;\r\n"
                                            "20;02;06990590000123;1500000;1002;4000,00;1;\r\n"
                                            "30;06990590000123;05;10;302;339039;99;1500000;1002;4000,00;0,00;3650,40;0,00;"
                                            "3650,40;0,00;\r\n"));
    // No special audit process; the city hall sends no pension statement; its
    // consideration on the bank accounts of May.
    EXPECT_EQ(arquivo("TCE"), QByteArray("99;\r\n"));
    EXPECT_EQ(arquivo("DIPR"), QByteArray("99;\r\n"));
    EXPECT_EQ(arquivo("CONSID"),
              QByteArray("10;CTB;2026;05;A conta de movimento da prefeitura foi aberta em maio para a folha de pagamento.;\r\n"));
    // The INSS withheld: classified in May, its balance (with the 75,00
    // withheld from order 38), paid by the treasurer; the payment of April
    // annulled.
    EXPECT_EQ(arquivo("EXT"),
              QByteArray("10;1103;02;01;0003;0000;INSS RETIDO;\r\n"
                         "20;02;1103;1500000; ;320,00;C;120,00;155,00;355,00;C;\r\n"
                         "30;1103;1500000;1;1371;02001;20052026;2;29979036000140; ;120,00;"
                         "RECOLHIMENTO DO INSS RETIDO - ABRIL/2026;11144477735;\r\n"
                         "31;1;01;850001;1;1500000; ;20052026;120,00;\r\n"));
    EXPECT_EQ(arquivo("AEX"), QByteArray("10;1103;1500000;1370;02001;15042026;1372;22052026;80,00;\r\n"));
    // The fuel station's NF-e behind the liquidation of May, with its liquidation.
    EXPECT_EQ(arquivo("NTF"),
              QByteArray("10;1;02;4410; ;2;45723174000110; ;0012345670089;1234;VALE DAS ACACIAS;35000000;MG;1;"
                         "31260545723174000110550010000044101202605188; ; ;18052026;17062026;1250,00;0,00;1250,00;\r\n"
                         "20;4410; ;2;45723174000110; ;31260545723174000110550010000044101202605188;18052026;02001;"
                         "14042026;139;20052026;1;\r\n"));
    // The car registered in May and its fuel from stock.
    EXPECT_EQ(arquivo("CVC"),
              QByteArray("10;02;ADM0001;03;04;ARGO DRIVE 1.0;FIAT;ARGO DRIVE 1.0;2026;QWE2R45;9BD358A1NTYA00001;"
                         "01357924680; ;01; ; ; ;01;\r\n"
                         "20;02;ADM0001;1; ; ; ; ;412;01;35,0000;210,00;GASOLINA COMUM;\r\n"));
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")).toDate(), QDate(2026, 5, 31));
}

// A liquidation without its responsible person is an error of LQD: the
// package is still made for the user to look at, but no lock moves.
TEST_F(DemoMaio, RunWithAnErrorSetsNoLock)
{
    DM->Conexao.ExecSQL(QStringLiteral("UPDATE VIEWLIQ SET CODPER = NULL WHERE PKEMP = 1361"));
    Marcar(kArquivos);
    TdmGERA2026& dm = *m_dm;
    ASSERT_TRUE(dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")));
    QStringList erros, avisos;
    LerLog(erros, avisos);
    EXPECT_EQ(erros, QStringList{QStringLiteral("LQD | Responsável pela Liquidação | Informar em: Contas > Despesa > "
                                                "Liquidação > campo \"Responsável pela Liquidação\"")});
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGERA2026::tAM, QStringLiteral("1")).Executar();
    EXPECT_EQ(r.mensagem, QStringLiteral("Existem Arquivos Gerados com Erro!"));
    EXPECT_FALSE(r.travaGravada);
    EXPECT_TRUE(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")).isNull());
}

// May with every file and the loose files kept, then June with only EMP:
// June's package is June's EMP alone, May's files stay out of it, and no
// lock follows a package the court would refuse. Then May again with only
// EMP, to mend it: May's package keeps its other files and takes the new EMP.
TEST_F(DemoMaio, JunePackageHoldsOnlyTheFileOfItsRun)
{
    g.chkRemoverArq.estado = false;
    Marcar(kArquivos);
    TdmGERA2026& dm = *m_dm;
    ASSERT_TRUE(dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")));
    TPosExecucao::TResultado r = TPosExecucao(dm, TdmGERA2026::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    ASSERT_EQ(ZipLido::Nomes(r.pacote).size(), kArquivos.size());
    const QString pacoteMaio = r.pacote;
    const auto maio = ZipLido::Conteudo(pacoteMaio);
    const Variant travaMaio = DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI"));

    dialogos.Clear();
    g.comboMES.inserirItem(QStringLiteral("06 - JUNHO"));
    g.comboMES.selecionar(5);
    g.checkTXT = {};
    Marcar({QStringLiteral("EMP")});
    ASSERT_TRUE(dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")));
    r = TPosExecucao(dm, TdmGERA2026::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado) << r.mensagem.toStdString();
    EXPECT_EQ(r.pacote, dm.PathCSV + QStringLiteral("AM_01338_02_06_2026.zip"));
    const auto junho = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(junho.has_value());
    QFile emp(dm.PathCSV + QStringLiteral("EMP.CSV"));
    ASSERT_TRUE(emp.open(QIODevice::ReadOnly));
    const QByteArray empJunho = emp.readAll();
    EXPECT_EQ(*junho, (std::map<QString, QByteArray>{{QStringLiteral("EMP.CSV"), empJunho}}));
    EXPECT_FALSE(r.travaGravada) << r.mensagem.toStdString();
    EXPECT_TRUE(r.mensagem.contains(QStringLiteral("não foi atualizada: esta geração não incluiu todos os arquivos")))
        << r.mensagem.toStdString();
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")), travaMaio);
    // May's package as it was; May's identification still loose beside it.
    EXPECT_EQ(ZipLido::Conteudo(pacoteMaio), maio);
    QFile ide(dm.PathCSV + QStringLiteral("IDE.CSV"));
    ASSERT_TRUE(ide.open(QIODevice::ReadOnly));
    EXPECT_EQ(ide.readAll().split(';').value(5), QByteArray("05"));

    dialogos.Clear();
    g.comboMES.selecionar(4);
    ASSERT_TRUE(dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")));
    r = TPosExecucao(dm, TdmGERA2026::tAM, QStringLiteral("1")).Executar();
    ASSERT_EQ(r.pacote, pacoteMaio);
    EXPECT_EQ(r.mantidos.size(), kArquivos.size() - 1);
    auto esperado = *maio;
    emp.close();
    ASSERT_TRUE(emp.open(QIODevice::ReadOnly));
    esperado[QStringLiteral("EMP.CSV")] = emp.readAll();
    EXPECT_NE(esperado[QStringLiteral("EMP.CSV")], empJunho);
    EXPECT_EQ(ZipLido::Conteudo(pacoteMaio), esperado);
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")), travaMaio);
}

// April's laws and decree give their records; each asks for its PDF, and a
// package with warnings is made but moves no lock.
TEST_F(DemoMaio, LawsOfAprilAskForTheirPdfs)
{
    g.comboMES.selecionar(3);
    Marcar({QStringLiteral("LAO"), QStringLiteral("AOC")});
    TdmGERA2026& dm = *m_dm;
    ASSERT_TRUE(dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")));
    QStringList erros, avisos;
    LerLog(erros, avisos);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(avisos.isEmpty());
    for (const QString& a : avisos)
        EXPECT_TRUE(a.contains(QStringLiteral("AVISO - MÓDULO LEGISLAÇÃO DE CARÁTER FINANCEIRO"))) << a.toStdString();
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGERA2026::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(r.mensagem, QStringLiteral("Concluído com Sucesso, porem, existem Arquivos Gerados com Advertências!"));
    conteudo = ZipLido::Conteudo(dm.PathCSV + dm.ArqZIP + QStringLiteral(".zip"));
    ASSERT_TRUE(conteudo.has_value());
    EXPECT_TRUE(Arquivo("LAO").startsWith("10;")) << Arquivo("LAO").constData();
    EXPECT_TRUE(Arquivo("AOC").startsWith("10;")) << Arquivo("AOC").constData();
    EXPECT_FALSE(r.travaGravada);
    EXPECT_TRUE(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")).isNull());
}

// The planning package's units, programs and actions: the demo's budget
// units and their bodies, and the plan behind its budget rows, all clean.
TEST_F(DemoMaio, PlanUnitsProgramsAndActions)
{
    for (const QString& item : Perfil2026().tipos[TdmGERA2026::tIP].itens)
        g.checkTXT.adicionar(item, true);
    TdmGERA2026& dm = *m_dm;
    dm.CodEntidade = 1;
    dm.PathCSV = saida.path() + QLatin1Char('/');
    dm.Iniciar_Log_Execucao();
    dm.Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("UOC"));
    dm.Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("PRO"));
    dm.Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("AMP"));
    ConfereLogVazio();
    const auto ler = [&](const char* nome) {
        return FixturaDemo::Arquivo(dm.PathCSV, nome);
    };
    // The chamber's unit with its card, body 01 and no fund, first by its code.
    EXPECT_EQ(ler("UOC"), QByteArray("01;01001; ;CAMARA MUNICIPAL;2;\r\n"
                                     "02;020; ;SECRETARIA MUNICIPAL DE ADMINISTRACAO E FINANCAS;1;\r\n"
                                     "02;02001; ;SECRETARIA MUNICIPAL DE ADMINISTRACAO;2;\r\n"
                                     "02;040; ;SECRETARIA MUNICIPAL DE SAUDE;1;\r\n"
                                     "02;04001;01;FUNDO MUNICIPAL DE SAUDE;2;\r\n"
                                     "02;050; ;SECRETARIA MUNICIPAL DE EDUCACAO;1;\r\n"
                                     "02;05001; ;DEPARTAMENTO DE ENSINO FUNDAMENTAL;2;\r\n"));
    // Each programme's resources are its actions' (the first year's the budget's).
    EXPECT_EQ(ler("PRO"), QByteArray("0001;PROCESSO LEGISLATIVO;MANTER AS ATIVIDADES DO PODER LEGISLATIVO MUNICIPAL;"
                                     "42000,00;44100,00;46305,00;48620,25;\r\n"
                                     "0002;GESTAO ADMINISTRATIVA;MANTER E MODERNIZAR OS SERVICOS ADMINISTRATIVOS DO "
                                     "MUNICIPIO;1365000,00;1433250,00;1504912,50;1580158,13;\r\n"
                                     "0010;SAUDE PARA TODOS;AMPLIAR O ACESSO DA POPULACAO A ATENCAO BASICA DE SAUDE;"
                                     "648000,00;680400,00;714420,00;750141,00;\r\n"
                                     "0020;EDUCACAO BASICA;MANTER E VALORIZAR O ENSINO FUNDAMENTAL DA REDE MUNICIPAL;"
                                     "72000,00;75600,00;79380,00;83349,00;\r\n"));
    EXPECT_EQ(ler("AMP"),
              QByteArray("10;2;1001;AQUISICAO DE EQUIPAMENTOS ADMINISTRATIVOS;AQUISICAO DE EQUIPAMENTOS "
                         "ADMINISTRATIVOS;EQUIPAMENTO ADQUIRIDO;UNIDADE;\r\n"
                         "12;02;02001;04;122;0002;1001; ;3,00;3,00;3,00;3,00;45000,00;47250,00;49612,50;52093,13;\r\n"
                         "10;2;2001;MANUTENCAO DA CAMARA MUNICIPAL;MANUTENCAO DA CAMARA MUNICIPAL;CAMARA MANTIDA;"
                         "PERCENTUAL;\r\n"
                         "12;01;01001;01;031;0001;2001; ;100,00;100,00;100,00;100,00;42000,00;44100,00;46305,00;"
                         "48620,25;\r\n"
                         "10;2;2005;MANUTENCAO DA SECRETARIA DE ADMINISTRACAO;MANUTENCAO DA SECRETARIA DE "
                         "ADMINISTRACAO;SECRETARIA MANTIDA;PERCENTUAL;\r\n"
                         "12;02;02001;04;122;0002;2005; ;100,00;100,00;100,00;100,00;180000,00;189000,00;198450,00;"
                         "208372,50;\r\n"
                         "10;2;2010;MANUTENCAO DOS SERVICOS ADMINISTRATIVOS GERAIS;MANUTENCAO DOS SERVICOS "
                         "ADMINISTRATIVOS GERAIS;SERVICOS MANTIDOS;PERCENTUAL;\r\n"
                         "12;02;02001;04;122;0002;2010; ;100,00;100,00;100,00;100,00;1140000,00;1197000,00;1256850,00;"
                         "1319692,50;\r\n"
                         "10;2;2040;ATENCAO BASICA A SAUDE;ATENCAO BASICA A SAUDE;FAMILIAS ATENDIDAS;FAMILIA;\r\n"
                         "12;02;04001;10;301;0010;2040; ;2400,00;2500,00;2600,00;2700,00;648000,00;680400,00;"
                         "714420,00;750141,00;\r\n"
                         "10;2;2050;REMUNERACAO DOS PROFISSIONAIS DA EDUCACAO BASICA - FUNDEB;REMUNERACAO DOS "
                         "PROFISSIONAIS DA EDUCACAO BASICA - FUNDEB;PROFISSIONAL REMUNERADO;PROFISSIONAL;\r\n"
                         "12;02;05001;12;361;0020;2050; ;3,00;3,00;3,00;3,00;72000,00;75600,00;79380,00;83349,00;\r\n"));
}

// The basic registration of the demo: the window proposes its one sequence,
// whose items make a clean items file.
TEST_F(DemoMaio, BasicRegistrationPackageCarriesTheSequencesItems)
{
    TdmGERA2026& dm = *m_dm;
    g.comboTIPO.selecionar(TdmGERA2026::tBASICO);
    g.checkTXT = {};
    for (const QString& item : Perfil2026().tipos[TdmGERA2026::tBASICO].itens)
        g.checkTXT.adicionar(item, true);
    dm.nroSeqRemessaCadBas = dm.getSequencia_Cad_Basico();
    ASSERT_EQ(dm.nroSeqRemessaCadBas, QStringLiteral("1"));
    ASSERT_TRUE(dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")));
    EXPECT_EQ(dm.ArqZIP, QStringLiteral("BASICO_01338_02_2026"));
    QStringList erros, avisos;
    LerLog(erros, avisos);
    EXPECT_TRUE(erros.filter(QRegularExpression(QStringLiteral("^(ITEM|) \\|"))).isEmpty())
        << erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(avisos.filter(QRegularExpression(QStringLiteral("^ITEM \\|"))).isEmpty())
        << avisos.join(QLatin1Char('\n')).toStdString();
    QFile f(dm.PathCSV + QStringLiteral("ITEM.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("10;2;002001001;SERVICOS DE LIMPEZA - Limpeza e conservacao dos predios publicos;999;"
                                      "Alteracao de Cadastro;SERVICO MENSAL;\r\n"
                                      "10;1;186001001;PAPEL SULFITE A4 - Resma com 500 folhas, 75 g/m2;001; ; ;\r\n"));
}

// The pension fund's statement of May: its header, then the April payrolls of
// the city hall (02) and the chamber (01) with their bases, the transfers (the
// chamber's late, with interest), the deduction and the city hall's transfer
// for the financial plan, without a log row.
TEST_F(DemoMaio, PensionFundSendsItsStatementOfMay)
{
    Marcar({QStringLiteral("DIPR")});
    TdmGERA2026& dm = *m_dm;
    dm.CodEntidade = 7;
    dm.CodigoSicom = QStringLiteral("03");
    dm.tipoOrgao = QStringLiteral("05");
    dm.mesAtu = QStringLiteral("05");
    dm.PathCSV = saida.path() + QLatin1Char('/');
    dm.Iniciar_Log_Execucao();
    dm.Escrever_Arquivo(TdmGERA2026::tAM, QStringLiteral("DIPR"));
    ConfereLogVazio();
    EXPECT_EQ(FixturaDemo::Arquivo(dm.PathCSV, "DIPR"),
              QByteArray("10;1;2;1;1102;20032009; ; ;2; ; ;\r\n"
                         "20;02;1;04;2026;2;412350,00;1; ;386400,00;2;16,50;63756,00;\r\n"
                         "20;02;2;04;2026;2;412350,00; ;1;386400,00;1;14,00;54096,00;\r\n"
                         "20;01;1;04;2026;2;58200,00;1; ;55800,00;2;16,50;9207,00;\r\n"
                         "20;01;2;04;2026;2;58200,00; ;1;55800,00;1;14,00;7812,00;\r\n"
                         "30;02;04;2026;2;1;1; ;2;20052026;20052026;63756,00;0,00;0,00;0,00;1200,00;62556,00;\r\n"
                         "30;02;04;2026;2;2; ;1;1;20052026;20052026;54096,00;0,00;0,00;0,00;0,00;54096,00;\r\n"
                         "30;01;04;2026;2;1;1; ;2;22052026;20052026;9207,00;18,41;0,00;0,00;0,00;9225,41;\r\n"
                         "30;01;04;2026;2;2; ;1;1;22052026;20052026;7812,00;15,62;0,00;0,00;0,00;7827,62;\r\n"
                         "31;02;04;2026;2;1;1; ;2;2;SALARIO-FAMILIA PAGO PELO MUNICIPIO AOS SEGURADOS;20052026;"
                         "1200,00;\r\n"
                         "40;02;04;2026;2;2;29052026; ;35000,00;\r\n"));
}

// The planning, program-inclusion, basic-registration and statements
// packages of the demo, run as the window runs them with every file ticked:
// clean, packaged whole, no file without records but those that must be
// empty, no lock written.
struct PacoteDemo {
    int tipo;
    int mes; // index in the month list
    const char* zip;
    const char* nome;
    const char* sequencia = "";
    // The files that rightly carry only the empty-file record.
    QStringList vazios = {};
    const char* tipoDCASP = "";
};

class DemoPacotes : public DemoMaio, public ::testing::WithParamInterface<PacoteDemo> {};

TEST_P(DemoPacotes, EveryFileCleanAndPackaged)
{
    const PacoteDemo p = GetParam();
    TdmGERA2026& dm = *m_dm;
    g.comboTIPO.selecionar(p.tipo);
    g.comboMES.selecionar(p.mes);
    // A municipality of fewer than 50,000 inhabitants chooses its fiscal reports.
    g.comboLRF.inserirItem(QStringLiteral("1 - SEMESTRAL"));
    g.comboLRF.inserirItem(QString::fromUtf8("2 - NÃO SEMESTRAL"));
    g.comboLRF.selecionar(1);
    dm.nroSeqRemessaCadBas = QString::fromLatin1(p.sequencia);
    dm.tipoDCASP = QString::fromLatin1(p.tipoDCASP);
    g.checkTXT = {};
    QStringList nomes;
    for (const QString& item : Perfil2026().tipos[size_t(p.tipo)].itens) {
        g.checkTXT.adicionar(item, true);
        nomes << TTituloLayout(item).CodigoArquivo() + QStringLiteral(".CSV");
    }
    nomes.sort();
    const bool ok = dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO"));
    QStringList mensagens;
    for (const auto& m : dialogos.Calls())
        mensagens << m.text;
    ASSERT_TRUE(ok) << mensagens.join(QLatin1Char('\n')).toStdString();
    ConfereLogVazio();
    EXPECT_EQ(dm.ArqZIP, QString::fromLatin1(p.zip));
    const TPosExecucao::TResultado r = TPosExecucao(dm, p.tipo, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_FALSE(r.travaGravada);
    EXPECT_EQ(ZipLido::Nomes(dm.PathCSV + dm.ArqZIP + QStringLiteral(".zip")), nomes);
    conteudo = ZipLido::Conteudo(dm.PathCSV + dm.ArqZIP + QStringLiteral(".zip"));
    ASSERT_TRUE(conteudo.has_value());
    for (const QString& n : nomes) {
        SCOPED_TRACE(n.toStdString());
        const QByteArray a = conteudo->at(n);
        EXPECT_TRUE(a.endsWith("\r\n"));
        EXPECT_EQ(a == QByteArray("99;\r\n"), p.vazios.contains(n));
    }
    EXPECT_TRUE(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")).isNull());
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoPacotes,
                         ::testing::Values(PacoteDemo{TdmGERA2026::tIP, 0, "IP_01338_2026", "IP"},
                                           PacoteDemo{TdmGERA2026::tAIP, 3, "AIP_01338_2026", "AIP"},
                                           PacoteDemo{TdmGERA2026::tBASICO, 0, "BASICO_01338_02_2026", "BASICO", "1"},
                                           // One entity's statements: the unpaid commitments without
                                           // cash are the consolidated statements' only.
                                           PacoteDemo{TdmGERA2026::tDCASP, 0, "DCASP_ISOLADO_01338_02_2026", "DCASP",
                                                      "", {QStringLiteral("RPSD.CSV")}, "ISOLADO"}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The program inclusions of two months: the package's name carries no
// month, so May's run keeps March's package whole under its month's name,
// says so, and each package says its month; a second run of May replaces
// May's own.
TEST_F(DemoMaio, TheProgramInclusionsOfAnotherMonthAreKept)
{
    TdmGERA2026& dm = *m_dm;
    const auto roda = [&](int mes) {
        g.comboTIPO.selecionar(TdmGERA2026::tAIP);
        g.comboMES.selecionar(mes);
        g.checkTXT = {};
        for (const QString& item : Perfil2026().tipos[TdmGERA2026::tAIP].itens)
            g.checkTXT.adicionar(item, true);
        dialogos.Clear();
        const bool ok = dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO"));
        QStringList mensagens;
        for (const auto& m : dialogos.Calls())
            mensagens << m.text;
        EXPECT_TRUE(ok) << mensagens.join(QLatin1Char('\n')).toStdString();
        return TPosExecucao(dm, TdmGERA2026::tAIP, QStringLiteral("1")).Executar();
    };
    const TPosExecucao::TResultado marco = roda(2);
    ASSERT_TRUE(marco.pacoteCriado);
    const QString mesMarco = dm.mesAtu;
    const QString pacote = dm.PathCSV + QStringLiteral("AIP_01338_2026.zip");
    const QStringList nomes = ZipLido::Nomes(pacote);
    ASSERT_FALSE(nomes.isEmpty());
    EXPECT_EQ(TPacoteZip::Comentario(pacote).value_or(QByteArray()), QByteArray("MES ") + mesMarco.toLatin1());

    const TPosExecucao::TResultado maio = roda(4);
    ASSERT_TRUE(maio.pacoteCriado);
    ASSERT_NE(dm.mesAtu, mesMarco);
    const QString guardado = dm.PathCSV + QStringLiteral("AIP_01338_2026_MES_") + mesMarco + QStringLiteral(".zip");
    EXPECT_EQ(maio.anteriores, QStringList{guardado});
    EXPECT_EQ(ZipLido::Nomes(guardado), nomes);
    EXPECT_EQ(TPacoteZip::Comentario(pacote).value_or(QByteArray()), QByteArray("MES ") + dm.mesAtu.toLatin1());
    EXPECT_TRUE(maio.mensagem.contains(QStringLiteral("O pacote do mês ") + mesMarco
                                       + QStringLiteral(" foi mantido como AIP_01338_2026_MES_") + mesMarco
                                       + QStringLiteral(".zip.")))
        << maio.mensagem.toStdString();

    const TPosExecucao::TResultado deNovo = roda(4);
    ASSERT_TRUE(deNovo.pacoteCriado);
    EXPECT_TRUE(deNovo.anteriores.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dm.PathCSV + QStringLiteral("AIP_01338_2026_MES_") + dm.mesAtu + QStringLiteral(".zip")));
}

// The procurement submission 1 of the demo, every file of the package: the
// auction's notice, responsibles, bidders, judgement and opinion, its decree
// and the art. 20 norm, clean and packaged; the notice, the minutes and the
// regulation go in the annex package.
TEST_F(DemoMaio, ProcurementSubmissionCarriesTheAuction)
{
    TdmGERA2026& dm = *m_dm;
    const TPosExecucao::TResultado r = Edital(QStringLiteral("1"));
    ASSERT_EQ(dm.ArqZIP, QStringLiteral("EDITAL_01338_02_2026"));
    ASSERT_EQ(dm.ArqZipDOCS, QStringLiteral("EDITAL_ANEXO_01338_02_2026"));
    ASSERT_TRUE(r.pacoteCriado);
    // Every file of the package, as the window offers them.
    QStringList nomes;
    for (const QString& item : Perfil2026().tipos[TdmGERA2026::tEDITAL].itens)
        nomes << TTituloLayout(item).CodigoArquivo() + QStringLiteral(".CSV");
    nomes.sort();
    EXPECT_EQ(ZipLido::Nomes(dm.PathCSV + dm.ArqZIP + QStringLiteral(".zip")), nomes);
    ASSERT_TRUE(conteudo.has_value());
    EXPECT_EQ(Arquivo("REGLIC"), QByteArray("10;02;2;45/2026;04052026;05052026;\r\n"
                                            "30;02;12/26;08052026;09052026;\r\n"));
    const QByteArray aberlic = Arquivo("ABERLIC");
    EXPECT_TRUE(aberlic.startsWith("10;1;002;02001; ;2026;12; ;1;06;2;1;28042026;2;2026;05052026;")) << aberlic.data();
    EXPECT_TRUE(aberlic.contains(";REGISTRO DE PRECOS DE MATERIAL DE EXPEDIENTE;")) << aberlic.data();
    EXPECT_TRUE(aberlic.contains(";https://valedasacacias.mg.gov.br/licitacoes;")) << aberlic.data();
    EXPECT_TRUE(aberlic.endsWith("12;002;02001; ;2026;12;186001001;1;\r\n"
                                 "12;002;02001; ;2026;12;186001002;2;\r\n"
                                 "14;002;02001; ;2026;12; ;186001001;20042026;0,00;28,5000;300,0000;0,00;\r\n"
                                 "14;002;02001; ;2026;12; ;186001002;20042026;0,00;42,0000;30,0000;0,00;\r\n"))
        << aberlic.data();
    // Both bidders are companies: document type 2, their CNPJ.
    EXPECT_EQ(Arquivo("PARTLIC"), QByteArray("10;002;02001; ;2026;12;2;21543876000154; ;\r\n"
                                             "10;002;02001; ;2026;12;2;33000167000101; ;\r\n"));
    EXPECT_EQ(Arquivo("JULGLIC"),
              QByteArray("10;1;002;02001; ;2026;12;2;21543876000154; ; ;186001001;26,9000;300,0000;\r\n"
                         "10;1;002;02001; ;2026;12;2;33000167000101; ; ;186001001;27,4000;300,0000;\r\n"
                         "10;1;002;02001; ;2026;12;2;33000167000101; ; ;186001002;39,8000;30,0000;\r\n"
                         "50;1;002;02001; ;2026;12;20052026; ; ;\r\n"));
    // The consideration of the contract's auction, homologated in May.
    EXPECT_EQ(Arquivo("RESPLIC"),
              QByteArray("10;002;02001; ;2026;12;01;11144477735;\r\n"
                         "10;002;02001; ;2026;12;02;39053344705;\r\n"
                         "10;002;02001; ;2026;12;03;39053344705;\r\n"
                         "10;002;02001; ;2026;12;05;39053344705;\r\n"
                         "10;002;02001; ;2026;12;08;11144477735;\r\n"
                         "20;002;02001; ;2026;12; ;1;32026;05012026;05012026;31122026;39053344705;7;"
                         "Agente de Contratacao;1; ;\r\n"));
    // Judged before qualification: the qualification comes with the homologation.
    EXPECT_EQ(Arquivo("HABLIC"), QByteArray("99;\r\n"));
    // No adhesion, exemption or event in the submission.
    EXPECT_EQ(Arquivo("REGADESAO"), QByteArray("99;\r\n"));
    EXPECT_EQ(Arquivo("DISPENSA"), QByteArray("99;\r\n"));
    EXPECT_EQ(Arquivo("EVIC"), QByteArray("99;\r\n"));
    // Not homologated yet.
    EXPECT_EQ(Arquivo("HOMOLIC"), QByteArray("99;\r\n"));
    EXPECT_EQ(Arquivo("PARELIC"), QByteArray("10;002;02001; ;2026;12;03052026;3; ;39053344705;\r\n"));
    EXPECT_EQ(Arquivo("CONSID"),
              QByteArray("10;HOMOLIC;2026;002;02001; ;2026;8;0; ;O pregao 8/2026 foi homologado em 04/05/2026.;\r\n"));
    ASSERT_TRUE(r.documentosCriados);
    const auto anexos = ZipLido::Conteudo(dm.PathDOCS + dm.ArqZipDOCS + QStringLiteral(".zip"));
    ASSERT_TRUE(anexos.has_value());
    std::map<QString, QByteArray> esperados{
        {QStringLiteral("EDITAL_01338_02_02001_2026_12.PDF"), "%PDF-1.4 edital do pregao 12/2026"},
        {QStringLiteral("ATA_JULGAMENTO_01338_02_02001_2026_12.PDF"), "%PDF-1.4 ata de julgamento do pregao 12/2026"},
        {QStringLiteral("REGULAMENTACAO_ART20_01338_02_2026.PDF"), "%PDF-1.4 regulamento do art. 20"}};
    EXPECT_EQ(*anexos, esperados);
}


// The consortium's apportionment of January in the procurement package: the
// city hall's submission of January carries dispensation 1/2026 (numbered 3
// here: the demo's submissions 1 and 2 are May's, and a submission is picked
// by its number alone), its item, phases, winner and term of dispensation.
TEST_F(DemoMaio, JanuarysSubmissionCarriesTheApportionmentsDispensation)
{
    const TdmGERA2026& dm = *m_dm;
    DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, NUMERO, "
                                       "AMBIENTE, DT_REFERENCIA) VALUES (1201, 1, 1, 3, 'PRODUCAO', '2026-01-01')"));
    DM->Conexao.ExecSQL(QStringLiteral(
        "INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, ARQUIVO, DATA_PACOTE, "
        "CADLIC_NUMLIC, CADLIC_PROCLIC, CADLIC_ANO, CADLIC_COMP, CADLIC_HOUVE_RETIF, PUBLICLIC_CODPUBL, PUBLICLIC_NROPUBL, "
        "PUBLICLIC_DTPUB, CADLIC_DTHOM) VALUES (1201, 1201, 1, 'DISPENSA', '2026-01-06', 1201, '000001/26', 2026, '3', "
        "'N', 1201, '1', '2026-01-02', '2026-01-02')"));
    g.comboMES.selecionar(0);
    const TPosExecucao::TResultado r = Edital(QStringLiteral("3"));
    ASSERT_TRUE(r.pacoteCriado);
    ASSERT_TRUE(conteudo.has_value());
    // Process 1/2026 of kind 1 (dispensation without public call) under law
    // 14.133, opened and published on 02/01 in the official gazette, nature 2,
    // no criterion, 48.000,00, no batches; its item; the authorisation and the
    // ratification by the health fund's manager, the appropriation stated by
    // the accountant; the quote (4.000,00 x 12); the consortium awarded the
    // item, with its two certificates.
    EXPECT_EQ(Arquivo("DISPENSA"),
              QByteArray("10;1;002;02001; ;2026;1;1; ;1;02012026;2; ;"
                         "RATEIO DAS DESPESAS DO CONSORCIO INTERMUNICIPAL DE SAUDE DO VALE - 2026;"
                         "CONTRATACAO DE CONSORCIO PUBLICO DE QUE O MUNICIPIO E MEMBRO;"
                         "O CONSORCIO PRESTA OS SERVICOS DE SAUDE DE QUE O MUNICIPIO PARTICIPA PELO RATEIO APROVADO EM "
                         "ASSEMBLEIA;48000,00;https://valedasacacias.mg.gov.br/licitacoes;02012026;"
                         "DIARIO OFICIAL DO MUNICIPIO;2; ;\r\n"
                         "12;002;02001; ;2026;1;1;003001001;1;\r\n"
                         "14;002;02001; ;2026;1;1;1;83516207426;\r\n"
                         "14;002;02001; ;2026;1;1;3;11144477735;\r\n"
                         "14;002;02001; ;2026;1;1;4;83516207426;\r\n"
                         "15;002;02001; ;2026;1;1; ;003001001;4000,0000;12,0000;0,00;\r\n"
                         "16;002;02001; ;2026;1;1;2;06990590000123; ; ;MG;A1B2.C3D4.E5F6.G7H8;10122025;08062026;"
                         "2025121504321987;15122025;13012026; ; ; ; ;003001001;12,0000;4000,0000;\r\n"));
    // The term of dispensation in the annex package.
    ASSERT_TRUE(r.documentosCriados);
    const auto anexos = ZipLido::Conteudo(dm.PathDOCS + dm.ArqZipDOCS + QStringLiteral(".zip"));
    ASSERT_TRUE(anexos.has_value());
    EXPECT_EQ(*anexos, (std::map<QString, QByteArray>{
                           {QStringLiteral("DISPENSA_01338_02_02001_2026_1_1.PDF"), "%PDF-1.4 termo de dispensa 1/2026"}}));
}

// January to April as the window runs each with every file ticked:
// the cash bulletin lets each through (the banks and the cash open on 1
// January), its package is made with no error and its books reconcile as
// May's do, its complementary LRF data and publications are the month's.
// January sends the consortium's apportionment (3/2026) as contracted from
// dispensation 1/2026, with the dispensation's item.
struct MesAnterior {
    int mes;
    // CONTRATOS.CSV as the month sends it; empty: not compared.
    QByteArray contratos;
};

class DemoMesesAnteriores : public DemoMaio, public ::testing::WithParamInterface<MesAnterior> {};

TEST_P(DemoMesesAnteriores, EachMonthIsAPackageThatReconciles)
{
    const MesAnterior& c = GetParam();
    TdmGERA2026& dm = *m_dm;
    g.comboMES.selecionar(c.mes - 1);
    Marcar(kArquivos);
    const bool ok = dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO"));
    QStringList mensagens;
    for (const auto& m : dialogos.Calls())
        mensagens << m.text;
    ASSERT_TRUE(ok) << mensagens.join(QLatin1Char('\n')).toStdString();
    QStringList erros, avisos;
    LerLog(erros, avisos);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGERA2026::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado) << r.mensagem.toStdString();
    conteudo = ZipLido::Conteudo(dm.PathCSV + dm.ArqZIP + QStringLiteral(".zip"));
    ASSERT_TRUE(conteudo.has_value());
    for (const QStringList& falta :
         {ConciliacaoAM::Diferencas(*conteudo), ConciliacaoAM::Livros(*conteudo, {.ano = 2026, .mes = c.mes, .sem = {}}),
          ConciliacaoAM::Fontes(*conteudo), ConciliacaoAM::Extras(*conteudo), ConciliacaoAM::Repasses(*conteudo),
          ConciliacaoAM::Documentos(*conteudo, DocumentosDoMes2026::Campos()),
          ConciliacaoAM::Pagamentos(*conteudo, DocumentosDoMes2026::Pagos()), ConciliacaoAM::Empenhos(*conteudo, 2026, c.mes)})
        EXPECT_TRUE(falta.isEmpty()) << falta.join(QLatin1Char('\n')).toStdString();
    if (!c.contratos.isEmpty())
        EXPECT_EQ(Arquivo("CONTRATOS"), c.contratos);
}

// January's contract: origin 03 (dispensation) of responsible unit 02001,
// process 1/2026 of kind 1 (dispensation without public call), nature 3;
// no supply form (no execution regime), no readjustment, 12 months; its
// item, the dispensation's 003.001.001 without lot, 12 parts of 4.000,00;
// its allocation, the contractor's representative and the inspector.
const QByteArray kContratosJaneiro =
    "10;1;20260003;02;04001;3;2026;05012026;03; ;02001;1;2026;1;3;"
    "RATEIO DAS DESPESAS DO CONSORCIO INTERMUNICIPAL DE SAUDE DO VALE - 2026;05012026;2;31122026;48000,00; ;"
    "EM DOZE PARCELAS MENSAIS;2; ; ; ; ; ; ;2;12;Multa Rescisoria;Multa Inadimplencia;1;83516207426;07012026;"
    "DIARIO OFICIAL DO MUNICIPIO;\r\n"
    "11;20260003; ;003001001; ; ; ; ; ;12,0000;4000,0000;\r\n"
    "12;20260003;02;04001;10;301;0010;2040; ;337170;1500000;\r\n"
    "13;20260003;2;06990590000123; ;1;47291365864; ;\r\n"
    "50;02;04001;04001;3;2026;83516207426;saude@valedasacacias.mg.gov.br;\r\n";

INSTANTIATE_TEST_SUITE_P(Demo, DemoMesesAnteriores,
                         ::testing::Values(MesAnterior{1, kContratosJaneiro}, MesAnterior{2, {}},
                                           MesAnterior{3, {}}, MesAnterior{4, {}}),
                         [](const auto& i) { return "Mes" + std::to_string(i.param.mes); });

} // namespace DemoTest2026_

// The demo's exercise 2023 as scripts/demo --ano 2023 makes it (the 2024
// rows a year earlier and the rows of schema/demo/2023): its monthly
// package is May's, whose cash bulletin agrees, so that the run starts, and
// each of its files holds records of the month, without an error in the log.
#include "generators/2023/Perfil2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/2023/tests/DocumentosDoMes2023.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/BoletimCaixaDias.h"
#include "generators/common/testkit/ConciliacaoAM.h"
#include "generators/common/testkit/ConciliacaoExercicio.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ExtratoBancario.h"
#include "generators/common/testkit/MesesDoPlano.h"
#include "generators/common/tests/EscolhasDemo.h"
#include "generators/common/tests/RegistrosArquivo.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace Demo2023Test_ {

struct DemoMaio2023 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2023"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2023, 6, 3), QTime(8, 0))};

    void SetUp() override
    {
        FixturaDemo::IniDemo(inst);
        FixturaDemo::ExecutaUmAnoAntes(inst, inst.Ano(), QDir(GoldenFile::SourcePath(QStringLiteral("schema/demo/2024"))),
                                       QStringLiteral("2023"), QStringLiteral("2024"));
        inst.CriaDM();
    }

    TelaGravador g;
    QTemporaryDir saida;

    // The window's choices of the demo (the city hall, the first
    // municipality, May) with every file of the monthly package ticked.
    void EscolhasDeMaio(TdmGera2023& dm)
    {
        EscolhasDemo::DeMaio(g, dm, Perfil2023(), TdmGera2023::tAM, saida.path());
    }
    // The city hall as the window's lookup binds it.
    static void Entidade(TdmGera2023& dm) { ASSERT_TRUE(EscolhasDemo::Prefeitura(dm, Perfil2023())); }
    static Variant bloqueio() { return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")); }
    // The planning package's UOC, AMP, DSP and REC by file name, written by
    // `dm` into its folder: what a month's commitments are set against.
    std::map<QString, QByteArray> Plano(TdmGera2023& dm)
    {
        g.checkTXT = {};
        for (const QString& item : Perfil2023().tipos[TdmGera2023::tIP].itens)
            g.checkTXT.adicionar(item, true);
        std::map<QString, QByteArray> plano;
        for (const char* codigo : {"UOC", "AMP", "DSP", "REC"}) {
            EXPECT_TRUE(dm.Escrever_Arquivo(TdmGera2023::tIP, QString::fromLatin1(codigo))) << codigo;
            QFile f(dm.PathCSV + QString::fromLatin1(codigo) + QStringLiteral(".CSV"));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << codigo;
            plano[QString::fromLatin1(codigo) + QStringLiteral(".CSV")] = f.readAll();
        }
        return plano;
    }
    // The same, written by a module of its own on the window's choices.
    std::map<QString, QByteArray> Plano()
    {
        TdmGera2023 ip;
        EscolhasDeMaio(ip);
        Entidade(ip);
        ip.PathCSV = saida.path() + QStringLiteral("/PLANO/");
        EXPECT_TRUE(QDir().mkpath(ip.PathCSV));
        return Plano(ip);
    }
    // The last thing the user was told, for a failed assertion.
    std::string dita() const
    {
        return dialogos.Calls().empty() ? std::string() : dialogos.Calls().back().text.toStdString();
    }
};

// Every day of May, the city hall's and all entities', collections reaching
// the bank and payments leaving it: the rural land tax fines of the 15th too.
TEST_F(DemoMaio2023, MaysCashBulletinHasNoFailedDay)
{
    for (const QString& entidade : {QStringLiteral("1"), QString()}) {
        const TDiasBoletim b = Dias_Boletim(QStringLiteral("01/05/2023"), QStringLiteral("31/05/2023"), entidade);
        EXPECT_FALSE(b.falhou) << entidade.toStdString();
        EXPECT_EQ(b.dias, (QStringList{"06", "14", "15", "20", "24", "31"})) << entidade.toStdString();
        EXPECT_EQ(b.falhos, QStringList()) << entidade.toStdString();
    }
}

// The window's choices of the demo (the city hall, the first municipality,
// May): the monthly run passes its checks and names May's package.
TEST_F(DemoMaio2023, TheMonthlyRunOfMayStarts)
{
    TdmGera2023 dm;
    EscolhasDeMaio(dm);
    dm.CodigoSicom = QStringLiteral("02");
    ASSERT_TRUE(dm.confirmar(1)) << dita();
    EXPECT_EQ(dm.ArqZIP, QStringLiteral("AM_01338_02_05_2023"));
    EXPECT_EQ(dm.DataFIM, QStringLiteral("31.05.2023"));
}

// What each file of May's package holds: its record types, each with its
// number of fields, by the layout's record tables of 2023.
const std::map<QString, RegistrosArquivo::TRegistros> kArquivosMaio{
    {QStringLiteral("IDE"), {{"", 8}}},
    // The mayor, the accountant and the internal control.
    {QStringLiteral("ORGAO"), {{"10", 10}, {"11", 12}}},
    // The IPTU estimate raised; the month's collections; the IPTU
    // active-debt payment reversed.
    {QStringLiteral("PAREC"), {{"10", 8}, {"11", 4}}},
    {QStringLiteral("REC"), {{"10", 7}, {"11", 11}}},
    {QStringLiteral("ARC"), {{"20", 7}, {"21", 11}}},
    // Laws 1.190 and 1.191, decree 0018 with its credit and annulment.
    {QStringLiteral("LAO"), {{"10", 4}, {"11", 6}, {"20", 4}, {"21", 6}}},
    {QStringLiteral("AOC"), {{"10", 4}, {"11", 6}, {"12", 7}, {"13", 4}, {"14", 14}, {"15", 14}}},
    // Decree 21/2023 regulating the auction ratified in May.
    {QStringLiteral("REGLIC"), {{"10", 6}}},
    // The auction's notice (41 fields, the unit once), its two items with
    // their quotation and the office supplies' appropriation.
    {QStringLiteral("ABERLIC"), {{"10", 41}, {"12", 7}, {"14", 12}, {"16", 14}}},
    // The responsibles of phases 1 to 8, the auctioneer and the member.
    {QStringLiteral("RESPLIC"), {{"10", 7}, {"20", 15}}},
    {QStringLiteral("PARTLIC"), {{"10", 7}}},
    // The winner with its certificates and its two partners.
    {QStringLiteral("HABLIC"), {{"10", 27}, {"11", 9}}},
    {QStringLiteral("JULGLIC"), {{"10", 11}, {"40", 8}}},
    {QStringLiteral("HOMOLIC"), {{"10", 11}, {"40", 7}}},
    {QStringLiteral("PARELIC"), {{"10", 8}}},
    // The adhesion to the lamps' registry, its phase-1 responsible's CPF:
    // its item, quotation and supplier.
    {QStringLiteral("REGADESAO"), {{"10", 22}, {"12", 7}, {"14", 10}, {"15", 12}}},
    // The waiver for the booklets: item, responsible, quotation,
    // appropriation and the supplier with its three certificates.
    {QStringLiteral("DISPENSA"), {{"10", 16}, {"12", 8}, {"14", 8}, {"15", 10}, {"16", 15}, {"17", 23}}},
    // The accounts' balances per source, the month's movements with their
    // revenue detail.
    {QStringLiteral("CTB"), {{"10", 14}, {"20", 7}, {"21", 13}, {"22", 9}}},
    // The advisory's order of 24 May with its transfer; the returned
    // advance; the advisory's invoice with its liquidation.
    {QStringLiteral("OPS"), {{"10", 8}, {"11", 17}, {"12", 9}}},
    {QStringLiteral("AOP"), {{"10", 9}, {"11", 16}, {"12", 9}}},
    {QStringLiteral("NTF"), {{"10", 21}, {"20", 12}}},
    // The suite keeps no such write-offs nor special account takings.
    {QStringLiteral("OBELAC"), {{"99", 1}}},
    {QStringLiteral("AOB"), {{"99", 1}}},
    {QStringLiteral("TCE"), {{"99", 1}}},
    // The three bank accounts; the rural land tax fines and the FUNDEB
    // yield not yet on the bank statement.
    {QStringLiteral("CONCIBANC"), {{"10", 5}, {"11", 9}}},
    // The cash supplied from the collection account.
    {QStringLiteral("CAIXA"), {{"10", 4}, {"11", 4}, {"12", 10}}},
    // The single treasury account is never sent; the pension fund's
    // projection goes in December, by the pension fund only.
    {QStringLiteral("CUTE"), {{"99", 1}}},
    {QStringLiteral("PARPPS"), {{"99", 1}}},
    // The city hall's consideration on its bank accounts.
    {QStringLiteral("CONSID"), {{"10", 5}}},
    // The office supplies' contract with its two items, allocation and
    // representative, and its extension.
    {QStringLiteral("CONTRATOS"), {{"10", 36}, {"11", 11}, {"12", 11}, {"13", 6}, {"20", 18}}},
    // The consortium's registration, its apportionment paid in May and its
    // accountability.
    {QStringLiteral("CONSOR"), {{"10", 5}, {"20", 7}, {"30", 15}}},
    // The agreements received with their grantors and amendments.
    {QStringLiteral("CONV"), {{"10", 11}, {"11", 6}, {"20", 11}, {"21", 4}}},
    // The agreement granted with its amendment; its first instalment is
    // June's.
    {QStringLiteral("CONGE"), {{"10", 21}, {"20", 11}}},
    // Only the pension fund sends its statement.
    {QStringLiteral("DIPR"), {{"99", 1}}},
    // A payable of an earlier exercise partly cancelled by decree in May.
    {QStringLiteral("RSP"), {{"20", 18}, {"21", 6}}},
    // The servants' INSS withheld and paid over by cheque from the collection
    // account, and the payment of 15 April, made twice, annulled.
    {QStringLiteral("EXT"), {{"20", 11}, {"30", 12}, {"31", 9}}},
    // The payment of 15 April, made twice, annulled.
    {QStringLiteral("AEX"), {{"10", 9}}},
    // The administration's car registered in May and its fuel.
    {QStringLiteral("CVC"), {{"10", 18}, {"20", 15}}},
    // The state debt recognised in May and the INSS agreement, each with
    // its balances.
    {QStringLiteral("DDC"), {{"10", 8}, {"20", 16}}},
    // The month's complementary data and its publication.
    {QStringLiteral("DCLRF"), {{"10", 22}, {"30", 6}}},
    // The twelfth of the year's budget per unit and group.
    {QStringLiteral("CRONEM"), {{"10", 5}}},
    // December's goals and payables only.
    {QStringLiteral("METAREAL"), {{"99", 1}}},
    {QStringLiteral("IDERP"), {{"99", 1}}},
    // The persons and items the month registered or its files cited.
    {QStringLiteral("PESSOA"), {{"10", 6}}},
    {QStringLiteral("ITEM"), {{"10", 6}}},
    // The accounting advisory's commitment of May with its reinforcement,
    // and the annulment of its unused balance.
    {QStringLiteral("EMP"), {{"10", 35}, {"11", 6}, {"12", 5}, {"20", 10}}},
    {QStringLiteral("ANL"), {{"10", 10}, {"11", 7}}},
    // The May liquidations of the FUNDEB payroll and of the advisory, and
    // the partial annulment of the advisory's.
    {QStringLiteral("LQD"), {{"10", 11}, {"11", 5}}},
    {QStringLiteral("ALQ"), {{"10", 13}, {"11", 5}}},
};

// The bank statements of May as the user imports them: each account's
// statement balance (the entries the bank booked by 31 May) and its open
// items give the book balance (4901: 1.486.496,21, February's to April's
// entries and the ITR's 68.420,00 of 20 April on it, and the fines'
// 1.840,25 not yet on the statement; 4931: nil; 7801: 236.050,00, the
// payable of 2021's 18.500,00 in and out of its sub-account 4, and the
// yield's 1.240,35);
// the bank field of record 10 is, as the layout defines it, the statement
// entries the bank has not booked in the exercise by then: none.
TEST_F(DemoMaio2023, TheBankStatementsOfMayReconcileWithTheBooks)
{
    TdmGera2023 dm;
    EscolhasDeMaio(dm);
    Entidade(dm);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(dm.confirmar(1)) << dita();
    QFile f(dm.PathCSV + QStringLiteral("CONCIBANC.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray concibanc = f.readAll();
    EXPECT_EQ(ExtratoBancario::Diferencas(concibanc, QDate(2023, 5, 31)), QStringList()) << concibanc.toStdString();
    QByteArrayList contas;
    for (const QByteArray& linha : concibanc.split('\n'))
        if (linha.startsWith("10;"))
            contas << linha.trimmed();
    EXPECT_EQ(contas, (QByteArrayList{"10;02;4901;0,00;1488336,46;", "10;02;4931;0,00;0,00;", "10;02;7801;0,00;237290,35;"}));
}

// The monthly run of May with every file ticked: each file holds the
// records of the month beyond the empty-file one, and the log no error.
TEST_F(DemoMaio2023, EveryFileOfMayHoldsRecordsWithoutAnError)
{
    TdmGera2023 dm;
    EscolhasDeMaio(dm);
    Entidade(dm);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(dm.confirmar(1)) << dita();
    TClientDataSet& log = dm.CdsLog;
    for (log.First(); !log.Eof(); log.Next())
        EXPECT_NE(log.FieldByName(QStringLiteral("STATUS")).AsString().trimmed(), QStringLiteral("ERRO"))
            << log.FieldByName(QStringLiteral("ARQUIVO")).AsString().toStdString() << ": "
            << log.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString().toStdString();
    QStringList escritos;
    std::map<QString, QByteArrayList> linhas;
    for (const QString& item : Perfil2023().tipos[TdmGera2023::tAM].itens) {
        const QString codigo = TTituloLayout(item).CodigoArquivo();
        QFile f(dm.PathCSV + codigo + QStringLiteral(".CSV"));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        escritos << codigo;
        SCOPED_TRACE(codigo.toStdString());
        const QByteArray bytes = f.readAll();
        ASSERT_TRUE(kArquivosMaio.count(codigo));
        EXPECT_EQ(RegistrosArquivo::Registros(bytes, codigo == QLatin1String("IDE")), kArquivosMaio.at(codigo))
            << bytes.toStdString();
        for (const QByteArray& linha : bytes.split('\n'))
            if (!linha.isEmpty())
                linhas[codigo] << linha.chopped(1);
    }
    // The auction's decree of 2 May 2023, published on the 3rd, numbered in
    // its year.
    EXPECT_EQ(linhas[QStringLiteral("REGLIC")], QByteArrayList{"10;02;1;21/2023;02052023;03052023;"});
    EXPECT_EQ(linhas[QStringLiteral("CAIXA")],
              (QByteArrayList{"10;02;0,00;300,00;", "11;1500000;0,00;300,00;",
                              "12;1;1500000;1;03; ;300,00;4901;1500000; ;"}));
    EXPECT_TRUE(linhas[QStringLiteral("CONCIBANC")].contains(
        "11;02;4901;1;15052023;05;000940;ITR - MULTAS E JUROS;1840,25;"));
    // The administration's car under its cost centre's budget unit.
    EXPECT_TRUE(linhas[QStringLiteral("CVC")].value(0).startsWith("10;02;02001;ADM0001;03;04;"))
        << linhas[QStringLiteral("CVC")].value(0).toStdString();
    // The waiver's phase-1 responsible.
    EXPECT_TRUE(linhas[QStringLiteral("DISPENSA")].contains("14;02;02001;2023;23;1;1;98765432100;"));
    // Order 4901 of 24 May for the consortium's 4.000,00 and order 4911 for
    // the advisory's 2.500,00, each signed by the accountant.
    EXPECT_EQ(linhas[QStringLiteral("OPS")].value(0),
              QByteArray("10;02;02001;4901;24052023;4000,00;RATEIO DE MAIO DE 2023 DO CONSORCIO DE SAUDE;11144477735;"));
    EXPECT_TRUE(linhas[QStringLiteral("OPS")].contains("10;02;02001;4911;24052023;2500,00;PAGAMENTO DA NOTA "
                                                       "FISCAL 118 - ASSESSORIA CONTABIL DE MAIO;11144477735;"));
    // The agreement's amendment of May updated to its own value, with the
    // counterparts of the agreement and the amendment.
    EXPECT_TRUE(linhas[QStringLiteral("CONV")].contains(
        "20;02;000015/2023;08052023;01;1;ACRESCIMO DE EQUIPAMENTOS AO PLANO DE TRABALHO;27052023;07052025;20000,00;"
        "13500,00;"));
    // The payable's cancellation of May under the old source the run copied
    // from its commitment, whose CO code the new source accepts.
    EXPECT_EQ(linhas[QStringLiteral("RSP")],
              (QByteArrayList{"20;1;02;02001;02001;4971;2022;13112022;2;1;22052023; ;500,00; ; ;CANCELAMENTO DE RESTOS A "
                              "PAGAR NAO PROCESSADOS POR PRESCRICAO;DECRETO 21/2023;21052023;",
                              "21;1;1500000;1001; ;500,00;"}));
    QStringList esperados;
    for (const auto& [codigo, registros] : kArquivosMaio)
        esperados << codigo;
    escritos.sort();
    EXPECT_EQ(escritos, esperados);
}

// The package of May's 49 files: zipped below ACOMP_MENS under the court's
// name, its log only the laws' and the decree's requests for their PDFs, so
// the movements stay unlocked; its bank, cash, reconciliation and revenue
// files agree.
TEST_F(DemoMaio2023, TheWholePackageOfMayHoldsTheFortyNineFilesAndOnlyTheLawsWarnings)
{
    TdmGera2023 dm;
    EscolhasDeMaio(dm);
    Entidade(dm);
    if (HasFatalFailure())
        return;
    g.chkRemoverArq.estado = true;
    ASSERT_TRUE(dm.confirmar(1)) << dita();
    const QString pdf = QStringLiteral(" | ATENÇÃO - DEVE SER ENCAMINHADO UM PDF IDENTIFICANDO %1 ATRAVÉS DO MÓDULO "
                                       "\"LEGISLAÇÃO DE CARÁTER FINANCEIRO\" COM O PADRÃO DE NOME SOLICITADO PELO "
                                       "SICOM-MG: %2_2023.pdf\n");
    const QString aviso = QStringLiteral(" | AVISO - MÓDULO LEGISLAÇÃO DE CARÁTER FINANCEIRO | ");
    EXPECT_EQ(QString::fromUtf8(ExecucaoAno::Texto_Log(dm)),
              QStringLiteral("ADVERTENCIA | LAO | 1") + aviso + QStringLiteral("LEI 1190")
                  + pdf.arg(QStringLiteral("A LEI"), QStringLiteral("LAO_1190")) + QStringLiteral("ADVERTENCIA | LAO | 3")
                  + aviso + QStringLiteral("LEI 1191") + pdf.arg(QStringLiteral("A LEI"), QStringLiteral("LAO_1191"))
                  + QStringLiteral("ADVERTENCIA | AOC | 1") + aviso + QStringLiteral("DECRETO 0018")
                  + pdf.arg(QStringLiteral("O DECRETO"), QStringLiteral("DEC_0018")));
    EXPECT_EQ(dm.ArqZIP, QStringLiteral("AM_01338_02_05_2023"));
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGera2023::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(QFileInfo(r.pacote).absoluteFilePath(),
              QFileInfo(saida.path() + QStringLiteral("/ACOMP_MENS/AM_01338_02_05_2023.ZIP")).absoluteFilePath());
    EXPECT_EQ(r.mensagem, QStringLiteral("Concluído com Sucesso, porem, existem Arquivos Gerados com Advertências!"));
    EXPECT_FALSE(r.travaGravada);
    EXPECT_TRUE(bloqueio().isNull());
    QStringList nomes;
    for (const QString& item : Perfil2023().tipos[TdmGera2023::tAM].itens)
        nomes << TTituloLayout(item).CodigoArquivo() + QStringLiteral(".CSV");
    nomes.sort();
    ASSERT_EQ(nomes.size(), 49);
    EXPECT_EQ(ZipLido::Nomes(r.pacote), nomes);
    // The loose files went into the package.
    EXPECT_EQ(QDir(dm.PathCSV).entryList({QStringLiteral("*.CSV")}, QDir::Files), QStringList());
    // The bank accounts, the cash, the reconciliation and the revenue add up.
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    const QStringList diferencas = ConciliacaoAM::Diferencas(*conteudo);
    EXPECT_TRUE(diferencas.isEmpty()) << diferencas.join(QLatin1Char('\n')).toStdString();
    // Its payments, commitments, consortium and payables are one set of books with them.
    const QStringList livros = ConciliacaoAM::Livros(*conteudo, {.ano = 2023, .mes = 5, .sem = {}});
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    // Each payment's bank documents are of its commitment's source, the
    // bank's other entries AEX's and AOP's returns, and every CPF and CNPJ
    // has its check digits.
    const QStringList fontes = ConciliacaoAM::Fontes(*conteudo);
    EXPECT_TRUE(fontes.isEmpty()) << fontes.join(QLatin1Char('\n')).toStdString();
    const QStringList extras = ConciliacaoAM::Extras(*conteudo);
    EXPECT_TRUE(extras.isEmpty()) << extras.join(QLatin1Char('\n')).toStdString();
    const QStringList documentos = ConciliacaoAM::Documentos(*conteudo, DocumentosDoMes2023::Campos());
    EXPECT_TRUE(documentos.isEmpty()) << documentos.join(QLatin1Char('\n')).toStdString();
    // What the month says it paid besides its payment orders (an agreement's
    // instalments, a debt's amortisation) its payment orders paid.
    const QStringList pagos = ConciliacaoAM::Pagamentos(*conteudo, DocumentosDoMes2023::Pagos());
    EXPECT_TRUE(pagos.isEmpty()) << pagos.join(QLatin1Char('\n')).toStdString();
    // Every commitment the books date in May is in EMP.
    const QStringList empenhos = ConciliacaoAM::Empenhos(*conteudo, 2023, 5);
    EXPECT_TRUE(empenhos.isEmpty()) << empenhos.join(QLatin1Char('\n')).toStdString();
    // Its commitments, changes, contracts and procurements are of the planning package's units, actions and
    // appropriations, and the planning package's budget balances by source.
    const std::map<QString, QByteArray> plano = Plano(dm);
    const QStringList planejamento = ConciliacaoAM::Planejamento(*conteudo, plano, ConciliacaoAM::Com_Empenhos(ConciliacaoAM::Dotacoes_Numeradas(), 3, 5));
    EXPECT_TRUE(planejamento.isEmpty()) << planejamento.join(QLatin1Char('\n')).toStdString();
    // The texts speak of 2023, as the dates do: no document number or date
    // written out of the next year (the files' own dates have no slash), and
    // no field but a date (a registry valid into 2024) of the next year, such
    // as an invoice's key or an agreement's code.
    const QRegularExpression data(QStringLiteral("^[0-9]{4}2024$"));
    for (const auto& [nome, bytes] : *conteudo)
        for (const QByteArray& linha : bytes.split('\n')) {
            EXPECT_FALSE(linha.contains("/2024") || linha.toUpper().contains(" DE 2024")) << nome.toStdString() << ": "
                                                                                         << linha.toStdString();
            for (const QByteArray& campo : linha.trimmed().split(';'))
                EXPECT_TRUE(!campo.contains("2024") || data.match(QString::fromLatin1(campo)).hasMatch())
                    << nome.toStdString() << ": " << linha.toStdString();
        }
}

// A log-only run of May writes no file, makes no package and moves no lock;
// the user is told of the warnings.
TEST_F(DemoMaio2023, ALogOnlyRunOfMayWritesNothing)
{
    TdmGera2023 dm;
    EscolhasDeMaio(dm);
    Entidade(dm);
    if (HasFatalFailure())
        return;
    dm.Apenas_Log = true;
    ASSERT_TRUE(dm.confirmar(1)) << dita();
    EXPECT_EQ(QDir(dm.PathCSV).entryList({QStringLiteral("*.CSV")}, QDir::Files), QStringList());
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGera2023::tAM, QStringLiteral("1")).Executar();
    EXPECT_FALSE(r.pacoteCriado);
    EXPECT_FALSE(r.travaGravada);
    EXPECT_EQ(r.mensagem, QStringLiteral("Existem Advertências!"));
    EXPECT_TRUE(bloqueio().isNull());
    EXPECT_FALSE(QFileInfo::exists(saida.path() + QStringLiteral("/ACOMP_MENS/AM_01338_02_05_2023.ZIP")));
}

// May with its laws and the decree moved to April, so that no file asks
// for a PDF: every file written, the log empty, and the clean run locks the
// movements up to the month's last day.
TEST_F(DemoMaio2023, ACleanRunOfEveryFileLocksTheMovements)
{
    inst.Executa(inst.Ano(),
                 {QStringLiteral("UPDATE AUTORCAM SET DTLEI = '2023-04-28' WHERE PK_AUTORCAM IN (4801, 4802)"),
                  QStringLiteral("UPDATE CADDECRETO SET DTLAN = '2023-04-28', DATAPUB = '2023-04-28', "
                                 "DTLEI = '2023-04-28' WHERE PK_CADDECRETO = 4801"),
                  QStringLiteral("UPDATE DESALD SET DTLAN = '2023-04-28' WHERE FK_DECRETO = 4801")});
    TdmGera2023 dm;
    EscolhasDeMaio(dm);
    Entidade(dm);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(bloqueio().isNull());
    ASSERT_TRUE(dm.confirmar(1)) << dita();
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGera2023::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_TRUE(r.pacote.endsWith(QStringLiteral("/AM_01338_02_05_2023.ZIP"))) << r.pacote.toStdString();
    EXPECT_EQ(ZipLido::Nomes(r.pacote).size(), 49);
    EXPECT_TRUE(r.travaGravada);
    EXPECT_TRUE(r.mensagem.startsWith(QStringLiteral("Arquivos Gerados com Sucesso!"))) << r.mensagem.toStdString();
    EXPECT_EQ(bloqueio().toDate(), QDate(2023, 5, 31));
}

// A commitment of May without creditor is sent with a blank creditor
// record and no log row: the clean run still locks the movements.
TEST_F(DemoMaio2023, ACommitmentWithoutCreditorLeavesTheRunCleanAndLocked)
{
    inst.Executa(inst.Ano(),
                 {QStringLiteral("UPDATE AUTORCAM SET DTLEI = '2023-04-28' WHERE PK_AUTORCAM IN (4801, 4802)"),
                  QStringLiteral("UPDATE CADDECRETO SET DTLAN = '2023-04-28', DATAPUB = '2023-04-28', "
                                 "DTLEI = '2023-04-28' WHERE PK_CADDECRETO = 4801"),
                  QStringLiteral("UPDATE DESALD SET DTLAN = '2023-04-28' WHERE FK_DECRETO = 4801"),
                  QStringLiteral("INSERT INTO DESPES (PKEMP, DB, FICHA, FK_DESDIS, NEMPG, TPEM, VADEM, DATAE, CODIF, "
                                 "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CATEC, FRI, FRG, FRC, PRODU) "
                                 "VALUES (4990, 1, 4911, 4911, 4990, 'OR', 50, '2023-05-20', NULL, '3', '3', '90', "
                                 "'35', '01', '3.3.90.35.01', '1', '500', '000', 'TARIFA BANCARIA')")});
    TdmGera2023 dm;
    EscolhasDeMaio(dm);
    Entidade(dm);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(dm.confirmar(1)) << dita();
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGera2023::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    EXPECT_TRUE(conteudo->at(QStringLiteral("EMP.CSV")).contains("\r\n12;02001;4990;0; ;\r\n"));
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(bloqueio().toDate(), QDate(2023, 5, 31));
}

// January is the demo's clean month, with its LRF data and the publication
// of the last period of 2022 and neither law nor decree: the run of the
// window's choices of January gives an empty log and its 49 files, which
// reconcile, and locks the movements up to 31 January.
TEST_F(DemoMaio2023, JanuarysRunIsCleanAndLocksTheMovements)
{
    const std::map<QString, QByteArray> plano = Plano();
    if (HasFatalFailure())
        return;
    TdmGera2023 dm;
    ASSERT_TRUE(EscolhasDemo::Corre_No_Mes(g, dm, Perfil2023(), TdmGera2023::tAM, saida.path(), 1)) << dita();
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGera2023::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_TRUE(r.pacote.endsWith(QStringLiteral("/AM_01338_02_01_2023.ZIP"))) << r.pacote.toStdString();
    EXPECT_EQ(ZipLido::Nomes(r.pacote).size(), 49);
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(bloqueio().toDate(), QDate(2023, 1, 31));
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    const QStringList diferencas = ConciliacaoAM::Diferencas(*conteudo);
    EXPECT_TRUE(diferencas.isEmpty()) << diferencas.join(QLatin1Char('\n')).toStdString();
    // Its payments, commitments and payables are one set of books with them:
    // 2024's January a year earlier (the sale's 2.500,00 collected under
    // the asset sales' source 1755000, the consultancy's commitment paid
    // from 4901's free resources, 300,00 drawn into the cash).
    const QStringList livros = ConciliacaoAM::Livros(*conteudo, {.ano = 2023, .mes = 1, .sem = {}});
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    // Every commitment the books date in January is in EMP.
    const QStringList empenhos = ConciliacaoAM::Empenhos(*conteudo, 2023, 1);
    EXPECT_TRUE(empenhos.isEmpty()) << empenhos.join(QLatin1Char('\n')).toStdString();
    // Each of them is of a line of the budget law, within it.
    const QStringList planejamento = ConciliacaoAM::Planejamento(
        *conteudo, plano, ConciliacaoAM::Com_Empenhos(ConciliacaoAM::Dotacoes_Numeradas(), 3, 5));
    EXPECT_TRUE(planejamento.isEmpty()) << planejamento.join(QLatin1Char('\n')).toStdString();
    const auto arquivo = [&](const char* nome) {
        const QString n = QLatin1String(nome) + QStringLiteral(".CSV");
        return conteudo->count(n) ? conteudo->at(n) : QByteArray();
    };
    EXPECT_EQ(arquivo("CAIXA"),
              QByteArray("10;02;0,00;300,00;\r\n11;1500000;0,00;300,00;\r\n12;1;1500000;1;03; ;300,00;4901;1500000; ;\r\n"));
    EXPECT_EQ(arquivo("REC"), QByteArray("10;1;02;2; ;22110011;2500,00;\r\n11;1;1755000;0000; ; ; ; ; ; ;2500,00;\r\n"));
    EXPECT_TRUE(arquivo("OPS").contains("\r\n12;1;01;000101;4901;1500000; ;25012023;2500,00;\r\n"))
        << arquivo("OPS").toStdString();
}

// February to April are the books' months too, the 2024 rows a year
// earlier with the exercise's own (the ITR's transfer of 20 April, the
// payable of 2021 paid on 14 March): each month's cash bulletin has no
// failed day, the window's run of the month is clean and locks the
// movements to the month's end, its banks, revenue, commitments and
// payments are one set of books and every CPF and CNPJ has its digits.
TEST_F(DemoMaio2023, FebruaryToAprilAreCleanPackagesOfTheBooks)
{
    // The planning package the months' commitments are set against.
    const std::map<QString, QByteArray> plano = Plano();
    if (HasFatalFailure())
        return;
    for (const int mes : {2, 3, 4}) {
        SCOPED_TRACE(mes);
        const auto conteudo = MesesDoPlano::Mes_De_Livros<TdmGera2023>(g, Perfil2023(), TdmGera2023::tAM, saida.path(), 2023,
                                                                    mes, dialogos, DocumentosDoMes2023::Campos());
        if (!conteudo)
            continue;
        // Each commitment of the month is of a line of the budget law, within it.
        const QStringList planejamento = ConciliacaoAM::Planejamento(
            *conteudo, plano, ConciliacaoAM::Com_Empenhos(ConciliacaoAM::Dotacoes_Numeradas(), 3, 5));
        EXPECT_TRUE(planejamento.isEmpty()) << planejamento.join(QLatin1Char('\n')).toStdString();
        if (mes == 3) {
            // The state credits the IPVA share net of the 20 % it keeps for
            // the FUNDEB (512.300,80 of 640.376,00): REC sends the share
            // gross and its deduction, both of the free resources.
            const QByteArray rec = conteudo->at(QStringLiteral("REC.CSV"));
            EXPECT_TRUE(rec.contains(";02;2; ;17215101;640376,00;\r\n")) << rec.toStdString();
            EXPECT_TRUE(rec.contains(";02;1;95;17215101;128075,20;\r\n")) << rec.toStdString();
            EXPECT_TRUE(rec.contains(";1500000;0000; ; ; ; ; ; ;128075,20;\r\n")) << rec.toStdString();
        }
    }
}

// May's files are the same whether or not January was run before: January
// neither moves the extra-budget items to another source (their former one
// is kept) nor sends the books' advisory, which May would then leave out.
TEST_F(DemoMaio2023, MaysFilesAreTheSameAfterJanuarysRun)
{
    const auto maio = [&](const QString& pasta) {
        TelaGravador tela;
        TdmGera2023 dm;
        EscolhasDemo::DeMaio(tela, dm, Perfil2023(), TdmGera2023::tAM, pasta);
        Entidade(dm);
        std::map<QString, QByteArray> arquivos;
        if (!dm.confirmar(1))
            return arquivos;
        for (const QString& nome : QDir(dm.PathCSV).entryList({QStringLiteral("*.CSV")}, QDir::Files)) {
            QFile f(dm.PathCSV + nome);
            if (f.open(QIODevice::ReadOnly))
                arquivos[nome] = f.readAll();
        }
        return arquivos;
    };
    QTemporaryDir antes;
    const std::map<QString, QByteArray> semJaneiro = maio(antes.path());
    ASSERT_EQ(semJaneiro.size(), kArquivosMaio.size());
    {
        TdmGera2023 dm;
        ASSERT_TRUE(EscolhasDemo::Corre_No_Mes(g, dm, Perfil2023(), TdmGera2023::tAM, saida.path(), 1)) << dita();
    }
    QTemporaryDir depois;
    const std::map<QString, QByteArray> comJaneiro = maio(depois.path());
    for (const auto& [nome, bytes] : semJaneiro)
        EXPECT_EQ(comJaneiro.count(nome) ? comJaneiro.at(nome) : QByteArray(), bytes) << nome.toStdString();
    EXPECT_TRUE(semJaneiro.at(QStringLiteral("EXT.CSV")).startsWith("20;02;1103;1500000;"));
}

} // namespace Demo2023Test_

// The demo's exercise 2024 (scripts/demo --ano 2024): the city hall's
// monthly package of May 2024, with its accounting files, passes the cash
// bulletin, gives each file its records or the empty-file record and is
// named as the year names its packages; without the laws, whose PDFs are
// always asked for, it is clean, but a package without them moves no lock.
// A log-only run writes nothing; a refused user's file with errors is
// emptied and nothing is packaged.
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/tests/DemoAno2024.h"
#include "generators/2024/tests/DemoArquivosMaio2024.h"
#include "generators/2024/tests/DocumentosDoMes2024.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/formato/TTituloLayout.h"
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
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <gtest/gtest.h>

namespace DemoTest2024_ {

using namespace DemoMaio2024;
using RegistrosArquivo::Registros;

bool marcado(const QString& codigo) { return kContabeis.count(codigo) || kVazios.count(codigo); }

// The log of a package with the laws' and decree's files: the warning that
// asks for each one's PDF, and nothing else.
QString AvisosDasLeis()
{
    const QString pdf = QStringLiteral(" | ATENÇÃO - DEVE SER ENCAMINHADO UM PDF IDENTIFICANDO %1 ATRAVÉS DO MÓDULO "
                                       "\"LEGISLAÇÃO DE CARÁTER FINANCEIRO\" COM O PADRÃO DE NOME SOLICITADO PELO "
                                       "SICOM-MG: %2_2024.pdf\n");
    const QString aviso = QStringLiteral(" | AVISO - MÓDULO LEGISLAÇÃO DE CARÁTER FINANCEIRO | ");
    return QStringLiteral("ADVERTENCIA | LAO | 1") + aviso + QStringLiteral("LEI 1190")
           + pdf.arg(QStringLiteral("A LEI"), QStringLiteral("LAO_1190")) + QStringLiteral("ADVERTENCIA | LAO | 3")
           + aviso + QStringLiteral("LEI 1191") + pdf.arg(QStringLiteral("A LEI"), QStringLiteral("LAO_1191"))
           + QStringLiteral("ADVERTENCIA | AOC | 1") + aviso + QStringLiteral("DECRETO 0018")
           + pdf.arg(QStringLiteral("O DECRETO"), QStringLiteral("DEC_0018"));
}

struct DemoPacoteMaio2024 : DemoAno2024::Execucao {
    void SetUp() override
    {
        Abre(TdmGERA2024::tAM, marcado);
        g.chkRemoverArq.estado = true;
    }

    // The package's files without the laws' and decree's, which always ask
    // for their PDFs.
    QStringList SemAsLeis()
    {
        const auto m = [](const QString& codigo) {
            return marcado(codigo) && codigo != QLatin1String("LAO") && codigo != QLatin1String("AOC");
        };
        Marca(TdmGERA2024::tAM, m);
        QStringList codigos;
        for (const QString& item : Perfil2024().tipos[TdmGERA2024::tAM].itens)
            if (m(TTituloLayout(item).CodigoArquivo()))
                codigos << TTituloLayout(item).CodigoArquivo();
        return codigos;
    }
    // The log rows as "status | file | caption".
    QStringList linhasLog()
    {
        QStringList r;
        TClientDataSet& log = dm->CdsLog;
        for (log.First(); !log.Eof(); log.Next())
            r << log.FieldByName(QStringLiteral("STATUS")).AsString().trimmed() + QStringLiteral(" | ")
                     + log.FieldByName(QStringLiteral("ARQUIVO")).AsString().trimmed() + QStringLiteral(" | ")
                     + log.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString();
        return r;
    }
    // The package of the ticked files with the laws' and decree's: made with
    // their warnings only, below ACOMP_MENS under the year's name, no lock.
    void PacoteComAsLeis(TPosExecucao::TResultado& r)
    {
        ASSERT_TRUE(dm->confirmar(1)) << ditas();
        EXPECT_EQ(QString::fromUtf8(ExecucaoAno::Texto_Log(*dm)), AvisosDasLeis());
        EXPECT_EQ(dm->ArqZIP, QStringLiteral("AM_01338_02_05_2024"));
        dialogos.Clear();
        r = TPosExecucao(*dm, TdmGERA2024::tAM, QStringLiteral("1")).Executar();
        ASSERT_TRUE(r.pacoteCriado);
        EXPECT_EQ(QFileInfo(r.pacote).absoluteFilePath(),
                  QFileInfo(saida.path() + QStringLiteral("/ACOMP_MENS/AM_01338_02_05_2024.ZIP")).absoluteFilePath());
        EXPECT_EQ(r.mensagem, QStringLiteral("Concluído com Sucesso, porem, existem Arquivos Gerados com Advertências!"));
        EXPECT_FALSE(r.travaGravada);
    }
    static Variant bloqueio() { return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")); }
};

// The cash bulletin of May, the city hall's and all entities': every day's
// collections reach the bank, its payment leaves it.
TEST_F(DemoPacoteMaio2024, MaysCashBulletinHasNoFailedDay)
{
    for (const QString& entidade : {QStringLiteral("1"), QString()}) {
        const TDiasBoletim b = Dias_Boletim(QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024"), entidade);
        EXPECT_FALSE(b.falhou) << entidade.toStdString();
        EXPECT_EQ(b.dias, (QStringList{"06", "14", "15", "20", "24", "31"})) << entidade.toStdString();
        EXPECT_EQ(b.falhos, QStringList()) << entidade.toStdString();
    }
}

// The files of a package: each with the records the tables give it, none
// left loose beside it.
void ConfereArquivos(const TdmGERA2024& dm, const QString& pacote, const QStringList& codigos)
{
    QStringList nomes;
    for (const QString& codigo : codigos)
        nomes << codigo + QStringLiteral(".CSV");
    nomes.sort();
    EXPECT_EQ(ZipLido::Nomes(pacote), nomes);
    const auto conteudo = ZipLido::Conteudo(pacote);
    ASSERT_TRUE(conteudo.has_value());
    for (const auto& [nome, bytes] : *conteudo) {
        const QString codigo = nome.chopped(4);
        SCOPED_TRACE(codigo.toStdString());
        EXPECT_FALSE(QFileInfo::exists(dm.PathCSV + nome));
        const auto esperado = Esperado(codigo);
        ASSERT_TRUE(esperado.has_value());
        EXPECT_EQ(Registros(bytes, codigo == QLatin1String("IDE")), *esperado) << bytes.toStdString();
    }
}

// Every law and decree of the month asks for its PDF: the eight files are
// made with those three warnings only, and a package with warnings moves
// no lock.
TEST_F(DemoPacoteMaio2024, EveryFileHoldsRecordsAndTheLawsAskForTheirPdfs)
{
    TPosExecucao::TResultado r;
    PacoteComAsLeis(r);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(bloqueio().isNull());
    QStringList codigos;
    for (const auto& [codigo, registros] : kContabeis)
        codigos << codigo;
    for (const auto& [codigo, motivo] : kVazios)
        codigos << codigo;
    ConfereArquivos(*dm, r.pacote, codigos);

    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    // The bank accounts, the cash, the reconciliation and the revenue add up.
    const QStringList diferencas = ConciliacaoAM::Diferencas(*conteudo);
    EXPECT_TRUE(diferencas.isEmpty()) << diferencas.join(QLatin1Char('\n')).toStdString();
    // Its payments, commitments, consortium and payables are one set of books with them.
    const QStringList livros = ConciliacaoAM::Livros(*conteudo, {.ano = 2024, .mes = 5, .sem = {}});
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    // Each payment's bank documents are of its commitment's source (the
    // consortium's 4.000,00 of 1600000 from 4901's SUS sub-account), and
    // the bank's other entries of 1500000 (1.080,00) are AEX's 980,00 of
    // the INSS paid twice and AOP's 100,00 returned.
    const QStringList fontes = ConciliacaoAM::Fontes(*conteudo);
    EXPECT_TRUE(fontes.isEmpty()) << fontes.join(QLatin1Char('\n')).toStdString();
    const QStringList extras = ConciliacaoAM::Extras(*conteudo);
    EXPECT_TRUE(extras.isEmpty()) << extras.join(QLatin1Char('\n')).toStdString();
    const auto linhas = [&](const char* n, const char* tipo) {
        QByteArrayList l;
        for (const QByteArray& linha : conteudo->at(QString::fromLatin1(n) + QStringLiteral(".CSV")).split('\n'))
            if (linha.startsWith(QByteArray(tipo) + ';'))
                l << linha.chopped(1);
        return l;
    };
    // The municipality, the city hall's CNPJ, body code and type, May 2024
    // and the day of the run.
    EXPECT_EQ(linhas("IDE", "01338"), QByteArrayList{"01338;11222333000181;02;02;2024;05;03062024; ;"});
    // The software's supplier by the tax number of the demo's GAVRO.INI.
    EXPECT_EQ(linhas("ORGAO", "10").value(0).split(';').value(5), QByteArray("48271539000101"));
    // The consortium's CNPJ, the allocation's source 1 600 000 without
    // detail code, the 4.000,00 paid on 24 May, its accountability of May.
    EXPECT_EQ(linhas("CONSOR", "20"), QByteArrayList{"20;02;06990590000123;1600000;0000;4000,00;1;"});
    // The reversal of IPTU active debt (nature 1112.50.0.3), not a deduction.
    EXPECT_EQ(linhas("ARC", "20"), QByteArrayList{"20;02;1;2; ;11125003;480,00;"});
    // The consortium and the advisory, companies (CNPJ, kind 2), are the
    // commitments' creditors.
    EXPECT_EQ(linhas("EMP", "12"),
              (QByteArrayList{"12;02001;4901;2;06990590000123;", "12;02001;4911;2;27865757000102;"}));
    // Order 4901 of 24 May for the consortium's 4.000,00 and order 4911 for
    // the advisory's 2.500,00, each signed by the accountant.
    EXPECT_EQ(linhas("OPS", "10"),
              (QByteArrayList{"10;02;02001;4901;24052024;4000,00;RATEIO DE MAIO DE 2024 DO CONSORCIO DE SAUDE;11144477735;",
                              "10;02;02001;4911;24052024;2500,00;PAGAMENTO DA NOTA FISCAL 118 - "
                              "ASSESSORIA CONTABIL DE MAIO;11144477735;"}));
    // The budget over twelve months: the administration's unit 02001,
    // 960.000,00, 318.000,00 (180.000,00 of services, 90.000,00 of the
    // general services' material, 48.000,00 of the consortium) and 45.000,00
    // of groups 1, 3 and 4; the education department's 03001, 1.900.000,00
    // of group 1.
    EXPECT_EQ(linhas("CRONEM", "10"), (QByteArrayList{"10;02;02001;1;80000,00;", "10;02;02001;3;26500,00;",
                                                       "10;02;02001;4;3750,00;", "10;02;03001;1;158333,33;"}));
    // The INSS agreement: 600.000,00 less the 300.000,00 paid before 2024,
    // nothing paid in May (its next instalment is June's).
    EXPECT_EQ(linhas("DDC", "20").first(), QByteArray("20;02;PARC. 60 MESES;02082021;05; ;2;29979036000140; ;300000,00;0,00;"
                                                      "0,00;0,00;0,00;0,00;300000,00;"));
    // The consortium registered in May, a new registration; the books'
    // advisory, registered and sent in 2021, not again; and the fuel
    // registered in May with its unit.
    EXPECT_TRUE(linhas("PESSOA", "10").contains("10;2;06990590000123;CONSORCIO INTERMUNICIPAL DE SAUDE DO VALE;1; ;"));
    for (const QByteArray& pessoa : linhas("PESSOA", "10"))
        EXPECT_FALSE(pessoa.contains(";27865757000102;")) << pessoa.toStdString();
    EXPECT_TRUE(linhas("ITEM", "10").contains("10;498001001;GASOLINA COMUM - Gasolina comum para veiculos leves;LITRO;1; ;"));
}

// The whole package of May, the accounting and procurement files ticked
// together: each of the 49 files holds what each set gives it alone, and
// the log holds only the laws' and decree's warnings.
TEST_F(DemoPacoteMaio2024, TheWholePackageHoldsEveryFileWithOnlyTheLawsWarnings)
{
    Marca(TdmGERA2024::tAM, Todos);
    QStringList codigos;
    for (const QString& item : Perfil2024().tipos[TdmGERA2024::tAM].itens)
        codigos << TTituloLayout(item).CodigoArquivo();
    ASSERT_EQ(codigos.size(), 49);
    TPosExecucao::TResultado r;
    PacoteComAsLeis(r);
    if (HasFatalFailure())
        return;
    ConfereArquivos(*dm, r.pacote, codigos);
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    // Every CPF and CNPJ of the month has its check digits.
    const QStringList documentos = ConciliacaoAM::Documentos(*conteudo, DocumentosDoMes2024::Campos());
    EXPECT_TRUE(documentos.isEmpty()) << documentos.join(QLatin1Char('\n')).toStdString();
    // What the month says it paid besides its payment orders (an agreement's
    // instalments, a debt's amortisation) its payment orders paid.
    const QStringList pagos = ConciliacaoAM::Pagamentos(*conteudo, DocumentosDoMes2024::Pagos());
    EXPECT_TRUE(pagos.isEmpty()) << pagos.join(QLatin1Char('\n')).toStdString();
    // Every commitment the books date in May is in EMP.
    const QStringList empenhos = ConciliacaoAM::Empenhos(*conteudo, 2024, 5);
    EXPECT_TRUE(empenhos.isEmpty()) << empenhos.join(QLatin1Char('\n')).toStdString();
    // Contract 5/2024 of auction 21/2024, a procurement's (kind 2): no
    // responsible body's CNPJ, the responsible unit, the process 21 of 2024
    // and no kind of process (fields 9 to 14).
    const QByteArray contratos = conteudo->at(QStringLiteral("CONTRATOS.CSV"));
    ASSERT_TRUE(contratos.startsWith("10;1;20240005;")) << contratos.toStdString();
    EXPECT_EQ(contratos.split(';').mid(8, 6), (QByteArrayList{"2", " ", "02001", "21", "2024", " "}));
    // Its commitments, changes, contracts and procurements are of the planning package's units and actions.
    const std::map<QString, QByteArray> plano = Plano();
    const QStringList planejamento = ConciliacaoAM::Planejamento(*conteudo, plano, ConciliacaoAM::Com_Empenhos(ConciliacaoAM::Dotacoes_Numeradas(), 3, 5));
    EXPECT_TRUE(planejamento.isEmpty()) << planejamento.join(QLatin1Char('\n')).toStdString();
}

// Without the laws' files the run is clean; the lock stays, and the user is
// told why.
TEST_F(DemoPacoteMaio2024, WithoutTheLawsTheRunIsCleanButSetsNoLock)
{
    const QStringList codigos = SemAsLeis();
    ASSERT_EQ(codigos.size(), int(kContabeis.size() + kVazios.size()) - 2);
    ASSERT_TRUE(bloqueio().isNull());
    ASSERT_TRUE(dm->confirmar(1)) << ditas();
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2024::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_TRUE(r.pacote.endsWith(QStringLiteral("/AM_01338_02_05_2024.ZIP"))) << r.pacote.toStdString();
    // A package without the month's laws is one the court refuses: no lock follows it.
    EXPECT_FALSE(r.travaGravada);
    EXPECT_TRUE(bloqueio().isNull());
    // The laws first, then the procurement files, which this selection leaves out too.
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith(
        QStringLiteral("Arquivos Gerados com Sucesso!\rA trava das movimentações dos Módulos Contas e Compras não foi "
                       "atualizada: esta geração não incluiu todos os arquivos do tipo (não gerados: LAO, AOC, REGLIC, ")))
        << mensagens()[0].toStdString();
    ConfereArquivos(*dm, r.pacote, codigos);
}

// A log-only run of the clean selection writes no file, makes no package
// and moves no lock.
TEST_F(DemoPacoteMaio2024, ALogOnlyRunWritesNothing)
{
    SemAsLeis();
    dm->Apenas_Log = true;
    ASSERT_TRUE(dm->confirmar(1)) << ditas();
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
    EXPECT_EQ(QDir(dm->PathCSV).entryList({QStringLiteral("*.CSV")}, QDir::Files), QStringList());
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2024::tAM, QStringLiteral("1")).Executar();
    EXPECT_FALSE(r.pacoteCriado);
    EXPECT_FALSE(r.travaGravada);
    EXPECT_EQ(r.mensagem, QStringLiteral("Não existem advertências/erros!"));
    EXPECT_TRUE(bloqueio().isNull());
    EXPECT_FALSE(QFileInfo::exists(saida.path() + QStringLiteral("/ACOMP_MENS/AM_01338_02_05_2024.ZIP")));
}

// A user whose permission refuses files with errors: the reconciliation
// whose open item lost its document number is emptied with its row, the
// other files are written whole, and there is no package and no lock.
TEST_F(DemoPacoteMaio2024, ARefusedUsersFileWithErrorsIsEmptied)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO SENHA (CODIGO, LOGIN, NOME) VALUES ('X9', 'MARIA', 'M')"),
                              QStringLiteral("INSERT INTO PERMISSAO (CODIGO, MODULO, OPCAO, CAD) "
                                             "VALUES ('X9', 'GAVRO', 'actArqErro', 'N')")});
    inst.Executa(inst.Ano(), QStringLiteral("UPDATE ORDCAI SET CHEQN = NULL WHERE REG = :REG"), {Variant(4906)});
    TDM::TSessao s = inst.dm().Sessao();
    s.Login = QStringLiteral("MARIA");
    inst.dm().setSessao(s);
    const QStringList codigos = SemAsLeis();
    g.chkRemoverArq.estado = false;
    ASSERT_TRUE(dm->confirmar(1)) << ditas();
    EXPECT_EQ(linhasLog(), (QStringList{QStringLiteral("ERRO | CONCIBANC | (11) NÚMERO DO DOCUMENTO"),
                                        QStringLiteral("ERRO | CONCIBANC | Dados do arquivo não serão gerados com "
                                                       "erro(s)! ")}));
    for (const QString& codigo : codigos) {
        QFile f(dm->PathCSV + codigo + QStringLiteral(".CSV"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << codigo.toStdString();
        const QByteArray bytes = f.readAll();
        if (codigo == QLatin1String("CONCIBANC"))
            EXPECT_EQ(bytes, QByteArray());
        else
            EXPECT_EQ(Registros(bytes, codigo == QLatin1String("IDE")), Esperado(codigo).value()) << codigo.toStdString();
    }
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2024::tAM, QStringLiteral("1")).Executar();
    EXPECT_FALSE(r.pacoteCriado);
    EXPECT_FALSE(r.travaGravada);
    EXPECT_EQ(r.mensagem, QStringLiteral("Existem Erros!"));
    EXPECT_TRUE(bloqueio().isNull());
}

// January is the demo's clean month, with its LRF data and the publication
// of the last period of 2023 and neither law nor decree: the run of the
// window's choices of January, every file ticked, gives an empty log and its
// 49 files, which reconcile, and locks the movements up to 31 January.
// The bank statements of May as the user imports them: each account's
// statement balance (the entries the bank booked by 31 May) and its open
// items give the book balance (4901: 1.415.675,46, every entry on the
// statement; 4931: nil; 7801: 236.050,00 and the yield's 1.240,35 not yet
// on it);
// the bank field of record 10 is, as the layout defines it, the statement
// entries the bank has not booked in the exercise by then: none.
TEST_F(DemoPacoteMaio2024, TheBankStatementsOfMayReconcileWithTheBooks)
{
    ASSERT_TRUE(dm->confirmar(1)) << ditas();
    QFile f(dm->PathCSV + QStringLiteral("CONCIBANC.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray concibanc = f.readAll();
    EXPECT_EQ(ExtratoBancario::Diferencas(concibanc, QDate(2024, 5, 31)), QStringList()) << concibanc.toStdString();
    QByteArrayList contas;
    for (const QByteArray& linha : concibanc.split('\n'))
        if (linha.startsWith("10;"))
            contas << linha.trimmed();
    EXPECT_EQ(contas, (QByteArrayList{"10;02;4901;0,00;1415675,46;", "10;02;4931;0,00;0,00;", "10;02;7801;0,00;237290,35;"}));
}

struct DemoPacoteJaneiro2024 : DemoAno2024::Execucao {};

TEST_F(DemoPacoteJaneiro2024, JanuarysRunIsCleanAndLocksTheMovements)
{
    const std::map<QString, QByteArray> plano = PlanoDeJaneiro();
    if (HasFatalFailure())
        return;
    TdmGERA2024 modulo;
    ASSERT_TRUE(EscolhasDemo::Corre_No_Mes(g, modulo, Perfil2024(), TdmGERA2024::tAM, saida.path(), 1))
        << (dialogos.Calls().empty() ? std::string() : dialogos.Calls().back().text.toStdString());
    EXPECT_EQ(ExecucaoAno::Texto_Log(modulo), QByteArray());
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(modulo, TdmGERA2024::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_TRUE(r.pacote.endsWith(QStringLiteral("/AM_01338_02_01_2024.ZIP"))) << r.pacote.toStdString();
    EXPECT_EQ(ZipLido::Nomes(r.pacote).size(), 49);
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")).toDate(), QDate(2024, 1, 31));
    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    const QStringList diferencas = ConciliacaoAM::Diferencas(*conteudo);
    EXPECT_TRUE(diferencas.isEmpty()) << diferencas.join(QLatin1Char('\n')).toStdString();
    // Its payments, commitments and payables are one set of books with them.
    const QStringList livros = ConciliacaoAM::Livros(*conteudo, {.ano = 2024, .mes = 1, .sem = {}});
    EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
    // Every commitment the books date in January is in EMP.
    const QStringList empenhos = ConciliacaoAM::Empenhos(*conteudo, 2024, 1);
    EXPECT_TRUE(empenhos.isEmpty()) << empenhos.join(QLatin1Char('\n')).toStdString();
    // Each of them is of a line of the budget law, within it.
    const QStringList planejamento = ConciliacaoAM::Planejamento(
        *conteudo, plano, ConciliacaoAM::Com_Empenhos(ConciliacaoAM::Dotacoes_Numeradas(), 3, 5));
    EXPECT_TRUE(planejamento.isEmpty()) << planejamento.join(QLatin1Char('\n')).toStdString();
    // January by hand: the vehicle's 2.500,00 collected into 4901 on 10/01
    // under the asset sales' source 1755000, where it stays; the
    // consultancy's commitment 4141 of 2.500,00 liquidated on 15/01 and paid
    // from 4901's free resources (60.000,00 to 57.200,00) by cheque 000101 on
    // 25/01, and 300,00 drawn from them into the cash on 12/01, which holds
    // it at the month's end.
    const auto arquivo = [&](const char* nome) {
        const QString n = QLatin1String(nome) + QStringLiteral(".CSV");
        return conteudo->count(n) ? conteudo->at(n) : QByteArray();
    };
    const auto linhas = [&](const char* nome, const char* tipo) {
        QByteArrayList r;
        for (const QByteArray& l : arquivo(nome).split('\n'))
            if (l.startsWith(QByteArray(tipo) + ';'))
                r << l.trimmed();
        return r;
    };
    EXPECT_EQ(arquivo("REC"), QByteArray("10;1;02;2; ;22110011;2500,00;\r\n11;1;1755000;0000; ; ; ; ; ; ;2500,00;\r\n"));
    EXPECT_TRUE(arquivo("CTB").contains("20;02;4901;1500000;1;60000,00;57200,00;\r\n"
                                        "21;4901;1500000;1;2;08; ;1;2500,00; ; ; ; ;\r\n"
                                        "21;4901;1500000;2;2;11; ;1;300,00; ;1500000; ; ;\r\n"))
        << arquivo("CTB").toStdString();
    EXPECT_TRUE(arquivo("CTB").contains("20;02;4901;1755000;1;0,00;2500,00;\r\n"
                                        "21;4901;1755000;3;1;01; ;1;2500,00; ; ; ; ;\r\n"
                                        "22;3;2; ;22110011;1755000;0000;1;2500,00;\r\n"))
        << arquivo("CTB").toStdString();
    EXPECT_EQ(arquivo("CAIXA"),
              QByteArray("10;02;0,00;300,00;\r\n11;1500000;0,00;300,00;\r\n12;1;1500000;1;03; ;300,00;4901;1500000; ;\r\n"));
    ASSERT_EQ(linhas("EMP", "10").size(), 1);
    EXPECT_EQ(linhas("EMP", "10")[0].split(';').mid(10, 5), (QByteArrayList{"4141", "08012024", "1", "01", "2500,00"}));
    ASSERT_EQ(linhas("LQD", "10").size(), 1);
    EXPECT_EQ(linhas("LQD", "10")[0].split(';').mid(5, 5), (QByteArrayList{"4141", "08012024", "15012024", "1", "2500,00"}));
    EXPECT_EQ(linhas("OPS", "12"), QByteArrayList{"12;1;01;000101;4901;1500000; ;25012024;2500,00;"});
}


// February to April are the books' months too: each month's cash bulletin
// has no failed day (every collection of the annexes' rows reaches its
// account on its day, every payment leaves it) and the window's run of the
// month, every file ticked, is clean, locks the movements to the month's
// end, and its package is one set of books: the banks and the revenue add
// up, each commitment's chain closes, each payment's documents are of its
// source, the banks' other entries are the amounts withheld (980,00 on
// 10/03 and 1.020,00 on 30/04, EXT's credits), every CPF and CNPJ has its
// check digits.
TEST_F(DemoPacoteJaneiro2024, FebruaryToAprilAreCleanPackagesOfTheBooks)
{
    // The planning package the months' commitments are set against.
    const std::map<QString, QByteArray> plano = PlanoDeJaneiro();
    if (HasFatalFailure())
        return;
    for (const int mes : {2, 3, 4}) {
        SCOPED_TRACE(mes);
        const auto conteudo = MesesDoPlano::Mes_De_Livros<TdmGERA2024>(g, Perfil2024(), TdmGERA2024::tAM, saida.path(), 2024,
                                                                    mes, dialogos, DocumentosDoMes2024::Campos());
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

} // namespace DemoTest2024_

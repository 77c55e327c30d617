#pragma once
// The run's end on an engine (MotorDeTeste.h): the package of exactly the
// run's files, the outcome message, the locks of a clean run only, the loose
// files, the documents package.
#include "generators/common/motor/TTravaCadcli.h"
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/motor/TPosExecucao.h"
#include "platform/os/TTravaArquivo.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/tests/MotorDeTeste.h"
#include "generators/common/tests/AmbienteMotor.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/TestDatabase.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"
#include "platform/zip/TCompressaoEmFluxo.h"
#include "platform/zip/TPacoteZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <utime.h>

namespace CasosPosExecucao_ {

struct PosExecucao : ::testing::TestWithParam<TMotorDeTeste>, AmbienteMotor {
    const int tMovimento = GetParam().tMovimento;
    const int tDiario = GetParam().tDiario;
    const int tSemTrava = GetParam().tSemTrava;
    const TTravasDeTeste travas = GetParam().travas;
    const bool temMovimento = travas.movimento != TMovimentoAno::Nenhum;
    std::unique_ptr<TMotorGerador> m;

    void SetUp() override
    {
        inst.Executa(inst.Ano(),
                     {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST) VALUES (1, 'M', '2031', 'MG')"),
                      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TRAVADIARIO) "
                                     "VALUES (1, 'PREFEITURA', 1, '2031-01-31')")});
        m = GetParam().cria();
        // Ended with its package, as the window ends a run.
        m->EscritaDaExecucao = true;
        m->tela = g.tela();
        g.edPasta.valor = saida.path();
        m->Iniciar_Arquivos_Execucao();
        periodo(tMovimento, "05", "31.05.2031");
        marca(tMovimento);
        g.chkRemoverArq.estado = true;
        m->Iniciar_Log_Execucao();
    }
    // The type's folders and package names for the month, as the run names them.
    void periodo(int tipo, const char* mes, const char* fim)
    {
        m->mesAtu = QString::fromLatin1(mes);
        m->DataFIM = QString::fromLatin1(fim);
        m->Definir_Pacote(tipo, {{QStringLiteral("municipio"), QStringLiteral("01338")},
                                 {QStringLiteral("codMunicipio"), QStringLiteral("01338")},
                                 {QStringLiteral("orgao"), QStringLiteral("02")},
                                 {QStringLiteral("mes"), m->mesAtu},
                                 {QStringLiteral("ano"), QStringLiteral("2031")},
                                 {QStringLiteral("tipoDCASP"), QStringLiteral("01")}});
    }
    QStringList itens(int tipo) const { return m->perfil().tipo(tipo)->itens; }
    static QString arquivo(const QString& item) { return TTituloLayout(item).CodigoArquivo() + QStringLiteral(".CSV"); }
    // The type's files as a package lists them.
    QStringList arquivos(int tipo) const
    {
        QStringList r;
        for (const QString& i : itens(tipo))
            r << arquivo(i);
        r.sort();
        return r;
    }
    // The window's check list with the type's files, all ticked.
    void marca(int tipo)
    {
        g.checkTXT = {};
        for (const QString& i : itens(tipo))
            g.checkTXT.adicionar(i, true);
    }
    void escreve(const QString& titulo, const QString& linha, bool erro = false, bool advertencia = false)
    {
        ASSERT_TRUE(m->Abrir_Arquivo(titulo));
        if (erro || advertencia)
            m->Gravar_Log({QStringLiteral("CAMPO"), QStringLiteral("NÃO INFORMADO."), QStringLiteral("Informar."),
                           advertencia});
        m->Gravar_Linha(linha);
        m->Fechar_Arquivo();
    }
    void escreve(const char* titulo, bool erro = false, bool advertencia = false)
    {
        escreve(QString::fromUtf8(titulo), QStringLiteral("10;X;"), erro, advertencia);
    }
    void escreve(const QString& titulo, bool erro = false, bool advertencia = false)
    {
        escreve(titulo, QStringLiteral("10;X;"), erro, advertencia);
    }
    // A title with the number of the type's item `n` (the year's own
    // numbering) and the code and description `resto`.
    QString titulo(int tipo, int n, const char* resto) const
    {
        return itens(tipo).at(n).left(5) + QString::fromUtf8(resto);
    }
    // Every file of the type, each with the one line `linha`.
    void escreveTipo(int tipo, const QString& linha = QStringLiteral("10;X;"))
    {
        for (const QString& i : itens(tipo))
            escreve(i, linha);
    }
    // Every file of the type in the package, each with the one line.
    std::map<QString, QByteArray> todos(int tipo, const QByteArray& linha) const
    {
        std::map<QString, QByteArray> r;
        for (const QString& a : arquivos(tipo))
            r[a] = linha + "\r\n";
        return r;
    }
    // The packages end with the year's extension.
    QString ext() const { return m->perfil().extensaoPacote; }
    QString pacote() const { return m->PathCSV + m->ArqZIP + ext(); }
    // A file an earlier run left in `pasta`.
    static void deixa(const QString& pasta, const QString& nome, const QByteArray& bytes)
    {
        QDir().mkpath(pasta);
        QFile f(pasta + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // A document a writer saved for the documents package.
    void documento(const char* nome, const QByteArray& bytes)
    {
        deixa(m->PathDOCS, QString::fromLatin1(nome), bytes);
        m->Registrar_Documento(m->PathDOCS + QString::fromLatin1(nome));
    }
    static QByteArray le(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
    }
    // The next run on the same engine, as confirmar starts it.
    void novaExecucao(const char* mes, const char* fim, int tipo = -1)
    {
        dialogos.Clear();
        m->Iniciar_Arquivos_Execucao();
        m->Recriar_Nomes_Arquivos();
        m->Reiniciar_Contadores();
        m->Iniciar_Log_Execucao();
        periodo(tipo < 0 ? tMovimento : tipo, mes, fim);
    }
    // The numbered submission's run: its package names carry no number.
    void novaRemessa(const char* remessa)
    {
        novaExecucao("05", "31.05.2031", tSemTrava);
        m->RemessaPacote = QString::fromLatin1(remessa);
    }
    QString documentos() const { return m->PathDOCS + m->ArqZipDOCS + ext(); }
    QDate bloqueio() { return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")).toDate(); }
    TPosExecucao::TResultado executa(int tipo) { return TPosExecucao(*m, tipo, QStringLiteral("1")).Executar(); }
    QDate travaDiario()
    {
        return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA")).toDate();
    }
    QString ultimaMensagem() const
    {
        const auto c = dialogos.Calls();
        return c.empty() ? QString() : c.back().text;
    }
    // The movement lock's line of a clean monthly run for `data`
    // (dd/mm/yyyy), with what joins it; none for a year without that lock.
    QString linhaMovimento(const char* data) const
    {
        if (!temMovimento)
            return QString();
        return QString::fromLatin1(travas.juntor)
               + QStringLiteral("As movimentações retroativas dos Módulos Contas e Compras até a data '")
               + QString::fromLatin1(data)
               + QStringLiteral("' serão bloqueadas.\rEsse bloqueio pode ser alterado em: Módulo Contas > Parâmetros > "
                                "Sistema > Informações da Entidade.");
    }
    // The years without works and notices have no documents package.
    bool semDocumentos() const { return GetParam().tEdital < 0; }
    // Two client bases in the database (of a version that has them), the
    // session's the first: 'M' of base 1 and 'CAMARA' of base 2.
    void duasBases()
    {
        inst.Executa(inst.Ano(),
                     {QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)"),
                      QStringLiteral("UPDATE CADCLI SET DB = 1"), QStringLiteral("UPDATE TABEMPRESA SET DB = 1"),
                      QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CLNT1, MEXER, EST) "
                                     "VALUES (2, 2, 'CAMARA', '2031', 'MG')")});
        DM->CadCli->refreshConnection(1);
        ASSERT_EQ(DM->CadCli->DB(), 1);
    }
    // A lock column of the rows of base 1 and of base 2.
    std::pair<QDate, QDate> travasDasBases(TTravaCadcli::TColuna coluna)
    {
        const QString sql = QStringLiteral("SELECT %1 FROM CADCLI WHERE DB = :DB").arg(TTravaCadcli::Coluna(coluna));
        return {DM->Conexao.ExecSQLScalar(sql, {Variant(1)}).toDate(), DM->Conexao.ExecSQLScalar(sql, {Variant(2)}).toDate()};
    }
    void defineTravas(TTravaCadcli::TColuna coluna, const QDate& base1, const QDate& base2)
    {
        const QString sql = QStringLiteral("UPDATE CADCLI SET %1 = :D WHERE DB = :DB").arg(TTravaCadcli::Coluna(coluna));
        inst.Executa(inst.Ano(), sql, {Variant(base1), Variant(1)});
        inst.Executa(inst.Ano(), sql, {Variant(base2), Variant(2)});
    }
    bool comprasAntes(int tipo) const
    {
        return (tipo == tMovimento && travas.comprasAM) || (tipo == tDiario && travas.comprasBalancete);
    }
};

TEST_P(PosExecucao, CleanMonthlyRunMakesThePackageAndSetsTheMovementLock)
{
    escreveTipo(tMovimento);
    const TPosExecucao::TResultado r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar();
    EXPECT_TRUE(r.pacoteCriado);
    EXPECT_EQ(r.travaGravada, temMovimento);
    EXPECT_EQ(ZipLido::Nomes(pacote()), arquivos(tMovimento));
    EXPECT_EQ(bloqueio(), temMovimento ? QDate(2031, 5, 31) : QDate());
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Arquivos Gerados com Sucesso!") + linhaMovimento("31/05/2031"));
    // The loose files are gone once they are in the package.
    EXPECT_FALSE(QFile::exists(m->PathCSV + QStringLiteral("IDE.CSV")));
    EXPECT_TRUE(r.mostrarLog);
    EXPECT_FALSE(r.selecionarLog);
    EXPECT_TRUE(QFile::exists(TMotorGerador::Arquivo_Log()));
}

TEST_P(PosExecucao, WarningOrErrorOrCancelSetNoLock)
{
    struct Caso {
        bool erro, advertencia, cancelado;
        QString mensagem;
        bool pacote;
    };
    const Caso casos[] = {
        {false, true, false,
         QStringLiteral("Concluído com Sucesso, porem, existem Arquivos Gerados com Advertências!"), true},
        {true, false, false, QStringLiteral("Existem Arquivos Gerados com Erro!"), true},
        // A cancelled run leaves no package that looks complete.
        {false, false, true, QString(), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        dialogos.Clear();
        QDir(m->PathCSV).removeRecursively();
        m->Iniciar_Log_Execucao();
        m->Reiniciar_Contadores();
        m->Fechar = false;
        escreve(titulo(tMovimento, 0, "IDE - Identificação da Remessa"), c.erro, c.advertencia);
        m->Fechar = c.cancelado;
        const auto r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar();
        EXPECT_EQ(r.pacoteCriado, c.pacote);
        EXPECT_EQ(QFile::exists(pacote()), c.pacote);
        EXPECT_FALSE(r.travaGravada);
        EXPECT_FALSE(bloqueio().isValid());
        EXPECT_EQ(r.mensagem, c.mensagem);
    }
}

// A run that wrote no file at all (its only ticked file has no writer yet)
// never made its folder: it ends with its errors, no package and no lock.
TEST_P(PosExecucao, RunThatWroteNoFileEndsWithItsErrors)
{
    m->NomeARQ = QStringLiteral("REGLIC");
    m->Gravar_Log({QStringLiteral("5.02 REGLIC"), QStringLiteral("Arquivo ainda não disponível neste módulo."),
                   QString(), false});
    ASSERT_FALSE(QFileInfo::exists(m->PathCSV));
    TPosExecucao::TResultado r;
    ASSERT_NO_THROW(r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar());
    EXPECT_FALSE(r.pacoteCriado);
    EXPECT_FALSE(bloqueio().isValid());
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Existem Arquivos Gerados com Erro!"));
    EXPECT_TRUE(QFile::exists(TMotorGerador::Arquivo_Log()));
}

TEST_P(PosExecucao, JournalLockMovesForwardAndNotForTheClosingMonth)
{
    periodo(tDiario, "02", "28.02.2031");
    marca(tDiario);
    escreveTipo(tDiario);
    auto r = TPosExecucao(*m, tDiario, QStringLiteral("1")).Executar();
    EXPECT_EQ(r.travaGravada, travas.diario);
    // A year without the journal lock leaves it as it was.
    const QDate fevereiro = travas.diario ? QDate(2031, 2, 28) : QDate(2031, 1, 31);
    EXPECT_EQ(travaDiario(), fevereiro);
    EXPECT_EQ(r.mensagem, QStringLiteral("Arquivos Gerados com Sucesso!")
                              + (travas.diario ? QString::fromLatin1(travas.juntor)
                                                     + QStringLiteral("Trava do Diário atualizada para '28/02/2031!'")
                                               : QString()));

    novaExecucao("13", "31.13.2031", tDiario);
    escreveTipo(tDiario);
    r = TPosExecucao(*m, tDiario, QStringLiteral("1")).Executar();
    EXPECT_TRUE(r.pacoteCriado);
    EXPECT_FALSE(r.travaGravada);
    EXPECT_EQ(r.mensagem, QStringLiteral("Arquivos Gerados com Sucesso!"));
    EXPECT_EQ(travaDiario(), fevereiro);
}

TEST_P(PosExecucao, LogOnlyRunMakesNoPackage)
{
    m->Apenas_Log = true;
    escreve(titulo(tMovimento, 0, "IDE - Identificação da Remessa"), false, true);
    const auto r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar();
    EXPECT_FALSE(r.pacoteCriado);
    EXPECT_EQ(r.mensagem, QStringLiteral("Existem Advertências!"));
    EXPECT_FALSE(QFile::exists(pacote()));
    EXPECT_FALSE(bloqueio().isValid());
}

// Loose files of May stay in the folder (removal not asked); the June run
// writes IDE alone and June has no package yet: its package is IDE of June,
// which the court would refuse, so no lock follows it, and the user is told.
TEST_P(PosExecucao, PackageHoldsOnlyTheFilesOfThisRun)
{
    g.chkRemoverArq.estado = false;
    for (const char* a : {"IDE.CSV", "ORGAO.CSV", "EMP.CSV"})
        deixa(m->PathCSV, QString::fromLatin1(a), QByteArray("MAIO;") + a + ";\r\n");
    novaExecucao("06", "30.06.2031");
    escreve(titulo(tMovimento, 0, "IDE - Identificação da Remessa"));
    const auto r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(r.pacote, pacote());
    EXPECT_TRUE(r.pacote.contains(QStringLiteral("_06_2031")));
    const auto c = ZipLido::Conteudo(pacote());
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(*c, (std::map<QString, QByteArray>{{QStringLiteral("IDE.CSV"), "10;X;\r\n"}}));
    EXPECT_FALSE(r.travaGravada);
    EXPECT_FALSE(bloqueio().isValid());
    // The first file not written, in the order of the type's list.
    const QString primeiro = arquivo(itens(tMovimento)[itens(tMovimento)[0].contains(QLatin1String(" IDE ")) ? 1 : 0]);
    if (temMovimento) {
        EXPECT_TRUE(r.mensagem.startsWith(
            QStringLiteral("Arquivos Gerados com Sucesso!\rA trava das movimentações dos Módulos Contas e Compras não "
                           "foi atualizada: esta geração não incluiu todos os arquivos do tipo (não gerados: ")
            + primeiro.chopped(4)))
            << r.mensagem.toStdString();
    } else {
        EXPECT_EQ(r.mensagem, QStringLiteral("Arquivos Gerados com Sucesso!"));
    }
    EXPECT_EQ(dialogos.Calls().back().type, mtInformation);
    EXPECT_EQ(le(m->PathCSV + QStringLiteral("ORGAO.CSV")), QByteArray("MAIO;ORGAO.CSV;\r\n"));
}

// May with every file, then May again with one file only, to mend it: the
// package keeps May's other files and takes the new one; the lock stays
// where the complete run put it, and the message says both. The loose file
// goes once it is in the package.
TEST_P(PosExecucao, PartialRunUpdatesThePeriodsPackage)
{
    escreveTipo(tMovimento, QStringLiteral("10;MAIO;"));
    ASSERT_EQ(executa(tMovimento).travaGravada, temMovimento);
    const QString corrigido = itens(tMovimento).last();
    QStringList outros = arquivos(tMovimento);
    outros.removeAll(arquivo(corrigido));

    novaExecucao("05", "31.05.2031");
    escreve(corrigido, QStringLiteral("10;CORRIGIDO;"));
    const auto r = executa(tMovimento);
    ASSERT_TRUE(r.pacoteCriado);
    std::map<QString, QByteArray> esperado = todos(tMovimento, "10;MAIO;");
    esperado[arquivo(corrigido)] = "10;CORRIGIDO;\r\n";
    EXPECT_EQ(ZipLido::Conteudo(pacote()), esperado);
    EXPECT_EQ(r.mantidos, outros);
    EXPECT_FALSE(r.travaGravada);
    EXPECT_EQ(bloqueio(), temMovimento ? QDate(2031, 5, 31) : QDate());
    EXPECT_TRUE(r.mensagem.startsWith(
        temMovimento ? QStringLiteral("Arquivos Gerados com Sucesso!\rA trava das movimentações dos Módulos Contas e "
                                      "Compras não foi atualizada: esta geração não incluiu todos os arquivos do tipo "
                                      "(não gerados: ")
                     : QStringLiteral("Arquivos Gerados com Sucesso!\rO pacote manteve da geração anterior os arquivos ")))
        << r.mensagem.toStdString();
    EXPECT_TRUE(r.mensagem.contains(QStringLiteral("\rO pacote manteve da geração anterior os arquivos ")))
        << r.mensagem.toStdString();
    EXPECT_FALSE(QFile::exists(m->PathCSV + arquivo(corrigido)));

    // A file with an error: the package still keeps the others, and no lock.
    novaExecucao("05", "31.05.2031");
    escreve(corrigido, QStringLiteral("10;ERRO;"), true);
    const auto e = executa(tMovimento);
    EXPECT_EQ(e.mantidos, outros);
    EXPECT_TRUE(e.mensagem.startsWith(QStringLiteral("Existem Arquivos Gerados com Erro!\rO pacote manteve da "
                                                     "geração anterior os arquivos ")))
        << e.mensagem.toStdString();
    esperado[arquivo(corrigido)] = "10;ERRO;\r\n";
    EXPECT_EQ(ZipLido::Conteudo(pacote()), esperado);
}

// What the lock lines say: a later lock stays (never moved back, June sent
// before May is sent again), and a lock the database refuses is a warning.
TEST_P(PosExecucao, LockOutcomesAreToldAsWritten)
{
    struct Caso {
        const char* nome;
        bool diario;
        QStringList antes;
        QString linha;
        TMsgDlgType caixa;
        QDate data;
    };
    const Caso casos[] = {
        {"movimento ja posterior", false,
         {QStringLiteral("UPDATE CADCLI SET BLOQUEIO = '2031-06-30'")},
         QStringLiteral("Trava das movimentações dos Módulos Contas e Compras mantida em '30/06/2031'."),
         mtInformation, QDate(2031, 6, 30)},
        {"diario ja posterior", true,
         {QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = '2031-06-30'")},
         QStringLiteral("Trava do Diário mantida em '30/06/2031'."), mtInformation, QDate(2031, 6, 30)},
        {"movimento recusado", false,
         {QStringLiteral("CREATE EXCEPTION E_TRAVA_RECUSADA 'trava recusada pelo teste'"),
          QStringLiteral("CREATE TRIGGER T_RECUSA FOR CADCLI BEFORE UPDATE AS BEGIN EXCEPTION E_TRAVA_RECUSADA; END")},
         QStringLiteral("Não foi possível gravar a trava das movimentações dos Módulos Contas e Compras: "),
         mtWarning, QDate()},
        {"diario recusado", true,
         {QStringLiteral("CREATE EXCEPTION E_TRAVA_RECUSADA 'trava recusada pelo teste'"),
          QStringLiteral("CREATE TRIGGER T_RECUSA FOR TABEMPRESA BEFORE UPDATE AS BEGIN EXCEPTION E_TRAVA_RECUSADA; "
                         "END")},
         QStringLiteral("Não foi possível gravar a trava do Diário: "), mtWarning, QDate(2031, 1, 31)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A year without the lock has none of its outcomes.
        if (c.diario ? !travas.diario : !temMovimento)
            continue;
        inst.CriaDM();
        inst.Executa(inst.Ano(), {QStringLiteral("UPDATE CADCLI SET BLOQUEIO = NULL"),
                                  QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = '2031-01-31'")});
        inst.Executa(inst.Ano(), c.antes);
        const int tipo = c.diario ? tDiario : tMovimento;
        novaExecucao("05", "31.05.2031", tipo);
        marca(tipo);
        escreveTipo(tipo);
        const auto r = executa(tipo);
        ASSERT_TRUE(r.pacoteCriado);
        EXPECT_FALSE(r.travaGravada);
        EXPECT_TRUE(r.mensagem.startsWith(QStringLiteral("Arquivos Gerados com Sucesso!") + QString::fromLatin1(travas.juntor)
                                          + c.linha))
            << r.mensagem.toStdString();
        if (c.caixa == mtWarning) {
            EXPECT_TRUE(r.mensagem.contains(QStringLiteral("trava recusada pelo teste"))) << r.mensagem.toStdString();
        }
        EXPECT_EQ(dialogos.Calls().back().type, c.caixa);
        EXPECT_EQ(c.diario ? travaDiario() : bloqueio(), c.data);
        if (c.antes.size() > 1)
            inst.Executa(inst.Ano(), {QStringLiteral("DROP TRIGGER T_RECUSA"),
                                      QStringLiteral("DROP EXCEPTION E_TRAVA_RECUSADA")});
    }
}

// Numbered submissions share their package names: an earlier one's packages
// are kept under names with their number; going back to it takes its own
// package up again; a package that says no submission is replaced only when
// the user agrees.
TEST_P(PosExecucao, EarlierSubmissionsPackagesAreKept)
{
    if (semDocumentos())
        GTEST_SKIP() << "no numbered submissions in this year";
    g.chkRemoverArq.estado = false;
    marca(tSemTrava);
    novaRemessa("1");
    const QString guardado1 = TPosExecucao::Nome_Remessa(pacote(), QStringLiteral("1"));
    const QString guardado2 = TPosExecucao::Nome_Remessa(pacote(), QStringLiteral("2"));
    escreveTipo(tSemTrava, QStringLiteral("10;R1;"));
    documento("R1.PDF", "%PDF 1");
    ASSERT_TRUE(executa(tSemTrava).documentosCriados);
    const QByteArray pacote1 = le(pacote()), documentos1 = le(documentos());
    EXPECT_EQ(TPacoteZip::Comentario(pacote()), std::optional<QByteArray>("REMESSA 1"));
    const QString docs1 = TPosExecucao::Nome_Remessa(documentos(), QStringLiteral("1"));

    novaRemessa("2");
    escreveTipo(tSemTrava, QStringLiteral("10;R2;"));
    documento("R2.PDF", "%PDF 2");
    auto r = executa(tSemTrava);
    EXPECT_EQ(ZipLido::Conteudo(pacote()), todos(tSemTrava, "10;R2;"));
    EXPECT_EQ(le(guardado1), pacote1);
    EXPECT_EQ(le(docs1), documentos1);
    EXPECT_EQ(r.anteriores, (QStringList{guardado1, docs1}));
    EXPECT_EQ(r.mensagem, QStringLiteral("Arquivos Gerados com Sucesso!\rO pacote da remessa 1 foi mantido como ")
                              + QFileInfo(guardado1).fileName()
                              + QStringLiteral(".\rO pacote de documentos da remessa 1 foi mantido como ")
                              + QFileInfo(docs1).fileName() + QStringLiteral("."));
    const QByteArray pacote2 = le(pacote());

    // Submission 1 again, one file mended and no document: submission 2's
    // packages step aside, submission 1's come back with the mended file.
    novaRemessa("001");
    m->RemessaPacote = QStringLiteral("1");
    escreve(itens(tSemTrava).first(), QStringLiteral("10;R1 CORRIGIDA;"));
    r = executa(tSemTrava);
    std::map<QString, QByteArray> esperado = todos(tSemTrava, "10;R1;");
    esperado[arquivo(itens(tSemTrava).first())] = "10;R1 CORRIGIDA;\r\n";
    EXPECT_EQ(ZipLido::Conteudo(pacote()), esperado);
    EXPECT_EQ(le(guardado2), pacote2);
    EXPECT_FALSE(QFileInfo::exists(guardado1));
    EXPECT_EQ(le(documentos()), documentos1);
    EXPECT_FALSE(QFileInfo::exists(docs1));
    EXPECT_EQ(ZipLido::Conteudo(TPosExecucao::Nome_Remessa(documentos(), QStringLiteral("2"))),
              (std::map<QString, QByteArray>{{QStringLiteral("R2.PDF"), "%PDF 2"}}));
    EXPECT_TRUE(r.mensagem.contains(QStringLiteral("\rO pacote da remessa 2 foi mantido como ")
                                    + QFileInfo(guardado2).fileName()))
        << r.mensagem.toStdString();

    // A package that says no submission (an older program's): asked first.
    QFile::remove(pacote());
    deixa(saida.path() + QStringLiteral("/solto/"), QStringLiteral("IDE.CSV"), "ANTIGO;\r\n");
    ASSERT_EQ(TPacoteZip::Criar(pacote(), saida.path() + QStringLiteral("/solto/"), {QStringLiteral("*.CSV")}), 1);
    const QByteArray antigo = le(pacote());
    g.chkRemoverArq.estado = true;
    novaRemessa("3");
    escreveTipo(tSemTrava, QStringLiteral("10;R3;"));
    dialogos.Answer(mrNo);
    r = executa(tSemTrava);
    EXPECT_FALSE(r.pacoteCriado);
    EXPECT_EQ(le(pacote()), antigo);
    EXPECT_EQ(dialogos.Calls().front().text,
              QStringLiteral("Substituir Arquivo Existente: ") + QDir::toNativeSeparators(pacote()) + QStringLiteral("?"));
    EXPECT_EQ(r.mensagem, QStringLiteral("O pacote não foi criado: o arquivo existente ")
                              + QDir::toNativeSeparators(pacote()) + QStringLiteral(" foi mantido."));
    // The run's files go without its package: the loose file is the earlier run's.
    EXPECT_EQ(le(m->PathCSV + arquivo(itens(tSemTrava).first())), QByteArray("10;R1 CORRIGIDA;\r\n"));
    EXPECT_FALSE(bloqueio().isValid());

    novaRemessa("3");
    escreveTipo(tSemTrava, QStringLiteral("10;R3;"));
    dialogos.Answer(mrYes);
    r = executa(tSemTrava);
    EXPECT_EQ(ZipLido::Conteudo(pacote()), todos(tSemTrava, "10;R3;"));
    EXPECT_EQ(TPacoteZip::Comentario(pacote()), std::optional<QByteArray>("REMESSA 3"));
}

// A kill while a package was written leaves its partial file, or libzip's
// temporary one: the type's next run removes them, whatever the period, but
// not one a run started after it is writing, nor another file of the folder.
TEST_P(PosExecucao, KilledPackagesLeftoversGoWithTheNextRun)
{
    const QString abril = m->PathCSV + QStringLiteral("AM_01338_02_04_2031") + ext();
    const QStringList sobras{TPacoteZip::Parcial(pacote()), TPacoteZip::Parcial(pacote()) + QStringLiteral(".Ab12Cd"),
                             TPacoteZip::Parcial(abril) + QStringLiteral(".x9Y8z7")};
    const QString recente = TPacoteZip::Parcial(pacote()) + QStringLiteral(".NoVo42");
    const QString copia = pacote() + QStringLiteral(".backup");
    for (const QString& s : sobras + QStringList{recente, copia}) {
        deixa(QFileInfo(s).absolutePath() + QLatin1Char('/'), QFileInfo(s).fileName(), "PK");
        QFile f(s);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const QDateTime quando = s == recente ? QDateTime::currentDateTimeUtc().addSecs(60)
                                              : QDateTime::currentDateTimeUtc().addSecs(-3600);
        ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
    }
    // The folders killed runs were writing into, and one of a run started
    // after this one.
    const QString morta = m->PathCSV + TMotorGerador::Prefixo_Pasta_Execucao() + QStringLiteral("20310603070000000_1/");
    const QString viva = m->PathCSV + TMotorGerador::Prefixo_Pasta_Execucao() + QStringLiteral("20310603090000000_2/");
    // And one of a run started before it that is still writing (another
    // month, another workstation): its folder stopped changing, but its run
    // holds it.
    const QString ocupada = m->PathCSV + TMotorGerador::Prefixo_Pasta_Execucao() + QStringLiteral("20310603080000000_3/");
    // A killed run's hold file whose folder is gone.
    const QString orfa = m->PathCSV + TMotorGerador::Prefixo_Pasta_Execucao() + QStringLiteral("20310603060000000_4.USO");
    deixa(m->PathCSV, QFileInfo(orfa).fileName(), "");
    for (const QString& p : {morta, viva, ocupada})
        deixa(p, QStringLiteral("IDE.CSV"), "MORTA;\r\n");
    int erro = 0;
    auto segura = TTravaArquivo::Obter(QDir::cleanPath(ocupada) + QStringLiteral(".USO"), erro);
    ASSERT_TRUE(segura);
    const auto envelhece = [](const QString& pasta, const QDateTime& quando) {
        const utimbuf t{time_t(quando.toSecsSinceEpoch()), time_t(quando.toSecsSinceEpoch())};
        ASSERT_EQ(::utime(QFile::encodeName(pasta).constData(), &t), 0);
    };
    envelhece(morta, QDateTime::currentDateTimeUtc().addSecs(-3600));
    envelhece(viva, QDateTime::currentDateTimeUtc().addSecs(60));
    envelhece(ocupada, QDateTime::currentDateTimeUtc().addSecs(-3600));
    escreve(titulo(tMovimento, 0, "IDE - Identificação da Remessa"));
    executa(tMovimento);
    EXPECT_FALSE(QFileInfo::exists(morta));
    EXPECT_TRUE(QFileInfo::exists(viva + QStringLiteral("IDE.CSV")));
    EXPECT_TRUE(QFileInfo::exists(ocupada + QStringLiteral("IDE.CSV")));
    EXPECT_FALSE(QFileInfo::exists(orfa));
    // Once its run is gone, the next run takes it for a killed one's.
    segura.reset();
    escreve(titulo(tMovimento, 0, "IDE - Identificação da Remessa"));
    executa(tMovimento);
    EXPECT_FALSE(QFileInfo::exists(ocupada));
    // Nor does a run leave its own hold file behind.
    EXPECT_EQ(QDir(m->PathCSV).entryList({TMotorGerador::Prefixo_Pasta_Execucao() + QStringLiteral("*.USO")},
                                         QDir::Files | QDir::Hidden),
              QStringList());
    for (const QString& s : sobras)
        EXPECT_FALSE(QFileInfo::exists(s)) << s.toStdString();
    EXPECT_TRUE(QFileInfo::exists(recente));
    EXPECT_TRUE(QFileInfo::exists(copia));
    EXPECT_TRUE(QFileInfo::exists(pacote()));
}

// A run that wrote no file makes no package: the older one stays, no lock,
// no success, and the loose files of earlier runs stay with it.
TEST_P(PosExecucao, RunThatWroteNothingKeepsTheOlderPackage)
{
    deixa(m->PathCSV, QStringLiteral("IDE.CSV"), "MAIO;\r\n");
    ASSERT_EQ(TPacoteZip::Criar(pacote(), m->PathCSV, {QStringLiteral("*.CSV")}), 1);
    const QByteArray antigo = le(pacote());
    const auto r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar();
    EXPECT_FALSE(r.pacoteCriado);
    EXPECT_TRUE(r.pacote.isEmpty());
    EXPECT_EQ(le(pacote()), antigo);
    EXPECT_FALSE(bloqueio().isValid());
    EXPECT_EQ(r.mensagem, QStringLiteral("Nenhum arquivo foi gerado; o pacote não foi criado."));
    EXPECT_EQ(le(m->PathCSV + QStringLiteral("IDE.CSV")), QByteArray("MAIO;\r\n"));
}

// A cancelled run leaves none of its files: the older package and the loose
// files beside it stay as they were, byte for byte.
TEST_P(PosExecucao, CancelledRunLeavesTheOlderPackageAndItsFilesAsTheyWere)
{
    deixa(m->PathCSV, QStringLiteral("IDE.CSV"), "MAIO;\r\n");
    ASSERT_EQ(TPacoteZip::Criar(pacote(), m->PathCSV, {QStringLiteral("*.CSV")}), 1);
    const QByteArray antigo = le(pacote());
    escreve(titulo(tMovimento, 0, "IDE - Identificação da Remessa"));
    const QString escrito = m->Caminho_Escrita(QStringLiteral("IDE.CSV"));
    m->Fechar = true;
    const auto r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar();
    EXPECT_FALSE(r.pacoteCriado);
    EXPECT_EQ(le(pacote()), antigo);
    EXPECT_EQ(le(m->PathCSV + QStringLiteral("IDE.CSV")), QByteArray("MAIO;\r\n"));
    EXPECT_FALSE(QFileInfo::exists(escrito));
    // Its files' deflates are not kept for a later package.
    EXPECT_FALSE(TCompressaoEmFluxo::Guardado(escrito));
}

// The files of a run that ends without its package (cancelled, a file
// emptied for its errors, the older package kept at the user's word, a
// failure the window ends) never take their names: the type's folder keeps
// the older package's loose files byte for byte and nothing of the run. A
// run that makes its package leaves its own files beside it.
TEST_P(PosExecucao, RunWithoutItsPackageLeavesNoneOfItsFiles)
{
    g.chkRemoverArq.estado = false;
    enum class TFim { Pacote, Cancelada, Esvaziada, Mantido, Falha };
    struct Caso {
        const char* nome;
        TFim fim;
    };
    const Caso casos[] = {{"pacote", TFim::Pacote},
                          {"cancelada", TFim::Cancelada},
                          {"esvaziada", TFim::Esvaziada},
                          {"pacote mantido", TFim::Mantido},
                          {"falha", TFim::Falha}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novaExecucao("05", "31.05.2031");
        QDir(m->PathCSV).removeRecursively();
        // The older package, no submission said, and its loose files.
        std::map<QString, QByteArray> antigos;
        for (const QString& a : arquivos(tMovimento)) {
            antigos[a] = "ANTERIOR;" + a.toLatin1() + ";\r\n";
            deixa(m->PathCSV, a, antigos[a]);
        }
        ASSERT_EQ(TPacoteZip::Criar(pacote(), m->PathCSV, {QStringLiteral("*.CSV")}), qsizetype(antigos.size()));
        const QByteArray pacoteAntigo = le(pacote());
        if (c.fim == TFim::Mantido)
            m->RemessaPacote = QStringLiteral("2");
        m->Fechar = false;
        m->arquivo_com_erro = false;
        escreveTipo(tMovimento, QStringLiteral("10;NOVO;"));
        switch (c.fim) {
        case TFim::Cancelada: m->Fechar = true; break;
        case TFim::Esvaziada: m->arquivo_com_erro = true; break;
        case TFim::Mantido: dialogos.Answer(mrNo); break;
        case TFim::Pacote:
        case TFim::Falha: break;
        }
        if (c.fim == TFim::Falha) {
            // As the window ends a run whose writer raised.
            m->Fechar_Arquivo_Interrompido();
            m->Descartar_Arquivos_Execucao();
        } else {
            const auto r = executa(tMovimento);
            EXPECT_EQ(r.pacoteCriado, c.fim == TFim::Pacote);
        }
        std::map<QString, QByteArray> soltos;
        for (const QString& a : QDir(m->PathCSV).entryList({QStringLiteral("*.CSV")}, QDir::Files))
            soltos[a] = le(m->PathCSV + a);
        if (c.fim == TFim::Pacote) {
            EXPECT_EQ(soltos, todos(tMovimento, "10;NOVO;"));
            EXPECT_EQ(ZipLido::Conteudo(pacote()), todos(tMovimento, "10;NOVO;"));
        } else {
            EXPECT_EQ(soltos, antigos);
            EXPECT_EQ(le(pacote()), pacoteAntigo);
        }
        // Nor the run's own folder.
        EXPECT_EQ(QDir(m->PathCSV).entryList({TMotorGerador::Prefixo_Pasta_Execucao() + QStringLiteral("*")},
                                             QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList());
        m->arquivo_com_erro = false;
        m->Fechar = false;
        m->RemessaPacote.clear();
    }
}

// What a run writes beside its court files (December's listing of the bank
// accounts) and its documents are written in its own folders: with its
// package they take their names (replacing an older one's), without it the
// folders keep the older run's, byte for byte.
TEST_P(PosExecucao, ListingsAndDocumentsTakeTheirNamesOnlyWithThePackage)
{
    g.chkRemoverArq.estado = false;
    marca(tSemTrava);
    enum class TFim { Pacote, Cancelada, Falha };
    const struct {
        const char* nome;
        TFim fim;
    } casos[] = {{"pacote", TFim::Pacote}, {"cancelada", TFim::Cancelada}, {"falha", TFim::Falha}};
    const QString listagem = QStringLiteral("Listagem_da_Contas_Bancarias_para_Extrato_Bancario_2031.pdf");
    const QString foto = QStringLiteral("FOTO_MEDICAO_02_1_1_1.PDF");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        novaExecucao("05", "31.05.2031", tSemTrava);
        // The years whose type has no documents' folder: the listing alone.
        const bool comDocumentos = !m->PathDOCS.isEmpty();
        QDir(m->PathCSV).removeRecursively();
        deixa(m->PathCSV, listagem, "%PDF anterior");
        if (comDocumentos) {
            QDir(m->PathDOCS).removeRecursively();
            deixa(m->PathDOCS, foto, "%PDF foto anterior");
        }
        m->Fechar = false;
        escreveTipo(tSemTrava);
        deixa(QFileInfo(m->Caminho_Escrita(listagem)).path() + QLatin1Char('/'), listagem, "%PDF novo");
        if (comDocumentos) {
            ASSERT_EQ(m->Preparar_Pasta_Documentos(), QString());
            const QString documento = m->Caminho_Documento(foto);
            deixa(QFileInfo(documento).path() + QLatin1Char('/'), foto, "%PDF foto nova");
            m->Registrar_Documento(documento);
            EXPECT_EQ(le(m->PathDOCS + foto), QByteArray("%PDF foto anterior"));
        }
        // Nothing under a final name before the package.
        EXPECT_EQ(le(m->PathCSV + listagem), QByteArray("%PDF anterior"));
        if (c.fim == TFim::Falha) {
            // As the window ends a run whose writer raised.
            m->Descartar_Arquivos_Execucao();
        } else {
            m->Fechar = c.fim == TFim::Cancelada;
            const auto r = executa(tSemTrava);
            EXPECT_EQ(r.pacoteCriado, c.fim == TFim::Pacote);
            if (c.fim == TFim::Pacote && comDocumentos) {
                EXPECT_TRUE(r.documentosCriados);
                EXPECT_EQ(ZipLido::Conteudo(documentos()),
                          (std::map<QString, QByteArray>{{foto, "%PDF foto nova"}}));
            }
        }
        const bool pacote = c.fim == TFim::Pacote;
        EXPECT_EQ(le(m->PathCSV + listagem), pacote ? QByteArray("%PDF novo") : QByteArray("%PDF anterior"));
        if (comDocumentos) {
            EXPECT_EQ(le(m->PathDOCS + foto), pacote ? QByteArray("%PDF foto nova") : QByteArray("%PDF foto anterior"));
            if (pacote)
                EXPECT_EQ(m->DocumentosExecucao, QStringList{QFileInfo(m->PathDOCS + foto).absoluteFilePath()});
            else
                EXPECT_TRUE(m->DocumentosExecucao.isEmpty());
        }
        for (const QString& pasta : {m->PathCSV, m->PathDOCS})
            if (!pasta.isEmpty())
                EXPECT_EQ(QDir(pasta).entryList({TMotorGerador::Prefixo_Pasta_Execucao() + QStringLiteral("*")},
                                                QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                          QStringList())
                    << pasta.toStdString();
        m->Fechar = false;
    }
}

// A file changed after it was closed, at its own size, reaches the package
// as it is on disk; the other as it was written. Nothing stays kept.
TEST_P(PosExecucao, FileChangedAfterClosingReachesThePackageAsOnDisk)
{
    escreve(titulo(tMovimento, 0, "IDE - Identificação da Remessa"));
    escreve(titulo(tMovimento, 1, "ORGAO - Órgão"));
    // Changed where the run wrote it, inside the test's own folder: a run
    // without its folder has an empty Pasta_Execucao, which is the current
    // directory's.
    const QString ide = m->Caminho_Escrita(QStringLiteral("IDE.CSV"));
    deixa(QFileInfo(ide).path() + QLatin1Char('/'), QFileInfo(ide).fileName(), "10;Y;\r\n");
    ASSERT_TRUE(TCompressaoEmFluxo::Guardado(m->Caminho_Escrita(QStringLiteral("ORGAO.CSV"))));
    const auto r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    const auto c = ZipLido::Conteudo(pacote());
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(*c, (std::map<QString, QByteArray>{{QStringLiteral("IDE.CSV"), "10;Y;\r\n"},
                                                  {QStringLiteral("ORGAO.CSV"), "10;X;\r\n"}}));
    EXPECT_FALSE(TCompressaoEmFluxo::Guardado(m->PathCSV + QStringLiteral("IDE.CSV")));
    EXPECT_FALSE(TCompressaoEmFluxo::Guardado(m->Caminho_Escrita(QStringLiteral("IDE.CSV"))));
}

// A path longer than the list's 100 characters is not removed, but the
// package still holds that file.
TEST_P(PosExecucao, LongPathStillGoesIntoThePackage)
{
    m->PathCSV = saida.path() + QLatin1Char('/') + QString(100, QLatin1Char('P')) + QStringLiteral("/ACOMP_MENS/");
    ASSERT_TRUE(QDir().mkpath(m->PathCSV));
    escreveTipo(tMovimento);
    const auto r = TPosExecucao(*m, tMovimento, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(ZipLido::Nomes(pacote()), arquivos(tMovimento));
    EXPECT_TRUE(QFile::exists(m->PathCSV + QStringLiteral("IDE.CSV")));
    EXPECT_EQ(bloqueio(), temMovimento ? QDate(2031, 5, 31) : QDate());
}

// Works runs of May and June in one documents folder: each documents package
// holds its own run's documents, and June leaves May's package and documents.
TEST_P(PosExecucao, DocumentsPackageHoldsOnlyThisRunsDocuments)
{
    if (semDocumentos())
        GTEST_SKIP() << "no documents package in this year";
    g.chkRemoverArq.estado = false;
    marca(tSemTrava);
    const auto executaMes = [&](const char* mes, const char* fim) { novaExecucao(mes, fim, tSemTrava); };

    executaMes("05", "31.05.2031");
    escreveTipo(tSemTrava);
    documento("FOTO_MEDICAO_02_1_1_1.PDF", "%PDF maio");
    documento("BOLETIM_MEDICAO_02_1_1_1.XLSX", "PK maio");
    documento("FOTO_MEDICAO_02_1_1_1.PDF", "%PDF maio"); // saved again under its name: once
    documento("OUTRO.ZIP", "nao vai");
    EXPECT_TRUE(executa(tSemTrava).documentosCriados);
    const std::map<QString, QByteArray> maio{{QStringLiteral("BOLETIM_MEDICAO_02_1_1_1.XLSX"), "PK maio"},
                                             {QStringLiteral("FOTO_MEDICAO_02_1_1_1.PDF"), "%PDF maio"}};
    const QString documentosMaio = documentos();
    EXPECT_EQ(ZipLido::Conteudo(documentosMaio), maio);
    const QByteArray pacoteMaio = le(documentosMaio);

    executaMes("06", "30.06.2031");
    escreveTipo(tSemTrava);
    documento("FOTO_MEDICAO_02_1_1_2.PDF", "%PDF junho");
    EXPECT_TRUE(executa(tSemTrava).documentosCriados);
    const std::map<QString, QByteArray> junho{{QStringLiteral("FOTO_MEDICAO_02_1_1_2.PDF"), "%PDF junho"}};
    EXPECT_EQ(ZipLido::Conteudo(documentos()), junho);
    EXPECT_EQ(le(documentosMaio), pacoteMaio);
    EXPECT_EQ(le(m->PathDOCS + QStringLiteral("FOTO_MEDICAO_02_1_1_1.PDF")), QByteArray("%PDF maio"));

    // June again with one file only and no document: June's documents
    // package stays with the files the package keeps.
    executaMes("06", "30.06.2031");
    escreve(titulo(tSemTrava, 0, "IDE - Identificação da Remessa"));
    auto r = executa(tSemTrava);
    EXPECT_TRUE(r.pacoteCriado);
    EXPECT_FALSE(r.documentosCriados);
    EXPECT_EQ(ZipLido::Conteudo(documentos()), junho);

    // June again with every file and without documents: June's older
    // documents package went with the package the new one replaced; May's stays.
    executaMes("06", "30.06.2031");
    escreveTipo(tSemTrava);
    r = executa(tSemTrava);
    EXPECT_TRUE(r.pacoteCriado);
    EXPECT_FALSE(r.documentosCriados);
    EXPECT_FALSE(QFileInfo::exists(documentos()));
    EXPECT_EQ(le(documentosMaio), pacoteMaio);
    EXPECT_EQ(le(m->PathDOCS + QStringLiteral("FOTO_MEDICAO_02_1_1_2.PDF")), QByteArray("%PDF junho"));
}

// A run of some of the works files over May's packages: a document the run
// removed (its stored file emptied since) leaves the documents package and
// the folder with the run's package; every other document of the earlier
// package stays as it was, whether the run saved documents or not, and a
// package left with nothing goes. A run without its package removes nothing.
TEST_P(PosExecucao, PartialRunDropsTheDocumentsItRemovedFromTheEarlierPackage)
{
    if (semDocumentos())
        GTEST_SKIP() << "no documents package in this year";
    g.chkRemoverArq.estado = false;
    marca(tSemTrava);
    const QString a = QStringLiteral("FOTO_MEDICAO_02_1_1_1.PDF");
    const QString b = QStringLiteral("FOTO_MEDICAO_02_1_1_2.PDF");
    const QString boletim = QStringLiteral("BOLETIM_MEDICAO_02_1_1_1.XLSX");
    const auto maio = [&] {
        novaExecucao("05", "31.05.2031", tSemTrava);
        QDir(m->PathDOCS).removeRecursively();
        QDir(m->PathCSV).removeRecursively();
        escreveTipo(tSemTrava, QStringLiteral("10;MAIO;"));
        for (const auto& [nome, bytes] : {std::pair{a, QByteArray("%PDF A maio")}, std::pair{b, QByteArray("%PDF B maio")},
                                          std::pair{boletim, QByteArray("PK maio")}}) {
            deixa(m->PathDOCS, nome, bytes);
            m->Registrar_Documento(m->PathDOCS + nome);
        }
        ASSERT_TRUE(executa(tSemTrava).documentosCriados);
    };
    const QString corrigido = itens(tSemTrava).last();
    const auto parcial = [&](bool cancelada = false) {
        novaExecucao("05", "31.05.2031", tSemTrava);
        m->Fechar = false;
        escreve(corrigido, QStringLiteral("10;CORRIGIDO;"));
        m->Remover_Documento(b);
        m->Fechar = cancelada;
        const auto r = executa(tSemTrava);
        m->Fechar = false;
        return r;
    };
    std::map<QString, QByteArray> csv = todos(tSemTrava, "10;MAIO;");
    csv[arquivo(corrigido)] = "10;CORRIGIDO;\r\n";

    // A saved again, B removed: the bulletin stays as May stored it.
    ASSERT_NO_FATAL_FAILURE(maio());
    novaExecucao("05", "31.05.2031", tSemTrava);
    escreve(corrigido, QStringLiteral("10;CORRIGIDO;"));
    ASSERT_EQ(m->Preparar_Pasta_Documentos(), QString());
    deixa(QFileInfo(m->Caminho_Documento(a)).path() + QLatin1Char('/'), a, "%PDF A nova");
    m->Registrar_Documento(m->Caminho_Documento(a));
    m->Remover_Documento(b);
    auto r = executa(tSemTrava);
    EXPECT_TRUE(r.documentosCriados);
    EXPECT_EQ(ZipLido::Conteudo(documentos()),
              (std::map<QString, QByteArray>{{a, "%PDF A nova"}, {boletim, "PK maio"}}));
    EXPECT_EQ(ZipLido::Conteudo(pacote()), csv);
    EXPECT_FALSE(QFileInfo::exists(m->PathDOCS + b));
    EXPECT_EQ(le(m->PathDOCS + a), QByteArray("%PDF A nova"));

    // No document saved, B removed: A and the bulletin as May stored them.
    ASSERT_NO_FATAL_FAILURE(maio());
    r = parcial();
    EXPECT_TRUE(r.documentosCriados);
    EXPECT_EQ(ZipLido::Conteudo(documentos()),
              (std::map<QString, QByteArray>{{a, "%PDF A maio"}, {boletim, "PK maio"}}));
    EXPECT_EQ(ZipLido::Conteudo(pacote()), csv);
    EXPECT_FALSE(QFileInfo::exists(m->PathDOCS + b));
    EXPECT_EQ(le(m->PathDOCS + boletim), QByteArray("PK maio"));

    // Cancelled: no package, nothing removed.
    ASSERT_NO_FATAL_FAILURE(maio());
    const QByteArray documentosMaio = le(documentos());
    const QByteArray pacoteMaio = le(pacote());
    r = parcial(true);
    EXPECT_FALSE(r.pacoteCriado);
    EXPECT_EQ(le(documentos()), documentosMaio);
    EXPECT_EQ(le(pacote()), pacoteMaio);
    EXPECT_EQ(le(m->PathDOCS + b), QByteArray("%PDF B maio"));

    // A package of B alone loses it: none is left.
    novaExecucao("05", "31.05.2031", tSemTrava);
    QDir(m->PathDOCS).removeRecursively();
    escreveTipo(tSemTrava, QStringLiteral("10;MAIO;"));
    deixa(m->PathDOCS, b, "%PDF B maio");
    m->Registrar_Documento(m->PathDOCS + b);
    ASSERT_TRUE(executa(tSemTrava).documentosCriados);
    r = parcial();
    EXPECT_TRUE(r.pacoteCriado);
    EXPECT_FALSE(r.documentosCriados);
    EXPECT_FALSE(QFileInfo::exists(documentos()));
    EXPECT_FALSE(QFileInfo::exists(m->PathDOCS + b));
}

TEST_P(PosExecucao, FilesStayWhenRemovalIsNotAsked)
{
    g.chkRemoverArq.estado = false;
    escreve(titulo(tMovimento, 0, "IDE - Identificação da Remessa"));
    TPosExecucao(*m, tSemTrava, QStringLiteral("1")).Executar();
    EXPECT_TRUE(QFile::exists(pacote()));
    EXPECT_TRUE(QFile::exists(m->PathCSV + QStringLiteral("IDE.CSV")));
    EXPECT_EQ(TPosExecucao::Definir_Arquivo_Zip(QStringLiteral("/x/AM.ZIP")), QStringLiteral("/x/AM.ZIP"));
    EXPECT_EQ(TPosExecucao::Definir_Arquivo_Zip(QStringLiteral("/x/AM_1.2")), QStringLiteral("/x/AM_1.2.zip"));
}

// The purchases lock before the writers (the years whose run sets it, on
// every client row): moved forward only, a row locked later keeps its date,
// and the message says what the rows hold afterwards; a lock the database
// refuses stops nothing and is said.
TEST_P(PosExecucao, PurchasesLockNeverMovesBackAndSaysWhatTheRowsHold)
{
    ASSERT_NO_FATAL_FAILURE(duasBases());
    const QString texto = QStringLiteral("As movimentações retroativas do Módulo Compras a partir da data 31.05.2031 "
                                         "serão bloqueadas.\rCaso deseje retirar a trava posteriormente, acesse o menu "
                                         "\"09.02 - Bloquear\" do Módulo Compras.");
    const QString mantida = QStringLiteral("Trava das movimentações do Módulo Compras mantida em ");
    const QDate abril(2031, 4, 30), maio(2031, 5, 31), junho(2031, 6, 30), julho(2031, 7, 31);
    struct Caso {
        const char* nome;
        QDate antes1, antes2, depois1, depois2;
        QString mensagem;
        bool gravou;
        bool recusa = false;
    };
    const Caso casos[] = {
        {"sem trava", {}, {}, maio, maio, texto, true},
        {"junho nas duas", junho, junho, junho, junho, mantida + QStringLiteral("'30/06/2031'."), false},
        {"junho na primeira", junho, {}, junho, maio,
         texto + QStringLiteral("\r") + mantida + QStringLiteral("'30/06/2031' em: M (base 1)."), true},
        {"abril e julho", abril, julho, maio, julho,
         texto + QStringLiteral("\r") + mantida + QStringLiteral("'31/07/2031' em: CAMARA (base 2)."), true},
        {"junho e julho", junho, julho, junho, julho,
         mantida + QStringLiteral("'30/06/2031' em: M (base 1).\r") + mantida
             + QStringLiteral("'31/07/2031' em: CAMARA (base 2)."),
         false},
        {"recusada", abril, {}, abril, {},
         QStringLiteral("Não foi possível gravar a trava das movimentações do Módulo Compras: "), false, true},
    };
    for (const int tipo : {tMovimento, tDiario}) {
        const bool trava = comprasAntes(tipo);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (tipo == tMovimento ? " (monthly)" : " (trial balance)"));
            defineTravas(TTravaCadcli::TColuna::Compras, c.antes1, c.antes2);
            if (c.recusa)
                inst.Executa(inst.Ano(), {QStringLiteral("CREATE EXCEPTION E_TRAVA_RECUSADA 'trava recusada pelo teste'"),
                                          QStringLiteral("CREATE TRIGGER T_RECUSA FOR CADCLI BEFORE UPDATE AS BEGIN "
                                                         "EXCEPTION E_TRAVA_RECUSADA; END")});
            novaExecucao("05", "31.05.2031", tipo);
            m->Travar_Compras(tipo);
            if (c.recusa)
                inst.Executa(inst.Ano(), {QStringLiteral("DROP TRIGGER T_RECUSA"),
                                          QStringLiteral("DROP EXCEPTION E_TRAVA_RECUSADA")});
            if (!trava) {
                EXPECT_TRUE(dialogos.Calls().empty());
                EXPECT_EQ(travasDasBases(TTravaCadcli::TColuna::Compras), std::make_pair(c.antes1, c.antes2));
                EXPECT_FALSE(m->TravaComprasGravada.isValid());
                continue;
            }
            EXPECT_EQ(travasDasBases(TTravaCadcli::TColuna::Compras), std::make_pair(c.depois1, c.depois2));
            ASSERT_EQ(dialogos.Calls().size(), 1u);
            if (c.recusa) {
                EXPECT_TRUE(ultimaMensagem().startsWith(c.mensagem)) << ultimaMensagem().toStdString();
                EXPECT_TRUE(ultimaMensagem().contains(QStringLiteral("trava recusada pelo teste")));
                EXPECT_EQ(dialogos.Calls().back().type, mtWarning);
            } else {
                EXPECT_EQ(ultimaMensagem(), c.mensagem);
                EXPECT_EQ(dialogos.Calls().back().type, mtInformation);
            }
            EXPECT_EQ(m->TravaComprasGravada, c.gravou ? maio : QDate());
        }
    }
}

// A run that ends without its package (cancelled, nothing written) says the
// purchases lock it moved before its files stays; a package, or a lock it
// did not move, says nothing of it.
TEST_P(PosExecucao, RunWithoutItsPackageSaysThePurchasesLockStays)
{
    const QString fica = QStringLiteral("A trava das movimentações do Módulo Compras foi atualizada para '31/05/2031' "
                                        "antes da geração dos arquivos e permanece.");
    for (const int tipo : {tMovimento, tDiario}) {
        SCOPED_TRACE(tipo == tMovimento ? "monthly" : "trial balance");
        const bool trava = comprasAntes(tipo);
        const auto inicia = [&](const QDate& antes) {
            inst.Executa(inst.Ano(), QStringLiteral("UPDATE CADCLI SET BLOQUEIOC = :D"), {Variant(antes)});
            novaExecucao("05", "31.05.2031", tipo);
            marca(tipo);
            m->Fechar = false;
            m->Travar_Compras(tipo);
            dialogos.Clear();
        };
        // Cancelled after its first file.
        inicia(QDate());
        escreve(itens(tipo).first());
        m->Fechar = true;
        auto r = executa(tipo);
        EXPECT_FALSE(r.pacoteCriado);
        EXPECT_EQ(r.mensagem, trava ? fica : QString());
        EXPECT_EQ(dialogos.Calls().size(), trava ? 1u : 0u);
        EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIOC FROM CADCLI")).toDate(),
                  trava ? QDate(2031, 5, 31) : QDate());
        // No file written.
        inicia(QDate());
        r = executa(tipo);
        EXPECT_EQ(r.mensagem, QStringLiteral("Nenhum arquivo foi gerado; o pacote não foi criado.")
                                  + (trava ? QStringLiteral("\r") + fica : QString()));
        // The package made: nothing of it.
        inicia(QDate());
        escreveTipo(tipo);
        r = executa(tipo);
        EXPECT_TRUE(r.pacoteCriado);
        EXPECT_FALSE(r.mensagem.contains(QStringLiteral("Módulo Compras foi atualizada"))) << r.mensagem.toStdString();
        // A later lock the run kept: it moved nothing.
        inicia(QDate(2031, 6, 30));
        escreve(itens(tipo).first());
        m->Fechar = true;
        r = executa(tipo);
        EXPECT_EQ(r.mensagem, QString());
        EXPECT_EQ(TPosExecucao::Aviso_Trava_Compras(*m), QString());
        m->Fechar = false;
    }
}

// The movement lock after a clean monthly run on two client bases, one
// locked later: the year that locks every row writes the other and says
// both; the year that locks the client base's row touches base 2 never.
TEST_P(PosExecucao, MovementLockOnEveryRowSaysWhatEachRowHolds)
{
    ASSERT_NO_FATAL_FAILURE(duasBases());
    const QDate maio(2031, 5, 31), junho(2031, 6, 30);
    const QString mantida = QStringLiteral("Trava das movimentações dos Módulos Contas e Compras mantida em '30/06/2031'");
    const QString juntor = QString::fromLatin1(travas.juntor);
    struct Caso {
        const char* nome;
        QDate antes1, antes2;
        // Per kind of lock: every row, the client base's row.
        std::pair<QDate, QDate> todas, linha;
        QString mensagemTodas, mensagemLinha;
    };
    const QString gravada = linhaMovimento("31/05/2031");
    const Caso casos[] = {
        {"junho na primeira", junho, {}, {junho, maio}, {junho, {}},
         gravada + juntor + mantida + QStringLiteral(" em: M (base 1)."), juntor + mantida + QStringLiteral(".")},
        {"junho na segunda", {}, junho, {maio, junho}, {maio, junho},
         gravada + juntor + mantida + QStringLiteral(" em: CAMARA (base 2)."), gravada},
        {"junho nas duas", junho, junho, {junho, junho}, {junho, junho}, juntor + mantida + QStringLiteral("."),
         juntor + mantida + QStringLiteral(".")},
        {"nenhuma", {}, {}, {maio, maio}, {maio, {}}, gravada, gravada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        defineTravas(TTravaCadcli::TColuna::Movimento, c.antes1, c.antes2);
        novaExecucao("05", "31.05.2031");
        escreveTipo(tMovimento);
        const auto r = executa(tMovimento);
        ASSERT_TRUE(r.pacoteCriado);
        switch (travas.movimento) {
        case TMovimentoAno::Todas:
            EXPECT_EQ(travasDasBases(TTravaCadcli::TColuna::Movimento), c.todas);
            EXPECT_EQ(r.mensagem, QStringLiteral("Arquivos Gerados com Sucesso!") + c.mensagemTodas);
            break;
        case TMovimentoAno::Linha:
            EXPECT_EQ(travasDasBases(TTravaCadcli::TColuna::Movimento), c.linha);
            EXPECT_EQ(r.mensagem, QStringLiteral("Arquivos Gerados com Sucesso!") + c.mensagemLinha);
            break;
        case TMovimentoAno::Nenhum:
            EXPECT_EQ(travasDasBases(TTravaCadcli::TColuna::Movimento), std::make_pair(c.antes1, c.antes2));
            EXPECT_EQ(r.mensagem, QStringLiteral("Arquivos Gerados com Sucesso!"));
            break;
        }
    }
}

// A colleague who has the client record or the entity open, not saved,
// through the run's wait: the package stays made and the lock not moved,
// told in Portuguese naming the registration and asking to save or cancel.
TEST_P(PosExecucao, LockRowHeldPastTheWaitIsToldByItsRegistration)
{
    struct Caso {
        const char* nome;
        int tipo;
        bool tem;
        const char* edicao;
        QString linha;
    };
    const Caso casos[] = {
        {"movimento", tMovimento, temMovimento, "UPDATE CADCLI SET CLNT1 = CLNT1",
         QStringLiteral("Não foi possível gravar a trava das movimentações dos Módulos Contas e Compras: um registro "
                        "do Cadastro do Cliente está sendo alterado por outro usuário")},
        {"diario", tDiario, travas.diario, "UPDATE TABEMPRESA SET NOME = NOME",
         QStringLiteral("Não foi possível gravar a trava do Diário: um registro do Cadastro de Entidades está sendo "
                        "alterado por outro usuário")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.tem)
            continue;
        inst.CriaDM();
        inst.Executa(inst.Ano(), {QStringLiteral("UPDATE CADCLI SET BLOQUEIO = NULL"),
                                  QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = '2031-01-31'")});
        novaExecucao("05", "31.05.2031", c.tipo);
        marca(c.tipo);
        escreveTipo(c.tipo);
        m->Espera_Bloqueio = 1;
        TFDConnection colega;
        Configura_Conexao_Suite(colega, inst.CaminhoBase(inst.Ano()));
        colega.StartTransaction();
        colega.ExecSQL(QString::fromLatin1(c.edicao));
        const auto r = executa(c.tipo);
        colega.Rollback();
        EXPECT_TRUE(r.pacoteCriado);
        EXPECT_FALSE(r.travaGravada);
        EXPECT_TRUE(r.mensagem.startsWith(QStringLiteral("Arquivos Gerados com Sucesso!")
                                          + QString::fromLatin1(travas.juntor) + c.linha))
            << r.mensagem.toStdString();
        EXPECT_TRUE(r.mensagem.contains(QStringLiteral("salve ou cancele essa alteração"))) << r.mensagem.toStdString();
        EXPECT_FALSE(r.mensagem.contains(QLatin1String("deadlock"), Qt::CaseInsensitive)) << r.mensagem.toStdString();
        EXPECT_EQ(dialogos.Calls().back().type, mtWarning);
        EXPECT_EQ(c.tipo == tDiario ? travaDiario() : bloqueio(), c.tipo == tDiario ? QDate(2031, 1, 31) : QDate());
    }
    inst.CriaDM();
}

// The connection ended by the server before a lock is written (an
// administrator, a shutdown): the run's message gives the loss in the error
// handler's words, never the engine's English text.
TEST_P(PosExecucao, LockOnALostConnectionIsToldInTheHandlersWords)
{
    const QString perdida = QStringLiteral("A Conexão com o Banco de Dados foi encerrada pelo servidor.\rTente "
                                           "novamente. Se o problema continuar, entre em contato com o responsável "
                                           "pela rede.");
    const auto perde = [] {
        TFDConnection& c = DM->Conexao;
        TestDatabase::EndAttachment(c, TestDatabase::AttachmentId(c));
    };
    struct Caso {
        const char* nome;
        int tipo;
        bool tem;
        QString linha;
    };
    const Caso casos[] = {
        {"movimento", tMovimento, temMovimento,
         QStringLiteral("Não foi possível gravar a trava das movimentações dos Módulos Contas e Compras: ")},
        {"diario", tDiario, travas.diario, QStringLiteral("Não foi possível gravar a trava do Diário: ")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.tem)
            continue;
        inst.CriaDM();
        novaExecucao("05", "31.05.2031", c.tipo);
        marca(c.tipo);
        escreveTipo(c.tipo);
        perde();
        const auto r = executa(c.tipo);
        EXPECT_TRUE(r.pacoteCriado);
        EXPECT_EQ(r.mensagem,
                  QStringLiteral("Arquivos Gerados com Sucesso!") + QString::fromLatin1(travas.juntor) + c.linha + perdida);
    }
    // The purchases lock before the writers.
    for (const int tipo : {tMovimento, tDiario}) {
        if (!comprasAntes(tipo))
            continue;
        inst.CriaDM();
        novaExecucao("05", "31.05.2031", tipo);
        perde();
        m->Travar_Compras(tipo);
        EXPECT_EQ(ultimaMensagem(),
                  QStringLiteral("Não foi possível gravar a trava das movimentações do Módulo Compras: ") + perdida);
        EXPECT_FALSE(m->TravaComprasGravada.isValid());
    }
    inst.CriaDM();
}

} // namespace CasosPosExecucao_

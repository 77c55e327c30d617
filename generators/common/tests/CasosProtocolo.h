#pragma once
// The file protocol on an engine (MotorDeTeste.h): what is written, skipped,
// listed and removed, a cancel, a log-only run, a full disk, a folder that cannot be made,
// and the file emptied for a login refused files with errors.
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/tests/DiscoCheio.h"
#include "generators/common/tests/MotorDeTeste.h"
#include "generators/common/tests/AmbienteMotor.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/TestDatabase.h"
#include "platform/ui/ScriptedDialogService.h"
#include "platform/zip/TCompressaoEmFluxo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace CasosProtocolo_ {

inline QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

struct Protocolo : ::testing::TestWithParam<TMotorDeTeste>, AmbienteMotor {
    std::unique_ptr<TMotorGerador> m;

    void SetUp() override
    {
        m = GetParam().cria();
        // A run's files in its own folder, as the window's run writes them.
        m->EscritaDaExecucao = true;
        m->tela = g.tela();
        m->PathCSV = saida.path() + QStringLiteral("/ACOMP_MENS/");
        m->ArqZIP = QStringLiteral("AM_01338_02_05_2031");
        g.checkTXT.adicionar(QStringLiteral("5.01 IDE - Identificação da Remessa"), true);
        g.checkTXT.adicionar(QStringLiteral("5.02 ORGAO - Órgão"), false);
        g.checkTXT.adicionar(QStringLiteral("5.03 CONSOR – Consórcios"), true);
    }
    // Where the run writes the file `arq` of the type's folder.
    QString caminho(const char* arq) const { return m->Caminho_Escrita(QString::fromLatin1(arq)); }
};

TEST_P(Protocolo, TickedFileIsWrittenConvertedAndListed)
{
    ASSERT_TRUE(m->Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")));
    EXPECT_TRUE(QDir(m->PathCSV).exists());
    EXPECT_EQ(m->NomeARQ, QStringLiteral("IDE"));
    EXPECT_EQ(m->Arq, QStringLiteral("IDE.CSV"));
    EXPECT_EQ(m->DescrARQ, QStringLiteral("5.01 IDE - Identificação da Remessa"));
    EXPECT_EQ(g.progTotal.f, 1);
    m->Gravar_Linha(QStringLiteral("10;;;X;"));
    EXPECT_EQ(m->SeqLINHA, 2);
    m->Gravar_Linha(QStringLiteral("11;Ação–€;"), false);
    m->Fechar_Arquivo();
    // One blank between adjacent separators; ISO-8859-1 with CR LF on every
    // line, or CP1252 with each line as written ("–" and "€" have their bytes
    // there).
    if (m->perfil().codificacao == TCodificacaoSaida::AnsiEntaoIso88591)
        EXPECT_EQ(ler(caminho("IDE.CSV")), QByteArray("10; ; ;X;\r\n11;A\xe7\xe3o-E;\r\n"));
    else
        EXPECT_EQ(ler(caminho("IDE.CSV")), QByteArray("10; ; ;X;\r\n11;A\xe7\xe3o\x96\x80;"));
    ASSERT_EQ(g.LstArqs.linhas.size(), 1u);
    EXPECT_EQ(g.LstArqs.linhas[0].imagem, 1);
    EXPECT_EQ(g.LstArqs.linhas[0].subItens.value(1), QStringLiteral("2"));
}

// No byte that is no character of the file's code page: the five bytes CP1252
// leaves undefined (read back as C1 controls, as text stored in UTF-8 and
// read as CP1252 brings them), the other C1 controls and what neither code
// page has are left out, each with a warning on its record and field; the
// typographic marks both code pages take are written as before.
TEST_P(Protocolo, CharactersNoCourtFileHoldsAreLeftOutWithAWarning)
{
    ASSERT_TRUE(m->Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")));
    m->Gravar_Linha(QString::fromUtf8("10;Ação–€“”‘’…;"));
    m->Gravar_Linha(QStringLiteral("10;X;a") + QChar(0x81) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D)
                    + QStringLiteral("b;"));
    m->Gravar_Linha(QStringLiteral("11;") + QChar(0x85) + QString::fromUtf8(";≥ 😀 ő;"));
    EXPECT_EQ(m->SeqLINHA, 4);
    m->Fechar_Arquivo();
    // An empty field is one blank, whatever emptied it.
    if (m->perfil().codificacao == TCodificacaoSaida::AnsiEntaoIso88591)
        EXPECT_EQ(ler(caminho("IDE.CSV")), QByteArray("10;A\xe7\xe3o-E\"\"''.;\r\n10;X;ab;\r\n11; ;  ;\r\n"));
    else
        EXPECT_EQ(ler(caminho("IDE.CSV")),
                  QByteArray("10;A\xe7\xe3o\x96\x80\x93\x94\x91\x92\x85;\r\n10;X;ab;\r\n11; ;  ;\r\n"));
    QStringList linhas;
    for (m->CdsLog.First(); !m->CdsLog.Eof(); m->CdsLog.Next()) {
        QStringList campos;
        for (const char* n : {"STATUS", "ARQUIVO", "REGISTRO", "TIPOARQUIVO", "DESCRICAO"})
            campos << m->CdsLog.FieldByName(QString::fromLatin1(n)).AsString().trimmed();
        linhas << campos.join(QStringLiteral(" | "));
    }
    const QString fora = QStringLiteral(" fora do conjunto de caracteres do arquivo: não gravado.");
    QStringList esperadas;
    for (const char* c : {"0081", "008D", "008F", "0090", "009D"})
        esperadas << QStringLiteral("ADVERTENCIA | IDE | 2 | (10) CAMPO 3 | Caractere de controle U+") + QLatin1String(c)
                         + fora;
    esperadas << QStringLiteral("ADVERTENCIA | IDE | 3 | (11) CAMPO 2 | Caractere de controle U+0085") + fora
              << QString::fromUtf8("ADVERTENCIA | IDE | 3 | (11) CAMPO 3 | Caractere \"≥\" (U+2265)") + fora
              << QString::fromUtf8("ADVERTENCIA | IDE | 3 | (11) CAMPO 3 | Caractere \"😀\" (U+1F600)") + fora
              << QString::fromUtf8("ADVERTENCIA | IDE | 3 | (11) CAMPO 3 | Caractere \"ő\" (U+0151)") + fora;
    EXPECT_EQ(linhas, esperadas);
    // The court takes the file: nothing of it is an error.
    EXPECT_EQ(m->QtdErros, 0);
}

TEST_P(Protocolo, FileWithoutRecordsGetsTheEmptyRecord)
{
    ASSERT_TRUE(m->Abrir_Arquivo(QStringLiteral("5.03 CONSOR – Consórcios")));
    EXPECT_EQ(m->NomeARQ, QStringLiteral("CONSOR"));
    m->Gravar_Arquivo_Vazio();
    m->Fechar_Arquivo();
    EXPECT_EQ(ler(caminho("CONSOR.CSV")), QByteArray("99;\r\n"));
}

// The list's line count is the one a reader of the file finds, whatever
// way the file was written: last line without its end, the empty-file
// record, nothing written, a line in two writes, a line break inside a
// field, a file written again in the same run over one of an earlier run.
TEST_P(Protocolo, ListedLinesAreThoseOfTheFileOnDisk)
{
    struct Escrita {
        const char* texto; // null: the empty-file record
        bool fim;
    };
    struct Caso {
        const char* nome;
        std::vector<std::vector<Escrita>> passadas; // one opening each
        int linhas;
        int imagem;
    };
    const std::vector<Caso> casos = {
        {"sem fim na ultima", {{{"10;A;", true}, {"11;B;", false}}}, 2, 1},
        {"so o fim", {{{"10;A;", true}, {"", true}}}, 2, 1},
        {"registro vazio", {{{nullptr, true}}}, 1, 1},
        {"nada escrito", {{}}, 0, 3},
        {"linha em duas escritas", {{{"10;A", false}, {";B;", true}, {"11;C;", true}}}, 2, 1},
        {"quebra no campo", {{{"10;A\r\nB;", true}, {"11;C\rD\nE;", false}}}, 5, 1},
        {"CR numa escrita e LF na outra", {{{"10;A\r", false}, {"\n11;B;", true}}}, 2, 1},
        {"escrito duas vezes", {{{"10;A;", true}, {"10;B;", true}, {"10;C;", true}}, {{"10;D;", true}}}, 1, 1},
    };
    QDir().mkpath(m->PathCSV);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // What an earlier run left under the name.
        QFile antigo(caminho("IDE.CSV"));
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        antigo.write("10;X;\r\n10;Y;\r\n10;Z;\r\n10;W;\r\n");
        antigo.close();
        g.LstArqs.linhas.clear();
        for (const auto& escritas : c.passadas) {
            ASSERT_TRUE(m->Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")));
            for (const Escrita& e : escritas) {
                if (e.texto)
                    m->Gravar_Linha(QString::fromLatin1(e.texto), e.fim);
                else
                    m->Gravar_Arquivo_Vazio();
            }
            m->Fechar_Arquivo();
        }
        ASSERT_EQ(g.LstArqs.linhas.size(), c.passadas.size());
        const auto& linha = g.LstArqs.linhas.back();
        EXPECT_EQ(linha.subItens.value(1), QString::number(c.linhas));
        EXPECT_EQ(linha.subItens.value(1), QString::number(Conta_Linhas(caminho("IDE.CSV"))));
        EXPECT_EQ(linha.imagem, c.imagem);
    }
    // A second closing with no file open counts the file on disk again.
    g.LstArqs.linhas.clear();
    ASSERT_TRUE(m->Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")));
    m->Gravar_Linha(QStringLiteral("10;A;"));
    m->Fechar_Arquivo();
    m->Fechar_Arquivo();
    ASSERT_EQ(g.LstArqs.linhas.size(), 1u);
    EXPECT_EQ(g.LstArqs.linhas[0].subItens.value(1), QStringLiteral("1"));
    EXPECT_EQ(g.LstArqs.linhas[0].subItens.value(5), QStringLiteral("1"));
}

TEST_P(Protocolo, UntickedFileIsNeitherCreatedNorDeleted)
{
    QDir().mkpath(m->PathCSV);
    QFile antigo(caminho("ORGAO.CSV"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo");
    antigo.close();
    EXPECT_FALSE(m->Abrir_Arquivo(QStringLiteral("5.02 ORGAO - Órgão")));
    EXPECT_EQ(ler(caminho("ORGAO.CSV")), QByteArray("antigo"));
    EXPECT_TRUE(g.LstArqs.linhas.empty());
    EXPECT_EQ(g.progTotal.f, 0);
    EXPECT_TRUE(dialogos.Calls().empty());
}

TEST_P(Protocolo, UnlistedItemIsReportedAndSkipped)
{
    EXPECT_FALSE(m->Abrir_Arquivo(QStringLiteral("5.99 XYZ - Não existe")));
    const auto calls = dialogos.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, QStringLiteral("Arquivo não Listado. Nome: XYZ (5.99)"));
    EXPECT_EQ(calls[0].type, mtWarning);
    EXPECT_FALSE(QFile::exists(caminho("XYZ.CSV")));
}

TEST_P(Protocolo, CancelSkipsEveryLaterFile)
{
    ASSERT_TRUE(m->Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")));
    m->Fechar = true; // the user cancels while IDE is being written
    m->Gravar_Linha(QStringLiteral("1;"));
    m->Fechar_Arquivo();
    EXPECT_EQ(ler(caminho("IDE.CSV")), QByteArray("1;\r\n"));
    EXPECT_FALSE(m->Abrir_Arquivo(QStringLiteral("5.03 CONSOR – Consórcios")));
    EXPECT_FALSE(QFile::exists(caminho("CONSOR.CSV")));
}

// A run that stops while a file is open: the file with lines is closed and
// listed as any other; the one its writer left without a byte goes, so that
// no empty court file stays in the folder; with no file open, nothing.
TEST_P(Protocolo, AnInterruptedFileIsClosedOrRemovedWhenEmpty)
{
    ASSERT_TRUE(m->Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")));
    m->Gravar_Linha(QStringLiteral("10;Ação;"));
    m->Fechar_Arquivo_Interrompido();
    EXPECT_EQ(ler(caminho("IDE.CSV")), QByteArray("10;A\xe7\xe3o;\r\n"));
    ASSERT_EQ(g.LstArqs.linhas.size(), 1u);
    EXPECT_EQ(g.LstArqs.linhas[0].imagem, 1);

    ASSERT_TRUE(m->Abrir_Arquivo(QStringLiteral("5.03 CONSOR – Consórcios")));
    ASSERT_TRUE(QFile::exists(caminho("CONSOR.CSV")));
    m->Fechar_Arquivo_Interrompido();
    EXPECT_FALSE(QFile::exists(caminho("CONSOR.CSV")));
    // Its row stays as the run left it: being written when it stopped.
    ASSERT_EQ(g.LstArqs.linhas.size(), 2u);
    EXPECT_EQ(g.LstArqs.linhas[1].imagem, 2);

    m->Fechar_Arquivo_Interrompido();
    EXPECT_EQ(ler(caminho("IDE.CSV")), QByteArray("10;A\xe7\xe3o;\r\n"));
    EXPECT_EQ(g.LstArqs.linhas.size(), 2u);
}

// A full disk under the file being written stops the run at the call that
// meets it (a line in CP1252, the closing in ISO-8859-1, whose bytes reach the
// disk in blocks) with the system's reason; the file leaves the folder, the
// run's files and the kept deflates, and the cleanup of the stopped run raises
// nothing over it. The message names the file where its user looks for it,
// in the type's folder, not in the run's own folder it was being written in.
TEST_P(Protocolo, FullDiskLeavesNoFileForAPackage)
{
    m->Iniciar_Arquivos_Execucao();
    ASSERT_TRUE(m->Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")));
    m->Gravar_Linha(QStringLiteral("10;A;"));
    const QString arquivo = QFileInfo(caminho("IDE.CSV")).absoluteFilePath();
    ASSERT_TRUE(DiscoCheio::Encher(arquivo));
    const bool iso = m->perfil().codificacao == TCodificacaoSaida::AnsiEntaoIso88591;
    try {
        m->Gravar_Linha(QStringLiteral("11;B;"));
        m->Fechar_Arquivo();
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), (iso ? QStringLiteral("Não foi possível fechar o arquivo ")
                                    : QStringLiteral("Não foi possível gravar o arquivo "))
                                   + QDir::toNativeSeparators(m->PathCSV + QStringLiteral("IDE.CSV"))
                                   + QStringLiteral(": Não há mais espaço no dispositivo"));
    }
    EXPECT_NE(arquivo, QFileInfo(m->PathCSV + QStringLiteral("IDE.CSV")).absoluteFilePath());
    EXPECT_NO_THROW(m->Fechar_Arquivo_Interrompido());
    EXPECT_FALSE(QFileInfo::exists(arquivo));
    EXPECT_TRUE(m->ArquivosExecucao.isEmpty());
    EXPECT_FALSE(TCompressaoEmFluxo::Guardado(arquivo));
    // Its row stays as the run left it: being written when it stopped.
    ASSERT_EQ(g.LstArqs.linhas.size(), 1u);
    EXPECT_EQ(g.LstArqs.linhas[0].imagem, 2);
}

TEST_P(Protocolo, LogOnlyRunTouchesNoFile)
{
    QDir().mkpath(m->PathCSV);
    QFile antigo(caminho("IDE.CSV"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo");
    antigo.close();
    m->Apenas_Log = true;
    ASSERT_TRUE(m->Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")));
    m->Gravar_Log({QStringLiteral("CAMPO"), QStringLiteral("NÃO INFORMADO."), QStringLiteral("Informar."), false});
    m->Gravar_Linha(QStringLiteral("10;X;"));
    m->Gravar_Log({QStringLiteral("CAMPO"), QStringLiteral("NÃO INFORMADO."), QStringLiteral("Informar."), false});
    m->Fechar_Arquivo();
    EXPECT_EQ(ler(caminho("IDE.CSV")), QByteArray("antigo"));
    EXPECT_TRUE(g.LstArqs.linhas.empty());
    EXPECT_EQ(m->SeqLINHA, 1);
    EXPECT_EQ(m->CdsLog.RecordCount(), 1);
}

TEST_P(Protocolo, WrittenFilesAreListedForRemovalWhenAsked)
{
    g.chkRemoverArq.estado = true;
    ASSERT_TRUE(m->Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")));
    m->Gravar_Arquivo_Vazio();
    m->Fechar_Arquivo();
    ASSERT_EQ(m->CdsNomesArquivos.RecordCount(), 1);
    m->CdsNomesArquivos.First();
    EXPECT_EQ(m->CdsNomesArquivos.FieldByName(QStringLiteral("Endereco")).AsString(),
              QFileInfo(caminho("IDE.CSV")).absoluteFilePath());
}

// The run's own files, for its package, whatever the removal box says; a
// log-only run writes none.
TEST_P(Protocolo, EveryWrittenFileIsTheRunsOwn)
{
    for (const bool apenasLog : {false, true}) {
        SCOPED_TRACE(apenasLog);
        m->Iniciar_Arquivos_Execucao();
        m->Apenas_Log = apenasLog;
        for (const char* titulo : {"5.01 IDE - Identificação da Remessa", "5.03 CONSOR – Consórcios"}) {
            ASSERT_TRUE(m->Abrir_Arquivo(QString::fromUtf8(titulo)));
            m->Gravar_Arquivo_Vazio();
            m->Fechar_Arquivo();
        }
        EXPECT_EQ(m->ArquivosExecucao,
                  apenasLog ? QStringList()
                            : QStringList({QFileInfo(caminho("IDE.CSV")).absoluteFilePath(),
                                           QFileInfo(caminho("CONSOR.CSV")).absoluteFilePath()}));
        EXPECT_EQ(m->CdsNomesArquivos.RecordCount(), 0);
    }
}

// A folder the run cannot make is named in the error, before any file.
TEST_P(Protocolo, FolderThatCannotBeMadeIsNamed)
{
    const QString arquivo = saida.path() + QStringLiteral("/ARQUIVO");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    struct Caso {
        QString pasta, mensagem;
    };
    // An output folder of the longest path the system takes: its type's
    // folder has one too long; and a folder no one may write in.
    QString longa = saida.path();
    constexpr qsizetype kMaisLonga = 4080;
    while (longa.size() < kMaisLonga - 1)
        longa += QLatin1Char('/') + QString(std::min<qsizetype>(200, kMaisLonga - longa.size() - 1), QLatin1Char('L'));
    ASSERT_TRUE(QDir().mkpath(longa));
    const QString somenteLeitura = saida.path() + QStringLiteral("/SOMENTE_LEITURA");
    ASSERT_TRUE(QDir().mkpath(somenteLeitura));
    ASSERT_TRUE(QFile::setPermissions(somenteLeitura, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const Caso casos[] = {
        // Under a regular file: fails even for the superuser.
        {arquivo + QStringLiteral("/ACOMP_MENS/"),
         QStringLiteral("Não foi possível criar a pasta ") + arquivo + QStringLiteral("/ACOMP_MENS: Não é um diretório")},
        {arquivo + QLatin1Char('/'),
         QStringLiteral("Não foi possível criar a pasta ") + arquivo
             + QStringLiteral(": já existe um arquivo com esse nome.")},
        {longa + QStringLiteral("/ACOMP_MENS_DO_MES/"),
         QStringLiteral("Não foi possível criar a pasta ") + longa + QStringLiteral("/ACOMP_MENS_DO_MES: Nome de arquivo muito longo")},
        {somenteLeitura + QStringLiteral("/ACOMP_MENS/"),
         QStringLiteral("Não foi possível criar a pasta ") + somenteLeitura
             + QStringLiteral("/ACOMP_MENS: Permissão negada")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pasta.right(60).toStdString());
        // The superuser writes in any folder.
        if (c.pasta.startsWith(somenteLeitura) && geteuid() == 0)
            continue;
        m->PathCSV = c.pasta;
        EXPECT_EQ(TMotorGerador::Preparar_Pasta(c.pasta), c.mensagem);
        try {
            m->Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa"));
            ADD_FAILURE() << "no error for " << c.pasta.toStdString();
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Message(), c.mensagem);
        }
        EXPECT_TRUE(g.LstArqs.linhas.empty());
    }
    EXPECT_EQ(TMotorGerador::Preparar_Pasta(saida.path() + QStringLiteral("/NOVA/")), QString());
    EXPECT_TRUE(QFileInfo(saida.path() + QStringLiteral("/NOVA")).isDir());
}

struct Permissao : Protocolo {
    void defineUsuario(const QString& login, bool recusaErro)
    {
        inst.Executa(inst.Ano(), QStringLiteral("INSERT INTO SENHA (CODIGO, LOGIN, NOME) VALUES (:C, :L, :N)"),
                     {Variant(QStringLiteral("X9")), Variant(login), Variant(QStringLiteral("USUÁRIO"))});
        if (recusaErro)
            inst.Executa(inst.Ano(),
                         QStringLiteral("INSERT INTO PERMISSAO (CODIGO, MODULO, OPCAO, CAD) "
                                        "VALUES (:C, 'GAVRO', 'actArqErro', 'N')"),
                         {Variant(QStringLiteral("X9"))});
        TDM::TSessao s = inst.dm().Sessao();
        s.Login = login;
        inst.dm().setSessao(s);
    }
    void escreveComErro()
    {
        ASSERT_TRUE(m->Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")));
        m->Gravar_Log({QStringLiteral("CNPJ"), QStringLiteral("NÃO ENCONTRADO"), QStringLiteral("Informar."), false});
        m->Gravar_Linha(QStringLiteral("10;X;"));
        m->Fechar_Arquivo();
    }
};

TEST_P(Permissao, UserRefusedFilesWithErrorsGetsAnEmptyFile)
{
    defineUsuario(QStringLiteral("MARIA"), true);
    escreveComErro();
    if (!m->perfil().esvaziarComErros) {
        // The years that zip a file with errors like any other keep it whole, whoever runs them.
        EXPECT_EQ(ler(caminho("IDE.CSV")), QByteArray("10;X;\r\n"));
        EXPECT_EQ(g.LstArqs.linhas.at(0).subItens.value(1), QStringLiteral("1"));
        EXPECT_FALSE(m->arquivo_com_erro);
        EXPECT_EQ(m->CdsLog.RecordCount(), 1);
        ASSERT_EQ(g.LstArqs.linhas.size(), 1u);
        EXPECT_EQ(g.LstArqs.linhas[0].imagem, 0);
        EXPECT_EQ(g.LstArqs.linhas[0].subItens.value(4), QStringLiteral("1 REGISTROS COM ERROS!"));
        return;
    }
    EXPECT_EQ(ler(caminho("IDE.CSV")), QByteArray());
    EXPECT_EQ(g.LstArqs.linhas.at(0).subItens.value(1), QStringLiteral("0"));
    EXPECT_TRUE(m->arquivo_com_erro);
    EXPECT_EQ(m->CdsLog.RecordCount(), 2);
    m->CdsLog.Last();
    EXPECT_EQ(m->CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString(),
              QStringLiteral("Dados do arquivo não serão gerados com erro(s)! "));
    EXPECT_EQ(m->CdsLog.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
              QStringLiteral("Corrigir o(s) erro(s) apontado(s) acima! "));
    ASSERT_EQ(g.LstArqs.linhas.size(), 1u);
    EXPECT_EQ(g.LstArqs.linhas[0].imagem, 3);
    EXPECT_EQ(g.LstArqs.linhas[0].subItens.value(4), QStringLiteral("2 REGISTROS COM ERROS!"));
}

// The run stopped on a lost connection while the server is still gone: the
// permission that would empty the file with errors cannot be read, and the
// interrupted file is closed with what it has all the same, leaving nothing
// of the run open.
TEST_P(Permissao, AnInterruptedFileIsClosedWhenItsPermissionCannotBeRead)
{
    defineUsuario(QStringLiteral("MARIA"), true);
    ASSERT_TRUE(m->Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")));
    m->Gravar_Log({QStringLiteral("CNPJ"), QStringLiteral("NÃO ENCONTRADO"), QStringLiteral("Informar."), false});
    m->Gravar_Linha(QStringLiteral("10;X;"));
    TestDatabase::EndAttachment(DM->Conexao, TestDatabase::AttachmentId(DM->Conexao));
    inst.DefineChave(QStringLiteral("Servidor"), QStringLiteral("127.0.0.1/1"));
    // A year that never empties a file does not ask for the permission.
    if (m->perfil().esvaziarComErros) {
        try {
            m->Fechar_Arquivo_Interrompido();
            ADD_FAILURE() << "the permission was read";
        } catch (const EFDDBEngineException& e) {
            EXPECT_TRUE(e.isConnectionLost()) << e.what();
        }
    } else {
        EXPECT_NO_THROW(m->Fechar_Arquivo_Interrompido());
    }
    EXPECT_EQ(ler(caminho("IDE.CSV")), QByteArray("10;X;\r\n"));
    EXPECT_NO_THROW(m->Fechar_Arquivo_Interrompido());
}

TEST_P(Permissao, OtherUsersAndAtLoginsKeepTheirFile)
{
    struct Caso {
        QString login;
        bool recusa;
    };
    for (const Caso& c : {Caso{QStringLiteral("@MARIA"), true}, Caso{QStringLiteral("JOAO"), false}}) {
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM PERMISSAO"), QStringLiteral("DELETE FROM SENHA")});
        m = GetParam().cria();
        // A run's files in its own folder, as the window's run writes them.
        m->EscritaDaExecucao = true;
        m->tela = g.tela();
        m->PathCSV = saida.path() + QStringLiteral("/ACOMP_MENS/");
        defineUsuario(c.login, c.recusa);
        escreveComErro();
        EXPECT_EQ(ler(caminho("IDE.CSV")), QByteArray("10;X;\r\n")) << c.login.toStdString();
        EXPECT_FALSE(m->arquivo_com_erro);
    }
}

} // namespace CasosProtocolo_

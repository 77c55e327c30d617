#include "core/Configuracao.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/TTOVEXConfigSingleton.h"
#include "core/testkit/TestInstalacao.h"
#include "documents/IKXFileManager.h"
#include "documents/IKXFileManagerJanela.h"
#include "documents/TKXFileManagerArquivo.h"
#include "documents/TKXFileManagerEventos.h"
#include "platform/db/TFDConnection.h"
#include "platform/ini/TIniFile.h"
#include "platform/pdf/FileVersion.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace TKXFileManagerEventosTest_ {

const QString kChave = QStringLiteral("ChaveDosEventos-3");
const QString kSenha = QStringLiteral("s3nh@ do certificado");
const QString kFalha = QStringLiteral("Falha ao assinar arquivo PDF: \r\n\r\n");
const QByteArray kPdf = "%PDF-1.4\nconteudo do contrato\n%%EOF\n";

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

QString md5(const QByteArray& dados)
{
    return QString::fromLatin1(QCryptographicHash::hash(dados, QCryptographicHash::Md5).toHex().toUpper());
}

QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString desembaralha(const QString& hex, const QString& chave)
{
    QString out;
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2)
        out += QChar(ushort(hex.mid(i, 2).toUShort(nullptr, 16) ^ chave[out.size() % chave.size()].unicode()));
    return out;
}

// The external program's folders are fixed for the process on first use: one
// folder of this runner's own, whatever installation a test makes.
TTOVEXConfigSingleton& Tovex()
{
    static QTemporaryDir programa;
    static TTOVEXConfigSingleton& instancia = []() -> TTOVEXConfigSingleton& {
        Define_Pasta_Programa(programa.path() + QLatin1Char('/'));
        TTOVEXConfigSingleton& i = TTOVEXConfigSingleton::GetInstance();
        Define_Pasta_Programa(QString());
        return i;
    }();
    return instancia;
}

// The store as the hooks see it: only its synchronisation counter answers.
class LojaFalsa : public IKXFileManager {
public:
    qint64 ultimo = 0;
    std::vector<int> exercicios;

    qint64 GetUltimoArquivoSincronizacao(int Exercicio) override
    {
        exercicios.push_back(Exercicio);
        return ultimo;
    }
    qint64 GetPastaRaizId(qint64) override { naoUsado(); }
    void GetPastas(TDataSet&, qint64) override { naoUsado(); }
    void GetPastas(TListaPastas*, qint64) override { naoUsado(); }
    qint64 GetSubPastaId(const QString&, qint64) override { naoUsado(); }
    qint64 AddPasta(const QString&, qint64) override { naoUsado(); }
    qint64 GetArquivoId(const QString&, qint64) override { naoUsado(); }
    void GetArquivo(TDataSet&, qint64) override { naoUsado(); }
    void GetArquivo(TKXFileManagerArquivo*, qint64) override { naoUsado(); }
    void GetArquivos(TDataSet&, qint64) override { naoUsado(); }
    void GetArquivos(TListaArquivos*, qint64) override { naoUsado(); }
    int GetTotalArquivos(qint64) override { naoUsado(); }
    qint64 AddArquivo(const QString&, bool, qint64) override { naoUsado(); }
    qint64 AddArquivo(TDataSet&) override { naoUsado(); }
    qint64 AddArquivo(TKXFileManagerArquivo&) override { naoUsado(); }
    void AtualizarArquivo(const QString&, qint64) override { naoUsado(); }
    void AtualizarArquivo(TDataSet&) override { naoUsado(); }
    void AtualizarArquivo(TKXFileManagerArquivo&) override { naoUsado(); }
    void ExcluirArquivo(qint64) override { naoUsado(); }
    QString GetArquivoNome(qint64) override { naoUsado(); }
    void AtualizarCadastroEPasta(qint64, const QString&, const QString&) override { naoUsado(); }
    void RemoverCadastrosExcluidos(qint64, const QString&, TDataSet&) override { naoUsado(); }
    int ShowModal() override { naoUsado(); }

private:
    [[noreturn]] static void naoUsado() { throw std::logic_error("operação da loja que os eventos não usam"); }
};

class JanelaFalsa : public IKXFileManagerJanela {
public:
    std::optional<bool> carregar;
    void SetCarregarArquivosVisivel(bool Visivel) override { carregar = Visivel; }
};

class FrameFalso : public IKXFileManagerFrameArquivo {
public:
    std::optional<bool> excluir;
    QString dica;
    void SetExcluirVisivel(bool Visivel, const QString& Dica) override
    {
        excluir = Visivel;
        dica = Dica;
    }
    bool ExcluirVisivel() const override { return excluir.value_or(false); }
};

// An installation with two client bases (7 is the open one, 8 another), a
// logged-in user, and the external program stood in for by a shell script.
class TKXFileManagerEventosTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Tovex(); }

    TKXFileManagerEventosTest() : inst(QStringLiteral("2026"), false)
    {
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (20000)"),
                                  QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, MEXER, ULTIMO_ANEXO) "
                                                 "VALUES (-1, 8, '2026', 999)"),
                                  QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, MEXER) VALUES (-1, 7, '2026')")});
        inst.CriaDM();
        DM->CadCli->refreshConnection(7);
        defineLogin(QStringLiteral("ana"));
    }

    void SetUp() override
    {
        ASSERT_EQ(DM->CadCli->DB(), 7);
        QDir().mkpath(Tovex().PastaInstalacao());
        QDir().mkpath(Tovex().PastaTemporaria());
        limpaPrograma();
        ASSERT_TRUE(sobras().isEmpty()) << sobras().join(QLatin1Char(' ')).toStdString();
    }
    void TearDown() override
    {
        limpaPrograma();
        QDir temporaria(Tovex().PastaTemporaria());
        temporaria.remove(QStringLiteral("debug.enabled"));
        temporaria.remove(QStringLiteral("tovex-params.json"));
    }

    static void defineLogin(const QString& login)
    {
        TDM::TSessao s;
        s.Codigo = QStringLiteral("12");
        s.Login = login;
        DM->setSessao(s);
    }

    static void parametro(const QString& modulo, const QString& valor)
    {
        DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO CONFIG_KWIM (PK_CONFIG_KWIM, MODULO, PARAMETRO, VALOR) "
                                           "VALUES (-1, :M, 'ANEXOSASSINADG', :V)"),
                            {modulo, valor});
    }
    static void assinaturaLigada() { parametro(QStringLiteral("ANEXOS"), QStringLiteral("S")); }

    static void certificado(const QByteArray& arquivo, const QDate& vencimento, const QString& assinar = u("S"),
                            std::optional<QString> codigo = std::nullopt, int db = 7)
    {
        DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO DG_SENHA_ASSINATURA "
                                           "(CODUSU, CERT_ARQUIVO, CERT_ASSINAR, CERT_VENCIMENTO, DB) "
                                           "VALUES (:C, :A, :S, :V, :D)"),
                            {codigo.value_or(DM->GET_USUARIO()), arquivo, assinar, vencimento, db});
    }

    static Variant ultimoAnexo(int db)
    {
        return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT ULTIMO_ANEXO FROM CADCLI WHERE DB = :D"), {db});
    }

    static TKXFileManagerArquivo arquivo(const QString& nome, const QByteArray& conteudo = kPdf)
    {
        TKXFileManagerArquivo a;
        a.Nome = nome;
        a.Conteudo = conteudo;
        a.Tamanho = int(conteudo.size());
        return a;
    }

    // The script runs in the program folder; it finds the copies in the
    // program's temporary folder and keeps what it saw there.
    void criaPrograma(const QByteArray& acao)
    {
        const QByteArray temporaria = Tovex().PastaTemporaria().toUtf8();
        QFile f(programa());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\n"
                "read senha\n"
                "printf '%s' \"$1\" > args.txt\n"
                "printf '%s' \"$senha\" > stdin.txt\n"
                "for f in \"" + temporaria + "\"/*/*.pdf; do\n"
                "  case \"$f\" in *_assinado.pdf) ;; *) ORIGEM=\"$f\" ;; esac\n"
                "done\n"
                "DESTINO=\"${ORIGEM%.pdf}_assinado.pdf\"\n"
                "cp \"$ORIGEM\" origem.copia\n"
                "cat \"" + temporaria + "\"/*/*.pfx > pfx.copia\n"
                "ls \"$(dirname \"$ORIGEM\")\" > nomes.txt\n"
                "stat -c %a \"$(dirname \"$ORIGEM\")\" > modo.txt\n"
                + acao + "\nexit 0\n");
        f.write(FileVersionRecord({1, 2, 3, 45}));
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile p(programa());
        ASSERT_TRUE(p.open(QIODevice::ReadOnly));
        const QString sha = QString::fromLatin1(QCryptographicHash::hash(p.readAll(), QCryptographicHash::Sha256).toHex());
        TIniFile ini(inst.PastaPrograma() + QStringLiteral("GAVRO.INI"));
        ini.WriteString(QStringLiteral("TOVEX"), QStringLiteral("SHA256"), sha.toUpper());
        ini.WriteString(QStringLiteral("TOVEX"), QStringLiteral("Chave"), kChave);
    }
    static QString programa() { return Tovex().PastaInstalacao() + QStringLiteral("TOVEX.exe"); }
    static QString noPrograma(const QString& nome) { return QDir(Tovex().PastaInstalacao()).filePath(nome); }
    static void limpaPrograma()
    {
        QDir pasta(Tovex().PastaInstalacao());
        for (const QString& n : pasta.entryList(QDir::Files))
            if (n.startsWith(QLatin1String("TOVEX")) || n.endsWith(QLatin1String(".txt"))
                || n.endsWith(QLatin1String(".copia")))
                pasta.remove(n);
    }
    static bool programaExecutou() { return QFileInfo::exists(noPrograma(QStringLiteral("args.txt"))); }
    // The parameter object the program got on its command line.
    static QJsonObject parametrosRecebidos()
    {
        const QString texto = desembaralha(QString::fromLatin1(le(noPrograma(QStringLiteral("args.txt")))), kChave);
        return QJsonDocument::fromJson(texto.toUtf8()).array().at(0).toObject();
    }
    static QString senhaRecebida()
    {
        return desembaralha(QString::fromLatin1(le(noPrograma(QStringLiteral("stdin.txt")))), kChave);
    }
    // What is left in the program's temporary folder besides the debug switch.
    static QStringList sobras()
    {
        QStringList s = QDir(Tovex().PastaTemporaria()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        s.removeAll(QStringLiteral("debug.enabled"));
        s.removeAll(QStringLiteral("tovex-params.json"));
        return s;
    }

    TestInstalacao inst;
    ScriptedDialogService dialogs;
    DialogServiceScope scope{dialogs};
    LojaFalsa loja;
};

TEST_F(TKXFileManagerEventosTest, TheStoreCreatesTheHooksFromTheirClassReference)
{
    const TClasseKX classe = TClasseKX::De<TKXFileManagerEventos>(QStringLiteral("TKXFileManagerEventos"));
    const std::shared_ptr<TKXObjeto> objeto = classe.Create();
    EXPECT_NE(std::dynamic_pointer_cast<IKXFileManagerEventos>(objeto), nullptr);
}

TEST_F(TKXFileManagerEventosTest, TheCounterCheckRefusesOnlyWhenMoreFilesWereImportedThanTheStoreHolds)
{
    // The other base's counter (999) must never be read.
    assinaturaLigada();
    struct Caso {
        const char* nome;
        std::optional<int> importados;
        qint64 banco;
        bool recusa;
    };
    const std::vector<Caso> casos = {
        {"never imported, empty store", std::nullopt, 0, false},
        {"equal counts", 14, 14, false},
        {"store ahead", 3, 10, false},
        {"one more imported", 15, 14, true},
    };
    const QString esperada = u("O número de anexos importados não está de acordo com o banco de anexos.\r\n\r\n"
                               "Anexos importados: 15\r\nBanco de anexos: 14\r\n\r\nImportação do anexo cancelada.");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DM->Conexao.ExecSQL(QStringLiteral("UPDATE CADCLI SET ULTIMO_ANEXO = :U WHERE DB = 7"),
                            {c.importados ? Variant(*c.importados) : Variant()});
        loja.ultimo = c.banco;
        loja.exercicios.clear();
        TKXFileManagerEventos eventos;

        bool abortar = true;
        QString msg;
        eventos.OnBeforeAddArquivos(loja, abortar, msg);
        EXPECT_EQ(abortar, c.recusa);
        EXPECT_EQ(msg, c.recusa ? esperada : QString());

        // A refused single file is never signed: nothing is asked.
        if (c.recusa) {
            TKXFileManagerArquivo a = arquivo(QStringLiteral("contrato.pdf"));
            abortar = false;
            msg.clear();
            eventos.OnBeforeAddArquivo(loja, a, abortar, msg);
            EXPECT_TRUE(abortar);
            EXPECT_EQ(msg, esperada);
            EXPECT_EQ(a.Conteudo, kPdf);
        }
        EXPECT_EQ(loja.exercicios, std::vector<int>(c.recusa ? 2 : 1, 0));
    }
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_EQ(ultimoAnexo(8).toInt64(), 999);
}

TEST_F(TKXFileManagerEventosTest, AStoredFileBecomesTheOpenBasesLastAttachment)
{
    TKXFileManagerEventos eventos;
    for (qint64 id : {qint64(0), qint64(-1)}) {
        TKXFileManagerArquivo a = arquivo(QStringLiteral("a.pdf"));
        a.Id = id;
        eventos.OnAfterAddArquivo(loja, a);
        EXPECT_TRUE(ultimoAnexo(7).isNull()) << id;
    }
    TKXFileManagerArquivo a = arquivo(QStringLiteral("a.pdf"));
    a.Id = 42;
    eventos.OnAfterAddArquivo(loja, a);
    EXPECT_EQ(ultimoAnexo(7).toInt64(), 42);
    EXPECT_EQ(ultimoAnexo(8).toInt64(), 999);

    // The counter check now compares the new id.
    loja.ultimo = 41;
    bool abortar = false;
    QString msg;
    eventos.OnBeforeAddArquivos(loja, abortar, msg);
    EXPECT_TRUE(abortar);
    EXPECT_TRUE(msg.contains(QStringLiteral("Anexos importados: 42\r\nBanco de anexos: 41")));
}

TEST_F(TKXFileManagerEventosTest, WithSigningOffAPdfIsStoredAsItIsAndNothingIsAsked)
{
    certificado("PFX", QDate(2030, 1, 1));
    struct Caso {
        const char* nome;
        const char* modulo; // null: no setting
        const char* valor;
    };
    const std::vector<Caso> casos = {
        {"no setting", nullptr, nullptr},
        {"switched off", "ANEXOS", "N"},
        {"lower-case yes", "ANEXOS", "s"},
        {"another module's setting", "CONTAS", "S"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DM->Conexao.ExecSQL(QStringLiteral("DELETE FROM CONFIG_KWIM"));
        if (c.modulo)
            parametro(u(c.modulo), u(c.valor));
        TKXFileManagerEventos eventos;
        TKXFileManagerArquivo a = arquivo(QStringLiteral("contrato.pdf"));
        bool abortar = true;
        QString msg;
        eventos.OnBeforeAddArquivo(loja, a, abortar, msg);
        EXPECT_FALSE(abortar);
        EXPECT_EQ(msg, QString());
        EXPECT_EQ(a.Conteudo, kPdf);
        EXPECT_EQ(a.Tamanho, kPdf.size());
    }
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(TKXFileManagerEventosTest, WithSigningOnAFileThatIsNoPdfIsStoredUnsignedWithoutAskingAnything)
{
    // No certificate at all: a file that needs no signature must not need one.
    assinaturaLigada();
    criaPrograma("echo OK");
    const QByteArray planilha = "PK\x03\x04 planilha";
    for (const char* nome : {"planilha.xlsx", "contrato.pdf.bak", "pdf", "relatorio.pdfx", "pasta.pdf\\leia"}) {
        SCOPED_TRACE(nome);
        TKXFileManagerEventos eventos;
        TKXFileManagerArquivo a = arquivo(u(nome), planilha);
        bool abortar = true;
        QString msg;
        eventos.OnBeforeAddArquivo(loja, a, abortar, msg);
        EXPECT_FALSE(abortar);
        EXPECT_EQ(msg, QString());
        EXPECT_EQ(a.Conteudo, planilha);
    }
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_FALSE(programaExecutou());
}

TEST_F(TKXFileManagerEventosTest, ABlankOrCancelledPasswordRefusesThePdf)
{
    assinaturaLigada();
    certificado("PFX", QDate(2030, 1, 1));
    criaPrograma("echo OK");
    const std::vector<std::optional<QString>> respostas = {std::nullopt, QString(), QStringLiteral("   ")};
    TKXFileManagerEventos eventos;
    for (const auto& r : respostas) {
        SCOPED_TRACE(r ? ("'" + r->toStdString() + "'") : std::string("cancelled"));
        dialogs.Clear();
        dialogs.AnswerInput(r);
        TKXFileManagerArquivo a = arquivo(QStringLiteral("contrato.pdf"));
        bool abortar = false;
        QString msg;
        eventos.OnBeforeAddArquivo(loja, a, abortar, msg);
        EXPECT_TRUE(abortar);
        EXPECT_EQ(msg, kFalha + u("Senha do certificado não informada."));
        EXPECT_EQ(a.Conteudo, kPdf);
        // Nothing is held: the next file asks again, with the same box.
        const auto calls = dialogs.Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].kind, ScriptedDialogService::Kind::InputBox);
        EXPECT_EQ(calls[0].title, QStringLiteral("Informe a senha do certificado"));
        EXPECT_EQ(calls[0].prompt, QStringLiteral("Senha:"));
        EXPECT_EQ(calls[0].defaultText, QString());
        EXPECT_TRUE(calls[0].masked);
    }
    EXPECT_FALSE(programaExecutou());
}

TEST_F(TKXFileManagerEventosTest, WithoutAUsableCertificateThePdfIsRefused)
{
    assinaturaLigada();
    criaPrograma("echo OK");
    certificado("DE OUTRO USUARIO", QDate(2030, 1, 1), u("S"), QStringLiteral("outro"));
    certificado("NAO ASSINA", QDate(2030, 1, 1), u("N"));
    certificado("DE OUTRA BASE", QDate(2030, 1, 1), u("S"), std::nullopt, 8);
    dialogs.AnswerInput(kSenha);
    TKXFileManagerEventos eventos;
    TKXFileManagerArquivo a = arquivo(QStringLiteral("contrato.pdf"));
    bool abortar = false;
    QString msg;
    eventos.OnBeforeAddArquivo(loja, a, abortar, msg);
    EXPECT_TRUE(abortar);
    EXPECT_EQ(msg, kFalha + u("Nenhum certificado digital foi encontrado para seu usuário. Verifique se o seu usuário "
                              "possui um certificado configurado."));
    EXPECT_EQ(a.Conteudo, kPdf);
    EXPECT_FALSE(programaExecutou());
}

TEST_F(TKXFileManagerEventosTest, ASignedPdfReplacesTheContentAndTheCopiesAreGone)
{
    assinaturaLigada();
    // The latest expiry wins; "s" counts as yes; an undated one comes last.
    certificado("CERTIFICADO ANTIGO", QDate(2025, 6, 30));
    certificado("CERTIFICADO ATUAL", QDate(2027, 3, 1), u("s"));
    certificado("CERTIFICADO SEM DATA", QDate());
    certificado("CERTIFICADO DA BASE 8", QDate(2029, 1, 1), u("S"), std::nullopt, 8);
    dialogs.AnswerInput(kSenha);

    struct Caso {
        const char* nome;
        QByteArray resultado;
    };
    const std::vector<Caso> casos = {
        {"contrato.pdf", "echo OK"},
        {"Contrato.Pdf", "echo ok"},
        {"ATA.PDF", "printf '  Ok  '"},
    };
    // One hooks object: the password is asked once and kept.
    TKXFileManagerEventos eventos;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpaPrograma();
        criaPrograma("{ printf 'ASSINADO\\n'; cat \"$ORIGEM\"; } > \"$DESTINO\"\n" + c.resultado);
        const QByteArray original = kPdf + c.nome;
        TKXFileManagerArquivo a = arquivo(u(c.nome), original);
        bool abortar = true;
        QString msg;
        eventos.OnBeforeAddArquivo(loja, a, abortar, msg);
        EXPECT_FALSE(abortar);
        EXPECT_EQ(msg, QString());
        const QByteArray assinado = "ASSINADO\n" + original;
        EXPECT_EQ(a.Conteudo, assinado);
        EXPECT_EQ(a.Tamanho, assinado.size());

        // The copies: named by their digests, in a folder of the owner's alone.
        EXPECT_EQ(le(noPrograma(QStringLiteral("origem.copia"))), original);
        EXPECT_EQ(le(noPrograma(QStringLiteral("pfx.copia"))), QByteArray("CERTIFICADO ATUAL"));
        EXPECT_EQ(QString::fromUtf8(le(noPrograma(QStringLiteral("modo.txt")))).trimmed(), QStringLiteral("700"));
        const QString digesto = md5(original);
        QStringList nomes = QString::fromUtf8(le(noPrograma(QStringLiteral("nomes.txt")))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        nomes.sort();
        QStringList esperados{md5("CERTIFICADO ATUAL") + QStringLiteral(".pfx"), digesto + QStringLiteral(".pdf")};
        esperados.sort();
        EXPECT_EQ(nomes, esperados);

        const QJsonObject p = parametrosRecebidos();
        const QString pasta = QFileInfo(p.value(QStringLiteral("ArqOrigem")).toString()).absolutePath();
        EXPECT_EQ(QFileInfo(pasta).absolutePath(), QFileInfo(Tovex().PastaTemporaria()).absoluteFilePath());
        EXPECT_EQ(p.value(QStringLiteral("ArqOrigem")).toString(), pasta + QLatin1Char('/') + digesto + QStringLiteral(".pdf"));
        EXPECT_EQ(p.value(QStringLiteral("ArqDestino")).toString(),
                  pasta + QLatin1Char('/') + digesto + QStringLiteral("_assinado.pdf"));
        EXPECT_EQ(p.value(QStringLiteral("ArqPFX")).toString(),
                  pasta + QLatin1Char('/') + md5("CERTIFICADO ATUAL") + QStringLiteral(".pfx"));
        EXPECT_EQ(p.value(QStringLiteral("Tipo")).toString(), QStringLiteral("PDF"));
        EXPECT_EQ(p.value(QStringLiteral("Sistema")).toString(), QStringLiteral("KWIM8"));
        // The password reaches the program on its input, never on its command line.
        EXPECT_EQ(p.value(QStringLiteral("SenhaPFX")).toString(), QString());
        EXPECT_EQ(senhaRecebida(), kSenha);

        EXPECT_FALSE(QFileInfo::exists(pasta));
        EXPECT_TRUE(sobras().isEmpty()) << sobras().join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(dialogs.Calls().size(), 1u);

    // Another store's hooks ask again.
    dialogs.AnswerInput(QStringLiteral("outra senha"));
    TKXFileManagerEventos outros;
    TKXFileManagerArquivo a = arquivo(QStringLiteral("outro.pdf"));
    bool abortar = true;
    QString msg;
    outros.OnBeforeAddArquivo(loja, a, abortar, msg);
    EXPECT_FALSE(abortar) << msg.toStdString();
    EXPECT_EQ(senhaRecebida(), QStringLiteral("outra senha"));
    EXPECT_EQ(dialogs.Calls().size(), 2u);
}

TEST_F(TKXFileManagerEventosTest, AFailedSigningRefusesTheFileWithTheProgramsReason)
{
    assinaturaLigada();
    certificado("PFX", QDate(2030, 1, 1));
    dialogs.AnswerInput(kSenha);
    const QString semCopia = u("Arquivo do PDF assinado não foi criado em \"%1\"! Verifique se está executando o "
                               "sistema como administrador e se usuário tem permissão na pasta.");
    struct Caso {
        const char* nome;
        QByteArray acao;
        QString mensagem; // %1: the folder of the signed copy
    };
    const std::vector<Caso> casos = {
        {"the program's own text", "echo 'Senha do certificado incorreta'", u("Senha do certificado incorreta\n")},
        {"silent, a copy left", "printf 'x' > \"$DESTINO\"",
         u("PDF assinado não foi gerado. Verifique se está executando o sistema como administrador.")},
        {"silent, no copy", "", semCopia},
        // A success without the signed copy would store an empty file.
        {"OK without a copy", "echo OK", semCopia},
    };
    TKXFileManagerEventos eventos;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpaPrograma();
        criaPrograma(c.acao);
        TKXFileManagerArquivo a = arquivo(QStringLiteral("contrato.pdf"));
        bool abortar = false;
        QString msg;
        eventos.OnBeforeAddArquivo(loja, a, abortar, msg);
        const QString pasta = QFileInfo(parametrosRecebidos().value(QStringLiteral("ArqDestino")).toString()).absolutePath();
        EXPECT_TRUE(abortar);
        EXPECT_EQ(msg, kFalha + (c.mensagem.contains(QStringLiteral("%1")) ? c.mensagem.arg(pasta) : c.mensagem));
        EXPECT_FALSE(msg.contains(kSenha));
        EXPECT_EQ(a.Conteudo, kPdf);
        EXPECT_EQ(a.Tamanho, kPdf.size());
        EXPECT_FALSE(QFileInfo::exists(pasta));
        EXPECT_TRUE(sobras().isEmpty()) << sobras().join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(dialogs.Calls().size(), 1u);
}

TEST_F(TKXFileManagerEventosTest, TheDebugCopyOfTheParametersNeverHoldsThePassword)
{
    assinaturaLigada();
    certificado("PFX", QDate(2030, 1, 1));
    dialogs.AnswerInput(kSenha);
    criaPrograma("{ printf 'ASSINADO\\n'; cat \"$ORIGEM\"; } > \"$DESTINO\"\necho OK");
    const QDir temporaria(Tovex().PastaTemporaria());
    {
        QFile chave(temporaria.filePath(QStringLiteral("debug.enabled")));
        ASSERT_TRUE(chave.open(QIODevice::WriteOnly));
    }
    TKXFileManagerEventos eventos;
    TKXFileManagerArquivo a = arquivo(QStringLiteral("contrato.pdf"));
    bool abortar = true;
    QString msg;
    eventos.OnBeforeAddArquivo(loja, a, abortar, msg);
    EXPECT_FALSE(abortar) << msg.toStdString();

    const QByteArray texto = le(temporaria.filePath(QStringLiteral("tovex-params.json")));
    EXPECT_FALSE(texto.contains(kSenha.toUtf8()));
    const QJsonObject copia = QJsonDocument::fromJson(texto).object();
    EXPECT_EQ(copia.keys().size(), 11);
    EXPECT_TRUE(copia.contains(QStringLiteral("SenhaPFX")));
    EXPECT_EQ(copia.value(QStringLiteral("SenhaPFX")).toString(), QString());
    EXPECT_EQ(copia, parametrosRecebidos());
    EXPECT_EQ(senhaRecebida(), kSenha);
}

TEST_F(TKXFileManagerEventosTest, TheAddButtonAndTheDeleteCrossFollowTheUsersRights)
{
    struct Caso {
        const char* nome;
        const char* login;
        const char* inc; // null: no row for the option
        const char* exc;
        const char* arquivoExclui;
        bool carregar;
        bool excluir;
    };
    const std::vector<Caso> casos = {
        {"may add and delete", "ana", "S", "S", "S", true, true},
        {"the file forbids deleting", "ana", "S", "S", "N", true, false},
        {"a file of another mark may be deleted", "ana", "S", "S", "", true, true},
        {"may not delete", "ana", "S", "N", "S", true, false},
        {"may not add", "ana", "N", "S", "S", false, true},
        {"unset rights", "ana", "", "", "S", false, false},
        {"no row", "ana", nullptr, nullptr, "S", false, false},
        {"no row, administrator", "MASTER", nullptr, nullptr, "S", true, true},
        {"no row, suite administrator", "@suporte", nullptr, nullptr, "N", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        defineLogin(u(c.login));
        DM->Conexao.ExecSQL(QStringLiteral("DELETE FROM PERMISSAO"));
        if (c.inc)
            DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO PERMISSAO (CODIGO, MODULO, OPCAO, CAD, INC, ALT, EXC) "
                                               "VALUES (:C, 'CONTAS', 'ANEXOSKX', 'S', :I, 'S', :E)"),
                                {DM->GET_USUARIO(), u(c.inc), u(c.exc)});
        TKXFileManagerEventos eventos;
        JanelaFalsa janela;
        eventos.OnAfterFormShow(loja, janela);
        EXPECT_EQ(janela.carregar, std::optional<bool>(c.carregar));

        FrameFalso frame;
        TKXFileManagerArquivo a = arquivo(QStringLiteral("a.pdf"));
        a.Exclui = u(c.arquivoExclui);
        eventos.OnAfterCreateFrameArquivo(loja, janela, frame, a);
        EXPECT_EQ(frame.excluir, std::optional<bool>(c.excluir));
        EXPECT_EQ(frame.dica, QStringLiteral("Excluir arquivo"));
    }
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST(TKXFileManagerEventos, TheAccountingModulesShareTheRightsOfContas)
{
    struct Caso {
        const char* modulo;
        const char* permissoes;
    };
    const std::vector<Caso> casos = {
        {"BORDERO", "CONTAS"}, {"principal", "CONTAS"}, {"Ppa", "CONTAS"},
        {"CONTAS", "CONTAS"},  {"ANEXOS", "ANEXOS"},    {"PPAX", "PPAX"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TKXFileManagerEventos::ModuloPermissoes(u(c.modulo)), u(c.permissoes)) << c.modulo;
}

} // namespace TKXFileManagerEventosTest_

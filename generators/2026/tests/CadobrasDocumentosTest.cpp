// The measurement documents the works register file saves beside the package:
// from the attachment store on its own database or from the document-flow
// file API, named after the court's codes, each failure logged; a works of
// two contracts keeps what its first pass saved, and a measurement whose
// works the store cannot be prepared for reads nothing through another
// works' store.
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaPacote.h"
#include "generators/2026/tests/MotorTeste.h"
#include "generators/common/motor/TPosExecucao.h"

#include "AnexosTestUtil.h"
#include "core/IFluxoKWIM.h"
#include "documents/CriaKXFileManager.h"
#include "documents/IKXFileManager.h"
#include "documents/TKXFileManager.h"
#include "documents/fluxo/TFluxoKWIM.h"
#include "documents/fluxo/TPelunaroConfig.h"
#include "documents/tests/PelunaroTestUtil.h"
#include "documents/tests/ServicoFluxoTeste.h"
#include "platform/testkit/ZipLido.h"
#include "platform/zip/TPacoteZip.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace CadobrasDocumentosTest_ {

using FixturaPacote::Caso;

// Every byte value behind the file's own signature, so that no conversion on
// the way goes unnoticed.
QByteArray Bytes(const char* assinatura, bool inverso)
{
    // The constructor copies up to the first NUL, so a signature passed in must not contain one.
    // The photo's nine signature bytes, the 256 values and the four tail bytes make 269 in all.
    QByteArray b(assinatura);
    for (int i = 0; i < 256; ++i)
        b.append(static_cast<char>(inverso ? 255 - i : i));
    // The length is given because the tail has a NUL in its middle: without the 4 the array would
    // stop after the line break and lose its last two bytes.
    return b + QByteArray("\r\n\0\x1a", 4);
}

// The two contents differ in signature and in the direction of the byte run, so a photo saved
// under the bulletin's name, or the reverse, fails the comparison.
const QByteArray kFotos = Bytes("%PDF-1.7\n", false);
const QByteArray kBoletim = Bytes("PK\x03\x04", true);
// The part after "02_" stands where the works' NUMEROTCE goes and the last number is the
// measurement's SEQMEDOBRA; NomesDoBanco below changes both columns and sees them in those places.
const QString kFotosObra20 = QStringLiteral("FOTO_MEDICAO_02_0202024_1_1.PDF");
const QString kBoletimObra20 = QStringLiteral("BOLETIM_MEDICAO_02_0202024_1_1.XLSX");

// Common ground of the two sources: it prepares a works run of May with the CADOBRAS data, and
// reads back the folder, the log and the written file. The derived fixtures choose the source
// through FUsaAnexos.
struct Documentos : ::testing::Test, FixturaPacote::Execucao {
    // `depois` holds further statements for the case's database, handed on to the base fixture.
    // The call below must name Execucao, because this method hides the one it inherits.
    void Prepara(const QStringList& depois = {})
    {
        Execucao::Prepara(Caso{TdmGERA2026::tOBRA, "CADOBRAS", "documentos", "05"}, depois);
        // The path ends in a slash because file names are appended to it directly, here and in the
        // tests. The tests of this fixture call Escrever_Arquivo without confirmar, so the folder
        // is set and created by hand.
        dm->PathDOCS = saida.path() + QStringLiteral("/DOCUMENTOS_OBRA/");
        QDir().mkpath(dm->PathDOCS);
    }

    // Sorted by name, so an expected list must put BOLETIM before FOTO whatever the order of
    // saving. Subfolders are left out.
    QStringList Arquivos() const { return QDir(dm->PathDOCS).entryList(QDir::Files, QDir::Name); }

    // A file that cannot be opened gives "(ausente)", which keeps a missing document apart from
    // one saved empty.
    QByteArray Conteudo(const QString& nome) const
    {
        QFile f(dm->PathDOCS + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    }

    // The document rows of the log: line, caption, description, advice.
    QStringList LogDocumentos()
    {
        // Walks the log itself, so the dataset's cursor ends past the last row. Rows captioned
        // "(30)" concern the record and not its documents, and are passed over.
        QStringList r;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next()) {
            const auto v = [&](const char* c) { return dm->CdsLog.FieldByName(QString::fromLatin1(c)).AsString(); };
            if (v("TIPOARQUIVO").startsWith(QLatin1String("(30)")))
                continue;
            // Four parts joined by " | ", empty ones included, so the tests can split a row back
            // by position.
            r << v("REGISTRO") + QStringLiteral(" | ") + v("TIPOARQUIVO") + QStringLiteral(" | ") + v("DESCRICAO")
                     + QStringLiteral(" | ") + v("RESOLVER");
        }
        return r;
    }

    // The six record 30 lines are always written.
    void LinhasEscritas()
    {
        // A fatal assertion needs a function returning void, and it leaves this helper alone: the
        // calling test goes on after it.
        QFile f(dm->PathCSV + QStringLiteral("CADOBRAS.CSV"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        int registros30 = 0;
        for (const QByteArray& linha : f.readAll().split('\n'))
            registros30 += linha.startsWith("30;") ? 1 : 0;
        EXPECT_EQ(registros30, 6);
    }
};

// ---- the attachment store

struct DocumentosDoBancoDeAnexos : Documentos {
    // A database apart from the installation's, filled through its own connection; the module
    // finds it by the configured folder.
    AnexosTestUtil::BaseAnexos anexos;

    // Rows the case adds to the fixture's.
    virtual QStringList Extras() const { return {}; }

    // Order matters here: the installation first, then the key that points to the store, then the
    // store's rows. Extras is called from SetUp and not from a constructor, so the override of a
    // derived fixture is the one that runs.
    void SetUp() override
    {
        Prepara(QStringList{QStringLiteral("INSERT INTO CONFIG_KWIM (PK_CONFIG_KWIM, MODULO, PARAMETRO, VALOR) "
                                           "VALUES (-1, 'ANEXOS', 'USA_FILESERVER', 'S')")}
                + Extras());
        // The key names the folder, not a file; a later test points it to an empty folder to get
        // the "not configured" failure.
        inst.DefineChave(QStringLiteral("Caminho_Base_Dados_Anexos"), anexos.Pasta());
        Registra_Classes_KXFileManager();
        // Works 24's files are there too: only a store prepared for it may read them.
        for (const auto& [id, bytes] : std::vector<std::pair<qint64, QByteArray>>{
                 {501, kFotos}, {502, kBoletim}, {505, "OUTRA OBRA"}, {506, "OUTRA OBRA"}})
            anexos.Conexao().ExecSQL(QStringLiteral("INSERT INTO GR_ARQUIVOS (COD_ARQ, NOME_ARQ, CONTEUDO_ARQ, "
                                                    "TAMANHO_ARQ) VALUES (:COD, :NOME, :CONTEUDO, :TAMANHO)"),
                                     {Variant(id), Variant(QStringLiteral("medicao%1").arg(id)), Variant(bytes),
                                      Variant(qint64(bytes.size()))});
        // The fixture's connection is closed before the module opens the store through its own.
        anexos.Fecha();
        // Normally confirmar picks the source at the start of a run. These tests skip it, so the
        // choice is set directly.
        dm->FUsaAnexos = TdmGERA2026::uaFileManager;
    }
    void TearDown() override
    {
        // Both are static members and outlive the fixture; emptied, they do not carry this test's
        // store classes into the next one.
        TKXFileManager::ClasseConfiguracao = {};
        TKXFileManager::ClasseEventos = {};
    }
};

TEST_F(DocumentosDoBancoDeAnexos, TheMeasurementsFilesReachTheDocumentsPackageByteForByte)
{
    dm->Escrever_Arquivo(TdmGERA2026::tOBRA, QStringLiteral("CADOBRAS"));
    LinhasEscritas();
    // Works 20 twice (two contracts): its documents once, as first saved.
    EXPECT_EQ(Arquivos(), (QStringList{kBoletimObra20, kFotosObra20}));
    // Counts files saved, not measurement rows: works 20 passes twice with two documents each, and
    // the total is still 2.
    EXPECT_EQ(dm->contadorDOCS, 2);
    const QString falha = QStringLiteral("Falha ao tentar recuperar pasta/cadastro da medição no banco de anexos!"
                                         "Mensagem de erro: \"Medição sem o número ou a chave da obra.\"");
    const QString abaTce = QStringLiteral("INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> "
                                          "CADASTRO DE OBRAS >> MEDIÇÃO >> ABA TCE");
    // Works 23 has a prepared store, so each of its two documents fails on its own and gives a
    // row. Works 24 fails earlier, at the store, and gives a single row for the whole measurement.
    EXPECT_EQ(LogDocumentos(),
              (QStringList{
                  // Works 23 has no document in the store.
                  QStringLiteral("4 | (DOCUMENTO) FOTOS DA MEDIÇÃO | FALHA AO RECUPERAR DO BANCO DE ANEXOS -  OBRA: 23, "
                                 "MEDIÇÃO Nº: 1 | ")
                      + abaTce + QStringLiteral(" (REQUER BANCO DE ANEXOS E USUÁRIO COM PERMISSÃO DE ACESSAR)"),
                  QStringLiteral("4 | (PLANILHA) BOLETIM DA MEDIÇÃO | FALHA AO RECUPERAR DO BANCO DE ANEXOS -  OBRA: 23, "
                                 "MEDIÇÃO Nº: 1 | ")
                      + abaTce + QStringLiteral(" (REQUER BANCO DE ANEXOS E USUÁRIO COM PERMISSÃO DE ACESSAR)"),
                  // Works 24's measurement has no works number: the store of
                  // works 20, still current, is not read for it.
                  QStringLiteral("7 | ") + falha
                      + QStringLiteral(" | FALHA AO RECUPERAR DO BANCO DE ANEXOS -  OBRA: 24, MEDIÇÃO Nº: 1 | ") + abaTce,
              }));
    // The store does not outlive the file: the last works' manager is released once CADOBRAS is
    // written.
    EXPECT_FALSE(dm->FKXFileManager);

    dm->ArqZIP = QStringLiteral("OBRA_01338_02_05_2026");
    dm->ArqZipDOCS = QStringLiteral("OBRA_ANEXOS_01338_02_05_2026");
    const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2026::tOBRA, QStringLiteral("1")).Executar();
    EXPECT_TRUE(r.documentosCriados);
    // The reader returns an optional, checked first because the comparison below dereferences it.
    const auto pacote = ZipLido::Conteudo(dm->PathDOCS + dm->ArqZipDOCS + QStringLiteral(".zip"));
    ASSERT_TRUE(pacote.has_value());
    // Comparing whole maps checks names, bytes and the absence of any third entry at once.
    EXPECT_EQ(*pacote, (std::map<QString, QByteArray>{{kBoletimObra20, kBoletim}, {kFotosObra20, kFotos}}));
}

// Works 20's bulletin in the store emptied since May's earlier run.
struct BoletimEsvaziado : DocumentosDoBancoDeAnexos {
    void SetUp() override
    {
        // The base fixture has to insert the store's rows before one of them can be emptied.
        DocumentosDoBancoDeAnexos::SetUp();
        // The row stays and its content becomes NULL, so the measurement still points to id 502
        // but there is nothing to save.
        anexos.Conexao().ExecSQL(QStringLiteral("UPDATE GR_ARQUIVOS SET CONTEUDO_ARQ = NULL WHERE COD_ARQ = 502"));
        anexos.Fecha();
    }
};

// May's documents package held works 20's photo and bulletin and a photo of
// another works. A run of the works detail file alone (the package's other
// files kept) saves the photo again and deletes the bulletin, saving nothing:
// the bulletin leaves the documents package and the folder, the other photo
// stays as it was.
TEST_F(BoletimEsvaziado, LeavesTheDocumentsPackageOfARunOfSomeFiles)
{
    const QString outra = QStringLiteral("FOTO_MEDICAO_02_0212024_1_1.PDF");
    // What a full run would set is set by hand before the write: the flag, both package names, and
    // then the start of the run's files.
    dm->EscritaDaExecucao = true;
    dm->ArqZIP = QStringLiteral("OBRA_01338_02_05_2026");
    dm->ArqZipDOCS = QStringLiteral("OBRA_ANEXOS_01338_02_05_2026");
    dm->Iniciar_Arquivos_Execucao();
    const QString documentos = dm->PathDOCS + dm->ArqZipDOCS + QStringLiteral(".zip");
    // A separate folder feeds the earlier package, so that packing does not depend on the copies
    // in the documents folder, which the run changes.
    QTemporaryDir maio;
    QList<TPacoteZip::TEntrada> entradas;
    // The May texts differ from kFotos and kBoletim, so the final bytes tell whether a file was
    // saved again or left alone.
    for (const auto& [nome, bytes] : std::map<QString, QByteArray>{
             {kFotosObra20, "%PDF maio"}, {kBoletimObra20, "PK maio"}, {outra, "%PDF outra"}}) {
        // Each document is written twice: once as the source of the zip entry and once where the
        // earlier run would have left it. The QFile closes at the end of each pass, so the bytes
        // are on disk before the package is created.
        for (const QString& pasta : {maio.path() + QLatin1Char('/'), dm->PathDOCS}) {
            QFile f(pasta + nome);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        entradas.append({nome, maio.filePath(nome)});
    }
    // The result is the number of entries packed; anything but 3 would leave the test starting
    // from the wrong package.
    ASSERT_EQ(TPacoteZip::Criar(documentos, entradas), 3);

    dm->Escrever_Arquivo(TdmGERA2026::tOBRA, QStringLiteral("CADOBRAS"));
    // The photo counts and the deleted bulletin does not, yet the deletion must still reach the
    // package.
    EXPECT_EQ(dm->contadorDOCS, 1);
    const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2026::tOBRA, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_TRUE(r.documentosCriados);
    // An optional is compared directly with the map, so a missing package fails the expectation
    // instead of being dereferenced.
    EXPECT_EQ(ZipLido::Conteudo(documentos),
              (std::map<QString, QByteArray>{{kFotosObra20, kFotos}, {outra, "%PDF outra"}}));
    // The package lies in the same folder as the documents, hence the third name; OBRA sorts after
    // FOTO.
    EXPECT_EQ(Arquivos(), (QStringList{kFotosObra20, outra, QFileInfo(documentos).fileName()}));
    EXPECT_EQ(Conteudo(kFotosObra20), kFotos);
    EXPECT_EQ(Conteudo(outra), QByteArray("%PDF outra"));
}

// A second measurement of works 20 of the same type and sequence.
struct MedicoesDeMesmoNome : DocumentosDoBancoDeAnexos {
    QStringList Extras() const override
    {
        // MEDICAO is 2, but TIPOMED, SEQMEDOBRA and the works are those of the first measurement,
        // so both give the same file names. Ids 505 and 506 hold other bytes, which would show if
        // the second replaced the first.
        return {QStringLiteral("INSERT INTO CADOBRAMEDICAO (PK_CADOBRAMEDICAO, DB, FK_CADOBRA, NUMOBRA, MEDICAO, "
                               "TIPOMED, SEQMEDOBRA, DTINI, DTFIM, DTMED, VALOR, ID_ARQUIVO_TCE_PDF, "
                               "ID_ARQUIVO_TCE_XLSX) VALUES (13106, 1, 13101, 20, 2, '1', '1', '2026-05-01', "
                               "'2026-05-31', '2026-05-30', 10, 505, 506)")};
    }
};

TEST_F(MedicoesDeMesmoNome, KeepTheFirstAndSayWhy)
{
    dm->Escrever_Arquivo(TdmGERA2026::tOBRA, QStringLiteral("CADOBRAS"));
    EXPECT_EQ(Conteudo(kFotosObra20), kFotos);
    EXPECT_EQ(Conteudo(kBoletimObra20), kBoletim);
    QStringList conflitos;
    // Keeps the first three parts of a conflict row, dropping the advice, which this test does not
    // compare.
    for (const QString& l : LogDocumentos())
        if (l.contains(QStringLiteral("JÁ GERADO")))
            conflitos << l.section(QStringLiteral(" | "), 0, 2);
    // Once per contract row of the second measurement (after lines 5 and 7).
    const QString descricao = QStringLiteral(" JÁ GERADO POR OUTRA MEDIÇÃO DA OBRA -  OBRA: 20, MEDIÇÃO Nº: 2");
    EXPECT_EQ(conflitos, (QStringList{
                             QStringLiteral("6 | (DOCUMENTO) FOTOS DA MEDIÇÃO | ARQUIVO ") + kFotosObra20 + descricao,
                             QStringLiteral("6 | (PLANILHA) BOLETIM DA MEDIÇÃO | ARQUIVO ") + kBoletimObra20 + descricao,
                             QStringLiteral("8 | (DOCUMENTO) FOTOS DA MEDIÇÃO | ARQUIVO ") + kFotosObra20 + descricao,
                             QStringLiteral("8 | (PLANILHA) BOLETIM DA MEDIÇÃO | ARQUIVO ") + kBoletimObra20 + descricao,
                         }));
}

// Works 20's code and its measurement's sequence read from the database with
// folder separators and "..".
struct NomesDoBanco : DocumentosDoBancoDeAnexos {
    QStringList Extras() const override
    {
        // Both separators are covered: slashes in the works' code, and in the sequence a
        // backslash, which the C++ literal writes doubled.
        return {QStringLiteral("UPDATE CADOBRA SET NUMEROTCE = '../OB/5' WHERE PK_CADOBRA = 13101"),
                QStringLiteral("UPDATE CADOBRAMEDICAO SET SEQMEDOBRA = '..\\1' WHERE PK_CADOBRAMEDICAO = 13101")};
    }
};

// The separators become "_": both documents land in the documents folder,
// none beside or above it.
TEST_F(NomesDoBanco, TheDocumentsNamesFromTheDatabaseStayInTheDocumentsFolder)
{
    dm->Escrever_Arquivo(TdmGERA2026::tOBRA, QStringLiteral("CADOBRAS"));
    // '../OB/5' turns into '.._OB_5' and '..\1' into '.._1'. The dots stay; each separator becomes
    // one underscore.
    EXPECT_EQ(Arquivos(), (QStringList{QStringLiteral("BOLETIM_MEDICAO_02_.._OB_5_1_.._1.XLSX"),
                                       QStringLiteral("FOTO_MEDICAO_02_.._OB_5_1_.._1.PDF")}));
    EXPECT_EQ(Conteudo(QStringLiteral("FOTO_MEDICAO_02_.._OB_5_1_.._1.PDF")), kFotos);
    const QDir documentos(dm->PathDOCS);
    // Arquivos lists plain files, so this second listing takes in folders and hidden entries too:
    // a folder created from a name would raise the count above 2.
    EXPECT_EQ(documentos.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
    EXPECT_FALSE(QFileInfo::exists(documentos.filePath(QStringLiteral("../OB"))));
    EXPECT_FALSE(QFileInfo::exists(documentos.filePath(QStringLiteral("../../OB"))));
}

TEST_F(DocumentosDoBancoDeAnexos, TheStoreOfOneWorksIsPreparedOrNoneWithTheReason)
{
    // The name comes back through the second argument and is built from the works' number, its key
    // and the year of the run.
    QString nome;
    dm->Nome_Pasta_Anexos_Obra(20, nome, 13101);
    // A database of a single client base is base -1.
    EXPECT_EQ(nome, QStringLiteral("Base -1 Obra Número 20 (Chave 13101) 2026"));

    const QString falha = QStringLiteral("Falha ao tentar recuperar pasta/cadastro da medição no banco de anexos!"
                                         "Mensagem de erro: \"");
    struct Caso {
        int numero;
        qint64 chave;
        bool semBanco;
        QString mensagem; // empty: the store is prepared
    };
    // A number that is zero or negative is refused even with a valid key, and so is a zero key
    // with a valid number; each gives the same message.
    const Caso casos[] = {
        {20, 13101, false, QString()},
        {0, 13101, false, falha + QStringLiteral("Medição sem o número ou a chave da obra.\"")},
        {-3, 13101, false, falha + QStringLiteral("Medição sem o número ou a chave da obra.\"")},
        {20, 0, false, falha + QStringLiteral("Medição sem o número ou a chave da obra.\"")},
        {20, 13101, true,
         QStringLiteral("Falha de \"arquivo/pasta não encontrado\" ao tentar recuperar pasta/cadastro da medição no "
                        "banco de anexos!Mensagem de erro: \"Banco de dados de anexos não foi configurado. Por favor "
                        "entre em contato com sua representação ou suporte.")},
    };
    // An empty folder plays the store that was not set up: the key has a value, but no database is
    // found there.
    QTemporaryDir vazia;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        // A store of another works is current before every call.
        dm->FKXFileManager = Cria_KXFileManager(QStringLiteral("CADOBRA"), QStringLiteral("ID_ANEXOS"),
                                                QStringLiteral("outra"), false, {QStringLiteral("NUMERO = 1")});
        inst.DefineChave(QStringLiteral("Caminho_Base_Dados_Anexos"), c.semBanco ? vazia.path() : anexos.Pasta());
        // Starting from a text shows that success clears the message and does not merely leave it
        // alone.
        QString mensagem = QStringLiteral("antes");
        dm->Recuperar_Anexos_Obra(mensagem, c.numero, c.chave);
        // On success the store must also answer: file 501 is read through it, which a manager left
        // over from the other works would not prove. On failure the start and the closing quote of
        // the message are compared, and the manager must be gone.
        if (c.mensagem.isEmpty()) {
            EXPECT_EQ(mensagem, QString());
            ASSERT_TRUE(dm->FKXFileManager);
            TClientDataSet ds;
            dm->FKXFileManager->GetArquivo(ds, 501);
            EXPECT_EQ(ds.FieldByName(QStringLiteral("CONTEUDO_ARQ")).AsBytes(), kFotos);
        } else {
            EXPECT_TRUE(mensagem.startsWith(c.mensagem)) << mensagem.toStdString();
            EXPECT_TRUE(mensagem.endsWith(QLatin1Char('"')));
            EXPECT_FALSE(dm->FKXFileManager);
        }
    }
    // The client stopped using the store during the run.
    inst.DefineChave(QStringLiteral("Caminho_Base_Dados_Anexos"), anexos.Pasta());
    // The last case left the key on the empty folder. With the right folder back, the refusal
    // comes from the setting, read anew at this call and not remembered from the start.
    DM->Conexao.ExecSQL(QStringLiteral("UPDATE CONFIG_KWIM SET VALOR = 'N' WHERE PARAMETRO = 'USA_FILESERVER'"));
    QString mensagem;
    dm->Recuperar_Anexos_Obra(mensagem, 20, 13101);
    EXPECT_EQ(mensagem, falha + QStringLiteral("Banco de anexos não está em uso.\""));
    EXPECT_FALSE(dm->FKXFileManager);
}

// ---- the document-flow file API, on the local test service

struct DocumentosDoFluxo : Documentos {
    // Members are destroyed in reverse order, so the test service outlives the fixture's own
    // reference to the facade that talks to it.
    ServicoFluxoTeste servico;
    PelunaroConfigScope config;
    std::shared_ptr<TFluxoKWIM> fluxo;

    void SetUp() override
    {
        // The service's address is known only at run time, so the rows are composed here. They
        // must be in the database before the facade is built over it.
        QStringList integracao;
        const std::pair<const char*, QString> campos[] = {
            {"INTEGRADO", QStringLiteral("S")},       {"URLAPI", servico.Url()},
            {"URLBASE", servico.Url() + QStringLiteral("web")}, {"CANCEL_ID_ANEXOS", QStringLiteral("11")},
            {"CANCEL_ID_FX_PASTA", QStringLiteral("12")}};
        for (const auto& [campo, valor] : campos)
            integracao << QStringLiteral("INSERT INTO INTEGRACAO (SISTEMA, CAMPO, VALOR, DB) VALUES ('FLUXO', '%1', '%2', 1)")
                              .arg(QLatin1String(campo), valor);
        integracao << QStringLiteral("INSERT INTO SENHA (CODIGO, LOGIN, NOME, CPF, BLOQUEADO) "
                                     "VALUES ('1', 'ANA', 'ANA MARIA', '111.444.777-35', 'F')");
        Prepara(integracao);
        // The service knows the person by digits alone, while SENHA holds the same number with
        // punctuation; the login has to match the two.
        servico.Pessoa(QStringLiteral("11144477735"), 7, QStringLiteral("ana.flow"));
        // Works 20 uses 4701 and 4702; 4703 and 4704 belong to measurements of types 2 and 9.
        // Works 23 asks for 4709, left unregistered to get "Not Found", and for 4710, which exists
        // but is empty.
        servico.Arquivo(4701, kFotos);
        servico.Arquivo(4702, kBoletim);
        servico.Arquivo(4703, "TIPO 2 OU 9");
        servico.Arquivo(4704, "TIPO 2 OU 9");
        servico.Arquivo(4710, QByteArray());
        fluxo = std::make_shared<TFluxoKWIM>(inst.CaminhoBase(inst.Ano()), QStringLiteral("ANA"),
                                             QStringLiteral("segredo"), QStringLiteral("-1"));
        // A fatal failure in SetUp keeps the test body from running, so no test starts with the
        // file service disabled.
        ASSERT_TRUE(fluxo->HabilitaServidorArquivos()) << fluxo->MsgErroLogin().toStdString();
        DM->setFluxoKWIM(fluxo);
        dm->FUsaAnexos = TdmGERA2026::uaPelunaro;
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a fatal failure in SetUp, when DM may not exist
        // yet.
        if (DM)
            DM->setFluxoKWIM(nullptr);
    }

    // Counts the requests that reached the service for one id, so a download repeated and then
    // discarded still shows.
    size_t Downloads(qint64 id)
    {
        return servico.Recebidas("GET", QStringLiteral("api/files/arquivos/%1/download").arg(id)).size();
    }
};

TEST_F(DocumentosDoFluxo, TheServicesFilesAreSavedOnceAndEachFailureIsLogged)
{
    dm->Escrever_Arquivo(TdmGERA2026::tOBRA, QStringLiteral("CADOBRAS"));
    LinhasEscritas();
    EXPECT_EQ(Arquivos(), (QStringList{kBoletimObra20, kFotosObra20}));
    EXPECT_EQ(Conteudo(kFotosObra20), kFotos);
    EXPECT_EQ(Conteudo(kBoletimObra20), kBoletim);
    EXPECT_EQ(dm->contadorDOCS, 2);
    // Works 20's second contract row downloads nothing again; types 2 and 9
    // nothing at all; works 24 has no file of the service.
    EXPECT_EQ(Downloads(4701), 1u);
    EXPECT_EQ(Downloads(4702), 1u);
    EXPECT_EQ(Downloads(4703), 0u);
    EXPECT_EQ(Downloads(4704), 0u);
    const QString naoAchado = QStringLiteral("URL: \"") + servico.Url()
                              + QStringLiteral("api/files/arquivos/4709/download\", \r\nerro: \"Not Found\"");
    // The two failures look different. The missing file brings the service's error, which fills
    // the caption and is repeated in the advice; the empty one arrives without an error, so its
    // caption stays blank and the advice names the id.
    EXPECT_EQ(LogDocumentos(),
              (QStringList{
                  QStringLiteral("4 | ") + naoAchado
                      + QStringLiteral(" | FALHA AO RECUPERAR ARQUIVO DA API PELUNARO -  OBRA: 23, MEDIÇÃO Nº: 1 | "
                                       "ID ARQUIVO PDF: 4709, ERRO: \"")
                      + naoAchado + QLatin1Char('"'),
                  QStringLiteral("4 |  | FALHA AO RECUPERAR ARQUIVO DA API PELUNARO -  OBRA: 23, MEDIÇÃO Nº: 1 | NÃO FOI "
                                 "POSSÍVEL FAZER DOWNLOAD DA PLANILHA XLSX ID: 4710"),
              }));
}

TEST_F(DocumentosDoFluxo, WithTheServiceDownEveryDocumentIsAnErrorAndTheFileGoesOn)
{
    // The address changes after SetUp has logged in, so the file service counts as enabled and the
    // failure appears at each download.
    TPelunaroConfig::GetInstance().SetPelunaroApiUrl(QStringLiteral("https://127.0.0.1:1/"));
    dm->Escrever_Arquivo(TdmGERA2026::tOBRA, QStringLiteral("CADOBRAS"));
    LinhasEscritas();
    EXPECT_TRUE(Arquivos().isEmpty());
    EXPECT_EQ(dm->contadorDOCS, 0);
    QStringList linhas;
    for (const QString& l : LogDocumentos()) {
        const QStringList partes = l.split(QStringLiteral(" | "));
        // Fatal, because the lines below index parts 1 and 3.
        ASSERT_EQ(partes.size(), 4) << l.toStdString();
        EXPECT_TRUE(partes[1].startsWith(QLatin1String("URL: \"https://127.0.0.1:1/api/files/arquivos/")))
            << l.toStdString();
        EXPECT_TRUE(partes[3].contains(QLatin1String(", ERRO: \"URL: \"https://127.0.0.1:1/"))) << l.toStdString();
        // Reduces a row to its record line and the document asked for, such as "4 ID ARQUIVO PDF:
        // 4709": the advice is cut at its first comma, before the error text.
        linhas << partes[0] + QLatin1Char(' ') + partes[3].section(QLatin1Char(','), 0, 0);
    }
    // One row per document and line: works 23, then works 20 under each contract.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("4 ID ARQUIVO PDF: 4709"), QStringLiteral("4 ID PLANILHA XLSX: 4710"),
                                   QStringLiteral("5 ID ARQUIVO PDF: 4701"), QStringLiteral("5 ID PLANILHA XLSX: 4702"),
                                   QStringLiteral("6 ID ARQUIVO PDF: 4701"), QStringLiteral("6 ID PLANILHA XLSX: 4702")}));
}

// Without a source nothing is fetched, saved or logged; the service's ids
// alone serve the service, the store's alone the store.
TEST_F(DocumentosDoFluxo, ARunWithoutSourceExportsAndLogsNothing)
{
    dm->FUsaAnexos = TdmGERA2026::uaNaoUsa;
    dm->Escrever_Arquivo(TdmGERA2026::tOBRA, QStringLiteral("CADOBRAS"));
    LinhasEscritas();
    EXPECT_TRUE(Arquivos().isEmpty());
    EXPECT_TRUE(LogDocumentos().isEmpty());
    // The path is matched as a pattern, so this covers a download of any id.
    EXPECT_TRUE(servico.Recebidas("GET", QStringLiteral("api/files/arquivos/(\\d+)/download")).empty());
}

// ---- the source a run chooses

// A facade that says what it is told.
class FluxoFixo : public IFluxoKWIM {
public:
    // `arquivos` answers both for the login and for the file server. Downloads give nothing, which
    // is enough for runs that stop before writing a file.
    FluxoFixo(bool integrado, bool arquivos) : m_integrado(integrado), m_arquivos(arquivos) {}
    bool Integrado() const override { return m_integrado; }
    bool LoginEfetuado() const override { return m_arquivos; }
    bool HabilitaServidorArquivos() const override { return m_arquivos; }
    std::optional<QByteArray> DownloadArquivo(QString&, qint64) override { return std::nullopt; }

private:
    bool m_integrado, m_arquivos;
};

struct FonteDosDocumentos : MotorTeste_::MotorTeste {
    void SetUp() override
    {
        Cria();
        Escolhas();
    }
};

TEST_F(FonteDosDocumentos, TheStoreForAUserWhoMayOpenItElseTheServiceElseNone)
{
    // Nenhuma means no facade at all. The others become FluxoFixo(integrado, arquivos): SoArquivos
    // is (false, true), Integrada (true, true) and Desconectada (false, false).
    enum Facade { Nenhuma, SoArquivos, Integrada, Desconectada };
    struct Caso {
        const char* usaFileServer;
        const char* login;
        const char* permissao; // CAD of the user's ANEXOSKX row; null: none
        Facade facade;
        TdmGERA2026::TUsaAnexosCadObra fonte;
    };
    // MASTER and @suporte get the store without a permission row, while joao needs CAD 'S'. A user
    // refused the store falls back to the service if a facade offers files, and otherwise to no
    // source.
    const Caso casos[] = {
        {"S", "MASTER", nullptr, Nenhuma, TdmGERA2026::uaFileManager},
        {"S", "@suporte", nullptr, SoArquivos, TdmGERA2026::uaFileManager},
        {"S", "joao", "S", Nenhuma, TdmGERA2026::uaFileManager},
        {"S", "joao", "N", SoArquivos, TdmGERA2026::uaPelunaro},
        {"S", "joao", nullptr, Nenhuma, TdmGERA2026::uaNaoUsa},
        // The integrated flow takes the attachments from the store's place.
        {"S", "MASTER", nullptr, Integrada, TdmGERA2026::uaPelunaro},
        {"N", "MASTER", nullptr, SoArquivos, TdmGERA2026::uaPelunaro},
        {"N", "MASTER", nullptr, Desconectada, TdmGERA2026::uaNaoUsa},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.usaFileServer) + " " + c.login + " " + (c.permissao ? c.permissao : "-") + " "
                     + std::to_string(c.facade));
        TDM::TSessao sessao;
        sessao.Codigo = QStringLiteral("7");
        sessao.Login = QString::fromLatin1(c.login);
        DM->setSessao(sessao);
        // The cases share one database, so the permission and the setting of the previous case are
        // removed before this one's are inserted.
        DM->Conexao.ExecSQL(QStringLiteral("DELETE FROM PERMISSAO"));
        DM->Conexao.ExecSQL(QStringLiteral("DELETE FROM CONFIG_KWIM WHERE PARAMETRO = 'USA_FILESERVER'"));
        DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO CONFIG_KWIM (PK_CONFIG_KWIM, MODULO, PARAMETRO, VALOR) "
                                           "VALUES (-1, 'ANEXOS', 'USA_FILESERVER', :V)"),
                            {Variant(QString::fromLatin1(c.usaFileServer))});
        // A null leaves the user without a row, a different case from a row that says 'N'.
        if (c.permissao)
            DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO PERMISSAO (CODIGO, MODULO, OPCAO, CAD) "
                                               "VALUES (:C, 'CONTAS', 'ANEXOSKX', :CAD)"),
                                {Variant(DM->GET_USUARIO()), Variant(QString::fromLatin1(c.permissao))});
        DM->setFluxoKWIM(c.facade == Nenhuma ? nullptr
                                             : std::make_shared<FluxoFixo>(c.facade == Integrada,
                                                                           c.facade != Desconectada));
        // The run stops at its first validation; the source is chosen before it.
        dm->FUsaAnexos = TdmGERA2026::uaFileManager;
        // With no type selected confirmar returns false, so the case needs no months, files or
        // works data.
        g.comboTIPO.selecionar(-1);
        EXPECT_FALSE(dm->confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")));
        EXPECT_EQ(dm->FUsaAnexos, c.fonte);
    }
    // Takes the last case's facade out of the shared module.
    DM->setFluxoKWIM(nullptr);
}

// A works run leaves the documents and packages of earlier runs where they
// are (another month's package among them); none of them travels in its own
// documents package.
TEST_F(FonteDosDocumentos, AWorksRunLeavesTheDocumentsOfEarlierRunsOutOfItsPackage)
{
    const QString pasta = saida.path() + QStringLiteral("/DOCUMENTOS_OBRA/");
    QDir().mkpath(pasta);
    // Listed in name order, because the sorted folder listing is compared with it directly at the
    // end.
    const QStringList antigos{QStringLiteral("BOLETIM_MEDICAO_02_1_1_1.XLSX"), QStringLiteral("FOTO_MEDICAO_02_1_1_1.PDF"),
                              QStringLiteral("NOTA.TXT"), QStringLiteral("OBRA_ANEXOS_01338_02_04_2026.zip")};
    for (const QString& nome : antigos) {
        QFile f(pasta + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    g.comboTIPO.selecionar(6);
    g.comboMUN.selecionar(0);
    // The list counts from zero, so 4 is May; the old package in the folder is April's.
    g.comboMES.selecionar(4);
    g.checkTXT.adicionar(QStringLiteral("5.04 CADOBRAS - Cadastro do Detalhamento de Obras e Serviços de Engenharia"),
                         true);
    ASSERT_TRUE(dm->confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")));
    EXPECT_EQ(dm->PathDOCS, pasta);
    // No works data was inserted, so the run saves no document. The main package is still created,
    // but the documents package is not, although the folder has files.
    EXPECT_EQ(dm->contadorDOCS, 0);
    const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2026::tOBRA, QStringLiteral("1")).Executar();
    EXPECT_TRUE(r.pacoteCriado);
    EXPECT_FALSE(r.documentosCriados);
    // Equality also rules out a new file: a documents package of this run would appear here as a
    // fifth name.
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files, QDir::Name), antigos);
    for (const QString& nome : antigos) {
        QFile f(pasta + nome);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("antigo")) << nome.toStdString();
    }
}

} // namespace CadobrasDocumentosTest_

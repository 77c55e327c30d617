#include "AnexosTestUtil.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "documents/CriaKXFileManager.h"
#include "documents/TKXFileManager.h"
#include "documents/TKXFileManagerConfiguracao.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"

#include <QFile>
#include <gtest/gtest.h>

namespace KXFileManagerTest_ {

using namespace AnexosTestUtil;

// Hooks that refuse when told to and record what was stored.
class EventosTeste : public TKXObjeto, public IKXFileManagerEventos {
public:
    static inline bool Recusa = false;
    static inline QString Motivo;
    static inline QStringList Chamadas;

    void OnBeforeAddArquivo(IKXFileManager&, TKXFileManagerArquivo& a, bool& Abortar, QString& MsgAbortar) override
    {
        Chamadas << QStringLiteral("antes ") + a.Nome;
        Abortar = Recusa;
        MsgAbortar = Motivo;
    }
    void OnAfterAddArquivo(IKXFileManager&, TKXFileManagerArquivo& a) override
    {
        Chamadas << QStringLiteral("depois %1").arg(a.Id > 0);
    }
    void OnBeforeAddArquivos(IKXFileManager&, bool&, QString&) override {}
    void OnAfterFormShow(IKXFileManager&, IKXFileManagerJanela&) override {}
    void OnAfterCreateFrameArquivo(IKXFileManager&, IKXFileManagerJanela&, IKXFileManagerFrameArquivo&,
                                   TKXFileManagerArquivo&) override
    {
    }
};

class SemInterface : public TKXObjeto {};

class KXFileManager : public ::testing::Test {
protected:
    TestInstalacao instalacao;
    BaseAnexos base;
    QTemporaryDir disco;

    void SetUp() override
    {
        instalacao.DefineChave(QStringLiteral("Caminho_Base_Dados_Anexos"), base.Pasta());
        TKXFileManager::ClasseConfiguracao =
            TClasseKX::De<TKXFileManagerConfiguracao>(QStringLiteral("TKXFileManagerConfiguracao"));
        TKXFileManager::ClasseEventos = TClasseKX::De<EventosTeste>(QStringLiteral("EventosTeste"));
        EventosTeste::Recusa = false;
        EventosTeste::Motivo.clear();
        EventosTeste::Chamadas.clear();
        DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO CADOBRA (PK_CADOBRA, NUMERO) VALUES (1, 12)"));
    }
    void TearDown() override
    {
        TKXFileManager::ClasseConfiguracao = {};
        TKXFileManager::ClasseEventos = {};
    }

    std::shared_ptr<IKXFileManager> Obra(bool cria)
    {
        return Cria_KXFileManager(QStringLiteral("cadobra"), QStringLiteral("ID_ANEXOS"), QStringLiteral("Obra 12"), cria,
                                  {QStringLiteral("NUMERO = 12")});
    }

    QString ArquivoEmDisco(const QString& nome, const QByteArray& bytes)
    {
        QFile f(disco.filePath(nome));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }

    QString LinkDaObra() { return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT ID_ANEXOS FROM CADOBRA")).toString(); }
};

TEST_F(KXFileManager, TheWorksWriterReadsStoredFilesOfAWorkWithoutARecord)
{
    auto direto = std::make_shared<TProvedorArquivosDireto>(std::make_shared<TKXFileManagerConfiguracao>());
    // The measurement's file sits in a record of its own, not the work's.
    const qint64 outro = direto->GravarCadastro(QStringLiteral("MEDICAO"), QStringLiteral("7"), QStringLiteral("Medição 7"));
    TKXFileManagerArquivo a;
    a.PastaId = direto->GetPastaRaizId(outro);
    a.Nome = QStringLiteral("medicao.pdf");
    a.Conteudo = "%PDF-1.7 medicao";
    a.Tamanho = int(a.Conteudo.size());
    direto->GravarArquivo(a, nullptr);
    direto.reset();

    auto kx = Obra(false);
    auto* f = static_cast<TKXFileManager*>(kx.get());
    EXPECT_EQ(f->CadastroId(), 0);
    EXPECT_EQ(f->PastaRaizId(), 0);
    EXPECT_EQ(LinkDaObra(), QString());

    TClientDataSet ds;
    kx->GetArquivo(ds, a.Id);
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("CONTEUDO_ARQ")).AsBytes(), QByteArray("%PDF-1.7 medicao"));
}

TEST_F(KXFileManager, AWorkGetsItsRecordAndItsFilesGoInAndOutByteForByte)
{
    auto kx = Obra(true);
    auto* f = static_cast<TKXFileManager*>(kx.get());
    ASSERT_GT(f->CadastroId(), 0);
    EXPECT_EQ(LinkDaObra(), QString::number(f->CadastroId()));
    DM->Conexao.Close();
    EXPECT_EQ(base.Linhas(QStringLiteral("SELECT C.ORIGEM_CAD, C.TABELA_CAD, P.DESCR_PAS FROM GR_CADASTRO C JOIN GR_PASTAS P "
                                         "ON P.COD_CAD_PAS = C.COD_CAD")),
              QStringList{u"12|CADOBRA|Obra 12"_qs});

    QByteArray bytes;
    for (int i = 0; i < 300000; ++i)
        bytes.append(char(i % 251));
    const qint64 pasta = kx->AddPasta(u"Medições"_qs, 0);
    const qint64 id = kx->AddArquivo(ArquivoEmDisco(QStringLiteral("planta.dwg"), bytes), false, pasta);
    EXPECT_EQ(EventosTeste::Chamadas, (QStringList{u"antes planta.dwg"_qs, u"depois 1"_qs}));
    TKXFileManagerArquivo lido;
    kx->GetArquivo(&lido, id);
    EXPECT_EQ(lido.Conteudo, bytes);
    EXPECT_EQ(lido.Exclui, u"N"_qs);
    EXPECT_EQ(lido.LoginInclusao, DM->getKWIM_Login());

    // Moved to the root, then replaced from disk and deleted.
    lido.PastaId = f->PastaRaizId();
    lido.Exclui = QStringLiteral("S");
    kx->AtualizarArquivo(lido);
    TListaArquivos naRaiz;
    kx->GetArquivos(&naRaiz, 0);
    ASSERT_EQ(naRaiz.size(), 1u);
    EXPECT_EQ(naRaiz[0]->Id, id);
    EXPECT_EQ(kx->GetArquivoId(QStringLiteral("PLANTA"), 0), id);
    kx->AtualizarArquivo(ArquivoEmDisco(QStringLiteral("planta.dwg"), "v2"), id);
    kx->GetArquivo(&lido, id);
    EXPECT_EQ(lido.Conteudo, QByteArray("v2"));
    EXPECT_FALSE(TKXFileManagerArquivo::DataVazia(lido.DataAlteracao));
    kx->ExcluirArquivo(id);
    EXPECT_EQ(kx->GetArquivoNome(id), QString());

    // A second facade of the same work finds the record again.
    auto outra = Obra(true);
    EXPECT_EQ(static_cast<TKXFileManager*>(outra.get())->CadastroId(), f->CadastroId());
}

TEST_F(KXFileManager, RefusalsAndMissingFilesStoreNothing)
{
    auto kx = Obra(true);
    const QString falta = disco.filePath(QStringLiteral("d'água.pdf"));
    try {
        kx->AddArquivo(falta, true, 0);
        ADD_FAILURE();
    } catch (const EArgumentException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O arquivo \"'%1'\" não pode ser encontrado.").arg(QString(falta).replace(u"'"_qs, u"''"_qs)));
    }
    EXPECT_TRUE(EventosTeste::Chamadas.isEmpty());

    EventosTeste::Recusa = true;
    for (const auto& [motivo, texto] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("  "), u"Não foi possível adicionar o(s) anexo(s), operação cancelada. Por favor entre em "
                                    u"contato com sua representação ou suporte."_qs},
             {QStringLiteral("Contagem divergente"), QStringLiteral("Contagem divergente")}}) {
        EventosTeste::Motivo = motivo;
        try {
            kx->AddArquivo(ArquivoEmDisco(QStringLiteral("a.txt"), "a"), true, 0);
            ADD_FAILURE();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), texto);
        }
    }
    TListaArquivos lista;
    kx->GetArquivos(&lista, 0);
    EXPECT_TRUE(lista.empty());
}

TEST_F(KXFileManager, CreationNeedsTheRegisteredClassesAndAReachableDatabase)
{
    struct Caso {
        const char* nome;
        TClasseKX classe;
        QString texto;
    };
    const Caso casos[] = {
        {"none", {}, u"Classe de configuração não foi definida."_qs},
        {"no constructor", {QStringLiteral("TKXFileManagerConfiguracao"), {}}, u"Classe de configuração não pode ser inicializada."_qs},
        {"not a configuration", TClasseKX::De<SemInterface>(QStringLiteral("SemInterface")),
         u"Classe de configuração não foi inicializada"_qs},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TKXFileManager::ClasseConfiguracao = c.classe;
        try {
            Obra(false);
            ADD_FAILURE();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.texto);
        }
    }

    TKXFileManager::ClasseConfiguracao = TClasseKX::De<TKXFileManagerConfiguracao>(QStringLiteral("TKXFileManagerConfiguracao"));
    instalacao.DefineChave(QStringLiteral("Caminho_Base_Dados_Anexos"), disco.filePath(QStringLiteral("nada")));
    try {
        Obra(false);
        ADD_FAILURE();
    } catch (const EFileNotFoundException& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Banco de dados de anexos não foi configurado. Por favor entre em contato com sua "
                                           u"representação ou suporte.\r\n\r\nO seguinte erro ocorreu: \r\n"_qs));
    }

    instalacao.DefineChave(QStringLiteral("Caminho_Base_Dados_Anexos"), base.Pasta());
    try {
        Cria_KXFileManager(QStringLiteral("CADOBRA"), QStringLiteral("ID_ANEXOS"), QStringLiteral("Obra"), false,
                           {QStringLiteral("NUMERO 12")});
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Formato da chave de identificação dos anexos inválida. Por favor entre em contato com o "
                               u"suporte."_qs);
    }
}

} // namespace KXFileManagerTest_

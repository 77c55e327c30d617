/*
 * Runs the file browser from Start to the closed window against a local HTTPS server that answers
 * with canned JSON. Start does not return while the window is open, so the user's steps are
 * prepared beforehand as a Roteiro, whose timer runs in the window's own event loop and takes each
 * step when its condition holds. Once Start has returned, the test checks that the steps ran,
 * which requests the server received and that no dialog was shown. Server access, configuration
 * and window registration are reached through static calls, so the fixture resets them around each
 * test.
 */
#include "documents/filebrowser/FileControlJanela.h"
#include "documents/filebrowser/TFileManager.h"
#include "documents/filebrowser/TFileManagerConfig.h"
#include "documents/filebrowser/TServer.h"
#include "documents/ui/RegistraJanelaFileControl.h"
#include "documents/ui/TFrameArquivo.h"
#include "documents/ui/TFramePasta.h"
#include "documents/ui/TFrmFileControl.h"
#include "documents/ui/tests/FileControlTestKit.h"
#include "platform/testkit/TestHttpsServer.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace FileControlServiceTest_ {

using namespace FileControlTestKit;

// A fixed path, so each run overwrites the picture of the one before.
const QString kPng = QStringLiteral("/tmp/filecontrol.png");

// Only the rights to open and to upload vary, since these are what the test needs to differ
// between folders.
QByteArray pasta(int id, const char* nome, const char* abrir, const char* upload)
{
    // The texts are inserted without JSON escaping, so a name containing a quote or a backslash
    // would make the reply invalid.
    return QStringLiteral(R"({"cod_pas":%1,"descr_pas":"%2","cod_cad_pas":5,"raiz_pas":"N","alterar_pas":"S",)"
                          R"("excluir_pas":"S","abrir_pas":"%3","criar_pas":"S","upload_pas":"%4",)"
                          R"("file_size_pas":5,"dta_inc_pas":"2026-03-04T12:00:00.000Z"})")
        .arg(id)
        .arg(QString::fromUtf8(nome), QLatin1String(abrir), QLatin1String(upload))
        .toUtf8();
}

// The owning folder is a parameter of its own, so a listing can carry a file that belongs
// elsewhere. The content type is fixed, whatever extension the name has.
QByteArray arquivo(int id, int idPasta, const char* nome, const char* descricao, int tamanho)
{
    return QStringLiteral(R"({"cod_arq":%1,"cod_pas_arq":%2,"content_type_arq":"application/pdf",)"
                          R"("nome_arq":"%3","descricao_arq":"%4","tamanho_arq":%5,"download_arq":"S",)"
                          R"("alterar_arq":"S","excluir_arq":"N","dta_inc_arq":"2026-01-15T12:00:00.000Z"})")
        .arg(id)
        .arg(idPasta)
        .arg(QString::fromUtf8(nome), QString::fromUtf8(descricao))
        .arg(tamanho)
        .toUtf8();
}

// The steps a user takes in the modal window, each once its condition
// holds; the deadline only guards against a hang.
class Roteiro : public QObject {
public:
    // quando is polled repeatedly, at first before the window exists, so it must cope with a null
    // window and change nothing. faz runs once.
    struct Passo {
        std::function<bool()> quando;
        std::function<void()> faz;
    };
    // The 20000 ms cover the whole script and start counting here, not at the first step, so the
    // object is built just before Start.
    explicit Roteiro(std::vector<Passo> passos) : m_passos(std::move(passos)), m_prazo(20000)
    {
        // A zero interval fires whenever the event loop has nothing else waiting, so the
        // conditions are polled without holding up the window.
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] { avanca(); });
        m_timer.start();
    }
    size_t Feitos() const { return m_feito; }

private:
    // Takes at most one step per tick, so the event loop can handle what a step set off before the
    // next condition is tested.
    void avanca()
    {
        // Tested before the deadline, so a finished script cannot fail for being late.
        if (m_feito == m_passos.size()) {
            m_timer.stop();
            return;
        }
        if (m_prazo.hasExpired()) {
            m_timer.stop();
            // Closing the window after the failure is what lets Start return; otherwise the test
            // would hang instead of failing.
            ADD_FAILURE() << "the window never reached step " << m_feito;
            if (TFrmFileControl* w = janela())
                w->close();
            return;
        }
        if (!m_passos[m_feito].quando())
            return;
        // The counter moves on before faz is called. If a step runs the event loop itself, a
        // nested tick therefore sees the next step and does not repeat this one.
        m_passos[m_feito++].faz();
    }
    static TFrmFileControl* janela()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* j = qobject_cast<TFrmFileControl*>(w); j && j->isVisible())
                return j;
        return nullptr;
    }

    std::vector<Passo> m_passos;
    QDeadlineTimer m_prazo;
    QTimer m_timer;
    size_t m_feito = 0;
};

// Gives null before the window is up and after it has closed. Steps fetch the window afresh here
// instead of keeping a pointer across navigation.
TFrmFileControl* janelaAberta()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* j = qobject_cast<TFrmFileControl*>(w); j && j->isVisible())
            return j;
    return nullptr;
}

// Finds the label by object name, which works for file and folder rows alike; each row must have
// an "lblNome".
QStringList nomes(const TFrmFileControl& w)
{
    QStringList r;
    for (TFrameFileManagerBase* l : w.ListRows())
        r << l->findChild<QLabel*>(QStringLiteral("lblNome"))->text();
    return r;
}

struct FileControlService : ::testing::Test {
    SemEspera semEspera;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TestHttpsServer srv;

    void SetUp() override
    {
        // Drops what an earlier test may have left before the new addresses and token are set.
        TServer::Liberar();
        auto& cfg = TFileManagerConfig::GetInstance();
        cfg.Reiniciar();
        cfg.SetFileServerURL(srv.UrlBase() + QStringLiteral("/api/files"));
        cfg.SetAuthServerURL(srv.UrlBase() + QStringLiteral("/api/auth"));
        cfg.SetAccessToken(QStringLiteral("tok-1"));
        RegistraJanelaFileControl();
    }
    void TearDown() override
    {
        // The window registration goes first and pending events run next, while the configuration
        // is still that of the test; only then are the statics reset.
        FileControlJanela::Registrar(nullptr);
        Esvazia();
        TServer::Liberar();
        TFileManagerConfig::GetInstance().Reiniciar();
    }
    void responde(const char* recurso, int status, const QByteArray& json)
    {
        // The path starts with two slashes, the form in which this test also looks up the requests
        // received. Status and body are captured by copy because the handler runs long after
        // responde has returned.
        srv.Rota("GET", QStringLiteral("//api/files/") + QLatin1String(recurso),
                 [=](const TRequisicaoRecebida&) { return TRespostaTeste::Json(status, json); });
    }
};

TEST_F(FileControlService, TheWindowBrowsesARegistrationOfTheService)
{
    responde("cadastros/5", 200,
             R"([{"cod_cad":5,"origem_cad":"77","tabela_cad":"EMPENHO","sistema_cad":"KWIM"}])");
    responde("cadastros/5/pastas", 200, "[" + pasta(100, "Arquivos", "S", "S") + "]");
    responde("pastas/100", 200, pasta(100, "Arquivos", "S", "S"));
    responde("pastas/100/subpastas", 200,
             "[" + pasta(101, "Notas fiscais", "S", "N") + "," + pasta(102, "Contratos", "N", "S") + "]");
    // File 8 names folder 999 although it comes in the listing of folder 100. The window must
    // leave it out, so two folders and one file make three rows.
    responde("pastas/100/arquivos", 200,
             "[" + arquivo(7, 100, "ata_da_sessao.pdf", "Ata da sessão", 1536) + ","
                 + arquivo(8, 999, "outra.pdf", "De outra pasta", 10) + "]");
    responde("pastas/101", 200, pasta(101, "Notas fiscais", "S", "N"));
    // A 404 here means a folder without subfolders: the listing still shows its file, and no error
    // dialog may appear.
    responde("pastas/101/subpastas", 404, R"({"error":"Nenhuma pasta"})");
    responde("pastas/101/arquivos", 200, "[" + arquivo(9, 101, "nf_12.xml", "NF 12", 2048) + "]");

    IFileManagerRef fm = TFileManager::New(false);
    bool fotografada = false;
    Roteiro roteiro({
        {[] {
             // Waiting for all three rows, and not just for the window, avoids checking a
             // half-filled listing.
             TFrmFileControl* w = janelaAberta();
             return w && w->ListRows().size() == 3;
         },
         [&] {
             TFrmFileControl& w = *janelaAberta();
             EXPECT_EQ(nomes(w), (QStringList{QStringLiteral("Notas fiscais"), QStringLiteral("Contratos"),
                                              QStringLiteral("Ata da sessão")}));
             EXPECT_EQ(w.lblCurrentPath->text(), QStringLiteral("Arquivos"));
             EXPECT_FALSE(w.imgPreviousFolder->isVisible());
             EXPECT_TRUE(w.btnUpload->isVisible());
             EXPECT_TRUE(w.btnNovaPasta->isVisible());
             auto* ata = qobject_cast<TFrameArquivo*>(w.ListRows()[2]);
             EXPECT_TRUE(ata && ata->lblTamanho->text() == QStringLiteral("1,5 KB"));
             EXPECT_TRUE(ata && ata->lblData->text() == QStringLiteral("15/01/2026"));
             fotografada = w.grab().save(kPng);
             auto* notas = qobject_cast<TFramePasta*>(w.ListRows()[0]);
             // A failure here leaves only this lambda. The folder is then never opened, and the
             // deadline ends the script.
             ASSERT_TRUE(notas);
             EXPECT_EQ(notas->lblData->text(), QStringLiteral("04/03/2026"));
             QTest::mouseClick(notas->lblNome, Qt::LeftButton);
         }},
        {[] {
             TFrmFileControl* w = janelaAberta();
             return w && w->lblCurrentPath->text() == QStringLiteral("Arquivos > Notas fiscais");
         },
         [&] {
             TFrmFileControl& w = *janelaAberta();
             EXPECT_EQ(nomes(w), QStringList{QStringLiteral("NF 12")});
             EXPECT_TRUE(w.imgPreviousFolder->isVisible());
             // The folder grants no upload.
             EXPECT_FALSE(w.btnUpload->isVisible());
             w.imgPreviousFolder->click();
         }},
        {[] {
             TFrmFileControl* w = janelaAberta();
             // The path alone would not show that the listing has been filled again, so the rows
             // are awaited too.
             return w && w->lblCurrentPath->text() == QStringLiteral("Arquivos") && w->ListRows().size() == 3;
         },
         [&] {
             TFrmFileControl& w = *janelaAberta();
             EXPECT_FALSE(w.imgPreviousFolder->isVisible());
             w.close();
         }},
    });
    // Returns when the last step, or the deadline, closes the window.
    fm->Start(QStringLiteral("5"), QString());
    EXPECT_EQ(roteiro.Feitos(), 3u);
    EXPECT_TRUE(fotografada) << kPng.toStdString();
    EXPECT_EQ(janelaAberta(), nullptr);

    const auto raiz = srv.Recebidas("GET", QStringLiteral("//api/files/cadastros/5/pastas"));
    // Stops the test before raiz[0] is read from an empty list.
    ASSERT_EQ(raiz.size(), 1u);
    EXPECT_EQ(raiz[0].Param("raiz"), QByteArray("S"));
    EXPECT_EQ(raiz[0].Cabecalho("Authorization"), QByteArray("bearer tok-1"));
    // Folder 100 is listed on opening and again on the way back, so its files are requested twice,
    // those of folder 101 once.
    EXPECT_EQ(srv.Recebidas("GET", QStringLiteral("//api/files/pastas/100/arquivos")).size(), 2u);
    EXPECT_EQ(srv.Recebidas("GET", QStringLiteral("//api/files/pastas/101/arquivos")).size(), 1u);
    // No dialog is expected in the whole run, so each recorded call becomes a failure that
    // describes it.
    for (const auto& c : dialogos.Calls())
        ADD_FAILURE() << ScriptedDialogService::Describe(c).toStdString();
}

} // namespace FileControlServiceTest_

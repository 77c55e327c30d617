// The procurement notices' run of 2025 killed after each rename of a
// package, with the other control's pair (court package and documents
// package) at the final names: a child process (this runner, filtered on the
// child's test) makes submission 1 of one control, then that of the other,
// and kills itself (SIGKILL) right after the n-th rename onto a package's
// name. Wherever it dies, the two final names never hold packages of two
// controls, and the first control's pair is still there, under the final
// names or its kept ones.
#include "generators/2025/tests/DemoAno2025.h"
#include "generators/common/motor/TPosExecucao.h"

#include "platform/zip/TPacoteZip.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace InterrupcaoEditalTest2025_ {

const char* const kVariavel = "GAVRO_TESTE_EDITAL_2025";
const char* const kFilho = "InterrupcaoEditalFilho2025.ExecutaAteSerMorto";
const char* const kMarca = "@@ RENOMEACOES ";

// The child's count of renames onto a package's name, and the one it dies
// after (0: none, it counts); off (-1) outside the child's second run.
int g_matarApos = -1;
int g_renomeados = 0;

struct Controle {
    bool novo;
    const char* nome;
};
const Controle kNovo{true, "NOVO"};
const Controle kAntigo{false, "ANTIGO"};

QString Comentario(const QString& zip)
{
    const std::optional<QByteArray> c = TPacoteZip::Comentario(zip);
    return c ? QString::fromLatin1(*c) : QString();
}

struct Filho2025 : DemoAno2025::Demo {
    bool roda(const Controle& c)
    {
        dialogos.Clear();
        if (!dm->confirmar(1, c.novo, QStringLiteral("PRODUCAO"), QString(), 0))
            return false;
        return TPosExecucao(*dm, TdmGERA2025::tEDITAL, QStringLiteral("1")).Executar().pacoteCriado;
    }
};

} // namespace InterrupcaoEditalTest2025_

// Every rename of the child's: onto a package's name (not its partial file)
// counted, and the child killed right after the one its parent named.
extern "C" int rename(const char* de, const char* para) noexcept
{
    using namespace InterrupcaoEditalTest2025_;
    const int r = ::renameat(AT_FDCWD, de, AT_FDCWD, para);
    const size_t n = std::strlen(para);
    if (r == 0 && g_matarApos >= 0 && n > 4 && std::strcmp(para + n - 4, ".zip") == 0
        && ++g_renomeados == g_matarApos)
        std::raise(SIGKILL);
    return r;
}

// The child's test, under the name the parent filters on; its settings
// "folder|first control (N or A)|n" from the parent.
class InterrupcaoEditalFilho2025 : public InterrupcaoEditalTest2025_::Filho2025 {};

TEST_F(InterrupcaoEditalFilho2025, ExecutaAteSerMorto)
{
    using namespace InterrupcaoEditalTest2025_;
    const QStringList partes = qEnvironmentVariable(kVariavel).split(QLatin1Char('|'));
    if (partes.size() != 3)
        GTEST_SKIP() << "só como o processo do teste de interrupção dos editais";
    const Controle primeiro = partes[1] == QLatin1String("N") ? kNovo : kAntigo;
    const Controle segundo = primeiro.novo ? kAntigo : kNovo;
    Prepara(TdmGERA2025::tEDITAL,
            [](const QString& codigo) { return DemoAno2025::kArquivosEdital.contains(codigo); });
    g.edPasta.valor = partes[0];
    dm->CodOrgao_Resplic = QStringLiteral("02");
    dm->CodUnid_Resplic = QStringLiteral("02001");
    dm->linkEdital = QStringLiteral("https://valedasacacias.mg.gov.br/licitacoes");
    dm->nroSeqRemessaMes = QStringLiteral("1");
    dm->EscritaDaExecucao = true;
    ASSERT_TRUE(roda(primeiro)) << mensagens().toStdString();
    g_matarApos = partes[2].toInt();
    ASSERT_TRUE(roda(segundo)) << mensagens().toStdString();
    g_matarApos = -1;
    std::printf("%s%d\n", kMarca, g_renomeados);
    std::fflush(stdout);
}

namespace InterrupcaoEditalTest2025_ {

struct Fim {
    bool morto = false;
    int renomeacoes = -1;
    QString saida;
};

Fim Corre(const QString& pasta, const Controle& primeiro, int matarApos)
{
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(kVariavel),
                    QStringList{pasta, QLatin1String(primeiro.novo ? "N" : "A"), QString::number(matarApos)}.join(
                        QLatin1Char('|')));
    filho.setProcessEnvironment(ambiente);
    filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QString::fromLatin1(kFilho)});
    Fim f;
    if (!filho.waitForFinished(120000)) {
        filho.kill();
        filho.waitForFinished(5000);
        return f;
    }
    f.saida = QString::fromUtf8(filho.readAllStandardOutput() + filho.readAllStandardError());
    f.morto = filho.exitStatus() == QProcess::CrashExit;
    for (const QString& l : f.saida.split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String(kMarca)))
            f.renomeacoes = l.mid(int(std::strlen(kMarca))).trimmed().toInt();
    return f;
}

TEST(InterrupcaoEdital2025, ThePairNeverDisagreesAfterAKillAtAnyRename)
{
    for (const Controle& primeiro : {kNovo, kAntigo}) {
        SCOPED_TRACE(primeiro.nome);
        const Controle& segundo = primeiro.novo ? kAntigo : kNovo;
        QTemporaryDir contagem;
        const Fim inteiro = Corre(contagem.path(), primeiro, 0);
        ASSERT_FALSE(inteiro.morto) << inteiro.saida.toStdString();
        // The first control's pair moved aside, the second's made.
        ASSERT_GE(inteiro.renomeacoes, 4) << inteiro.saida.toStdString();
        const QString guardado = QStringLiteral("_REMESSA_1_CONTROLE_") + QLatin1String(primeiro.nome);
        const QString remessaPrimeiro = QStringLiteral("REMESSA 1 CONTROLE ") + QLatin1String(primeiro.nome);
        const QString remessaSegundo = QStringLiteral("REMESSA 1 CONTROLE ") + QLatin1String(segundo.nome);
        for (int n = 1; n <= inteiro.renomeacoes; ++n) {
            SCOPED_TRACE(n);
            QTemporaryDir saida;
            const Fim f = Corre(saida.path(), primeiro, n);
            ASSERT_TRUE(f.morto) << f.saida.toStdString();
            const QString pacote = saida.filePath(QStringLiteral("EDITAL/EDITAL_01338_02_2025"));
            const QString anexos = saida.filePath(QStringLiteral("DOCUMENTOS_EDITAL/EDITAL_ANEXO_01338_02_2025"));
            const QString p = Comentario(pacote + QStringLiteral(".zip"));
            const QString d = Comentario(anexos + QStringLiteral(".zip"));
            // Never one control's package beside the other's documents.
            if (!p.isEmpty() && !d.isEmpty()) {
                EXPECT_EQ(p, d);
            }
            EXPECT_TRUE(p.isEmpty() || p == remessaPrimeiro || p == remessaSegundo) << p.toStdString();
            // The first control's pair is still there, whole.
            EXPECT_TRUE(p == remessaPrimeiro || Comentario(pacote + guardado + QStringLiteral(".zip")) == remessaPrimeiro);
            EXPECT_TRUE(d == remessaPrimeiro
                        || Comentario(anexos + guardado + QStringLiteral(".zip")) == remessaPrimeiro);
        }
    }
}

} // namespace InterrupcaoEditalTest2025_

// The demo database of scripts/demo --ano 2025: submission 1 of May on one
// submission control, then submission 1 on the other with its opening file
// alone, as the window runs them. The two controls number their submissions
// apart: the first package and its documents package are kept under the
// name of their control's submission, whole, and the second package holds
// the second control's file alone, never the first one's others.
#include "generators/2025/tests/DemoAno2025.h"
#include "generators/common/motor/TPosExecucao.h"

#include "platform/testkit/ZipLido.h"
#include "platform/zip/TPacoteZip.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace DemoDoisControlesTest2025_ {

const QStringList& kArquivos = DemoAno2025::kArquivosEdital;

// A control's submission 1 of May: the box, the name its kept package
// takes, and its auction (12/2025 on the new control, 16/2025 on the older).
struct Controle {
    bool novo;
    const char* nome;
    const char* processo;
};
const Controle kNovo{true, "NOVO", "12"};
const Controle kAntigo{false, "ANTIGO", "16"};

struct Caso {
    const char* nome;
    Controle primeiro, segundo;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

const Caso kCasos[] = {{"NovoEntaoAntigo", kNovo, kAntigo}, {"AntigoEntaoNovo", kAntigo, kNovo}};

class DoisControles2025 : public DemoAno2025::Demo, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        Demo::SetUp();
        Prepara(TdmGERA2025::tEDITAL, [](const QString& codigo) { return kArquivos.contains(codigo); });
        dm->CodOrgao_Resplic = QStringLiteral("02");
        dm->CodUnid_Resplic = QStringLiteral("02001");
        dm->linkEdital = QStringLiteral("https://valedasacacias.mg.gov.br/licitacoes");
        dm->nroSeqRemessaMes = QStringLiteral("1");
        // As the window leaves it: the run's files take their names with its package.
        dm->EscritaDaExecucao = true;
    }
    // Submission 1 of `c` with the files of `codigos` ticked, and its packages.
    TPosExecucao::TResultado roda(const Controle& c, const QStringList& codigos)
    {
        g.checkTXT = {};
        for (const QString& item : Perfil2025().tipos[size_t(TdmGERA2025::tEDITAL)].itens)
            g.checkTXT.adicionar(item, codigos.contains(TTituloLayout(item).CodigoArquivo()));
        dialogos.Clear();
        EXPECT_TRUE(dm->confirmar(1, c.novo, QStringLiteral("PRODUCAO"), QString(), 0)) << mensagens().toStdString();
        return TPosExecucao(*dm, TdmGERA2025::tEDITAL, QStringLiteral("1")).Executar();
    }
    QString pacote(const char* nome) const { return QDir(saida.path()).filePath(QStringLiteral("EDITAL/") + nome); }
    QString documentos(const char* nome) const
    {
        return QDir(saida.path()).filePath(QStringLiteral("DOCUMENTOS_EDITAL/") + nome);
    }
};

// The entries' names of a package, sorted; none when there is no package.
QStringList Nomes(const QString& zip)
{
    QStringList r;
    if (const auto c = ZipLido::Conteudo(zip))
        for (const auto& [nome, bytes] : *c)
            r << nome;
    r.sort();
    return r;
}

// The auction the package's opening file opens: field 7 of its record 10.
QString Processo(const QString& zip)
{
    const auto c = ZipLido::Conteudo(zip);
    if (!c || !c->count(QStringLiteral("ABERLIC.CSV")))
        return QString();
    return QString::fromLatin1(c->at(QStringLiteral("ABERLIC.CSV"))).section(QLatin1Char(';'), 6, 6);
}

QString Comentario(const QString& zip)
{
    const std::optional<QByteArray> c = TPacoteZip::Comentario(zip);
    return c ? QString::fromLatin1(*c) : QString();
}

TEST_P(DoisControles2025, TheOtherControlsSubmissionIsKeptWholeAndNeverTheBase)
{
    const Caso& caso = GetParam();
    const QString guardado = QStringLiteral("_REMESSA_1_CONTROLE_") + QLatin1String(caso.primeiro.nome);

    const TPosExecucao::TResultado primeiro = roda(caso.primeiro, kArquivos);
    ASSERT_TRUE(primeiro.pacoteCriado) << mensagens().toStdString();
    ASSERT_TRUE(primeiro.documentosCriados) << mensagens().toStdString();
    const QString principal = pacote("EDITAL_01338_02_2025.zip");
    const QString anexos = documentos("EDITAL_ANEXO_01338_02_2025.zip");
    const QStringList inteiro = Nomes(principal);
    const QStringList documentosPrimeiro = Nomes(anexos);
    ASSERT_EQ(inteiro.size(), kArquivos.size());
    EXPECT_EQ(Processo(principal), QLatin1String(caso.primeiro.processo));
    EXPECT_EQ(Comentario(principal), QStringLiteral("REMESSA 1 CONTROLE ") + QLatin1String(caso.primeiro.nome));
    for (const QString& d : documentosPrimeiro)
        EXPECT_FALSE(d.contains(QStringLiteral("_2025_") + QLatin1String(caso.segundo.processo))) << d.toStdString();

    const TPosExecucao::TResultado segundo = roda(caso.segundo, {QStringLiteral("ABERLIC")});
    ASSERT_TRUE(segundo.pacoteCriado) << mensagens().toStdString();
    // The second package: its control's opening file alone.
    EXPECT_EQ(Nomes(principal), QStringList{QStringLiteral("ABERLIC.CSV")});
    EXPECT_EQ(Processo(principal), QLatin1String(caso.segundo.processo));
    EXPECT_EQ(Comentario(principal), QStringLiteral("REMESSA 1 CONTROLE ") + QLatin1String(caso.segundo.nome));
    EXPECT_TRUE(segundo.mantidos.isEmpty());
    // The first one kept whole under its control's name, its documents beside it.
    const QString primeiroGuardado = pacote("EDITAL_01338_02_2025") + guardado + QStringLiteral(".zip");
    const QString documentosGuardados = documentos("EDITAL_ANEXO_01338_02_2025") + guardado + QStringLiteral(".zip");
    EXPECT_EQ(Nomes(primeiroGuardado), inteiro);
    EXPECT_EQ(Processo(primeiroGuardado), QLatin1String(caso.primeiro.processo));
    EXPECT_EQ(Nomes(documentosGuardados), documentosPrimeiro);
    EXPECT_EQ(segundo.anteriores, (QStringList{primeiroGuardado, documentosGuardados}));
    const QString controle = QString::fromLatin1(caso.primeiro.nome).toLower();
    EXPECT_EQ(segundo.mensagem, QStringLiteral("Arquivos Gerados com Sucesso!\rO pacote da remessa 1 do controle ")
                                    + controle + QStringLiteral(" foi mantido como EDITAL_01338_02_2025") + guardado
                                    + QStringLiteral(".zip.\rO pacote de documentos da remessa 1 do controle ")
                                    + controle + QStringLiteral(" foi mantido como EDITAL_ANEXO_01338_02_2025")
                                    + guardado + QStringLiteral(".zip."));
    // The documents package of the name, if any, is the second control's own.
    for (const QString& d : Nomes(anexos))
        EXPECT_FALSE(d.contains(QStringLiteral("_2025_") + QLatin1String(caso.primeiro.processo))) << d.toStdString();
}

// Back to the first control with a whole run: its new pair takes the final
// names, the second's pair is kept, and no older kept copy of the first's
// own submission is left beside its new package.
TEST_P(DoisControles2025, AWholeRunOfAControlLeavesNoOlderKeptCopyOfItsOwn)
{
    const Caso& caso = GetParam();
    ASSERT_TRUE(roda(caso.primeiro, kArquivos).pacoteCriado) << mensagens().toStdString();
    ASSERT_TRUE(roda(caso.segundo, kArquivos).pacoteCriado) << mensagens().toStdString();
    const TPosExecucao::TResultado terceiro = roda(caso.primeiro, kArquivos);
    ASSERT_TRUE(terceiro.pacoteCriado) << mensagens().toStdString();
    const QString remessa = QStringLiteral("REMESSA 1 CONTROLE ");
    EXPECT_EQ(Comentario(pacote("EDITAL_01338_02_2025.zip")), remessa + QLatin1String(caso.primeiro.nome));
    EXPECT_EQ(Comentario(documentos("EDITAL_ANEXO_01338_02_2025.zip")), remessa + QLatin1String(caso.primeiro.nome));
    const QString proprio = QStringLiteral("_REMESSA_1_CONTROLE_") + QLatin1String(caso.primeiro.nome);
    const QString outro = QStringLiteral("_REMESSA_1_CONTROLE_") + QLatin1String(caso.segundo.nome);
    EXPECT_FALSE(QFileInfo::exists(pacote("EDITAL_01338_02_2025") + proprio + QStringLiteral(".zip")));
    EXPECT_FALSE(QFileInfo::exists(documentos("EDITAL_ANEXO_01338_02_2025") + proprio + QStringLiteral(".zip")));
    EXPECT_EQ(Comentario(pacote("EDITAL_01338_02_2025") + outro + QStringLiteral(".zip")),
              remessa + QLatin1String(caso.segundo.nome));
    EXPECT_EQ(Comentario(documentos("EDITAL_ANEXO_01338_02_2025") + outro + QStringLiteral(".zip")),
              remessa + QLatin1String(caso.segundo.nome));
}

INSTANTIATE_TEST_SUITE_P(Demo, DoisControles2025, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace DemoDoisControlesTest2025_

// The regulation of art. 20 that the legislation file exports beside the
// procurement-notice package: which stored document, under which name, with
// which bytes, and once per norm in a file.
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaPacote.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace RegulamentacaoArt20Test_ {

struct Regulamentacao : ::testing::Test, FixturaPacote::Execucao {
    // The norm of May 2026 with its stored regulation (norma_art20.sql).
    void SetUp() override { Prepara({TdmGERA2026::tEDITAL, "REGLIC", "norma_art20", "05"}); }

    QStringList Documentos() const { return QDir(dm->PathDOCS).entryList(QDir::Files, QDir::Name); }

    QByteArray Conteudo(const QString& nome) const
    {
        QFile f(dm->PathDOCS + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    int LinhasLog()
    {
        int n = 0;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next())
            ++n;
        return n;
    }
};

// The first model 888 with contents of the client base, whatever its process:
// named after the municipality, the entity (three digits for a consortium)
// and the exercise.
TEST_F(Regulamentacao, FirstStoredRegulationWithContentsUnderItsCourtName)
{
    struct Caso {
        const char* municipio;
        const char* entidade;
        const char* nome;
    };
    for (const Caso c : {Caso{"01338", "02", "REGULAMENTACAO_ART20_01338_02_2026.PDF"},
                         Caso{"99999", "7", "REGULAMENTACAO_ART20_99999_007_2026.PDF"}}) {
        SCOPED_TRACE(c.nome);
        for (const QString& d : Documentos())
            QFile::remove(dm->PathDOCS + d);
        dm->contadorDOCS = 0;
        dm->codMunicipio = QString::fromLatin1(c.municipio);
        dm->CodigoSicom = QString::fromLatin1(c.entidade);

        dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("REGLIC"));

        EXPECT_EQ(Documentos(), QStringList{QString::fromLatin1(c.nome)});
        EXPECT_EQ(Conteudo(QString::fromLatin1(c.nome)), QByteArrayLiteral("%PDF-1.4 regulamento do art. 20"));
        EXPECT_EQ(dm->contadorDOCS, 1);
        EXPECT_EQ(LinhasLog(), 0);
    }
}

// Within one file a norm is exported once; the next file exports it again.
TEST_F(Regulamentacao, OncePerNormInAFile)
{
    const QString nome = QStringLiteral("REGULAMENTACAO_ART20_01338_02_2026.PDF");
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("REGLIC"));
    ASSERT_EQ(dm->contadorDOCS, 1);
    QFile::remove(dm->PathDOCS + nome);

    dm->GeraEDITAL_REGLIC_Documentos(QStringLiteral("12/26"));
    EXPECT_TRUE(Documentos().isEmpty());
    EXPECT_EQ(dm->contadorDOCS, 1);

    dm->GeraEDITAL_REGLIC_Documentos(QStringLiteral("13/26"));
    EXPECT_EQ(Documentos(), QStringList{nome});
    EXPECT_EQ(dm->contadorDOCS, 2);

    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("REGLIC"));
    EXPECT_EQ(dm->contadorDOCS, 3);
}

// Only the error log asked for: the document is found, so nothing is logged,
// and nothing lands in the documents folder.
TEST_F(Regulamentacao, LogOnlyRunSavesNothing)
{
    dm->Apenas_Log = true;
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("REGLIC"));
    EXPECT_TRUE(Documentos().isEmpty());
    EXPECT_EQ(dm->contadorDOCS, 0);
    EXPECT_EQ(LinhasLog(), 0);
    EXPECT_FALSE(QFile::exists(dm->PathCSV + QStringLiteral("REGLIC.CSV")));
}

} // namespace RegulamentacaoArt20Test_

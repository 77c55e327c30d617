// The judgement minutes that the judgement file exports beside the package:
// the first minutes of each process written, named after the court's codes,
// once per pass, the last process carried from record 10 to record 40, and
// nothing on disk in a run that only logs.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaPacote.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace JulglicDocumentosTest_ {

using FixturaAM::Carrega;

struct Atas : ::testing::Test, FixturaPacote::Execucao {
    // The case's rows of the judgement file (fixtures/EDITAL/JULGLIC) in May.
    void Prepara(const char* caso) { Execucao::Prepara({TdmGERA2026::tEDITAL, "JULGLIC", caso, "05"}); }

    QStringList Documentos() const { return QDir(dm->PathDOCS).entryList(QDir::Files, QDir::Name); }

    QByteArray Conteudo(const QString& nome) const
    {
        QFile f(dm->PathDOCS + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    }

    // The log rows of missing minutes: their process and line.
    QStringList AtasFaltando()
    {
        QStringList r;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next())
            if (dm->CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString()
                == QLatin1String("(DOCUMENTO) Ata de Julgamento "))
                r << dm->CdsLog.FieldByName(QStringLiteral("DESCRICAO")).AsString() + QStringLiteral(" @ ")
                         + dm->CdsLog.FieldByName(QStringLiteral("REGISTRO")).AsString();
        return r;
    }
};

TEST_F(Atas, FirstMinutesOfEachWrittenProcessOnceUnderItsCourtCodes)
{
    Prepara("julgamento");
    // A file of an earlier run with the same name is replaced.
    QFile velho(dm->PathDOCS + QStringLiteral("ATA_JULGAMENTO_01338_02_02001_2026_7.PDF"));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("ATA ANTIGA E MAIS LONGA");
    velho.close();

    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("JULGLIC"));

    // 101 (three records 10) and 5001 (two records 10, two records 20): once
    // each, the first of 101's two minutes; 5003's are never reached.
    EXPECT_EQ(Documentos(), (QStringList{QStringLiteral("ATA_JULGAMENTO_01338_02_02001_2026_7.PDF"),
                                         QStringLiteral("ATA_JULGAMENTO_01338_03_03001_2026_12.PDF")}));
    EXPECT_EQ(Conteudo(QStringLiteral("ATA_JULGAMENTO_01338_02_02001_2026_7.PDF")), QByteArray("ATA 101"));
    EXPECT_EQ(Conteudo(QStringLiteral("ATA_JULGAMENTO_01338_03_03001_2026_12.PDF")), QByteArray("ATA 5001"));
    EXPECT_EQ(dm->contadorDOCS, 2);
    // A notice, minutes of another module and minutes without content are no
    // minutes: 102 and 5002 after their record 10, 103 after its first record 40.
    EXPECT_EQ(AtasFaltando(), (QStringList{QStringLiteral("NÃO INFORMADO. PROCESSO: 000008/26 @ 5"),
                                           QStringLiteral("NÃO INFORMADO. PROCESSO: 000013/26 @ 8"),
                                           QStringLiteral("NÃO INFORMADO. PROCESSO: 000009/26 @ 11")}));
}

TEST_F(Atas, ConsortiumNamesCarryTheEntityCodeOfThreeDigitsAndTheUnit)
{
    Prepara("julgamento");
    dm->codMunicipio = QStringLiteral("99999");
    dm->CodigoSicom = QStringLiteral("7");
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("JULGLIC"));
    EXPECT_EQ(Documentos(), (QStringList{QStringLiteral("ATA_JULGAMENTO_99999_007_02001_2026_7.PDF"),
                                         QStringLiteral("ATA_JULGAMENTO_99999_007_03001_2026_12.PDF")}));
    EXPECT_EQ(dm->contadorDOCS, 2);
}

TEST_F(Atas, LogOnlyRunSavesNothingAndStillLogsMissingMinutes)
{
    Prepara("julgamento");
    dm->Apenas_Log = true;
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("JULGLIC"));
    EXPECT_TRUE(Documentos().isEmpty());
    EXPECT_EQ(dm->contadorDOCS, 0);
    EXPECT_FALSE(QFile::exists(dm->PathCSV + QStringLiteral("JULGLIC.CSV")));
    // No line reaches a file, so every row keeps the first line's number.
    EXPECT_EQ(AtasFaltando(), (QStringList{QStringLiteral("NÃO INFORMADO. PROCESSO: 000008/26 @ 1"),
                                           QStringLiteral("NÃO INFORMADO. PROCESSO: 000013/26 @ 1"),
                                           QStringLiteral("NÃO INFORMADO. PROCESSO: 000009/26 @ 1")}));
}

// The process written last in record 10 and first in record 40 is not
// exported again: without minutes it is reported once, with them saved once.
TEST_F(Atas, LastProcessOfRecord10IsNotExportedAgainInRecord40)
{
    Prepara("ata_dois_registros");
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("JULGLIC"));
    EXPECT_EQ(AtasFaltando(), QStringList{QStringLiteral("NÃO INFORMADO. PROCESSO: 000015/26 @ 2")});
    EXPECT_TRUE(Documentos().isEmpty());
    EXPECT_EQ(dm->contadorDOCS, 0);
}

TEST_F(Atas, LastProcessOfRecord10WithMinutesIsSavedOnce)
{
    Prepara("ata_dois_registros_com_ata");
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("JULGLIC"));
    EXPECT_TRUE(AtasFaltando().isEmpty());
    EXPECT_EQ(Documentos(), QStringList{QStringLiteral("ATA_JULGAMENTO_01338_02_02001_2026_15.pdf")});
    EXPECT_EQ(Conteudo(QStringLiteral("ATA_JULGAMENTO_01338_02_02001_2026_15.pdf")), QByteArray("ATA 5004"));
    EXPECT_EQ(dm->contadorDOCS, 1);
    // Its records 10, 20 and 40 were written, and the records 50 of 101, 102,
    // 103 and 5004.
    QFile f(dm->PathCSV + QStringLiteral("JULGLIC.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList registros;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (!linha.isEmpty())
            registros << QString::fromLatin1(linha.left(2));
    EXPECT_EQ(registros.join(u' '), QStringLiteral("10 20 40 50 50 50 50"));
}

} // namespace JulglicDocumentosTest_

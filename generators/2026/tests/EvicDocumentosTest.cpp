// The annulment and revocation terms that the event file exports beside the
// package: named after the court's codes by the file group of the event, read
// from the previous exercise's database for the initial EVIC submission, and
// nothing on disk in a run that only logs.
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaPacote.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace EvicDocumentosTest_ {

struct Termos : ::testing::Test, FixturaPacote::Execucao {
    void Prepara(const char* caso, const char* anterior = nullptr, void (*ajuste)(TdmGERA2026&) = nullptr)
    {
        Execucao::Prepara({TdmGERA2026::tEDITAL, "EVIC", caso, "05", 1, anterior, "02", "", -1, ajuste});
    }

    QStringList Documentos() const { return QDir(dm->PathDOCS).entryList(QDir::Files, QDir::Name); }

    QByteArray Conteudo(const QString& nome) const
    {
        QFile f(dm->PathDOCS + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    }

    // The missing terms logged: their process and line.
    QStringList TermosFaltando()
    {
        QStringList r;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next())
            if (dm->CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString()
                == QStringLiteral("(DOCUMENTO) TERMO DE ANULAÇÃO OU REVOGAÇÃO"))
                r << dm->CdsLog.FieldByName(QStringLiteral("DESCRICAO")).AsString() + QStringLiteral(" @ ")
                         + dm->CdsLog.FieldByName(QStringLiteral("REGISTRO")).AsString();
        return r;
    }
};

TEST_F(Termos, TenderAndDispensationTermsUnderTheirGroupsNames)
{
    Prepara("eventos");
    // A file of an earlier run with the same name is replaced.
    QFile velho(dm->PathDOCS + QStringLiteral("EVIC_ABERLIC_01338_02_02001_2026_903.PDF"));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("TERMO ANTIGO E MAIS LONGO");
    velho.close();

    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("EVIC"));

    // 9003's first term of the procurement models with content; 9004's with
    // its process type; 9008 names no group and is not exported.
    EXPECT_EQ(Documentos(), (QStringList{QStringLiteral("EVIC_ABERLIC_01338_02_02001_2026_903.PDF"),
                                         QStringLiteral("EVIC_DISPENSA_01338_02_02001_2026_904_1.pdf")}));
    EXPECT_EQ(Conteudo(QStringLiteral("EVIC_ABERLIC_01338_02_02001_2026_903.PDF")), QByteArray("TERMO 9003"));
    EXPECT_EQ(Conteudo(QStringLiteral("EVIC_DISPENSA_01338_02_02001_2026_904_1.pdf")), QByteArray("TERMO 9004"));
    EXPECT_EQ(dm->contadorDOCS, 2);
    // A notice is no term: 9005 after its record.
    EXPECT_EQ(TermosFaltando(), QStringList{QStringLiteral("NÃO INFORMADO. PROCESSO: 000905/2026 @ 8")});
}

TEST_F(Termos, ConsortiumNamesCarryTheEntityCodeOfThreeDigitsAndTheUnit)
{
    Prepara("consorcio", nullptr, +[](TdmGERA2026& d) {
        d.codMunicipio = QStringLiteral("99999");
        d.CodigoSicom = QStringLiteral("7");
    });
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("EVIC"));
    EXPECT_EQ(Documentos(), QStringList{QStringLiteral("EVIC_ABERLIC_99999_007_02001_2026_921.PDF")});
    EXPECT_EQ(Conteudo(QStringLiteral("EVIC_ABERLIC_99999_007_02001_2026_921.PDF")), QByteArray("TERMO 9201"));
    EXPECT_EQ(dm->contadorDOCS, 1);
}

// The initial submission's terms come from the 2025 database, never from this
// year's document of the same process number; a second run of the file finds
// that database again (its log rows are the same rows again).
TEST_F(Termos, InitialSubmissionReadsThePreviousExercisesTerms)
{
    Prepara("remessa_inicial", "remessa_inicial_2025.sql");
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        dm->contadorDOCS = 0;
        dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("EVIC"));
        EXPECT_EQ(Documentos(), QStringList{QStringLiteral("EVIC_ABERLIC_01338_05_05001_2025_000123.PDF")});
        EXPECT_EQ(Conteudo(QStringLiteral("EVIC_ABERLIC_01338_05_05001_2025_000123.PDF")), QByteArray("TERMO 2025"));
        EXPECT_EQ(dm->contadorDOCS, 1);
        EXPECT_EQ(TermosFaltando(), (QStringList{QStringLiteral("NÃO INFORMADO. PROCESSO: 000127/ @ 3"),
                                                 QStringLiteral("NÃO INFORMADO. PROCESSO: 000124/2025 @ 4")}));
    }
}

// Without the previous exercise's database its terms cannot be read: each
// annulled or revoked process of the initial submission is reported missing.
TEST_F(Termos, InitialSubmissionWithoutThePreviousDatabaseReportsEveryTerm)
{
    Prepara("remessa_inicial");
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("EVIC"));
    EXPECT_TRUE(Documentos().isEmpty());
    EXPECT_EQ(dm->contadorDOCS, 0);
    EXPECT_EQ(TermosFaltando(), (QStringList{QStringLiteral("NÃO INFORMADO. PROCESSO: 000123/2025 @ 2"),
                                             QStringLiteral("NÃO INFORMADO. PROCESSO: 000127/ @ 3"),
                                             QStringLiteral("NÃO INFORMADO. PROCESSO: 000124/2025 @ 4")}));
}

TEST_F(Termos, LogOnlyRunSavesNothingAndStillLogsMissingTerms)
{
    Prepara("eventos");
    dm->Apenas_Log = true;
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("EVIC"));
    EXPECT_TRUE(Documentos().isEmpty());
    EXPECT_EQ(dm->contadorDOCS, 0);
    EXPECT_FALSE(QFile::exists(dm->PathCSV + QStringLiteral("EVIC.CSV")));
    EXPECT_EQ(TermosFaltando(), QStringList{QStringLiteral("NÃO INFORMADO. PROCESSO: 000905/2026 @ 1")});
}

} // namespace EvicDocumentosTest_

// The responsibles file after the opening file of the same run: the process
// the opening file annulled reaches neither record nor check; and the body
// and unit of a record 10 of a process without exercise stay empty.
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaPacote.h"

#include "platform/testkit/GoldenFile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace ResplicTest_ {

struct Responsaveis : ::testing::Test, FixturaPacote::Execucao {
    void SetUp() override
    {
        Prepara({TdmGERA2026::tEDITAL, "RESPLIC", "responsaveis", "05", 1, nullptr, "02", "", -1,
                 +[](TdmGERA2026& d) {
                     d.CodOrgao_Resplic = QStringLiteral("03");
                     d.CodUnid_Resplic = QStringLiteral("03001");
                 }},
                // The opening file selects 104 once its own rectification
                // flag is undone; the control row still annuls it.
                {QStringLiteral("UPDATE CADLIC SET HOUVE_RETIF = 'N' WHERE PK_CADLIC = 104")});
    }

    // The log rows of the responsibles file that name a process.
    int Linhas_Log_Do_Processo(const QString& processo)
    {
        int n = 0;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next())
            if (dm->CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString() == QLatin1String("RESPLIC")
                && (dm->CdsLog.FieldByName(QStringLiteral("DESCRICAO")).AsString().contains(processo)
                    || dm->CdsLog.FieldByName(QStringLiteral("RESOLVER")).AsString().contains(processo)))
                ++n;
        return n;
    }
};

TEST_F(Responsaveis, ProcessAnnulledByTheOpeningFileIsLeftOut)
{
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("ABERLIC"));
    ASSERT_EQ(*dm->FProcLicAnuladoLista, QStringList{QStringLiteral("104")});
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("RESPLIC"));
    EXPECT_GOLDEN(dm->PathCSV + QStringLiteral("RESPLIC.CSV"),
                  GoldenFile::SourcePath(QStringLiteral("generators/2026/tests/golden/EDITAL/RESPLIC/responsaveis.CSV")));
    EXPECT_EQ(Linhas_Log_Do_Processo(QStringLiteral("000010/26")), 0);
    // Without the opening file the same process has its records and no check.
    dm->FProcLicAnuladoLista->clear();
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("RESPLIC"));
    QFile f(dm->PathCSV + QStringLiteral("RESPLIC.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray arquivo = f.readAll();
    EXPECT_TRUE(arquivo.contains("10;002;02001; ;2026;10;01;11144477735;\r\n")) << arquivo.constData();
    EXPECT_TRUE(arquivo.contains("20;002;02001; ;2026;10; ;1;122026;")) << arquivo.constData();
}

TEST_F(Responsaveis, ProcessWithoutExerciseKeepsAnEmptyBodyInRecord10Only)
{
    const auto curto = dm->Responsavel_Edital(QString(), QStringLiteral(" "), QStringLiteral(" "), false);
    EXPECT_EQ(curto.orgao, QString());
    EXPECT_EQ(curto.unidade, QString());
    const auto completo = dm->Responsavel_Edital(QString(), QStringLiteral(" "), QStringLiteral(" "));
    EXPECT_EQ(completo.orgao, QStringLiteral("03"));
    EXPECT_EQ(completo.unidade, QStringLiteral("03001"));
    // With an exercise both forms fall back to the entity's.
    const auto comAno = dm->Responsavel_Edital(QString(), QString(), QStringLiteral("2026"), false);
    EXPECT_EQ(comAno.orgao, QStringLiteral("03"));
    EXPECT_EQ(comAno.unidade, QStringLiteral("03001"));
}

} // namespace ResplicTest_

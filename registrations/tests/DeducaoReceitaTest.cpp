#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmDeducaoReceita.h"

#include <gtest/gtest.h>
#include <memory>

namespace DeducaoReceitaTest_ {

// Two deductions of one revenue code for different revenues, and one of
// another code that already has a court code.
const QStringList kDeducoes = {
    QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (1, '9.1.7.2.1.01.2', 'DEDUCAO FPM')"),
    QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, NOMRE) VALUES (2, '9.1.7.2.2.01.1', 'DEDUCAO ICMS')"),
    QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, VALOR, CODRE, CODRE_REF) "
                   "VALUES (1, 5, 100.50, '9.1.7.2.1.01.2', '1.7.2.1.01.02')"),
    QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, VALOR, CODRE, CODRE_REF) "
                   "VALUES (2, 6, 30, '9.1.7.2.1.01.2', '1.7.2.1.01.05')"),
    QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, VALOR, CODRE, CODRE_REF, COD_TCE) "
                   "VALUES (3, 7, 200, '9.1.7.2.2.01.1', '1.7.2.2.01.01', 'ANTIGO')"),
};

class DeducaoReceita : public ::testing::Test {
protected:
    void abre(int exercicio)
    {
        dm.reset();
        inst.reset();
        inst = std::make_unique<TestInstalacao>(QString::number(exercicio), false);
        QStringList comandos{
            QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '%1')").arg(exercicio)};
        comandos << kDeducoes;
        inst->Executa(inst->Ano(), comandos);
        inst->CriaDM();
        dm = std::make_unique<TdmDeducaoReceita>();
        dm->iniciaFormDedu();
    }
    QStringList lista()
    {
        QStringList r;
        for (dm->CdsRec.First(); !dm->CdsRec.Eof(); dm->CdsRec.Next())
            r << dm->CdsRec.FieldByName(QStringLiteral("CODRE")).AsString();
        dm->CdsRec.First();
        return r;
    }
    void vaiPara(const char* ref)
    {
        ASSERT_TRUE(dm->CdsDed.Locate(QStringLiteral("CODRE_REF"), Variant(QString::fromLatin1(ref))));
    }
    static QStringList gravados()
    {
        TFDQuery q(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT PK_RECORC_DEDUCOES || '=' || COALESCE(COD_TCE, '<null>') FROM RECORC_DEDUCOES "
                                "ORDER BY PK_RECORC_DEDUCOES"));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.Fields()[0].AsString();
        return r;
    }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }

    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    std::unique_ptr<TestInstalacao> inst;
    std::unique_ptr<TdmDeducaoReceita> dm;
};

TEST_F(DeducaoReceita, TheCourtsListOfEachExercise)
{
    struct Caso {
        int exercicio;
        QStringList codigos;
    };
    const QStringList depois2017 = {"95.1112.01.1.1", "95.1718.01.2.1", "95.1718.01.5.1", "95.1718.06.1.1",
                                    "95.1728.01.1.1", "95.1728.01.2.1", "95.1728.01.3.1"};
    // Up to 2017 the two synthetic rows 95.1721.01.00 and 95.1722.01.00 stay hidden.
    const QStringList ate2017 = {"95.1112.01.01", "95.1721.01.02", "95.1721.01.05", "95.1721.36.00",
                                 "95.1722.01.01", "95.1722.01.02", "95.1722.01.04"};
    for (const Caso& c : {Caso{2016, ate2017}, Caso{2017, ate2017}, Caso{2018, depois2017}, Caso{2026, depois2017}}) {
        SCOPED_TRACE(c.exercicio);
        abre(c.exercicio);
        dm->insereReceitas();
        EXPECT_EQ(dm->CdsRec.FieldByName(QStringLiteral("CODRE")).AsString(), c.codigos.first());
        EXPECT_EQ(lista(), c.codigos);
        // Rebuilt each time, never doubled.
        dm->insereReceitas();
        EXPECT_EQ(lista(), c.codigos);
    }
    ASSERT_TRUE(dm->CdsRec.Locate(QStringLiteral("CODRE"), Variant(QStringLiteral("95.1718.06.1.1"))));
    EXPECT_EQ(dm->CdsRec.FieldByName(QStringLiteral("NOMRE")).AsString(),
              "Transferência Financeira do ICMS – Desoneração – L.C. Nº 87/96 - Principal");
}

TEST_F(DeducaoReceita, APickStoresTheCodeOfThatDeductionOnly)
{
    abre(2018);
    EXPECT_EQ(dm->CdsDed.RecordCount(), 3);
    vaiPara("1.7.2.1.01.05");
    EXPECT_EQ(dm->CdsDed.FieldByName(QStringLiteral("NOMRE")).AsString(), "DEDUCAO FPM");
    dm->insereReceitas();
    // Confirming without moving takes the first visible code.
    EXPECT_TRUE(dm->gravaCodTCE());
    EXPECT_EQ(gravados(), (QStringList{"1=<null>", "2=95.1112.01.1.1", "3=ANTIGO"}));
    // Picked again, the new code replaces the old one.
    ASSERT_TRUE(dm->CdsRec.Locate(QStringLiteral("CODRE"), Variant(QStringLiteral("95.1728.01.2.1"))));
    EXPECT_TRUE(dm->gravaCodTCE());
    EXPECT_EQ(gravados(), (QStringList{"1=<null>", "2=95.1728.01.2.1", "3=ANTIGO"}));
    EXPECT_EQ(dm->CdsDed.ChangeCount(), 0);
    EXPECT_TRUE(textos().isEmpty()) << textos().join('|').toStdString();
}

TEST_F(DeducaoReceita, ATypedCodeIsCheckedAgainstTheExercisesList)
{
    struct Caso {
        int exercicio;
        QString digitado;
        QString gravado; // empty: refused
    };
    for (const Caso& c : {Caso{2018, " 95.1718.01.2.1 ", "3=95.1718.01.2.1"}, Caso{2018, "95.1721.01.02", ""},
                          Caso{2017, "95.1721.01.02", "3=95.1721.01.02"}, Caso{2017, "95.1721.01.00", ""},
                          Caso{2017, "XYZ", ""}, Caso{2018, "  ", "3=<null>"}}) {
        SCOPED_TRACE(QStringLiteral("%1 [%2]").arg(c.exercicio).arg(c.digitado).toStdString());
        abre(c.exercicio);
        vaiPara("1.7.2.2.01.01");
        dm->CdsDed.Edit();
        TField& campo = dm->CdsDed.FieldByName(QStringLiteral("COD_TCE"));
        if (c.gravado.isEmpty()) {
            try {
                dm->DefineCodigoDigitado(campo, c.digitado);
                ADD_FAILURE() << "accepted";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), TdmDeducaoReceita::CodigoForaDaLista(c.digitado.trimmed()));
            }
            dm->CdsDed.Cancel();
            EXPECT_EQ(gravados().last(), "3=ANTIGO");
            continue;
        }
        dm->DefineCodigoDigitado(campo, c.digitado);
        dm->CdsDed.Post();
        EXPECT_TRUE(dm->aplicaAlteracoes());
        EXPECT_EQ(gravados(), (QStringList{"1=<null>", "2=<null>", c.gravado}));
    }
}

TEST_F(DeducaoReceita, RowsAreNeitherAddedNorDeleted)
{
    abre(2018);
    EXPECT_THROW(dm->CdsDed.Append(), EAbort);
    EXPECT_THROW(dm->CdsDed.Delete(), EAbort);
    EXPECT_EQ(dm->CdsDed.RecordCount(), 3);
    EXPECT_EQ(dm->CdsDed.ChangeCount(), 0);
    EXPECT_TRUE(textos().isEmpty());
}

} // namespace DeducaoReceitaTest_

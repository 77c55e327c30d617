#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmEmpRPPS.h"

#include <gtest/gtest.h>
#include <memory>

namespace EmpRPPSTest_ {

// The pension regime (entity 1, type 8) and the city hall (entity 2); a
// budget line of each, and an extra-budget line of the regime.
const QStringList kBase = {
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'INSTITUTO DE PREVIDENCIA', 8)"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'PREFEITURA MUNICIPAL', 1)"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, EXTRA, EMPRESA) VALUES (10, 'N', 1)"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, EXTRA, EMPRESA) VALUES (11, 'S', 1)"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, EXTRA, EMPRESA) VALUES (20, 'N', 2)"),
};

struct Empenho {
    int nempg;
    int ficha = 10;
    const char* catec = "3.1.90.01.01";
    const char* tpem = "OR";
    int vadem = 100;
    const char* reforco = nullptr;
    int tipo = 0; // 0: none
};

QString insere(const Empenho& e)
{
    auto texto = [](const char* t) { return t ? QStringLiteral("'%1'").arg(QLatin1String(t)) : QStringLiteral("NULL"); };
    return QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, VADEM, REFORCO, CATEC, DATAE, TIPOEMP_RPPS) "
                          "VALUES (%1, %2, %1, %3, %4, %5, %6, '2021-03-10', %7)")
        .arg(e.nempg)
        .arg(e.ficha)
        .arg(texto(e.tpem))
        .arg(e.vadem)
        .arg(texto(e.reforco), texto(e.catec), e.tipo ? QString::number(e.tipo) : QStringLiteral("NULL"));
}

const std::vector<Empenho> kEmpenhos = {
    {1, 10, "3.1.91.91.02"},
    // Longer than the nature: a match of a beginning only.
    {2, 10, "3.1.90.01.01.99"},
    {3, 20},                                 // another entity's line
    {4, 11},                                 // extra-budget line
    {5, 10, "3.1.90.01.01", "OR", 0},        // no amount
    {6, 10, "3.1.90.01.01", "OR", 100, "S"}, // reinforcement
    {7, 10, "3.1.90.01.01", "XX"},           // another kind
    {8, 10, "3.1.90.01.01", "GL", 100, nullptr, 1},
    {9, 10, "3.1.90.01.01", "ES", 100, ""},
    {10, 10, "3.3.90.39.00", "AD"},          // not personnel
};

class EmpRPPS : public ::testing::Test {
protected:
    void abre(int exercicio)
    {
        dm.reset();
        inst.reset();
        inst = std::make_unique<TestInstalacao>(QString::number(exercicio), false);
        QStringList comandos{
            QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '%1')").arg(exercicio)};
        comandos << kBase;
        for (const Empenho& e : kEmpenhos)
            comandos << insere(e);
        inst->Executa(inst->Ano(), comandos);
        inst->CriaDM();
        dm = std::make_unique<TdmEmpRPPS>();
        dm->iniciaForm();
    }
    QList<int> empenhos()
    {
        QList<int> r;
        for (dm->cdsEmpRPPS.First(); !dm->cdsEmpRPPS.Eof(); dm->cdsEmpRPPS.Next())
            r << dm->cdsEmpRPPS.FieldByName(QStringLiteral("NEMPG")).AsInteger();
        return r;
    }
    void tipo(int nempg, const QString& texto)
    {
        ASSERT_TRUE(dm->cdsEmpRPPS.Locate(QStringLiteral("NEMPG"), Variant(qint64(nempg))));
        dm->cdsEmpRPPS.Edit();
        TdmEmpRPPS::DefineTipo(dm->cdsEmpRPPS.FieldByName(QStringLiteral("TIPOEMP_RPPS")), texto);
        dm->cdsEmpRPPS.Post();
    }
    static QString gravado(int pkemp)
    {
        const Variant v = DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT TIPOEMP_RPPS FROM DESPES WHERE PKEMP = :P"),
                                                    {Variant(qint64(pkemp))});
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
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
    std::unique_ptr<TdmEmpRPPS> dm;
};

TEST_F(EmpRPPS, TheNaturesOfEachExercise)
{
    struct Caso {
        int exercicio;
        QList<int> semTipo;
        QList<int> todos;
    };
    // 3.1.91.91.02 belongs to 2021 and to the years before it, not to 2022;
    // a longer nature matches from 2021 on, where the list holds beginnings.
    for (const Caso& c : {Caso{2020, {1, 9}, {1, 8, 9}}, Caso{2021, {1, 2, 9}, {1, 2, 8, 9}},
                          Caso{2022, {2, 9}, {2, 8, 9}}, Caso{2026, {2, 9}, {2, 8, 9}}}) {
        SCOPED_TRACE(c.exercicio);
        abre(c.exercicio);
        EXPECT_EQ(empenhos(), c.semTipo);
        dm->filtraEmpenhos(false);
        EXPECT_EQ(empenhos(), c.todos);
        dm->filtraEmpenhos(true);
        EXPECT_EQ(empenhos(), c.semTipo);
    }
}

TEST_F(EmpRPPS, TheTypeTakesTheFirstCharacterAndRefusesAnythingButOneOrTwo)
{
    abre(2021);
    tipo(1, QStringLiteral("2 – Poder Legislativo (Câmara)"));
    // Typed, it leaves the list of commitments without a type.
    EXPECT_EQ(empenhos(), (QList<int>{2, 9}));
    dm->filtraEmpenhos(false);
    ASSERT_TRUE(dm->cdsEmpRPPS.Locate(QStringLiteral("NEMPG"), Variant(qint64(1))));
    EXPECT_EQ(dm->cdsEmpRPPS.FieldByName(QStringLiteral("TIPOEMP_RPPS")).AsInteger(), 2);
    for (const char* recusado : {"3", "0", "9 – outro"}) {
        SCOPED_TRACE(recusado);
        dialogos.Clear();
        ASSERT_TRUE(dm->cdsEmpRPPS.Locate(QStringLiteral("NEMPG"), Variant(qint64(9))));
        dm->cdsEmpRPPS.Edit();
        TdmEmpRPPS::DefineTipo(dm->cdsEmpRPPS.FieldByName(QStringLiteral("TIPOEMP_RPPS")), QString::fromUtf8(recusado));
        EXPECT_THROW(dm->cdsEmpRPPS.Post(), EAbort);
        EXPECT_EQ(textos(), QStringList{"Valor Inválido! Informar 1 ou 2!"});
        dm->cdsEmpRPPS.Cancel();
    }
    // Only the first row's type reached the change log.
    EXPECT_EQ(dm->cdsEmpRPPS.ChangeCount(), 1);
}

TEST_F(EmpRPPS, SavingWritesOnlyTheType)
{
    abre(2021);
    tipo(1, QStringLiteral("1 – Poder Executivo (Prefeitura e Entidades)"));
    tipo(9, QStringLiteral("2"));
    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm->botaoSalvar());
    EXPECT_EQ(textos(), (QStringList{"Confirma alterações?", "Dados alterados com sucesso!"}));
    EXPECT_EQ(gravado(1), "1");
    EXPECT_EQ(gravado(9), "2");
    EXPECT_EQ(gravado(2), "<null>");
    EXPECT_EQ(dm->cdsEmpRPPS.ChangeCount(), 0);
}

TEST_F(EmpRPPS, ARefusedRowStoresNothingAndReportsNoSuccess)
{
    abre(2021);
    tipo(1, QStringLiteral("1"));
    tipo(9, QStringLiteral("2"));
    // Someone else typed commitment 9 meanwhile: its type is no longer the one read.
    DM->Conexao.ExecSQL(QStringLiteral("UPDATE DESPES SET TIPOEMP_RPPS = 1 WHERE PKEMP = 9"));
    dialogos.Answer(mrYes);
    EXPECT_FALSE(dm->botaoSalvar());
    EXPECT_FALSE(textos().contains(QStringLiteral("Dados alterados com sucesso!"))) << textos().join('|').toStdString();
    EXPECT_EQ(dm->Erros, 1);
    EXPECT_EQ(gravado(1), "<null>");
    EXPECT_EQ(gravado(9), "1");
    // The edits stay, to be saved again.
    EXPECT_EQ(dm->cdsEmpRPPS.ChangeCount(), 2);
}

TEST_F(EmpRPPS, AnsweringNoChangesNothing)
{
    abre(2021);
    tipo(1, QStringLiteral("1"));
    dialogos.Answer(mrNo);
    EXPECT_FALSE(dm->botaoSalvar());
    EXPECT_EQ(gravado(1), "<null>");
    EXPECT_EQ(dm->cdsEmpRPPS.ChangeCount(), 1);
    dialogos.Answer(mrNo);
    dm->botaoCancelar();
    EXPECT_EQ(dm->cdsEmpRPPS.ChangeCount(), 1);
    dialogos.Answer(mrYes);
    dm->botaoCancelar();
    EXPECT_EQ(dm->cdsEmpRPPS.ChangeCount(), 0);
    EXPECT_EQ(textos(), (QStringList{"Confirma alterações?", "Cancelar alterações?", "Cancelar alterações?"}));
}

} // namespace EmpRPPSTest_

/*
 * Drives the item data module TdmItens through searching, saving, copying codes from the previous
 * year's database and clearing the court codes. The base fixture fills a test database with four
 * items before the module opens, and a scripted dialog service records the messages and hands out
 * the answers a test has queued, so nobody has to click. Edits are made in the client dataset,
 * while tce reads the stored column; comparing the two tells a pending change from a saved one.
 * Two derived fixtures add last year's items and the texts of the confirmation questions.
 */
#include "FixturaItens.h"

#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmItens.h"

#include <gtest/gtest.h>

namespace ItensTest_ {

using namespace FixturaItens;

struct Itens : ::testing::Test {
    // The order of these members matters: the scope refers to the service, and the data module,
    // declared last, is destroyed first, while the dialogs and the installation are still there.
    Instalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    std::unique_ptr<TdmItens> dm;

    void SetUp() override
    {
        // Only this item starts with a court code; the search, import and clearing tests count on
        // it.
        inst.insere(Item{1, "001.001.001", "CADERNO 50% RECICLADO", Variant(), Variant(), "TCE-1"});
        inst.insere(Item{2, "001.002.001", "caneta azul"});
        inst.insere(Item{3, "002.001.001", "LÁPIS O'HARA"});
        inst.insere(Item{4, "003.001.001", Variant()});
        dm = std::make_unique<TdmItens>();
        dm->iniciaForm();
    }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    // Walks the filtered dataset and sorts the result, so the tests do not depend on the query's
    // order. The cursor ends at Eof.
    QStringList codigos()
    {
        QStringList r;
        TClientDataSet& c = dm->cdsCadEst;
        for (c.First(); !c.Eof(); c.Next())
            r << c.FieldByName("CADPRO").AsString();
        r.sort();
        return r;
    }
    bool vaiPara(const QString& cadpro) { return dm->cdsCadEst.Locate("CADPRO", Variant(cadpro)); }
    // ASSERT_TRUE needs a void function and leaves only this one: the calling test is marked as
    // failed but goes on.
    void define(const QString& cadpro, const char* campo, const QString& valor)
    {
        ASSERT_TRUE(vaiPara(cadpro));
        dm->cdsCadEst.Edit();
        dm->cdsCadEst.FieldByName(campo).setAsString(valor);
        dm->cdsCadEst.Post();
    }
    // Asks the database, not the dataset; a NULL code comes back as an empty string.
    QString tce(const QString& cadpro)
    {
        return inst.c().ExecSQLScalar("SELECT CADPROTCE FROM CADEST WHERE CADPRO = :C", {Variant(cadpro)}).toString();
    }
};

TEST_F(Itens, TheYearAndEveryItemOnOpening)
{
    EXPECT_EQ(dm->Ano, 2026);
    EXPECT_EQ(codigos(), (QStringList{"001.001.001", "001.002.001", "002.001.001", "003.001.001"}));
}

TEST_F(Itens, TheSearchComparesTheTypedTextsAsData)
{
    struct Caso {
        const char* quem;
        QString cadpro, codtce, descr;
        QStringList esperado;
    };
    const QStringList todos{"001.001.001", "001.002.001", "002.001.001", "003.001.001"};
    // Several rows would give another result if the text were taken as a pattern or matched
    // loosely: 0% as a wildcard would find all four codes, which begin with 0, and CE-1 would find
    // TCE-1 if court codes were searched in the middle. Descriptions are searched in the middle
    // and without regard to case.
    const Caso casos[] = {
        {"the mask with nothing typed", "   .   .   ", "", "", todos},
        {"the first group", "001.   .   ", "", "", {"001.001.001", "001.002.001"}},
        {"two groups", "001.002.   ", "", "", {"001.002.001"}},
        {"a pasted wildcard", "0%", "", "", {}},
        {"court code beginning", "", "TCE", "", {"001.001.001"}},
        {"court code elsewhere", "", "CE-1", "", {}},
        {"description in another case", "", "", "CANETA", {"001.002.001"}},
        {"a percent sign", "", "", "50%", {"001.001.001"}},
        {"a quote", "", "", "O'HARA", {"002.001.001"}},
        {"a statement", "", "", "' OR ''='", {}},
    };
    for (const Caso& c : casos) {
        dm->pesquisar(c.cadpro, c.codtce, QString(), QString(), c.descr);
        EXPECT_EQ(codigos(), c.esperado) << c.quem;
    }
    EXPECT_TRUE(dialogos.Calls().empty());
}

TEST_F(Itens, ARefusedItemSavesNothingAndKeepsTheEdits)
{
    // Refuses one court code at the database, so of the two edits below one is acceptable and the
    // other is not.
    inst.inst().Executa("2026", {"CREATE EXCEPTION RECUSA_ITEM 'Código recusado'",
                                 "CREATE TRIGGER TBU_RECUSA_ITEM FOR CADEST ACTIVE BEFORE UPDATE POSITION 10 AS "
                                 "BEGIN IF (NEW.CADPROTCE = 'RECUSA') THEN EXCEPTION RECUSA_ITEM; END"});
    define("001.002.001", "CADPROTCE", "TCE-2");
    define("002.001.001", "CADPROTCE", "RECUSA");
    EXPECT_FALSE(dm->salvar());
    EXPECT_EQ(tce("001.002.001"), "");
    EXPECT_EQ(dm->cdsCadEst.ChangeCount(), 2);
    EXPECT_FALSE(textos().contains("Alteração Salva Com Sucesso!"));
    EXPECT_FALSE(textos().isEmpty()); // the refusal was explained

    // Forgets the refusal message, so the list after the next save holds that save's text alone.
    dialogos.Clear();
    define("002.001.001", "CADPROTCE", "TCE-3");
    define("002.001.001", "CODIGO_SINAPI", "12345");
    EXPECT_TRUE(dm->salvar());
    EXPECT_EQ(textos(), QStringList{"Alteração Salva Com Sucesso!"});
    EXPECT_EQ(tce("001.002.001"), "TCE-2");
    EXPECT_EQ(tce("002.001.001"), "TCE-3");
    EXPECT_EQ(dm->cdsCadEst.ChangeCount(), 0);
}

struct ItensAnterior : Itens {
    void SetUp() override
    {
        Itens::SetUp();
        TFDConnection& ant = inst.anterior();
        // Keys 91 to 93 differ from this year's 1 to 3, so a match can come only from the item's
        // own data, not from the key.
        Instalacao::insere(ant, Item{91, "001.001.001", "CADERNO 50% RECICLADO", Variant(), Variant(), "VELHO-1"});
        Instalacao::insere(ant, Item{92, "001.002.001", "caneta azul", Variant(), Variant(), "VELHO-2"});
        // The description changed since: not the same item.
        Instalacao::insere(ant, Item{93, "002.001.001", "LAPIS", Variant(), Variant(), "VELHO-3"});
        ant.ExecSQL("UPDATE CADEST SET CODIGO_SICRO = 'S-2', UNIDTCE = 'UN' WHERE PK_CADEST = 92");
    }
};

TEST_F(ItensAnterior, LastYearsCodesFillTheEmptyOnesOfTheSameItem)
{
    dialogos.Answer(mrYes);
    dm->Importa_Dados_CADEST_exerc_ant();
    EXPECT_EQ(textos(), QStringList{"Importar dados dos itens informadas no exercício anterior?"});
    ASSERT_TRUE(vaiPara("001.001.001"));
    // A code already filled in wins: VELHO-1 is not copied over it.
    EXPECT_EQ(dm->cdsCadEst.FieldByName("CADPROTCE").AsString(), "TCE-1");
    ASSERT_TRUE(vaiPara("001.002.001"));
    EXPECT_EQ(dm->cdsCadEst.FieldByName("CADPROTCE").AsString(), "VELHO-2");
    EXPECT_EQ(dm->cdsCadEst.FieldByName("CODIGO_SICRO").AsString(), "S-2");
    ASSERT_TRUE(vaiPara("002.001.001"));
    EXPECT_TRUE(dm->cdsCadEst.FieldByName("CADPROTCE").IsNull());
    // Pending until "&OK".
    EXPECT_EQ(tce("001.002.001"), "");
    dialogos.Clear();
    EXPECT_TRUE(dm->salvar());
    EXPECT_EQ(tce("001.002.001"), "VELHO-2");
    EXPECT_EQ(inst.c().ExecSQLScalar("SELECT UNIDTCE FROM CADEST WHERE PK_CADEST = 2").toString(), "UN");
}

TEST_F(ItensAnterior, NoCopyWithoutTheAnswerOrTheDatabase)
{
    dialogos.Answer(mrNo);
    dm->Importa_Dados_CADEST_exerc_ant();
    EXPECT_EQ(dm->cdsCadEst.ChangeCount(), 0);
    dialogos.Clear();
    // With the connection pointed at a file that does not exist, only the notice appears: the
    // database is looked for before the question is asked, so no answer is queued.
    DM->ConexaoAnt.Close();
    DM->ConexaoAnt.Params().SetDatabase(inst.inst().Raiz() + "nada/KWIM2025.FDB");
    dm->Importa_Dados_CADEST_exerc_ant();
    EXPECT_EQ(textos(), QStringList{"Não existe banco do exercicio anterior"});
}

struct Limpeza : Itens {
    const QString q = QString(QChar(13));
    QStringList perguntas() const
    {
        return {"Limpar o Codigo TCE do produto?",
                "Tem certeza que é para limpar o Cod. TCE do Produto?" + q + q + "Pode ocorrer inconsistência(s) no SICOM!",
                "Esse Procedimento é irreversível e será registrado no LOG!" + q + q + "Continuar mesmo assim?" + q + q + q
                    + "Isso pode demorar uns minutos!" + q + q};
    }
};

TEST_F(Limpeza, WithOnlySequenceOneTheCodesAreClearedAfterThreeYes)
{
    inst.insere(Linha{1, Variant(qint64(1))});
    dialogos.Answer(mrYes).Answer(mrYes).Answer(mrYes);
    dm->Limpar_CodTCE();
    EXPECT_EQ(textos(), perguntas() + QStringList{"Codigo TCE do produto - OK!"});
    EXPECT_EQ(inst.conta("SELECT COUNT(*) FROM CADEST WHERE CADPROTCE IS NOT NULL"), 0);
    EXPECT_EQ(inst.conta("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'CADEST'"), 1);
}

TEST_F(Limpeza, ANoStops)
{
    // The number is the question that gets the No: for 3 the answers are Yes, Yes, No and all
    // three questions are seen, while for 1 the first No ends it.
    for (int respostas : {1, 2, 3}) {
        dialogos.Clear();
        for (int i = 1; i < respostas; ++i)
            dialogos.Answer(mrYes);
        dialogos.Answer(mrNo);
        dm->Limpar_CodTCE();
        EXPECT_EQ(textos(), perguntas().mid(0, respostas));
    }
    EXPECT_EQ(tce("001.001.001"), "TCE-1");
}

TEST_F(Limpeza, ASecondSequenceRefusesIt)
{
    // Even when the second was never sent.
    inst.insere(Linha{1, Variant(qint64(1))});
    inst.insere(Linha{2, Variant(qint64(2))});
    // No answers are queued: the refusal comes before the first question.
    dm->Limpar_CodTCE();
    EXPECT_EQ(textos(), QStringList{"Existe mais de uma sequência gerada que já pode ter sido enviada ao TCE" + q + q
                                    + "Operação Cancelada!"});
    EXPECT_EQ(tce("001.001.001"), "TCE-1");
}

} // namespace ItensTest_

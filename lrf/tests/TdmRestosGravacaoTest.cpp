// Saving and cancelling the unpaid-commitments window: the unit checks, the
// table in one transaction (a refused row keeps everything pending), the
// inscription document stored whole or deleted, and the cancel question.
#include "lrf/tests/FixturaRestos.h"

#include "core/FuncoesMensagens.h"
#include "lrf/DocumentoIDERP.h"
#include "lrf/DocumentoLRF.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace TdmRestosGravacaoTest_ {

using FixturaRestos::Restos;

const QString kUnidade = QStringLiteral("O campo \"Unidade\" deve ter tamanho 5 ou 8. Verifique!");
const QString kOrigem = QStringLiteral("O campo \"Unidade Original\" deve ter tamanho 5 ou 8. Verifique!");

struct Gravacao : ::testing::Test {
    Restos r;
    void SetUp() override
    {
        r.Carrega(QStringLiteral("previa.sql"));
        r.Abre();
        r.dm->filtraEntidade(QStringLiteral("1"), true);
    }
    void linha(int nempg, const QString& unidade, const QString& origem, int entidade = 1)
    {
        TClientDataSet& c = r.dm->cdsRestos;
        c.Append();
        c.FieldByName(QStringLiteral("TIPO_REGISTRO")).setAsString(QStringLiteral("10"));
        c.FieldByName(QStringLiteral("ENTIDADE")).setAsInteger(entidade);
        c.FieldByName(QStringLiteral("NRO_EMP_KWIM")).setAsInteger(nempg);
        c.FieldByName(QStringLiteral("EXERCICIO_EMP")).setAsInteger(2024);
        c.FieldByName(QStringLiteral("UNIDADE_TCE")).setAsString(unidade);
        c.FieldByName(QStringLiteral("UNIDADE_ORIGEM_TCE")).setAsString(origem);
        c.FieldByName(QStringLiteral("NRO_EMP_TCE")).setAsString(QString::number(nempg));
        c.Post();
    }
    qint64 linhasTabela() { return r.Conta(QStringLiteral("SELECT COUNT(*) FROM TCE_RESTOS")); }
};

TEST_F(Gravacao, UnitsOfFiveOrEightCharactersOnly)
{
    struct Caso {
        const char* unidade;
        const char* origem;
        QString mensagem;
    };
    const std::vector<Caso> casos = {
        {"02001", "02001001", QString()},
        {"020010", "02001", kUnidade},
        {"", "02001", kUnidade},
        {"0200100", "02001", kUnidade},
        {"02001", "020010", kOrigem},
        {"02001", "", kOrigem},
        // The unit is checked over every row before the unit of origin.
        {"020010", "020010", kUnidade},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.unidade) + " / " + c.origem);
        r.dm->cdsRestos.CancelUpdates();
        linha(1, QStringLiteral("03001"), QStringLiteral("03001"));
        linha(2, QString::fromLatin1(c.unidade), QString::fromLatin1(c.origem));
        linha(3, QStringLiteral("03001"), QStringLiteral("03001"));
        // Another entity's row is not the shown entity's to check.
        linha(4, QStringLiteral("9"), QStringLiteral("9"), 2);
        EXPECT_EQ(r.dm->validaCampos(), c.mensagem.isEmpty());
        EXPECT_EQ(r.dm->MsgErro, c.mensagem);
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(r.dm->cdsRestos.FieldByName(QStringLiteral("NRO_EMP_KWIM")).AsInteger(), 2);
        }
    }
}

TEST_F(Gravacao, AWrongUnitStopsTheSaveWithAWarning)
{
    linha(1, QStringLiteral("02001"), QStringLiteral("020010"));
    r.dialogos.Answer(mrYes);
    r.dm->salvarGeral(true);
    const auto calls = r.dialogos.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, QStringLiteral("Deseja realmente salvar as alterações?"));
    EXPECT_EQ(calls[1].text, kOrigem);
    EXPECT_EQ(calls[1].type, mtWarning);
    EXPECT_EQ(linhasTabela(), 0);
    EXPECT_EQ(r.dm->cdsRestos.ChangeCount(), 1);
}

TEST_F(Gravacao, TheTableIsWrittenOnlyAfterYes)
{
    linha(45, QStringLiteral("02001"), QStringLiteral("02001"));
    r.dialogos.Answer(mrNo);
    r.dm->salvarGeral(false);
    EXPECT_EQ(linhasTabela(), 0);
    r.Mensagens();
    r.dialogos.Answer(mrYes);
    r.dm->salvarGeral(false);
    EXPECT_EQ(r.Mensagens(), (QStringList{QStringLiteral("Deseja realmente salvar as alterações?"),
                                          QStringLiteral("Dados salvos com sucesso!")}));
    EXPECT_EQ(linhasTabela(), 1);
    EXPECT_EQ(r.dm->cdsRestos.ChangeCount(), 0);
    // The database numbered the row.
    EXPECT_GT(r.dm->cdsRestos.FieldByName(QStringLiteral("ID")).AsInteger(), 0);
    EXPECT_EQ(r.Valor(QStringLiteral("SELECT UNIDADE_TCE FROM TCE_RESTOS")).toString(), QStringLiteral("02001"));
}

TEST_F(Gravacao, ARefusedRowRollsTheWholeSaveBack)
{
    r.Executa({QStringLiteral("INSERT INTO TCE_RESTOS (ID, ENTIDADE, NRO_EMP_KWIM, UNIDADE_TCE, UNIDADE_ORIGEM_TCE) "
                              "VALUES (1, 1, 8, '02001', '02001')"),
               QStringLiteral("CREATE EXCEPTION E_TESTE_RESTOS 'recusado'"),
               QStringLiteral("CREATE TRIGGER T_TESTE_RESTOS FOR TCE_RESTOS BEFORE INSERT AS BEGIN "
                              "IF (NEW.NRO_EMP_KWIM = 46) THEN EXCEPTION E_TESTE_RESTOS; END")});
    r.dm->abreCdsRestos();
    r.dm->cdsRestos.First();
    r.dm->cdsRestos.Delete();
    linha(45, QStringLiteral("02001"), QStringLiteral("02001"));
    linha(46, QStringLiteral("02001"), QStringLiteral("02001"));
    linha(47, QStringLiteral("02001"), QStringLiteral("02001"));
    const int pendentes = r.dm->cdsRestos.ChangeCount();
    r.dialogos.Answer(mrYes);
    r.dm->salvarGeral(false);
    const auto calls = r.dialogos.Calls();
    ASSERT_EQ(calls.size(), 3u);
    // The database's refusal, then the save's failure; never a success.
    EXPECT_TRUE(calls[1].text.contains(QStringLiteral("E_TESTE_RESTOS"))) << calls[1].text.toStdString();
    EXPECT_EQ(calls[2].text, QStringLiteral("Erro ao gravar dados!"));
    EXPECT_EQ(calls[2].type, mtError);
    EXPECT_EQ(linhasTabela(), 1);
    EXPECT_EQ(r.Conta(QStringLiteral("SELECT COUNT(*) FROM TCE_RESTOS WHERE NRO_EMP_KWIM = 8")), 1);
    EXPECT_FALSE(DM->Conexao.InTransaction());
    // Everything stays pending and goes through once the database takes it.
    EXPECT_EQ(r.dm->cdsRestos.ChangeCount(), pendentes);
    EXPECT_EQ(r.dm->cdsRestos.RecordCount(), 3);
    r.Executa({QStringLiteral("DROP TRIGGER T_TESTE_RESTOS")});
    r.dialogos.Clear();
    r.dialogos.Answer(mrYes);
    r.dm->salvarGeral(false);
    EXPECT_EQ(r.Mensagens().last(), QStringLiteral("Dados salvos com sucesso!"));
    EXPECT_EQ(r.Conta(QStringLiteral("SELECT COUNT(*) FROM TCE_RESTOS WHERE NRO_EMP_KWIM IN (45, 46, 47)")), 3);
    EXPECT_EQ(r.Conta(QStringLiteral("SELECT COUNT(*) FROM TCE_RESTOS WHERE NRO_EMP_KWIM = 8")), 0);
}

// A stored inscription list of the two entities.
void guardaInscricao(std::initializer_list<std::pair<int, int>> linhas)
{
    TClientDataSet cds;
    DocumentoLRF::Declara(cds, DocumentoIDERP::Campos());
    for (const auto& [empresa, nempg] : linhas) {
        cds.Append();
        cds.FieldByName(QStringLiteral("DISPCAIXA")).setAsString(QStringLiteral("N"));
        cds.FieldByName(QStringLiteral("TIPORESTO")).setAsString(QStringLiteral("N"));
        cds.FieldByName(QStringLiteral("EMPRESA")).setAsInteger(empresa);
        cds.FieldByName(QStringLiteral("NEMPG")).setAsInteger(nempg);
        cds.FieldByName(QStringLiteral("APAGAR")).setAsString(QStringLiteral("10,5"));
        cds.Post();
    }
    ASSERT_TRUE(DocumentoLRF::Grava(cds, DocumentoIDERP::Nome, false));
}

QList<int> empenhosGuardados()
{
    QList<int> r;
    TClientDataSet cds;
    DM->LOAD_XML_DB(cds, DocumentoLRF::Caminho(DocumentoIDERP::Nome), false);
    if (!cds.Active())
        return {-1};
    for (cds.First(); !cds.Eof(); cds.Next())
        r << cds.FieldByName(QStringLiteral("NEMPG")).AsInteger();
    return r;
}

TEST_F(Gravacao, TheListIsStoredWholeOrItsDocumentDeleted)
{
    guardaInscricao({{1, 10}, {2, 20}, {1, 11}});
    r.dm->carregaXML_IDERP(QStringLiteral("1"));
    EXPECT_EQ(r.dm->cdsInscricaoRP.RecordCount(), 2);
    // The shown entity's rows go; the other entity's stay in the document.
    while (!r.dm->cdsInscricaoRP.IsEmpty())
        r.dm->cdsInscricaoRP.Delete();
    r.dialogos.Answer(mrYes);
    r.dm->salvarGeral(true);
    EXPECT_EQ(r.Mensagens().last(), QStringLiteral("Dados salvos com sucesso!"));
    EXPECT_EQ(empenhosGuardados(), QList<int>{20});

    r.dm->filtraEntidade(QStringLiteral("2"), true);
    r.dm->cdsInscricaoRP.First();
    r.dm->cdsInscricaoRP.Delete();
    r.dialogos.Answer(mrYes);
    r.dm->salvarGeral(true);
    EXPECT_EQ(r.Mensagens().last(), QStringLiteral("Dados salvos com sucesso!"));
    EXPECT_FALSE(DM->XML_DB_EXISTE(DocumentoLRF::Caminho(DocumentoIDERP::Nome), false));
    EXPECT_EQ(empenhosGuardados(), QList<int>{-1});
}

TEST_F(Gravacao, CancelAsksOnlyWhenSomethingChanged)
{
    EXPECT_FALSE(r.dm->cancelar(false, QStringLiteral("1")));
    EXPECT_TRUE(r.dialogos.Calls().empty());

    linha(45, QStringLiteral("02001"), QStringLiteral("02001"));
    r.dialogos.Answer(mrNo);
    EXPECT_FALSE(r.dm->cancelar(false, QStringLiteral("1")));
    EXPECT_EQ(r.dm->cdsRestos.RecordCount(), 1);
    r.dialogos.Answer(mrYes);
    EXPECT_TRUE(r.dm->cancelar(false, QStringLiteral("1")));
    EXPECT_EQ(r.Mensagens(), (QStringList{QStringLiteral("Deseja cancelar a digitação sem salvar?"),
                                          QStringLiteral("Deseja cancelar a digitação sem salvar?")}));
    EXPECT_EQ(r.dm->cdsRestos.RecordCount(), 0);
    EXPECT_FALSE(r.dm->temAlteracoes(true));
}

// The stored list loaded is no change of the user's: cancelling asks
// nothing until a row of it changes, and then reloads it.
TEST_F(Gravacao, ALoadedListIsNoChangeUntilARowOfItChanges)
{
    guardaInscricao({{1, 10}, {1, 11}});
    r.dm->carregaXML_IDERP(QStringLiteral("1"));
    EXPECT_FALSE(r.dm->temAlteracoes(true));
    EXPECT_FALSE(r.dm->cancelar(true, QStringLiteral("1")));
    EXPECT_TRUE(r.dialogos.Calls().empty());
    r.dm->cdsInscricaoRP.First();
    r.dm->cdsInscricaoRP.Delete();
    EXPECT_TRUE(r.dm->temAlteracoes(true));
    r.dialogos.Answer(mrYes);
    EXPECT_TRUE(r.dm->cancelar(true, QStringLiteral("1")));
    EXPECT_EQ(r.Mensagens(), QStringList{QStringLiteral("Deseja cancelar a digitação sem salvar?")});
    EXPECT_EQ(r.dm->cdsInscricaoRP.RecordCount(), 2);
    EXPECT_EQ(r.dm->cdsInscricaoRP.FieldByName(QStringLiteral("APAGAR")).AsBCD().toString(), QStringLiteral("10.50"));
    EXPECT_FALSE(r.dm->temAlteracoes(true));
    // A changed row saved is no longer pending.
    r.dm->cdsInscricaoRP.Edit();
    r.dm->cdsInscricaoRP.FieldByName(QStringLiteral("UNIDADE")).setAsString(QStringLiteral("02009"));
    r.dm->cdsInscricaoRP.Post();
    EXPECT_TRUE(r.dm->temAlteracoes(true));
    r.dialogos.Answer(mrYes);
    r.dm->salvarGeral(true);
    EXPECT_EQ(r.Mensagens().last(), QStringLiteral("Dados salvos com sucesso!"));
    EXPECT_FALSE(r.dm->temAlteracoes(true));
}

} // namespace TdmRestosGravacaoTest_

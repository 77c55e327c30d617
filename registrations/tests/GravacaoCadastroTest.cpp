/*
 * Checks how AplicaNumaTransacao stores the pending changes of client datasets in a single
 * transaction. The save tests edit rows through small dataset wrappers, run the save, then compare
 * the names the database holds, the change count left in each dataset and whether the connection
 * is still in a transaction. A trigger installed by the fixture refuses one particular name, which
 * lets a test provoke a failure at the database rather than at Post. The text that TextoDe draws
 * from an error is checked at the end.
 */
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "registrations/GravacaoCadastro.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace GravacaoCadastroTest_ {

// One unit of TABUNIDADE behind a change log of its own, as a module holds it.
class Unidade {
public:
    Unidade(TFDConnection& c, const char* codlo)
    {
        m_sql.setConnection(&c);
        m_sql.setSQL(QStringLiteral("select * from tabunidade where codlo = '%1'").arg(QLatin1String(codlo)));
        m_dsp.setDataSet(&m_sql);
        // Only the key goes into the WHERE of the generated update, so a row is found again even
        // if its other columns changed since it was read.
        m_dsp.UpdateMode = TUpdateMode::upWhereKeyOnly;
        m_dsp.OnGetTableName = [] { return QStringLiteral("TABUNIDADE"); };
        cds.setProvider(&m_dsp);
        // A refused row is left in the change log and the apply goes on without raising; the tests
        // count on finding that change still pending.
        cds.OnReconcileError = [](TClientDataSet&, const Exception&, TUpdateKind, TReconcileAction& acao) {
            acao = TReconcileAction::raSkip;
        };
        cds.Open();
    }
    // Leaves the dataset in edit, so the caller decides when the change is posted: before the save
    // or inside its transaction.
    void renomeia(const char* nome)
    {
        cds.Edit();
        cds.FieldByName(QStringLiteral("NOME")).setAsString(QLatin1String(nome));
    }

    TClientDataSet cds;

private:
    TFDQuery m_sql;
    TDataSetProvider m_dsp;
};

class Gravacao : public ::testing::Test {
protected:
    Gravacao() : m_inst(QStringLiteral("2026"), false)
    {
        // The exception has to exist before the trigger that raises it. The trigger acts on the
        // one name RECUSADO, so Post accepts it in the dataset and the refusal comes when the row
        // reaches the database.
        m_inst.Executa(
            QStringLiteral("2026"),
            {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '2026')"),
             QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, NOME) VALUES ('01.01', -1, 'SAUDE')"),
             QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, NOME) VALUES ('02.01', -1, 'EDUCACAO')"),
             QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, NOME) VALUES ('03.01', -1, 'OBRAS')"),
             QStringLiteral("CREATE EXCEPTION E_RECUSA_TESTE 'recusado'"),
             QStringLiteral("CREATE TRIGGER T_RECUSA_TESTE FOR TABUNIDADE BEFORE UPDATE AS BEGIN "
                            "IF (NEW.NOME = 'RECUSADO') THEN EXCEPTION E_RECUSA_TESTE; END")});
        m_inst.CriaDM();
    }
    TFDConnection& conexao() { return DM->Conexao; }
    // The name as the database holds it, read outside any transaction of the save.
    QString nome(const char* codlo)
    {
        return conexao()
            .ExecSQLScalar(QStringLiteral("select nome from tabunidade where codlo = :CODLO"), {Variant(QString::fromLatin1(codlo))})
            .toString();
    }

private:
    TestInstalacao m_inst;
};

TEST_F(Gravacao, ARefusedRowInAnyDatasetStoresNothingAndKeepsEveryChangePending)
{
    Unidade saude(conexao(), "01.01");
    Unidade educacao(conexao(), "02.01");
    saude.renomeia("SAUDE PUBLICA");
    saude.cds.Post();
    educacao.renomeia("RECUSADO");
    educacao.cds.Post();
    // Starts at a value no count can have, so a save that never set it would not pass for one
    // without refusals.
    int recusados = -1;
    bool confirmou = false;

    EXPECT_FALSE(AplicaNumaTransacao(conexao(), {&saude.cds, &educacao.cds}, recusados, {},
                                     [&] { confirmou = true; }));

    EXPECT_EQ(recusados, 1);
    EXPECT_FALSE(confirmou) << "nothing more runs in a transaction that is rolled back";
    EXPECT_FALSE(conexao().InTransaction());
    EXPECT_EQ(nome("01.01"), "SAUDE") << "the row that went through was rolled back with the refused one";
    EXPECT_EQ(nome("02.01"), "EDUCACAO");
    // Both changes are still pending, also the one the database had accepted: a change may leave
    // the log only once the commit has succeeded.
    EXPECT_EQ(saude.cds.ChangeCount(), 1);
    EXPECT_EQ(educacao.cds.ChangeCount(), 1);

    // Mended, the same changes go at the next save.
    educacao.cds.Edit();
    educacao.cds.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("ENSINO"));
    educacao.cds.Post();
    EXPECT_TRUE(AplicaNumaTransacao(conexao(), {&saude.cds, &educacao.cds}, recusados));
    EXPECT_EQ(recusados, 0);
    EXPECT_EQ(nome("01.01"), "SAUDE PUBLICA");
    EXPECT_EQ(nome("02.01"), "ENSINO");
    EXPECT_EQ(saude.cds.ChangeCount() + educacao.cds.ChangeCount(), 0);
}

TEST_F(Gravacao, TheWorkBeforeTheCommitIsStoredWithTheRowsOrNotAtAll)
{
    const auto renomeiaObras = [this] {
        conexao().ExecSQL(QStringLiteral("update tabunidade set nome = 'OBRAS PUBLICAS' where codlo = '03.01'"));
    };
    struct Caso {
        const char* nome;
        bool falha;
    };
    for (const Caso& c : {Caso{"com sucesso", false}, Caso{"com falha", true}}) {
        SCOPED_TRACE(c.nome);
        Unidade saude(conexao(), "01.01");
        saude.renomeia("SAUDE PUBLICA");
        int recusados = -1;
        // Runs after the rows are applied and before the commit. Its direct update must share the
        // fate of the rows, whether it ends normally or throws.
        const auto depois = [&] {
            renomeiaObras();
            if (c.falha)
                throw Exception(QStringLiteral("Falha depois de aplicar"));
        };
        // The dataset is left in edit: what opens the transaction posts it.
        const auto posta = [&] {
            EXPECT_TRUE(conexao().InTransaction());
            saude.cds.Post();
        };
        // An exception from the callback is not turned into a false result: the transaction is
        // undone and the error goes on to the caller.
        if (c.falha) {
            try {
                AplicaNumaTransacao(conexao(), {&saude.cds}, recusados, posta, depois);
                ADD_FAILURE() << "the error must reach the caller";
            } catch (const std::exception& e) {
                EXPECT_EQ(TextoDe(e), "Falha depois de aplicar");
            }
            EXPECT_EQ(nome("01.01"), "SAUDE");
            EXPECT_EQ(nome("03.01"), "OBRAS");
            EXPECT_EQ(saude.cds.ChangeCount(), 1) << "the change stays, to be saved again";
        } else {
            EXPECT_TRUE(AplicaNumaTransacao(conexao(), {&saude.cds}, recusados, posta, depois));
            EXPECT_EQ(nome("01.01"), "SAUDE PUBLICA");
            EXPECT_EQ(nome("03.01"), "OBRAS PUBLICAS");
            EXPECT_EQ(saude.cds.ChangeCount(), 0);
            // Puts both names back, since the failing round that follows expects to find SAUDE and
            // OBRAS after its rollback.
            conexao().ExecSQL(QStringLiteral("update tabunidade set nome = case codlo when '01.01' then 'SAUDE' "
                                             "else 'OBRAS' end where codlo in ('01.01', '03.01')"));
        }
        EXPECT_EQ(recusados, 0);
        EXPECT_FALSE(conexao().InTransaction());
    }
}

TEST_F(Gravacao, ATransactionAlreadyOpenIsTheOneTheRowsGoIn)
{
    conexao().StartTransaction();
    // Work done by the caller before the save. It has no commit of its own, so its fate shows
    // which transaction the save used.
    conexao().ExecSQL(QStringLiteral("update tabunidade set nome = 'OBRAS PUBLICAS' where codlo = '03.01'"));
    Unidade saude(conexao(), "01.01");
    saude.renomeia("RECUSADO");
    saude.cds.Post();
    int recusados = -1;

    EXPECT_FALSE(AplicaNumaTransacao(conexao(), {&saude.cds}, recusados));

    EXPECT_EQ(recusados, 1);
    // The save ends even a transaction it did not start, so the caller has nothing left to roll
    // back.
    EXPECT_FALSE(conexao().InTransaction());
    EXPECT_EQ(nome("03.01"), "OBRAS") << "what the open transaction held goes with the refusal";
}

TEST(TextoDeUmErro, IsTheMessageOfTheErrorOrWhatItSays)
{
    EXPECT_EQ(TextoDe(Exception(QStringLiteral("Não existe banco do exercicio anterior"))),
              QStringLiteral("Não existe banco do exercicio anterior"));
    // A standard exception carries bytes; the accented letter shows that they are decoded as
    // UTF-8.
    EXPECT_EQ(TextoDe(std::runtime_error("conexão perdida")), QStringLiteral("conexão perdida"));
}

} // namespace GravacaoCadastroTest_

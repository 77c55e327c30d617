#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmPrevisao.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace PrevisaoTest_ {

// Two processes with items, two budget lines and a forecast of a process
// that no longer exists.
class Instalacao {
public:
    explicit Instalacao(int exercicio = 2026) : m_inst(QString::number(exercicio), false)
    {
        const QString ano = QString::number(exercicio);
        m_inst.Executa(
            ano,
            {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '%1')").arg(ano),
             QStringLiteral("INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC) VALUES (1, 1, 1, '000025/04')"),
             QStringLiteral("INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC) VALUES (2, 2, 2, '000025/26')"),
             QStringLiteral("INSERT INTO CADPROLIC (PK_CADPROLIC, NUMLIC, ITEM) VALUES (1, 1, 1)"),
             QStringLiteral("INSERT INTO CADPROLIC (PK_CADPROLIC, NUMLIC, ITEM) VALUES (2, 1, 2)"),
             QStringLiteral("INSERT INTO CADPROLIC (PK_CADPROLIC, NUMLIC, ITEM, FICHA) VALUES (3, 2, 1, 7)"),
             QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, ELEMENTO, DESDOBRO) VALUES (10, 1, 'N', '30', '01')"),
             QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, ELEMENTO) VALUES (11, 2, 'N', '39')"),
             QStringLiteral("INSERT INTO CADPRO_FICHA_PREVISTA (FICHA, ELEMENTO, DESDOBRO, VALOR, NUMLIC, CODIGO) "
                            "VALUES (10, '30', '01', 500, 2, -1)"),
             QStringLiteral("INSERT INTO CADPRO_FICHA_PREVISTA (FICHA, ELEMENTO, DESDOBRO, VALOR, NUMLIC, CODIGO) "
                            "VALUES (10, '30', '01', 800, 99, -1)")});
        m_inst.CriaDM();
    }

    static Variant valor(const QString& sql) { return DM->Conexao.ExecSQLScalar(sql); }
    static QStringList fichasDosItens(int numlic)
    {
        QStringList r;
        TClientDataSet& q = DM->CdsAux2;
        q.Close();
        q.setCommandText(QStringLiteral("SELECT FICHA FROM CADPROLIC WHERE NUMLIC = :N ORDER BY ITEM"));
        q.Params().ParamByName(QStringLiteral("N")).setValue(Variant(qint64(numlic)));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            r << (q.FieldByName(QStringLiteral("FICHA")).IsNull() ? QStringLiteral("-")
                                                                   : q.FieldByName(QStringLiteral("FICHA")).AsString());
        q.Close();
        return r;
    }

private:
    TestInstalacao m_inst;
};

struct Previsao : ::testing::Test {
    Instalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TdmPrevisao dm;

    void SetUp() override { dm.iniciaForm(); }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    // A new forecast as the window fills it.
    void nova(const QString& processo, const QString& ficha, const char* valor = "100")
    {
        dm.incluir();
        dm.buscaNumlic(processo);
        dm.CdsPrevisao.FieldByName(QStringLiteral("FICHA")).setAsString(ficha);
        dm.buscaElemDesdobro(ficha);
        dm.CdsPrevisao.FieldByName(QStringLiteral("VALOR")).setAsString(QLatin1String(valor));
    }
};

TEST_F(Previsao, TheListShowsForecastsWhoseProcessExists)
{
    ASSERT_EQ(dm.CdsPrevisao.RecordCount(), 1);
    EXPECT_EQ(dm.CdsPrevisao.FieldByName(QStringLiteral("PROCLIC")).AsString(), QStringLiteral("000025/26"));
    EXPECT_EQ(dm.pegaProclic(), QStringLiteral("000025/26"));
}

TEST_F(Previsao, TheTypedProcessNumberTakesItsFormAndItsProcess)
{
    struct Caso {
        const char* digitado;
        const char* texto;
        qint64 numlic;
    };
    const Caso casos[] = {{"25    /4 ", "000025/04", 1},
                          {"25    /  ", "000025/26", 2},
                          {"000025/26", "000025/26", 2},
                          {"7     /26", "000007/26", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        dm.incluir();
        EXPECT_EQ(dm.buscaNumlic(QLatin1String(c.digitado)), QLatin1String(c.texto));
        EXPECT_EQ(dm.CdsPrevisao.FieldByName(QStringLiteral("NUMLIC")).AsString(), QString::number(c.numlic));
        dm.CdsPrevisao.Cancel();
    }
}

TEST_F(Previsao, ElementAndBreakdownComeFromTheLine)
{
    struct Caso {
        const char* ficha;
        const char* elemento;
        const char* desdobro;
    };
    const Caso casos[] = {{"10", "30", "01"}, {"11", "39", ""}, {"12", "", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ficha);
        dm.incluir();
        dm.CdsPrevisao.FieldByName(QStringLiteral("ELEMENTO")).setAsString(QStringLiteral("99"));
        dm.CdsPrevisao.FieldByName(QStringLiteral("DESDOBRO")).setAsString(QStringLiteral("99"));
        dm.buscaElemDesdobro(QLatin1String(c.ficha));
        EXPECT_EQ(dm.CdsPrevisao.FieldByName(QStringLiteral("ELEMENTO")).AsString(), QLatin1String(c.elemento));
        EXPECT_EQ(dm.CdsPrevisao.FieldByName(QStringLiteral("DESDOBRO")).AsString(), QLatin1String(c.desdobro));
        dm.CdsPrevisao.Cancel();
    }
}

TEST_F(Previsao, SavingWritesTheForecastAndTheItemsLine)
{
    nova(QStringLiteral("25    /4 "), QStringLiteral("10"));
    EXPECT_TRUE(dm.salvar(QStringLiteral("000025/04")));
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_EQ(Instalacao::valor("SELECT CODIGO FROM CADPRO_FICHA_PREVISTA WHERE NUMLIC = 1").toInt64(), -1);
    EXPECT_EQ(Instalacao::valor("SELECT ELEMENTO || DESDOBRO FROM CADPRO_FICHA_PREVISTA WHERE NUMLIC = 1").toString(),
              QStringLiteral("3001"));
    EXPECT_EQ(Instalacao::fichasDosItens(1), (QStringList{"10", "10"}));
    EXPECT_EQ(Instalacao::fichasDosItens(2), (QStringList{"7"}));
    EXPECT_EQ(dm.CdsPrevisao.RecordCount(), 2);
}

TEST_F(Previsao, AForecastThatFailsLeavesTheItemsAsTheyWere)
{
    // The same line and breakdown for process 2 once more: the key refuses it.
    nova(QStringLiteral("25    /26"), QStringLiteral("10"));
    EXPECT_FALSE(dm.salvar(QStringLiteral("000025/26")));
    EXPECT_TRUE(textos().contains(QStringLiteral("Erro ao Gravar o Registro!")));
    EXPECT_EQ(Instalacao::fichasDosItens(2), (QStringList{"7"}));
    EXPECT_EQ(Instalacao::valor("SELECT COUNT(*) FROM CADPRO_FICHA_PREVISTA").toInt64(), 2);
    EXPECT_FALSE(DM->Conexao.InTransaction());
    EXPECT_EQ(dm.CdsPrevisao.ChangeCount(), 1);
}

TEST_F(Previsao, AnOldErrorCountDoesNotFailASaveWithNothingToApply)
{
    dm.Erros = 1;
    EXPECT_TRUE(dm.salvar(QStringLiteral("000025/26")));
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_EQ(dm.Erros, 0);
}

TEST_F(Previsao, AProcessThatIsNotThereOrNotGivenIsRefused)
{
    struct Caso {
        const char* quem;
        const char* processo;
    };
    const Caso casos[] = {{"no process", "7     /26"}, {"only the slash", "      /  "}, {"empty", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quem);
        dialogos.Clear();
        nova(QLatin1String(c.processo), QStringLiteral("10"));
        EXPECT_FALSE(dm.salvar(QLatin1String(c.processo)));
        EXPECT_EQ(textos(), (QStringList{"Informe uma licitação/dispensa!!!"}));
        EXPECT_EQ(dm.ComponenteFocus, QStringLiteral("EdProcLic"));
        EXPECT_EQ(Instalacao::valor("SELECT COUNT(*) FROM CADPRO_FICHA_PREVISTA").toInt64(), 2);
        EXPECT_EQ(Instalacao::valor("SELECT COUNT(*) FROM CADPROLIC WHERE FICHA = 10").toInt64(), 0);
        dm.fechar();
        dm.CdsPrevisao.CancelUpdates();
    }
}

TEST_F(Previsao, ABreakdownLeftEmptyStopsThePost)
{
    nova(QStringLiteral("25    /4 "), QStringLiteral("11"));
    EXPECT_ANY_THROW(dm.salvar(QStringLiteral("000025/04")));
    EXPECT_EQ(Instalacao::fichasDosItens(1), (QStringList{"-", "-"}));
}

TEST_F(Previsao, DeletingAsksFirst)
{
    dialogos.Answer(mrNo);
    dm.excluir();
    EXPECT_EQ(Instalacao::valor("SELECT COUNT(*) FROM CADPRO_FICHA_PREVISTA WHERE NUMLIC = 2").toInt64(), 1);
    dialogos.Answer(mrYes);
    dm.excluir();
    EXPECT_EQ(Instalacao::valor("SELECT COUNT(*) FROM CADPRO_FICHA_PREVISTA WHERE NUMLIC = 2").toInt64(), 0);
    EXPECT_TRUE(dm.CdsPrevisao.IsEmpty());
    dialogos.Clear();
    dm.excluir();
    EXPECT_EQ(textos(), (QStringList{"Não há Registros para Excluir!"}));
    dialogos.Clear();
    EXPECT_FALSE(dm.alterar());
    EXPECT_EQ(textos(), (QStringList{"Não há Registros para Alterar!"}));
}

} // namespace PrevisaoTest_

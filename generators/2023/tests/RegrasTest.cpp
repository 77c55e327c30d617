// The court's tables of 2023 behind the helpers every writer uses: the body
// type (an unknown type logged with the entity's name), the CO codes of a
// funding source, the funding-source expressions and the required-source
// rules, whose one list of agreement sources serves the query and the test.
#include "generators/2023/TdmGera2023.h"

#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/TestInstalacao.h"

#include <gtest/gtest.h>

namespace Regras2023Test_ {

TEST(Regras2023, BodyTypeOfAnEntityType)
{
    // Declared before the module, so the installation is built first and destroyed last, and the
    // module never outlives it.
    TestInstalacao inst;
    TelaGravador g;
    TdmGera2023 dm;
    dm.tela = g.tela();
    // The error total checked at the end of the test counts from here, before the first lookup.
    dm.Reiniciar_Contadores();
    // The log rows take their file name from this field, so it is set before any lookup that may
    // fail.
    dm.NomeARQ = QStringLiteral("ORGAO");
    dm.SeqLINHA = 1;
    // The entity the caller has open.
    dm.CdsAux.AddField(QStringLiteral("NOME"), TFieldType::ftString, 60);
    // The lookup's advice text names the entity out of the current record's NOME, so the field is
    // defined, the set created and a record posted before the first call.
    dm.CdsAux.CreateDataSet();
    dm.CdsAux.Append();
    dm.CdsAux.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("CÂMARA MUNICIPAL"));
    dm.CdsAux.Post();
    // The codes neither follow the order of the types nor are unique: 1 and 3 share "02", 4 and 6
    // share "04", while 2 gives "01". A type without a body code, 11 or 0 here, gives "00".
    const std::pair<int, const char*> casos[] = {{1, "02"}, {2, "01"}, {3, "02"}, {4, "04"}, {5, "03"}, {6, "04"},
                                                 {7, "08"}, {8, "05"}, {9, "09"}, {10, "07"}, {11, "00"}, {0, "00"}};
    for (const auto& [tipo, codigo] : casos)
        EXPECT_EQ(dm.PegaTipoOrgao(tipo), QLatin1String(codigo)) << tipo;
    // Types 11 and 0, one error row each (the line differs).
    ASSERT_EQ(dm.CdsLog.RecordCount(), 1);
    dm.SeqLINHA = 2;
    dm.PegaTipoOrgao(0);
    ASSERT_EQ(dm.CdsLog.RecordCount(), 2);
    for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next()) {
        EXPECT_EQ(dm.CdsLog.FieldByName(QStringLiteral("STATUS")).AsString().trimmed(), QStringLiteral("ERRO"));
        EXPECT_EQ(dm.CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString().trimmed(), QStringLiteral("ORGAO"));
        EXPECT_EQ(dm.CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString().trimmed(),
                  QStringLiteral("TIPO DO ORGÃO"));
        EXPECT_EQ(dm.CdsLog.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed(),
                  QStringLiteral("NÃO INFORMADO."));
        EXPECT_EQ(dm.CdsLog.FieldByName(QStringLiteral("RESOLVER")).AsString().trimmed(),
                  QStringLiteral("INFORMAR NO MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - ABA DADOS DA "
                                 "ENTIDADE. ENTIDADE:  CÂMARA MUNICIPAL"));
    }
    // Three calls came back with "00" but the total is 2: it agrees with the rows in the log, not
    // with the calls.
    EXPECT_EQ(dm.ErrosGeral, 2);
}

TEST(Regras2023, COCodeOfAFundingSource)
{
    TestInstalacao inst;
    TdmGera2023 dm;
    // Each row is the source, the code given and the code expected. A source may replace the code
    // (1706000 turns 3120 into 3110), supply one for 0000 (1710000 gives 3210, yet keeps 3220) or
    // drop one it does not take (1070 stays with 1540000 and becomes 0000 with 1546000). Without a
    // source the code passes unchanged, even the short "12".
    const char* const casos[][3] = {
        {"1706000", "3120", "3110"}, {"1710000", "0000", "3210"}, {"1500000", "1", "0000"},
        {"1500000", "1001", "1001"}, {"", "12", "12"},            {"1710000", "3220", "3220"},
        {"1540000", "1070", "1070"}, {"1546000", "1070", "0000"}, {"2665000", "7001", "7001"},
        {"1801000", "2121", "2121"}, {"1800000", "2121", "0000"}, {"1569000", "7000", "7000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(dm.Validar_CO_Fonte(QString::fromLatin1(c[0]), QString::fromLatin1(c[1])), QLatin1String(c[2]))
            << c[0] << " " << c[1];
}

TEST(Regras2023, FundingSourceExpressionsAndRequiredSources)
{
    TestInstalacao inst;
    TdmGera2023 dm;
    dm.AnoAtu = QStringLiteral("2023");
    // One, three and three characters make the seven of a source: "1", "500" and "000" give
    // 1500000. The spaces count in this comparison, unlike in the lists below, where both sides
    // are simplified.
    EXPECT_EQ(dm.SQL_Fonte_Recurso(QStringLiteral("c"), false),
              QStringLiteral(" SUBSTRING(c.foninduso from 1 for 1) ||  SUBSTRING(c.fongrupo from 1 for 3) || "
                             "SUBSTRING(c.foncodigo from 1 for 3)  "));
    // The flag changes only the columns read, fri, frg and frc; the cut stays the same.
    EXPECT_EQ(dm.SQL_Fonte_Recurso(QStringLiteral("c"), true),
              QStringLiteral(" SUBSTRING(c.fri from 1 for 1) ||  SUBSTRING(c.frg from 1 for 3) || "
                             "SUBSTRING(c.frc from 1 for 3)  "));
    // The query selects what the test makes mandatory: 1700007 and 1575000
    // among them, no six-character code.
    EXPECT_EQ(dm.SQL_Fonte_Convenio(QStringLiteral("a")).simplified(),
              QStringLiteral(" (a.foninduso || SUBSTRING(a.fongrupo FROM 1 FOR 3) || SUBSTRING(a.foncodigo FROM 1 FOR 3) "
                             "IN ('1570000', '1631000', '1700000', '1665000', '1700007', '1571000', '1572000', "
                             "'1575000', '1632000', '1633000', '1636000', '1701000', '1702000', '1703000')) ")
                  .simplified());
    // One string goes through all the calls below, so each message check reads what the calls just
    // before it left there. The last of them returns false, and the text is present all the same.
    QString mensagem;
    for (const char* fonte : {"1575000", "1700007", "1570000", "1703000"})
        EXPECT_TRUE(dm.Obrigatorio_Fonte_Convenio(QString::fromLatin1(fonte), mensagem)) << fonte;
    // Near misses: a code one digit short, a source of the credit operations' list, and no source.
    for (const char* fonte : {"157500", "1574000", ""})
        EXPECT_FALSE(dm.Obrigatorio_Fonte_Convenio(QString::fromLatin1(fonte), mensagem)) << fonte;
    // The year's own wording of the message.
    EXPECT_EQ(mensagem, QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 1570000, 1631000, 1700000, 1665000, "
                                       "1700007, 1571000, 1572000, 157500, 1632000, 1633000, 1636000, 1701000, "
                                       "1702000, 1703000"));
    EXPECT_EQ(dm.SQL_Fonte_OperacaoCredito(QStringLiteral("a")).simplified(),
              QStringLiteral(" (a.foninduso || SUBSTRING(a.fongrupo FROM 1 FOR 3) || SUBSTRING(a.foncodigo FROM 1 FOR 3) "
                             "IN ('1574000', '1634000', '1754000', '1754000')) ")
                  .simplified());
    EXPECT_TRUE(dm.Obrigatorio_Fonte_OperacaoCredito(QStringLiteral("1634000"), mensagem));
    // An agreement source, accepted by the test above, is refused here: the two lists are
    // separate.
    EXPECT_FALSE(dm.Obrigatorio_Fonte_OperacaoCredito(QStringLiteral("1575000"), mensagem));
    EXPECT_EQ(mensagem,
              QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 1.574.000, 1.634.000, 1.754.000, 1.754.000"));
    // The first four digits decide: 1215010000 begins with 1215, 1112500100 with 1112.
    EXPECT_TRUE(dm.Obrigatorio_Receita_RPPS(QStringLiteral("1215010000"), mensagem));
    EXPECT_FALSE(dm.Obrigatorio_Receita_RPPS(QStringLiteral("1112500100"), mensagem));
    EXPECT_EQ(mensagem, QStringLiteral("OBRIGATÓRIO PARA NATUREZA DE RECEITA INICIADA EM \"1215\" OU \"7215\"."));
}

} // namespace Regras2023Test_

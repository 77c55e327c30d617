// The court's tables of 2022 behind the helpers every writer uses: the body
// type (an unknown type logged with the entity's name), the three-character
// funding-source expressions and the required-source rules.
#include "generators/2022/TdmGera2022.h"

#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/TestInstalacao.h"

#include <gtest/gtest.h>

namespace Regras2022Test_ {

// Asks one module for the types 1 to 11 in turn and then counts the log: a single row means that
// the ten known types wrote nothing and only 11 did.
TEST(Regras2022, BodyTypeOfAnEntityType)
{
    TestInstalacao inst;
    // Declared before dm, so it is destroyed after the module that holds its tela.
    TelaGravador g;
    TdmGera2022 dm;
    dm.tela = g.tela();
    dm.Reiniciar_Contadores();
    // File name and line are set by hand, as no run is there to set them.
    dm.NomeARQ = QStringLiteral("ORGAO");
    dm.SeqLINHA = 1;
    // The log text takes the entity's name from the current row of CdsAux, so the dataset needs
    // its field, its creation and a posted row before the first call.
    dm.CdsAux.AddField(QStringLiteral("NOME"), TFieldType::ftString, 60);
    dm.CdsAux.CreateDataSet();
    dm.CdsAux.Append();
    dm.CdsAux.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("CÂMARA MUNICIPAL"));
    dm.CdsAux.Post();
    // Different types may share a code: 1 and 3 give "02", 4 and 6 give "04". Type 11 is outside
    // the table and falls to "00".
    const std::pair<int, const char*> casos[] = {{1, "02"}, {2, "01"}, {3, "02"}, {4, "04"},  {5, "03"}, {6, "04"},
                                                 {7, "08"}, {8, "05"}, {9, "09"}, {10, "07"}, {11, "00"}};
    for (const auto& [tipo, codigo] : casos)
        EXPECT_EQ(dm.PegaTipoOrgao(tipo), QLatin1String(codigo)) << tipo;
    ASSERT_EQ(dm.CdsLog.RecordCount(), 1);
    dm.CdsLog.First();
    EXPECT_EQ(dm.CdsLog.FieldByName(QStringLiteral("STATUS")).AsString().trimmed(), QStringLiteral("ERRO"));
    EXPECT_EQ(dm.CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString().trimmed(), QStringLiteral("TIPO DO ORGÃO"));
    EXPECT_EQ(dm.CdsLog.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed(), QStringLiteral("NÃO INFORMADO."));
    // trimmed() strips the ends only, so the two blanks before the entity's name are part of the
    // expected text.
    EXPECT_EQ(dm.CdsLog.FieldByName(QStringLiteral("RESOLVER")).AsString().trimmed(),
              QStringLiteral("INFORMAR NO MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - ABA DADOS DA "
                             "ENTIDADE. ENTIDADE:  CÂMARA MUNICIPAL"));
}

TEST(Regras2022, ThreeCharacterSourcesAndRequiredSources)
{
    TestInstalacao inst;
    TdmGera2022 dm;
    dm.AnoAtu = QStringLiteral("2022");
    // One character of foncodigo and two of vingrupo, each from position 2: "01" and "022" give
    // "1" and "22", the source "122".
    EXPECT_EQ(dm.SQL_Fonte_Recurso(QStringLiteral("c"), false),
              QStringLiteral(" SUBSTRING(c.foncodigo from 2 for 1) ||  SUBSTRING(c.vingrupo from 2 for 2) "));
    // The flag changes the first column alone, from foncodigo to frc.
    EXPECT_EQ(dm.SQL_Fonte_Recurso(QStringLiteral("c"), true),
              QStringLiteral(" SUBSTRING(c.frc from 2 for 1) ||  SUBSTRING(c.vingrupo from 2 for 2) "));
    // The SQL is compared as text, so blanks and letter case count too, such as the two blanks
    // after IN.
    EXPECT_EQ(dm.SQL_Fonte_Convenio(QStringLiteral("a")),
              QStringLiteral(" (SUBSTRING(a.FONCODIGO FROM 2 FOR 1) || SUBSTRING(a.VINGRUPO FROM 2 FOR 2) IN  ('122', "
                             "'123', '124', '142', '163', '171', '172', '173', '176', '177', '178', '181', '182', "
                             "'183')) "));
    EXPECT_EQ(dm.SQL_Fonte_OperacaoCredito(QStringLiteral("a")),
              QStringLiteral(" (SUBSTRING(a.FONCODIGO FROM 2 FOR 1) || SUBSTRING(a.VINGRUPO FROM 2 FOR 2) IN  ('174', "
                             "'179', '190', '191')) "));
    // A whole value only: "1221" is none of them.
    QString mensagem;
    const std::pair<const char*, bool> convenio[] = {{"122", true}, {"183", true}, {"1221", false}, {"174", false}};
    for (const auto& [fonte, obrigatorio] : convenio)
        EXPECT_EQ(dm.Obrigatorio_Fonte_Convenio(QString::fromLatin1(fonte), mensagem), obrigatorio) << fonte;
    EXPECT_EQ(mensagem, QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 122, 123, 124, 142, 163, 171, 172, 173, "
                                       "176, 177, 178, 181, 182, 183"));
    // "17" only begins a listed source and "122" belongs to the other list; neither counts.
    const std::pair<const char*, bool> credito[] = {{"174", true}, {"191", true}, {"122", false}, {"17", false}};
    for (const auto& [fonte, obrigatorio] : credito)
        EXPECT_EQ(dm.Obrigatorio_Fonte_OperacaoCredito(QString::fromLatin1(fonte), mensagem), obrigatorio) << fonte;
    // mensagem still held the text of the first list, so one of these calls must have replaced it.
    EXPECT_EQ(mensagem, QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 174, 179, 190, 191"));
    // A start only, for the pension fund's natures.
    EXPECT_TRUE(dm.Obrigatorio_Receita_RPPS(QStringLiteral("12150100"), mensagem));
    // "11215010" holds "1215" from its second digit, so a search anywhere in the code would
    // wrongly accept it.
    EXPECT_FALSE(dm.Obrigatorio_Receita_RPPS(QStringLiteral("11215010"), mensagem));
    EXPECT_EQ(mensagem, QStringLiteral("OBRIGATÓRIO PARA NATUREZA DE RECEITA INICIADA EM \"1215\" OU \"7215\"."));
}

} // namespace Regras2022Test_

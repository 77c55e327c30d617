// The revenue-source link read from the court's link table of the
// chart-of-accounts database, the entity test's setting and the national
// source lookup of 2019, through the rule checks on fixture rows.
#include "checks/tests/FixturaVerificacoes.h"

#include "platform/base/Exception.h"
#include "platform/ini/TIniFile.h"

namespace VinculoReceitaFonteTest_ {

// Fixture for tests that need link rows. The rows go into the chart-of-accounts database, while
// Cliente and Executa fill the client base, so a test that reads links needs both and must create
// the checks with CriaComPlano.
class Vinculo : public FixturaVerificacoes_::Base {
protected:
    // Rows of TABRECEITA_FONTE: (codre, exercicio, uf, fonte_origem, frg, frc, vingrupo).
    void Vinculos(const std::vector<std::vector<Variant>>& linhas)
    {
        // A connection of the fixture's own, local to this call, so that the closed-connection
        // tests below look only at the connections of the checks.
        TFDConnection c;
        c.Params().SetDatabase(BasePlano());
        c.Params().SetUserName(TestDatabase::TestUser());
        // Each inner vector must hold seven values in the order of the column list, since they are
        // bound to :A to :G by position.
        for (const auto& l : linhas)
            c.ExecSQL(QStringLiteral("INSERT INTO TABRECEITA_FONTE (CODRE, EXERCICIO, UF, FONTE_ORIGEM, FRG, FRC, "
                                     "VINGRUPO) VALUES (:A, :B, :C, :D, :E, :F, :G)"),
                      l);
    }
    // A null Variant is stored as SQL NULL, a different case from the text of two blanks that one
    // of the tests stores.
    static Variant N() { return Variant(); }
    static Variant T(const char* s) { return Variant(QString::fromLatin1(s)); }

    // MG 2022: revenue 1.1.1.2.50.0.1.00 takes 1500 and 1501 (a row left out
    // by FONTE_ORIGEM, another year and another state take others).
    void VinculosMG()
    {
        // 1501 is inserted before 1500, so an answer of "1500, 1501" shows the query's order and
        // not the insertion's. Each of the last four rows differs from the wanted ones in one
        // condition: FONTE_ORIGEM, year, state or revenue code.
        Vinculos({
            {T("1.1.1.2.50.0.1.00"), T("2022"), T("MG"), T("N"), T("1501"), T("15010000"), T("1")},
            {T("1.1.1.2.50.0.1.00"), T("2022"), T("MG"), T("N"), T("1500"), T("15000000"), T("1")},
            {T("1.1.1.2.50.0.1.00"), T("2022"), T("MG"), T("S"), T("1600"), T("16000000"), T("1")},
            {T("1.1.1.2.50.0.1.00"), T("2021"), T("MG"), T("N"), T("1700"), T("17000000"), T("1")},
            {T("1.1.1.2.50.0.1.00"), T("2022"), T("GO"), T("N"), T("1800"), T("18000000"), T("1")},
            {T("1.1.1.2.51.0.1.00"), T("2022"), T("MG"), T("N"), T("1900"), T("19000000"), T("1")},
        });
    }
};

TEST_F(Vinculo, SourcesOfARevenueCode)
{
    VinculosMG();
    Cliente(QStringLiteral("MG"), QStringLiteral("2022"));
    TVerificacoesCadastro& c = CriaComPlano();
    // The second argument lists the columns to select and the third names the one whose values are
    // joined. The code may come without dots: 1112500100 finds 1.1.1.2.50.0.1.00.
    EXPECT_EQ(c.RetornaFiltroVincReceita(QStringLiteral("1112500100"), QStringLiteral("FRG"), QStringLiteral("FRG")),
              QStringLiteral("1500, 1501"));
    // Every connection is closed at the end.
    EXPECT_FALSE(c.ConexaoPrincipal().Connected());
    // Eight digits of a code that does not begin with 9: 11125001 takes both codes 50.0.1.
    EXPECT_EQ(c.RetornaFiltroVincReceita(QStringLiteral("1.1.1.2.50.0.1.99.77"), QStringLiteral("frc, frg"),
                                         QStringLiteral("frc")),
              QStringLiteral("15000000, 15010000"));
    // The eight digits 11125101 part this code from 11125001, so only the row with 1900 answers.
    EXPECT_EQ(c.RetornaFiltroVincReceita(QStringLiteral("1112510100"), QStringLiteral("FRG"), QStringLiteral("FRG")),
              QStringLiteral("1900"));
}

TEST_F(Vinculo, BlankSourcesAreSkippedAndMayLeaveATrailingSeparator)
{
    Vinculos({
        {T("9.1.7.2.8.0.1.1.1.2"), T("2022"), T("MG"), T("N"), T("1500"), N(), T("1")},
        {T("9.1.7.2.8.0.1.1.1.2"), T("2022"), T("MG"), T("N"), T("1501"), N(), T("1")},
        {T("9.1.7.2.8.0.1.1.1.2"), T("2022"), T("MG"), T("N"), T("1599"), T("  "), T("1")},
        // The first ten digits of a code beginning with 9: this one is left out.
        {T("9.1.7.2.8.0.1.1.1.3"), T("2022"), T("MG"), T("N"), T("1400"), T("14000000"), T("1")},
    });
    Cliente(QStringLiteral("MG"), QStringLiteral("2022"));
    TVerificacoesCadastro& c = CriaComPlano();
    // The first ten digits, 9172801112, match three rows. Cut at eight digits, 91728011 would also
    // take the row ending in 3 and bring 1400 into the list.
    EXPECT_EQ(c.RetornaFiltroVincReceita(QStringLiteral("917280111299"), QStringLiteral("FRG, FRC"),
                                         QStringLiteral("FRG")),
              QStringLiteral("1500, 1501, 1599"));
    // The same three rows have FRC null, null and blank, so nothing is joined and the answer is
    // empty, without separators.
    EXPECT_EQ(c.RetornaFiltroVincReceita(QStringLiteral("917280111299"), QStringLiteral("FRG, FRC"),
                                         QStringLiteral("FRC")),
              QString());
    // The call after this insert repeats the arguments of the one before it and gets another
    // answer: the link table is read on each call, not remembered by the object.
    Vinculos({{T("9.1.7.2.8.0.1.1.1.2"), T("2022"), T("MG"), T("N"), T("1000"), T("10000000"), T("1")}});
    // Ordered by source group: 1000 comes first and the blank ones after it.
    EXPECT_EQ(c.RetornaFiltroVincReceita(QStringLiteral("917280111299"), QStringLiteral("FRG, FRC"),
                                         QStringLiteral("FRC")),
              QStringLiteral("10000000, "));
}

TEST_F(Vinculo, SourceCheckedAgainstTheLink)
{
    VinculosMG();
    Cliente(QStringLiteral("MG"), QStringLiteral("2022"));
    TVerificacoesCadastro& c = CriaComPlano();
    const QString codre = QStringLiteral("1.1.1.2.50.0.1.00");
    // A source longer than the linked value passes by its beginning: 15010000 starts with the
    // linked group 1501.
    EXPECT_TRUE(c.ValidaVinculoReceitaFonte(codre, QStringLiteral("15010000"), QStringLiteral("FRG")));
    // 1600 is in the link table for this code, state and year, but only in the row with
    // FONTE_ORIGEM "S", which does not count as a link.
    EXPECT_FALSE(c.ValidaVinculoReceitaFonte(codre, QStringLiteral("1600"), QStringLiteral("FRG")));
    // An empty source or an empty column name means there is nothing to check, so even 1600,
    // refused just above, passes when no column is given.
    EXPECT_TRUE(c.ValidaVinculoReceitaFonte(codre, QString(), QStringLiteral("FRG")));
    EXPECT_TRUE(c.ValidaVinculoReceitaFonte(codre, QStringLiteral("1600"), QString()));
    // A revenue code without links: every source passes.
    EXPECT_TRUE(c.ValidaVinculoReceitaFonte(QStringLiteral("4.1.1.1"), QStringLiteral("1600"), QStringLiteral("FRG")));
    // One LIKE per linked value, joined by OR inside an outer pair of brackets. The leading AND
    // and the blanks at both ends let the text be appended to an existing WHERE clause; without
    // the outer brackets the OR would undo the caller's other conditions.
    EXPECT_EQ(c.MontaFiltroVinculoReceitaFonte(QStringLiteral("FRG"), codre, QStringLiteral("FRG")),
              QStringLiteral(" AND ((FRG LIKE '1500%') OR (FRG LIKE '1501%')) "));
    // No links gives no filter text, which agrees with the check above that lets every source pass
    // for this code.
    EXPECT_EQ(c.MontaFiltroVinculoReceitaFonte(QStringLiteral("FRG"), QStringLiteral("4.1.1.1"), QStringLiteral("FRG")),
              QString());
    EXPECT_FALSE(c.ConexaoPrincipal().Connected());
}

TEST_F(Vinculo, StatesWithoutTheLinkReadNothing)
{
    // The chart-of-accounts database of Cria() does not exist: any lookup would fail.
    Cliente(QStringLiteral("SP"), QStringLiteral("2022"));
    TVerificacoesCadastro& c = Cria();
    EXPECT_EQ(c.RetornaFiltroVincReceita(QStringLiteral("1112500100"), QStringLiteral("FRG"), QStringLiteral("FRG")),
              QString());
    // 1600 passes here because the state does not use the link, whereas the same source is refused
    // for MG.
    EXPECT_TRUE(c.ValidaVinculoReceitaFonte(QStringLiteral("1112500100"), QStringLiteral("1600"), QStringLiteral("FRG")));
    EXPECT_FALSE(c.UtilizaVinculoReceitaFonte());
}

TEST_F(Vinculo, ColumnsOutsideTheLinkTableAreRefused)
{
    VinculosMG();
    Cliente(QStringLiteral("MG"), QStringLiteral("2022"));
    TVerificacoesCadastro& c = CriaComPlano();
    const QString codre = QStringLiteral("1112500100");
    try {
        // Column names become part of the statement and cannot be bound as parameters, so each
        // name is compared with the known columns before any SQL is built. The message repeats the
        // refused text as it was given.
        c.RetornaFiltroVincReceita(codre, QStringLiteral("frg from TABRECEITA_FONTE --"), QStringLiteral("FRG"));
        FAIL() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A coluna \"frg from TABRECEITA_FONTE --\" não pode ser consultada na "
                                              "tabela de vínculos entre receita e fonte de recurso."));
    }
    EXPECT_THROW(c.RetornaFiltroVincReceita(codre, QStringLiteral("FRG"), QStringLiteral("1) or (1=1")), Exception);
    // A harmless-looking name is refused too: FONTE is not a column of the table, although
    // FONTE_ORIGEM is.
    EXPECT_THROW(c.ValidaVinculoReceitaFonte(codre, QStringLiteral("1500"), QStringLiteral("FONTE")), Exception);
    EXPECT_THROW(c.MontaFiltroVinculoReceitaFonte(QStringLiteral("X) OR (1=1"), codre, QStringLiteral("FRG")),
                 Exception);
    // A caller's column the link table lacks is still the database's error, after the clean-up.
    EXPECT_EQ(c.RetornaFiltroVincReceita(codre, QStringLiteral("FRG"), QStringLiteral("FRG")),
              QStringLiteral("1500, 1501"));
    // Both names are known columns, but the query selects only FRG, so FRC is missing from its
    // result. The connection must be closed on this path as well, which the next line checks.
    EXPECT_THROW(c.RetornaFiltroVincReceita(codre, QStringLiteral("FRG"), QStringLiteral("FRC")), Exception);
    EXPECT_FALSE(c.ConexaoPrincipal().Connected());
}

TEST_F(Vinculo, GoNarrowsByGroupAndCodeWithBoundValues)
{
    Vinculos({
        {T("1.1.1.2.50.0.1.00"), T("2023"), T("GO"), T("N"), T("100"), T("1001"), T("10")},
        {T("1.1.1.2.50.0.1.00"), T("2023"), T("GO"), T("N"), T("100"), T("1002"), T("11")},
        {T("1.1.1.2.50.0.1.00"), T("2023"), T("GO"), T("N"), T("200"), T("2001"), T("12")},
    });
    Cliente(QStringLiteral("GO"), QStringLiteral("2023"));
    TVerificacoesCadastro& c = CriaComPlano();
    // Seven digits are enough: a code shorter than eight is matched by the digits it has.
    const QString codre = QStringLiteral("1112500");
    // Each entry is COLUMN=value and the value is matched as a beginning: 1 keeps the two rows of
    // group 100 and drops group 200.
    const QStringList grupo = {QStringLiteral("FRG=1")};
    EXPECT_EQ(c.RetornaFiltroVincReceita(codre, QStringLiteral("FRG, FRC"), QStringLiteral("FRC"), &grupo),
              QStringLiteral("1001, 1002"));
    // Several entries must all hold: of 1001 and 1002, which pass the group, only 1002 passes the
    // second entry.
    const QStringList ambos = {QStringLiteral("FRG=1"), QStringLiteral("FRC=1002")};
    EXPECT_EQ(c.RetornaFiltroVincReceita(codre, QStringLiteral("FRC"), QStringLiteral("FRC"), &ambos),
              QStringLiteral("1002"));
    // A quote in a value is a value, not SQL.
    const QStringList aspas = {QStringLiteral("FRG=1' OR '1'='1")};
    // The whole text after the first equals sign is compared with FRG, and no group begins with
    // it, so the list is empty.
    EXPECT_EQ(c.RetornaFiltroVincReceita(codre, QStringLiteral("FRC"), QStringLiteral("FRC"), &aspas), QString());
    // GO's link groups are never checked.
    EXPECT_TRUE(c.ValidaVinculoReceitaFonte(codre, QStringLiteral("99"), QStringLiteral(" vingrupo ")));
    // The three rows have link groups 10, 11 and 12, yet no filter is made, just as 99 passes the
    // check above. The name was accepted there with blanks and in lower case.
    EXPECT_EQ(c.MontaFiltroVinculoReceitaFonte(QStringLiteral("VINGRUPO"), codre, QStringLiteral("VINGRUPO")),
              QString());
    EXPECT_TRUE(c.UtilizaVinculoReceitaFonte());
}

TEST_F(Vinculo, SpecialEntityFromTheSetting)
{
    VinculosMG();
    // The client row's tax number (see Cliente).
    TIniFile(inst->PastaPrograma() + QStringLiteral("GAVRO.INI"))
        .WriteString(QStringLiteral("PCASP"), QStringLiteral("CNPJ_FONTE_ENTIDADE"),
                     QStringLiteral("11.222.333/0001-01"));
    // Gives 2017 a link of its own, since VinculosMG has rows only for 2021 and 2022. The empty
    // answer below therefore comes from the special entity and not from a lack of rows.
    Vinculos({{T("1.1.1.2.50.0.1.00"), T("2017"), T("MG"), T("N"), T("1500"), T("15000000"), T("1")}});
    Cliente(QStringLiteral("MG"), QStringLiteral("2017"));
    TVerificacoesCadastro& c = CriaComPlano();
    EXPECT_TRUE(c.Verifica_EntidadeEspecial());
    EXPECT_FALSE(c.UtilizaVinculoReceitaFonte());
    EXPECT_EQ(c.RetornaFiltroVincReceita(QStringLiteral("1112500100"), QStringLiteral("FRG"), QStringLiteral("FRG")),
              QString());
}

TEST_F(Vinculo, NoSettingNoSpecialEntity)
{
    Cliente(QStringLiteral("MG"), QStringLiteral("2017"));
    TVerificacoesCadastro& c = Cria();
    EXPECT_FALSE(c.Verifica_EntidadeEspecial());
    // Same state and year as the test before, now without the setting: the link is in use again,
    // so the setting alone made the difference.
    EXPECT_TRUE(c.UtilizaVinculoReceitaFonte());
}

TEST_F(Vinculo, MappingsThroughTheClass)
{
    Cliente(QStringLiteral("MG"), QStringLiteral("2022"));
    TVerificacoesCadastro& c = Cria();
    // Cria() has no chart-of-accounts database behind it, so these mappings must answer without
    // it.
    EXPECT_EQ(c.RetornaFoniduso_SICOMMG(QStringLiteral("51")), QStringLiteral("1"));
    EXPECT_EQ(c.RetornaFongrupo_SICOMMG(QStringLiteral("55")), QStringLiteral("12"));
}

TEST_F(Vinculo, NationalSourceOf2019)
{
    Executa({QStringLiteral("INSERT INTO FONTE_STN (FONTE_STN, DESCRICAO, DB) VALUES ('1.500.0000', 'A', 2)"),
             QStringLiteral("INSERT INTO FONTE_STN (FONTE_STN, DESCRICAO, DB) VALUES ('1.501.0000', 'B', 3)")});
    // The third argument is the number of the client base, which Cria(2) then selects; the second
    // row makes this a database of several client bases, with a source of its own under number 3.
    Cliente(QStringLiteral("SP"), QStringLiteral("2019"), 2, 1);
    Cliente(QStringLiteral("SP"), QStringLiteral("2019"), 3, 2);
    TVerificacoesCadastro& c = Cria(2);
    // The short code finds the stored full code that begins with it.
    EXPECT_EQ(c.RETORNA_FONTE_STN(QStringLiteral("1.500")), QStringLiteral("1.500.0000"));
    // Only the client base's own rows.
    EXPECT_EQ(c.RETORNA_FONTE_STN(QStringLiteral("1.501")), QString());
    // In 2019 an unknown code gives an empty answer, not the code itself.
    EXPECT_EQ(c.RETORNA_FONTE_STN(QStringLiteral("1.999")), QString());
    EXPECT_EQ(c.RETORNA_FONTE_STN(QString()), QString());
    // Blanks alone come back as they are, unlike an unknown code.
    EXPECT_EQ(c.RETORNA_FONTE_STN(QStringLiteral("  ")), QStringLiteral("  "));
}

TEST_F(Vinculo, NationalSourceOtherYearsComeBackUnchanged)
{
    Cliente(QStringLiteral("SP"), QStringLiteral("2020"));
    TVerificacoesCadastro& c = Cria();
    // No FONTE_STN row exists here, so a lookup would have answered with an empty text; getting
    // the code back shows that none took place.
    EXPECT_EQ(c.RETORNA_FONTE_STN(QStringLiteral("1.500")), QStringLiteral("1.500"));
}

} // namespace VinculoReceitaFonteTest_

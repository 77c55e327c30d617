// The frame of the funding-source seed on an embedded database: the list
// reader, the six row writers through the runner's steps, the probes, the
// clean-up, the guards and the routine's own failure text.
#include "checks/tests/FixturaFontes.h"

namespace AtualizaFontesTest_ {

using Fontes = FixturaFontes_::Fontes;

TEST(ListasFontes, ReadsRowsNullsAndYearBounds)
{
    const TListaFontes l = TListaFontes::DeTexto(
        QStringLiteral("X/FONGRUPO.jsonl"),
        QByteArray("[\"500\", \"\", \"Recursos  n\\u00e3o vinculados \"]\n\n[\"503\", \"\", null, {\"desde\": 2025}]\n"
                   "[\"10\", \"1\", \"Dez\", {\"ate\": 2024}]\n"));
    ASSERT_EQ(l.linhas.size(), 3u);
    EXPECT_EQ(l.linhas[0].Texto(2), QStringLiteral("Recursos  não vinculados "));
    // An empty text is a known value, while null is an unknown one. Texto() returns an empty
    // string for both, so only Valor() can tell them apart.
    EXPECT_TRUE(l.linhas[0].Valor(1).has_value());
    EXPECT_FALSE(l.linhas[1].Valor(2).has_value());
    // Both bounds are inclusive. 2024 keeps the row without bounds and the one with "ate" 2024;
    // 2025 keeps the row without bounds and the one with "desde" 2025. The counts are equal, so
    // the code of the second row is checked as well.
    EXPECT_EQ(l.DoAno(2024).linhas.size(), 2u);
    EXPECT_EQ(l.DoAno(2025).linhas.size(), 2u);
    EXPECT_EQ(l.DoAno(2025).linhas[1].Texto(0), QStringLiteral("503"));
}

TEST(ListasFontes, AFaultyRowNamesItsListAndLine)
{
    const char* ruins[] = {"[\"1\", \"a\"]\n[\"2\", 3]\n", "[\"1\", \"a\"]\n{\"x\": 1}\n", "[\"1\", \"a\"]\n[\"2\"\n",
                           "[\"1\", \"a\"]\n[\"2\", \"b\", {\"depois\": 1}]\n"};
    for (const char* r : ruins) {
        try {
            TListaFontes::DeTexto(QStringLiteral("X/FONRO.jsonl"), QByteArray(r));
            // Reached only when the faulty list was accepted. ADD_FAILURE records the failure and
            // the loop goes on to the next text.
            ADD_FAILURE() << r;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Lista X/FONRO.jsonl, linha 2: "))) << qPrintable(e.Message());
        }
    }
}

// The twins come after the whole base list, not beside their originals. Of the two rows only
// 1001000000 starts with '1', so the result has three rows and the twin 2001000000 stands at index
// 2; 0000 is not doubled.
TEST(ListasFontes, TwinsTakeTheOtherFirstDigitAndTheSuffix)
{
    TListaFontes l;
    l.Linha({QStringLiteral("1001000000"), QStringLiteral("Recursos Ordinários")}).Linha({QStringLiteral("0000"), QStringLiteral("Zero")});
    const TListaFontes g = l.ComGemeas(QLatin1Char('1'), QLatin1Char('2'), QStringLiteral("-Exerc.Ant."));
    ASSERT_EQ(g.linhas.size(), 3u);
    EXPECT_EQ(g.linhas[2].Texto(0), QStringLiteral("2001000000"));
    EXPECT_EQ(g.linhas[2].Texto(1), QStringLiteral("Recursos Ordinários-Exerc.Ant."));
}

// The same steps run twice over a base that already has some of the codes. The second pass must
// find what the first one wrote, or the row counts would double.
TEST_F(Fontes, WritersInsertThenUpdateWithoutDoubles)
{
    TVerificacoesCadastro& v = Inicia("XX", "2023");
    // The FONRO code '0' is stored in a shorter form than the list's "0000". The two must meet as
    // numbers, and the row then takes the list's spelling.
    Executa({QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO, DB) VALUES ('0', 'velha', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, FONTIPO, DB) VALUES ('500', 'velha', '1', 1)"),
             // Another client base's row is neither found nor touched.
             QStringLiteral("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, DB) VALUES ('0001', 'outra', 2)")});
    TExecutorFontes x(v);
    for (int vez = 0; vez < 2; ++vez) {
        x.Transacao([&] {
            x.Tabela(TTabelaFonte::FONINDUSO, Lista("T/I", "[\"1\", \"Um\"]\n[\"15\", \"Quinze\"]"));
            // The blank type of 500 is stored as null, replacing the old '1'. An empty parameter
            // therefore clears the column; it does not leave it as it was.
            x.Tabela(TTabelaFonte::FONGRUPO, Lista("T/G", "[\"500\", \"  \", \"Quinhentos\"]\n[\"001\", \"91\", \"Um\"]"));
            // The list has 0001 twice: the second row updates what the first one inserted, so the
            // last one wins.
            x.Tabela(TTabelaFonte::FONCODIGO,
                     Lista("T/C", "[\"0000\", \"P\", \"Zero\", \"S\"]\n[\"0001\", \"S\", \"Um\", \"\"]\n"
                                  "[\"0001\", \"S\", \"Um de novo\", \"N\"]"));
            // 2500000000 and 2899000002 are above 2147483647, the limit of a signed 32-bit
            // integer, so the writer must handle these codes in a wider type.
            x.Tabela(TTabelaFonte::FONRO, Lista("T/R", "[\"0000\", \"Zero\"]\n[\"1500000000\", \"Um\"]\n"
                                                       "[\"2500000000\", \"Dois\"]\n[\"2899000002\", \"Alto\"]"));
        });
    }
    EXPECT_EQ(Linhas("FONINDUSO || '|' || DESCRICAO || '|' || DB", "FONINDUSO ORDER BY FONINDUSO"),
              QStringLiteral("1|Um|1;15|Quinze|1"));
    EXPECT_EQ(Linhas("FONGRUPO || '|' || FONGRUPODESC || '|' || COALESCE(FONTIPO, '<null>')", "FONGRUPO ORDER BY 1"),
              QStringLiteral("001|Um|91;500|Quinhentos|<null>"));
    // COALESCE is needed because in SQL a null operand makes the whole concatenation null, which
    // would hide the row's other values.
    EXPECT_EQ(Linhas("FONCODIGO || '|' || COALESCE(TIPO, '<null>') || '|' || FONCODIGODESC || '|' || "
                     "COALESCE(VINCULADO, '<null>') || '|' || DB",
                     "FONCODIGO ORDER BY DB, 1"),
              QStringLiteral("0000|P|Zero|S|1;0001|S|Um de novo|N|1;0001|<null>|outra|<null>|2"));
    EXPECT_EQ(Linhas("FONRO || '|' || DESCRICAO", "FONRO ORDER BY CAST(FONRO AS BIGINT)"),
              QStringLiteral("0000|Zero;1500000000|Um;2500000000|Dois;2899000002|Alto"));
    // Keys from the tables' generators, never negative.
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM FONRO WHERE PK_FONRO < 0"), QStringLiteral("0"));
    // The table has four rows but only three keys above zero: the row seeded without PK_FONRO was
    // updated in place, so it took no key from the generator.
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM FONRO WHERE PK_FONRO > 0"), QStringLiteral("3"));
    EXPECT_EQ(v.Erros(), QString());
}

// Codes are padded to three digits before they are looked up, so "1" and "001" are one group and
// the later name stays. An empty code becomes 000 and "60" becomes 060; an empty code name or
// detail takes the group's name.
TEST_F(Fontes, GroupWriterWritesTheGroupAndItsCode)
{
    TVerificacoesCadastro& v = Inicia("XX", "2023");
    TExecutorFontes x(v);
    x.Transacao([&] {
        x.Tabela(TTabelaFonte::VINGRUPO,
                 Lista("T/V", "[\"1\", \"Primeiro\", \"\", \"\", \"\"]\n[\"001\", \"Ordinários\", \"\", \"\", \"\"]\n"
                              "[\"410\", \"Executivo\", \"\", \"\", \"\"]\n[\"410\", \"Legislativo\", \"\", \"\", \"\"]\n"
                              "[\"116\", \"Fundeb\", \"Destinação 60%\", \"60\", \"Detalhe\"]"));
        // This step needs the groups written above, since each code is linked to its group's key.
        // For the existing 410/000 it changes the name and keeps the detail and PADRAO; the new
        // 410/131 gets neither of those two.
        x.Tabela(TTabelaFonte::VINCODIGO, Lista("T/VC", "[\"410\", \"131\", \"Executivo 131\"]\n[\"410\", \"000\", \"Novo nome\"]"));
    });
    EXPECT_EQ(Linhas("VINGRUPO || '|' || VINGRUPONOME", "VINGRUPO ORDER BY 1"),
              QStringLiteral("001|Ordinários;116|Fundeb;410|Legislativo"));
    // The LEFT JOIN keeps a code whose group is missing in the result, and the comparison with a
    // null key then yields 'no'.
    EXPECT_EQ(Linhas("VC.VINGRUPO || '|' || VC.VINCODIGO || '|' || VC.VINCODIGONOME || '|' || COALESCE(VC.DETALHAMENTO, '<null>') "
                     "|| '|' || COALESCE(VC.PADRAO, '<null>') || '|' || IIF(VC.FK_VINGRUPO = G.PK_VINGRUPO, 'fk', 'no') || '|' || VC.DB",
                     "VINCODIGO VC LEFT JOIN VINGRUPO G ON G.VINGRUPO = VC.VINGRUPO ORDER BY VC.VINGRUPO, VC.VINCODIGO"),
              QStringLiteral("001|000|Ordinários|Ordinários|S|fk|1;116|060|Destinação 60%|Detalhe|S|fk|1;"
                             "410|000|Novo nome|Legislativo|S|fk|1;410|131|Executivo 131|<null>|<null>|fk|1"));
    EXPECT_EQ(v.Erros(), QString());
}

// A null text protects only the text: 501 keeps its description, yet its type is still updated
// from '1' to null. 502 and 900 are not in the base, so they are not inserted.
TEST_F(Fontes, RowsWithoutTextOnlyUpdateAndAreTold)
{
    TVerificacoesCadastro& v = Inicia("XX", "2023");
    Executa({QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, FONTIPO, DB) VALUES ('501', 'Publicada', '1', 1)")});
    TExecutorFontes x(v);
    x.Transacao([&] {
        x.Tabela(TTabelaFonte::FONGRUPO, Lista("T/G", "[\"501\", \"\", null]\n[\"502\", \"\", null]\n[\"503\", \"\", \"Tres\"]"));
        x.Tabela(TTabelaFonte::VINGRUPO, Lista("T/V", "[\"900\", null, \"\", \"\", \"\"]"));
    });
    EXPECT_EQ(Linhas("FONGRUPO || '|' || FONGRUPODESC || '|' || COALESCE(FONTIPO, '<null>')", "FONGRUPO ORDER BY 1"),
              QStringLiteral("501|Publicada|<null>;503|Tres|<null>"));
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM VINGRUPO"), QStringLiteral("0"));
    // Only the codes left out are named. 501 also came without a text but is in the base, so it
    // does not appear.
    EXPECT_EQ(x.TextoSemTexto(), QStringLiteral("Fontes sem descrição, não gravadas: T/G: 502; T/V: 900"));
}

// A refused row does not raise out of Tabela(): the transaction goes on and the row after it is
// written.
TEST_F(Fontes, ARefusedRowIsMissingAndToldAndTheNextOneIsWritten)
{
    TVerificacoesCadastro& v = Inicia("XX", "2023");
    TExecutorFontes x(v);
    x.Transacao([&] {
        // Too long for the column; then a code that is not a number.
        x.Tabela(TTabelaFonte::FONINDUSO, Lista("T/I", "[\"12345678901\", \"Longo\"]\n[\"2\", \"Dois\"]"));
        x.Tabela(TTabelaFonte::FONRO, Lista("T/R", "[\"12A\", \"Nada\"]\n[\"7\", \"Sete\"]"));
    });
    EXPECT_EQ(Linhas("FONINDUSO", "FONINDUSO ORDER BY 1"), QStringLiteral("2"));
    EXPECT_EQ(Linhas("FONRO", "FONRO ORDER BY 1"), QStringLiteral("7"));
    // The text is the latest error alone. The refusal of the long code came earlier in the same
    // transaction and has been replaced.
    EXPECT_EQ(v.Erros(), QStringLiteral("Erro :'12A' não é um número inteiro válido"));
    // The long code again, by itself, to show that its refusal is also told. Only the start of the
    // message is compared, and the second check proves that the older text is gone.
    x.Transacao([&] { x.Tabela(TTabelaFonte::FONINDUSO, Lista("T/I", "[\"12345678901\", \"Longo\"]")); });
    EXPECT_TRUE(v.Erros().startsWith(QStringLiteral("Erro :"))) << qPrintable(v.Erros());
    EXPECT_NE(v.Erros(), QStringLiteral("Erro :'12A' não é um número inteiro válido"));
}

// The last argument of Inicia is the base's number, here 3. Code 605 belongs to base 2, so the
// probes must treat it as absent.
TEST_F(Fontes, ProbesCountsAndTheDbCondition)
{
    TVerificacoesCadastro& v = Inicia("XX", "2023", 3);
    Executa({QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, DB) VALUES ('605', 2)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, DB) VALUES ('606', 3)")});
    TExecutorFontes x(v);
    EXPECT_EQ(x.FiltroDB(QStringLiteral("AND")), QStringLiteral("  AND DB = 3 "));
    EXPECT_TRUE(x.Vazio(QStringLiteral("select fongrupo from fongrupo where fongrupo = '605' ")));
    EXPECT_FALSE(x.Vazio(QStringLiteral("select fongrupo from fongrupo where fongrupo = '606' ")));
    // Both codes meet the written condition, but the added DB condition leaves only 606, so the
    // count is 1 and not 2.
    EXPECT_EQ(x.Conta(QStringLiteral("SELECT CAST(COUNT(FONGRUPO) AS INTEGER) Q FROM FONGRUPO WHERE FONGRUPO >= '600' ")), 1);
    // Several codes: one missing is enough; another base's code is missing here.
    const std::pair<QStringList, bool> varios[] = {
        {{QStringLiteral("606")}, false},
        {{QStringLiteral("606"), QStringLiteral("606")}, false},
        {{QStringLiteral("606"), QStringLiteral("605")}, true},
        {{QStringLiteral("607"), QStringLiteral("606")}, true},
        {{QStringLiteral("6'06")}, true},
        {{}, false},
    };
    // A code given twice must not count as two, or {606, 606} would seem to lack one. A quote
    // inside a code must not break the statement, and an empty list lacks nothing.
    for (const auto& [codigos, falta] : varios)
        EXPECT_EQ(x.FaltaAlgum(TTabelaFonte::FONGRUPO, codigos), falta) << qPrintable(codigos.join(QLatin1Char(' ')));
    EXPECT_EQ(x.Ano(), 2023);
    EXPECT_EQ(x.UF(), QStringLiteral("XX"));
}

// Only 501 may go: 500 is named by a DESDIS row, and 502 belongs to base 2 although nothing uses
// it.
TEST_F(Fontes, CleanUpKeepsCodesInUseAndOtherBases)
{
    TVerificacoesCadastro& v = Inicia("XX", "2023");
    Executa({QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, DB) VALUES ('500', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, DB) VALUES ('501', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, DB) VALUES ('502', 2)"),
             QStringLiteral("INSERT INTO DESDIS (FICHA, FONGRUPO) VALUES (1, '500')")});
    TExecutorFontes x(v);
    x.Transacao([&] { EXPECT_EQ(x.ApagaSemUso(TTabelaFonte::FONGRUPO), 1); });
    EXPECT_EQ(Linhas("FONGRUPO", "FONGRUPO ORDER BY 1"), QStringLiteral("500;502"));
}

// The failing statement is the same in both halves; what differs is how far the undoing reaches.
// Without a guard the whole transaction is lost and the exception reaches the caller.
TEST_F(Fontes, AFailedBlockIsUndoneAndAGuardedOneIsToldAndPassed)
{
    TVerificacoesCadastro& v = Inicia("XX", "2023");
    TExecutorFontes x(v);
    EXPECT_THROW(x.Transacao([&] {
        x.Tabela(TTabelaFonte::FONINDUSO, Lista("T/I", "[\"1\", \"Um\"]"));
        x.Executa(QStringLiteral("DELETE FROM TABELA_QUE_NAO_HA"));
    }),
                 std::exception);
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM FONINDUSO"), QStringLiteral("0"));
    // With the guard only its own block is undone: code 1 is gone, while code 2, written after the
    // guard in the same transaction, is committed.
    x.Transacao([&] {
        x.ComGuarda(QStringLiteral("Erro ao atualizar as fontes: "), [&] {
            x.Tabela(TTabelaFonte::FONINDUSO, Lista("T/I", "[\"1\", \"Um\"]"));
            x.Executa(QStringLiteral("DELETE FROM TABELA_QUE_NAO_HA"));
        });
        x.Tabela(TTabelaFonte::FONINDUSO, Lista("T/I", "[\"2\", \"Dois\"]"));
    });
    EXPECT_EQ(Linhas("FONINDUSO", "FONINDUSO ORDER BY 1"), QStringLiteral("2"));
    EXPECT_TRUE(v.Erros().startsWith(QStringLiteral("Erro ao atualizar as fontes: "))) << qPrintable(v.Erros());
    // One dialog for two failures: the unguarded one above raised without showing anything.
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].type, mtError);
    EXPECT_EQ(dialogos.Calls()[0].text, v.Erros());
}

// The refused "12A" plants an error first, so that the empty text after the routine proves it was
// cleared rather than never set.
TEST_F(Fontes, AStateWithoutABlockGetsOnlyTheFrameAndAClearedError)
{
    TVerificacoesCadastro& v = Inicia("XX", "2023");
    // An error of an earlier run is not handed back.
    TExecutorFontes x(v);
    x.Transacao([&] { x.Tabela(TTabelaFonte::FONRO, Lista("T/R", "[\"12A\", \"Nada\"]")); });
    ASSERT_FALSE(v.Erros().isEmpty());
    v.ATUALIZA_FONTES();
    EXPECT_EQ(ErrosDasFontes(v), QString());
    EXPECT_TRUE(dialogos.Calls().empty());
    for (const char* t : {"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO"})
        EXPECT_EQ(Texto(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(t))), QStringLiteral("0")) << t;
    // One summary row in the audit log.
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'FONTES' AND ACAO = 'EXECUTOU' AND DB = 1"),
              QStringLiteral("1"));
    // This pins both the states that have a block and their order, so adding a state's block to
    // the table means changing this text too.
    EXPECT_EQ(TVerificacoesCadastro::UFsAtualizaFontes().join(QLatin1Char(',')),
              QStringLiteral("CE,RN,RR,PB,PI,TO,SE,BA,AL,SP,PA,PE,MG,RO,RS,GO,MA,MT,MS,AM"));
}

// Here the failure is outside a guard of the block, so the routine itself catches it: nothing is
// thrown to the caller, and the text is both shown and kept.
TEST_F(Fontes, AFailureOfAStateBlockEndsTheRunToldAndUndone)
{
    TVerificacoesCadastro& v = Inicia("CE", "2019");
    // The block's last probe cannot run: what the block wrote before is undone.
    Executa({QStringLiteral("DROP TABLE FONRO")});
    v.ATUALIZA_FONTES();
    EXPECT_TRUE(v.Erros().startsWith(QStringLiteral("Atualizando Fontes \rErro: "))) << qPrintable(v.Erros());
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].type, mtError);
    EXPECT_EQ(dialogos.Calls()[0].text, v.Erros());
    for (const char* t : {"FONINDUSO", "VINGRUPO", "VINCODIGO"})
        EXPECT_EQ(Texto(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(t))), QStringLiteral("0")) << t;
}

// With -1 the filter is empty, so statements reach the whole table, but the writer still stores -1
// in DB. The probe finds the row because it adds no condition either.
TEST_F(Fontes, WithoutADatabaseNumberNoConditionIsAdded)
{
    TVerificacoesCadastro& v = Inicia("XX", "2023", -1);
    TExecutorFontes x(v);
    EXPECT_EQ(x.FiltroDB(QStringLiteral("AND")), QString());
    x.Transacao([&] { x.Tabela(TTabelaFonte::FONINDUSO, Lista("T/I", "[\"1\", \"Um\"]")); });
    EXPECT_EQ(Linhas(QStringLiteral("FONINDUSO || '|' || DB"), QStringLiteral("FONINDUSO")), QStringLiteral("1|-1"));
    EXPECT_FALSE(x.Vazio(QStringLiteral("SELECT * FROM FONINDUSO WHERE FONINDUSO = '1' ")));
}

// The lists are taken from the resources by name, so a new list is checked without a change here.
TEST(ListasFontes, EveryListReadsAndEveryTextFitsTheDatabase)
{
    const QStringList nomes = TListaFontes::Recursos();
    // Without this check the loop would pass with nothing tested if the resources were not built
    // into the program.
    ASSERT_FALSE(nomes.isEmpty());
    for (const QString& n : nomes) {
        const TListaFontes l = TListaFontes::DoRecurso(n);
        EXPECT_FALSE(l.linhas.empty()) << qPrintable(n);
        // Unknown texts (null) have no characters to check and are skipped.
        for (const TLinhaFonte& r : l.linhas)
            for (const std::optional<QString>& s : r.valores)
                if (s)
                    for (QChar c : *s) {
                        // CP1252: Latin-1 without the C1 controls, plus the 27 extras.
                        const char16_t u = c.unicode();
                        // Tabs, line breaks and U+007F fail along with the C1 controls. An en dash
                        // (U+2013) passes, while a minus sign (U+2212) does not. A character
                        // outside the basic plane arrives as two surrogates, and both fail.
                        const bool ok = (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u <= 0xff)
                                        || QStringView(u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ").contains(c);
                        EXPECT_TRUE(ok) << qPrintable(n) << " U+" << std::hex << int(u);
                    }
    }
}

} // namespace AtualizaFontesTest_

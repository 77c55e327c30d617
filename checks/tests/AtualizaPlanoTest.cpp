// Whether the court chart of the year's database must be updated: each
// state's and the standard chart's probes on small charts, their year
// breaks, exact codes against prefixes, and the states and years without a
// probe of their own.
#include "checks/tests/FixturaVerificacoes.h"

#include "platform/base/Exception.h"

#include <vector>

namespace AtualizaPlanoTest_ {

// One account: code, type and further columns as "COLUMN=value;...".
struct Conta {
    // Goes into BALCO as it stands. Its length matters: several cases differ just by a digit more
    // or less, to tell an exact code from a prefix.
    const char* balco;
    // "A" or "S" in these cases. A code of the right digits but the other type often turns the
    // answer round.
    const char* tipo;
    // Left empty, the INSERT names just BALCO and TIPO.
    const char* outras = "";
};

// One row of a table-driven test: the client's state and exercise, the chart flag, the chart's
// accounts and the answer expected from them.
struct Caso {
    const char* uf;
    // The exercise as text, since it is written to CADCLI.MEXER as text.
    const char* mexer;
    // Handed to CriaComPlano. True asks for the standard chart's probes instead of the state's: SC
    // 2021 with no accounts answers true with it and false without.
    bool plano;
    // Empty braces do not mean an empty table here: Confere still adds the synthetic account "9",
    // so such a case tests a missing account, not a missing chart.
    std::vector<Conta> contas;
    bool esperado;
};

class AtualizaPlano : public FixturaVerificacoes_::Base {
protected:
    // The base fixture has to be up before the client row is written. Verifica later rewrites that
    // one row with an UPDATE, so without a row here it would change nothing.
    void SetUp() override
    {
        Base::SetUp();
        Cliente(QStringLiteral("SC"), QStringLiteral("2026"));
    }
    // The chart of the case alone; every case's chart also holds a synthetic
    // account that no probe looks for.
    void Plano(const std::vector<Conta>& contas, bool comBase = true)
    {
        // The cases of one test share a database, so the accounts of the case before must go
        // first.
        QStringList sql = {QStringLiteral("DELETE FROM CONPLA_TCE")};
        std::vector<Conta> todas = contas;
        // Without the synthetic account a case with no accounts would leave the table empty, and
        // an empty chart answers true whatever the state, hiding the probe under test.
        if (comBase)
            todas.push_back({"9", "S", "N2=1"});
        for (const Conta& c : todas) {
            QStringList colunas = {QStringLiteral("BALCO"), QStringLiteral("TIPO")};
            QStringList valores = {QStringLiteral("'%1'").arg(QString::fromLatin1(c.balco)),
                                   QStringLiteral("'%1'").arg(QString::fromLatin1(c.tipo))};
            // "USUARIO=U;D_C=C" becomes two more columns with the values 'U' and 'C'. Skipping
            // empty parts lets the default "" add no column; otherwise it would add a nameless one
            // and break the INSERT. The text is read as UTF-8 because some ESPECIFIC values hold
            // accented letters.
            for (const QString& par : QString::fromUtf8(c.outras).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                colunas << par.section(QLatin1Char('='), 0, 0);
                // Takes all that follows the first equals sign, blanks included, so "FILTRO_TCE= "
                // stores a single space. A value may hold another equals sign but no semicolon.
                const QString v = par.section(QLatin1Char('='), 1);
                // The bare word NULL goes in unquoted and becomes an SQL null. Other values are
                // quoted but not escaped, so a test value must not contain an apostrophe.
                valores << (v == u"NULL" ? v : QStringLiteral("'%1'").arg(v));
            }
            sql << QStringLiteral("INSERT INTO CONPLA_TCE (%1) VALUES (%2)")
                       .arg(colunas.join(QLatin1Char(',')), valores.join(QLatin1Char(',')));
        }
        Executa(sql);
    }
    bool Verifica(const char* uf, const char* mexer, bool plano)
    {
        // There is no WHERE: the fixture keeps one client row, and this turns it into the case's
        // client. It must run before the object is made below, so that the check works on this
        // state and year.
        inst->Executa(inst->Ano(), QStringLiteral("UPDATE CADCLI SET EST = :EST, MEXER = :MEXER"),
                      {Variant(QString::fromLatin1(uf)), Variant(QString::fromLatin1(mexer))});
        return CriaComPlano(-1, plano).VERIFICA_SE_ATUALIZA_PLANO();
    }
    // Rebuilds the chart, then the client row, for each case in turn, so cases do not depend on
    // their order.
    void Confere(const std::vector<Caso>& casos)
    {
        for (std::size_t i = 0; i < casos.size(); ++i) {
            const Caso& c = casos[i];
            // All cases fail at the same source line, so the trace gives the position in the list,
            // counted from 0, and the inputs, as in "caso 3: SC 2023 plano=0".
            SCOPED_TRACE(QStringLiteral("caso %1: %2 %3 plano=%4").arg(i).arg(c.uf, c.mexer).arg(c.plano).toStdString());
            Plano(c.contas);
            // EXPECT and not ASSERT: a failing case leaves the rest of the table to run.
            EXPECT_EQ(Verifica(c.uf, c.mexer, c.plano), c.esperado);
        }
    }
};

// For accounts that have a user but no identifier. With the user set, an analytic account under 23
// no longer triggers the general probe, so a state's own probe can be seen alone.
const char* U = "USUARIO=U";

TEST_F(AtualizaPlano, EmptyChartAlwaysNeedsTheUpdate)
{
    // Once is enough: the loop below changes just the client row, so the table stays empty. SC
    // 2026 shows the difference, true here and false in the next test, where the synthetic account
    // is present.
    Plano({}, false);
    for (const char* uf : {"SC", "RS", "MG", "PR"})
        for (const char* ano : {"2012", "2017", "2026"}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(uf), QString::fromLatin1(ano)).toStdString());
            EXPECT_TRUE(Verifica(uf, ano, false));
        }
    EXPECT_TRUE(Verifica("SC", "2026", true));
}

// The years pin both ends of the range: 2013 and 2023 answer true, 2012 and 2024 false. From the
// 2020 case that answers true, the others change one thing at a time: type S, an identifier, a
// user, or a code outside 23. Each of these alone makes the answer false.
TEST_F(AtualizaPlano, AnalyticAccountsOf23WithoutUserOrIdentifier)
{
    Confere({
        {"SC", "2026", false, {}, false},
        {"SC", "2020", false, {{"2311", "A"}}, true},
        {"SC", "2013", false, {{"2311", "A"}}, true},
        {"SC", "2023", false, {{"2311", "A"}}, true},
        {"SC", "2012", false, {{"2311", "A"}}, false},
        {"SC", "2024", false, {{"2311", "A"}}, false},
        {"SC", "2020", false, {{"2311", "S"}}, false},
        {"SC", "2020", false, {{"2311", "A", "IDENTIFICADOR_SUP_FINAN=P"}}, false},
        {"SC", "2020", false, {{"2311", "A", U}}, false},
        {"SC", "2020", false, {{"1311", "A"}}, false},
    });
}

// Probes work both ways. GO 2023 answers true when 499920001 is found as analytic, while SP 2023
// and TO 2022 answer true when an account is missing. A blank FILTRO_TCE counts as none in TO. The
// AL accounts and the RO ones under 2371 carry a user, which keeps the general probe for 23 from
// answering in their place.
TEST_F(AtualizaPlano, OneBranchPerState)
{
    Confere({
        {"GO", "2023", false, {{"499920001", "A"}}, true},
        {"GO", "2023", false, {{"499920001", "S"}}, false},
        {"GO", "2022", false, {{"499920001", "A"}}, false},
        {"AL", "2022", false, {{"2311", "A", "USUARIO=U;IDENTIFICADOR_SUP_FINAN=P"}}, false},
        {"AL", "2022", false, {{"2311", "A", "USUARIO=U;IDENTIFICADOR_SUP_FINAN=F"}}, true},
        {"AL", "2022", false, {{"2311", "A", U}}, true},
        {"AL", "2021", false, {{"2311", "A", U}}, false},
        {"PA", "2022", false, {{"21881010200001", "A"}}, true},
        {"PA", "2022", false, {{"2188101020", "A"}}, false},
        {"RN", "2022", false, {{"352450001", "A"}}, true},
        {"SP", "2022", false, {{"352450001", "A"}}, true},
        {"RJ", "2022", false, {{"352450001", "S"}}, false},
        {"MG", "2022", false, {{"352450001", "A"}}, false},
        {"SP", "2023", false, {}, true},
        {"AP", "2023", false, {{"1135108010", "A", "IDENTIFICADOR_SUP_FINAN=F"}}, false},
        {"AP", "2023", false, {{"1135108010", "A", "IDENTIFICADOR_SUP_FINAN=P"}}, true},
        {"TO", "2022", false, {}, true},
        {"TO", "2022", false, {{"72110", "S", "FILTRO_TCE=X"}}, false},
        {"TO", "2022", false, {{"72110", "S", "FILTRO_TCE= "}}, true},
        {"RO", "2021", false, {{"1131101990000001", "A", "ESPECIFIC=6"}}, true},
        {"RO", "2021", false, {{"1131101990000001", "A", "ESPECIFIC=7"}}, false},
        {"RO", "2020", false, {{"2371101001", "A", "USUARIO=U;D_C=D"}}, true},
        {"RO", "2020", false, {{"2371101001", "A", "USUARIO=U;D_C=C"}}, false},
        {"RO", "2019", false, {{"2371101001", "A", "USUARIO=U;D_C=X"}}, false},
        {"RO", "2019", false, {}, true},
        {"RO", "2016", false, {{"452230100000000", "A", "D_C=C"}}, false},
        {"RO", "2018", false, {{"4522301000000001", "A", "D_C=C"}}, true},
        {"RO", "2015", false, {}, false},
    });
}

// The state stays SC throughout, so the differences come from the flag, the year and the accounts.
// For 2019 both accounts must be right: 12375011 as S, or 8123111011 without DETALHA_ABERTURA=S,
// is enough to answer true. For 2018 an account under 23 with a user asks for the update just with
// identifier F, not with P, X or none.
TEST_F(AtualizaPlano, StandardChartWhateverTheState)
{
    Confere({
        {"SC", "2021", true, {}, true},
        {"SC", "2021", true, {{"41121990", "A", "D_C=C"}}, false},
        {"SC", "2021", false, {}, false},
        {"SC", "2020", true, {{"1141116031", "A", "IDENTIFICADOR_SUP_FINAN=F"}}, false},
        {"SC", "2020", true, {{"1141116031", "A", "IDENTIFICADOR_SUP_FINAN=P"}}, true},
        {"SC", "2019", true, {{"8123111011", "A", "DETALHA_ABERTURA=S"}, {"12375011", "A"}}, false},
        {"SC", "2019", true, {{"8123111011", "A", "DETALHA_ABERTURA=S"}, {"12375011", "S"}}, true},
        {"SC", "2019", true, {{"8123111011", "A"}, {"12375011", "A"}}, true},
        {"SC", "2018", true, {{"8123110101", "A", "DETALHA_14=S"}, {"2311", "A", "USUARIO=U;IDENTIFICADOR_SUP_FINAN=F"}}, true},
        {"SC", "2018", true, {{"8123110101", "A", "DETALHA_14=S"}, {"2311", "A", "USUARIO=U;IDENTIFICADOR_SUP_FINAN=P"}}, false},
        {"SC", "2018", true, {{"8123110101", "A", "DETALHA_14=S"}, {"2311", "A", "USUARIO=U;IDENTIFICADOR_SUP_FINAN=X"}}, false},
        {"SC", "2018", true, {{"8123110101", "A", "DETALHA_14=S"}, {"2311", "A", U}}, false},
        {"SC", "2018", true, {{"8123110101", "S", "DETALHA_14=S"}}, true},
        {"SC", "2017", true, {{"4319197001", "A"}, {"2111105001", "S"}}, false},
        {"SC", "2017", true, {{"4319197001", "A"}, {"2111105001", "A"}}, true},
        {"SC", "2017", true, {{"2111105001", "S"}}, true},
        {"SC", "2016", true, {}, false},
    });
}

// The two RR 2016 texts differ in the blanks before "(7)": three match, even with other text
// around them, and two do not. In AM, 6229201010 triggers the 2015 probe and 622920101 does not;
// for 2016 the shorter 638000000 does and 6380000001 does not. MT 2017 needs a second account
// besides 211110104010, and the user on 2371 keeps the general probe quiet.
TEST_F(AtualizaPlano, RoraimaAmazonasMatoGrossoMinas)
{
    Confere({
        {"RR", "2017", false, {}, true},
        {"RR", "2018", false, {{"8211201001", "A"}}, false},
        {"RR", "2016", false, {{"6221301001", "A", "ESPECIFIC=x (9) Emissão de empenho e   (7) y"}}, true},
        {"RR", "2016", false, {{"6221301001", "A", "ESPECIFIC=(9) Emissão de empenho e  (7)"}}, false},
        {"RR", "2015", false, {{"1156110", "A"}}, true},
        {"RR", "2019", false, {{"1156110", "A"}}, false},
        {"AM", "2015", false, {}, true},
        {"AM", "2015", false, {{"6229201010", "A"}}, true},
        {"AM", "2015", false, {{"622920101", "A"}}, false},
        {"AM", "2016", false, {{"638000000", "A"}}, true},
        {"AM", "2016", false, {{"6380000001", "A"}}, false},
        {"MT", "2016", false, {}, true},
        {"MT", "2016", false, {{"2111101520", "A"}}, false},
        {"MT", "2018", false, {}, true},
        {"MT", "2026", false, {{"211110104010", "A"}}, false},
        {"MT", "2017", false, {{"211110104010", "A"}}, true},
        {"MT", "2017", false, {{"211110104010", "A"}, {"2371", "A", U}}, false},
        {"MT", "2020", false, {{"211110104010", "A"}, {"732110", "A", "ESPECIFIC=a (58) b"}}, false},
        {"MT", "2020", false, {{"211110104010", "A"}, {"732110", "A", "ESPECIFIC=a (59) b"}}, true},
        {"MG", "2019", false, {{"3121102001", "A"}}, true},
        {"MG", "2019", false, {}, false},
        {"MG", "2020", false, {{"3121102001", "A"}}, false},
        {"MG", "2018", false, {}, true},
        {"MG", "2018", false, {{"21891980", "S"}}, false},
        {"MG", "2017", false, {{"21122060", "S"}}, true},
        {"MG", "2017", false, {{"21122060", "A"}}, false},
    });
}

// PI 2016 and PE 2025 show exact codes: 1121101001 does not stand in for 112110100, and 2371 is
// not taken for 237. PI 2016 also needs both its accounts, since 112110100 alone still answers
// true. Year breaks are tested from both sides, such as PI 2020 against 2021 and PE 2016 against
// 2017, with the same chart.
TEST_F(AtualizaPlano, MatoGrossoDoSulTocantinsPiauiPernambuco)
{
    Confere({
        {"MS", "2020", false, {{"1135108010", "A", "N2=1"}}, false},
        {"MS", "2021", false, {{"1135108010", "A"}}, true},
        {"MS", "2021", false, {}, true},
        {"MS", "2022", false, {}, false},
        {"TO", "2023", false, {{"720113040001000000", "A"}}, false},
        {"TO", "2023", false, {{"721130400010000001", "A"}}, true},
        {"PI", "2015", false, {{"52110", "A", "ENCERRA=13"}}, false},
        {"PI", "2015", false, {{"52110", "A", "ENCERRA=12"}}, true},
        {"PI", "2016", false, {{"112110100", "A"}, {"71231090", "A"}}, false},
        {"PI", "2016", false, {{"1121101001", "A"}, {"71231090", "A"}}, true},
        {"PI", "2016", false, {{"112110100", "A"}}, true},
        {"PI", "2019", false, {{"1136201010", "A", "IDENTIFICADOR_SUP_FINAN=X"}}, false},
        {"PI", "2019", false, {}, true},
        {"PI", "2020", false, {{"2311", "A", U}}, true},
        {"PI", "2021", false, {{"2311", "A", U}}, false},
        {"PE", "2025", false, {{"237", "A"}}, true},
        {"PE", "2025", false, {{"237", "A", "IDENTIFICADOR_SUP_FINAN=P"}}, false},
        {"PE", "2025", false, {{"2371", "A"}}, false},
        {"PE", "2025", false, {{"237", "S"}}, false},
        {"PE", "2016", false, {{"12115030001", "A"}}, true},
        {"PE", "2017", false, {{"12115030001", "A"}}, false},
    });
}

// BA turns round between years: 6221100000000 must be S in 2022 but A in 2023. In PB 2020 the same
// two accounts give opposite answers depending on which one holds GRUPO=1. PR 2014 wants 853150
// present and, beside it, no blank ESPECIFIC on the long codes; a single space counts as blank.
TEST_F(AtualizaPlano, StatesWhoseProbeGivesTheAnswer)
{
    Confere({
        {"RS", "2015", false, {}, true},
        {"RS", "2012", false, {{"111111912000000", "S"}}, false},
        {"RS", "2015", false, {{"111111912000000", "A"}}, true},
        {"RS", "2016", false, {{"111110200000000", "S"}}, false},
        {"RS", "2016", false, {}, true},
        {"RS", "2019", false, {{"464010100000000", "A"}}, false},
        {"RS", "2019", false, {{"4640101000000001", "A"}}, true},
        {"RS", "2020", false, {{"832310101090000", "A"}}, false},
        {"RS", "2020", false, {}, true},
        {"RS", "2021", false, {{"62110", "A", "D_C=X"}}, false},
        {"RS", "2023", false, {{"62110", "A", "D_C=D"}}, true},
        {"BA", "2015", false, {}, true},
        {"BA", "2015", false, {{"4511202001", "S"}}, false},
        {"BA", "2018", false, {{"8211402000000", "A", "TITCO=DDR- DISP. DEST. RECURSO UTILIZADA - X"}}, false},
        {"BA", "2018", false, {{"8211402000000", "A", "TITCO=DISP. DEST. RECURSO UTILIZADA"}}, true},
        {"BA", "2016", false, {{"6221100000000", "S"}}, false},
        {"BA", "2022", false, {{"6221100000000", "S"}}, false},
        {"BA", "2022", false, {{"6221100000000", "A"}}, true},
        {"BA", "2023", false, {{"6221100000000", "A"}}, false},
        {"BA", "2023", false, {{"6221100000000", "S"}}, true},
        {"PB", "2020", false, {{"1", "A"}, {"2", "A", "GRUPO=1"}}, true},
        {"PB", "2020", false, {{"1", "A", "GRUPO=1"}, {"2", "A"}}, false},
        {"PB", "2020", false, {}, true},
        {"PB", "2015", false, {{"1", "A", "GRUPO=1"}}, true},
        {"PB", "2015", false, {{"1", "A", "GRUPO=1"}, {"121210601", "S", "ESPECIFIC=(5)"}}, false},
        {"PA", "2018", false, {}, true},
        {"PA", "2018", false, {{"82112010", "A"}}, false},
        {"PA", "2019", false, {{"2188101010", "A"}}, true},
        {"PA", "2019", false, {}, false},
        {"PA", "2020", false, {{"2371", "A", "USUARIO=U;IDENTIFICADOR_SUP_FINAN=F"}}, true},
        {"PA", "2020", false, {{"2371", "A", "USUARIO=U;IDENTIFICADOR_SUP_FINAN=P"}}, false},
        {"PR", "2016", false, {{"332310", "S"}}, true},
        {"PR", "2026", false, {}, false},
        {"PR", "2014", false, {{"853150", "A"}, {"1111102000000000000", "A"}}, true},
        {"PR", "2014", false, {{"853150", "A"}, {"1111102000000000000", "A", "ESPECIFIC=X"}}, false},
        {"PR", "2014", false, {{"853150", "A"}, {"2188101010101000000", "A", "ESPECIFIC= "}}, true},
        {"PR", "2014", false, {}, true},
        {"PR", "2015", false, {{"235810", "A", U}}, false},
        {"PR", "2015", false, {{"853150", "A"}}, true},
        {"SC", "2026", false, {{"2311", "A"}}, false},
    });
}

// RS in the exercises without a probe of its own answers false: no longer
// what the probe before happened to leave (the one of the analytic 23
// accounts finds none in 2017 and 2018).
TEST_F(AtualizaPlano, RioGrandeDoSulWithoutAProbeAnswersFalse)
{
    // The synthetic account matters here: on an empty table RS 2026 answers true, as the first
    // test shows.
    Confere({
        {"RS", "2017", false, {}, false},
        {"RS", "2018", false, {}, false},
        {"RS", "2024", false, {}, false},
        {"RS", "2026", false, {}, false},
    });
}

TEST_F(AtualizaPlano, ConnectionsClosedAlsoAfterAnError)
{
    // The synthetic account keeps the chart from being empty, so SC 2026 runs through to a plain
    // false.
    Plano({});
    TVerificacoesCadastro& c = CriaComPlano();
    EXPECT_FALSE(c.VERIFICA_SE_ATUALIZA_PLANO());
    EXPECT_FALSE(c.ConexaoPrincipal().Connected());
    // "20x6" is no number, so the exercise cannot be converted and the check fails with
    // EConvertError.
    inst->Executa(inst->Ano(), QStringLiteral("UPDATE CADCLI SET MEXER = :MEXER"), {Variant(QStringLiteral("20x6"))});
    TVerificacoesCadastro& semAno = CriaComPlano();
    EXPECT_THROW(semAno.VERIFICA_SE_ATUALIZA_PLANO(), EConvertError);
    // The exception leaves by another way than a normal return, and the connection must be closed
    // on that way too.
    EXPECT_FALSE(semAno.ConexaoPrincipal().Connected());
}

} // namespace AtualizaPlanoTest_

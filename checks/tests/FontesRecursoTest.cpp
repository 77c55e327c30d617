// The funding-source part checks of the class answer for the client base's
// state and exercise, and the code-table picker marks its rows with them.
#include "checks/InstalaVerificacoes.h"
#include "checks/tests/FixturaVerificacoes.h"

#include "core/TDM.h"
#include "core/TPesquisaDados.h"
#include "platform/base/Exception.h"

#include <QMap>

namespace FontesRecursoTest_ {

using Verificacoes = FixturaVerificacoes_::Base;

TEST_F(Verificacoes, PartsAreCheckedForTheClientBasesStateAndExercise)
{
    // The state is given in small letters on purpose: the checks must find the rules of PA all the
    // same.
    Cliente(QStringLiteral("pa"), QStringLiteral("2018"));
    const TVerificacoesCadastro& c = Cria();
    EXPECT_TRUE(c.VALIDA_FONRO_FR(QStringLiteral("21112017")));
    EXPECT_FALSE(c.VALIDA_FONRO_FR(QStringLiteral("21112018")));
    // An empty code is merely invalid, while one with a letter raises. Callers have to expect both
    // outcomes.
    EXPECT_FALSE(c.VALIDA_FONRO_FR(QString()));
    EXPECT_THROW(c.VALIDA_FONRO_FR(QStringLiteral("A111")), EConvertError);
    EXPECT_TRUE(c.VALIDA_IDUSO_FR(QStringLiteral("5")));
    EXPECT_FALSE(c.VALIDA_IDUSO_FR(QStringLiteral("6")));
    EXPECT_TRUE(c.VALIDA_GRUPO_FR(QStringLiteral("9")));
    EXPECT_FALSE(c.VALIDA_GRUPO_FR(QStringLiteral("4")));
    // Spaces around the code are ignored.
    EXPECT_TRUE(c.VALIDA_CODIGO_FR(QStringLiteral(" 81 ")));
    EXPECT_FALSE(c.VALIDA_CODIGO_FR(QStringLiteral("3")));
}

TEST_F(Verificacoes, TheStandardChartTakesEveryGroupOfRoraima)
{
    Cliente(QStringLiteral("RR"), QStringLiteral("2015"));
    EXPECT_FALSE(Cria().VALIDA_GRUPO_FR(QStringLiteral("77")));
    // The object made by Cria is released before a second one is built by hand with other
    // arguments.
    v.reset();
    TVerificacoesCadastro comPlano(QStringLiteral("1"), inst->CaminhoBase(inst->Ano()),
                                   inst->Raiz() + QStringLiteral("sem-plano.fdb"), true, -1, QStringLiteral("TESTE"));
    // Group 77, refused above for the same state and year, is accepted by the object built with
    // true as its fourth argument. A blank code is refused even then.
    EXPECT_TRUE(comPlano.VALIDA_GRUPO_FR(QStringLiteral("77")));
    EXPECT_FALSE(comPlano.VALIDA_GRUPO_FR(QStringLiteral(" ")));
}

TEST_F(Verificacoes, AnExerciseThatIsNoNumberFailsTheCheck)
{
    Cliente(QStringLiteral("CE"), QStringLiteral("20A2"));
    // Building the object does not fail on the year "20A2"; the error comes only when a check
    // needs the year as a number, whatever code it is given.
    const TVerificacoesCadastro& c = Cria();
    EXPECT_THROW(c.VALIDA_FONRO_FR(QStringLiteral("2500000000")), EConvertError);
    EXPECT_THROW(c.VALIDA_IDUSO_FR(QStringLiteral("1")), EConvertError);
}

// The picker of the main data module marks each listed code: valid, invalid,
// or unknown where the check raises.
class PickerDasFontes : public FixturaVerificacoes_::Instaladas {
protected:
    static QMap<QString, QString> marcas(TPesquisaDados& p, const QString& campo)
    {
        // The map sorts by code, so the order in which the picker lists its rows does not matter
        // to the comparison.
        QMap<QString, QString> r;
        for (p.query1.First(); !p.query1.Eof(); p.query1.Next())
            r.insert(p.query1.FieldByName(campo).AsString(), p.query1.FieldByName(QStringLiteral("VALIDO")).AsString());
        return r;
    }
};

TEST_F(PickerDasFontes, ListedCodesAreMarkedByTheChecks)
{
    Cliente(QStringLiteral("PA"), QStringLiteral("2019"));
    Executa({QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO) VALUES ('10010000', 'RECURSOS ORDINARIOS')"),
             QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO) VALUES ('10010001', 'SEM CORRESPONDENCIA')"),
             QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO) VALUES ('ABC', 'NAO NUMERICO')"),
             QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO) VALUES ('0', 'PRIMARIO')"),
             QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO) VALUES ('7', 'OUTROS')")});
    inst->CriaDM();

    TPesquisaDados fonro;
    fonro.TABELA = QStringLiteral("FONRO");
    fonro.CAMPO = QStringLiteral("FONRO");
    // The table and the field have to be set before this call, which fills the query that marcas
    // reads.
    fonro.AoMostrar();
    ASSERT_TRUE(fonro.ValidadeConfigurada());
    // "1" is valid and "0" invalid. For ABC the check raises, and the picker catches that and
    // leaves the mark empty, so one bad code does not stop the listing.
    EXPECT_EQ(marcas(fonro, QStringLiteral("FONRO")),
              (QMap<QString, QString>{{"10010000", "1"}, {"10010001", "0"}, {"ABC", ""}}));

    TPesquisaDados iduso;
    iduso.TABELA = QStringLiteral("FONINDUSO");
    iduso.CAMPO = QStringLiteral("FONINDUSO");
    iduso.AoMostrar();
    EXPECT_EQ(marcas(iduso, QStringLiteral("FONINDUSO")), (QMap<QString, QString>{{"0", "1"}, {"7", "0"}}));
}

} // namespace FontesRecursoTest_

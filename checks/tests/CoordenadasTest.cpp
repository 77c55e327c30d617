// The coordinate checks on a municipality table: inside, outside, MG's
// inverted bounds, a municipality without a range, and a failed test, which
// shows its error and never passes as valid.
#include "checks/tests/FixturaVerificacoes.h"

#include "platform/ui/ScriptedDialogService.h"

namespace CoordenadasTest_ {

// Runs the checks against three municipalities and records the dialogs they raise. A refusal and a
// failed check both answer false; only the failure shows a message, so the tests look at both.
class Coordenadas : public FixturaVerificacoes_::Base {
protected:
    // The same three rows are loaded for each state; uf alone decides how their signs are read.
    TVerificacoesCadastro& Inicia(const char* uf)
    {
        Cliente(QString::fromLatin1(uf), QStringLiteral("2026"));
        // 3106200 stored as MG keeps it, 3550308 as the other states do, 1100015 without bounds.
        Executa({QStringLiteral("INSERT INTO TABMUNICIPIO (CODIGO, LATITUDE_MINIMA, LATITUDE_MAXIMA, LONGITUDE_MINIMA, "
                                "LONGITUDE_MAXIMA) VALUES ('3106200', 19.4, 19.6, 43.8, 44.1)"),
                 QStringLiteral("INSERT INTO TABMUNICIPIO (CODIGO, LATITUDE_MINIMA, LATITUDE_MAXIMA, LONGITUDE_MINIMA, "
                                "LONGITUDE_MAXIMA) VALUES ('3550308', -19.6, -19.4, -46.8, -46.3)"),
                 QStringLiteral("INSERT INTO TABMUNICIPIO (CODIGO) VALUES ('1100015')")});
        return Cria();
    }
    // Declared before escopo, which is built on it: members are destroyed in reverse order, so the
    // service outlives the scope.
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
};

struct Caso {
    const char* codigo;
    const char* coordenada;
    // True sends the case to LatitudePermitida, false to LongitudePermitida.
    bool latitude;
    bool permitida;
};

TEST_F(Coordenadas, OtherStatesUseTheBoundsAsStored)
{
    TVerificacoesCadastro& v = Inicia("SP");
    // Both bounds belong to the range: -19,60000 and -19,40000 pass, while -19,60001 and -19,39999
    // fail by one hundred-thousandth. Comma and point both serve as the decimal sign, and blanks
    // around code or coordinate are ignored. Without its minus, 19,5 is outside.
    const Caso casos[] = {
        {"3550308", "-19,50000", true, true},   {"3550308", "-19.50000", true, true},
        {" 3550308 ", " -19,5 ", true, true},   {"3550308", "-19,60000", true, true},
        {"3550308", "-19,40000", true, true},   {"3550308", "-19,60001", true, false},
        {"3550308", "-19,39999", true, false},  {"3550308", "19,50000", true, false},
        {"3550308", "-46,50000", false, true},  {"3550308", "-46,80000", false, true},
        {"3550308", "-46,30000", false, true},  {"3550308", "-46,80001", false, false},
        {"3550308", "-46,29999", false, false}, {"3550308", "46,50000", false, false},
        // No row, or a row without bounds: not permitted.
        {"9999999", "-19,50000", true, false},  {"9999999", "-46,50000", false, false},
        {"1100015", "-19,50000", true, false},  {"1100015", "-46,50000", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.codigo << " " << c.coordenada << (c.latitude ? " lat" : " long"));
        const QString codigo = QString::fromLatin1(c.codigo), valor = QString::fromLatin1(c.coordenada);
        EXPECT_EQ(c.latitude ? v.LatitudePermitida(codigo, valor) : v.LongitudePermitida(codigo, valor), c.permitida);
        // Every call that reached the database leaves the connection closed.
        EXPECT_FALSE(v.ConexaoPrincipal().Connected());
    }
    EXPECT_EQ(v.GetIntervaloLatitude(QStringLiteral("3550308")), QStringLiteral("Latitude entre: -19,6 e -19,4"));
    EXPECT_EQ(v.GetIntervaloLongitude(QStringLiteral(" 3550308 ")), QStringLiteral("Longitude entre: -46,8 e -46,3"));
    EXPECT_EQ(v.GetIntervaloLatitude(QStringLiteral("9999999")), QString());
    // A row without bounds still gives the words, with nothing in place of the two numbers; a code
    // without a row gives an empty text.
    EXPECT_EQ(v.GetIntervaloLongitude(QStringLiteral("1100015")), QStringLiteral("Longitude entre:  e "));
    // Being out of range, having no row and having no bounds are answers, not errors, so no dialog
    // appears.
    EXPECT_TRUE(dialogos.Calls().empty());
}

TEST_F(Coordenadas, MGKeepsTheBoundsWithTheSignInverted)
{
    TVerificacoesCadastro& v = Inicia("MG");
    // The stored 19.4 to 19.6 stands for -19.6 to -19.4 here, so -19,5 passes and 19,5 fails. Both
    // ends still belong to the range.
    const Caso casos[] = {
        {"3106200", "-19,50000", true, true},   {"3106200", "19,50000", true, false},
        {"3106200", "-19,60000", true, true},   {"3106200", "-19,40000", true, true},
        {"3106200", "-19,60001", true, false},  {"3106200", "-19,39999", true, false},
        {"3106200", "-43,90000", false, true},  {"3106200", "43,90000", false, false},
        {"3106200", "-44,10001", false, false}, {"3106200", "-43,79999", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.coordenada << (c.latitude ? " lat" : " long"));
        const QString codigo = QString::fromLatin1(c.codigo), valor = QString::fromLatin1(c.coordenada);
        EXPECT_EQ(c.latitude ? v.LatitudePermitida(codigo, valor) : v.LongitudePermitida(codigo, valor), c.permitida);
    }
    // Turning the signs also swaps the ends: the stored maximum 19.6 becomes the lower bound -19,6
    // and has to be written first.
    EXPECT_EQ(v.GetIntervaloLatitude(QStringLiteral("3106200")), QStringLiteral("Latitude entre: -19,6 e -19,4"));
    EXPECT_EQ(v.GetIntervaloLongitude(QStringLiteral("3106200")), QStringLiteral("Longitude entre: -44,1 e -43,8"));
}

TEST_F(Coordenadas, MissingCodeOrCoordinateIsPermittedWithoutTheDatabase)
{
    TVerificacoesCadastro& v = Inicia("SP");
    // Establishes that the connection is open after Cria. A single check that reaches the database
    // closes it, so finding it still open at the end shows that none did.
    ASSERT_TRUE(v.ConexaoPrincipal().Connected());
    EXPECT_TRUE(v.LatitudePermitida(QString(), QStringLiteral("-19,5")));
    // 99,0 is no possible latitude, yet it passes, since without a code there is nothing to
    // compare it with.
    EXPECT_TRUE(v.LatitudePermitida(QStringLiteral("   "), QStringLiteral("99,0")));
    EXPECT_TRUE(v.LongitudePermitida(QString(), QStringLiteral("99,0")));
    EXPECT_TRUE(v.LatitudePermitida(QStringLiteral("3550308"), QStringLiteral("  ")));
    EXPECT_TRUE(v.LongitudePermitida(QStringLiteral("3550308"), QString()));
    EXPECT_EQ(v.GetIntervaloLatitude(QStringLiteral(" ")), QString());
    EXPECT_EQ(v.GetIntervaloLongitude(QString()), QString());
    // Nothing reached the database: the connection stays as it was.
    EXPECT_TRUE(v.ConexaoPrincipal().Connected());
}

// A writer checking work after work keeps the connection between checks and
// reads each municipality's bounds once: the answers are those of single
// checks, and the outer scope's end closes and forgets.
TEST_F(Coordenadas, KeptConnectionsAnswerAsSingleChecksAndCloseAtTheEnd)
{
    TVerificacoesCadastro& v = Inicia("SP");
    {
        TVerificacoesCadastro::TConexoesMantidas mantidas(v);
        EXPECT_TRUE(v.LatitudePermitida(QStringLiteral("3550308"), QStringLiteral("-19,50000")));
        EXPECT_TRUE(v.ConexaoPrincipal().Connected());
        {
            // The end of a nested scope must not close the connection; that is left to the outer
            // one.
            TVerificacoesCadastro::TConexoesMantidas dentro(v);
            EXPECT_FALSE(v.LongitudePermitida(QStringLiteral("3550308"), QStringLiteral("-46,80001")));
        }
        EXPECT_TRUE(v.ConexaoPrincipal().Connected());
        EXPECT_EQ(v.GetIntervaloLongitude(QStringLiteral("3550308")), QStringLiteral("Longitude entre: -46,8 e -46,3"));
        EXPECT_FALSE(v.LatitudePermitida(QStringLiteral("9999999"), QStringLiteral("-19,50000")));
        EXPECT_TRUE(v.ConexaoPrincipal().Connected());
        // The bounds were read once for the scope.
        Executa({QStringLiteral("UPDATE TABMUNICIPIO SET LATITUDE_MINIMA = -19.45 WHERE CODIGO = '3550308'")});
        // With the new minimum of -19,45 this coordinate would be outside; it passes because the
        // scope still uses -19,6.
        EXPECT_TRUE(v.LatitudePermitida(QStringLiteral("3550308"), QStringLiteral("-19,50000")));
    }
    EXPECT_FALSE(v.ConexaoPrincipal().Connected());
    // Single checks read again and close again.
    EXPECT_FALSE(v.LatitudePermitida(QStringLiteral("3550308"), QStringLiteral("-19,50000")));
    // The new minimum shows once the scope has ended, and -19,5, now below it, has just been
    // refused.
    EXPECT_EQ(v.GetIntervaloLatitude(QStringLiteral("3550308")), QStringLiteral("Latitude entre: -19,45 e -19,4"));
    EXPECT_FALSE(v.ConexaoPrincipal().Connected());
    EXPECT_TRUE(dialogos.Calls().empty());
}

// In a kept scope a coordinate checked again answers as before, written with
// blanks around or not, on either axis apart; an unreadable one is an error
// each time it is checked.
TEST_F(Coordenadas, KeptScopeAnswersARepeatedCoordinateAgainAndFailsAnUnreadableOneEachTime)
{
    TVerificacoesCadastro& v = Inicia("SP");
    TVerificacoesCadastro::TConexoesMantidas mantidas(v);
    // The second round asks what the first has already answered, so a wrongly remembered answer
    // would show here.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        EXPECT_TRUE(v.LatitudePermitida(QStringLiteral("3550308"), QStringLiteral("-19,50000")));
        EXPECT_TRUE(v.LatitudePermitida(QStringLiteral(" 3550308 "), QStringLiteral(" -19,50000 ")));
        // The same municipality and text on the other axis: -19,5 is a permitted latitude but lies
        // outside the longitudes -46,8 to -46,3. An answer remembered without its axis would come
        // back true.
        EXPECT_FALSE(v.LongitudePermitida(QStringLiteral("3550308"), QStringLiteral("-19,50000")));
        EXPECT_FALSE(v.LatitudePermitida(QStringLiteral("9999999"), QStringLiteral("-19,50000")));
        EXPECT_FALSE(v.LatitudePermitida(QStringLiteral("3550308"), QStringLiteral("abc")));
    }
    const std::vector<ScriptedDialogService::Call> calls = dialogos.Calls();
    // One dialog for each round: the unreadable coordinate is not remembered as a silent refusal.
    ASSERT_EQ(calls.size(), 2u);
    for (const ScriptedDialogService::Call& c : calls)
        EXPECT_EQ(c.text, QStringLiteral("Erro ao verificar se a latitude está dentro do intervalo permitido! \r"
                                         "'abc' não é um número válido"));
}

// A test that could not be made shows its error and answers not permitted,
// the longitude as the latitude; the range text is then empty.
TEST_F(Coordenadas, FailedTestIsAnErrorNeverValid)
{
    TVerificacoesCadastro& v = Inicia("SP");
    // Cria leaves the connection open, and Firebird can refuse to drop a table that another
    // connection has in use.
    v.FechaConexoes();
    Executa({QStringLiteral("DROP TABLE TABMUNICIPIO")});
    EXPECT_FALSE(v.LatitudePermitida(QStringLiteral("3550308"), QStringLiteral("-19,5")));
    EXPECT_FALSE(v.LongitudePermitida(QStringLiteral("3550308"), QStringLiteral("-46,5")));
    EXPECT_EQ(v.GetIntervaloLatitude(QStringLiteral("3550308")), QString());
    EXPECT_EQ(v.GetIntervaloLongitude(QStringLiteral("3550308")), QString());
    EXPECT_FALSE(v.ConexaoPrincipal().Connected());
    const std::vector<ScriptedDialogService::Call> calls = dialogos.Calls();
    // These follow the order of the four calls above, since the loop compares by position.
    const QString inicios[] = {
        QStringLiteral("Erro ao verificar se a latitude está dentro do intervalo permitido! \r"),
        QStringLiteral("Erro ao verificar se a longitude esta dentro do intervalo permitido! \r"),
        QStringLiteral("Erro ao buscar intervalo de latitude! \r"),
        QStringLiteral("Erro ao buscar intervalo de longitude! \r"),
    };
    // Has to stop the test on a mismatch, because the loop indexes inicios up to the number of
    // calls.
    ASSERT_EQ(calls.size(), std::size(inicios));
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(inicios[i].toStdString());
        EXPECT_EQ(calls[i].type, mtError);
        EXPECT_TRUE(calls[i].text.startsWith(inicios[i])) << calls[i].text.toStdString();
        // The database's own message follows on the second line.
        EXPECT_TRUE(calls[i].text.contains(QStringLiteral("TABMUNICIPIO"), Qt::CaseInsensitive))
            << calls[i].text.toStdString();
    }
}

TEST_F(Coordenadas, UnreadableCoordinateIsAnError)
{
    TVerificacoesCadastro& v = Inicia("SP");
    // Degrees and minutes are not converted; the text has to be a plain decimal number.
    EXPECT_FALSE(v.LatitudePermitida(QStringLiteral("3550308"), QStringLiteral("19°30'S")));
    EXPECT_FALSE(v.LongitudePermitida(QStringLiteral("3550308"), QStringLiteral("abc")));
    const std::vector<ScriptedDialogService::Call> calls = dialogos.Calls();
    ASSERT_EQ(calls.size(), 2u);
    // The message repeats the text as it was given, inner quote included.
    EXPECT_EQ(calls[0].text, QStringLiteral("Erro ao verificar se a latitude está dentro do intervalo permitido! \r"
                                            "'19°30'S' não é um número válido"));
    EXPECT_EQ(calls[1].text, QStringLiteral("Erro ao verificar se a longitude esta dentro do intervalo permitido! \r"
                                            "'abc' não é um número válido"));
    // The connection was open after Inicia, so a check that fails on the text closes it as well.
    EXPECT_FALSE(v.ConexaoPrincipal().Connected());
}

} // namespace CoordenadasTest_

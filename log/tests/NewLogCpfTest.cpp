#include "NewLogTestSupport.h"

namespace NewLogCpfTest_ {

QString texto(const Variant& v) { return v.isNull() ? QStringLiteral("<null>") : v.toString(); }

// The cache of a fresh log set from a login, a name and a CPF, then asked
// for a user with no lookup possible any more.
struct CasoCache {
    const char* nome;
    const char* login;
    const char* usuario;
    const char* cpf;
    const char* consulta;
    const char* esperado;
};

class NewLogCpf : public NewLogTeste {
protected:
    void verificaCache(const std::vector<CasoCache>& casos)
    {
        for (const CasoCache& c : casos) {
            SCOPED_TRACE(c.nome);
            if (!DM->Conexao.Connected())
                DM->Conexao.Open();
            TdmNewLog l;
            l.setConexaoProjeto(&DM->Conexao);
            l.setUsuarioCPF(QString::fromUtf8(c.login), QString::fromUtf8(c.usuario), QString::fromUtf8(c.cpf));
            DM->Conexao.Close();
            EXPECT_EQ(texto(l.getUsuarioCPF(QString::fromUtf8(c.consulta), QString())), QString::fromUtf8(c.esperado));
        }
    }
};

TEST_F(NewLogCpf, TheCpfComesFromTheCallerTheCacheOrTheUsersTable)
{
    struct Passo {
        const char* usuario;
        const char* cpf;
        const char* esperado;
    };
    const std::vector<Passo> passos = {
        {" Maria Souza ", "", "111.222.333-44"},
        {"MARIA SOUZA", "", "111.222.333-44"}, // cached (the row changes below)
        {"Jose Lima", "", "<null>"},
        {"Ana Reis", "", "<null>"},            // dots and dashes only
        {"Ninguem", "999.888.777-66", "999.888.777-66"},
        {"Ninguem", " .-. ", "999.888.777-66"}, // no CPF given: the cached one
        {"Fulano", " 1234567890123456789012 ", "123456789012345678"},
        {"Maria Souza", "", "222.222.222-22"},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.usuario);
        EXPECT_EQ(texto(dmLog.getUsuarioCPF(QString::fromUtf8(p.usuario), QString::fromUtf8(p.cpf))),
                  QString::fromUtf8(p.esperado));
        if (QString::fromUtf8(p.usuario) == QLatin1String(" Maria Souza "))
            executa(QStringLiteral("UPDATE SENHA SET CPF = '222.222.222-22' WHERE CODIGO = 'A1'"));
    }
    TdmNewLog semConexao;
    EXPECT_TRUE(semConexao.getUsuarioCPF(QStringLiteral("Maria Souza"), QString()).isNull());
}

TEST_F(NewLogCpf, SettingTheCacheTakesTheFirstRuleThatSucceeds)
{
    verificaCache({
        {"name and CPF", "", "Visitante", "555.555.555-55", "visitante", "555.555.555-55"},
        {"login and CPF", "maria", "", "777", "Maria Souza", "777"},
        {"login and name", "maria", "MARIA SOUZA", "", "Maria Souza", "111.222.333-44"},
        {"login and another name", "maria", "Outro", "", "Maria Souza", "111.222.333-44"},
        {"login without CPF in the table", "jose", "", "", "Jose Lima", "<null>"},
        {"name with an empty CPF in the table", "", "ana reis", "", "ana reis", "<null>"},
        {"name alone", "", "maria souza", "", "MARIA SOUZA", "111.222.333-44"},
        {"quote in the login", "x' OR '1'='1", "", "", "Maria Souza", "<null>"},
    });
}

// "%" and "_" are letters of a login or a name, never wildcards: a pattern
// must not pick another user's CPF (the higher CPF comes first).
TEST_F(NewLogCpf, LoginsAndNamesAreComparedWholeNotAsPatterns)
{
    executa(QStringLiteral("INSERT INTO SENHA (CODIGO, LOGIN, NOME, CPF) VALUES ('B1', 'r%h', 'Rita_Lima', "
                           "'333.333.333-33')"));
    executa(QStringLiteral("INSERT INTO SENHA (CODIGO, LOGIN, NOME, CPF) VALUES ('B2', 'rxh', 'RitaXLima', "
                           "'444.444.444-44')"));
    verificaCache({
        {"login with %", " r%h ", "", "", "Rita_Lima", "333.333.333-33"},
        {"login % alone", "%", "", "", "RitaXLima", "<null>"},
        {"login with _ for another letter", "r_h", "", "", "RitaXLima", "<null>"},
        {"login in other case", "RXH", "", "", "RitaXLima", "<null>"},
        {"name with _", "", " rita_lima ", "", "RITA_LIMA", "333.333.333-33"},
        {"name with %", "", "rita%", "", "rita%", "<null>"},
        {"login and name as patterns", "r_h", "Rita%", "", "Rita%", "<null>"},
        {"login and name whole", "rxh", "ritaxlima", "", "RitaXLima", "444.444.444-44"},
    });

    // The lookup of a name that is not in the cache.
    const std::vector<std::pair<const char*, const char*>> nomes = {
        {"Rita_Lima", "333.333.333-33"}, {" ritaxlima ", "444.444.444-44"}, {"Rita%", "<null>"},
        {"R_ta_L_ma", "<null>"}, {"%", "<null>"}};
    for (const auto& [nome, esperado] : nomes) {
        SCOPED_TRACE(nome);
        if (!DM->Conexao.Connected())
            DM->Conexao.Open();
        TdmNewLog l;
        l.setConexaoProjeto(&DM->Conexao);
        EXPECT_EQ(texto(l.getUsuarioCPF(QString::fromUtf8(nome), QString())), QString::fromUtf8(esperado));
    }
}

TEST_F(NewLogCpf, AGivenCpfIsWrittenWithItsPunctuation)
{
    dmLog.Log_Msg(QStringLiteral("Visitante"), QStringLiteral(" 123.456.789-09 "), QStringLiteral("x"));
    dmLog.Log_Msg(QStringLiteral("Outro"), QStringLiteral("..--"), QStringLiteral("y"));
    const auto r = registros();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][1], QStringLiteral("123.456.789-09"));
    EXPECT_EQ(r[1][1], QStringLiteral("<null>"));
}

} // namespace NewLogCpfTest_

#include "FixturaProcLic.h"
#include "ServidorVesko.h"

#include "core/Configuracao.h"
#include "platform/ini/TIniFile.h"
#include "platform/ui/IDialogService.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmFornecedor.h"

#include <gtest/gtest.h>

namespace VeskoImportacaoTest_ {

QStringList mensagensDe(const ScriptedDialogService& d)
{
    QStringList r;
    for (const auto& c : d.Calls())
        r << c.text;
    return r;
}

// The integration rows of entity 1 for the server, and the account in GAVRO.INI.
void integra(TFDConnection& c, const ServidorVesko& s, const QString& senha = ServidorVesko::Senha)
{
    c.ExecSQL(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (1, -1, 'PREFEITURA')"));
    const std::pair<const char*, QString> linhas[] = {{"TIPO_CONEXAO", QStringLiteral("firebird")},
                                                      {"SO_Servidor", QStringLiteral("LINUX")},
                                                      {"Servidor", QStringLiteral("127.0.0.1")},
                                                      {"PORTACON", QString::number(s.Porta())},
                                                      {"Caminho_Base_Dados", s.Pasta()}};
    for (const auto& [campo, valor] : linhas)
        c.ExecSQL(QStringLiteral("INSERT INTO INTEGRACAO (SISTEMA, CAMPO, VALOR, FK_EMPRESA, DB) "
                                 "VALUES ('VESKO_RH', :C, :V, 1, -1)"),
                  {Variant(QString::fromLatin1(campo)), Variant(valor)});
    TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    ini.WriteString(QStringLiteral("VESKO"), QStringLiteral("Usuario"), ServidorVesko::Usuario);
    ini.WriteString(QStringLiteral("VESKO"), QStringLiteral("Senha"), senha);
}

void pessoa(TFDConnection& c, int codif, const QString& insmf, const Variant& bloq)
{
    c.ExecSQL(QStringLiteral("INSERT INTO DESFOR (CODIF, DB, PK_DESFOR, CODTIP, INSMF, NOME, BLOQ_OPCAO) "
                             "VALUES (:C, -1, :PK, '02', :I, 'JA CADASTRADA', :B)"),
              {Variant(codif), Variant(100 + codif), Variant(insmf), bloq});
}

} // namespace VeskoImportacaoTest_

using namespace VeskoImportacaoTest_;

class VeskoImportacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const QString motivo = ServidorVesko::Impedimento(); !motivo.isEmpty())
            GTEST_SKIP() << motivo.toStdString();
        m_vesko = std::make_unique<ServidorVesko>();
    }

    FixturaProcLic f{2025};
    std::unique_ptr<ServidorVesko> m_vesko;
};

TEST_F(VeskoImportacao, WorkersBecomeNaturalPersonsOnceWithTheirCpfFormatted)
{
    TFDConnection& c = f.Base();
    integra(c, *m_vesko);
    pessoa(c, 10, QStringLiteral("111.444.777-35"), Variant());                 // formatted, not blocked
    pessoa(c, 11, QStringLiteral("22255588846"), Variant(QStringLiteral(" "))); // same digits, blank blocking
    pessoa(c, 12, QStringLiteral("333.666.999-10"), Variant(QStringLiteral("N")));
    const QString longo = QString(60, QLatin1Char('N'));
    m_vesko->Insere({{QStringLiteral("11144477735"), QStringLiteral("JA EXISTE"), Variant(QDate(2020, 1, 1))},
                  {QStringLiteral("22255588846"), QStringLiteral("TAMBEM EXISTE"), Variant(QDate(2020, 1, 1))},
                  {QStringLiteral("33366699910"), QStringLiteral("SO EM BLOQUEADA"), Variant(QDate(2021, 5, 3))},
                  {QStringLiteral("00000000000"), QStringLiteral("SEM CPF"), Variant(QDate(2021, 5, 3))},
                  {QStringLiteral("4445556667"), QStringLiteral("ADMISSAO ANTIGA"), Variant(QDate(2010, 2, 1))},
                  {QStringLiteral("4445556667"), longo, Variant(QDate(2019, 7, 1)), QStringLiteral("UBERLANDIA"),
                   QStringLiteral(" 3133334444 ")},
                  {QStringLiteral("55566677788"), QStringLiteral("SEM ADMISSAO"), Variant()}});
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TdmFornecedor dm;
    EXPECT_EQ(dm.Importa_Servidores_VESKO(), 3);
    EXPECT_EQ(mensagensDe(dialogos), QStringList{QStringLiteral("Importado os Servidores do banco do VESKO!")});

    const QDate hoje = c.ExecSQLScalar(QStringLiteral("SELECT CURRENT_DATE FROM RDB$DATABASE")).toDate();
    TFDQuery q(&c);
    q.setSQL(QStringLiteral("SELECT * FROM DESFOR WHERE CODIF > 12 ORDER BY CODIF"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 3);
    struct Esperado {
        int codif;
        const char* insmf;
        QDate dtcad;
    };
    const Esperado esperado[] = {{13, "333.666.999-10", QDate(2021, 5, 3)},
                                 {14, "044.455.566-67", QDate(2010, 2, 1)},
                                 {15, "555.666.777-88", hoje}};
    int i = 0;
    for (q.First(); !q.Eof(); q.Next(), ++i) {
        SCOPED_TRACE(esperado[i].insmf);
        EXPECT_EQ(q.FieldByName("CODIF").AsInteger(), esperado[i].codif);
        EXPECT_EQ(q.FieldByName("INSMF").AsString(), QString::fromLatin1(esperado[i].insmf));
        EXPECT_EQ(q.FieldByName("CODTIP").AsString(), QStringLiteral("02"));
        EXPECT_EQ(q.FieldByName("DTCAD").AsDate(), esperado[i].dtcad);
        EXPECT_EQ(q.FieldByName("DTENVIO_TCE").AsDate(), hoje);
        EXPECT_GT(q.FieldByName("PK_DESFOR").AsLargeInt(), 0);
        EXPECT_EQ(q.FieldByName("OBSER").AsString(),
                  QStringLiteral("Importação para Cadastro Básico - GAVRO - SICOM - 2025"));
    }
    // The latest admission's data, cut to the person's columns.
    q.First();
    q.Next();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), QString(50, QLatin1Char('N')));
    EXPECT_EQ(q.FieldByName("NOMEFOR").AsString(), longo);
    EXPECT_EQ(q.FieldByName("CEPCI").AsString(), QStringLiteral("UBERLANDIA"));
    EXPECT_EQ(q.FieldByName("TELEF").AsString(), QStringLiteral("3133334444"));
    EXPECT_EQ(q.FieldByName("NUMERO").AsString(), QStringLiteral("345"));
    EXPECT_EQ(q.FieldByName("UF").AsString(), QStringLiteral("MG"));
    EXPECT_EQ(q.FieldByName("EMAIL").AsString(), QStringLiteral("rh@municipio.mg.gov.br"));
    EXPECT_TRUE(q.FieldByName("CELULAR").IsNull());
    q.Close();

    // The generation right after takes the new persons up.
    dm.VisualizaCadBasico(QString(), QString(), QString(), QStringLiteral("99"), 0);
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA WHERE SEQUENCIA = 1 AND CODIF > 12"))
                  .toInt64(),
              3);
    // A second import finds everybody.
    EXPECT_EQ(dm.Importa_Servidores_VESKO(), 0);
    EXPECT_EQ(mensagensDe(dialogos).size(), 1);
}

TEST_F(VeskoImportacao, WithoutTheAccountSettingsTheImportIsSkippedSilently)
{
    TFDConnection& c = f.Base();
    integra(c, *m_vesko);
    m_vesko->Insere({{QStringLiteral("11144477735"), QStringLiteral("SERVIDOR"), Variant(QDate(2020, 1, 1))}});
    for (const char* chave : {"Usuario", "Senha"}) {
        SCOPED_TRACE(chave);
        TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
        ini.WriteString(QStringLiteral("VESKO"), QStringLiteral("Usuario"), ServidorVesko::Usuario);
        ini.WriteString(QStringLiteral("VESKO"), QStringLiteral("Senha"), ServidorVesko::Senha);
        ini.DeleteKey(QStringLiteral("VESKO"), QString::fromLatin1(chave));
        ScriptedDialogService dialogos;
        DialogServiceScope escopo(dialogos);
        TdmFornecedor dm;
        EXPECT_EQ(dm.Importa_Servidores_VESKO(), 0);
        EXPECT_TRUE(dialogos.Calls().empty());
        EXPECT_FALSE(dm.ConexaoVesko.Connected());
    }
    // An entity without integration counts no row either.
    c.ExecSQL(QStringLiteral("UPDATE INTEGRACAO SET VALOR = 'sem_integracao' WHERE CAMPO = 'TIPO_CONEXAO'"));
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TdmFornecedor dm;
    EXPECT_EQ(dm.Importa_Servidores_VESKO(), 0);
    EXPECT_TRUE(dialogos.Calls().empty());
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM DESFOR")).toInt64(), 0);
}

TEST_F(VeskoImportacao, AWrongPasswordTellsTheConnectionFailedWithoutShowingIt)
{
    TFDConnection& c = f.Base();
    integra(c, *m_vesko, QStringLiteral("zzq"));
    m_vesko->Insere({{QStringLiteral("11144477735"), QStringLiteral("SERVIDOR"), Variant(QDate(2020, 1, 1))}});
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TdmFornecedor dm;
    EXPECT_EQ(dm.Importa_Servidores_VESKO(), 0);
    ASSERT_EQ(mensagensDe(dialogos), QStringList{QStringLiteral("Não foi possível conectar no banco do VESKO!")});
    EXPECT_FALSE(mensagensDe(dialogos).join(QString()).contains(QStringLiteral("zzq")));
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM DESFOR")).toInt64(), 0);
}

TEST_F(VeskoImportacao, ARefusedPersonLeavesNoneImportedAndNoSuccess)
{
    TFDConnection& c = f.Base();
    integra(c, *m_vesko);
    m_vesko->Insere({{QStringLiteral("11144477735"), QStringLiteral("PRIMEIRO"), Variant(QDate(2020, 1, 1))},
                  {QStringLiteral("22255588846"), QStringLiteral("RECUSADO"), Variant(QDate(2020, 1, 1))}});
    f.Instalacao().Executa(QStringLiteral("2025"),
                           {QStringLiteral("CREATE EXCEPTION RECUSA_PESSOA 'Pessoa recusada'"),
                            QStringLiteral("CREATE TRIGGER TBI_RECUSA FOR DESFOR ACTIVE BEFORE INSERT POSITION 20 AS "
                                           "BEGIN IF (NEW.NOME = 'RECUSADO') THEN EXCEPTION RECUSA_PESSOA; END")});
    c.Close();
    c.Open();
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TdmFornecedor dm;
    EXPECT_EQ(dm.Importa_Servidores_VESKO(), 0);
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_TRUE(dialogos.Calls()[0].text.startsWith(QStringLiteral("Não foi possível conectar no banco do VESKO!")));
    EXPECT_TRUE(dialogos.Calls()[0].text.contains(QStringLiteral("Pessoa recusada")));
    EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM DESFOR")).toInt64(), 0);
}

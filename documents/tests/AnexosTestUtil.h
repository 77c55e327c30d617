#pragma once
// An attachment database in a temporary folder, in either layout, and a
// configuration of the store that points at it without the suite.
#include "documents/IKXFileManagerConfiguracao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/db/TFDScript.h"
#include "platform/testkit/TestDatabase.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

namespace AnexosTestUtil {

inline QString Fixture(const QString& nome) { return QStringLiteral(GAVRO_DOCUMENTS_FIXTURES "/") + nome; }

class BaseAnexos {
public:
    enum class Formato { Atual, Antigo, Vazio };

    explicit BaseAnexos(Formato f = Formato::Atual) : m_dir(TestDatabase::ScratchTemplate())
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("FILESERVER")));
        if (f == Formato::Atual) {
            TestDatabase::CopyTemplate(TestDatabase::FileServerTemplatePath(), Caminho());
            return;
        }
        TFDConnection c;
        c.Params().SetUserName(TestDatabase::TestUser());
        c.CreateDatabase(Caminho());
        if (f == Formato::Antigo)
            TFDScript(c).ExecuteFile(Fixture(QStringLiteral("fileserver_antigo.sql")));
    }

    QString Pasta() const { return m_dir.path(); }
    QString Caminho() const { return m_dir.filePath(QStringLiteral("FILESERVER/FILESERVER.FDB")); }

    // A connection of the test's own, opened on demand.
    TFDConnection& Conexao()
    {
        if (!m_conn.Connected()) {
            m_conn.Params().SetUserName(TestDatabase::TestUser());
            m_conn.Params().SetDatabase(Caminho());
        }
        return m_conn;
    }
    void Fecha() { m_conn.Close(); }

    void Executa(const QStringList& comandos)
    {
        for (const QString& sql : comandos)
            Conexao().ExecSQL(sql);
        Fecha();
    }

    QStringList Linhas(const QString& sql)
    {
        TFDQuery q(&Conexao());
        q.setSQL(sql);
        q.Open();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.Fields().Count(); ++i)
                campos << (q.Fields()[i].IsNull() ? QStringLiteral("<null>") : q.Fields()[i].AsString());
            linhas << campos.join(QLatin1Char('|'));
        }
        q.Close();
        Fecha();
        return linhas;
    }

    // The user objects of the database as text: tables and views with their
    // columns in order (type, domain, default, nullability), constraints,
    // triggers, generators, procedures and exceptions.
    QStringList Catalogo()
    {
        QStringList c;
        c << Linhas(QStringLiteral(
            "SELECT TRIM(R.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_LENGTH, "
            "F.RDB$FIELD_SUB_TYPE, IIF(RF.RDB$FIELD_SOURCE STARTING WITH 'RDB$', '', TRIM(RF.RDB$FIELD_SOURCE)), "
            "CAST(COALESCE(RF.RDB$DEFAULT_SOURCE, F.RDB$DEFAULT_SOURCE) AS VARCHAR(100)), COALESCE(RF.RDB$NULL_FLAG, 0) "
            "FROM RDB$RELATIONS R JOIN RDB$RELATION_FIELDS RF ON RF.RDB$RELATION_NAME = R.RDB$RELATION_NAME "
            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY R.RDB$RELATION_NAME, RF.RDB$FIELD_POSITION"));
        c << Linhas(QStringLiteral(
            "SELECT TRIM(RC.RDB$CONSTRAINT_NAME), TRIM(RC.RDB$CONSTRAINT_TYPE), TRIM(RC.RDB$RELATION_NAME), "
            "TRIM(COALESCE(REF.RDB$UPDATE_RULE, '')), TRIM(COALESCE(REF.RDB$DELETE_RULE, '')) "
            "FROM RDB$RELATION_CONSTRAINTS RC LEFT JOIN RDB$REF_CONSTRAINTS REF ON REF.RDB$CONSTRAINT_NAME = "
            "RC.RDB$CONSTRAINT_NAME WHERE RC.RDB$RELATION_NAME NOT STARTING WITH 'RDB$' AND RC.RDB$CONSTRAINT_TYPE <> "
            "'NOT NULL' ORDER BY 1"));
        c << Linhas(QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME), TRIM(RDB$RELATION_NAME), RDB$TRIGGER_TYPE, "
                                   "RDB$TRIGGER_SEQUENCE, COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS "
                                   "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
        c << Linhas(QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                   "ORDER BY 1"));
        c << Linhas(QStringLiteral("SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
        c << Linhas(QStringLiteral("SELECT TRIM(RDB$EXCEPTION_NAME) FROM RDB$EXCEPTIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
        return c;
    }

private:
    QTemporaryDir m_dir;
    TFDConnection m_conn;
};

// The store's settings for a database of the embedded engine.
class ConfiguracaoTeste : public IKXFileManagerConfiguracao {
public:
    QString BaseDados;
    QString Login = QStringLiteral("ANA");
    int Exercicio = 2026;
    qint64 TamanhoMaximo = 10 * 1024 * 1024;

    QString GetSistema() override { return QStringLiteral("KWIM"); }
    TFDConnection* GetConexaoDBX() override { return nullptr; }
    TFDConnection* GetConexaoFD() override { return nullptr; }
    QString GetLoginUsuario() override { return Login; }
    int GetExercicio() override { return Exercicio; }
    qint64 GetTamanhoMaximoArquivo() override { return TamanhoMaximo; }
    QString GetServidor() override { return QString(); }
    int GetPorta() override { return 0; }
    QString GetBaseDados() override { return BaseDados; }
    QString GetNomeConexao() override { return QString(); }
    QString GetParametroExtra() override { return QString(); }
    QString GetUsuarioBanco() override { return TestDatabase::TestUser(); }
    QString GetSenhaBanco() override { return QString(); }
};

} // namespace AnexosTestUtil

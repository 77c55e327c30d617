#pragma once
// An installation whose SET_CONTEXTO and EXEC_SESSION_EXCEPT_TABLES also
// write what they receive to a table, a client row for the session token,
// the token key in the module settings and a fake system-information source.
#include "core/TDM.h"
#include "core/TdmBase.h"
#include "core/TFDScripts.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/FakeSystemInfo.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/TestDatabase.h"

#include <QFile>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using TRecebido = std::pair<QString, QString>;

inline void PrintTo(const TRecebido& r, std::ostream* os)
{
    *os << '(' << r.first.toStdString() << ", \"" << r.second.toStdString() << "\")";
}

class LogDBTeste : public ::testing::Test {
protected:
    static QString chaveTeste() { return QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUV"); }

    explicit LogDBTeste(bool criaDM = false) : inst(QStringLiteral("2026"), false), sistema(fake)
    {
        QFile g(inst.PastaPrograma() + QStringLiteral("GAVRO.INI"));
        if (g.open(QIODevice::Append))
            g.write("[AUDITORIA]\r\nChaveSessao=" + chaveTeste().toLatin1() + "\r\n");
        g.close();
        inst.Executa(inst.Ano(), comandosGravacao());
        if (criaDM)
            inst.CriaDM();
    }
    ~LogDBTeste() override
    {
        TDM::DefineAposConectar({});
        TdmBase::DefineFabricaLog({}, {});
        TFDScripts::DefineAuditoria({});
    }

    static QStringList comandosGravacao()
    {
        return {
            QStringLiteral("CREATE GENERATOR GEN_RECEBIDO"),
            QStringLiteral("CREATE TABLE RECEBIDO (ORDEM INTEGER, PROC VARCHAR(40), CHAVE VARCHAR(80), VALOR VARCHAR(255))"),
            QStringLiteral("ALTER PROCEDURE SET_CONTEXTO (CHAVE VARCHAR(80), VALOR VARCHAR(255)) AS "
                           "DECLARE VARIABLE R INTEGER; "
                           "BEGIN "
                           "  INSERT INTO RECEBIDO VALUES (GEN_ID(GEN_RECEBIDO, 1), 'SET_CONTEXTO', :CHAVE, :VALOR); "
                           "  R = RDB$SET_CONTEXT('USER_SESSION', :CHAVE, :VALOR); "
                           "END"),
            QStringLiteral("CREATE EXCEPTION RECUSADO 'recusado'"),
            QStringLiteral("ALTER PROCEDURE EXEC_SESSION_EXCEPT_TABLES (TABELA VARCHAR(64)) AS "
                           "BEGIN "
                           "  IF (TABELA = 'RECUSE') THEN EXCEPTION RECUSADO; "
                           "  INSERT INTO RECEBIDO VALUES (GEN_ID(GEN_RECEBIDO, 1), 'EXCEPT_TABLES', NULL, :TABELA); "
                           "END"),
            QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CGC, MEXER, EST, CLNT1, CID) VALUES "
                           "(1, -1, '12.345.678/0001-90', '2026', 'SP', 'PREFEITURA MUNICIPAL DE TESTE', 'SAO JOSE')"),
        };
    }

    // A connection of its own to the year's database, closed.
    void configura(TFDConnection& c)
    {
        c.Params().SetDatabase(inst.CaminhoBase(inst.Ano()));
        c.Params().SetUserName(TestDatabase::TestUser());
        c.Params().SetPassword(QStringLiteral("x"));
    }
    TFDConnection& conexao()
    {
        if (!m_conn.Connected()) {
            configura(m_conn);
            m_conn.Open();
        }
        return m_conn;
    }

    // What the two procedures received, in order: (key, value) of
    // SET_CONTEXTO and ("EXCEPT", name) of EXEC_SESSION_EXCEPT_TABLES.
    std::vector<TRecebido> recebidos()
    {
        std::vector<TRecebido> out;
        for (const auto& l : linhas(QStringLiteral("SELECT PROC, CHAVE, VALOR FROM RECEBIDO ORDER BY ORDEM")))
            out.emplace_back(l[0] == QLatin1String("EXCEPT_TABLES") ? QStringLiteral("EXCEPT") : l[1], l[2]);
        return out;
    }
    QString recebido(const QString& chave)
    {
        QString v;
        for (const auto& r : recebidos())
            if (r.first == chave)
                v = r.second;
        return v;
    }
    void limpaRecebidos() { executa(QStringLiteral("DELETE FROM RECEBIDO")); }

    // Rows of a query on a connection of its own (null values as "<null>").
    QList<QStringList> linhas(const QString& sql)
    {
        TFDConnection c;
        configura(c);
        TFDQuery q(&c);
        q.setSQL(sql);
        q.Open();
        QList<QStringList> out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.Fields().Count(); ++i)
                l << (q.Fields()[i].IsNull() ? QStringLiteral("<null>") : q.Fields()[i].AsString());
            out << l;
        }
        return out;
    }
    void executa(const QString& sql) { inst.Executa(inst.Ano(), {sql}); }
    void executa(const QString& sql, const std::vector<Variant>& valores) { inst.Executa(inst.Ano(), sql, valores); }

    TestInstalacao inst;
    FakeSystemInfo fake;
    SystemInfoScope sistema;

private:
    TFDConnection m_conn;
};

#pragma once
// The installation of the audit-session tests plus tables with a simple key,
// a composite key, none at all, and the suite's users; DM on top, and an
// application log on DM's connection.
#include "LogDBTestSupport.h"

#include "log/TdmNewLog.h"

class NewLogTeste : public LogDBTeste {
protected:
    NewLogTeste()
    {
        inst.Executa(inst.Ano(),
                     {QStringLiteral("CREATE TABLE LOG_TESTE (ID INTEGER NOT NULL, NOME VARCHAR(40), VALOR NUMERIC(15,2), "
                                     "PESO DOUBLE PRECISION, DATA DATE, MOMENTO TIMESTAMP, HORA TIME, ATIVO BOOLEAN, "
                                     "CODIGO VARCHAR(10), OBS BLOB SUB_TYPE TEXT, CONSTRAINT PK_LOG_TESTE PRIMARY KEY (ID), "
                                     "CONSTRAINT IXU_LOG_TESTE UNIQUE (CODIGO))"),
                      QStringLiteral("CREATE TABLE LOG_COMPOSTA (EMPRESA INTEGER NOT NULL, CODIGO INTEGER NOT NULL, "
                                     "NOME VARCHAR(40), CONSTRAINT PK_LOG_COMPOSTA PRIMARY KEY (EMPRESA, CODIGO))"),
                      QStringLiteral("CREATE TABLE LOG_SEMCHAVE (NOME VARCHAR(40))"),
                      QStringLiteral("INSERT INTO SENHA (CODIGO, LOGIN, NOME, CPF) VALUES ('A1', 'maria', 'Maria Souza', "
                                     "'111.222.333-44')"),
                      QStringLiteral("INSERT INTO SENHA (CODIGO, LOGIN, NOME, CPF) VALUES ('A2', 'jose', 'Jose Lima', NULL)"),
                      QStringLiteral("INSERT INTO SENHA (CODIGO, LOGIN, NOME, CPF) VALUES ('A3', 'ana', 'Ana Reis', '..-')")});
        inst.CriaDM();
        dmLog.setConexaoProjeto(&DM->Conexao);
    }

    // The rows written, oldest first: USUARIO, CPF, ACAO, TABELA, LOG, SQL,
    // CAMINHOARQ, NOMEARQ, VERSAOARQ, DB.
    QList<QStringList> registros()
    {
        return linhas(QStringLiteral("SELECT USUARIO, CPF, ACAO, TABELA, LOG, SQL, CAMINHOARQ, NOMEARQ, VERSAOARQ, DB "
                                     "FROM LOG_DB ORDER BY PK_LOG_DB"));
    }
    QString ultimoLog()
    {
        const auto r = registros();
        return r.isEmpty() ? QStringLiteral("<nenhum>") : r.back()[4];
    }

    // Fields of a delta record.
    static TDeltaRegistro::TCampo novo(const char* nome, TFieldType tipo, const Variant& valor)
    {
        return {QString::fromLatin1(nome), tipo, Variant(), true, valor};
    }
    static TDeltaRegistro::TCampo mudou(const char* nome, TFieldType tipo, const Variant& antes, const Variant& depois)
    {
        return {QString::fromLatin1(nome), tipo, antes, true, depois};
    }
    static TDeltaRegistro::TCampo ficou(const char* nome, TFieldType tipo, const Variant& valor)
    {
        return {QString::fromLatin1(nome), tipo, valor, false, Variant()};
    }

    TdmNewLog dmLog;
};

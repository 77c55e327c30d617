#pragma once
// The personnel product's database behind a Firebird server of the test's
// own on 127.0.0.1: a private engine root with its security database and
// integration user, VESKO.FDB with TRABALHADOR, and the server process,
// stopped with the fixture. The settings the module needs are written by the
// test (INTEGRACAO rows, GAVRO.INI section VESKO).
#include "platform/base/Variant.h"
#include "platform/db/TFDConnection.h"
#include "platform/servidor/ServidorFirebird.h"

#include <QDate>
#include <QTemporaryDir>
#include <QDir>
#include <gtest/gtest.h>
#include <memory>

class ServidorVesko {
public:
    static inline const QString Usuario = QStringLiteral("INTEGRA_RH");
    static inline const QString Senha = QStringLiteral("rhx");

    // Why no server can run here, empty when one can: the tests that need
    // it are skipped with this text instead of failing.
    static QString Impedimento() { return ServidorFirebird::Impedimento(QStringLiteral("testes da base do RH ignorados")); }

    // The server's security database with the integration user and VESKO.FDB
    // are made by the personnel product's preparer before the server runs.
    ServidorVesko() : m_servidor(preparo(m_pasta.path())) {}

    int Porta() const { return m_servidor.Porta(); }
    // The folder of the database as the integration setting names it (no separator at the end).
    QString Pasta() const { return m_pasta.path(); }
    QString Base() const { return Pasta() + QStringLiteral("/VESKO.FDB"); }

    // A connection through the server, as the integration user.
    std::unique_ptr<TFDConnection> Conecta() const
    {
        auto c = std::make_unique<TFDConnection>();
        c->Params().SetDatabase(m_servidor.Caminho(Base()));
        c->Params().SetUserName(Usuario);
        c->Params().SetPassword(Senha);
        c->Params().SetValue(QStringLiteral("CharacterSet"), QStringLiteral("WIN1252"));
        c->Open();
        return c;
    }

    struct Trabalhador {
        QString cpf;
        QString nome;
        Variant admissao;
        QString cidade = QStringLiteral("BELO HORIZONTE");
        QString telefone = QString();
    };

    void Insere(const std::vector<Trabalhador>& linhas)
    {
        auto c = Conecta();
        for (const Trabalhador& t : linhas)
            c->ExecSQL(QStringLiteral("INSERT INTO TRABALHADOR (ID, CPF, NOME, ENDERECO, NUMERO, COMPL, BAIRRO, CEP, "
                                      "CIDADE, UF, TELEFONE, CELULAR, EMAIL, PIS, DTADMISSAO) VALUES (:ID, :CPF, :NOME, "
                                      "'Rua 12 de Maio', ' 345 ', 'Apto 2', 'Centro', '30140-071', :CIDADE, ' MG ', "
                                      ":TEL, '', ' rh@municipio.mg.gov.br ', '12345678900', :ADM)"),
                       {Variant(++m_id), Variant(t.cpf), Variant(t.nome), Variant(t.cidade),
                        t.telefone.isEmpty() ? Variant() : Variant(t.telefone), t.admissao});
        c->Close();
    }

private:
    static ServidorFirebird::TPreparo preparo(const QString& pasta)
    {
        return {QStringLiteral(GAVRO_VESKO_PREPARA), {Usuario, pasta + QStringLiteral("/VESKO.FDB")},
                (Senha + QLatin1Char('\n')).toUtf8()};
    }

    QTemporaryDir m_pasta;
    ServidorFirebird m_servidor;
    int m_id = 0;
};

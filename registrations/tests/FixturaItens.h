#pragma once
// An installation of one exercise for the items window's module: the year's
// database with its client row and DM, builders of items (CADEST), persons
// (DESFOR) and sequence rows, and the server's date.
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace FixturaItens {

struct Item {
    qint64 pk;
    QString cadpro;
    Variant disc1 = Variant(QStringLiteral("ITEM"));
    Variant insere = Variant();
    Variant altera = Variant();
    Variant cadprotce = Variant();
};

struct Pessoa {
    qint64 pk;
    QString codtip = QStringLiteral("02");
    Variant estrangeiro = Variant();
    Variant bloq = Variant();
    Variant dtcad = Variant();
    Variant dtAlterar = Variant();
};

struct Linha {
    int sequencia;
    Variant fkCadest = Variant();
    Variant fkDesfor = Variant();
    int ano = 2026;
    int mes = 1;
    QDate dttce = QDate(2026, 1, 15);
    QString cadpro = QString();
};

class Instalacao {
public:
    explicit Instalacao(int exercicio = 2026) : m_exercicio(exercicio), m_inst(QString::number(exercicio), false)
    {
        m_inst.Executa(QString::number(exercicio),
                       QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', :ANO)"),
                       {Variant(QString::number(exercicio))});
        m_inst.CriaDM();
    }

    int exercicio() const { return m_exercicio; }
    TestInstalacao& inst() { return m_inst; }
    TFDConnection& c() { return DM->Conexao; }

    // The database's own "today", the date a generation stamps.
    QDate hoje() { return c().ExecSQLScalar(QStringLiteral("SELECT CURRENT_DATE FROM RDB$DATABASE")).toDate(); }

    // The previous exercise's database, made on first use; DM->ConexaoAnt
    // points at it, closed.
    TFDConnection& anterior()
    {
        if (!m_anterior) {
            const QString ano = QString::number(m_exercicio - 1);
            m_inst.CriaBase(ano);
            m_anterior = std::make_unique<TFDConnection>();
            Configura_Conexao_Suite(*m_anterior, m_inst.CaminhoBase(ano));
            m_anterior->Open();
            DM->AbreConexaoAnoAnterior(ano, QStringLiteral("1"), false);
            DM->ConexaoAnt.Close();
        }
        return *m_anterior;
    }

    static void insere(TFDConnection& c, const Item& i)
    {
        c.ExecSQL(QStringLiteral("INSERT INTO CADEST (PK_CADEST, CADPRO, DISC1, DTAINSERE, DTAALT, CADPROTCE) "
                                 "VALUES (:PK, :CADPRO, :DISC1, :INSERE, :ALTERA, :TCE)"),
                  {Variant(i.pk), Variant(i.cadpro), i.disc1, i.insere, i.altera, i.cadprotce});
    }
    static void insere(TFDConnection& c, const Pessoa& p)
    {
        c.ExecSQL(QStringLiteral("INSERT INTO DESFOR (CODIF, PK_DESFOR, NOME, CODTIP, ESTRANGEIRO, BLOQ_OPCAO, DTCAD, "
                                 "DT_ALTERAR) VALUES (:CODIF, :PK, :NOME, :CODTIP, :EST, :BLOQ, :DTCAD, :DTALT)"),
                  {Variant(p.pk), Variant(p.pk), Variant(QStringLiteral("PESSOA %1").arg(p.pk)), Variant(p.codtip),
                   p.estrangeiro, p.bloq, p.dtcad, p.dtAlterar});
    }
    static void insere(TFDConnection& c, const Linha& l)
    {
        c.ExecSQL(QStringLiteral("INSERT INTO GAVRO_CADBASREMESSA (PK_GAVRO_CADBASREMESSA, DB, ANO, MES, DTTCE, "
                                 "SEQUENCIA, FK_CADEST, FK_DESFOR, CADPRO) VALUES (-1, -1, :ANO, :MES, :DTTCE, :SEQ, "
                                 ":FKE, :FKD, :CADPRO)"),
                  {Variant(qint64(l.ano)), Variant(qint64(l.mes)), Variant(l.dttce), Variant(qint64(l.sequencia)),
                   l.fkCadest, l.fkDesfor, l.cadpro.isEmpty() ? Variant() : Variant(l.cadpro)});
    }
    void insere(const Item& i) { insere(c(), i); }
    void insere(const Pessoa& p) { insere(c(), p); }
    void insere(const Linha& l) { insere(c(), l); }

    qint64 conta(const QString& sql, const std::vector<Variant>& p = {})
    {
        return c().ExecSQLScalar(sql, p).toInt64();
    }

    // The numbers in the table, ascending, one per sequence.
    std::vector<int> sequencias()
    {
        TFDQuery q(&c());
        q.setSQL(QStringLiteral("SELECT DISTINCT SEQUENCIA FROM GAVRO_CADBASREMESSA ORDER BY 1"));
        q.Open();
        std::vector<int> r;
        for (q.First(); !q.Eof(); q.Next())
            r.push_back(q.Fields()[0].AsInteger());
        return r;
    }

    // Keys of the items and persons in one sequence ("I<pk>" and "P<pk>"), sorted.
    QStringList daSequencia(int seq)
    {
        TFDQuery q(&c());
        q.setSQL(QStringLiteral("SELECT COALESCE('I' || FK_CADEST, 'P' || FK_DESFOR) FROM GAVRO_CADBASREMESSA "
                                "WHERE SEQUENCIA = :S ORDER BY 1"));
        q.ParamByName(QStringLiteral("S")).setAsInteger(seq);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.Fields()[0].AsString();
        r.sort();
        return r;
    }

private:
    int m_exercicio;
    TestInstalacao m_inst;
    std::unique_ptr<TFDConnection> m_anterior;
};

} // namespace FixturaItens

#pragma once
// An installation of one exercise for the fleet windows: the year's database
// with its client row and DM, three vehicles, cost centres and links, and on
// request the previous exercise's database (DM->ConexaoAnt points at it).
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace FixturaFrota {

// A link of a vehicle to a cost centre.
struct Ligacao {
    int codigo;
    QString placa;
    int centro;
    Variant codlo = Variant();
    Variant tipo = Variant();
    Variant descr = Variant();
    Variant envio = Variant();
    Variant inserir = Variant();
};

// A school route as the table holds it.
struct Rota {
    int pk;
    int codigo;
    QString placa;
    QString mes;
    QString escola = QStringLiteral("ESCOLA MUNICIPAL");
    QString turno = QStringLiteral("01");
    Variant fkVeiculo = Variant();
};

class Instalacao {
public:
    explicit Instalacao(int exercicio = 2026) : m_exercicio(exercicio), m_inst(QString::number(exercicio), false)
    {
        const QString ano = QString::number(exercicio);
        m_inst.Executa(ano, QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, CGC, ENDERE, MEXER) VALUES "
                                           "(1, 'PREFEITURA MUNICIPAL DE VALE VERDE', '18.000.000/0001-00', "
                                           "'PRAÇA CENTRAL, 1', :ANO)"),
                       {Variant(ano)});
        m_inst.Executa(
            ano,
            {QStringLiteral("INSERT INTO VEICULO (PK_VEICULO, PLACA, MODELO, ANO, DTCADASTRO, CODTCE) VALUES "
                            "(1, 'ABC1D23', 'ÔNIBUS ESCOLAR', '2020', '2020-02-10 08:30:00', 'TCE-01')"),
             QStringLiteral("INSERT INTO VEICULO (PK_VEICULO, PLACA, MODELO, ANO, DTCADASTRO, CODTCE) VALUES "
                            "(2, 'QWE2R45', 'Van Escolar', '2022', '2022-05-04 09:00:00', 'tce-02')"),
             QStringLiteral("INSERT INTO VEICULO (PK_VEICULO, PLACA, MODELO, ANO, DTCADASTRO) VALUES "
                            "(3, 'MNO4P56', 'CAMINHONETE', '2022', '2023-01-15 10:00:00')"),
             QStringLiteral("INSERT INTO CENTROCUSTO (CODCCUSTO, DB, DESCR, PODER, ORGAO, UNIDADE) VALUES "
                            "(10, -1, 'EDUCAÇÃO', '01', '002', '03')"),
             QStringLiteral("INSERT INTO CENTROCUSTO (CODCCUSTO, DB, DESCR, PODER, ORGAO, UNIDADE) VALUES "
                            "(20, -1, 'SAÚDE', '01', '004', '01')"),
             QStringLiteral("INSERT INTO CENTROCUSTO (CODCCUSTO, DB, DESCR, PODER, ORGAO, UNIDADE) VALUES "
                            "(30, -1, 'OBRAS', '01', '005', '02')")});
        m_inst.CriaDM();
        liga(c(), Ligacao{100, "ABC1D23", 10, "U-10", Variant(), Variant(), Variant(), "2026-01-02"});
        liga(c(), Ligacao{101, "ABC1D23", 20, "U-20"});
        // A plate the vehicles do not know: never listed.
        liga(c(), Ligacao{102, "ZZZ0Z00", 10, "U-X"});
    }

    int exercicio() const { return m_exercicio; }
    TestInstalacao& inst() { return m_inst; }
    TFDConnection& c() { return DM->Conexao; }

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

    static void liga(TFDConnection& c, const Ligacao& l)
    {
        c.ExecSQL(QStringLiteral("INSERT INTO VEICULO_TCE (CODIGO, PLACA, CODCCUSTO, CODLO_TCE, TIPO_BAIXA, "
                                 "DESCR_BAIXA, DTENVIO_TCE, DT_INSERIR) VALUES (:C, :P, :CC, :LO, :T, :D, :E, :I)"),
                  {Variant(qint64(l.codigo)), Variant(l.placa), Variant(qint64(l.centro)), l.codlo, l.tipo, l.descr,
                   l.envio, l.inserir});
    }
    void insere(const Rota& r)
    {
        c().ExecSQL(QStringLiteral("INSERT INTO ROTAS_ESCOLARES (PK_ROTAS_ESCOLARES, CODIGO, PLACA, FK_VEICULO, MES, "
                                   "NOME_ESTAB, LOCALIDADE, QTD_DIAS, DISTANCIA, NRO_PASSAG, TURNO) VALUES "
                                   "(:PK, :C, :P, :FK, :M, :N, 'ZONA RURAL', 20, 150.5, 400, :T)"),
                    {Variant(qint64(r.pk)), Variant(qint64(r.codigo)), Variant(r.placa), r.fkVeiculo, Variant(r.mes),
                     Variant(r.escola), Variant(r.turno)});
    }

    // One column of one table's rows as text, in the statement's order.
    QStringList coluna(const QString& sql, const std::vector<Variant>& p = {})
    {
        TFDQuery q(&c());
        q.setSQL(sql);
        for (size_t i = 0; i < p.size(); ++i)
            q.Params()[int(i)].setValue(p[i]);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.Fields()[0].AsString();
        return r;
    }

private:
    int m_exercicio;
    TestInstalacao m_inst;
    std::unique_ptr<TFDConnection> m_anterior;
};

} // namespace FixturaFrota

#pragma once
// A data access that answers from rows given by the test and records every
// statement it was asked to run.
#include "pcasp/IPCASPDataAccess.h"
#include "pcasp/TPCASP.h"
#include "platform/base/Exception.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class PCASPFalso : public IPCASPDataAccess {
public:
    struct Chamada {
        bool pcasp;
        QString sql;
        TParametrosSQL parametros;
    };

    // Rows (texts) of columns for the statements that contain `trecho`.
    void Responde(bool pcasp, const QString& trecho, const QStringList& colunas, const std::vector<QStringList>& linhas)
    {
        m_respostas.push_back({pcasp, trecho, colunas, linhas});
    }
    void Falha(const QString& trecho) { m_falhas << trecho; }

    std::optional<DataPacket> ConsultaPCASP(const QString& SQL, const TParametrosSQL& Parametros = {}) override
    {
        return responde(true, SQL, Parametros);
    }
    std::optional<DataPacket> Consulta(const QString& SQL, const TParametrosSQL& Parametros = {}) override
    {
        return responde(false, SQL, Parametros);
    }
    void Desconecta() override { ++desconexoes; }

    std::vector<Chamada> chamadas;
    int desconexoes = 0;

    // The statements that contain `trecho`.
    int Contagem(const QString& trecho) const
    {
        int n = 0;
        for (const auto& c : chamadas)
            n += c.sql.contains(trecho, Qt::CaseInsensitive) ? 1 : 0;
        return n;
    }

private:
    struct Resposta {
        bool pcasp;
        QString trecho;
        QStringList colunas;
        std::vector<QStringList> linhas;
    };

    std::optional<DataPacket> responde(bool pcasp, const QString& sql, const TParametrosSQL& p)
    {
        chamadas.push_back({pcasp, sql, p});
        for (const QString& f : m_falhas)
            if (sql.contains(f, Qt::CaseInsensitive))
                throw Exception(QStringLiteral("falha simulada: ") + f);
        DataPacket pacote;
        for (auto it = m_respostas.rbegin(); it != m_respostas.rend(); ++it) {
            if (it->pcasp != pcasp || !sql.contains(it->trecho, Qt::CaseInsensitive))
                continue;
            for (const QString& c : it->colunas) {
                DataPacketField f;
                f.name = c;
                f.type = TFieldType::ftString;
                f.size = 200;
                pacote.fields.push_back(f);
            }
            for (const QStringList& l : it->linhas) {
                DataPacketRow r;
                for (const QString& v : l)
                    r.values.push_back(v.isNull() ? Variant() : Variant(v));
                pacote.rows.push_back(r);
            }
            return pacote;
        }
        // No rows: a one-column empty result.
        DataPacketField f;
        f.name = QStringLiteral("X");
        f.type = TFieldType::ftString;
        f.size = 10;
        pacote.fields.push_back(f);
        return pacote;
    }

    std::vector<Resposta> m_respostas;
    QStringList m_falhas;
};

// Rules of a state and exercise over a data access that knows one client and
// the state's ESTADOS_PCASP row (plano, receita and despesa padrão).
inline std::shared_ptr<TPCASP> RegrasFalsas(const QString& estado, const QString& ano,
                                            std::shared_ptr<PCASPFalso> dados = {}, const QString& padrao = "NNN")
{
    if (!dados)
        dados = std::make_shared<PCASPFalso>();
    dados->Responde(false, QStringLiteral("count(CGC)"), {QStringLiteral("COUNT")}, {{QStringLiteral("1")}});
    dados->Responde(true, QStringLiteral("from ESTADOS_PCASP"),
                    {QStringLiteral("UTILIZA_RECEITA_PADRAO"), QStringLiteral("UTILIZA_DESPESA_PADRAO"),
                     QStringLiteral("UTILIZA_PLANO_PADRAO")},
                    {{padrao.mid(1, 1), padrao.mid(2, 1), padrao.mid(0, 1)}});
    return TPCASP::Create(estado, ano, dados, -1);
}

#pragma once
// A year's module that runs a test's own steps in place of the case's
// writer while the case's database lives (several runs of a file, the
// database changed between them), and what such steps read back: the
// procurement notices' control rows, a file's bytes, a statement run.
#include "generators/common/testkit/TAnoTeste.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QFile>
#include <QStringList>
#include <functional>
#include <memory>

namespace ModuloComPassos {

// The steps the next case of module type `TModulo` runs.
template <class TModulo>
inline std::function<void(TModulo&)> passos;

template <class TModulo>
class TComPassos : public TModuloTeste {
public:
    explicit TComPassos(std::unique_ptr<TModulo> dm) : m_dm(std::move(dm)) {}
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes&) override
    {
        passos<TModulo>(*m_dm);
        return true;
    }

private:
    std::unique_ptr<TModulo> m_dm;
};

// The year's test module made by `Modulo`, running passos<TModulo>.
template <class TModulo,
          std::unique_ptr<TModulo> (*Modulo)(TelaGravador&, const TCasoMes&, const QString&, const QString&)>
std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    return std::make_unique<TComPassos<TModulo>>(Modulo(g, c, exercicio, saida));
}

// The month's control rows of the procurement notices' file `arquivo` as
// text, in key order.
inline QStringList Controle_Edital(const char* arquivo)
{
    QStringList linhas;
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT CODIGO, EMPRESA, MES, NROSEQ_REMESSA, NUMLIC, PROCLIC, ANO_PROCESSO, CODPUBL, "
                            "NROPUBL, DTPUB FROM GAVRO_CONTROLE_EDITAL WHERE ARQUIVO = :ARQUIVO ORDER BY CODIGO"));
    q.ParamByName(QStringLiteral("ARQUIVO")).setValue(Variant(QString::fromLatin1(arquivo)));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        QStringList campos;
        for (const char* n : {"CODIGO", "EMPRESA", "MES", "NROSEQ_REMESSA", "NUMLIC", "PROCLIC", "ANO_PROCESSO",
                              "CODPUBL", "NROPUBL"})
            campos << q.FieldByName(QString::fromLatin1(n)).AsString();
        campos << q.FieldByName(QStringLiteral("DTPUB")).AsDate().toString(Qt::ISODate);
        linhas << campos.join(QLatin1Char('|'));
    }
    return linhas;
}

inline void Executa_SQL(const QString& sql)
{
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(sql);
    q.ExecSQL();
}

inline QByteArray Arquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace ModuloComPassos

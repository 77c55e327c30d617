#pragma once
// A package of a year's demo that the README gives with an empty log: each
// of its files written with records and without a log row.
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/TAnoTeste.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace DemoLogVazio {

struct TPacoteLimpo {
    const char* nome;
    const char* pacote;
    const char* mes;
    std::vector<const char*> arquivos;
};

// The file of the case and the log rows of module `m`; both empty when the
// year has no writer of it.
inline std::pair<QByteArray, QByteArray> Escreve(const std::unique_ptr<TModuloTeste>& m, const TCasoMes& c)
{
    if (!m || !m->Escreve(c))
        return {};
    QFile f(m->Motor().PathCSV + QLatin1String(c.arquivo) + QStringLiteral(".CSV"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return {f.readAll(), ExecucaoAno::Texto_Log(m->Motor())};
}

// Every file of `p` by `escreve` (a case to its file and log rows).
template <typename FEscreve>
void Confere(const TPacoteLimpo& p, FEscreve&& escreve)
{
    for (const char* arquivo : p.arquivos) {
        SCOPED_TRACE(arquivo);
        const auto [bytes, log] = escreve(TCasoMes{p.pacote, arquivo, "demo", p.mes});
        EXPECT_FALSE(bytes.isEmpty());
        EXPECT_EQ(log, QByteArray()) << log.toStdString();
    }
}

} // namespace DemoLogVazio

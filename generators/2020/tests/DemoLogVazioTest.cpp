// The demo's exercise 2020 as scripts/demo --ano 2020 makes it: the packages
// the README gives with an empty log write every file without a log row:
// the planning instruments and the program inclusions.
#include "generators/2020/tests/DemoAno2020.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <QFile>
#include <vector>
#include <gtest/gtest.h>

namespace DemoLogVazio2020Test_ {

struct TPacoteLimpo {
    const char* nome;
    const char* pacote;
    const char* mes;
    std::vector<const char*> arquivos;
};

const TPacoteLimpo kPacotes[] = {
    {"AIP_marco", "AIP", "03", {"IDE", "INCPRO", "INCAMP", "IUOC", "INCUTE", "CONSID"}},
    {"IP", "IP", "05",
     {"IDE", "ORGAO", "LPP", "LOA", "LDO", "UOC", "PRO", "AMP", "DSP", "REC", "MTFIS", "RFIS", "MTBIARREC", "CONSID"}},
};

struct DemoLogVazio2020 : DemoAno2020::Maio, ::testing::WithParamInterface<TPacoteLimpo> {
    // The file of the case and the log rows; both empty when the year has no
    // writer of it.
    std::pair<QByteArray, QByteArray> Escreve(const TCasoMes& c)
    {
        const std::unique_ptr<TModuloTeste> m = Ano2020::Cria(g, c, QStringLiteral("2020"), saida.path() + QLatin1Char('/'));
        if (!m || !m->Escreve(c))
            return {};
        QFile f(m->Motor().PathCSV + QLatin1String(c.arquivo) + QStringLiteral(".CSV"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return {f.readAll(), ExecucaoAno::Texto_Log(m->Motor())};
    }
};

TEST_P(DemoLogVazio2020, EveryFileOfThePackageLeavesNoLogRow)
{
    const TPacoteLimpo& p = GetParam();
    for (const char* arquivo : p.arquivos) {
        SCOPED_TRACE(arquivo);
        const auto [bytes, log] = Escreve(TCasoMes{p.pacote, arquivo, "demo", p.mes});
        EXPECT_FALSE(bytes.isEmpty());
        EXPECT_EQ(log, QByteArray()) << log.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoLogVazio2020, ::testing::ValuesIn(kPacotes),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace DemoLogVazio2020Test_

// The demo's exercise 2018 as scripts/demo --ano 2018 makes it: the planning
// instruments and the program inclusions of May go out without an error
// row, with the lines the demo's plan, budget, risk and inclusion law give.
#include "generators/2018/tests/DemoAno2018.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <QFile>
#include <gtest/gtest.h>

namespace DemoPlanejamento2018Test_ {

struct DemoPlanejamento2018 : DemoAno2018::Maio {
    // The file of the case, its lines without CR LF, and the log rows.
    std::pair<QByteArrayList, QByteArray> Linhas(const TCasoMes& c)
    {
        const std::unique_ptr<TModuloTeste> m = Ano2018::Cria(g, c, QStringLiteral("2018"), saida.path() + QLatin1Char('/'));
        if (!m || !m->Escreve(c))
            return {};
        QFile f(m->Motor().PathCSV + QLatin1String(c.arquivo) + QStringLiteral(".CSV"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QByteArrayList linhas = f.readAll().split('\n');
        for (QByteArray& l : linhas)
            l.chop(l.endsWith('\r') ? 1 : 0);
        if (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        return {linhas, ExecucaoAno::Texto_Log(m->Motor())};
    }

    // Every file of the type holds records (the considerations only say
    // there are none) and logs no error.
    void Sem_Erro(const char* pacote, std::initializer_list<const char*> arquivos, const char* mes)
    {
        for (const char* arquivo : arquivos) {
            const auto [linhas, log] = Linhas(TCasoMes{pacote, arquivo, "demo", mes});
            EXPECT_FALSE(linhas.isEmpty()) << arquivo;
            if (QLatin1String(arquivo) != QLatin1String("CONSID"))
                EXPECT_NE(linhas, QByteArrayList{"99;"}) << arquivo;
            EXPECT_FALSE(log.contains("ERRO |")) << arquivo << "\n" << log.toStdString();
        }
    }
};

TEST_F(DemoPlanejamento2018, ThePlanningInstrumentsGoOutWithoutAnErrorRow)
{
    Sem_Erro("IP",
             {"IDE", "ORGAO", "LPP", "LOA", "LDO", "UOC", "PRO", "AMP", "DSP", "REC", "MTFIS", "RFIS", "MTBIARREC",
              "CONSID"},
             "05");
    // The plan 2018-2021's law of December 2017 with the alteration law of
    // March.
    EXPECT_EQ(Linhas(TCasoMes{"IP", "LPP", "demo", "05"}).first,
              (QByteArrayList{"1102;15122017;18122017;1186;02032018;03032018;"}));
    // The lawsuit risk by its court kind, with its measure.
    EXPECT_EQ(Linhas(TCasoMes{"IP", "RFIS", "demo", "05"}).first,
              (QByteArrayList{"10;000000000000001;02;2018;01; ;115000,00;",
                              "11;000000000000001;000001;Reserva de contingencia;115000,00;"}));
    // The units of the allocations, each with its register's name, in the
    // order of power, body and unit: the finance secretariat of the
    // expenses, the education and sports secretariats of the included
    // actions among them.
    EXPECT_EQ(Linhas(TCasoMes{"IP", "UOC", "demo", "05"}).first,
              (QByteArrayList{"02;02001; ;SECRETARIA DE ADMINISTRACAO;2;", "02;02005; ;SECRETARIA DE FINANCAS;2;",
                              "02;02006; ;SECRETARIA DE EDUCACAO;2;", "02;02007; ;SECRETARIA DE ESPORTES E LAZER;2;",
                              "02;02041; ;FUNDO MUNICIPAL DE SAUDE - ATENCAO BASICA;2;",
                              "02;02042; ;SECRETARIA DE ADMINISTRACAO - SERVICOS;2;"}));
}

TEST_F(DemoPlanejamento2018, TheProgramInclusionsOfMayGoOutWithoutAnErrorRow)
{
    Sem_Erro("AIP", {"IDE", "INCPRO", "INCAMP", "IUOC", "CONSID"}, "05");
    // The sports program of the plan's law of May with its resources.
    EXPECT_EQ(Linhas(TCasoMes{"AIP", "INCPRO", "demo", "05"}).first,
              (QByteArrayList{"0017;Esporte e Lazer;Oferecer atividades esportivas e de lazer aos jovens do municipio;"
                              "45000,00;60000,00;60000,00;0,00;1192;07052018;08052018;"}));
    // The sports secretariat, registered with the court on May 9, which the
    // project's allocation uses.
    EXPECT_EQ(Linhas(TCasoMes{"AIP", "IUOC", "demo", "05"}).first,
              (QByteArrayList{"02;02007;02;SECRETARIA DE ESPORTES E LAZER;2;"}));
    // Both included actions: the creche of March and the sports equipment
    // of May.
    const QByteArrayList acoes = Linhas(TCasoMes{"AIP", "INCAMP", "demo", "05"}).first;
    ASSERT_EQ(acoes.size(), 4);
    EXPECT_EQ(acoes[3], QByteArray("12;02;02007;27;812;0017;1017; ;3,00;4,00;4,00;0,00;45000,00;60000,00;60000,00;0,00;"));
    // March has its own: the early-childhood program and the education
    // secretariat registered on March 5.
    EXPECT_EQ(Linhas(TCasoMes{"AIP", "INCPRO", "demo", "03"}).first,
              (QByteArrayList{"0016;Primeira Infancia;Ampliar as vagas em creches;0,00;0,00;0,00;150000,00;1185;"
                              "02032018;03032018;"}));
    EXPECT_EQ(Linhas(TCasoMes{"AIP", "IUOC", "demo", "03"}).first,
              (QByteArrayList{"02;02006;02;SECRETARIA DE EDUCACAO;2;"}));
}

} // namespace DemoPlanejamento2018Test_

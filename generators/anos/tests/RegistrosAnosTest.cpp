// A year's step as a table: the fields of the records that each year writes
// from a table of its fields, compared with the next newer year's, one line
// per differing field, against the differences the years' layouts list for
// those records. A year's tables must name each field of a record once, for
// the comparison pairs the fields by name.
#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"

#include <QSet>
#include <QStringList>
#include <iostream>
#include <vector>
#include <gtest/gtest.h>

namespace RegistrosAnosTest_ {

struct Passo {
    const char* ano;
    const TPerfilAno& (*perfil)();
    const char* maisNovo;
    const TPerfilAno& (*perfilMaisNovo)();
    // What the layouts give, as Diferencas_Campos words it, court file by
    // court file.
    QStringList esperadas;
};

const std::vector<Passo> kPassos = {
    {"2025", &Perfil2025, "2026", &Perfil2026,
     {
         // ORGAO: 2026 added an empty field after the software supplier's
         // CNPJ and the foreign advisory's name to record 10.
         QStringLiteral("ORGAO 10 campo vazio: retirado (ST 120)"),
         QStringLiteral("ORGAO 10 campo nomeAssessoriaEstrangeiro: retirado (ST 120)"),
         // CONTRATOS: 2025 sends no process for origin 9 either.
         QStringLiteral("CONTRATOS 10 campo 12 nroProcesso: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 13 exercicioProcesso: outro valor"),
         // CONTRATOS record 13: 2026 added the foreign contractor's and
         // representative's names and gives any representative its kind.
         QStringLiteral("CONTRATOS 13 campo 5 tipoDocRepresentante: outro valor"),
         QStringLiteral("CONTRATOS 13 campo nomeContratadoEstrangeiro: retirado (ST 120)"),
         QStringLiteral("CONTRATOS 13 campo nomeRepresentanteEstrangeiro: retirado (ST 120)"),
         // EMP: 2026 added the congener agreement's instrument type to
         // records 10 and 30, the municipal amendment flag to record 10 and
         // the foreign creditor's name to record 12.
         QStringLiteral("EMP 10 campo CONV_CONGE_TP_INSTR: retirado (ST 2)"),
         QStringLiteral("EMP 10 campo emendaMunicipal: retirado (TF 1)"),
         QStringLiteral("EMP 12 campo nomeCredorEstrangeiro: retirado (ST 120)"),
         QStringLiteral("EMP 30 campo CONV_CONGE_TP_INSTR: retirado (ST 2)"),
         // OPS: 2026 gave a foreign creditor of record 11 its kind "3" and
         // its name.
         QStringLiteral("OPS 11 campo 14 tipoDocumentoCredor: outro valor"),
         QStringLiteral("OPS 11 campo nomeCredorEstrangeiro: retirado (ST 120)"),
     }},
    {"2024", &Perfil2024, "2025", &Perfil2025,
     {
         // ORGAO: record 11 of 2024 has the identity card and its issuer.
         QStringLiteral("ORGAO 11 campo 3 nroRG: novo (ST 10)"),
         QStringLiteral("ORGAO 11 campo 4 orgaoEmissorRG: novo (ST 10)"),
         // CONTRATOS: a one-digit origin, and only origin 1 sends no process.
         QStringLiteral("CONTRATOS 10 campo 9 contDecLicitacao: TF 2 -> TF 1"),
         QStringLiteral("CONTRATOS 10 campo 12 nroProcesso: outro valor"),
         QStringLiteral("CONTRATOS 10 campo 13 exercicioProcesso: outro valor"),
         // EMP: the procurement kind of record 10 in one character.
         QStringLiteral("EMP 10 campo 29 DESPDECLICITACAO: TF 2 -> ST 1"),
     }},
};

// The fields that a record of the tables names more than once.
QStringList Nomes_Repetidos(const std::vector<TTabelaRegistro>& tabelas)
{
    QStringList r;
    for (const TTabelaRegistro& t : tabelas) {
        QSet<QString> vistos;
        for (const TDescricaoCampo& c : t.campos)
            if (vistos.contains(c.nome))
                r << t.arquivo + QLatin1Char(' ') + t.registro + QLatin1Char(' ') + c.nome;
            else
                vistos.insert(c.nome);
    }
    return r;
}

struct RegistrosAnos : ::testing::TestWithParam<Passo> {};

TEST_P(RegistrosAnos, TheFieldsThatDifferFromTheNextNewerYearAreTheLayoutsDifferences)
{
    const Passo& p = GetParam();
    const QStringList d = Diferencas_Campos(p.perfilMaisNovo().registros, p.perfil().registros);
    std::cout << p.ano << " against " << p.maisNovo << ":\n";
    for (const QString& linha : d)
        std::cout << "  " << linha.toStdString() << "\n";
    EXPECT_EQ(d, p.esperadas);
}

INSTANTIATE_TEST_SUITE_P(Passos, RegistrosAnos, ::testing::ValuesIn(kPassos),
                         [](const auto& info) { return std::string("Ano") + info.param.ano; });

TEST(TabelasAnos, EveryYearListsItsTablesAndNamesEachFieldOfARecordOnce)
{
    for (const auto& [ano, perfil] : {std::pair{"2026", &Perfil2026}, std::pair{"2025", &Perfil2025},
                                      std::pair{"2024", &Perfil2024}}) {
        const std::vector<TTabelaRegistro>& r = perfil().registros;
        EXPECT_FALSE(r.empty()) << ano << " lists no table";
        EXPECT_EQ(Nomes_Repetidos(r), QStringList()) << ano;
    }
}

TEST(TabelasAnos, AFieldNamedTwiceInARecordIsFound)
{
    // Another record may name it again.
    const std::vector<TTabelaRegistro> t = {
        {QStringLiteral("EMP"), QStringLiteral("10"),
         {{QStringLiteral("tipoRegistro"), QStringLiteral("TF"), 2},
          {QStringLiteral("NROEMPENHO"), QStringLiteral("ST"), 22},
          {QStringLiteral("NROEMPENHO"), QStringLiteral("ST"), 22}}},
        {QStringLiteral("EMP"), QStringLiteral("11"),
         {{QStringLiteral("tipoRegistro"), QStringLiteral("TF"), 2},
          {QStringLiteral("NROEMPENHO"), QStringLiteral("ST"), 22}}},
    };
    EXPECT_EQ(Nomes_Repetidos(t), QStringList{QStringLiteral("EMP 10 NROEMPENHO")});
}

} // namespace RegistrosAnosTest_

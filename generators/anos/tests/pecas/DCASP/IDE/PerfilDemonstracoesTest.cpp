// The accounting statements' profile rules, each value run by the year's
// own writer on a changed profile: the last line without its end on 2024's
// financial balance whose two sheets are there and 2024's identification of
// the chamber (a file of 2024's encoding: one of the encoding that falls
// back to ISO-8859-1 ends its last line on closing, whatever the rule), and
// the warning of a missing sheet on 2026's isolated financial balance
// without its expenditures' sheet; and the value each year takes.
#include "generators/2021/Perfil2021.h"
#include "generators/2022/Perfil2022.h"
#include "generators/2023/Perfil2023.h"
#include "generators/2024/Perfil2024.h"
#include "generators/2025/Perfil2025.h"
#include "generators/2026/Perfil2026.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace PerfilDemonstracoes_ {

const TCasoMes kBalanco{
    .pacote = "DCASP", .arquivo = "BF", .caso = "soma_inconsistente", .mes = "12", .tipoDCASP = "CONSOLIDADO"};
const TCasoMes kSemRegistro20{
    .pacote = "DCASP", .arquivo = "BF", .caso = "isolado_sem_registro_20", .mes = "12", .tipoDCASP = "ISOLADO"};
const TCasoMes kIdentificacao{.pacote = "DCASP",
                              .arquivo = "IDE",
                              .caso = "isolado_camara",
                              .mes = "12",
                              .entidade = 2,
                              .tipoOrgao = "01",
                              .tipoDCASP = "ISOLADO"};

const QByteArray kZeros18 = "0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;";
const QByteArray kBalanco10 = "10;100,00;0,00;0,00;50,00;" + kZeros18 + "160,00;";
const QByteArray kBalanco20 = "20;0,00;0,00;0,00;70,00;" + kZeros18 + "70,00;";
const QByteArray kFaltaRegistro20 =
    "ADVERTENCIA | BF | 2 | BALANÇO FINANCEIRO - REGISTRO 20 | DADOS NÃO ENCONTRADOS E/OU BALANÇO NÃO FOI "
    "VISUALIZADO AINDA | CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ VISUALIZAR O "
    "BALANÇO FINANCEIRO\n";
// 2024's check of the receipts that do not add up.
const QByteArray kInconsistente = "ERRO | BF | 1 | BALANÇO FINANCEIRO | BF - INGRESSOS - INCONSISTENTE | CONFERIR NOS "
                                  "ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ VISUALIZAR O "
                                  "BALANÇO FINANCEIRO\n";
const QByteArray kIdentificacaoCamara = "01338;11222444000198;02;01;1;2024;03062024; ;";

struct Caso {
    const char* nome;
    const char* ano;
    TCasoMes mes;
    bool demonstracaoAvisaFaltas;
    bool demonstracaoUltimaSemFim;
    // The file's end and the log's rows (the file whole where given).
    QByteArray arquivo;
    QByteArray fim;
    QByteArray log;
};

const std::vector<Caso> kCasos = {
    {"UltimaSemFim=false", "2024", kBalanco, false, false, kBalanco10 + "\r\n" + kBalanco20 + "\r\n", "",
     kInconsistente},
    {"UltimaSemFim=true", "2024", kBalanco, false, true, kBalanco10 + "\r\n" + kBalanco20, "", kInconsistente},
    {"identificacao UltimaSemFim=false", "2024", kIdentificacao, false, false, kIdentificacaoCamara + "\r\n", "",
     ""},
    {"identificacao UltimaSemFim=true", "2024", kIdentificacao, false, true, kIdentificacaoCamara, "", ""},
    {"AvisaFaltas=true", "2026", kSemRegistro20, true, false, "", ";\r\n", kFaltaRegistro20},
    // A record 10 there: the statement is not missing as a whole.
    {"AvisaFaltas=false", "2026", kSemRegistro20, false, false, "", ";\r\n", ""},
};

TEST(PerfilDemonstracoes, CadaValor)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s =
            ExecucaoPeca::Executa_Com_Perfil(*Anos::Ano(QString::fromLatin1(c.ano)), c.mes, [&c](TPerfilAno& p) {
                p.demonstracaoAvisaFaltas = c.demonstracaoAvisaFaltas;
                p.demonstracaoUltimaSemFim = c.demonstracaoUltimaSemFim;
            });
        ASSERT_TRUE(s.existe);
        if (c.arquivo.isEmpty())
            EXPECT_TRUE(s.arquivo.endsWith(c.fim)) << s.arquivo.right(20).toStdString();
        else
            EXPECT_EQ(s.arquivo, c.arquivo);
        EXPECT_EQ(s.log, c.log);
    }
}

struct ValorAno {
    const char* ano;
    const TPerfilAno& perfil;
    bool demonstracaoAvisaFaltas;
    bool demonstracaoUltimaSemFim;
};

const ValorAno kValoresAnos[] = {
    {"2026", Perfil2026(), true, false},
    {"2025", Perfil2025(), true, false},
    {"2024", Perfil2024(), false, true},
    {"2023", Perfil2023(), false, true},
    {"2022", Perfil2022(), false, true},
    {"2021", Perfil2021(), false, true},
};

TEST(PerfilDemonstracoes, ValorDeCadaAno)
{
    for (const ValorAno& v : kValoresAnos) {
        SCOPED_TRACE(v.ano);
        EXPECT_EQ(v.perfil.demonstracaoAvisaFaltas, v.demonstracaoAvisaFaltas);
        EXPECT_EQ(v.perfil.demonstracaoUltimaSemFim, v.demonstracaoUltimaSemFim);
    }
}

} // namespace PerfilDemonstracoes_

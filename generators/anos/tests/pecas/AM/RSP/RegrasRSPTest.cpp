// The unpaid commitments' rules (hooks a year fills with steps of its own),
// each value on a fixture month; the test's steps leave a log row or a line
// where the walk calls them. 2024's January of reclassification: commitment
// 45 of 2012 (source 1704000) with its balances and creditor and a
// cancellation of 15/01. 2026's May of cancellations: 2012's commitment 7
// cancelled once (15/05) and 2024's 45 twice (10/05 on two sources, 20/05);
// 2026's January without the preview of the payables.
#include "generators/common/arquivos/AM/RSP/RSP.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include "core/TDM.h"

#include <gtest/gtest.h>

namespace RegrasRSPTest_ {

using Escritores::TRegrasRSP;

const TCasoMes kReclassificacao{.pacote = "AM", .arquivo = "RSP", .caso = "janeiro_reclassificacao", .mes = "01"};
const TCasoMes kCancelamentos{.pacote = "AM", .arquivo = "RSP", .caso = "cancelamentos", .mes = "05"};
const TCasoMes kSemRestos{.pacote = "AM", .arquivo = "RSP", .caso = "janeiro_sem_restos", .mes = "01"};
const TCasoMes kJaneiro{
    .pacote = "AM", .arquivo = "RSP", .caso = "janeiro", .mes = "01", .entidade = 1, .tipoOrgao = "02", .base = 1};

QByteArray Erro(int linha, const QByteArray& campo, const QByteArray& descricao, const QByteArray& resolver)
{
    return "ERRO | RSP | " + QByteArray::number(linha) + " | " + campo + " | " + descricao + " | " + resolver + "\n";
}

// 2024's January without its reclassification: the cancellation numbered 1.
const QString k10 = QStringLiteral("10;2012000045;02;02001;02001;45;2012;01062012;04.122.0002.2010.3390;1000,00;0,00;600,00;");
const QString k11 = QStringLiteral("11;2012000045;1704000;0000;1000,00;0,00;600,00;");
const QString k12 = QStringLiteral("12;2012000045;2;52998224725;");
QStringList Cancelamento(int codigo)
{
    const QString c = QString::number(codigo);
    return {QStringLiteral("20;%1;02;02001;02001;45;2012;01062012;2;1;15012024; ;100,00; ; ;CANCELAMENTO POR "
                           "PRESCRICAO;DEC 1/2024;10012024;")
                .arg(c),
            QStringLiteral("21;%1;1720000;0000; ;100,00;").arg(c)};
}

// 2026's cancellations of May, 7's creditor of code 90.
const QStringList kCancelamentosMaio = {
    QStringLiteral("20;1;02;03002;03001;2012000007;2012;01062012;2;1;15052026; ;300,00; ; ;BAIXA;DEC 5/2026;14052026;"),
    QStringLiteral("21;1;1600000;0000; ;300,00;"),
    QStringLiteral("20;2;02;02001;02001;45;2024;10032024;1;1;10052026; ;150,00; ; ;CANCELAMENTO PRESCRICAO;DECRETO "
                   "12/2026;08052026;"),
    QStringLiteral("21;2;1500000;1001; ;100,00;"),
    QStringLiteral("21;2;1501000;0000; ;50,00;"),
    QStringLiteral("20;3;02;02001;02001;45;2024;10032024;2;1;20052026; ;200,00; ; ; ; ; ;"),
    QStringLiteral("21;3;1600000;0000; ;200,00;"),
};
QByteArray SemDados20(const QByteArray& oque, const QByteArray& onde)
{
    return Erro(6, "(20) " + oque, "NÃO INFORMADO. Nro Empenho: 45", "INFORMAR EM: MÓDULO CONTAS > DESPESA > EMPENHO > " + onde);
}
const QByteArray kSemDados20 = SemDados20("JUSTIFICATIVA", "HISTÓRICO")
                               + SemDados20("ATO QUE AUTORIZOU O CANCELAMENTO", "ABA GAVRO")
                               + SemDados20("DATA DO ATO QUE AUTORIZOU O CANCELAMENTO", "ABA GAVRO");

const QByteArray kSemPrevia = Erro(1, "RSP - sem dados, mas com restos a pagar!",
                                   "Gerar a prévia dos Restos a Pagar no Módulo SICOM!",
                                   "Módulo Gerador SICOM - CONTAS - RESTOS A PAGAR - Saldo de Restos a pagar (RSP) - "
                                   "Gerar Prévia");

QByteArray Passo(int linha, const QByteArray& oque) { return Erro(linha, "PASSO DO CASO", oque, "DO TESTE"); }

struct Caso {
    const char* nome;
    const char* ano;
    TCasoMes mes;
    // The test's steps: opening, movements, creditor.
    bool abrir, movimentos, credor;
    QStringList linhas;
    QByteArray log;
};

const std::vector<Caso> kCasos = {
    {"nenhum passo", "2024", kReclassificacao, false, false, false,
     QStringList{k10, k11, k12} + Cancelamento(1), {}},
    // Before the commitments are read: first in the log.
    {"abrir", "2026", kSemRestos, true, false, false, {QStringLiteral("99;")}, Passo(1, "ABRIR") + kSemPrevia},
    // After a January commitment's records 11, before its 12; the month's
    // movements numbered on from the step's.
    {"movimentos", "2024", kReclassificacao, false, true, false,
     QStringList{k10, k11, QStringLiteral("MV;2012000045;0;"), k12} + Cancelamento(2), {}},
    // Each cancellation's creditor before its record 20.
    {"credor", "2026", kCancelamentos, false, false, true, kCancelamentosMaio,
     Passo(1, "CREDOR 90") + Passo(3, "CREDOR ") + Passo(6, "CREDOR ") + kSemDados20},
};

TEST(RegrasRSP, CadaValorDeCadaRegra)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s
            = ExecucaoPeca::Executa(*Anos::Ano(QString::fromLatin1(c.ano)), c.mes, [&c](TModuloGerador& dm) {
                  // 2012's commitment 7 cancelled to a creditor's loss.
                  if (c.credor) {
                      DM->Conexao.ExecSQL(QStringLiteral(
                          "INSERT INTO DESFOR (CODIF, DB, CODTIP, INSMF, NOME) VALUES (90, 1, '02', '529.982.247-25', "
                          "'CREDOR DO CASO')"));
                      DM->Conexao.ExecSQL(QStringLiteral("UPDATE DESPES SET CODIF = 90 WHERE PKEMP = 713"));
                  }
                  const auto passo = [&dm](const QString& oque) {
                      dm.Gravar_Log({QStringLiteral("PASSO DO CASO"), oque, QStringLiteral("DO TESTE"), false});
                  };
                  TRegrasRSP r;
                  if (c.abrir)
                      r.abrir = [passo] { passo(QStringLiteral("ABRIR")); };
                  if (c.movimentos)
                      r.movimentos = [&dm](const QString& chave, int& movimento) {
                          dm.Gravar_Linha(QStringLiteral("MV;") + chave + QLatin1Char(';') + QString::number(movimento)
                                              + QLatin1Char(';'),
                                          true);
                          ++movimento;
                      };
                  if (c.credor)
                      r.credor = [passo](const QString& codif) { passo(QStringLiteral("CREDOR ") + codif); };
                  Escritores::GeraAM_RSP(dm, r);
              });
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
        EXPECT_EQ(s.log, c.log);
    }
}

// 2025 and 2026 take no step of their own; 2024 reclassifies the sources of
// group 704 in January between a commitment's records 11 and 12 (numbered
// before the month's cancellation), after checking that the payables were
// carried.
TEST(RegrasRSP, ValorDeCadaAno)
{
    const TAnoTeste& de2026 = *Anos::Ano(QStringLiteral("2026"));
    for (const char* a : {"2026", "2025"})
        for (const TCasoMes& mes : {kJaneiro, kCancelamentos, kSemRestos}) {
            SCOPED_TRACE(std::string(a) + " " + mes.caso);
            ExecucaoPeca::Confere_Valor_Do_Ano(*Anos::Ano(QString::fromLatin1(a)), de2026, mes,
                                               [](TModuloGerador& dm) { Escritores::GeraAM_RSP(dm); });
        }
    const ExecucaoAno::TSaida de2024 = ExecucaoAno::Executa(*Anos::Ano(QStringLiteral("2024")), kReclassificacao);
    const QStringList linhas = ExecucaoPeca::Linhas(de2024.arquivo);
    ASSERT_EQ(linhas.size(), 9);
    EXPECT_EQ(linhas.mid(0, 2), (QStringList{k10, k11}));
    EXPECT_TRUE(linhas[2].startsWith(QLatin1String("20;1;")) && linhas[4].startsWith(QLatin1String("20;2;")));
    EXPECT_EQ(linhas[6], k12);
    EXPECT_EQ(linhas.mid(7), Cancelamento(3));
}

} // namespace RegrasRSPTest_

// The bank accounts' balances and movements: each value of their rules. On
// 2024's May account 401 collects an IPTU revenue on a detail of CO 3111
// and account 402 (court code 4020), whose source is of group 704, pays a
// fee; on 2026's May pension-fund account 301 has two details of the
// pension fund's investments (114110000, patrimonial) on sources 1800000
// and 1801000 and a movement detail on 1802000; on 2024's
// codigos_em_caixas accounts "cx-a" and "CX-A" each receive and pay a fee
// (renamed "cx-ç" and "CX-Ç" where the codes leave ASCII).
#include "generators/common/arquivos/AM/CTB/ContasSeteFontes.h"

#include "core/TDM.h"
#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <QSet>
#include <gtest/gtest.h>

namespace RegrasCTBTest_ {

using namespace ContasBancarias;

const TCasoMes k2024{.pacote = "AM", .arquivo = "CTB", .caso = "maio", .mes = "05"};
const TCasoMes kPrevidencia{.pacote = "AM", .arquivo = "CTB", .caso = "quatro_duas_fontes", .mes = "05"};
const TCasoMes kCaixas{.pacote = "AM", .arquivo = "CTB", .caso = "codigos_em_caixas", .mes = "05"};

struct Resultado {
    Saldos saldos;
    Movimentos movimentos;
    Receitas receitas;
};

// The month's balances and movements of the case by `regras`.
Resultado Executa(const char* ano, const TCasoMes& mes, const TRegras& regras)
{
    Resultado r;
    ExecucaoPeca::Executa(*Anos::Ano(QString::fromLatin1(ano)), mes, [&](TModuloGerador& dm) {
        const Periodo p = Periodo_Do_Mes(dm);
        r.saldos = Saldos_Do_Mes(dm, p, regras);
        r.movimentos = Movimentos(Ordem_Das_Chaves(regras));
        r.receitas = Receitas(Ordem_Das_Chaves(regras));
        int numero = 0;
        Movimentos_Do_Mes(dm, p, r.movimentos, r.receitas, numero, regras);
    });
    return r;
}

// The balances' keys as "account|source|kind".
QSet<QString> Chaves(const Saldos& saldos)
{
    QSet<QString> r;
    for (const auto& [chave, s] : saldos)
        r << chave.join(QLatin1Char('|'));
    return r;
}

// The CO codes of the revenue details.
QSet<QString> Cos(const Receitas& receitas)
{
    QSet<QString> r;
    for (const auto& [chave, v] : receitas)
        r << chave.value(5);
    return r;
}

bool Move(const Movimentos& movimentos, const char* conta, const char* fonte)
{
    for (const auto& [chave, m] : movimentos)
        if (chave[mConta] == QLatin1String(conta) && chave[mFonte] == QLatin1String(fonte))
            return true;
    return false;
}

const QStringList kCos2024{QStringLiteral("3110"), QStringLiteral("3120"), QStringLiteral("3210"),
                           QStringLiteral("3220"), QStringLiteral("7000"), QStringLiteral("7001")};

TEST(RegrasCTB, CadaValorDosCodigosCO)
{
    // The default list keeps 3111; 2024's sends it as none.
    EXPECT_EQ(Cos(Executa("2024", k2024, TRegras()).receitas), QSet<QString>{QStringLiteral("3111")});
    TRegras r;
    r.codigosCO = kCos2024;
    EXPECT_EQ(Cos(Executa("2024", k2024, r).receitas), QSet<QString>{QStringLiteral("0")});
}

// A year's own condition on the movements: no source of group 704.
QString Sem704(const TModuloGerador&)
{
    return QStringLiteral(" AND COALESCE(DD.FONINDUSO || DD.FONGRUPO || DD.FONCODIGO, '') NOT LIKE '%704%'");
}

TEST(RegrasCTB, ACondicaoDoAnoNosMovimentos)
{
    EXPECT_TRUE(Move(Executa("2024", k2024, TRegras()).movimentos, "4020", "1704000"));
    TRegras r;
    r.condicaoMovimentos = &Sem704;
    const Resultado sem704 = Executa("2024", k2024, r);
    EXPECT_FALSE(Move(sem704.movimentos, "4020", "1704000"));
    EXPECT_TRUE(Move(sem704.movimentos, "401", "1500000"));
}

TEST(RegrasCTB, CadaValorDaPrevidencia)
{
    // The pension fund's patrimonial investments are kind "4", one balance
    // without source; without the kind they are kind "2", each source apart.
    EXPECT_EQ(Chaves(Executa("2026", kPrevidencia, TRegras()).saldos),
              (QSet<QString>{QStringLiteral("301||4"), QStringLiteral("301|1802000|1")}));
    TRegras r;
    r.previdencia = false;
    EXPECT_EQ(Chaves(Executa("2026", kPrevidencia, r).saldos),
              (QSet<QString>{QStringLiteral("301|1800000|2"), QStringLiteral("301|1801000|2"),
                             QStringLiteral("301|1802000|1")}));
}

// The balances as "account|source|kind|opening|closing" and the movements
// as "account|number|amount", in the sets' order.
QStringList Saldos_Em_Ordem(const Saldos& saldos)
{
    QStringList r;
    for (const auto& [chave, s] : saldos)
        r << chave.join(QLatin1Char('|')) + QLatin1Char('|') + s.inicial.rescaled(2).toString() + QLatin1Char('|')
                 + s.final_.rescaled(2).toString();
    return r;
}
QStringList Movimentos_Em_Ordem(const Movimentos& movimentos)
{
    QStringList r;
    for (const auto& [chave, m] : movimentos)
        r << chave[mConta] + QLatin1Char('|') + m.codReduzido + QLatin1Char('|') + m.valor.rescaled(2).toString();
    return r;
}

TEST(RegrasCTB, CadaValorDaCaixaDosCodigos)
{
    // Folded, two codes differing only in letter case are one account with
    // the sums of both.
    const Resultado juntas = Executa("2024", kCaixas, TRegras());
    ASSERT_EQ(juntas.saldos.size(), 1u);
    EXPECT_EQ(juntas.saldos.begin()->second.inicial.rescaled(2).toString(), QStringLiteral("70.00"));
    EXPECT_EQ(juntas.saldos.begin()->second.final_.rescaled(2).toString(), QStringLiteral("62.00"));
    ASSERT_EQ(juntas.movimentos.size(), 1u);
    EXPECT_EQ(juntas.movimentos.begin()->second.valor.rescaled(2).toString(), QStringLiteral("8.00"));
    // As spelled, each is its own account, in the codes' order as spelled.
    TRegras r;
    r.semCaixa = false;
    const Resultado apartadas = Executa("2024", kCaixas, r);
    EXPECT_EQ(Saldos_Em_Ordem(apartadas.saldos),
              (QStringList{QStringLiteral("CX-A|1500000|2|20.00|17.00"), QStringLiteral("cx-a|1500000|2|50.00|45.00")}));
    EXPECT_EQ(Movimentos_Em_Ordem(apartadas.movimentos),
              (QStringList{QStringLiteral("CX-A|1|3.00"), QStringLiteral("cx-a|2|5.00")}));
}

// The same two accounts with a letter outside ASCII in their codes
// ("cx-ç" and "CX-Ç"): the movements' groups are those of the sets'
// comparison, folded or as spelled.
Resultado Executa_Cedilha(const TRegras& regras)
{
    Resultado r;
    ExecucaoPeca::Executa(*Anos::Ano(QStringLiteral("2024")), kCaixas, [&](TModuloGerador& dm) {
        const QString sql = QStringLiteral("UPDATE DESCON SET CODIGO_TCE = :CODIGO WHERE CONTA = :CONTA");
        DM->Conexao.ExecSQL(sql, {Variant(QStringLiteral("cx-ç")), Variant(qint64(601))});
        DM->Conexao.ExecSQL(sql, {Variant(QStringLiteral("CX-Ç")), Variant(qint64(602))});
        const Periodo p = Periodo_Do_Mes(dm);
        r.movimentos = Movimentos(Ordem_Das_Chaves(regras));
        r.receitas = Receitas(Ordem_Das_Chaves(regras));
        int numero = 0;
        Movimentos_Do_Mes(dm, p, r.movimentos, r.receitas, numero, regras);
    });
    return r;
}

TEST(RegrasCTB, CodigosForaDoAsciiAgrupadosComoOsConjuntos)
{
    EXPECT_EQ(Movimentos_Em_Ordem(Executa_Cedilha(TRegras()).movimentos),
              (QStringList{QStringLiteral("cx-ç|1|8.00")}));
    TRegras r;
    r.semCaixa = false;
    EXPECT_EQ(Movimentos_Em_Ordem(Executa_Cedilha(r).movimentos),
              (QStringList{QStringLiteral("CX-Ç|1|3.00"), QStringLiteral("cx-ç|2|5.00")}));
}

// A year's own wording of the balance kind: every balance and movement of
// the month takes it.
QString Cec_Fixo(const char*, const char*, bool, bool) { return QStringLiteral("CAST('9' AS VARCHAR(1))"); }

TEST(RegrasCTB, OSaldoCecDoAnoServeSaldosEMovimentos)
{
    Resultado r;
    ExecucaoPeca::Executa(*Anos::Ano(QStringLiteral("2024")), k2024, [&](TModuloGerador& dm) {
        const Periodo p = Periodo_Do_Mes(dm);
        const TCamposSaldo campos{.saldoCec = &Cec_Fixo, .entreOrgaos = {}};
        r.saldos = Saldos_Do_Mes(dm, p, TRegras(), campos);
        int numero = 0;
        Movimentos_Do_Mes(dm, p, r.movimentos, r.receitas, numero, TRegras(), campos);
    });
    ASSERT_FALSE(r.saldos.empty());
    for (const auto& [chave, s] : r.saldos)
        EXPECT_EQ(chave[sCec], QStringLiteral("9"));
    ASSERT_FALSE(r.movimentos.empty());
    for (const auto& [chave, m] : r.movimentos)
        EXPECT_EQ(chave[mCec], QStringLiteral("9"));
}

} // namespace RegrasCTBTest_

namespace RegrasCTBTest_ {

// 2026's May of account 205, whose second detail has no funding source:
// its balance and movement are marked and written with a warning each at
// their records 20 and 21, in every year that runs the walk; the detail
// with its source goes unmarked.
TEST(RegrasCTB, OAvisoDeFonteEmBranco)
{
    const TCasoMes mes{.pacote = "AM", .arquivo = "CTB", .caso = "detalhe_sem_fonte", .mes = "05"};
    for (const char* ano : {"2023", "2026"}) {
        SCOPED_TRACE(ano);
        const TRegras r;
        QStringList marcados;
        const ExecucaoAno::TSaida s
            = ExecucaoPeca::Executa(*Anos::Ano(QString::fromLatin1(ano)), mes, [&](TModuloGerador& dm) {
                  if (!dm.Abrir_Arquivo())
                      return;
                  const Periodo p = Periodo_Do_Mes(dm);
                  const Saldos saldos = Saldos_Do_Mes(dm, p, r);
                  Movimentos movimentos(Ordem_Das_Chaves(r));
                  Receitas receitas(Ordem_Das_Chaves(r));
                  int numero = 0;
                  Movimentos_Do_Mes(dm, p, movimentos, receitas, numero, r);
                  for (const auto& [chave, saldo] : saldos)
                      if (saldo.semFonte)
                          marcados << QStringLiteral("20|") + chave.join(QLatin1Char('|'));
                  for (const auto& [chave, m] : movimentos)
                      if (m.semFonte)
                          marcados << QStringLiteral("21|") + chave[mConta] + QLatin1Char('|') + chave[mFonte];
                  Gravar_Contas_E_Saldos(dm, {}, saldos, movimentos, receitas);
                  dm.Fechar_Arquivo();
              });
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(marcados, (QStringList{QStringLiteral("20|205||1"), QStringLiteral("21|205|")}));
        EXPECT_EQ(s.log.count("| (20) FONTE DE RECURSOS DO DETALHAMENTO DA CONTA | NÃO INFORMADO. CONTA: 205 |"), 1);
        EXPECT_EQ(s.log.count("| (21) FONTE DE RECURSOS DO DETALHAMENTO DA CONTA | NÃO INFORMADO. CONTA: 205 |"), 1);
    }
}

} // namespace RegrasCTBTest_

namespace RegrasCTBTest_ {

// 2025's May of a deposit on account 206 whose cash-book entry lost its
// detail's key: the movement is read and warned of, in every year that runs
// the walk.
TEST(RegrasCTB, OAvisoDeLancamentoSemDetalhe)
{
    const TCasoMes mes{.pacote = "AM", .arquivo = "CTB", .caso = "lancamento_sem_detalhe", .mes = "05"};
    for (const char* ano : {"2023", "2025"}) {
        SCOPED_TRACE(ano);
        const TRegras r;
        Movimentos movimentos(Ordem_Das_Chaves(r));
        const ExecucaoAno::TSaida s
            = ExecucaoPeca::Executa(*Anos::Ano(QString::fromLatin1(ano)), mes, [&](TModuloGerador& dm) {
                  if (!dm.Abrir_Arquivo())
                      return;
                  const Periodo p = Periodo_Do_Mes(dm);
                  Receitas receitas(Ordem_Das_Chaves(r));
                  int numero = 0;
                  Movimentos_Do_Mes(dm, p, movimentos, receitas, numero, r);
                  dm.Fechar_Arquivo();
              });
        EXPECT_EQ(movimentos.size(), 1u);
        EXPECT_EQ(s.log.count(QByteArray("| (21) DETALHAMENTO DA CONTA NO LIVRO CAIXA | NÃO INFORMADO. ORDCAI REG: 2, "
                                         "CONTA: 206, CONTA DETALHE: 1, DATA: 12/05/")
                              + ano + '.'),
                  1)
            << s.log.toStdString();
    }
}

} // namespace RegrasCTBTest_

namespace RegrasCTBTest_ {

// 2023's May of account 501, closed in March with its detail left open,
// beside the open account 502: by default both the account and its detail
// must be open, with a year's own condition on the detail alone its balance
// and fee are the month's.
QString Detalhe_Aberto(const char*, const char* d) { return Nao_Encerrada(d); }

TEST(RegrasCTB, CadaCondicaoDeContaAberta)
{
    const TCasoMes mes{.pacote = "AM", .arquivo = "CTB", .caso = "conta_encerrada", .mes = "05"};
    const Resultado ambas = Executa("2023", mes, TRegras());
    EXPECT_EQ(Saldos_Em_Ordem(ambas.saldos), QStringList{QStringLiteral("502|1500000|1|0.00|50.00")});
    EXPECT_EQ(Movimentos_Em_Ordem(ambas.movimentos), QStringList{QStringLiteral("502|1|50.00")});
    TRegras r;
    r.abertas = &Detalhe_Aberto;
    const Resultado detalhe = Executa("2023", mes, r);
    EXPECT_EQ(Saldos_Em_Ordem(detalhe.saldos),
              (QStringList{QStringLiteral("501|1500000|1|200.00|120.00"), QStringLiteral("502|1500000|1|0.00|50.00")}));
    EXPECT_EQ(Movimentos_Em_Ordem(detalhe.movimentos),
              (QStringList{QStringLiteral("501|1|80.00"), QStringLiteral("502|2|50.00")}));
}

} // namespace RegrasCTBTest_

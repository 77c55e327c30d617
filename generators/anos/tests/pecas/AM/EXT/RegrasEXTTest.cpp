// The extra-budget movements: the shared steps of the checks and 2024's own,
// on 2024's May of account 106 without classification, court code 1103 of
// two classifications of the city hall's accounts and 9001 of a chamber's
// account and a type no account uses, and the treasury debit of account
// 102 (code 2) without its payer. The empty-file record after the new codes
// needs a month without balance rows, which a new code's own account always
// gives (2025's month of one).
#include "generators/common/arquivos/AM/EXT/EscritorEXT.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include "core/TDM.h"
#include "generators/2024/TdmGERA2024.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// 2024's own step of a month without balance rows.
namespace EXT_2024_ {
void Sem_Saldos(TModuloGerador& dm, int linhas);
}

namespace RegrasEXTTest_ {

const TCasoMes kMaio{.pacote = "AM", .arquivo = "EXT", .caso = "maio", .mes = "05"};
const TCasoMes kSoCodigosNovos{.pacote = "AM", .arquivo = "EXT", .caso = "so_codigos_novos", .mes = "05"};

// The piece on its shared steps and texts (the newer layouts'), with
// nothing after the creditor; account 102 without its unit where asked.
ExecucaoPeca::TEscreve Peca(bool semUnidade)
{
    return [=](TModuloGerador& dm) {
        if (semUnidade)
            DM->Conexao.ExecSQL(QStringLiteral("UPDATE EXTRA SET CODLO_EX = NULL, ORGAO_EX = NULL WHERE EXTRA = 102"));
        EscritorEXT::Gerar(dm, EscritorEXT::TRegras{.aposCredor = [](TClientDataSet&) { return QString(); }});
    };
}

// 2024's own writer, its steps of its own, on the same month.
ExecucaoPeca::TEscreve Do_Ano_2024(bool semUnidade)
{
    return [=](TModuloGerador& dm) {
        if (semUnidade)
            DM->Conexao.ExecSQL(QStringLiteral("UPDATE EXTRA SET CODLO_EX = NULL, ORGAO_EX = NULL WHERE EXTRA = 102"));
        dynamic_cast<TdmGERA2024&>(dm).GeraAM_EXT();
    };
}

QByteArray Duplicado(const char* codigo, const char* tipo, const char* subtipo, const char* desdobro)
{
    return QByteArray("ERRO | EXT | 1 | EXTRA TCE \"DUPLICADO\" : ") + codigo
           + " | EXTRAS COM MESMO CÓDIGO TCE, MAS COM TIPO/SUBTIPO/DESDOBRO DISTINTOS CÓDIGO_TCE: " + codigo
           + " - TIPO: " + tipo + " - SUBTIPO: " + subtipo + " - DESDOBRO: " + desdobro
           + " | ACERTAR EM: MÓDULO GERADOR > CONTAS > EXTRA-ORÇAMENTÁRIAS \n";
}

QByteArray SemTipo(const QByteArray& ficha)
{
    return "ADVERTENCIA | EXT | 1 | TIPO DA EXTRA | EXISTEM EXTRAS NÃO VINCULADAS AO TIPO DA EXTRA" + ficha
           + " | INFORMAR EM: MÓDULO GERADOR > CONTAS > EXTRA-ORÇAMENTÁRIAS: \n";
}

const QByteArray kDuplicados1103 = Duplicado("1103", "1", "1", "1") + Duplicado("1103", "1", "3", "");
const QByteArray kDuplicado9001 = Duplicado("9001", "2", "2", "");
// The month's checks of its payments, as every value writes them.
const QByteArray kDocumento = "ERRO | EXT | 11 | (31) DESCRIÇÃO DO TIPO DE DOCUMENTO | NÃO INFORMADO. ORDEM DE "
                              "PAGAMENTO: 31 | OBRIGATÓRIO QUANDO TIPO DE DOCUMENTO FOR \"99 - OUTROS\". INFORMAR "
                              "EM: CONTAS > CONTA CORRENTE > ORDEM DE PAGAMENTO > MANUTENÇÃO\n";
QByteArray SemPagador(const char* texto)
{
    return QByteArray("ERRO | EXT | 12 | CPF do Pagador da Despesa | ") + texto
           + "2 | Informar em: Contas > Cadastros Auxiliares > Autorizador da Despesa > Por Período ( "
             "Resp.Pagamento ) \n";
}
const QByteArray kFonte704 = "ERRO | EXT | 8 | Extra OP: 33 paga com conta: 45211 com fonte: 1704000, fonte grupo 704 "
                             "é inválida para 2024! | FONTE GRUPO INVÁLIDA! | ALTERAR EM: MÓDULO CONTAS - ORDEM DE "
                             "PAGAMENTO - altere a Fonte Grupo para 720 ou 721 ou 869\n";
QByteArray SemUnidade(const QByteArray& codigo)
{
    return "ERRO | EXT | 12 | (30) CÓDIGO DA UNIDADE/SUBUNIDADE ORÇAMENTÁRIA | NÃO INFORMADO." + codigo
           + " | INFORMAR EM CONTAS >> DESPESA >> FICHAS DA DESPESA >> FICHA EXTRA - MANUTENÇÃO\n";
}
const QByteArray kDuodecimo = "ERRO | EXT | 12 | (30) Fornecedor da Ficha de Repasse/Devolução de Duodécimo não "
                              "Informado! | Verificar o fornecedor da ficha de Repasse/Devolução de Duodécimo | "
                              "INFORMAR EM CONTAS >> DESPESA >> FICHAS DA DESPESA >> FICHA EXTRA - MANUTENÇÃO\n";

struct Caso {
    const char* nome;
    ExecucaoPeca::TEscreve escreve;
    bool semUnidade;
    QByteArray log;
};

// The shared steps: the account without classification and the payment
// without its unit named, the court codes of the entity's accounts only;
// 2024's own: neither named, any entity's accounts (9001 is a chamber's).
const std::vector<Caso> kCasos = {
    {"shared steps", Peca(false), false,
     SemTipo(" - FICHA: 106") + kDuplicados1103 + kDocumento + SemPagador("Não informado para o cod. extra: ")
         + kDuodecimo},
    {"shared steps, a payment without its unit", Peca(true), true,
     SemTipo(" - FICHA: 106") + kDuplicados1103 + kDocumento + SemPagador("Não informado para o cod. extra: ")
         + SemUnidade(" - Cod. Extra: 2") + kDuodecimo},
    {"2024's own steps", Do_Ano_2024(false), false,
     SemTipo("") + kDuplicados1103 + kDuplicado9001 + kFonte704 + kDocumento
         + SemPagador("Não informado para o extra: ") + kDuodecimo},
    {"2024's own steps, a payment without its unit", Do_Ano_2024(true), true,
     SemTipo("") + kDuplicados1103 + kDuplicado9001 + kFonte704 + kDocumento
         + SemPagador("Não informado para o extra: ") + SemUnidade("") + kDuodecimo},
};

TEST(RegrasEXT, CadaValorDeCadaRegraDosAvisos)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    const ExecucaoAno::TSaida padrao = ExecucaoPeca::Executa(ano, kMaio, Peca(false));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kMaio, c.escreve);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(s.log, c.log);
        if (!c.semUnidade) {
            EXPECT_EQ(s.arquivo, padrao.arquivo);
        }
    }
}

// 2025 writes the file on the shared steps with nothing after the creditor
// (on 2025's May and its month of a classification on an account that has
// not moved yet); 2026 adds a field after it (a field of its own) and 2024
// its own checks of the documents.
TEST(RegrasEXT, ValorDe2025)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2025"));
    for (const TCasoMes& mes : {kMaio, kSoCodigosNovos}) {
        SCOPED_TRACE(mes.caso);
        ExecucaoPeca::Confere_Valor_Do_Ano(ano, ano, mes, [](TModuloGerador& dm) {
            EscritorEXT::Gerar(dm, EscritorEXT::TRegras{.aposCredor = [](TClientDataSet&) { return QString(); },
                                                        .credor = {},
                                                        .conferirDocumento = {}});
        });
    }
}

// A month of new codes and no balance rows (the suite's procedure gives
// none): the shared step sends the codes alone, 2024's closes them with the
// empty-file record.
TEST(RegrasEXT, UmMesSoDeCodigosNovos)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2025"));
    const auto semSaldos = [](void (*passo)(TModuloGerador&, int)) {
        return [=](TModuloGerador& dm) {
            DM->Conexao.ExecSQL(QStringLiteral(
                "ALTER PROCEDURE SALDO_EXTRA_DATA (DATA_INICIAL DATE, DATA_FINAL DATE) RETURNS (EXTRA INTEGER, "
                "EMPRESA INTEGER, DB INTEGER, SALDO_INICIAL NUMERIC(18,4), DEBIT NUMERIC(18,4), "
                "DEBIT_INDEPENDENTE NUMERIC(18,4), CREDI NUMERIC(18,4), CREDI_INDEPENDENTE NUMERIC(18,4), "
                "SALDO NUMERIC(18,4)) AS BEGIN IF (1 = 0) THEN SUSPEND; END"));
            EscritorEXT::Gerar(dm, EscritorEXT::TRegras{.aposCredor = [](TClientDataSet&) { return QString(); },
                                                        .semSaldos = passo});
        };
    };
    const ExecucaoAno::TSaida compartilhado = ExecucaoPeca::Executa(ano, kSoCodigosNovos, semSaldos(&EscritorEXT::Sem_Saldos));
    const ExecucaoAno::TSaida de2024 = ExecucaoPeca::Executa(ano, kSoCodigosNovos, semSaldos(&EXT_2024_::Sem_Saldos));
    const QStringList codigos = {QStringLiteral("10;1103;02;01;0003;0000;INSS RETIDO DE SERVIDORES;")};
    EXPECT_EQ(ExecucaoPeca::Linhas(compartilhado.arquivo), codigos);
    EXPECT_EQ(ExecucaoPeca::Linhas(de2024.arquivo), codigos + QStringList{QStringLiteral("99;")});
}

// The guarantee's return of 2019's May (order 33 of 20/05, on code 1102 and
// source 100) to a creditor of no kind, by a document of kind 9 that
// carries its own text, on an order of blank text, written by each year's
// own writer of the walk by the orders' sequence numbers: 2018 names the
// creditor by its foreign document and describes the document by its
// kind; the later years name it by its INSMF (none: logged) and describe
// the document by its own text; 2021 and 2022 name an account without
// court code by its number. Every year specifies the payment by its
// commitment's text.
TEST(RegrasEXT, DocumentoECredorDeCadaAno)
{
    const TCasoMes mes{.pacote = "AM", .arquivo = "EXT", .caso = "documentos_e_credores", .mes = "05"};
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2019"));
    const QString estrangeiro = QStringLiteral("30;1102;100;%1;33;02001;20052019; ;778899;60,00;GARANTIA;11144477735;");
    const QString semDocumento = QStringLiteral("30;1102;100;%1;33;02001;20052019; ; ;60,00;GARANTIA;11144477735;");
    const QByteArray semCredor = "(30) NÚMERO DO DOCUMENTO DO CREDOR | NÃO INFORMADO. ORDEM DE PAGAMENTO: 33 |";
    struct CasoAno {
        const char* ano;
        QString registro30, registro31;
        bool logaCredor;
    };
    const CasoAno casos[] = {
        {"2018", estrangeiro, QStringLiteral("31;%1;99;000125; ;104;DEBITO AUTOMATICO;20052019;60,00;"), false},
        {"2019", semDocumento, QStringLiteral("31;%1;99;000125; ;104;DEBITO EM CONTA;20052019;60,00;"), true},
        {"2020", semDocumento, QStringLiteral("31;%1;99;000125; ;104;DEBITO EM CONTA;20052019;60,00;"), true},
        {"2021", semDocumento, QStringLiteral("31;%1;99;000125;701;104;DEBITO EM CONTA;20052019;60,00;"), true},
        {"2022", semDocumento, QStringLiteral("31;%1;99;000125;701;104;DEBITO EM CONTA;20052019;60,00;"), true},
    };
    for (const CasoAno& c : casos) {
        SCOPED_TRACE(c.ano);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(c.ano)), fixtura, mes);
        ASSERT_TRUE(s.existe);
        // The payment's number as the year's file counts it (2021 also
        // sends the balances that did not move, and their payments).
        const QStringList linhas = ExecucaoPeca::Linhas(s.arquivo);
        const QStringList pagamento = linhas.filter(QRegularExpression(QStringLiteral("^30;1102;")));
        ASSERT_EQ(pagamento.size(), 1);
        const QString numero = pagamento[0].section(QLatin1Char(';'), 3, 3);
        EXPECT_EQ(pagamento[0], c.registro30.arg(numero));
        EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^31;%1;").arg(numero))),
                  QStringList{c.registro31.arg(numero)});
        EXPECT_EQ(s.log.contains(semCredor), c.logaCredor);
    }
}

// The balances of a court code come in the order of their grouping: the
// classification's type and subtype before the source. On 2024's May with
// court code 1103 of subtype 1 (account 105, source 1700000) and of
// subtype 3 (account 101, source 1500000), each year of the walk.
TEST(RegrasEXT, SaldosNaOrdemDasClassificacoes)
{
    const TCasoMes mes{.pacote = "AM", .arquivo = "EXT", .caso = "duas_classificacoes", .mes = "05"};
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2024"));
    for (const char* a : {"2024", "2025", "2026"}) {
        SCOPED_TRACE(a);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(a)), fixtura, mes);
        ASSERT_TRUE(s.existe);
        QStringList saldos;
        for (const QString& linha : ExecucaoPeca::Linhas(s.arquivo))
            if (linha.startsWith(QLatin1String("20;02;1103;")))
                saldos << linha.section(QLatin1Char(';'), 3, 3);
        EXPECT_EQ(saldos, (QStringList{QStringLiteral("1700000"), QStringLiteral("1500000")}));
    }
}

// One payment of code 4101 (90,00 on source 1500000) with balance rows on
// its own source and on two old three-digit ones (150 and 100), written by
// each year of the seven-digit sources: it goes once, in May (when each
// old-source row takes every payment of the code) as in January (when they
// take none), so the code's records 30 add up to its payments.
TEST(RegrasEXT, UmPagamentoUmaVezComDuasFontesAntigas)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2026"));
    const TCasoMes meses[] = {
        {.pacote = "AM", .arquivo = "EXT", .caso = "duas_fontes_antigas", .mes = "05"},
        {.pacote = "AM", .arquivo = "EXT", .caso = "duas_fontes_antigas_janeiro", .mes = "01"},
    };
    for (const char* a : {"2023", "2024", "2025", "2026"})
        for (const TCasoMes& mes : meses) {
            SCOPED_TRACE(std::string(a) + " " + mes.caso);
            const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(a)), fixtura, mes);
            ASSERT_TRUE(s.existe);
            const QStringList linhas = ExecucaoPeca::Linhas(s.arquivo);
            const QStringList pagamentos = linhas.filter(QRegularExpression(QStringLiteral("^30;4101;")));
            EXPECT_EQ(pagamentos.size(), 1);
            for (const QString& p : pagamentos)
                EXPECT_TRUE(p.contains(QLatin1String(";90,00;"))) << p.toStdString();
            EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^31;"))).size(), 1);
        }
}

} // namespace RegrasEXTTest_

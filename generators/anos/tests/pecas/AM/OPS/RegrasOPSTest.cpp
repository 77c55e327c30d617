// The payments' rules, each value on a fixture month. On 2024's May of
// documents: order 30 (720) pays commitment 58 of creditor 52 by a document
// of kind 99 from account 12345-6 and commitment 59 of creditor 53 by a
// transfer without number from account 65432-1; no amount is withheld. On
// 2025's May of payments: order 700 with its three withholdings (one of an
// extra-budget item of type 2, subtype 5) and order 701 with one. On 2026's
// May of an order without its description: order 40 (800) pays commitment 57
// by cheque 001234 and commitment 58 by no document. The rules that are
// hooks run the test's own step, which leaves a log row (or a record 13)
// where the walk calls it.
#include "generators/common/arquivos/AM/OPS/EscritorOPS.h"
#include "generators/common/arquivos/AM/OPS/OPSEmpenhoSuite.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/arquivos/AM/Pagamentos.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <tuple>

namespace RegrasOPSTest_ {

using CamposCds::campo;

const TCasoMes kDocumentos{.pacote = "AM", .arquivo = "OPS", .caso = "documentos_e_conferencias", .mes = "05"};
const TCasoMes kPagamentos{.pacote = "AM", .arquivo = "OPS", .caso = "pagamentos", .mes = "05", .tamanhoEmp = 6,
                           .tamanhoLiq = 4};
const TCasoMes kRetencoes2023{
    .pacote = "AM", .arquivo = "OPS", .caso = "pagamentos_e_retencoes", .mes = "05", .tamanhoEmp = 6, .tamanhoLiq = 4};
const TCasoMes kSemDocumento{
    .pacote = "AM", .arquivo = "OPS", .caso = "ordem_sem_documento", .mes = "05", .tamanhoEmp = 6, .tamanhoLiq = 4};
const TCasoMes kCredorEstrangeiro2023{
    .pacote = "AM", .arquivo = "OPS", .caso = "credor_estrangeiro", .mes = "05", .tamanhoEmp = 6, .tamanhoLiq = 4};
const TCasoMes kSemEspecificacao2023{
    .pacote = "AM", .arquivo = "OPS", .caso = "ordem_sem_descricao", .mes = "05", .tamanhoEmp = 6, .tamanhoLiq = 4};

ExecucaoPeca::TEscreve Peca(const EscritorOPS::TRegras& regras)
{
    return [=](TModuloGerador& dm) { EscritorOPS::Gerar(dm, regras); };
}

QByteArray Erro(int linha, const QByteArray& campo, const QByteArray& descricao, const QByteArray& resolver)
{
    return "ERRO | OPS | " + QByteArray::number(linha) + " | " + campo + " | " + descricao + " | " + resolver + "\n";
}

// 2024's May as every value writes it, but the hooks' rows.
const QStringList kLinhasDocumentos = {
    QStringLiteral("10;02;03001;720;15052024;800,00;MANUTENCAO E SUBVENCAO;52998224725;"),
    QStringLiteral("11;1;03001;720;15052024;1;58;02052024;1;10052024; ;0000;500,00;1; ; ; ;"),
    QStringLiteral("12;1;99; ;12345-6;1500000;OUTROS;15052024;450,00;"),
    QStringLiteral("11;2;03001;720;15052024;2;59;03052024;7;11052024;1500000;1001;300,00; ;778899; ; ;"),
    QStringLiteral("12;2;02; ;65432-1;1704000; ;15052024;300,00;"),
};
const QByteArray kSemDocumento58 = Erro(2, "FORNECEDOR: OFICINA SEM CADASTRO DO EMPENHO: 58 DE 02/05/2024",
                                        "NÃO ESTÁ DEFINIDO COM CPF OU CNPJ.",
                                        "VERIFICAR EM: MÓDULO CONTAS - DESPESA - EMPENHO.");
const QByteArray kSemFonte58
    = Erro(2, "FONTE DE RECURSO DO EMPENHO : 58 DO FORNECEDOR: OFICINA SEM CADASTRO", "NÃO INFORMADO.",
           "INFORMAR EM CONFIGURAÇÕES  - FONTE DE RECURSOS OU VERIFIQUE SE A FICHA ESTA COM A FONTE DE RECURSO "
           "INFORMADA")
      + Erro(2, "FONTE DE RECURSO DO EMPENHO : 58", "NÃO INFORMADO.",
             "INFORMAR EM CONFIGURAÇÕES  - FONTE DE RECURSOS OU VERIFIQUE NO CONTAS SE A FICHA UTILIZADA NO EMPENHO "
             "ESTA COM A FONTE DE RECURSO INFORMADA.");
const QByteArray kNumeroDocumento59 = Erro(5, "Nº DE DOCUMENTO DA OP: 30 DO EMPENHO: 59", "NÃO INFORMADO.",
                                           "INFORMAR EM: MÓDULO CONTAS - ORDEM DE PAGAMENTO");
// 2026's May of order 40, which no hook's row changes.
const QStringList kLinhasSemDocumento = {
    QStringLiteral("10;02;03001;800;12052026;600,00; ;52998224725;"),
    QStringLiteral("11;1;03001;800;12052026;1;000057;20042026;0003;08052026;1500000;1001;600,00;2;55666777000188; ; ;"),
    QStringLiteral("12;1;01;001234;12345-6;1500000; ;12052026;600,00;"),
    QStringLiteral("11;2;03001;800;12052026;1;000058;22042026;0001;09052026;1500000;1001;200,00;2;55666777000188; ; ;"),
};

// 2023's May of order 41 (810), which pays commitment 61 of a foreign
// creditor without a tax number: its record 11 by each reading of the
// creditor's document.
const QString kOrdem41 = QStringLiteral("10;02;03001;810;12052023;300,00;FRETE INTERNACIONAL;52998224725;");
const QString kCheque41 = QStringLiteral("12;1;01;001240;12345-6;1500000; ;12052023;300,00;");
const QStringList kLinhasCredorEstrangeiro = {
    kOrdem41, QStringLiteral("11;1;03001;810;12052023;1;000061;20042023;0001;08052023;1500000;1001;300,00; ;778899; ; ;"),
    kCheque41};
const QStringList kLinhasCredorSemDocumento = {
    kOrdem41, QStringLiteral("11;1;03001;810;12052023;1;000061;20042023;0001;08052023;1500000;1001;300,00; ; ; ; ;"),
    kCheque41};
const QByteArray kCredorSemDocumento61 = Erro(2, "FORNECEDOR: ACME TRADING INC DO EMPENHO: 61 DE 20/04/2023",
                                              "NÃO ESTÁ DEFINIDO COM CPF OU CNPJ.",
                                              "VERIFICAR EM: MÓDULO CONTAS - DESPESA - EMPENHO.");

// The rows the test's hooks leave: a creditor told, a document seen with its
// order, commitment and account current.
QByteArray Credor(int linha, const char* codif) { return Erro(linha, "CREDOR DO CASO", codif, "DO TESTE"); }
QByteArray Documento(int linha, const char* oque) { return Erro(linha, "DOCUMENTO DO CASO", oque, "DO TESTE"); }
QByteArray Ordem(int linha, const char* oque) { return Erro(linha, "ORDEM DO CASO", oque, "DO TESTE"); }
QByteArray SemDocumento(int linha, const char* oque) { return Erro(linha, "SEM DOCUMENTO DO CASO", oque, "DO TESTE"); }

void credor(TModuloGerador& dm, const QString& codif)
{
    dm.Gravar_Log({QStringLiteral("CREDOR DO CASO"), codif, QStringLiteral("DO TESTE"), false});
}
// The order current with the description its record 10 writes; the paid
// row no document settled, with its order current.
void ordem(TModuloGerador& dm, const QString& especificacao)
{
    dm.Gravar_Log({QStringLiteral("ORDEM DO CASO"), campo(dm.CdsAux, "ORDPGSEQ") + QLatin1Char('/') + especificacao,
                   QStringLiteral("DO TESTE"), false});
}
void semDocumento(TModuloGerador& dm)
{
    dm.Gravar_Log({QStringLiteral("SEM DOCUMENTO DO CASO"),
                   campo(dm.CdsAux, "ORDPGSEQ") + QLatin1Char('/') + campo(dm.CdsAux1, "NRO_EMP_KWIM") + QLatin1Char('/')
                       + campo(dm.CdsAux1, "NROLIQUIDACAO"),
                   QStringLiteral("DO TESTE"), false});
}
void documento(TModuloGerador& dm)
{
    dm.Gravar_Log({QStringLiteral("DOCUMENTO DO CASO"),
                   campo(dm.CdsAux, "ORDPGSEQ") + QLatin1Char('/') + campo(dm.CdsAux1, "NRO_EMP_KWIM") + QLatin1Char('/')
                       + campo(dm.CdsAux2, "CONTA"),
                   QStringLiteral("DO TESTE"), false});
}

// One amount withheld from what order 720 paid of commitment 59 (liquidation
// 7, kind 2) on 15/05, as a year's own selection of the month's
// withholdings: only for the entity and month bound.
QString Retencao59(TModuloGerador&)
{
    return QStringLiteral("SELECT '2' AS tipoop, 720 AS nroop, 1 AS db, 59 AS nroempenho, '7' AS nroliquidacao, "
                          "'42' AS tiporetencao, 'RETIDO NO CASO' AS descricaoretencao, 12.5 AS vlretencao "
                          "FROM RDB$DATABASE WHERE :EMPRESA = 1 "
                          "AND CAST('2024-05-15' AS DATE) BETWEEN :INI_MES AND :FIM_MES");
}

struct Caso {
    const char* nome;
    const char* ano;
    TCasoMes mes;
    // The hooks the case sets.
    bool comCredor, comDocumento, comRetencoes, comOrdem, comSemDocumento;
    QStringList linhas;
    QByteArray log;
    const char* documentoCredor = "";
};

// 2026's May of order 721 paid by cheque 000777 of account 23456-7, whose
// detail has no funding source.
const TCasoMes kContaSemFonte{.pacote = "AM", .arquivo = "OPS", .caso = "conta_sem_fonte", .mes = "05"};
const QStringList kLinhasContaSemFonte = {
    QStringLiteral("10;02;03001;721;18052026;200,00;MATERIAL DE EXPEDIENTE;52998224725;"),
    QStringLiteral("11;1;03001;721;18052026;1;60;04052026;1;12052026;1500000;1001;200,00;2;27865757000102; ; ;"),
    QStringLiteral("12;1;01;000777;23456-7; ; ;18052026;200,00;"),
};
// The walk's warning of that record 12, given its account.
const QByteArray kSemFonte721
    = "ADVERTENCIA | OPS | 3 | (12) FONTE DE RECURSOS DO DETALHAMENTO DA CONTA | NÃO INFORMADO. CONTA: 23456-7 | "
      "INFORMAR EM: MÓDULO CONTAS - CONTA CORRENTES - MANUTENÇÃO - DETALHAMENTO DA CONTA: A FONTE DE RECURSOS DE "
      "CADA DETALHAMENTO.\n";

const std::vector<Caso> kCasos = {
    {"nenhum gancho", "2024", kDocumentos, false, false, false, false, false, kLinhasDocumentos,
     kSemDocumento58 + kSemFonte58 + kNumeroDocumento59},
    // Before each record 11, with its creditor: 52 on line 2, 53 on 4.
    {"credor", "2024", kDocumentos, true, false, false, false, false, kLinhasDocumentos,
     Credor(2, "52") + kSemDocumento58 + kSemFonte58 + Credor(4, "53") + kNumeroDocumento59},
    // Before each record 12 and its checks, the order, the paid row and the
    // document current.
    {"conferirDocumento", "2024", kDocumentos, false, true, false, false, false, kLinhasDocumentos,
     kSemDocumento58 + kSemFonte58 + Documento(3, "30/58/12345-6") + Documento(5, "30/59/65432-1")
         + kNumeroDocumento59},
    // The year's selection in place of the walk's: its row under what it
    // withheld from.
    {"retencoes", "2024", kDocumentos, false, false, true, false, false,
     QStringList(kLinhasDocumentos) << QStringLiteral("13;2;0042;RETIDO NO CASO;12,50;"),
     kSemDocumento58 + kSemFonte58 + kNumeroDocumento59},
    // The walk's own: by the revenue's name, an extra-budget item by its
    // type and subtype.
    {"retencoes do escritor", "2025", kPagamentos, false, false, false, false, false,
     {QStringLiteral("13;1;0001; ;66,00;"), QStringLiteral("13;1;2005;ARO ANTECIPAÇÃO DE RECEITA;30,00;"),
      QStringLiteral("13;1;9999;OUTRAS RECEITAS;4,50;"), QStringLiteral("13;2;0001; ;20,00;")},
     {}},
    // Without the hooks an order without its description and a paid row
    // without document log nothing.
    {"sem conferirOrdem nem semDocumento", "2026", kSemDocumento, false, false, false, false, false,
     kLinhasSemDocumento, {}},
    // Before each record 10, with the description it writes (none).
    {"conferirOrdem", "2026", kSemDocumento, false, false, false, true, false, kLinhasSemDocumento, Ordem(1, "40/")},
    // After the record 11 of 58 (line 4), which no document settled; 57's
    // has its record 12.
    {"semDocumento", "2026", kSemDocumento, false, false, false, false, true, kLinhasSemDocumento,
     SemDocumento(5, "40/58/1")},
    // A document of a detail without source is warned of at its record 12,
    // whatever the hooks.
    {"conta sem fonte", "2026", kContaSemFonte, false, false, false, false, false, kLinhasContaSemFonte,
     kSemFonte721},
    // A creditor without a tax number: its foreign document's digits, or
    // (the tax number alone) no document and the row without CPF or CNPJ.
    {"documentoCredor do escritor", "2023", kCredorEstrangeiro2023, false, false, false, false, false,
     kLinhasCredorEstrangeiro, {}},
    {"documentoCredor", "2023", kCredorEstrangeiro2023, false, false, false, false, false,
     kLinhasCredorSemDocumento, kCredorSemDocumento61, "df.insmf"},
};

TEST(RegrasOPS, CadaValorDeCadaRegra)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const TAnoTeste& ano = *Anos::Ano(QString::fromLatin1(c.ano));
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, c.mes, [&c](TModuloGerador& dm) {
            EscritorOPS::TRegras r{.registro11 = EscritorOPS::Campos11(),
                                   .documentoCredor = QString::fromLatin1(c.documentoCredor)};
            if (c.comCredor)
                r.credor = [&dm](const QString& codif) { credor(dm, codif); };
            if (c.comDocumento)
                r.conferirDocumento = [&dm] { documento(dm); };
            if (c.comRetencoes)
                r.retencoes = Retencao59;
            if (c.comOrdem)
                r.conferirOrdem = ordem;
            if (c.comSemDocumento)
                r.semDocumento = semDocumento;
            EscritorOPS::Gerar(dm, r);
        });
        ASSERT_TRUE(s.existe);
        const QStringList linhas = ExecucaoPeca::Linhas(s.arquivo);
        if (c.log.isEmpty() && c.mes.caso != kSemDocumento.caso && c.mes.caso != kContaSemFonte.caso
            && c.mes.caso != kCredorEstrangeiro2023.caso) {
            EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^13;"))), c.linhas);
        } else {
            EXPECT_EQ(linhas, c.linhas);
            EXPECT_EQ(s.log, c.log);
        }
    }
}

// The lines but records 11, whose fields are the years' own tables.
QStringList Sem11(const QByteArray& arquivo)
{
    QStringList l = ExecucaoPeca::Linhas(arquivo);
    l.removeIf([](const QString& linha) { return linha.startsWith(QLatin1String("11;")); });
    return l;
}

// 2025 and 2026 check the order's description and tell a paid row without
// document; 2023 tells the creditors and selects the withholdings of the
// payments' discount rows, and checks neither; 2024 tells the creditors,
// checks the two as 2025 does and each document's source group (a hook of
// its own: its row is in its log).
TEST(RegrasOPS, ValorDeCadaAno)
{
    const EscritorOPS::TRegras kConferencias{.registro11 = EscritorOPS::Campos11(),
                                             .conferirOrdem = &EscritorOPS::Conferir_Especificacao,
                                             .semDocumento = &EscritorOPS::Avisar_Sem_Documento};
    {
        SCOPED_TRACE("2025");
        const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2025"));
        for (const TCasoMes& mes : {kPagamentos, kDocumentos})
            ExecucaoPeca::Confere_Valor_Do_Ano(ano, ano, mes, Peca(kConferencias));
    }
    const EscritorOPS::TRegras de2023{.credor = [](const QString&) {},
                                      .registro11 = EscritorOPS::Campos11(),
                                      .documentoCredor = QStringLiteral("df.insmf"),
                                      .retencoes = [](TModuloGerador& dm) {
                                          return Pagamentos::SQL_Retencoes_Descontadas(
                                              true, dm.SQL_Da_Base(QStringLiteral("a")));
                                      }};
    for (const auto& [a, mes, regras] :
         {std::tuple{"2026", kPagamentos, kConferencias}, std::tuple{"2026", kSemDocumento, kConferencias},
          std::tuple{"2026", kContaSemFonte, kConferencias}, std::tuple{"2023", kRetencoes2023, de2023},
          std::tuple{"2023", kSemEspecificacao2023, de2023}, std::tuple{"2023", kContaSemFonte, de2023},
          std::tuple{"2023", kCredorEstrangeiro2023, de2023}}) {
        SCOPED_TRACE(a);
        const TAnoTeste& ano = *Anos::Ano(QString::fromLatin1(a));
        const ExecucaoAno::TSaida doAno = ExecucaoAno::Executa(ano, mes);
        const ExecucaoAno::TSaida daPeca = ExecucaoPeca::Executa(ano, mes, Peca(regras));
        ASSERT_TRUE(doAno.existe);
        EXPECT_EQ(Sem11(doAno.arquivo), Sem11(daPeca.arquivo));
        EXPECT_EQ(doAno.log, daPeca.log);
    }
    const ExecucaoAno::TSaida de2024 = ExecucaoAno::Executa(*Anos::Ano(QStringLiteral("2024")), kDocumentos);
    EXPECT_EQ(ExecucaoPeca::Linhas(de2024.arquivo), kLinhasDocumentos);
    EXPECT_TRUE(de2024.log.contains(
        "ERRO | OPS | 5 | OP: 30 do empenho: 59 paga com conta: 65432-1 com fonte: 1704000, fonte grupo 704 é "
        "inválida para 2024! | FONTE GRUPO INVÁLIDA! |"));
}

// 2018 describes a document of a kind the court does not name by its kind
// alone; 2019 and 2020 (the walk's own) by the order's text for it, else
// its kind's. On 2018's May of order 50 paid by such a document.
TEST(RegrasOPS, DescricaoDoDocumentoDeCadaAno)
{
    const TCasoMes mes{
        .pacote = "AM", .arquivo = "OPS", .caso = "descricao_do_documento", .mes = "05", .tamanhoEmp = 6, .tamanhoLiq = 4};
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2018"));
    const auto registro12 = [](const ExecucaoAno::TSaida& s) {
        return ExecucaoPeca::Linhas(s.arquivo).filter(QRegularExpression(QStringLiteral("^12;")));
    };
    EXPECT_EQ(registro12(ExecucaoAno::Executa(ano, mes)),
              QStringList{QStringLiteral("12;1;99;BOL 10;12345-6;100;OUTROS DOCUMENTOS;10052018;120,00;")});
    EXPECT_EQ(registro12(ExecucaoPeca::Executa(ano, mes, [](TModuloGerador& dm) { OPSEmpenhoSuite::Gerar(dm); })),
              QStringList{QStringLiteral("12;1;99;BOL 10;12345-6;100;BOLETO DA CONCESSIONARIA;10052018;120,00;")});
}

} // namespace RegrasOPSTest_

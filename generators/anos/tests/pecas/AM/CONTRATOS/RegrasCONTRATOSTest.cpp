// The contracts' rules, each value on a fixture month. On 2024's May of
// contracts: 0012/23, rectified, with a blank contracting signatory and a
// representative without document; 0013/24 and 0017/24 without process;
// checks of record 10 on 0012/23, 0013/24 and 0017/24. On 2024's May of
// terms: a readjustment amendment (00001/24) without percentage and a
// suppression of an item of a works contract (nature 1) without its works
// data. On 2025's May of terms: the extension 007A/25, whose number has a
// letter, and the addition 00001/25 of a contract without process with its
// changed item 001.002 (10 to 12).
#include "generators/common/arquivos/AM/CONTRATOS/ContratosDoMes.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// 2024's own reading of record 10's origin, 2026's of record 20's term
// number.
namespace CONTRATOS_2024_ {
QString origem10(TClientDataSet& cds);
} // namespace CONTRATOS_2024_
namespace CONTRATOS_2026_ {
bool numeroTermo20(const QString& termo, QString& numero);
} // namespace CONTRATOS_2026_

namespace RegrasCONTRATOSTest_ {

using namespace Contratos;

const TCasoMes kContratos2024{.pacote = "AM", .arquivo = "CONTRATOS", .caso = "contratos_do_mes", .mes = "05"};
const TCasoMes kTermos{.pacote = "AM", .arquivo = "CONTRATOS", .caso = "termos", .mes = "05"};
const TCasoMes kLoteGlobal{.pacote = "AM", .arquivo = "CONTRATOS", .caso = "lote_global", .mes = "05"};

// Record 10 cut to the fields the rules touch: the contract's key, its
// origin (wide enough for either value) and the responsible unit.
const TTabelaCampos<TContrato10>& Campos10()
{
    using T = TContrato10;
    static const TTabelaCampos<T> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "codContrato", .tipo = u"ST", .tamanho = 15, .valor = Membro<&T::chave>},
        {.nome = "contDecLicitacao", .tipo = u"ST", .tamanho = 2, .valor = Membro<&T::origem>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T::unidResp>},
    };
    return t;
}

TRegras Regras(void (*muda)(TRegras&) = nullptr)
{
    TRegras r{.registro10 = Campos10(),
              .registro13 = Campos_Representante13(),
              .registro20 = Campos_Termo20(),
              .registro30 = Campos_Termo30(),
              .registro40 = Campos_Termo40()};
    if (muda)
        muda(r);
    return r;
}

// The month's contracts with their records 10 and 13, as the years walk them.
ExecucaoPeca::TEscreve Contratos(const TRegras& regras)
{
    return [=](TModuloGerador& dm) {
        if (!dm.Abrir_Arquivo())
            return;
        const TModuloGerador::TBasesAnteriores bases(dm);
        const TFontes fontes = Abrir_Fontes(dm, false);
        while (!dm.CdsAux.Eof()) {
            const TContrato c = Gravar_Contrato(dm, fontes.pequenaCompra, regras);
            Gravar_Representantes(dm, c, fontes.signatarios, [&] { Gravar_Representante(dm, c, regras); });
            dm.Proximo_Registro();
        }
        dm.Fechar_Arquivo();
    };
}

// The month's terms alone.
ExecucaoPeca::TEscreve Termos(const TRegras& regras)
{
    return [=](TModuloGerador& dm) {
        if (!dm.Abrir_Arquivo())
            return;
        Gravar_Termos(dm, regras);
        dm.Fechar_Arquivo();
    };
}

QByteArray Erro(int linha, const QByteArray& campo, const QByteArray& descricao, const QByteArray& resolver)
{
    return "ERRO | CONTRATOS | " + QByteArray::number(linha) + " | " + campo + " | " + descricao + " | " + resolver
           + "\n";
}

// ---- the contracts of 2024's May
const QByteArray kAbaResponsaveis = "INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS - ABA "
                                    "\"RESPONSÁVEIS\".";
QByteArray Cpf10(int linha, const QByteArray& prefixo, const char* contrato)
{
    return Erro(linha, prefixo + "CPF DO RESPONSAVEL DO CONTRATO: " + contrato, "NÃO INFORMADO.", kAbaResponsaveis);
}
QByteArray Garantia10(int linha, const QByteArray& prefixo)
{
    return Erro(linha, prefixo + "GARANTIA DO CONTRATO: 00045/2024", "NÃO INFORMADO.",
                "INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS.");
}
QByteArray Igual13(int linha, const char* contrato)
{
    return Erro(linha, "(13) DOCUMENTO DO REPRESENTANTE LEGAL DO CONTRATADO",
                QByteArray("CONTRATO: ") + contrato
                    + ". O DOCUMENTO DO RESPONSÁVEL CONTRATANTE NÃO PODE SER IGUAL AO DOCUMENTO DO REPRESENTANTE "
                      "LEGAL DO CONTRATADO (INFORMADO NO BOTÃO TERMO DE CIÊNCIA)",
                "INFORMAR EM: MÓDULO CONTAS - CAD. AUXILIARES - CONTRATOS");
}
const QByteArray kSemDocumento13 = Erro(2, "DOCUMENTO DO REPRESENTANTE LEGAL DO CONTRATADO, DO CONTRATO: 0012/23",
                                        "NÃO INFORMADO.",
                                        "INFORMAR EM: MÓDULO CONTAS - CAD. AUXILIARES - CONTRATOS - TERMO DE CIÊNCIA, "
                                        "TIPO DE ASSINATURA '(F) FORNECEDOR' ");
const QByteArray kSemRepresentante = Erro(8, "Representante Legal do Contrato: 0013/24",
                                          "Não foi encontrado pelo menos 1 registro com o tipo de assinatura '(F) "
                                          "Fornecedor' ",
                                          "Informar em: Módulo Contas - Cad. Auxiliares - Contratos - Termo de "
                                          "Ciência, Tipo de assinatura '(F) Fornecedor'.");

// The month's log: records 10 and 13 of 0012/23 on lines 1 and 2, 0012/24
// on 3 to 6, 0013/24 on 7 (no representative), 0017/24 on 8 and 9.
QByteArray LogContratos(const QByteArray& prefixo, bool brancosIguais)
{
    return Cpf10(1, prefixo, "0012/23") + (brancosIguais ? Igual13(2, "0012/23") : QByteArray()) + kSemDocumento13
           + Cpf10(7, prefixo, "0013/24") + kSemRepresentante + Garantia10(8, prefixo) + Igual13(9, "0017/24");
}

QStringList Linhas10(const char* semProcesso)
{
    const QString o = QString::fromLatin1(semProcesso);
    return {QStringLiteral("10;20230012;2;02001;"), QStringLiteral("10;20240012;2;02001;"),
            QStringLiteral("10;20240013;%1; ;").arg(o), QStringLiteral("10;20240017;%1; ;").arg(o)};
}

// ---- the terms
const QByteArray kConsultaContratos = "INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS.";
const QByteArray kPercentual2024 = Erro(1, "PERCENTUAL DO REAJUSTE NO ADITAMENTO", "NÃO INFORMADO. CONTRATO: 0020/24",
                                        kConsultaContratos);
const QString kReajuste2024 = QStringLiteral("20;1;02;01001;02002;20;2024;1;06052024;1;04; ; ;%1;2;VARIACAO DE CUSTOS; ; "
                                             ";300,00;07052024;MURAL;");
const QByteArray kTermoLetra = Erro(6, "(20) - NÚMERO DO TERMO: 0012/25", "NÃO É NUMÉRICO: 007A/25", kConsultaContratos);
const QString kTermo007A
    = QStringLiteral("20;5;02;01001;02002;12;2025;%1;23052025;3;13; ;30062026; ; ; ; ; ;0,00;23052025;MURAL;");
const QByteArray kSemItensAditados = Erro(9, "(21) ITENS ADITADOS - CONTRATO: 0018/25, TERMO: 00001/25",
                                          "É OBRIGATÓRIO INFORMAR OS ITENS DO ADITAMENTO PARA TERMOS ADITIVOS TIPO "
                                          "\"09\", \"10\", \"11\" OU \"14\".",
                                          "INFORMAR EM CONTAS/COMPRAS > CONTRATOS > ABA \"ADITAMENTOS/AJUSTES\"\r"
                                          "Observe se a quantidade ou valor dos itens aditados se condiz com o tipo do "
                                          "termo informado");
// The works checks of the suppressed item of 0020/24, record 21 on line 3.
QByteArray Obra21(bool naoInformadoNoTitulo)
{
    const QByteArray falta = naoInformadoNoTitulo ? " - NÃO INFORMADO" : "";
    const QByteArray descricao = naoInformadoNoTitulo ? " CONTRATO: 0020/24" : "NÃO INFORMADO. CONTRATO: 0020/24";
    return Erro(3, "(21) TABELA DE IDENTIFICAÇÃO DE ITENS UTILIZADA NA OBRA" + falta, descricao,
                "INFORMAR EM: MÓDULO CONTAS > CADASTROS AUXILIARES  > CONTRATOS > ABA TCE")
           + Erro(3, "(21) ITEM SEQUENCIAL DA PLANILHA DE ORÇAMENTO" + falta,
                  (naoInformadoNoTitulo ? "OBRIGATÓRIO CONTRATO: 0020/24" : "NÃO INFORMADO. CONTRATO: 0020/24")
                      + QByteArray(", ITEM KWIM: 001.001"),
                  "INFORMAR EM: MÓDULO CONTAS > CADASTROS AUXILIARES  > CONTRATOS > ABA ITENS LIC.");
}
const QString kItemObra = QStringLiteral("21;2; ; ; ; ; ; ; ;2;2,0000;5,0000;");

const QString kItemSemProcesso = QStringLiteral("21;7; ;001002; ; ; ; ; ;1;2,0000;5,0000;");

struct Caso {
    const char* nome;
    const char* ano;
    TCasoMes mes;
    TRegras regras;
    bool contratos;
    // Lines the file holds (in their order among its lines) and lines it
    // does not; log rows it holds and does not.
    QStringList com, sem;
    QByteArray logCom, logSem;
};

// Each rule's value of 2024 and the other's, the rest as 2024 takes them
// where the month's other paths do not care.
const std::vector<Caso> kCasos = {
    {"prefixo10=\"(10) \"", "2024", kContratos2024,
     Regras([](TRegras& r) {
         r.prefixo10 = QStringLiteral("(10) ");
         r.origem10 = &CONTRATOS_2024_::origem10;
     }),
     true, Linhas10("1"), {}, LogContratos("(10) ", true), {}},
    {"prefixo10=\"(10) - \"", "2024", kContratos2024,
     Regras([](TRegras& r) { r.origem10 = &CONTRATOS_2024_::origem10; }), true, Linhas10("1"), {},
     LogContratos("(10) - ", true), {}},
    // Record 13 takes two blank documents as equal in every year
    // (ValorDeCadaAno).
    // The shared origin, and 2024's own above.
    {"origem10 shared", "2024", kContratos2024, Regras(), true, Linhas10("99"), {}, LogContratos("(10) - ", true),
     {}},
    // Every year: a readjustment amendment without percentage leaves it
    // empty and logged.
    {"percentage of a readjustment", "2024", kTermos, Regras(), false, {kReajuste2024.arg(QLatin1Char(' '))},
     {}, kPercentual2024, {}},
    // 2024 writes record 21 itself (ValorDeCadaAno).
    {"registro21", "2024", kTermos, Regras(), false, {kItemObra}, {}, Obra21(false), "- NÃO INFORMADO"},
    // The term's number by its digits, and 2026's own reading of it.
    {"numeroTermo20 shared", "2025", kTermos, Regras(), false, {kTermo007A.arg(QLatin1Char('7'))}, {}, {},
     "NÃO É NUMÉRICO: 007A/25"},
    {"numeroTermo20 of 2026", "2025", kTermos,
     Regras([](TRegras& r) { r.numeroTermo20 = &CONTRATOS_2026_::numeroTermo20; }), false,
     {kTermo007A.arg(QLatin1Char(' '))}, {}, kTermoLetra, {}},
    // Every year: a contract without process has no changed items.
    {"changed items with a process", "2025", kTermos, Regras(), false, {}, {kItemSemProcesso}, kSemItensAditados, {}},
};

TEST(RegrasCONTRATOS, CadaValorDeCadaRegra)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const TAnoTeste& ano = *Anos::Ano(QString::fromLatin1(c.ano));
        const ExecucaoAno::TSaida s
            = ExecucaoPeca::Executa(ano, c.mes, c.contratos ? Contratos(c.regras) : Termos(c.regras));
        ASSERT_TRUE(s.existe);
        const QStringList linhas = ExecucaoPeca::Linhas(s.arquivo);
        qsizetype depois = -1;
        for (const QString& l : c.com) {
            const qsizetype i = linhas.indexOf(l);
            EXPECT_GT(i, depois) << l.toStdString() << "\n" << s.arquivo.toStdString();
            depois = std::max(depois, i);
        }
        for (const QString& l : c.sem)
            EXPECT_FALSE(linhas.contains(l)) << l.toStdString();
        if (c.contratos) {
            EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^10;"))), c.com);
            EXPECT_EQ(s.log, c.logCom);
        } else if (!c.logCom.isEmpty()) {
            EXPECT_TRUE(s.log.contains(c.logCom)) << s.log.toStdString();
        }
        if (!c.logSem.isEmpty())
            EXPECT_FALSE(s.log.contains(c.logSem)) << s.log.toStdString();
    }
}

// Each year's own writer on the months: 2024's captions and empty origin and
// the works checks naming what is missing; every year logs a readjustment
// amendment without percentage;
// 2024 to 2026 take two blank documents as equal and the changed items of
// the contracts with a process alone; 2024 and 2025 take a term's number by
// its digits.
struct Valor {
    const char* ano;
    const char* prefixo;
    const char* origemVazia;
    bool brancosIguais, obraNaoInformado, termoPorDigitos;
};

TEST(RegrasCONTRATOS, ValorDeCadaAno)
{
    const TAnoTeste& de2024 = *Anos::Ano(QStringLiteral("2024"));
    const TAnoTeste& de2025 = *Anos::Ano(QStringLiteral("2025"));
    for (const Valor& v : {Valor{"2024", "(10) ", "1", true, true, true},
                           Valor{"2025", "(10) - ", "99", true, false, true},
                           Valor{"2026", "(10) - ", "99", true, false, false}}) {
        SCOPED_TRACE(v.ano);
        const TAnoTeste& ano = *Anos::Ano(QString::fromLatin1(v.ano));
        const ExecucaoAno::TSaida contratos = ExecucaoAno::Executa(ano, de2024, kContratos2024);
        ASSERT_TRUE(contratos.existe);
        EXPECT_TRUE(contratos.log.contains("| " + QByteArray(v.prefixo) + "CPF DO RESPONSAVEL DO CONTRATO: 0012/23 |"));
        EXPECT_EQ(contratos.log.contains("CONTRATO: 0012/23. O DOCUMENTO DO RESPONSÁVEL CONTRATANTE NÃO PODE SER IGUAL"),
                  v.brancosIguais);
        EXPECT_TRUE(contratos.log.contains("DOCUMENTO DO REPRESENTANTE LEGAL DO CONTRATADO, DO CONTRATO: 0012/23 |"));
        const QStringList lote = ExecucaoPeca::Linhas(contratos.arquivo).filter(QStringLiteral(";20240013;"));
        ASSERT_EQ(lote.size(), 1);
        EXPECT_EQ(lote.first().section(QLatin1Char(';'), 8, 8), QString::fromLatin1(v.origemVazia));

        const ExecucaoAno::TSaida termos = ExecucaoAno::Executa(ano, de2024, kTermos);
        ASSERT_TRUE(termos.existe);
        EXPECT_TRUE(ExecucaoPeca::Linhas(termos.arquivo).contains(kReajuste2024.arg(QLatin1Char(' '))));
        EXPECT_TRUE(termos.log.contains("| PERCENTUAL DO REAJUSTE NO ADITAMENTO | NÃO INFORMADO. CONTRATO: 0020/24 |"));
        EXPECT_EQ(termos.log.contains(Obra21(true)), v.obraNaoInformado) << termos.log.toStdString();
        EXPECT_EQ(termos.log.contains(Obra21(false)), !v.obraNaoInformado) << termos.log.toStdString();

        const ExecucaoAno::TSaida termos2025 = ExecucaoAno::Executa(ano, de2025, kTermos);
        ASSERT_TRUE(termos2025.existe);
        const QStringList linhas = ExecucaoPeca::Linhas(termos2025.arquivo);
        EXPECT_TRUE(linhas.contains(kTermo007A.arg(v.termoPorDigitos ? QLatin1Char('7') : QLatin1Char(' '))));
        EXPECT_EQ(termos2025.log.contains("NÃO É NUMÉRICO: 007A/25"), !v.termoPorDigitos);
        EXPECT_FALSE(linhas.contains(kItemSemProcesso));
        EXPECT_TRUE(termos2025.log.contains("(21) ITENS ADITADOS - CONTRATO: 0018/25"));
    }
}

// Every year's own writer on 2025's May of a tender judged by global lot:
// a changed item takes its lot from the final proposal, else from the
// contract's items.
TEST(RegrasCONTRATOS, LoteDoItemAditado)
{
    const TAnoTeste& de2025 = *Anos::Ano(QStringLiteral("2025"));
    for (const char* a : {"2024", "2025", "2026"}) {
        SCOPED_TRACE(a);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(a)), de2025, kLoteGlobal);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo).filter(QRegularExpression(QStringLiteral("^21;"))),
                  (QStringList{QStringLiteral("21;1;0003;001003; ; ; ; ; ;1;2,0000;5,0000;"),
                               QStringLiteral("21;1;0002;001004; ; ; ; ; ;1;1,0000;2,0000;")}))
            << s.arquivo.toStdString();
    }
}

// The writers of 2018 to 2022 on 2022's May of the apostille "2B/22": 2022
// takes the digits of the term's part before "/", the years before it the
// whole number of that part, which "2B" is not.
TEST(RegrasCONTRATOS, NumeroDaApostila)
{
    const TCasoMes caso{.pacote = "AM", .arquivo = "CONTRATOS", .caso = "apostila_com_letra", .mes = "05"};
    const TAnoTeste& de2022 = *Anos::Ano(QStringLiteral("2022"));
    const QByteArray erro = "| (30) - NÚMERO DA APOSTILA: 0041/22 | NÃO É NUMÉRICO: 2B/22 |";
    for (const auto& [a, numero] : {std::pair{"2018", "000"}, std::pair{"2019", "000"}, std::pair{"2020", "000"},
                                    std::pair{"2021", "000"}, std::pair{"2022", "002"}}) {
        SCOPED_TRACE(a);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(a)), de2022, caso);
        ASSERT_TRUE(s.existe);
        const QStringList apostilas = ExecucaoPeca::Linhas(s.arquivo).filter(QRegularExpression(QStringLiteral("^30;")));
        ASSERT_EQ(apostilas.size(), 1) << s.arquivo.toStdString();
        EXPECT_EQ(apostilas.first().section(QLatin1Char(';'), 6, 6), QString::fromLatin1(numero)) << s.arquivo.toStdString();
        EXPECT_EQ(s.log.contains(erro), numero == std::string_view("000")) << s.log.toStdString();
    }
}

} // namespace RegrasCONTRATOSTest_

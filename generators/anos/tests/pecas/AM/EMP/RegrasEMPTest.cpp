// The commitments' rules of the walk that 2022 and 2021 take otherwise than
// the newer years, each value on 2022's months: commitment 457 of May with
// the description "MATERIAL; ESCOLAR" and a line break, 458 of a dispensation
// under "Art. 24, I"; and a pension fund's May on a budget line whose
// programme classification is out of the standard. Then the value each of the
// two years takes, from its own writer.
#include "generators/common/arquivos/AM/EMP/EmpenhosMes.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace RegrasEMPTest_
{

namespace Campos10 = EmpenhosMes::Campos10;

constexpr TCasoMes kMaio{.pacote = "AM", .arquivo = "EMP", .caso = "empenhos_do_mes", .mes = "05", .tamanhoEmp = 6};
constexpr TCasoMes kPensao{
    .pacote = "AM", .arquivo = "EMP", .caso = "rpps_e_sintetico", .mes = "05", .tipoOrgao = "05"};

// 2022's and 2021's values.
const EmpenhosMes::TRegras kRegras{
    .especificacao = 500,
    .inicioTermo = 4,
    .tamanhoTermo = 2,
    .semLicitacao = QStringLiteral("1"),
    .comProcesso = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
    .semSinais = false,
    .incisoPorLetra = true,
    .verificarFuncional = false,
};

// The walk with record 10 cut to the fields the rules touch.
ExecucaoPeca::TEscreve Peca(const EmpenhosMes::TRegras& regras)
{
    return [=](TModuloGerador& dm) {
        EmpenhosMes::TAno a;
        a.regras = regras;
        a.tabelas = {.registro10 = {{.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
                                    {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = Campos10::numero},
                                    {.nome = "EspecificacaoEmpenho",
                                     .tipo = u"ST",
                                     .tamanho = 500,
                                     .valor = Campos10::especificacaoComSinais}},
                     .registro11 = EmpenhosMes::Registro11(),
                     .registro12 = EmpenhosMes::Registro12_Pessoa_Ou_Empresa(),
                     .registro20 = EmpenhosMes::Registro20(),
                     .registro30 = EmpenhosMes::Registro30_Assinatura()};
        EmpenhosMes::Contrato_Por_Assinatura(dm, a);
        EmpenhosMes::Processo_Por_Modalidade(a);
        a.empenho = [&dm, regras](const EmpenhosMes::TConsultas& c) {
            EmpenhosMes::TEmpenho e = EmpenhosMes::Ler_Empenho(dm, QString(), regras);
            EmpenhosMes::Completar_Empenho(dm, c, e, regras);
            return e;
        };
        EmpenhosMes::Gerar(dm, a);
    };
}

const QByteArray kInciso = "| ARTIGO/INCISO | FOI INFORMADO ARTIGO 24, INCISO I OU II.";
const QByteArray kFuncional = " da despesa fora do padrão do sistema! |";

struct Caso {
    const char* nome;
    TCasoMes mes;
    EmpenhosMes::TRegras regras;
    // What 457's description holds (May), and whether each check is logged.
    const char* especificacao;
    bool inciso, funcional;
};

EmpenhosMes::TRegras Com(void (*muda)(EmpenhosMes::TRegras&))
{
    EmpenhosMes::TRegras r = kRegras;
    muda(r);
    return r;
}

const Caso kCasos[] = {
    {"semSinais=false", kMaio, kRegras, "10;000457;MATERIAL, ESCOLARLOTE 2;", true, false},
    {"semSinais=true", kMaio, Com([](EmpenhosMes::TRegras& r) { r.semSinais = true; }), nullptr, true, false},
    {"incisoPorLetra=false", kMaio, Com([](EmpenhosMes::TRegras& r) { r.incisoPorLetra = false; }),
     "10;000457;MATERIAL, ESCOLARLOTE 2;", false, false},
    {"verificarFuncional=false", kPensao, kRegras, nullptr, false, false},
    {"verificarFuncional=true", kPensao, Com([](EmpenhosMes::TRegras& r) { r.verificarFuncional = true; }), nullptr,
     false, true},
};

TEST(RegrasEMP, CadaValorDeCadaRegra)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2022"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, c.mes, Peca(c.regras));
        ASSERT_TRUE(s.existe);
        const QStringList linhas = ExecucaoPeca::Linhas(s.arquivo);
        ASSERT_FALSE(linhas.isEmpty());
        if (QByteArray(c.mes.caso) == "empenhos_do_mes") {
            const QString primeira = linhas.first();
            if (c.especificacao)
                EXPECT_EQ(primeira, QString::fromLatin1(c.especificacao));
            else
                EXPECT_FALSE(primeira.contains(QLatin1Char(','))) << primeira.toStdString();
        }
        EXPECT_EQ(s.log.contains(kInciso), c.inciso);
        EXPECT_EQ(s.log.contains(kFuncional), c.funcional);
    }
}

// 2022's and 2021's own writers keep the description's punctuation, warn of
// article 24 on its letter and run no check of the budget lines.
TEST(RegrasEMP, ValorDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2022"));
    for (const char* a : {"2022", "2021"}) {
        SCOPED_TRACE(a);
        const TAnoTeste& ano = *Anos::Ano(QString::fromLatin1(a));
        const ExecucaoAno::TSaida maio = ExecucaoAno::Executa(ano, fixtura, kMaio);
        ASSERT_TRUE(maio.existe);
        EXPECT_TRUE(ExecucaoPeca::Linhas(maio.arquivo).first().contains(QLatin1String(";MATERIAL, ESCOLARLOTE 2;")));
        EXPECT_TRUE(maio.log.contains(kInciso));
        const ExecucaoAno::TSaida pensao = ExecucaoAno::Executa(ano, fixtura, kPensao);
        ASSERT_TRUE(pensao.existe);
        EXPECT_FALSE(pensao.log.contains(kFuncional));
    }
}

// A commitment without creditor (50) and one whose creditor was registered
// without its CPF (51), 2026's May: each record 12 goes with the blank
// number (the kind of none "0" in these tables); the warning only where
// the rule asks for it.
constexpr TCasoMes kSemCredor{.pacote = "AM", .arquivo = "EMP", .caso = "sem_credor", .mes = "05"};
const QByteArray kSemDocumento = "| (12) DOCUMENTO DO CREDOR | NÃO INFORMADO. EMPENHO: ";

TEST(RegrasEMP, AvisarCredorSemDocumentoCadaValor)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2026"));
    for (const bool avisar : {false, true}) {
        SCOPED_TRACE(avisar ? "avisarCredorSemDocumento=true" : "avisarCredorSemDocumento=false");
        EmpenhosMes::TRegras r = kRegras;
        r.avisarCredorSemDocumento = avisar;
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kSemCredor, Peca(r));
        ASSERT_TRUE(s.existe);
        QStringList credores;
        for (const QString& linha : ExecucaoPeca::Linhas(s.arquivo))
            if (linha.startsWith(QLatin1String("12;")))
                credores << linha;
        EXPECT_EQ(credores, (QStringList{QStringLiteral("12;02001;50;0; ;"), QStringLiteral("12;02001;51;2; ;")}));
        EXPECT_EQ(s.log.count(kSemDocumento), avisar ? 2 : 0) << s.log.toStdString();
    }
}

// The same month through each year's own writer: 2024 to 2026 warn of both
// records 12; 2018 to 2023, whose layouts have no such check, end with an
// empty log (so that a clean month of 2020 to 2023 keeps its movement lock).
TEST(RegrasEMP, CredorSemDocumentoEmCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2026"));
    const struct {
        const char* ano;
        bool avisa;
    } kAnosCaso[] = {{"2026", true},  {"2025", true},  {"2024", true},  {"2023", false}, {"2022", false},
                     {"2021", false}, {"2020", false}, {"2019", false}, {"2018", false}};
    for (const auto& c : kAnosCaso) {
        SCOPED_TRACE(c.ano);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(c.ano)), fixtura, kSemCredor);
        ASSERT_TRUE(s.existe);
        if (c.avisa) {
            const QByteArray esperado = "ADVERTENCIA | EMP | 3 | (12) DOCUMENTO DO CREDOR | NÃO INFORMADO. EMPENHO: 50 | "
                                        "INFORMAR EM: CONTAS > DESPESA > EMPENHO O CREDOR, E EM: CONTAS/COMPRAS >> "
                                        "CADASTRO DE FORNECEDORES O SEU CPF, CNPJ OU DOCUMENTO DE ESTRANGEIRO\n";
            EXPECT_TRUE(s.log.startsWith(esperado)) << s.log.toStdString();
            EXPECT_EQ(s.log.count(kSemDocumento), 2) << s.log.toStdString();
        } else {
            EXPECT_EQ(s.log, QByteArray());
        }
    }
}

// 2026's own order of a commitment's creditors: by the kind of their
// document, not by its number, on its May of commitment 60 to creditor 32
// (CODTIP '01', kind 2, CPF 111.444.777-35) and creditor 40 (CODTIP '02',
// kind 1, CNPJ 12.345.678/0001-95).
TEST(RegrasEMP, CredoresDe2026PeloTipoDoDocumento)
{
    const TCasoMes mes{.pacote = "AM", .arquivo = "EMP", .caso = "dois_credores", .mes = "05", .tamanhoEmp = 6};
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QStringLiteral("2026")), mes);
    ASSERT_TRUE(s.existe);
    QStringList credores;
    for (const QString& linha : ExecucaoPeca::Linhas(s.arquivo))
        if (linha.startsWith(QLatin1String("12;")))
            credores << linha;
    EXPECT_EQ(credores, (QStringList{QStringLiteral("12;02001;000060;1;12345678000195; ;"),
                                     QStringLiteral("12;02001;000060;2;11144477735; ;")}));
}

} // namespace RegrasEMPTest_

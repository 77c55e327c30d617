// The fiscal risks' rules and the test of an amount, on 2024's month of the
// risks as the annex stores them: one of blanks and one without
// description, amounts of a fraction of a cent, a measure without
// description.
#include "generators/common/arquivos/IP/RFIS/RFIS.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

// 2024's own test of an amount: not 0 as read.
namespace IP_RFIS_2024_ { bool comValor(double lido); }

namespace RegrasIP_RFISTest_ {

const TCasoMes kMes{.pacote = "IP", .arquivo = "RFIS", .caso = "valores_como_gravados"};

ExecucaoPeca::TEscreve Peca(const Escritores::TRegrasIP_RFIS& regras)
{
    return [regras](TModuloGerador& dm) { Escritores::GeraIP_RFIS(dm, regras); };
}

QByteArray SemProvidencia(int linha)
{
    return "ERRO | RFIS | " + QByteArray::number(linha)
           + " | (11) DESCRIÇÃO DA PROVIDÊNCIA | NÃO INFORMADO. | INFORMAR EM PPA/LDO > LDO > DIGITAÇÃO DA LDO > "
             "ABA RISCOS\n";
}

struct Caso {
    const char* nome;
    Escritores::TRegrasIP_RFIS regras;
    QStringList linhas;
    QByteArray log;
};

const QString kDemandas = QStringLiteral("10;000000000000001;02;2024;01; ;50000,00;");
const QString kProvisao =
    QStringLiteral("11;000000000000001;000001;Provisao no orcamento para sentencas judiciais;50000,00;");

// Each value of the description's rule and the shared test of an amount,
// each with the other at 2024's. The risks without description are the
// "other risks" kind with a blank description; an amount of a fraction of a
// cent tested unrounded (2024's own test) writes a line of 0,00.
const std::vector<Caso> kCasos = {
    {"exigeDescricao=false",
     {.exigeDescricao = false, .comValor = &IP_RFIS_2024_::comValor},
     {kDemandas, kProvisao, QStringLiteral("10;000000000000002;02;2024;10; ;100,00;"),
      QStringLiteral("11;000000000000002;000002;Sem risco;100,00;"),
      QStringLiteral("10;000000000000003;02;2024;09; ;0,00;"),
      QStringLiteral("10;000000000000004;02;2024;10;Outros Riscos Fiscais;200,00;"),
      QStringLiteral("11;000000000000004;000004; ;0,00;"), QStringLiteral("10;000000000000005;02;2024;10; ;300,00;")},
     SemProvidencia(7)},
    {"exigeDescricao=true",
     {.exigeDescricao = true, .comValor = &IP_RFIS_2024_::comValor},
     {kDemandas, kProvisao, QStringLiteral("10;000000000000002;02;2024;09; ;0,00;"),
      QStringLiteral("10;000000000000003;02;2024;10;Outros Riscos Fiscais;200,00;"),
      QStringLiteral("11;000000000000003;000003; ;0,00;")},
     SemProvidencia(5)},
    {"Com_Valor_Em_Centavos",
     {.exigeDescricao = false, .comValor = &Escritores::Com_Valor_Em_Centavos},
     {kDemandas, kProvisao, QStringLiteral("10;000000000000002;02;2024;10; ;100,00;"),
      QStringLiteral("11;000000000000002;000002;Sem risco;100,00;"),
      QStringLiteral("10;000000000000003;02;2024;10;Outros Riscos Fiscais;200,00;"),
      QStringLiteral("10;000000000000004;02;2024;10; ;300,00;")},
     ""},
};

TEST(RegrasIP_RFIS, CadaValorDeCadaRegra)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kMes, Peca(c.regras));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
        EXPECT_EQ(s.log, c.log);
    }
}

struct ValorAno {
    const char* ano;
    Escritores::TRegrasIP_RFIS regras;
};

const ValorAno kValoresAnos[] = {
    {"2026", {.exigeDescricao = true, .comValor = &Escritores::Com_Valor_Em_Centavos}},
    {"2025", {.exigeDescricao = true, .comValor = &Escritores::Com_Valor_Em_Centavos}},
    {"2024", {.exigeDescricao = false, .comValor = &IP_RFIS_2024_::comValor}},
    {"2023", {.exigeDescricao = false, .comValor = &Escritores::Com_Valor_Em_Centavos}},
};

TEST(RegrasIP_RFIS, ValorDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2024"));
    for (const ValorAno& v : kValoresAnos) {
        SCOPED_TRACE(v.ano);
        ExecucaoPeca::Confere_Valor_Do_Ano(*Anos::Ano(QString::fromLatin1(v.ano)), fixtura, kMes,
                                           Peca(v.regras));
    }
}

} // namespace RegrasIP_RFISTest_

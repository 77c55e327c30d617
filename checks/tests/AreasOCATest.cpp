// The pick lists of areas by function and sub-function, and of sub-areas.
#include "checks/tests/FixturaVerificacoes.h"

namespace AreasOCATest_ {

using AreasOCA = FixturaVerificacoes_::Base;

// One call and the exact list it must return. In the cases, tp "D" asks for the code with its
// description and "V" for the code alone. The inputs go through fromLatin1, so they are kept to
// plain ASCII; the accented texts stand in esperado.
struct Caso {
    const char *funcao, *subfuncao, *tp;
    QStringList esperado;
};

TEST_F(AreasOCA, AreasOfAFunctionAndSubFunction)
{
    // The state and exercise are set before the object under test is created.
    Cliente(QStringLiteral("SP"), QStringLiteral("2026"));
    const TVerificacoesCadastro& v = Cria();
    const Caso casos[] = {
        {"10", "302", "D",
         {QStringLiteral("1.1 - Combate à Mortalidade na Infância e Materna"), QStringLiteral("1.2 - Promoção da Saúde"),
          QStringLiteral("1.3 - Desnutrição"), QStringLiteral("1.7 - Combate a Doenças e Agravos")}},
        {"10", "302", "V", {QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("1.3"), QStringLiteral("1.7")}},
        {"08", "243", "V", {QStringLiteral("3.2"), QStringLiteral("3.3"), QStringLiteral("3.4")}},
        {"08", "243", "D",
         {QStringLiteral("3.2 - Exploração Sexual"), QStringLiteral("3.3 - Trabalho Infantil"),
          QStringLiteral("3.4 - Assistência Social")}},
        {"10", "304", "V", {QStringLiteral("1.8"), QStringLiteral("1.9")}},
        {"04", "122", "D", {QStringLiteral("1.10 - Atividades Administrativas")}},
        {"04", "999", "V", {QStringLiteral("1.10")}},
        {"27", "812", "D", {QStringLiteral("2.12 - Desporto e Lazer")}},
        {"12", "361", "V", {QStringLiteral("2.2"), QStringLiteral("2.8"), QStringLiteral("2.9")}},
        {"12", "243", "D", {QStringLiteral("2.1 - Educação Infantil")}},
        {"12", "128", "D", {QStringLiteral("2.10 - Capacitação e Qualificação de Professores")}},
        {"12", "306", "D", {QStringLiteral("2.7 - Alimentação Escolar")}},
        {"13", "392", "D", {QStringLiteral("2.11 - Difusão Cultural")}},
        {"14", "243", "D", {QStringLiteral("3.1 - Sistema de Garantias de Direitos")}},
        {"14", "572", "V", {QStringLiteral("3.6")}},
        {"08", "845", "D", {QStringLiteral("3.5 - Transferência de Renda às Famílias")}},
        {"10", "303", "D", {QStringLiteral("1.6 - Suporte Profilático/Terapêutico"), QStringLiteral("1.7 - Combate a Doenças e Agravos")}},
        {"16", "482", "D", {QStringLiteral("1.5 - Habitação")}},
        {"17", "511", "D", {QStringLiteral("1.4 - Saneamento")}},
        {"12", "573", "V", {QStringLiteral("2.13")}},
        // Blank, lower-case form, untrimmed codes, a pair no rule names.
        {"04", " ", "D", {}},
        {"", "302", "D", {}},
        {"10", "302", "d", {}},
        {"10", "302", "", {}},
        {"10", "302 ", "D", {}},
        {"4", "122", "D", {}},
        {"10", "301", "X", {}},
        {"15", "451", "D", {}},
    };
    // The whole list is compared, so an item added, dropped or moved fails the case. EXPECT_EQ
    // lets the remaining cases run, and the streamed text names the one that failed, for example
    // 10/302/D.
    for (const Caso& c : casos)
        EXPECT_EQ(v.CarregaComboarea_OCA(QString::fromLatin1(c.funcao), QString::fromLatin1(c.subfuncao),
                                         QString::fromLatin1(c.tp), true),
                  c.esperado)
            << c.funcao << "/" << c.subfuncao << "/" << c.tp;
}

// The area must match exactly: " 1.4" with a leading blank finds nothing, and neither does the
// lower-case form "v". Areas 1.1 and 3.2 are valid in the test above but have no sub-areas, so
// they too give an empty list.
TEST_F(AreasOCA, SubAreasOfAnArea)
{
    Cliente(QStringLiteral("SP"), QStringLiteral("2026"));
    const TVerificacoesCadastro& v = Cria();
    struct CasoSub {
        const char *area, *tp;
        QStringList esperado;
    };
    // 1.4 and 3.4 are asked in both forms, so that the bare codes and the described ones are held
    // to the same items in the same order.
    const CasoSub casos[] = {
        {"1.4", "D",
         {QStringLiteral("1.4.1 - Abastecimento de Água"), QStringLiteral("1.4.2 - Esgotamento Sanitário"),
          QStringLiteral("1.4.3 - Coleta de Lixo"), QStringLiteral("1.4.4 - Saneamento")}},
        {"1.4", "V", {QStringLiteral("1.4.1"), QStringLiteral("1.4.2"), QStringLiteral("1.4.3"), QStringLiteral("1.4.4")}},
        {"2.1", "D", {QStringLiteral("2.1.1 - Creche"), QStringLiteral("2.1.2 - Educação Pré-Escolar")}},
        {"2.2", "D", {QStringLiteral("2.2.1 - Ensino Fundamental"), QStringLiteral("2.2.2 - FUNDEF")}},
        {"3.1", "D",
         {QStringLiteral("3.1.1 - Defesa dos Direitos das Crianças e Adolescentes"),
          QStringLiteral("3.1.2 - Criança/Adolescente em Conflito com a Lei"), QStringLiteral("3.1.3 - Conselhos Tutelares")}},
        {"3.3", "D",
         {QStringLiteral("3.3.1 - Erradicação do Trabalho Infantil"),
          QStringLiteral("3.3.2 - Qualificação e Capacitação Profissional"), QStringLiteral("3.3.3 - Educação Profissional")}},
        {"3.4", "V", {QStringLiteral("3.4.1"), QStringLiteral("3.4.2"), QStringLiteral("3.4.3")}},
        {"3.4", "D",
         {QStringLiteral("3.4.1 - Assistência à Criança e ao Adolescente"), QStringLiteral("3.4.2 - Assistência Comunitária"),
          QStringLiteral("3.4.3 - Geração de Renda")}},
        {"3.2", "D", {}},
        {"1.1", "V", {}},
        {" 1.4", "D", {}},
        {"", "D", {}},
        {"1.4", "v", {}},
    };
    // The area and form are printed on failure, because the cases share this one assertion.
    for (const CasoSub& c : casos)
        EXPECT_EQ(v.CarregaComboSubArea_OCA(QString::fromLatin1(c.area), QString::fromLatin1(c.tp), false), c.esperado)
            << c.area << "/" << c.tp;
}

} // namespace AreasOCATest_

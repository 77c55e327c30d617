// The pick lists of areas (by budget function and sub-function) and of the
// sub-areas of an area. Entries are "code - name" ("D") or the code ("V").
#include "checks/TVerificacoesCadastro.h"

namespace Areas_ {

// One line of the area table: a function, the sub-functions it holds for and the entries it
// offers. The table fills it with designated initializers, which must follow the order of the
// fields, so moving a field here means moving it in each rule.
struct TRegra {
    // Compared as text with the caller's code, so the leading zero counts: "4" does not match
    // "04".
    QString funcao;
    QStringList subfuncoes; // empty: any sub-function
    // Each entry is "code - name". The " - " with its blanks is what acrescenta cuts at, so a new
    // entry has to keep it.
    QStringList entradas;
};

// In order: several rules can hold for one pair, and then each adds its entries.
const std::vector<TRegra>& regras()
{
    // Built on the first call and shared by the later ones. The order of the rules is the order of
    // the pick list: function "08" with sub-function "243" gives 3.2 and 3.3 from one rule and
    // then 3.4 from the next.
    static const std::vector<TRegra> r{
        {.funcao = QStringLiteral("04"), .subfuncoes = {}, .entradas = {QStringLiteral("1.10 - Atividades Administrativas")}},
        {.funcao = QStringLiteral("08"), .subfuncoes = {QStringLiteral("243")},
         .entradas = {QStringLiteral("3.2 - Exploração Sexual"), QStringLiteral("3.3 - Trabalho Infantil")}},
        {.funcao = QStringLiteral("08"), .subfuncoes = {QStringLiteral("243"), QStringLiteral("244"), QStringLiteral("234")},
         .entradas = {QStringLiteral("3.4 - Assistência Social")}},
        {.funcao = QStringLiteral("08"), .subfuncoes = {QStringLiteral("845")},
         .entradas = {QStringLiteral("3.5 - Transferência de Renda às Famílias")}},
        {.funcao = QStringLiteral("08"), .subfuncoes = {QStringLiteral("571"), QStringLiteral("572"), QStringLiteral("573")},
         .entradas = {QStringLiteral("3.6 - Pesquisas")}},
        {.funcao = QStringLiteral("10"), .subfuncoes = {QStringLiteral("301"), QStringLiteral("302"), QStringLiteral("306")},
         .entradas = {QStringLiteral("1.1 - Combate à Mortalidade na Infância e Materna")}},
        {.funcao = QStringLiteral("10"), .subfuncoes = {QStringLiteral("301"), QStringLiteral("302"), QStringLiteral("306")},
         .entradas = {QStringLiteral("1.2 - Promoção da Saúde")}},
        {.funcao = QStringLiteral("10"), .subfuncoes = {QStringLiteral("301"), QStringLiteral("302"), QStringLiteral("306")},
         .entradas = {QStringLiteral("1.3 - Desnutrição")}},
        {.funcao = QStringLiteral("10"), .subfuncoes = {QStringLiteral("303")},
         .entradas = {QStringLiteral("1.6 - Suporte Profilático/Terapêutico")}},
        {.funcao = QStringLiteral("10"), .subfuncoes = {QStringLiteral("302"), QStringLiteral("303")},
         .entradas = {QStringLiteral("1.7 - Combate a Doenças e Agravos")}},
        {.funcao = QStringLiteral("10"), .subfuncoes = {QStringLiteral("304"), QStringLiteral("305")},
         .entradas = {QStringLiteral("1.8 - Combate ao HIV/AIDS")}},
        {.funcao = QStringLiteral("10"),
         .subfuncoes = {QStringLiteral("304"), QStringLiteral("571"), QStringLiteral("572"), QStringLiteral("573")},
         .entradas = {QStringLiteral("1.9 - Pesquisas")}},
        {.funcao = QStringLiteral("12"), .subfuncoes = {QStringLiteral("365"), QStringLiteral("243")},
         .entradas = {QStringLiteral("2.1 - Educação Infantil")}},
        {.funcao = QStringLiteral("12"), .subfuncoes = {QStringLiteral("361")},
         .entradas = {QStringLiteral("2.2 - Ensino Fundamental")}},
        {.funcao = QStringLiteral("12"), .subfuncoes = {QStringLiteral("362")}, .entradas = {QStringLiteral("2.3 - Ensino Médio")}},
        {.funcao = QStringLiteral("12"), .subfuncoes = {QStringLiteral("366")},
         .entradas = {QStringLiteral("2.4 - Alfabetização de Jovens e Adultos")}},
        {.funcao = QStringLiteral("12"), .subfuncoes = {QStringLiteral("363"), QStringLiteral("367")},
         .entradas = {QStringLiteral("2.6 - Ações de Impossível Desagregação")}},
        {.funcao = QStringLiteral("12"), .subfuncoes = {QStringLiteral("306"), QStringLiteral("845")},
         .entradas = {QStringLiteral("2.7 - Alimentação Escolar")}},
        {.funcao = QStringLiteral("12"), .subfuncoes = {QStringLiteral("361"), QStringLiteral("362")},
         .entradas = {QStringLiteral("2.8 - Combate a Evasão Escolar")}},
        {.funcao = QStringLiteral("12"), .subfuncoes = {QStringLiteral("361"), QStringLiteral("362"), QStringLiteral("785")},
         .entradas = {QStringLiteral("2.9 - Material Didático e Transporte Escolar")}},
        {.funcao = QStringLiteral("12"), .subfuncoes = {QStringLiteral("128")},
         .entradas = {QStringLiteral("2.10 - Capacitação e Qualificação de Professores")}},
        {.funcao = QStringLiteral("12"), .subfuncoes = {QStringLiteral("571"), QStringLiteral("572"), QStringLiteral("573")},
         .entradas = {QStringLiteral("2.13 - Pesquisas")}},
        {.funcao = QStringLiteral("13"), .subfuncoes = {QStringLiteral("392")},
         .entradas = {QStringLiteral("2.11 - Difusão Cultural")}},
        {.funcao = QStringLiteral("14"),
         .subfuncoes = {QStringLiteral("421"), QStringLiteral("422"), QStringLiteral("243"), QStringLiteral("846")},
         .entradas = {QStringLiteral("3.1 - Sistema de Garantias de Direitos")}},
        {.funcao = QStringLiteral("14"), .subfuncoes = {QStringLiteral("571"), QStringLiteral("572"), QStringLiteral("573")},
         .entradas = {QStringLiteral("3.6 - Pesquisas")}},
        {.funcao = QStringLiteral("16"), .subfuncoes = {QStringLiteral("481"), QStringLiteral("482")},
         .entradas = {QStringLiteral("1.5 - Habitação")}},
        {.funcao = QStringLiteral("17"), .subfuncoes = {QStringLiteral("511"), QStringLiteral("512")},
         .entradas = {QStringLiteral("1.4 - Saneamento")}},
        {.funcao = QStringLiteral("27"), .subfuncoes = {}, .entradas = {QStringLiteral("2.12 - Desporto e Lazer")}},
    };
    // A reference to the static table, valid until the program ends; callers read it and copy only
    // the entries they need.
    return r;
}

// The sub-areas of one area. Unlike TRegra, it is found by a single code.
struct TSubAreas {
    // The bare area code, as CarregaComboarea_OCA gives it for "V". The full text "1.4 -
    // Saneamento" would match nothing.
    QString area;
    QStringList entradas;
};

// Only six areas have sub-areas here: 1.4, 2.1, 2.2, 3.1, 3.3 and 3.4. For another area the pick
// list is empty, which is a normal answer and not an error.
const std::vector<TSubAreas>& subAreas()
{
    static const std::vector<TSubAreas> s{
        {.area = QStringLiteral("1.4"),
         .entradas = {QStringLiteral("1.4.1 - Abastecimento de Água"), QStringLiteral("1.4.2 - Esgotamento Sanitário"),
                      QStringLiteral("1.4.3 - Coleta de Lixo"), QStringLiteral("1.4.4 - Saneamento")}},
        {.area = QStringLiteral("2.1"),
         .entradas = {QStringLiteral("2.1.1 - Creche"), QStringLiteral("2.1.2 - Educação Pré-Escolar")}},
        {.area = QStringLiteral("2.2"),
         .entradas = {QStringLiteral("2.2.1 - Ensino Fundamental"), QStringLiteral("2.2.2 - FUNDEF")}},
        {.area = QStringLiteral("3.1"),
         .entradas = {QStringLiteral("3.1.1 - Defesa dos Direitos das Crianças e Adolescentes"),
                      QStringLiteral("3.1.2 - Criança/Adolescente em Conflito com a Lei"),
                      QStringLiteral("3.1.3 - Conselhos Tutelares")}},
        {.area = QStringLiteral("3.3"),
         .entradas = {QStringLiteral("3.3.1 - Erradicação do Trabalho Infantil"),
                      QStringLiteral("3.3.2 - Qualificação e Capacitação Profissional"),
                      QStringLiteral("3.3.3 - Educação Profissional")}},
        {.area = QStringLiteral("3.4"),
         .entradas = {QStringLiteral("3.4.1 - Assistência à Criança e ao Adolescente"),
                      QStringLiteral("3.4.2 - Assistência Comunitária"), QStringLiteral("3.4.3 - Geração de Renda")}},
    };
    return s;
}

// The entry in the form Tp asks for; none for any other form (case counts).
void acrescenta(QStringList& lista, const QString& entrada, const QString& Tp)
{
    // "D" keeps "1.10 - Atividades Administrativas" whole, while "V" keeps what comes before the
    // first " - ", here "1.10". A hyphen without blanks, as in "Pré-Escolar", does not cut.
    if (Tp == QLatin1String("D"))
        lista << entrada;
    else if (Tp == QLatin1String("V"))
        lista << entrada.section(QStringLiteral(" - "), 0, 0);
}

} // namespace Areas_

// Goes through all the rules and gathers the entries of those that hold. For "10" and "302" these
// are 1.1, 1.2, 1.3 and 1.7. Called with "D" and with "V" for the same pair, it gives lists of the
// same length and order, so a position in one is the same entry in the other. The unnamed last
// argument has no effect.
QStringList TVerificacoesCadastro::CarregaComboarea_OCA(const QString& Funcao, const QString& SubFuncao,
                                                         const QString& Tp, bool) const
{
    QStringList lista;
    // Both codes are required, even for functions "04" and "27", whose rules take any
    // sub-function: a blank sub-function gives an empty list.
    if (Funcao.trimmed().isEmpty() || SubFuncao.trimmed().isEmpty())
        return lista;
    // There is no stop at the first match, since later rules can add to the same pair. The trim
    // above serves only the blank test; here the codes are compared as they came, so " 10" finds
    // nothing.
    for (const Areas_::TRegra& r : Areas_::regras())
        if (r.funcao == Funcao && (r.subfuncoes.isEmpty() || r.subfuncoes.contains(SubFuncao)))
            for (const QString& e : r.entradas)
                Areas_::acrescenta(lista, e, Tp);
    return lista;
}

// The same two forms as the area list: area "2.1" gives "2.1.1 - Creche" and "2.1.2 - Educação
// Pré-Escolar" for "D", and "2.1.1" and "2.1.2" for "V". The unnamed last argument has no effect.
QStringList TVerificacoesCadastro::CarregaComboSubArea_OCA(const QString& Area, const QString& Tp, bool) const
{
    QStringList lista;
    if (Area.trimmed().isEmpty())
        return lista;
    // The whole code is compared, not its beginning, so "1.10" or "1" does not pick up the entries
    // of "1.4".
    for (const Areas_::TSubAreas& s : Areas_::subAreas())
        if (s.area == Area)
            for (const QString& e : s.entradas)
                Areas_::acrescenta(lista, e, Tp);
    return lista;
}

/*
 * Builds the two DIPR layouts, one for 2023 and one for earlier exercises, as plain data: each
 * record has its number, document name, field list, title, competence fields and an ordered list
 * of checks. A check pairs a condition with the message to show when the condition holds, so true
 * means the line has a problem. Conditions receive the line being checked and the header, whose
 * fields are those of record 10. Small factories compose the conditions, and shared helpers supply
 * the parts that several records have in common. Each layout is built once, on first use, and then
 * handed out by constant reference.
 */
#include "lrf/LeiauteDIPR.h"

#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"

#include <map>

namespace LeiauteDIPR_ {

// Short names for the field types, to keep the tables below readable. Fields of type tx give their
// length as a third value, as in 200 for dscTiposDeducoes.
constexpr TFieldType in = TFieldType::ftInteger;
constexpr TFieldType dt = TFieldType::ftDate;
constexpr TFieldType vl = TFieldType::ftCurrency;
constexpr TFieldType tx = TFieldType::ftString;

using Cond = std::function<bool(const TDataSet&, const TDataSet&)>;

// A field the dataset lacks counts as empty, as do null and text made only of spaces. A misspelt
// name in a check therefore does not fail; it makes the field look permanently blank.
bool vazio(const TDataSet& ds, const char* campo)
{
    const TField* f = ds.FindField(QString::fromLatin1(campo));
    return !f || f->IsNull() || f->AsString().trimmed().isEmpty();
}

bool igual(const TDataSet& ds, const char* campo, int valor)
{
    // The emptiness test must come first: it guarantees that FindField returns a field before it
    // is dereferenced. It also keeps a blank field from matching any code, zero included.
    return !vazio(ds, campo) && ds.FindField(QString::fromLatin1(campo))->AsInteger() == valor;
}

bool zeroOuVazio(const TDataSet& ds, const char* campo)
{
    // Zero and blank are treated alike, so an amount of 0.00 triggers the same message as no
    // amount. A negative amount is not zero and passes.
    return vazio(ds, campo) || ds.FindField(QString::fromLatin1(campo))->AsCurrency().isZero();
}

// The capitalised factories return a condition to be run later; the lowercase functions above do
// the test at once. The lambda keeps the pointer and not a copy of the name, so the argument must
// outlive the layouts, as string literals do.
Cond Vazio(const char* c)
{
    return [c](const TDataSet& l, const TDataSet&) { return vazio(l, c); };
}
Cond Zero(const char* c)
{
    return [c](const TDataSet& l, const TDataSet&) { return zeroOuVazio(l, c); };
}
Cond Igual(const char* c, int v)
{
    return [c, v](const TDataSet& l, const TDataSet&) { return igual(l, c, v); };
}
// Tests the second dataset, the header, and ignores the line. A blank header field equals neither
// 1 nor 2, so rules that depend on it stay silent until it is filled.
Cond NoCabecalho(const char* c, int v)
{
    return [c, v](const TDataSet&, const TDataSet& cab) { return igual(cab, c, v); };
}
// True when both conditions hold; the second is not evaluated when the first is false. Both are
// captured by value, so the temporaries passed in may go away.
Cond E(Cond a, Cond b)
{
    return [a, b](const TDataSet& l, const TDataSet& cab) { return a(l, cab) && b(l, cab); };
}

// Messages and list texts hold accented letters and dashes, so they are decoded as UTF-8; field
// names are plain ASCII and go through fromLatin1.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The key fields that open every record of both layouts.
const CamposDocumento& comuns()
{
    static const CamposDocumento c = {
        {"entidade", in}, {"mesEnvioTCE", in}, {"tipoRegistro", in}, {"codDIPR", in}};
    return c;
}

// Puts the common fields first and the record's own after them. Record 10 of 2023 thus has 4 + 9 =
// 13 fields, with segregacaoMassa in fifth place.
CamposDocumento campos(const CamposDocumento& proprios)
{
    CamposDocumento c = comuns();
    c.insert(c.end(), proprios.begin(), proprios.end());
    return c;
}

const CamposDocumento& campos20()
{
    // Shared by both layouts, so a change here alters record 20 for every exercise.
    static const CamposDocumento c = campos({{"tipoBaseCalculo", in},
                                              {"mesCompetencia", in},
                                              {"exercicioCompetencia", in},
                                              {"tipoFundo", in},
                                              {"remuneraBrutaFolhaPag", vl},
                                              {"tipoBaseCalculoContrPrevidencia", in},
                                              {"tipoBaseCalculoContrSeg", in},
                                              {"valorBaseCalculoContr", vl},
                                              {"tipoContribuicao", in},
                                              {"aliquota", vl},
                                              {"valorContribDevida", vl}});
    return c;
}

// Record 20's checks; the 14th names the second contribution type.
std::vector<VerificacaoDIPR> verificacoes20(const char* segundaContribuicao)
{
    // The middle checks tie the fund type to the header: with segregacaoMassa 1, fund 3 is
    // refused; with 2, fund 1 is refused; and fund 3 is also refused when benefCusTesouro is 2.
    // Base 1 demands tipoBaseCalculoContrPrevidencia and base 2 demands tipoBaseCalculoContrSeg,
    // while a blank base triggers neither, having its own message earlier. Contribution type 1 is
    // refused on base 1 but accepted on base 2.
    return {
        {Vazio("entidade"), u("Informe a entidade!")},
        {Vazio("tipoBaseCalculo"), u("Informe o tipo Base de Cálculo da Contribuição!")},
        {Vazio("mesCompetencia"), u("Informe o Mês de competência!")},
        {Vazio("exercicioCompetencia"), u("Informe o Ano de competência!")},
        {Vazio("tipoFundo"), u("Informe o tipo do Fundo!")},
        {E(NoCabecalho("segregacaoMassa", 1), Igual("tipoFundo", 3)),
         u("Por ter Segregação da Massa, o Tipo do Fundo deve ser Capitalização (Plano Previdenciário) ou  Repartição "
           "(Plano Financeiro)")},
        {E(NoCabecalho("segregacaoMassa", 2), Igual("tipoFundo", 1)),
         u("Não tem Segregação da Massa, por isso o tipo não deve ser Fundo Capitalização (Plano Previdenciário)")},
        {E(NoCabecalho("benefCusTesouro", 2), Igual("tipoFundo", 3)),
         u("Tipo Fundo Responsabilidade do tesouro municipal, deve ter Benefícios custeados com Recursos do Tesouro "
           "(aba 10)")},
        {Zero("remuneraBrutaFolhaPag"), u("Informe a Remuneração Bruta da Folha de Pagamento!")},
        {E(Vazio("tipoBaseCalculoContrPrevidencia"), Igual("tipoBaseCalculo", 1)),
         u("Informe o Tipo de base de cálculo das contribuições devidas, relativas as folhas!")},
        {E(Vazio("tipoBaseCalculoContrSeg"), Igual("tipoBaseCalculo", 2)),
         u("Informe o Tipo de base de cálculo das contribuições devidas dos segurados!")},
        {Zero("valorBaseCalculoContr"), u("Informe o Valor de cálculo da contribuição previdenciaria!")},
        {Vazio("tipoContribuicao"), u("Informe o tipo do contribuição!")},
        {E(Igual("tipoContribuicao", 1), Igual("tipoBaseCalculo", 1)),
         u("Tipo contribuição deve ser ") + u(segundaContribuicao) + u(", pois o tipo base cálculo é patronal!")},
        {Zero("aliquota"), u("Informe a aliquota!")},
        {Zero("valorContribDevida"), u("Informe o Valor da contribuição devida!")},
    };
}

// Checks 1 to 8 of the transfers (record 30), on its competence month.
std::vector<VerificacaoDIPR> inicioRepasse(const char* mes, const char* ano, const QString& textoMes,
                                           const QString& textoAno)
{
    // The competence field names and texts are parameters because the deduction records, 31 in
    // 2023 and 40 before, use this start too with names of their own. Only the contribution type
    // that matches tipoRepasse is demanded: a transfer of type 1 needs tipoContriPatronal and may
    // leave tipoContriSegurado blank.
    return {
        {Vazio("entidade"), u("Informe a entidade!")},
        {Vazio(mes), textoMes},
        {Vazio(ano), textoAno},
        {Vazio("tipoFundo"), u("Informe o tipo do Fundo!")},
        {Vazio("tipoRepasse"), u("Informe o tipo de repasse!")},
        {E(Vazio("tipoContriPatronal"), Igual("tipoRepasse", 1)), u("Informe o tipo de contribuição patronal!")},
        {E(Vazio("tipoContriSegurado"), Igual("tipoRepasse", 2)), u("Informe o tipo de contribuição segurado!")},
        {Vazio("tipoContribuicao"), u("Informe o tipo de contribuição!")},
    };
}

VerificacaoDIPR patronalOrdinaria(const char* segundaContribuicao)
{
    // The argument changes the wording only. The condition compares codes, so type 1 on an
    // employer transfer is refused under either layout, whatever its second type is called.
    return {E(Igual("tipoRepasse", 1), Igual("tipoContribuicao", 1)),
            u("O tipo de contribuição deve ser ") + u(segundaContribuicao) + u(", pois o tipo repasse é Patronal.")};
}

std::vector<VerificacaoDIPR> inicioAporte()
{
    // The description is required for type 5 alone, which is the fifth text of the APORTE list in
    // TextoLista. Keep the two in step if the types are ever renumbered.
    return {
        {Vazio("entidade"), u("Informe a entidade!")},
        {Vazio("mesCompetencia"), u("Informe o Mês de competência!")},
        {Vazio("exercicioCompetencia"), u("Informe o Ano de competência!")},
        {Vazio("tipoFundo"), u("Informe o tipo do Fundo!")},
        {Vazio("tipoAporteTransf"), u("Informe o tipo de aportes e transferências de recursos")},
        {E(Igual("tipoAporteTransf", 5), Vazio("dscOutrosAportesTransf")),
         u("Informe a descrição dos outros aportes ou transferências")},
    };
}

std::vector<VerificacaoDIPR> mais(std::vector<VerificacaoDIPR> a, const std::vector<VerificacaoDIPR>& b)
{
    // The first list arrives by value and is extended, so the caller's copy is untouched. Order is
    // kept: the shared checks come before the record's own.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

QStringList itensFundo(bool comTesouro)
{
    // Each item starts with the code it stands for, so the position and the number in the text
    // must agree. The third fund is offered only in the layout before 2023.
    QStringList l{u("1 – Fundo em Capitalização (Plano Previdenciário)"), u("2 – Fundo em Repartição (Plano Financeiro)")};
    if (comTesouro)
        l << u("3 – Responsabilidade do tesouro municipal");
    return l;
}

LeiauteDIPR de2023()
{
    LeiauteDIPR l;
    // These two flags are set in this layout only; anterior2023 leaves them at their defaults.
    l.calculaRepassado = true;
    l.mesTreze = true;
    l.itensFundo = itensFundo(false);
    // The second contribution type is called Extraordinária here and Suplementar in the earlier
    // layout; its code is 2 in both.
    l.itensContribuicao = {u("1 – Ordinária"), u("2 – Extraordinária")};
    l.itensBase = {u("1 - Patronal"), u("2 - Segurado")};
    l.itensRepasse = {u("1 – Patronal"), u("2 – Segurado")};
    // The two empty values are the competence month and year fields, which the header does not
    // have. An act's number and date are demanded only when the matching question is answered 1:
    // with segregacaoMassa 2, a blank atoSegregacaoMassa raises no message.
    RegistroDIPR r10{10, QStringLiteral("GAVRO_DIPR10.XML"),
                     campos({{"segregacaoMassa", in},
                             {"benefCusTesouro", in},
                             {"atoNormativo", in},
                             {"dtAtoNormativo", dt},
                             {"atoSegregacaoMassa", in},
                             {"dtSegregacaoMassa", dt},
                             {"planoDefAtuarial", in},
                             {"atoPlanoAtuarial", in},
                             {"dtPlanoAtuarial", dt}}),
                     u("10 – Cadastro de Informações Previdenciárias"),
                     {},
                     {},
                     {
                         {Vazio("entidade"), u("Informe a entidade!")},
                         {Vazio("codDIPR"), u("Informe o Código DIPR!")},
                         {Vazio("atoNormativo"), u("Informe o nº do Ato Normativo!")},
                         {Vazio("dtAtoNormativo"), u("Informe a data do Ato Normativo!")},
                         {Vazio("benefCusTesouro"), u("Informe se possui Benefícios Custeados com Recursos do Tesouro!")},
                         {Vazio("segregacaoMassa"), u("Informe se possui Segregação da Massa!")},
                         {E(Igual("segregacaoMassa", 1), Vazio("atoSegregacaoMassa")),
                          u("Informe o nº do Ato de Segregação de Massa")},
                         {E(Igual("segregacaoMassa", 1), Vazio("dtSegregacaoMassa")),
                          u("Informe a Data do Ato de Segregação de Massa")},
                         {Vazio("planoDefAtuarial"), u("Informe se houve Plano de Equacionamento de Déficit Atuarial!")},
                         {E(Igual("planoDefAtuarial", 1), Vazio("atoPlanoAtuarial")),
                          u("Informe o nº do Ato do Plano de Equacionamento de Déficit Atuarial")},
                         {E(Igual("planoDefAtuarial", 1), Vazio("dtPlanoAtuarial")),
                          u("Informe a Data do Ato do Plano de Equacionamento de Déficit Atuarial")},
                     }};
    // Fields and checks are those of the earlier layout; only the name of the second contribution
    // type in the message differs.
    RegistroDIPR r20{20,
                     QStringLiteral("GAVRO_DIPR20.XML"),
                     campos20(),
                     u("20 – Detalhamento da Base de Cálculo da Contribuição Previdenciária"),
                     QStringLiteral("mesCompetencia"),
                     QStringLiteral("exercicioCompetencia"),
                     verificacoes20("Extraordinária")};
    // The month field is spelt mescompetencia, with a small c, in the field list, the competence
    // name and the check alike; change all three together. The last check complains only when
    // deductions and net amount are both zero: an original of 1000 with deductions of 1000 and a
    // net amount of 0 passes, while the same line without deductions is refused.
    RegistroDIPR r30{30,
                     QStringLiteral("GAVRO_DIPR30.XML"),
                     campos({{"mescompetencia", in},
                             {"exercicioCompetencia", in},
                             {"tipoFundo", in},
                             {"tipoRepasse", in},
                             {"tipoContriPatronal", in},
                             {"tipoContriSegurado", in},
                             {"tipoContribuicao", in},
                             {"dataRepasse", dt},
                             {"dataVenciRepasse", dt},
                             {"valorOriginal", vl},
                             {"valorOriginalRepassado", vl},
                             {"valorJuros", vl},
                             {"valorMulta", vl},
                             {"valorAtuMonetaria", vl},
                             {"valorDeducoes", vl}}),
                     u("30 – Detalhamento das Contribuições Previdenciárias Repassadas"),
                     QStringLiteral("mescompetencia"),
                     QStringLiteral("exercicioCompetencia"),
                     mais(inicioRepasse("mescompetencia", "exercicioCompetencia", u("Informe o Mês de competência!"),
                                        u("Informe o Ano de competência!")),
                          {patronalOrdinaria("Extraordinário"),
                           {Vazio("dataRepasse"), u("Informe a data do repasse!")},
                           {Vazio("dataVenciRepasse"), u("Informe a data do vencimento!")},
                           {Zero("valorOriginal"), u("Informe o valor do repasse sem a dedução!")},
                           {E(Zero("valorDeducoes"), Zero("valorOriginalRepassado")),
                            u("Informe o valor do repasse menos a dedução!")}})};
    // Deductions have a record of their own between 30 and 40, with competence fields named after
    // the deduction. No check asks for dscTiposDeducoes, so the description may stay blank
    // whatever the deduction type.
    RegistroDIPR r31{31,
                     QStringLiteral("GAVRO_DIPR31.XML"),
                     campos({{"mesCompetenciaDeducao", in},
                             {"exercicioCompetenciaDeducao", in},
                             {"tipoFundo", in},
                             {"tipoRepasse", in},
                             {"tipoContriPatronal", in},
                             {"tipoContriSegurado", in},
                             {"tipoContribuicao", in},
                             {"tipoDeducao", in},
                             {"dscTiposDeducoes", tx, 200},
                             {"valorDeducao", vl},
                             {"dataRepasse", dt}}),
                     u("31 – Detalhamento das Deduções"),
                     QStringLiteral("mesCompetenciaDeducao"),
                     QStringLiteral("exercicioCompetenciaDeducao"),
                     mais(inicioRepasse("mesCompetenciaDeducao", "exercicioCompetenciaDeducao",
                                        u("Informe o Mês de competência da dedução!"),
                                        u("Informe o Ano de competência da dedução!")),
                          {patronalOrdinaria("Extraordinário"),
                           {Vazio("tipoDeducao"), u("Informe o tipo de deduções!")},
                           {Vazio("dataRepasse"), u("Informe a data do repasse!")},
                           {Zero("valorDeducao"), u("Informe o valor da dedução!")}})};
    // Here 40 holds contributions and transfers of funds, whereas in the earlier layout the same
    // number and document name hold deductions. Rows must be read with the layout of their
    // exercise. The checks come to eight: six shared ones and the two added here.
    RegistroDIPR r40{40,
                     QStringLiteral("GAVRO_DIPR40.XML"),
                     campos({{"mesCompetencia", in},
                             {"exercicioCompetencia", in},
                             {"tipoFundo", in},
                             {"tipoAporteTransf", in},
                             {"dscOutrosAportesTransf", tx, 500},
                             {"valorAporteTransf", vl},
                             {"dataRepasse", dt}}),
                     u("40 – Aportes  e Transferências de Recursos"),
                     QStringLiteral("mesCompetencia"),
                     QStringLiteral("exercicioCompetencia"),
                     mais(inicioAporte(),
                          {{Vazio("dataRepasse"), u("Informe a data do repasse!")},
                           {Zero("valorAporteTransf"), u("Informe o valor dos aportes e transferências de recursos")}})};
    // Record 10 must stay first: tiposDetalhe takes everything after the first position as detail.
    l.registros = {r10, r20, r30, r31, r40};
    return l;
}

LeiauteDIPR anterior2023()
{
    LeiauteDIPR l;
    // Offers all three funds, and fund 3 is then accepted or refused by record 20's check against
    // benefCusTesouro.
    l.itensFundo = itensFundo(true);
    l.itensContribuicao = {u("1 – Normal"), u("2 – Suplementar")};
    l.itensBase = {u("1 - Patronal"), u("2 - Segurado")};
    l.itensRepasse = {u("1 – Patronal"), u("2 – Segurado")};
    // The act is identified by number and year, without a date, and there are no questions about
    // an actuarial plan. All six checks are plain presence checks.
    RegistroDIPR r10{10, QStringLiteral("GAVRO_DIPR10.XML"),
                     campos({{"segregacaoMassa", in},
                             {"benefCusTesouro", in},
                             {"atoNormativo", in},
                             {"exercicioAto", in}}),
                     u("10 – Cadastro de Informações Previdenciárias"),
                     {},
                     {},
                     {
                         {Vazio("entidade"), u("Informe a entidade!")},
                         {Vazio("codDIPR"), u("Informe o Código DIPR!")},
                         {Vazio("segregacaoMassa"), u("Informe se possui Segregação da Massa!")},
                         {Vazio("benefCusTesouro"), u("Informe se possui Benefícios Custeados com Recursos do Tesouro!")},
                         {Vazio("atoNormativo"), u("Informe o nº do Ato Normativo!")},
                         {Vazio("exercicioAto"), u("Informe o ano do Ato Normativo!")},
                     }};
    // Same document name and fields as in 2023, so a row of this record has the same shape in both
    // layouts.
    RegistroDIPR r20{20,
                     QStringLiteral("GAVRO_DIPR20.XML"),
                     campos20(),
                     u("20 – Detalhamento da Base de Cálculo da Contribuição Previdenciária"),
                     QStringLiteral("mesCompetencia"),
                     QStringLiteral("exercicioCompetencia"),
                     verificacoes20("Suplementar")};
    // Has no interest, fine, monetary correction or deduction fields. With no deduction on the
    // line to account for a zero, the net amount is always required, unlike in 2023.
    RegistroDIPR r30{30,
                     QStringLiteral("GAVRO_DIPR30.XML"),
                     campos({{"mescompetencia", in},
                             {"exercicioCompetencia", in},
                             {"tipoFundo", in},
                             {"tipoRepasse", in},
                             {"tipoContriPatronal", in},
                             {"tipoContriSegurado", in},
                             {"tipoContribuicao", in},
                             {"dataRepasse", dt},
                             {"dataVenciRepasse", dt},
                             {"valorOriginal", vl},
                             {"valorOriginalRepassado", vl}}),
                     u("30 – Detalhamento das Contribuições Previdenciárias Repassadas"),
                     QStringLiteral("mescompetencia"),
                     QStringLiteral("exercicioCompetencia"),
                     mais(inicioRepasse("mescompetencia", "exercicioCompetencia", u("Informe o Mês de competência!"),
                                        u("Informe o Ano de competência!")),
                          {patronalOrdinaria("Suplementar"),
                           {Vazio("dataRepasse"), u("Informe a data do repasse!")},
                           {Vazio("dataVenciRepasse"), u("Informe a data do vencimento!")},
                           {Zero("valorOriginal"), u("Informe o valor do repasse sem a dedução!")},
                           {Zero("valorOriginalRepassado"), u("Informe o valor do repasse menos a dedução!")}})};
    // Carries the fields that 2023 places in record 31, except dataRepasse, so no transfer date is
    // demanded here.
    RegistroDIPR r40{40,
                     QStringLiteral("GAVRO_DIPR40.XML"),
                     campos({{"mesCompetenciaDeducao", in},
                             {"exercicioCompetenciaDeducao", in},
                             {"tipoFundo", in},
                             {"tipoRepasse", in},
                             {"tipoContriPatronal", in},
                             {"tipoContriSegurado", in},
                             {"tipoContribuicao", in},
                             {"tipoDeducao", in},
                             {"dscTiposDeducoes", tx, 200},
                             {"valorDeducao", vl}}),
                     u("40 – Detalhamento das Deduções"),
                     QStringLiteral("mesCompetenciaDeducao"),
                     QStringLiteral("exercicioCompetenciaDeducao"),
                     mais(inicioRepasse("mesCompetenciaDeducao", "exercicioCompetenciaDeducao",
                                        u("Informe o Mês de competência da dedução!"),
                                        u("Informe o Ano de competência da dedução!")),
                          {patronalOrdinaria("Suplementar"),
                           {Vazio("tipoDeducao"), u("Informe o tipo de deduções!")},
                           {Zero("valorDeducao"), u("Informe o valor da dedução!")}})};
    // The act's number and year are needed only for contribution type 1; for types 2 to 5 they may
    // be blank. In 2023 the corresponding record is 40, with a transfer date in place of the act.
    RegistroDIPR r50{50,
                     QStringLiteral("GAVRO_DIPR50.XML"),
                     campos({{"mesCompetencia", in},
                             {"exercicioCompetencia", in},
                             {"tipoFundo", in},
                             {"tipoAporteTransf", in},
                             {"dscOutrosAportesTransf", tx, 500},
                             {"atoNormativo", in},
                             {"exercicioAto", in},
                             {"valorAporteTransf", vl}}),
                     u("50 – Aportes  e Transferências de Recursos"),
                     QStringLiteral("mesCompetencia"),
                     QStringLiteral("exercicioCompetencia"),
                     mais(inicioAporte(),
                          {{E(Igual("tipoAporteTransf", 1), Vazio("atoNormativo")), u("Informe nº do ato normativo!")},
                           {E(Igual("tipoAporteTransf", 1), Vazio("exercicioAto")), u("Informe ano do ato normativo!")},
                           {Zero("valorAporteTransf"), u("Informe o valor dos aportes e transferências de recursos")}})};
    // The numbers differ from those of 2023: there is a 50 but no 31. Code that walks the records
    // should take them from the layout and not assume a fixed series.
    l.registros = {r10, r20, r30, r40, r50};
    return l;
}

} // namespace LeiauteDIPR_

const RegistroDIPR& LeiauteDIPR::registro(int tipo) const
{
    // The type must exist in the layout. For a missing one indice gives -1, which the cast turns
    // into the largest size_t, a position no record has; test indice first when the type may be
    // absent, as 31 is before 2023.
    return registros.at(size_t(indice(tipo)));
}

// Returns the position in the layout, not the record number, or -1 when there is none. Type 40 is
// at position 4 in 2023 and at 3 before, so a position must not be carried from one layout to the
// other.
int LeiauteDIPR::indice(int tipo) const
{
    for (size_t i = 0; i < registros.size(); ++i)
        if (registros[i].tipo == tipo)
            return int(i);
    return -1;
}

std::vector<int> LeiauteDIPR::tiposDetalhe() const
{
    std::vector<int> t;
    // Starts at 1 to skip the header. The result is 20, 30, 31, 40 for 2023 and 20, 30, 40, 50 for
    // the earlier layout.
    for (size_t i = 1; i < registros.size(); ++i)
        t.push_back(registros[i].tipo);
    return t;
}

const LeiauteDIPR& LeiauteDIPR::De2023()
{
    // Built on the first call and kept until the program ends, so references to the layout and its
    // records stay valid.
    static const LeiauteDIPR l = LeiauteDIPR_::de2023();
    return l;
}

const LeiauteDIPR& LeiauteDIPR::Anterior2023()
{
    // A separate static from the 2023 one; asking for one layout does not build the other.
    static const LeiauteDIPR l = LeiauteDIPR_::anterior2023();
    return l;
}

QString LeiauteDIPR::TextoLista(const QString& lista, const QString& codigo)
{
    using LeiauteDIPR_::u;
    // A code is the position of its text counted from 1, so inserting or reordering texts changes
    // what stored codes mean. The lists do not share a numbering: code 2 is Servidores afastados
    // in FOLHA but Aposentados in SEGURADO.
    static const std::map<QString, QStringList> textos = {
        {QStringLiteral("BASE"), {u("Patronal"), u("Segurado")}},
        {QStringLiteral("FUNDO"),
         {u("Fundo em Capitalização"), u("Fundo em Repartição"), u("Responsabilidade do Tesouro Municipal")}},
        {QStringLiteral("FOLHA"), {u("Servidores"), u("Servidores afastados"), u("Aposentados"), u("Pensionistas")}},
        {QStringLiteral("SEGURADO"), {u("Servidores"), u("Aposentados"), u("Pensionistas")}},
        {QStringLiteral("CONTRIBUICAO"), {u("Ordinária"), u("Extraordinária")}},
        {QStringLiteral("DEDUCAO"), {u("Pagamento a maior"), u("Outros valores compensados")}},
        {QStringLiteral("APORTE"),
         {u("Aporte para amortização déficit atuarial"), u("Transferência para cobertura insuficiência financeira"),
          u("Transferência de recursos para pagamento de despesas administrativas"),
          u("Transferência para pagamento de beneficios de responsabilidade do tesouro"),
          u("Outros aportes ou transferências")}},
    };
    const auto l = textos.find(lista);
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    // The unknown list is ruled out first, since the last comparison reads through the iterator.
    // Blank or non-numeric codes, zero and numbers past the end all give an empty string.
    if (l == textos.end() || !ok || n < 1 || n > l->second.size())
        return QString();
    // Codes start at 1 and positions at 0: code "2" in BASE reads position 1, Segurado.
    return l->second.at(n - 1);
}

QString LeiauteDIPR::NomeMes(const QString& mes)
{
    using LeiauteDIPR_::u;
    // The thirteenth entry is the year-end salary, which has a competence of its own beside the
    // twelve months. It is named here whichever layout is in use.
    static const QStringList nomes = {u("Janeiro"), u("Fevereiro"), u("Março"),    u("Abril"),
                                      u("Maio"),    u("Junho"),     u("Julho"),    u("Agosto"),
                                      u("Setembro"), u("Outubro"),  u("Novembro"), u("Dezembro"),
                                      u("13º Salário")};
    bool ok = false;
    const int n = mes.trimmed().toInt(&ok);
    // Surrounding spaces and leading zeros are accepted: " 03 " gives Março. "13" gives the
    // thirteenth salary, while "0", "14" and blank text give an empty string.
    if (!ok || n < 1 || n > nomes.size())
        return QString();
    return nomes.at(n - 1);
}

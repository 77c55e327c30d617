/*
 * Describes the printed annexes as data and hands out one report per annex code. A definition
 * function starts from a cabecalho, builds its quadros with captions, columns, grid and row rules,
 * adjusts single fields and copies the quadros into d.quadros. relatorio picks the function by
 * index when a report has to be built and applies the differences of 2023 to that fresh
 * definition. The column names are those of the quadro layouts, so both sides have to change
 * together.
 */
#include "annexes/2024/TRelatoriosAnexos2024.h"

#include "annexes/engine/MontaRelatorios.h"
#include "platform/report/TReport.h"

namespace TRelatoriosAnexos2024_ {

using Al = TReportAlign;
using Sb = TSombraAnexo;
using Tipo = TColunaAnexo::Tipo;
using Q = TQuadroRelatorioAnexo;

using namespace MontaRelatorios;

// Quadro II of annexes II and IV: the summary of the application.
void regrasResumo(Q& q)
{
    // Rows coded 0 or 2 have a rule of their own; another code, such as 1, is left to senao. The
    // assignment replaces the whole list, so rules added to the quadro earlier would be lost.
    q.regras = {R({0}, std::nullopt, Al::Center, true, Sb::I), R({2}, Al::Left, Al::Right, true, Sb::I)};
    q.senao = senao();
}

TDefinicaoRelatorioAnexo anexoII()
{
    auto d = cabecalho("II", "ANEXO II",
                       "Demonstrativo das Receitas e Despesas com Manutenção e Desenvolvimento do Ensino",
                       "Art.212 da C.F; Emenda Constitucional nº 53/06, leis nº 9.394/96 e 14.113/2020");
    // There is one caption more than there are columns, because colunas lists the value columns
    // and the first caption heads the description. Adding a column therefore takes a new caption
    // in the same place.
    Q q1 = quadro("I", "ppSubAnxII_QdI", "", legendas({"Receitas", "Valor"}), colunas({"VALOR"}), TGradeAnexo::A(),
                  9);
    regrasReceita(q1);
    // The layout calls this column PERCENTUAL; the trailing % belongs to the report's list and not
    // to the stored name. The print order, VALOR first, is also the reverse of the layout's, so
    // the names make the link and not the positions.
    Q q2 = quadro("II", "ppSubAnxII_QdII", "Resumo da Aplicação na Manutenção e Desenvolvimento do Ensino ",
                  legendas({"Exercício Atual", "Valor", "Percentual"}), colunas({"VALOR", "PERCENTUAL%"}),
                  TGradeAnexo::B_II(), 9);
    q2.tamanhoTitulo = 9;
    q2.posicaoTitulo = Q::Titulo::Centro;
    regrasResumo(q2);
    // The quadros are copied here, so a change made to q1 or q2 below this line would not reach
    // the report.
    d.quadros = {q1, q2};
    return d;
}

TDefinicaoRelatorioAnexo anexoIII()
{
    auto d = cabecalho("III", "ANEXO III", "DEMONSTRATIVO DOS GASTOS COM A MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO",
                       "(ART. 212 DA CR/88; EC nº53/06, LEIS 9.394/96, 14.113/2020 E IN 02/2021)");
    // Shared by quadros II to V, so a new wording here changes four captions at once.
    const auto descricaoValor = legendas({"DESCRIÇÃO", "VALOR"});
    Q q1 = quadro("I", "ppSubAnxIII_QdI", "I - DESPESAS", legendas({"FUNÇÃO / SUBFUNÇÃO / PROGRAMA", "VALOR PAGO"}),
                  colunas({"VALOR_PAGO"}), TGradeAnexo::A(), 8);
    q1.nomeTitulo = QStringLiteral("ppLabelDespesas");
    q1.tituloDesdeAno = 2022;
    regrasProgramas(q1);
    Q q2 = quadro("II", "ppSubAnxIII_QdII", "II - TOTAL DA APLICAÇÃO NO ENSINO", descricaoValor, colunas({"VALOR"}),
                  TGradeAnexo::A(), 8);
    q2.nomeTitulo = QStringLiteral("ppLabelTotalAplicEnsino");
    q2.tituloDesdeAno = 2022;
    // Codes 0, 1 and 5 have rules; the codes between 1 and 5 take senao.
    q2.regras = {R({0}, Al::Left, Al::Right, true, Sb::I), R({1}, Al::Left, Al::Right, true, Sb::A),
                 R({5}, Al::Left, Al::Right, true, Sb::W)};
    q2.senao = senao();
    Q q3 = quadro("III", "ppSubAnxIII_QdIII",
                  "III - DISPONIBILIDADE FINANCEIRA PARA COBERTURA DOS RESTOS A PAGAR DA EDUCAÇÃO CONSIDERADOS NA "
                  "APLICAÇÃO CONSTITUCIONAL",
                  descricaoValor, colunas({"VALOR"}), TGradeAnexo::A(), 8);
    // The other quadros of this annex keep the title size that quadro gives them; this one has the
    // longest title of the five.
    q3.tamanhoTitulo = 7;
    regras01(q3);
    Q q4 = quadro("IV", "ppSubAnxIII_QdIV", "IV - RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB", descricaoValor,
                  colunas({"VALOR"}), TGradeAnexo::A(), 8);
    regras01(q4);
    Q q5 = quadro("V", "ppSubReport1", "III - CUMPRIMENTO DO PISO SALARIAL NACIONAL DA EDUCAÇÃO", descricaoValor,
                  colunas({"VALOR"}), TGradeAnexo::A(), 8);
    // Named after the row code it serves, 0, and not after an amount of zero.
    TRegraLinhaAnexo zero = R({0}, Al::Left, Al::Right, false, Sb::I);
    zero.formato = QString::fromLatin1(kMoeda);
    TRegraLinhaAnexo titulo = R({1}, Al::Left, Al::Right, true, Sb::A);
    // Rows coded 1 serve as headings: the description prints and the value is suppressed, so a
    // stored amount does not show up beside it.
    titulo.valorOculto = true;
    // A count of people, not an amount.
    TRegraLinhaAnexo contagem = R({3}, Al::Left, Al::Right, false, Sb::W);
    // Two sections, for positive and negative numbers, without decimal places: 1234 prints as a
    // grouped whole number and -5 keeps its sign.
    contagem.formato = QStringLiteral("#,0;-#,0");
    q5.regras = {zero, titulo, contagem};
    q5.senao = senao();
    // Has to follow the assignment of senao, which replaces the whole rule and would wipe out a
    // format set before it.
    q5.senao.formato = QString::fromLatin1(kMoeda);
    d.quadros = {q1, q2, q3, q4, q5};
    return d;
}

TDefinicaoRelatorioAnexo anexoIV()
{
    auto d = cabecalho("IV", "ANEXO IV",
                       "DEMONSTRATIVO DAS RECEITAS E DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE",
                       "(Art. 198,  §2º, III da CF, LC 141/2012 e IN 05/2012)");
    Q q1 = quadro("I", "ppSubAnxIV_QdI", "", legendas({"Receitas", "Valor"}), colunas({"VALOR"}), TGradeAnexo::A(),
                  9);
    regrasReceita(q1);
    Q q2 = quadro("II", "ppSubAnxIV_QdII", "Resumo da Aplicação das Ações e Serviços Públicos de Saúde",
                  legendas({"Exercício Atual", "Valor", "Percentual"}), colunas({"VALOR", "PERCENTUAL%"}),
                  TGradeAnexo::B_IV(), 9);
    q2.tamanhoTitulo = 9;
    // This is the one visible difference in title placement from the summary of annex II, which is
    // centred without the rule.
    q2.posicaoTitulo = Q::Titulo::CentroComRegua;
    regrasResumo(q2);
    Q q3 = quadro("III", "ppSubAnxIV_QdIII", "", legendas({"Resíduo de Exercício Anterior", "Valor"}),
                  colunas({"VALOR"}), TGradeAnexo::A(), 9);
    // These are the same rules as in regrasResumo, but written out: a change made there does not
    // reach this quadro.
    q3.regras = {R({0}, std::nullopt, Al::Center, true, Sb::I), R({2}, Al::Left, Al::Right, true, Sb::I)};
    q3.senao = senao();
    d.quadros = {q1, q2, q3};
    return d;
}

TDefinicaoRelatorioAnexo anexoV()
{
    auto d = cabecalho("V", "ANEXO V", "Demonstrativo dos Gastos nas Ações e Serviços Públicos de Saúde",
                       "(Art. 198, §2º, III da CR/88, LC 141/2012 e IN 05/2012)");
    const auto descricaoValor = legendas({"DESCRIÇÃO", "VALOR"});
    Q q1 = quadro("I", "ppSubAnxV_QdI", "", legendas({"FUNÇÃO / SUBFUNÇÃO / PROGRAMA", "VALOR PAGO"}),
                  colunas({"VALOR_PAGO"}), TGradeAnexo::A(), 8);
    regrasProgramas(q1);
    Q q2 = quadro("II", "ppSubAnxV_QdII", "II - TOTAL DA APLICAÇÃO NA SAÚDE", descricaoValor, colunas({"VALOR"}),
                  TGradeAnexo::A(), 8);
    // Row code 0 has its first alignment at the right here, while quadro II of annex III puts it
    // at the left.
    q2.regras = {R({0}, Al::Right, Al::Right, true, Sb::I), R({2}, Al::Left, Al::Right, true, Sb::A)};
    q2.senao = senao();
    Q q3 = quadro("III", "ppSubAnxV_QdIII",
                  "III - DISPONIBILIDADE FINANCEIRA PARA COBERTURA DOS RESTOS A PAGAR DA SAÚDE CONSIDERADOS NA "
                  "APLICAÇÃO CONSTITUCIONAL",
                  descricaoValor, colunas({"VALOR"}), TGradeAnexo::A(), 8);
    // Hidden by year, from 2023 on, where annex VIII uses the unconditional oculto flag. The
    // layout of V/III remains in the layout table regardless.
    q3.ocultoDesdeAno = 2023;
    // The fourth setting is left unset here and in the fallback below, instead of being fixed to
    // true or false as in the other quadros of this annex.
    q3.regras = {R({1}, Al::Left, Al::Right, std::nullopt, Sb::A)};
    q3.senao = senao(std::nullopt);
    d.quadros = {q1, q2, q3};
    return d;
}

TDefinicaoRelatorioAnexo anexoVIII()
{
    auto d = cabecalho("VIII", "ANEXO VIII",
                       "FUNDO DE MANUTENÇÃO E DESENVOLVIMENTO DA EDUCAÇÃO BÁSICA E DE VALORIZAÇÃO DOS PROFISSIONAIS "
                       "DA EDUCAÇÃO - FUNDEB",
                       "(Art. 212 - A DA CR/88, LEIS 9.394/96, 14.113/2020 E IN 02/2021)");
    d.tamanhoTitulo1 = 9;
    d.tamanhoTitulo2 = 8;
    d.tamanhoTitulo3 = 9;
    d.tamanhoPeriodo = 9;
    // Gives a quadro the common sizes of annex VIII. It works on a copy and overwrites the three
    // fields, so it has to wrap the quadro first and single adjustments must come afterwards.
    auto anexo8 = [](Q q) {
        q.tamanhoTitulo = 7;
        q.tamanhoLegenda = 8;
        q.alturaLinha = 3.4;
        return q;
    };
    Q q1 = anexo8(quadro("I", "ppSubAnxVIII_QdI", "I - RECURSOS", legendas({"NATUREZA DA RECEITA", "VALOR"}),
                         colunas({"VALOR"}), TGradeAnexo::A(), 7));
    // Replaces the 3.4 that anexo8 has just set; before the wrapping, this 4.5 would be lost.
    q1.alturaLinha = 4.5;
    regras01(q1);

    // The names that fundeb("RP_") gives the layouts of II_B and II_C, in the same order. II_A
    // prints the DESP_FUNDEB_ set, with the same name for the total.
    const auto cincoRp = colunas({"RP_540", "RP_541", "RP_542", "RP_543", "TOTAL_FUNDEB_ATE_BIMESTRE"});
    // The captions are written as pairs instead of through legendas so that the long second one
    // can carry a 6 among the 7s. Six captions stand over five value columns, the first one for
    // the description.
    Q q2a = anexo8(quadro("II_A", "ppSubAnxVIII_QdII_A", "II - DESPESAS COM RECURSOS DO FUNDEB",
                          {{QStringLiteral("FUNÇÃO / SUBFUNÇÃO / PROGRAMA"), 7},
                           {QStringLiteral("IMPOSTOS E TRANSFERÊNCIAS DE IMPOSTOS"), 6},
                           {QStringLiteral("VAAF"), 7},
                           {QStringLiteral("VAAT"), 7},
                           {QStringLiteral("VAAR"), 7},
                           {QStringLiteral("TOTAL ATÉ O BIMESTRE "), 7}},
                          colunas({"DESP_FUNDEB_540", "DESP_FUNDEB_541", "DESP_FUNDEB_542", "DESP_FUNDEB_543",
                                   "TOTAL_FUNDEB_ATE_BIMESTRE"}),
                          TGradeAnexo::D(), 7));
    q2a.superior = TLegendaSuperiorAnexo{
        QStringLiteral("DESPESAS CUSTEADAS COM RECURSOS FUNDEB RECEBIDAS NO EXERCÍCIO"), 1, 5, 7};
    q2a.alturaLegenda = 10;
    q2a.regras = {R({0}, Al::Left, Al::Right, true, Sb::I), R({1}, Al::Left, Al::Right, true, Sb::A),
                  R({2}, Al::Left, Al::Right, true, Sb::C)};
    q2a.senao = senao();
    // II_B and II_C go on in the grid of II_A: their title band is hidden.
    Q q2b = anexo8(quadro("II_B", "ppSubAnxVIII_QdII_B", "", {}, cincoRp, TGradeAnexo::D(), 7));
    q2b.semBandaTitulo = true;
    q2b.regras = {R({0}, Al::Left, Al::Right, true, Sb::I), R({2}, Al::Left, Al::Right, true, Sb::A)};
    q2b.senao = senao();
    Q q2c = anexo8(quadro("II_C", "ppSubAnxVIII_QdII_C", "", {}, cincoRp, TGradeAnexo::D(), 7));
    q2c.semBandaTitulo = true;
    // II_C departs from II_B in row height and text margin; both are set after anexo8 so that they
    // last.
    q2c.alturaLinha = 5.3;
    q2c.margemTexto = 1.0;
    q2c.regras = {R({0}, Al::Left, Al::Right, true, Sb::I), R({2}, Al::Left, Al::Right, false, Sb::A)};
    q2c.senao = senao();

    // The one number passed after the list applies to the four captions together, where II_A sets
    // them one by one. The column names mix cases, as in the layout, and are best copied exactly.
    Q q3 = anexo8(quadro("III", "ppSubAnxVIII_QdIII",
                         "III – BASE DE CÁLCULO DOS INDICADORES - Art. 212-A, inciso XI e § 3º - Constituição Federal",
                         legendas({"DESCRIÇÃO",
                                   "TOTAL DAS DESPESAS CUSTEADAS COM FUNDEB - COMPLEMENTAÇÃO DA UNIÃO - VAAT "
                                   "APLICADAS EM DESPESA DE CAPITAL",
                                   "TOTAL DAS DESPESAS CUSTEADAS COM FUNDEB - COMPLEMENTAÇÃO DA UNIÃO - VAAT "
                                   "APLICADAS NA EDUCAÇÃO INFANTIL",
                                   "TOTAL DAS DESPESAS DO FUNDEB COM PROFISSIONAIS DA EDUCAÇÃO BÁSICA"},
                                  6),
                         colunas({"542_capital", "542_edinfantil", "FUNDEB1070"}), TGradeAnexo::E(), 7));
    // The suite's layout asks for a sans face here.
    q3.familiaDescricao = QStringLiteral("DejaVu Sans");
    q3.alturaLegenda = 8;
    q3.regras = {R({0}, Al::Left, Al::Right, true, Sb::I), R({2}, Al::Left, Al::Right, false, Sb::A)};
    q3.senao = senao();

    Q q4 = anexo8(quadro("IV", "ppSubAnxVIII_QdIV",
                         "IV - INDICADORES - Art. 212-A, inciso XI e § 3º - Constituição Federal",
                         legendas({"DESCRIÇÃO", "VALOR EXIGIDO", "VALOR APLICADO", "% APLICADO"}),
                         colunas({"VLR_EXIGIDO", "VLR_APLICADO", "PERC_APLICADO%"}), TGradeAnexo::F(),
                         7));
    regras01(q4);
    // The captions are pairs again, as the first carries an 8 and the other three a 7.
    // PERC_NAO_APLICADO carries the report's % mark, which the layout's name lacks.
    Q q5 = anexo8(quadro("V", "ppSubAnxVIII_QdV",
                         "V - INDICADOR - Art.25, § 3º - Lei nº 14.113, de 2020 - (Máximo de 10% de Superávit)",
                         {{QStringLiteral("DESCRIÇÃO"), 8},
                          {QStringLiteral("VALOR MÁXIMO PERMITIDO"), 7},
                          {QStringLiteral("VALOR NÃO APLICADO"), 7},
                          {QStringLiteral("% NÃO APLICADO"), 7}},
                         colunas({"VALOR_MAX_PERMITIDO", "VALOR_NAO_APLICADO", "PERC_NAO_APLICADO%"}),
                         TGradeAnexo::F(), 7));
    regras01(q5);
    Q q6 = anexo8(quadro("VI", "ppSubAnxVIII_QdVI",
                         "VI - INDICADOR - Art.25, § 3º - Lei nº 14.113, de 2020 - (Aplicação do Superávit de "
                         "Exercício Anterior)",
                         {{QStringLiteral("DESCRIÇÃO"), 8},
                          {QStringLiteral("FUNDEB - IMPOSTOS E TRANSFERÊNCIAS DE IMPOSTOS"), 5},
                          {QStringLiteral("FUNDEB - COMPLEMENTAÇÃO DA UNIÃO (VAAF + VAAT + VAAR)"), 5},
                          {QStringLiteral("TOTAL DAS DESPESAS CUSTEADAS COM SUPERÁVIT DO FUNDEB"), 5}},
                         colunas({"FUNDEB_IMPOSTO", "FUNDEB_COMPLEMENTACAO", "DESP_CUSTEADA_SUPERAVIT"}),
                         TGradeAnexo::F(), 7));
    // Must stay below the anexo8 call like the other adjustments, although anexo8 does not touch
    // this field at present.
    q6.alturaLegenda = 6;
    regras01(q6);

    // VII to IX receive no lines and are never printed.
    Q q7 = anexo8(quadro("VII", "ppSubAnxVIII_QdVII",
                         "VII - CONTROLE DA UTILIZAÇÃO DE RECURSOS RECEBIDOS EM EXERCÍCIOS ANTERIORES E NÃO "
                         "UTILIZADOS (SUPERÁVIT)",
                         legendas({"DESCRIÇÃO", "FUNDEB - IMPOSTOS E TRANSFERÊNCIAS DE IMPOSTOS",
                                   "FUNDEB - COMPLEMENTAÇÃO DA UNIÃO - VAAT - VAAF - VAAR", "TOTAL"},
                                  7),
                         colunas({"FUNDEB_IMPOSTOS", "FUNDEB_VAAT", "TOTAL"}), TGradeAnexo::G(), 7));
    // Goes together with gravavel = false for the same quadro in leiautesAnexos2024. Showing VII,
    // VIII or IX again means changing both places, or the quadro would print without lines.
    q7.oculto = true;
    q7.regras = {R({0}, Al::Left, Al::Right, true, Sb::I), R({1}, Al::Left, Al::Right, false, Sb::A)};
    q7.senao = senao();
    Q q8 = anexo8(quadro("VIII", "ppSubAnxVIII_QdVIII",
                         "VIII - DISPONIBILIDADE FINANCEIRA PARA COBERTURA DOS RESTOS A PAGAR DO FUNDEB",
                         legendas({"DESCRIÇÃO", "VALOR"}), colunas({"VALOR"}), TGradeAnexo::A(), 7));
    q8.oculto = true;
    regras01(q8);
    // The columns are spelled out with their types because FONTE is text and not an amount.
    // DESCRICAO is listed explicitly too, so here the four captions match four columns one to one.
    Q q9 = anexo8(quadro("IX", "ppSubAnxVIII_QdIX", "IX - DISPONIBILIDADE DE CAIXA",
                         legendas({"CONTA BANCÁRIA", "FONTE DE RECURSO", "SALDO INICIAL", "SALDO FINAL"}),
                         {{QStringLiteral("DESCRICAO"), Tipo::Descricao},
                          {QStringLiteral("FONTE"), Tipo::Texto},
                          {QStringLiteral("SALDO_INICIAL"), Tipo::Valor},
                          {QStringLiteral("SALDO_FINAL"), Tipo::Valor}},
                         TGradeAnexo::H(), 7));
    q9.oculto = true;
    TRegraLinhaAnexo total = R({0}, Al::Left, Al::Right, true, Sb::I);
    // textos is set in this quadro alone, the one that has a Texto column. It has to be set before
    // the rule is copied into regras below.
    total.textos = Al::Right;
    q9.regras = {total};
    q9.senao = senao();
    // Follows the assignment of senao, for that assignment would reset it.
    q9.senao.textos = Al::Center;

    // Keep II_A, II_B and II_C next to each other and in this order, since the last two go on in
    // the grid of the first.
    d.quadros = {q1, q2a, q2b, q2c, q3, q4, q5, q6, q7, q8, q9};
    return d;
}

} // namespace TRelatoriosAnexos2024_

// The year is just stored here; it takes effect when a report's definition is built, so reports
// already built would not follow a later change of it.
TRelatoriosAnexos2024::TRelatoriosAnexos2024(TContextoRelatorioAnexo contexto, int ano)
    : m_contexto(std::move(contexto)), m_ano(ano)
{
}

// The reports belong to m_relatorios and end with this object, so a pointer obtained from
// relatorio must not be used after it.
TRelatoriosAnexos2024::~TRelatoriosAnexos2024() = default;

TReport* TRelatoriosAnexos2024::relatorio(const QString& anexo)
{
    namespace L = TRelatoriosAnexos2024_;
    // m_relatorios is handed over as the store of built reports. The lambda supplies the
    // definition for position i and reads m_ano through this.
    return MontaRelatorios::relatorioUnico(m_relatorios, anexo, m_contexto, [this](size_t i) {
        // The order is the contract: position 0 is annex II and position 6 is annex VIII, so an
        // entry inserted or moved would give a code the wrong annex. The prefix L also reaches
        // names that the using-directive brings in from MontaRelatorios.
        TDefinicaoRelatorioAnexo (*const definicoes[])() = {L::anexoII, L::anexoIII, L::anexoIV, L::anexoV,
                                                            L::anexoVI, L::anexoVII, L::anexoVIII};
        // A new value on each call, so the change for 2023 below stays in this report and does not
        // leak into the shared definition. Taking 0.3 off leaves the closing band of 2.1 mm, down
        // from 2.4 mm.
        TDefinicaoRelatorioAnexo d = definicoes[i]();
        // 2023 closes annex VII quadro II with a band 0.3 mm lower.
        if (m_ano == 2023 && d.anexo == QLatin1String("VII"))
            for (TQuadroRelatorioAnexo& q : d.quadros)
                if (q.quadro == QLatin1String("II"))
                    q.alturaSumario -= 0.3;
        return d;
    });
}

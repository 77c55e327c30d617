// The pension fund's DIPR statement in both layouts on real year databases:
// the header and detail checks with their texts, the derived amount passed
// on, stored packets as the suite writes them, deletions and cancels, and the
// store's refusals.
#include "lrf/TdmRPPS_DIPR.h"
#include "lrf/TdmRPPS_DIPR_2023.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "lrf/DocumentoLRF.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDate>
#include <gtest/gtest.h>

namespace TdmDIPRTest_ {

using Valores = std::vector<std::pair<const char*, Variant>>;

Variant d(int ano, int mes, int dia)
{
    return Variant(QDate(ano, mes, dia));
}
// Parses from text to keep cents exact. An invalid literal would dereference an empty result, so
// pass well-formed numbers with a point.
Variant vl(const char* v)
{
    return Variant(*Decimal::parse(QString::fromLatin1(v)));
}
Variant n(int v)
{
    return Variant(qint64(v));
}

// An amount as text without trailing zeros.
QString txt(const Decimal& v)
{
    // Lets amounts be compared whatever number of decimals the Decimal carries: "21119.600"
    // becomes "21119.6" and "50000.00" becomes "50000". The test for a point comes first because
    // stripping zeros from a whole "100" would leave "1".
    QString t = v.toString();
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        // When the decimals were all zeros the point is left at the end, so it goes too.
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t;
}

// Writes the values into the current row without posting, so the data set must already be
// inserting or editing. An empty Variant is how the cases blank a field that the complete row
// fills.
void aplica(TDataSet& ds, const Valores& valores)
{
    for (const auto& [campo, valor] : valores)
        ds.FieldByName(QString::fromLatin1(campo)).setValue(valor);
}

// Derives a row from a complete one. The base is taken by value, so the shared constants stay
// untouched: changing codDIPR in kCab2023 replaces the value in the copy, while adding valorJuros
// to k30Anterior appends a new pair.
Valores com(Valores base, const Valores& mudancas)
{
    for (const auto& m : mudancas) {
        bool achou = false;
        // The names are const char*, and comparing them directly would compare addresses; wrapping
        // one side in QByteArray compares the text.
        for (auto& b : base)
            if (QByteArray(b.first) == m.first) {
                b.second = m.second;
                achou = true;
            }
        // A name the base lacks is appended, which is how k30 and k31 gain the fields that the
        // 2023 layout adds.
        if (!achou)
            base.push_back(m);
    }
    return base;
}

// Complete rows of each layout, no check failing.
const Valores kCab2023 = {{"entidade", n(3)},           {"mesEnvioTCE", n(5)},          {"codDIPR", n(12)},
                          {"segregacaoMassa", n(1)},    {"benefCusTesouro", n(1)},      {"atoNormativo", n(1234)},
                          {"dtAtoNormativo", d(2019, 3, 10)}, {"atoSegregacaoMassa", n(1240)},
                          {"dtSegregacaoMassa", d(2019, 6, 1)}, {"planoDefAtuarial", n(1)},
                          {"atoPlanoAtuarial", n(452)}, {"dtPlanoAtuarial", d(2020, 11, 5)}};
// The older header gives the act's year in exercicioAto where the 2023 one gives dates, and it has
// no fields for the segregation act or the actuarial plan.
const Valores kCabAnterior = {{"entidade", n(3)},        {"mesEnvioTCE", n(5)},     {"codDIPR", n(12)},
                              {"segregacaoMassa", n(1)}, {"benefCusTesouro", n(1)}, {"atoNormativo", n(1234)},
                              {"exercicioAto", n(2019)}};
// Serves both layouts, as record 20 is the same in them. The figures agree with each other: 14% of
// 900 is 126. Its tipoFundo 1 passes because both complete headers have segregacaoMassa 1.
const Valores k20 = {{"entidade", n(3)},        {"mesEnvioTCE", n(5)},
                     {"tipoBaseCalculo", n(2)}, {"mesCompetencia", n(4)},
                     {"exercicioCompetencia", n(2023)}, {"tipoFundo", n(1)},
                     {"remuneraBrutaFolhaPag", vl("1000")}, {"tipoBaseCalculoContrPrevidencia", n(1)},
                     {"tipoBaseCalculoContrSeg", n(1)}, {"valorBaseCalculoContr", vl("900")},
                     {"tipoContribuicao", n(2)}, {"aliquota", vl("14")},
                     {"valorContribDevida", vl("126")}};
// This record spells its month field mescompetencia, unlike the other rows. The amount passed on,
// 990, is typed by hand here, as the older layout expects.
const Valores k30Anterior = {{"entidade", n(3)},       {"mesEnvioTCE", n(5)},          {"mescompetencia", n(4)},
                             {"exercicioCompetencia", n(2022)}, {"tipoFundo", n(1)},   {"tipoRepasse", n(2)},
                             {"tipoContriPatronal", n(1)}, {"tipoContriSegurado", n(1)}, {"tipoContribuicao", n(1)},
                             {"dataRepasse", d(2022, 5, 8)}, {"dataVenciRepasse", d(2022, 5, 20)},
                             {"valorOriginal", vl("1000")}, {"valorOriginalRepassado", vl("990")}};
// Built from k30Anterior, so it must stay below it: constants of one source file are initialised
// from top to bottom. The inherited 990 does not survive a save in the 2023 layout, where the
// parts give 1000 + 0 + 0 + 0 - 0 = 1000.
const Valores k30 = com(k30Anterior, {{"valorJuros", vl("0")},
                                      {"valorMulta", vl("0")},
                                      {"valorAtuMonetaria", vl("0")},
                                      {"valorDeducoes", vl("0")}});
// Used as it stands for record 40 of the older layout and as the base of record 31 from 2023.
const Valores kDeducao = {{"entidade", n(3)},       {"mesEnvioTCE", n(5)},         {"mesCompetenciaDeducao", n(4)},
                          {"exercicioCompetenciaDeducao", n(2023)}, {"tipoFundo", n(1)}, {"tipoRepasse", n(2)},
                          {"tipoContriPatronal", n(1)}, {"tipoContriSegurado", n(1)}, {"tipoContribuicao", n(1)},
                          {"tipoDeducao", n(1)}, {"dscTiposDeducoes", Variant("PAGO A MAIOR")},
                          {"valorDeducao", vl("50")}};
// The 2023 deduction also requires the transfer date, as the case 31_data shows.
const Valores k31 = com(kDeducao, {{"dataRepasse", d(2023, 5, 8)}});
// The older transfer needs the act's number and year. The description is left empty, which is
// accepted for type 1 but warned about for type 5.
const Valores kAporteAnterior = {{"entidade", n(3)},         {"mesEnvioTCE", n(5)},     {"mesCompetencia", n(4)},
                                 {"exercicioCompetencia", n(2022)}, {"tipoFundo", n(1)}, {"tipoAporteTransf", n(1)},
                                 {"dscOutrosAportesTransf", Variant()}, {"atoNormativo", n(77)},
                                 {"exercicioAto", n(2021)}, {"valorAporteTransf", vl("5000")}};
// From 2023 the transfer gives its date in place of the act and its year.
const Valores k40 = {{"entidade", n(3)},         {"mesEnvioTCE", n(5)},     {"mesCompetencia", n(4)},
                     {"exercicioCompetencia", n(2023)}, {"tipoFundo", n(1)}, {"tipoAporteTransf", n(1)},
                     {"dataRepasse", d(2023, 5, 8)}, {"valorAporteTransf", vl("5000")}};

// One 2023 database serves both layouts, because the tests choose the layout by the class they
// create and not by the year. The dialog scope is declared after the service it uses, so it is
// released first.
struct DIPR : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2023")};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};

    QStringList textos() const
    {
        // Questions, warnings and results are collected together in the order shown. Comparing the
        // full list therefore also proves that no other dialog appeared.
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }

    // A header saved through the operations.
    void salvaCabecalho(TdmDIPR& dm, const Valores& valores)
    {
        // The Yes has to be queued before salvar(), which asks its question while it runs. A
        // failed ASSERT leaves this helper but not the calling test; the dialog texts in its
        // message tell which check stopped the save.
        dm.incluir();
        aplica(dm.cabecalho(), valores);
        dialogos.Answer(mrYes);
        ASSERT_TRUE(dm.salvar()) << textos().join(" | ").toStdString();
    }
    // Works on the current header, whose code the row takes. The false argument leaves out the
    // question and the success message, so no answer needs to be queued.
    void salvaDetalhe(TdmDIPR& dm, int tipo, const Valores& valores)
    {
        dm.incluirDetalhe(tipo);
        aplica(dm.conjunto(tipo), valores);
        ASSERT_TRUE(dm.salvarDetalhe(tipo, false));
    }
    // The stored rows of a document, read as its own field list.
    int gravadas(const char* documento)
    {
        TClientDataSet cds;
        // Returning -1 tells a document that does not exist from one that holds no rows, which
        // matters because deleting the last row removes the document.
        if (!DocumentoLRF::Existe(QString::fromLatin1(documento)))
            return -1;
        DM->LOAD_XML_DB(cds, DocumentoLRF::Caminho(QString::fromLatin1(documento)), false);
        return cds.RecordCount();
    }
    // Puts the packet into the table directly, so the bytes under test are the given ones and not
    // the result of this program's own save.
    void guarda(const char* documento, const QByteArray& xml)
    {
        inst.Executa(inst.Ano(), QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES (:N, :A, -1)"),
                     {Variant(QString::fromLatin1(documento)), Variant(xml)});
    }
    // Makes the database itself refuse the write, for inserts and updates alike but for the named
    // document alone. The trigger and exception have fixed names, so both must be dropped before
    // this is called again.
    void recusa(const char* documento)
    {
        inst.Executa(inst.Ano(),
                     {QStringLiteral("CREATE EXCEPTION E_RECUSA 'gravacao recusada'"),
                      QStringLiteral("CREATE TRIGGER T_RECUSA FOR XMLFORFILES BEFORE INSERT OR UPDATE AS "
                                     "BEGIN IF (NEW.NOMEARQUIVO = '%1') THEN EXCEPTION E_RECUSA; END")
                          .arg(QString::fromLatin1(documento))});
    }
};

// The changes are laid over the complete header of the chosen layout. A null aviso means that the
// save must go through.
struct CasoCabecalho {
    const char* nome;
    bool de2023;
    Valores mudancas;
    const char* aviso;
};

// The header's checks in their order: each case breaks the complete header
// where the check looks, and the save stops with its text.
TEST_F(DIPR, HeaderChecksStopTheSaveInTheirOrder)
{
    // Most failing cases blank the field under test together with one that a later check reads.
    // The entity case also blanks codDIPR: if the code were checked first, its text would appear
    // instead. The case 2023_sem_segregacao_nem_plano shows that with the value 2 in
    // segregacaoMassa and planoDefAtuarial the acts and dates they call for may stay empty.
    const CasoCabecalho casos[] = {
        {"2023_entidade", true, {{"entidade", Variant()}, {"codDIPR", Variant()}}, "Informe a entidade!"},
        {"2023_codigo", true, {{"codDIPR", Variant()}, {"atoNormativo", Variant()}}, "Informe o Código DIPR!"},
        {"2023_ato", true, {{"atoNormativo", Variant()}, {"dtAtoNormativo", Variant()}}, "Informe o nº do Ato Normativo!"},
        {"2023_data_ato", true, {{"dtAtoNormativo", Variant()}, {"benefCusTesouro", Variant()}},
         "Informe a data do Ato Normativo!"},
        {"2023_tesouro", true, {{"benefCusTesouro", Variant()}, {"segregacaoMassa", Variant()}},
         "Informe se possui Benefícios Custeados com Recursos do Tesouro!"},
        {"2023_segregacao", true, {{"segregacaoMassa", Variant()}, {"planoDefAtuarial", Variant()}},
         "Informe se possui Segregação da Massa!"},
        {"2023_ato_segregacao", true, {{"atoSegregacaoMassa", Variant()}, {"dtSegregacaoMassa", Variant()}},
         "Informe o nº do Ato de Segregação de Massa"},
        {"2023_data_segregacao", true, {{"dtSegregacaoMassa", Variant()}}, "Informe a Data do Ato de Segregação de Massa"},
        {"2023_plano", true, {{"planoDefAtuarial", Variant()}}, "Informe se houve Plano de Equacionamento de Déficit Atuarial!"},
        {"2023_ato_plano", true, {{"atoPlanoAtuarial", Variant()}, {"dtPlanoAtuarial", Variant()}},
         "Informe o nº do Ato do Plano de Equacionamento de Déficit Atuarial"},
        {"2023_data_plano", true, {{"dtPlanoAtuarial", Variant()}},
         "Informe a Data do Ato do Plano de Equacionamento de Déficit Atuarial"},
        {"2023_sem_segregacao_nem_plano", true,
         {{"segregacaoMassa", n(2)}, {"atoSegregacaoMassa", Variant()}, {"dtSegregacaoMassa", Variant()},
          {"planoDefAtuarial", n(2)}, {"atoPlanoAtuarial", Variant()}, {"dtPlanoAtuarial", Variant()}},
         nullptr},
        {"anterior_entidade", false, {{"entidade", Variant()}, {"codDIPR", Variant()}}, "Informe a entidade!"},
        {"anterior_codigo", false, {{"codDIPR", Variant()}, {"segregacaoMassa", Variant()}}, "Informe o Código DIPR!"},
        {"anterior_segregacao", false, {{"segregacaoMassa", Variant()}, {"benefCusTesouro", Variant()}},
         "Informe se possui Segregação da Massa!"},
        {"anterior_tesouro", false, {{"benefCusTesouro", Variant()}, {"atoNormativo", Variant()}},
         "Informe se possui Benefícios Custeados com Recursos do Tesouro!"},
        {"anterior_ato", false, {{"atoNormativo", Variant()}, {"exercicioAto", Variant()}}, "Informe o nº do Ato Normativo!"},
        {"anterior_ano_ato", false, {{"exercicioAto", Variant()}}, "Informe o ano do Ato Normativo!"},
        {"anterior_completo", false, {}, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so a document stored by an earlier case would spoil the
        // row counts and the -1 expected after a refused save.
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM XMLFORFILES")});
        std::unique_ptr<TdmDIPR> dm;
        if (c.de2023)
            dm = std::make_unique<TdmRPPS_DIPR_2023>();
        else
            dm = std::make_unique<TdmRPPS_DIPR>();
        dm->carregarXMLs();
        dialogos.Clear();
        dm->incluir();
        // The changes are merged before they are applied, so the row goes straight from empty to
        // its final state.
        aplica(dm->cabecalho(), com(c.de2023 ? kCab2023 : kCabAnterior, c.mudancas));
        if (!c.aviso) {
            // An answer is queued for the passing cases alone. In the failing ones the checks come
            // before the question, so the warning is the single dialog.
            dialogos.Answer(mrYes);
            EXPECT_TRUE(dm->salvar());
            EXPECT_EQ(textos(), (QStringList{"Deseja salvar a digitação?", "Dados Salvos com Sucesso!"}));
            EXPECT_EQ(gravadas("GAVRO_DIPR10.XML"), 1);
            // Neither complete header sets tipoRegistro, so the 10 comes from the save.
            EXPECT_EQ(dm->cabecalho().FieldByName("tipoRegistro").AsInteger(), 10);
            continue;
        }
        EXPECT_FALSE(dm->salvar());
        EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.aviso)});
        EXPECT_EQ(dialogos.Calls().front().type, mtWarning);
        // A refused header stays in insert with its typed values, so the user can correct it and
        // save again.
        EXPECT_EQ(dm->cabecalho().State(), TDataSetState::dsInsert);
        EXPECT_EQ(gravadas("GAVRO_DIPR10.XML"), -1);
    }
}

// linha holds the full row as typed, not changes to a base as in CasoCabecalho.
struct CasoDetalhe {
    const char* nome;
    bool de2023;
    int tipo;
    Valores linha;
    Valores cabecalho; // changes to the current header (not saved)
    const char* aviso;  // null: none
};

// Detail checks warn and the row is saved as typed, stamped with its record
// type and its header's code.
TEST_F(DIPR, DetailChecksWarnAndSaveTheRow)
{
    const Variant nulo;
    // As with the header, blanking two fields shows which check comes first, since a single
    // warning is expected. In 30_repassado_zero the row carries 990 as typed, yet the warning
    // comes: the amount passed on is derived before it is checked, as 100 + (-100) + 0 + 0 - 0 =
    // 0. The pairs with and without "anterior" show where the layouts differ in wording, such as
    // Extraordinária against Suplementar.
    const CasoDetalhe casos[] = {
        // Record 20, both layouts.
        {"20_completo", true, 20, k20, {}, nullptr},
        {"20_entidade", true, 20, com(k20, {{"entidade", nulo}, {"tipoBaseCalculo", nulo}}), {}, "Informe a entidade!"},
        {"20_base", true, 20, com(k20, {{"tipoBaseCalculo", nulo}, {"mesCompetencia", nulo}}), {},
         "Informe o tipo Base de Cálculo da Contribuição!"},
        {"20_mes", true, 20, com(k20, {{"mesCompetencia", nulo}, {"exercicioCompetencia", nulo}}), {},
         "Informe o Mês de competência!"},
        {"20_ano", true, 20, com(k20, {{"exercicioCompetencia", nulo}, {"tipoFundo", nulo}}), {},
         "Informe o Ano de competência!"},
        {"20_fundo", true, 20, com(k20, {{"tipoFundo", nulo}, {"remuneraBrutaFolhaPag", nulo}}), {},
         "Informe o tipo do Fundo!"},
        {"20_segregacao_tesouro", true, 20, com(k20, {{"tipoFundo", n(3)}}), {},
         "Por ter Segregação da Massa, o Tipo do Fundo deve ser Capitalização (Plano Previdenciário) ou  Repartição "
         "(Plano Financeiro)"},
        {"20_sem_segregacao_capitalizacao", true, 20, k20, {{"segregacaoMassa", n(2)}},
         "Não tem Segregação da Massa, por isso o tipo não deve ser Fundo Capitalização (Plano Previdenciário)"},
        {"20_tesouro_sem_beneficios", true, 20, com(k20, {{"tipoFundo", n(3)}}),
         {{"segregacaoMassa", n(2)}, {"benefCusTesouro", n(2)}},
         "Tipo Fundo Responsabilidade do tesouro municipal, deve ter Benefícios custeados com Recursos do Tesouro "
         "(aba 10)"},
        {"20_remuneracao_zero", true, 20, com(k20, {{"remuneraBrutaFolhaPag", vl("0")}}), {},
         "Informe a Remuneração Bruta da Folha de Pagamento!"},
        {"20_folhas", true, 20,
         com(k20, {{"tipoBaseCalculo", n(1)}, {"tipoBaseCalculoContrPrevidencia", nulo}, {"tipoBaseCalculoContrSeg", nulo}}),
         {}, "Informe o Tipo de base de cálculo das contribuições devidas, relativas as folhas!"},
        {"20_segurados", true, 20, com(k20, {{"tipoBaseCalculoContrSeg", nulo}, {"tipoBaseCalculoContrPrevidencia", nulo}}),
         {}, "Informe o Tipo de base de cálculo das contribuições devidas dos segurados!"},
        {"20_valor_base", true, 20, com(k20, {{"valorBaseCalculoContr", nulo}, {"tipoContribuicao", nulo}}), {},
         "Informe o Valor de cálculo da contribuição previdenciaria!"},
        {"20_contribuicao", true, 20, com(k20, {{"tipoContribuicao", nulo}, {"aliquota", nulo}}), {},
         "Informe o tipo do contribuição!"},
        {"20_patronal_ordinaria", true, 20, com(k20, {{"tipoBaseCalculo", n(1)}, {"tipoContribuicao", n(1)}}), {},
         "Tipo contribuição deve ser Extraordinária, pois o tipo base cálculo é patronal!"},
        {"20_patronal_ordinaria_anterior", false, 20, com(k20, {{"tipoBaseCalculo", n(1)}, {"tipoContribuicao", n(1)}}),
         {}, "Tipo contribuição deve ser Suplementar, pois o tipo base cálculo é patronal!"},
        {"20_aliquota", true, 20, com(k20, {{"aliquota", vl("0")}, {"valorContribDevida", nulo}}), {},
         "Informe a aliquota!"},
        {"20_devida", true, 20, com(k20, {{"valorContribDevida", nulo}}), {}, "Informe o Valor da contribuição devida!"},
        // Record 30.
        {"30_completo", true, 30, k30, {}, nullptr},
        {"30_entidade", true, 30, com(k30, {{"entidade", nulo}, {"mescompetencia", nulo}}), {}, "Informe a entidade!"},
        {"30_mes", true, 30, com(k30, {{"mescompetencia", nulo}, {"exercicioCompetencia", nulo}}), {},
         "Informe o Mês de competência!"},
        {"30_ano", true, 30, com(k30, {{"exercicioCompetencia", nulo}, {"tipoFundo", nulo}}), {},
         "Informe o Ano de competência!"},
        {"30_fundo", true, 30, com(k30, {{"tipoFundo", nulo}, {"tipoRepasse", nulo}}), {}, "Informe o tipo do Fundo!"},
        {"30_repasse", true, 30, com(k30, {{"tipoRepasse", nulo}, {"tipoContribuicao", nulo}}), {},
         "Informe o tipo de repasse!"},
        {"30_patronal", true, 30, com(k30, {{"tipoRepasse", n(1)}, {"tipoContriPatronal", nulo}, {"tipoContribuicao", n(2)}}),
         {}, "Informe o tipo de contribuição patronal!"},
        {"30_segurado", true, 30, com(k30, {{"tipoContriSegurado", nulo}, {"tipoContribuicao", nulo}}), {},
         "Informe o tipo de contribuição segurado!"},
        {"30_contribuicao", true, 30, com(k30, {{"tipoContribuicao", nulo}, {"dataRepasse", nulo}}), {},
         "Informe o tipo de contribuição!"},
        {"30_patronal_ordinaria", true, 30, com(k30, {{"tipoRepasse", n(1)}, {"dataRepasse", nulo}}), {},
         "O tipo de contribuição deve ser Extraordinário, pois o tipo repasse é Patronal."},
        {"30_data", true, 30, com(k30, {{"dataRepasse", nulo}, {"dataVenciRepasse", nulo}}), {},
         "Informe a data do repasse!"},
        {"30_vencimento", true, 30, com(k30, {{"dataVenciRepasse", nulo}, {"valorOriginal", nulo}}), {},
         "Informe a data do vencimento!"},
        {"30_original", true, 30, com(k30, {{"valorOriginal", nulo}}), {}, "Informe o valor do repasse sem a dedução!"},
        {"30_repassado_zero", true, 30,
         com(k30, {{"valorOriginal", vl("100")}, {"valorDeducoes", vl("0")}, {"valorJuros", vl("-100")}}), {},
         "Informe o valor do repasse menos a dedução!"},
        {"30_anterior_completo", false, 30, k30Anterior, {}, nullptr},
        {"30_anterior_patronal_normal", false, 30, com(k30Anterior, {{"tipoRepasse", n(1)}, {"dataRepasse", nulo}}), {},
         "O tipo de contribuição deve ser Suplementar, pois o tipo repasse é Patronal."},
        {"30_anterior_vencimento", false, 30, com(k30Anterior, {{"dataVenciRepasse", nulo}}), {},
         "Informe a data do vencimento!"},
        {"30_anterior_repassado", false, 30, com(k30Anterior, {{"valorOriginalRepassado", vl("0")}}), {},
         "Informe o valor do repasse menos a dedução!"},
        // Deductions: 31 from 2023, 40 before.
        {"31_completo", true, 31, k31, {}, nullptr},
        {"31_mes", true, 31, com(k31, {{"mesCompetenciaDeducao", nulo}}), {}, "Informe o Mês de competência da dedução!"},
        {"31_ano", true, 31, com(k31, {{"exercicioCompetenciaDeducao", nulo}}), {},
         "Informe o Ano de competência da dedução!"},
        {"31_patronal_ordinaria", true, 31, com(k31, {{"tipoRepasse", n(1)}, {"tipoDeducao", nulo}}), {},
         "O tipo de contribuição deve ser Extraordinário, pois o tipo repasse é Patronal."},
        {"31_tipo", true, 31, com(k31, {{"tipoDeducao", nulo}, {"dataRepasse", nulo}}), {}, "Informe o tipo de deduções!"},
        {"31_data", true, 31, com(k31, {{"dataRepasse", nulo}, {"valorDeducao", nulo}}), {}, "Informe a data do repasse!"},
        {"31_valor", true, 31, com(k31, {{"valorDeducao", vl("0")}}), {}, "Informe o valor da dedução!"},
        {"40_anterior_completo", false, 40, kDeducao, {}, nullptr},
        {"40_anterior_patronal_normal", false, 40, com(kDeducao, {{"tipoRepasse", n(1)}}), {},
         "O tipo de contribuição deve ser Suplementar, pois o tipo repasse é Patronal."},
        {"40_anterior_valor", false, 40, com(kDeducao, {{"valorDeducao", nulo}}), {}, "Informe o valor da dedução!"},
        // Contributions and transfers: 40 from 2023, 50 before.
        {"40_completo", true, 40, k40, {}, nullptr},
        {"40_tipo", true, 40, com(k40, {{"tipoAporteTransf", nulo}, {"dataRepasse", nulo}}), {},
         "Informe o tipo de aportes e transferências de recursos"},
        {"40_outros_sem_descricao", true, 40, com(k40, {{"tipoAporteTransf", n(5)}, {"dataRepasse", nulo}}), {},
         "Informe a descrição dos outros aportes ou transferências"},
        {"40_data", true, 40, com(k40, {{"dataRepasse", nulo}, {"valorAporteTransf", nulo}}), {},
         "Informe a data do repasse!"},
        {"40_valor", true, 40, com(k40, {{"valorAporteTransf", vl("0")}}), {},
         "Informe o valor dos aportes e transferências de recursos"},
        {"50_anterior_completo", false, 50, kAporteAnterior, {}, nullptr},
        {"50_anterior_ato", false, 50, com(kAporteAnterior, {{"atoNormativo", nulo}, {"exercicioAto", nulo}}), {},
         "Informe nº do ato normativo!"},
        {"50_anterior_ano_ato", false, 50, com(kAporteAnterior, {{"exercicioAto", nulo}, {"valorAporteTransf", nulo}}),
         {}, "Informe ano do ato normativo!"},
        {"50_anterior_valor", false, 50, com(kAporteAnterior, {{"valorAporteTransf", nulo}}), {},
         "Informe o valor dos aportes e transferências de recursos"},
        {"50_anterior_outros_com_ato", false, 50, com(kAporteAnterior, {{"tipoAporteTransf", n(5)}}), {},
         "Informe a descrição dos outros aportes ou transferências"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM XMLFORFILES")});
        std::unique_ptr<TdmDIPR> dm;
        if (c.de2023)
            dm = std::make_unique<TdmRPPS_DIPR_2023>();
        else
            dm = std::make_unique<TdmRPPS_DIPR>();
        dm->carregarXMLs();
        // The header has to exist first, because the detail row is stamped with its code, 12.
        salvaCabecalho(*dm, c.de2023 ? kCab2023 : kCabAnterior);
        if (!c.cabecalho.empty()) {
            // The header is left in edit, so the checks on tipoFundo must read its current values
            // and not the stored ones. With segregacaoMassa 1, tipoFundo 3 is warned about; with
            // 2, tipoFundo 1 is; and tipoFundo 3 with 2 still needs benefCusTesouro to allow it.
            ASSERT_TRUE(dm->alterar());
            aplica(dm->cabecalho(), c.cabecalho);
        }
        // Drops the question and success text of the header save, so that textos() holds the
        // detail's dialogs alone.
        dialogos.Clear();
        dm->incluirDetalhe(c.tipo);
        aplica(dm->conjunto(c.tipo), c.linha);
        // True is expected even when a warning follows: unlike the header checks, these inform the
        // user without stopping the save.
        EXPECT_TRUE(dm->salvarDetalhe(c.tipo, false));
        if (c.aviso) {
            EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.aviso)});
            // EXPECT_EQ does not end the test, so the list may be empty here, and front() on an
            // empty list is undefined.
            if (!dialogos.Calls().empty())
                EXPECT_EQ(dialogos.Calls().front().type, mtWarning);
        } else {
            EXPECT_EQ(textos(), QStringList{});
        }
        // The document name is asked of the layout because one number means different records: 40
        // is the deduction before 2023 and the transfer from then on.
        const QString doc = dm->leiaute().registro(c.tipo).documento;
        EXPECT_EQ(gravadas(doc.toLatin1().constData()), 1);
        TClientDataSet& d = dm->conjunto(c.tipo);
        ASSERT_EQ(d.RecordCount(), 1);
        // The typed rows contain neither tipoRegistro nor codDIPR, so both values prove the
        // stamping.
        EXPECT_EQ(d.FieldByName("tipoRegistro").AsInteger(), c.tipo);
        EXPECT_EQ(d.FieldByName("codDIPR").AsInteger(), 12);
    }
}

// The amount passed on of record 30 is its parts' sum, whatever was typed;
// the layout before 2023 keeps what was typed.
TEST_F(DIPR, AmountPassedOnIsDerivedFromItsPartsFrom2023)
{
    // Both cases type 1.25 as the amount passed on. The older layout stores it; the 2023 one
    // replaces it with 1000 + 10 + 5 + 2.50 - 100 = 917.5. The 2023 case must stay last, because
    // the steps after the loop load the document it leaves behind.
    const struct {
        bool de2023;
        const char* esperado;
    } casos[] = {{false, "1.25"}, {true, "917.5"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.de2023);
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM XMLFORFILES")});
        std::unique_ptr<TdmDIPR> dm;
        if (c.de2023)
            dm = std::make_unique<TdmRPPS_DIPR_2023>();
        else
            dm = std::make_unique<TdmRPPS_DIPR>();
        dm->carregarXMLs();
        salvaCabecalho(*dm, c.de2023 ? kCab2023 : kCabAnterior);
        dm->incluirDetalhe(30);
        Valores linha = com(c.de2023 ? k30 : k30Anterior,
                            {{"valorOriginal", vl("1000.00")}, {"valorOriginalRepassado", vl("1.25")}});
        // Interest, fine, monetary update and deductions are fields of the 2023 record alone, so
        // the older row must not name them.
        if (c.de2023)
            linha = com(linha, {{"valorJuros", vl("10.00")},
                                {"valorMulta", vl("5.00")},
                                {"valorAtuMonetaria", vl("2.50")},
                                {"valorDeducoes", vl("100.00")}});
        aplica(dm->conjunto(30), linha);
        ASSERT_TRUE(dm->salvarDetalhe(30, false));
        TClientDataSet gravado;
        // Reads the stored document and not the module's own set, which proves that the derived
        // amount was written and not merely shown.
        DM->LOAD_XML_DB(gravado, DocumentoLRF::Caminho(QStringLiteral("GAVRO_DIPR30.XML")), false);
        ASSERT_EQ(gravado.RecordCount(), 1);
        EXPECT_EQ(gravado.FieldByName("valorOriginalRepassado").AsCurrency(),
                  *Decimal::parse(QString::fromLatin1(c.esperado)));
    }
    // Leaving an amount edit recomputes the row being edited.
    TdmRPPS_DIPR_2023 dm;
    // Opens the row that the last case of the loop stored, with interest 10 and 917.5 passed on.
    dm.carregarXMLs();
    dm.cdsDIPR_30.Last();
    // The row must be in edit before a field is set and before the amount can be recomputed into
    // it.
    ASSERT_TRUE(dm.alterarDetalhe(30));
    dm.cdsDIPR_30.FieldByName("valorJuros").setAsCurrency(*Decimal::parse(QStringLiteral("20")));
    // Recomputes without posting or saving. Interest goes from 10 to 20, so the sum is 1000 + 20 +
    // 5 + 2.50 - 100 = 927.5.
    dm.calculaDIPR30_ValorRepassado();
    EXPECT_EQ(dm.cdsDIPR_30.FieldByName("valorOriginalRepassado").AsCurrency(), *Decimal::parse(QStringLiteral("927.5")));
}


QByteArray pacote(const char* campos, const char* linhas)
{
    // Both parts are inserted unchanged, so they must already be valid XML: an ampersand in a
    // value has to be written as an entity, as in the anterior_aportes case.
    return QByteArray("<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>") + campos
           + "</FIELDS><PARAMS/></METADATA><ROWDATA>" + linhas + "</ROWDATA></DATAPACKET>";
}

// Dates are given as dd/MM/yyyy and amounts without trailing zeros, the forms the test converts
// loaded values to.
struct Esperado {
    const char* campo;
    const char* texto; // the loaded value as text; "" for empty
};

// The outer list follows the stored order of the rows. A row names just the fields to compare, so
// it may be shorter than the record.
struct CasoPacote {
    const char* nome;
    bool de2023;
    int tipo;
    const char* documento;
    QByteArray xml;
    std::vector<std::vector<Esperado>> linhas;
};

// Packets as the suite writes them: every stored value loads into the field
// of its name, an extra field is dropped, a missing one stays empty, blanks
// count as empty, and nothing is checked or stamped.
TEST_F(DIPR, StoredPacketsLoadEveryValue)
{
    // The header case has exercicioAto, which the 2023 layout lacks, omits dtPlanoAtuarial, and
    // holds a blank string in benefCusTesouro. In 2023_repasses the stored 5 must survive although
    // the parts would give 21119.6 + 12.35 + 2.5 + 3.46 = 21137.91, which shows that loading does
    // not derive the amount. Its second row has code 99, with no header stored, and must load as
    // well.
    const CasoPacote casos[] = {
        {"2023_cabecalho", true, 10, "GAVRO_DIPR10.XML",
         pacote("<FIELD attrname=\"entidade\" fieldtype=\"i4\"/><FIELD attrname=\"mesEnvioTCE\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"tipoRegistro\" fieldtype=\"i4\"/><FIELD attrname=\"codDIPR\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"segregacaoMassa\" fieldtype=\"i4\"/><FIELD attrname=\"benefCusTesouro\" fieldtype=\"string\" WIDTH=\"60\"/>"
                "<FIELD attrname=\"atoNormativo\" fieldtype=\"i4\"/><FIELD attrname=\"dtAtoNormativo\" fieldtype=\"date\"/>"
                "<FIELD attrname=\"atoSegregacaoMassa\" fieldtype=\"i4\"/><FIELD attrname=\"dtSegregacaoMassa\" fieldtype=\"date\"/>"
                "<FIELD attrname=\"planoDefAtuarial\" fieldtype=\"i4\"/><FIELD attrname=\"atoPlanoAtuarial\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"exercicioAto\" fieldtype=\"i4\"/>",
                "<ROW entidade=\"3\" mesEnvioTCE=\"4\" tipoRegistro=\"10\" codDIPR=\"11\" segregacaoMassa=\"1\" "
                "benefCusTesouro=\" \" atoNormativo=\"1234\" dtAtoNormativo=\"20190310\" atoSegregacaoMassa=\"1240\" "
                "dtSegregacaoMassa=\"20190601\" planoDefAtuarial=\"2\" atoPlanoAtuarial=\"452\" exercicioAto=\"2019\"/>"
                "<ROW entidade=\"4\" mesEnvioTCE=\"5\" codDIPR=\"20\"/>"),
         {{{"entidade", "3"}, {"mesEnvioTCE", "4"}, {"tipoRegistro", "10"}, {"codDIPR", "11"},
           {"segregacaoMassa", "1"}, {"benefCusTesouro", ""}, {"atoNormativo", "1234"},
           {"dtAtoNormativo", "10/03/2019"}, {"atoSegregacaoMassa", "1240"}, {"dtSegregacaoMassa", "01/06/2019"},
           {"planoDefAtuarial", "2"}, {"atoPlanoAtuarial", "452"}, {"dtPlanoAtuarial", ""}},
          {{"entidade", "4"}, {"mesEnvioTCE", "5"}, {"tipoRegistro", ""}, {"codDIPR", "20"}}}},
        {"2023_repasses", true, 30, "GAVRO_DIPR30.XML",
         pacote("<FIELD attrname=\"entidade\" fieldtype=\"i4\"/><FIELD attrname=\"mesEnvioTCE\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"tipoRegistro\" fieldtype=\"i4\"/><FIELD attrname=\"codDIPR\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"mescompetencia\" fieldtype=\"i4\"/><FIELD attrname=\"exercicioCompetencia\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"tipoFundo\" fieldtype=\"i4\"/><FIELD attrname=\"tipoRepasse\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"tipoContriPatronal\" fieldtype=\"i4\"/><FIELD attrname=\"tipoContriSegurado\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"tipoContribuicao\" fieldtype=\"i4\"/><FIELD attrname=\"dataRepasse\" fieldtype=\"date\"/>"
                "<FIELD attrname=\"dataVenciRepasse\" fieldtype=\"date\"/><FIELD attrname=\"valorOriginal\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
                "<FIELD attrname=\"valorOriginalRepassado\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
                "<FIELD attrname=\"valorJuros\" fieldtype=\"r8\" SUBTYPE=\"Money\"/><FIELD attrname=\"valorMulta\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
                "<FIELD attrname=\"valorAtuMonetaria\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>",
                "<ROW entidade=\"3\" mesEnvioTCE=\"5\" tipoRegistro=\"30\" codDIPR=\"11\" mescompetencia=\"13\" "
                "exercicioCompetencia=\"2022\" tipoFundo=\"2\" tipoRepasse=\"1\" tipoContriPatronal=\"4\" "
                "tipoContribuicao=\"1\" dataRepasse=\"20230508\" valorOriginal=\"21119.6\" "
                "valorOriginalRepassado=\"5\" valorJuros=\"12.35\" valorMulta=\"2.5\" valorAtuMonetaria=\"3.46\"/>"
                "<ROW entidade=\"3\" mesEnvioTCE=\"6\" codDIPR=\"99\"/>"),
         {{{"entidade", "3"}, {"mesEnvioTCE", "5"}, {"tipoRegistro", "30"}, {"codDIPR", "11"}, {"mescompetencia", "13"},
           {"exercicioCompetencia", "2022"}, {"tipoFundo", "2"}, {"tipoRepasse", "1"}, {"tipoContriPatronal", "4"},
           {"tipoContriSegurado", ""}, {"tipoContribuicao", "1"}, {"dataRepasse", "08/05/2023"},
           {"dataVenciRepasse", ""}, {"valorOriginal", "21119.6"}, {"valorOriginalRepassado", "5"},
           {"valorJuros", "12.35"}, {"valorMulta", "2.5"}, {"valorAtuMonetaria", "3.46"}, {"valorDeducoes", ""}},
          {{"entidade", "3"}, {"mesEnvioTCE", "6"}, {"codDIPR", "99"}, {"valorOriginal", ""}}}},
        // A 2023 document under the older layout's name keeps only its fields.
        {"anterior_repasses", false, 30, "GAVRO_DIPR30.XML",
         pacote("<FIELD attrname=\"entidade\" fieldtype=\"i4\"/><FIELD attrname=\"codDIPR\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"dataVenciRepasse\" fieldtype=\"date\"/><FIELD attrname=\"valorOriginal\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
                "<FIELD attrname=\"valorJuros\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>",
                "<ROW entidade=\"7\" codDIPR=\"11\" valorOriginal=\"100.25\" valorJuros=\"3\"/>"),
         {{{"entidade", "7"}, {"codDIPR", "11"}, {"dataVenciRepasse", ""}, {"valorOriginal", "100.25"},
           {"valorOriginalRepassado", ""}, {"tipoRegistro", ""}}}},
        {"anterior_aportes", false, 50, "GAVRO_DIPR50.XML",
         pacote("<FIELD attrname=\"entidade\" fieldtype=\"i4\"/><FIELD attrname=\"mesEnvioTCE\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"tipoRegistro\" fieldtype=\"string\" WIDTH=\"60\"/><FIELD attrname=\"codDIPR\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"tipoAporteTransf\" fieldtype=\"i4\"/><FIELD attrname=\"dscOutrosAportesTransf\" fieldtype=\"string\" WIDTH=\"500\"/>"
                "<FIELD attrname=\"atoNormativo\" fieldtype=\"i4\"/><FIELD attrname=\"exercicioAto\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"valorAporteTransf\" fieldtype=\"r8\" SUBTYPE=\"Money\"/><FIELD attrname=\"dataRepasse\" fieldtype=\"date\"/>",
                "<ROW entidade=\"3\" mesEnvioTCE=\"2\" tipoRegistro=\"50\" codDIPR=\"11\" tipoAporteTransf=\"1\" "
                "dscOutrosAportesTransf=\"APORTE &amp; COBERTURA\" valorAporteTransf=\"50000\" dataRepasse=\"20220512\"/>"),
         {{{"entidade", "3"}, {"mesEnvioTCE", "2"}, {"tipoRegistro", "50"}, {"codDIPR", "11"}, {"tipoAporteTransf", "1"},
           {"dscOutrosAportesTransf", "APORTE & COBERTURA"}, {"atoNormativo", ""}, {"exercicioAto", ""},
           {"valorAporteTransf", "50000"}, {"mesCompetencia", ""}}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM XMLFORFILES")});
        guarda(c.documento, c.xml);
        std::unique_ptr<TdmDIPR> dm;
        if (c.de2023)
            dm = std::make_unique<TdmRPPS_DIPR_2023>();
        else
            dm = std::make_unique<TdmRPPS_DIPR>();
        // Cleared before the load, so that any dialog the load raised would be seen.
        dialogos.Clear();
        dm->carregarXMLs();
        // No check runs on what was stored.
        EXPECT_EQ(textos(), QStringList{});
        TClientDataSet& d = dm->conjunto(c.tipo);
        // The detail cases store no header document, so the filter by header has to be off for
        // their rows to be counted.
        d.setFiltered(false);
        // An ASSERT, because the loop below walks the set and the expected rows in step and needs
        // equal lengths.
        ASSERT_EQ(d.RecordCount(), int(c.linhas.size()));
        // Loaded rows must not count as pending changes; otherwise a cancel right after opening
        // could undo them.
        EXPECT_EQ(d.ChangeCount(), 0);
        // Among these cases the act's year exists in the older record 50 alone: it is absent from
        // both records 30 and from the 2023 header, even though that packet carries it.
        EXPECT_EQ(d.FindField(QStringLiteral("exercicioAto")) != nullptr, !c.de2023 && c.tipo != 30);
        d.First();
        for (const auto& linha : c.linhas) {
            for (const Esperado& e : linha) {
                const TField& f = d.FieldByName(QString::fromLatin1(e.campo));
                // An empty field gives an empty string, which matches the "" of the expected rows.
                // A stored zero would read "0" and be told apart.
                QString valor = f.IsNull() ? QString() : f.AsString();
                // Dates and amounts get a fixed form here, so the comparison does not depend on
                // how AsString writes them.
                if (!f.IsNull() && f.DataType() == TFieldType::ftDate)
                    valor = f.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
                if (!f.IsNull() && f.DataType() == TFieldType::ftCurrency)
                    valor = txt(f.AsCurrency());
                EXPECT_EQ(valor, QString::fromUtf8(e.texto)) << e.campo;
            }
            d.Next();
        }
    }
}

// Opening the older layout with a stored row that fails a check: no
// warning, the row kept as stored.
TEST_F(DIPR, OlderLayoutLoadsStoredRowsWithoutChecks)
{
    TdmRPPS_DIPR antes;
    antes.carregarXMLs();
    salvaCabecalho(antes, kCabAnterior);
    // The row lacks its due date and the next one its amount. Both draw a warning when saved but
    // are stored, which sets up a document holding rows that fail the checks.
    salvaDetalhe(antes, 30, com(k30Anterior, {{"dataVenciRepasse", Variant()}}));
    salvaDetalhe(antes, 40, com(kDeducao, {{"valorDeducao", Variant()}}));
    dialogos.Clear();
    // A second module reads the documents afresh, so the result comes from the store and not from
    // what the first one holds in memory.
    TdmRPPS_DIPR dm;
    dm.carregarXMLs();
    EXPECT_EQ(textos(), QStringList{});
    // The single stored header is current after loading, so its rows pass the filter and can be
    // counted directly.
    ASSERT_EQ(dm.cdsDIPR_30.RecordCount(), 1);
    EXPECT_TRUE(dm.cdsDIPR_30.FieldByName("dataVenciRepasse").IsNull());
    EXPECT_EQ(dm.cdsDIPR_40.RecordCount(), 1);
}

// Two headers, A (code 12) with one deduction and B (code 13) with two.
struct Exclusoes : DIPR {
    // As a member of the derived fixture it is created after the database and dialogs of DIPR and
    // destroyed before them.
    TdmRPPS_DIPR_2023 dm;
    // A detail goes to the header saved last, so the order of the calls decides who owns it: 50
    // belongs to code 12, while 1, 2 and the row of record 20 belong to code 13. The amounts
    // differ so that a test can tell the rows apart. Code 13 is left current.
    void SetUp() override
    {
        dm.carregarXMLs();
        salvaCabecalho(dm, kCab2023);
        salvaDetalhe(dm, 31, k31);
        salvaCabecalho(dm, com(kCab2023, {{"codDIPR", n(13)}}));
        salvaDetalhe(dm, 31, com(k31, {{"valorDeducao", vl("1")}}));
        salvaDetalhe(dm, 31, com(k31, {{"valorDeducao", vl("2")}}));
        salvaDetalhe(dm, 20, k20);
        dialogos.Clear();
    }
    // Moving the header also moves the filter of the details, as the counts taken straight after
    // it show. It returns false when the code is missing, so callers assert it.
    bool vaiPara(int codigo) { return dm.cdsDIPR_10.Locate(QStringLiteral("codDIPR"), Variant(qint64(codigo))); }
    // Lists the stored deductions as code and amount, so the initial state reads "12:50", "13:1",
    // "13:2". It reads the whole document without a filter, which shows what happened to the rows
    // of other headers.
    QStringList valoresGravados31()
    {
        TClientDataSet cds;
        QStringList r;
        // A marker text keeps a removed document apart from one that exists without rows.
        if (!DocumentoLRF::Existe(QStringLiteral("GAVRO_DIPR31.XML")))
            return {QStringLiteral("sem documento")};
        DM->LOAD_XML_DB(cds, DocumentoLRF::Caminho(QStringLiteral("GAVRO_DIPR31.XML")), false);
        for (cds.First(); !cds.Eof(); cds.Next())
            r << cds.FieldByName("codDIPR").AsString() + QLatin1Char(':') + txt(cds.FieldByName("valorDeducao").AsCurrency());
        return r;
    }
};

TEST_F(Exclusoes, DeletingDeductionsRewritesOrRemovesTheirDocument)
{
    ASSERT_TRUE(vaiPara(12));
    ASSERT_EQ(dm.cdsDIPR_31.RecordCount(), 1);
    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm.excluirDetalhe(31, true));
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente excluir o registro selecionado?", "Dados Salvos com Sucesso!"}));
    // Code 12 had one visible row, yet the rows of code 13 must be written back: the rewrite has
    // to cover the whole set and not just what the filter shows.
    EXPECT_EQ(valoresGravados31(), (QStringList{"13:1", "13:2"}));
    EXPECT_EQ(dm.cdsDIPR_31.RecordCount(), 0);

    ASSERT_TRUE(vaiPara(13));
    ASSERT_EQ(dm.cdsDIPR_31.RecordCount(), 2);
    // With false neither the question nor the success message appears. The current row goes, here
    // the one with amount 1.
    EXPECT_TRUE(dm.excluirDetalhe(31, false));
    EXPECT_EQ(valoresGravados31(), QStringList{"13:2"});
    dialogos.Clear();
    // This removes the last deduction of any header, so the document itself goes and no empty one
    // is left.
    EXPECT_TRUE(dm.excluirDetalhe(31, false));
    EXPECT_EQ(valoresGravados31(), QStringList{"sem documento"});
    EXPECT_EQ(textos(), QStringList{});
    // Declined: nothing goes.
    dialogos.Answer(mrNo);
    // Code 13 is still current and owns the row of record 20, so the refusal comes from the answer
    // No and not from an empty set.
    EXPECT_FALSE(dm.excluirDetalhe(20, true));
    EXPECT_EQ(gravadas("GAVRO_DIPR20.XML"), 1);
}

TEST_F(Exclusoes, CancelRightAfterOpeningKeepsEveryRow)
{
    TdmRPPS_DIPR_2023 outro;
    outro.carregarXMLs();
    // Nothing has been typed yet. If loading counted as a change, cancelling would take the three
    // loaded rows away.
    EXPECT_TRUE(outro.cancelarDetalhe(31, false));
    outro.cdsDIPR_31.setFiltered(false);
    EXPECT_EQ(outro.cdsDIPR_31.RecordCount(), 3);
    // Only the last header's rows show after opening.
    outro.filtrarDetalhes();
    // Opening leaves the last header, code 13, as the current one, and two of the three deductions
    // are its own.
    EXPECT_EQ(outro.cdsDIPR_31.RecordCount(), 2);
    dialogos.Answer(mrYes);
    // With true the cancel asks first. The stored row of record 20 must still be there afterwards.
    EXPECT_TRUE(outro.cancelarDetalhe(20, true));
    EXPECT_EQ(outro.cdsDIPR_20.RecordCount(), 1);
    EXPECT_EQ(textos(), QStringList{"Deseja cancelar a digitação sem salvar?"});
}

TEST_F(Exclusoes, DeletingAHeaderTakesItsDetailsAndTheLastOneItsDocument)
{
    ASSERT_TRUE(vaiPara(13));
    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm.excluir());
    EXPECT_EQ(textos().first(), "Deseja realmente excluir o registro selecionado?");
    EXPECT_EQ(textos().last(), "Registro excluído com sucesso!");
    // The deductions of code 13 go with it, and the one of code 12 stays.
    EXPECT_EQ(valoresGravados31(), QStringList{"12:50"});
    // The single row of record 20 belonged to the deleted header, so its document disappears,
    // while the header document keeps the row of code 12.
    EXPECT_EQ(gravadas("GAVRO_DIPR20.XML"), -1);
    EXPECT_EQ(gravadas("GAVRO_DIPR10.XML"), 1);
    // Reloading makes the remaining header, code 12, current before the next deletion.
    dm.carregarXMLs();
    dialogos.Clear();
    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm.excluir());
    EXPECT_EQ(gravadas("GAVRO_DIPR10.XML"), -1);
    EXPECT_EQ(valoresGravados31(), QStringList{"sem documento"});
    // Nothing left to delete.
    dm.carregarXMLs();
    dialogos.Clear();
    // With no header left the call refuses before asking, so no answer is queued.
    EXPECT_FALSE(dm.excluir());
    EXPECT_EQ(textos(), QStringList{"Nenhum registro selecionado!"});
    EXPECT_FALSE(dm.alterar());
    // An empty detail set gives false, whereas type 99, which none of the rows here use, gives
    // true.
    EXPECT_FALSE(dm.alterarDetalhe(31));
    EXPECT_TRUE(dm.alterarDetalhe(99));
}

// Saving or cancelling a header that is not being edited does nothing; a
// declined question keeps the edit.
TEST_F(Exclusoes, HeaderSaveAndCancelOnlyWhileEditing)
{
    // SetUp left the header saved, so neither call has an edit to act on. Both return before
    // asking anything.
    EXPECT_FALSE(dm.salvar());
    EXPECT_FALSE(dm.cancelar());
    EXPECT_EQ(textos(), QStringList{});
    ASSERT_TRUE(vaiPara(12));
    ASSERT_TRUE(dm.alterar());
    dm.cdsDIPR_10.FieldByName("atoNormativo").setAsInteger(4321);
    // One answer is queued for one question. The No must leave the row in edit with 4321 still
    // typed.
    dialogos.Answer(mrNo);
    EXPECT_FALSE(dm.salvar());
    EXPECT_EQ(dm.cdsDIPR_10.State(), TDataSetState::dsEdit);
    dialogos.Answer(mrNo);
    EXPECT_FALSE(dm.cancelar());
    EXPECT_EQ(dm.cdsDIPR_10.State(), TDataSetState::dsEdit);
    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm.cancelar());
    // Cancelling brings back the stored 1234.
    EXPECT_EQ(dm.cdsDIPR_10.FieldByName("atoNormativo").AsInteger(), 1234);
    EXPECT_EQ(textos(), (QStringList{"Deseja salvar a digitação?", "Deseja cancelar a digitação sem salvar?",
                                     "Deseja cancelar a digitação sem salvar?"}));
}

// A detail row typed while a new header is inserted takes the code typed
// into the header so far.
TEST_F(Exclusoes, DetailOfANewHeaderTakesItsTypedCode)
{
    dm.incluir();
    // The new header has no code yet, so none of the stored deductions may show under it.
    EXPECT_EQ(dm.cdsDIPR_31.RecordCount(), 0);
    // The code is set but the header is not posted. The detail save must take it from the row
    // being edited, since no stored header has code 15.
    dm.cdsDIPR_10.FieldByName("codDIPR").setAsInteger(15);
    salvaDetalhe(dm, 31, k31);
    // The filter is lifted so that Last() reaches the newly added row whatever the header shows at
    // this moment.
    dm.cdsDIPR_31.setFiltered(false);
    dm.cdsDIPR_31.Last();
    EXPECT_EQ(dm.cdsDIPR_31.FieldByName("codDIPR").AsInteger(), 15);
    EXPECT_EQ(dm.cdsDIPR_31.FieldByName("tipoRegistro").AsInteger(), 31);
}

// One code is one header's: another header's code is refused at save, and
// a saved header's new code takes its detail rows along.
TEST_F(Exclusoes, CodesAreUniqueAndANewCodeTakesTheDetails)
{
    ASSERT_TRUE(vaiPara(12));
    ASSERT_TRUE(dm.alterar());
    dm.cdsDIPR_10.FieldByName("codDIPR").setAsInteger(13);
    // No answer is queued: the duplicate check comes before the question, and the header stays in
    // edit for another code to be typed.
    EXPECT_FALSE(dm.salvar());
    EXPECT_EQ(textos(), QStringList{"Já existe um registro com este Código DIPR!"});
    EXPECT_EQ(dm.cdsDIPR_10.State(), TDataSetState::dsEdit);
    // Going back to its own code must be accepted, so the search for duplicates has to leave out
    // the row being saved.
    dm.cdsDIPR_10.FieldByName("codDIPR").setAsInteger(12);
    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm.salvar());

    dm.incluir();
    // The same refusal for a new header, where there is no earlier code of its own to leave out.
    aplica(dm.cdsDIPR_10, com(kCab2023, {{"codDIPR", n(13)}}));
    dialogos.Clear();
    EXPECT_FALSE(dm.salvar());
    EXPECT_EQ(textos(), QStringList{"Já existe um registro com este Código DIPR!"});
    dialogos.Answer(mrYes);
    // The refused insert is dropped so that the reload starts with no edit open.
    ASSERT_TRUE(dm.cancelar());

    dm.carregarXMLs();
    ASSERT_TRUE(vaiPara(13));
    ASSERT_TRUE(dm.alterar());
    dm.cdsDIPR_10.FieldByName("codDIPR").setAsInteger(14);
    dialogos.Answer(mrYes);
    ASSERT_TRUE(dm.salvar());
    // Both deductions of code 13 were restamped with 14 in the store, and the row of code 12 was
    // left alone. Without this the rows would keep a code that no header has.
    EXPECT_EQ(valoresGravados31(), (QStringList{"12:50", "14:1", "14:2"}));
    // The filter must follow the new code too, or the header would seem to have lost its rows.
    EXPECT_EQ(dm.cdsDIPR_31.RecordCount(), 2);
    TdmRPPS_DIPR_2023 relido;
    // Loading makes the last header current, now code 14. The row of record 20 showing under it
    // proves that the change reached the other detail documents as well.
    relido.carregarXMLs();
    EXPECT_EQ(relido.cdsDIPR_20.RecordCount(), 1);
    EXPECT_EQ(relido.cdsDIPR_20.FieldByName("codDIPR").AsInteger(), 14);
}

// Headers stored twice under one code (before codes were unique): deleting
// one keeps the rows the other still shows.
TEST_F(Exclusoes, DeletingOneOfTwoHeadersOfACodeKeepsItsDetails)
{
    // Edits the header document outside the module, since salvar() would refuse a repeated code.
    // The first header changes from 12 to 13, so both now have code 13 and the deduction "12:50"
    // belongs to no header.
    TClientDataSet cab;
    DM->LOAD_XML_DB(cab, DocumentoLRF::Caminho(QStringLiteral("GAVRO_DIPR10.XML")), false);
    cab.First();
    cab.Edit();
    cab.FieldByName("codDIPR").setAsInteger(13);
    cab.Post();
    ASSERT_TRUE(DM->SAVE_XML_DB(cab, DocumentoLRF::Caminho(QStringLiteral("GAVRO_DIPR10.XML")), false));
    dm.carregarXMLs();
    dialogos.Answer(mrYes);
    // Deletes the current one of the two headers. Removing details by code alone would also take
    // the rows that the other header shows.
    EXPECT_TRUE(dm.excluir());
    EXPECT_EQ(valoresGravados31(), (QStringList{"12:50", "13:1", "13:2"}));
    EXPECT_EQ(gravadas("GAVRO_DIPR20.XML"), 1);
    EXPECT_EQ(gravadas("GAVRO_DIPR10.XML"), 1);
}

// A store that refuses the write: the save says so and keeps the row in
// edit, never "Dados Salvos com Sucesso!".
TEST_F(DIPR, RefusedWritesAreReportedAndKeepTheRowInEdit)
{
    // The start is fixed text followed by two line breaks; what comes after depends on the
    // database, so the tests compare the start and look for the document name.
    const QString inicio = QStringLiteral("Erro ao tentar salvar o registro! ") + Quebra_Linha() + Quebra_Linha();
    TdmRPPS_DIPR_2023 dm;
    dm.carregarXMLs();
    salvaCabecalho(dm, kCab2023);
    // Installed after the first save, so the header already exists and the refused write is a
    // change to it.
    recusa("GAVRO_DIPR10.XML");
    ASSERT_TRUE(dm.alterar());
    dm.cdsDIPR_10.FieldByName("atoNormativo").setAsInteger(999);
    dialogos.Clear();
    dialogos.Answer(mrYes);
    EXPECT_FALSE(dm.salvar());
    // The question comes first and the error second. The size is asserted because the next lines
    // index into the list.
    ASSERT_EQ(textos().size(), 2);
    EXPECT_TRUE(textos().at(1).startsWith(inicio)) << textos().at(1).toStdString();
    EXPECT_TRUE(textos().at(1).contains("GAVRO_DIPR10.XML"));
    EXPECT_EQ(dialogos.Calls().at(1).type, mtError);
    EXPECT_EQ(dm.cdsDIPR_10.State(), TDataSetState::dsEdit);
    // The typed 999 must still be in the row after the failure, so the user loses nothing and can
    // try again.
    EXPECT_EQ(dm.cdsDIPR_10.FieldByName("atoNormativo").AsInteger(), 999);

    // The trigger is dropped first because it uses the exception. Both must go before recusa()
    // creates them again under the same names.
    inst.Executa(inst.Ano(), {QStringLiteral("DROP TRIGGER T_RECUSA"), QStringLiteral("DROP EXCEPTION E_RECUSA")});
    recusa("GAVRO_DIPR20.XML");
    dialogos.Clear();
    dm.incluirDetalhe(20);
    aplica(dm.cdsDIPR_20, k20);
    // The false argument silences the question and the success text but not a failure: the error
    // is still shown, and it is the single dialog here.
    EXPECT_FALSE(dm.salvarDetalhe(20, false));
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos().at(0).startsWith(inicio));
    // The refused row was the first of its record, so no document may exist afterwards.
    EXPECT_EQ(gravadas("GAVRO_DIPR20.XML"), -1);
}

} // namespace TdmDIPRTest_

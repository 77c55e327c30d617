/*
 * Describes the 2024 exercise as one settings object: output and log options, checks and locks
 * before a run, seven generation types, and the tables of funding sources. Each type joins the
 * item texts and package names to a list of writers keyed by file code. A writer is a shared
 * function, a lambda that binds one to this year's rules, or a TdmGERA2024 method wrapped by
 * Proprio. Perfil2024() builds the object on its first call and returns that same constant object
 * from then on.
 */
#include "generators/2024/Perfil2024.h"
#include "generators/2024/Registros2024.h"

#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/perfil/TipoGeracao.h"
#include "generators/common/arquivos/AIP/CONSID/CONSID.h"
#include "generators/common/arquivos/AIP/IDE/IDE.h"
#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"
#include "generators/common/arquivos/AIP/INCPRO/INCPRO.h"
#include "generators/common/arquivos/AIP/INCUTE/INCUTE.h"
#include "generators/common/arquivos/AIP/IUOC/IUOC.h"
#include "generators/common/arquivos/AM/CAIXA/CAIXA.h"
#include "generators/common/arquivos/AM/AEX/AEX.h"
#include "generators/common/arquivos/AM/ALQ/ALQ.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"
#include "generators/common/arquivos/AM/AOB/AOB.h"
#include "generators/common/arquivos/AM/ARC/ARC.h"
#include "generators/common/arquivos/AM/CONCIBANC/CONCIBANC.h"
#include "generators/common/arquivos/AM/CONSID/CONSID.h"
#include "generators/common/arquivos/AM/CONSOR/CONSOR.h"
#include "generators/common/arquivos/AM/CRONEM/CRONEM.h"
#include "generators/common/arquivos/AM/CUTE/CUTE.h"
#include "generators/common/arquivos/AM/ITEM/ITEM.h"
#include "generators/common/arquivos/AM/LAO/LAO.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"
#include "generators/common/arquivos/AM/METAREAL/METAREAL.h"
#include "generators/common/arquivos/AM/OBELAC/OBELAC.h"
#include "generators/common/arquivos/AM/PAREC/PAREC.h"
#include "generators/common/arquivos/AM/AOP/AOP.h"
#include "generators/common/arquivos/AM/PARPPS/PARPPS.h"
#include "generators/common/arquivos/AM/REC/REC.h"
#include "generators/common/arquivos/AM/REGLIC/REGLIC.h"
#include "generators/common/arquivos/AM/TCE/TCE.h"
#include "generators/common/arquivos/BALANCETE/CONSID/CONSID.h"
#include "generators/common/arquivos/BALANCETE/FUNDOS/FUNDOS.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"
#include "generators/common/arquivos/IP/AMP/AMP.h"
#include "generators/common/arquivos/IP/CONSID/CONSID.h"
#include "generators/common/arquivos/IP/DSP/DSP.h"
#include "generators/common/arquivos/IP/IDE/IDE.h"
#include "generators/common/arquivos/IP/LDO/LDO.h"
#include "generators/common/arquivos/IP/LOA/LOA.h"
#include "generators/common/arquivos/IP/LPP/LPP.h"
#include "generators/common/arquivos/IP/MTBIARREC/MTBIARREC.h"
#include "generators/common/arquivos/IP/MTFIS/MTFIS.h"
#include "generators/common/arquivos/IP/ORGAO/ORGAO.h"
#include "generators/common/arquivos/IP/PRO/PRO.h"
#include "generators/common/arquivos/IP/REC/REC.h"
#include "generators/common/arquivos/IP/UOC/UOC.h"
#include "generators/common/arquivos/OBRA/LICOBRAS/LICOBRAS.h"

#include <utility>

namespace CONSOR_2024_ {
// Read in two places, by the CONSOR writer and by the function that lists its rules, so one edit
// here changes both together. At namespace scope the two lambdas can name it without capturing
// anything. Four constants in this file are called kRegras, and their separate namespaces keep
// them from clashing. Designated initializers must follow the order of the struct's declaration,
// and a field left out takes its default without a word from the compiler.
const Escritores::TRegrasConsorcio kRegras{.saldo = Escritores::TSaldoConsorcio::RecebidoMenosPago,
                                           .cadastroSemFornecedor = true};
} // namespace CONSOR_2024_

namespace LQD_2024_ {
// The liquidator's CPF is looked up among the natural persons too.
constexpr bool kPessoaFisica = true;
} // namespace LQD_2024_

namespace ITEM_2024_ {
// Shared by the ITEM writer and Regras_ITEM. Passing different values to the two would make the
// listed rules disagree with what the writer was told to do.
const Escritores::TRegrasITEM kRegras{.verificaCodigos = true};
} // namespace ITEM_2024_

namespace IP_IDE_2024_ {
// Goes to both GeraIP_IDE and Regras_IP_IDE, for the planning package alone. The IDE entries of
// the other types don't read it.
const Escritores::TRegrasIP_IDE kRegras{.tiposDuplicados = false};
} // namespace IP_IDE_2024_

namespace CONCIBANC_2024_ {
// Goes to both GeraAM_CONCIBANC and Regras_CONCIBANC, so the switch is turned in one place for the
// writer and its listed rules.
const Escritores::TRegrasConcibanc kRegras{.numeroDoLancamento = false};
} // namespace CONCIBANC_2024_

namespace Perfil2024_ {

using T = TdmGERA2024::TTipo;

// Fills a profile from its defaults and returns it by value. A field not assigned here keeps what
// TPerfilAno gives it, so a new field in that struct reaches 2024 with its default until a line is
// added. The function has no parameters and reads no database or window: what depends on the
// entity or the month is left to placeholders in the texts and to the writers, which get the
// module when they run.
TPerfilAno cria()
{
    TPerfilAno p;
    // The suite's Windows code page, whatever the machine's locale; no
    // re-encoding at the file's close.
    p.codificacao = TCodificacaoSaida::Cp1252;
    p.esvaziarComErros = true;
    p.logChaveComLinha = true;
    p.logMaxArquivos = 500;
    p.logMudoPorPara = false;
    // Emptied outright, so the result doesn't depend on the default separator of TPerfilAno.
    p.logSeparadorDetalhe.clear();
    // The database audit log stays on while the run writes.
    p.auditoriaDesligada = false;

    // The movement lock and the journal lock below have separate type lists that don't overlap:
    // the monthly package is in the first, the trial balance in the second. The other five types
    // are in neither. A type added to both lists would bring both texts into play, which is where
    // the joiner matters.
    p.travas.movimento = TTravaMovimento::LinhaDaBase;
    p.travas.tiposMovimento = {T::tAM};
    // The text carries a {data} mark for the date, which has to survive any rewording, as does the
    // one in the journal text. The line break inside is a bare carriage return.
    p.travas.textoMovimento = QStringLiteral(
        "As movimentações retroativas dos Módulos Contas e Compras até a data '{data}' serão bloqueadas.\r"
        "Esse bloqueio pode ser alterado em: Módulo Contas > Parâmetros > Sistema > Informações da Entidade.");
    p.travas.tiposDiario = {T::tBALANCETE};
    p.travas.textoDiario = QStringLiteral("Trava do Diário atualizada para '{data}!'");
    // The same bare carriage return that breaks the movement text, so joined texts have one kind
    // of line break throughout.
    p.travas.juntorTravas = QStringLiteral("\r");

    // A reference, so the assignments below land in p. Declared as a plain value, v would be a
    // copy and the year's checks would be lost on return.
    TValidacoesAno& v = p.validacoes;
    v.entidade = TExigeEntidade::Janela;
    // The same two types switch lrfAtivo on in their descriptions further down. A type that gains
    // or loses that setting should be looked at here too.
    v.habitantes = {T::tIP, T::tDCASP};
    // Every type but the planning and the statements needs its month; those
    // two take it as chosen, none included.
    v.mesTexto = {T::tAIP, T::tAM, T::tBALANCETE, T::tEDITAL, T::tOBRA};
    // Holds the same five types as mesTexto. They are two separate fields, so a type added to one
    // has to be added to the other to stay in step. Four of the five also set mesAtivo and nothing
    // more about the month; the trial balance sets mes13 as well.
    v.mesIndice = {T::tAIP, T::tAM, T::tBALANCETE, T::tEDITAL, T::tOBRA};
    v.vinculoGrupo = {T::tIP, T::tAM};
    v.boletimCaixa = {T::tAM};
    // The trial balance is also the one type listed in tiposDiario above, so the check on the
    // journal's entries and the journal's lock concern the same run.
    v.lancamentosDiario = {T::tBALANCETE};
    v.responsaveisLicitacao = {T::tAM};
    // Matches the EDITAL type below, the only one that names pnlSequencia among its controls. The
    // check and the panel belong together: a type checked for a sequence without the panel would
    // leave the user nowhere to type it.
    v.sequenciaRemessa = {T::tEDITAL};

    // No check of the budget alterations' import into the multi-year plan.
    p.semImportacaoPPADesde = 2024;
    p.descricoesItensUnicas = true;
    // The planning bodies: every entity, whatever its managers' terms.
    p.orgaoGestorDoExercicio = false;
    // The statements: a warning only for a statement without any sheet
    // stored, the last line without its line end.
    p.demonstracaoAvisaFaltas = false;
    p.demonstracaoUltimaSemFim = true;
    // Both ends are absolute years, not distances from the exercise. They don't move by themselves
    // when the profile serves as the model for another year.
    p.rpsdEmpenhosDesde = 2012;
    p.rpsdEmpenhosAte = 2019;
    p.avisoParametroDescontos = true;

    // The dot is part of the value, because the package names below are written without an
    // extension or a trailing dot.
    p.extensaoPacote = QStringLiteral(".ZIP");
    // The developer's copy only goes without the pre-checks and the locks.
    p.modoDesenvolvedor = true;
    // The cash file names the other account of a transfer received or sent only.
    p.caixaOutraContaSoTransferencia = true;
    p.desenvolvedorAmbienteTeste = false;
    // The trial balance's type-20 year of a commitment without one.
    p.balanceteAnoTipo20 = QStringLiteral("2023");
    // The trial balance: January lists the accounts with opening balances
    // only, events above version 2849 count, the patrimonial type-17 detail
    // keeps its source, the debt
    // detail ends at the journal's debt code.
    p.balanceteEventosDesde = QStringLiteral("2850");
    // The name is a negative one: false is the value that keeps the source in the detail, true
    // would drop it.
    p.balanceteTipo17PatrimonialSemFonte = false;
    // Taking the address means Tipo29() returns a reference to an object that already exists. The
    // profile stores the pointer alone, and it lives until the program ends, so that object must
    // last as long. A Tipo29() returning by value wouldn't compile here.
    p.balanceteTipo29 = &BALANCETE_2024_::Tipo29();

    using C = TChaveEscolha;
    p.escolhas = {C::MUNICIPIO,   C::CAMINHO,     C::ENTIDADE,        C::TIPODOC,     C::TIPOLRF,    C::CHLICITACAO,
                  C::TAMANHO_EMP, C::TAMANHO_LIQ, C::SEQ_REMESSA_MES, C::LINK_EDITAL, C::MES};
    // Ties each sector to the file codes it covers, spelled as in the writers' lists. The monthly
    // type names the same three sectors in its caixas. No code stands in two sectors. IDE, ORGAO,
    // PESSOA and CONSID stand in none, so no sector reaches them. A new monthly file needs its
    // code here as well if a sector is to cover it; the compiler won't notice a code that is
    // absent or misspelled.
    p.setores = {
        {TCaixaSetor::Licitacao,
         {QStringLiteral("ITEM"), QStringLiteral("REGLIC"), QStringLiteral("ABERLIC"), QStringLiteral("RESPLIC"),
          QStringLiteral("HABLIC"), QStringLiteral("JULGLIC"), QStringLiteral("HOMOLIC"), QStringLiteral("PARELIC"),
          QStringLiteral("REGADESAO"), QStringLiteral("DISPENSA"), QStringLiteral("CONTRATOS"),
          QStringLiteral("PARTLIC")}},
        {TCaixaSetor::Contabilidade,
         {QStringLiteral("CONSOR"),   QStringLiteral("PAREC"),    QStringLiteral("REC"),    QStringLiteral("ARC"),
          QStringLiteral("LAO"),      QStringLiteral("AOC"),      QStringLiteral("CONV"),   QStringLiteral("CTB"),
          QStringLiteral("CONCIBANC"), QStringLiteral("CAIXA"),   QStringLiteral("CUTE"),   QStringLiteral("EMP"),
          QStringLiteral("ANL"),      QStringLiteral("RSP"),      QStringLiteral("LQD"),    QStringLiteral("ALQ"),
          QStringLiteral("EXT"),      QStringLiteral("AEX"),      QStringLiteral("OPS"),    QStringLiteral("SUPDEF"),
          QStringLiteral("AOP"),      QStringLiteral("OBELAC"),   QStringLiteral("AOB"),    QStringLiteral("NTF"),
          QStringLiteral("DDC"),      QStringLiteral("PARPPS"),   QStringLiteral("DCLRF"),  QStringLiteral("CRONEM"),
          QStringLiteral("METAREAL"), QStringLiteral("IDERP"),    QStringLiteral("CONGE"),  QStringLiteral("DIPR"),
          QStringLiteral("TCE")}},
        {TCaixaSetor::Frota, {QStringLiteral("CVC")}},
    };
    p.statusComItemVazio = false;
    p.imprimirComStatus = true;
    p.legendaRemover = QStringLiteral("Remover arquivos da pasta após zipar?");
    p.legendaFecharInicial = QStringLiteral("Fechar");
    p.orgaoResponsavel = TOrgaoResponsavel::OrgaoResplic;

    // No push_back names its TTipo, so the order of these calls is what gives each type its index
    // in tipos. A writer's entry takes the file code, the writer, its tables, its rules and
    // sometimes a text. Where a text is given, it differs from the item's own in a dash, a tab or
    // a word: IDE has "4.01 - IDE" here and "4.01 IDE" among the items. The two aren't
    // interchangeable, and tidying one to match the other changes what is shown or logged.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("INSTRUMENTOS DE PLANEJAMENTO"),
        .versaoLayout = QStringLiteral("Versão 13.0"),
        .itens = {
            QStringLiteral("4.01 IDE - Identificação da Remessa"),
            QStringLiteral("4.02 ORGAO - Órgãos"),
            QStringLiteral("4.03 LPP - Leis do PPA"),
            QStringLiteral("4.04 LOA - Lei Orçamentária"),
            QStringLiteral("4.05 LDO - Lei de Diretrizes Orçamentárias"),
            QStringLiteral("4.06 UOC - Unidades e Subunidades Orçamentárias"),
            QStringLiteral("4.07 PRO - Programas"),
            QStringLiteral("4.08 AMP - Ações e Metas"),
            QStringLiteral("4.09 DSP - Despesas do Orçamento"),
            QStringLiteral("4.10 REC - Receita Orçamentária dos Órgãos"),
            QStringLiteral("4.11 MTFIS - Detalhamento das Metas Fiscais"),
            QStringLiteral("4.12 RFIS - Detalhamento dos Riscos Fiscais"),
            QStringLiteral("4.13 MTBIARREC - Metas de Arrecadação de Receita"),
            QStringLiteral("4.14 CONSID – Considerações"),
        },
        .pacote = {.pasta = QStringLiteral("INSTR_PLAN/"), .nome = QStringLiteral("IP_{municipio}_{ano}")},
        .lrfAtivo = true,
    },
        {
            Escritor_Ano("IDE",
                [](TModuloGerador& dm) { Escritores::GeraIP_IDE(dm, IP_IDE_2024_::kRegras); }, nullptr,
                [] { return Escritores::Regras_IP_IDE(IP_IDE_2024_::kRegras); }, "4.01 - IDE - Identificação da Remessa"),
            Escritor_Ano("ORGAO", Escritores::GeraIP_ORGAO),
            Escritor_Ano("LPP", Escritores::GeraIP_LPP),
            Escritor_Ano("LOA", Escritores::GeraIP_LOA),
            Escritor_Ano("LDO", Escritores::GeraIP_LDO),
            Escritor_Ano("UOC", Escritores::GeraIP_UOC),
            Escritor_Ano("PRO", Escritores::GeraIP_PRO),
            Escritor_Ano("AMP", Escritores::GeraIP_AMP),
            Escritor_Ano("DSP", Escritores::GeraIP_DSP, Escritores::Tabelas_DSP),
            Escritor_Ano("REC", Escritores::GeraIP_REC),
            Escritor_Ano("MTFIS", Escritores::GeraIP_MTFIS),
            Escritor_Ano("RFIS", Proprio<&TdmGERA2024::GeraIP_RFIS>, nullptr, IP_RFIS_2024_::Regras),
            Escritor_Ano("MTBIARREC", Escritores::GeraIP_MTBIARREC),
            Escritor_Ano("CONSID", Escritores::GeraIP_CONSID, "4.14 CONSID - Considerações"),
        }));
    // INCPRO and IUOC wrap their table functions in a lambda because those take a record layout as
    // argument, while the entry holds a function without arguments. INCAMP's needs none and is
    // passed as it is. The layout is therefore made when the tables are asked for, not stored in
    // the profile.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("INCLUSÃO DE PROGRAMAS"),
        .versaoLayout = QStringLiteral("Versão 13.0"),
        .itens = {
            QStringLiteral("4.01 IDE - Identificação da Remessa"),
            QStringLiteral("4.02 INCPRO - Inclusão de Programas"),
            QStringLiteral("4.03 INCAMP - Inclusão de Ações e Metas"),
            QStringLiteral("4.04 IUOC - Inclusão de Unidades Orçamentárias"),
            QStringLiteral("4.05 INCUTE - Inclusão de Conta Única do Tesouro Municipal"),
            QStringLiteral("4.06 CONSID - Considerações"),
        },
        .pacote = {.pasta = QStringLiteral("INCL_PROG/"), .nome = QStringLiteral("AIP_{municipio}_{ano}")},
        .mesAtivo = true,
    },
        {
            Escritor_Ano("IDE", Escritores::GeraAIP_IDE),
            Escritor_Ano("INCPRO", Escritores::GeraAIP_INCPRO,
                         [] { return Escritores::Tabelas_INCPRO(Escritores::Registro_INCPRO()); }),
            Escritor_Ano("INCAMP", Escritores::GeraAIP_INCAMP, Escritores::Tabelas_INCAMP),
            Escritor_Ano("IUOC", Escritores::GeraAIP_IUOC,
                         [] { return Escritores::Tabelas_IUOC(Escritores::Registro_IUOC()); }),
            Escritor_Ano("INCUTE", Escritores::GeraAIP_INCUTE, "4.05 INCUTE – Inclusão de Conta Única do Tesouro Municipal"),
            Escritor_Ano("CONSID", Escritores::GeraAIP_CONSID),
        }));
    // The procurement files travel in the monthly package; the persons and
    // items files come last, as they send what the others cited.
    p.tipos.push_back(Tipo_Geracao(
        {
            .nome = QStringLiteral("ACOMPANHAMENTO MENSAL"),
            .versaoLayout = QStringLiteral("Versão 13.1"),
            .itens = {
                QStringLiteral("5.01 IDE - Identificação da Remessa"),
                QStringLiteral("5.02 PESSOA – Pessoas Físicas e Jurídicas"),
                QStringLiteral("5.03 ORGAO - Órgão"),
                QStringLiteral("5.04 CONSOR – Consórcios"),
                QStringLiteral("5.05 PAREC - Previsão Atualizada da Receita"),
                QStringLiteral("5.06 REC - Detalhamento das Receitas do Mês"),
                QStringLiteral("5.07 ARC - Detalhamento das Correções de Receitas"),
                QStringLiteral("5.08 LAO - Lei de Alteração Orçamentária"),
                QStringLiteral("5.09 AOC - Alterações Orçamentárias"),
                QStringLiteral("5.10 ITEM – Itens das Licitações, Adesões, Dispensas, Inexigibilidades, Contratos e "
                               "Notas Fiscais"),
                QStringLiteral("5.11 REGLIC - Legislação Municipal para Licitação"),
                QStringLiteral("5.12 ABERLIC - Abertura da Licitação"),
                QStringLiteral("5.13 RESPLIC - Responsáveis pela Licitação"),
                QStringLiteral("5.14 PARTLIC - Participantes da Licitação"),
                QStringLiteral("5.15 HABLIC - Habilitação da Licitação"),
                QStringLiteral("5.16 JULGLIC - Julgamento da Licitação"),
                QStringLiteral("5.17 HOMOLIC - Homologação da Licitação"),
                QStringLiteral("5.18 PARELIC - Parecer da Licitação"),
                QStringLiteral("5.19 REGADESAO - Adesão a Registro de Preços"),
                QStringLiteral("5.20 DISPENSA - Dispensa ou Inexigibilidade"),
                QStringLiteral("5.21 CONTRATOS - Contratos"),
                QStringLiteral("5.22 CONV – Convênios e Contratos de Repasse"),
                QStringLiteral("5.23 CTB - Contas Bancárias"),
                QStringLiteral("5.24 CONCIBANC - Conciliação Bancária"),
                QStringLiteral("5.25 CAIXA - Caixa"),
                QStringLiteral("5.26 CUTE - Conta Única do Tesouro Municipal"),
                QStringLiteral("5.27 EMP - Detalhamento dos Empenhos do Mês"),
                QStringLiteral("5.28 ANL - Empenhos Anulados no mês"),
                QStringLiteral("5.29 RSP - Restos a Pagar de Exercícios Anteriores"),
                QStringLiteral("5.30 LQD - Detalhamento da liquidação da despesa"),
                QStringLiteral("5.31 ALQ - Detalhamento da Anulação da liquidação da despesa"),
                QStringLiteral("5.32 EXT – Receitas e Despesas Extra Orçamentárias (exceto Restos a Pagar) e "
                               "Transferências Financeiras"),
                QStringLiteral("5.33 AEX - Anulação das Extra Orçamentárias (exceto Restos a Pagar) e Transferências "
                               "Financeiras"),
                QStringLiteral("5.34 OPS - Pagamentos das Despesas (exceto Extra Orçamentária)"),
                QStringLiteral("5.35 AOP - Anulações das Ordens de Pagamento (exceto Extra Orçamentária)"),
                QStringLiteral("5.36 OBELAC - Outras Baixas de Empenhos por Lançamento Contábil"),
                QStringLiteral("5.37 AOB - Anulações de Outras Baixas de Empenhos por Lançamento Contábil"),
                QStringLiteral("5.38 NTF - Notas Fiscais"),
                QStringLiteral("5.39 CVC - Cadastro de Veículos ou Equipamentos"),
                QStringLiteral("5.40 DDC - Dívida Consolidada"),
                QStringLiteral("5.41 PARPPS - Projeção Atuarial do RPPS"),
                QStringLiteral("5.42 DCLRF - Dados Complementares à LRF"),
                QStringLiteral("5.43 CRONEM – Cronograma de Execução Mensal de Desembolso"),
                QStringLiteral("5.44 METAREAL – Metas Físicas Realizadas"),
                QStringLiteral("5.45 IDERP - Inscrição de Despesas do Exercício em Restos a Pagar"),
                QStringLiteral("5.46 CONGE - Convênios e Instrumentos Congêneres"),
                QStringLiteral("5.47 TCE - Tomadas de Contas Especiais"),
                QStringLiteral("5.48 DIPR - Demonstrativo de Informações Previdenciárias e Repasses"),
                QStringLiteral("5.49 CONSID – Considerações"),
            },
            .pacote = {.pasta = QStringLiteral("ACOMP_MENS/"),
                       .nome = QStringLiteral("AM_{municipio}_{orgao}_{mes}_{ano}")},
            .mesAtivo = true,
            .caixas = {TCaixaSetor::Licitacao, TCaixaSetor::Contabilidade, TCaixaSetor::Frota},
        },
        {
            Escritor_Ano("IDE", Proprio<&TdmGERA2024::GeraAM_IDE>),
            Escritor_Ano("ORGAO", Proprio<&TdmGERA2024::GeraAM_ORGAO>, ORGAO_2024_::Tabelas),
            Escritor_Ano("CONSOR",
                [](TModuloGerador& dm) {
                    // The lambda adapts a writer with two parameters to the entry, which passes
                    // the module alone. The nullptr after it fills the place of the tables:
                    // without it the rules function would slide into that place. The other entries
                    // that have rules and no tables do the same.
                    Escritores::GeraAM_CONSOR(dm, CONSOR_2024_::kRegras);
                },
                nullptr,
                [] { return Escritores::Regras_CONSOR(CONSOR_2024_::kRegras); }),
            Escritor_Ano("PAREC", Escritores::GeraAM_PAREC),
            Escritor_Ano("REC", Escritores::GeraAM_REC),
            Escritor_Ano("ARC", Escritores::GeraAM_ARC),
            Escritor_Ano("LAO", Escritores::GeraAM_LAO),
            Escritor_Ano("AOC", Proprio<&TdmGERA2024::GeraAM_AOC>, AOC_2024_::Tabelas, AOC_2024_::Regras),
            Escritor_Ano("REGLIC", Escritores::GeraAM_REGLIC),
            Escritor_Ano("ABERLIC", Proprio<&TdmGERA2024::GeraAM_ABERLIC>, ABERLIC_2024_::Tabelas),
            Escritor_Ano("RESPLIC", Proprio<&TdmGERA2024::GeraAM_RESPLIC>, RESPLIC_2024_::Tabelas),
            Escritor_Ano("PARTLIC", Proprio<&TdmGERA2024::GeraAM_PARTLIC>,
                         PARTLIC_2024_::Tabelas, "5.14\tPARTLIC - Participantes da Licitação"),
            Escritor_Ano("HABLIC", Proprio<&TdmGERA2024::GeraAM_HABLIC>, HABLIC_2024_::Tabelas),
            Escritor_Ano("JULGLIC", Proprio<&TdmGERA2024::GeraAM_JULGLIC>, JULGLIC_2024_::Tabelas),
            Escritor_Ano("HOMOLIC", Proprio<&TdmGERA2024::GeraAM_HOMOLIC>, HOMOLIC_2024_::Tabelas),
            Escritor_Ano("PARELIC", Proprio<&TdmGERA2024::GeraAM_PARELIC>, PARELIC_2024_::Tabelas),
            Escritor_Ano("REGADESAO", Proprio<&TdmGERA2024::GeraAM_REGADESAO>, REGADESAO_2024_::Tabelas),
            Escritor_Ano("DISPENSA", Proprio<&TdmGERA2024::GeraAM_DISPENSA>, DISPENSA_2024_::Tabelas),
            Escritor_Ano("CONTRATOS", Proprio<&TdmGERA2024::GeraAM_CONTRATOS>, CONTRATOS_2024_::Tabelas,
                         CONTRATOS_2024_::Regras),
            Escritor_Ano("CONV", Proprio<&TdmGERA2024::GeraAM_CONV>, nullptr, CONV_2024_::Regras),
            Escritor_Ano("CTB", Proprio<&TdmGERA2024::GeraAM_CTB>, nullptr, CTB_2024_::Regras),
            Escritor_Ano("CONCIBANC",
                [](TModuloGerador& dm) { Escritores::GeraAM_CONCIBANC(dm, CONCIBANC_2024_::kRegras); }, nullptr,
                [] { return Escritores::Regras_CONCIBANC(CONCIBANC_2024_::kRegras); }, "5.24 CONCIBANC – Conciliação Bancária"),
            Escritor_Ano("CAIXA", Proprio<&TdmGERA2024::GeraAM_CAIXA>, Escritores::Tabelas_CAIXA, CAIXA_2024_::Regras),
            Escritor_Ano("CUTE", Escritores::GeraAM_CUTE),
            Escritor_Ano("EMP", Proprio<&TdmGERA2024::GeraAM_EMP>, EMP_2024_::Tabelas, EMP_2024_::Regras),
            Escritor_Ano("ANL", Escritores::GeraAM_ANL, [] { return Escritores::Tabelas_ANL(); }),
            Escritor_Ano("RSP", Proprio<&TdmGERA2024::GeraAM_RSP>),
            Escritor_Ano("LQD", [](TModuloGerador& dm) { Escritores::GeraAM_LQD(dm, LQD_2024_::kPessoaFisica); },
                         [] { return Escritores::Tabelas_Liquidacao(); },
                         [] { return Escritores::Regras_LQD(LQD_2024_::kPessoaFisica); }),
            // A returned advance is coded by its liquidation's NUMSUB.
            Escritor_Ano("ALQ",
                         [](TModuloGerador& dm) {
                             // The register layout is made at each run, inside the lambda. The
                             // constant for returned advances goes to Regras_ALQ too, and both
                             // must get the same one, or the listed rules would describe another
                             // way of coding than the file uses.
                             Escritores::GeraAM_ALQ_Fontes(dm, Escritores::Registro11_ALQ(),
                                                           Escritores::kDevolucaoPelaLiquidacao);
                         },
                         [] { return Escritores::Tabelas_Liquidacao(); },
                         [] { return Escritores::Regras_ALQ(Escritores::kDevolucaoPelaLiquidacao); }),
            Escritor_Ano("EXT", Proprio<&TdmGERA2024::GeraAM_EXT>, nullptr, EXT_2024_::Regras),
            Escritor_Ano("AEX", Escritores::GeraAM_AEX),
            Escritor_Ano("OPS", Proprio<&TdmGERA2024::GeraAM_OPS>, OPS_2024_::Tabelas, OPS_2024_::Regras),
            Escritor_Ano("AOP", Proprio<&TdmGERA2024::GeraAM_AOP>, Escritores::Tabelas_AOP, AOP_2024_::Regras),
            Escritor_Ano("OBELAC", Escritores::GeraAM_OBELAC),
            Escritor_Ano("AOB", Escritores::GeraAM_AOB),
            Escritor_Ano("NTF", Proprio<&TdmGERA2024::GeraAM_NTF>, NTF_2024_::Tabelas, NTF_2024_::Regras),
            Escritor_Ano("CVC", Proprio<&TdmGERA2024::GeraAM_CVC>, CVC_2024_::Tabelas, CVC_2024_::Regras),
            Escritor_Ano("DDC", Proprio<&TdmGERA2024::GeraAM_DDC>),
            Escritor_Ano("PARPPS", Escritores::GeraAM_PARPPS,
                         [] { return Escritores::Tabelas_AM_PARPPS(Escritores::Registro20_PARPPS_Com_Saldo_Vazio()); }),
            Escritor_Ano("DCLRF", Proprio<&TdmGERA2024::GeraAM_DCLRF>, DCLRF_2024_::Tabelas, DCLRF_2024_::Regras),
            Escritor_Ano("CRONEM", Escritores::GeraAM_CRONEM, "5.43\tCRONEM – Cronograma de Execução Mensal de Desembolso"),
            Escritor_Ano("METAREAL", Escritores::GeraAM_METAREAL, "5.44\tMETAREAL – Metas Físicas Realizadas"),
            Escritor_Ano("IDERP", Proprio<&TdmGERA2024::GeraAM_IDERP>, nullptr, IDERP_2024_::Regras),
            Escritor_Ano("CONGE", Proprio<&TdmGERA2024::GeraAM_CONGE>, CONGE_2024_::Tabelas, CONGE_2024_::Regras),
            Escritor_Ano("TCE", Escritores::GeraAM_TCE),
            Escritor_Ano("DIPR", Proprio<&TdmGERA2024::GeraAM_DIPR>, nullptr, DIPR_2024_::Regras,
                         "5.48\tDIPR – Demonstrativo de Informações Previdenciárias e Repasses"),
            Escritor_Ano("CONSID", Escritores::GeraAM_CONSID),
            Escritor_Ano("PESSOA", Proprio<&TdmGERA2024::GeraAM_PESSOA>),
            Escritor_Ano("ITEM",
                [](TModuloGerador& dm) {
                    // The item list is a member of TdmGERA2024, so the module has to be cast down.
                    // Casting to a reference throws std::bad_cast when the module is of another
                    // class, where a pointer cast would give null. ITEM is 5.10 among the items
                    // but the last of the 49 writers, and PESSOA is 5.02 but the last but one.
                    // Items and writers of this type therefore match by code and not by position:
                    // the second item is PESSOA, the second writer ORGAO.
                    Escritores::GeraAM_ITEM(dm, dynamic_cast<TdmGERA2024&>(dm).listaItensRemessa, ITEM_2024_::kRegras);
                },
                nullptr,
                [] { return Escritores::Regras_ITEM(ITEM_2024_::kRegras); }),
        }));
    // The only type with mes13. Its extra control is named by a string, which the compiler can't
    // check against the window: renaming chkAtualizaSaldo there means renaming it here. The
    // BALANCETE file goes through Gravar_Balancete of the base module, with no cast to this year's
    // class, while its tables come from BALANCETE_2024_.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("BALANCETE CONTÁBIL"),
        .versaoLayout = QStringLiteral("Versão 10.0"),
        .itens = {
            QStringLiteral("5.01 IDE - Identificação da Remessa"),
            QStringLiteral("5.02 FUNDOS – Cadastro dos Fundos Municipais"),
            QStringLiteral("5.03 BALANCETE – Balancete Contábil"),
            QStringLiteral("5.04 CONSID – Considerações"),
        },
        .pacote = {.pasta = QStringLiteral("BALANCETE/"),
                   .nome = QStringLiteral("BALANCETE_{municipio}_{orgao}_{mes}_{ano}")},
        .mesAtivo = true,
        .mes13 = true,
        .controles = {QStringLiteral("chkAtualizaSaldo")},
    },
        {
            Escritor_Ano("IDE", Proprio<&TdmGERA2024::GeraBALANCETE_IDE>),
            Escritor_Ano("FUNDOS", Escritores::GeraBALANCETE_FUNDOS, "5.02\tFUNDOS – Cadastro dos Fundos Municipais"),
            Escritor_Ano("BALANCETE", [](TModuloGerador& dm) { dm.Gravar_Balancete(); }, BALANCETE_2024_::Tabelas),
            Escritor_Ano("CONSID", Escritores::GeraBALANCETE_CONSID),
        }));
    // The package name is the only one with {tipoDCASP}, and it has no {mes}, in line with a type
    // whose month may be left unchosen. The six statements are methods of this year's module with
    // their own tables and without a rules function. IDE is the shared one, passed with neither.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("DEMONSTRAÇÕES CONTÁBEIS"),
        .versaoLayout = QStringLiteral("Versão 9.0"),
        .itens = {
            QStringLiteral("5.01 IDE - Identificação da Remessa"),
            QStringLiteral("5.02 BO – Balanço Orçamentário"),
            QStringLiteral("5.03 BF – Balanço Financeiro"),
            QStringLiteral("5.04 BP - Balanço Patrimonial"),
            QStringLiteral("5.05 DVP - Demonstração das Variações Patrimoniais"),
            QStringLiteral("5.06 DFC - Demonstração dos Fluxos de Caixa"),
            QStringLiteral("5.07 RPSD - Restos a Pagar de Exercícios Anteriores sem Disponibilidade não Computados no "
                           "Ensino e Saúde"),
        },
        .pacote = {.pasta = QStringLiteral("DEMO_CONTABEIS/"),
                   .nome = QStringLiteral("DCASP_{tipoDCASP}_{municipio}_{orgao}_{ano}")},
        .lrfAtivo = true,
        .controles = {QStringLiteral("ckbGerarConsolidado")},
    },
        {
            Escritor_Ano("IDE", EscritorDemonstracoes::IDE),
            Escritor_Ano("BO", Proprio<&TdmGERA2024::GeraDCASP_BO>, BO_2024_::Tabelas),
            Escritor_Ano("BF", Proprio<&TdmGERA2024::GeraDCASP_BF>, BF_2024_::Tabelas),
            Escritor_Ano("BP", Proprio<&TdmGERA2024::GeraDCASP_BP>, BP_2024_::Tabelas),
            Escritor_Ano("DVP", Proprio<&TdmGERA2024::GeraDCASP_DVP>, DVP_2024_::Tabelas),
            Escritor_Ano("DFC", Proprio<&TdmGERA2024::GeraDCASP_DFC>, DFC_2024_::Tabelas),
            Escritor_Ano("RPSD", Proprio<&TdmGERA2024::GeraDCASP_RPSD>, RPSD_2024_::Tabelas),
        }));
    // This type and the works type below have a second package for documents, with its own folder
    // and name. The prefixes EDITAL_ and EDITAL_TERMO_ tell the two apart, since the rest of the
    // name is the same in both. The four package fields stand in the order of their declaration,
    // which designated initializers require.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("EDITAL"),
        .versaoLayout = QStringLiteral("Versão 5.0"),
        .itens = {
            QStringLiteral("5.01 IDE - Identificação da Remessa"),
            QStringLiteral("5.02 RALIC - Resumo da Abertura da Licitação"),
            QStringLiteral("5.03 REDISPI - Resumo da Dispensa ou Inexigibilidade"),
        },
        .pacote = {.pasta = QStringLiteral("EDITAL/"),
                   .pastaDocumentos = QStringLiteral("DOCUMENTOS_EDITAL/"),
                   .nome = QStringLiteral("EDITAL_{municipio}_{orgao}_{mes}_{ano}"),
                   .nomeDocumentos = QStringLiteral("EDITAL_TERMO_{municipio}_{orgao}_{mes}_{ano}")},
        .mesAtivo = true,
        .controles = {QStringLiteral("pnlSequencia"), QStringLiteral("chkApenasObras")},
    },
        {
            Escritor_Ano("IDE", Proprio<&TdmGERA2024::GeraEDITAL_IDE>),
            Escritor_Ano("RALIC", Proprio<&TdmGERA2024::GeraEDITAL_RALIC>),
            Escritor_Ano("REDISPI", Proprio<&TdmGERA2024::GeraEDITAL_REDISPI>),
        }));
    // Takes a month and no extra control. Its documents go to a FOTO_MEDICAO_ package beside the
    // OBRA_ one. LICOBRAS is the one shared writer here; the others are methods of this year's
    // module, so a change to LICOBRAS can reach other years as well.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("EXEC. DE OBRAS E SERV. DE ENGENHARIA"),
        .versaoLayout = QStringLiteral("Versão 5.0"),
        .itens = {
            QStringLiteral("5.01 IDE - Identificação da Remessa"),
            QStringLiteral("5.02 PESSOA - Pessoas Físicas"),
            QStringLiteral("5.03 LICOBRAS - Licitação de Obras e Serviços de Engenharia"),
            QStringLiteral("5.04 EXEOBRAS - Execução dos Contratos de Obras e Serviços de Engenharia"),
            QStringLiteral("5.05 CADOBRAS - Cadastro do Detalhamento de Obras e Serviços de Engenharia"),
        },
        .pacote = {.pasta = QStringLiteral("OBRA/"),
                   .pastaDocumentos = QStringLiteral("DOCUMENTOS_OBRA/"),
                   .nome = QStringLiteral("OBRA_{municipio}_{orgao}_{mes}_{ano}"),
                   .nomeDocumentos = QStringLiteral("FOTO_MEDICAO_{municipio}_{orgao}_{mes}_{ano}")},
        .mesAtivo = true,
    },
        {
            Escritor_Ano("IDE", Proprio<&TdmGERA2024::GeraOBRA_IDE>),
            Escritor_Ano("PESSOA", Proprio<&TdmGERA2024::GeraOBRA_PESSOA>, "5.02 PESSOA - Pessoas Físicas/Jurídicas"),
            Escritor_Ano("LICOBRAS", Escritores::GeraOBRA_LICOBRAS),
            Escritor_Ano("EXEOBRAS", Proprio<&TdmGERA2024::GeraOBRA_EXEOBRAS>, EXEOBRAS_2024_::Tabelas),
            Escritor_Ano("CADOBRAS", Proprio<&TdmGERA2024::GeraOBRA_CADOBRAS>, CADOBRAS_2024_::Tabelas, CADOBRAS_2024_::Regras),
        }));
    // Every other type (7 and 10 included) is "08", and none is logged.
    p.tipoOrgao.codigos = {{1, QStringLiteral("02")}, {2, QStringLiteral("01")}, {3, QStringLiteral("02")},
                           {4, QStringLiteral("04")}, {5, QStringLiteral("03")}, {6, QStringLiteral("04")},
                           {8, QStringLiteral("05")}, {9, QStringLiteral("09")}};
    // Used for a type absent from the map above. The codes are text because of their leading zero,
    // and they aren't the type's number padded: type 1 gives "02" and type 2 gives "01". They
    // can't be turned back into a type either, since 1 and 3 share "02", and 4 and 6 share "04".
    p.tipoOrgao.outro = QStringLiteral("08");
    // The list and the message hold the same fourteen codes in the same order, but the message is
    // typed by hand. A source added to the list has to be added to the text too, or the user is
    // told of an incomplete set.
    p.fontesConvenio = {{QStringLiteral("1570000"), QStringLiteral("1631000"), QStringLiteral("1700000"),
                         QStringLiteral("1665000"), QStringLiteral("1700007"), QStringLiteral("1571000"),
                         QStringLiteral("1572000"), QStringLiteral("1575000"), QStringLiteral("1632000"),
                         QStringLiteral("1633000"), QStringLiteral("1636000"), QStringLiteral("1701000"),
                         QStringLiteral("1702000"), QStringLiteral("1703000")},
                        QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 1570000, 1631000, 1700000, 1665000, "
                                       "1700007, 1571000, 1572000, 1575000, 1632000, 1633000, 1636000, 1701000, "
                                       "1702000, 1703000")};
    // The message writes the codes with dots, as in 1.574.000, and the list without, as in
    // 1574000. The list needs the undotted form used by the other seven-digit sources.
    p.fontesOperacaoCredito = {{QStringLiteral("1574000"), QStringLiteral("1634000"), QStringLiteral("1754000"),
                                QStringLiteral("1754000")},
                               QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 1.574.000, 1.634.000, 1.754.000, "
                                              "1.754.000")};
    // Up to 2022's exercise, the credit operations' sources of the court's
    // three characters.
    p.fontesOperacaoCreditoTresDigitos = {{QStringLiteral("174"), QStringLiteral("179"), QStringLiteral("190"),
                                           QStringLiteral("191")},
                                          QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 174, 179, 190, 191")};
    // The court's CO codes per funding source, tried in order; a code is
    // found anywhere in a list's text. No row accepting: "3110" for the
    // group 706000, "3210" for 710000, "0000" for the rest.
    p.coFonte.contemNoTexto = true;
    // Each row pairs funding sources with the CO codes they accept. Source 540000 with CO 1070
    // passes on the third row. The same source with 1001 is accepted by none and ends as "0000".
    // Source 710000 keeps 3220, but with 0000 it ends as "3210". The commas matter to a search by
    // text: they stop a whole code from matching across two neighbours. No source stands in two
    // rows, so a source added to a second row would widen what it accepts.
    p.coFonte.regras = {
        {QStringLiteral("500000,502000"), QStringLiteral("0000,1001,1002,1111,1121,2111,2121")},
        {QStringLiteral("501000,802000"), QStringLiteral("0000,1111,1121,2111,2121")},
        {QStringLiteral("540000,541000,542000"), QStringLiteral("0000,1070")},
        {QStringLiteral("543000,550000,572000,573000,574000,575000,599000,599003,604000,622000,633000,634000,"
                        "635000,636000,659000,659002"),
         QStringLiteral("0000")},
        {QStringLiteral("662000,669000,702000,703000,704000,705000,707000,708000,709000,710010,711000,712000,"
                        "714000,715000,716000,717000,718000"),
         QStringLiteral("0000")},
        {QStringLiteral("719000,749000,749012,750000,751000,752000,753000,754000,755000,756000,758000,759005,"
                        "759000,761000,799000,799006,862000"),
         QStringLiteral("0000")},
        {QStringLiteral("869000,898000,899000,899004,899006"), QStringLiteral("0000")},
        {QStringLiteral("551000,552000,553000,569000,570000,600000,601000,602000,603000,631000,660000,700000,"
                        "700007,700014,749014,759014"),
         QStringLiteral("0000,3110,3120,7000")},
        {QStringLiteral("571000,576000,576001,621000,632000,661000,701000,701015,749015,759015"),
         QStringLiteral("0000,3210,3220,7001")},
        {QStringLiteral("665000"), QStringLiteral("0000,3110,3120,3210,3220,7000,7001")},
        {QStringLiteral("706000"), QStringLiteral("3110")},
        {QStringLiteral("710000"), QStringLiteral("3210,3220")},
        {QStringLiteral("800000"), QStringLiteral("0000,1111,1121")},
        {QStringLiteral("801000"), QStringLiteral("0000,2111,2121")},
    };
    // Each fallback is the first code of its source's own row above, so a replaced code would
    // itself be accepted. Keep that true when a row changes. The "0000" for the other sources
    // isn't listed here.
    p.coFonte.semRegra = {{QStringLiteral("706000"), QStringLiteral("3110")},
                          {QStringLiteral("710000"), QStringLiteral("3210")}};
    // The six CO codes a revenue's funding source keeps in REC and ARC.
    p.cosReceita = {QStringLiteral("3110"), QStringLiteral("3120"), QStringLiteral("3210"),
                    QStringLiteral("3220"), QStringLiteral("7000"), QStringLiteral("7001")};
    // Nothing in the profile points back into the local p: the lambdas capture nothing, and
    // balanceteTipo29 points to an object outside it. The returned object therefore stays whole
    // after p and the reference v are gone.
    return p;
}
} // namespace Perfil2024_

// Returns a reference to one shared object, so callers can keep it without copying the long
// tables. It is constant because a change made for one window would show in all the others.
const TPerfilAno& Perfil2024()
{
    // A local static is built on the first call, once even when threads race for it. If cria()
    // throws, nothing is kept and the next call tries again.
    static const TPerfilAno perfil = Perfil2024_::cria();
    return perfil;
}

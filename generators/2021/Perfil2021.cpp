// The 2021 layout year as data. Unlike 2022: the log's file filter of 500
// slots and never muted by Para, 46 monthly files (no CONCIBANC, no DIPR)
// numbered 4.xx as the trial balance's, the notices' and the works', the
// movement lock on every CADCLI row, the log page's status filter with its
// empty item and never passed to the printout, the month checked by its
// text only, the layout labels of 2021.
#include "generators/2021/Perfil2021.h"

#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/common/arquivos/AM/EXT/EXTPorSequencia.h"
#include "generators/common/arquivos/AM/CONV/CONV.h"
#include "generators/common/arquivos/AM/IDERP/IDERP.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"
#include "generators/common/arquivos/AM/ALQ/ALQ.h"
#include "generators/common/arquivos/AM/AEX/AEXPorSequencia.h"
#include "generators/common/arquivos/AM/AOP/AOPPorSequencia.h"
#include "generators/common/arquivos/AM/OBELAC/OBELAC.h"
#include "generators/common/arquivos/AM/AOB/AOB.h"
#include "generators/common/arquivos/AM/ITEM/ITEM.h"
#include "generators/common/arquivos/AM/JULGLIC/JULGLIC.h"
#include "generators/common/arquivos/AM/DISPENSA/DISPENSA.h"
#include "generators/common/arquivos/AM/REGLIC/REGLIC.h"
#include "generators/common/arquivos/AM/RESPLIC/RESPLIC.h"
#include "generators/common/perfil/TipoGeracao.h"
#include "generators/common/arquivos/AM/IDE/IDE.h"
#include "generators/common/arquivos/AM/PAREC/PARECFonteTresDigitos.h"
#include "generators/common/arquivos/AM/PESSOA/PESSOA.h"
#include "generators/common/arquivos/AM/CUTE/CUTE.h"
#include "generators/common/arquivos/AM/CAIXA/CaixaFontesNaOrdem.h"
#include "generators/common/arquivos/AM/CONSOR/ConsorciosComPrestacao.h"
#include "generators/common/arquivos/AM/ORGAO/OrgaoQuatroTipos.h"
#include "generators/common/arquivos/AM/IDERP/IDERPFonteTres.h"
#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"
#include "generators/common/arquivos/AM/DDC/DividaComLeis.h"
#include "generators/common/arquivos/AM/CONSID/CONSID.h"
#include "generators/common/arquivos/AM/CRONEM/CRONEM.h"
#include "generators/common/arquivos/AM/METAREAL/METAREAL.h"
#include "generators/common/arquivos/AM/PARPPS/PARPPS.h"
#include "generators/common/arquivos/AM/TCE/TCE.h"
#include "generators/common/arquivos/OBRA/CADOBRAS/CadastroObrasSituacaoDaObra.h"
#include "generators/common/arquivos/OBRA/EXEOBRAS/ExecucaoObras.h"
#include "generators/common/arquivos/OBRA/IDE/IDE.h"
#include "generators/common/arquivos/OBRA/LICOBRAS/LICOBRAS.h"
#include "generators/common/arquivos/OBRA/PESSOA/PESSOA.h"
#include "generators/common/arquivos/AIP/CONSID/CONSID.h"
#include "generators/common/arquivos/AIP/IDE/IDE.h"
#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"
#include "generators/common/arquivos/AIP/INCUTE/INCUTE.h"
#include "generators/common/arquivos/IP/AMP/AMP.h"
#include "generators/common/arquivos/IP/CONSID/CONSID.h"
#include "generators/common/arquivos/IP/DSP/DSPFonteTres.h"
#include "generators/common/arquivos/IP/IDE/IDE.h"
#include "generators/common/arquivos/IP/LDO/LDOAlteracaoUnica.h"
#include "generators/common/arquivos/IP/LPP/LPP.h"
#include "generators/common/arquivos/IP/MTBIARREC/MTBIARREC.h"
#include "generators/common/arquivos/IP/ORGAO/ORGAO.h"
#include "generators/common/arquivos/IP/PRO/PRO.h"
#include "generators/common/arquivos/IP/REC/RECDeducoesPorTipo.h"
#include "generators/common/arquivos/BALANCETE/CONSID/CONSID.h"
#include "generators/common/arquivos/BALANCETE/FUNDOS/FundosEntidadeZero.h"
#include "generators/common/arquivos/BALANCETE/IDE/IDE.h"
#include "generators/common/arquivos/DCASP/BF/BFSemConferencia.h"
#include "generators/common/arquivos/DCASP/BO/BOTodasFases.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"
#include "generators/common/arquivos/DCASP/RPSD/RPSDFonteTresDigitos.h"
#include "generators/common/arquivos/EDITAL/IDE/IDE.h"
#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"
#include "generators/common/arquivos/AM/OPS/OPSPorSequencia.h"
#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidosContrapartidaPropria.h"
#include "generators/common/arquivos/AM/CONV/ConveniosFontePropria.h"

namespace DDC_2021_ {
// The module the advice on a missing body code names.
QString Modulo() { return QStringLiteral("GAVRO-MG"); }
} // namespace DDC_2021_

namespace DCLRF_2021_ {
// Built afresh at each call and returned by value. The DCLRF writer and Regras() both take their
// settings from here, so a change in this one place reaches the file written and the rules
// described together.
DadosLRF::TAno Ano()
{
    // Designated initializers must follow the order in which TAno declares its fields. A field of
    // TAno not named here keeps its default, so a new one reaches this year silently unless it is
    // added to this line.
    return {.modulo = QStringLiteral("GAVRO"), .tabelas = DadosLRF::Tabelas_Com_Passivos(), .avisaSemPublicacoes = false};
}
// Takes no argument, so it can be handed to Escritor_Ano as it stands, while DadosLRF::Regras
// needs the year's settings. The writer itself is wrapped in a lambda for the same reason.
std::vector<TRegraLida> Regras() { return DadosLRF::Regras(Ano()); }
} // namespace DCLRF_2021_

namespace CAIXA_2021_ {
// Empty braces take every default of the structure. The object is still named, because the CAIXA
// writer and the listing of its rules both read it: an exception for the year set here reaches
// both, while one set in a lambda would reach only one of them.
const Escritores::TRegrasCaixaNaOrdem kRegras{};
} // namespace CAIXA_2021_

namespace ITEM_2021_ {
// Read by the ITEM writer and by Regras_ITEM, so the rules described stay those the writer is
// given. The lambdas use it without a capture, which works because an object at namespace scope
// outlives them.
const Escritores::TRegrasITEM kRegras{.verificaCodigos = false};
} // namespace ITEM_2021_

namespace IP_IDE_2021_ {
// Shared by the IP type's IDE writer and by Regras_IP_IDE. It concerns the planning type only: the
// IDE of the other types comes from other functions that receive no such rules.
const Escritores::TRegrasIP_IDE kRegras{.tiposDuplicados = false};
} // namespace IP_IDE_2021_

namespace Perfil2021_ {

using T = TdmGera2021::TTipo;

// Fills one local profile from top to bottom and returns it: first the settings of the whole year,
// then the seven types in the order IP, AIP, AM, BALANCETE, DCASP, EDITAL, OBRA, then the table of
// entity types and the last exceptions. It touches neither the database nor the window; the
// writers are only stored here and work later, on the module they are given.
TPerfilAno cria()
{
    // Starts from the defaults of TPerfilAno, so whatever is not assigned below keeps them. Some
    // exceptions of the year rest on that, as the RPSD limits left unset near the end: a changed
    // default in the structure also changes 2021.
    TPerfilAno p;
    // The suite's Windows code page (CP1252), whatever the machine's locale;
    // no re-encoding at the file's close.
    p.codificacao = TCodificacaoSaida::AnsiSistema;
    // A file with errors is zipped like any other.
    p.esvaziarComErros = false;
    p.logChaveComLinha = true;
    p.logMaxArquivos = 500;
    p.logMudoPorPara = false;
    // A lone carriage return, not a line feed. Code that splits the log's details must look for
    // this same character; a search for "\n" finds nothing in them.
    p.logSeparadorDetalhe = QStringLiteral("\r");
    p.auditoriaDesligada = false;

    p.travas.movimento = TTravaMovimento::TodasAsLinhas;
    // The two locks have separate lists of types: the movement lock is for the monthly type alone
    // and the Diário lock, below, for the trial balance alone. As the lists share no type, no run
    // of 2021 is named in both.
    p.travas.tiposMovimento = {T::tAM};
    // The literals are joined by the compiler into one text of two sentences, parted by the "\r"
    // at the end of the first. The mark {data} leaves here unfilled; keep its spelling and its
    // braces when the wording changes.
    p.travas.textoMovimento = QStringLiteral(
        "As movimentações retroativas dos Módulos Contas e Compras até a data '{data}' serão bloqueadas.\r"
        "Esse bloqueio pode ser alterado em: Módulo Contas > Parâmetros > Sistema > Informações da Entidade.");
    p.travas.tiposDiario = {T::tBALANCETE};
    // Carries the same {data} mark as the movement lock's text, and here too the quotes around it
    // are part of the message.
    p.travas.textoDiario = QStringLiteral("Trava do Diário atualizada para '{data}!'");
    // The same character that parts the two sentences inside the movement text, so a text joined
    // with it cannot be split back into one piece per lock.
    p.travas.juntorTravas = QStringLiteral("\r");

    // A reference, not a copy: the assignments through v land in p. Without the ampersand they
    // would fill a local that is thrown away, and the profile would keep the default checks with
    // no error from the compiler.
    TValidacoesAno& v = p.validacoes;
    v.entidade = TExigeEntidade::Confirmar;
    // These are the two types set up with lrfAtivo below. The five in mesTexto are those with
    // mesAtivo, so each of the seven types stands in just one of the two lists. A type that
    // changes its period controls should be moved here as well.
    v.habitantes = {T::tIP, T::tDCASP};
    // The month by its text only: a month combo without a choice but with a
    // text is taken.
    v.mesTexto = {T::tAIP, T::tAM, T::tBALANCETE, T::tEDITAL, T::tOBRA};
    // The cash bulletin is looked at for the monthly type only; the flag on the next line goes
    // with this list and has no list of types of its own.
    v.boletimCaixa = {T::tAM};
    v.boletimCaixaAguarde = true;
    // The same single type as in travas.tiposDiario above. The check and the lock are separate
    // settings, so widening one to another type leaves the other as it is.
    v.lancamentosDiario = {T::tBALANCETE};
    v.responsaveisLicitacao = {T::tAM};
    // EDITAL is also the one type whose controls include pnlSequencia. The two go together: a type
    // listed here without that panel would have its sequence checked with no panel named for it in
    // the profile.
    v.sequenciaRemessa = {T::tEDITAL};

    // The trial balance: January lists the accounts with opening balances
    // only and an opening entry replaces the detail's opening booked before
    // it; no event-version check and no duodécimo check; the type-17 line
    // carries and asks for its source whatever its attribute; a zero final
    // balance by the account's first digit; the closing month's budget
    // movement by its net.
    p.balanceteJaneiroSomaAberturas = false;
    p.balanceteVerificaEventos = false;
    p.balanceteDuodecimoTipo24 = false;
    p.balanceteTipo17FonteSempre = true;
    p.balanceteTipo17PatrimonialSemFonte = false;
    // Keeps an address, not a copy. Tipo29() must therefore return a reference to an object that
    // lives as long as the profile, which stays until the program ends; the profile does not own
    // it and never deletes it.
    p.balanceteTipo29 = &BALANCETE_2021_::Tipo29();
    p.balanceteNaturezaPeloPlano = false;
    // Net means that one side is taken from the other: 300.00 of debits and 120.00 of credits in
    // the closing month count as a single movement of 180.00, not as two.
    p.balanceteEncerramentoLiquido = true;

    p.descricoesItensUnicas = true;
    // A certificate kind's mark counts in its own case only.
    p.certidoesMarcaComCaixa = true;
    // The dot is part of the value, and the package names below carry no extension. The capitals
    // matter where file names are case-sensitive: there "x.ZIP" and "x.zip" are two different
    // files.
    p.extensaoPacote = QStringLiteral(".ZIP");
    p.modoDesenvolvedor = false;
    p.desenvolvedorAmbienteTeste = false;

    using C = TChaveEscolha;
    // One list for the whole year, set on the profile and not on a type; what a single type shows
    // is named in its own controles instead. The alias C stays local to this function, beside T
    // for the types.
    p.escolhas = {C::MUNICIPIO,   C::CAMINHO,     C::ENTIDADE,    C::TIPODOC,         C::TIPOLRF,    C::CHLICITACAO,
                  C::TAMANHO_EMP, C::TAMANHO_LIQ, C::SEQ_REMESSA_MES, C::LINK_EDITAL, C::MES};
    // Ties each sector to the codes of its monthly files. The codes are plain text, compared by no
    // compiler, so they must be spelled as in the first argument of Escritor_Ano: a mistyped one
    // would match no writer. IDE, ORGAO, PESSOA and CONSID stand in no sector. The three sectors
    // here are the ones the monthly type lists in its caixas.
    p.setores = {
        {TCaixaSetor::Licitacao,
         {QStringLiteral("ITEM"), QStringLiteral("REGLIC"), QStringLiteral("ABERLIC"), QStringLiteral("RESPLIC"),
          QStringLiteral("HABLIC"), QStringLiteral("JULGLIC"), QStringLiteral("HOMOLIC"), QStringLiteral("PARELIC"),
          QStringLiteral("REGADESAO"), QStringLiteral("DISPENSA"), QStringLiteral("CONTRATOS")}},
        {TCaixaSetor::Contabilidade,
         {QStringLiteral("CONSOR"),   QStringLiteral("PAREC"),    QStringLiteral("REC"),    QStringLiteral("ARC"),
          QStringLiteral("LAO"),      QStringLiteral("AOC"),      QStringLiteral("CONV"),   QStringLiteral("CTB"),
          QStringLiteral("CAIXA"),    QStringLiteral("CUTE"),     QStringLiteral("EMP"),    QStringLiteral("ANL"),
          QStringLiteral("RSP"),      QStringLiteral("LQD"),      QStringLiteral("ALQ"),    QStringLiteral("EXT"),
          QStringLiteral("AEX"),      QStringLiteral("OPS"),      QStringLiteral("SUPDEF"), QStringLiteral("AOP"),
          QStringLiteral("OBELAC"),   QStringLiteral("AOB"),      QStringLiteral("NTF"),    QStringLiteral("DDC"),
          QStringLiteral("PARPPS"),   QStringLiteral("DCLRF"),    QStringLiteral("CRONEM"), QStringLiteral("METAREAL"),
          QStringLiteral("IDERP"),    QStringLiteral("CONGE"),    QStringLiteral("TCE")}},
        {TCaixaSetor::Frota, {QStringLiteral("CVC")}},
    };
    // "Erros", "Advertências", "Erros e Advertências" (chosen) and an empty
    // item; "Imprimir" prints the whole saved log.
    p.statusComItemVazio = true;
    p.imprimirComStatus = false;
    p.legendaRemover = QStringLiteral("Remover arquivos da pasta após zipar?");
    p.legendaFecharInicial = QStringLiteral("Fechar");
    p.orgaoResponsavel = TOrgaoResponsavel::OrgaoResplic;

    // Tipo_Geracao takes two parts: what is offered (name, layout version, items, package name)
    // and the writers. Here the 14 items and the 14 writers run in the same order. A writer is a
    // code and a function, followed where needed by its tables, its rules and a caption. The
    // captions given to IDE and CONSID differ from the items in their dashes only, so a text
    // search for one form misses the other.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("INSTRUMENTOS DE PLANEJAMENTO"),
        .versaoLayout = QStringLiteral("Versão 10.0"),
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
        .pacote = {.pasta = QStringLiteral("INSTR_PLAN/"),
                   .nome = QStringLiteral("IP_{municipio}_{ano}"),
                   .nomeTeste = QStringLiteral("IP_{municipioTeste}_{ano}")},
        .lrfAtivo = true,
    },
        {
            // No test of an entity type held twice.
            Escritor_Ano("IDE",
                [](TModuloGerador& dm) { Escritores::GeraIP_IDE(dm, IP_IDE_2021_::kRegras); }, nullptr,
                [] { return Escritores::Regras_IP_IDE(IP_IDE_2021_::kRegras); }, "4.01 - IDE - Identificação da Remessa"),
            // Every body under its own type, as the later years.
            Escritor_Ano("ORGAO", Escritores::GeraIP_ORGAO),
            Escritor_Ano("LPP", Escritores::GeraIP_LPP),
            Escritor_Ano("LOA", IP_LOA_2021_::GeraIP_LOA),
            Escritor_Ano("LDO", Escritores::GeraIP_LDO_Alteracao_Unica),
            Escritor_Ano("UOC", Escritores::GeraIP_UOC_Sempre_Dois, Escritores::Tabelas_UOC_Sempre_Dois),
            Escritor_Ano("PRO", Escritores::GeraIP_PRO),
            Escritor_Ano("AMP", Escritores::GeraIP_AMP),
            // Renumbered in every run, as 2022, the log alone's too.
            Escritor_Ano("DSP", Escritores::GeraIP_DSP_Fonte_Tres, Escritores::Tabelas_DSP_Fonte_Tres),
            Escritor_Ano("REC", Escritores::GeraIP_REC_Deducoes_Por_Tipo),
            Escritor_Ano("MTFIS", IP_MTFIS_2021_::GeraIP_MTFIS),
            Escritor_Ano("RFIS", IP_RFIS_2021_::GeraIP_RFIS),
            Escritor_Ano("MTBIARREC", Escritores::GeraIP_MTBIARREC),
            Escritor_Ano("CONSID", Escritores::GeraIP_CONSID, "4.14 CONSID - Considerações"),
        }));
    // Six items and six writers, in the same order. The month is active, yet the package name
    // holds only the municipality and the year: January and February of one year give the same
    // name. The marks in braces stay unfilled here, and nomeTeste differs from nome by using
    // {municipioTeste} alone.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("INCLUSÃO DE PROGRAMAS"),
        .versaoLayout = QStringLiteral("Versão 10.0"),
        .itens = {
            QStringLiteral("4.01 IDE - Identificação da Remessa"),
            QStringLiteral("4.02 INCPRO - Inclusão de Programas"),
            QStringLiteral("4.03 INCAMP - Inclusão de Ações e Metas"),
            QStringLiteral("4.04 IUOC - Inclusão de Unidades Orçamentárias"),
            QStringLiteral("4.05 INCUTE - Inclusão de Conta Única do Tesouro Municipal"),
            QStringLiteral("4.06 CONSID - Considerações"),
        },
        .pacote = {.pasta = QStringLiteral("INCL_PROG/"),
                   .nome = QStringLiteral("AIP_{municipio}_{ano}"),
                   .nomeTeste = QStringLiteral("AIP_{municipioTeste}_{ano}")},
        .mesAtivo = true,
    },
        {
            Escritor_Ano("IDE", Escritores::GeraAIP_IDE),
            Escritor_Ano("INCPRO", INCPRO_2021_::GeraAIP_INCPRO),
            Escritor_Ano("INCAMP", Escritores::GeraAIP_INCAMP, Escritores::Tabelas_INCAMP),
            Escritor_Ano("IUOC", Escritores::GeraAIP_IUOC_Sempre_Dois, Escritores::Tabelas_IUOC_Sempre_Dois),
            Escritor_Ano("INCUTE", Escritores::GeraAIP_INCUTE, "4.05 INCUTE – Inclusão de Conta Única do Tesouro Municipal"),
            Escritor_Ano("CONSID", Escritores::GeraAIP_CONSID),
        }));
    // The persons and items files come last, as they send what the others cited.
    p.tipos.push_back(Tipo_Geracao(
        {
            .nome = QStringLiteral("ACOMPANHAMENTO MENSAL"),
            .versaoLayout = QStringLiteral("Versão 10.1"),
            .itens = {
                QStringLiteral("4.01 IDE - Identificação da Remessa"),
                QStringLiteral("4.02 PESSOA – Pessoas Físicas e Jurídicas"),
                QStringLiteral("4.03 ORGAO - Órgão"),
                QStringLiteral("4.04 CONSOR – Consórcios"),
                QStringLiteral("4.05 PAREC - Previsão Atualizada da Receita"),
                QStringLiteral("4.06 REC - Detalhamento das Receitas do Mês"),
                QStringLiteral("4.07 ARC - Detalhamento das Correções de Receitas"),
                QStringLiteral("4.08 LAO - Lei de Alteração Orçamentária"),
                QStringLiteral("4.09 AOC - Alterações Orçamentárias"),
                QStringLiteral("4.10 ITEM – Itens das Licitações, Adesões, Dispensas, Inexigibilidades, Contratos e "
                               "Notas Fiscais"),
                QStringLiteral("4.11 REGLIC - Legislação Municipal para Licitação"),
                QStringLiteral("4.12 ABERLIC - Abertura da Licitação"),
                QStringLiteral("4.13 RESPLIC - Responsáveis pela Licitação"),
                QStringLiteral("4.14 HABLIC - Habilitação da Licitação"),
                QStringLiteral("4.15 JULGLIC - Julgamento da Licitação"),
                QStringLiteral("4.16 HOMOLIC - Homologação da Licitação"),
                QStringLiteral("4.17 PARELIC - Parecer da Licitação"),
                QStringLiteral("4.18 REGADESAO - Adesão a Registro de Preços"),
                QStringLiteral("4.19 DISPENSA - Dispensa ou Inexigibilidade"),
                QStringLiteral("4.20 CONTRATOS - Contratos"),
                QStringLiteral("4.21 CONV – Convênios e Contratos de Repasse"),
                QStringLiteral("4.22 CTB - Contas Bancárias"),
                QStringLiteral("4.23 CAIXA - Caixa"),
                QStringLiteral("4.24 CUTE - Conta Única do Tesouro Municipal"),
                QStringLiteral("4.25 EMP - Detalhamento dos Empenhos do Mês"),
                QStringLiteral("4.26 ANL - Empenhos Anulados no mês"),
                QStringLiteral("4.27 RSP - Restos a Pagar de Exercícios Anteriores"),
                QStringLiteral("4.28 LQD - Detalhamento da liquidação da despesa"),
                QStringLiteral("4.29 ALQ - Detalhamento da Anulação da liquidação da despesa"),
                QStringLiteral("4.30 EXT – Receitas e Despesas Extra Orçamentárias (exceto Restos a Pagar) e "
                               "Transferências Financeiras"),
                QStringLiteral("4.31 AEX - Anulação das Extra Orçamentárias (exceto Restos a Pagar) e "
                               "Transferências Financeiras"),
                QStringLiteral("4.32 OPS - Pagamentos das Despesas (exceto Extra Orçamentária)"),
                QStringLiteral("4.33 AOP - Anulações das Ordens de Pagamento (exceto Extra Orçamentária)"),
                QStringLiteral("4.34 OBELAC - Outras Baixas de Empenhos por Lançamento Contábil"),
                QStringLiteral("4.35 AOB - Anulações de Outras Baixas de Empenhos por Lançamento Contábil"),
                QStringLiteral("4.36 NTF - Notas Fiscais"),
                QStringLiteral("4.37 CVC - Cadastro de Veículos ou Equipamentos"),
                QStringLiteral("4.38 DDC - Dívida Consolidada"),
                QStringLiteral("4.39 PARPPS - Projeção Atuarial do RPPS"),
                QStringLiteral("4.40 DCLRF - Dados Complementares à LRF"),
                QStringLiteral("4.41 CRONEM – Cronograma de Execução Mensal de Desembolso"),
                QStringLiteral("4.42 METAREAL – Metas Físicas Realizadas"),
                QStringLiteral("4.43 IDERP - Inscrição de Despesas do Exercício em Restos a Pagar"),
                QStringLiteral("4.44 CONGE - Convênios e Instrumentos Congêneres"),
                QStringLiteral("4.45 TCE - Tomadas de Contas Especiais"),
                QStringLiteral("4.46 CONSID – Considerações"),
            },
            .pacote = {.pasta = QStringLiteral("ACOMP_MENS/"),
                       .nome = QStringLiteral("AM_{municipio}_{orgao}_{mes}_{ano}"),
                       .nomeTeste = QStringLiteral("AM_{municipioTeste}_{orgaoTeste}_{mes}_{ano}")},
            .mesAtivo = true,
            .caixas = {TCaixaSetor::Licitacao, TCaixaSetor::Contabilidade, TCaixaSetor::Frota},
        },
        {
            Escritor_Ano("IDE", Escritores::GeraAM_IDE_CNPJ_Prefeitura),
            // Four types of responsible person; no tesoureiro is sent.
            Escritor_Ano("ORGAO",
                         [](TModuloGerador& dm) {
                             // The same object is passed twice, first as the common module and
                             // then as the module of 2021, because the shared writer wants both.
                             // The cast is to a reference, so a module of another class raises
                             // std::bad_cast instead of giving a null pointer.
                             Escritores::GeraAM_ORGAO_Quatro_Tipos(dm, dynamic_cast<TdmGera2021&>(dm));
                         }, Escritores::Tabelas_AM_ORGAO_Quatro_Tipos),
            Escritor_Ano("CONSOR", Escritores::GeraAM_CONSOR_Com_Prestacao, Escritores::Tabelas_AM_CONSOR_Tres_Digitos),
            Escritor_Ano("PAREC", Escritores::GeraAM_PAREC_Fonte_Tres_Digitos,
                         Escritores::Tabelas_AM_PAREC_Fonte_Tres_Digitos),
            Escritor_Ano("REC", Proprio<&TdmGera2021::GeraAM_REC>, REC_2021_::Tabelas),
            Escritor_Ano("ARC", Proprio<&TdmGera2021::GeraAM_ARC>, ARC_2021_::Tabelas),
            Escritor_Ano("LAO", LAO_2021_::GeraAM_LAO),
            Escritor_Ano("AOC", AOC_2021_::GeraAM_AOC, AOC_2021_::Tabelas, AOC_2021_::Regras),
            // The procurement files.
            Escritor_Ano("REGLIC", Escritores::GeraAM_REGLIC),
            Escritor_Ano("ABERLIC", Proprio<&TdmGera2021::GeraAM_ABERLIC>, ABERLIC_2021_::Tabelas),
            // The processes rectified in the month are not brought by their
            // rectification.
            Escritor_Ano("RESPLIC",
                [](TModuloGerador& dm) {
                    // The writer takes three arguments and Escritor_Ano hands over only the
                    // module, so the lambda fixes the other two: the query that picks the
                    // processes, and the year's tables. The description comes from the same
                    // namespace, RESPLIC_2021_, so a change of layout belongs there and not here.
                    Escritores::GeraAM_RESPLIC(dm, TModuloEdital::SQL_Licitacoes_Homologadas_Ou_Enviadas(),
                                               RESPLIC_2021_::Tabelas_Do_Ano());
                }, RESPLIC_2021_::Tabelas),
            Escritor_Ano("HABLIC", HABLIC_2021_::GeraAM_HABLIC, HABLIC_2021_::Tabelas),
            Escritor_Ano("JULGLIC",
                         [](TModuloGerador& dm) { Escritores::GeraAM_JULGLIC(dm, JULGLIC_2021_::Tabelas_Do_Ano()); },
                         JULGLIC_2021_::Tabelas),
            Escritor_Ano("HOMOLIC", Proprio<&TdmGera2021::GeraAM_HOMOLIC>, HOMOLIC_2021_::Tabelas),
            Escritor_Ano("PARELIC", Proprio<&TdmGera2021::GeraAM_PARELIC>, PARELIC_2021_::Tabelas),
            Escritor_Ano("REGADESAO", Proprio<&TdmGera2021::GeraAM_REGADESAO>, REGADESAO_2021_::Tabelas, REGADESAO_2021_::Regras),
            Escritor_Ano("DISPENSA",
                         [](TModuloGerador& dm) { Escritores::GeraAM_DISPENSA(dm, DISPENSA_2021_::Tabelas_Do_Ano()); },
                         DISPENSA_2021_::Tabelas, [] { return Escritores::Regras_AM_DISPENSA(DISPENSA_2021_::Tabelas_Do_Ano()); }),
            Escritor_Ano("CONTRATOS", CONTRATOS_2021_::GeraAM_CONTRATOS, CONTRATOS_2021_::Tabelas),
            Escritor_Ano("CONV", Proprio<&TdmGera2021::GeraAM_CONV>, Escritores::Tabelas_CONV_Fonte_Propria,
                         [] { return Escritores::Regras_CONV(); }),
            Escritor_Ano("CTB", Proprio<&TdmGera2021::GeraAM_CTB>),
            Escritor_Ano("CAIXA",
                [](TModuloGerador& dm) { Escritores::GeraAM_CAIXA_Fontes_Na_Ordem(dm, CAIXA_2021_::kRegras); },
                Escritores::Tabelas_AM_CAIXA_Fontes_Na_Ordem,
                [] { return Escritores::Regras_CAIXA_Fontes_Na_Ordem(CAIXA_2021_::kRegras); }),
            Escritor_Ano("CUTE", Escritores::GeraAM_CUTE),
            // Commitments, their annulments, payables of earlier exercises, liquidations.
            Escritor_Ano("EMP", Proprio<&TdmGera2021::GeraAM_EMP>, EMP_2021_::Tabelas, EMP_2021_::Regras),
            Escritor_Ano("ANL",
                         [](TModuloGerador& dm) {
                             // The source variant of record 11 is named twice, here for writing
                             // and in the next lambda for describing. Change both or neither: with
                             // only one changed, the description would tell of a record that the
                             // writer does not send.
                             Escritores::GeraAM_ANL_Fontes(dm, Escritores::Registro11_ANL_Fonte3());
                         }, [] { return Escritores::Tabelas_ANL(Escritores::Registro11_ANL_Fonte3()); }),
            Escritor_Ano("RSP", Proprio<&TdmGera2021::GeraAM_RSP>, RSP_2021_::Tabelas),
            Escritor_Ano("LQD", Proprio<&TdmGera2021::GeraAM_LQD>,
                         [] {
                             // The three records are told apart by their position: the
                             // liquidation's detail, the annulment's detail, then the
                             // liquidation's header. LQD and ALQ are described as a pair, so the
                             // ALQ entry repeats this call word for word and the two must be
                             // changed together.
                             return Escritores::Tabelas_Liquidacao(Escritores::Registro11_LQD_Chave(),
                                                                   Escritores::Registro11_ALQ_Fonte3(),
                                                                   Escritores::Registro10_LQD_Chave());
                         },
                         LQD_2021_::Regras),
            Escritor_Ano("ALQ",
                         [](TModuloGerador& dm) {
                             // Two choices are fixed here: the record 11 with its source, and
                             // kDevolucaoPelaLiquidacao. The latter is also handed to Regras_ALQ
                             // below, so that the rules described follow the same choice as the
                             // writing.
                             Escritores::GeraAM_ALQ_Fontes(dm, Escritores::Registro11_ALQ_Fonte3(),
                                                           Escritores::kDevolucaoPelaLiquidacao);
                         },
                         [] {
                             // The same three records in the same order as under LQD, although the
                             // ALQ writer above is given only its own record 11. Leaving out the
                             // liquidation's two would make this description differ from the one
                             // under LQD.
                             return Escritores::Tabelas_Liquidacao(Escritores::Registro11_LQD_Chave(),
                                                                   Escritores::Registro11_ALQ_Fonte3(),
                                                                   Escritores::Registro10_LQD_Chave());
                         },
                         [] { return Escritores::Regras_ALQ(Escritores::kDevolucaoPelaLiquidacao); }),
            // Extra-budget items and payments.
            Escritor_Ano("EXT", Proprio<&TdmGera2021::GeraAM_EXT>, nullptr, EXTPorSequencia::Regras_Comuns),
            Escritor_Ano("AEX", AEXPorSequencia::Gerar),
            Escritor_Ano("OPS", Proprio<&TdmGera2021::GeraAM_OPS>, [] { return OPSPorSequencia::Tabelas(); }),
            Escritor_Ano("AOP", AOPPorSequencia::Gerar, [] { return AOPPorSequencia::Tabelas(); }),
            // Other write-offs of commitments and their annulments: always empty.
            Escritor_Ano("OBELAC", Escritores::GeraAM_OBELAC),
            Escritor_Ano("AOB", Escritores::GeraAM_AOB),
            Escritor_Ano("NTF", Proprio<&TdmGera2021::GeraAM_NTF>, NTF_2021_::Tabelas, NTF_2021_::Regras),
            Escritor_Ano("CVC", Proprio<&TdmGera2021::GeraAM_CVC>, CVC_2021_::Tabelas, CVC_2021_::Regras),
            // The consolidated debt.
            Escritor_Ano("DDC",
                [](TModuloGerador& dm) {
                    // The module goes in twice, as for ORGAO: once under its common type and once
                    // cast to the year's class, with std::bad_cast if it is of another one. The
                    // name from Modulo() also goes to Regras_DDC_Com_Leis, so the text written and
                    // the text described agree.
                    Escritores::GeraAM_DDC_Com_Leis(dm, dynamic_cast<TdmGera2021&>(dm), DDC_2021_::Modulo());
                },
                nullptr, [] { return Escritores::Regras_DDC_Com_Leis(DDC_2021_::Modulo()); }),
            // The pension fund's projection.
            Escritor_Ano("PARPPS", Escritores::GeraAM_PARPPS,
                         [] { return Escritores::Tabelas_AM_PARPPS(Escritores::Registro20_PARPPS_Com_Saldo_Vazio()); }),
            // The complementary LRF data.
            Escritor_Ano("DCLRF", [](TModuloGerador& dm) { DadosLRF::Gerar(dm, DCLRF_2021_::Ano()); },
                         DCLRF_2021_::Tabelas, DCLRF_2021_::Regras),
            // The disbursement schedule and, in December, the goals achieved.
            Escritor_Ano("CRONEM", Escritores::GeraAM_CRONEM, "4.41\tCRONEM – Cronograma de Execução Mensal de Desembolso"),
            Escritor_Ano("METAREAL", Escritores::GeraAM_METAREAL, "4.42\tMETAREAL – Metas Físicas Realizadas"),
            // The payables inscribed at the year's end.
            Escritor_Ano("IDERP", Escritores::GeraAM_IDERP_Fonte_Tres, nullptr,
                         [] { return Escritores::Regras_IDERP(); }),
            Escritor_Ano("CONGE", Proprio<&TdmGera2021::GeraAM_CONGE>,
                         ConveniosConcedidos::Descrever_Contrapartida_Propria, CONGE_2021_::Regras),
            // The special audits: no register, the empty-file record only.
            Escritor_Ano("TCE", Escritores::GeraAM_TCE),
            // The month's considerations.
            Escritor_Ano("CONSID", Escritores::GeraAM_CONSID),
            // Last of all: the persons the other files cited; every person of
            // kind '03' under its own code, as 2022. A run of the log alone
            // marks no cited person as sent: it writes nothing to the base.
            Escritor_Ano("PESSOA",
                [](TModuloGerador& dm) {
                    // Bound by reference to the list held in the year's module, so the writer
                    // reads it as it stands when its turn comes. The item is offered as 4.02, but
                    // its writer is second to last: moved up to its place among the items, it
                    // would find a list still without the persons cited by the files after it. A
                    // module of another class raises std::bad_cast.
                    const QStringList& citados = dynamic_cast<TdmGera2021&>(dm).listaFornRemessa;
                    Escritores::GeraAM_PESSOA(dm, citados,
                                              Escritores::SQL_Pessoas_Do_Mes(Escritores::TPessoasDoMes::Tipo03PeloCodigo));
                }),
            // The products the other files cited; no check of the product
            // codes first, as 2022. A run of the log alone marks no cited
            // product as sent.
            Escritor_Ano("ITEM",
                [](TModuloGerador& dm) {
                    // The list of products has the same need as that of the persons: the files
                    // that cite products must have run before. It stands after PESSOA, at the very
                    // end, though it is offered as 4.10. An order of writers copied from the order
                    // of the items would break both.
                    const QStringList& citados = dynamic_cast<TdmGera2021&>(dm).listaItensRemessa;
                    Escritores::GeraAM_ITEM(dm, citados, ITEM_2021_::kRegras);
                },
                nullptr,
                [] { return Escritores::Regras_ITEM(ITEM_2021_::kRegras); }),
        }));
    // Four items and four writers, in the same order. This is the one type with mes13, a
    // thirteenth month besides the twelve. BALANCETE calls a method of the common module, so it
    // needs no cast to the year's class. The caption of FUNDOS has a tab after its number where
    // the item has a space, so the two texts are not equal.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("BALANCETE CONTÁBIL"),
        .versaoLayout = QStringLiteral("Versão 7.0"),
        .itens = {
            QStringLiteral("4.01 IDE - Identificação da Remessa"),
            QStringLiteral("4.02 FUNDOS – Cadastro dos Fundos Municipais"),
            QStringLiteral("4.03 BALANCETE – Balancete Contábil"),
            QStringLiteral("4.04 CONSID – Considerações"),
        },
        .pacote = {.pasta = QStringLiteral("BALANCETE/"),
                   .nome = QStringLiteral("BALANCETE_{municipio}_{orgao}_{mes}_{ano}"),
                   .nomeTeste = QStringLiteral("BALANCETE_{municipioTeste}_{orgaoTeste}_{mes}_{ano}")},
        .mesAtivo = true,
        .mes13 = true,
        .controles = {QStringLiteral("chkAtualizaSaldo")},
    },
        {
            Escritor_Ano("IDE", Escritores::GeraBALANCETE_IDE),
            Escritor_Ano("FUNDOS", Escritores::GeraBALANCETE_FUNDOS_Entidade_Zero,
                         "4.02\tFUNDOS – Cadastro dos Fundos Municipais"),
            Escritor_Ano("BALANCETE", [](TModuloGerador& dm) { dm.Gravar_Balancete_Base_Unica(); },
                         BALANCETE_2021_::Tabelas),
            Escritor_Ano("CONSID", Escritores::GeraBALANCETE_CONSID),
        }));
    // Eight items but seven writers, so a writer cannot be found by the position of its item in
    // general; the code is what joins them. The numbers begin with 5, not 4. The package name has
    // {tipoDCASP} and no {mes}: two kinds of statement in one year give two packages, while the
    // period comes through lrfAtivo and not through a month.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("DEMONSTRAÇÕES CONTÁBEIS"),
        .versaoLayout = QStringLiteral("Versão 6.0"),
        .itens = {
            QStringLiteral("5.01 IDE - Identificação da Remessa"),
            QStringLiteral("5.02 BO – Balanço Orçamentário"),
            QStringLiteral("5.03 BF – Balanço Financeiro"),
            QStringLiteral("5.04 BP - Balanço Patrimonial"),
            QStringLiteral("5.05 DVP - Demonstração das Variações Patrimoniais"),
            QStringLiteral("5.06 DFC - Demonstração dos Fluxos de Caixa"),
            QStringLiteral("5.07 RPSD - Restos a Pagar de Exercícios Anteriores sem Disponibilidade não Computados no "
                           "Ensino e Saúde"),
            // Offered without a writer: the run writes no file for it.
            QStringLiteral("5.08 PREFUNDEF - Precatórios do FUNDEF"),
        },
        .pacote = {.pasta = QStringLiteral("DEMO_CONTABEIS/"),
                   .nome = QStringLiteral("DCASP_{tipoDCASP}_{municipio}_{orgao}_{ano}"),
                   .nomeTeste = QStringLiteral("DCASP_{tipoDCASP}_{municipioTeste}_{orgaoTeste}_{ano}")},
        .lrfAtivo = true,
        .controles = {QStringLiteral("ckbGerarConsolidado")},
    },
        {
            Escritor_Ano("IDE", EscritorDemonstracoes::IDE_Parametros_Gerais),
            Escritor_Ano("BO", Escritores::GeraDCASP_BO_Todas_Fases, Escritores::Tabelas_BO_Todas_Fases),
            Escritor_Ano("BF", Escritores::GeraDCASP_BF_Sem_Conferencia, Escritores::Tabelas_BF_Sem_Conferencia),
            Escritor_Ano("BP", Proprio<&TdmGera2021::GeraDCASP_BP>, BP_2021_::Tabelas),
            Escritor_Ano("DVP", EscritorDemonstracoes::Copiar_DVP,
                         [] {
                             // The code is given again as text and must match the one passed to
                             // Escritor_Ano above it. The sheets are listed when the lambda is
                             // called, not while the profile is being built, so nothing of them is
                             // kept in the profile.
                             return EscritorDemonstracoes::Descrever(QStringLiteral("DVP"),
                                                                     EscritorDemonstracoes::Planilhas_DVP());
                         }),
            Escritor_Ano("DFC", EscritorDemonstracoes::Copiar_DFC,
                         [] {
                             // Built like the entry for DVP but with its own code and its own list
                             // of sheets. When one entry is copied to make another, three things
                             // must change together: the code in both places, the copying function
                             // and the list.
                             return EscritorDemonstracoes::Descrever(QStringLiteral("DFC"),
                                                                     EscritorDemonstracoes::Planilhas_DFC());
                         }),
            Escritor_Ano("RPSD", Escritores::GeraDCASP_RPSD_Fonte_Tres_Digitos,
                         Escritores::Tabelas_RPSD_Fonte_Tres_Digitos),
        }));
    // Three items and three writers, in the same order. EDITAL and OBRA are the two types that
    // also name a folder and a package for documents. Those have no test form: nomeTeste covers
    // the main package only, and nomeDocumentos keeps {municipio} and {orgao} without a
    // counterpart for tests.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("EDITAL"),
        .versaoLayout = QStringLiteral("Versão 2.0"),
        .itens = {
            QStringLiteral("4.01 IDE - Identificação da Remessa"),
            QStringLiteral("4.02 RALIC - Resumo da Abertura da Licitação"),
            QStringLiteral("4.03 REDISPI - Resumo da Dispensa ou Inexigibilidade"),
        },
        .pacote = {.pasta = QStringLiteral("EDITAL/"),
                   .pastaDocumentos = QStringLiteral("DOCUMENTOS_EDITAL/"),
                   .nome = QStringLiteral("EDITAL_{municipio}_{orgao}_{mes}_{ano}"),
                   .nomeTeste = QStringLiteral("EDITAL_{municipioTeste}_{orgaoTeste}_{mes}_{ano}"),
                   .nomeDocumentos = QStringLiteral("EDITAL_TERMO_{municipio}_{orgao}_{mes}_{ano}")},
        .mesAtivo = true,
        .controles = {QStringLiteral("pnlSequencia"), QStringLiteral("chkApenasObras")},
    },
        {
            Escritor_Ano("IDE", Escritores::GeraEDITAL_IDE),
            Escritor_Ano("RALIC", Proprio<&TdmGera2021::GeraEDITAL_RALIC>, RALIC_2021_::Tabelas, RALIC_2021_::Regras),
            Escritor_Ano("REDISPI", Proprio<&TdmGera2021::GeraEDITAL_REDISPI>, REDISPI_2021_::Tabelas, REDISPI_2021_::Regras),
        }));
    // Five items and five writers, in the same order. PESSOA is second in the run as well as on
    // the list, unlike in the monthly type: its function is given no list of cited persons, so it
    // does not have to wait for the files after it. Its IDE is also a function of its own,
    // separate from those of the other types.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("EXEC. DE OBRAS E SERV. DE ENGENHARIA"),
        .versaoLayout = QStringLiteral("Versão 2.1"),
        .itens = {
            QStringLiteral("4.01 IDE - Identificação da Remessa"),
            QStringLiteral("4.02 PESSOA - Pessoas Físicas"),
            QStringLiteral("4.03 LICOBRAS - Licitação de Obras e Serviços de Engenharia"),
            QStringLiteral("4.04 EXEOBRAS - Execução dos Contratos de Obras e Serviços de Engenharia"),
            QStringLiteral("4.05 CADOBRAS - Cadastro do Detalhamento de Obras e Serviços de Engenharia"),
        },
        .pacote = {.pasta = QStringLiteral("OBRA/"),
                   .pastaDocumentos = QStringLiteral("DOCUMENTOS_OBRA/"),
                   .nome = QStringLiteral("OBRA_{municipio}_{orgao}_{mes}_{ano}"),
                   .nomeTeste = QStringLiteral("OBRA_{municipioTeste}_{orgaoTeste}_{mes}_{ano}"),
                   .nomeDocumentos = QStringLiteral("FOTO_MEDICAO_{municipio}_{orgao}_{mes}_{ano}")},
        .mesAtivo = true,
    },
        {
            Escritor_Ano("IDE", Escritores::GeraOBRA_IDE_Parametros_Gerais),
            Escritor_Ano("PESSOA", Escritores::GeraOBRA_PESSOA_Fiscais),
            Escritor_Ano("LICOBRAS", Escritores::GeraOBRA_LICOBRAS),
            Escritor_Ano("EXEOBRAS",
                         [](TModuloGerador& dm) {
                             // The writer gets the year's tables as an argument, while the
                             // description beside it is a function of the same namespace. The
                             // lambda only adds that argument, since a writer is called with the
                             // module alone.
                             ExecucaoObras::GeraOBRA_EXEOBRAS(dm, EXEOBRAS_2021_::Tabelas_Do_Ano());
                         }, EXEOBRAS_2021_::Tabelas),
            Escritor_Ano("CADOBRAS", Escritores::GeraOBRA_CADOBRAS_Situacao_Da_Obra,
                         Escritores::Tabelas_OBRA_CADOBRAS_Situacao_Da_Obra,
                         Escritores::Regras_OBRA_CADOBRAS_Situacao_Da_Obra),
        }));
    // Type 10 is "07"; a type outside the table is "00", logged with the entity's name.
    p.tipoOrgao.codigos = {{1, QStringLiteral("02")}, {2, QStringLiteral("01")}, {3, QStringLiteral("02")},
                           {4, QStringLiteral("04")}, {5, QStringLiteral("03")}, {6, QStringLiteral("04")},
                           {7, QStringLiteral("08")}, {8, QStringLiteral("05")}, {9, QStringLiteral("09")},
                           {10, QStringLiteral("07")}};
    // Used when the number is not among the keys above: type 3 gives "02", but a type 11 is not
    // there and gives "00". The table cannot be read backwards, since types 1 and 3 share "02" and
    // types 4 and 6 share "04".
    p.tipoOrgao.outro = QStringLiteral("00");
    // This and the next two texts go with the "00" case only; a type found in the table needs none
    // of them.
    p.tipoOrgao.legendaOutro = QStringLiteral("TIPO DO ORGÃO");
    p.tipoOrgao.descricaoOutro = QStringLiteral("NÃO INFORMADO.");
    // Ends with a colon and two spaces because the entity's name follows it in the log. Trimming
    // the text would run the name into the colon.
    p.tipoOrgao.resolverOutro = QStringLiteral(
        "INFORMAR NO MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - ABA DADOS DA ENTIDADE. ENTIDADE:  ");
    // The planning bodies: every entity, whatever its managers' terms.
    p.orgaoGestorDoExercicio = false;
    // The program inclusions: no action the initial plan had under any law.
    p.incampPlanoInicialDaMesmaLei = false;
    // The statements: the last line without its line end; a warning only
    // for a statement without any sheet of the run's kind and year.
    p.demonstracaoAvisaFaltas = false;
    // With three lines there are two line ends: they stand between the lines and none follows the
    // last. Whatever is appended to such a file later would continue its last line.
    p.demonstracaoUltimaSemFim = true;
    // RPSD: the payables of commitments of any earlier year (no
    // rpsdEmpenhosDesde or rpsdEmpenhosAte).
    return p;
}
} // namespace Perfil2021_

// The one way into the profile from outside: cria() and the settings above are reached through it.
// It hands out a constant reference, so all callers read the same object and none can alter it for
// the others.
const TPerfilAno& Perfil2021()
{
    // Built on the first call and only once, even if two threads arrive together, as the language
    // guarantees for a local static. If cria() throws, nothing is kept and the next call tries
    // again. Being built on demand, it does not depend on the order in which global objects start,
    // as a global profile would.
    static const TPerfilAno perfil = Perfil2021_::cria();
    // The object lives until the program ends, so a caller may keep the reference or the address
    // of a part of it. What changes from run to run, such as the lists of persons and products
    // cited, must stay in the module and not here.
    return perfil;
}

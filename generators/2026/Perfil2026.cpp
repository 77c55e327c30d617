/*
 * Builds the 2026 profile, a single table of settings holding locks, validations, package types
 * with their file writers, and code tables. The cria function fills it from top to bottom;
 * Perfil2026 runs cria on the first call and afterwards hands out the same constant object. Each
 * package type pairs a list of screen labels with a list of writers, which are either methods of
 * TdmGERA2026 wrapped by Proprio or functions shared from generators/common. The writers are
 * stored here as callables and run later, on the module passed to them. The kRegras constants
 * above cria carry the options that some shared writers take.
 */
#include "generators/2026/Perfil2026.h"
#include "generators/2026/Registros2026.h"

#include "generators/2026/Registros2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/perfil/TipoGeracao.h"
#include "core/Funcoes.h"
#include "generators/common/arquivos/AIP/CONSID/CONSID.h"
#include "generators/common/arquivos/AIP/IDE/IDE.h"
#include "generators/common/arquivos/AIP/INCPRO/INCPRO.h"
#include "generators/common/arquivos/AIP/INCUTE/INCUTE.h"
#include "generators/common/arquivos/AIP/IUOC/IUOC.h"
#include "generators/common/arquivos/AM/AEX/AEX.h"
#include "generators/common/arquivos/AM/ALQ/ALQ.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"
#include "generators/common/arquivos/AM/AOB/AOB.h"
#include "generators/common/arquivos/AM/AOP/AOP.h"
#include "generators/common/arquivos/AM/ARC/ARC.h"
#include "generators/common/arquivos/AM/CAIXA/CAIXA.h"
#include "generators/common/arquivos/AM/CONCIBANC/CONCIBANC.h"
#include "generators/common/arquivos/AM/CONSID/CONSID.h"
#include "generators/common/arquivos/AM/CONSOR/CONSOR.h"
#include "generators/common/arquivos/AM/CONV/CONV.h"
#include "generators/common/arquivos/AM/CRONEM/CRONEM.h"
#include "generators/common/arquivos/AM/CUTE/CUTE.h"
#include "generators/common/arquivos/AM/DIPR/DIPR.h"
#include "generators/common/arquivos/AM/EXT/EscritorEXT.h"
#include "generators/common/arquivos/AM/IDERP/IDERP.h"
#include "generators/common/arquivos/AM/LAO/LAO.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"
#include "generators/common/arquivos/AM/OBELAC/OBELAC.h"
#include "generators/common/arquivos/AM/PAREC/PAREC.h"
#include "generators/common/arquivos/AM/PARPPS/PARPPS.h"
#include "generators/common/arquivos/AM/PROC/PROC.h"
#include "generators/common/arquivos/AM/REC/REC.h"
#include "generators/common/arquivos/AM/RSP/RSP.h"
#include "generators/common/arquivos/AM/TCE/TCE.h"
#include "generators/common/arquivos/BALANCETE/CONSID/CONSID.h"
#include "generators/common/arquivos/BASICO/ITEM/ITEM.h"
#include "generators/common/arquivos/DCASP/BO/BO.h"
#include "generators/common/arquivos/DCASP/BP/BP.h"
#include "generators/common/arquivos/DCASP/DFC/DFC.h"
#include "generators/common/arquivos/DCASP/DVP/DVP.h"
#include "generators/common/arquivos/DCASP/IDE/IDE.h"
#include "generators/common/arquivos/DCASP/RPSD/RPSD.h"
#include "generators/common/arquivos/EDITAL/CONSID/CONSID.h"
#include "generators/common/arquivos/EDITAL/RESPLIC/RESPLIC.h"
#include "generators/common/arquivos/IP/CONSID/CONSID.h"
#include "generators/common/arquivos/IP/IDE/IDE.h"
#include "generators/common/arquivos/IP/LOA/LOA.h"
#include "generators/common/arquivos/IP/MTBIARREC/MTBIARREC.h"
#include "generators/common/arquivos/IP/MTFIS/MTFIS.h"
#include "generators/common/arquivos/IP/ORGAO/ORGAO.h"
#include "generators/common/arquivos/IP/REC/REC.h"
#include "generators/common/arquivos/IP/RFIS/RFIS.h"
#include "generators/common/arquivos/IP/UOC/UOC.h"
#include "generators/common/arquivos/OBRA/ContratosObra.h"
#include "generators/common/arquivos/OBRA/IDE/IDE.h"
#include "generators/common/modulo/CamposCds.h"

#include <utility>
#include "generators/common/arquivos/AIP/INCAMP/INCAMPTodasInclusoes.h"

namespace CAIXA_2026_ {
// Empty braces leave each option at the default declared in TRegrasCaixa. The constant sits at
// namespace scope so that the captureless lambdas in the CAIXA entry can name it long after cria
// has returned; a local variable of cria could not be used that way.
const Escritores::TRegrasCaixa kRegras{};
} // namespace CAIXA_2026_

namespace DIPR_2026_ {
// Named twice in the DIPR entry, once for the writer and once for the rules it reports. Change
// options here and not in one of the two lambdas, or the file written and the rules declared for
// it would follow different settings.
const Escritores::TRegrasDIPR kRegras{};
} // namespace DIPR_2026_

namespace CONV_2026_ {
// A later change to a default in TRegrasCONV reaches 2026 through this constant. To hold 2026 to a
// given value, name the option here.
const Escritores::TRegrasCONV kRegras{};
} // namespace CONV_2026_

namespace CONSOR_2026_ {
// The name kRegras repeats in each of these namespaces, so every use has to be qualified, as in
// CONSOR_2026_::kRegras.
const Escritores::TRegrasConsorcio kRegras{};
} // namespace CONSOR_2026_

namespace IDERP_2026_ {
const Escritores::TRegrasIDERP kRegras{};
} // namespace IDERP_2026_

namespace IP_IDE_2026_ {
// Belongs to the IDE of the planning package. The IDE files of the other packages have writers of
// their own and do not read it.
const Escritores::TRegrasIP_IDE kRegras{};
} // namespace IP_IDE_2026_

namespace CONCIBANC_2026_ {
// The one rule set here that departs from its defaults: numeroDoLancamento is switched on and the
// other options stay as declared. Both the CONCIBANC writer and Regras_CONCIBANC receive this
// object, so the switch reaches the two together.
const Escritores::TRegrasConcibanc kRegras{.numeroDoLancamento = true};
} // namespace CONCIBANC_2026_

namespace Perfil2026_ {

using T = TdmGERA2026::TTipo;

// Returns the finished profile by value. A field that is not assigned here keeps whatever default
// TPerfilAno declares, so a new field added to that type silently takes its default for 2026 until
// a line is written for it. The types are appended in the order IP, AIP, AM, BALANCETE, DCASP,
// EDITAL, OBRA, BASICO; insert a new one with care, since code that reads p.tipos by position
// would see the later ones move.
TPerfilAno cria()
{
    TPerfilAno p;
    p.codificacao = TCodificacaoSaida::AnsiEntaoIso88591;
    p.esvaziarComErros = true;
    p.logChaveComLinha = true;
    p.logMaxArquivos = 500;
    p.logMudoPorPara = false;
    // Emptied explicitly, so the result does not depend on the default separator in TPerfilAno.
    p.logSeparadorDetalhe.clear();
    // The Part leaves open whether a run that stops early switches the audit
    // log back on; it is, at every way out.
    p.auditoriaDesligada = true;

    // Two separate locks are set up here. The movement lock concerns tAM and the diary lock
    // tBALANCETE, so no type falls under both, and each has its own message.
    p.travas.movimento = TTravaMovimento::LinhaDaBase;
    p.travas.tiposMovimento = {T::tAM};
    // The literals join into one message of two sentences divided by a carriage return. The mark
    // {data} is ordinary text at this point and must keep this exact spelling, as the diary
    // message uses the same one.
    p.travas.textoMovimento = QStringLiteral(
        "As movimentações retroativas dos Módulos Contas e Compras até a data '{data}' serão bloqueadas.\r"
        "Esse bloqueio pode ser alterado em: Módulo Contas > Parâmetros > Sistema > Informações da Entidade.");
    p.travas.tiposDiario = {T::tBALANCETE};
    p.travas.textoDiario = QStringLiteral("Trava do Diário atualizada para '{data}!'");
    // The same carriage return that divides the sentences inside the movement message, so joined
    // messages break lines in the same way.
    p.travas.juntorTravas = QStringLiteral("\r");

    // A reference, so the lines below write straight into p; a copy would lose them on return.
    // Each set names the package types that a check applies to, and a type left out of a set skips
    // that check. The monthly type appears in the most sets: month, group link, cash bulletin and
    // bidding officials.
    TValidacoesAno& v = p.validacoes;
    v.entidade = TExigeEntidade::Janela;
    v.habitantes = {T::tIP};
    // This set and the next do not overlap and together hold seven of the eight types. The
    // planning type is in neither, as it covers a year and has no month switched on.
    v.mesTexto = {T::tAIP, T::tAM, T::tBALANCETE, T::tOBRA};
    // None of these three types has {mes} in its package name. EDITAL is listed here even though
    // its entry below also switches the month on, so the two settings must be read separately.
    v.mesDeHoje = {T::tDCASP, T::tEDITAL, T::tBASICO};
    // The planning and monthly types, the same two runs that the interface IVerificacoes2026
    // describes for its link check. With no implementation registered that check finds nothing,
    // even for the types listed.
    v.vinculoGrupo = {T::tIP, T::tAM};
    v.boletimCaixa = {T::tAM};
    v.lancamentosDiario = {T::tBALANCETE};
    v.responsaveisLicitacao = {T::tAM};
    // EDITAL has two checks of its own, this one and the next, while BASICO has a separate one
    // after them. A new type that numbers its deliveries has to be added to the right set; it
    // inherits nothing from the others.
    v.sequenciaRemessa = {T::tEDITAL};
    v.controleEditalAntigo = {T::tEDITAL};
    v.remessaCadastroBasico = {T::tBASICO};

    // The dot is part of the value. The package names below carry no extension, so the two can be
    // joined as they are: IP_{municipio}_{ano} followed by .zip.
    p.extensaoPacote = QStringLiteral(".zip");
    p.caronasDesde = 2024;

    using C = TChaveEscolha;
    p.escolhas = {C::MUNICIPIO,   C::CAMINHO,     C::ENTIDADE,        C::MES,
                  C::TIPODOC,     C::TIPOLRF,     C::CHLICITACAO,     C::TAMANHO_EMP,
                  C::TAMANHO_LIQ, C::SEQ_REMESSA_MES, C::SEQ_REMESSA_CADBAS, C::LINK_EDITAL};
    // Groups file codes by sector. The codes are matched as text with the first argument of
    // Escritor_Ano in the monthly type, so renaming a file means changing it in both places. IDE,
    // ORGAO and CONSID belong to no sector. The monthly type shows boxes for Contabilidade and
    // Frota; the sector Licitacao, which holds CONTRATOS, is mapped here but is not among that
    // type's boxes.
    p.setores = {
        {TCaixaSetor::Licitacao, {QStringLiteral("CONTRATOS")}},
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
    p.orgaoResponsavel = TOrgaoResponsavel::CodigoOrgSenaoResplic;

    // The planning package. Its 14 labels and 14 writers stand in the same order, so label 4.09
    // goes with the DSP writer; add, remove or move them in pairs. LPP, LDO, PRO, AMP and DSP are
    // methods of TdmGERA2026 and the rest are shared. The text that closes the IDE and CONSID
    // entries is a second wording, not a copy of the label: IDE gains a hyphen after 4.01, and
    // CONSID has a hyphen where the label has a dash. A search for one spelling will miss the
    // other.
    p.tipos.push_back(Tipo_Geracao(
        {
            .nome = QStringLiteral("INSTRUMENTOS DE PLANEJAMENTO"),
            .versaoLayout = QStringLiteral("Versão 14.0"),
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
                       .nome = QStringLiteral("IP_{municipio}_{ano}")},
            .lrfAtivo = true,
        },
        {
            Escritor_Ano("IDE",
                [](TModuloGerador& dm) { Escritores::GeraIP_IDE(dm, IP_IDE_2026_::kRegras); }, nullptr,
                [] { return Escritores::Regras_IP_IDE(IP_IDE_2026_::kRegras); }, "4.01 - IDE - Identificação da Remessa"),
            Escritor_Ano("ORGAO", Escritores::GeraIP_ORGAO),
            Escritor_Ano("LPP", Proprio<&TdmGERA2026::GeraIP_LPP>),
            Escritor_Ano("LOA", Escritores::GeraIP_LOA),
            Escritor_Ano("LDO", Proprio<&TdmGERA2026::GeraIP_LDO>),
            Escritor_Ano("UOC", Escritores::GeraIP_UOC),
            Escritor_Ano("PRO", Proprio<&TdmGERA2026::GeraIP_PRO>),
            Escritor_Ano("AMP", Proprio<&TdmGERA2026::GeraIP_AMP>),
            Escritor_Ano("DSP", Proprio<&TdmGERA2026::GeraIP_DSP>, DSP_2026_::Tabelas),
            Escritor_Ano("REC", Escritores::GeraIP_REC),
            Escritor_Ano("MTFIS", Escritores::GeraIP_MTFIS),
            Escritor_Ano("RFIS", [](TModuloGerador& dm) { Escritores::GeraIP_RFIS(dm); }, nullptr,
                         [] { return Escritores::Regras_IP_RFIS(); }),
            Escritor_Ano("MTBIARREC", Escritores::GeraIP_MTBIARREC),
            Escritor_Ano("CONSID", Escritores::GeraIP_CONSID, "4.14 CONSID - Considerações"),
        }));
    // Six labels and six writers, again in matching order. INCAMP is the one method of TdmGERA2026
    // here. For INCPRO and IUOC the tables come from a lambda, so the record description is built
    // when the tables are asked for and not while the profile is being filled. The month is
    // switched on, yet the package name has no {mes}, so the chosen month does not show in the
    // name.
    p.tipos.push_back(Tipo_Geracao(
        {
            .nome = QStringLiteral("INCLUSÃO DE PROGRAMAS"),
            .versaoLayout = QStringLiteral("Versão 14.0"),
            .itens = {
                QStringLiteral("4.01 IDE - Identificação da Remessa"),
                QStringLiteral("4.02 INCPRO - Inclusão de Programas"),
                QStringLiteral("4.03 INCAMP - Inclusão de Ações e Metas"),
                QStringLiteral("4.04 IUOC - Inclusão de Unidades Orçamentárias"),
                QStringLiteral("4.05 INCUTE - Inclusão de Conta Única do Tesouro Municipal"),
                QStringLiteral("4.06 CONSID - Considerações"),
            },
            .pacote = {.pasta = QStringLiteral("INCL_PROG/"),
                       .nome = QStringLiteral("AIP_{municipio}_{ano}")},
            .mesAtivo = true,
        },
        {
            Escritor_Ano("IDE", Escritores::GeraAIP_IDE),
            Escritor_Ano("INCPRO", Escritores::GeraAIP_INCPRO,
                         [] { return Escritores::Tabelas_INCPRO(Escritores::Registro_INCPRO()); }),
            Escritor_Ano("INCAMP", Proprio<&TdmGERA2026::GeraAIP_INCAMP>, Escritores::Tabelas_INCAMP_Unidade_Quinze),
            Escritor_Ano("IUOC", Escritores::GeraAIP_IUOC,
                         [] { return Escritores::Tabelas_IUOC(Escritores::Registro_IUOC()); }),
            Escritor_Ano("INCUTE", Escritores::GeraAIP_INCUTE, "4.05 INCUTE – Inclusão de Conta Única do Tesouro Municipal"),
            Escritor_Ano("CONSID", Escritores::GeraAIP_CONSID),
        }));
    // The monthly package, with 37 labels and 37 writers in the same order. After the code and the
    // writer, Escritor_Ano takes the tables and then the rules. An entry with rules but no tables,
    // such as CONSOR or CTB, therefore passes nullptr to hold the third place; without it the
    // rules would land where the tables belong. Where a lambda wraps a plain call, as for RSP or
    // LQD, default arguments of the called function still apply; they are lost when a function is
    // passed by name, so look at its signature before shortening such an entry.
    p.tipos.push_back(Tipo_Geracao(
        {
            .nome = QStringLiteral("ACOMPANHAMENTO MENSAL"),
            .versaoLayout = QStringLiteral("Versão 14.0"),
            .itens = {
                QStringLiteral("5.01 IDE - Identificação da Remessa"),
                QStringLiteral("5.02 ORGAO - Órgão"),
                QStringLiteral("5.03 CONSOR – Consórcios"),
                QStringLiteral("5.04 PAREC - Previsão Atualizada da Receita"),
                QStringLiteral("5.05 REC - Detalhamento das Receitas do Mês"),
                QStringLiteral("5.06 ARC - Detalhamento das Correções de Receitas"),
                QStringLiteral("5.07 LAO - Lei de Alteração Orçamentária"),
                QStringLiteral("5.08 AOC - Alterações Orçamentárias"),
                QStringLiteral("5.09 CONTRATOS - Contratos"),
                QStringLiteral("5.10 CONV – Convênios e Contratos de Repasse"),
                QStringLiteral("5.11 CTB - Contas Bancárias"),
                QStringLiteral("5.12 CONCIBANC – Conciliação Bancária"),
                QStringLiteral("5.13 CAIXA - Caixa"),
                QStringLiteral("5.14 CUTE – Conta Única do Tesouro Municipal"),
                QStringLiteral("5.15 EMP - Detalhamento dos Empenhos do Mês"),
                QStringLiteral("5.16 ANL - Empenhos Anulados no Mês"),
                QStringLiteral("5.17 RSP - Restos a Pagar de Exercícios Anteriores"),
                QStringLiteral("5.18 LQD - Detalhamento da Liquidação da Despesa"),
                QStringLiteral("5.19 ALQ - Detalhamento da Anulação da Liquidação da Despesa"),
                QStringLiteral("5.20 EXT – Receitas e Despesas Extraorçamentárias (exceto Restos a Pagar) e Transferências Financeiras"),
                QStringLiteral("5.21 AEX - Anulação dos Pagamentos das Extraorçamentárias (exceto Restos a Pagar) e Transferências Financeiras"),
                QStringLiteral("5.22 OPS - Pagamentos das Despesas (exceto Extraorçamentária)"),
                QStringLiteral("5.23 AOP - Anulações das Ordens de Pagamento (exceto Extraorçamentária)"),
                QStringLiteral("5.24 OBELAC - Outras Baixas de Empenhos por Lançamento Contábil"),
                QStringLiteral("5.25 AOB - Anulações de Outras Baixas de Empenhos por Lançamento Contábil"),
                QStringLiteral("5.26 NTF - Notas Fiscais"),
                QStringLiteral("5.27 CVC - Cadastro de Veículos ou Equipamentos"),
                QStringLiteral("5.28 PROC - Previsão das Receitas de Operações de Crédito"),
                QStringLiteral("5.29 PARPPS - Projeção Atuarial do RPPS"),
                QStringLiteral("5.30 DCLRF - Dados Complementares à LRF"),
                QStringLiteral("5.31 CRONEM – Cronograma de Execução Mensal de Desembolso"),
                QStringLiteral("5.32 METAREAL – Metas Físicas Realizadas"),
                QStringLiteral("5.33 IDERP – Inscrição de Despesas do Exercício em Restos a Pagar"),
                QStringLiteral("5.34 CONGE – Convênios e Instrumentos Congêneres"),
                QStringLiteral("5.35 TCE – Tomadas de Contas Especiais"),
                QStringLiteral("5.36 DIPR – Demonstrativo de Informações Previdenciárias e Repasses"),
                QStringLiteral("5.37 CONSID – Considerações"),
            },
            .pacote = {.pasta = QStringLiteral("ACOMP_MENS/"),
                       .nome = QStringLiteral("AM_{municipio}_{orgao}_{mes}_{ano}")},
            .mesAtivo = true,
            .caixas = {TCaixaSetor::Contabilidade, TCaixaSetor::Frota},
        },
        {
            Escritor_Ano("IDE", Proprio<&TdmGERA2026::GeraAM_IDE>),
            Escritor_Ano("ORGAO", Proprio<&TdmGERA2026::GeraAM_ORGAO>, ORGAO_2026_::Tabelas),
            Escritor_Ano("CONSOR",
                [](TModuloGerador& dm) { Escritores::GeraAM_CONSOR(dm, CONSOR_2026_::kRegras); },
                nullptr,
                [] { return Escritores::Regras_CONSOR(CONSOR_2026_::kRegras); }),
            Escritor_Ano("PAREC", Escritores::GeraAM_PAREC),
            Escritor_Ano("REC", Escritores::GeraAM_REC),
            Escritor_Ano("ARC", Escritores::GeraAM_ARC),
            Escritor_Ano("LAO", Escritores::GeraAM_LAO),
            Escritor_Ano("AOC", Proprio<&TdmGERA2026::GeraAM_AOC>, AOC_2026_::Tabelas, AOC_2026_::Regras),
            Escritor_Ano("CONTRATOS", Proprio<&TdmGERA2026::GeraAM_CONTRATOS>, CONTRATOS_2026_::Tabelas,
                         CONTRATOS_2026_::Regras),
            Escritor_Ano("CONV",
                [](TModuloGerador& dm) { Escritores::GeraAM_CONV(dm, CONV_2026_::kRegras); },
                nullptr,
                [] { return Escritores::Regras_CONV(CONV_2026_::kRegras); }),
            Escritor_Ano("CTB", Proprio<&TdmGERA2026::GeraAM_CTB>, nullptr, CTB_2026_::Regras),
            Escritor_Ano("CONCIBANC",
                [](TModuloGerador& dm) { Escritores::GeraAM_CONCIBANC(dm, CONCIBANC_2026_::kRegras); }, nullptr,
                [] { return Escritores::Regras_CONCIBANC(CONCIBANC_2026_::kRegras); }),
            Escritor_Ano("CAIXA",
                [](TModuloGerador& dm) { Escritores::GeraAM_CAIXA(dm, CAIXA_2026_::kRegras); },
                Escritores::Tabelas_CAIXA,
                [] { return Escritores::Regras_CAIXA(CAIXA_2026_::kRegras); }),
            Escritor_Ano("CUTE", Escritores::GeraAM_CUTE),
            Escritor_Ano("EMP", Proprio<&TdmGERA2026::GeraAM_EMP>, EMP_2026_::Tabelas, EMP_2026_::Regras),
            Escritor_Ano("ANL", Escritores::GeraAM_ANL, [] { return Escritores::Tabelas_ANL(); }),
            Escritor_Ano("RSP", [](TModuloGerador& dm) { Escritores::GeraAM_RSP(dm); }),
            Escritor_Ano("LQD", [](TModuloGerador& dm) { Escritores::GeraAM_LQD(dm); },
                         [] { return Escritores::Tabelas_Liquidacao(); }, [] { return Escritores::Regras_LQD(); }),
            Escritor_Ano("ALQ", Escritores::GeraAM_ALQ, [] { return Escritores::Tabelas_Liquidacao(); },
                         [] { return Escritores::Regras_ALQ(); }),
            Escritor_Ano("EXT",
                [](TModuloGerador& dm) {
                    // The shared EXT writer takes a callback for this piece of text, and 2026
                    // supplies it here. The callback reads NOMECREDORESTRANGEIRO from the payment
                    // dataset it is given and formats it as type ST with size 120. The dataset
                    // must therefore contain a field of that name, and the query that fills it has
                    // to keep selecting it. It captures nothing, so the writer may call it for any
                    // number of payments.
                    EscritorEXT::Gerar(dm, [](TClientDataSet& pagamento) { return Formata_Campo(QStringLiteral("ST"), 120, CamposCds::campo(pagamento, "NOMECREDORESTRANGEIRO")); });
                }, nullptr,
                [] { return EscritorEXT::Regras(); }),
            Escritor_Ano("AEX", Escritores::GeraAM_AEX),
            Escritor_Ano("OPS", Proprio<&TdmGERA2026::GeraAM_OPS>, OPS_2026_::Tabelas, OPS_2026_::Regras),
            Escritor_Ano("AOP", [](TModuloGerador& dm) { Escritores::GeraAM_AOP(dm); }, Escritores::Tabelas_AOP,
                         [] { return Escritores::Regras_AOP(); }),
            Escritor_Ano("OBELAC", Escritores::GeraAM_OBELAC),
            Escritor_Ano("AOB", Escritores::GeraAM_AOB),
            Escritor_Ano("NTF", Proprio<&TdmGERA2026::GeraAM_NTF>, NTF_2026_::Tabelas, NTF_2026_::Regras),
            Escritor_Ano("CVC", Proprio<&TdmGERA2026::GeraAM_CVC>, CVC_2026_::Tabelas, CVC_2026_::Regras),
            Escritor_Ano("PROC", Escritores::GeraAM_PROC),
            Escritor_Ano("PARPPS", Escritores::GeraAM_PARPPS,
                         [] { return Escritores::Tabelas_AM_PARPPS(Escritores::Registro20_PARPPS_Com_Saldo_Vazio()); }),
            Escritor_Ano("DCLRF", Proprio<&TdmGERA2026::GeraAM_DCLRF>, DCLRF_2026_::Tabelas, DCLRF_2026_::Regras),
            Escritor_Ano("CRONEM", Escritores::GeraAM_CRONEM),
            Escritor_Ano("METAREAL", Proprio<&TdmGERA2026::GeraAM_METAREAL>),
            Escritor_Ano("IDERP",
                [](TModuloGerador& dm) { Escritores::GeraAM_IDERP(dm, IDERP_2026_::kRegras); },
                nullptr,
                [] { return Escritores::Regras_IDERP(IDERP_2026_::kRegras); }),
            Escritor_Ano("CONGE", Proprio<&TdmGERA2026::GeraAM_CONGE>, CONGE_2026_::Tabelas, CONGE_2026_::Regras),
            Escritor_Ano("TCE", Escritores::GeraAM_TCE),
            Escritor_Ano("DIPR",
                [](TModuloGerador& dm) { Escritores::GeraAM_DIPR(dm, DIPR_2026_::kRegras); },
                nullptr,
                [] { return Escritores::Regras_DIPR(DIPR_2026_::kRegras); }),
            Escritor_Ano("CONSID", Escritores::GeraAM_CONSID),
        }));
    // The trial balance, the only type with a thirteenth month switched on. Its main file goes
    // through Gravar_Balancete on the base module and takes just the tables from the 2026
    // namespace; the balancete fields near the end of this function hold the year's values for it.
    // The closing text of FUNDOS has a tab after 5.02 where the label has a space. The strings in
    // controles name screen controls, so they must follow any renaming there.
    p.tipos.push_back(Tipo_Geracao(
        {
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
            Escritor_Ano("IDE", Proprio<&TdmGERA2026::GeraBALANCETE_IDE>),
            Escritor_Ano("FUNDOS", Proprio<&TdmGERA2026::GeraBALANCETE_FUNDOS>, "5.02\tFUNDOS – Cadastro dos Fundos Municipais"),
            Escritor_Ano("BALANCETE", [](TModuloGerador& dm) { dm.Gravar_Balancete(); }, BALANCETE_2026_::Tabelas),
            Escritor_Ano("CONSID", Escritores::GeraBALANCETE_CONSID),
        }));
    // The accounting statements, seven labels and seven writers. There is no month here: the name
    // is told apart by {tipoDCASP}, a mark that no other package uses. Like the planning type it
    // has lrfAtivo on. BF is the one method of TdmGERA2026; the others are shared, and each file
    // except IDE declares tables.
    p.tipos.push_back(Tipo_Geracao(
        {
            .nome = QStringLiteral("DEMONSTRAÇÕES CONTÁBEIS"),
            .versaoLayout = QStringLiteral(""),
            .itens = {
                QStringLiteral("5.01 IDE - Identificação da Remessa"),
                QStringLiteral("5.02 BO – Balanço Orçamentário"),
                QStringLiteral("5.03 BF – Balanço Financeiro"),
                QStringLiteral("5.04 BP - Balanço Patrimonial"),
                QStringLiteral("5.05 DVP - Demonstração das Variações Patrimoniais"),
                QStringLiteral("5.06 DFC - Demonstração dos Fluxos de Caixa"),
                QStringLiteral("5.07 RPSD - Restos a Pagar de Exercícios Anteriores sem Disponibilidade não Computados no Ensino e Saúde"),
            },
            .pacote = {.pasta = QStringLiteral("DEMO_CONTABEIS/"),
                       .nome = QStringLiteral("DCASP_{tipoDCASP}_{municipio}_{orgao}_{ano}")},
            .lrfAtivo = true,
            .controles = {QStringLiteral("ckbGerarConsolidado")},
        },
        {
            Escritor_Ano("IDE", Escritores::GeraDCASP_IDE),
            Escritor_Ano("BO", Escritores::GeraDCASP_BO, Escritores::Tabelas_BO),
            Escritor_Ano("BF", Proprio<&TdmGERA2026::GeraDCASP_BF>, BF_2026_::Tabelas),
            Escritor_Ano("BP", Escritores::GeraDCASP_BP, Escritores::Tabelas_BP),
            Escritor_Ano("DVP", Escritores::GeraDCASP_DVP, Escritores::Tabelas_DVP),
            Escritor_Ano("DFC", Escritores::GeraDCASP_DFC, Escritores::Tabelas_DFC),
            Escritor_Ano("RPSD", Escritores::GeraDCASP_RPSD, Escritores::Tabelas_RPSD),
        }));
    // The bidding package, 13 labels and 13 writers. It produces two archives, the data and the
    // attached documents, each with its own folder and name, so a change to one name template
    // usually needs the same change in the other. These names use {codMunicipio}, where the
    // planning and monthly ones use {municipio}; the two marks are not interchangeable. Only this
    // type asks for three digits for a consortium's entity code. ABERLIC passes all five arguments
    // and shows the full order: code, writer, tables, rules, text. EVIC gives its text straight
    // after the writer, without placeholders for tables or rules.
    p.tipos.push_back(Tipo_Geracao(
        {
            .nome = QStringLiteral("EDITAL E LICITAÇÃO"),
            .versaoLayout = QStringLiteral("Versão 6.0"),
            .itens = {
                QStringLiteral("5.01 IDE - Identificação da Remessa"),
                QStringLiteral("5.02 REGLIC - Legislação para Licitação"),
                QStringLiteral("5.03 ABERLIC  - Abertura da Licitação"),
                QStringLiteral("5.04 RESPLIC - Responsáveis pela Licitação"),
                QStringLiteral("5.05 PARTLIC - Participantes da Licitação"),
                QStringLiteral("5.06 JULGLIC - Julgamento da Licitação"),
                QStringLiteral("5.07 HABLIC - Habilitação da Licitação"),
                QStringLiteral("5.08 HOMOLIC - Homologação da Licitação"),
                QStringLiteral("5.09 PARELIC - Parecer da Licitação"),
                QStringLiteral("5.10 REGADESAO - Adesão a Registro de Preços"),
                QStringLiteral("5.11 DISPENSA - Dispensa ou Inexigibilidade"),
                QStringLiteral("5.12 EVIC - Evento Imprevisível do Certame"),
                QStringLiteral("5.13 CONSID - Considerações"),
            },
            .pacote = {.pasta = QStringLiteral("EDITAL/"),
                       .pastaDocumentos = QStringLiteral("DOCUMENTOS_EDITAL/"),
                       .nome = QStringLiteral("EDITAL_{codMunicipio}_{orgao}_{ano}"),
                       .nomeDocumentos = QStringLiteral("EDITAL_ANEXO_{codMunicipio}_{orgao}_{ano}"),
                       .orgaoConsorcioTresDigitos = true},
            .mesAtivo = true,
            .controles = {QStringLiteral("pnlSequencia"), QStringLiteral("chkApenasObras")},
        },
        {
            Escritor_Ano("IDE", Proprio<&TdmGERA2026::GeraEDITAL_IDE>),
            Escritor_Ano("REGLIC", Proprio<&TdmGERA2026::GeraEDITAL_REGLIC>),
            Escritor_Ano("ABERLIC", Proprio<&TdmGERA2026::GeraEDITAL_ABERLIC>,
                         ABERLIC_2026_::Tabelas, ABERLIC_2026_::Regras, "5.03 ABERLIC - Abertura da Licitação"),
            Escritor_Ano("RESPLIC", Escritores::GeraEDITAL_RESPLIC, Escritores::Tabelas_RESPLIC),
            Escritor_Ano("PARTLIC", Proprio<&TdmGERA2026::GeraEDITAL_PARTLIC>, PARTLIC_2026_::Tabelas),
            Escritor_Ano("JULGLIC", Proprio<&TdmGERA2026::GeraEDITAL_JULGLIC>, JULGLIC_2026_::Tabelas),
            Escritor_Ano("HABLIC", Proprio<&TdmGERA2026::GeraEDITAL_HABLIC>, HABLIC_2026_::Tabelas),
            Escritor_Ano("HOMOLIC", Proprio<&TdmGERA2026::GeraEDITAL_HOMOLIC>, HOMOLIC_2026_::Tabelas),
            Escritor_Ano("PARELIC", Proprio<&TdmGERA2026::GeraEDITAL_PARELIC>, PARELIC_2026_::Tabelas),
            Escritor_Ano("REGADESAO", Proprio<&TdmGERA2026::GeraEDITAL_REGADESAO>, REGADESAO_2026_::Tabelas,
                         REGADESAO_2026_::Regras),
            Escritor_Ano("DISPENSA", Proprio<&TdmGERA2026::GeraEDITAL_DISPENSA>, DISPENSA_2026_::Tabelas, DISPENSA_2026_::Regras),
            Escritor_Ano("EVIC", Proprio<&TdmGERA2026::GeraEDITAL_EVIC>, "5.12 EVIC – Evento Imprevisível do Certame"),
            Escritor_Ano("CONSID", Escritores::GeraEDITAL_CONSID, "5.13 CONSID – Considerações"),
        }));
    // The works package also has a second archive for documents. Unlike the bidding names, both of
    // these carry {mes}, so deliveries from different months of one year get different names.
    // LICOBRAS and CADOBRAS are methods of TdmGERA2026, while IDE and EXEOBRAS are shared.
    p.tipos.push_back(Tipo_Geracao(
        {
            .nome = QStringLiteral("EXEC. DE OBRAS E SERV. DE ENGENHARIA"),
            .versaoLayout = QStringLiteral("Versão 6.0"),
            .itens = {
                QStringLiteral("5.01 IDE - Identificação da Remessa"),
                QStringLiteral("5.02 LICOBRAS - Licitação de Obras e Serviços de Engenharia"),
                QStringLiteral("5.03 EXEOBRAS - Execução dos Contratos de Obras e Serviços de Engenharia"),
                QStringLiteral("5.04 CADOBRAS - Cadastro do Detalhamento de Obras e Serviços de Engenharia"),
            },
            .pacote = {.pasta = QStringLiteral("OBRA/"),
                       .pastaDocumentos = QStringLiteral("DOCUMENTOS_OBRA/"),
                       .nome = QStringLiteral("OBRA_{codMunicipio}_{orgao}_{mes}_{ano}"),
                       .nomeDocumentos = QStringLiteral("OBRA_ANEXOS_{codMunicipio}_{orgao}_{mes}_{ano}")},
            .mesAtivo = true,
        },
        {
            Escritor_Ano("IDE", Escritores::GeraOBRA_IDE),
            Escritor_Ano("LICOBRAS", Proprio<&TdmGERA2026::GeraOBRA_LICOBRAS>, LICOBRAS_2026_::Tabelas),
            Escritor_Ano("EXEOBRAS",
                [](TModuloGerador& dm) {
                    // The second argument is what the shared writer needs beyond the module. It is
                    // created inside the lambda, so each run gets a fresh one and nothing carries
                    // over from an earlier run. The tables still come from the 2026 namespace and
                    // have to agree with what this argument reads.
                    ContratosObra::GeraOBRA_EXEOBRAS(dm, ContratosObra::Execucao_Obra_Do_Contrato());
                }, EXEOBRAS_2026_::Tabelas),
            Escritor_Ano("CADOBRAS", Proprio<&TdmGERA2026::GeraOBRA_CADOBRAS>, CADOBRAS_2026_::Tabelas, CADOBRAS_2026_::Regras),
        }));
    // The smallest package, with two files and no month: neither mesAtivo nor {mes} appears.
    // Deliveries are checked through remessaCadastroBasico above, and pnSequenciaDesfor is the
    // screen control it asks for.
    p.tipos.push_back(Tipo_Geracao(
        {
            .nome = QStringLiteral("CADASTRO BÁSICO"),
            .versaoLayout = QStringLiteral("Versão 1.0"),
            .itens = {
                QStringLiteral("5.01 IDE - Identificação da Remessa"),
                QStringLiteral("5.02 ITEM - Cadastro dos Itens"),
            },
            .pacote = {.pasta = QStringLiteral("CADASTRO_BASICO/"),
                       .nome = QStringLiteral("BASICO_{codMunicipio}_{orgao}_{ano}")},
            .controles = {QStringLiteral("pnSequenciaDesfor")},
        },
        {
            Escritor_Ano("IDE", Proprio<&TdmGERA2026::GeraBASICO_IDE>),
            Escritor_Ano("ITEM", Escritores::GeraBASICO_ITEM, "5.02 ITEM – Cadastro dos Itens"),
        }));
    // Every other type is "08", and none is logged.
    p.tipoOrgao.codigos = {{1, QStringLiteral("02")}, {2, QStringLiteral("01")}, {3, QStringLiteral("02")},
                           {4, QStringLiteral("04")}, {5, QStringLiteral("03")}, {6, QStringLiteral("04")},
                           {7, QStringLiteral("08")}, {8, QStringLiteral("05")}, {9, QStringLiteral("09")},
                           {11, QStringLiteral("51")}};
    // The fallback for types missing from the list above. Type 10 is not listed, so it gives 08,
    // as would 12; type 7 is listed and gives 08 as well. Types 1 and 3 share 02, and 4 and 6
    // share 04, so an entity's type cannot be worked out backwards from its code.
    p.tipoOrgao.outro = QStringLiteral("08");
    // The trial balance: January also lists the accounts with opening
    // balances alone; the type-20 year of a commitment without one; the
    // debt detail's creditor.
    p.balanceteAnoTipo20 = QStringLiteral("2025");
    // Held as text, like the type-20 year above it, and not as a number.
    p.balanceteEventosDesde = QStringLiteral("3006");
    // Stores an address and not a copy. The object that Tipo29 returns must therefore outlive the
    // profile, which lasts until the program ends; a reference to anything shorter-lived would
    // leave this pointer dangling.
    p.balanceteTipo29 = &BALANCETE_2026_::Tipo29();
    p.rpsdEmpenhosDesde = 2012;
    // Closes the span opened on the previous line, 2012 to 2019. The other year settings in this
    // profile give a starting year alone, so this is the pair to change together.
    p.rpsdEmpenhosAte = 2019;
    p.obraCodigoComContratoDesde = 2025;
    // The court's code is 1575000: a six-digit entry could never equal a
    // seven-digit source.
    p.fontesConvenio = {{QStringLiteral("1570000"), QStringLiteral("1631000"), QStringLiteral("1700000"),
                         QStringLiteral("1665000"), QStringLiteral("1700007"), QStringLiteral("1571000"),
                         QStringLiteral("1572000"), QStringLiteral("1575000"), QStringLiteral("1632000"),
                         QStringLiteral("1633000"), QStringLiteral("1636000"), QStringLiteral("1701000"),
                         QStringLiteral("1702000"), QStringLiteral("1703000")},
                        QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 1570000, 1631000, 1700000, 1665000, "
                                       "1700007, 1571000, 1572000, 1575000, 1632000, 1633000, 1636000, 1701000, "
                                       "1702000, 1703000")};
    // Pairs a list of sources with the message shown for them, as fontesConvenio does. The message
    // spells the codes out by hand, here with dots, so a code added to the list must also be typed
    // into the text. These codes have seven digits while the coFonte table below uses six: 1574000
    // here and 574000 there are different strings, and one will not match the other without
    // conversion.
    p.fontesOperacaoCredito = {{QStringLiteral("1574000"), QStringLiteral("1634000"), QStringLiteral("1754000"),
                                QStringLiteral("1754000")},
                               QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 1.574.000, 1.634.000, 1.754.000, "
                                              "1.754.000")};
    // Equal to this profile's own year, so 2026 is the first year the setting covers.
    p.semImportacaoPPADesde = 2026;
    // The court's CO codes per funding source; whole entries only, "0000"
    // when no row accepts.
    p.coFonte.regras = {
        {QStringLiteral("543000,544000,545000,550000,572000,573000,574000,575000,599000,599003,599037,600004,601004,"
                        "604000,605000,622000,633000,634000,635000,636000,659000,659002,659016,659017,659019,659026,"
                        "659027,659028,659031,659032,659035,659038,659048,659050,660000,662000,669000,669017,669018,"
                        "669019,669029,702000,703000,704000,705000,707000,708000,709000,710010,711000,711014,711015,"
                        "712000,714000,715000,716000,717000,719000,720000,747000,747004,748000,749000,749012,750000,"
                        "751000,752000,753000,754000,755000,756000,757000,758000,759000,759005,761000,799000,799006,"
                        "804000,862000,869000,898000,899000,899004,899006,899020,899021,899022,899023,899024,899025,"
                        "899030,899033,899034,899036,899039,899040,899041,899042,899043,899044,899045,899046,899047,"
                        "899049,899051,899052,899053,899054,899055,899056,899057,899058,899059,899060,899061,899062,"
                        "899063,899064,899065"),
         QStringLiteral("0000")},
        {QStringLiteral("718000"),
         QStringLiteral("0000,1001")},
        {QStringLiteral("502000"),
         QStringLiteral("0000,1001,1002,1010,1111,1121,2111,2121,5001")},
        {QStringLiteral("500000"),
         QStringLiteral("0000,1001,1002,1010,1111,1121,2111,2121,5001")},
        {QStringLiteral("501000"),
         QStringLiteral("0000,1010,1111,1121,2111,2121,5001")},
        {QStringLiteral("541000,542000,546000"),
         QStringLiteral("0000,1070")},
        {QStringLiteral("540000"),
         QStringLiteral("0000,1070,1071,1072")},
        {QStringLiteral("800000"),
         QStringLiteral("0000,1111,1121")},
        {QStringLiteral("721000,762000,802000"),
         QStringLiteral("0000,1111,1121,2111,2121")},
        {QStringLiteral("801000"),
         QStringLiteral("0000,2111,2121")},
        {QStringLiteral("570000,600000,601000,660000,700000,700007,700014,747014,759014"),
         QStringLiteral("0000,3110,3111,3120,3121,3130,3140,7000,7002")},
        {QStringLiteral("631000"),
         QStringLiteral("0000,3110,3111,3120,3121,3130,3140,7000,7002")},
        {QStringLiteral("665000"),
         QStringLiteral("0000,3110,3111,3120,3121,3210,3211,3220,3221,3130,3140,7000,7001,7002,7003")},
        {QStringLiteral("551000,552000,553000,569000,602000,603000"),
         QStringLiteral("0000,3110,3120,3130,3140,7000")},
        {QStringLiteral("571000,632000,701000,701015,748015,749014,749015,759015"),
         QStringLiteral("0000,3210,3211,3220,3221,7001,7003")},
        {QStringLiteral("576000,576001,621000,661000"),
         QStringLiteral("0000,3210,3220,7001")},
        {QStringLiteral("503000"),
         QStringLiteral("3101")},
        {QStringLiteral("706000"),
         QStringLiteral("3110,3111")},
        {QStringLiteral("710000"),
         QStringLiteral("3210,3211,3220,3221")},
    };
    // Each row filled in above pairs a comma-separated list of sources with the codes it accepts.
    // Source 718000 accepts 0000 and 1001; source 540000 accepts 0000, 1070, 1071 and 1072. The
    // last three rows do not list 0000: 503000 accepts just 3101, so code 1001 with that source is
    // accepted by no row and, by the rule stated over the table, becomes 0000. Keep the lists free
    // of spaces, since whole entries are compared and a space would become part of one.
    return p;
}
} // namespace Perfil2026_

// Gives callers read access to the shared profile. The reference stays valid until the program
// ends, so it may be kept, and being constant it cannot be used to alter the settings for other
// callers.
const TPerfilAno& Perfil2026()
{
    // The first call builds the profile and later calls skip that work. The language guarantees
    // that threads arriving together wait for a single construction. If cria throws, nothing is
    // stored and the next call tries again.
    static const TPerfilAno perfil = Perfil2026_::cria();
    return perfil;
}

// The 2019 layout year as data. Unlike 2020: five types (no notices, no
// works); no entity required; no cash-bulletin check; the purchases lock on
// every CADCLI row before a trial balance's writers; no movement lock after
// a run, the journal lock's text joined with a blank; the box that removes
// the loose files reads "Zipar Arquivos Gerados?"; the close button reads
// "Cancelar" when the window opens; nine keys in the choices file; the
// layout labels of 2019.
#include "generators/2019/Perfil2019.h"

#include "generators/2019/Registros2019.h"
#include "generators/2019/TdmGera2019.h"
#include "generators/common/perfil/TipoGeracao.h"
// includes A
#include "generators/common/arquivos/AM/CONV/CONV.h"
#include "generators/common/arquivos/AM/IDERP/IDERP.h"
#include "generators/common/arquivos/AM/AOB/AOB.h"
#include "generators/common/arquivos/AM/CAIXA/CaixaFontesNaOrdem.h"
#include "generators/common/arquivos/AM/CONSID/CONSID.h"
#include "generators/common/arquivos/AM/CRONEM/CRONEM.h"
#include "generators/common/arquivos/AM/DDC/DividaComLeis.h"
#include "generators/common/arquivos/AM/DDC/DividaSemAvisoDeOrgao.h"
#include "generators/common/arquivos/AM/CUTE/CUTE.h"
#include "generators/common/arquivos/AM/IDE/IDE.h"
#include "generators/common/arquivos/AM/ITEM/ITEM.h"
#include "generators/common/arquivos/AM/METAREAL/METAREAL.h"
#include "generators/common/arquivos/AM/OBELAC/OBELAC.h"

// includes B
#include "generators/common/arquivos/AM/LAO/LAO.h"
#include "generators/common/arquivos/AM/PAREC/PARECFonteTresDigitos.h"

// includes C1
#include "generators/common/arquivos/AM/REGLIC/DecretosComAdesoes.h"

// includes C2
#include "generators/common/arquivos/AM/HOMOLIC/HOMOLIC.h"
#include "generators/common/arquivos/AM/PARELIC/PARELIC.h"
#include "generators/common/arquivos/AM/REGADESAO/REGADESAO.h"
#include "generators/common/arquivos/AM/DISPENSA/DispensaProcesso12.h"

// includes E
#include "generators/common/arquivos/AM/CONTRATOS/ContratosPrazoTexto.h"

// includes F
#include "generators/common/arquivos/AM/NTF/NTFUnidadeLocal.h"

// includes G
#include "generators/common/arquivos/AM/ALQ/ALQ.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"
#include "generators/common/arquivos/AM/RSP/RestosDocumento.h"

// includes H
#include "generators/common/arquivos/AM/AEX/AEXPorSequencia.h"
#include "generators/common/arquivos/AM/AOP/AOPPagosAnulados.h"
#include "generators/common/arquivos/AM/OPS/OPSEmpenhoSuite.h"

// includes IP
#include "generators/common/arquivos/IP/AMP/AMPTodasAcoes.h"
#include "generators/common/arquivos/IP/CONSID/CONSID.h"
#include "generators/common/arquivos/IP/DSP/DSPFonteTres.h"
#include "generators/common/arquivos/IP/IDE/IDE.h"
#include "generators/common/arquivos/IP/LDO/LDOAlteracaoUnica.h"
#include "generators/common/arquivos/IP/LOA/LOA.h"
#include "generators/common/arquivos/IP/LPP/LPP.h"
#include "generators/common/arquivos/IP/MTBIARREC/MTBIARREC.h"
#include "generators/common/arquivos/IP/MTFIS/MTFISDezMetas.h"
#include "generators/common/arquivos/IP/ORGAO/ORGAO.h"
#include "generators/common/arquivos/IP/PRO/PRO.h"
#include "generators/common/arquivos/IP/REC/RECDeducoesPorTipo.h"
#include "generators/common/arquivos/IP/RFIS/RFISComValor.h"
#include "generators/common/arquivos/IP/UOC/UOCSempreDois.h"

// includes AIP
#include "generators/common/arquivos/AIP/CONSID/CONSID.h"
#include "generators/common/arquivos/AIP/IDE/IDE.h"
#include "generators/common/arquivos/AIP/INCAMP/INCAMPTodasInclusoes.h"
#include "generators/common/arquivos/AIP/INCPRO/INCPROSemCredito.h"
#include "generators/common/arquivos/AIP/INCUTE/INCUTE.h"
#include "generators/common/arquivos/AIP/IUOC/IUOCSempreDois.h"

// includes BALANCETE
#include "generators/common/arquivos/BALANCETE/CONSID/CONSID.h"
#include "generators/common/arquivos/BALANCETE/FUNDOS/FundosEntidadeZero.h"
#include "generators/common/arquivos/BALANCETE/IDE/IDE.h"

// includes DCASP
#include "generators/common/arquivos/DCASP/BF/BFSemConferencia.h"
#include "generators/common/arquivos/DCASP/BO/BOReaberturas.h"
#include "generators/common/arquivos/DCASP/BP/BPDezAtivos.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"
#include "generators/common/arquivos/DCASP/RPSD/RPSDDocumentoRestos.h"
#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"
#include "generators/common/arquivos/AM/ORGAO/OrgaoQuatroTipos.h"
#include "generators/common/arquivos/AM/ABERLIC/AberturaComAdesoes.h"
#include "generators/common/arquivos/AM/HABLIC/HabilitacaoAM.h"
#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidosContrapartidaPropria.h"
#include "generators/common/arquivos/AM/EXT/EXTSemIndependentes.h"
#include "generators/common/arquivos/DCASP/RPSD/RPSDFonteTresDigitos.h"

namespace NTF_2019_ {
const EscritorNTF::TRegrasNTF kRegras{.chaveVerificada = false, .documentoEstrangeiro = false};
} // namespace NTF_2019_

namespace CAIXA_2019_ {
const Escritores::TRegrasCaixaNaOrdem kRegras{.transferenciaEntreExercicios94 = false};
} // namespace CAIXA_2019_

namespace ITEM_2019_ {
const Escritores::TRegrasITEM kRegras{.verificaCodigos = false};
} // namespace ITEM_2019_

namespace IP_IDE_2019_ {
const Escritores::TRegrasIP_IDE kRegras{.tiposDuplicados = false};
} // namespace IP_IDE_2019_

namespace Perfil2019_ {

using T = TdmGera2019::TTipo;

TPerfilAno cria()
{
    TPerfilAno p;
    // The suite's Windows code page (CP1252), whatever the machine's locale;
    // no re-encoding at the file's close.
    p.codificacao = TCodificacaoSaida::AnsiSistema;
    // A file with errors is zipped like any other.
    p.esvaziarComErros = false;
    p.logChaveComLinha = true;
    p.logMaxArquivos = 500;
    p.logMudoPorPara = false;
    p.logSeparadorDetalhe = QStringLiteral("\r");
    p.auditoriaDesligada = false;

    // Before the trial balance's writers, not in a run of the log alone nor
    // for month 13: the purchases lock of every client base.
    p.travas.comprasAntes = {T::tBALANCETE};
    p.travas.textoCompras = QStringLiteral(
        "As movimentações retroativas do Módulo Compras a partir da data {data} serão bloqueadas.\r"
        "Caso deseje retirar a trava posteriormente, acesse o menu \"09.02 - Bloquear\" do Módulo Compras.");
    p.travas.movimento = TTravaMovimento::Nenhuma;
    p.travas.tiposDiario = {T::tBALANCETE};
    p.travas.textoDiario = QStringLiteral("Trava do Diário atualizada para '{data}!'");
    p.travas.juntorTravas = QStringLiteral(" ");

    TValidacoesAno& v = p.validacoes;
    v.entidade = TExigeEntidade::Nenhum;
    v.habitantes = {T::tIP, T::tDCASP};
    // The month by its text only.
    v.mesTexto = {T::tAIP, T::tAM, T::tBALANCETE};
    v.lancamentosDiario = {T::tBALANCETE};
    // The diary's two sentences joined without a blank.
    v.juntorLancamentosDiario = QString();
    v.responsaveisLicitacao = {T::tAM};

    p.descricoesItensUnicas = true;
    // A certificate kind's mark counts in its own case only.
    p.certidoesMarcaComCaixa = true;
    // Items without a unit keep their shared description.
    p.descricoesItensSemUnidade = false;
    p.extensaoPacote = QStringLiteral(".ZIP");
    p.modoDesenvolvedor = false;
    p.desenvolvedorAmbienteTeste = false;

    using C = TChaveEscolha;
    // Written in this order, the month fourth; read with the month last.
    p.escolhas = {C::MUNICIPIO, C::CAMINHO, C::ENTIDADE, C::MES, C::TIPODOC, C::TIPOLRF, C::CHLICITACAO,
                  C::TAMANHO_EMP, C::TAMANHO_LIQ};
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
    // Ticked, the loose files go once the package holds them.
    p.legendaRemover = QStringLiteral("Zipar Arquivos Gerados?");
    // A first press before any run says the process is cancelled.
    p.legendaFecharInicial = QStringLiteral("Cancelar");
    // The window has no border icons.
    p.iconesBorda = false;
    p.orgaoResponsavel = TOrgaoResponsavel::OrgaoResplic;

    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("INSTRUMENTOS DE PLANEJAMENTO"),
        .versaoLayout = QStringLiteral("Versão 8.0"),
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
                [](TModuloGerador& dm) { Escritores::GeraIP_IDE(dm, IP_IDE_2019_::kRegras); }, nullptr,
                [] { return Escritores::Regras_IP_IDE(IP_IDE_2019_::kRegras); }, "4.01 - IDE - Identificação da Remessa"),
            // Every entity of the database under the run's body type.
            Escritor_Ano("ORGAO", Escritores::GeraIP_ORGAO),
            Escritor_Ano("LPP", Escritores::GeraIP_LPP),
            Escritor_Ano("LOA", Escritores::GeraIP_LOA),
            Escritor_Ano("LDO", Escritores::GeraIP_LDO_Alteracao_Unica),
            Escritor_Ano("UOC", Escritores::GeraIP_UOC_Sempre_Dois, Escritores::Tabelas_UOC_Sempre_Dois),
            Escritor_Ano("PRO", Escritores::GeraIP_PRO),
            Escritor_Ano("AMP", Escritores::GeraIP_AMP_Todas_Acoes),
            // Renumbered in every run, the log alone's too.
            Escritor_Ano("DSP", Escritores::GeraIP_DSP_Fonte_Tres, Escritores::Tabelas_DSP_Fonte_Tres),
            Escritor_Ano("REC", Escritores::GeraIP_REC_Deducoes_Por_Tipo),
            Escritor_Ano("MTFIS", Escritores::GeraIP_MTFIS_Dez_Metas),
            Escritor_Ano("RFIS", Escritores::GeraIP_RFIS_Com_Valor),
            Escritor_Ano("MTBIARREC", Escritores::GeraIP_MTBIARREC),
            Escritor_Ano("CONSID", Escritores::GeraIP_CONSID, "4.14 CONSID - Considerações"),
        }));
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("INCLUSÃO DE PROGRAMAS"),
        .versaoLayout = QStringLiteral("Versão 8.0"),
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
            Escritor_Ano("INCPRO", Escritores::GeraAIP_INCPRO_Sem_Credito, Escritores::Tabelas_INCPRO_Sem_Credito),
            // The unit of measure in the court's 15 characters.
            Escritor_Ano("INCAMP",
                         [](TModuloGerador& dm) {
                             Escritores::GeraAIP_INCAMP_Todas_Inclusoes(dm, Escritores::TabelasINCAMP_Unidade_Quinze());
                         }, Escritores::Tabelas_INCAMP_Unidade_Quinze),
            Escritor_Ano("IUOC", Escritores::GeraAIP_IUOC_Sempre_Dois, Escritores::Tabelas_IUOC_Sempre_Dois),
            Escritor_Ano("INCUTE", Escritores::GeraAIP_INCUTE, "4.05 INCUTE – Inclusão de Conta Única do Tesouro Municipal"),
            Escritor_Ano("CONSID", Escritores::GeraAIP_CONSID),
        }));
    // The persons and items files come last, as they send what the others cited.
    p.tipos.push_back(Tipo_Geracao(
        {
            .nome = QStringLiteral("ACOMPANHAMENTO MENSAL"),
            .versaoLayout = QStringLiteral("Versão 8.1"),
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

            // Four types of responsible person; the advisory goes to the persons file.
            Escritor_Ano("ORGAO", ORGAO_2019_::GeraAM_ORGAO, Escritores::Tabelas_AM_ORGAO_Quatro_Tipos),

            // A consortium without its contract's supplier still in records 20 to 40.
            Escritor_Ano("CONSOR", CONSOR_2019_::GeraAM_CONSOR, Escritores::Tabelas_AM_CONSOR_Tres_Digitos),

            // A deduction's sources are those of its own identifier.
            Escritor_Ano("PAREC", Escritores::GeraAM_PAREC_Fonte_Tres_Digitos,
                         Escritores::Tabelas_AM_PAREC_Fonte_Tres_Digitos),

            Escritor_Ano("REC", REC_2019_::GeraAM_REC, REC_2019_::Tabelas),

            Escritor_Ano("ARC", ARC_2019_::GeraAM_ARC, ARC_2019_::Tabelas),

            Escritor_Ano("LAO", Escritores::GeraAM_LAO_Sem_PDF),

            Escritor_Ano("AOC", AOC_2019_::GeraAM_AOC, AOC_2019_::Tabelas, AOC_2019_::Regras),

            Escritor_Ano("REGLIC", DecretosComAdesoes::Gerar_Do_Ano<&REGLIC_2019_::Registros20>, REGLIC_2019_::Tabelas),

            Escritor_Ano("ABERLIC", ABERLIC_2019_::GeraAM_ABERLIC, AberturaComAdesoes::Tabelas),

            Escritor_Ano("RESPLIC", RESPLIC_2019_::GeraAM_RESPLIC, RESPLIC_2019_::Tabelas),

            Escritor_Ano("HABLIC", HABLIC_2019_::GeraAM_HABLIC, HabilitacaoAM::Tabelas),

            Escritor_Ano("JULGLIC", JULGLIC_2019_::GeraAM_JULGLIC, JULGLIC_2019_::Tabelas),

            Escritor_Ano("HOMOLIC", Escritores::GeraAM_HOMOLIC_Do_Mes<&JULGLIC_2019_::Condicoes>,
                         Escritores::Tabelas_AM_HOMOLIC_Processo12),

            Escritor_Ano("PARELIC", Escritores::GeraAM_PARELIC_Do_Mes<&JULGLIC_2019_::Condicoes>,
                         Escritores::Tabelas_AM_PARELIC_Processo12),

            Escritor_Ano("REGADESAO", Escritores::GeraAM_REGADESAO_Do_Mes<&REGADESAO_2019_::Condicoes>,
                         Escritores::Tabelas_AM_REGADESAO_Processo12, Escritores::Regras_AM_REGADESAO_Processo12),

            Escritor_Ano("DISPENSA", Escritores::GeraAM_DISPENSA_Do_Mes<&DISPENSA_2019_::Condicoes>,
                         Escritores::Tabelas_AM_DISPENSA_Processo12, Escritores::Regras_AM_DISPENSA_Processo12),

            Escritor_Ano("CONTRATOS", Escritores::GeraAM_CONTRATOS_Prazo_Texto,
                         Escritores::Tabelas_CONTRATOS_Prazo_Texto),

            Escritor_Ano("CONV", Proprio<&TdmGera2019::GeraAM_CONV>, CONV_2019_::Tabelas,
                         [] { return Escritores::Regras_CONV(); }),

            Escritor_Ano("CTB", Proprio<&TdmGera2019::GeraAM_CTB>),

            Escritor_Ano("CAIXA",
                [](TModuloGerador& dm) {
                    Escritores::GeraAM_CAIXA_Fontes_Na_Ordem(dm, CAIXA_2019_::kRegras);
                },
                Escritores::Tabelas_AM_CAIXA_Fontes_Na_Ordem,
                [] { return Escritores::Regras_CAIXA_Fontes_Na_Ordem(CAIXA_2019_::kRegras); }),

            Escritor_Ano("CUTE", Escritores::GeraAM_CUTE),

            Escritor_Ano("EMP", EMP_2019_::GeraAM_EMP, EMP_2019_::Tabelas, EMP_2019_::Regras),

            Escritor_Ano("ANL",
                         [](TModuloGerador& dm) {
                             Escritores::GeraAM_ANL_Fontes(dm, Escritores::Registro11_ANL_Fonte3());
                         }, [] { return Escritores::Tabelas_ANL(Escritores::Registro11_ANL_Fonte3()); }),

            // The unpaid commitments the configuration document lists, the
            // entity's; no source without act.
            Escritor_Ano("RSP", [](TModuloGerador& dm) { RestosDocumento::Gerar(dm); }, nullptr,
                         [] { return RestosDocumento::Regras(); }),

            Escritor_Ano("LQD", Escritores::GeraAM_LQD_Primeiro_Liquidante,
                         Escritores::Tabelas_LQD_Primeiro_Liquidante, Escritores::Regras_LQD_Primeiro_Liquidante),

            Escritor_Ano("ALQ", Escritores::GeraAM_ALQ_Com_Anulacoes_DA, Escritores::Tabelas_ALQ_Com_Anulacoes_DA),

            Escritor_Ano("EXT", Proprio<&TdmGera2019::GeraAM_EXT>, EXTSemIndependentes::Tabelas,
                         EXTPorSequencia::Regras_Comuns),

            Escritor_Ano("AEX", AEXPorSequencia::Gerar),

            Escritor_Ano("OPS", OPSEmpenhoSuite::Gerar, OPSEmpenhoSuite::Tabelas),

            Escritor_Ano("AOP", AOPPagosAnulados::Gerar, AOPPagosAnulados::Tabelas),

            // Other write-offs of commitments and their annulments: always empty.
            Escritor_Ano("OBELAC", Escritores::GeraAM_OBELAC),

            Escritor_Ano("AOB", Escritores::GeraAM_AOB),

            // The access key's check digit not checked, the issuer's document its
            // tax number alone.
            Escritor_Ano("NTF",
                [](TModuloGerador& dm) {
                    NTFUnidadeLocal::Gerar(dm, NTF_2019_::kRegras);
                },
                NTFUnidadeLocal::Tabelas,
                [] { return EscritorNTF::Regras(NTF_2019_::kRegras); }),

            Escritor_Ano("CVC", Proprio<&TdmGera2019::GeraAM_CVC>, CVC_2019_::Tabelas, CVC_2019_::Regras),

            // The consolidated debt; its creditors join the cited persons.
            Escritor_Ano("DDC",
                         [](TModuloGerador& dm) {
                             Escritores::GeraAM_DDC_Sem_Aviso_De_Orgao(dm, dynamic_cast<TdmGera2019&>(dm),
                                                                       Escritores::kTiposAtualizacao);
                         },
                         nullptr, [] { return Escritores::Regras_DDC(Escritores::kTiposAtualizacao); }),

            // The pension fund's projection, in December.
            Escritor_Ano("PARPPS", PARPPS_2019_::GeraAM_PARPPS, PARPPS_2019_::Tabelas),

            // The complementary LRF data.
            Escritor_Ano("DCLRF", DCLRF_2019_::GeraAM_DCLRF, DCLRF_2019_::Tabelas, DCLRF_2019_::Regras),

            // The disbursement schedule and, in December, the goals achieved.
            Escritor_Ano("CRONEM", Escritores::GeraAM_CRONEM,
                         "4.41\tCRONEM – Cronograma de Execução Mensal de Desembolso"),

            Escritor_Ano("METAREAL", Escritores::GeraAM_METAREAL, "4.42\tMETAREAL – Metas Físicas Realizadas"),

            // The payables inscribed at the year's end.
            Escritor_Ano("IDERP", IDERP_2019_::GeraAM_IDERP, nullptr,
                         [] { return Escritores::Regras_IDERP(); }),

            Escritor_Ano("CONGE", Proprio<&TdmGera2019::GeraAM_CONGE>,
                         ConveniosConcedidos::Descrever_Repasses_Com_Conta, CONGE_2019_::Regras),

            // The special audits: no register, the empty-file record only.
            Escritor_Ano("TCE", TCE_2019_::GeraAM_TCE, TCE_2019_::Tabelas),

            // The month's considerations.
            Escritor_Ano("CONSID", Escritores::GeraAM_CONSID),

            // Last of all: the persons the other files cited, every person of kind
            // '03' under its own code.
            Escritor_Ano("PESSOA", PESSOA_2019_::GeraAM_PESSOA),

            // The products the other files cited.
            Escritor_Ano("ITEM",
                [](TModuloGerador& dm) {
                    const QStringList& citados = dynamic_cast<TdmGera2019&>(dm).listaItensRemessa;
                    Escritores::GeraAM_ITEM(dm, citados, ITEM_2019_::kRegras);
                },
                nullptr,
                [] { return Escritores::Regras_ITEM(ITEM_2019_::kRegras); }),
        }));
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("BALANCETE CONTÁBIL"),
        .versaoLayout = QStringLiteral("Versão 5.0"),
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
            // Refused on a database of two client bases.
            Escritor_Ano("BALANCETE",
                [](TModuloGerador& dm) { dm.Gravar_Balancete_Base_Unica(); }),
            Escritor_Ano("CONSID", Escritores::GeraBALANCETE_CONSID),
        }));
    // BALANCETE rules
    // The trial balance as 2020's: January lists the accounts with opening
    // balances only and an opening entry replaces the detail's opening booked
    // before it; no event-version check and no duodécimo check; the type-17
    // line asks for its source whatever its attribute; a zero final balance
    // by the account's first digit. Unlike 2020 the closing month books the
    // budget accounts' debits and credits apart.
    p.balanceteJaneiroSomaAberturas = false;
    p.balanceteVerificaEventos = false;
    p.balanceteDuodecimoTipo24 = false;
    p.balanceteTipo17FonteSempre = true;
    p.balanceteNaturezaPeloPlano = false;
    p.balanceteEncerramentoLiquido = false;
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("DEMONSTRAÇÕES CONTÁBEIS"),
        .versaoLayout = QStringLiteral("Versão 4.0"),
        .itens = {
            QStringLiteral("4.01 IDE - Identificação da Remessa"),
            QStringLiteral("4.02 BO – Balanço Orçamentário"),
            QStringLiteral("4.03 BF – Balanço Financeiro"),
            QStringLiteral("4.04 BP - Balanço Patrimonial"),
            QStringLiteral("4.05 DVP - Demonstração das Variações Patrimoniais"),
            QStringLiteral("4.06 DFC - Demonstração dos Fluxos de Caixa"),
            QStringLiteral("4.07 RPSD - Restos a Pagar de Exercícios Anteriores sem Disponibilidade não Computados no "
                           "Ensino e Saúde"),
            QStringLiteral("4.08 PREFUNDEF - Precatórios do FUNDEF"),
        },
        .pacote = {.pasta = QStringLiteral("DEMO_CONTABEIS/"),
                   .nome = QStringLiteral("DCASP_{tipoDCASP}_{municipio}_{orgao}_{ano}"),
                   .nomeTeste = QStringLiteral("DCASP_{tipoDCASP}_{municipioTeste}_{orgaoTeste}_{ano}")},
        .lrfAtivo = true,
        .controles = {QStringLiteral("ckbGerarConsolidado")},
    },
        {
            Escritor_Ano("IDE", EscritorDemonstracoes::IDE_Parametros_Gerais),
            Escritor_Ano("BO", Escritores::GeraDCASP_BO_Reaberturas, Escritores::Tabelas_BO_Reaberturas),
            Escritor_Ano("BF", Escritores::GeraDCASP_BF_Sem_Conferencia, Escritores::Tabelas_BF_Sem_Conferencia),
            // A source with journal entries is logged and left out; a zero one is sent.
            Escritor_Ano("BP",
                         [](TModuloGerador& dm) {
                             EscritorDemonstracoes::BP(dm, EscritorDemonstracoes::Planilhas_BP_Dez_Ativos(),
                                                       EscritorDemonstracoes::Pular_Fonte_Do_Diario);
                         }, Escritores::Tabelas_BP_Dez_Ativos),
            Escritor_Ano("DVP", EscritorDemonstracoes::Copiar_DVP,
                         [] {
                             return EscritorDemonstracoes::Descrever(QStringLiteral("DVP"),
                                                                     EscritorDemonstracoes::Planilhas_DVP());
                         }),
            Escritor_Ano("DFC", Proprio<&TdmGera2019::GeraDCASP_DFC>, DFC_2019_::Tabelas),
            Escritor_Ano("RPSD", Escritores::GeraDCASP_RPSD_Documento_Restos,
                         Escritores::Tabelas_RPSD_Fonte_Tres_Digitos),
            Escritor_Ano("PREFUNDEF", Proprio<&TdmGera2019::GeraDCASP_PREFUNDEF>,
                         "4.08 PREFUNDEF – Precatórios do FUNDEF"),
        }));
    // DCASP rules
    // The statements: the last line without its line end; a warning only
    // for a statement without any sheet of the run's kind and year.
    p.demonstracaoAvisaFaltas = false;
    p.demonstracaoUltimaSemFim = true;
    // RPSD: the payables of commitments of any earlier year (no
    // rpsdEmpenhosDesde or rpsdEmpenhosAte).
    // Type 10 is "07"; a type outside the table is "00", logged with the entity's name.
    p.tipoOrgao.codigos = {{1, QStringLiteral("02")}, {2, QStringLiteral("01")}, {3, QStringLiteral("02")},
                           {4, QStringLiteral("04")}, {5, QStringLiteral("03")}, {6, QStringLiteral("04")},
                           {7, QStringLiteral("08")}, {8, QStringLiteral("05")}, {9, QStringLiteral("09")},
                           {10, QStringLiteral("07")}};
    p.tipoOrgao.outro = QStringLiteral("00");
    p.tipoOrgao.legendaOutro = QStringLiteral("TIPO DO ORGÃO");
    p.tipoOrgao.descricaoOutro = QStringLiteral("NÃO INFORMADO.");
    p.tipoOrgao.resolverOutro = QStringLiteral(
        "INFORMAR NO MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - ABA DADOS DA ENTIDADE. ENTIDADE:  ");
    // The planning bodies: every entity, whatever its managers' terms.
    p.orgaoGestorDoExercicio = false;
    return p;
}
} // namespace Perfil2019_

const TPerfilAno& Perfil2019()
{
    static const TPerfilAno perfil = Perfil2019_::cria();
    return perfil;
}

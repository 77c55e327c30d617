// The 2022 layout year as data. Unlike 2023: the files in the system's ANSI
// code page and never emptied for errors (a package is made with errors
// too), the log muted by Para, 600 file-filter slots and the detailed
// description with a CR before the advice, 48 monthly files (no PARTLIC),
// the test identities in the package names, the layout labels of 2022.
#include "generators/2022/Perfil2022.h"

#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/AM/EXT/EXTPorSequencia.h"
#include "generators/common/arquivos/AM/CONV/CONV.h"
#include "generators/common/arquivos/AM/IDERP/IDERP.h"
#include "generators/common/arquivos/AM/IDE/IDE.h"
#include "generators/common/arquivos/AM/PAREC/PARECFonteTresDigitos.h"
#include "generators/common/arquivos/AM/CONV/ConveniosFontePropria.h"
#include "generators/common/arquivos/AM/ITEM/ITEM.h"
#include "generators/common/arquivos/AM/JULGLIC/JULGLIC.h"
#include "generators/common/arquivos/AM/DISPENSA/DISPENSA.h"
#include "generators/common/arquivos/AM/ALQ/ALQ.h"
#include "generators/common/arquivos/AM/AEX/AEXPorSequencia.h"
#include "generators/common/arquivos/AM/AOP/AOPPorSequencia.h"
#include "generators/common/arquivos/AM/ANL/ANL.h"
#include "generators/common/arquivos/AM/PESSOA/PESSOA.h"
#include "generators/common/arquivos/AM/RESPLIC/RESPLIC.h"
#include "generators/common/arquivos/AM/LAO/LAO.h"
#include "generators/common/arquivos/AM/CONSID/CONSID.h"
#include "generators/common/arquivos/AM/CUTE/CUTE.h"
#include "generators/common/arquivos/AM/AOB/AOB.h"
#include "generators/common/arquivos/AM/OBELAC/OBELAC.h"
#include "generators/common/arquivos/AM/PARPPS/PARPPS.h"
#include "generators/common/arquivos/AM/CRONEM/CRONEM.h"
#include "generators/common/arquivos/AM/METAREAL/METAREAL.h"
#include "generators/common/arquivos/AM/IDERP/IDERPFonteTres.h"
#include "generators/common/arquivos/AM/DDC/DividaComLeis.h"
#include "generators/common/arquivos/BALANCETE/CONSID/CONSID.h"
#include "generators/common/arquivos/BALANCETE/FUNDOS/FundosEntidadeZero.h"
#include "generators/common/arquivos/BALANCETE/IDE/IDE.h"
#include "generators/common/arquivos/AIP/CONSID/CONSID.h"
#include "generators/common/arquivos/AIP/IDE/IDE.h"
#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"
#include "generators/common/arquivos/AIP/INCPRO/INCPRO.h"
#include "generators/common/arquivos/AIP/INCUTE/INCUTE.h"
#include "generators/common/arquivos/AIP/IUOC/IUOC.h"
#include "generators/common/arquivos/IP/AMP/AMP.h"
#include "generators/common/arquivos/IP/CONSID/CONSID.h"
#include "generators/common/arquivos/IP/DSP/DSPFonteTres.h"
#include "generators/common/arquivos/IP/IDE/IDE.h"
#include "generators/common/arquivos/IP/LDO/LDOAlteracaoUnica.h"
#include "generators/common/arquivos/IP/LOA/LOA.h"
#include "generators/common/arquivos/IP/LPP/LPP.h"
#include "generators/common/arquivos/IP/MTBIARREC/MTBIARREC.h"
#include "generators/common/arquivos/IP/MTFIS/MTFISDezesseteMetas.h"
#include "generators/common/arquivos/IP/ORGAO/ORGAO.h"
#include "generators/common/arquivos/IP/PRO/PRO.h"
#include "generators/common/arquivos/IP/RFIS/RFIS.h"
#include "generators/common/arquivos/IP/UOC/UOCCentrosCusto.h"
#include "generators/common/arquivos/DCASP/BF/BFSemConferencia.h"
#include "generators/common/arquivos/DCASP/BO/BOTodasFases.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"
#include "generators/common/arquivos/DCASP/RPSD/RPSDFonteTresDigitos.h"
#include "generators/common/arquivos/EDITAL/IDE/IDE.h"
#include "generators/common/arquivos/OBRA/CADOBRAS/CadastroObrasSituacaoDaObra.h"
#include "generators/common/arquivos/OBRA/EXEOBRAS/ExecucaoObras.h"
#include "generators/common/arquivos/OBRA/IDE/IDE.h"
#include "generators/common/arquivos/OBRA/LICOBRAS/LICOBRAS.h"
#include "generators/common/arquivos/OBRA/PESSOA/PESSOA.h"
#include "generators/common/perfil/TipoGeracao.h"
#include "generators/common/arquivos/AM/RSP/RestosTabelaTCE.h"
#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"

namespace DDC_2022_ {
// The module the advice on a missing body code names.
QString Modulo() { return QStringLiteral("VORNAL-MG"); }
} // namespace DDC_2022_

namespace LQD_2022_ {
// One set of choices for the liquidations, handed both to the writer (GeraAM_LQD_Ano) and to the
// text of its rules (Regras_LQD), so the two cannot drift apart. The two records are held by
// address: the functions must return references to objects that live as long as kAno, since no
// copy is made. The same two records are named again, by hand, in the table descriptions of LQD
// and of ALQ; another record chosen here has to be chosen there too.
const Escritores::TLiquidacoesAno kAno{.pessoaFisica = true,
                                       .registro10 = &Escritores::Registro10_LQD_Chave(),
                                       .registro11 = &Escritores::Registro11_LQD_Chave(),
                                       .codigoPorChave = true,
                                       .ordemPorNumero = true};
} // namespace LQD_2022_

namespace ITEM_2022_ {
// Shared by the ITEM writer and by Regras_ITEM, so that the described rules are those the run
// applies. The fields not named here keep the defaults of TRegrasITEM; a new field there reaches
// this year with its default unless it is set here.
const Escritores::TRegrasITEM kRegras{.verificaCodigos = false};
} // namespace ITEM_2022_

namespace IP_RFIS_2022_ {
// Used twice in the planning package, by the RFIS writer and by the description of its rules.
// Change the value here rather than at one of the two calls, or the description would speak of
// another rule than the one applied.
const Escritores::TRegrasIP_RFIS kRegras{.exigeDescricao = false};
} // namespace IP_RFIS_2022_

namespace IP_IDE_2022_ {
// Read by the planning package's IDE writer and by Regras_IP_IDE alike. It concerns the IDE of
// that package only: the other types have IDE writers of their own, which are not given these
// rules.
const Escritores::TRegrasIP_IDE kRegras{.tiposDuplicados = false};
} // namespace IP_IDE_2022_

namespace Perfil2022_ {

using T = TdmGera2022::TTipo;

TPerfilAno cria()
{
    // A field that is not assigned below keeps what TPerfilAno itself gives it. Several flags are
    // still written out as false, which keeps this year's choice fixed whatever the default is.
    TPerfilAno p;
    // The suite's Windows code page (CP1252), whatever the machine's locale;
    // no re-encoding at the file's close.
    p.codificacao = TCodificacaoSaida::AnsiSistema;
    // A file with errors is zipped like any other.
    p.esvaziarComErros = false;
    p.logChaveComLinha = true;
    p.logMaxArquivos = 600;
    p.logMudoPorPara = true;
    // A bare carriage return, without a line feed. The lock messages below break their lines with
    // the same character.
    p.logSeparadorDetalhe = QStringLiteral("\r");
    p.auditoriaDesligada = false;

    p.travas.movimento = TTravaMovimento::LinhaDaBase;
    // The monthly package alone is under this lock; the journal's lock further down lists the
    // trial balance alone. No type is in both lists, so one type falls under one of the two locks
    // at most.
    p.travas.tiposMovimento = {T::tAM};
    // The mark {data} stands for the date and must stay spelled as it is, braces included, to be
    // found and replaced; the quotes around it belong to the message. The two literals are joined
    // into one text, and the carriage return at the end of the first is the only break between the
    // sentences.
    p.travas.textoMovimento = QStringLiteral(
        "As movimentações retroativas dos Módulos Contas e Compras até a data '{data}' serão bloqueadas.\r"
        "Esse bloqueio pode ser alterado em: Módulo Contas > Parâmetros > Sistema > Informações da Entidade.");
    // The same single type as v.lancamentosDiario below: what concerns the journal is bound to the
    // trial balance in both places.
    p.travas.tiposDiario = {T::tBALANCETE};
    p.travas.textoDiario = QStringLiteral("Trava do Diário atualizada para '{data}!'");
    // The same break as inside textoMovimento, so texts joined by it look like one message of
    // several lines.
    p.travas.juntorTravas = QStringLiteral("\r");

    // A reference, not a copy: the assignments through v land in p.validacoes. Declared as a plain
    // value, v would take the settings and they would be lost when p is returned.
    TValidacoesAno& v = p.validacoes;
    v.entidade = TExigeEntidade::Confirmar;
    // These are the two types with lrfAtivo set and without mesAtivo. The other five, which work
    // by month, are those of the two lists that follow.
    v.habitantes = {T::tIP, T::tDCASP};
    // The five types whose description sets mesAtivo. The list is not derived from that flag: a
    // type that gains or loses its month below must be added here or taken out by hand.
    v.mesTexto = {T::tAIP, T::tAM, T::tBALANCETE, T::tEDITAL, T::tOBRA};
    // The same five types as mesTexto, kept as a list of its own because it belongs to another
    // check. The two are to be changed together when a type starts or stops working by month.
    v.mesIndice = {T::tAIP, T::tAM, T::tBALANCETE, T::tEDITAL, T::tOBRA};
    v.boletimCaixa = {T::tAM};
    v.boletimCaixaAguarde = true;
    v.lancamentosDiario = {T::tBALANCETE};
    // The monthly package is the type that holds RESPLIC, the file of those responsible for the
    // procurements, so the check is tied to it. EDITAL also deals with procurements but has no
    // such file.
    v.responsaveisLicitacao = {T::tAM};
    // EDITAL is the one type that names pnlSequencia among its controls, so it is where a sequence
    // number can be asked for. The check and the control have to move together: the check on a
    // type without the control would ask for something the window does not offer there.
    v.sequenciaRemessa = {T::tEDITAL};

    // Read together with the next flag, which makes the exception for items without a unit.
    p.descricoesItensUnicas = true;
    // Items without a unit keep their shared description.
    p.descricoesItensSemUnidade = false;
    // The dot is part of the value, because none of the package-name templates below ends in one.
    // With the dot left out, the extension would run into the year that closes each name.
    p.extensaoPacote = QStringLiteral(".ZIP");
    p.modoDesenvolvedor = false;
    p.desenvolvedorAmbienteTeste = false;

    using C = TChaveEscolha;
    p.escolhas = {C::MUNICIPIO,   C::CAMINHO,     C::ENTIDADE,    C::TIPODOC,         C::TIPOLRF,    C::CHLICITACAO,
                  C::TAMANHO_EMP, C::TAMANHO_LIQ, C::SEQ_REMESSA_MES, C::LINK_EDITAL, C::MES};
    // Ties each box of the window to the codes of the files it stands for. The codes are plain
    // texts and must be spelled as in the Escritor_Ano entries of the monthly type, the one type
    // that names these boxes in its caixas; the compiler cannot catch a misspelled one. No code is
    // in two boxes, so a file answers to one box at most. IDE, PESSOA, ORGAO and CONSID are in
    // none, so no box stands for them. A new monthly file needs its code here if a box is to cover
    // it.
    p.setores = {
        {TCaixaSetor::Licitacao,
         {QStringLiteral("ITEM"), QStringLiteral("REGLIC"), QStringLiteral("ABERLIC"), QStringLiteral("RESPLIC"),
          QStringLiteral("HABLIC"), QStringLiteral("JULGLIC"), QStringLiteral("HOMOLIC"), QStringLiteral("PARELIC"),
          QStringLiteral("REGADESAO"), QStringLiteral("DISPENSA"), QStringLiteral("CONTRATOS")}},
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
    // The log page's status filter starts without the empty item that the 2021 window has.
    p.statusComItemVazio = false;
    // The trial balance: January lists the accounts with opening balances
    // only; no event-version check and no duodécimo check; the type-17
    // line carries and asks for its source whatever its attribute; an
    // opening entry of January replaces the detail's opening booked before.
    p.balanceteJaneiroSomaAberturas = false;
    p.balanceteVerificaEventos = false;
    p.balanceteDuodecimoTipo24 = false;
    p.balanceteTipo17FonteSempre = true;
    // The counterpart of the flag above, and the two have to agree: with the source carried
    // whatever the attribute, no patrimonial line of type 17 may go without one.
    p.balanceteTipo17PatrimonialSemFonte = false;
    // The profile keeps the address and makes no copy. As the profile itself lives until the
    // program ends, Tipo29() must return a reference to an object that lives as long, not to
    // something built for the call.
    p.balanceteTipo29 = &BALANCETE_2022_::Tipo29();
    p.imprimirComStatus = true;
    p.legendaRemover = QStringLiteral("Remover arquivos da pasta após zipar?");
    p.legendaFecharInicial = QStringLiteral("Fechar");
    // The window has no border icons.
    p.iconesBorda = false;
    p.orgaoResponsavel = TOrgaoResponsavel::OrgaoResplic;

    // Tipo_Geracao takes two parts: what the window and the package show, and the writers of the
    // files. Here the 14 items and the 14 writers follow the same order. A writer is given as a
    // plain function where the common one serves as it is, and as a lambda where this year's rules
    // must be bound to it; nullptr holds the place of the tables when rules follow without them.
    // The last text of some entries is separate from the item's: "4.01 - IDE" stands there against
    // "4.01 IDE" in the list, and changing one leaves the other as it was.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("INSTRUMENTOS DE PLANEJAMENTO"),
        .versaoLayout = QStringLiteral("Versão 11.0"),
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
            Escritor_Ano("IDE",
                [](TModuloGerador& dm) { Escritores::GeraIP_IDE(dm, IP_IDE_2022_::kRegras); }, nullptr,
                [] { return Escritores::Regras_IP_IDE(IP_IDE_2022_::kRegras); }, "4.01 - IDE - Identificação da Remessa"),
            Escritor_Ano("ORGAO", Escritores::GeraIP_ORGAO),
            Escritor_Ano("LPP", Escritores::GeraIP_LPP),
            Escritor_Ano("LOA", Escritores::GeraIP_LOA),
            Escritor_Ano("LDO", Escritores::GeraIP_LDO_Alteracao_Unica),
            Escritor_Ano("UOC", Escritores::GeraIP_UOC_Centros_Custo,
                         [] { return Escritores::Tabelas_UOC_Centros_Custo(Escritores::Registro_UOC_Centros_Custo()); }),
            Escritor_Ano("PRO", Escritores::GeraIP_PRO),
            Escritor_Ano("AMP", Escritores::GeraIP_AMP),
            Escritor_Ano("DSP", Escritores::GeraIP_DSP_Fonte_Tres, Escritores::Tabelas_DSP_Fonte_Tres),
            Escritor_Ano("REC", IP_REC_2022_::GeraIP_REC),
            Escritor_Ano("MTFIS", Escritores::GeraIP_MTFIS_Dezessete_Metas),
            Escritor_Ano("RFIS", [](TModuloGerador& dm) { Escritores::GeraIP_RFIS(dm, IP_RFIS_2022_::kRegras); }, nullptr,
                         [] { return Escritores::Regras_IP_RFIS(IP_RFIS_2022_::kRegras); }),
            Escritor_Ano("MTBIARREC", Escritores::GeraIP_MTBIARREC),
            Escritor_Ano("CONSID", Escritores::GeraIP_CONSID, "4.14 CONSID - Considerações"),
        }));
    // Six items and six writers in the same order. The month is active for this type but has no
    // mark in the name template, so the packages of two months of one municipality and year get
    // the same name: with the texts 12345 and 2022 it is AIP_12345_2022 in either month. Writers
    // such as those of INCPRO and IUOC have their tables described from the common record, fetched
    // inside the lambda when the description is asked for.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("INCLUSÃO DE PROGRAMAS"),
        .versaoLayout = QStringLiteral("Versão 11.0"),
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
            Escritor_Ano("INCPRO", Escritores::GeraAIP_INCPRO,
                         [] { return Escritores::Tabelas_INCPRO(Escritores::Registro_INCPRO()); }),
            Escritor_Ano("INCAMP", Escritores::GeraAIP_INCAMP, Escritores::Tabelas_INCAMP),
            Escritor_Ano("IUOC", Escritores::GeraAIP_IUOC,
                         [] { return Escritores::Tabelas_IUOC(Escritores::Registro_IUOC()); }),
            Escritor_Ano("INCUTE", Escritores::GeraAIP_INCUTE, "4.05 INCUTE – Inclusão de Conta Única do Tesouro Municipal"),
            Escritor_Ano("CONSID", Escritores::GeraAIP_CONSID),
        }));
    // The persons and items files come last, as they send what the others cited.
    p.tipos.push_back(Tipo_Geracao(
        {
            .nome = QStringLiteral("ACOMPANHAMENTO MENSAL"),
            .versaoLayout = QStringLiteral("Versão 11.1"),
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
                QStringLiteral("5.14 HABLIC - Habilitação da Licitação"),
                QStringLiteral("5.15 JULGLIC - Julgamento da Licitação"),
                QStringLiteral("5.16 HOMOLIC - Homologação da Licitação"),
                QStringLiteral("5.17 PARELIC - Parecer da Licitação"),
                QStringLiteral("5.18 REGADESAO - Adesão a Registro de Preços"),
                QStringLiteral("5.19 DISPENSA - Dispensa ou Inexigibilidade"),
                QStringLiteral("5.20 CONTRATOS - Contratos"),
                QStringLiteral("5.21 CONV – Convênios e Contratos de Repasse"),
                QStringLiteral("5.22 CTB - Contas Bancárias"),
                QStringLiteral("5.23 CONCIBANC - Conciliação Bancária"),
                QStringLiteral("5.24 CAIXA - Caixa"),
                QStringLiteral("5.25 CUTE - Conta Única do Tesouro Municipal"),
                QStringLiteral("5.26 EMP - Detalhamento dos Empenhos do Mês"),
                QStringLiteral("5.27 ANL - Empenhos Anulados no mês"),
                QStringLiteral("5.28 RSP - Restos a Pagar de Exercícios Anteriores"),
                QStringLiteral("5.29 LQD - Detalhamento da liquidação da despesa"),
                QStringLiteral("5.30 ALQ - Detalhamento da Anulação da liquidação da despesa"),
                QStringLiteral("5.31 EXT – Receitas e Despesas Extra Orçamentárias (exceto Restos a Pagar) e "
                               "Transferências Financeiras"),
                QStringLiteral("5.32 AEX - Anulação das Extra Orçamentárias (exceto Restos a Pagar) e Transferências "
                               "Financeiras"),
                QStringLiteral("5.33 OPS - Pagamentos das Despesas (exceto Extra Orçamentária)"),
                QStringLiteral("5.34 AOP - Anulações das Ordens de Pagamento (exceto Extra Orçamentária)"),
                QStringLiteral("5.35 OBELAC - Outras Baixas de Empenhos por Lançamento Contábil"),
                QStringLiteral("5.36 AOB - Anulações de Outras Baixas de Empenhos por Lançamento Contábil"),
                QStringLiteral("5.37 NTF - Notas Fiscais"),
                QStringLiteral("5.38 CVC - Cadastro de Veículos ou Equipamentos"),
                QStringLiteral("5.39 DDC - Dívida Consolidada"),
                QStringLiteral("5.40 PARPPS - Projeção Atuarial do RPPS"),
                QStringLiteral("5.41 DCLRF - Dados Complementares à LRF"),
                QStringLiteral("5.42 CRONEM – Cronograma de Execução Mensal de Desembolso"),
                QStringLiteral("5.43 METAREAL – Metas Físicas Realizadas"),
                QStringLiteral("5.44 IDERP - Inscrição de Despesas do Exercício em Restos a Pagar"),
                QStringLiteral("5.45 CONGE - Convênios e Instrumentos Congêneres"),
                QStringLiteral("5.46 TCE - Tomadas de Contas Especiais"),
                QStringLiteral("5.47 DIPR - Demonstrativo de Informações Previdenciárias e Repasses"),
                QStringLiteral("5.48 CONSID – Considerações"),
            },
            .pacote = {.pasta = QStringLiteral("ACOMP_MENS/"),
                       .nome = QStringLiteral("AM_{municipio}_{orgao}_{mes}_{ano}"),
                       .nomeTeste = QStringLiteral("AM_{municipioTeste}_{orgaoTeste}_{mes}_{ano}")},
            .mesAtivo = true,
            .caixas = {TCaixaSetor::Licitacao, TCaixaSetor::Contabilidade, TCaixaSetor::Frota},
        },
        {
            Escritor_Ano("IDE", Escritores::GeraAM_IDE_CNPJ_Prefeitura),
            Escritor_Ano("ORGAO", Proprio<&TdmGera2022::GeraAM_ORGAO>, ORGAO_2022_::Tabelas),
            Escritor_Ano("CONSOR", Proprio<&TdmGera2022::GeraAM_CONSOR>, Escritores::Tabelas_AM_CONSOR_Tres_Digitos),
            Escritor_Ano("PAREC", Escritores::GeraAM_PAREC_Fonte_Tres_Digitos,
                         Escritores::Tabelas_AM_PAREC_Fonte_Tres_Digitos),
            Escritor_Ano("REC", Proprio<&TdmGera2022::GeraAM_REC>, REC_2022_::Tabelas),
            Escritor_Ano("ARC", Proprio<&TdmGera2022::GeraAM_ARC>, ARC_2022_::Tabelas),
            Escritor_Ano("LAO", Escritores::GeraAM_LAO),
            Escritor_Ano("AOC", AOC_2022_::GeraAM_AOC, AOC_2022_::Tabelas, AOC_2022_::Regras),
            // The procurement files.
            Escritor_Ano("REGLIC", REGLIC_2022_::GeraAM_REGLIC, REGLIC_2022_::Tabelas),
            Escritor_Ano("ABERLIC", Proprio<&TdmGera2022::GeraAM_ABERLIC>, ABERLIC_2022_::Tabelas),
            // The processes rectified in the month are not brought by their
            // rectification.
            Escritor_Ano("RESPLIC",
                [](TModuloGerador& dm) {
                    // The common writer wants a query as well as the module, while a writer entry
                    // is called with the module alone; the lambda supplies the query. It is built
                    // anew at each run, not when the profile is created. The description of the
                    // tables takes no query, so another choice of procurements changes which lines
                    // are sent but not the layout described.
                    Escritores::GeraAM_RESPLIC(dm, TModuloEdital::SQL_Licitacoes_Homologadas_Ou_Enviadas());
                }, [] { return Escritores::Tabelas_AM_RESPLIC(); }),
            Escritor_Ano("HABLIC", HABLIC_2022_::GeraAM_HABLIC, HABLIC_2022_::Tabelas),
            // The procurement's judgement, homologation and opinions; the
            // adhesions to price registrations.
            Escritor_Ano("JULGLIC",
                         [](TModuloGerador& dm) { Escritores::GeraAM_JULGLIC(dm, JULGLIC_2022_::Tabelas_Do_Ano()); },
                         JULGLIC_2022_::Tabelas),
            Escritor_Ano("HOMOLIC", Proprio<&TdmGera2022::GeraAM_HOMOLIC>, HOMOLIC_2022_::Tabelas),
            Escritor_Ano("PARELIC", Proprio<&TdmGera2022::GeraAM_PARELIC>, PARELIC_2022_::Tabelas),
            Escritor_Ano("REGADESAO", Proprio<&TdmGera2022::GeraAM_REGADESAO>, REGADESAO_2022_::Tabelas, REGADESAO_2022_::Regras),
            Escritor_Ano("DISPENSA", [](TModuloGerador& dm) { Escritores::GeraAM_DISPENSA(dm); },
                         [] { return Escritores::Tabelas_AM_DISPENSA(); }, [] { return Escritores::Regras_AM_DISPENSA(); }),
            Escritor_Ano("CONTRATOS", CONTRATOS_2022_::GeraAM_CONTRATOS, CONTRATOS_2022_::Tabelas),
            // The agreements received.
            Escritor_Ano("CONV", Escritores::GeraAM_CONV_Fonte_Propria, Escritores::Tabelas_CONV_Fonte_Propria,
                         [] { return Escritores::Regras_CONV(); }),
            Escritor_Ano("CTB", Proprio<&TdmGera2022::GeraAM_CTB>),
            // Bank reconciliation, cash and single treasury account.
            Escritor_Ano("CONCIBANC", Proprio<&TdmGera2022::GeraAM_CONCIBANC>, nullptr, CONCIBANC_2022_::Regras,
                         "5.23 CONCIBANC – Conciliação Bancária"),
            Escritor_Ano("CAIXA", Proprio<&TdmGera2022::GeraAM_CAIXA>, CAIXA_2022_::Tabelas),
            Escritor_Ano("CUTE", Escritores::GeraAM_CUTE),
            // Commitments, their annulments, payables of earlier exercises, liquidations.
            Escritor_Ano("EMP", Proprio<&TdmGera2022::GeraAM_EMP>, EMP_2022_::Tabelas, EMP_2022_::Regras),
            Escritor_Ano("ANL",
                         [](TModuloGerador& dm) {
                             // Record 11 with the three-digit source is given here and again to
                             // Tabelas_ANL just below. The two calls must name the same record, or
                             // the description would show a layout other than the one written.
                             Escritores::GeraAM_ANL_Fontes(dm, Escritores::Registro11_ANL_Fonte3());
                         }, [] { return Escritores::Tabelas_ANL(Escritores::Registro11_ANL_Fonte3()); }),
            Escritor_Ano("RSP", Proprio<&TdmGera2022::GeraAM_RSP>,
                         [] { return RestosTabelaTCE::Descrever(RestosTabelaTCE::Tabelas_Numero_Da_Tabela()); }),
            Escritor_Ano("LQD", [](TModuloGerador& dm) { Escritores::GeraAM_LQD_Ano(dm, LQD_2022_::kAno); },
                         [] {
                             // The liquidations and their annulments are described together, from
                             // record 11 of LQD, record 11 of ALQ and record 10 of LQD, in that
                             // order. The two LQD records must be those kAno points to, as the
                             // writer takes them from there while this description names them
                             // itself.
                             return Escritores::Tabelas_Liquidacao(Escritores::Registro11_LQD_Chave(),
                                                                   Escritores::Registro11_ALQ_Fonte3(),
                                                                   Escritores::Registro10_LQD_Chave());
                         },
                         [] { return Escritores::Regras_LQD(LQD_2022_::kAno); }),
            Escritor_Ano("ALQ",
                         [](TModuloGerador& dm) {
                             // Record 11 of ALQ is the one the shared description lists, and
                             // kDevolucaoPelaLiquidacao is passed again to Regras_ALQ below.
                             // Replace either in every place it is named, so that what is written
                             // and what is described stay the same.
                             Escritores::GeraAM_ALQ_Fontes(dm, Escritores::Registro11_ALQ_Fonte3(),
                                                           Escritores::kDevolucaoPelaLiquidacao);
                         },
                         [] {
                             // The same three records in the same order as for LQD, written out a
                             // second time because each entry has a lambda of its own. A change to
                             // one of the two lists is needed in the other as well.
                             return Escritores::Tabelas_Liquidacao(Escritores::Registro11_LQD_Chave(),
                                                                   Escritores::Registro11_ALQ_Fonte3(),
                                                                   Escritores::Registro10_LQD_Chave());
                         },
                         [] { return Escritores::Regras_ALQ(Escritores::kDevolucaoPelaLiquidacao); }),
            // Extra-budget items and payments.
            Escritor_Ano("EXT", Proprio<&TdmGera2022::GeraAM_EXT>, nullptr, EXTPorSequencia::Regras_Comuns),
            Escritor_Ano("AEX", AEXPorSequencia::Gerar),
            Escritor_Ano("OPS", Proprio<&TdmGera2022::GeraAM_OPS>, OPS_2022_::Tabelas),
            Escritor_Ano("AOP", AOPPorSequencia::Gerar, [] { return AOPPorSequencia::Tabelas(); }),
            // Other write-offs of commitments and their annulments: always empty.
            Escritor_Ano("OBELAC", Escritores::GeraAM_OBELAC),
            Escritor_Ano("AOB", Escritores::GeraAM_AOB),
            // The invoices of the month's liquidations.
            Escritor_Ano("NTF", Proprio<&TdmGera2022::GeraAM_NTF>, NTF_2022_::Tabelas, NTF_2022_::Regras),
            // The fleet.
            Escritor_Ano("CVC", Proprio<&TdmGera2022::GeraAM_CVC>, CVC_2022_::Tabelas, CVC_2022_::Regras),
            // The consolidated debt.
            Escritor_Ano("DDC",
                [](TModuloGerador& dm) {
                    // The one module object is passed twice, under its general type and as the
                    // 2022 module. The cast is to a reference, so a module of another class does
                    // not give a null but throws std::bad_cast: this profile can only be run with
                    // a TdmGera2022. The name from Modulo() goes both to the writer and to
                    // Regras_DDC_Com_Leis, so the advice and its description name the same module.
                    Escritores::GeraAM_DDC_Com_Leis(dm, dynamic_cast<TdmGera2022&>(dm), DDC_2022_::Modulo());
                },
                nullptr, [] { return Escritores::Regras_DDC_Com_Leis(DDC_2022_::Modulo()); }),
            // The pension fund's projection.
            Escritor_Ano("PARPPS", Escritores::GeraAM_PARPPS,
                         [] { return Escritores::Tabelas_AM_PARPPS(Escritores::Registro20_PARPPS_Com_Saldo_Vazio()); }),
            // The complementary LRF data.
            Escritor_Ano("DCLRF", Proprio<&TdmGera2022::GeraAM_DCLRF>, DCLRF_2022_::Tabelas, DCLRF_2022_::Regras),
            // The disbursement schedule and, in December, the goals achieved.
            Escritor_Ano("CRONEM", Escritores::GeraAM_CRONEM, "5.42\tCRONEM – Cronograma de Execução Mensal de Desembolso"),
            Escritor_Ano("METAREAL", Escritores::GeraAM_METAREAL, "5.43\tMETAREAL – Metas Físicas Realizadas"),
            // The payables inscribed at the year's end.
            Escritor_Ano("IDERP", Escritores::GeraAM_IDERP_Fonte_Tres, nullptr,
                         [] { return Escritores::Regras_IDERP(); }),
            // The agreements granted.
            Escritor_Ano("CONGE", Proprio<&TdmGera2022::GeraAM_CONGE>, CONGE_2022_::Tabelas, CONGE_2022_::Regras),
            // The special audits: no register, the empty-file record only.
            Escritor_Ano("TCE", TCE_2022_::GeraAM_TCE, TCE_2022_::Tabelas),
            // The pension fund's statement.
            Escritor_Ano("DIPR", Proprio<&TdmGera2022::GeraAM_DIPR>, DIPR_2022_::Tabelas),
            // The month's considerations.
            Escritor_Ano("CONSID", Escritores::GeraAM_CONSID),
            // Last of all: the persons the other files cited; every person of
            // kind '03' under its own code, as 2023.
            Escritor_Ano("PESSOA",
                [](TModuloGerador& dm) {
                    // The list lives in the module and gathers persons while the other files are
                    // written, so all of them must run on this same object and before this entry.
                    // Moved up to its place in the items (5.02), the writer would find the list
                    // without the persons cited afterwards, and the package would cite persons it
                    // does not send. As with DDC, the cast throws for a module that is not of
                    // 2022.
                    Escritores::GeraAM_PESSOA(dm, dynamic_cast<TdmGera2022&>(dm).listaFornRemessa,
                                              Escritores::SQL_Pessoas_Do_Mes(Escritores::TPessoasDoMes::Tipo03PeloCodigo));
                }),
            // The products the other files cited; no check of the product
            // codes first, as 2021.
            Escritor_Ano("ITEM",
                [](TModuloGerador& dm) {
                    // The products come from the module's list, by the same scheme as the persons.
                    // The item is numbered 5.10, yet the writer runs 48th of 48: run in tenth
                    // place, it would miss the products cited by files written later, such as the
                    // contracts and the invoices. The order of the items and that of the writers
                    // are therefore different on purpose in this type, and sorting the writers by
                    // number would break it.
                    Escritores::GeraAM_ITEM(dm, dynamic_cast<TdmGera2022&>(dm).listaItensRemessa, ITEM_2022_::kRegras);
                },
                nullptr,
                [] { return Escritores::Regras_ITEM(ITEM_2022_::kRegras); }),
        }));
    // This is the one type with mes13, so a thirteenth month can be chosen here and not in the
    // other monthly types. The name holds the organ and the month: with the texts 12345, 02, 05
    // and 2022 it reads BALANCETE_12345_02_05_2022, so the months and organs do not overwrite one
    // another. The main file is written by a method of the common module, called without a cast to
    // the 2022 class. The text given to the FUNDOS writer has a tab after its number where the
    // item has a blank.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("BALANCETE CONTÁBIL"),
        .versaoLayout = QStringLiteral("Versão 8.0"),
        .itens = {
            QStringLiteral("5.01 IDE - Identificação da Remessa"),
            QStringLiteral("5.02 FUNDOS – Cadastro dos Fundos Municipais"),
            QStringLiteral("5.03 BALANCETE – Balancete Contábil"),
            QStringLiteral("5.04 CONSID – Considerações"),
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
                         "5.02\tFUNDOS – Cadastro dos Fundos Municipais"),
            Escritor_Ano("BALANCETE", [](TModuloGerador& dm) { dm.Gravar_Balancete_Base_Unica(); },
                         BALANCETE_2022_::Tabelas),
            Escritor_Ano("CONSID", Escritores::GeraBALANCETE_CONSID),
        }));
    // The name begins with the mark {tipoDCASP}, found in no other type, so packages of different
    // kinds for the same organ and year keep apart; there is no month in it, as mesAtivo is not
    // set. Eight items stand against seven writers, so the position of an item cannot be used to
    // find its writer once the lists stop matching. BP is the one statement written by the 2022
    // module itself; the others use common writers.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("DEMONSTRAÇÕES CONTÁBEIS"),
        .versaoLayout = QString(),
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
            Escritor_Ano("BP", Proprio<&TdmGera2022::GeraDCASP_BP>, BP_2022_::Tabelas),
            Escritor_Ano("DVP", EscritorDemonstracoes::Copiar_DVP,
                         [] {
                             // The description is made from the list of sheets when it is asked
                             // for, so a sheet added to Planilhas_DVP shows up in it with no
                             // change here. The code "DVP" is a plain text that the compiler
                             // cannot compare with the sheets: both arguments must speak of the
                             // same statement.
                             return EscritorDemonstracoes::Descrever(QStringLiteral("DVP"),
                                                                     EscritorDemonstracoes::Planilhas_DVP());
                         }),
            Escritor_Ano("DFC", EscritorDemonstracoes::Copiar_DFC,
                         [] {
                             // Built like the entry of DVP, with the code and the sheets of the
                             // cash flows. When one entry is copied to make another, the writer,
                             // the code and the list of sheets all have to be changed.
                             return EscritorDemonstracoes::Descrever(QStringLiteral("DFC"),
                                                                     EscritorDemonstracoes::Planilhas_DFC());
                         }),
            Escritor_Ano("RPSD", Escritores::GeraDCASP_RPSD_Fonte_Tres_Digitos,
                         Escritores::Tabelas_RPSD_Fonte_Tres_Digitos),
        }));
    // This type makes use of two folders and two names: one pair for the files of the remittance,
    // the other for the documents that go with them. The prefix EDITAL_TERMO_ and the separate
    // folder keep the second from being taken for the first, as the rest of both names is equal.
    // Test identities are set for the first name only. RALIC and REDISPI are methods of the 2022
    // module, while IDE is the common writer.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("EDITAL"),
        .versaoLayout = QStringLiteral("Versão 3.0"),
        .itens = {
            QStringLiteral("5.01 IDE - Identificação da Remessa"),
            QStringLiteral("5.02 RALIC - Resumo da Abertura da Licitação"),
            QStringLiteral("5.03 REDISPI - Resumo da Dispensa ou Inexigibilidade"),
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
            Escritor_Ano("RALIC", Proprio<&TdmGera2022::GeraEDITAL_RALIC>, RALIC_2022_::Tabelas, RALIC_2022_::Regras),
            Escritor_Ano("REDISPI", Proprio<&TdmGera2022::GeraEDITAL_REDISPI>, REDISPI_2022_::Tabelas, REDISPI_2022_::Regras),
        }));
    // As in EDITAL, the documents have their own folder and name, here with the prefix
    // FOTO_MEDICAO_. The persons are written second, in the order of the items, and not last as in
    // the monthly package: this writer is handed no list of persons gathered by the other files.
    // The five writers thus follow the five items one by one.
    p.tipos.push_back(Tipo_Geracao({
        .nome = QStringLiteral("EXEC. DE OBRAS E SERV. DE ENGENHARIA"),
        .versaoLayout = QStringLiteral("Versão 3.0"),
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
                             // The common writer takes the year's tables as a second argument, and
                             // the lambda fetches them when the file is generated. JULGLIC in the
                             // monthly package is bound to its tables in the same way.
                             ExecucaoObras::GeraOBRA_EXEOBRAS(dm, EXEOBRAS_2022_::Tabelas_Do_Ano());
                         }, EXEOBRAS_2022_::Tabelas),
            Escritor_Ano("CADOBRAS", Escritores::GeraOBRA_CADOBRAS_Situacao_Da_Obra,
                         Escritores::Tabelas_OBRA_CADOBRAS_Situacao_Da_Obra,
                         Escritores::Regras_OBRA_CADOBRAS_Situacao_Da_Obra),
        }));
    // Type 10 is "07"; a type outside the table is "00", logged with the entity's name.
    p.tipoOrgao.codigos = {{1, QStringLiteral("02")}, {2, QStringLiteral("01")}, {3, QStringLiteral("02")},
                           {4, QStringLiteral("04")}, {5, QStringLiteral("03")}, {6, QStringLiteral("04")},
                           {7, QStringLiteral("08")}, {8, QStringLiteral("05")}, {9, QStringLiteral("09")},
                           {10, QStringLiteral("07")}};
    // The code for a type that the table above lacks: type 10 gives "07", while type 11 finds no
    // entry and gives "00". The codes are texts so that the leading zero is kept. They cannot be
    // turned back into types, as 1 and 3 share "02" and 4 and 6 share "04".
    p.tipoOrgao.outro = QStringLiteral("00");
    p.tipoOrgao.legendaOutro = QStringLiteral("TIPO DO ORGÃO");
    p.tipoOrgao.descricaoOutro = QStringLiteral("NÃO INFORMADO.");
    // The text ends in "ENTIDADE:" and two blanks because the entity's name is to follow it;
    // trimmed, the name would stick to the colon.
    p.tipoOrgao.resolverOutro = QStringLiteral(
        "INFORMAR NO MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES CONTABEIS - ABA DADOS DA ENTIDADE. ENTIDADE:  ");
    // The court's three-character funding sources (2021 and older too).
    // The statements: the last line without its line end; a warning only
    // for a statement without any sheet of the run's kind and year, so that
    // an empty statement never goes unnoticed.
    p.demonstracaoAvisaFaltas = false;
    p.demonstracaoUltimaSemFim = true;
    // RPSD: the payables of the commitments of 2012 to 2019 only.
    p.rpsdEmpenhosDesde = 2012;
    // Both ends count: a commitment of 2012 or of 2019 is in, one of 2011 or of 2020 is out. The
    // years are fixed numbers, not counted back from the exercise, so they do not move when this
    // profile is copied for another year.
    p.rpsdEmpenhosAte = 2019;
    // The list decides and the text explains: the same 14 codes are written in both, and nothing
    // derives one from the other. A source added to the list must be added to the text too, or the
    // message would leave out a source it is shown for. The codes are three-digit texts, so a
    // seven-digit code matches none of them.
    p.fontesConvenio = {{QStringLiteral("122"), QStringLiteral("123"), QStringLiteral("124"), QStringLiteral("142"),
                         QStringLiteral("163"), QStringLiteral("171"), QStringLiteral("172"), QStringLiteral("173"),
                         QStringLiteral("176"), QStringLiteral("177"), QStringLiteral("178"), QStringLiteral("181"),
                         QStringLiteral("182"), QStringLiteral("183")},
                        QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 122, 123, 124, 142, 163, 171, 172, 173, "
                                       "176, 177, 178, 181, 182, 183")};
    // Built like fontesConvenio, with four codes repeated in the message. The two lists share no
    // code, so a source falls under one of them at most: "171" under the agreements, "174" under
    // the credit operations. Keep them apart when adding a code, unless both demands are really
    // meant for it.
    p.fontesOperacaoCreditoTresDigitos = {{QStringLiteral("174"), QStringLiteral("179"), QStringLiteral("190"),
                                           QStringLiteral("191")},
                                          QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 174, 179, 190, 191")};
    // The planning bodies: every entity, whatever its managers' terms.
    p.orgaoGestorDoExercicio = false;
    // The program inclusions: no action the initial plan had under any law.
    p.incampPlanoInicialDaMesmaLei = false;
    // Returned by value, and with nothing in it tied to this call: v ends here together with the
    // local name p, and the lambdas above capture nothing. They reach the rules of the year
    // through constants at namespace level, which outlive the profile's use. A lambda that
    // captured p or v by reference would be left dangling after this line.
    return p;
}
} // namespace Perfil2022_

// The way in to the year's data for the rest of the program. Every caller gets the same object, as
// a constant, so nobody can alter the year for the others and a reference to it may be kept for as
// long as the program runs.
const TPerfilAno& Perfil2022()
{
    // Built at the first call and kept from then on; C++ makes sure that threads arriving together
    // wait for a single construction. If cria() throws, nothing is kept and the next call tries
    // again. Being local, it also does not depend on the order in which the files' global objects
    // are initialized.
    static const TPerfilAno perfil = Perfil2022_::cria();
    return perfil;
}

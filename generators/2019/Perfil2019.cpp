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

// includes B

// includes C1

// includes C2

// includes E

// includes F

// includes G

// includes H

// includes IP

// includes AIP

// includes BALANCETE

// includes DCASP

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
            // IP writers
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
            // AIP writers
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
            // AM IDE

            // AM ORGAO

            // AM CONSOR

            // AM PAREC

            // AM REC

            // AM ARC

            // AM LAO

            // AM AOC

            // AM REGLIC

            // AM ABERLIC

            // AM RESPLIC

            // AM HABLIC

            Escritor_Ano("JULGLIC", JULGLIC_2019_::GeraAM_JULGLIC),

            Escritor_Ano("HOMOLIC", HOMOLIC_2019_::GeraAM_HOMOLIC),

            Escritor_Ano("PARELIC", PARELIC_2019_::GeraAM_PARELIC),

            Escritor_Ano("REGADESAO", REGADESAO_2019_::GeraAM_REGADESAO),

            Escritor_Ano("DISPENSA", DISPENSA_2019_::GeraAM_DISPENSA),

            // AM CONTRATOS

            // AM CONV

            // AM CTB

            // AM CAIXA

            // AM CUTE

            // AM EMP

            // AM ANL

            // AM RSP

            // AM LQD

            // AM ALQ

            // AM EXT

            // AM AEX

            // AM OPS

            // AM AOP

            // AM OBELAC

            // AM AOB

            // AM NTF

            // AM CVC

            // AM DDC

            // AM PARPPS

            // AM DCLRF

            // AM CRONEM

            // AM METAREAL

            // AM IDERP

            // AM CONGE

            // AM TCE

            // AM CONSID

            // AM PESSOA

            // AM ITEM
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
            // BALANCETE writers
        }));
    // BALANCETE rules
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
            // DCASP writers
        }));
    // DCASP rules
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
    // The court's three-character funding sources.
    p.fonteTresDigitosAte = 2022;
    p.registros = Registros2019();
    return p;
}
} // namespace Perfil2019_

const TPerfilAno& Perfil2019()
{
    static const TPerfilAno perfil = Perfil2019_::cria();
    return perfil;
}

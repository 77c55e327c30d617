#include "generators/2026/Perfil2026.h"

namespace Perfil2026_ {
TPerfilAno cria()
{
    TPerfilAno p;
    p.ano = 2026;
    p.logChaveComLinha = true;
    p.logMaxArquivos = 500;
    p.tipos = {
        {QStringLiteral("INSTRUMENTOS DE PLANEJAMENTO"),
         QStringLiteral("Versão 14.0"),
         {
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
         }},
        {QStringLiteral("INCLUSÃO DE PROGRAMAS"),
         QStringLiteral("Versão 14.0"),
         {
             QStringLiteral("4.01 IDE - Identificação da Remessa"),
             QStringLiteral("4.02 INCPRO - Inclusão de Programas"),
             QStringLiteral("4.03 INCAMP - Inclusão de Ações e Metas"),
             QStringLiteral("4.04 IUOC - Inclusão de Unidades Orçamentárias"),
             QStringLiteral("4.05 INCUTE - Inclusão de Conta Única do Tesouro Municipal"),
             QStringLiteral("4.06 CONSID - Considerações"),
         }},
        {QStringLiteral("ACOMPANHAMENTO MENSAL"),
         QStringLiteral("Versão 14.0"),
         {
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
         }},
        {QStringLiteral("BALANCETE CONTÁBIL"),
         QStringLiteral("Versão 10.0"),
         {
             QStringLiteral("5.01 IDE - Identificação da Remessa"),
             QStringLiteral("5.02 FUNDOS – Cadastro dos Fundos Municipais"),
             QStringLiteral("5.03 BALANCETE – Balancete Contábil"),
             QStringLiteral("5.04 CONSID – Considerações"),
         }},
        {QStringLiteral("DEMONSTRAÇÕES CONTÁBEIS"),
         QStringLiteral(""),
         {
             QStringLiteral("5.01 IDE - Identificação da Remessa"),
             QStringLiteral("5.02 BO – Balanço Orçamentário"),
             QStringLiteral("5.03 BF – Balanço Financeiro"),
             QStringLiteral("5.04 BP - Balanço Patrimonial"),
             QStringLiteral("5.05 DVP - Demonstração das Variações Patrimoniais"),
             QStringLiteral("5.06 DFC - Demonstração dos Fluxos de Caixa"),
             QStringLiteral("5.07 RPSD - Restos a Pagar de Exercícios Anteriores sem Disponibilidade não Computados no Ensino e Saúde"),
         }},
        {QStringLiteral("EDITAL E LICITAÇÃO"),
         QStringLiteral("Versão 6.0"),
         {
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
         }},
        {QStringLiteral("EXEC. DE OBRAS E SERV. DE ENGENHARIA"),
         QStringLiteral("Versão 6.0"),
         {
             QStringLiteral("5.01 IDE - Identificação da Remessa"),
             QStringLiteral("5.02 LICOBRAS - Licitação de Obras e Serviços de Engenharia"),
             QStringLiteral("5.03 EXEOBRAS - Execução dos Contratos de Obras e Serviços de Engenharia"),
             QStringLiteral("5.04 CADOBRAS - Cadastro do Detalhamento de Obras e Serviços de Engenharia"),
         }},
        {QStringLiteral("CADASTRO BÁSICO"),
         QStringLiteral("Versão 1.0"),
         {
             QStringLiteral("5.01 IDE - Identificação da Remessa"),
             QStringLiteral("5.02 ITEM - Cadastro dos Itens"),
         }},
    };
    return p;
}
} // namespace Perfil2026_

const TPerfilAno& Perfil2026()
{
    static const TPerfilAno perfil = Perfil2026_::cria();
    return perfil;
}

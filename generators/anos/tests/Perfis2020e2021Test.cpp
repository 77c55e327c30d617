// The 2020 profile against 2021's, the year it was built from: each rule
// where they part with both values, and the rules they share.
#include "generators/2020/Perfil2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/2021/Perfil2021.h"

#include <gtest/gtest.h>

namespace Perfis2020e2021Test_ {

TEST(Perfis2020e2021, EachRuleWithBothValues)
{
    const TPerfilAno& a = Perfil2020();
    const TPerfilAno& b = Perfil2021();
    using T = TdmGera2020::TTipo;
    // The log muted while Para is 1.
    EXPECT_TRUE(a.logMudoPorPara);
    EXPECT_FALSE(b.logMudoPorPara);
    // The movement lock on the client base's row, not on every row.
    EXPECT_EQ(a.travas.movimento, TTravaMovimento::LinhaDaBase);
    EXPECT_EQ(b.travas.movimento, TTravaMovimento::TodasAsLinhas);
    // The documents inside the type's folder.
    EXPECT_EQ(a.tipos[T::tEDITAL].pacote.pastaDocumentos, QStringLiteral("EDITAL/DOCUMENTOS/"));
    EXPECT_EQ(b.tipos[T::tEDITAL].pacote.pastaDocumentos, QStringLiteral("DOCUMENTOS_EDITAL/"));
    EXPECT_EQ(a.tipos[T::tOBRA].pacote.pastaDocumentos, QStringLiteral("OBRA/DOCUMENTOS/"));
    EXPECT_EQ(b.tipos[T::tOBRA].pacote.pastaDocumentos, QStringLiteral("DOCUMENTOS_OBRA/"));
    // The statements' items 4.xx where 2021 numbers them 5.xx; the other
    // lists alike, item for item.
    EXPECT_TRUE(a.tipos[T::tDCASP].itens.first().startsWith(QStringLiteral("4.01 ")));
    EXPECT_TRUE(b.tipos[T::tDCASP].itens.first().startsWith(QStringLiteral("5.01 ")));
    for (int t : {T::tIP, T::tAIP, T::tAM, T::tBALANCETE, T::tEDITAL, T::tOBRA})
        EXPECT_EQ(a.tipos[size_t(t)].itens, b.tipos[size_t(t)].itens) << t;
    // No test-environment names.
    EXPECT_TRUE(a.tipos[T::tAM].pacote.nomeTeste.isEmpty());
    EXPECT_FALSE(b.tipos[T::tAM].pacote.nomeTeste.isEmpty());
    // The layout labels.
    const char* const rotulos2020[] = {"9.0", "9.0", "9.3", "6.0", "5.0", "1.3", "1.1"};
    const char* const rotulos2021[] = {"10.0", "10.0", "10.1", "7.0", "6.0", "2.0", "2.1"};
    for (size_t t = 0; t < a.tipos.size(); ++t) {
        EXPECT_EQ(a.tipos[t].versaoLayout, QStringLiteral("Versão ") + QLatin1String(rotulos2020[t]));
        EXPECT_EQ(b.tipos[t].versaoLayout, QStringLiteral("Versão ") + QLatin1String(rotulos2021[t]));
    }
    // The rest of the engine's and the window's rules as 2021's.
    EXPECT_EQ(a.logMaxArquivos, b.logMaxArquivos);
    EXPECT_EQ(a.logChaveComLinha, b.logChaveComLinha);
    EXPECT_EQ(a.logSeparadorDetalhe, b.logSeparadorDetalhe);
    EXPECT_EQ(a.esvaziarComErros, b.esvaziarComErros);
    EXPECT_EQ(a.travas.textoMovimento, b.travas.textoMovimento);
    EXPECT_EQ(a.travas.textoDiario, b.travas.textoDiario);
    EXPECT_EQ(a.validacoes.mesTexto, b.validacoes.mesTexto);
    EXPECT_EQ(a.validacoes.boletimCaixaAguarde, b.validacoes.boletimCaixaAguarde);
    EXPECT_EQ(a.escolhas, b.escolhas);
    EXPECT_EQ(a.statusComItemVazio, b.statusComItemVazio);
    EXPECT_EQ(a.imprimirComStatus, b.imprimirComStatus);
    EXPECT_EQ(a.tipoOrgao.codigos, b.tipoOrgao.codigos);
    EXPECT_EQ(a.tipoOrgao.resolverOutro, b.tipoOrgao.resolverOutro);
    EXPECT_EQ(a.codificacao, b.codificacao);
    EXPECT_EQ(a.descricoesItensUnicas, b.descricoesItensUnicas);
    // Items without a unit sharing a description keep it; 2021 gives every
    // item of such a group its own.
    EXPECT_FALSE(a.descricoesItensSemUnidade);
    EXPECT_TRUE(b.descricoesItensSemUnidade);
    // A certificate kind's mark in any case; 2021 only in its own.
    EXPECT_FALSE(a.certidoesMarcaComCaixa);
    EXPECT_TRUE(b.certidoesMarcaComCaixa);
    EXPECT_EQ(a.legendaRemover, b.legendaRemover);
    EXPECT_EQ(a.legendaFecharInicial, b.legendaFecharInicial);
    EXPECT_EQ(a.travas.tiposMovimento, b.travas.tiposMovimento);
    EXPECT_EQ(a.travas.tiposDiario, b.travas.tiposDiario);
    EXPECT_EQ(a.travas.comprasAntes, b.travas.comprasAntes);
    EXPECT_EQ(a.travas.juntorTravas, b.travas.juntorTravas);
    // The trial balance's rules.
    EXPECT_EQ(a.balanceteContasJaneiro, b.balanceteContasJaneiro);
    EXPECT_EQ(a.balanceteEventosDesde, b.balanceteEventosDesde);
    EXPECT_EQ(a.balanceteJaneiroSomaAberturas, b.balanceteJaneiroSomaAberturas);
    EXPECT_EQ(a.balanceteVerificaEventos, b.balanceteVerificaEventos);
    EXPECT_EQ(a.balanceteDuodecimoTipo24, b.balanceteDuodecimoTipo24);
    EXPECT_EQ(a.balanceteTipo17FonteSempre, b.balanceteTipo17FonteSempre);
    EXPECT_EQ(a.balanceteNaturezaPeloPlano, b.balanceteNaturezaPeloPlano);
    EXPECT_EQ(a.balanceteEncerramentoLiquido, b.balanceteEncerramentoLiquido);
    const TValidacoesAno& va = a.validacoes;
    const TValidacoesAno& vb = b.validacoes;
    EXPECT_EQ(va.entidade, vb.entidade);
    EXPECT_EQ(va.habitantes, vb.habitantes);
    EXPECT_EQ(va.mesIndice, vb.mesIndice);
    EXPECT_EQ(va.vinculoGrupo, vb.vinculoGrupo);
    EXPECT_EQ(va.boletimCaixa, vb.boletimCaixa);
    EXPECT_EQ(va.lancamentosDiario, vb.lancamentosDiario);
    EXPECT_EQ(va.responsaveisLicitacao, vb.responsaveisLicitacao);
    EXPECT_EQ(va.sequenciaRemessa, vb.sequenciaRemessa);
    ASSERT_EQ(a.setores.size(), b.setores.size());
    for (size_t s = 0; s < a.setores.size(); ++s) {
        EXPECT_EQ(a.setores[s].caixa, b.setores[s].caixa);
        EXPECT_EQ(a.setores[s].codigos, b.setores[s].codigos);
    }
    // Each type's month, LRF option, "13", controls and selection boxes,
    // folder and package names.
    for (size_t t = 0; t < a.tipos.size(); ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(a.tipos[t].nome, b.tipos[t].nome);
        EXPECT_EQ(a.tipos[t].mesAtivo, b.tipos[t].mesAtivo);
        EXPECT_EQ(a.tipos[t].lrfAtivo, b.tipos[t].lrfAtivo);
        EXPECT_EQ(a.tipos[t].mes13, b.tipos[t].mes13);
        EXPECT_EQ(a.tipos[t].controles, b.tipos[t].controles);
        EXPECT_EQ(a.tipos[t].caixas, b.tipos[t].caixas);
        EXPECT_EQ(a.tipos[t].pacote.pasta, b.tipos[t].pacote.pasta);
        EXPECT_EQ(a.tipos[t].pacote.nome, b.tipos[t].pacote.nome);
        EXPECT_EQ(a.tipos[t].pacote.nomeDocumentos, b.tipos[t].pacote.nomeDocumentos);
    }
}

} // namespace Perfis2020e2021Test_

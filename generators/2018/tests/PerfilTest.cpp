// The 2018 profile's types as the window offers them: the five types in
// their combo order, each with its number of items, its layout label, its
// folder and package names; the engine's and the window's rules of the year.
#include "generators/2018/Perfil2018.h"
#include "generators/2018/TdmGera2018.h"

#include <gtest/gtest.h>

namespace PerfilTest2018_ {

TEST(Perfil2018, TypesItemsLabelsAndPackages)
{
    struct Tipo {
        int indice;
        const char* nome;
        size_t itens;
        const char* versao;
        const char* pasta;
        const char* pacote;
        const char* teste;
    };
    const Tipo tipos[] = {
        {TdmGera2018::tIP, "INSTRUMENTOS DE PLANEJAMENTO", 14, "Versão 7.0", "INSTR_PLAN/", "IP_{municipio}_{ano}",
         "IP_{municipioTeste}_{ano}"},
        {TdmGera2018::tAIP, "INCLUSÃO DE PROGRAMAS", 5, "Versão 7.0", "INCL_PROG/", "AIP_{municipio}_{ano}",
         "AIP_{municipioTeste}_{ano}"},
        {TdmGera2018::tAM, "ACOMPANHAMENTO MENSAL", 45, "Versão 7.1", "ACOMP_MENS/",
         "AM_{municipio}_{orgao}_{mes}_{ano}", "AM_{municipioTeste}_{orgaoTeste}_{mes}_{ano}"},
        {TdmGera2018::tBALANCETE, "BALANCETE CONTÁBIL", 4, "Versão 4.0", "BALANCETE/",
         "BALANCETE_{municipio}_{orgao}_{mes}_{ano}", "BALANCETE_{municipioTeste}_{orgaoTeste}_{mes}_{ano}"},
        {TdmGera2018::tDCASP, "DEMONSTRAÇÕES CONTÁBEIS", 7, "Versão 3.0", "DEMO_CONTABEIS/",
         "DCASP_{tipoDCASP}_{municipio}_{orgao}_{ano}", "DCASP_{tipoDCASP}_{municipioTeste}_{orgaoTeste}_{ano}"},
    };
    ASSERT_EQ(Perfil2018().tipos.size(), std::size(tipos));
    for (const Tipo& t : tipos) {
        SCOPED_TRACE(t.nome);
        const TTipoGeracaoAno& tipo = Perfil2018().tipos[size_t(t.indice)];
        EXPECT_EQ(tipo.nome, QString::fromUtf8(t.nome));
        EXPECT_EQ(size_t(tipo.itens.size()), t.itens);
        EXPECT_EQ(tipo.itens.first(), QStringLiteral("4.01 IDE - Identificação da Remessa"));
        EXPECT_EQ(tipo.versaoLayout, QString::fromUtf8(t.versao));
        EXPECT_EQ(tipo.pacote.pasta, QLatin1String(t.pasta));
        EXPECT_EQ(tipo.pacote.nome, QLatin1String(t.pacote));
        EXPECT_EQ(tipo.pacote.nomeTeste, QLatin1String(t.teste));
        EXPECT_TRUE(tipo.pacote.pastaDocumentos.isEmpty());
        // Every list numbered 4.xx in order, so that each item's first four
        // characters name one file.
        for (int i = 0; i < tipo.itens.size(); ++i)
            EXPECT_TRUE(tipo.itens.at(i).startsWith(QStringLiteral("4.%1 ").arg(i + 1, 2, 10, QLatin1Char('0'))))
                << tipo.itens.at(i).toStdString();
    }
    // No single treasury account among the monthly files and the inclusions,
    // no FUNDEF court orders among the statements.
    for (const TTipoGeracaoAno& t : Perfil2018().tipos)
        for (const QString& item : t.itens)
            for (const char* ausente : {" CUTE ", " INCUTE ", " PREFUNDEF "})
                EXPECT_FALSE(item.contains(QLatin1String(ausente))) << item.toStdString();
    EXPECT_EQ(Perfil2018().tipos[TdmGera2018::tAM].itens.last(), QStringLiteral("4.45 CONSID – Considerações"));
}

// Where the year parts from 2019 in the engine and the window.
TEST(Perfil2018, OwnRules)
{
    const TPerfilAno& p = Perfil2018();
    using T = TdmGera2018::TTipo;
    EXPECT_FALSE(p.logMudoPorPara);
    EXPECT_FALSE(p.logChaveComLinha);
    EXPECT_EQ(p.validacoes.entidade, TExigeEntidade::Confirmar);
    EXPECT_TRUE(p.validacoes.boletimCaixa.empty());
    EXPECT_EQ(p.validacoes.mesTexto, (std::set<int>{T::tAIP, T::tAM, T::tBALANCETE}));
    EXPECT_EQ(p.validacoes.mesIndice, (std::set<int>{T::tAIP, T::tAM, T::tBALANCETE}));
    EXPECT_EQ(p.validacoes.lancamentosDiario, (std::set<int>{T::tAM, T::tBALANCETE}));
    EXPECT_EQ(p.validacoes.juntorLancamentosDiario, QStringLiteral(" "));
    EXPECT_EQ(p.travas.movimento, TTravaMovimento::Nenhuma);
    EXPECT_EQ(p.travas.comprasAntes, (std::set<int>{T::tAM, T::tBALANCETE}));
    EXPECT_TRUE(p.travas.tiposDiario.empty());
    EXPECT_EQ(p.legendaRemover, QStringLiteral("Zipar Arquivos Gerados?"));
    EXPECT_EQ(p.legendaFecharInicial, QStringLiteral("Cancelar"));
    ASSERT_EQ(p.escolhas.size(), size_t(9));
    EXPECT_EQ(p.escolhas.back(), TChaveEscolha::MES);
    // "Contabilidade" ticks 30 codes: the single treasury account is not
    // among them.
    ASSERT_EQ(p.setores.size(), size_t(3));
    EXPECT_EQ(p.setores[1].codigos.size(), 30);
    EXPECT_FALSE(p.setores[1].codigos.contains(QStringLiteral("CUTE")));
}

} // namespace PerfilTest2018_

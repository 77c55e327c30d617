// The 2022 profile's types as the window offers them: the seven types in
// their combo order, each with its number of items, its layout label, its
// folder and package names.
#include "generators/2022/Perfil2022.h"
#include "generators/2022/TdmGera2022.h"

#include <gtest/gtest.h>

namespace PerfilTest2022_ {

TEST(Perfil2022, TypesItemsLabelsAndPackages)
{
    struct Tipo {
        int indice;
        const char* nome;
        size_t itens;
        const char* versao;
        const char* pasta;
        const char* pacote;
        const char* pacoteTeste;
    };
    const Tipo tipos[] = {
        {TdmGera2022::tIP, "INSTRUMENTOS DE PLANEJAMENTO", 14, "Versão 11.0", "INSTR_PLAN/", "IP_{municipio}_{ano}",
         "IP_{municipioTeste}_{ano}"},
        {TdmGera2022::tAIP, "INCLUSÃO DE PROGRAMAS", 6, "Versão 11.0", "INCL_PROG/", "AIP_{municipio}_{ano}",
         "AIP_{municipioTeste}_{ano}"},
        {TdmGera2022::tAM, "ACOMPANHAMENTO MENSAL", 48, "Versão 11.1", "ACOMP_MENS/",
         "AM_{municipio}_{orgao}_{mes}_{ano}", "AM_{municipioTeste}_{orgaoTeste}_{mes}_{ano}"},
        {TdmGera2022::tBALANCETE, "BALANCETE CONTÁBIL", 4, "Versão 8.0", "BALANCETE/",
         "BALANCETE_{municipio}_{orgao}_{mes}_{ano}", "BALANCETE_{municipioTeste}_{orgaoTeste}_{mes}_{ano}"},
        {TdmGera2022::tDCASP, "DEMONSTRAÇÕES CONTÁBEIS", 8, "", "DEMO_CONTABEIS/",
         "DCASP_{tipoDCASP}_{municipio}_{orgao}_{ano}", "DCASP_{tipoDCASP}_{municipioTeste}_{orgaoTeste}_{ano}"},
        {TdmGera2022::tEDITAL, "EDITAL", 3, "Versão 3.0", "EDITAL/", "EDITAL_{municipio}_{orgao}_{mes}_{ano}",
         "EDITAL_{municipioTeste}_{orgaoTeste}_{mes}_{ano}"},
        {TdmGera2022::tOBRA, "EXEC. DE OBRAS E SERV. DE ENGENHARIA", 5, "Versão 3.0", "OBRA/",
         "OBRA_{municipio}_{orgao}_{mes}_{ano}", "OBRA_{municipioTeste}_{orgaoTeste}_{mes}_{ano}"},
    };
    ASSERT_EQ(Perfil2022().tipos.size(), std::size(tipos));
    for (const Tipo& t : tipos) {
        SCOPED_TRACE(t.nome);
        const TTipoGeracaoAno& tipo = Perfil2022().tipos[size_t(t.indice)];
        EXPECT_EQ(tipo.nome, QString::fromUtf8(t.nome));
        EXPECT_EQ(size_t(tipo.itens.size()), t.itens);
        EXPECT_EQ(tipo.versaoLayout, QString::fromUtf8(t.versao));
        EXPECT_EQ(tipo.pacote.pasta, QLatin1String(t.pasta));
        EXPECT_EQ(tipo.pacote.nome, QLatin1String(t.pacote));
        EXPECT_EQ(tipo.pacote.nomeTeste, QLatin1String(t.pacoteTeste));
    }
}

// The monthly package has no participants' file; the statements offer the
// FUNDEF court orders, for which nothing is written.
TEST(Perfil2022, MonthlyAndStatementItems)
{
    const TPerfilAno& p = Perfil2022();
    const QStringList& am = p.tipos[TdmGera2022::tAM].itens;
    EXPECT_EQ(am.filter(QStringLiteral("PARTLIC")).size(), 0);
    EXPECT_EQ(am.at(13), QStringLiteral("5.14 HABLIC - Habilitação da Licitação"));
    EXPECT_EQ(am.last(), QStringLiteral("5.48 CONSID – Considerações"));
    EXPECT_EQ(p.tipos[TdmGera2022::tDCASP].itens.last(), QStringLiteral("5.08 PREFUNDEF - Precatórios do FUNDEF"));
    EXPECT_EQ(p.Escritor(TdmGera2022::tDCASP, QStringLiteral("PREFUNDEF")), nullptr);
}

// The engine's rules the year takes.
TEST(Perfil2022, EngineRules)
{
    const TPerfilAno& p = Perfil2022();
    EXPECT_EQ(p.codificacao, TCodificacaoSaida::AnsiSistema);
    EXPECT_FALSE(p.esvaziarComErros);
    EXPECT_TRUE(p.logChaveComLinha);
    EXPECT_EQ(p.logMaxArquivos, 600);
    EXPECT_TRUE(p.logMudoPorPara);
    EXPECT_EQ(p.logSeparadorDetalhe, QStringLiteral("\r"));
    EXPECT_EQ(p.fonteTresDigitosAte, 2022);
    EXPECT_TRUE(p.validacoes.vinculoGrupo.empty());
}

} // namespace PerfilTest2022_

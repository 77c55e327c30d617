// The 2020 profile's types as the window offers them: the seven types in
// their combo order, each with its number of items, its layout label, its
// folder and package names; the engine's and the window's rules of the year.
#include "generators/2020/Perfil2020.h"
#include "generators/2020/TdmGera2020.h"

#include <gtest/gtest.h>

namespace PerfilTest2020_ {

TEST(Perfil2020, TypesItemsLabelsAndPackages)
{
    struct Tipo {
        int indice;
        const char* nome;
        size_t itens;
        const char* versao;
        const char* primeiro;
        const char* pasta;
        const char* pacote;
    };
    const Tipo tipos[] = {
        {TdmGera2020::tIP, "INSTRUMENTOS DE PLANEJAMENTO", 14, "Versão 9.0", "4.01 IDE - Identificação da Remessa",
         "INSTR_PLAN/", "IP_{municipio}_{ano}"},
        {TdmGera2020::tAIP, "INCLUSÃO DE PROGRAMAS", 6, "Versão 9.0", "4.01 IDE - Identificação da Remessa",
         "INCL_PROG/", "AIP_{municipio}_{ano}"},
        {TdmGera2020::tAM, "ACOMPANHAMENTO MENSAL", 46, "Versão 9.3", "4.01 IDE - Identificação da Remessa",
         "ACOMP_MENS/", "AM_{municipio}_{orgao}_{mes}_{ano}"},
        {TdmGera2020::tBALANCETE, "BALANCETE CONTÁBIL", 4, "Versão 6.0", "4.01 IDE - Identificação da Remessa",
         "BALANCETE/", "BALANCETE_{municipio}_{orgao}_{mes}_{ano}"},
        {TdmGera2020::tDCASP, "DEMONSTRAÇÕES CONTÁBEIS", 8, "Versão 5.0", "4.01 IDE - Identificação da Remessa",
         "DEMO_CONTABEIS/", "DCASP_{tipoDCASP}_{municipio}_{orgao}_{ano}"},
        {TdmGera2020::tEDITAL, "EDITAL", 3, "Versão 1.3", "4.01 IDE - Identificação da Remessa", "EDITAL/",
         "EDITAL_{municipio}_{orgao}_{mes}_{ano}"},
        {TdmGera2020::tOBRA, "EXEC. DE OBRAS E SERV. DE ENGENHARIA", 5, "Versão 1.1",
         "4.01 IDE - Identificação da Remessa", "OBRA/", "OBRA_{municipio}_{orgao}_{mes}_{ano}"},
    };
    ASSERT_EQ(Perfil2020().tipos.size(), std::size(tipos));
    for (const Tipo& t : tipos) {
        SCOPED_TRACE(t.nome);
        const TTipoGeracaoAno& tipo = Perfil2020().tipos[size_t(t.indice)];
        EXPECT_EQ(tipo.nome, QString::fromUtf8(t.nome));
        EXPECT_EQ(size_t(tipo.itens.size()), t.itens);
        EXPECT_EQ(tipo.itens.first(), QString::fromUtf8(t.primeiro));
        EXPECT_EQ(tipo.versaoLayout, QString::fromUtf8(t.versao));
        EXPECT_EQ(tipo.pacote.pasta, QLatin1String(t.pasta));
        EXPECT_EQ(tipo.pacote.nome, QLatin1String(t.pacote));
        // No test environment: one name.
        EXPECT_TRUE(tipo.pacote.nomeTeste.isEmpty());
    }
    EXPECT_EQ(Perfil2020().tipos[TdmGera2020::tEDITAL].pacote.nomeDocumentos,
              QStringLiteral("EDITAL_TERMO_{municipio}_{orgao}_{mes}_{ano}"));
    EXPECT_EQ(Perfil2020().tipos[TdmGera2020::tOBRA].pacote.nomeDocumentos,
              QStringLiteral("FOTO_MEDICAO_{municipio}_{orgao}_{mes}_{ano}"));
}

// The statements numbered 4.xx as the other lists (which are 2021's item
// for item) offer the FUNDEF court orders, for which nothing is written.
TEST(Perfil2020, StatementItems)
{
    const TPerfilAno& p = Perfil2020();
    const QStringList& dcasp = p.tipos[TdmGera2020::tDCASP].itens;
    for (int i = 0; i < dcasp.size(); ++i)
        EXPECT_TRUE(dcasp.at(i).startsWith(QStringLiteral("4.0%1 ").arg(i + 1))) << dcasp.at(i).toStdString();
    EXPECT_EQ(dcasp.last(), QStringLiteral("4.08 PREFUNDEF - Precatórios do FUNDEF"));
    EXPECT_EQ(p.Escritor(TdmGera2020::tDCASP, QStringLiteral("PREFUNDEF")), nullptr);
}

// Where the year parts from 2021 in the engine: the mute flag, the
// movement lock's row, the documents folders; the rules both take are
// compared in generators/anos/tests/Perfis2020e2021Test.cpp.
TEST(Perfil2020, OwnRules)
{
    const TPerfilAno& p = Perfil2020();
    using T = TdmGera2020::TTipo;
    EXPECT_TRUE(p.logMudoPorPara);
    EXPECT_EQ(p.travas.movimento, TTravaMovimento::LinhaDaBase);
    EXPECT_EQ(p.travas.tiposMovimento, std::set<int>{T::tAM});
    EXPECT_EQ(p.travas.tiposDiario, std::set<int>{T::tBALANCETE});
    EXPECT_EQ(p.tipos[T::tEDITAL].pacote.pastaDocumentos, QStringLiteral("EDITAL/DOCUMENTOS/"));
    EXPECT_EQ(p.tipos[T::tOBRA].pacote.pastaDocumentos, QStringLiteral("OBRA/DOCUMENTOS/"));
}

} // namespace PerfilTest2020_

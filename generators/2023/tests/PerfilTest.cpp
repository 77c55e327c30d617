// The 2023 profile's types as the window offers them: the seven types in
// their combo order, each with its number of items and its layout label.
#include "generators/2023/Perfil2023.h"
#include "generators/2023/TdmGera2023.h"

#include <gtest/gtest.h>

namespace PerfilTest2023_ {

TEST(Perfil2023, TypesItemsAndLabels)
{
    struct Tipo {
        int indice;
        const char* nome;
        size_t itens;
        const char* versao;
    };
    const Tipo tipos[] = {
        {TdmGera2023::tIP, "INSTRUMENTOS DE PLANEJAMENTO", 14, "Versão 12.0"},
        {TdmGera2023::tAIP, "INCLUSÃO DE PROGRAMAS", 6, "Versão 12.0"},
        {TdmGera2023::tAM, "ACOMPANHAMENTO MENSAL", 49, "Versão 12.3"},
        {TdmGera2023::tBALANCETE, "BALANCETE CONTÁBIL", 4, "Versão 9.1"},
        {TdmGera2023::tDCASP, "DEMONSTRAÇÕES CONTÁBEIS", 7, ""},
        {TdmGera2023::tEDITAL, "EDITAL", 3, "Versão 4.0"},
        {TdmGera2023::tOBRA, "EXEC. DE OBRAS E SERV. DE ENGENHARIA", 5, "Versão 4.0"},
    };
    ASSERT_EQ(Perfil2023().tipos.size(), std::size(tipos));
    for (const Tipo& t : tipos) {
        SCOPED_TRACE(t.nome);
        const TTipoGeracaoAno& tipo = Perfil2023().tipos[size_t(t.indice)];
        EXPECT_EQ(tipo.nome, QString::fromUtf8(t.nome));
        EXPECT_EQ(size_t(tipo.itens.size()), t.itens);
        EXPECT_EQ(tipo.versaoLayout, QString::fromUtf8(t.versao));
    }
}

} // namespace PerfilTest2023_

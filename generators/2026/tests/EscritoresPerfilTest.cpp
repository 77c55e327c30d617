// The profile's call order of each type against the module's writers: each
// code has its writer, every item of the check list is written by one, and
// each writer opens its file with the title the profile gives it.
#include "generators/2026/tests/MotorTeste.h"
#include "generators/common/formato/TTituloLayout.h"

#include <QSet>
#include <gtest/gtest.h>

namespace EscritoresPerfilTest_ {

struct EscritoresPerfil : MotorTeste_::MotorTeste {
    void SetUp() override
    {
        Cria();
        Escolhas();
    }
};

TEST_F(EscritoresPerfil, EachWriterOpensItsFileWithTheProfilesTitle)
{
    const auto& tipos = Perfil2026().tipos;
    for (size_t t = 0; t < tipos.size(); ++t) {
        SCOPED_TRACE(tipos[t].nome.toStdString());
        // Nothing ticked: a writer stops once it has asked for its file.
        g.comboTIPO.selecionar(int(t));
        g.checkTXT = {};
        QSet<QString> itens;
        for (const QString& item : tipos[t].itens) {
            g.checkTXT.adicionar(item, false);
            itens << TTituloLayout(item).CodigoArquivo();
        }
        QSet<QString> escritos;
        for (const TEscritorAno& e : tipos[t].escritores) {
            SCOPED_TRACE(e.codigo.toStdString());
            escritos << e.codigo;
            ASSERT_TRUE(e.escreve);
            dm->TituloARQ.clear();
            ASSERT_TRUE(dm->Escrever_Arquivo(int(t), e.codigo));
            EXPECT_EQ(dm->TituloARQ, e.titulo);
            EXPECT_EQ(TTituloLayout(e.titulo).CodigoArquivo(), e.codigo);
        }
        EXPECT_EQ(escritos, itens);
        EXPECT_EQ(size_t(escritos.size()), tipos[t].escritores.size());
    }
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
}

} // namespace EscritoresPerfilTest_

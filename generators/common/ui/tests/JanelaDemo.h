#pragma once
// The generator window of a year's demo as scripts/demo makes it, with the
// choices file scripts/demo writes beside it: it opens on the city hall's
// monthly package of May without a word to the user (the entity's
// procurement body and unit are filled in). For the years' window runners.
#include "core/testkit/TestInstalacao.h"
#include "generators/common/perfil/TParametrosGerador.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace JanelaDemo {

// The choices scripts/demo writes: May, the city hall, the output folder;
// with the notices' link and sequence for the years that have notices.
inline void Escreve_Escolhas(const QTemporaryDir& saida, bool editais)
{
    QFile f(TParametrosGerador::Arquivo());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray caminho = "CAMINHO=" + saida.path().toUtf8() + "/\r\n";
    f.write(editais ? "[GAVRO]\r\nLINK_EDITAL=https://valedasacacias.mg.gov.br/licitacoes\r\nMUNICIPIO=0\r\n" + caminho
                          + "ENTIDADE=1\r\nMES=4\r\nTIPODOC=2\r\nTIPOLRF=1\r\nSEQ_REMESSA_MES=1\r\n"
                    : "[GAVRO]\r\nMUNICIPIO=0\r\n" + caminho + "ENTIDADE=1\r\nMES=4\r\nTIPODOC=2\r\nTIPOLRF=1\r\n");
}

// The window `TJanela` opened: the monthly package (`tipoAM`) of May with
// the entity's name, and no message.
template <typename TJanela>
void Abre_Maio_Sem_Aviso(const ScriptedDialogService& dialogos, int tipoAM)
{
    TJanela janela;
    janela.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(janela.ComboTipo->currentIndex(), tipoAM);
    EXPECT_EQ(janela.ComboMes->currentIndex(), 4);
    EXPECT_FALSE(janela.LblNome->text().isEmpty());
    QStringList mensagens;
    for (const auto& c : dialogos.Calls())
        mensagens << c.text;
    EXPECT_EQ(mensagens, QStringList());
}

// What each year's test holds: its installation and the dialogs it answers.
struct Base : ::testing::Test {
    explicit Base(const char* ano) : inst(QString::fromLatin1(ano), false) {}
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QTemporaryDir saida;
};

} // namespace JanelaDemo

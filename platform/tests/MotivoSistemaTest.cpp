// The system's reasons in Portuguese, by error number or by the C library's
// own text, whatever the process's locale.
#include "platform/os/MotivoSistema.h"
#include "platform/testkit/Printers.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

TEST(MotivoSistema, TheReasonsAFileOrFolderMeetsArePortuguese)
{
    const struct {
        int erro;
        const char* motivo;
    } casos[] = {
        {ENOSPC, "Não há mais espaço no dispositivo"},
        {EROFS, "Sistema de arquivos somente para leitura"},
        {EACCES, "Permissão negada"},
        {ENOTDIR, "Não é um diretório"},
        {ENAMETOOLONG, "Nome de arquivo muito longo"},
        {EEXIST, "Arquivo existe"},
        {EDQUOT, "Quota de disco excedida"},
        // A network share's.
        {ESTALE, "A referência ao arquivo na pasta de rede não é mais válida (a pasta foi desconectada ou alterada)"},
        {EHOSTDOWN, "O computador da pasta de rede está desligado"},
        {ETIMEDOUT, "Tempo esgotado na comunicação com a pasta de rede"},
        {ECONNRESET, "A conexão com a pasta de rede foi fechada pelo outro lado"},
        {ENOTCONN, "A pasta de rede não está conectada"},
        {ENOLCK, "A pasta não aceita travas de arquivo"},
        {9999, "erro do sistema nº 9999"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        EXPECT_EQ(Motivo_Sistema(c.erro), QString::fromUtf8(c.motivo));
        // As Qt's errorString() gives it, in the process's locale.
        if (c.erro != 9999)
            EXPECT_EQ(Motivo_Sistema(QString::fromLocal8Bit(std::strerror(c.erro))), QString::fromUtf8(c.motivo));
    }
    // A reason of no error number is left as it came.
    EXPECT_EQ(Motivo_Sistema(QStringLiteral("Unknown error")), QStringLiteral("Unknown error"));
}

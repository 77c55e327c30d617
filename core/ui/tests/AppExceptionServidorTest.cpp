// The application's handler on the error a real server's loss gives: a
// connection through a Firebird server of the test's own, the server process
// stopped at once, the next statement's failure read by the handler's rules:
// a lost connection, told in Portuguese, the main connection to be brought
// back.
#include "core/ui/TfrmAppException.h"

#include "platform/db/TFDConnection.h"
#include "platform/servidor/ServidorFirebird.h"
#include "platform/testkit/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace AppExceptionServidorTest_ {

TEST(AppExceptionServidor, ServerStoppedMidSessionIsALostConnectionInPortuguese)
{
    if (const QString motivo = ServidorFirebird::Impedimento(QStringLiteral("teste ignorado")); !motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    QTemporaryDir pasta(TestDatabase::ScratchTemplate());
    const QString base = pasta.filePath(QStringLiteral("KWIM2026.FDB"));
    TestDatabase::CopyTemplate(TestDatabase::TemplatePath(), base);
    ServidorFirebird servidor(ServidorFirebird::Usuarios({{TestDatabase::TestUser(), QStringLiteral("x")}}));
    TFDConnection c;
    c.Params().SetDatabase(servidor.Caminho(base));
    c.Params().SetUserName(TestDatabase::TestUser());
    c.Params().SetPassword(QStringLiteral("x"));
    c.Open();
    ASSERT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT 1 FROM RDB$DATABASE")).toInt64(), 1);
    servidor.Derrubar();
    std::exception_ptr erro;
    try {
        c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS"));
    } catch (...) {
        erro = std::current_exception();
    }
    ASSERT_TRUE(erro);
    QString texto;
    long codigo = 0;
    const auto classe = TfrmAppException::ClasseDe(erro, &texto, &codigo);
    const TfrmAppException::TResposta r = TfrmAppException::Regras(classe, texto, codigo);
    EXPECT_TRUE(r.FalhaConexao) << texto.toStdString() << " " << codigo;
    ASSERT_FALSE(r.Mensagens.empty()) << texto.toStdString();
    // One of the handler's texts of a lost connection, whichever code the
    // engine's report carries first.
    const QString mensagem = r.Mensagens.front().Texto;
    EXPECT_TRUE(mensagem.contains(QStringLiteral("Conexão")) || mensagem.contains(QStringLiteral("CONEXÃO"))
                || mensagem.contains(QStringLiteral("fora do ar")))
        << mensagem.toStdString() << " (" << codigo << ")";
    std::printf("mensagem para o código %ld: %s\n", codigo, qPrintable(mensagem));
    try {
        c.Close();
    } catch (...) {
    }
}

} // namespace AppExceptionServidorTest_

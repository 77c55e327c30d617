#include "platform/os/SystemInfo.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace LogDBSistemaTest_ {

TEST(LogDBSistema, TheMachinesOwnFactsHaveTheFormsTheLogExpects)
{
    const ISystemInfo& s = SystemInfo();
    const QString nome = s.NomeComputador();
    EXPECT_LE(nome.size(), 15);
    EXPECT_EQ(nome, nome.toUpper());
    EXPECT_FALSE(nome.contains(QLatin1Char('.')));
    const QString ip = s.EnderecoIPv4();
    if (!ip.isEmpty())
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$")).match(ip).hasMatch()) << ip.toStdString();
    EXPECT_FALSE(s.UsuarioSO().isEmpty());
    EXPECT_FALSE(s.DescricaoSO().trimmed().isEmpty());
    EXPECT_EQ(s.CaminhoPrograma(), QCoreApplication::applicationFilePath());
}

} // namespace LogDBSistemaTest_

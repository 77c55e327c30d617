// The server lost in the middle of a run (its process stopped at once, as a
// crash or a pulled cable leaves it): the run fails with the engine's
// lost-connection error (the one the application's handler explains in
// Portuguese), the package made before is there byte for byte, no
// lock moved, nothing of the broken run is left under a final name; with the
// server back, the next run makes the whole package and its lock.
#include "generators/anos/tests/ServidorAnos.h"

#include "core/TDM.h"
#include "platform/db/TFDConnection.h"

#include <QFile>
#include <gtest/gtest.h>

namespace ServidorPerdidoTest_ {

using ServidorAnos::TExecucao;
using ServidorAnos::TModo;
using ComServidor = ServidorAnos::ComServidor;

// Every file below the folder by its bytes, a package as it is stored.
std::map<QString, QByteArray> Bytes(const QString& pasta)
{
    std::map<QString, QByteArray> r;
    for (const auto& [nome, bytes] : ServidorAnos::Arquivos(pasta)) {
        const qsizetype marca = nome.indexOf(QLatin1Char('!'));
        const QString arquivo = marca < 0 ? nome : nome.left(marca);
        QFile f(pasta + QLatin1Char('/') + arquivo);
        r[arquivo] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    return r;
}

QString Travas(const ServidorFirebird& s, const QString& base)
{
    auto c = ServidorAnos::Conecta(s, base);
    const QString r = c->ExecSQLScalar(QStringLiteral("SELECT COALESCE(CAST(BLOQUEIO AS VARCHAR(10)), 'NULL') FROM CADCLI"))
                          .toString();
    c->Close();
    return r;
}

TEST_F(ComServidor, ServerLostMidRunKeepsTheOlderPackageAndLocksNothing)
{
    ServidorAnos::TDemo demo(QStringLiteral("2026"), TModo::Servidor, Servidor());
    const TExecucao primeira = demo.Corre(TdmGERA2026::tAM);
    ASSERT_TRUE(primeira.confirmou);
    ASSERT_EQ(Travas(*Servidor(), demo.Base()), QStringLiteral("2026-05-31"));
    const std::map<QString, QByteArray> pacote = Bytes(demo.Saida());
    // The month reopened, so that a lock of the broken run would show.
    {
        auto c = ServidorAnos::Conecta(*Servidor(), demo.Base());
        c->ExecSQL(QStringLiteral("UPDATE CADCLI SET BLOQUEIO = NULL"));
        c->Close();
    }

    // The server stops as the run starts its tenth file.
    int arquivos = 0;
    ServidorAnos::TOpcoes opcoes;
    opcoes.aoListar = [&](const QString&) {
        if (++arquivos == 10)
            Servidor()->Derrubar();
    };
    const TExecucao perdida = demo.Corre(TdmGERA2026::tAM, opcoes);
    ASSERT_GE(arquivos, 10);
    // The run ends with the engine's lost-connection failure, which the
    // application's handler shows in Portuguese by its code; no message of
    // a package made.
    EXPECT_TRUE(perdida.conexaoPerdida) << perdida.falha.toStdString();
    EXPECT_TRUE(perdida.resultado.isEmpty()) << perdida.resultado.toStdString();
    const QString mensagens = perdida.dialogos.join(QLatin1Char('\n'));
    EXPECT_FALSE(mensagens.contains(QStringLiteral("Gerados com"))) << mensagens.toStdString();
    EXPECT_TRUE(Bytes(demo.Saida()) == pacote);

    Servidor()->Iniciar();
    EXPECT_EQ(Travas(*Servidor(), demo.Base()), QStringLiteral("NULL"));
    // The next run, the server back: the whole package and its lock.
    const TExecucao seguinte = demo.Corre(TdmGERA2026::tAM);
    EXPECT_EQ(seguinte.resultado, primeira.resultado);
    EXPECT_EQ(seguinte.log, primeira.log);
    EXPECT_TRUE(seguinte.arquivos == primeira.arquivos);
    EXPECT_EQ(Travas(*Servidor(), demo.Base()), QStringLiteral("2026-05-31"));
}

} // namespace ServidorPerdidoTest_

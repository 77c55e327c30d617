// Several users at once on the office's server: while a workstation makes
// May's monthly package, another one books a commitment, its liquidation and
// its payment in May and changes the creditor's registration that the
// package reads. The package is one view of the database as of the run's
// start, the other user's rows are all stored, none refused, and the run's
// lock is written once.
#include "generators/anos/tests/ServidorAnos.h"

#include "core/TDM.h"
#include "platform/db/TFDConnection.h"

#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <gtest/gtest.h>

namespace ServidorUsuariosTest_ {

using ServidorAnos::TExecucao;
using ServidorAnos::TModo;
using ComServidor = ServidorAnos::ComServidor;

// The other workstation's work of May: commitment 901 of the secretariat's
// budget line, liquidated on 21/05 and paid on 22/05 by order 91 with cheque
// 000901; and the accounting firm (the creditor that May's payment of
// commitment 120 names) with a corrected tax number.
const QStringList kOutroUsuario = {
    QStringLiteral("INSERT INTO DESPES (PKEMP, DB, FICHA, NEMPG, TPEM, VADEM, DATAE, CODIF, CATEGORIA, GRUPO, MODALIDADE, "
                   "ELEMENTO, DESDOBRO, CATEC, PRODU) VALUES (9001, 1, 134, 901, 'OR', 200, '2026-05-20', 2, '3', '3', "
                   "'90', '30', '16', '3.3.90.30.16', 'MATERIAL DE LIMPEZA')"),
    QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, DB, NUMSUB, LIQSEQ_ORDCRONOL, CODPER, DATAE, VADEM) "
                   "VALUES (9001, 1, 1, 1, 136, '2026-05-21', 200)"),
    QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, VAPAG, DTPAG) "
                   "VALUES (9001, 1, 9001, 2, 1, 200, '2026-05-22')"),
    QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DB, EMPRESA, COMP, DTPAG, VALOR, DESCO, PRODU) "
                   "VALUES (9001, 91, 1, 1, 'S', '2026-05-22', 200, 0, 'PAGAMENTO DO MATERIAL DE LIMPEZA')"),
    QStringLiteral("INSERT INTO SUBORD (PK_SUBORD, DB, ORDPG, PKEMP, NUMSUB) VALUES (9001, 1, 9001, 9001, 2)"),
    QStringLiteral("INSERT INTO CHEQORD (CHEQORD, DB, ORDPG, CONTA, CONTAD, VALOR, TIPODOCFINAN, CHEQN) "
                   "VALUES (9001, 1, 9001, 1331, 1, 200, 2, '000901')"),
    QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, DB, ID, EMPRESA, ORDPG, ORDPGSEQ, DTLAN, VALOR, "
                   "PKEMP, NEMPG, NUMSUB, CONTA, CONTAD, CHEQN, CHEQORDR) "
                   "VALUES (9001, 1, 9001, 1, 9001, 91, '2026-05-22', 200, 9001, 901, 2, 1331, 1, '000901', 9001)"),
    QStringLiteral("UPDATE DESFOR SET INSMF = '11.222.333/0001-81', AUDESP_NUMERO = '11222333000181' WHERE CODIF = 2"),
};

// The other user's work in one transaction of a connection of its own, on a
// thread of its own: the error it met, empty when it was stored.
struct OutroUsuario {
    std::mutex m;
    std::condition_variable cv;
    bool terminou = false;
    QString erro;
    std::thread t;

    void Inicia(const ServidorFirebird& s, const QString& base, const QStringList& comandos)
    {
        t = std::thread([this, &s, base, comandos] {
            QString e;
            try {
                auto c = ServidorAnos::Conecta(s, base);
                c->StartTransaction();
                for (const QString& sql : comandos)
                    c->ExecSQL(sql);
                c->Commit();
                c->Close();
            } catch (const std::exception& x) {
                e = QString::fromUtf8(x.what());
            }
            std::lock_guard l(m);
            terminou = true;
            erro = e;
            cv.notify_all();
        });
    }
    // True when the work ended within the time a user would wait.
    bool Espera(std::chrono::seconds limite)
    {
        std::unique_lock l(m);
        return cv.wait_for(l, limite, [this] { return terminou; });
    }
    ~OutroUsuario()
    {
        if (t.joinable())
            t.join();
    }
};

TEST_F(ComServidor, OthersBookAndEditWhileTheMonthlyPackageRuns)
{
    // The package as the month stood before the other user's work.
    const TExecucao antes = ServidorAnos::Executa(QStringLiteral("2026"), TdmGERA2026::tAM, TModo::Servidor, Servidor());
    ASSERT_TRUE(antes.confirmou);

    ServidorAnos::TDemo demo(QStringLiteral("2026"), TModo::Servidor, Servidor());
    ServidorAnos::Conta_Travas(*ServidorAnos::Conecta(*Servidor(), demo.Base()));
    OutroUsuario outro;
    bool noPrazo = true;
    ServidorAnos::TOpcoes opcoes;
    // As the run starts its first file, the other user stores its work; the
    // run goes on once that is stored (or after a while a user would wait).
    opcoes.aoListar = [&](const QString&) {
        if (outro.t.joinable())
            return;
        outro.Inicia(*Servidor(), demo.Base(), kOutroUsuario);
        noPrazo = outro.Espera(std::chrono::seconds(30));
    };
    const TExecucao r = demo.Corre(TdmGERA2026::tAM, opcoes);
    if (outro.t.joinable())
        outro.t.join();
    ASSERT_TRUE(outro.t.get_id() == std::thread::id());
    EXPECT_TRUE(noPrazo) << "o outro usuário esperou o fim da geração";
    EXPECT_TRUE(outro.erro.isEmpty()) << outro.erro.toStdString();

    // One view as of the run's start: every file as before the other's work.
    EXPECT_EQ(r.resultado, antes.resultado);
    EXPECT_EQ(r.log, antes.log);
    QStringList diferentes;
    for (const auto& [nome, bytes] : antes.arquivos)
        if (!r.arquivos.count(nome) || r.arquivos.at(nome) != bytes)
            diferentes << nome;
    EXPECT_TRUE(diferentes.isEmpty()) << diferentes.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(r.arquivos.size(), antes.arquivos.size());

    // Nothing of the other user's lost, and the lock written once.
    auto c = ServidorAnos::Conecta(*Servidor(), demo.Base());
    EXPECT_EQ(c->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM DESPES WHERE PKEMP = 9001")).toInt64(), 1);
    EXPECT_EQ(c->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM DESSUB WHERE PKEMP = 9001")).toInt64(), 1);
    EXPECT_EQ(c->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM ORDPAG WHERE ORDPG = 9001")).toInt64(), 1);
    EXPECT_EQ(c->ExecSQLScalar(QStringLiteral("SELECT AUDESP_NUMERO FROM DESFOR WHERE CODIF = 2")).toString(),
              QStringLiteral("11222333000181"));
    EXPECT_EQ(c->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM TESTE_TRAVAS")).toInt64(), 1);
    EXPECT_EQ(c->ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM TESTE_TRAVAS")).toDate(), QDate(2026, 5, 31));
    c->Close();

    // The next run reads what the other user stored: the creditor's new
    // number where May's payment names it.
    const TExecucao depois = demo.Corre(TdmGERA2026::tAM);
    QByteArray ops;
    for (const auto& [nome, bytes] : depois.arquivos)
        if (nome.endsWith(QLatin1String("!OPS.CSV")))
            ops = bytes;
    EXPECT_TRUE(ops.contains("11222333000181")) << ops.toStdString();
}

} // namespace ServidorUsuariosTest_

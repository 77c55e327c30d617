#include "DbTestSupport.h"

#include "platform/base/Exception.h"
#include "platform/db/TFDService.h"

#include <ibase.h>

namespace DbServiceTest_ {

// A reply as the service manager writes it: items of a tag, a 2-byte length
// and the bytes (the output), or of a tag alone (the flags).
QByteArray saida(const QByteArray& texto)
{
    QByteArray b(1, char(isc_info_svc_line));
    b.append(char(texto.size() & 0xFF));
    b.append(char((texto.size() >> 8) & 0xFF));
    return b + texto;
}
QByteArray marca(unsigned char tag) { return QByteArray(1, char(tag)); }
const QByteArray kFim = marca(isc_info_end);

TEST(DbServicoResposta, OnlyAnEmptyOutputWithNoSignOfMoreEndsTheAction)
{
    struct Caso {
        const char* nome;
        QByteArray resposta;
        QByteArray esperada;
        bool fim;
    };
    const std::vector<Caso> casos = {
        {"a line", saida("gbak:writing tables ") + kFim, "gbak:writing tables ", false},
        {"an empty output", saida("") + kFim, "", true},
        {"an empty output and the rest of the buffer unused", saida("") + kFim + QByteArray(40, '\0'), "", true},
        {"an empty output filling the buffer", saida(""), "", true},
        {"not ready yet", saida("") + marca(isc_info_data_not_ready) + kFim, "", false},
        {"the wait ran out", saida("") + marca(isc_info_svc_timeout) + kFim, "", false},
        {"part of a line, timed out", saida("Relation 1") + marca(isc_info_svc_timeout) + kFim, "Relation 1", false},
        {"more than fitted", saida("abc") + marca(isc_info_truncated) + kFim, "abc", false},
        {"no room for the output", marca(isc_info_truncated) + kFim, "", false},
        {"output read to the end of the buffer", QByteArray(1, char(isc_info_svc_to_eof)) + QByteArray("\x03\x00xyz", 5) + kFim, "xyz",
         false},
        {"a line longer than 255 bytes", saida(QByteArray(300, 'x')) + kFim, QByteArray(300, 'x'), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TFDService::TResposta r = TFDService::LeResposta(c.resposta);
        EXPECT_EQ(r.Saida, c.esperada);
        EXPECT_EQ(r.Fim, c.fim);
    }
}

TEST(DbServicoResposta, AReplyThatCannotBeReadIsAnError)
{
    const std::vector<std::pair<const char*, QByteArray>> casos = {
        {"nothing but the end", kFim},
        {"an empty buffer", QByteArray()},
        {"a length beyond the buffer", QByteArray(1, char(isc_info_svc_line)) + QByteArray("\x10\x00" "abc", 5)},
        {"a length cut short", QByteArray(1, char(isc_info_svc_line)) + "\x10"},
        {"an item of another request", marca(isc_info_svc_server_version) + kFim},
    };
    for (const auto& [nome, resposta] : casos) {
        SCOPED_TRACE(nome);
        EXPECT_THROW(TFDService::LeResposta(resposta), EFDException);
    }
}

// The template's database (the suite's schema) with a table of 50,000 rows:
// every action writes hundreds of lines and runs through stretches without
// any output.
class DbServico : public DbTest {
protected:
    static constexpr int kLinhas = 50000;

    void SetUp() override
    {
        DbTest::SetUp();
        conn.ExecSQL(QStringLiteral("CREATE TABLE T_GRANDE (ID INTEGER NOT NULL PRIMARY KEY, TEXTO VARCHAR(60))"));
        conn.ExecSQL(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                                    "INSERT INTO T_GRANDE VALUES (:I, 'linha ' || :I); I = I + 1; END END")
                         .arg(kLinhas));
        conn.Close();
    }

    QString caminho(const char* nome) const { return m_dir.filePath(QString::fromLatin1(nome)); }
    // Attachments to the database other than the one asking: an action that
    // has ended has detached its worker from it.
    static qint64 outrosAnexos(const QString& base)
    {
        TFDConnection c;
        DbTestSupport::useTestUser(c);
        c.Params().SetDatabase(base);
        return c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> "
                                              "CURRENT_CONNECTION AND COALESCE(MON$SYSTEM_FLAG, 0) = 0"))
            .toInt64();
    }
    static std::string texto(const QStringList& linhas) { return linhas.join(QLatin1Char('\n')).toStdString(); }

    TFDService servico{{QString(), TestDatabase::TestUser(), QString()}};
};

TEST_F(DbServico, AVerboseBackupIsReadToItsLastLine)
{
    QStringList linhas;
    servico.Backup(dbPath(), caminho("copia.fbk"), true, [&](const QString& l) { linhas << l; });
    EXPECT_EQ(outrosAnexos(dbPath()), 0);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_TRUE(linhas.last().startsWith(QLatin1String("gbak:closing file, committing, and finishing.")))
        << texto(linhas.mid(linhas.size() - 5));
    const qsizetype dados = linhas.indexOf(QStringLiteral("gbak:    writing data for table T_GRANDE"));
    ASSERT_GE(dados, 0) << texto(linhas);
    EXPECT_EQ(linhas.mid(dados + 1, 5), (QStringList{"gbak:10000 records written", "gbak:20000 records written",
                                                     "gbak:30000 records written", "gbak:40000 records written",
                                                     "gbak:50000 records written"}));
}

TEST_F(DbServico, ARestoreHasEveryRowAndItsIndexes)
{
    servico.Backup(dbPath(), caminho("copia.fbk"), false, {});
    QStringList linhas;
    servico.Restore(caminho("copia.fbk"), caminho("restaurada.fdb"), false, 0, true,
                    [&](const QString& l) { linhas << l; });
    EXPECT_EQ(outrosAnexos(caminho("restaurada.fdb")), 0);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.last(), QStringLiteral("gbak:adjusting the ONLINE and FORCED WRITES flags"))
        << texto(linhas.mid(linhas.size() - 5));
    EXPECT_TRUE(linhas.contains(QStringLiteral("gbak:finishing, closing, and going home")));

    TFDConnection r;
    DbTestSupport::useTestUser(r);
    r.Params().SetDatabase(caminho("restaurada.fdb"));
    r.Open();
    const auto soma = rows(r, QStringLiteral("SELECT COUNT(*), SUM(ID), MAX(TEXTO) FROM T_GRANDE"));
    ASSERT_EQ(soma.size(), 1u);
    EXPECT_EQ(soma[0][0].toInt64(), kLinhas);
    EXPECT_EQ(soma[0][1].toInt64(), qint64(kLinhas) * (kLinhas + 1) / 2);
    EXPECT_EQ(soma[0][2].toString(), QStringLiteral("linha 9999"));
    // Indexes are built at the end of a restore: the key is there and active.
    EXPECT_EQ(r.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'T_GRANDE' "
                                             "AND COALESCE(RDB$INDEX_INACTIVE, 0) = 0"))
                  .toInt64(),
              1);
    EXPECT_EQ(r.ExecSQLScalar(QStringLiteral("SELECT TEXTO FROM T_GRANDE WHERE ID = 41234")).toString(),
              QStringLiteral("linha 41234"));
}

// An action still running keeps its worker attached and the service manager
// busy ("Service is currently busy"), so the next action could not start.
TEST_F(DbServico, SweepAndValidationEndBeforeTheNextActionStarts)
{
    {
        TFDConnection c;
        DbTestSupport::useTestUser(c);
        c.Params().SetDatabase(dbPath());
        c.ExecSQL(QStringLiteral("UPDATE T_GRANDE SET TEXTO = 'velha ' || ID"));
        c.ExecSQL(QStringLiteral("DELETE FROM T_GRANDE WHERE ID > 40000"));
    }
    QStringList varredura;
    ASSERT_NO_THROW(servico.Sweep(dbPath(), [&](const QString& l) { varredura << l; }));
    EXPECT_EQ(outrosAnexos(dbPath()), 0);
    QStringList linhas;
    ASSERT_NO_THROW(servico.Validate(dbPath(), [&](const QString& l) { linhas << l; }));
    EXPECT_EQ(outrosAnexos(dbPath()), 0);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_TRUE(linhas.first().endsWith(QLatin1String("Validation started"))) << texto(linhas.mid(0, 3));
    EXPECT_TRUE(linhas.last().endsWith(QLatin1String("Validation finished"))) << texto(linhas.mid(linhas.size() - 3));
    qsizetype tabela = -1;
    for (qsizetype i = 0; i < linhas.size() && tabela < 0; ++i)
        if (linhas[i].endsWith(QLatin1String(" (T_GRANDE)")))
            tabela = i;
    ASSERT_GE(tabela, 0) << texto(linhas);
    bool boa = false;
    for (qsizetype i = tabela; i < linhas.size(); ++i)
        boa = boa || linhas[i].endsWith(QLatin1String(" (T_GRANDE) is ok"));
    EXPECT_TRUE(boa) << texto(linhas.mid(tabela, 6));
    for (const QString& l : varredura + linhas)
        EXPECT_FALSE(l.contains(QLatin1String("error"), Qt::CaseInsensitive)) << l.toStdString();

    // And the backup after them, on the same manager.
    QStringList copia;
    ASSERT_NO_THROW(servico.Backup(dbPath(), caminho("depois.fbk"), true, [&](const QString& l) { copia << l; }));
    ASSERT_FALSE(copia.isEmpty());
    EXPECT_TRUE(copia.contains(QStringLiteral("gbak:40000 records written"))) << texto(copia);
    EXPECT_FALSE(copia.contains(QStringLiteral("gbak:50000 records written")));
}

} // namespace DbServiceTest_

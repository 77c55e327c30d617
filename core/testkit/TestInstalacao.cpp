/*
 * Builds a throwaway installation in a temporary folder and points the program's global state at
 * it, then puts that state back on destruction. The INI files and the program folder are set
 * first, because path lookup and DM depend on them; the year's database is copied next and DM
 * comes last. DM and the program folder are global, so two instances alive at once would overwrite
 * each other's state. Executa works through connections of its own, apart from DM.
 */
#include "core/testkit/TestInstalacao.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

TestInstalacao::TestInstalacao(const QString& ano, bool criaDM) : m_dir(TestDatabase::ScratchTemplate()), m_ano(ano)
{
    if (!m_dir.isValid())
        throw Exception(QStringLiteral("Pasta temporária indisponível para a instalação de teste"));
    // QFile creates no missing folders, so the program folder has to exist before the two INI
    // files are written.
    QDir().mkpath(PastaPrograma());
    m_chaves = {{QStringLiteral("Ano"), ano},
                {QStringLiteral("Caminho_Base_Dados"), PastaDados()},
                {QStringLiteral("Diretorio_Servidor"), PastaDados()},
                {QStringLiteral("SO_Servidor"), QStringLiteral("LINUX")}};
    gravaIni();
    QFile g(PastaPrograma() + QStringLiteral("GAVRO.INI"));
    if (!g.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Não foi possível gravar %1").arg(g.fileName()));
    g.write("[BANCO]\r\nUsuario=" + TestDatabase::TestUser().toLatin1() + "\r\nSenha=x\r\n");
    g.close();
    Define_Pasta_Programa(PastaPrograma());
    try {
        CriaBase(ano);
        if (criaDM)
            CriaDM();
    } catch (...) {
        // No destructor runs for a half-made installation: put the globals back here.
        delete DM;
        DM = nullptr;
        Define_Pasta_Programa(QString());
        throw;
    }
}

TestInstalacao::~TestInstalacao()
{
    // This body runs before m_dir is destroyed, so DM is gone by the time the temporary folder is
    // removed.
    delete DM;
    DM = nullptr;
    Define_Pasta_Programa(QString());
}

QString TestInstalacao::CaminhoBase(const QString& ano) const
{
    return PastaDados() + QStringLiteral("ARQ") + ano + QStringLiteral("/KWIM") + ano + QStringLiteral(".FDB");
}

void TestInstalacao::CriaBase(const QString& ano)
{
    TestDatabase::CopyTemplate(TestDatabase::TemplatePath(), CaminhoBase(ano));
}

QString TestInstalacao::CriaBasePCASP()
{
    const QString path = Retorna_Caminho(QStringLiteral("TB")) + QStringLiteral("TCE_PCASP.FDB");
    TestDatabase::CopyTemplate(TestDatabase::PcaspTemplatePath(), path);
    return path;
}

void TestInstalacao::DefineChave(const QString& chave, const QString& valor)
{
    m_chaves[chave] = valor;
    gravaIni();
}

void TestInstalacao::RemoveChave(const QString& chave)
{
    m_chaves.erase(chave);
    gravaIni();
}

void TestInstalacao::Executa(const QString& ano, const QStringList& comandos)
{
    // The engine shows a new table or procedure only after its commit.
    static const QRegularExpression estrutura(
        QStringLiteral("^\\s*(CREATE|ALTER|RECREATE|DROP|GRANT|REVOKE|COMMENT|DECLARE|SET\\s+GENERATOR)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    TFDConnection c;
    c.Params().SetDatabase(CaminhoBase(ano));
    c.Params().SetUserName(TestDatabase::TestUser());
    try {
        for (const QString& sql : comandos) {
            // For INSERT, CREATE, INSERT the first row is committed, CREATE runs outside that
            // transaction, and the second INSERT starts a new one.
            if (estrutura.match(sql).hasMatch()) {
                c.Commit();
                c.ExecSQL(sql);
                continue;
            }
            if (!c.InTransaction())
                c.StartTransaction();
            c.ExecSQL(sql);
        }
        c.Commit();
    } catch (...) {
        // Undoes the rows since the last change of structure; what was committed before that stays
        // in the database.
        c.Rollback();
        throw;
    }
}

void TestInstalacao::Executa(const QString& ano, const QString& sql, const std::vector<Variant>& valores)
{
    TFDConnection c;
    c.Params().SetDatabase(CaminhoBase(ano));
    c.Params().SetUserName(TestDatabase::TestUser());
    c.ExecSQL(sql, valores);
}

// Writes the whole file from m_chaves, so text put there by other means is lost. The file closes
// as f goes out of scope, which flushes it for the next reader.
void TestInstalacao::gravaIni()
{
    QFile f(PastaPrograma() + QStringLiteral("KWIM.INI"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Não foi possível gravar %1").arg(f.fileName()));
    QByteArray text = "[KWIM]\r\n";
    for (const auto& [k, v] : m_chaves)
        text += k.toUtf8() + '=' + v.toUtf8() + "\r\n";
    f.write(text);
}

TDM& TestInstalacao::CriaDM()
{
    delete DM;
    // Cleared before the new, so that a throwing TDM constructor leaves null and not a pointer to
    // the deleted object, which later cleanup would delete again.
    DM = nullptr;
    DM = new TDM();
    return *DM;
}

TDM& TestInstalacao::dm()
{
    if (!DM)
        CriaDM();
    return *DM;
}

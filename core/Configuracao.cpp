// Interim: replaced by the full configuration routines.
#include "core/Configuracao.h"

#include "platform/db/TFDConnection.h"
#include "platform/ini/TIniFile.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString g_pastaPrograma;
}

QString Pasta_Programa()
{
    QString p = g_pastaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : g_pastaPrograma;
    p = QDir::fromNativeSeparators(p);
    return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}

void Define_Pasta_Programa(const QString& pasta) { g_pastaPrograma = pasta; }

QString Pasta_Configuracao(const QString&, bool) { return Pasta_Programa(); }

QString Retorna_Caminho(const QString& Codigo)
{
    TIniFile ini(Pasta_Configuracao(QStringLiteral("KWIM.INI")) + QStringLiteral("KWIM.INI"));
    const QString k = QStringLiteral("KWIM");
    const QString sep = ini.ReadString(k, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS")) == QLatin1String("LINUX")
                            ? QStringLiteral("/") : QStringLiteral("\\");
    const QString servidor = ini.ReadString(k, QStringLiteral("Servidor"), QString());
    const QString cbd = ini.ReadString(k, QStringLiteral("Caminho_Base_Dados"), QString());
    QString ano = ini.ReadString(k, QStringLiteral("Ano"), QString());
    const QString c = Codigo.toUpper();
    if (c.startsWith(QLatin1String("BA")) || c.startsWith(QLatin1String("DA"))) {
        const QString n = c.mid(2);
        ano = QString::number(ano.toInt() - (n.isEmpty() ? 1 : n.toInt()));
    }
    const QString folder = cbd + QStringLiteral("ARQ") + ano + sep;
    return servidor.isEmpty() ? folder : servidor + QLatin1Char(':') + folder;
}

bool Testa_Base_Dados(const QString& NomeArquivo, const QString& CodigoCaminho)
{
    QString code = CodigoCaminho;
    const int d = code.indexOf(QLatin1Char('D'));
    if (d >= 0)
        code[d] = QLatin1Char('B');
    try {
        TFDConnection c;
        Configura_Conexao_Suite(c, Retorna_Caminho(code) + NomeArquivo);
        c.Open();
        c.Close();
        return true;
    } catch (...) {
        return false;
    }
}

bool Trata_Erro_BD(const QString&) { return true; }
void Instala_Tratamento_Excecao() {}
QString Filtro_DB(const QString&, const QString&) { return QString(); }
QString Extrai_Nome_Restricao(int, const QString&) { return QString(); }
QString Variavel_Ambiente(const QString& Nome) { return qEnvironmentVariable(Nome.toLocal8Bit().constData()); }

TConfiguracaoModulo Le_Configuracao_Modulo()
{
    TIniFile ini(Pasta_Configuracao(QStringLiteral("GAVRO.INI")) + QStringLiteral("GAVRO.INI"));
    TConfiguracaoModulo c;
    c.UsuarioBanco = ini.ReadString(QStringLiteral("BANCO"), QStringLiteral("Usuario"), QStringLiteral("MUQHTTT3"));
    c.SenhaBanco = ini.ReadString(QStringLiteral("BANCO"), QStringLiteral("Senha"), QStringLiteral("wolk"));
    c.ChaveCripto = ini.ReadString(QStringLiteral("CRIPTO"), QStringLiteral("Chave"), QStringLiteral("%#@&"));
    c.AutorRelatorios = ini.ReadString(QStringLiteral("RELATORIOS"), QStringLiteral("Autor"), QStringLiteral("KWIM Sistemas"));
    return c;
}

void Configura_Conexao_Suite(TFDConnection& conexao, const QString& database)
{
    const TConfiguracaoModulo m = Le_Configuracao_Modulo();
    conexao.Params().SetDatabase(database);
    conexao.Params().SetUserName(m.UsuarioBanco);
    conexao.Params().SetPassword(m.SenhaBanco);
    conexao.Params().SetRoleName(QStringLiteral("RoleName"));
}

/*
 * Turns the suite's short path codes into folders and database paths as KWIM.INI sets them, and
 * builds on those the connection settings, the database tests and the dialogs for database errors.
 * A lookup first finds which copy of the INI counts, the program folder's or the user's private
 * one, then loads it into TKwimIni and resolves the code by server rules when a server is named,
 * by local rules otherwise. Short-lived connections take their path and login from these same
 * lookups. The program folder, the handler installer and the one pending database test are shared
 * by the whole process; only the pending test has a lock, so the other two must be set before
 * other threads read them.
 */
#include "core/Configuracao.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/ini/TIniFile.h"
#include "platform/text/Regional.h"
#include "platform/ui/IDialogService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>

namespace Configuracao_ {

// Empty means the folder of the executable; see Pasta_Programa.
QString g_pastaPrograma;
TInstaladorTratamentoExcecao g_instalador;

const QString kSecao = QStringLiteral("KWIM");
const QString kKwimIni = QStringLiteral("KWIM.INI");
const QChar kBarra = QLatin1Char('\\');

// Character by character, so that positions found in the result hold in the
// original text ("ß" stays one character).
QString maiusculas(const QString& s)
{
    // QString's own toUpper would write "ß" as "SS" and shift what follows. Trata_Erro_BD finds
    // names in the upper-case text and cuts them out of the original by the same position.
    QString r = s;
    for (QChar& c : r)
        c = c.toUpper();
    return r;
}

QString comSeparador(const QString& caminho, QChar sep)
{
    // An empty path becomes the separator alone.
    return caminho.endsWith(sep) ? caminho : caminho + sep;
}

// The path up to its first "KWIM_8" (any case), which is written "KWIM_8".
QString corteKwim8(const QString& caminho)
{
    static const QString marca = QStringLiteral("KWIM_8");
    // Compares a window of the mark's length at each position: `C:\kwim_8\RIO\` gives `C:\KWIM_8`,
    // without a closing separator, so callers that go below it add one. A path without the mark
    // comes back whole.
    for (qsizetype i = 0; i + marca.size() <= caminho.size(); ++i)
        if (maiusculas(caminho.mid(i, marca.size())) == marca)
            return caminho.left(i) + marca;
    return caminho;
}

QString extensao(const QString& caminho)
{
    const qsizetype ponto = caminho.lastIndexOf(QLatin1Char('.'));
    if (ponto < 0)
        return QString();
    // The last dot may belong to a folder: in `C:\a.b\base` the rest is `.b\base`, and the
    // separator in it shows that the file has no extension. A real extension is returned with its
    // dot.
    const QString resto = caminho.mid(ponto);
    if (resto.contains(kBarra) || resto.contains(QLatin1Char('/')) || resto.contains(QLatin1Char(':')))
        return QString();
    return resto;
}

// The separator a folder of this machine is written in: "/" or "\\" as the
// folder has it, this system's own when it has neither.
QChar barraDe(const QString& pasta)
{
    // When a folder mixes both, "/" wins.
    if (pasta.contains(QLatin1Char('/')))
        return QLatin1Char('/');
    if (pasta.contains(kBarra))
        return kBarra;
    return QDir::separator();
}

bool ehCaminhoDeRede(const QString& caminho)
{
    static const QRegularExpression unc(QStringLiteral("^[\\\\/]{2}"));
    return unc.match(caminho).hasMatch();
}

// A folder of this machine that the path code needs; the text stays the
// suite's, only the check and the creation use the local form.
void criaPasta(const QString& pasta)
{
    const QString local = Caminho_Local(pasta);
    // A network path also counts as absolute, hence the second test. Such a path, or a drive path
    // on a system without drives, is refused with the exception below and never created.
    if (QDir::isAbsolutePath(local) && !ehCaminhoDeRede(pasta)) {
        if (QFileInfo(local).isDir() || QDir().mkpath(local))
            return;
    }
    throw Exception(QStringLiteral("Não é possível criar o diretório: ") + pasta);
}

QString comPasta(const QString& pasta)
{
    // Throws when the folder cannot be made, so a path code resolved through here either names an
    // existing folder or raises.
    criaPasta(pasta);
    return pasta;
}

// KWIM.INI as Retorna_Caminho reads it.
struct TKwimIni {
    explicit TKwimIni(const TIniFile& ini)
    {
        // The order of the reads matters: the TABDEF and FOTOS values fall back on the general
        // ones, which must be loaded first.
        auto ler = [&](const char* chave, const QString& padrao = QString()) {
            return ini.ReadString(kSecao, QString::fromLatin1(chave), padrao);
        };
        ano = ler("Ano");
        servidor = ler("Servidor");
        servidorFotos = ler("ServidorFOTOS");
        servidorTabdef = ler("ServidorTABDEF");
        if (servidorTabdef.isEmpty())
            servidorTabdef = servidor;
        // Only the exact text LINUX selects "/"; other values and a missing key mean the
        // backslash.
        sep = ler("SO_Servidor", QStringLiteral("WINDOWS")) == QLatin1String("LINUX") ? QLatin1Char('/') : kBarra;
        cbd = ler("Caminho_Base_Dados");
        cbf = ler("Caminho_Base_Fotos");
        dsv = ler("Diretorio_Servidor");
        cbdTabdef = ler("Caminho_Base_Dados_TABDEF");
        // Without its own entry, TABDEF lies below the suite's root: `C:\KWIM_8\RIO\` is cut to
        // `C:\KWIM_8`. The closing separator is lost, so the user of this value adds it.
        if (cbdTabdef.isEmpty())
            cbdTabdef = corteKwim8(cbd);
        dsvTabdef = ler("Diretorio_Servidor_TABDEF");
        if (dsvTabdef.trimmed().isEmpty())
            dsvTabdef = dsv;
        dsvFotos = ler("Diretorio_Servidor_FOTOS");
        if (dsvFotos.trimmed().isEmpty())
            dsvFotos = dsv;
    }

    QString ano, servidor, servidorFotos, servidorTabdef;
    // The separator of the server's paths. Folders seen from the workstation use barraDe instead.
    QChar sep;
    QString cbd, cbf, dsv, cbdTabdef, dsvTabdef, dsvFotos;
};

// The photos database: the file itself, or the standard name below the folder.
QString baseFotos(const TKwimIni& k)
{
    // A value ending in .fdb, in any case, is the file itself. Otherwise `D:\F\` becomes
    // `D:\F\FOTOS\KWIMFOTOS.FDB`; nothing is put between the two parts, so the setting must end in
    // a separator.
    if (maiusculas(extensao(k.cbf).trimmed()) == QLatin1String(".FDB"))
        return k.cbf;
    return k.cbf + QStringLiteral("FOTOS") + k.sep + QStringLiteral("KWIMFOTOS.FDB");
}

// Number of years after the first `tamanho` characters of the code (1 when there is none).
int anosDoCodigo(const QString& codigo, int tamanho)
{
    // "DA" means one year and "DA3" three.
    const QString resto = codigo.mid(tamanho);
    return resto.isEmpty() ? 1 : Regional::StrToInt(resto);
}

QString arq(const QString& ano) { return QStringLiteral("ARQ") + ano; }
QString arq(int ano) { return arq(QString::number(ano)); }

// Resolves a code, already in upper case, when a server is named. Two views of the data appear:
// dsv, the folder as the workstation reaches it, and cbd, the path as the server knows it,
// prefixed with `servidor:` for connections. With server SRV, cbd `C:\KWIM_8\RIO\` and year 2024,
// "B" gives `SRV:C:\KWIM_8\RIO\ARQ2024\`. The year folder is appended directly, so both settings
// must end in a separator.
QString caminhoServidor(const QString& c, const TKwimIni& k)
{
    const QString sep(k.sep);
    // The workstation's folders take the workstation's separator, the
    // server's paths the server's (SO_Servidor).
    const QString barra(barraDe(k.dsv));
    const QString baseServidor = k.servidor + QLatin1Char(':') + k.cbd;
    // The year becomes a number only for codes that move to another year; the others use its text
    // as it stands.
    auto anoMais = [&](int n) { return Regional::StrToInt(k.ano) + n; };

    if (c == QLatin1String("D"))
        return k.dsv + arq(k.ano) + barra;
    if (c == QLatin1String("DF"))
        return k.dsvFotos + QStringLiteral("FOTOS") + barraDe(k.dsvFotos);
    if (c == QLatin1String("B"))
        return baseServidor + arq(k.ano) + sep;
    if (c == QLatin1String("BF"))
        return k.servidorFotos + QLatin1Char(':') + baseFotos(k);
    // The exact codes D and DF were answered above, so this prefix takes only DA with its optional
    // count: for 2024, "DA" gives ARQ2023 and "DA2" ARQ2022.
    if (c.startsWith(QLatin1String("DA"))) {
        const int n = anosDoCodigo(c, 2);
        return k.dsv + arq(anoMais(-n)) + barra;
    }
    if (c.startsWith(QLatin1String("DS"))) {
        const int n = anosDoCodigo(c, 2);
        return k.dsv + arq(anoMais(n)) + barra;
    }
    if (c.startsWith(QLatin1String("BA"))) {
        const int n = anosDoCodigo(c, 2);
        return baseServidor + arq(anoMais(-n)) + sep;
    }
    // BP and BS both go forward in time: for 2024, "BS2" gives ARQ2026.
    if (c.startsWith(QLatin1String("BP")) || c.startsWith(QLatin1String("BS"))) {
        const int n = anosDoCodigo(c, 2);
        return baseServidor + arq(anoMais(n)) + sep;
    }
    // Here the count stands in the middle: "B3A" with 2024 gives ARQ2021. The prefixes above
    // cannot take these codes, as their second character is a digit.
    for (int n = 2; n <= 5; ++n)
        if (c.startsWith(QStringLiteral("B%1A").arg(n)))
            return baseServidor + arq(anoMais(-n)) + sep;
    if (c == QLatin1String("TD")) {
        const QChar barraTabdef = barraDe(k.dsvTabdef);
        // TABDEF is a sibling of the folders below the root: `C:\KWIM_8\RIO\` leads to
        // `C:\KWIM_8\TABDEF\`. The workstation creates it when it is absent.
        return comPasta(comSeparador(corteKwim8(k.dsvTabdef), barraTabdef) + QStringLiteral("TABDEF") + barraTabdef);
    }
    // The same folder in the server's terms, for a connection; nothing is created. comSeparador is
    // needed because the fallback value lost its closing separator in corteKwim8.
    if (c == QLatin1String("TB"))
        return k.servidorTabdef + QLatin1Char(':') + comSeparador(k.cbdTabdef, k.sep) + QStringLiteral("TABDEF") + sep;
    // The BK codes give the server's path without the `servidor:` prefix.
    if (c == QLatin1String("BK"))
        return k.cbd + arq(k.ano) + sep;
    if (c == QLatin1String("BKF"))
        return baseFotos(k);
    if (c == QLatin1String("BKA"))
        return k.cbd + arq(anoMais(-1)) + sep;
    if (c == QLatin1String("BKT"))
        return k.cbd + arq(k.ano) + sep + QStringLiteral("TEMP") + sep;

    // These two are only texts here; a folder is created when its own code is asked for, so asking
    // for AP makes neither.
    const QString bckEstacao = k.dsv + arq(k.ano) + barra + QStringLiteral("BCK") + barra;
    const QString tempEstacao = k.dsv + arq(k.ano) + barra + QStringLiteral("TEMP") + barra;
    if (c == QLatin1String("BKAD"))
        return comPasta(bckEstacao);
    if (c == QLatin1String("BKAB")) {
        // The folder is created through the workstation's path, but the text returned is built on
        // the database path, as the server would name it.
        criaPasta(bckEstacao);
        return k.cbd + arq(k.ano) + kBarra + QStringLiteral("BCK") + kBarra;
    }
    if (c == QLatin1String("AP"))
        return k.dsv;
    if (c == QLatin1String("TPD"))
        return comPasta(tempEstacao);
    if (c == QLatin1String("TPB")) {
        criaPasta(tempEstacao);
        return k.cbd + arq(k.ano) + kBarra + QStringLiteral("TEMP") + kBarra;
    }
    if (c == QLatin1String("DE"))
        return comPasta(k.dsv + arq(k.ano) + barra + QStringLiteral("EXPORTA") + barra);
    if (c == QLatin1String("DI"))
        return comPasta(k.dsv + arq(k.ano) + barra + QStringLiteral("IMPORTA") + barra);
    if (c == QLatin1String("RTM"))
        return comPasta(k.dsv + QStringLiteral("RTM") + barra);
    if (c == QLatin1String("EXE"))
        return comSeparador(corteKwim8(k.dsv), barraDe(k.dsv));
    // An unknown code gives an empty path and no error.
    return QString();
}

// Resolves a code when no server is named. Database and folders are then on one machine, so cbd
// serves for both and the B and D codes give the same folder, with no `servidor:` prefix.
QString caminhoLocal(const QString& c, const TKwimIni& k)
{
    const QString sep(k.sep);
    const QString pastaAno = k.cbd + arq(k.ano) + sep;
    auto anoMais = [&](int n) { return Regional::StrToInt(k.ano) + n; };

    if (c == QLatin1String("B") || c == QLatin1String("D") || c == QLatin1String("BK"))
        return pastaAno;
    if (c.startsWith(QLatin1String("BA")) || c.startsWith(QLatin1String("DA"))) {
        const int n = anosDoCodigo(c, 2);
        return k.cbd + arq(anoMais(-n)) + sep;
    }
    for (int n = 2; n <= 4; ++n)
        if (c.startsWith(QStringLiteral("B%1A").arg(n)))
            return k.cbd + arq(anoMais(-n)) + sep;
    if (c == QLatin1String("AP"))
        return k.cbd;
    if (c == QLatin1String("BKAD") || c == QLatin1String("BKAB"))
        return comPasta(pastaAno + QStringLiteral("BCK") + sep);
    if (c == QLatin1String("TPB") || c == QLatin1String("TPD"))
        return comPasta(pastaAno + QStringLiteral("TEMP") + sep);
    if (c == QLatin1String("DE"))
        return comPasta(pastaAno + QStringLiteral("EXPORTA") + sep);
    if (c == QLatin1String("DI"))
        return comPasta(pastaAno + QStringLiteral("IMPORTA") + sep);
    if (c == QLatin1String("RTM"))
        return comPasta(k.cbd + QStringLiteral("RTM") + sep);
    if (c == QLatin1String("EXE"))
        return comSeparador(corteKwim8(k.cbd), k.sep);
    // The codes not matched above end here, TD and TB among them. This differs from
    // caminhoServidor, and unlike its TD it does not create the folder.
    return comSeparador(corteKwim8(k.cbd), k.sep) + QStringLiteral("TABDEF") + sep;
}

// The private folder of the user's configuration copy; empty without APPDATA.
QString pastaPrivada(const QString& programa, bool porInstalacao)
{
    const QString appdata = Variavel_Ambiente(QStringLiteral("APPDATA"));
    if (appdata.trimmed().isEmpty())
        return QString();
    // Follows APPDATA's own style, so that the path does not mix separators.
    const QChar sep = appdata.contains(QLatin1Char('/')) ? QLatin1Char('/') : kBarra;
    QString pasta = appdata + sep + QStringLiteral("Quelvani") + sep;
    if (porInstalacao) {
        QString p = programa;
        p.replace(QLatin1Char(' '), QLatin1Char('_'));
        // This machine's program folder is written with "/".
        const QStringList itens = p.trimmed().split(QRegularExpression(QStringLiteral("[\\\\/]")));
        // The program folder ends in "/", so the split leaves an empty last item and the third
        // from the end is the folder above the program's: `C:/KWIM/RIO NOVO/EXES/` adds
        // `RIO_NOVO`. For `/EXES/` that item is empty and nothing is added. This keeps the copies
        // of several installations apart.
        if (itens.size() > 2 && !itens.at(itens.size() - 3).trimmed().isEmpty())
            pasta += itens.at(itens.size() - 3).trimmed() + sep;
    }
    return pasta + QStringLiteral("KWIM_8") + sep;
}

bool existeArquivo(const QString& pasta, const QString& nome)
{
    return QFileInfo(Localiza_Arquivo(pasta, nome)).isFile();
}

// Copies the program folder's file into the private folder; an existing copy
// is only replaced when forced, and then only by a complete new one.
void copiaParaPastaPrivada(const QString& programa, const QString& privada, const QString& nome, bool forcar)
{
    const QString origem = Localiza_Arquivo(programa, nome);
    // Failures in this routine are silent; Pasta_Configuracao looks afterwards at what exists and
    // decides from that.
    if (!QFileInfo(origem).isFile() || !QDir().mkpath(privada))
        return;
    const QString destino = privada + QFileInfo(origem).fileName();
    if (!QFileInfo::exists(destino)) {
        QFile::copy(origem, destino);
        return;
    }
    if (!forcar)
        return;
    const QString novo = destino + QStringLiteral(".novo");
    // QFile::copy does not overwrite, so a leftover from an interrupted run has to go first.
    QFile::remove(novo);
    if (!QFile::copy(origem, novo))
        return;
    std::error_code erro;
    // Both names are in one folder, and this rename replaces an existing file, which QFile::rename
    // refuses to do. The error_code form does not throw on failure: the old copy stays and only
    // the new one is removed.
    std::filesystem::rename(novo.toStdString(), destino.toStdString(), erro);
    if (erro)
        QFile::remove(novo);
}

// The parameters of the short-lived test and lookup connections.
void configuraConexaoTemporaria(TFDConnection& c, const QString& database)
{
    Configura_Conexao_Suite(c, database);
    auto& p = c.Params();
    p.SetValue(QStringLiteral("DriverName"), QStringLiteral("FB"));
    p.SetValue(QStringLiteral("BlobSize"), QStringLiteral("-1"));
    p.SetValue(QStringLiteral("ErrorResourceFile"), QString());
    p.SetValue(QStringLiteral("CommitRetain"), QStringLiteral("False"));
    p.SetValue(QStringLiteral("Trim Char"), QStringLiteral("False"));
    p.SetValue(QStringLiteral("UseUnicode"), QStringLiteral("False"));
    c.Options().TrimFixedChar = false;
}

struct TParametrosDesconto {
    QString receitaDetalhe;
    QString contaPagamentoDesconto;
};

TParametrosDesconto leParametrosDesconto()
{
    // Uses a connection of its own, since it runs while an error of another connection is being
    // handled.
    TFDConnection c;
    configuraConexaoTemporaria(c, Caminho_Base_Ano());
    // Filtro_DB adds a further AND condition on alias A, or nothing when no data module is loaded.
    const QString sql = QStringLiteral("SELECT FIRST 1 A.VALOR FROM CONFIG_KWIM A "
                                       "WHERE A.MODULO = :MODULO AND A.PARAMETRO = :PARAMETRO ")
                        + Filtro_DB(QStringLiteral("A"), QStringLiteral("AND"));
    // The connection is set not to trim characters, so padding is removed here before the values
    // are compared with "N" or "ME".
    auto valor = [&](const char* parametro) {
        return c.ExecSQLScalar(sql, {Variant(QStringLiteral("CONTAS")), Variant(QString::fromLatin1(parametro))})
            .toString()
            .trimmed();
    };
    TParametrosDesconto r;
    r.receitaDetalhe = valor("RECEITA_DETALHE");
    r.contaPagamentoDesconto = valor("CTA_PAG_DESCO");
    c.Close();
    return r;
}

struct TBloqueio {
    QString banco, nome, mensagem;
};

TBloqueio leBloqueio()
{
    TFDConnection c;
    configuraConexaoTemporaria(c, Caminho_Base_Ano());
    // With no row in CADCLI the three texts stay empty, which the caller treats as not blocked by
    // a user.
    TBloqueio r;
    {
        // The inner block destroys the query before its connection is closed.
        TFDQuery q(&c);
        q.setSQL(QStringLiteral("SELECT FIRST 1 BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
        q.Open();
        if (!q.Eof()) {
            r.banco = q.FieldByName(QStringLiteral("BLOQBANCO")).AsString();
            r.nome = q.FieldByName(QStringLiteral("BLOQNOME")).AsString();
            r.mensagem = q.FieldByName(QStringLiteral("BLOQMSG")).AsString();
        }
    }
    c.Close();
    return r;
}

} // namespace Configuracao_

QString Pasta_Programa()
{
    QString p = Configuracao_::g_pastaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : Configuracao_::g_pastaPrograma;
    // The result always has "/" as separator and at the end, which pastaPrivada counts on when it
    // splits the path.
    p = QDir::fromNativeSeparators(p);
    return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}

// Takes effect at the next lookup; an empty text returns to the executable's folder.
void Define_Pasta_Programa(const QString& pasta) { Configuracao_::g_pastaPrograma = pasta; }

QString Localiza_Arquivo(const QString& pasta, const QString& NomeArquivo)
{
    // An empty folder stays empty, so the result is relative to the current directory.
    QString base = pasta;
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')) && !base.endsWith(Configuracao_::kBarra))
        base += QLatin1Char('/');
    if (QFileInfo::exists(base + NomeArquivo))
        return base + NomeArquivo;
    // On a file system that tells case apart, KWIM.INI may be stored as kwim.ini. The exact name
    // is tried first; after that the first match in name order wins.
    const QStringList nomes =
        QDir(base.isEmpty() ? QStringLiteral(".") : base).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& n : nomes)
        if (n.compare(NomeArquivo, Qt::CaseInsensitive) == 0)
            return base + n;
    // Not found: the name is returned as asked, so callers must check for existence themselves.
    return base + NomeArquivo;
}

QString Caminho_Local(const QString& caminho)
{
    QString r = caminho;
    r.replace(Configuracao_::kBarra, QLatin1Char('/'));
    return r;
}

QString Pasta_Configuracao(const QString& NomeArquivo, bool Forcar)
{
    Instala_Tratamento_Excecao();
    const QString programa = Pasta_Programa();
    // Read straight from the program folder: going through Arquivo_Configuracao would call this
    // routine again without end. The terminal settings therefore count only in the program
    // folder's file, even for users with a private copy.
    const TIniFile ini(Localiza_Arquivo(programa, Configuracao_::kKwimIni));
    const bool terminal = ini.ReadString(Configuracao_::kSecao, QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N")).trimmed()
                          == QLatin1String("S");
    if (!terminal)
        return programa;
    const bool porInstalacao =
        ini.ReadString(Configuracao_::kSecao, QStringLiteral("TERMINAL_SERVICES_INSTALL_QUELVANI_CIDADE_KWIM_EXES"), QStringLiteral("N"))
            .trimmed()
        == QLatin1String("S");
    const QString privada = Caminho_Local(Configuracao_::pastaPrivada(programa, porInstalacao));
    // Without APPDATA (or with one that is no folder of this machine) every
    // user shares the program folder's files.
    if (privada.isEmpty() || !QDir::isAbsolutePath(privada) || Configuracao_::ehCaminhoDeRede(privada))
        return programa;
    // Copies on first use, or again when forced; otherwise the user's copy and the changes in it
    // are kept.
    if (Forcar || !Configuracao_::existeArquivo(privada, NomeArquivo))
        Configuracao_::copiaParaPastaPrivada(programa, privada, NomeArquivo, Forcar);
    // If the copy could not be made, the program folder still serves.
    return Configuracao_::existeArquivo(privada, NomeArquivo) ? privada : programa;
}

QString Arquivo_Configuracao(const QString& NomeArquivo)
{
    return Localiza_Arquivo(Pasta_Configuracao(NomeArquivo), NomeArquivo);
}

QString Endereco_Portal_SICOM()
{
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    return ini.ReadString(QStringLiteral("SICOM"), QStringLiteral("Portal"),
                          QStringLiteral("https://portalsicom1.tce.mg.gov.br/"));
}

QString Caminho_Base_Ano()
{
    const TIniFile ini(Arquivo_Configuracao(Configuracao_::kKwimIni));
    const QString ano = ini.ReadString(Configuracao_::kSecao, QStringLiteral("Ano"), QString());
    // With no server, cbd `C:\KWIM_8\RIO\` and year 2024 this gives
    // `C:\KWIM_8\RIO\ARQ2024\KWIM2024.FDB`. The year comes from the same INI that Retorna_Caminho
    // reads, so folder and file name agree.
    return Retorna_Caminho(QStringLiteral("B")) + QStringLiteral("KWIM") + ano + QStringLiteral(".FDB");
}

QString Retorna_Caminho(const QString& Codigo)
{
    // The INI is opened again at each call, so a changed setting counts from the next lookup on.
    const TIniFile ini(Arquivo_Configuracao(Configuracao_::kKwimIni));
    const Configuracao_::TKwimIni k(ini);
    const QString c = Configuracao_::maiusculas(Codigo);
    // The presence of a server name alone chooses between the two sets of rules.
    return k.servidor.isEmpty() ? Configuracao_::caminhoLocal(c, k) : Configuracao_::caminhoServidor(c, k);
}

namespace Configuracao_ {

// The test's file: the code's first "D" is read as "B".
QString caminhoTeste(const QString& NomeArquivo, const QString& CodigoCaminho)
{
    // A connection needs the database path, not the workstation's folder: "D" becomes "B" and
    // "DA2" becomes "BA2".
    QString codigo = CodigoCaminho;
    const qsizetype d = codigo.indexOf(QLatin1Char('D'));
    if (d >= 0)
        codigo[d] = QLatin1Char('B');
    return Retorna_Caminho(codigo) + NomeArquivo;
}

QString chaveTeste(const QString& NomeArquivo, const QString& CodigoCaminho)
{
    // The line break keeps the two parts apart, so that code "D" with file "AX" does not match
    // code "DA" with file "X".
    return CodigoCaminho + QLatin1Char('\n') + NomeArquivo;
}

bool abreEFecha(TFDConnection& c)
{
    try {
        c.Open();
        c.Close();
        return true;
    } catch (const std::exception&) {
        try {
            // Close may fail too after a failed Open; the answer is false either way and that
            // second exception must not escape.
            c.Close();
        } catch (const std::exception&) {
        }
        return false;
    }
}

// The one test started ahead, until a test of its file takes its answer.
struct TTestePendente {
    // Guards the key and the future together; they must change as a pair.
    std::mutex mutex;
    QString chave;
    // Valid means the place is taken; taking the answer empties it.
    std::future<bool> resposta;
};

TTestePendente& testePendente()
{
    // A local static is initialised once, even if two threads arrive here together.
    static TTestePendente t;
    return t;
}

std::future<bool> tomaTestePendente(const QString& chave)
{
    TTestePendente& t = testePendente();
    std::lock_guard trava(t.mutex);
    // A test of another file leaves the pending one in place and gets an invalid future, which
    // tells it to test for itself.
    if (!t.resposta.valid() || t.chave != chave)
        return {};
    t.chave.clear();
    // Moving the future out leaves the member invalid and so frees the place. The caller waits on
    // its own copy, after the lock is released.
    return std::move(t.resposta);
}

} // namespace Configuracao_

bool Testa_Base_Dados(const QString& NomeArquivo, const QString& CodigoCaminho)
{
    std::future<bool> antecipado = Configuracao_::tomaTestePendente(Configuracao_::chaveTeste(NomeArquivo, CodigoCaminho));
    // get waits for the thread if it is still connecting. An answer serves one test only; the next
    // call for the same file opens a connection again.
    if (antecipado.valid())
        return antecipado.get();
    TFDConnection c;
    try {
        Configuracao_::configuraConexaoTemporaria(c, Configuracao_::caminhoTeste(NomeArquivo, CodigoCaminho));
    } catch (const std::exception&) {
        // A path that cannot be resolved, for instance because its folder cannot be created,
        // counts as a failed test.
        return false;
    }
    return Configuracao_::abreEFecha(c);
}

// Starts a database test in the background so that a later Testa_Base_Dados with the same file and
// code finds the answer ready or under way. The object must live until that call: its destructor
// discards an answer nobody took.
TTesteBaseAntecipado::TTesteBaseAntecipado(const QString& NomeArquivo, const QString& CodigoCaminho)
    : m_chave(Configuracao_::chaveTeste(NomeArquivo, CodigoCaminho))
{
    // The settings are read and the engine's folder set here, beside the
    // caller's threads: the thread only opens and closes the connection.
    auto c = std::make_shared<TFDConnection>();
    try {
        Configuracao_::configuraConexaoTemporaria(*c, Configuracao_::caminhoTeste(NomeArquivo, CodigoCaminho));
        // applicationFilePath needs an application object, and this may run before there is one.
        if (QCoreApplication::instance())
            c->Params().SetValue(QStringLiteral("ApplicationName"), QCoreApplication::applicationFilePath());
        FirebirdEnv::Ensure();
    } catch (const std::exception&) {
        // Testa_Base_Dados meets the same fault and answers it.
        return;
    }
    Configuracao_::TTestePendente& t = Configuracao_::testePendente();
    std::lock_guard trava(t.mutex);
    // One test at a time: when another is pending nothing is started, and Testa_Base_Dados does
    // this file's test itself.
    if (t.resposta.valid())
        return;
    t.chave = m_chave;
    // The async policy forces a thread; the default one could put the work off until get. The
    // lambda's shared pointer keeps the connection alive after this constructor returns.
    t.resposta = std::async(std::launch::async, [c] { return Configuracao_::abreEFecha(*c); });
}

// Waits for a test of this key that nobody asked about, so its thread does not outlive the object.
// If the answer was already taken there is nothing to wait for.
TTesteBaseAntecipado::~TTesteBaseAntecipado()
{
    // The future of std::async waits for its thread as it goes.
    Configuracao_::tomaTestePendente(m_chave);
}

// Shows the user a readable box for each kind of database error recognised in the text. The checks
// are independent, so a message that names a deadlock and a foreign key brings up two boxes in
// turn. The result is true in every case.
bool Trata_Erro_BD(const QString& Mensagem)
{
    const QString m = Configuracao_::maiusculas(Mensagem);
    const QString cr(QLatin1Char('\r'));
    bool mostrou = false;
    auto caixa = [&](const QStringList& linhas, const QString& titulo, MessageBoxIcon icone) {
        // Lets waiting events, such as repaints, be handled before the box opens. Other handlers
        // can therefore run in the middle of this routine.
        QCoreApplication::processEvents();
        DialogService().MessageBox(linhas.join(cr), titulo, icone);
        mostrou = true;
    };
    // Counts from 1, as Extrai_Nome_Restricao expects, with 0 for not found.
    auto posicao = [&](const char* texto) { return int(m.indexOf(QLatin1String(texto))) + 1; };
    const QString atencao = QStringLiteral("Atenção");
    const QString erro = QStringLiteral("Erro");

    // All four fragments must occur, since each alone could belong to another constraint.
    if (m.contains(QLatin1String("UNQ1_DESCON_DETALHE")) && m.contains(QLatin1String("_RECEIT_DESCON_DETALHE"))
        && m.contains(QLatin1String("_DESCSUB")) && m.contains(QLatin1String("_SUBORD"))) {
        bool controla = false;
        try {
            const Configuracao_::TParametrosDesconto p = Configuracao_::leParametrosDesconto();
            controla = p.receitaDetalhe == QLatin1String("N") || p.receitaDetalhe == QLatin1String("ME")
                       || p.contaPagamentoDesconto == QLatin1String("N");
        } catch (const std::exception&) {
            // A failed lookup must not hide the original error: this box is skipped and the checks
            // below, or the general box at the end, still report it.
            controla = false;
        }
        if (controla)
            caixa({QStringLiteral("Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!"), QString(),
                   QStringLiteral("Conforme parametrizado, o sistema está controlando o saldo financeiro do desconto "
                                  "pelo Detalhamento da Ficha de Receita. "),
                   QString(),
                   QStringLiteral("Verifique se existe Detalhamento da Conta Corrente igual o Detalhamento da Ficha de "
                                  "Receita. "),
                   QString(),
                   QStringLiteral("OBS: Esta verificação ocorre independente do Detalhamento da Conta Corrente possuir "
                                  "data de encerramento. "),
                   QString(), QStringLiteral("Descrição do problema: "), Mensagem},
                  atencao, MessageBoxIcon::Warning);
    }

    if (m.contains(QLatin1String("DEADLOCK")))
        caixa({QStringLiteral("Ocorreram Problemas com conflito de transação! "), QString(),
               QStringLiteral("Tente novamente! Se persistir o problema entre em contato com seu representante ou "
                              "suporte técnico, informando o problema abaixo."),
               QString(), QStringLiteral("Descrição do problema: "), Mensagem},
              atencao, MessageBoxIcon::Warning);

    if (m.contains(QLatin1String("VALOR_MENOR_ANULADO")))
        caixa({QStringLiteral("Atenção!!! "), QString(),
               QStringLiteral("Erro de checagem! Com essa alteração o valor poderá ficar negativo devido já existir uma "
                              "anulação! "),
               QStringLiteral("A Operação será cancelada."), QString(),
               QStringLiteral(" Checagem:") + Extrai_Nome_Restricao(posicao("VALOR_MENOR_ANULADO"), Mensagem)},
              erro, MessageBoxIcon::Error);

    // Any constraint name holding FK_ counts. The name is cut from the original message, so it
    // keeps its own case.
    if (m.contains(QLatin1String("FK_")))
        caixa({QStringLiteral("Atenção!!! "), QString(),
               QStringLiteral("Existem Registros que dependem do Registro que você está tentando alterar ou excluir..."),
               QStringLiteral("A Operação será cancelada."), QString(),
               QStringLiteral(" Erro de chave estrangeira:") + Extrai_Nome_Restricao(posicao("FK_"), Mensagem)},
              erro, MessageBoxIcon::Error);

    if (m.contains(QLatin1String("UNIQUE INDEX")) || m.contains(QLatin1String("PK_")))
        caixa({QStringLiteral("Atenção!!! "), QString(), QStringLiteral("Violação de Chave Primária! Registro já Existe..."),
               QString(), QStringLiteral("A Operação será cancelada."), m},
              erro, MessageBoxIcon::Error);

    if (m.contains(QLatin1String("MUST HAVE A VALUE")))
        caixa({QStringLiteral("Atenção!!! "), QString(), QStringLiteral("Campo de Preenchimento Obrigatório!!!"), QString(),
               QStringLiteral("Favor Informar um Valor")},
              erro, MessageBoxIcon::Error);

    if (m.contains(QLatin1String("COLUMN UNKNOWN")))
        caixa({QStringLiteral("Atenção!!! "), QString(), QStringLiteral("Campo não encontrado na Tabela do Banco de Dados..."),
               QStringLiteral("Efetuar Atualização do TABDEF..."), QString(),
               QStringLiteral("Pode ser Necessário Atualizar o Banco do Exercicio Anterior"), QString(),
               QStringLiteral("Erro Campo Não Encontrado:") + m},
              erro, MessageBoxIcon::Error);

    if (m.contains(QStringLiteral("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!"))
        || m.contains(QStringLiteral("FALHA CATASTRÓFICA"))) {
        // An empty optional means that the lookup failed. No box is shown for it here, so the
        // general one at the end carries the message.
        std::optional<Configuracao_::TBloqueio> bloqueio;
        try {
            bloqueio = Configuracao_::leBloqueio();
        } catch (const std::exception&) {
            bloqueio.reset();
        }
        if (bloqueio) {
            // Only "S" names the user who blocked the database; with other values the message is
            // shown alone.
            if (bloqueio->banco == QLatin1String("S"))
                caixa({QStringLiteral("Atenção!!! "), QString(),
                       QStringLiteral("Operação não permitida, banco de dados bloqueado para manutenção!"), QString(),
                       QStringLiteral("A Operação será cancelada."), QString(),
                       QStringLiteral("Usuário responsável pelo bloqueio: ") + bloqueio->nome,
                       QStringLiteral("Mensagem do usuário: ") + bloqueio->mensagem, QString(),
                       QStringLiteral("Erro:") + Mensagem},
                      erro, MessageBoxIcon::Error);
            else
                caixa({Mensagem}, erro, MessageBoxIcon::None);
        }
    }

    // Nothing above recognised the error, or the lookup it needed failed, so the raw message is
    // shown and none goes unseen.
    if (!mostrou)
        caixa({QStringLiteral("Ocorreram Problemas..."), Mensagem}, erro, MessageBoxIcon::Error);
    return true;
}

void Instala_Tratamento_Excecao()
{
    // Without an installer this does nothing, so the lookups also work in programs that have no
    // handler.
    if (Configuracao_::g_instalador)
        Configuracao_::g_instalador();
}

void Define_Instalador_Tratamento_Excecao(TInstaladorTratamentoExcecao instalador)
{
    Configuracao_::g_instalador = std::move(instalador);
}

QString Filtro_DB(const QString& alias, const QString& conector)
{
    // Both pointers are tested because paths and connections may be used before the data module
    // exists; the SQL then runs without this filter.
    if (DM && DM->CadCli)
        return DM->CadCli->FiltraDB(alias, conector);
    return QString();
}

QString Extrai_Nome_Restricao(int Posicao, const QString& Mensagem)
{
    // The line break puts the name on a line of its own in the box.
    QString r(QLatin1Char('\n'));
    // Posicao counts from 1, and 0 or less means the start. The copy runs up to and including the
    // next quote, or to the end without one: from position 2 of `"FK_A" on table` it takes
    // `FK_A"`.
    for (qsizetype i = std::max(Posicao, 1) - 1; i < Mensagem.size(); ++i) {
        r += Mensagem.at(i);
        if (Mensagem.at(i) == QLatin1Char('"'))
            break;
    }
    return r;
}

QString Variavel_Ambiente(const QString& Nome)
{
    // An unset variable gives an empty text, the same as one set to nothing.
    return qEnvironmentVariable(Nome.toLocal8Bit().constData());
}

TConfiguracaoModulo Le_Configuracao_Modulo()
{
    // Each value has a default, so a missing GAVRO.INI or key does not stop the program. The file
    // is found like the others, so a private copy counts here too.
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    TConfiguracaoModulo c;
    c.UsuarioBanco = ini.ReadString(QStringLiteral("BANCO"), QStringLiteral("Usuario"), QStringLiteral("MUQHTTT3"));
    c.SenhaBanco = ini.ReadString(QStringLiteral("BANCO"), QStringLiteral("Senha"), QStringLiteral("wolk"));
    c.ChaveCripto = ini.ReadString(QStringLiteral("CRIPTO"), QStringLiteral("Chave"), QStringLiteral("%#@&"));
    c.AutorRelatorios =
        ini.ReadString(QStringLiteral("RELATORIOS"), QStringLiteral("Autor"), QStringLiteral("KWIM Sistemas"));
    return c;
}

void Configura_Conexao_Suite(TFDConnection& conexao, const QString& database)
{
    // The login is read anew for each connection. This only fills in the parameters: the caller
    // opens the connection, and may add its own settings first, as configuraConexaoTemporaria
    // does.
    const TConfiguracaoModulo m = Le_Configuracao_Modulo();
    auto& p = conexao.Params();
    p.SetDatabase(database);
    p.SetUserName(m.UsuarioBanco);
    p.SetPassword(m.SenhaBanco);
    p.SetValue(QStringLiteral("CharacterSet"), QStringLiteral("WIN1252"));
    p.SetValue(QStringLiteral("SQLDialect"), QStringLiteral("3"));
    p.SetRoleName(QStringLiteral("RoleName"));
    p.SetValue(QStringLiteral("IsolationLevel"), QStringLiteral("ReadCommitted"));
}

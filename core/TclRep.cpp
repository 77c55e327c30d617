#include "core/TclRep.h"

#include "core/Configuracao.h"
#include "platform/base/Exception.h"
#include "platform/ini/TIniFile.h"
#include "platform/pdf/PipedProcess.h"
#include "platform/text/Codec.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace TclRep_ {

const QString kPrograma = QStringLiteral("TOVEX.exe");

struct TConfiguracaoTOVEX {
    QString Chave;  // shared with the program, which unscrambles with it; no default
    QString SHA256; // of TOVEX.exe as the installer ships it
};

TConfiguracaoTOVEX leConfiguracao()
{
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    TConfiguracaoTOVEX c;
    c.Chave = ini.ReadString(QStringLiteral("TOVEX"), QStringLiteral("Chave"), QString());
    c.SHA256 = ini.ReadString(QStringLiteral("TOVEX"), QStringLiteral("SHA256"), QString()).trimmed().toLower();
    return c;
}

QString sha256(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        return QString();
    return QString::fromLatin1(h.result().toHex());
}

// A JSON string as the compact writer spells it.
QString textoJson(const QString& valor)
{
    const QByteArray arr = QJsonDocument(QJsonArray{valor}).toJson(QJsonDocument::Compact);
    const QString s = QString::fromUtf8(arr);
    return s.mid(1, s.size() - 2);
}

// The console's code page (850) read as the program's text (1252); a
// character 1252 lacks becomes "?".
QString doConsole(QByteArrayView bloco)
{
    try {
        return Codec::fromCp1252(Codec::convert(bloco, "CP850", "CP1252//TRANSLIT"));
    } catch (const Exception&) {
        return Codec::fromCp1252(bloco);
    }
}

QString recusa(const QString& programa, const QString& motivo)
{
    return QStringLiteral("O programa ") + programa + QStringLiteral(" não foi executado: ") + motivo;
}

} // namespace TclRep_
QString TclRep::Texto_Parametros(const TParametrosTOVEX& p)
{
    const std::pair<const char*, const QString*> membros[] = {
        {"ArqOrigem", &p.ArqOrigem}, {"ArqDestino", &p.ArqDestino}, {"Tipo", &p.Tipo},
        {"ArqPFX", &p.ArqPFX},       {"SenhaPFX", &p.SenhaPFX},     {"Sistema", &p.Sistema},
        {"Usuario", &p.Usuario},     {"Protocolo", &p.Protocolo},   {"Nomes", &p.Nomes},
        {"QRCODE", &p.QRCODE},       {"ArqBrasao", &p.ArqBrasao},
    };
    QString json = QStringLiteral("[{");
    bool primeiro = true;
    for (const auto& [nome, valor] : membros) {
        if (!primeiro)
            json += QLatin1Char(',');
        primeiro = false;
        json += QLatin1Char('"') + QLatin1String(nome) + QStringLiteral("\":") + TclRep_::textoJson(*valor);
    }
    return json + QStringLiteral("}]");
}

QString TclRep::Embaralha(const QString& Texto, const QString& Chave)
{
    QString out;
    out.reserve(Texto.size() * 2);
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        ushort u = Texto[i].unicode();
        if (!Chave.isEmpty())
            u ^= Chave[i % Chave.size()].unicode();
        out += QString::number(u, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    return out;
}

QString TclRep::Pasta_Executavel(const QString& Caminho)
{
    QString pasta = Caminho;
    pasta.remove(QLatin1Char('"'));
    pasta.remove(QStringLiteral("\\\\\\\\?\\\\"));
    pasta.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return pasta;
}

QString TclRep::Digitos_Versao(const FileVersionNumbers& Versao)
{
    QString digitos;
    for (int n : Versao) {
        const QString parte = QString::number(n + 100).mid(2, 2);
        for (QChar c : parte)
            if (c.isDigit())
                digitos += c;
    }
    return digitos;
}

QString TclRep::getTOVEX(const QString& Caminho, const TParametrosTOVEX& Parametros, bool)
{
    const TclRep_::TConfiguracaoTOVEX cfg = TclRep_::leConfiguracao();
    QString pasta = Caminho_Local(Pasta_Executavel(Caminho));
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');

    const QString original = pasta + TclRep_::kPrograma;
    if (!QFileInfo(original).isFile())
        return TclRep_::recusa(original, QStringLiteral("arquivo não encontrado."));
    if (cfg.SHA256.isEmpty())
        return TclRep_::recusa(original, QStringLiteral("a assinatura SHA-256 do programa não está configurada "
                                               "(GAVRO.INI, seção TOVEX, chave SHA256)."));
    if (TclRep_::sha256(original) != cfg.SHA256)
        return TclRep_::recusa(original, QStringLiteral("o arquivo não confere com a assinatura SHA-256 configurada."));
    if (cfg.Chave.isEmpty())
        return TclRep_::recusa(original, QStringLiteral("a chave de embaralhamento dos parâmetros não está configurada "
                                               "(GAVRO.INI, seção TOVEX, chave Chave)."));
    const auto versao = ReadFileVersion(original);
    if (!versao)
        return TclRep_::recusa(original, QStringLiteral("o arquivo não tem informação de versão."));

    const QString executavel = pasta + QStringLiteral("TOVEX") + Digitos_Versao(*versao) + QStringLiteral(".exe");
    if (!QFileInfo::exists(executavel)) {
        if (!QFile::copy(original, executavel))
            return TclRep_::recusa(executavel, QStringLiteral("não foi possível copiar ") + original + QLatin1Char('.'));
    }
    // The copy is what runs: it must be the checked program too.
    if (TclRep_::sha256(executavel) != cfg.SHA256)
        return TclRep_::recusa(executavel, QStringLiteral("o arquivo não confere com a assinatura SHA-256 configurada."));

    TParametrosTOVEX semSenha = Parametros;
    semSenha.SenhaPFX.clear();

    PipedProcessRun run;
    run.program = executavel;
    run.arguments = {Embaralha(Texto_Parametros(semSenha), cfg.Chave)};
    run.workingDirectory = pasta;
    run.input = Embaralha(Parametros.SenhaPFX, cfg.Chave).toLatin1() + '\n';
    run.chunkSize = 2400;
    run.pollMilliseconds = 100;

    QString resultado;
    if (!RunPipedProcess(run, [&resultado](QByteArrayView bloco) { resultado += TclRep_::doConsole(bloco); }))
        return QString();
    return resultado;
}

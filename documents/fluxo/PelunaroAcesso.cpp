/*
 * Reads the file server's account and http permission from the INI file into a new struct, with a
 * default for each missing key.
 */
#include "documents/fluxo/PelunaroAcesso.h"

#include "core/Configuracao.h"
#include "platform/ini/TIniFile.h"

PelunaroAcesso PelunaroAcesso::Ler()
{
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    const QString secao = QStringLiteral("PELUNARO");
    PelunaroAcesso a;
    a.UsuarioArquivos = ini.ReadString(secao, QStringLiteral("UsuarioArquivos"), QStringLiteral("quelvani"));
    a.SenhaArquivos = ini.ReadString(secao, QStringLiteral("SenhaArquivos"), QString());
    // Spaces and case are ignored, so " s " allows http; other values refuse it.
    a.PermiteHttp = ini.ReadString(secao, QStringLiteral("PermiteHttp"), QStringLiteral("N")).trimmed().compare(
                        QStringLiteral("S"), Qt::CaseInsensitive)
        == 0;
    return a;
}

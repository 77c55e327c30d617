#include "generators/common/TParametrosGerador.h"

#include "core/Configuracao.h"
#include "platform/ini/TIniFile.h"

namespace TParametrosGerador_ {
const QString kSecao = QStringLiteral("GAVRO");
}

QString TParametrosGerador::Arquivo() { return Arquivo_Configuracao(QStringLiteral("GAVROPARAM.ini")); }

TParametrosGerador TParametrosGerador::Ler(const QString& arquivo)
{
    using TParametrosGerador_::kSecao;
    const TParametrosGerador d;
    TParametrosGerador p;
    const TIniFile ini(arquivo);
    p.MUNICIPIO = ini.ReadInteger(kSecao, QStringLiteral("MUNICIPIO"), d.MUNICIPIO);
    p.CAMINHO = ini.ReadString(kSecao, QStringLiteral("CAMINHO"), d.CAMINHO);
    p.ENTIDADE = ini.ReadString(kSecao, QStringLiteral("ENTIDADE"), d.ENTIDADE);
    p.TIPODOC = ini.ReadInteger(kSecao, QStringLiteral("TIPODOC"), d.TIPODOC);
    p.TIPOLRF = ini.ReadInteger(kSecao, QStringLiteral("TIPOLRF"), d.TIPOLRF);
    p.CHLICITACAO = ini.ReadBool(kSecao, QStringLiteral("CHLICITACAO"), d.CHLICITACAO);
    p.TAMANHO_EMP = ini.ReadString(kSecao, QStringLiteral("TAMANHO_EMP"), d.TAMANHO_EMP);
    p.TAMANHO_LIQ = ini.ReadString(kSecao, QStringLiteral("TAMANHO_LIQ"), d.TAMANHO_LIQ);
    p.SEQ_REMESSA_MES = ini.ReadString(kSecao, QStringLiteral("SEQ_REMESSA_MES"), d.SEQ_REMESSA_MES);
    p.SEQ_REMESSA_CADBAS = ini.ReadString(kSecao, QStringLiteral("SEQ_REMESSA_CADBAS"), d.SEQ_REMESSA_CADBAS);
    p.LINK_EDITAL = ini.ReadString(kSecao, QStringLiteral("LINK_EDITAL"), d.LINK_EDITAL);
    p.MES = ini.ReadInteger(kSecao, QStringLiteral("MES"), d.MES);
    return p;
}

void TParametrosGerador::Gravar(const QString& arquivo) const
{
    using TParametrosGerador_::kSecao;
    TIniFile ini(arquivo);
    ini.WriteInteger(kSecao, QStringLiteral("MUNICIPIO"), MUNICIPIO);
    ini.WriteString(kSecao, QStringLiteral("CAMINHO"), CAMINHO);
    ini.WriteString(kSecao, QStringLiteral("ENTIDADE"), ENTIDADE);
    ini.WriteInteger(kSecao, QStringLiteral("MES"), MES);
    ini.WriteInteger(kSecao, QStringLiteral("TIPODOC"), TIPODOC);
    ini.WriteInteger(kSecao, QStringLiteral("TIPOLRF"), TIPOLRF);
    ini.WriteBool(kSecao, QStringLiteral("CHLICITACAO"), CHLICITACAO);
    ini.WriteString(kSecao, QStringLiteral("TAMANHO_EMP"), TAMANHO_EMP);
    ini.WriteString(kSecao, QStringLiteral("TAMANHO_LIQ"), TAMANHO_LIQ);
    ini.WriteString(kSecao, QStringLiteral("SEQ_REMESSA_MES"), SEQ_REMESSA_MES);
    ini.WriteString(kSecao, QStringLiteral("SEQ_REMESSA_CADBAS"), SEQ_REMESSA_CADBAS);
    ini.WriteString(kSecao, QStringLiteral("LINK_EDITAL"), LINK_EDITAL);
}

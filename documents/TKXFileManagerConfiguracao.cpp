#include "documents/TKXFileManagerConfiguracao.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "documents/TKXFileManagerUtils.h"
#include "platform/db/TFDQuery.h"
#include "platform/ini/TIniFile.h"

namespace TKXFileManagerConfiguracao_ {

TFDConnection& conexao()
{
    if (!DM)
        throw Exception(QStringLiteral("Conexão com o banco de dados do sistema não foi iniciada."));
    return DM->Conexao;
}

QString separador(const QString& texto)
{
    return texto.contains(QLatin1Char('\\')) ? QStringLiteral("\\") : QStringLiteral("/");
}

QString incluirSeparador(const QString& texto)
{
    const QString sep = separador(texto);
    return texto.endsWith(sep) ? texto : texto + sep;
}

} // namespace TKXFileManagerConfiguracao_

TKXFileManagerConfiguracao::TKXFileManagerConfiguracao()
{
    TFDQuery q(&TKXFileManagerConfiguracao_::conexao());
    q.setSQL(QStringLiteral("SELECT * FROM INTEGRACAO WHERE SISTEMA = 'DB_ANEXOS' ") + Filtro_DB(QString(), QStringLiteral("AND")));
    q.Open();
    if (q.IsEmpty()) {
        const TIniFile ini(Arquivo_Configuracao(QStringLiteral("kwim.ini")));
        DividirServidor(ini.ReadString(QStringLiteral("KWIM"), QStringLiteral("ServidorAnexos"), QString()), FServidor, FPorta);
        FDiretorioBase = ini.ReadString(QStringLiteral("KWIM"), QStringLiteral("Caminho_Base_Dados_Anexos"), QString());
        return;
    }
    for (q.First(); !q.Eof(); q.Next()) {
        const QString campo = q.FieldByName(QStringLiteral("CAMPO")).AsString();
        const QString valor = q.FieldByName(QStringLiteral("VALOR")).AsString();
        if (campo == QLatin1String("ServidorAnexos"))
            DividirServidor(valor, FServidor, FPorta);
        else if (campo == QLatin1String("Caminho_Base_Dados_Anexos"))
            FDiretorioBase = valor;
    }
}

void TKXFileManagerConfiguracao::DividirServidor(const QString& valor, QString& servidor, QString& porta)
{
    const qsizetype p = valor.indexOf(QLatin1Char('/'));
    servidor = p < 0 ? QString() : valor.left(p);
    porta = p < 0 ? valor : valor.mid(p + 1);
}

QString TKXFileManagerConfiguracao::CaminhoBaseDados(const QString& diretorioBase)
{
    using namespace TKXFileManagerConfiguracao_;
    return incluirSeparador(incluirSeparador(diretorioBase) + QStringLiteral("FILESERVER")) + QStringLiteral("FILESERVER.FDB");
}

QString TKXFileManagerConfiguracao::GetSistema() { return QStringLiteral("KWIM"); }
TFDConnection* TKXFileManagerConfiguracao::GetConexaoDBX() { return nullptr; }
TFDConnection* TKXFileManagerConfiguracao::GetConexaoFD() { return DM ? &DM->Conexao : nullptr; }
QString TKXFileManagerConfiguracao::GetLoginUsuario() { return DM ? DM->getKWIM_Login() : QString(); }

int TKXFileManagerConfiguracao::GetExercicio()
{
    TFDQuery q(&TKXFileManagerConfiguracao_::conexao());
    q.setSQL(QStringLiteral("SELECT     MEXER FROM CADCLI ") + Filtro_DB(QString(), QStringLiteral("WHERE")));
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("MEXER")).AsString().trimmed().toInt();
}

qint64 TKXFileManagerConfiguracao::GetTamanhoMaximoArquivo()
{
    TFDQuery q(&TKXFileManagerConfiguracao_::conexao());
    q.setSQL(QStringLiteral("SELECT TAMANHO_ANEXO FROM CADCLI ") + Filtro_DB(QString(), QStringLiteral("WHERE")));
    q.Open();
    bool ok = false;
    const int mb = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("TAMANHO_ANEXO")).AsString().trimmed().toInt(&ok);
    return TKXFileManagerUtils::IntToMB(ok ? mb : 10);
}

QString TKXFileManagerConfiguracao::GetServidor() { return FServidor; }

int TKXFileManagerConfiguracao::GetPorta()
{
    bool ok = false;
    const int porta = FPorta.trimmed().toInt(&ok);
    return ok ? porta : 0;
}

QString TKXFileManagerConfiguracao::GetBaseDados() { return CaminhoBaseDados(FDiretorioBase); }
QString TKXFileManagerConfiguracao::GetNomeConexao() { return QString(); }
QString TKXFileManagerConfiguracao::GetParametroExtra() { return QString(); }

QString TKXFileManagerConfiguracao::GetUsuarioBanco()
{
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    return ini.ReadString(QStringLiteral("ANEXOS"), QStringLiteral("Usuario"), QStringLiteral("QVSANEXOS"));
}

QString TKXFileManagerConfiguracao::GetSenhaBanco()
{
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    return ini.ReadString(QStringLiteral("ANEXOS"), QStringLiteral("Senha"), QString());
}

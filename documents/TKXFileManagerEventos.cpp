#include "documents/TKXFileManagerEventos.h"

#include "core/FuncoesBD.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/TKWIMUtil.h"
#include "core/TTOVEXConfigSingleton.h"
#include "core/TclRep.h"
#include "documents/IKXFileManager.h"
#include "documents/IKXFileManagerJanela.h"
#include "documents/TKXFileManagerArquivo.h"
#include "documents/TKXFileManagerUtils.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDQuery.h"
#include "platform/ui/IDialogService.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace TKXFileManagerEventos_ {

const QString kOpcaoPermissao = QStringLiteral("ANEXOSKX");
const QString kPrefixoFalhaAssinatura = QStringLiteral("Falha ao assinar arquivo PDF: \r\n\r\n");

// The entity condition on the client-base column, as the rest of core writes it.
QString filtroDB(const QString& conector)
{
    return DM && DM->CadCli ? DM->CadCli->FiltraDB(QString(), conector) : QString();
}

// The extension as the suite reads it: from the last point of the name on.
QString extensao(const QString& nome)
{
    const qsizetype separador = std::max(nome.lastIndexOf(QLatin1Char('/')), nome.lastIndexOf(QLatin1Char('\\')));
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    return ponto > separador ? nome.mid(ponto) : QString();
}

QString digestoOuGUID(const QByteArray& dados)
{
    QString digesto;
    try {
        QBuffer buffer;
        buffer.setData(dados);
        if (buffer.open(QIODevice::ReadOnly))
            digesto = TKWIMUtil::MD5(buffer);
    } catch (const std::exception&) {
        digesto.clear();
    }
    return digesto.isEmpty() ? TKWIMUtil::GerarGUID(true) : digesto;
}

// The external program reads its paths with every backslash doubled.
QString caminhoPrograma(const QString& caminho)
{
    return QDir::toNativeSeparators(caminho).replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
}

void gravaPrivado(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || f.write(dados) != dados.size() || !f.flush())
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo temporário ") + QDir::toNativeSeparators(caminho)
                          + QStringLiteral(": ") + f.errorString());
}

// The temporary copies go away whatever happens while signing.
class CopiasTemporarias {
public:
    explicit CopiasTemporarias(const QStringList& arquivos) : m_arquivos(arquivos) {}
    ~CopiasTemporarias()
    {
        for (const QString& a : m_arquivos)
            QFile::remove(a);
    }
    CopiasTemporarias(const CopiasTemporarias&) = delete;
    CopiasTemporarias& operator=(const CopiasTemporarias&) = delete;

private:
    QStringList m_arquivos;
};

// The call of the external program: the debug copy of the parameters (never
// with the password) when asked for, then the program, waited for.
QString executaTOVEX(const TParametrosTOVEX& Parametros)
{
    const TTOVEXConfigSingleton& cfg = TTOVEXConfigSingleton::GetInstance();
    const QDir temporaria(cfg.PastaTemporaria());
    if (QFileInfo::exists(temporaria.filePath(QStringLiteral("debug.enabled")))) {
        TParametrosTOVEX semSenha = Parametros;
        semSenha.SenhaPFX.clear();
        const QString texto = TclRep::Texto_Parametros(semSenha);
        QFile f(temporaria.filePath(QStringLiteral("tovex-params.json")));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(texto.mid(1, texto.size() - 2).toUtf8());
    }
    return TclRep::getTOVEX(caminhoPrograma(cfg.PastaInstalacao()), Parametros, true);
}

} // namespace TKXFileManagerEventos_

TKXFileManagerEventos::TKXFileManagerEventos()
{
    if (DM) {
        FUsuarioCodigo = DM->GET_USUARIO();
        FUsuarioLogin = DM->getKWIM_Login();
    }
    FModulo = TDM::GET_MODULO();
}

TKXFileManagerEventos::~TKXFileManagerEventos() = default;

QString TKXFileManagerEventos::ModuloPermissoes(const QString& Modulo)
{
    const QString m = Modulo.toUpper();
    if (m == QLatin1String("BORDERO") || m == QLatin1String("PRINCIPAL") || m == QLatin1String("PPA"))
        return QStringLiteral("CONTAS");
    return Modulo;
}

TPermissaoUsuarioKWIM TKXFileManagerEventos::Permissoes()
{
    return Permissao_Usuario(DM->GET_USUARIO(), ModuloPermissoes(TDM::GET_MODULO()), TKXFileManagerEventos_::kOpcaoPermissao);
}

void TKXFileManagerEventos::VerificarContadorAnexos(IKXFileManager& KXFileManager, bool& Abortar, QString& MsgAbortar)
{
    const Variant v = DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT ULTIMO_ANEXO FROM CADCLI")
                                                + TKXFileManagerEventos_::filtroDB(QStringLiteral("WHERE")));
    const qint64 importados = v.isNull() ? 0 : v.toInt64();
    const qint64 banco = KXFileManager.GetUltimoArquivoSincronizacao(0);
    if (importados > banco) {
        Abortar = true;
        MsgAbortar = QStringLiteral("O número de anexos importados não está de acordo com o banco de anexos.\r\n\r\n"
                                    "Anexos importados: ")
                     + QString::number(importados) + QStringLiteral("\r\n") + QStringLiteral("Banco de anexos: ")
                     + QString::number(banco) + QStringLiteral("\r\n\r\n")
                     + QStringLiteral("Importação do anexo cancelada.");
        return;
    }
    Abortar = false;
}

void TKXFileManagerEventos::OnBeforeAddArquivo(IKXFileManager& KXFileManager, TKXFileManagerArquivo& Arquivo,
                                               bool& Abortar, QString& MsgAbortar)
{
    VerificarContadorAnexos(KXFileManager, Abortar, MsgAbortar);
    if (Abortar)
        return;
    try {
        AssinarArquivo(Arquivo);
    } catch (const Exception& e) {
        Abortar = true;
        MsgAbortar = TKXFileManagerEventos_::kPrefixoFalhaAssinatura + e.Message();
    } catch (const std::exception& e) {
        Abortar = true;
        MsgAbortar = TKXFileManagerEventos_::kPrefixoFalhaAssinatura + QString::fromUtf8(e.what());
    }
}

void TKXFileManagerEventos::CarregarCertificado()
{
    FCertificadoCarregado.clear();
    TFDQuery q(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT CODUSU, CERT_ARQUIVO FROM DG_SENHA_ASSINATURA "
                            "WHERE UPPER(CERT_ASSINAR) = 'S' AND CODUSU = :CODIGOUSUARIO")
             + TKXFileManagerEventos_::filtroDB(QStringLiteral("AND"))
             + QStringLiteral(" ORDER BY CERT_VENCIMENTO DESC NULLS LAST"));
    q.ParamByName(QStringLiteral("CODIGOUSUARIO")).setAsString(FUsuarioCodigo);
    q.Open();
    if (!q.IsEmpty())
        FCertificadoCarregado = q.FieldByName(QStringLiteral("CERT_ARQUIVO")).AsBytes();
    q.Close();
}

void TKXFileManagerEventos::AssinarArquivo(TKXFileManagerArquivo& Arquivo)
{
    // Only a PDF is signed, so nothing is asked for any other file.
    if (TKXFileManagerEventos_::extensao(Arquivo.Nome).toUpper() != QLatin1String(".PDF"))
        return;
    if (DM->RETORNA_PARAMETRO(QStringLiteral("ANEXOS"), QStringLiteral("ANEXOSASSINADG")) != QLatin1String("S"))
        return;

    if (FSenhaCertificado.trimmed().isEmpty()) {
        InputBoxRequest pedido;
        pedido.caption = QStringLiteral("Informe a senha do certificado");
        pedido.prompt = QStringLiteral("Senha:");
        pedido.masked = true;
        FSenhaCertificado = DialogService().ShowInputBox(pedido).value_or(QString());
    }
    if (FSenhaCertificado.trimmed().isEmpty())
        throw Exception(QStringLiteral("Senha do certificado não informada."));

    CarregarCertificado();
    if (FCertificadoCarregado.isEmpty())
        throw Exception(QStringLiteral("Nenhum certificado digital foi encontrado para seu usuário. Verifique se o seu "
                                       "usuário possui um certificado configurado."));

    const TTOVEXConfigSingleton& cfg = TTOVEXConfigSingleton::GetInstance();
    QDir().mkpath(cfg.PastaTemporaria());
    // A folder of this process alone: the copies hold the certificate.
    QTemporaryDir privada(QDir(cfg.PastaTemporaria()).filePath(QStringLiteral("assinatura-XXXXXX")));
    if (!privada.isValid())
        throw EInOutError(QStringLiteral("Não foi possível criar a pasta temporária em ")
                          + QDir::toNativeSeparators(cfg.PastaTemporaria()) + QStringLiteral(": ") + privada.errorString());
    QFile::setPermissions(privada.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QDir pasta(privada.path());
    const QString nomeDocumento = TKXFileManagerEventos_::digestoOuGUID(Arquivo.Conteudo);
    const QString certificado =
        pasta.filePath(TKXFileManagerEventos_::digestoOuGUID(FCertificadoCarregado) + QStringLiteral(".pfx"));
    const QString origem = pasta.filePath(nomeDocumento + QStringLiteral(".pdf"));
    const QString destino = pasta.filePath(nomeDocumento + QStringLiteral("_assinado.pdf"));
    const TKXFileManagerEventos_::CopiasTemporarias copias({origem, destino, certificado});

    TKXFileManagerEventos_::gravaPrivado(certificado, FCertificadoCarregado);
    TKXFileManagerEventos_::gravaPrivado(origem, Arquivo.Conteudo);

    TParametrosTOVEX p;
    p.ArqOrigem = TKXFileManagerEventos_::caminhoPrograma(origem);
    p.ArqDestino = TKXFileManagerEventos_::caminhoPrograma(destino);
    p.Tipo = QStringLiteral("PDF");
    p.ArqPFX = TKXFileManagerEventos_::caminhoPrograma(certificado);
    p.SenhaPFX = FSenhaCertificado;
    p.Sistema = cfg.Sistema();
    const QString resultado = TKXFileManagerEventos_::executaTOVEX(p);

    const QString semCopia = QStringLiteral("Arquivo do PDF assinado não foi criado em") + QLatin1Char(' ')
                             + QLatin1Char('"') + QDir::toNativeSeparators(pasta.path()) + QLatin1Char('"')
                             + QStringLiteral("! ")
                             + QStringLiteral("Verifique se está executando o sistema como administrador e se usuário "
                                              "tem permissão na pasta.");
    if (resultado.trimmed().toUpper() == QLatin1String("OK")) {
        // A success without the signed copy must not store an empty file.
        QFile assinado(destino);
        if (!QFileInfo(destino).isFile() || !assinado.open(QIODevice::ReadOnly))
            throw Exception(semCopia);
        const QByteArray conteudo = assinado.readAll();
        assinado.close();
        const qint64 tamanho = TKXFileManagerUtils::GetTamanhoArquivo(destino);
        Arquivo.Conteudo = conteudo;
        Arquivo.Tamanho = int(tamanho);
        return;
    }
    if (!resultado.trimmed().isEmpty())
        throw Exception(resultado);
    if (QFileInfo::exists(destino))
        throw Exception(
            QStringLiteral("PDF assinado não foi gerado. Verifique se está executando o sistema como administrador."));
    throw Exception(semCopia);
}

void TKXFileManagerEventos::OnAfterAddArquivo(IKXFileManager&, TKXFileManagerArquivo& Arquivo)
{
    if (Arquivo.Id <= 0)
        return;
    DM->Conexao.ExecSQL(QStringLiteral("UPDATE CADCLI SET ULTIMO_ANEXO = :ULTIMO_ANEXO")
                            + TKXFileManagerEventos_::filtroDB(QStringLiteral("WHERE")),
                        {Arquivo.Id});
}

void TKXFileManagerEventos::OnBeforeAddArquivos(IKXFileManager& KXFileManager, bool& Abortar, QString& MsgAbortar)
{
    VerificarContadorAnexos(KXFileManager, Abortar, MsgAbortar);
}

void TKXFileManagerEventos::OnAfterFormShow(IKXFileManager&, IKXFileManagerJanela& FormKXFileManager)
{
    FormKXFileManager.SetCarregarArquivosVisivel(Permissoes().Inclui == QLatin1String("S"));
}

void TKXFileManagerEventos::OnAfterCreateFrameArquivo(IKXFileManager&, IKXFileManagerJanela&,
                                                      IKXFileManagerFrameArquivo& FrameArquivo,
                                                      TKXFileManagerArquivo& Arquivo)
{
    const bool exclui = Permissoes().Exclui == QLatin1String("S") && Arquivo.Exclui != QLatin1String("N");
    FrameArquivo.SetExcluirVisivel(exclui, QStringLiteral("Excluir arquivo"));
}

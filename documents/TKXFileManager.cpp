#include "documents/TKXFileManager.h"

#include "documents/TKXFileManagerServices.h"
#include "documents/TProvedorArquivosDireto.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TDataSet.h"

#include <QDateTime>
#include <QFileInfo>

namespace TKXFileManager_ {

const QString kAbortado = QStringLiteral(
    "Não foi possível adicionar o(s) anexo(s), operação cancelada. Por favor entre em contato com sua representação ou "
    "suporte.");

void abortar(bool Abortar, const QString& MsgAbortar)
{
    if (Abortar)
        throw Exception(MsgAbortar.trimmed().isEmpty() ? kAbortado : MsgAbortar);
}

} // namespace TKXFileManager_

TKXFileManager::TKXFileManager(const QString& NomeTabela, const QString& NomeCampoLigacao, const QString& NomePastaRaiz,
                               const QStringList& ChavePrimaria, TKXFileManagerConexao TipoConexao,
                               bool criaCadastroSeNaoExistir)
    : FNomeTabela(NomeTabela.toUpper()), FNomeCampoLigacao(NomeCampoLigacao), FNomePastaRaiz(NomePastaRaiz),
      FChavePrimaria(ChavePrimaria), FTipoConexao(TipoConexao)
{
    CriarConfiguracao();
    CriarEventos();
    if (FTipoConexao != TKXFileManagerConexao::Direta)
        throw ENotImplemented(QStringLiteral("Acesso aos anexos em três camadas não está disponível."));
    auto provedor = std::make_shared<TProvedorArquivosDireto>(FConfiguracao);
    try {
        provedor->TestarConexaoBancoAnexos();
    } catch (const std::exception& e) {
        FConfiguracao.reset();
        FEventos.reset();
        provedor.reset();
        throw EFileNotFoundException(
            QStringLiteral("Banco de dados de anexos não foi configurado. Por favor entre em contato com sua representação "
                           "ou suporte.\r\n\r\nO seguinte erro ocorreu: \r\n")
            + QString::fromUtf8(e.what()));
    }
    FProvedorArquivos = provedor;
    FKXFileManagerServices = std::make_unique<TKXFileManagerServices>(FNomeTabela, FNomeCampoLigacao, FChavePrimaria);
    if (TFDConnection* dbx = FConfiguracao->GetConexaoDBX())
        FKXFileManagerServices->SetConexaoDBX(dbx);
    else if (TFDConnection* fd = FConfiguracao->GetConexaoFD())
        FKXFileManagerServices->SetConexaoFD(fd);
    CarregarCadastro(criaCadastroSeNaoExistir);
}

TKXFileManager::~TKXFileManager() = default;

void TKXFileManager::CriarConfiguracao()
{
    if (ClasseConfiguracao.Vazia())
        throw EArgumentNilException(QStringLiteral("Classe de configuração não foi definida."));
    if (!ClasseConfiguracao.Create)
        throw EArgumentException(QStringLiteral("Classe de configuração não pode ser inicializada."));
    FConfiguracao = std::dynamic_pointer_cast<IKXFileManagerConfiguracao>(ClasseConfiguracao.Create());
    if (!FConfiguracao)
        throw Exception(QStringLiteral("Classe de configuração não foi inicializada"));
}

void TKXFileManager::CriarEventos()
{
    if (ClasseEventos.Vazia() || !ClasseEventos.Create)
        return;
    FEventos = std::dynamic_pointer_cast<IKXFileManagerEventos>(ClasseEventos.Create());
}

qint64 TKXFileManager::CriarCadastro()
{
    const qint64 id = FProvedorArquivos->GravarCadastro(FNomeTabela, FKXFileManagerServices->GetChaveComposta(), FNomePastaRaiz);
    FKXFileManagerServices->GravarCadastroId(id);
    return id;
}

void TKXFileManager::CarregarCadastro(bool criaCadastroSeNaoExistir)
{
    FCadastroId = FKXFileManagerServices->GetCadastroId();
    if (FCadastroId == 0 && criaCadastroSeNaoExistir)
        FCadastroId = CriarCadastro();
    FPastaRaizId = FProvedorArquivos->GetPastaRaizId(FCadastroId);
    if (FPastaRaizId == 0 && criaCadastroSeNaoExistir) {
        FCadastroId = CriarCadastro();
        FPastaRaizId = FProvedorArquivos->GetPastaRaizId(FCadastroId);
    }
    if (FPastaRaizId == 0 && criaCadastroSeNaoExistir)
        throw Exception(QStringLiteral("Não foi possível localizar a pasta raiz."));
}

// ---------------------------------------------------------------- hooks

void TKXFileManager::OnBeforeAddArquivo(TKXFileManagerArquivo& Arquivo)
{
    if (!FEventos)
        return;
    bool abortar = false;
    QString msg;
    FEventos->OnBeforeAddArquivo(*this, Arquivo, abortar, msg);
    TKXFileManager_::abortar(abortar, msg);
}

void TKXFileManager::OnAfterAddArquivo(TKXFileManagerArquivo& Arquivo)
{
    if (FEventos)
        FEventos->OnAfterAddArquivo(*this, Arquivo);
}

void TKXFileManager::OnBeforeAddArquivos()
{
    if (!FEventos)
        return;
    bool abortar = false;
    QString msg;
    FEventos->OnBeforeAddArquivos(*this, abortar, msg);
    TKXFileManager_::abortar(abortar, msg);
}

void TKXFileManager::PreencherInclusao(TKXFileManagerArquivo& Arquivo)
{
    if (Arquivo.LoginInclusao.trimmed().isEmpty())
        Arquivo.LoginInclusao = FConfiguracao->GetLoginUsuario();
    if (TKXFileManagerArquivo::DataVazia(Arquivo.DataInclusao))
        Arquivo.DataInclusao = QDateTime::currentDateTime();
}

void TKXFileManager::PreencherAlteracao(TKXFileManagerArquivo& Arquivo)
{
    if (Arquivo.LoginAlteracao.trimmed().isEmpty())
        Arquivo.LoginAlteracao = FConfiguracao->GetLoginUsuario();
    Arquivo.DataAlteracao = QDateTime::currentDateTime();
}

// ---------------------------------------------------------------- operations

qint64 TKXFileManager::GetUltimoArquivoSincronizacao(int Exercicio)
{
    return FProvedorArquivos->GetUltimoArquivoSincronizacao(Exercicio == 0 ? FConfiguracao->GetExercicio() : Exercicio);
}

qint64 TKXFileManager::GetPastaRaizId(qint64 CadastroId)
{
    return FProvedorArquivos->GetPastaRaizId(CadastroId > 0 ? CadastroId : FCadastroId);
}

void TKXFileManager::GetPastas(TDataSet& DataSet, qint64 PastaPaiId) { FProvedorArquivos->GetPastas(DataSet, Raiz(PastaPaiId)); }
void TKXFileManager::GetPastas(TListaPastas* Pastas, qint64 PastaPaiId) { FProvedorArquivos->GetPastas(Pastas, Raiz(PastaPaiId)); }

qint64 TKXFileManager::GetSubPastaId(const QString& NomeSubPasta, qint64 PastaPaiId)
{
    return FProvedorArquivos->GetSubPastaId(NomeSubPasta, PastaPaiId);
}

qint64 TKXFileManager::AddPasta(const QString& NomePasta, qint64 PastaPaiId)
{
    TKXFileManagerPasta pasta;
    pasta.Descricao = NomePasta;
    return FProvedorArquivos->GravarPasta(FCadastroId, pasta, Raiz(PastaPaiId));
}

qint64 TKXFileManager::GetArquivoId(const QString& NomeArquivo, qint64 PastaId)
{
    return FProvedorArquivos->GetArquivoId(Raiz(PastaId), NomeArquivo);
}

void TKXFileManager::GetArquivo(TDataSet& DataSet, qint64 ArquivoId) { FProvedorArquivos->GetArquivo(DataSet, ArquivoId); }
void TKXFileManager::GetArquivo(TKXFileManagerArquivo* Arquivo, qint64 ArquivoId) { FProvedorArquivos->GetArquivo(Arquivo, ArquivoId); }
void TKXFileManager::GetArquivos(TDataSet& DataSet, qint64 PastaId) { FProvedorArquivos->GetArquivos(DataSet, Raiz(PastaId)); }
void TKXFileManager::GetArquivos(TListaArquivos* Arquivos, qint64 PastaId) { FProvedorArquivos->GetArquivos(Arquivos, Raiz(PastaId)); }
int TKXFileManager::GetTotalArquivos(qint64 PastaId) { return FProvedorArquivos->GetTotalArquivos(Raiz(PastaId)); }

qint64 TKXFileManager::AddArquivo(const QString& CaminhoArquivo, bool PermiteExclusao, qint64 PastaId)
{
    if (!QFileInfo(CaminhoArquivo).isFile())
        throw EArgumentException(QStringLiteral("O arquivo \"'%1'\" não pode ser encontrado.")
                                     .arg(QString(CaminhoArquivo).replace(QLatin1Char('\''), QStringLiteral("''"))));
    TKXFileManagerArquivo arquivo;
    arquivo.LoadFromFile(CaminhoArquivo);
    arquivo.Exclui = PermiteExclusao ? QStringLiteral("S") : QStringLiteral("N");
    arquivo.PastaId = Raiz(PastaId);
    PreencherInclusao(arquivo);
    OnBeforeAddArquivo(arquivo);
    FProvedorArquivos->GravarArquivo(arquivo, nullptr);
    OnAfterAddArquivo(arquivo);
    return arquivo.Id;
}

qint64 TKXFileManager::AddArquivo(TDataSet& DataSet)
{
    TKXFileManagerArquivo arquivo;
    arquivo.LoadFromDataSet(DataSet);
    PreencherInclusao(arquivo);
    OnBeforeAddArquivo(arquivo);
    FProvedorArquivos->GravarArquivo(arquivo, &DataSet);
    OnAfterAddArquivo(arquivo);
    return arquivo.Id;
}

qint64 TKXFileManager::AddArquivo(TKXFileManagerArquivo& Arquivo)
{
    PreencherInclusao(Arquivo);
    OnBeforeAddArquivo(Arquivo);
    FProvedorArquivos->GravarArquivo(Arquivo, nullptr);
    OnAfterAddArquivo(Arquivo);
    return Arquivo.Id;
}

void TKXFileManager::AtualizarArquivo(const QString& CaminhoArquivo, qint64 ArquivoId)
{
    TKXFileManagerArquivo arquivo;
    FProvedorArquivos->GetArquivo(&arquivo, ArquivoId);
    TKXFileManagerArquivo disco;
    disco.LoadFromFile(CaminhoArquivo);
    if (QFileInfo(CaminhoArquivo).isFile()) {
        arquivo.Nome = disco.Nome;
        arquivo.Tamanho = disco.Tamanho;
        arquivo.Conteudo = disco.Conteudo;
        arquivo.ContentType = disco.ContentType;
        arquivo.Descricao = disco.Descricao;
    }
    PreencherAlteracao(arquivo);
    FProvedorArquivos->AtualizarArquivo(arquivo, nullptr);
}

void TKXFileManager::AtualizarArquivo(TDataSet& DataSet)
{
    TKXFileManagerArquivo arquivo;
    arquivo.LoadFromDataSet(DataSet);
    PreencherAlteracao(arquivo);
    FProvedorArquivos->AtualizarArquivo(arquivo, &DataSet);
}

void TKXFileManager::AtualizarArquivo(TKXFileManagerArquivo& Arquivo)
{
    PreencherAlteracao(Arquivo);
    FProvedorArquivos->AtualizarArquivo(Arquivo, nullptr);
}

void TKXFileManager::ExcluirArquivo(qint64 ArquivoId) { FProvedorArquivos->ExcluirArquivo(ArquivoId); }
QString TKXFileManager::GetArquivoNome(qint64 ArquivoId) { return FProvedorArquivos->GetArquivoNome(ArquivoId); }

void TKXFileManager::AtualizarCadastroEPasta(qint64 CadastroId, const QString& novaOrigemCad, const QString& novaDescrPasta)
{
    FProvedorArquivos->AtualizarCadastroEPasta(CadastroId, novaOrigemCad, novaDescrPasta);
}

void TKXFileManager::RemoverCadastrosExcluidos(qint64 cadastroPaiId, const QString& tabelaFilhos, TDataSet& DataSetFilhos)
{
    FProvedorArquivos->RemoverCadastrosExcluidos(cadastroPaiId, tabelaFilhos, DataSetFilhos);
}

int TKXFileManager::ShowModal()
{
    if (!AbrirJanela)
        throw ENotImplemented(QStringLiteral("A janela de anexos não está disponível."));
    TKXFileManagerJanelaDados d;
    d.NomePastaRaiz = FNomePastaRaiz;
    d.PastaRaizId = FPastaRaizId;
    d.CadastroId = FCadastroId;
    d.LoginUsuario = FConfiguracao->GetLoginUsuario();
    d.ProvedorArquivos = FProvedorArquivos;
    d.OnAfterFormShow = [this](IKXFileManagerJanela& janela) {
        if (FEventos)
            FEventos->OnAfterFormShow(*this, janela);
    };
    d.OnBeforeAddArquivo = [this](TKXFileManagerArquivo& a) { OnBeforeAddArquivo(a); };
    d.OnAfterAddArquivo = [this](TKXFileManagerArquivo& a) { OnAfterAddArquivo(a); };
    d.OnBeforeAddArquivos = [this] { OnBeforeAddArquivos(); };
    d.OnAfterCreateFrameArquivo = [this](IKXFileManagerJanela& janela, IKXFileManagerFrameArquivo& frame,
                                         TKXFileManagerArquivo& a) {
        if (FEventos)
            FEventos->OnAfterCreateFrameArquivo(*this, janela, frame, a);
    };
    return AbrirJanela(std::move(d));
}

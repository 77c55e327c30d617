#include "generators/2026/TdmGERA2026.h"

#include "core/Configuracao.h"
#include "core/Funcoes.h"
#include "core/FuncoesBD.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/IFluxoKWIM.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "generators/2026/Perfil2026.h"
#include "generators/common/motor/TAuditoriaExecucao.h"
#include "generators/common/formato/TTituloLayout.h"
#include "log/TLogDB.h"
#include "log/TdmLogErros.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/ini/TIniFile.h"
#include "platform/os/Relogio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <utility>

namespace TdmGERA2026_ {

const char* const kMeses[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};

} // namespace TdmGERA2026_

TdmGERA2026::TdmGERA2026() : TdmGERA2026(Perfil2026()) {}

TdmGERA2026::TdmGERA2026(const TPerfilAno& perfil) : TModuloGerador(perfil)
{
    registra_aux(aux10, QStringLiteral("cds10"));
    Limpar_Ao_Fechar(cds10);
}

TdmGERA2026::~TdmGERA2026() = default;

std::vector<TClientDataSet*> TdmGERA2026::Datasets_Filtraveis()
{
    std::vector<TClientDataSet*> r = TModuloGerador::Datasets_Filtraveis();
    r.push_back(&cds10);
    return r;
}

QString TdmGERA2026::PegaTipoOrgao(int tipo)
{
    return TModuloGerador::PegaTipoOrgao(tipo, Perfil2026().tipoOrgao);
}

bool TdmGERA2026::confirmar(int Entidade, bool AControleNovo, int AForcarTipoCadastro,
                            const QString& ACaminhoArquivoOriginal, const QString& AAmbiente)
{
    listaItensRemessa = std::make_unique<QStringList>();
    listaFornRemessa = std::make_unique<QStringList>();
    // The works package's measurement documents: the attachment store when
    // the client uses it and the user may open it, else the document-flow
    // file server when its facade logged in.
    FKXFileManager.reset();
    FUsaAnexos = uaNaoUsa;
    if (DM) {
        FPermissaoUsuario = Permissao_Usuario(DM->GET_USUARIO(), TDM::GET_MODULO(), QStringLiteral("ANEXOSKX"));
        const std::shared_ptr<IFluxoKWIM> fluxo = DM->FluxoKWIM();
        if (Usa_FileServer() && FPermissaoUsuario.AcessaCadastro == QLatin1String("S"))
            FUsaAnexos = uaFileManager;
        else if (fluxo && fluxo->HabilitaServidorArquivos())
            FUsaAnexos = uaPelunaro;
    }
    const bool escreveu = Executar_Confirmar({Entidade, AControleNovo, AAmbiente, ACaminhoArquivoOriginal,
                                              AForcarTipoCadastro});
    listaItensRemessa.reset();
    listaFornRemessa.reset();
    return escreveu;
}

QString TdmGERA2026::Validar_CO_Fonte(const QString& fonte, const QString& co)
{
    return TModuloGerador::Validar_CO_Fonte(fonte, co, Perfil2026().coFonte);
}

QString TdmGERA2026::SQL_Fonte_Convenio(const QString& alias)
{
    return SQL_Fonte_Listada(alias, Perfil2026().fontesConvenio);
}

bool TdmGERA2026::Obrigatorio_Fonte_Convenio(const QString& fonte, QString& mensagem)
{
    return Fonte_Obrigatoria(fonte, Perfil2026().fontesConvenio, mensagem);
}

QString TdmGERA2026::SQL_Fonte_OperacaoCredito(const QString& alias)
{
    return SQL_Fonte_Listada(alias, Perfil2026().fontesOperacaoCredito);
}

bool TdmGERA2026::Obrigatorio_Fonte_OperacaoCredito(const QString& fonte, QString& mensagem)
{
    return Fonte_Obrigatoria(fonte, Perfil2026().fontesOperacaoCredito, mensagem);
}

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
#include "generators/common/motor/TTituloLayout.h"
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

TdmGERA2026::TEscritor TdmGERA2026::Escritor(int tipo, const QString& codigo)
{
    struct Escritor {
        int tipo;
        const char* codigo;
        TEscritor gera;
    };
    static const Escritor tabela[] = {
        {tAM, "IDE", &TdmGERA2026::GeraAM_IDE},
        {tAM, "ORGAO", &TdmGERA2026::GeraAM_ORGAO},
        {tAM, "CONSOR", &TdmGERA2026::GeraAM_CONSOR},
        {tAM, "PAREC", &TdmGERA2026::GeraAM_PAREC},
        {tAM, "CONTRATOS", &TdmGERA2026::GeraAM_CONTRATOS},
        {tAM, "EMP", &TdmGERA2026::GeraAM_EMP},
        {tAM, "ANL", &TdmGERA2026::GeraAM_ANL},
        {tAM, "REC", &TdmGERA2026::GeraAM_REC},
        {tAM, "ARC", &TdmGERA2026::GeraAM_ARC},
        {tAM, "LAO", &TdmGERA2026::GeraAM_LAO},
        {tAM, "AOC", &TdmGERA2026::GeraAM_AOC},
        {tAM, "CONCIBANC", &TdmGERA2026::GeraAM_CONCIBANC},
        {tAM, "CAIXA", &TdmGERA2026::GeraAM_CAIXA},
        {tAM, "CUTE", &TdmGERA2026::GeraAM_CUTE},
        {tAM, "CTB", &TdmGERA2026::GeraAM_CTB},
        {tAM, "CONV", &TdmGERA2026::GeraAM_CONV},
        {tAM, "RSP", &TdmGERA2026::GeraAM_RSP},
        {tAM, "IDERP", &TdmGERA2026::GeraAM_IDERP},
        {tAM, "LQD", &TdmGERA2026::GeraAM_LQD},
        {tAM, "ALQ", &TdmGERA2026::GeraAM_ALQ},
        {tAM, "OBELAC", &TdmGERA2026::GeraAM_OBELAC},
        {tAM, "AOB", &TdmGERA2026::GeraAM_AOB},
        {tAM, "OPS", &TdmGERA2026::GeraAM_OPS},
        {tAM, "AOP", &TdmGERA2026::GeraAM_AOP},
        {tAM, "PROC", &TdmGERA2026::GeraAM_PROC},
        {tAM, "PARPPS", &TdmGERA2026::GeraAM_PARPPS},
        {tAM, "DCLRF", &TdmGERA2026::GeraAM_DCLRF},
        {tAM, "CRONEM", &TdmGERA2026::GeraAM_CRONEM},
        {tAM, "METAREAL", &TdmGERA2026::GeraAM_METAREAL},
        {tAM, "CONGE", &TdmGERA2026::GeraAM_CONGE},
        {tAM, "TCE", &TdmGERA2026::GeraAM_TCE},
        {tAM, "DIPR", &TdmGERA2026::GeraAM_DIPR},
        {tAM, "CONSID", &TdmGERA2026::GeraAM_CONSID},
        {tAM, "EXT", &TdmGERA2026::GeraAM_EXT},
        {tAM, "AEX", &TdmGERA2026::GeraAM_AEX},
        {tAM, "NTF", &TdmGERA2026::GeraAM_NTF},
        {tAM, "CVC", &TdmGERA2026::GeraAM_CVC},
        {tIP, "UOC", &TdmGERA2026::GeraIP_UOC},
        {tIP, "PRO", &TdmGERA2026::GeraIP_PRO},
        {tIP, "AMP", &TdmGERA2026::GeraIP_AMP},
        {tAIP, "INCPRO", &TdmGERA2026::GeraAIP_INCPRO},
        {tAIP, "INCAMP", &TdmGERA2026::GeraAIP_INCAMP},
        {tAIP, "IUOC", &TdmGERA2026::GeraAIP_IUOC},
        {tAIP, "INCUTE", &TdmGERA2026::GeraAIP_INCUTE},
        {tIP, "DSP", &TdmGERA2026::GeraIP_DSP},
        {tIP, "REC", &TdmGERA2026::GeraIP_REC},
        {tIP, "IDE", &TdmGERA2026::GeraIP_IDE},
        {tAIP, "IDE", &TdmGERA2026::GeraAIP_IDE},
        {tBALANCETE, "IDE", &TdmGERA2026::GeraBALANCETE_IDE},
        {tDCASP, "IDE", &TdmGERA2026::GeraDCASP_IDE},
        {tEDITAL, "IDE", &TdmGERA2026::GeraEDITAL_IDE},
        {tEDITAL, "REGLIC", &TdmGERA2026::GeraEDITAL_REGLIC},
        {tEDITAL, "PARTLIC", &TdmGERA2026::GeraEDITAL_PARTLIC},
        {tEDITAL, "ABERLIC", &TdmGERA2026::GeraEDITAL_ABERLIC},
        {tEDITAL, "RESPLIC", &TdmGERA2026::GeraEDITAL_RESPLIC},
        {tOBRA, "IDE", &TdmGERA2026::GeraOBRA_IDE},
        {tOBRA, "LICOBRAS", &TdmGERA2026::GeraOBRA_LICOBRAS},
        {tOBRA, "EXEOBRAS", &TdmGERA2026::GeraOBRA_EXEOBRAS},
        {tBASICO, "IDE", &TdmGERA2026::GeraBASICO_IDE},
        {tBASICO, "ITEM", &TdmGERA2026::GeraBASICO_ITEM},
        {tIP, "MTFIS", &TdmGERA2026::GeraIP_MTFIS},
        {tIP, "RFIS", &TdmGERA2026::GeraIP_RFIS},
        {tIP, "MTBIARREC", &TdmGERA2026::GeraIP_MTBIARREC},
        {tIP, "ORGAO", &TdmGERA2026::GeraIP_ORGAO},
        {tIP, "LPP", &TdmGERA2026::GeraIP_LPP},
        {tIP, "LOA", &TdmGERA2026::GeraIP_LOA},
        {tIP, "LDO", &TdmGERA2026::GeraIP_LDO},
        {tIP, "CONSID", &TdmGERA2026::GeraIP_CONSID},
        {tAIP, "CONSID", &TdmGERA2026::GeraAIP_CONSID},
        {tBALANCETE, "CONSID", &TdmGERA2026::GeraBALANCETE_CONSID},
        {tBALANCETE, "FUNDOS", &TdmGERA2026::GeraBALANCETE_FUNDOS},
        {tBALANCETE, "BALANCETE", &TdmGERA2026::GeraBALANCETE_BALANCETE},
        {tDCASP, "RPSD", &TdmGERA2026::GeraDCASP_RPSD},
        {tEDITAL, "CONSID", &TdmGERA2026::GeraEDITAL_CONSID},
        {tEDITAL, "JULGLIC", &TdmGERA2026::GeraEDITAL_JULGLIC},
        {tEDITAL, "HABLIC", &TdmGERA2026::GeraEDITAL_HABLIC},
        {tEDITAL, "PARELIC", &TdmGERA2026::GeraEDITAL_PARELIC},
        {tEDITAL, "HOMOLIC", &TdmGERA2026::GeraEDITAL_HOMOLIC},
        {tEDITAL, "DISPENSA", &TdmGERA2026::GeraEDITAL_DISPENSA},
        {tEDITAL, "EVIC", &TdmGERA2026::GeraEDITAL_EVIC},
        {tEDITAL, "REGADESAO", &TdmGERA2026::GeraEDITAL_REGADESAO},
        {tDCASP, "BO", &TdmGERA2026::GeraDCASP_BO},
        {tDCASP, "BF", &TdmGERA2026::GeraDCASP_BF},
        {tDCASP, "BP", &TdmGERA2026::GeraDCASP_BP},
        {tDCASP, "DVP", &TdmGERA2026::GeraDCASP_DVP},
        {tDCASP, "DFC", &TdmGERA2026::GeraDCASP_DFC},
        {tOBRA, "CADOBRAS", &TdmGERA2026::GeraOBRA_CADOBRAS},
    };
    for (const Escritor& e : tabela)
        if (e.tipo == tipo && codigo == QLatin1String(e.codigo))
            return e.gera;
    return nullptr;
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
                                              AForcarTipoCadastro},
                                             [this](int tipo, const QString& codigo) -> TEscritorTipo {
                                                 if (const TEscritor gera = Escritor(tipo, codigo))
                                                     return [this, gera] { (this->*gera)(); };
                                                 return {};
                                             });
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

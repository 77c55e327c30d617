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
#include "generators/common/TAuditoriaExecucao.h"
#include "generators/common/TTituloLayout.h"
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

TdmGERA2026::TdmGERA2026() : TModuloGerador(Perfil2026())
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

void TdmGERA2026::iniciaForm()
{
    VbGerarEmAmbienteTeste = false;
    Delimitador = QStringLiteral(";");
    if (!DM)
        return;
    DM->Delimitador = QStringLiteral(";");
    DM->CdsCliente.Close();
    DM->CdsCliente.Open();
    AnoAtu = DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString();
}

QString TdmGERA2026::getSequencia_Cad_Basico()
{
    QString r;
    try {
        sqlBusca.Close();
        sqlBusca.setSQL(QStringLiteral("SELECT COALESCE(max(sequencia),1) AS maximo FROM GAVRO_CADBASREMESSA "));
        sqlBusca.Open();
        r = sqlBusca.FieldByName(QStringLiteral("maximo")).AsString();
        sqlBusca.Close();
    } catch (const std::exception&) {
        Mostra_Mensagem(QStringLiteral("Atualizar as Definições de Tabela (TABDEF)"), mtInformation, {mbOK});
        r.clear();
    }
    return r;
}

bool TdmGERA2026::para(const QString& mensagem, const QString& foco)
{
    Mostra_Mensagem(mensagem, mtWarning, {mbOK});
    ComponenteFocus = foco;
    return false;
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
    // Preparation.
    const TMedicao medicao(medidor, IMedidorFases::TFase::Preparacao);
    LimparMsgs();
    listaItensRemessa = std::make_unique<QStringList>();
    listaFornRemessa = std::make_unique<QStringList>();
    CodEntidade = Entidade;
    FUsarControleNovoEdital = AControleNovo;
    FAmbienteEdital = AAmbiente;
    FForcarTipoCadastroEdital = AForcarTipoCadastro;
    FRetificouABERLIC = false;
    FConteudoRemessaOriginal.reset();
    if (!ACaminhoArquivoOriginal.isEmpty() && QFileInfo::exists(ACaminhoArquivoOriginal)) {
        QFile f(ACaminhoArquivoOriginal);
        if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            FConteudoRemessaOriginal = std::make_unique<QStringList>();
            QTextStream in(&f);
            // The court's files are ISO-8859-1, as this module writes them.
            in.setEncoding(QStringConverter::Latin1);
            while (!in.atEnd())
                *FConteudoRemessaOriginal << in.readLine();
        }
    }
    FProcLicAnuladoLista = std::make_unique<QStringList>();
    const TAuditoriaExecucao auditoria(perfil().auditoriaDesligada);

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

    FazLRF = true;
    Iniciar_Arquivos_Execucao();
    PathDOCS.clear();
    ArqZipDOCS.clear();
    Reiniciar_Contadores();
    Preparar_Base();
    // The printing module shows no rows of an earlier run.
    if (dmLogErros) {
        TClientDataSet& impressao = dmLogErros->CdsLogErros;
        impressao.Close();
        impressao.CreateDataSet();
        if (!impressao.Active())
            impressao.Open();
        impressao.EmptyDataSet();
    }
    Recriar_Nomes_Arquivos();

    // Validation.
    QVariant v;
    Tela_Combo(QStringLiteral("PEGA_INDEX"), tela.comboTIPO, v);
    const int tipo = v.toString().isEmpty() ? -1 : v.toInt();
    if (tipo < 0)
        return para(QStringLiteral("Selecione pelo menos um Tipo de Geração."), QStringLiteral("ComboTipo"));
    Tela_Combo(QStringLiteral("PEGA_INDEX"), tela.comboMUN, v);
    if (v.toString().isEmpty() || v.toInt() < 0)
        return para(QStringLiteral("Escolha o Município!"), QStringLiteral("ComboMUN"));
    Tela_Combo(QStringLiteral("PEGA_TEXTO"), tela.comboMUN, v);
    const QString municipio = QStringLiteral("0") + v.toString().left(4);
    codMunicipio = tipoOrgao == QLatin1String("51") ? QStringLiteral("99999") : municipio;
    if (tipo == tEDITAL && nroSeqRemessaMes.trimmed().isEmpty())
        return para(QStringLiteral("Informe o número sequencial da remessa no mês de referência!"),
                    QStringLiteral("edtSequencia"));
    auto* pasta = dynamic_cast<IEditTela*>(tela.edPasta);
    const QString textoPasta = pasta ? pasta->texto() : QString();
    if (textoPasta.trimmed().isEmpty())
        return para(QStringLiteral("Escolha o local onde será gravados os arquivos!"), QStringLiteral("Edpasta"));
    if (!QDir(textoPasta).exists())
        return para(QStringLiteral("Local onde o Arquivo será gerado Inexistente!"), QStringLiteral("Edpasta"));

    sqlBusca.Close();
    sqlBusca.setSQL(QStringLiteral("SELECT CGC, TIPO FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
    sqlBusca.ParamByName(QStringLiteral("EMPRESA")).setValue(Variant(qint64(CodEntidade)));
    sqlBusca.Open();
    CgcENT = Somente_Numeros(sqlBusca.FieldByName(QStringLiteral("CGC")).AsString());
    FazPrefeitura = sqlBusca.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("1");
    sqlBusca.Close();

    Tela_Combo(QStringLiteral("PEGA_TEXTO"), tela.comboMES, v);
    const QString textoMes = v.toString();
    const TValidacoesAno& validacoes = perfil().validacoes;
    if (validacoes.mesTexto.count(tipo) && textoMes.trimmed().isEmpty())
        return para(QStringLiteral("Escolha o Mês de Referência!"), QStringLiteral("ComboMes"));
    if (validacoes.habitantes.count(tipo)) {
        const int habitantes = DM ? DM->CdsCliente.FieldByName(QStringLiteral("HABITANTES")).AsInteger() : 0;
        if (habitantes < 1)
            return para(QStringLiteral("Informe o nº de Habitantes do Município em Configurações / Entidades"),
                        QString());
        Tela_Combo(QStringLiteral("PEGA_INDEX"), tela.comboLRF, v);
        const int lrf = v.toString().isEmpty() ? -1 : v.toInt();
        if (habitantes < 50000) {
            if (lrf < 0)
                return para(QStringLiteral("Selecione o Relatório LRF"), QStringLiteral("ComboLRF"));
            OpcaoSemestral = lrf == 0 ? 1 : 2;
        } else {
            FazLRF = false;
            OpcaoSemestral = 2;
        }
    }
    // A run without a file would end as a success with nothing in it.
    if (!Algum_Arquivo_Marcado())
        return para(QStringLiteral("Selecione pelo menos um arquivo a ser gerado."), QStringLiteral("CheckTXT"));

    // Reference period.
    Definir_Mes(tipo, textoMes);
    AnoAtu = DM ? DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString() : AnoAtu;
    DataINI = QStringLiteral("01.") + mesAtu + QLatin1Char('.') + AnoAtu;
    DataFIM = Zeros_Esquerda(Ultimo_Dia_Mes(DataINI), 2) + QLatin1Char('.') + mesAtu + QLatin1Char('.') + AnoAtu;

    // Pre-checks that refuse the run.
    if (validacoes.boletimCaixa.count(tipo)) {
        QString ini = DataINI, fim = DataFIM;
        if (Verificar_Boletim_Caixa(ini.replace(QLatin1Char('.'), QLatin1Char('/')),
                                    fim.replace(QLatin1Char('.'), QLatin1Char('/')), QString::number(CodEntidade)))
            return para(QStringLiteral("Foram encontradas inconsistências no mês ") + textoMes + QStringLiteral("! ")
                            + QLatin1Char('\r')
                            + QStringLiteral("Verifique no módulo CONTAS >> Relatórios >> Boletim Caixa >> Analisar "
                                             "Inconsistências"),
                        QString());
    }
    if (validacoes.lancamentosDiario.count(tipo) && !Apenas_Log) {
        sqlBusca.Close();
        sqlBusca.setSQL(QStringLiteral("SELECT TRAVA FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
        sqlBusca.ParamByName(QStringLiteral("EMPRESA")).setValue(Variant(qint64(CodEntidade)));
        sqlBusca.Open();
        if (!sqlBusca.Eof()) {
            const QDate trava = sqlBusca.FieldByName(QStringLiteral("TRAVA")).AsDate();
            const QString mesTrava = trava.isValid() ? trava.toString(QStringLiteral("MM")) : QString();
            const bool aceito = mesAtu == QLatin1String("13") && mesTrava == QLatin1String("12");
            if (mesAtu > mesTrava && !aceito) {
                sqlBusca.Close();
                return para(QStringLiteral("Não foram feitos os lançamentos do Diário referentes ao mês ") + textoMes
                                + QStringLiteral("!") + QStringLiteral(" Efetuar o lançamento no módulo Diário / Razão!"),
                            QString());
            }
        }
        sqlBusca.Close();
    }

    // The type's folders, ready before anything of the run is touched.
    const TPacoteTipo& pacote = perfil().tipo(tipo)->pacote;
    for (const QString& pasta : {pacote.pasta, pacote.pastaDocumentos})
        if (!pasta.isEmpty())
            if (const QString erro = Preparar_Pasta(Pasta_Saida(pasta)); !erro.isEmpty())
                return para(erro, QStringLiteral("Edpasta"));

    // Start of the run.
    Tela_Label(QStringLiteral("TEXTO"), tela.lblArqAtual, QStringLiteral("Iniciando Processo..."));
    Tela_Label(QStringLiteral("TEXTO"), tela.lblRegAtual, QStringLiteral("Iniciando Processo..."));
    Fechar = false;
    Tela_Botao(QStringLiteral("ATIVAR"), tela.btnConfirma, false);
    PathCSV = Pasta_Saida(QString());
    if (CheckBox_Marcado(tela.chkRemoverArq))
        Recriar_Nomes_Arquivos();
    Iniciar_Log_Execucao();
    NomeENT = DM ? DM->CdsCliente.FieldByName(QStringLiteral("CLNT1")).AsString() : QString();
    CodMunENT = municipio;
    DataATU = Somente_Numeros(Relogio::hoje().toString(QStringLiteral("dd/MM/yyyy")));
    Tela_Botao(QStringLiteral("TEXTO"), tela.btnFechar, QStringLiteral("Cancelar"));
    Limpar_Lista();
    int marcados = 0;
    Tela_CheckList(QStringLiteral("CONTAGEM"), tela.checkTXT, v);
    for (int i = 0; i < v.toInt(); ++i)
        marcados += Item_Marcado(tela.checkTXT, i) ? 1 : 0;
    Atualizar_Progresso(tela.progTotal, 0, 0, false);
    Atualizar_Progresso(tela.progParcial, 0, 0, false);
    Atualizar_Progresso(tela.progTotal, -99, marcados, false);

    if (!Preparar_Tipo(tipo))
        return true;
    Escrever_Arquivos(tipo);
    listaItensRemessa.reset();
    listaFornRemessa.reset();
    return true;
}

bool TdmGERA2026::Preparar_Tipo(int tipo)
{
    // A consortium's procurement packages carry its court code with three digits.
    QString orgao = CodigoSicom;
    if (tipo == tEDITAL && tipoOrgao == QLatin1String("51")) {
        bool numero = false;
        const int codigo = CodigoSicom.trimmed().toInt(&numero);
        if (!numero)
            throw Exception(QStringLiteral("Código do órgão no TCE não é um número: ") + CodigoSicom);
        orgao = QStringLiteral("%1").arg(codigo, 3, 10, QLatin1Char('0'));
    }
    // The folders were made before the run started.
    Definir_Pacote(tipo, {{QStringLiteral("municipio"), CodMunENT},
                          {QStringLiteral("codMunicipio"), codMunicipio},
                          {QStringLiteral("orgao"), orgao},
                          {QStringLiteral("mes"), mesAtu},
                          {QStringLiteral("ano"), AnoAtu},
                          {QStringLiteral("tipoDCASP"), tipoDCASP}});
    if (perfil().validacoes.vinculoGrupo.count(tipo))
        Verificar_Vinculo_Grupo_Antes_Dos_Arquivos();
    switch (tipo) {
    case tEDITAL:
        // The older control's opening rows of this entity and client base only.
        Executar_SQL(QStringLiteral("DELETE FROM GAVRO_CONTROLE_EDITAL WHERE ARQUIVO = 'ABERLIC' AND EMPRESA = :EMPRESA")
                         + SQL_Da_Base(QStringLiteral("GAVRO_CONTROLE_EDITAL")),
                     {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}});
        break;
    case tBASICO: {
        Abrir_Consulta(QStringLiteral("SELECT COUNT(*) AS QTD FROM GAVRO_CADBASREMESSA WHERE SEQUENCIA = :SEQUENCIA"),
                       CdsAux, {{QStringLiteral("SEQUENCIA"), Variant(nroSeqRemessaCadBas.trimmed())}});
        const bool existe = CdsAux.FieldByName(QStringLiteral("QTD")).AsInteger() > 0;
        CdsAux.Close();
        if (!existe) {
            Gravar_Log({QStringLiteral("Erro no Cadastro Básico!"),
                        QStringLiteral("Sequência ") + nroSeqRemessaCadBas + QStringLiteral(" não existe para envio!"),
                        QStringLiteral("Verifique em Configurações/Fornecedores/Cad. Basico ou Compras/Licitação/Itens "
                                       "da Licit./Cad. Basico"),
                        false});
            return false;
        }
        break;
    }
    default:
        break;
    }
    return true;
}

void TdmGERA2026::Escrever_Arquivos(int tipo)
{
    const TMedicao medicao(medidor, IMedidorFases::TFase::Formatacao);
    TLeituraConsistente leitura(DM->Conexao);
    m_leitura = &leitura;
    struct Solta {
        TLeituraConsistente*& l;
        ~Solta() { l = nullptr; }
    } solta{m_leitura};
    Escrever_Tipo(tipo, [this, tipo](const QString& codigo) -> TEscritorTipo {
        if (const TEscritor gera = Escritor(tipo, codigo))
            return [this, gera] { (this->*gera)(); };
        return {};
    });
}

void TdmGERA2026::Preparar_Base()
{
    TPreparacaoInteira inteira;
    Preparar_Base_Certidoes();
    Preparar_Base_Entidade();
    inteira.Gravar();
    CdsAux.Close();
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

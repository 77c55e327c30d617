// The run every year's confirmar makes, and the data module's answers to the
// window's own controls (the LRF combo, the test-environment box, the
// procurement submission typed in, the basic registration's sequence).
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "generators/common/motor/TAuditoriaExecucao.h"
#include "generators/common/motor/TLeituraConsistente.h"
#include "log/TdmLogErros.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/ini/TIniFile.h"
#include "platform/os/Relogio.h"

#include <QDir>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <utility>

// Carries a run from the window's choices to the written files, and answers the window's queries
// outside a run. Executar_Confirmar drives it: it takes the arguments into fields, clears what an
// earlier run left, validates, fixes the period, reserves the generation, then writes under one
// reading object. The steps talk through the module's fields (CodEntidade, CodigoSicom, mesAtu,
// AnoAtu, CdsAux), so their order matters: a later step reads what an earlier one left there. What
// differs between years comes from perfil(), whose sets of types say which checks apply. Refusals
// pass through Parar, while trouble found after writing has begun goes to the log.
bool TModuloGerador::Modo_Desenvolvedor_Configurado()
{
    // Read from the file at each call, and a missing key counts as off.
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    return ini.ReadBool(QStringLiteral("GERADOR"), QStringLiteral("ModoDesenvolvedor"), false);
}

// Returns false so that a check can refuse in one statement, as in "return Parar(...)". An empty
// foco also matters: it wipes the control remembered from an earlier refusal.
bool TModuloGerador::Parar(const QString& mensagem, const QString& foco)
{
    Mostra_Mensagem(mensagem, mtWarning, {mbOK});
    ComponenteFocus = foco;
    return false;
}

// A false return means the run was refused and Parar has already told the user why, so the caller
// needs no message of its own. True means the run went through its steps, not that every file came
// out: what went wrong while writing is in the log.
bool TModuloGerador::Executar_Confirmar(const TArgumentosExecucao& a, const TEscreveLinha& escreve)
{
    const TMedicao medicao(medidor, IMedidorFases::TFase::Preparacao);
    // Comes before the validation, which reads CodEntidade to look up the entity.
    Iniciar_Confirmar(a);
    const TAuditoriaExecucao auditoria(perfil().auditoriaDesligada);
    Reiniciar_Execucao();

    int tipo = -1;
    QString municipio, textoMes;
    if (!Validar_Execucao(tipo, municipio, textoMes))
        return false;
    // The checks below compare mesAtu and pass DataINI and DataFIM on, so the period has to be
    // fixed first.
    Definir_Periodo(tipo, textoMes);
    if (!Verificar_Antes_Da_Escrita(tipo, textoMes))
        return false;
    // The type's folders, ready before anything of the run is touched: a
    // folder that cannot be made refuses the run with no lock moved.
    if (!Preparar_Pastas_Tipo(tipo))
        return false;
    // One run of the period at a time among the workstations, held until
    // its files are named or discarded; a run refused here touches nothing.
    if (const QString ocupada = Reservar_Geracao(tipo); !ocupada.isEmpty())
        return Parar(ocupada, QString());
    // From here to the dismiss below, an early return or an exception gives the reservation back.
    // It is armed only after Reservar_Geracao succeeded, so a refused run does not release what it
    // never got.
    auto liberaSeParar = qScopeGuard([this] { Liberar_Geracao(); });
    // A share without locks keeps no workstation apart: the run goes on,
    // the user told so.
    if (const QString aviso = Aviso_Geracao_Sem_Trava(); !aviso.isEmpty())
        Mostra_Mensagem(aviso, mtWarning, {mbOK});
    // Before any writer, whatever the writers find.
    if (!ModoDesenvolvedor)
        Travar_Compras(tipo);
    // Opens the log, so it has to precede Preparar_Tipo, which may write rows to it.
    Iniciar_Escrita(municipio);
    if (Preparar_Tipo(tipo)) {
        // The year's own preparations run after the package is defined and before the first
        // writer, in the order the profile lists them.
        for (const TEscreveArquivo& preparacao : perfil().tipo(tipo)->preparacoes)
            preparacao(*this);
        Escrever_Consistente(tipo, escreve);
    }
    // The reservation outlives this call once the writing is over. A run that Preparar_Tipo turned
    // down arrives here too, with its reason in the log.
    liberaSeParar.dismiss();
    return true;
}

void TModuloGerador::Iniciar_Confirmar(const TArgumentosExecucao& a)
{
    LimparMsgs();
    CodEntidade = a.entidade;
    FUsarControleNovoEdital = a.controleNovo;
    FAmbienteEdital = a.ambiente;
    FForcarTipoCadastroEdital = a.forcarTipoCadastro;
    FRetificouABERLIC = false;
    // Stays null when no path was given, the file is missing or it cannot be opened. A file that
    // opens but is empty gives an empty list instead, so the two cases can be told apart.
    FConteudoRemessaOriginal.reset();
    if (!a.caminhoOriginal.isEmpty() && QFileInfo::exists(a.caminhoOriginal)) {
        QFile f(a.caminhoOriginal);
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
}

void TModuloGerador::Reiniciar_Execucao()
{
    // Starts as true in each run because Validar_Execucao may switch it off. Without this, a run
    // for a large municipality would leave it off for the next one.
    FazLRF = true;
    Esquecer_Rateio_Pagamento();
    Iniciar_Arquivos_Execucao();
    PathDOCS.clear();
    ArqZipDOCS.clear();
    Reiniciar_Contadores();
    Esquecer_Bases_Avisadas();
    // The run's log starts once its choices are valid: what the preparation
    // could not write is logged then.
    m_avisosPreparacao.clear();
    {
        // The previous value comes back when this block ends, even if Preparar_Base throws, so the
        // flag cannot stay on for the rest of the run.
        const QScopedValueRollback<bool> preparando(m_preparando, true);
        Preparar_Base();
    }
    // The printing module shows no rows of an earlier run.
    if (dmLogErros) {
        TClientDataSet& impressao = dmLogErros->CdsLogErros;
        impressao.Close();
        impressao.CreateDataSet();
        // EmptyDataSet works on an open set, hence the Open when CreateDataSet has left it closed.
        if (!impressao.Active())
            impressao.Open();
        impressao.EmptyDataSet();
    }
    Recriar_Nomes_Arquivos();
}

// Types outside sequenciaRemessa pass without a look at the number, since they send none.
bool TModuloGerador::Verificar_Sequencia_Remessa(int tipo)
{
    // A value of the choices file comes past the window's digits-only edit:
    // submission 0 would take the month's publications from the real first one.
    if (perfil().validacoes.sequenciaRemessa.count(tipo) && Numero_Remessa() < 1)
        return Parar(QStringLiteral("Informe o número sequencial da remessa no mês de referência!"),
                     QStringLiteral("edtSequencia"));
    return true;
}

// Leaves the normalised code in CodigoSicom itself, so the package name and the identification
// lines built later all use the value checked here.
bool TModuloGerador::Verificar_Codigo_Sicom()
{
    // An entity the window's lookup did not read has no code: taken as a
    // blank one, the "00" its identification files write and report.
    CodigoSicom = Codigo_Sicom(CodigoSicom);
    // The court names packages with digits only: any other character breaks
    // the package's name (a "/" is a folder) or its zip step.
    if (Somente_Numeros(CodigoSicom) != CodigoSicom)
        return Parar(QStringLiteral("O Código do Órgão informado no Portal SICOM da entidade %1 (\"%2\") deve "
                                    "conter apenas números.\rCorrija em Configurações > Entidades (tela "
                                    "Configurações da Entidade).")
                         .arg(QString::number(CodEntidade), CodigoSicom),
                     QStringLiteral("EdEmpresa"));
    return true;
}

bool TModuloGerador::Verificar_Textos_Digitados()
{
    // Each row pairs a text with the words that open its message and the control to focus. A
    // further typed text needs just one more row. The texts are held by reference, so the table
    // reads the current field values.
    const struct {
        const QString& texto;
        const char* nome;
        const char* controle;
    } textos[] = {
        {linkEdital, "O link de publicação dos documentos da licitação", "edtLinkEdital"},
    };
    for (const auto& t : textos)
        if (const TCaractereFora c = Caractere_Fora(t.texto); c.indice >= 0)
            return Parar(QStringLiteral("%1 tem o caractere %2, que os arquivos do Tribunal não aceitam. Corrija-o "
                                        "antes de gerar os arquivos.")
                             .arg(QString::fromUtf8(t.nome), Descricao_Caractere(t.texto, c)),
                         QString::fromLatin1(t.controle));
    return true;
}

// Fills the three output arguments and also sets the fields later steps rely on, among them
// codMunicipio, CgcENT, FazPrefeitura and OpcaoSemestral. The type is settled first because the
// rules further down are looked up by it. After a false return the outputs may be only partly
// filled and should not be used.
bool TModuloGerador::Validar_Execucao(int& tipo, QString& municipio, QString& textoMes)
{
    QVariant v;
    Tela_Combo(QStringLiteral("PEGA_INDEX"), tela.comboTIPO, v);
    // An empty answer has to become -1 explicitly: toInt() alone would give 0, the index of the
    // combo's first item.
    tipo = v.toString().isEmpty() ? -1 : v.toInt();
    if (!perfil().tipo(tipo))
        return Parar(QStringLiteral("Selecione pelo menos um Tipo de Geração."), QStringLiteral("ComboTipo"));
    Tela_Combo(QStringLiteral("PEGA_INDEX"), tela.comboMUN, v);
    if (v.toString().isEmpty() || v.toInt() < 0)
        return Parar(QStringLiteral("Escolha o Município!"), QStringLiteral("ComboMUN"));
    Tela_Combo(QStringLiteral("PEGA_TEXTO"), tela.comboMUN, v);
    // The court's code before " - ", five digits: the one code of three
    // digits is padded too rather than sent with a blank.
    municipio = v.toString().section(QStringLiteral(" - "), 0, 0).trimmed().rightJustified(5, QLatin1Char('0'));
    // Only codMunicipio changes for a body of type 51. The municipality's own code stays in
    // municipio, which Iniciar_Escrita stores in CodMunENT for the lines.
    codMunicipio = tipoOrgao == QLatin1String("51") ? QStringLiteral("99999") : municipio;
    const TValidacoesAno& validacoes = perfil().validacoes;
    if (!Verificar_Sequencia_Remessa(tipo) || !Verificar_Textos_Digitados())
        return false;
    auto* pasta = dynamic_cast<IEditTela*>(tela.edPasta);
    // A control that is not an IEditTela yields an empty text and is refused below like a blank
    // folder.
    const QString textoPasta = pasta ? pasta->texto() : QString();
    if (textoPasta.trimmed().isEmpty())
        return Parar(QStringLiteral("Escolha o local onde será gravados os arquivos!"), QStringLiteral("Edpasta"));
    if (!QDir(textoPasta).exists())
        return Parar(QStringLiteral("Local onde o Arquivo será gerado Inexistente!"), QStringLiteral("Edpasta"));
    // The years whose window lets a run start without an entity refuse it here.
    if (validacoes.entidade == TExigeEntidade::Confirmar && CodEntidade == 0)
        return Parar(QStringLiteral("Escolha uma Entidade Contábil!"), QStringLiteral("EdEmpresa"));

    sqlBusca.Close();
    sqlBusca.setSQL(QStringLiteral("SELECT CGC, TIPO FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
    sqlBusca.ParamByName(QStringLiteral("EMPRESA")).setValue(Variant(qint64(CodEntidade)));
    sqlBusca.Open();
    CgcENT = Somente_Numeros(sqlBusca.FieldByName(QStringLiteral("CGC")).AsString());
    // TIPO 1 marks the city hall, the same value CNPJ_Prefeitura searches for.
    FazPrefeitura = sqlBusca.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("1");
    sqlBusca.Close();
    if (!Verificar_Codigo_Sicom())
        return false;

    // The month and the inhabitants are asked of different types: their
    // order among themselves is no year's difference.
    Tela_Combo(QStringLiteral("PEGA_TEXTO"), tela.comboMES, v);
    // Read for types that do not require it too, because the period and the refusal messages are
    // built from it.
    textoMes = v.toString();
    if (validacoes.mesTexto.count(tipo) && textoMes.trimmed().isEmpty())
        return Parar(QStringLiteral("Escolha o Mês de Referência!"), QStringLiteral("ComboMes"));
    Tela_Combo(QStringLiteral("PEGA_INDEX"), tela.comboMES, v);
    // Some types demand a month by its text and others by its position in the combo. Index 0 is a
    // valid choice, so only an empty or negative answer is refused.
    if (validacoes.mesIndice.count(tipo) && (v.toString().isEmpty() || v.toInt() < 0))
        return Parar(QStringLiteral("Escolha o Mes!"), QStringLiteral("ComboMes"));
    if (validacoes.habitantes.count(tipo)) {
        // Without the data module the count is 0, which the next test refuses.
        const int habitantes = DM ? DM->CdsCliente.FieldByName(QStringLiteral("HABITANTES")).AsInteger() : 0;
        if (habitantes < 1)
            return Parar(QStringLiteral("Informe o nº de Habitantes do Município em Configurações / Entidades"),
                         QString());
        Tela_Combo(QStringLiteral("PEGA_INDEX"), tela.comboLRF, v);
        const int lrf = v.toString().isEmpty() ? -1 : v.toInt();
        // Below 50000 inhabitants the combo decides: with 49999, index 0 gives OpcaoSemestral 1
        // and any later index gives 2. From 50000 on, the combo is ignored, FazLRF goes off and
        // OpcaoSemestral is 2.
        if (habitantes < 50000) {
            if (lrf < 0)
                return Parar(QStringLiteral("Selecione o Relatório LRF"), QStringLiteral("ComboLRF"));
            OpcaoSemestral = lrf == 0 ? 1 : 2;
        } else {
            FazLRF = false;
            OpcaoSemestral = 2;
        }
    }
    // A run without a file would end as a success with nothing in it.
    if (!Algum_Arquivo_Marcado())
        return Parar(QStringLiteral("Selecione pelo menos um arquivo a ser gerado."), QStringLiteral("CheckTXT"));
    return true;
}

// With mesAtu "02" and AnoAtu "2024", DataINI becomes 01.02.2024 and DataFIM 29.02.2024. The last
// day is worked out from DataINI, so that line must come first.
void TModuloGerador::Definir_Periodo(int tipo, const QString& textoMes)
{
    Definir_Mes(tipo, textoMes);
    AnoAtu = DM ? DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString() : AnoAtu;
    DataINI = QStringLiteral("01.") + mesAtu + QLatin1Char('.') + AnoAtu;
    DataFIM = Zeros_Esquerda(Ultimo_Dia_Mes(DataINI), 2) + QLatin1Char('.') + mesAtu + QLatin1Char('.') + AnoAtu;
}

// Runs up to two checks, each only for the types listed in its set. Both only read, so a refusal
// here leaves nothing to undo.
bool TModuloGerador::Verificar_Antes_Da_Escrita(int tipo, const QString& textoMes)
{
    // The developer's copy goes without them; its log says so.
    if (ModoDesenvolvedor)
        return true;
    const TValidacoesAno& validacoes = perfil().validacoes;
    if (validacoes.boletimCaixa.count(tipo)) {
        // Copies, because replace() changes the string in place: the check gets 01/02/2024 while
        // DataINI keeps its dots.
        QString ini = DataINI, fim = DataFIM;
        // The analysis can take a while: the years that say so put up the
        // wait window over it, taken down however it ends.
        const bool aguarde = validacoes.boletimCaixaAguarde && DM;
        bool inconsistente = false;
        {
            if (aguarde)
                DM->ShowCarregando(true, QStringLiteral("Analisando Inconsistências..."), 12, 0, 0);
            // Down before the refusal is shown, not drawn behind it.
            const auto fechaAguarde = qScopeGuard([aguarde] {
                if (aguarde && DM)
                    DM->ShowCarregando(false, QStringLiteral("Aguarde..."));
            });
            inconsistente =
                Verificar_Boletim_Caixa(ini.replace(QLatin1Char('.'), QLatin1Char('/')),
                                        fim.replace(QLatin1Char('.'), QLatin1Char('/')), QString::number(CodEntidade));
        }
        if (inconsistente)
            return Parar(QStringLiteral("Foram encontradas inconsistências no mês ") + textoMes + QStringLiteral("! ")
                             + QLatin1Char('\r')
                             + QStringLiteral("Verifique no módulo CONTAS >> Relatórios >> Boletim Caixa >> Analisar "
                                              "Inconsistências"),
                         QString());
    }
    // A run that only produces the log skips this check.
    if (validacoes.lancamentosDiario.count(tipo) && !Apenas_Log) {
        sqlBusca.Close();
        sqlBusca.setSQL(QStringLiteral("SELECT TRAVA FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
        sqlBusca.ParamByName(QStringLiteral("EMPRESA")).setValue(Variant(qint64(CodEntidade)));
        sqlBusca.Open();
        // An entity without a row is not refused here.
        if (!sqlBusca.Eof()) {
            const QDate trava = sqlBusca.FieldByName(QStringLiteral("TRAVA")).AsDate();
            // An empty TRAVA gives an empty text, which sorts below every month, so the run is
            // refused.
            const QString mesTrava = trava.isValid() ? trava.toString(QStringLiteral("MM")) : QString();
            // Month 13 has no lock date of its own, so a lock in December is enough for it.
            const bool aceito = mesAtu == QLatin1String("13") && mesTrava == QLatin1String("12");
            // Two-digit texts compare in the same order as their numbers. With a lock in "04",
            // month "05" is refused and month "04" passes; "13" against "12" is let through by
            // aceito.
            if (mesAtu > mesTrava && !aceito) {
                sqlBusca.Close();
                return Parar(QStringLiteral("Não foram feitos os lançamentos do Diário referentes ao mês ") + textoMes
                                 + QStringLiteral("!") + validacoes.juntorLancamentosDiario
                                 + QStringLiteral("Efetuar o lançamento no módulo Diário / Razão!"),
                             QString());
            }
        }
        sqlBusca.Close();
    }
    return true;
}

// Relies on Validar_Execucao having confirmed that the profile knows this type, since the result
// of tipo() is dereferenced unchecked.
bool TModuloGerador::Preparar_Pastas_Tipo(int tipo)
{
    const TPacoteTipo& pacote = perfil().tipo(tipo)->pacote;
    for (const QString& pasta : {pacote.pasta, pacote.pastaDocumentos})
        if (!pasta.isEmpty())
            if (const QString erro = Preparar_Pasta(Pasta_Saida(pasta)); !erro.isEmpty())
                return Parar(erro, QStringLiteral("Edpasta"));
    return true;
}

void TModuloGerador::Iniciar_Escrita(const QString& municipio)
{
    // The labels change before the slower steps below, so the window shows at once that the run
    // has begun.
    Tela_Label(QStringLiteral("TEXTO"), tela.lblArqAtual, QStringLiteral("Iniciando Processo..."));
    Tela_Label(QStringLiteral("TEXTO"), tela.lblRegAtual, QStringLiteral("Iniciando Processo..."));
    Fechar = false;
    // Keeps a second run from being started from the button while this one is writing.
    Tela_Botao(QStringLiteral("ATIVAR"), tela.btnConfirma, false);
    PathCSV = Pasta_Saida(QString());
    if (CheckBox_Marcado(tela.chkRemoverArq))
        Recriar_Nomes_Arquivos();
    // The log has to be started before the Gravar_Log calls that follow.
    Iniciar_Log_Execucao();
    if (ModoDesenvolvedor || !m_avisosPreparacao.empty()) {
        // Before any file: the rows belong to none.
        NomeARQ.clear();
        SeqLINHA = 0;
    }
    if (ModoDesenvolvedor)
        Gravar_Log({QStringLiteral("MODO DE DESENVOLVIMENTO"),
                    QStringLiteral("Remessa gerada em modo de desenvolvimento: ")
                        + (perfil().desenvolvedorAmbienteTeste ? QStringLiteral("ambiente TESTE, ") : QString())
                        + QStringLiteral("sem as verificações prévias e sem as travas."),
                    QStringLiteral("Para a remessa de produção, desligar ModoDesenvolvedor em GAVRO.INI [GERADOR]."),
                    true});
    // The list is moved out of the field before the loop, so the notices are logged once and the
    // field is already empty for the next run.
    for (const TLinhaLog& aviso : std::exchange(m_avisosPreparacao, {}))
        Gravar_Log(aviso);
    NomeENT = DM ? DM->CdsCliente.FieldByName(QStringLiteral("CLNT1")).AsString() : QString();
    CodMunENT = municipio;
    // Digits only: 5 March 2024 becomes 05032024.
    DataATU = Somente_Numeros(Relogio::hoje().toString(QStringLiteral("dd/MM/yyyy")));
    Tela_Botao(QStringLiteral("TEXTO"), tela.btnFechar, QStringLiteral("Cancelar"));
    Limpar_Lista();
    // Ends as the number of ticked files, which the last call below hands to the total progress
    // bar.
    int marcados = 0;
    QVariant v;
    Tela_CheckList(QStringLiteral("CONTAGEM"), tela.checkTXT, v);
    for (int i = 0; i < v.toInt(); ++i)
        marcados += Item_Marcado(tela.checkTXT, i) ? 1 : 0;
    Atualizar_Progresso(tela.progTotal, 0, 0, false);
    Atualizar_Progresso(tela.progParcial, 0, 0, false);
    Atualizar_Progresso(tela.progTotal, -99, marcados, false);
}

// Returns false only when the basic registration's sequence does not exist, after logging it; the
// run then writes no file of the type. A consortium code that is not a number throws instead.
bool TModuloGerador::Preparar_Tipo(int tipo)
{
    const TTipoGeracaoAno& t = *perfil().tipo(tipo);
    // A local copy, so that the padding below reaches the package name without altering
    // CodigoSicom, which the lines still use.
    QString orgao = CodigoSicom;
    // A consortium's procurement packages carry its court code with three digits.
    if (t.pacote.orgaoConsorcioTresDigitos && tipoOrgao == QLatin1String("51")) {
        bool numero = false;
        const int codigo = CodigoSicom.trimmed().toInt(&numero);
        if (!numero)
            throw Exception(QStringLiteral("Código do órgão no TCE não é um número: ") + CodigoSicom);
        // Going through a number drops old zeros before padding: "05" becomes 5 and then "005".
        orgao = QStringLiteral("%1").arg(codigo, 3, 10, QLatin1Char('0'));
    }
    // The folders were made before the run started.
    Definir_Pacote(tipo, {{QStringLiteral("municipio"), CodMunENT},
                          {QStringLiteral("codMunicipio"), codMunicipio},
                          {QStringLiteral("orgao"), orgao},
                          {QStringLiteral("mes"), mesAtu},
                          {QStringLiteral("ano"), AnoAtu},
                          {QStringLiteral("tipoDCASP"), tipoDCASP},
                          {QStringLiteral("municipioTeste"), VsCodigoMunicioParaTeste},
                          {QStringLiteral("orgaoTeste"), VsCodOrgao1ParaTeste}},
                   VbGerarEmAmbienteTeste);
    const TValidacoesAno& validacoes = perfil().validacoes;
    // The numbered submissions share one package name: each package says
    // which submission it holds.
    RemessaPacote.clear();
    if (validacoes.sequenciaRemessa.count(tipo)) {
        // Written from the parsed number, not the typed text, so leading zeros do not reach the
        // package.
        RemessaPacote = QString::number(Numero_Remessa());
        if (validacoes.remessaPorControle.count(tipo))
            ControleRemessa = FUsarControleNovoEdital ? QStringLiteral("NOVO") : QStringLiteral("ANTIGO");
    } else if (validacoes.remessaCadastroBasico.count(tipo)) {
        bool numero = false;
        const qlonglong n = nroSeqRemessaCadBas.trimmed().toLongLong(&numero);
        // A sequence that is not a number leaves RemessaPacote empty rather than stopping here;
        // the existence check below deals with the sequence itself.
        if (numero)
            RemessaPacote = QString::number(n);
    }
    // Done ahead of the writers, so what it finds does not depend on which files are ticked.
    if (validacoes.vinculoGrupo.count(tipo))
        Verificar_Vinculo_Grupo_Antes_Dos_Arquivos();
    if (validacoes.controleEditalAntigo.count(tipo))
        // The older control's opening rows of this entity and client base only.
        Executar_SQL(QStringLiteral("DELETE FROM GAVRO_CONTROLE_EDITAL WHERE ARQUIVO = 'ABERLIC' AND EMPRESA = :EMPRESA")
                         + SQL_Da_Base(QStringLiteral("GAVRO_CONTROLE_EDITAL")),
                     {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}});
    if (validacoes.remessaCadastroBasico.count(tipo)) {
        // The sequence is bound without its surrounding blanks, while the log row below shows it
        // as typed.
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
    }
    return true;
}

void TModuloGerador::Escrever_Consistente(int tipo, const TEscreveLinha& escreve)
{
    const TMedicao medicao(medidor, IMedidorFases::TFase::Formatacao);
    TLeituraConsistente leitura(DM->Conexao);
    // m_leitura points at a local object, so it is valid only while this call lasts.
    m_leitura = &leitura;
    // Bases read in an earlier run must not answer for this one.
    m_basesLidas.reset();
    // Clears both fields on any way out, an exception included. It is declared after leitura and
    // therefore destroyed before it, so m_leitura never points at a reading that is already gone.
    struct Solta {
        TLeituraConsistente*& l;
        std::optional<TBasesLidas>& bases;
        ~Solta()
        {
            l = nullptr;
            bases.reset();
        }
    } solta{m_leitura, m_basesLidas};
    // The caller's function takes precedence when one is given. The default runs the writer's own
    // function and answers false for an entry that has none.
    Escrever_Tipo(tipo, escreve ? escreve : [this](const TEscritorAno& e) {
        if (!e.escreve)
            return false;
        e.escreve(*this);
        return true;
    });
}

// Writes a single file by its code, without the checks and preparation of Executar_Confirmar. The
// result is false when the type has no such writer or the writer has no function, and the order of
// the tests keeps a null from being dereferenced.
bool TModuloGerador::Escrever_Arquivo(int tipo, const QString& codigo)
{
    const TEscritorAno* e = perfil().Escritor(tipo, codigo);
    return e && e->escreve && Escrever_Linha(*e, [this](const TEscritorAno& linha) {
               linha.escreve(*this);
               return true;
           });
}

// ---- the window's own controls

void TModuloGerador::iniciaForm()
{
    // The test environment starts off each time the window opens, so it takes a click to turn it
    // on.
    VbGerarEmAmbienteTeste = false;
    Delimitador = QStringLiteral(";");
    if (!DM)
        return;
    // The data module holds its own copy of the delimiter, which has to match the one set above.
    DM->Delimitador = QStringLiteral(";");
    DM->CdsCliente.Close();
    DM->CdsCliente.Open();
    AnoAtu = DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString();
}

void TModuloGerador::mudaComboLRF()
{
    if (!DM)
        return;
    // Read again: the inhabitants may have been filled in meanwhile. It stays
    // open: the run reads the exercise and the inhabitants from it.
    DM->CdsCliente.Close();
    DM->CdsCliente.Open();
    if (DM->CdsCliente.FieldByName(QStringLiteral("HABITANTES")).AsInteger() <= 0)
        Mostra_Mensagem(QStringLiteral("Informe o nº de Habitantes do Município em Configurações / Entidades"),
                        mtWarning, {mbOK});
}

// The values are read again at each tick, so an edit to the file counts without a restart.
// Unticking leaves the last ones in their fields; VbGerarEmAmbienteTeste is what tells
// Definir_Pacote which environment applies.
void TModuloGerador::ckAmbienteTesteClick(bool marcado)
{
    VbGerarEmAmbienteTeste = marcado;
    if (marcado) {
        // The court's numbers are not ours to build in: each installation sets them.
        const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
        const QString secao = QStringLiteral("GERADOR_TESTE");
        // A key that is absent gives an empty text.
        const auto le = [&](const char* chave) { return ini.ReadString(secao, QString::fromLatin1(chave), QString()); };
        VsCodigoMunicioParaTeste = le("CodigoMunicipio");
        VsCnpjMunicipioParaTeste = le("CnpjMunicipio");
        VsCpfParaTeste = le("Cpf");
        VsCodOrgao1ParaTeste = le("CodOrgao1");
        VsTipoOrgao1ParaTeste = le("TipoOrgao1");
        VsCodOrgao2ParaTeste = le("CodOrgao2");
        VsTipoOrgao2ParaTeste = le("TipoOrgao2");
        VsCodUnidadeParaTeste = le("CodUnidade");
    }
    Tela_Label(QStringLiteral("MOSTRAR"), tela.lblAmbTeste, marcado);
}

// Gives the highest sequence already recorded, not the next free one, and 1 when the table has no
// rows. If the query fails, the user gets a message and the result is empty.
QString TModuloGerador::getSequencia_Cad_Basico()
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

// Says whether a submission exists, whether its environment is the one asked for and whether it is
// flagged as rectifying. Without the data module, or with an empresa that is not a number, the
// answer is the untouched default.
TModuloGerador::TRemessaEdital TModuloGerador::Consultar_Remessa_Edital(const QString& empresa, const QString& numero,
                                                                       const QString& ambiente)
{
    TRemessaEdital r;
    bool ehNumero = false;
    const int codigo = empresa.trimmed().toInt(&ehNumero);
    if (!DM || !ehNumero)
        return r;
    // The window may ask this before any run has opened the connection.
    if (!DM->Conexao.Connected())
        DM->Conexao.Open();
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    // EH_RETIFICADORA is 1 when at least one row refers to this one through FK_GAVRO_CTRL_REMESSA.
    // EXISTS keeps one result row per submission, where a join would repeat it for each reference.
    q.setSQL(QStringLiteral(
                 "SELECT R.NUMERO, UPPER(R.AMBIENTE) AS AMBIENTE, "
                 "CASE WHEN EXISTS (SELECT 1 FROM GAVRO_CTRL_REMESSA F "
                 "WHERE F.FK_GAVRO_CTRL_REMESSA = R.PK_GAVRO_CTRL_REMESSA) THEN 1 ELSE 0 END AS EH_RETIFICADORA "
                 "FROM GAVRO_CTRL_REMESSA R "
                 "WHERE R.EMPRESA = :EMPRESA AND R.NUMERO = :NUMERO")
             + SQL_Da_Base(QStringLiteral("R")));
    q.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(codigo);
    Vincular_Base(q);
    // Read as the run reads it: a text that is no submission finds none.
    const int seq = Ler_Numero_Remessa(numero);
    if (seq > 0)
        q.ParamByName(QStringLiteral("NUMERO")).setAsInteger(seq);
    else
        q.ParamByName(QStringLiteral("NUMERO")).setValue(Variant());
    q.Open();
    if (q.IsEmpty())
        return r;
    r.existe = true;
    const QString alvo = ambiente.toUpper();
    // The same number can exist in more than one environment. With rows A and B and B asked for,
    // the loop stops on B; with C asked for, it goes back to A and ambienteConfere comes out
    // false.
    bool achou = false;
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("AMBIENTE")).AsString() == alvo) {
            achou = true;
            break;
        }
    if (!achou)
        q.First();
    r.ambienteConfere = q.FieldByName(QStringLiteral("AMBIENTE")).AsString().trimmed().toUpper() == alvo;
    r.retificadora = q.FieldByName(QStringLiteral("EH_RETIFICADORA")).AsInteger() == 1;
    return r;
}

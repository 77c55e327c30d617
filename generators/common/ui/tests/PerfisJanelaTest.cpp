// Every layout year's differences in the generator window, run through the
// window controller: one compact table per difference, its value for each of
// the nine years (by their last two digits, newest first, as the planning
// notes name them), put into a profile and checked on a window configured
// from it.
#include "generators/common/tests/AnosPerfil.h"
#include "generators/common/tests/DiscoCheio.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/perfil/TParametrosGerador.h"
#include "generators/common/ui/TControladorGerador.h"
#include "generators/common/ui/TControlesQt.h"

#include "controls/ui/TListasInteiras.h"
#include "controls/ui/tests/ListaAberta.h"
#include "core/ui/TAplicacao.h"
#include "core/ui/TForm.h"
#include "core/testkit/TestInstalacao.h"
#include "log/TdmLogErros.h"
#include "platform/base/Exception.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace PerfisJanelaTest_ {

using namespace AnosPerfil;

QStringList codigos(const char* lista)
{
    return QString::fromLatin1(lista).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The window's side of each year, from the planning notes' tables.
TPerfilAno perfil(const char* ano)
{
    TPerfilAno p;
    // The types' layout labels: IP (and AIP), AM, BALANCETE, DCASP, EDITAL, OBRA, BASICO.
    struct Versoes {
        const char* anos;
        const char* rotulos[7];
    };
    const Versoes versoes[] = {
        {"26 25", {"14.0", "14.0", "10.0", "", "6.0", "6.0", "1.0"}},
        {"24", {"13.0", "13.1", "10.0", "9.0", "5.0", "5.0"}},
        {"23", {"12.0", "12.3", "9.1", "", "4.0", "4.0"}},
        {"22", {"11.0", "11.1", "8.0", "", "3.0", "3.0"}},
        {"21", {"10.0", "10.1", "7.0", "6.0", "2.0", "2.1"}},
        {"20", {"9.0", "9.3", "6.0", "5.0", "1.3", "1.1"}},
        {"19", {"8.0", "8.1", "5.0", "4.0"}},
        {"18", {"7.0", "7.1", "4.0", "3.0"}},
    };
    const int quantos = em(ano, {"26", "25"}) ? 8 : em(ano, {"19", "18"}) ? 5 : 7;
    for (const Versoes& v : versoes) {
        if (!codigos(v.anos).contains(QLatin1String(ano)))
            continue;
        for (int t = 0; t < quantos; ++t) {
            TTipoGeracaoAno tipo;
            tipo.nome = QStringLiteral("TIPO %1").arg(t);
            const char* rotulo = v.rotulos[t <= tAIP ? 0 : t - 1];
            tipo.versaoLayout = *rotulo ? QStringLiteral("Versão ") + QLatin1String(rotulo) : QString();
            tipo.mesAtivo = t != tIP && t != tDCASP;
            tipo.lrfAtivo = !tipo.mesAtivo;
            tipo.mes13 = t == tBALANCETE;
            p.tipos.push_back(tipo);
        }
    }
    TTipoGeracaoAno& am = p.tipos[tAM];
    am.itens = {QStringLiteral("5.01 IDE"),     QStringLiteral("5.12 CONCIBANC"), QStringLiteral("5.14 CUTE"),
                QStringLiteral("5.36 DIPR"),    QStringLiteral("5.14 PARTLIC"),   QStringLiteral("5.10 ITEM"),
                QStringLiteral("5.09 CONTRATOS"), QStringLiteral("5.27 CVC"),     QStringLiteral("5.40 CTB (VETADO)")};
    am.caixas = {TCaixaSetor::Contabilidade, TCaixaSetor::Frota};
    if (!em(ano, {"26", "25"}))
        am.caixas.insert(TCaixaSetor::Licitacao);

    // The selection boxes' file codes: "Licitação" CONTRATOS alone (26, 25),
    // 12 codes with PARTLIC (24, 23), 11 (22 to 18); "Contabilidade" 33 (26
    // to 22), 31 without CONCIBANC and DIPR (21 to 19), 30 also without CUTE (18).
    QStringList contas = codigos("CONSOR PAREC REC ARC LAO AOC CONV CTB CONCIBANC CAIXA CUTE EMP ANL RSP LQD ALQ EXT "
                                 "AEX OPS SUPDEF AOP OBELAC AOB NTF DDC PARPPS DCLRF CRONEM METAREAL IDERP CONGE "
                                 "DIPR TCE");
    if (em(ano, {"21", "20", "19", "18"})) {
        contas.removeAll(QStringLiteral("CONCIBANC"));
        contas.removeAll(QStringLiteral("DIPR"));
    }
    if (em(ano, {"18"}))
        contas.removeAll(QStringLiteral("CUTE"));
    QStringList licitacao = codigos("ITEM REGLIC ABERLIC RESPLIC HABLIC JULGLIC HOMOLIC PARELIC REGADESAO DISPENSA "
                                    "CONTRATOS");
    if (em(ano, {"24", "23"}))
        licitacao << QStringLiteral("PARTLIC");
    if (em(ano, {"26", "25"}))
        licitacao = {QStringLiteral("CONTRATOS")};
    p.setores = {{TCaixaSetor::Licitacao, licitacao},
                 {TCaixaSetor::Contabilidade, contas},
                 {TCaixaSetor::Frota, {QStringLiteral("CVC")}}};

    // The log page: a fourth, empty status with "Erros e Advertências"
    // chosen (21 to 18); the status passed on to the printout (26 to 22).
    p.statusComItemVazio = em(ano, {"21", "20", "19", "18"});
    p.imprimirComStatus = !p.statusComItemVazio;
    // The removal box and the close button at opening (19, 18 apart).
    const bool antigo = em(ano, {"19", "18"});
    p.legendaRemover = antigo ? QStringLiteral("Zipar Arquivos Gerados?")
                              : QStringLiteral("Remover arquivos da pasta após zipar?");
    p.legendaFecharInicial = antigo ? QStringLiteral("Cancelar") : QStringLiteral("Fechar");
    // The entity: refused by the window (26 to 24), by confirmar (23 to
    // 20, 18), not at all (19).
    p.validacoes.entidade = em(ano, {"26", "25", "24"}) ? TExigeEntidade::Janela
                            : em(ano, {"19"})           ? TExigeEntidade::Nenhum
                                                        : TExigeEntidade::Confirmar;
    p.validacoes.responsaveisLicitacao = {tAM};
    // The entity's procurement body: its body code, else ORGAO_RESPLIC (26,
    // 25); ORGAO_RESPLIC alone (24 to 18).
    p.orgaoResponsavel = em(ano, {"26", "25"}) ? TOrgaoResponsavel::CodigoOrgSenaoResplic
                                               : TOrgaoResponsavel::OrgaoResplic;

    using C = TChaveEscolha;
    p.escolhas = {C::MUNICIPIO, C::CAMINHO,     C::ENTIDADE,    C::MES,        C::TIPODOC,
                  C::TIPOLRF,   C::CHLICITACAO, C::TAMANHO_EMP, C::TAMANHO_LIQ};
    if (em(ano, {"26"}))
        p.escolhas.insert(p.escolhas.end(), {C::SEQ_REMESSA_MES, C::SEQ_REMESSA_CADBAS, C::LINK_EDITAL});
    else if (em(ano, {"25"}))
        p.escolhas.insert(p.escolhas.end(),
                          {C::SEQ_REMESSA_MES, C::GERAR_CTRL_NOVO, C::SEQ_REMESSA_CADBAS, C::LINK_EDITAL});
    else if (!antigo)
        p.escolhas.insert(p.escolhas.end(), {C::SEQ_REMESSA_MES, C::LINK_EDITAL});
    return p;
}

// A year's window with nothing of its own but the controls of its choices.
class Janela : public TForm, public TControlesGerador, public IJanelaGeradorAno {
public:
    explicit Janela(const TPerfilAno& p) : motor(p)
    {
        IJanelaGeradorAno& ano = *this;
        ctl = std::make_unique<TControladorGerador>(*this, *this, p, motor, log, ano);
        const TControladorGerador::TEspacos espacos = ctl->Montar(QStringLiteral("Gerador de Arquivos SICOM"));
        for (TChaveEscolha c : p.escolhas) {
            if (c < TChaveEscolha::SEQ_REMESSA_MES)
                continue;
            QWidget* w = c == TChaveEscolha::GERAR_CTRL_NOVO ? static_cast<QWidget*>(new QCheckBox)
                                                             : static_cast<QWidget*>(new QLineEdit);
            espacos.parametros->insertWidget(0, w);
            ctl->Vincular_Escolha(c, w);
        }
        ctl->Concluir();
    }
    ~Janela() override { ctl.reset(); }

    TModuloGerador motor;
    TdmLogErros log;
    std::unique_ptr<TControladorGerador> ctl;
    int execucoes = 0;

protected:
    void showEvent(QShowEvent* e) override
    {
        TForm::showEvent(e);
        ctl->Mostrada();
    }
    bool eventFilter(QObject* o, QEvent* e) override { return (ctl && ctl->Filtrar(o, e)) || TForm::eventFilter(o, e); }

private:
    bool pesquisarEmpresa(QString&, QString&) override { return false; }
    void entidadeMudou() override {}
    void tipoMudou(int) override {}
    void copiarOpcoes() override {}
    bool verificarAntesDaExecucao() override { return true; }
    bool executar() override
    {
        ++execucoes;
        return corre ? corre() : false;
    }

public:
    // The run, when a test gives one.
    std::function<bool()> corre;
};

struct PerfisJanela : ::testing::Test {
    TestInstalacao inst;
    // As the program fits every list and highlights the focus.
    TListasInteiras listas;
    ListaAberta::FocoDoPrograma foco;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TPerfilAno p;
    std::unique_ptr<Janela> j;

    Janela& abre(const char* ano, TCodificacaoSaida codificacao = TCodificacaoSaida::AnsiSistema)
    {
        dialogos.Clear();
        j.reset();
        p = perfil(ano);
        p.codificacao = codificacao;
        j = std::make_unique<Janela>(p);
        j->show();
        QApplication::processEvents();
        return *j;
    }
    static QStringList marcados(QListWidget* lista)
    {
        QStringList r;
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->checkState() == Qt::Checked)
                r << lista->item(i)->text().section(QLatin1Char(' '), 1, 1);
        return r;
    }
    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
};

// The boxes of the monthly package's check list: which the page shows and
// which files each ticks; a "(VETADO)" item never.
TEST_F(PerfisJanela, SelectionBoxes)
{
    for (const char* ano : kAnos) {
        SCOPED_TRACE(ano);
        Janela& w = abre(ano);
        w.ComboTipo->setCurrentIndex(tAM);
        EXPECT_EQ(!w.ckLicit->isHidden(), !em(ano, {"26", "25"}));
        EXPECT_FALSE(w.ckContas->isHidden());
        EXPECT_FALSE(w.ckFrota->isHidden());
        struct Caixa {
            QCheckBox* caixa;
            TCaixaSetor setor;
            QStringList esperados;
        };
        const Caixa caixas[] = {
            {w.ckContas, TCaixaSetor::Contabilidade,
             em(ano, {"26", "25", "24", "23", "22"}) ? codigos("CONCIBANC CUTE DIPR")
             : em(ano, {"18"})                       ? QStringList()
                                                     : codigos("CUTE")},
            {w.ckLicit, TCaixaSetor::Licitacao,
             em(ano, {"26", "25"})   ? codigos("CONTRATOS")
             : em(ano, {"24", "23"}) ? codigos("PARTLIC ITEM CONTRATOS")
                                     : codigos("ITEM CONTRATOS")},
            {w.ckFrota, TCaixaSetor::Frota, codigos("CVC")},
        };
        for (const Caixa& c : caixas) {
            w.CheckBoxTXT->setChecked(false);
            w.ctl->CheckBoxTXTClick();
            ASSERT_EQ(marcados(w.CheckTXT), QStringList());
            c.caixa->setChecked(true);
            w.ctl->Marcar_Setor(c.setor);
            EXPECT_EQ(marcados(w.CheckTXT), c.esperados);
        }
        w.CheckBoxTXT->setChecked(true);
        w.ctl->CheckBoxTXTClick();
        EXPECT_EQ(marcados(w.CheckTXT).size(), w.CheckTXT->count() - 1);
        EXPECT_FALSE(w.CheckTXT->item(w.CheckTXT->count() - 1)->flags() & Qt::ItemIsEnabled);
    }
}

// The log page's status filter and what the printout filters.
TEST_F(PerfisJanela, LogPageStatusFilterAndPrintout)
{
    for (const char* ano : kAnos) {
        SCOPED_TRACE(ano);
        Janela& w = abre(ano);
        const bool vazio = em(ano, {"21", "20", "19", "18"});
        EXPECT_EQ(w.ComboFiltroErro->count(), vazio ? 4 : 3);
        EXPECT_EQ(w.ComboFiltroErro->currentText(), vazio ? QStringLiteral("Erros e Advertências") : QString());
        // The short lists open with every item in sight.
        for (QComboBox* combo : {w.ComboFiltroErro, w.ComboTipo, w.ComboMes})
            EXPECT_GE(combo->maxVisibleItems(), combo->count()) << combo->objectName().toStdString();
        w.ComboFiltroErro->setCurrentIndex(0);
        w.ctl->BtnImprimirClick();
        EXPECT_EQ(w.log.filtra_log, vazio ? QString() : QStringLiteral("(STATUS = 'ERRO') "));
    }
}

// Every list of the window opened with its largest content, after a run
// whose log names twenty files (a statements' package): every item in sight;
// the municipalities, longer than the screen, scroll within it.
TEST_F(PerfisJanela, EveryListShowsAllItsItemsAfterARun)
{
    for (const char* ano : kAnos) {
        SCOPED_TRACE(ano);
        Janela& w = abre(ano);
        w.ComboTipo->setCurrentIndex(tBALANCETE);
        ASSERT_EQ(w.ComboMes->itemText(w.ComboMes->count() - 1), QStringLiteral("13"));
        w.motor.Recriar();
        w.motor.Reiniciar_Contadores();
        for (int i = 1; i <= 20; ++i) {
            w.motor.NomeARQ = QStringLiteral("ARQ%1").arg(i);
            w.motor.Gravar_Log({QStringLiteral("(1) CAMPO"), QStringLiteral("NÃO INFORMADO."), QString(), false});
        }
        ASSERT_EQ(w.ComboXML->count(), 21);
        w.ComboXML->setCurrentIndex(20);
        for (QComboBox* combo : {w.ComboTipo, w.ComboMes, w.ComboLRF, w.ComboFiltroErro, w.ComboXML})
            EXPECT_EQ(ListaAberta::Itens_Escondidos(*combo), QStringList()) << combo->objectName().toStdString();
        w.ComboMUN->showPopup();
        QApplication::processEvents();
        EXPECT_TRUE(w.ComboMUN->screen()->geometry().contains(w.ComboMUN->view()->window()->frameGeometry()));
        w.ComboMUN->hidePopup();
    }
}

// The captions of the removal box and of the close button at opening (whose
// first press, as "Cancelar", says the process was cancelled), and who
// refuses a start without an entity.
TEST_F(PerfisJanela, CaptionsAndTheEntityAtTheStart)
{
    for (const char* ano : kAnos) {
        SCOPED_TRACE(ano);
        Janela& w = abre(ano);
        const bool antigo = em(ano, {"19", "18"});
        EXPECT_EQ(w.chkRemoverArq->text(), antigo ? QStringLiteral("Zipar Arquivos Gerados?")
                                                  : QStringLiteral("Remover arquivos da pasta após zipar?"));
        EXPECT_EQ(w.BtnFechar->text(), antigo ? QStringLiteral("Cancelar") : QStringLiteral("Fechar"));
        if (antigo) {
            w.ctl->BtnFecharClick();
            EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Processo Cancelado!")});
            EXPECT_EQ(w.BtnFechar->text(), QStringLiteral("Fechar"));
            dialogos.Clear();
        }
        w.EdEmpresa->clear();
        w.ctl->BtnConfirmaClick();
        const bool janela = em(ano, {"26", "25", "24"});
        EXPECT_EQ(mensagens(), janela ? QStringList{QStringLiteral("Selecione a entidade!")} : QStringList());
        EXPECT_EQ(w.execucoes, janela ? 0 : 1);
    }
}

// The entity lookup's procurement responsible body, and the monthly
// package's warning when it or the unit is blank: an entity with a body code
// but no ORGAO_RESPLIC has its body code in 26 and 25, none in 24 to 18.
TEST_F(PerfisJanela, ProcurementResponsibleBodyOfTheEntity)
{
    const QString aviso = QStringLiteral("Preencha os responsáveis pelo processo de licitação para essa entidade!\r"
                                         "Informação obrigatória para alguns arquivos de envio ao SICOM!\r"
                                         "(Configurações > Entidades)");
    inst.CriaDM();
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST) "
                                             "VALUES (1, 'M', '2031', 'MG')"),
                              QStringLiteral("INSERT INTO TABUNIDADE (CODLO, CODTCE, ORGAO, UNIDADE) "
                                             "VALUES ('02.01', '02001', '02', '01')")});
    const struct {
        const char* nome;
        const char* codigoOrg;
        const char* orgaoResplic;
        const char* unidResplic;
    } entidades[] = {
        {"body code, no ORGAO_RESPLIC", "03", nullptr, "02.01"},
        {"body code, blank ORGAO_RESPLIC", "03", "  ", "02.01"},
        {"both", "03", "05", "02.01"},
        {"ORGAO_RESPLIC alone", nullptr, "05", "02.01"},
        {"neither", nullptr, nullptr, "02.01"},
        {"no unit", "03", "05", nullptr},
    };
    for (const auto& e : entidades) {
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM TABEMPRESA")});
        inst.Executa(inst.Ano(),
                     QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CODIGO_ORG, "
                                    "ORGAO_RESPLIC, UNID_RESPLIC) VALUES (1, 'PREFEITURA', 1, '2', :C, :O, :U)"),
                     {e.codigoOrg ? Variant(QString::fromLatin1(e.codigoOrg)) : Variant(),
                      e.orgaoResplic ? Variant(QString::fromLatin1(e.orgaoResplic)) : Variant(),
                      e.unidResplic ? Variant(QString::fromLatin1(e.unidResplic)) : Variant()});
        for (const char* ano : kAnos) {
            SCOPED_TRACE(std::string(e.nome) + ", " + ano);
            const bool codigoOrg = em(ano, {"26", "25"});
            const QString orgao = codigoOrg && e.codigoOrg ? QLatin1String(e.codigoOrg)
                                  : e.orgaoResplic         ? QLatin1String(e.orgaoResplic)
                                                           : QLatin1String("");
            const QString unidade = e.unidResplic ? QStringLiteral("02001") : QString();
            const bool avisa = orgao.trimmed().isEmpty() || unidade.isEmpty();
            for (int tipo : {tAM, tBALANCETE}) {
                SCOPED_TRACE(tipo);
                Janela& w = abre(ano);
                w.ComboTipo->setCurrentIndex(tipo);
                dialogos.Clear();
                w.EdEmpresa->setText(QStringLiteral("1"));
                w.ctl->EdEmpresaExit();
                EXPECT_EQ(w.LblNome->text(), QStringLiteral("PREFEITURA"));
                EXPECT_EQ(w.motor.CodOrgao_Resplic, orgao);
                EXPECT_EQ(w.motor.CodUnid_Resplic, unidade);
                EXPECT_EQ(mensagens(), avisa && tipo == tAM ? QStringList{aviso} : QStringList());
            }
        }
    }
}

// The list, the counter, the bars, the labels, the reading pane and the
// caption show one run only: emptied when another month or entity is chosen
// and when a run starts, refused or not; kept while the choice is the run's.
TEST_F(PerfisJanela, TheWindowShowsThisRunOnly)
{
    const auto mostraExecucao = [](Janela& w) {
        w.motor.Iniciar_Item_Lista(QStringLiteral("IDE.CSV"), QStringLiteral("AM_01338_02_05_2031"));
        w.LabContaErros->setText(QStringLiteral("2 erros"));
        for (QProgressBar* b : {w.ProgParcial, w.ProgTotal})
            b->setValue(b->maximum());
        w.LabArqATU->clear();
        w.LabRegAtu->clear();
        w.Memo3->setPlainText(QStringLiteral("Como Resolver"));
        w.setWindowTitle(QStringLiteral("GERADOR DE ARQUIVO - /pasta/de/maio"));
    };
    const auto vazia = [](Janela& w) {
        EXPECT_EQ(w.LstArqs->topLevelItemCount(), 0);
        EXPECT_EQ(w.LabContaErros->text(), QStringLiteral("..."));
        EXPECT_EQ(w.ProgParcial->value(), 0);
        EXPECT_EQ(w.ProgTotal->value(), 0);
        EXPECT_EQ(w.LabArqATU->text(), QStringLiteral("Arquivo Atual"));
        EXPECT_EQ(w.LabRegAtu->text(), QStringLiteral("Registro Atual"));
        EXPECT_EQ(w.Memo3->toPlainText(), QString());
        EXPECT_EQ(w.windowTitle(), QStringLiteral("GERADOR DE ARQUIVO"));
    };
    const struct {
        const char* caso;
        std::function<void(Janela&)> muda;
        bool limpa;
    } casos[] = {
        {"another month", [](Janela& w) { w.ComboMes->setCurrentIndex(11); }, true},
        {"the same month again", [](Janela& w) { w.ComboMes->setCurrentIndex(4); }, false},
        {"another entity", [](Janela& w) {
             w.EdEmpresa->setText(QStringLiteral("2"));
             w.ctl->EdEmpresaExit();
         }, true},
        {"the same entity left again", [](Janela& w) { w.ctl->EdEmpresaExit(); }, false},
        {"a run refused by its checks", [](Janela& w) {
             w.corre = [] { return false; };
             w.ctl->BtnConfirmaClick();
         }, true},
        {"the log of a new run", [](Janela& w) { w.motor.Recriar(); }, false},
    };
    for (const char* ano : {"26", "21", "18"})
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(ano) + ", " + c.caso);
            Janela& w = abre(ano);
            w.ComboTipo->setCurrentIndex(tAM);
            w.ComboMes->setCurrentIndex(4);
            w.EdEmpresa->setText(QStringLiteral("1"));
            w.ctl->EdEmpresaExit();
            // The run of May, then what it leaves in the window.
            w.corre = [] { return true; };
            w.ctl->BtnConfirmaClick();
            mostraExecucao(w);
            c.muda(w);
            if (c.limpa) {
                vazia(w);
            } else {
                EXPECT_EQ(w.LstArqs->topLevelItemCount(), 1);
                EXPECT_EQ(w.ProgTotal->value(), w.ProgTotal->maximum());
            }
        }
    // The reading pane goes with the log it reads.
    Janela& w = abre("26");
    w.Memo3->setPlainText(QStringLiteral("Como Resolver"));
    w.motor.Recriar();
    EXPECT_EQ(w.Memo3->toPlainText(), QString());
}

// The types' layout labels; "13" among the months of the trial balance
// alone, restored after the type when a trial balance of month 13 was saved.
TEST_F(PerfisJanela, LayoutLabelsAndMonthThirteen)
{
    for (const char* ano : kAnos) {
        SCOPED_TRACE(ano);
        {
            QFile f(TParametrosGerador::Arquivo());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("[GAVRO]\r\nTIPODOC=3\r\nMES=12\r\n");
        }
        Janela& w = abre(ano);
        EXPECT_EQ(w.ComboTipo->currentIndex(), tBALANCETE);
        EXPECT_EQ(w.ComboMes->currentText(), QStringLiteral("13"));
        for (int t = 0; t < w.ComboTipo->count(); ++t) {
            w.ComboTipo->setCurrentIndex(t);
            EXPECT_EQ(w.lblVersaoLayout->text(), p.tipos[size_t(t)].versaoLayout) << t;
            EXPECT_EQ(w.ComboMes->findText(QStringLiteral("13")) >= 0, t == tBALANCETE) << t;
        }
        EXPECT_EQ(w.ComboTipo->count(), em(ano, {"26", "25"}) ? 8 : em(ano, {"19", "18"}) ? 5 : 7);
    }
    ASSERT_TRUE(QFile::remove(TParametrosGerador::Arquivo()));
}

// A run stopped while a court file is open on a full disk: the user sees the
// run's own failure (the cleanup that closes the interrupted file meets the
// full disk again, or anew, and says nothing over it), and the file is gone.
// The run is over, in every year: the window is ready for another, as after
// a run's end, and its close button closes, cancelling nothing.
TEST_F(PerfisJanela, FullDiskStopsTheRunWithItsOwnMessageAndNoFile)
{
    QTemporaryDir saida;
    const QString arquivo = saida.filePath(QStringLiteral("IDE.CSV"));
    const struct {
        const char* caso;
        TCodificacaoSaida codificacao;
        // After a first line, with the disk full.
        std::function<void(TModuloGerador&)> falha;
        QString mensagem;
    } casos[] = {
        {"the next line", TCodificacaoSaida::AnsiSistema,
         [](TModuloGerador& m) { m.Gravar_Linha(QStringLiteral("11;B;")); },
         QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(arquivo)
             + QStringLiteral(": Não há mais espaço no dispositivo")},
        {"another failure, the line still buffered", TCodificacaoSaida::AnsiEntaoIso88591,
         [](TModuloGerador&) { throw Exception(QStringLiteral("Falha da consulta.")); },
         QStringLiteral("Falha da consulta.")},
    };
    for (const char* ano : kAnos)
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(ano) + ", " + c.caso);
            Janela& w = abre(ano, c.codificacao);
            w.ComboTipo->setCurrentIndex(tAM);
            w.CheckBoxTXT->setChecked(true);
            w.ctl->CheckBoxTXTClick();
            w.EdEmpresa->setText(QStringLiteral("1"));
            w.corre = [&] {
                // As the run's start leaves the window.
                w.BtnConfirma->setEnabled(false);
                w.BtnFechar->setText(QStringLiteral("Cancelar"));
                w.LabArqATU->setText(QStringLiteral("Gerando o Arquivo \"IDE.CSV\" "));
                w.motor.PathCSV = saida.path() + QLatin1Char('/');
                if (!w.motor.Abrir_Arquivo(QStringLiteral("5.01 IDE - Identificação da Remessa")))
                    throw Exception(QStringLiteral("IDE não marcado"));
                w.motor.Gravar_Linha(QStringLiteral("10;A;"));
                if (!DiscoCheio::Encher(arquivo))
                    throw Exception(QStringLiteral("IDE não aberto"));
                c.falha(w.motor);
                w.motor.Fechar_Arquivo();
                return true;
            };
            try {
                w.ctl->BtnConfirmaClick();
                ADD_FAILURE() << "no error";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), c.mensagem);
            }
            EXPECT_FALSE(QFileInfo::exists(arquivo));
            EXPECT_TRUE(w.motor.ArquivosExecucao.isEmpty());
            // The file's row says it was not made, in red, no longer "being written".
            ASSERT_EQ(w.LstArqs->topLevelItemCount(), 1);
            EXPECT_EQ(w.LstArqs->topLevelItem(0)->text(5),
                      QStringLiteral("ARQUIVO NÃO GERADO: GERAÇÃO INTERROMPIDA COM ERROS!"));
            EXPECT_EQ(TListaArquivosQt(w.LstArqs).imagem(0), 0);
            EXPECT_TRUE(w.BtnConfirma->isEnabled());
            EXPECT_TRUE(w.chkRemoverArq->isEnabled());
            EXPECT_EQ(w.BtnFechar->text(), QStringLiteral("Fechar"));
            EXPECT_EQ(w.LabArqATU->text(), QString());
            EXPECT_EQ(w.LabRegAtu->text(), QString());
            EXPECT_EQ(mensagens(), QStringList());
            w.ctl->BtnFecharClick();
            EXPECT_EQ(mensagens(), QStringList());
            EXPECT_FALSE(w.isVisible());
        }
}

// A run stopped after it moved the purchases lock: the reason first, then
// the notice that the lock stays; with no error handler the notice, then
// the exception to whoever catches it.
TEST_F(PerfisJanela, TheLockNoticeComesAfterTheReasonTheRunStopped)
{
    const QString aviso = QStringLiteral("A trava das movimentações do Módulo Compras foi atualizada para "
                                         "'31/05/2031' antes da geração dos arquivos e permanece.");
    for (const bool tratador : {true, false}) {
        SCOPED_TRACE(tratador);
        Janela& w = abre("18");
        w.ComboTipo->setCurrentIndex(tAM);
        w.EdEmpresa->setText(QStringLiteral("1"));
        w.corre = [&] {
            w.motor.TravaComprasGravada = QDate(2031, 5, 31);
            throw Exception(QStringLiteral("Não há mais espaço no dispositivo"));
            return true;
        };
        if (tratador)
            TAplicacao::DefineOnException([](QObject*, std::exception_ptr e) {
                try {
                    std::rethrow_exception(e);
                } catch (const Exception& x) {
                    DialogService().MessageDlg(x.Message(), mtError, {mbOK});
                }
            });
        const auto tira = qScopeGuard([] { TAplicacao::DefineOnException({}); });
        if (tratador) {
            w.ctl->BtnConfirmaClick();
            EXPECT_EQ(mensagens(), (QStringList{QStringLiteral("Não há mais espaço no dispositivo"), aviso}));
        } else {
            EXPECT_THROW(w.ctl->BtnConfirmaClick(), Exception);
            EXPECT_EQ(mensagens(), QStringList{aviso});
        }
        EXPECT_TRUE(w.BtnConfirma->isEnabled());
    }
}

} // namespace PerfisJanelaTest_

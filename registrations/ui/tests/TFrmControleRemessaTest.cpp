#include "registrations/ui/TFrmControleRemessa.h"

#include "DigitaGrade.h"
#include "core/ui/TJanelasModulo.h"
#include "controls/ui/TEvDateEdit.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/dataset/TField.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmProcLic.h"
#include "registrations/ui/RegistraJanelasCadastro.h"
#include "registrations/ui/TGradeCadastro.h"
#include "registrations/ui/TModeloGradeCadastro.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace TFrmControleRemessaTest_ {

using namespace DigitaGrade_;

const QColor Laranja(255, 128, 0);

// A year's database with its client row and two entities, and DM on it.
class Instalacao {
public:
    explicit Instalacao(int exercicio = 2026) : m_inst(QString::number(exercicio), false), m_ano(exercicio)
    {
        m_inst.Executa(QString::number(exercicio),
                       {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '%1')")
                            .arg(exercicio),
                        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC) VALUES (1, 'Prefeitura Municipal', "
                                       "'11.111.111/0001-11')"),
                        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC) VALUES (2, 'Câmara Municipal', "
                                       "'22.222.222/0001-22')")});
        m_inst.CriaDM();
    }
    TestInstalacao& inst() { return m_inst; }
    TFDConnection& c() { return DM->Conexao; }
    int ano() const { return m_ano; }

    void parametros(const QString& entidade)
    {
        QFile f(Arquivo_Configuracao(QStringLiteral("GAVROPARAM.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[GAVRO]\r\nENTIDADE=%1\r\nMES=2\r\n").arg(entidade).toLatin1());
    }

    // A submission as the database holds it.
    void remessa(qint64 pk, int numero, int mes, int empresa = 1, const QString& ambiente = QStringLiteral("PRODUCAO"),
                 const QString& situacao = QStringLiteral("Digitada"))
    {
        c().ExecSQL(QStringLiteral("INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, AMBIENTE, NUMERO, "
                                   "DT_REFERENCIA, SITUACAO, PACOTE, DECLARANTE_CNPJ, DECLARANTE_RAZAO, PRAZO_ENVIO) "
                                   "VALUES (:PK, :E, -1, :A, :N, :REF, :S, 'MISC', :CNPJ, :RAZAO, :PRAZO)"),
                    {Variant(pk), Variant(empresa), Variant(ambiente), Variant(numero), Variant(QDate(m_ano, mes, 1)),
                     Variant(situacao), Variant(empresa == 1 ? "11.111.111/0001-11" : "22.222.222/0001-22"),
                     Variant(empresa == 1 ? "Prefeitura Municipal" : "Câmara Municipal"),
                     Variant(QDate(m_ano, mes, 10))});
    }
    void enviada(qint64 pk)
    {
        c().ExecSQL(QStringLiteral("UPDATE GAVRO_CTRL_REMESSA SET DT_ENVIO = :D, SITUACAO = 'Enviada', "
                                   "STATUS_ENVIO = 'SUCESSO' WHERE PK_GAVRO_CTRL_REMESSA = :PK"),
                    {Variant(QDateTime(QDate(m_ano, 2, 20), QTime(9, 30))), Variant(pk)});
    }
    // `retificadora` rectifies `pk`.
    void retifica(qint64 pk, qint64 retificadora, int numeroRetificadora)
    {
        c().ExecSQL(QStringLiteral("UPDATE GAVRO_CTRL_REMESSA SET REMESSA_REF = :N, FK_GAVRO_CTRL_REMESSA = :FK "
                                   "WHERE PK_GAVRO_CTRL_REMESSA = :PK"),
                    {Variant(numeroRetificadora), Variant(retificadora), Variant(pk)});
    }
    // A process row of a submission, package 1.
    void processoSalvo(qint64 pk, qint64 fk, const QString& proclic, int numlic, const QDate& dataPacote)
    {
        c().ExecSQL(QStringLiteral("INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, "
                                   "CADLIC_PROCLIC, CADLIC_NUMLIC, CADLIC_ANO, ARQUIVO, FASE_PACOTE, PACOTE, DATA_PACOTE, "
                                   "REABERTURA_FASE, PUBLICLIC_DTPUB, CADLIC_COMP) "
                                   "VALUES (:PK, :FK, -1, :P, :NL, :ANO, 'EDITAL', :F, 1, :D, 'N', :D, '1')"),
                    {Variant(pk), Variant(fk), Variant(proclic), Variant(numlic), Variant(m_ano),
                     Variant(TdmProcLic::FasePacote1()), Variant(dataPacote)});
    }
    // An EDITAL process of entity 1 published on `publicacao` (none: no
    // publication); without a phase order when `semSequencia`.
    void processo(int pk, const QString& proclic, const QDate& publicacao, bool semSequencia = false)
    {
        if (!m_modalidade) {
            m_modalidade = true;
            c().ExecSQL(QStringLiteral("INSERT INTO MODLIC (PK_MODLIC, DESCMODLEI) VALUES (1, 'PREGÃO ELETRÔNICO')"));
            c().ExecSQL(QStringLiteral("INSERT INTO MODLICANO (PK_MODLICANO, EMPRESA, FK_MODLIC, ANOMOD) "
                                       "VALUES (1, 1, 1, :ANO)"),
                        {Variant(m_ano)});
        }
        c().ExecSQL(QStringLiteral("INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, DATAE, DTREAL, "
                                   "FK_MODLICANO, COMP, SEQUENCIAFASES_TCE) "
                                   "VALUES (:PK, :PK, 1, :P, :ANO, :DATAE, :DATAE, 1, '1', :SEQ)"),
                    {Variant(pk), Variant(proclic), Variant(QString::number(m_ano)), Variant(QDate(m_ano, 1, 20)),
                     semSequencia ? Variant() : Variant(TdmProcLic::SequenciaFasesPadrao())});
        c().ExecSQL(QStringLiteral("INSERT INTO CADLICITACAO (PK_CADLICITACAO, FK_CADLIC) VALUES (:PK, :PK)"),
                    {Variant(pk)});
        if (publicacao.isValid())
            c().ExecSQL(QStringLiteral("INSERT INTO PUBLICLIC (PK_PUBLICLIC, NUMLIC, CODPUBL, EDITAL, FK_CADLIC, "
                                       "NROPUBL, DTPUB) VALUES (:PK, :PK, :PK, 'S', :PK, :NRO, :D)"),
                        {Variant(pk), Variant(QStringLiteral("%1/%2").arg(pk).arg(m_ano)), Variant(publicacao)});
    }

    Variant valor(const QString& sql, const std::vector<Variant>& p = {}) { return c().ExecSQLScalar(sql, p); }

private:
    TestInstalacao m_inst;
    int m_ano;
    bool m_modalidade = false;
};

QStringList coluna(const QAbstractItemModel* m, int c)
{
    QStringList r;
    for (int i = 0; i < m->rowCount(); ++i)
        r << m->index(i, c).data().toString();
    return r;
}

int linhaDe(const TGradeCadastro* g, const QString& campo, const QString& valor)
{
    const int c = g->Coluna(campo);
    for (int i = 0; i < g->model()->rowCount(); ++i)
        if (g->model()->index(i, c).data().toString() == valor)
            return i;
    return -1;
}

void vaiPara(TGradeCadastro* g, int linha, const QString& campo = QStringLiteral("NUMERO"))
{
    g->setFocus();
    g->setCurrentIndex(g->model()->index(linha, std::max(g->Coluna(campo), 0)));
    QCoreApplication::processEvents();
}

void clicaMarcado(TFrmControleRemessa& j, int linha)
{
    TGradeCadastro* g = j.DBGridProcessos;
    const QModelIndex i = g->model()->index(linha, g->Coluna(QStringLiteral("MARCADO")));
    g->scrollTo(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    QCoreApplication::processEvents();
}

void espaco(TFrmControleRemessa& j, int linha)
{
    TGradeCadastro* g = j.DBGridProcessos;
    g->setFocus();
    g->setCurrentIndex(g->model()->index(linha, g->Coluna(QStringLiteral("CADLIC_PROCLIC"))));
    QCoreApplication::processEvents();
    tecla(g, Qt::Key_Space, QStringLiteral(" "));
    QCoreApplication::processEvents();
}

QString pasta()
{
    const QString p = QDir::tempPath() + QStringLiteral("/controle_remessa");
    QDir().mkpath(p);
    return p;
}

struct JanelaControleRemessa : ::testing::Test {
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};

    static void mostra(TFrmControleRemessa& j)
    {
        j.show();
        QApplication::setActiveWindow(&j);
        QCoreApplication::processEvents();
    }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    QString ultimo() const { return dialogos.Calls().empty() ? QString() : dialogos.Calls().back().text; }
};

TEST_F(JanelaControleRemessa, TheMainWindowsActionFindsTheWindow)
{
    Instalacao inst;
    RegistraJanelasCadastro();
    ASSERT_TRUE(TJanelasModulo::Existe(QStringLiteral("TFrmControleRemessa")));
    std::unique_ptr<QWidget> w(TJanelasModulo::Cria(QStringLiteral("TFrmControleRemessa")));
    auto* j = qobject_cast<TFrmControleRemessa*>(w.get());
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Processos Licitatórios - Remessas do Módulo EDITAL"));
    EXPECT_EQ(j->PageControlPrinc->tabText(0), QStringLiteral(" Controle de Remessas "));
    EXPECT_EQ(j->PageControlPrinc->tabText(1), QStringLiteral("Digitação da Remessa"));
    EXPECT_EQ(j->PageControlPrinc->tabText(2), QStringLiteral("Confirmação de entrega"));
}

TEST_F(JanelaControleRemessa, TheEntityComesFromTheParametersAndTheFiltersNarrowTheList)
{
    Instalacao inst;
    inst.parametros(QStringLiteral(" 1 "));
    for (int mes = 1; mes <= 6; ++mes)
        inst.remessa(100 + mes, mes, mes);
    inst.remessa(201, 1, 2, 1, QStringLiteral("TESTE"));
    inst.remessa(202, 2, 4, 1, QStringLiteral("TESTE"));
    inst.remessa(301, 1, 3, 2);

    TFrmControleRemessa j;
    mostra(j);
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join('|').toStdString();
    EXPECT_EQ(j.ComboBoxEntidade->currentText(), QStringLiteral("1 - Prefeitura Municipal (11.111.111/0001-11)"));
    EXPECT_EQ(j.ComboBoxEntidade->itemText(0), QString());
    EXPECT_EQ(j.ComboBoxAmbiente->currentText(), QStringLiteral("PRODUCAO"));
    EXPECT_EQ(j.StaticTextAmbiente->text(), QStringLiteral(" Ambiente: PRODUCAO "));
    EXPECT_EQ(j.StaticTextAmbiente->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    // Only the list page can be reached.
    EXPECT_EQ(j.PageControlPrinc->currentWidget(), j.TabSheetControle);
    EXPECT_TRUE(j.PageControlPrinc->isTabEnabled(0));
    EXPECT_FALSE(j.PageControlPrinc->isTabEnabled(1));
    EXPECT_FALSE(j.PageControlPrinc->isTabEnabled(2));
    EXPECT_TRUE(j.DBGridRemessas->isColumnHidden(j.DBGridRemessas->Coluna(QStringLiteral("PACOTE"))));
    EXPECT_FALSE(j.ComboBoxSituacao->isEnabled());
    EXPECT_FALSE(j.ComboBoxStatusEnvio->isEnabled());
    EXPECT_FALSE(j.CheckBoxSincronizar->isEnabled());
    EXPECT_FALSE(j.BtnImportarExercAnt->isVisibleTo(&j));
    EXPECT_FALSE(j.RzBitBtnMigrar->isVisibleTo(&j));

    const int numero = j.DBGridRemessas->Coluna(QStringLiteral("NUMERO"));
    EXPECT_EQ(coluna(j.DBGridRemessas->model(), numero), (QStringList{"6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(j.LabelExibindo->text() + ' ' + j.LabelQtdeRemessas->text(), QStringLiteral("Exibindo 6 remessas"));

    j.ComboBoxAmbiente->setCurrentIndex(1);
    EXPECT_EQ(j.Ambiente(), QStringLiteral("TESTE"));
    EXPECT_EQ(coluna(j.DBGridRemessas->model(), numero), (QStringList{"2", "1"}));
    // The foot caption keeps what creation gave it.
    EXPECT_EQ(j.StaticTextAmbiente->text(), QStringLiteral(" Ambiente: PRODUCAO "));
    j.ComboBoxAmbiente->setCurrentIndex(0);

    // Months 3 to 5: taken when the list is read again (here by the entity).
    j.ComboBoxPeriodoInicial->setCurrentIndex(3);
    j.ComboBoxPeriodoFinal->setCurrentIndex(5);
    EXPECT_EQ(j.DBGridRemessas->model()->rowCount(), 6);
    j.ComboBoxEntidade->setCurrentIndex(2);
    EXPECT_EQ(j.Entidade(), 2);
    EXPECT_EQ(coluna(j.DBGridRemessas->model(), numero), QStringList{"1"});
    j.ComboBoxEntidade->setCurrentIndex(1);
    EXPECT_EQ(coluna(j.DBGridRemessas->model(), numero), (QStringList{"5", "4", "3"}));
    EXPECT_EQ(j.LabelQtdeRemessas->text(), QStringLiteral("3 remessas"));

    // Clearing: every entity, every month; the environment stays.
    j.RzBitBtnLimparFiltros->click();
    EXPECT_EQ(j.Entidade(), -1);
    EXPECT_EQ(j.ComboBoxEntidade->currentIndex(), 0);
    EXPECT_EQ(j.ComboBoxPeriodoInicial->currentIndex(), 0);
    EXPECT_EQ(j.ComboBoxPeriodoFinal->currentIndex(), 0);
    EXPECT_EQ(j.DBGridRemessas->model()->rowCount(), 7);
    // The empty item is entity 0: still every entity.
    j.ComboBoxEntidade->setCurrentIndex(1);
    j.ComboBoxEntidade->setCurrentIndex(0);
    EXPECT_EQ(j.Entidade(), 0);
    EXPECT_EQ(j.DBGridRemessas->model()->rowCount(), 7);

    // A title click orders by that column, ascending, from the first row.
    j.DBGridRemessas->horizontalHeader()->sectionClicked(j.DBGridRemessas->Coluna(QStringLiteral("PERIODO")));
    EXPECT_EQ(j.DBGridRemessas->model()->index(0, j.DBGridRemessas->Coluna(QStringLiteral("PERIODO"))).data().toString(),
              QStringLiteral("2026-01"));
    EXPECT_EQ(j.dm()->cdsCtrl_Remessa_vis.RecNo(), 1);
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join('|').toStdString();
}

TEST_F(JanelaControleRemessa, WithoutAnEntityInTheParametersEveryEntityIsListed)
{
    for (const char* entidade : {"", "abc"}) {
        SCOPED_TRACE(entidade);
        Instalacao inst;
        inst.parametros(QString::fromLatin1(entidade));
        inst.remessa(101, 1, 1);
        inst.remessa(301, 1, 3, 2);
        TFrmControleRemessa j;
        mostra(j);
        EXPECT_EQ(j.Entidade(), -1);
        EXPECT_EQ(j.ComboBoxEntidade->currentIndex(), -1);
        EXPECT_EQ(j.DBGridRemessas->model()->rowCount(), 2);
        // Composing needs an entity.
        j.RzBitBtnIncluir->click();
        EXPECT_EQ(ultimo(), QStringLiteral("Selecione a Entidade declarante da remessa para continuar!"));
        EXPECT_EQ(j.PageControlPrinc->currentWidget(), j.TabSheetControle);
        dialogos.Clear();
    }
}

TEST_F(JanelaControleRemessa, ARectifiedRowIsStruckThroughWithItsOrangeCellAndTheButtonsFollowTheRow)
{
    Instalacao inst;
    inst.parametros(QStringLiteral("1"));
    inst.remessa(101, 1, 2);          // sent, rectified by 2
    inst.remessa(102, 2, 3);          // rectifies 1
    inst.remessa(103, 3, 3);          // sent, nobody rectifies it
    inst.remessa(104, 4, 4);          // typed
    inst.enviada(101);
    inst.enviada(103);
    inst.retifica(101, 102, 2);
    TFrmControleRemessa j;
    mostra(j);
    TGradeCadastro* g = j.DBGridRemessas;
    const int r1 = linhaDe(g, QStringLiteral("NUMERO"), QStringLiteral("1"));
    const int r2 = linhaDe(g, QStringLiteral("NUMERO"), QStringLiteral("2"));
    ASSERT_GE(r1, 0);

    const auto ref = j.EstiloRemessa(r1, QStringLiteral("REMESSA_REF"), false);
    EXPECT_EQ(ref.Fundo, Laranja);
    EXPECT_EQ(ref.Fonte, QColor(Qt::white));
    EXPECT_TRUE(ref.Negrito);
    EXPECT_FALSE(ref.Riscado);
    for (const char* campo : {"NUMERO", "SITUACAO", "EMPRESA", "PERIODO", "OBSERVACOES"})
        EXPECT_TRUE(j.EstiloRemessa(r1, QLatin1String(campo), false).Riscado) << campo;
    EXPECT_FALSE(j.EstiloRemessa(r2, QStringLiteral("NUMERO"), false).Riscado);
    EXPECT_NE(j.EstiloRemessa(r2, QStringLiteral("REMESSA_REF"), false).Fundo, Laranja);

    // The other column rules, on rows 1 (odd) and 2 (even record).
    struct Caso {
        int linha;
        const char* campo;
        QColor fonte;
        bool negrito;
    };
    const Caso casos[] = {
        {r2, "SITUACAO", QColor(0, 0, 255), true},  {r1, "SITUACAO", QColor(0, 128, 0), true},
        {r1, "STATUS_ENVIO", QColor(0, 128, 0), false}, {r1, "DT_ENVIO", QColor(0, 128, 0), true},
        {r2, "DT_ENVIO", QColor(0, 0, 0), false},   {r2, "AMBIENTE", QColor(0, 128, 0), false},
        {r2, "EMPRESA", QColor(0, 0, 128), false},  {r2, "DECLARANTE_RAZAO", QColor(0, 0, 128), false},
    };
    for (const Caso& c : casos) {
        const auto e = j.EstiloRemessa(c.linha, QLatin1String(c.campo), false);
        EXPECT_EQ(e.Fonte, c.fonte) << c.campo;
        EXPECT_EQ(e.Negrito, c.negrito) << c.campo;
    }
    EXPECT_EQ(j.EstiloRemessa(0, QStringLiteral("NUMERO"), false).Fundo, QColor(239, 239, 230));
    EXPECT_EQ(j.EstiloRemessa(1, QStringLiteral("NUMERO"), false).Fundo, QColor(247, 247, 239));
    EXPECT_EQ(j.EstiloRemessa(1, QStringLiteral("NUMERO"), true).Fundo, QColor(247, 222, 156));

    // Alter: neither sent nor rectifying. Resend: sent and rectified by none.
    struct Botoes {
        const char* numero;
        bool alterar;
        bool reenviar;
    };
    const Botoes botoes[] = {{"1", false, false}, {"2", false, false}, {"3", false, true}, {"4", true, false}};
    for (const Botoes& b : botoes) {
        vaiPara(g, linhaDe(g, QStringLiteral("NUMERO"), QLatin1String(b.numero)));
        EXPECT_EQ(j.RzBitBtnAlterar->isEnabled(), b.alterar) << b.numero;
        EXPECT_EQ(j.RzBitBtnReenviarRemessa->isEnabled(), b.reenviar) << b.numero;
        EXPECT_TRUE(j.RzBitBtnExcluir->isEnabled());
    }
    // Each move reads the list again: a change made elsewhere shows.
    inst.enviada(104);
    vaiPara(g, linhaDe(g, QStringLiteral("NUMERO"), QStringLiteral("3")));
    vaiPara(g, linhaDe(g, QStringLiteral("NUMERO"), QStringLiteral("4")));
    EXPECT_EQ(g->model()->index(g->currentIndex().row(), g->Coluna(QStringLiteral("SITUACAO"))).data().toString(),
              QStringLiteral("Enviada"));
    EXPECT_FALSE(j.RzBitBtnAlterar->isEnabled());

    j.resize(1300, 460);
    vaiPara(g, r2);
    j.grab().save(pasta() + QStringLiteral("/lista.png"));
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join('|').toStdString();
}

TEST_F(JanelaControleRemessa, ViewingShowsTheSubmissionsProcessesReadOnly)
{
    Instalacao inst;
    inst.parametros(QStringLiteral("1"));
    TFrmControleRemessa j;
    mostra(j);
    EXPECT_FALSE(j.RzBitBtnVisualizar->isEnabled());
    j.RzBitBtnVisualizarClick();
    EXPECT_EQ(ultimo(), QStringLiteral("Nenhuma Remessa selecionada para visualização!"));
    dialogos.Clear();

    inst.processo(1, QStringLiteral("000001/26"), QDate(2026, 2, 12));
    inst.processo(2, QStringLiteral("000002/26"), QDate(2026, 2, 10));
    inst.remessa(101, 7, 2);
    inst.c().ExecSQL("UPDATE GAVRO_CTRL_REMESSA SET OBSERVACOES = 'primeira' WHERE PK_GAVRO_CTRL_REMESSA = 101");
    inst.processoSalvo(1001, 101, QStringLiteral("000001/26"), 1, QDate(2026, 2, 12));
    inst.processoSalvo(1002, 101, QStringLiteral("000002/26"), 2, QDate(2026, 2, 10));
    j.RzBitBtnLimparFiltrosClick();
    j.ComboBoxEntidade->setCurrentIndex(1);
    ASSERT_EQ(j.DBGridRemessas->model()->rowCount(), 1);
    // Enter on the list views.
    j.DBGridRemessas->setFocus();
    tecla(j.DBGridRemessas, Qt::Key_Return);
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join('|').toStdString();
    EXPECT_EQ(j.PageControlPrinc->currentWidget(), j.TabSheetDigitacao);
    EXPECT_FALSE(j.PageControlPrinc->isTabEnabled(0));
    EXPECT_TRUE(j.PageControlPrinc->isTabEnabled(1));
    EXPECT_EQ(j.LabelTituloDigitacao->text(), QStringLiteral("Geração da Remessa - Movimentações de Processos Licitatórios"));
    EXPECT_EQ(j.EditEntidade->text(), QStringLiteral("1"));
    EXPECT_EQ(j.LabelEntidade->text(), QStringLiteral("Prefeitura Municipal (11.111.111/0001-11)"));
    EXPECT_EQ(j.ComboBoxMesReferencia->currentIndex(), 1);
    EXPECT_EQ(j.EditNumero->text(), QStringLiteral("7"));
    EXPECT_FALSE(j.EditNumero->isEnabled());
    EXPECT_FALSE(j.RzBitBtnGravar->isEnabled());
    EXPECT_FALSE(j.ComboBoxMesReferencia->isEnabled());
    EXPECT_EQ(j.EditObservacao->text(), QStringLiteral("primeira"));
    EXPECT_FALSE(j.ComboBoxTipoReenvio->isVisibleTo(&j));
    EXPECT_EQ(j.StaticTextAmbienteDigitacao->text(), QStringLiteral(" Ambiente: PRODUCAO "));
    EXPECT_EQ(j.LabelContadorProcessos->text(), QStringLiteral("Visualizando 2 processos"));
    TGradeCadastro* g = j.DBGridProcessos;
    EXPECT_TRUE(g->isColumnHidden(g->Coluna(QStringLiteral("MARCADO"))));
    EXPECT_TRUE(g->isColumnHidden(g->Coluna(QStringLiteral("OPERACIONAL"))));
    EXPECT_TRUE(g->isColumnHidden(g->Coluna(QStringLiteral("EMPRESA"))));
    EXPECT_FALSE(g->isColumnHidden(g->Coluna(QStringLiteral("INFO_REENVIO"))));
    EXPECT_FALSE(j.LegendaRemovido->isVisibleTo(&j));
    // The oldest package date of the marked rows (10/02, a Tuesday) and five
    // working days after it.
    EXPECT_EQ(j.DataPacoteMaisAntiga(), QDate(2026, 2, 10));
    EXPECT_EQ(j.StaticTextPrazoEnvio->text(), QStringLiteral(" Ter., 10/02 até Ter., 17/02"));
    EXPECT_EQ(j.StaticTextPrazoEnvioFinal->text(), QStringLiteral(" 17/02/2026 "));
    // The package colour and the calendar on the oldest date.
    const int r = linhaDe(g, QStringLiteral("CADLIC_PROCLIC"), QStringLiteral("000002/26"));
    EXPECT_EQ(j.EstiloProcesso(r, QStringLiteral("FASE_PACOTE"), false).Fundo, QColor(214, 230, 245));
    EXPECT_EQ(j.EstiloProcesso(r, QStringLiteral("FLAG_DT"), false).Imagens, (std::vector<std::pair<int, int>>{{8, 0}}));
    EXPECT_EQ(j.EstiloProcesso(1 - r, QStringLiteral("FLAG_DT"), false).Imagens.size(), 0u);
    // Marks cannot change while viewing.
    espaco(j, 0);
    EXPECT_EQ(j.DigitacaoProcesso()->FieldByName("MARCADO").AsString(), QStringLiteral("S"));

    // Esc on the page while viewing returns to the list and frees nothing else.
    tecla(g, Qt::Key_Escape);
    EXPECT_EQ(j.PageControlPrinc->currentWidget(), j.TabSheetControle);
    EXPECT_TRUE(j.PageControlPrinc->isTabEnabled(0));
    EXPECT_FALSE(j.PageControlPrinc->isTabEnabled(1));
    EXPECT_EQ(j.StaticTextFasePacote->text(), QStringLiteral(" Não definido "));
    EXPECT_TRUE(dialogos.Calls().empty()) << textos().join('|').toStdString();
}

// Entity 1 with two due processes (published 10/02 and 12/02) and one
// without a phase order.
struct Composicao : JanelaControleRemessa {
    Instalacao inst;
    TFrmControleRemessa j;
    void SetUp() override
    {
        inst.parametros(QStringLiteral("1"));
        inst.processo(1, QStringLiteral("000001/26"), QDate(2026, 2, 12));
        inst.processo(2, QStringLiteral("000002/26"), QDate(2026, 2, 10), true);
        mostra(j);
    }
    int linha(const QString& proclic) { return linhaDe(j.DBGridProcessos, QStringLiteral("CADLIC_PROCLIC"), proclic); }
    QString marcado(const QString& proclic)
    {
        TFDQuery* ds = j.DigitacaoProcesso();
        const int r = linha(proclic);
        return ds->valueAt(r, ds->FieldByName("MARCADO")).toString();
    }
    void marca(const QString& proclic, bool marcar)
    {
        if ((marcado(proclic) == QLatin1String("S")) != marcar)
            clicaMarcado(j, linha(proclic));
    }
};

TEST_F(Composicao, IncludingProposesTheNumberWarnsAndCountsTheMarks)
{
    j.RzBitBtnIncluir->click();
    ASSERT_TRUE(dialogos.Calls().empty()) << textos().join('|').toStdString();
    EXPECT_EQ(j.PageControlPrinc->currentWidget(), j.TabSheetDigitacao);
    EXPECT_EQ(j.LabelTituloDigitacao->text(),
              QStringLiteral("Geração da Remessa - Movimentações de Processos Licitatórios Pendentes"));
    EXPECT_EQ(j.EditEntidade->text(), QStringLiteral("1"));
    EXPECT_EQ(j.LabelEntidade->text(), QStringLiteral("Prefeitura Municipal (11.111.111/0001-11)"));
    EXPECT_EQ(j.ComboBoxMesReferencia->currentIndex(), QDate::currentDate().month() - 1);
    EXPECT_EQ(j.EditNumero->text(), QStringLiteral("1"));
    EXPECT_TRUE(j.EditNumero->isEnabled());
    EXPECT_TRUE(j.RzBitBtnGravar->isEnabled());
    EXPECT_TRUE(j.LegendaRemovido->isHidden());
    TGradeCadastro* g = j.DBGridProcessos;
    EXPECT_FALSE(g->isColumnHidden(g->Coluna(QStringLiteral("MARCADO"))));
    EXPECT_FALSE(g->isColumnHidden(g->Coluna(QStringLiteral("OPERACIONAL"))));
    // The phase-sequence warning, one line of 20 pixels.
    ASSERT_EQ(j.MensagensAviso().size(), 1);
    EXPECT_TRUE(j.MensagensAviso().at(0).startsWith(QStringLiteral("ATENÇÃO: Exite 1 processo elegível p/envio módulo EDITAL")))
        << j.MensagensAviso().at(0).toStdString();
    EXPECT_EQ(j.PanelCabecalho->height(), 82);

    ASSERT_GE(linha("000001/26"), 0);
    ASSERT_GE(linha("000002/26"), 0);
    // None comes marked: the submission gains nothing yet, and has no package.
    EXPECT_EQ(marcado("000001/26"), QStringLiteral("N"));
    EXPECT_EQ(marcado("000002/26"), QStringLiteral("N"));
    EXPECT_EQ(j.ProcessosAdicionados(), 0);
    EXPECT_EQ(j.ProcessosRemovidos(), 0);
    EXPECT_EQ(j.LabelContadorProcessos->text(), QStringLiteral("Nenhum processo adicionado e/ou removido"));
    EXPECT_EQ(j.StaticTextFasePacote->text(), QStringLiteral(" Não definido "));
    EXPECT_EQ(j.StaticTextPrazoEnvio->text(), QStringLiteral(" Não definido "));
    // A click and the space bar mark alike.
    clicaMarcado(j, linha("000001/26"));
    EXPECT_EQ(marcado("000001/26"), QStringLiteral("S"));
    EXPECT_EQ(j.LabelContadorProcessos->text(), QStringLiteral("1 processo adicionado"));
    EXPECT_EQ(j.StaticTextFasePacote->text(), QStringLiteral("MISC"));
    EXPECT_EQ(j.StaticTextPrazoEnvio->text(), QStringLiteral(" Qui., 12/02 até Qui., 19/02"));
    espaco(j, linha("000002/26"));
    EXPECT_EQ(marcado("000002/26"), QStringLiteral("S"));
    EXPECT_EQ(j.LabelContadorProcessos->text(), QStringLiteral("2 processos adicionados"));
    EXPECT_EQ(j.DataPacoteMaisAntiga(), QDate(2026, 2, 10));
    EXPECT_EQ(j.StaticTextPrazoEnvioFinal->text(), QStringLiteral(" 17/02/2026 "));
    espaco(j, linha("000002/26"));
    EXPECT_EQ(j.LabelContadorProcessos->text(), QStringLiteral("1 processo adicionado"));
    EXPECT_EQ(j.DataPacoteMaisAntiga(), QDate(2026, 2, 12));
    EXPECT_EQ(j.EstiloProcesso(linha("000001/26"), QStringLiteral("MARCADO"), false).Imagens,
              (std::vector<std::pair<int, int>>{{0, 2}, {2, 2}}));
    EXPECT_EQ(j.EstiloProcesso(linha("000002/26"), QStringLiteral("MARCADO"), false).Imagens,
              (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));

    j.resize(1300, 520);
    j.grab().save(pasta() + QStringLiteral("/digitacao.png"));

    // Esc with an added process asks; No keeps the page.
    dialogos.Answer(mrNo);
    tecla(g, Qt::Key_Escape);
    EXPECT_EQ(ultimo(), QStringLiteral("Deseja cancelar a digitação da remessa?"));
    EXPECT_EQ(j.PageControlPrinc->currentWidget(), j.TabSheetDigitacao);
    dialogos.Answer(mrYes);
    tecla(g, Qt::Key_Escape);
    EXPECT_EQ(j.PageControlPrinc->currentWidget(), j.TabSheetControle);
    EXPECT_TRUE(j.MensagensAviso().isEmpty());
    EXPECT_EQ(j.PanelCabecalho->height(), 62);
    EXPECT_EQ(inst.valor("SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA").toInt64(), 0);
}

TEST_F(Composicao, TheCounterLineSpellsOutAddedAndRemoved)
{
    j.RzBitBtnIncluir->click();
    ASSERT_EQ(j.PageControlPrinc->currentWidget(), j.TabSheetDigitacao);
    struct Caso {
        int adicionados, removidos;
        const char* texto;
    };
    const Caso casos[] = {
        {0, 0, "Nenhum processo adicionado e/ou removido"},
        {1, 0, "1 processo adicionado"},
        {2, 0, "2 processos adicionados"},
        {0, 1, "1 processo removido"},
        {0, 3, "3 processos removidos"},
        {1, 1, "1 processo removido e 1 processo adicionado"},
        {4, 2, "2 processos removidos e 4 processos adicionados"},
        {-2, -1, "Nenhum processo adicionado e/ou removido"},
    };
    for (const Caso& c : casos) {
        j.SetProcessosAdicionados(c.adicionados);
        j.SetProcessosRemovidos(c.removidos);
        EXPECT_EQ(j.LabelContadorProcessos->text(), QString::fromUtf8(c.texto)) << c.adicionados << "/" << c.removidos;
        EXPECT_GE(j.ProcessosAdicionados(), 0);
        EXPECT_GE(j.ProcessosRemovidos(), 0);
    }
    // A new submission without added processes has no package yet; with
    // one it is MISC again.
    j.SetProcessosAdicionados(0);
    EXPECT_EQ(j.StaticTextFasePacote->text(), QStringLiteral(" Não definido "));
    j.SetProcessosAdicionados(1);
    EXPECT_EQ(j.StaticTextFasePacote->text(), QStringLiteral("MISC"));
}

TEST_F(Composicao, SavingStoresTheComputedDeadlineAndRefusesWhatCannotBeSaved)
{
    j.RzBitBtnIncluir->click();
    ASSERT_EQ(j.PageControlPrinc->currentWidget(), j.TabSheetDigitacao);
    // Nothing marked.
    ASSERT_EQ(j.ProcessosAdicionados(), 0);
    j.RzBitBtnGravar->click();
    EXPECT_EQ(ultimo(), QStringLiteral("Nenhum processo selecionado para gravação da remessa!"));
    dialogos.Clear();

    marca("000001/26", true);
    marca("000002/26", true);
    for (const char* numero : {"", "0"}) {
        j.EditNumero->setText(QLatin1String(numero));
        j.RzBitBtnGravar->click();
        EXPECT_EQ(ultimo(), QStringLiteral("Nº da Remessa inválido ou não informado!")) << numero;
        dialogos.Clear();
    }
    j.EditNumero->setText(QStringLiteral("5"));
    j.EditObservacao->setText(QStringLiteral("  primeira remessa  "));
    dialogos.Answer(mrYes);
    j.RzBitBtnGravar->click();
    ASSERT_EQ(textos(), QStringList{"Deseja salvar as informações da Remessa ?"});
    EXPECT_EQ(j.PageControlPrinc->currentWidget(), j.TabSheetControle);

    TFDQuery q(&inst.c());
    q.setSQL("SELECT * FROM GAVRO_CTRL_REMESSA");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("NUMERO").AsInteger(), 5);
    EXPECT_EQ(q.FieldByName("EMPRESA").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("AMBIENTE").AsString(), QStringLiteral("PRODUCAO"));
    EXPECT_EQ(q.FieldByName("SITUACAO").AsString(), QStringLiteral("Digitada"));
    EXPECT_EQ(q.FieldByName("DECLARANTE_CNPJ").AsString(), QStringLiteral("11.111.111/0001-11"));
    EXPECT_EQ(q.FieldByName("DECLARANTE_RAZAO").AsString(), QStringLiteral("Prefeitura Municipal"));
    EXPECT_EQ(q.FieldByName("PRAZO_ENVIO").AsDate(), QDate(2026, 2, 17));
    EXPECT_EQ(q.FieldByName("DT_REFERENCIA").AsDate(), QDate(2026, QDate::currentDate().month(), 1));
    EXPECT_EQ(q.FieldByName("OBSERVACOES").AsString(), QStringLiteral("primeira remessa"));
    EXPECT_EQ(q.FieldByName("PACOTE").AsString(), QStringLiteral("MISC"));
    const qint64 pk = q.FieldByName("PK_GAVRO_CTRL_REMESSA").AsLargeInt();
    EXPECT_EQ(inst.valor("SELECT COUNT(*) FROM GAVRO_CTRL_PROCESSO WHERE FK_GAVRO_CTRL_REMESSA = :PK", {Variant(pk)})
                  .toInt64(),
              2);
    // The list shows it, on its row.
    EXPECT_EQ(j.dm()->cdsCtrl_Remessa_vis.FieldByName("NUMERO").AsInteger(), 5);
    EXPECT_EQ(j.ComboBoxPeriodoInicial->currentIndex(), 0);
}

TEST_F(Composicao, ADeadlineThatCannotBeComputedRefusesTheSaveWithoutDying)
{
    // A saved submission whose process row has no package date.
    inst.remessa(101, 1, 2);
    inst.processoSalvo(1001, 101, QStringLiteral("000001/26"), 1, QDate());
    j.FiltrarRemessas();
    ASSERT_TRUE(j.RzBitBtnAlterar->isEnabled());
    j.RzBitBtnAlterar->click();
    ASSERT_EQ(j.PageControlPrinc->currentWidget(), j.TabSheetDigitacao);
    ASSERT_EQ(marcado("000001/26"), QStringLiteral("S"));
    EXPECT_EQ(marcado("000002/26"), QStringLiteral("N"));
    EXPECT_EQ(j.EstiloProcesso(linha("000001/26"), QStringLiteral("DATA_PACOTE"), false).Imagens,
              (std::vector<std::pair<int, int>>{{5, 0}}));
    EXPECT_EQ(j.StaticTextPrazoEnvio->text(), QStringLiteral(" Não definido "));
    EXPECT_EQ(j.StaticTextPrazoEnvioFinal->text(), QStringLiteral(" Não definido "));
    j.RzBitBtnGravar->click();
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].type, mtError);
    EXPECT_EQ(ultimo(), QStringLiteral("Prazo final p/envio não definido: nenhum processo marcado tem data de pacote! "
                                       "Verifique a data de pacote do(s) processo(s) marcado(s)."));
    EXPECT_EQ(j.PageControlPrinc->currentWidget(), j.TabSheetDigitacao);
    EXPECT_EQ(inst.valor("SELECT PRAZO_ENVIO FROM GAVRO_CTRL_REMESSA").toDate(), QDate(2026, 2, 10));
    EXPECT_EQ(inst.valor("SELECT COUNT(*) FROM GAVRO_CTRL_PROCESSO").toInt64(), 1);
    dialogos.Clear();
    // A dated process marked after it gives the deadline again, and the save goes.
    marca("000002/26", true);
    EXPECT_EQ(j.StaticTextPrazoEnvioFinal->text(), QStringLiteral(" 17/02/2026 "));
    dialogos.Answer(mrYes);
    j.RzBitBtnGravar->click();
    EXPECT_EQ(textos(), QStringList{"Deseja salvar as alterações da Remessa ?"});
    EXPECT_EQ(inst.valor("SELECT PRAZO_ENVIO FROM GAVRO_CTRL_REMESSA").toDate(), QDate(2026, 2, 17));
    EXPECT_EQ(inst.valor("SELECT COUNT(*) FROM GAVRO_CTRL_PROCESSO").toInt64(), 2);
}

TEST_F(Composicao, DeliveryIsConfirmedAndClearedResentAndDeletedInOrder)
{
    j.RzBitBtnIncluir->click();
    marca("000001/26", true);
    marca("000002/26", true);
    dialogos.Answer(mrYes);
    j.RzBitBtnGravar->click();
    ASSERT_EQ(inst.valor("SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA").toInt64(), 1);
    dialogos.Clear();
    EXPECT_FALSE(j.RzBitBtnReenviarRemessa->isEnabled());

    // Confirm delivery: a sending date makes it "Enviada" with "SUCESSO".
    j.RzBitBtnConfirmarEnvio->click();
    ASSERT_EQ(j.PageControlPrinc->currentWidget(), j.TabSheetConfirmacao);
    EXPECT_FALSE(j.PageControlPrinc->isTabEnabled(0));
    EXPECT_EQ(j.edtPeriodo->text(), QDate(2026, QDate::currentDate().month(), 1).toString("yyyy-MM"));
    EXPECT_EQ(j.edtPrazoEnvio->text(), QStringLiteral("17/02/2026"));
    j.edtDtEnvio->setDateText(QStringLiteral("18/02/2026"));
    j.edtCodigoRemessa->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(j.edtSituacao->text(), QStringLiteral("Enviada"));
    EXPECT_EQ(j.edtStatusEnvio->text(), QStringLiteral("SUCESSO"));
    EXPECT_EQ(j.lblSituacaoAnterior->text(), QStringLiteral("Digitada"));
    j.edtChaveVerificacao->setText(QStringLiteral("ABC-123"));
    dialogos.Answer(mrYes);
    j.RzBitBtnConfirmar->click();
    EXPECT_EQ(textos(), QStringList{"Deseja salvar as alterações da Remessa ?"});
    EXPECT_EQ(j.PageControlPrinc->currentWidget(), j.TabSheetControle);
    EXPECT_EQ(inst.valor("SELECT SITUACAO || '/' || STATUS_ENVIO || '/' || CHAVE_VERIFICACAO FROM GAVRO_CTRL_REMESSA")
                  .toString(),
              QStringLiteral("Enviada/SUCESSO/ABC-123"));
    EXPECT_EQ(inst.valor("SELECT CAST(DT_ENVIO AS DATE) FROM GAVRO_CTRL_REMESSA").toDate(), QDate(2026, 2, 18));
    EXPECT_FALSE(j.RzBitBtnAlterar->isEnabled());
    EXPECT_TRUE(j.RzBitBtnReenviarRemessa->isEnabled());
    dialogos.Clear();

    // Cleared again: "Digitada", no status.
    j.RzBitBtnConfirmarEnvio->click();
    EXPECT_EQ(j.edtDtEnvio->DateText().trimmed(), QStringLiteral("18/02/2026"));
    j.edtDtEnvio->setDateText(QString());
    j.edtCodigoRemessa->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(j.edtSituacao->text(), QStringLiteral("Digitada"));
    EXPECT_EQ(j.edtStatusEnvio->text(), QString());
    EXPECT_EQ(j.lblSituacaoAnterior->text(), QString());
    dialogos.Answer(mrYes);
    j.RzBitBtnConfirmar->click();
    EXPECT_EQ(inst.valor("SELECT SITUACAO || '/' || COALESCE(STATUS_ENVIO, '-') || '/' || "
                         "COALESCE(CAST(DT_ENVIO AS VARCHAR(30)), '-') FROM GAVRO_CTRL_REMESSA")
                  .toString(),
              QStringLiteral("Digitada/-/-"));
    EXPECT_TRUE(j.RzBitBtnAlterar->isEnabled());
    dialogos.Clear();

    // Sent again, then resent in a rectifying submission.
    j.RzBitBtnConfirmarEnvio->click();
    j.edtDtEnvio->setDateText(QStringLiteral("18/02/2026"));
    dialogos.Answer(mrYes);
    j.RzBitBtnConfirmar->click();
    dialogos.Clear();
    ASSERT_TRUE(j.RzBitBtnReenviarRemessa->isEnabled());
    j.RzBitBtnReenviarRemessa->click();
    ASSERT_TRUE(dialogos.Calls().empty()) << textos().join('|').toStdString();
    EXPECT_EQ(j.LabelTituloDigitacao->text(),
              QStringLiteral("Geração da Remessa - Movimentações de Processos Licitatórios p/Reenvio"));
    EXPECT_TRUE(j.ComboBoxTipoReenvio->isVisibleTo(&j));
    EXPECT_EQ(j.ComboBoxTipoReenvio->currentText(), QStringLiteral("2 - RETIFICAÇÃO"));
    EXPECT_TRUE(j.ModoRetificacao());
    EXPECT_EQ(j.EditObservacao->text(), QStringLiteral("Retificação gerada à partir remessa 1"));
    EXPECT_EQ(j.EditNumero->text(), QStringLiteral("2"));
    ASSERT_GE(linha("000001/26"), 0);
    // In rectification mode marking one of the submission's rows adds it.
    const int antes = j.ProcessosAdicionados();
    marca("000001/26", false);
    const int desmarcado = j.ProcessosAdicionados();
    EXPECT_EQ(desmarcado, std::max(antes - (antes > 0 ? 1 : 0), 0));
    marca("000001/26", true);
    EXPECT_EQ(j.ProcessosAdicionados(), desmarcado + 1);
    EXPECT_EQ(j.EstiloProcesso(linha("000001/26"), QStringLiteral("REABERTURA_FASE"), false).Imagens,
              (std::vector<std::pair<int, int>>{{11, 1}}));
    EXPECT_EQ(j.EstiloProcesso(linha("000001/26"), QStringLiteral("CADLIC_PROCLIC"), false).Fonte, Laranja);
    marca("000002/26", false);
    dialogos.Answer(mrYes);
    j.RzBitBtnGravar->click();
    ASSERT_EQ(textos(), QStringList{"Deseja salvar as informações da Remessa ?"});
    dialogos.Clear();
    EXPECT_EQ(inst.valor("SELECT REMESSA_REF FROM GAVRO_CTRL_REMESSA WHERE NUMERO = 1").toInt64(), 2);
    EXPECT_EQ(inst.valor("SELECT COUNT(*) FROM GAVRO_CTRL_PROCESSO p JOIN GAVRO_CTRL_REMESSA r ON "
                         "r.PK_GAVRO_CTRL_REMESSA = p.FK_GAVRO_CTRL_REMESSA WHERE r.NUMERO = 2 AND p.REENVIOU = "
                         "'2 - RETIFICAÇÃO'")
                  .toInt64(),
              1);
    TGradeCadastro* g = j.DBGridRemessas;
    const int r1 = linhaDe(g, QStringLiteral("NUMERO"), QStringLiteral("1"));
    EXPECT_TRUE(j.EstiloRemessa(r1, QStringLiteral("NUMERO"), false).Riscado);
    EXPECT_EQ(j.EstiloRemessa(r1, QStringLiteral("REMESSA_REF"), false).Fundo, Laranja);
    vaiPara(g, r1);
    EXPECT_FALSE(j.RzBitBtnReenviarRemessa->isEnabled());

    // Deleting the rectified one is refused, the rectifying one goes first.
    j.RzBitBtnExcluir->click();
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].type, mtError);
    EXPECT_TRUE(ultimo().contains(QStringLiteral("Nº Remessa Retificadora: 2"))) << ultimo().toStdString();
    EXPECT_EQ(inst.valor("SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA").toInt64(), 2);
    dialogos.Clear();
    vaiPara(g, linhaDe(g, QStringLiteral("NUMERO"), QStringLiteral("2")));
    dialogos.Answer(mrYes);
    j.RzBitBtnExcluir->click();
    EXPECT_EQ(textos(), QStringList{"Excluir a remessa selecionada?"});
    dialogos.Clear();
    EXPECT_EQ(g->model()->rowCount(), 1);
    vaiPara(g, 0);
    dialogos.Answer(mrYes);
    j.RzBitBtnExcluir->click();
    EXPECT_EQ(textos(), QStringList{"Excluir a remessa selecionada?"});
    EXPECT_EQ(inst.valor("SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA").toInt64(), 0);
    EXPECT_EQ(j.LabelQtdeRemessas->text(), QStringLiteral("nenhuma remessa"));
    dialogos.Clear();
    EXPECT_FALSE(j.RzBitBtnExcluir->isEnabled());
    j.RzBitBtnExcluirClick();
    EXPECT_EQ(ultimo(), QStringLiteral("Nenhuma Remessa selecionada para exclusão!"));
}

TEST_F(Composicao, AlteringOnlyUnmarkingCountsRemovedAndSaves)
{
    j.RzBitBtnIncluir->click();
    marca("000001/26", true);
    marca("000002/26", true);
    dialogos.Answer(mrYes);
    j.RzBitBtnGravar->click();
    dialogos.Clear();
    ASSERT_TRUE(j.RzBitBtnAlterar->isEnabled());
    j.RzBitBtnAlterar->click();
    ASSERT_TRUE(dialogos.Calls().empty()) << textos().join('|').toStdString();
    EXPECT_EQ(j.PageControlPrinc->currentWidget(), j.TabSheetDigitacao);
    EXPECT_TRUE(j.LegendaRemovido->isVisibleTo(&j));
    TGradeCadastro* g = j.DBGridProcessos;
    EXPECT_TRUE(g->isColumnHidden(g->Coluna(QStringLiteral("INFO_REENVIO"))));
    EXPECT_EQ(j.ProcessosRemovidos(), 0);
    marca("000002/26", false);
    EXPECT_EQ(j.ProcessosRemovidos(), 1);
    EXPECT_EQ(j.LabelContadorProcessos->text(), QStringLiteral("1 processo removido"));
    const int r = linha("000002/26");
    const auto e = j.EstiloProcesso(r, QStringLiteral("CADLIC_PROCLIC"), false);
    EXPECT_EQ(e.Fonte, QColor(255, 0, 0));
    EXPECT_TRUE(e.Riscado);
    dialogos.Answer(mrYes);
    j.RzBitBtnGravar->click();
    EXPECT_EQ(textos(), QStringList{"Deseja salvar as alterações da Remessa ?"});
    EXPECT_EQ(inst.valor("SELECT COUNT(*) FROM GAVRO_CTRL_PROCESSO").toInt64(), 1);
    EXPECT_EQ(inst.valor("SELECT PRAZO_ENVIO FROM GAVRO_CTRL_REMESSA").toDate(), QDate(2026, 2, 19));
}

TEST_F(JanelaControleRemessa, TheLegacyControlsSubmissionsMigrateIn2025)
{
    Instalacao inst(2025);
    inst.parametros(QStringLiteral("1"));
    for (int n : {3, 4})
        inst.c().ExecSQL(QStringLiteral("INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, DB, MES, NROSEQ_REMESSA, "
                                        "PROCLIC, ARQUIVO, RECIBO_TCE) VALUES (0, 1, -1, 2, :N, '000009/25', 'EDITAL', "
                                        "'REC')"),
                         {Variant(n)});
    TFrmControleRemessa j;
    mostra(j);
    ASSERT_TRUE(j.RzBitBtnMigrar->isVisibleTo(&j));
    dialogos.Answer(mrNo);
    j.RzBitBtnMigrar->click();
    EXPECT_EQ(ultimo(), QStringLiteral("Ambiente: PRODUCAO\r\rDeseja continuar com a migração de 2 remessa(s) do "
                                       "Controle Edital ?"));
    EXPECT_EQ(inst.valor("SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA").toInt64(), 0);
    dialogos.Clear();
    dialogos.Answer(mrYes);
    j.RzBitBtnMigrar->click();
    EXPECT_EQ(ultimo(), QStringLiteral("2 remessa(s) migrada(s) com sucesso!"));
    EXPECT_EQ(coluna(j.DBGridRemessas->model(), j.DBGridRemessas->Coluna("NUMERO")), (QStringList{"4", "3"}));
    EXPECT_FALSE(j.RzBitBtnMigrar->isVisibleTo(&j));
    dialogos.Clear();
    j.RzBitBtnMigrarClick();
    EXPECT_EQ(ultimo(), QStringLiteral("Nenhuma remessa do Controle Edital encontrada para migração!<hr><p><em><b>NOTA"
                                       "</b>: lembrando que só serão migradas os números de remessa que existam no "
                                       "Controle Edital e que não existam aqui.</em></p>"));
}

TEST_F(JanelaControleRemessa, LastYearsSubmissionsAreImportedFrom2025)
{
    Instalacao inst(2026);
    inst.parametros(QStringLiteral("1"));
    inst.inst().CriaBase(QStringLiteral("2025"));
    {
        TFDConnection ant;
        Configura_Conexao_Suite(ant, inst.inst().CaminhoBase(QStringLiteral("2025")));
        for (int n : {1, 2})
            ant.ExecSQL(QStringLiteral("INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, AMBIENTE, "
                                       "NUMERO, DT_INCLUSAO, DT_REFERENCIA, SITUACAO, PACOTE) VALUES (:PK, 1, -1, "
                                       "'PRODUCAO', :N, :INC, :REF, 'Enviada', 'MISC')"),
                        {Variant(500 + n), Variant(n), Variant(QDate(2025, 3, n)), Variant(QDate(2025, 3, 1))});
    }
    TFrmControleRemessa j;
    mostra(j);
    ASSERT_TRUE(j.BtnImportarExercAnt->isVisibleTo(&j));
    EXPECT_EQ(j.BtnImportarExercAnt->text(), QStringLiteral("Importar do Exercício Anterior (2025)"));
    dialogos.Answer(mrYes);
    j.BtnImportarExercAnt->click();
    EXPECT_EQ(textos(), (QStringList{"Continuar com a Importação de registros do exercício anterior (2025) para 2026 ?",
                                     "Remessa(s) importada(s) com sucesso!"}));
    EXPECT_FALSE(j.BtnImportarExercAnt->isVisibleTo(&j));
    EXPECT_EQ(j.DBGridRemessas->model()->rowCount(), 2);

    // Once this database holds as many, the button stays hidden.
    TFrmControleRemessa outra;
    mostra(outra);
    EXPECT_FALSE(outra.BtnImportarExercAnt->isVisibleTo(&outra));
}

} // namespace TFrmControleRemessaTest_

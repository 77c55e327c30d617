// Every work window of the program, opened on the demo data the way the main
// window opens it, in a main window of the size a maximised window has on a
// 1366x768 screen: what the user acts on must be on the screen or inside
// something that scrolls, and no caption or grid title may be cut.
// With GAVRO_JANELAS_PNG set to a folder, each window's picture is saved
// there too (for a look under xvfb-run).
#include "app/Inicio.h"
#include "app/Modulos.h"
#include "app/TBarraGrupos.h"
#include "app/TFRM_PRINCIPAL.h"
#include "core/ui/TJanelasModulo.h"
#include "app/TRegraMDI.h"
#include "AppTestUtil.h"
#include "core/TDM.h"
#include "core/TdmBase.h"
#include "log/TdmNewLog.h"
#include "core/testkit/TestInstalacao.h"
#include "core/testkit/FixturaDemo.h"
#include "platform/widgets/TReportPreview.h"
#include "controls/ui/TListasInteiras.h"
#include "controls/ui/tests/ListaAberta.h"
#include "core/ui/TFrmPesquisaEmpresa.h"
#include "core/ui/Tfrmpesquisa.h"
#include "documents/ui/TFrmFileControl.h"
#include "documents/ui/TfrmVisualizarAnexo.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmExtraConfig.h"
#include "registrations/ui/TFrmCadTipoExtra.h"
#include "registrations/ui/TFrmImpRotaEscolar.h"
#include "registrations/ui/TFrmLocRecFundeb.h"
#include "registrations/ui/TFrmLocSubTipo.h"
#include "registrations/ui/TFrmPesqFornecedor.h"
#include "registrations/ui/TFrmPesqVeiculo.h"
#include "registrations/ui/Tfrmlocalizafichades.h"
#include "reports/ui/TFrmBoletAnalise.h"
#include "reports/ui/TFrmImpCredAdicExcesso.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace JanelasTelaTest_ {

// A maximised window on a 1366x768 screen: the taskbar and the caption take
// about 70 pixels of the height.
constexpr int kLargura = 1366;
constexpr int kAltura = 768 - 40 - 31;

void processa()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

bool rolavel(const QWidget* w, const QWidget* janela)
{
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

QString nome(const QWidget* w)
{
    QString texto;
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        texto = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(w))
        texto = l->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(w))
        texto = g->title();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), texto.left(40));
}

// The part of `w` that shows: its rect cut by every parent up to the window
// and by the window's visible rect, in the window's coordinates.
QRect visivel(const QWidget* w, const QWidget* janela, const QRect& area)
{
    QRect r(w->mapTo(janela, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        r &= QRect(p->mapTo(janela, QPoint(0, 0)), p->size());
    return r & area;
}

// A caption, or a text the user cannot scroll to, wider than its control.
bool cortado(const QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    const auto largura = [&fm](QString t) { return fm.horizontalAdvance(t.remove(QLatin1Char('&'))); };
    if (auto* l = qobject_cast<const QLabel*>(w))
        return !l->wordWrap() && !l->text().isEmpty() && l->pixmap().isNull() && !l->text().contains(QLatin1Char('<'))
               && l->sizeHint().width() > l->width();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().isEmpty())
            return false;
        int indicador = 0;
        if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
            indicador = w->style()->pixelMetric(QStyle::PM_IndicatorWidth)
                        + w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        const int icone = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        int maior = 0;
        for (const QString& linha : b->text().split(QLatin1Char('\n')))
            maior = qMax(maior, largura(linha));
        return maior + indicador + icone + 4 > b->width();
    }
    // A box the user cannot type in shows its text whole.
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return (!e->isEnabled() || e->isReadOnly()) && e->echoMode() == QLineEdit::Normal
               && largura(e->text()) + 8 > e->width();
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        if (c->isEditable())
            return false;
        const int seta = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
        for (int i = 0; i < c->count(); ++i)
            if (largura(c->itemText(i)) + seta > c->width())
                return true;
    }
    return false;
}

// What of the page shown is off the screen or cut.
QStringList falhasPagina(QWidget* janela, const QRect& area)
{
    QStringList falhas;
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != janela->window() || rolavel(w, janela))
            continue;
        const bool controle = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)
                              || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
                              || qobject_cast<QAbstractScrollArea*>(w);
        if (controle && visivel(w, janela, area) != QRect(w->mapTo(janela, QPoint(0, 0)), w->size()))
            falhas << QStringLiteral("fora da tela: ") + nome(w);
        if (cortado(w))
            falhas << QStringLiteral("texto cortado: ") + nome(w);
    }
    for (QHeaderView* h : janela->findChildren<QHeaderView*>()) {
        if (!h->isVisible() || h->orientation() != Qt::Horizontal || !h->model())
            continue;
        for (int c = 0; c < h->count(); ++c)
            if (!h->isSectionHidden(c) && h->sectionSize(c) > 0 && h->sectionSize(c) < h->sectionSizeHint(c))
                falhas << QStringLiteral("título cortado: %1 \"%2\"")
                              .arg(nome(h), h->model()->headerData(c, Qt::Horizontal).toString());
    }
    return falhas;
}

// Every page of every tab of the window in turn; `pagina` sees each page shown.
QStringList falhas(QWidget* janela, const QRect& area, const std::function<void(const QString&)>& pagina)
{
    processa();
    QStringList r = falhasPagina(janela, area);
    pagina(QString());
    int n = 0;
    const QList<QTabWidget*> abas = janela->findChildren<QTabWidget*>();
    std::vector<int> atuais;
    for (QTabWidget* t : abas)
        atuais.push_back(t->currentIndex());
    for (QTabWidget* t : abas) {
        // A tab inside another tab's page shows only with that page.
        for (QWidget* p = t; p && p != janela; p = p->parentWidget())
            if (auto* acima = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
                if (acima->indexOf(p) >= 0)
                    acima->setCurrentWidget(p);
        const int atual = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i) || i == atual)
                continue;
            t->setCurrentIndex(i);
            processa();
            for (const QString& f : falhasPagina(janela, area))
                r << QStringLiteral("[%1] %2").arg(t->tabText(i), f);
            pagina(QString::number(++n));
        }
        t->setCurrentIndex(atual);
    }
    for (qsizetype i = 0; i < abas.size(); ++i)
        abas[i]->setCurrentIndex(atuais[size_t(i)]);
    r.removeDuplicates();
    return r;
}

struct Janelas : ::testing::Test {
    TestInstalacao inst;
    JanelasDoPrograma janelas;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    std::unique_ptr<TFRM_PRINCIPAL> principal;
    QString pasta = qEnvironmentVariable("GAVRO_JANELAS_PNG");
    // Class -> what is wrong with it.
    std::map<QString, QStringList> resultado;
    // With the program's fit and focus highlight, each page's lists opened:
    // class -> the lists that hide items, with the items.
    std::unique_ptr<TListasInteiras> fit;
    std::unique_ptr<ListaAberta::FocoDoPrograma> foco;
    std::map<QString, QStringList> listas;

    void abreListas(QWidget* janela, const QString& classe)
    {
        for (QComboBox* c : janela->findChildren<QComboBox*>()) {
            if (!c->isVisible() || c->window() != janela->window())
                continue;
            // A list taller than the screen (the municipalities) scrolls within it.
            if (c->view()->sizeHintForRow(0) * c->count() > c->screen()->availableGeometry().height()) {
                c->showPopup();
                processa();
                if (!c->screen()->geometry().contains(c->view()->window()->frameGeometry()))
                    listas[classe] << c->objectName() + QStringLiteral(": fora da tela");
                c->hidePopup();
                continue;
            }
            const QStringList escondidos = ListaAberta::Itens_Escondidos(*c);
            if (!escondidos.isEmpty())
                listas[classe] << QStringLiteral("%1 (%2 itens): %3")
                                      .arg(c->objectName())
                                      .arg(c->count())
                                      .arg(escondidos.join(QStringLiteral(", ")));
        }
    }

    void SetUp() override
    {
        FixturaDemo::Carrega(inst);
        inst.CriaDM();
        TSessaoInformada s;
        s.Codigo = QStringLiteral("1");
        s.Login = QStringLiteral("CONTADOR");
        s.Usuario = QStringLiteral("HELENA MARQUES COSTA");
        s.Senha = QStringLiteral("demo");
        s.DB = QStringLiteral("1");
        principal = std::make_unique<TFRM_PRINCIPAL>(s);
        Cria_Modulos_Sessao();
        principal->setGeometry(0, 0, kLargura, kAltura);
        principal->show();
        processa();
    }
    void TearDown() override
    {
        principal.reset();
        delete dmNewLog;
        dmNewLog = nullptr;
        delete dmBase;
        dmBase = nullptr;
    }

    // Saves each page's picture when pictures are asked for.
    std::function<void(const QString&)> guarda(QWidget* alvo, const QString& classe)
    {
        return [this, alvo, classe](const QString& pagina) {
            if (fit)
                abreListas(alvo, classe);
            if (pasta.isEmpty())
                return;
            QDir().mkpath(pasta);
            const QString nome = pagina.isEmpty() ? classe : classe + QLatin1Char('_') + pagina;
            alvo->grab().save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
        };
    }

    // A modal window: its size on the screen, then what of it shows there.
    void examinaModal(QWidget* janela, const QString& classe)
    {
        processa();
        QWidget* quadro = janela->window();
        const QRect area(QPoint(0, 0), QSize(kLargura, kAltura));
        QStringList f = falhas(quadro, area, guarda(quadro, classe));
        if (quadro->width() > kLargura || quadro->height() > kAltura)
            f.prepend(QStringLiteral("maior que a tela: %1x%2").arg(quadro->width()).arg(quadro->height()));
        resultado[classe] = f;
    }

    void examinaMDI(QMdiSubWindow* sub, const QString& classe)
    {
        processa();
        QWidget* janela = sub->widget();
        QMdiArea& area = principal->AreaMDI();
        const QRect visto(janela->mapFrom(area.viewport(), QPoint(0, 0)), area.viewport()->size());
        resultado[classe] = falhas(janela, visto & janela->rect(), guarda(principal.get(), classe));
    }

    // Opens through the side bar's button, as the user does; a modal window
    // is examined while it is shown, then closed.
    void abreBotao(TBotaoBarra* b)
    {
        QPointer<QMdiSubWindow> antes = principal->AreaMDI().currentSubWindow();
        // Checked until the window is up: its creation may let events run before it shows.
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, principal.get(), [this, &espera] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m)
                return;
            espera.stop();
            examinaModal(m, classeDe(m));
            if (auto* d = qobject_cast<QDialog*>(m))
                d->done(QDialog::Rejected);
            else
                m->close();
        });
        espera.start(0);
        if (b->Acao())
            b->Acao()->trigger();
        else
            b->click();
        processa();
        QMdiSubWindow* sub = principal->AreaMDI().currentSubWindow();
        if (sub && sub != antes && sub->widget())
            examinaMDI(sub, classeDe(sub->widget()));
    }

    // Every window of the program, each in turn.
    void abreTodas()
    {
        const QStringList semJanela = {QStringLiteral("actLogErros"), QStringLiteral("actArqErro")};
        for (TGrupoBarra* g : principal->Barra().Grupos())
            for (TBotaoBarra* b : g->Botoes()) {
                if (b->objectName() == QLatin1String("btnPortal")
                    || (b->Acao() && semJanela.contains(b->Acao()->objectName())))
                    continue;
                abreBotao(b);
            }
        principal->RegraMDI().FechaAtual();
        // The registered windows no button opens: modally, in a frame as the main window does.
        for (const QString& classe : TJanelasModulo::Classes()) {
            if (resultado.count(classe))
                continue;
            QDialog moldura(principal.get());
            auto* l = new QVBoxLayout(&moldura);
            l->setContentsMargins(0, 0, 0, 0);
            QWidget* janela = TJanelasModulo::Cria(classe);
            ASSERT_TRUE(janela) << classe.toStdString();
            if (auto* d = qobject_cast<QDialog*>(janela)) {
                std::unique_ptr<QWidget> dono(janela);
                d->setParent(principal.get(), d->windowFlags() | Qt::Dialog);
                d->show();
                examinaModal(d, classe);
                d->close();
                continue;
            }
            l->addWidget(janela);
            moldura.show();
            examinaModal(&moldura, classe);
            moldura.close();
        }
        // The pickers and the windows other windows open, modally.
        TdmExtraConfig extra;
        const std::vector<std::pair<const char*, std::function<QDialog*()>>> internas = {
            {"TFrmPesquisaEmpresa", [] { return new TFrmPesquisaEmpresa; }},
            {"Tfrmpesquisa", [] { return new Tfrmpesquisa; }},
            {"TFrmPesqFornecedor", [] { return new TFrmPesqFornecedor; }},
            {"Tfrmlocalizafichades", [] { return new Tfrmlocalizafichades; }},
            {"TFrmLocRecFundeb", [] { return new TFrmLocRecFundeb; }},
            {"TFrmLocSubTipo", [&extra] { return new TFrmLocSubTipo(extra); }},
            {"TFrmCadTipoExtra", [&extra] { return new TFrmCadTipoExtra(extra, QString(), false); }},
            {"TFrmImpRotaEscolar", [] { return new TFrmImpRotaEscolar; }},
            {"TFrmPesqVeiculo", [] { return new TFrmPesqVeiculo; }},
            {"TFrmImpCredAdicExcesso", [] { return new TFrmImpCredAdicExcesso; }},
            {"TFrmBoletAnalise", [] { return new TFrmBoletAnalise; }},
            {"TFrmFileControl", [] { return new TFrmFileControl; }},
            {"TfrmVisualizarAnexo", [] { return new TfrmVisualizarAnexo; }},
        };
        for (const auto& [classe, cria] : internas) {
            std::unique_ptr<QDialog> d(cria());
            d->setParent(principal.get(), d->windowFlags() | Qt::Dialog);
            d->show();
            examinaModal(d.get(), QString::fromLatin1(classe));
            d->close();
        }
    }

    static QString classeDe(QWidget* w)
    {
        // A window that is no dialog is shown inside a plain dialog.
        if (w->metaObject() == &QDialog::staticMetaObject && w->layout() && w->layout()->count() == 1
            && w->layout()->itemAt(0)->widget())
            w = w->layout()->itemAt(0)->widget();
        return QString::fromLatin1(w->metaObject()->className());
    }
};

TEST_F(Janelas, EveryWindowFitsA1366x768Screen)
{
    abreTodas();
    EXPECT_GE(resultado.size(), size_t(TJanelasModulo::Classes().size()));
    for (const auto& [classe, f] : resultado)
        EXPECT_TRUE(f.isEmpty()) << classe.toStdString() << ":\n  " << f.join(QStringLiteral("\n  ")).toStdString();
}

// Each year's generator window opened as the main window opens it: the
// frame's buttons as the year's window says (none in 2023, 2022, 2019 and
// 2018; minimise, maximise and close in the others).
TEST_F(Janelas, EachYearsGeneratorWindowHasItsYearsBorderIcons)
{
    for (const char* ano : {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}) {
        SCOPED_TRACE(ano);
        const QString classe = QStringLiteral("TFRM_GERA") + QLatin1String(ano);
        QMdiSubWindow* sub = principal->RegraMDI().Abre([&classe] { return TJanelasModulo::Cria(classe); });
        ASSERT_TRUE(sub);
        processa();
        const bool semIcones = QStringList{"2023", "2022", "2019", "2018"}.contains(QLatin1String(ano));
        for (Qt::WindowType botao : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                     Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint})
            EXPECT_EQ(sub->windowFlags().testFlag(botao), !semIcones) << botao;
        EXPECT_TRUE(sub->windowFlags().testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(sub->isMaximized());
        principal->RegraMDI().FechaAtual();
    }
}

// Every list of every window (each page of each, as it opens on the demo)
// opened with the program's fit and focus highlight: every item in sight.
// The generator's lists after a run are its own window test's; a report's
// "Salvar como" is opened here.
TEST_F(Janelas, EveryListOfEveryWindowShowsAllItsItems)
{
    fit = std::make_unique<TListasInteiras>();
    foco = std::make_unique<ListaAberta::FocoDoPrograma>();
    abreTodas();
    EXPECT_GE(resultado.size(), size_t(TJanelasModulo::Classes().size()));

    TReportPreview previa(TReportDocument{}, TReportOutput{}, principal.get());
    previa.show();
    QTimer::singleShot(0, principal.get(), [this] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        abreListas(d, QStringLiteral("Salvar como"));
        EXPECT_GE(d->findChildren<QComboBox*>().size(), 1);
        d->reject();
    });
    previa.save();
    for (const auto& [classe, f] : listas)
        ADD_FAILURE() << classe.toStdString() << ":\n  " << f.join(QStringLiteral("\n  ")).toStdString();
}

} // namespace JanelasTelaTest_

#include "registrations/ui/TFrmDeducaoReceita.h"

#include "core/ui/TAplicacao.h"
#include "registrations/TdmDeducaoReceita.h"
#include "registrations/ui/TFrmLocRecFundeb.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShowEvent>
#include <QVBoxLayout>

namespace TFrmDeducaoReceita_ {

TColunaGrade coluna(const char* campo, const char* titulo, int largura)
{
    TColunaGrade c;
    c.Campo = QLatin1String(campo);
    c.Titulo = QString::fromUtf8(titulo);
    c.Largura = largura;
    return c;
}

} // namespace TFrmDeducaoReceita_

TFrmDeducaoReceita::TFrmDeducaoReceita(QWidget* parent) : QDialog(parent)
{
    using namespace TFrmDeducaoReceita_;
    setObjectName(QStringLiteral("FrmDeducaoReceita"));
    setWindowTitle(QStringLiteral("Deduções da Receita do FUNDEB"));
    DBGrid3 = new TGradeCadastro(this);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    TColunaGrade codigo = coluna("COD_TCE", "Código TCE (F2)", 140);
    codigo.Editavel = true;
    // A typed code is checked against the exercise's list and stored like a
    // pick (the value is written from the event loop, after the editor closed).
    codigo.DefineTexto = [this](TField& campo, const QString& texto) {
        m_dm->DefineCodigoDigitado(campo, texto);
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_dm)
                    m_dm->aplicaAlteracoes();
            },
            Qt::QueuedConnection);
    };
    DBGrid3->DefineColunas({coluna("CODRE_REF", "Receita KWIM", 150), coluna("NOMRE", "Descrição da Receita", 420),
                            coluna("VALOR", "Valor", 110), codigo});
    DBGrid3->installEventFilter(this);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(TGradeCadastro::Legenda(this));
    rodape->addStretch(1);
    auto* v = new QVBoxLayout(this);
    v->addWidget(DBGrid3, 1);
    v->addLayout(rodape);
    resize(900, 460);

    MostraLocalizador = [](TFrmLocRecFundeb& f) { return f.exec() == QDialog::Accepted; };
}

TFrmDeducaoReceita::~TFrmDeducaoReceita() { liberaModulo(); }

void TFrmDeducaoReceita::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous() && !m_dm)
        TAplicacao::Entrega(
            [this] {
                FormShow();
                return true;
            },
            this);
}

void TFrmDeducaoReceita::FormShow()
{
    m_dm = std::make_unique<TdmDeducaoReceita>();
    DBGrid3->DefineDataSet(&m_dm->CdsDed);
    m_dm->iniciaFormDedu();
}

void TFrmDeducaoReceita::EscolheCodigo()
{
    if (!m_dm || !m_dm->CdsDed.Active() || m_dm->CdsDed.IsEmpty())
        return;
    DBGrid3->ConfirmaEdicao();
    TFrmLocRecFundeb localizador(this);
    localizador.dmDeducaoReceita = m_dm.get();
    if (MostraLocalizador && MostraLocalizador(localizador))
        m_dm->gravaCodTCE();
}

bool TFrmDeducaoReceita::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid3 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        TAplicacao::Entrega(
            [this] {
                EscolheCodigo();
                return true;
            },
            this);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmDeducaoReceita::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        liberaModulo();
}

void TFrmDeducaoReceita::liberaModulo()
{
    if (DBGrid3)
        DBGrid3->DefineDataSet(nullptr);
    m_dm.reset();
}

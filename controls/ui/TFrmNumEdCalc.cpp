#include "controls/ui/TFrmNumEdCalc.h"

#include "controls/ui/TEvButtonEdit.h"
#include "controls/ui/TEvNumEdit.h"
#include "platform/text/Regional.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace TFrmNumEdCalc_ {

constexpr int kAltura = 166;
constexpr int kBotaoL = 27;
constexpr int kBotaoA = 19;

} // namespace TFrmNumEdCalc_

TFrmNumEdCalc* TFrmNumEdCalc::Instance()
{
    // Owned by the application: lives until the program ends.
    static QPointer<TFrmNumEdCalc> unica;
    if (!unica)
        unica = new TFrmNumEdCalc(false, 124);
    return unica;
}

TFrmNumEdCalc::TFrmNumEdCalc(bool dataAware, int clientWidth)
    : QDialog(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), m_calc(dataAware)
{
    setObjectName(dataAware ? QStringLiteral("FrmDBNumEdCalc") : QStringLiteral("FrmNumEdCalc"));
    setWindowTitle(QStringLiteral("Calculadora"));
    setFixedSize(clientWidth, TFrmNumEdCalc_::kAltura);
    setFocusPolicy(Qt::StrongFocus);

    PanBack = new QFrame(this);
    PanBack->setObjectName(QStringLiteral("PanBack"));
    PanBack->setGeometry(0, 0, clientWidth, TFrmNumEdCalc_::kAltura);
    PanBack->installEventFilter(this);

    PanDisplay = new QLabel(QStringLiteral("0"), PanBack);
    PanDisplay->setObjectName(QStringLiteral("PanDisplay"));
    PanDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PanDisplay->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanDisplay->setAutoFillBackground(true);
    PanDisplay->setBackgroundRole(QPalette::Base);
    QFont negrito = PanDisplay->font();
    negrito.setBold(true);
    PanDisplay->setFont(negrito);
    PanDisplay->setGeometry(4, 4, 4 * TFrmNumEdCalc_::kBotaoL + 3 * 2, 20);
    PanDisplay->setMargin(2);
    PanDisplay->installEventFilter(this);

    struct Def {
        const char* nome;
        const char* texto;
    };
    const Def linhas[5][4] = {
        {{"BtnCE", "CE"}, {"BtnC", "C"}, {"BtnSgn", "±"}, {"BtnPerc", "%"}},
        {{"Btn7", "7"}, {"Btn8", "8"}, {"Btn9", "9"}, {"BtnMult", "×"}},
        {{"Btn4", "4"}, {"Btn5", "5"}, {"Btn6", "6"}, {"BtnDiv", "÷"}},
        {{"Btn1", "1"}, {"Btn2", "2"}, {"Btn3", "3"}, {"BtnSub", "-"}},
        {{"Btn0", "0"}, {"BtnSep", ","}, {"BtnRes", "="}, {"BtnAdd", "+"}},
    };
    auto novo = [this](const QString& nome, const QString& texto, const QRect& r) {
        auto* b = new QPushButton(texto, PanBack);
        b->setObjectName(nome);
        b->setGeometry(r);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        return b;
    };
    for (int l = 0; l < 5; ++l) {
        for (int c = 0; c < 4; ++c) {
            const QString nome = QString::fromLatin1(linhas[l][c].nome);
            QPushButton* b = novo(nome, QString::fromUtf8(linhas[l][c].texto),
                                  QRect(4 + c * (TFrmNumEdCalc_::kBotaoL + 2), 28 + l * (TFrmNumEdCalc_::kBotaoA + 2), TFrmNumEdCalc_::kBotaoL, TFrmNumEdCalc_::kBotaoA));
            if (nome.size() == 4 && nome.at(3).isDigit())
                connect(b, &QPushButton::clicked, this, [this, nome] { BtnNumClick(nome.at(3)); });
            else if (nome == QLatin1String("BtnSep"))
                connect(b, &QPushButton::clicked, this, [this] { BtnNumClick(QLatin1Char('.')); });
            else if (nome == QLatin1String("BtnAdd") || nome == QLatin1String("BtnSub") || nome == QLatin1String("BtnMult")
                     || nome == QLatin1String("BtnDiv"))
                connect(b, &QPushButton::clicked, this, [this, nome] { BtnBaseOpClick(nome); });
            else if (nome == QLatin1String("BtnCE"))
                connect(b, &QPushButton::clicked, this, [this] { m_calc.BtnCE(); ShowDisplay(); });
            else if (nome == QLatin1String("BtnC"))
                connect(b, &QPushButton::clicked, this, [this] { m_calc.BtnC(); ShowDisplay(); });
            else if (nome == QLatin1String("BtnSgn"))
                connect(b, &QPushButton::clicked, this, [this] { m_calc.Sign(); ShowDisplay(); });
            else if (nome == QLatin1String("BtnPerc"))
                connect(b, &QPushButton::clicked, this, [this] { m_calc.Percent(); ShowDisplay(); });
            else if (nome == QLatin1String("BtnRes"))
                connect(b, &QPushButton::clicked, this, [this] { m_calc.Result(); ShowDisplay(); });
        }
    }
    auto* bevel = new QFrame(PanBack);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(4, 134, clientWidth - 8, 2);
    QPushButton* cancelar = novo(QStringLiteral("BtnCancel"), QStringLiteral("&Cancelar"), QRect(4, 140, 58, 22));
    QPushButton* ok = novo(QStringLiteral("BtnOK"), QStringLiteral("&OK"), QRect(clientWidth - 62, 140, 58, 22));
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, [this] { BtnOKClick(); });

    m_calc.ResetCalculator();
}

void TFrmNumEdCalc::Open(TEvNumEdit* owner)
{
    m_owner = owner;
    TEvEdit::PlacePopup(this, owner, 135, 205);
    Start(owner->Value());
    exec();
}

void TFrmNumEdCalc::Start(double value)
{
    m_calc.Start(value);
    ShowDisplay();
    setFocus();
}

QString TFrmNumEdCalc::DisplayText() const
{
    return PanDisplay->text();
}

QPushButton* TFrmNumEdCalc::ButtonNamed(const QString& name) const
{
    return findChild<QPushButton*>(name);
}

void TFrmNumEdCalc::ShowDisplay()
{
    PanDisplay->setText(m_calc.Display());
}

void TFrmNumEdCalc::BtnNumClick(QChar c)
{
    Key(c);
}

void TFrmNumEdCalc::BtnBaseOpClick(const QString& name)
{
    QChar op = TEvNumCalculator::OpAdd;
    if (name == QLatin1String("BtnSub"))
        op = TEvNumCalculator::OpSub;
    else if (name == QLatin1String("BtnMult"))
        op = TEvNumCalculator::OpMult;
    else if (name == QLatin1String("BtnDiv"))
        op = TEvNumCalculator::OpDiv;
    m_calc.BaseOp(op);
    ShowDisplay();
}

void TFrmNumEdCalc::BtnOKClick()
{
    if (!m_calc.IsError())
        HandResult(m_calc.ResultText());
    accept();
}

void TFrmNumEdCalc::HandResult(const QString& text)
{
    if (!m_owner)
        return;
    m_owner->setFocus(Qt::OtherFocusReason);
    m_owner->setText(text);
    m_owner->selectAll();
}

bool TFrmNumEdCalc::AutoHide() const
{
    return m_owner && m_owner->AutoHideCalculator();
}

void TFrmNumEdCalc::Key(QChar c)
{
    switch (m_calc.HandleCalculatorKey(c)) {
    case TEvNumCalculator::Action::OK: BtnOKClick(); return;
    case TEvNumCalculator::Action::Cancel: reject(); return;
    case TEvNumCalculator::Action::None: break;
    }
    ShowDisplay();
}

void TFrmNumEdCalc::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Key(QChar(13)); return;
    case Qt::Key_Escape: Key(QChar(27)); return;
    case Qt::Key_Backspace: Key(QChar(8)); return;
    default: break;
    }
    const QString t = event->text();
    if (t.size() == 1 && t.at(0).isPrint()) {
        Key(t.at(0));
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFrmNumEdCalc::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && isVisible() && AutoHide())
        reject();
    return QDialog::event(event);
}

bool TFrmNumEdCalc::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == PanBack || watched == PanDisplay) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_last = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        } else if (event->type() == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(event);
            if (m->buttons() & Qt::LeftButton) {
                const QPoint agora = m->globalPosition().toPoint();
                move(pos() + agora - m_last);
                m_last = agora;
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

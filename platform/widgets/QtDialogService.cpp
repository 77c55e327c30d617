#include "platform/widgets/QtDialogService.h"

#include "platform/base/Exception.h"
#include "platform/ui/PlatformTexts.h"
#include "platform/widgets/SelectDirectoryDialog.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <algorithm>
#include <array>

namespace QtDialogService_ {

// Work with widgets only on the GUI thread; a worker waits for the answer.
template <class F>
auto onGuiThread(F f) -> decltype(f())
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        throw Exception(QStringLiteral("Não há aplicação para mostrar a mensagem."));
    if (QThread::currentThread() == app->thread())
        return f();
    decltype(f()) result{};
    QMetaObject::invokeMethod(app, std::move(f), Qt::BlockingQueuedConnection, &result);
    return result;
}

QWidget* parentOf(QWidget* given)
{
    if (given)
        return given;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// The messages break lines with a CR alone, which a label does not break on.
QString plainText(const QString& text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QMessageBox::Icon iconOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::Icon iconOf(MessageBoxIcon icon)
{
    switch (icon) {
    case MessageBoxIcon::None: break;
    case MessageBoxIcon::Error: return QMessageBox::Critical;
    case MessageBoxIcon::Warning: return QMessageBox::Warning;
    case MessageBoxIcon::Information: return QMessageBox::Information;
    case MessageBoxIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole roleOf(TMsgDlgBtn b)
{
    switch (b) {
    case mbYes:
    case mbYesToAll:
    case mbAll: return QMessageBox::YesRole;
    case mbNo:
    case mbNoToAll: return QMessageBox::NoRole;
    case mbOK:
    case mbRetry:
    case mbIgnore: return QMessageBox::AcceptRole;
    case mbCancel:
    case mbAbort:
    case mbClose: return QMessageBox::RejectRole;
    case mbHelp: return QMessageBox::HelpRole;
    }
    return QMessageBox::ActionRole;
}

TMsgDlgBtn defaultOf(const MessageDlgRequest& r, TMsgDlgButtons buttons)
{
    if (r.defaultButton && buttons.contains(*r.defaultButton))
        return *r.defaultButton;
    if (buttons.contains(mbOK))
        return mbOK;
    if (buttons.contains(mbYes))
        return mbYes;
    return buttons.list().front();
}

int messageDlg(const MessageDlgRequest& r)
{
    QMessageBox box(parentOf(r.parent));
    box.setWindowTitle(r.title.isEmpty() ? MessageDlgTitle(r.type) : r.title);
    box.setIcon(iconOf(r.type));
    // Plain text unless asked: mark-up in a plain message is shown as typed.
    if (r.format == MessageFormat::RichText) {
        box.setTextFormat(Qt::RichText);
        box.setText(r.text);
    } else {
        box.setTextFormat(Qt::PlainText);
        box.setText(plainText(r.text));
    }

    const TMsgDlgButtons buttons = r.buttons.isEmpty() ? TMsgDlgButtons{mbOK} : r.buttons;
    std::array<QPushButton*, MsgDlgBtnCount> made{};
    for (TMsgDlgBtn b : buttons.list())
        made[b] = box.addButton(MsgDlgButtonCaption(b), roleOf(b));
    box.setDefaultButton(made[defaultOf(r, buttons)]);
    for (TMsgDlgBtn b : {mbCancel, mbNo, mbAbort, mbClose}) {
        if (made[b]) {
            box.setEscapeButton(made[b]);
            break;
        }
    }

    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (int b = 0; b < MsgDlgBtnCount; ++b)
        if (clicked && made[b] == clicked)
            return ModalResultOf(TMsgDlgBtn(b));
    return mrCancel;
}

struct BoxButton {
    QMessageBox::StandardButton standard;
    const char* caption; // the standard button's text as Qt asks for it
};

BoxButton boxButton(int id)
{
    switch (id) {
    case IDOK: return {QMessageBox::Ok, "OK"};
    case IDCANCEL: return {QMessageBox::Cancel, "Cancel"};
    case IDABORT: return {QMessageBox::Abort, "Abort"};
    case IDRETRY: return {QMessageBox::Retry, "Retry"};
    case IDIGNORE: return {QMessageBox::Ignore, "Ignore"};
    case IDYES: return {QMessageBox::Yes, "&Yes"};
    case IDNO: return {QMessageBox::No, "&No"};
    }
    return {QMessageBox::Ok, "OK"};
}

int messageBox(const MessageBoxRequest& r)
{
    QMessageBox box(parentOf(r.parent));
    box.setWindowTitle(r.title.isEmpty() ? MessageDlgTitle(mtError) : r.title); // the system default
    box.setIcon(iconOf(r.icon));
    box.setTextFormat(Qt::PlainText);
    box.setText(plainText(r.text));

    const std::vector<int> ids = MessageBoxAnswers(r.buttons);
    std::vector<QPushButton*> made;
    for (int id : ids) {
        BoxButton b = boxButton(id);
        QPushButton* button = box.addButton(b.standard);
        // Worded from our table whether or not the translations are installed.
        button->setText(PlatformText("QPlatformTheme", b.caption));
        made.push_back(button);
    }
    const size_t def = size_t(r.defaultButton);
    box.setDefaultButton(made[def < made.size() ? def : 0]);
    if (ids.size() == 1)
        box.setEscapeButton(made.front());
    else if (ids.back() == IDCANCEL)
        box.setEscapeButton(made.back());

    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (size_t i = 0; i < made.size(); ++i)
        if (clicked && made[i] == clicked)
            return ids[i];
    // Closed without a button: what its escape would have answered.
    for (int id : {IDCANCEL, IDNO, IDABORT})
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            return id;
    return ids.front();
}

// While a box is up, windows whose drawing is frozen (the main window while
// it opens a child) draw again: over a frozen window the box would leave
// copies of itself as it moves or closes.
class DesenhoLiberado {
public:
    DesenhoLiberado()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->updatesEnabled()) {
                m_congeladas << w;
                w->setUpdatesEnabled(true);
            }
    }
    ~DesenhoLiberado()
    {
        for (const QPointer<QWidget>& w : m_congeladas)
            if (w)
                w->setUpdatesEnabled(false);
    }
    DesenhoLiberado(const DesenhoLiberado&) = delete;
    DesenhoLiberado& operator=(const DesenhoLiberado&) = delete;

private:
    QList<QPointer<QWidget>> m_congeladas;
};

} // namespace QtDialogService_

int QtDialogService::ShowMessageDlg(const MessageDlgRequest& request)
{
    return QtDialogService_::onGuiThread([&] {
        const QtDialogService_::DesenhoLiberado desenho;
        return QtDialogService_::messageDlg(request);
    });
}

int QtDialogService::ShowMessageBox(const MessageBoxRequest& request)
{
    return QtDialogService_::onGuiThread([&] {
        const QtDialogService_::DesenhoLiberado desenho;
        return QtDialogService_::messageBox(request);
    });
}

QString QtDialogService::ChooseDirectory(const SelectDirectoryRequest& request)
{
    return QtDialogService_::onGuiThread([&] {
        SelectDirectoryDialog dialog(*this, request.caption, request.startFolder, QtDialogService_::parentOf(request.parent));
        return dialog.exec() == QDialog::Accepted ? dialog.directory() : QString();
    });
}

std::optional<QString> QtDialogService::ShowInputBox(const InputBoxRequest& request)
{
    return QtDialogService_::onGuiThread([&]() -> std::optional<QString> {
        bool ok = false;
        const QString texto = QInputDialog::getText(QtDialogService_::parentOf(request.parent), request.caption,
                                                    request.prompt, request.masked ? QLineEdit::Password : QLineEdit::Normal,
                                                    request.defaultText, &ok);
        if (!ok)
            return std::nullopt;
        return texto;
    });
}

QStringList QtDialogService::ChooseFiles(const OpenFilesRequest& request)
{
    return QtDialogService_::onGuiThread(
        [&] { return QFileDialog::getOpenFileNames(QtDialogService_::parentOf(request.parent), request.caption, request.startFolder); });
}

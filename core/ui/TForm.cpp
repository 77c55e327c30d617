#include "core/ui/TForm.h"

#include <QKeyEvent>
#include <QMetaProperty>
#include <QShowEvent>
#include <utility>

namespace TForm_ {

TForm::TPaginaVista& receptorPaginaVista()
{
    static TForm::TPaginaVista receptor;
    return receptor;
}

} // namespace TForm_

TForm::TForm(QWidget* parent) : QDialog(parent) {}

TForm::TPaginaVista TForm::DefinePaginaVista(TPaginaVista receptor)
{
    return std::exchange(TForm_::receptorPaginaVista(), std::move(receptor));
}

const QStringList& TForm::ClassesExcluidas()
{
    static const QStringList classes = {
        // wait and progress windows
        QStringLiteral("TFrmAguarde"), QStringLiteral("TfrmAguardeVista"), QStringLiteral("TFrmWait"),
        QStringLiteral("TFrmTimer"),
        // background windows
        QStringLiteral("TFrmFundo"), QStringLiteral("TFrmBloqueio"),
        // entity selection and lookups
        QStringLiteral("TFrmPesquisaEmpresa"), QStringLiteral("Tfrmpesquisa"), QStringLiteral("TFrmPesquisar"),
        QStringLiteral("TFrmSelecionaEntidade"),
        // password
        QStringLiteral("TFrmSenha"),
        // module update and folders
        QStringLiteral("TFrmAtualizacao"), QStringLiteral("TFrmAtualizaModulo"), QStringLiteral("TFrmSelecionaPasta"),
        QStringLiteral("TFrmPasta"),
        // the main windows of the suite's other modules
        QStringLiteral("TFRM_PRINCIPAL_CONTAS"), QStringLiteral("TFRM_PRINCIPAL_COMPRAS"),
        QStringLiteral("TFRM_PRINCIPAL_PATRIMONIO"), QStringLiteral("TFRM_PRINCIPAL_TRIBUTOS"),
        QStringLiteral("TFRM_PRINCIPAL_FOLHA"), QStringLiteral("TFRM_PRINCIPAL_ALMOXARIFADO"),
        QStringLiteral("TFRM_PRINCIPAL_PROTOCOLO"),
        // the plain form class
        QStringLiteral("TForm"),
    };
    return classes;
}

void TForm::PassoExibicao(QWidget& janela)
{
    const QString classe = QString::fromLatin1(janela.metaObject()->className());
    if (!ClassesExcluidas().contains(classe) && TForm_::receptorPaginaVista())
        TForm_::receptorPaginaVista()(classe, classe);

    // The application code has four characters; its edit carries one of these names.
    static const char* const nomes[] = {"EDITVINCCOD", "EDTVC", "EDVINCOD", "EDVINCODIGO", "EDTVINCODIGO"};
    for (const char* nome : nomes) {
        QObject* edit = janela.findChild<QObject*>(QString::fromLatin1(nome));
        if (!edit)
            continue;
        const QMetaObject* mo = edit->metaObject();
        const int indice = mo->indexOfProperty("maxLength");
        if (indice >= 0 && mo->property(indice).isWritable())
            edit->setProperty("maxLength", 4);
        return;
    }
}

void TForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        PassoExibicao(*this);
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !isModal()) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

#include "generators/common/ui/TJanelaGerador.h"

#include "core/ui/TFrmPesquisaEmpresa.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/ui/TControladorGerador.h"
#include "log/TdmLogErros.h"

#include <QCloseEvent>
#include <QLineEdit>

TJanelaGerador::TJanelaGerador(QWidget* parent, const TPerfilAno& perfil, std::unique_ptr<TModuloGerador> dm)
    : TForm(parent), m_dm(std::move(dm)), m_dmLog(std::make_unique<TdmLogErros>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_dm->dmLogErros = m_dmLog.get();
    IJanelaGeradorAno& ano = *this;
    m_ctl = std::make_unique<TControladorGerador>(*this, *this, perfil, *m_dm, *m_dmLog, ano);
}

TJanelaGerador::~TJanelaGerador()
{
    // FormDestroy
    m_ctl.reset();
    m_dm->dmLogErros = nullptr;
}

// ---- the handlers of the window, on the shared controller
void TJanelaGerador::EdEmpresaExit() { m_ctl->EdEmpresaExit(); }
void TJanelaGerador::edtTamanhoEmpenhoExit() { m_ctl->edtTamanhoEmpenhoExit(); }
void TJanelaGerador::edtTamanhoLiqExit() { m_ctl->edtTamanhoLiqExit(); }
void TJanelaGerador::BtnConfirmaClick() { m_ctl->BtnConfirmaClick(); }
bool TJanelaGerador::Ocupada() const { return m_ctl->Ocupada(); }
void TJanelaGerador::Interromper() { m_ctl->Interromper(); }

void TJanelaGerador::showEvent(QShowEvent* e)
{
    TForm::showEvent(e);
    m_ctl->Mostrada();
}

void TJanelaGerador::closeEvent(QCloseEvent* e)
{
    m_ctl->Fechando(e);
    if (e->isAccepted())
        TForm::closeEvent(e);
}

bool TJanelaGerador::eventFilter(QObject* o, QEvent* e)
{
    // The controls outlive the controller while the window is destroyed.
    return (m_ctl && m_ctl->Filtrar(o, e)) || TForm::eventFilter(o, e);
}

bool TJanelaGerador::pesquisaEmpresa(QString& empresa, QString& nome)
{
    return TFrmPesquisaEmpresa::Escolher(this, empresa, nome);
}

bool TJanelaGerador::pesquisarEmpresa(QString& empresa, QString& nome) { return pesquisaEmpresa(empresa, nome); }

bool TJanelaGerador::verificarAntesDaExecucao()
{
    // Where the run itself asks for the entity, a text that is no whole
    // number is no entity: the run refuses it with its own message.
    if (m_dm->perfil().validacoes.entidade == TExigeEntidade::Confirmar) {
        bool ok = false;
        const int codigo = EdEmpresa->text().trimmed().toInt(&ok);
        m_entidade = ok ? codigo : 0;
        return true;
    }
    m_entidade = TControladorGerador::Inteiro(EdEmpresa->text());
    return true;
}

#include "core/ui/TAplicacao.h"

#include "platform/base/Exception.h"
#include "platform/ui/IDialogService.h"

namespace TAplicacao_ {

TAplicacao::TEventoExcecao& eventoExcecao()
{
    static TAplicacao::TEventoExcecao e;
    return e;
}

QString textoDe(const std::exception_ptr& e)
{
    try {
        std::rethrow_exception(e);
    } catch (const Exception& x) {
        return x.Message();
    } catch (const std::exception& x) {
        return QString::fromUtf8(x.what());
    } catch (...) {
        return QString();
    }
}

} // namespace TAplicacao_

TAplicacao::TAplicacao(int& argc, char** argv) : QApplication(argc, argv) {}

void TAplicacao::DefineOnException(TEventoExcecao evento) { TAplicacao_::eventoExcecao() = std::move(evento); }

bool TAplicacao::TemOnException() { return bool(TAplicacao_::eventoExcecao()); }

bool TAplicacao::Entrega(const std::function<bool()>& entrega, QObject* receptor)
{
    try {
        return entrega();
    } catch (...) {
        TrataExcecao(receptor, std::current_exception());
        return false;
    }
}

void TAplicacao::TrataExcecao(QObject* receptor, const std::exception_ptr& e)
{
    try {
        if (TAplicacao_::eventoExcecao())
            TAplicacao_::eventoExcecao()(receptor, e);
        else
            DialogService().MessageBox(TAplicacao_::textoDe(e), QString(), MessageBoxIcon::Error);
    } catch (...) {
        // Letting it out of the event loop would end the program.
        qWarning("Erro ao tratar um erro: %s", qUtf8Printable(TAplicacao_::textoDe(std::current_exception())));
    }
}

bool TAplicacao::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        TrataExcecao(receptor, std::current_exception());
        return false;
    }
}

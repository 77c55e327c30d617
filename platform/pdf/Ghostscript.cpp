#include "platform/pdf/Ghostscript.h"

#include "platform/os/BibliotecaTardia.h"

#include <ghostscript/iapi.h>
#include <ghostscript/gserrors.h>
#include <vector>

namespace Ghostscript_ {
std::mutex& instanceMutex()
{
    static std::mutex m;
    return m;
}

// The library is loaded the first time a PDF is compressed.
struct Api {
    decltype(&::gsapi_new_instance) newInstance = nullptr;
    decltype(&::gsapi_delete_instance) deleteInstance = nullptr;
    decltype(&::gsapi_set_stdio) setStdio = nullptr;
    decltype(&::gsapi_set_arg_encoding) setArgEncoding = nullptr;
    decltype(&::gsapi_init_with_args) initWithArgs = nullptr;
    decltype(&::gsapi_exit) exit = nullptr;
};

// Null when the library or one of its functions is missing.
const Api* api()
{
    static const Api* const loaded = []() -> const Api* {
        static TBibliotecaTardia lib(GAVRO_GHOSTSCRIPT_SONAME);
        static Api a;
        const bool all = lib.Resolve(a.newInstance, "gsapi_new_instance")
                         && lib.Resolve(a.deleteInstance, "gsapi_delete_instance")
                         && lib.Resolve(a.setStdio, "gsapi_set_stdio")
                         && lib.Resolve(a.setArgEncoding, "gsapi_set_arg_encoding")
                         && lib.Resolve(a.initWithArgs, "gsapi_init_with_args") && lib.Resolve(a.exit, "gsapi_exit");
        return all ? &a : nullptr;
    }();
    return loaded;
}
} // namespace Ghostscript_

Ghostscript::~Ghostscript()
{
    if (m_instance) {
        Exit();
        Ghostscript_::api()->deleteInstance(m_instance);
        m_instance = nullptr;
    }
}

int Ghostscript::readInput(void*, char*, int)
{
    return 0; // end of input: the interpreter never waits for a keyboard
}

int Ghostscript::writeOutput(void* handle, const char* text, int length)
{
    static_cast<Ghostscript*>(handle)->m_output.append(text, length);
    return length;
}

int Ghostscript::New()
{
    if (m_instance)
        return 0;
    if (!m_lock.owns_lock())
        m_lock = std::unique_lock<std::mutex>(Ghostscript_::instanceMutex());
    const Ghostscript_::Api* gs = Ghostscript_::api();
    void* instance = nullptr;
    const int code = gs ? gs->newInstance(&instance, this) : gs_error_Fatal;
    if (code != 0 || !instance) {
        m_lock.unlock();
        return code != 0 ? code : gs_error_Fatal;
    }
    m_instance = instance;
    gs->setStdio(m_instance, &Ghostscript::readInput, &Ghostscript::writeOutput, &Ghostscript::writeOutput);
    gs->setArgEncoding(m_instance, GS_ARG_ENCODING_UTF8);
    return 0;
}

int Ghostscript::InitWithArgs(const QStringList& args)
{
    if (!m_instance)
        return gs_error_Fatal;
    std::vector<QByteArray> utf8;
    utf8.reserve(size_t(args.size()));
    for (const QString& a : args)
        utf8.push_back(a.toUtf8());
    std::vector<char*> argv;
    argv.reserve(utf8.size() + 1);
    for (QByteArray& a : utf8)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    m_initialised = true;
    const int code = Ghostscript_::api()->initWithArgs(m_instance, int(utf8.size()), argv.data());
    return code == gs_error_Quit ? 0 : code;
}

int Ghostscript::Exit()
{
    if (!m_instance || !m_initialised)
        return 0;
    m_initialised = false;
    const int code = Ghostscript_::api()->exit(m_instance);
    return code == gs_error_Quit ? 0 : code;
}

#include "platform/pdf/Ghostscript.h"

#include <ghostscript/iapi.h>
#include <ghostscript/gserrors.h>
#include <vector>

namespace Ghostscript_ {
std::mutex& instanceMutex()
{
    static std::mutex m;
    return m;
}
} // namespace Ghostscript_

Ghostscript::~Ghostscript()
{
    if (m_instance) {
        Exit();
        gsapi_delete_instance(m_instance);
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
    void* instance = nullptr;
    const int code = gsapi_new_instance(&instance, this);
    if (code != 0 || !instance) {
        m_lock.unlock();
        return code != 0 ? code : gs_error_Fatal;
    }
    m_instance = instance;
    gsapi_set_stdio(m_instance, &Ghostscript::readInput, &Ghostscript::writeOutput, &Ghostscript::writeOutput);
    gsapi_set_arg_encoding(m_instance, GS_ARG_ENCODING_UTF8);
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
    const int code = gsapi_init_with_args(m_instance, int(utf8.size()), argv.data());
    return code == gs_error_Quit ? 0 : code;
}

int Ghostscript::Exit()
{
    if (!m_instance || !m_initialised)
        return 0;
    m_initialised = false;
    const int code = gsapi_exit(m_instance);
    return code == gs_error_Quit ? 0 : code;
}

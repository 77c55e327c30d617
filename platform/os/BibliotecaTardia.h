#pragma once
// A shared library opened by its run-time name the first time it is needed
// rather than with the program: it and the libraries it pulls in would add
// to every start. It stays open for the rest of the run.
#include <QString>

#include <dlfcn.h>

class TBibliotecaTardia {
public:
    explicit TBibliotecaTardia(const char* nome) : m_nome(QString::fromLocal8Bit(nome))
    {
        m_lib = ::dlopen(nome, RTLD_NOW | RTLD_LOCAL);
        if (!m_lib)
            m_erro = ultimoErro();
    }
    TBibliotecaTardia(const TBibliotecaTardia&) = delete;
    TBibliotecaTardia& operator=(const TBibliotecaTardia&) = delete;

    // Points f at the library's function of that name; false when the
    // library or the function is missing, with the reason in Erro().
    template <class F> bool Resolve(F& f, const char* nome)
    {
        f = m_lib ? reinterpret_cast<F>(::dlsym(m_lib, nome)) : nullptr;
        if (!f && m_erro.isEmpty())
            m_erro = ultimoErro();
        return f != nullptr;
    }

    QString Nome() const { return m_nome; }
    // Why the library or a function could not be had; empty when all were.
    QString Erro() const { return m_erro; }

private:
    static QString ultimoErro()
    {
        const char* e = ::dlerror();
        return e ? QString::fromLocal8Bit(e) : QString();
    }

    QString m_nome;
    void* m_lib = nullptr;
    QString m_erro;
};

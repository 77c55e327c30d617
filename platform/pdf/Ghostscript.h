#pragma once
// One run of the Ghostscript library through its C API. The library keeps
// global state, so only one instance exists at a time in this process: a
// second object waits in New() until the first is gone. Everything the
// interpreter prints (warnings, error reports) is kept in Output() instead
// of reaching the program's own standard output; its standard input reads as
// empty.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <mutex>

class Ghostscript {
public:
    Ghostscript() = default;
    // gsapi_exit when the interpreter was started, then gsapi_delete_instance.
    ~Ghostscript();
    Ghostscript(const Ghostscript&) = delete;
    Ghostscript& operator=(const Ghostscript&) = delete;

    // gsapi_new_instance; 0 when the instance exists. The arguments are
    // passed as UTF-8 and the standard streams are captured.
    int New();
    // gsapi_init_with_args. The library skips the first element (the program
    // name by convention). Returns the library's code: negative on failure,
    // the "quit" code of a normal end already turned into 0.
    int InitWithArgs(const QStringList& args);
    // gsapi_exit: the output device is closed and its file completed here.
    // 0, or the negative code of a failure while finishing.
    int Exit();

    bool Created() const { return m_instance != nullptr; }
    QString Output() const { return QString::fromUtf8(m_output); }

private:
    static int readInput(void* handle, char* buffer, int length);
    static int writeOutput(void* handle, const char* text, int length);

    std::unique_lock<std::mutex> m_lock;
    void* m_instance = nullptr;
    bool m_initialised = false;
    QByteArray m_output;
};

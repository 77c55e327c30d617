#pragma once
// Opening a document or an address with the program the desktop associates
// with it (the browser for a web address). The program uses the desktop's
// own service; tests install a recording double (ShellScope).
#include <QString>

class IShell {
public:
    virtual ~IShell() = default;
    // A web address ("https://..."), a local file or a folder; false when
    // the desktop could not open it.
    virtual bool Abre(const QString& endereco) = 0;
};

// The current shell: the desktop's unless another was installed.
IShell& Shell();
// Installs a shell (null: back to the desktop's) and returns the previous one.
IShell* SetShell(IShell* shell);

class ShellScope {
public:
    explicit ShellScope(IShell& shell) : m_previous(SetShell(&shell)) {}
    ~ShellScope() { SetShell(m_previous); }
    ShellScope(const ShellScope&) = delete;
    ShellScope& operator=(const ShellScope&) = delete;

private:
    IShell* m_previous;
};

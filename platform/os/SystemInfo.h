#pragma once
// Facts about the machine and the running program that the audit records
// carry: computer name, host address, the operating-system user and a
// description of the operating system. Tests install a fake.
#include <QString>

class ISystemInfo {
public:
    virtual ~ISystemInfo() = default;

    // The computer's short name: the first label of the host name, upper
    // case, at most 15 characters; empty when unknown.
    virtual QString NomeComputador() const = 0;
    // The last IPv4 address the host's own name resolves to; empty when the
    // name does not resolve.
    virtual QString EnderecoIPv4() const = 0;
    // The user the process runs as; empty when it cannot be read.
    virtual QString UsuarioSO() const = 0;
    // Name, version and build of the operating system.
    virtual QString DescricaoSO() const = 0;
    // Full path of the running program.
    virtual QString CaminhoPrograma() const = 0;
};

// The current source: the machine's own unless another was installed.
ISystemInfo& SystemInfo();
// Installs a source (null: back to the machine's) and returns the previous one.
ISystemInfo* SetSystemInfo(ISystemInfo* info);

// Installs a source for the lifetime of the scope (tests install the fake).
class SystemInfoScope {
public:
    explicit SystemInfoScope(ISystemInfo& info) : m_previous(SetSystemInfo(&info)) {}
    ~SystemInfoScope() { SetSystemInfo(m_previous); }
    SystemInfoScope(const SystemInfoScope&) = delete;
    SystemInfoScope& operator=(const SystemInfoScope&) = delete;

private:
    ISystemInfo* m_previous;
};

#include "platform/testkit/SemTravas.h"

#include <atomic>
#include <cerrno>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace SemTravas_ {

std::atomic<bool> g_ativo{false};

} // namespace SemTravas_

SemTravasDeArquivo::SemTravasDeArquivo() { SemTravas_::g_ativo = true; }
SemTravasDeArquivo::~SemTravasDeArquivo() { SemTravas_::g_ativo = false; }

// In place of the C library's: the system call itself unless a scope above
// is open.
extern "C" int flock(int fd, int operacao) noexcept
{
    if (SemTravas_::g_ativo) {
        errno = ENOLCK;
        return -1;
    }
    return int(::syscall(SYS_flock, fd, operacao));
}

/*
 * Translates system errors into Portuguese through one table, searched from the top. One overload
 * starts from the error number, the other from the C library's text for it, and each has its own
 * answer for an error outside the table.
 */
#include "platform/os/MotivoSistema.h"

#include <cerrno>
#include <cstring>

namespace MotivoSistema_ {

// The texts are string literals in UTF-8, so both functions read them with fromUtf8() whatever the
// locale.
struct TMotivo {
    int erro;
    const char* texto;
};

// The errors a file, folder or package can meet, in the words of the C
// library's Brazilian translation.
const TMotivo kMotivos[] = {
    {ENOSPC, "Não há mais espaço no dispositivo"},
    {EDQUOT, "Quota de disco excedida"},
    {EROFS, "Sistema de arquivos somente para leitura"},
    {EACCES, "Permissão negada"},
    {EPERM, "Operação não permitida"},
    {ENAMETOOLONG, "Nome de arquivo muito longo"},
    {ENOTDIR, "Não é um diretório"},
    {EISDIR, "É um diretório"},
    {EEXIST, "Arquivo existe"},
    {ENOENT, "Arquivo ou diretório inexistente"},
    {ENOTEMPTY, "Diretório não vazio"},
    {ELOOP, "Muitos níveis de links simbólicos"},
    {EIO, "Erro de entrada/saída"},
    {EFBIG, "Arquivo muito grande"},
    {EMFILE, "Arquivos abertos demais"},
    {ENFILE, "Arquivos abertos demais no sistema"},
    {EBUSY, "Dispositivo ou recurso está ocupado"},
    {ETXTBSY, "Arquivo de texto ocupado"},
    {EXDEV, "Link inválido entre dispositivos"},
    {EINVAL, "Argumento inválido"},
    {ENXIO, "Dispositivo ou endereço inexistente"},
    {ENODEV, "Dispositivo inexistente"},
    // What a folder on a network share meets.
    {ESTALE, "A referência ao arquivo na pasta de rede não é mais válida (a pasta foi desconectada ou alterada)"},
    {EHOSTDOWN, "O computador da pasta de rede está desligado"},
    {EHOSTUNREACH, "Não há rota para o computador da pasta de rede"},
    {ETIMEDOUT, "Tempo esgotado na comunicação com a pasta de rede"},
    {ECONNRESET, "A conexão com a pasta de rede foi fechada pelo outro lado"},
    {ECONNABORTED, "A conexão com a pasta de rede foi interrompida"},
    {ECONNREFUSED, "A conexão com a pasta de rede foi recusada"},
    {ENOTCONN, "A pasta de rede não está conectada"},
    {ENETDOWN, "A rede está fora do ar"},
    {ENETUNREACH, "A rede está inacessível"},
    {ENETRESET, "A conexão foi desfeita pela rede"},
    {EREMOTEIO, "Erro de entrada/saída no computador remoto"},
    {ENOLCK, "A pasta não aceita travas de arquivo"},
    {EOPNOTSUPP, "Operação não suportada"},
};

} // namespace MotivoSistema_

// A number outside the table still gives a text that identifies it: 9999 becomes "erro do sistema
// nº 9999".
QString Motivo_Sistema(int erro)
{
    for (const auto& m : MotivoSistema_::kMotivos)
        if (m.erro == erro)
            return QString::fromUtf8(m.texto);
    return QStringLiteral("erro do sistema nº %1").arg(erro);
}

// Works backwards by asking strerror() for the text of each listed error and comparing. In an
// English locale, "No such file or directory" matches ENOENT and gives "Arquivo ou diretório
// inexistente".
QString Motivo_Sistema(const QString& motivo)
{
    // strerror() follows the process locale, hence fromLocal8Bit(). The whole text must match: a
    // reason with a file name around it comes back unchanged.
    for (const auto& m : MotivoSistema_::kMotivos)
        if (motivo == QString::fromLocal8Bit(std::strerror(m.erro)))
            return QString::fromUtf8(m.texto);
    return motivo;
}

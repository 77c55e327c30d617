#include "generators/common/motor/TArquivoCSV.h"

#include "platform/base/Exception.h"
#include "platform/text/Codec.h"
#include "platform/text/Format.h"
#include "platform/text/TabelaLatin1.h"
#include "platform/zip/TCompressaoEmFluxo.h"
#include "platform/os/MotivoSistema.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace TArquivoCSV_ {

QString nativo(const QString& caminho)
{
    return QDir::toNativeSeparators(caminho);
}

enum class Origem { Win1252, Utf8, Utf16LE, Utf16BE };

// A blank between two delimiters in a row, written straight into a text of
// the final size (with room for `folga` more characters).
QString comBrancos(QStringView linha, qsizetype folga)
{
    const char16_t* p = linha.utf16();
    const qsizetype n = linha.size();
    qsizetype brancos = 0;
    for (qsizetype i = 1; i < n; ++i)
        brancos += p[i] == u';' && p[i - 1] == u';';
    QString r;
    r.reserve(n + brancos + folga);
    r.resize(n + brancos);
    char16_t* o = reinterpret_cast<char16_t*>(r.data());
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && p[i] == u';' && p[i - 1] == u';')
            *o++ = u' ';
        *o++ = p[i];
    }
    return r;
}

// The converted lines go to the temporary file; a failure before the
// original is touched removes the partial temporary file.
class Destino {
public:
    explicit Destino(const QString& caminho) : m_arquivo(caminho)
    {
        if (!m_arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EInOutError(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                                  .arg(nativo(caminho), Motivo_Sistema(m_arquivo.errorString())));
    }
    ~Destino()
    {
        if (!m_pronto) {
            m_arquivo.close();
            m_arquivo.remove();
        }
    }
    Destino(const Destino&) = delete;
    Destino& operator=(const Destino&) = delete;

    void linha(QStringView texto, const QString& original, qint64 numero)
    {
        QByteArray bytes;
        try {
            bytes = TabelaLatin1::Codifica(texto);
        } catch (const EEncodingError& e) {
            throw EEncodingError(QStringLiteral("%1 Arquivo %2, linha %3.").arg(e.Message(), nativo(original)).arg(numero));
        }
        bytes.append("\r\n", 2);
        if (m_arquivo.write(bytes) != bytes.size())
            falha();
    }
    void fecha()
    {
        if (!m_arquivo.flush())
            falha();
        m_arquivo.close();
        if (m_arquivo.error() != QFileDevice::NoError)
            falha();
        m_pronto = true;
    }

private:
    [[noreturn]] void falha()
    {
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                              .arg(nativo(m_arquivo.fileName()), Motivo_Sistema(m_arquivo.errorString())));
    }
    QFile m_arquivo;
    bool m_pronto = false;
};

// Lines end at CR LF, LF or CR; the end of the last line is optional.
template <typename F>
void paraCadaLinha(QStringView texto, F&& f)
{
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n) {
        qsizetype j = i;
        while (j < n && texto[j] != u'\n' && texto[j] != u'\r')
            ++j;
        f(texto.mid(i, j - i));
        if (j < n && texto[j] == u'\r' && j + 1 < n && texto[j + 1] == u'\n')
            ++j;
        i = j + 1;
    }
}

// The buffer of the ISO-8859-1 form reaches the disk in blocks of this size.
constexpr qsizetype kBloco = 1 << 20;
// The written bytes reach the deflate in pieces of this size, so that most of
// a file is compressed before it closes, even a file of one block.
constexpr qsizetype kLote = 1 << 17;
// Room beyond a piece for the line that completes it.
constexpr qsizetype kFolgaLote = 1 << 12;

// The ASCII units that are their own byte in both forms and need no look
// at their neighbours: all but ";" (a blank goes between two), CR and LF.
constexpr std::array<bool, 0x80> kSimples = [] {
    std::array<bool, 0x80> t{};
    for (int c = 0; c < 0x80; ++c)
        t[size_t(c)] = c != ';' && c != '\r' && c != '\n';
    return t;
}();

// The first C1 control of the text, -1 when none: both code pages would
// write it as a raw byte that is no character of the court's file.
qsizetype controleC1(QStringView texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (texto[i].unicode() >= 0x80 && texto[i].unicode() <= 0x9F)
            return i;
    return -1;
}

bool ascii(QStringView texto)
{
    return TArquivoCSV::Primeiro_Nao_Ascii(texto) == texto.size();
}

// The code page's bytes 80 to 9F that stand for a character above U+00FF
// ("€", "–", "“" ...), by that character; the five bytes the code page leaves
// undefined are none of them.
struct TByteAlto {
    char16_t unidade;
    char byte;
};
const std::vector<TByteAlto>& bytesAltos()
{
    static const std::vector<TByteAlto> tabela = [] {
        std::vector<TByteAlto> t;
        for (int b = 0x80; b <= 0x9F; ++b) {
            const char c = char(b);
            const QString u = Codec::fromCp1252(QByteArrayView(&c, 1));
            if (u.size() == 1 && u[0].unicode() > 0xFF)
                t.push_back({u[0].unicode(), c});
        }
        std::sort(t.begin(), t.end(), [](const TByteAlto& a, const TByteAlto& b) { return a.unidade < b.unidade; });
        return t;
    }();
    return tabela;
}

// Four UTF-16 units of a word, the first in its low bits: whether each is a
// plain letter (below 0x80, no CR nor LF) and no ";" follows a ";" among
// them, nor the first after a ";" before them (`depoisDePontoEVirgula`).
inline bool quatroSimples(quint64 w, bool depoisDePontoEVirgula)
{
    constexpr quint64 kUm = 0x0001000100010001ull;
    constexpr quint64 kAltos = 0x8000800080008000ull;
    if (w & 0xFF80FF80FF80FF80ull)
        return false;
    // Below 0x80 each unit, and so each unit of the word xor'ed with one:
    // a unit that is not zero gets its high bit set by the sum, no carry
    // reaching the next.
    const auto iguais = [w](char16_t c) { return ~((w ^ (c * kUm)) + 0x7FFF * kUm) & kAltos; };
    if (iguais(u'\r') | iguais(u'\n'))
        return false;
    const quint64 pv = iguais(u';');
    return (pv & (pv << 16)) == 0 && !(depoisDePontoEVirgula && (pv & 0x8000));
}

// The code page's byte of a character above U+00FF, 0 when it has none.
inline char byteAlto(char16_t u)
{
    const std::vector<TByteAlto>& t = bytesAltos();
    const auto it = std::lower_bound(t.begin(), t.end(), u, [](const TByteAlto& a, char16_t x) { return a.unidade < x; });
    return it != t.end() && it->unidade == u ? it->byte : 0;
}

// The marks of `iguais` counted: at most one per byte, each its high bit.
inline int marcas(quint64 m)
{
    return int(((m >> 7) * 0x0101010101010101ull) >> 56);
}

// The bytes of the word equal to `b`, each marked by its high bit (exactly:
// no other byte gets a mark).
inline quint64 iguais(quint64 palavra, char b)
{
    constexpr quint64 k7F = 0x7F7F7F7F7F7F7F7Full;
    const quint64 t = palavra ^ (0x0101010101010101ull * quint8(b));
    return ~(((t & k7F) + k7F) | t | k7F);
}

} // namespace TArquivoCSV_

TArquivoCSV::TArquivoCSV() = default;

TArquivoCSV::~TArquivoCSV()
{
    // What a run that stopped left in the buffer still reaches the file.
    if (m_arquivo.isOpen() && !m_buffer.isEmpty())
        m_arquivo.write(m_buffer);
    if (m_arquivo.isOpen() && !m_iso && !m_lote.isEmpty())
        m_arquivo.write(m_lote);
    m_arquivo.close();
}

void TArquivoCSV::Abrir(const QString& caminho, bool iso88591, const QString& mostrado)
{
    Fechar();
    m_mostrado = mostrado.isEmpty() ? caminho : mostrado;
    m_iso = iso88591;
    m_buffer.clear();
    m_lote.clear();
    m_entregues = 0;
    // What was kept of an earlier file of this path is stale from here on.
    m_fluxo = std::make_unique<TCompressaoEmFluxo>(caminho);
    m_gravados = 0;
    m_depoisDeCR = false;
    m_linhaAberta = false;
    m_linhas = 0;
    if (QFileInfo::exists(caminho) || QFileInfo(caminho).isSymLink()) {
        QFile antigo(caminho);
        if (!antigo.remove())
            throw EInOutError(QStringLiteral("Não foi possível apagar o arquivo %1: %2")
                                  .arg(TArquivoCSV_::nativo(m_mostrado), Motivo_Sistema(antigo.errorString())));
    }
    m_arquivo.setFileName(caminho);
    // Each write reaches the file itself, in blocks: the plain form's with
    // the pieces of the deflate, the ISO-8859-1 form's of its own buffer;
    // what is left of either reaches it at closing or when the writer stops.
    if (!m_arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        m_fluxo.reset();
        throw EInOutError(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                              .arg(TArquivoCSV_::nativo(m_mostrado), Motivo_Sistema(m_arquivo.errorString())));
    }
}

bool TArquivoCSV::Caractere_Gravavel(char16_t c)
{
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF) || TabelaLatin1::Substituto(c) != 0;
}

qsizetype TArquivoCSV::Primeiro_Nao_Ascii(QStringView texto, qsizetype de)
{
    const char16_t* p = texto.utf16();
    const qsizetype n = texto.size();
    qsizetype i = de;
    for (; i + 4 <= n; i += 4) {
        quint64 palavra;
        std::memcpy(&palavra, p + i, sizeof palavra);
        if (palavra & 0xFF80FF80FF80FF80ull)
            break;
    }
    while (i < n && p[i] < 0x80)
        ++i;
    return i;
}

QString TArquivoCSV::AplicarBrancos(QStringView linha)
{
    return TArquivoCSV_::comBrancos(linha, 0);
}

void TArquivoCSV::grava(const QByteArray& bytes)
{
    if (!m_arquivo.isOpen())
        throw EInOutError(QStringLiteral("Nenhum arquivo aberto para gravação."));
    m_gravados += bytes.size();
    contaLinhas(bytes);
    entregaLinha(bytes);
}

void TArquivoCSV::contaLinhas(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    const char* p = bytes.data();
    const qsizetype n = bytes.size();
    qint64 fins = 0;
    // Eight bytes at a time: each CR ends a line, each LF not after a CR.
    quint64 crAntes = m_depoisDeCR ? 0x80 : 0; // the CR before the word, as its first byte's mark
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        const quint64 palavra = qFromLittleEndian<quint64>(p + i);
        const quint64 cr = TArquivoCSV_::iguais(palavra, '\r');
        const quint64 lf = TArquivoCSV_::iguais(palavra, '\n');
        fins += TArquivoCSV_::marcas(cr) + TArquivoCSV_::marcas(lf & ~((cr << 8) | crAntes));
        crAntes = cr >> 56;
    }
    bool depoisDeCR = crAntes != 0;
    for (; i < n; ++i) {
        fins += (p[i] == '\r') | ((p[i] == '\n') & !depoisDeCR);
        depoisDeCR = p[i] == '\r';
    }
    m_linhas += fins;
    const char ultimo = p[n - 1];
    m_depoisDeCR = ultimo == '\r';
    m_linhaAberta = ultimo != '\r' && ultimo != '\n';
}

void TArquivoCSV::entregaLinha(const QByteArray& bytes)
{
    // The piece gets its whole room at once: growing it line by line cost
    // a copy at every doubling.
    if (m_lote.capacity() < TArquivoCSV_::kLote)
        m_lote.reserve(TArquivoCSV_::kLote + TArquivoCSV_::kFolgaLote);
    m_lote.append(bytes);
    if (m_lote.size() >= TArquivoCSV_::kLote)
        gravaLote();
}

void TArquivoCSV::gravaLote()
{
    if (m_lote.isEmpty())
        return;
    if (m_arquivo.write(m_lote) != m_lote.size())
        abandona(QStringLiteral("Não foi possível gravar o arquivo %1: %2"));
    if (m_fluxo)
        m_fluxo->Acrescentar(std::exchange(m_lote, QByteArray()));
    else
        m_lote.clear();
}

void TArquivoCSV::entregaBuffer()
{
    if (m_fluxo && m_buffer.size() > m_entregues)
        m_fluxo->Acrescentar(m_buffer.mid(m_entregues));
    m_entregues = m_buffer.size();
}

bool TArquivoCSV::descarrega()
{
    if (m_buffer.isEmpty())
        return true;
    if (m_arquivo.write(m_buffer) != m_buffer.size())
        return false;
    entregaBuffer();
    m_buffer.clear();
    m_entregues = 0;
    return true;
}

void TArquivoCSV::abandona(const QString& mensagem)
{
    // Read before closing: a close that succeeds clears the reason.
    const QString texto = mensagem.arg(TArquivoCSV_::nativo(m_mostrado), Motivo_Sistema(m_arquivo.errorString()));
    m_buffer.clear();
    m_lote.clear();
    m_entregues = 0;
    m_fluxo.reset();
    m_gravados = 0;
    m_arquivo.close();
    // A court file cut short must not be sent or packed later.
    m_arquivo.remove();
    throw EInOutError(texto);
}

void TArquivoCSV::gravaBloco()
{
    if (!descarrega())
        abandona(QStringLiteral("Não foi possível gravar o arquivo %1: %2"));
}

void TArquivoCSV::acumula(QByteArrayView bytes)
{
    // The line ends of Converter_ISO88591: CR LF, a CR alone and a LF alone
    // each end a line, and every line ends with CR LF.
    m_buffer.reserve(m_buffer.size() + bytes.size() + 16);
    const char* p = bytes.data();
    const char* const fim = p + bytes.size();
    while (p < fim) {
        if (*p == '\n' && m_depoisDeCR) {
            m_depoisDeCR = false;
            ++p;
            continue;
        }
        const char* q = p;
        while (q < fim && *q != '\r' && *q != '\n')
            ++q;
        if (q > p) {
            m_buffer.append(p, q - p);
            m_linhaAberta = true;
            m_depoisDeCR = false;
        }
        if (q == fim)
            break;
        m_buffer.append("\r\n", 2);
        m_linhaAberta = false;
        m_depoisDeCR = *q == '\r';
        ++m_linhas;
        p = q + 1;
    }
    m_gravados += bytes.size();
    if (m_buffer.size() >= TArquivoCSV_::kBloco)
        gravaBloco();
    else if (m_buffer.size() - m_entregues >= TArquivoCSV_::kLote)
        entregaBuffer();
}

// AplicarBrancos, the line end and acumula in one pass, for the plain-letter
// lines nearly every file is made of: the same bytes, counts and state.
void TArquivoCSV::acumulaAscii(QStringView linha, bool fimDeLinha)
{
    const qsizetype antes = m_buffer.size();
    m_buffer.resize(antes + 2 * linha.size() + 4);
    char* o = m_buffer.data() + antes;
    qint64 bytes = 0;
    // The state in locals: the bytes written through `o` could be any member.
    bool depoisDeCR = m_depoisDeCR;
    bool aberta = m_linhaAberta;
    qint64 linhas = 0;
    const auto byte = [&](char b) {
        ++bytes;
        if (b == '\n' && depoisDeCR) {
            depoisDeCR = false;
        } else if (b == '\r' || b == '\n') {
            *o++ = '\r';
            *o++ = '\n';
            aberta = false;
            depoisDeCR = b == '\r';
            ++linhas;
        } else {
            *o++ = b;
            aberta = true;
            depoisDeCR = false;
        }
    };
    const char16_t* p = linha.utf16();
    for (qsizetype i = 0; i < linha.size(); ++i) {
        const char c = char(p[i]);
        if (TArquivoCSV_::kSimples[size_t(p[i])]) { // the usual letter, as byte() takes it
            *o++ = c;
            ++bytes;
            aberta = true;
            depoisDeCR = false;
            continue;
        }
        if (c == ';' && i > 0 && p[i - 1] == u';')
            byte(' ');
        byte(c);
    }
    if (fimDeLinha) {
        byte('\r');
        byte('\n');
    }
    m_depoisDeCR = depoisDeCR;
    m_linhaAberta = aberta;
    m_linhas += linhas;
    m_buffer.resize(o - m_buffer.data());
    m_gravados += bytes;
    if (m_buffer.size() >= TArquivoCSV_::kBloco)
        gravaBloco();
    else if (m_buffer.size() - m_entregues >= TArquivoCSV_::kLote)
        entregaBuffer();
}

// The plain form of a line without C1 controls, as nearly every line is:
// the WIN1252 byte of a Latin-1 letter is its unit, the few characters
// above U+00FF the code page holds have theirs in its table. Its bytes, blanks
// and line end are made at once at the end of the deflate's piece, its line
// ends counted on the way; the piece reaches the disk when it is full or the
// file closes. Any other unit: nothing written, false.
bool TArquivoCSV::gravaCp1252(QStringView linha, bool fimDeLinha)
{
    QByteArray& destino = m_lote;
    if (m_lote.capacity() < TArquivoCSV_::kLote)
        m_lote.reserve(TArquivoCSV_::kLote + TArquivoCSV_::kFolgaLote);
    const qsizetype antes = m_lote.size();
    destino.resize(antes + 2 * linha.size() + 2);
    char* const inicio = destino.data() + antes;
    char* o = inicio;
    const char16_t* p = linha.utf16();
    const qsizetype tamanho = linha.size();
    qint64 fins = 0;
    bool depoisDeCR = m_depoisDeCR;
    for (qsizetype i = 0; i < tamanho; ++i) {
        // Four units at a time while they are plain letters or a ";" that
        // follows none: each its own byte, no line end, no blank.
        while (i + 4 <= tamanho) {
            quint64 w;
            std::memcpy(&w, p + i, sizeof w);
            if (!TArquivoCSV_::quatroSimples(w, i > 0 && p[i - 1] == u';'))
                break;
            o[0] = char(w);
            o[1] = char(w >> 16);
            o[2] = char(w >> 32);
            o[3] = char(w >> 48);
            o += 4;
            i += 4;
            depoisDeCR = false;
        }
        if (i == tamanho)
            break;
        const char16_t u = p[i];
        char c = char(u);
        if (u < 0x80 && TArquivoCSV_::kSimples[u]) { // a plain letter: its byte, nothing else to see
            *o++ = c;
            depoisDeCR = false;
            continue;
        }
        if (u >= 0x80 && (u < 0xA0 || u > 0xFF) && (u < 0x100 || (c = TArquivoCSV_::byteAlto(u)) == 0)) {
            destino.resize(antes);
            return false;
        }
        if (c == ';' && i > 0 && p[i - 1] == u';')
            *o++ = ' ';
        *o++ = c;
        fins += (c == '\r') | ((c == '\n') & !depoisDeCR);
        depoisDeCR = c == '\r';
    }
    if (fimDeLinha) {
        *o++ = '\r';
        *o++ = '\n';
        ++fins;
    }
    const qsizetype n = o - inicio;
    destino.resize(antes + n);
    m_gravados += n;
    if (n > 0) {
        m_linhas += fins;
        const char ultimo = inicio[n - 1];
        m_depoisDeCR = ultimo == '\r';
        m_linhaAberta = ultimo != '\r' && ultimo != '\n';
    }
    if (m_lote.size() >= TArquivoCSV_::kLote)
        gravaLote();
    return true;
}

void TArquivoCSV::GravarLinha(QStringView linha, bool fimDeLinha)
{
    if (m_arquivo.isOpen()) {
        if (!m_iso && gravaCp1252(linha, fimDeLinha))
            return;
        if (m_iso && TArquivoCSV_::ascii(linha)) {
            acumulaAscii(linha, fimDeLinha);
            return;
        }
    }
    QString texto = TArquivoCSV_::comBrancos(linha, 2);
    if (fimDeLinha)
        texto.append(QLatin1String("\r\n"));
    if (const qsizetype c1 = TArquivoCSV_::controleC1(texto); c1 >= 0)
        throw EEncodingError(QStringLiteral("%1 Arquivo %2.")
                                 .arg(Codec::unmappableMessage(texto, c1, m_iso ? QStringLiteral("ISO-8859-1")
                                                                                 : QStringLiteral("WIN1252")),
                                      TArquivoCSV_::nativo(Caminho())));
    if (m_iso) {
        if (!m_arquivo.isOpen())
            throw EInOutError(QStringLiteral("Nenhum arquivo aberto para gravação."));
        if (TArquivoCSV_::ascii(texto)) {
            acumula(texto.toLatin1());
            return;
        }
        // What the plain form refuses, this refuses with the same message;
        // the rest goes through the fixed table as the conversion takes it.
        try {
            Codec::toCp1252(texto);
        } catch (const EEncodingError& e) {
            throw EEncodingError(QStringLiteral("%1 Arquivo %2.").arg(e.Message(), TArquivoCSV_::nativo(Caminho())));
        }
        QByteArray bytes;
        try {
            bytes = TabelaLatin1::Codifica(texto);
        } catch (const EEncodingError& e) {
            throw EEncodingError(QStringLiteral("%1 Arquivo %2, linha %3.")
                                     .arg(e.Message(), TArquivoCSV_::nativo(Caminho()))
                                     .arg(m_linhas + 1));
        }
        acumula(bytes);
        return;
    }
    QByteArray bytes;
    try {
        bytes = Codec::toCp1252(texto);
    } catch (const EEncodingError& e) {
        throw EEncodingError(QStringLiteral("%1 Arquivo %2.").arg(e.Message(), TArquivoCSV_::nativo(Caminho())));
    }
    grava(bytes);
}

void TArquivoCSV::GravarArquivoVazio()
{
    GravarLinha(u"99;", true);
}

void TArquivoCSV::Esvaziar()
{
    if (!m_arquivo.isOpen())
        throw EInOutError(QStringLiteral("Nenhum arquivo aberto para gravação."));
    m_buffer.clear();
    m_lote.clear();
    m_entregues = 0;
    m_fluxo = std::make_unique<TCompressaoEmFluxo>(Caminho());
    m_gravados = 0;
    m_depoisDeCR = false;
    m_linhaAberta = false;
    m_linhas = 0;
    if (!m_arquivo.resize(0) || !m_arquivo.seek(0))
        abandona(QStringLiteral("Não foi possível esvaziar o arquivo %1: %2"));
}

void TArquivoCSV::Fechar()
{
    if (!m_arquivo.isOpen())
        return;
    if (m_iso && m_linhaAberta) {
        m_buffer.append("\r\n", 2);
        m_linhaAberta = false;
        ++m_linhas;
    }
    const QString falhou = QStringLiteral("Não foi possível fechar o arquivo %1: %2");
    if (!m_iso && !m_lote.isEmpty() && m_arquivo.write(m_lote) != m_lote.size())
        abandona(QStringLiteral("Não foi possível gravar o arquivo %1: %2"));
    if (!descarrega() || !m_arquivo.flush())
        abandona(falhou);
    m_arquivo.close();
    if (m_arquivo.error() != QFileDevice::NoError)
        abandona(falhou);
    std::unique_ptr<TCompressaoEmFluxo> fluxo = std::move(m_fluxo);
    QByteArray lote = std::exchange(m_lote, QByteArray());
    if (fluxo) {
        fluxo->Acrescentar(std::move(lote));
        fluxo->Concluir();
    }
}

QString TArquivoCSV::CaminhoTemporario(const QString& caminho)
{
    const qsizetype barra = std::max(caminho.lastIndexOf(u'/'), caminho.lastIndexOf(u'\\'));
    const qsizetype ponto = caminho.lastIndexOf(u'.');
    const QString base = ponto > barra ? caminho.left(ponto) : caminho;
    return base + QStringLiteral(".tmp");
}

void TArquivoCSV::Converter_ISO88591(const QString& caminho, const std::function<bool(const QString&)>& apagar)
{
    // The file is rewritten: what was deflated of it as written no longer holds.
    TCompressaoEmFluxo::Esquecer(caminho);
    const QString temporario = CaminhoTemporario(caminho);
    {
        QFile fonte(caminho);
        if (!fonte.open(QIODevice::ReadOnly))
            throw EInOutError(
                QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(TArquivoCSV_::nativo(caminho), Motivo_Sistema(fonte.errorString())));
        const auto falhaLeitura = [&] {
            throw EInOutError(
                QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(TArquivoCSV_::nativo(caminho), Motivo_Sistema(fonte.errorString())));
        };
        const QByteArray inicio = fonte.peek(3);
        TArquivoCSV_::Origem origem = TArquivoCSV_::Origem::Win1252;
        if (inicio.startsWith("\xEF\xBB\xBF")) {
            origem = TArquivoCSV_::Origem::Utf8;
            fonte.skip(3);
        } else if (inicio.startsWith("\xFF\xFE")) {
            origem = TArquivoCSV_::Origem::Utf16LE;
            fonte.skip(2);
        } else if (inicio.startsWith("\xFE\xFF")) {
            origem = TArquivoCSV_::Origem::Utf16BE;
            fonte.skip(2);
        }
        TArquivoCSV_::Destino destino(temporario);
        qint64 numero = 0;
        if (origem == TArquivoCSV_::Origem::Win1252 || origem == TArquivoCSV_::Origem::Utf8) {
            // Both keep CR and LF as single bytes, so lines are cut on bytes.
            while (!fonte.atEnd()) {
                QByteArray pedaco = fonte.readLine(); // up to and including LF
                if (pedaco.isEmpty() && fonte.error() != QFileDevice::NoError)
                    falhaLeitura();
                if (pedaco.endsWith('\n'))
                    pedaco.chop(1);
                if (pedaco.endsWith('\r'))
                    pedaco.chop(1);
                // A CR alone inside still ends a line.
                qsizetype i = 0;
                while (true) {
                    qsizetype j = pedaco.indexOf('\r', i);
                    const bool ultima = j < 0;
                    if (ultima)
                        j = pedaco.size();
                    const QByteArrayView bytes = QByteArrayView(pedaco).sliced(i, j - i);
                    ++numero;
                    if (origem == TArquivoCSV_::Origem::Win1252) {
                        destino.linha(Codec::fromCp1252(bytes), caminho, numero);
                    } else {
                        if (!Codec::isValidUtf8(bytes))
                            throw EEncodingError(QStringLiteral("O arquivo %1 não está em UTF-8 válido (linha %2).")
                                                     .arg(TArquivoCSV_::nativo(caminho))
                                                     .arg(numero));
                        destino.linha(QString::fromUtf8(bytes), caminho, numero);
                    }
                    if (ultima)
                        break;
                    i = j + 1;
                }
            }
        } else {
            const QByteArray tudo = fonte.readAll();
            if (fonte.error() != QFileDevice::NoError)
                falhaLeitura();
            QStringDecoder dec(origem == TArquivoCSV_::Origem::Utf16LE ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
            const QString texto = dec.decode(tudo);
            if (dec.hasError())
                throw EEncodingError(
                    QStringLiteral("O arquivo %1 não está em UTF-16 válido.").arg(TArquivoCSV_::nativo(caminho)));
            TArquivoCSV_::paraCadaLinha(texto, [&](QStringView l) { destino.linha(l, caminho, ++numero); });
        }
        destino.fecha();
    }
    const bool apagou = apagar ? apagar(caminho) : QFile::remove(caminho);
    if (!apagou)
        throw EInOutError(QStringLiteral("Não foi possível substituir o arquivo original."));
    if (!QFile::rename(temporario, caminho))
        throw EInOutError(QStringLiteral("Não foi possível renomear o arquivo %1 para %2.")
                              .arg(TArquivoCSV_::nativo(temporario), TArquivoCSV_::nativo(caminho)));
}

QString TArquivoCSV::TextoTamanho(const QString& caminho)
{
    const QFileInfo info(caminho);
    if (!info.isFile())
        return QStringLiteral("1");
    return Regional::FormatFloat(u"0.000", double(info.size()) / 1024.0);
}

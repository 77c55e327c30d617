#include "platform/zip/TPacoteZip.h"

#include "platform/base/Exception.h"
#include "platform/zip/TCompressaoEmFluxo.h"
#include "platform/os/MotivoSistema.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <zip.h>
#include <zlib.h>

namespace TPacoteZip_ {

// An entry read and compressed before the archive is written, so that the
// entries compress in parallel: the raw deflate stream, its CRC, the sizes.
struct TComprimida {
    QByteArray dados;
    uLong crc = 0;
    zip_uint64_t tamanho = 0;
    time_t mtime = 0;
    int erroZip = ZIP_ER_OK; // libzip's code and the system's for a failure
    int erroSistema = 0;
};

void comprime(const QString& origem, TComprimida& c)
{
    const QByteArray nome = QFile::encodeName(origem);
    const int fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        c.erroZip = ZIP_ER_OPEN;
        c.erroSistema = errno;
        return;
    }
    struct stat info {};
    QByteArray bruto;
    if (::fstat(fd, &info) == 0)
        bruto.reserve(qsizetype(info.st_size));
    c.mtime = info.st_mtime;
    char bloco[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            c.erroZip = ZIP_ER_READ;
            c.erroSistema = errno;
            ::close(fd);
            return;
        }
        if (n == 0)
            break;
        bruto.append(bloco, n);
    }
    ::close(fd);
    c.tamanho = zip_uint64_t(bruto.size());
    c.crc = crc32_z(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bruto.constData()), size_t(bruto.size()));
    // Deflated as it was written, when those are the very bytes on disk.
    if (std::optional<TCompressaoEmFluxo::TResultado> pronta = TCompressaoEmFluxo::Tomar(origem);
        pronta && pronta->tamanho == c.tamanho && pronta->crc == c.crc) {
        c.dados = std::move(pronta->dados);
        return;
    }
    std::optional<QByteArray> dados = TCompressaoEmFluxo::Comprimir(bruto);
    if (!dados) {
        c.erroZip = ZIP_ER_ZLIB;
        return;
    }
    c.dados = std::move(*dados);
}

// Work below this many bytes of deflate is not worth another thread; reading
// a file and its CRC cost about this share of deflating it.
constexpr qint64 kCustoPorThread = 256 << 10;
constexpr qint64 kCustoLeitura = 16;

// The entries compressed by a few threads at once.
std::vector<TComprimida> comprimeTodas(const QList<TPacoteZip::TEntrada>& entradas)
{
    std::vector<TComprimida> r(size_t(entradas.size()));
    std::atomic<size_t> proxima{0};
    const auto trabalha = [&] {
        for (size_t i; (i = proxima++) < r.size();)
            comprime(entradas[qsizetype(i)].Origem, r[i]);
    };
    // A thread only for a share of work worth starting it: a file deflated
    // as it was written costs only its reading and CRC here.
    qint64 custo = 0;
    for (const TPacoteZip::TEntrada& e : entradas) {
        const qint64 tamanho = QFileInfo(e.Origem).size();
        custo += TCompressaoEmFluxo::Guardado(e.Origem) ? tamanho / kCustoLeitura : tamanho;
    }
    const size_t nucleos = std::max(1u, std::thread::hardware_concurrency());
    const size_t quantas = std::min({nucleos, r.size(), size_t(8), size_t(1 + custo / kCustoPorThread)});
    std::vector<std::thread> threads;
    for (size_t t = 1; t < quantas; ++t)
        threads.emplace_back(trabalha);
    trabalha();
    for (std::thread& t : threads)
        t.join();
    return r;
}

// A source that hands libzip an entry already compressed: libzip copies the
// deflate stream as it is, with the CRC and sizes of its stat.
struct TFonteComprimida {
    TComprimida c;
    zip_uint64_t lidos = 0;
    zip_error_t erro;
};

zip_int64_t fonteComprimida(void* dados, void* buffer, zip_uint64_t tamanho, zip_source_cmd_t comando)
{
    auto* f = static_cast<TFonteComprimida*>(dados);
    switch (comando) {
    case ZIP_SOURCE_OPEN:
        f->lidos = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const zip_uint64_t n = std::min(tamanho, zip_uint64_t(f->c.dados.size()) - f->lidos);
        std::memcpy(buffer, f->c.dados.constData() + f->lidos, size_t(n));
        f->lidos += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(buffer);
        zip_stat_init(st);
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_MTIME;
        st->size = f->c.tamanho;
        st->comp_size = zip_uint64_t(f->c.dados.size());
        st->comp_method = ZIP_CM_DEFLATE;
        st->crc = zip_uint32_t(f->c.crc);
        st->mtime = f->c.mtime;
        return zip_int64_t(sizeof(*st));
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&f->erro, buffer, tamanho);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&f->erro);
        delete f;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&f->erro, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

QString textoZip(zip_error_t* erro)
{
    return QString::fromLocal8Bit(zip_error_strerror(erro));
}

// The archive is discarded unless it was closed, which leaves the old file.
class Arquivo {
public:
    explicit Arquivo(const QString& pacote) : m_pacote(pacote), m_parcial(TPacoteZip::Parcial(pacote))
    {
        int codigo = 0;
        m_zip = zip_open(QFile::encodeName(m_parcial).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
        if (!m_zip) {
            zip_error_t erro;
            zip_error_init_with_code(&erro, codigo);
            const QString texto = textoZip(&erro);
            zip_error_fini(&erro);
            throw EInOutError(QStringLiteral("Não foi possível criar o pacote %1: %2").arg(pacote, texto));
        }
    }
    ~Arquivo()
    {
        if (m_zip)
            zip_discard(m_zip);
    }
    Arquivo(const Arquivo&) = delete;
    Arquivo& operator=(const Arquivo&) = delete;

    void adiciona(const TPacoteZip::TEntrada& e, TComprimida&& c)
    {
        auto* dados = new TFonteComprimida{std::move(c), 0, {}};
        zip_error_init(&dados->erro);
        zip_source_t* fonte = zip_source_function(m_zip, fonteComprimida, dados);
        if (!fonte) {
            zip_error_fini(&dados->erro);
            delete dados;
            falha(QStringLiteral("Não foi possível incluir o arquivo %1 no pacote %2: %3").arg(e.Origem, m_pacote));
        }
        if (zip_file_add(m_zip, e.Nome.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(fonte);
            falha(QStringLiteral("Não foi possível incluir o arquivo %1 no pacote %2: %3").arg(e.Origem, m_pacote));
        }
    }

    void comenta(const QByteArray& comentario)
    {
        if (!comentario.isEmpty()
            && zip_set_archive_comment(m_zip, comentario.constData(), zip_uint16_t(comentario.size())) != 0)
            falha(QStringLiteral("Não foi possível gravar o pacote %1: %2").arg(m_pacote));
    }

    // libzip writes its own temporary file beside the partial name and
    // renames it there; the partial package then takes the final name.
    void fecha()
    {
        if (zip_close(m_zip) != 0)
            falha(QStringLiteral("Não foi possível gravar o pacote %1: %2").arg(m_pacote));
        m_zip = nullptr;
        if (::rename(QFile::encodeName(m_parcial).constData(), QFile::encodeName(m_pacote).constData()) != 0) {
            const int erro = errno;
            QFile::remove(m_parcial);
            throw EInOutError(QStringLiteral("Não foi possível gravar o pacote %1: %2")
                                  .arg(m_pacote, Motivo_Sistema(erro)));
        }
    }

private:
    [[noreturn]] void falha(const QString& mensagem)
    {
        throw EInOutError(mensagem.arg(QString::fromLocal8Bit(zip_strerror(m_zip))));
    }

    QString m_pacote;
    QString m_parcial;
    zip_t* m_zip = nullptr;
};


// An entry with its stored form: a new file, or one taken over from an
// older package.
struct TMantida {
    TPacoteZip::TEntrada entrada;
    TComprimida comprimida;
};

// A package opened for reading only; never written back.
class Leitura {
public:
    explicit Leitura(const QString& pacote)
    {
        int codigo = 0;
        m_zip = zip_open(QFile::encodeName(pacote).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo);
        if (!m_zip) {
            zip_error_t erro;
            zip_error_init_with_code(&erro, codigo);
            m_erro = textoZip(&erro);
            zip_error_fini(&erro);
        }
    }
    ~Leitura()
    {
        if (m_zip)
            zip_discard(m_zip);
    }
    Leitura(const Leitura&) = delete;
    Leitura& operator=(const Leitura&) = delete;
    zip_t* zip() const { return m_zip; }
    const QString& erro() const { return m_erro; }

private:
    zip_t* m_zip = nullptr;
    QString m_erro;
};

// The entries of the base package to take over: a deflated one as it is
// stored, any other deflated here; all with the CRC, size and time the base
// gives.
std::vector<TMantida> leBase(const TPacoteZip::TBase& base, const QSet<QString>& novas)
{
    const Leitura l(base.pacote);
    const auto falha = [&](const QString& texto) {
        return EInOutError(QStringLiteral("Não foi possível ler o pacote %1: %2").arg(base.pacote, texto));
    };
    if (!l.zip())
        throw falha(l.erro());
    std::vector<TMantida> r;
    const zip_int64_t total = zip_get_num_entries(l.zip(), 0);
    for (zip_int64_t i = 0; i < total; ++i) {
        zip_stat_t st;
        if (zip_stat_index(l.zip(), zip_uint64_t(i), 0, &st) != 0)
            throw falha(QString::fromLocal8Bit(zip_strerror(l.zip())));
        const QString nome = QString::fromUtf8(st.name);
        if (novas.contains(nome.toUpper()) || (base.manter && !base.manter(nome)))
            continue;
        const bool bruto = st.comp_method == ZIP_CM_DEFLATE && st.encryption_method == ZIP_EM_NONE;
        zip_file_t* f = zip_fopen_index(l.zip(), zip_uint64_t(i), bruto ? ZIP_FL_COMPRESSED : 0);
        if (!f)
            throw falha(QString::fromLocal8Bit(zip_strerror(l.zip())));
        QByteArray dados(qsizetype(bruto ? st.comp_size : st.size), Qt::Uninitialized);
        zip_int64_t lidos = 0;
        while (lidos < dados.size()) {
            const zip_int64_t n = zip_fread(f, dados.data() + lidos, zip_uint64_t(dados.size() - lidos));
            if (n <= 0)
                break;
            lidos += n;
        }
        const QString erro = QString::fromLocal8Bit(zip_file_strerror(f));
        zip_fclose(f);
        if (lidos != dados.size())
            throw falha(erro);
        TComprimida c;
        c.tamanho = st.size;
        c.crc = st.crc;
        c.mtime = st.mtime;
        if (bruto) {
            c.dados = std::move(dados);
        } else {
            std::optional<QByteArray> d = TCompressaoEmFluxo::Comprimir(dados);
            if (!d)
                throw falha(QStringLiteral("falha ao comprimir %1").arg(nome));
            c.dados = std::move(*d);
        }
        r.push_back({{nome, base.pacote}, std::move(c)});
    }
    return r;
}

} // namespace TPacoteZip_

QList<TPacoteZip::TEntrada> TPacoteZip::Listar(const QString& pasta, const QStringList& mascaras)
{
    if (!QFileInfo(pasta).isDir())
        throw EInOutError(QStringLiteral("A pasta %1 não existe.").arg(pasta));
    QStringList caminhos;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        caminhos.append(it.next());
    return Entradas(caminhos, mascaras);
}

QList<TPacoteZip::TEntrada> TPacoteZip::Entradas(const QStringList& arquivos, const QStringList& mascaras)
{
    QList<QRegularExpression> filtros;
    for (const QString& m : mascaras)
        filtros.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(m),
                                          QRegularExpression::CaseInsensitiveOption));
    QStringList caminhos;
    for (const QString& caminho : arquivos) {
        const QString nome = QFileInfo(caminho).fileName();
        if (std::any_of(filtros.cbegin(), filtros.cend(),
                        [&](const QRegularExpression& f) { return f.match(nome).hasMatch(); }))
            caminhos.append(caminho);
    }
    caminhos.sort();
    QList<TEntrada> entradas;
    QHash<QString, QString> vistos; // upper-case name -> first path
    for (const QString& caminho : caminhos) {
        const QString nome = QFileInfo(caminho).fileName();
        const QString chave = nome.toUpper();
        const auto anterior = vistos.constFind(chave);
        if (anterior != vistos.constEnd())
            throw EInOutError(QStringLiteral("Os arquivos %1 e %2 têm o mesmo nome; o pacote guarda os arquivos sem "
                                             "as subpastas e não pode incluir os dois.")
                                  .arg(QDir::toNativeSeparators(*anterior), QDir::toNativeSeparators(caminho)));
        vistos.insert(chave, caminho);
        entradas.append({nome, caminho});
    }
    return entradas;
}

int TPacoteZip::Criar(const QString& pacote, const QList<TEntrada>& entradas)
{
    return Criar(pacote, entradas, TBase{}, QByteArray());
}

int TPacoteZip::Criar(const QString& pacote, const QList<TEntrada>& entradas, const TBase& base,
                      const QByteArray& comentario, QStringList* mantidas)
{
    // libzip would remove an older package when closing an empty archive: a
    // package without files replaces nothing.
    if (entradas.isEmpty() && (!base.semNovas || base.pacote.isEmpty()))
        return 0;
    // Read whole before anything is written: the base may be the very
    // package this one replaces.
    std::vector<TPacoteZip_::TMantida> herdadas;
    if (!base.pacote.isEmpty()) {
        QSet<QString> novas;
        for (const TEntrada& e : entradas)
            novas.insert(e.Nome.toUpper());
        herdadas = TPacoteZip_::leBase(base, novas);
    }
    std::vector<TPacoteZip_::TComprimida> comprimidas = TPacoteZip_::comprimeTodas(entradas);
    // A file that could not be read fails the package as libzip fails it.
    for (const TPacoteZip_::TComprimida& c : comprimidas)
        if (c.erroZip != ZIP_ER_OK) {
            zip_error_t erro;
            zip_error_init_with_code(&erro, c.erroZip);
            erro.sys_err = c.erroSistema;
            const QString texto = TPacoteZip_::textoZip(&erro);
            zip_error_fini(&erro);
            throw EInOutError(QStringLiteral("Não foi possível gravar o pacote %1: %2").arg(pacote, texto));
        }
    if (mantidas)
        mantidas->clear();
    if (entradas.isEmpty() && herdadas.empty())
        return 0;
    std::vector<TPacoteZip_::TMantida> todas;
    todas.reserve(comprimidas.size() + herdadas.size());
    for (qsizetype i = 0; i < entradas.size(); ++i)
        todas.push_back({entradas[i], std::move(comprimidas[size_t(i)])});
    if (!herdadas.empty()) {
        for (TPacoteZip_::TMantida& h : herdadas) {
            if (mantidas)
                mantidas->append(h.entrada.Nome);
            todas.push_back(std::move(h));
        }
        std::stable_sort(todas.begin(), todas.end(), [](const auto& a, const auto& b) {
            return a.entrada.Nome < b.entrada.Nome;
        });
    }
    TPacoteZip_::Arquivo zip(pacote);
    for (TPacoteZip_::TMantida& t : todas)
        zip.adiciona(t.entrada, std::move(t.comprimida));
    zip.comenta(comentario);
    zip.fecha();
    return int(todas.size());
}

QString TPacoteZip::Parcial(const QString& pacote)
{
    return pacote + QStringLiteral(".parcial");
}

std::optional<QByteArray> TPacoteZip::Comentario(const QString& pacote)
{
    TPacoteZip_::Leitura l(pacote);
    if (!l.zip())
        return std::nullopt;
    int tamanho = 0;
    const char* texto = zip_get_archive_comment(l.zip(), &tamanho, ZIP_FL_ENC_RAW);
    return texto && tamanho > 0 ? QByteArray(texto, tamanho) : QByteArray();
}

int TPacoteZip::Criar(const QString& pacote, const QString& pasta, const QStringList& mascaras)
{
    QList<TEntrada> entradas = Listar(pasta, mascaras);
    const QString proprio = QFileInfo(pacote).absoluteFilePath();
    entradas.erase(std::remove_if(entradas.begin(), entradas.end(),
                                  [&](const TEntrada& e) { return QFileInfo(e.Origem).absoluteFilePath() == proprio; }),
                   entradas.end());
    return Criar(pacote, entradas);
}

#include "platform/zip/TCompressaoEmFluxo.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <vector>
#include <zlib.h>

// The worker alone touches the stream and its output until `pronto` is set
// under the lock; `descartado` and `pronto` are read and written under it.
struct TCompressaoEmFluxo::TEstado {
    QString chave;
    z_stream z{};
    bool iniciado = false;
    bool falhou = false;
    uLong crc = crc32(0, nullptr, 0);
    std::uint64_t tamanho = 0;
    QByteArray saida;
    qsizetype usados = 0; // bytes of `saida` the stream has written
    bool descartado = false;
    bool pronto = false;
    bool contado = false; // its bytes are in the kept total
};

namespace TCompressaoEmFluxo_ {

using TEstado = TCompressaoEmFluxo::TEstado;

// zlib's own default level: the court files are text, and the best level
// costs several times as much for a few percent.
constexpr int kNivel = Z_DEFAULT_COMPRESSION;
// Bytes handed to the worker and not yet deflated: beyond this the writer
// waits, so a slow machine never holds a run's files in memory.
constexpr qsizetype kEmVooMaximo = 16 << 20;
// What is kept between a file's closing and its package: a package's
// compressed bytes are a few megabytes; past these bounds the oldest go
// (their files are then deflated by the package as before).
constexpr qsizetype kGuardadosMaximo = 64 << 20;
constexpr qsizetype kEntradasMaximo = 4096;

// Deflate's work areas (about 260 KB a stream) kept for the thread's next
// stream: fresh ones cost far more than deflating a small file, and what an
// area held never shows in the output (the stream clears what it reads).
class TAreas {
public:
    ~TAreas()
    {
        for (const TArea& a : m_livres)
            std::free(a.bloco);
    }
    void* pega(size_t tamanho)
    {
        for (size_t i = 0; i < m_livres.size(); ++i)
            if (m_livres[i].tamanho == tamanho) {
                void* bloco = m_livres[i].bloco;
                m_livres[i] = m_livres.back();
                m_livres.pop_back();
                return static_cast<char*>(bloco) + kCabeca;
            }
        void* bloco = std::malloc(tamanho + kCabeca);
        if (!bloco)
            return nullptr;
        *static_cast<size_t*>(bloco) = tamanho;
        return static_cast<char*>(bloco) + kCabeca;
    }
    void devolve(void* area)
    {
        void* bloco = static_cast<char*>(area) - kCabeca;
        if (m_livres.size() >= kMaximo) {
            std::free(bloco);
            return;
        }
        m_livres.push_back({*static_cast<size_t*>(bloco), bloco});
    }

private:
    static constexpr size_t kCabeca = alignof(std::max_align_t);
    static constexpr size_t kMaximo = 10; // two streams' areas
    struct TArea {
        size_t tamanho;
        void* bloco;
    };
    std::vector<TArea> m_livres;
};

thread_local TAreas tAreas;

voidpf pegaArea(voidpf, uInt itens, uInt tamanho)
{
    return tAreas.pega(size_t(itens) * tamanho);
}

void devolveArea(voidpf, voidpf area)
{
    tAreas.devolve(area);
}

bool inicia(z_stream& z)
{
    z.zalloc = pegaArea;
    z.zfree = devolveArea;
    z.opaque = nullptr;
    return deflateInit2(&z, kNivel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
}

QString chave(const QString& caminho)
{
    return QDir::cleanPath(QFileInfo(caminho).absoluteFilePath());
}

// Runs the stream over its pending input (or to its end), growing the output.
bool deflaciona(TEstado& e, int flush)
{
    for (;;) {
        // A quarter more each time, reserved exactly: the output of the
        // file being written is held beside the rows that make it.
        if (e.usados == e.saida.size()) {
            const qsizetype tamanho = std::max<qsizetype>(e.saida.size() + e.saida.size() / 4, 1 << 16);
            e.saida.reserve(tamanho);
            e.saida.resize(tamanho);
        }
        const qsizetype livre = std::min<qsizetype>(e.saida.size() - e.usados, qsizetype(1) << 30);
        e.z.next_out = reinterpret_cast<Bytef*>(e.saida.data() + e.usados);
        e.z.avail_out = uInt(livre);
        const int r = deflate(&e.z, flush);
        e.usados += livre - qsizetype(e.z.avail_out);
        if (r == Z_STREAM_END)
            return true;
        if (r != Z_OK && r != Z_BUF_ERROR)
            return false;
        if (flush == Z_NO_FLUSH && e.z.avail_in == 0 && e.z.avail_out != 0)
            return true;
    }
}

void alimenta(TEstado& e, const QByteArray& bytes)
{
    if (e.falhou || bytes.isEmpty())
        return;
    if (!e.iniciado) {
        e.iniciado = true;
        if (!inicia(e.z)) {
            e.falhou = true;
            return;
        }
    }
    e.crc = crc32_z(e.crc, reinterpret_cast<const Bytef*>(bytes.constData()), size_t(bytes.size()));
    e.tamanho += std::uint64_t(bytes.size());
    e.z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    e.z.avail_in = uInt(bytes.size());
    e.falhou = !deflaciona(e, Z_NO_FLUSH);
}

void termina(TEstado& e, bool guardar)
{
    if (guardar && !e.falhou) {
        if (!e.iniciado) {
            e.iniciado = true;
            e.falhou = !inicia(e.z);
        }
        if (!e.falhou) {
            e.z.next_in = nullptr;
            e.z.avail_in = 0;
            e.falhou = !deflaciona(e, Z_FINISH);
        }
    }
    if (e.iniciado)
        deflateEnd(&e.z);
    if (!guardar || e.falhou) {
        e.saida = QByteArray();
        return;
    }
    e.saida.resize(e.usados);
    e.saida.squeeze();
}

struct Tarefa {
    std::shared_ptr<TEstado> estado;
    QByteArray bytes;
    bool fim = false;
};

// One worker for every stream of the process, and the kept results.
class Central {
public:
    // Never destroyed: a writer closing during the program's exit still finds it.
    static Central& instancia()
    {
        static Central* c = new Central;
        return *c;
    }

    void entrega(std::unique_lock<std::mutex>&, Tarefa&& t)
    {
        if (!m_trabalhador.joinable())
            m_trabalhador = std::thread([this] {
                // By name, so that a profile or a benchmark can tell its CPU
                // from the run's.
                pthread_setname_np(pthread_self(), TCompressaoEmFluxo::kNomeTrabalhador);
                trabalha();
            });
        m_emVoo += t.bytes.size();
        m_fila.push_back(std::move(t));
        m_cvTrabalho.notify_one();
    }

    void esperaVaga(std::unique_lock<std::mutex>& trava)
    {
        m_cvPronto.wait(trava, [&] { return m_emVoo <= kEmVooMaximo; });
    }

    void registra(std::unique_lock<std::mutex>&, const std::shared_ptr<TEstado>& e)
    {
        remove(e->chave);
        m_guardados.insert(e->chave, e);
        m_ordem.push_back(e);
        limita();
    }

    void remove(const QString& chave)
    {
        const auto it = m_guardados.find(chave);
        if (it == m_guardados.end())
            return;
        if ((*it)->contado) {
            m_bytesGuardados -= (*it)->saida.size();
            (*it)->contado = false;
        }
        m_guardados.erase(it);
    }

    bool registrado(const std::shared_ptr<TEstado>& e) const { return m_guardados.value(e->chave) == e; }

    void limpa()
    {
        for (const auto& e : std::as_const(m_guardados))
            e->contado = false;
        m_guardados.clear();
        m_ordem.clear();
        m_bytesGuardados = 0;
    }

    std::mutex m;
    std::condition_variable m_cvPronto;
    QHash<QString, std::shared_ptr<TEstado>> m_guardados;

private:
    Central() = default;

    void limita()
    {
        while (!m_ordem.empty()
               && (m_guardados.size() > kEntradasMaximo || m_bytesGuardados > kGuardadosMaximo
                   || !registrado(m_ordem.front()))) {
            if (registrado(m_ordem.front()))
                remove(m_ordem.front()->chave);
            m_ordem.pop_front();
        }
    }

    [[noreturn]] void trabalha()
    {
        for (;;) {
            Tarefa t;
            bool descartado = false;
            {
                std::unique_lock<std::mutex> trava(m);
                m_cvTrabalho.wait(trava, [&] { return !m_fila.empty(); });
                t = std::move(m_fila.front());
                m_fila.pop_front();
                descartado = t.estado->descartado;
            }
            if (!descartado)
                alimenta(*t.estado, t.bytes);
            if (t.fim)
                termina(*t.estado, !descartado);
            const qsizetype feitos = t.bytes.size();
            t.bytes = QByteArray();
            std::unique_lock<std::mutex> trava(m);
            m_emVoo -= feitos;
            if (t.fim) {
                t.estado->pronto = true;
                if (registrado(t.estado) && !t.estado->falhou) {
                    t.estado->contado = true;
                    m_bytesGuardados += t.estado->saida.size();
                    limita();
                }
            }
            m_cvPronto.notify_all();
        }
    }

    std::condition_variable m_cvTrabalho;
    std::deque<Tarefa> m_fila;
    qsizetype m_emVoo = 0;
    std::deque<std::shared_ptr<TEstado>> m_ordem; // registration order, for the bounds
    qsizetype m_bytesGuardados = 0;
    std::thread m_trabalhador;
};

} // namespace TCompressaoEmFluxo_

TCompressaoEmFluxo::TCompressaoEmFluxo(const QString& caminho) : m_estado(std::make_shared<TEstado>())
{
    m_estado->chave = TCompressaoEmFluxo_::chave(caminho);
    Esquecer(caminho);
}

TCompressaoEmFluxo::~TCompressaoEmFluxo()
{
    if (!m_estado)
        return;
    auto& c = TCompressaoEmFluxo_::Central::instancia();
    std::unique_lock<std::mutex> trava(c.m);
    m_estado->descartado = true;
    c.entrega(trava, {std::move(m_estado), {}, true});
}

void TCompressaoEmFluxo::Acrescentar(QByteArray bytes)
{
    if (!m_estado || bytes.isEmpty())
        return;
    auto& c = TCompressaoEmFluxo_::Central::instancia();
    std::unique_lock<std::mutex> trava(c.m);
    c.esperaVaga(trava);
    c.entrega(trava, {m_estado, std::move(bytes), false});
}

void TCompressaoEmFluxo::Concluir()
{
    if (!m_estado)
        return;
    auto& c = TCompressaoEmFluxo_::Central::instancia();
    std::unique_lock<std::mutex> trava(c.m);
    c.registra(trava, m_estado);
    c.entrega(trava, {std::move(m_estado), {}, true});
}

std::optional<TCompressaoEmFluxo::TResultado> TCompressaoEmFluxo::Tomar(const QString& caminho)
{
    auto& c = TCompressaoEmFluxo_::Central::instancia();
    std::unique_lock<std::mutex> trava(c.m);
    const std::shared_ptr<TEstado> e = c.m_guardados.value(TCompressaoEmFluxo_::chave(caminho));
    if (!e)
        return std::nullopt;
    c.m_cvPronto.wait(trava, [&] { return e->pronto; });
    if (!c.registrado(e))
        return std::nullopt; // forgotten while it was being finished
    c.remove(e->chave);
    if (e->falhou)
        return std::nullopt;
    return TResultado{std::move(e->saida), std::uint32_t(e->crc), e->tamanho};
}

bool TCompressaoEmFluxo::Guardado(const QString& caminho)
{
    auto& c = TCompressaoEmFluxo_::Central::instancia();
    const std::lock_guard<std::mutex> trava(c.m);
    return c.m_guardados.contains(TCompressaoEmFluxo_::chave(caminho));
}

void TCompressaoEmFluxo::Esquecer(const QString& caminho)
{
    auto& c = TCompressaoEmFluxo_::Central::instancia();
    const std::lock_guard<std::mutex> trava(c.m);
    c.remove(TCompressaoEmFluxo_::chave(caminho));
}

void TCompressaoEmFluxo::Limpar()
{
    auto& c = TCompressaoEmFluxo_::Central::instancia();
    const std::lock_guard<std::mutex> trava(c.m);
    c.limpa();
}

std::optional<QByteArray> TCompressaoEmFluxo::Comprimir(const QByteArray& bytes)
{
    z_stream z{};
    if (!TCompressaoEmFluxo_::inicia(z))
        return std::nullopt;
    QByteArray dados(qsizetype(deflateBound(&z, uLong(bytes.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(dados.data());
    z.avail_out = uInt(dados.size());
    const int r = deflate(&z, Z_FINISH);
    deflateEnd(&z);
    if (r != Z_STREAM_END)
        return std::nullopt;
    dados.resize(qsizetype(z.total_out));
    return dados;
}

#pragma once
// A file's raw deflate made while the file is being written, on a worker
// thread, so that its package need not deflate it again. The bytes handed in
// are the file's bytes in order; once concluded, the result is kept under
// the file's path until a package takes it, the path is forgotten or the
// results are cleared. The deflate has the package's own parameters and is
// fed without flushes, which gives the very bytes of a one-shot deflate.
// A package uses a result only when the file on disk has its size and CRC:
// a file changed by any other path is deflated afresh.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class TCompressaoEmFluxo {
public:
    struct TResultado {
        QByteArray dados; // raw deflate stream
        std::uint32_t crc = 0;
        std::uint64_t tamanho = 0; // bytes before compression
    };

    // Starts the stream of the file at `caminho`; what was kept for that
    // path is forgotten (the file is being written anew).
    explicit TCompressaoEmFluxo(const QString& caminho);
    // A stream not concluded keeps nothing.
    ~TCompressaoEmFluxo();
    TCompressaoEmFluxo(const TCompressaoEmFluxo&) = delete;
    TCompressaoEmFluxo& operator=(const TCompressaoEmFluxo&) = delete;

    // The next bytes of the file; the writer waits only when the worker is
    // far behind (a bounded amount of bytes in flight).
    void Acrescentar(QByteArray bytes);
    // The file is complete: its result is kept once the worker has it.
    void Concluir();

    // The result kept for `caminho` (waiting for the worker to finish it),
    // taken out of the kept results; none when nothing is kept or the
    // stream failed.
    static std::optional<TResultado> Tomar(const QString& caminho);
    // Whether a result is kept (or being finished) for `caminho`.
    static bool Guardado(const QString& caminho);
    static void Esquecer(const QString& caminho);
    // Drops every kept result (a package was made, a run ended).
    static void Limpar();

    // The raw deflate of `bytes` in one call, with the same parameters.
    static std::optional<QByteArray> Comprimir(const QByteArray& bytes);

    // The worker thread's name (/proc/<pid>/task/<tid>/comm).
    static constexpr const char* kNomeTrabalhador = "deflate";

    struct TEstado;

private:
    std::shared_ptr<TEstado> m_estado;
};

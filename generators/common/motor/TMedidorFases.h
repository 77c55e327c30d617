#pragma once
// Where a run's time goes, for the package benchmark. The engine tells a
// meter when it enters and leaves a phase (nested: the time of an inner phase
// is not counted again in the outer one) and which queries the writers open.
// No meter is set in the program: every hook is then one pointer test.
#include "platform/base/Variant.h"

#include <QElapsedTimer>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

class IMedidorFases {
public:
    enum class TFase {
        Preparacao, // confirmar up to the first file: preparation, validation, pre-checks
        Formatacao, // the writers' own work: rules and the lines built field by field
        Busca,      // a writer's query opened and fetched whole
        Gravacao,   // lines to disk and the closing conversion
        Tela,       // the screen verbs and the pending window messages
        Pacote,     // after the run: packages, log file and locks
    };
    static constexpr int kFases = 6;

    using TValores = std::vector<std::pair<QString, Variant>>;

    virtual ~IMedidorFases() = default;
    // Whether the hooks of `fase` reach the meter: a meter that needs no
    // figure of a phase entered for every line or record leaves it out, so
    // that the run it measures does not pay for the readings.
    bool Mede(TFase fase) const { return (m_fases >> unsigned(fase)) & 1u; }
    void Medir_Somente(std::initializer_list<TFase> fases)
    {
        m_fases = 0;
        for (const TFase f : fases)
            m_fases |= 1u << unsigned(f);
    }
    // `rotulo`: a fixed text that tells the entries of one phase apart (the
    // verb's name for Tela); it must outlive the meter.
    virtual void Entrar(TFase fase, const char* rotulo = nullptr) = 0;
    virtual void Sair() = 0;
    // A query a writer or a check opened, with its bound values.
    virtual void Consulta(const QString& arquivo, const QString& sql, const TValores& valores) = 0;
    // The engine opened the file `arquivo`: what follows is that file's,
    // whether or not a phase is entered before its first query.
    virtual void Arquivo_Aberto(const QString& arquivo) { (void)arquivo; }

private:
    unsigned m_fases = (1u << kFases) - 1;
};

// Enters a phase for its lifetime; nothing without a meter.
class TMedicao {
public:
    TMedicao(IMedidorFases* medidor, IMedidorFases::TFase fase, const char* rotulo = nullptr)
        : m_medidor(medidor && medidor->Mede(fase) ? medidor : nullptr)
    {
        if (m_medidor)
            m_medidor->Entrar(fase, rotulo);
    }
    ~TMedicao()
    {
        if (m_medidor)
            m_medidor->Sair();
    }
    TMedicao(const TMedicao&) = delete;
    TMedicao& operator=(const TMedicao&) = delete;

private:
    IMedidorFases* m_medidor;
};

// The meter the benchmark sets: each phase's own time (nanoseconds, without
// its inner phases) and entries, per label too, and the queries in order.
class TMedidorFases : public IMedidorFases {
public:
    struct TConsulta {
        QString arquivo;
        QString sql;
        TValores valores;
        // The phase the query was opened from (Preparacao or Formatacao).
        TFase origem = TFase::Preparacao;
        // The innermost labelled entry of that phase it was opened in (a
        // step inside the writers, such as the balances' rebuild); null
        // when none.
        const char* rotulo = nullptr;
    };
    struct TTotal {
        // The phase's own time, without its inner phases.
        qint64 ns = 0;
        // From entering to leaving, inner phases included (an entry inside
        // an entry of the same phase counts again).
        qint64 nsInclusivo = 0;
        qint64 entradas = 0;
    };

    // `relogio` gives nanoseconds from any fixed start; a monotonic clock
    // unless given (tests give their own).
    explicit TMedidorFases(std::function<qint64()> relogio = {});

    void Entrar(TFase fase, const char* rotulo = nullptr) override;
    void Sair() override;
    void Consulta(const QString& arquivo, const QString& sql, const TValores& valores) override;

    const TTotal& Total(TFase fase) const { return m_fases[size_t(fase)]; }
    // Per label, in the order first seen.
    const std::vector<std::pair<const char*, TTotal>>& Rotulos(TFase fase) const
    {
        return m_rotulos[size_t(fase)];
    }
    const std::vector<TConsulta>& Consultas() const { return m_consultas; }
    // Depth of the phases entered and not left.
    size_t Profundidade() const { return m_pilha.size(); }

    static QString Nome(TFase fase);

protected:
    // The clock's reading at the last Entrar, Sair or Marcar: a meter that
    // adds its own figures reads the time once per hook.
    qint64 Ultimo() const { return m_ultimo; }
    // Reads the clock and counts the time up to now where it belongs, as a
    // hook does, without entering or leaving a phase.
    void Marcar() { acumula(agora()); }

private:
    struct TNivel {
        TFase fase;
        int rotulo; // index into m_rotulos of the phase, -1 for none
        qint64 entrada;
    };
    void acumula(qint64 agora);
    int rotulo(TFase fase, const char* texto);
    // The given clock, else the monotonic one read directly: the hooks of
    // every line read it twice.
    qint64 agora() const;

    std::function<qint64()> m_relogio;
    qint64 m_ultimo = 0;
    std::vector<TNivel> m_pilha;
    std::array<TTotal, kFases> m_fases{};
    std::array<std::vector<std::pair<const char*, TTotal>>, kFases> m_rotulos;
    std::vector<TConsulta> m_consultas;
};

/*
 * Splits a run's time among nested phases with a stack of open entries and one last clock reading.
 * Each hook that reads the clock first charges the time since that reading to the entry on top,
 * and only then changes the stack, so an outer phase stops counting while an inner one is open.
 * Entrar and Sair must therefore come in pairs, innermost first, while Consulta only looks at the
 * stack.
 */
#include "generators/common/motor/TMedidorFases.h"

#include <chrono>
#include <cstring>

TMedidorFases::TMedidorFases(std::function<qint64()> relogio) : m_relogio(std::move(relogio))
{
    m_ultimo = agora();
}

qint64 TMedidorFases::agora() const
{
    if (m_relogio)
        return m_relogio();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Entering A at 0 and B at 10, then leaving B at 30 and A at 35, gives A 10 + 5 and B 20. With the
// stack empty the time goes to no phase, but m_ultimo still moves on.
void TMedidorFases::acumula(qint64 agora)
{
    if (!m_pilha.empty()) {
        const qint64 d = agora - m_ultimo;
        const TNivel& topo = m_pilha.back();
        m_fases[size_t(topo.fase)].ns += d;
        if (topo.rotulo >= 0)
            m_rotulos[size_t(topo.fase)][size_t(topo.rotulo)].second.ns += d;
    }
    m_ultimo = agora;
}

int TMedidorFases::rotulo(TFase fase, const char* texto)
{
    if (!texto)
        return -1;
    auto& lista = m_rotulos[size_t(fase)];
    // Labels are literals: the same pointer nearly always, the text only for
    // a literal of another unit.
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].first == texto)
            return int(i);
    for (size_t i = 0; i < lista.size(); ++i)
        if (std::strcmp(lista[i].first, texto) == 0)
            return int(i);
    lista.emplace_back(texto, TTotal{});
    return int(lista.size()) - 1;
}

void TMedidorFases::Entrar(TFase fase, const char* texto)
{
    const qint64 agora = this->agora();
    acumula(agora);
    ++m_fases[size_t(fase)].entradas;
    const int r = texto ? rotulo(fase, texto) : -1;
    if (r >= 0)
        ++m_rotulos[size_t(fase)][size_t(r)].second.entradas;
    m_pilha.push_back({fase, r, agora});
}

void TMedidorFases::Sair()
{
    const qint64 agora = this->agora();
    acumula(agora);
    if (m_pilha.empty())
        return;
    const TNivel& topo = m_pilha.back();
    // In the same example A gets 35 - 0 here, B's 20 included.
    m_fases[size_t(topo.fase)].nsInclusivo += agora - topo.entrada;
    if (topo.rotulo >= 0)
        m_rotulos[size_t(topo.fase)][size_t(topo.rotulo)].second.nsInclusivo += agora - topo.entrada;
    m_pilha.pop_back();
}

void TMedidorFases::Consulta(const QString& arquivo, const QString& sql, const TValores& valores)
{
    TFase origem = TFase::Preparacao;
    const char* rotulo = nullptr;
    for (auto it = m_pilha.rbegin(); it != m_pilha.rend(); ++it)
        if (it->fase == TFase::Preparacao || it->fase == TFase::Formatacao) {
            origem = it->fase;
            // Goes outward only through neighbouring entries of the same phase, so a label from
            // beyond another phase is not taken.
            for (auto r = it; r != m_pilha.rend() && r->fase == origem && !rotulo; ++r)
                if (r->rotulo >= 0)
                    rotulo = m_rotulos[size_t(origem)][size_t(r->rotulo)].first;
            break;
        }
    m_consultas.push_back({arquivo, sql, valores, origem, rotulo});
}

QString TMedidorFases::Nome(TFase fase)
{
    switch (fase) {
    case TFase::Preparacao: return QStringLiteral("preparação e verificações");
    case TFase::Formatacao: return QStringLiteral("formatação");
    case TFase::Busca: return QStringLiteral("busca");
    case TFase::Gravacao: return QStringLiteral("gravação");
    case TFase::Tela: return QStringLiteral("tela");
    case TFase::Pacote: return QStringLiteral("zip e travas");
    }
    return QString();
}

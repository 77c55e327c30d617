#include "checks/RegrasFonteRecurso.h"

#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

#include <algorithm>
#include <stdexcept>

namespace RegrasFonteRecurso_ {

using RegrasFonteRecurso::Conjunto;

struct Faixa {
    qint64 de = 0;
    qint64 ate = 0;
    int digitos = 0; // as written at its first end
};

[[noreturn]] void malEscrito(QStringView texto)
{
    throw std::logic_error("conjunto de códigos mal escrito: " + texto.toString().toStdString());
}

qint64 numero(QStringView t, QStringView entrada)
{
    bool ok = false;
    const qint64 v = t.trimmed().toLongLong(&ok);
    if (!ok || v < 0)
        malEscrito(entrada);
    return v;
}

// "a, b-c, d"
std::vector<Faixa> faixas(QStringView texto, QStringView entrada)
{
    std::vector<Faixa> r;
    for (QStringView item : texto.split(QLatin1Char(','))) {
        item = item.trimmed();
        if (item.isEmpty())
            malEscrito(entrada);
        const qsizetype hifen = item.indexOf(QLatin1Char('-'));
        Faixa f;
        if (hifen < 0) {
            f.de = f.ate = numero(item, entrada);
            f.digitos = int(item.size());
        } else {
            const QStringView de = item.left(hifen).trimmed();
            f.de = numero(de, entrada);
            f.ate = numero(item.mid(hifen + 1), entrada);
            f.digitos = int(de.size());
        }
        if (f.ate < f.de)
            malEscrito(entrada);
        r.push_back(f);
    }
    return r;
}

std::vector<qint64> codigos(QStringView texto)
{
    std::vector<qint64> r;
    for (QStringView entrada : texto.split(QLatin1Char(';'))) {
        entrada = entrada.trimmed();
        if (entrada.isEmpty())
            continue;
        const qsizetype vezes = entrada.indexOf(QLatin1Char('x'));
        if (vezes < 0) {
            for (const Faixa& f : faixas(entrada, entrada))
                for (qint64 v = f.de; v <= f.ate; ++v)
                    r.push_back(v);
            continue;
        }
        QStringView sufixos = entrada.mid(vezes + 1).trimmed();
        if (!sufixos.startsWith(QLatin1Char('{')) || !sufixos.endsWith(QLatin1Char('}')))
            malEscrito(entrada);
        sufixos = sufixos.mid(1, sufixos.size() - 2);
        const std::vector<Faixa> ps = faixas(entrada.left(vezes), entrada);
        const std::vector<Faixa> ss = faixas(sufixos, entrada);
        for (const Faixa& p : ps)
            for (qint64 prefixo = p.de; prefixo <= p.ate; ++prefixo)
                for (const Faixa& s : ss) {
                    qint64 escala = 1;
                    for (int i = 0; i < s.digitos; ++i)
                        escala *= 10;
                    for (qint64 v = s.de; v <= s.ate; ++v)
                        r.push_back(prefixo * escala + v);
                }
    }
    return r;
}

void ordena(std::vector<qint64>& v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

} // namespace RegrasFonteRecurso_

namespace RegrasFonteRecurso {

Conjunto::Conjunto(QStringView texto) : m_codigos(RegrasFonteRecurso_::codigos(texto))
{
    RegrasFonteRecurso_::ordena(m_codigos);
}

Conjunto Conjunto::mais(QStringView texto) const { return mais(Conjunto(texto)); }

Conjunto Conjunto::mais(const Conjunto& outro) const
{
    Conjunto r = *this;
    r.m_codigos.insert(r.m_codigos.end(), outro.m_codigos.begin(), outro.m_codigos.end());
    RegrasFonteRecurso_::ordena(r.m_codigos);
    return r;
}

Conjunto Conjunto::menos(QStringView texto) const
{
    const Conjunto fora(texto);
    Conjunto r;
    std::set_difference(m_codigos.begin(), m_codigos.end(), fora.m_codigos.begin(), fora.m_codigos.end(),
                        std::back_inserter(r.m_codigos));
    return r;
}

bool Conjunto::contem(qint64 codigo) const
{
    return std::binary_search(m_codigos.begin(), m_codigos.end(), codigo);
}

int ExercicioAparado(const QString& mexer) { return LeituraCodigos::Valor(LeituraCodigos::Apara(mexer)); }

} // namespace RegrasFonteRecurso

/*
 * Compares the field tables of two layout years and joins plain values into a ";" line.
 * Diferencas_Campos walks the newer year's records, finds each one's counterpart with procura and
 * reports in words what changed. Campo_Ausente stops the building of a table that names a field it
 * lacks.
 */
#include "generators/common/formato/TCampo.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace TCampo_ {

// The pointer leads into `tabelas` itself, so it holds only while that vector lives unchanged;
// null means no record with the same file and code.
const TTabelaRegistro* procura(const std::vector<TTabelaRegistro>& tabelas, const TTabelaRegistro& t)
{
    const auto it = std::find_if(tabelas.begin(), tabelas.end(), [&](const TTabelaRegistro& o) {
        return o.arquivo == t.arquivo && o.registro == t.registro;
    });
    return it == tabelas.end() ? nullptr : &*it;
}

const TDescricaoCampo* procura(const std::vector<TDescricaoCampo>& campos, const QString& nome)
{
    const auto it = std::find_if(campos.begin(), campos.end(), [&](const TDescricaoCampo& c) { return c.nome == nome; });
    return it == campos.end() ? nullptr : &*it;
}

QString forma(const TDescricaoCampo& c)
{
    return c.tipo + QLatin1Char(' ') + QString::number(c.tamanho);
}

} // namespace TCampo_

void Campo_Ausente(const char* funcao, const char* nome)
{
    throw std::logic_error(std::string(funcao) + ": a tabela não tem o campo " + nome);
}

QStringList Diferencas_Campos(const std::vector<TTabelaRegistro>& anterior, const std::vector<TTabelaRegistro>& ano)
{
    using namespace TCampo_;
    QStringList d;
    // Fields are matched by name, not by position, so a field that only moved gives no line. A
    // record new in `ano` gives one line and its fields are not listed.
    for (const TTabelaRegistro& t : ano) {
        const QString registro = t.arquivo + QLatin1Char(' ') + t.registro;
        const TTabelaRegistro* a = procura(anterior, t);
        if (!a) {
            d << registro + QStringLiteral(": só neste ano");
            continue;
        }
        for (qsizetype i = 0; i < qsizetype(t.campos.size()); ++i) {
            const TDescricaoCampo& c = t.campos[size_t(i)];
            // The number is the field's place in `ano`, counted from 1. One line at most follows
            // per field: a change from "ST 4" to "ST 8" hides that the value function changed too.
            const QString campo = registro + QStringLiteral(" campo ") + QString::number(i + 1) + QLatin1Char(' ') + c.nome;
            const TDescricaoCampo* o = procura(a->campos, c.nome);
            if (!o)
                d << campo + QStringLiteral(": novo (") + forma(c) + QLatin1Char(')');
            else if (o->tipo != c.tipo || o->tamanho != c.tamanho)
                d << campo + QStringLiteral(": ") + forma(*o) + QStringLiteral(" -> ") + forma(c);
            else if (o->valor != c.valor)
                d << campo + QStringLiteral(": outro valor");
        }
        for (const TDescricaoCampo& o : a->campos)
            if (!procura(t.campos, o.nome))
                d << registro + QStringLiteral(" campo ") + o.nome + QStringLiteral(": retirado (") + forma(o) + QLatin1Char(')');
    }
    for (const TTabelaRegistro& a : anterior)
        if (!procura(ano, a))
            d << a.arquivo + QLatin1Char(' ') + a.registro + QStringLiteral(": retirado");
    return d;
}

QString Linha_Texto(std::initializer_list<QString> valores)
{
    QString linha;
    // Taken by value because the removals change it. {"A;B", ""} gives "AB;;": an empty value
    // still keeps its place.
    for (QString v : valores) {
        v.remove(QLatin1Char(';'));
        v.remove(QLatin1Char('\r'));
        v.remove(QLatin1Char('\n'));
        linha += v + QLatin1Char(';');
    }
    return linha;
}

#pragma once
// A court record written from a table of its fields. The walk of a court file
// computes a record's values (`TValores`, a struct of the walk's own); each
// layout year passes the table of the record's fields as its layout lists
// them, so that a field a year adds, drops or writes in another width or kind
// is a row of that year's table and never a rule of the walk.
#include "core/Funcoes.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

template <class TValores>
struct TCampo {
    // The field's name as the layout lists it.
    const char* nome = "";
    // Formata_Campo's kind and width (u"ST", u"TF", u"VL" ...).
    const char16_t* tipo = u"ST";
    int tamanho = 0;
    // The field's value from the record's values. Years that take a field
    // the same way name the same function, so that a comparison of two
    // years' tables sees it.
    QString (*valor)(const TValores&) = nullptr;
};

template <class TValores>
using TTabelaCampos = std::vector<TCampo<TValores>>;

// The value of a field that a member of the record's values holds as the
// field takes it: `.valor = Membro<&TValores::numero>`.
template <class T>
struct TMembroCampo;
template <class C>
struct TMembroCampo<QString C::*> {
    using TValores = C;
};
template <auto membro>
QString Membro(const typename TMembroCampo<decltype(membro)>::TValores& v)
{
    return v.*membro;
}

// A field of fixed text, such as the record's type: `.valor = Fixo<u'1', u'0'>`.
template <char16_t... texto, class TValores>
QString Fixo(const TValores&)
{
    static constexpr char16_t t[] = {texto...};
    return QString::fromUtf16(t, qsizetype(sizeof...(texto)));
}

// A year's table names each field it changes: a name the table lacks is a
// fault of that table (a misspelt or dropped field), which must stop the
// table's construction rather than leave the field as it was.
[[noreturn]] void Campo_Ausente(const char* funcao, const char* nome);

// A year's table: `tabela` with the field `nome` taking `valor`.
template <class TValores>
TTabelaCampos<TValores> Com_Campo(TTabelaCampos<TValores> tabela, const char* nome, QString (*valor)(const TValores&))
{
    bool achou = false;
    for (TCampo<TValores>& c : tabela)
        if (QByteArrayView(c.nome) == QByteArrayView(nome)) {
            c.valor = valor;
            achou = true;
        }
    if (!achou)
        Campo_Ausente("Com_Campo", nome);
    return tabela;
}

// A year's table: `tabela` without the field `nome`.
template <class TValores>
TTabelaCampos<TValores> Sem_Campo(TTabelaCampos<TValores> tabela, const char* nome)
{
    if (std::erase_if(tabela, [nome](const TCampo<TValores>& c) {
            return QByteArrayView(c.nome) == QByteArrayView(nome);
        }) == 0)
        Campo_Ausente("Sem_Campo", nome);
    return tabela;
}

// A year's table: `tabela` with the field `nome` in `tamanho` characters.
template <class TValores>
TTabelaCampos<TValores> Com_Tamanho(TTabelaCampos<TValores> tabela, const char* nome, int tamanho)
{
    bool achou = false;
    for (TCampo<TValores>& c : tabela)
        if (QByteArrayView(c.nome) == QByteArrayView(nome)) {
            c.tamanho = tamanho;
            achou = true;
        }
    if (!achou)
        Campo_Ausente("Com_Tamanho", nome);
    return tabela;
}

// The record's fields in the table's order, each over Formata_Campo, after
// what `linha` holds (a writer keeps its line's room from record to record).
template <class TValores>
void Formata_Registro(QString& linha, const TTabelaCampos<TValores>& campos, const TValores& v)
{
    for (const TCampo<TValores>& c : campos)
        Formata_Campo(linha, QStringView(c.tipo), c.tamanho, c.valor ? c.valor(v) : QString());
}

// The same as a line of its own.
template <class TValores>
QString Formata_Registro(const TTabelaCampos<TValores>& campos, const TValores& v)
{
    // Room for the fields at their widths and their separators: a line
    // grows once, not field after field.
    qsizetype largura = 0;
    for (const TCampo<TValores>& c : campos)
        largura += c.tamanho + 1;
    QString linha;
    linha.reserve(largura);
    Formata_Registro(linha, campos, v);
    return linha;
}

// A field of a table as the comparison of two years reads it: its name, kind,
// width and which function takes its value.
struct TDescricaoCampo {
    QString nome{};
    QString tipo{};
    int tamanho = 0;
    const void* valor = nullptr;
};

// One record type of one court file, as a year's table has it.
struct TTabelaRegistro {
    QString arquivo{};
    QString registro{};
    std::vector<TDescricaoCampo> campos{};
};

template <class TValores>
TTabelaRegistro Descrever(const QString& arquivo, const QString& registro, const TTabelaCampos<TValores>& campos)
{
    TTabelaRegistro t{arquivo, registro, {}};
    for (const TCampo<TValores>& c : campos)
        t.campos.push_back({QString::fromLatin1(c.nome), QString::fromUtf16(c.tipo), c.tamanho,
                            reinterpret_cast<const void*>(c.valor)});
    return t;
}

// Several records of one court file, each table under its record's code.
template <class TValores>
std::vector<TTabelaRegistro> Descrever(const QString& arquivo,
                                       const std::vector<std::pair<const char*, const TTabelaCampos<TValores>*>>& tabelas)
{
    std::vector<TTabelaRegistro> d;
    for (const auto& [registro, campos] : tabelas)
        d.push_back(Descrever(arquivo, QLatin1String(registro), *campos));
    return d;
}

// A record written without the field formatter: each value as written
// (accents kept) followed by the separator ";". A separator or a line break
// inside a value is taken out, or it would split the line.
QString Linha_Texto(std::initializer_list<QString> valores);

// What differs from the tables of `anterior` (a newer year) to those of
// `ano`, one line per record and field: a record or field only one of them
// has, another kind or width, another way of taking the value. The order of
// the records is `ano`'s.
QStringList Diferencas_Campos(const std::vector<TTabelaRegistro>& anterior, const std::vector<TTabelaRegistro>& ano);

#include "generators/common/perfil/TPassoAno.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace TPassoAno_ {

// A court file of one year by its code, whatever type's package it goes in
// (the procurement files moved from one to another): the tables of every
// row that writes it.
std::vector<TArquivoAno> Por_Arquivo(const std::vector<TArquivoAno>& arquivos)
{
    std::vector<TArquivoAno> r;
    for (const TArquivoAno& a : arquivos) {
        auto it = std::find_if(r.begin(), r.end(), [&](const TArquivoAno& o) { return o.codigo == a.codigo; });
        if (it == r.end())
            it = r.insert(r.end(), TArquivoAno{a.codigo, {}});
        it->tabelas.insert(it->tabelas.end(), a.tabelas.begin(), a.tabelas.end());
    }
    return r;
}

const TArquivoAno* Procura(const std::vector<TArquivoAno>& arquivos, const QString& codigo)
{
    const auto it = std::find_if(arquivos.begin(), arquivos.end(), [&](const TArquivoAno& o) { return o.codigo == codigo; });
    return it == arquivos.end() ? nullptr : &*it;
}

const TTabelaRegistro* Procura(const std::vector<TTabelaRegistro>& tabelas, const QString& registro)
{
    const auto it = std::find_if(tabelas.begin(), tabelas.end(),
                                 [&](const TTabelaRegistro& t) { return t.registro == registro; });
    return it == tabelas.end() ? nullptr : &*it;
}

const TDescricaoCampo* Procura(const std::vector<TDescricaoCampo>& campos, const QString& nome)
{
    const auto it = std::find_if(campos.begin(), campos.end(), [&](const TDescricaoCampo& c) { return c.nome == nome; });
    return it == campos.end() ? nullptr : &*it;
}

// A field written as built, without a width (the trial balance's detail
// keys), says so.
QString Forma(const TDescricaoCampo& c)
{
    return c.tipo + QLatin1Char(' ') + (c.tamanho ? QString::number(c.tamanho) : QStringLiteral("sem tamanho"));
}

// A field of a record that both years have a table of, as the step reads it.
struct TCampoPasso {
    QString nome;
    // Its place in each year, 0 where the year's table has it not.
    int lugarAno = 0;
    int lugarMaisNovo = 0;
    const TDescricaoCampo* doAno = nullptr;
    const TDescricaoCampo* doMaisNovo = nullptr;
    bool outraForma() const { return doAno && doMaisNovo && Forma(*doAno) != Forma(*doMaisNovo); }
    bool outroValor() const { return doAno && doMaisNovo && !outraForma() && doAno->valor != doMaisNovo->valor; }
};

// The fields of `ano`'s table in its order, then those only the newer's has.
std::vector<TCampoPasso> Campos(const TTabelaRegistro* ano, const TTabelaRegistro* maisNovo)
{
    std::vector<TCampoPasso> r;
    const auto lugar = [](const TTabelaRegistro* t, const TDescricaoCampo* c) {
        return c ? int(c - t->campos.data()) + 1 : 0;
    };
    if (ano)
        for (const TDescricaoCampo& c : ano->campos) {
            const TDescricaoCampo* o = maisNovo ? Procura(maisNovo->campos, c.nome) : nullptr;
            r.push_back({c.nome, lugar(ano, &c), lugar(maisNovo, o), &c, o});
        }
    if (maisNovo)
        for (const TDescricaoCampo& o : maisNovo->campos)
            if (!ano || !Procura(ano->campos, o.nome))
                r.push_back({o.nome, 0, lugar(maisNovo, &o), nullptr, &o});
    return r;
}

// "1-3, 5, 7, 8": the places, runs of three or more as a range.
QString Lugares(const std::vector<int>& lugares)
{
    QStringList r;
    for (size_t i = 0; i < lugares.size();) {
        size_t j = i;
        while (j + 1 < lugares.size() && lugares[j + 1] == lugares[j] + 1)
            ++j;
        if (j - i >= 2) {
            r << QString::number(lugares[i]) + QLatin1Char('-') + QString::number(lugares[j]);
        } else {
            for (size_t k = i; k <= j; ++k)
                r << QString::number(lugares[k]);
        }
        i = j + 1;
    }
    return r.join(QStringLiteral(", "));
}

// A change of kind and width: the newer year's, `ano`'s.
using TTransicao = std::pair<QString, QString>;

// The changes of kind and width of a record's fields, each with its fields.
std::vector<std::pair<TTransicao, std::vector<const TCampoPasso*>>> Formas(const std::vector<TCampoPasso>& campos)
{
    std::vector<std::pair<TTransicao, std::vector<const TCampoPasso*>>> r;
    for (const TCampoPasso& c : campos)
        if (c.outraForma()) {
            const TTransicao f{Forma(*c.doMaisNovo), Forma(*c.doAno)};
            auto it = std::find_if(r.begin(), r.end(), [&](const auto& o) { return o.first == f; });
            if (it == r.end())
                it = r.insert(r.end(), {f, {}});
            it->second.push_back(&c);
        }
    return r;
}

// Whether `mudados` are every field both years have in the newer year's kind
// and width of `f`.
bool Todos(const std::vector<TCampoPasso>& campos, const TTransicao& f, const std::vector<const TCampoPasso*>& mudados)
{
    return std::count_if(campos.begin(), campos.end(), [&](const TCampoPasso& c) {
               return c.doAno && c.doMaisNovo && Forma(*c.doMaisNovo) == f.first;
           }) == qsizetype(mudados.size());
}

// A change in a record, at the place of its first field; one of a file's own
// (another value, a record only one year has) is told apart from the same
// words in another file.
struct TMudanca {
    int lugar = 0;
    QString texto;
    bool doArquivo = false;
};

// What differs in a record both years have a table of, in the order of
// `ano`'s fields, those only the newer year has last. A change of kind and
// width that takes every field of the record is "todo" when it has several
// fields, or when another record's several fields take it (`gerais`): one
// change the newer layout made to, say, every amount; else each field says it.
std::vector<TMudanca> Diferencas_Registro(const std::vector<TCampoPasso>& campos, const QString& ano,
                                          const QString& maisNovo, const std::vector<TTransicao>& gerais)
{
    std::vector<TMudanca> d;
    std::vector<const TCampoPasso*> outros;
    for (const TCampoPasso& c : campos) {
        if (!c.doMaisNovo)
            d.push_back({c.lugarAno, QStringLiteral("campo %1 %2: só em %3 (%4)").arg(c.lugarAno).arg(c.nome, ano, Forma(*c.doAno))});
        else if (!c.doAno)
            d.push_back({INT_MAX, QStringLiteral("campo %1: só em %2 (%3)").arg(c.nome, maisNovo, Forma(*c.doMaisNovo))});
        else if (c.outroValor())
            outros.push_back(&c);
    }
    for (const auto& [f, mudados] : Formas(campos)) {
        const bool todo = Todos(campos, f, mudados)
                          && (mudados.size() > 1 || std::find(gerais.begin(), gerais.end(), f) != gerais.end());
        if (todo)
            d.push_back({mudados.front()->lugarAno, QStringLiteral("todo %1 -> %2").arg(f.first, f.second)});
        else
            for (const TCampoPasso* c : mudados)
                d.push_back({c->lugarAno, QStringLiteral("campo %1: %2 -> %3").arg(c->nome, f.first, f.second)});
    }
    if (!outros.empty()) {
        QStringList nomes;
        std::vector<int> lugares;
        for (const TCampoPasso* c : outros) {
            nomes << c->nome;
            lugares.push_back(c->lugarAno);
        }
        const QString quais = outros.size() <= 3 ? nomes.join(QStringLiteral(", ")) : QStringLiteral("nº ") + Lugares(lugares);
        d.push_back({outros.front()->lugarAno,
                     QStringLiteral("outro valor em %1 %2 (%3)")
                         .arg(outros.size())
                         .arg(outros.size() == 1 ? QStringLiteral("campo") : QStringLiteral("campos"), quais),
                     true});
    }
    std::stable_sort(d.begin(), d.end(), [](const TMudanca& a, const TMudanca& b) { return a.lugar < b.lugar; });
    return d;
}

} // namespace TPassoAno_

TPassoAno::TPassoAno(QString ano, std::vector<TArquivoAno> doAno, QString maisNovo, std::vector<TArquivoAno> doMaisNovo)
    : ano_(std::move(ano)), maisNovo_(std::move(maisNovo))
{
    using namespace TPassoAno_;
    const std::vector<TArquivoAno> a = Por_Arquivo(doAno), b = Por_Arquivo(doMaisNovo);
    QStringList comTabelas;
    for (const TArquivoAno& x : a)
        if (!x.tabelas.empty())
            comTabelas << x.codigo;
    for (const TArquivoAno& x : b)
        if (!x.tabelas.empty() && !comTabelas.contains(x.codigo))
            comTabelas << x.codigo;
    for (const QString& codigo : comTabelas) {
        const TArquivoAno* doA = Procura(a, codigo);
        const TArquivoAno* doB = Procura(b, codigo);
        const std::vector<TTabelaRegistro> nenhuma;
        const std::vector<TTabelaRegistro>& ta = doA ? doA->tabelas : nenhuma;
        const std::vector<TTabelaRegistro>& tb = doB ? doB->tabelas : nenhuma;
        for (const TTabelaRegistro& t : ta) {
            const TTabelaRegistro* o = Procura(tb, t.registro);
            pares_.push_back({t.arquivo, t.registro, t, o ? std::optional(*o) : std::nullopt, false,
                              tb.empty() && doB});
        }
        for (const TTabelaRegistro& t : tb)
            if (!Procura(ta, t.registro))
                pares_.push_back({t.arquivo, t.registro, std::nullopt, t, ta.empty() && doA, false});
    }
}

QStringList TPassoAno::Diferencas() const
{
    using namespace TPassoAno_;
    // The changes of kind and width that several fields of one record take.
    std::vector<TTransicao> gerais;
    for (const TPar& p : pares_)
        if (p.doAno && p.doMaisNovo) {
            const std::vector<TCampoPasso> campos = Campos(&*p.doAno, &*p.doMaisNovo);
            for (const auto& [f, mudados] : Formas(campos))
                if (mudados.size() > 1 && Todos(campos, f, mudados) && std::find(gerais.begin(), gerais.end(), f) == gerais.end())
                    gerais.push_back(f);
        }
    // Each change, and the records it applies to (an empty record: the
    // whole file); a file's own change is keyed with its file.
    struct TGrupo {
        QString texto;
        QString soDoArquivo;
        std::vector<std::pair<QString, QString>> onde;
    };
    std::vector<TGrupo> grupos;
    const auto anota = [&](const QString& arquivo, const QString& registro, const TMudanca& m) {
        const QString chave = m.doArquivo ? arquivo : QString();
        auto it = std::find_if(grupos.begin(), grupos.end(),
                               [&](const TGrupo& g) { return g.texto == m.texto && g.soDoArquivo == chave; });
        if (it == grupos.end())
            it = grupos.insert(grupos.end(), {m.texto, chave, {}});
        const std::pair<QString, QString> onde{arquivo, registro};
        if (std::find(it->onde.begin(), it->onde.end(), onde) == it->onde.end())
            it->onde.push_back(onde);
    };
    for (const TPar& p : pares_) {
        if (p.doAno && p.doMaisNovo) {
            for (const TMudanca& m : Diferencas_Registro(Campos(&*p.doAno, &*p.doMaisNovo), ano_, maisNovo_, gerais))
                anota(p.arquivo, p.registro, m);
        } else if (p.doAno ? p.semTabelaMaisNovo : p.semTabelaAno) {
            anota(p.arquivo, QString(), {0, (p.doAno ? maisNovo_ : ano_) + QStringLiteral(" grava o arquivo sem tabela")});
        } else {
            anota(p.arquivo, p.registro, {0, QStringLiteral("só em ") + (p.doAno ? ano_ : maisNovo_), true});
        }
    }
    QStringList r;
    for (const TGrupo& g : grupos) {
        // The records by file, in the order of their first; a file alone
        // when every record of it in the step is there, and it has several.
        std::vector<std::pair<QString, QStringList>> arquivos;
        for (const auto& [arquivo, registro] : g.onde) {
            auto it = std::find_if(arquivos.begin(), arquivos.end(), [&](const auto& a) { return a.first == arquivo; });
            if (it == arquivos.end())
                it = arquivos.insert(arquivos.end(), {arquivo, {}});
            it->second << registro;
        }
        QStringList partes;
        bool soArquivos = true;
        for (const auto& [arquivo, registros] : arquivos) {
            const auto doArquivo =
                std::count_if(pares_.begin(), pares_.end(), [&](const TPar& p) { return p.arquivo == arquivo; });
            const bool todos = registros.contains(QString())
                               || (doArquivo > 1 && std::all_of(pares_.begin(), pares_.end(), [&](const TPar& p) {
                                       return p.arquivo != arquivo || registros.contains(p.registro);
                                   }));
            if (todos)
                partes << arquivo;
            else {
                partes << arquivo + QLatin1Char(' ') + registros.join(QStringLiteral(", "));
                soArquivos = false;
            }
        }
        r << partes.join(soArquivos ? QStringLiteral(", ") : QStringLiteral("; ")) + QStringLiteral(": ") + g.texto;
    }
    return r;
}

QStringList TPassoAno::Quadro() const
{
    using namespace TPassoAno_;
    const auto semBrancosFinais = [](QString l) {
        while (l.endsWith(QLatin1Char(' ')))
            l.chop(1);
        return l;
    };
    QStringList r, iguais;
    for (const TPar& p : pares_) {
        const std::vector<TCampoPasso> campos = Campos(p.doAno ? &*p.doAno : nullptr, p.doMaisNovo ? &*p.doMaisNovo : nullptr);
        // A record alike in both years is only named.
        if (p.doAno && p.doMaisNovo && Diferencas_Registro(campos, ano_, maisNovo_, {}).empty()) {
            iguais << p.arquivo + QLatin1Char(' ') + p.registro;
            continue;
        }
        qsizetype largura = 5, larguraForma = 5;
        for (const TCampoPasso& c : campos) {
            largura = std::max(largura, c.nome.size());
            for (const TDescricaoCampo* d : {c.doAno, c.doMaisNovo})
                if (d)
                    larguraForma = std::max(larguraForma, Forma(*d).size());
        }
        if (!p.doAno || !p.doMaisNovo) {
            // One year's table: one column.
            QString titulo = p.arquivo + QLatin1Char(' ') + p.registro;
            if (!p.doMaisNovo)
                titulo += p.semTabelaMaisNovo ? QStringLiteral(" (de %1; %2 grava o arquivo sem tabela)").arg(ano_, maisNovo_)
                                              : QStringLiteral(" (só em %1)").arg(ano_);
            else
                titulo += p.semTabelaAno ? QStringLiteral(" (de %1; %2 grava o arquivo sem tabela)").arg(maisNovo_, ano_)
                                         : QStringLiteral(" (só em %1)").arg(maisNovo_);
            r << titulo;
            r << QStringLiteral("      nº  ") + QStringLiteral("campo").leftJustified(largura + 2) + QStringLiteral("forma");
            for (const TCampoPasso& c : campos) {
                const TDescricaoCampo* d = c.doAno ? c.doAno : c.doMaisNovo;
                r << semBrancosFinais(QString::number(c.doAno ? c.lugarAno : c.lugarMaisNovo).rightJustified(8)
                                      + QStringLiteral("  ") + c.nome.leftJustified(largura + 2) + Forma(*d));
            }
            r << QString();
            continue;
        }
        // Both years' tables side by side: each field's place and its kind
        // and width in each, and what differs.
        r << p.arquivo + QLatin1Char(' ') + p.registro;
        const auto coluna = [&](const QString& lugar, const QString& forma) {
            return lugar.rightJustified(4) + QStringLiteral("  ") + forma.leftJustified(larguraForma);
        };
        const auto linha = [&](const QString& nome, const QString& ano, const QString& maisNovo, const QString& marca) {
            return semBrancosFinais(QStringLiteral("    ") + nome.leftJustified(largura + 1) + ano + QStringLiteral("  ")
                                    + maisNovo + QStringLiteral("  ") + marca);
        };
        r << linha(QString(), coluna(ano_, QString()), coluna(maisNovo_, QString()), QString());
        r << linha(QStringLiteral("campo"), coluna(QStringLiteral("nº"), QStringLiteral("forma")),
                   coluna(QStringLiteral("nº"), QStringLiteral("forma")), QString());
        for (const TCampoPasso& c : campos) {
            QString marca;
            if (!c.doMaisNovo)
                marca = QStringLiteral("só em ") + ano_;
            else if (!c.doAno)
                marca = QStringLiteral("só em ") + maisNovo_;
            else if (c.outraForma())
                marca = QStringLiteral("outra forma");
            else if (c.outroValor())
                marca = QStringLiteral("outro valor");
            const auto lugar = [](int l) { return l ? QString::number(l) : QStringLiteral("—"); };
            r << linha(c.nome, coluna(lugar(c.lugarAno), c.doAno ? Forma(*c.doAno) : QString()),
                       coluna(lugar(c.lugarMaisNovo), c.doMaisNovo ? Forma(*c.doMaisNovo) : QString()), marca);
        }
        r << QString();
    }
    if (!iguais.isEmpty())
        r << QStringLiteral("Iguais em %1 e %2: ").arg(ano_, maisNovo_) + iguais.join(QStringLiteral(", "));
    return r;
}

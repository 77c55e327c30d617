// The rule ledger: every rule the shared pieces take from the layout years,
// with the years that give each of its values. A rule is a member of a
// piece's rules struct (TRegras..., TAno... of a header below
// generators/common/arquivos/) that is a value or the choice of a shared
// function, or a field of the profile that the shared writers read. A field
// table is no rule (a field that differs is the year's table), nor is a hook
// the year fills with its own code.
//
// A piece takes a rule only where two years at least take each of its
// values: a value one year alone takes fails here, as that year writes the
// step itself (its own record, step, query part or words).
//
// The years' values are what each year's writer rows bind (TEscritorAno's
// regras, as the running program holds them); the profile's rules come from
// the years' profiles themselves. The sources are read only for the years
// that take a piece's struct and for the profile's section. The ledger
// prints itself:
//   build/bin/gen_anos_tests --gtest_filter='LivroDeRegras.*'
#include "generators/anos/tests/Anos.h"
#include "generators/anos/tests/UsosCompartilhados.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>

namespace LivroDeRegrasTest_ {

using EscritoresAnosTest_::Usos;

// ---- reading C++ sources, enough for the structs we declare

// The text without its comments; string and character literals stay whole.
QString Sem_Comentarios(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype inicio = i;
            for (++i; i < s.size() && s[i] != c; ++i)
                if (s[i] == QLatin1Char('\\'))
                    ++i;
            r += s.mid(inicio, i - inicio + 1);
        } else if (c == QLatin1Char('/') && i + 1 < s.size() && s[i + 1] == QLatin1Char('/')) {
            while (i < s.size() && s[i] != QLatin1Char('\n'))
                ++i;
            r += QLatin1Char('\n');
        } else if (c == QLatin1Char('/') && i + 1 < s.size() && s[i + 1] == QLatin1Char('*')) {
            i = s.indexOf(QLatin1String("*/"), i + 2);
            if (i < 0)
                break;
            ++i;
            r += QLatin1Char(' ');
        } else {
            r += c;
        }
    }
    return r;
}

// The position after the literal that starts at `i`.
qsizetype Apos_Literal(const QString& s, qsizetype i)
{
    const QChar aspa = s[i];
    for (++i; i < s.size() && s[i] != aspa; ++i)
        if (s[i] == QLatin1Char('\\'))
            ++i;
    return i + 1;
}

// From `i`, the position of the first of `fins` at depth 0 of (), {} and,
// when `angulos`, <>; the text's end when none.
qsizetype Ate(const QString& s, qsizetype i, const QString& fins, bool angulos = false)
{
    int nivel = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = Apos_Literal(s, i);
            continue;
        }
        if (nivel == 0 && fins.contains(c))
            return i;
        if (c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('[') || (angulos && c == QLatin1Char('<')))
            ++nivel;
        else if (c == QLatin1Char(')') || c == QLatin1Char('}') || c == QLatin1Char(']')
                 || (angulos && c == QLatin1Char('>')))
            --nivel;
        if (nivel < 0)
            return i;
        ++i;
    }
    return i;
}

QString Simples(const QString& s) { return s.simplified(); }

// ---- the rules structs (which years take one; the profile's section)

enum class TTipoMembro { Valor, Escolha, Tabela, Gancho, Aninhado, TextoDoAno, SqlDoAno };

struct TMembro {
    QString nome;
    QString tipo;
    QString padrao;  // the default as written (empty: value-initialized)
    TTipoMembro espece = TTipoMembro::Valor;
};

struct TEstrutura {
    QString cabecalho;  // below generators/common/
    QString nome;       // TRegras, TAno...
    std::vector<TMembro> membros;
    bool regras = false;
    const TMembro* Membro(const QString& nome) const
    {
        for (const TMembro& m : membros)
            if (m.nome == nome)
                return &m;
        return nullptr;
    }
};

bool Eh_Estrutura_De_Regras(const QString& nome)
{
    return nome.startsWith(QLatin1String("TRegras")) || nome.startsWith(QLatin1String("TAno"));
}

// The members of a struct's body.
std::vector<TMembro> Membros(const QString& corpo)
{
    static const QRegularExpression ponteiro(QStringLiteral(R"(\(\s*\*\s*(\w+)\s*\))"));
    static const QRegularExpression funcao(QStringLiteral(R"(\b\w+\s*\()"));
    static const QRegularExpression ultimoNome(QStringLiteral(R"((\w+)\s*$)"));
    std::vector<TMembro> r;
    qsizetype i = 0;
    while (i < corpo.size()) {
        qsizetype fim = Ate(corpo, i, QStringLiteral(";}"));
        // A member function's body ends its declaration without a ';'.
        QString decl = corpo.mid(i, fim - i);
        const qsizetype chave = Ate(decl, 0, QStringLiteral("{"));
        if (chave < decl.size()) {
            const qsizetype fecha = Ate(decl, chave + 1, QStringLiteral("}"));
            const QString depois = decl.mid(fecha + 1).trimmed();
            if (!depois.isEmpty() && funcao.match(decl.left(chave)).hasMatch()
                && !decl.left(chave).contains(QLatin1Char('='))) {
                // "int f() const { ... }  QString x" : drop the function.
                decl = depois;
            }
        }
        i = fim + 1;
        decl = Simples(decl);
        if (decl.isEmpty() || decl.startsWith(QLatin1String("struct ")) || decl.startsWith(QLatin1String("enum "))
            || decl.startsWith(QLatin1String("using ")) || decl.startsWith(QLatin1String("static "))
            || decl.startsWith(QLatin1String("friend ")) || decl.contains(QLatin1String("operator")))
            continue;
        const auto mp = ponteiro.match(decl);
        if (mp.hasMatch()) {
            const qsizetype igual = Ate(decl, 0, QStringLiteral("="));
            const QString padrao = igual < decl.size() ? decl.mid(igual + 1).trimmed() : QString();
            const bool nulo = padrao.isEmpty() || padrao == QLatin1String("nullptr");
            r.push_back({mp.captured(1), decl.left(mp.capturedStart()).trimmed(), padrao,
                         nulo ? TTipoMembro::Gancho : TTipoMembro::Escolha});
            continue;
        }
        // "T a = x", "T a{x}", "T a{}, b{}": the declarators at the commas
        // outside brackets, the first with the type.
        QStringList partes;
        for (qsizetype j = 0; j < decl.size();) {
            const qsizetype k = Ate(decl, j, QStringLiteral(","), true);
            partes << decl.mid(j, k - j).trimmed();
            j = k + 1;
        }
        QString tipo;
        for (qsizetype p = 0; p < partes.size(); ++p) {
            const QString& parte = partes[p];
            const qsizetype corte = Ate(parte, 0, QStringLiteral("={"), true);
            QString padrao;
            if (corte < parte.size())
                padrao = parte[corte] == QLatin1Char('=') ? parte.mid(corte + 1).trimmed()
                                                          : parte.mid(corte + 1, parte.size() - corte - 2).trimmed();
            const QString declarador = parte.left(corte).trimmed();
            if (p == 0 && funcao.match(declarador).hasMatch() && !declarador.contains(QLatin1Char('<')))
                break;  // a member function's declaration
            const auto mn = ultimoNome.match(declarador);
            if (!mn.hasMatch())
                break;
            if (p == 0)
                tipo = declarador.left(mn.capturedStart()).trimmed();
            TTipoMembro espece = TTipoMembro::Valor;
            if (tipo.contains(QLatin1String("TTabela")) || tipo.contains(QLatin1String("TCampos")))
                espece = TTipoMembro::Tabela;
            else if (tipo.startsWith(QLatin1String("TTextoAno")))
                espece = TTipoMembro::TextoDoAno;
            else if (tipo.startsWith(QLatin1String("TSqlAno")))
                espece = TTipoMembro::SqlDoAno;
            else if (tipo.contains(QLatin1String("std::function")) || tipo.contains(QLatin1String("TClientDataSet")))
                espece = TTipoMembro::Gancho;
            else if (Eh_Estrutura_De_Regras(tipo.section(QLatin1String("::"), -1)))
                espece = TTipoMembro::Aninhado;
            r.push_back({mn.captured(1), tipo, padrao, espece});
        }
    }
    return r;
}

// Every struct of the engine's headers; the rules structs are those of the
// headers below arquivos/.
std::vector<TEstrutura> Estruturas(const QString& raiz)
{
    static const QRegularExpression inicio(QStringLiteral(R"(\bstruct\s+(\w+)\s*(?::[^{;]*)?\{)"));
    const QDir comum(raiz + QStringLiteral("/generators/common"));
    std::vector<TEstrutura> r;
    QDirIterator it(comum.path(), {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = comum.relativeFilePath(it.next());
        if (arquivo.split(QLatin1Char('/')).contains(QStringLiteral("tests")))
            continue;
        QFile f(comum.filePath(arquivo));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString texto = Sem_Comentarios(QString::fromUtf8(f.readAll()));
        for (auto m = inicio.globalMatch(texto); m.hasNext();) {
            const auto c = m.next();
            const qsizetype fim = Ate(texto, c.capturedEnd(), QStringLiteral("}"));
            r.push_back({arquivo, c.captured(1), Membros(texto.mid(c.capturedEnd(), fim - c.capturedEnd())),
                         arquivo.startsWith(QLatin1String("arquivos/")) && Eh_Estrutura_De_Regras(c.captured(1))});
        }
    }
    std::sort(r.begin(), r.end(), [](const TEstrutura& a, const TEstrutura& b) {
        return std::pair(a.cabecalho, a.nome) < std::pair(b.cabecalho, b.nome);
    });
    return r;
}

// ---- the rules

// A rule, its values and the years that give each.
enum class TDoAno { Nao, Palavras, Consulta };

struct TRegra {
    QString peca;   // header below generators/common/ and struct: "arquivos/AM/EXT/EscritorEXT.h TRegras"
    QString nome;
    std::map<QString, std::set<QString>> valores;  // value -> years
    // What each year gives in its own words or query (TTextoAno, TSqlAno):
    // listed, never a rule.
    TDoAno doAno = TDoAno::Nao;
};

// A rule whose values are each year's own number, or the one before it, has
// one value in every year that takes it so ("this exercise on"), where that
// reading gives it fewer values than the numbers themselves.
void Pelo_Ano(TRegra& r)
{
    std::map<QString, std::set<QString>> lidos;
    for (const auto& [valor, anos] : r.valores)
        for (const QString& ano : anos) {
            QString v = valor;
            v.remove(QLatin1Char('"'));
            if (v == ano)
                lidos[QStringLiteral("(its own year)")].insert(ano);
            else if (v == QString::number(ano.toInt() - 1))
                lidos[QStringLiteral("(the year before)")].insert(ano);
            else
                lidos[valor].insert(ano);
        }
    if (lidos.size() < r.valores.size())
        r.valores = lidos;
}

// ---- the profile's rules

using TLe = std::function<QString(const TPerfilAno&)>;

QString Texto(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
QString Texto(int i) { return QString::number(i); }
QString Texto(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
QString Texto(const QStringList& l) { return QLatin1Char('{') + l.join(QStringLiteral(", ")) + QLatin1Char('}'); }
QString Texto(const TFontesObrigatorias& f) { return Texto(f.fontes) + QStringLiteral(" ") + Texto(f.mensagem); }

#define GAVRO_REGRA_PERFIL(campo) {QStringLiteral(#campo), [](const TPerfilAno& p) { return Texto(p.campo); }}

// Every field of the profile's section of the shared writers' rules (the
// test below keeps this list whole against the header), then the run's
// fields that shared writers read.
const std::vector<std::pair<QString, TLe>> kRegrasPerfil = {
    GAVRO_REGRA_PERFIL(caixaOutraContaSoTransferencia),
    GAVRO_REGRA_PERFIL(balanceteJaneiroSomaAberturas),
    GAVRO_REGRA_PERFIL(balanceteAnoTipo20),
    GAVRO_REGRA_PERFIL(balanceteTipo17PatrimonialSemFonte),
    GAVRO_REGRA_PERFIL(balanceteVerificaEventos),
    GAVRO_REGRA_PERFIL(balanceteDuodecimoTipo24),
    GAVRO_REGRA_PERFIL(balanceteTipo17FonteSempre),
    GAVRO_REGRA_PERFIL(balanceteNaturezaPeloPlano),
    GAVRO_REGRA_PERFIL(balanceteEncerramentoLiquido),
    GAVRO_REGRA_PERFIL(orgaoGestorDoExercicio),
    GAVRO_REGRA_PERFIL(incampPlanoInicialDaMesmaLei),
    GAVRO_REGRA_PERFIL(demonstracaoAvisaFaltas),
    GAVRO_REGRA_PERFIL(demonstracaoUltimaSemFim),
    GAVRO_REGRA_PERFIL(rpsdEmpenhosDesde),
    GAVRO_REGRA_PERFIL(rpsdEmpenhosAte),
    GAVRO_REGRA_PERFIL(balanceteEventosDesde),
    // The run's section, the fields a writer reads (the others rule the
    // engine's checks and preparation, no writer: fontesConvenio,
    // semImportacaoPPADesde, descricoesItensUnicas, descricoesItensSemUnidade,
    // certidoesMarcaComCaixa, avisoParametroDescontos, fasesPelaRetificacao).
    GAVRO_REGRA_PERFIL(obraCodigoComContratoDesde),
    GAVRO_REGRA_PERFIL(fontesOperacaoCredito),
    GAVRO_REGRA_PERFIL(fontesOperacaoCreditoTresDigitos),
    GAVRO_REGRA_PERFIL(cosReceita),
    GAVRO_REGRA_PERFIL(caronasDesde),
};

// The fields of that section each year gives in its own words or query
// (TTextoAno, TSqlAno): listed, never a rule.
const std::vector<std::tuple<QString, TLe, TDoAno>> kProprioPerfil = {
    {QStringLiteral("fichasLiquidacao"), [](const TPerfilAno& p) { return Texto(p.fichasLiquidacao); }, TDoAno::Consulta},
    {QStringLiteral("balanceteContasJaneiro"), [](const TPerfilAno& p) { return Texto(p.balanceteContasJaneiro); },
     TDoAno::Consulta},
};

#undef GAVRO_REGRA_PERFIL


const QString kPerfil = QStringLiteral("perfil/TPerfilAno.h TPerfilAno");

std::vector<TRegra> Regras_Do_Perfil()
{
    std::vector<TRegra> r;
    for (const auto& [nome, le] : kRegrasPerfil) {
        TRegra regra{kPerfil, nome, {}};
        for (const TAnoTeste* a : Anos::kAnos)
            regra.valores[le(a->perfil())].insert(a->ano);
        r.push_back(regra);
    }
    for (const auto& [nome, le, doAno] : kProprioPerfil) {
        TRegra regra{kPerfil, nome, {}, doAno};
        for (const TAnoTeste* a : Anos::kAnos)
            regra.valores[le(a->perfil())].insert(a->ano);
        r.push_back(regra);
    }
    return r;
}

// The members of the profile's section of the shared writers' rules, as the
// header declares them (its field tables left out): its values, or those
// each year gives in its own words or query.
QStringList Secao_Regras_Perfil(const QString& raiz, bool doAno = false)
{
    QFile f(raiz + QStringLiteral("/generators/common/perfil/TPerfilAno.h"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString texto = QString::fromUtf8(f.readAll());
    const qsizetype inicio = texto.indexOf(QLatin1String("// ---- the rules of the writers the years share"));
    const qsizetype fim = texto.indexOf(QLatin1String("// ---- the window"), inicio);
    if (inicio < 0 || fim < 0)
        return {};
    QStringList r;
    for (const TMembro& m : Membros(Sem_Comentarios(texto.mid(inicio, fim - inicio))))
        if (doAno ? m.espece == TTipoMembro::TextoDoAno || m.espece == TTipoMembro::SqlDoAno
                  : m.espece == TTipoMembro::Valor)
            r << m.nome;
    return r;
}

// ---- the rule

// "piece member = value (year)" for each value one year alone takes, in a
// rule of two values at least.
QStringList De_Um_Ano(const std::vector<TRegra>& regras)
{
    QStringList r;
    for (const TRegra& regra : regras) {
        if (regra.valores.size() < 2 || regra.doAno != TDoAno::Nao)
            continue;
        for (const auto& [valor, anos] : regra.valores)
            if (anos.size() == 1 && valor != kRegraPropria)
                r << regra.peca + QLatin1Char(' ') + regra.nome + QStringLiteral(" = ") + valor + QStringLiteral(" (")
                         + *anos.begin() + QLatin1Char(')');
    }
    return r;
}

void Imprime(const std::vector<TRegra>& regras)
{
    QString peca;
    for (const TRegra& r : regras) {
        if (r.peca != peca) {
            peca = r.peca;
            std::cout << peca.toStdString() << "\n";
        }
        std::cout << "  " << r.nome.toStdString()
                  << (r.doAno == TDoAno::Palavras  ? " [the year's words]"
                      : r.doAno == TDoAno::Consulta ? " [the year's own part of its query]"
                                                    : "")
                  << ":";
        bool primeiro = true;
        for (const auto& [valor, anos] : r.valores) {
            std::cout << (primeiro ? " " : " | ") << valor.left(70).toStdString() << " ("
                      << QStringList(anos.begin(), anos.end()).join(QStringLiteral(", ")).toStdString() << ")";
            primeiro = false;
        }
        std::cout << "\n";
    }
}

// ---- the rules the writer rows carry, as the running program holds them

// The rules of each year's rows (year -> what its rows bind), each rule with
// the years of each value; `doisValores` names a year whose rows bind two
// values of one rule, which no run can hold.
struct TDasLinhas {
    std::vector<TRegra> regras;
    QStringList doisValores;
};

TDasLinhas Das_Linhas(const std::vector<std::pair<QString, std::vector<TRegraLida>>>& porAno)
{
    TDasLinhas r;
    std::map<std::pair<QString, QString>, size_t> indice;
    std::map<std::pair<QString, QString>, std::map<QString, QString>> doAno;  // rule -> year -> value
    for (const auto& [ano, lidas] : porAno)
        for (const TRegraLida& l : lidas) {
            const std::pair<QString, QString> chave{l.peca, l.nome};
            auto i = indice.find(chave);
            if (i == indice.end()) {
                i = indice.emplace(chave, r.regras.size()).first;
                r.regras.push_back({l.peca, l.nome, {},
                                    l.tipo == TTipoRegra::Palavras   ? TDoAno::Palavras
                                    : l.tipo == TTipoRegra::Consulta ? TDoAno::Consulta
                                                                     : TDoAno::Nao});
            }
            const auto dado = doAno[chave].emplace(ano, l.valor);
            if (!dado.second && dado.first->second != l.valor) {
                r.doisValores << l.peca + QLatin1Char(' ') + l.nome + QStringLiteral(": ") + ano + QStringLiteral(" holds ")
                                     + dado.first->second + QStringLiteral(" and ") + l.valor;
                continue;
            }
            r.regras[i->second].valores[l.valor].insert(ano);
        }
    std::stable_sort(r.regras.begin(), r.regras.end(), [](const TRegra& a, const TRegra& b) { return a.peca < b.peca; });
    return r;
}

// What every year's writer rows bind.
std::vector<std::pair<QString, std::vector<TRegraLida>>> Lidas_Do_Programa()
{
    std::vector<std::pair<QString, std::vector<TRegraLida>>> r;
    for (const TAnoTeste* a : Anos::kAnos) {
        std::vector<TRegraLida> lidas;
        for (const TTipoGeracaoAno& t : a->perfil().tipos)
            for (const TEscritorAno& e : t.escritores)
                if (e.regras)
                    for (const TRegraLida& l : e.regras())
                        lidas.push_back(l);
        r.emplace_back(a->ano, std::move(lidas));
    }
    return r;
}

// "piece rule = value" of each rule of the rows that takes one value in
// every year: it is no rule, the piece holds it.
QStringList De_Um_Valor(const std::vector<TRegra>& regras)
{
    QStringList r;
    for (const TRegra& regra : regras)
        if (regra.valores.size() == 1 && regra.doAno == TDoAno::Nao)
            r << regra.peca + QLatin1Char(' ') + regra.nome + QStringLiteral(" = ") + regra.valores.begin()->first;
    return r;
}

// The years that take a rules struct: of the years that use its header (as
// the proof scan reads them), those whose code names, under the header's
// namespace or an alias of it, the struct, a struct of the header that holds
// it, or a function of the header that takes either; or that use another
// shared header whose code does. A year whose own walk calls only another
// thing of the same header (its toolbox) takes none of the struct's rules.
std::map<QString, std::set<QString>> Anos_Que_Tomam(const std::set<QString>& pecas, const Usos& usos,
                                                    const QString& raiz)
{
    // The proof scan's walk read the sources; here without their comments.
    std::map<QString, QString> doAno;                // year -> its files' text
    for (const auto& [ano, texto] : usos.textosDoAno)
        doAno[ano] = Sem_Comentarios(texto);
    std::vector<std::pair<QString, QString>> comuns; // shared header a file belongs to, its text
    for (const auto& [cabecalho, texto] : usos.textosDasPecas)
        comuns.emplace_back(cabecalho, Sem_Comentarios(texto));
    const std::vector<TEstrutura> estruturas = Estruturas(raiz);
    std::map<QString, std::set<QString>> r;
    for (const QString& peca : pecas) {
        const QString cabecalho = peca.section(QLatin1Char(' '), 0, 0);
        const QString estrutura = peca.section(QLatin1Char(' '), 1);
        const auto u = usos.anos.find(cabecalho);
        QFile f(raiz + QStringLiteral("/generators/common/") + cabecalho);
        if (u == usos.anos.end() || !f.open(QIODevice::ReadOnly))
            continue;
        const QString texto = Sem_Comentarios(QString::fromUtf8(f.readAll()));
        const qsizetype onde = texto.indexOf(QRegularExpression(QStringLiteral(R"(\bstruct\s+%1\b)").arg(estrutura)));
        QString ns;
        static const QRegularExpression espaco(QStringLiteral(R"(\bnamespace\s+(\w+)\s*\{)"));
        for (auto m = espaco.globalMatch(texto.left(std::max<qsizetype>(onde, 0))); m.hasNext();)
            ns = m.next().captured(1);
        if (ns.isEmpty())
            continue;
        QStringList nomes{estrutura};
        for (const TEstrutura& e : estruturas)
            if (e.cabecalho == cabecalho && e.nome != estrutura)
                for (const TMembro& m : e.membros)
                    if (m.tipo.section(QLatin1String("::"), -1) == estrutura)
                        nomes << e.nome;
        static const QRegularExpression funcao(QStringLiteral(R"((\w+)\s*\(([^;{}]*(?:\{\}[^;{}]*)*)\)\s*(?:const\s*)?;)"));
        const QStringList tipos = nomes;
        for (auto m = funcao.globalMatch(texto); m.hasNext();) {
            const auto d = m.next();
            for (const QString& t : tipos)
                if (d.captured(2).contains(QRegularExpression(QStringLiteral(R"(\b%1\b)").arg(t))))
                    nomes << d.captured(1);
        }
        nomes.removeDuplicates();
        const auto nomeia = [&](const QString& codigo) {
            QStringList prefixos{ns};
            const QRegularExpression alias(QStringLiteral(R"(\bnamespace\s+(\w+)\s*=\s*(?:\w+::)*%1\s*;)").arg(ns));
            for (auto m = alias.globalMatch(codigo); m.hasNext();)
                prefixos << m.next().captured(1);
            return codigo.contains(QRegularExpression(
                QStringLiteral(R"(\b(?:%1)\s*::\s*(?:%2)\b)").arg(prefixos.join(QLatin1Char('|')), nomes.join(QLatin1Char('|')))));
        };
        for (const QString& ano : u->second) {
            bool toma = nomeia(doAno[ano]);
            for (const auto& [outro, codigo] : comuns) {
                if (toma)
                    break;
                const auto o = usos.anos.find(outro);
                toma = outro != cabecalho && o != usos.anos.end() && o->second.count(ano) && nomeia(codigo);
            }
            if (toma)
                r[peca].insert(ano);
        }
    }
    return r;
}

// "piece rule: years" of the years that take a piece's rules struct
// (Anos_Que_Tomam) whose rows carry none of the rule's values: a row that
// binds a piece's rules carries them in every year.
QStringList Sem_Valor(const std::vector<TRegra>& regras, const std::map<QString, std::set<QString>>& tomam)
{
    QStringList r;
    for (const TRegra& regra : regras) {
        const auto u = tomam.find(regra.peca);
        if (u == tomam.end())
            continue;
        QStringList faltam;
        for (const QString& ano : u->second)
            if (std::none_of(regra.valores.begin(), regra.valores.end(),
                             [&](const auto& v) { return v.second.count(ano) > 0; }))
                faltam << ano;
        if (!faltam.isEmpty())
            r << regra.peca + QLatin1Char(' ') + regra.nome + QStringLiteral(": ") + faltam.join(QStringLiteral(", "));
    }
    return r;
}

// "piece rule = value (year)" of each value of a year's words or query part
// that one year alone takes, in the rules of the rows.
QStringList Palavras_De_Um_Ano(const std::vector<TRegra>& regras)
{
    QStringList r;
    for (const TRegra& regra : regras) {
        if (regra.doAno == TDoAno::Nao)
            continue;
        for (const auto& [valor, anos] : regra.valores)
            if (anos.size() == 1)
                r << regra.peca + QLatin1Char(' ') + regra.nome + QStringLiteral(" = ") + valor + QStringLiteral(" (")
                         + *anos.begin() + QLatin1Char(')');
    }
    r.sort();
    return r;
}

// The words and query parts of one year that the rows carry, each with the
// reason its year gives it.
const std::map<QString, const char*> kPalavrasDeUmAno = {
    {QStringLiteral("arquivos/AM/OPS/EscritorOPS.h TRegras documentoCredor = \"df.insmf\" (2023)"),
     "2023's record 11 sends the creditor's tax number alone; its layout knows no foreign document"},
    {QStringLiteral("arquivos/EDITAL/ABERLIC/AberturaEdital.h TRegras condicoes10 = \"\" (2025)"),
     "2025's opening file sends every kind of purchase and a rectified annulment or revocation"},
    {QStringLiteral("arquivos/EDITAL/ABERLIC/AberturaEdital.h TRegras condicoes10 = \"AND CL.COMP NOT IN ('4', '7') "
                    "AND (NOT (TRIM(COALESCE(CL.TIPOCADASTRO_TCE, '')) STARTING WITH '3' "
                    "OR TRIM(COALESCE(CL.TIPOCADASTRO_TCE, '')) STARTING WITH '4') "
                    "OR (CL.HOUVE_RETIF IS NOT NULL AND CL.HOUVE_RETIF <> 'S')) \" (2026)"),
     "2026's leaves out the purchases of kinds 4 and 7, and an annulment or revocation until its rectification is "
     "undone"},
    {QStringLiteral("arquivos/EDITAL/ABERLIC/AberturaEdital.h TRegras ondeLink = \"INFORMAR EM MÓDULO VORNAL >> "
                    "GERADOR CSV >> ABA PARÂMETROS\" (2026)"),
     "the documents link's advice names 2026's module"},
    {QStringLiteral("arquivos/EDITAL/ABERLIC/AberturaEdital.h TRegras ondeLink = \"INFORMAR EM MÓDULO VORTA >> "
                    "GERADOR CSV >> ABA PARÂMETROS\" (2025)"),
     "the documents link's advice names 2025's module"},
    {QStringLiteral("arquivos/AM/CONTRATOS/ContratosDoMes.h TRegras prefixo10 = \"(10) \" (2024)"),
     "2024's record 10 captions carry no dash after the record"},
    {QStringLiteral("arquivos/AM/NTF/EscritorNTF.h TRegrasNTF codigoEmitente = \"\" (2018)"),
     "2018 tells an NF-e key of another issuer without the court's error code"},
    {QStringLiteral("arquivos/AM/CTB/ContasSeteFontes.h TCamposSaldo entreOrgaos = \"TE.TIPO = 1 AND \" (2023)"),
     "2023's transfers to and from another body (12, 13) are the city hall's alone"},
    {QStringLiteral("arquivos/AM/DCLRF/DadosLRF.h TAno modulo = \"VORDEL\" (2019)"),
     "the LRF data's advice names 2019's module"},
    {QStringLiteral("arquivos/AM/EXT/EXTPorSequencia.h TConsultasAno descricaoDocumento = \"CASE WHEN CQ.TIPODOCFINAN "
                    "IN (2, 6, 5) THEN NULL ELSE DOC.DESCR END\" (2018)"),
     "2018's record 31 describes a document of a kind the court does not name by its kind alone"},
    {QStringLiteral("arquivos/AM/EXT/EXTPorSequencia.h TConsultasAno documentoCredor = \"CASE WHEN DF.CODTIP <> '03' "
                    "THEN DF.INSMF ELSE DF.ESTRANGEIRO_DOC END\" (2018)"),
     "2018's record 30 names a creditor of no kind by its foreign document too"},
    {QStringLiteral("arquivos/AM/EXT/EscritorEXT.h TRegras legendaSemCodigo = \"TIPO DA EXTRA\" (2024)"),
     "2024's EXT names no record in the caption of an extra without its court code"},
    {QStringLiteral("arquivos/AM/EXT/EscritorEXT.h TRegras semPagador = \"Não informado para o extra: \" (2024)"),
     "2024's EXT words the missing payer's advice without the code"},
    {QStringLiteral("arquivos/EDITAL/DISPENSA/DispensaEdital.h TAno condicoes = \"\" (2025)"),
     "2025's notices send a rectified annulment or revocation"},
    {QStringLiteral("arquivos/EDITAL/DISPENSA/DispensaEdital.h TAno condicoes = \"AND (SUBSTRING(COALESCE("
                    "CL.TIPOCADASTRO_TCE, '') FROM 1 FOR 1) NOT IN ('3', '4') OR CL.HOUVE_RETIF <> 'S') \" (2026)"),
     "2026's leave a rectified annulment or revocation out"},
    {QStringLiteral("arquivos/EDITAL/DISPENSA/DispensaEdital.h TAno ondeLink = \"INFORMAR EM MÓDULO VORNAL >> "
                    "GERADOR CSV >> ABA PARÂMETROS\" (2026)"),
     "the documents link's advice names 2026's module"},
    {QStringLiteral("arquivos/EDITAL/DISPENSA/DispensaEdital.h TAno ondeLink = \"INFORMAR EM MÓDULO VORTA >> "
                    "GERADOR CSV >> ABA PARÂMETROS\" (2025)"),
     "the documents link's advice names 2025's module"},
    {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h TAno colunas10 = \"cv.conv_conge_tp_instr AS conv_conge_tp_instr, d.fk_"
                    "ep_emenda AS fk_ep_emenda, (SELECT COUNT(*) FROM ep_emenda e WHERE e.pk_ep_emenda = d.fk_ep_emenda A"
                    "ND e.esfera_origem = 'MUNICIPAL') AS emendas_municipais\" (2026)"),
     "2026's record 10 carries the congener agreement's instrument type and the municipal amendment flag"},
    {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h TAno colunas10 = \"d.convenio AS convenio, dd.cfpro AS cfpro, d.catec A"
                    "S catec, d.codif AS codif, c.dtassi AS dataassinaturacontrato\" (2023)"),
     "2023's record 10 groups a commitment's rows also by the line's classification, the element and the creditor, not by the process's modality, call, article or price registration"},
    {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h TAno colunas12 = \", CASE WHEN f.codtip = '03' THEN f.nome END AS nomec"
                    "redorestrangeiro\" (2026)"),
     "2026's record 12 sends a foreign creditor's name"},
    {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h TAno condicoes30 = \"EXTRACT(YEAR FROM d.datae) = EXTRACT(YEAR FROM CAS"
                    "T(:INI_MES AS DATE))\" (2020)"),
     "2020's late links are of the exercise's commitments alone"},
    {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h TAno contrato30 = \"CAST(NULL AS VARCHAR(2)) AS conv_conge_tp_instr\" (2"
                    "026)"),
     "2026's record 30 carries the congener agreement's instrument type"},
    {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h TAno convenio30 = \"CAST(cv.conv_conge_tp_instr AS VARCHAR(2))\" (2026)"),
     "2026's record 30 carries the congener agreement's instrument type"},
    {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h TAno despConge10 = \"CASE WHEN cv.tipo IN ('1', '2', '3', '8') THEN '1'"
                    " ELSE '2' END\" (2018)"),
     "2018 tells a congener agreement by its kind alone, whatever its signing date"},
    {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h TAno despContrato10 = \"CASE WHEN c.codigo IS NULL OR TRIM(c.codigo) = "
                    "'' OR c.ataregpreco = 'S' THEN '2' ELSE '1' END\" (2018)"),
     "2018's contract is \"1\" whenever the commitment has one that is no price registration, whatever its signing date"},
    {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h TAno despConvenio10 = \"CASE WHEN cv.tipo IN ('4', '5', '6', '7') THEN "
                    "'1' ELSE '2' END\" (2018)"),
     "2018 tells an agreement by its kind alone, whatever its signing date"},
    {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h TAno despLicitacao10 = \"CASE WHEN cl.carona = 'S' AND cl.registropreco"
                    " = 'S' THEN '4' ELSE CASE WHEN cl.licit LIKE 'DISPENSA%' OR cl.licit LIKE 'INEXIGIBILIDADE%' THEN '3"
                    "' WHEN cl.licit LIKE 'MAT / SERV%' OR cl.licit LIKE 'OBRA%' OR cl.licit LIKE 'LEIL%' OR cl.licit LIK"
                    "E 'PREGÃO%' THEN '2' ELSE '1' END END\" (2020)"),
     "2020's price registration joined as carona is a kind of its own (4), a dispensation or inexigibility (3) only when its modality begins so"},
    {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h TAno ordem12 = \"4\" (2026)"),
     "2026's creditors are ordered by their document's type"},
    {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h TAno tipoProcesso10 = \"CASE WHEN COALESCE(CL.CHAMADAPUB, 'N') <> 'S' T"
                    "HEN CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 2 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 1 ELSE 0"
                    " END ELSE CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 3 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 4 "
                    "ELSE 0 END END\" (2023)"),
     "2023's process kind is read from the process's own modality text, as its other files read it"},
    {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h TRegras modalidadeDescricao = \"Sem Modalidade da Licitação Informada\" "
                    "(2024)"),
     "2024 words the description of a process without modality so"},
    {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h TRegras modalidadeFim = \" sem tipo de modalidade\" (2024)"),
     "2024 words the caption of a process without modality so"},
    {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h TRegras modalidadeProcesso = \" - Proc. Licit. \" (2024)"),
     "2024 words the caption of a process without modality so"},
    {QStringLiteral("arquivos/AM/AOC/AOCFonteTresDigitos.h TAno leiDoDecreto = \"a.lei IS NOT NULL AND a.dtlei = c.dtlei A"
                    "ND (SELECT CAST(COALESCE(NULLIF(p.numero, ''), '0') AS BIGINT) FROM pega_numero(a.lei) p) = c.lei\" ("
                    "2022)"),
     "2022 finds the decree's law by its number's digits (a law without digits is law 0) and its date, the older years by its number's text"},
    {QStringLiteral("arquivos/AM/AOC/AlteracoesOrcamentarias.h TRegras decretos = \"c.tipo_decreto <> '80'\" (2026)"),
     "2026 leaves the decrees of type 80 out"},
    {QStringLiteral("arquivos/AM/AOC/AlteracoesOrcamentarias.h TRegras tiposLei = \"'LAO', 'LOA', 'AOP'\" (2023)"),
     "2023 finds the decree's law among the LAO, LOA and AOP laws only"},
    {QStringLiteral("arquivos/AM/RSP/RestosDocumento.h TAno ajustes = \"SELECT d.nempg AS nroempenho2, CAST(d.ano_resto AS"
                    " INTEGER) AS exercicioempenho2, d.datae AS dtempenho2, CASE WHEN dd.rproc = 'S' THEN 1 ELSE 2 END AS"
                    " tiporestospagar, CAST('1' AS VARCHAR(1)) AS tipomovimento, CAST(d.cfpro_ant AS VARCHAR(30)) AS cfpr"
                    "o_ant, CAST(d.catec_ant AS VARCHAR(20)) AS catec_ant, d.codif, CAST(CASE df.codtip WHEN '02' THEN '1"
                    "' WHEN '01' THEN '2' ELSE ' ' END AS VARCHAR(1)) AS tipodocumentocredor2, CAST(CASE WHEN df.codtip I"
                    "N ('01', '02') THEN df.insmf END AS VARCHAR(20)) AS nrodocumentocredor2, CAST(SUBSTRING(LPAD(TRIM(d."
                    "frc), 2, '0') FROM 2 FOR 1) || SUBSTRING(LPAD(TRIM(f.vingrupo), 3, '0') FROM 2 FOR 2) AS VARCHAR(3))"
                    " AS codfonterecursos2, SUM(d.vadem) AS vlmovimentacao FROM despes d JOIN desdis dd ON dd.ficha = d.f"
                    "icha AND dd.db = d.db JOIN frespa f ON f.pkemp = d.pkempr AND f.db = d.db AND f.vingrupo IN ('048', "
                    "'049', '050', '051', '052') LEFT JOIN desfor df ON df.codif = d.codif AND df.db = d.db WHERE d.vadem"
                    " > 0 AND dd.balco LIKE '3211%' AND dd.empresa = :EMPRESA GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 "
                    "UNION SELECT d.nempg AS nroempenho2, CAST(d.ano_resto AS INTEGER) AS exercicioempenho2, d.datae AS d"
                    "tempenho2, CASE WHEN dd.rproc = 'S' THEN 1 ELSE 2 END AS tiporestospagar, CAST('4' AS VARCHAR(1)) AS"
                    " tipomovimento, CAST(d.cfpro_ant AS VARCHAR(30)) AS cfpro_ant, CAST(d.catec_ant AS VARCHAR(20)) AS c"
                    "atec_ant, d.codif, CAST(CASE df.codtip WHEN '02' THEN '1' WHEN '01' THEN '2' ELSE ' ' END AS VARCHAR"
                    "(1)) AS tipodocumentocredor2, CAST(CASE WHEN df.codtip IN ('01', '02') THEN df.insmf END AS VARCHAR("
                    "20)) AS nrodocumentocredor2, CAST(SUBSTRING(LPAD(TRIM(d.frc), 2, '0') FROM 2 FOR 1) || SUBSTRING(LPA"
                    "D(TRIM(d.vingrupo), 3, '0') FROM 2 FOR 2) AS VARCHAR(3)) AS codfonterecursos2, SUM(d.vadem) AS vlmov"
                    "imentacao FROM despes d JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db JOIN frespa f ON f.pke"
                    "mp = d.pkempr AND f.db = d.db AND f.vingrupo IN ('048', '049', '050', '051', '052') LEFT JOIN desfor"
                    " df ON df.codif = d.codif AND df.db = d.db WHERE d.vadem > 0 AND dd.balco LIKE '3211%' AND dd.empres"
                    "a = :EMPRESA GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 ORDER BY 1, 5\" (2020)"),
     "2020's January moves each balance of a withdrawn source out of it (1) and into the commitment's own source (4)"},
    {QStringLiteral("arquivos/AM/RSP/RestosDocumento.h TAno grupoSaldos = \"COALESCE(f.vingrupo, d.vingrupo)\" (2020)"),
     "2020's January counts a balance of a source the court withdrew under that source"},
    {QStringLiteral("arquivos/AM/RSP/RestosDocumento.h TAno juncaoSaldos = \"LEFT JOIN frespa f ON f.pkemp = d.pkempr AND "
                    "f.db = d.db AND f.vingrupo IN ('048', '049', '050', '051', '052') \" (2020)"),
     "2020's January counts a balance of a source the court withdrew under that source"},
    {QStringLiteral("arquivos/AM/RSP/RestosDocumento.h TAno justificativaAjuste = \"ADEQUAÇÃO DAS FONTES DE RECURSOS EXCLU"
                    "ÍDAS PELO GAVRO PARA NOVA FONTE/DR 159\" (2020)"),
     "2020's January words the withdrawn sources' moves so"},
    {QStringLiteral("arquivos/AM/CVC/CVCBaixa40.h TAno ondeBaixa = \"INFORMAR EM: VELDRA > FROTA > VEÍCULOS\" (2020)"),
     "the vehicles' write-off advice names 2020's module"},
    {QStringLiteral("arquivos/AM/CVC/CVCBaixa40.h TAno ondeBaixa = \"INFORMAR EM: VORDEL > FROTA > VEÍCULOS\" (2019)"),
     "the vehicles' write-off advice names 2019's module"},
    {QStringLiteral("arquivos/AM/CVC/CVCBaixa40.h TAno ondeBaixa = \"INFORMAR EM: VORNAL > FROTA > VEÍCULOS\" (2022)"),
     "the vehicles' write-off advice names 2022's module"},
    {QStringLiteral("arquivos/AM/CVC/CVCBaixa40.h TAno ondeBaixa = \"INFORMAR EM: VORTA > FROTA > VEÍCULOS\" (2023)"),
     "the vehicles' write-off advice names 2023's module"},
    {QStringLiteral("arquivos/AM/CVC/CVCBaixa40.h TAno ondeUnidade = \"VERIFICAR EM MÓDULO GAVRO >> FROTA >> VEÍCULOS\" (20"
                    "18)"),
     "the vehicles' unit advice names 2018's module"},
    {QStringLiteral("arquivos/AM/CVC/CVCBaixa40.h TAno ondeUnidade = \"VERIFICAR EM MÓDULO GAVRO-MG >> FROTA >> VEÍCULOS\" "
                    "(2021)"),
     "the vehicles' unit advice names 2021's module"},
    {QStringLiteral("arquivos/AM/CVC/CVCBaixa40.h TAno ondeUnidade = \"VERIFICAR EM MÓDULO VELDRA-MG >> FROTA >> VEÍCULOS\""
                    " (2020)"),
     "the vehicles' unit advice names 2020's module"},
    {QStringLiteral("arquivos/AM/CVC/CVCBaixa40.h TAno ondeUnidade = \"VERIFICAR EM MÓDULO VORDEL-MG >> FROTA >> VEÍCULOS\""
                    " (2019)"),
     "the vehicles' unit advice names 2019's module"},
    {QStringLiteral("arquivos/AM/CVC/CVCBaixa40.h TAno ondeUnidade = \"VERIFICAR EM MÓDULO VORNAL-MG >> FROTA >> VEÍCULOS\""
                    " (2022)"),
     "the vehicles' unit advice names 2022's module"},
    {QStringLiteral("arquivos/AM/CVC/CVCBaixa40.h TAno ondeUnidade = \"VERIFICAR EM MÓDULO VORTA >> FROTA >> VEÍCULOS\" (20"
                    "23)"),
     "the vehicles' unit advice names 2023's module"},
    {QStringLiteral("arquivos/AM/CVC/EscritorCVC.h TAno ondeBaixa = \"INFORMAR EM: VELDRA > FROTA > VEÍCULOS\" (2026)"),
     "the vehicles' write-off advice names 2026's module"},
    {QStringLiteral("arquivos/AM/CVC/EscritorCVC.h TAno ondeBaixa = \"INFORMAR EM: VORNAL > FROTA > VEÍCULOS\" (2025)"),
     "the vehicles' write-off advice names 2025's module"},
    {QStringLiteral("arquivos/AM/CVC/EscritorCVC.h TAno ondeBaixa = \"INFORMAR EM: VORTA > FROTA > VEÍCULOS\" (2024)"),
     "the vehicles' write-off advice names 2024's module"},
    {QStringLiteral("arquivos/EDITAL/REDISPI/ObrasDispensa.h TAnoDispensas ondeLink = \"INFORMAR EM MÓDULO GAVRO >> GERADO"
                    "R CSV >> ABA PARÂMETROS\" (2022)"),
     "the documents link's advice names 2022's module"},
    {QStringLiteral("arquivos/EDITAL/REDISPI/ObrasDispensa.h TAnoDispensas ondeLink = \"INFORMAR EM MÓDULO VELDRA >> GERAD"
                    "OR CSV >> ABA PARÂMETROS\" (2021)"),
     "the documents link's advice names 2021's module"},
    {QStringLiteral("arquivos/EDITAL/REGADESAO/AdesaoEdital.h TAno codItem = \"COALESCE(CE.CADPROTCE, CE.CADPRO)\" (2026)"),
     "2026 takes the court item code whenever it is not null"},
    {QStringLiteral("arquivos/EDITAL/REGADESAO/AdesaoEdital.h TAno codItem = \"COALESCE(NULLIF(CE.CADPROTCE, ''), CE.CADPR"
                    "O)\" (2025)"),
     "2025 reads a blank court item code as none, the item's own code then"},
    {QStringLiteral("arquivos/EDITAL/RALIC/ObrasLicitacao.h Processos_Publicados publicacoes = \"JOIN PUBLICLIC PUB ON PU"
                    "B.FK_CADLIC = CL.PK_CADLIC AND PUB.EDITAL = 'S' \" (2021)"),
     "2021's summary joins every notice of the month"},
    {QStringLiteral("arquivos/EDITAL/RALIC/ObrasLicitacao.h Processos_Publicados publicacoes = \"JOIN PUBLICLIC PUB ON PU"
                    "B.FK_CADLIC = CL.PK_CADLIC AND PUB.EDITAL = 'S' AND PUB.CODPUBL = (SELECT MIN(P.CODPUBL) FROM PUBLI"
                    "CLIC P WHERE P.FK_CADLIC = CL.PK_CADLIC AND P.EDITAL = 'S' AND P.DTPUB BETWEEN :INICIO AND :FIM ) \" "
                    "(2022)"),
     "2022's summary joins the process's first notice of the month alone"},
    {QStringLiteral("arquivos/EDITAL/RALIC/ObrasLicitacao.h TAnoLicitacoes ondeLink = \"INFORMAR EM MÓDULO GAVRO >> GERADO"
                    "R CSV >> ABA PARÂMETROS\" (2022)"),
     "the documents link's advice names 2022's module"},
    {QStringLiteral("arquivos/EDITAL/RALIC/ObrasLicitacao.h TAnoLicitacoes ondeLink = \"INFORMAR EM MÓDULO VELDRA >> GERAD"
                    "OR CSV >> ABA PARÂMETROS\" (2021)"),
     "the documents link's advice names 2021's module"},
    {QStringLiteral("arquivos/AM/DDC/DividaComLeis.h GeraAM_DDC_Com_Leis modulo = \"VELDRA-MG\" (2020)"),
     "the missing body code's advice names 2020's module"},
    {QStringLiteral("arquivos/AM/DDC/DividaComLeis.h GeraAM_DDC_Com_Leis modulo = \"GAVRO-MG\" (2021)"),
     "the missing body code's advice names 2021's module"},
    {QStringLiteral("arquivos/AM/DDC/DividaComLeis.h GeraAM_DDC_Com_Leis modulo = \"VORNAL-MG\" (2022)"),
     "the missing body code's advice names 2022's module"},
    {QStringLiteral("perfil/TPerfilAno.h TPerfilAno fichasLiquidacao = \"((COALESCE(dd.balco, '') LIKE '3211%' AND dd.extra "
                    "= 'S') OR (NOT COALESCE(dd.balco, '') LIKE '3211%' AND dd.extra = 'N'))\" (2025)"),
     "2025's liquidation counts on its allocation's kind only: an unpaid commitment's on extra-budgetary ones, the rest "
     "on budgetary ones"},
    {QStringLiteral("perfil/TPerfilAno.h TPerfilAno balanceteContasJaneiro = \"SELECT M.BALCO AS CONTACONTABIL, T.ESPECIFIC, "
                    "SUM(M.SALDO_INICIAL) AS SALDOINICIAL, SUM(M.DEBIT) AS TOTALDEBITOS, SUM(M.CREDI) AS TOTALCREDITOS, "
                    "SUM(M.SALDO_FINAL) AS SALDOFINAL FROM CONPLA_TCE_MES M JOIN CONPLA_TCE T ON T.BALCO = M.BALCO WHERE "
                    "M.UG = :UG AND T.TIPO = 'A' AND M.MES = '01' GROUP BY M.BALCO, T.ESPECIFIC ORDER BY 1, 2\" (2025)"),
     "2025's January lists the accounts of its own month's balances alone, not one with an opening balance only"},
};

// The values one year alone takes that a shared piece keeps as a rule, each
// with the reason its year gives it; every other value of one year is that
// year's own step.
const std::map<QString, const char*> kUmAnoSo = {
    {QStringLiteral("arquivos/AM/CONGE/ConveniosConcedidos.h TRegistros tipoInstrumento = true (2026)"),
     "2026's layout sends the agreement's instrument type (TPINSTR) in every record; its sources select it where every "
     "other year's select none"},
    {QStringLiteral("arquivos/AM/CONGE/ConveniosConcedidos.h TRegistros contaDoCheque = true (2024)"),
     "2024's record 31 is the account each payment's cheque was paid into; the other years' the beneficiary's smallest "
     "default account"},
    {QStringLiteral("arquivos/AM/ALQ/ALQ.h TRegrasALQ peloNumeroDoEmpenho = true (2020)"),
     "2020's lines go by the suite's integer commitment number, as its LQD's"},
    {QStringLiteral("arquivos/AM/DISPENSA/RegistrosDispensa.h TTabelasDISPENSA loteDoItem = true (2020)"),
     "2020's records 15, 17 and 20 send the item's own lote, whatever the process's judgement"},
    {QStringLiteral("arquivos/AM/CVC/CVCBaixa40.h TGastos compraSemPlaca = true (2023)"),
     "2023 takes the purchases of a commitment of the month paid before it without a vehicle's plate too, and logs them"},
    {QStringLiteral("arquivos/AM/DDC/DividaComLeis.h TRegistrosDDC tiposAtualizacao = \"2, 11, 12\" (2018)"),
     "2018's update is of the monetary and exchange kinds alone: its layout's kind 8 is in none of its fields"},
    {QStringLiteral("arquivos/OBRA/CADOBRAS/CadastroObras.h Sql_Medicoes semContrato = false (2025)"),
     "2025 sends the measurements of the works' contracts alone, each contract's once"},
    {QStringLiteral("arquivos/OBRA/CADOBRAS/CadastroObras.h Sql_Medicoes semContrato = true (2026)"),
     "2026 sends a measurement without contract too, under the works' own number"},
    {QStringLiteral("arquivos/EDITAL/RALIC/ObrasLicitacao.h Processos_Publicados chave = \"NUMLIC, CODPUBL\" (2021)"),
     "2021's summary has a row per notice of the month"},
    {QStringLiteral("arquivos/EDITAL/RALIC/ObrasLicitacao.h Processos_Publicados chave = \"NUMLIC\" (2022)"),
     "2022's summary has a row per process, on its first notice of the month"},
    {QStringLiteral("arquivos/EDITAL/RALIC/ObrasLicitacao.h Processos_Publicados caronaEmBrancoComoN = true (2021)"),
     "2021 reads a blank CARONA as no adhesion, as its notices' submission control does"},
    {QStringLiteral("arquivos/EDITAL/RALIC/ObrasLicitacao.h Processos_Publicados caronaEmBrancoComoN = false (2022)"),
     "2022 leaves a process of blank CARONA out, as an adhesion"},
    {QStringLiteral("perfil/TPerfilAno.h TPerfilAno balanceteEventosDesde = \"2850\" (2024)"),
     "2024's journal counts as posted with current events from event version 2850 on"},
};

// The pieces whose rules the rows carry: the sources' reader leaves them.
std::set<QString> Pecas_Das_Linhas(const std::vector<TRegra>& regras)
{
    std::set<QString> r;
    for (const TRegra& regra : regras)
        r.insert(regra.peca);
    return r;
}

// "piece member (year)" for each query part a year's rows bind without the
// whole statement it stands in, or with a statement that does not hold it:
// a part is read in its place. An empty part adds nothing to any statement.
QStringList Sem_Sentenca(const std::vector<std::pair<QString, std::vector<TRegraLida>>>& porAno)
{
    QStringList r;
    for (const auto& [ano, lidas] : porAno)
        for (const TRegraLida& l : lidas) {
            if (l.tipo != TTipoRegra::Consulta || l.valor == QLatin1String("\"\""))
                continue;
            const QString parte = l.valor.mid(1, l.valor.size() - 2).simplified();
            if (l.sentenca.isEmpty() || !l.sentenca.simplified().contains(parte))
                r << l.peca + QLatin1Char(' ') + l.nome + QStringLiteral(" (") + ano + QLatin1Char(')');
        }
    return r;
}

TEST(LivroDeRegras, EveryValueOfASharedRuleIsTakenByTwoYears)
{
    EXPECT_EQ(Sem_Sentenca(Lidas_Do_Programa()), QStringList()) << "query parts without the statement they stand in";
    const QString raiz = GoldenFile::SourcePath(QString());
    const TDasLinhas linhas = Das_Linhas(Lidas_Do_Programa());
    EXPECT_EQ(linhas.doisValores, QStringList()) << "a year whose rows bind two values of one rule";
    EXPECT_EQ(De_Um_Valor(linhas.regras), QStringList()) << "rules of one value";
    const Usos usos = EscritoresAnosTest_::Le_Usos(raiz);
    const std::map<QString, std::set<QString>> tomam = Anos_Que_Tomam(Pecas_Das_Linhas(linhas.regras), usos, raiz);
    // The count by struct leaves out only years that use the header for
    // another thing of it.
    for (const auto& [peca, anos] : tomam) {
        const std::set<QString>& doCabecalho = usos.anos.at(peca.section(QLatin1Char(' '), 0, 0));
        if (anos != doCabecalho)
            std::cout << peca.toStdString() << " is taken by "
                      << QStringList(anos.begin(), anos.end()).join(QStringLiteral(", ")).toStdString() << " of "
                      << QStringList(doCabecalho.begin(), doCabecalho.end()).join(QStringLiteral(", ")).toStdString()
                      << "\n";
    }
    EXPECT_EQ(Sem_Valor(linhas.regras, tomam), QStringList())
        << "years that use a piece whose rows carry none of its rules";
    QStringList razoes;
    for (const auto& [palavras, razao] : kPalavrasDeUmAno)
        razoes << palavras;
    // The list is long: the failure names what lacks a reason and what
    // reason has no words any more, one a line. The profiles' words and
    // query parts are judged alike.
    std::vector<TRegra> doPerfil = Regras_Do_Perfil();
    std::vector<TRegra> comPerfil = linhas.regras;
    comPerfil.insert(comPerfil.end(), doPerfil.begin(), doPerfil.end());
    QStringList deUmAno = Palavras_De_Um_Ano(comPerfil);
    deUmAno.sort();
    QStringList semRazao, semPalavras;
    for (const QString& p : deUmAno)
        if (!razoes.contains(p))
            semRazao << p;
    for (const QString& p : razoes)
        if (!deUmAno.contains(p))
            semPalavras << p;
    EXPECT_EQ(deUmAno, razoes) << "a year's own words or query part, each with its reason; without a reason:\n"
                               << semRazao.join(QLatin1Char('\n')).toStdString() << "\nno longer taken:\n"
                               << semPalavras.join(QLatin1Char('\n')).toStdString();
    std::vector<TRegra> regras;
    for (const auto& [titulo, parte] :
         {std::pair{"Read from the writer rows", linhas.regras}, std::pair{"Read from the profiles", doPerfil}}) {
        std::vector<TRegra> lidas = parte;
        for (TRegra& r : lidas)
            Pelo_Ano(r);
        std::cout << titulo << ":\n";
        Imprime(lidas);
        std::cout << "\n";
        regras.insert(regras.end(), lidas.begin(), lidas.end());
    }
    // A statement is printed once, with the parts it holds and its years.
    std::cout << "The statements of the query parts, each year's:\n";
    std::map<std::pair<QString, QString>, std::pair<std::set<QString>, std::set<QString>>> sentencas;
    for (const auto& [ano, lidas] : Lidas_Do_Programa())
        for (const TRegraLida& l : lidas)
            if (!l.sentenca.isEmpty()) {
                auto& [partes, anos] = sentencas[{l.peca, l.sentenca.simplified()}];
                partes.insert(l.nome);
                anos.insert(ano);
            }
    for (const auto& [chave, partesAnos] : sentencas)
        std::cout << "  " << chave.first.toStdString() << " "
                  << QStringList(partesAnos.first.begin(), partesAnos.first.end()).join(QStringLiteral(", ")).toStdString()
                  << " (" << QStringList(partesAnos.second.begin(), partesAnos.second.end()).join(QStringLiteral(", ")).toStdString()
                  << "): " << chave.second.toStdString() << "\n";
    std::cout << "\nOne year's words and query parts:\n";
    for (const auto& [palavras, razao] : kPalavrasDeUmAno)
        std::cout << "  " << palavras.toStdString() << ": " << razao << "\n";
    std::cout << "\nOne year's values a piece keeps, each with its owner:\n";
    for (const auto& [valor, razao] : kUmAnoSo)
        std::cout << "  " << valor.section(QLatin1Char('('), -1).chopped(1).toStdString() << " owns "
                  << valor.section(QStringLiteral(" ("), 0, -2).toStdString() << ": " << razao << "\n";
    std::cout << regras.size() << " rules, " << linhas.regras.size() << " of them from the writer rows\n";
    QStringList umAno, semDono;
    for (const QString& v : De_Um_Ano(regras))
        if (!kUmAnoSo.count(v))
            umAno << v;
    const QStringList todos = De_Um_Ano(regras);
    for (const auto& [valor, razao] : kUmAnoSo)
        if (!todos.contains(valor))
            semDono << valor;
    EXPECT_EQ(umAno, QStringList()) << "values one year alone takes (the year's own step, or kUmAnoSo with its "
                                       "reason):\n"
                                    << umAno.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(semDono, QStringList()) << "kUmAnoSo names values no year alone takes any more:\n"
                                      << semDono.join(QLatin1Char('\n')).toStdString();
}

// A piece whose rule has two values at least has its case table in
// generators/anos/tests/pecas/<PACKAGE>/<FILE>/ (the folder of its header
// below arquivos/).
QStringList Sem_Tabela_De_Casos(const std::vector<TRegra>& regras, const QString& raiz)
{
    std::set<QString> sem;
    for (const TRegra& r : regras) {
        if (r.valores.size() < 2 || r.doAno != TDoAno::Nao || !r.peca.startsWith(QLatin1String("arquivos/")))
            continue;
        const QStringList partes = r.peca.section(QLatin1Char(' '), 0, 0).split(QLatin1Char('/'));
        if (partes.size() < 4)
            continue;
        const QString pasta = partes[1] + QLatin1Char('/') + partes[2];
        const QDir casos(raiz + QStringLiteral("/generators/anos/tests/pecas/") + pasta);
        if (casos.entryList({QStringLiteral("*Test.cpp")}, QDir::Files).isEmpty())
            sem.insert(pasta);
    }
    return QStringList(sem.begin(), sem.end());
}

TEST(LivroDeRegras, EveryPieceWithRulesHasItsCaseTable)
{
    const QString raiz = GoldenFile::SourcePath(QString());
    const std::vector<TRegra> regras = Das_Linhas(Lidas_Do_Programa()).regras;
    EXPECT_EQ(Sem_Tabela_De_Casos(regras, raiz), QStringList());
}

TEST(LivroDeRegras, TheProfilesRulesAreEveryFieldOfItsWritersSection)
{
    const QStringList secao = Secao_Regras_Perfil(GoldenFile::SourcePath(QString()));
    ASSERT_FALSE(secao.isEmpty());
    QStringList listados;
    for (const auto& [nome, le] : kRegrasPerfil)
        listados << nome;
    for (const QString& campo : secao)
        EXPECT_TRUE(listados.contains(campo)) << campo.toStdString() << " is not in the ledger";
    QStringList proprios;
    for (const auto& [nome, le, doAno] : kProprioPerfil)
        proprios << nome;
    EXPECT_EQ(Secao_Regras_Perfil(GoldenFile::SourcePath(QString()), true), proprios);
}

using EscritoresAnosTest_::Escreve;

// Each year's rules as its rows bind them, on made-up years: a year takes
// the one value its row holds, whichever way its writer built the struct
// (an initializer, an assignment, a nested struct, a shared preset it was
// handed to); a rule no row of a year names is none of its. A preset the
// year overrides cannot show as two values on rows, where a year holds one
// struct, and an argument a walk passes per record is no row's: neither is
// read as a year's rule.
TEST(LivroDeRegras, ReadsEachYearsRulesAsItsRowsBindThem)
{
    const QString p = QStringLiteral("arquivos/AM/X/X.h TRegras");
    const auto regra = [&](const char* nome, const char* valor, TTipoRegra tipo = TTipoRegra::Valor) {
        return TRegraLida{p, QString::fromLatin1(nome), QString::fromLatin1(valor), tipo};
    };
    const TDasLinhas linhas = Das_Linhas({
        {QStringLiteral("2031"), {regra("curto", "true"), regra("onde", "\"A\"", TTipoRegra::Palavras)}},
        {QStringLiteral("2032"), {regra("curto", "true"), regra("onde", "\"\"", TTipoRegra::Palavras)}},
        {QStringLiteral("2033"), {regra("curto", "false"), regra("onde", "\"\"", TTipoRegra::Palavras)}},
        // A year whose rows bind none of the piece.
        {QStringLiteral("2034"), {}},
    });
    EXPECT_EQ(linhas.doisValores, QStringList());
    std::map<QString, std::map<QString, std::set<QString>>> lidas;
    for (const TRegra& r : linhas.regras)
        lidas[r.nome] = r.valores;
    const std::map<QString, std::map<QString, std::set<QString>>> esperadas = {
        {QStringLiteral("curto"),
         {{QStringLiteral("true"), {QStringLiteral("2031"), QStringLiteral("2032")}},
          {QStringLiteral("false"), {QStringLiteral("2033")}}}},
        {QStringLiteral("onde"),
         {{QStringLiteral("\"A\""), {QStringLiteral("2031")}},
          {QStringLiteral("\"\""), {QStringLiteral("2032"), QStringLiteral("2033")}}}},
    };
    EXPECT_EQ(lidas, esperadas);
    // One year's words are no value of one year; they are named apart.
    EXPECT_EQ(De_Um_Ano(linhas.regras), QStringList{p + QStringLiteral(" curto = false (2033)")});
    EXPECT_EQ(Palavras_De_Um_Ano(linhas.regras), QStringList{p + QStringLiteral(" onde = \"A\" (2031)")});
    // On the program: CONGE's supplier's account, passed per record, is no
    // rule of any row; 2023's own part of OPS's record 11 is its row's.
    bool ops = false;
    for (const TRegra& r : Das_Linhas(Lidas_Do_Programa()).regras) {
        EXPECT_NE(r.nome, QStringLiteral("contaDoFornecedor")) << r.peca.toStdString();
        if (r.peca == QLatin1String("arquivos/AM/OPS/EscritorOPS.h TRegras") && r.nome == QLatin1String("documentoCredor")
            && (ops = true))
            EXPECT_EQ(r.valores, (std::map<QString, std::set<QString>>{
                                     {QStringLiteral("\"df.insmf\""), {QStringLiteral("2023")}},
                                     {QStringLiteral("\"\""),
                                      {QStringLiteral("2024"), QStringLiteral("2025"), QStringLiteral("2026")}}}));
    }
    EXPECT_TRUE(ops);
}

// The rows' rules judged as the rule says, on made-up years: a value one
// year alone takes fails unless it is the year's own code; a rule of one
// value fails; a year whose rows bind two values of one rule fails; words
// and query parts are listed, never judged as values.
TEST(LivroDeRegras, JudgesTheValuesTheRowsBind)
{
    const QString p = QStringLiteral("arquivos/AM/X/X.h TRegras");
    const auto regra = [&](const char* nome, const char* valor, TTipoRegra tipo = TTipoRegra::Valor) {
        return TRegraLida{p, QString::fromLatin1(nome), QString::fromLatin1(valor), tipo};
    };
    const TDasLinhas linhas = Das_Linhas({
        {QStringLiteral("2031"),
         {regra("a", "true"), regra("b", "1"), regra("c", "&F", TTipoRegra::Escolha), regra("d", "x"),
          regra("e", "\"cl.carona = 'S'\"", TTipoRegra::Consulta)}},
        {QStringLiteral("2032"),
         {regra("a", "true"), regra("b", "1"), regra("c", "&F", TTipoRegra::Escolha), regra("d", "x"),
          regra("e", "\"\"", TTipoRegra::Consulta)}},
        {QStringLiteral("2033"),
         {regra("a", "false"), regra("b", "2"), regra("c", "(the year's own code)", TTipoRegra::Escolha),
          regra("d", "x"), regra("e", "\"\"", TTipoRegra::Consulta),
          // A second row of the year binding another value of b.
          regra("b", "3")}},
    });
    EXPECT_EQ(linhas.doisValores, QStringList{p + QStringLiteral(" b: 2033 holds 2 and 3")});
    // d is one value in every year: the piece holds it.
    EXPECT_EQ(De_Um_Valor(linhas.regras), QStringList{p + QStringLiteral(" d = x")});
    // a's false and b's 2 are one year's; c's own code is the year's step;
    // e, a query part of one year, is listed apart.
    EXPECT_EQ(De_Um_Ano(linhas.regras),
              (QStringList{p + QStringLiteral(" a = false (2033)"), p + QStringLiteral(" b = 2 (2033)")}));
    // ... which the ledger names with its year, for its reason.
    EXPECT_EQ(Palavras_De_Um_Ano(linhas.regras), QStringList{p + QStringLiteral(" e = \"cl.carona = 'S'\" (2031)")});
    ASSERT_EQ(linhas.regras.size(), 5u);
    EXPECT_EQ(linhas.regras[4].doAno, TDoAno::Consulta);
    EXPECT_EQ(linhas.regras[4].valores.at(QStringLiteral("\"cl.carona = 'S'\"")), std::set<QString>{QStringLiteral("2031")});
}

// A query part is read in its statement, on made-up years: a part its row
// gives without the statement, or with one that does not hold it, is named
// with its year; an empty part needs none, and another kind of rule none.
TEST(LivroDeRegras, AQueryPartComesWithItsStatement)
{
    const QString p = QStringLiteral("arquivos/AM/X/X.h TRegras");
    const auto parte = [&](const char* valor, const char* sentenca, TTipoRegra tipo = TTipoRegra::Consulta) {
        return TRegraLida{p, QStringLiteral("e"), QString::fromLatin1(valor), tipo, QString::fromLatin1(sentenca)};
    };
    EXPECT_EQ(Sem_Sentenca({
                  {QStringLiteral("2031"), {parte("\"TE.TIPO = 1 AND \"", "SELECT 1 FROM T WHERE TE.TIPO = 1  AND  X")}},
                  {QStringLiteral("2032"), {parte("\"TE.TIPO = 1 AND \"", "")}},
                  {QStringLiteral("2033"), {parte("\"df.insmf\"", "SELECT df.cnpj FROM DESFOR df")}},
                  {QStringLiteral("2034"), {parte("\"\"", "")}},
                  {QStringLiteral("2035"), {parte("\"onde\"", "", TTipoRegra::Palavras)}},
              }),
              (QStringList{p + QStringLiteral(" e (2032)"), p + QStringLiteral(" e (2033)")}));
}

// The years that take a rules struct, on a small tree: a year that calls
// the walk taking it (by its namespace or an alias of it) takes it; one
// that calls only another thing of the same header, or a function of its
// own of the walk's name, does not; one that reaches the walk through
// another shared header does.
TEST(LivroDeRegras, CountsTheYearsThatTakeAStructNotThoseThatNameItsHeader)
{
    QTemporaryDir raiz;
    const auto escreve = [&](const char* caminho, const char* texto) { Escreve(raiz, caminho, texto); };
    escreve("generators/common/arquivos/IP/RFIS/RFIS.h",
            "#pragma once\n"
            "namespace Escritores {\n"
            "struct TRegrasX { bool exige = true; };\n"
            "void GeraIP_X(TModuloGerador& dm, const TRegrasX& regras = {});\n"
            "}\n"
            "namespace RFIS {\n"
            "QString Tipo(const QString& d);\n"
            "}\n");
    escreve("generators/common/arquivos/IP/RFIS/Outra.cpp",
            "void Escritores::Outra(TModuloGerador& dm) { Escritores::GeraIP_X(dm); }\n");
    escreve("generators/2025/Perfil2025.cpp", "void f(TModuloGerador& dm) { Escritores::GeraIP_X(dm); }\n");
    escreve("generators/2024/ip/RFIS.cpp", "namespace E = Escritores;\nvoid g(TModuloGerador& dm) { E::GeraIP_X(dm, {}); }\n");
    escreve("generators/2018/ip/RFIS.cpp",
            "namespace X_2018_ {\nvoid GeraIP_X(TModuloGerador& dm) { RFIS::Tipo(QString()); }\n}\n");
    escreve("generators/2019/ip/RFIS.cpp", "void h(TModuloGerador& dm) { Escritores::Outra(dm); }\n");
    const QString peca = QStringLiteral("arquivos/IP/RFIS/RFIS.h TRegrasX");
    // The tree's texts as the proof scan reads them; the years of each
    // header as the case says.
    Usos usos = EscritoresAnosTest_::Le_Usos(raiz.path());
    usos.anos.clear();
    usos.anos[QStringLiteral("arquivos/IP/RFIS/RFIS.h")] = {QStringLiteral("2018"), QStringLiteral("2019"),
                                                            QStringLiteral("2024"), QStringLiteral("2025")};
    usos.anos[QStringLiteral("arquivos/IP/RFIS/Outra.h")] = {QStringLiteral("2019")};
    const auto tomam = Anos_Que_Tomam({peca}, usos, raiz.path());
    EXPECT_EQ(tomam.at(peca), (std::set<QString>{QStringLiteral("2019"), QStringLiteral("2024"), QStringLiteral("2025")}));
    // Rows of 2019, 2024 and 2025 carry the rule: no year lacks it.
    const TDasLinhas linhas = Das_Linhas({
        {QStringLiteral("2019"), {TRegraLida{peca, QStringLiteral("exige"), QStringLiteral("true")}}},
        {QStringLiteral("2024"), {TRegraLida{peca, QStringLiteral("exige"), QStringLiteral("false")}}},
        {QStringLiteral("2025"), {TRegraLida{peca, QStringLiteral("exige"), QStringLiteral("true")}}},
    });
    EXPECT_EQ(Sem_Valor(linhas.regras, tomam), QStringList());
    // A year that takes the struct and whose rows carry none of it fails.
    const TDasLinhas semUm = Das_Linhas({
        {QStringLiteral("2024"), {TRegraLida{peca, QStringLiteral("exige"), QStringLiteral("false")}}},
        {QStringLiteral("2025"), {TRegraLida{peca, QStringLiteral("exige"), QStringLiteral("true")}}},
    });
    EXPECT_EQ(Sem_Valor(semUm.regras, tomam), QStringList{peca + QStringLiteral(" exige: 2019")});
}

// A lineage that fills its own struct is read as the program holds it:
// CADOBRAS' situation-of-the-works walk of 2021 and 2022 checks the
// stoppage's justification and takes the selection's own.
TEST(LivroDeRegras, ALineageThatFillsItsOwnStructIsReadAsItHoldsIt)
{
    const TDasLinhas linhas = Das_Linhas(Lidas_Do_Programa());
    const QString peca = QStringLiteral("arquivos/OBRA/CADOBRAS/CadastroObras.h TAno");
    std::map<QString, std::map<QString, std::set<QString>>> porNome;
    for (const TRegra& r : linhas.regras)
        if (r.peca == peca)
            porNome[r.nome] = r.valores;
    const auto anos = [](std::initializer_list<const char*> l) {
        std::set<QString> s;
        for (const char* a : l)
            s.insert(QString::fromLatin1(a));
        return s;
    };
    EXPECT_EQ(porNome[QStringLiteral("justificativaPropria")],
              (std::map<QString, std::set<QString>>{{QStringLiteral("false"), anos({"2020", "2023", "2024", "2025", "2026"})},
                                                    {QStringLiteral("true"), anos({"2021", "2022"})}}));
    EXPECT_EQ(porNome[QStringLiteral("verificaJustificativa")],
              (std::map<QString, std::set<QString>>{{QStringLiteral("false"), anos({"2020", "2026"})},
                                                    {QStringLiteral("true"), anos({"2021", "2022", "2023", "2024", "2025"})}}));
}

} // namespace LivroDeRegrasTest_

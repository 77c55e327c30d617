// The court-file field formatter. It runs once per field of every line of
// every court file, so it works on raw UTF-16 units, writing at the end of
// the line being built, with stack buffers for everything in between.
#include "core/Funcoes.h"
#include "core/TDM.h"

#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

#include <QDate>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace FormataCampo_ {

using FuncoesTexto::SemAcento;
using Buffer = QVarLengthArray<char16_t, 256>;

enum class Codigo : quint8 { ST, SE, IN, TF, SP, VL, VE, VZ, DB, DTR, DS, Outro };

struct Formato {
    Codigo codigo = Codigo::Outro;
    int casas = 2; // decimals of VL and VE
};

// Codes are compared exactly: "st" is an unknown code.
Formato classifica(QStringView tipo)
{
    const qsizetype n = tipo.size();
    const QChar* t = tipo.constData();
    auto eh = [&](const char16_t* c) {
        for (qsizetype i = 0; i < n; ++i)
            if (c[i] != t[i].unicode())
                return false;
        return c[n] == 0;
    };
    if (n >= 2 && t[0] == u'V' && (t[1] == u'L' || t[1] == u'E')) {
        Formato r{t[1] == u'L' ? Codigo::VL : Codigo::VE, 2};
        if (n >= 3 && t[2] >= u'1' && t[2] <= u'9')
            r.casas = t[2].unicode() - u'0';
        return r;
    }
    if (n == 2) {
        if (eh(u"ST"))
            return {Codigo::ST};
        if (eh(u"IN"))
            return {Codigo::IN};
        if (eh(u"SE"))
            return {Codigo::SE};
        if (eh(u"DS"))
            return {Codigo::DS};
        if (eh(u"TF"))
            return {Codigo::TF};
        if (eh(u"SP"))
            return {Codigo::SP};
        if (eh(u"VZ"))
            return {Codigo::VZ};
        if (eh(u"DB"))
            return {Codigo::DB};
    } else if (n == 3 && eh(u"DTR")) {
        return {Codigo::DTR};
    }
    return {};
}

// The result: written through a pointer at the end of the destination,
// grown for the worst case, then cut to what was written and followed by the
// separator.
class Saida {
public:
    Saida(QString& destino, qsizetype maximo, QStringView separador)
        : m_texto(destino), m_base(destino.size()), m_separador(separador)
    {
        m_texto.resize(m_base + maximo + separador.size());
        m_p = m_inicio = reinterpret_cast<char16_t*>(m_texto.data()) + m_base;
    }
    void poe(char16_t c) { *m_p++ = c; }
    void poe(const char16_t* c, qsizetype n)
    {
        if (n > 0)
            std::memcpy(m_p, c, size_t(n) * sizeof(char16_t));
        m_p += n;
    }
    void repete(char16_t c, qsizetype n)
    {
        for (qsizetype i = 0; i < n; ++i)
            *m_p++ = c;
    }
    char16_t* inicio() { return m_inicio; }
    qsizetype tamanho() const { return m_p - m_inicio; }
    void posiciona(qsizetype n) { m_p = m_inicio + n; }
    void fecha()
    {
        if (m_separador.size() == 1) // the usual ";", without a copy routine
            poe(m_separador.front().unicode());
        else
            poe(reinterpret_cast<const char16_t*>(m_separador.data()), m_separador.size());
        m_texto.truncate(m_base + (m_p - m_inicio));
    }

private:
    QString& m_texto;
    qsizetype m_base;
    QStringView m_separador;
    char16_t* m_inicio;
    char16_t* m_p;
};

inline bool ehDigito(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// ";", CR and LF, which no field keeps.
inline bool ehSeparador(char16_t c)
{
    constexpr quint64 kMascara = (quint64(1) << u';') | (quint64(1) << u'\r') | (quint64(1) << u'\n');
    return c < 64 && (kMascara >> c) & 1;
}

// The first `limite` characters of the value without the separators: the
// value itself when none comes before that, else copied into `limpo`.
struct Parte {
    const char16_t* v;
    qsizetype n;
};
inline Parte semSeparadores(const char16_t* v, qsizetype n, qsizetype limite, Buffer& limpo)
{
    const qsizetype m = std::min(n, limite);
    qsizetype i = 0;
    while (i < m && !ehSeparador(v[i]))
        ++i;
    if (i == m)
        return {v, m};
    limpo.reserve(m);
    limpo.append(v, i);
    for (++i; i < n && limpo.size() < limite; ++i)
        if (!ehSeparador(v[i]))
            limpo.append(v[i]);
    return {limpo.constData(), limpo.size()};
}

// What a text kind does with a character below 256: the character it
// becomes in the low half; kFora: a separator, left out before the cut;
// kFica: in ST no blank the trim takes, in SE a character kept.
using TabelaTexto = std::array<quint32, 256>;
constexpr quint32 kFora = 1u << 16;
constexpr quint32 kFica = 1u << 17;

// Accents off; a tab becomes a blank that is not trimmed.
TabelaTexto tabelaST()
{
    TabelaTexto t{};
    for (int c = 0; c < 256; ++c) {
        const char16_t m = c == u'\t' ? u' ' : SemAcento(char16_t(c));
        t[c] = ehSeparador(char16_t(c)) ? kFora : m | (m == u' ' && c != u'\t' ? 0 : kFica);
    }
    return t;
}

// Accents kept; quotes, hyphens and the like dropped.
TabelaTexto tabelaSE()
{
    TabelaTexto t{};
    for (int c = 0; c < 256; ++c) {
        const bool marca = c == u'"' || c == u'-' || c == u'´' || c == u'`' || c == u'°';
        t[c] = ehSeparador(char16_t(c)) ? kFora : quint32(c) | (marca ? 0 : kFica);
    }
    return t;
}

// Accents off, nothing else.
TabelaTexto tabelaSemAcento()
{
    TabelaTexto t{};
    for (int c = 0; c < 256; ++c)
        t[c] = ehSeparador(char16_t(c)) ? kFora : SemAcento(char16_t(c));
    return t;
}

// The value without separators, cut to the width, without accents, written
// to `o` (room for the width or the value's length): its length.
inline qsizetype cortaSemAcento(const char16_t* v, qsizetype n, qsizetype largura, char16_t* o)
{
    static const TabelaTexto tabela = tabelaSemAcento();
    qsizetype k = 0;
    for (qsizetype i = 0; i < n && k < largura; ++i) {
        const char16_t c = v[i];
        if (c >= 256) {
            o[k++] = SemAcento(c);
            continue;
        }
        const quint32 e = tabela[c];
        if (!(e & kFora))
            o[k++] = char16_t(e);
    }
    return k;
}

// Blanks and control characters, as the platform's Trim takes them.
inline bool ehBrancoTrim(char16_t c)
{
    return c <= 32;
}

// Trailing blanks off, never the first character.
qsizetype semBrancosDireita(const char16_t* c, qsizetype n)
{
    while (n > 1 && c[n - 1] == u' ')
        --n;
    return n;
}

// An empty text padded to the width and trimmed on the right.
void umBranco(QString& destino, qsizetype largura, QStringView separador)
{
    Saida s(destino, 1, separador);
    if (largura > 0)
        s.poe(u' ');
    s.fecha();
}

// --- Amounts -------------------------------------------------------------

// An amount as significant decimal digits: value = 0.d1 d2 ... dn x 10^pos,
// no leading zero digit; no digits is zero. Exact for any length of text.
struct Montante {
    QVarLengthArray<char, 48> d;
    qint64 pos = 0;
    bool negativo = false;

    // [blanks][+|-]digits[,digits][(E|e)[+|-]digits][blanks] with a digit at
    // least. Exponent forms and numbers beyond the range of a double are read
    // too, but the caller checks them against the platform's reader first.
    enum class Leitura { Ok, Expoente, Invalido };
    Leitura le(const char16_t* c, qsizetype n);

    // Half to even at `casas` decimals.
    void arredonda(int casas);
    // "#0.00;-#0.00"-like: at least one integer digit, `casas` decimals,
    // the minus only when the rounded value is not zero.
    void escreve(Saida& s, int casas, bool comSinal) const;
    qsizetype tamanhoMaximo(int casas) const { return std::max<qint64>(pos, 1) + casas + 2; }

    static Montante deDouble(double v);
};

Montante::Leitura Montante::le(const char16_t* c, qsizetype n)
{
    qsizetype i = 0;
    while (i < n && QChar::isSpace(c[i]))
        ++i;
    while (n > i && QChar::isSpace(c[n - 1]))
        --n;
    if (i < n && (c[i] == u'-' || c[i] == u'+')) {
        negativo = c[i] == u'-';
        ++i;
    }
    bool algum = false;
    for (; i < n && ehDigito(c[i]); ++i) {
        algum = true;
        if (d.isEmpty() && c[i] == u'0')
            continue;
        d.append(char(c[i]));
        ++pos;
    }
    if (i < n && c[i] == Regional::DecimalSeparator.unicode()) {
        for (++i; i < n && ehDigito(c[i]); ++i) {
            algum = true;
            if (d.isEmpty() && c[i] == u'0') {
                --pos;
                continue;
            }
            d.append(char(c[i]));
        }
    }
    if (!algum)
        return Leitura::Invalido;
    if (i < n && (c[i] == u'e' || c[i] == u'E')) {
        ++i;
        bool menos = false;
        if (i < n && (c[i] == u'-' || c[i] == u'+'))
            menos = c[i++] == u'-';
        qint64 e = 0;
        bool digitos = false;
        for (; i < n && ehDigito(c[i]); ++i) {
            digitos = true;
            e = std::min<qint64>(e * 10 + (c[i] - u'0'), 1'000'000);
        }
        if (!digitos || i < n)
            return Leitura::Invalido;
        pos = d.isEmpty() ? 0 : pos + (menos ? -e : e);
        return Leitura::Expoente;
    }
    if (i < n)
        return Leitura::Invalido;
    if (d.isEmpty())
        pos = 0;
    return pos > 300 ? Leitura::Expoente : Leitura::Ok;
}

void Montante::arredonda(int casas)
{
    const qint64 manter = pos + casas;
    const qsizetype n = d.size();
    if (manter >= n)
        return;
    if (manter < 0) { // below half of the last place kept
        d.clear();
        pos = 0;
        return;
    }
    const qsizetype k = qsizetype(manter);
    const char primeiro = d[k];
    bool resto = false;
    for (qsizetype i = k + 1; i < n && !resto; ++i)
        resto = d[i] != '0';
    const bool impar = k > 0 && (d[k - 1] - '0') % 2 == 1;
    const bool sobe = primeiro > '5' || (primeiro == '5' && (resto || impar));
    d.resize(k);
    if (sobe) {
        while (!d.isEmpty() && d.back() == '9')
            d.removeLast();
        if (d.isEmpty()) {
            d.append('1');
            ++pos;
        } else {
            ++d.back();
        }
    }
    while (!d.isEmpty() && d.back() == '0')
        d.removeLast();
    if (d.isEmpty())
        pos = 0;
}

void Montante::escreve(Saida& s, int casas, bool comSinal) const
{
    const qsizetype n = d.size();
    if (comSinal && negativo && n > 0)
        s.poe(u'-');
    if (pos <= 0)
        s.poe(u'0');
    for (qint64 j = 0; j < pos; ++j)
        s.poe(j < n ? char16_t(d[qsizetype(j)]) : u'0');
    if (casas > 0) {
        s.poe(Regional::DecimalSeparator.unicode());
        for (int j = 0; j < casas; ++j) {
            const qint64 idx = pos + j;
            s.poe(idx >= 0 && idx < n ? char16_t(d[qsizetype(idx)]) : u'0');
        }
    }
}

Montante Montante::deDouble(double v)
{
    // The shortest text that reads back as v.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    char16_t texto[64];
    qsizetype n = 0;
    for (const char* p = buf; p < r.ptr; ++p)
        texto[n++] = *p == '.' ? Regional::DecimalSeparator.unicode() : char16_t(*p);
    Montante x;
    x.le(texto, n);
    return x;
}

// Reads the cut text as the platform reads a floating point text, keeping
// every digit; a text the platform does not read raises its conversion error.
Montante leValor(const char16_t* c, qsizetype n)
{
    Montante x;
    const Montante::Leitura l = x.le(c, n);
    if (l == Montante::Leitura::Ok)
        return x;
    const QString texto = QString::fromUtf16(c, n);
    const double v = Regional::StrToFloat(texto); // raises for what it does not read
    if (l == Montante::Leitura::Expoente)
        return x;
    return Montante::deDouble(v);
}

// Rounded to four decimals first, then to the field's decimals.
Montante valorArredondado(const char16_t* c, qsizetype n, int casas)
{
    Montante x = leValor(c, n);
    x.arredonda(4);
    if (casas < 4)
        x.arredonda(casas);
    return x;
}

// --- Dates -----------------------------------------------------------------

void poeNumero(Saida& s, int v, int largura)
{
    char16_t buf[12];
    int n = 0;
    unsigned u = unsigned(v);
    do {
        buf[n++] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u);
    for (int i = n; i < largura; ++i)
        s.poe(u'0');
    while (n)
        s.poe(buf[--n]);
}

struct Data {
    int ano, mes, dia;
};

Data leData(QStringView t)
{
    // The usual dd/mm/yyyy without going through the general reader.
    if (t.size() == 10 && t[2] == Regional::DateSeparator && t[5] == Regional::DateSeparator) {
        static constexpr int kPos[8] = {0, 1, 3, 4, 6, 7, 8, 9};
        bool ok = true;
        for (int p : kPos)
            ok = ok && ehDigito(t[p].unicode());
        if (ok) {
            auto num = [&](int a, int n) {
                int v = 0;
                for (int i = a; i < a + n; ++i)
                    v = v * 10 + (t[i].unicode() - u'0');
                return v;
            };
            const Data d{num(6, 4), num(3, 2), num(0, 2)};
            if (d.ano >= 1 && QDate::isValid(d.ano, d.mes, d.dia))
                return d;
        }
    }
    Data d;
    Regional::StrToDate(t.toString()).getDate(&d.ano, &d.mes, &d.dia);
    return d;
}

} // namespace FormataCampo_

QString Formata_Campo(const QString& Tipo, int Tamanho, const QString& Valor)
{
    QString r;
    Formata_Campo(r, Tipo, Tamanho, Valor);
    return r;
}

void Formata_Campo(QString& linha, QStringView Tipo, int Tamanho, const QString& Valor)
{
    if (&Valor == &linha) { // the value is read while the line grows
        const QString valor = Valor;
        Formata_Campo(linha, Tipo, Tamanho, valor);
        return;
    }
    const QStringView separador = DM ? QStringView(DM->Delimitador) : QStringView();
    const FormataCampo_::Formato tipo = FormataCampo_::classifica(Tipo);
    const qsizetype largura = std::max(Tamanho, 0);

    // ";", CR and LF are removed from the value before anything else; the
    // text kinds do it in their own single pass.
    const char16_t* v = reinterpret_cast<const char16_t*>(Valor.constData());
    const qsizetype n = Valor.size();
    FormataCampo_::Buffer limpo;

    switch (tipo.codigo) {
    case FormataCampo_::Codigo::ST: {
        // One pass: separators out, the cut, accents off and typographic marks
        // normalised. Trailing blanks (accents that became blanks among them,
        // never the first character) go as the cut text has them, before the
        // marks are normalised, so a bullet can make the field shorter.
        static const FormataCampo_::TabelaTexto tabela = FormataCampo_::tabelaST();
        FormataCampo_::Saida s(linha, std::max<qsizetype>(std::min(n, largura), 1), separador);
        char16_t* o = s.inicio();
        // Below 256 and up to the first separator every character is taken
        // and gives one: the usual value goes through this loop alone.
        const qsizetype direto = std::min(n, largura);
        qsizetype i = 0, fim = 0;
        for (; i < direto; ++i) {
            const char16_t c = v[i];
            if (c >= 256 || (tabela[c] & FormataCampo_::kFora))
                break;
            const quint32 e = tabela[c];
            o[i] = char16_t(e);
            if (e & FormataCampo_::kFica)
                fim = i + 1;
        }
        if (i > 0 && fim == 0) // the first character stays
            fim = 1;
        qsizetype k = i, tomados = i;
        for (; i < n && tomados < largura; ++i) {
            const char16_t c = v[i];
            if (c < 256) {
                const quint32 e = tabela[c];
                if (e & FormataCampo_::kFora)
                    continue;
                ++tomados;
                o[k++] = char16_t(e);
                if ((e & FormataCampo_::kFica) || tomados == 1)
                    fim = k;
                continue;
            }
            ++tomados;
            char16_t m = FormataCampo_::SemAcento(c);
            switch (m) {
            case u'“':
            case u'”':
                m = u'"';
                break;
            case u'–':
                m = u'-';
                break;
            case u'’':
            case u'‘':
                m = u'\'';
                break;
            case u'•':
                fim = k;
                continue;
            case u' ': // an accent that became a blank
                o[k++] = m;
                if (tomados == 1)
                    fim = k;
                continue;
            default:
                break;
            }
            o[k++] = m;
            fim = k;
        }
        if (tomados == 0 && largura > 0) // empty: padded to the width, then one blank is left
            o[fim++] = u' ';
        s.posiciona(fim);
        return s.fecha();
    }
    case FormataCampo_::Codigo::SE: {
        // One pass: separators out, the cut, then the marks out.
        static const FormataCampo_::TabelaTexto tabela = FormataCampo_::tabelaSE();
        FormataCampo_::Saida s(linha, std::max<qsizetype>(std::min(n, largura), 1), separador);
        char16_t* o = s.inicio();
        const qsizetype direto = std::min(n, largura); // as in ST
        qsizetype i = 0, k = 0;
        for (; i < direto; ++i) {
            const char16_t c = v[i];
            if (c >= 256 || (tabela[c] & FormataCampo_::kFora))
                break;
            o[k] = c;
            k += (tabela[c] & FormataCampo_::kFica) != 0;
        }
        for (qsizetype tomados = i; i < n && tomados < largura; ++i) {
            const char16_t c = v[i];
            if (c < 256) {
                const quint32 e = tabela[c];
                if (e & FormataCampo_::kFora)
                    continue;
                ++tomados;
                o[k] = c;
                k += (e & FormataCampo_::kFica) != 0;
                continue;
            }
            ++tomados;
            if (c != u'“' && c != u'”' && c != u'’')
                o[k++] = c;
        }
        if (k == 0) {
            if (largura > 0)
                o[k++] = u' ';
        } else {
            k = FormataCampo_::semBrancosDireita(o, k);
        }
        s.posiciona(k);
        return s.fecha();
    }
    case FormataCampo_::Codigo::IN: {
        // The digits of the whole value: an integer field is never cut, and
        // the separators are no digits.
        qsizetype digitos = 0;
        for (qsizetype i = 0; i < n; ++i)
            digitos += FormataCampo_::ehDigito(v[i]);
        const qsizetype total = std::max<qsizetype>(std::max<qsizetype>(digitos, 1), largura);
        FormataCampo_::Saida s(linha, total, separador);
        s.repete(u'0', total - std::max<qsizetype>(digitos, 1));
        if (digitos == 0)
            s.poe(u'0');
        for (qsizetype i = 0; i < n; ++i)
            if (FormataCampo_::ehDigito(v[i]))
                s.poe(v[i]);
        return s.fecha();
    }
    case FormataCampo_::Codigo::TF:
    case FormataCampo_::Codigo::SP: {
        const bool sp = tipo.codigo == FormataCampo_::Codigo::SP;
        FormataCampo_::Buffer x;
        x.resize(std::min(n, largura));
        const qsizetype corte = FormataCampo_::cortaSemAcento(v, n, largura, x.data());
        qsizetype m = 0;
        for (qsizetype i = 0; i < corte; ++i) {
            const char16_t c = x[i];
            if (c == u'.' || c == u',' || (sp && (c == u'-' || c == u'/')))
                continue;
            x[m++] = c;
        }
        // Zeros in front until the text without surrounding blanks reaches
        // the width; leading blanks become inner ones after the first zero.
        qsizetype a = 0, b = m;
        while (a < b && FormataCampo_::ehBrancoTrim(x[a]))
            ++a;
        while (b > a && FormataCampo_::ehBrancoTrim(x[b - 1]))
            --b;
        qsizetype zeros = 0;
        if (b - a < largura) {
            const qsizetype semFinal = b == a ? 0 : b; // length without the trailing blanks
            zeros = std::max<qsizetype>(1, largura - semFinal);
        }
        FormataCampo_::Saida s(linha, zeros + m, separador);
        s.repete(u'0', zeros);
        s.poe(x.constData(), m);
        return s.fecha();
    }
    case FormataCampo_::Codigo::VL:
    case FormataCampo_::Codigo::VE:
    case FormataCampo_::Codigo::VZ: {
        char16_t vazio[] = u"0";
        FormataCampo_::Buffer x;
        x.resize(std::min(n, largura));
        const qsizetype corte = FormataCampo_::cortaSemAcento(v, n, largura, x.data());
        const char16_t* t = x.constData();
        qsizetype tn = corte;
        if (tn == 0) {
            if (tipo.codigo == FormataCampo_::Codigo::VE) // an optional amount left empty: one blank
                return FormataCampo_::umBranco(linha, largura, separador);
            if (tipo.codigo == FormataCampo_::Codigo::VL) {
                t = vazio;
                tn = 1;
            }
        }
        if (tipo.codigo != FormataCampo_::Codigo::VZ) {
            const FormataCampo_::Montante a = FormataCampo_::valorArredondado(t, tn, tipo.casas);
            FormataCampo_::Saida s(linha, a.tamanhoMaximo(tipo.casas), separador);
            a.escreve(s, tipo.casas, true);
            return s.fecha();
        }
        // Zero-padded to the width with the minus in the first place. A value
        // whose digits fill the width gets the minus in front rather than
        // over its first digit; an amount that rounds to zero has no sign.
        const FormataCampo_::Montante a = FormataCampo_::valorArredondado(t, tn, 2);
        const bool negativo = a.negativo && !a.d.isEmpty();
        FormataCampo_::Saida s(linha, a.tamanhoMaximo(2) + largura, separador);
        char16_t* o = s.inicio();
        s.posiciona(largura); // room for the padding
        a.escreve(s, 2, false);
        const qsizetype digitos = s.tamanho() - largura;
        qsizetype zeros = std::max<qsizetype>(largura - digitos, 0);
        if (negativo && zeros > 0)
            --zeros;
        const qsizetype frente = zeros + (negativo ? 1 : 0);
        std::memmove(o + frente, o + largura, size_t(digitos) * sizeof(char16_t));
        qsizetype k = 0;
        if (negativo)
            o[k++] = u'-';
        while (k < frente)
            o[k++] = u'0';
        s.posiciona(frente + digitos);
        return s.fecha();
    }
    case FormataCampo_::Codigo::DB:
    case FormataCampo_::Codigo::DTR:
    case FormataCampo_::Codigo::DS: {
        // The first ten characters of the whole value; blanks only: empty field.
        const auto [d0, dn] = FormataCampo_::semSeparadores(v, n, 10, limpo);
        bool branco = true;
        for (qsizetype i = 0; i < dn && branco; ++i)
            branco = d0[i] == u' ';
        if (branco)
            return FormataCampo_::Saida(linha, 0, separador).fecha();
        const FormataCampo_::Data d = FormataCampo_::leData(QStringView(d0, dn));
        FormataCampo_::Saida s(linha, 16, separador);
        if (tipo.codigo == FormataCampo_::Codigo::DTR) {
            FormataCampo_::poeNumero(s, d.ano, 4);
            s.poe(u'-');
            FormataCampo_::poeNumero(s, d.mes, 2);
            s.poe(u'-');
            FormataCampo_::poeNumero(s, d.dia, 2);
        } else {
            const bool barras = tipo.codigo == FormataCampo_::Codigo::DB;
            FormataCampo_::poeNumero(s, d.dia, 2);
            if (barras)
                s.poe(u'/');
            FormataCampo_::poeNumero(s, d.mes, 2);
            if (barras)
                s.poe(u'/');
            FormataCampo_::poeNumero(s, d.ano, 4);
        }
        return s.fecha();
    }
    case FormataCampo_::Codigo::Outro: {
        FormataCampo_::Saida s(linha, std::min(n, largura), separador);
        s.posiciona(FormataCampo_::cortaSemAcento(v, n, largura, s.inicio()));
        return s.fecha();
    }
    }
}

#include "core/FuncoesTexto.h"

#include "platform/base/Exception.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/text/Format.h"
#include "platform/text/Regional.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace FuncoesTexto_ {

using Tabela = std::array<char16_t, 256>;

// Source and target lists of the same length, looked up by position.
constexpr Tabela montaTabela(std::u16string_view origem, std::u16string_view destino)
{
    Tabela t{};
    for (int i = 0; i < 256; ++i)
        t[size_t(i)] = char16_t(i);
    for (size_t i = 0; i < origem.size(); ++i)
        if (origem[i] < 256)
            t[origem[i]] = destino[i];
    return t;
}

// The euro sign is the only one beyond Latin-1; SemAcento handles it.
constexpr std::u16string_view kAcentosOrigem =
    u"àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜº°ª´`¨^~\"'€¹²³£¢¬§";
constexpr std::u16string_view kAcentosDestino =
    u"aaeouaoaeioucuAAEOUAOAEIOUCUooa        123    ";
static_assert(kAcentosOrigem.size() == 46 && kAcentosDestino.size() == 46);

constexpr std::u16string_view kEspeciaisOrigem =
    u"*?!@/-+,.\\|<>:;=_(){[]}&àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜº°ª1234567890#$%´`¨^~\"'";
constexpr std::u16string_view kEspeciaisDestino =
    u"                       EaaeouaoaeioucuAAEOUAOAEIOUCUooa1234567890          ";
static_assert(kEspeciaisOrigem.size() == 75 && kEspeciaisDestino.size() == 75);

constexpr Tabela kEspeciais = montaTabela(kEspeciaisOrigem, kEspeciaisDestino);

inline bool ehDigito(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Blanks and control characters, as the platform's Trim takes them.
inline bool ehBrancoTrim(QChar c)
{
    return c.unicode() <= 32;
}

QStringView apara(QStringView s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && ehBrancoTrim(s[a]))
        ++a;
    while (b > a && ehBrancoTrim(s[b - 1]))
        --b;
    return s.mid(a, b - a);
}

template <typename F>
QString mapeia(const QString& texto, F&& f)
{
    QString r = texto;
    const QChar* c = texto.constData();
    for (qsizetype i = 0; i < texto.size(); ++i) {
        char16_t m = f(c[i].unicode());
        if (m != c[i].unicode()) {
            QChar* o = r.data(); // detaches once, at the first change
            o[i] = QChar(m);
            for (qsizetype j = i + 1; j < texto.size(); ++j)
                o[j] = QChar(f(c[j].unicode()));
            break;
        }
    }
    return r;
}

// The characters `mantem` keeps. A text it keeps whole (codes and documents
// often come with their digits alone) is the text itself, without a copy;
// any other is written in one pass.
template <typename F>
QString filtra(const QString& texto, F&& mantem)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(texto.constData());
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (i < n && mantem(p[i]))
        ++i;
    if (i == n && n > 0)
        return texto;
    QString r;
    r.resize(n);
    char16_t* o = reinterpret_cast<char16_t*>(r.data());
    std::memcpy(o, p, size_t(i) * sizeof(char16_t));
    qsizetype k = i;
    for (; i < n; ++i)
        if (mantem(p[i]))
            o[k++] = p[i];
    r.truncate(k);
    return r;
}

// "*" any run, "?" one character; case ignored.
bool casaMascara(QStringView nome, QStringView mascara)
{
    qsizetype n = 0, m = 0, estrela = -1, volta = 0;
    while (n < nome.size()) {
        if (m < mascara.size() &&
            (mascara[m] == u'?' || mascara[m].toCaseFolded() == nome[n].toCaseFolded())) {
            ++n;
            ++m;
        } else if (m < mascara.size() && mascara[m] == u'*') {
            estrela = m++;
            volta = n;
        } else if (estrela >= 0) {
            m = estrela + 1;
            n = ++volta;
        } else {
            return false;
        }
    }
    while (m < mascara.size() && mascara[m] == u'*')
        ++m;
    return m == mascara.size();
}

[[noreturn]] void erroArquivo(const char* formato, const QString& arquivo, const QString& motivo)
{
    throw EInOutError(QString::fromLatin1(formato).arg(QDir::toNativeSeparators(arquivo), motivo));
}

// The value of a number Formata_Valor wrote ("-123,45"), when its digits fit
// a double exactly: the digits over the power of ten is then the double
// nearest the text, as its parse would give, without the parse.
std::optional<double> valorDoTexto(const QString& t)
{
    static constexpr double kPotencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    qsizetype i = 0;
    const bool negativo = !t.isEmpty() && t[0] == u'-';
    i += negativo ? 1 : 0;
    quint64 m = 0;
    int digitos = 0, casas = -1;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            if (++digitos > 15)
                return std::nullopt;
            m = m * 10 + quint64(c - u'0');
            casas += casas >= 0 ? 1 : 0;
        } else if (c == Regional::DecimalSeparator.unicode() && casas < 0) {
            casas = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digitos == 0 || casas == 0)
        return std::nullopt;
    const double v = double(m) / kPotencias[std::max(casas, 0)];
    return negativo ? -v : v;
}

} // namespace FuncoesTexto_
namespace FuncoesTexto {
constexpr std::array<char16_t, 256> TabelaAcentos = FuncoesTexto_::montaTabela(FuncoesTexto_::kAcentosOrigem, FuncoesTexto_::kAcentosDestino);
} // namespace FuncoesTexto

// --- Helpers of the field formatter ---------------------------------------

QString Remove_Acentos(const QString& Texto)
{
    return FuncoesTexto_::mapeia(Texto, FuncoesTexto::SemAcento);
}

QString Normaliza_Texto(const QString& Texto)
{
    QString r;
    r.reserve(Texto.size());
    const qsizetype n = Texto.size();
    const QChar* c = Texto.constData();
    for (qsizetype i = 0; i < n; ++i) {
        switch (c[i].unicode()) {
        case u'\t':
        case u'\n':
            r.append(u' ');
            break;
        case u'\r':
            r.append(u' ');
            if (i + 1 < n && c[i + 1] == u'\n')
                ++i; // the pair is one blank
            break;
        case u'“':
        case u'”':
            r.append(u'"');
            break;
        case u'–':
            r.append(u'-');
            break;
        case u'•':
            break;
        case u'’':
        case u'‘':
            r.append(u'\'');
            break;
        default:
            r.append(c[i]);
        }
    }
    return r;
}

bool Eh_Numero(QChar c)
{
    return FuncoesTexto_::ehDigito(c.unicode());
}

QString Extrai_Numeros(const QString& Texto)
{
    return FuncoesTexto_::filtra(Texto, FuncoesTexto_::ehDigito);
}

QString Somente_Numeros(const QString& Texto)
{
    return Extrai_Numeros(Texto);
}

bool Texto_Em_Branco(const QString& Texto)
{
    for (QChar c : Texto)
        if (c != u' ')
            return false;
    return true;
}

QString Remove_Brancos_Direita(const QString& Texto)
{
    qsizetype fim = Texto.size();
    while (fim > 1 && Texto[fim - 1] == u' ')
        --fim;
    return Texto.left(fim);
}

QString Replica(QChar c, int N)
{
    return N > 0 ? QString(N, c) : QString();
}

QString Copia_Direita(const QString& Texto, int N)
{
    if (N <= 0)
        return QString();
    return Texto.size() <= N ? Texto : Texto.right(N);
}

QString Completa_Zeros(const QString& Texto, int Tamanho)
{
    if (Texto.size() > Tamanho)
        return Texto;
    return Copia_Direita(Replica(u'0', Tamanho) + Extrai_Numeros(Texto), Tamanho);
}

// --- Dates, numbers, versions, files ----------------------------------------

bool Ano_Bissexto(int Ano)
{
    return (Ano % 4 == 0 && Ano % 100 != 0) || Ano % 400 == 0;
}

int Ultimo_Dia_Mes(int Mes, int Ano)
{
    if (Mes < 1 || Mes > 12 || Ano < 1 || Ano > 9999)
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    static constexpr int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Mes == 2 && Ano_Bissexto(Ano) ? 29 : kDias[Mes - 1];
}

QString Dias_Mes(const QString& Mes, const QString& Ano)
{
    switch (Regional::StrToInt(Mes)) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return QStringLiteral("31");
    case 4:
    case 6:
    case 9:
    case 11:
        return QStringLiteral("30");
    case 2:
        return Ano_Bissexto(Regional::StrToInt(Ano)) ? QStringLiteral("29") : QStringLiteral("28");
    default:
        return QString();
    }
}

bool Data_Vazia(const QString& Texto)
{
    static const QStringView kVazias[] = {
        u"30.12.1899", u"12.30.1899", u"30/12/1899", u"12/30/1899", u"30121899", u"12301899",
        u"/  /",       u"00/00/0000", u"00.00.0000", u"00000000",
    };
    const QStringView t = FuncoesTexto_::apara(Texto);
    if (t.isEmpty())
        return true;
    for (QStringView v : kVazias)
        if (t == v)
            return true;
    return false;
}

QString Formata_Valor(double Valor, int Decimais)
{
    // One parsed mask per number of decimals, "0" to "0.000000000000000000".
    static const std::vector<Regional::NumberMask> kMascaras = [] {
        std::vector<Regional::NumberMask> m;
        m.emplace_back(QStringLiteral("0"));
        for (int casas = 1; casas <= 18; ++casas)
            m.emplace_back(QStringLiteral("0.") + QString(casas, u'0'));
        return m;
    }();
    return kMascaras[size_t(std::clamp(Decimais, 0, 18))].format(Valor);
}

double Arredonda(double Valor, int Decimais)
{
    const QString texto = Formata_Valor(Valor, Decimais);
    if (const std::optional<double> v = FuncoesTexto_::valorDoTexto(texto))
        return *v;
    return Regional::StrToFloat(texto);
}

QString Versao_Sistema(const QString& Texto)
{
    const QString versao = VersaoPrograma();
    if (Texto_Em_Branco(Texto))
        return versao;
    return Texto + QStringLiteral(" (") + versao + QLatin1Char(')');
}

void Apaga_Arquivos(const QString& Mascara)
{
    const QFileInfo info(Mascara);
    QString padrao = info.fileName();
    // "*.*" and "nome.*" also take names without an extension.
    const bool extensaoOpcional = padrao.endsWith(QLatin1String(".*"));
    const QString semExtensao = padrao.left(padrao.size() - 2);
    const QDir pasta = info.dir();
    if (padrao.isEmpty() || !pasta.exists())
        return;
    const QFileInfoList arquivos = pasta.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& f : arquivos) {
        const QString nome = f.fileName();
        if (!FuncoesTexto_::casaMascara(nome, padrao) && !(extensaoOpcional && FuncoesTexto_::casaMascara(nome, semExtensao)))
            continue;
        QFile arquivo(f.filePath());
        if (!arquivo.remove())
            FuncoesTexto_::erroArquivo("Cannot delete file \"%1\". %2", f.filePath(), arquivo.errorString());
    }
}

int Conta_Linhas(const QString& Arquivo)
{
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        FuncoesTexto_::erroArquivo("Cannot open file \"%1\". %2", Arquivo, f.errorString());
    // A line ends at each CR and at each LF but the one of a CR LF. The count
    // runs without a branch per byte: the files are megabytes.
    unsigned char buf[64 * 1024];
    qint64 linhas = 0;
    bool aberta = false; // a line has begun and not ended
    bool depoisDeCR = false;
    for (;;) {
        const qint64 lidos = f.read(reinterpret_cast<char*>(buf), sizeof buf);
        if (lidos < 0)
            FuncoesTexto_::erroArquivo("Cannot read file \"%1\". %2", Arquivo, f.errorString());
        if (lidos == 0)
            break;
        linhas += buf[0] == '\r' || (buf[0] == '\n' && !depoisDeCR);
        qint64 quebras = 0;
        for (qint64 i = 1; i < lidos; ++i)
            quebras += (buf[i] == '\r') | ((buf[i] == '\n') & (buf[i - 1] != '\r'));
        linhas += quebras;
        const unsigned char ultimo = buf[lidos - 1];
        depoisDeCR = ultimo == '\r';
        aberta = ultimo != '\r' && ultimo != '\n';
    }
    return int(linhas + (aberta ? 1 : 0));
}

// --- Text helpers --------------------------------------------------------------

QString Remove_Ultimo_Caractere(const QString& Texto, QChar Caractere)
{
    if (!Texto.isEmpty() && Texto.back() == Caractere)
        return Texto.left(Texto.size() - 1);
    return Texto;
}

QString Troca_Caractere(const QString& Texto, QChar De, QChar Para)
{
    return FuncoesTexto_::mapeia(Texto, [=](char16_t c) { return c == De.unicode() ? Para.unicode() : c; });
}

QString Troca_Espacos(const QString& Texto)
{
    return Troca_Caractere(Texto, u' ', u'_');
}

QString Remove_Caractere(const QString& Texto, const QString& Caractere)
{
    if (Caractere.size() != 1)
        return Texto;
    const char16_t alvo = Caractere[0].unicode();
    return FuncoesTexto_::filtra(Texto, [=](char16_t c) { return c != alvo; });
}

QString Remove_Quebra_Linha(const QString& Texto)
{
    return FuncoesTexto_::filtra(Texto, [](char16_t c) { return c != u'\r' && c != u'\n'; });
}

QString Remove_Espacos(const QString& Texto)
{
    return FuncoesTexto_::filtra(Texto, [](char16_t c) { return c != u' '; });
}

QString Nome_Arquivo(const QString& Caminho)
{
    return Caminho.mid(std::max(Caminho.lastIndexOf(QLatin1Char('/')), Caminho.lastIndexOf(QLatin1Char('\\'))) + 1);
}

QString Remove_Caracteres_Especiais(const QString& Texto)
{
    return FuncoesTexto_::mapeia(Texto, [](char16_t c) { return c < 256 ? FuncoesTexto_::kEspeciais[c] : c; });
}

QString Maiusculas(const QString& Texto)
{
    return FuncoesTexto_::mapeia(Texto, [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; });
}

QString Formata_CNPJ_CPF(const QString& Texto)
{
    const QString d = Somente_Numeros(Texto);
    // Digit groups and the sign written after each.
    auto monta = [&](std::initializer_list<std::pair<int, char16_t>> grupos) {
        QString r;
        r.reserve(d.size() + 4);
        qsizetype de = 0;
        for (auto [n, sinal] : grupos) {
            r.append(QStringView(d).mid(de, n));
            if (sinal)
                r.append(QChar(sinal));
            de += n;
        }
        return r;
    };
    switch (d.size()) {
    case 14:
        return monta({{2, u'.'}, {3, u'.'}, {3, u'/'}, {4, u'-'}, {2, 0}});
    case 12:
        return monta({{2, u'.'}, {3, u'.'}, {5, u'-'}, {2, 0}});
    case 11:
        return monta({{3, u'.'}, {3, u'.'}, {3, u'-'}, {2, 0}});
    default:
        return d;
    }
}

Variant Escolhe_Valor(bool Condicao, const Variant& SeVerdadeiro, const Variant& SeFalso)
{
    return Condicao ? SeVerdadeiro : SeFalso;
}

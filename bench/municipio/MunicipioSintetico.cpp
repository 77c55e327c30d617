#include "bench/municipio/MunicipioSintetico.h"

#include "platform/base/Exception.h"
#include "platform/db/TFDCommand.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/db/TFDScript.h"
#include "platform/decimal/Decimal.h"

#include <QCryptographicHash>
#include <QDate>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <vector>

namespace MunicipioSintetico_ {

// Bumped whenever the rows made from one seed change.
constexpr const char* kVersao = "43";

// Rows of the month for the run's entity; the other entity gets a tenth more.
// The month's own movement grows with the options' scale (Escalar).
qint64 nMovimento = 20000;
qint64 nMovimentoTotal = nMovimento + nMovimento / 10;
qint64 nNotas = 30000;
constexpr qint64 kContratos = 2000;
constexpr qint64 kFornecedores = 5000;
constexpr qint64 kFichasDespesa = 3000; // the last tenth the other entity's
constexpr qint64 kFichasReceita = 800;
constexpr qint64 kContasBanco = 220;
constexpr qint64 kConsorcios = 20;
constexpr qint64 kFichasConsorcio = 100;
constexpr qint64 kNaturezas = 300;
constexpr qint64 kUnidades = 20;
constexpr qint64 kOrdenadores = 3 * kUnidades; // who authorises commitments, liquidations and payments per unit
constexpr qint64 kItensPorContrato = 3;
constexpr qint64 kAditivos = 600;
constexpr qint64 kApostilas = 300;
constexpr qint64 kConvenios = 200;
constexpr qint64 kAditivosConvenio = 100;
constexpr qint64 kLeis = 40;
constexpr qint64 kDecretos = 200;
constexpr qint64 kTiposExtra = 30;
constexpr qint64 kContasExtra = 200;
qint64 nLancamentosExtra = 8000;
qint64 nRetencoes = 6000;
constexpr qint64 kTiposDocumento = 5;
constexpr qint64 kRestos = 500;
// The commitments of earlier exercises still unpaid: pairs of a processed and
// a non-processed part on allocations of their own, after the year's.
constexpr qint64 kFichasRestos = 200;
constexpr qint64 kEmpenhosRestos = 8000;

// The log's errors made on purpose (see MunicipioSintetico::TOpcoes).
bool comErros = false;

// The month's movement `escala` times its size; the registers stay as they are.
void Escalar(int escala)
{
    nMovimento = 20000 * qint64(escala);
    nMovimentoTotal = nMovimento + nMovimento / 10;
    nNotas = 30000 * qint64(escala);
    nLancamentosExtra = 8000 * qint64(escala);
    nRetencoes = 6000 * qint64(escala);
}

// Texts of a municipality: accents, and the WIN1252 characters outside
// Latin-1 that users paste from word processors (dashes, curly quotes,
// ellipsis, the euro sign), a ";" and line breaks the formatter must take out.
const char* const kPalavras[] = {
    "AQUISIÇÃO", "MATERIAL", "ESCRITÓRIO", "SERVIÇOS", "MANUTENÇÃO", "VEÍCULOS", "SAÚDE", "EDUCAÇÃO",
    "CONSTRUÇÃO", "PAVIMENTAÇÃO", "ILUMINAÇÃO", "PÚBLICA", "CÂMARA", "SECRETARIA", "ASSISTÊNCIA", "SOCIAL",
    "ÓLEO", "DIESEL", "PEÇAS", "MERENDA", "FARMÁCIA", "BÁSICA", "PRAÇA", "JOSÉ", "JOÃO", "CONCEIÇÃO",
    "GONÇALVES", "D’ÁGUA", "“EMERGENCIAL”", "–", "Nº", "1º", "2ª", "…", "€", "‘OBRA’", "reforma", "escola",
    "açougue", "pão", "líquido", "exercício", "contribuição", "previdência", "transferência", "convênio",
    "nº 14.133/2021", "—", "•", "Ação;", "Ltda.", "S/A", "DE", "DA", "DO", "E", "PARA", "COM",
};
constexpr int kQuebraACada = 97; // about one text in a hundred has a line break

const char* const kNomes[] = {"MARIA", "JOSÉ", "ANTÔNIO", "FRANCISCA", "JOÃO", "ANA", "LUÍS", "HELENA",
                              "CONCEIÇÃO", "SEBASTIÃO", "ÂNGELA", "MÁRCIO", "INÊS", "RAIMUNDO", "LÚCIA"};
const char* const kSobrenomes[] = {"SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "PEREIRA", "GONÇALVES", "CONCEIÇÃO",
                                   "ARAÚJO", "MAGALHÃES", "D’ÁVILA", "BRANDÃO", "FALCÃO", "ASSUNÇÃO"};

struct TColuna {
    QString nome;
    int tipo = 0;
    int subtipo = 0;
    int escala = 0;
    int tamanho = 0;
    bool obrigatoria = false;
};

class TGerador {
public:
    TGerador(std::uint32_t semente, int ano, int mes) : m_rng(semente), m_ano(ano), m_mes(mes) {}

    std::uint32_t n(std::uint32_t limite) { return limite ? std::uint32_t(m_rng() % limite) : 0; }
    bool chance(int porMil) { return int(n(1000)) < porMil; }
    int ano() const { return m_ano; }
    int mes() const { return m_mes; }

    QDate dataMes() { return QDate(m_ano, m_mes, 1 + int(n(std::uint32_t(QDate(m_ano, m_mes, 1).daysInMonth())))); }
    QDate dataAno() { return QDate(m_ano, 1, 1).addDays(n(365)); }
    // Cents up to 100.000,00; `decimais` 4 lets one amount in two hundred keep four.
    Decimal valor(int escala, bool quatroDecimais = false)
    {
        qint64 centavos = 1 + qint64(n(10000000));
        if (escala < 2)
            return Decimal(centavos / 100, 0);
        qint64 m = centavos;
        for (int i = 2; i < escala; ++i)
            m *= 10;
        if (quatroDecimais && escala >= 4 && chance(5))
            m += 1 + n(99);
        return Decimal(m, escala);
    }
    QString digitos(int quantos)
    {
        QString s;
        for (int i = 0; i < quantos; ++i)
            s += QChar(u'0' + char16_t(n(10)));
        return s;
    }
    QString palavra() { return QString::fromUtf8(kPalavras[n(std::size(kPalavras))]); }
    QString nome()
    {
        return QString::fromUtf8(kNomes[n(std::size(kNomes))]) + QLatin1Char(' ')
               + QString::fromUtf8(kSobrenomes[n(std::size(kSobrenomes))]) + QLatin1Char(' ')
               + QString::fromUtf8(kSobrenomes[n(std::size(kSobrenomes))]);
    }
    // A text of up to `maximo` characters; one in ten fills it whole.
    QString texto(int maximo)
    {
        const int alvo = chance(100) ? maximo : 8 + int(n(std::uint32_t(std::max(1, std::min(maximo, 120) - 8))));
        QString s;
        while (s.size() < alvo) {
            if (!s.isEmpty())
                s += n(kQuebraACada) == 0 ? QStringLiteral("\r\n") : QStringLiteral(" ");
            s += palavra();
        }
        s.truncate(maximo);
        return s.trimmed().isEmpty() ? QStringLiteral("X") : s;
    }
    // A long text for a text blob: 2 to 16 thousand characters.
    QString textoLongo() { return texto(2000 + int(n(14000))); }

private:
    std::mt19937 m_rng;
    int m_ano;
    int m_mes;
};

using TValor = std::function<Variant(TGerador&, qint64 i)>;

struct TTabela {
    const char* nome;
    qint64 linhas;
    std::vector<std::pair<const char*, TValor>> regras;
    // Only the columns of the rules get a value (the rest NULL or their
    // default): the client record and the entities, whose flags steer the run.
    bool somenteRegras = false;
    // Rows made by this statement from the tables before it, instead of
    // `linhas` rows of rules: figures that must agree with those tables.
    const char* carga = nullptr;
    // Rows whose index this refuses are left out: a detail that only some
    // of its parents have, at the index the parent gives it.
    std::function<bool(qint64 i)> incluir = nullptr;
    // Rows made by this script below the schema folder instead: its
    // statements on this table, not those on the others (a demo's rows of a
    // register the list fills itself).
    const char* script = nullptr;
    // The script's years, dates and two-digit years of numbers one year
    // back (the 2026 demo's rows for 2025, as the demo's own sed makes them).
    bool umAnoAntes = false;
    // Rows made by the statements of this text, as by `script`'s (the text
    // of scripts the exercise makes as the demo does).
    std::function<QString(const QString& pastaSchema)> texto = nullptr;
};

Variant Padrao(TGerador& g, const TColuna& c);

// ---- rules
TValor fixo(Variant v)
{
    return [v](TGerador&, qint64) { return v; };
}
TValor seq(qint64 inicio = 1)
{
    return [inicio](TGerador&, qint64 i) { return Variant(inicio + i); };
}
TValor ref(qint64 quantos)
{
    return [quantos](TGerador& g, qint64) { return Variant(qint64(1 + g.n(std::uint32_t(quantos)))); };
}
TValor nulo()
{
    return [](TGerador&, qint64) { return Variant(); };
}
TValor escolha(std::vector<const char*> opcoes)
{
    return [opcoes](TGerador& g, qint64) { return Variant(QString::fromUtf8(opcoes[g.n(std::uint32_t(opcoes.size()))])); };
}
// `valor` in a column the rows used to leave to its type (Padrao): the
// type's draws are made all the same, so the rows after it stay put.
TValor emVezDoPadrao(int tipo, int tamanho, std::function<Variant(qint64)> valor)
{
    return [tipo, tamanho, valor](TGerador& g, qint64 i) {
        Padrao(g, TColuna{QString(), tipo, 0, 0, tamanho, false});
        return valor(i);
    };
}
// The same in the exercises that send the court's three-character sources
// (2022 and before); the newer ones keep what the type drew.
TValor emVezDoPadraoAte2022(int tipo, int tamanho, std::function<Variant(qint64)> valor)
{
    return [tipo, tamanho, valor](TGerador& g, qint64 i) {
        Variant padrao = Padrao(g, TColuna{QString(), tipo, 0, 0, tamanho, false});
        return g.ano() <= 2022 ? valor(i) : padrao;
    };
}
// A card's source code: its second character is the three-character
// source's first (2022 and before).
TValor codigoDaFonte()
{
    return [](TGerador& g, qint64) { return Variant(g.ano() <= 2022 ? "01" : "000"); };
}
TValor dataMes()
{
    return [](TGerador& g, qint64) { return Variant(g.dataMes()); };
}
TValor valor(int escala = 4, bool quatro = false)
{
    return [escala, quatro](TGerador& g, qint64) { return Variant(g.valor(escala, quatro)); };
}
TValor texto(int maximo)
{
    return [maximo](TGerador& g, qint64) { return Variant(g.texto(maximo)); };
}
// A text the court wants of `minimo` characters at least (a justification).
TValor textoDeAoMenos(int minimo, int maximo)
{
    return [minimo, maximo](TGerador& g, qint64) {
        QString s = g.texto(maximo);
        while (s.trimmed().size() < minimo)
            s = (s + QLatin1Char(' ') + g.texto(maximo)).left(maximo);
        return Variant(s);
    };
}

// The movement rows belong to the run's entity up to nMovimento, then to the
// other one; links are a function of the row so two columns of a row agree.
bool daOutra(qint64 i) { return i >= nMovimento; }
qint64 fichaDespesa(qint64 i)
{
    const qint64 proprias = kFichasDespesa - kFichasDespesa / 10;
    return daOutra(i) ? proprias + 1 + (i * 7919) % (kFichasDespesa - proprias) : 1 + (i * 7919) % proprias;
}
qint64 fichaReceita(qint64 i)
{
    const qint64 proprias = kFichasReceita - kFichasReceita / 10;
    return daOutra(i) ? proprias + 1 + (i * 104729) % (kFichasReceita - proprias) : 1 + (i * 104729) % proprias;
}
qint64 contaBanco(qint64 i)
{
    const qint64 proprias = kContasBanco - kContasBanco / 10;
    return daOutra(i) ? proprias + 1 + i % (kContasBanco - proprias) : 1 + (i * 31) % proprias;
}
// A payment and its withdrawal, a revenue posting and its deposit: the same
// amount on the same day, a function of the row alone, so that every day's
// cash bulletin closes as a real municipality's does.
quint64 mistura(quint64 x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
enum class TLado : quint64 { Pagamento = 1, Receita = 2 };
Decimal valorDoLado(TLado lado, qint64 i)
{
    const quint64 h = mistura((quint64(lado) << 40) ^ quint64(i));
    qint64 m = (1 + qint64(h % 10000000)) * 100; // cents, four decimals
    if (comErros && lado == TLado::Receita && (h >> 32) % 200 == 0)
        m += 1 + qint64((h >> 40) % 99); // the odd posting with four decimals
    return Decimal(m, 4);
}
QDate diaDoLado(TLado lado, const TGerador& g, qint64 i)
{
    const QDate primeiro(g.ano(), g.mes(), 1);
    const quint64 h = mistura((quint64(lado) << 48) ^ quint64(i) ^ 0x5DEECE66Dull);
    return primeiro.addDays(qint64(h % quint64(primeiro.daysInMonth())));
}
TValor valorDe(TLado lado)
{
    return [lado](TGerador&, qint64 i) { return Variant(valorDoLado(lado, i)); };
}
TValor diaDe(TLado lado)
{
    return [lado](TGerador& g, qint64 i) { return Variant(diaDoLado(lado, g, i)); };
}
// A share of the month's commitments is partly annulled, another share's
// liquidation: the annulled amount was committed (or liquidated) on top of
// what is paid, so that no balance goes below what was paid. Both on the
// month's last day, after what they annul.
bool empenhoAnulado(qint64 i) { return !daOutra(i) && i % 20 == 7; }
bool liquidacaoAnulada(qint64 i) { return !daOutra(i) && i % 20 == 13; }
// One collection in fifty of the run's entity is reversed (none of those
// made odd with four decimals).
bool receitaEstornada(qint64 i)
{
    return !daOutra(i) && i % 50 == 17 && (mistura((quint64(TLado::Receita) << 40) ^ quint64(i)) >> 32) % 200 != 0;
}
Decimal valorAnulado(qint64 i) { return Decimal((1 + qint64(mistura(quint64(i) ^ 0xA11Dull) % 100000)) * 100, 4); }
TValor empenhado()
{
    return [](TGerador&, qint64 i) {
        const Decimal pago = valorDoLado(TLado::Pagamento, i);
        return Variant(empenhoAnulado(i) || liquidacaoAnulada(i) ? pago + valorAnulado(i) : pago);
    };
}
TValor liquidado()
{
    return [](TGerador&, qint64 i) {
        const Decimal pago = valorDoLado(TLado::Pagamento, i);
        return Variant(liquidacaoAnulada(i) ? pago + valorAnulado(i) : pago);
    };
}
TValor anulado()
{
    return [](TGerador&, qint64 i) { return Variant(Decimal(0, 4) - valorAnulado(i)); };
}
TValor fimDoMes()
{
    return [](TGerador& g, qint64) {
        const QDate primeiro(g.ano(), g.mes(), 1);
        return Variant(primeiro.addDays(primeiro.daysInMonth() - 1));
    };
}
using TRegras = std::vector<std::pair<const char*, TValor>>;
// `regras` with the rules of `trocas` in place of theirs (or added).
TRegras Com(TRegras regras, const TRegras& trocas)
{
    for (const auto& [coluna, valor] : trocas) {
        bool achou = false;
        for (auto& r : regras)
            if (QLatin1String(r.first) == QLatin1String(coluna)) {
                r.second = valor;
                achou = true;
            }
        if (!achou)
            regras.emplace_back(coluna, valor);
    }
    return regras;
}

// The cash book: a withdrawal per payment, then a deposit per revenue posting.
bool deposito(qint64 i) { return i >= nMovimentoTotal; }
qint64 linhaDoLado(qint64 i) { return deposito(i) ? i - nMovimentoTotal : i; }

TValor entidadeDoMovimento()
{
    return [](TGerador&, qint64 i) {
        return Variant(qint64(daOutra(i) ? MunicipioSintetico::kOutraEntidade : MunicipioSintetico::kEntidade));
    };
}
// A register of `total` rows whose last tenth is the other entity's.
TValor entidadeDoCadastro(qint64 total)
{
    return [total](TGerador&, qint64 i) {
        return Variant(qint64(i >= total - total / 10 ? MunicipioSintetico::kOutraEntidade : MunicipioSintetico::kEntidade));
    };
}
// The revenue card's code, one per card, so that the budget's forecast, its
// distribution and the revenue table name the same revenue: the system's
// pattern "1112.50.1.1.00", one in a hundred not; the cards from
// kPrimeiraDeducao on are the FUNDEB deductions ("9511.10.5.0.01").
constexpr qint64 kPrimeiraDeducao = 700;
constexpr qint64 kDeducoes = 20;
QString codigoReceitaDa(qint64 i)
{
    if (i >= kPrimeiraDeducao && i < kPrimeiraDeducao + kDeducoes)
        return QStringLiteral("9511.%1.5.0.01").arg(10 + i - kPrimeiraDeducao, 2, 10, QLatin1Char('0'));
    const QString c = QStringLiteral("%1.%2")
                          .arg(1100 + i / 8, 4, 10, QLatin1Char('0'))
                          .arg(10 + (i % 8) * 10, 2, 10, QLatin1Char('0'));
    if (comErros && mistura(quint64(i) ^ 0xC0DEull) % 100 == 0)
        return c;
    return c + QStringLiteral(".%1.%2.00").arg(1 + i % 9).arg(1 + i % 4);
}
TValor codigoReceita()
{
    return [](TGerador&, qint64 i) { return Variant(codigoReceitaDa(i)); };
}
QString natureza(qint64 i)
{
    return QStringLiteral("3.3.90.%1.%2").arg(30 + i / 20, 2, 10, QLatin1Char('0')).arg(i % 20, 2, 10, QLatin1Char('0'));
}
TValor naturezaRef()
{
    return [](TGerador& g, qint64) { return Variant(natureza(g.n(kNaturezas))); };
}
TValor programatica()
{
    return [](TGerador& g, qint64) {
        // Function, subfunction, program, action and the nature's first
        // digits, as the suite keeps them (17 digits).
        return Variant(QStringLiteral("%1.%2.%3.%4%5.3390")
                           .arg(g.n(28) + 1, 2, 10, QLatin1Char('0'))
                           .arg(g.n(999) + 1, 3, 10, QLatin1Char('0'))
                           .arg(g.n(50) + 1, 4, 10, QLatin1Char('0'))
                           .arg(g.n(9) + 1)
                           .arg(g.n(999) + 1, 3, 10, QLatin1Char('0')));
    };
}
// The check digits of a CPF's or a CNPJ's digits: each the remainder of
// the digits weighted from `peso` down (from 9 down to 2 over again for the
// CNPJ), 0 when below 2.
QString comDigitos(QString numero, int peso, bool cnpj)
{
    for (int d = 0; d < 2; ++d, ++peso) {
        int soma = 0, p = peso;
        for (const QChar c : numero) {
            soma += c.digitValue() * p;
            p = cnpj && p == 2 ? 9 : p - 1;
        }
        const int resto = soma % 11;
        numero += QLatin1Char(char('0' + (resto < 2 ? 0 : 11 - resto)));
    }
    return numero;
}
QString cpfValido(qint64 n)
{
    const QString d = comDigitos(QStringLiteral("%1").arg(100000000 + n * 7919 % 899999999, 9, 10, QLatin1Char('0')), 10, false);
    return d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-') + d.mid(9);
}
QString cnpjValido(qint64 n)
{
    const QString d = comDigitos(QStringLiteral("%1").arg(10000000 + n * 7907 % 89999999, 8, 10, QLatin1Char('0'))
                                     + QStringLiteral("0001"),
                                 5, true);
    return d.mid(0, 2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') + d.mid(8, 4)
           + QLatin1Char('-') + d.mid(12);
}
// A supplier's document as its kind (tipoFornecedor) has it: a valid CNPJ
// for a legal person, a valid CPF for a natural one, any for a foreign one
// (the seed's draws are made all the same, so the rows after it stay put).
TValor documento()
{
    return [](TGerador& g, qint64 i) {
        QString sorteado;
        if (g.chance(700))
            sorteado = g.digitos(3) + QLatin1Char('.') + g.digitos(3) + QLatin1Char('.') + g.digitos(3) + QLatin1Char('-')
                       + g.digitos(2);
        else
            sorteado = g.digitos(2) + QLatin1Char('.') + g.digitos(3) + QLatin1Char('.') + g.digitos(3) + QLatin1Char('/')
                       + g.digitos(4) + QLatin1Char('-') + g.digitos(2);
        return Variant(i % 4 == 0 ? cnpjValido(i) : i % 100 == 99 ? sorteado : cpfValido(i));
    };
}
// A natural person among the suppliers (no row 4k + 1 is of another kind).
qint64 fornecedorPessoaFisica(qint64 k) { return 4 * k + 1; }
TValor nomePessoa()
{
    return [](TGerador& g, qint64) { return Variant(g.nome()); };
}
// The budget units "02.01" to "06.04", with the court's code "02001".
int orgaoDa(qint64 k) { return 2 + int(k % kUnidades) / 4; }
int unidadeDa(qint64 k) { return 1 + int(k % kUnidades) % 4; }
QString unidade(qint64 k)
{
    return QStringLiteral("%1.%2").arg(orgaoDa(k), 2, 10, QLatin1Char('0')).arg(unidadeDa(k), 2, 10, QLatin1Char('0'));
}
// The unit's court code, "02001".
TValor unidadeTCE()
{
    return [](TGerador&, qint64 i) {
        return Variant(QStringLiteral("%1%2").arg(orgaoDa(i), 2, 10, QLatin1Char('0')).arg(unidadeDa(i), 3, 10, QLatin1Char('0')));
    };
}
TValor unidadeDe(std::function<qint64(qint64)> k)
{
    return [k](TGerador&, qint64 i) { return Variant(unidade(k(i))); };
}
// A contract's code, "0001/26"; its details name it by code and by key.
QString codigoContrato(qint64 c, int ano)
{
    return QStringLiteral("%1/%2").arg(c + 1, 4, 10, QLatin1Char('0')).arg(ano % 100, 2, 10, QLatin1Char('0'));
}
TValor contratoDe(std::function<qint64(qint64)> c)
{
    return [c](TGerador& g, qint64 i) { return Variant(codigoContrato(c(i), g.ano())); };
}
TValor chaveDe(std::function<qint64(qint64)> c)
{
    return [c](TGerador&, qint64 i) { return Variant(1 + c(i)); };
}
TValor cpf()
{
    return [](TGerador& g, qint64) {
        return Variant(g.digitos(3) + QLatin1Char('.') + g.digitos(3) + QLatin1Char('.') + g.digitos(3) + QLatin1Char('-')
                       + g.digitos(2));
    };
}
TValor dataAno(int deslocamento = 0)
{
    return [deslocamento](TGerador& g, qint64) { return Variant(g.dataAno().addYears(deslocamento)); };
}
TValor termo()
{
    return [](TGerador& g, qint64 i) {
        return Variant(QStringLiteral("%1/%2").arg(1 + i % 9, 5, 10, QLatin1Char('0')).arg(g.ano() % 100, 2, 10, QLatin1Char('0')));
    };
}

// ---- the court chart's journal of the year (CONDIA_TCE), for the trial balance
// Each entry is two rows, its debit and its credit of one amount; an entry's
// rows, and every column of a row, are a function of the row alone.
constexpr qint64 kEmpenhosMes = 1500; // the other entity a tenth more, as the movement
constexpr qint64 kReceitasMes = 1000;
constexpr qint64 kEmpenhosMesTotal = kEmpenhosMes + kEmpenhosMes / 10;
constexpr qint64 kReceitasMesTotal = kReceitasMes + kReceitasMes / 10;
// A commitment: committed, liquidated (budget and supplier), paid (budget and
// bank) and the funds' availability used; a revenue posting: collected
// (budget and bank) and the funds' availability.
constexpr qint64 kLinhasEmpenho = 12;
constexpr qint64 kLinhasReceita = 6;
constexpr qint64 kLinhasMes = kEmpenhosMesTotal * kLinhasEmpenho + kReceitasMesTotal * kLinhasReceita;
// January's budget (each card's allocation, each revenue card's forecast)
// and the opening balances of the bank accounts.
constexpr qint64 kLinhasAbertura = 2 * (kFichasDespesa + kFichasReceita + kContasBanco);
constexpr qint64 kLinhasDiario = kLinhasAbertura + 12 * kLinhasMes;
constexpr int kContasVPD = 20;
constexpr int kContasVPA = 10;

// The court chart's accounts the journal posts to; the current-account type
// in brackets, as the chart keeps it.
struct TContaTCE {
    const char* balco;
    const char* especific;
    const char* superavit;
    const char* titulo;
};
const TContaTCE kContasTCE[] = {
    {"111111900", "(17)", "F", "BANCOS CONTA MOVIMENTO – DEMAIS CONTAS"},
    {"213110100", "(19)", "F", "FORNECEDORES E CONTAS A PAGAR NACIONAIS"},
    {"237110100", nullptr, "P", "SUPERÁVITS OU DÉFICITS DE EXERCÍCIOS ANTERIORES"},
    {"521110000", "(12)", nullptr, "PREVISÃO INICIAL DA RECEITA"},
    {"522110000", "(11)", nullptr, "DOTAÇÃO ORÇAMENTÁRIA INICIAL"},
    {"621100000", "(12)", nullptr, "RECEITA A REALIZAR"},
    {"621200000", "(12)", nullptr, "RECEITA REALIZADA"},
    {"622110000", "(11)", nullptr, "CRÉDITO DISPONÍVEL"},
    {"622130100", "(14)", nullptr, "CRÉDITO EMPENHADO A LIQUIDAR"},
    {"622130300", "(14)", nullptr, "CRÉDITO EMPENHADO LIQUIDADO A PAGAR"},
    {"622130400", "(14)", nullptr, "CRÉDITO EMPENHADO PAGO"},
    {"721110000", "(18)", nullptr, "CONTROLE DA DISPONIBILIDADE DE RECURSOS"},
    {"821110100", "(18)", nullptr, "DISPONIBILIDADE POR DESTINAÇÃO DE RECURSOS"},
    {"821130100", "(18)", nullptr, "DISPONIBILIDADE POR DESTINAÇÃO DE RECURSOS UTILIZADA"},
};
constexpr qint64 kContasTCETotal = qint64(std::size(kContasTCE)) + kContasVPD + kContasVPA;

// The expense (VPD) and income (VPA) accounts, by the nature of the expense
// and by the revenue card.
QString contaVPD(qint64 k) { return QString::number(331110100 + (k % kContasVPD) * 10000); }
QString contaVPA(qint64 k) { return QString::number(411110100 + (k % kContasVPA) * 10000); }

enum class TDetalhe { Nenhum, Dotacao, Empenho, Credor, Banco, Receita, Fonte };

struct TLancamentoTCE {
    Variant ug, balco, data, ie, debito, credito;
    Variant isf, cdcatec, codlo, funcao, subfuncao, programa, projativ, acao;
    Variant foninduso, fongrupo, foncodigo, fonro, vingrupo;
    Variant ndoc, anoDoc, conta, fornIdent, fornTipo, codre;
};

const char* const kGruposFonte[] = {"500", "501", "600", "659"};
// The same sources in the court's three characters of 2022 and before: the
// code's second character and the link group's last two (100, 101, 102, 118).
const char* const kVinculosFonte[] = {"100", "101", "102", "118"};

// The link group whose last two characters end the three-character source.
TValor vinculoDaFonte(std::function<qint64(qint64)> ficha)
{
    return emVezDoPadraoAte2022(37, 3, [ficha](qint64 i) {
        return Variant(kVinculosFonte[ficha(i) % qint64(std::size(kVinculosFonte))]);
    });
}

Decimal valorDe(quint64 semente, qint64 minimoReais, qint64 faixaReais)
{
    const quint64 h = mistura(semente);
    return Decimal((minimoReais * 100 + qint64(h % quint64(faixaReais * 100))) * 100, 4);
}

QDate diaDoMes(int ano, int mes, quint64 semente)
{
    const QDate primeiro(ano, mes, 1);
    return primeiro.addDays(qint64(mistura(semente) % quint64(primeiro.daysInMonth())));
}

// The journal's row `i` of the year `ano`.
TLancamentoTCE LancamentoTCE(int ano, qint64 i)
{
    using MunicipioSintetico::kEntidade;
    using MunicipioSintetico::kOutraEntidade;
    TLancamentoTCE l;
    const bool credito = i % 2 == 1;
    const char* debitar = nullptr;
    const char* creditar = nullptr;
    TDetalhe detDebito = TDetalhe::Nenhum, detCredito = TDetalhe::Nenhum;
    QString vpdVpa;
    bool outra = false;
    qint64 ficha = 0, fichaRec = 0, banco = 0, credor = 0, empenho = 0;
    Decimal valor;
    QDate data;
    QString ie = QStringLiteral("10");

    if (i < kLinhasAbertura) {
        const qint64 j = i / 2;
        data = QDate(ano, 1, 2);
        if (j < kFichasDespesa) {
            ficha = j + 1;
            outra = ficha > kFichasDespesa - kFichasDespesa / 10;
            debitar = "522110000", creditar = "622110000";
            detDebito = detCredito = TDetalhe::Dotacao;
            valor = valorDe(quint64(ficha) << 8, 2000000, 1000000);
        } else if (j < kFichasDespesa + kFichasReceita) {
            fichaRec = j - kFichasDespesa + 1;
            outra = fichaRec > kFichasReceita - kFichasReceita / 10;
            debitar = "521110000", creditar = "621100000";
            detDebito = detCredito = TDetalhe::Receita;
            valor = valorDe((quint64(fichaRec) << 8) | 1, 1000000, 1000000);
        } else {
            banco = j - kFichasDespesa - kFichasReceita + 1;
            outra = banco > kContasBanco - kContasBanco / 10;
            debitar = "111111900", creditar = "237110100";
            detDebito = TDetalhe::Banco;
            ie = QStringLiteral("1");
            valor = valorDe((quint64(banco) << 8) | 2, 500000, 2000000);
        }
    } else {
        const qint64 k = i - kLinhasAbertura;
        const int mes = int(k / kLinhasMes) + 1;
        const qint64 r = k % kLinhasMes;
        if (r < kEmpenhosMesTotal * kLinhasEmpenho) {
            const qint64 c = r / kLinhasEmpenho;
            const int lancamento = int(r % kLinhasEmpenho) / 2;
            outra = c >= kEmpenhosMes;
            empenho = (mes - 1) * kEmpenhosMesTotal + c + 1;
            const qint64 proprias = kFichasDespesa - kFichasDespesa / 10;
            ficha = outra ? proprias + 1 + (empenho * 7919) % (kFichasDespesa - proprias) : 1 + (empenho * 7919) % proprias;
            credor = 1 + (empenho * 104729) % kFornecedores;
            valor = valorDe((quint64(empenho) << 8) | 3, 100, 100000);
            data = diaDoMes(ano, mes, (quint64(empenho) << 8) | 4);
            // One in five is liquidated and paid in the next month.
            if (lancamento > 0 && mes < 12 && mistura((quint64(empenho) << 8) | 5) % 5 == 0)
                data = diaDoMes(ano, mes + 1, (quint64(empenho) << 8) | 6);
            const qint64 proprioBanco = kContasBanco - kContasBanco / 10;
            banco = outra ? proprioBanco + 1 + empenho % (kContasBanco - proprioBanco) : 1 + (empenho * 31) % proprioBanco;
            switch (lancamento) {
            case 0:
                debitar = "622110000", creditar = "622130100";
                detDebito = TDetalhe::Dotacao, detCredito = TDetalhe::Empenho;
                break;
            case 1:
                debitar = "622130100", creditar = "622130300";
                detDebito = detCredito = TDetalhe::Empenho;
                break;
            case 2:
                vpdVpa = contaVPD(ficha % kNaturezas);
                creditar = "213110100";
                detCredito = TDetalhe::Credor;
                break;
            case 3:
                debitar = "622130300", creditar = "622130400";
                detDebito = detCredito = TDetalhe::Empenho;
                break;
            case 4:
                debitar = "213110100", creditar = "111111900";
                detDebito = TDetalhe::Credor, detCredito = TDetalhe::Banco;
                break;
            default:
                debitar = "821110100", creditar = "821130100";
                detDebito = detCredito = TDetalhe::Fonte;
                break;
            }
        } else {
            const qint64 p = (r - kEmpenhosMesTotal * kLinhasEmpenho) / kLinhasReceita;
            const int lancamento = int((r - kEmpenhosMesTotal * kLinhasEmpenho) % kLinhasReceita) / 2;
            outra = p >= kReceitasMes;
            const qint64 posto = (mes - 1) * kReceitasMesTotal + p + 1;
            const qint64 proprias = kFichasReceita - kFichasReceita / 10;
            fichaRec = outra ? proprias + 1 + (posto * 104729) % (kFichasReceita - proprias) : 1 + (posto * 104729) % proprias;
            valor = valorDe((quint64(posto) << 8) | 7, 100, 100000);
            data = diaDoMes(ano, mes, (quint64(posto) << 8) | 8);
            const qint64 proprioBanco = kContasBanco - kContasBanco / 10;
            banco = outra ? proprioBanco + 1 + posto % (kContasBanco - proprioBanco) : 1 + (posto * 31) % proprioBanco;
            switch (lancamento) {
            case 0:
                debitar = "621100000", creditar = "621200000";
                detDebito = detCredito = TDetalhe::Receita;
                break;
            case 1:
                debitar = "111111900";
                vpdVpa = contaVPA(fichaRec);
                detDebito = TDetalhe::Banco;
                break;
            default:
                debitar = "721110000", creditar = "821110100";
                detDebito = detCredito = TDetalhe::Fonte;
                break;
            }
        }
    }

    const char* balco = credito ? creditar : debitar;
    const TDetalhe detalhe = credito ? detCredito : detDebito;
    l.ug = Variant(qint64(outra ? kOutraEntidade : kEntidade));
    l.balco = balco ? Variant(QString::fromLatin1(balco)) : Variant(vpdVpa);
    l.data = Variant(data);
    l.ie = Variant(ie);
    l.debito = Variant(credito ? Decimal(0, 4) : valor);
    l.credito = Variant(credito ? valor : Decimal(0, 4));
    // The card's source; a revenue's, its revenue card's; a bank's, what it pays or receives.
    const qint64 deFonte = fichaRec ? fichaRec : ficha;
    const auto fonte = [&] {
        l.foninduso = Variant("1");
        l.fongrupo = Variant(kGruposFonte[deFonte % qint64(std::size(kGruposFonte))]);
        l.foncodigo = Variant(ano <= 2022 ? "01" : "000");
        l.fonro = Variant(qint64(0));
        if (ano <= 2022)
            l.vingrupo = Variant(kVinculosFonte[deFonte % qint64(std::size(kVinculosFonte))]);
    };
    switch (detalhe) {
    case TDetalhe::Nenhum: break;
    case TDetalhe::Empenho:
        l.ndoc = Variant(empenho);
        l.anoDoc = Variant(qint64(ano));
        [[fallthrough]];
    case TDetalhe::Dotacao:
        l.cdcatec = Variant(natureza(ficha % kNaturezas));
        l.codlo = Variant(unidade(ficha - 1));
        l.funcao = Variant(QStringLiteral("%1").arg(1 + ficha % 28, 2, 10, QLatin1Char('0')));
        l.subfuncao = Variant(QStringLiteral("%1").arg(100 + ficha % 800, 3, 10, QLatin1Char('0')));
        l.programa = Variant(QStringLiteral("%1").arg(1 + ficha % 50, 4, 10, QLatin1Char('0')));
        l.projativ = Variant(QStringLiteral("%1").arg(2001 + ficha % 300, 4, 10, QLatin1Char('0')));
        l.acao = l.projativ;
        fonte();
        break;
    case TDetalhe::Credor:
        l.fornIdent = Variant(QStringLiteral("%1").arg(10000000000000LL + credor * 7919, 14, 10, QLatin1Char('0')));
        l.fornTipo = Variant("02");
        break;
    case TDetalhe::Banco:
        l.isf = Variant("F");
        l.conta = Variant(QString::number(banco));
        fonte();
        break;
    case TDetalhe::Receita:
        l.codre = Variant(QStringLiteral("%1.%2.%3.1.00")
                              .arg(1100 + fichaRec % 800, 4, 10, QLatin1Char('0'))
                              .arg(fichaRec % 100, 2, 10, QLatin1Char('0'))
                              .arg(1 + fichaRec % 9));
        fonte();
        break;
    case TDetalhe::Fonte: fonte(); break;
    }
    return l;
}

// A column of the journal's row; the row is made once for its columns.
TValor diario(Variant TLancamentoTCE::*campo)
{
    return [campo](TGerador& g, qint64 i) {
        static qint64 ultima = -1;
        static int ano = 0;
        static TLancamentoTCE l;
        if (i != ultima || g.ano() != ano) {
            l = LancamentoTCE(g.ano(), i);
            ultima = i;
            ano = g.ano();
        }
        return l.*campo;
    };
}

// The court chart's accounts: those of the list, then the expense and income ones.
TValor contaTCE(int coluna)
{
    return [coluna](TGerador&, qint64 i) {
        const qint64 fixas = qint64(std::size(kContasTCE));
        if (i >= fixas) {
            const qint64 k = i - fixas;
            const bool vpd = k < kContasVPD;
            switch (coluna) {
            case 0: return Variant(vpd ? contaVPD(k) : contaVPA(k - kContasVPD));
            case 3: return Variant(vpd ? QStringLiteral("VARIAÇÃO PATRIMONIAL DIMINUTIVA %1").arg(k + 1)
                                       : QStringLiteral("VARIAÇÃO PATRIMONIAL AUMENTATIVA %1").arg(k - kContasVPD + 1));
            default: return Variant();
            }
        }
        const TContaTCE& c = kContasTCE[i];
        const char* v = coluna == 0 ? c.balco : coluna == 1 ? c.especific : coluna == 2 ? c.superavit : c.titulo;
        return v ? Variant(QString::fromUtf8(v)) : Variant();
    };
}

// The chart's monthly balances of each entity, from the journal: the opening
// (month 00, the opening entries), then each month's movement, its opening
// the previous month's final; every account in every month. One pass of the
// journal per month: the engine joins derived tables by nested loops.
const char* const kSaldosMensais =
    "INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
    "SELECT UG, BALCO, '00', SUM(CASE WHEN IE IN ('0', '1') THEN DEBIT - CREDI ELSE 0 END), 0, 0, "
    "SUM(CASE WHEN IE IN ('0', '1') THEN DEBIT - CREDI ELSE 0 END) FROM CONDIA_TCE GROUP BY UG, BALCO "
    "UNION ALL "
    "SELECT D.UG, D.BALCO, LPAD(M.MES, 2, '0'), "
    "SUM(CASE WHEN D.IE IN ('0', '1') OR EXTRACT(MONTH FROM D.DATAE) < M.MES THEN D.DEBIT - D.CREDI ELSE 0 END), "
    "SUM(CASE WHEN D.IE NOT IN ('0', '1') AND EXTRACT(MONTH FROM D.DATAE) = M.MES THEN D.DEBIT ELSE 0 END), "
    "SUM(CASE WHEN D.IE NOT IN ('0', '1') AND EXTRACT(MONTH FROM D.DATAE) = M.MES THEN D.CREDI ELSE 0 END), "
    "SUM(CASE WHEN D.IE IN ('0', '1') OR EXTRACT(MONTH FROM D.DATAE) <= M.MES THEN D.DEBIT - D.CREDI ELSE 0 END) "
    "FROM (SELECT 1 AS MES FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE UNION ALL "
    "SELECT 3 FROM RDB$DATABASE UNION ALL SELECT 4 FROM RDB$DATABASE UNION ALL SELECT 5 FROM RDB$DATABASE UNION ALL "
    "SELECT 6 FROM RDB$DATABASE UNION ALL SELECT 7 FROM RDB$DATABASE UNION ALL SELECT 8 FROM RDB$DATABASE UNION ALL "
    "SELECT 9 FROM RDB$DATABASE UNION ALL SELECT 10 FROM RDB$DATABASE UNION ALL SELECT 11 FROM RDB$DATABASE UNION ALL "
    "SELECT 12 FROM RDB$DATABASE) M CROSS JOIN CONDIA_TCE D "
    "GROUP BY D.UG, D.BALCO, M.MES";

// The statements' stored sheets: the demo's, read by the statements package as
// they are (2025 the 2026 ones a year back, 2024 the demo's of its own year).
constexpr const char* kPlanilhasDemonstracoes = "demo/193_demonstracoes.sql";
constexpr const char* kPlanilhasDemonstracoes2024 = "demo/2024/gerador_dcasp.sql";
// The documents of the month's LRF data and its considerations, the demo's of May.
constexpr const char* kDocumentosLRF = "demo/140_dados_lrf.sql";
constexpr const char* kConsideracoes = "demo/142_dipr_consid.sql";
// The scripts the list runs below the schema folder: they count in the cache's name.
constexpr const char* kScripts[] = {kPlanilhasDemonstracoes, kPlanilhasDemonstracoes2024, kDocumentosLRF, kConsideracoes};

// The exercises whose statements' sheets are the demo's of that exercise as
// scripts/demo makes it (2024 keeps its own folder's, 2025 and 2026 the
// demo's of 2026): their layouts name other columns than the newer ones.
constexpr int kPrimeiroExercicioPlanilhas = 2018;
constexpr int kUltimoExercicioPlanilhas = 2023;

// The statements' scripts of the demo's exercise `ano` (their names hold
// "dcasp"), by name, as scripts/demo makes them: a folder with an
// um_ano_antes.sed takes the next exercise's a year earlier through it,
// names too, then its own.
std::map<QString, QString> ScriptsDemonstracoes(const QDir& demo, int ano)
{
    std::map<QString, QString> textos;
    const QDir doAno(demo.filePath(QString::number(ano)));
    const QString regras = doAno.filePath(QStringLiteral("um_ano_antes.sed"));
    if (QFile::exists(regras))
        for (const auto& [nome, texto] : ScriptsDemonstracoes(demo, ano + 1)) {
            QProcess sed;
            sed.start(QStringLiteral("sed"), {QStringLiteral("-f"), regras});
            sed.write(texto.toUtf8());
            sed.closeWriteChannel();
            if (!sed.waitForFinished(-1) || sed.exitStatus() != QProcess::NormalExit || sed.exitCode() != 0)
                throw Exception(QStringLiteral("sed -f %1 em %2: %3")
                                    .arg(regras, nome, QString::fromLocal8Bit(sed.readAllStandardError())));
            textos[QString(nome).replace(QString::number(ano + 1), QString::number(ano))] =
                QString::fromUtf8(sed.readAllStandardOutput());
        }
    for (const QString& nome : doAno.entryList({QStringLiteral("*dcasp*.sql")}, QDir::Files, QDir::Name)) {
        QFile arquivo(doAno.filePath(nome));
        if (!arquivo.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Não foi possível ler %1").arg(arquivo.fileName()));
        textos[nome] = QString::fromUtf8(arquivo.readAll());
    }
    return textos;
}

// Those scripts of the exercise `ano` one after the other; empty outside
// the exercises that take them.
QString PlanilhasDoExercicio(const QString& pastaSchema, int ano)
{
    QString texto;
    if (ano >= kPrimeiroExercicioPlanilhas && ano <= kUltimoExercicioPlanilhas)
        for (const auto& [nome, script] : ScriptsDemonstracoes(QDir(QDir(pastaSchema).filePath(QStringLiteral("demo"))), ano))
            texto += script + QLatin1Char('\n');
    return texto;
}

// ---- planning, procurement, works and the basic registration: what the
// packages other than the monthly one read. Every link is a function of the
// row, so that a process's items, proposals and winners agree.
TValor de(std::function<Variant(qint64)> f)
{
    return [f](TGerador&, qint64 i) { return f(i); };
}
QString zeros(qint64 n, int largura) { return QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0')); }

// One supplier in four is a person: the phases' responsible persons and the
// commissions' members are; one in a hundred is foreign.
TValor tipoFornecedor()
{
    return [](TGerador&, qint64 i) { return Variant(QString::fromLatin1(i % 4 == 0 ? "01" : i % 100 == 99 ? "03" : "02")); };
}
qint64 pessoa(qint64 m) { return 1 + 4 * (m % 40); }

// A fiscal risk's description; the exercise 2018's risks file sends a risk
// only when its description holds the court's kind as written, so there
// each begins with one of them in turn (the text drawn all the same).
TValor riscoFiscal()
{
    static const char* const kTipos[] = {"Demandas Judiciais", "Dívidas em Processo de Reconhecimento",
                                         "Avais e Garantias Concedidas", "Assunção de Passivos",
                                         "Assistências Diversas", "Outros Passivos Contingentes",
                                         "Frustração de Arrecadação", "Restituição de Tributos a Maior",
                                         "Discrepância de Projeções", "Outros Riscos Fiscais"};
    return [](TGerador& g, qint64 i) {
        const QString texto = g.texto(100);
        if (g.ano() > 2018)
            return Variant(texto);
        return Variant((QString::fromUtf8(kTipos[i % qint64(std::size(kTipos))]) + QStringLiteral(": ") + texto).left(100));
    };
}

// The plan: functions, sub-functions, programs and actions; the last
// programs and actions are the ones the month's laws include.
constexpr qint64 kFuncoes = 28;
constexpr qint64 kSubfuncoes = 110;
constexpr qint64 kProgramasPlano = 60;
constexpr qint64 kProgramasIncluidos = 6;
constexpr qint64 kProgramas = kProgramasPlano + kProgramasIncluidos;
constexpr qint64 kAcoes = 400;
constexpr qint64 kAcoesIncluidas = 20;
constexpr qint64 kAcoesPlano = kAcoes - kAcoesIncluidas;
constexpr qint64 kUnidadesPorAcao = 3;
constexpr qint64 kLeisInclusao = 6; // budget laws of the month that include actions
constexpr qint64 kLeisPlano = 4 + kLeisInclusao; // the plan, the guidelines, two alterations, the inclusions
constexpr qint64 kDotacoes = kFichasDespesa;
constexpr qint64 kCentrosCusto = 40;

qint64 acaoDaFicha(qint64 i) { return i % kAcoesPlano; }
QString funcaoDa(qint64 i) { return zeros(1 + acaoDaFicha(i) % kFuncoes, 2); }
QString subfuncaoDa(qint64 i) { return zeros(101 + acaoDaFicha(i) % kSubfuncoes, 3); }
qint64 programaDaAcao(qint64 a)
{
    return a < kAcoesPlano ? a % kProgramasPlano : kProgramasPlano + (a - kAcoesPlano) % kProgramasIncluidos;
}
QString codigoAcao(qint64 a) { return zeros(a < kAcoesPlano ? 2001 + a : 1001 + a - kAcoesPlano, 4); }
// An action's resources in the plan's year `ano` (1 to 4), up to 1.000.000,00,
// and its goal, up to 1.000 units.
TValor recursoDaAcao(int ano)
{
    return [ano](TGerador&, qint64 a) {
        return Variant(Decimal(qint64(1 + mistura(quint64(a) * 8 + quint64(ano)) % 100000000) * 100, 4));
    };
}
TValor metaDaAcao(int ano)
{
    return [ano](TGerador&, qint64 a) { return Variant(Decimal(qint64(1 + mistura(quint64(a) * 8 + 4 + quint64(ano)) % 1000), 0)); };
}

// The year-end inscription's document (GAVRO_IDERP.XML) from the year's
// commitments still to pay on 31 December, FONTE the source's SQL.
#define INSCRICAO_RESTOS(FONTE) \
    "INSERT INTO XMLFORFILES (PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DB) " \
    "SELECT 900002, 'GAVRO_IDERP.XML', '<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>" \
    "<FIELD attrname=\"DISPCAIXA\" fieldtype=\"string\" SUBTYPE=\"FixedChar\" WIDTH=\"1\"/><FIELD attrname=\"TIPORESTO\" fieldtype=\"string\" WIDTH=\"15\"/>" \
    "<FIELD attrname=\"EMPRESA\" fieldtype=\"i4\"/><FIELD attrname=\"UNIDADE\" fieldtype=\"string\" WIDTH=\"8\"/>" \
    "<FIELD attrname=\"NEMPG\" fieldtype=\"i4\"/><FIELD attrname=\"FICHA\" fieldtype=\"i4\"/><FIELD attrname=\"DATAE\" fieldtype=\"string\" WIDTH=\"10\"/>" \
    "<FIELD attrname=\"FONTERECURSO\" fieldtype=\"string\" WIDTH=\"7\"/><FIELD attrname=\"CODCO\" fieldtype=\"string\" WIDTH=\"4\"/>" \
    "<FIELD attrname=\"APAGAR\" fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"18\"/></FIELDS><PARAMS/></METADATA><ROWDATA>' " \
    "|| COALESCE(LIST(R.LINHA, ''), '') || '</ROWDATA></DATAPACKET>', 1 FROM (" \
    "SELECT '<ROW DISPCAIXA=\"S\" TIPORESTO=\"' || CASE WHEN a.PROCESSADO > 0 THEN 'S' ELSE 'N' END " \
    "|| '\" EMPRESA=\"' || dd.EMPRESA || '\" UNIDADE=\"' || dd.ORGAO || '0' || dd.UNIDADE || '\" NEMPG=\"' || a.NEMPG " \
    "|| '\" FICHA=\"' || a.FICHA || '\" DATAE=\"' || CAST(d.DATAE AS VARCHAR(10)) || '\" FONTERECURSO=\"' || " FONTE " " \
    "|| '\" CODCO=\"' || COALESCE(dd.FONRO, '0000') || '\" APAGAR=\"' || CAST(a.APAGAR AS NUMERIC(18, 2)) || '\"/>' AS LINHA " \
    "FROM CADCLI c CROSS JOIN CALCULA_APAGAR(CAST(TRIM(c.MEXER) || '-12-31' AS DATE)) a " \
    "JOIN DESPES d ON d.PKEMP = a.PKEMP JOIN DESDIS dd ON dd.FICHA = d.FICHA AND dd.DB = d.DB " \
    "WHERE a.APAGAR > 0 AND d.ANO_RESTO IS NULL ORDER BY dd.EMPRESA, a.PKEMP) R"
constexpr const char* kInscricaoRestos3 = INSCRICAO_RESTOS("dd.FONGRUPO");
constexpr const char* kInscricaoRestos7 = INSCRICAO_RESTOS("dd.FONINDUSO || dd.FONGRUPO || dd.FONCODIGO");
#undef INSCRICAO_RESTOS
// The year-end inscription of the unpaid commitments the accounting module
// keeps as a document (IDERP reads it in December): one row per commitment of
// the year with an amount to pay at the year's end, its source as the layout
// writes it (three characters up to 2022); made after the months before the
// run's when the city holds the whole year.
TTabela InscricaoRestos(const MunicipioSintetico::TOpcoes& o)
{
    return {"XMLFORFILES", 0, {}, false, o.ano <= 2022 ? kInscricaoRestos3 : kInscricaoRestos7};
}

// The demo's LRF documents (of May 2026) as the city's month `mes` of `ano`
// has them: its complementary data and its publication of the report of the
// last closed two-month period (the sixth of the year before in January and
// February).
// The text of the script `nome` below the schema folder.
QString LerScript(const QString& pastaSchema, const char* nome)
{
    QFile arquivo(QDir(pastaSchema).filePath(QString::fromLatin1(nome)));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler %1").arg(arquivo.fileName()));
    return QString::fromUtf8(arquivo.readAll());
}

QString DocumentosLRFDoMes(const QString& pastaSchema, int ano, int mes)
{
    QString texto = LerScript(pastaSchema, kDocumentosLRF);
    const QString mm = zeros(mes, 2);
    const int periodo = mes <= 2 ? 6 : (mes - 1) / 2;
    const int exercicio = mes <= 2 ? ano - 1 : ano;
    const QDate publicacao(ano, mes, std::min(29, QDate(ano, mes, 1).daysInMonth()));
    texto.replace(QStringLiteral("mesReferencia=\"05\""), QStringLiteral("mesReferencia=\"%1\"").arg(mm));
    texto.replace(QStringLiteral("mesGeracao=\"05\""), QStringLiteral("mesGeracao=\"%1\"").arg(mm));
    texto.replace(QStringLiteral("DataPub=\"20260529T"), QStringLiteral("DataPub=\"%1T").arg(publicacao.toString(QStringLiteral("yyyyMMdd"))));
    texto.replace(QStringLiteral("PeriodoReferencia=\"2\""), QStringLiteral("PeriodoReferencia=\"%1\"").arg(periodo));
    texto.replace(QStringLiteral("exercReferencia=\"2026\""), QStringLiteral("exercReferencia=\"%1\"").arg(exercicio));
    texto.replace(QStringLiteral("rreo-2-2026"), QStringLiteral("rreo-%1-%2").arg(periodo).arg(exercicio));
    return texto;
}

// The considerations of the demo's May, made the run's month's (December's
// package reads its own).
QString ConsideracoesDoMes(const QString& pastaSchema, int mes)
{
    QString texto = LerScript(pastaSchema, kConsideracoes);
    const QString mm = zeros(mes, 2);
    texto.replace(QStringLiteral("MES_REMESSA=\"05\""), QStringLiteral("MES_REMESSA=\"%1\"").arg(mm));
    texto.replace(QStringLiteral("MES_CONSID=\"05\""), QStringLiteral("MES_CONSID=\"%1\"").arg(mm));
    return texto;
}

// ---- consolidated debt: debt d of the run's entity while below the
// register's nine tenths, the last three of each entity's registered in the
// run's month.
constexpr qint64 kDividas = 44;
bool dividaDoMes(qint64 d)
{
    const qint64 proprias = kDividas - kDividas / 10;
    return d < proprias ? d >= proprias - 3 : d >= kDividas - 1;
}
QDate dataDivida(const MunicipioSintetico::TOpcoes& o, qint64 d)
{
    return dividaDoMes(d) ? QDate(o.ano, o.mes, 5 + int(d % 20)) : QDate(o.ano - 1 - int(d % 6), 1 + int(d % 12), 15);
}
// A contract of the debt's entity, and its creditor a company.
qint64 contratoDaDivida(qint64 d) { return d < kDividas - kDividas / 10 ? 7 * d : kContratos - 1 - d % 10; }
qint64 credorDaDivida(qint64 d) { return 2 + 4 * (d % 50); }

// ---- procurement: per entity tenders, dispensations, adhesions to another
// body's price registration and events (deserted or failed tenders); the
// chamber a tenth as many. Process p is CADLIC p + 1, its session, its
// quote and its control rows p + 1 too.
enum class TTipoProcesso { Licitacao, Dispensa, Adesao, Evento };
// The year's processes are what the procurement files read (their
// selection is by the submission's control rows), so these are a large
// city's; a few writers' costs grow with the cube of them.
constexpr qint64 kLicitacoes = 120;
constexpr qint64 kDispensas = 60;
constexpr qint64 kAdesoes = 10;
constexpr qint64 kEventos = 10;
constexpr qint64 kProcessosEntidade = kLicitacoes + kDispensas + kAdesoes + kEventos;
constexpr qint64 kProcessos = kProcessosEntidade + kProcessosEntidade / 10;
constexpr qint64 kItensProcesso = 8;
constexpr qint64 kLotesProcesso = 2;
constexpr qint64 kLicitantes = 3;
constexpr qint64 kFasesResponsaveis = 8;
constexpr qint64 kPublicacoes = 2;
constexpr qint64 kComissoes = 5;
constexpr qint64 kMembros = 30;
constexpr qint64 kMembrosProcesso = 3;
constexpr qint64 kProdutos = 4000;
constexpr qint64 kItensCadastro = 3000; // the basic registration's submission
constexpr qint64 kUnidadesMedida = 30;
// The suite's code of a unit of measure, which a product names it by.
QString siglaUnidade(qint64 u) { return QLatin1Char('U') + zeros(1 + u, 3); }
constexpr qint64 kCertidoes = 3;
constexpr qint64 kFornecedoresCertidao = 2000;
constexpr qint64 kModalidades = 4;

struct TProcesso {
    int entidade;
    TTipoProcesso tipo;
    qint64 local; // its index among the entity's processes of its kind
};
TProcesso processo(qint64 p)
{
    const bool outra = p >= kProcessosEntidade;
    qint64 r = outra ? p - kProcessosEntidade : p;
    const qint64 d = outra ? 10 : 1;
    const qint64 tamanhos[] = {kLicitacoes / d, kDispensas / d, kAdesoes / d, kEventos / d};
    int t = 0;
    while (t < 3 && r >= tamanhos[t])
        r -= tamanhos[t++];
    return {outra ? MunicipioSintetico::kOutraEntidade : MunicipioSintetico::kEntidade, TTipoProcesso(t), r};
}
bool licitacao(qint64 p) { return processo(p).tipo == TTipoProcesso::Licitacao; }
// Tenders of works: every third; they go by batch, a works per batch.
constexpr qint64 kCadaObra = 3;
bool deObra(qint64 p) { return licitacao(p) && processo(p).local % kCadaObra == 0; }
bool porLote(qint64 p) { return deObra(p) || (licitacao(p) && processo(p).local % 4 == 2); }
bool registroDePreco(qint64 p)
{
    return (licitacao(p) && !deObra(p) && processo(p).local % 4 == 1) || processo(p).tipo == TTipoProcesso::Adesao;
}
bool habilitacaoAntes(qint64 p) { return licitacao(p) && processo(p).local % 5 == 3; }
// How far a tender went this month: published, judged, homologated.
int fases(qint64 p)
{
    if (!licitacao(p))
        return 1;
    return 3 - int(processo(p).local % 3);
}
// Dispensations and adhesions are concluded in the month, events never.
bool homologado(qint64 p) { return licitacao(p) ? fases(p) == 3 : processo(p).tipo != TTipoProcesso::Evento; }
bool julgado(qint64 p) { return licitacao(p) ? fases(p) >= 2 : processo(p).tipo != TTipoProcesso::Evento; }
// The modality (MODLIC 1 to 4) and its row of the entity's year (MODLICANO).
qint64 modalidade(qint64 p)
{
    switch (processo(p).tipo) {
    case TTipoProcesso::Dispensa: return processo(p).local % 4 == 3 ? 4 : 3;
    case TTipoProcesso::Adesao: return 1;
    default: return deObra(p) ? 2 : 1;
    }
}
qint64 modalidadeAno(qint64 p) { return (processo(p).entidade - 1) * kModalidades + modalidade(p); }
QString codigoProcesso(qint64 p, int ano) { return zeros(p + 1, 6) + QLatin1Char('/') + zeros(ano % 100, 2); }
QDate dataEdital(const TGerador& g, qint64 p) { return QDate(g.ano(), g.mes(), 2 + int(p % 9)); }
QDateTime sessao(const TGerador& g, qint64 p) { return QDateTime(dataEdital(g, p).addDays(12), QTime(9, 0)); }
QDate homologacao(const TGerador& g, qint64 p)
{
    return dataEdital(g, p).addDays(licitacao(p) ? 15 : 3);
}
// The bidders are companies; the winner of item k is bidder (p + k) mod 3.
qint64 licitante(qint64 p, qint64 b) { return 4 * ((p * kLicitantes + b) % 500) + 2 + (p + b) % 2; }
// The companies that bid, one by one.
constexpr qint64 kLicitantesDistintos = 2 * 500;
qint64 empresaLicitante(qint64 c) { return 4 * (c / 2) + 2 + c % 2; }
qint64 vencedor(qint64 p, qint64 k) { return (p + k) % kLicitantes; }
qint64 produtoDoItem(qint64 p, qint64 k) { return (p * 37 + k * 11) % kProdutos; }
QString codigoProduto(qint64 e) { return QStringLiteral("%1.%2.%3").arg(zeros(1 + e / 400, 3), zeros(1 + (e / 20) % 20, 3), zeros(1 + e % 20, 3)); }
qint64 loteDoItem(qint64 k) { return k * kLotesProcesso / kItensProcesso; }
Decimal quantidade(qint64 p, qint64 k) { return Decimal(10 + qint64(mistura(quint64(p * kItensProcesso + k) ^ 0x51ull) % 500), 0); }
qint64 centavosReferencia(qint64 p, qint64 k) { return 500 + qint64(mistura(quint64(p * kItensProcesso + k) ^ 0x52ull) % 100000); }
// Bidder b's unit price: the reference less 10%, the others 3% above each other.
qint64 centavosProposta(qint64 p, qint64 k, qint64 b)
{
    const qint64 posicao = (b - vencedor(p, k) + kLicitantes) % kLicitantes;
    return centavosReferencia(p, k) * (90 + 3 * posicao) / 100;
}
Decimal centavos(qint64 c) { return Decimal(c * 100, 4); }

// ---- works: one per works contract (every sixth contract), seven or eight
// per works tender, in its two batches.
constexpr qint64 kObras = (kContratos + 5) / 6;
constexpr qint64 kObrasEntidade = (kContratos - kContratos / 10 + 5) / 6;
constexpr qint64 kFiscais = 60;
constexpr qint64 kMedicoes = 2;
qint64 processoDaObra(qint64 w)
{
    constexpr qint64 proprias = kLicitacoes / kCadaObra, outras = kLicitacoes / 10 / kCadaObra;
    return w < kObrasEntidade ? kCadaObra * (w % proprias)
                              : kProcessosEntidade + kCadaObra * ((w - kObrasEntidade) % outras);
}

// Every contract comes of a process of its entity: a works contract of its
// works' tender, the others of the entity's concluded processes of goods
// and services, in turn.
qint64 processoDoContrato(qint64 c)
{
    if (c % 6 == 0)
        return processoDaObra(c / 6);
    static const std::array<std::vector<qint64>, 2> concluidos = [] {
        std::array<std::vector<qint64>, 2> l;
        for (qint64 p = 0; p < kProcessos; ++p)
            if (homologado(p) && !deObra(p))
                l[processo(p).entidade == MunicipioSintetico::kEntidade ? 0 : 1].push_back(p);
        return l;
    }();
    const std::vector<qint64>& l = concluidos[c >= kContratos - kContratos / 10 ? 1 : 0];
    return l[size_t(c / 6 + c) % l.size()];
}

// The rows of the planning, inclusion, procurement, works and basic
// registration packages, after the monthly ones.
std::vector<TTabela> TabelasDosOutrosPacotes(const MunicipioSintetico::TOpcoes& o)
{
    using MunicipioSintetico::kEntidade;
    using MunicipioSintetico::kOutraEntidade;
    const int a = o.ano, m = o.mes;
    const QDate inicioMes(a, m, 1);
    const auto entidadeDoProcesso = [](qint64 p) { return Variant(qint64(processo(p).entidade)); };
    const auto lei = [](qint64 j) { return j < 2 ? j : j < 4 ? 2 : 3; }; // plan, guidelines, alterations, inclusions
    return {
        // ---- planning: the plan's and guidelines' laws, two alterations
        // and the month's budget laws that include actions.
        {"AUTORCAM", kLeisPlano,
         {{"PK_AUTORCAM", seq(kLeis + 1)}, {"DB", fixo(-1)},
          {"TIPOLEI", de([lei](qint64 j) { return Variant(QString::fromLatin1(std::array{"PPA", "LDO", "ALT", "LAO"}[lei(j)])); })},
          {"LEI", de([a](qint64 j) { return Variant(QStringLiteral("%1/%2").arg(1480 + j).arg(j < 2 ? a - 1 : a)); })},
          {"DTLEI", de([a, m, lei](qint64 j) {
               return Variant(lei(j) == 0 ? QDate(a - 1, 10, 15) : lei(j) == 1 ? QDate(a - 1, 7, 10)
                              : lei(j) == 2 ? QDate(a, 1 + int(j) % std::max(1, m), 20) : QDate(a, m, 2 + int(j)));
           })},
          {"DTPUB", de([a, m, lei](qint64 j) {
               return Variant(lei(j) == 0 ? QDate(a - 1, 10, 16) : lei(j) == 1 ? QDate(a - 1, 7, 11) : QDate(a, m, 3 + int(j)));
           })},
          {"DTVIG", fixo(QDate(a, 1, 1))}, {"CODIGO", seq()}, {"ARTIGO", de([](qint64 j) { return Variant(QString::number(2 + j % 5)); })},
          {"JUSTIFICATIVA", fixo("Fica o Poder Executivo autorizado a abrir créditos adicionais até o limite desta lei.")},
          {"DT_INSERIR", de([a, m, lei](qint64 j) { return lei(j) == 3 ? Variant(QDate(a, m, 3 + int(j))) : Variant(); })},
          {"TIPOCREDITO", fixo("1")}, {"VL_AUTORIZADO", valor(2)}},
         true},
        {"RESPONSAVEIS", 2,
         {{"EMPRESA", seq()}, {"CODIGO", seq(13)}, {"DB", fixo(-1)}, {"TIPO_RELAT", fixo("GESTOR")}, {"NOME", nomePessoa()},
          {"DATA_INICIO", fixo(QDate(a - 1, 1, 1))}, {"DATA_FIM", fixo(QDate(a + 2, 12, 31))}, {"CPF", cpf()},
          {"CARGO", de([](qint64 i) { return Variant(i == 0 ? "PREFEITO" : "PRESIDENTE DA CÂMARA"); })}},
         true},
        {"TABFUNCAO", kFuncoes,
         {{"PK_TABFUNCAO", seq()}, {"DB", fixo(-1)}, {"FUNCAO", de([](qint64 i) { return Variant(zeros(1 + i, 2)); })},
          {"NOME", texto(60)}},
         true},
        {"TABSUBFUNCAO", kSubfuncoes,
         {{"PK_TABSUBFUNCAO", seq()}, {"DB", fixo(-1)}, {"SUBFUNCAO", de([](qint64 i) { return Variant(zeros(101 + i, 3)); })},
          {"NOME", texto(60)}},
         true},
        {"TABPROGRAMA", kProgramas,
         {{"PK_TABPROGRAMA", seq()}, {"DB", fixo(-1)}, {"PROGRAMA", de([](qint64 i) { return Variant(zeros(1 + i, 4)); })},
          {"NOME", texto(100)}, {"OBJETIVO", texto(500)}},
         true},
        {"PLA_PPAPROG", kProgramas, {{"PK_PLA_PPAPROG", seq()}, {"DB", fixo(-1)}, {"FK_TABPROGRAMA", seq()}}, true},
        {"TABPROJATIV", kAcoes,
         {{"PK_TABPROJATIV", seq()}, {"DB", fixo(-1)}, {"PROJATIV", de([](qint64 i) { return Variant(codigoAcao(i)); })},
          {"NOME", texto(100)}, {"INDICADOR", texto(50)}, {"UNIDADE", escolha({"PERCENTUAL", "UNIDADE", "FAMÍLIA", "METRO"})}},
         true},
        // The plan of the four years, and the month's law that includes programs.
        // The plan module's guidelines law of the year before and an
        // alteration in force this year follow them: what the 2025 and 2024
        // planning files read.
        {"PPA_CADASTRO", 4,
         {{"CODLEI", seq()}, {"DB", fixo(-1)},
          {"MODULO", de([](qint64 i) { return Variant(std::array{"PPA", "PPA", "LDO", "ALT"}[i]); })},
          {"TIPO_LANC", de([](qint64 i) { return i == 1 ? Variant() : Variant(i == 3 ? "AL" : "NV"); })},
          {"LEI", de([](qint64 i) { return Variant(QString::number(1480 + 10 * i)); })},
          {"DTLEI", de([a, m](qint64 i) {
               return Variant(std::array{QDate(a - 1, 10, 15), QDate(a, m, 10), QDate(a - 1, 7, 10), QDate(a, 3, 2)}[i]);
           })},
          {"DTPUBL", de([a, m](qint64 i) {
               return Variant(std::array{QDate(a - 1, 10, 16), QDate(a, m, 11), QDate(a - 1, 7, 11), QDate(a, 3, 3)}[i]);
           })},
          {"DTINIALT", de([a, m](qint64 i) { return Variant(i == 0 ? QDate(a, 1, 1) : QDate(a, m, 10)); })},
          {"VIGINI", de([a](qint64 i) { return Variant(i == 3 ? QDate(a, 3, 3) : QDate(a, 1, 1)); })},
          {"ANOINI", fixo(a)}, {"ANOFIM", fixo(a + 3)}},
         true},
        {"PPA_ACOES", kAcoes,
         {{"PK_PPA_ACOES", seq()}, {"DB", fixo(-1)}, {"FK_TABPROJATIV", seq()},
          {"EMPRESA", de([](qint64 i) { return Variant(qint64(i % 10 == 9 ? kOutraEntidade : kEntidade)); })},
          {"TIPO_LANC", de([](qint64 i) { return Variant(i < kAcoesPlano ? "NV" : "IN"); })},
          {"CODLEI", de([](qint64 i) { return Variant(qint64(i < kAcoesPlano ? 1 : 2)); })},
          // Its program, and its resources and goals for the plan's four
          // years, as the plan's list of actions reads them (a function of
          // the row: nothing is drawn for them).
          {"CODPROG", de([](qint64 i) { return Variant(zeros(1 + programaDaAcao(i), 4)); })},
          {"ANO1", recursoDaAcao(1)}, {"ANO2", recursoDaAcao(2)}, {"ANO3", recursoDaAcao(3)}, {"ANO4", recursoDaAcao(4)},
          {"META1", metaDaAcao(1)}, {"META2", metaDaAcao(2)}, {"META3", metaDaAcao(3)}, {"META4", metaDaAcao(4)},
          // Its unit, classification and expense category (three in four
          // current expenses, category 3), which the goals achieved in
          // December (METAREAL) and the plan's goals read.
          {"PODER", fixo("02")},
          {"ORGAO", de([](qint64 i) { return Variant(zeros(orgaoDa(i), 2)); })},
          {"UNIDADE", de([](qint64 i) { return Variant(zeros(unidadeDa(i), 2)); })},
          {"FUNCAO", de([](qint64 i) { return Variant(zeros(1 + i % kFuncoes, 2)); })},
          {"SUBFUNCAO", de([](qint64 i) { return Variant(zeros(101 + i % kSubfuncoes, 3)); })},
          {"CATEGORIA", de([](qint64 i) { return Variant(i % 4 == 3 ? "4" : "3"); })}},
         true},
        // Each action's goal achieved by December, none left at zero.
        {"PPA_ACOES_EXEC", kAcoes,
         {{"PK_PPA_ACOES_EXEC", seq()}, {"DB", fixo(-1)}, {"FK_PPA_ACOES", seq()},
          {"INDICEDEZ", de([](qint64 i) { return Variant(Decimal(50 + i % 50, 0)); })}},
         true},
        {"PPA_ACAOALT", 10,
         {{"PK_PPA_ACAOALT", seq()}, {"DB", fixo(-1)}, {"FK_PPA_ACOES", de([](qint64 i) { return Variant(1 + 37 * i); })},
          {"CODLEI", fixo(2)}, {"SITUACAO", fixo("AL")}},
         true},
        // Each action in three units; an included one by its law of the month.
        {"PLA_PPAACOES", kAcoes * kUnidadesPorAcao,
         {{"PK_PLA_PPAACOES", seq()}, {"DB", fixo(-1)},
          {"EMPRESA", de([](qint64 r) { return Variant(qint64(r / kUnidadesPorAcao % 10 == 9 ? kOutraEntidade : kEntidade)); })},
          {"FK_PLA_PPAPROG", de([](qint64 r) { return Variant(1 + programaDaAcao(r / kUnidadesPorAcao)); })},
          {"FK_TABUNIDADE", de([](qint64 r) { return Variant(1 + (r / kUnidadesPorAcao * 7 + r % kUnidadesPorAcao) % kUnidades); })},
          {"FK_TABFUNCAO", de([](qint64 r) { return Variant(1 + r / kUnidadesPorAcao % kFuncoes); })},
          {"FK_TABSUBFUNCAO", de([](qint64 r) { return Variant(1 + r / kUnidadesPorAcao % kSubfuncoes); })},
          {"FK_TABPROJATIV", de([](qint64 r) { return Variant(1 + r / kUnidadesPorAcao); })},
          {"FK_AUTORCAM", de([](qint64 r) {
               const qint64 acao = r / kUnidadesPorAcao;
               return acao < kAcoesPlano ? Variant() : Variant(kLeis + 1 + 4 + (acao - kAcoesPlano) % kLeisInclusao);
           })},
          {"META1_INI", valor(0)}, {"META2_INI", valor(0)}, {"META3_INI", valor(0)}, {"META4_INI", valor(0)},
          {"VLR1_INI", valor()}, {"VLR2_INI", valor()}, {"VLR3_INI", valor()}, {"VLR4_INI", valor()},
          {"META1_ATU", valor(0)}, {"META2_ATU", valor(0)}, {"META3_ATU", valor(0)}, {"META4_ATU", valor(0)},
          {"VLR1_ATU", valor()}, {"VLR2_ATU", valor()}, {"VLR3_ATU", valor()}, {"VLR4_ATU", valor()}},
         true},
        {"PPA_PROGRAMA", kProgramas,
         {{"PK_PPA_PROGRAMA", seq()}, {"DB", fixo(-1)}, {"FK_TABPROGRAMA", seq()},
          {"TIPO_LANC", de([](qint64 i) { return Variant(i < kProgramasPlano ? "NV" : "IN"); })}},
         true},
        {"PPA_METAS", kProgramas,
         {{"PK_PPA_METAS", seq()}, {"DB", fixo(-1)}, {"FK_PPA_PROGRAMA", seq()},
          {"CODLEI", de([](qint64 i) { return Variant(qint64(i < kProgramasPlano ? 1 : 2)); })},
          {"ANO1", valor()}, {"ANO2", valor()}, {"ANO3", valor()}, {"ANO4", valor()}},
         true},
        {"PPA_PROGALT", 5,
         {{"PK_PPA_PROGALT", seq()}, {"DB", fixo(-1)}, {"CODPROG", de([](qint64 i) { return Variant(zeros(1 + 11 * i, 4)); })}},
         true},
        // The budget law's appropriations, classified as the plan's actions.
        {"DESORC", kDotacoes,
         {{"FICHA", seq()}, {"PK_DESORC", seq()}, {"DB", fixo(-1)}, {"EMPRESA", entidadeDoCadastro(kDotacoes)},
          {"CODLO", unidadeDe([](qint64 i) { return i; })}, {"CFPRO", programatica()},
          {"CATEC", de([](qint64 i) { return Variant(natureza(i % kNaturezas)); })}, {"DOTAC", valor()}, {"GRUPO", fixo("3")},
          {"PODER", fixo("02")}, {"ORGAO", de([](qint64 i) { return Variant(zeros(orgaoDa(i), 2)); })},
          {"UNIDADE", de([](qint64 i) { return Variant(zeros(unidadeDa(i), 2)); })},
          {"FUNCAO", de([](qint64 i) { return Variant(funcaoDa(i)); })},
          {"SUBFUNCAO", de([](qint64 i) { return Variant(subfuncaoDa(i)); })},
          {"PROGRAMA", de([](qint64 i) { return Variant(zeros(1 + programaDaAcao(acaoDaFicha(i)), 4)); })},
          {"PROJATIV", de([](qint64 i) { return Variant(codigoAcao(acaoDaFicha(i))); })},
          {"ACAO", de([](qint64 i) { return Variant(codigoAcao(acaoDaFicha(i)).right(3)); })},
          {"FK_TABCATEC", de([](qint64 i) { return Variant(1 + i % kNaturezas); })}, {"CATEGORIA", fixo("3")},
          {"MODALIDADE", fixo("90")}, {"ELEMENTO", de([](qint64 i) { return Variant(QString::number(30 + i % kNaturezas / 20)); })},
          {"DESDOBRO", de([](qint64 i) { return Variant(zeros(i % kNaturezas % 20, 2)); })}, {"FONINDUSO", fixo("1")},
          {"FONGRUPO", escolha({"500", "501", "600", "659"})}, {"FONCODIGO", codigoDaFonte()},
          // Only the listed columns are drawn here: the link group draws nothing.
          {"VINGRUPO", [](TGerador& g, qint64 i) {
               return g.ano() <= 2022 ? Variant(kVinculosFonte[i % qint64(std::size(kVinculosFonte))]) : Variant();
           }}},
         true},
        {"LDO_META", 30,
         {{"PK_LDO_META", seq()}, {"DB", fixo(-1)}, {"COD", seq()}, {"ANO", fixo(QString::number(a))}, {"VCRRA", valor()},
          {"VCSTA", valor()}, {"VCRRB", valor()}, {"VCSTB", valor()}, {"VCRRC", valor()}, {"VCSTC", valor()}},
         true},
        {"LDO_RISCOS", 10,
         {{"PK_LDO_RISCOS", seq()}, {"DB", fixo(-1)}, {"COD", de([](qint64 i) { return Variant(i < 9 ? i + 1 : 99); })},
          {"ANO", fixo(QString::number(a))}, {"DESC1", riscoFiscal()}, {"VANO1", valor()}, {"DESC2", texto(100)},
          {"VANO2", valor()}, {"TOT", de([](qint64 i) { return i < 9 ? Variant() : Variant("S"); })}},
         true},
        {"PARAMORC", 1,
         {{"PK_PARAMORC", seq()}, {"DB", fixo(-1)}, {"LEI", fixo("1262")}, {"DTLEI", fixo(QDate(a - 1, 12, 18))},
          {"DTPUBLICACAO", fixo(QDate(a - 1, 12, 19))}, {"DOTACAO", fixo("E")}, {"PERCE", fixo(20)}},
         true},
        // The monthly forecast of the city hall's revenue cards.
        {"PREREC", kFichasReceita - kFichasReceita / 10,
         {{"PK_PREREC", seq()}, {"DB", fixo(-1)}, {"CODRE", codigoReceita()}, {"FK_FICHARECORC", seq()},
          {"VJANEIRO", valor()}, {"VFEVEREIRO", valor()}, {"VMARCO", valor()}, {"VABRIL", valor()}, {"VMAIO", valor()},
          {"VJUNHO", valor()}, {"VJULHO", valor()}, {"VAGOSTO", valor()}, {"VSETEMBRO", valor()}, {"VOUTUBRO", valor()},
          {"VNOVEMBRO", valor()}, {"VDEZEMBRO", valor()}},
         true},
        {"RECORC_DEDUCOES", kDeducoes,
         {{"PK_RECORC_DEDUCOES", seq()}, {"DB", fixo(-1)}, {"FICHA", de([](qint64 j) { return Variant(1 + 7 * j); })},
          {"CODRE_REF", de([](qint64 j) { return Variant(codigoReceitaDa(kPrimeiraDeducao + j)); })}, {"VALOR", valor()}},
         true},
        {"CENTROCUSTO", kCentrosCusto,
         {{"CODCCUSTO", seq()}, {"DB", fixo(-1)}, {"DESCR", texto(100)}, {"EMPRESA", entidadeDoCadastro(kCentrosCusto)},
          {"PODER", fixo("02")}, {"ORGAO", de([](qint64 i) { return Variant(zeros(orgaoDa(i), 2)); })},
          {"UNIDADE", de([](qint64 i) { return Variant(zeros(unidadeDa(i), 2)); })}},
         true},
        // The statements' sheets as the accounting module stores them.
        a >= kPrimeiroExercicioPlanilhas && a <= kUltimoExercicioPlanilhas
            ? TTabela{.nome = "XMLFORFILES",
                      .linhas = 0,
                      .regras = {},
                      .texto = [a](const QString& pastaSchema) { return PlanilhasDoExercicio(pastaSchema, a); }}
            : TTabela{.nome = "XMLFORFILES",
                      .linhas = 0,
                      .regras = {},
                      .somenteRegras = false,
                      .carga = nullptr,
                      .incluir = nullptr,
                      .script = a == 2024 ? kPlanilhasDemonstracoes2024 : kPlanilhasDemonstracoes,
                      .umAnoAntes = a == 2025},
        // The LRF data and publications of the demo's May, made the run's
        // month's and exercise's (December's too, whose package reads them).
        TTabela{.nome = "XMLFORFILES", .linhas = 0, .regras = {},
                .texto = [a, m](const QString& pastaSchema) { return DocumentosLRFDoMes(pastaSchema, a, m); }},
        TTabela{.nome = "XMLFORFILES", .linhas = 0, .regras = {},
                .texto = [m](const QString& pastaSchema) { return ConsideracoesDoMes(pastaSchema, m); }},

        // ---- the basic registration: units, products, and the submission's items.
        {"CADUNIMEDIDA", kUnidadesMedida,
         {{"CODIGO", seq()}, {"PK_CADUNIMEDIDA", seq()}, {"DESCR", texto(30)}, {"DESCRICAO", texto(60)},
          {"SIGLA", de([](qint64 i) { return Variant(siglaUnidade(i)); })},
          {"SIGLA_TCE", de([](qint64 i) { return Variant(i == kUnidadesMedida - 1 ? QStringLiteral("999") : zeros(1 + i, 3)); })}},
         true},
        // The submission's products registered this month, one in five
        // registered before and changed this month; the rest of the register older.
        {"CADEST", kProdutos,
         {{"CADPRO", de([](qint64 e) { return Variant(codigoProduto(e)); })}, {"DB", fixo(-1)}, {"PK_CADEST", seq()},
          {"DISC1", texto(100)}, {"DISCR1", texto(1000)},
          {"FK_CADUNIMEDIDA", de([](qint64 e) { return Variant(1 + e % kUnidadesMedida); })},
          {"UNID1", de([](qint64 e) { return Variant(siglaUnidade(e % kUnidadesMedida)); })},
          {"DTAINSERE", de([a, inicioMes](qint64 e) {
               return Variant(QDateTime(e < kItensCadastro && e % 5 != 4 ? inicioMes.addDays(e % 28) : QDate(a - 1, 3, 1).addDays(e % 300),
                                        QTime(10, 0)));
           })},
          {"DTAALT", de([inicioMes](qint64 e) {
               return e < kItensCadastro && e % 5 == 4 ? Variant(QDateTime(inicioMes.addDays(e % 28), QTime(15, 0))) : Variant();
           })},
          {"ENVIADO_TCE", de([a](qint64 e) {
               return e % 5 == 4 ? Variant(QDateTime(QDate(a - 1, 4, 1).addDays(e % 300), QTime(10, 0))) : Variant();
           })}},
         true},
        {"GAVRO_CADBASREMESSA", kItensCadastro,
         {{"PK_GAVRO_CADBASREMESSA", seq()}, {"DB", fixo(-1)}, {"SEQUENCIA", fixo(1)}, {"FK_CADEST", seq()},
          {"ANO", fixo(a)}, {"MES", fixo(m)},
          {"DTCAD", de([a, inicioMes](qint64 e) { return Variant(e % 5 != 4 ? inicioMes.addDays(e % 28) : QDate(a - 1, 3, 1).addDays(e % 300)); })},
          {"DTALT", de([inicioMes](qint64 e) { return e % 5 == 4 ? Variant(inicioMes.addDays(e % 28)) : Variant(); })},
          {"DTTCE", de([inicioMes](qint64 e) { return e % 5 == 4 ? Variant(inicioMes.addDays(inicioMes.daysInMonth() - 1)) : Variant(); })}},
         true},

        // ---- procurement
        {"MODLIC", kModalidades,
         {{"PK_MODLIC", seq()}, {"DB", fixo(-1)},
          {"DESCMOD", de([](qint64 i) { return Variant(std::array{"PREGÃO", "CONCORRÊNCIA", "DISPENSA", "INEXIGIBILIDADE"}[i]); })},
          {"DESCMODLEI", de([](qint64 i) {
               return Variant(std::array{"PREGÃO ELETRÔNICO", "CONCORRÊNCIA ELETRÔNICA", "DISPENSA ELETRÔNICA", "INEXIGIBILIDADE"}[i]);
           })}},
         true},
        {"MODLICANO", 2 * kModalidades,
         {{"PK_MODLICANO", seq()}, {"DB", fixo(-1)}, {"EMPRESA", de([](qint64 i) { return Variant(1 + i / kModalidades); })},
          {"FK_MODLIC", de([](qint64 i) { return Variant(1 + i % kModalidades); })}, {"ANOMOD", fixo(a)}, {"ULTNUMPRO", fixo(kProcessos)}},
         true},
        {"CADLIC", kProcessos,
         {{"PK_CADLIC", seq()}, {"NUMLIC", seq()}, {"DB", fixo(-1)}, {"EMPRESA", de(entidadeDoProcesso)},
          {"NUMERO", de([](qint64 p) { return Variant(zeros(p + 1, 6)); })}, {"ANO", fixo(QString::number(a))},
          {"PROCLIC", de([a](qint64 p) { return Variant(codigoProcesso(p, a)); })},
          {"CODTCE", de([](qint64 p) { return Variant(QString::number(p + 1)); })},
          {"DATAE", [](TGerador& g, qint64 p) { return Variant(dataEdital(g, p)); }},
          {"PROCESSO_DATA", [](TGerador& g, qint64 p) { return Variant(dataEdital(g, p).addDays(-20)); }},
          {"FK_MODLICANO", de([](qint64 p) { return Variant(modalidadeAno(p)); })},
          // The suite's texts of the modality, which the older layouts read it by.
          {"LICIT", de([](qint64 p) {
               return Variant(std::array{"PREGÃO ELETRÔNICO", "OBRA CONCORRENCIA", "DISPENSA", "INEXIGIBILIDADE"}[modalidade(p) - 1]);
           })},
          {"COMP", de([](qint64 p) {
               return Variant(processo(p).tipo == TTipoProcesso::Evento ? (p % 2 ? "5" : "6") : "3");
           })},
          {"REGISTROPRECO", de([](qint64 p) { return Variant(registroDePreco(p) ? "S" : "N"); })},
          {"CARONA", de([](qint64 p) { return Variant(processo(p).tipo == TTipoProcesso::Adesao ? "S" : "N"); })},
          {"CHAMADAPUB", fixo("N")},
          {"ARTIGO_INCISO", de([](qint64 p) {
               return Variant(processo(p).tipo == TTipoProcesso::Dispensa ? "Art. 75, II da Lei 14.133/2021" : "Lei 14.133/2021");
           })},
          {"SEQUENCIAFASES_TCE", de([](qint64 p) {
               return Variant(habilitacaoAntes(p) ? "2 – Habilitação antes do julgamento" : "1 – Julgamento antes da habilitação");
           })},
          {"ORGAO_TCE", fixo("02")}, {"UNIDADE_TCE", fixo("02001")},
          {"NUMPRO", de([](qint64 p) { return Variant(QString::number(1 + processo(p).local)); })}, {"ANOMOD", fixo(a)},
          {"DTREAL", [](TGerador& g, qint64 p) { return Variant(sessao(g, p)); }},
          {"DTENV", [](TGerador& g, qint64 p) { return Variant(sessao(g, p)); }},
          {"DTJULGAMENTO_TCE", [](TGerador& g, qint64 p) { return julgado(p) ? Variant(dataEdital(g, p).addDays(13)) : Variant(); }},
          {"DTADJ", [](TGerador& g, qint64 p) { return homologado(p) ? Variant(homologacao(g, p)) : Variant(); }},
          {"DTHOM", [](TGerador& g, qint64 p) { return homologado(p) ? Variant(homologacao(g, p)) : Variant(); }},
          {"DISCR", texto(250)},
          {"DISCR7", de([](qint64 p) { return Variant(porLote(p) ? "MENOR PRECO GLOBAL POR LOTE" : "MENOR PRECO POR ITEM"); })},
          {"DISCR9", escolha({"EM ATÉ 30 DIAS", "MENSAL", "POR MEDIÇÃO"})},
          {"ESPECIETCE", de([](qint64 p) { return Variant(deObra(p) ? "1" : "2"); })},
          {"EXECUCAO_OBRA", de([](qint64 p) { return deObra(p) ? Variant("1") : Variant(); })},
          {"PRAZOEX", de([](qint64 p) { return Variant(deObra(p) ? 180 : 12); })},
          {"PRAZOEXTP", de([](qint64 p) { return Variant(deObra(p) ? "D" : "M"); })},
          {"MICROEMPRESA", fixo("1")}, {"ORCAMENTO_SIGILOSO", fixo("N")}, {"VALOR", valor(2)}, {"HOUVE_RETIF", fixo("N")},
          {"MODO_DISPUTA_PE", fixo("1")}, {"FLG_TABELA_REF", fixo("N")},
          // A concluded process's purchase released, as 2018's files select them.
          {"LIBERACOMPRA", de([](qint64 p) { return Variant(homologado(p) ? "S" : "N"); })},
          // The bidders' representatives at the sessions, no waiver of the appeal term.
          {"ART109_GAVRO", fixo("S")}, {"RENUN_PRAZO_RECUR_HAB_GAVRO", fixo("N")},
          {"ART109_JULG_GAVRO", fixo("S")}, {"RENUN_PRAZO_RECUR_JULG_GAVRO", fixo("N")},
          {"JUSTIF_CONTRATACAO_GAVRO", texto(250)}, {"JUSTIFCONTRATACAOTCE", texto(250)},
          {"DECRETO", de([a](qint64 p) { return registroDePreco(p) ? Variant(QStringLiteral("%1/%2").arg(p + 1).arg(a)) : Variant(); })},
          {"DTDECRETO", [](TGerador& g, qint64 p) { return registroDePreco(p) ? Variant(dataEdital(g, p).addDays(-1)) : Variant(); }},
          {"DTPUBDECRETO", [](TGerador& g, qint64 p) { return registroDePreco(p) ? Variant(dataEdital(g, p)) : Variant(); }},
          // An adhesion: the managing body's process and price-registration minutes.
          {"CODIF_ORGAO_CARONA", de([](qint64 p) { return processo(p).tipo == TTipoProcesso::Adesao ? Variant(3 + 4 * (p % 50)) : Variant(); })},
          {"PROCLIC_ORGAO_CARONA", de([a](qint64 p) {
               return processo(p).tipo == TTipoProcesso::Adesao ? Variant(QStringLiteral("%1/%2").arg(zeros(200 + p, 6)).arg(a - 1)) : Variant();
           })},
          {"ANO_ORGAO_CARONA", de([a](qint64 p) { return processo(p).tipo == TTipoProcesso::Adesao ? Variant(a - 1) : Variant(); })},
          {"DT_ATA_ORGAO_CARONA", de([a](qint64 p) { return processo(p).tipo == TTipoProcesso::Adesao ? Variant(QDate(a - 1, 11, 3)) : Variant(); })}},
         true},
        {"CADLICITACAO", kProcessos,
         {{"PK_CADLICITACAO", seq()}, {"DB", fixo(-1)}, {"FK_CADLIC", seq()}, {"NUMLIC", seq()}, {"NLICITACAO", seq()}}, true},
        {"CADLIC_PNCP", kProcessos,
         {{"PK_CADLIC_PNCP", seq()}, {"DB", fixo(-1)}, {"FK_CADLIC", seq()},
          {"LOCATION", de([a](qint64 p) { return Variant(QStringLiteral("https://pncp.gov.br/app/editais/18236120000158/%1/%2").arg(a).arg(p + 1)); })},
          {"DTAALT", [](TGerador& g, qint64 p) { return Variant(QDateTime(dataEdital(g, p), QTime(11, 0))); }}},
         true},
        {"PUBLICLIC", kProcessos * kPublicacoes,
         {{"PK_PUBLICLIC", seq()}, {"DB", fixo(-1)}, {"NUMLIC", de([](qint64 i) { return Variant(1 + i / kPublicacoes); })},
          {"FK_CADLIC", de([](qint64 i) { return Variant(1 + i / kPublicacoes); })}, {"CODPUBL", seq()}, {"EDITAL", fixo("S")},
          {"DTPUB", [](TGerador& g, qint64 i) { return Variant(dataEdital(g, i / kPublicacoes).addDays(1 + i % kPublicacoes)); }},
          {"TIPOPUBL", de([](qint64 i) { return Variant(i % kPublicacoes ? "JORNAL DE GRANDE CIRCULACAO" : "DIARIO OFICIAL DO MUNICIPIO"); })},
          {"NROPUBL", de([](qint64 i) { return Variant(QString::number(1 + i % kPublicacoes)); })},
          // The newspaper or gazette, a supplier of its own.
          {"FK_DESFOR", de([](qint64 i) { return Variant(2 + 4 * (i % 10)); })}},
         true},
        {"CADORC", kProcessos,
         {{"PK_CADORC", seq()}, {"DB", fixo(-1)}, {"EMPRESA", de(entidadeDoProcesso)}, {"NUM", seq()}, {"ANO", fixo(a)},
          {"NUMORC", de([a](qint64 p) { return Variant(zeros(p + 1, 5) + QLatin1Char('/') + zeros(a % 100, 2)); })},
          {"DTORC", [](TGerador& g, qint64 p) { return Variant(dataEdital(g, p).addDays(-25)); }}, {"DESCR", texto(100)}},
         true},
        {"ICADORC", kProcessos, {{"PK_ICADORC", seq()}, {"DB", fixo(-1)}, {"FK_CADORC", seq()}}, true},
        {"CADLOTELIC", kProcessos * kLotesProcesso,
         {{"PK_CADLOTELIC", seq()}, {"DB", fixo(-1)}, {"FK_CADLIC", de([](qint64 i) { return Variant(1 + i / kLotesProcesso); })},
          {"LOTELIC", de([](qint64 i) { return Variant(zeros(1 + i % kLotesProcesso, 8)); })}, {"DESCR", texto(100)}},
         true, nullptr, [](qint64 i) { return porLote(i / kLotesProcesso); }},
        {"CADPROLIC", kProcessos * kItensProcesso,
         {{"PK_CADPROLIC", seq()}, {"DB", fixo(-1)}, {"FK_CADLIC", de([](qint64 i) { return Variant(1 + i / kItensProcesso); })},
          {"NUMLIC", de([](qint64 i) { return Variant(1 + i / kItensProcesso); })},
          {"ITEM", de([](qint64 i) { return Variant(1 + i % kItensProcesso); })},
          {"ITEM_AG", de([](qint64 i) { return Variant(1 + i % kItensProcesso); })},
          {"CADPRO", de([](qint64 i) { return Variant(codigoProduto(produtoDoItem(i / kItensProcesso, i % kItensProcesso))); })},
          {"FK_CADEST", de([](qint64 i) { return Variant(1 + produtoDoItem(i / kItensProcesso, i % kItensProcesso)); })},
          {"LOTELIC", de([](qint64 i) {
               return porLote(i / kItensProcesso) ? Variant(zeros(1 + loteDoItem(i % kItensProcesso), 8)) : Variant();
           })},
          {"FK_CADLOTELIC", de([](qint64 i) {
               const qint64 p = i / kItensProcesso;
               return porLote(p) ? Variant(1 + p * kLotesProcesso + loteDoItem(i % kItensProcesso)) : Variant();
           })},
          {"FK_ICADORC", de([](qint64 i) { return Variant(1 + i / kItensProcesso); })},
          {"VAMED1", de([](qint64 i) { return Variant(centavos(centavosReferencia(i / kItensProcesso, i % kItensProcesso))); })},
          {"QUAN1", de([](qint64 i) { return Variant(quantidade(i / kItensProcesso, i % kItensProcesso)); })},
          {"FICHA", de([](qint64 i) { return Variant(1 + (i * 7919) % (kFichasDespesa - kFichasDespesa / 10)); })}},
         true},
        // What each item's budget card foresees: its quantity at the reference price.
        {"CADPRO_FICHA_PREVISTA", kProcessos * kItensProcesso,
         {{"FICHA", de([](qint64 i) { return Variant(1 + (i * 7919) % (kFichasDespesa - kFichasDespesa / 10)); })},
          {"DESDOBRO", fixo("00")}, {"NUMLIC", de([](qint64 i) { return Variant(1 + i / kItensProcesso); })},
          {"CODIGO", seq()},
          {"VALOR", de([](qint64 i) {
               const qint64 p = i / kItensProcesso, k = i % kItensProcesso;
               return Variant(Decimal(centavosReferencia(p, k) * quantidade(p, k).toInt64(), 2));
           })}},
         true},
        {"CADPROLIC_DETALHE", kProcessos * kItensProcesso,
         {{"PK_CADPROLIC_DETALHE", seq()}, {"DB", fixo(-1)}, {"FK_CADPROLIC", seq()},
          {"NUMLIC", de([](qint64 i) { return Variant(1 + i / kItensProcesso); })},
          {"CADPRO", de([](qint64 i) { return Variant(codigoProduto(produtoDoItem(i / kItensProcesso, i % kItensProcesso))); })},
          {"FICHA", de([](qint64 i) { return Variant(1 + (i * 7919) % (kFichasDespesa - kFichasDespesa / 10)); })},
          {"ITEM_LC147", fixo(0)},
          // The item as the winners' rows (CADPRO) and the process's item (CADPROLIC) number it.
          {"ITEM", de([](qint64 i) { return Variant(1 + i % kItensProcesso); })},
          {"ITEM_CADPROLIC", de([](qint64 i) { return Variant(1 + i % kItensProcesso); })}},
         true},
        {"CADLIC_SESSAO", kProcessos,
         {{"PK_CADLIC_SESSAO", seq()}, {"DB", fixo(-1)}, {"FK_CADLIC", seq()}, {"NUMLIC", seq()}, {"SESSAO", fixo(1)}}, true},
        // The bidders of the tenders and the suppliers of the other processes.
        {"PROLIC", kProcessos * kLicitantes,
         {{"PK_PROLIC", seq()}, {"DB", fixo(-1)}, {"FK_CADLIC", de([](qint64 i) { return Variant(1 + i / kLicitantes); })},
          {"NUMLIC", de([](qint64 i) { return Variant(1 + i / kLicitantes); })},
          {"CODIF", de([](qint64 i) { return Variant(licitante(i / kLicitantes, i % kLicitantes)); })},
          {"FK_DESFOR", de([](qint64 i) { return Variant(licitante(i / kLicitantes, i % kLicitantes)); })}},
         true},
        {"PROLICS", kProcessos * kLicitantes,
         {{"PK_PROLICS", seq()}, {"DB", fixo(-1)}, {"FK_CADLIC_SESSAO", de([](qint64 i) { return Variant(1 + i / kLicitantes); })},
          {"SESSAO", fixo(1)}, {"FK_DESFOR", de([](qint64 i) { return Variant(licitante(i / kLicitantes, i % kLicitantes)); })},
          {"DTCREDE", [](TGerador& g, qint64 i) { return Variant(sessao(g, i / kLicitantes).date()); }}, {"STATUS", fixo("A")},
          {"HABILITADO", fixo("S")}, {"INABILITADO", fixo("N")}},
         true},
        // Every bidder's proposal for every item, or for every batch of a
        // process by batch (with its items' prices below); the winner first.
        {"CADPRO_PROPOSTA", kProcessos * kItensProcesso * kLicitantes,
         {{"PK_CADPRO_PROPOSTA", seq()}, {"DB", fixo(-1)},
          {"NUMLIC", de([](qint64 i) { return Variant(1 + i / (kItensProcesso * kLicitantes)); })},
          {"FK_CADLOTELIC", de([](qint64 i) {
               const qint64 p = i / (kItensProcesso * kLicitantes), k = i / kLicitantes % kItensProcesso;
               return porLote(p) ? Variant(1 + p * kLotesProcesso + k) : Variant();
           })},
          {"FK_CADPROLIC", de([](qint64 i) {
               return porLote(i / (kItensProcesso * kLicitantes)) ? Variant() : Variant(1 + i / kLicitantes);
           })},
          {"FK_PROLICS", de([](qint64 i) { return Variant(1 + i / (kItensProcesso * kLicitantes) * kLicitantes + i % kLicitantes); })},
          // Decided in its process's judgement (a process not judged has none).
          {"FK_CADPRO_STATUS", de([](qint64 i) { return Variant(1 + i / (kItensProcesso * kLicitantes)); })},
          {"CODIF", de([](qint64 i) { return Variant(licitante(i / (kItensProcesso * kLicitantes), i % kLicitantes)); })},
          {"VAUN1", de([](qint64 i) {
               const qint64 p = i / (kItensProcesso * kLicitantes), k = i / kLicitantes % kItensProcesso;
               return Variant(centavos(centavosProposta(p, k, i % kLicitantes)));
           })},
          {"QUAN1", de([](qint64 i) { return Variant(quantidade(i / (kItensProcesso * kLicitantes), i / kLicitantes % kItensProcesso)); })},
          {"VATO1", de([](qint64 i) {
               const qint64 p = i / (kItensProcesso * kLicitantes), k = i / kLicitantes % kItensProcesso;
               return Variant(centavos(centavosProposta(p, k, i % kLicitantes) * (10 + qint64(mistura(quint64(p * kItensProcesso + k) ^ 0x51ull) % 500))));
           })},
          {"SUBEM", de([](qint64 i) {
               const qint64 p = i / (kItensProcesso * kLicitantes), k = i / kLicitantes % kItensProcesso;
               return Variant(1 + (i % kLicitantes - vencedor(p, k) + kLicitantes) % kLicitantes);
           })},
          {"STATUS", fixo("C")}, {"PERC", fixo(Decimal(0, 4))}},
         true, nullptr,
         [](qint64 i) { return !porLote(i / (kItensProcesso * kLicitantes)) || i / kLicitantes % kItensProcesso < kLotesProcesso; }},
        {"CADPRO_PROPOSTA_ITEM", kProcessos * kItensProcesso * kLicitantes,
         {{"PK_CADPRO_PROPOSTA_ITEM", seq()}, {"DB", fixo(-1)},
          {"NUMLIC", de([](qint64 i) { return Variant(1 + i / (kItensProcesso * kLicitantes)); })},
          {"ITEM", de([](qint64 i) { return Variant(1 + i / kLicitantes % kItensProcesso); })},
          {"CODIF", de([](qint64 i) { return Variant(licitante(i / (kItensProcesso * kLicitantes), i % kLicitantes)); })},
          {"VAUN", de([](qint64 i) {
               return Variant(centavos(centavosProposta(i / (kItensProcesso * kLicitantes), i / kLicitantes % kItensProcesso, i % kLicitantes)));
           })},
          {"QUAN", de([](qint64 i) { return Variant(quantidade(i / (kItensProcesso * kLicitantes), i / kLicitantes % kItensProcesso)); })},
          {"VATO", valor()}, {"PERC", fixo(Decimal(0, 4))}},
         true, nullptr, [](qint64 i) { return porLote(i / (kItensProcesso * kLicitantes)); }},
        {"CADPRO_STATUS", kProcessos,
         {{"PK_CADPRO_STATUS", seq()}, {"DB", fixo(-1)}, {"NUMLIC", seq()}, {"FK_CADLIC_SESSAO", seq()}, {"ACEITO", fixo("S")}},
         true, nullptr, [](qint64 p) { return julgado(p); }},
        // The winners: the final price of each item (or batch) and the item bought.
        {"CADPRO_FINAL", kProcessos * kItensProcesso,
         {{"PK_CADPRO_FINAL", seq()}, {"DB", fixo(-1)}, {"NUMLIC", de([](qint64 i) { return Variant(1 + i / kItensProcesso); })},
          {"FK_CADPRO_PROPOSTA", de([](qint64 i) {
               const qint64 p = i / kItensProcesso, k = i % kItensProcesso;
               const qint64 proposta = porLote(p) ? loteDoItem(k) : k;
               return Variant(1 + (p * kItensProcesso + proposta) * kLicitantes + vencedor(p, proposta));
           })},
          {"SUBEM", fixo(1)}, {"STATUS", fixo("C")},
          {"VAUNF", de([](qint64 i) { return Variant(centavos(centavosProposta(i / kItensProcesso, i % kItensProcesso, vencedor(i / kItensProcesso, i % kItensProcesso)))); })},
          {"VATOF", valor()}, {"PERCF", fixo(Decimal(0, 4))}},
         true, nullptr, [](qint64 i) { return julgado(i / kItensProcesso); }},
        {"CADPRO", kProcessos * kItensProcesso,
         {{"PK_CADPRO", seq()}, {"DB", fixo(-1)}, {"NUMLIC", de([](qint64 i) { return Variant(1 + i / kItensProcesso); })},
          {"ITEM", de([](qint64 i) { return Variant(1 + i % kItensProcesso); })},
          {"CADPRO", de([](qint64 i) { return Variant(codigoProduto(produtoDoItem(i / kItensProcesso, i % kItensProcesso))); })},
          {"FK_CADEST", de([](qint64 i) { return Variant(1 + produtoDoItem(i / kItensProcesso, i % kItensProcesso)); })},
          {"FK_CADPROLIC_DETALHE", seq()}, {"FK_CADPRO_FINAL", seq()},
          {"FK_PROLIC", de([](qint64 i) {
               const qint64 p = i / kItensProcesso, k = i % kItensProcesso;
               return Variant(1 + p * kLicitantes + vencedor(p, porLote(p) ? loteDoItem(k) : k));
           })},
          {"CODIF", de([](qint64 i) {
               const qint64 p = i / kItensProcesso, k = i % kItensProcesso;
               return Variant(licitante(p, vencedor(p, porLote(p) ? loteDoItem(k) : k)));
           })},
          {"QUAN1", de([](qint64 i) { return Variant(quantidade(i / kItensProcesso, i % kItensProcesso)); })},
          {"VAUN1", de([](qint64 i) { return Variant(centavos(centavosProposta(i / kItensProcesso, i % kItensProcesso, vencedor(i / kItensProcesso, i % kItensProcesso)))); })},
          {"VATO1", valor()}, {"SUBEM", fixo(1)}, {"STATUS", fixo("C")},
          {"CODCCUSTO", de([](qint64 i) { return Variant(1 + i % kCentrosCusto); })}, {"QTDADT", fixo(Decimal(0, 4))}},
         true, nullptr, [](qint64 i) { return homologado(i / kItensProcesso); }},
        // The phases' responsible persons (the court's codes 1 to 8) and the commissions.
        {"RESPFASELIC", kProcessos * kFasesResponsaveis,
         {{"PK_RESPFASELIC", seq()}, {"DB", fixo(-1)},
          {"FK_CADLIC_SESSAO", de([](qint64 i) { return Variant(1 + i / kFasesResponsaveis); })},
          {"FK_DESFOR", de([](qint64 i) { return Variant(pessoa(i / kFasesResponsaveis + i % kFasesResponsaveis)); })},
          // The older years' keys of the same row: the process, its session, the person.
          {"NUMLIC", de([](qint64 i) { return Variant(1 + i / kFasesResponsaveis); })}, {"SESSAO", fixo(1)},
          {"CODIF", de([](qint64 i) { return Variant(pessoa(i / kFasesResponsaveis + i % kFasesResponsaveis)); })},
          {"CODIGO_TCE", de([](qint64 i) { return Variant(1 + i % kFasesResponsaveis); })},
          {"COD_RESPFASE", de([](qint64 i) { return Variant(QString::number(1 + i % kFasesResponsaveis)); })}},
         true},
        {"COMISSAO", kComissoes,
         {{"PK_COMISSAO", seq()}, {"DB", fixo(-1)}, {"TIPO", escolha({"P", "E"})},
          {"PORTARIA", de([a](qint64 i) { return Variant(QStringLiteral("Port. %1/%2").arg(3 + i).arg(a)); })},
          {"PORTARIADECRETO", fixo("Portaria")}, {"DATA", fixo(QDate(a, 1, 5))}, {"DT_INI_PI", fixo(QDate(a, 1, 5))},
          {"DT_FIM_PI", fixo(QDate(a, 12, 31))}},
         true},
        {"MEMBROS", kMembros,
         {{"PK_MEMBROS", seq()}, {"DB", fixo(-1)}, {"CPF", cpf()},
          // In turn, so that each process's three members (LICITCOMISS) hold the three roles.
          {"CARGO", de([](qint64 i) { return Variant(std::array{"Pregoeiro", "Membro da Comissão", "Agente de Contratação"}[i % 3]); })},
          {"CARGOTP", escolha({"Servidor Efetivo", "Servidor Comissionado"})}},
         true},
        {"LICITCOMISS", kProcessos * kMembrosProcesso,
         {{"PK_LICITCOMISS", seq()}, {"DB", fixo(-1)}, {"FK_CADLIC", de([](qint64 i) { return Variant(1 + i / kMembrosProcesso); })},
          {"FK_COMISSAO", de([](qint64 i) { return Variant(1 + i / kMembrosProcesso % kComissoes); })},
          {"FK_MEMBROS", de([](qint64 i) { return Variant(1 + i % kMembros); })}},
         true},
        {"PARECERLIC", kProcessos,
         {{"PK_PARECERLIC", seq()}, {"DB", fixo(-1)}, {"NUMLIC", seq()}, {"PARECER", escolha({"J", "J", "T"})},
          {"PARECERDT", [](TGerador& g, qint64 p) { return Variant(dataEdital(g, p).addDays(-1)); }},
          {"PARECERRESPTPDOC", fixo("C")}, {"PARECERRESPDOC", cpf()}, {"DETALHE", texto(250)},
          // Issued in the process's session, by a person named.
          {"FK_CADLIC_SESSAO", seq()}, {"PARECERRESP", nomePessoa()}},
         true},
        {"REGPRECODOC", kProcessos,
         {{"PK_REGPRECODOC", seq()}, {"DB", fixo(-1)}, {"FK_CADLIC", seq()}, {"NUMLIC", seq()}, {"ULTIMA", fixo("S")},
          {"DTPRAZO", [](TGerador& g, qint64 p) { return Variant(homologacao(g, p).addYears(1)); }}},
         true, nullptr, [](qint64 p) { return registroDePreco(p); }},
        {"DESFORCRC", kFornecedoresCertidao * kCertidoes,
         {{"PK_DESFORCRC", seq()}, {"DB", fixo(-1)}, {"FK_DESFOR", de([](qint64 i) { return Variant(1 + i / kCertidoes); })},
          {"TIPOCERT_TCE", de([](qint64 i) { return Variant(zeros(1 + i % kCertidoes, 2)); })},
          {"DESCCERTIDAO", de([](qint64 i) { return Variant(std::array{"CND FEDERAL", "CRF FGTS", "CNDT"}[i % kCertidoes]); })},
          {"DOCNUMCRC", [](TGerador& g, qint64) { return Variant(g.digitos(12)); }},
          {"DATAEMICRC", fixo(inicioMes.addDays(-20))}, {"DATAFIM", fixo(inicioMes.addDays(160))}},
         true},
        // The bidders' partners (the legal representative and a member) and activities.
        {"DESFOR_SOCIOS", kLicitantesDistintos * 2,
         {{"PK_DESFOR_SOCIOS", seq()}, {"DB", fixo(-1)}, {"FK_CODIF", de([](qint64 i) { return Variant(empresaLicitante(i / 2)); })},
          {"CODIF", de([](qint64 i) { return Variant(empresaLicitante(i / 2)); })},
          {"FK_CODIF_SOCIO", de([](qint64 i) { return Variant(pessoa(i)); })},
          {"CARGOSOCIO", de([](qint64 i) { return Variant(i % 2 ? "2" : "1"); })},
          {"DT_JUNTACOMER", fixo(QDate(2015, 3, 10))}, {"NUMREGISTRO", [](TGerador& g, qint64) { return Variant(g.digitos(11)); }}},
         true},
        {"DESFOR_ATIV", 20, {{"PK_DESFOR_ATIV", seq()}, {"DB", fixo(-1)}, {"DESCRICAO", texto(100)}}, true},
        {"DESFOR_ATIVIDADES", kLicitantesDistintos,
         {{"PK_DESFOR_ATIVIDADES", seq()}, {"DB", fixo(-1)}, {"FK_DESFOR", de([](qint64 i) { return Variant(empresaLicitante(i)); })},
          {"FK_DESFOR_ATIV", de([](qint64 i) { return Variant(1 + i % 20); })}},
         true},
        {"EMAIL", 1, {{"PK_EMAIL", seq()}, {"EMAIL", fixo("licitacao@saojoao.mg.gov.br")}}, true},
        // The documents are kept small: the package's time is the rows'.
        {"MODELO_RTF", 4,
         {{"CODIGO", de([](qint64 i) { return Variant(std::array{1, 7, 9, 10}[i]); })},
          {"CODIGO_TCE", de([](qint64 i) { return Variant(std::array{1, 7, 9, 10}[i]); })}, {"CONTROLE", fixo("LICITACAO")},
          {"DESCRICAO", de([](qint64 i) { return Variant(std::array{"EDITAL", "TERMO DO EVENTO", "ATA DE JULGAMENTO", "TERMO DE ADESÃO"}[i]); })}},
         true},
        {"DOCUMENTOS_RTF", kProcessos * 2 + 1,
         {{"PK_DOCUMENTOS_RTF", seq()}, {"DB", fixo(-1)},
          {"NUMLIC", de([](qint64 i) { return i < kProcessos * 2 ? Variant(1 + i / 2) : Variant(); })},
          {"TIPO", de([](qint64 i) {
               if (i >= kProcessos * 2)
                   return Variant(888);
               if (i % 2)
                   return Variant(9);
               switch (processo(i / 2).tipo) {
               case TTipoProcesso::Adesao: return Variant(10);
               case TTipoProcesso::Evento: return Variant(7);
               default: return Variant(1);
               }
           })},
          {"ARQDIGITAL", de([](qint64 i) { return Variant(QByteArray("%PDF-1.4 documento ") + QByteArray::number(i + 1)); })},
          {"TPARQDIGITAL", fixo("PDF")},
          {"DATADOC", [](TGerador& g, qint64 i) { return i < kProcessos * 2 ? Variant(dataEdital(g, i / 2)) : Variant(QDate(g.ano(), g.mes(), 8)); }}},
         true, nullptr, [](qint64 i) { return i >= kProcessos * 2 || i % 2 == 0 || julgado(i / 2); }},
        // The submission control: submission 1 of production of each entity,
        // the tenders in the packages of their phases, the other kinds in their files.
        {"GAVRO_CTRL_REMESSA", 2,
         {{"PK_GAVRO_CTRL_REMESSA", seq()}, {"EMPRESA", seq()}, {"DB", fixo(-1)}, {"NUMERO", fixo(1)}, {"AMBIENTE", fixo("PRODUCAO")}},
         true},
        {"GAVRO_CTRL_PROCESSO", kProcessos * 3,
         {{"PK_GAVRO_CTRL_PROCESSO", seq()}, {"DB", fixo(-1)},
          {"FK_GAVRO_CTRL_REMESSA", de([](qint64 i) { return Variant(qint64(processo(i / 3).entidade)); })},
          {"ARQUIVO", de([](qint64 i) {
               return Variant(std::array{"EDITAL", "DISPENSA", "REGADESAO", "EVIC"}[int(processo(i / 3).tipo)]);
           })},
          {"PACOTE", de([](qint64 i) { return licitacao(i / 3) ? Variant(1 + i % 3) : Variant(); })},
          {"FASE_PACOTE", de([](qint64 i) {
               return licitacao(i / 3) ? Variant(std::array{"PUBLICACAO", "JULGAMENTO", "HOMOLOGACAO"}[i % 3]) : Variant();
           })},
          {"REABERTURA_FASE", fixo("N")},
          {"DATA_PACOTE", [](TGerador& g, qint64) { return Variant(QDateTime(QDate(g.ano(), g.mes(), 28), QTime(10, 0))); }},
          {"CADLIC_NUMLIC", de([](qint64 i) { return Variant(1 + i / 3); })},
          {"CADLIC_PROCLIC", de([a](qint64 i) { return Variant(codigoProcesso(i / 3, a)); })},
          {"CADLIC_SEQUENCIAFASES_TCE", de([](qint64 i) {
               return Variant(habilitacaoAntes(i / 3) ? "2 – Habilitação antes do julgamento" : "1 – Julgamento antes da habilitação");
           })},
          {"CADLIC_COMP", de([](qint64 i) { return Variant(processo(i / 3).tipo == TTipoProcesso::Evento ? (i / 3 % 2 ? "5" : "6") : "3"); })},
          {"CADLIC_HOUVE_RETIF", fixo("N")},
          {"PUBLICLIC_CODPUBL", de([](qint64 i) { return Variant(kPublicacoes * (i / 3) + kPublicacoes); })},
          {"OBS_NOTAS", de([](qint64 i) { return processo(i / 3).tipo == TTipoProcesso::Evento ? Variant("EDITAL DESERTO") : Variant(); })}},
         true, nullptr, [](qint64 i) { return licitacao(i / 3) ? i % 3 < fases(i / 3) : i % 3 == 0; }},

        // ---- works: the works of the works contracts, their inspectors,
        // situations and measurements of the month (each measurement's photo
        // a blob of its row; no attachment store).
        {"CADOBRA", kObras,
         {{"PK_CADOBRA", seq()}, {"DB", fixo(-1)},
          {"EMPRESA", de([](qint64 w) { return Variant(qint64(w < kObrasEntidade ? kEntidade : kOutraEntidade)); })},
          {"ANO", fixo(QString::number(a))}, {"NUMERO", de([](qint64 w) { return Variant(QString::number(w + 1)); })},
          {"NUMEROTCE", de([](qint64 w) { return Variant(QString::number(w + 1)); })},
          {"NUMLIC", de([](qint64 w) { return Variant(1 + processoDaObra(w)); })},
          {"PROCLIC", de([a](qint64 w) { return Variant(codigoProcesso(processoDaObra(w), a)); })},
          {"LOTELIC", de([](qint64 w) { return Variant(zeros(1 + w / (kLicitacoes / kCadaObra) % kLotesProcesso, 8)); })},
          {"PUB_LINK", de([](qint64 w) { return Variant(QStringLiteral("https://saojoao.mg.gov.br/obras/%1").arg(w + 1)); })},
          {"BAIRRO", texto(50)}, {"CEP", fixo("38540-000")}, {"CIDADE", fixo("SÃO JOÃO D’ALIANÇA")}, {"COMPLEMENTO", texto(50)},
          {"RUA_NUMERO", de([](qint64 w) { return Variant(QString::number(10 + w)); })}, {"LOCALIZACAO", texto(100)}, {"FONTE", escolha({"1", "2", "3"})},
          {"LAT_INICIAL", fixo("-18.91860")}, {"LONG_INICIAL", fixo("-48.27720")}, {"LAT_FINAL", fixo("-18.91900")},
          {"LONG_FINAL", fixo("-48.27800")}, {"TIPO_TCE", escolha({"1", "2", "3"})}, {"TIPOATIV_TCE", escolha({"1", "2"})},
          {"BEMPUBLICO_TCE", escolha({"1", "2", "3"})}, {"DESCRATIV_TCE", texto(100)}, {"REG_EXEC_OBRA_TCE", escolha({"1", "2"})},
          {"PERC_BDI", fixo(Decimal(2250, 2))},
          // The older layouts' keys and situation on the works row itself, as CADOBRA_SITUACAO tells it.
          {"SEQUENCIAL", seq()}, {"DATA", de([inicioMes](qint64 w) { return Variant(inicioMes.addDays(w % 28)); })},
          {"SITUACAO", de([](qint64 w) { return Variant(w % 4 == 3 ? "3 - PARALISADA" : "1 - EM ANDAMENTO"); })},
          {"DTSITU", de([inicioMes](qint64 w) { return Variant(inicioMes.addDays(w % 28)); })},
          {"PUB_VEICULO", fixo("DIÁRIO OFICIAL DO MUNICÍPIO")},
          {"PUB_DATA", de([inicioMes](qint64 w) { return Variant(inicioMes.addDays(w % 28)); })},
          {"MOTIVO_TCE", de([](qint64 w) { return w % 4 == 3 ? Variant("01") : Variant(); })},
          {"JUSTIFICATIVA", de([](qint64 w) { return w % 4 == 3 ? Variant("PARALISADA POR FALTA DE RECURSOS") : Variant(); })}},
         true},
        {"CADOBRA_ENDERECOS", kObras,
         {{"PK_CADOBRA_ENDERECOS", seq()}, {"DB", fixo(-1)}, {"FK_CADOBRA", seq()}, {"ENDERECO", texto(100)},
          {"NUMERO", de([](qint64 w) { return Variant(QString::number(10 + w)); })}, {"BAIRRO", texto(50)},
          {"COMPLEMENTO", texto(50)}, {"CIDADE", fixo("SÃO JOÃO D’ALIANÇA")}, {"LAT_INICIAL", fixo("-18.91860")},
          {"LONG_INICIAL", fixo("-48.27720")}},
         true},
        // The municipality's range of coordinates, which the works' lie in
        // (the state's bounds are kept with their sign inverted).
        {"TABMUNICIPIO", 1,
         {{"CODIGO", fixo("3100104")}, {"NOME", fixo("SÃO JOÃO D’ALIANÇA")}, {"UF", fixo("MG")},
          {"LATITUDE_MINIMA", fixo(18.80)}, {"LATITUDE_MAXIMA", fixo(19.05)}, {"LONGITUDE_MINIMA", fixo(48.15)},
          {"LONGITUDE_MAXIMA", fixo(48.40)}},
         true},
        {"CONTRATOS_OBRA", kObras,
         {{"PK_CONTRATOS_OBRA", seq()}, {"DB", fixo(-1)}, {"FK_CADOBRA", seq()},
          {"FK_CONTRATOS", de([](qint64 w) { return Variant(1 + 6 * w); })},
          {"CONTRATO", contratoDe([](qint64 w) { return 6 * w; })}, {"CODOBRA", seq()}},
         true},
        {"CADFISCAL", kFiscais,
         {{"PK_CADFISCAL", seq()}, {"DB", fixo(-1)}, {"NOME", nomePessoa()}, {"CPF", cpf()},
          // Engineers (1) with their CREA, architects (2) with their CAU.
          {"TIPO_REGISTRO", de([](qint64 i) { return Variant(i % 4 == 3 ? "2" : "1"); })},
          {"CREA", [](TGerador& g, qint64 i) { return i % 4 == 3 ? Variant() : Variant(QStringLiteral("MG") + g.digitos(6) + QLatin1Char('D')); }},
          {"CAU", [](TGerador& g, qint64 i) { return i % 4 == 3 ? Variant(QStringLiteral("A") + g.digitos(5) + QStringLiteral("-") + g.digitos(1)) : Variant(); }},
          // Registered this month, not sent yet.
          {"CODIGO", seq()}, {"DTCAD", de([inicioMes](qint64 i) { return Variant(inicioMes.addDays(i % 28)); })}},
         true},
        {"CADOBRAFISCAL", kObras,
         {{"PK_CADOBRAFISCAL", seq()}, {"DB", fixo(-1)}, {"FK_CADOBRA", seq()},
          {"FK_CADFISCAL", de([](qint64 w) { return Variant(1 + w % kFiscais); })}, {"TIPOTCE", escolha({"1", "2"})},
          {"ART", [](TGerador& g, qint64) { return Variant(g.digitos(13)); }}, {"DTINI", dataMes()}, {"TIPOVINCULO_TCE", escolha({"1", "2"})},
          {"NUMOBRA", seq()}, {"NUMFISCAL", de([](qint64 w) { return Variant(1 + w % kFiscais); })}},
         true},
        {"CADOBRA_SITUACAO", kObras,
         {{"PK_CADOBRA_SITUACAO", seq()}, {"DB", fixo(-1)}, {"FK_CADOBRA", seq()},
          // One works in four stopped, for a reason of the court's list.
          {"TIPO_SITUACAO", de([](qint64 w) { return Variant(w % 4 == 3 ? "3 - PARALISADA" : "1 - EM ANDAMENTO"); })},
          {"DT_SITUACAO", dataMes()}, {"VEIC_PUBLICACAO", fixo("DIÁRIO OFICIAL DO MUNICÍPIO")}, {"DT_PUBLICACAO", dataMes()},
          {"DESC_SITUACAO", texto(200)}, {"MOTIVO", de([](qint64 w) { return w % 4 == 3 ? Variant("01") : Variant(); })}},
         true},
        {"CADOBRAMEDICAO", kObras * kMedicoes,
         {{"PK_CADOBRAMEDICAO", seq()}, {"DB", fixo(-1)}, {"FK_CADOBRA", de([](qint64 i) { return Variant(1 + i / kMedicoes); })},
          {"NUMOBRA", de([](qint64 i) { return Variant(1 + i / kMedicoes); })},
          {"MEDICAO", de([](qint64 i) { return Variant(1 + i % kMedicoes); })}, {"TIPOMED", fixo("1")},
          {"SEQMEDOBRA", de([](qint64 i) { return Variant(QString::number(1 + i % kMedicoes)); })}, {"OBS", texto(200)},
          {"DTINI", de([inicioMes](qint64 i) { return Variant(inicioMes.addDays(i % kMedicoes ? 0 : -30)); })},
          {"DTFIM", de([inicioMes](qint64 i) { return Variant(inicioMes.addDays(i % kMedicoes ? 14 : -1)); })},
          {"DTMED", de([inicioMes](qint64 i) { return Variant(inicioMes.addDays(i % kMedicoes ? 16 : 4)); })},
          {"VALOR", valor(2)}, {"USOU_PLANILHA_MODELO_SICOM", fixo("S")},
          // The measurement's photo, which the layouts that read it from the row send beside the package.
          {"TPARQDIGITAL", fixo("JPG")},
          {"ARQDIGITAL", de([](qint64 i) { return Variant(QByteArray("\xFF\xD8\xFF\xE0 foto da medição ") + QByteArray::number(i + 1)); })}},
         true},
    };
}

// What a user fills in by hand on the registers the rules leave to the
// column's type: statements on the rows made, so that the seed's draws stay
// as they were.
std::vector<TTabela> Acertos()
{
    const auto acerto = [](const char* tabela, const char* sql) { return TTabela{tabela, 0, {}, false, sql}; };
    return {
        // The demo's considerations are for its own year's May: the
        // municipality's year takes them.
        acerto("XMLFORFILES", "UPDATE XMLFORFILES SET ARQUIVO = REPLACE(ARQUIVO, 'ANO_REMESSA=\"2026\"', "
                              "'ANO_REMESSA=\"' || (SELECT FIRST 1 TRIM(MEXER) FROM CADCLI) || '\"') "
                              "WHERE NOMEARQUIVO = 'GAVRO_CONSID.XML'"),
        // One revenue card in forty of a credit operation's source, its
        // forecast its amount: the December file of the operations' revenue
        // (PROC) reads them and the receipts on them.
        acerto("RECDIS", "UPDATE RECDIS SET FONGRUPO = '754', TOTOR = VALOR WHERE MOD(FICHA, 40) = 3"),
        // Their receipts name the operation's contract, as the revenue file
        // asks of a credit operation's source.
        acerto("RECEIT", "UPDATE RECEIT SET FK_CONTRATOS = 1 + MOD(FK_FICHA, 100) WHERE MOD(FK_FICHA, 40) = 3"),
        // A decree names its law by number and date.
        acerto("CADDECRETO", "UPDATE CADDECRETO C SET DTLEI = (SELECT FIRST 1 A.DTLEI FROM AUTORCAM A "
                             "WHERE A.LEI = CAST(C.LEI AS VARCHAR(20)) ORDER BY A.PK_AUTORCAM)"),
        acerto("CONTRATOSADITAMENTO", "UPDATE CONTRATOSADITAMENTO SET PERCENTUALREAJUSTE = 3 + MOD(PK_CONTRATOSADITAMENTO, 5), "
                                      "INDICEREAJUSTE = CAST(1 + MOD(PK_CONTRATOSADITAMENTO, 5) AS VARCHAR(2)), "
                                      "DSCINDICEREAJUSTE = NULL, CRITERIOREAJUSTE = '1' WHERE TIPO_TCE = 4"),
        acerto("CONTRATOSAPOSTILAMENTO", "UPDATE CONTRATOSAPOSTILAMENTO SET PERCENTUALREAJUSTE = 3 + MOD(PK_CONTRATOSAPOSTILAMENTO, 5), "
                                         "INDICEREAJUSTE = CAST(1 + MOD(PK_CONTRATOSAPOSTILAMENTO, 5) AS VARCHAR(2)), "
                                         "DSCINDICEREAJUSTE = NULL WHERE TIPO_APOSTILA = '01'"),
        // An amendment is published after it is signed.
        acerto("CONTRATOSADITAMENTO_PUBLIC",
               "UPDATE CONTRATOSADITAMENTO_PUBLIC P SET DATA = (SELECT DATEADD(DAY, MOD(P.PK_CONTRATOSADITAMENTO_PUBLIC, 5), T.DTLAN) "
               "FROM CONTRATOSADITAMENTO T WHERE T.PK_CONTRATOSADITAMENTO = P.FK_CONTRATOSADITAMENTO)"),
        // The same publications as the older layouts read them: the amendment's
        // contract, date and term, sent to the court.
        acerto("CONTRATOS_PUBLICACOES",
               "INSERT INTO CONTRATOS_PUBLICACOES (PK_CONTRATOS_PUBLICACOES, DB, CODADIT, CONTRATO, TERMO, DTLAN, DTPUB, "
               "NOME_VEICPUB, ENVIA_TCE) SELECT PK_CONTRATOSADITAMENTO, DB, CODIGO, CONTRATO, TERMO, DTLAN, "
               "DATEADD(DAY, MOD(PK_CONTRATOSADITAMENTO, 5), DTLAN), 'DIÁRIO OFICIAL DO MUNICÍPIO', 'S' "
               "FROM CONTRATOSADITAMENTO"),
        // The works items by the national price table, their line of the budget sheet.
        acerto("CONTRATOSITEMLICIT",
               "UPDATE CONTRATOSITEMLICIT SET TABELA_OBRA = CASE MOD(PK_CONTRATOSITEMLICIT, 4) WHEN 0 THEN '2' ELSE '1' END, "
               "CODIGO_SINAPI = LPAD(MOD(PK_CONTRATOSITEMLICIT * 7919, 99999), 5, '0'), "
               "CODIGO_SICRO = LPAD(MOD(PK_CONTRATOSITEMLICIT * 104729, 9999999), 7, '0'), "
               "ITEMPLANILHA_TCE = CAST(1 + MOD(PK_CONTRATOSITEMLICIT - 1, 3) AS VARCHAR(15))"),
        // The products' own codes of those tables, read where the layouts
        // take the item's code from the product.
        acerto("CADEST",
               "UPDATE CADEST SET CODIGO_SINAPI = LPAD(MOD(PK_CADEST * 7919, 99999), 5, '0'), "
               "CODIGO_SICRO = LPAD(MOD(PK_CADEST * 104729, 9999999), 7, '0')"),
        // Every supplier has an e-mail address; the persons their post.
        acerto("DESFOR", "UPDATE DESFOR SET EMAIL = 'contato' || CODIF || '@fornecedor.com.br' WHERE EMAIL IS NULL"),
        acerto("DESFOR", "UPDATE DESFOR SET CARGO = 'SECRETÁRIO MUNICIPAL' WHERE CARGO IS NULL AND CODTIP = '02'"),
        // The agreements granted: the unit, publication, form and instalments
        // of the transfer, the instrument behind it, and the administrative
        // measures described and answered for by a person.
        acerto("CADCONV",
               "UPDATE CADCONV SET CODLO = LPAD(CAST(2 + MOD(PK_CADCONV - 1, 20) / 4 AS VARCHAR(2)), 2, '0') || '.' "
               "|| LPAD(CAST(1 + MOD(PK_CADCONV - 1, 4) AS VARCHAR(2)), 2, '0'), "
               "DTPUB = COALESCE(DTPUB, DATEADD(DAY, 1, DTASSI)), FORMA_REPASSE = COALESCE(FORMA_REPASSE, '1'), "
               "NUMPARCELA = COALESCE(NUMPARCELA, '1'), CONV_CONGE_TP_INSTR = COALESCE(CONV_CONGE_TP_INSTR, '1'), "
               "DESCR_MEDIDA_ADMIN = COALESCE(DESCR_MEDIDA_ADMIN, 'NOTIFICAÇÃO DO BENEFICIÁRIO PARA PRESTAR CONTAS'), "
               "DTFIM_MEDIDA_ADMIN = COALESCE(DTFIM_MEDIDA_ADMIN, DATEADD(DAY, 30, DTINI_MEDIDA_ADMIN)), "
               "RESULT_MEDIDA_ADMIN = COALESCE(RESULT_MEDIDA_ADMIN, '1')"),
        // Every agreement has its own source, as the three-digit layouts read it.
        acerto("CADCONV", "UPDATE CADCONV SET FONCODIGO = COALESCE(NULLIF(TRIM(FONCODIGO), ''), '01'), "
                          "VINGRUPO = COALESCE(NULLIF(TRIM(VINGRUPO), ''), '100')"),
        // A commitment carried from an earlier year keeps its source, whole.
        acerto("DESPES", "UPDATE DESPES SET FRC = COALESCE(NULLIF(TRIM(FRC), ''), '01'), "
                         "FRI = COALESCE(NULLIF(TRIM(FRI), ''), '1'), FRG = COALESCE(NULLIF(TRIM(FRG), ''), '500'), "
                         "VINGRUPO = COALESCE(NULLIF(TRIM(VINGRUPO), ''), '100') WHERE ANO_RESTO IS NOT NULL"),
        // A collection that regularizes a transfer names the transfer's year.
        acerto("RECEIT", "UPDATE RECEIT SET ANO_REPASSE = CAST(EXTRACT(YEAR FROM DTLAN) - 1 AS VARCHAR(4)) "
                         "WHERE REGULARIZACAO_REPASSE = 'S' AND COALESCE(TRIM(ANO_REPASSE), '') = ''"),
        // The beneficiary of an agreement granted is a national person or company.
        acerto("CADCONV", "UPDATE CADCONV SET FK_CODIF = FK_CODIF - 1 WHERE MOD(FK_CODIF, 100) = 0"),
        acerto("CADCONV_RESPONSAVEL",
               "INSERT INTO CADCONV_RESPONSAVEL (PK_CADCONV_RESPONSAVEL, DB, FK_CADCONV, CONVENIO, TIPO, CODIF) "
               "SELECT PK_CADCONV, -1, PK_CADCONV, CONVENIO, 'MA', 2 + 4 * MOD(PK_CADCONV, 40) FROM CADCONV"),
        // A supplier's number for the court is its document's digits; a
        // foreign one's document is its passport.
        acerto("DESFOR", "UPDATE DESFOR SET AUDESP_NUMERO = REPLACE(REPLACE(REPLACE(INSMF, '.', ''), '-', ''), '/', '') "
                         "WHERE CODTIP IN ('01', '02')"),
        acerto("DESFOR", "UPDATE DESFOR SET ESTRANGEIRO_DOC = 'P' || LPAD(CAST(CODIF AS VARCHAR(9)), 9, '0') "
                         "WHERE CODTIP = '03'"),
        // The entity's responsible persons are natural persons of the
        // register, with their e-mail and telephone.
        acerto("RESPONSAVEIS", "UPDATE RESPONSAVEIS R SET CPF = (SELECT D.INSMF FROM DESFOR D WHERE D.CODIF = 2 + 4 * R.CODIGO), "
                               "EMAIL = COALESCE(EMAIL, 'responsavel' || CODIGO || '@saojoao.mg.gov.br'), DDDFONE = '31', "
                               "FONE = COALESCE(FONE, '3555' || LPAD(CAST(CODIGO AS VARCHAR(4)), 4, '0')), "
                               "RG = COALESCE(RG, 'MG' || LPAD(CAST(1000000 + 7919 * CODIGO AS VARCHAR(8)), 8, '0')), "
                               "ORGAO_EXP = COALESCE(ORGAO_EXP, 'SSP/MG')"),
        // The 2025 accounting module names the financial balance's column of
        // the receipts bound to social assistance its own way.
        acerto("XMLFORFILES", "UPDATE XMLFORFILES SET ARQUIVO = REPLACE(ARQUIVO, 'VL_RECORC_RECUR_VINC_ASS_SOC', "
                              "'VL_RECORC_RECUR_VINC_ASSISTSOC') WHERE NOMEARQUIVO STARTING WITH 'BF_REG10_' "
                              "AND NOMEARQUIVO CONTAINING '_2025.'"),
        // The demo's exercises before 2025 keep the consolidated sheets
        // only: the city hall's own are the same figures.
        acerto("XMLFORFILES", "INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) "
                              "SELECT REPLACE(X.NOMEARQUIVO, '_CONSOLIDADO_', '_ISOLADO_'), X.ARQUIVO, X.DB "
                              "FROM XMLFORFILES X WHERE X.NOMEARQUIVO CONTAINING '_CONSOLIDADO_' AND NOT EXISTS "
                              "(SELECT 1 FROM XMLFORFILES I WHERE I.NOMEARQUIVO = "
                              "REPLACE(X.NOMEARQUIVO, '_CONSOLIDADO_', '_ISOLADO_'))"),
        // Each item of a process on the allocation its detail names, for
        // the whole of its reference price: what the 2024 tenders' budget
        // resources read.
        acerto("CADPROLIC_DETALHE", "UPDATE CADPROLIC_DETALHE CD SET ITEM = (SELECT CP.ITEM FROM CADPROLIC CP "
                                    "WHERE CP.PK_CADPROLIC = CD.FK_CADPROLIC) WHERE CD.ITEM IS NULL"),
        acerto("CADPROLIC_DETALHE_FIC",
               "INSERT INTO CADPROLIC_DETALHE_FIC (PK_CADPROLIC_DETALHE_FIC, DB, NUMLIC, ITEM, FICHA, VALORADT, QTDADT, "
               "QTDENC, VALORENC) SELECT CD.PK_CADPROLIC_DETALHE, -1, CD.NUMLIC, CD.ITEM, CD.FICHA, CP.QUAN1 * CP.VAMED1, "
               "CP.QUAN1, 0, 0 FROM CADPROLIC_DETALHE CD JOIN CADPROLIC CP ON CP.PK_CADPROLIC = CD.FK_CADPROLIC"),
        // One commitment in fifty of the city hall's month pays an agreement
        // it grants, through its liquidation and payment, by cheque into the
        // beneficiary's default account: the agreements' instalments.
        acerto("DESPES", "UPDATE DESPES D SET FK_CADCONV = 1 + MOD(D.PKEMP, 180) WHERE MOD(D.PKEMP, 50) = 11 "
                         "AND D.ANO_RESTO IS NULL AND D.PKEMPA IS NULL AND COALESCE(D.TPEM, '') <> 'AN' "
                         "AND EXISTS (SELECT 1 FROM DESDIS DD WHERE DD.FICHA = D.FICHA AND DD.EMPRESA = 1)"),
        acerto("VIEWLIQ", "UPDATE VIEWLIQ L SET PK_VIEWLIQ = L.PKEMP, FK_DESPES = L.PKEMP, PARCELA_CONVENIO = "
                          "CAST(1 + MOD(L.PKEMP, 3) AS VARCHAR(3)), DTPRAZOPREST_PARC_CONV = DATEADD(90 DAY TO L.DATAE) "
                          "WHERE L.NUMSUB = 1 AND EXISTS (SELECT 1 FROM DESPES D WHERE D.PKEMP = L.PKEMP "
                          "AND D.FK_CADCONV IS NOT NULL)"),
        acerto("DESSUB", "UPDATE DESSUB S SET FK_VIEWLIQ = S.PKEMP WHERE S.NUMSUB = 2 AND EXISTS (SELECT 1 FROM DESPES D "
                         "WHERE D.PKEMP = S.PKEMP AND D.FK_CADCONV IS NOT NULL)"),
        acerto("SUBORD", "UPDATE SUBORD O SET FK_DESSUB = (SELECT MIN(S.PK_DESSUB) FROM DESSUB S WHERE S.PKEMP = O.PKEMP "
                         "AND S.NUMSUB = 2), FK_ORDPAG = O.ORDPG WHERE O.NUMSUB = 2 AND EXISTS (SELECT 1 FROM DESPES D "
                         "WHERE D.PKEMP = O.PKEMP AND D.FK_CADCONV IS NOT NULL)"),
        acerto("DESFOR_BANCO", "INSERT INTO DESFOR_BANCO (PK_DESFOR_BANCO, DB, CODIF, BANCO, AGENCIA, CONTA, PADRAO) "
                               "SELECT ROW_NUMBER() OVER (ORDER BY F.CODIF), -1, F.CODIF, '001', "
                               "LPAD(CAST(1000 + MOD(F.CODIF * 7, 9000) AS VARCHAR(4)), 4, '0'), "
                               "LPAD(CAST(F.CODIF * 104729 AS VARCHAR(12)), 8, '0') || '-' || MOD(F.CODIF, 10), 'S' "
                               "FROM (SELECT DISTINCT FK_CODIF AS CODIF FROM CADCONV WHERE FK_CODIF IS NOT NULL) F"),
        acerto("CHEQORD", "UPDATE CHEQORD Q SET FK_ORDPAG = Q.ORDPG, DESFOR_CONTA = (SELECT MIN(K.CONTA) FROM SUBORD O "
                          "JOIN DESPES D ON D.PKEMP = O.PKEMP JOIN CADCONV A ON A.PK_CADCONV = D.FK_CADCONV "
                          "JOIN DESFOR_BANCO K ON K.CODIF = A.FK_CODIF WHERE O.ORDPG = Q.ORDPG) "
                          "WHERE EXISTS (SELECT 1 FROM SUBORD O JOIN DESPES D ON D.PKEMP = O.PKEMP "
                          "WHERE O.ORDPG = Q.ORDPG AND D.FK_CADCONV IS NOT NULL)"),
        // A third of those payments, of every instalment, have the
        // beneficiary's rendering of accounts analysed in the month (ten days
        // after the payment, at the latest on the month's last day), approved
        // without an extension by a person of the register.
        acerto("DESPESPRESTACAO",
               "INSERT INTO DESPESPRESTACAO (PK_DESPESPRESTACAO, DB, FK_DESSUB, DTPRESTACAO, RESULTADO_ANALISE, "
               "PRORROGACAO_PRAZO, FK_DESFOR) SELECT S.PK_DESSUB, -1, S.PK_DESSUB, MINVALUE(DATEADD(10 DAY TO S.DTPAG), "
               "DATEADD(-1 DAY TO DATEADD(1 MONTH TO DATEADD(1 - EXTRACT(DAY FROM S.DTPAG) DAY TO S.DTPAG)))), '1', '2', "
               "2 + 4 * MOD(S.PK_DESSUB, 40) FROM DESSUB S WHERE S.NUMSUB = 2 AND S.FK_VIEWLIQ IS NOT NULL "
               "AND MOD(S.PKEMP, 9) IN (0, 4, 8)"),
    };
}

// Registers and movements made by statements on the rows made, after them,
// so that the seed's draws stay as they were; the month is that of the cash
// book. The fleet of the run's entity: 120 vehicles (one in eight a machine,
// one in eight a school bus, one in six rented from a company), the last four
// the other entity's; eleven registered this month and not yet sent, the rest
// sent before; two written off this month; one plate turned into the new
// pattern. Each vehicle is fuelled four times a month, from the warehouse or
// at the filling station under a commitment of the month; each school bus
// runs two routes.
#define MES_DO_CAIXA "(SELECT DATEADD(1 - EXTRACT(DAY FROM MAX(DTLAN)) DAY TO MAX(DTLAN)) AS INICIO FROM ORDCAI) M"
std::vector<TTabela> FeitasPorComando()
{
    const auto carga = [](const char* tabela, const char* sql) { return TTabela{tabela, 0, {}, false, sql}; };
    return {
        carga("VEICULO_MARCA", "INSERT INTO VEICULO_MARCA (CODIGO_MAR, DESCRICAO_MAR) SELECT PK_CADEST, "
                               "CASE PK_CADEST WHEN 1 THEN 'AURORA' WHEN 2 THEN 'TAPAJÓS' WHEN 3 THEN 'SERRANA' "
                               "WHEN 4 THEN 'MINUANO' WHEN 5 THEN 'CARAJÁS' ELSE 'PAMPA' END "
                               "FROM CADEST WHERE PK_CADEST <= 6"),
        carga("VEICULO",
              "INSERT INTO VEICULO (PK_VEICULO, PLACA, MODELO, ANO, DTCADASTRO, DTENVIO_TCE, CODIGO_MARCA_VEI, TIPO_TCE, "
              "SUBTIPO_TCE, VINCULO_TCE, DESLOCAMENTO_TCE, CHASSI, RENAVAM, PATRIMONIAL, INATIVO, CODIF_TERCEIRO, KMINICIAL) "
              "SELECT K, CASE K WHEN 50 THEN 'QMG0A50' ELSE 'QMG' || LPAD(CAST(K AS VARCHAR(4)), 4, '0') END, "
              "CASE MOD(K, 8) WHEN 0 THEN 'RETROESCAVADEIRA 4X4' WHEN 1 THEN 'ÔNIBUS ESCOLAR 44 LUGARES' "
              "WHEN 4 THEN 'CAMINHONETE CABINE DUPLA 4X4 DIESEL' WHEN 5 THEN 'AMBULÂNCIA DE SIMPLES REMOÇÃO' "
              "WHEN 6 THEN 'CAMINHÃO BASCULANTE 6X4' WHEN 7 THEN 'MOTOCICLETA 160 CC' ELSE 'HATCH 1.0 FLEX' END, "
              "CAST(2012 + MOD(7 * K, 14) AS VARCHAR(4)), "
              "CASE WHEN MOD(K, 11) = 3 THEN DATEADD(MOD(K, 28) DAY TO M.INICIO) ELSE DATEADD(-30 - 9 * K DAY TO M.INICIO) END, "
              "CASE WHEN MOD(K, 11) = 3 THEN NULL ELSE DATEADD(-20 - 9 * K DAY TO M.INICIO) END, 1 + MOD(K, 6), "
              "CASE WHEN MOD(K, 8) = 0 THEN '04 - MÁQUINA' ELSE '03 - VEÍCULO AUTOMOTOR' END, "
              "CASE MOD(K, 8) WHEN 0 THEN '09' WHEN 1 THEN '05' WHEN 4 THEN '04' WHEN 5 THEN '06' WHEN 6 THEN '07' "
              "WHEN 7 THEN '08' ELSE '03' END, "
              "CASE WHEN MOD(K, 6) = 2 THEN '02 - LOCADO' ELSE '01 - PRÓPRIO' END, "
              "CASE WHEN MOD(K, 8) = 1 THEN '02' ELSE '01' END, "
              "CASE WHEN MOD(K, 8) = 0 THEN NULL ELSE '9BD' || LPAD(CAST(7919 * K AS VARCHAR(14)), 14, '0') END, "
              "CASE WHEN MOD(K, 8) = 0 THEN NULL ELSE LPAD(CAST(1000000 + 104729 * K AS VARCHAR(11)), 11, '0') END, "
              "'PAT' || LPAD(CAST(K AS VARCHAR(5)), 5, '0'), CASE WHEN K IN (33, 99) THEN '1' ELSE '0' END, "
              "CASE WHEN MOD(K, 6) = 2 THEN (SELECT MIN(F.CODIF) FROM DESFOR F WHERE F.CODTIP = '02' "
              "AND F.CODIF >= MOD(37 * K, 4000)) END, 12000 + MOD(1777 * K, 80000) "
              "FROM (SELECT PK_CADEST AS K FROM CADEST WHERE PK_CADEST <= 120) P CROSS JOIN " MES_DO_CAIXA),
        // Each vehicle on a cost centre: the school buses each on one of
        // their own (1 to 15), which carries its plate.
        carga("VEICULO_TCE",
              "INSERT INTO VEICULO_TCE (CODIGO, PLACA, CODCCUSTO, DT_INSERIR, DTENVIO_TCE, DTBAIXA, TIPO_BAIXA, DESCR_BAIXA) "
              "SELECT V.PK_VEICULO, V.PLACA, CASE WHEN V.PK_VEICULO > 116 THEN 37 + MOD(V.PK_VEICULO, 4) "
              "WHEN MOD(V.PK_VEICULO, 8) = 1 THEN 1 + (V.PK_VEICULO - 1) / 8 ELSE 16 + MOD(V.PK_VEICULO, 21) END, "
              "CAST(V.DTCADASTRO AS DATE), CAST(V.DTENVIO_TCE AS DATE), "
              "CASE V.PK_VEICULO WHEN 33 THEN DATEADD(18 DAY TO M.INICIO) WHEN 99 THEN DATEADD(25 DAY TO M.INICIO) END, "
              "CASE V.PK_VEICULO WHEN 33 THEN '01' WHEN 99 THEN '99' END, "
              "CASE V.PK_VEICULO WHEN 99 THEN 'PERDA TOTAL EM SINISTRO' END FROM VEICULO V CROSS JOIN " MES_DO_CAIXA),
        carga("CENTROCUSTO", "UPDATE CENTROCUSTO C SET PLACA = (SELECT T.PLACA FROM VEICULO_TCE T "
                             "WHERE T.CODCCUSTO = C.CODCCUSTO AND MOD(T.CODIGO, 8) = 1) WHERE C.CODCCUSTO <= 15"),
        // The two fuels, old products of the register.
        carga("CADEST", "UPDATE CADEST SET TIPOPRO_TCE = '01 - COMBUSTÍVEL' WHERE PK_CADEST IN (3999, 4000)"),
        // Requisition R fuels vehicle 1 + MOD(R - 1, 120) in the month's
        // week (R - 1) / 120: the even weeks from the warehouse, the odd ones
        // at the station under a commitment of the entity dated before.
        carga("REQUI",
              "INSERT INTO REQUI (PK_REQUI, DB, EMPRESA, NUM, ANO, REQUI, ENTR, SAID, ENTR_SAID, DTPAG, PKEMP_REQUI) "
              "SELECT P.R, -1, 1, P.R, EXTRACT(YEAR FROM M.INICIO), LPAD(CAST(P.R AS VARCHAR(6)), 6, '0') || '/' "
              "|| SUBSTRING(CAST(EXTRACT(YEAR FROM M.INICIO) AS VARCHAR(4)) FROM 3 FOR 2), "
              "CASE WHEN MOD(P.J, 2) = 0 THEN 'N' ELSE 'S' END, 'S', CASE WHEN MOD(P.J, 2) = 0 THEN 'N' ELSE 'S' END, "
              "DATEADD(2 + 7 * P.J + MOD(P.K, 5) DAY TO M.INICIO), "
              // The appropriation's test as EXISTS, so the commitment is found
              // walking its key from 40 * R, not by joining every appropriation.
              "CASE WHEN MOD(P.J, 2) = 1 THEN (SELECT FIRST 1 D.PKEMP FROM DESPES D "
              "WHERE D.PKEMP >= 40 * P.R AND D.TPEM <> 'AN' AND D.ANO_RESTO IS NULL "
              "AND D.DATAE <= DATEADD(2 + 7 * P.J + MOD(P.K, 5) DAY TO M.INICIO) "
              "AND EXISTS (SELECT 1 FROM DESDIS DD WHERE DD.FICHA = D.FICHA AND DD.EMPRESA = 1 AND DD.EXTRA = 'N') "
              "ORDER BY D.PKEMP) END "
              "FROM (SELECT PK_CADEST AS R, 1 + MOD(PK_CADEST - 1, 120) AS K, (PK_CADEST - 1) / 120 AS J FROM CADEST "
              "WHERE PK_CADEST <= 480) P CROSS JOIN " MES_DO_CAIXA " WHERE P.K <= 116 AND P.K NOT IN (33, 99)"),
        // The supplier and number of the commitment, as the requisition records them.
        carga("REQUI", "UPDATE REQUI R SET CODIF = (SELECT D.CODIF FROM DESPES D WHERE D.PKEMP = R.PKEMP_REQUI), "
                       "NEMPG_REQUI = (SELECT D.NEMPG FROM DESPES D WHERE D.PKEMP = R.PKEMP_REQUI) "
                       "WHERE R.PKEMP_REQUI IS NOT NULL"),
        // Diesel for the machines, buses, pick-ups and trucks, petrol for the rest.
        carga("ICADREQ",
              "INSERT INTO ICADREQ (PK_ICADREQ, DB, ID_REQUI, CADPRO, PLACA, CODCCUSTO, KM, QUAN2, VATO2) "
              "SELECT R.PK_REQUI, -1, R.PK_REQUI, E.CADPRO, T.PLACA, T.CODCCUSTO, "
              "V.KMINICIAL + (1 + (R.PK_REQUI - 1) / 120) * (180 + MOD(13 * V.PK_VEICULO, 120)), "
              "20 + MOD(7 * V.PK_VEICULO + 3 * R.PK_REQUI, 40), "
              "(20 + MOD(7 * V.PK_VEICULO + 3 * R.PK_REQUI, 40)) * CASE WHEN E.PK_CADEST = 3999 THEN 6.09 ELSE 6.29 END "
              "FROM REQUI R JOIN VEICULO V ON V.PK_VEICULO = 1 + MOD(R.PK_REQUI - 1, 120) "
              "JOIN VEICULO_TCE T ON T.CODIGO = V.PK_VEICULO "
              "JOIN CADEST E ON E.PK_CADEST = CASE WHEN MOD(V.PK_VEICULO, 8) IN (0, 1, 4, 6) THEN 3999 ELSE 4000 END"),
        carga("ROTAS_ESCOLARES",
              "INSERT INTO ROTAS_ESCOLARES (PK_ROTAS_ESCOLARES, CODIGO, PLACA, MES, NOME_ESTAB, LOCALIDADE, QTD_DIAS, "
              "DISTANCIA, NRO_PASSAG, TURNO) "
              "SELECT P.R, P.R, V.PLACA, LPAD(CAST(EXTRACT(MONTH FROM M.INICIO) AS VARCHAR(2)), 2, '0'), "
              "'ESCOLA MUNICIPAL RURAL Nº ' || CAST(1 + MOD(P.R - 1, 15) AS VARCHAR(2)), "
              "'COMUNIDADE DO CÓRREGO ' || CAST(P.R AS VARCHAR(2)), 20, 12.5 + MOD(3 * P.K, 40), 25 + MOD(P.K, 19), "
              "CASE WHEN P.R <= 15 THEN '01' ELSE '02' END "
              "FROM (SELECT PK_CADEST AS R, 1 + 8 * MOD(PK_CADEST - 1, 15) AS K FROM CADEST WHERE PK_CADEST <= 30) P "
              "JOIN VEICULO V ON V.PK_VEICULO = P.K CROSS JOIN " MES_DO_CAIXA),
        // Part of last year's unpaid commitments cancelled by a decree of the
        // month's 8th, both parts of one in eighteen of the entity's in the
        // court's preview: a commitment of their own naming the one cancelled,
        // with its source (the link group too where the source has three
        // characters, 2022 and before).
        carga("DESPES",
              "INSERT INTO DESPES (PKEMP, DB, FICHA, FK_DESDIS, PKEMPA, ANO_RESTO, VADEM, DATAE, CODIF, FRI, FRG, FRC, FONRO, "
              "VINGRUPO, CODLO_ANT, CFPRO_ANT, CATEC_ANT, PRODU, ATO_CANCELAMENTO_RP, DT_ATO_CANCELAMENTO_RP) "
              "SELECT N.PKEMP + ROW_NUMBER() OVER (ORDER BY D.PKEMP), D.DB, D.FICHA, D.FK_DESDIS, D.PKEMP, D.ANO_RESTO, "
              "-CAST(D.VADEM * 3 / 10 AS NUMERIC(18, 2)), DATEADD(9 + MOD(D.NEMPG, 15) DAY TO M.INICIO), D.CODIF, "
              "D.FRI, D.FRG, D.FRC, D.FONRO, CASE WHEN EXTRACT(YEAR FROM M.INICIO) <= 2022 THEN D.VINGRUPO END, "
              "D.CODLO_ANT, D.CFPRO_ANT, D.CATEC_ANT, "
              "'CANCELAMENTO DE RESTOS A PAGAR POR PRESCRIÇÃO', "
              "'DECRETO 87/' || CAST(EXTRACT(YEAR FROM M.INICIO) AS VARCHAR(4)), DATEADD(7 DAY TO M.INICIO) "
              "FROM DESPES D JOIN DESDIS DD ON DD.FICHA = D.FICHA AND DD.DB = D.DB "
              "JOIN TCE_RESTOS T ON T.NRO_EMP_KWIM = D.NEMPG AND T.EXERCICIO_EMP = D.ANO_RESTO AND T.ENTIDADE = 1 "
              "CROSS JOIN (SELECT MAX(PKEMP) AS PKEMP FROM DESPES) N CROSS JOIN " MES_DO_CAIXA " "
              "WHERE D.PKEMPA IS NULL AND DD.EMPRESA = 1 AND DD.BALCO LIKE '3211%' AND MOD(D.NEMPG - 1, 18) = 0"),
        // Half of one payment in a hundred (and of one extra-budget payment in
        // twenty), paid twice from a bank and given back on the month's last
        // day: an order that names the one it annuls, its parcel after the
        // payment's, the apportionment and the bank's entry of the amount
        // coming back, so that the day's payments and withdrawals agree.
        carga("ORDPAG",
              "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DB, EMPRESA, COMP, DTPAG, VALOR, DESCO, ORDPG_ANULA, PRODU) "
              "SELECT N.ORDPG + ROW_NUMBER() OVER (ORDER BY S.PKEMP), 1, -1, O.EMPRESA, 'S', "
              "DATEADD(-1 DAY TO DATEADD(1 MONTH TO M.INICIO)), -CAST(D.VAPAG / 2 AS NUMERIC(18, 2)), 0, O.ORDPG, "
              "'ANULAÇÃO PARCIAL DE PAGAMENTO EFETUADO EM DUPLICIDADE' "
              "FROM DESSUB D JOIN SUBORD S ON S.PKEMP = D.PKEMP AND S.NUMSUB = D.NUMSUB AND S.DB = D.DB "
              "JOIN ORDPAG O ON O.ORDPG = S.ORDPG AND O.DB = S.DB "
              "CROSS JOIN (SELECT MAX(ORDPG) AS ORDPG FROM ORDPAG) N CROSS JOIN " MES_DO_CAIXA " "
              "WHERE D.NUMSUB = 2 AND (MOD(D.PKEMP, 100) = 37 OR (MOD(D.PKEMP, 20) = 3 AND EXISTS (SELECT 1 FROM DESPES E "
              "JOIN DESDIS DD ON DD.FICHA = E.FICHA AND DD.DB = E.DB JOIN EXTRA X ON X.EXTRA = DD.FICHA_EXTRA "
              "AND X.EMPRESA = DD.EMPRESA AND X.DB = DD.DB WHERE E.PKEMP = D.PKEMP AND DD.EXTRA = 'S'))) "
              "AND NOT EXISTS (SELECT 1 FROM RATEIO_PAGAMENTO R JOIN DESCON C ON C.CONTA = R.CONTA "
              "WHERE R.PKEMP = D.PKEMP AND R.NUMSUB = 2 AND COALESCE(C.TIPOCONTABANCARIA_MA, 1) = 0)"),
        carga("DESSUB",
              "INSERT INTO DESSUB (PK_DESSUB, DB, PKEMP, SUBEM, VADEM, NUMSUB, NUMLIQ, NUMSUBA, VAPAG, DESCO, DTPAG, PRODU) "
              "SELECT N.PK + ROW_NUMBER() OVER (ORDER BY S.PKEMP), -1, S.PKEMP, 1, A.VALOR, 4, 1, 2, A.VALOR, 0, A.DTPAG, A.PRODU "
              "FROM ORDPAG A JOIN SUBORD S ON S.ORDPG = A.ORDPG_ANULA AND S.DB = A.DB "
              "CROSS JOIN (SELECT MAX(PK_DESSUB) AS PK FROM DESSUB) N"),
        carga("SUBORD", "INSERT INTO SUBORD (PK_SUBORD, DB, ORDPG, PKEMP, NUMSUB) "
                        "SELECT N.PK + ROW_NUMBER() OVER (ORDER BY S.PKEMP), -1, A.ORDPG, S.PKEMP, 4 "
                        "FROM ORDPAG A JOIN SUBORD S ON S.ORDPG = A.ORDPG_ANULA AND S.DB = A.DB "
                        "CROSS JOIN (SELECT MAX(PK_SUBORD) AS PK FROM SUBORD) N"),
        carga("RATEIO_PAGAMENTO",
              "INSERT INTO RATEIO_PAGAMENTO (PK_RATEIO_PAGAMENTO, DB, ID, EMPRESA, ORDPG, ORDPGSEQ, DTLAN, VALOR, DESCO, "
              "PKEMP, NEMPG, NUMSUB, CONTA, CONTAD, CHEQN, CHEQORDR) "
              "SELECT N.PK + ROW_NUMBER() OVER (ORDER BY R.PKEMP), -1, N.ID + ROW_NUMBER() OVER (ORDER BY R.PKEMP), "
              "R.EMPRESA, A.ORDPG, N.SEQ + ROW_NUMBER() OVER (ORDER BY R.PKEMP), A.DTPAG, A.VALOR, 0, R.PKEMP, R.NEMPG, 4, "
              "R.CONTA, R.CONTAD, R.CHEQN, R.CHEQORDR "
              "FROM RATEIO_PAGAMENTO R JOIN ORDPAG A ON A.ORDPG_ANULA = R.ORDPG AND A.DB = R.DB "
              "CROSS JOIN (SELECT MAX(PK_RATEIO_PAGAMENTO) AS PK, MAX(ID) AS ID, MAX(ORDPGSEQ) AS SEQ "
              "FROM RATEIO_PAGAMENTO) N WHERE R.NUMSUB = 2"),
        carga("ORDCAI",
              "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, FK_DESCON_DETALHE, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN, NOME) "
              "SELECT N.REG + ROW_NUMBER() OVER (ORDER BY R.PKEMP), -1, R.CONTA, R.CONTAD, DD.PK_DESCON_DETALHE, R.DTLAN, "
              "R.VALOR, 0, NULL, R.CHEQN, 'ANULAÇÃO PARCIAL DE PAGAMENTO EFETUADO EM DUPLICIDADE' "
              "FROM RATEIO_PAGAMENTO R JOIN DESCON_DETALHE DD ON DD.CONTA = R.CONTA AND DD.CONTAD = R.CONTAD AND DD.DB = R.DB "
              "CROSS JOIN (SELECT MAX(REG) AS REG FROM ORDCAI) N WHERE R.NUMSUB = 4"),
        carga("LOG_DB", "INSERT INTO LOG_DB (DB, USUARIO, ACAO, TABELA, LOG, DATA) SELECT -1, 'FROTA', 'ALTEROU', 'VEICULO', "
                        "'PLACA -> Old=QMG0050 -> New=QMG0A50', DATEADD(11 DAY TO M.INICIO) FROM " MES_DO_CAIXA),
    };
}
#undef MES_DO_CAIXA

// May's monthly package of the city hall writes records in every file but
// those this entity cannot have: TCE, OBELAC, AOB and CUTE, which the suite
// keeps no register for and always sends with the empty-file record;
// METAREAL, PROC and IDERP, sent with records only in December; DIPR and
// PARPPS, a pension fund's files (PARPPS in December too).
// The log holds advisories only, so that the month locks its movement as a
// clean one does; with the errors asked for, the revenues of four decimals
// and the revenue codes outside the suite's pattern are there on purpose.
// The tables and their sizes. A later writer adds its table here; its columns
// come from the schema, so only the links and the coded columns need a rule.
std::vector<TTabela> Tabelas(const MunicipioSintetico::TOpcoes& o)
{
    using MunicipioSintetico::kEntidade;
    using MunicipioSintetico::kOutraEntidade;
    const QString ano = QString::number(o.ano);
    const QString mes = QStringLiteral("%1").arg(o.mes, 2, 10, QLatin1Char('0'));
    const TRegras empenho = {
        {"PKEMP", seq()}, {"DB", fixo(-1)},
        {"FICHA", [](TGerador&, qint64 i) { return Variant(fichaDespesa(i)); }},
        {"FK_DESDIS", [](TGerador&, qint64 i) { return Variant(fichaDespesa(i)); }},
        {"NEMPG", seq()}, {"VADEM", empenhado()}, {"VAPAG", valorDe(TLado::Pagamento)},
        {"DATAE", dataMes()},
        {"FK_CONTRATOS", [](TGerador& g, qint64) { return g.chance(400) ? Variant(qint64(1 + g.n(kContratos))) : Variant(); }},
        {"TPEM", escolha({"OR", "OR", "ES", "GL"})}, {"SUBEM", fixo(1)}, {"DESCO", fixo(Decimal(0, 4))},
        {"DTPAG", diaDe(TLado::Pagamento)}, {"PRODU", texto(500)}, {"CODIF", ref(kFornecedores)},
        {"CATEC", naturezaRef()}, {"PKEMPA", nulo()}, {"ANO_RESTO", nulo()}, {"REFORCO", fixo("N")},
        {"CODLO_ANT", nulo()},
        // An extra-budget card's commitment carries its own source.
        {"FRC", emVezDoPadraoAte2022(37, 3, [](qint64) { return Variant("01"); })},
        {"VINGRUPO", vinculoDaFonte([](qint64 i) { return fichaDespesa(i); })}};
    const TRegras liquidacao = {
        {"PKEMP", seq()}, {"DB", fixo(-1)}, {"NUMSUB", fixo(1)}, {"NUMSUBA", nulo()}, {"LIQSEQ_ORDCRONOL", fixo(1)},
        {"CODPER", [](TGerador&, qint64 i) { return Variant(1 + kUnidades + (fichaDespesa(i) - 1) % kUnidades); }},
        {"VADEM", liquidado()}, {"DATAE", dataMes()}, {"PRODU", texto(200)}};
    const TRegras receita = {
        {"NLANC", seq()}, {"PK_RECEIT", seq()}, {"DB", fixo(-1)},
        {"FICHA", [](TGerador&, qint64 i) { return Variant(fichaReceita(i)); }},
        {"FK_FICHA", [](TGerador&, qint64 i) { return Variant(fichaReceita(i)); }}, {"DTLAN", diaDe(TLado::Receita)},
        {"VAREC", valorDe(TLado::Receita)}, {"HISTO", texto(500)},
        {"CONTA", [](TGerador&, qint64 i) { return Variant(contaBanco(i)); }}, {"CONTAD", ref(2)}};
    std::vector<TTabela> tabelas = {
        {"CADCLI", 1,
         {{"PK_CADCLI", seq()}, {"DB", fixo(-1)}, {"CGC", fixo("18.236.120/0001-58")}, {"MEXER", fixo(ano)},
          {"EST", fixo("MG")}, {"CLNT1", fixo("MUNICÍPIO DE SÃO JOÃO D’ALIANÇA – SINTÉTICO")},
          {"CID", fixo("SÃO JOÃO D’ALIANÇA")}, {"ENDERE", fixo("PRAÇA DA CONCEIÇÃO, Nº 1")},
          {"CIDADE_IBGE", fixo("3100104")}, {"HABITANTES", fixo(250000)}, {"EMPRESA", fixo(kEntidade)}},
         true},
        {"TABEMPRESA", 2,
         {{"EMPRESA", seq()}, {"DB", fixo(-1)},
          {"NOME", [](TGerador&, qint64 i) {
               return Variant(i == 0 ? QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOÃO D’ALIANÇA")
                                     : QStringLiteral("CÂMARA MUNICIPAL DE SÃO JOÃO D’ALIANÇA"));
           }},
          {"CGC", [](TGerador&, qint64 i) {
               return Variant(i == 0 ? QStringLiteral("18.236.120/0001-58") : QStringLiteral("18.236.121/0001-01"));
           }},
          {"TIPO", [](TGerador&, qint64 i) { return Variant(qint64(i == 0 ? 1 : 2)); }},
          {"CODAUDESP", [](TGerador&, qint64 i) { return Variant(i == 0 ? QStringLiteral("02") : QStringLiteral("01")); }},
          {"CODIGO_ORG", fixo("02")}, {"COD_UNID", fixo("02001")}, {"ORGAO_RESPLIC", fixo("02")},
          {"UNID_RESPLIC", fixo("02001")}, {"CODIF_ASSESS_CONTABIL", fixo(1)}, {"ASSESSORIA_CONTABIL", fixo("1")},
          // The journal is closed for the whole year: any month's trial balance can go.
          {"TRAVA", fixo(QDate(o.ano, 12, 31))},
          // The single treasury account's law, and the norm of the month that
          // regulates the procurement law's art. 20.
          {"CONTA_UNICA", fixo("S")}, {"LEI_CONTA_UNICA", fixo("1.845")},
          {"DTLEI_CONTA_UNICA", fixo(QDate(2021, 4, 15))},
          {"ART20NORMA_NUM", [](TGerador& g, qint64 i) { return Variant(QStringLiteral("%1/%2").arg(12 + i).arg(g.ano() % 100)); }},
          {"ART20NORMA_DT", fixo(QDate(o.ano, o.mes, 8))}, {"ART20NORMA_PUB", fixo(QDate(o.ano, o.mes, 9))}},
         true},
        {"RESPONSAVEIS", 12,
         {{"EMPRESA", [](TGerador&, qint64 i) { return Variant(qint64(i < 8 ? kEntidade : kOutraEntidade)); }},
          {"CODIGO", seq()}, {"DB", fixo(-1)},
          // The entity's accountant, internal control, authoriser,
          // treasurer and budget officer in turn (the mayor is the manager).
          {"TIPO_RELAT", [](TGerador& g, qint64 i) {
               g.n(5);
               return Variant(QString::fromUtf8(std::array{"CONTADOR", "CONTROLE INTERNO", "ORDENADOR", "TESOUREIRO",
                                                           "RESP. ORÇAMENTO MUNIC."}[size_t(i % 5)]));
           }},
          {"NOME", nomePessoa()},
          {"DATA_INICIO", fixo(QDate(o.ano - 1, 1, 1))}, {"DATA_FIM", fixo(QDate(o.ano + 3, 12, 31))},
          {"CPF", [](TGerador& g, qint64) { return Variant(g.digitos(11)); }}, {"UF_CRC", fixo("MG")},
          {"DDDFONE", fixo("31")}}},
        {"DESFOR", kFornecedores,
         {{"CODIF", seq()}, {"PK_DESFOR", seq()}, {"DB", fixo(-1)}, {"CODTIP", tipoFornecedor()}, {"INSMF", documento()},
          {"AUDESP_NUMERO", [](TGerador& g, qint64) { return Variant(g.digitos(14)); }}, {"NOME", nomePessoa()},
          {"UF", fixo("MG")}, {"CEP", fixo("38540-000")}, {"CEPCI", fixo("SÃO JOÃO DO ORIENTE")},
          {"BLOQ_OPCAO", fixo("N")}}},
        {"TABCATEC", kNaturezas,
         {{"CATEC", [](TGerador&, qint64 i) { return Variant(natureza(i)); }}, {"PK_TABCATEC", seq()},
          {"NOME", texto(100)}, {"CATEGORIA", fixo("3")}, {"GRUPO", fixo("3")}, {"MODALIDADE", fixo("90")},
          {"ELEMENTO", [](TGerador&, qint64 i) { return Variant(QString::number(30 + i / 20)); }},
          {"DESDOBRO", [](TGerador&, qint64 i) { return Variant(QStringLiteral("%1").arg(i % 20, 2, 10, QLatin1Char('0'))); }},
          {"EXCLUIDO", fixo("N")}}},
        {"DESDIS", kFichasDespesa,
         {{"FICHA", seq()}, {"PK_DESDIS", seq()}, {"DB", fixo(-1)}, {"EMPRESA", entidadeDoCadastro(kFichasDespesa)},
          {"EXTRA", escolha({"N", "N", "N", "N", "N", "N", "N", "N", "N", "S"})}, {"CATEC", naturezaRef()},
          {"FONINDUSO", fixo("1")}, {"FONGRUPO", escolha({"500", "501", "600", "659"})}, {"FONCODIGO", codigoDaFonte()},
          {"VINGRUPO", vinculoDaFonte([](qint64 i) { return i; })},
          {"FONRO", fixo("0000")}, {"CODLO", unidadeDe([](qint64 i) { return i; })},
          {"ORGAO", [](TGerador&, qint64 i) { return Variant(QStringLiteral("%1").arg(orgaoDa(i), 2, 10, QLatin1Char('0'))); }},
          {"UNIDADE", [](TGerador&, qint64 i) { return Variant(QStringLiteral("%1").arg(unidadeDa(i), 2, 10, QLatin1Char('0'))); }},
          {"CFPRO", programatica()}, {"DOTAC", valor()}, {"RPROC", escolha({"S", "N"})},
          {"FICHA_EXTRA", [](TGerador&, qint64 i) { return Variant(1 + i % kContasExtra); }},
          {"BALCO", fixo("3.1.1.1.1.01.00")}, {"PODER", fixo("02")},
          {"FUNCAO", [](TGerador&, qint64 i) { return Variant(funcaoDa(i)); }},
          {"SUBFUNCAO", [](TGerador&, qint64 i) { return Variant(subfuncaoDa(i)); }}}},
        {"DESPES", nMovimentoTotal, empenho},
        // One liquidation per commitment, by the unit's liquidator.
        {"VIEWLIQ", nMovimentoTotal, liquidacao},
        {"DESSUB", nMovimentoTotal,
         {{"PK_DESSUB", seq()}, {"DB", fixo(-1)}, {"PKEMP", seq()}, {"SUBEM", fixo(1)}, {"VADEM", valor()},
          {"NUMSUB", fixo(2)}, {"NUMLIQ", fixo(1)}, {"NUMSUBA", nulo()}, {"VAPAG", valorDe(TLado::Pagamento)},
          {"DESCO", fixo(Decimal(0, 4))}, {"DTPAG", diaDe(TLado::Pagamento)}}},
        {"VIEWVAPAG", nMovimentoTotal,
         {{"EMPRESA", entidadeDoMovimento()}, {"PKEMP", seq()},
          {"FICHA", [](TGerador&, qint64 i) { return Variant(fichaDespesa(i)); }}, {"DTPAG", dataMes()},
          {"VAPAG", valor()}}},
        {"ORDPAG", nMovimentoTotal,
         {{"ORDPG", seq()}, {"ORDPGSEQ", fixo(1)}, {"DB", fixo(-1)}, {"EMPRESA", entidadeDoMovimento()},
          {"COMP", fixo("S")}, {"DTPAG", diaDe(TLado::Pagamento)}, {"VALOR", valorDe(TLado::Pagamento)},
          {"DESCO", fixo(Decimal(0, 4))}, {"ORDPG_ANULA", nulo()}, {"PRODU", texto(200)}}},
        // The payment's parcel, its order and its bank document: one of each per commitment.
        {"SUBORD", nMovimentoTotal,
         {{"PK_SUBORD", seq()}, {"DB", fixo(-1)}, {"ORDPG", seq()}, {"PKEMP", seq()}, {"NUMSUB", fixo(2)}}},
        {"TIPO_DOC_FINANCEIRO", kTiposDocumento,
         {{"CODIGO", seq()}, {"DB", fixo(-1)}, {"DESCR", escolha({"CHEQUE", "TRANSFERÊNCIA ELETRÔNICA", "DÉBITO EM CONTA", "PIX", "BOLETO"})}}},
        {"CHEQORD", nMovimentoTotal,
         {{"CHEQORD", seq()}, {"DB", fixo(-1)}, {"ORDPG", seq()},
          {"CONTA", [](TGerador&, qint64 i) { return Variant(contaBanco(i)); }},
          {"CONTAD", [](TGerador&, qint64 i) { return Variant(1 + i % 2); }}, {"VALOR", valorDe(TLado::Pagamento)},
          {"CHEQN", [](TGerador& g, qint64) { return Variant(g.digitos(6)); }}, {"TIPODOCFINAN", ref(kTiposDocumento)}}},
        {"RATEIO_PAGAMENTO", nMovimentoTotal,
         {{"PK_RATEIO_PAGAMENTO", seq()}, {"DB", fixo(-1)}, {"ID", seq()}, {"EMPRESA", entidadeDoMovimento()},
          {"ORDPG", seq()}, {"ORDPGSEQ", seq()}, {"DTLAN", diaDe(TLado::Pagamento)}, {"VALOR", valorDe(TLado::Pagamento)},
          {"DESCO", fixo(Decimal(0, 4))}, {"PKEMP", seq()}, {"NEMPG", seq()}, {"NUMSUB", fixo(2)},
          {"CONTA", [](TGerador&, qint64 i) { return Variant(contaBanco(i)); }},
          {"CONTAD", [](TGerador&, qint64 i) { return Variant(1 + i % 2); }},
          {"CHEQN", [](TGerador& g, qint64) { return Variant(g.digitos(6)); }}, {"CHEQORDR", seq()}}},
        // Withholdings (INSS, income tax, ISS) on a share of the payments, to extra-budget revenue lines.
        {"DESCSUB", nRetencoes,
         {{"PK_DESCSUB", seq()}, {"DB", fixo(-1)}, {"PKEMP", [](TGerador&, qint64 i) { return Variant(1 + (i * 3) % nMovimento); }},
          {"NUMSUB", fixo(2)}, {"FK_DESSUB", nulo()},
          {"FK_RECDIS", [](TGerador&, qint64 i) { return Variant(1 + (i % 72) * 10); }},
          {"FICHA", nulo()}, {"VALOR", [](TGerador& g, qint64) { return Variant(Decimal(qint64(100 + g.n(500000)) * 100, 4)); }},
          {"COMP", fixo("S")}}},
        // Who authorises: commitments (1), liquidations (2) and payments (3) of each unit.
        {"ORDENPER", kOrdenadores,
         {{"PK_ORDENPER", seq()}, {"DB", fixo(-1)}, {"EMPRESA", fixo(kEntidade)},
          {"TIPO_OPERACAO", [](TGerador&, qint64 i) { return Variant(QString::number(1 + i / kUnidades)); }},
          {"PERINICI", fixo(QDate(o.ano - 1, 1, 1))}, {"PERFINAL", fixo(QDate(o.ano + 2, 12, 31))},
          {"CODLO", unidadeDe([](qint64 i) { return i; })},
          // A natural person of the suppliers, as the liquidations' check wants.
          {"CPF", [](TGerador& g, qint64 i) {
               cpf()(g, i);
               return Variant(cpfValido(fornecedorPessoaFisica(i)));
           }},
          {"CODPER", seq()},
          {"AUTORIZADOR_NOME", nomePessoa()}}},
        {"TABUNIDADE", kUnidades,
         {{"CODLO", unidadeDe([](qint64 i) { return i; })}, {"DB", fixo(-1)},
          {"CODTCE", unidadeTCE()},
          {"PODER", fixo("02")},
          {"ORGAO", [](TGerador&, qint64 i) { return Variant(QStringLiteral("%1").arg(orgaoDa(i), 2, 10, QLatin1Char('0'))); }},
          {"UNIDADE", [](TGerador&, qint64 i) { return Variant(QStringLiteral("%1").arg(unidadeDa(i), 2, 10, QLatin1Char('0'))); }},
          {"NOME", texto(100)}, {"PK_TABUNIDADE", seq()}, {"CODAUDESP", nulo()},
          // The first units were registered with the court this month.
          {"DTENVIO_TCE", [](TGerador& g, qint64 i) { return Variant(i < 4 ? g.dataMes() : QDate(g.ano() - 4, 2, 1 + int(i))); }}}},
        {"DESCON", kContasBanco,
         {{"CONTA", seq()}, {"DB", fixo(-1)}, {"EMPRESA", entidadeDoCadastro(kContasBanco)},
          // Every account is registered with the court, as the journal's
          // bank lines need it: one its type left without a code takes its
          // own number (what the years that fall back to the account write).
          // The type's draws are made all the same, so the rows after it stay put.
          {"CODIGO_TCE", [](TGerador& g, qint64 i) {
               const Variant codigo = Padrao(g, TColuna{QString(), 37, 0, 0, 20, false});
               return codigo.isNull() ? Variant(QString::number(i + 1)) : codigo;
           }},
          // Opened years ago: the month's files list the accounts open at its end.
          {"DTLAN", [](TGerador& g, qint64) { return Variant(QDate(g.ano() - 3, 1, 2)); }},
          // The first account of each entity is the treasury's cash, which
          // pays and receives a share of the month as the banks do.
          {"TIPOCONTABANCARIA_MA", [](TGerador& g, qint64 i) {
               const char* const tipos[] = {"1", "2", "3"};
               const char* tipo = tipos[g.n(3)];
               return Variant(i == 0 || i == kContasBanco - kContasBanco / 10 ? "0" : tipo);
           }}}},
        {"DESCON_DETALHE", kContasBanco * 2,
         {{"CONTA", [](TGerador&, qint64 i) { return Variant(1 + i % kContasBanco); }},
          {"CONTAD", [](TGerador&, qint64 i) { return Variant(1 + i / kContasBanco); }}, {"PK_DESCON_DETALHE", seq()},
          {"DB", fixo(-1)}, {"CONTADNUM", [](TGerador& g, qint64) { return Variant(g.digitos(6) + QStringLiteral("-") + g.digitos(1)); }},
          {"VINGRUPO", fixo("100")}, {"BALCO_TCE", fixo("1.1.1.1.1.19.00")}, {"ISF", escolha({"F", "P"})},
          {"FONINDUSO", fixo("1")}, {"FONGRUPO", escolha({"500", "501", "600"})}, {"FONCODIGO", fixo("000")},
          {"FONRO", fixo("0000")}}},
        {"ORDCAI", 2 * nMovimentoTotal,
         {{"REG", seq()}, {"DB", fixo(-1)},
          {"CONTA", [](TGerador&, qint64 i) { return Variant(contaBanco(linhaDoLado(i))); }},
          {"CONTAD", [](TGerador&, qint64 i) { return Variant(1 + i % 2); }},
          // The bank account's detail row of CONTA and CONTAD (DESCON_DETALHE's key).
          {"FK_DESCON_DETALHE", [](TGerador&, qint64 i) { return Variant((i % 2) * kContasBanco + contaBanco(linhaDoLado(i))); }},
          {"DTLAN", [](TGerador& g, qint64 i) {
               return Variant(diaDoLado(deposito(i) ? TLado::Receita : TLado::Pagamento, g, linhaDoLado(i)));
           }},
          {"DEBIT", [](TGerador&, qint64 i) {
               return Variant(deposito(i) ? Decimal(0, 4) : valorDoLado(TLado::Pagamento, i));
           }},
          {"CREDI", [](TGerador&, qint64 i) {
               return Variant(deposito(i) ? valorDoLado(TLado::Receita, linhaDoLado(i)) : Decimal(0, 4));
           }},
          {"ORDCRE", nulo()}, {"NTRANSF", nulo()},
          {"CHEQORD", [](TGerador&, qint64 i) { return deposito(i) ? Variant() : Variant(qint64(i + 1)); }},
          {"CHEQN", [](TGerador& g, qint64) { return Variant(g.digitos(6)); }}, {"NOME", nomePessoa()}}},
        {"RECTAB", kFichasReceita,
         {{"PK_RECTAB", seq()}, {"DB", fixo(-1)}, {"CODRE", codigoReceita()},
          {"CODRENUMERO", [](TGerador&, qint64 i) { return Variant(codigoReceitaDa(i).remove(QLatin1Char('.'))); }},
          {"CODRE_ORIGEM", codigoReceita()}, {"NOMREC", texto(100)}}},
        // The budget's revenue forecast, one card per revenue.
        {"RECORC", kFichasReceita,
         {{"FICHA", seq()}, {"PK_RECORC", seq()}, {"DB", fixo(-1)}, {"EMPRESA", entidadeDoCadastro(kFichasReceita)},
          {"CODRE", codigoReceita()}, {"FK_RECTAB", seq()}, {"NOME", texto(100)}, {"VALOR", valor()},
          {"TOTOR", [](TGerador& g, qint64 i) {
               const Decimal v = g.valor(4);
               return Variant(i >= kPrimeiraDeducao && i < kPrimeiraDeducao + kDeducoes ? Decimal(0, 4) - v : v);
           }},
          {"FONINDUSO", fixo("1")}, {"FONGRUPO", escolha({"500", "501", "540", "600"})}, {"FONCODIGO", fixo("000")}}},
        {"RECDIS", kFichasReceita,
         {{"FICHA", seq()}, {"PK_RECDIS", seq()}, {"DB", fixo(-1)}, {"EMPRESA", entidadeDoCadastro(kFichasReceita)},
          {"EXTRA", escolha({"N", "N", "N", "N", "N", "N", "N", "N", "N", "S"})}, {"CODRE", codigoReceita()},
          {"NOME", texto(100)}, {"VALOR", valor()}, {"FK_RECTAB", seq()}, {"FONINDUSO", fixo("1")},
          {"FONGRUPO", escolha({"500", "501", "600"})}, {"FONCODIGO", fixo("000")}, {"BALCO", fixo("4.1.1.2.1.01.00")},
          {"FONRO", fixo("0000")}}},
        {"RECEIT", nMovimentoTotal, receita},
        {"RECALP", nMovimento / 10,
         {{"NLANC", seq()}, {"FICHA", ref(kFichasReceita)}, {"VALOR", valor()}, {"DTLAN", dataMes()},
          {"FICHA_DEDUZ", nulo()}}},
        // The decrees' alterations in pairs: a credit added and the one
        // reduced for it, of one amount, kind and relationship code, which
        // no third row of the decree shares (the seed's draws are made all
        // the same, so the rows after them stay put).
        {"DESALD", nMovimento / 10,
         {{"NLANC", seq()}, {"DB", fixo(-1)},
          {"FICHA", [](TGerador&, qint64 i) { return Variant(fichaDespesa(i)); }},
          {"FK_DESDIS", [](TGerador&, qint64 i) { return Variant(fichaDespesa(i)); }},
          {"VALOR", [](TGerador& g, qint64 i) {
               g.valor(4);
               const Decimal v = valorDe(quint64(i / 2) ^ 0xDE5A1Dull, 1, 100000);
               return Variant(i % 2 ? Decimal(0, 4) - v : v);
           }},
          {"DTLAN", dataMes()}, {"FK_DECRETO", [](TGerador&, qint64 i) { return Variant(1 + i / 2 % kDecretos); }},
          {"CODPAR", [](TGerador& g, qint64 i) {
               g.n(4);
               return Variant(QString::number(1 + i / 2 / kDecretos));
           }},
          {"IE", [](TGerador& g, qint64 i) {
               g.n(3);
               return Variant(qint64(1 + mistura(quint64(i / 2) ^ 0x1Eull) % 3));
           }},
          {"FK_CONTRATOS", nulo()}}},
        // The month's laws and the decrees that open credits under them.
        {"AUTORCAM", kLeis,
         {{"PK_AUTORCAM", seq()}, {"DB", fixo(-1)}, {"LEI", seq(1200)}, {"DTLEI", dataMes()},
          // 2023 takes no decree under the guidelines' law.
          {"TIPOLEI", o.ano == 2023 ? escolha({"LAO", "LAO", "AOP", "LOA", "AOP"}) : escolha({"LAO", "LAO", "AOP", "LOA", "LDO"})},
          {"TIPOCREDITO", escolha({"1", "2", "3"})},
          {"ARTIGO", [](TGerador& g, qint64) { return Variant(QString::number(1 + g.n(9))); }},
          {"JUSTIFICATIVA", texto(500)}, {"VL_AUTORIZADO", valor(2)}, {"AUTPERC", nulo()}}},
        {"CADDECRETO", kDecretos,
         {{"PK_CADDECRETO", seq()}, {"DB", fixo(-1)},
          {"DECRETONUM", [](TGerador&, qint64 i) { return Variant(QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0'))); }},
          {"DECRETOTIPO", fixo("D")}, {"TIPO_DECRETO", escolha({"01", "01", "02", "03", "04", "06"})}, {"DTLAN", dataMes()},
          {"DATAPUB", dataMes()}, {"VEICPUB", fixo("DIÁRIO OFICIAL DOS MUNICÍPIOS")}, {"HIST", textoDeAoMenos(100, 500)},
          {"LEI", [](TGerador&, qint64 i) { return Variant(1200 + i % kLeis); }}, {"DTLEI", dataMes()}}},
        {"CONTRATOS", kContratos,
         {{"PK_CONTRATOS", seq()}, {"DB", fixo(-1)}, {"EMPRESA", entidadeDoCadastro(kContratos)},
          {"CODIGO", contratoDe([](qint64 i) { return i; })}, {"ANO", fixo(o.ano)}, {"CODIF", ref(kFornecedores)},
          {"FK_CODIF", ref(kFornecedores)},
          // The process by key and by number (a contract's update is refused
          // in a locked period, so no later statement can set it): the
          // layouts that find its items through the number need it.
          {"FK_CADLICITACAO", [](TGerador&, qint64 i) { return Variant(1 + processoDoContrato(i)); }},
          {"NUMLIC", [](TGerador&, qint64 i) { return Variant(1 + processoDoContrato(i)); }},
          {"CODLO_GESTOR", unidadeDe([](qint64 i) { return i; })}, {"OBJETI", texto(200)}, {"CONTRATO_XML", nulo()},
          // Signed once the waiver or unenforceability is published.
          {"DTASSI", [](TGerador& g, qint64 i) {
               const QDate d = g.dataMes();
               const qint64 p = processoDoContrato(i);
               return Variant(modalidade(p) >= 3 ? std::max(d, dataEdital(g, p).addDays(kPublicacoes)) : d);
           }},
          {"TIPO_CONTRATO", fixo("N")},
          // Every sixth contract is of works, of a works tender.
          {"TIPOCO", [](TGerador& g, qint64 i) { return Variant(QString::fromLatin1(i % 6 == 0 ? "01" : g.chance(333) ? "02" : "03")); }},
          {"CONTRATONUM", [](TGerador& g, qint64 i) { return Variant(QStringLiteral("%1/%2").arg(i + 1).arg(g.ano())); }},
          {"OBJETO", texto(500)}, {"REGEXE", escolha({"1", "2", "3"})}, {"FORPAG", texto(100)}, {"GARANT", escolha({"01", "02", "04"})},
          {"TIPOPRAZO_TCE", escolha({"M", "D"})}, {"PRAZO_TCE", fixo("12")}, {"VIGENI", dataMes()}, {"VIGENF", dataAno(1)},
          {"VALCON", valor()}, {"TIPO_INSTRU", fixo("1")}, {"DTPUBL", dataMes()}, {"VEICPUB", fixo("DIÁRIO OFICIAL DO MUNICÍPIO")},
          {"REAJUSTE", escolha({"S", "N"})}, {"DATAREAJUSTE", dataAno(1)},
          // Readjusted every twelve months by one of the court's indices; a
          // criterion other than the index is described.
          {"PERIODICIDADEREAJUSTE", emVezDoPadrao(37, 2, [](qint64) { return Variant("12"); })},
          {"TIPOCRITERIOREAJUSTE", escolha({"1", "2"})},
          {"DSCCRITERIOREAJUSTE", emVezDoPadrao(37, 300, [](qint64) { return Variant("REPACTUAÇÃO PELA VARIAÇÃO DOS CUSTOS"); })},
          {"INDICEREAJUSTE", emVezDoPadrao(37, 2, [](qint64 i) { return Variant(QString::number(1 + i % 5)); })},
          {"DSCINDICEREAJUSTE", emVezDoPadrao(37, 300, [](qint64) { return Variant(); })}, {"BALCO_DEBITO", nulo()},
          {"HOUVE_RETIF", fixo("N")}, {"DTENVIO_TCE", nulo()}}},
        {"CONTRATOSITEMLICIT", kContratos * kItensPorContrato,
         {{"PK_CONTRATOSITEMLICIT", seq()}, {"DB", fixo(-1)}, {"FK_CONTRATOS", chaveDe([](qint64 i) { return i / kItensPorContrato; })},
          {"CONTRATO", contratoDe([](qint64 i) { return i / kItensPorContrato; })},
          {"CADPRO", [](TGerador&, qint64 i) { return Variant(codigoProduto((i * 7919) % kProdutos)); }},
          {"QTD", [](TGerador& g, qint64) { return Variant(qint64(1 + g.n(500))); }}, {"VLUNIT", valor()}}},
        {"CONTRATOS_DOTACAO", kContratos,
         {{"PK_CONTRATOS_DOTACAO", seq()}, {"DB", fixo(-1)}, {"CONTRATO", contratoDe([](qint64 i) { return i; })},
          {"FICHA", [](TGerador&, qint64 i) { return Variant(fichaDespesa(i)); }}, {"ANO_FICHA", fixo(o.ano)},
          {"CODLO", unidadeDe([](qint64 i) { return fichaDespesa(i) - 1; })}, {"CFPRO", programatica()}, {"CATEC", naturezaRef()}}},
        {"CPFCONTRATOS", kContratos,
         {{"PK_CPFCONTRATOS", seq()}, {"DB", fixo(-1)}, {"FK_CONTRATOS", seq()}, {"CONTRATO", contratoDe([](qint64 i) { return i; })},
          {"CPF", cpf()}, {"TIPO", fixo("C")}, {"TIPOASSINATURA", fixo("F")}}},
        // The inspector of each contract.
        {"CONTRATOS_RESPONSAVEL", kContratos,
         {{"PK_CONTRATOS_RESPONSAVEL", seq()}, {"DB", fixo(-1)}, {"NUMERO", contratoDe([](qint64 i) { return i; })},
          {"CODIF", ref(kFornecedores)}}},
        {"CONTRATOSADITAMENTO", kAditivos,
         {{"PK_CONTRATOSADITAMENTO", seq()}, {"DB", fixo(-1)}, {"FK_CONTRATOS", chaveDe([](qint64 i) { return (i * 3) % kContratos; })},
          {"CODIGO", seq()}, {"CONTRATO", contratoDe([](qint64 i) { return (i * 3) % kContratos; })}, {"TERMO", termo()},
          {"DTLAN", dataMes()}, {"DATAINSC", nulo()}, {"TIPO_TCE", escolha({"1", "2", "4", "6"})}, {"DESCRICAO", texto(250)},
          {"VALOR", valor()}, {"PERCENTUALREAJUSTE", nulo()}}},
        {"CONTRATOSADITAMENTO_PUBLIC", kAditivos,
         {{"PK_CONTRATOSADITAMENTO_PUBLIC", seq()}, {"DB", fixo(-1)}, {"FK_CONTRATOSADITAMENTO", seq()}, {"DATA", dataMes()},
          {"VEICULO", fixo("DIÁRIO OFICIAL DO MUNICÍPIO")}, {"ENVIA_TCE", fixo("S")}}},
        {"CONTRATOSAPOSTILAMENTO", kApostilas,
         {{"PK_CONTRATOSAPOSTILAMENTO", seq()}, {"DB", fixo(-1)}, {"FK_CONTRATOS", chaveDe([](qint64 i) { return (i * 7) % kContratos; })},
          {"CONTRATO", contratoDe([](qint64 i) { return (i * 7) % kContratos; })}, {"TERMO", termo()}, {"DTLAN", dataMes()},
          {"TIPO_APOSTILA", escolha({"01", "02", "03"})}, {"TIPO_ALT", escolha({"1", "2"})}, {"DESCRICAO", texto(250)},
          {"VALOR", valor()}}},
        // Agreements, their funding sources and amendments.
        {"CADCONV", kConvenios,
         {{"PK_CADCONV", seq()}, {"DB", fixo(-1)}, {"EMPRESA", entidadeDoCadastro(kConvenios)},
          {"CONVENIO", [](TGerador& g, qint64 i) { return Variant(QStringLiteral("%1%2").arg(g.ano()).arg(i + 1, 3, 10, QLatin1Char('0'))); }},
          {"NUMCONV", [](TGerador& g, qint64 i) { return Variant(QStringLiteral("%1/%2").arg(i + 1).arg(g.ano())); }},
          {"NUMCONV_PADRAOTCE", [](TGerador& g, qint64 i) { return Variant(QStringLiteral("%1/%2").arg(i + 1, 6, 10, QLatin1Char('0')).arg(g.ano())); }},
          {"DTASSI", dataMes()}, {"ESPECIF", texto(500)}, {"DATA", dataMes()}, {"DTVENC", dataAno(1)}, {"VALOR", valor(2)},
          {"VALORCONTRAPARTIDA", valor(2)}, {"TIPO", [](TGerador& g, qint64) { return Variant(qint64(1 + g.n(8))); }},
          {"TIPOESFERA", escolha({"F", "E", "M"})}, {"FK_CODIF", ref(kFornecedores)}, {"DTENVIO_TCE", nulo()},
          {"CPF_RESPON_ASSI", cpf()}, {"CARGO_RESPON_ASSI", fixo("PREFEITO MUNICIPAL")}}},
        {"CADCONV_DETALHE", kConvenios,
         {{"PK_CADCONV_DETALHE", seq()}, {"DB", fixo(-1)}, {"FK_CADCONV", seq()}, {"FONINDUSO", fixo("1")},
          {"FONGRUPO", escolha({"631", "632", "700"})}, {"FONCODIGO", fixo("000")}}},
        {"CADCONVADITAMENTO", kAditivosConvenio,
         {{"PK_CADCONVADITAMENTO", seq()}, {"DB", fixo(-1)}, {"FK_CADCONV", chaveDe([](qint64 i) { return (i * 3) % kConvenios; })},
          {"CONVENIO", [](TGerador& g, qint64 i) { return Variant(QStringLiteral("%1%2").arg(g.ano()).arg((i * 3) % kConvenios + 1, 3, 10, QLatin1Char('0'))); }},
          {"TERMO", termo()}, {"DESCRICAO", texto(250)}, {"DTLAN", dataMes()}, {"DATAENCERRAMENTO", dataAno(1)},
          {"TIPO_ADITIVO", escolha({"01", "02", "03"})}, {"VALOR", valor(2)}, {"VL_CONTRAPARTIDA", valor(2)}, {"DTENVIO_TCE", nulo()}}},
        // Extra-budget accounts, their types and the year's movements up to the month.
        {"TIPO_EXTRA", kTiposExtra,
         {{"PK_TIPO_EXTRA", seq()}, {"DB", fixo(-1)}, {"CODIGO", seq()},
          {"CODTIPO", [](TGerador&, qint64 i) { return Variant(1 + i / 10); }},
          {"CODSUBTIPO", [](TGerador&, qint64 i) { return Variant(1 + i % 10); }}, {"CODDESDSUBTIPO", nulo()},
          {"DESCR_SUBTIPO", texto(100)}, {"DESCR_DESDOBRA", texto(100)},
          {"CODIGO_TCE", [](TGerador&, qint64 i) { return Variant(QStringLiteral("%1%2").arg(1 + i / 10).arg(1 + i % 10, 3, 10, QLatin1Char('0'))); }}}},
        {"EXTRA", kContasExtra,
         {{"EXTRA", seq()}, {"EMPRESA", entidadeDoCadastro(kContasExtra)}, {"DB", fixo(-1)},
          {"BALCO", escolha({"218810101", "218810102", "218910100", "113510100"})}, {"BALCO_TCE", fixo("218810101")},
          {"DESCRICAO", texto(80)}, {"COD_TIPOEXTRA", [](TGerador&, qint64 i) { return Variant(1 + i % kTiposExtra); }},
          {"FONINDUSO", fixo("1")}, {"FONGRUPO", escolha({"500", "501", "600"})}, {"FONCODIGO", fixo("000")},
          // The refundable deposits' link group, which ends their three-character source.
          {"VINGRUPO", vinculoDaFonte([](qint64 i) { return i; })},
          {"CODLO_EX", unidadeDe([](qint64 i) { return i; })},
          {"ORGAO_EX", [](TGerador&, qint64 i) { return Variant(QStringLiteral("%1").arg(orgaoDa(i), 2, 10, QLatin1Char('0'))); }},
          {"UNIDADE_EX", [](TGerador&, qint64 i) { return Variant(QStringLiteral("%1").arg(unidadeDa(i), 2, 10, QLatin1Char('0'))); }},
          {"CODIF", ref(kFornecedores)}}},
        {"EXTRA_LANCAMENTO", nLancamentosExtra,
         {{"PK_EXTRA_LANCAMENTO", seq()}, {"DB", fixo(-1)}, {"EXTRA", [](TGerador&, qint64 i) { return Variant(1 + i % kContasExtra); }},
          {"EMPRESA", entidadeDoCadastro(nLancamentosExtra)},
          {"DTLAN", [](TGerador& g, qint64) { return Variant(QDate(g.ano(), 1 + int(g.n(std::uint32_t(g.mes()))), 1 + int(g.n(28)))); }},
          {"DEBIT", [](TGerador& g, qint64 i) { return Variant(i % 3 ? Decimal(0, 4) : g.valor(4)); }},
          {"CREDI", [](TGerador& g, qint64 i) { return Variant(i % 3 ? g.valor(4) : Decimal(0, 4)); }},
          {"INDEPENDENTE", fixo("N")}}},
        {"CONSORCIO", kConsorcios,
         {{"PK_CONSORCIO", seq()}, {"DB", fixo(-1)}, {"EMPRESA", fixo(kEntidade)}, {"FK_CONTRATOS", seq()},
          {"DT_CADASTRO", [](TGerador& g, qint64 i) { return Variant(i % 2 ? g.dataMes() : g.dataAno()); }},
          {"ATUACAO", escolha({"01", "02", "99"})}, {"DESC_ATUACAO", texto(150)}, {"ENTE_REPASSADO", valor()}}},
        {"CONSORCIO_PREST", kConsorcios,
         {{"PK_CONSORCIO_PREST", seq()}, {"DB", fixo(-1)}, {"FK_CONSORCIO", seq()}, {"MESREF", fixo(mes)},
          {"ANOREF", fixo(ano)}}},
        {"CONSORCIO_FICHA", kFichasConsorcio,
         {{"PK_CONSORCIO_FICHA", seq()}, {"DB", fixo(-1)},
          {"FK_CONSORCIO", [](TGerador&, qint64 i) { return Variant(1 + i % kConsorcios); }}, {"CFPRO", programatica()},
          {"FRI", fixo("1")}, {"FRG", escolha({"500", "501", "600"})}, {"FRC", fixo("000")}, {"FONRO", fixo("0000")}}},
        {"CONSORCIO_PDETALHE", kContratos,
         {{"PK_CONSORCIO_PDETALHE", seq()}, {"DB", fixo(-1)},
          {"FK_CONSORCIO_PREST", [](TGerador&, qint64 i) { return Variant(1 + i % kConsorcios); }},
          {"FK_CONSORCIO_FICHA", [](TGerador&, qint64 i) { return Variant(1 + i % kFichasConsorcio); }},
          {"CATEC", naturezaRef()}}},
        // The invoices of the month's liquidations.
        {"NOTA", nNotas,
         // Issued on the month's first day: no invoice after its liquidation.
         {{"PK_NOTA", seq()}, {"DB", fixo(-1)}, {"DTLAN", [](TGerador& g, qint64) { return Variant(QDate(g.ano(), g.mes(), 1)); }},
          {"NOTA", [](TGerador&, qint64 i) { return Variant(QString::number(4000 + i)); }},
          {"PKEMP", [](TGerador& g, qint64) { return Variant(qint64(1 + g.n(nMovimento))); }}, {"NUMSUB", fixo(1)},
          {"VALOR", valor()}, {"SERIE", escolha({"1", "a", "U"})}, {"ELETRONICA", escolha({"S", "S", "N"})},
          {"NFE_CHAVE_ACESSO", [](TGerador& g, qint64) { return Variant(g.digitos(44)); }}}},
        // The court chart's journal of the whole year, its accounts and their
        // monthly balances, and the accounting events run for every month:
        // what the trial balance is rebuilt from.
        {"CONPLA_TCE", kContasTCETotal,
         {{"BALCO", contaTCE(0)}, {"ESPECIFIC", contaTCE(1)}, {"IDENTIFICADOR_SUP_FINAN", contaTCE(2)},
          {"TITCO", contaTCE(3)}, {"TIPO", fixo("A")}, {"DB", fixo(-1)}},
         true},
        {"CONDIA_TCE", kLinhasDiario,
         {{"UG", diario(&TLancamentoTCE::ug)}, {"BALCO", diario(&TLancamentoTCE::balco)},
          {"DATAE", diario(&TLancamentoTCE::data)}, {"IE", diario(&TLancamentoTCE::ie)},
          {"DEBIT", diario(&TLancamentoTCE::debito)}, {"CREDI", diario(&TLancamentoTCE::credito)},
          {"ISF", diario(&TLancamentoTCE::isf)}, {"CDCATEC", diario(&TLancamentoTCE::cdcatec)},
          {"CODLO", diario(&TLancamentoTCE::codlo)}, {"CDFUNCAO", diario(&TLancamentoTCE::funcao)},
          {"CDSUBFUNCAO", diario(&TLancamentoTCE::subfuncao)}, {"CDPROGRAMA", diario(&TLancamentoTCE::programa)},
          {"CDPROJATIV", diario(&TLancamentoTCE::projativ)}, {"CDACAO", diario(&TLancamentoTCE::acao)},
          {"FONINDUSO", diario(&TLancamentoTCE::foninduso)}, {"FONGRUPO", diario(&TLancamentoTCE::fongrupo)},
          {"FONCODIGO", diario(&TLancamentoTCE::foncodigo)}, {"FONRO", diario(&TLancamentoTCE::fonro)},
          {"VINGRUPO", diario(&TLancamentoTCE::vingrupo)},
          {"NDOC", diario(&TLancamentoTCE::ndoc)}, {"ANO_DOC", diario(&TLancamentoTCE::anoDoc)},
          {"CONTA", diario(&TLancamentoTCE::conta)}, {"FORN_IDENT", diario(&TLancamentoTCE::fornIdent)},
          {"FORN_TIPO", diario(&TLancamentoTCE::fornTipo)}, {"CODRE", diario(&TLancamentoTCE::codre)}},
         true},
        {"CONPLA_TCE_MES", 0, {}, false, kSaldosMensais},
        // The unpaid commitments of the year before as the court knows them.
        {"TCE_RESTOS", kRestos,
         {{"ID", seq()}, {"DB", fixo(-1)}, {"TIPO_REGISTRO", fixo("10")}, {"ENTIDADE", entidadeDoCadastro(kRestos)},
          {"NRO_EMP_KWIM", seq()}, {"EXERCICIO_EMP", fixo(o.ano - 1)},
          {"DATA_EMP", [](TGerador& g, qint64) { return Variant(g.dataAno().addYears(-1)); }},
          {"UNIDADE_TCE", unidadeTCE()},
          {"UNIDADE_ORIGEM_TCE", unidadeTCE()},
          {"NRO_EMP_TCE", [](TGerador&, qint64 i) { return Variant(QString::number(i + 1)); }},
          {"DOTACAO_ORIGEM", programatica()}, {"VALOR_ORIGEM_EMP", valor(2)}, {"SALDO_ANT_PROC", valor(2)},
          {"SALDO_ANT_NPROC", valor(2)}, {"TIPODOC_CREDOR", fixo("2")},
          {"NRODOC_CREDOR", [](TGerador& g, qint64) { return Variant(g.digitos(14)); }}},
         true},
        // The commitments of earlier exercises carried into the year: each pair
        // one commitment, its processed part on an even allocation, the rest on
        // the next one; one in ten without a unit, one in fifteen of 2010.
        {"DESDIS", kFichasRestos,
         {{"FICHA", seq(kFichasDespesa + 1)}, {"PK_DESDIS", seq(kFichasDespesa + 1)}, {"DB", fixo(-1)},
          {"EMPRESA", entidadeDoCadastro(kFichasRestos)}, {"EXTRA", fixo("N")},
          {"BALCO", [](TGerador&, qint64 i) { return Variant(QString::fromLatin1(i % 2 ? "321120000" : "321110000")); }},
          {"RPROC", [](TGerador&, qint64 i) { return Variant(QString::fromLatin1(i % 2 ? "N" : "S")); }},
          {"FONINDUSO", fixo("1")}, {"FONGRUPO", escolha({"500", "600"})}, {"FONCODIGO", codigoDaFonte()},
          {"VINGRUPO", vinculoDaFonte([](qint64 i) { return i; })},
          {"FONRO", fixo("0000")}, {"CODLO", unidadeDe([](qint64 i) { return i; })}, {"FICHA_EXTRA", nulo()},
          {"ORGAO", [](TGerador&, qint64 i) { return Variant(QStringLiteral("%1").arg(orgaoDa(i), 2, 10, QLatin1Char('0'))); }},
          {"UNIDADE", [](TGerador&, qint64 i) { return Variant(QStringLiteral("%1").arg(unidadeDa(i), 2, 10, QLatin1Char('0'))); }},
          {"CFPRO", programatica()}, {"DOTAC", valor()}, {"PODER", fixo("02")}, {"CATEC", naturezaRef()}}},
        {"DESPES", kEmpenhosRestos,
         {{"PKEMP", seq(nMovimentoTotal + 1)}, {"DB", fixo(-1)},
          {"FICHA", [](TGerador&, qint64 i) { return Variant(kFichasDespesa + 1 + (i / 2 * 2) % kFichasRestos + i % 2); }},
          {"FK_DESDIS", [](TGerador&, qint64 i) { return Variant(kFichasDespesa + 1 + (i / 2 * 2) % kFichasRestos + i % 2); }},
          {"NEMPG", [](TGerador&, qint64 i) { return Variant(1 + i / 2); }},
          {"ANO_RESTO", [o](TGerador&, qint64 i) { return Variant(qint64(i / 2 % 15 ? o.ano - 1 - i / 2 % 6 : 2010)); }},
          {"DATAE", [o](TGerador&, qint64 i) {
               const qint64 p = i / 2;
               return Variant(QDate(int(p % 15 ? o.ano - 1 - p % 6 : 2010), int(1 + p % 12), int(1 + p % 28)));
           }},
          {"TPEM", fixo("OR")}, {"TPEM_RESTO", fixo("OR")}, {"VADEM", valor(2)}, {"VAORIGINAL", valor(2)},
          {"CODIF", [](TGerador&, qint64 i) { return Variant(1 + (i / 2 * 7) % kFornecedores); }},
          {"CODLO_ANT", [](TGerador&, qint64 i) { return i / 2 % 10 == 9 ? Variant() : Variant(unidade(i / 2)); }},
          {"CFPRO_ANT", [](TGerador&, qint64 i) {
               return Variant(QStringLiteral("04.122.%1.2.%2").arg(1 + i / 2 % 50, 4, 10, QLatin1Char('0')).arg(100 + i / 2 % 900));
           }},
          {"CATEC_ANT", [](TGerador&, qint64 i) { return Variant(natureza(i / 2 % kNaturezas)); }},
          {"PKEMPA", nulo()}, {"PKEMPR", nulo()}, {"REFORCO", fixo("N")}, {"SUBEM", fixo(1)}, {"DESCO", fixo(Decimal(0, 4))},
          {"PRODU", texto(200)}}},
        // The preview of the unpaid commitments the accounting module keeps
        // as a document (the layouts up to 2020 read it): one row per
        // commitment carried into the year, its balances those of its parts.
        {"XMLFORFILES", 0, {}, false,
         "INSERT INTO XMLFORFILES (PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DB) "
         "SELECT 900001, 'GAVRO_RESTOS.XML', '<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
         "<FIELD attrname=\"ENTIDADE\" fieldtype=\"i4\"/><FIELD attrname=\"EXERCICIO_EMP\" fieldtype=\"string\" WIDTH=\"4\"/>"
         "<FIELD attrname=\"NRO_EMP_KWIM\" fieldtype=\"i4\"/><FIELD attrname=\"NRO_EMP_SICOM\" fieldtype=\"string\" WIDTH=\"22\"/>"
         "<FIELD attrname=\"COD_UNIDADE\" fieldtype=\"string\" WIDTH=\"8\"/><FIELD attrname=\"COD_UNIDADE_ORIG\" fieldtype=\"string\" WIDTH=\"8\"/>"
         "<FIELD attrname=\"DATA_EMP\" fieldtype=\"date\"/><FIELD attrname=\"DOT_ORIG\" fieldtype=\"string\" WIDTH=\"21\"/>"
         "<FIELD attrname=\"VL_ORIG_EMP\" fieldtype=\"r8\" SUBTYPE=\"Money\"/><FIELD attrname=\"SALDO_ANT_PROC\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
         "<FIELD attrname=\"SALDO_ANT_NPROC\" fieldtype=\"r8\" SUBTYPE=\"Money\"/><FIELD attrname=\"TIPODOC_CREDOR\" fieldtype=\"string\" WIDTH=\"1\"/>"
         "<FIELD attrname=\"NRODOC_CREDOR\" fieldtype=\"string\" WIDTH=\"20\"/></FIELDS><PARAMS/></METADATA><ROWDATA>' "
         "|| COALESCE(LIST(R.LINHA, ''), '') || '</ROWDATA></DATAPACKET>', 1 FROM ("
         "SELECT '<ROW ENTIDADE=\"' || dd.EMPRESA || '\" EXERCICIO_EMP=\"' || d.ANO_RESTO || '\" NRO_EMP_KWIM=\"' || d.NEMPG "
         "|| '\" NRO_EMP_SICOM=\"' || d.ANO_RESTO || LPAD(d.NEMPG, 6, '0') "
         "|| '\" COD_UNIDADE=\"' || MIN(dd.ORGAO || '0' || dd.UNIDADE) || '\" COD_UNIDADE_ORIG=\"' || MIN(dd.ORGAO || '0' || dd.UNIDADE) "
         "|| '\" DATA_EMP=\"' || (EXTRACT(YEAR FROM MIN(d.DATAE)) * 10000 + EXTRACT(MONTH FROM MIN(d.DATAE)) * 100 + EXTRACT(DAY FROM MIN(d.DATAE))) "
         "|| '\" DOT_ORIG=\"' || SUBSTRING(REPLACE(MIN(d.CFPRO_ANT), '.', '') FROM 1 FOR 21) "
         "|| '\" VL_ORIG_EMP=\"' || SUM(d.VAORIGINAL) "
         "|| '\" SALDO_ANT_PROC=\"' || SUM(CASE WHEN dd.RPROC = 'S' THEN d.VADEM ELSE 0 END) "
         "|| '\" SALDO_ANT_NPROC=\"' || SUM(CASE WHEN dd.RPROC = 'N' THEN d.VADEM ELSE 0 END) "
         "|| '\" TIPODOC_CREDOR=\"' || COALESCE(MIN(CASE df.CODTIP WHEN '02' THEN '1' WHEN '01' THEN '2' END), '') "
         "|| '\" NRODOC_CREDOR=\"' || COALESCE(MIN(df.INSMF), '') || '\"/>' AS LINHA "
         "FROM DESPES d JOIN DESDIS dd ON dd.PK_DESDIS = d.FK_DESDIS LEFT JOIN DESFOR df ON df.CODIF = d.CODIF "
         "WHERE d.ANO_RESTO IS NOT NULL AND d.VADEM > 0 GROUP BY dd.EMPRESA, d.ANO_RESTO, d.NEMPG "
         "ORDER BY dd.EMPRESA, d.ANO_RESTO, d.NEMPG) R"},
        // Deposits that leave each bank account of the run's entity
        // (kEntidade, 1) at 1.000.000,00, so that the year-end inscription
        // finds cash for part of its sources' unpaid commitments. They are the
        // exercise's opening (1 January): a deposit within the month would be
        // a credit without revenue, which the month's cash bulletin refuses.
        {"ORDCAI", 0, {}, false,
         "INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, FK_DESCON_DETALHE, DTLAN, DEBIT, CREDI) "
         "SELECT M.REG + ROW_NUMBER() OVER (ORDER BY DD.CONTA, DD.CONTAD), -1, DD.CONTA, DD.CONTAD, "
         "DD.PK_DESCON_DETALHE, DATEADD(-EXTRACT(YEARDAY FROM M.DTLAN) DAY TO M.DTLAN), 0, MAXVALUE(0, 1000000 - COALESCE((SELECT SUM(O.CREDI - O.DEBIT) "
         "FROM ORDCAI O WHERE O.CONTA = DD.CONTA AND O.CONTAD = DD.CONTAD), 0)) "
         "FROM DESCON_DETALHE DD JOIN DESCON C ON C.CONTA = DD.CONTA "
         "CROSS JOIN (SELECT MAX(REG) AS REG, MAX(DTLAN) AS DTLAN FROM ORDCAI) M WHERE C.EMPRESA = 1"},
        // The opening is reconciled with the statement on its day.
        {"ORDCAI", 0, {}, false,
         "UPDATE ORDCAI SET NOME = 'SALDO DE ABERTURA DO EXERCÍCIO', DTCONCILIA = DTLAN WHERE NOME IS NULL "
         "AND DTLAN = (SELECT MIN(O.DTLAN) FROM ORDCAI O)"},
        // The consolidated debt: per entity debts of earlier exercises (an
        // instalment agreement each, nature 1) paid off a little every month
        // of the year, and the last few registered this month, each of a
        // contract of the month under a law of the month; one instalment a
        // debt, its contracting on the day of registration.
        {"DIVIDA", kDividas,
         {{"PKDIV", seq()}, {"EMPRESA", entidadeDoCadastro(kDividas)}, {"NDIV", seq()},
          {"ANODIV", de([o](qint64 d) { return Variant(qint64(dataDivida(o, d).year())); })},
          {"ORIGEM", fixo("1")}, {"NATUREZA", de([](qint64 d) { return Variant(qint64(dividaDoMes(d) ? 2 : 1)); })},
          {"GRUPO", de([](qint64 d) { return Variant(qint64(dividaDoMes(d) ? 1 : 98)); })},
          {"TIPO", de([](qint64 d) { return Variant(qint64(dividaDoMes(d) ? 1 : 98)); })},
          {"TIPO_TCE", de([](qint64 d) { return Variant(dividaDoMes(d) ? "03" : "01"); })},
          {"DATA_INSCR", de([o](qint64 d) { return Variant(dataDivida(o, d)); })},
          {"CONTRATO", de([o](qint64 d) { return dividaDoMes(d) ? Variant(codigoContrato(contratoDaDivida(d), o.ano)) : Variant(); })},
          {"FK_CONTRATOS", de([](qint64 d) { return dividaDoMes(d) ? Variant(1 + contratoDaDivida(d)) : Variant(); })},
          {"CODIF", de([](qint64 d) { return Variant(credorDaDivida(d)); })},
          {"FK_DESFOR", de([](qint64 d) { return Variant(credorDaDivida(d)); })},
          {"NATO_OUTROS", de([o](qint64 d) { return dividaDoMes(d) ? Variant() : Variant(QStringLiteral("TP %1/%2").arg(d + 1).arg(dataDivida(o, d).year())); })},
          {"DTATO_OUTROS", de([o](qint64 d) { return dividaDoMes(d) ? Variant() : Variant(dataDivida(o, d)); })},
          {"LEI_EXISTE", de([](qint64 d) { return Variant(dividaDoMes(d) ? "S" : "N"); })},
          {"LEI", de([](qint64 d) { return dividaDoMes(d) ? Variant(QString::number(1300 + d)) : Variant(); })},
          {"LEI_DATA", de([o](qint64 d) { return dividaDoMes(d) ? Variant(dataDivida(o, d).addDays(-1)) : Variant(); })},
          {"OBJETODIVIDA", texto(1000)}, {"DESCRICAO", texto(500)}},
         true},
        {"DIVIDA_PARCELA", kDividas, {{"PKDIVPARC", seq()}, {"PKDIV", seq()}}, true},
        // Per debt its contracting, then (a debt of an earlier exercise) an
        // amortisation on the 10th of each month of the year up to the run's.
        {"DIVIDA_PARCELA_MOV", kDividas * 13,
         {{"PKDIVPARCMOV", seq()}, {"PKDIVPARC", de([](qint64 i) { return Variant(1 + i / 13); })},
          {"TIPO_LAN", de([](qint64 i) { return Variant(qint64(i % 13 ? 4 : 1)); })},
          {"VALOR", de([](qint64 i) {
               // Contracted in cents, a hundredth of it paid each month.
               const qint64 total = 12000000 + qint64(mistura(quint64(i / 13) ^ 0xD1ull) % 200000000ull);
               return Variant(Decimal((i % 13 ? -(total / 100) : total) * 100, 4));
           })},
          {"DTLAN", de([o](qint64 i) {
               return Variant(i % 13 ? QDate(o.ano, int(i % 13), 10) : dataDivida(o, i / 13));
           })},
          {"DESCR", fixo("AMORTIZAÇÃO DA PARCELA")}},
         true, nullptr, [o](qint64 i) { return i % 13 == 0 || (!dividaDoMes(i / 13) && i % 13 <= o.mes); }},
        {"PCASP_LOG", 12,
         {{"CODIGO", seq()}, {"TIPO_LANC", fixo("ROTINA")}, {"VRS_EVENTO", fixo(3006)},
          {"REF", [](TGerador&, qint64 i) { return Variant(QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'))); }}},
         true},
    };
    for (TTabela& t : TabelasDosOutrosPacotes(o))
        tabelas.push_back(std::move(t));
    for (TTabela& t : Acertos())
        tabelas.push_back(std::move(t));
    // The month's annulments, after every other table so that their draws
    // leave the rest of the month as it was: the commitments' (their own
    // commitment rows, after last year's) and the liquidations' (a parcel of
    // the liquidation that names the one it annuls).
    tabelas.push_back({"DESPES", nMovimento,
                       Com(empenho, {{"PKEMP", seq(nMovimentoTotal + kEmpenhosRestos + 1)}, {"PKEMPA", seq()},
                                     {"TPEM", fixo("AN")}, {"VADEM", anulado()}, {"VAPAG", fixo(Decimal(0, 4))},
                                     {"DTPAG", nulo()}, {"DATAE", fimDoMes()},
                                     {"PRODU", fixo("ANULAÇÃO PARCIAL POR SALDO NÃO UTILIZADO")}}),
                       false, nullptr, empenhoAnulado});
    tabelas.push_back({"VIEWLIQ", nMovimento,
                       Com(liquidacao, {{"NUMSUB", fixo(3)}, {"NUMSUBA", fixo(1)}, {"LIQSEQ_ORDCRONOL", fixo(2)},
                                        {"VADEM", anulado()}, {"DATAE", fimDoMes()},
                                        {"PRODU", fixo("ANULAÇÃO PARCIAL DA LIQUIDAÇÃO")}}),
                       false, nullptr, liquidacaoAnulada});
    // A share of the month's collections reversed whole on its last day,
    // taken back from the account they were deposited in.
    tabelas.push_back({"RECEIT", nMovimento,
                       Com(receita, {{"NLANC", seq(nMovimentoTotal + 1)}, {"PK_RECEIT", seq(nMovimentoTotal + 1)},
                                     {"DTLAN", fimDoMes()},
                                     {"VAREC", [](TGerador&, qint64 i) { return Variant(Decimal(0, 4) - valorDoLado(TLado::Receita, i)); }},
                                     {"HISTO", fixo("ESTORNO DE RECEITA LANÇADA EM DUPLICIDADE")},
                                     {"REGULARIZACAO_REPASSE", fixo("N")}}),
                       false, nullptr, receitaEstornada});
    tabelas.push_back({"ORDCAI", nMovimento,
                       {{"REG", seq(10 * nMovimentoTotal)}, {"DB", fixo(-1)},
                        {"CONTA", [](TGerador&, qint64 i) { return Variant(contaBanco(i)); }},
                        {"CONTAD", [](TGerador&, qint64 i) { return Variant(1 + (nMovimentoTotal + i) % 2); }},
                        {"FK_DESCON_DETALHE", [](TGerador&, qint64 i) {
                             return Variant((nMovimentoTotal + i) % 2 * kContasBanco + contaBanco(i));
                         }},
                        {"DTLAN", fimDoMes()}, {"DEBIT", fixo(Decimal(0, 4))},
                        {"CREDI", [](TGerador&, qint64 i) { return Variant(Decimal(0, 4) - valorDoLado(TLado::Receita, i)); }},
                        {"ORDCRE", nulo()}, {"NTRANSF", nulo()}, {"CHEQORD", nulo()},
                        // The document of the reversal (the reversing revenue's number), which
                        // the bank reconciliation lists while the statement has not shown it.
                        {"CHEQN", [](TGerador&, qint64 i) { return Variant(QString::number(nMovimentoTotal + 1 + i)); }},
                        {"NOME", fixo("ESTORNO DE RECEITA LANÇADA EM DUPLICIDADE")}},
                       false, nullptr, receitaEstornada});
    for (TTabela& t : FeitasPorComando())
        tabelas.push_back(std::move(t));
    return tabelas;
}

std::vector<TColuna> Colunas(TFDConnection& c, const QString& tabela)
{
    TFDQuery q(&c);
    q.setSQL(QStringLiteral(
        "SELECT TRIM(RF.RDB$FIELD_NAME) AS NOME, F.RDB$FIELD_TYPE AS TIPO, COALESCE(F.RDB$FIELD_SUB_TYPE, 0) AS SUBTIPO, "
        "COALESCE(F.RDB$FIELD_SCALE, 0) AS ESCALA, COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH) AS TAMANHO, "
        "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) AS OBRIGATORIA "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE RF.RDB$RELATION_NAME = :TABELA AND F.RDB$COMPUTED_BLR IS NULL ORDER BY RF.RDB$FIELD_POSITION"));
    q.ParamByName(QStringLiteral("TABELA")).setValue(Variant(tabela));
    q.Open();
    std::vector<TColuna> r;
    for (; !q.Eof(); q.Next())
        r.push_back({q.FieldByName(QStringLiteral("NOME")).AsString(), q.FieldByName(QStringLiteral("TIPO")).AsInteger(),
                     q.FieldByName(QStringLiteral("SUBTIPO")).AsInteger(), q.FieldByName(QStringLiteral("ESCALA")).AsInteger(),
                     q.FieldByName(QStringLiteral("TAMANHO")).AsInteger(),
                     q.FieldByName(QStringLiteral("OBRIGATORIA")).AsInteger() != 0});
    q.Close();
    return r;
}

// A value for a column no rule names, from its type: one in twelve nullable
// values is NULL; links (FK_...) stay NULL, the client base is the only one.
Variant Padrao(TGerador& g, const TColuna& c)
{
    if (c.nome == QLatin1String("DB"))
        return Variant(qint64(-1));
    if (c.nome == QLatin1String("EMPRESA"))
        return Variant(qint64(MunicipioSintetico::kEntidade));
    if (!c.obrigatoria && (c.nome.startsWith(QLatin1String("FK_")) || g.chance(83)))
        return Variant();
    switch (c.tipo) {
    case 7:  // SMALLINT
    case 8:  // INTEGER
    case 16: // BIGINT
        if (c.escala < 0)
            return Variant(g.valor(-c.escala));
        return Variant(qint64(1 + g.n(c.tipo == 7 ? 99 : 1000)));
    case 10: // FLOAT
    case 27: // DOUBLE PRECISION
        return Variant(double(g.n(1000000)) / 100.0);
    case 12: return Variant(g.dataMes());
    case 13: return Variant(QTime(int(g.n(24)), int(g.n(60)), int(g.n(60))));
    case 35: return Variant(QDateTime(g.dataMes(), QTime(int(g.n(24)), int(g.n(60)), int(g.n(60)))));
    case 14: // CHAR
    case 37: // VARCHAR
        if (c.tamanho == 1)
            return Variant(g.chance(100) ? QStringLiteral("S") : QStringLiteral("N"));
        if (c.tamanho <= 4)
            return Variant(g.digitos(c.tamanho));
        if (c.tamanho <= 20)
            return Variant(g.digitos(c.tamanho / 2));
        return Variant(g.texto(c.tamanho));
    case 261: // BLOB
        if (c.subtipo == 1)
            return Variant(g.textoLongo());
        return Variant();
    default: return Variant();
    }
}

// A new database at `caminho` with forced writes off, made by the scripts
// of `pasta` in name order.
void CriarBase(TFDConnection& c, const QString& caminho, const QString& pasta)
{
    c.Params().SetUserName(QStringLiteral("SYSDBA"));
    c.Params().SetValue(QStringLiteral("ForcedWrites"), QStringLiteral("False"));
    c.CreateDatabase(caminho);
    const QDir dir(pasta);
    for (const QString& f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        TFDScript script(c);
        script.ExecuteFile(dir.filePath(f));
    }
}

// The digest of the scripts of `pasta`, after `inicio`.
QString Resumo(const QByteArray& inicio, const QString& pasta)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(inicio);
    const QDir dir(pasta);
    for (const QString& f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile arq(dir.filePath(f));
        if (!arq.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Não foi possível ler %1").arg(arq.fileName()));
        h.addData(f.toUtf8());
        h.addData(arq.readAll());
    }
    return QString::fromLatin1(h.result().toHex().left(12));
}

// Moves a finished ".partial" file into place.
void Renomear(const QString& parcial, const QString& caminho)
{
    QFile::remove(caminho);
    if (!QFile::rename(parcial, caminho))
        throw Exception(QStringLiteral("Não foi possível renomear %1").arg(parcial));
}

bool Existe(TFDConnection& c, const QString& tabela)
{
    return c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :TABELA"),
                           {Variant(tabela)})
               .toInt64()
           > 0;
}

void Preencher(TFDConnection& c, TGerador& g, const TTabela& t, const QString& pastaSchema)
{
    const QString nome = QString::fromLatin1(t.nome);
    if (!Existe(c, nome)) {
        std::printf("  %-20s não existe no esquema: ignorada\n", t.nome);
        return;
    }
    QElapsedTimer relogio;
    relogio.start();
    if (t.script || t.texto) {
        const qint64 antes = c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM ") + nome).toInt64();
        QString texto, origem;
        if (t.texto) {
            texto = t.texto(pastaSchema);
            origem = QDir(pastaSchema).filePath(QStringLiteral("demo"));
        } else {
            QFile arquivo(QDir(pastaSchema).filePath(QString::fromLatin1(t.script)));
            if (!arquivo.open(QIODevice::ReadOnly))
                throw Exception(QStringLiteral("Não foi possível ler %1").arg(arquivo.fileName()));
            texto = QString::fromUtf8(arquivo.readAll());
            origem = arquivo.fileName();
        }
        // A statement starts on a line of its own; only this table's stay
        // (a sheet viewed again is deleted before its new row).
        QString daTabela;
        bool fica = false;
        for (const QString& linha : texto.split(QLatin1Char('\n'))) {
            for (const char* inicio : {"INSERT ", "UPDATE ", "DELETE ", "--"})
                if (linha.startsWith(QLatin1String(inicio)))
                    fica = linha.startsWith(QStringLiteral("INSERT INTO ") + nome + QLatin1Char(' '))
                           || linha.startsWith(QStringLiteral("DELETE FROM ") + nome + QLatin1Char(' '));
            if (fica)
                daTabela += linha + QLatin1Char('\n');
        }
        if (t.umAnoAntes)
            for (const auto& [de, para] : {std::pair{"2025", "2024"}, {"2026", "2025"}, {"/25'", "/24'"}, {"/26'", "/25'"}})
                daTabela.replace(QLatin1String(de), QLatin1String(para));
        TFDScript script(c);
        script.ExecuteText(daTabela, origem);
        const qint64 depois = c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM ") + nome).toInt64();
        std::printf("  %-20s %8lld linhas  %6.1f s\n", t.nome, qlonglong(depois - antes), relogio.nsecsElapsed() / 1e9);
        return;
    }
    if (t.carga) {
        c.StartTransaction();
        const qint64 n = c.ExecSQL(QString::fromUtf8(t.carga));
        c.Commit();
        std::printf("  %-20s %8lld linhas  %6.1f s\n", t.nome, qlonglong(n), relogio.nsecsElapsed() / 1e9);
        return;
    }
    const std::vector<TColuna> colunas = Colunas(c, nome);
    std::vector<const TValor*> regra(colunas.size(), nullptr);
    QStringList nomes, marcas;
    std::vector<size_t> usadas;
    for (size_t k = 0; k < colunas.size(); ++k) {
        for (const auto& [coluna, valor] : t.regras)
            if (colunas[k].nome == QLatin1String(coluna))
                regra[k] = &valor;
        if (t.somenteRegras && !regra[k])
            continue;
        usadas.push_back(k);
        nomes << colunas[k].nome;
        marcas << QStringLiteral(":P%1").arg(usadas.size());
    }
    for (const auto& [coluna, valor] : t.regras) {
        bool achou = false;
        for (const TColuna& col : colunas)
            achou = achou || col.nome == QLatin1String(coluna);
        if (!achou)
            std::printf("  %-20s sem a coluna %s: regra ignorada\n", t.nome, coluna);
    }
    TFDCommand cmd(c);
    cmd.SetCommandText(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(nome, nomes.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))));
    c.StartTransaction();
    std::vector<Variant> linha(usadas.size());
    qint64 feitas = 0;
    for (qint64 i = 0; i < t.linhas; ++i) {
        if (t.incluir && !t.incluir(i))
            continue;
        ++feitas;
        for (size_t j = 0; j < usadas.size(); ++j) {
            const size_t k = usadas[j];
            linha[j] = regra[k] ? (*regra[k])(g, i) : Padrao(g, colunas[k]);
            // A rule's text longer than its column is cut as the screens cut it.
            const TColuna& col = colunas[k];
            if ((col.tipo == 14 || col.tipo == 37) && col.tamanho > 0 && linha[j].type() == Variant::Type::String
                && linha[j].stringValue().size() > col.tamanho)
                linha[j] = Variant(linha[j].stringValue().left(col.tamanho));
        }
        cmd.SetParamValues(linha);
        cmd.Execute();
    }
    c.Commit();
    std::printf("  %-20s %8lld linhas  %6.1f s\n", t.nome, qlonglong(feitas), relogio.nsecsElapsed() / 1e9);
}

// ---- the whole year: the month's movement again in each month before it
// A movement table: the columns that key or link its rows (moved by a month's
// offset, so that a copy links to the copies of its own month) and which of
// its rows are the month's (`:INI` and `:FIM` the month's first and last day).
struct TMovimento {
    const char* tabela;
    std::vector<const char*> chaves;
    const char* doMes;
};
const TMovimento kMovimento[] = {
    {"DESPES", {"PKEMP", "NEMPG", "PKEMPA"}, "ANO_RESTO IS NULL AND DATAE BETWEEN :INI AND :FIM"},
    {"VIEWLIQ", {"PKEMP", "PK_VIEWLIQ", "FK_DESPES"}, "DATAE BETWEEN :INI AND :FIM"},
    {"DESSUB", {"PK_DESSUB", "PKEMP", "FK_VIEWLIQ"}, "DTPAG BETWEEN :INI AND :FIM"},
    {"VIEWVAPAG", {"PKEMP", "FK_DESPES"}, "DTPAG BETWEEN :INI AND :FIM"},
    {"ORDPAG", {"ORDPG", "ORDPG_ANULA", "PK_ORDPAG"}, "DTPAG BETWEEN :INI AND :FIM"},
    {"SUBORD", {"PK_SUBORD", "ORDPG", "PKEMP", "FK_DESSUB", "FK_ORDPAG"},
     "ORDPG IN (SELECT ORDPG FROM ORDPAG WHERE DTPAG BETWEEN :INI AND :FIM)"},
    {"CHEQORD", {"CHEQORD", "ORDPG", "FK_ORDPAG"}, "ORDPG IN (SELECT ORDPG FROM ORDPAG WHERE DTPAG BETWEEN :INI AND :FIM)"},
    {"RATEIO_PAGAMENTO", {"PK_RATEIO_PAGAMENTO", "ID", "ORDPG", "ORDPGSEQ", "PKEMP", "NEMPG", "CHEQORDR"},
     "DTLAN BETWEEN :INI AND :FIM"},
    {"DESCSUB", {"PK_DESCSUB", "PKEMP", "FK_DESSUB"},
     "PKEMP IN (SELECT PKEMP FROM DESPES WHERE ANO_RESTO IS NULL AND DATAE BETWEEN :INI AND :FIM)"},
    {"ORDCAI", {"REG", "CHEQORD"}, "DTLAN BETWEEN :INI AND :FIM"},
    {"RECEIT", {"NLANC", "PK_RECEIT"}, "DTLAN BETWEEN :INI AND :FIM"},
    {"RECALP", {"NLANC"}, "DTLAN BETWEEN :INI AND :FIM"},
    {"NOTA", {"PK_NOTA", "PKEMP"}, "DTLAN BETWEEN :INI AND :FIM"},
    {"DESPESPRESTACAO", {"PK_DESPESPRESTACAO", "FK_DESSUB"}, "DTPRESTACAO BETWEEN :INI AND :FIM"},
};
// Above every key the month makes at the largest scale.
constexpr qint64 kDeslocamentoMes = 10000000;

// Each month before `o.mes` gets the month's movement, its dates that many
// months back and its keys moved; then the banks' opening deposits are made
// again for the whole year's movement.
void PreencherAno(TFDConnection& c, const MunicipioSintetico::TOpcoes& o)
{
    const QDate inicio(o.ano, o.mes, 1);
    const QString ini = inicio.toString(Qt::ISODate), fim = inicio.addDays(inicio.daysInMonth() - 1).toString(Qt::ISODate);
    for (const TMovimento& m : kMovimento) {
        const QString nome = QString::fromLatin1(m.tabela);
        if (!Existe(c, nome))
            continue;
        QElapsedTimer relogio;
        relogio.start();
        const std::vector<TColuna> colunas = Colunas(c, nome);
        // The table's plain indexes (none that a key or constraint owns) are
        // off while the months go in and built once after: kept up row by
        // row they outgrow the page cache and the copy crawls.
        QStringList indices;
        {
            TFDQuery q(&c);
            q.setSQL(QStringLiteral("SELECT TRIM(I.RDB$INDEX_NAME) AS NOME FROM RDB$INDICES I WHERE I.RDB$RELATION_NAME = :TABELA "
                                    "AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0 AND COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 "
                                    "AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS RC WHERE RC.RDB$INDEX_NAME = I.RDB$INDEX_NAME)"));
            q.ParamByName(QStringLiteral("TABELA")).setValue(Variant(nome));
            q.Open();
            for (; !q.Eof(); q.Next())
                indices << q.FieldByName(QStringLiteral("NOME")).AsString();
            q.Close();
        }
        const auto ativar = [&](const char* estado) {
            c.StartTransaction();
            for (const QString& i : indices)
                c.ExecSQL(QStringLiteral("ALTER INDEX \"%1\" %2").arg(i, QLatin1String(estado)));
            c.Commit();
        };
        ativar("INACTIVE");
        qint64 feitas = 0;
        c.StartTransaction();
        for (int antes = 1; antes < o.mes; ++antes) {
            QStringList nomes, valores;
            for (const TColuna& col : colunas) {
                nomes << col.nome;
                const bool chave = std::any_of(m.chaves.begin(), m.chaves.end(),
                                               [&](const char* k) { return col.nome == QLatin1String(k); });
                if (chave)
                    valores << QStringLiteral("%1 + %2").arg(col.nome).arg(antes * kDeslocamentoMes);
                else if (col.tipo == 12 || col.tipo == 35)
                    valores << QStringLiteral("DATEADD(-%1 MONTH TO %2)").arg(antes).arg(col.nome);
                else
                    valores << col.nome;
            }
            const QString doMes = QString::fromLatin1(m.doMes)
                                      .replace(QLatin1String(":INI"), QLatin1Char('\'') + ini + QLatin1Char('\''))
                                      .replace(QLatin1String(":FIM"), QLatin1Char('\'') + fim + QLatin1Char('\''));
            feitas += c.ExecSQL(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4")
                                    .arg(nome, nomes.join(QLatin1Char(',')), valores.join(QLatin1Char(',')), doMes));
        }
        c.Commit();
        ativar("ACTIVE");
        std::printf("  %-20s %8lld linhas nos meses antes  %6.1f s\n", m.tabela, qlonglong(feitas), relogio.nsecsElapsed() / 1e9);
    }
    c.StartTransaction();
    c.ExecSQL(QStringLiteral("UPDATE ORDCAI O SET CREDI = MAXVALUE(0, 1000000 - COALESCE((SELECT SUM(X.CREDI - X.DEBIT) "
                             "FROM ORDCAI X WHERE X.CONTA = O.CONTA AND X.CONTAD = O.CONTAD AND X.REG <> O.REG), 0)) "
                             "WHERE O.NOME = 'SALDO DE ABERTURA DO EXERCÍCIO'"));
    c.Commit();
}

} // namespace MunicipioSintetico_

QString MunicipioSintetico::Chave(const TOpcoes& o)
{
    QByteArray inicio = QByteArray(MunicipioSintetico_::kVersao) + QByteArray::number(o.semente) + ' '
                        + QByteArray::number(o.ano) + ' ' + QByteArray::number(o.mes) + ' '
                        + QByteArray::number(o.escala) + (o.comErros ? " erros" : "") + (o.anoInteiro ? " ano" : "");
    // The scripts the list runs below the schema folder count too.
    for (const char* script : MunicipioSintetico_::kScripts) {
        QFile arquivo(QDir(o.pastaSchema).filePath(QString::fromLatin1(script)));
        if (arquivo.open(QIODevice::ReadOnly))
            inicio += arquivo.readAll();
    }
    inicio += MunicipioSintetico_::PlanilhasDoExercicio(o.pastaSchema, o.ano).toUtf8();
    return QStringLiteral("municipio-%1-%2%3%4-%5")
        .arg(o.semente)
        .arg(o.ano)
        .arg(o.mes, 2, 10, QLatin1Char('0'))
        .arg((o.escala == 1 ? QString() : QStringLiteral("x%1").arg(o.escala))
             + (o.comErros ? QStringLiteral("-erros") : QString()) + (o.anoInteiro ? QStringLiteral("-ano") : QString()))
        .arg(MunicipioSintetico_::Resumo(inicio, o.pastaSchema));
}

void MunicipioSintetico::Criar(const TOpcoes& o, const QString& caminho)
{
    // Of this process alone: two benches building one city in one cache
    // each write their own and the last renamed stands.
    const QString parcial = caminho + QStringLiteral(".%1.partial").arg(QCoreApplication::applicationPid());
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile::remove(parcial);
    QElapsedTimer relogio;
    relogio.start();
    {
        TFDConnection c;
        MunicipioSintetico_::CriarBase(c, parcial, o.pastaSchema);
        std::printf("município sintético (semente %u, %02d/%d, escala %d%s%s):\n", o.semente, o.mes, o.ano, o.escala,
                    o.comErros ? ", com os erros de propósito" : "", o.anoInteiro ? ", o ano inteiro" : "");
        MunicipioSintetico_::Escalar(o.escala);
        MunicipioSintetico_::comErros = o.comErros;
        MunicipioSintetico_::TGerador g(o.semente, o.ano, o.mes);
        for (const MunicipioSintetico_::TTabela& t : MunicipioSintetico_::Tabelas(o))
            MunicipioSintetico_::Preencher(c, g, t, o.pastaSchema);
        if (o.anoInteiro)
            MunicipioSintetico_::PreencherAno(c, o);
        MunicipioSintetico_::Preencher(c, g, MunicipioSintetico_::InscricaoRestos(o), o.pastaSchema);
        c.Close();
    }
    MunicipioSintetico_::Renomear(parcial, caminho);
    std::printf("  pronto em %.1f s: %s\n", relogio.nsecsElapsed() / 1e9, qPrintable(caminho));
}

QString MunicipioSintetico::Obter(const TOpcoes& o, const QString& pastaCache, bool refazer)
{
    const QString caminho = QDir(pastaCache).filePath(Chave(o) + QStringLiteral(".fdb"));
    if (refazer || !QFileInfo::exists(caminho))
        Criar(o, caminho);
    else
        std::printf("município sintético em cache: %s\n", qPrintable(caminho));
    return caminho;
}

QString MunicipioSintetico::ObterPlanoContas(const TOpcoes& o, const QString& pastaCache, bool refazer)
{
    const QString scripts = QDir(o.pastaSchema).filePath(QStringLiteral("pcasp"));
    const QString caminho = QDir(pastaCache).filePath(QStringLiteral("pcasp-%1.fdb")
                                                          .arg(MunicipioSintetico_::Resumo(QByteArray(), scripts)));
    if (!refazer && QFileInfo::exists(caminho)) {
        std::printf("plano de contas em cache: %s\n", qPrintable(caminho));
        return caminho;
    }
    // Of this process alone: two benches building one city in one cache
    // each write their own and the last renamed stands.
    const QString parcial = caminho + QStringLiteral(".%1.partial").arg(QCoreApplication::applicationPid());
    QDir().mkpath(pastaCache);
    QFile::remove(parcial);
    {
        TFDConnection c;
        MunicipioSintetico_::CriarBase(c, parcial, scripts);
        c.Close();
    }
    MunicipioSintetico_::Renomear(parcial, caminho);
    std::printf("plano de contas criado: %s\n", qPrintable(caminho));
    return caminho;
}

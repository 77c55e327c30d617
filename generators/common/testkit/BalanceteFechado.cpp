/*
 * Splits the semicolon-separated text into its records 10 and turns their amounts into whole
 * cents, so sums and comparisons are exact. Diferencas checks each account by itself, then
 * compares the debit and credit sides that Totais adds up from the same bytes.
 */
#include "generators/common/testkit/BalanceteFechado.h"

namespace BalanceteFechado_ {

// An amount of the file ("1234,56") in cents.
qint64 Centavos(const QString& texto)
{
    // A short or absent decimal part is padded on the right: "5,3" gives 530 and "5" gives 500;
    // empty text gives 0.
    const QStringList partes = texto.trimmed().split(QLatin1Char(','));
    return partes.value(0).toLongLong() * 100 + partes.value(1).leftJustified(2, QLatin1Char('0')).toLongLong();
}

// A balance with its nature as a signed amount, debit positive.
qint64 Saldo(const QString& valor, const QString& natureza)
{
    // Any nature but "C", an empty one included, counts as debit.
    return natureza == QLatin1String("C") ? -Centavos(valor) : Centavos(valor);
}

QString Valor(qint64 centavos)
{
    // The sign is written apart because -5 / 100 is 0 and would lose it: -5 gives "-0,05".
    return QStringLiteral("%1%2,%3")
        .arg(centavos < 0 ? QStringLiteral("-") : QString())
        .arg(qAbs(centavos) / 100)
        .arg(qAbs(centavos) % 100, 2, 10, QLatin1Char('0'));
}

// The account records' fields: type, account, fund, opening and its
// nature, debits, credits, final and its nature.
std::vector<QStringList> Contas(const QByteArray& balancete)
{
    std::vector<QStringList> r;
    for (QByteArray linha : balancete.split('\n')) {
        // Trimming drops a trailing carriage return, which would otherwise stay in the last field
        // and keep a final "C" from matching.
        linha = linha.trimmed();
        QStringList campos = QString::fromLatin1(linha).split(QLatin1Char(';'));
        if (campos.value(0) == QLatin1String("10")) {
            // Callers index up to c[8] unchecked, so short records are padded.
            while (campos.size() < 9)
                campos << QString();
            r.push_back(campos);
        }
    }
    return r;
}

} // namespace BalanceteFechado_

namespace BalanceteFechado {

TTotais Totais(const QByteArray& balancete)
{
    using namespace BalanceteFechado_;
    TTotais t;
    for (const QStringList& c : Contas(balancete)) {
        const qint64 inicial = Saldo(c[3], c[4]), final = Saldo(c[7], c[8]);
        (inicial >= 0 ? t.inicialD : t.inicialC) += qAbs(inicial);
        t.debitos += Centavos(c[5]);
        t.creditos += Centavos(c[6]);
        (final >= 0 ? t.finalD : t.finalC) += qAbs(final);
    }
    return t;
}

QStringList Diferencas(const QByteArray& balancete)
{
    using namespace BalanceteFechado_;
    QStringList r;
    const std::vector<QStringList> contas = Contas(balancete);
    // With no accounts all totals are zero and equal, so emptiness needs its own line.
    if (contas.empty())
        r << QStringLiteral("nenhuma conta (registro 10)");
    for (const QStringList& c : contas) {
        const qint64 inicial = Saldo(c[3], c[4]), final = Saldo(c[7], c[8]);
        // Opening 100,00 C, debits 30,00 and credits 50,00: -10000 + 3000 - 5000 = -12000, a final
        // of 120,00 C.
        if (inicial + Centavos(c[5]) - Centavos(c[6]) != final)
            r << QStringLiteral("conta %1: %2 + %3 - %4 não é %5")
                     .arg(c[1], Valor(inicial), c[5], c[6], Valor(final));
    }
    const TTotais t = Totais(balancete);
    if (t.inicialD != t.inicialC)
        r << QStringLiteral("saldos iniciais: devedores %1, credores %2").arg(Valor(t.inicialD), Valor(t.inicialC));
    if (t.debitos != t.creditos)
        r << QStringLiteral("movimento: débitos %1, créditos %2").arg(Valor(t.debitos), Valor(t.creditos));
    if (t.finalD != t.finalC)
        r << QStringLiteral("saldos finais: devedores %1, credores %2").arg(Valor(t.finalD), Valor(t.finalC));
    return r;
}

} // namespace BalanceteFechado

/*
 * Reads the CONCIBANC lines once, gathering for each account its book balance and the signed sum
 * of its pending items, then asks the database for each account's statement balance and formats a
 * line where the three disagree. Amounts are compared as whole centavos, so equality is exact. DM
 * must point to a live module before the call.
 */
#include "generators/common/testkit/ExtratoBancario.h"

#include "core/TDM.h"

#include <map>
#include <vector>

namespace ExtratoBancario_ {

qint64 Centavos(const QString& texto)
{
    const QString t = texto.trimmed();
    // The sign is taken off first because "-0,50" has a whole part of zero, which could not carry
    // it.
    const bool negativo = t.startsWith(QLatin1Char('-'));
    const QStringList partes = t.mid(negativo ? 1 : 0).split(QLatin1Char(','));
    // Padding on the right makes "12,5" 1200 + 50 = 1250; empty text gives 0.
    const qint64 v = partes.value(0).toLongLong() * 100 + partes.value(1).leftJustified(2, QLatin1Char('0')).toLongLong();
    return negativo ? -v : v;
}

QString Valor(qint64 c)
{
    return QStringLiteral("%1%2,%3")
        .arg(c < 0 ? QStringLiteral("-") : QString())
        .arg(qAbs(c) / 100)
        .arg(qAbs(c) % 100, 2, 10, QLatin1Char('0'));
}

} // namespace ExtratoBancario_

namespace ExtratoBancario {

QStringList Diferencas(const QByteArray& concibanc, const QDate& fim, int empresa)
{
    using namespace ExtratoBancario_;
    struct Conta {
        qint64 livro = 0, itens = 0;
    };
    // The map sorts by code; this keeps the file's order for the report.
    std::vector<QString> ordem;
    std::map<QString, Conta> contas;
    for (const QByteArray& linha : concibanc.split('\n')) {
        const QStringList c = QString::fromLatin1(linha.trimmed()).split(QLatin1Char(';'));
        if (c.value(0) == QLatin1String("10")) {
            ordem.push_back(c.value(2));
            contas[c.value(2)].livro = Centavos(c.value(4));
        } else if (c.value(0) == QLatin1String("11")) {
            const qint64 v = Centavos(c.value(8));
            const QString tipo = c.value(3);
            contas[c.value(2)].itens += (tipo == QLatin1String("1") || tipo == QLatin1String("4")) ? v : -v;
        }
    }
    QStringList r;
    for (const QString& codigo : ordem) {
        // Accounts with a blank CODIGO_TCE match by their CONTA; no entries sum to 0.
        const Variant extrato = DM->Conexao.ExecSQLScalar(
            QStringLiteral("SELECT CAST(COALESCE(SUM(COALESCE(B.CREDI, 0) - COALESCE(B.DEBIT, 0)), 0) AS NUMERIC(18,2)) "
                           "FROM ORDCAIBANCO B JOIN DESCON D ON D.CONTA = B.CONTA "
                           "WHERE D.EMPRESA = :EMPRESA AND COALESCE(NULLIF(TRIM(D.CODIGO_TCE), ''), "
                           "CAST(D.CONTA AS VARCHAR(20))) = :CODIGO AND B.DTCONTABILIZADO <= :FIM"),
            {Variant(qint64(empresa)), Variant(codigo), Variant(fim)});
        // Rounded, not truncated: 0.29 * 100 falls just below 29 as a double.
        const qint64 saldo = qRound64(extrato.toDouble() * 100);
        const Conta& c = contas[codigo];
        if (saldo + c.itens != c.livro)
            r << QStringLiteral("conta %1: extrato %2, pendências %3, livro %4")
                     .arg(codigo, Valor(saldo), Valor(c.itens), Valor(c.livro));
    }
    return r;
}

} // namespace ExtratoBancario

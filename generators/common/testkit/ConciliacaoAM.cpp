/*
 * Reconciles packages of ';'-separated files by building sums per key from one side, the same sums
 * from the other, and returning a line of text for each disagreement. Bytes come from the package
 * through Arquivo, become records of one type in Linhas, and are summed as whole cents under keys
 * from Chave, so that Compara can set two maps side by side. Diferencas, Livros and Planejamento
 * share these helpers but no state: each fills its own list and carries on after a difference.
 * Within each, the order of the steps matters, because later records are resolved through maps
 * filled from earlier ones.
 */
#include "generators/common/testkit/ConciliacaoAM.h"
#include "generators/common/testkit/ConciliacaoAMCampos.h"

#include <QByteArrayList>
#include <QSet>
#include <vector>

namespace ConciliacaoAM_ {

// Returns the records whose first field equals `tipo`, in file order. Field 0 is the record type,
// so the indexes used by the callers count from there. Padding makes indexes 0 to 11 exist on
// every record returned.
std::vector<Campos> Linhas(const QByteArray& arquivo, const char* tipo)
{
    std::vector<Campos> r;
    for (QByteArray linha : arquivo.split('\n')) {
        linha = linha.trimmed();
        // A newline at the end of the file leaves an empty last piece, which is no record.
        if (linha.isEmpty())
            continue;
        Campos campos = QString::fromLatin1(linha).split(QLatin1Char(';'));
        // The piece after the last ';' goes: "10;5;" splits into "10", "5" and "", and the first
        // two stay. A line without the closing ';' loses its last real field here.
        campos.removeLast();
        // A short line reads as empty fields, which then do not add up.
        while (campos.size() < 12)
            campos << QString();
        if (campos.value(0) == QLatin1String(tipo))
            r.push_back(campos);
    }
    return r;
}

// An amount of the files ("1234,56", "-80,00") in cents.
qint64 Centavos(const QString& texto)
{
    const QString t = texto.trimmed();
    // The sign is taken from the text, not from the parsed whole part: "-0,50" has a whole part of
    // zero, which would lose it.
    const bool negativo = t.startsWith(QLatin1Char('-'));
    const QStringList partes = t.mid(negativo ? 1 : 0).split(QLatin1Char(','));
    // The decimals are filled on the right to two digits, so "5,3" is 500 + 30 = 530 and "5" is
    // 500. Text that does not parse counts as 0, and so does an empty field. The sum expects at
    // most two decimals.
    const qint64 v = partes.value(0).toLongLong() * 100 + partes.value(1).leftJustified(2, QLatin1Char('0')).toLongLong();
    return negativo ? -v : v;
}

// The way back from Centavos, for the messages: 123456 gives "1234,56".
QString Valor(qint64 centavos)
{
    // The remainder of a negative number is negative in C++, so the digits come from the absolute
    // value and the sign is set apart: -5 gives "-0,05".
    const qint64 a = centavos < 0 ? -centavos : centavos;
    return QStringLiteral("%1%2,%3")
        .arg(centavos < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

// Joins the parts into one map key, each trimmed so that padding in one file does not part it from
// another. An empty part keeps its place: "1", "" and "3" give "1//3". Both sides of a comparison
// must therefore pass the same parts in the same order, with a blank where the layout has no such
// field.
QString Chave(std::initializer_list<QString> partes)
{
    QStringList p;
    for (const QString& parte : partes)
        p << parte.trimmed();
    return p.join(QLatin1Char('/'));
}

// The movement types of CTB 21 that must be broken down in records 22. The match is on the exact
// two digits, without trimming.
bool Receita(const QString& tipo)
{
    return QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("15"),
                       QStringLiteral("16")}
        .contains(tipo);
}

// Two sums by key that must be equal, every key of either side.
void Compara(QStringList& d, const QString& oque, const std::map<QString, qint64>& a, const char* nomeA,
             const std::map<QString, qint64>& b, const char* nomeB)
{
    // The keys of both maps are joined, so that a key found on one side alone is compared too.
    QSet<QString> chaves;
    for (const auto& [k, v] : a)
        chaves << k;
    for (const auto& [k, v] : b)
        chaves << k;
    // A QSet has no fixed order; sorting keeps the messages in the same order from run to run.
    QStringList ordem(chaves.begin(), chaves.end());
    ordem.sort();
    for (const QString& k : ordem) {
        // A key missing from one side counts as zero there. With 10000 under A on both sides and
        // 5000 under B on one, B alone is reported; a key whose sum is zero on one side and
        // missing on the other is no difference.
        const qint64 va = a.count(k) ? a.at(k) : 0, vb = b.count(k) ? b.at(k) : 0;
        if (va != vb)
            d << QStringLiteral("%1 %2: %3 %4, %5 %6").arg(oque, k, QLatin1String(nomeA), Valor(va), QLatin1String(nomeB), Valor(vb));
    }
}

// A file of the package by its code ("CTB"), empty with a difference when
// the package lacks it.
QByteArray Arquivo(const std::map<QString, QByteArray>& pacote, const char* nome, QStringList& d)
{
    // A missing file is read as empty bytes, which yield no records, so the caller's other checks
    // still run. Each call for a missing file adds its own line to `d`.
    const QString n = QLatin1String(nome) + QStringLiteral(".CSV");
    if (!pacote.count(n))
        d << n + QStringLiteral(" missing");
    return pacote.count(n) ? pacote.at(n) : QByteArray();
}

// CTB record 21: 1 account, 2 source, 3 movement, 4 entry/exit, 5 type,
// 7 kind, 8 amount, 9 other account, 10 other source.
struct Movimento {
    // Diferencas fills these by position from the record's fields, so their order here is part of
    // the contract. `valor` stays as the file sends it; the direction is in `tipoMov`, and
    // anything but "1" is taken as an exit.
    QString conta, fonte, codigo, tipoMov, tipo, cec, outraConta, outraFonte;
    qint64 valor = 0;
    bool entrada() const { return tipoMov == QLatin1String("1"); }
};

} // namespace ConciliacaoAM_

namespace ConciliacaoAM {

// Works from CTB to CAIXA, then REC and ARC, then CONCIBANC. Two results cross these parts:
// `receitaPacote` gathers the revenue of CTB 22 and CAIXA 13 before it is set against REC, and
// `fechamentoConta` tells which accounts CTB sends, for the transfers and for CONCIBANC.
QStringList Diferencas(const std::map<QString, QByteArray>& pacote, const TLayout& layout)
{
    using namespace ConciliacaoAM_;
    QStringList d;
    const auto arquivo = [&](const char* nome) { return Arquivo(pacote, nome, d); };
    const QByteArray ctb = arquivo("CTB"), caixa = arquivo("CAIXA"),
                     concibanc = layout.comConcibanc ? arquivo("CONCIBANC") : QByteArray(), rec = arquivo("REC"),
                     arc = arquivo("ARC");
    // A layout index of -1 means the record has no such field. It reads as empty text, so the key
    // keeps its blank place in the balances and in the movements alike.
    const auto campo = [](const Campos& c, int i) { return i < 0 ? QString() : c[i]; };

    // CTB: balances, their movements and the movements' revenue.
    std::map<QString, std::pair<qint64, qint64>> saldos;
    // Closing balance per account over all its sources and kinds: two balances of 100,00 and 50,00
    // give 15000. CONCIBANC is checked by account, not by source.
    std::map<QString, qint64> fechamentoConta;
    for (const Campos& c : Linhas(ctb, "20")) {
        // The closing balance is read from the field right after the opening one, so the layout
        // gives one index for both.
        const qint64 fechamento = Centavos(c[layout.ctb20Abertura + 1]);
        saldos[Chave({c[2], c[3], campo(c, layout.ctb20Cec)})] = {Centavos(c[layout.ctb20Abertura]), fechamento};
        fechamentoConta[c[2]] += fechamento;
    }
    std::vector<Movimento> movimentos;
    std::map<QString, qint64> movimentosDoSaldo;
    for (const Campos& c : Linhas(ctb, "21")) {
        const Movimento m{c[1], c[2], c[3], c[4], c[5], campo(c, layout.ctb21Cec), c[layout.ctb21OutraConta],
                          c[layout.ctb21OutraFonte], Centavos(c[layout.ctb21Valor])};
        movimentos.push_back(m);
        const QString chave = Chave({m.conta, m.fonte, m.cec});
        if (!saldos.count(chave))
            d << QStringLiteral("CTB 21 %1 of %2: no balance (20)").arg(m.codigo, chave);
        // Entries add and exits take away: an opening of 100,00 with 50,00 in and 30,00 out must
        // close at 120,00.
        movimentosDoSaldo[chave] += m.entrada() ? m.valor : -m.valor;
    }
    for (const auto& [chave, s] : saldos) {
        // A balance without movements must close at what it opened with.
        const qint64 movido = movimentosDoSaldo.count(chave) ? movimentosDoSaldo.at(chave) : 0;
        if (s.first + movido != s.second)
            d << QStringLiteral("CTB 20 %1: %2 + %3 moved is not the closing %4")
                     .arg(chave, Valor(s.first), Valor(movido), Valor(s.second));
    }
    // Holds pointers into `movimentos`, so that vector must not grow from here on. If a code
    // repeats, the last movement with it is the one found.
    std::map<QString, const Movimento*> porCodigo;
    for (const Movimento& m : movimentos)
        porCodigo[m.codigo] = &m;
    std::map<QString, qint64> detalhado, receitaPacote;
    for (const Campos& c : Linhas(ctb, "22")) {
        const auto m = porCodigo.find(c[1]);
        // A detail without a revenue movement has neither direction nor source to go by, so it is
        // reported and left out of both sums.
        if (m == porCodigo.end() || !Receita(m->second->tipo)) {
            d << QStringLiteral("CTB 22 of movement %1: no revenue movement (21)").arg(c[1]);
            continue;
        }
        const qint64 v = Centavos(c[layout.ctb22Valor]);
        // Against its movement the detail counts at its plain amount; in the revenue sum it takes
        // a sign. Flag "2" on an entry adds, and so does another flag on an exit: a deduction of
        // 10,00 that leaves is +1000 under its own flag, and its reversal, entering, is -1000.
        detalhado[c[1]] += v;
        // A revenue enters, a deduction leaves; their reversals the other way.
        const bool soma = (c[2] == QLatin1String("2")) == m->second->entrada();
        const QString fonte = layout.ctb22Fonte < 0 ? m->second->fonte : c[layout.ctb22Fonte];
        receitaPacote[Chave({c[2], c[3], c[4], fonte, layout.ctb22CO < 0 ? QString() : c[layout.ctb22CO]})] +=
            soma ? v : -v;
    }
    // A revenue movement without any record 22 counts as detailed at zero, so it is reported
    // unless its own amount is zero.
    for (const Movimento& m : movimentos)
        if (Receita(m.tipo) && (detalhado.count(m.codigo) ? detalhado.at(m.codigo) : 0) != m.valor)
            d << QStringLiteral("CTB 21 %1 (%2) of %3: %4, its 22 %5")
                     .arg(m.codigo, m.tipo, Chave({m.conta, m.fonte, m.cec}), Valor(m.valor),
                          Valor(detalhado.count(m.codigo) ? detalhado.at(m.codigo) : 0));

    // Transfers: out of one bank account and into another, by both accounts
    // and sources; withdrawals into and deposits from the cash.
    std::map<QString, qint64> saiu, entrou, sacado, depositado;
    for (const Movimento& m : movimentos) {
        // Where the layout sends cash movements as bank transfers, the cash is recognised as a
        // named other account that has no balance in CTB. Inside this loop the name hides the
        // bytes of the CAIXA file.
        const bool caixa = layout.caixaPorTransferencia && !m.outraConta.trimmed().isEmpty()
                           && !fechamentoConta.count(m.outraConta.trimmed());
        // The withdrawals are tested first, so a transfer with the cash that reaches the next
        // branch is an entry, hence a deposit. A movement of type 11 or 18 in the opposite
        // direction takes its amount off. The key is bank account, bank source, cash source, the
        // same as on the CAIXA side.
        if (m.tipo == QLatin1String("11") || (caixa && !m.entrada()))
            sacado[Chave({m.conta, m.fonte, m.outraFonte})] += m.entrada() ? -m.valor : m.valor;
        else if (m.tipo == QLatin1String("18") || caixa)
            depositado[Chave({m.conta, m.fonte, m.outraFonte})] += m.entrada() ? m.valor : -m.valor;
        else if (!m.outraConta.trimmed().isEmpty()) {
            // The entry's key is turned round so that both legs meet. From account A, source 100,
            // to account B, source 200, the exit is keyed "A/100/B/200"; the entry on B names A as
            // the other account and gives the same key.
            if (m.entrada())
                entrou[Chave({m.outraConta, m.outraFonte, m.conta, m.fonte})] += m.valor;
            else
                saiu[Chave({m.conta, m.fonte, m.outraConta, m.outraFonte})] += m.valor;
        }
    }
    Compara(d, QStringLiteral("CTB transfer"), saiu, "out", entrou, "in");

    // CAIXA: the total, the sources, their movements and the cash revenue.
    const std::vector<Campos> total = Linhas(caixa, "10");
    std::map<QString, std::pair<qint64, qint64>> fontesCaixa;
    qint64 abertura = 0, fechamento = 0;
    for (const Campos& c : Linhas(caixa, "11")) {
        fontesCaixa[c[1]] = {Centavos(c[2]), Centavos(c[3])};
        abertura += Centavos(c[2]);
        fechamento += Centavos(c[3]);
    }
    // A cash with sources needs exactly one total; one with neither total nor sources is accepted.
    if (total.size() > 1 || (total.empty() && !fontesCaixa.empty()))
        d << QStringLiteral("CAIXA: %1 totals (10)").arg(total.size());
    for (const Campos& c : total)
        if (Centavos(c[2]) != abertura || Centavos(c[3]) != fechamento)
            d << QStringLiteral("CAIXA 10: %1 / %2, its sources %3 / %4")
                     .arg(Valor(Centavos(c[2])), Valor(Centavos(c[3])), Valor(abertura), Valor(fechamento));
    std::map<QString, qint64> movidoCaixa, entradasCaixa, saidasCaixa, receita12, receita13;
    // Source and direction of each cash movement by its code, since records 13 are resolved
    // through it below.
    std::map<QString, std::pair<QString, bool>> fonteDoMovimento;
    for (const Campos& c : Linhas(caixa, "12")) {
        // 1 movement, 2 source, 3 entry/exit, 4 type, 6 amount, 7 other account, 8 other source.
        const bool entrada = c[3] == QLatin1String("1");
        const qint64 v = Centavos(c[6]);
        if (!fontesCaixa.count(c[2]))
            d << QStringLiteral("CAIXA 12 %1: no source (11) %2").arg(c[1], c[2]);
        movidoCaixa[c[2]] += entrada ? v : -v;
        fonteDoMovimento[c[1]] = {c[2], entrada};
        // An entry into the cash is the bank's withdrawal and an exit is its deposit, so the two
        // are summed apart. The bank's account and source go first in the key, to match the one
        // built from CTB.
        if (!c[7].trimmed().isEmpty())
            (entrada ? entradasCaixa : saidasCaixa)[Chave({c[7], c[8], c[2]})] += v;
        if (c[4] == QLatin1String("01"))
            receita12[c[1]] += v;
    }
    for (const auto& [fonte, s] : fontesCaixa) {
        const qint64 movido = movidoCaixa.count(fonte) ? movidoCaixa.at(fonte) : 0;
        if (s.first + movido != s.second)
            d << QStringLiteral("CAIXA 11 %1: %2 + %3 moved is not the closing %4")
                     .arg(fonte, Valor(s.first), Valor(movido), Valor(s.second));
    }
    for (const Campos& c : Linhas(caixa, "13")) {
        // 1 movement, 2 flag, 3 deduction code, 4 nature, 6 CO, 7 amount; the
        // source is its movement's (13 holds only its first three digits).
        const auto m = fonteDoMovimento.find(c[1]);
        // The movement must exist and be of type 01; `receita12` holds just those.
        if (m == fonteDoMovimento.end() || !receita12.count(c[1])) {
            d << QStringLiteral("CAIXA 13 of movement %1: no revenue movement (12)").arg(c[1]);
            continue;
        }
        const qint64 v = Centavos(c[layout.caixa13Valor]);
        receita13[c[1]] += v;
        // The number conversion drops leading zeros, so a flag sent as "02" is keyed as "2". The
        // sum goes into the same map as CTB's revenue, signed by the direction of the movement
        // alone.
        receitaPacote[Chave({QString::number(c[2].toInt()), c[3], c[4], m->second.first,
                             layout.caixa13CO < 0 ? QString() : c[layout.caixa13CO]})] +=
            m->second.second ? v : -v;
    }
    Compara(d, QStringLiteral("CAIXA revenue of movement"), receita12, "12", receita13, "13");
    Compara(d, QStringLiteral("withdrawal to the cash"), sacado, "CTB", entradasCaixa, "CAIXA");
    Compara(d, QStringLiteral("deposit from the cash"), depositado, "CTB", saidasCaixa, "CAIXA");

    // REC less ARC against the revenue the bank accounts and the cash took.
    std::map<QString, qint64> receitaArquivos;
    // The parent's flag, deduction code and nature are its fields 3 to 5,
    // its sequence field 1 in REC and 2 in ARC; a detail's source and CO are
    // its fields 2 and 3, its amount field 10.
    const auto somaReceita = [&](const QByteArray& arquivo, const char* pai, const char* filho, int sequencia,
                                 int sinal) {
        // The parents are gathered in a pass of their own, so a detail finds its parent wherever
        // it stands in the file.
        std::map<QString, Campos> pais;
        for (const Campos& c : Linhas(arquivo, pai))
            pais[c[sequencia]] = c;
        for (const Campos& c : Linhas(arquivo, filho)) {
            if (!pais.count(c[1])) {
                d << QStringLiteral("%1 %2 %3: no record %4").arg(QLatin1String(filho), c[1], c[2], QLatin1String(pai));
                continue;
            }
            const Campos& p = pais.at(c[1]);
            // The key must have the same five parts as `receitaPacote`, including the blank for a
            // layout without CO.
            receitaArquivos[Chave({p[3], p[4], p[5], c[2], layout.rec11CO < 0 ? QString() : c[layout.rec11CO]})] +=
                sinal * Centavos(c[layout.rec11Valor]);
        }
    };
    somaReceita(rec, "10", "11", 1, 1);
    // With 100,00 in REC and 20,00 in ARC, the accounts and the cash must show 80,00. In a layout
    // that does not subtract ARC they must show REC's 100,00.
    if (layout.recMenosArc)
        somaReceita(arc, "20", "21", 2, -1);
    Compara(d, QStringLiteral("revenue"), receitaArquivos, layout.recMenosArc ? "REC-ARC" : "REC", receitaPacote,
            "CTB+CAIXA");

    // CONCIBANC: the accounts of CTB's balances, at their closing balance.
    QString conta;
    QSet<QString> reconciliadas;
    // Read line by line and not through Linhas, because an item (11) belongs to the last account
    // (10) above it and the order between the two types would be lost.
    for (QByteArray linha : concibanc.split('\n')) {
        linha = linha.trimmed();
        const Campos c = QString::fromLatin1(linha).split(QLatin1Char(';'));
        if (c.value(0) == QLatin1String("10")) {
            conta = c[2];
            reconciliadas << conta;
            // Where CONCIBANC need not cover every account, one that CTB does not send is expected
            // at a book balance of zero instead of being reported as unknown.
            if (!fechamentoConta.count(conta) && layout.concibancTodas)
                d << QStringLiteral("CONCIBANC 10 %1: no balance in CTB").arg(conta);
            else if (const qint64 f = fechamentoConta.count(conta) ? fechamentoConta.at(conta) : 0; Centavos(c[4]) != f)
                d << QStringLiteral("CONCIBANC 10 %1: book balance %2, CTB's closing %3")
                         .arg(conta, Valor(Centavos(c[4])), Valor(f));
        } else if (c.value(0) == QLatin1String("11") && c.value(2) != conta)
            d << QStringLiteral("CONCIBANC 11 of %1 under the account %2").arg(c.value(2), conta);
    }
    for (const auto& [c, v] : fechamentoConta)
        if (layout.concibancTodas && !reconciliadas.contains(c))
            d << QStringLiteral("CTB account %1: no reconciliation (CONCIBANC 10)").arg(c);
    return d;
}

} // namespace ConciliacaoAM

namespace ConciliacaoAM {

// Each check runs unless `mes.sem` names it. The files are all fetched first, so a missing one is
// reported even when its check is left out.
QStringList Livros(const std::map<QString, QByteArray>& pacote, const TMes& mes, const TLayout& layout)
{
    using namespace ConciliacaoAM_;
    QStringList d;
    const auto arquivo = [&](const char* nome) { return Arquivo(pacote, nome, d); };
    const auto faz = [&](Livro l) { return !mes.sem.count(l); };
    const auto soma = [](std::map<QString, qint64>& m, const QString& k, qint64 v) { m[k] += v; };
    const QByteArray ctb = arquivo("CTB"), caixa = arquivo("CAIXA"), emp = arquivo("EMP"), anl = arquivo("ANL"),
                     lqd = arquivo("LQD"), alq = arquivo("ALQ"), ops = arquivo("OPS"), aop = arquivo("AOP"),
                     ext = arquivo("EXT"), aex = arquivo("AEX"), consor = arquivo("CONSOR"), rsp = arquivo("RSP");
    // Month and year as they end a date without separators: March 2024 gives "032024", compared
    // below with the date's last six digits.
    const QString ano = QString::number(mes.ano), mesAno = QStringLiteral("%1%2").arg(mes.mes, 2, 10, QLatin1Char('0')).arg(ano);

    QSet<QString> contas;
    for (const Campos& c : Linhas(ctb, "20"))
        contas << c[2].trimmed();
    // A payment's account: the bank account, or the cash for any other.
    const auto conta = [&](const QString& c, const QString& fonte) {
        // An account without a balance in CTB is replaced by the word CAIXA, so all such payments
        // of a source meet under one key, such as "CAIXA/100". The prefix "CAIXA/" is what later
        // separates them from the bank's.
        return Chave({contas.contains(c.trimmed()) ? c : QStringLiteral("CAIXA"), fonte});
    };

    // The three checks share the same sums, so these are built when any one of them is wanted.
    if (faz(Livro::Pagamentos) || faz(Livro::Caixa) || faz(Livro::Estornos)) {
        std::map<QString, qint64> pagoBancos, pagoArquivos, estornadoBancos, estornadoArquivos, retidoBancos,
            retidoArquivos;
        for (const Campos& c : Linhas(ctb, "21")) {
            const qint64 v = Centavos(c[layout.ctb21Valor]);
            if (c[5] == QLatin1String("08"))
                soma(pagoBancos, Chave({c[1], c[2]}), c[4] == QLatin1String("2") ? v : -v);
            else if ((c[5] == QLatin1String("10") || c[5] == QLatin1String("99")) && c[4] == QLatin1String("1"))
                soma(estornadoBancos, c[2].trimmed(), v);
            else if (c[5] == QLatin1String("99")) {
                // An amount withheld leaves the paying account and comes
                // back as its extra-budget receipt: that entry is no
                // annulment.
                soma(retidoBancos, Chave({c[1], c[2]}), v);
                // Taking the exit off here cancels its return: 30,00 withheld is -3000 when it
                // leaves and +3000 when it enters as kind 99, which nets to zero for the source.
                // What stays is compared with the annulments.
                soma(estornadoBancos, c[2].trimmed(), -v);
            }
        }
        // The withholdings (OPS 13) of each payment, on the account of its
        // first document (12); those of the cash never cross a bank.
        std::map<QString, QString> contaDoPagamento;
        // `try_emplace` keeps the account of the payment's first document; a plain assignment
        // would keep the last.
        for (const Campos& c : Linhas(ops, "12"))
            contaDoPagamento.try_emplace(c[1].trimmed(), conta(c[4], c[5]));
        // A withholding counts when its payment has a document on a bank account. One whose
        // payment has no record 12 is passed over.
        for (const Campos& c : Linhas(ops, "13"))
            if (const auto k = contaDoPagamento.find(c[1].trimmed());
                k != contaDoPagamento.end() && !k->second.startsWith(QLatin1String("CAIXA/")))
                soma(retidoArquivos, k->second, Centavos(c[4]));
        for (const Campos& c : Linhas(caixa, "12")) {
            const qint64 v = Centavos(c[6]);
            if (c[4] == QLatin1String("06"))
                soma(pagoBancos, Chave({QStringLiteral("CAIXA"), c[2]}), c[3] == QLatin1String("2") ? v : -v);
            else if (c[4] == QLatin1String("10") && c[3] == QLatin1String("1"))
                soma(estornadoBancos, c[2].trimmed(), v);
        }
        for (const Campos& c : Linhas(ops, "12"))
            soma(pagoArquivos, conta(c[4], c[5]), Centavos(c[8]));
        for (const Campos& c : Linhas(ext, "31"))
            soma(pagoArquivos, conta(c[4], c[5]), Centavos(c[8]));
        // Where the layout has no AOP 12, the source and the amount come from AOP 11, at the
        // layout's own indexes.
        if (layout.aop12)
            for (const Campos& c : Linhas(aop, "12"))
                soma(estornadoArquivos, c[5].trimmed(), Centavos(c[8]));
        else
            for (const Campos& c : Linhas(aop, "11"))
                soma(estornadoArquivos, c[layout.aop11Fonte].trimmed(), Centavos(c[layout.aop11Valor]));
        for (const Campos& c : Linhas(aex, "10"))
            soma(estornadoArquivos, c[2].trimmed(), Centavos(c[8]));
        // The cash's apart from the bank accounts'.
        std::map<QString, qint64> pagoCaixa, pagoArquivosCaixa;
        // Moves the cash keys of both maps into maps of their own, so that Pagamentos and Caixa
        // can be checked or left out separately. It must come after all the payment sums and
        // before they are compared.
        for (auto* m : {&pagoBancos, &pagoArquivos})
            for (auto i = m->begin(); i != m->end();)
                if (i->first.startsWith(QLatin1String("CAIXA/"))) {
                    (m == &pagoBancos ? pagoCaixa : pagoArquivosCaixa)[i->first] += i->second;
                    // Erasing makes the iterator invalid; `erase` returns the next one, so the
                    // loop steps forward itself only when nothing was erased.
                    i = m->erase(i);
                } else
                    ++i;
        if (faz(Livro::Pagamentos))
            Compara(d, QStringLiteral("payments of"), pagoBancos, "CTB/CAIXA", pagoArquivos, "OPS+EXT");
        if (faz(Livro::Caixa))
            Compara(d, QStringLiteral("payments of"), pagoCaixa, "CTB/CAIXA", pagoArquivosCaixa, "OPS+EXT");
        if (faz(Livro::Estornos)) {
            Compara(d, QStringLiteral("payments annulled of source"), estornadoBancos, "CTB/CAIXA", estornadoArquivos,
                    "AOP+AEX");
            Compara(d, QStringLiteral("withheld from payments of"), retidoBancos, "CTB", retidoArquivos, "OPS");
        }
    }

    // The month's commitments, and what was annulled, liquidated and paid of each.
    std::map<QString, qint64> empenhado, liquidado, pago;
    // Filled from EMP alone at first, because the liquidation check asks whether a commitment is
    // in EMP. The annulments, which can add keys, are taken off after that.
    for (const Campos& c : Linhas(emp, "10"))
        soma(empenhado, c[10].trimmed(), Centavos(c[14]));
    if (faz(Livro::Liquidacoes))
        for (const Campos& c : Linhas(lqd, "10")) {
            const QString empenho = c[5].trimmed(), data = c[6].trimmed();
            // The year is tested first, so a commitment of another year gives one message and not
            // two. Absence from EMP counts only for a commitment dated in this very month, as
            // those of earlier months are not expected there.
            if (c[4] == QLatin1String("1") && data.right(4) != ano)
                d << QStringLiteral("LQD %1: commitment %2 of %3 is not of the exercise").arg(c[1], empenho, data);
            else if (c[4] == QLatin1String("1") && data.right(6) == mesAno && !empenhado.count(empenho))
                d << QStringLiteral("LQD %1: commitment %2 of %3 is not in EMP").arg(c[1], empenho, data);
            else if (c[4] == QLatin1String("2") && data.right(4).toInt() >= mes.ano)
                d << QStringLiteral("LQD %1: payable %2 of %3 is not of an earlier exercise").arg(c[1], empenho, data);
        }
    if (faz(Livro::Cadeia)) {
        for (const Campos& c : Linhas(anl, "10"))
            soma(empenhado, c[3].trimmed(), -Centavos(c[9]));
        for (const Campos& c : Linhas(lqd, "10"))
            soma(liquidado, c[5].trimmed(), Centavos(c[9]));
        for (const Campos& c : Linhas(alq, "10"))
            soma(liquidado, c[4].trimmed(), -Centavos(c[12]));
        for (const Campos& c : Linhas(ops, "11"))
            soma(pago, c[6].trimmed(), Centavos(c[layout.ops11Valor]));
        // Goes by the keys of `empenhado`; liquidations and payments of a commitment without a key
        // there are not looked at.
        for (const auto& [empenho, e] : empenhado) {
            const qint64 l = liquidado.count(empenho) ? liquidado.at(empenho) : 0,
                         p = pago.count(empenho) ? pago.at(empenho) : 0;
            // Paid may not exceed liquidated, nor liquidated exceed committed. With 100,00
            // committed, 60,00 liquidated and 70,00 paid, the first condition fails and the
            // commitment is reported.
            if (!(p <= l && l <= e))
                d << QStringLiteral("commitment %1: paid %2, liquidated %3, committed %4")
                         .arg(empenho, Valor(p), Valor(l), Valor(e));
        }
    }

    if (faz(Livro::Consorcio)) {
        std::map<QString, qint64> repassado, pagoConsorcio;
        // Must run before the payments are read, since these are kept only when their creditor is
        // one of the keys gathered here. A consortium without payments is compared with zero.
        for (const Campos& c : Linhas(consor, "20"))
            soma(repassado, c[2].trimmed(), Centavos(c[layout.consor20Valor]));
        for (const Campos& c : Linhas(ops, "11"))
            if (repassado.count(c[layout.ops11Credor].trimmed()))
                soma(pagoConsorcio, c[layout.ops11Credor].trimmed(), Centavos(c[layout.ops11Valor]));
        Compara(d, QStringLiteral("consortium"), repassado, "CONSOR", pagoConsorcio, "OPS");
    }

    if (faz(Livro::Restos))
        for (const char* registro : {"10", "20"})
            for (const Campos& c : Linhas(rsp, registro))
                if (c[6].trimmed().toInt() >= mes.ano)
                    d << QStringLiteral("RSP %1 %2: commitment %3 of the exercise %4")
                             .arg(QLatin1String(registro), c[1], c[5], c[6]);
    return d;
}

// First gathers the plan's units, actions and appropriations, then runs the checks within the plan
// and of its budget, and last sets every budget line of the month against the three sets. A check
// whose index in `campos` is -1 is skipped.
QStringList Planejamento(const std::map<QString, QByteArray>& mensal, const std::map<QString, QByteArray>& plano,
                         const TPlano& campos)
{
    using namespace ConciliacaoAM_;
    QStringList d;
    const auto arquivo = [&](const std::map<QString, QByteArray>& pacote, const char* nome) {
        return Arquivo(pacote, nome, d);
    };
    QSet<QString> unidades, acoes, dotacoes;
    for (QByteArray linha : arquivo(plano, "UOC").split('\n')) {
        const QStringList c = QString::fromLatin1(linha.trimmed()).split(QLatin1Char(';'));
        // No record type is tested here: each line long enough gives a unit. A blank line splits
        // into a single piece and is left out by the size with the default index of 1.
        if (c.size() > campos.uocUnidade)
            unidades << c[campos.uocUnidade].trimmed();
    }
    // Every unit the plan's actions and appropriations name is one of its units, each named once.
    const auto naUoc = [&](const QByteArray& arquivoDoPlano, const char* nome, const char* registro, int unidade) {
        // Units already reported in this call, so that many records of one unknown unit give one
        // line.
        QSet<QString> fora;
        for (const Campos& c : Linhas(arquivoDoPlano, registro))
            if (const QString u = c[unidade].trimmed(); !unidades.contains(u) && !fora.contains(u)) {
                fora << u;
                d << QStringLiteral("%1 %2: unit %3 not in UOC").arg(QLatin1String(nome), QLatin1String(registro), u);
            }
    };
    const QByteArray amp = arquivo(plano, "AMP");
    for (const Campos& c : Linhas(amp, "12"))
        acoes << Chave({c[campos.amp12Unidade], c[campos.amp12Programa], c[campos.amp12Acao]});
    naUoc(amp, "AMP", "12", campos.amp12Unidade);
    const bool comDsp = campos.dspUnidade >= 0;
    if (comDsp) {
        const QByteArray dsp = arquivo(plano, "DSP");
        for (const Campos& c : Linhas(dsp, "10"))
            dotacoes << Chave({c[campos.dspUnidade], c[campos.dspPrograma], c[campos.dspAcao]});
        naUoc(dsp, "DSP", "10", campos.dspUnidade);
        // The budget balances by source: the revenue forecast of each is its appropriations.
        std::map<QString, qint64> fontes;
        // Appropriations go in as negative and the forecast as positive, so a balanced source ends
        // at zero. With 500,00 of revenue and 480,00 appropriated the message shows 20,00.
        for (const Campos& c : Linhas(dsp, "11"))
            fontes[c[campos.dsp11Fonte].trimmed()] -= Centavos(c[campos.dsp11Valor]);
        for (const Campos& c : Linhas(arquivo(plano, "REC"), "11"))
            fontes[c[campos.rec11Fonte].trimmed()] += Centavos(c[campos.rec11Valor]);
        for (const auto& [fonte, diferenca] : fontes)
            if (diferenca != 0)
                d << QStringLiteral("source %1: REC - DSP %2").arg(fonte, Valor(diferenca));
    }
    if (comDsp && campos.emp11Fonte >= 0) {
        // Per unit, programme, action, nature and source: the commitments
        // (EMP 11 under their EMP 10) against the appropriations (DSP 11
        // under their DSP 10).
        const QByteArray dsp = arquivo(plano, "DSP"), emp = arquivo(mensal, "EMP");
        std::map<QString, QString> linhaDoCodigo, linhaDoEmpenho;
        std::map<QString, qint64> dotado, empenhado;
        // DSP 11 carries the code of its DSP 10 but not the budget line, so the code is first
        // mapped to unit, programme, action and nature.
        for (const Campos& c : Linhas(dsp, "10"))
            linhaDoCodigo[c[1].trimmed()] =
                Chave({c[campos.dspUnidade], c[campos.dspPrograma], c[campos.dspAcao], c[campos.dspNatureza]});
        for (const Campos& c : Linhas(dsp, "11"))
            dotado[Chave({linhaDoCodigo[c[1].trimmed()], c[campos.dsp11Fonte]})] += Centavos(c[campos.dsp11Valor]);
        // The fields of EMP 10 are taken from the first entry of `campos.mensal`, so the
        // commitments must stay first in that list; the fixed indexes serve when it is empty.
        const TDotacao e = campos.mensal.empty() ? TDotacao{"EMP", "10", 2, 5, 6} : campos.mensal.front();
        // A commitment is known by unit and number together, the pair that EMP 11 repeats in its
        // fields 1 and 2.
        for (const Campos& c : Linhas(emp, "10"))
            linhaDoEmpenho[Chave({c[e.unidade], c[campos.emp10Numero]})] =
                Chave({c[e.unidade], c[e.programa], c[e.acao], c[campos.emp10Natureza]});
        for (const Campos& c : Linhas(emp, "11"))
            empenhado[Chave({linhaDoEmpenho[Chave({c[1], c[2]})], c[campos.emp11Fonte]})] +=
                Centavos(c[campos.emp11Valor]);
        // Committing less than the appropriation is no difference. A line without any
        // appropriation counts as zero, so any positive amount committed on it is reported.
        for (const auto& [linha, v] : empenhado)
            if (const qint64 dot = dotado.count(linha) ? dotado.at(linha) : 0; v > dot)
                d << QStringLiteral("EMP on %1: committed %2, appropriated %3").arg(linha, Valor(v), Valor(dot));
    }
    if (comDsp && campos.amp12Recursos >= 0) {
        // Per unit, programme and action: the plan's first year (AMP 12)
        // against the budget (DSP 11 under its DSP 10).
        const QByteArray dsp = arquivo(plano, "DSP");
        std::map<QString, QString> acaoDoCodigo;
        std::map<QString, qint64> orcado, planejado;
        for (const Campos& c : Linhas(dsp, "10"))
            acaoDoCodigo[c[1].trimmed()] = Chave({c[campos.dspUnidade], c[campos.dspPrograma], c[campos.dspAcao]});
        // Adds up all sources and natures of the action, as the plan is compared by action alone.
        for (const Campos& c : Linhas(dsp, "11"))
            orcado[acaoDoCodigo[c[1].trimmed()]] += Centavos(c[campos.dsp11Valor]);
        for (const Campos& c : Linhas(arquivo(plano, "AMP"), "12"))
            planejado[Chave({c[campos.amp12Unidade], c[campos.amp12Programa], c[campos.amp12Acao]})] +=
                Centavos(c[campos.amp12Recursos]);
        // Goes by the budget's actions, so one that is in the plan alone is not reported here.
        // Membership is tested first: an action in `acoes` also has its sum in `planejado`, both
        // being read from AMP 12.
        for (const auto& [acao, v] : orcado)
            if (!acoes.contains(acao))
                d << QStringLiteral("DSP: action %1 not in AMP").arg(acao);
            else if (planejado[acao] != v)
                d << QStringLiteral("AMP on %1: first year %2, appropriated %3").arg(acao, Valor(planejado[acao]), Valor(v));
    }
    // Each record is checked by itself and unknown values are not gathered, so the same missing
    // unit or action is reported once per record that names it.
    for (const TDotacao& o : campos.mensal)
        for (const Campos& c : Linhas(arquivo(mensal, o.arquivo), o.registro)) {
            const QString nome = QLatin1String(o.arquivo) + QLatin1Char(' ') + QLatin1String(o.registro);
            if (!unidades.contains(c[o.unidade].trimmed()))
                d << QStringLiteral("%1: unit %2 not in UOC").arg(nome, c[o.unidade]);
            const QString a = Chave({c[o.unidade], c[o.programa], c[o.acao]});
            if (!acoes.contains(a))
                d << QStringLiteral("%1: action %2 not in AMP").arg(nome, a);
            // Without DSP in the layout `dotacoes` is empty and every action would fail, hence the
            // guard.
            if (comDsp && !dotacoes.contains(a))
                d << QStringLiteral("%1: action %2 not in DSP").arg(nome, a);
        }
    return d;
}

} // namespace ConciliacaoAM

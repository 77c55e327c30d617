#include "generators/common/testkit/ConciliacaoBalancete.h"
#include "generators/common/testkit/ConciliacaoAMCampos.h"

#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/perfil/TPerfilAno.h"
#include "generators/common/tests/TelaGravador.h"

#include <QFile>

namespace ConciliacaoBalancete_ {

using namespace ConciliacaoAM_;

// A trial-balance record: its key fields (type, account, fund, then the
// detail's) and its six amounts, each balance signed (debit positive).
struct TRegistro {
    QStringList chave;
    qint64 abertura = 0, debitos = 0, creditos = 0, fechamento = 0;
};

std::vector<TRegistro> Registros(const QByteArray& balancete)
{
    std::vector<TRegistro> r;
    for (QByteArray linha : balancete.split('\n')) {
        linha = linha.trimmed();
        QStringList c = QString::fromLatin1(linha).split(QLatin1Char(';'));
        if (!c.isEmpty())
            c.removeLast();
        if (c.size() < 9)
            continue;
        const qsizetype n = c.size();
        const auto saldo = [&](qsizetype i) {
            return c[i + 1] == QLatin1String("C") ? -Centavos(c[i]) : Centavos(c[i]);
        };
        r.push_back({c.mid(0, n - 6), saldo(n - 6), Centavos(c[n - 4]), Centavos(c[n - 3]), saldo(n - 2)});
    }
    return r;
}

} // namespace ConciliacaoBalancete_

namespace ConciliacaoAM {

QStringList Balancete(const QByteArray& balancete, const std::map<QString, QByteArray>& mensal,
                      const TLayout& layout, const std::set<Figura>& sem, const TContasBalancete& contas)
{
    using namespace ConciliacaoAM_;
    using namespace ConciliacaoBalancete_;
    QStringList d;
    const auto arquivo = [&](const char* nome) { return Arquivo(mensal, nome, d); };
    const auto faz = [&](Figura f) { return !sem.count(f); };
    const std::vector<TRegistro> registros = Registros(balancete);
    const auto conta = [&](const QString& c) {
        TRegistro t;
        for (const TRegistro& r : registros)
            if (r.chave.value(0) == QLatin1String("10") && r.chave.value(1) == c) {
                t.abertura += r.abertura;
                t.debitos += r.debitos;
                t.creditos += r.creditos;
                t.fechamento += r.fechamento;
            }
        return t;
    };

    if (faz(Figura::Caixa)) {
        std::map<QString, qint64> balanceteCaixa, pacote;
        const TRegistro c = conta(contas.caixa);
        balanceteCaixa[QStringLiteral("opening")] = c.abertura;
        balanceteCaixa[QStringLiteral("closing")] = c.fechamento;
        pacote[QStringLiteral("opening")] = pacote[QStringLiteral("closing")] = 0;
        for (const Campos& t : Linhas(arquivo("CAIXA"), "10")) {
            pacote[QStringLiteral("opening")] += Centavos(t[2]);
            pacote[QStringLiteral("closing")] += Centavos(t[3]);
        }
        Compara(d, QStringLiteral("cash"), balanceteCaixa, "BALANCETE", pacote, "CAIXA");
    }

    if (faz(Figura::Bancos)) {
        std::map<QString, qint64> detalhes, ctb;
        for (const TRegistro& r : registros)
            if (r.chave.value(0) == QLatin1String("17") && contas.bancos.contains(r.chave.value(1))) {
                // 3 fund, 4 surplus flag, 5 account, 6 source (as CTB's, from 1).
                const QString chave = Chave({r.chave.value(4), r.chave.value(5)});
                detalhes[chave + QStringLiteral(" opening")] += r.abertura;
                detalhes[chave + QStringLiteral(" closing")] += r.fechamento;
            }
        qint64 abertura = 0, fechamento = 0;
        for (const Campos& c : Linhas(arquivo("CTB"), "20")) {
            const QString chave = Chave({c[2], c[3]});
            abertura += Centavos(c[layout.ctb20Abertura]);
            fechamento += Centavos(c[layout.ctb20Abertura + 1]);
            ctb[chave + QStringLiteral(" opening")] += Centavos(c[layout.ctb20Abertura]);
            ctb[chave + QStringLiteral(" closing")] += Centavos(c[layout.ctb20Abertura + 1]);
        }
        Compara(d, QStringLiteral("bank"), detalhes, "BALANCETE 17", ctb, "CTB");
        qint64 contasAbertura = 0, contasFechamento = 0;
        for (const QString& c : contas.bancos) {
            contasAbertura += conta(c).abertura;
            contasFechamento += conta(c).fechamento;
        }
        Compara(d, QStringLiteral("bank accounts"),
                {{QStringLiteral("opening"), contasAbertura}, {QStringLiteral("closing"), contasFechamento}}, "BALANCETE 10",
                {{QStringLiteral("opening"), abertura}, {QStringLiteral("closing"), fechamento}}, "CTB");
    }

    if (faz(Figura::Receita)) {
        // The revenue (flag 2) is credited, its deductions (flag 1) debited.
        std::map<QString, qint64> balanceteReceita, pacote;
        const QString receita = QStringLiteral("revenue"), deducoes = QStringLiteral("deductions");
        balanceteReceita[receita] = balanceteReceita[deducoes] = pacote[receita] = pacote[deducoes] = 0;
        for (const TRegistro& r : registros)
            if (r.chave.value(0) == QLatin1String("10") && r.chave.value(1).startsWith(contas.receita)) {
                balanceteReceita[receita] += r.creditos;
                balanceteReceita[deducoes] += r.debitos;
            } else if (r.chave.value(0) == QLatin1String("10") && contas.deducoes.contains(r.chave.value(1))) {
                balanceteReceita[deducoes] += r.debitos;
            }
        // A detail's parent by its sequence (REC 10 field 1, ARC 20 field 2),
        // whose field 3 is the deduction flag.
        const auto soma = [&](const QByteArray& arquivo, const char* pai, const char* filho, int sequencia, int sinal) {
            std::map<QString, QString> marcas;
            for (const Campos& c : Linhas(arquivo, pai))
                marcas[c[sequencia]] = c[3].trimmed();
            for (const Campos& c : Linhas(arquivo, filho))
                pacote[marcas[c[1]] == QLatin1String("1") ? deducoes : receita] += sinal * Centavos(c[layout.rec11Valor]);
        };
        soma(arquivo("REC"), "10", "11", 1, 1);
        if (layout.recMenosArc)
            soma(arquivo("ARC"), "20", "21", 2, -1);
        Compara(d, QStringLiteral("the month's"), balanceteReceita, "BALANCETE", pacote, layout.recMenosArc ? "REC-ARC" : "REC");
    }

    if (faz(Figura::Empenhos)) {
        std::map<QString, qint64> balanceteEmpenhos, pacote;
        balanceteEmpenhos[QStringLiteral("committed")] = conta(contas.empenhado).creditos;
        balanceteEmpenhos[QStringLiteral("liquidated")] = conta(contas.liquidado).creditos;
        balanceteEmpenhos[QStringLiteral("paid")] = conta(contas.pago).creditos;
        pacote[QStringLiteral("committed")] = pacote[QStringLiteral("liquidated")] = pacote[QStringLiteral("paid")] = 0;
        for (const Campos& c : Linhas(arquivo("EMP"), "10"))
            pacote[QStringLiteral("committed")] += Centavos(c[14]);
        for (const Campos& c : Linhas(arquivo("LQD"), "10"))
            pacote[QStringLiteral("liquidated")] += Centavos(c[9]);
        for (const Campos& c : Linhas(arquivo("OPS"), "11"))
            pacote[QStringLiteral("paid")] += Centavos(c[layout.ops11Valor]);
        Compara(d, QStringLiteral("resources"), balanceteEmpenhos, "BALANCETE", pacote, "EMP/LQD/OPS");
    }
    return d;
}

std::map<QString, QByteArray> Arquivos_Do_Mes(TModuloGerador& dm, TelaGravador& tela, int tipo)
{
    return Arquivos_Do_Mes(dm, tela, tipo, {"CTB", "CAIXA", "REC", "ARC", "EMP", "LQD", "OPS"});
}

std::map<QString, QByteArray> Arquivos_Do_Mes(TModuloGerador& dm, TelaGravador& tela, int tipo,
                                              std::initializer_list<const char*> codigos)
{
    for (const QString& item : dm.perfil().tipos[size_t(tipo)].itens)
        tela.checkTXT.adicionar(item, true);
    std::map<QString, QByteArray> r;
    for (const char* codigo : codigos) {
        const QString nome = QLatin1String(codigo) + QStringLiteral(".CSV");
        QFile::remove(dm.PathCSV + nome);
        if (!dm.Escrever_Arquivo(tipo, QLatin1String(codigo)))
            continue;
        QFile f(dm.PathCSV + nome);
        if (f.open(QIODevice::ReadOnly))
            r[nome] = f.readAll();
    }
    return r;
}

} // namespace ConciliacaoAM

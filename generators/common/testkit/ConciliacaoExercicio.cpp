#include "generators/common/testkit/ConciliacaoExercicio.h"
#include "generators/common/testkit/ConciliacaoAMCampos.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"

#include "generators/common/modulo/TModuloGerador.h"

#include "core/TDM.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <set>
#include <tuple>

namespace ConciliacaoExercicio_ {

using namespace ConciliacaoAM_;

// A file's lines as fields, with or without a record type (the last ";"
// ends the last field); a short line reads as empty fields.
std::vector<Campos> Todas(const QByteArray& arquivo)
{
    std::vector<Campos> r;
    for (QByteArray linha : arquivo.split('\n')) {
        linha = linha.trimmed();
        if (linha.isEmpty())
            continue;
        Campos c = QString::fromLatin1(linha).split(QLatin1Char(';'));
        c.removeLast();
        while (c.size() < 30)
            c << QString();
        r.push_back(c);
    }
    return r;
}

qint64 Soma(const QByteArray& arquivo, const char* registro, int campo)
{
    qint64 s = 0;
    for (const Campos& c : Linhas(arquivo, registro))
        s += Centavos(c.value(campo));
    return s;
}

// A package's file, empty when it lacks it (an earlier month may send none).
QByteArray Ou_Vazio(const ConciliacaoAM::TArquivos& p, const char* nome)
{
    const auto i = p.find(QLatin1String(nome) + QStringLiteral(".CSV"));
    return i == p.end() ? QByteArray() : i->second;
}

// The movements of the resources and the revenue a package sends.
struct TMovimento {
    qint64 empenhado = 0, reforcado = 0, anulado = 0, liquidado = 0, liquidacaoAnulada = 0, pago = 0,
           pagamentoAnulado = 0;
    qint64 receita = 0, deducoes = 0;
};

TMovimento Do_Pacote(const ConciliacaoAM::TArquivos& p, const ConciliacaoAM::TCamposExecucao& k)
{
    TMovimento m;
    const QByteArray emp = Ou_Vazio(p, "EMP");
    m.empenhado = Soma(emp, "10", k.emp10Valor);
    m.reforcado = Soma(emp, "20", k.emp20Valor);
    m.anulado = Soma(Ou_Vazio(p, "ANL"), "10", k.anl10Valor);
    for (const Campos& c : Linhas(Ou_Vazio(p, "LQD"), "10"))
        if (k.lqd10Tipo < 0 || c[k.lqd10Tipo] != QLatin1String("2"))
            m.liquidado += Centavos(c.value(k.lqd10Valor));
    m.liquidacaoAnulada = Soma(Ou_Vazio(p, "ALQ"), "10", k.alq10Valor);
    for (const Campos& c : Linhas(Ou_Vazio(p, "OPS"), "11"))
        if (k.ops11Tipo < 0 || (c[k.ops11Tipo] != QLatin1String("3") && c[k.ops11Tipo] != QLatin1String("4")))
            m.pago += Centavos(c.value(k.ops11Valor));
    m.pagamentoAnulado = Soma(Ou_Vazio(p, "AOP"), k.aopRegistro, k.aopValor);
    // The revenue (flag 2) and its deductions (flag 1), by their parent's
    // flag (REC 10 field 3 by its sequence, field 1; ARC 20 by field 2).
    const auto soma = [&](const QByteArray& arquivo, const char* pai, const char* filho, int sequencia, int valor,
                          int sinal) {
        std::map<QString, QString> marcas;
        for (const Campos& c : Linhas(arquivo, pai))
            marcas[c[sequencia]] = c[3].trimmed();
        for (const Campos& c : Linhas(arquivo, filho))
            (marcas[c[1]] == QLatin1String("1") ? m.deducoes : m.receita) += sinal * Centavos(c.value(valor));
    };
    soma(Ou_Vazio(p, "REC"), "10", "11", 1, k.rec11Valor, 1);
    if (k.recMenosArc)
        soma(Ou_Vazio(p, "ARC"), "20", "21", 2, k.arc21Valor, -1);
    return m;
}

// A trial-balance account's records 10 summed: opening and closing signed
// (debit positive), debits and credits.
struct TConta {
    qint64 abertura = 0, debitos = 0, creditos = 0, fechamento = 0;
};

TConta Conta(const QByteArray& balancete, const QString& prefixo, bool exata)
{
    TConta t;
    for (const Campos& c : Linhas(balancete, "10")) {
        if (exata ? c[1] != prefixo : !c[1].startsWith(prefixo))
            continue;
        const auto saldo = [&](int i) { return c[i + 1] == QLatin1String("C") ? -Centavos(c[i]) : Centavos(c[i]); };
        t.abertura += saldo(3);
        t.debitos += Centavos(c[5]);
        t.creditos += Centavos(c[6]);
        t.fechamento += saldo(7);
    }
    return t;
}

// A balance as the trial balance writes it, debit or credit.
QString Saldo(qint64 v)
{
    return Valor(v < 0 ? -v : v) + (v < 0 ? QStringLiteral(" C") : QStringLiteral(" D"));
}

void Confere(QStringList& d, const QString& oque, qint64 balancete, qint64 pacotes, bool saldo = false)
{
    if (balancete != pacotes)
        d << QStringLiteral("%1: BALANCETE %2, the packages %3")
                 .arg(oque, saldo ? Saldo(balancete) : Valor(balancete), saldo ? Saldo(pacotes) : Valor(pacotes));
}

// Modulus 11 check digits of a CPF (weights from 2 up to its length + 1)
// and of a CNPJ (weights 2 to 9, again from 2).
bool Digitos(const QString& d, int pesoMaximo)
{
    const int n = int(d.size()) - 2;
    for (int k = 0; k < 2; ++k) {
        int soma = 0, peso = 2;
        for (int i = n + k - 1; i >= 0; --i) {
            soma += (d[i].digitValue()) * peso;
            peso = peso == pesoMaximo ? 2 : peso + 1;
        }
        const int resto = soma % 11, digito = resto < 2 ? 0 : 11 - resto;
        if (d[n + k].digitValue() != digito)
            return false;
    }
    return true;
}

// `arquivos` of each month from January to the one before `dm`'s, run with
// `dm`'s month and period set to that month's; `dm`'s set back after.
std::vector<ConciliacaoAM::TArquivos> Cada_Mes_Anterior(TModuloGerador& dm, const std::function<ConciliacaoAM::TArquivos()>& arquivos)
{
    const QString mes = dm.mesAtu, inicio = dm.DataINI, fim = dm.DataFIM;
    const int ano = dm.AnoAtu.toInt();
    std::vector<ConciliacaoAM::TArquivos> r;
    for (int m = 1; m < mes.toInt(); ++m) {
        const QDate d(ano, m, 1);
        dm.mesAtu = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        dm.DataINI = d.toString(QStringLiteral("dd.MM.yyyy"));
        dm.DataFIM = QDate(ano, m, d.daysInMonth()).toString(QStringLiteral("dd.MM.yyyy"));
        r.push_back(arquivos());
    }
    dm.mesAtu = mes;
    dm.DataINI = inicio;
    dm.DataFIM = fim;
    return r;
}

} // namespace ConciliacaoExercicio_

namespace ConciliacaoAM {

QStringList Execucao(const QByteArray& balancete, const std::vector<TArquivos>& anteriores, const TArquivos& mes,
                     const TCamposExecucao& campos, const TContasBalancete& contas)
{
    using namespace ConciliacaoExercicio_;
    QStringList d;
    TMovimento antes;
    for (const TArquivos& p : anteriores) {
        const TMovimento m = Do_Pacote(p, campos);
        antes.empenhado += m.empenhado;
        antes.reforcado += m.reforcado;
        antes.anulado += m.anulado;
        antes.liquidado += m.liquidado;
        antes.liquidacaoAnulada += m.liquidacaoAnulada;
        antes.pago += m.pago;
        antes.pagamentoAnulado += m.pagamentoAnulado;
        antes.receita += m.receita;
        antes.deducoes += m.deducoes;
    }
    const TMovimento agora = Do_Pacote(mes, campos);
    // A credit balance is negative.
    const auto saldoEmpenhado = [](const TMovimento& m) {
        return -(m.empenhado + m.reforcado - m.anulado - m.liquidado + m.liquidacaoAnulada);
    };
    const auto saldoLiquidado = [](const TMovimento& m) {
        return -(m.liquidado - m.liquidacaoAnulada - m.pago + m.pagamentoAnulado);
    };
    const auto saldoPago = [](const TMovimento& m) { return -(m.pago - m.pagamentoAnulado); };

    const TConta e = Conta(balancete, contas.empenhado, true), l = Conta(balancete, contas.liquidado, true),
                 p = Conta(balancete, contas.pago, true), r = Conta(balancete, contas.receita, false);
    Confere(d, QStringLiteral("committed opening"), e.abertura, saldoEmpenhado(antes), true);
    Confere(d, QStringLiteral("committed credits"), e.creditos, agora.empenhado + agora.reforcado + agora.liquidacaoAnulada);
    Confere(d, QStringLiteral("committed debits"), e.debitos, agora.anulado + agora.liquidado);
    Confere(d, QStringLiteral("liquidated opening"), l.abertura, saldoLiquidado(antes), true);
    Confere(d, QStringLiteral("liquidated credits"), l.creditos, agora.liquidado + agora.pagamentoAnulado);
    Confere(d, QStringLiteral("liquidated debits"), l.debitos, agora.liquidacaoAnulada + agora.pago);
    Confere(d, QStringLiteral("paid opening"), p.abertura, saldoPago(antes), true);
    Confere(d, QStringLiteral("paid credits"), p.creditos, agora.pago);
    Confere(d, QStringLiteral("paid debits"), p.debitos, agora.pagamentoAnulado);
    qint64 receitaAbertura = r.abertura;
    for (const QString& c : contas.deducoes)
        receitaAbertura += Conta(balancete, c, true).abertura;
    Confere(d, QStringLiteral("revenue opening"), receitaAbertura, antes.deducoes - antes.receita, true);
    return d;
}

QStringList Restos(const QByteArray& balancete, const std::vector<TArquivos>& meses, const TCamposRestos& campos)
{
    using namespace ConciliacaoExercicio_;
    qint64 canceladosNP = 0, canceladosP = 0, liquidadosNP = 0, pagosNP = 0, pagosP = 0;
    for (const TArquivos& p : meses) {
        for (const Campos& c : Linhas(Ou_Vazio(p, "RSP"), "20"))
            (c[campos.rsp20Tipo].trimmed() == QLatin1String("1") ? canceladosP : canceladosNP) +=
                Centavos(c.value(campos.rsp20Valor));
        for (const Campos& c : Linhas(Ou_Vazio(p, "LQD"), "10"))
            if (c[campos.lqd10Tipo].trimmed() == QLatin1String("2"))
                liquidadosNP += Centavos(c.value(campos.lqd10Valor));
        for (const Campos& c : Linhas(Ou_Vazio(p, "OPS"), "11")) {
            const QString tipo = c[campos.ops11Tipo].trimmed();
            if (tipo == QLatin1String("3"))
                pagosP += Centavos(c.value(campos.ops11Valor));
            else if (tipo == QLatin1String("4"))
                pagosNP += Centavos(c.value(campos.ops11Valor));
        }
    }
    // A credit balance is negative.
    const auto saldo = [&](const QString& prefixo) { return Conta(balancete, prefixo, false).fechamento; };
    QStringList d;
    Confere(d, QStringLiteral("not processed cancelled"), saldo(campos.canceladosNP), -canceladosNP, true);
    Confere(d, QStringLiteral("not processed liquidated"), saldo(campos.liquidadosNP) + saldo(campos.pagosNP),
            -liquidadosNP, true);
    Confere(d, QStringLiteral("not processed paid"), saldo(campos.pagosNP), -pagosNP, true);
    Confere(d, QStringLiteral("processed cancelled"), saldo(campos.canceladosP), -canceladosP, true);
    Confere(d, QStringLiteral("processed paid"), saldo(campos.pagosP), -pagosP, true);
    const auto inscritos = [&](const char* oque, const QString& inscricao, const QString& controle) {
        if (saldo(inscricao) != -saldo(controle))
            d << QStringLiteral("%1 inscribed: %2 %3, its controls %4 %5")
                     .arg(QLatin1String(oque), inscricao, Saldo(saldo(inscricao)), controle, Saldo(saldo(controle)));
    };
    inscritos("not processed", campos.inscritosNP, campos.controleNP);
    inscritos("processed", campos.inscritosP, campos.controleP);
    return d;
}

std::vector<TArquivos> Meses_Anteriores(TModuloGerador& dm, TelaGravador& tela, int tipo)
{
    return ConciliacaoExercicio_::Cada_Mes_Anterior(dm, [&] { return Execucao_Do_Mes(dm, tela, tipo); });
}

std::vector<TArquivos> Livros_Anteriores(TModuloGerador& dm, TelaGravador& tela, int tipo,
                                         std::initializer_list<const char*> codigos)
{
    return ConciliacaoExercicio_::Cada_Mes_Anterior(dm, [&] { return Arquivos_Do_Mes(dm, tela, tipo, codigos); });
}

std::vector<TArquivos> Restos_Do_Ano(TModuloGerador& dm, TelaGravador& tela, int tipo)
{
    std::vector<TArquivos> r = Livros_Anteriores(dm, tela, tipo, {"RSP", "LQD", "OPS"});
    r.push_back(Arquivos_Do_Mes(dm, tela, tipo, {"RSP", "LQD", "OPS"}));
    return r;
}

TArquivos Execucao_Do_Mes(TModuloGerador& dm, TelaGravador& tela, int tipo)
{
    return Arquivos_Do_Mes(dm, tela, tipo, {"EMP", "ANL", "LQD", "ALQ", "OPS", "AOP", "REC", "ARC"});
}

QStringList Fontes(const TArquivos& pacote, const TCamposFontes& campos)
{
    using namespace ConciliacaoAM_;
    QStringList d;
    const QByteArray ops = Arquivo(pacote, "OPS", d);
    std::map<QString, QString> fonteDoEmpenho;
    if (campos.emp11Fonte >= 0)
        for (const Campos& c : Linhas(Arquivo(pacote, "EMP", d), "11"))
            fonteDoEmpenho[c[campos.emp11Empenho].trimmed()] = c[campos.emp11Fonte].trimmed();
    std::map<QString, std::pair<QString, QString>> pagamentos;
    for (const Campos& c : Linhas(ops, "11")) {
        const QString empenho = c[campos.ops11Empenho].trimmed(), fonte = c[campos.ops11Fonte].trimmed();
        pagamentos[c[campos.ops11Codigo].trimmed()] = {empenho, fonte};
        if (const auto f = fonteDoEmpenho.find(empenho); f != fonteDoEmpenho.end() && f->second != fonte)
            d << QStringLiteral("OPS 11 %1: commitment %2 paid from source %3, committed on %4")
                     .arg(c[campos.ops11Codigo], empenho, fonte, f->second);
    }
    for (const Campos& c : Linhas(ops, "12")) {
        const auto p = pagamentos.find(c[campos.ops12Codigo].trimmed());
        if (p == pagamentos.end())
            d << QStringLiteral("OPS 12 %1: no payment (11)").arg(c[campos.ops12Codigo]);
        else if (c[campos.ops12Fonte].trimmed() != p->second.second)
            d << QStringLiteral("OPS 12 %1: commitment %2 of source %3 paid from account %4 source %5")
                     .arg(c[campos.ops12Codigo], p->second.first, p->second.second, c[campos.ops12Conta].trimmed(),
                          c[campos.ops12Fonte].trimmed());
    }
    return d;
}

QStringList Extras(const TArquivos& pacote, const TLayout& layout, const TCamposExtras& campos)
{
    using namespace ConciliacaoAM_;
    QStringList d;
    std::map<QString, qint64> bancos, arquivos;
    for (const Campos& c : Linhas(Arquivo(pacote, "CTB", d), "21"))
        if ((c[5] == QLatin1String("10") || c[5] == QLatin1String("99")) && c[4] == QLatin1String("1"))
            bancos[c[2].trimmed()] += Centavos(c[layout.ctb21Valor]);
    for (const Campos& c : Linhas(Arquivo(pacote, "CAIXA", d), "12"))
        if (c[4] == QLatin1String("10") && c[3] == QLatin1String("1"))
            bancos[c[2].trimmed()] += Centavos(c[6]);
    for (const Campos& c : Linhas(Arquivo(pacote, "EXT", d), "20"))
        arquivos[c[campos.ext20Fonte].trimmed()] += Centavos(c[campos.ext20Creditos]);
    for (const Campos& c : Linhas(Arquivo(pacote, "AOP", d), campos.aopRegistro))
        arquivos[c[campos.aopFonte].trimmed()] += Centavos(c[campos.aopValor]);
    Compara(d, QStringLiteral("other entries of source"), bancos, "CTB/CAIXA", arquivos, "EXT+AOP");
    return d;
}

qint64 Caixa_Do_Balancete(const QByteArray& balancete, const TContasBalancete& contas)
{
    using namespace ConciliacaoExercicio_;
    qint64 c = Conta(balancete, contas.caixa, true).fechamento;
    for (const QString& b : contas.bancos)
        c += Conta(balancete, b, true).fechamento;
    return c;
}

QStringList Demonstracoes(const QByteArray& bo, const QByteArray& bp, const QByteArray& dvp, std::optional<qint64> caixa,
                          const TCamposDemonstracoes& campos)
{
    using namespace ConciliacaoExercicio_;
    QStringList d;
    const auto somas = [&](const QByteArray& arquivo, const char* nome, const std::vector<TSoma>& regras) {
        std::map<QString, std::vector<Campos>> porRegistro;
        for (const Campos& c : Todas(arquivo))
            porRegistro[c[0]].push_back(c);
        for (const TSoma& s : regras) {
            if (!porRegistro.count(QLatin1String(s.registro)))
                d << QStringLiteral("%1 %2 missing").arg(QLatin1String(nome), QLatin1String(s.registro));
            for (const Campos& c : porRegistro[QLatin1String(s.registro)]) {
                qint64 soma = 0;
                for (int i = s.primeiro; i <= s.ultimo; ++i)
                    soma += Centavos(c[i]);
                if (soma != Centavos(c[s.total]))
                    d << QStringLiteral("%1 %2%3: total %4, its lines %5")
                             .arg(QLatin1String(nome), QLatin1String(s.registro),
                                  QLatin1String(nome) == QLatin1String("BO") ? QStringLiteral(" phase ") + c[1] : QString(),
                                  Valor(Centavos(c[s.total])), Valor(soma));
            }
        }
        return porRegistro;
    };
    somas(bo, "BO", campos.bo);
    auto registrosBp = somas(bp, "BP", campos.bp);
    auto registrosDvp = somas(dvp, "DVP", campos.dvp);
    // The identities between the records, on their first rows.
    const auto valor = [](std::map<QString, std::vector<Campos>>& m, const char* r, int i) {
        return m[QLatin1String(r)].empty() ? 0 : Centavos(m[QLatin1String(r)].front()[i]);
    };
    const qint64 ativo = valor(registrosBp, "10", campos.bpAtivo), passivo = valor(registrosBp, "20", campos.bpPassivo);
    if (ativo != passivo)
        d << QStringLiteral("BP: assets %1, liabilities and equity %2").arg(Valor(ativo), Valor(passivo));
    const qint64 saldo = valor(registrosBp, "30", campos.bpAtivoFP) - valor(registrosBp, "40", campos.bpPassivoFP);
    if (saldo != valor(registrosBp, "50", campos.bpSaldo))
        d << QStringLiteral("BP 50: balance %1, financial and permanent assets less liabilities %2")
                 .arg(Valor(valor(registrosBp, "50", campos.bpSaldo)), Valor(saldo));
    const qint64 resultado = valor(registrosDvp, "10", campos.dvpAumentos) - valor(registrosDvp, "20", campos.dvpDiminuicoes);
    if (resultado != valor(registrosDvp, "30", campos.dvpResultado))
        d << QStringLiteral("DVP 30: result %1, increases less decreases %2")
                 .arg(Valor(valor(registrosDvp, "30", campos.dvpResultado)), Valor(resultado));
    if (valor(registrosDvp, "30", campos.dvpResultado) != valor(registrosBp, "20", campos.bpResultado))
        d << QStringLiteral("DVP 30: result %1, BP's result of the exercise %2")
                 .arg(Valor(valor(registrosDvp, "30", campos.dvpResultado)), Valor(valor(registrosBp, "20", campos.bpResultado)));
    if (caixa && *caixa != valor(registrosBp, "10", campos.bpCaixa))
        d << QStringLiteral("BP 10: cash %1, the trial balance's %2").arg(Valor(valor(registrosBp, "10", campos.bpCaixa)), Valor(*caixa));
    return d;
}

QStringList Repasses(const TArquivos& pacote, const TCamposRepasses& campos)
{
    using namespace ConciliacaoAM_;
    QStringList d;
    std::multiset<std::pair<QString, qint64>> pagamentos;
    for (const Campos& c : Linhas(Arquivo(pacote, "OPS", d), "11"))
        pagamentos.emplace(c.value(campos.ops11Data).trimmed(), Centavos(c.value(campos.ops11Valor)));
    for (const Campos& c : Linhas(Arquivo(pacote, "CONGE", d), "30")) {
        const auto p = pagamentos.find({c.value(campos.conge30Data).trimmed(), Centavos(c.value(campos.conge30Valor))});
        if (p == pagamentos.end())
            d << QStringLiteral("CONGE 30 of agreement %1: %2 transferred on %3, no payment of OPS")
                     .arg(c.value(3).trimmed(), c.value(campos.conge30Valor), c.value(campos.conge30Data));
        else
            pagamentos.erase(p);
    }
    return d;
}

QStringList Variacoes(const QByteArray& dvp, const QByteArray& balancete, const TCamposVariacoes& campos)
{
    using namespace ConciliacaoExercicio_;
    QStringList d;
    std::map<QString, Campos> registros;
    for (const Campos& c : Todas(dvp))
        registros.emplace(c[0], c);
    std::set<QString> classes;
    const auto confere = [&](const char* registro, const std::vector<std::pair<const char*, int>>& linhas, int sinal) {
        for (const auto& [prefixo, campo] : linhas) {
            classes.insert(QLatin1String(prefixo));
            const qint64 livros = sinal * Conta(balancete, QLatin1String(prefixo), false).fechamento;
            const qint64 dvpValor = registros.count(QLatin1String(registro))
                                        ? Centavos(registros[QLatin1String(registro)].value(campo)) : 0;
            if (livros != dvpValor)
                d << QStringLiteral("DVP %1 field %2: %3, the trial balance's %4 accounts %5")
                         .arg(QLatin1String(registro)).arg(campo).arg(Valor(dvpValor), QLatin1String(prefixo), Valor(livros));
        }
    };
    confere("10", campos.aumentos, -1);
    confere("20", campos.diminuicoes, 1);
    for (const Campos& c : Linhas(balancete, "10"))
        if ((c[1].startsWith(QLatin1Char('3')) || c[1].startsWith(QLatin1Char('4'))) && !classes.count(c[1].left(2)))
            d << QStringLiteral("account %1: in no line of DVP").arg(c[1]);
    return d;
}

QStringList Fluxos(const QByteArray& bf, const QByteArray& dfc, const QByteArray& bp, const TCamposFluxos& campos,
                   const TCamposDemonstracoes& bpCampos, const QByteArray& bo)
{
    using namespace ConciliacaoExercicio_;
    QStringList d;
    std::map<QString, std::vector<Campos>> registros;
    for (const auto& [nome, arquivo] : {std::pair{"BF", &bf}, std::pair{"DFC", &dfc}, std::pair{"BP", &bp}})
        for (const Campos& c : Todas(*arquivo))
            registros[QLatin1String(nome) + QLatin1Char(' ') + c[0]].push_back(c);
    const auto valor = [&](const char* arquivo, const char* registro, int campo) {
        const std::vector<Campos>& l = registros[QLatin1String(arquivo) + QLatin1Char(' ') + QLatin1String(registro)];
        return l.empty() ? 0 : Centavos(l.front()[campo]);
    };
    const auto total = [&](const TSoma& s) {
        qint64 soma = 0;
        for (int i = s.primeiro; i <= s.ultimo; ++i)
            soma += valor("BF", s.registro, i);
        if (soma != valor("BF", s.registro, s.total))
            d << QStringLiteral("BF %1: total %2, its lines %3")
                     .arg(QLatin1String(s.registro), Valor(valor("BF", s.registro, s.total)), Valor(soma));
        return valor("BF", s.registro, s.total);
    };
    if (total(campos.bfIngressos) != total(campos.bfDispendios))
        d << QStringLiteral("BF: receipts %1, payments %2")
                 .arg(Valor(valor("BF", campos.bfIngressos.registro, campos.bfIngressos.total)),
                      Valor(valor("BF", campos.bfDispendios.registro, campos.bfDispendios.total)));
    const auto caixa = [&](const char* registro) {
        qint64 soma = 0;
        for (int i = campos.bfCaixa; i < campos.bfCaixa + campos.bfCaixaCampos; ++i)
            soma += valor("BF", registro, i);
        return soma;
    };
    const qint64 abertura = caixa(campos.bfIngressos.registro), fechamento = caixa(campos.bfDispendios.registro);
    const qint64 gerado = valor("DFC", "30", 1) + valor("DFC", "60", 1) + valor("DFC", "90", 1);
    if (gerado != valor("DFC", "100", 1))
        d << QStringLiteral("DFC 100: cash generated %1, the net flows %2").arg(Valor(valor("DFC", "100", 1)), Valor(gerado));
    if (valor("DFC", "110", 1) != abertura || valor("DFC", "110", 2) != fechamento)
        d << QStringLiteral("DFC 110: cash %1 to %2, BF's %3 to %4")
                 .arg(Valor(valor("DFC", "110", 1)), Valor(valor("DFC", "110", 2)), Valor(abertura), Valor(fechamento));
    if (valor("DFC", "110", 1) + valor("DFC", "100", 1) != valor("DFC", "110", 2))
        d << QStringLiteral("DFC 110: closing cash %1, the opening one and the cash generated %2")
                 .arg(Valor(valor("DFC", "110", 2)), Valor(valor("DFC", "110", 1) + valor("DFC", "100", 1)));
    if (fechamento != valor("BP", "10", bpCampos.bpCaixa))
        d << QStringLiteral("BF: closing cash %1, BP's %2").arg(Valor(fechamento), Valor(valor("BP", "10", bpCampos.bpCaixa)));
    const qint64 superavit = valor("BP", "30", 1) - valor("BP", "40", 1);
    if (superavit != valor("BP", "70", 1))
        d << QStringLiteral("BP 70: surplus %1, financial assets less liabilities %2").arg(Valor(valor("BP", "70", 1)), Valor(superavit));
    qint64 porFonte = 0;
    for (const Campos& c : registros[QStringLiteral("BP 71")])
        porFonte += Centavos(c[campos.bp71Valor]);
    if (porFonte != valor("BP", "70", 1))
        d << QStringLiteral("BP 71: by source %1, the surplus %2").arg(Valor(porFonte), Valor(valor("BP", "70", 1)));
    if (!bo.isEmpty() && campos.boReceita >= 0) {
        std::map<QString, qint64> fase;
        for (const Campos& l : Linhas(bo, "10"))
            fase[l[1]] += Centavos(l.value(campos.boReceita));
        for (const Campos& l : Linhas(bo, "20"))
            fase[l[1]] += Centavos(l.value(campos.boSaldos));
        for (const Campos& l : Linhas(bo, "30"))
            if (fase[l[1]] != Centavos(l.value(campos.boTotal)))
                d << QStringLiteral("BO phase %1: revenue and earlier balances %2, expense and surplus %3")
                         .arg(l[1], Valor(fase[l[1]]), Valor(Centavos(l.value(campos.boTotal))));
    }
    if (campos.dfc10Total >= 0)
        for (const auto& [liquido, entradas, totalEntradas, saidas, totalSaidas] :
             {std::tuple{"30", "10", campos.dfc10Total, "20", campos.dfc20Total},
              std::tuple{"60", "40", campos.dfc40Total, "50", campos.dfc50Total},
              std::tuple{"90", "70", campos.dfc70Total, "80", campos.dfc80Total}}) {
            const qint64 fluxo = valor("DFC", entradas, totalEntradas) - valor("DFC", saidas, totalSaidas);
            if (fluxo != valor("DFC", liquido, 1))
                d << QStringLiteral("DFC %1: net %2, receipts less payments %3")
                         .arg(QLatin1String(liquido), Valor(valor("DFC", liquido, 1)), Valor(fluxo));
        }
    return d;
}

QStringList Metas(const TArquivos& plano, int ano, const TCamposMetas& campos)
{
    using namespace ConciliacaoExercicio_;
    QStringList d;
    const qint64 previsto = Soma(Arquivo(plano, "REC", d), "11", campos.rec11Valor),
                 fixado = Soma(Arquivo(plano, "DSP", d), "11", campos.dsp11Valor);
    const std::vector<Campos> metas = Todas(Arquivo(plano, "MTBIARREC", d));
    qint64 bimestres = 0;
    for (const Campos& c : metas)
        for (int i = 0; i < 6; ++i)
            bimestres += Centavos(c[i]);
    if (metas.size() != 1 || bimestres != previsto)
        d << QStringLiteral("MTBIARREC: %1 lines, targets %2, REC's forecast %3")
                 .arg(metas.size())
                 .arg(Valor(bimestres), Valor(previsto));
    bool achou = false;
    for (const Campos& c : Todas(Arquivo(plano, "MTFIS", d))) {
        if (c[campos.mtfisAno].trimmed().toInt() != ano
            || (campos.mtfisTipo >= 0 && c[campos.mtfisTipo].trimmed() != QLatin1String(campos.mtfisGeral)))
            continue;
        achou = true;
        if (Centavos(c[campos.mtfisReceita]) != previsto)
            d << QStringLiteral("MTFIS %1: revenue target %2, REC's forecast %3").arg(ano).arg(Valor(Centavos(c[campos.mtfisReceita])), Valor(previsto));
        if (Centavos(c[campos.mtfisDespesa]) != fixado)
            d << QStringLiteral("MTFIS %1: expenditure target %2, DSP's appropriations %3").arg(ano).arg(Valor(Centavos(c[campos.mtfisDespesa])), Valor(fixado));
    }
    if (!achou)
        d << QStringLiteral("MTFIS: no line of %1").arg(ano);
    return d;
}

QStringList Receitas_Previstas(const QByteArray& rec, const std::map<QString, qint64>& previsao,
                               const TCamposPrevistas& campos)
{
    using namespace ConciliacaoExercicio_;
    std::map<QString, QString> receita;
    for (const Campos& c : Linhas(rec, "10"))
        receita[c.value(1).trimmed()] =
            c.value(campos.rec10Indicador).trimmed() + QLatin1Char(';') + c.value(campos.rec10Natureza).trimmed();
    QStringList d;
    for (const Campos& c : Linhas(rec, "11")) {
        const QString chave = receita[c.value(1).trimmed()] + QLatin1Char(';') + c.value(campos.rec11Fonte).trimmed();
        const auto i = previsao.find(chave);
        if (i == previsao.end() || i->second == 0)
            d << QStringLiteral("REC %1: %2 collected %3 with no forecast")
                     .arg(c.value(1).trimmed(), chave, Valor(Centavos(c.value(campos.rec11Valor))));
    }
    return d;
}

std::map<QString, qint64> Previsao_Do_Plano(const QByteArray& rec)
{
    QByteArrayList linhas;
    for (const QByteArray& linha : rec.split('\n'))
        if (!linha.trimmed().isEmpty())
            linhas << linha.trimmed();
    return ExercicioTresDigitos::Previsao_Plano(linhas);
}

QStringList Receitas_Do_Orcamento(const TArquivos& mes, const TArquivos& plano, const TCamposPrevistas& campos)
{
    using namespace ConciliacaoExercicio_;
    QStringList d;
    const QByteArray rec = Arquivo(mes, "REC", d);
    // The source its use, group and code.
    const std::map<QString, qint64> alocacoes =
        ExercicioTresDigitos::Previsao_Das_Alocacoes(QLatin1String("FONINDUSO || FONGRUPO || FONCODIGO"));
    const std::map<QString, qint64> lei = Previsao_Do_Plano(Arquivo(plano, "REC", d));
    for (const QString& l : Receitas_Previstas(rec, alocacoes, campos))
        d << QStringLiteral("allocations: ") + l;
    for (const QString& l : Receitas_Previstas(rec, lei, campos))
        d << QStringLiteral("planning package: ") + l;
    std::set<QString> chaves;
    for (const auto* m : {&alocacoes, &lei})
        for (const auto& [chave, valor] : *m)
            chaves.insert(chave);
    for (const QString& chave : chaves) {
        const qint64 a = alocacoes.contains(chave) ? alocacoes.at(chave) : 0, p = lei.contains(chave) ? lei.at(chave) : 0;
        if (a != p)
            d << QStringLiteral("forecast of %1: allocations %2, planning package %3").arg(chave, Valor(a), Valor(p));
    }
    return d;
}

bool Digitos_Validos(const QString& documento)
{
    using namespace ConciliacaoExercicio_;
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    if (!digitos.match(documento).hasMatch() || (documento.size() != 11 && documento.size() != 14))
        return false;
    // A run of one digit passes the sums and is no document.
    if (documento.count(documento[0]) == documento.size())
        return false;
    return Digitos(documento, documento.size() == 11 ? 11 : 9);
}

QStringList Documentos(const TArquivos& pacote, const std::vector<TDocumento>& tabela)
{
    using namespace ConciliacaoAM_;
    QStringList d;
    for (const TDocumento& t : tabela) {
        const QByteArray arquivo = Arquivo(pacote, t.arquivo, d);
        for (const Campos& c : *t.registro ? Linhas(arquivo, t.registro) : ConciliacaoExercicio_::Todas(arquivo)) {
            const QString valor = c.value(t.campo).trimmed();
            if (valor.isEmpty())
                continue;
            const QString documento = t.chave ? valor.mid(6, 14) : valor;
            if (!Digitos_Validos(documento))
                d << QStringLiteral("%1 %2 field %3: %4 %5")
                         .arg(QLatin1String(t.arquivo), QLatin1String(t.registro))
                         .arg(t.campo + 1)
                         .arg(t.chave ? QStringLiteral("key's CNPJ") : QStringLiteral("document"), documento);
        }
    }
    d.removeDuplicates();
    return d;
}

QStringList Pagamentos(const TArquivos& pacote, const std::vector<TPago>& tabela, const TCamposPagos& campos)
{
    using namespace ConciliacaoAM_;
    QStringList d;
    std::map<QString, qint64> pago;
    for (const Campos& c : Linhas(Arquivo(pacote, "OPS", d), "11"))
        pago[c.value(campos.ops11Documento).trimmed()] += Centavos(c.value(campos.ops11Valor));
    for (const TPago& t : tabela) {
        std::map<QString, qint64> dito;
        for (const Campos& c : Linhas(Arquivo(pacote, t.arquivo, d), t.registro))
            dito[c.value(t.documento).trimmed()] += Centavos(c.value(t.valor));
        for (const auto& [documento, valor] : dito)
            if (valor > (pago.count(documento) ? pago.at(documento) : 0))
                d << QStringLiteral("%1 %2: %3 paid to %4, OPS %5")
                         .arg(QLatin1String(t.arquivo), QLatin1String(t.registro), Valor(valor), documento,
                              Valor(pago.count(documento) ? pago.at(documento) : 0));
    }
    return d;
}

QStringList Empenhos(const TArquivos& pacote, int ano, int mes, int empresa, int emp10Numero)
{
    using namespace ConciliacaoAM_;
    QStringList d;
    QSet<QString> enviados;
    for (const Campos& c : Linhas(Arquivo(pacote, "EMP", d), "10"))
        enviados << c.value(emp10Numero).trimmed();
    const QDate inicio(ano, mes, 1);
    const QString livros =
        DM->Conexao
            .ExecSQLScalar(QStringLiteral("SELECT LIST(NEMPG, ',') FROM (SELECT P.NEMPG FROM DESPES P "
                                          "JOIN DESDIS D ON D.FICHA = P.FICHA WHERE D.EMPRESA = :EMPRESA "
                                          "AND D.EXTRA = 'N' AND P.ANO_RESTO IS NULL AND P.PKEMPA IS NULL "
                                          "AND P.VADEM > 0 AND P.DATAE BETWEEN :INICIO AND :FIM ORDER BY P.NEMPG)"),
                           {Variant(qint64(empresa)), Variant(inicio), Variant(inicio.addMonths(1).addDays(-1))})
            .toString();
    for (const QString& numero : livros.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!enviados.contains(numero.trimmed()))
            d << QStringLiteral("commitment %1 of %2/%3 not in EMP").arg(numero.trimmed()).arg(mes, 2, 10, QLatin1Char('0')).arg(ano);
    return d;
}

qint64 Divida_Do_Cadastro(int empresa, const QDate& fim)
{
    return qRound64(DM->Conexao
                        .ExecSQLScalar(QStringLiteral("SELECT COALESCE(SUM(M.VALOR), 0) FROM DIVIDA D "
                                                      "JOIN DIVIDA_PARCELA P ON P.PKDIV = D.PKDIV "
                                                      "JOIN DIVIDA_PARCELA_MOV M ON M.PKDIVPARC = P.PKDIVPARC "
                                                      "WHERE D.EMPRESA = :EMPRESA AND M.DTLAN <= :FIM"),
                                       {Variant(qint64(empresa)), Variant(fim)})
                        .toDouble()
                    * 100);
}

QStringList Divida(qint64 devida, const QByteArray& balancete, std::initializer_list<const char*> contas,
                   const QByteArray& bp, const TCamposDivida& bpCampos)
{
    using namespace ConciliacaoAM_;
    QStringList d;
    // A credit balance is negative.
    qint64 escriturada = 0;
    for (const char* conta : contas)
        escriturada -= ConciliacaoExercicio_::Conta(balancete, QLatin1String(conta), true).fechamento;
    if (devida != escriturada)
        d << QStringLiteral("consolidated debt: owed %1, BALANCETE %2").arg(Valor(devida), Valor(escriturada));
    if (bp.isEmpty())
        return d;
    qint64 balanco = 0;
    for (const Campos& c : Linhas(bp, bpCampos.registro))
        for (const int campo : bpCampos.campos)
            balanco += Centavos(c.value(campo));
    if (devida != balanco)
        d << QStringLiteral("consolidated debt: owed %1, BP %2").arg(Valor(devida), Valor(balanco));
    return d;
}

QStringList Divida_No_Balancete(const QByteArray& ddc, const char* registro, const QByteArray& balancete,
                                std::initializer_list<const char*> contas)
{
    qint64 devida = 0;
    for (const ConciliacaoAM_::Campos& c : ConciliacaoAM_::Linhas(ddc, registro))
        devida += ConciliacaoAM_::Centavos(c.value(15));
    return Divida(devida, balancete, contas);
}

} // namespace ConciliacaoAM

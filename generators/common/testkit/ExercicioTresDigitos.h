#pragma once
// The year-to-date checks of the layouts of three-digit sources (their
// demos all of one make): where their files keep the fields the checks read (counted from the record type at 0), and the
// CPF and CNPJ fields of the monthly package with the invoices' access keys
// that carry the issuer's.
#include "generators/common/testkit/ConciliacaoAMCampos.h"
#include "generators/common/testkit/ConciliacaoExercicio.h"
#include "generators/common/testkit/MesesDoPlano.h"

#include "core/TDM.h"

#include <QByteArrayList>
#include <QLatin1String>
#include <initializer_list>
#include <map>
#include <vector>

namespace ExercicioTresDigitos {

// OPS 11 and 12 carry no payment code: each takes its order's number (OPS
// 10 field 3) in field 1, so that a document is read against its order.
inline ConciliacaoAM::TArquivos Pagamentos_Por_Ordem(ConciliacaoAM::TArquivos pacote)
{
    QByteArray& ops = pacote[QStringLiteral("OPS.CSV")];
    QByteArrayList linhas = ops.split('\n');
    QByteArray ordem;
    for (QByteArray& l : linhas) {
        QByteArrayList c = l.split(';');
        if (c.size() < 4)
            continue;
        if (c[0] == "10")
            ordem = c[3];
        else if (c[0] == "11" || c[0] == "12")
            c[1] = ordem;
        l = c.join(';');
    }
    ops = linhas.join('\n');
    return pacote;
}

// Where EMP 20, ALQ, AOP 11 (no record 12), REC 11 and ARC 21 keep their
// amounts (REC 11 and ARC 21 at the layout's `receita`), a reversal the
// cash's other movement; LQD 10's kind at `lqd10Tipo` where the year's
// books keep an earlier year's payable liquidated off the exercise's
// resources (-1: not read).
inline ConciliacaoAM::TCamposExecucao Execucao(int receita, int lqd10Tipo = -1)
{
    return {.emp20Valor = 8, .alq10Valor = 12, .ops11Valor = 11, .lqd10Tipo = lqd10Tipo, .aopRegistro = "11",
            .aopValor = 8, .rec11Valor = receita, .arc21Valor = receita, .recMenosArc = false};
}

// RSP 20's kind of payable and amount, OPS 11's and LQD 10's kind and
// amount.
inline const ConciliacaoAM::TCamposRestos kRestos{.rsp20Tipo = 8, .rsp20Valor = 12, .ops11Tipo = 5, .ops11Valor = 11,
                                                  .lqd10Tipo = 4, .lqd10Valor = 9};

inline const ConciliacaoAM::TCamposFontes kFontes{.ops11Codigo = 1, .ops11Empenho = 6, .ops11Fonte = 10, .ops12Codigo = 1,
                                                  .ops12Conta = 4, .ops12Fonte = 5, .emp11Empenho = 2, .emp11Fonte = 3};

// EXT 20's source and credits; AOP's returns in its record 11 (no 12).
inline const ConciliacaoAM::TCamposExtras kExtras{.ext20Fonte = 3, .ext20Creditos = 7, .aopRegistro = "11", .aopFonte = 7, .aopValor = 8};

// What a month says it paid outside OPS: CONGE 31's holder and amount, DDC
// 30's creditor and amortisation; OPS 11's creditor and amount; EMP 10's
// commitment number.
inline const std::vector<ConciliacaoAM::TPago> kPagos{{"CONGE", "31", 8, 9}, {"DDC", "30", 7, 11}};
inline const ConciliacaoAM::TCamposPagos kCamposPagos{.ops11Documento = 13, .ops11Valor = 11};
inline constexpr int kEmp10Numero = 10;

// The consolidated debt DDC's record 30 says is owed against the trial
// balance's debt accounts `contas`.
inline QStringList Divida_No_Balancete(const QByteArray& ddc, const QByteArray& balancete,
                                       std::initializer_list<const char*> contas)
{
    return ConciliacaoAM::Divida_No_Balancete(ddc, "30", balancete, contas);
}

// January to May of exercise `ano` run as the window runs them, each month
// saying no more than its books: what CONGE and DDC say it paid, its
// orders paid to that person (kPagos); every commitment the books date in
// the month, its EMP; its units, programmes and actions the plan's
// (`plano`, UOC, AMP, DSP and REC), each line within its appropriation
// (`campos`, the year's places).
template <class TModulo>
void Confere_Meses_Ate_Maio(TelaGravador& g, const TPerfilAno& perfil, int tipo, const QString& pasta,
                            ScriptedDialogService& dialogos, int ano, const ConciliacaoAM::TArquivos& plano,
                            const ConciliacaoAM::TPlano& campos)
{
    for (int mes = 1; mes <= 5; ++mes) {
        SCOPED_TRACE(mes);
        const auto pacote = MesesDoPlano::Pacote_Do_Mes<TModulo>(g, perfil, tipo, pasta, mes, dialogos);
        if (!pacote)
            continue;
        QStringList d = ConciliacaoAM::Pagamentos(*pacote, kPagos, kCamposPagos);
        d << ConciliacaoAM::Empenhos(*pacote, ano, mes, 1, kEmp10Numero)
          << ConciliacaoAM::Planejamento(*pacote, plano, ConciliacaoAM::Com_Empenhos(campos, 3, 4));
        EXPECT_TRUE(d.isEmpty()) << d.join(QLatin1Char('\n')).toStdString();
    }
}

// A field a layout keeps elsewhere than the others: in file and record,
// field `de` is at `para`.
struct TCampoMovido {
    const char* arquivo;
    const char* registro;
    int de;
    int para;
};

// The CPF and CNPJ fields, with the layout's own places given by its year.
inline std::vector<ConciliacaoAM::TDocumento> Documentos(std::initializer_list<TCampoMovido> movidos = {})
{
    std::vector<ConciliacaoAM::TDocumento> c{
        {"IDE", "", 1},          {"ORGAO", "10", 3},     {"ORGAO", "10", 5},      {"ORGAO", "10", 9},
        {"ORGAO", "11", 4},      {"CONSOR", "10", 2},    {"CONSOR", "20", 2},     {"CONSOR", "30", 1},
        {"CONTRATOS", "10", 27}, {"CONTRATOS", "13", 3}, {"CONTRATOS", "13", 4},  {"CONV", "11", 3},
        {"DISPENSA", "14", 7},   {"DISPENSA", "17", 7},  {"EMP", "10", 34},       {"EMP", "12", 4},
        {"LQD", "10", 10},       {"EXT", "30", 8},       {"EXT", "30", 11},       {"OPS", "10", 7},
        {"OPS", "11", 13},       {"NTF", "10", 6},       {"NTF", "10", 13, true}, {"NTF", "20", 4},
        {"NTF", "20", 5, true},  {"HABLIC", "10", 6},    {"HABLIC", "11", 6},     {"HABLIC", "11", 8},
        {"HOMOLIC", "10", 6},    {"JULGLIC", "10", 6},   {"PARELIC", "10", 7},    {"PESSOA", "10", 2},
        {"REGADESAO", "10", 18}, {"REGADESAO", "15", 11}, {"RESPLIC", "10", 6},   {"RESPLIC", "20", 11},
        {"CONGE", "10", 8},      {"CONGE", "10", 20},    {"DDC", "30", 8}};
    for (ConciliacaoAM::TDocumento& d : c)
        for (const TCampoMovido& m : movidos)
            if (QLatin1String(d.arquivo) == QLatin1String(m.arquivo) && QLatin1String(d.registro) == QLatin1String(m.registro)
                && d.campo == m.de)
                d.campo = m.para;
    return c;
}

// The earmarked sources and the function each pays for: education's share
// of the taxes and the FUNDEB in education (12), health's share in health
// (10).
inline const std::map<QString, QString> kFuncaoDaFonte = {{QStringLiteral("101"), QStringLiteral("12")},
                                                          {QStringLiteral("102"), QStringLiteral("10")},
                                                          {QStringLiteral("118"), QStringLiteral("12")},
                                                          {QStringLiteral("119"), QStringLiteral("12")}};

// `onde` with source `fonte` in `funcao` where the source is earmarked for
// another function.
inline QStringList Fonte_Fora_Da_Funcao(const QString& onde, const QString& fonte, const QString& funcao)
{
    const auto f = kFuncaoDaFonte.find(fonte);
    if (f == kFuncaoDaFonte.end() || f->second == funcao)
        return {};
    return {QStringLiteral("%1: source %2 in function %3, not %4").arg(onde, fonte, funcao, f->second)};
}

// Each commitment of an earmarked source (EMP 11's, field 3, by unit and
// number, fields 1 and 2) in its source's function (EMP 10 field 3, the
// unit and number fields 2 and 10): one line per commitment that is not.
inline QStringList Fontes_Nas_Funcoes(const QByteArray& emp)
{
    std::map<QString, QString> funcao;
    for (const ConciliacaoAM_::Campos& c : ConciliacaoAM_::Linhas(emp, "10"))
        funcao[c[2] + QLatin1Char('/') + c[10]] = c[3];
    QStringList d;
    for (const ConciliacaoAM_::Campos& c : ConciliacaoAM_::Linhas(emp, "11")) {
        const QString chave = c[1] + QLatin1Char('/') + c[2];
        d << Fonte_Fora_Da_Funcao(QStringLiteral("EMP ") + chave, c[3], funcao[chave]);
    }
    return d;
}

// A record of the month that names a budget line: in file and record, the
// field naming its process or contract, its function and source fields.
struct TDotacaoDoMes {
    const char* arquivo;
    const char* registro;
    int processo, funcao, fonte;
};

// The procurements', waivers' and contracts' budget lines (ABERLIC 16,
// DISPENSA 16, CONTRATOS 12).
inline const std::vector<TDotacaoDoMes> kDotacoesDoMes = {
    {"ABERLIC.CSV", "16", 4, 7, 13}, {"DISPENSA.CSV", "16", 4, 8, 14}, {"CONTRATOS.CSV", "12", 1, 4, 10}};

// Each such budget line of an earmarked source in its source's function.
inline QStringList Dotacoes_Nas_Funcoes(const ConciliacaoAM::TArquivos& pacote,
                                        const std::vector<TDotacaoDoMes>& dotacoes = kDotacoesDoMes)
{
    QStringList d;
    for (const TDotacaoDoMes& t : dotacoes) {
        const auto a = pacote.find(QLatin1String(t.arquivo));
        if (a == pacote.end())
            continue;
        for (const ConciliacaoAM_::Campos& c : ConciliacaoAM_::Linhas(a->second, t.registro))
            d << Fonte_Fora_Da_Funcao(QLatin1String(t.arquivo) + QLatin1Char(' ') + QLatin1String(t.registro) + QLatin1Char(' ')
                                          + c.value(t.processo),
                                      c.value(t.fonte), c.value(t.funcao));
    }
    return d;
}

// The internal controller (ORGAO 11 of kind 03, CPF field 4) authorises
// no payment (OPS 10's payer, field 7, by order number field 3): one line
// per order that the controller authorised.
inline QStringList Controle_Fora_Dos_Pagamentos(const ConciliacaoAM::TArquivos& pacote)
{
    const auto linhas = [&](const char* nome, const char* registro) {
        const auto a = pacote.find(QLatin1String(nome));
        return a == pacote.end() ? std::vector<ConciliacaoAM_::Campos>() : ConciliacaoAM_::Linhas(a->second, registro);
    };
    QStringList controle, d;
    for (const ConciliacaoAM_::Campos& c : linhas("ORGAO.CSV", "11"))
        if (c.value(1) == QLatin1String("03"))
            controle << c.value(4);
    for (const ConciliacaoAM_::Campos& c : linhas("OPS.CSV", "10"))
        if (controle.contains(c.value(7)))
            d << QStringLiteral("OPS 10 %1: authorised by the internal controller %2").arg(c.value(3), c.value(7));
    return d;
}

// Where BP keeps its assets, liabilities and equity and their totals (BO's
// and DVP's are the default places): `ativos` assets and `passivos`
// liabilities and equity lines, the result of the exercise the third last.
inline ConciliacaoAM::TCamposDemonstracoes Demonstracoes(int ativos, int passivos)
{
    ConciliacaoAM::TCamposDemonstracoes c;
    c.bp = {{"10", 1, ativos, ativos + 1}, {"20", 1, passivos, passivos + 1}, {"30", 1, 2, 3}, {"40", 1, 2, 3}};
    c.bpAtivo = ativos + 1;
    c.bpPassivo = passivos + 1;
    c.bpResultado = passivos - 2;
    return c;
}

// BF's fifteen lines of receipts (10) and payments (20), the opening and
// closing cash their 14th and 15th; BP 71's amount after its source.
inline const ConciliacaoAM::TCamposFluxos kFluxos{
    .bfIngressos = {"10", 1, 15, 16}, .bfDispendios = {"20", 1, 15, 16}, .bfCaixa = 14, .bp71Valor = 2};

// The same with BO's phases (revenue BO 10's 21st field) and DFC's nets, the
// operating (10) and financing (70) receipts' totals where the year keeps
// them.
inline ConciliacaoAM::TCamposFluxos Fluxos_Com_Orcamento(int dfc10Total, int dfc70Total)
{
    ConciliacaoAM::TCamposFluxos c = kFluxos;
    c.boReceita = 21;
    c.dfc10Total = dfc10Total;
    c.dfc70Total = dfc70Total;
    return c;
}

// Record 11's fourth field in cents, summed by its record 10's `campos10`
// (by record 10's code, field 2) and, where `campo11` is not -1, that field
// of record 11 (the fields numbered from 0, lines without CR LF).
inline std::map<QString, qint64> Soma_Registro11(const QByteArrayList& linhas, std::initializer_list<int> campos10,
                                                 int campo11)
{
    const QByteArray arquivo = linhas.join('\n');
    std::map<QString, QString> chaveDoCodigo;
    for (const ConciliacaoAM_::Campos& c : ConciliacaoAM_::Linhas(arquivo, "10")) {
        QStringList chave;
        for (const int campo : campos10)
            chave << c.value(campo);
        chaveDoCodigo[c.value(1)] = chave.join(QLatin1Char(';'));
    }
    std::map<QString, qint64> soma;
    for (const ConciliacaoAM_::Campos& c : ConciliacaoAM_::Linhas(arquivo, "11"))
        soma[chaveDoCodigo[c.value(1)] + (campo11 < 0 ? QString() : QLatin1Char(';') + c.value(campo11))] +=
            ConciliacaoAM_::Centavos(c.value(3));
    return soma;
}

// A hand table of cents by key (the budget law's lines a year's test
// writes out).
inline std::map<QString, qint64> Tabela(std::initializer_list<std::pair<const char*, qint64>> linhas)
{
    std::map<QString, qint64> t;
    for (const auto& [chave, valor] : linhas)
        t[QLatin1String(chave)] = valor;
    return t;
}

// The planning package's forecast (REC, lines without CR LF) by
// indicator (2 forecast, 1 deduction), nature and source: record 10 fields
// 4 and 6, record 11 fields 3 and 4, in cents.
inline std::map<QString, qint64> Previsao_Plano(const QByteArrayList& rec)
{
    return Soma_Registro11(rec, {3, 5}, 2);
}

// The rows (K, V) of the year's database `selecao` selects as V in cents by
// K.
inline std::map<QString, qint64> Centavos_Por_Chave(const QString& selecao)
{
    const QString lista =
        DM->Conexao
            .ExecSQLScalar(QStringLiteral("SELECT LIST(K || '=' || CAST(V AS VARCHAR(24)), '|') FROM (")
                           + selecao + QLatin1Char(')'))
            .toString();
    std::map<QString, qint64> valores;
    for (const QString& par : lista.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        valores[par.section(QLatin1Char('='), 0, 0)] = qRound64(par.section(QLatin1Char('='), 1).toDouble() * 100);
    return valores;
}

// A revenue allocation's key as Previsao_Plano's: a deduction's nature is
// its base's, the source as `fonte` composes it from the allocation.
inline QString Chave_Receita(QLatin1String fonte)
{
    return QStringLiteral("IIF(CODRE STARTING WITH '9', '1;' || SUBSTRING(REPLACE(CODRE, '.', '') FROM 3 FOR 8), "
                          "'2;' || SUBSTRING(REPLACE(CODRE, '.', '') FROM 1 FOR 8)) || ';' || ")
           + fonte;
}

// The three-digit source: the second character of the code, the group's
// last two.
inline constexpr QLatin1String kFonteTresDigitos{"SUBSTRING(FONCODIGO FROM 2 FOR 1) || SUBSTRING(VINGRUPO FROM 2 FOR 2)"};

// The revenue allocations the year executes (not extra-budget), keyed as
// Previsao_Plano with the source `fonte` composes.
inline std::map<QString, qint64> Previsao_Das_Alocacoes(QLatin1String fonte)
{
    return Centavos_Por_Chave(QStringLiteral("SELECT ") + Chave_Receita(fonte)
                              + QStringLiteral(" AS K, SUM(VALOR) AS V FROM RECDIS WHERE EXTRA = 'N' GROUP BY 1"));
}

// The revenue allocations the year executes (what the month's annexes read
// as the forecast), keyed as Previsao_Plano.
inline std::map<QString, qint64> Previsao_Execucao()
{
    return Previsao_Das_Alocacoes(kFonteTresDigitos);
}

// The budget keeps one revenue allocation per nature and source: each key
// of Previsao_Execucao that two or more allocations share, with their
// numbers.
inline QStringList Alocacoes_Repetidas()
{
    const QString lista =
        DM->Conexao
            .ExecSQLScalar(QStringLiteral("SELECT LIST(K || ': allocations ' || F, '|') FROM (SELECT K, "
                                          "LIST(CAST(FICHA AS VARCHAR(12)), ', ') AS F FROM (SELECT ")
                           + Chave_Receita(kFonteTresDigitos)
                           + QStringLiteral(" AS K, FICHA FROM RECDIS WHERE EXTRA = 'N' ORDER BY FICHA) GROUP BY K "
                                            "HAVING COUNT(*) > 1)"))
            .toString();
    return lista.split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// The month's revenue (REC 10 not deductions, field 3 "2", nature field 5;
// REC 11's source field 2 and amount field `rec11Valor`) split among its
// sources as the budget splits its nature (`previsao` keyed as
// Previsao_Execucao): one line per source whose part differs from its
// share by more than a cent.
inline QStringList Partilha_Da_Receita(const QByteArray& rec, int rec11Valor,
                                       const std::map<QString, qint64>& previsao)
{
    std::map<QString, QString> natureza;
    for (const ConciliacaoAM_::Campos& c : ConciliacaoAM_::Linhas(rec, "10"))
        if (c.value(3) == QLatin1String("2"))
            natureza[c.value(1)] = c.value(5);
    std::map<QString, std::map<QString, qint64>> arrecadado;
    for (const ConciliacaoAM_::Campos& c : ConciliacaoAM_::Linhas(rec, "11"))
        if (natureza.count(c.value(1)))
            arrecadado[natureza[c.value(1)]][c.value(2)] += ConciliacaoAM_::Centavos(c.value(rec11Valor));
    QStringList d;
    for (const auto& [nat, fontes] : arrecadado) {
        std::map<QString, qint64> orcado;
        qint64 total = 0, orcadoTotal = 0;
        for (const auto& [chave, valor] : previsao)
            if (chave.startsWith(QStringLiteral("2;") + nat + QLatin1Char(';'))) {
                orcado[chave.section(QLatin1Char(';'), 2)] = valor;
                orcadoTotal += valor;
            }
        for (const auto& [fonte, valor] : fontes) {
            orcado.try_emplace(fonte, 0);
            total += valor;
        }
        for (const auto& [fonte, valor] : orcado) {
            const auto a = fontes.find(fonte);
            const qint64 parte = a == fontes.end() ? 0 : a->second;
            const qint64 cota = orcadoTotal == 0 ? 0 : qRound64(double(total) * double(valor) / double(orcadoTotal));
            if (qAbs(parte - cota) > 1)
                d << QStringLiteral("REC %1 source %2: %3, the budget's share %4")
                         .arg(nat, fonte, QString::number(parte / 100.0, 'f', 2), QString::number(cota / 100.0, 'f', 2));
        }
    }
    return d;
}

// Each key's `lei` - `previsao` where it is not nil, named by `lado`.
inline QStringList Diferencas(const std::map<QString, qint64>& lei, const std::map<QString, qint64>& previsao,
                              const char* lado)
{
    QStringList d;
    std::map<QString, qint64> diferencas = lei;
    for (const auto& [chave, valor] : previsao)
        diferencas[chave] -= valor;
    for (const auto& [chave, diferenca] : diferencas)
        if (diferenca != 0)
            d << QStringLiteral("%1 %2: law - forecast %3")
                     .arg(QLatin1String(lado), chave, QString::number(diferenca / 100.0, 'f', 2));
    return d;
}

// The planning package's appropriations (DSP 11 under its DSP 10, lines
// without CR LF) by unit, programme and action (DSP 10 fields 4, 7 and 8),
// in cents.
inline std::map<QString, qint64> Dotacao_Plano(const QByteArrayList& dsp)
{
    return Soma_Registro11(dsp, {3, 6, 7}, -1);
}

// The appropriations the year executes (the budget cards' initial
// appropriation, what EMP and AMP read), keyed as Dotacao_Plano with the
// unit as body, "0" and unit.
inline std::map<QString, qint64> Dotacao_Execucao()
{
    return Centavos_Por_Chave(QStringLiteral(
        "SELECT ORGAO || '0' || UNIDADE || ';' || PROGRAMA || ';' || PROJATIV AS K, SUM(COALESCE(DOTAC, 0)) AS V "
        "FROM DESDIS WHERE EXTRA = 'N' GROUP BY 1"));
}

// The expense side of the same: per unit, programme and action DSP and the
// execution's appropriations each `lei`, the budget law's by hand.
inline QStringList Dotacao_Da_Lei(const QByteArrayList& dsp, const std::map<QString, qint64>& lei)
{
    return Diferencas(lei, Dotacao_Execucao(), "allocations") + Diferencas(lei, Dotacao_Plano(dsp), "DSP");
}

// The planning package against the budget the year executes, `lei` the
// budget law's forecast by hand (keyed as Previsao_Plano), `arquivo` a
// file of the package by name (lines without CR LF): REC and the revenue
// allocations each `lei`; MTBIARREC's targets REC's forecast, MTFIS
// (no kind of line: field 1 the total revenue, field `mtfisDespesa` the
// total expenditure, goal 3 where the layout sends goals 1 to 4) REC's and
// DSP's; IDE's CNPJ and ORGAO's CPFs valid.
template <class FArquivo>
QStringList Plano_Da_Lei(FArquivo arquivo, int ano, const std::map<QString, qint64>& lei, int mtfisDespesa = 3)
{
    QStringList d = Diferencas(lei, Previsao_Execucao(), "allocations");
    d << Diferencas(lei, Previsao_Plano(arquivo("REC")), "REC");
    ConciliacaoAM::TArquivos plano;
    for (const char* nome : {"IDE", "ORGAO", "REC", "DSP", "MTBIARREC", "MTFIS"})
        plano[QString::fromLatin1(nome) + QStringLiteral(".CSV")] = arquivo(nome).join('\n') + '\n';
    d << ConciliacaoAM::Metas(plano, ano, {.mtfisTipo = -1, .mtfisReceita = 1, .mtfisDespesa = mtfisDespesa})
      << ConciliacaoAM::Documentos(plano, {{"IDE", "", 1}, {"ORGAO", "", 1}});
    return d;
}

// Both sides of the budget against the law by hand: Plano_Da_Lei with the
// forecast `previsao`, one revenue allocation per nature and source, and
// per action DSP and the cards each `dotacao`.
template <class FArquivo>
QStringList Orcamento_Da_Lei(FArquivo arquivo, int ano, const std::map<QString, qint64>& previsao,
                             const std::map<QString, qint64>& dotacao)
{
    return Plano_Da_Lei(arquivo, ano, previsao) + Alocacoes_Repetidas() + Dotacao_Da_Lei(arquivo("DSP"), dotacao);
}

// The month's package keeps the budget's rules: each tax collected split
// among its sources as the budget splits it (REC 11's amount at
// `rec11Valor`), each commitment and budget line of education's or
// health's money in its function, no payment authorised by the internal
// controller.
inline QStringList Regras_Do_Orcamento(const ConciliacaoAM::TArquivos& pacote, int rec11Valor)
{
    const auto arquivo = [&](const char* nome) {
        const auto a = pacote.find(QLatin1String(nome));
        return a == pacote.end() ? QByteArray() : a->second;
    };
    return Partilha_Da_Receita(arquivo("REC.CSV"), rec11Valor, Previsao_Execucao()) + Fontes_Nas_Funcoes(arquivo("EMP.CSV"))
           + Dotacoes_Nas_Funcoes(pacote) + Controle_Fora_Dos_Pagamentos(pacote);
}

} // namespace ExercicioTresDigitos

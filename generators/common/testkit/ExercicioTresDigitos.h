#pragma once
// The year-to-date checks of the layouts of three-digit sources (2018 to
// 2022, whose demos are the 2020 demo's rows, their copies a year before and
// after, and 2022's of the same make): where their files keep
// the fields the checks read (counted from the record type at 0), and the
// CPF and CNPJ fields of the monthly package with the invoices' access keys
// that carry the issuer's.
#include "generators/common/testkit/ConciliacaoExercicio.h"

#include <QByteArrayList>
#include <QLatin1String>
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
// amounts (REC 11 and ARC 21 at `receita`: 4 in 2018, 7 in 2019-2021, 9 in
// 2022), a reversal the cash's other movement.
inline ConciliacaoAM::TCamposExecucao Execucao(int receita)
{
    return {.emp20Valor = 8, .alq10Valor = 12, .ops11Valor = 11, .aopRegistro = "11", .aopValor = 8, .rec11Valor = receita,
            .arc21Valor = receita, .recMenosArc = false};
}

inline const ConciliacaoAM::TCamposFontes kFontes{.ops11Codigo = 1, .ops11Empenho = 6, .ops11Fonte = 10, .ops12Codigo = 1,
                                                  .ops12Conta = 4, .ops12Fonte = 5, .emp11Empenho = 2, .emp11Fonte = 3};

// EXT 20's source and credits; AOP's returns in its record 11 (no 12).
inline const ConciliacaoAM::TCamposExtras kExtras{.ext20Fonte = 3, .ext20Creditos = 7, .aopRegistro = "11", .aopFonte = 7, .aopValor = 8};

// `ano` 2018 or 2019: CONTRATOS 10 and REGADESAO 10 keep theirs two and one
// fields earlier; 2021 and 2022: CONTRATOS 13 its representative's one field
// later; 2022: REGADESAO 10 its responsible's one field later.
inline std::vector<ConciliacaoAM::TDocumento> Documentos(int ano = 2020)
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
        {"CONGE", "10", 8},      {"CONGE", "10", 20}};
    for (ConciliacaoAM::TDocumento& d : c) {
        if (ano >= 2021 && QLatin1String(d.arquivo) == QLatin1String("CONTRATOS") && QLatin1String(d.registro) == QLatin1String("13") && d.campo == 4)
            d.campo = 5;
        if (ano >= 2022 && QLatin1String(d.arquivo) == QLatin1String("REGADESAO") && QLatin1String(d.registro) == QLatin1String("10"))
            d.campo = 19;
    }
    if (ano < 2020)
        for (ConciliacaoAM::TDocumento& d : c) {
            if (QLatin1String(d.arquivo) == QLatin1String("CONTRATOS") && QLatin1String(d.registro) == QLatin1String("10"))
                d.campo = 25;
            if (QLatin1String(d.arquivo) == QLatin1String("REGADESAO") && QLatin1String(d.registro) == QLatin1String("10"))
                d.campo = 16;
        }
    return c;
}

// Where BP keeps its assets, liabilities and equity and their totals (BO's
// and DVP's are 2026's places): thirteen assets in 2018 (the long-term
// receivables split in four), ten in 2019 and 2020, eleven in 2021 (other
// credits), twelve in 2022 (biological assets); 23 liabilities and equity
// to 2020 with the result of the exercise the 21st, 24 from 2021 (the fiscal
// transfers) with it the 22nd.
inline ConciliacaoAM::TCamposDemonstracoes Demonstracoes(int ano = 2020)
{
    const int ativos = ano < 2019 ? 13 : ano < 2021 ? 10 : ano == 2021 ? 11 : 12;
    const int passivos = ano < 2021 ? 23 : 24;
    ConciliacaoAM::TCamposDemonstracoes c;
    c.bp = {{"10", 1, ativos, ativos + 1}, {"20", 1, passivos, passivos + 1}, {"30", 1, 2, 3}, {"40", 1, 2, 3}};
    c.bpAtivo = ativos + 1;
    c.bpPassivo = passivos + 1;
    c.bpResultado = passivos - 2;
    return c;
}

} // namespace ExercicioTresDigitos

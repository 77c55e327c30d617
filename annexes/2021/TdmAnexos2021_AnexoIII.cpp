// Annex III of 2021: the education spending of function 12 by subfunction and
// programme, and the items that lead to the total applied, whose last line
// annex II reads. An exercise from 2022 takes the layout of that year: the
// spending in a tax block and a FUNDEB block, the cash cover of the payables
// (quadro III) and the net result of the FUNDEB transfers (quadro IV).
#include "annexes/2021/TdmAnexos2021.h"

#include "annexes/2021/TLeiautesAnexos2021.h"
#include "annexes/engine/APagarNoFim.h"
#include "platform/dataset/TField.h"

namespace TdmAnexos2021_AnexoIII_ {

const QString kAnexo = QStringLiteral("III");

struct TBloco {
    int ordem;
    const char* descricao;
};

const TBloco kQuadroI2021[] = {
    {1, "12 - Educação"},
    {2, "Total"},
};

const TLinhaFixa kQuadroII2021[] = {
    {1, 2, "Valor Pago (A)", ""},
    {2, 2, "Contribuição ao FUNDEB (Lei nº 11.494/2007)", "DEDUCOES_FUNDEB"},
    {3, 2, "Restos a Pagar Inscritos no Exercício (B)", ""},
    {4, 5, "Subtotal (C = A + FUNDEB + B)", "CALC_1=>3"},
    {5, 2, "Disponibilidade de caixa (D)", "DISP_CAIXA"},
    {6, 2, "Valores Comprometidos com Restos a Pagar de Exercícios Anteriores (E)", "VALORES_COMPROMETIDOS"},
    {7, 5, "Saldo de Disponibilidade de Caixa (F = D - E)", "CALC_+5-6"},
    {8, 2, "Resto a Pagar (processados e não processados) inscritos sem disponibilidade de caixa (G = B - F)",
     "CALC_+3-7"},
    {9, 2,
     "Restos a Pagar de Exercícios Anteriores sem disponibilidade de caixa pagos no exercício atual (Consulta "
     "932.736) (H)",
     ""},
    {10, 0, "Total Aplicado (I = C - G + H)", "CALC_+4-8+9"},
};

const TBloco kQuadroI2022[] = {
    {2, "1 - EDUCAÇÃO 12 - IMPOSTOS E TRANSFERÊNCIAS DE IMPOSTOS"},
    {3, "2 - EDUCAÇÃO 12 - FUNDEB (FONTES 118 e 119)"},
    {4, "3 - TOTAL DESPESAS (1 + 2)"},
};

const TLinhaFixa kQuadroII2022[] = {
    {1, 1, "4 - VALOR PAGO", ""},
    {2, 1, "5 - RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB ( = 19)", ""},
    {3, 1,
     "6 - DESPESAS CUSTEADAS COM SUPERÁVIT DO FUNDEB ATÉ O PRIMEIRO QUADRIMESTRE - IMPOSTOS E TRANSFERÊNCIAS DE "
     "IMPOSTOS",
     ""},
    {4, 1, "7 - RESTOS A PAGAR INSCRITOS NO EXERCÍCIO", "CALC_+5+6"},
    {5, 2, "  7.1 - RECURSOS DE IMPOSTOS", ""},
    {6, 2, "  7.2 - RECURSOS DO FUNDEB", ""},
    {7, 1, "8 - RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA", "CALC_+8+9"},
    {8, 2, "  8.1 - RECURSOS DE IMPOSTOS (7.1 - 16.1)", ""},
    {9, 2, "  8.2 - RECURSOS DO FUNDEB (7.2 - 16.2)", ""},
    {10, 1,
     "9 - RESTOS A PAGAR DE EXERCÍCIOS ANTERIORES SEM DISPONIBILIDADE FINANCEIRA PAGOS NO EXERCÍCIO ATUAL "
     "(CONSULTA 932736)",
     "CALC_+11+12"},
    {11, 2, "  9.1 - RECURSOS DE IMPOSTOS", ""},
    {12, 2, "  9.2 - RECURSOS DO FUNDEB", ""},
    {13, 1, "10 - CANCELAMENTO, NO EXERCÍCIO, DE RESTOS A PAGAR INSCRITOS COM DISPONIBILIDADE FINANCEIRA",
     "CALC_+14+15"},
    {14, 2, "  10.1 - RECURSOS DE IMPOSTOS", ""},
    {15, 2, "  10.2 - RECURSOS DO FUNDEB", ""},
    {16, 0, "11 - TOTAL APLICADO ((4 + 6 + 7 + 9) - ( 5 + 8 + 10))", "CALC_+1+3+4+10-2-7-13"},
};

const TLinhaFixa kQuadroIII2022[] = {
    {1, 1, "12 - DISPONIBILIDADE BRUTA DE CAIXA", "CALC_+2+3"},
    {2, 2, "  12.1 - RECURSOS DE IMPOSTOS", "DISPCAIXA_IMPOSTOS"},
    {3, 2, "  12.2 - RECURSOS DO FUNDEB", "DISPCAIXA_FUNDEB"},
    {4, 1, "13 - VALORES COMPROMETIDOS COM RESTOS A PAGAR DE EXERCÍCIOS ANTERIORES", "CALC_+5+6"},
    {5, 2, "  13.1 - RECURSOS DE IMPOSTOS", "VALCOMPR_IMPOSTOS"},
    {6, 2, "  13.2 - RECURSOS DO FUNDEB", "VALCOMPR_FUNDEB"},
    {7, 1, "14 - DISPONIBILIDADE DE CAIXA PARA FINS DE  INSCRIÇÃO EM RESTOS A PAGAR", "CALC_+8+9"},
    {8, 2, "  14.1 - RECURSOS DE IMPOSTOS (12.1 – 13.1)", "CALC_+2-5"},
    {9, 2, "  14.2 - RECURSOS DO FUNDEB (12.2 – 13.2)", "CALC_+3-6"},
    {10, 1, "15 - DISPONIBILIDADE COMPROMETIDA COM RESTOS A PAGAR NÃO COMPUTADOS NA APLICAÇÃO", "CALC_+11+12"},
    {11, 2, "  15.1 - RECURSOS DE IMPOSTOS", ""},
    {12, 2, "  15.2 - RECURSOS DO FUNDEB", ""},
    {13, 1, "16 - DISPONIBILIDADE PARA COBERTURA DOS RESTOS A PAGAR DA EDUCAÇÃO", "CALC_+14+15"},
    {14, 2, "  16.1 - RECURSOS DE IMPOSTOS (14.1 - 15.1)", "CALC_+8-11"},
    {15, 2, "  16.2 - RECURSOS DO FUNDEB (14.2 - 15.2)", "CALC_+9-12"},
};

// Line 2 carries the FUNDEB transfer's code in its text and as its key.
const TLinhaFixa kQuadroIV2022[] = {
    {1, 1, "17 - RECEITAS RECEBIDAS DO FUNDEB NO EXERCÍCIO", "CALC_+2+3"},
    {3, 2,
     "  17.2 - DEVOLUÇÃO DE RECURSOS DO FUNDEB, RECEBIDOS EM ATRASOS, PARA AS CONTAS DE ORIGEM DOS RECURSOS "
     "(CONSULTA 1047710)",
     "DEVOLUCAO_FUNDEB"},
    {4, 1, "18 - CONTRIBUIÇÃO AO FUNDEB (LEI Nº 14.113/2020)", "CALC_5=>9"},
    {5, 2, "  18.1 - COTA-PARTE FPM", "COTA_FPM"},
    {6, 2, "  18.2 - COTA-PARTE ICMS", "COTA_ICMS"},
    {7, 2, "  18.3 - COTA-PARTE IPI - EXPORTAÇÃO", "COTA_IPI"},
    {8, 2, "  18.4 - COTA-PARTE ITR", "COTA_ITR"},
    {9, 2, "  18.5 - COTA-PARTE IPVA", "COTA_IPVA"},
    {10, 0, "19 - TOTAL DO RESULTADO LÍQUIDO DAS TRANSFERÊNCIAS DO FUNDEB (17 - 18 )", "CALC_+1-4"},
};
const char* const kTextoLinha2QuadroIV2022 =
    "  17.1 - TRANSFERÊNCIAS DE RECURSOS DO FUNDO DE MANUTENÇÃO E DESENVOLVIMENTO DA EDUCAÇÃO BÁSICA E DE "
    "VALORIZAÇÃO DOS  PROFISSIONAIS DA EDUCAÇÃO  - FUNDEB  (NR ";

// The spending of function 12 by subfunction and programme; %1 is the
// resources' condition, %2 the amounts: exact, and with the liquidated
// option the liquidated amount as paid and no payables.
const char* const kSqlDespesa =
    "SELECT '12' AS FUNCAO, TS.SUBFUNCAO, TS.SUBFUNCAO || ' - ' || UPPER(TS.NOME) AS NOME_SUBFUNCAO, "
    "TP.PROGRAMA, TP.PROGRAMA || ' - ' || UPPER(TP.NOME) AS NOME_PROGRAMA, DD.VINGRUPO, %2 "
    "FROM DESPESA_NIVEL(:INICIO, :FIM) DN "
    "INNER JOIN DESDIS DD ON DD.FICHA = DN.FICHA "
    "LEFT JOIN TABSUBFUNCAO TS ON TS.SUBFUNCAO = DD.SUBFUNCAO "
    "LEFT JOIN TABPROGRAMA TP ON TP.PROGRAMA = DD.PROGRAMA "
    "WHERE DD.FUNCAO = '12' %1 "
    "GROUP BY 1,2,3,4,5,6";

// The same, each joined row of the expense record's client base.
const char* const kSqlDespesaMesmaBase =
    "SELECT '12' AS FUNCAO, TS.SUBFUNCAO, TS.SUBFUNCAO || ' - ' || UPPER(TS.NOME) AS NOME_SUBFUNCAO, "
    "TP.PROGRAMA, TP.PROGRAMA || ' - ' || UPPER(TP.NOME) AS NOME_PROGRAMA, DD.VINGRUPO, %2 "
    "FROM DESPESA_NIVEL(:INICIO, :FIM) DN "
    "INNER JOIN DESDIS DD ON DD.FICHA = DN.FICHA and dd.db=dn.db "
    "LEFT JOIN TABSUBFUNCAO TS ON TS.SUBFUNCAO = DD.SUBFUNCAO and ts.db=dd.db "
    "LEFT JOIN TABPROGRAMA TP ON TP.PROGRAMA = DD.PROGRAMA and tp.db=dd.db "
    "WHERE DD.FUNCAO = '12' %1 "
    "GROUP BY 1,2,3,4,5,6";

const char* const kColunasPago =
    "CAST(COALESCE(SUM(DN.PAGOMES), 0) AS NUMERIC(18,4)) AS PAGO, "
    "CAST(COALESCE(SUM(DN.EMPMES), 0) - COALESCE(SUM(DN.LIQMES), 0) AS NUMERIC(18,4)) AS RP_NPROC, "
    "CAST(COALESCE(SUM(DN.LIQMES), 0) - COALESCE(SUM(DN.PAGOMES), 0) AS NUMERIC(18,4)) AS RP_PROC";
const char* const kColunasLiquidado =
    "CAST(COALESCE(SUM(DN.LIQMES), 0) AS NUMERIC(18,4)) AS PAGO, "
    "CAST(0 AS NUMERIC(18,4)) AS RP_NPROC, CAST(0 AS NUMERIC(18,4)) AS RP_PROC";

const char* const kCondicao2021 = "AND DD.VINGRUPO = 001";
const char* const kCondicao2022 =
    "AND ((DD.VINGRUPO = 001) OR ((DD.FONCODIGO = 01) AND (DD.VINGRUPO IN (018, 019))))";

// A side of a cash entry or a payment left empty counts as 0, so that the
// entry is not lost from the sum; the earlier years' payables are what they
// still owed at the end of the period.
const QString kSqlChaves2021 =
    QStringLiteral("SELECT 'DEDUCOES_FUNDEB' AS CHAVE, CAST(COALESCE(SUM(RN.MES) * -1, 0) AS NUMERIC(18,4)) AS VALOR "
    "FROM RECEITA_NIVEL(:INICIO, :FIM) RN "
    "INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA "
    "WHERE RD.CODRE LIKE '95%' AND (RD.VINGRUPO = '001') "
    "GROUP BY 1 "
    "UNION ALL "
    "SELECT 'DISP_CAIXA' AS CHAVE, CAST(SUM(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0)) AS NUMERIC(18,4)) "
    "FROM ORDCAI O "
    "INNER JOIN DESCON_DETALHE DD ON DD.CONTAD = O.CONTAD AND DD.CONTA = O.CONTA "
    "INNER JOIN DESCON D ON D.CONTA = DD.CONTA "
    "WHERE O.DTLAN <= :FIM AND (DD.VINGRUPO = '001') "
    "GROUP BY 1 "
    "UNION ALL "
    "SELECT DISTINCT 'VALORES_COMPROMETIDOS' AS CHAVE, CAST(SUM(CA.APAGAR) AS NUMERIC(18,4)) ") +
    APagarNoFim::Anteriores(QLatin1String("DP.CFPRO_ANT LIKE '12%'")) +
    QStringLiteral("AND (DP.VINGRUPO = '001') GROUP BY 1");

Decimal centavos(const Decimal& v)
{
    return v.rescaled(2, RoundingMode::HalfAwayFromZero);
}

Decimal coluna(TDataSet& ds, const char* nome)
{
    TField& f = ds.FieldByName(QLatin1String(nome));
    return f.IsNull() ? Decimal() : centavos(f.AsBCD());
}

constexpr auto gravaValor = &TQuadrosAnexo::gravaValorLinha;

const TPlanoFormulas kFormulas{{QStringLiteral("VALOR")}, false, {}};

} // namespace TdmAnexos2021_AnexoIII_

bool TdmAnexos2021::leiaute2022AnexoIII() const
{
    return exercicio() >= 2022;
}

TClientDataSet* TdmAnexos2021::quadroAnexoIII(const char* quadro)
{
    // Quadros III and IV are bare line numbers before 2022: nothing to write.
    TClientDataSet* t = quadros().tabela(TdmAnexos2021_AnexoIII_::kAnexo, QLatin1String(quadro));
    if (!t || !t->Active() || !t->FindField(QStringLiteral("VALOR")))
        return nullptr;
    return t;
}

void TdmAnexos2021::montaLinhasAnexoIII()
{
    montaLinhasAnexoIIIAteQuadroIII();
    if (leiaute2022AnexoIII())
        montaQuadroIVAnexoIII(TdmAnexos2021_AnexoIII_::kQuadroIV2022);
}

void TdmAnexos2021::montaLinhasAnexoIIIAteQuadroIII()
{
    using namespace TdmAnexos2021_AnexoIII_;
    TQuadrosAnexo& q = quadros();
    const Decimal zero;
    const QString doze = QStringLiteral("12");
    const QString nada = QStringLiteral("0");
    const bool novo = leiaute2022AnexoIII();
    const auto blocos = novo ? std::span<const TBloco>(kQuadroI2022) : std::span<const TBloco>(kQuadroI2021);
    for (const TBloco& b : blocos)
        q.gravaLinha(kAnexo, QStringLiteral("I"),
                     {b.ordem, doze, nada, 1, nada, QString::fromUtf8(b.descricao), zero, zero, zero, zero, QString()});
    if (!novo) {
        q.gravaLinhasFixas(kAnexo, QStringLiteral("II"), kQuadroII2021);
        return;
    }
    q.gravaLinhasFixas(kAnexo, QStringLiteral("II"), kQuadroII2022);
    q.gravaLinhasFixas(kAnexo, QStringLiteral("III"), kQuadroIII2022);
}

void TdmAnexos2021::montaQuadroIVAnexoIII(std::span<const TLinhaFixa> semLinha2)
{
    using namespace TdmAnexos2021_AnexoIII_;
    TQuadrosAnexo& q = quadros();
    q.gravaLinhasFixas(kAnexo, QStringLiteral("IV"), semLinha2.first(1));
    q.gravaLinha(kAnexo, QStringLiteral("IV"),
                 {2, 2, QString::fromUtf8(kTextoLinha2QuadroIV2022) + recTransf_FUNDEB + QLatin1Char(')'), Decimal(),
                  recTransf_FUNDEB});
    q.gravaLinhasFixas(kAnexo, QStringLiteral("IV"), semLinha2.subspan(1));
}

TdmAnexos2021::TTotaisAnexoIII TdmAnexos2021::despesaAnexoIII(bool leiaute2022, bool mesmaBase)
{
    using namespace TdmAnexos2021_AnexoIII_;
    TQuadrosAnexo& q = quadros();
    const QString sql = QString::fromLatin1(mesmaBase ? kSqlDespesaMesmaBase : kSqlDespesa)
                            .arg(QLatin1String(leiaute2022 ? kCondicao2022 : kCondicao2021),
                                 QLatin1String(opcaoDespLiq ? kColunasLiquidado : kColunasPago));
    abre(cdsAUX, sql);
    // Every row adds to its block, its subfunction, its programme and the
    // total; a programme of several rows sums them. The expense procedure
    // gives every allocation, moved or not.
    TTotaisAnexoIII totais;
    const QString doze = QStringLiteral("12");
    const QString nada = QStringLiteral("0");
    const int total = leiaute2022 ? 4 : 2;
    for (cdsAUX.First(); !cdsAUX.Eof(); cdsAUX.Next()) {
        const Decimal p = coluna(cdsAUX, "PAGO");
        const Decimal n = coluna(cdsAUX, "RP_NPROC");
        const Decimal r = coluna(cdsAUX, "RP_PROC");
        // An allocation without movement in the period prints no line.
        if (p.isZero() && n.isZero() && r.isZero())
            continue;
        const Decimal t = p + n + r;
        const int grupo = int(Variant(cdsAUX.FieldByName(QStringLiteral("VINGRUPO")).AsString().trimmed()).toInt64());
        const bool fundeb = leiaute2022 && (grupo == 18 || grupo == 19);
        const int bloco = leiaute2022 ? (fundeb ? 3 : 2) : 1;
        const QString funcao = cdsAUX.FieldByName(QStringLiteral("FUNCAO")).AsString();
        const QString subfuncao = cdsAUX.FieldByName(QStringLiteral("SUBFUNCAO")).AsString();
        const QString programa = cdsAUX.FieldByName(QStringLiteral("PROGRAMA")).AsString();
        const QString nomeSub = cdsAUX.FieldByName(QStringLiteral("NOME_SUBFUNCAO")).AsString();
        const QString nomeProg = cdsAUX.FieldByName(QStringLiteral("NOME_PROGRAMA")).AsString();
        q.gravaLinha(kAnexo, QStringLiteral("I"), {bloco, doze, nada, 1, nada, QString(), p, n, r, t, QString()});
        q.gravaLinha(kAnexo, QStringLiteral("I"),
                     {bloco, funcao, subfuncao, 2, nada, QStringLiteral("  ") + nomeSub, p, n, r, t, QString()});
        q.gravaLinha(kAnexo, QStringLiteral("I"),
                     {bloco, funcao, subfuncao, 3, programa, QStringLiteral("    ") + nomeProg, p, n, r, t, QString()});
        q.gravaLinha(kAnexo, QStringLiteral("I"), {total, doze, nada, 1, nada, QString(), p, n, r, t, QString()});
        totais.pago += p;
        if (fundeb)
            totais.restosFundeb += n + r;
        else
            totais.restosImpostos += n + r;
    }
    cdsAUX.Close();
    return totais;
}

void TdmAnexos2021::calculaAnexoIII()
{
    if (leiaute2022AnexoIII())
        calculaAnexoIII2022();
    else
        calculaAnexoIII2021();
}

void TdmAnexos2021::calculaAnexoIII2021()
{
    using namespace TdmAnexos2021_AnexoIII_;
    const TTotaisAnexoIII totais = despesaAnexoIII(false);

    TClientDataSet& q2 = *quadros().tabela(kAnexo, QStringLiteral("II"));
    abre(cdsAUX, kSqlChaves2021);
    // The keyed lines take the amount as the query gives it.
    TQuadrosAnexo::preenche(q2, cdsAUX,
                            planoPreenchimento(kAnexo, QStringLiteral("II")).value_or(TPreenchimento{}));
    cdsAUX.Close();
    gravaValor(q2, 1, totais.pago);
    gravaValor(q2, 3, totais.restosImpostos);
    gravaValor(q2, 9, centavos(rpPagoSemDisponibilidade(QStringLiteral("E"), QString())));
    TQuadrosAnexo::calculaFormulas(q2, planoFormulas(kAnexo, QStringLiteral("II")).value_or(kFormulas));
}

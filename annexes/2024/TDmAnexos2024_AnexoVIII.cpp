// Annex VIII of 2024: the FUNDEB revenue of the period (quadro I), its
// spending (quadro II, TDmAnexos2024_AnexoVIII_Despesa.cpp), the base of the
// indicators (quadro III), and the indicators and the surplus as the suite's
// RREO annex VIII left them for the month (quadros IV to VI). Quadros VII to
// IX take no lines.
#include "annexes/2024/TDmAnexos2024.h"

#include "annexes/2024/TLeiautesAnexos2024.h"
#include "annexes/engine/APagarNoFim.h"
#include "annexes/engine/GravaAnexoVIII.h"
#include "core/FuncoesBD.h"
#include "core/FuncoesMensagens.h"
#include "platform/dataset/TField.h"

namespace TDmAnexos2024_AnexoVIII_ {

const QString kAnexo = QStringLiteral("VIII");

Decimal centavos(const Decimal& v)
{
    return v.rescaled(2, RoundingMode::HalfAwayFromZero);
}

Decimal valor(TField& f)
{
    return f.IsNull() ? Decimal() : centavos(f.AsDecimal());
}

// A revenue code as the queries compare it: no dots, its first seven digits.
QString sete(const QString& codigo)
{
    return QString(codigo).remove(QLatin1Char('.')).left(7);
}

struct TBlocoReceita {
    const char* grupo;
    const char* sufixo;
    QString TCodigosReceita2024::*transferencia;
};

const TBlocoReceita kBlocos[] = {
    {"540", "IMPOSTO", &TCodigosReceita2024::recTransf_FUNDEB},
    {"541", "VAAF", &TCodigosReceita2024::recTransf_FUNDEB_VAAF},
    {"542", "VAAT", &TCodigosReceita2024::recTransf_FUNDEB_VAAT},
    {"543", "VAAR", &TCodigosReceita2024::recTransf_FUNDEB_VAAR},
};

// One group's postings with their key; transfers first, then yields, then
// refunds. The codes are bound; the key is found inside so that the outer
// select groups by it alone.
QString blocoReceita(const TBlocoReceita& b)
{
    const QString s = QLatin1String(b.sufixo);
    return QStringLiteral(
               "SELECT CAST(CASE "
               "WHEN RT.CODRENUMERO LIKE CAST(:T%1 AS VARCHAR(20)) THEN 'TRANSF_%2' "
               "WHEN SUBSTRING(RT.CODRENUMERO FROM 1 FOR 7) IN (CAST(:R01 AS VARCHAR(7)), CAST(:R02 AS VARCHAR(7)), "
               "CAST(:R03 AS VARCHAR(7)), CAST(:R05 AS VARCHAR(7)), CAST(:R99 AS VARCHAR(7))) THEN 'RENDIMENTOS_%2' "
               "WHEN RT.CODRENUMERO LIKE CAST(:RESSARC AS VARCHAR(20)) THEN 'RESSARCIMENTO_FUNDEB_%2' "
               "ELSE 'OUTROS' END AS VARCHAR(40)) AS CHAVE, R.VAREC "
               "FROM RECEIT R "
               "INNER JOIN RECDIS RD ON RD.PK_RECDIS =R.FK_FICHA "
               "INNER JOIN RECTAB RT ON RT.PK_RECTAB = RD.FK_RECTAB "
               "WHERE RD.EXTRA ='N' AND R.DTLAN BETWEEN :INICIO AND :FIM AND RD.FONINDUSO ='1' "
               "AND RD.FONGRUPO = '%1' ")
        .arg(QLatin1String(b.grupo), s);
}

const TLinhaFixa kQuadroIII[] = {
    {1, 1, "14 - VALOR PAGO", ""},
    {2, 2, "15 - RESTOS A PAGAR (PROCESSADOS E NÃO PROCESSADOS) DO EXERCÍCIO", ""},
    {3, 1, "16 - (-) RESTOS A PAGAR INSCRITOS NO EXERCÍCIO SEM DISPONIBILIDADE FINANCEIRA", ""},
    {4, 2,
     "17 - RESTOS A PAGAR DE EXERCÍCIOS ANTERIORES SEM DISPONIBILIDADE DE CAIXA PAGOS NO EXERCÍCIO ATUAL (CONSULTA "
     "932.736)",
     ""},
    {5, 0, "18 - TOTAL (14 + 15 - 16 + 17)", "CALC_+1+2-3+4"},
};

const TLinhaFixa kQuadroIV[] = {
    {1, 1, "19 - MÍNIMO DE 70% DO FUNDEB NA REMUNERAÇÃO DOS PROFISSIONAIS DA EDUCAÇÃO BÁSICA ", ""},
    {2, 2, "20 - PERCENTUAL DE 50% DA COMPLEMENTAÇÃO DA UNIÃO AO FUNDEB - VAAT NA EDUCAÇÃO INFANTIL ", ""},
    {3, 1, "21 - MÍNIMO DE 15% DA COMPLEMENTAÇÃO DA UNIÃO AO FUNDEB - VAAT EM DESPESAS DE CAPITAL", ""},
};

const TLinhaFixa kQuadroV[] = {
    {1, 1, "22 - TOTAL DA RECEITA RECEBIDA E NÃO APLICADA NO EXERCÍCIO ", ""},
};

const TLinhaFixa kQuadroVI[] = {
    {1, 1, "23 - VALOR DE SUPERÁVIT PERMITIDO NO EXERCICIO ANTERIOR", ""},
    {2, 2, "24 - VALOR NÃO APLICADO NO EXERCÍCIO ANTERIOR", ""},
    {3, 1, "25 - VALOR DE SUPERÁVIT APLICADO ATÉ O PRIMEIRO QUADRIMESTRE", ""},
    {4, 2, "26 - VALOR APLICADO APÓS O PRIMEIRO QUADRIMESTRE ", ""},
    {5, 1, "27 - VALOR TOTAL DE SUPERÁVIT NÃO APLICADO ATÉ O FINAL DO EXERCÍCIO", ""},
    {7, 0, "28 - VALOR DE SUPERÁVIT PERMITIDO NO EXERCÍCIO ANTERIOR NÃO APLICADO NO EXERCÍCIO ATUAL (L24 - L25)",
     "CALC_+2-3"},
};

// The month's RREO figures of the codes given (fixed lists); the month is
// bound as its two digits.
QString rreoMensal(const char* codigos)
{
    return QStringLiteral("select codigo, COALESCE(valor,0) as valor, COALESCE(acumulada,0) as acumulada, "
                          "COALESCE(perc1,0) as perc1, COALESCE(DPAG_ACUMULADA,0) as DPAG_ACUMULADA, "
                          "COALESCE(DOT_INICIAL,0) as DOT_INICIAL, COALESCE(DOT_ATUAL,0) as DOT_ATUAL, "
                          "COALESCE(SALDO_BIMESTRE,0) as SALDO_BIMESTRE "
                          "from ANEXO_RREO_08_mensal where codigo in (%1) and layout_stn ='S' and mes = :MES "
                          "order by 1")
        .arg(QLatin1String(codigos));
}

QString rreoBimestre(const char* codigo)
{
    return QStringLiteral("select codigo, COALESCE(DEMP_ACUMULADA,0) AS DEMP_ACUMULADA, COALESCE(DLIQ_ACUMULADA,0) "
                          "AS DLIQ_ACUMULADA from ANEXO_RREO_08 WHERE BIMESTRE = 1 AND LAYOUT_STN = 'S' AND CODIGO "
                          "IN (%1) order by 1")
        .arg(QLatin1String(codigo));
}

// The three columns of quadro III: capital spending, infant education and
// the pay of basic-education professionals.
enum class TColunaIII { Capital, Infantil, Profissionais };

// Quadro III, line 15: committed and not paid in the period (not liquidated
// plus liquidated and unpaid) of the FUNDEB allocations of 12 and 28.
QString restos(TColunaIII coluna)
{
    const char* const condicoes[] = {"DD.FONGRUPO = '542' AND dN.CATEGORIA = '4'",
                                     "DD.FONGRUPO = '542' AND dd.subfuncao = '365'",
                                     "DD.FONGRUPO IN ('540','541','542') AND dd.fonro = '1070'"};
    return QStringLiteral("SELECT (COALESCE(SUM(DN.EMPMES),0) - COALESCE(SUM(DN.LIQMES),0)) + "
                          "(COALESCE(SUM(DN.LIQMES),0) - COALESCE(SUM(DN.PAGOMES),0)) "
                          "FROM DESPESA_NIVEL(:INICIO, :FIM) DN "
                          "INNER JOIN DESDIS DD ON DD.FICHA = DN.FICHA  and dd.db = dn.db "
                          "WHERE DD.FUNCAO in ('12','28') AND DD.FONINDUSO = '1' AND ") +
           QLatin1String(condicoes[int(coluna)]);
}

// Quadro III, line 16, VAAT: what the group's cash up to the end lacks to
// cover what the commitments of 12 and 28 still owed then.
QString semCaixaVaat(TColunaIII coluna)
{
    // The professionals' column is computed per group (kSemCaixa1070).
    const char* const condicoes[] = {"DD.categoria = '4'", "DD.subfuncao = '365'"};
    return QStringLiteral("SELECT CASE WHEN SUM(T.V) > 0 THEN 0 ELSE SUM(T.V) * -1 END FROM ("
                          "SELECT SUM(O.CREDI-O.DEBIT) AS V FROM ORDCAI O "
                          "INNER JOIN DESCON_DETALHE DD ON DD.CONTAD = O.CONTAD AND DD.CONTA = O.CONTA and o.db=dd.db "
                          "INNER JOIN DESCON D ON D.CONTA = DD.CONTA and d.db = dd.db "
                          "WHERE O.DTLAN<= :FIM AND LPAD(DD.fongrupo, 3, '0') IN ('542') "
                          "UNION ALL "
                          "SELECT SUM(CA.APAGAR) * -1 FROM ") +
           APagarNoFim::kDe + QStringLiteral("INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA and dd.db = dp.db WHERE ") +
           APagarNoFim::kDevido + QStringLiteral("AND DD.FUNCAO in ('12','28') AND DD.FONGRUPO = '542' AND ") +
           QLatin1String(condicoes[coluna == TColunaIII::Capital ? 0 : 1]) + QStringLiteral(") T");
}

// The same per group of the pay of basic-education professionals.
const QString kSemCaixa1070 =
    QStringLiteral("SELECT T.G, CASE WHEN SUM(T.V) > 0 THEN 0 ELSE SUM(T.V) * -1 END AS VALOR FROM ("
                   "SELECT LPAD(DD.fongrupo, 3, '0') AS G, SUM(O.CREDI-O.DEBIT) AS V FROM ORDCAI O "
                   "INNER JOIN DESCON_DETALHE DD ON DD.CONTAD = O.CONTAD AND DD.CONTA = O.CONTA and o.db=dd.db "
                   "INNER JOIN DESCON D ON D.CONTA = DD.CONTA and d.db = dd.db "
                   "WHERE O.DTLAN<= :FIM AND LPAD(DD.fongrupo, 3, '0') IN ('540','541','542') AND DD.FONRO = '1070' "
                   "GROUP BY 1 "
                   "UNION ALL "
                   "SELECT LPAD(DD.FONGRUPO, 3, '0'), SUM(CA.APAGAR) * -1 FROM ") +
    APagarNoFim::kDe + QStringLiteral("INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA and dd.db = dp.db WHERE ") +
    APagarNoFim::kDevido +
    QStringLiteral("AND DD.FUNCAO in ('12','28') AND DD.FONGRUPO IN ('540','541','542') AND DD.FONRO = '1070' "
                   "GROUP BY 1) T GROUP BY 1");

// Quadro III, line 17, VAAT: the period's payments on earlier payables of the
// group beyond its cash on January 1st.
QString pagoSemCaixaVaat(TColunaIII coluna)
{
    // The professionals' column is computed per group.
    const char* const condicoes[] = {"d.catec_ant like '4%'", "d.CFPRO_ANT like '__.365%'"};
    return QStringLiteral("SELECT CASE WHEN SUM(T.V) > 0 THEN 0 ELSE SUM(T.V) * -1 END FROM ("
                          "SELECT SUM(o.CREDI-o.debit) AS V FROM ORDCAI o "
                          "INNER JOIN DESCON_DETALHE dd ON o.FK_DESCON_DETALHE = dd.PK_DESCON_DETALHE "
                          "WHERE o.DTLAN <= :JANEIRO AND dd.FONGRUPO ='542' "
                          "UNION ALL "
                          "SELECT SUM(A.VAPAG) * -1 FROM VIEWVAPAG A "
                          "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                          "INNER JOIN DESPES d ON d.pk_despes =a.fk_despes "
                          "WHERE coalesce(b.BALCO,'') LIKE '3211%' and b.extra = 'S' "
                          "AND A.DTPAG BETWEEN :INICIO AND :FIM "
                          "AND ((D.CFPRO_ANT LIKE '12%') or (D.CFPRO_ANT LIKE '28%')) AND d.frg = '542' AND ") +
           QLatin1String(condicoes[coluna == TColunaIII::Capital ? 0 : 1]) + QStringLiteral(") T");
}

// The same per group of the pay of basic-education professionals: the cash
// on January 1st, the payables then outstanding and what was paid on them.
const QString kPagoSemCaixa1070 = QStringLiteral(
    "SELECT G.GRUPO, "
    "(SELECT COALESCE(SUM(o.CREDI-o.debit),0) FROM ORDCAI o "
    "INNER JOIN DESCON_DETALHE dd ON o.FK_DESCON_DETALHE = dd.PK_DESCON_DETALHE "
    "WHERE o.DTLAN <= :JANEIRO AND dd.FONGRUPO = G.GRUPO AND dd.FONRO = '1070') AS CAIXA, "
    "(SELECT COALESCE(SUM(ca.vadem),0) FROM CALCULA_APAGAR(:JANEIRO) ca "
    "INNER JOIN DESPES dp ON dp.db=ca.db AND dp.pkemp = ca.pkemp "
    "WHERE substring(dp.cfpro_ant FROM 1 FOR 2) IN ('12','28') AND dp.frg = G.GRUPO AND dp.FONRO = '1070') "
    "AS APAGAR, "
    "(SELECT COALESCE(SUM(cs.vapag),0) FROM CALCULA_SITUACAO_COM_ANULACAO(:FIM) cs "
    "INNER JOIN DESPES dp ON dp.db= cs.db AND dp.pkemp = cs.pkemp "
    "INNER JOIN CALCULA_APAGAR(:JANEIRO) ca ON ca.db = dp.db AND ca.pkemp = dp.pkemp "
    "WHERE substring(dp.cfpro_ant FROM 1 FOR 2) IN ('12','28') AND dp.frg = G.GRUPO AND dp.FONRO = '1070') "
    "AS PAGO "
    "FROM (SELECT CAST('540' AS VARCHAR(3)) AS GRUPO FROM RDB$DATABASE UNION ALL "
    "SELECT CAST('541' AS VARCHAR(3)) FROM RDB$DATABASE UNION ALL "
    "SELECT CAST('542' AS VARCHAR(3)) FROM RDB$DATABASE) G");

struct TColunasIII {
    Decimal capital, infantil, profissionais;
};

} // namespace TDmAnexos2024_AnexoVIII_

void TDmAnexos2024::montaLinhasAnexoVIII()
{
    montaLinhasAnexoVIIIAteQuadroV();
    montaQuadroVIAnexoVIII(1, 7);
}

void TDmAnexos2024::montaQuadroVIAnexoVIII(int de, int ate)
{
    using namespace TDmAnexos2024_AnexoVIII_;
    std::vector<TLinhaFixa> linhas;
    for (const TLinhaFixa& l : kQuadroVI)
        if (l.linha >= de && l.linha <= ate)
            linhas.push_back(l);
    quadros().gravaLinhasFixas(kAnexo, QStringLiteral("VI"), linhas);
}

void TDmAnexos2024::montaLinhasAnexoVIIIAteQuadroV()
{
    using namespace TDmAnexos2024_AnexoVIII_;
    TQuadrosAnexo& q = quadros();
    const Decimal z;
    const QString r5 = QStringList{recRendimentos_Aplic_Financ01, recRendimentos_Aplic_Financ02,
                                   recRendimentos_Aplic_Financ03, recRendimentos_Aplic_Financ05,
                                   recRendimentos_Aplic_Financ99}
                           .join(QStringLiteral(" + "));
    const auto i = [&](int linha, int grupo, const QString& texto, const char* filtro) {
        q.gravaLinha(kAnexo, QStringLiteral("I"), {linha, grupo, texto, z, QString::fromLatin1(filtro)});
    };
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    const QString nr = QStringLiteral(" (NR ");
    const QString fecha = QStringLiteral(")");
    i(1, 1, u("1 - FUNDEB - IMPOSTOS E TRANSFERÊNCIAS DE IMPOSTOS"), "CALC_+2+3+4");
    i(2, 2, u("  1.1 - TRANSFERÊNCIAS DE RECURSOS DO FUNDEB") + nr + recTransf_FUNDEB + fecha, "TRANSF_IMPOSTO");
    i(3, 2, u("  1.2 - RENDIMENTOS DE APLICAÇÃO FINANCEIRA") + nr + r5 + fecha, "RENDIMENTOS_IMPOSTO");
    i(4, 2, u("  1.3 - RESSARCIMENTO DE RECURSOS DO FUNDEB") + nr + recRessarcFundeb + fecha,
      "RESSARCIMENTO_FUNDEB_IMPOSTO");
    i(5, 1, u("2 - FUNDEB - COMPLEMENTAÇÃO DA UNIÃO - VAAF"), "CALC_+6+7+8");
    i(6, 2, u("  2.1 - TRANSFERÊNCIAS DE RECURSOS DA COMPLEMENTAÇÃO DA UNIÃO AO FUNDEB VAAF") + nr +
                recTransf_FUNDEB_VAAF + fecha,
      "TRANSF_VAAF");
    i(7, 2, u("  2.2 - RENDIMENTOS DE APLICAÇÃO FINANCEIRA ") + nr + r5 + fecha, "RENDIMENTOS_VAAF");
    i(8, 2, u("  2.3 - RESSARCIMENTO DE RECURSOS DO FUNDEB") + nr + recRessarcFundeb + fecha,
      "RESSARCIMENTO_FUNDEB_VAAF");
    i(9, 1, u("3 - FUNDEB - COMPLEMENTAÇÃO DA UNIÃO - VAAT"), "CALC_+10+11+12");
    i(10, 2, u("  3.1 - TRANSFERÊNCIAS DE RECURSOS DA COMPLEMENTAÇÃO DA UNIÃO AO FUNDEB VAAT") + nr +
                 recTransf_FUNDEB_VAAT + fecha,
      "TRANSF_VAAT");
    i(11, 2, u("  3.2 - RENDIMENTOS DE APLICAÇÃO FINANCEIRA") + nr + r5 + fecha, "RENDIMENTOS_VAAT");
    i(12, 2, u("  3.3 - RESSARCIMENTO DE RECURSOS DO FUNDEB") + nr + recRessarcFundeb + fecha,
      "RESSARCIMENTO_FUNDEB_VAAT");
    i(13, 1, u("4 - FUNDEB - COMPLEMENTAÇÃO DA UNIÃO - VAAR"), "CALC_+14+15+16");
    i(14, 2, u("  4.1 - TRANSFERÊNCIAS DE RECURSOS DA COMPLEMENTAÇÃO DA UNIÃO AO FUNDEB VAAR") + nr +
                 recTransf_FUNDEB_VAAR + fecha,
      "TRANSF_VAAR");
    i(15, 2, u("  4.2 - RENDIMENTOS DE APLICAÇÃO FINANCEIRA") + nr + r5 + fecha, "RENDIMENTOS_VAAR");
    i(16, 2, u("  4.3 - RESSARCIMENTO DE RECURSOS DO FUNDEB") + nr + recRessarcFundeb + fecha,
      "RESSARCIMENTO_FUNDEB_VAAR");
    i(17, 0, u("5 - RECEITA TOTAL (1 + 2 + 3 + 4)"), "CALC_+1+5+9+13");

    montaLinhasDespesaAnexoVIII();

    q.gravaLinhasFixas(kAnexo, QStringLiteral("III"), kQuadroIII);
    q.gravaLinhasFixas(kAnexo, QStringLiteral("IV"), kQuadroIV);
    q.gravaLinhasFixas(kAnexo, QStringLiteral("V"), kQuadroV);
}

void TDmAnexos2024::calculaAnexoVIII()
{
    if (calculaAnexoVIIIAteLinha27())
        calculaFormulasVIAnexoVIII();
}

void TDmAnexos2024::calculaFormulasVIAnexoVIII()
{
    using namespace TDmAnexos2024_AnexoVIII_;
    TQuadrosAnexo::calculaFormulas(*quadros().tabela(kAnexo, QStringLiteral("VI")),
                                   TPlanosAnexos2024::formulas(kAnexo, QStringLiteral("VI")).value_or(TPlanoFormulas{}));
}

bool TDmAnexos2024::calculaAnexoVIIIAteLinha27()
{
    using namespace TDmAnexos2024_AnexoVIII_;
    TQuadrosAnexo& q = quadros();

    // Quadro I: the revenue of the four groups by key.
    {
        QStringList blocos;
        for (const TBlocoReceita& b : kBlocos)
            blocos << blocoReceita(b);
        const QString sql = QStringLiteral("SELECT U.CHAVE, SUM(U.VAREC) AS VALOR FROM (") +
                            blocos.join(QStringLiteral("UNION ALL ")) + QStringLiteral(") U GROUP BY 1");
        std::vector<std::pair<QString, Variant>> codigos = {
            {QStringLiteral("R01"), sete(recRendimentos_Aplic_Financ01)},
            {QStringLiteral("R02"), sete(recRendimentos_Aplic_Financ02)},
            {QStringLiteral("R03"), sete(recRendimentos_Aplic_Financ03)},
            {QStringLiteral("R05"), sete(recRendimentos_Aplic_Financ05)},
            {QStringLiteral("R99"), sete(recRendimentos_Aplic_Financ99)},
            {QStringLiteral("RESSARC"), sete(recRessarcFundeb) + QLatin1Char('%')},
        };
        for (const TBlocoReceita& b : kBlocos)
            codigos.emplace_back(QStringLiteral("T") + QLatin1String(b.grupo), sete(this->*b.transferencia) + QLatin1Char('%'));
        abre(cdsAUX, sql, codigos);
        TClientDataSet& q1 = *q.tabela(kAnexo, QStringLiteral("I"));
        TQuadrosAnexo::preenche(q1, cdsAUX,
                                TPlanosAnexos2024::preenchimento(kAnexo, QStringLiteral("I")).value_or(TPreenchimento{}));
        cdsAUX.Close();
        TQuadrosAnexo::calculaFormulas(q1,
                                       TPlanosAnexos2024::formulas(kAnexo, QStringLiteral("I")).value_or(TPlanoFormulas{}));
        gravaAnexoVIII(getCodigoUsuario(), QStringLiteral("RECEITA_FUNDEB"), TQuadrosAnexo::valorLinha(q1, QStringLiteral("17"), QStringLiteral("VALOR")));
        q1.First();
    }

    // Quadro II, and the two VAAT paid sums for line 14.
    TColunasIII l14;
    calculaDespesaAnexoVIII(l14.capital, l14.infantil);

    // Quadro III.
    const Variant janeiro(QDate(exercicio(), 1, 1));
    const std::vector<std::pair<QString, Variant>> comJaneiro = {{QStringLiteral("JANEIRO"), janeiro}};
    l14.profissionais = valorUnico(QStringLiteral(
        "select sum(vv.vapag) from VIEWVAPAG vv "
        "inner join DESPES dp on dp.PK_DESPES =vv.fk_despes "
        "inner join DESDIS dd on dd.PK_DESDIS =dp.FK_DESDIS "
        "where dd.FUNCAO IN ('12','28') and dd.FONINDUSO ='1' AND dd.FONGRUPO IN ('540','541','542') "
        "AND dd.fonro='1070' and vv.dtpag between :INICIO and :FIM"));
    TColunasIII l15;
    l15.capital = valorUnico(restos(TColunaIII::Capital));
    l15.infantil = valorUnico(restos(TColunaIII::Infantil));
    l15.profissionais = valorUnico(restos(TColunaIII::Profissionais));
    TColunasIII l16;
    l16.capital = valorUnico(semCaixaVaat(TColunaIII::Capital));
    l16.infantil = valorUnico(semCaixaVaat(TColunaIII::Infantil));
    // Each group's cash covers only its own payables: the column is the sum
    // of the groups' shortfalls.
    abre(cdsAUX, kSemCaixa1070);
    for (cdsAUX.First(); !cdsAUX.Eof(); cdsAUX.Next())
        l16.profissionais += valor(cdsAUX.FieldByName(QStringLiteral("VALOR")));
    cdsAUX.Close();
    TColunasIII l17;
    l17.capital = valorUnico(pagoSemCaixaVaat(TColunaIII::Capital), comJaneiro);
    l17.infantil = valorUnico(pagoSemCaixaVaat(TColunaIII::Infantil), comJaneiro);
    abre(cdsAUX, kPagoSemCaixa1070, comJaneiro);
    for (cdsAUX.First(); !cdsAUX.Eof(); cdsAUX.Next()) {
        const Decimal caixa = valor(cdsAUX.FieldByName(QStringLiteral("CAIXA")));
        const Decimal apagar = valor(cdsAUX.FieldByName(QStringLiteral("APAGAR")));
        const Decimal pago = valor(cdsAUX.FieldByName(QStringLiteral("PAGO")));
        const Decimal semCaixa = pago - caixa;
        if (apagar > caixa && semCaixa.sign() > 0)
            l17.profissionais += semCaixa;
    }
    cdsAUX.Close();

    TClientDataSet& q3 = *q.tabela(kAnexo, QStringLiteral("III"));
    const TColunasIII* colunas[] = {&l14, &l15, &l16, &l17};
    for (int n = 1; n <= 4; ++n) {
        if (!q3.Locate(QStringLiteral("LINHA"), Variant(qint64(n))))
            continue;
        q3.Edit();
        q3.FieldByName(QStringLiteral("542_capital")).setAsCurrency(centavos(colunas[n - 1]->capital));
        q3.FieldByName(QStringLiteral("542_edinfantil")).setAsCurrency(centavos(colunas[n - 1]->infantil));
        q3.FieldByName(QStringLiteral("FUNDEB1070")).setAsCurrency(centavos(colunas[n - 1]->profissionais));
        q3.Post();
    }
    TQuadrosAnexo::calculaFormulas(q3, TPlanosAnexos2024::formulas(kAnexo, QStringLiteral("III")).value_or(TPlanoFormulas{}));

    // Quadros IV to VI: the RREO annex VIII of the month; without it the
    // user is told to print it and the rest stays at 0.
    const QString mes = QStringLiteral("%1").arg(dataFim.month(), 2, 10, QLatin1Char('0'));
    const std::vector<std::pair<QString, Variant>> doMes = {{QStringLiteral("MES"), mes}};
    const QString duas = Quebra_Linha() + Quebra_Linha();
    const QString imprima = QStringLiteral("Imprima em tela o Anexo VIII do RREO do mes ") + mes + duas;
    const auto avisa = [](const QString& texto) { Mostra_Mensagem(texto, mtInformation, {mbOK}); };

    // Copies the codes' figures into the lines; false when the month has none.
    const auto copia = [&](const char* quadro, const char* codigos, const std::vector<std::pair<int, int>>& linhas,
                           const QStringList& destino) {
        abre(cdsAUX, rreoMensal(codigos), doMes);
        if (cdsAUX.IsEmpty()) {
            cdsAUX.Close();
            return false;
        }
        TClientDataSet& t = *q.tabela(kAnexo, QLatin1String(quadro));
        const QStringList origem = {QStringLiteral("valor"), QStringLiteral("acumulada"), QStringLiteral("perc1")};
        for (const auto& [linha, codigo] : linhas) {
            if (!cdsAUX.Locate(QStringLiteral("CODIGO"), Variant(qint64(codigo))))
                continue;
            if (!t.Locate(QStringLiteral("LINHA"), Variant(qint64(linha))))
                continue;
            t.Edit();
            for (int c = 0; c < 3; ++c)
                t.FieldByName(destino[c]).setAsCurrency(valor(cdsAUX.FieldByName(origem[c])));
            t.Post();
        }
        cdsAUX.Close();
        return true;
    };
    if (!copia("IV", "51,52,53", {{1, 51}, {2, 52}, {3, 53}},
               {QStringLiteral("VLR_EXIGIDO"), QStringLiteral("VLR_APLICADO"), QStringLiteral("PERC_APLICADO")})) {
        avisa(imprima + QString::fromUtf8(" Cálculo das linha 19,20 e 21  - CANCELADA!"));
        return false;
    }
    if (!copia("V", "54", {{1, 54}},
               {QStringLiteral("VALOR_MAX_PERMITIDO"), QStringLiteral("VALOR_NAO_APLICADO"),
                QStringLiteral("PERC_NAO_APLICADO")})) {
        avisa(imprima + QString::fromUtf8(" Cálculo da linha 1 - CANCELADA!"));
        return false;
    }

    // Quadro VI, lines 23 to 27: taxes from code 56, the union complement
    // from code 57.
    struct TLinhaVI {
        int linha;
        bool bimestral;
        const char* coluna;
        int numero; // as printed
    };
    const TLinhaVI linhasVI[] = {{1, true, "DEMP_ACUMULADA", 23},  {2, true, "DLIQ_ACUMULADA", 24},
                                 {3, false, "DPAG_ACUMULADA", 25}, {4, false, "DOT_INICIAL", 26},
                                 {5, false, "DOT_ATUAL", 27}};
    for (const TLinhaVI& l : linhasVI)
        if (!calculaLinhaVIAnexoVIII(l.linha, l.bimestral, l.coluna, l.numero))
            return false;
    return true;
}

bool TDmAnexos2024::calculaLinhaVIAnexoVIII(int linha, bool bimestral, const char* coluna, int numero)
{
    using namespace TDmAnexos2024_AnexoVIII_;
    const QString mes = QStringLiteral("%1").arg(dataFim.month(), 2, 10, QLatin1Char('0'));
    const std::vector<std::pair<QString, Variant>> doMes = {{QStringLiteral("MES"), mes}};
    const QString duas = Quebra_Linha() + Quebra_Linha();
    Decimal valores[2];
    const char* const codigos[] = {"56", "57"};
    for (int c = 0; c < 2; ++c) {
        if (bimestral)
            abre(cdsAUX, rreoBimestre(codigos[c]));
        else
            abre(cdsAUX, rreoMensal(codigos[c]), doMes);
        cdsAUX.First();
        const bool falta = cdsAUX.IsEmpty();
        if (!falta)
            valores[c] = valor(cdsAUX.FieldByName(QLatin1String(coluna)));
        cdsAUX.Close();
        if (falta) {
            const QString fim = QStringLiteral(" Cálculo da linha %1 - CANCELADA!").arg(numero);
            Mostra_Mensagem(bimestral ? QString::fromUtf8("Informe os parâmetros na tela de impressao do Anexo VIII do RREO")
                                            + duas + fim
                                      : QStringLiteral("Imprima em tela o Anexo VIII do RREO do mes ") + mes + duas + fim,
                            mtInformation, {mbOK});
            return false;
        }
    }
    TClientDataSet& q6 = *quadros().tabela(kAnexo, QStringLiteral("VI"));
    if (!q6.Locate(QStringLiteral("LINHA"), Variant(qint64(linha))))
        return true;
    q6.Edit();
    q6.FieldByName(QStringLiteral("FUNDEB_IMPOSTO")).setAsCurrency(valores[0]);
    q6.FieldByName(QStringLiteral("FUNDEB_COMPLEMENTACAO")).setAsCurrency(valores[1]);
    q6.FieldByName(QStringLiteral("DESP_CUSTEADA_SUPERAVIT")).setAsCurrency(Decimal());
    q6.Post();
    return true;
}

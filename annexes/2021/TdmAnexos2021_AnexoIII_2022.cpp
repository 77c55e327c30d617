// Annex III in the layout of an exercise from 2022: the total applied (quadro
// II) takes the net result of the FUNDEB transfers (quadro IV) and the
// payables without cash cover (quadro III), which are computed after it, so
// its lines that read them are worked out again at the end.
#include "annexes/2021/TdmAnexos2021.h"

#include "annexes/2021/TLeiautesAnexos2021.h"
#include "annexes/engine/APagarNoFim.h"
#include "platform/dataset/TField.h"

namespace TdmAnexos2021_AnexoIII_2022_ {

const QString kAnexo = QStringLiteral("III");

// FUNDEB spending of earlier exercises' resources liquidated from 1 January
// to 30 April, whatever the period.
const char* const kSqlSuperavit =
    "SELECT '6 - DESPESAS CUSTEADAS COM SUPERÁVIT DO FUNDEB ATÉ O PRIMEIRO QUADRIMESTRE - IMPOSTOS E "
    "TRANSFERÊNCIAS DE IMPOSTOS' AS DESCRICAO, CAST(SUM(A.VADEM) AS NUMERIC(18,4)) AS VALOR "
    "FROM VIEWLIQ A "
    "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
    "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
    "WHERE A.DATAE BETWEEN :JANEIRO AND :ABRIL "
    "AND LPAD(COALESCE(B.FRC, C.FONCODIGO), 2, '0') = '02' "
    "AND LPAD(COALESCE(B.VINGRUPO, C.VINGRUPO), 3, '0') in ('018', '019') "
    "GROUP BY 1";

// The cash up to the end of the period and what the earlier years'
// payables still owed then.
const QString kSqlDisponibilidade =
    QStringLiteral("SELECT CASE WHEN LPAD(DD.VINGRUPO, 3, '0') = '001' THEN 'DISPCAIXA_IMPOSTOS' "
    "ELSE 'DISPCAIXA_FUNDEB' END AS CHAVE, "
    "CAST(SUM(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0)) AS NUMERIC(18,4)) AS VALOR "
    "FROM ORDCAI O "
    "INNER JOIN DESCON_DETALHE DD ON DD.CONTAD = O.CONTAD AND DD.CONTA = O.CONTA "
    "INNER JOIN DESCON D ON D.CONTA = DD.CONTA "
    "WHERE O.DTLAN <= :FIM AND (LPAD(DD.VINGRUPO, 3, '0') IN ('001', '018', '019')) "
    "GROUP BY 1 "
    "UNION "
    "SELECT DISTINCT CASE WHEN LPAD(DP.VINGRUPO, 3, '0') = '001' THEN 'VALCOMPR_IMPOSTOS' "
    "ELSE 'VALCOMPR_FUNDEB' END, "
    "CAST(SUM(CA.APAGAR) AS NUMERIC(18,4)) ") +
    APagarNoFim::Anteriores(QLatin1String("DP.CFPRO_ANT LIKE '12%'")) +
    QStringLiteral("AND (LPAD(DP.VINGRUPO, 3, '0') IN ('001', '018', '019')) GROUP BY 1");

// FUNDEB receipts by code, the contribution to FUNDEB by the share it is
// taken from (the class is found in an inner select, so that its codes are
// bound values), and the returns of late receipts.
const char* const kSqlReceitaFundeb =
    "SELECT SUBSTRING(D.CODRENUMERO FROM 1 FOR 8) AS CODRE, CAST(SUM(A.VAREC) AS NUMERIC(18,4)) AS VALOR "
    "FROM RECEIT A "
    "INNER JOIN RECDIS B ON B.FICHA = A.FICHA "
    "INNER JOIN RECTAB C ON C.CODRE = B.CODRE "
    "INNER JOIN RECTAB D ON D.CODRE = C.CODRE_ORIGEM "
    "WHERE B.EXTRA = 'N' AND A.DTLAN BETWEEN :INICIO AND :FIM AND B.VINGRUPO IN ('018', '019') "
    "GROUP BY 1 "
    "UNION "
    "SELECT X.CODRE, CAST(SUM(X.VALOR) AS NUMERIC(18,4)) FROM ("
    "SELECT CASE "
    "WHEN (D.CODRENUMERO LIKE CAST(:FPM_MENSAL AS VARCHAR(20))) "
    "OR (D.CODRENUMERO LIKE CAST(:FPM_DEZEMBRO AS VARCHAR(20))) "
    "OR (D.CODRENUMERO LIKE CAST(:FPM_JULHO AS VARCHAR(20))) THEN 'COTA_FPM' "
    "WHEN D.CODRENUMERO LIKE CAST(:ITR AS VARCHAR(20)) THEN 'COTA_ITR' "
    "WHEN D.CODRENUMERO LIKE CAST(:ICMS AS VARCHAR(20)) THEN 'COTA_ICMS' "
    "WHEN D.CODRENUMERO LIKE CAST(:IPVA AS VARCHAR(20)) THEN 'COTA_IPVA' "
    "WHEN D.CODRENUMERO LIKE CAST(:IPI AS VARCHAR(20)) THEN 'COTA_IPI' "
    "%1"
    "ELSE 'OUTRAS_DED' END AS CODRE, A.VAREC * -1 AS VALOR "
    "FROM RECEIT A "
    "INNER JOIN RECDIS B ON B.FICHA = A.FICHA "
    "INNER JOIN RECDIS C ON C.FICHA = A.FICHADEDUZ "
    "INNER JOIN RECTAB D ON D.CODRE = C.CODRE "
    "WHERE ((B.CODRE LIKE '9%') AND (B.CODRE NOT LIKE '999%')) AND A.DTLAN BETWEEN :INICIO AND :FIM "
    "AND B.VINGRUPO = '001') X "
    "GROUP BY 1 "
    "UNION "
    "SELECT 'DEVOLUCAO_FUNDEB' AS CODRE, CAST(SUM(A.VALOR) AS NUMERIC(18,4)) "
    "FROM TRANSFERENCIA A "
    "INNER JOIN DESCON_DETALHE B ON B.CONTA = A.CONTAORIGEM AND B.CONTAD = A.CONTADORIGEM "
    "WHERE A.DEVOLUCAO_FUNDEB = 'S' AND A.DTLAN BETWEEN :INICIO AND :FIM AND B.VINGRUPO IN ('018', '019') "
    "GROUP BY 1";


Decimal centavos(const Decimal& v)
{
    return v.rescaled(2, RoundingMode::HalfAwayFromZero);
}

bool localiza(TClientDataSet& t, int linha)
{
    return t.Locate(QStringLiteral("LINHA"), Variant(qint64(linha)));
}

constexpr auto gravaValor = &TQuadrosAnexo::gravaValorLinha;

// The line's own formula once more, over a fresh cursor of its table.
void reavalia(TClientDataSet& t, int linha, bool mantemNegativo)
{
    if (!localiza(t, linha))
        return;
    const QString formula = t.FieldByName(QStringLiteral("FILTRO")).AsString();
    TClientDataSet leitura;
    leitura.CloneCursor(t, true);
    gravaValor(t, linha, TQuadrosAnexo::somaLinhas(&leitura, QStringLiteral("VALOR"), formula, mantemNegativo));
}

const char* const kRamoAuxilio = "WHEN D.CODRENUMERO LIKE CAST(:AUX_FIN AS VARCHAR(20)) THEN 'AUX_FIN' ";

const TPlanoFormulas kFormulas{{QStringLiteral("VALOR")}, false, {}};

// A revenue code without its dots, as a LIKE prefix.
QString prefixo(const QString& codigo)
{
    return QString(codigo).remove(QLatin1Char('.')) + QLatin1Char('%');
}

} // namespace TdmAnexos2021_AnexoIII_2022_

void TdmAnexos2021::calculaAnexoIII2022()
{
    calculaAnexoIII2022(TVarianteAnexoIII2022{});
}

void TdmAnexos2021::calculaAnexoIII2022(const TVarianteAnexoIII2022& v)
{
    using namespace TdmAnexos2021_AnexoIII_2022_;
    const TTotaisAnexoIII totais = despesaAnexoIII(true, v.mesmaBase);
    const Decimal restosImpostos = centavos(totais.restosImpostos);
    const Decimal restosFundeb = centavos(totais.restosFundeb);

    TClientDataSet& q2 = *quadros().tabela(kAnexo, QStringLiteral("II"));
    const int ano = exercicio();
    abre(cdsAUX, QString::fromUtf8(kSqlSuperavit),
         {{QStringLiteral("JANEIRO"), Variant(QDate(ano, 1, 1))}, {QStringLiteral("ABRIL"), Variant(QDate(ano, 4, 30))}});
    cdsAUX.First();
    const bool superavit = !cdsAUX.IsEmpty();
    TField& valorSuperavit = cdsAUX.FieldByName(QStringLiteral("VALOR"));
    const Decimal superavitValor = superavit && !valorSuperavit.IsNull() ? centavos(valorSuperavit.AsBCD()) : Decimal();
    cdsAUX.Close();

    gravaValor(q2, 1, centavos(totais.pago));
    if (superavit)
        gravaValor(q2, 3, superavitValor);
    gravaValor(q2, 5, restosImpostos);
    gravaValor(q2, 6, restosFundeb);
    gravaValor(q2, 11, centavos(rpPagoSemDisponibilidade(QStringLiteral("E"), QString())));
    gravaValor(q2, 12, centavos(rpPagoSemDisponibilidade(QStringLiteral("F"), QString())));
    gravaValor(q2, 14, centavos(rpCancelado(QStringLiteral("E"))));
    gravaValor(q2, 15, centavos(rpCancelado(QStringLiteral("F"))));
    if (v.antesDasFormulas)
        v.antesDasFormulas(q2);
    // Lines 7 and 16 are provisional here: 2, 8 and 9 come at the end.
    TQuadrosAnexo::calculaFormulas(q2, planoFormulas(kAnexo, QStringLiteral("II")).value_or(kFormulas));

    TClientDataSet* q3 = quadroAnexoIII("III");
    if (q3) {
        abre(cdsAUX, kSqlDisponibilidade);
        TQuadrosAnexo::preenche(*q3, cdsAUX,
                                planoPreenchimento(kAnexo, QStringLiteral("III"))
                                    .value_or(TPreenchimento{QStringLiteral("CHAVE"), false, false, true}));
        cdsAUX.Close();
        TQuadrosAnexo::calculaFormulas(*q3, planoFormulas(kAnexo, QStringLiteral("III")).value_or(kFormulas));
    }

    TClientDataSet* q4 = quadroAnexoIII("IV");
    if (q4) {
        std::vector<std::pair<QString, Variant>> prefixos = {
            {QStringLiteral("FPM_MENSAL"), prefixo(recCotaParte_FPM_Mensal)},
            {QStringLiteral("FPM_DEZEMBRO"), prefixo(recCotaParte_FPM_dezembro)},
            {QStringLiteral("FPM_JULHO"), prefixo(recCotaParte_FPM_julho)},
            {QStringLiteral("ITR"), prefixo(recCotaParte_ITR)},
            {QStringLiteral("ICMS"), prefixo(recCotaParte_ICMS)},
            {QStringLiteral("IPVA"), prefixo(recCotaParte_IPVA)},
            {QStringLiteral("IPI"), prefixo(recCotaParte_IPI)}};
        if (v.auxilioFinanceiro)
            prefixos.emplace_back(QStringLiteral("AUX_FIN"), prefixo(recAuxFinanceiro));
        abre(cdsAUX,
             QString::fromUtf8(kSqlReceitaFundeb)
                 .arg(v.auxilioFinanceiro ? QLatin1String(kRamoAuxilio) : QLatin1String()),
             prefixos);
        TQuadrosAnexo::preenche(*q4, cdsAUX,
                                planoPreenchimento(kAnexo, QStringLiteral("IV"))
                                    .value_or(TPreenchimento{QStringLiteral("CODRE"), true, false, true}));
        cdsAUX.Close();
        // Receipts and contribution never below 0; the net result may be.
        TQuadrosAnexo::calculaFormulas(*q4, planoFormulas(kAnexo, QStringLiteral("IV")).value_or(kFormulas));
        reavalia(*q4, v.linhaResultado, true);
    }
    if (v.depoisDoQuadroIV)
        v.depoisDoQuadroIV();

    // The closing steps, in order.
    if (q4)
        gravaValor(q2, 2,
                   TQuadrosAnexo::valorLinha(*q4, QString::number(v.linhaResultado), QStringLiteral("VALOR")));
    const Decimal cobertoImpostos =
        q3 ? TQuadrosAnexo::valorLinha(*q3, QStringLiteral("14"), QStringLiteral("VALOR")) : Decimal();
    const Decimal cobertoFundeb =
        q3 ? TQuadrosAnexo::valorLinha(*q3, QStringLiteral("15"), QStringLiteral("VALOR")) : Decimal();
    const auto naoNegativo = [](const Decimal& v) { return v.sign() < 0 ? Decimal() : v; };
    gravaValor(q2, 8, naoNegativo(restosImpostos - cobertoImpostos));
    gravaValor(q2, 9, naoNegativo(restosFundeb - cobertoFundeb));
    reavalia(q2, 7, false);
    reavalia(q2, 16, false);
    if (q3) {
        reavalia(*q3, 7, false);
        reavalia(*q3, 13, false);
    }
}

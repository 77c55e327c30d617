/*
 * Supplies the selects of the revenue quadro and the step that writes their rows into it. Each
 * select is made by linhaReceita and yields one row of CHAVE and VALOR. preencheReceitaPessoal2024
 * copies such rows into a dataset in memory, orders them by key and hands them to the shared fill
 * routine with the plan of annex VII, quadro III.
 */
#include "annexes/2024/ReceitaPessoal2024.h"

#include "annexes/2024/TLeiautesAnexos2024.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/dataset/TFieldDefs.h"

namespace ReceitaPessoal2024_ {

const char* const kLancamentos = "FROM RECEIT A INNER JOIN RECDIS B ON B.PK_RECDIS = a.FK_FICHA "
                                 "WHERE A.DTLAN BETWEEN :INICIO AND :FIM ";

// The aggregates have no GROUP BY, so a select returns its row even when nothing matches, and
// COALESCE makes that value 0. The casts give the rows the same column types whatever the length
// of the key.
QString linhaReceita(const char* chave, const char* valor, const QString& resto)
{
    return QStringLiteral("SELECT CAST('%1' AS VARCHAR(30)) AS CHAVE, CAST(%2 AS NUMERIC(18,4)) AS VALOR %3 ")
        .arg(QLatin1String(chave), QLatin1String(valor), resto);
}

} // namespace ReceitaPessoal2024_

void preencheReceitaPessoal2024(TClientDataSet& quadro, TDataSet& resultado)
{
    const TPreenchimento plano =
        TPlanosAnexos2024::preenchimento(QStringLiteral("VII"), QStringLiteral("III")).value_or(TPreenchimento{});
    // The copy exists to be sorted, and its key column takes the name the plan uses, since the
    // fill looks rows up through that plan.
    TClientDataSet ordenado;
    ordenado.FieldDefs().Add(plano.colunaChave, TFieldType::ftString, 200);
    ordenado.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftCurrency);
    ordenado.CreateDataSet();
    ordenado.setLogChanges(false);
    TField& chave = resultado.FieldByName(plano.colunaChave);
    TField& valor = resultado.FieldByName(QStringLiteral("VALOR"));
    for (resultado.First(); !resultado.Eof(); resultado.Next()) {
        ordenado.Append();
        // Trimmed so that padding from the statement cannot affect the order or the match of a
        // key.
        ordenado.FieldByName(plano.colunaChave).setAsString(chave.AsString().trimmed());
        if (valor.IsNull())
            ordenado.FieldByName(QStringLiteral("VALOR")).setAsCurrency(Decimal());
        else
            ordenado.FieldByName(QStringLiteral("VALOR")).setAsCurrency(valor.AsDecimal());
        ordenado.Post();
    }
    // This must come before the fill: TRANSF_EMENDAS_166_1 then stands ahead of
    // TRANSF_EMENDAS_166_16.
    ordenado.setIndexFieldNames(plano.colunaChave);
    TQuadrosAnexo::preenche(quadro, ordenado, plano);
}

QStringList selectsReceitaPessoal()
{
    using namespace ReceitaPessoal2024_;
    const char* nivel = "FROM RECEITA_NIVEL(:INICIO, :FIM) RN "
                        "INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA AND RD.DB = RN.DB ";
    // The extra join reaches CODRE_ORIGEM, which the contribution and compensation selects compare
    // by its leading digits once the dots are removed.
    const QString origem = QLatin1String(nivel) + QStringLiteral("INNER JOIN RECTAB RT ON RT.CODRE = RD.CODRE and rd.db=rt.db ");
    // The codes starting with 95 are left out of DEDUCOES because FUNDEB sums them, so no entry is
    // deducted in both. Both sums change sign: a total of -150 becomes 150. INTRA is a part of
    // RECEITA, which already takes the codes starting with 7.
    return {
        linhaReceita("RECEITA", "COALESCE(SUM(RN.MES), 0)",
                     QLatin1String(nivel) + QStringLiteral("WHERE (RD.CODRE LIKE '1%' OR RD.CODRE LIKE '7%')")),
        linhaReceita("DEDUCOES", "COALESCE(SUM(RE.VAREC), 0) * -1",
                     QStringLiteral("FROM RECEIT RE INNER JOIN RECDIS RD ON RD.FICHA = RE.FICHA AND RD.DB = RE.DB "
                                    "INNER JOIN RECDIS DED ON DED.FICHA = RE.FICHADEDUZ AND DED.DB = RE.DB "
                                    "WHERE RE.DTLAN BETWEEN :INICIO AND :FIM "
                                    "AND (RD.CODRE LIKE '9%' AND RD.CODRE NOT LIKE '95%') AND (DED.CODRE LIKE '1%')")),
        linhaReceita("FUNDEB", "COALESCE(SUM(RE.VAREC), 0) * -1",
                     QStringLiteral("FROM RECEIT RE INNER JOIN RECDIS RD ON RD.FICHA = RE.FICHA AND RD.DB = RE.DB "
                                    "WHERE RE.DTLAN BETWEEN :INICIO AND :FIM AND RD.CODRE LIKE '95%'")),
        linhaReceita("INTRA", "COALESCE(SUM(RN.MES), 0)", QLatin1String(nivel) + QStringLiteral("WHERE RD.CODRE LIKE '7%'")),
        linhaReceita("CONTRIBUICAO", "COALESCE(SUM(RN.MES), 0)",
                     origem + QStringLiteral("WHERE SUBSTRING(REPLACE(RT.CODRE_ORIGEM, '.', '') FROM 1 FOR 4) IN ('1215')")),
        linhaReceita("COMPENSACAO", "COALESCE(SUM(RN.MES), 0)",
                     origem
                         + QStringLiteral(
                             "WHERE SUBSTRING(REPLACE(RT.CODRE_ORIGEM, '.', '') FROM 1 FOR 6) IN ('199903', '799903')")),
        linhaReceita("RENDIMENTO", "COALESCE(SUM(A.VAREC), 0)",
                     QLatin1String(kLancamentos) + QStringLiteral("AND B.CODRE LIKE '1321.04%'")),
        selectTransferenciaPessoal("TRANSF_EMENDAS_166_1", "AND b.CODRE LIKE '171%' AND b.COMPFR_STN = '3110'"),
    };
}

QString selectTransferenciaPessoal(const char* chave, const char* condicao)
{
    using namespace ReceitaPessoal2024_;
    // kLancamentos ends inside its WHERE clause, so `condicao` has to begin with AND.
    return linhaReceita(chave, "COALESCE(SUM(A.VAREC), 0)", QLatin1String(kLancamentos) + QLatin1String(condicao));
}

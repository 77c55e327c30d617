/*
 * Writes two records of the debt file through the generator it is given, and shortens contract
 * numbers. Registro30 runs its own query into dm.CdsAux and so replaces whatever that dataset
 * held, while Registro40 reads the row its caller has left current there. A walk over CdsAux that
 * writes records 40 must therefore not call Registro30 before it ends.
 */
#include "generators/common/arquivos/AM/DDC/DividaConsolidada.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

void DividaConsolidada::Registro30(TModuloGerador& dm)
{
    // Credits less debits of the months that pass the comparison with :MES. For month 3, "<=" adds
    // January to March and "<" only January and February, so one query yields both balances.
    const auto soma = [](const char* comparacao) {
        return QStringLiteral("COALESCE(SUM(CASE WHEN EXTRACT(MONTH FROM cd.DATAE) ") + QString::fromLatin1(comparacao)
               + QStringLiteral(" :MES THEN COALESCE(cd.CREDI, 0) - COALESCE(cd.DEBIT, 0) ELSE 0 END), 0)");
    };
    TClientDataSet& cds = dm.CdsAux;
    // The entity's row of the run's base only: another base's entity of the
    // same code would count each journal line once more.
    TModuloGerador::TValores valores = TModuloGerador::Valores_Da_Base();
    valores.emplace_back(QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade)));
    valores.emplace_back(QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt())));
    valores.emplace_back(QStringLiteral("ANO"), Variant(dm.AnoAtu));
    // The accounts come through IN, not a join, so that an account listed twice for the item does
    // not double its journal lines. The sums have no GROUP BY, so one row comes back even when
    // nothing matches, with both amounts 0.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + soma("<=") + QStringLiteral(" AS ATUAL, ") + soma("<")
                          + QStringLiteral(" AS ANTERIOR FROM CONDIA_TCE cd JOIN CONPLA_TCE cp ON cp.BALCO = cd.BALCO "
                                           "JOIN TABEMPRESA te ON te.EMPRESA = cd.UG WHERE te.TIPO = 8 AND cd.UG = :EMPRESA "
                                           "AND cd.BALCO IN (SELECT s.BALCO FROM STN_SQL s WHERE s.ANEXO = 'RGF02_PR' "
                                           "AND s.EXERCICIO = :ANO AND s.ITEM = 2 AND s.TIPO IN ('U', 'S'))")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("te")),
                      cds, valores);
    // A balance of exactly zero counts as not positive. ANTERIOR is written as it is in both
    // cases.
    const bool positivo = cds.FieldByName(QStringLiteral("ATUAL")).AsFloat() > 0;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("30"))
                        + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("IN"), 1, positivo ? QStringLiteral("1") : QStringLiteral("2"))
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valorArredondado(cds, "ANTERIOR"))
                        + Formata_Campo(QStringLiteral("VL"), 14,
                                        positivo ? CamposCds::valorArredondado(cds, "ATUAL") : QStringLiteral("0,00")),
                    true);
}

void DividaConsolidada::Registro40(TModuloGerador& dm)
{
    using CamposCds::campo;
    TClientDataSet& cds = dm.CdsAux;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("40"))
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(cds, "FICHA"))
                        + Formata_Campo(QStringLiteral("TF"), 2, campo(cds, "CODAUDESP"))
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(cds, "NATUREZA"))
                        + Formata_Campo(QStringLiteral("ST"), 7, campo(cds, "FONTE"))
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valorArredondado(cds, "PREVISAO")),
                    true);
}

QString DividaConsolidada::Antes_Da_Barra(const QString& numero)
{
    const qsizetype barra = numero.indexOf(QLatin1Char('/'));
    // "12/2020" gives "12", while "/2020" and a number without a bar come back whole.
    return barra > 0 ? numero.left(barra) : numero;
}

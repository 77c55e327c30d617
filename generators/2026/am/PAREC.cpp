// 5.04 PAREC: the month's updates of the revenue estimate (record 10) and
// their funding sources (record 11).
// Records: registro10 (the update per nature), registro11 (its funding
// sources).
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace PAREC_ {

// The direction of an update travels in its type: the amount goes unsigned.
QString semSinal(double v)
{
    return Formata_Valor(v, 2).remove(QLatin1Char('-'));
}

using CamposCds::campo;

// The update per nature: the current row of CdsAux, numbered `seq`.
void registro10(TdmGERA2026& dm, const QString& seq)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString deducao = campo(cds, "DEDUCAORECEITA");
    const QString ident = campo(cds, "IDENTDEDUCAO");
    dm.Verificar_Codigo_Deducao(deducao, ident);
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, seq)
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("TF"), 1, deducao)
                        + Formata_Campo(QStringLiteral("ST"), 2, ident)
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(cds, "NATUREZARECEITA"))
                        + Formata_Campo(QStringLiteral("IN"), 1, campo(cds, "TIPOATUALIZACAO"))
                        + Formata_Campo(QStringLiteral("VL"), 14,
                                        semSinal(cds.FieldByName(QStringLiteral("VALOR")).AsFloat())),
                    true);
}

// A funding source of record `seq`: the current row of CdsAux1.
void registro11(TdmGERA2026& dm, const QString& seq)
{
    TClientDataSet& cds = dm.CdsAux1;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 15, seq)
                        + Formata_Campo(QStringLiteral("IN"), 7, campo(cds, "CODFONTRECURSOS"))
                        + Formata_Campo(QStringLiteral("VL"), 14,
                                        semSinal(cds.FieldByName(QStringLiteral("VALOR")).AsFloat())),
                    true);
}

} // namespace PAREC_

QString TdmGERA2026::SQL_PAREC(bool comFonte) const
{
    // Plain revenues, then deductions: the same month and entity, the
    // deduction's nature taken from the account it deducts from.
    const QString filtro = QStringLiteral(
        " WHERE rd.empresa = :EMPRESA AND EXTRACT(MONTH FROM rp.dtlan) = :MES "
        "AND EXTRACT(YEAR FROM rp.dtlan) = :ANO AND rp.valor <> 0 ");
    const QString origem = QStringLiteral(" JOIN rectab rto ON rto.codre = rt.codre_origem AND rto.db = rt.db ");
    const QString fonte = SQL_Fonte_Recurso(QStringLiteral("rd"), false);
    const QString grupo = QStringLiteral(" GROUP BY 1, 2, 3, 4 ");
    return QStringLiteral("SELECT '2' AS deducaoReceita, ")
           + (comFonte ? fonte + QStringLiteral(" AS codFontRecursos, ")
                       : QStringLiteral("CAST(NULL AS VARCHAR(2)) AS identDeducao, "))
           + QStringLiteral("SUBSTRING(rto.codrenumero FROM 1 FOR 8) AS naturezaReceita, "
                            "CASE WHEN rp.valor > 0 THEN '1' ELSE '2' END AS tipoAtualizacao, "
                            "SUM(rp.valor) AS valor "
                            "FROM recalp rp "
                            "JOIN recdis rd ON rd.ficha = rp.ficha "
                            "JOIN rectab rt ON rt.pk_rectab = rd.fk_rectab ")
           + origem + filtro
           + QStringLiteral("AND (rt.codrenumero NOT LIKE '9%' OR rt.codrenumero LIKE '999%') ") + grupo
           + QStringLiteral(" UNION SELECT '1' AS deducaoReceita, ")
           + (comFonte ? fonte + QStringLiteral(" AS codFontRecursos, ")
                       : QStringLiteral("SUBSTRING(rd.codre FROM 1 FOR 2) AS identDeducao, "))
           + QStringLiteral("SUBSTRING(rto.codrenumero FROM 1 FOR 8) AS naturezaReceita, "
                            "CASE WHEN rp.valor > 0 THEN '2' ELSE '1' END AS tipoAtualizacao, "
                            "SUM(rp.valor) AS valor "
                            "FROM recalp rp "
                            "JOIN recdis rd ON rd.ficha = rp.ficha "
                            "JOIN recdis ded ON ded.ficha = rp.ficha_deduz "
                            "JOIN rectab rt ON rt.pk_rectab = ded.fk_rectab ")
           + origem + filtro + grupo;
}

void TdmGERA2026::Verificar_Codigo_Deducao(const QString& deducao, const QString& ident)
{
    if (deducao == QLatin1String("1") && ident.trimmed().isEmpty())
        Gravar_Log({QStringLiteral("CÓDIGO DA DEDUÇÃO DA RECEITA DO SICOM-MG"), QStringLiteral("NÃO INFORMADO."),
                    QStringLiteral("INFORMAR EM MÓDULO GERADOR > CONTAS > DEDUÇÕES DA RECEITA."), false});
}

void TdmGERA2026::GeraAM_PAREC()
{
    using PAREC_::campo;
    if (!Abrir_Arquivo(QStringLiteral("5.04 PAREC - Previsão Atualizada da Receita")))
        return;
    Verificar_Codigo_Receita();
    Contador = 0;
    const TValores periodo{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                           {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))},
                           {QStringLiteral("ANO"), Variant(qint64(AnoAtu.toInt()))}};
    Abrir_Consulta(SQL_PAREC(false), CdsAux, periodo);
    Abrir_Consulta(SQL_PAREC(true), CdsAux1, periodo);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    int sequencia = 0;
    while (!CdsAux.Eof()) {
        ++sequencia;
        const QString seq = QString::number(sequencia);
        const QString deducao = campo(CdsAux, "DEDUCAORECEITA");
        const QString natureza = campo(CdsAux, "NATUREZARECEITA");
        const QString tipo = campo(CdsAux, "TIPOATUALIZACAO");
        PAREC_::registro10(*this, seq);
        ++Contador;
        for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
            if (campo(CdsAux1, "DEDUCAORECEITA") != deducao || campo(CdsAux1, "NATUREZARECEITA") != natureza
                || campo(CdsAux1, "TIPOATUALIZACAO") != tipo)
                continue;
            PAREC_::registro11(*this, seq);
            ++Contador;
        }
        Proximo_Registro();
    }
    CdsAux1.Close();
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}

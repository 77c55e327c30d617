// 5.29 RSP: the unpaid commitments of earlier exercises over the walk 2025
// takes. Unlike 2025: the year's own January reclassification of the sources
// of group 704 into 720 and 721 (a movement out and one in per source, after
// the commitment's records 11) once every such source has been carried, and
// the creditors of the movements kept for the persons file.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/RSP/RSP.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"

namespace RSP_2024_ {

using CamposCds::campo;

// The reclassifications of CdsAux's commitment: CdsAux3's rows of it, each
// numbered on from `movimento`.
void reclassificar(TdmGERA2024& dm, int& movimento)
{
    // CdsAux3 holds the reclassifications of all commitments, so it is walked from the start for
    // each one. The cursor of CdsAux stays where it is, since the caller is in the middle of its
    // own walk.
    TClientDataSet& cds = dm.CdsAux3;
    const QString numero = campo(dm.CdsAux, "NRO_EMP_KWIM");
    const QString exercicio = campo(dm.CdsAux, "EXERCICIO_EMP");
    for (cds.First(); !cds.Eof(); cds.Next()) {
        // Number and exercise are compared together, because the same commitment number can occur
        // in more than one exercise.
        if (campo(cds, "NROEMPENHO") != numero || campo(cds, "EXERCICIOEMPENHO") != exercicio)
            continue;
        dm.Adicionar_Fornecedor_Remessa(campo(cds, "CODIF"));
        const QString fonte = campo(cds, "CODFONTERECURSOS");
        const QString anterior = campo(cds, "FONTE_ANT");
        // Worked out from the new source and then used in the source lines of both movements, the
        // one out of the old source included.
        const QString co = dm.Validar_CO_Fonte(fonte, campo(cds, "FONRO"));
        const QString valor = CamposCds::valor(cds, "VLMOVIMENTACAO");
        // One movement serves both directions: only `tipo` is changed between the two passes of
        // the loop below, so date, value and text are equal on both sides and the pair balances.
        Escritores::TMovimentoRSP m{campo(cds, "EXERCICIOEMPENHO"),
                                    CamposCds::digitosData(cds, "DTEMPENHO"),
                                    campo(cds, "TIPORESTOSPAGAR"),
                                    QString(),
                                    QStringLiteral("02012024"),
                                    valor,
                                    QStringLiteral("Reclassificação para fonte padronizada"),
                                    QString(),
                                    QString()};
        // Out of the old source, into the new one.
        for (const auto& [tipo, fonte21] : {std::pair{QStringLiteral("6"), anterior}, std::pair{QStringLiteral("5"), fonte}}) {
            m.tipo = tipo;
            // `movimento` is the caller's counter, so numbering continues after the commitment's
            // earlier movements. Coming in at 12, a row writes 13 with type "6" and the old
            // source, then 14 with type "5" and the new one: four lines, and Contador grows by 4.
            const QString codigo = QString::number(++movimento);
            dm.Gravar_Linha(Escritores::Linha_Movimento_RSP(dm, codigo, m), true);
            dm.Gravar_Linha(Escritores::Linha_Fonte_RSP(codigo, fonte21, co, anterior, valor), true);
            dm.Contador += 2;
        }
    }
}

} // namespace RSP_2024_

// Prepares the 2024 rules as callbacks and hands them to the shared writer, which does the walk.
// The callbacks hold references to locals of this function, so they are valid only until it
// returns.
void TdmGERA2024::GeraAM_RSP()
{
    Escritores::TRegrasRSP regras;
    // Set by `abrir` and read by `movimentos`. It stays false outside January, and then CdsAux3 is
    // never opened by these rules nor walked.
    bool reclassifica = false;
    regras.abrir = [this, &reclassifica] {
        if (mesAtu != QLatin1String("01"))
            return;
        const TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
        // Every source 720 or 721 carried from its 704 of the previous exercise.
        Abrir_Consulta(QStringLiteral("SELECT FIRST 1 d.pkemp FROM despes d "
                                      "JOIN desdis dd ON dd.pk_desdis = d.fk_desdis ")
                           + SQL_Da_Base(QStringLiteral("dd"))
                           + QStringLiteral("WHERE dd.balco LIKE '3211%' AND dd.empresa = :EMPRESA "
                                            "AND d.frg IN ('720', '721') AND NOT EXISTS (SELECT 1 FROM frespa f "
                                            "WHERE f.pkemp = d.pkempr AND f.db = d.db AND f.frg = '704') ")
                           + SQL_Da_Base(QStringLiteral("d")),
                       CdsAux8, entidade);
        // The query looks for a counterexample, a 720 or 721 commitment with no 704 row in frespa.
        // A single one turns the reclassification off for the whole entity, not just for that
        // commitment. With no 720 or 721 at all the flag is true, but the next query then has
        // nothing to return.
        reclassifica = CdsAux8.IsEmpty();
        CdsAux8.Close();
        if (!reclassifica) {
            Gravar_Log({QStringLiteral("RSP - sem apuração dos restos a pagar!"),
                        QStringLiteral("Apurar os Restos a Pagar no Módulo Orçamento!"),
                        QStringLiteral("Ação necessária para transferência de fonte grupo 704 => 720 ou 704 => 721"),
                        false});
            return;
        }
        // A source is the three parts joined: fri 1, frg 720 and frc 000 give 1720000. GROUP BY
        // goes by position and lists the eight columns before the sum, so adding a column means
        // changing that list too.
        Abrir_Consulta(QStringLiteral("SELECT d.nempg AS nroempenho, d.datae AS dtempenho, "
                                      "CAST(d.ano_resto AS INTEGER) AS exercicioempenho, d.codif, "
                                      "CASE WHEN dd.rproc = 'S' THEN 1 ELSE 2 END AS tiporestospagar, "
                                      "d.fri || d.frg || d.frc AS codfonterecursos, d.fonro, "
                                      "f.fri || f.frg || f.frc AS fonte_ant, SUM(d.vadem) AS vlmovimentacao "
                                      "FROM despes d "
                                      "JOIN desdis dd ON dd.pk_desdis = d.fk_desdis ")
                           + SQL_Da_Base(QStringLiteral("dd"))
                           + QStringLiteral("JOIN tabempresa te ON te.empresa = dd.empresa AND te.db = dd.db "
                                            "JOIN desfor df ON df.codif = d.codif AND df.db = d.db "
                                            "JOIN frespa f ON f.pkemp = d.pkempr AND f.db = d.db AND f.frg = '704' "
                                            "WHERE dd.balco LIKE '3211%' AND dd.empresa = :EMPRESA AND d.vadem > 0 "
                                            "AND d.frg IN ('720', '721') AND d.pkempr > 0 ")
                           + SQL_Da_Base(QStringLiteral("d"))
                           + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 1, 2"),
                       CdsAux3, entidade);
    };
    // `movimento` is passed on by reference, so the numbers used by the reclassification are not
    // given out again.
    regras.movimentos = [this, &reclassifica](const QString&, int& movimento) {
        if (reclassifica)
            RSP_2024_::reclassificar(*this, movimento);
    };
    regras.credor = [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); };
    Escritores::GeraAM_RSP(*this, regras);
    // Closed only after the writer returns, because reclassificar goes through it again for each
    // commitment.
    CdsAux3.Close();
}

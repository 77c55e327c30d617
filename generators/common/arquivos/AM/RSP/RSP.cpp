// 5.17 RSP: the entity's unpaid commitments of earlier exercises. In January
// their opening balances (10), split by funding source (11), and the
// creditor of those before 2013 (12); every month the cancellations of the
// month (20) with their own split by funding source (21).
// Records: registro10 (a commitment's opening balance), registro11 (its
// funding sources), registro12 (its creditor), registro20 (a cancellation),
// registro21 (its funding sources).
#include "generators/common/arquivos/AM/RSP/RSP.h"

#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace RSP_ {

using CamposCds::campo;
using CamposCds::data;
using CamposCds::digitosData;

using CamposCds::valor;

// A cancellation is booked negative; the court wants the amount cancelled.
using CamposCds::positivo;

// The columns a cancellation of the month is grouped by: a per-source row
// belongs to the cancellation whose columns all match its own.
const char* const kColunasCancelamento[] = {
    "CODORGAO2", "CODLO_ANT", "CFPRO_ANT", "CATEC_ANT", "NROEMPENHO2", "DTEMPENHO2", "EXERCICIOEMPENHO2",
    "CODIF", "TIPODOCUMENTOCREDOR2", "NRODOCUMENTOCREDOR2", "NOMECREDOR2", "TIPORESTOSPAGAR", "DTMOVIMENTACAO",
    "CODUNIDADE", "TIPOPROC", "TIPOMOVIMENTO", "CODORGAOENCAMPATRIBUIC", "JUSTIFICATIVA", "ATO_CANCELAMENTO_RP",
    "DT_ATO_CANCELAMENTO_RP"};

// Compares the columns as text. Both queries take them from the same list of expressions, so equal
// values give equal text. The commitment and date alone would not do: two cancellations of one
// commitment on one day that differ only in their justification are two records 20, and each would
// also take the other's sources.
bool mesmoCancelamento(TClientDataSet& a, TClientDataSet& b)
{
    for (const char* c : kColunasCancelamento)
        if (campo(a, c) != campo(b, c))
            return false;
    return true;
}

// The number alone does not identify a commitment, as it can come back in another exercise. Both
// are compared as text, so a number padded with zeros on one side only would not match.
bool doEmpenho(TClientDataSet& cds, const QString& numero, const QString& exercicio)
{
    return campo(cds, "NROEMPENHO2") == numero && campo(cds, "EXERCICIOEMPENHO2") == exercicio;
}

// The commitment of key `chave`: the current row of CdsAux.
void registro10(TModuloGerador& dm, const QString& chave)
{
    // The balances are those stored in tce_restos, while records 11 are summed from despes; a
    // change in how one is reckoned does not reach the other. `chave` must be the same text given
    // to registro11 and registro12, for it ties the three together.
    TClientDataSet& cds = dm.CdsAux;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, chave)
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(cds, "UNIDADE_TCE"))
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(cds, "UNIDADE_ORIGEM_TCE"))
                        + Formata_Campo(QStringLiteral("ST"), 22, campo(cds, "NRO_EMP_TCE"))
                        + Formata_Campo(QStringLiteral("ST"), 4, campo(cds, "EXERCICIO_EMP"))
                        + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DATA_EMP"))
                        + Formata_Campo(QStringLiteral("ST"), 21, campo(cds, "DOTACAO_ORIGEM"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VALOR_ORIGEM_EMP"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "SALDO_ANT_PROC"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "SALDO_ANT_NPROC")),
                    true);
}

// A source of record `chave`: the current row of CdsAux1.
void registro11(TModuloGerador& dm, const QString& chave)
{
    // Each row is one source and code of a commitment, with the balance split by RPROC: entries of
    // 100 under 'S' and 40 under 'N' for one source give a single line with 100 processed and 40
    // unprocessed.
    TClientDataSet& cds = dm.CdsAux1;
    // The source comes from frespa only when all three of its parts are set, since joining text
    // with a NULL gives NULL; otherwise the parts of despes are used. It is read once because it
    // is both sent and passed to Validar_CO_Fonte, which settles the code that goes with it.
    const QString fonte = campo(cds, "CODFONTERECURSOS");
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 15, chave)
                        + Formata_Campo(QStringLiteral("TF"), 7, fonte)
                        + Formata_Campo(QStringLiteral("TF"), 4,
                                        dm.Validar_CO_Fonte(fonte, campo(cds, "CODCO")))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLORIGINAL"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLSALDOANTPROCE"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLSALDOANTNAOPROC")),
                    true);
}

// The creditor of record `chave`: the current row of CdsAux.
void registro12(TModuloGerador& dm, const QString& chave)
{
    // Reads the same row as registro10, so it has to run before the commitment loop moves on.
    TClientDataSet& cds = dm.CdsAux;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12"))
                        + Formata_Campo(QStringLiteral("ST"), 15, chave)
                        + Formata_Campo(QStringLiteral("TF"), 1, campo(cds, "TIPODOC_CREDOR"))
                        + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(cds, "NRODOC_CREDOR"))),
                    true);
}

// The cancellation `codigo` of the commitment of CdsAux: the current row
// of CdsAux2.
void registro20(TModuloGerador& dm, const QString& codigo)
{
    // Works on two cursors at once: the cancellation in CdsAux2 and its commitment in CdsAux. Both
    // must stand on matching rows when it is called, because the units and the commitment number
    // of the line are read from CdsAux.
    TClientDataSet& cds = dm.CdsAux2;
    // The messages name the commitment by NRO_EMP_KWIM, the number the rows are matched by, and
    // not by the NRO_EMP_TCE sent in the line.
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. Nro Empenho: ") + campo(dm.CdsAux, "NRO_EMP_KWIM");
    const QString abaGavro = QStringLiteral("INFORMAR EM: MÓDULO CONTAS > DESPESA > EMPENHO > ABA GAVRO");
    const QString justificativa = campo(cds, "JUSTIFICATIVA");
    const QString ato = campo(cds, "ATO_CANCELAMENTO_RP");
    const QString dataAto = digitosData(cds, "DT_ATO_CANCELAMENTO_RP");
    // The three checks are independent, so one cancellation can leave up to three messages. They
    // only report: the line is still written, with the missing field empty. A text made of blanks
    // counts as missing.
    if (justificativa.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) JUSTIFICATIVA"), naoInformado,
                       QStringLiteral("INFORMAR EM: MÓDULO CONTAS > DESPESA > EMPENHO > HISTÓRICO"), false});
    if (ato.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) ATO QUE AUTORIZOU O CANCELAMENTO"), naoInformado, abaGavro, false});
    if (dataAto.isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) DATA DO ATO QUE AUTORIZOU O CANCELAMENTO"), naoInformado, abaGavro, false});
    // The braces fill TMovimentoRSP by position with nine strings, so two swapped values would
    // still compile. The order is exercise, commitment date, kind of balance, kind of movement,
    // movement date, amount, justification, act and act date.
    dm.Gravar_Linha(Escritores::Linha_Movimento_RSP(
                        dm, codigo,
                        {campo(cds, "EXERCICIOEMPENHO2"), digitosData(cds, "DTEMPENHO2"), campo(cds, "TIPORESTOSPAGAR"),
                         campo(cds, "TIPOMOVIMENTO"), digitosData(cds, "DTMOVIMENTACAO"),
                         positivo(cds, "VLMOVIMENTACAO"), justificativa, ato, dataAto}),
                    true);
}

// A source of the cancellation `codigo`: the current row of CdsAux4.
void registro21(TModuloGerador& dm, const QString& codigo)
{
    // `codigo` is the number of the record 20 just written, which is how the court joins a source
    // to its cancellation. A cancellation reclassifies nothing, hence the empty earlier source.
    TClientDataSet& cds = dm.CdsAux4;
    const QString fonte = campo(cds, "CODFONTERECURSOS2");
    dm.Gravar_Linha(Escritores::Linha_Fonte_RSP(codigo, fonte, dm.Validar_CO_Fonte(fonte, campo(cds, "CODCO")),
                                                QString(), positivo(cds, "VLMOVIMENTACAO")),
                    true);
}

} // namespace RSP_

// Returns the line without writing or counting it, so a year's own movements can share the layout.
// Only the movement comes in `m`; the units and the commitment number are taken from the current
// row of CdsAux, which must be the movement's commitment.
QString Escritores::Linha_Movimento_RSP(TModuloGerador& dm, const QString& codigo, const TMovimentoRSP& m)
{
    using RSP_::campo;
    // The dates arrive as digits and are therefore laid as ST, not DS. The three empty fields, of
    // 21, 2 and 5, hold the place of columns these movements do not fill; dropping one would shift
    // those after it.
    return Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20")) + Formata_Campo(QStringLiteral("ST"), 15, codigo)
           + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
           + Formata_Campo(QStringLiteral("ST"), 8, campo(dm.CdsAux, "UNIDADE_TCE"))
           + Formata_Campo(QStringLiteral("ST"), 8, campo(dm.CdsAux, "UNIDADE_ORIGEM_TCE"))
           + Formata_Campo(QStringLiteral("ST"), 22, campo(dm.CdsAux, "NRO_EMP_TCE"))
           + Formata_Campo(QStringLiteral("ST"), 4, m.exercicio) + Formata_Campo(QStringLiteral("ST"), 8, m.dataEmpenho)
           + Formata_Campo(QStringLiteral("TF"), 1, m.tipoResto) + Formata_Campo(QStringLiteral("TF"), 1, m.tipo)
           + Formata_Campo(QStringLiteral("ST"), 8, m.data) + Formata_Campo(QStringLiteral("ST"), 21, QString())
           + Formata_Campo(QStringLiteral("VL"), 14, m.valor) + Formata_Campo(QStringLiteral("ST"), 2, QString())
           + Formata_Campo(QStringLiteral("ST"), 5, QString()) + Formata_Campo(QStringLiteral("ST"), 500, m.justificativa)
           + Formata_Campo(QStringLiteral("ST"), 20, m.ato) + Formata_Campo(QStringLiteral("ST"), 8, m.dataAto);
}

QString Escritores::Linha_Fonte_RSP(const QString& codigo, const QString& fonte, const QString& co,
                                    const QString& anterior, const QString& valor)
{
    // An earlier source changes both the type and the width of its field: ST of 3 when there is
    // none, TF of 7 when there is. The empty case must not go through the TF form.
    return Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("21")) + Formata_Campo(QStringLiteral("ST"), 15, codigo)
           + Formata_Campo(QStringLiteral("TF"), 7, fonte) + Formata_Campo(QStringLiteral("TF"), 4, co)
           + (anterior.isEmpty() ? Formata_Campo(QStringLiteral("ST"), 3, QString())
                                 : Formata_Campo(QStringLiteral("TF"), 7, anterior))
           + Formata_Campo(QStringLiteral("VL"), 14, valor);
}

// Loads the year-end balances and the month's cancellations first, then makes one pass over the
// commitments, finding each one's sources and cancellations by scanning the loaded sets. The
// commitments lead: a cancellation whose commitment is not in tce_restos is never reached and not
// written.
void Escritores::GeraAM_RSP(TModuloGerador& dm, const TRegrasRSP& regras)
{
    using RSP_::campo;
    if (!dm.Abrir_Arquivo())
        return;
    // Tells at the end whether the file got any line, so each line written in the pass below has
    // to raise it.
    dm.Contador = 0;
    // Runs ahead of the queries, so what it changes in the tables is already seen by them. An
    // empty std::function throws when called, hence the test here and at the other two hooks.
    if (regras.abrir)
        regras.abrir();
    // The month is compared as two-digit text; "1" would not count as January.
    const bool janeiro = dm.mesAtu == QLatin1String("01");
    const TModuloGerador::TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}};

    // The commitments of the entity and client base only, by exercise and
    // number: the table has no order of its own, and a run must number the
    // movements as the one before did.
    dm.Abrir_Consulta(QStringLiteral("SELECT t.* FROM tce_restos t WHERE t.entidade = :EMPRESA ")
                          + dm.SQL_Restos_Da_Base(QStringLiteral("t"))
                          + QStringLiteral("ORDER BY t.exercicio_emp, t.nro_emp_kwim, t.id"),
                      dm.CdsAux, entidade);
    // Only asks whether the entity has any such balance, so one row is enough. The piece from
    // SQL_Da_Base goes right after a condition and before the next keyword, so it extends the join
    // or the WHERE it follows.
    dm.Abrir_Consulta(QStringLiteral("SELECT FIRST 1 d.pkemp FROM despes d "
                                     "JOIN desdis dd ON dd.pk_desdis = d.fk_desdis ")
                          + dm.SQL_Da_Base(QStringLiteral("dd"))
                          + QStringLiteral("WHERE dd.balco LIKE '3211%' AND d.vadem <> 0 AND dd.empresa = :EMPRESA ")
                          + dm.SQL_Da_Base(QStringLiteral("d")),
                      dm.CdsAux8, entidade);
    // Balances in despes with an empty tce_restos mean the preview has not been generated. It is a
    // message, not a stop: the run goes on with no commitments to walk.
    if (!dm.CdsAux8.IsEmpty() && dm.CdsAux.IsEmpty())
        dm.Gravar_Log({QStringLiteral("RSP - sem dados, mas com restos a pagar!"),
                       QStringLiteral("Gerar a prévia dos Restos a Pagar no Módulo SICOM!"),
                       QStringLiteral("Módulo Gerador SICOM - CONTAS - RESTOS A PAGAR - Saldo de Restos a pagar (RSP) "
                                      "- Gerar Prévia"),
                       false});
    dm.CdsAux8.Close();

    // Balances per source.
    dm.Abrir_Consulta(QStringLiteral("SELECT CAST(d.ano_resto AS INTEGER) AS exercicioempenho, d.nempg AS nroempenho, "
                                     "CASE WHEN f.fri || f.frg || f.frc IS NOT NULL THEN f.fri || f.frg || f.frc "
                                     "ELSE d.fri || d.frg || d.frc END AS codfonterecursos, "
                                     "COALESCE(d.fonro, dd.fonro, 0) AS codco, "
                                     "SUM(d.vaoriginal) AS vloriginal, "
                                     "SUM(CASE WHEN dd.rproc = 'S' THEN d.vadem ELSE 0 END) AS vlsaldoantproce, "
                                     "SUM(CASE WHEN dd.rproc = 'N' THEN d.vadem ELSE 0 END) AS vlsaldoantnaoproc "
                                     "FROM despes d "
                                     "JOIN desdis dd ON dd.pk_desdis = d.fk_desdis ")
                          + dm.SQL_Da_Base(QStringLiteral("dd"))
                          + QStringLiteral("LEFT JOIN frespa f ON f.pkemp = d.pkempr AND f.db = d.db "
                                           "WHERE dd.balco LIKE '3211%' AND dd.empresa = :EMPRESA AND d.vadem > 0 ")
                          + dm.SQL_Da_Base(QStringLiteral("d"))
                          + QStringLiteral("GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3"),
                      dm.CdsAux1, entidade);

    // The month's cancellations, whole and per source.
    const QString colunas =
        QStringLiteral("te.codaudesp AS codorgao2, COALESCE(d.codlo_ant, da.codlo_ant) AS codlo_ant, "
                       "COALESCE(d.cfpro_ant, da.cfpro_ant) AS cfpro_ant, "
                       "COALESCE(d.catec_ant, da.catec_ant) AS catec_ant, "
                       "da.nempg AS nroempenho2, da.datae AS dtempenho2, "
                       "COALESCE(d.ano_resto, da.ano_resto) AS exercicioempenho2, df.codif, "
                       "CASE df.codtip WHEN '02' THEN 1 WHEN '01' THEN 2 ELSE 3 END AS tipodocumentocredor2, "
                       "CASE WHEN df.codtip IN ('02', '01') THEN df.insmf ELSE df.estrangeiro_doc END "
                       "AS nrodocumentocredor2, "
                       "df.nome AS nomecredor2, CASE WHEN dd.rproc = 'S' THEN 1 ELSE 2 END AS tiporestospagar, "
                       "d.datae AS dtmovimentacao, COALESCE(tu.codtce, tu.orgao || '0' || tu.unidade) AS codunidade, "
                       "dd.rproc AS tipoproc, '1' AS tipomovimento, "
                       "CAST(NULL AS VARCHAR(10)) AS codorgaoencampatribuic, "
                       "SUBSTRING(d.produ FROM 1 FOR 500) AS justificativa, d.ato_cancelamento_rp, "
                       "d.dt_ato_cancelamento_rp");
    // Shared by both queries, so that they see the same entries. `d` is the cancellation and `da`
    // the commitment it points to; most columns prefer the value of `d` and fall back on `da`. The
    // creditor, company and unit are left joins, so a missing one leaves its columns NULL without
    // losing the cancellation.
    const QString origem =
        QStringLiteral(" FROM despes d "
                       "LEFT JOIN despes da ON da.pkemp = d.pkempa AND da.db = d.db "
                       "LEFT JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db "
                       "LEFT JOIN tabempresa te ON te.empresa = dd.empresa AND te.db = d.db "
                       "LEFT JOIN desfor df ON df.codif = d.codif AND df.db = d.db "
                       "LEFT JOIN tabunidade tu ON tu.codlo = COALESCE(d.codlo_ant, da.codlo_ant) AND tu.db = d.db "
                       "WHERE d.vadem < 0 AND ")
        + dm.SQL_No_Mes_De_Todo_Ano(QStringLiteral("d.datae"))
        + QStringLiteral(" AND dd.balco LIKE '3211%' AND dd.empresa = :EMPRESA ") + dm.SQL_Da_Base(QStringLiteral("d"));
    // Carries the values for the parameters of the month condition in `origem` besides :EMPRESA,
    // so the two have to come from the same pair of calls.
    const TModuloGerador::TValores mes = dm.Valores_No_Mes_De_Todo_Ano(entidade);
    // These positions are the 20 columns of `colunas`. A column added there must also be added
    // here and to kColunasCancelamento, and it moves the 21 and 22 of the second query.
    const QString grupos = QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, "
                                          "19, 20");
    // One row per cancellation, by number, date and exercise, which is also the order the
    // movements of a commitment are numbered in.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + colunas + QStringLiteral(", SUM(d.vadem) AS vlmovimentacao") + origem
                          + grupos + QStringLiteral(" ORDER BY 5, 13, 7"),
                      dm.CdsAux2, mes);
    // The same groups broken down by source and code. Two entries of -60 and -40 that agree in the
    // 20 columns but not in the source give one row of -100 in CdsAux2 and two rows here, and so
    // one record 20 of 100 with records 21 of 60 and 40.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + colunas
                          + QStringLiteral(", COALESCE(d.fri, da.fri) || COALESCE(d.frg, da.frg) "
                                           "|| COALESCE(d.frc, da.frc) AS codfonterecursos2, "
                                           "COALESCE(d.fonro, dd.fonro, 0) AS codco, SUM(d.vadem) AS vlmovimentacao")
                          + origem + grupos + QStringLiteral(", 21, 22 ORDER BY 5, 13, 7, 21"),
                      dm.CdsAux4, mes);

    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    // Runs through the whole file and does not restart at each commitment, so a number names one
    // movement only. It goes by reference to the year's hook, and its movements and the
    // cancellations share the sequence.
    int movimento = 0;
    while (!dm.CdsAux.Eof()) {
        const QString numero = campo(dm.CdsAux, "NRO_EMP_KWIM");
        const QString exercicio = campo(dm.CdsAux, "EXERCICIO_EMP");
        // The key of records 10 to 12: exercise 2015 and number 123 give 2015000123. Without the
        // zeros, keys would vary in length with the number.
        const QString chave = exercicio + Completa_Zeros(numero, 6);
        if (janeiro) {
            RSP_::registro10(dm, chave);
            ++dm.Contador;
            // Rewound for each commitment, since the scan before it ended past the last row. A
            // commitment with no source in despes gets its record 10 and no record 11.
            for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
                // The query casts the exercise to an integer so that its text can equal
                // EXERCICIO_EMP; a decimal form would match nothing.
                if (campo(dm.CdsAux1, "NROEMPENHO") != numero || campo(dm.CdsAux1, "EXERCICIOEMPENHO") != exercicio)
                    continue;
                RSP_::registro11(dm, chave);
                ++dm.Contador;
            }
            // Called with CdsAux still on the commitment, as Linha_Movimento_RSP needs. Contador
            // is not raised here for the lines it writes.
            if (regras.movimentos)
                regras.movimentos(chave, movimento);
            // Text order equals year order for four-digit exercises: "2012" gets the creditor's
            // record, "2013" does not. An empty exercise sorts first and gets one too.
            if (exercicio < QLatin1String("2013")) {
                RSP_::registro12(dm, chave);
                ++dm.Contador;
            }
        }

        // Outside the January block, so the cancellations of January follow the opening records of
        // their own commitment, and in other months they are the only lines.
        for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
            if (!RSP_::doEmpenho(dm.CdsAux2, numero, exercicio))
                continue;
            // Called once per cancellation, so the same creditor can be passed many times and the
            // hook must bear repeats.
            if (regras.credor)
                regras.credor(campo(dm.CdsAux2, "CODIF"));
            // Raised before it is used, so the first movement is 1 and the hook's January numbers
            // are not repeated.
            ++movimento;
            const QString codigo = QString::number(movimento);
            RSP_::registro20(dm, codigo);
            ++dm.Contador;
            // Only this cancellation's own sources.
            for (dm.CdsAux4.First(); !dm.CdsAux4.Eof(); dm.CdsAux4.Next()) {
                // CdsAux2 has to stay on its row throughout this scan, for it is both the term of
                // comparison here and the cursor of the loop outside.
                if (!RSP_::mesmoCancelamento(dm.CdsAux4, dm.CdsAux2))
                    continue;
                RSP_::registro21(dm, codigo);
                ++dm.Contador;
            }
        }
        // Moves CdsAux on to the next commitment. Every path through the body must come to it, or
        // the loop would not end.
        dm.Proximo_Registro();
    }
    dm.CdsAux1.Close();
    dm.CdsAux2.Close();
    dm.CdsAux4.Close();
    // Nothing of the entity in the month: the court still wants the
    // empty-file record, also where the month's cancellations all belong to
    // commitments the table does not list. A file of no line is no answer:
    // the empty-file record is how every file of the package says "nothing".
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    // Reached with or without lines, after the empty-file record had its chance to be written.
    dm.Fechar_Arquivo();
}

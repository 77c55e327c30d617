// RSP from TCE_RESTOS as it stands. In January each payable's opening
// balances (10) per funding source (11) and the creditor of those before
// 2013 (12); every month the cancellations of the month (20) with their
// source (21).
#include "generators/common/arquivos/AM/RSP/RestosTabelaTCE.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"

namespace RestosTabelaTCE {

namespace RestosTabelaTCE_ {

using CamposCds::campo;
using CamposCds::data;
using CamposCds::digitosData;
using CamposCds::positivo;
using CamposCds::valor;

// The funding source of a row `d`, else of its commitment `da`: FRC's
// second digit and VINGRUPO's last two, each padded with zeros.
QString SQL_Fonte(const char* d, const char* da)
{
    // The row's own value wins and the commitment's fills in only where it is NULL. With `da` null
    // the text names one alias only, as the balances' query needs: it joins no `da`, and naming it
    // there would make the statement invalid.
    const QString frc = da ? QStringLiteral("COALESCE(%1.frc, %2.frc)").arg(QLatin1String(d), QLatin1String(da))
                           : QStringLiteral("%1.frc").arg(QLatin1String(d));
    const QString vingrupo = da ? QStringLiteral("COALESCE(%1.vingrupo, %2.vingrupo)").arg(QLatin1String(d), QLatin1String(da))
                                : QStringLiteral("%1.vingrupo").arg(QLatin1String(d));
    // Example: FRC '1' pads to '01' and gives '1', VINGRUPO '48' pads to '048' and gives '48', so
    // the source is '148'. A NULL in either part makes the whole source NULL. The two-argument arg
    // fills both places in one pass, so text put in for %1 is not searched for %2.
    return QStringLiteral("SUBSTRING(LPAD(TRIM(%1), 2, '0') FROM 2 FOR 1) || SUBSTRING(LPAD(TRIM(%2), 3, '0') FROM 2 FOR 2)")
        .arg(frc, vingrupo);
}

// The Fundeb sources, whose cancellations go without act.
bool fonteFundeb(const QString& fonte)
{
    // Built once, on the first call. The codes have the three-character form SQL_Fonte builds:
    // last two digits 48 to 52 under a first digit of 1 or 2. The match is exact, so the caller
    // passes the source already trimmed.
    static const QStringList fontes{QStringLiteral("148"), QStringLiteral("149"), QStringLiteral("150"),
                                    QStringLiteral("151"), QStringLiteral("152"), QStringLiteral("248"),
                                    QStringLiteral("249"), QStringLiteral("250"), QStringLiteral("251"),
                                    QStringLiteral("252")};
    return fontes.contains(fonte);
}

// A source of record `chave`: the current row of CdsAux1.
void registro11(TModuloGerador& dm, const QString& chave)
{
    // Reads the row where Gerar's scan stands and does not move it. `chave` is the key of the
    // record 10 written just before, which is what ties this source to its payable.
    TClientDataSet& cds = dm.CdsAux1;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 15, chave)
                        + Formata_Campo(QStringLiteral("TF"), 3, campo(cds, "CODFONTERECURSOS"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLORIGINAL"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLSALDOANTPROCE"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLSALDOANTNAOPROC")),
                    true);
}

// The creditor of record `chave`: the current row of CdsAux.
void registro12(TModuloGerador& dm, const QString& chave)
{
    // The same row that fed the payable's record 10, as Gerar moves on only after all the
    // payable's lines are written.
    TClientDataSet& cds = dm.CdsAux;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12"))
                        + Formata_Campo(QStringLiteral("ST"), 15, chave)
                        + Formata_Campo(QStringLiteral("TF"), 1, campo(cds, "TIPODOC_CREDOR"))
                        + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(cds, "NRODOC_CREDOR"))),
                    true);
}

// The cancellation `codigo` of CdsAux's payable, the current row of
// CdsAux2, checked, and its source.
void cancelamento(TModuloGerador& dm, const QString& codigo, const TTabelas& tabelas)
{
    // Two cursors are read together: CdsAux for the payable, CdsAux2 for the movement. Nothing
    // here checks that they belong together; Gerar calls this only after matching number and
    // exercise.
    TClientDataSet& cds = dm.CdsAux2;
    // This number serves the log messages only; record 20 sends NRO_EMP_TCE instead.
    const QString numero = campo(dm.CdsAux, "NRO_EMP_KWIM");
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. Nro Empenho: ") + numero;
    const QString abaGavro = QStringLiteral("INFORMAR EM: MÓDULO CONTAS > DESPESA > EMPENHO > ABA GAVRO");
    const QString justificativa = campo(cds, "JUSTIFICATIVA");
    // Copies, because a Fundeb source blanks them further down. Record 20 takes both from these
    // variables, not from the data set.
    QString ato = campo(cds, "ATO_CANCELAMENTO_RP");
    QString dataAto = digitosData(cds, "DT_ATO_CANCELAMENTO_RP");
    // A missing value is only logged: each gap gets its own entry, blanks count as missing, and
    // the cancellation's two lines are written all the same.
    if (justificativa.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) JUSTIFICATIVA"), naoInformado,
                       QStringLiteral("INFORMAR EM: MÓDULO CONTAS > DESPESA > EMPENHO > HISTÓRICO"), false});
    if (ato.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) ATO QUE AUTORIZOU O CANCELAMENTO"), naoInformado, abaGavro, false});
    if (dataAto.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) DATA DO ATO QUE AUTORIZOU O CANCELAMENTO"), naoInformado, abaGavro, false});
    // Trimmed for both uses below: the emptiness test, where blanks must count as no source, and
    // the exact comparison in fonteFundeb.
    const QString fonte = campo(cds, "CODFONTERECURSOS2").trimmed();
    if (fonte.isEmpty())
        dm.Gravar_Log({QStringLiteral("A FONTE DE RECURSO DO EMPENHO: ") + numero, QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM: MÓDULO CONTAS - DESPESA - EMPENHOS - LOCALIZE O EMPENHO E ALTERE "
                                      "INFORMANDO-O."),
                       false});
    else if (fonteFundeb(fonte)) {
        // With source 148, for example, record 20 goes out without act and date, while record 21
        // still carries 148 and the amount.
        ato.clear();
        dataAto.clear();
    }
    // The query sums only rows with `vadem` below zero, so the column is negative while the record
    // wants the amount without its sign. Records 20 and 21 share this one text and so cannot
    // differ. From here on the name hides the helper function `valor`.
    const QString valor = positivo(cds, "VLMOVIMENTACAO");
    // The layout comes from the caller's table, so fields are changed there and not here. The
    // values not read straight from the data sets travel in the struct.
    dm.Gravar_Linha(Formata_Registro(tabelas.registro20, TValoresCancelamento{dm, codigo, valor, ato, dataAto}), true);
    // Unlike record 20, this layout is fixed in code. The repeated `codigo` links the source to
    // its cancellation.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("21"))
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("TF"), 3, fonte)
                        + Formata_Campo(QStringLiteral("VL"), 14, valor),
                    true);
}

} // namespace RestosTabelaTCE_

using RestosTabelaTCE_::campo;

namespace Campos10 {
// The unused parameter keeps the signature common to the getters, so that a table entry can point
// to this one too.
QString tipo(const TValoresResto&) { return QStringLiteral("10"); }
QString chave(const TValoresResto& v) { return v.chave; }
QString orgao(const TValoresResto& v) { return v.dm.CodigoSicom; }
QString unidade(const TValoresResto& v) { return campo(v.dm.CdsAux, "UNIDADE_TCE"); }
QString unidadeOrigem(const TValoresResto& v) { return campo(v.dm.CdsAux, "UNIDADE_ORIGEM_TCE"); }
// The number as TCE_RESTOS stores it, without filling; Tabelas_Numero_Da_Tabela binds this getter
// to nroEmpenho.
QString numero(const TValoresResto& v) { return campo(v.dm.CdsAux, "NRO_EMP_TCE"); }
// Builds on `numero` and fills it to `dm.tamanhoEmp`, so the width follows the run and is not
// fixed here.
QString numeroPad(const TValoresResto& v) { return Completa_Zeros(numero(v), v.dm.tamanhoEmp); }
QString exercicio(const TValoresResto& v) { return campo(v.dm.CdsAux, "EXERCICIO_EMP"); }
// The qualification is needed: inside this namespace a plain `data` would find this getter itself
// and not the helper that reads a date column.
QString data(const TValoresResto& v) { return RestosTabelaTCE_::data(v.dm.CdsAux, "DATA_EMP"); }
QString dotacao(const TValoresResto& v) { return campo(v.dm.CdsAux, "DOTACAO_ORIGEM"); }
QString valorOrigem(const TValoresResto& v) { return RestosTabelaTCE_::valor(v.dm.CdsAux, "VALOR_ORIGEM_EMP"); }
QString saldoProcessado(const TValoresResto& v) { return RestosTabelaTCE_::valor(v.dm.CdsAux, "SALDO_ANT_PROC"); }
QString saldoNaoProcessado(const TValoresResto& v) { return RestosTabelaTCE_::valor(v.dm.CdsAux, "SALDO_ANT_NPROC"); }
} // namespace Campos10

namespace Campos20 {
QString tipo(const TValoresCancelamento&) { return QStringLiteral("20"); }
QString codigo(const TValoresCancelamento& v) { return v.codigo; }
QString orgao(const TValoresCancelamento& v) { return v.dm.CodigoSicom; }
QString unidade(const TValoresCancelamento& v) { return campo(v.dm.CdsAux, "UNIDADE_TCE"); }
QString unidadeOrigem(const TValoresCancelamento& v) { return campo(v.dm.CdsAux, "UNIDADE_ORIGEM_TCE"); }
QString numero(const TValoresCancelamento& v) { return campo(v.dm.CdsAux, "NRO_EMP_TCE"); }
QString numeroPad(const TValoresCancelamento& v) { return Completa_Zeros(numero(v), v.dm.tamanhoEmp); }
// Taken from the movement's row, where the query has already put the commitment's exercise in
// place of a NULL one. It equals the payable's EXERCICIO_EMP, since Gerar skips rows where the two
// differ.
QString exercicio(const TValoresCancelamento& v) { return campo(v.dm.CdsAux2, "EXERCICIOEMPENHO2"); }
QString dataEmpenho(const TValoresCancelamento& v) { return RestosTabelaTCE_::digitosData(v.dm.CdsAux2, "DTEMPENHO2"); }
QString tipoResto(const TValoresCancelamento& v) { return campo(v.dm.CdsAux2, "TIPORESTOSPAGAR"); }
// Constant because the query selects cancellations only and returns no movement type column.
QString tipoMovimento(const TValoresCancelamento&) { return QStringLiteral("1"); }
QString data(const TValoresCancelamento& v) { return RestosTabelaTCE_::digitosData(v.dm.CdsAux2, "DTMOVIMENTACAO"); }
// Amount, act and act date come from the struct, as cancelamento prepared them. Read from CdsAux2
// they would bring back the negative sum and the act that a Fundeb source must not send.
QString valor(const TValoresCancelamento& v) { return v.valor; }
// The query already cuts this text to 500 characters, the width of the field in record 20; change
// the two together.
QString justificativa(const TValoresCancelamento& v) { return campo(v.dm.CdsAux2, "JUSTIFICATIVA"); }
QString ato(const TValoresCancelamento& v) { return v.ato; }
QString dataAto(const TValoresCancelamento& v) { return v.dataAto; }
} // namespace Campos20

// One shared, constant set of tables, built on the first call and alive until the program ends, so
// the reference may be kept.
const TTabelas& Tabelas_Numero_Da_Tabela()
{
    // The type of a date field goes with its getter: record 10 pairs DS with `data`, record 20
    // pairs ST with `digitosData`, so change both or neither. Three fields of record 20, dotAtual
    // and the two Encamp ones, have no getter because a cancellation here supplies no value for
    // them.
    static const TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
                {.nome = "codReduzidoRSP", .tipo = u"ST", .tamanho = 15, .valor = Campos10::chave},
                {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Campos10::orgao},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidade},
                {.nome = "codUnidadeSubOrig", .tipo = u"ST", .tamanho = 8, .valor = Campos10::unidadeOrigem},
                {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = Campos10::numero},
                {.nome = "exercicioEmpenho", .tipo = u"ST", .tamanho = 4, .valor = Campos10::exercicio},
                {.nome = "dtEmpenho", .tipo = u"DS", .tamanho = 8, .valor = Campos10::data},
                {.nome = "dotOrig", .tipo = u"ST", .tamanho = 21, .valor = Campos10::dotacao},
                {.nome = "vlOriginal", .tipo = u"VL", .tamanho = 14, .valor = Campos10::valorOrigem},
                {.nome = "vlSaldoAntProce", .tipo = u"VL", .tamanho = 14, .valor = Campos10::saldoProcessado},
                {.nome = "vlSaldoAntNaoProc", .tipo = u"VL", .tamanho = 14, .valor = Campos10::saldoNaoProcessado},
            },
        .registro20 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos20::tipo},
                {.nome = "codReduzidoMov", .tipo = u"ST", .tamanho = 15, .valor = Campos20::codigo},
                {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Campos20::orgao},
                {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Campos20::unidade},
                {.nome = "codUnidadeSubOrig", .tipo = u"ST", .tamanho = 8, .valor = Campos20::unidadeOrigem},
                {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = Campos20::numero},
                {.nome = "exercicioEmpenho", .tipo = u"ST", .tamanho = 4, .valor = Campos20::exercicio},
                {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 8, .valor = Campos20::dataEmpenho},
                {.nome = "tipoRestosPagar", .tipo = u"TF", .tamanho = 1, .valor = Campos20::tipoResto},
                {.nome = "tipoMovimento", .tipo = u"TF", .tamanho = 1, .valor = Campos20::tipoMovimento},
                {.nome = "dtMovimentacao", .tipo = u"ST", .tamanho = 8, .valor = Campos20::data},
                {.nome = "dotAtual", .tipo = u"ST", .tamanho = 21},
                {.nome = "vlMovimentacao", .tipo = u"VL", .tamanho = 14, .valor = Campos20::valor},
                {.nome = "codOrgaoEncampMovim", .tipo = u"ST", .tamanho = 2},
                {.nome = "codUnidadeSubEncampMovim", .tipo = u"ST", .tamanho = 5},
                {.nome = "justificativa", .tipo = u"ST", .tamanho = 500, .valor = Campos20::justificativa},
                {.nome = "atoCancelamento", .tipo = u"ST", .tamanho = 20, .valor = Campos20::ato},
                {.nome = "dataAtoCancelamento", .tipo = u"ST", .tamanho = 8, .valor = Campos20::dataAto},
            },
    };
    return t;
}

// Covers records 10 and 20 only, the ones driven by tables; 11, 12 and 21 are laid out in code and
// do not appear in the result.
std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas)
{
    // The leading :: reaches the global function that describes one record; without it the name
    // would resolve to this function.
    return {::Descrever(QStringLiteral("RSP"), QStringLiteral("10"), tabelas.registro10),
            ::Descrever(QStringLiteral("RSP"), QStringLiteral("20"), tabelas.registro20)};
}

// `credor` must hold a callable: it is called without a test, and an empty std::function throws.
// It runs once for each cancellation written, so a supplier with two cancellations is passed
// twice.
void Gerar(TModuloGerador& dm, const TTabelas& tabelas, const std::function<void(const QString& codif)>& credor)
{
    // When the file does not open, the run ends here with no query made and nothing to close.
    if (!dm.Abrir_Arquivo())
        return;
    // Counts the lines written below; still zero at the end, it calls for the empty-file record.
    dm.Contador = 0;
    // The month is two-character text, so January is "01" and not "1".
    const bool janeiro = dm.mesAtu == QLatin1String("01");
    // Two sets of values, because only the cancellations' query has a :MES parameter.
    const TModuloGerador::TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}};
    // toInt turns "07" into 7, the kind of number EXTRACT(MONTH ...) is compared with.
    const TModuloGerador::TValores mes{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                                       {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))}};
    // The entity's payables the unpaid-commitments window listed: the table
    // keeps every entity's, and another's belong in that entity's file.
    dm.Abrir_Consulta(QStringLiteral("SELECT t.* FROM tce_restos t WHERE t.entidade = :EMPRESA ")
                          + TModuloGerador::SQL_Restos_Da_Base(QStringLiteral("t")) + QStringLiteral("ORDER BY t.id"),
                      dm.CdsAux, entidade);
    // Their balances per source, on the entity's allotments of payables.
    dm.Abrir_Consulta(QStringLiteral("SELECT CAST(d.ano_resto AS INTEGER) AS exercicioempenho, d.nempg AS nroempenho, ")
                          + RestosTabelaTCE_::SQL_Fonte("d", nullptr)
                          + QStringLiteral(" AS codfonterecursos, d.vaoriginal AS vloriginal, "
                                           "SUM(CASE WHEN dd.rproc = 'S' THEN d.vadem ELSE 0 END) AS vlsaldoantproce, "
                                           "SUM(CASE WHEN dd.rproc = 'N' THEN d.vadem ELSE 0 END) AS vlsaldoantnaoproc "
                                           "FROM despes d JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db "
                                           "WHERE d.vadem > 0 AND dd.balco LIKE '3211%' AND dd.empresa = :EMPRESA ")
                          + dm.SQL_Da_Base(QStringLiteral("dd")) + QStringLiteral("GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3"),
                      dm.CdsAux1, entidade);
    // The month's cancellations of the entity's payables, grouped by what
    // the lines send: rows of one cancellation that differ only in their
    // unit or classification of origin are one cancellation of their sum.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT da.nempg AS nroempenho2, COALESCE(d.ano_resto, da.ano_resto) AS exercicioempenho2, "
                       "da.datae AS dtempenho2, CASE WHEN dd.rproc = 'S' THEN 1 ELSE 2 END AS tiporestospagar, "
                       "d.datae AS dtmovimentacao, SUBSTRING(d.produ FROM 1 FOR 500) AS justificativa, "
                       "d.ato_cancelamento_rp, d.dt_ato_cancelamento_rp, d.codif, ")
            + RestosTabelaTCE_::SQL_Fonte("d", "da")
            + QStringLiteral(" AS codfonterecursos2, SUM(d.vadem) AS vlmovimentacao "
                             "FROM despes d "
                             "JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db "
                             "LEFT JOIN despes da ON da.pkemp = d.pkempa AND da.db = d.db "
                             "LEFT JOIN desfor df ON df.codif = d.codif AND df.db = d.db "
                             "WHERE d.vadem < 0 AND dd.balco LIKE '3211%' AND EXTRACT(MONTH FROM d.datae) = :MES "
                             "AND dd.empresa = :EMPRESA ")
            + dm.SQL_Da_Base(QStringLiteral("dd"))
            + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ORDER BY 1, 5, 10"),
        dm.CdsAux2, mes);

    // January goes on with payables listed, another month with movements.
    const bool segue = janeiro ? !dm.CdsAux.IsEmpty() : !dm.CdsAux2.IsEmpty();
    // Numbers the cancellations through the whole file and does not restart per payable: if the
    // first payable has two, they are 1 and 2, and the next payable's first is 3.
    int movimento = 0;
    // Passing this test does not promise a line: outside January there may be movements while no
    // payable is listed, or none that matches, and `Contador` then stays at zero.
    if (segue) {
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
        // There is no First here: the walk relies on CdsAux still standing on the first row since
        // it was opened. Code added above must not move it.
        while (!dm.CdsAux.Eof()) {
            const QString numero = campo(dm.CdsAux, "NRO_EMP_KWIM");
            const QString exercicio = campo(dm.CdsAux, "EXERCICIO_EMP");
            // Exercise 2012 and number 345 give 2012000345. Six is a minimum width, so 1234567 is
            // kept whole and gives 20121234567. The number must be plain digits: toLongLong
            // returns 0 for other text, and such payables of one exercise would share a key.
            const QString chave = exercicio + QStringLiteral("%1").arg(numero.toLongLong(), 6, 10, QLatin1Char('0'));
            if (janeiro) {
                // Record 10 goes first, since the 11 and 12 that follow refer to its key.
                dm.Gravar_Linha(Formata_Registro(tabelas.registro10, TValoresResto{dm, chave}), true);
                ++dm.Contador;
                // Rewound for each payable, as the previous scan ended at Eof. A payable gets one
                // record 11 per matching balance row, and none when no row matches.
                for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next())
                    if (campo(dm.CdsAux1, "NROEMPENHO") == numero && campo(dm.CdsAux1, "EXERCICIOEMPENHO") == exercicio) {
                        RestosTabelaTCE_::registro11(dm, chave);
                        ++dm.Contador;
                    }
                // A text comparison, which agrees with the order of the years only while exercises
                // have four digits: "2012" gets a record 12, "2013" does not.
                if (exercicio < QLatin1String("2013")) {
                    RestosTabelaTCE_::registro12(dm, chave);
                    ++dm.Contador;
                }
            }
            // Runs in January as well, after the opening balances. It starts from the first row
            // again because each payable looks through all the month's cancellations.
            for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
                // Number and exercise must both match, since commitment numbers may repeat from
                // one exercise to another. Both are compared as text, exactly as read.
                if (campo(dm.CdsAux2, "NROEMPENHO2") != numero || campo(dm.CdsAux2, "EXERCICIOEMPENHO2") != exercicio)
                    continue;
                // Must leave CdsAux and CdsAux2 on their current rows, because the lines written
                // next are read from them.
                credor(campo(dm.CdsAux2, "CODIF"));
                RestosTabelaTCE_::cancelamento(dm, QString::number(++movimento), tabelas);
                // cancelamento writes exactly two lines, a 20 and a 21, whatever it logs.
                dm.Contador += 2;
            }
            // The loop's only step forward, so a `continue` added to the outer body would have to
            // call it first or the loop would stay on the same payable.
            dm.Proximo_Registro();
        }
    }
    dm.CdsAux1.Close();
    dm.CdsAux2.Close();
    // Nothing written (no payable in January, no movement of a listed
    // payable otherwise): the court still wants the empty-file record, also
    // where the month's cancellations all belong to payables the table does
    // not list. A file of no line is no answer: the empty-file record is how
    // every file of the package says "nothing".
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    // Comes last because the empty-file record, when needed, has to go into the file while it is
    // still open.
    dm.Fechar_Arquivo();
}

} // namespace RestosTabelaTCE

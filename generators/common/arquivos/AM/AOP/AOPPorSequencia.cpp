// AOP by the orders' sequence numbers; see AOPPorSequencia.h.
#include "generators/common/arquivos/AM/AOP/AOPPorSequencia.h"

#include "generators/common/arquivos/AM/PagamentosPorSequencia.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>

namespace AOPPorSequencia {

namespace AOPPorSequencia_ {

using CamposCds::campo;
using CamposCds::digitosData;
namespace P = PagamentosPorSequencia;

// Reads an amount from the current row. Amounts from the apportionments arrive positive, since
// their queries multiply the sums by -1, and a returned advance's amount comes as stored; no sign
// is changed here.
double valor(TClientDataSet& cds, const char* nome)
{
    return cds.FieldByName(QString::fromLatin1(nome)).AsFloat();
}

// Writes the annulment on the current row of CdsAux, without moving the dataset. `sequencia` is
// the key its records 11 repeat as their codReduzido, so Gravar must hand the same number to both.
void registro10(TModuloGerador& dm, const QString& sequencia)
{
    TClientDataSet& cds = dm.CdsAux;
    // The order of these pieces is the order of the fields in the line. The justification is cut
    // to 500 in the query already; left(500) holds the limit for whatever query filled the
    // dataset.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, sequencia)
                        + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(cds, "CODUNIDADE"))
                        + Formata_Campo(QStringLiteral("ST"), 22, campo(cds, "NROOP"))
                        + Formata_Campo(QStringLiteral("ST"), 8, digitosData(cds, "DTPAGAMENTO"))
                        + Formata_Campo(QStringLiteral("ST"), 22, campo(cds, "NROANULACAOOP"))
                        + Formata_Campo(QStringLiteral("ST"), 8, digitosData(cds, "DTANULACAOOP"))
                        + Formata_Campo(QStringLiteral("ST"), 500, campo(cds, "JUSTIFICATIVAANULACAO").left(500))
                        + Formata_Campo(QStringLiteral("VL"), 14, P::Montante(valor(cds, "VLANULACAOOP"))),
                    true);
}

// Writes one record 11 from the current row of CdsAux1, under the number of the record 10 it
// details. `ano.registro11` is dereferenced without a test, so it must point to a table of fields
// before any annulment is written.
void registro11(TModuloGerador& dm, const TAnulacoesAno& ano, const QString& sequencia)
{
    TClientDataSet& cds = dm.CdsAux1;
    const QString tipo = campo(cds, "TIPOPAGAMENTO");
    // Carries both forms of some values, so that a year's table picks one without another query:
    // the commitment's number as the payment type shapes it or the suite's own, and the
    // liquidation's number and date by type or as read. With type "3", dtLiquidacao is empty while
    // dtLiquidacaoLida still holds the row's date.
    const TItemAnulacao item{
        .sequencia = sequencia,
        .tipo = tipo,
        .empenho = P::Numero_Empenho(campo(cds, "NROEMPENHO"), tipo, dm.tamanhoEmp),
        .empenhoSuite = Completa_Zeros(campo(cds, "NRO_EMP_KWIM"), dm.tamanhoEmp),
        .dtEmpenho = digitosData(cds, "DTEMPENHO"),
        .liquidacao = P::Numero_Liquidacao(campo(cds, "NROLIQUIDACAO"), tipo, dm.tamanhoLiq),
        .dtLiquidacao = tipo == QLatin1String("3") ? QString() : digitosData(cds, "DTLIQUIDACAO"),
        .fonte = Somente_Numeros(campo(cds, "CODFONTERECURSOS")),
        .valor = P::Montante(valor(cds, "VLANULACAOOP")),
        .liquidacaoLida = Completa_Zeros(campo(cds, "NROLIQUIDACAO"), dm.tamanhoLiq),
        .dtLiquidacaoLida = digitosData(cds, "DTLIQUIDACAO"),
    };
    // The table decides which members of the item reach the line, and in what order; a member that
    // no field of it reads is simply not written.
    dm.Gravar_Linha(Formata_Registro(*ano.registro11, item), true);
}

} // namespace AOPPorSequencia_

// The base layout of record 11, in the order the fields are written. The table is a function
// static, built on the first call and alive until the program ends, so callers may keep its
// address.
const TTabelaCampos<TItemAnulacao>& Campos11()
{
    static const TTabelaCampos<TItemAnulacao> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
        {.nome = "codReduzido", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TItemAnulacao::sequencia>},
        {.nome = "tipoPagamento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TItemAnulacao::tipo>},
        {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = Membro<&TItemAnulacao::empenho>},
        {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TItemAnulacao::dtEmpenho>},
        {.nome = "nroLiquidacao", .tipo = u"ST", .tamanho = 22, .valor = Membro<&TItemAnulacao::liquidacao>},
        {.nome = "dtLiquidacao", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TItemAnulacao::dtLiquidacao>},
        {.nome = "codFontRecursos", .tipo = u"ST", .tamanho = 3, .valor = Membro<&TItemAnulacao::fonte>},
        {.nome = "valorAnulacaoFonte", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TItemAnulacao::valor>},
    };
    return t;
}

// Describes record 11 alone, from whichever table the layout uses; the caller must pass the one
// its generator writes with, or the comparison would describe another line.
std::vector<TTabelaRegistro> Tabelas(const TTabelaCampos<TItemAnulacao>& registro11)
{
    return {Descrever(QStringLiteral("AOP"), QStringLiteral("11"), registro11)};
}

// The base layout with one difference: nroEmpenho reads the suite's own commitment number instead
// of the one shaped by payment type. The base table is const and stays as it is for the layouts
// that use it.
const TTabelaCampos<TItemAnulacao>& Campos11_Empenho_Suite()
{
    static const TTabelaCampos<TItemAnulacao> t =
        Com_Campo(Campos11(), "nroEmpenho", Membro<&TItemAnulacao::empenhoSuite>);
    return t;
}

// Parts for a year that takes the apportionment rows below zero one by one. The condition acts
// before the sum: rows of -100 and +30 in one group give 100 annulled, where without it they would
// give 70. Rows of -100 and +100 give 100 too, where without it the sum of 0 would fail the HAVING
// and the group would vanish.
const TAnulacoesAno& Anulacoes_Sem_Restos()
{
    static const TAnulacoesAno a{
        .unidade = PagamentosPorSequencia::SQL_Unidade(true),
        .linha = QStringLiteral("rp.valor < 0"),
        .registro11 = &Campos11_Empenho_Suite(),
    };
    return a;
}

void Gerar(TModuloGerador& dm)
{
    Gerar_Do_Ano(dm, {});
}

// Values for the :EMPRESA, :INICIO and :FIM of the queries, which must keep these names. The
// module's dates must be text such as "01.03.2024"; another shape gives an invalid QDate. Both
// days count, as the queries compare with BETWEEN.
std::vector<std::pair<QString, Variant>> Periodo(const TModuloGerador& dm)
{
    const auto dia = [](const QString& texto) { return Variant(QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"))); };
    return {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
            {QStringLiteral("INICIO"), dia(dm.DataINI)},
            {QStringLiteral("FIM"), dia(dm.DataFIM)}};
}

// The eleven columns that identify a record 11, used both as select list and as GROUP BY around
// the united parts. A union takes its names from its first part and matches the others by
// position, so a column added here must enter every part at the same place, and the GROUP BY
// numbers inside those parts must grow with it.
QString Colunas11()
{
    return QStringLiteral("tipopagamento, codunidade, nroop, dtpagamento, nroempenho, nro_emp_kwim, dtempenho, "
                          "nroliquidacao, dtliquidacao, nroanulacaoop, codfonterecursos");
}

// Only builds the two query texts and runs nothing. Both share one FROM and WHERE, so records 10
// and 11 start from the same apportionments. Neither text ends in an ORDER BY, which lets the
// caller append a UNION ALL and order the whole.
TAnulacoes Anulacoes_Do_Mes(TModuloGerador& dm, const TAnulacoesAno& ano)
{
    namespace P = PagamentosPorSequencia;
    using PagamentosPorSequencia::SQL_Fonte;
    // The annulled payments: the apportionment of the annulling parcel, the
    // order of the parcel it annuls (op) and the annulling order (opa). The
    // month's apportionments are read first ('+ 0': no commitment reaches
    // them by its key), where the engine read the entity's allocations and
    // every apportionment of their commitments in the year. A commitment of
    // no kind (TPEM null) is no annulling one ("DA"): its annulment is
    // reported, where a plain "<> 'DA'" would lose it. A parcel that names
    // no annulled parcel (NUMSUBA) annuls no order: a record 10 of it
    // would carry no order to annul.
    const QString anulacoes =
        QStringLiteral(" FROM rateio_pagamento rp "
                       "JOIN despes dp ON dp.pkemp = rp.pkemp + 0 AND dp.db = rp.db "
                       "JOIN desdis dd ON dd.ficha = dp.ficha AND dd.db = dp.db "
                       "JOIN dessub ds ON ds.pkemp = rp.pkemp + 0 AND ds.numsub = rp.numsub AND ds.db = rp.db "
                       "LEFT JOIN viewliq v ON v.pkemp = ds.pkemp AND v.numsub = ds.numliq AND v.db = ds.db "
                       "LEFT JOIN subord so ON so.pkemp = ds.pkemp AND so.numsub = ds.numsuba AND so.db = ds.db "
                       "LEFT JOIN ordpag op ON op.ordpg = so.ordpg AND op.db = so.db "
                       "JOIN subord soa ON soa.pkemp = ds.pkemp AND soa.numsub = ds.numsub AND soa.db = ds.db "
                       "JOIN ordpag opa ON opa.ordpg = soa.ordpg AND opa.db = soa.db "
                       "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db "
                       "LEFT JOIN tabunidade ta ON ta.codlo = dp.codlo_ant AND ta.db = dp.db "
                       "LEFT JOIN tce_restos r ON r.nro_emp_kwim = dp.nempg AND r.data_emp = dp.datae")
        + dm.SQL_Restos_Da_Base(QStringLiteral("r"), QStringLiteral("dp.db"))
        + QStringLiteral(" WHERE ds.numsuba IS NOT NULL AND opa.comp = 'S' AND dd.empresa = :EMPRESA "
                         "AND rp.dtlan BETWEEN :INICIO AND :FIM AND COALESCE(dp.tpem, '') <> 'DA' AND")
        + P::SQL_Dotacao_Tomada() + (ano.linha.isEmpty() ? QString() : QStringLiteral("AND ") + ano.linha)
        + dm.SQL_Da_Base(QStringLiteral("rp"));
    // The source as the commitment holds it and, below, as the allocation holds it; record 11
    // takes the first when the allocation is marked extra ('S') and the second otherwise.
    const QString fonteEmpenho = SQL_Fonte("dp", "frc");
    const QString fonteDotacao = SQL_Fonte("dd", "foncodigo");
    // The GROUP BY goes by position: six columns before the sum in record 10, eleven in record 11,
    // so inserting a column means renumbering. Annulling rows are negative: -60 and -40 in a group
    // sum to -100, pass the HAVING and are reported as 100. A group that sums to zero or more is
    // left out.
    return {
        .registro10 =
            QStringLiteral("SELECT ") + ano.unidade
            + QStringLiteral(" AS codunidade, op.ordpgseq AS nroop, CAST(op.dtpag AS DATE) AS dtpagamento, "
                             "opa.ordpgseq AS nroanulacaoop, CAST(opa.dtpag AS DATE) AS dtanulacaoop, "
                             "CAST(SUBSTRING(op.produ FROM 1 FOR 500) AS VARCHAR(500)) AS justificativaanulacao, "
                             "SUM(rp.valor) * -1 AS vlanulacaoop")
            + anulacoes + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6 HAVING SUM(rp.valor) < 0"),
        .registro11 =
            QStringLiteral("SELECT ") + P::SQL_Tipo_Pagamento() + QStringLiteral(" AS tipopagamento, ") + ano.unidade
            + QStringLiteral(" AS codunidade, op.ordpgseq AS nroop, CAST(op.dtpag AS DATE) AS dtpagamento, ")
            + P::SQL_Nro_Empenho()
            + QStringLiteral(" AS nroempenho, CAST(dp.nempg AS VARCHAR(22)) AS nro_emp_kwim, dp.datae AS dtempenho, ")
            + (ano.nroLiquidacao.isEmpty() ? P::SQL_Nro_Liquidacao() : ano.nroLiquidacao)
            + QStringLiteral(" AS nroliquidacao, ")
            + (ano.dtLiquidacao.isEmpty() ? P::SQL_Dt_Liquidacao() : ano.dtLiquidacao)
            + QStringLiteral(" AS dtliquidacao, opa.ordpgseq AS nroanulacaoop, CASE WHEN dd.extra = 'S' THEN ")
            + fonteEmpenho + QStringLiteral(" ELSE ") + fonteDotacao
            + QStringLiteral(" END AS codfonterecursos, SUM(rp.valor) * -1 AS vlanulacaoop") + anulacoes
            + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 HAVING SUM(rp.valor) < 0"),
    };
}

// Writes the file from two open datasets, CdsAux with the records 10 and CdsAux1 with the records
// 11, under the column names of Anulacoes_Do_Mes. The caller must have opened the file; both
// datasets and the file are closed here.
void Gravar(TModuloGerador& dm, const TAnulacoesAno& ano)
{
    using CamposCds::campo;
    using CamposCds::digitosData;
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    // Without annulments the empty file's content is written, the loop below does not run, and the
    // closing steps still do.
    if (dm.CdsAux.Eof())
        dm.Gravar_Arquivo_Vazio();
    // Numbers the records 10 from 1 within the file; the records 11 take the number of theirs and
    // have no count of their own.
    int sequencia = 0;
    while (!dm.CdsAux.Eof()) {
        const QString numero = QString::number(++sequencia);
        AOPPorSequencia_::registro10(dm, numero);
        const QString ordem = campo(dm.CdsAux, "NROOP");
        const QString pagamento = digitosData(dm.CdsAux, "DTPAGAMENTO");
        const QString anulacao = campo(dm.CdsAux, "NROANULACAOOP");
        const QString unidade = campo(dm.CdsAux, "CODUNIDADE");
        // Goes through CdsAux1 from the start for each annulment, so its rows need not follow the
        // order of CdsAux. Order, payment date, annulment and unit must all agree: if order 15 is
        // annulled by 40 and by 41, the annulment's number sends each detail to its own record 10.
        // Within one annulment, the records 11 keep the query's order.
        for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next())
            if (campo(dm.CdsAux1, "NROOP") == ordem && digitosData(dm.CdsAux1, "DTPAGAMENTO") == pagamento
                && campo(dm.CdsAux1, "NROANULACAOOP") == anulacao && campo(dm.CdsAux1, "CODUNIDADE") == unidade)
                AOPPorSequencia_::registro11(dm, ano, numero);
        // The loop's one step forward in CdsAux. It comes after the inner loop, which compares
        // with the keys read from the current row.
        dm.Proximo_Registro();
    }
    dm.CdsAux.Close();
    dm.CdsAux1.Close();
    dm.Fechar_Arquivo();
}

// Joins the annulled payments with the returned advances, opens both queries and leaves the
// writing to Gravar. If the file does not open, it returns before any query is built.
void Gerar_Do_Ano(TModuloGerador& dm, const TAnulacoesAno& ano)
{
    namespace P = PagamentosPorSequencia;
    using PagamentosPorSequencia::SQL_Fonte;
    if (!dm.Abrir_Arquivo())
        return;
    const TModuloGerador::TValores periodo = Periodo(dm);
    const TAnulacoes anulacoes = Anulacoes_Do_Mes(dm, ano);
    // The returned advances: the advance's commitment (dp), its parcel, the
    // liquidation it paid (v), the commitment that took the money back (ae)
    // with its liquidation (al), and the apportionment of the advance's
    // payment (g).
    const QString devolucoes =
        QStringLiteral(" FROM adiant_devolucao a "
                       "JOIN adiantamento b ON b.idadiant = a.idadiant AND b.db = a.db "
                       "JOIN despes dp ON dp.pkemp = b.pkemp AND dp.db = b.db "
                       "JOIN dessub d ON d.pkemp = b.pkemp AND d.numsub = b.numsub AND d.db = b.db "
                       "JOIN viewliq v ON v.pkemp = d.pkemp AND v.numsub = d.numliq AND v.db = d.db "
                       "JOIN desdis dd ON dd.ficha = dp.ficha AND dd.db = dp.db AND dd.empresa = :EMPRESA "
                       "JOIN ordcre oc ON oc.iddev = a.iddev AND oc.db = a.db "
                       "JOIN despes ae ON ae.pkempa = dp.pkemp AND ae.ordcre = oc.ordcre AND ae.db = dp.db "
                       "JOIN viewliq al ON al.pkemp = ae.pkemp AND al.db = ae.db "
                       "LEFT JOIN rateio_pagamento g ON g.pkemp = d.pkemp AND g.numsub = d.numsub AND g.db = d.db "
                       "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db "
                       "LEFT JOIN tabunidade ta ON ta.codlo = dp.codlo_ant AND ta.db = dp.db "
                       "WHERE a.data_devol BETWEEN :INICIO AND :FIM ")
        + dm.SQL_Da_Base(QStringLiteral("a"));

    // The annulments, both parts kept whole.
    dm.Abrir_Consulta(anulacoes.registro10 + QStringLiteral(" UNION ALL SELECT ") + P::SQL_Unidade(true)
                          + QStringLiteral(", g.ordpgseq, CAST(g.dtlan AS DATE), ae.pkemp, a.data_devol, "
                                           "CAST(SUBSTRING(al.produ FROM 1 FOR 500) AS VARCHAR(500)), a.valor_devol")
                          + devolucoes + QStringLiteral(" ORDER BY 2, 3"),
                      dm.CdsAux, periodo);

    // What each annulled per commitment and liquidation.
    const QString colunas11 = Colunas11();
    // The same two expressions as in Anulacoes_Do_Mes, but the choice between them is narrower
    // here: besides being extra, the allocation must have a balco starting with 3211 for the
    // commitment's source to be taken.
    const QString fonteEmpenho = SQL_Fonte("dp", "frc");
    const QString fonteDotacao = SQL_Fonte("dd", "foncodigo");
    // An advance on an unpaid commitment of an earlier exercise comes back
    // to its commitment's source, as its payment's annulment does.
    const QString fonteDevolucao = QStringLiteral("CASE WHEN dd.extra = 'S' AND dd.balco LIKE '3211%' THEN ")
                                   + fonteEmpenho + QStringLiteral(" ELSE ") + fonteDotacao + QStringLiteral(" END");
    // The advances' part supplies its columns by position and gives ae.pkemp as the annulment's
    // number, as in the query of records 10; Gravar pairs the two by it. UNION ALL matters for the
    // sum: two equal rows of 50 add up to 100, where a plain UNION would keep one of them.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT ") + colunas11 + QStringLiteral(", SUM(vlanulacaoop) AS vlanulacaoop FROM (")
            + anulacoes.registro11 + QStringLiteral(" UNION ALL SELECT '1', ") + P::SQL_Unidade(true)
            + QStringLiteral(", g.ordpgseq, CAST(g.dtlan AS DATE), CAST(dp.nempg AS VARCHAR(22)), "
                             "CAST(dp.nempg AS VARCHAR(22)), dp.datae, "
                             "COALESCE(v.liqseq_ordcronol, v.numsub), v.datae, ae.pkemp, ")
            + fonteDevolucao + QStringLiteral(", a.valor_devol") + devolucoes + QStringLiteral(") GROUP BY ")
            + colunas11 + QStringLiteral(" ORDER BY nroop, dtpagamento, nroempenho, nroliquidacao"),
        dm.CdsAux1, periodo);
    // Both datasets must be open by now, as Gravar reads them side by side.
    Gravar(dm, ano);
}

} // namespace AOPPorSequencia

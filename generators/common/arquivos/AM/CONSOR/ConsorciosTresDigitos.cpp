/*
 * Writes the consortia's records 10 to 50 into a file the caller has already opened, one selection
 * after another in record order. One shared loop takes each open dataset, turns its current row
 * into a TRegistroConsor through a reader function and formats that through the record's field
 * table. The struct serves all five records, and a reader fills just the members its own table
 * reads. The loop adds to dm.Contador across all the records and the last step tests that total to
 * choose the empty-file line, so the caller must zero the counter first. The caller also closes
 * the file.
 */
#include "generators/common/arquivos/AM/CONSOR/ConsorciosTresDigitos.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace ConsorciosTresDigitos_ {

using CamposCds::campo;
using CamposCds::valor;

// The values of a record, each as the court file takes it.
struct TRegistroConsor {
    QString orgao{};
    // Digits only in records 10 to 40. It stays empty when the consortium has no supplier to take
    // it from, and record 50 never reads it.
    QString cnpj{};
    QString atuacao{};
    // Filled for activity 99 alone; any other activity leaves it empty.
    QString descAtuacao{};
    QString mesRef{};
    QString funcao{};
    QString subfuncao{};
    QString natureza{};
    QString subelemento{};
    QString fonte{};
    // The amounts, from here to the balance, are kept as already formatted texts, so no arithmetic
    // can be done on them after the reader has run.
    QString repasse{};
    QString prestacao{};
    QString empenhado{};
    QString empenhadoA{};
    QString liquidado{};
    QString liquidadoA{};
    QString pago{};
    QString pagoA{};
    QString saldo{};
};

using TCampos = TTabelaCampos<TRegistroConsor>;

// Built on the first call and kept for the rest of the run, so the reference handed to the loop
// and the pointer handed to the record descriptions both stay valid. The same holds for the other
// four tables.
const TCampos& Registro10()
{
    static const TCampos t = {
        {"tipoRegistro", u"TF", 2, Fixo<u'1', u'0'>},
        {"codOrgao", u"ST", 2, Membro<&TRegistroConsor::orgao>},
        {"cnpjConsorcio", u"ST", 14, Membro<&TRegistroConsor::cnpj>},
        {"areaAtuacao", u"ST", 2, Membro<&TRegistroConsor::atuacao>},
        {"descAreaAtuacao", u"ST", 150, Membro<&TRegistroConsor::descAtuacao>},
    };
    return t;
}

// The source has three digits here. prestConta takes the selection's text as it is: 1 when the
// consortium has an accountability for the month, 2 when it has none.
const TCampos& Registro20()
{
    static const TCampos t = {
        {"tipoRegistro", u"TF", 2, Fixo<u'2', u'0'>},
        {"codOrgao", u"ST", 2, Membro<&TRegistroConsor::orgao>},
        {"cnpjConsorcio", u"ST", 14, Membro<&TRegistroConsor::cnpj>},
        {"codFontRecursos", u"IN", 3, Membro<&TRegistroConsor::fonte>},
        {"vlTransfRateio", u"VL", 14, Membro<&TRegistroConsor::repasse>},
        {"prestConta", u"IN", 1, Membro<&TRegistroConsor::prestacao>},
    };
    return t;
}

const TCampos& Registro30()
{
    static const TCampos t = {
        {"tipoRegistro", u"TF", 2, Fixo<u'3', u'0'>},
        {"cnpjConsorcio", u"ST", 14, Membro<&TRegistroConsor::cnpj>},
        {"mesReferencia", u"ST", 2, Membro<&TRegistroConsor::mesRef>},
        {"codFuncao", u"ST", 2, Membro<&TRegistroConsor::funcao>},
        {"codSubFuncao", u"ST", 3, Membro<&TRegistroConsor::subfuncao>},
        {"naturezaDespesa", u"IN", 6, Membro<&TRegistroConsor::natureza>},
        {"subElemento", u"ST", 2, Membro<&TRegistroConsor::subelemento>},
        {"codFontRecursos", u"IN", 3, Membro<&TRegistroConsor::fonte>},
        {"vlEmpenhadoFonte", u"VL", 14, Membro<&TRegistroConsor::empenhado>},
        {"vlAnulacaoEmpenhoFonte", u"VL", 14, Membro<&TRegistroConsor::empenhadoA>},
        {"vlLiquidadoFonte", u"VL", 14, Membro<&TRegistroConsor::liquidado>},
        {"vlAnulacaoLiquidacaoFonte", u"VL", 14, Membro<&TRegistroConsor::liquidadoA>},
        {"vlPagoFonte", u"VL", 14, Membro<&TRegistroConsor::pago>},
        {"vlAnulacaoPagamentoFonte", u"VL", 14, Membro<&TRegistroConsor::pagoA>},
    };
    return t;
}

// The available cash is the text computed by Le40, the one amount of these records that is a
// difference made in code and not in the selection.
const TCampos& Registro40()
{
    static const TCampos t = {
        {"tipoRegistro", u"TF", 2, Fixo<u'4', u'0'>},
        {"cnpjConsorcio", u"ST", 14, Membro<&TRegistroConsor::cnpj>},
        {"codFontRecursos", u"IN", 3, Membro<&TRegistroConsor::fonte>},
        {"vlDispCaixa", u"VL", 14, Membro<&TRegistroConsor::saldo>},
    };
    return t;
}

// The consortium's closing: its fields are never filled.
const TCampos& Registro50()
{
    // An entry with nullptr reads no member, so setting cnpj in Le50 would change nothing in the
    // line; the entry itself must stay to hold the field's place.
    static const TCampos t = {
        {"tipoRegistro", u"TF", 2, Fixo<u'5', u'0'>},
        {"codOrgao", u"ST", 2, Membro<&TRegistroConsor::orgao>},
        {"cnpjConsorcio", u"ST", 14, nullptr},
        {"tipoEncerramento", u"IN", 1, nullptr},
        {"dtEncerramento", u"DS", 8, nullptr},
    };
    return t;
}

// Each row of `cds` one record of `campos`, its values read by `le`.
void Escrever(TModuloGerador& dm, TClientDataSet& cds, const TCampos& campos, TRegistroConsor (*le)(TModuloGerador&, TClientDataSet&))
{
    // The row count sizes the partial progress bar before the loop moves it one step per row.
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    // Reading starts at the dataset's current row, with no return to the first, so the dataset
    // must come freshly opened. An empty selection writes nothing.
    for (; !cds.Eof(); cds.Next()) {
        dm.Gravar_Linha(Formata_Registro(campos, le(dm, cds)), true);
        // Added to and never reset here, so it holds the sum of the lines of all records written
        // so far.
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
}

// The supplier's number loses its punctuation to fit the 14 positions of the field:
// 12.345.678/0001-90 becomes 12345678000190.
TRegistroConsor Le10(TModuloGerador& dm, TClientDataSet& cds)
{
    TRegistroConsor v;
    v.orgao = dm.CodigoSicom;
    v.cnpj = Somente_Numeros(campo(cds, "INSMF"));
    v.atuacao = campo(cds, "ATUACAO");
    // Only the other activity (99) is described.
    if (v.atuacao.trimmed() == QLatin1String("99"))
        v.descAtuacao = campo(cds, "DESC_ATUACAO");
    return v;
}

// The number comes from a column named CNPJ here, while records 10, 30 and 40 read INSMF. A year's
// own statement for record 20 must use this alias.
TRegistroConsor Le20(TModuloGerador& dm, TClientDataSet& cds)
{
    TRegistroConsor v;
    v.orgao = dm.CodigoSicom;
    v.cnpj = Somente_Numeros(campo(cds, "CNPJ"));
    v.fonte = campo(cds, "FONTE_RECURSO");
    v.repasse = valor(cds, "REPASSE");
    v.prestacao = campo(cds, "PRESTACAO");
    return v;
}

// The module goes unused, but the parameter stays because the loop takes one function type for all
// the readers.
TRegistroConsor Le30(TModuloGerador&, TClientDataSet& cds)
{
    TRegistroConsor v;
    v.cnpj = Somente_Numeros(campo(cds, "INSMF"));
    v.mesRef = campo(cds, "MESREF");
    v.funcao = campo(cds, "FUNCAO");
    v.subfuncao = campo(cds, "SUBFUNCAO");
    v.natureza = Somente_Numeros(campo(cds, "NATUREZA"));
    v.subelemento = campo(cds, "SUBELEMENTO");
    v.fonte = campo(cds, "FONTE_RECURSO");
    v.empenhado = valor(cds, "EMPENHADO");
    v.empenhadoA = valor(cds, "EMPENHADOA");
    v.liquidado = valor(cds, "LIQUIDADO");
    v.liquidadoA = valor(cds, "LIQUIDADOA");
    v.pago = valor(cds, "PAGO");
    v.pagoA = valor(cds, "PAGOA");
    return v;
}

TRegistroConsor Le40(TModuloGerador&, TClientDataSet& cds)
{
    TRegistroConsor v;
    v.cnpj = Somente_Numeros(campo(cds, "INSMF"));
    v.fonte = campo(cds, "FONTE_RECURSO");
    // Subtracted as numbers and formatted only afterwards: 1500.00 received and 1200.50 paid give
    // 299.50. When more was paid than received the result is negative and goes to the formatting
    // with its sign.
    v.saldo = Formata_Valor(cds.FieldByName(QStringLiteral("RECEBIDO")).AsFloat()
                                - cds.FieldByName(QStringLiteral("PAGO")).AsFloat(),
                            2);
    return v;
}

// Reads nothing of the row, whose mere existence makes the record; the body's code is that of the
// entity being generated, not the 0 that was selected.
TRegistroConsor Le50(TModuloGerador& dm, TClientDataSet&)
{
    TRegistroConsor v;
    v.orgao = dm.CodigoSicom;
    return v;
}

} // namespace ConsorciosTresDigitos_

// Describes the records without opening any selection. It points at the very tables the writer
// formats with, so a change in a field reaches both at once.
std::vector<TTabelaRegistro> Escritores::Tabelas_AM_CONSOR_Tres_Digitos()
{
    using namespace ConsorciosTresDigitos_;
    return Descrever<TRegistroConsor>(QStringLiteral("CONSOR"), {{"10", &Registro10()},
                                                          {"20", &Registro20()},
                                                          {"30", &Registro30()},
                                                          {"40", &Registro40()},
                                                          {"50", &Registro50()}});
}

// Runs the five selections in record order, which is also the order of the lines in the file.
// Records 20 to 40 fall back to the statements below when the year leaves its own empty; record 10
// has no fallback.
void Escritores::Gravar_Consorcios_Tres_Digitos(TModuloGerador& dm, const TConsultasConsor& consultas)
{
    using namespace ConsorciosTresDigitos_;
    using TValores = TModuloGerador::TValores;
    // The parameter sets grow by copying this one, so that each selection receives just the names
    // it uses: a statement for record 30 gets no :MES, and one for record 40 gets the year alone.
    const TValores empresa{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}};
    TValores periodo = empresa;
    // Bound as a number to compare with EXTRACT, which gives a number: a month held as 03 becomes
    // 3.
    periodo.emplace_back(QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt())));
    periodo.emplace_back(QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt())));
    // The accountability's month and year are texts.
    TValores prestacao = periodo;
    // Bound as the text itself, so 03 stays 03; a number would lose the leading zero the stored
    // month may have.
    prestacao.emplace_back(QStringLiteral("MESREF"), Variant(dm.mesAtu));
    prestacao.emplace_back(QStringLiteral("ANOREF"), Variant(dm.AnoAtu));

    TValores mesDaPrestacao = empresa;
    mesDaPrestacao.emplace_back(QStringLiteral("MESREF"), Variant(dm.mesAtu));
    mesDaPrestacao.emplace_back(QStringLiteral("ANOREF"), Variant(dm.AnoAtu));

    dm.Abrir_Consulta(consultas.registro10, dm.CdsAux, periodo);
    Escrever(dm, dm.CdsAux, Registro10(), Le10);

    // Record 20: the year's own, else the apportionment lines' commitments,
    // each with what was paid of it in the month, 0 when nothing.
    dm.Abrir_Consulta(
        !consultas.registro20.isEmpty()
            ? consultas.registro20
            : QStringLiteral("SELECT cnpj, fonte_recurso, prestacao, SUM(repasse) AS repasse FROM ("
                       "SELECT f.insmf AS cnpj, ")
            + dm.SQL_Fonte_Recurso(QStringLiteral("c"), false)
            + QStringLiteral(" AS fonte_recurso, "
                             "CASE WHEN EXISTS (SELECT 1 FROM consorcio_prest p WHERE p.fk_consorcio = e.pk_consorcio "
                             "AND p.mesref = :MESREF AND p.anoref = :ANOREF) THEN '1' ELSE '2' END AS prestacao, "
                             "e.pk_consorcio, COALESCE(v.vapag, 0) AS repasse "
                             "FROM consorcio e "
                             "JOIN contratos d ON d.pk_contratos = e.fk_contratos "
                             "JOIN despes b ON b.fk_contratos = d.pk_contratos "
                             "JOIN desdis c ON c.ficha = b.ficha AND c.db = b.db "
                             "JOIN desfor f ON f.codif = d.fk_codif AND f.db = d.db "
                             "LEFT JOIN viewvapag v ON v.empresa = e.empresa AND v.pkemp = b.pkemp "
                             "AND v.ficha = b.ficha "
                             "AND EXTRACT(MONTH FROM v.dtpag) = :MES AND EXTRACT(YEAR FROM v.dtpag) = :ANO "
                             "WHERE e.empresa = :EMPRESA AND SUBSTRING(c.catec FROM 8 FOR 2) = '70' "
                             "AND SUBSTRING(c.catec FROM 5 FOR 2) IN ('71', '73', '74')"
                             ") GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"),
        dm.CdsAux1, prestacao);
    // In the layouts' statement the month's dates stand in the LEFT JOIN and not in the WHERE,
    // which keeps a commitment with no payment in the month as 0. Commitments of the same CNPJ,
    // source and accountability mark come out as one row: 100.00 and 50.00 make one record of
    // 150.00.
    Escrever(dm, dm.CdsAux1, Registro20(), Le20);

    // Record 30: the month's accountability of the natures of modality 90,
    // 95 or 96.
    dm.Abrir_Consulta(
        !consultas.registro30.isEmpty()
            ? consultas.registro30
            : QStringLiteral("SELECT b.insmf, e.mesref, SUBSTRING(d.cfpro FROM 1 FOR 2) AS funcao, "
                       "SUBSTRING(d.cfpro FROM 4 FOR 3) AS subfuncao, "
                       "SUBSTRING(f.catec FROM 1 FOR 9) AS natureza, SUBSTRING(f.catec FROM 11 FOR 2) AS subelemento, ")
            + dm.SQL_Fonte_Recurso(QStringLiteral("d"), true)
            + QStringLiteral(" AS fonte_recurso, "
                             "SUM(f.vlr_empenhado) AS empenhado, SUM(f.vlr_empenhadoa) AS empenhadoa, "
                             "SUM(f.vlr_liquidado) AS liquidado, SUM(f.vlr_liquidadoa) AS liquidadoa, "
                             "SUM(f.vlr_pago) AS pago, SUM(f.vlr_pagoa) AS pagoa "
                             "FROM consorcio a "
                             "JOIN contratos c ON c.pk_contratos = a.fk_contratos "
                             "JOIN desfor b ON b.codif = c.fk_codif AND b.db = c.db "
                             "JOIN consorcio_prest e ON e.fk_consorcio = a.pk_consorcio "
                             "JOIN consorcio_pdetalhe f ON f.fk_consorcio_prest = e.pk_consorcio_prest "
                             "JOIN consorcio_ficha d ON d.pk_consorcio_ficha = f.fk_consorcio_ficha "
                             "JOIN tabcatec g ON g.catec = f.catec "
                             "WHERE a.empresa = :EMPRESA AND e.mesref = :MESREF AND e.anoref = :ANOREF "
                             "AND SUBSTRING(g.catec FROM 5 FOR 2) IN ('90', '95', '96') "
                             "GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, 3, 4, 5, 6, 7"),
        dm.CdsAux2, mesDaPrestacao);
    // The layouts' statement cuts the nature by position: in 3.3.90.39.05 the first nine
    // characters are the nature, positions 5 and 6 the modality (90) and positions 11 and 12 the
    // subelement (05). Its inner joins leave out a consortium without contract or supplier.
    Escrever(dm, dm.CdsAux2, Registro30(), Le30);

    // Record 40: what the details of the exercise's accountability received
    // less what their budget lines paid, over the same rows.
    if (dm.mesAtu == QLatin1String("12")) {
        // Only the year is bound, without the month, so the balance takes in every month of the
        // exercise's accountability.
        TValores exercicio = empresa;
        exercicio.emplace_back(QStringLiteral("ANOREF"), Variant(dm.AnoAtu));
        dm.Abrir_Consulta(!consultas.registro40.isEmpty()
                              ? consultas.registro40
                              : QStringLiteral("SELECT b.insmf, ") + dm.SQL_Fonte_Recurso(QStringLiteral("a"), true)
                           + QStringLiteral(" AS fonte_recurso, COALESCE(SUM(p.vlr_recebido), 0) AS recebido, "
                                            "COALESCE(SUM(a.vlr_pago), 0) AS pago "
                                            "FROM consorcio_ficha a "
                                            "JOIN consorcio e ON e.pk_consorcio = a.fk_consorcio "
                                            "JOIN contratos c ON c.pk_contratos = e.fk_contratos "
                                            "JOIN desfor b ON b.codif = c.fk_codif AND b.db = c.db "
                                            "JOIN consorcio_prest r ON r.fk_consorcio = e.pk_consorcio "
                                            "JOIN consorcio_pdetalhe p ON p.fk_consorcio_prest = r.pk_consorcio_prest "
                                            "AND p.fk_consorcio_ficha = a.pk_consorcio_ficha "
                                            "WHERE e.empresa = :EMPRESA AND r.anoref = :ANOREF "
                                            "GROUP BY 1, 2 ORDER BY 1, 2"),
                       dm.CdsAux3, exercicio);
        Escrever(dm, dm.CdsAux3, Registro40(), Le40);
    }

    // Record 50: an entity row of code 0, should one exist.
    dm.Abrir_Consulta(QStringLiteral("SELECT empresa FROM tabempresa WHERE empresa = 0"), dm.CdsAux4);
    // Tried in every month, but it writes a line only where such a row exists.
    Escrever(dm, dm.CdsAux4, Registro50(), Le50);

    // Tested after the last record, since a line of any record is enough to make the file not
    // empty. A counter left over from an earlier file would suppress the marker.
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
}

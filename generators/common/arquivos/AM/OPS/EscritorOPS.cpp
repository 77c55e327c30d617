// Records: registro10 (the order), registro11 (what it paid of a commitment
// and liquidation), registro12 (a document that settled it), registro13 (an
// amount withheld).
#include "generators/common/arquivos/AM/OPS/EscritorOPS.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/FonteDetalhe.h"
#include "generators/common/arquivos/AM/Pagamentos.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>
#include <QHash>
#include <functional>
#include <utility>
#include <vector>

namespace OPS_ {

using CamposCds::campo;
using CamposCds::data;
using CamposCds::digitosData;

// One row of ordenper. Both dates belong to the period, and codlo is compared with the complete
// unit code, not with the one written in the record.
struct Autorizador {
    QDate inicio, fim;
    QString codlo, cpf;
};

double valor(TClientDataSet& cds, const char* nome)
{
    return cds.FieldByName(QLatin1StringView(nome)).AsFloat();
}

namespace P = Pagamentos;
using P::Montante;

// The order's number carries over to its documents and withholdings.
struct Escritor {
    TModuloGerador& dm;
    // Held by reference: the caller's rules must outlive the writer, which calls their hooks on
    // every order, payment and document.
    const EscritorOPS::TRegras& regras;
    // Who authorises the payments of a local unit over a period.
    std::vector<Autorizador> autorizadores;
    // An order of one unit may come in several rows (one per issue date):
    // the first writes the record 10 with the amount of all of them.
    QHash<std::pair<QString, QString>, double> totalOrdem;
    // Count of the record 11 lines written so far. It runs through the whole file and does not
    // restart at each order, so every payment gets a code of its own.
    int pagamento;
    // The text of that count. Records 12 and 13 repeat it to point at their payment, so registro11
    // has to run before them for each paid row.
    QString codigo;

    void registro10();
    void registro11();
    void registro12();
    void registro13();
};

// Works on CdsAux's current row, but takes the amount from totalOrdem, which Gerar fills before
// the walk. The fields are fixed here, whereas record 11 follows the table of the year's rules.
void Escritor::registro10()
{
    TClientDataSet& cds = dm.CdsAux;
    const QString unid = campo(cds, "CODUNIDADESUB");
    const QString ordem = campo(cds, "NROOP");
    const QString unidCompleta = campo(cds, "CODUNIDADECOMPLETO");
    const QString especificacao = CamposCds::textoDoCampo(campo(cds, "ESPECIFICACAOOP"), 200);
    if (regras.conferirOrdem)
        regras.conferirOrdem(dm, especificacao);

    const QDate dia = cds.FieldByName(QStringLiteral("DTEMISSAOOP")).AsDate();
    QString cpf;
    // The loop does not stop at a match, so the last one wins. The authorisers were read in
    // pk_ordenper order: if two periods cover 15/03 for the same unit, the row with the higher key
    // gives the CPF.
    for (const Autorizador& a : autorizadores)
        if (a.inicio <= dia && dia <= a.fim && a.codlo == unidCompleta)
            cpf = Somente_Numeros(a.cpf);
    // Reached when no period covers the date and also when the authoriser found has no digits in
    // its CPF. The order is still written, with an empty CPF, and the log tells the user where to
    // register one.
    if (cpf.isEmpty())
        dm.Gravar_Log({QStringLiteral("CPF do Pagador da Despesa"),
                       QStringLiteral("Não foi cadastrado um autorizador para o código local: ") + unidCompleta,
                       QStringLiteral("Informar em: Contas > Cadastros Auxiliares > Autorizador da Despesa > Por "
                                      "Período ( Autorizador do Pagamento ) "),
                       false});

    QString linha;
    linha.reserve(300);
    // Each call adds one field to the line, so the order of the calls is the layout of the record.
    // Moving one shifts every field after it.
    Formata_Campo(linha, u"TF", 2, QStringLiteral("10"));
    Formata_Campo(linha, u"ST", 2, dm.CodigoSicom);
    Formata_Campo(linha, u"ST", 8, unid);
    Formata_Campo(linha, u"ST", 22, ordem);
    Formata_Campo(linha, u"ST", 8, digitosData(cds, "DTEMISSAOOP"));
    // The amount of the whole order within the unit, not the VLOP of this row. A key absent from
    // the map would give zero rather than an error.
    Formata_Campo(linha, u"VL", 14, Montante(totalOrdem.value({unid, ordem})));
    Formata_Campo(linha, u"ST", 200, especificacao);
    Formata_Campo(linha, u"ST", 11, cpf);
    dm.Gravar_Linha(linha, true);
}

// Works on CdsAux1's current row, with the order's number taken from CdsAux, so both cursors must
// stand on the same order. Missing data is logged but does not hold the line back. It also sets
// the code that records 12 and 13 carry.
void Escritor::registro11()
{
    TClientDataSet& cds = dm.CdsAux1;
    auto c = [&cds](const char* n) { return campo(cds, n); };
    if (regras.credor)
        regras.credor(c("CODIF"));
    const QString tipo = c("TIPOOP");
    const QString kwim = c("NRO_EMP_KWIM");
    const QString fonte = c("CODFONTERECURSOS");
    const QString documento = Somente_Numeros(c("NRODOCUMENTO"));
    // Types 1 and 2 need a creditor with a document, except where the expense element starts with
    // 31. That element is category, group, modality and element joined, so the test looks at its
    // first characters. The document is reduced to digits first: one holding only punctuation
    // counts as missing.
    if ((tipo == QLatin1String("1") || tipo == QLatin1String("2")) && documento.isEmpty()
        && !c("ELEMENTODESPESA").startsWith(QLatin1String("31")))
        dm.Gravar_Log({QStringLiteral("FORNECEDOR: ") + c("NDESFOR") + QStringLiteral(" DO EMPENHO: ") + kwim
                           + QStringLiteral(" DE ") + data(cds, "DTEMPENHO"),
                       QStringLiteral("NÃO ESTÁ DEFINIDO COM CPF OU CNPJ."),
                       QStringLiteral("VERIFICAR EM: MÓDULO CONTAS - DESPESA - EMPENHO."), false});
    // The first character of the allocation decides whether an empty source is worth this message:
    // 7, 8 and 9 are let through. The query already cuts the column to one character.
    const QString ficha = c("FICHA").left(1);
    if (fonte.isEmpty() && ficha != QLatin1String("7") && ficha != QLatin1String("8") && ficha != QLatin1String("9"))
        dm.Gravar_Log({QStringLiteral("FONTE DE RECURSO DO EMPENHO : ") + kwim + QStringLiteral(" DO FORNECEDOR: ")
                           + c("NOMECREDOR").left(120),
                       QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM CONFIGURAÇÕES  - FONTE DE RECURSOS OU VERIFIQUE SE A FICHA ESTA "
                                      "COM A FONTE DE RECURSO INFORMADA"),
                       false});
    // This check does not look at the allocation, so the exception made above for 7, 8 and 9 does
    // not apply to it.
    if (Texto_Em_Branco(fonte))
        dm.Gravar_Log({QStringLiteral("FONTE DE RECURSO DO EMPENHO : ") + kwim, QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM CONFIGURAÇÕES  - FONTE DE RECURSOS OU VERIFIQUE NO CONTAS SE A "
                                      "FICHA UTILIZADA NO EMPENHO ESTA COM A FONTE DE RECURSO INFORMADA."),
                       false});
    // Incremented before use: the first payment of the file is 1, the second 2. It must come
    // before the values below, which copy the code.
    codigo = QString::number(++pagamento);
    // The designated initialisers must follow the order in which TPagamento declares its members.
    // The type of payment steers the numbers of commitment and liquidation, and type 3 gets an
    // empty liquidation date. The amount is the sum over the parcels that this order paid of the
    // liquidation.
    const EscritorOPS::TPagamento p{
        .codigo = codigo,
        .unidade = c("CODUNIDADESUB"),
        .ordem = campo(dm.CdsAux, "NROOP"),
        .emissao = digitosData(cds, "DTEMISSAOOP"),
        .tipo = tipo,
        .empenho = P::Numero_Empenho(c("NROEMPENHO"), tipo, dm.tamanhoEmp),
        .dtEmpenho = digitosData(cds, "DTEMPENHO"),
        .liquidacao = P::Numero_Liquidacao(c("NROLIQUIDACAO"), tipo, dm.tamanhoLiq),
        .dtLiquidacao = tipo == QLatin1String("3") ? QString() : digitosData(cds, "DTLIQUIDACAO"),
        .fonte = fonte,
        .co = dm.Validar_CO_Fonte(fonte, c("CODCO")),
        .valor = Montante(valor(cds, "VLOP")),
        .codtipCredor = c("CODTIPCREDOR"),
        .documento = documento,
        .nomeCredorEstrangeiro = c("NOMECREDORESTRANGEIRO"),
        .restos = c("RESTOS") == QLatin1String("S"),
        .fonteAnterior = c("FONTEANTERIOR"),
        .dm = &dm,
    };
    // The year's table chooses which of these values are written and how, so a layout can change
    // record 11 without a change here.
    dm.Gravar_Linha(Formata_Registro(regras.registro11, p), true);
}

// Works on CdsAux2's current row. The log message also reads CdsAux and CdsAux1, which must still
// stand on the order and the payment that the document settled.
void Escritor::registro12()
{
    TClientDataSet& cds = dm.CdsAux2;
    auto d = [&cds](const char* n) { return campo(cds, n); };
    const QString tipoDoc = d("TIPODOCUMENTOOP");
    const QString numero = d("NRODOCUMENTO2");
    if (regras.conferirDocumento)
        regras.conferirDocumento();
    // Type 99 may go without a number; the others are logged and written all the same. The query
    // falls back to the type's description when the number is null, so this catches a document
    // that has neither, or whose number is blank.
    if (tipoDoc != QLatin1String("99") && numero.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("Nº DE DOCUMENTO DA OP: ") + campo(dm.CdsAux, "ORDPGSEQ")
                           + QStringLiteral(" DO EMPENHO: ") + campo(dm.CdsAux1, "NRO_EMP_KWIM"),
                       QStringLiteral("NÃO INFORMADO."), QStringLiteral("INFORMAR EM: MÓDULO CONTAS - ORDEM DE PAGAMENTO"),
                       false});
    QString descricao;
    // Only type 99 carries a description; for the others the field stays empty even when the query
    // brought one.
    if (tipoDoc == QLatin1String("99")) {
        descricao = d("DESCTIPODOCUMENTOOP").trimmed();
        // A description of spaces alone counts as missing after the trim, and goes out as OUTROS.
        if (descricao.isEmpty())
            descricao = QStringLiteral("OUTROS");
    }
    // The court gets the blank source all the same; the user learns which
    // account detail lacks it.
    if (d("CODFONTERECURSOS").trimmed().isEmpty())
        FonteDetalhe::Avisar_Em_Branco(dm, QStringLiteral("12"), d("CONTA"));
    // The code is the one registro11 left, which ties the document to its payment. The amount is
    // already net of the discounts, as the query subtracts them.
    dm.Gravar_Linha(P::Linha_Documento(codigo, tipoDoc, numero, d("CONTA"), d("CODFONTERECURSOS"), descricao,
                                       digitosData(cds, "DTEMISSAO"), valor(cds, "VLDOCUMENTO")),
                    true);
}

// Works on CdsAux3's current row and, like record 12, goes under the code of the last record 11.
// The columns read here are also those a year's own retencoes statement has to supply.
void Escritor::registro13()
{
    TClientDataSet& cds = dm.CdsAux3;
    dm.Gravar_Linha(P::Linha_Retencao(codigo, campo(cds, "TIPORETENCAO"), campo(cds, "DESCRICAORETENCAO"),
                                      valor(cds, "VLRETENCAO")),
                    true);
}

// The joins of the paid row's units and unpaid commitments, the month's
// payments of the entity on the allocations taken part, and the
// liquidation of the commitment that the apportionment's parcel pays: the
// statements of the file share them.
QString Unidades()
{
    // Needs the aliases dd and dp joined before it. These are left joins, so a payment whose unit
    // or unpaid commitment is not registered keeps its row, with nulls in tu, ta or r. The
    // commitment is matched by number and date together.
    return QStringLiteral("LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db "
                          "LEFT JOIN tabunidade ta ON ta.codlo = dp.codlo_ant AND ta.db = dp.db "
                          "LEFT JOIN tce_restos r ON r.nro_emp_kwim = dp.nempg AND r.data_emp = dp.datae")
           + TModuloGerador::SQL_Restos_Da_Base(QStringLiteral("r"), QStringLiteral("dp.db"));
}

QString Do_Mes()
{
    // Expects the aliases rp and op and the parameters EMPRESA, MES and ANO. The text ends in a
    // bare AND that Pagamentos::SQL_Dotacao_Tomada completes, so that condition must stay directly
    // after it. A payment entered on 15/03/2024 passes with MES 3 and ANO 2024.
    return QStringLiteral(" WHERE op.comp = 'S' AND rp.empresa = :EMPRESA "
                          "AND EXTRACT(MONTH FROM rp.dtlan) = :MES AND EXTRACT(YEAR FROM rp.dtlan) = :ANO AND")
           + Pagamentos::SQL_Dotacao_Tomada() + TModuloGerador::SQL_Da_Base(QStringLiteral("rp"));
}

QString Liquidacao()
{
    // Inner joins: a paid row without its parcel and liquidation drops out of the statement. The
    // parcel ds is found by the number in the payment row, and its numliq then picks the
    // liquidation. Expects dp and rp, and ends in a space because more joins follow it.
    return QStringLiteral("JOIN viewliq v ON v.pkemp = dp.pkemp AND v.db = dp.db "
                          "JOIN dessub ds ON ds.pkemp = rp.pkemp AND ds.numliq = v.numsub "
                          "AND ds.numsub = rp.numsub AND ds.db = rp.db ");
}

// Record 11's statement, what each order paid per commitment and
// liquidation, of the year's rules; `fonte` the source code of an alias
// (`segundaParte` as the module's). The run and the ledger build it here.
QString Sql_Pagamentos(const EscritorOPS::TRegras& regras,
                       const std::function<QString(const QString& alias, bool segundaParte)>& fonte)
{
    const QString unidades = Unidades();
    const QString doMes = Do_Mes();
    const QString liquidacao = Liquidacao();
    // Used both as the outer select list and as its GROUP BY, which keeps the two in step. A
    // column added here must also be produced by the inner select under the same name, and it
    // splits the sums wherever its values differ.
    const QString colunas11 = QStringLiteral(
        "tipoop, nroop, db, dtemissaoop, codunidadesub, nro_emp_kwim, nroempenho, dtempenho, nroliquidacao, "
        "dtliquidacao, elementodespesa, codfonterecursos, codco, codtipcredor, nrodocumento, nomecredor, "
        "ndesfor, nomecredorestrangeiro, ficha, codif, restos, fonteanterior");
    // The amount comes from the parcel (ds.vapag), not from the payment row, and several payment
    // rows may share a parcel. DISTINCT folds those alike in every column: a parcel of 100 paid on
    // one day in rows of 60 and 40 counts once, as 100. The column numsubpago keeps equal parcels
    // apart, so two parcels of 100 still add up to 200. A parcel whose dtpag is outside the month
    // adds zero, and HAVING drops groups left without an amount.
    return QStringLiteral("SELECT ") + colunas11
            + QStringLiteral(", SUM(vlop) AS vlop FROM (SELECT DISTINCT ") + P::SQL_Tipo_Pagamento()
            + QStringLiteral(" AS tipoop, rp.ordpg AS nroop, rp.db, rp.dtlan AS dtemissaoop, ") + P::SQL_Unidade()
            + QStringLiteral(" AS codunidadesub, rp.nempg AS nro_emp_kwim, ") + P::SQL_Nro_Empenho()
            + QStringLiteral(" AS nroempenho, dp.datae AS dtempenho, ") + P::SQL_Nro_Liquidacao()
            + QStringLiteral(" AS nroliquidacao, ") + P::SQL_Dt_Liquidacao()
            + QStringLiteral(" AS dtliquidacao, dp.categoria || dp.grupo || dp.modalidade || dp.elemento "
                             "AS elementodespesa, CASE WHEN dd.extra = 'S' THEN ")
            + fonte(QStringLiteral("dp"), true) + QStringLiteral(" ELSE ")
            + fonte(QStringLiteral("dd"), false)
            + QStringLiteral(" END AS codfonterecursos, CASE WHEN dd.extra = 'S' THEN dp.fonro ELSE dd.fonro END AS codco, ")
            + QStringLiteral("df.codtip AS codtipcredor, ")
            + (regras.documentoCredor.isEmpty() ? QStringLiteral("COALESCE(df.insmf, df.estrangeiro_doc)")
                                                : regras.documentoCredor)
            + QStringLiteral(" AS nrodocumento, "
                             "df.nome AS nomecredor, df.nome AS ndesfor, "
                             "CASE WHEN df.codtip = '03' THEN df.nome END AS nomecredorestrangeiro, "
                             "SUBSTRING(CAST(dp.ficha AS VARCHAR(10)) FROM 1 FOR 1) AS ficha, df.codif, "
                             "CASE WHEN dd.balco LIKE '3211%' THEN 'S' ELSE 'N' END AS restos, "
                             "CASE WHEN dd.balco LIKE '3211%' THEN dp.fonte_tce_ant END AS fonteanterior, "
                             "ds.numsub AS numsubpago, "
                             "CASE WHEN EXTRACT(MONTH FROM ds.dtpag) = :MES AND EXTRACT(YEAR FROM ds.dtpag) = :ANO "
                             "THEN COALESCE(ds.vapag, 0) ELSE 0 END AS vlop "
                             "FROM rateio_pagamento rp "
                             "JOIN despes dp ON dp.pkemp = rp.pkemp AND dp.db = rp.db "
                             "JOIN desdis dd ON dd.ficha = dp.ficha AND dd.db = dp.db "
                             "JOIN tabempresa te ON te.empresa = dd.empresa AND te.db = dd.db ")
            + liquidacao
            + QStringLiteral("JOIN desfor df ON df.codif = dp.codif AND df.db = dp.db "
                             "JOIN ordpag op ON op.ordpg = rp.ordpg AND op.db = rp.db ")
            + unidades + doMes + QStringLiteral(") GROUP BY ") + colunas11
            + QStringLiteral(" HAVING SUM(vlop) > 0 ORDER BY nroop, nroempenho, nroliquidacao");
}

// The walk of the file, from its opening to its closing.
void Gerar(TModuloGerador& dm, const EscritorOPS::TRegras& regras)
{
    namespace P = Pagamentos;
    using TValores = TModuloGerador::TValores;
    // Without an open file nothing is queried or written, and the closing steps at the end are
    // skipped too.
    if (!dm.Abrir_Arquivo())
        return;
    dm.Verificar_Rateio_Pagamento();

    // Two sets of parameters: the entity alone for the authorisers and, completed by
    // Valores_No_Mes, for the withholdings; entity, month and year for the statements built on
    // Do_Mes.
    const TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}};
    // The conversion makes a month of 03 the number 3, as EXTRACT returns it. A text that is not a
    // number becomes 0, which matches no month.
    const TValores periodo{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                           {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                           {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}};

    // Aggregate initialisation by position: the order must follow the members of Escritor. The
    // payment count starts at 0.
    Escritor e{dm, regras, {}, {}, 0, {}};
    // The ORDER BY matters: registro10 keeps the last authoriser that matches, so the key's order
    // decides between overlapping periods.
    dm.Abrir_Consulta(QStringLiteral("SELECT o.perinici, o.perfinal, o.codlo, o.cpf FROM ordenper o "
                                     "WHERE o.empresa = :EMPRESA AND o.tipo_operacao = '3' ")
                          + dm.SQL_Da_Base(QStringLiteral("o")) + QStringLiteral(" ORDER BY o.pk_ordenper"),
                      dm.CdsAux5, entidade);
    // The rows are kept in memory because registro10 searches the whole list for every order.
    for (; !dm.CdsAux5.Eof(); dm.CdsAux5.Next())
        e.autorizadores.push_back({dm.CdsAux5.FieldByName(QStringLiteral("PERINICI")).AsDate(),
                                 dm.CdsAux5.FieldByName(QStringLiteral("PERFINAL")).AsDate(), campo(dm.CdsAux5, "CODLO"),
                                 campo(dm.CdsAux5, "CPF")});
    dm.CdsAux5.Close();

    // Sources 1 and 3 are put together from these pieces, while Sql_Pagamentos builds its own
    // copies from the same functions. A change in one of the functions therefore reaches the
    // orders and their details alike.
    const QString unidades = Unidades();
    // In source 1 the issue date is part of the grouping, so an order paid on two days comes in
    // two rows. The rows are sorted by order, database and date. The specification is the order's
    // own text or, when that is blank, the commitment's, cut to 200 characters.
    const QString doMes = Do_Mes();
    const QString liquidacao = Liquidacao();

    // Source 1: the orders.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT '10' AS tiporegistro, te.codaudesp AS codigoorgao, ") + P::SQL_Unidade()
            + QStringLiteral(" AS codunidadesub, ") + P::SQL_Unidade_Completa()
            + QStringLiteral(" AS codunidadecompleto, rp.ordpg AS nroop, rp.db, rp.ordpgseq, rp.dtlan AS dtemissaoop, "
                             "SUBSTRING(COALESCE(NULLIF(TRIM(op.produ), ''), dp.produ) FROM 1 FOR 200) AS especificacaoop, "
                             "SUM(rp.valor) AS vlop "
                             "FROM rateio_pagamento rp "
                             "LEFT JOIN despes dp ON dp.pkemp = rp.pkemp AND dp.nempg = rp.nempg AND dp.db = rp.db "
                             "LEFT JOIN desdis dd ON dd.ficha = dp.ficha AND dd.db = dp.db "
                             "LEFT JOIN tabempresa te ON te.empresa = dd.empresa AND te.db = dd.db "
                             "LEFT JOIN ordpag op ON op.ordpg = rp.ordpg AND op.db = rp.db ")
            + unidades + doMes
            + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 HAVING SUM(rp.valor) > 0 ORDER BY 5, 6, 8"),
        dm.CdsAux, periodo);

    // Source 2: what each order paid per commitment and liquidation.
    dm.Abrir_Consulta(Sql_Pagamentos(regras,
                                     [&dm](const QString& alias, bool segundaParte) {
                                         // The module supplies the source's expression for the
                                         // run; Regras passes a function returning empty text
                                         // instead.
                                         return dm.SQL_Fonte_Recurso(alias, segundaParte);
                                     }),
                      dm.CdsAux1, periodo);

    // Source 3: the documents that settled them, less the discounts.
    const QString documentos =
        QStringLiteral("SELECT tipoop, nroempenho, nroliquidacao, nroop, db, tipodocumentoop, desctipodocumentoop, "
                       "COALESCE(nrodocumento, desctipodocumentoop) AS nrodocumento2, conta, dtemissao, "
                       "codfonterecursos, SUM(valor) - SUM(desconto) AS vldocumento FROM (SELECT ")
        + P::SQL_Tipo_Pagamento() + QStringLiteral(" AS tipoop, dp.nempg AS nroempenho, ") + P::SQL_Nro_Liquidacao()
        + QStringLiteral(" AS nroliquidacao, rp.ordpg AS nroop, rp.db, ") + P::SQL_Tipo_Documento(true)
        + QStringLiteral(" AS tipodocumentoop, ") + P::SQL_Descricao_Documento() + QStringLiteral(" AS desctipodocumentoop, ")
        + P::SQL_Numero_Documento() + QStringLiteral(" AS nrodocumento, ") + P::SQL_Conta()
        + QStringLiteral(" AS conta, rp.dtlan AS dtemissao, ") + dm.SQL_Fonte_Recurso(QStringLiteral("det"), false)
        + QStringLiteral(" AS codfonterecursos, rp.valor, "
                         "CASE WHEN rp.cheqn = 'DESCONTO' THEN COALESCE(rp.desco, 0) ELSE 0 END AS desconto "
                         "FROM rateio_pagamento rp "
                         "LEFT JOIN despes dp ON dp.pkemp = rp.pkemp AND dp.db = rp.db "
                         "LEFT JOIN desdis dd ON dd.ficha = dp.ficha AND dd.db = dp.db ")
        + liquidacao
        + QStringLiteral("LEFT JOIN descon_detalhe det ON det.conta = rp.conta AND det.contad = rp.contad AND det.db = rp.db "
                         "LEFT JOIN descon dc ON dc.conta = rp.conta "
                         "LEFT JOIN ordpag op ON op.ordpg = rp.ordpg AND op.db = rp.db "
                         "LEFT JOIN cheqord cq ON cq.cheqord = rp.cheqordr AND cq.db = rp.db "
                         "LEFT JOIN tipo_doc_financeiro doc ON doc.codigo = cq.tipodocfinan AND doc.db = cq.db")
        + doMes
        + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 HAVING SUM(valor) > 0 ORDER BY 4, 2, 3, 10");
    // A discount counts only on rows whose cheqn is DESCONTO: rows adding up to 1000 with a
    // discount of 50 give a document of 950. HAVING tests the gross sum, so a document discounted
    // in full still comes through, with zero. Here nroempenho is the suite's number, the one
    // CdsAux1 holds in NRO_EMP_KWIM.
    dm.Abrir_Consulta(documentos, dm.CdsAux2, periodo);

    // Source 4: the amounts withheld from the parcels the orders paid.
    const QString nome = QStringLiteral("UPPER(REPLACE(rt.nomre, '.', ''))");
    // The name above has its dots removed, so I.N.S.S. is found as INSS. This one keeps them,
    // since the fragments searched in it match around a dot, as in IMP. RENDA RET. FONTE.
    const QString maiusculo = QStringLiteral("UPPER(rt.nomre)");
    // Builds a bracketed condition that asks for all the fragments, in any order: two fragments
    // give (x LIKE '%A%' AND x LIKE '%B%'). They go into the SQL text unescaped, so pass only
    // fixed words without quotes.
    auto contem = [](const QString& texto, std::initializer_list<const char*> partes) {
        QStringList c;
        for (const char* p : partes)
            c << texto + QStringLiteral(" LIKE '%") + QLatin1String(p) + QStringLiteral("%'");
        return QStringLiteral("(") + c.join(QStringLiteral(" AND ")) + QStringLiteral(")");
    };
    // The other way to recognise the first four kinds: by the type and subtype of the extra-budget
    // account instead of the name.
    auto subtipo = [](int n) { return QStringLiteral("(tx.codtipo = 1 AND tx.codsubtipo = ") + QString::number(n) + QLatin1Char(')'); };
    // These tests read the name of the revenue, which comes by left joins. A null name makes LIKE
    // unknown, not true, and the CASE goes on to the codes of tx.
    const QString porNome1 = contem(nome, {"INSS"});
    const QString porNome2 = contem(nome, {"RPPS"});
    // This text and the next hold an OR outside any brackets. That works because they are only
    // joined with further ORs; beside an AND they would need brackets of their own.
    const QString porNome3 = contem(nome, {"IRRF"}) + QStringLiteral(" OR ") + contem(maiusculo, {"IMP", "RENDA", "RET", "FONTE"});
    const QString porNome4 = contem(nome, {"ISS"}) + QStringLiteral(" OR ") + contem(maiusculo, {"IMP", "SOBRE", "SERV"});
    // The first branch that holds wins, so the name goes before the codes: a name with INSS gives
    // 0001 even under type 2. Past the four kinds, type 1 with subtype 7 gives 0007, type 2 with
    // subtype 5 gives 2005, and a missing type gives 9999. The test for type 1 must stay before
    // the general form, which would turn the same subtype 7 into 1007.
    const QString tipoRetencao =
        QStringLiteral("CASE WHEN ") + porNome1 + QStringLiteral(" OR ") + subtipo(1) + QStringLiteral(" THEN '0001' WHEN ")
        + porNome2 + QStringLiteral(" OR ") + subtipo(2) + QStringLiteral(" THEN '0002' WHEN ") + porNome3
        + QStringLiteral(" OR ") + subtipo(3) + QStringLiteral(" THEN '0003' WHEN ") + porNome4 + QStringLiteral(" OR ")
        + subtipo(4)
        + QStringLiteral(" THEN '0004' WHEN tx.codtipo = 1 THEN LPAD(CAST(tx.codsubtipo AS VARCHAR(4)), 4, '0') "
                         "WHEN tx.codtipo IS NULL OR tx.codsubtipo IS NULL THEN '9999' "
                         "ELSE SUBSTRING(CAST(tx.codtipo AS VARCHAR(4)) FROM 1 FOR 1) "
                         "|| LPAD(CAST(tx.codsubtipo AS VARCHAR(3)), 3, '0') END");
    // Null for the four kinds recognised above, the subtype's own description for the rest. It
    // repeats the conditions of tipoRetencao, so a kind added there must be added here as well.
    const QString descricaoRetencao =
        QStringLiteral("CASE WHEN ") + porNome1 + QStringLiteral(" OR ") + porNome2 + QStringLiteral(" OR ") + porNome3
        + QStringLiteral(" OR ") + porNome4
        + QStringLiteral(" OR (tx.codtipo = 1 AND tx.codsubtipo BETWEEN 1 AND 4) THEN NULL ELSE tx.descr_subtipo END");
    // A year's own statement replaces this one whole but runs with the same parameters. It must
    // return the same column names, because the index below and registro13 read them. In the
    // statement here the amounts are added up per order, commitment, liquidation and kind, from
    // the discounts of the parcels.
    dm.Abrir_Consulta(
        regras.retencoes ? regras.retencoes(dm) :
        QStringLiteral("SELECT ") + P::SQL_Tipo_Pagamento()
            + QStringLiteral(" AS tipoop, o.ordpg AS nroop, o.db, dp.nempg AS nroempenho, ") + P::SQL_Nro_Liquidacao()
            + QStringLiteral(" AS nroliquidacao, ") + tipoRetencao + QStringLiteral(" AS tiporetencao, ")
            + descricaoRetencao
            + QStringLiteral(" AS descricaoretencao, SUM(ds.valor) AS vlretencao "
                             "FROM descsub ds "
                             "JOIN dessub s ON s.pkemp = ds.pkemp AND s.numsub = ds.numsub AND s.db = ds.db "
                             "JOIN subord so ON so.pkemp = s.pkemp AND so.numsub = s.numsub AND so.db = s.db "
                             "JOIN ordpag o ON o.ordpg = so.ordpg AND o.db = so.db "
                             "JOIN despes dp ON dp.pkemp = s.pkemp AND dp.db = s.db "
                             "JOIN desdis dd ON dd.ficha = dp.ficha AND dd.db = dp.db "
                             "JOIN viewliq v ON v.pkemp = s.pkemp AND v.numsub = s.numliq AND v.db = s.db "
                             "LEFT JOIN recdis rd ON rd.pk_recdis = ds.fk_recdis AND rd.db = ds.db "
                             "LEFT JOIN rectab rt ON rt.pk_rectab = rd.fk_rectab AND rt.db = rd.db "
                             "LEFT JOIN extra e ON e.extra = rd.ficha_extra AND e.db = rd.db "
                             "LEFT JOIN tipo_extra tx ON tx.codigo = e.cod_tipoextra AND tx.db = e.db "
                             "WHERE ds.valor > 0 AND o.comp = 'S' AND o.empresa = :EMPRESA AND ")
            + dm.SQL_No_Mes(QStringLiteral("o.dtpag")) + QLatin1Char(' ') + dm.SQL_Da_Base(QStringLiteral("ds"))
            + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 2, 4, 5, 6"),
        dm.CdsAux3, dm.Valores_No_Mes(entidade));

    // A pass over all the orders before any is written, because the first row of an order already
    // needs the total. Rows of 300 on 10/03 and 200 on 20/03 for the same unit and order give 500.
    // A new key starts from zero.
    for (dm.CdsAux.First(); !dm.CdsAux.Eof(); dm.CdsAux.Next())
        e.totalOrdem[{campo(dm.CdsAux, "CODUNIDADESUB"), campo(dm.CdsAux, "NROOP")}] += valor(dm.CdsAux, "VLOP");
    // The pass above leaves the cursor at the end. Without this return the loop below would not
    // run, and the month would be written as empty.
    dm.CdsAux.First();

    // The detail rows by order (11), by order and parcel (12 and 13). The
    // parcel goes by the suite's own commitment number: an earlier year's
    // commitment may carry another court number in its record 11.
    using CamposCds::TLinhasPorChave;
    // Indexes the rows once, so that each order finds its own without a scan of the whole set. The
    // parts of the key must be the same, in the same order, as in the lookup inside the loop.
    const TLinhasPorChave pagos(dm.CdsAux1, [&dm] {
        return TLinhasPorChave::chave({campo(dm.CdsAux1, "NROOP"), campo(dm.CdsAux1, "DB"), digitosData(dm.CdsAux1, "DTEMISSAOOP"),
                                       campo(dm.CdsAux1, "CODUNIDADESUB")});
    });
    // The payment's date is part of this key, so a document is found only from a payment of the
    // same day. The liquidation number is the one the query returned, not yet formatted for the
    // record.
    const TLinhasPorChave documentosPagos(dm.CdsAux2, [&dm] {
        return TLinhasPorChave::chave({campo(dm.CdsAux2, "NROOP"), campo(dm.CdsAux2, "DB"), digitosData(dm.CdsAux2, "DTEMISSAO"),
                                       campo(dm.CdsAux2, "NROEMPENHO"), campo(dm.CdsAux2, "NROLIQUIDACAO"),
                                       campo(dm.CdsAux2, "TIPOOP")});
    });
    // No date in this key: the statement of the withholdings returns none, so they are matched by
    // order, database, commitment, liquidation and type alone.
    const TLinhasPorChave retencoes(dm.CdsAux3, [&dm] {
        return TLinhasPorChave::chave({campo(dm.CdsAux3, "NROOP"), campo(dm.CdsAux3, "DB"), campo(dm.CdsAux3, "NROEMPENHO"),
                                       campo(dm.CdsAux3, "NROLIQUIDACAO"), campo(dm.CdsAux3, "TIPOOP")});
    });
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    // The unit and order of the record 10 written last (the order number is
    // an integer: the two tell the record's leading fields apart).
    QString unidAnterior, ordemAnterior;
    // Serves twice: it tells the first order apart from a repetition, and after the loop it tells
    // whether the month had any order.
    bool escreveu = false;
    while (!dm.CdsAux.Eof()) {
        const QString unid = campo(dm.CdsAux, "CODUNIDADESUB");
        const QString ordem = campo(dm.CdsAux, "NROOP");
        // Without the test of escreveu, a first row with unit and order both empty would equal the
        // initial values and be skipped.
        if (escreveu && unid == unidAnterior && ordem == ordemAnterior) {
            // The cursor has to advance before the continue, or the loop would stay on this row
            // for ever.
            dm.Proximo_Registro();
            continue;
        }
        unidAnterior = unid;
        ordemAnterior = ordem;
        // Read once here, as every lookup of details below uses the same database and date.
        const QString db = campo(dm.CdsAux, "DB");
        const QString emissao = digitosData(dm.CdsAux, "DTEMISSAOOP");
        // The record 10 goes out before its details are looked up, so an order without any paid
        // row still has it.
        e.registro10();
        escreveu = true;

        for (const int linhaPaga : pagos.linhas(TLinhasPorChave::chave({ordem, db, emissao, unid}))) {
            // The index gives row numbers only. This makes the row current in CdsAux1, where
            // registro11, registro12 and the hook for a missing document read it.
            dm.CdsAux1.setRecNo(linhaPaga);
            e.registro11();
            const QString tipo = campo(dm.CdsAux1, "TIPOOP");
            const QString kwim = campo(dm.CdsAux1, "NRO_EMP_KWIM");
            // Kept as the query returned it: the indexes hold this form, and the formatted number
            // of record 11 need not match it.
            const QString liqLida = campo(dm.CdsAux1, "NROLIQUIDACAO");
            bool algum = false;
            for (const int linha : documentosPagos.linhas(TLinhasPorChave::chave({ordem, db, emissao, kwim, liqLida, tipo}))) {
                dm.CdsAux2.setRecNo(linha);
                algum = true;
                e.registro12();
            }
            // An empty hook means that the year does not report a payment without documents. The
            // call stays inside the loop because Avisar_Sem_Documento reads the current rows of
            // CdsAux and CdsAux1.
            if (!algum && regras.semDocumento)
                regras.semDocumento(dm);

            // Looked up whether or not a document was found. These lines come after all the
            // documents of the payment and carry the same code.
            for (const int linha : retencoes.linhas(TLinhasPorChave::chave({ordem, campo(dm.CdsAux1, "DB"), kwim, liqLida, tipo}))) {
                dm.CdsAux3.setRecNo(linha);
                e.registro13();
            }
        }
        // Moves on to the next order only after all its details are written, since they read the
        // order from CdsAux.
        dm.Proximo_Registro();
    }
    // The three detail sets can be closed only now: the indexes above point to their rows by
    // number.
    dm.CdsAux1.Close();
    dm.CdsAux2.Close();
    dm.CdsAux3.Close();
    // The layout's record of a month without payments.
    if (!escreveu)
        dm.Gravar_Arquivo_Vazio();
    dm.Limpar_Filtros();
    dm.Fechar_Arquivo();
}

} // namespace OPS_

void EscritorOPS::Conferir_Especificacao(TModuloGerador& dm, const QString& especificacao)
{
    // The query already fell back to the commitment's text, so an empty one here means that
    // neither the order nor the commitment has any. It only logs; the record is written after it
    // with the field empty.
    if (especificacao.isEmpty())
        dm.Gravar_Log({QStringLiteral("Especificação da OP"),
                       QStringLiteral("Não foi informado especificação da OP e nem do empenho "),
                       QStringLiteral("Informar em: Contas > Ordem de Pagamento > nº OP: ")
                           + OPS_::campo(dm.CdsAux, "ORDPGSEQ"),
                       false});
}

void EscritorOPS::Avisar_Sem_Documento(TModuloGerador& dm)
{
    using OPS_::campo;
    // Names the payment by the order's sequence, the suite's commitment number and the
    // liquidation, taken from the current rows. It must therefore run before either cursor moves.
    dm.Gravar_Log({QStringLiteral("OP: ") + campo(dm.CdsAux, "ORDPGSEQ") + QStringLiteral(" do EMP/LIQ: ")
                       + campo(dm.CdsAux1, "NRO_EMP_KWIM") + QLatin1Char('/') + campo(dm.CdsAux1, "NROLIQUIDACAO"),
                   QStringLiteral("Não localizado dados do pagamento"), QStringLiteral("Verificar dados do Pagamento da OP"),
                   false});
}

void EscritorOPS::Gerar(TModuloGerador& dm, const TRegras& regras)
{
    OPS_::Gerar(dm, regras);
}

EscritorOPS::TRegras EscritorOPS::Com_Conferencias(const TTabelaCampos<TPagamento>& registro11)
{
    // The two shared checks on top of a year's record 11. The members not named here keep their
    // defaults, so a year that needs another rule sets it on the result.
    return {.registro11 = registro11, .conferirOrdem = &Conferir_Especificacao, .semDocumento = &Avisar_Sem_Documento};
}

std::vector<TRegraLida> EscritorOPS::Regras(const TRegras& regras)
{
    // The sources' code is the run's module's: the statement leaves it out.
    const QString sentenca = regras.documentoCredor.isEmpty()
                                 ? QString()
                                 : OPS_::Sql_Pagamentos(regras, [](const QString&, bool) { return QString(); });
    // The entry is returned even when the rule is empty, its value then being a pair of quotes and
    // its statement blank. When the rule is set, the statement shows where it enters the query.
    // That text is for reading, not for running, because the expressions of the source are left
    // out of it.
    return {TRegraLida{QStringLiteral("arquivos/AM/OPS/EscritorOPS.h TRegras"), QStringLiteral("documentoCredor"),
                       QLatin1Char('"') + regras.documentoCredor + QLatin1Char('"'), TTipoRegra::Consulta, sentenca}};
}

// The codes cross over: creditor type 01 gives 2 and 02 gives 1. Any other type, 03 with its
// foreign creditor included, gives a blank and not an empty text.
QString EscritorOPS::Tipo_Documento_Credor(const TPagamento& p)
{
    if (p.codtipCredor == QLatin1String("01"))
        return QStringLiteral("2");
    if (p.codtipCredor == QLatin1String("02"))
        return QStringLiteral("1");
    return QStringLiteral(" ");
}

namespace EscritorOPS {

const TTabelaCampos<TPagamento>& Campos11()
{
    // Built on the first call and shared afterwards. Each entry ties a column to a member of
    // TPagamento, apart from the fixed record type and the creditor's document kind, which is
    // worked out from the creditor type. The last two columns name no source of their value.
    // Values such as restos and fonteAnterior are filled by registro11 but not used in this table.
    static const TTabelaCampos<TPagamento> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
        {.nome = "codReduzidoOP", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TPagamento::codigo>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TPagamento::unidade>},
        {.nome = "nroOP", .tipo = u"ST", .tamanho = 22, .valor = Membro<&TPagamento::ordem>},
        {.nome = "dtPagamento", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TPagamento::emissao>},
        {.nome = "tipoPagamento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TPagamento::tipo>},
        {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = Membro<&TPagamento::empenho>},
        {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TPagamento::dtEmpenho>},
        {.nome = "nroLiquidacao", .tipo = u"ST", .tamanho = 22, .valor = Membro<&TPagamento::liquidacao>},
        {.nome = "dtLiquidacao", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TPagamento::dtLiquidacao>},
        {.nome = "codFontRecursos", .tipo = u"ST", .tamanho = 7, .valor = Membro<&TPagamento::fonte>},
        {.nome = "codCO", .tipo = u"TF", .tamanho = 4, .valor = Membro<&TPagamento::co>},
        {.nome = "valorFonte", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TPagamento::valor>},
        {.nome = "tipoDocumentoCredor", .tipo = u"SE", .tamanho = 1, .valor = Tipo_Documento_Credor},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TPagamento::documento>},
        {.nome = "codOrgaoEmpOP", .tipo = u"ST", .tamanho = 2},
        {.nome = "codUnidadeEmpOP", .tipo = u"ST", .tamanho = 8},
    };
    return t;
}

} // namespace EscritorOPS

// OPS by the orders' sequence numbers; see OPSPorSequencia.h.
#include "generators/common/arquivos/AM/OPS/OPSPorSequencia.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <map>
#include <vector>

namespace OPSPorSequencia {

namespace OPSPorSequencia_ {

using CamposCds::campo;
using CamposCds::data;
using CamposCds::digitosData;
using PagamentosPorSequencia::TPagamento;
using CamposCds::TLinhasPorChave;
namespace P = PagamentosPorSequencia;

using PagamentosPorSequencia::SQL_Fonte;

// An order's sequence number: its apportionment's, else the order's own.
const char* const kOrdem = "COALESCE(rp.ordpgseq, op.ordpgseq)";

// One authorization period of a unit. Both ends count: with a period from the 1st to the 15th, a
// payment on the 15th still takes this CPF and one on the 16th does not.
struct Autorizador {
    QDate inicio, fim;
    // The unit's local code; the CPF's digits, as record 10 takes them.
    QString codlo, cpf;
};

// Reads an amount of the dataset's current row, so the caller must have placed the cursor first.
double valor(TClientDataSet& cds, const char* nome)
{
    return cds.FieldByName(QLatin1StringView(nome)).AsFloat();
}

// Writes the records of one run. The three methods take their rows from the current positions of
// CdsAux (10), CdsAux1 (11) and CdsAux2 (12), so the walk in Gerar must place those cursors before
// each call. Gerar fills this struct by position, with no names, so a member added or moved here
// has to be added or moved in that initializer too.
struct Escritor {
    TModuloGerador& dm;
    TListasRemessa& listas;
    const TPagamentosAno& ano;
    // The authorizers of each unit (local code), in the register's order: an
    // order goes through its unit's few, not the entity's all.
    std::map<QString, std::vector<Autorizador>> autorizadores;
    // The lines of the current order; their number restarts with each order.
    int linha = 0;
    // The code that ties records 12 and 13 to their record 11. registro11 sets it, and it stays
    // valid until the next registro11; a document or withholding written after that would hang on
    // the wrong payment.
    QString codigo;
    // The line being written, its room kept from record to record.
    QString linhaGravada;

    // The current row's unit, order number and payment date (digits), as
    // the walk reads them.
    void registro10(double total, const QString& unidade, const QString& numero, const QString& emissao);
    // Returns the commitment's suite number, the liquidation and the kind:
    // what the record's documents and withholdings go by.
    struct TChavePaga {
        // These are the values as the query returned them, without the padding or the changes by
        // kind that the record's own fields get. The document and withholding indexes are keyed on
        // the same raw values, so a padded number returned here would find no rows.
        QString kwim, liquidacao, tipo;
    };
    TChavePaga registro11();
    void registro12();
};

// Writes the order's header from CdsAux's current row. The total comes from outside because that
// row may hold only part of the order: one paid on two dates or with two descriptions has several
// rows but a single record 10. The date and description written are those of the row that opened
// the order.
void Escritor::registro10(double total, const QString& unidade, const QString& numero, const QString& emissao)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString local = campo(cds, "CODLOCAL");
    const QDate dia = cds.FieldByName(QStringLiteral("DTEMISSAOOP")).AsDate();
    QString cpf;
    // The loop has no break, so when two periods of the unit cover the payment date the later one
    // in the register wins. With CPF A valid from January to December and B, registered after it,
    // from June to July, a payment in June takes B and one in August takes A.
    if (const auto daUnidade = autorizadores.find(local); daUnidade != autorizadores.end())
        for (const Autorizador& a : daUnidade->second)
            if (a.inicio <= dia && dia <= a.fim)
                cpf = a.cpf;
    // The gap is only logged: the code goes on and writes the record with an empty CPF.
    if (cpf.isEmpty())
        dm.Gravar_Log({QStringLiteral("CPF do Pagador da Despesa"),
                       QStringLiteral("Não foi cadastrado um autorizador para o código local: ") + local,
                       QStringLiteral("Informar em: Contas > Cadastros Auxiliares > Autorizador da Despesa > Por "
                                      "Período ( Autorizador do Pagamento ) "),
                       false});
    // Resizing to zero keeps the string's allocated room, which clear() would give up. It must
    // come before the first field, since the fields are appended to what the string already holds.
    linhaGravada.resize(0);
    Formata_Campo(linhaGravada, u"TF", 2, QStringLiteral("10"));
    Formata_Campo(linhaGravada, u"ST", 2, dm.CodigoSicom);
    Formata_Campo(linhaGravada, u"ST", 8, unidade);
    Formata_Campo(linhaGravada, u"ST", 22, numero);
    Formata_Campo(linhaGravada, u"ST", 8, emissao);
    Formata_Campo(linhaGravada, u"VL", 14, P::Montante(total));
    Formata_Campo(linhaGravada, u"ST", 200, CamposCds::textoDoCampo(campo(cds, "ESPECIFICACAOOP"), 200));
    Formata_Campo(linhaGravada, u"ST", 11, cpf);
    dm.Gravar_Linha(linhaGravada, true);
}

// Writes one payment line from CdsAux1's current row, under the order's record 10. It must run
// before the row's documents and withholdings, because it sets the code they carry and returns the
// values they are looked up by. The two kinds of missing data it checks, document and source, are
// logged and do not hold the line back.
Escritor::TChavePaga Escritor::registro11()
{
    TClientDataSet& cds = dm.CdsAux1;
    auto c = [&cds](const char* n) { return campo(cds, n); };
    listas.Adicionar_Fornecedor_Remessa(c("CODIF"));
    const QString tipo = c("TIPOOP");
    const QString kwim = c("NRO_EMP_KWIM");
    const QString liquidacao = c("NROLIQUIDACAO");
    const QString fonte = c("CODFONTERECURSOS");
    const QString documento = Somente_Numeros(c("NRODOCUMENTO"));
    // Only payment kinds 1 and 2 are checked, and an expense element starting with 31 (category 3,
    // group 1) is let through. A kind 1 row on element 319011 without document logs nothing, while
    // the same row on 339039 is logged.
    if ((tipo == QLatin1String("1") || tipo == QLatin1String("2")) && documento.isEmpty()
        && !c("ELEMENTODESPESA").startsWith(QLatin1String("31")))
        dm.Gravar_Log({QStringLiteral("FORNECEDOR: ") + c("NDESFOR") + QStringLiteral(" DO EMPENHO: ") + kwim
                           + QStringLiteral(" DE ") + data(cds, "DTEMPENHO"),
                       QStringLiteral("NÃO ESTÁ DEFINIDO COM CPF OU CNPJ."),
                       QStringLiteral("VERIFICAR EM: MÓDULO CONTAS - DESPESA - EMPENHO."), false});
    // The allocation's first digit matters only to a row without source.
    const QString ficha = fonte.isEmpty() ? c("FICHA").left(1) : QString();
    // A row without source is excused here when its allocation number starts with 7, 8 or 9. The
    // digit is read only when the source is empty, so for the other rows the first condition
    // already settles the test.
    if (fonte.isEmpty() && ficha != QLatin1String("7") && ficha != QLatin1String("8") && ficha != QLatin1String("9"))
        dm.Gravar_Log({QStringLiteral("FONTE DE RECURSO DO EMPENHO : ") + kwim + QStringLiteral(" DO FORNECEDOR: ")
                           + c("NDESFOR").left(120),
                       QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM CONFIGURAÇÕES  - FONTE DE RECURSOS OU VERIFIQUE SE A FICHA ESTA "
                                      "COM A FONTE DE RECURSO INFORMADA"),
                       false});
    // This check looks at the source text alone; the allocation digit that can excuse a row above
    // plays no part in it.
    if (Texto_Em_Branco(fonte))
        dm.Gravar_Log({QStringLiteral("FONTE DE RECURSO DO EMPENHO : ") + kwim, QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM CONFIGURAÇÕES  - FONTE DE RECURSOS OU VERIFIQUE NO CONTAS SE A "
                                      "FICHA UTILIZADA NO EMPENHO ESTA COM A FONTE DE RECURSO INFORMADA."),
                       false});
    // The counter is raised before use: Gerar sets it to 0 at each record 10, so the order's first
    // payment gets code 1 and the third gets code 3.
    codigo = QString::number(++linha);
    // Commitment, liquidation and its date are each carried twice: once adjusted to the payment
    // kind and once as read. For kind 3 dtLiquidacao is blank while dtLiquidacaoLida keeps the
    // date's digits. The year's table picks which of the two reaches the file, as OPSEmpenhoSuite
    // does when it points nroEmpenho at empenhoSuite. Designated initializers must follow the
    // order in which the struct declares its members.
    const TPagamento p{
        .codigo = codigo,
        .unidade = c("CODUNIDADESUB"),
        .ordem = c("NROOP"),
        .emissao = digitosData(cds, "DTEMISSAOOP"),
        .tipo = tipo,
        .empenho = P::Numero_Empenho(c("NROEMPENHO"), tipo, dm.tamanhoEmp),
        .dtEmpenho = digitosData(cds, "DTEMPENHO"),
        .liquidacao = P::Numero_Liquidacao(liquidacao, tipo, dm.tamanhoLiq),
        .dtLiquidacao = tipo == QLatin1String("3") ? QString() : digitosData(cds, "DTLIQUIDACAO"),
        .fonte = fonte,
        .valor = P::Montante(valor(cds, "VLOP")),
        .empenhoSuite = Completa_Zeros(kwim, dm.tamanhoEmp),
        .liquidacaoLida = Completa_Zeros(liquidacao, dm.tamanhoLiq),
        .dtLiquidacaoLida = digitosData(cds, "DTLIQUIDACAO"),
        .codtipCredor = c("CODTIPCREDOR"),
        .documento = documento,
    };
    linhaGravada.resize(0);
    // The fields, their order and their widths come from the year's own table, so a layout change
    // belongs in that table and not here.
    Formata_Registro(linhaGravada, *ano.registro11, p);
    dm.Gravar_Linha(linhaGravada, true);
    return {kwim, liquidacao, tipo};
}

// Writes one settling document from CdsAux2's current row. It also reads the order in CdsAux and
// the payment in CdsAux1 for its log message, so all three cursors must stand on matching rows.
void Escritor::registro12()
{
    TClientDataSet& cds = dm.CdsAux2;
    const QString tipo = campo(cds, "TIPODOCUMENTOOP");
    const QString numero = campo(cds, "NRODOCUMENTO2");
    // Document type 99 may come without a number; for the other types a number that is empty or
    // only spaces is logged, and the record is written all the same.
    if (tipo != QLatin1String("99") && numero.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("Nº DE DOCUMENTO DA OP: ") + campo(dm.CdsAux, "NROOP")
                           + QStringLiteral(" DO EMPENHO: ") + campo(dm.CdsAux1, "NRO_EMP_KWIM"),
                       QStringLiteral("NÃO INFORMADO."), QStringLiteral("INFORMAR EM: MÓDULO CONTAS - ORDEM DE PAGAMENTO"),
                       false});
    // Both the account text and its court code are filled in, since one year's table writes the
    // first in codCTB and another the second. The value is already net of discounts: payments of
    // 100 with a discount of 30 give 70. The query filters on the sum before discounts, so a
    // document fully discounted still gets its record, with value zero.
    const TDocumentoOP d{
        .codigo = codigo,
        .tipo = tipo,
        .numero = numero,
        .conta = campo(cds, "CONTA"),
        .codigoTce = campo(cds, "CODIGOTCECONTA"),
        .fonte = campo(cds, "CODFONTERECURSOS"),
        .descricao = campo(cds, "DESCTIPODOCUMENTOOP"),
        .data = digitosData(cds, "DTEMISSAO"),
        .valor = P::Montante(valor(cds, "VLDOCUMENTO")),
    };
    linhaGravada.resize(0);
    Formata_Registro(linhaGravada, *ano.registro12, d);
    dm.Gravar_Linha(linhaGravada, true);
}

} // namespace OPSPorSequencia_

using PagamentosPorSequencia::TPagamento;

// The entries stand in the order the fields take in the line. The table is built on the first call
// and lives until the program ends, which lets a year keep a pointer to it in its TPagamentosAno
// or derive its own by replacing one field with Com_Campo. The last two entries name no source for
// their value.
const TTabelaCampos<TPagamento>& Campos11()
{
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
        {.nome = "codFontRecursos", .tipo = u"ST", .tamanho = 3, .valor = Membro<&TPagamento::fonte>},
        {.nome = "valorFonte", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TPagamento::valor>},
        {.nome = "tipoDocumentoCredor", .tipo = u"ST", .tamanho = 1, .valor = PagamentosPorSequencia::Tipo_Documento_Credor},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TPagamento::documento>},
        {.nome = "codOrgaoEmpOP", .tipo = u"ST", .tamanho = 2},
        {.nome = "codUnidadeEmpOP", .tipo = u"ST", .tamanho = 8},
    };
    return t;
}

// Here codCTB takes the account text; OPSEmpenhoSuite derives its table from this one and puts the
// account's court code there instead.
const TTabelaCampos<TDocumentoOP>& Campos12()
{
    static const TTabelaCampos<TDocumentoOP> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'2'>},
        {.nome = "codReduzidoOP", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TDocumentoOP::codigo>},
        {.nome = "tipoDocumentoOP", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TDocumentoOP::tipo>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TDocumentoOP::numero>},
        {.nome = "codCTB", .tipo = u"ST", .tamanho = 20, .valor = Membro<&TDocumentoOP::conta>},
        {.nome = "codFonteCTB", .tipo = u"ST", .tamanho = 3, .valor = Membro<&TDocumentoOP::fonte>},
        {.nome = "desctipoDocumentoOP", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TDocumentoOP::descricao>},
        {.nome = "dtEmissao", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TDocumentoOP::data>},
        {.nome = "vlDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TDocumentoOP::valor>},
    };
    return t;
}

// Describes the record 11 it is given, so a year with its own table is compared by the fields it
// really writes. The result is a list of one, to which a caller can append record 12's.
std::vector<TTabelaRegistro> Tabelas(const TTabelaCampos<TPagamento>& registro11)
{
    return {Descrever(QStringLiteral("OPS"), QStringLiteral("11"), registro11)};
}

std::vector<TTabelaRegistro> Tabelas12(const TTabelaCampos<TDocumentoOP>& registro12)
{
    return {Descrever(QStringLiteral("OPS"), QStringLiteral("12"), registro12)};
}

// Loads five result sets up front, then walks the orders in CdsAux once, finding each order's
// payments, documents and withholdings through in-memory indexes instead of a query per order. The
// lines come out nested: a record 10, then each of its records 11 followed at once by that
// payment's records 12 and 13. It works on the module's shared datasets, so whatever they held
// before is replaced.
void Gerar(TModuloGerador& dm, TListasRemessa& listas, const TRetencoes& retencoes, const TPagamentosAno& ano)
{
    using CamposCds::campo;
    using CamposCds::digitosData;
    using CamposCds::TLinhasPorChave;
    namespace P = PagamentosPorSequencia;
    namespace O = OPSPorSequencia_;
    // When the file does not open, nothing is queried or written, and the closing steps at the end
    // are skipped too.
    if (!dm.Abrir_Arquivo())
        return;

    // EMPRESA must stay first: the withholdings query further down takes it as periodo[0]. The
    // month and year are bound as numbers, so a month held as "03" is compared as 3.
    const TModuloGerador::TValores periodo{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                           {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                           {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}};

    O::Escritor e{dm, listas, ano, {}, 0, {}, {}};
    TClientDataSet& CdsAux = dm.CdsAux;
    TClientDataSet& CdsAux1 = dm.CdsAux1;
    TClientDataSet& CdsAux2 = dm.CdsAux2;
    TClientDataSet& CdsAux3 = dm.CdsAux3;
    TClientDataSet& CdsAux5 = dm.CdsAux5;
    // The payment authorizers of the entity.
    dm.Abrir_Consulta(QStringLiteral("SELECT o.perinici, o.perfinal, o.codlo, o.cpf FROM ordenper o "
                                     "WHERE o.empresa = :EMPRESA AND o.tipo_operacao = '3' ")
                          + dm.SQL_Da_Base(QStringLiteral("o")) + QStringLiteral(" ORDER BY o.pk_ordenper"),
                      CdsAux5, {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
    // The rows are kept in the query's order, by the register's key, and registro10 relies on that
    // order when periods overlap.
    for (; !CdsAux5.Eof(); CdsAux5.Next()) {
        const QString codlo = campo(CdsAux5, "CODLO");
        e.autorizadores[codlo].push_back({CdsAux5.FieldByName(QStringLiteral("PERINICI")).AsDate(),
                                          CdsAux5.FieldByName(QStringLiteral("PERFINAL")).AsDate(), codlo,
                                          Somente_Numeros(campo(CdsAux5, "CPF"))});
    }
    CdsAux5.Close();

    const QString ordem = QString::fromLatin1(O::kOrdem);
    // These joins refer to dp and dd, so they must come after despes and desdis in any query that
    // uses them. Being left joins, they keep a payment whose unit or earlier commitment is not
    // found.
    const QString unidades = QStringLiteral(
        "LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo AND tu.db = dd.db "
        "LEFT JOIN tabunidade ta ON ta.codlo = dp.codlo_ant AND ta.db = dp.db "
        "LEFT JOIN tce_restos r ON r.nro_emp_kwim = dp.nempg AND r.data_emp = dp.datae")
        + dm.SQL_Restos_Da_Base(QStringLiteral("r"), QStringLiteral("dp.db"));
    // The month's completed orders of the entity on the allocations taken
    // part, through bank accounts not of type 0.
    const QString conta = QStringLiteral(" LEFT JOIN descon dc ON dc.conta = rp.conta AND dc.db = rp.db ");
    // The three queries on the payments share this filter, so orders, paid rows and documents
    // cover the same payments. It needs the joins to ordpag (op) and descon (dc) in place. A
    // payment whose account is not found or has no type counts as type 1 and stays in. The year's
    // own row condition, such as rp.valor > 0, is added when there is one.
    const QString doMes = QStringLiteral(" WHERE op.comp = 'S' AND rp.empresa = :EMPRESA "
                                         "AND EXTRACT(MONTH FROM rp.dtlan) = :MES AND EXTRACT(YEAR FROM rp.dtlan) = :ANO "
                                         "AND COALESCE(dc.tipocontabancaria_ma, 1) <> 0 AND")
                          + P::SQL_Dotacao_Tomada() + (ano.linha.isEmpty() ? QString() : QStringLiteral("AND ") + ano.linha)
                          + dm.SQL_Da_Base(QStringLiteral("rp"));
    // A row on an allocation marked extra takes the source from the commitment itself (dp.frc);
    // the others take it from the allocation (dd.foncodigo).
    const QString fonteLinha = QStringLiteral("CASE WHEN dd.extra = 'S' THEN ") + O::SQL_Fonte("dp", "frc")
                               + QStringLiteral(" ELSE ") + O::SQL_Fonte("dd", "foncodigo") + QStringLiteral(" END");
    // The same expression goes into the queries of records 11, 12 and 13, because the liquidation
    // number is part of the key that joins them. A year's replacement used in only one of them
    // would leave the others' rows unmatched.
    const QString nroLiquidacao = ano.nroLiquidacao.isEmpty() ? P::SQL_Nro_Liquidacao() : ano.nroLiquidacao;
    const QString dtLiquidacao = ano.dtLiquidacao.isEmpty() ? P::SQL_Dt_Liquidacao() : ano.dtLiquidacao;
    // Inner joins: a payment without its parcel in dessub, or whose parcel has no liquidation in
    // viewliq, appears in neither the paid rows nor the documents.
    const QString liquidacao = QStringLiteral("JOIN viewliq v ON v.pkemp = dp.pkemp AND v.db = dp.db "
                                              "JOIN dessub ds ON ds.pkemp = rp.pkemp AND ds.numliq = v.numsub "
                                              "AND ds.numsub = rp.numsub AND ds.db = rp.db ");

    // The orders, one row per unit, date and description; in order of
    // number, unit and date, so that an order's rows of one unit follow each
    // other and its record 10 is written once.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT te.codaudesp AS codigoorgao, ") + ano.unidade
            + QStringLiteral(" AS codunidadesub, ") + P::SQL_Unidade_Completa() + QStringLiteral(" AS codlocal, ")
            + ordem
            + QStringLiteral(" AS nroop, rp.ordpg, rp.db, rp.dtlan AS dtemissaoop, "
                             "SUBSTRING(COALESCE(NULLIF(TRIM(op.produ), ''), dp.produ) FROM 1 FOR 200) AS especificacaoop, "
                             "SUM(rp.valor) AS vlop "
                             "FROM rateio_pagamento rp "
                             "LEFT JOIN despes dp ON dp.pkemp = rp.pkemp AND dp.nempg = rp.nempg AND dp.db = rp.db "
                             "LEFT JOIN desdis dd ON dd.ficha = dp.ficha AND dd.db = dp.db "
                             "LEFT JOIN tabempresa te ON te.empresa = rp.empresa AND te.db = rp.db "
                             "LEFT JOIN ordpag op ON op.ordpg = rp.ordpg AND op.db = rp.db ")
            + conta + unidades + doMes
            + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 HAVING SUM(rp.valor) > 0 ORDER BY 4, 2, 7"),
        CdsAux, periodo);

    // What each order paid per commitment and liquidation.
    const QString colunas11 = QStringLiteral(
        "tipoop, ordpg, nroop, db, dtemissaoop, codunidadesub, nro_emp_kwim, nroempenho, dtempenho, nroliquidacao, "
        "dtliquidacao, elementodespesa, codfonterecursos, codtipcredor, nrodocumento, ndesfor, ficha, codif");
    // The amount is the parcel's paid value (ds.vapag), not the apportionment's, so DISTINCT is
    // needed: a parcel of 100 settled through two otherwise equal apportionment rows counts once,
    // as 100. The parcel number numsubpago is selected only to keep different parcels apart;
    // without it two parcels of 50 would merge into one 50 instead of adding up to 100. A parcel
    // whose payment date lies outside the month adds 0, and a group left at 0 is dropped.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT ") + colunas11
            + QStringLiteral(", SUM(vlop) AS vlop FROM (SELECT DISTINCT ") + P::SQL_Tipo_Pagamento()
            + QStringLiteral(" AS tipoop, rp.ordpg, ") + ordem
            + QStringLiteral(" AS nroop, rp.db, rp.dtlan AS dtemissaoop, ") + ano.unidade
            + QStringLiteral(" AS codunidadesub, rp.nempg AS nro_emp_kwim, ") + P::SQL_Nro_Empenho()
            + QStringLiteral(" AS nroempenho, dp.datae AS dtempenho, ") + nroLiquidacao
            + QStringLiteral(" AS nroliquidacao, ") + dtLiquidacao
            + QStringLiteral(" AS dtliquidacao, dp.categoria || dp.grupo || dp.modalidade || dp.elemento "
                             "AS elementodespesa, ")
            + fonteLinha
            + QStringLiteral(" AS codfonterecursos, df.codtip AS codtipcredor, df.insmf AS nrodocumento, "
                             "df.nome AS ndesfor, SUBSTRING(CAST(dp.ficha AS VARCHAR(10)) FROM 1 FOR 1) AS ficha, "
                             "df.codif, ds.numsub AS numsubpago, "
                             "CASE WHEN EXTRACT(MONTH FROM ds.dtpag) = :MES AND EXTRACT(YEAR FROM ds.dtpag) = :ANO "
                             "THEN COALESCE(ds.vapag, 0) ELSE 0 END AS vlop "
                             "FROM rateio_pagamento rp "
                             "JOIN despes dp ON dp.pkemp = rp.pkemp AND dp.nempg = rp.nempg AND dp.db = rp.db "
                             "JOIN desdis dd ON dd.ficha = dp.ficha AND dd.db = dp.db "
                             "JOIN tabempresa te ON te.empresa = rp.empresa AND te.db = rp.db ")
            + liquidacao
            + QStringLiteral("JOIN desfor df ON df.codif = dp.codif AND df.db = dp.db "
                             "JOIN ordpag op ON op.ordpg = rp.ordpg AND op.db = rp.db ")
            + conta + unidades + doMes + QStringLiteral(") GROUP BY ") + colunas11
            + QStringLiteral(" HAVING SUM(vlop) > 0 ORDER BY nroop, nroempenho, nroliquidacao"),
        CdsAux1, periodo);

    // The documents that settled them, less the discounts.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT tipoop, nroempenho, nroliquidacao, ordpg, db, tipodocumentoop, desctipodocumentoop, "
                       "nrodocumento2, conta, codigotceconta, dtemissao, codfonterecursos, "
                       "SUM(valor) - SUM(desconto) AS vldocumento "
                       "FROM (SELECT ")
            + P::SQL_Tipo_Pagamento() + QStringLiteral(" AS tipoop, dp.nempg AS nroempenho, ") + nroLiquidacao
            + QStringLiteral(" AS nroliquidacao, rp.ordpg, rp.db, ") + P::SQL_Tipo_Documento()
            + QStringLiteral(" AS tipodocumentoop, ")
            + (ano.descricaoDocumento.isEmpty() ? P::SQL_Descricao_Documento() : ano.descricaoDocumento)
            + QStringLiteral(" AS desctipodocumentoop, cq.cheqn AS nrodocumento2, ") + P::SQL_Conta()
            + QStringLiteral(" AS conta, dc.codigo_tce AS codigotceconta, rp.dtlan AS dtemissao, ")
            + O::SQL_Fonte("det", "foncodigo")
            + QStringLiteral(" AS codfonterecursos, rp.valor, "
                             "CASE WHEN rp.cheqn = 'DESCONTO' THEN COALESCE(rp.desco, 0) ELSE 0 END AS desconto "
                             "FROM rateio_pagamento rp "
                             "LEFT JOIN despes dp ON dp.pkemp = rp.pkemp AND dp.db = rp.db "
                             "LEFT JOIN desdis dd ON dd.ficha = dp.ficha AND dd.db = dp.db ")
            + liquidacao
            + QStringLiteral("LEFT JOIN descon_detalhe det ON det.conta = rp.conta AND det.contad = rp.contad "
                             "AND det.db = rp.db "
                             "LEFT JOIN ordpag op ON op.ordpg = rp.ordpg AND op.db = rp.db "
                             "LEFT JOIN cheqord cq ON cq.cheqord = rp.cheqordr AND cq.db = rp.db "
                             "LEFT JOIN tipo_doc_financeiro doc ON doc.codigo = cq.tipodocfinan AND doc.db = cq.db")
            + conta + doMes
            + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 HAVING SUM(valor) > 0 ORDER BY 4, 2, 3, 8"),
        CdsAux2, periodo);

    // The amounts withheld from the parcels the orders paid.
    dm.Abrir_Consulta(P::SQL_Retencoes(dm.SQL_Da_Base(QStringLiteral("a")), retencoes.porNome, retencoes.porTipo,
                                       nroLiquidacao),
                      CdsAux3, dm.Valores_No_Mes({periodo[0]}));

    // The order totals: every row of the order and unit, whatever its date
    // or description.
    QHash<QString, double> totalOrdem;
    totalOrdem.reserve(CdsAux.RecordCount());
    // This pass must finish before the walk, since record 10 comes ahead of its details and
    // already states the whole total. An order paid 100 on the 5th and 50 on the 20th in one unit
    // has two rows here and a total of 150.
    for (CdsAux.First(); !CdsAux.Eof(); CdsAux.Next())
        totalOrdem[TLinhasPorChave::chave({campo(CdsAux, "CODUNIDADESUB"), campo(CdsAux, "ORDPG"), campo(CdsAux, "DB")})] +=
            O::valor(CdsAux, "VLOP");
    // The summing pass leaves the cursor at the end; without this the walk below would not run
    // once.
    CdsAux.First();

    // The detail rows by order, date and unit (11), by order, date and
    // parcel (12), by order and parcel (13). The parcel goes by the suite's
    // own commitment number: an earlier year's commitment may carry another
    // court number in its record 11.
    const TLinhasPorChave pagos(CdsAux1, [&] {
        // The parts and their order must be the same as in the lookup inside the walk, and the
        // date must be in the same digit form.
        return TLinhasPorChave::chave({campo(CdsAux1, "ORDPG"), campo(CdsAux1, "DB"), digitosData(CdsAux1, "DTEMISSAOOP"),
                                       campo(CdsAux1, "CODUNIDADESUB")});
    });
    const TLinhasPorChave documentos(CdsAux2, [&] {
        // NROEMPENHO in this dataset is the suite's number (dp.nempg), which CdsAux1 calls
        // NRO_EMP_KWIM; the column of the same name in CdsAux1 is another expression and must not
        // be used for this key.
        return TLinhasPorChave::chave({campo(CdsAux2, "ORDPG"), campo(CdsAux2, "DB"), digitosData(CdsAux2, "DTEMISSAO"),
                                       campo(CdsAux2, "NROEMPENHO"), campo(CdsAux2, "NROLIQUIDACAO"),
                                       campo(CdsAux2, "TIPOOP")});
    });
    const TLinhasPorChave retidos(CdsAux3, [&] {
        // The walk looks this key up with the order's ORDPG, so NROOP here is matched against that
        // and not against the order number printed in the records.
        return TLinhasPorChave::chave({campo(CdsAux3, "NROOP"), campo(CdsAux3, "DB"), campo(CdsAux3, "NROEMPENHO"),
                                       campo(CdsAux3, "NROLIQUIDACAO"), campo(CdsAux3, "TIPOOP")});
    });
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, CdsAux.RecordCount(), false);
    // The record 10 written last: its unit, order number and order. The
    // numbers are integers, so these three tell a record as its line's
    // leading fields do.
    QString unidAnterior, numeroAnterior, ordpgAnterior;
    // Serves twice: it forces a record 10 on the first row, when there is no previous order to
    // compare with, and after the walk it tells whether the month had any order.
    bool escreveu = false;
    // The lines of each date the order was paid on in the month, under its
    // one record 10, whose total covers them all; an order has few dates.
    std::vector<QString> datas;
    while (!CdsAux.Eof()) {
        const QString unid = campo(CdsAux, "CODUNIDADESUB");
        const QString ordpg = campo(CdsAux, "ORDPG");
        const QString db = campo(CdsAux, "DB");
        const QString numero = campo(CdsAux, "NROOP");
        const QString emissao = digitosData(CdsAux, "DTEMISSAOOP");
        // Comparing with the previous row alone is enough because the query sorts by order number,
        // unit and date. The same sort makes the row that opens an order its earliest payment
        // date, which is the one record 10 gets.
        if (!escreveu || unid != unidAnterior || numero != numeroAnterior || ordpg != ordpgAnterior) {
            unidAnterior = unid;
            numeroAnterior = numero;
            ordpgAnterior = ordpg;
            datas.clear();
            e.linha = 0;
            e.registro10(totalOrdem.value(TLinhasPorChave::chave({unid, ordpg, db})), unid, numero, emissao);
            escreveu = true;
        }
        // Rows of one order and date can differ in description alone, yet the payments are not
        // keyed by description. Each date is therefore handled once: two rows of the 5th with
        // different texts write the payments of the 5th a single time.
        if (std::find(datas.cbegin(), datas.cend(), emissao) == datas.cend()) {
            datas.push_back(emissao);
            for (const int linhaPaga : pagos.linhas(TLinhasPorChave::chave({ordpg, db, emissao, unid}))) {
                // registro11 takes no row argument, so the cursor has to be moved first; it then
                // stays on this payment while the documents below read it for their messages.
                CdsAux1.setRecNo(linhaPaga);
                const O::Escritor::TChavePaga paga = e.registro11();
                const QString& tipo = paga.tipo;
                const QString& kwim = paga.kwim;
                const QString& liquidacao = paga.liquidacao;
                for (const int linha :
                     documentos.linhas(TLinhasPorChave::chave({ordpg, db, emissao, kwim, liquidacao, tipo}))) {
                    CdsAux2.setRecNo(linha);
                    e.registro12();
                }
                for (const int linha : retidos.linhas(TLinhasPorChave::chave({ordpg, db, kwim, liquidacao, tipo}))) {
                    CdsAux3.setRecNo(linha);
                    // The caller's function writes the withholding from CdsAux3's current row,
                    // under the code of the record 11 just written.
                    retencoes.registro13(dm, e.codigo);
                }
            }
        }
        // Nothing else in the loop advances CdsAux, so the walk relies on this call to reach the
        // next order row, and it must run for skipped rows as well.
        dm.Proximo_Registro();
    }
    CdsAux.Close();
    CdsAux1.Close();
    CdsAux2.Close();
    CdsAux3.Close();
    // A month without payments: the layout's empty-file record, not a file
    // without any line.
    if (!escreveu)
        dm.Gravar_Arquivo_Vazio();
    // From here on both outcomes, with and without payments, end the same way, so the file opened
    // at the start is closed in either case.
    dm.Limpar_Filtros();
    dm.Fechar_Arquivo();
}

} // namespace OPSPorSequencia

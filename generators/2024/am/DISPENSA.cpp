// 5.20 DISPENSA: the exemptions and non-competitions of the month.
// Unlike 2025: no submission control, documents or works; items from the bids
// won; the budget allocations in 16, the suppliers in 17; 30 and 40 of the
// month; the criterion only for types 5 and 6. 2024 walks its own, over
// values, selections and checks of its own. The fields: no consortium
// unit; body TF 2, ST 2 in record 10, which has the unit twice and no
// registration motive, amount, link or e-mail.
#include "generators/2024/TdmGERA2024.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/DISPENSA/Dispensas.h"
#include "generators/2024/Registros2024.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

namespace DISPENSA_2024_ {

using CamposCds::campo;

// The values of a record of the file, each record filling its own.
struct TValores {
    // Each member starts as empty text, so a record fills just the values it has and the tables
    // can still read the others. The designated initialisers in Inicio and registro10 must follow
    // this order of declaration, so a member moved here has to be moved there too; the order of
    // the fields in the line comes from the tables instead.
    QString registro{}, tipoCadastro{}, orgao{}, unidade{}, exercicio{}, nroProcesso{}, tipoProcesso{};
    // Record 10.
    QString lei{}, dataAbertura{}, naturezaObjeto{}, criterio{}, objeto{}, justificativa{}, razao{},
        dataPublicacao{}, veiculo{}, porLote{};
    // Records 11 to 40.
    QString lote{}, dscLote{}, codItem{}, nroItem{}, tipoResponsavel{}, cpf{}, preco{}, quantidade{}, valorItem{},
        tipoDocumento{}, documento{}, inscricaoEstadual{}, uf{}, dataCredenciamento{}, percentual{};
    // The supplier's certificates: number, issue and validity of types 01
    // (INSS), 02 (FGTS) and 03 (labour debts).
    QString nroInss{}, emissaoInss{}, validadeInss{}, nroFgts{}, emissaoFgts{}, validadeFgts{}, nroCndt{},
        emissaoCndt{}, validadeCndt{};
};
using TTabela = TTabelaCampos<TValores>;

// What the records of a process repeat: its body and unit, exercise, number
// and type.
struct TCabecalho {
    // Body and unit as Responsavel_Homologacao gave them for the process in registro10, not the
    // raw columns of the row.
    TModuloGerador::TResponsavelEdital r{};
    QString exercicio{}, nroProcesso{}, tipoProcesso{};
};

// The exemption modalities of the discounts' selection.
const char* const kModalidadesDescontos = " ML.DESCMODLEI IN ('INEXIGIBILIDADE', 'INEXIGIBILIDADE ELETRÔNICA', 'DISPENSA', "
                                 "'DISPENSA ELETRÔNICA') "
                                 "AND NOT (ML.DESCMODLEI LIKE '%DISPENSA%' "
                                 "AND COALESCE(TRIM(CL.EXECUCAO_OBRA), '2') = '1') ";
// Has accented letters, so it is turned into a QString with fromUtf8; QLatin1String would garble
// them.
const char* const kCadastro = "VERIFICAR EM: COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE LICITAÇÃO";

// The phase responsibles of the process (:PK_CADLIC).
QString Sql_Responsaveis()
{
    // DISTINCT folds a person who answers for the same phase in several sessions of the process
    // into one row. The court's own number CODTCE is preferred, and NUMERO stands in when it is
    // null.
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSO, "
                          "R.CODIGO_TCE AS TIPORESP, COALESCE(D.INSMF, D.ESTRANGEIRO_DOC) AS NROCPFRESP "
                          "FROM CADLIC CL "
                          "JOIN CADLIC_SESSAO S ON S.FK_CADLIC = CL.PK_CADLIC "
                          "JOIN RESPFASELIC R ON R.FK_CADLIC_SESSAO = S.PK_CADLIC_SESSAO "
                          "JOIN DESFOR D ON D.PK_DESFOR = R.FK_DESFOR "
                          "WHERE CL.PK_CADLIC = :PK_CADLIC ")
           + TModuloGerador::SQL_Da_Base({"CL", "S", "R", "D"}) + QStringLiteral(" ORDER BY 1, 2, 3, 4");
}

// The process's first publication (:PK_CADLIC, on CdsAux2) and its checks:
// date and vehicle, the article 24 warning, an opening after it.
struct TPublicacao {
    // The date as text, in the form record 10 writes it.
    QString data;
    // The same date for comparing with the opening; it stays an invalid QDate when the process has
    // no publication.
    QDate dia;
    QString veiculo;
    // Tells a process without a publication row from one whose row has empty columns.
    bool encontrada = false;
};

// Takes the first row of the selection and copies its values out, because the records that follow
// open their own selections on the same CdsAux2. The checks can therefore run later in registro10
// without the dataset.
TPublicacao Abrir_Publicacao(TModuloGerador& dm, const QString& pkCadlic)
{
    // The key travels as text and is bound as a number; a text that is not a number would bind 0.
    dm.Abrir_Consulta(Dispensas::SQL_Publicacao(), dm.CdsAux2, {{QStringLiteral("PK_CADLIC"), Variant(qint64(pkCadlic.toLongLong()))}});
    TPublicacao r;
    r.data = CamposCds::data(dm.CdsAux2, "DTPUBLICACAO");
    // Day and vehicle are read just when there is a row; otherwise they keep the empty values the
    // checks below look for.
    if (!dm.CdsAux2.Eof()) {
        r.dia = dm.CdsAux2.FieldByName(QStringLiteral("DTPUBLICACAO")).AsDate();
        r.veiculo = campo(dm.CdsAux2, "VEICULOPUBLICACAO");
    }
    // The cursor has not moved since the opening, so this still says whether a first row came.
    r.encontrada = !dm.CdsAux2.Eof();
    return r;
}

// The two checks are independent: a process with no publication at all logs both the date and the
// vehicle, one with a date but no vehicle logs the second alone. Neither stops record 10 from
// being written.
void Verificar_Publicacao(TModuloGerador& dm, const TPublicacao& pub, const QString& processo)
{
    // A publication row with a null date counts as missing, just like no row.
    if (!pub.encontrada || pub.data.isEmpty())
        dm.Gravar_Log({QStringLiteral("Data de Publicação"),
                       QStringLiteral("Data de Publicação do Termo de Ratificação da Dispensa/Inexigibilidade deve ser "
                                      "informado: ")
                           + processo,
                       QStringLiteral("Informar em: COMPRAS > Cad.Licitação > Publicações "), false});
    if (pub.veiculo.isEmpty())
        dm.Gravar_Log({QStringLiteral("Veículo de divulgação"),
                       QStringLiteral("Nome do veículo de divulgação da Dispensa deve ser informado: ") + processo,
                       QStringLiteral("Informar em: COMPRAS > Cad.Licitação > Publicações  "), false});
}

// A warning about the legal basis: the article's text is judged by Dispensas::Artigo_24, and the
// record is written whatever the answer.
void Verificar_Artigo(TModuloGerador& dm, TClientDataSet& cds, const QString& processo)
{
    if (Dispensas::Artigo_24(campo(cds, "ARTIGO_INCISO")))
        dm.Gravar_Log({QStringLiteral("ARTIGO/INCISO"),
                       QStringLiteral("FOI INFORMADO ARTIGO 24, INCISO I OU II. PROC. LICIT. NRO. ") + processo
                           + QLatin1Char('.'),
                       QString::fromUtf8(kCadastro), true});
}

void Verificar_Abertura(TModuloGerador& dm, TClientDataSet& cds, const TPublicacao& pub, const QString& processo)
{
    // An empty publication date is the earliest of all.
    const QDate abertura = cds.FieldByName(QStringLiteral("DTABERTURA")).AsDate();
    // An opening on 10 March with a publication on 5 March is logged; one published on 10 March
    // too is not, as the comparison is strict. With a valid opening and no publication day it is
    // logged as well, and without an opening there is nothing to compare.
    if (abertura.isValid() && (!pub.dia.isValid() || abertura > pub.dia))
        dm.Gravar_Log({QStringLiteral("(10) ERRO SICOM CÓDIGO 165."),
                       QStringLiteral("DATA DE ABERTURA NÃO PODE SER MAIOR QUE A DATA DE PUBLICAÇÃO!"),
                       QStringLiteral("VERIFICAR AS PUBLICAÇÕES DO PROCESSO NRO.: ") + processo + QLatin1Char(' '),
                       false});
}


// The supplier columns over DESFOR DF: a foreign document only for one
// marked foreign, the supplier code otherwise.
const char* const kDocumentoFornecedor = "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.INSMF "
                                         "WHEN DF.CODTIP = '03' AND DF.ESTRANGEIRO = 'S' THEN DF.ESTRANGEIRO_DOC "
                                         "ELSE CAST(DF.CODIF AS VARCHAR(20)) END";

// The items won (:NUMLIC) or, for a public call, the accredited suppliers
// (:PK_CADLIC), with the supplier's columns.
QString Sql_Fornecedores(bool chamadaPublica)
{
    // The thirteen columns both selections begin with. The second one groups and sorts by
    // position, so a column added, removed or moved here shifts the numbers in its GROUP BY and
    // ORDER BY.
    const QString comum =
        QStringLiteral("CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS ANOEXERCICIOPROCESSO, "
                       "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSO, ")
        + QLatin1String(RegistrosEdital::kLote) + QStringLiteral(" AS NROLOTE, ")
        + QLatin1String(RegistrosEdital::kTipoDocumento) + QStringLiteral(" AS TIPODOCUMENTO, ")
        + QLatin1String(kDocumentoFornecedor) + QStringLiteral(" AS NRODOCUMENTO, ")
        + QLatin1String(RegistrosEdital::kNomeEstrangeiro)
        + QStringLiteral(" AS NOMEESTRANGEIRO, DF.CODIF, DF.PK_DESFOR, DF.INEST AS NROINSCRICAOESTADUAL, "
                         "DF.UF AS UFINSCRICAOESTADUAL, CP.CADPRO, ")
        + QLatin1String(RegistrosEdital::kCodItem) + QStringLiteral(" AS CODITEM");
    // From the won item (CP) through its detail (CD) and the process's item (CPL) to the process
    // (CL), then from the winning proposal (P) to the supplier (DF). These are inner joins, so an
    // item whose winner has no DESFOR row does not appear.
    const QString juncoes =
        QStringLiteral(" FROM CADPRO CP JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST "
                       "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
                       "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CD.FK_CADPROLIC "
                       "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC")
        + QLatin1String(RegistrosEdital::kModalidade)
        + QStringLiteral("JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR ");
    // Lists the aliases of the shared joins, MA and ML being those of the modality's joins; a
    // table joined later must be added too, as the public call does with CS and PL.
    const QString bases = TModuloGerador::SQL_Da_Base({"CP", "CE", "CD", "CPL", "CL", "MA", "ML", "P", "DF"});
    // The accreditation date comes from the sessions' proponents, matched on the same supplier as
    // the won item. Several sessions can repeat a row, which DISTINCT removes unless the dates
    // differ. There is no price or quantity here, so Valores_Fornecedor leaves those two empty.
    if (chamadaPublica)
        return QStringLiteral("SELECT DISTINCT ") + comum + QStringLiteral(", PL.DTCREDE AS DATACREDENCIAMENTO")
               + juncoes
               + QStringLiteral("JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC "
                                "JOIN PROLICS PL ON PL.FK_CADLIC_SESSAO = CS.PK_CADLIC_SESSAO "
                                "AND PL.FK_DESFOR = P.FK_DESFOR "
                                "WHERE CL.PK_CADLIC = :PK_CADLIC AND CP.SUBEM = 1 ")
               + bases + TModuloGerador::SQL_Da_Base({"CS", "PL"})
               + QStringLiteral(" ORDER BY NROLOTE, CODITEM, NRODOCUMENTO, DATACREDENCIAMENTO");
    // Rows alike in the first fourteen columns, unit price included, become one with their
    // quantities added: 10 and 5 units of an item won by one supplier at 2.50 give a row of 15,
    // while 5 units at 2.60 stay apart. The order 4, 13, 6, 14 is batch, item, document, unit
    // price.
    return QStringLiteral("SELECT ") + comum
           + QStringLiteral(", CP.VAUN1 AS VALORITEM, SUM(CP.QUAN1) AS QUANTIDADE") + juncoes
           + QStringLiteral("WHERE CL.NUMLIC = :NUMLIC AND CP.SUBEM = 1 ") + bases
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 ORDER BY 4, 13, 6, 14");
}

// A company's INSS and FGTS certificates are expected.
void Verificar_Certidoes(TModuloGerador& dm, TClientDataSet& cds, const QStringList& c)
{
    // Document type 2 is the company's; for any other type nothing is expected and nothing is
    // logged.
    if (campo(cds, "TIPODOCUMENTO").trimmed() != QLatin1String("2"))
        return;
    // In the order of the certificates' list: number, issue and validity for INSS, then the same
    // three for FGTS. The index below pairs legend and value, so the two orders have to stay
    // alike.
    const char* const legendas[] = {
        "NÚMERO DA CERTIDÃO DE REGULARIDADE DO INSS", "DATA DE EMISSÃO DA CERTIDÃO DE REGULARIDADE DO INSS",
        "DATA DE VALIDADE DA CERTIDÃO DE REGULARIDADE DO INSS", "NÚMERO DA CERTIDÃO DE REGULARIDADE DO FGTS",
        "DATA DE EMISSÃO DA CERTIDÃO DE REGULARIDADE DO FGTS", "DATA DE VALIDADE DA CERTIDÃO DE REGULARIDADE DO FGTS"};
    // `c` must hold at least six entries. The labour-debt certificate, which follows them in the
    // list, is written in the records but not checked here; each missing text is logged on its
    // own, so a company without any certificate logs six lines.
    for (int i = 0; i < 6; ++i)
        if (c[i].trimmed().isEmpty())
            dm.Gravar_Log({QString::fromUtf8(legendas[i]),
                           QStringLiteral("NÃO INFORMADO. CNPJ: ") + campo(cds, "NRODOCUMENTO"),
                           QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> CERTIDÃO DE REGISTRO "
                                          "CADASTRAL DO FORNECEDOR"),
                           true});
}


// The highest-discount (30) or lowest-addition (40) items of the process
// (:EMPRESA, :PK_CADLIC).
QString Sql_Descontos_Base(bool acrescimo)
{
    // The document for supplier types 01 and 02 is AUDESP_NUMERO here, not the INSMF that
    // Sql_Fornecedores uses. DOC and CS give no column: as inner joins they demand at least one
    // row of each for the process, and DISTINCT removes the repeats they cause. The text must end
    // in exactly the ORDER BY that Sql_Descontos cuts off.
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, CL.ANO AS EXERCICIOPROCESSO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSO, "
                          "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                          "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, CP.CADPRO, ")
           + QLatin1String(RegistrosEdital::kLote) + QStringLiteral(" AS NROLOTE, ")
           + QLatin1String(RegistrosEdital::kCodItem) + QStringLiteral(" AS CODITEM, CF.PERCF AS PERCDESCONTO, ")
           + QLatin1String(RegistrosEdital::kTipoDocumento)
           + QStringLiteral(" AS TIPODOCUMENTO, CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.AUDESP_NUMERO "
                            "ELSE CAST(DF.CODIF AS VARCHAR(20)) END AS NRODOCUMENTO, ")
           + QLatin1String(RegistrosEdital::kNomeEstrangeiro)
           + QStringLiteral(" AS NOMEESTRANGEIRO "
                            "FROM CADPRO CP JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST "
                            "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
                            "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CD.FK_CADPROLIC "
                            "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC")
           + QLatin1String(RegistrosEdital::kModalidade)
           + QStringLiteral("JOIN REGPRECODOC DOC ON DOC.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR "
                            "JOIN CADPRO_FINAL CF ON CF.PK_CADPRO_FINAL = CP.FK_CADPRO_FINAL "
                            "WHERE CL.COMP = '3' AND CP.SUBEM = 1 AND CL.DTHOM IS NOT NULL "
                            "AND CL.EMPRESA = :EMPRESA AND CL.PK_CADLIC = :PK_CADLIC AND")
           + QString::fromUtf8(kModalidadesDescontos)
           + (acrescimo ? QStringLiteral("AND UPPER(CL.DISCR7) LIKE '%MENOR ACRESCIMO%' AND CL.REDUZ = 'P' "
                                         "AND CL.FLG_TABELA_REF = 'S' ")
                        : QStringLiteral("AND CL.DISCR7 LIKE '%MAIOR DESCONTO%' "))
           + TModuloGerador::SQL_Da_Base({"CP", "CE", "CD", "CPL", "CL", "MA", "ML", "DOC", "CS", "P", "DF", "CF"})
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
}


// FindField gives null for a column the selection does not have, and the value is then empty. This
// lets one filling function serve selections with different columns.
QString Valor_Opcional(TClientDataSet& cds, const char* nome)
{
    return cds.FindField(QLatin1StringView(nome)) ? RegistrosEdital::Valor(cds, nome, 4) : QString();
}

// The values every table-written record but the tenth starts from; registro10 fills its own. What
// is not named here stays empty until the caller sets it.
TValores Inicio(const char* registro, const TCabecalho& c)
{
    return {.registro = QLatin1String(registro),
            .orgao = c.r.orgao,
            .unidade = c.r.unidade,
            .exercicio = c.exercicio,
            .nroProcesso = c.nroProcesso,
            .tipoProcesso = c.tipoProcesso};
}

// Records 11, 12, 13 and 15 of a row of their selections: its own exercise,
// number and type, and the batch, description, item, number, price and
// quantity it has.
TValores Valores_Item(const char* registro, const TCabecalho& c, TClientDataSet& cds)
{
    TValores v = Inicio(registro, c);
    // The row's own year, number and type replace those Inicio took from the process; body and
    // unit remain the ones of the ratification, which these selections do not bring.
    v.exercicio = campo(cds, "ANOEXERCICIOPROCESSO");
    v.nroProcesso = campo(cds, "NROPROCESSO");
    // Record 11 thus carries the type worked out by Tipo_Processo_Por_Posicao, and records 12, 13
    // and 15 the one of Tipo_Processo.
    v.tipoProcesso = campo(cds, "TIPOPROCESSO");
    // The four selections differ in columns: the batch is absent from record 12's, the item code
    // from record 11's and the description from all but record 11's. Opcional covers those gaps.
    v.lote = RegistrosEdital::Opcional(cds, "NROLOTE");
    v.dscLote = RegistrosEdital::Opcional(cds, "DESCLOTE");
    v.codItem = Somente_Numeros(RegistrosEdital::Opcional(cds, "CODITEM"));
    v.nroItem = RegistrosEdital::Opcional(cds, "NROITEM");
    // Just Sql_Cotacoes has price and quantity; for records 11, 12 and 13 both stay empty and
    // their tables do not ask for them.
    v.preco = Valor_Opcional(cds, "VLCOTPRECOSUNITARIO");
    v.quantidade = Valor_Opcional(cds, "QUANTIDADE");
    return v;
}

// Year, number and type stay those of the process, because the row adds just the kind of
// responsible and the document.
TValores Valores_Responsavel(const TCabecalho& c, TClientDataSet& cds)
{
    TValores v = Inicio("14", c);
    v.tipoResponsavel = campo(cds, "TIPORESP");
    // Punctuation is dropped so that the digits of a formatted number fit the 11 positions of the
    // field.
    v.cpf = Extrai_Numeros(campo(cds, "NROCPFRESP"));
    return v;
}

// Serves records 17 and 20 alike: it fills what the row has, and each table picks its fields. The
// process type stays the walk's, as Sql_Fornecedores returns none.
TValores Valores_Fornecedor(const char* registro, const TCabecalho& c, TClientDataSet& cds,
                            const QStringList& certidoes)
{
    TValores v = Inicio(registro, c);
    v.tipoDocumento = campo(cds, "TIPODOCUMENTO");
    v.documento = Extrai_Numeros(campo(cds, "NRODOCUMENTO"));
    v.inscricaoEstadual = Somente_Numeros(campo(cds, "NROINSCRICAOESTADUAL"));
    v.uf = campo(cds, "UFINSCRICAOESTADUAL");
    v.lote = campo(cds, "NROLOTE");
    v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
    // Quantity and value exist for won items alone; in a public call's selection the columns are
    // absent and both come out empty.
    v.quantidade = Valor_Opcional(cds, "QUANTIDADE");
    v.valorItem = Valor_Opcional(cds, "VALORITEM");
    // The reverse case: the accreditation date is a column of the public call's selection alone,
    // and reading it without this test would ask for a field that is not there.
    if (cds.FindField(QLatin1StringView("DATACREDENCIAMENTO")))
        v.dataCredenciamento = CamposCds::data(cds, "DATACREDENCIAMENTO");
    // The targets in the order of the certificates' list, three per kind: entry 0 is the INSS
    // number, entry 3 the FGTS number, entry 8 the validity of the labour-debt one. Changing this
    // order without the list's would put dates in the number fields.
    QString* const campos[] = {&v.nroInss, &v.emissaoInss, &v.validadeInss, &v.nroFgts, &v.emissaoFgts,
                               &v.validadeFgts, &v.nroCndt, &v.emissaoCndt, &v.validadeCndt};
    // Stops at the shorter of the two, so a list of six entries fills INSS and FGTS and leaves the
    // labour-debt fields empty.
    for (int i = 0; i < 9 && i < certidoes.size(); ++i)
        *campos[i] = certidoes[i];
    return v;
}

// Year and number come from the row and the type from the process, since the discounts' selection
// has no type column. The record number passed in is the sole difference between 30 and 40 here.
TValores Valores_Desconto(const char* registro, const TCabecalho& c, TClientDataSet& cds)
{
    TValores v = Inicio(registro, c);
    v.exercicio = campo(cds, "EXERCICIOPROCESSO");
    v.nroProcesso = campo(cds, "NROPROCESSO");
    v.tipoDocumento = campo(cds, "TIPODOCUMENTO");
    v.documento = Extrai_Numeros(campo(cds, "NRODOCUMENTO"));
    v.lote = campo(cds, "NROLOTE");
    v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
    v.percentual = CamposCds::valor(cds, "PERCDESCONTO");
    return v;
}


// For plain ASCII text such as field codes and kPorLote. Constants with accents, such as
// kModalidades, need QString::fromUtf8 instead.
QString L(const char* texto)
{
    return QLatin1String(texto);
}

// Used for record 16, which is put together field by field and not from a table.
QString F(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

// Ratified in the month, sent or rectified in the period.
QString Do_Mes()
{
    // Starts with AND, so it must follow another condition, and the outer parentheses keep its ORs
    // from escaping it. Needs the binds :MES, :INICIO and :FIM. A process ratified in March and
    // sent on 10 April comes in March by its ratification and again in April, when that is the
    // period, by the sending date. A rectification date counts just with HOUVE_RETIF = 'S'.
    return QStringLiteral(" AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                          "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                          "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM "
                          "OR (CL.HOUVE_RETIF = 'S' AND CL.DTRETIF BETWEEN :INICIO AND :FIM)) ");
}

// The entity's ratified waivers of the month (SQL over CADLIC CL), of any
// modality.
QString Do_Mes_Da_Entidade()
{
    // Shared by the walk's selection and by the readings of TDoMes, so that a change in what
    // belongs to the month reaches both; a condition added to one side alone could leave a walked
    // process without its allocations.
    return QStringLiteral("CL.COMP = '3' AND CL.DTHOM IS NOT NULL AND CL.EMPRESA = :EMPRESA") + Do_Mes();
}

QString Tipo_Processo()
{
    return TModuloGerador::SQL_Tipo_Processo_Dispensa(QStringLiteral("'0'"));
}

// The same type, the law read from the article's text as it stands.
QString Tipo_Processo_Por_Posicao()
{
    // Works by finding the helper's condition character for character. If that text changes there,
    // nothing is replaced, no error shows and record 11 gets the same type as the others. An
    // article reading "LEI 14.133/21" or "LEI 14133/21" satisfies the new condition.
    return Tipo_Processo().replace(QStringLiteral("(SELECT P.NUMERO FROM PEGA_NUMERO(CL.ARTIGO_INCISO) P) LIKE '%14133%'"),
                                   QStringLiteral("(POSITION('14.133' IN CL.ARTIGO_INCISO) > 0 "
                                                  "OR POSITION('14133' IN CL.ARTIGO_INCISO) > 0)"));
}

// A waiver whose EXECUCAO_OBRA is 1 is left out; a null counts as 2 and stays. The exclusion looks
// for DISPENSA in the modality, so an INEXIGIBILIDADE with 1 stays too. Starts with AND, as it
// follows the month's condition.
const char* const kModalidades = " AND ML.DESCMODLEI IN ('INEXIGIBILIDADE', 'INEXIGIBILIDADE ELETRÔNICA', 'DISPENSA', "
                                 "'DISPENSA ELETRÔNICA') "
                                 "AND NOT (ML.DESCMODLEI LIKE '%DISPENSA%' "
                                 "AND TRIM(COALESCE(CL.EXECUCAO_OBRA, '2')) = '1') ";

// The walk of the whole file: one row per process, from which registro10 takes the state the other
// records use. Needs the binds of Do_Mes and :EMPRESA.
QString Sql_Processos()
{
    // The kind of registration is 1 unless a rectification falls in a later month: ratified on 10
    // March and rectified on 20 March gives 1, rectified on 4 May gives the first character of
    // TIPOCADASTRO_TCE, or X when that is empty, which registro10 logs. The law is 1 when the
    // article mentions 14133 or 14.133 and 2 otherwise, a null article included.
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, "
                          "CASE WHEN CL.HOUVE_RETIF = 'S' AND CL.DTRETIF >= CL.DTHOM "
                          "AND EXTRACT(MONTH FROM CL.DTRETIF) > EXTRACT(MONTH FROM CL.DTHOM) "
                          "THEN COALESCE(NULLIF(SUBSTRING(CL.TIPOCADASTRO_TCE FROM 1 FOR 1), ''), 'X') ELSE '1' END "
                          "AS TIPOCADASTRO, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS ANOEXERCICIOPROCESSO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSO, CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, "
                          "CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, ")
           + Tipo_Processo()
           + QStringLiteral(
                 " AS TIPOPROCESSO, CL.DATAE AS DTABERTURA, COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, "
                 "SUBSTRING(CL.DISCR FROM 1 FOR 250) AS OBJETO, CL.JUSTIF_CONTRATACAO_GAVRO AS JUSTIFICATIVA, "
                 "SUBSTRING(CL.JUSTIFCONTRATACAOTCE FROM 1 FOR 250) AS RAZAO, "
                 // By batch: no item of the process's number without one.
                 "CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' AND NOT EXISTS (SELECT 1 FROM CADPROLIC L "
                 "WHERE L.NUMLIC = CL.NUMLIC AND L.LOTELIC IS NULL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("L"))
           + QStringLiteral(
                 ") THEN 'LOTE' WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN 'GLOBAL' ELSE 'ITEM' END AS PROCESSOPORLOTE, "
                 "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, CL.NUMLIC, "
                 "CL.ARTIGO_INCISO, "
                 "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' ELSE '2' END "
                 "AS LEI_LICITACAO, "
                 "CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' "
                 "WHEN UPPER(CL.DISCR7) LIKE '%MENOR ACRESCIMO%' AND CL.REDUZ = 'P' AND CL.FLG_TABELA_REF = 'S' "
                 "THEN '2' ELSE '3' END AS TIPOSCRITERIO "
                 "FROM CADLIC CL")
           + L(RegistrosEdital::kModalidade)
           // Only the joins that select: outer joins of the contracts,
           // publications or items would give no column and only repeat each
           // process's row (with its type's procedure call) for DISTINCT.
           + QStringLiteral("JOIN CADLICITACAO LIC ON LIC.FK_CADLIC = CL.PK_CADLIC "
                            "WHERE ")
           + Do_Mes_Da_Entidade()
           + QString::fromUtf8(kModalidades) + TModuloGerador::SQL_Da_Base({"CL", "MA", "ML", "LIC"})
           + QStringLiteral(" ORDER BY CL.PK_CADLIC, COALESCE(CL.CODTCE, CL.NUMERO)");
}

// The bids won of the process (:PK_CADLIC) with the process's columns.
QString Sql_Lances(const QString& tipo, const QString& colunas, const QString& juncoes, const QString& condicoes,
                   const QString& cauda)
{
    // The first four columns are fixed and `colunas` follows from the fifth, which is what callers
    // sorting by position rely on. `juncoes` goes before WHERE, `condicoes` must begin with AND,
    // and `cauda` comes last for the ORDER BY. With SELECT DISTINCT, what the order uses must also
    // be among the columns.
    return QStringLiteral("SELECT DISTINCT CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS ANOEXERCICIOPROCESSO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSO, ")
           + tipo + QStringLiteral(" AS TIPOPROCESSO, ") + colunas
           + QStringLiteral(" FROM CADPRO CP "
                            "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
                            "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CD.FK_CADPROLIC "
                            "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC")
           + L(RegistrosEdital::kModalidade) + juncoes
           + QStringLiteral(" WHERE CL.PK_CADLIC = :PK_CADLIC AND CP.SUBEM = 1 ") + condicoes
           + TModuloGerador::SQL_Da_Base({"CP", "CD", "CPL", "CL", "MA", "ML"}) + cauda;
}

// Keeps items that have a batch in a process judged GLOBAL. Records 11 and 13, which use it, are
// written just for processes registro10 found to be by batch.
const char* const kPorLote = " AND CPL.LOTELIC IS NOT NULL AND CL.DISCR7 LIKE '%GLOBAL%' ";

// Sql_Lances places this before its WHERE, so the condition SQL_Da_Base adds for CE belongs to the
// join's ON.
QString Cadest()
{
    return QStringLiteral(" JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST ") + TModuloGerador::SQL_Da_Base(QStringLiteral("CE"));
}

QString Sql_Lotes()
{
    // The batch is four characters of LOTELIC from the fifth on: 00010023 gives 0023. The
    // description comes through an inner join, so a batch without its CADLOTELIC row gives no
    // record 11. The order covers all six columns.
    return Sql_Lances(Tipo_Processo_Por_Posicao(),
                      QStringLiteral("COALESCE(SUBSTRING(CPL.LOTELIC FROM 5 FOR 4), '') AS NROLOTE, CLL.DESCR AS DESCLOTE"),
                      QStringLiteral(" JOIN CADLOTELIC CLL ON CPL.FK_CADLOTELIC = CLL.PK_CADLOTELIC "),
                      L(kPorLote) + TModuloGerador::SQL_Da_Base(QStringLiteral("CLL")),
                      QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6"));
}

// Items of any process, by batch or not. CADPRO is written in no field of the record;
// Gravador::linha needs it for the list of items sent.
QString Sql_Itens()
{
    return Sql_Lances(Tipo_Processo(),
                      QStringLiteral("CPL.ITEM_AG AS NROITEM, CP.CADPRO, ") + L(RegistrosEdital::kCodItem)
                          + QStringLiteral(" AS CODITEM"),
                      Cadest(), QString(), QStringLiteral(" ORDER BY 1, NROITEM, CODITEM"));
}

// The items again, now paired with their batch; the walk asks for them just when the process is by
// batch.
QString Sql_Itens_Lote()
{
    return Sql_Lances(Tipo_Processo(),
                      QStringLiteral("COALESCE(SUBSTRING(CPL.LOTELIC FROM 5 FOR 4), '') AS NROLOTE, CE.CADPRO, ")
                          + L(RegistrosEdital::kCodItem) + QStringLiteral(" AS CODITEM"),
                      Cadest(), L(kPorLote), QStringLiteral(" ORDER BY NROLOTE, CODITEM, CADPRO"));
}

QString Sql_Cotacoes()
{
    // Price and quantity are those of the process's item (CPL), the quoted ones, not the winning
    // bid's, which record 17 brings from CP.
    return Sql_Lances(Tipo_Processo(),
                      QStringLiteral("CP.CADPRO, ") + L(RegistrosEdital::kCodItem) + QStringLiteral(" AS CODITEM, ")
                          + L(RegistrosEdital::kLote)
                          + QStringLiteral(" AS NROLOTE, CPL.VAMED1 AS VLCOTPRECOSUNITARIO, CPL.QUAN1 AS QUANTIDADE"),
                      Cadest(), QString(), QStringLiteral(" ORDER BY NROLOTE, CODITEM, CADPRO"));
}

// The item details without an allocation, with a balance, of every process
// under `condicao`: PK_CADLIC first, a process's rows together by item.
QString Sql_Sem_Ficha_Dos_Processos(const QString& condicao)
{
    // A detail has a balance when quantity or value differs: 10 of 10 units but 450 of 500 in
    // value still counts. The join to CPL goes through CPD, so a balance without its detail row
    // drops out despite the LEFT JOIN. The order by process and item gives the log its order in
    // registro16.
    return QStringLiteral("SELECT CL.PK_CADLIC, CL.PROCLIC AS NROPROCESSO_KWIM, CL.NUMLIC, Z.ITEM")
           + QLatin1String(Dispensas::kSaldos)
           + QStringLiteral("LEFT JOIN CADPROLIC_DETALHE CPD ON CPD.NUMLIC = Z.NUMLIC AND CPD.ITEM = Z.ITEM AND CPD.DB = Z.DB "
                            "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CPD.FK_CADPROLIC "
                            "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC WHERE ")
           + condicao
           + QStringLiteral(" AND Z.FICHA IS NULL AND ((Z.QTDENC <> Z.QTDADT) OR (Z.VALORENC <> Z.VALORADT)) ")
           + TModuloGerador::SQL_Da_Base({"CPL", "CL"}) + QStringLiteral(" ORDER BY 1, 4");
}

// The discounts (30) or additions (40) of the process that the month brings.
QString Sql_Descontos(bool acrescimo)
{
    // The base selection already ends in its ORDER BY, and a condition cannot come after one. The
    // ending is cut off, the month's condition joined to the WHERE and a new order put at the end.
    QString sql = Sql_Descontos_Base(acrescimo);
    const QString ordem = QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
    // Cuts by length alone, 39 characters, without looking at them: `ordem` must stay identical to
    // the base's ending, or the cut leaves broken SQL.
    sql.chop(ordem.size());
    return sql + Do_Mes() + QStringLiteral("  order by 1,2,3,4,5,6,7,8,9");
}

// Ends the two messages of registro10 on justification and reason, right after the process number,
// hence the full stop it begins with.
const char* const kFechoDispensa = ". Esse campo se torna visível quando o campo \"Base Legal - Art. 24, I e II\" for \"Não\".";
const char* const kOndeTribunal = "Informar em: COMPRAS > Cad.Licitação > Aba Tribunal de Contas ";

// The order of the rows is the order of the fields in the line, and Membro ties each to the value
// it reads. The static inside the function is built at the first call, so the table is ready even
// if another file's initialisation asks for it. The unit's two fields read the same member.
const TTabela& k10()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoCadastro>},
        {.nome = "leiLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::lei>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespRepetida", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAbertura>},
        {.nome = "naturezaObjeto", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::naturezaObjeto>},
        {.nome = "tipoCriterio", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::criterio>},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 500, .valor = Membro<&TValores::objeto>},
        {.nome = "justificativa", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::justificativa>},
        {.nome = "razao", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::razao>},
        {.nome = "dtPublicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataPublicacao>},
        {.nome = "veiculoPublicacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::veiculo>},
        {.nome = "processoPorLote", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::porLote>},
    };
    return t;
}

// The batch's description is of type SE, unlike the ST of the other texts.
const TTabela& k11()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "dscLote", .tipo = u"SE", .tamanho = 250, .valor = Membro<&TValores::dscLote>},
    };
    return t;
}

// Item code and item number without the batch, which record 13 supplies for processes that have
// one.
const TTabela& k12()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "nroItem", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TValores::nroItem>},
    };
    return t;
}

// Links a batch to an item: as many lines for a batch as it has items.
const TTabela& k13()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
    };
    return t;
}

const TTabela& k14()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "tipoResp", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoResponsavel>},
        {.nome = "nroCPFResp", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TValores::cpf>},
    };
    return t;
}

// The quoted prices. Both amounts are of type VL4, and Valores_Item fills them through
// Valor_Opcional.
const TTabela& k15()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "vlCotPrecosUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
    };
    return t;
}

// Batch, item, quantity and value come after the certificates here, while record 20 has batch and
// item before them. Both read the same values, so the difference lives in the tables alone.
const TTabela& k17()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::uf>},
        {.nome = "nroCertidaoInss", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroInss>},
        {.nome = "dtEmissaoCertidaoInss", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoInss>},
        {.nome = "dtValidadeCertidaoInss", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeInss>},
        {.nome = "nroCertidaoFgts", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroFgts>},
        {.nome = "dtEmissaoCertidaoFgts", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoFgts>},
        {.nome = "dtValidadeCertidaoFgts", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeFgts>},
        {.nome = "nroCertidaoCndt", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroCndt>},
        {.nome = "dtEmissaoCertidaoCndt", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoCndt>},
        {.nome = "dtValidadeCertidaoCndt", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeCndt>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
        {.nome = "vlItem", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::valorItem>},
    };
    return t;
}

// Has the accreditation date where record 17 has quantity and value, because an accredited
// supplier's selection brings neither amount.
const TTabela& k20()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "dtCredenciamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataCredenciamento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::uf>},
        {.nome = "nroCertidaoInss", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroInss>},
        {.nome = "dtEmissaoCertidaoInss", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoInss>},
        {.nome = "dtValidadeCertidaoInss", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeInss>},
        {.nome = "nroCertidaoFgts", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroFgts>},
        {.nome = "dtEmissaoCertidaoFgts", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoFgts>},
        {.nome = "dtValidadeCertidaoFgts", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeFgts>},
        {.nome = "nroCertidaoCndt", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroCndt>},
        {.nome = "dtEmissaoCertidaoCndt", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoCndt>},
        {.nome = "dtValidadeCertidaoCndt", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeCndt>},
    };
    return t;
}

// Records 30 and 40.
const TTabela& k30()
{
    // The record number is a value like the others, which is why one table writes both records:
    // Valores_Desconto receives 30 or 40.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "vlPercentual", .tipo = u"VL", .tamanho = 6, .valor = Membro<&TValores::percentual>},
    };
    return t;
}

// Describes the records written from tables. Record 16 has no entry because registro16 builds its
// line by hand, and record 40 has none of its own because it shares k30. A new table must be
// listed here as well as used in its method.
std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("DISPENSA"), {{"10", &k10()}, {"11", &k11()}, {"12", &k12()},
        {"13", &k13()}, {"14", &k14()}, {"15", &k15()}, {"17", &k17()}, {"20", &k20()}, {"30", &k30()}});
}

const char* const kFichas = "(16) CLASSIFICAÇÃO DAS FICHAS";
const char* const kOndeFichas = "VERIFICAR EM: COMPRAS >> LICITAÇÕES >> ADITAMENTOS >> APOSTILAMENTO";

// The allocations with a balance and the details without one, each read
// once for the month's processes (the allocations' balances are worked out
// for the whole database at every reading), by the process. The month's
// condition without the modalities' is wider than the walk's: a process the
// walk leaves out is never looked up.
struct TDoMes {
    // The two readings stay open on CdsAux4 and CdsAux8 for the whole walk, and the members keep
    // row numbers by process. No other record may open a selection on those two datasets
    // meanwhile, or the row numbers would point into other data.
    explicit TDoMes(TdmGERA2024& dm)
        : fichas(Dispensas::Lidas_No_Mes(dm, Dispensas::SQL_Fichas_Dos_Processos(
                                     dm, Do_Mes_Da_Entidade(), Dispensas::TUnidadeDaFicha::PelaChave), dm.CdsAux4)),
          semFicha(Dispensas::Lidas_No_Mes(dm, Sql_Sem_Ficha_Dos_Processos(Do_Mes_Da_Entidade()), dm.CdsAux8))
    {
    }
    const CamposCds::TLinhasPorChave fichas, semFicha;
};

// Writes the records of one process at a time. registro10 must run first: it loads the key,
// numbers, type and responsible from the current row of CdsAux, and the other methods read them.
// They share CdsAux2, each finishing with it before the next opens it.
struct Gravador {
    TdmGERA2024& dm;
    // A reference, so the readings must outlive the writer; GeraAM_DISPENSA creates them just
    // before it.
    const TDoMes& doMes;
    // Text of the current process, replaced at each registro10. `numlic` binds the won items'
    // selection, `pk` the others, and `processoKwim` is the number shown in the messages.
    QString pk, numlic, processoKwim, exercicio, nroProcesso, tipoProcesso;
    TModuloGerador::TResponsavelEdital r;

    TModuloGerador::TValores Chave() const
    {
        return {{QStringLiteral("PK_CADLIC"), Variant(qint64(pk.toLongLong()))}};
    }
    // Record type, body zero-filled and unit.
    QString inicio(const char* registro) const
    {
        // Opens record 16 alone; the other records get the same values through their tables.
        return F("TF", 2, L(registro)) + F("TF", 2, r.orgao) + F("ST", 8, r.unidade);
    }
    TCabecalho cabecalho() const
    {
        return {.r = r, .exercicio = exercicio, .nroProcesso = nroProcesso, .tipoProcesso = tipoProcesso};
    }
    QString processo() const
    {
        // The second part of record 16's opening, in the same widths and types the tables give
        // year, number and type.
        return F("ST", 4, exercicio) + F("ST", 16, nroProcesso) + F("TF", 1, tipoProcesso);
    }
    void abrir(const QString& sql, TClientDataSet& cds, const TModuloGerador::TValores& valores)
    {
        dm.Abrir_Consulta(sql, cds, valores);
        // Restarts the partial bar with the size of this selection. registro14 opens its own
        // without passing here, so the bar does not change for it.
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    }
    void linha(const QString& texto, TClientDataSet* item)
    {
        dm.Gravar_Linha(texto, true);
        // With a dataset given, its current row must have a CADPRO column. Records 12, 13, 15, 17
        // and 20 all pass theirs, so an item appears in the list once for each line written, not
        // once in all.
        if (item)
            dm.listaItensRemessa.append(campo(*item, "CADPRO"));
    }
    void linha(const TTabela& tabela, const TValores& v, TClientDataSet* item)
    {
        linha(Formata_Registro(tabela, v), item);
    }
    bool registro10();
    void registro11();
    void registro12();
    void registro13();
    void registro14();
    void registro15();
    void registro16();
    void registro17ou20();
    void registros30e40();
};

// True when the process is by batch.
bool Gravador::registro10()
{
    // The row of the walk itself: nothing called from here may move or reopen CdsAux.
    TClientDataSet& cds = dm.CdsAux;
    pk = campo(cds, "PK_CADLIC");
    numlic = campo(cds, "NUMLIC");
    processoKwim = campo(cds, "NROPROCESSO_KWIM");
    exercicio = campo(cds, "ANOEXERCICIOPROCESSO");
    nroProcesso = campo(cds, "NROPROCESSO");
    // Trimmed because registro10 and registro17ou20 compare the whole text with a single digit,
    // and a padded value would match none.
    tipoProcesso = campo(cds, "TIPOPROCESSO").trimmed();
    const QString tipoCadastro = campo(cds, "TIPOCADASTRO");
    // X is the mark Sql_Processos gives a later rectification without its kind. The message does
    // not stop the record.
    if (tipoCadastro.trimmed() == u"X")
        dm.Gravar_Log({QStringLiteral("(10) TIPO - RETIFICAÇÃO/ANULAÇÃO/REVOGAÇÃO/MODIFICAÇÃO"),
                       QStringLiteral("NÃO INFORMADO. PROCESSO NRO: ") + processoKwim,
                       QStringLiteral("INFORMAR EM COMPRAS >> CAD. LICITAÇÃO >> TRIBUNAL DE CONTAS"), false});
    // The unit and body of the year of ratification, which may not be the year of the process.
    // Each record of the process uses this result.
    r = dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"), campo(cds, "EXERCICIOHOMOLOGACAO"));
    // Read now and kept by value: CdsAux2 is opened again by the records that follow.
    const TPublicacao pub = Abrir_Publicacao(dm, pk);
    // Only an empty text is missing here; blanks pass.
    if (campo(cds, "JUSTIFICATIVA").isEmpty())
        dm.Gravar_Log({QStringLiteral("Justificativa da Dispensa/inexigibilidade"),
                       QStringLiteral("Justificativa da Dispensa/inexigibilidade deve ser informado: ") + processoKwim
                           + QString::fromUtf8(kFechoDispensa),
                       QString::fromUtf8(kOndeTribunal), false});
    if (campo(cds, "RAZAO").isEmpty())
        dm.Gravar_Log({QStringLiteral("Razão da escolha do Fornecedor da Dispensa/inexigibilidade"),
                       QStringLiteral("Razão da escolha do Fornecedor da Dispensa/inexigibilidade deve ser informado: ")
                           + processoKwim + QString::fromUtf8(kFechoDispensa),
                       QString::fromUtf8(kOndeTribunal), false});
    Verificar_Publicacao(dm, pub, processoKwim);
    // Of the three answers of the selection, LOTE gives 1 in the record, and both GLOBAL and ITEM
    // give 2.
    const bool porLote = campo(cds, "PROCESSOPORLOTE").trimmed() == u"LOTE";
    Verificar_Artigo(dm, cds, processoKwim);
    // The cleaned copies go to the record; the checks for a missing text above look at the columns
    // as stored.
    const QString objeto = Dispensas::Texto_Limpo(campo(cds, "OBJETO"));
    const QString justificativa = Dispensas::Texto_Limpo(campo(cds, "JUSTIFICATIVA"));
    const QString razao = Dispensas::Texto_Limpo(campo(cds, "RAZAO"));
    Verificar_Abertura(dm, cds, pub, processoKwim);
    // A process of type 5 judged by MAIOR DESCONTO sends criterion 1; the same process with type 2
    // sends the field empty, though the selection worked out a criterion for it.
    const bool comCriterio = tipoProcesso == u"5" || tipoProcesso == u"6";
    // Named in the order the members are declared, as the language demands; the law stands after
    // the type here but third in the line, where k10 puts it.
    const TValores v{.registro = QStringLiteral("10"),
                        .tipoCadastro = tipoCadastro,
                        .orgao = r.orgao,
                        .unidade = r.unidade,
                        .exercicio = exercicio,
                        .nroProcesso = nroProcesso,
                        .tipoProcesso = tipoProcesso,
                        .lei = campo(cds, "LEI_LICITACAO"),
                        .dataAbertura = CamposCds::data(cds, "DTABERTURA"),
                        .naturezaObjeto = campo(cds, "NATUREZAOBJETO"),
                        .criterio = comCriterio ? campo(cds, "TIPOSCRITERIO") : QString(),
                        .objeto = objeto,
                        .justificativa = justificativa,
                        .razao = razao,
                        .dataPublicacao = pub.data,
                        .veiculo = pub.veiculo,
                        .porLote = porLote ? QStringLiteral("1") : QStringLiteral("2")};
    dm.Gravar_Linha(Formata_Registro(k10(), v), true);
    // The caller uses this to decide on records 11 and 13, so the batches sent agree with the flag
    // just written.
    return porLote;
}

void Gravador::registro11()
{
    TClientDataSet& cds = dm.CdsAux2;
    abrir(Sql_Lotes(), cds, Chave());
    for (; !cds.Eof(); cds.Next()) {
        const QString lote = campo(cds, "NROLOTE");
        const QString descricao = campo(cds, "DESCLOTE");
        // A batch without description is logged and its line is still written, with the field
        // empty.
        if (descricao.trimmed().isEmpty())
            dm.Gravar_Log({QStringLiteral("(11) DESCRIÇÃO DO LOTE"),
                           QStringLiteral("NÃO INFORMADO. Processo: ") + processoKwim + QStringLiteral(". Lote: ") + lote,
                           QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> LOTES"), false});
        // A batch is not an item and its selection has no CADPRO, hence the null.
        linha(k11(), Valores_Item("11", cabecalho(), cds), nullptr);
    }
}

void Gravador::registro12()
{
    TClientDataSet& cds = dm.CdsAux2;
    abrir(Sql_Itens(), cds, Chave());
    for (; !cds.Eof(); cds.Next())
        linha(k12(), Valores_Item("12", cabecalho(), cds), &cds);
}

void Gravador::registro13()
{
    TClientDataSet& cds = dm.CdsAux2;
    abrir(Sql_Itens_Lote(), cds, Chave());
    for (; !cds.Eof(); cds.Next())
        linha(k13(), Valores_Item("13", cabecalho(), cds), &cds);
}

void Gravador::registro14()
{
    TClientDataSet& cds = dm.CdsAux2;
    dm.Abrir_Consulta(Sql_Responsaveis(), cds, Chave());
    for (; !cds.Eof(); cds.Next()) {
        const QString tipo = campo(cds, "TIPORESP");
        // Compared as text: 1 to 7 pass, while 0, 8 and an empty type are skipped without a
        // message.
        if (!(tipo > QLatin1String("0") && tipo < QLatin1String("8")))
            continue;
        linha(k14(), Valores_Responsavel(cabecalho(), cds), nullptr);
    }
    cds.Close();
}

void Gravador::registro15()
{
    TClientDataSet& cds = dm.CdsAux2;
    abrir(Sql_Cotacoes(), cds, Chave());
    for (; !cds.Eof(); cds.Next())
        linha(k15(), Valores_Item("15", cabecalho(), cds), &cds);
}

void Gravador::registro16()
{
    // Row numbers of this process in the month's reading, found by its key; nothing is queried
    // here.
    const std::span<const int> linhas = doMes.fichas.linhas(pk);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, int(linhas.size()), false);
    // A process without allocations ends here, before the messages about details without one:
    // those are logged just for processes that also have allocations with a balance.
    if (linhas.empty())
        return;
    TClientDataSet& semFicha = dm.CdsAux8;
    for (const int n : doMes.semFicha.linhas(pk)) {
        // Moves the shared reading to the process's row; `campo` then reads the current row, so
        // this must come before any of them.
        semFicha.setRecNo(n);
        dm.Gravar_Log({QString::fromUtf8(kFichas),
                       QStringLiteral("FICHA NÃO INFORMADA PARA O PROCESSO ") + campo(semFicha, "NROPROCESSO_KWIM")
                           + QStringLiteral(", ITEM ") + campo(semFicha, "ITEM"),
                       QString::fromUtf8(kOndeFichas), false});
    }
    TClientDataSet& fichas = dm.CdsAux4;
    for (const int n : linhas) {
        fichas.setRecNo(n);
        // A missing classification is logged for each allocation, and the line still goes out.
        if (campo(fichas, "NATUREZADESPESA").trimmed().isEmpty())
            dm.Gravar_Log({QString::fromUtf8(kFichas),
                           QStringLiteral("VERIFICAR SE FOI FEITA A CLASSIFICAÇÃO DAS FICHAS PARA O PROC. LICIT. NRO. ")
                               + processoKwim + QLatin1Char('.'),
                           QString::fromUtf8(kOndeFichas), false});
        // After the opening and the process come the allocation's own codes. Its body is the
        // entity's CodigoSicom, not the responsible's body already in the opening.
        linha(inicio("16") + processo() + F("TF", 2, dm.CodigoSicom) + F("ST", 8, campo(fichas, "CODUNIDADE"))
                  + F("ST", 2, campo(fichas, "CODFUNCAO")) + F("ST", 3, campo(fichas, "CODSUBFUNCAO"))
                  + F("ST", 4, campo(fichas, "CODPROGRAMA")) + F("ST", 4, campo(fichas, "IDACAO"))
                  + F("ST", 4, campo(fichas, "IDSUBACAO")) + F("ST", 6, campo(fichas, "NATUREZADESPESA"))
                  + F("TF", 7, campo(fichas, "CODFONTERECURSOS")),
              nullptr);
    }
}

// The suppliers: won items (17) or a public call's accredited (20).
void Gravador::registro17ou20()
{
    // Types 3 and 4 are the public calls, which send accredited suppliers in place of won items.
    const bool chamada = tipoProcesso == u"3" || tipoProcesso == u"4";
    // With 3 and 4 already taken as calls, this catches a process without a type, since an empty
    // text is contained in any other. It gets neither record.
    if (!chamada && QStringLiteral("3, 4").contains(tipoProcesso))
        return;
    TClientDataSet& cds = dm.CdsAux2;
    // The two selections have different parameters, so the bind has to follow the same choice: the
    // key for a call, NUMLIC for the won items.
    abrir(Sql_Fornecedores(chamada), cds,
          chamada ? Chave() : TModuloGerador::TValores{{QStringLiteral("NUMLIC"), Variant(qint64(numlic.toLongLong()))}});
    for (; !cds.Eof(); cds.Next()) {
        // Done for each row, so a supplier with several items is handed over several times.
        dm.Adicionar_Fornecedor_Remessa(campo(cds, "CODIF"));
        const QStringList c = Dispensas::Certidoes(dm, campo(cds, "PK_DESFOR"));
        if (!chamada) {
            // Certificates are checked for won items alone; record 20 carries them too, but
            // without messages when they are missing.
            Verificar_Certidoes(dm, cds, c);
            RegistrosEdital::Verificar_Tipo_Documento(dm, cds);
            linha(k17(), Valores_Fornecedor("17", cabecalho(), cds, c), &cds);
            continue;
        }
        RegistrosEdital::Verificar_Tipo_Documento(dm, cds);
        if (campo(cds, "DATACREDENCIAMENTO").trimmed().isEmpty())
            dm.Gravar_Log({QStringLiteral("DATA DE CREDENCIAMENTO"),
                           QStringLiteral("NÃO INFORMADO. Proc. Licit: ") + campo(cds, "NROPROCESSO_KWIM")
                               + QStringLiteral(" sem data de credenciamento do fornecedor cód.: ") + campo(cds, "CODIF"),
                           QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÃO >> CAD. LICIT. >> FASES >> "
                                          "PROPONENTES/CREDENCIAMENTO"),
                           false});
        linha(k20(), Valores_Fornecedor("20", cabecalho(), cds, c), &cds);
    }
    cds.Close();
}

void Gravador::registros30e40()
{
    TClientDataSet& cds = dm.CdsAux6;
    TModuloGerador::TValores valores = dm.Valores_Licitacoes_Mes();
    // The month's binds serve Do_Mes and :EMPRESA; the key narrows both selections to this
    // process.
    valores.emplace_back(QStringLiteral("PK_CADLIC"), Variant(qint64(pk.toLongLong())));
    // False selects the highest discounts for record 30 and true the lowest additions for record
    // 40. A process with neither opens two empty selections and writes nothing.
    for (const auto& [registro, acrescimo] : {std::pair{"30", false}, std::pair{"40", true}}) {
        abrir(Sql_Descontos(acrescimo), cds, valores);
        for (; !cds.Eof(); cds.Next())
            linha(k30(), Valores_Desconto(registro, cabecalho(), cds), nullptr);
        cds.Close();
    }
}

} // namespace DISPENSA_2024_

void TdmGERA2024::GeraAM_DISPENSA()
{
    using namespace DISPENSA_2024_;
    // When the file cannot be opened there is nothing to close, so the return skips
    // Fechar_Arquivo.
    if (!Abrir_Arquivo_Licitacao())
        return;
    {
        // Held in a block of its own: it covers the walk and every selection made in it, and is
        // gone before the file is closed.
        const TBasesAnteriores bases(*this);
        Abrir_Consulta(Sql_Processos(), CdsAux, Valores_Licitacoes_Mes());
        // A month without processes sends the empty file's mark and skips the readings of TDoMes,
        // the costly part.
        if (CdsAux.Eof()) {
            Gravar_Arquivo_Vazio();
        } else {
            // Read after the walk is known to have rows and before the first record, since
            // registro16 looks its lines up here.
            const TDoMes doMes(*this);
            // Nine initialisers in the order of the members: the module, the readings, the six
            // texts and the responsible. The empty ones are filled by the first registro10.
            Gravador e{*this, doMes, {}, {}, {}, {}, {}, {}, {}};
            Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
            for (; !CdsAux.Eof(); Proximo_Registro()) {
                // Has to come first for each row: until it runs, the writer still holds the
                // previous process.
                const bool porLote = e.registro10();
                if (porLote)
                    e.registro11();
                e.registro12();
                if (porLote)
                    e.registro13();
                e.registro14();
                e.registro15();
                e.registro16();
                e.registro17ou20();
                e.registros30e40();
            }
        }
    }
    // Reached with or without processes, so the empty file is closed as well.
    Fechar_Arquivo();
}

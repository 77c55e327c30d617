// 5.20 DISPENSA: the waivers and unenforceabilities of the month.
// Unlike 2024: record 10 has 16 fields (the unit once, no criterion); the
// process kinds are 0 to 4 from the modality text and the public call; no
// records 30 and 40; the nine certificate warnings of a company supplier;
// the registration type is "2" for any rectified process; record 14 has the
// phase-1 responsibles only; an item detail lacks its allocation only when
// it has none.
#include "generators/2023/TdmGera2023.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/2023/Registros2023.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/DISPENSA/Dispensas.h"

#include <QDate>
#include <string_view>

namespace DISPENSA_2023_ {

using CamposCds::campo;

// One flat set of texts serves the nine record tables. A record fills the members its own table
// reads and the rest stay empty. The declaration order matters: Inicio() names members in
// designated initializers, which C++ accepts only in the order they are declared here.
struct TValores {
    QString registro{}, tipoCadastro{}, lei{}, orgao{}, unidade{}, exercicio{}, nroProcesso{}, tipoProcesso{};
    // Record 10.
    QString dataAbertura{}, naturezaObjeto{}, objeto{}, justificativa{}, razao{}, dataPublicacao{}, veiculo{},
        porLote{};
    // Records 11 to 15.
    QString lote{}, dscLote{}, codItem{}, nroItem{}, tipoResponsavel{}, cpf{}, preco{}, quantidade{};
    // Record 16.
    QString codigoSicom{}, codUnidade{}, funcao{}, subFuncao{}, programa{}, acao{}, subAcao{}, natureza{}, fonte{};
    // Records 17 and 20: the supplier and the certificates of types 01
    // (INSS), 02 (FGTS) and 03 (labour debts).
    QString tipoDocumento{}, documento{}, inscricaoEstadual{}, uf{}, dataCredenciamento{}, valorItem{};
    // Number, issue date and expiry date, for INSS, FGTS and CNDT in turn. fornecedor() fills them
    // by position from a list in this same order.
    QString nroInss{}, emissaoInss{}, validadeInss{}, nroFgts{}, emissaoFgts{}, validadeFgts{}, nroCndt{},
        emissaoCndt{}, validadeCndt{};
};
using TTabela = TTabelaCampos<TValores>;

// Reads the constant as Latin-1, so it suits the plain ASCII SQL pieces below. An accented UTF-8
// constant such as kFichas would come out garbled and goes through QString::fromUtf8 instead.
QString L(const char* texto)
{
    return QLatin1String(texto);
}

// Two numbers for one process: NROPROCESSO_KWIM goes into the log messages, NROPROCESSO into the
// records. The latter is CODTCE, or NUMERO when CODTCE is null. These are columns 2 to 4 of
// Sql_Processos, whose ORDER BY counts on that.
const char* const kChave = "CL.PROCLIC AS NROPROCESSO_KWIM, CAST(CL.ANO AS VARCHAR(4)) AS ANOEXERCICIOPROCESSO, "
                           "CAST(COALESCE(CL.CODTCE, CL.NUMERO) AS VARCHAR(20)) AS NROPROCESSO";
// Characters 5 to 8 of the stored batch: '00010012' gives '0012'. A line without a batch gives an
// empty text rather than null.
const char* const kLote = "COALESCE(SUBSTRING(CPL.LOTELIC FROM 5 FOR 4), '')";
// NULLIF turns an empty CADPROTCE into null, so both an empty and a null one fall back to the
// product's own code, CADPRO.
const char* const kCodItem = "COALESCE(NULLIF(CE.CADPROTCE, ''), CE.CADPRO)";
// Climbs from the product line to its process. The aliases CP, CE, CD, CPL and CL are used by the
// column pieces above and by the database filters of the callers. The text opens and closes with a
// space, so columns can come right before it and a JOIN or WHERE right after.
const char* const kLinhas = " FROM CADPRO CP JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST "
                            "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
                            "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CD.FK_CADPROLIC "
                            "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC ";
// Six columns, which the numbered GROUP BY and ORDER BY of the callers count. CODTIP '02' becomes
// 1, '01' becomes 2 and '03' becomes 3; another value gives null, which fornecedor() logs as a
// missing document type. Kinds 1 and 2 carry INSMF as their document, the others the supplier's
// code.
const char* const kFornecedor =
    "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 WHEN '03' THEN 3 END AS TIPODOCUMENTO, "
    "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.INSMF ELSE CAST(DF.CODIF AS VARCHAR(20)) END AS NRODOCUMENTO, "
    "DF.CODIF, DF.PK_DESFOR, DF.INEST AS NROINSCRICAOESTADUAL, DF.UF AS UFINSCRICAOESTADUAL";

// The waivers and unenforceabilities of the month, but a waiver for the
// execution of works.
QString Sql_Processos()
{
    // The process goes by batch ('1') only when DISCR7 contains GLOBAL and no CADPROLIC line of
    // the same NUMLIC lacks its batch; a single such line turns it to '2' and drops records 11 and
    // 13. DISTINCT folds the repeats that the join with CADLICITACAO can bring. The month's
    // parameters are bound by GeraAM_DISPENSA, and ORDER BY 1, 4 means the process key, then
    // NROPROCESSO.
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, ") + L(kChave)
           + QStringLiteral(", CASE WHEN CL.HOUVE_RETIF = 'S' THEN '2' ELSE '1' END AS TIPOCADASTRO, ")
           + TdmGera2023::SQL_Tipo_Processo_Licitacao()
           + QStringLiteral(
                 " AS TIPOPROCESSO, CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' "
                 "THEN '1' ELSE '2' END AS LEI_LICITACAO, "
                 "CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, "
                 "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, CL.NUMLIC, "
                 "CL.DATAE AS DTABERTURA, COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, "
                 "SUBSTRING(CL.DISCR FROM 1 FOR 250) AS OBJETO, CL.JUSTIF_CONTRATACAO_GAVRO AS JUSTIFICATIVA, "
                 "SUBSTRING(CL.JUSTIFCONTRATACAOTCE FROM 1 FOR 250) AS RAZAO, CL.ARTIGO_INCISO, "
                 "CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' AND NOT EXISTS (SELECT 1 FROM CADPROLIC L "
                 "WHERE L.NUMLIC = CL.NUMLIC AND L.LOTELIC IS NULL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("L"))
           + QStringLiteral(") THEN '1' ELSE '2' END AS PROCESSOPORLOTE "
                            "FROM CADLIC CL JOIN CADLICITACAO LIC ON LIC.FK_CADLIC = CL.PK_CADLIC WHERE ")
           + Dispensas::SQL_Do_Mes() + TModuloGerador::SQL_Da_Base({"CL", "LIC"}) + QStringLiteral(" ORDER BY 1, 4");
}

// The winning lines of the process (:PK_CADLIC) with `colunas`.
QString Sql_Linhas(const QString& colunas, const QString& juncoes, const QString& condicoes, const QString& cauda)
{
    // The pieces are joined as they come: `juncoes` starts with JOIN, `condicoes` brings its own
    // AND, and `cauda` opens with a space. DISTINCT covers the selected columns, so adding a
    // column can split one row into several. A table added in `juncoes` needs its own database
    // filter in `condicoes`, since the list here covers just the five of kLinhas.
    return QStringLiteral("SELECT DISTINCT ") + colunas + L(kLinhas) + juncoes
           + QStringLiteral(" WHERE CL.PK_CADLIC = :PK_CADLIC AND CP.SUBEM = 1 ") + condicoes
           + TModuloGerador::SQL_Da_Base({"CP", "CE", "CD", "CPL", "CL"}) + cauda;
}

QString Sql_Lotes()
{
    // One row for each pair of batch number and description, however many items the batch has. The
    // product is not selected, which is why registro11() passes no dataset to linha().
    return Sql_Linhas(L(kLote) + QStringLiteral(" AS NROLOTE, CLL.DESCR AS DESCLOTE"),
                      QStringLiteral("JOIN CADLOTELIC CLL ON CLL.PK_CADLOTELIC = CPL.FK_CADLOTELIC"),
                      QStringLiteral("AND CPL.LOTELIC IS NOT NULL ") + TModuloGerador::SQL_Da_Base(QStringLiteral("CLL")),
                      QStringLiteral(" GROUP BY 1, 2 ORDER BY 1, 2"));
}

QString Sql_Itens()
{
    // CADPRO is in no field of record 12; it is selected because linha() reads it for the
    // package's list of items. Rows come by item number, then code, then product.
    return Sql_Linhas(QStringLiteral("CP.CADPRO, ") + L(kCodItem) + QStringLiteral(" AS CODITEM, CPL.ITEM_AG AS NROITEM"),
                      QString(), QString(), QStringLiteral(" ORDER BY 3, 2, 1"));
}

QString Sql_Itens_Lote()
{
    // Lines without a batch are left out here, as record 13 exists to tie an item to its batch.
    // Rows come by batch, then item code.
    return Sql_Linhas(QStringLiteral("CP.CADPRO, ") + L(kLote) + QStringLiteral(" AS NROLOTE, ") + L(kCodItem)
                          + QStringLiteral(" AS CODITEM"),
                      QString(), QStringLiteral("AND CPL.LOTELIC IS NOT NULL "), QStringLiteral(" ORDER BY 2, 3, 1"));
}

QString Sql_Cotacoes()
{
    // Price and quantity are part of the DISTINCT, so a product quoted at two prices gives two
    // rows. Lines without a batch stay in, with an empty batch number, so the query also serves a
    // process that does not go by batch.
    return Sql_Linhas(QStringLiteral("CP.CADPRO, ") + L(kCodItem) + QStringLiteral(" AS CODITEM, ") + L(kLote)
                          + QStringLiteral(" AS NROLOTE, CPL.VAMED1 AS VLCOTPRECOSUNITARIO, CPL.QUAN1 AS QUANTIDADE"),
                      QString(), QString(), QStringLiteral(" ORDER BY 3, 2, 1"));
}

// The phase-1 responsibles of the process's sessions (:PK_CADLIC).
QString Sql_Responsaveis()
{
    // The conditions on R and D sit in the ON clauses because both are LEFT JOINs: in the WHERE
    // they would drop the rows where nothing matched. As it stands, a responsible whose DESFOR row
    // is not found still comes out, with a null document, and a session without one comes with a
    // null kind that registro14() skips.
    return QStringLiteral("SELECT CL.PK_CADLIC, CAST(R.CODIGO_TCE AS VARCHAR(10)) AS TIPORESP, D.INSMF AS NROCPFRESP "
                          "FROM CADLIC CL JOIN CADLIC_SESSAO S ON S.FK_CADLIC = CL.PK_CADLIC "
                          "LEFT JOIN RESPFASELIC R ON R.FK_CADLIC_SESSAO = S.PK_CADLIC_SESSAO "
                          "AND R.COD_RESPFASE = '1' AND R.DB = S.DB "
                          "LEFT JOIN DESFOR D ON D.PK_DESFOR = R.FK_DESFOR AND D.DB = CL.DB "
                          "WHERE CL.PK_CADLIC = :PK_CADLIC ")
           + TModuloGerador::SQL_Da_Base({"CL", "S"}) + QStringLiteral(" ORDER BY S.PK_CADLIC_SESSAO, R.PK_RESPFASELIC");
}

// The winning lines of every process of the number (:NUMLIC), a supplier's
// quantities summed.
QString Sql_Fornecedores()
{
    // Built apart from Sql_Linhas because it filters by NUMLIC and sums. The unit price is in the
    // GROUP BY: lines of 10 and 5 at the same price become one row of 15, while different prices
    // stay apart. GROUP BY 1 to 10 names each column before the SUM, so a new column shifts these
    // numbers. The order is batch, item code, document, product.
    return QStringLiteral("SELECT ") + L(kLote) + QStringLiteral(" AS NROLOTE, ") + L(kCodItem)
           + QStringLiteral(" AS CODITEM, CP.CADPRO, ") + L(kFornecedor)
           + QStringLiteral(", CP.VAUN1 AS VALORITEM, SUM(CP.QUAN1) AS QUANTIDADE") + L(kLinhas)
           + QStringLiteral("JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR "
                            "WHERE CL.NUMLIC = :NUMLIC AND CP.SUBEM = 1 ")
           + TModuloGerador::SQL_Da_Base({"CP", "CE", "CD", "CPL", "CL", "P", "DF"})
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ORDER BY 1, 2, 5, 3");
}

// A public call's accredited parties of the process (:PK_CADLIC).
QString Sql_Credenciados()
{
    // The condition on PL.FK_DESFOR ties the accreditation to the supplier of the line; without it
    // each line would be crossed with all the parties of the sessions. A supplier accredited on
    // two dates in two sessions gives two rows, since the date is in the DISTINCT.
    return Sql_Linhas(L(kLote) + QStringLiteral(" AS NROLOTE, ") + L(kCodItem) + QStringLiteral(" AS CODITEM, CP.CADPRO, ")
                          + L(kFornecedor) + QStringLiteral(", PL.DTCREDE AS DATACREDENCIAMENTO"),
                      QStringLiteral("JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC "
                                     "JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR "
                                     "JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC "
                                     "JOIN PROLICS PL ON PL.FK_CADLIC_SESSAO = CS.PK_CADLIC_SESSAO "
                                     "AND PL.FK_DESFOR = P.FK_DESFOR"),
                      TModuloGerador::SQL_Da_Base({"P", "DF", "CS", "PL"}) + QLatin1Char(' '),
                      QStringLiteral(" ORDER BY 1, 2, 5, 3"));
}

// Accented text, so the callers convert it with QString::fromUtf8 and not with L().
const char* const kFichas = "(16) CLASSIFICAÇÃO DAS FICHAS";
const char* const kOndeFichas = "VERIFICAR EM: COMPRAS >> LICITAÇÕES >> ADITAMENTOS >> APOSTILAMENTO";

// Fields 1 to 6 of every record but 10, the process kind of `tipoProcesso`.
TTabela Cabecalho(const char16_t* tipoProcesso)
{
    // Only record 11 asks for tipoProcesso as ST; the others that use this header pass TF. The
    // values come from Inicio(), which fills these same six members.
    return {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = tipoProcesso, .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
    };
}

// The supplier's three certificates in records 17 and 20.
TTabela Certidoes()
{
    // Describes the nine fields only; their values are read by Dispensas::Certidoes, a different
    // function of the same name. Record 17 has this block in the middle and record 20 at its end,
    // hence the separate piece.
    return {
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
}

// The order of the parts is the order of the fields in the record. For record 17 that makes 6 of
// the header, 4 of the supplier, 9 of the certificates and 4 of the item: 23 fields.
TTabela Junta(std::initializer_list<TTabela> partes)
{
    TTabela t;
    for (const TTabela& p : partes)
        t.insert(t.end(), p.begin(), p.end());
    // The parts of an initializer_list are const, so their fields are copied into `t`. This
    // happens once for each record, as the tables are kept in static locals.
    return t;
}

// Does not use Cabecalho(): two fields come between the record type and the entity here, and
// codOrgaoResp is ST instead of TF. Like the tables below, it is built at the first call and stays
// valid until the program ends, so callers may keep the reference or its address.
const TTabela& k10()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoCadastro>},
        {.nome = "leiLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::lei>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "tipoProcesso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoProcesso>},
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAbertura>},
        {.nome = "naturezaObjeto", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::naturezaObjeto>},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 500, .valor = Membro<&TValores::objeto>},
        {.nome = "justificativa", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::justificativa>},
        {.nome = "razao", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::razao>},
        {.nome = "dtPublicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataPublicacao>},
        {.nome = "veiculoPublicacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::veiculo>},
        {.nome = "processoPorLote", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::porLote>},
    };
    return t;
}

const TTabela& k11()
{
    static const TTabela t = Junta({Cabecalho(u"ST"), {
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "dscLote", .tipo = u"SE", .tamanho = 250, .valor = Membro<&TValores::dscLote>},
    }});
    return t;
}

// Six header fields and the item's two. The batch is absent: the tie between item and batch is
// told by record 13, for processes by batch.
const TTabela& k12()
{
    static const TTabela t = Junta({Cabecalho(u"TF"), {
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "nroItem", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TValores::nroItem>},
    }});
    return t;
}

const TTabela& k13()
{
    static const TTabela t = Junta({Cabecalho(u"TF"), {
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
    }});
    return t;
}

const TTabela& k14()
{
    static const TTabela t = Junta({Cabecalho(u"TF"), {
        {.nome = "tipoResp", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoResponsavel>},
        {.nome = "nroCPFResp", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TValores::cpf>},
    }});
    return t;
}

// The VL4 fields expect values with four decimals, which registro15() gets from Valor4().
const TTabela& k15()
{
    static const TTabela t = Junta({Cabecalho(u"TF"), {
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "vlCotPrecosUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
    }});
    return t;
}

// Two entities stand side by side: codOrgaoResp of the header comes from the responsible for the
// homologation, while codOrgaoEntidade is the code of the entity sending the package, taken from
// dm.CodigoSicom.
const TTabela& k16()
{
    static const TTabela t = Junta({Cabecalho(u"TF"), {
        {.nome = "codOrgaoEntidade", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::codigoSicom>},
        {.nome = "codUnidade", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::codUnidade>},
        {.nome = "codFuncao", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::funcao>},
        {.nome = "codSubFuncao", .tipo = u"ST", .tamanho = 3, .valor = Membro<&TValores::subFuncao>},
        {.nome = "codPrograma", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::programa>},
        {.nome = "idAcao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::acao>},
        {.nome = "idSubAcao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::subAcao>},
        {.nome = "naturezaDespesa", .tipo = u"ST", .tamanho = 6, .valor = Membro<&TValores::natureza>},
        {.nome = "codFonteRecursos", .tipo = u"TF", .tamanho = 7, .valor = Membro<&TValores::fonte>},
    }});
    return t;
}

const TTabela& k17()
{
    static const TTabela t = Junta({Cabecalho(u"TF"), {
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::uf>},
    }, Certidoes(), {
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
        {.nome = "vlItem", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::valorItem>},
    }});
    return t;
}

// Holds the supplier and item fields of record 17 in another order, with the accreditation date
// and without quantity and price. fornecedor() can fill both because a table reads members by
// name, not by position.
const TTabela& k20()
{
    static const TTabela t = Junta({Cabecalho(u"TF"), {
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "dtCredenciamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataCredenciamento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::uf>},
    }, Certidoes()});
    return t;
}

// Serves to describe the tables; the writing does not pass through here, as each registro method
// names its own table. A new record has to be added in both places.
std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("DISPENSA"), {{"10", &k10()}, {"11", &k11()}, {"12", &k12()},
        {"13", &k13()}, {"14", &k14()}, {"15", &k15()}, {"16", &k16()}, {"17", &k17()}, {"20", &k20()}});
}

QString Valor4(TClientDataSet& cds, const char* coluna)
{
    return Formata_Valor(cds.FieldByName(QLatin1StringView(coluna)).AsFloat(), 4);
}

// The allocations with a balance and the details without one, each read
// once for every process of the month (the allocations' balances are worked
// out for the whole database at every reading), by the process.
struct TDoMes {
    // Each query is read into its own dataset, CdsAux4 and CdsAux8, and these must keep their rows
    // while the processes are written: registro16() returns to them by row number. Opening another
    // query on either in the meantime would make the kept numbers point at the wrong rows.
    explicit TDoMes(TdmGera2023& dm)
        : fichas(Dispensas::Lidas_No_Mes(dm, Dispensas::SQL_Fichas_Dos_Processos(
                                             dm, Dispensas::SQL_Do_Mes(), Dispensas::TUnidadeDaFicha::PelaChave),
                                         dm.CdsAux4)),
          semFicha(Dispensas::Lidas_No_Mes(dm, Dispensas::SQL_Sem_Ficha_Dos_Processos(Dispensas::SQL_Do_Mes()),
                                           dm.CdsAux8))
    {
    }
    // Row numbers by process key, not the rows themselves. The values are still read from the
    // dataset, after setRecNo().
    const CamposCds::TLinhasPorChave fichas, semFicha;
};

// Writes the records of one process at a time. registro10() must run first for each process,
// because it loads the members that the other methods read. The process list stays open in CdsAux;
// the detail methods take turns on CdsAux2, each opening and closing it, so none may be called
// from inside another's loop. GeraAM_DISPENSA fills the members by position, so their order
// counts.
struct Gravador {
    TdmGera2023& dm;
    const TDoMes& doMes;
    // Kept as text from the current row of CdsAux. `pk` binds most detail queries, `numlic` binds
    // the one of record 17, which searches by process number.
    QString pk, numlic, processoKwim, exercicio, nroProcesso, tipoProcesso;
    bool porLote = false;
    // The entity and unit found by registro10(); Inicio() puts them in the header of each line of
    // the process.
    TModuloGerador::TResponsavelEdital r;

    // Binds :PK_CADLIC as a 64-bit integer. A key that is not a number would become 0, as
    // toLongLong() gives on failure.
    TModuloGerador::TValores Chave() const
    {
        return {{QStringLiteral("PK_CADLIC"), Variant(qint64(pk.toLongLong()))}};
    }
    // Starts a line with the header fields of the current process; the caller adds its own. It
    // relies on registro10() having set `r` and the process members, otherwise the line would
    // carry the previous process or empty texts.
    TValores Inicio(const char* registro) const
    {
        return {.registro = QLatin1String(registro),
                .orgao = r.orgao,
                .unidade = r.unidade,
                .exercicio = exercicio,
                .nroProcesso = nroProcesso,
                .tipoProcesso = tipoProcesso};
    }
    // The line's batch, also in a process not by batch, whose records 11 and
    // 13 are left out.
    QString lote(TClientDataSet& cds) const { return campo(cds, "NROLOTE"); }
    // `item` is the dataset whose current row has the product in CADPRO, or null for the records
    // that name no product (11, 14 and 16). Nothing here checks for repeats: a product in records
    // 12 and 15 is appended by both.
    void linha(const TTabela& tabela, const TValores& v, TClientDataSet* item)
    {
        dm.Gravar_Linha(Formata_Registro(tabela, v), true);
        if (item)
            dm.listaItensRemessa.append(campo(*item, "CADPRO"));
    }
    void registro10();
    void registro11();
    void registro12();
    void registro13();
    void registro14();
    void registro15();
    void registro16();
    void registro17ou20();
    TValores fornecedor(const char* registro, TClientDataSet& cds);
};

// Loads the process's members, looks for its responsible and publication, logs the checks and
// writes the record. An error found by the checks here does not hold the line back.
void Gravador::registro10()
{
    TClientDataSet& cds = dm.CdsAux;
    pk = campo(cds, "PK_CADLIC");
    numlic = campo(cds, "NUMLIC");
    processoKwim = campo(cds, "NROPROCESSO_KWIM");
    exercicio = campo(cds, "ANOEXERCICIOPROCESSO");
    nroProcesso = campo(cds, "NROPROCESSO");
    // Trimmed because registro17ou20() compares it for equality with "3" and "4", and a padded "3
    // " would be taken for another kind.
    tipoProcesso = campo(cds, "TIPOPROCESSO").trimmed();
    porLote = campo(cds, "PROCESSOPORLOTE") == u"1";
    // The year passed is that of the homologation, not the process's: a process of 2022
    // homologated in 2023 asks for the responsible of 2023. It has to come before Inicio(), which
    // copies `r`.
    r = dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"), campo(cds, "EXERCICIOHOMOLOGACAO"));

    // Uses the first row alone. Date and vehicle are copied out and the dataset closed at once, as
    // the next records need CdsAux2. Without a row they stay as a null date and an empty text.
    dm.Abrir_Consulta(Dispensas::SQL_Publicacao(), dm.CdsAux2, Chave());
    const QDate publicacao = dm.CdsAux2.Eof() ? QDate() : dm.CdsAux2.FieldByName(QStringLiteral("DTPUBLICACAO")).AsDate();
    const QString veiculo = dm.CdsAux2.Eof() ? QString() : campo(dm.CdsAux2, "VEICULOPUBLICACAO");
    dm.CdsAux2.Close();

    Dispensas::Conferir_Processo(dm, processoKwim, campo(cds, "JUSTIFICATIVA"), campo(cds, "RAZAO"),
                                 publicacao.isValid(), veiculo, campo(cds, "ARTIGO_INCISO"));
    // Compared with a publication there is; its absence has its own error
    // above and says nothing of the opening date.
    const QDate abertura = cds.FieldByName(QStringLiteral("DTABERTURA")).AsDate();
    // An opening on 10 March with publication on 5 March is logged; the same day for both is not.
    // Both isValid() tests count: Qt orders a null date before any valid one, so without the
    // second test each opening date would pass as later than a missing publication.
    if (abertura.isValid() && publicacao.isValid() && abertura > publicacao)
        dm.Gravar_Log({QStringLiteral("(10) ERRO SICOM CÓDIGO 165."),
                       QStringLiteral("DATA DE ABERTURA NÃO PODE SER MAIOR QUE A DATA DE PUBLICAÇÃO!"),
                       QStringLiteral("VERIFICAR AS PUBLICAÇÕES DO PROCESSO NRO.: ") + processoKwim + QLatin1Char(' '),
                       false});

    TValores v = Inicio("10");
    v.tipoCadastro = campo(cds, "TIPOCADASTRO");
    v.lei = campo(cds, "LEI_LICITACAO");
    v.dataAbertura = CamposCds::data(cds, "DTABERTURA");
    v.naturezaObjeto = campo(cds, "NATUREZAOBJETO");
    // The three long texts are cleaned for the record only; Conferir_Processo above received the
    // justification and the reason as they are stored.
    v.objeto = Dispensas::Texto_Limpo(campo(cds, "OBJETO"));
    v.justificativa = Dispensas::Texto_Limpo(campo(cds, "JUSTIFICATIVA"));
    v.razao = Dispensas::Texto_Limpo(campo(cds, "RAZAO"));
    v.dataPublicacao = Regional::DateToStr(publicacao);
    v.veiculo = veiculo;
    v.porLote = campo(cds, "PROCESSOPORLOTE");
    dm.Gravar_Linha(Formata_Registro(k10(), v), true);
}

// Called only for a process by batch.
void Gravador::registro11()
{
    TClientDataSet& cds = dm.CdsAux2;
    dm.Abrir_Consulta(Sql_Lotes(), cds, Chave());
    for (; !cds.Eof(); cds.Next()) {
        TValores v = Inicio("11");
        v.lote = campo(cds, "NROLOTE");
        v.dscLote = campo(cds, "DESCLOTE");
        // A blank description, or one of spaces alone, is logged and the line is still written.
        if (v.dscLote.trimmed().isEmpty())
            dm.Gravar_Log({QStringLiteral("(11) DESCRIÇÃO DO LOTE"),
                           QStringLiteral("NÃO INFORMADO. Processo: ") + processoKwim + QStringLiteral(". Lote: ") + v.lote,
                           QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> LOTES"), false});
        linha(k11(), v, nullptr);
    }
    cds.Close();
}

void Gravador::registro12()
{
    TClientDataSet& cds = dm.CdsAux2;
    dm.Abrir_Consulta(Sql_Itens(), cds, Chave());
    for (; !cds.Eof(); cds.Next()) {
        TValores v = Inicio("12");
        // Records 12, 13, 15, 17 and 20 pass the item code through the same function, so an item
        // has the same code in each of them. A change here must be made in the others too.
        v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
        v.nroItem = campo(cds, "NROITEM");
        linha(k12(), v, &cds);
    }
    cds.Close();
}

// Called only for a process by batch, after registro12() has listed the items themselves.
void Gravador::registro13()
{
    TClientDataSet& cds = dm.CdsAux2;
    dm.Abrir_Consulta(Sql_Itens_Lote(), cds, Chave());
    for (; !cds.Eof(); cds.Next()) {
        TValores v = Inicio("13");
        v.lote = campo(cds, "NROLOTE");
        v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
        linha(k13(), v, &cds);
    }
    cds.Close();
}

// The kinds "1" to "7"; a session without its responsible gives none.
void Gravador::registro14()
{
    TClientDataSet& cds = dm.CdsAux2;
    dm.Abrir_Consulta(Sql_Responsaveis(), cds, Chave());
    for (; !cds.Eof(); cds.Next()) {
        const QString tipo = campo(cds, "TIPORESP");
        // A comparison of texts: an empty kind sorts before "0" and is skipped, as is "8" or "9".
        if (!(tipo > QLatin1String("0") && tipo < QLatin1String("8")))
            continue;
        TValores v = Inicio("14");
        v.tipoResponsavel = tipo;
        v.cpf = Somente_Numeros(campo(cds, "NROCPFRESP"));
        linha(k14(), v, nullptr);
    }
    cds.Close();
}

// One line for each distinct quotation of a winning line, with the unit price and the quantity at
// four decimals.
void Gravador::registro15()
{
    TClientDataSet& cds = dm.CdsAux2;
    dm.Abrir_Consulta(Sql_Cotacoes(), cds, Chave());
    for (; !cds.Eof(); cds.Next()) {
        TValores v = Inicio("15");
        v.lote = lote(cds);
        v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
        v.preco = Valor4(cds, "VLCOTPRECOSUNITARIO");
        v.quantidade = Valor4(cds, "QUANTIDADE");
        linha(k15(), v, &cds);
    }
    cds.Close();
}

void Gravador::registro16()
{
    // A process with no allocation row leaves here, before the warnings: a detail without its
    // allocation is logged only when the process has at least one allocation to write.
    const std::span<const int> linhas = doMes.fichas.linhas(pk);
    if (linhas.empty())
        return;
    TClientDataSet& semFicha = dm.CdsAux8;
    for (const int n : doMes.semFicha.linhas(pk)) {
        // `n` is a row of CdsAux8 as TDoMes numbered it, so it may be used with that dataset
        // alone.
        semFicha.setRecNo(n);
        dm.Gravar_Log({QString::fromUtf8(kFichas),
                       QStringLiteral("FICHA NÃO INFORMADA PARA O PROCESSO ") + processoKwim + QStringLiteral(", ITEM ")
                           + campo(semFicha, "ITEM"),
                       QString::fromUtf8(kOndeFichas), false});
    }
    // Neither this dataset nor the one above is closed at the end, since the next processes go on
    // reading their own rows from them.
    TClientDataSet& fichas = dm.CdsAux4;
    for (const int n : linhas) {
        fichas.setRecNo(n);
        TValores v = Inicio("16");
        v.codigoSicom = dm.CodigoSicom;
        v.codUnidade = campo(fichas, "CODUNIDADE");
        v.funcao = campo(fichas, "CODFUNCAO");
        v.subFuncao = campo(fichas, "CODSUBFUNCAO");
        v.programa = campo(fichas, "CODPROGRAMA");
        v.acao = campo(fichas, "IDACAO");
        v.natureza = campo(fichas, "NATUREZADESPESA");
        v.fonte = campo(fichas, "CODFONTERECURSOS");
        // The expense nature is tested as the mark of an allocation not yet classified. The line
        // is written all the same, with the field blank, and the log tells where to complete it.
        if (v.natureza.trimmed().isEmpty())
            dm.Gravar_Log({QString::fromUtf8(kFichas),
                           QStringLiteral("VERIFICAR SE FOI FEITA A CLASSIFICAÇÃO DAS FICHAS PARA O PROC. LICIT. NRO. ")
                               + processoKwim + QLatin1Char('.'),
                           QString::fromUtf8(kOndeFichas), false});
        linha(k16(), v, nullptr);
    }
}

// The supplier of a line of records 17 and 20: into the package's persons,
// its certificates read, its product into the package's items.
TValores Gravador::fornecedor(const char* registro, TClientDataSet& cds)
{
    // Runs for each line, so a supplier with five items is handed over five times.
    dm.Adicionar_Fornecedor_Remessa(campo(cds, "CODIF"));
    TValores v = Inicio(registro);
    const QStringList lidas = Dispensas::Certidoes(dm, campo(cds, "PK_DESFOR"));
    // Ties position to member: entry 0 is the INSS number, entry 4 the FGTS issue date, entry 8
    // the CNDT expiry. It must follow the order of Dispensas::Certidoes, which has to give at
    // least nine entries, as the loop reads them without checking the size.
    QString* const certidoes[] = {&v.nroInss, &v.emissaoInss, &v.validadeInss, &v.nroFgts, &v.emissaoFgts,
                                  &v.validadeFgts, &v.nroCndt, &v.emissaoCndt, &v.validadeCndt};
    for (int i = 0; i < 9; ++i)
        *certidoes[i] = lidas[i];
    v.tipoDocumento = campo(cds, "TIPODOCUMENTO");
    v.documento = Somente_Numeros(campo(cds, "NRODOCUMENTO"));
    v.inscricaoEstadual = Somente_Numeros(campo(cds, "NROINSCRICAOESTADUAL"));
    v.uf = campo(cds, "UFINSCRICAOESTADUAL");
    v.lote = lote(cds);
    v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
    // The string_view makes this compare the characters; `registro == "17"` on a const char* would
    // compare addresses. Quantity and price are read only here because the query of record 20 does
    // not select them.
    if (std::string_view(registro) == "17") {
        v.quantidade = Valor4(cds, "QUANTIDADE");
        v.valorItem = Valor4(cds, "VALORITEM");
        // Kind "2" is what kFornecedor gives for CODTIP '01'. Other suppliers, and the accredited
        // parties of record 20, get no certificate warnings.
        if (v.tipoDocumento.trimmed() == u"2")
            Dispensas::Avisar_Certidoes(dm, lidas, campo(cds, "NRODOCUMENTO"));
    }
    // Reached by a supplier whose CODTIP is none of '01', '02' and '03', for which kFornecedor
    // gives null. The line is still returned and written.
    if (!campo(cds, "CODIF").trimmed().isEmpty() && v.tipoDocumento.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("TIPO DE DOCUMENTO"),
                       QStringLiteral("NÃO INFORMADO. Fornecedor CÓDIGO: ") + campo(cds, "CODIF"),
                       QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES"),
                       false});
    return v;
}

// The contracted suppliers (17) of kinds 0 to 2, the accredited parties of
// a public call (20) of kinds 3 and 4.
void Gravador::registro17ou20()
{
    const bool chamada = tipoProcesso == u"3" || tipoProcesso == u"4";
    // Kinds 3 and 4 already went to `chamada`, so what stops here is a blank kind: a text always
    // contains the empty one. Such a process gets neither record 17 nor 20.
    if (!chamada && QStringLiteral("3, 4").contains(tipoProcesso))
        return;
    TClientDataSet& cds = dm.CdsAux2;
    // The accredited parties are searched by the process key, the contracted suppliers by NUMLIC,
    // which brings the lines of all the processes with that number.
    if (chamada)
        dm.Abrir_Consulta(Sql_Credenciados(), cds, Chave());
    else
        dm.Abrir_Consulta(Sql_Fornecedores(), cds, {{QStringLiteral("NUMLIC"), Variant(qint64(numlic.toLongLong()))}});
    for (; !cds.Eof(); cds.Next()) {
        if (!chamada) {
            // fornecedor() runs while the cursor is on the supplier's row, and linha() then takes
            // the product from that same row.
            linha(k17(), fornecedor("17", cds), &cds);
            continue;
        }
        TValores v = fornecedor("20", cds);
        v.dataCredenciamento = CamposCds::data(cds, "DATACREDENCIAMENTO");
        // A missing accreditation date is logged with the supplier's code, and record 20 is still
        // written with the date blank.
        if (v.dataCredenciamento.trimmed().isEmpty())
            dm.Gravar_Log({QStringLiteral("DATA DE CREDENCIAMENTO"),
                           QStringLiteral("NÃO INFORMADO. Proc. Licit: ") + processoKwim
                               + QStringLiteral(" sem data de credenciamento do fornecedor cód.: ") + campo(cds, "CODIF"),
                           QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÃO >> CAD. LICIT. >> FASES >> "
                                          "PROPONENTES/CREDENCIAMENTO"),
                           false});
        linha(k20(), v, &cds);
    }
    cds.Close();
}

} // namespace DISPENSA_2023_

// Writes the month's file, with the records of each process together in the order of the calls
// below. A month without processes still gets its file, marked as empty.
void TdmGera2023::GeraAM_DISPENSA()
{
    using namespace DISPENSA_2023_;
    if (!Abrir_Arquivo_Licitacao())
        return;
    {
        // Lives until the end of this inner block, so it covers the queries and the writing and is
        // destroyed before Fechar_Arquivo().
        const TBasesAnteriores bases(*this);
        Abrir_Consulta(Sql_Processos(), CdsAux, Valores_Licitacoes_Mes());
        if (CdsAux.Eof()) {
            Gravar_Arquivo_Vazio();
        } else {
            // Created only when there is a process, as its two queries are costly. It comes before
            // the writer, which keeps a reference to it and so must not outlive it.
            const TDoMes doMes(*this);
            Gravador e{*this, doMes, {}, {}, {}, {}, {}, {}, false, {}};
            Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
            for (; !CdsAux.Eof(); Proximo_Registro()) {
                // First for each process: `e` is reused along the loop, and this call replaces the
                // previous process's key, numbers, kind and batch flag, which the tests and calls
                // below depend on.
                e.registro10();
                if (e.porLote)
                    e.registro11();
                e.registro12();
                if (e.porLote)
                    e.registro13();
                e.registro14();
                e.registro15();
                e.registro16();
                e.registro17ou20();
            }
        }
    }
    Fechar_Arquivo();
}

// 5.19 REGADESAO: the entity's adhesions to another body's price
// registration that the month brings. Unlike 2024: record 10 has 22 fields
// (the managing body's name instead of its CNPJ, no law, criterion or
// procedure's nature, a discount-table flag); the winners are record 15 (not
// 20) and every line of them is written; the discounts are record 20 (not
// 30), with no administration-fee record; the registration type is "2" for
// any rectified process; the batch number is the batch's whatever the
// criterion; the phase-1 responsible is the phase's code, not the court's.
#include "generators/2023/TdmGera2023.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/2023/Registros2023.h"
#include "generators/common/arquivos/AM/HomologadosCadaUm.h"
#include "generators/common/arquivos/AM/REGADESAO/Adesoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/ItensLicitacao.h"

namespace REGADESAO_2023_ {

using CamposCds::campo;

// Turns the constants below into QString pieces that `+` can join. The bytes are read as Latin-1,
// so any text passed here has to stay within that set.
QString L(const char* texto)
{
    return QLatin1String(texto);
}

// The joins every selection starts from, down to the item rows of CADPRO. All are inner joins: a
// process without a REGPRECODOC row gives no record of any kind. The text ends in a space, so a
// JOIN can follow it directly. Since a process comes back once per item, the selections all use
// DISTINCT.
QString Origem()
{
    return QStringLiteral("FROM CADPRO CP "
                          "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
                          "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CD.FK_CADPROLIC "
                          "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC "
                          "JOIN REGPRECODOC DOC ON DOC.FK_CADLIC = CL.PK_CADLIC ");
}

// The adhesions of the month: ratified in it, sent or rectified in the
// period.
QString Condicoes()
{
    // Opens the WHERE, so every JOIN has to come before it and further conditions after it, as
    // AND. The ratification date is required in all three branches. A process ratified in March
    // and rectified in May (HOUVE_RETIF 'S') thus comes in March by its ratification and again in
    // May by DTRETIF.
    return QStringLiteral(" WHERE CL.COMP = '3' AND CP.SUBEM = 1 AND CL.REGISTROPRECO = 'S' AND DOC.ULTIMA = 'S' "
                          "AND CL.CARONA = 'S' AND CL.DTHOM IS NOT NULL AND CL.EMPRESA = :EMPRESA "
                          "AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                          "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                          "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM "
                          "OR (CL.HOUVE_RETIF = 'S' AND CL.DTRETIF BETWEEN :INICIO AND :FIM)) ")
           + TModuloGerador::SQL_Da_Base({"CP", "CD", "CPL", "CL", "DOC"});
}

// Three columns, so the selections that begin with it count their own from position 4 in ORDER BY.
// PK_CADLIC has to stay among them under that name, as Chave reads it.
const char* const kChave = "CL.PK_CADLIC, CAST(CL.ANO AS VARCHAR(4)) AS EXERCICIOADESAO, "
                           "CAST(COALESCE(CL.CODTCE, CL.NUMERO) AS VARCHAR(20)) AS NROPROCESSOADESAO";
// Characters 5 to 8 of the batch: '00000012' gives '0012'. A null batch stays null.
const char* const kLote = "SUBSTRING(CPL.LOTELIC FROM 5 FOR 4)";
// CADPROTCE when filled in, otherwise CADPRO. Needs the alias CE of kProduto.
const char* const kCodItem = "COALESCE(NULLIF(CE.CADPROTCE, ''), CE.CADPRO)";
// Has no space at either end: Origem ends with one, and whatever follows has to begin with one.
const char* const kProduto = "JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST";
// CODTIP '02' gives type 1, '01' type 2 and '03' type 3, this last with CODIF as its document. Any
// other CODTIP leaves the type null and also takes CODIF. Needs the alias DF of kProposta.
const char* const kVencedor =
    "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 WHEN '03' THEN 3 END AS TIPODOCUMENTO, "
    "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.AUDESP_NUMERO ELSE CAST(DF.CODIF AS VARCHAR(20)) END "
    "AS NRODOCUMENTO";
// Inner joins: an item with no proposal or supplier linked is left out of records 15 and 20.
const char* const kProposta = " JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC "
                              "JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR";

// One row per process and distinct phase-1 responsible. The responsible is left-joined, with its
// base compared in the ON clause: in the WHERE, that comparison would drop the processes that have
// none.
QString Selecao10()
{
    // PROCESSOPORLOTE is 'LOTE' only when DISCR7 mentions GLOBAL and no CADPROLIC line of the
    // process lacks a batch: one line without it among ten makes the whole process 'ITEM'.
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, CASE WHEN CL.HOUVE_RETIF = 'S' THEN '2' ELSE '1' END "
                          "AS TIPOCADASTRO, CAST(CL.ANO AS VARCHAR(4)) AS EXERCICIOADESAO, "
                          "CAST(COALESCE(CL.CODTCE, CL.NUMERO) AS VARCHAR(20)) AS NROPROCESSOADESAO, "
                          "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                          "CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, "
                          "CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, "
                          "CL.PROCESSO_DATA AS DATAABERTURAPROC, CL.NOME_ORGAO_CARONA_RP AS NOMEORGAOGERENCIADOR, "
                          "CAST(CL.ANO_ORGAO_CARONA AS VARCHAR(4)) AS EXERCICIOLICITACAO, CL.PROCLIC_ORGAO_CARONA, "
                          "CL.LICIT, CAST(CL.NUMPRO AS VARCHAR(20)) AS NROEDITAL, "
                          "CAST(CL.ANOMOD AS VARCHAR(4)) AS EXERCICIOEDITAL, "
                          "CL.DT_ATA_ORGAO_CARONA AS DATAATAREGPRECO, DOC.DTPRAZO AS DATAVALIDADE, "
                          "(SELECT FIRST 1 P.DTPUB FROM PUBLICLIC P WHERE P.NUMLIC = CL.NUMLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P"))
           + QStringLiteral(" ORDER BY P.NUMLIC) AS DTPUBLICACAOAVISOINTENC, "
                            "CL.DISCR AS OBJETOADESAO, DF.AUDESP_NUMERO AS NROCPFRESPONSAVEL, "
                            "CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' ELSE '2' END AS DESCONTOTABELA, "
                            "CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' AND NOT EXISTS (SELECT 1 FROM CADPROLIC L "
                            "WHERE L.NUMLIC = CL.NUMLIC AND L.LOTELIC IS NULL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("L"))
           + QStringLiteral(") THEN 'LOTE' ELSE 'ITEM' END AS PROCESSOPORLOTE ") + Origem()
           + QStringLiteral("JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC "
                            "LEFT JOIN RESPFASELIC RSP ON RSP.FK_CADLIC_SESSAO = CS.PK_CADLIC_SESSAO "
                            "AND RSP.COD_RESPFASE = '1' AND RSP.DB = CS.DB "
                            "LEFT JOIN DESFOR DF ON DF.PK_DESFOR = RSP.FK_DESFOR AND DF.DB = CL.DB")
           + Condicoes() + TModuloGerador::SQL_Da_Base(QStringLiteral("CS"))
           // A process's rows together, the one with a responsible's CPF
           // first: that row writes the process.
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, NROCPFRESPONSAVEL NULLS LAST");
}

// The batches that the process's items use, once each however many items share one. Items without
// a batch add nothing.
QString Selecao11()
{
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, CLL.DESCR AS DSCLOTE ") + Origem()
           + QStringLiteral("JOIN CADLOTELIC CLL ON CLL.PK_CADLOTELIC = CPL.FK_CADLOTELIC") + Condicoes()
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CLL"))
           + QStringLiteral(" AND CPL.LOTELIC IS NOT NULL ORDER BY 1, 2, 3, 4");
}

QString Selecao12()
{
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", CP.CADPRO, ") + L(kCodItem)
           + QStringLiteral(" AS CODITEM, CPL.ITEM_AG AS NROITEM ") + Origem() + L(kProduto) + Condicoes()
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CE")) + QStringLiteral(" ORDER BY 1, 2, 3, 4");
}

// Which item belongs to which batch. The ones without a batch are left out here, though Selecao12
// still lists them.
QString Selecao13()
{
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", CP.CADPRO, ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, ") + L(kCodItem) + QStringLiteral(" AS CODITEM ") + Origem() + L(kProduto)
           + Condicoes() + TModuloGerador::SQL_Da_Base(QStringLiteral("CE"))
           + QStringLiteral(" AND CPL.LOTELIC IS NOT NULL ORDER BY 1, 2, 3, 4, 5, 6");
}

// Price and quantity come from the process's own line (CPL); the quotation gives only its date. It
// is left-joined, so an item without one keeps its row, with a null DTCOTACAO.
QString Selecao14()
{
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", CP.CADPRO, ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, ") + L(kCodItem)
           + QStringLiteral(" AS CODITEM, CO.DTORC AS DTCOTACAO, CPL.VAMED1 AS PRECOUNI, CPL.QUAN1 AS QUANTIDADE ")
           + Origem() + L(kProduto)
           + QStringLiteral(" LEFT JOIN ICADORC IC ON IC.PK_ICADORC = CPL.FK_ICADORC AND IC.DB = CPL.DB "
                            "LEFT JOIN CADORC CO ON CO.PK_CADORC = IC.FK_CADORC AND CO.DB = CPL.DB")
           + Condicoes() + TModuloGerador::SQL_Da_Base(QStringLiteral("CE"))
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6");
}

QString Selecao15()
{
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", CP.CADPRO, ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, ") + L(kCodItem)
           + QStringLiteral(" AS CODITEM, CP.VAUN1 AS PRECOUNITARIO, CP.QUAN1 AS QUANTIDADELICITADA, "
                            "CP.QTDADT AS QUANTIDADEADERIDA, ")
           + L(kVencedor) + QStringLiteral(" ") + Origem() + L(kProduto) + L(kProposta) + Condicoes()
           + TModuloGerador::SQL_Da_Base({"CE", "P", "DF"}) + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

// Keeps only processes whose DISCR7 has MAIOR DESCONTO, the same test that sets DESCONTOTABELA to
// '1' in Selecao10; change both together. No column of the session is selected, so DISTINCT undoes
// its repetition: 2 sessions and 5 items join into 10 rows and leave 5.
QString Selecao20()
{
    return QStringLiteral("SELECT DISTINCT ") + L(kChave)
           + QStringLiteral(", CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                            "CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, "
                            "CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, CP.CADPRO, ")
           + L(kLote) + QStringLiteral(" AS NROLOTE, ") + L(kCodItem)
           + QStringLiteral(" AS CODITEM, CF.PERCF AS PERCDESCONTO, ")
           + L(kVencedor) + QStringLiteral(" ") + Origem() + L(kProduto)
           + QStringLiteral(" JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC") + L(kProposta)
           + QStringLiteral(" JOIN CADPRO_FINAL CF ON CF.PK_CADPRO_FINAL = CP.FK_CADPRO_FINAL") + Condicoes()
           + TModuloGerador::SQL_Da_Base({"CE", "CS", "P", "DF", "CF"})
           + QStringLiteral(" AND CL.DISCR7 LIKE '%MAIOR DESCONTO%' ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9");
}

// Describes the same table list that Ano hands to the writer.
std::vector<TTabelaRegistro> Tabelas()
{
    return Adesoes::Descrever_Tabelas(Adesoes::Tabelas_Processo16());
}

// An adhesion's rows: those of its process.
QString Chave(TClientDataSet& cds)
{
    return campo(cds, "PK_CADLIC");
}

// What the year binds: of the entity's body and unit, each missing one alone.
Adesoes::TAno Ano()
{
    return {.regra = Homologados::Cada_Um, .chave = &Chave, .processo = &Chave, .tabelas = Adesoes::Tabelas_Processo16()};
}

// A function pointer carries no name, so the rule is paired with its text here. If Ano takes
// another rule, this pair has to follow.
std::vector<TRegraLida> Regras() { return Adesoes::Regras(Ano(), {{&Homologados::Cada_Um, "Cada_Um"}}); }

} // namespace REGADESAO_2023_

// Loads seven selections, hands them to the shared writer with the year's settings, and closes the
// file.
void TdmGera2023::GeraAM_REGADESAO()
{
    using namespace REGADESAO_2023_;
    if (!Abrir_Arquivo_Licitacao())
        return;
    {
        // Lives until the inner block ends, so it covers the queries and the writing and is gone
        // before the file is closed.
        const TBasesAnteriores bases(*this);
        Contador = 0;
        // One set of values for all seven queries, so that they pick the same processes.
        const TValores valores = Valores_Licitacoes_Mes();
        // The writer is passed no dataset, only this object and the year's settings, so each
        // selection has to stay in its own: record 10 in CdsAux, 11 to 15 in CdsAux1 to CdsAux5,
        // 20 in CdsAux6.
        Abrir_Consulta(Selecao10(), CdsAux, valores);
        Abrir_Consulta(Selecao11(), CdsAux1, valores);
        Abrir_Consulta(Selecao12(), CdsAux2, valores);
        Abrir_Consulta(Selecao13(), CdsAux3, valores);
        Abrir_Consulta(Selecao14(), CdsAux4, valores);
        Abrir_Consulta(Selecao15(), CdsAux5, valores);
        Abrir_Consulta(Selecao20(), CdsAux6, valores);
        Adesoes::Escrever(*this, Ano());
    }
    Fechar_Arquivo();
}

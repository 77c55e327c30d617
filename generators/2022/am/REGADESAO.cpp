// 5.18 REGADESAO: the entity's adhesions to another body's price
// registration that the month brings.
// Unlike 2023: no registration checks before the file; the body and unit of
// an adhesion are both replaced when either is missing; a process's lines
// are its items by the process and item numbers, and an adhesion's lotes,
// items, quotations and winners are the rows of its exercise and number; a
// rectification alone brings no quotation (record 14); a winner without
// supplier is still sent.
#include "generators/2022/TdmGera2022.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/2022/Registros2022.h"
#include "generators/common/arquivos/AM/Homologados.h"
#include "generators/common/arquivos/AM/REGADESAO/Adesoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/ItensLicitacao.h"

namespace REGADESAO_2022_ {

using CamposCds::campo;

// Turns the narrow SQL constants below into QString so that they can be joined with the
// QStringLiteral pieces; the bytes are read as Latin-1, one character each.
QString L(const char* texto)
{
    return QLatin1String(texto);
}

QString Origem()
{
    // An item reaches its CADPROLIC row through CADPROLIC_DETALHE, whose ITEM_CADPROLIC may differ
    // from the CADPRO item number. The text ends in a space because callers append their own joins
    // directly, and kProduto brings no leading space. CL and DOC are left joins here, yet
    // Condicoes tests their columns in the WHERE, so a row without a process or without a DOC row
    // marked ULTIMA drops out.
    return QStringLiteral("FROM CADPRO CP LEFT JOIN CADLIC CL ON CL.NUMLIC = CP.NUMLIC "
                          "LEFT JOIN CADPROLIC_DETALHE CD ON CD.NUMLIC = CP.NUMLIC AND CD.ITEM = CP.ITEM "
                          "AND CD.CADPRO = CP.CADPRO "
                          "LEFT JOIN CADPROLIC CPL ON CPL.NUMLIC = CD.NUMLIC AND CPL.ITEM = CD.ITEM_CADPROLIC "
                          "LEFT JOIN REGPRECODOC DOC ON DOC.NUMLIC = CL.NUMLIC ");
}

// The adhesions of the month: ratified in it, sent or (`comRetificacao`)
// rectified in the period.
QString Condicoes(bool comRetificacao = true)
{
    // The outer bracket holds the date alternatives together; without it, an OR branch would
    // escape the entity and adhesion filters. DTHOM must be filled for every branch, so a sent or
    // rectified process that was not ratified stays out. Example: ratified in March and rectified
    // in May, with DTENVIO_TCE outside May's period, a process enters May's selections by default
    // but not with `comRetificacao` false. The text still names INICIO and FIM in that case, so
    // both forms take the same parameters.
    return QStringLiteral(" WHERE CL.COMP = '3' AND CP.SUBEM = 1 AND CL.REGISTROPRECO = 'S' AND DOC.ULTIMA = 'S' "
                          "AND CL.CARONA = 'S' AND CL.DTHOM IS NOT NULL AND CL.EMPRESA = :EMPRESA "
                          "AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                          "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                          "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM")
           + (comRetificacao ? QStringLiteral(" OR (CL.HOUVE_RETIF = 'S' AND CL.DTRETIF BETWEEN :INICIO AND :FIM)) ")
                             : QStringLiteral(") "))
           + TModuloGerador::SQL_Da_Base({"CP", "CD", "CPL", "CL", "DOC"});
}

// Chave reads these two columns by alias, so each selection must carry them under these names.
// They also stand first in every selection but the tenth's, where NUMLIC and TIPOCADASTRO precede
// them; the ORDER BY positions count on that.
const char* const kChave = "CAST(CL.ANO AS VARCHAR(4)) AS EXERCICIOADESAO, "
                           "CAST(COALESCE(CL.CODTCE, CL.NUMERO) AS VARCHAR(20)) AS NROPROCESSOADESAO";
// Characters 5 to 8 of the stored lote: '00010023' gives '0023'. A null lote stays null.
const char* const kLote = "SUBSTRING(CPL.LOTELIC FROM 5 FOR 4)";
// An inner join: an item whose product has no CADEST row is left out of the selections that use
// it.
const char* const kProduto = "JOIN CADEST CE ON CE.CADPRO = CP.CADPRO";
// Needs the DF alias of kFornecedor. Types '02', '01' and '03' become 1, 2 and 3; any other type
// leaves the document type null, and its number falls back to the supplier's code, as it does for
// '03'. With no supplier row both columns are null.
const char* const kVencedor =
    "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 WHEN '03' THEN 3 END AS TIPODOCUMENTO, "
    "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.AUDESP_NUMERO ELSE CAST(DF.CODIF AS VARCHAR(20)) END "
    "AS NRODOCUMENTO";
// Callers append the database condition of DF straight after this, inside the ON clause. In the
// WHERE it would discard the winners without supplier that the left join keeps.
const char* const kFornecedor = " LEFT JOIN DESFOR DF ON DF.CODIF = CP.CODIF";

QString Selecao10()
{
    // Joining the sessions can repeat a process; DISTINCT merges equal rows, but different
    // responsibles still give several. The COD_RESPFASE test sits in the ON clause, so a process
    // without that responsible remains, with a null CPF. PROCESSOPORLOTE is 'LOTE' for a GLOBAL
    // judgement when no CADPROLIC row lacks a lote, 'GLOBAL' when at least one does, and 'ITEM'
    // otherwise.
    return QStringLiteral("SELECT DISTINCT CL.NUMLIC, CASE WHEN CL.HOUVE_RETIF = 'S' THEN '2' ELSE '1' END "
                          "AS TIPOCADASTRO, ")
           + L(kChave)
           + QStringLiteral(", CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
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
           + QStringLiteral(") THEN 'LOTE' WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN 'GLOBAL' ELSE 'ITEM' END "
                            "AS PROCESSOPORLOTE ")
           + Origem()
           + QStringLiteral("JOIN CADLIC_SESSAO CS ON CS.NUMLIC = CL.NUMLIC "
                            "LEFT JOIN RESPFASELIC RSP ON RSP.NUMLIC = CS.NUMLIC AND RSP.SESSAO = CS.SESSAO "
                            "AND RSP.COD_RESPFASE = '1' AND RSP.DB = CS.DB "
                            "LEFT JOIN DESFOR DF ON DF.CODIF = RSP.CODIF AND DF.DB = CL.DB")
           + Condicoes() + TModuloGerador::SQL_Da_Base(QStringLiteral("CS"))
           // A process's rows together, the one with a responsible's CPF
           // first: that row writes the process.
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, NROCPFRESPONSAVEL NULLS LAST");
}

QString Selecao11()
{
    // The join compares the whole LOTELIC, although only its four-character part is sent as the
    // number.
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, CLL.DESCR AS DSCLOTE ") + Origem()
           + QStringLiteral("JOIN CADLOTELIC CLL ON CLL.NUMLIC = CPL.NUMLIC AND CLL.LOTELIC = CPL.LOTELIC")
           + Condicoes() + TModuloGerador::SQL_Da_Base(QStringLiteral("CLL"))
           + QStringLiteral(" AND CPL.LOTELIC IS NOT NULL ORDER BY 1, 2, 3");
}

QString Selecao12()
{
    // Takes items with or without a lote; Selecao13 repeats only those that have one, to tie them
    // to it.
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", CP.CADPRO, ")
           + L(ItensLicitacao::kCodItem) + QStringLiteral(" AS CODITEM, CPL.ITEM_AG AS NROITEM ") + Origem()
           + L(kProduto) + Condicoes() + TModuloGerador::SQL_Da_Base(QStringLiteral("CE"))
           + QStringLiteral(" ORDER BY 1, 2, 3, 4");
}

QString Selecao13()
{
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", CP.CADPRO, ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, ") + L(ItensLicitacao::kCodItem) + QStringLiteral(" AS CODITEM ") + Origem()
           + L(kProduto) + Condicoes() + TModuloGerador::SQL_Da_Base(QStringLiteral("CE"))
           + QStringLiteral(" AND CPL.LOTELIC IS NOT NULL ORDER BY 1, 2, 3, 4, 5");
}

// A rectification alone brings no quotation.
QString Selecao14()
{
    // The CADORC join is a left one with its database test in the ON clause, so an item without a
    // quotation row is still selected, with a null DTCOTACAO. Price and quantity come from CPL,
    // not from CO.
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", CP.CADPRO, ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, ") + L(ItensLicitacao::kCodItem)
           + QStringLiteral(" AS CODITEM, CO.DTORC AS DTCOTACAO, CPL.VAMED1 AS PRECOUNI, CPL.QUAN1 AS QUANTIDADE ")
           + Origem() + L(kProduto)
           + QStringLiteral(" LEFT JOIN CADORC CO ON CO.NUMLIC = CPL.NUMLIC AND CO.ID_CADORC = CPL.ID_CADORC "
                            "AND CO.DB = CPL.DB")
           + Condicoes(false) + TModuloGerador::SQL_Da_Base(QStringLiteral("CE"))
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

QString Selecao15()
{
    // The price and both quantities are those of the CADPRO row, unlike Selecao14, which reads the
    // CADPROLIC one.
    return QStringLiteral("SELECT DISTINCT ") + L(kChave) + QStringLiteral(", CP.CADPRO, ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, ") + L(ItensLicitacao::kCodItem)
           + QStringLiteral(" AS CODITEM, CP.VAUN1 AS PRECOUNITARIO, CP.QUAN1 AS QUANTIDADELICITADA, "
                            "CP.QTDADT AS QUANTIDADEADERIDA, ")
           + L(kVencedor) + QStringLiteral(" ") + Origem() + L(kProduto) + L(kFornecedor)
           + TModuloGerador::SQL_Da_Base({"DF"}) + Condicoes() + TModuloGerador::SQL_Da_Base({"CE"})
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

QString Selecao20()
{
    // Only processes judged by MAIOR DESCONTO, the same test that gives DESCONTOTABELA '1' in
    // Selecao10. The percentage is that of the item's ULT_SESSAO. CS supplies no column: it
    // requires the process to have a session, and DISTINCT removes the repeats it causes.
    // Positions 6, 7 and 8 of the ORDER BY are product, lote and item; a column added before them
    // shifts these numbers.
    return QStringLiteral("SELECT DISTINCT ") + L(kChave)
           + QStringLiteral(", CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                            "CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, "
                            "CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, CP.CADPRO, ")
           + L(kLote) + QStringLiteral(" AS NROLOTE, ") + L(ItensLicitacao::kCodItem)
           + QStringLiteral(" AS CODITEM, CF.PERCF AS PERCDESCONTO, ") + L(kVencedor) + QStringLiteral(" ") + Origem()
           + L(kProduto) + QStringLiteral(" JOIN CADLIC_SESSAO CS ON CS.NUMLIC = CL.NUMLIC") + L(kFornecedor)
           + TModuloGerador::SQL_Da_Base({"DF"})
           + QStringLiteral(" JOIN CADPRO_FINAL CF ON CF.NUMLIC = CP.NUMLIC AND CF.ULT_SESSAO = CP.ULT_SESSAO "
                            "AND CF.ITEMP = CP.ITEMP AND CF.SUBEM = CP.SUBEM")
           + Condicoes() + TModuloGerador::SQL_Da_Base({"CE", "CS", "CF"})
           + QStringLiteral(" AND CL.DISCR7 LIKE '%MAIOR DESCONTO%' ORDER BY 1, 2, 6, 7, 8");
}

// Must describe the same tables that Ano hands to the writer, or the published layout and the
// written lines would part.
std::vector<TTabelaRegistro> Tabelas()
{
    return Adesoes::Descrever_Tabelas(Adesoes::Tabelas_Processo16());
}

// An adhesion's rows: those of its exercise and number.
QString Chave(TClientDataSet& cds)
{
    // The detail selections do not return NUMLIC, so the key uses the two columns that all of them
    // share. Exercise 2022 and number 15 give "2022/15", distinct from "2021/15".
    return campo(cds, "EXERCICIOADESAO") + QLatin1Char('/') + campo(cds, "NROPROCESSOADESAO");
}

// What the year binds: of the entity's body and unit, both the entity's when either is missing.
Adesoes::TAno Ano()
{
    return {.regra = Homologados::Ambos, .chave = &Chave, .tabelas = Adesoes::Tabelas_Processo16()};
}

// Built from the same Ano that the generation uses, so the rules listed follow any change made
// there.
std::vector<TRegraLida> Regras() { return Adesoes::Regras(Ano()); }

} // namespace REGADESAO_2022_

void TdmGera2022::GeraAM_REGADESAO()
{
    using namespace REGADESAO_2022_;
    if (!Abrir_Arquivo())
        return;
    {
        // Lives for the inner block only: it is created before the first query opens and destroyed
        // after the last record is written, before the file is closed.
        const TBasesAnteriores bases(*this);
        Contador = 0;
        // One set of values serves the seven queries, which all name the same parameters through
        // Condicoes.
        const TValores valores = Valores_Licitacoes_Mes();
        // Adesoes::Escrever receives the module but no datasets, so the slot is what tells it
        // which record a selection feeds: CdsAux holds record 10, CdsAux1 to CdsAux5 hold 11 to
        // 15, and CdsAux6 holds 20. Keep this pairing when adding or reordering queries, and open
        // them all before the call.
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

// What the homologation file writes alike in every year that sends it: the
// item selection, the dates (50) and who adjudicated and homologated (60).
#include "generators/common/arquivos/EDITAL/HOMOLIC/HomologacaoEdital.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

namespace HomologacaoEdital {

using CamposCds::campo;
using RegistrosEdital::kModalidade;

namespace {

// Shortens the call to the module's database filter, which the queries below append to conditions
// that are already complete.
QString Base(std::initializer_list<const char*> aliases)
{
    return TModuloGerador::SQL_Da_Base(aliases);
}

} // namespace

// An expression over the alias CL, which the query using it must join. A null HOUVE_RETIF counts
// as 'N' and gives 1; another value gives 2.
const char* const kTipoCadastro = "CASE WHEN COALESCE(CL.HOUVE_RETIF, 'N') = 'N' THEN 1 ELSE 2 END";

// The homologated items of the first bid with their winner.
QString Itens(const QString& juncoes, const QString& condicoes)
{
    // Starts at FROM, so the caller puts its select list in front. juncoes may refer to the item,
    // its details and the tender, but not to P or DF, which are joined after it. condicoes follows
    // an AND and may not be empty. The filter on DF belongs to the ON of its left join: in WHERE
    // it would drop the items that have no supplier. An item with SUBEM_ORIGEM 1 and SUBEM 3 still
    // counts as first bid.
    return QStringLiteral(" FROM CADPRO CP JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST "
                          "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
                          "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CD.FK_CADPROLIC "
                          "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC ")
           + QLatin1String(kModalidade) + juncoes
           + QStringLiteral("JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC "
                            "LEFT JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR ")
           + Base({"DF"}) + QStringLiteral(" WHERE COALESCE(CP.SUBEM_ORIGEM, CP.SUBEM) = 1 AND ")
           + condicoes + Base({"CP", "CE", "CD", "CPL", "P"});
}

// The first columns of the item records: record type, process, batch, item.
QString Processo(const char* registro, const char* lote, const char* codItem)
{
    // registro is quoted here as a literal, while lote and codItem are pasted in as SQL
    // expressions. The trailing comma requires the caller to add at least one column.
    return QStringLiteral("'%1' AS TIPOREGISTRO, CL.PK_CADLIC, CL.DB, CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, %2 AS NROLOTE, "
                          "%3 AS CODITEM, ")
        .arg(QLatin1String(registro), QLatin1String(lote), QLatin1String(codItem));
}

// Fits the juncoes of Itens, as it depends on CP alone. Being an inner join, it leaves out items
// that have no final row.
const char* const kFinal = "JOIN CADPRO_FINAL CF ON CF.PK_CADPRO_FINAL = CP.FK_CADPRO_FINAL ";

// By exercise and process: the database asks for no order.
QString Selecao50(const QString& condicoes)
{
    // The sort positions are 5 for the exercise and 1 for NUMLIC, so columns added before them
    // change the order. A price registration gets nature '2', which Valores50 tests.
    return QStringLiteral("SELECT DISTINCT CL.NUMLIC, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ORGAO_TCE AS ORGAORESP, "
                          "CL.UNIDADE_TCE AS UNIDRESP, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.DTHOM AS DTHOMOLOGACAO, "
                          "CL.DTADJ AS DTADJUDICACAO, CASE WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END "
                          "AS NATUREZAPROCEDIMENTO, ")
           + QLatin1String(kTipoCadastro)
           + QStringLiteral(" AS TIPOCADASTRO FROM CADLICITACAO LIC JOIN CADLIC CL ON CL.PK_CADLIC = LIC.FK_CADLIC ")
           + QLatin1String(kModalidade) + QStringLiteral(" WHERE ") + condicoes + Base({"LIC"})
           + QStringLiteral(" ORDER BY 5, 1");
}

// A tender has a final row for each item, and DISTINCT reduces these to one row per person
// responsible. Codes 6 and 7 are the ones let through, so the ELSE '02' stands for 7; sorting by
// the code puts '01' ahead of '02' within a process number.
QString Selecao60(const QString& condicoes)
{
    // The registration type departs from '1' when the tender was rectified in a later month than
    // its homologation. Months are compared as year * 12 + month: homologated in December 2023
    // gives 24288 and rectified in January 2024 gives 24289, so the stored type is used, or 'X' if
    // blank. A rectification within the same month keeps '1', as does a missing date.
    return QStringLiteral("SELECT DISTINCT CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, CL.PROCLIC AS NROPROCESSO_KWIM, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
                          "CL.UNIDADE_TCE AS UNIDRESP, CASE WHEN RS.CODIGO_TCE = 6 THEN '01' ELSE '02' END "
                          "AS TIPORESP, DF.INSMF AS NROCPFRESP, RS.COD_RESPFASE, CL.NUMERO, RS.CODIGO_TCE, "
                          "CASE WHEN CL.HOUVE_RETIF = 'S' AND CAST(CL.DTRETIF AS DATE) >= CL.DTHOM "
                          "AND EXTRACT(YEAR FROM CL.DTRETIF) * 12 + EXTRACT(MONTH FROM CL.DTRETIF) "
                          "> EXTRACT(YEAR FROM CL.DTHOM) * 12 + EXTRACT(MONTH FROM CL.DTHOM) "
                          "THEN COALESCE(NULLIF(SUBSTRING(TRIM(CL.TIPOCADASTRO_TCE) FROM 1 FOR 1), ''), 'X') "
                          "ELSE '1' END AS TIPOCADASTRO "
                          "FROM CADPRO_FINAL CPF "
                          "JOIN CADPRO_PROPOSTA CPP ON CPF.FK_CADPRO_PROPOSTA = CPP.PK_CADPRO_PROPOSTA "
                          "JOIN CADLIC CL ON CL.NUMLIC = CPP.NUMLIC AND CL.DB = CPP.DB "
                          "JOIN CADLICITACAO LIC ON LIC.FK_CADLIC = CL.PK_CADLIC ")
           + QLatin1String(kModalidade)
           + QStringLiteral("JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN RESPFASELIC RS ON RS.FK_CADLIC_SESSAO = CS.PK_CADLIC_SESSAO "
                            "JOIN DESFOR DF ON DF.PK_DESFOR = RS.FK_DESFOR "
                            "WHERE CPF.SUBEM = 1 AND RS.CODIGO_TCE IN (6, 7) AND ")
           + condicoes + Base({"CPF", "CPP", "LIC", "CS", "RS", "DF"})
           + QStringLiteral(" ORDER BY CL.NUMERO, RS.CODIGO_TCE");
}

// The body and unit of record 60: without an exercise, only the process's own.
static TModuloGerador::TResponsavelEdital Responsavel_60(const TModuloGerador& dm, TClientDataSet& cds)
{
    const QString orgao = campo(cds, "ORGAORESP").trimmed();
    const QString unidade = campo(cds, "UNIDRESP").trimmed();
    TModuloGerador::TResponsavelEdital r = dm.Responsavel_Edital(orgao, unidade, campo(cds, "EXERCICIOLICITACAO"));
    // With an exercise the module's answer stands as it is; without one it is overwritten with the
    // values of the row.
    if (Texto_Em_Branco(campo(cds, "EXERCICIOLICITACAO"))) {
        // In a consortium the row's unit goes to the consortium field and the body stays as the
        // module gave it; otherwise both body and unit are replaced.
        if (!dm.Consorcio())
            r.orgao = orgao;
        (dm.Consorcio() ? r.unidadeConsorcio : r.unidade) = unidade;
    }
    return r;
}

QString Tipo_Cadastro(TModuloGerador& dm, TClientDataSet& cds)
{
    return dm.Tipo_Cadastro_Edital_Linha(campo(cds, "TIPOCADASTRO"), false);
}

TModuloGerador::TResponsavelEdital Responsavel(const TModuloGerador& dm, TClientDataSet& cds)
{
    return dm.Responsavel_Edital(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"), campo(cds, "EXERCICIOLICITACAO"));
}

// A price registration adjudicates nothing.
RegistrosEdital::TValoresItem Valores50(TModuloGerador& dm)
{
    // CdsAux3 must stand on a row of Selecao50.
    TClientDataSet& cds = dm.CdsAux3;
    const TModuloGerador::TResponsavelEdital r = Responsavel(dm, cds);
    RegistrosEdital::TValoresItem v = RegistrosEdital::Valores_Item("50", Tipo_Cadastro(dm, cds), r, cds);
    v.data = CamposCds::data(cds, "DTHOMOLOGACAO");
    // For nature '2' the adjudication date is left unset, even if the tender has one stored.
    if (campo(cds, "NATUREZAPROCEDIMENTO").trimmed() != QLatin1String("2"))
        v.dataAdjudicacao = CamposCds::data(cds, "DTADJUDICACAO");
    return v;
}

RegistrosEdital::TValoresItem Valores60(TModuloGerador& dm)
{
    // CdsAux6 must stand on a row of Selecao60; each row is one person responsible.
    TClientDataSet& cds = dm.CdsAux6;
    const TModuloGerador::TResponsavelEdital r = Responsavel_60(dm, cds);
    RegistrosEdital::TValoresItem v = RegistrosEdital::Valores_Item("60", Tipo_Cadastro(dm, cds), r, cds);
    v.codResponsavel = campo(cds, "COD_RESPFASE");
    v.tipoResponsavel = campo(cds, "TIPORESP");
    v.cpf = Somente_Numeros(campo(cds, "NROCPFRESP"));
    return v;
}

} // namespace HomologacaoEdital

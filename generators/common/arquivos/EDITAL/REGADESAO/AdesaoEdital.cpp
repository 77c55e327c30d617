// The price-registration adhesion file REGADESAO of every year that includes
// AdesaoEdital.h: the entity's adhesions to another body's price
// registration (a "carona" process) that the submission lists under
// REGADESAO.
// Records: registro10 (the adhesion), registro11 (batches), registro12
// (items), registro13 (items by batch), registro14 (quotations), registro20
// (winners' items), registro30 (discounts), registro40 (administration fees).
#include "generators/common/arquivos/EDITAL/REGADESAO/AdesaoEdital.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

// The items of the entity's adhesions, with the latest record they adhere to.
QString Adesao::SQL_Origem()
{
    // Starts at the item and climbs by key to its process, so each selection has one row per item
    // until DISTINCT or GROUP BY reduces it. REGPRECODOC is an inner join: an adhesion with no
    // such document leaves the whole file. The filter for the latest one (ULTIMA = 'S') is in
    // Condicoes, so the two pieces go together. The trailing blank lets callers append a JOIN
    // directly.
    return QStringLiteral("FROM CADPRO CP "
                          "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
                          "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CD.FK_CADPROLIC "
                          "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC "
                          "JOIN REGPRECODOC DOC ON DOC.FK_CADLIC = CL.PK_CADLIC ");
}

// Placed right after TIPOREGISTRO in each selection, these are columns 2, 3 and 4, and the ORDER
// BY and GROUP BY positions count on that. PK_CADLIC is what ties the rows of records 11 to 20 to
// their record 10. CODTCE is preferred to NUMERO as the process number.
const char* const Adesao::kSqlChave = "CL.PK_CADLIC, CAST(CL.ANO AS VARCHAR(4)) AS EXERCICIOADESAO, "
                                      "CAST(COALESCE(CL.CODTCE, CL.NUMERO) AS VARCHAR(20)) AS NROPROCESSOADESAO";
// A chain of ANDs without parentheses: it can follow an AND or a CASE WHEN as it is, but needs
// parentheses of its own beside an OR, as selecao10 gives it.
const char* const Adesao::kSqlTaxa = "UPPER(CL.DISCR7) CONTAINING 'MENOR ACRESCIMO' AND CL.REDUZ = 'P' "
                                     "AND CL.FLG_TABELA_REF = 'S'";
// Decides in the selections whether a batch number is given at all; see Sql::lote.
const char* const Adesao::kSqlGlobal = "CL.DISCR7 LIKE '%GLOBAL%'";
// The filter that brings an item into record 30; its counterpart for record 40 is kSqlTaxa.
const char* const Adesao::kSqlDesconto = "CL.DISCR7 LIKE '%MAIOR DESCONTO%'";

// Extra joins of record 10. The modality and the session are inner joins, so a process without a
// session is left out, and one with several sessions or phase-1 responsibles can come in several
// rows. The responsible (DF) and the managing body (FF) are left joins, whose DB conditions stand
// in the ON clause: in the WHERE they would drop the processes lacking them. The text has no final
// blank, because Condicoes starts with one.
const char* const Adesao::kSqlJuntas10 =
    "JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
    "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC "
    "JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC "
    "LEFT JOIN RESPFASELIC RSP ON RSP.CODIGO_TCE = 1 "
    "AND RSP.FK_CADLIC_SESSAO = CS.PK_CADLIC_SESSAO AND RSP.DB = CS.DB "
    "LEFT JOIN DESFOR DF ON DF.PK_DESFOR = RSP.FK_DESFOR AND DF.DB = CL.DB "
    "LEFT JOIN DESFOR FF ON FF.CODIF = CL.CODIF_ORGAO_CARONA AND FF.DB = CL.DB";

namespace REGADESAO_ {

using CamposCds::campo;
using CamposCds::data;

QString Origem()
{
    return Adesao::SQL_Origem();
}

QString Condicoes(bool homologado)
{
    // Takes the aliases of SQL_Origem and closes the WHERE, so callers add further conditions with
    // AND. Record 10 passes false and the other selections true: a process with no DTHOM can have
    // its record 10 but gets no rows for records 11 to 40. The base condition covers the five
    // tables of SQL_Origem; each selection adds the tables it joins itself.
    return QStringLiteral(" WHERE CL.COMP = '3' AND CP.SUBEM = 1 AND CL.REGISTROPRECO = 'S' AND DOC.ULTIMA = 'S' "
                          "AND CL.CARONA = 'S' AND CL.EMPRESA = :EMPRESA ")
           + (homologado ? QStringLiteral("AND CL.DTHOM IS NOT NULL ") : QString())
           + TModuloGerador::SQL_Da_Base({"CP", "CD", "CPL", "CL", "DOC"});
}

const char* const kChave = Adesao::kSqlChave;
const char* const kTaxa = Adesao::kSqlTaxa;
// A rectified process is registered again (2); the older control writes it.
const char* const kTipoCadastro = "CASE WHEN COALESCE(CL.HOUVE_RETIF, 'N') = 'N' THEN 1 ELSE 2 END";

// The year's SQL pieces.
struct Sql {
    // Held by reference, so the year's description must outlive this object.
    const Adesao::TAno& ano;

    QString lote() const
    {
        // Takes characters 5 to 8 of LOTELIC, so '00000012' gives '0012'. Outside global pricing
        // the CASE has no ELSE and the batch is null, even when the item has one stored.
        return QStringLiteral("CASE WHEN %1 THEN SUBSTRING(CPL.LOTELIC FROM 5 FOR 4) END").arg(QLatin1String(Adesao::kSqlGlobal));
    }
    // An SQL expression given by the year, not a value. Each selection that uses it joins CADEST
    // as CE, so the expression can read that table as well as those of SQL_Origem.
    QString codItem() const { return ano.codItem; }
    QString selecao10() const;
    QString selecao11() const;
    QString selecao12() const;
    QString selecao13() const;
    QString selecao14() const;
    QString selecao20() const;
    QString selecao30_40(bool taxa) const;
};

QString Sql::selecao10() const
{
    // PROCESSOPORLOTE is 'LOTE' when the process is priced globally and no item lacks a batch.
    // With ten items and one without LOTELIC it is 'GLOBAL', and without global pricing it is
    // 'ITEM'. Procedimento turns the three into the record's code.
    const QString global = QLatin1String(Adesao::kSqlGlobal);
    // TIPOSCRITERIO is '1' for the greatest discount, '2' for the fee on a table and '3' for the
    // rest; just the last keeps DISCR7 as its description, and Gerar writes record 20 for it
    // alone. The managing body's CNPJ falls back to FF when ORGAORESPLIC_TCE is blank: NULLIF
    // turns the blank into null so that COALESCE moves on. LEI_LICITACAO is '1' when ARTIGO_INCISO
    // cites 14133, with or without the dot, and '2' otherwise, null included.
    return QStringLiteral("SELECT DISTINCT '10' AS TIPOREGISTRO, ") + QLatin1String(kChave) + QStringLiteral(", ")
           + QLatin1String(kTipoCadastro)
           + QStringLiteral(
                 " AS TIPOCADASTRO, CL.PROCLIC_ORGAO_CARONA, "
                 "CAST(CL.ANO_ORGAO_CARONA AS VARCHAR(4)) AS EXERCICIOLICITACAO, "
                 "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                 "CL.PROCLIC AS NROPROCESSO_KWIM, CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, "
                 "CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, CL.NUMLIC, CL.PROCESSO_DATA AS DATAABERTURAPROC, "
                 "COALESCE(NULLIF(TRIM(CL.ORGAORESPLIC_TCE), ''), FF.AUDESP_NUMERO) AS CNPJ, "
                 "CAST(CL.NUMPRO AS VARCHAR(20)) AS NROEDITAL, CAST(CL.ANOMOD AS VARCHAR(4)) AS EXERCICIOEDITAL, "
                 "CL.DT_ATA_ORGAO_CARONA AS DATAATAREGPRECO, DOC.DTPRAZO AS DATAVALIDADE, "
                 "(SELECT FIRST 1 P.DTPUB FROM PUBLICLIC P WHERE P.FK_CADLIC = CL.PK_CADLIC AND P.EDITAL = 'S' ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P"))
           + QStringLiteral(
                 " ORDER BY P.NUMLIC) AS DTPUBLICACAOAVISOINTENC, "
                 "CL.DISCR AS OBJETOADESAO, DF.AUDESP_NUMERO AS NROCPFRESPONSAVEL, "
                 "CASE WHEN UPPER(CL.DISCR7) CONTAINING 'MAIOR DESCONTO' THEN '1' WHEN ")
           + QLatin1String(kTaxa)
           + QStringLiteral(
                 " THEN '2' ELSE '3' END AS TIPOSCRITERIO, "
                 "CASE WHEN UPPER(CL.DISCR7) CONTAINING 'MAIOR DESCONTO' OR (")
           + QLatin1String(kTaxa)
           + QStringLiteral(") THEN NULL ELSE CL.DISCR7 END AS DSCTIPOSCRITERIO, CASE WHEN ") + global
           + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM CADPROLIC L "
                            "WHERE L.FK_CADLIC = CL.PK_CADLIC AND L.LOTELIC IS NULL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("L")) + QStringLiteral(") THEN 'LOTE' WHEN ") + global
           + QStringLiteral(
                 " THEN 'GLOBAL' ELSE 'ITEM' END AS PROCESSOPORLOTE, "
                 "CASE WHEN CL.ARTIGO_INCISO CONTAINING '14133' OR CL.ARTIGO_INCISO CONTAINING '14.133' "
                 "THEN '1' ELSE '2' END AS LEI_LICITACAO, UPPER(ML.DESCMODLEI) AS LICIT ")
           + Origem()
           + QLatin1String(Adesao::kSqlJuntas10)
           + Condicoes(false) + TModuloGerador::SQL_Da_Base({"MA", "ML", "CS"})
           // A process's own rows together, the one with a responsible's
           // CPF first: that row writes the process.
           + QStringLiteral(" ORDER BY 1, 2, 5, 3, 4, NROCPFRESPONSAVEL NULLS LAST");
}

// Records 11 to 14: the process's batches, items, items by batch, quotations.
QString Sql::selecao11() const
{
    // Many items share a batch, and DISTINCT leaves one row for each batch and description of the
    // process. The inner join to CADLOTELIC leaves out items whose batch is not registered there.
    return QStringLiteral("SELECT DISTINCT '11' AS TIPOREGISTRO, ") + QLatin1String(kChave) + QStringLiteral(", ")
           + lote() + QStringLiteral(" AS LOTE, CLL.DESCR AS DSCLOTE ") + Origem()
           + QStringLiteral("JOIN CADLOTELIC CLL ON CLL.PK_CADLOTELIC = CPL.FK_CADLOTELIC") + Condicoes(true)
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CLL"))
           + QStringLiteral(" AND CPL.LOTELIC IS NOT NULL ORDER BY 1, 2, 3, 4, 5");
}

QString Sql::selecao12() const
{
    // CADPRO is selected, though no field of the record takes it, so that DISTINCT doesn't merge
    // two items whose code and number are equal. It is also column 5, the last of the ordering.
    return QStringLiteral("SELECT DISTINCT '12' AS TIPOREGISTRO, ") + QLatin1String(kChave)
           + QStringLiteral(", CP.CADPRO, ") + codItem() + QStringLiteral(" AS CODITEM, CPL.ITEM_AG AS NROITEM ")
           + Origem() + QStringLiteral("JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST") + Condicoes(true)
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CE")) + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

QString Sql::selecao13() const
{
    // Here global pricing is a condition of the WHERE, so the batch is cut straight from LOTELIC
    // without the CASE of lote(). The cut is the same, characters 5 to 8, so the number agrees
    // with the one in record 11.
    return QStringLiteral("SELECT DISTINCT '13' AS TIPOREGISTRO, ") + QLatin1String(kChave)
           + QStringLiteral(", CP.CADPRO, SUBSTRING(CPL.LOTELIC FROM 5 FOR 4) AS NROLOTE, ") + codItem()
           + QStringLiteral(" AS CODITEM ") + Origem()
           + QStringLiteral("JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST") + Condicoes(true)
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CE")) + QStringLiteral(" AND CPL.LOTELIC IS NOT NULL AND ")
           + QLatin1String(Adesao::kSqlGlobal) + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7");
}

QString Sql::selecao14() const
{
    // The quotation tables are left joins with their DB conditions in the ON clause. An item
    // without a quotation therefore keeps its line: the price and quantity come from the process
    // item CPL, and just the date is missing.
    return QStringLiteral("SELECT DISTINCT '14' AS TIPOREGISTRO, ") + QLatin1String(kChave)
           + QStringLiteral(", CP.CADPRO, ") + lote() + QStringLiteral(" AS NROLOTE, ") + codItem()
           + QStringLiteral(" AS CODITEM, CO.DTORC AS DTCOTACAO, CPL.VAMED1 AS PRECOUNI, CPL.QUAN1 AS QUANTIDADE ")
           + Origem()
           + QStringLiteral("JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST "
                            "LEFT JOIN ICADORC IC ON IC.PK_ICADORC = CPL.FK_ICADORC AND IC.DB = CPL.DB "
                            "LEFT JOIN CADORC CO ON CO.PK_CADORC = IC.FK_CADORC AND CO.DB = CPL.DB")
           + Condicoes(true) + TModuloGerador::SQL_Da_Base(QStringLiteral("CE"))
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7");
}

// The winner's document in records 20 to 40.
const char* const kVencedor =
    "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 WHEN '03' THEN 3 END AS TIPODOCUMENTO, "
    "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.AUDESP_NUMERO ELSE CAST(DF.CODIF AS VARCHAR(20)) END "
    "AS NRODOCUMENTO, CASE WHEN DF.CODTIP = '03' THEN DF.NOME END AS NOMEESTRANGEIRO, ";

QString Sql::selecao20() const
{
    // Columns 1 to 11 are the ones that are not summed, and GROUP BY names them by position: a
    // column inserted before the sums has to be counted there too. kVencedor ends in a comma, so
    // kTipoCadastro can follow it directly. The winner's CODTIP '02' becomes type 1, '01' type 2
    // and '03' type 3; another CODTIP leaves the type null, which Verificar_Registro20 reports.
    return QStringLiteral("SELECT '20' AS TIPOREGISTRO, ") + QLatin1String(kChave) + QStringLiteral(", CP.CADPRO, ")
           + lote() + QStringLiteral(" AS NROLOTE, ") + codItem() + QStringLiteral(" AS CODITEM, ")
           + QLatin1String(kVencedor) + QLatin1String(kTipoCadastro)
           + QStringLiteral(" AS TIPOCADASTRO, SUM(CP.VAUN1) AS PRECOUNITARIO, SUM(CP.QUAN1) AS QUANTIDADELICITADA, "
                            "SUM(CP.QTDADT) AS QUANTIDADEADERIDA ")
           + Origem()
           + QStringLiteral("JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST "
                            "JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC "
                            "JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR")
           + Condicoes(true) + TModuloGerador::SQL_Da_Base({"CE", "P", "DF"})
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 ORDER BY 1, 2, 3, 4, 5, 6");
}

// The winners' discount (30) or fee (40) of every adhesion item.
QString Sql::selecao30_40(bool taxa) const
{
    // Both records share the joins and the column order; `taxa` changes the record type, the name
    // of the percentage column and the filter. The rows carry NUMLIC, body, unit and year of DTHOM
    // themselves, because registro30ou40 walks them on its own, without the state record 10
    // leaves. CADPRO_FINAL is an inner join, so an item without that row has no record.
    return QLatin1String(taxa ? "SELECT '40' AS TIPOREGISTRO, " : "SELECT '30' AS TIPOREGISTRO, ")
           + QLatin1String(kChave)
           + QStringLiteral(", CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                            "CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, "
                            "CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, CP.CADPRO, ")
           + lote() + QStringLiteral(" AS NROLOTE, ") + codItem() + QStringLiteral(" AS CODITEM, CF.PERCF AS ")
           + QLatin1String(taxa ? "PERCTAXAADM, " : "PERCDESCONTO, ") + QLatin1String(kVencedor)
           + QLatin1String(kTipoCadastro) + QStringLiteral(" AS TIPOCADASTRO, CL.NUMLIC ") + Origem()
           + QStringLiteral("JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST "
                            "JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC "
                            "JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR "
                            "JOIN CADPRO_FINAL CF ON CF.PK_CADPRO_FINAL = CP.FK_CADPRO_FINAL")
           + Condicoes(true) + TModuloGerador::SQL_Da_Base({"CE", "CS", "P", "DF", "CF"}) + QStringLiteral(" AND ")
           + QLatin1String(taxa ? kTaxa : Adesao::kSqlDesconto) + QStringLiteral(" ORDER BY ")
           // A discount's rows of equal first ten columns by their
           // percentage: the order DISTINCT leaves them in without it.
           + QLatin1String(taxa ? "1, 2, 3, 4, 5, 6, 7, 8, 9, 10" : "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11");
}

QString Valor4(TClientDataSet& cds, const char* coluna)
{
    // Four decimals, as the VL4 fields of the tables expect; the percentages of records 30 and 40
    // are written with two instead.
    return Formata_Valor(cds.FieldByName(QString::fromLatin1(coluna)).AsFloat(), 4);
}

// The adhesion's number as "number/exercise", as the checks show it.
QString Processo(TClientDataSet& cds)
{
    // Number 12 of exercise 2025 is shown as "12/2025".
    return campo(cds, "NROPROCESSOADESAO") + QLatin1Char('/') + campo(cds, "EXERCICIOADESAO");
}

// The records of the file. Record 10 keeps its process for the process's
// records 11 to 20, which the process's key finds in their selections.
struct Escritor {
    // Indexes CdsAux1 to CdsAux5 on construction, so their selections must already be open, and
    // must not be opened again while the writer is in use.
    Escritor(TModuloGerador& modulo, const Adesao::TAno& a);

    TModuloGerador& dm;
    const Adesao::TAno& ano;
    // For each process key, the record numbers of its rows in one selection. They save a full
    // search of five selections for each process of the walk.
    const CamposCds::TLinhasPorChave lotes, itens, itensLote, cotacoes, vencedores;
    // Body and unit of the process in course. registro10 sets this and the three texts below; the
    // records 11 to 20 written before it would still carry those of the previous process.
    TModuloGerador::TResponsavelEdital r;
    QString chave, nroProcesso, exercicio;

    // The row's process is in the submission's list (left current there).
    bool daRemessa(TClientDataSet& cds);
    // The registration type of a row: the process's own on the older
    // control, an initial registration on the new one.
    QString tipoCadastro(TClientDataSet& cds) const
    {
        // On the new control the TIPOCADASTRO of the selection is ignored, so a rectified process
        // goes out as "1" there and as "2" on the older one.
        return dm.Controle_Edital_Antigo() ? campo(cds, "TIPOCADASTRO") : QStringLiteral("1");
    }
    void linha(const Adesao::TTabela* tabela, const Adesao::TValores& v)
    {
        // Each line is counted as it is written, since Gerar writes the empty file when the count
        // is still zero.
        dm.Gravar_Linha(Formata_Registro(*tabela, v), true);
        ++dm.Contador;
    }
    // Records 11 to 14: every row of the process in `cds`.
    void detalhe(TClientDataSet& cds, const CamposCds::TLinhasPorChave& linhas, const Adesao::TTabela* tabela,
                 Adesao::TValores (*valores)(TClientDataSet&, const TModuloGerador::TResponsavelEdital&))
    {
        // A process without rows in this selection gives an empty list, and nothing is written.
        // setRecNo moves the dataset itself, so `valores` reads the row from `cds` and needs no
        // row number.
        for (const int n : linhas.linhas(chave)) {
            cds.setRecNo(n);
            linha(tabela, valores(cds, r));
        }
    }
    void registro10();
    void registro11();
    void registro20();
    // The dataset and the percentage column go in pairs: CdsAux6 is opened with the discount
    // selection and CdsAux8 with the fee's.
    void registro30() { registro30ou40(dm.CdsAux6, QStringLiteral("30"), "PERCDESCONTO"); }
    void registro40() { registro30ou40(dm.CdsAux8, QStringLiteral("40"), "PERCTAXAADM"); }
    void registro30ou40(TClientDataSet& cds, const QString& tipo, const char* percentual);
};

CamposCds::TLinhasPorChave Por_Processo(TClientDataSet& cds)
{
    // The key is PK_CADLIC as text, read by the same function that registro10 uses for `chave`.
    // Reading one of the two differently, trimmed for example, could make the lookup find nothing.
    return CamposCds::TLinhasPorChave(cds, [&cds] { return campo(cds, "PK_CADLIC"); });
}

Escritor::Escritor(TModuloGerador& modulo, const Adesao::TAno& a)
    : dm(modulo), ano(a), lotes(Por_Processo(modulo.CdsAux1)), itens(Por_Processo(modulo.CdsAux2)),
      itensLote(Por_Processo(modulo.CdsAux3)), cotacoes(Por_Processo(modulo.CdsAux4)),
      vencedores(Por_Processo(modulo.CdsAux5))
{
}

bool Escritor::daRemessa(TClientDataSet& cds)
{
    // A blank or non-numeric NUMLIC counts as not listed, and the search is not even made. When
    // the process is found, Locate leaves its row current in QControleEdital, and both the REG_10
    // test in Gerar and Marcar_Controle work on that row.
    bool ok = false;
    const qint64 numlic = campo(cds, "NUMLIC").trimmed().toLongLong(&ok);
    return ok && dm.QControleEdital.Locate(QStringLiteral("CADLIC_NUMLIC"), {Variant(numlic)});
}

void Escritor::registro10()
{
    TClientDataSet& cds = dm.CdsAux;
    // Uses the year of DTHOM, which is blank for a process that has none yet, as record 10 also
    // takes those.
    r = dm.Responsavel_Edital(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"), campo(cds, "EXERCICIOHOMOLOGACAO"));
    const QString processo = Processo(cds);
    // Also logs a missing CPF, so it is called once per process and its result handed on to
    // Valores10.
    const Adesao::TProcedimento p = Adesao::Procedimento(dm, cds, processo);
    const Adesao::TValores v = Adesao::Valores10(cds, r, p, tipoCadastro(cds));
    // The missing date is reported, but the record still goes out with the field empty.
    if (v.abertura.isEmpty())
        dm.Gravar_Log({QStringLiteral("Data de abertura do processo de adesão não informada!"),
                       QStringLiteral("Processo: ") + processo,
                       QStringLiteral("Informar em: COMPRAS > LICITAÇÕES > Cadastro > 1.Informações > campo: "
                                      "\"Data Proc. Adm.\""),
                       false});
    // Kept for the records and messages that follow: the number goes into the batch's advice, and
    // number and exercise into the name of the exported term.
    nroProcesso = v.nroProcesso;
    exercicio = v.exercicio;
    // From here on the lookups of records 11 to 20 refer to this process.
    chave = campo(cds, "PK_CADLIC");
    // Written here instead of through linha(), with the control marked right after the line and on
    // the row daRemessa left current. Later rows of the same process are then skipped by the
    // REG_10 test.
    dm.Gravar_Linha(Formata_Registro(*ano.tabelas.registro10, v), true);
    dm.Marcar_Controle();
    ++dm.Contador;
}

void Escritor::registro11()
{
    // Does the work of detalhe() with a check added for each batch, which is why it has a loop of
    // its own.
    TClientDataSet& cds = dm.CdsAux1;
    for (const int n : lotes.linhas(chave)) {
        cds.setRecNo(n);
        // A batch without a description is logged with its process and number, and its line is
        // still written.
        if (Texto_Em_Branco(campo(cds, "DSCLOTE")))
            dm.Gravar_Log({QStringLiteral("(11) DESCRIÇÃO DO LOTE"),
                           QStringLiteral("NÃO INFORMADO. Processo de Adesão: ") + nroProcesso
                               + QStringLiteral(". Lote: ") + campo(cds, "LOTE"),
                           QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> LOTES"), false});
        linha(ano.tabelas.registro11, Adesao::Valores11(cds, r));
    }
}

void Escritor::registro20()
{
    TClientDataSet& cds = dm.CdsAux5;
    for (const int n : vencedores.linhas(chave)) {
        cds.setRecNo(n);
        // Unlike in detalhe(), the registration type goes in too, taken from the winner's row.
        const Adesao::TValores v = Adesao::Valores20(cds, r, tipoCadastro(cds));
        // The check gets the item code and document as they will be written, digits only, so a
        // document made up of letters is reported as missing.
        Adesao::Verificar_Registro20(dm, cds, v.codItem, v.documento);
        linha(ano.tabelas.registro20, v);
    }
}

// Records 30 and 40 alike: the discount or the fee of each row whose process
// the submission lists.
void Escritor::registro30ou40(TClientDataSet& cds, const QString& tipo, const char* percentual)
{
    const bool taxa = tipo == u"40";
    // Walks the whole selection instead of one process's rows. The REG_10 mark is not consulted
    // here, so these records also go out for listed processes whose record 10 was written earlier.
    for (cds.First(); !cds.Eof(); cds.Next()) {
        // `continue` goes through cds.Next() in the loop's header, so a row outside the list is
        // passed over.
        if (!daRemessa(cds))
            continue;
        // Found again for each row, since `r` still holds the last process of the main walk.
        const TModuloGerador::TResponsavelEdital d = dm.Responsavel_Edital(
            campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"), campo(cds, "EXERCICIOHOMOLOGACAO"));
        const Adesao::TValores v = Adesao::Valores30ou40(cds, tipo, percentual, d, tipoCadastro(cds));
        // The percentage is tested for null on the field itself, before formatting hides the
        // difference. The test is tied to `taxa`, so a null discount in record 30 is not reported.
        Adesao::Verificar_Registro30ou40(dm, cds, tipo, v.documento,
                                         taxa && cds.FieldByName(QString::fromLatin1(percentual)).IsNull());
        linha(ano.tabelas.registro30ou40, v);
    }
}


// Fields 1 to 6 of a detail record: the type, the body and unit, and the
// row's own adhesion number and exercise.
Adesao::TValores Detalhe(const char* registro, TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r)
{
    // Designated initialisers have to follow the order in which TValores declares its fields;
    // those not named keep their defaults. Both adhesion columns come from kSqlChave, so any row
    // of the selections will do.
    return {.registro = QLatin1String(registro),
            .orgao = r.orgao,
            .unidade = r.unidade,
            .unidadeConsorcio = r.unidadeConsorcio,
            .nroProcesso = campo(cds, "NROPROCESSOADESAO"),
            .exercicio = campo(cds, "EXERCICIOADESAO")};
}

} // namespace REGADESAO_

Adesao::TValores Adesao::Valores10(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r,
                                   const TProcedimento& p, const QString& tipoCadastro)
{
    using namespace REGADESAO_;
    // The starting fields are the same as in the detail records, so record 10 and its details
    // agree on process, body and unit.
    TValores v = Detalhe("10", cds, r);
    v.tipoCadastro = tipoCadastro;
    v.lei = campo(cds, "LEI_LICITACAO");
    v.abertura = data(cds, "DATAABERTURAPROC");
    // Reduced to digits, so a CNPJ stored with dots, slash and dash fits the 14 characters of its
    // field.
    v.cnpj = Somente_Numeros(campo(cds, "CNPJ"));
    v.exercicioLicitacao = campo(cds, "EXERCICIOLICITACAO");
    v.processoLicitatorio = Processo_Licitatorio(campo(cds, "PROCLIC_ORGAO_CARONA"));
    // Nature, modality, notice and CPF come from Procedimento and not from the row, because they
    // depend on each other: a nature other than "1" clears the modality and the notice.
    v.natureza = p.natureza;
    v.modalidade = p.modalidade;
    v.criterio = Extrai_Numeros(campo(cds, "TIPOSCRITERIO"));
    v.dscCriterio = RegistrosEdital::Opcional(cds, "DSCTIPOSCRITERIO");
    v.nroEdital = p.nroEdital;
    v.exercicioEdital = p.exercicioEdital;
    v.dataAta = data(cds, "DATAATAREGPRECO");
    v.dataValidade = data(cds, "DATAVALIDADE");
    v.naturezaProcedimento = RegistrosEdital::Opcional(cds, "NATUREZAPROCEDIMENTO");
    v.dataPublicacao = data(cds, "DTPUBLICACAOAVISOINTENC");
    v.objeto = campo(cds, "OBJETOADESAO");
    v.cpf = p.cpf;
    v.porLote = p.porLote;
    return v;
}

Adesao::TValores Adesao::Valores11(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r)
{
    using namespace REGADESAO_;
    TValores v = Detalhe("11", cds, r);
    // In this selection the batch column is called LOTE; in the ones for records 13 to 40 it is
    // NROLOTE.
    v.lote = campo(cds, "LOTE");
    v.dscLote = campo(cds, "DSCLOTE");
    return v;
}

Adesao::TValores Adesao::Valores12(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r)
{
    using namespace REGADESAO_;
    TValores v = Detalhe("12", cds, r);
    // Just the digits are written, so a code such as "001.002.003" goes out as "001002003".
    // Records 12 to 40 clean it the same way, so an item has the same code in each of them.
    v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
    v.nroItem = campo(cds, "NROITEM");
    return v;
}

Adesao::TValores Adesao::Valores13(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r)
{
    using namespace REGADESAO_;
    TValores v = Detalhe("13", cds, r);
    // Record 13 links the batch of record 11 to the item of record 12; it has no values of its
    // own.
    v.lote = campo(cds, "NROLOTE");
    v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
    return v;
}

Adesao::TValores Adesao::Valores14(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r)
{
    using namespace REGADESAO_;
    TValores v = Detalhe("14", cds, r);
    v.lote = campo(cds, "NROLOTE");
    v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
    // Empty for an item without a quotation, which the selection keeps through its left join.
    v.dataCotacao = data(cds, "DTCOTACAO");
    v.preco = Valor4(cds, "PRECOUNI");
    v.quantidade = Valor4(cds, "QUANTIDADE");
    return v;
}

Adesao::TValores Adesao::Valores20(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r,
                                   const QString& tipoCadastro)
{
    using namespace REGADESAO_;
    TValores v = Detalhe("20", cds, r);
    // Passed in because it depends on the control in use, which the row doesn't know.
    v.tipoCadastro = tipoCadastro;
    v.lote = campo(cds, "NROLOTE");
    v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
    v.preco = Valor4(cds, "PRECOUNITARIO");
    v.quantidadeLicitada = Valor4(cds, "QUANTIDADELICITADA");
    v.quantidadeAderida = Valor4(cds, "QUANTIDADEADERIDA");
    v.tipoDocumento = campo(cds, "TIPODOCUMENTO");
    // For types 1 and 2 this is the number registered for the winner; otherwise it is the
    // supplier's own code, CODIF.
    v.documento = Somente_Numeros(campo(cds, "NRODOCUMENTO"));
    // The selection fills the name for CODTIP '03' and leaves it null for the others.
    v.nomeEstrangeiro = RegistrosEdital::Opcional(cds, "NOMEESTRANGEIRO");
    return v;
}

Adesao::TValores Adesao::Valores30ou40(TClientDataSet& cds, const QString& tipo, const char* percentual,
                                       const TModuloGerador::TResponsavelEdital& r, const QString& tipoCadastro)
{
    using namespace REGADESAO_;
    // Detalhe takes the record type as a plain C string, while here it arrives as a QString, so it
    // is left blank and set on the next line.
    TValores v = Detalhe("", cds, r);
    v.registro = tipo;
    v.tipoCadastro = tipoCadastro;
    v.lote = campo(cds, "NROLOTE");
    v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
    // The column's name differs between the two records, so the caller passes it along with the
    // type.
    v.percentual = Formata_Valor(cds.FieldByName(QString::fromLatin1(percentual)).AsFloat(), 2);
    v.tipoDocumento = campo(cds, "TIPODOCUMENTO");
    v.documento = Somente_Numeros(campo(cds, "NRODOCUMENTO"));
    v.nomeEstrangeiro = RegistrosEdital::Opcional(cds, "NOMEESTRANGEIRO");
    return v;
}

void Adesao::Gerar(TModuloGerador& dm, const TAno& ano)
{
    using REGADESAO_::campo;
    // Reset before the file is opened: the count decides at the end whether the empty file is
    // written.
    dm.Contador = 0;
    // When the file is not opened, nothing is read or checked, the final check of ungenerated
    // processes included.
    if (!RegistrosEdital::Abrir_Arquivo_Remessa(dm, QStringLiteral("REGADESAO")))
        return;
    {
        // The block limits the life of this object: it is gone before the file is closed and the
        // final check runs.
        const TModuloGerador::TBasesAnteriores bases(dm);
        // :EMPRESA is the sole parameter of the eight selections. They are not bound to a month;
        // what belongs in the file is decided row by row against the submission's list.
        const TModuloGerador::TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}};
        const REGADESAO_::Sql sql{ano};
        // Each selection is read once for the whole entity, and each has its own dataset, because
        // the writer moves through all of them while CdsAux is being walked.
        dm.Abrir_Consulta(sql.selecao10(), dm.CdsAux, valores);
        dm.Abrir_Consulta(sql.selecao11(), dm.CdsAux1, valores);
        dm.Abrir_Consulta(sql.selecao12(), dm.CdsAux2, valores);
        dm.Abrir_Consulta(sql.selecao13(), dm.CdsAux3, valores);
        dm.Abrir_Consulta(sql.selecao14(), dm.CdsAux4, valores);
        dm.Abrir_Consulta(sql.selecao20(), dm.CdsAux5, valores);
        dm.Abrir_Consulta(sql.selecao30_40(false), dm.CdsAux6, valores);
        dm.Abrir_Consulta(sql.selecao30_40(true), dm.CdsAux8, valores);
        // Built after the selections it indexes are open.
        REGADESAO_::Escritor e(dm, ano);
        // Has to be open before the first daRemessa, which searches it.
        dm.Abrir_Controle_Edital(QStringLiteral("REGADESAO"), TModuloGerador::TControleAntigo{.doExercicio = true});

        TClientDataSet& cds = dm.CdsAux;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
        // The step to the next row is in the loop's header, so `continue` advances the walk and
        // its progress as well.
        for (cds.First(); !cds.Eof(); dm.Proximo_Registro()) {
            // A process with two phase-1 responsibles comes in two rows; its
            // block is written once, from the first.
            if (!e.daRemessa(cds) || dm.QControleEdital.FieldByName(QStringLiteral("REG_10")).AsString() == u"S")
                continue;
            // Comes first: it sets the key, body and numbers that the term and records 11 to 20
            // use.
            e.registro10();
            Exportar_Termo(dm, campo(cds, "NUMLIC"), e.r.orgao, e.r.unidade, e.r.unidadeConsorcio, e.exercicio,
                           e.nroProcesso, campo(cds, "NROPROCESSO_KWIM"));
            e.registro11();
            // The dataset, index, table and value function of each call belong to the same record;
            // a mixed pair would still compile, as their types are equal.
            e.detalhe(dm.CdsAux2, e.itens, ano.tabelas.registro12, Valores12);
            e.detalhe(dm.CdsAux3, e.itensLote, ano.tabelas.registro13, Valores13);
            e.detalhe(dm.CdsAux4, e.cotacoes, ano.tabelas.registro14, Valores14);
            // The other two criteria put their winners in records 30 (discount) and 40 (fee), so a
            // process doesn't list them twice.
            if (campo(cds, "TIPOSCRITERIO") == u"3")
                e.registro20();
        }

        // Records 30 and 40 of every listed process, written or not above.
        e.registro30();
        // Runs after the discounts, so all records 30 come before the records 40 in the file.
        e.registro40();
        // Comes after records 30 and 40, which can be the sole lines of the file.
        if (dm.Contador < 1)
            dm.Gravar_Arquivo_Vazio();
    }
    dm.Fechar_Arquivo();
    // After the file, so that the check does not empty it; the list's rows
    // carry no package.
    dm.Verificar_Processos_Nao_Gerados(-1);
}

void Adesao::Exportar_Termo(TModuloGerador& dm, const QString& numlic, const QString& orgao, const QString& unidade,
                            const QString& unidadeConsorcio, const QString& exercicioAdesao,
                            const QString& nroProcessoAdesao, const QString& processoKwim)
{
    // Leaves the document, when there is one, current in QAnexos, from which its type and contents
    // are read.
    const bool achou = dm.Abrir_Documento_Processo(numlic, 10);
    // Both steps must succeed to return here: a document that was found but could not be saved
    // falls through to the log as well. For process 12 of 2025 the name ends in "_12_2025".
    if (achou
        && dm.Salvar_Documento(QStringLiteral("TERMO_ADESAO_REGISTRO_PRECOS_")
                                   + dm.Prefixo_Documento(orgao, unidade, unidadeConsorcio) + QLatin1Char('_')
                                   + nroProcessoAdesao + QLatin1Char('_') + exercicioAdesao,
                               dm.QAnexos.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString(),
                               dm.QAnexos.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes()))
        return;
    // A term stored with zero bytes is a row without contents, whose caption
    // has no trailing blank.
    dm.Gravar_Log({!achou && dm.Existe_Documento_Vazio(numlic, 10)
                       ? QStringLiteral("(DOCUMENTO) Adesão a Ata de Registros de Preços")
                       : QStringLiteral("(DOCUMENTO) Adesão a Ata de Registros de Preços "),
                   QStringLiteral("NÃO INFORMADO. PROCESSO: ") + processoKwim,
                   QString::fromUtf8(RegistrosEdital::kOndeDocumentos), false});
}

Adesao::TProcedimento Adesao::Procedimento(TModuloGerador& dm, TClientDataSet& cds, const QString& processo)
{
    using REGADESAO_::campo;
    TProcedimento p;
    // The selection puts the rows with a CPF first, so the log entry appears when none of the
    // process's rows has one.
    p.cpf = Extrai_Numeros(campo(cds, "NROCPFRESPONSAVEL"));
    if (p.cpf.isEmpty())
        dm.Gravar_Log({QStringLiteral("CPF do Responsável pela Adesão a Registro de Preço"),
                       QStringLiteral("Não informado para processo: ") + processo,
                       QStringLiteral("Informar em: Módulo Gerador > Compras/Licitação > Resp.Licitação > fase 01."),
                       false});
    // 'GLOBAL' gives "2" just like 'ITEM': a globally priced process with an item outside the
    // batches is not one by batch.
    p.porLote = campo(cds, "PROCESSOPORLOTE").trimmed() == u"LOTE" ? QStringLiteral("1") : QStringLiteral("2");
    // Already in capitals from the selection, which the comparisons below rely on.
    const QString licit = campo(cds, "LICIT");
    p.modalidade = QStringLiteral("1");
    // The word ELETR is enough, so an accent in the rest of "ELETRÔNICO" doesn't matter. A name
    // that mentions neither form keeps the default "1".
    if (licit.contains(u"PREGÃO") && licit.contains(u"ELETR"))
        p.modalidade = QStringLiteral("3");
    else if (licit.contains(u"PREGÃO") && licit.contains(u"PRESENCIAL"))
        p.modalidade = QStringLiteral("2");
    const QString lei = campo(cds, "LEI_LICITACAO");
    // A waiver or unenforceability is told apart just under law code "1". A DISPENSA with code "2"
    // stays at nature "1" and so keeps its modality and notice.
    p.natureza = QStringLiteral("1");
    if (lei == u"1" && licit.contains(u"DISPENSA"))
        p.natureza = QStringLiteral("2");
    else if (lei == u"1" && licit.contains(u"INEXIGIBILIDADE"))
        p.natureza = QStringLiteral("3");
    p.nroEdital = Extrai_Numeros(campo(cds, "NROEDITAL"));
    p.exercicioEdital = campo(cds, "EXERCICIOEDITAL");
    // Natures "2" and "3" go out without modality or notice, even when the register has them. This
    // must stay after the assignments above, or they would fill the fields again.
    if (p.natureza != u"1") {
        p.modalidade.clear();
        p.nroEdital.clear();
        p.exercicioEdital.clear();
    }
    return p;
}

QString Adesao::Processo_Licitatorio(const QString& proclic)
{
    // "123/2024" gives "123", and a number without a slash comes back whole. With nothing before
    // the slash, as in "/2024", the text is returned as it is, so a filled field doesn't turn out
    // empty.
    const QString antes = proclic.section(QLatin1Char('/'), 0, 0);
    return antes.isEmpty() ? proclic : antes;
}

namespace REGADESAO_ {

void Nao_Informado(TModuloGerador& dm, bool falta, const QString& legenda)
{
    // The caption says which field is missing; no process or advice goes with it.
    if (falta)
        dm.Gravar_Log({legenda, QStringLiteral("NÃO INFORMADO."), QString(), false});
}

} // namespace REGADESAO_

void Adesao::Verificar_Registro20(TModuloGerador& dm, TClientDataSet& cds, const QString& codItem,
                                  const QString& documento)
{
    using REGADESAO_::campo;
    // Wraps the log call so each line below pairs a test with its caption. The captions are UTF-8
    // text.
    const auto falta = [&](bool branco, const char* legenda) {
        REGADESAO_::Nao_Informado(dm, branco, QString::fromUtf8(legenda));
    };
    falta(Texto_Em_Branco(campo(cds, "NROPROCESSOADESAO")), "(20) NÚMERO DO PROCESSO DE ADESÃO");
    falta(Texto_Em_Branco(campo(cds, "EXERCICIOADESAO")), "(20) EXERCÍCIO DO PROCESSO DE ADESÃO");
    // Tested on the cleaned value passed in, as with the document below; the other fields are read
    // from the row.
    falta(Texto_Em_Branco(codItem), "(20) CÓDIGO DO ITEM");
    falta(Texto_Em_Branco(campo(cds, "TIPODOCUMENTO")), "(20) TIPO DO DOCUMENTO DO VENCEDOR");
    falta(Texto_Em_Branco(documento), "(20) NÚMERO DO DOCUMENTO DO VENCEDOR");
}

void Adesao::Verificar_Registro30ou40(TModuloGerador& dm, TClientDataSet& cds, const QString& tipo,
                                      const QString& documento, bool semPercentual)
{
    using REGADESAO_::campo;
    const auto falta = [&](bool branco, const char* texto) {
        // The record type is put before the text, so the same captions serve "(30)" and "(40)".
        REGADESAO_::Nao_Informado(dm, branco, QStringLiteral("(") + tipo + QStringLiteral(") ") + QString::fromUtf8(texto));
    };
    falta(Texto_Em_Branco(campo(cds, "NROPROCESSOADESAO")), "NÚMERO DO PROCESSO DE ADESÃO");
    falta(Texto_Em_Branco(campo(cds, "EXERCICIOADESAO")), "EXERCÍCIO DO PROCESSO DE ADESÃO");
    // The caller sets this for record 40 alone, which is why the text speaks of the fee.
    falta(semPercentual, "Percentual referente à taxa de administração ou de acréscimo sobre tabela. ");
    falta(Texto_Em_Branco(campo(cds, "TIPODOCUMENTO")), "TIPO DE DOCUMENTO DO VENCEDOR");
    falta(Texto_Em_Branco(documento), "NÚMERO DO DOCUMENTO DO VENCEDOR");
}

const Adesao::TTabela& Adesao::Tabela10()
{
    // Built on the first call and kept for the life of the program, so the year can hold a pointer
    // to it. Each field reads its own member of TValores by way of Membro, so the order of the
    // rows sets the order of the fields in the line. Registration type and law stand before the
    // body here, while the detail tables start straight with it.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoCadastro>},
        {.nome = "leiLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::lei>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::abertura>},
        {.nome = "cnpjOrgaoGerenciador", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::cnpj>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicioLicitacao>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 20, .valor = Membro<&TValores::processoLicitatorio>},
        {.nome = "naturezaProcedimento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::natureza>},
        {.nome = "codModalidadeLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::modalidade>},
        {.nome = "tipoCriterio", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::criterio>},
        {.nome = "dscTipoCriterio", .tipo = u"ST", .tamanho = 150, .valor = Membro<&TValores::dscCriterio>},
        {.nome = "nroEdital", .tipo = u"ST", .tamanho = 10, .valor = Membro<&TValores::nroEdital>},
        {.nome = "exercicioEdital", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicioEdital>},
        {.nome = "dtAtaRegPreco", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAta>},
        {.nome = "dtValidade", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataValidade>},
        {.nome = "dtPublicacaoAvisoIntencao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataPublicacao>},
        {.nome = "objetoAdesao", .tipo = u"ST", .tamanho = 500, .valor = Membro<&TValores::objeto>},
        {.nome = "cpfResponsavel", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TValores::cpf>},
        {.nome = "processoPorLote", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::porLote>},
    };
    return t;
}

const Adesao::TTabela& Adesao::Tabela11()
{
    // The first six fields are those Detalhe fills; the batch and its description are the ones
    // Valores11 adds.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "dscLote", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::dscLote>},
    };
    return t;
}

const Adesao::TTabela& Adesao::Tabela12()
{
    // A field without a value in Valores12 would go out empty without an error, so the two have to
    // change together.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "nroItem", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TValores::nroItem>},
    };
    return t;
}

const Adesao::TTabela& Adesao::Tabela13()
{
    // Batch and item have the same sizes as in records 11 and 12, 4 and 15, so the references
    // match what those records wrote.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
    };
    return t;
}

const Adesao::TTabela& Adesao::Tabela14()
{
    // Price and quantity are VL4 fields and get the four-decimal text of Valor4; the date may be
    // empty.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::unidadeConsorcio>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "dtCotacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataCotacao>},
        {.nome = "vlCotPrecosUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
    };
    return t;
}

std::vector<TRegraLida> Adesao::Regras(const TAno& ano)
{
    // The item code is filed as a query rule, together with the full selection of record 12, so
    // the ledger shows the expression in the place where it is read. The Sql object is temporary
    // and is used up within this statement, while `ano` is still alive.
    return {TRegraLida{QStringLiteral("arquivos/EDITAL/REGADESAO/AdesaoEdital.h TAno"), QStringLiteral("codItem"),
                       QLatin1Char('"') + ano.codItem + QLatin1Char('"'), TTipoRegra::Consulta,
                       REGADESAO_::Sql{ano}.selecao12()}};
}

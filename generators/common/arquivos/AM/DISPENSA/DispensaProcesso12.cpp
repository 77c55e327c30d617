// Record 10 sends the body zero-padded; the accredited parties of a public
// call are record 18; a supplier without a document type of CNPJ or CPF is
// sent as type 3 under its code, so no line lacks its type; a lote the
// process's lotes do not describe is still sent, its description missing;
// the responsibles are those of the process's own sessions; the body and
// unit of a process ratified in an earlier exercise come from that
// exercise's database however far back it lies.
#include "generators/common/arquivos/AM/DISPENSA/DispensaProcesso12.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/arquivos/AM/DISPENSA/DISPENSA.h"
#include "generators/common/arquivos/AM/DISPENSA/RegistrosDispensa.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/Homologados.h"
#include "generators/common/arquivos/ItensLicitacao.h"
#include "generators/common/modulo/TListasRemessa.h"

#include <map>

namespace DISPENSA_AM_12_ {

using CamposCds::campo;
using TValores = Dispensas::TValoresDispensa;
using TTabela = Escritores::TTabelaDispensa;

// Turns the const char* pieces below into QString so that they join the QStringLiteral chains; the
// bytes are read as Latin-1, so a piece must stay plain ASCII to come out as written.
QString L(const char* texto)
{
    return QLatin1String(texto);
}

// Characters 5 to 8 of LOTELIC: '00000012' gives '0012'. A null becomes the empty string, so a
// line without lote still has a value to group and sort by.
const char* const kLote = "COALESCE(SUBSTRING(CPL.LOTELIC FROM 5 FOR 4), '')";
// The aliases CP, CE, CD, CPL and CL are a contract with every query built on this text, which
// names them in its columns and in SQL_Da_Base. The joins are inner, so a CADPRO row that lacks
// one of the links is not sent in any detail record read here.
const char* const kLinhas = " FROM CADPRO CP JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST "
                            "JOIN CADPROLIC_DETALHE CD ON CD.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
                            "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = CD.FK_CADPROLIC "
                            "JOIN CADLIC CL ON CL.PK_CADLIC = CPL.FK_CADLIC ";
// The line's supplier as the court knows it: a CPF (1), a CNPJ (2), else its
// code (3), also for a line whose supplier is not registered.
const char* const kFornecedor =
    "DF.CODIF, DF.PK_DESFOR, CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 ELSE 3 END AS TIPODOCUMENTO, "
    "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.INSMF ELSE CAST(DF.CODIF AS VARCHAR(20)) END AS NRODOCUMENTO, "
    "DF.INEST AS NROINSCRICAOESTADUAL, DF.UF AS UFINSCRICAOESTADUAL";
// A left join, so a line whose supplier has no DESFOR row stays in the result: the DF columns come
// back null and the CASE on CODTIP falls to its ELSE, type 3. Code and DB are matched together,
// which keeps a code within the line's own base.
const char* const kJuntaFornecedor = "LEFT JOIN DESFOR DF ON DF.CODIF = CP.CODIF AND DF.DB = CP.DB ";

// `doMes` follows WHERE directly and further conditions follow it, so it must not start with AND
// and must keep any OR inside parentheses.
QString Sql_Processos(const QString& doMes)
{
    // TIPOPROCESSO crosses LICIT with the public call mark: 'OBRA DISPENSA' gives 1 with
    // CHAMADAPUB null and 4 with 'S', an unenforceability gives 2 or 3, and anything else 0.
    // PROCESSOPORLOTE is '1' when DISCR7 holds GLOBAL and no CADPROLIC row has a null LOTELIC, so
    // one line without lote makes the whole process '2'. DISTINCT folds the repeats that the join
    // to CADLICITACAO can bring. The order is by NROPROCESSO as text, so '10' comes before '2'.
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, CL.PROCLIC AS NROPROCESSO_KWIM, "
                          "CAST(COALESCE(CL.CODTCE, CL.NUMERO) AS VARCHAR(20)) AS NROPROCESSO, "
                          "CAST(CL.ANO AS VARCHAR(4)) AS ANOEXERCICIOPROCESSO, "
                          "COALESCE(CASE WHEN COALESCE(CL.CHAMADAPUB, 'N') <> 'S' THEN "
                          "CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 2 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 1 END "
                          "ELSE CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 3 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 4 END "
                          "END, 0) AS TIPOPROCESSO, "
                          "CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, "
                          "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                          "CL.DATAE AS DTABERTURA, COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, "
                          "SUBSTRING(CL.DISCR FROM 1 FOR 250) AS OBJETO, CL.JUSTIF_CONTRATACAO_GAVRO AS JUSTIFICATIVA, "
                          "SUBSTRING(CL.JUSTIFCONTRATACAOTCE FROM 1 FOR 250) AS RAZAO, CL.ARTIGO_INCISO, "
                          "CASE WHEN CL.DISCR7 LIKE '%GLOBAL%' AND NOT EXISTS (SELECT 1 FROM CADPROLIC PL "
                          "WHERE PL.FK_CADLIC = CL.PK_CADLIC AND PL.LOTELIC IS NULL")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("PL"))
           + QStringLiteral(") THEN '1' ELSE '2' END AS PROCESSOPORLOTE "
                            "FROM CADLIC CL JOIN CADLICITACAO LIC ON LIC.FK_CADLIC = CL.PK_CADLIC WHERE ")
           + doMes + TModuloGerador::SQL_Da_Base({"CL", "LIC"}) + QStringLiteral(" ORDER BY 3, 1");
}

// The lines of the process (:PK_CADLIC) with `colunas`.
QString Sql_Linhas(const QString& colunas, const QString& juncoes, const QString& condicoes, const QString& cauda)
{
    // `condicoes` comes after a complete condition and must open with AND; `juncoes` lands before
    // WHERE and may use any alias of kLinhas. The numbers in a caller's ORDER BY are positions in
    // its `colunas`, so a column put in the middle changes the sorting.
    return QStringLiteral("SELECT DISTINCT ") + colunas + L(kLinhas) + juncoes
           + QStringLiteral(" WHERE CL.PK_CADLIC = :PK_CADLIC ") + condicoes
           + TModuloGerador::SQL_Da_Base({"CP", "CE", "CD", "CPL", "CL"}) + cauda;
}

// Sql_Itens and Sql_Cotacoes leave this out, so records 12 and 15 also take in lines that nobody
// won, while 11, 13, 17 and 18 keep to the won ones.
const char* const kVencedores = "AND CP.SUBEM = 1 ";
// The null test is on LOTELIC itself, since kLote has already turned a null into an empty string.
const char* const kComLote = "AND CP.SUBEM = 1 AND CPL.LOTELIC IS NOT NULL ";

// The won lines' lotes, described or not.
QString Sql_Lotes()
{
    // The base condition of CLL belongs to the ON clause. In WHERE it would discard the rows with
    // no CADLOTELIC match, and with them the lotes that have no description.
    return Sql_Linhas(L(kLote) + QStringLiteral(" AS NROLOTE, CLL.DESCR AS DESCLOTE"),
                      QStringLiteral("LEFT JOIN CADLOTELIC CLL ON CLL.PK_CADLOTELIC = CPL.FK_CADLOTELIC")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("CLL")),
                      L(kComLote), QStringLiteral(" ORDER BY 1, 2"));
}

QString Sql_Itens()
{
    // No supplier column is selected, so DISTINCT folds the bids of several suppliers for the same
    // CADPRO and item number into one row.
    return Sql_Linhas(QStringLiteral("CP.CADPRO, ") + L(ItensLicitacao::kCodItem)
                          + QStringLiteral(" AS CODITEM, CPL.ITEM_AG AS NROITEM"),
                      QString(), QString(), QStringLiteral(" ORDER BY 3, 2, 1"));
}

QString Sql_Itens_Lote()
{
    // CADPRO is selected for the list that `linha` feeds, not for the record, whose own values are
    // the lote and the item code.
    return Sql_Linhas(QStringLiteral("CP.CADPRO, ") + L(kLote) + QStringLiteral(" AS NROLOTE, ")
                          + L(ItensLicitacao::kCodItem) + QStringLiteral(" AS CODITEM"),
                      QString(), L(kComLote), QStringLiteral(" ORDER BY 2, 3, 1"));
}

QString Sql_Cotacoes()
{
    // Price and quantity come from CADPROLIC, the process's line, and not from the suppliers'
    // CADPRO rows, so several bids for one process line yield a single quotation.
    return Sql_Linhas(QStringLiteral("CP.CADPRO, ") + L(ItensLicitacao::kCodItem) + QStringLiteral(" AS CODITEM, ")
                          + L(kLote)
                          + QStringLiteral(" AS NROLOTE, CPL.VAMED1 AS VLCOTPRECOSUNITARIO, CPL.QUAN1 AS QUANTIDADE"),
                      QString(), QString(), QStringLiteral(" ORDER BY 2, 1, 3"));
}

// The won lines, a supplier's quantities of an item at a price summed.
QString Sql_Fornecedores()
{
    // Written out instead of going through Sql_Linhas because it aggregates. The ten columns
    // before the SUM are all in the GROUP BY by position, so a new column needs a new number
    // there. Price is one of them: won lines of 10 and 5 units at 2.00 become one row of 15, while
    // a line at 2.10 stays apart.
    return QStringLiteral("SELECT ") + L(ItensLicitacao::kCodItem) + QStringLiteral(" AS CODITEM, CP.CADPRO, ")
           + L(kFornecedor) + QStringLiteral(", CP.VAUN1 AS VALORITEM, ") + L(kLote)
           + QStringLiteral(" AS NROLOTE, SUM(CP.QUAN1) AS QUANTIDADE") + L(kLinhas) + L(kJuntaFornecedor)
           + QStringLiteral("WHERE CL.PK_CADLIC = :PK_CADLIC ") + L(kVencedores)
           + TModuloGerador::SQL_Da_Base({"CP", "CE", "CD", "CPL", "CL"})
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ORDER BY 1, 6, 2, 10");
}

// A public call's won lines with the supplier's accreditation in the
// process's sessions, when there is one.
QString Sql_Credenciados()
{
    // The supplier join has to come first, because the join to PROLICS compares with DF.PK_DESFOR.
    // The session joins are left joins, so a winner without accreditation is still sent, its date
    // null.
    return Sql_Linhas(L(ItensLicitacao::kCodItem) + QStringLiteral(" AS CODITEM, CP.CADPRO, ") + L(kFornecedor)
                          + QStringLiteral(", PL.DTCREDE AS DATACREDENCIAMENTO, ") + L(kLote)
                          + QStringLiteral(" AS NROLOTE"),
                      L(kJuntaFornecedor)
                          + QStringLiteral("LEFT JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC AND CS.DB = CL.DB "
                                           "LEFT JOIN PROLICS PL ON PL.FK_CADLIC_SESSAO = CS.PK_CADLIC_SESSAO "
                                           "AND PL.FK_DESFOR = DF.PK_DESFOR AND PL.DB = CS.DB"),
                      L(kVencedores), QStringLiteral(" ORDER BY 1, 6, 2, 9"));
}

// Static because Tabelas_AM_DISPENSA_Processo12 hands out its address: the table must outlive the
// call, and the writer and the description then use the very same one.
const TTabela& k10()
{
    static const TTabela t = Escritores::Juntar_DISPENSA({Escritores::Inicio_DISPENSA(12, u"TF"), {
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAbertura>},
        {.nome = "naturezaObjeto", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::naturezaObjeto>},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 500, .valor = Membro<&TValores::objeto>},
        {.nome = "justificativa", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::justificativa>},
        {.nome = "razao", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::razao>},
        {.nome = "dtPublicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataPublicacao>},
        {.nome = "veiculoPublicacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::veiculo>},
        {.nome = "processoPorLote", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::porLote>},
    }});
    return t;
}

// Records 11 to 17 of the 12-character tables, their record 20 as 18.
const Escritores::TTabelasDISPENSA& Tabelas_12()
{
    // The walk's responsibles (14) and planned allocations (16), as the
    // years after it that keep them take them.
    static const Escritores::TTabelasDISPENSA t = [] {
        // Changes a local copy, so the two replacements stay within this set. Writing, description
        // and rule ledger all take the set from here and therefore cannot drift apart.
        Escritores::TTabelasDISPENSA r = Escritores::Tabelas_DISPENSA_Processo12();
        r.registros14 = &Escritores::Responsaveis_Das_Sessoes_DISPENSA;
        r.registros16 = &Escritores::Fichas_Previstas_DISPENSA;
        return r;
    }();
    return t;
}

// Carries the state of the current process. `registro10` refills pk, processoKwim, tipoProcesso
// and inicio, so it must run before `detalhes`; `certidoes` is kept across processes. Three
// datasets are open at once and must stay distinct: CdsAux walks the processes, CdsAux2 the
// details of one, and CdsAux3 reads certificates in the middle of a CdsAux2 walk.
struct Gravador {
    TModuloGerador& dm;
    QString pk{}, processoKwim{}, tipoProcesso{};
    TValores inicio{};
    // Each supplier's certificates, read once for the file: the same
    // supplier wins lines of many processes, and the view does not change.
    std::map<QString, QStringList> certidoes{};

    // Binds the :PK_CADLIC of the detail queries; it reads `pk`, which must already be that of the
    // current process.
    TModuloGerador::TValores Chave() const
    {
        return {{QStringLiteral("PK_CADLIC"), Variant(qint64(pk.toLongLong()))}};
    }
    // Starts a line from a copy of the process's common fields, so what one line fills in never
    // reaches the next.
    TValores Inicio(const char* registro) const
    {
        TValores v = inicio;
        v.registro = QLatin1String(registro);
        return v;
    }
    // Writes a line and, given `item`, also notes its CADPRO in the package's item list. Record 11
    // passes null because its query selects no CADPRO. The cast is to a reference, so a `dm` that
    // is not also a TListasRemessa throws std::bad_cast.
    void linha(const TTabela& tabela, const TValores& v, TClientDataSet* item)
    {
        dm.Gravar_Linha(Formata_Registro(tabela, v), true);
        if (item)
            dynamic_cast<TListasRemessa&>(dm).listaItensRemessa.append(campo(*item, "CADPRO"));
    }
    // Each row of `sql` on the process, in `cds`, for `grava`.
    template <class F>
    void cada(const QString& sql, TClientDataSet& cds, F grava)
    {
        // The loop starts at the row where the opening leaves the cursor and advances it itself,
        // so `grava` must not move or close `cds`. Closing at the end frees the dataset for the
        // next record's query.
        dm.Abrir_Consulta(sql, cds, Chave());
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
        for (; !cds.Eof(); cds.Next())
            grava(cds);
        cds.Close();
    }
    bool registro10();
    void detalhes(bool porLote);
    TValores fornecedor(const char* registro, TClientDataSet& cds);
};

// The process's head; true for a process by lote.
bool Gravador::registro10()
{
    // Reads the row of CdsAux on which the main walk stands. `pk` is taken first because Chave()
    // depends on it.
    TClientDataSet& cds = dm.CdsAux;
    pk = campo(cds, "PK_CADLIC");
    processoKwim = campo(cds, "NROPROCESSO_KWIM");
    tipoProcesso = campo(cds, "TIPOPROCESSO").trimmed();
    const TModuloGerador::TResponsavelEdital r = Homologados::Ambos_Qualquer_Ano(dm, cds);
    // Assigned as a whole, so no field of the previous process survives. The body and unit found
    // here go into all the lines that start from Inicio().
    inicio = {.orgao = r.orgao,
              .unidade = r.unidade,
              .exercicio = campo(cds, "ANOEXERCICIOPROCESSO"),
              .nroProcesso = campo(cds, "NROPROCESSO"),
              .tipoProcesso = tipoProcesso};

    // The head's own values go into this local `v`, not into `inicio`, so the detail lines do not
    // carry them. `porLote` is not among the common fields and has to be filled by Cabeca_DISPENSA
    // before the return tests it.
    TValores v = Inicio("10");
    Escritores::Cabeca_DISPENSA(dm, cds, Chave(), processoKwim, v);
    dm.Gravar_Linha(Formata_Registro(k10(), v), true);
    return v.porLote == u"1";
}

// The supplier of a line of records 17 and 18: into the package's persons,
// its certificates read (a line's type is never missing: no type is logged).
TValores Gravador::fornecedor(const char* registro, TClientDataSet& cds)
{
    // The code is blank when the left join found no supplier; such a line is written but adds
    // nobody to the package's persons.
    const QString codif = campo(cds, "CODIF");
    if (!Texto_Em_Branco(codif))
        dynamic_cast<TListasRemessa&>(dm).Adicionar_Fornecedor_Remessa(codif);
    TValores v = Inicio(registro);
    const QString pkDesfor = campo(cds, "PK_DESFOR");
    // Certidoes runs just for a PK_DESFOR not met before in this file. Unregistered suppliers
    // share the empty key, so they too cost one query.
    auto lidas = certidoes.find(pkDesfor);
    if (lidas == certidoes.end())
        lidas = certidoes.emplace(pkDesfor, Dispensas::Certidoes(dm, pkDesfor)).first;
    // The record is compared as text through QLatin1String; comparing the char pointers would
    // compare addresses.
    Escritores::Fornecedor_DISPENSA(dm, cds, lidas->second,
                                    QLatin1String(registro) == QLatin1String("17"), v);
    return v;
}

void Gravador::detalhes(bool porLote)
{
    // Writes the process's records in ascending order, the order the file needs. Records 14 and 16
    // are functions of the set rather than tables, and run between two walks, when `cada` has
    // already closed CdsAux2.
    const Escritores::TTabelasDISPENSA& t = Tabelas_12();
    TClientDataSet& cds = dm.CdsAux2;
    if (porLote)
        cada(Sql_Lotes(), cds, [&](TClientDataSet& c) {
            TValores v = Inicio("11");
            v.lote = campo(c, "NROLOTE");
            v.dscLote = campo(c, "DESCLOTE");
            if (v.dscLote.trimmed().isEmpty())
                dm.Gravar_Log({QStringLiteral("(11) DESCRIÇÃO DO LOTE"),
                               QStringLiteral("NÃO INFORMADO. Processo: ") + processoKwim + QStringLiteral(". Lote: ")
                                   + v.lote,
                               QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> LOTES"), false});
            linha(*t.registro11, v, nullptr);
        });
    cada(Sql_Itens(), cds, [&](TClientDataSet& c) {
        TValores v = Inicio("12");
        // Records 12, 13 and 15 pass the code through the same call, so one item reads alike in
        // all of them.
        v.codItem = Somente_Numeros(campo(c, "CODITEM"));
        v.nroItem = campo(c, "NROITEM");
        linha(*t.registro12, v, &c);
    });
    if (porLote)
        cada(Sql_Itens_Lote(), cds, [&](TClientDataSet& c) {
            TValores v = Inicio("13");
            v.lote = campo(c, "NROLOTE");
            v.codItem = Somente_Numeros(campo(c, "CODITEM"));
            linha(*t.registro13, v, &c);
        });
    // Gives the writers of 14 and 16, which know nothing of Gravador, the key, the number for the
    // log and the common fields.
    const Escritores::TProcessoDISPENSA processo{.chave = Chave(), .processoKwim = processoKwim, .inicio = inicio};
    t.registros14(dm, processo);
    cada(Sql_Cotacoes(), cds, [&](TClientDataSet& c) {
        TValores v = Inicio("15");
        // Filled without looking at `porLote`: a line without lote gives the empty string of
        // kLote.
        v.lote = campo(c, "NROLOTE");
        v.codItem = Somente_Numeros(campo(c, "CODITEM"));
        v.preco = Formata_Valor(c.FieldByName(QStringLiteral("VLCOTPRECOSUNITARIO")).AsFloat(), 4);
        v.quantidade = Formata_Valor(c.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 4);
        linha(*t.registro15, v, &c);
    });
    t.registros16(dm, processo);
    // Types 3 and 4 are the public calls. Types 1 and 2, and the 0 of an unrecognised LICIT, go to
    // record 17, so a process never has both 17 and 18.
    if (tipoProcesso == u"3" || tipoProcesso == u"4")
        cada(Sql_Credenciados(), cds, [&](TClientDataSet& c) {
            TValores v = fornecedor("18", c);
            v.dataCredenciamento = CamposCds::data(c, "DATACREDENCIAMENTO");
            // The layout is the set's record 20, but the number in the line is the "18" that
            // `fornecedor` put in `v`.
            linha(*t.registro20, v, &c);
        });
    else
        cada(Sql_Fornecedores(), cds, [&](TClientDataSet& c) {
            TValores v = fornecedor("17", c);
            v.quantidade = Formata_Valor(c.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 4);
            v.valorItem = Formata_Valor(c.FieldByName(QStringLiteral("VALORITEM")).AsFloat(), 4);
            linha(*t.registro17, v, &c);
        });
}

} // namespace DISPENSA_AM_12_

QString Escritores::Dispensas_Do_Mes12()
{
    // Two ways in: ratified in :MES of a year listed in CADCLI, or DTENVIO_TCE from :INICIO to
    // :FIM, both days included, which also brings a process ratified in another month. The outer
    // parentheses keep the OR from swallowing the conditions appended later. EXECUCAO_OBRA '1'
    // excludes a waiver but not an 'INEXIGIBILIDADE', and a null counts as '2', which stays.
    return QStringLiteral("CL.COMP = '3' AND CL.DTHOM IS NOT NULL AND CL.EMPRESA = :EMPRESA "
                          "AND CL.LICIT IN ('INEXIGIBILIDADE', 'DISPENSA', 'OBRA DISPENSA') "
                          "AND NOT (CL.LICIT LIKE '%DISPENSA%' AND TRIM(COALESCE(CL.EXECUCAO_OBRA, '2')) = '1') "
                          "AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                          "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                          "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM) ");
}

std::vector<TRegraLida> Escritores::Regras_AM_DISPENSA_Processo12()
{
    return Regras_AM_DISPENSA(DISPENSA_AM_12_::Tabelas_12());
}

std::vector<TTabelaRegistro> Escritores::Tabelas_AM_DISPENSA_Processo12()
{
    using namespace DISPENSA_AM_12_;
    const Escritores::TTabelasDISPENSA& t = Tabelas_12();
    // This list must follow `detalhes` by hand: a record added there has to be named here with the
    // same table.
    return Descrever<TValores>(QStringLiteral("DISPENSA"),
        {{"10", &k10()}, {"11", t.registro11}, {"12", t.registro12}, {"13", t.registro13}, {"14", t.registro14},
         {"15", t.registro15}, {"16", t.registro16}, {"17", t.registro17}, {"18", t.registro20}});
}

void Escritores::GeraAM_DISPENSA_Processo12(TModuloGerador& dm, TCondicoesDispensa condicoes)
{
    using namespace DISPENSA_AM_12_;
    // Nothing has been opened when this fails, so it leaves without closing; past this point both
    // branches reach Fechar_Arquivo.
    if (!dm.Abrir_Arquivo())
        return;
    TClientDataSet& CdsAux = dm.CdsAux;
    // The year's condition may use just the parameters that Valores_Licitacoes_Mes supplies.
    dm.Abrir_Consulta(Sql_Processos(condicoes()), CdsAux, dm.Valores_Licitacoes_Mes());
    if (CdsAux.Eof()) {
        dm.Gravar_Arquivo_Vazio();
    } else {
        // One Gravador for the whole file, so that its certificates serve all the processes.
        Gravador e{.dm = dm};
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, CdsAux.RecordCount(), false);
        // The argument is evaluated before the call, so record 10 is written and the state set
        // before any detail. The walk relies on Proximo_Registro to advance CdsAux.
        for (CdsAux.First(); !CdsAux.Eof(); dm.Proximo_Registro())
            e.detalhes(e.registro10());
    }
    dm.Fechar_Arquivo();
}


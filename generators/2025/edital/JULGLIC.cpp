// 5.06 JULGLIC: the judgement of the submission's processes whose judgement
// is due in it: the selected proposals per item or batch (10), the discounts
// (20), the totals of the works priced globally (40) and the judgement of each
// process (50), with the judgement minutes exported beside the package.
// Unlike 2026: no foreign name in 10/20/40, the largest-discount proposals in
// record 10, a record 30 (entity '0'), a blank phase order never written, the
// older submission control's registration type, and minutes of zero bytes
// logged as no minutes.
// The shared tables (TabelasJULGLIC): 10, 20 and 40 without nomeEstrangeiro,
// 50 as it stands; record 30 is this year's own.
#include "generators/2025/TdmGERA2025.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/JULGLIC/JulgamentoEdital.h"
#include "generators/common/arquivos/EDITAL/JULGLIC/TabelasJULGLIC.h"
#include "generators/2025/Registros2025.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

namespace JULGLIC_2025_ {

// Besides formatting the line, this table is the source of kChave10, so a change to its columns
// also changes the text searched for in the original file.
const RegistrosEdital::TTabelaItem& k10()
{
    static const RegistrosEdital::TTabelaItem t = Sem_Campo(Julgamento::Campos_Proposta10(), "nomeEstrangeiro");
    return t;
}

// A static copy of the shared table less one column, made once; Tabelas hands out its address.
const RegistrosEdital::TTabelaItem& k20()
{
    static const RegistrosEdital::TTabelaItem t = Sem_Campo(Julgamento::Campos_Desconto20(), "nomeEstrangeiro");
    return t;
}

const RegistrosEdital::TTabelaItem& k30()
{
    // Only the record type, the body and the percentage read a member. The two unit columns are
    // null here, so a unit set in the values would not reach the line.
    static const RegistrosEdital::TTabelaItem t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&RegistrosEdital::TValoresItem::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = nullptr},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = nullptr},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = nullptr},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = nullptr},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = nullptr},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = nullptr},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = nullptr},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = nullptr},
        {.nome = "percDesconto", .tipo = u"VL", .tamanho = 6, .valor = Membro<&RegistrosEdital::TValoresItem::percentual>},
    };
    return t;
}

// Its total and payroll columns come from members that only registro40 sets; Valores_Item supplies
// the rest.
const RegistrosEdital::TTabelaItem& k40()
{
    static const RegistrosEdital::TTabelaItem t = Sem_Campo(Julgamento::Campos_Global40(), "nomeEstrangeiro");
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    // Lists the very tables used for writing, by address, so they must outlive this call. Record
    // 50 uses the shared table directly.
    return Descrever<RegistrosEdital::TValoresItem>(QStringLiteral("JULGLIC"), {{"10", &k10()}, {"20", &k20()},
        {"30", &k30()}, {"40", &k40()}, {"50", &Julgamento::Campos_Julgamento50()}});
}

// The process, supplier and item of a record 10, as the validated original
// file is searched for it.
const RegistrosEdital::TTabelaItem& kChave10()
{
    // Leaves out the first five columns and the last two of k10 by position: of a table of 14
    // columns it would keep the 6th to the 12th. Adding or moving a column at either end of the
    // shared table shifts this window, and the search in registro10 would then compare other
    // fields.
    static const RegistrosEdital::TTabelaItem t(k10().begin() + 5, k10().end() - 2);
    return t;
}

using CamposCds::campo;

using RegistrosEdital::kCodItem;
using RegistrosEdital::kDocumento;
using RegistrosEdital::kGlobal;
using RegistrosEdital::kLote;
using RegistrosEdital::kModalidade;
using RegistrosEdital::kTipoDocumento;
using RegistrosEdital::Valor;
using RegistrosEdital::Verificar_Tipo_Documento;

// Each caption of `campos` whose value is blank: "NÃO INFORMADO.", no advice.
void Verificar_Informados(TdmGERA2025& dm, std::initializer_list<std::pair<QString, const char*>> campos)
{
    // Messages come out in the order of the list. The captions are UTF-8 bytes with accented
    // letters, so they are converted explicitly.
    for (const auto& [valor, rotulo] : campos)
        if (Texto_Em_Branco(valor))
            dm.Gravar_Log({QString::fromUtf8(rotulo), QStringLiteral("NÃO INFORMADO."), QString(), false});
}

using Julgamento::Base;
using Julgamento::Consta_No_Original;
using Julgamento::Fase;
using Julgamento::Finais;
using Julgamento::Homologado;
using Julgamento::Julgado;
using Julgamento::kAntes;
using Julgamento::kDepois;
using Julgamento::kTipoCadastro;
using Julgamento::Positivo;
using Julgamento::Processo;
using Julgamento::Propostas;

// The entity's tenders (adhesions only from 2024 on) of the competitive
// modalities.
QString Condicoes()
{
    // Supplies this year's adhesion rule to the shared conditions. Every branch of record 10 uses
    // this; records 20, 40 and 50 pass the same rule directly to the shared builders.
    return Julgamento::Condicoes(TdmGERA2025::SQL_Regra_Carona());
}

QString Colunas10(const char* homologacao, const char* julgamento, const QString& valor, const QString& quantidade)
{
    // The branches of the union in Selecao10 all start from this list, so their columns agree in
    // number and order. After 6 columns from Processo come DISCR7 as 7, batch 8, item 9, CODIF 20,
    // TIPOCADASTRO 23, then value 24 and quantity 25. GROUP BY and ORDER BY there use these
    // positions, so a new column means renumbering them.
    return QStringLiteral("SELECT ") + Processo("10")
           + QStringLiteral("CL.DISCR7, %1 AS NROLOTE, %2 AS CODITEM, CE.CADPRO, CL.PROCLIC AS NROPROCESSO_KWIM, "
                            "EXTRACT(YEAR FROM %3) AS EXERCICIOHOMOLOGACAO, CL.ORGAO_TCE AS ORGAORESP, "
                            "CL.UNIDADE_TCE AS UNIDRESP, %4 AS TIPODOCUMENTO, %5 AS NRODOCUMENTO, "
                            "%6 AS DTJULGAMENTO, CL.ART109_JULG_GAVRO AS PRESENCALICITANTES, "
                            "CL.RENUN_PRAZO_RECUR_JULG_GAVRO AS RENUNCIAPRAZO, DF.CODIF, CL.SEQUENCIAFASES_TCE, ")
                 .arg(QLatin1String(kLote), QLatin1String(kCodItem), QLatin1String(homologacao),
                      QLatin1String(kTipoDocumento), QLatin1String(kDocumento), QLatin1String(julgamento))
           + QStringLiteral("CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' "
                            "WHEN CL.DISCR7 LIKE '%MENOR ACRESCIMO%' THEN '2' WHEN ")
           + QLatin1String(kGlobal) + QStringLiteral(" THEN '4' ELSE '3' END AS CRITERIOADJUDICACAO, ")
           + QLatin1String(kTipoCadastro) + QStringLiteral(" AS TIPOCADASTRO, ") + valor
           + QStringLiteral(" AS VLUNITARIO, ") + quantidade + QStringLiteral(" AS QUANTIDADE");
}

// Record 10, judged before qualification: the bidders of the last session.
// Duplicates go in the union.
QString Selecao10Antes(bool porProcesso)
{
    // Takes the value given for the item if there is one, else the one from PRO in a
    // lowest-global-price tender, else the one from CP. With CPI.VAUN null in a global tender,
    // PRO.VAUN1 is used; if that is null too, the result is null and registro10 drops the row. The
    // percent signs around the LIKE text are not followed by a digit, so arg leaves them alone.
    const auto doItem = [](const char* item, const char* global, const char* proposta) {
        return QStringLiteral("COALESCE(%1, CASE WHEN CL.DISCR7 LIKE '%MENOR PRECO GLOBAL%' THEN %2 ELSE %3 END)")
            .arg(QLatin1String(item), QLatin1String(global), QLatin1String(proposta));
    };
    // Propostas and Julgado must get the same porProcesso, as the joins and the condition belong
    // together. CPI and PRO are left joins, so that a proposal without a row there is kept and the
    // COALESCE can fall back. Largest-discount tenders are shut out because Selecao10Desconto
    // takes them.
    return Colunas10("CL.DATAE", "CL.DTJULGAMENTO_TCE", doItem("CPI.VAUN", "PRO.VAUN1", "CP.VAUN1"),
                     doItem("CPI.QUAN", "PRO.QUAN1", "CP.QUAN1"))
           + Propostas(porProcesso)
           + QStringLiteral("JOIN PROLICS P ON P.PK_PROLICS = CP.FK_PROLICS AND P.SESSAO = "
                            "(SELECT MAX(S.SESSAO) FROM CADLIC_SESSAO S WHERE S.FK_CADLIC = CL.PK_CADLIC) "
                            "JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR "
                            "LEFT JOIN CADPRO_PROPOSTA_ITEM CPI ON CPI.NUMLIC = CPL.NUMLIC AND CPI.ITEM = CPL.ITEM "
                            "AND CPI.DB = CPL.DB AND CPI.CODIF = DF.CODIF "
                            "LEFT JOIN CADPRO PRO ON PRO.NUMLIC = CPL.NUMLIC AND PRO.ITEM = CPL.ITEM "
                            "AND PRO.DB = CPL.DB AND PRO.CODIF = DF.CODIF "
                            "LEFT JOIN CADPROLIC_DETALHE CD ON CD.FK_CADPROLIC = CPL.PK_CADPROLIC ")
           + Base({"CD"}) + QStringLiteral(" WHERE CL.DISCR7 NOT CONTAINING 'MAIOR DESCONTO' ") + Fase(kAntes)
           + Condicoes() + Julgado(porProcesso) + Base({"CPL", "CE", "CP", "P", "DF"});
}

// Record 10 of a largest-discount process judged before qualification: the
// item's reference price less the winner's discount, the proposals of the
// item's own batch by the bidder of the last session.
QString Selecao10Desconto()
{
    // A price of 200.00 with a discount of 12.5 gives 200 - 200 * 12.5 / 100 = 175.00. CPI.VAUN
    // takes precedence over VAMED1 as the base price, in both places where it appears; a null
    // discount counts as 0 and leaves the price whole.
    return Colunas10("CL.DATAE", "CL.DTJULGAMENTO_TCE",
                     QStringLiteral("COALESCE(CPI.VAUN, CPL.VAMED1) - COALESCE(CPI.VAUN, CPL.VAMED1) "
                                    "* COALESCE(CP.PERC, 0) / 100"),
                     QStringLiteral("COALESCE(CPI.QUAN, CPL.QUAN1)"))
           + QStringLiteral(" FROM CADLIC CL JOIN CADPROLIC CPL ON CPL.FK_CADLIC = CL.PK_CADLIC "
                            "JOIN CADEST CE ON CE.PK_CADEST = CPL.FK_CADEST ")
           + QLatin1String(kModalidade)
           + QStringLiteral("JOIN CADLOTELIC LT ON LT.PK_CADLOTELIC = CPL.FK_CADLOTELIC AND LT.FK_CADLIC = CL.PK_CADLIC ")
           + Base({"LT"})
           + QStringLiteral("JOIN CADPRO_PROPOSTA CP ON (CP.FK_CADLOTELIC = LT.PK_CADLOTELIC "
                            "OR CP.FK_CADPROLIC = CPL.PK_CADPROLIC) "
                            "AND CP.VAUN1 > 0 AND CP.QUAN1 > 0 AND CP.SUBEM >= 1 AND CP.STATUS = 'C' "
                            "JOIN PROLICS P ON P.PK_PROLICS = CP.FK_PROLICS AND P.SESSAO = "
                            "(SELECT MAX(S.SESSAO) FROM CADLIC_SESSAO S WHERE S.FK_CADLIC = CL.PK_CADLIC) "
                            "JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR AND DF.CODIF = CP.CODIF "
                            "LEFT JOIN CADPRO_PROPOSTA_ITEM CPI ON CPI.NUMLIC = CPL.NUMLIC AND CPI.ITEM = CPL.ITEM "
                            "AND CPI.DB = CPL.DB AND CPI.CODIF = DF.CODIF "
                            "LEFT JOIN CADPRO PRO ON PRO.NUMLIC = CPL.NUMLIC AND PRO.ITEM = CPL.ITEM "
                            "AND PRO.DB = CPL.DB AND PRO.CODIF = DF.CODIF "
                            "LEFT JOIN CADPROLIC_DETALHE CD ON CD.FK_CADPROLIC = CPL.PK_CADPROLIC ")
           + Base({"CD"}) + QStringLiteral(" WHERE CL.DISCR7 CONTAINING 'MAIOR DESCONTO' ") + Fase(kAntes)
           + Condicoes() + Base({"CPL", "CE", "CP", "P", "DF"});
}

QString Selecao10()
{
    // Plain UNION removes rows that the first three branches have in common; the homologated
    // branch is added with UNION ALL, its rows being already grouped. GROUP BY belongs to that
    // last SELECT alone, while ORDER BY sorts the whole result and so must use positions: process,
    // batch, item, then CODIF.
    return Selecao10Antes(false) + QStringLiteral(" UNION ") + Selecao10Antes(true) + QStringLiteral(" UNION ")
           + Selecao10Desconto() + QStringLiteral(" UNION ALL ")
           + Colunas10("CL.DTHOM", "CAST(CL.DTREAL AS DATE)", QStringLiteral("MIN(CP.VAUN1)"),
                       QStringLiteral("SUM(CP.QUAN1)"))
           + Finais()
           + QStringLiteral("JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC "
                            "LEFT JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR ")
           + Base({"DF"}) + Homologado() + QStringLiteral(" AND CP.SUBEM = 1 AND CP.QUAN1 > 0 ") + Condicoes()
           + Base({"CP", "CE", "CD", "CPL", "P"})
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, "
                            "23 ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 20");
}

// Records 20 and 40: the columns between the process and the amount.
QString Colunas(const char* registro, const char* documento, const char* cadpro, const char* codItem,
                const char* homologacao)
{
    // The markers do not follow the order of the parameters: homologacao fills %5 and codItem
    // fills %6. The list ends in a comma, so the caller must add a column. Counting 6 columns from
    // Processo, the document type is 7, the unit 14 and the item code 15, which the order lists of
    // records 20 and 40 depend on.
    return QStringLiteral("SELECT DISTINCT ") + Processo(registro)
           + QStringLiteral("%1 AS TIPODOCUMENTO, %2 AS NRODOCUMENTO, %3 AS NROLOTE, "
                            "%4 AS CADPRO, CL.PROCLIC AS NROPROCESSO_KWIM, "
                            "EXTRACT(YEAR FROM %5) AS EXERCICIOHOMOLOGACAO, "
                            "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, %6 AS CODITEM, ")
                 .arg(QLatin1String(kTipoDocumento), QLatin1String(documento), QLatin1String(kLote), QLatin1String(cadpro), QLatin1String(homologacao),
                      QLatin1String(codItem));
}

QString Selecao_Proposta(const Julgamento::TSelecao& s, const QString& ordem)
{
    // Adds this year's adhesion rule, so that records 20 and 40 cover the same tenders as record
    // 10.
    return Julgamento::Selecao_Proposta(s, ordem, TdmGERA2025::SQL_Regra_Carona());
}

QString Selecao20()
{
    // Both phases get one column list and differ only in the date and the percentage. CADPRO and
    // the item code are null for a batch, so DISTINCT reduces items of a batch with equal
    // discounts to one row.
    const auto colunas = [](const char* homologacao, const char* percentual) {
        return Colunas("20", kDocumento, "CASE WHEN CPL.LOTELIC IS NULL THEN CE.CADPRO END",
                       "CASE WHEN CPL.LOTELIC IS NULL THEN COALESCE(NULLIF(TRIM(CE.CADPROTCE), ''), CE.CADPRO) END",
                       homologacao)
               + QLatin1String(percentual) + QStringLiteral(" AS PERCF, DF.CODIF, ") + QLatin1String(kTipoCadastro)
               + QStringLiteral(" AS TIPOCADASTRO, CL.SEQUENCIAFASES_TCE ");
    };
    // The five texts are positional. CPI may be named only in the first and third, and CF only in
    // the second and fifth, as each belongs to one phase; the fourth holds what applies to the
    // tender itself. Order keys 15 and 17 are the item code and CODIF.
    return Selecao_Proposta({colunas("CL.DATAE", "COALESCE(CPI.PERC, CP.PERC)"), colunas("CL.DTHOM", "CF.PERCF"),
                             QString(), QStringLiteral(" AND CL.DISCR7 LIKE '%MAIOR DESCONTO%' "),
                             QStringLiteral(" AND CF.VAUNF > 0 ")},
                            QStringLiteral("1, 2, 3, 4, 5, 6, 7, 15, 17"));
}

QString Selecao40()
{
    // Here the item code and CADPRO are always filled, unlike record 20. The document is
    // AUDESP_NUMERO for types '01' and '02' and CODIF as text for the others, cast so that both
    // branches have one type.
    const auto colunas = [](const char* homologacao, const char* total) {
        return Colunas("40",
                       "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.AUDESP_NUMERO "
                       "ELSE CAST(DF.CODIF AS VARCHAR(20)) END",
                       "CE.CADPRO", kCodItem, homologacao)
               + QStringLiteral("DF.CODIF, '2' AS INDIDESONERAFOLHA, ") + QLatin1String(total)
               + QStringLiteral(" AS VATOF, ") + QLatin1String(kTipoCadastro)
               + QStringLiteral(" AS TIPOCADASTRO, CL.SEQUENCIAFASES_TCE ");
    };
    // The total must be above zero in each phase, tested on that phase's own column. Order keys
    // 14, 15 and 16 are the unit, the item code and CODIF.
    return Selecao_Proposta({colunas("CL.DATAE", "COALESCE(CPI.VATO, CP.VATO1)"), colunas("CL.DTHOM", "CF.VATOF"),
                             QStringLiteral("AND CPI.VATO > 0 "), QStringLiteral(" AND ") + QLatin1String(kGlobal),
                             QStringLiteral(" AND CF.VATOF > 0 ")},
                            QStringLiteral("4, 5, 14, 15, 16"));
}

// Common steps of a row: its package by its phase order, its row of the
// process list (left current) and its responsible body and unit; false when
// the row gives no line.
bool Localizar(TdmGERA2025& dm, TClientDataSet& cds, int& pacote, TModuloGerador::TResponsavelEdital& r)
{
    // Only the first character counts: '1' leads to package 2 and '2' to package 3. A blank or any
    // other value ends here, before the process list is searched.
    const QString fase = campo(cds, "SEQUENCIAFASES_TCE").trimmed();
    if (fase.startsWith(u'1'))
        pacote = 2;
    else if (fase.startsWith(u'2'))
        pacote = 3;
    else
        return false;
    // One process list serves both packages, so the search needs the package as well as the
    // process. The row it finds stays current, and registro10 reads REENVIOU from it; nothing may
    // move the list in between.
    if (!dm.Localizar_Controle(campo(cds, "NUMLIC"), pacote))
        return false;
    // Set only once the row is accepted. After a false return, r still holds the body and unit of
    // an earlier row, so a caller must not write on false.
    r = dm.Responsavel_Edital(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"), campo(cds, "EXERCICIOLICITACAO"));
    return true;
}

// The registration type of a row: on the older control the process's own,
// "1" for the first package sent again, the user's forced type last.
QString Tipo_Cadastro(TdmGERA2025& dm, TClientDataSet& cds)
{
    return dm.Tipo_Cadastro_Edital_Linha(campo(cds, "TIPOCADASTRO"), true);
}

// The records of the current row of their selections, each in the package
// its process's phase order gives.
struct Escritor {
    // The object is built by listing its values in the order of the members, so a member added or
    // moved must be matched in GeraEDITAL_JULGLIC.
    TdmGERA2025& dm;
    // Of the current row: its package and its responsible body and unit.
    int pacote;
    TModuloGerador::TResponsavelEdital r;
    // The minutes go out once per pass after a process's first line; the
    // last process exported carries over from record 10 to record 40.
    QString ultimaAta;

    // Must return true for the current row before its record method is called: the methods use
    // pacote and r without checking them. Record 30 is the exception, having no process.
    bool localizar(TClientDataSet& cds) { return Localizar(dm, cds, pacote, r); }
    void exportarAta(TClientDataSet& cds);
    void registro10();
    void registro20();
    void registro30();
    void registro40();
    void registro50();
};

void Escritor::exportarAta(TClientDataSet& cds)
{
    // Only the last process is remembered, which suffices because the selections keep a process's
    // rows together: rows of A, A, B export A once and B once. Were the order changed so that A
    // came back after B, A would go out again.
    const QString numlic = campo(cds, "NUMLIC");
    if (numlic == ultimaAta)
        return;
    // Uses r, so it depends on localizar having run on this same row.
    dm.GeraEDITAL_JULGLIC_Documentos(numlic, r.orgao, r.unidade, campo(cds, "EXERCICIOLICITACAO"),
                                     campo(cds, "NROPROCESSOLICITATORIO"), campo(cds, "NROPROCESSO_KWIM"),
                                     r.unidadeConsorcio, false);
    ultimaAta = numlic;
}

void Escritor::registro10()
{
    // The document check comes before the test below, so a row that gives no line can still leave
    // a message.
    TClientDataSet& cds = dm.CdsAux;
    Verificar_Tipo_Documento(dm, cds);
    // In a global-price tender of the first package the item values may be missing, as the item
    // columns can end up null or zero. Both missing: a message, and no line. Just one missing,
    // such as price 10 with quantity 0: no line and no message. Either way the return also skips
    // the count and the minutes.
    if (pacote == 2 && campo(cds, "DISCR7").toUpper().contains(QLatin1String("MENOR PRECO GLOBAL"))) {
        const bool valor = Positivo(cds, "VLUNITARIO");
        const bool quantidade = Positivo(cds, "QUANTIDADE");
        if (!valor && !quantidade)
            dm.Gravar_Log({QStringLiteral("VLR.UNITÁRIO/QTDE ITEM LOTE"),
                           QStringLiteral("NÃO INFORMADO. PROCESSO: ") + campo(cds, "NROPROCESSO_KWIM")
                               + QStringLiteral(", ITEM: ") + campo(cds, "CODITEM") + QStringLiteral(", LOTE: ")
                               + campo(cds, "NROLOTE"),
                           QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÃO >> PROPOSTAS ESCRITAS ITENS DO LOTE "
                                          "OU READEQUAÇÃO DE PREÇOS DO LOTE"),
                           false});
        if (!valor || !quantidade)
            return;
    }
    // Holds every value of the line before the search further down, because the key is formatted
    // from this same object.
    RegistrosEdital::TValoresItem v = RegistrosEdital::Valores_Item("10", Tipo_Cadastro(dm, cds), r, cds);
    v.preco = Valor(cds, "VLUNITARIO", 4);
    v.quantidade = Valor(cds, "QUANTIDADE", 4);
    // A process sent again in the judgement package: new unless the
    // validated original file already held the line.
    if (pacote == 2 && !dm.Controle_Edital_Antigo() && dm.FConteudoRemessaOriginal
        && dm.QControleEdital.FieldByName(QStringLiteral("REENVIOU")).AsString().trimmed().startsWith(u'2')) {
        // A line found in the original content becomes '2' and one not found '1'. The search
        // assigns over whatever Valores_Item was given, so the user's forced type has to be
        // applied again after it; values other than 1 and 2 leave the result of the search.
        v.tipoCadastro = Consta_No_Original(*dm.FConteudoRemessaOriginal, Formata_Registro(kChave10(), v)) ? QStringLiteral("2") : QStringLiteral("1");
        if (dm.FForcarTipoCadastroEdital == 1 || dm.FForcarTipoCadastroEdital == 2)
            v.tipoCadastro = QString::number(dm.FForcarTipoCadastroEdital);
    }
    // The line is written and counted first, then the minutes are exported, so a process whose
    // rows were all dropped here exports none in this pass.
    dm.Gravar_Linha(Formata_Registro(k10(), v), true);
    ++dm.Contador;
    exportarAta(cds);
}

// The methods that write a line count it themselves, so the caller must not add to Contador. This
// one exports no minutes; records 10 and 40 do.
void Escritor::registro20()
{
    TClientDataSet& cds = dm.CdsAux1;
    RegistrosEdital::Verificar_Registro_20(dm, cds);
    RegistrosEdital::TValoresItem v = RegistrosEdital::Valores_Item("20", Tipo_Cadastro(dm, cds), r, cds);
    v.percentual = Valor(cds, "PERCF", 2);
    dm.Gravar_Linha(Formata_Registro(k20(), v), true);
    ++dm.Contador;
}

// Record 30 has no source but an entity of code 0: every field empty, the
// body but a consortium's court code.
void Escritor::registro30()
{
    // The same empty text serves for all five captions, so each of them is logged every time this
    // record is written.
    const QString vazio;
    Verificar_Informados(dm, {{vazio, "(30) EXERCÍCIO EM QUE FOI INSTAURADO O PROCEDIMENTO DE LICITAÇÃO"},
                              {vazio, "(30) NÚMERO DO PROCESSO LICITATÓRIO"},
                              {vazio, "(30) TIPO DO DOCUMENTO"},
                              {vazio, "(30) NÚMERO DO DOCUMENTO"},
                              {vazio, "(30) CÓDIGO DO ITEM"}});
    // Unlike the other records, this one does not use r, which may still hold the body of the last
    // process. The body is CodigoSicom for a consortium and empty otherwise; the percentage is a
    // formatted zero.
    const RegistrosEdital::TValoresItem v{.registro = QStringLiteral("30"),
                                          .orgao = dm.Consorcio() ? dm.CodigoSicom : vazio,
                                          .percentual = Formata_Valor(0.0, 2)};
    dm.Gravar_Linha(Formata_Registro(k30(), v), true);
    ++dm.Contador;
}

void Escritor::registro40()
{
    // Record 40 reads CdsAux3 and record 50 CdsAux4; the caller must walk the same ones.
    TClientDataSet& cds = dm.CdsAux3;
    Verificar_Tipo_Documento(dm, cds);
    RegistrosEdital::TValoresItem v = RegistrosEdital::Valores_Item("40", Tipo_Cadastro(dm, cds), r, cds);
    v.desoneracao = campo(cds, "INDIDESONERAFOLHA");
    v.valorGlobal = Valor(cds, "VATOF", 2);
    dm.Gravar_Linha(Formata_Registro(k40(), v), true);
    ++dm.Contador;
    // Covers processes priced globally, whose rows record 10 skips and whose minutes would
    // otherwise not go out.
    exportarAta(cds);
}

void Escritor::registro50()
{
    // Only gathers the table and the values; unlike the other methods it neither writes nor counts
    // here, but leaves the row to Registro50.
    Julgamento::Registro50(dm, dm.CdsAux4, Julgamento::Campos_Julgamento50(),
                           RegistrosEdital::Valores_Item("50", Tipo_Cadastro(dm, dm.CdsAux4), r, dm.CdsAux4));
}

} // namespace JULGLIC_2025_

// Opens the file, runs the selections, then writes the records in ascending order through one
// Escritor. Once the file is open, every way out closes it.
void TdmGERA2025::GeraEDITAL_JULGLIC()
{
    using JULGLIC_2025_::campo;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    // The file covers two packages, so this test takes no package number. With no process to
    // judge, the empty-file content is written and no selection is run.
    if (!Controle_Tem_Registros_Julgamento(Numero_Remessa(), CodEntidade, FAmbienteEdital)) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    {
        // Kept until the block ends, after the datasets listed below are closed and before the
        // file is.
        const TBasesAnteriores bases(*this);
        Verificar_Cota_Reservada();
        const TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
        Abrir_Consulta(JULGLIC_2025_::Selecao10(), CdsAux, valores);
        Abrir_Consulta(JULGLIC_2025_::Selecao20(), CdsAux1, valores);
        // Looks for an entity of code 0 and not for the current one, so it has its own parameter.
        // Without that row the file has no record 30.
        Abrir_Consulta(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = :ZERO"), CdsAux2,
                       {{QStringLiteral("ZERO"), Variant(qint64(0))}});
        Abrir_Consulta(JULGLIC_2025_::Selecao40(), CdsAux3, valores);
        Abrir_Consulta(Julgamento::Selecao50(SQL_Regra_Carona()), CdsAux4, valores);
        // Has to be open before the first localizar, which searches it, and before Tipo_Cadastro
        // and registro10, which depend on which control is in use.
        Abrir_Controle_Edital(QStringLiteral("EDITAL"), TControleAntigo{true, false});

        // One object for all the passes, so that ultimaAta reaches record 40. The package 0 and
        // the empty body are placeholders until localizar fills them.
        JULGLIC_2025_::Escritor e{*this, 0, {}, {}};

        // Record 10.
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        while (!CdsAux.Eof()) {
            // The lowest global price of a works process goes in record 40.
            if (campo(CdsAux, "CRITERIOADJUDICACAO").trimmed() != QLatin1String("4") && e.localizar(CdsAux))
                e.registro10();
            // Runs for skipped rows too, as the loop ends only when CdsAux is moved forward.
            Proximo_Registro();
        }

        // Record 20.
        Atualizar_Progresso(tela.progParcial, -99, CdsAux1.RecordCount(), false);
        for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
            // A refused row writes nothing but still moves the progress on below.
            if (e.localizar(CdsAux1))
                e.registro20();
            Atualizar_Progresso(tela.progParcial, -99, -99, true);
        }

        // Record 30.
        Atualizar_Progresso(tela.progParcial, -99, CdsAux2.RecordCount(), false);
        // No localizar here: the row stands for no process, so neither phase order nor package
        // applies.
        for (CdsAux2.First(); !CdsAux2.Eof(); CdsAux2.Next()) {
            e.registro30();
            Atualizar_Progresso(tela.progParcial, -99, -99, true);
        }

        // Record 40.
        Atualizar_Progresso(tela.progParcial, -99, CdsAux3.RecordCount(), false);
        for (CdsAux3.First(); !CdsAux3.Eof(); CdsAux3.Next()) {
            // Reuses pacote and r, overwritten for each accepted row, so nothing from the earlier
            // passes reaches these lines except ultimaAta.
            if (e.localizar(CdsAux3))
                e.registro40();
            Atualizar_Progresso(tela.progParcial, -99, -99, true);
        }

        // Record 50.
        Atualizar_Progresso(tela.progParcial, -99, CdsAux4.RecordCount(), false);
        // This pass sets the progress range but takes no step of its own in the loop.
        for (CdsAux4.First(); !CdsAux4.Eof(); CdsAux4.Next())
            if (e.localizar(CdsAux4))
                e.registro50();
        // Tested only after the last record, since a line from any pass makes the file non-empty.
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
        // Closed only now because the records read these datasets and the process list to the very
        // end.
        CdsAux1.Close();
        CdsAux2.Close();
        CdsAux3.Close();
        CdsAux4.Close();
        QControleEdital.Close();
        QAnexos.Close();
    }
    Fechar_Arquivo();
}

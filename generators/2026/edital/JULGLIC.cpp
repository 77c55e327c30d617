// 5.06 JULGLIC: the judgement of the submission's processes whose judgement
// is due in it: the selected proposals per item or batch (10), the discounts
// (20), the totals of the works priced globally (40) and the judgement of each
// process (50), with the judgement minutes exported beside the package.
// Records: registro10 (selected proposals), registro20 (discounts), registro40
// (global totals of works), registro50 (the process's judgement).
// The shared tables (TabelasJULGLIC) as they stand.
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/Registros2026.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/JULGLIC/JulgamentoEdital.h"
#include "generators/common/arquivos/EDITAL/JULGLIC/TabelasJULGLIC.h"

#include <map>
#include <utility>

namespace JULGLIC_2026_ {

// Lists four records and no 30, in step with the selections opened in GeraEDITAL_JULGLIC. The
// registro functions format with the same tables.
std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<RegistrosEdital::TValoresItem>(QStringLiteral("JULGLIC"),
                                                    {{"10", &Julgamento::Campos_Proposta10()},
                                                     {"20", &Julgamento::Campos_Desconto20()},
                                                     {"40", &Julgamento::Campos_Global40()},
                                                     {"50", &Julgamento::Campos_Julgamento50()}});
}

// The process, supplier and item of a record 10, as the validated original
// file is searched for it.
const RegistrosEdital::TTabelaItem& kChave10()
{
    // Drops the first five and the last two columns of the record 10 table; of a table of 14
    // columns, columns 6 to 12 would stay. The offsets are positional, so a column added at either
    // end of Campos_Proposta10 means adjusting them here. The shortened table is built on the
    // first call and kept, which makes returning a reference valid.
    const RegistrosEdital::TTabelaItem& r10 = Julgamento::Campos_Proposta10();
    static const RegistrosEdital::TTabelaItem t(r10.begin() + 5, r10.end() - 2);
    return t;
}

using CamposCds::campo;
using RegistrosEdital::kCodItem;
using RegistrosEdital::kDocumento;
using RegistrosEdital::kGlobal;
using RegistrosEdital::kLote;
using RegistrosEdital::kModalidade;
using RegistrosEdital::kNomeEstrangeiro;
using RegistrosEdital::kTipoDocumento;
using RegistrosEdital::Valor;
using RegistrosEdital::Verificar_Tipo_Documento;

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
    // Selecao_Proposta and the record 50 selection receive the same 2026 adhesion rule, so the
    // four records follow one rule.
    return Julgamento::Condicoes(TdmGERA2026::SQL_Regra_Carona());
}

// The arguments are SQL expressions, not values. Each branch of the record 10 union is built here,
// which gives them the same columns in the same order, as a union requires. The price and quantity
// come last, as columns 25 and 26, after the 24 that Selecao10 groups by; a new column therefore
// means renumbering its GROUP BY and possibly its ORDER BY.
QString Colunas10(const char* homologacao, const char* julgamento, const QString& valor, const QString& quantidade)
{
    return QStringLiteral("SELECT ") + Processo("10")
           + QStringLiteral("CL.DISCR7, %1 AS NROLOTE, %2 AS CODITEM, CE.CADPRO, CL.PROCLIC AS NROPROCESSO_KWIM, "
                            "EXTRACT(YEAR FROM %3) AS EXERCICIOHOMOLOGACAO, CL.ORGAO_TCE AS ORGAORESP, "
                            "CL.UNIDADE_TCE AS UNIDRESP, %4 AS TIPODOCUMENTO, %5 AS NRODOCUMENTO, "
                            "%6 AS NOMEESTRANGEIRO, %7 AS DTJULGAMENTO, CL.ART109_JULG_GAVRO AS PRESENCALICITANTES, "
                            "CL.RENUN_PRAZO_RECUR_JULG_GAVRO AS RENUNCIAPRAZO, DF.CODIF, CL.SEQUENCIAFASES_TCE, ")
                 .arg(QLatin1String(kLote), QLatin1String(kCodItem), QLatin1String(homologacao),
                      QLatin1String(kTipoDocumento), QLatin1String(kDocumento), QLatin1String(kNomeEstrangeiro),
                      QLatin1String(julgamento))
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
    // Picks the first amount available: the supplier's own figure for the item, then, by the
    // process's criterion, the CADPRO or the proposal figure. With CPI.VAUN null, PRO.VAUN1 8 and
    // CP.VAUN1 10, a MENOR PRECO GLOBAL process gives 8 and another gives 10. If the chosen
    // fallback is null the result stays null, and registro10 deals with it.
    const auto doItem = [](const char* item, const char* global, const char* proposta) {
        return QStringLiteral("COALESCE(%1, CASE WHEN CL.DISCR7 LIKE '%MENOR PRECO GLOBAL%' THEN %2 ELSE %3 END)")
            .arg(QLatin1String(item), QLatin1String(global), QLatin1String(proposta));
    };
    // The flag goes to both Propostas and Julgado, which must agree on it. Price and quantity fall
    // back independently of each other. The LEFT JOINs keep a bidder that has no item figures, and
    // a process without a CADLIC_SESSAO row gives nothing because the maximum session is null.
    // WHERE 1 = 1 lets the following fragments be appended as further conditions.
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
           + Base({"CD"}) + QStringLiteral(" WHERE 1 = 1 ") + Fase(kAntes) + Condicoes() + Julgado(porProcesso)
           + Base({"CPL", "CE", "CP", "P", "DF"});
}

QString Selecao10()
{
    // The first UNION removes rows that the two branches judged before qualification have in
    // common; UNION ALL then adds the homologated rows untouched. The GROUP BY belongs to the last
    // branch alone: two rows of one supplier and item, 10 at 5.00 and 20 at 4.50, become one row
    // with price 4.50 and quantity 30. The ORDER BY sorts the whole union, where 7 to 9 are
    // criterion text, batch and item, and 21 is the supplier code.
    return Selecao10Antes(false) + QStringLiteral(" UNION ") + Selecao10Antes(true) + QStringLiteral(" UNION ALL ")
           + Colunas10("CL.DTHOM", "CAST(CL.DTREAL AS DATE)", QStringLiteral("MIN(CP.VAUN1)"),
                       QStringLiteral("SUM(CP.QUAN1)"))
           + Finais()
           + QStringLiteral("JOIN PROLIC P ON P.PK_PROLIC = CP.FK_PROLIC "
                            "LEFT JOIN DESFOR DF ON DF.PK_DESFOR = P.FK_DESFOR ")
           + Base({"DF"}) + Homologado() + QStringLiteral(" AND CP.SUBEM = 1 AND CP.QUAN1 > 0 ") + Condicoes()
           + Base({"CP", "CE", "CD", "CPL", "P"})
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, "
                            "23, 24 ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 21");
}

// Records 20 and 40: the columns between the process and the amount.
QString Colunas(const char* registro, const char* documento, const char* cadpro, const char* codItem,
                const char* homologacao)
{
    // The item code is the fourth parameter but fills the last placeholder, so the order of the
    // arguments to arg differs from that of the function. The text ends in a comma and holds 16
    // columns, counting the six of Processo, so what the callers append starts at 17.
    return QStringLiteral("SELECT DISTINCT ") + Processo(registro)
           + QStringLiteral("%1 AS TIPODOCUMENTO, %2 AS NRODOCUMENTO, %3 AS NOMEESTRANGEIRO, %4 AS NROLOTE, "
                            "%5 AS CADPRO, CL.PROCLIC AS NROPROCESSO_KWIM, "
                            "EXTRACT(YEAR FROM %6) AS EXERCICIOHOMOLOGACAO, "
                            "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, %7 AS CODITEM, ")
                 .arg(QLatin1String(kTipoDocumento), QLatin1String(documento), QLatin1String(kNomeEstrangeiro),
                      QLatin1String(kLote), QLatin1String(cadpro), QLatin1String(homologacao),
                      QLatin1String(codItem));
}

QString Selecao_Proposta(const Julgamento::TSelecao& s, const QString& ordem)
{
    return Julgamento::Selecao_Proposta(s, ordem, TdmGERA2026::SQL_Regra_Carona());
}

QString Selecao20()
{
    // Both the product and the item code are left null when there is a batch. Both must be, for
    // DISTINCT to reduce the items of a batch to one row per supplier and percentage. Without a
    // batch, a blank CADPROTCE is replaced by CADPRO.
    const auto colunas = [](const char* homologacao, const char* percentual) {
        return Colunas("20", kDocumento, "CASE WHEN CPL.LOTELIC IS NULL THEN CE.CADPRO END",
                       "CASE WHEN CPL.LOTELIC IS NULL THEN COALESCE(NULLIF(TRIM(CE.CADPROTCE), ''), CE.CADPRO) END",
                       homologacao)
               + QLatin1String(percentual) + QStringLiteral(" AS PERCF, DF.CODIF, ") + QLatin1String(kTipoCadastro)
               + QStringLiteral(" AS TIPOCADASTRO, CL.SEQUENCIAFASES_TCE ");
    };
    // The first column list takes the percentage from the proposals, the second from CF. The last
    // condition names CF, so it can apply only where CF is joined. In the ordering, 16 is the item
    // and 18 the supplier code.
    return Selecao_Proposta({colunas("CL.DATAE", "COALESCE(CPI.PERC, CP.PERC)"), colunas("CL.DTHOM", "CF.PERCF"),
                             QString(), QStringLiteral(" AND CL.DISCR7 LIKE '%MAIOR DESCONTO%' "),
                             QStringLiteral(" AND CF.VAUNF > 0 ")},
                            QStringLiteral("1, 2, 3, 4, 5, 6, 7, 16, 18"));
}

QString Selecao40()
{
    // Unlike record 20, the product and item code are kept even within a batch, so the rows stay
    // apart per item. The supplier code is cast to text to share a type with AUDESP_NUMERO.
    const auto colunas = [](const char* homologacao, const char* total) {
        return Colunas("40",
                       "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.AUDESP_NUMERO "
                       "ELSE CAST(DF.CODIF AS VARCHAR(20)) END",
                       "CE.CADPRO", kCodItem, homologacao)
               + QStringLiteral("DF.CODIF, '2' AS INDIDESONERAFOLHA, ") + QLatin1String(total)
               + QStringLiteral(" AS VATOF, ") + QLatin1String(kTipoCadastro)
               + QStringLiteral(" AS TIPOCADASTRO, CL.SEQUENCIAFASES_TCE ");
    };
    // The two amount conditions follow the two column lists: CPI.VATO goes with the proposal
    // totals and CF.VATOF with the final ones. In the ordering, 14 is the responsible body, 16 the
    // item and 17 the supplier code.
    return Selecao_Proposta({colunas("CL.DATAE", "COALESCE(CPI.VATO, CP.VATO1)"), colunas("CL.DTHOM", "CF.VATOF"),
                             QStringLiteral("AND CPI.VATO > 0 "), QStringLiteral(" AND ") + QLatin1String(kGlobal),
                             QStringLiteral(" AND CF.VATOF > 0 ")},
                            QStringLiteral("4, 5, 14, 16, 17"));
}

// Common steps of a row: its package by its phase order, its row of the
// process list (left current) and its responsible body and unit; false when
// the row gives no line.
bool Localizar(TdmGERA2026& dm, TClientDataSet& cds, int& pacote, TdmGERA2026::TResponsavelEdital& r)
{
    // An empty phase order counts like one starting with '1' and gives package 2; one starting
    // with '2' gives package 3; a value such as '3' gives no line. The package may already be set
    // when the result is false, but the body and unit are filled only on success, so callers must
    // not use either after a false result.
    const QString fase = campo(cds, "SEQUENCIAFASES_TCE").trimmed();
    if (fase.isEmpty() || fase.startsWith(u'1'))
        pacote = 2;
    else if (fase.startsWith(u'2'))
        pacote = 3;
    else
        return false;
    // Also drops the rows of processes outside the submission, since the selections cover the
    // entity's processes and not just those sent.
    if (!dm.Localizar_Controle(campo(cds, "NUMLIC"), pacote))
        return false;
    r = dm.Responsavel_Edital(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"), campo(cds, "EXERCICIOLICITACAO"));
    return true;
}

// The records of the current row of their selections, each in the package
// its process's phase order gives.
struct Escritor {
    // First member of an aggregate that GeraEDITAL_JULGLIC initialises by position, so the order
    // of the members matters.
    TdmGERA2026& dm;
    // Of the current row: its package and its responsible body and unit.
    int pacote;
    TdmGERA2026::TResponsavelEdital r;
    // The minutes go out once per pass after a process's first line; the
    // last process exported carries over from record 10 to record 40.
    QString ultimaAta;

    // Has to return true for the current row before a registro function is called, since those use
    // the package, body and unit it stores and do not check them again.
    bool localizar(TClientDataSet& cds) { return Localizar(dm, cds, pacote, r); }
    void exportarAta(TClientDataSet& cds);
    void registro10();
    void registro20();
    void registro40();
    void registro50();
};

void Escritor::exportarAta(TClientDataSet& cds)
{
    // Remembers one process only, so it depends on the rows of a process being adjacent. Rows of
    // processes 7, 7 and 9 export at the first 7 and at 9; if record 40 then starts with 9,
    // nothing is exported again.
    const QString numlic = campo(cds, "NUMLIC");
    if (numlic == ultimaAta)
        return;
    dm.GeraEDITAL_JULGLIC_Documentos(numlic, r.orgao, r.unidade, campo(cds, "EXERCICIOLICITACAO"),
                                     campo(cds, "NROPROCESSOLICITATORIO"), campo(cds, "NROPROCESSO_KWIM"),
                                     r.unidadeConsorcio, true);
    ultimaAta = numlic;
}

void Escritor::registro10()
{
    TClientDataSet& cds = dm.CdsAux;
    // Runs before the amount test, so the document check is made even for a row that is then
    // skipped.
    Verificar_Tipo_Documento(dm, cds);
    // Applies to package 2 only. With both amounts missing the row is logged and skipped, with one
    // missing it is skipped without a log entry, and with both positive it goes on to be written.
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
    RegistrosEdital::TValoresItem v = RegistrosEdital::Valores_Item("10", dm.Tipo_Cadastro_Edital(), r, cds);
    v.preco = Valor(cds, "VLUNITARIO", 4);
    v.quantidade = Valor(cds, "QUANTIDADE", 4);
    // A process sent again in the judgement package: new unless the
    // validated original file already held the line.
    if (pacote == 2 && dm.FConteudoRemessaOriginal
        && dm.QControleEdital.FieldByName(QStringLiteral("REENVIOU")).AsString().trimmed().startsWith(u'2')) {
        // The key is formatted from the values already filled in, so this must come after
        // Valores_Item. A key found in the original content gives '2', otherwise '1'. REENVIOU is
        // read from the process row that localizar left current.
        v.tipoCadastro = Consta_No_Original(*dm.FConteudoRemessaOriginal, Formata_Registro(kChave10(), v)) ? QStringLiteral("2") : QStringLiteral("1");
        // A forced type of 1 or 2 overrides the result of the search; any other value leaves it as
        // found.
        if (dm.FForcarTipoCadastroEdital == 1 || dm.FForcarTipoCadastroEdital == 2)
            v.tipoCadastro = QString::number(dm.FForcarTipoCadastroEdital);
    }
    dm.Gravar_Linha(Formata_Registro(Julgamento::Campos_Proposta10(), v), true);
    ++dm.Contador;
    // Comes after the line is written, so a row skipped above does not trigger an export.
    exportarAta(cds);
}

void Escritor::registro20()
{
    TClientDataSet& cds = dm.CdsAux1;
    // Checks specific to discounts, made before the line is formatted. This record does not export
    // the minutes.
    RegistrosEdital::Verificar_Registro_20(dm, cds);
    RegistrosEdital::TValoresItem v = RegistrosEdital::Valores_Item("20", dm.Tipo_Cadastro_Edital(), r, cds);
    v.percentual = Valor(cds, "PERCF", 2);
    dm.Gravar_Linha(Formata_Registro(Julgamento::Campos_Desconto20(), v), true);
    ++dm.Contador;
}

void Escritor::registro40()
{
    // The totals are in CdsAux3 here, whereas CdsAux4 holds record 50; the order of the selections
    // opened in GeraEDITAL_JULGLIC fixes this pairing.
    TClientDataSet& cds = dm.CdsAux3;
    Verificar_Tipo_Documento(dm, cds);
    RegistrosEdital::TValoresItem v = RegistrosEdital::Valores_Item("40", dm.Tipo_Cadastro_Edital(), r, cds);
    v.desoneracao = campo(cds, "INDIDESONERAFOLHA");
    v.valorGlobal = Valor(cds, "VATOF", 2);
    dm.Gravar_Linha(Formata_Registro(Julgamento::Campos_Global40(), v), true);
    ++dm.Contador;
    exportarAta(cds);
}

void Escritor::registro50()
{
    // The common values are prepared here from the stored body and unit, so localizar must have
    // accepted the row; the rest of the record is left to the shared function.
    Julgamento::Registro50(dm, dm.CdsAux4, Julgamento::Campos_Julgamento50(),
                           RegistrosEdital::Valores_Item("50", dm.Tipo_Cadastro_Edital(), r, dm.CdsAux4));
}

} // namespace JULGLIC_2026_

void TdmGERA2026::GeraEDITAL_JULGLIC()
{
    using JULGLIC_2026_::campo;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    // Takes no package number, since the rows of this file may belong to package 2 or 3 and
    // Localizar decides that row by row.
    if (!Controle_Tem_Registros_Julgamento(Numero_Remessa(), CodEntidade, FAmbienteEdital)) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    {
        // Its block ends before Fechar_Arquivo, so it is destroyed once the datasets are closed
        // and while the file is still open.
        const TBasesAnteriores bases(*this);
        Verificar_Cota_Reservada();
        const TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
        // The four selections are opened before any row is written, each in the dataset that its
        // registro function reads.
        Abrir_Consulta(JULGLIC_2026_::Selecao10(), CdsAux, valores);
        Abrir_Consulta(JULGLIC_2026_::Selecao20(), CdsAux1, valores);
        // The layout's record 30 has no source: nothing is selected for it.
        Abrir_Consulta(JULGLIC_2026_::Selecao40(), CdsAux3, valores);
        Abrir_Consulta(Julgamento::Selecao50(SQL_Regra_Carona()), CdsAux4, valores);
        // Needed before the first localizar call, which looks up each row in this list.
        Abrir_Controle_Edital();

        // One writer serves all four loops; a new one per record would forget the last process
        // exported and send its minutes again.
        JULGLIC_2026_::Escritor e{*this, 0, {}, {}};

        // Record 10.
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        while (!CdsAux.Eof()) {
            // The lowest global price of a works process goes in record 40.
            if (campo(CdsAux, "CRITERIOADJUDICACAO").trimmed() != QLatin1String("4") && e.localizar(CdsAux))
                e.registro10();
            // Runs for skipped rows as well, since this loop has no other step that moves CdsAux
            // forward.
            Proximo_Registro();
        }

        // Record 20.
        Atualizar_Progresso(tela.progParcial, -99, CdsAux1.RecordCount(), false);
        for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
            if (e.localizar(CdsAux1))
                e.registro20();
            // Outside the condition, so the progress moves on for rows that give no line too and
            // agrees with the record count announced above.
            Atualizar_Progresso(tela.progParcial, -99, -99, true);
        }

        // Record 40.
        Atualizar_Progresso(tela.progParcial, -99, CdsAux3.RecordCount(), false);
        for (CdsAux3.First(); !CdsAux3.Eof(); CdsAux3.Next()) {
            if (e.localizar(CdsAux3))
                e.registro40();
            Atualizar_Progresso(tela.progParcial, -99, -99, true);
        }

        // Record 50.
        Atualizar_Progresso(tela.progParcial, -99, CdsAux4.RecordCount(), false);
        // Goes last and uses the same row filter, so a process outside its package gets no
        // judgement line either.
        for (CdsAux4.First(); !CdsAux4.Eof(); CdsAux4.Next())
            if (e.localizar(CdsAux4))
                e.registro50();
        // Tested after the last record, because a line from an earlier one is enough for the file
        // not to be empty.
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
        CdsAux1.Close();
        CdsAux3.Close();
        CdsAux4.Close();
        QControleEdital.Close();
        QAnexos.Close();
    }
    Fechar_Arquivo();
}

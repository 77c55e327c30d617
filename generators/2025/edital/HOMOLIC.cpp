// 5.08 HOMOLIC: the homologation of the submission's processes of the
// homologation package: the homologated items with their winners (10), the
// discounts (20), the reserved record 30, the global prices of works (40),
// the homologation and adjudication dates (50) and who adjudicated and
// homologated (60).
// Unlike 2026: no foreign supplier name in records 10, 20 and 40; record 30
// from the entity row of code 0, under the entity's body and unit;
// discounts by supplier, global prices by item.
// The shared tables (TabelasHOMOLIC): 10, 20 and 40 without nomeEstrangeiro,
// 50 and 60 as they stand; record 30 is this year's own.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/EDITAL/HOMOLIC/HomologacaoEdital.h"
#include "generators/common/arquivos/EDITAL/HOMOLIC/TabelasHOMOLIC.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"
#include "generators/2025/Registros2025.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace HOMOLIC_2025_ {

// Built on the first call and kept for the life of the program, so the reference and the pointer
// that Tabelas takes to it stay valid. Dropping the column by name keeps the order of the shared
// table.
const RegistrosEdital::TTabelaItem& k10()
{
    static const RegistrosEdital::TTabelaItem t = Sem_Campo(HomologacaoEdital::Campos_Item10(), "nomeEstrangeiro");
    return t;
}

const RegistrosEdital::TTabelaItem& k20()
{
    static const RegistrosEdital::TTabelaItem t = Sem_Campo(HomologacaoEdital::Campos_Desconto20(), "nomeEstrangeiro");
    return t;
}

const RegistrosEdital::TTabelaItem& k30()
{
    // The order of the entries is the order of the columns in the line. An entry with a null valor
    // has no member to read, so setting that member in registro30 would not fill the column; it
    // needs a Membro here as well.
    static const RegistrosEdital::TTabelaItem t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&RegistrosEdital::TValoresItem::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&RegistrosEdital::TValoresItem::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&RegistrosEdital::TValoresItem::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&RegistrosEdital::TValoresItem::unidadeConsorcio>},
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

const RegistrosEdital::TTabelaItem& k40()
{
    static const RegistrosEdital::TTabelaItem t = Sem_Campo(HomologacaoEdital::Campos_Global40(), "nomeEstrangeiro");
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    // Descrever receives the addresses of the same tables that the registro functions format with,
    // so the description and the written lines cannot drift apart. Each table must therefore be a
    // static object, not a temporary one.
    return Descrever<RegistrosEdital::TValoresItem>(QStringLiteral("HOMOLIC"),
                                                    {{"10", &k10()},
                                                     {"20", &k20()},
                                                     {"30", &k30()},
                                                     {"40", &k40()},
                                                     {"50", &HomologacaoEdital::Campos_Datas50()},
                                                     {"60", &HomologacaoEdital::Campos_Responsavel60()}});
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
using HomologacaoEdital::kFinal;
using HomologacaoEdital::kTipoCadastro;
using HomologacaoEdital::Processo;
using HomologacaoEdital::Responsavel;

// The package number under which the process list is searched. The early test for an empty file
// and each Localizar_Controle call use this one constant, so they agree on which processes belong.
const int kPacote = 3;

QString Base(std::initializer_list<const char*> aliases)
{
    // The returned text is appended straight after a condition, in the ON part of a join as well
    // as in WHERE, so each call must follow a complete condition.
    return TModuloGerador::SQL_Da_Base(aliases);
}

// The entity's closed and homologated tenders (adhesions only from 2024 on)
// of the competitive modalities.
QString Condicoes()
{
    // Shared by the selections of records 10, 20, 40, 50 and 60, so that they draw on the same
    // tenders; a condition changed here changes them together. The AND words touch the helper
    // texts without a space of their own, so the separation must come from those texts. :EMPRESA
    // is bound by the caller.
    return QStringLiteral(" CL.EMPRESA = :EMPRESA AND CL.COMP = '3' AND CL.DTHOM IS NOT NULL AND")
           + TdmGERA2025::SQL_Regra_Carona() + QStringLiteral("AND") + TModuloGerador::SQL_Modalidade_Licitacao()
           + Base({"CL", "MA", "ML"});
}

QString Itens(const QString& juncoes)
{
    // The caller's joins and extra conditions go in first and the tender conditions are added
    // here, so that no selection can leave them out.
    return HomologacaoEdital::Itens(juncoes, Condicoes());
}

// The process's numbers for messages and its body and unit, the supplier.
QString Fornecedor(const char* documento)
{
    // Adds six columns and ends in a comma, so another column must follow. Their number matters:
    // the selections group and order by column position. Both markers are filled in a single arg
    // call, so a marker inside one of the inserted texts is not replaced in turn.
    return QStringLiteral("CL.PROCLIC AS NROPROCESSO_KWIM, CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, "
                          "CP.CODIF, %1 AS TIPODOCUMENTO, %2 AS NRODOCUMENTO, ")
        .arg(QLatin1String(kTipoDocumento), QLatin1String(documento));
}

// By process, batch and item; then supplier and price, so that the rows of
// one item always come in one order (also in records 20 and 40).
QString Selecao10()
{
    // The positions count 8 columns from Processo, CADPRO as 9, the supplier block as 10 to 15,
    // the price as 16 and three codes up to 19; QUANTIDADE, the sum, is 20 and stays out of GROUP
    // BY. Order keys 13 and 16 are thus CODIF and the price. A column added in the middle shifts
    // them all. Rows of 10 and 5 units at one price become one line of 15; at two prices they stay
    // two lines.
    return QStringLiteral("SELECT ") + Processo("10", kLote, kCodItem) + QStringLiteral("CE.CADPRO, ")
           + Fornecedor(kDocumento)
           + QStringLiteral("CP.VAUN1 AS VLHOMOLOGACAO, CASE WHEN CL.CHAMADAPUB = 'S' THEN '3' "
                            "WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END AS NATUREZAPROCEDIMENTO, "
                            "CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' "
                            "WHEN CL.DISCR7 LIKE '%MENOR ACRESCIMO%' THEN '2' WHEN ")
           + QLatin1String(kGlobal) + QStringLiteral(" THEN '4' ELSE '3' END AS CRITERIOADJUDICACAO, ")
           + QLatin1String(kTipoCadastro) + QStringLiteral(" AS TIPOCADASTRO, SUM(CP.QUAN1) AS QUANTIDADE")
           + Itens(QStringLiteral("JOIN CADLICITACAO LIC ON LIC.FK_CADLIC = CL.PK_CADLIC ") + Base({"LIC"}))
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19 "
                            "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 13, 16");
}

// By process and supplier; then batch and item.
QString Selecao20()
{
    // The item code is filled only when the item has no batch. For a batch it is null, so DISTINCT
    // folds its items: five items of one batch with the same supplier and discount give one row.
    // CADPRO is not selected on its own, since it would split them again. A blank CADPROTCE falls
    // back to CADPRO.
    return QStringLiteral("SELECT DISTINCT ")
           + Processo("20", kLote, "CASE WHEN CPL.LOTELIC IS NULL THEN COALESCE(NULLIF(TRIM(CE.CADPROTCE), ''), "
                                   "CE.CADPRO) END")
           + Fornecedor(kDocumento) + QStringLiteral("CF.PERCF, ") + QLatin1String(kTipoCadastro)
           + QStringLiteral(" AS TIPOCADASTRO")
           + Itens(QLatin1String(kFinal) + Base({"CF"}) + QStringLiteral(" AND CL.DISCR7 LIKE '%MAIOR DESCONTO%' "))
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 13, 14, 7, 8");
}

// By exercise, process number and item; then batch and document.
QString Selecao40()
{
    // The batch is characters 5 to 8 of LOTELIC, so '00000012' gives '0012'. The CAST makes both
    // branches of the document text. COALESCE passes over null only: with VATO1 null and VATOF
    // 1500 the row carries 1500, while the filter always tests VATOF.
    return QStringLiteral("SELECT DISTINCT ")
           + Processo("40", "SUBSTRING(CPL.LOTELIC FROM 5 FOR 4)", kCodItem)
           + Fornecedor("CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.AUDESP_NUMERO "
                        "ELSE CAST(DF.CODIF AS VARCHAR(20)) END")
           + QStringLiteral("'2' AS INDIDESONERAFOLHA, COALESCE(CP.VATO1, CF.VATOF) AS VATOF, ")
           + QLatin1String(kTipoCadastro) + QStringLiteral(" AS TIPOCADASTRO")
           + Itens(QLatin1String(kFinal) + Base({"CF"}) + QStringLiteral(" AND ") + QLatin1String(kGlobal)
                   + QStringLiteral(" AND CF.VATOF > 0 "))
           + QStringLiteral(" ORDER BY 5, 6, 8, 7, 14");
}

// Each record writes the line of its selection's current row, its checks
// logged before it.
void registro10(TModuloGerador& dm)
{
    // Works on the current row of CdsAux and moves nothing; the caller has already checked the row
    // and advances it afterwards. Valores_Item fills what the item records share, and the quantity
    // and price particular to this record are set on top before formatting.
    TClientDataSet& cds = dm.CdsAux;
    const TModuloGerador::TResponsavelEdital r = Responsavel(dm, cds);
    Verificar_Tipo_Documento(dm, cds);
    RegistrosEdital::TValoresItem v = RegistrosEdital::Valores_Item("10", HomologacaoEdital::Tipo_Cadastro(dm, cds), r, cds);
    v.quantidade = Valor(cds, "QUANTIDADE", 4);
    v.preco = Valor(cds, "VLHOMOLOGACAO", 4);
    dm.Gravar_Linha(Formata_Registro(k10(), v), true);
}

// Reads CdsAux1, the dataset the caller must be walking. The discount has its own check here, made
// before the document check, so its messages come first in the log.
void registro20(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux1;
    const TModuloGerador::TResponsavelEdital r = Responsavel(dm, cds);
    RegistrosEdital::Verificar_Registro_20(dm, cds);
    Verificar_Tipo_Documento(dm, cds);
    RegistrosEdital::TValoresItem v = RegistrosEdital::Valores_Item("20", HomologacaoEdital::Tipo_Cadastro(dm, cds), r, cds);
    v.percentual = Valor(cds, "PERCF", 2);
    dm.Gravar_Linha(Formata_Registro(k20(), v), true);
}

// The reserved record has no source but the entity row of code 0: every
// value empty, each one logged, but the body and unit, which a record
// without a process, so without an exercise, takes from the entity.
void registro30(TModuloGerador& dm)
{
    // Five of the empty fields are logged; the batch is left blank without a message. The captions
    // hold accented letters, hence fromUtf8.
    for (const char* legenda :
         {"(30) EXERCÍCIO EM QUE FOI INSTAURADO O PROCEDIMENTO DE LICITAÇÃO", "(30) NÚMERO DO PROCESSO LICITATÓRIO",
          "(30) TIPO DO DOCUMENTO", "(30) NÚMERO DO DOCUMENTO", "(30) CÓDIGO DO ITEM"})
        dm.Gravar_Log({QString::fromUtf8(legenda), QStringLiteral("NÃO INFORMADO."), QString(), false});
    // Three empty texts stand for the body, the unit and the exercise that a process row would
    // supply.
    const TModuloGerador::TResponsavelEdital r = dm.Responsavel_Edital(QString(), QString(), QString());
    // Members not named here keep their defaults. The percentage is set to a formatted zero
    // because it is the one numeric column of k30 that reads a member.
    const RegistrosEdital::TValoresItem v{.registro = QStringLiteral("30"),
                                          .orgao = r.orgao,
                                          .unidade = r.unidade,
                                          .unidadeConsorcio = r.unidadeConsorcio,
                                          .percentual = Formata_Valor(0.0, 2)};
    dm.Gravar_Linha(Formata_Registro(k30(), v), true);
}

// Reads CdsAux4, while record 50 uses CdsAux3: the numbers of the datasets do not follow those of
// the records. INDIDESONERAFOLHA is the constant '2' of Selecao40.
void registro40(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux4;
    const TModuloGerador::TResponsavelEdital r = Responsavel(dm, cds);
    Verificar_Tipo_Documento(dm, cds);
    RegistrosEdital::TValoresItem v = RegistrosEdital::Valores_Item("40", HomologacaoEdital::Tipo_Cadastro(dm, cds), r, cds);
    v.desoneracao = campo(cds, "INDIDESONERAFOLHA");
    v.valorGlobal = Valor(cds, "VATOF", 2);
    dm.Gravar_Linha(Formata_Registro(k40(), v), true);
}

// Valores50 is given no dataset, only the module, so what it writes depends on the row on which
// the caller's walk of CdsAux3 stands.
void registro50(TModuloGerador& dm)
{
    dm.Gravar_Linha(Formata_Registro(HomologacaoEdital::Campos_Datas50(), HomologacaoEdital::Valores50(dm)),
                    true);
}

// As in record 50, the row is not passed on: the caller walks CdsAux6 for this record.
void registro60(TModuloGerador& dm)
{
    dm.Gravar_Linha(Formata_Registro(HomologacaoEdital::Campos_Responsavel60(), HomologacaoEdital::Valores60(dm)),
                    true);
}

} // namespace HOMOLIC_2025_

void TdmGERA2025::GeraEDITAL_HOMOLIC()
{
    using HOMOLIC_2025_::campo;
    // Nothing has been opened at this point, so there is nothing to close. Every later way out
    // goes through Fechar_Arquivo.
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    // With no process in the package, the empty-file content is written and none of the selections
    // is run. Record 30 is then not written either.
    if (!Controle_Tem_Registros_Pacote(Numero_Remessa(), CodEntidade, HOMOLIC_2025_::kPacote, FAmbienteEdital)) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    {
        // Lives to the end of this block, which takes in every selection and the closing of the
        // datasets listed at its end; the file is closed after it.
        const TBasesAnteriores bases(*this);
        Verificar_Cota_Reservada();
        const TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};

        // Record 10; the lowest global price of a works process (a public
        // call aside) goes in record 40.
        Abrir_Consulta(HOMOLIC_2025_::Selecao10(), CdsAux, valores);
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        // Must come before the loop: Localizar_Controle searches this list, and Marcar_Controle
        // relies on the row that search has found.
        Abrir_Controle_Edital();
        while (!CdsAux.Eof()) {
            // Nature '1' with criterion '4' is left for record 40; nature '3' with criterion '4'
            // stays here.
            const bool global = campo(CdsAux, "NATUREZAPROCEDIMENTO").trimmed() != QLatin1String("3")
                                && campo(CdsAux, "CRITERIOADJUDICACAO").trimmed() == QLatin1String("4");
            // Global rows are dropped before the list is searched. The mark comes after the line
            // is written, on the list row just found, and this is the only loop that makes it.
            if (!global && Localizar_Controle(campo(CdsAux, "NUMLIC"), HOMOLIC_2025_::kPacote)) {
                HOMOLIC_2025_::registro10(*this);
                ++Contador;
                Marcar_Controle();
            }
            // Outside the if, so that skipped rows advance too; otherwise the loop would not end.
            Proximo_Registro();
        }

        // Records 20 to 60: each row whose process is in the package.
        const auto porProcesso = [&](const QString& sql, TClientDataSet& cds, bool progresso,
                                     void (*registro)(TModuloGerador&)) {
            // The registro functions name their own dataset, so the one passed as cds must be that
            // same one. With another, the walk would advance while the record kept writing one
            // unmoving row.
            Abrir_Consulta(sql, cds, valores);
            if (progresso)
                Atualizar_Progresso(tela.progParcial, -99, cds.RecordCount(), false);
            for (cds.First(); !cds.Eof(); cds.Next()) {
                // continue still runs cds.Next(), so a process outside the package is passed over.
                if (!Localizar_Controle(campo(cds, "NUMLIC"), HOMOLIC_2025_::kPacote))
                    continue;
                registro(*this);
                ++Contador;
                if (progresso)
                    Atualizar_Progresso(tela.progParcial, -99, -99, true);
            }
        };
        // The order of these calls is the order of the records in the file.
        porProcesso(HOMOLIC_2025_::Selecao20(), CdsAux1, true, HOMOLIC_2025_::registro20);
        // Needs neither the bound entity nor the process list. Without a row of code 0 there is no
        // record 30; with one, Contador is at least 1 and the file does not count as empty.
        Abrir_Consulta(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = 0"), CdsAux2);
        Atualizar_Progresso(tela.progParcial, -99, CdsAux2.RecordCount(), false);
        for (CdsAux2.First(); !CdsAux2.Eof(); CdsAux2.Next()) {
            HOMOLIC_2025_::registro30(*this);
            ++Contador;
            Atualizar_Progresso(tela.progParcial, -99, -99, true);
        }
        porProcesso(HOMOLIC_2025_::Selecao40(), CdsAux4, true, HOMOLIC_2025_::registro40);
        porProcesso(HomologacaoEdital::Selecao50(HOMOLIC_2025_::Condicoes()), CdsAux3, true, HOMOLIC_2025_::registro50);
        porProcesso(HomologacaoEdital::Selecao60(HOMOLIC_2025_::Condicoes()), CdsAux6, false, HOMOLIC_2025_::registro60);
        // Contador runs over all the records, so one line of any kind is enough to avoid the
        // empty-file content.
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
        CdsAux1.Close();
        CdsAux2.Close();
        CdsAux3.Close();
        CdsAux4.Close();
        CdsAux6.Close();
        QControleEdital.Close();
    }
    Fechar_Arquivo();
}

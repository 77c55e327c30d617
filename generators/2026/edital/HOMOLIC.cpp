// 5.08 HOMOLIC: the homologation of the submission's processes of the
// homologation package: the homologated items with their winners (10), the
// discounts (20), the global prices of works (40), the homologation and
// adjudication dates (50) and who adjudicated and homologated (60).
// Records: registro10 (items and winners), registro20 (discounts), registro40
// (global prices), registro50 (dates), registro60 (who adjudicated and
// homologated).
// The shared tables (TabelasHOMOLIC) as they stand.
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/EDITAL/HOMOLIC/HomologacaoEdital.h"
#include "generators/common/arquivos/EDITAL/HOMOLIC/TabelasHOMOLIC.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"
#include "generators/2026/Registros2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace HOMOLIC_2026_ {

// Pairs each record code with the column table that the matching registro function below formats
// with, so a change to a table changes both this description and the written line.
std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<RegistrosEdital::TValoresItem>(QStringLiteral("HOMOLIC"),
                                                    {{"10", &HomologacaoEdital::Campos_Item10()},
                                                     {"20", &HomologacaoEdital::Campos_Desconto20()},
                                                     {"40", &HomologacaoEdital::Campos_Global40()},
                                                     {"50", &HomologacaoEdital::Campos_Datas50()},
                                                     {"60", &HomologacaoEdital::Campos_Responsavel60()}});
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
using HomologacaoEdital::kFinal;
using HomologacaoEdital::kTipoCadastro;
using HomologacaoEdital::Processo;
using HomologacaoEdital::Responsavel;

// Goes both to the test for an empty package and to each Localizar_Controle call, so the two look
// at the same package.
const int kPacote = 3;

QString Base(std::initializer_list<const char*> aliases)
{
    return TdmGERA2026::SQL_Da_Base(aliases);
}

// The entity's closed and homologated tenders (adhesions only from 2024 on)
// of the competitive modalities.
QString Condicoes()
{
    // Has no leading WHERE or AND and expects the query around it to declare CL, MA and ML. The
    // word AND is glued on without blanks, so the helpers' texts have to bring their own. All five
    // selections use this text, which keeps records 10 to 60 on the same set of processes;
    // :EMPRESA is bound from the values in GeraEDITAL_HOMOLIC.
    return QStringLiteral(" CL.EMPRESA = :EMPRESA AND CL.COMP = '3' AND CL.DTHOM IS NOT NULL AND")
           + TdmGERA2026::SQL_Regra_Carona() + QStringLiteral("AND") + TdmGERA2026::SQL_Modalidade_Licitacao()
           + Base({"CL", "MA", "ML"});
}

// The argument is not limited to joins: records 20 and 40 append AND conditions to it, which
// continue the ON clause of the last join.
QString Itens(const QString& juncoes)
{
    return HomologacaoEdital::Itens(juncoes, Condicoes());
}

// The process's numbers for messages and its body and unit, the supplier.
QString Fornecedor(const char* documento)
{
    // Adds seven columns and ends in a comma, so a caller must append at least one more. The ORDER
    // BY and GROUP BY lists below count positions, so a column added or moved here shifts their
    // numbers: in record 10 CODIF is column 13, in records 20 and 40 it is column 12.
    return QStringLiteral("CL.PROCLIC AS NROPROCESSO_KWIM, CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, "
                          "CP.CODIF, %1 AS TIPODOCUMENTO, %2 AS NRODOCUMENTO, %3 AS NOMEESTRANGEIRO, ")
        .arg(QLatin1String(kTipoDocumento), QLatin1String(documento), QLatin1String(kNomeEstrangeiro));
}

// By process, batch and item; then supplier and price, so that the rows of
// one item always come in one order (also in records 20 and 40).
QString Selecao10()
{
    // The first 20 columns are the grouping key and only the quantity is summed. Two rows of one
    // item, supplier and price with quantities 10 and 5 become one row of 15, while a second price
    // (column 17) keeps its own row. The CASE branches are tested in order: a public call gives
    // '3' even with price registration, and a discount process gives criterion '1' before the
    // global price test is reached.
    return QStringLiteral("SELECT ") + Processo("10", kLote, kCodItem) + QStringLiteral("CE.CADPRO, ")
           + Fornecedor(kDocumento)
           + QStringLiteral("CP.VAUN1 AS VLHOMOLOGACAO, CASE WHEN CL.CHAMADAPUB = 'S' THEN '3' "
                            "WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END AS NATUREZAPROCEDIMENTO, "
                            "CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' "
                            "WHEN CL.DISCR7 LIKE '%MENOR ACRESCIMO%' THEN '2' WHEN ")
           + QLatin1String(kGlobal) + QStringLiteral(" THEN '4' ELSE '3' END AS CRITERIOADJUDICACAO, ")
           + QLatin1String(kTipoCadastro) + QStringLiteral(" AS TIPOCADASTRO, SUM(CP.QUAN1) AS QUANTIDADE")
           + Itens(QStringLiteral("JOIN CADLICITACAO LIC ON LIC.FK_CADLIC = CL.PK_CADLIC ") + Base({"LIC"}))
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 "
                            "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 13, 17");
}

QString Selecao20()
{
    // The item code is filled only when there is no batch and is null otherwise. With DISTINCT, a
    // batch of three items won by one supplier at the same percentage therefore yields one row,
    // not three. For items without a batch, a blank CADPROTCE falls back to CADPRO.
    return QStringLiteral("SELECT DISTINCT ")
           + Processo("20", kLote, "CASE WHEN CPL.LOTELIC IS NULL THEN COALESCE(NULLIF(TRIM(CE.CADPROTCE), ''), "
                                   "CE.CADPRO) END")
           + Fornecedor(kDocumento) + QStringLiteral("CF.PERCF, ") + QLatin1String(kTipoCadastro)
           + QStringLiteral(" AS TIPOCADASTRO")
           + Itens(QLatin1String(kFinal) + Base({"CF"}) + QStringLiteral(" AND CL.DISCR7 LIKE '%MAIOR DESCONTO%' "))
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 12");
}

// By exercise, process number and unit; then batch, item and document.
QString Selecao40()
{
    // The batch is taken from characters 5 to 8 of LOTELIC, so '00000012' gives '0012'. The
    // document is AUDESP_NUMERO for types '01' and '02' and the supplier code otherwise, cast to
    // text so that both branches have one type. In the ORDER BY, 11 is UNIDRESP and 14 is
    // NRODOCUMENTO.
    return QStringLiteral("SELECT DISTINCT ")
           + Processo("40", "SUBSTRING(CPL.LOTELIC FROM 5 FOR 4)", kCodItem)
           + Fornecedor("CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.AUDESP_NUMERO "
                        "ELSE CAST(DF.CODIF AS VARCHAR(20)) END")
           + QStringLiteral("'2' AS INDIDESONERAFOLHA, COALESCE(CP.VATO1, CF.VATOF) AS VATOF, ")
           + QLatin1String(kTipoCadastro) + QStringLiteral(" AS TIPOCADASTRO")
           + Itens(QLatin1String(kFinal) + Base({"CF"}) + QStringLiteral(" AND ") + QLatin1String(kGlobal)
                   + QStringLiteral(" AND CF.VATOF > 0 "))
           + QStringLiteral(" ORDER BY 5, 6, 11, 7, 8, 14");
}

// Each record writes the line of its selection's current row, its checks
// logged before it.
void registro10(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    const TModuloGerador::TResponsavelEdital r = Responsavel(dm, cds);
    Verificar_Tipo_Documento(dm, cds);
    RegistrosEdital::TValoresItem v = RegistrosEdital::Valores_Item("10", dm.Tipo_Cadastro_Edital(), r, cds);
    v.quantidade = Valor(cds, "QUANTIDADE", 4);
    v.preco = Valor(cds, "VLHOMOLOGACAO", 4);
    dm.Gravar_Linha(Formata_Registro(HomologacaoEdital::Campos_Item10(), v), true);
}

void registro20(TModuloGerador& dm)
{
    // Reads CdsAux1 directly, so the caller has to open the discount selection in that dataset.
    TClientDataSet& cds = dm.CdsAux1;
    const TModuloGerador::TResponsavelEdital r = Responsavel(dm, cds);
    RegistrosEdital::Verificar_Registro_20(dm, cds);
    Verificar_Tipo_Documento(dm, cds);
    RegistrosEdital::TValoresItem v = RegistrosEdital::Valores_Item("20", dm.Tipo_Cadastro_Edital(), r, cds);
    v.percentual = Valor(cds, "PERCF", 2);
    dm.Gravar_Linha(Formata_Registro(HomologacaoEdital::Campos_Desconto20(), v), true);
}

void registro40(TModuloGerador& dm)
{
    // The global prices are read from CdsAux4 here, while CdsAux3 holds the dates of record 50;
    // the calls in GeraEDITAL_HOMOLIC must keep this pairing.
    TClientDataSet& cds = dm.CdsAux4;
    const TModuloGerador::TResponsavelEdital r = Responsavel(dm, cds);
    Verificar_Tipo_Documento(dm, cds);
    RegistrosEdital::TValoresItem v = RegistrosEdital::Valores_Item("40", dm.Tipo_Cadastro_Edital(), r, cds);
    v.desoneracao = campo(cds, "INDIDESONERAFOLHA");
    v.valorGlobal = Valor(cds, "VATOF", 2);
    dm.Gravar_Linha(Formata_Registro(HomologacaoEdital::Campos_Global40(), v), true);
}

void registro50(TModuloGerador& dm)
{
    dm.Gravar_Linha(Formata_Registro(HomologacaoEdital::Campos_Datas50(), HomologacaoEdital::Valores50(dm)),
                    true);
}

void registro60(TModuloGerador& dm)
{
    dm.Gravar_Linha(Formata_Registro(HomologacaoEdital::Campos_Responsavel60(), HomologacaoEdital::Valores60(dm)),
                    true);
}

} // namespace HOMOLIC_2026_

void TdmGERA2026::GeraEDITAL_HOMOLIC()
{
    using HOMOLIC_2026_::campo;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    // With nothing of this package in the submission, the file is still produced, marked as empty,
    // and no selection is run.
    if (!Controle_Tem_Registros_Pacote(Numero_Remessa(), CodEntidade, HOMOLIC_2026_::kPacote, FAmbienteEdital)) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    {
        // Lives until the end of the enclosing block, so it is destroyed after the datasets are
        // closed below and before Fechar_Arquivo.
        const TBasesAnteriores bases(*this);
        Verificar_Cota_Reservada();
        const TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};

        // Record 10; the lowest global price of a works process (a public
        // call aside) goes in record 40.
        Abrir_Consulta(HOMOLIC_2026_::Selecao10(), CdsAux, valores);
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        // Has to come before the first Localizar_Controle. The process list then stays open for
        // the later records too and is closed at the end of the block.
        Abrir_Controle_Edital();
        while (!CdsAux.Eof()) {
            // Both conditions are needed: nature '1' with criterion '4' is left to record 40, but
            // nature '3' with criterion '4' is still written here.
            const bool global = campo(CdsAux, "NATUREZAPROCEDIMENTO").trimmed() != QLatin1String("3")
                                && campo(CdsAux, "CRITERIOADJUDICACAO").trimmed() == QLatin1String("4");
            if (!global && Localizar_Controle(campo(CdsAux, "NUMLIC"), HOMOLIC_2026_::kPacote)) {
                HOMOLIC_2026_::registro10(*this);
                ++Contador;
                // Takes no key, so it must follow the Localizar_Controle call that found this
                // row's process.
                Marcar_Controle();
            }
            // Stands outside the condition because skipped rows must advance as well; otherwise
            // the loop would never end.
            Proximo_Registro();
        }

        // Records 20 to 60: each row whose process is in the package.
        const auto porProcesso = [&](const QString& sql, TClientDataSet& cds, bool progresso,
                                     void (*registro)(TModuloGerador&)) {
            // The registro function is not given cds but picks its dataset from the module, so cds
            // must be the very dataset that function reads.
            Abrir_Consulta(sql, cds, valores);
            if (progresso)
                Atualizar_Progresso(tela.progParcial, -99, cds.RecordCount(), false);
            for (cds.First(); !cds.Eof(); cds.Next()) {
                if (!Localizar_Controle(campo(cds, "NUMLIC"), HOMOLIC_2026_::kPacote))
                    continue;
                registro(*this);
                ++Contador;
                if (progresso)
                    Atualizar_Progresso(tela.progParcial, -99, -99, true);
            }
        };
        porProcesso(HOMOLIC_2026_::Selecao20(), CdsAux1, true, HOMOLIC_2026_::registro20);
        porProcesso(HOMOLIC_2026_::Selecao40(), CdsAux4, true, HOMOLIC_2026_::registro40);
        porProcesso(HomologacaoEdital::Selecao50(HOMOLIC_2026_::Condicoes()), CdsAux3, true, HOMOLIC_2026_::registro50);
        porProcesso(HomologacaoEdital::Selecao60(HOMOLIC_2026_::Condicoes()), CdsAux6, false, HOMOLIC_2026_::registro60);
        // The counter runs across the five records, so the empty mark is written only when none of
        // them gave a line.
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
        CdsAux1.Close();
        CdsAux3.Close();
        CdsAux4.Close();
        CdsAux6.Close();
        QControleEdital.Close();
    }
    Fechar_Arquivo();
}
